/*
 * Finds dictionary phrases that begin at the current item and merges a match into the item list.
 * LookupPhrases turns the items from there on into word slots, and SearchPhraseEntries asks the
 * dictionary for one candidate after another. MatchPhraseEntry tests a candidate, whose slots may
 * leave a gap for words that are not part of the phrase, against the items in and around the span,
 * and MergeMatch rewrites the items as a head, the gap and sometimes a tail. The steps share
 * context.dictionary: the candidate stands in phraseRecord until the next ask, while wordRecord is
 * scratch space that several steps overwrite. Positions count from 1 and shift when items are
 * removed, so the merge corrects its Span as it goes.
 */
#include "lexical/phrase_dictionary.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/compound_parts.h"
#include "lexical/derivation_rules.h"
#include "lexical/dictionary_access.h"
#include "lexical/lexical_services.h"
#include "wordclass/noun_group.h"

#include "feframework/position_map.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

using feframework::kLiteralParadigm;
using feframework::kRecordPairs;
using feframework::kTranslationLength;

// Code positions 0 to 67 of a merged head come from the phrase entry; from 68 on the head item
// keeps its own, apart from the closing zero.
constexpr int kPhraseCodeKept = 68;
// Partner marks run from 128 to 255, see the end of MergeMatch.
constexpr std::int16_t kPartnerFirst = 128;

// Without a list the count is 0, so loops bounded by it do not run.
int Count(const TranslationContext &context) {
    return context.lexColl == nullptr ? 0 : context.lexColl->GetCount();
}

const char *CodeOf(const TranslationContext &context, int i) {
    const Term *term = TermAt(context, static_cast<std::int16_t>(i));
    return term == nullptr ? nullptr : term->codes.data();
}

// A reading letter of the item (its class letter or a reading of its class pair); a missing
// item has none.
bool Has(const TranslationContext &context, int i, char letter) {
    const char *code = CodeOf(context, i);
    if (code == nullptr)
        return false;
    // For n and v the class letter is not compared here: their own tests decide alone.
    if (letter == 'n')
        return CodeHasReadingN(code) != 0;
    if (letter == 'v')
        return CodeHasReadingV(code) != 0;
    return code[0] == letter || CodeHasReading(code, letter) != 0;
}
bool HasAny(const TranslationContext &context, int i, std::string_view letters) {
    return std::any_of(letters.begin(), letters.end(), [&](char c) { return Has(context, i, c); });
}
// Gives 0 for a missing item. A caller that passes the result to strchr must rule out 0 itself,
// because strchr also finds the closing zero of its string.
char ClassOf(const TranslationContext &context, int i) {
    const char *code = CodeOf(context, i);
    return code == nullptr ? 0 : code[0];
}
bool IsClass(const TranslationContext &context, int i, char c) {
    const char *code = CodeOf(context, i);
    return code != nullptr && code[0] == c;
}
bool IsPair(const TranslationContext &context, int i, char c, char sub) {
    const char *code = CodeOf(context, i);
    return code != nullptr && code[0] == c && code[1] == sub;
}
bool IsKindPR(const TranslationContext &context, int i) {
    const Term *term = TermAt(context, static_cast<std::int16_t>(i));
    return term != nullptr && (term->tokenKind == 'P' || term->tokenKind == 'R');
}
bool IsMN(const TranslationContext &context, int i) {
    return HasAny(context, i, "mn");
}

// The translation of a phrase entry cut at its gap markers into the head's part and the
// tail's part, each with the pairs of its words.
struct SplitRecord {
    // The alternatives, each closed by '#', with their words parted by '&'. The pairs below run
    // through the words of these alternatives in order, without a break between alternatives.
    std::string text;
    std::int16_t paradigms[kRecordPairs]{};
    std::int16_t formCodes[kRecordPairs]{};
    int pairs = 0;
    void AddPair(std::int16_t paradigm, std::int16_t formCode) {
        // A pair past kRecordPairs is dropped without notice, so the count stays within the
        // arrays.
        if (pairs < kRecordPairs) {
            paradigms[pairs] = paradigm;
            formCodes[pairs] = formCode;
            ++pairs;
        }
    }
};

// Words are parted by '&': "a&b" counts 2, "a" counts 1 and the empty text 0.
int CountParts(std::string_view text) {
    return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '&')) + 1;
}

