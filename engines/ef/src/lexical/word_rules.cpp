/*
 * Applies the rules that depend on a word's neighbours to the current item of the lexical list.
 * RunWordRules is the entry: it tries the rules in a fixed order, and several of them end the pass
 * once they have dealt with the word. The rules share context.lexColl and the 1-based
 * context.itemCount; they compare code letters of nearby items, then rewrite codes and renderings
 * or insert and remove items. A rule that changes the list also moves itemCount where needed, so
 * an item pointer taken earlier has to be fetched again afterwards.
 */
#include "lexical/word_rules.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/contracted_forms.h"
#include "lexical/dates.h"
#include "lexical/derivation_rules.h"
#include "lexical/determiner_steps.h"
#include "lexical/dictionary_access.h"
#include "lexical/endings.h"
#include "lexical/item_access.h"
#include "lexical/lexical_items.h"
#include "lexical/lexical_services.h"
#include "lexical/neighbour_readings.h"
#include "lexical/numbers.h"
#include "lexical/phrase_items.h"
#include "lexical/punctuation_tokens.h"
#include "lexical/tokens.h"

#include "feframework/driver.h"
#include "feframework/position_map.h"
#include "platform/oem_literal.h"

#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
constexpr auto kAgeOpening = platform::oem850("à ");
// These values are compared with places of an item's codes or with reading features. They are
// unsigned because those above 0x7F would be negative in a signed char and would then never equal
// the unsigned value that CodeAt yields.
constexpr unsigned char kDemonstrative = 0xAF;
constexpr unsigned char kTimeNoun = 0xA3;
constexpr unsigned char kSeasonNoun = 0xA1;
constexpr unsigned char kTimeDeterminer = 0x1D;
constexpr unsigned char kNoAdverbNoun = 0xA4;
constexpr unsigned char kNumberSub = 0xA8;
constexpr unsigned char kMeasureNoun = 0xEA;
constexpr unsigned char kPhraseMarkEF = 0xEF;
constexpr int kCodePhraseMark = 183;

using item_access::At;
using item_access::CodeAt;
using item_access::Count;
using item_access::In;
using item_access::Pair;

// The view points into the Term's own text, so it must not be used once that Term has been removed
// or replaced. A null Term gives an empty view, which lets callers compare neighbours without a
// test of their own.
std::string_view Surface(const Term *term) {
    return term == nullptr ? std::string_view{} : std::string_view(term->text.data());
}

// Writes exactly n places: first the head, then blanks. With "d0000000" and 28, places 0 to 7 take
// the head, 8 to 27 are cleared, and the marks from 28 on survive.
void SetCodeHead(Term &term, std::string_view head, std::size_t n) {
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < head.size() ? head[k] : ' ';
}

void Remove(TranslationContext &context, int i) {
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
}

// Has to run while both Terms are still in the list, since it reads the span id of the one about
// to go. A negative id or a missing position map leaves the mapping untouched.
void AbsorbSpan(TranslationContext &context, const Term &kept, const Term &absorbed) {
    if (context.positionMap != nullptr && kept.spanId >= 0 && absorbed.spanId >= 0)
        context.positionMap->AbsorbSpanAfter(kept.spanId, absorbed.spanId);
}

// The word at the position becomes the dictionary's entry of the text, keeping its source
// position; nothing when the dictionary has no such word.
void ReplaceByDictionaryWord(TranslationContext &context, int position, const char *text) {
    if (At(context, position) != nullptr)
        LookupIntoCurrentItem(context, text, position);
}

// "at age 5": the preposition, the noun of age and the number become one adverb «à 5 ans».
void AtAgeStep(TranslationContext &context) {
    const int c = context.itemCount;
    const Term *number = At(context, c);
    if (c <= 2 || CodeAt(number, 0) != 'h' ||
        ReadingFeatureN3(context, static_cast<std::int16_t>(c - 1)) != 'G')
        return;
    if (c < Count(context) - 1 &&
        ReadingFeatureN3(context, static_cast<std::int16_t>(c + 1)) == 't')
        return;
    // One article between the preposition and the noun is skipped. For "at age 5" on places 1 to
    // 3, c is 3 and a is 1; for "at the age 5" on places 1 to 4, place 2 is the article and a is
    // again 1.
    const int a = c > 3 && CodeAt(At(context, c - 2), 0) == 't' ? c - 3 : c - 2;
    Term *preposition = At(context, a);
    if (CodeAt(preposition, 0) != 'p' || CodeAt(preposition, 4) != 'z')
        return;
    std::string text(kAgeOpening.data());
    const feframework::TranslationVariant *variant = number->Variant(0);
    for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k) {
        const feframework::VariantPart *part = variant->Part(k);
        char form[feframework::kText86 + 1] = {};
        BuildEnglishWordForm(context, part->text, part->paradigm, part->formCode, form, 0);
        text += form;
        text += ' ';
    }
    text += "ans";
    // A rendering that would not fit is not made (the words stay as they are).
    if (text.size() > feframework::kText86)
        return;
    preposition->SetSingleVariant(kLiteral, 0, text);
    AbsorbSpan(context, *preposition, *number);
    // Removal runs from the back, so the places still to be removed do not shift. The count then
    // rests on the new adverb, whose code 'd' also keeps HeIsStep, which runs next, from reading
    // it as a number.
    for (int k = c; k > a; --k)
        Remove(context, k);
    context.itemCount = static_cast<std::int16_t>(a);
    SetCodeHead(*preposition, "d0000000", 28);
}

