/*
 * Decides which word governs a complement and by which preposition, working on the one-character
 * codes of items and on the marks inside their variant texts. Government codes are read from the
 * last item of a group, and GovernmentAccepts matches such a code with the preposition code of a
 * complement group. FindVerbGoverningComplement tries variant marks before codes, and for the verb
 * as well as for its infinitive complement. FindObjectGroupAfterVerb walks the groups and asks it
 * about each candidate. The two functions that take a preposition text or choose a variant change
 * the item's term, so a digit needed later has to be read before them.
 */
#include "syntax/verb_government.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/tag_chars.h"
#include "unknown_words.h"

#include "feframework/word_items.h"

#include <cstring>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::StartOfGroup;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;
using syntax::PhraseStart;

// The digit follows this byte and the preposition text follows the digit: a mark at offset 4 of a
// text has its digit at 5 and its preposition from 6.
constexpr unsigned char kGovernmentMark = 0xA7;
// '0' is not in the set, so a reading whose complement code is '0' counts as open.
constexpr char kClosedValencyCodes[] = "678bcdfqxstwm";

// The government codes that accept a complement of each French preposition code; any other
// code but '0' accepts only itself.
struct Compatibility {
    unsigned char preposition;
    const char *codes;
};
// The search stops at the first row with the letter, so a letter may have one row only. A letter
// with a row does not accept itself by default: 'e' does because its row lists it, while the row
// of 't' accepts nothing but 0x1F.
constexpr Compatibility kCompatibility[] = {
    {'a', "a1279]{(\x04"}, {'c', "c69]}\x05\x06"},  {'d', "d134568{\x06\x0B\x1F"}, {'e', "e3[("},
    {'g', "g9\x04\x05"},   {'h', "h24[})\x06\x0B"}, {'k', "k78{)\x03\x04\x0B"},    {'m', "m5"},
    {'t', "\x1F"},         {'x', "x\x03"},
};

bool IsVerbLike(TranslationContext &context, std::int16_t x) {
    // The class letter or a reading is enough, so an item whose class letter is not a verb's still
    // passes when it has a v or e reading.
    return CodeIn(context, x, 0,
                  "v\xEE\xEF"
                  "gybe\xA3") ||
           Has(context, x, Reading::V) || Has(context, x, Reading::E) ||
           ReadingFeatureV0Is1(context, x) != 0;
}

std::int16_t LastOfGroup(TranslationContext &context, std::int16_t x) {
    return EndOfGroup(context, GroupOfItem(context, x));
}

// The governing character of an item, '0' when it has no government code.
unsigned char GovernmentCode(TranslationContext &context, std::int16_t x) {
    // Index 0 can mean "none" because position 0 holds the class letter; the government codes
    // stand at 7, 8 or 12.
    const std::int16_t k = GetGovernmentCodeIndex(context, x);
    // The index was worked out for the last item of the group, so the character has to come from
    // that item and not from x.
    return k > 0 ? Code(context, LastOfGroup(context, x), k) : static_cast<unsigned char>('0');
}

// The marker of a complement's variants: its preposition's code[6], else by its code.
unsigned char ComplementMarker(TranslationContext &context, std::int16_t group,
                               unsigned char preposition) {
    const std::int16_t first = StartOfGroup(context, group);
    // A group that opens with a preposition uses that word's own marker. Without one, 'a' looks
    // for variants marked '^' and 'd' for those marked ']'.
    if (Has(context, first, Reading::P))
        return Code(context, first, 6);
    return preposition == 'a' ? '^' : preposition == 'd' ? ']' : '0';
}

// The item's first variant marked with the marker.
TranslationVariant *MarkedVariant(TranslationContext &context, std::int16_t item,
                                  unsigned char marker) {
    // A zero marker would turn the lead string below into an empty one, so it is answered here as
    // no variant.
    if (marker == 0)
        return nullptr;
    const char wanted[2] = {static_cast<char>(marker), 0};
    return clauses::FindVariantByLeadChar(context, item, wanted, 0);
}