// Splits the translation; true when a tail translation exists.
bool SplitTranslation(const feframework::ExtendedLookupRecord &phrase, SplitRecord &head,
                      SplitRecord &tail) {
    const std::string_view all(phrase.Translation, strnlen(phrase.Translation, kTranslationLength));
    bool present = false;
    int pair = 0;
    std::size_t start = 0;
    // Hands the next pairs of the phrase to the head or the tail. The cursor "pair" is shared by
    // both and runs on through the alternatives, so the calls must follow the order of the words
    // in the translation. Once the phrase's pairs are used up, a word gets the literal paradigm.
    const auto take = [&](SplitRecord &record, int parts) {
        for (int k = 0; k < parts; ++k, ++pair)
            if (pair < kRecordPairs)
                record.AddPair(phrase.Paradigms[pair], phrase.FormCodes[pair]);
            else
                record.AddPair(kLiteralParadigm, 0);
    };
    while (start < all.size()) {
        std::size_t end = all.find('#', start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view alternative = all.substr(start, end - start);
        start = end + 1;
        const std::size_t marker = alternative.find(kGapMarker);
        // An alternative without a marker belongs wholly to the head. The tail still gets an empty
        // alternative with one literal pair, which keeps the number of alternatives equal on both
        // sides.
        if (marker == std::string_view::npos) {
            head.text.append(alternative).push_back('#');
            take(head, CountParts(alternative));
            tail.text.push_back('#');
            tail.AddPair(kLiteralParadigm, 0);
            continue;
        }
        // Take A, B and C as words. In "A&B", marker, "C" the head gets pairs 0 and 1 and a
        // literal one, and the tail pair 2. In "A&", marker, "&C" the head gets pair 0, pair 1 is
        // skipped with the marker, and the tail gets pair 2.
        std::string_view before = alternative.substr(0, marker);
        std::string_view after = alternative.substr(marker + 1);
        if (!before.empty() && before.back() == '&') {
            // The marker is a word of its own: its pair goes with it.
            before.remove_suffix(1);
            take(head, CountParts(before));
            ++pair;
        } else {
            // The marker ends a word: that word's pair stays with the head, and the marker's
            // place takes a fixed pair of its own.
            take(head, CountParts(before));
            if (!before.empty())
                head.AddPair(kLiteralParadigm, 0);
        }
        head.text.append(before).push_back('#');
        if (!after.empty() && after.front() == '&')
            after.remove_prefix(1);
        while (!after.empty() && after.front() == ' ')
            after.remove_prefix(1);
        const int tailParts = CountParts(after);
        const int firstTailPair = tail.pairs;
        take(tail, tailParts);
        // An empty tail part counts no words but still takes one literal pair, as in the case
        // without a marker.
        if (tailParts == 0)
            tail.AddPair(kLiteralParadigm, 0);
        tail.text.append(after).push_back('#');
        // The pairs stop at ten: an alternative past them adds none to look at.
        const bool fixedLast =
            tail.pairs <= firstTailPair || tail.paradigms[tail.pairs - 1] == kLiteralParadigm;
        if (!after.empty() || !fixedLast)
            present = true;
    }
    return present;
}

// Unused pairs are set to 0. MergeMatch relies on this when it walks a tail's paradigms up to the
// first 0.
void FillRecord(feframework::LookupRecord &record, const SplitRecord &split) {
    vocab32::CopyStringMax(split.text.c_str(), record.Translation, kTranslationLength);
    for (int k = 0; k < kRecordPairs; ++k) {
        record.Paradigms[k] = k < split.pairs ? split.paradigms[k] : 0;
        record.FormCodes[k] = k < split.pairs ? split.formCodes[k] : 0;
    }
}

// The text is cut to the length a headword may have, so a long phrase loses its end here.
void SetText40(feframework::LookupRecord &record, const std::string &text) {
    SetHeadword(record, text.substr(0, feframework::kLookupTextLength));
}

// What a match knows of the span.
struct Span {
    int head = 0;     // the current item
    int slots = 0;    // the items the candidate covers
    int last = 0;     // the span's last item
    int gapStart = 0; // counted from the head
    int gapSize = 0;
    int fItem = 0; // the gap's remembered "f" item (an item position), 0 for none
    bool question = false;
    int G(int k) const { return head + gapStart + k - 1; } // the k-th gap item, from 1
    // With the head at 4, gapStart 2 and gapSize 3, the gap is items 6 to 8, so G(1) is 6 and
    // GapLast() is 8. With gapSize 0 this gives the item before the gap start, so callers check
    // the size first.
    int GapLast() const { return G(gapSize); }
};

bool IsClassS(const TranslationContext &context, int i) {
    return IsClass(context, i, 's');
}

// The object tests: the gap as the object of the phrase.
bool ObjectTests(TranslationContext &context, Span &span) {
    if (span.gapSize == 0)
        return true;
    // In a question the gap must end in a noun or pronoun reading, and the items before it are
    // checked one by one by their readings instead of as a noun group.
    if (span.question) {
        if (!IsMN(context, span.GapLast()))
            return false;
        for (int k = 1; k < span.gapSize; ++k)
            if (!HasAny(context, span.G(k), "tanpho3") && !IsClassS(context, span.G(k)))
                return false;
        return true;
    }
    // A leading "f" item is remembered and left out of the noun group test. It passes alone;
    // otherwise the group must cover the rest of the gap exactly, for example 2 items of a gap of
    // 3.
    if (IsClass(context, span.G(1), 'f')) {
        span.fItem = span.G(1);
        if (span.gapSize == 1)
            return true;
        return MatchNounGroupGap(context, span.G(2), span.GapLast(), 1) == span.gapSize - 1;
    }
    return MatchNounGroupGap(context, span.G(1), span.GapLast(), 1) == span.gapSize;
}

bool DR(const TranslationContext &c, int i) {
    return HasAny(c, i, "dr");
}
bool DT(const TranslationContext &c, int i) {
    return HasAny(c, i, "dt");
}
bool Q(const TranslationContext &c, int i) {
    return Has(c, i, 'q');
}
bool F(const TranslationContext &c, int i) {
    return IsClass(c, i, 'f');
}

// The filler tests of the adverbial gaps: the shapes of up to four items.
bool FillerTestsAdverbial(TranslationContext &context, Span &span) {
    const int n = span.gapSize;
    if (n == 0)
        return true;
    const auto g = [&](int k) { return span.G(k); };
    // In a question the gap may open with a noun or pronoun, followed by the same shapes as below
    // moved one place on. If that fails, the plain shapes still get their chance, since the first
    // item can have several readings.
    if (span.question && n <= 4 && IsMN(context, g(1))) {
        bool ok = false;
        // The place of the "f" item within the gap, 0 for none. It is written to the span only
        // when the whole shape fits, so a failed try leaves no trace.
        int f = 0;
        switch (n) {
        case 1:
            ok = true;
            break;
        case 2:
            ok = DR(context, g(2)) || F(context, g(2));
            f = F(context, g(2)) ? 2 : 0;
            break;
        case 3:
            ok = (DR(context, g(2)) && Q(context, g(3))) ||
                 (DT(context, g(2)) && DR(context, g(3))) ||
                 (F(context, g(2)) && DR(context, g(3)));
            f = F(context, g(2)) && DR(context, g(3)) ? 2 : 0;
            break;
        case 4:
            // The four-item shapes remember no "f" item.
            ok = F(context, g(2)) && ((DR(context, g(3)) && Q(context, g(4))) ||
                                      (DT(context, g(3)) && DR(context, g(4))));
            break;
        default:
            break;
        }
        if (ok) {
            if (f != 0)
                span.fItem = g(f);
            return true;
        }
    }
    // The plain shapes cover up to three items. A longer gap can pass only through the question
    // shapes above.
    bool ok = false;
    switch (n) {
    case 1:
        ok = DR(context, g(1)) || F(context, g(1));
        break;
    case 2:
        ok = (DR(context, g(1)) && Q(context, g(2))) || (DT(context, g(1)) && DR(context, g(2))) ||
             (F(context, g(1)) && DR(context, g(2)));
        break;
    case 3:
        ok = F(context, g(1)) &&
             ((DR(context, g(2)) && Q(context, g(3))) || (DT(context, g(2)) && DR(context, g(3))));
        break;
    default:
        break;
    }
    // Later steps use the remembered item: the check of the head against the gap skips it, and
    // MergeMatch may fold it into its neighbour.
    if (ok && F(context, g(1)))
        span.fItem = g(1);
    return ok;
}

bool IsZeroSub(const TranslationContext &context, int i, char sub) {
    return IsPair(context, i, '0', sub);
}

// The filler tests of the predicative gaps: an adjective, a participle, a numeral.
bool FillerTestsPredicative(TranslationContext &context, const Span &span, char type) {
    const int n = span.gapSize;
    if (n == 0)
        return true;
    const auto g = [&](int k) { return span.G(k); };
    const auto sta = [&](int i) { return IsClassS(context, i) || HasAny(context, i, "3at"); };
    const auto st = [&](int i) { return IsClassS(context, i) || Has(context, i, 't'); };
    // The pairs "0s" and "0q" count as predicatives for type "f" alone; for other types this is
    // false.
    const auto zero = [&](int i) {
        return type == 'f' && (IsZeroSub(context, i, 's') || IsZeroSub(context, i, 'q'));
    };
    const auto a = [&](int i) { return Has(context, i, 'a'); };
    // As in the adverbial test, a question may put a noun or pronoun first, and a gap that fits
    // none of these shapes goes on to the plain ones.
    if (span.question && IsMN(context, g(1))) {
        bool ok = false;
        switch (n) {
        case 1:
            ok = true;
            break;
        case 2:
            ok = sta(g(2)) || IsKindPR(context, g(2)) || zero(g(2));
            break;
        case 3:
            ok = (st(g(2)) || Has(context, g(2), '3')) && a(g(3));
            break;
        case 4:
            ok = st(g(2)) && a(g(3)) && a(g(4));
            break;
        case 5:
            ok = st(g(2)) && a(g(3)) && a(g(4)) && a(g(5));
            break;
        default:
            break;
        }
        if (ok)
            return true;
    }
    switch (n) {
    case 1:
        return sta(g(1)) || zero(g(1)) || IsKindPR(context, span.head + 1);
    case 2:
        return (sta(g(1)) || Has(context, g(1), 'q') || zero(g(1)) || Has(context, g(1), 'd')) &&
               HasAny(context, g(2), "aq");
    case 3:
        return sta(g(1)) || (zero(g(1)) && a(g(2)) && a(g(3))) ||
               (Has(context, g(1), 't') && Has(context, g(2), 'd') && a(g(3)));
    case 4:
        return sta(g(1)) && a(g(2)) && a(g(3)) && a(g(4));
    default:
        return false;
    }
}

// Type "s": an adjective with what may stand before it.
bool ShapeTestsS(const TranslationContext &context, const Span &span) {
    const auto g = [&](int k) { return span.G(k); };
    // The readings must come in the order t, h, a, with q able to take the place of t in a gap of
    // two. A single item may also be any one of a, h, q and t.
    switch (span.gapSize) {
    case 0:
        return true;
    case 1:
        return HasAny(context, g(1), "ahqt");
    case 2:
        return (Has(context, g(1), 'q') && HasAny(context, g(2), "ah")) ||
               (Has(context, g(1), 'h') && Has(context, g(2), 'a')) ||
               (Has(context, g(1), 't') && HasAny(context, g(2), "ah"));
    case 3:
        return Has(context, g(1), 't') && Has(context, g(2), 'h') && Has(context, g(3), 'a');
    default:
        return false;
    }
}

// The end of the sentence after the span: a question mark with a head that asks.
bool QuestionFlag(const TranslationContext &context, int after, const char *headCode) {
    // The first closing mark decides: a ';' or '.' before the '?' gives false, and so does
    // reaching the end of the list. The test for 0 is needed because strchr would accept it as the
    // closing zero.
    for (int i = after; i <= Count(context); ++i) {
        const char c = ClassOf(context, i);
        if (std::strchr(".;:!?", c) != nullptr && c != 0)
            return c == '?' && (headCode[6] == 'b' || headCode[6] == 'r');
    }
    return false;
}

// Checks the ending left over on the candidate's last word. No ending and the endings "s", "es"
// and "ies" pass; another one refuses the candidate.
bool EndingAllowed(const char *ending) {
    const std::string_view e(ending, strnlen(ending, kWordSlotTextSize));
    return e.empty() || e == "s" || e == "es" || e == "ies";
}

// Joins the span of the absorbed item to that of the kept one, so that its source words stay
// accounted for. It must run before Remove, because it reads the span ids from both items. Without
// a position map, or when an item is missing or has a negative id, nothing happens.
void AbsorbSpan(TranslationContext &context, int kept, int absorbed) {
    const Term *a = TermAt(context, static_cast<std::int16_t>(kept));
    const Term *b = TermAt(context, static_cast<std::int16_t>(absorbed));
    if (context.positionMap != nullptr && a != nullptr && b != nullptr && a->spanId >= 0 &&
        b->spanId >= 0)
        context.positionMap->AbsorbSpanAfter(a->spanId, b->spanId);
}

// Later items move down one place. Callers must correct the positions they hold, or remove from
// the end backwards.
void Remove(TranslationContext &context, int i) {
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
}

// The record in place of the item at the position, which keeps its span id, its source
// position and its capital mark.
void ReplaceItem(TranslationContext &context, int i, feframework::LookupRecord record) {
    const Term *old = TermAt(context, static_cast<std::int16_t>(i));
    if (old == nullptr)
        return;
    const std::int32_t spanId = old->spanId;
    const std::int16_t sourcePos = old->sourcePos;
    const char capital = old->codes[kCodeCapitalMark];
    const char savedMark = context.lexical.capitalMark;
    // The context's capital mark is blank while the item is built and is restored afterwards; the
    // old item's mark travels in the record's codes instead.
    context.lexical.capitalMark = ' ';
    record.Codes[kCodeCapitalMark] = capital;
    AddTermFromLookupAt(context, record, static_cast<std::int16_t>(i), sourcePos);
    context.lexical.capitalMark = savedMark;
    // The item is fetched again, since the pointer from before the replacement may no longer hold.
    // Other pointers to this position need the same care.
    if (Term *now = TermAt(context, static_cast<std::int16_t>(i)); now != nullptr)
        now->spanId = spanId;
}

// Blanks positions 0 to 26 and writes the start over them without its closing zero. Positions from
// 27 on keep what they held, and the start must not be longer than 27.
void SetCode27(feframework::LookupRecord &record, const char *start) {
    std::memset(record.Codes, ' ', 27);
    std::memcpy(record.Codes, start, std::strlen(start));
}

// Both bounds are excluded: nounBase and adjectiveBase themselves are not noun paradigms.
bool NounParadigm(std::int16_t p) {
    const FlexBounds &b = Tables().bounds;
    return p > b.nounBase && p < b.adjectiveBase;
}

// Folds three positions of the phrase's code into one letter for the tail. The first two give u,
// the third gives v, and '0' means nothing found. If one of them is '0' the other is the answer,
// so with neither the result is '0'. With both, v alone picks the joint letter: 'd', 'y', 't' give
// u 'i' and v 'n', hence 'h'; 'd', 'x', 'g' give 'e' and 'g', hence 'j'.
char TailPosition5(char kept4, char kept5, char kept9) {
    const bool dymh = std::strchr("dymh", kept4) != nullptr && kept4 != 0;
    char u = '0';
    if (dymh && kept5 != 0 && std::strchr("ygj", kept5) != nullptr)
        u = 'i';
    else if (dymh && kept5 != 0 && std::strchr("xfh", kept5) != nullptr)
        u = 'e';
    else if (dymh && kept5 == 'p')
        u = 'p';
    char v = '0';
    if (kept9 != 0 && std::strchr("thp", kept9) != nullptr)
        v = 'n';
    else if (kept9 != 0 && std::strchr("gjai", kept9) != nullptr)
        v = 'g';
    else if (static_cast<unsigned char>(kept9) == 175)
        v = static_cast<char>(175);
    if (v == '0')
        return u;
    if (u == '0')
        return v;
    if (static_cast<unsigned char>(v) == 175)
        return static_cast<char>(166);
    return v == 'n' ? 'h' : 'j';
}

// The merge of a matched candidate into the items; the span as the tests left it.
int MergeMatch(TranslationContext &context, Span &span, char type, bool tailPresent,
               feframework::LookupRecord &headRecord, feframework::LookupRecord &tailRecord) {
    auto &phrase = context.dictionary.phraseRecord;
    const Term *headTerm = TermAt(context, static_cast<std::int16_t>(span.head));
    // "word" refers to the shared wordRecord and holds the head's data only until that record is
    // filled again for the tail further down. Use it before then.
    TermToLookupRecord(*headTerm, context.dictionary.wordRecord);
    const feframework::LookupRecord &word = context.dictionary.wordRecord;
    // A verb form head under a phrase that is not one.
    const bool verbHead =
        (word.Paradigms[0] != phrase.Paradigms[0] || word.FormCodes[0] != phrase.FormCodes[0]) &&
        IsVerbGapCode(headTerm->codes.data()) != 0 && IsVerbGapCode(phrase.Codes) == 0;
    // An adjective after a comma that follows the phrase gets the head's word again in front.
    const int comma = span.last + 1;
    // The repeated word is inserted behind the comma, past the span, so the span's positions stay
    // valid. It is left out when a noun group begins after the comma, because the adjective then
    // belongs to that group. The flag is set to 1 because LookupPhrases passes over items whose
    // flag is 0.
    if (verbHead && std::strchr("acefhjlopq", type) != nullptr &&
        (IsClass(context, comma, 'c') || IsClass(context, comma, ',')) &&
        Has(context, comma + 1, 'a') && !IsPair(context, comma + 1, '0', 'p') &&
        MatchNounGroup(context, 3, 2, comma + 1, 0) == 0) {
        std::unique_ptr<Term> repeated = TermFromLookup(word, headTerm->sourcePos, 'W');
        if (repeated != nullptr) {
            repeated->phraseFlag = 1;
            InsertTermAt(*context.lexColl, static_cast<std::int16_t>(comma + 1), repeated);
        }
    }
    // A remembered "f" item at the gap's end goes into the item before it.
    if (verbHead && span.fItem != 0 && span.fItem == span.GapLast() && span.gapSize > 0) {
        AbsorbSpan(context, span.fItem - 1, span.fItem);
        Remove(context, span.fItem);
        --span.gapSize;
        --span.slots;
        --span.last;
        span.fItem = 0;
        headRecord.Codes[26] = headRecord.Codes[26] == ' ' ? '2' : ' ';
    }
    const char kept4 = phrase.Codes[4];
    const char kept5 = phrase.Codes[5];
    const char kept7 = phrase.Codes[7];
    const char kept9 = phrase.Codes[9];
    // Read now, because the last item may be removed or replaced before the answer is needed for
    // the tail's code.
    const bool lastHasX = Has(context, span.last, 'x');
    if (type == 'g') {
        if (Term *next = TermAt(context, static_cast<std::int16_t>(span.last + 1));
            next != nullptr && next->codes[0] == 'g')
            next->codes[186] = 'i';
        if (phrase.Codes[0] == 'z' && phrase.Codes[1] == '0' && span.gapSize > 0)
            headRecord.Codes[3] = 'r';
    }
    context.lexical.capitalMark = headTerm->codes[kCodeCapitalMark];
    context.lexical.tokenKind = headTerm->tokenKind;
    // The first item behind the gap, or behind the head when there is no gap. It is where a tail
    // item will stand.
    int tailPos = span.gapSize > 0 ? span.GapLast() + 1 : span.head + 1;
    // Without a translation for the tail, these types need no tail item: the words behind the gap
    // go into the item before them. Going backwards keeps the remaining positions valid. With the
    // head at 3, the gap at 4 and the end at 6, items 6 and 5 go, the span ends at 4 and covers 2
    // items.
    if (!tailPresent && std::strchr("adegimnoq", type) != nullptr) {
        const int from = span.gapSize > 0 ? span.GapLast() + 1 : span.head + 1;
        for (int i = span.last; i >= from; --i) {
            AbsorbSpan(context, from - 1, i);
            Remove(context, i);
        }
        span.last = from - 1;
        span.slots = span.last - span.head + 1;
    }
    // For type "e" the gap's items are dropped and the head takes over their spans, so the tail
    // then begins right behind the head.
    if (type == 'e' && span.gapSize > 0) {
        for (int k = span.gapSize; k >= 1; --k) {
            AbsorbSpan(context, span.head, span.G(k));
            Remove(context, span.G(k));
        }
        span.last -= span.gapSize;
        span.gapSize = 0;
        tailPos = span.head + 1;
    }
    // Gap items with the pair "0r" are settled as "d" here, before the tail steps ask for that
    // reading.
    if (type == 'd')
        for (int k = 1; k <= span.gapSize; ++k)
            if (IsPair(context, span.G(k), '0', 'r')) {
                KeepLiteralVariants(context, static_cast<std::int16_t>(span.G(k)));
                Term *g = TermAt(context, static_cast<std::int16_t>(span.G(k)));
                std::memset(g->codes.data(), ' ', 27);
                std::memcpy(g->codes.data(), "d0000000", 8);
            }
    // The head; the items between it and the gap go into its span.
    ReplaceItem(context, span.head, headRecord);
    // With the head at 3, gapStart 3, one gap item at 6 and the end at 7, items 4 and 5 go. The
    // gap then stands at 4, and both the span's end and tailPos move from 7 to 5.
    if (span.gapSize > 0 && span.gapStart > 1) {
        for (int i = span.head + span.gapStart - 1; i > span.head; --i) {
            AbsorbSpan(context, span.head, i);
            Remove(context, i);
        }
        const int removed = span.gapStart - 1;
        span.gapStart = 1;
        span.last -= removed;
        tailPos -= removed;
    }
    // Number and form of the first noun behind the gap, for the tail's noun code below. They must
    // be taken before the tail's items are removed. With no such noun they stay 'e' and 1.
    char number = 'e';
    std::int16_t form = 1;
    if (type == 'c' || type == 'f') {
        for (int i = tailPos; i <= span.last; ++i) {
            if (!Has(context, i, 'n'))
                continue;
            const Term *noun = TermAt(context, static_cast<std::int16_t>(i));
            number = noun->codes[3];
            if (const auto *v = noun->Variant(0); v != nullptr)
                for (std::int16_t j = 0; j < v->GetCount(); ++j)
                    if (NounParadigm(v->Part(j)->paradigm)) {
                        form = v->Part(j)->formCode;
                        break;
                    }
            break;
        }
    }
    bool adjectiveTail = false;
    int tailItem = 0;
    // The types c, f, j, k and p make a tail item even without a translation for it; other types
    // make one only when the translation has a tail part.
    if (std::strchr("cfjkp", type) != nullptr || tailPresent) {
        // Counted before the loop below shrinks the tail to one item, because manyFollow depends
        // on the original number.
        const int followers = span.last - tailPos + 1;
        if (tailPos <= span.last && tailPos <= Count(context)) {
            AbsorbSpan(context, tailPos, span.last);
            // Removing at tailPos again and again lets the later items move up, so the last one is
            // left there to be replaced.
            while (span.last > tailPos) {
                Remove(context, tailPos);
                --span.last;
            }
            tailItem = tailPos;
            // A tail of several words is coded as an adjective item. Without a gap the span's size
            // is used, where the head counts too: more than 2 items means more than one behind the
            // head.
            const bool manyFollow = span.gapSize > 0 ? followers > 1 : span.slots > 2;
            if (manyFollow || type == 'h' || type == 'i') {
                SetCode27(tailRecord, "a0000000a");
                std::memcpy(tailRecord.Codes + 30, "0000000000", 10);
                if (lastHasX)
                    tailRecord.Codes[2] = 'r';
                tailRecord.Codes[156] = 'a';
                // The gap lies before tailPos, so its positions are still right. Gap items that
                // can be "d" are settled on that reading, except those with the pair '0' and 168.
                for (int k = 1; k <= span.gapSize; ++k)
                    if (Has(context, span.G(k), 'd') &&
                        !IsPair(context, span.G(k), '0', static_cast<char>(168)))
                        KeepReadingD(context, static_cast<std::int16_t>(span.G(k)));
                adjectiveTail = true;
            }
            ReplaceItem(context, tailItem, tailRecord);
        }
    }
    // Types c, f and s get a noun code for the tail in place of the one given above when the first
    // marker is followed by text in its own alternative. If a '#' follows at once, the tail keeps
    // its code.
    if (tailItem != 0 && (type == 'c' || type == 'f' || type == 's')) {
        const std::size_t marker = std::string_view(phrase.Translation).find(kGapMarker);
        std::string_view after = marker == std::string_view::npos
                                     ? std::string_view()
                                     : std::string_view(phrase.Translation).substr(marker + 1);
        while (!after.empty() && (after.front() == ' ' || after.front() == '&'))
            after.remove_prefix(1);
        if (!after.empty() && after.front() != '#') {
            // This refills wordRecord from the item just placed, so "word" no longer describes the
            // head from here on.
            TermToLookupRecord(*TermAt(context, static_cast<std::int16_t>(tailItem)),
                               context.dictionary.wordRecord);
            feframework::LookupRecord &tail = context.dictionary.wordRecord;
            const bool allAdjective =
                std::all_of(tail.Paradigms, tail.Paradigms + kRecordPairs,
                            [](std::int16_t p) { return p >= Tables().bounds.adjectiveBase; });
            if (!allAdjective) {
                SetCode27(tail, "n00ec000o");
                if (lastHasX)
                    tail.Codes[2] = 'r';
                tail.Codes[3] = number;
                bool anyNoun = false;
                // Each noun paradigm up to the first 0 gets the form code of the source noun, so
                // that the parts agree with it. If none is a noun, positions 5 and 9 are marked
                // 'X'.
                for (int k = 0; k < kRecordPairs && tail.Paradigms[k] != 0; ++k)
                    if (NounParadigm(tail.Paradigms[k])) {
                        anyNoun = true;
                        tail.FormCodes[k] = form;
                    }
                if (!anyNoun)
                    tail.Codes[5] = tail.Codes[9] = 'X';
                ReplaceItem(context, tailItem, tail);
                adjectiveTail = true;
            }
        }
    }
    // For these types the tail becomes a "d" item instead, whatever was decided above. Clearing
    // the flag sends the phrase's position 7 to the head and skips the changes to position 5.
    if (tailItem != 0 && tailPresent && std::strchr("jkp", type) != nullptr) {
        TermToLookupRecord(*TermAt(context, static_cast<std::int16_t>(tailItem)),
                           context.dictionary.wordRecord);
        SetCode27(context.dictionary.wordRecord, "d0000000");
        ReplaceItem(context, tailItem, context.dictionary.wordRecord);
        adjectiveTail = false;
    }
    if (type == 'c') {
        // An adverb inside the gap goes in front of the phrase's head.
        for (int k = span.gapSize; k >= 1; --k) {
            const int at = span.G(k);
            const char *code = CodeOf(context, at);
            if (code == nullptr || !Has(context, at, 'd') || code[3] == 'd')
                continue;
            // Neighbour swaps carry the adverb to the head's place and the others keep their
            // order. With the head at 3 and an adverb at 5, the adverb ends at 3, the head at 4
            // and the other gap item at 5. Moving the head's position on by one keeps G(k) right
            // for the items still to come, and the tail item does not move.
            for (int i = at; i > span.head; --i)
                context.lexColl->SwapTerms(static_cast<std::int16_t>(i),
                                           static_cast<std::int16_t>(i - 1));
            ++span.head;
        }
    }
    // Fetched only now, after the last replacement and swap, so that both pointers are current.
    Term *head = TermAt(context, static_cast<std::int16_t>(span.head));
    Term *tail = tailItem != 0 ? TermAt(context, static_cast<std::int16_t>(tailItem)) : nullptr;
    // Position 7 of the phrase goes to the item that carries its adjective or noun code: the tail
    // if it was given one, else the head.
    Term *seven = adjectiveTail && tail != nullptr ? tail : head;
    if (seven != nullptr)
        seven->codes[7] = kept7;
    if (adjectiveTail && tail != nullptr && head != nullptr) {
        // Here the mark moves from the head to the tail: the tail gets 164 at position 5, and the
        // head's positions 4 and 5 are cleared to '0'.
        if ((kept4 == 'd' || kept4 == 'y') && kept5 == 'y' && (type == 'f' || type == 'c')) {
            tail->codes[5] = static_cast<char>(164);
            head->codes[4] = head->codes[5] = '0';
        } else if (type == 'h' || type == 'i') {
            tail->codes[5] = TailPosition5(kept4, kept5, kept9);
        }
    }
    // With several alternatives, head and tail get the same partner mark, which ties the two
    // halves together. The counter stays within 128 to 255: below 127 it jumps to 128, 127 and 128
    // go to 128 and 129, and 255 starts again at 128. A mark therefore repeats after 128 phrases.
    if (tailPresent && tail != nullptr && head != nullptr &&
        std::count(phrase.Translation,
                   phrase.Translation + strnlen(phrase.Translation, kTranslationLength), '#') > 1) {
        std::uint8_t &counter = context.dictionary.partnerCounter;
        counter = counter == 255 || counter < kPartnerFirst - 1
                      ? static_cast<std::uint8_t>(kPartnerFirst)
                      : static_cast<std::uint8_t>(counter + 1);
        head->codes[kCodePartner] = static_cast<char>(counter);
        tail->codes[kCodePartner] = static_cast<char>(counter);
    }
    return 1;
}

} // namespace