// "he is 5": the verb takes the next paradigm (avoir for être) and «an» follows the number.
void HeIsStep(TranslationContext &context) {
    const int c = context.itemCount;
    if (c <= 2 || CodeAt(At(context, c), 0) != 'h')
        return;
    // An adverb between verb and number is skipped: in "he is 5" the verb is the item before the
    // number, in "he is now 5" the one before that. The number must also end its group, so a
    // following item coded 'n', as in "he is 5 feet", blocks the rule.
    const int a = CodeAt(At(context, c - 1), 0) == 'd' ? c - 2 : c - 1;
    Term *verb = At(context, a);
    const Term *subject = At(context, a - 1);
    if (a <= 1 || IsGroupEnd(context, c) == 0 || !Pair(verb, "v1"))
        return;
    const bool noun = CodeAt(subject, 0) == 'n' && CodeAt(subject, 6) == 'p';
    const bool pronoun =
        CodeAt(subject, 0) == 'm' && In(subject, 5, "mr") && CodeAt(subject, 1) != '3';
    if (!noun && !pronoun)
        return;
    // The verb's paradigm is followed by the one of the verb of age (être, then avoir); a
    // fixed text has no next paradigm, and the step leaves such a verb alone.
    const feframework::TranslationVariant *variant = verb->Variant(0);
    const feframework::VariantPart *first = verb->GetVariantPart(0, 0);
    if (first == nullptr || IsVerbParadigm(first->paradigm) == 0)
        return;
    // Only parts with a verb paradigm move on to the next one. Other parts of the rendering, such
    // as fixed text, have paradigm numbers for which adding one would have no such meaning.
    for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k)
        if (IsVerbParadigm(variant->Part(k)->paradigm) != 0)
            ++variant->Part(k)->paradigm;
    // The noun is built by hand as a lookup record, with the codes blanked before the head is
    // written. It takes the source position of the number, having no English word of its own, and
    // goes in behind it while itemCount stays on the number.
    feframework::LookupRecord record{};
    std::memcpy(record.Text, "an", 3);
    std::memset(record.Codes, ' ', feframework::kCodeAreaSize);
    std::memcpy(record.Codes, "n00mc0t0o", 9);
    std::memcpy(record.Translation, "an#", 4);
    record.Paradigms[0] = static_cast<std::int16_t>(Tables().bounds.nounBase + 1);
    record.FormCodes[0] = 2;
    record.DictIndex = -3;
    std::unique_ptr<Term> year = TermFromLookup(record, At(context, c)->sourcePos, 'W');
    if (year != nullptr)
        InsertTermAt(*context.lexColl, static_cast<std::int16_t>(c + 1), year);
}

// Each line is one accepted pattern of codes for the word before a time noun. The last one depends
// on the noun as well: that class of word counts only before a noun carrying kTimeNoun at place 5
// or kTimeDeterminer at place 17.
bool IsTimeDeterminer(const Term *before, const Term *noun) {
    return (CodeAt(before, 1) == '9' && CodeAt(before, 6) == 't' && !In(before, 10, "nb")) ||
           (Pair(before, "yv") && CodeAt(before, 18) == 't') ||
           (CodeAt(before, 1) == 's' && CodeAt(before, 4) == 'h') ||
           (CodeAt(before, 0) == 's' && CodeAt(before, 4) == 'e') ||
           (CodeAt(before, 1) == 't' && CodeAt(before, 3) == 'e') ||
           CodeAt(before, 0) == kDemonstrative ||
           ((CodeAt(noun, 5) == kTimeNoun || CodeAt(noun, 17) == kTimeDeterminer) &&
            CodeAt(before, 1) == 's' && CodeAt(before, 4) == 't');
}

void JoinTimeDeterminer(TranslationContext &context) {
    const int c = context.itemCount;
    // b is the word in front of the determiner, with one article skipped. When it is a preposition
    // or one of the other listed classes, the time phrase belongs to that word and must not become
    // an adverb of its own.
    const int b = CodeAt(At(context, c - 2), 0) == 't' ? c - 3 : c - 2;
    const Term *wordB = At(context, b);
    if (b > 0 && (CodeAt(wordB, 0) == 'p' || CodeAt(wordB, 1) == 'l' ||
                  (CodeAt(wordB, 1) == '9' && In(wordB, 10, "b8")) ||
                  (In(wordB, 0, "vzg") && CodeAt(wordB, 6) == 't')))
        return;
    // In "Last week was cold" the time noun is item 2 and a verb follows, so the phrase is the
    // subject and stays a noun. The same holds when only an article stands before the determiner.
    const bool sentenceStart =
        c == 2 || In(wordB, 0, ".?!;") || (c == 3 && CodeAt(At(context, 1), 0) == 't');
    if (sentenceStart && In(At(context, c + 1), 0, "vz"))
        return;
    DropAdjectiveVariants(context, static_cast<std::int16_t>(c));
    if (KeepAdjectiveVariants(context, static_cast<std::int16_t>(c - 1)) != 0)
        At(context, c - 1)->KeepVariantsWithMarker("^");
    MergeDeterminerIntoNoun(context);
    // The merge changes the list, so the noun is fetched anew from itemCount; pointers and places
    // from before it no longer hold.
    Term *noun = At(context, context.itemCount);
    if (noun == nullptr)
        return;
    const Term *next = At(context, context.itemCount + 1);
    // A second time noun directly behind is taken into the first. Its leading part is copied into
    // every variant before the item is removed, because part points into that item. The codes are
    // set last and turn the whole into one adverb.
    if (CodeAt(noun, 5) == 'a' && CodeAt(next, 5) == kTimeNoun) {
        KeepNounVariants(context, context.itemCount);
        if (const feframework::VariantPart *part = next->GetVariantPart(0, 0); part != nullptr)
            noun->AddPartToAllVariants(
                part->paradigm, MapFormCode(part->paradigm, part->formCode, 6), part->text, 1);
        Remove(context, context.itemCount + 1);
    }
    SetCodeHead(*noun, "dt0t0000", 28);
}

bool IsQuote(const Term *term) {
    return CodeAt(term, 0) == '"';
}

} // namespace