// The first government mark in a text whose digit is one of the set, null when none.
char *GovernmentMark(char *text, const char *digits) {
    // Only the first mark of the text counts; if its digit is not in the set, a later mark in the
    // same text is not tried. The test for a NUL digit is needed because strchr also finds the
    // terminator of the set.
    char *mark = std::strchr(text, static_cast<char>(kGovernmentMark));
    return mark != nullptr && mark[1] != 0 && std::strchr(digits, mark[1]) != nullptr ? mark
                                                                                      : nullptr;
}

// Removes the variant; an item left without variants gets the empty rendering.
void RemoveVariant(feframework::Term &term, TranslationVariant *variant) {
    term.RemoveVariant(variant);
    if (term.GetCount() == 0)
        term.SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
}

// An n reading of the subclasses that refuse an "a"-complement of a verb.
bool IsRefusingNoun(TranslationContext &context, std::int16_t c) {
    // The literal is split before its 'd' because d is a hexadecimal digit and would be read as
    // part of the escape before it.
    return Has(context, c, Reading::N) &&
           CodeIn(context, c, 6,
                  "e\xAF\xA2\xA3\xA9\xA1"
                  "d") &&
           Code(context, c, 8) == 'g';
}

} // namespace

bool GovernmentAccepts(unsigned char preposition, unsigned char code) {
    // strchr finds the terminating NUL of a row, so without this test a zero code would be
    // accepted by each preposition that has a row.
    if (code == 0)
        return false;
    for (const Compatibility &row : kCompatibility)
        if (row.preposition == preposition)
            return std::strchr(row.codes, code) != nullptr;
    // A letter without a row accepts only itself. '0' means no preposition and accepts nothing,
    // not even the code '0'.
    return preposition != '0' && code == preposition;
}

std::int16_t HasOpenValencyCode(TranslationContext &context, std::int16_t x) {
    const bool v = Has(context, x, Reading::V);
    const bool a = Has(context, x, Reading::A);
    const bool n = Has(context, x, Reading::N);
    // With none of the three readings there is no code that could be closed, so the item counts as
    // open.
    if (!v && !a && !n)
        return 1;
    // With 0xE2 at code[1] a verb is judged by code[8], like an adjective, instead of code[5].
    const bool e2 = Code(context, x, 1) == 0xE2;
    const bool verbClosed = !v || e2 || CodeIn(context, x, 5, kClosedValencyCodes);
    const bool adjectiveClosed = !(a || (v && e2)) || CodeIn(context, x, 8, kClosedValencyCodes);
    const bool nounClosed = !n || CodeIn(context, x, 9, kClosedValencyCodes);
    // One open reading makes the item open: with v and n readings, '6' at code[5] and '0' at
    // code[9], the verb side is closed, the noun side is not, and the answer is 1.
    return verbClosed && adjectiveClosed && nounClosed ? 0 : 1;
}

std::int16_t GetGovernmentCodeIndex(TranslationContext &context, std::int16_t x) {
    const std::int16_t l = LastOfGroup(context, x);
    if (l <= 0)
        return 0;
    if (IsVerbLike(context, l) && Code(context, l, 1) != 0xE2) {
        // An 's' or 'S' at code[25] moves the government code to index 12; there is no falling
        // back to index 8 when index 12 holds '0'.
        if (CodeIn(context, l, 25, "sS"))
            return Code(context, l, 12) != '0' ? 12 : 0;
        return Code(context, l, 8) != '0' ? 8 : 0;
    }
    // Verb letters reach this test only with 0xE2 at code[1]; the others were answered above.
    if (CodeIn(context, l, 0,
               "n\xAF"
               "davgyb\xA3") &&
        Code(context, l, 7) != '0')
        return 7;
    return 0;
}