// Expects the candidate in phraseRecord and the head at context.itemCount. Slots with segment 0
// are the gap. Each test may refuse with 0; the rewriting is left to MergeMatch, after the last
// test.
int MatchPhraseEntry(TranslationContext &context, const WordSlot *slots, int count, std::int16_t,
                     std::int16_t) {
    auto &phrase = context.dictionary.phraseRecord;
    const int head = context.itemCount;
    const Term *headTerm = TermAt(context, static_cast<std::int16_t>(head));
    if (headTerm == nullptr || count < 2 || count > kPhraseWordLimit)
        return 0;
    Span span;
    span.head = head;
    span.slots = count;
    span.last = head + count - 1;
    // A candidate longer than the sentence cannot match.
    if (span.last > Count(context))
        return 0;
    if (!EndingAllowed(slots[count - 1].ending))
        return 0;
    // Segments 1, 0, 0, 1 give gapStart 1 and gapSize 2. With 1, 0, 1, 0 the size is 2 as well,
    // but slot 2 is not a gap slot, so the check below refuses it.
    for (int k = 0; k < count; ++k)
        if (slots[k].segment == 0) {
            if (span.gapSize == 0)
                span.gapStart = k;
            ++span.gapSize;
        }
    if (span.gapSize > 0) {
        // The gap's items must follow each other.
        for (int k = span.gapStart; k < span.gapStart + span.gapSize; ++k)
            if (k >= count || slots[k].segment != 0)
                return 0;
    }
    span.question = QuestionFlag(context, span.last + 1, headTerm->codes.data());
    // The head and tail records.
    feframework::LookupRecord headRecord{};
    feframework::LookupRecord tailRecord{};
    MakeLiteralRecord(context, "", headRecord);
    MakeLiteralRecord(context, "", tailRecord);
    SplitRecord headSplit;
    SplitRecord tailSplit;
    const bool tailPresent = SplitTranslation(phrase, headSplit, tailSplit);
    const std::string phraseText(phrase.PhraseText,
                                 strnlen(phrase.PhraseText, feframework::kPhraseTextLength));
    SetText40(headRecord, std::string(headTerm->text.data()) + " " + phraseText);
    std::memcpy(headRecord.Codes, phrase.Codes, kPhraseCodeKept);
    // The head's own codes follow from position 68 up to the one before the last, which is set to
    // 0 to close the area.
    std::memcpy(headRecord.Codes + kPhraseCodeKept, headTerm->codes.data() + kPhraseCodeKept,
                feframework::kCodeAreaSize - kPhraseCodeKept - 1);
    headRecord.Codes[feframework::kCodeAreaSize - 1] = 0;
    FillRecord(headRecord, headSplit);
    headRecord.DictIndex = phrase.DictIndex;
    const Term *lastTerm = TermAt(context, static_cast<std::int16_t>(span.last));
    SetText40(tailRecord, phraseText);
    // The tail starts from the codes of the span's last item; MergeMatch overwrites the first 27
    // where the tail gets a class of its own.
    std::memcpy(tailRecord.Codes, lastTerm->codes.data(), feframework::kCodeAreaSize);
    FillRecord(tailRecord, tailSplit);
    tailRecord.DictIndex = phrase.DictIndex;
    // An '8' at position 3 restricts the head to its verb reading and gives its verb parts form 3.
    // Form codes from 1001 on stay in their own series: 1001 becomes 1003, while 2 becomes 3.
    if (headRecord.Codes[3] == '8') {
        RestrictRecordToVerb(context, headRecord);
        headRecord.Codes[3] = '8';
        for (int k = 0; k < kRecordPairs; ++k)
            if (IsVerbParadigm(headRecord.Paradigms[k]) != 0)
                headRecord.FormCodes[k] = headRecord.FormCodes[k] >= 1001 ? 1003 : 3;
    }
    TermToLookupRecord(*headTerm, context.dictionary.wordRecord);
    // Only the lengths are compared, so a base form in the first slot gets past this point when it
    // is as long as the item's own text.
    if (strnlen(slots[0].word, kWordSlotTextSize) !=
        strnlen(headTerm->text.data(), headTerm->text.size()))
        return 0;
    char type = phrase.Codes[kCodeGapType];
    // The gaps "l", "q" and "r" are tested on their last noun or pronoun.
    const int fullStart = span.gapStart;
    const int fullSize = span.gapSize;
    const bool shortened = (type == 'l' || type == 'q' || type == 'r') && span.gapSize > 0;
    // If the third of four gap items is the last noun or pronoun, the object test sees the first
    // three and the next test sees the third alone. If there is none, the gap is cut to its first
    // item. The full gap is put back before the merge.
    if (shortened) {
        int lastNoun = span.G(1);
        for (int k = span.gapSize; k >= 1; --k)
            if (IsMN(context, span.G(k))) {
                lastNoun = span.G(k);
                break;
            }
        span.gapSize = lastNoun - span.G(1) + 1;
    }
    // "tested" tells whether some test applied to the type. A type with two tests must pass both:
    // the second runs only if the first accepted, so a refusal stands.
    bool tested = false;
    bool accepted = false;
    if (std::strchr("abgjkop", type) != nullptr || shortened) {
        tested = true;
        accepted = ObjectTests(context, span);
        if (accepted && shortened) {
            // The following tests see the gap's last noun alone.
            span.gapStart += span.gapSize - 1;
            span.gapSize = 1;
        }
    }
    if (std::strchr("cdhit", type) != nullptr || ((type == 'l' || type == 'r') && fullSize > 0)) {
        if (!tested || accepted)
            accepted = FillerTestsAdverbial(context, span);
        tested = true;
    }
    if (std::strchr("ef", type) != nullptr || (type == 'q' && fullSize > 0)) {
        if (!tested || accepted)
            accepted = FillerTestsPredicative(context, span, type);
        tested = true;
    }
    if (shortened) {
        span.gapStart = fullStart;
        span.gapSize = fullSize;
    }
    if (type == 's') {
        tested = true;
        accepted = ShapeTestsS(context, span);
    }
    // A type that no test claimed can match only without a gap. This also covers "l", "q" and "r"
    // when their gap is empty.
    if (!tested)
        accepted = span.gapSize == 0;
    if (!accepted)
        return 0;
    // The head against the gap's first word.
    if (span.gapSize > 0) {
        // When an "f" item was remembered, the second gap item is compared instead of the first.
        const int x = span.fItem != 0 ? span.G(2) : span.G(1);
        const char hc = headTerm->codes[0];
        const char hs = headTerm->codes[1];
        const char xc = ClassOf(context, x);
        if ((hc == 'i' || (hc == 'v' && hs == '1')) && (xc == 'g' || xc == 'z'))
            return 0;
        if (hc == 'v' && (hs == '2' || hs == '5') && (xc == 'v' || xc == 'y'))
            return 0;
        if (hc == 'v' && hs == '6' && xc == 'z')
            return 0;
    }
    // What follows the span.
    int group = MatchNounGroupGap(context, span.last + 1, -1, 1);
    if (group > 0) {
        const int end = span.last + group;
        const char *code = CodeOf(context, end);
        if (code != nullptr && code[0] == 'm' && code[5] == 'r')
            group = 0;
    }
    // With a noun group behind the span, types that take none there are refused; a, j, q and r are
    // refused only if their gap already holds something. Types b, i and k are the reverse and need
    // such a group.
    if (group > 0) {
        if (std::strchr("cefhlnop", type) != nullptr)
            return 0;
        if (std::strchr("ajqr", type) != nullptr && span.gapSize > 0)
            return 0;
    } else if (std::strchr("bik", type) != nullptr) {
        return 0;
    }
    // Type "r" is settled as "l" when the gap has a noun reading, else as "i". This must follow
    // the tests above, which still look for "r"; MergeMatch then sees "l" or "i".
    if (type == 'r') {
        bool noun = false;
        for (int k = 1; k <= span.gapSize; ++k)
            noun = noun || Has(context, span.G(k), 'n');
        type = noun ? 'l' : 'i';
    }
    const int after = span.last + 1;
    // Types g and m need a non-finite verb or a "g" item right behind the span. Type d can do
    // without, unless a noun group matches at the span's last item.
    if (IsNonFiniteVerb(context, after) == 0 && !IsClass(context, after, 'g')) {
        if (type == 'd' && MatchNounGroupGap(context, span.last, 0, 2) != 0)
            return 0;
        if (type == 'g' || type == 'm')
            return 0;
    }
    if (type == 't' && !Has(context, after, 'h'))
        return 0;
    // The word before the head.
    if (head > 1) {
        const int b = head - 1;
        const char *code = CodeOf(context, b);
        // After a word such as an adjective, a head that can be a noun is taken as one, so a
        // phrase without a noun reading is refused. A "p" item counts too, except when its
        // position 4 is one of d, t, f, l, g, w and the head is a "g" item.
        const bool nounTest = IsPair(context, b, '0', 't') || IsPair(context, b, 't', '0') ||
                              IsPair(context, b, '0', 'c') || (code[0] == 's' && code[4] == 'p') ||
                              code[0] == 'a' || code[0] == 'h' || IsKindPR(context, b) ||
                              (code[0] == 'p' && (std::strchr("dtflgw", code[4]) == nullptr ||
                                                  code[4] == 0 || headTerm->codes[0] != 'g'));
        if (nounTest && CodeHasReadingN(headTerm->codes.data()) != 0 &&
            CodeHasReadingN(phrase.Codes) == 0)
            return 0;
    }
    // The last gap item (without a gap, the item before the gap start) is not quoted.
    const int markItem =
        span.gapSize > 0 ? span.GapLast() : span.head + std::max(0, span.gapStart - 1);
    if (const char *code = CodeOf(context, markItem);
        code != nullptr && code[kCodeQuoted] != ' ' && code[kCodeQuoted] != '0')
        return 0;
    return MergeMatch(context, span, type, tailPresent, headRecord, tailRecord);
}