int IsGroupEnd(TranslationContext &context, int i) {
    const int count = Count(context);
    // The last item of the list ends a group by definition, so callers need not test for a next
    // item first.
    if (i >= count)
        return 1;
    const Term *next = At(context, i + 1);
    static constexpr unsigned char kEnds[] = {
        'v', '.', 'p', ')', kDemonstrative, 'j', 'd', 'm', ':', ';', '?', '!', ',', '='};
    for (const unsigned char e : kEnds)
        if (CodeAt(next, 0) == e)
            return 1;
    if (CodeAt(next, 0) == 'z' && (CodeAt(next, 3) == 'r' || CodeAt(next, 1) == '6'))
        return 1;
    // For a next item whose class is still '0', the second code decides. After "all", alone or as
    // the last word of a phrase, the letter 't' is left out of the accepted set, so the group goes
    // on there.
    if (CodeAt(next, 0) == '0') {
        const std::string_view surface = Surface(At(context, i));
        const bool all = surface == "all" ||
                         (surface.size() >= 4 && surface.substr(surface.size() - 4) == " all");
        const unsigned char sub = CodeAt(next, 1);
        if (sub == kNumberSub ||
            (sub != 0 && std::string_view(all ? "lsrpc" : "ltsrpc").find(static_cast<char>(sub)) !=
                             std::string_view::npos))
            return 1;
    }
    // A conjunction ends the group unless an adjective follows it. In a row like "big and red" the
    // group therefore runs on after "big", except when the adjective's second code is one of
    // "8vbe". A conjunction that is itself the last item does not count as an end.
    if (i + 2 <= count && CodeAt(next, 0) == 'c') {
        const Term *after = At(context, i + 2);
        if (In(after, 1, "8vbe") || CodeAt(after, 0) != 'a')
            return 1;
    }
    return 0;
}

// Widens IsGroupEnd by a next item of class 't' or 's'. HandlePhraseMarkHash uses it to decide
// whether a marked phrase may stay in one piece.
int IsGroupEndOrArticle(TranslationContext &context, int i) {
    if (IsGroupEnd(context, i) != 0)
        return 1;
    return In(At(context, i + 1), 0, "ts") ? 1 : 0;
}

void ApplyAgeRule(TranslationContext &context) {
    AtAgeStep(context);
    HeIsStep(context);
    SayAgeWithAvoir(context);
}

// The answer says whether the word is a time noun, not whether it was changed: 1 also comes back
// when neither branch applied or JoinTimeDeterminer declined. RunWordRules stops on 1, so the
// later rules do not see such a word.
int MakeTimeAdverbial(TranslationContext &context) {
    const int c = context.itemCount;
    Term *word = At(context, c);
    const auto feature =
        static_cast<unsigned char>(ReadingFeatureN2(context, static_cast<std::int16_t>(c)));
    constexpr unsigned char kTimeFeatures[] = {'a',       'b',         'y',
                                               kTimeNoun, kSeasonNoun, kTimeDeterminer};
    bool timeNoun = false;
    for (const unsigned char f : kTimeFeatures)
        timeNoun = timeNoun || feature == f;
    if (word == nullptr || !timeNoun || CodeAt(word, 3) == 'm')
        return 0;
    const Term *before = At(context, c - 1);
    if (c > 1 && CodeAt(word, 4) != 's' && IsTimeDeterminer(before, word)) {
        JoinTimeDeterminer(context);
        return 1;
    }
    const Term *next = At(context, c + 1);
    // A day-like noun (code 'a' at place 5) without a determiner becomes an adverb after one of
    // these classes, as in "he left Monday". A number behind it blocks this, so that noun and
    // number can stay together.
    if (c > 1 && c < Count(context) && CodeAt(word, 5) == 'a' &&
        (In(before, 0, "nyzgxveda") ||
         (CodeAt(before, 1) == '8' && CodeAt(before, 12) != kNoAdverbNoun)) &&
        CodeAt(before, 6) != '7' && CodeAt(next, 0) != 'h')
        RecodeNounAsAdverb(context);
    return 1;
}

int NominaliseAdjective(TranslationContext &context) {
    const int c = context.itemCount;
    Term *word = At(context, c);
    if (word == nullptr || ReadingFeatureA1(context, static_cast<std::int16_t>(c)) != 'g')
        return 0;
    const Term *before = At(context, c - 1);
    const bool afterArticle = CodeAt(before, 0) == 't' && CodeAt(before, 3) == '0';
    const bool afterNounAnd = CodeAt(before, 0) == 'c' && Pair(At(context, c - 2), "nc");
    // The adjective must close its group and follow an article, or a noun coded "nc" and a
    // conjunction. Then only the renderings marked 0xCE are kept and the codes become those of a
    // noun. In every other case those renderings are dropped, so they cannot reach an ordinary
    // adjective.
    if (IsGroupEnd(context, c) != 0 && (afterArticle || afterNounAnd)) {
        word->KeepVariantsWithMarker("\xCE");
        SetCodeHead(*word, "nc0mc0p0p", 27);
        return 1;
    }
    word->DropVariantsWithMarker("\xCE");
    return 0;
}

// Settles the renderings marked "$" one way or the other: they alone remain after the two classes
// of word tested here, and they go everywhere else. An answer of 1 ends the pass in RunWordRules.
// A word coded "00" or one without such a rendering is left alone.
int ChooseDollarVariant(TranslationContext &context) {
    const int c = context.itemCount;
    Term *word = At(context, c);
    if (word == nullptr || Pair(word, "00") || word->FindVariantWithMarker("$") == 0)
        return 0;
    const Term *before = At(context, c - 1);
    if ((CodeAt(before, 0) == 's' && CodeAt(before, 4) == 'p') ||
        (CodeAt(before, 0) == 'n' && CodeAt(before, 4) == 's')) {
        word->KeepVariantsWithMarker("$");
        return 1;
    }
    word->DropVariantsWithMarker("$");
    return 0;
}

