// Number expressions and number suffixes of the per-item chain.
#include "number_expressions.h"

#include "agreement.h"
#include "char_class_table.h"
#include "combine_variants.h"
#include "data_files.h"
#include "expression_support.h"
#include "keep_readings.h"
#include "lookup.h"
#include "pass_standins.h"
#include "quote_items.h"
#include "quoted_names.h"

#include "vocab32/text_routines.h"

#include <cstring>

namespace fexlat {

using namespace expr;

namespace {

// "one": the first English adjective paradigm + 1, form code 1.
P OneParadigm() {
    return static_cast<P>(Tables().bounds.adjBase + 1);
}

// Step 2: "un" "à" N reads one to N.
bool OneToN(TranslationContext &cx, P &c) {
    // The bound c > 2 keeps both items in front of the number inside the list. A 'd' preposition
    // before the article blocks the step, because NumberAndUnit looks for that 'd' and 'a' frame
    // itself.
    if (!(c > 2 && HasH(cx, c) && P1(cx, At(c, -1)) == 'a' && T1(cx, At(c, -2)) == 'b' &&
          (c < 4 || P1(cx, At(c, -3)) != 'd') && JoinFits(cx, At(c, -2), c)))
        return false;
    KeepReadingH(cx, c);
    if (!ReplaceByEntry(cx, At(c, -2), "et-un"))
        return false;
    // Item numbers close up with each removal. With c at 5, "à" at 4 goes and the number slides to
    // 4; the combined item is made there, and dropping item 3 leaves the result at 3, which
    // becomes the new c.
    RemoveInto(cx, At(c, -1), At(c, -2));
    const P number = At(c, -1);
    if (Term *term = ItemAt(cx, number))
        term->PrependToAllVariants("-");
    Combine(cx, At(c, -2), number, number);
    RemoveInto(cx, At(c, -2), number);
    c = At(c, -2);
    return true;
}

// Step 3: N "et demi". Returns 1 when the pass must end with 0 (an hour noun follows).
bool AndAHalf(TranslationContext &cx, P c) {
    // Number, noun, conjunction and "demi" stand at c to c + 3, so At(c, 2) < Count keeps the last
    // of them in range.
    if (!((HasH(cx, c) || T1(cx, c) == 'b') && At(c, 2) < Count(cx) && HasN(cx, At(c, 1)) &&
          C1(cx, At(c, 2)) == 'a' && S1(cx, At(c, 3)) == 'd'))
        return false;
    if (!HasH(cx, c))
        ReplaceByEntry(cx, c, "et-un");
    // An article has already become a number here and stays one, even though an hour noun stops
    // the step before text is added or items are removed.
    if (N2(cx, At(c, 1)) == 'h')
        return true;
    // The half goes onto the number, not the noun, so "deux ans et demi" gets "two and a half" in
    // front of its unit. The second removal uses the same index because "demi" slides into the
    // place of "et".
    Append(cx, c, "and a half");
    RemoveInto(cx, At(c, 2), c);
    RemoveInto(cx, At(c, 2), c);
    return false;
}

// Step 4: a unit noun that stands alone reads "one" unit.
void BareUnit(TranslationContext &cx, P c) {
    const unsigned char n3 = N3(cx, c);
    if (!(n3 == '$' || n3 == 0x94 || n3 == 0x95) || MayBeFeminine(cx, c, 'n') ||
        FirstVariantParts(cx, c) != 1)
        return;
    const P b = At(c, -1);
    // A unit behind an item with a T, H, A or S reading does not stand alone. At c == 1 there is
    // no item in front to test.
    if (c != 1 && (HasT(cx, b) || HasH(cx, b) || HasA(cx, b) || HasS(cx, b)))
        return;
    Term *term = ItemAt(cx, c);
    for (P v = 0; v < term->GetCount(); ++v) {
        const feframework::TranslationVariant *variant = term->Variant(v);
        bool noun = false;
        for (P j = 0; variant != nullptr && j < variant->GetCount(); ++j)
            noun = noun || IsNounParadigm(variant->Part(j)->paradigm) != 0;
        // Only a variant with a noun part gets the number word; a variant without one stays as it
        // is.
        if (noun)
            term->AddPartAt(v, OneParadigm(), 1, "one", 0);
    }
    AdjustFormsBeforeNoun(cx, c, c);
}

// Step 5: a number and an amount noun before "de".
bool NumberAndAmount(TranslationContext &cx, P &c) {
    const unsigned char n3 = N3(cx, c);
    // The 'd' preposition behind the noun is a condition only: it stays in the list, and just the
    // number and the noun are merged.
    if (!(c > 1 && HasH(cx, At(c, -1)) && (n3 == 0x95 || n3 == 0x94) && c < Count(cx) &&
          P1(cx, At(c, 1)) == 'd' && JoinFits(cx, At(c, -1), c)))
        return false;
    KeepReadingH(cx, At(c, -1));
    KeepReadingN(cx, c);
    MergeIntoNext(cx, At(c, -1));
    // The merged noun now stands in the number's place, so c follows it. Code 28 'h' records that
    // the noun already holds its number; Rule5AdjectiveUnit and Rule7AgedBeforeUnit test for it.
    c = At(c, -1);
    SetCodeAt(cx, c, 28, 'h');
    return true;
}

// Step 6.1: "dix" and a unit looked up as one hyphenated numeral ("dix-sept").
bool HyphenatedTen(TranslationContext &cx, P c) {
    const Term *first = ItemAt(cx, At(c, -1));
    const Term *second = ItemAt(cx, c);
    char key[feframework::kWordTextLength + 1];
    vocab32::CopyStringMax(first->text.data(), key, feframework::kWordTextLength);
    vocab32::ConcatStringsMax(key, "-", key, feframework::kWordTextLength);
    vocab32::ConcatStringsMax(key, second->text.data(), key, feframework::kWordTextLength);
    LookupRecord record{};
    ExtendedLookupRecord extended{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWord(cx, key, record, extended, &phraseLength, &found, &dictIndex, &phraseDictIndex, 0);
    // Only a single-word entry whose first code is 'h' counts. After a phrase hit or another word
    // class both items are untouched, and TwoNumbers goes on with its general join.
    if (found == 0 || phraseLength != 0 || record.Codes[0] != 'h')
        return false;
    return ReplaceByEntry(cx, At(c, -1), key) && (RemoveInto(cx, c, At(c, -1)), true);
}

// Step 6: two numbers in a row become one.
bool TwoNumbers(TranslationContext &cx, P &c) {
    if (!(c > 1 && (c == Count(cx) || N2(cx, At(c, 1)) != 'c') && IsNumber(cx, At(c, -1)) &&
          IsNumber(cx, c)))
        return false;
    const P b = At(c, -1);
    // H0 acts as the tens digit and H1 as the units digit, so '1' and '0' mean ten, just as
    // JoinNumberSuffixes takes '0' and '1' for one.
    if (H0(cx, b) == '1' && H1(cx, b) == '0' && HyphenatedTen(cx, c))
        return true;
    if (!JoinFits(cx, b, c))
        return false;
    if (HasH(cx, b))
        KeepReadingH(cx, b);
    if (HasH(cx, c))
        KeepReadingH(cx, c);
    // The digits decide about "and" between number words. A first number with digits 0,0 followed
    // by 0,3 can take it; 2,0 followed by 0,3 does not, because the second number has no tens
    // while the first has some.
    if (Kind(cx, b) == 'W' && Kind(cx, c) == 'W' && FirstVariantParts(cx, c) < 3 &&
        !HasH(cx, At(c, 2)) && HasH(cx, c) && H1(cx, b) == '0' &&
        (H0(cx, c) != '0' || H0(cx, b) == '0'))
        Append(cx, b, "and");
    WrapVariantsInQuotes(cx, b);
    WrapVariantsInQuotes(cx, c);
    // A second number with N3 0x95 gives just the first part of its first variant to the variants
    // of the first number, in place of the Combine below.
    if (N3(cx, c) == 0x95) {
        if (const feframework::VariantPart *part = ItemAt(cx, c)->GetVariantPart(0, 0))
            ItemAt(cx, b)->AddPartToAllVariants(part->paradigm, 1, part->text, 1);
    } else {
        Combine(cx, b, c, b);
    }
    if (HasH(cx, b) && HasH(cx, c)) {
        // The merged number takes its units from the second number, and its tens too unless they
        // are zero: 2,0 followed by 0,3 gives 2,3, and 0,0 followed by 2,0 gives 2,0.
        SetCodeAt(cx, b, 5, CodeAt(cx, c, 5));
        if (H0(cx, c) > '0')
            SetCodeAt(cx, b, 4, CodeAt(cx, c, 4));
    }
    RemoveInto(cx, c, b);
    // The items are merged, yet the result is false, so JoinNumberExpressions goes straight on to
    // NumberAndUnit with the merged number as c.
    c = b;
    return false;
}

// The per cent sign joined behind a number is the last part of each variant. The output takes a
// word of one marker character off as a marker, so the sign is written onto the digits before
// it ("50%"); behind a number word it reads "per cent".
void AttachPercentSign(TranslationContext &cx, P p) {
    const Term *term = ItemAt(cx, p);
    for (P v = 0; term != nullptr && v < term->GetCount(); ++v) {
        feframework::TranslationVariant *variant = term->Variant(v);
        const P n = variant == nullptr ? 0 : variant->GetCount();
        feframework::VariantPart *sign = n < 2 ? nullptr : variant->Part(static_cast<P>(n - 1));
        feframework::VariantPart *number = n < 2 ? nullptr : variant->Part(static_cast<P>(n - 2));
        // Variants that do not end in exactly "%" are passed over, so NumberAndUnit can call this
        // for whatever unit it has joined.
        if (sign == nullptr || number == nullptr || std::strcmp(sign->text, "%") != 0)
            continue;
        const std::size_t length = std::strlen(number->text);
        if (length > 0 && number->text[length - 1] >= '0' && number->text[length - 1] <= '9') {
            vocab32::ConcatStringsMax(number->text, "%", number->text, feframework::kText86);
            variant->RemovePart(sign);
        } else {
            vocab32::CopyStringMax("per cent", sign->text, feframework::kText86);
        }
    }
}

// Step 7: a number and a unit; "de" N "à" M unit becomes one "from ... to" item.
bool NumberAndUnit(TranslationContext &cx, P &c) {
    const unsigned char n3 = N3(cx, At(c, 1));
    if (!(c < Count(cx) && HasH(cx, c) && (n3 == '$' || n3 == 'y') && JoinFits(cx, c, At(c, 1))))
        return false;
    KeepReadingH(cx, c);
    KeepReadingN(cx, At(c, 1));
    SetNounNumberFromNumeral(cx, c, At(c, 1));
    // Code 30 of the number is read before its item is removed, and is put on the merged item only
    // if that one holds a blank there.
    const char capital = static_cast<char>(CodeAt(cx, c, 30));
    Combine(cx, c, At(c, 1), At(c, 1));
    AttachPercentSign(cx, At(c, 1));
    SetCodeAt(cx, At(c, 1), 28, 'h');
    if (CodeAt(cx, At(c, 1), 30) == ' ')
        SetCodeAt(cx, At(c, 1), 30, static_cast<unsigned char>(capital));
    RemoveInto(cx, c, At(c, 1));
    const unsigned char p3 = P1(cx, At(c, -3));
    // The merged unit now stands at c, so the frame is preposition, number, preposition, merged
    // unit at c - 3 to c. Both orders, 'd' with 'a' and 'a' with 'd', read "from" and "to".
    const unsigned char p1 = P1(cx, At(c, -1));
    if (c > 3 && HasH(cx, At(c, -2)) && ((p3 == 'd' && p1 == 'a') || (p3 == 'a' && p1 == 'd')) &&
        JoinFits(cx, At(c, -3), c)) {
        SetLiteral(cx, At(c, -3), "from");
        SetLiteral(cx, At(c, -1), "to");
        P k = c;
        // Each round joins the item in front into k and follows the result down. With c at 5 the
        // merged item moves to 4, 3 and then 2, where the whole range stands.
        for (int n = 0; n < 3; ++n) {
            Combine(cx, At(k, -1), k, k);
            RemoveInto(cx, At(k, -1), k);
            k = At(k, -1);
        }
        const P range = k;
        const P next = At(range, 1);
        // A range that ends the list, or whose next item has no P, N, A or V reading, has nothing
        // to attach to and is recoded with 'd' and 'n'.
        if (range == Count(cx) ||
            !(HasP(cx, next) || HasN(cx, next) || HasA(cx, next) || HasV(cx, next))) {
            SetCodeAt(cx, range, 1, 'd');
            SetCodeAt(cx, range, 2, 'n');
        }
        c = range;
    }
    // Stepping back makes the merged item the next one visited. For a merged item at 1 this leaves
    // c at 0.
    c = At(c, -1);
    return true;
}

bool HasNumberOrMixed(TranslationContext &cx, P p) {
    return HasH(cx, p) || Kind(cx, p) == 'N';
}

// Step 8.1: a list of numbers separated by a comma or a conjunction.
bool NumberList(TranslationContext &cx, P c) {
    if (!(At(c, 1) < Count(cx) && HasNumberOrMixed(cx, c) &&
          (CodeAt(cx, At(c, 1), 1) == ',' || InSet("au", C1(cx, At(c, 1)))) &&
          HasNumberOrMixed(cx, At(c, 2))))
        return false;
    // An unambiguous noun in front together with a noun behind the second number keeps the two
    // numbers apart.
    if (c > 1 && HasN(cx, At(c, -1)) && presyntax::IsUnambiguous(cx, At(c, -1)) &&
        At(c, 3) <= Count(cx) && HasN(cx, At(c, 3)))
        return false;
    // The limit stops a list from growing without end. With one-part numbers, the first join makes
    // 1 + 1 + 1 = 3 parts and the next 3 + 1 + 1 = 5, after which the item is refused.
    if (FirstVariantParts(cx, c) >= 5 || FirstVariantParts(cx, At(c, 2)) >= 5 ||
        !JoinFits(cx, c, At(c, 2)))
        return false;
    // The separator's text is copied into the second number before its item is removed; the first
    // number's parts then go in front of it.
    if (Term *third = ItemAt(cx, At(c, 2)))
        third->AddPartToAllVariants(feframework::kLiteralParadigm, 0, FirstText(cx, At(c, 1)), 0);
    RemoveInto(cx, At(c, 1), At(c, 2));
    PrependPartsOf(cx, c, At(c, 1));
    RemoveInto(cx, c, At(c, 1));
    return true;
}

bool IsLetterOrDigit(unsigned char ch) {
    return (kCharClassTable[ch] & 0x2F) != 0;
}

// Step 8.2: digit groups written apart ("10 000").
bool DigitGroups(TranslationContext &cx, P c) {
    const Term *a = ItemAt(cx, c);
    const Term *b = ItemAt(cx, At(c, 1));
    // Two items that both have an H reading are not digit groups, so at least one must qualify by
    // token kind 'N' alone.
    if (a == nullptr || b == nullptr || (HasH(cx, c) && HasH(cx, At(c, 1))) ||
        !HasNumberOrMixed(cx, c) || HasA(cx, c) || !HasNumberOrMixed(cx, At(c, 1)))
        return false;
    if (!IsLetterOrDigit(static_cast<unsigned char>(presyntax::SourceText(*a)[0])) ||
        !IsLetterOrDigit(static_cast<unsigned char>(presyntax::SourceText(*b)[0])) ||
        CanJoinTerms(cx, c, At(c, 1)) == 0)
        return false;
    AppendPartsOf(cx, At(c, 1), c);
    RemoveInto(cx, At(c, 1), c);
    return true;
}

bool IsOneBracket(TranslationContext &cx, P p) {
    const char *text = FirstText(cx, p);
    return ItemAt(cx, p) != nullptr && text[0] != 0 && text[1] == 0 &&
           IsBracketChar(cx, static_cast<unsigned char>(text[0])) != 0;
}

// Step 8.3: a number, a bracket, a number and a bracket.
bool BracketedNumber(TranslationContext &cx, P c) {
    if (!(At(c, 2) < Count(cx) && HasH(cx, c) && IsOneBracket(cx, At(c, 1)) && HasH(cx, At(c, 2)) &&
          IsOneBracket(cx, At(c, 3)) && JoinFits(cx, c, At(c, 3))))
        return false;
    // The item behind c is joined into c and removed, so the next one slides to c + 1. Three
    // rounds take in bracket, number and bracket.
    for (int k = 0; k < 3; ++k) {
        Combine(cx, c, At(c, 1), c);
        RemoveInto(cx, At(c, 1), c);
    }
    return true;
}

} // namespace

// The steps run in a fixed order on one item. A step that returns true ends the pass, but BareUnit
// and TwoNumbers may change the item and still let the later steps work on the result. AndAHalf
// ends the pass with 0 for an hour noun, so no later step touches that number.
int JoinNumberExpressions(TranslationContext &cx, P &c) {
    if (c < 1 || c > Count(cx))
        return 0;
    // Every step starts from a number, «un», a unit or amount noun, or a mixed token.
    const ItemGate g = ReadGate(cx, c);
    // A new step that starts from another sort of item is not reached unless this test is widened
    // too.
    if (!(g.h() || g.t1() == 'b' || g.kind() == 'N' || g.n3() == '$' || g.n3() == 0x94 ||
          g.n3() == 0x95))
        return 0;
    if (HasH(cx, c) && Kind(cx, c) == 'H' && c < Count(cx) && N2(cx, At(c, 1)) == 'c')
        KeepReadingN(cx, At(c, 1));
    if (OneToN(cx, c))
        return 1;
    if (AndAHalf(cx, c))
        return 0;
    BareUnit(cx, c);
    if (NumberAndAmount(cx, c))
        return 1;
    if (TwoNumbers(cx, c))
        return 1;
    if (NumberAndUnit(cx, c))
        return 1;
    // These three leave the merged item at c; stepping back lets it be visited again and take in
    // what follows, such as a third digit group.
    if (NumberList(cx, c) || DigitGroups(cx, c) || BracketedNumber(cx, c)) {
        c = At(c, -1);
        return 1;
    }
    return 0;
}

int JoinNumberSuffixes(TranslationContext &cx, P &c) {
    if (c < 1 || c > Count(cx) || (Kind(cx, c) != 'N' && Kind(cx, c) != 'H'))
        return 0;
    const Term *next = ItemAt(cx, At(c, 1));
    // The test c < Count must stay first, because it protects the use of next when the number is
    // the last item.
    if (c < Count(cx) && std::strcmp(presyntax::SourceText(*next), "%") == 0 &&
        JoinFits(cx, c, At(c, 1))) {
        // Both digits are needed: 21 also ends in 1, but its tens digit is 2. They are read now
        // because the number's item is removed below. Only numbers other than one go through the
        // gender and number selection.
        const bool one = H1(cx, c) == '1' && H0(cx, c) == '0';
        Combine(cx, c, At(c, 1), At(c, 1));
        if (!one) {
            NeutralizeGender(cx, At(c, 1), 'n');
            SelectVariantsByGenderNumber(cx, At(c, 1), 3, 2);
        }
        RemoveInto(cx, c, At(c, 1));
        SetCodeAt(cx, c, 28, 'h');
        AttachPercentSign(cx, c);
    } else if (At(c, 2) < Count(cx) && CodeAt(cx, At(c, 1), 1) == ',' &&
               CodeAt(cx, At(c, 2), 1) == '-' && N3(cx, At(c, 3)) == 0xE2 &&
               JoinFits(cx, c, At(c, 3))) {
        // Comma, dash and the 0xE2 noun are taken in one by one. The result is made at c + 1 and
        // slides back to c, so c needs no change.
        for (int k = 0; k < 3; ++k) {
            Combine(cx, c, At(c, 1), At(c, 1));
            RemoveInto(cx, c, At(c, 1));
        }
        SetCodeAt(cx, c, 28, 'h');
    }
    Term *term = ItemAt(cx, c);
    if (term == nullptr)
        return 0;
    // The source text is copied out because the number's item is removed before the text is
    // appended to the measure noun.
    char saved[feframework::kWordTextLength + 1];
    vocab32::CopyStringMax(presyntax::SourceText(*term), saved, feframework::kWordTextLength);
    if (c > 1 && N3(cx, At(c, -1)) == 'y') {
        KeepReadingN(cx, At(c, -1));
        KeepFirst(cx, At(c, -1));
        RemoveInto(cx, c, At(c, -1));
        c = At(c, -1);
        Append(cx, c, saved);
        return 1;
    }
    // When the number was not attached, an 'H' as first code of the item in front is settled here:
    // 'h' before a 'y' noun, '0' otherwise.
    if (c > 1 && CodeAt(cx, At(c, -1), 1) == 'H')
        SetCodeAt(cx, At(c, -1), 1, N3(cx, c) == 'y' ? 'h' : '0');
    return 0;
}

} // namespace fexlat