int SearchPhraseEntries(TranslationContext &context, WordSlot *slots, int count, std::int16_t,
                        std::int16_t) {
    DictionaryState &state = context.dictionary;
    // Index and minimum carry the search from one ask to the next, so they live outside the loop.
    std::int16_t index = 0;
    std::int32_t minimum = 0;
    std::int16_t previousIndex = -100;
    std::int16_t previousSlots = -1;
    std::string previousPhrase;
    // The ranked lookup may offer the same candidate again; the search then ends, since asking
    // once more would bring nothing new.
    for (int ask = 0; ask < kMostPhraseAsks; ++ask) {
        DictEntryDi wordEntry;
        DictEntryDi phraseEntry;
        for (DictEntryDi *entry : {&wordEntry, &phraseEntry}) {
            std::memset(entry, 0, sizeof *entry);
            // The length fields are set after the zeroing to the size of the text buffers, for the
            // lookup to read.
            entry->wordLength = kDictEntryDiTextSize;
            entry->textLength = kDictEntryDiTextSize;
        }
        std::int16_t phraseLength = kPhraseLengthBound;
        std::uint8_t answer = kExtModeGapRanked;
        // Goes in as the number of slots offered and comes back as the number the candidate
        // covers, so it must be set anew for each ask.
        std::int16_t slotCount = static_cast<std::int16_t>(count);
        char first[kWordSlotTextSize];
        vocab32::CopyStringMax(slots[0].word, first, kWordSlotTextSize - 1);
        // LookupPhrases fills in just the words of the slots; their segments and endings, which
        // MatchPhraseEntry reads, are left to this call.
        state.readExtDi(context.dictHandle, first, 0, &wordEntry, &phraseEntry, &phraseLength,
                        &answer, &index, slots, &slotCount, minimum);
        ConvertWordEntry(wordEntry, state.wordRecord);
        // The converted candidate lands in the context, which is where MatchPhraseEntry and
        // MergeMatch take it from.
        ConvertPhraseEntry(phraseEntry, state.phraseRecord);
        state.wordRecord.DictIndex = index;
        state.phraseRecord.DictIndex = index;
        state.slotCount = slotCount;
        std::int16_t length = answer != 0 ? 1 : 0;
        FinishLookup(state.wordRecord, state.phraseRecord, &length);
        if (answer == 0)
            return 0;
        const std::string phrase(state.phraseRecord.PhraseText);
        if (index == previousIndex && slotCount == previousSlots && phrase == previousPhrase)
            return 0;
        previousIndex = index;
        previousSlots = slotCount;
        previousPhrase = phrase;
        const std::int16_t answered = index;
        // The next ask starts one index further on. A 3-slot answer sets the minimum to 3, or to 4
        // if it came from the general dictionary. This must be done before the size check below,
        // whose "continue" would otherwise repeat the same ask.
        index = static_cast<std::int16_t>(answered + 1);
        minimum = slotCount + (answered == kGeneralDictionaryIndex ? 1 : 0);
        // One slot is just the word itself, and a candidate with more slots than were offered has
        // no items to stand on.
        if (slotCount <= 1 || slotCount > count)
            continue;
        if (MatchPhraseEntry(context, slots, slotCount) != 0)
            return 1;
    }
    return 0;
}