namespace {

// Links an exact, case-sensitive surface to the letter stored at kCodePronounMark. Both "i" and
// "I" are listed for that reason. The letter is what the choice of familiar forms below is keyed
// on.
struct PronounMark {
    std::string_view surface;
    char mark;
};

constexpr PronounMark kPronounMarks[] = {
    {"one", 'e'},      {"could", 'g'}, {"others", 'h'}, {"anything", 'j'},
    {"any one", 'k'},  {"you", 'l'},   {"your", 'm'},   {"yours", 'o'},
    {"yourself", 'n'}, {"i", 'p'},     {"I", 'p'},
};

// The familiar renderings of the words marked 'l', 'm', 'n' and 'o'.
struct FamiliarYou {
    char mark;
    std::int16_t paradigm;
    std::int16_t formCode;
    std::string_view text;
};

constexpr FamiliarYou kFamiliarYouTable[] = {
    {'l', 331, 1, ""},
    {'m', 81, 1, "t"},
    {'n', kLiteral, 0, "toi"},
    {'o', 98, 1, "tien"},
};

// Reported speech after a quotation, then the rules of the word's neighbours.
void ReportedSpeechOrSo(TranslationContext &context) {
    const int c = context.itemCount;
    const int count = Count(context);
    Term *word = At(context, c);
    if (c > 3 && c < count && IsQuote(word)) {
        // m is the place where the verb of saying, or its subject, is expected. With the comma
        // before the closing quote it is c + 1; with the comma after the quote it is c + 2,
        // provided that place exists.
        int m = c + 1;
        bool comma = CodeAt(At(context, c - 1), 0) == ',';
        if (!comma && CodeAt(At(context, c + 1), 0) == ',' && m < count) {
            comma = true;
            m = c + 2;
        }
        Term *said = At(context, m);
        const bool verbOfSaying = In(said, 0, "vzx") && CodeAt(said, 12) == 's';
        const bool notFiniteVerb = !(CodeAt(said, 0) == 'v' && CodeAt(said, 1) != '0');
        // Without a comma only a verb of saying is accepted. With one, anything but a finite verb
        // will do, so that "he" in «, " he said» passes as well.
        if (verbOfSaying || (comma && notFiniteVerb)) {
            // A quotation with just one item between its opening quote and the comma has that
            // quote at c - 3, and then keeps its codes. Otherwise the closing quote is recoded to
            // class 'j', which IsGroupEnd counts as the end of a group.
            if (!IsQuote(At(context, c - 3))) {
                word->codes[1] = CodeAt(word, 1) == ')' ? 'z' : '"';
                word->codes[0] = 'j';
            }
            // When the comma stands behind the quote, the first 30 codes of the two items change
            // places, so later steps meet the comma first. The texts and the codes from place 30
            // on stay where they are.
            if (Term *next = At(context, c + 1); m == c + 2 && next != nullptr) {
                char swap[30];
                std::memcpy(swap, word->codes.data(), 30);
                std::memcpy(word->codes.data(), next->codes.data(), 30);
                std::memcpy(next->codes.data(), swap, 30);
            }
            if (In(said, 0, "vzx"))
                said->codes[8] = '0';
            return;
        }
    }
    const Term *before = At(context, c - 1);
    if (!(CodeAt(before, 0) == 'n' && CodeAt(before, 5) == kMeasureNoun)) {
        // "on Monday": «le lundi», an adverb.
        Term *preposition = At(context, c - 1);
        if (c > 1 && CodeAt(word, 0) == 'n' && CodeAt(word, 5) == 'a' && CodeAt(word, 3) == 'm' &&
            CodeAt(preposition, 0) == 'p' && CodeAt(preposition, 4) == 'l') {
            // The form code is set before the rendering call, and the article is put in front only
            // afterwards. With "on" at 4 and "Monday" at 5, the removal moves the noun to 4, and
            // itemCount is lowered to follow it.
            if (feframework::VariantPart *part = word->GetVariantPart(0, 0); part != nullptr)
                part->formCode = 1;
            RenderVariantForms(context, c);
            word->PrependToAllVariants("le\x01");
            SetCodeHead(*word, "d00t00000", 9);
            Remove(context, c - 1);
            --context.itemCount;
            return;
        }
        // A clock time may take in the preposition before it: nothing is left to do then.
        RecognizeClockTime(context, c);
        if (context.itemCount != c)
            return;
        // RecognizeClockTime can rework the item even when the count is unchanged, so the pointer
        // is taken again.
        word = At(context, c);
        if (CodeAt(word, kCodeCapitalMark) == 'L' &&
            ReadingFeatureA3(context, static_cast<std::int16_t>(c)) == 'n')
            word->codes[kCodeCapitalMark] = ' ';
        // A dot behind a word with '*' at place 2 is dropped when the item after the dot can be a
        // noun. Left in the list, it would be taken as the end of a sentence or group.
        if (CodeAt(word, 2) == '*' && (CodeAt(word, 0) == 'p' || CodeAt(word, 1) == '8') &&
            HasReadingN(context, static_cast<std::int16_t>(c + 2)) != 0 &&
            CodeAt(At(context, c + 1), 0) == '.')
            Remove(context, c + 1);
        return;
    }
    // A noun of time after a noun of measure joins it as its last words.
    const auto feature =
        static_cast<unsigned char>(ReadingFeatureN2(context, static_cast<std::int16_t>(c)));
    const bool time = (CodeAt(word, 0) == 'n' && (feature == 'a' || feature == kSeasonNoun)) ||
                      (Pair(word, "08") && feature == kTimeNoun);
    if (!time)
        return;
    const auto i = static_cast<std::int16_t>(c);
    KeepReadingN(context, i);
    std::int16_t parts = 0;
    feframework::KeepFirstVariant(*context.lexColl, i, parts);
    // This variant is read again after RenderVariantForms, so the rendering has to happen in
    // place. The rendered texts are then added to the noun of measure as literals, and codes 4 to
    // 8 are copied. The time noun may be removed only after that, as both come from it.
    const feframework::TranslationVariant *variant = word->Variant(0);
    for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k)
        if (variant->Part(k)->paradigm < Tables().bounds.adjectiveBase)
            ++variant->Part(k)->formCode;
    RenderVariantForms(context, c);
    Term *measure = At(context, c - 1);
    for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k)
        measure->AddPartToAllVariants(kLiteral, 0, variant->Part(k)->text, 1);
    measure->codes[1] = '0';
    std::memcpy(measure->codes.data() + 4, word->codes.data() + 4, 5);
    Remove(context, c);
    --context.itemCount;
}

} // namespace