std::int16_t GetGovernmentPrepositionIndex(TranslationContext &context, std::int16_t x) {
    const std::int16_t l = LastOfGroup(context, x);
    if (l <= 0)
        return 0;
    // The branches must stay in step with GetGovernmentCodeIndex. The position tested is the one
    // of the government code, the position returned is that of its preposition: 11 goes with 12
    // and 9 with 8.
    if (IsVerbLike(context, l) && Code(context, l, 1) != 0xE2) {
        if (CodeIn(context, l, 25, "sS"))
            return Code(context, l, 12) != '0' ? 11 : 0;
        return Code(context, l, 8) != '0' ? 9 : 0;
    }
    // For the remaining classes the government code is always at 7, but its preposition stands at
    // 4, 9 or 25 depending on the class letter.
    const bool governs = Code(context, l, 7) != '0';
    if (CodeIn(context, l, 0,
               "n\xAF"
               "a"))
        return governs ? 4 : 0;
    if (Code(context, l, 0) == 'd')
        return !governs ? 0 : Code(context, l, 1) == 'n' ? 4 : 9;
    if (CodeIn(context, l, 0, "vgyb\xA3"))
        return governs ? 25 : 0;
    return 0;
}

unsigned char GetComplementPrepositionCode(TranslationContext &context, std::int16_t group) {
    const std::int16_t f = StartOfGroup(context, group);
    const std::int16_t l = EndOfGroup(context, group);
    if (f <= 0)
        return '0';
    // A preposition that opens the group decides alone; its code is passed on even when it is '0'.
    if (Code(context, f, 0) == 'p')
        return Code(context, f, 4);
    // An article with 'c' at code[4] contains the preposition, so a group of such a 't' and a
    // final 'n' gives 'd' without any 'p' item.
    if (Code(context, f, 0) == 't' && Code(context, f, 4) == 'c' &&
        CodeIn(context, l, 0,
               "mon\xAF"
               "sha"))
        return 'd';
    // Only a pronoun that forms the whole group can carry the preposition itself; in a longer
    // group its code[7] is ignored.
    if (f == l && CodeIn(context, f, 0, "mo") && CodeIn(context, f, 7, "ad"))
        return Code(context, f, 7);
    return '0';
}

unsigned char GetVariantGovernmentDigit(TranslationContext &context, std::int16_t item,
                                        unsigned char marker) {
    const TranslationVariant *variant = MarkedVariant(context, item, marker);
    if (variant == nullptr)
        return '0';
    // Parts are tried in order. Digit '0' is left out of this set, though
    // TakeVariantPrepositionText accepts it, so a mark with '0' gives no digit here.
    for (std::int16_t j = 0; j < variant->Count(); ++j)
        if (const char *mark = GovernmentMark(variant->Part(j)->text, "123456"))
            return static_cast<unsigned char>(mark[1]);
    return '0';
}

vocab32::CWideString TakeVariantPrepositionText(TranslationContext &context, std::int16_t item,
                                                unsigned char marker) {
    TranslationVariant *variant = MarkedVariant(context, item, marker);
    feframework::Term *term = clauses::ItemAt(context, item);
    if (variant == nullptr || term == nullptr)
        return {};
    // The call receives the variant for changing, so it has to come before part and mark are set
    // to point into it.
    MergeLiteralParts(context, variant);
    VariantPart *part = nullptr;
    char *mark = nullptr;
    // The condition on mark ends the loop before part moves on, so the two belong together
    // afterwards.
    for (std::int16_t j = 0; j < variant->Count() && mark == nullptr; ++j) {
        part = variant->Part(j);
        mark = GovernmentMark(part->text, "0123456");
    }
    if (mark == nullptr)
        return {};
    if (mark[2] == 0)
        return vocab32::CWideString(u"@");
    // The text is converted before the cut below, because mark points into the part that is
    // shortened or removed. A part of "look", the mark, '1' and "at" gives "at" and keeps "look".
    vocab32::CWideString result = WideFromEngineText(mark + 2);
    // When the first place after the tag characters is the digit, no word stands before the mark,
    // and cutting the text there would leave a part without a word.
    if (SkipTagChars(context, part->text) == mark + 1) {
        // The mark makes the whole part: it goes, and with it a variant of no other part.
        if (variant->Count() > 1)
            variant->RemovePart(part);
        else
            RemoveVariant(*term, variant);
    } else {
        *mark = 0;
    }
    if (result.IsEmpty() != 0)
        result = vocab32::CWideString(u"@");
    return result;
}

