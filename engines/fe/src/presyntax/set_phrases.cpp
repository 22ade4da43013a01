// Set phrases and letter formulas over the GroupTable.
#include "set_phrases.h"

#include "agreement.h"
#include "char_class_table.h"
#include "combine_variants.h"
#include "expression_support.h"
#include "group_table.h"
#include "homonyms/homonym_standins.h"
#include "keep_readings.h"
#include "noun_rule_support.h"
#include "number_group_rules.h"
#include "quoted_names.h"
#include "verb_tense_rules.h"

#include "vocab32/text_routines.h"

#include <array>
#include <cstring>

namespace fexlat {

namespace {

using P = std::int16_t;
using expr::C1;
using expr::D1;
using expr::HasA;
using expr::HasD;
using expr::HasH;
using expr::HasN;
using expr::HasP;
using expr::HasT;
using expr::HasV;
using expr::M1;
using expr::N2;
using expr::N3;
using expr::N5;
using expr::P1;
using expr::S1;
using expr::T1;
using presyntax::CodeAt;
using presyntax::InSet;
using presyntax::IsUnambiguous;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::Term;
using presyntax::WriteCodeTemplate;

// Marks that separate the letter formula from the text before it. A colon and a semicolon count
// here as well.
constexpr char kSentenceEnd[] = ".!?:;";
constexpr char kSeparatorSet[] = "//-,c|";
constexpr unsigned char kQuote = 0x22;

// The count is asked again at each use, because the rules delete, insert and merge groups while
// the walk is running.
P G(const TranslationContext &c) {
    return c.groups.count;
}
P S(const TranslationContext &c, P g) {
    return GroupStart(c, g);
}
P E(const TranslationContext &c, P g) {
    return GroupEnd(c, g);
}
// A negative k steps back. The same helper serves item positions and group numbers, which must not
// be mixed.
P After(P p, int k) {
    return static_cast<P>(p + k);
}

unsigned char D0(TranslationContext &c, P p) {
    return ReadingFeatureD0(c, p);
}
unsigned char V0(TranslationContext &c, P p) {
    return ReadingFeatureV0(c, p);
}
unsigned char V2(TranslationContext &c, P p) {
    return ReadingFeatureV(c, p, 2);
}
unsigned char V3(TranslationContext &c, P p) {
    return ReadingFeatureV3(c, p);
}
unsigned char E2(TranslationContext &c, P p) {
    return ReadingFeatureE(c, p, 2);
}
unsigned char J1(TranslationContext &c, P p) {
    return ReadingFeatureJ(c, p, 1);
}
bool HasM(TranslationContext &c, P p) {
    return HasReadingM(c, p) != 0;
}

// A missing item gives an empty text, so callers can look at the first character without a test of
// their own.
const char *Source(const TranslationContext &c, P p) {
    const Term *term = ItemAt(c, p);
    return term == nullptr ? "" : presyntax::SourceText(*term);
}
bool SourceIs(const TranslationContext &c, P p, const char *word) {
    return ItemAt(c, p) != nullptr && std::strcmp(Source(c, p), word) == 0;
}
bool UpperInitial(const char *text) {
    // The cast matters: an accented letter may be a negative char and would index in front of the
    // table.
    return (kCharClassTable[static_cast<unsigned char>(text[0])] & kClassUpperAccented) != 0;
}
bool DigitInitial(const char *text) {
    return (kCharClassTable[static_cast<unsigned char>(text[0])] & kClassDigit) != 0;
}

void Literal(TranslationContext &c, P p, const char *text) {
    nounrules::RenderLiteral(c, p, text);
}
// Positions 1 to 20 take the ten code characters and ten blanks.
void Template20(TranslationContext &c, P p, const char *codes) {
    WriteCodeTemplate(c, p, codes, 20);
}

// The letter formula: a closing formula that ends in a formula noun (n feature 3 '>') becomes
// the single item "Yours sincerely" in front of the final punctuation.
void ReplaceLetterFormula(TranslationContext &c) {
    const P groups = G(c);
    P e = 0;
    // The reach of the formula as the opening tests count it: the group of its last noun, two
    // past the formula noun when the group-table rebuild has made «de mes sentiments» one
    // group after it (without the rebuild «de» and its noun group are two).
    P reach = 0;
    // The last group is left out of the search, as it holds the final punctuation. With 9 groups
    // the formula noun may end group 7, with its "de" complement in group 8, which gives e = 7 and
    // reach = 9. Without such a complement it ends group 8, and e and reach are both 8.
    if (groups >= 3 && N3(c, E(c, After(groups, -2))) == '>' &&
        P1(c, S(c, After(groups, -1))) == 'd' && HasN(c, E(c, After(groups, -1)))) {
        e = static_cast<P>(groups - 2);
        reach = static_cast<P>(e + 2);
    } else if (groups > 1 && N3(c, E(c, After(groups, -1))) == '>') {
        e = static_cast<P>(groups - 1);
        reach = e;
    }
    // A formula needs at least two groups in front of its noun.
    if (e < 3)
        return;
    // The formula starts after the final punctuation of the sentence before, never before
    // group 1.
    P s = static_cast<P>(e - 1);
    while (s > 1 && !InSet(kSentenceEnd, CodeAt(c, E(c, s), 1)))
        --s;
    // The sentence before keeps its final punctuation: the formula begins after it.
    if (InSet(kSentenceEnd, CodeAt(c, E(c, s), 1)))
        ++s;
    P j = s;
    // An opening group with a formula noun and a comma after it is passed over, so the tests below
    // start two groups later. The deletion still starts at s and takes these two groups along.
    if (s + 3 < e && P1(c, S(c, s)) == 'm' && N3(c, E(c, s)) == '>' &&
        CodeAt(c, E(c, After(s, 1)), 1) == ',')
        j = static_cast<P>(s + 2);
    const auto opening = [&](P x) {
        const P end = E(c, x);
        const unsigned char mark = CodeAt(c, end, 3);
        const unsigned char v0 = V0(c, end);
        return (mark == '>' && v0 == 'r') || (mark == '<' && (v0 == 's' || v0 == 0xED));
    };
    bool f = false;
    if (j + 3 < reach && opening(j)) {
        ++j;
        while (j + 2 < e && HasD(c, E(c, j)))
            ++j;
        // After the opening verb and its adverbs, a comma must follow at once and another must
        // stand right before the formula noun, as they do around a form of address.
        f = CodeAt(c, E(c, j), 1) == ',' && CodeAt(c, E(c, After(e, -1)), 1) == ',';
        // «Veuillez agréer l'expression ...»: the formula verb right after the opening one.
        f = f || CodeAt(c, E(c, j), 3) == '<';
    }
    if (j + 3 < reach && P1(c, S(c, j)) == '<')
        f = true;
    P k = j;
    if (CodeAt(c, E(c, j), 3) == '>' && V0(c, E(c, j)) == 'r')
        k = static_cast<P>(j + 1);
    if (J1(c, E(c, k)) == 'd')
        ++k;
    if (k + 5 < e && (M1(c, E(c, k)) == 0xEF || M1(c, E(c, k)) == 'y') &&
        M1(c, E(c, After(k, 1))) == 'z' && CodeAt(c, E(c, After(k, 2)), 3) == '<' &&
        P1(c, E(c, After(k, 3))) == 'd')
        k = static_cast<P>(k + 4);
    // Two more layouts with an inserted address: the verb followed by a comma with the second
    // comma right before the noun, or both commas first and the verb right before the noun.
    // Something must stand between s and k, so k has to have moved.
    if (s < k && k + 3 < e) {
        if (CodeAt(c, E(c, k), 3) == '<' && V0(c, E(c, k)) == '0' &&
            CodeAt(c, E(c, After(k, 1)), 1) == ',' && CodeAt(c, E(c, After(e, -1)), 1) == ',')
            f = true;
        else if (CodeAt(c, E(c, k), 1) == ',' && CodeAt(c, E(c, After(e, -2)), 1) == ',' &&
                 CodeAt(c, E(c, After(e, -1)), 3) == '<' && V0(c, E(c, After(e, -1))) == '0')
            f = true;
    }
    if (!f)
        return;
    // Each deletion moves the next group into place s, so s stays fixed until it is the last
    // group. With 9 groups and s = 5, four deletions leave the old group 9 as group 5. If the
    // count does not fall the loop gives up, as it would never end.
    while (s >= 1 && s < G(c)) {
        const P before = G(c);
        DeleteGroupAndTerms(c, s);
        if (G(c) >= before)
            return;
    }
    // The copy makes room for the new text: the first of the two equal groups is rewritten as the
    // formula and the second keeps the final punctuation.
    InsertCopyOfGroupEnd(c, G(c));
    const P formula = S(c, After(G(c), -1));
    Template20(c, formula, "d000000000");
    Literal(c, formula, "Yours sincerely");
}

// R1: "when" after a time noun or adverb.
void RuleWhen(TranslationContext &c, P g) {
    const P prev = E(c, After(g, -1));
    if (J1(c, E(c, g)) != 'b' || g <= 1)
        return;
    // Position 7 'q' is also what RuleDeAdverb writes into the adverbs it rewrites as "also" or
    // "furthermore", so such an adverb in the group before counts here too.
    if (N3(c, prev) == 'q' || (CodeAt(c, prev, 1) == 'd' && CodeAt(c, prev, 7) == 'q') ||
        D0(c, prev) == 'b') {
        Literal(c, E(c, g), "when");
        SetCodeAt(c, E(c, g), 4, 'b');
    }
}

// R2: a number or noun with "et demi": "and a half".
void RuleAndAHalf(TranslationContext &c, P g) {
    // The bound is tested first because the group table has a fixed number of entries. An end of 0
    // or less means that there is no such group.
    if (!(g + 2 < kGroupEntries) || E(c, After(g, 2)) <= 0)
        return;
    const P link = E(c, After(g, 1));
    const P half = E(c, After(g, 2));
    if (C1(c, link) != 'a' || S1(c, half) != 'd')
        return;
    const P end = E(c, g);
    // The number is looked for behind a leading preposition. A noun at the end counts only with a
    // number, an article of feature 'b' or the mark 'h' at position 28. A group that ends in a
    // number needs none of these.
    const P x = HasP(c, S(c, g)) ? After(S(c, g), 1) : S(c, g);
    const bool counted = (HasN(c, end) || IsClassPairDN(c, end) != 0) &&
                         (HasH(c, x) || T1(c, x) == 'b' || CodeAt(c, end, 28) == 'h');
    if (!(counted || HasH(c, end) || D0(c, end) == 'e'))
        return;
    if (Term *h = ItemAt(c, half))
        h->AddPartToAllVariants(feframework::kLiteralParadigm, 0, "a", 0);
    // The texts are put together before the groups go. «Deux heures et demie» gives "two hours",
    // then "and", then "a half", all in the last item of group g.
    expr::Append(c, end, presyntax::FirstPartText(c, link));
    RenderVariantForms(c, half);
    CombineTermVariants(c, end, half, end);
    DeleteGroupAndTerms(c, After(g, 1));
    // The same number is deleted twice: once the conjunction's group is gone, the group of "half"
    // has moved up to g + 1.
    DeleteGroupAndTerms(c, After(g, 1));
}

// R3: an article, a possessive-like word and a de-complement: "a" and a hyphened compound.
void RuleHyphenCompound(TranslationContext &c, P &g) {
    if (g <= 2 || T1(c, E(c, After(g, -2))) != 'b' || S1(c, E(c, After(g, -1))) != 'd' ||
        P1(c, S(c, g)) != 'd' || !HasN(c, E(c, g)))
        return;
    Literal(c, E(c, After(g, -2)), "a");
    const P mid = E(c, After(g, -1));
    // Rendering comes first, since the hyphen has to follow the finished form of the word.
    RenderVariantForms(c, mid);
    Term *middle = ItemAt(c, mid);
    const feframework::TranslationVariant *variant = middle->Variant(0);
    if (variant == nullptr || variant->GetCount() == 0)
        return;
    feframework::VariantPart *last = variant->Part(static_cast<P>(variant->GetCount() - 1));
    vocab32::ConcatStringsMax(last->text, "-", last->text, feframework::kText86);
    char front[feframework::kText86 + 1] = {};
    vocab32::CopyStringMax(last->text, front, feframework::kText86);
    // Without its preposition group g starts at the next item, and that item's first part in each
    // variant receives the hyphened word in front.
    RemoveItemFromGroups(c, S(c, g));
    if (Term *noun = ItemAt(c, S(c, g))) {
        for (P v = 0; v < noun->GetCount(); ++v)
            if (feframework::VariantPart *part = noun->GetVariantPart(v, 0))
                vocab32::ConcatStringsMax(front, part->text, part->text, feframework::kText86);
    }
    // The middle word now lives in the compound, so its group can go. The compound moves one
    // number down and is then merged with the article's group.
    DeleteGroupAndTerms(c, After(g, -1));
    --g;
    MergeGroups(c, After(g, -1), g);
    SetCodeAt(c, E(c, After(g, -1)), 26, 'e');
}

// R4: an article before a quoted noun: the opening quote goes in front of the article.
void RuleQuotedNoun(TranslationContext &c, P g) {
    const P article = E(c, g);
    if (!HasT(c, article) || g + 3 > G(c) || CodeAt(c, E(c, After(g, 1)), 1) != kQuote ||
        !HasN(c, E(c, After(g, 2))) || HasT(c, S(c, After(g, 2))) ||
        CheckAgreement(c, article, 't', E(c, After(g, 2)), 'n', 0) == 0 ||
        CodeAt(c, E(c, After(g, 3)), 1) != kQuote)
        return;
    KeepReadingT(c, article);
    // MoveItem counts from 0, hence the two subtractions. With the article at 5, the quote at 6
    // and the noun at 7, the quote goes to 5 and the article to 6. The group limits do not move
    // with them, so the article now lies in group g + 1 and can be merged with the noun.
    c.lexColl->MoveItem(static_cast<P>(E(c, After(g, 1)) - 1), static_cast<P>(article - 1));
    MergeGroups(c, After(g, 1), After(g, 2));
    const P end = E(c, After(g, 1));
    SetCodeAt(c, end, 26, T1(c, S(c, After(g, 1))) == 'a' ? 't' : 'e');
}

// R5 and R6: "de" before an adverb: "so far", "also", "furthermore", "at least".
void RuleDeAdverb(TranslationContext &c, P &g) {
    if (g <= 1 || P1(c, E(c, After(g, -1))) != 'd')
        return;
    if (D1(c, E(c, g)) == 'c') {
        const P end = E(c, g);
        Literal(c, end, "so far");
        Template20(c, end, "d00c000000");
        DeleteGroupAndTerms(c, After(g, -1));
        --g;
        return;
    }
    const P end = E(c, g);
    const unsigned char d1 = D1(c, end);
    // The adverb must be a group of one item directly after "de". Its feature is kept in d1
    // because the deletion below shifts the positions.
    if (!(end == E(c, After(g, -1)) + 1 && end == S(c, g)) ||
        !(d1 == 'f' || d1 == 'd' || d1 == 'h' || M1(c, end) == 'f'))
        return;
    DeleteGroupAndTerms(c, After(g, -1));
    --g;
    // The position is read again, since the removal of "de" has moved the adverb.
    const P item = E(c, g);
    if (d1 != 'd' && d1 != 'h') {
        Literal(c, item, "also");
    } else if (g >= 2 && (HasN(c, E(c, After(g, -1))) || HasH(c, E(c, After(g, -1))))) {
        if (Term *term = ItemAt(c, item))
            term->DropVariantsWithMarker(feframework::kMarkerSetBang);
    } else {
        Literal(c, item, d1 == 'd' ? "furthermore" : "at least");
    }
    Template20(c, item, "d00c00q000");
}

// R7: a title and a name.
void RuleTitleName(TranslationContext &c, P &g) {
    const P end = E(c, g);
    if (g <= 1 || S(c, g) != end || N5(c, end) != 'n' || !UpperInitial(Source(c, end)) ||
        N5(c, E(c, After(g, -1))) != 'p')
        return;
    CombineTermVariants(c, E(c, After(g, -1)), end, E(c, After(g, -1)));
    DeleteGroupAndTerms(c, g);
    --g;
}

// R8: a verb particle marked '%' goes in front of the verb after it.
void RuleVerbParticle(TranslationContext &c, P g) {
    if (g <= 1 || V0(c, E(c, g)) != '0')
        return;
    const P before = E(c, After(g, -1));
    if (S(c, After(g, -1)) != before || !(V2(c, before) == '9' || E2(c, before) == '9'))
        return;
    Term *particle = ItemAt(c, before);
    // The rule applies only if the particle has a variant marked '%', because that variant
    // supplies the text for the verb.
    if (particle == nullptr || particle->KeepVariantsWithMarker("%") == 0)
        return;
    P verb = E(c, g);
    KeepReadingV(c, verb);
    // The verb takes over these three codes and the text while the particle still exists. Its
    // removal then moves the verb one position down, and the tense forms have to be rendered at
    // the new place.
    for (int at : {1, 4, 5})
        SetCodeAt(c, verb, at, CodeAt(c, before, at));
    AddPartToVerbVariants(c, verb, feframework::kLiteralParadigm, 0,
                          presyntax::FirstPartText(c, before), 0);
    RemoveItemFromGroups(c, before);
    --verb;
    RenderVerbTenseForms(c, verb);
}

// R9: a number unit compound after the noun of the group before.
void RuleUnitCompound(TranslationContext &c, P g) {
    const P end = E(c, g);
    if (P1(c, S(c, g)) != 'd' || N2(c, end) != 'i' || CodeAt(c, end, 28) != 'h' || g <= 1 ||
        !HasN(c, E(c, After(g, -1))))
        return;
    // The first item with feature '6' before the noun takes the compound. The number starts one
    // item after the "de" of group g, and the whole group is deleted once it has been joined.
    for (P k = S(c, After(g, -1)); k < E(c, After(g, -1)); ++k)
        if (expr::A3(c, k) == '6') {
            JoinNumberUnitCompound(c, k, After(S(c, g), 1), end);
            DeleteGroupAndTerms(c, g);
            return;
        }
}

// R10: "à part" before a noun: "except for".
void RuleExceptFor(TranslationContext &c, P &g) {
    if (g <= 1 || !HasN(c, E(c, g)) || E(c, After(g, -1)) != S(c, After(g, -1)) + 1 ||
        P1(c, S(c, After(g, -1))) != 'a' || N3(c, E(c, After(g, -1))) != 'P')
        return;
    // With the preposition gone, the group's only item is the noun of the phrase, and this item is
    // rewritten as a preposition. From group 3 on, the phrase and the noun behind it also join the
    // group in front.
    RemoveItemFromGroups(c, S(c, After(g, -1)));
    const P item = E(c, After(g, -1));
    Template20(c, item, "p000000000");
    Literal(c, item, "except for");
    if (g >= 3) {
        MergeGroups(c, After(g, -2), g);
        --g;
    }
}

// R11 and R12: an unknown or quoted name after the noun it names.
void RuleNamedNoun(TranslationContext &c, P g) {
    const P end = E(c, g);
    const P before = After(end, -1);
    if (g <= 1 || S(c, g) != end)
        return;
    const unsigned char enclosure = CodeAt(c, before, 29);
    const bool plainBefore = enclosure == '0' || enclosure == '(';
    if (CodeAt(c, end, 3) == 'U' && HasN(c, end) && HasN(c, before) && IsUnambiguous(c, before) &&
        N2(c, before) != 'f' && N3(c, before) != 'q' && plainBefore &&
        CanJoinTerms(c, before, end) != 0) {
        // An unknown noun is set in quotes and joined to the noun before it with its variants. The
        // second case below adds the source text of a word that was quoted in the original, so no
        // quotes are wrapped around it.
        WrapVariantsInQuotes(c, end);
        CombineTermVariants(c, before, end, before);
        DeleteGroupAndTerms(c, g);
        return;
    }
    if (CodeAt(c, end, 29) == kQuote && InSet("LC", CodeAt(c, end, 30)) && N3(c, before) == 'b' &&
        IsUnambiguous(c, before) && CanJoinTerms(c, before, end) != 0 && plainBefore) {
        expr::Append(c, before, Source(c, end));
        DeleteGroupAndTerms(c, g);
    }
}

// R13: a noun of feature 'T' takes the de-adverb group after it.
void RuleTitleComplement(TranslationContext &c, P g) {
    if (g <= 1 || IsClassPairDN(c, E(c, g)) == 0 || P1(c, S(c, g)) != 'd' ||
        !IsUnambiguous(c, E(c, After(g, -1))) || N3(c, E(c, After(g, -1))) != 'T')
        return;
    const P head = E(c, After(g, -1));
    // The items are added from left to right, the preposition included, so the title keeps the
    // word order of the group.
    for (P k = S(c, g); k <= E(c, g); ++k)
        CombineTermVariants(c, head, k, head);
    DeleteGroupAndTerms(c, g);
}

// R14: «savoir f» (savoir-faire written apart) loses the stray letter.
void RuleSavoirF(TranslationContext &c, P g) {
    if (g > 1 && HasN(c, E(c, After(g, -1))) && V0(c, E(c, g)) == '0' &&
        SourceIs(c, E(c, After(g, -1)), "savoir") && SourceIs(c, E(c, g), "f"))
        DeleteGroupAndTerms(c, g);
}

// R15: «en tout» not governed by a verb: "in all".
void RuleInAll(TranslationContext &c, P g) {
    if (E(c, g) != S(c, g) + 1 || M1(c, E(c, g)) != '1' || P1(c, S(c, g)) != 'c')
        return;
    // Looks back for a verb that could govern «en tout». Adverbs and noun groups without a
    // preposition are passed over, any other group ends the rule, and a verb that governs the
    // complement keeps it. Reaching the start of the sentence counts as no such verb.
    for (P h = After(g, -1); h > 0; --h) {
        const P last = E(c, h);
        if (last < 1)
            return;
        if (HasV(c, last)) {
            if (GovernsComplement(c, last, 'v', 'c', 1) != 0)
                return;
            break;
        }
        const bool passed =
            HasD(c, last) || (!HasP(c, S(c, h)) && (HasN(c, last) || HasM(c, last)));
        if (!passed)
            return;
    }
    RemoveItemFromGroups(c, S(c, g));
    const P item = E(c, g);
    Template20(c, item, "d00g000000");
    Literal(c, item, "in all");
}

// R16: «du fait que»: "because".
void RuleBecause(TranslationContext &c, P g) {
    // The phrase has to be exactly three items, preposition, article and «fait», with the
    // conjunction in the next group.
    if (E(c, g) != S(c, g) + 2 || g >= G(c) || E(c, After(g, 1)) <= 0 ||
        J1(c, E(c, After(g, 1))) != 'e' || P1(c, S(c, g)) != 'd' ||
        T1(c, After(S(c, g), 1)) != 'a' || !SourceIs(c, E(c, g), "fait"))
        return;
    // After a noun, or after a word that governs the preposition, «du fait» may be an ordinary
    // complement and is left as it is.
    if (g >= 2) {
        const P before = E(c, After(g, -1));
        if (HasN(c, before) || (HasA(c, before) && GovernsNextP(c, before, 'a') != 0) ||
            (HasV(c, before) && GovernsNextP(c, before, 'v') != 0) ||
            (HasReadingE(c, before) != 0 && GovernsNextP(c, before, 'e') != 0))
            return;
    }
    // Once «du fait» is deleted, the group of «que» has the number g, and its last item becomes
    // the conjunction "because".
    DeleteGroupAndTerms(c, g);
    const P item = E(c, g);
    WriteCodeTemplate(c, item, "j00a000q00", 10);
    Literal(c, item, "because");
}

constexpr std::array<const char *, 6> kStressedPronouns = {"moi",  "toi",  "soi",
                                                           "nous", "vous", "eux"};

// R17: «à la maison», «chez moi»: "home", "at home", "to".
void RuleHome(TranslationContext &c, P g) {
    const P first = S(c, g);
    const P end = E(c, g);
    const unsigned char p1 = P1(c, first);
    // There are two shapes: a preposition of feature 'r', such as «chez», with what follows it, or
    // exactly three items like «à la maison».
    const bool shape = p1 == 'r' || (p1 == 'a' && N3(c, end) == 'K' && end == first + 2 &&
                                     T1(c, After(first, 1)) == 'a');
    if (!shape || !(HasN(c, end) || HasM(c, end)))
        return;
    P h = After(g, -1);
    // Only unambiguous adverbs may stand between the verb and the phrase. Without a verb before
    // them the rule does nothing.
    while (h > 0 && IsUnambiguous(c, E(c, h)) && HasD(c, E(c, h)))
        --h;
    if (h <= 0 || !HasV(c, E(c, h)))
        return;
    bool pronoun = p1 == 'a' && N3(c, end) == 'K';
    if (end == first + 1)
        for (const char *word : kStressedPronouns)
            pronoun = pronoun || SourceIs(c, end, word);
    const P verb = E(c, h);
    const auto home = [&] {
        if (HasT(c, After(first, 1)))
            Literal(c, After(first, 1), "@");
        nounrules::Render(c, end, static_cast<P>(nounrules::NounBase() + 1), 1, "home");
    };
    // A verb of feature 'm' takes "home" without "at", as in "go home", or "to" before another
    // person or place. All other verbs take "at", with "home" when the phrase means one's own
    // house.
    if (V3(c, verb) == 'm') {
        if (pronoun) {
            WriteCodeTemplate(c, first, "p000000000", 10);
            Literal(c, first, "@");
            home();
        } else if (p1 == 'r') {
            Literal(c, first, "to");
        }
    } else {
        if (pronoun)
            home();
        Literal(c, first, "at");
        if (N3(c, end) == 'a' || N3(c, end) == 'b')
            SetNounPartsForm(c, end, 3);
    }
    if (GovernsComplement(c, verb, 'v', 'r', 1) == 0)
        SetCodeAt(c, first, 5, '0');
}

// R18: «à 20 ans,» before a name: "at ... old".
void RuleAge(TranslationContext &c, P g) {
    if (!(g + 1 < G(c)) || P1(c, S(c, g)) != 'a' || !HasH(c, After(S(c, g), 1)) ||
        N2(c, E(c, g)) != 'i' || CodeAt(c, E(c, After(g, 1)), 1) != ',' ||
        !InSet("pn", N5(c, E(c, After(g, 2)))))
        return;
    Literal(c, S(c, g), "at");
    // «À 20 ans, Paul» becomes "at 20 years old, Paul". The code template at the end makes the
    // group's last item an adverb, so that later steps no longer see a noun there.
    expr::Append(c, E(c, g), "old");
    for (P k = E(c, g); k >= S(c, g); --k)
        RenderVariantForms(c, k);
    Template20(c, E(c, g), "d000000000");
}

// R19: an adverb of feature 0xE4 or 'A' joins the noun group before it.
void RuleAdverbAfterNoun(TranslationContext &c, P &g) {
    if (!(g > 1 && g < G(c)) || !IsUnambiguous(c, E(c, g)))
        return;
    const unsigned char d1 = D1(c, E(c, g));
    if ((d1 != 0xE4 && d1 != 'A') || !InSet("ijh2ek", N2(c, E(c, After(g, -1)))))
        return;
    CombineTermVariants(c, E(c, After(g, -1)), E(c, g), E(c, After(g, -1)));
    DeleteGroupAndTerms(c, g);
    --g;
    // g already points to the group of the noun, whose last item now holds the adverb's text as
    // well.
    SetCodeAt(c, E(c, g), 1, 'd');
    SetCodeAt(c, E(c, g), 2, 'n');
}

// R20: «sur» between two numbers: "out of".
void RuleOutOf(TranslationContext &c, P &g) {
    if (g <= 2 || D1(c, E(c, After(g, -2))) != '7' || !HasH(c, E(c, After(g, -1))) ||
        S(c, g) >= E(c, g) || P1(c, S(c, g)) != 'h' || !HasH(c, After(S(c, g), 1)))
        return;
    // The preposition between the numbers gets the new text and both numbers come into one group,
    // so that «3 sur 10» reads "3 out of 10".
    Literal(c, S(c, g), "out of");
    MergeGroups(c, After(g, -1), g);
    --g;
}

// The letter of a verb's person and tense for "would like", by the sets of v feature 0.
unsigned char WouldLetter(unsigned char v0) {
    struct Row {
        const char *set;
        unsigned char letter;
    };
    static constexpr Row kRows[] = {
        {"\xEF\xAD\xEE\xAC\xA9\xAF\xE9\xA6\xE4\xE7\xED\xE5\xEA", 0xE9},
        {"\xE2\xE6\xEE\xE9\xA8\xEB\xED\xA2\xE4\xEA", 0xE9},
        {"htfjkn\xAD\xEC\xE7", 'j'},
        {"qx\xA4u\xE8oi\xA4", 'o'},
        {"syzpwr\xA3", 'p'},
        {"vegml\xA1\xAB", 'm'},
    };
    // The rows are tried in order and some codes stand in more than one of them, so the first
    // match decides and the order must stay. A code found in no row gives 0, which stops the rule.
    for (const Row &row : kRows)
        if (InSet(row.set, v0))
            return row.letter;
    return 0;
}

// R21: «aimer bien de» and its kin: "would like". False when the rest of the step is skipped.
bool RuleWouldLike(TranslationContext &c, P g) {
    const P end = E(c, g);
    if (CodeAt(c, end, 20) != 'B' || CodeAt(c, end, 3) != '<' || !(g + 1 < G(c)) ||
        P1(c, S(c, After(g, 1))) != 'd' ||
        !(N3(c, E(c, After(g, 1))) == 'g' || N3(c, E(c, After(g, 1))) == 0xE8))
        return true;
    // Person and tense are read from the first item of the group, so this has to happen before
    // that item is removed.
    const unsigned char letter = WouldLetter(V0(c, S(c, g)));
    if (letter == 0)
        return false;
    if (S(c, g) < E(c, g))
        RemoveItemFromGroups(c, S(c, g));
    const P verb = E(c, g);
    SetCodeAt(c, verb, 4, letter);
    nounrules::Render(c, verb, static_cast<P>(nounrules::VerbBase() + 2), 1, "lik");
    // The group now ends in "like". The copy put in front of it is rewritten as "would" and
    // receives its own codes.
    PrefixGroupWithCopyOfEnd(c, g);
    const P would = S(c, g);
    Literal(c, would, "would");
    SetCodeAt(c, would, 1, 0xEE);
    SetCodeAt(c, would, 2, '*');
    return true;
}

constexpr unsigned char kUnitNoun = 0xE2;
constexpr unsigned char kAmount = 0x94;

// The measure of R22 to R25 goes in front of the noun before it.
void JoinUnit(TranslationContext &c, P &g) {
    const P end = E(c, g);
    // Form 1 keeps the measure in the singular, as English has it before a noun. The measure goes
    // in front of the noun's text, its own group is deleted, and g steps back to the noun.
    if (Term *term = ItemAt(c, end))
        if (feframework::VariantPart *part = term->GetVariantPart(0, 0))
            part->formCode = 1;
    RenderVariantForms(c, end);
    CombineTermVariants(c, end, E(c, After(g, -1)), E(c, After(g, -1)));
    DeleteGroupAndTerms(c, g);
    --g;
}

// R22 to R25: a unit noun with its number after a noun.
void RuleUnits(TranslationContext &c, P &g) {
    const P end = E(c, g);
    if (N3(c, end) != kUnitNoun)
        return;
    const P first = S(c, g);
    const auto amount = [&](P p) { return N3(c, p) == '$' || N3(c, p) == kAmount; };
    // «Sac de 5 kilos» has its number right after "de". The number gets a hyphen, the unit goes to
    // form 1, and the two together move in front of the noun: "5-kilo bag". A unit that starts
    // with '$' gets no hyphen.
    if (g >= 2 && P1(c, first) == 'd' && HasH(c, After(first, 1)) && HasN(c, E(c, After(g, -1)))) {
        if (presyntax::FirstPartText(c, end)[0] != '$')
            expr::ConcatOntoLastPart(c, After(first, 1), "-");
        SetNounFormWhereDefined(c, end, 1);
        CombineTermVariants(c, After(first, 1), end, end);
        JoinUnit(c, g);
        return;
    }
    // Joins the unit to the amount before it, then puts a number in front of both, and JoinUnit
    // moves the whole before the noun. With the noun in group 1, the amount in 2 and the unit in
    // 3, g goes from 3 to 2 and then to 1.
    const auto joinAfterAmount = [&] {
        CombineTermVariants(c, E(c, After(g, -1)), E(c, g), E(c, After(g, -1)));
        DeleteGroupAndTerms(c, g);
        --g;
        if (HasH(c, After(S(c, g), 1)))
            CombineTermVariants(c, After(S(c, g), 1), E(c, g), E(c, g));
        JoinUnit(c, g);
    };
    if (g > 2 && first == end && amount(E(c, After(g, -1))) && P1(c, S(c, After(g, -1))) == 'd' &&
        HasN(c, E(c, After(g, -2)))) {
        SetNounFormWhereDefined(c, E(c, After(g, -1)), 1);
        joinAfterAmount();
        return;
    }
    // The same arrangement as above, except that the unit has its own "de" in front and is put
    // into form 1 as well.
    if (g > 2 && end == first + 1 && P1(c, first) == 'd' && amount(E(c, After(g, -1))) &&
        P1(c, S(c, After(g, -1))) == 'd' && HasN(c, E(c, After(g, -2)))) {
        SetNounFormWhereDefined(c, E(c, After(g, -1)), 1);
        SetNounFormWhereDefined(c, end, 1);
        joinAfterAmount();
        return;
    }
    // The unit's English already begins with its number, so there is nothing to join before it
    // moves in front of the noun.
    if (g > 1 && P1(c, first) == 'd' && end == first + 1 &&
        DigitInitial(presyntax::FirstPartText(c, end)) && HasN(c, E(c, After(g, -1))))
        JoinUnit(c, g);
}

// R26: a verb of v feature 3 '6' is marked at position 7.
void MarkVerbFeature(TranslationContext &c, P g) {
    if (ReadingFeatureV3(c, E(c, g)) == '6')
        SetCodeAt(c, E(c, g), 7, 'y');
    // The first item is tested as well, because a group of several items may start with another
    // verb form.
    if (ReadingFeatureV3(c, S(c, g)) == '6')
        SetCodeAt(c, S(c, g), 7, 'y');
}

void WalkGroups(TranslationContext &c) {
    // Rules that take g by reference step it back after a join, so the later rules see the joined
    // group. When a rule deletes group g without changing g, the next group moves into that
    // number. The order of the calls matters, since each rule sees what the ones before it have
    // rewritten.
    for (P g = 1; g <= G(c); ++g) {
        RuleWhen(c, g);
        RuleAndAHalf(c, g);
        RuleHyphenCompound(c, g);
        if (g < 1)
            continue;
        RuleQuotedNoun(c, g);
        RuleDeAdverb(c, g);
        RuleTitleName(c, g);
        RuleVerbParticle(c, g);
        RuleUnitCompound(c, g);
        RuleExceptFor(c, g);
        RuleNamedNoun(c, g);
        RuleTitleComplement(c, g);
        RuleSavoirF(c, g);
        RuleInAll(c, g);
        RuleBecause(c, g);
        RuleHome(c, g);
        RuleAge(c, g);
        RuleAdverbAfterNoun(c, g);
        RuleOutOf(c, g);
        // The rules above may have removed the last group or moved g, so its range is tested again
        // before the remaining steps.
        if (g < 1 || g > G(c))
            continue;
        // False means that the verb form has no letter for "would", and the unit and marking steps
        // are skipped for this group.
        if (!RuleWouldLike(c, g))
            continue;
        RuleUnits(c, g);
        if (g >= 1)
            MarkVerbFeature(c, g);
    }
}

} // namespace

void RecognizeSetPhrases(TranslationContext &context) {
    if (context.lexColl == nullptr)
        return;
    // Runs before the walk, so that a closing formula is already one item and no rule starts to
    // rewrite its words.
    ReplaceLetterFormula(context);
    WalkGroups(context);
}

} // namespace fexlat