namespace {

// Whether a number is round enough to read "one in N" as "every Nth": below 100, or a
// multiple of the power of ten below its own order (up to a multiple of 100000).
bool RoundForEveryNth(std::int32_t v) {
    // 20, 300 and 40000 pass; 350 and 12000 do not. Any negative number would pass the first test,
    // which is why OneInNumber rejects negatives before it asks.
    return v < 100 || (v < 1000 && v % 100 == 0) || (v < 10000 && v % 1000 == 0) ||
           (v < 100000 && v % 10000 == 0) || v % 100000 == 0;
}

// "one in ten" at a group end reads "every tenth": the number becomes its ordinal, "in"
// the dictionary's "every" and "one" goes. 1 when it applied.
int OneInNumber(TranslationContext &context, int c) {
    const Term *number = At(context, c + 2);
    if (number == nullptr || CodeAt(number, 0) != 'h' || IsGroupEnd(context, c + 2) == 0)
        return 0;
    std::int32_t value = 0;
    char kind = 0;
    // Only a number that has an ordinal is read so ("one in a hundred" stays as it is).
    if (GetNumberMark(context, c + 2, &value, &kind) == 0 || (kind != '3' && kind != '4') ||
        value < 0 || !RoundForEveryNth(value))
        return 0;
    // The ordinal of a number in words is in words, of a number in digits in digits.
    if (kind == '4')
        RenderNumber(context, c + 2, value, '2');
    else if (kind == '3')
        RenderNumber(context, c + 2, value, '1');
    // With "one in ten" on places 4 to 6, "ten" becomes the ordinal at 6, "in" becomes "every" at
    // 5, and "one" goes last, since the other places are counted from it. Afterwards "every" is at
    // 4 and is the current item. The caller must return at once, because its word has been
    // removed.
    ReplaceByDictionaryWord(context, c + 1, "every");
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(c));
    return 1;
}

} // namespace

void ApplyPronounRules(TranslationContext &context) {
    const int c = context.itemCount;
    Term *word = At(context, c);
    if (word == nullptr)
        return;
    word->codes[174] = word->codes[2];
    const std::string_view surface = Surface(word);
    // Every marked word begins with one of these letters.
    if (!surface.empty() && std::string_view("acoyiI").find(surface[0]) != std::string_view::npos)
        for (const PronounMark &row : kPronounMarks)
            if (row.surface == surface)
                word->codes[kCodePronounMark] = row.mark;
    // The user's choices of the French for "I" and "you" (this engine's property table is
    // empty, so the dictionary's masculine «je» and polite «vous» stay).
    if (word->codes[kCodePronounMark] == 'p' &&
        feframework::QueryStringOption(context, "GenderForI", "feminine") == 1)
        word->codes[157] = 't';
    // Reads the mark set just above, so the table walk has to come first. Under this option place
    // 159 is '0' for every word, and 't' for those whose rendering is replaced by the familiar
    // one.
    if (feframework::QueryStringOption(context, "TranslationOfYou", "thou") == 1) {
        word->codes[159] = '0';
        for (const FamiliarYou &row : kFamiliarYouTable)
            if (row.mark == word->codes[kCodePronounMark]) {
                word->codes[159] = 't';
                word->SetSingleVariant(row.paradigm, row.formCode, row.text);
            }
    }
    // The tests below ask for different current words, so at most one of them holds. That matters
    // because next may be stale once the item behind has been replaced; the remaining tests fail
    // on surface before they read it.
    const Term *next = At(context, c + 1);
    if (surface == "let's" && Surface(next) == "not")
        ReplaceByDictionaryWord(context, c + 1, "don't");
    if (surface == "one" && Surface(next) == "in" && OneInNumber(context, c))
        return;
    if (surface == "as" && Surface(next) == "me")
        ReplaceByDictionaryWord(context, c + 1, "i");
    if (surface == "this" && CodeAt(next, 0) == 'a' && In(At(context, c + 2), 0, ".!?")) {
        // Looks back over adverbs for a verb. In "it is not this big!", with "this" at 4, the walk
        // passes "not" at 3 if that is coded as an adverb and finds "is" at 2, so "this" is read
        // as "so". The loop stops at item 1, which is still tested.
        int k = c - 1;
        while (k > 1 && CodeAt(At(context, k), 0) == 'd')
            --k;
        if (k >= 1 && CodeHasReadingV(At(context, k)->codes.data()) != 0)
            ReplaceByDictionaryWord(context, c, "so");
    }
    InsertEmptyAdverbItem(context);
    MarkNounBeforeNoun(context);
    ReportedSpeechOrSo(context);
}

namespace {

// RunWordRules splits on the first two marks. The third has its effect in SplitPhraseItem, where
// any of them makes the phrase break up completely.
bool IsPhraseSplitMark(const Term *term) {
    const unsigned char mark = CodeAt(term, kCodePhraseMark);
    return mark == '#' || mark == kPhraseMarkEF || mark == ';';
}

// The dictionary's entry of the word into the word record, or the literal record of it.
void LookUpOrLiteral(TranslationContext &context, const std::string &word) {
    feframework::LexicalWork &work = context.lexical;
    LookupWord(context, word.c_str(), context.dictionary.wordRecord,
               context.dictionary.phraseRecord, &work.phraseLength, &work.lookupAnswer,
               &work.dictIndex, &work.phraseDictIndex, 0);
    // Either way context.dictionary.wordRecord is filled for the caller. It is shared, so the
    // caller must build its Term before the next lookup.
    if (work.lookupAnswer == 0)
        ResetLookupRecord(context, word.c_str());
}

} // namespace