void ChooseMarkedVariant(TranslationContext &context, std::int16_t item, unsigned char marker) {
    TranslationVariant *variant = MarkedVariant(context, item, marker);
    feframework::Term *term = clauses::ItemAt(context, item);
    if (variant == nullptr || term == nullptr)
        return;
    const char markers[2] = {static_cast<char>(marker), 0};
    const VariantPart *first = variant->Part(0);
    const char *at =
        first != nullptr ? std::strchr(first->text, static_cast<char>(marker)) : nullptr;
    // Here the marker and the government mark stand side by side with no word between them; only
    // the marker's first occurrence in the first part is tested.
    if (at != nullptr && static_cast<unsigned char>(at[1]) == kGovernmentMark) {
        term->DropVariantsWithMarker(markers);
        return;
    }
    const std::int16_t k = clauses::GetItemWordClass(context, item);
    if (variant->Count() == 0) {
        RemoveVariant(*term, variant);
    } else {
        const VariantPart *s = clauses::FindLastPartOfClass(context, k, variant);
        // An auxiliary, do or modal part may have another word class than the item; this exception
        // keeps such a variant for a verb.
        const bool auxiliary =
            k == clauses::VerbClass() &&
            (s == FindAuxiliaryPart(context, variant) || s == FindDoOrModalPart(context, variant));
        if (clauses::GetPartWordClass(context, s) != k && !auxiliary)
            RemoveVariant(*term, variant);
    }
    // RemoveVariant may already have put in the "@" variant, and this filter judges that one too,
    // so the count has to be tested again after it.
    term->KeepVariantsWithMarker(markers);
    if (term->GetCount() == 0)
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
}

std::int16_t FindVerbGoverningComplement(TranslationContext &context, std::int16_t v,
                                         std::int16_t c) {
    const unsigned char cv = Code(context, v, 0);
    const unsigned char cc = Code(context, c, 0);
    if (v <= 0 || c <= 0)
        return 0;
    // Infinitives are settled here by the governor's class and codes alone; preposition codes and
    // variant marks play no part.
    if (cc == 'b' || ((cc == 0xEE || cc == 0xEF) && Code(context, c, 3) == '0')) {
        // An infinitive complement: by the class of its governor.
        if (cv == 'a')
            return Code(context, v, 8) == '0' ? 0 : v;
        // A noun governs an infinitive only through a preposition at the start of the infinitive's
        // phrase, and only if its code[9] is not '0'.
        if (cv == 'n' || cv == 0xAF)
            return Code(context, v, 9) != '0' && Has(context, PhraseStart(context, c), Reading::P)
                       ? v
                       : 0;
        if (InSet("v\xEE\xEF"
                  "gybe\xA3",
                  cv))
            return Code(context, v, 1) == 0xE2 && Code(context, v, 8) == '0' ? 0 : v;
        return 0;
    }
    const std::int16_t g = GroupOfItem(context, c);
    unsigned char p = GetComplementPrepositionCode(context, g);
    const std::int16_t gs = StartOfGroup(context, g);
    if (p == '0' && gs == EndOfGroup(context, g) && Code(context, gs, 0) == 'm' && gs < v &&
        InSet("v\xEE\xEF"
              "gyb\xA3",
              cv) &&
        PhraseStart(context, v) <= gs)
        p = 'a'; // a clitic pronoun before its verb
    const std::int16_t k = ClauseOfItem(context, v);
    const auto &w = context.clauses;
    const std::int16_t lastBoundary = clauses::BoundaryAt(context, w.boundaryCount - 1);
    std::int16_t i = 0;
    // The infinitive is sought only as far as the boundary of the verb's own clause, or the last
    // boundary when the verb has no clause number.
    if (v < lastBoundary && CodeIn(context, v, 18, "bB"))
        i = FindInfinitiveComplement(context, v,
                                     k > 0 ? clauses::BoundaryAt(context, k) : lastBoundary);
    // Without an infinitive d is -1 and codeI stays '0'. No row of the compatibility table
    // contains '0', so the returns of d below are not reached then.
    const std::int16_t d = i > 0 ? EndOfGroup(context, i) : std::int16_t{-1};
    const unsigned char marker = ComplementMarker(context, g, p);
    // Variant marks outrank the codes, and among marks the infinitive comes before the verb. The
    // code tests further down ask the verb first.
    if (p != '0') {
        if (i > 0 && GetVariantGovernmentDigit(context, d, marker) != '0')
            return d;
        if (GetVariantGovernmentDigit(context, v, marker) != '0')
            return v;
    }
    unsigned char codeV = GovernmentCode(context, v);
    unsigned char codeI = i > 0 ? GovernmentCode(context, d) : static_cast<unsigned char>('0');
    // With no code on either word the search ends here, so the '^' test below is reached only if
    // at least one of them has a code.
    if (GetGovernmentCodeIndex(context, v) == 0) {
        if (i <= 0 || GetGovernmentCodeIndex(context, d) == 0)
            return 0;
        codeV = '0';
    }
    // The infinitive may govern what follows it or what is not after the verb, but nothing between
    // the two. With v = 3 and d = 6, c = 8 gives 6 and c = 5 gives 0.
    const auto positionTest = [&]() -> std::int16_t { return d < c || c <= v ? d : 0; };
    if (p == 'a') {
        if (GovernmentAccepts('a', codeV))
            return IsRefusingNoun(context, c) && Has(context, v, Reading::V) &&
                           Code(context, v, 1) != 0xE2 && !CodeIn(context, v, 6, "dmno")
                       ? 0
                       : v;
        if (GovernmentAccepts('a', codeI))
            return IsRefusingNoun(context, c) && Code(context, d, 1) != 0xE2 &&
                           CodeIn(context, d, 6, "dmno")
                       ? 0
                       : positionTest();
        // A variant marked '^' is enough for an 'a' complement here, even if it holds no
        // government digit.
        const feframework::Term *term = clauses::ItemAt(context, v);
        return term != nullptr && term->FindVariantWithMarker("^") != 0 ? v : 0;
    }
    // These are the letters of the compatibility table besides 'a'. A new row there needs its
    // letter here too, or the letter is only compared for equality below.
    if (InSet("cdeghkmtx", p)) {
        if (GovernmentAccepts(p, codeV))
            return v;
        return GovernmentAccepts(p, codeI) ? positionTest() : 0;
    }
    if (p != '0' && codeV == p)
        return v;
    return p != '0' && codeI == p ? positionTest() : 0;
}

