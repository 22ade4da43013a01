// Determiners and quantifiers of finished noun groups.
#include "determiner_rules.h"

#include "combine_variants.h"
#include "group_table.h"
#include "indefinite_article.h"
#include "noun_group_articles.h"
#include "noun_rule_support.h"
#include "pass_standins.h"
#include "quoted_names.h"

#include "feframework/word_items.h"
#include "vocab32/text_routines.h"

#include <cstring>

namespace fexlat {

using namespace nounrules;
using feframework::TranslationVariant;
using feframework::VariantPart;

namespace {

// The null test comes first because strcmp needs the text of an item that exists; a position
// without an item gives false. The comparison is exact and case-sensitive, so "Such" does not
// match "such".
bool FirstPartIs(TranslationContext &context, std::int16_t p, const char *word) {
    return ItemAt(context, p) != nullptr &&
           std::strcmp(presyntax::FirstPartText(context, p), word) == 0;
}

// A p item whose feature 1 or 4 is 'd'.
bool IsDeLike(TranslationContext &context, std::int16_t p) {
    return HasReadingP(context, p) != 0 &&
           (ReadingFeatureP(context, p, 1) == 'd' || ReadingFeatureP(context, p, 4) == 'd');
}

// True when CanBeFeminine accepts the item and CanBeMasculine refuses it. An item that passes both
// tests, or neither, gives false, so an ambiguous noun does not lose its "a" in the callers that
// drop type 2 on this test.
bool FeminineOnly(TranslationContext &context, std::int16_t p, unsigned char letter) {
    return CanBeFeminine(context, p, letter) != 0 && CanBeMasculine(context, p, letter) == 0;
}

// Matches whole words: the character after the article must be a space or the end of the text. "an
// hour" gives true; "another" gives false, since "an" is followed by 'o' and "a" by 'n'.
// Capitalised text does not match.
bool BeginsWithArticle(const char *t) {
    constexpr const char *kWords[] = {"the", "one", "an", "a", "some"};
    for (const char *w : kWords) {
        const std::size_t n = std::strlen(w);
        if (std::strncmp(t, w, n) == 0 && (t[n] == 0 || t[n] == ' '))
            return true;
    }
    return false;
}

bool HasAdjectiveVariant(TranslationContext &context, std::int16_t p) {
    const Term *term = ItemAt(context, p);
    return term != nullptr && term->FindVariantByParadigm(AdjectiveBase(), VerbBase()) != 0;
}

} // namespace

// Equal codes agree; otherwise both must lie in the same one of the two sets. 'e' with 0xA2 gives
// 1, while '$' with 'e' gives 0 because they belong to different sets.
int SameAgreementClass(TranslationContext &, unsigned char x, unsigned char y) {
    if (x == y)
        return 1;
    constexpr char kMeasures[] = "$\x94\x95\xE2";
    constexpr char kPeriods[] = "e\xA2\xA3\xA9\xAF";
    if (InSet(kMeasures, x) && InSet(kMeasures, y))
        return 1;
    return InSet(kPeriods, x) && InSet(kPeriods, y) ? 1 : 0;
}

// Accepts 'a' and 'c' to 'k', but not 'b'. The companion set B accepts 'b' and leaves out 'f',
// 'k', 'm' and 's', so the two tests cannot stand in for each other.
int IsNounFeature2InSet(TranslationContext &context, std::int16_t item) {
    const unsigned char n2 = N2(context, item);
    return n2 == 'a' || (n2 >= 'c' && n2 <= 'k') || InSet("ms\xA8\xED\xEE\xEF", n2) ? 1 : 0;
}

int IsNounFeature2InSetB(TranslationContext &context, std::int16_t item) {
    const unsigned char n2 = N2(context, item);
    return (n2 >= 'a' && n2 <= 'e') || (n2 >= 'g' && n2 <= 'j') || InSet("\xA8\xED\xEE\xEF", n2)
               ? 1
               : 0;
}

// Looks at the first part of the text, then handles quoted or bracketed text, where the first part
// holds the opening mark. In that case the last part of variant 0 is tested instead, which needs
// at least two parts; with one part the answer is 0.
int HasArticleText(TranslationContext &context, std::int16_t x) {
    const Term *term = ItemAt(context, x);
    if (term == nullptr)
        return 0;
    const char *t = presyntax::FirstPartText(context, x);
    if (BeginsWithArticle(t))
        return 1;
    const TranslationVariant *v = term->Variant(0);
    const auto lead = static_cast<unsigned char>(t[0]);
    if ((lead == 0x22 || lead == 0x27 || InSet(feframework::kBracketSet, lead)) && v != nullptr &&
        v->GetCount() >= 2)
        return BeginsWithArticle(v->Part(static_cast<std::int16_t>(v->GetCount() - 1))->text) ? 1
                                                                                              : 0;
    return 0;
}

// Carries out an article type already chosen, without the refusals that ApplyGroupArticle makes.
// The article item is inserted first and its text added after, because "a" or "an" depends on the
// word that then stands at a + 1. A type other than 2, 3 or 5 adds no article text here.
void RenderGroupArticle(TranslationContext &context, int type, std::int16_t g,
                        std::int16_t &current) {
    const std::int16_t a = InsertArticleInGroup(context, type, g, current);
    if (a > 0) {
        if (type == 3)
            AddLiteral(context, a, "the", 1);
        else if (type == 5)
            AddLiteral(context, a, "some", 1);
        else if (type == 2) {
            const char *next = presyntax::FirstPartText(context, static_cast<std::int16_t>(a + 1));
            AddLiteral(context, a, ChooseIndefiniteArticle(context, next) != 0 ? "an" : "a", 1);
        }
    }
    // Read after the insertion, since a start taken earlier could name another item once the
    // article has shifted the list.
    const std::int16_t start = GroupStart(context, g);
    const unsigned char p25 = CodeAt(context, start, 25);
    Term *first = ItemAt(context, start);
    // Independent of the article type and of whether an article was inserted: a first item with a
    // T reading and code 25 of '-' or 'W' gets a further literal part at the end of its text.
    if ((p25 == '-' || p25 == 'W') && first != nullptr && HasReadingT(context, start) != 0)
        first->AddPartAt(first->GetCount(), feframework::kLiteralParadigm, 0,
                         "\xAA"
                         "no",
                         1);
}

// Filters before RenderGroupArticle. Type 2 is refused when the last item of the group is
// FeminineOnly, and every type is refused when the group starts with an item that has an S reading
// but no T reading.
void ApplyGroupArticle(TranslationContext &context, int type, std::int16_t g,
                       std::int16_t &current) {
    const std::int16_t start = GroupStart(context, g);
    if (type == 2 && FeminineOnly(context, GroupEnd(context, g), 0))
        return;
    if (HasReadingT(context, start) == 0 && HasReadingS(context, start) != 0)
        return;
    RenderGroupArticle(context, type, g, current);
}

// The result says that the group starts with a T item, not that an article was rendered: 1 also
// comes back when feature 2 of the last item is 'b' or 'c', or when an H item follows the
// determiner. That H test is skipped when the following item is already the last one.
int ApplyGroupDeterminerArticle(TranslationContext &context, std::int16_t g,
                                std::int16_t &current) {
    const std::int16_t s = GroupStart(context, g);
    const std::int16_t e = GroupEnd(context, g);
    if (HasReadingT(context, s) == 0)
        return 0;
    const auto next = static_cast<std::int16_t>(s + 1);
    if ((next >= e || HasReadingH(context, next) == 0) && N2(context, e) != 'c' &&
        N2(context, e) != 'b')
        ApplyGroupArticle(context, ArticleTypeOfDeterminer(context, s), g, current);
    return 1;
}

// A cascade in which r stays -1 until a rule applies, 0 means no class found and 4 is a weak class
// that later rules may replace. The earliest rule that settles r wins, so the order of the tests
// matters. It is not a pure query: one branch rewrites the item before the group, so calling it
// just to look can change the text.
int DecideGroupArticle(TranslationContext &context, std::int16_t g) {
    const NounGroupState &st = State(context);
    const std::int16_t s = GroupStart(context, g);
    const std::int16_t e = GroupEnd(context, g);
    const bool sT = HasReadingT(context, s) != 0;
    const auto before = static_cast<std::int16_t>(s - 1);
    const std::int16_t twoBack = g >= 3 ? GroupEnd(context, static_cast<std::int16_t>(g - 2)) : 0;
    int r = -1;
    if (HasReadingS(context, s) != 0)
        r = ArticleClassOfItem(context, s);
    else if (sT && s < e && HasReadingS(context, static_cast<std::int16_t>(s + 1)) != 0)
        r = ArticleClassOfItem(context, static_cast<std::int16_t>(s + 1));
    else if (HasReadingH(context, s) != 0 ||
             (ReadingFeatureM1(context, e) == 'h' &&
              ReadingFeatureJ(context, static_cast<std::int16_t>(e + 1), 1) == 'e'))
        r = 1;
    else if (HasReadingM(context, e) != 0 && !sT)
        r = ArticleClassOfItem(context, e);
    else if (!sT && s > 2 && CodeAt(context, before, 1) == '"' &&
             HasReadingT(context, static_cast<std::int16_t>(s - 2)) != 0)
        r = 1;
    // Entered when none of the tests above matched. A class of 0 or 4 returned by one of them is
    // not reconsidered; it skips this block and ends as type 1.
    if (r < 0) {
        bool ordinal = false;
        for (auto i = static_cast<std::int16_t>(s + 1); i < e; ++i)
            ordinal = ordinal || A3(context, i) == 'x';
        if (T1(context, s) == 'a' && ordinal)
            r = 3;
        else if (CodeAt(context, s, 29) == '"' && sT)
            r = T1(context, s) == 'b' ? 2 : 3;
        else {
            // The last item decides first. If its class is 0, the walk goes left to the start of
            // the group and takes the nearest class other than 0 and 4. With classes 3, 4, 0 from
            // left to right, the result is 3. A class 4 on the last item itself stops the walk and
            // is kept as r.
            r = ArticleClassOfItem(context, e);
            for (auto i = static_cast<std::int16_t>(e - 1); r == 0 && i >= s && i >= 1; --i) {
                const int c = ArticleClassOfItem(context, i);
                if (c != 0 && c != 4)
                    r = c;
            }
        }
        const unsigned char e3 = N3(context, e);
        const std::int16_t previous =
            g >= 2 ? GroupEnd(context, static_cast<std::int16_t>(g - 1)) : 0;
        // Feature 3 values 'g' and 0xE8 are kept out so that the determiner branch below can still
        // choose type 5 for them. A 'q' noun must also meet one of the conditions in the
        // parentheses, for instance a following complement or a group of fewer than three items.
        if (r == 0 && sT && GroupHasDefiniteContext(context, g) != 0 && e3 != 'g' && e3 != 0xE8 &&
            (e3 != 'q' || GroupHasFollowingComplement(context, g) != 0 || g < 2 ||
             HasReadingP(context, previous) == 0 || HasAdjectiveVariant(context, e) || e < s + 2))
            r = ArticleTypeOfDeterminer(context, s);
        const std::int16_t q = st.groupQuantifierItem;
        if (r == 0 && q > 0 && q < NounEntry(context, 0) && NounEntry(context, 0) == e &&
            (ReadingFeatureM1(context, q) == '0' || HasReadingH(context, q) != 0 ||
             ReadingFeatureM5(context, q) == 0xAF || N2(context, q) == 0xAF))
            r = 3;
        if (r == 0 && g >= 3 && N2(context, twoBack) == 0xAF)
            r = 3;
        if (r == 0 && e + 2 < Count(context) &&
            A3(context, static_cast<std::int16_t>(e + 1)) == 'j' &&
            ReadingFeatureJ(context, static_cast<std::int16_t>(e + 2), 1) == 'e' &&
            HasReadingA(context, static_cast<std::int16_t>(e + 3)) != 0)
            r = 1;
        if (r == 0 && T1(context, s) == 'a' && IsDeLike(context, before) && e3 == 'q' &&
            InSet("i\xA8"
                  "ega\xED"
                  "d",
                  N2(context, e)))
            r = 3;
        // Here the weak class 4 gets a second chance. It blocks "a" but not "the": with T1 of 'b',
        // r stays 4 and becomes type 1 below, whereas T1 of 'a' can still turn it into 3.
        if ((r == 0 || r == 4) && sT && (e3 != 'q' || s < 2 || HasReadingP(context, before) == 0)) {
            const unsigned char t1 = T1(context, s);
            if (t1 == 'b' && r != 4)
                r = 2;
            else if (t1 == 'c')
                r = 1;
            else if (t1 == 'a') {
                if (IsDe(context, before) && (g >= 3 || HasReadingN(context, twoBack) == 0) &&
                    (e3 == 'g' || e3 == 0xE8)) {
                    // The item before the group gets the literal "@" together with the choice of
                    // "some", so both changes belong to one decision.
                    RenderLiteral(context, before, "@");
                    r = 5;
                } else if (N5(context, e) == 'l' && FeminineOnly(context, s, 't'))
                    r = 1;
                else if (IsDe(context, before) && g >= 3 && HasReadingN(context, twoBack) != 0 &&
                         ReadingFeatureM1(context, e) == 'h')
                    r = 1;
                else
                    r = 3;
            }
        }
    }
    // No unresolved class leaves the function: 0 and 4 become 1, and "a" is withdrawn before a
    // noun that is FeminineOnly.
    if (r == 0 || r == 4)
        return 1;
    if (r == 2 && FeminineOnly(context, e, 0))
        return 1;
    return r;
}

// Works in stages: it first treats a link to the group two places back, then decides the article,
// then fixes the order and text of "such" and "other", and last adjusts the forms before the noun.
// Groups with a start below 1 or an end before the start are left alone.
void RenderSuchOther(TranslationContext &context, std::int16_t g, std::int16_t &current) {
    std::int16_t s = GroupStart(context, g);
    std::int16_t e = GroupEnd(context, g);
    if (s < 1 || e < s)
        return;
    const std::int16_t p = g > 1 ? GroupEnd(context, static_cast<std::int16_t>(g - 1)) : 0;
    const std::int16_t n0 = g > 2 ? GroupEnd(context, static_cast<std::int16_t>(g - 2)) : 0;
    bool done = false;
    if (g > 2 && IsDe(context, p) && HasReadingN(context, n0) != 0 &&
        HasReadingS(context, s) == 0 && HasReadingH(context, s) == 0 &&
        HasReadingM(context, e) == 0 && InSet("$\x94\x95\xED", N3(context, n0))) {
        // The link is kept when the group two back starts with a T item, its noun passes
        // CanBeFeminine with 'n' and its code 28 is not 'h'. In the other cases the linking item
        // becomes "@" and the earlier noun gets form 1. The variant forms of that noun are
        // rendered either way.
        if (!(HasReadingT(context, GroupStart(context, static_cast<std::int16_t>(g - 2))) != 0 &&
              CanBeFeminine(context, n0, 'n') != 0 && CodeAt(context, n0, 28) != 'h')) {
            RenderLiteral(context, p, "@");
            SetNounFormWhereDefined(context, n0, 1);
            done = true;
        }
        RenderVariantForms(context, n0);
    }
    // When the link was rewritten above, type 1 is fixed and DecideGroupArticle is not run, so its
    // own change to the preceding item does not happen either.
    const int b = done ? 1 : DecideGroupArticle(context, g);
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t article = 0;
    // Stops at the first T item followed by a match. At each position S1 of 'd' is tested before
    // the text "such", so x and y are never both set.
    for (std::int16_t i = s; i < e; ++i) {
        if (HasReadingT(context, i) == 0)
            continue;
        const auto next = static_cast<std::int16_t>(i + 1);
        if (S1(context, next) == 'd') {
            x = next;
            article = i;
            break;
        }
        if (HasReadingS(context, next) != 0 && FirstPartIs(context, next, "such")) {
            y = next;
            article = i;
            break;
        }
    }
    if (x > 0) {
        const auto after = static_cast<std::int16_t>(x + 1);
        Term *next = ItemAt(context, after);
        // Here the following item absorbs x: the text of x and a hyphen go in front of the first
        // part of each of its variants, so "self" before "made" would give "self-made". The text
        // must be copied before x is removed, and current drops by one to follow the shortened
        // list.
        if (CodeAt(context, after, 28) == '-' && next != nullptr) {
            RenderVariantForms(context, x);
            char text[feframework::kText86 + 1];
            vocab32::CopyStringMax(presyntax::FirstPartText(context, x), text,
                                   feframework::kText86);
            vocab32::ConcatStringsMax(text, "-", text, feframework::kText86);
            for (std::int16_t i = 0; i < next->GetCount(); ++i) {
                VariantPart *part = next->GetVariantPart(i, 0);
                if (part != nullptr)
                    vocab32::ConcatStringsMax(text, part->text, part->text, feframework::kText86);
            }
            RemoveItemFromGroups(context, x);
            --current;
        } else {
            // MoveItem takes positions one less than the item numbers. As x stands right behind
            // the article, the move puts it in front, giving the order "such a"; the index article
            // then names the moved item, which receives code 6. Type 2 is rendered afterwards
            // whatever b says.
            context.lexColl->MoveItem(static_cast<std::int16_t>(x - 1),
                                      static_cast<std::int16_t>(article - 1));
            SetCodeAt(context, article, 6, 'a');
        }
        RenderGroupArticle(context, 2, g, current);
    } else if (y > 0) {
        context.lexColl->MoveItem(static_cast<std::int16_t>(y - 1),
                                  static_cast<std::int16_t>(article - 1));
        SetCodeAt(context, article, 6, 'a');
        RenderGroupArticle(context, 2, g, current);
    } else {
        const unsigned char t1 = T1(context, s);
        const auto next = static_cast<std::int16_t>(s + 1);
        // No article is inserted on this path, since the determiner is already covered: T1 of 'a'
        // gives "the other", and T1 of 'b' turns the determiner into "@" and the next word into
        // "another", which contains its own article. If CanBeMasculine refuses the noun, the 'b'
        // texts stay as they are.
        if ((t1 == 'a' || t1 == 'b') && HasReadingS(context, next) != 0 &&
            FirstPartIs(context, next, "other")) {
            if (t1 == 'a') {
                RenderLiteral(context, s, "the");
            } else if (CanBeMasculine(context, e, 0) != 0) {
                RenderLiteral(context, s, "@");
                SetCodeAt(context, e, 3, 't');
                Render(context, next, static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "another");
            }
        } else {
            RenderGroupArticle(context, b, g, current);
        }
    }
    // The bounds are read again because the steps above may have inserted, moved or removed items.
    s = GroupStart(context, g);
    e = GroupEnd(context, g);
    AdjustFormsBeforeNoun(context, s, e);
}

// Code 20 set to 'X' marks the item as done, so a second call returns at once. The branches choose
// among "whole", "any", "every" and "all" by the item that follows and the features of the noun.
void RenderTout(TranslationContext &context, int k, std::int16_t &current) {
    NounGroupState &st = State(context);
    const std::int16_t t = st.groupPossessiveItem;
    const std::int16_t h = NounEntry(context, k);
    if (ItemAt(context, t) == nullptr || CodeAt(context, t, 20) == 'X')
        return;
    const auto next = static_cast<std::int16_t>(t + 1);
    const std::int16_t adjective = AdjectiveBase() + 1;
    const bool setB = IsNounFeature2InSetB(context, h) != 0;
    // For «tout un jour» the texts are set first, while t and next still name their items, and
    // then the article moves in front: "whole a" becomes "a whole".
    if (st.groupArticleItem == next && T1(context, next) == 'b') {
        Render(context, t, adjective, 1, "whole");
        RenderLiteral(context, next, "a");
        MoveItemBefore(context, st.groupArticleItem, st.groupPossessiveItem);
    } else if (st.groupArticleItem != next && HasReadingS(context, next) == 0) {
        // With no article and no S item next, "any" is the default. A following H item gives
        // "every" for nouns in set B and "all" for others; without one, feature 5 of the noun
        // decides.
        const char *word = "any";
        if (HasReadingH(context, next) != 0)
            word = setB ? "every" : "all";
        else if (InSet("pn", N5(context, h)))
            word = "every";
        else if (N5(context, h) == 'g')
            word = "all";
        Render(context, t, adjective, 1, word);
    } else if (CanBeFeminine(context, h, 0) != 0 && T1(context, next) == 'a' &&
               (CodeAt(context, h, 28) == 'h' ||
                HasReadingH(context, static_cast<std::int16_t>(t + 2)) != 0)) {
        Render(context, t, adjective, 1, "every");
        RenderLiteral(context, next, "@");
        SetCodeAt(context, h, 3, 't');
    } else if (CanBeFeminine(context, h, 0) != 0 && T1(context, next) == 'a' && setB) {
        // "every" takes no article of its own: «tous les jours» "every day".
        Render(context, t, adjective, 1, "every");
        RenderLiteral(context, next, "@");
        SetCodeAt(context, h, 3, 't');
        SetNounPartsForm(context, h, 1);
        SetCodeAt(context, h, 13, '1');
    } else {
        Render(context, t, adjective, 1, "all");
        // "the" is written for T1 of 'a' unless the noun has article class 1 or is in set B;
        // otherwise the text of the article item is left untouched.
        if (T1(context, next) == 'a' && ArticleClassOfItem(context, h) != 1 && !setB)
            RenderLiteral(context, st.groupArticleItem, "the");
    }
    // The position is taken from the state again, not from t, because MoveItemBefore was given
    // that field in the "whole" branch.
    SetCodeAt(context, st.groupPossessiveItem, 20, 'X');
    (void)current;
}

// Moves the first item with A3 of 'x' found strictly between numeral and head, then stops, since
// the move changes the positions the loop runs over. With numeral 2, head 5 and the 'x' item at 4,
// item 4 goes before item 2: "two first days" becomes "first two days".
void MoveOrdinalBeforeNumeral(TranslationContext &context, std::int16_t &numeral,
                              std::int16_t head) {
    for (auto i = static_cast<std::int16_t>(numeral + 1); i < head; ++i)
        if (A3(context, i) == 'x') {
            std::int16_t ordinal = i;
            MoveItemBefore(context, ordinal, numeral);
            return;
        }
}

// Works on three stack entries: d at j - 2, the preposition at j - 1 and the complement c at j,
// hence the lower bound of 2. A noun d with feature 2 of 0x94 has its preposition turned into "@"
// and then leaves at the next test, which accepts just 0xEE and 'e'.
void MergeHourComplement(TranslationContext &context, int j, std::int16_t &current) {
    NounGroupState &st = State(context);
    if (j < 2 || j > st.nounStackTop)
        return;
    const std::int16_t d = NounEntry(context, j - 2);
    const std::int16_t c = NounEntry(context, j);
    const bool prepD = StackEntryIsPrepD(context, j - 1);
    if (N2(context, d) == 0x94 && prepD) {
        RenderLiteral(context, NounEntry(context, j - 1), "@");
        SetCodeAt(context, c, 3, 't');
    }
    const unsigned char d2 = N2(context, d);
    if (!prepD || N2(context, c) != 'h' || CodeAt(context, c, 28) != 'h' ||
        (d2 != 0xEE && d2 != 'e'))
        return;
    Term *complement = ItemAt(context, c);
    complement->DropVariantsWithMarker("\x9F");
    TranslationVariant *v = complement->Variant(0);
    if (v != nullptr && v->GetCount() > 1) {
        const auto last = static_cast<std::int16_t>(v->GetCount() - 1);
        const auto lead = static_cast<unsigned char>(v->Part(last)->text[0]);
        // A last part that starts with neither a digit nor one of the listed signs is taken as the
        // unit and replaced by "-hour" on the part before it: "24" and "hours" become "24-hour".
        // The count test above guarantees that this earlier part exists.
        if (!(lead >= '0' && lead <= '9') && lead != '$' && lead != 0x9C && lead != 0xC8) {
            VariantPart *before = v->Part(static_cast<std::int16_t>(last - 1));
            vocab32::ConcatStringsMax(before->text, "-hour", before->text, feframework::kText86);
            v->RemoveAt(last);
        }
    }
    if (!PairFits(context, c, d))
        return;
    CombineTermVariants(context, c, d, d);
    // The complement is removed before the preposition, so the entry at j - 1 still names the
    // right item when its turn comes. Both go after CombineTermVariants has put their English into
    // d.
    RemoveWalkedItem(context, st.nounStack[static_cast<std::size_t>(j)], current);
    RemoveWalkedItem(context, st.nounStack[static_cast<std::size_t>(j - 1)], current);
}

} // namespace fexlat