namespace {

// A literal Term of the text put into the list at the position; false when the list takes
// no more.
bool InsertLiteral(TranslationContext &context, int position, const char *text, std::int16_t source,
                   char kind) {
    // This overwrites the shared word record. A lookup result held there has to be used before the
    // call, which is why InsertHyphenWords inserts its literal first and looks the word up
    // afterwards.
    ResetLookupRecord(context, text);
    std::unique_ptr<Term> term = TermFromLookup(context.dictionary.wordRecord, source, kind);
    return term != nullptr &&
           InsertTermAt(*context.lexColl, static_cast<std::int16_t>(position), term) != 0;
}

// The words of the text become items before the word at *word, from the left: the rest
// looked up as a whole (a phrase takes its words), else the first word alone or by its
// ending. The number of items made, or -1 (nothing left inserted) when a word is not found.
int InsertHyphenWords(TranslationContext &context, std::string rest, int *word,
                      std::int16_t source) {
    feframework::LexicalWork &work = context.lexical;
    int made = 0;
    // Takes the items made so far out again, the nearest to the word first. If three were made
    // from place 6, the word stands at 9, and places 8, 7 and 6 are removed in turn until it is
    // back at 6.
    const auto undo = [&] {
        for (; made > 0; --made) {
            Remove(context, *word - 1);
            --*word;
        }
        return -1;
    };
    for (;;) {
        const std::size_t start = rest.find_first_not_of(' ');
        if (start == std::string::npos)
            return made;
        rest.erase(0, start);
        const std::size_t blank = rest.find(' ');
        const std::string first = rest.substr(0, blank);
        // Each word's item is made at a literal place of its own before the word.
        const int at = *word;
        if (!InsertLiteral(context, at, first.c_str(), source, 'W'))
            return undo();
        ++*word;
        ++made;
        context.itemCount = static_cast<std::int16_t>(at);
        work.dictIndex = 0;
        LookupWord(context, rest.c_str(), context.dictionary.wordRecord,
                   context.dictionary.phraseRecord, &work.phraseLength, &work.lookupAnswer,
                   &work.dictIndex, &work.phraseDictIndex, 0);
        // phraseLength counts the characters behind the first word and its blank. For "mother of
        // pearl" a match of "of pearl" gives 6 + 1 + 8 = 15, the whole text. The phrase is
        // accepted only if it ends at a blank or at the end, never inside a word.
        const std::size_t phraseEnd =
            first.size() + 1 + static_cast<std::size_t>(work.phraseLength);
        if (work.lookupAnswer != 0 && work.phraseLength > 0 && phraseEnd <= rest.size() &&
            (phraseEnd == rest.size() || rest[phraseEnd] == ' ')) {
            AddTermFromLookupPair(context, context.dictionary.wordRecord,
                                  context.dictionary.phraseRecord, static_cast<std::int16_t>(at));
            rest.erase(0, phraseEnd);
            continue;
        }
        std::int16_t answer = 0;
        std::int16_t length = 0;
        std::int16_t index = 0;
        std::int16_t indexCopy = 0;
        feframework::ExtendedLookupRecord phrase{};
        LookupWord(context, first.c_str(), context.dictionary.wordRecord, phrase, &length, &answer,
                   &index, &indexCopy, 0);
        if (answer != 0) {
            AddTermFromLookup(context, context.dictionary.wordRecord,
                              static_cast<std::int16_t>(at));
        } else {
            // The ending lookup gets a writable copy, while first keeps the full word for
            // ApplyEndingToTerm and for the literal. sentencePos is put back before the answer is
            // tested, so the failure path leaves the scan position unchanged too.
            char stem[feframework::kWordTextLength + 1] = {};
            std::memcpy(stem, first.data(), std::min(first.size(), sizeof stem - 1));
            work.tokenKind = 'W';
            // No text of the chunk follows a word of the token.
            const std::int32_t sentencePos = work.sentencePos;
            work.sentencePos = context.chunk.sentenceLength;
            const int found = LookupByEnding(context, stem, 0);
            work.sentencePos = sentencePos;
            if (found == 0)
                return undo();
            if (ApplyEndingToTerm(context, work.tokenKind, first.c_str()) == 0) {
                ResetLookupRecord(context, first.c_str());
                AddTermFromLookup(context, context.dictionary.wordRecord,
                                  static_cast<std::int16_t>(at));
            }
        }
        rest.erase(0, first.size());
    }
}

} // namespace

int SplitHyphenatedUnknown(TranslationContext &context) {
    int c = context.itemCount;
    Term *word = At(context, c);
    if (word == nullptr || !Pair(word, "00") || word->tokenKind != 'W' ||
        Surface(word).find('-') == std::string_view::npos)
        return 0;
    char text[feframework::kWordTextLength + 1] = {};
    std::memcpy(text, word->text.data(), feframework::kWordTextLength);
    std::int16_t answer = 0;
    char mark = ' ';
    // The lookup needs small letters and blanks in place of hyphens. Both changes are made to a
    // local copy, so the item still has its own text if the split fails.
    ClassifyCasing(context, text, static_cast<std::int16_t>(std::strlen(text)), &answer, &mark);
    for (char *h = std::strchr(text, '-'); h != nullptr; h = std::strchr(h, '-'))
        *h = ' ';
    const std::int16_t source = word->sourcePos;
    const char kind = word->tokenKind;
    // The place-holder before the word, then the words' items between the two.
    if (!InsertLiteral(context, c, "", source, kind))
        return 0;
    int wordAt = c + 1;
    const int made = InsertHyphenWords(context, text, &wordAt, source);
    // On failure the inserted words are already gone, and only the place-holder is left to remove.
    // The unknown word is then back at c and the count with it.
    if (made <= 0) {
        Remove(context, c);
        context.itemCount = static_cast<std::int16_t>(c);
        return 0;
    }
    // The higher place goes first so that c stays valid. With c at 5 and three words made, they
    // stand at 6 to 8 and the old word at 9; after both removals the words are at 5 to 7.
    Remove(context, wordAt);
    Remove(context, c);
    const int first = c;
    const int last = c + made - 1;
    context.itemCount = static_cast<std::int16_t>(first);
    const Term *lastMade = At(context, last);
    // Words that end in an adjective, a participle or an item with '9' as second code stay where
    // they are, without quotes. On success the count is left one before the first new item, here
    // and at the end alike.
    if (In(lastMade, 0, "az") || CodeAt(lastMade, 1) == '9') {
        --context.itemCount;
        return 1;
    }
    // Up to two nouns after the words go in front of them.
    int moved = 0;
    for (; moved < 2; ++moved) {
        // With words at 5 to 7, the noun at 8 moves to 5 and pushes them to 6 to 8; the next
        // candidate is then at 9 and goes to 6. The nouns so keep their own order.
        const int next = first + moved + made;
        const Term *noun = At(context, next);
        if (noun == nullptr ||
            !(HasReadingN(context, static_cast<std::int16_t>(next)) != 0 || CodeAt(noun, 0) == 'g'))
            break;
        if (context.lexColl->MoveTerm(static_cast<std::int16_t>(next),
                                      static_cast<std::int16_t>(first + moved)) == 0)
            break;
    }
    const int wordsFrom = first + moved;
    const bool ofCompound = moved > 0 && made == 3 &&
                            HasReadingN(context, static_cast<std::int16_t>(wordsFrom)) != 0 &&
                            HasReadingN(context, static_cast<std::int16_t>(wordsFrom + 2)) != 0 &&
                            CodeAt(At(context, wordsFrom + 1), 0) == 'p' &&
                            CodeAt(At(context, wordsFrom + 1), 4) == 'h';
    if (ofCompound) {
        // "mother-of-pearl box": the box «de» the words.
        std::unique_ptr<Term> copy = std::make_unique<Term>(*At(context, wordsFrom + 1));
        InsertTermAt(*context.lexColl, static_cast<std::int16_t>(wordsFrom), copy);
    } else {
        // The closing quote goes in first, because inserting the opening one would shift its
        // place. For words at 6 to 8 the closing quote goes to 9, then the opening one to 6. If
        // the list is full, that quote is skipped.
        for (const int at : {wordsFrom + made, wordsFrom}) {
            if (!InsertLiteral(context, at, "\"", source, 'Z'))
                continue;
            char quote[2] = {'"', 0};
            std::int16_t length = 1;
            SetPunctuationCode(context, static_cast<std::int16_t>(at), quote, &length);
        }
    }
    --context.itemCount;
    return 1;
}