std::int16_t FindObjectGroupAfterVerb(TranslationContext &context, std::int16_t v, std::int16_t a,
                                      std::int16_t b) {
    if (Has(context, v, Reading::D) && Code(context, v, 23) == '+')
        return 0;
    const std::int16_t gv = GroupOfItem(context, v);
    const std::int16_t last = GroupOfItem(context, b);
    // With 'V' at code[2] the search starts at the first group of the range, which may lie before
    // the verb; otherwise it starts right after the verb's group.
    std::int16_t g = Code(context, v, 2) == 'V' ? GroupOfItem(context, a) : P16(gv + 1);
    // Each turn moves to a later group, so the search ends within the group table.
    while (g >= 1 && g <= last && g <= context.groups.count) {
        std::int16_t h = EndOfGroup(context, g);
        if (g == last && IsPronounKindP(context, h) != 0)
            break;
        // Both tests only read; the bracket test is the cheaper one and mostly answers no.
        if (IsInParenthetical(context, h, a, b) != 0 &&
            AreInSameParenthetical(context, h, v, 0, 0, 1) == 0 &&
            g != FindClauseHeadGroup(context, FindParentheticalStart(context, h, a, b), b)) {
            // Over the insertion to the group after its end.
            std::int16_t end = FindParentheticalEnd(context, h, a, b);
            // An insertion without an end of its own is taken to run to the next comma on the
            // right.
            if (end == -1)
                end = FindRightComma(context, h, 1, a, b);
            // If the end found does not lie beyond h, the search still moves one group on, which
            // keeps the loop from standing still.
            g = end > h ? P16(GroupOfItem(context, end) + 1) : P16(g + 1);
            if (g > last || g < 1)
                break;
            // The group has changed, so its last item must be read again before the tests below.
            h = EndOfGroup(context, g);
        }
        const bool candidate =
            CodeIn(context, h, 0, "nmosaeh") && HasOddCommasBetween(context, v, h) == 0 && h != v &&
            !CodeIn(context, h, 11, "DSPA") && clauses::FindDirectObject(context, h) == -1 &&
            clauses::FindSubject(context, h) == -1 && CanBePrepositionalObject(context, h, -1) != 0;
        if (candidate) {
            const std::int16_t i = FindInfinitiveComplement(context, v, b);
            const std::int16_t j = i > 0 ? EndOfGroup(context, i) : std::int16_t{0};
            // Only a small 'b' at code[18] lets the infinitive take over the object; 'B' is enough
            // for the search in FindVerbGoverningComplement but not here.
            const bool infinitiveGoverns = Code(context, v, 18) == 'b' && i > 0 &&
                                           FindVerbGoverningComplement(context, j, h) != 0;
            if (FindVerbGoverningComplement(context, v, h) != 0) {
                const std::int16_t iv = i > 0 ? FindGroupVerb(context, i) : std::int16_t{-1};
                if (infinitiveGoverns && iv > 0 && Code(context, iv, 1) == 'Y')
                    v = j;
                // A group that IsNounComplementGroup claims is passed over, unless it directly
                // follows the verb's group. gv stays that of the verb first given, even when v has
                // moved to the infinitive.
                if (IsNounComplementGroup(context, g, a) == 0 || g == gv + 1)
                    return g;
            } else if (infinitiveGoverns) {
                v = j;
                const std::int16_t first = StartOfGroup(context, g);
                const std::int16_t before = EndOfGroup(context, P16(g - 1));
                // A group opened by a 'd' preposition is passed over when a noun, pronoun or
                // adjective item other than the infinitive ends the group before it, since it may
                // belong to that word.
                if (!Has(context, first, Reading::P) || Code(context, first, 4) != 'd' || g == 1 ||
                    !CodeIn(context, before, 0, "nmosah") || before == j)
                    return g;
            }
        } else if (CodeIn(context, h, 0, "b\xEE\xEF") &&
                   GetVerbFormKind(context, h, Code(context, h, 3)) == 0 &&
                   CanCoordinate(context, v, h) == 0 &&
                   (GroupOfItem(context, PhraseStart(context, h)) == gv + 1 ||
                    HasOpenValencyCode(context, v) == 0)) {
            // An infinitive that the verb may govern ends the search.
            if (AreInSameParenthetical(context, h, v, 0, 0, 1) != 0 &&
                FindVerbGoverningComplement(context, v, h) != 0)
                return g;
            break;
        } else if (Has(context, h, Reading::V) || CodeIn(context, h, 0,
                                                         "e\xEE\xEF"
                                                         "a")) {
            // Another predicate ends the search unless it stands between commas; then the search
            // goes on after the group of the closing comma.
            if (HasOddCommasBetween(context, v, h) == 0 ||
                IsBetweenCommas(context, h, 0, a, b) == 0)
                break;
            const std::int16_t comma = FindRightComma(context, h, 0, a, b);
            if (comma == -1)
                break;
            const std::int16_t after = P16(GroupOfItem(context, comma) + 1);
            // The maximum of both steps ensures progress, and the continue that follows skips the
            // increment at the end of the loop.
            g = after > g ? after : P16(g + 1);
            continue;
        }
        ++g;
    }
    const std::int16_t ga = GroupOfItem(context, a);
    // Last resort: the object may be the relative word that opens the range and so stands before
    // the verb. v can be the infinitive's last item by now.
    if (ga > 0 &&
        (Code(context, EndOfGroup(context, ga), 0) == 'o' || IsRelativeGroup(context, ga) != 0) &&
        Has(context, v, Reading::V) && FindGoverningPredicateGroup(context, v) > 0 &&
        FindVerbGoverningComplement(context, v, EndOfGroup(context, ga)) != 0)
        return ga;
    return 0;
}

} // namespace fexlat