void LookupPhrases(TranslationContext &context) {
    const Term *current = TermAt(context, context.itemCount);
    if (current == nullptr || current->phraseFlag == 0)
        return;
    // The first pass uses the items' texts, the second their second base form where there is one.
    // The second runs even after a match, so a merged item can begin a further phrase; the slots
    // are built anew because the items have changed.
    for (int pass = 0; pass < 2; ++pass) {
        WordSlot slots[kPhraseWordLimit]{};
        int count = 0;
        std::size_t length = 0;
        for (int i = context.itemCount; i <= Count(context) && count < kPhraseWordLimit; ++i) {
            const Term *term = TermAt(context, static_cast<std::int16_t>(i));
            const char *text = term->text.data();
            if (pass == 1 && term->baseForm2[0] != 0)
                text = term->baseForm2.data();
            const std::size_t n = strnlen(text, kWordSlotTextSize - 1);
            // The limit counts one separator between words: words of 3 and 4 letters take 8. An
            // item without text, or one that would pass the limit, ends the run, and the words
            // before it are still searched.
            if (n == 0 || length + n + (count > 0 ? 1 : 0) > kPhraseTextLimit)
                break;
            length += n + (count > 0 ? 1 : 0);
            std::memcpy(slots[count].word, text, n);
            slots[count].word[n] = 0;
            ++count;
        }
        if (count > 0)
            SearchPhraseEntries(context, slots, count);
        if (TermAt(context, context.itemCount) == nullptr)
            return;
    }
}

} // namespace efxlat