// Tells whether the phrase reading clashes with its surroundings: a verb phrase behind an article,
// determiner or adjective, for instance, or a phrase ending in " to" with a verb right after it,
// where "to" rather belongs to that verb. It only decides; the caller does the splitting.
int ShouldSplitPhraseItem(TranslationContext &context) {
    const int c = context.itemCount;
    const Term *word = At(context, c);
    if (word == nullptr)
        return 0;
    if (CodeAt(word, 0) == 'v' && In(At(context, c - 1), 0, "tsa"))
        return 1;
    if (CodeAt(word, 0) == 'a' && CodeAt(word, 2) == 'r')
        return 1;
    const std::string_view surface = Surface(word);
    if (surface.size() >= 3 && surface.substr(surface.size() - 3) == " to" &&
        CodeAt(word, 4) != 'l' && In(At(context, c + 1), 0, "vy"))
        return 1;
    return (Pair(At(context, c - 1), "v1") || Pair(At(context, c - 2), "v1")) &&
                   In(word, 0, "ze") && IsGroupEnd(context, c) == 0
               ? 1
               : 0;
}

void SplitPhraseItem(TranslationContext &context, int n, int flag) {
    Term *item = At(context, n);
    if (item == nullptr)
        return;
    feframework::LexicalWork &work = context.lexical;
    // The capital mark, kind, text and source position are all saved here, because the item may be
    // removed below while the new words still need them.
    work.capitalMark = item->codes[kCodeCapitalMark];
    const char kind = item->tokenKind;
    std::string rest(item->text.data());
    if (rest.find(' ') == std::string::npos)
        return;
    // The split words lie in the phrase's source span: they take its end position.
    const std::int16_t source = item->sourcePos;
    const int saved = context.itemCount;
    // A phrase of class 'a', or with 'b' at place 14, is broken up only if it carries a split
    // mark. Otherwise the item stays and just its last word is added behind it: "in front of"
    // would be followed by a separate "of".
    const bool whole =
        (CodeAt(item, 0) != 'a' && CodeAt(item, 14) != 'b') || IsPhraseSplitMark(item);
    if (whole) {
        rest += ' ';
        Remove(context, n);
        --n;
        if (flag != 0 && n > 0) {
            // The word before may begin a phrase with the first words of the split one.
            const Term *before = At(context, n);
            const std::string surface(before->text.data());
            const std::string text = surface + ' ' + rest;
            work.dictIndex = 0;
            LookupWord(context, text.c_str(), context.dictionary.wordRecord,
                       context.dictionary.phraseRecord, &work.phraseLength, &work.lookupAnswer,
                       &work.dictIndex, &work.phraseDictIndex, 0);
            const std::size_t firstWord =
                surface.find(' ') == std::string::npos ? surface.size() : surface.find(' ');
            // k is how many characters of the split phrase the new match takes. If "get out" (7,
            // first word 3) stands before "of it" and "get out of" is found, phraseLength is 6 and
            // k is 6 + 3 - 7 = 2, so "of" and its blank are cut off. With k at 0 or less the match
            // reaches no further than the item already did.
            const int k =
                work.phraseLength + static_cast<int>(firstWord) - static_cast<int>(surface.size());
            if (work.lookupAnswer != 0 && work.phraseLength > 0 && k > 0) {
                AddTermFromLookupPair(context, context.dictionary.wordRecord,
                                      context.dictionary.phraseRecord,
                                      static_cast<std::int16_t>(n));
                rest.erase(0, std::min(rest.size(), static_cast<std::size_t>(k) + 1));
            }
        }
    } else {
        rest.erase(0, rest.rfind(' ') + 1);
    }
    const int first = n + 1;
    int made = 0;
    for (;;) {
        const std::size_t start = rest.find_first_not_of(' ');
        if (start == std::string::npos)
            break;
        const std::size_t end = rest.find(' ', start);
        const std::string word = rest.substr(start, end == std::string::npos ? end : end - start);
        rest.erase(0, end == std::string::npos ? rest.size() : end);
        LookUpOrLiteral(context, word);
        std::unique_ptr<Term> term = TermFromLookup(context.dictionary.wordRecord, source, 'W');
        // A full list takes no more words.
        if (term == nullptr ||
            InsertTermAt(*context.lexColl, static_cast<std::int16_t>(n + 1), term) == 0)
            break;
        ++n;
        ++made;
    }
    if (!whole || made == 0)
        return;
    Term *firstTerm = At(context, first);
    feframework::LookupRecord record{};
    TermToLookupRecord(*firstTerm, record);
    // The text is copied before AddTermFromLookup puts a new entry in this place.
    // ApplyEndingToTerm works on the current item, so the count points at the first word for that
    // call and is then set to one before the old place.
    char literal[feframework::kWordTextLength + 1] = {};
    std::memcpy(literal, firstTerm->text.data(), feframework::kWordTextLength);
    AddTermFromLookup(context, record, static_cast<std::int16_t>(first));
    context.itemCount = static_cast<std::int16_t>(first);
    ApplyEndingToTerm(context, kind, literal);
    context.itemCount = static_cast<std::int16_t>(saved > 1 ? saved - 1 : saved);
}

