// Pronouns inverted behind a verb ("dit-il", "donne-le-moi", "qu'a-t-il", "va-t'en"): peeled
// off the end of the token one by one, then the verb that remains is looked up, and the items
// are left in declarative order, the pronouns first, an elided word or "qu" in front.
#include "compounds.h"

#include "fe_context.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/homonym_standins.h"
#include "inflection.h"
#include "keep_readings.h"
#include "phrase_retry.h"
#include "readings.h"
#include "syntax/object_roles.h"
#include "terms.h"
#include "tokens.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

namespace fexlat {

namespace {

using compound::ClassOf;
using compound::TermAt;
using feframework::LexicalWork;
using feframework::Term;

constexpr int kTokenLimit = feframework::kWordTextLength;

// The pieces that count as pronouns, compared exactly.
constexpr std::string_view kPronouns[] = {"elle", "elles", "en",   "je",  "il",  "ils",  "l'", "la",
                                          "le",   "les",   "leur", "lui", "moi", "nous", "on", "t'",
                                          "toi",  "tu",    "vous", "ce",  "y",   "a"};
// The euphonic "-t-".
constexpr std::string_view kEuphonicT = "t";

// The verb's v feature 0 sets the object pronoun tests read.
constexpr auto kSetS1 = platform::oem850("htfjkn¡ýþ");
// The letters are compared as single bytes with the code the dictionary entry carries, so each
// literal goes through oem850 first. A plain source literal could hold other bytes, or several,
// for the accented letters and signs.
constexpr auto kSetS2 = platform::oem850("vegmlí½");
constexpr auto kSetS3 = platform::oem850("´¡¯¼®»ÚªõþÝÕÛ");
constexpr auto kSetS4 = platform::oem850("Ôµ¯Ú¿ÙÝóõÛ");
constexpr auto kSetS5 = platform::oem850("qxñuÞoiñ");
constexpr auto kSetS6 = platform::oem850("syzpwrú");
// Read by AddVerb rather than by the pronoun tests: a v feature 0 from this set lets the verb take
// code 'i' even when HasClassEEOrEF holds for it.
constexpr auto kSetS7 = platform::oem850("ªÙniríõþñú¡ó½");
// The d feature 1 of "en" and of "y".
constexpr unsigned char kAdverbialEn = platform::oem850("Þ")[0];
constexpr unsigned char kAdverbialY = 'y';
constexpr unsigned char kCodeA6 = platform::oem850("ª")[0];
// Compared, like kCodeA6, with position 4 of a pronoun's codes; this one counts only when position
// 5 holds 'e'.
constexpr unsigned char kCodeEB = platform::oem850("Ù")[0];

bool InSet(const char *set, unsigned char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    // The code arrives unsigned while plain char may be signed, so it is cast before the
    // comparison. Without the cast, codes above 127 would never match where char is signed.
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// The whole piece must match, case and apostrophe included: "l'" and "t'" are in the list with
// their apostrophe, and the lone "t" is not, because the caller drops it instead of making an
// item.
bool IsPronoun(std::string_view piece) {
    return std::find(std::begin(kPronouns), std::end(kPronouns), piece) != std::end(kPronouns);
}

bool IsAdverbial(TranslationContext &context, std::int16_t p) {
    const unsigned char d1 = ReadingFeatureD1(context, p);
    return d1 == kAdverbialEn || d1 == kAdverbialY;
}

// The pronoun's m feature 6 marks it as joined by a hyphen.
void MarkJoined(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    // The offset is checked against the code area before the write, so an answer outside it leaves
    // the term unmarked instead of writing past its codes.
    const std::int16_t at = ReadingOffsetM(context, p, 6);
    if (term != nullptr && at >= 0 && at < feframework::kCodeAreaSize)
        term->codes[static_cast<std::size_t>(at)] = '-';
}

// The position of the last hyphen at position 2 or later (1-based), 0 when none.
std::int16_t InnerHyphen(const char *text) {
    const std::int16_t last = feframework::LastCharPos('-', text);
    return last >= 2 && last <= static_cast<std::int16_t>(std::strlen(text)) ? last : 0;
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// The adverbial pronoun "en" or "y" is its object pronoun reading when the verb governs it.
bool VerbGoverns(TranslationContext &context, std::int16_t a, std::int16_t verb) {
    // Each adverbial code asks for its own complement: "en" is tested with 'd', "y" with 'a'. Any
    // other d feature 1 answers false, whatever the verb governs.
    const unsigned char d1 = ReadingFeatureD1(context, a);
    return (d1 == kAdverbialEn && GovernsComplement(context, verb, 'v', 'd', 1) != 0) ||
           (d1 == kAdverbialY && GovernsComplement(context, verb, 'v', 'a', 1) != 0);
}

// By the next pronoun's person (its position 4) the verb's v feature 0 tells whether the
// verb takes an object there.
bool TakesObjectBefore(TranslationContext &context, std::int16_t next, std::int16_t verb,
                       const char *p1) {
    const Term *pronoun = TermAt(context, next);
    if (pronoun == nullptr)
        return false;
    const auto person = static_cast<unsigned char>(pronoun->codes[4]);
    const unsigned char v0 = ReadingFeatureV0(context, verb);
    const std::string_view verbText = p1;
    // Sets 1 and 2 are enough on their own, while set 3 also needs the verb as written to end in
    // "e": with a v feature 0 from set 3, "donne" passes and "dit" does not.
    if (person == 'x')
        return InSet(kSetS1.data(), v0) || InSet(kSetS2.data(), v0) ||
               (InSet(kSetS3.data(), v0) && EndsWith(verbText, "e"));
    if (person == 'y')
        return InSet(kSetS5.data(), v0);
    if (person == 'z')
        return InSet(kSetS6.data(), v0);
    if (person == kCodeA6)
        return InSet(kSetS3.data(), v0);
    if (person == kCodeEB && pronoun->codes[5] == 'e')
        return InSet(kSetS4.data(), v0);
    return false;
}

// Chooses between the m and the d reading of "en" or "y" once the verb is known, so it must run
// after AddVerb, while itemCount still names the verb. The pronouns were peeled from the right, so
// item a + 1 is the one written before it: "donne-lui-en" gives en, lui, donne.
void SettleAdverbial(TranslationContext &context, std::int16_t a, std::int16_t &first,
                     const char *p1) {
    const std::int16_t verb = context.itemCount;
    Term *verbTerm = TermAt(context, verb);
    if (VerbGoverns(context, a, verb)) {
        KeepReadingM(context, a);
    } else if (a < context.lexColl->GetCount() && ClassOf(context, a + 1) == 'm' &&
               verbTerm != nullptr) {
        // The 'S' in position 25 is there for the second VerbGoverns call only, which repeats the
        // test that has just failed. Position 25 is blanked afterwards whether or not it was set,
        // so the mark does not outlast this decision.
        if (TakesObjectBefore(context, static_cast<std::int16_t>(a + 1), verb, p1))
            verbTerm->codes[25] = 'S';
        if (VerbGoverns(context, a, verb))
            KeepReadingM(context, a);
        else
            KeepReadingD(context, a);
        verbTerm->codes[25] = ' ';
    } else {
        KeepReadingD(context, a);
    }
    // An item left with its d reading is no longer one of the pronouns in front of the verb, so
    // when it was the first of them, first moves on to the next item.
    if (HasReadingM(context, a) != 0)
        MarkJoined(context, a);
    else if (a == first)
        first = static_cast<std::int16_t>(a + 1);
}

// The items made for the token give way to its literal item again.
int GiveUp(TranslationContext &context, std::int16_t start) {
    // Items are removed from the end down to start, which keeps the item at start in place to be
    // refilled from the base form. This relies on the token's item having been the last one when
    // the splitting began.
    while (context.lexColl->GetCount() > start)
        context.lexColl->RemoveTerm(context.lexColl->GetCount());
    context.itemCount = start;
    ResetLookupRecord(context, context.lexical.baseForm.data());
    AddTermFromLookup(context, context.lookup.lookupRecord, start);
    return kNotSplit;
}

// The verb the pronouns were peeled from, at a new item behind them.
void AddVerb(TranslationContext &context, char *p1, std::int16_t &adverbial) {
    LexicalWork &lex = context.lexical;
    lex.dictIndex = 0;
    lex.lookupAnswer = 0;
    // The key is the verb followed by the sentence text from sentencePos on, so that a phrase
    // beginning with the verb can be found. The length is clamped to both the sentence and its
    // buffer, and the zeroed array keeps the copied text terminated.
    if (p1[0] != 0) {
        const int pos = std::clamp<int>(lex.sentencePos, 0, feframework::kSentenceBufferSize - 1);
        int n = std::min(kFollowingText, context.chunk.sentenceLength - pos + 1);
        n = std::clamp(n, 0, feframework::kSentenceBufferSize - 1 - pos);
        char following[kFollowingText + 2] = {};
        std::memcpy(following, context.sentenceText.get() + pos, static_cast<std::size_t>(n));
        SplitSpecialLetters(following, sizeof following);
        char key[kLookupKeyLength + 1] = {};
        vocab32::CopyStringMax(p1, key, kLookupKeyLength);
        std::strncat(key, following, kLookupKeyLength - std::strlen(key));
        lex.phraseLength = static_cast<std::int16_t>(std::strlen(key));
        LookupWord(context, key, context.lookup.lookupRecord, context.lookup.extendedRecord,
                   &lex.phraseLength, &lex.lookupAnswer, &lex.dictIndex, &lex.phraseDictIndex, 0);
    }
    // The empty item must be there before the analysis, which puts its Term at itemCount. The
    // analysis can also move itemCount on, as it does for forms like "duquel", so v is read only
    // afterwards.
    ++context.itemCount;
    compound::InsertEmptyTerm(context, context.itemCount);
    const bool found =
        p1[0] != 0 && ((lex.lookupAnswer == 1 && RetryPhraseLookup(context, p1) != 0) ||
                       AnalyzeInflectedForm(context, p1, 0) != 0);
    const std::int16_t v = context.itemCount;
    // A word that neither the lookup nor the analysis finds is still entered as a verb, with class
    // 'v' and fifteen '0' codes, because a pronoun has already been peeled from it.
    if (!found) {
        ResetLookupRecord(context, p1);
        AddTermFromLookup(context, context.lookup.lookupRecord, v);
        if (Term *term = TermAt(context, v))
            std::memcpy(term->codes.data(), "v000000000000000", 16);
        return;
    }
    AddFoundItem(context);
    if (HasReadingV(context, v) != 0)
        KeepReadingV(context, v);
    else if (HasReadingE(context, v) != 0)
        KeepReadingE(context, v);
    // When what remains has no verb reading but is itself an adverbial "en" or "y", it replaces
    // the adverbial noted earlier, and the caller settles this one instead.
    if (HasClassEEOrEF(context, v) == 0 || InSet(kSetS7.data(), ReadingFeatureV0(context, v))) {
        if (HasReadingV(context, v) != 0) {
            if (Term *term = TermAt(context, v))
                term->codes[2] = 'i';
        } else if (IsAdverbial(context, v)) {
            adverbial = v;
        }
    }
}

} // namespace

// Answers -1 when no inner hyphen or no pronoun is found, before any item is changed; kNotSplit
// when a lookup fails midway and GiveUp has restored the literal item; kSplit otherwise. The
// token's item must stand at itemCount on entry, and the work buffers p1 and p2 are overwritten in
// every case.
int SplitInvertedPronouns(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    char *p1 = work.p1;
    char *p2 = work.p2;
    compound::Copy40(lex.wordText.data(), p1);
    if (InnerHyphen(p1) == 0)
        return -1;
    const std::int16_t start = context.itemCount;
    std::int16_t first = 0;
    std::int16_t adverbial = 0;
    bool splitOff = false;
    // Each round cuts the last piece from p1 into p2. "qu'a-t-il" yields "il", then "t", which is
    // skipped without an item, and stops at "qu'a", which has no hyphen left.
    while (InnerHyphen(p1) != 0) {
        const std::string_view text = p1;
        std::size_t cut = 0;
        const bool atApostrophe = (EndsWith(text, "'y") || EndsWith(text, "'en")) &&
                                  text.find('\'') != std::string_view::npos;
        if (atApostrophe)
            cut = text.rfind('\'');
        else
            cut = static_cast<std::size_t>(InnerHyphen(p1) - 1);
        compound::Copy40(p1 + cut + 1, p2);
        // A hyphen is dropped, but an apostrophe stays with the text before it. "va-t'en" is first
        // cut into "va-t'" and "en", and the next round then gets "t'", the spelling the pronoun
        // list holds.
        p1[atApostrophe ? cut + 1 : cut] = 0;
        const std::size_t n2 = std::strlen(p2);
        // Only pieces of three or more characters lose a final apostrophe, so "l'" and "t'" still
        // match the list.
        if (n2 > 2 && p2[n2 - 1] == '\'')
            p2[n2 - 1] = 0;
        if (IsPronoun(p2)) {
            lex.dictIndex = 0;
            LookupWord(context, p2, context.lookup.lookupRecord, context.lookup.extendedRecord,
                       &lex.phraseLength, &lex.lookupAnswer, &lex.dictIndex, &lex.phraseDictIndex,
                       0);
            if (lex.lookupAnswer != 1)
                return GiveUp(context, start);
            // The first pronoun peeled reuses the token's own item; each later one gets a new item
            // behind it. For "donne-le-moi" with the token at item 4, moi stands at 4, le at 5 and
            // the verb at 6.
            if (splitOff) {
                ++context.itemCount;
                compound::InsertEmptyTerm(context, context.itemCount);
            }
            if (RetryPhraseLookup(context, p2) == 0)
                return GiveUp(context, start);
            const std::int16_t at = context.itemCount;
            AddTermFromLookup(context, context.lookup.lookupRecord, at);
            if (IsAdverbial(context, at))
                adverbial = at;
            else
                KeepReadingM(context, at);
            // Only the pronoun peeled first can set first, and only when its m reading is
            // unambiguous. Otherwise first stays 0 here, and the tests on f below then skip the
            // reordering.
            if (HasReadingM(context, at) != 0 && IsUnambiguous(context, at) != 0) {
                MarkJoined(context, at);
                if (!splitOff)
                    first = at;
            }
            splitOff = true;
        } else if (std::string_view(p2) != kEuphonicT) {
            break;
        }
    }
    if (!splitOff)
        return -1;

    // The verb, with an elided word in front of it kept apart.
    char elided[kTokenLimit + 1] = {};
    // CharPos counts from 1, so q is also the length of the elided part with its apostrophe: for
    // "qu'a" it is 3, which leaves "qu'" in elided and "a" in p1. The move includes the
    // terminator.
    const std::int16_t q = feframework::CharPos('\'', p1);
    if (q != 0) {
        std::memcpy(elided, p1, static_cast<std::size_t>(q));
        elided[q] = 0;
        std::memmove(p1, p1 + q, std::strlen(p1 + q) + 1);
    }
    AddVerb(context, p1, adverbial);
    const std::int16_t verb = context.itemCount;
    if (adverbial != 0)
        SettleAdverbial(context, adverbial, first, p1);

    if (Term *verbTerm = TermAt(context, verb))
        verbTerm->codes[17] = '-';
    std::int16_t f = first;
    // Item f - 1 is the word that stood before the token. In "nous dit-il" the items are nous, il,
    // dit; if nous can be an object of the verb, the swap gives il, nous, dit, and f follows the
    // pronoun to its new place.
    if (f > 1 && HasReadingM(context, f - 1) != 0 && ClassOf(context, f - 1) != 'o') {
        const auto before = static_cast<std::int16_t>(f - 1);
        bool swap = ReadingFeatureM(context, before, 1) == 'Y';
        if (!swap) {
            KeepReadingM(context, before);
            swap = CanBeDirectObject(context, before, verb) != 0 ||
                   CanBeIndirectObject(context, before, -1) != 0;
        }
        if (swap) {
            compound::SwapItems(context, before, f);
            f = before;
        }
    }
    // This test uses the f the swap above may have lowered, so the pronoun can pass a second item
    // in front of it.
    if (f > 1 && ReadingFeatureK(context, f - 1, 1) == 'x')
        compound::SwapItems(context, static_cast<std::int16_t>(f - 1), f);

    if (elided[0] != 0) {
        const bool qu = std::string_view(elided) == "qu'";
        if (qu)
            elided[2] = 0;
        lex.dictIndex = 0;
        LookupWord(context, elided, context.lookup.lookupRecord, context.lookup.extendedRecord,
                   &lex.phraseLength, &lex.lookupAnswer, &lex.dictIndex, &lex.phraseDictIndex, 0);
        ++context.itemCount;
        const std::int16_t e = context.itemCount;
        if (lex.lookupAnswer == 1 && RetryPhraseLookup(context, elided) != 0 &&
            AddLookedUpTerm(context, context.lookup.lookupRecord, &context.itemCount) != 0 &&
            TermAt(context, e) != nullptr) {
            if (qu && f >= 1) {
                // Inserting the copy shifts the original from e to e + 1, where it is then
                // removed, so the number of items stays the same. The collection owns the copy
                // only after a successful insertion; otherwise the unique_ptr frees it and the
                // original stays at the end.
                auto copy = std::unique_ptr<Term>(new (std::nothrow) Term);
                if (copy != nullptr) {
                    copy->Assign(*TermAt(context, e));
                    if (context.lexColl->InsertAt(static_cast<std::int16_t>(f - 1), copy.get()) !=
                        0) {
                        copy.release();
                        context.lexColl->RemoveTerm(static_cast<std::int16_t>(e + 1));
                    }
                }
            } else if (!qu) {
                // Any other elided word goes directly before the verb: "l'a-t-il" gives il, a, l'
                // and, after the swap, il, l', a.
                compound::SwapItems(context, static_cast<std::int16_t>(e - 1), e);
            }
            context.itemCount = e;
        } else {
            // The elided word is left out.
            context.lexColl->RemoveTerm(e);
            // With the extra item removed, itemCount must name the verb again, since the code
            // below takes it as the last item.
            context.itemCount = verb;
        }
    }
    const std::int16_t verbAt = context.itemCount;
    // An "en" or "y" that did not keep an m reading belongs behind the verb. Swapping neighbours
    // up to verbAt carries it to the end one place at a time, and the items it passes keep their
    // order.
    if (adverbial != 0 && HasReadingM(context, adverbial) == 0)
        for (std::int16_t a = adverbial; a < verbAt; ++a)
            compound::SwapItems(context, a, static_cast<std::int16_t>(a + 1));
    return kSplit;
}

} // namespace fexlat
