// Number-group rules of the per-item chain.
#include "number_group_rules.h"

#include "combine_variants.h"
#include "keep_readings.h"
#include "lookup.h"
#include "noun_rule_support.h"
#include "terms.h"

#include "feframework/word_items.h"
#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <memory>

namespace fexlat {

using namespace nounrules;
using feframework::TranslationVariant;
using feframework::VariantPart;

namespace {

using P = std::int16_t;

// The word is kept in code page 850, the form in which it is passed to the dictionary lookup.
constexpr auto kAged = platform::oem850("âgé");

P Next(P p, int k = 1) {
    return static_cast<P>(p + k);
}

bool PairIs00(TranslationContext &context, P p) {
    return CodeAt(context, p, 1) == '0' && CodeAt(context, p, 2) == '0';
}

char Kind(TranslationContext &context, P p) {
    const Term *term = ItemAt(context, p);
    return term == nullptr ? 0 : term->tokenKind;
}

// A number, or an indefinite article that stands for "one".
bool NumberLike(TranslationContext &context, P p) {
    return HasReadingH(context, p) != 0 || T1(context, p) == 'b';
}

// The item is removed from the word list (not from any group: these rules run before the
// groups are made).
void Remove(TranslationContext &context, P p) {
    if (context.lexColl != nullptr)
        context.lexColl->RemoveTerm(p);
}

void KeepFirstVariantOnly(Term &term) {
    while (term.GetCount() > 1)
        term.RemoveAt(static_cast<P>(term.GetCount() - 1));
}

// A word of the dictionary: true and the record when it is found.
bool LookUp(TranslationContext &context, const char *word, LookupRecord &record) {
    // Only the word record is handed back; the phrase data is dropped. Rule11ArticleNumberPhrase
    // calls LookupWord itself because it needs the phrase record.
    ExtendedLookupRecord extended{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWord(context, word, record, extended, &phraseLength, &found, &dictIndex, &phraseDictIndex,
               0);
    return found != 0;
}

// The Term of the record put at p: a copy of the Term there makes room, then is replaced.
bool PutAt(TranslationContext &context, const LookupRecord &record, P p) {
    // p may be one past the end, where there is no item to copy, so the last item serves instead.
    // With 5 items and p at 6, item 5 is copied and inserted at 0-based index 5, which makes it
    // item 6.
    const P neighbour = p <= Count(context) ? p : static_cast<P>(p - 1);
    Term *term = ItemAt(context, neighbour);
    if (term == nullptr)
        return false;
    std::unique_ptr<Term> copy(new (std::nothrow) Term(*term));
    if (copy == nullptr || context.lexColl->InsertAt(static_cast<P>(p - 1), copy.get()) == 0)
        return false;
    // After a successful insert the list owns the copy. If the record cannot be put there, the
    // copy is removed again and the list has its former items.
    copy.release();
    if (AddTermFromLookup(context, record, p) != 0)
        return true;
    Remove(context, p);
    return false;
}

// The first variant rendered into English words and its parts joined into one, blank apart.
void JoinRenderedFirstVariant(TranslationContext &context, P p) {
    Term *term = ItemAt(context, p);
    if (term == nullptr)
        return;
    // The order matters: one variant is kept, its forms are rendered, and only then are the texts
    // joined. Parts "twenty" and "five" end as the single part "twenty five", which
    // AppendToFirstPart and JoinNumberUnitCompound rely on.
    KeepFirstVariantOnly(*term);
    RenderVariantForms(context, p);
    TranslationVariant *v = term->Variant(0);
    if (v == nullptr || v->GetCount() == 0)
        return;
    VariantPart *first = v->Part(0);
    for (P j = 1; j < v->GetCount(); ++j) {
        vocab32::ConcatStringsMax(first->text, " ", first->text, feframework::kText86);
        vocab32::ConcatStringsMax(first->text, v->Part(j)->text, first->text, feframework::kText86);
    }
    // Parts are removed from the back, so part 0 with the joined text is the one that stays.
    while (v->GetCount() > 1)
        v->RemoveAt(static_cast<P>(v->GetCount() - 1));
}

void AppendToFirstPart(TranslationContext &context, P p, const char *text) {
    Term *term = ItemAt(context, p);
    VariantPart *part = term == nullptr ? nullptr : term->GetVariantPart(0, 0);
    if (part != nullptr)
        vocab32::ConcatStringsMax(part->text, text, part->text, feframework::kText86);
}

void Rule1DotBeforeComma(TranslationContext &context) {
    // In these rules context.itemCount is the number of the current item, counted from 1, while
    // Count(context) is the size of the list. A rule that merges the current item into an earlier
    // one must move itemCount with it.
    const P c = context.itemCount;
    const P before = static_cast<P>(c - 1);
    if (c > 1 && c < Count(context) && CodeAt(context, c, 1) == '.' &&
        Kind(context, before) == 'W' &&
        (HasReadingN(context, before) != 0 || PairIs00(context, before)) &&
        CodeAt(context, Next(c), 1) == ',') {
        // The word is cut to its noun reading before the dot is joined to it. The comma stays in
        // the list, and the word becomes the current item in place of the removed dot.
        KeepReadingN(context, before);
        CombineTermVariants(context, before, c, before);
        Remove(context, c);
        context.itemCount = before;
    }
}

// A one-character word coded '0','0' before a closing bracket, as in "a)", is a list label. It
// gets 'h', the first code that HyphenatedTen expects of a numeral.
void Rule2LabelBeforeBracket(TranslationContext &context) {
    const P c = context.itemCount;
    const Term *term = ItemAt(context, c);
    if (term != nullptr && c < Count(context) && CodeAt(context, Next(c), 1) == ')' &&
        PairIs00(context, c) && std::strlen(presyntax::SourceText(*term)) == 1)
        SetCodeAt(context, c, 1, 'h');
}

// Dropping the 'd' preposition turns "name de 5 ans" into name, number, unit, which is the shape
// Rule4AgedBeforeNumber looks for next. An item with A3 '6' is left alone, since
// Rule8AdjectiveDeNumberUnit needs the preposition in place.
void Rule3NameDeNumberUnit(TranslationContext &context) {
    const P c = context.itemCount;
    if (N5(context, c) == 'p' && Next(c, 2) < Count(context) && A3(context, c) != '6' &&
        P1(context, Next(c)) == 'd' && NumberLike(context, Next(c, 2)) &&
        N2(context, Next(c, 3)) == 'i' &&
        (Next(c, 3) == Count(context) || P1(context, Next(c, 4)) != 'a'))
        Remove(context, Next(c));
}

void Rule4AgedBeforeNumber(TranslationContext &context) {
    const P c = context.itemCount;
    // Name, number and unit must stand at c to c + 2. A following preposition whose P1 is 'j', 'f'
    // or 'v' blocks the rule; the end of the list does not.
    if (!(N5(context, c) == 'p' && Next(c) < Count(context) && NumberLike(context, Next(c)) &&
          N2(context, Next(c, 2)) == 'i' &&
          (Next(c, 2) == Count(context) || !InSet("jfv", P1(context, Next(c, 3))))))
        return;
    // Both words are looked up before the list changes, so that a dictionary without one of
    // them leaves the list as it was.
    LookupRecord aged{};
    LookupRecord de{};
    if (!LookUp(context, kAged.data(), aged) || !LookUp(context, "de", de))
        return;
    if (!PutAt(context, aged, Next(c)))
        return;
    // With the name at 2, the number at 3 and the unit at 4, "âgé" goes in at 3 and "de" at 4,
    // which pushes number and unit to 5 and 6.
    SetCodeAt(context, Next(c), 4, 'z');
    // The pair goes in whole or not at all: if "de" cannot be placed, "âgé" is taken out again and
    // the current item stays on the name.
    if (!PutAt(context, de, Next(c, 2))) {
        Remove(context, Next(c));
        return;
    }
    // The adjective becomes the current item, so the gate is read again and
    // Rule8AdjectiveDeNumberUnit can fold the new phrase if the entry's A3 is '6'.
    context.itemCount = Next(c);
}

void Rule5AdjectiveUnit(TranslationContext &context) {
    const P c = context.itemCount;
    const P before = static_cast<P>(c - 1);
    // Code 28 'h' means that the unit already holds its number, as NumberAndUnit leaves it. Unit
    // and number are therefore one item, and c is passed as both b and c.
    if (c > 1 && A3(context, before) == '6' && N2(context, c) == 'i' &&
        CodeAt(context, c, 28) == 'h' && PairFits(context, before, c)) {
        // The compound is written into the adjective, so the unit must be removed afterwards and
        // the current item moved to the adjective.
        JoinNumberUnitCompound(context, before, c, c);
        Remove(context, c);
        context.itemCount = before;
        SetCodeAt(context, before, 3, 't');
    }
}

void Rule6AdjectiveBetween(TranslationContext &context) {
    const P c = context.itemCount;
    // The four items are an adjective with A3 '6', a 'y' preposition, a number and a unit, at c -
    // 3 to c.
    if (!(c > 3 && N2(context, c) == 'i' && HasReadingH(context, static_cast<P>(c - 1)) != 0 &&
          P1(context, static_cast<P>(c - 2)) == 'y' && A3(context, static_cast<P>(c - 3)) == '6' &&
          RangeFits(context, static_cast<P>(c - 3), c)))
        return;
    KeepReadingP(context, static_cast<P>(c - 2));
    // c keeps its old value while the items close up. With c at 6, number and unit merge and slide
    // to 5, the preposition joins them and the result slides to 4, and the compound then goes into
    // the adjective at 3.
    CombineTermVariants(context, static_cast<P>(c - 1), c, c);
    Remove(context, static_cast<P>(c - 1));
    CombineTermVariants(context, static_cast<P>(c - 2), static_cast<P>(c - 1),
                        static_cast<P>(c - 1));
    Remove(context, static_cast<P>(c - 2));
    JoinNumberUnitCompound(context, static_cast<P>(c - 3), static_cast<P>(c - 2),
                           static_cast<P>(c - 2));
    Remove(context, static_cast<P>(c - 2));
    context.itemCount = static_cast<P>(c - 3);
    SetCodeAt(context, context.itemCount, 3, 't');
    SetCodeAt(context, context.itemCount, 7, '9');
}

void Rule7AgedBeforeUnit(TranslationContext &context) {
    const P c = context.itemCount;
    const P before = static_cast<P>(c - 1);
    // This is the case of Rule4AgedBeforeNumber with number and unit already merged into one item,
    // again shown by code 28 'h'. No "de" is needed, because the compound is built at once.
    if (!(c > 1 && N5(context, before) == 'p' && IsClassPairDN(context, c) == 0 &&
          N2(context, c) == 'i' && CodeAt(context, c, 28) == 'h'))
        return;
    LookupRecord aged{};
    if (!LookUp(context, kAged.data(), aged) || !PutAt(context, aged, c))
        return;
    // The new adjective took position c and pushed the unit to c + 1. The compound is written into
    // the adjective, and the unit is then removed.
    JoinNumberUnitCompound(context, c, Next(c), Next(c));
    Remove(context, Next(c));
    SetCodeAt(context, c, 3, 't');
    SetCodeAt(context, c, 7, '9');
    // Code 4 is copied from the noun in front, which the inserted adjective describes.
    SetCodeAt(context, c, 4, CodeAt(context, before, 4));
}

void Rule8AdjectiveDeNumberUnit(TranslationContext &context) {
    const P c = context.itemCount;
    if (A3(context, c) == '6' && Next(c, 3) <= Count(context) && P1(context, Next(c)) == 'd' &&
        NumberLike(context, Next(c, 2)) && N2(context, Next(c, 3)) == 'i' &&
        RangeFits(context, c, Next(c, 3))) {
        // The compound is built from the number at c + 2 and the unit at c + 3, so the 'd'
        // preposition at c + 1 adds no text. Removing c + 1 three times then drops preposition,
        // number and unit.
        JoinNumberUnitCompound(context, c, Next(c, 2), Next(c, 3));
        for (int k = 0; k < 3; ++k)
            Remove(context, Next(c));
    }
}

void Rule9AdverbInside(TranslationContext &context) {
    const P c = context.itemCount;
    // The pattern is adjective, adverb, 'd' preposition, number and unit at c - 4 to c. The adverb
    // between adjective and preposition is what keeps Rule8AdjectiveDeNumberUnit from matching.
    if (!(c > 4 && A3(context, static_cast<P>(c - 4)) == '6' &&
          HasReadingD(context, static_cast<P>(c - 3)) != 0 &&
          P1(context, static_cast<P>(c - 2)) == 'd' && NumberLike(context, static_cast<P>(c - 1)) &&
          N2(context, c) == 'i' && RangeFits(context, static_cast<P>(c - 4), c)))
        return;
    // The adverb goes behind the unit noun (0-based: before the item after c).
    if (context.lexColl->MoveItem(static_cast<P>(c - 4), c) == 0)
        return;
    // With c at 6 the list was adjective 2, adverb 3, preposition 4, number 5, unit 6. After the
    // move the adverb is at 6 and the others are at 3, 4 and 5, so number and unit are at c - 2
    // and c - 1.
    const P a = static_cast<P>(c - 4);
    context.itemCount = a;
    JoinNumberUnitCompound(context, a, static_cast<P>(c - 2), static_cast<P>(c - 1));
    // Preposition, number and unit go, and the adverb slides up to stand directly behind the
    // adjective.
    for (int k = 0; k < 3; ++k)
        Remove(context, Next(a));
}

void Rule10NumberOrNumber(TranslationContext &context) {
    const P c = context.itemCount;
    // Six items are needed: an adverb with D0 'e', a 'd' preposition, a number, an 'a'
    // preposition, a number and a noun. Next(c, 4) < Count keeps the noun at c + 5 in range.
    if (Next(c, 4) < Count(context) && ReadingFeatureD0(context, c) == 'e' &&
        P1(context, Next(c)) == 'd' && HasReadingH(context, Next(c, 2)) != 0 &&
        P1(context, Next(c, 3)) == 'a' && HasReadingH(context, Next(c, 4)) != 0 &&
        HasReadingN(context, Next(c, 5)) != 0) {
        // After such an adverb the 'a' preposition links two alternative numbers. Its codes are
        // rewritten along with its text, so that it no longer counts as a preposition.
        presyntax::WriteCodeTemplate(context, Next(c, 3), "c00du000", 20);
        RenderLiteral(context, Next(c, 3), "or");
    }
}

void Rule11ArticleNumberPhrase(TranslationContext &context) {
    const P c = context.itemCount;
    const P number = Next(c);
    if (!(c < Count(context) && T1(context, c) == 'c' && HasReadingH(context, number) != 0 &&
          Kind(context, number) == 'W'))
        return;
    // The buffer has room for the four characters of "les ", a word of full length and the closing
    // zero.
    char key[4 + feframework::kWordTextLength + 1] = "les ";
    vocab32::CopyStringMax(presyntax::SourceText(*ItemAt(context, number)), key + 4,
                           feframework::kWordTextLength);
    LookupRecord record{};
    ExtendedLookupRecord phrase{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWord(context, key, record, phrase, &phraseLength, &found, &dictIndex, &phraseDictIndex,
               0);
    // Only a phrase hit is wanted here, the opposite of HyphenatedTen, which refuses one.
    if (found == 0 || phraseLength == 0)
        return;
    // "de" is looked up first: without it the list stays as it is.
    LookupRecord de{};
    if (!LookUp(context, "de", de))
        return;
    // The article and the number become the phrase, with "de" in front of it.
    if (AddTermFromLookupPair(context, record, phrase, c) == 0)
        return;
    // With the article at 2 and the number at 3, the phrase stands at 2 once the number is gone.
    // Putting "de" at 2 then pushes the phrase to 3, and "de" is the current item.
    Remove(context, number);
    PutAt(context, de, c);
}

// The current item's features the rules test first.
struct ItemGate {
    // The zero defaults match none of the gate tests, so a position without an item makes the
    // rules be skipped.
    unsigned char first = 0;
    bool pair00 = false;
    unsigned char n2 = 0;
    unsigned char n5 = 0;
    unsigned char a3 = 0;
    unsigned char d0 = 0;
    unsigned char t1 = 0;
};

ItemGate ReadGate(TranslationContext &context) {
    ItemGate g;
    const Term *term = ItemAt(context, context.itemCount);
    if (term == nullptr)
        return g;
    const auto *codes = reinterpret_cast<const unsigned char *>(term->codes.data());
    // The raw code array counts from 0, while CodeAt counts from 1: codes[0] is the value that
    // CodeAt returns for 1.
    g.first = codes[0];
    g.pair00 = codes[0] == '0' && codes[1] == '0';
    g.n2 = CodeReadingFeature(codes, Reading::N, 2);
    g.n5 = CodeReadingFeature(codes, Reading::N, 5);
    g.a3 = CodeReadingFeature(codes, Reading::A, 3);
    g.d0 = CodeReadingFeature(codes, Reading::D, 0);
    g.t1 = CodeReadingFeature(codes, Reading::T, 1);
    return g;
}

} // namespace

// Builds the number and unit text in the items b to c and combines it into the adjective at a. The
// items b to c stay in the list, so the caller must remove them. b may equal c when the unit
// already holds its number; b > c or an absent item means nothing is done.
void JoinNumberUnitCompound(TranslationContext &context, P a, P b, P c) {
    Term *last = ItemAt(context, c);
    Term *adjective = ItemAt(context, a);
    if (last == nullptr || adjective == nullptr || ItemAt(context, b) == nullptr || b > c)
        return;
    KeepReadingN(context, c);
    KeepFirstVariantOnly(*ItemAt(context, c));
    KeepReadingA(context, a);
    // An article that stands for the number is rendered as "one" first, since the steps below work
    // on rendered English text.
    if (T1(context, b) == 'b')
        Render(context, b, static_cast<P>(AdjectiveBase() + 1), 1, "one");
    JoinRenderedFirstVariant(context, b);
    bool hyphen = false;
    if (HasReadingH(context, b) != 0) {
        // The hyphen is added after the number's parts have become one text, so it stands behind
        // the last word of the number.
        AppendToFirstPart(context, b, "-");
        hyphen = true;
    }
    if (VariantPart *part = ItemAt(context, c)->GetVariantPart(0, 0))
        part->formCode = 1;
    if (HasReadingH(context, Next(b)) != 0)
        hyphen = true;
    // Each item takes over the text of the one before it, so item c ends up with all of it. With
    // "five" and "year", b holds "five-", c becomes "five- year-", and this is then combined in
    // front of the adjective. Without the hyphen flag the words are joined by blanks alone.
    for (P k = Next(b); k <= c; ++k) {
        JoinRenderedFirstVariant(context, k);
        VariantPart *part = ItemAt(context, k)->GetVariantPart(0, 0);
        const VariantPart *previous = ItemAt(context, static_cast<P>(k - 1))->GetVariantPart(0, 0);
        if (part == nullptr || previous == nullptr)
            continue;
        char text[feframework::kText86 + 1];
        vocab32::ConcatStringsMax(previous->text, " ", text, feframework::kText86);
        vocab32::ConcatStringsMax(text, part->text, text, feframework::kText86);
        if (hyphen)
            vocab32::ConcatStringsMax(text, "-", text, feframework::kText86);
        vocab32::CopyStringMax(text, part->text, feframework::kText86);
    }
    CombineTermVariants(context, c, a, a);
}

void RunNumberGroupRules(TranslationContext &context) {
    if (context.itemCount < 1)
        return;
    // This runs before the gate is read. It takes its working copies out of the list again, so the
    // current item keeps its number.
    SplitMarkedVerbVariants(context, context.itemCount);
    // Each rule is tried on the current item as the rules before it left it. A rule's first
    // test is on the current item's own features; they are read once, and again only after a
    // rule changed the list or moved the current item.
    using Rule = void (*)(TranslationContext &);
    struct Gated {
        Rule rule;
        bool (*mayApply)(const ItemGate &);
    };
    // The order counts: the dot is joined before the other rules look at the word, and
    // Rule3NameDeNumberUnit prepares the list for Rule4AgedBeforeNumber. A gate test only saves
    // calls, since the rule checks its full pattern itself, but it must admit all that the rule
    // would accept.
    static constexpr Gated kRules[] = {
        {Rule1DotBeforeComma, [](const ItemGate &g) { return g.first == '.'; }},
        {Rule2LabelBeforeBracket, [](const ItemGate &g) { return g.pair00; }},
        {Rule3NameDeNumberUnit, [](const ItemGate &g) { return g.n5 == 'p'; }},
        {Rule4AgedBeforeNumber, [](const ItemGate &g) { return g.n5 == 'p'; }},
        {Rule5AdjectiveUnit, [](const ItemGate &g) { return g.n2 == 'i'; }},
        {Rule6AdjectiveBetween, [](const ItemGate &g) { return g.n2 == 'i'; }},
        {Rule7AgedBeforeUnit, [](const ItemGate &g) { return g.n2 == 'i'; }},
        {Rule8AdjectiveDeNumberUnit, [](const ItemGate &g) { return g.a3 == '6'; }},
        {Rule9AdverbInside, [](const ItemGate &g) { return g.n2 == 'i'; }},
        {Rule10NumberOrNumber, [](const ItemGate &g) { return g.d0 == 'e'; }},
        {Rule11ArticleNumberPhrase, [](const ItemGate &g) { return g.t1 == 'c'; }},
    };
    ItemGate gate = ReadGate(context);
    for (const Gated &r : kRules) {
        // Rules move the current item and remove others, so the position is checked again before
        // each rule.
        if (context.itemCount < 1 || context.itemCount > Count(context))
            return;
        if (!r.mayApply(gate))
            continue;
        const P before = context.itemCount;
        const P count = Count(context);
        r.rule(context);
        if (context.itemCount != before || Count(context) != count)
            gate = ReadGate(context);
    }
}

void SetInOrByBeforeTime(TranslationContext &context) {
    const P c = context.itemCount;
    if (ReadingFeatureD(context, c, 4) != 's')
        return;
    const auto timeNoun = [&](const char *n2) {
        // The time noun may stand two or three items on, which leaves room for a number and one
        // more item, as in "dans 5 minutes".
        for (int k : {2, 3}) {
            const P p = Next(c, k);
            if (p <= Count(context) && N3(context, p) == 'q' && InSet(n2, N2(context, p)))
                return true;
        }
        return false;
    };
    if (timeNoun("aegn"))
        RenderLiteral(context, c, "in");
    // This test runs second, so if one distance gives an "in" noun and the other a "by" noun, "by"
    // is what remains.
    if (timeNoun("c"))
        RenderLiteral(context, c, "by");
}

void NormalizeSentenceMarks(TranslationContext &context) {
    const P c = context.itemCount;
    const unsigned char first = CodeAt(context, c, 1);
    // The 0xE9 mark becomes a full stop only as the first or last item. The '|' mark is changed
    // wherever it stands and gets a text of its own as well.
    if (first == 0xE9 && (c == 1 || c == Count(context)))
        SetCodeAt(context, c, 1, '.');
    if (first == '|') {
        SetCodeAt(context, c, 1, '.');
        RenderLiteral(context, c, "\xBA");
    }
}

void RunNumberRules(TranslationContext &context) {
    if (context.itemCount < 1 || context.itemCount > Count(context))
        return;
    RunNumberGroupRules(context);
    // The rules above may have moved the current item or shortened the list, so the range is
    // tested again before the item is used.
    if (context.itemCount < 1 || context.itemCount > Count(context))
        return;
    SetInOrByBeforeTime(context);
    NormalizeSentenceMarks(context);
    if (HasReadingP(context, context.itemCount) != 0)
        SplitContractedDeterminer(context, context.itemCount);
}

int SplitContractedDeterminer(TranslationContext &context, P a) {
    Term *preposition = ItemAt(context, a);
    if (preposition == nullptr || HasReadingP(context, a) == 0)
        return 0;
    const unsigned char p1 = P1(context, a);
    const unsigned char second = CodeAt(context, a, 2);
    // Second codes 'c', 'o' and 'b' count only together with the matching P1, while '1' and '2'
    // mark a contraction with whatever preposition.
    if (!((p1 == 'd' && second == 'c') || (p1 == 'a' && second == 'o') || second == '1' ||
          (p1 == 'a' && second == 'b') || second == '2'))
        return 0;
    // The article starts as a copy of the preposition and is then overwritten by the template.
    // Inserting at 0-based index a makes it item a + 1, directly behind the preposition.
    std::unique_ptr<Term> article(new (std::nothrow) Term(*preposition));
    if (article == nullptr || context.lexColl->InsertAt(a, article.get()) == 0)
        return 0;
    article.release();
    const P made = Next(a);
    presyntax::WriteCodeTemplate(context, made, "t00aa", 30);
    RenderLiteral(context, made, "@");
    if (second == 'b' || second == '2')
        SetCodeAt(context, made, 4, 'n');
    // Code 2 is cleared once the article has been made. The value '0' matches none of the cases
    // above, so a second call on the same item does not split it again.
    SetCodeAt(context, a, 2, '0');
    return 1;
}

// Variants marked with '^' followed by 0xA7 are not complete on their own: each is combined with
// the plain verb and the results are added to the word. Other marked variants are put back
// unchanged. The extra items live behind a only while this runs; with a at 4, the plain verb is
// item 5 and the current pairing item 6.
void SplitMarkedVerbVariants(TranslationContext &context, P a) {
    Term *term = ItemAt(context, a);
    if (term == nullptr || term->FindVariantWithMarker("^") == 0 ||
        (HasReadingV(context, a) == 0 && HasReadingE(context, a) == 0))
        return;
    // Working copies of the word: b the marked variants, d the plain verb, e one pairing.
    std::unique_ptr<Term> b(new (std::nothrow) Term(*term));
    std::unique_ptr<Term> d(new (std::nothrow) Term(*term));
    if (b == nullptr || d == nullptr)
        return;
    // The copies were made first, because the marked variants are dropped from the word itself
    // here.
    term->DropVariantsWithMarker("^");
    // The index moves on only when a variant is kept, since a removal brings the next one to the
    // same index. What remains has '^' in its first part, so the next loop can read that part
    // without a null test.
    for (P i = 0; i < b->GetCount();) {
        const VariantPart *first = b->GetVariantPart(i, 0);
        if (first == nullptr || std::strchr(first->text, '^') == nullptr)
            b->RemoveAt(i);
        else
            ++i;
    }
    for (P i = 0; i < b->GetCount();) {
        const VariantPart *first = b->GetVariantPart(i, 0);
        if (std::strlen(first->text) == 1 || static_cast<unsigned char>(first->text[1]) != 0xA7) {
            std::unique_ptr<TranslationVariant> back(new (std::nothrow)
                                                         TranslationVariant(*b->Variant(i)));
            // Using the variant count as the index adds at the end. The word owns the copy only if
            // this succeeds, hence the release afterwards.
            if (back != nullptr && term->ReplaceVariant(term->GetCount(), back.get()) != 0)
                back.release();
            b->RemoveAt(i);
        } else {
            ++i;
        }
    }
    // With nothing left to pair, the word already has its plain variants and those put back.
    if (b->GetCount() == 0)
        return;
    // The plain verb reading of the word, without its marked variants.
    if (context.lexColl->InsertAt(a, d.get()) == 0)
        return;
    d.release();
    const P dPos = Next(a);
    // The verb reading is preferred; E is kept only for a word that has no V reading.
    if (HasReadingV(context, dPos) != 0)
        KeepReadingV(context, dPos);
    else
        KeepReadingE(context, dPos);
    ItemAt(context, dPos)->DropVariantsWithMarker("^");
    while (b->GetCount() > 0) {
        std::unique_ptr<Term> e(new (std::nothrow) Term(*ItemAt(context, dPos)));
        std::unique_ptr<TranslationVariant> one(new (std::nothrow)
                                                    TranslationVariant(*b->Variant(0)));
        // The variant leaves b before any test can skip the round, so the loop ends even when an
        // allocation or insert fails.
        b->RemoveAt(0);
        if (e == nullptr || one == nullptr)
            continue;
        // The copy keeps the codes of the plain verb but gives up its variants, so it carries just
        // the one marked variant into the combination.
        while (e->GetCount() > 0)
            e->RemoveAt(0);
        if (e->ReplaceVariant(0, one.get()) == 0)
            continue;
        one.release();
        if (context.lexColl->InsertAt(dPos, e.get()) == 0)
            continue;
        e.release();
        const P ePos = Next(dPos);
        // The result is written to ePos, not dPos, so the plain verb stays unchanged for the next
        // marked variant.
        CombineTermVariants(context, dPos, ePos, ePos);
        const Term *combined = ItemAt(context, ePos);
        for (P i = 0; i < combined->GetCount(); ++i) {
            std::unique_ptr<TranslationVariant> copy(new (std::nothrow)
                                                         TranslationVariant(*combined->Variant(i)));
            if (copy != nullptr && term->ReplaceVariant(term->GetCount(), copy.get()) != 0)
                copy.release();
        }
        // The pairing is removed after its variants have been copied into the word, which makes
        // ePos free for the next round.
        Remove(context, ePos);
    }
    Remove(context, dPos);
}

} // namespace fexlat