// Keeps the phrase whole after an item whose second code is '1', also with one item of class 'd'
// or 'f' in between. Everywhere else it is split, without trying to join its first words to the
// item before.
void HandlePhraseMarkEF(TranslationContext &context) {
    const int c = context.itemCount;
    if (c > 1 && CodeAt(At(context, c - 1), 1) == '1')
        return;
    if (c > 2 && CodeAt(At(context, c - 2), 1) == '1' && In(At(context, c - 1), 0, "df"))
        return;
    SplitPhraseItem(context, c, 0);
}

void HandlePhraseMarkHash(TranslationContext &context) {
    // A phrase that closes its group, or has an article or determiner behind it, stays whole.
    // Otherwise it is split, and its first words may join the word before into another phrase.
    if (IsGroupEndOrArticle(context, context.itemCount) == 0)
        SplitPhraseItem(context, context.itemCount, 1);
}

void MakeIngNoun(TranslationContext &context) {
    const int c = context.itemCount;
    const Term *next = At(context, c + 1);
    const Term *before = At(context, c - 1);
    if (CodeAt(next, 0) != 'z' || !(In(before, 0, "p=s") || CodeAt(before, 1) == 'l'))
        return;
    std::string t(Surface(next));
    if (t.size() <= 3)
        return;
    // Items with '5', 'q' or 'm' as second code keep their text as the stem; the others must end
    // in "ed" and lose it. "carried" gives "carri", then "carry", and is looked up as "carrying".
    if (!In(next, 1, "5qm")) {
        if (t.size() < 2 || t.substr(t.size() - 2) != "ed")
            return;
        t.erase(t.size() - 2);
    }
    if (!t.empty() && t.back() == 'i')
        t.back() = 'y';
    feframework::LookupRecord record{};
    feframework::ExtendedLookupRecord phrase{};
    std::int16_t length = 0;
    std::int16_t answer = 0;
    std::int16_t index = 0;
    std::int16_t indexCopy = 0;
    const auto lookUp = [&](const std::string &text) {
        index = 0;
        LookupWord(context, text.c_str(), record, phrase, &length, &answer, &index, &indexCopy, 0);
        return answer != 0;
    };
    // stopped: stopping, then stop with its consonant doubled.
    if (!lookUp(t + "ing") && (t.empty() || !lookUp(t + t.back() + "ing")))
        return;
    bool noun = false;
    // The "-ing" word must have a paradigm strictly between the noun and adjective bases. A form
    // known only as a verb leaves both items unchanged.
    for (const std::int16_t p : record.Paradigms)
        noun = noun || (Tables().bounds.nounBase < p && p < Tables().bounds.adjectiveBase);
    if (!noun)
        return;
    record.Codes[kCodeCapitalMark] = next->codes[kCodeCapitalMark];
    // The noun takes the participle's place and source position before the item at c is removed.
    // It then stands at c itself, and the count moves to the item before it.
    AddTermFromLookupAt(context, record, static_cast<std::int16_t>(c + 1), next->sourcePos);
    Remove(context, c);
    --context.itemCount;
}

void RunWordRules(TranslationContext &context) {
    ApplyAgeRule(context);
    // Fetched only after the age rule, which may have folded several items into one and moved the
    // count back.
    Term *word = At(context, context.itemCount);
    if (word == nullptr)
        return;
    // A contracted form becomes its pronoun and auxiliary, which no later rule reads here.
    if (In(word, 0, "12678")) {
        ExpandContractedForm(context);
        return;
    }
    if (In(word, 0, "vz")) {
        SplitNegatedVerb(context);
        word = At(context, context.itemCount);
        if (word == nullptr)
            return;
    }
    // A phrase the dictionary marked for splitting.
    if (CodeAt(word, kCodePhraseMark) == kPhraseMarkEF) {
        HandlePhraseMarkEF(context);
        return;
    }
    if (CodeAt(word, kCodePhraseMark) == '#') {
        HandlePhraseMarkHash(context);
        return;
    }
    // The time-noun and adjective rules read the noun and adjective readings: the word's
    // reading letters tell once which of them can apply.
    char readings[kReadingListSize] = {};
    LookupHomonymyClass(word->codes.data(), readings);
    // The list may fill its array without a closing zero, so the length is bounded by the array
    // size.
    const std::string_view letters(readings, strnlen(readings, kReadingListSize));
    const bool noun = word->codes[0] == 'n' || letters.find('n') != std::string_view::npos;
    if (noun)
        ChooseTimeNounRendering(context);
    const bool adjective = letters.find('a') != std::string_view::npos;
    // The order counts: the first rule that answers 1 ends the pass and the rest are not tried. A
    // time noun therefore never reaches the pronoun rules, whether or not it was changed.
    if ((noun && MakeTimeAdverbial(context) != 0) || SplitHyphenatedUnknown(context) != 0 ||
        (adjective && NominaliseAdjective(context) != 0) || ChooseDollarVariant(context) != 0)
        return;
    if (In(word, 2, "rR") && ShouldSplitPhraseItem(context) != 0) {
        SplitPhraseItem(context, context.itemCount, 0);
        // After the split the count may rest on the item before the old phrase. The rules below
        // then apply to that item, not to the split words.
        word = At(context, context.itemCount);
        if (word == nullptr)
            return;
    }
    if (Pair(word, "g1"))
        MakeIngNoun(context);
    ApplyPronounRules(context);
    MarkObjectYou(context);
    ChooseHerReading(context);
    SayPainWithAvoir(context);
}

} // namespace efxlat
