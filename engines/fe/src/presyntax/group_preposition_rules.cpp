// The English of a preposition chosen by the noun group after it, and that group's article.
#include "group_preposition_rules.h"

#include "agreement.h"
#include "determiner_rules.h"
#include "group_table.h"
#include "homonyms/homonym_standins.h"
#include "keep_readings.h"
#include "noun_group_articles.h"
#include "noun_rule_support.h"
#include "parallel_groups.h"

#include "platform/oem_literal.h"

#include <cstring>

namespace fexlat {

using namespace nounrules;
using P = std::int16_t;

namespace {

// These literals are converted to code page 850 so that they can be compared with the words of the
// engine text.
constexpr auto kFacon = platform::oem850("façon");
constexpr auto kManiere = platform::oem850("manière");

// The table of RenderPrepositionByTable: for the preposition's feature 1 (the key), the noun
// kind (n feature 2) at place k of the letters gives English text k. Blanks hold places only.
constexpr const char *kTableTexts[] = {"at", "by",    "in",   "on",  "for",
                                       "to", "under", "from", "with"};
struct TableRow {
    unsigned char key;
    const char *letters;
};
// Row 'a' reads: '4' at place 0 gives "at", '1' "by", 'r' "in", 0x15 "on", '7' "for", ']' "to",
// and ')' at place 8 "with". A letter's place is its meaning, so blanks may not be trimmed. The
// string is split after 0x15 because the following 7 would otherwise belong to the hex escape.
constexpr TableRow kTable[] = {
    {'a', "41r\x15"
          "7]  )"},
    {'c', "t+l%x"},
    {'g', "  v8"},
    {'d', "  =    ["},
    {'e', " 95&"},
    {'l', "u \xA9   6"},
    {'h', "    \xE6"},
    {'k', "q  y \xAD"},
    {'m', "  $"},
};

// The noun kinds after which "over" and "at about" measure a quantity.
constexpr char kQuantityKinds[] = "bcdegi\xA8\xA6\xED"
                                  "mfhks2";
bool IsMannerNoun(const TranslationContext &context, P p) {
    return IsSurfaceWord(context, p, kFacon.data()) || IsSurfaceWord(context, p, kManiere.data());
}

bool StartsWithDigit(const TranslationContext &context, P p) {
    // The digit is looked for in the item's first translation part, not in the source word; an
    // empty text gives false.
    const auto c = static_cast<unsigned char>(presyntax::FirstPartText(context, p)[0]);
    return c >= '0' && c <= '9';
}

void Drop(TranslationContext &context, P p, const char *markers) {
    if (Term *term = ItemAt(context, p))
        term->DropVariantsWithMarker(markers);
}

// The state of one RenderPrepositionForGroup: the noun group g, its preposition b = E(g-1)
// and head N = E(g), read afresh because an article item or a merge moves them; A (the head
// becomes adverbial at the end), R (an article was decided) and T (a time noun).
struct GroupRule {
    TranslationContext &c;
    // This refers to the caller's own group number. RuleA and RuleAgo lower it when they delete
    // groups in front, and the caller then goes on from the moved group.
    P &g;
    bool adverbial = false;
    // Nonzero means that the article is settled; rules test it so that they do not choose a second
    // one.
    int article = 0;
    bool time = false;
    // A verb, noun or adjective before the group governs the preposition.
    bool governed = false;
    // Article insertions count items that the caller does not walk.
    P unused = 0;

    P S() const { return GroupStart(c, g); }
    P N() const { return GroupEnd(c, g); }
    // The first group has nothing before it, so the position is then 0.
    P B() const { return g > 1 ? GroupEnd(c, static_cast<P>(g - 1)) : P{0}; }
    P EndOf(int h) const { return h >= 1 ? GroupEnd(c, static_cast<P>(h)) : P{0}; }
    unsigned char n2() const { return N2(c, N()); }
    unsigned char n3() const { return N3(c, N()); }
    unsigned char key() const { return P1(c, B()); }

    void Text(P p, const char *text) const { RenderLiteral(c, p, text); }
    void Article(int type) { ApplyGroupArticle(c, type, g, unused); }
    int DeterminerArticle() { return ApplyGroupDeterminerArticle(c, g, unused); }
    // Tail C: a time noun whose article is not decided takes its determiner's.
    void TimeArticle() {
        if (n3() == 'q' && article == 0)
            DeterminerArticle();
    }

    // "de/entre ... à ...": the preposition reads "from", the second one "to" (or "till"),
    // both lose their kind, and the groups up to `last` become one.
    void FromTo(P second, P last, const char *to) {
        // The preposition rendered "from" stands in group g - 1 and stays outside the merge, which
        // starts at g. The second preposition is taken into the joined group.
        Text(B(), "from");
        Text(second, to);
        SetCodeAt(c, B(), 5, '0');
        SetCodeAt(c, second, 5, '0');
        MergeGroups(c, g, last);
    }
    // The three groups g, g+1 (a preposition of kind 'a') and g+2 are one range.
    bool ToNext(bool match) {
        // For "de 3 à 5" the group g is "3", g + 1 is «à» and g + 2 is "5", which gives "from 3 to
        // 5". The caller's match adds the condition on the nouns; when it fails nothing is
        // changed.
        if (!(g < 248 && GroupExists(c, static_cast<P>(g + 2)) && P1(c, EndOf(g + 1)) == 'a' &&
              match))
            return false;
        FromTo(EndOf(g + 1), static_cast<P>(g + 2), "to");
        return true;
    }

    void RuleA();
    void RuleC();
    void RuleD();
    void RuleE();
    void RuleG();
    void RuleI();
    void RuleK();
    void RuleQ();
    void RuleAgo();
    void Run();
};

// The first branch that fits wins, and its text replaces the "in" set at the top, whether or not
// the preposition is governed. The time-noun tests come first because their nouns could also
// satisfy the tests on noun kind further down.
void GroupRule::RuleA() {
    // A governed «à» keeps the rendering its governor gives it («aller à Paris» "to Paris");
    // "in" is the place or time preposition of an «à» that no word before governs.
    if (!governed)
        Text(B(), "in");
    const unsigned char k2 = n2();
    // Here the head two groups back has feature 3 'y' and the present noun is a possible singular
    // of kind 'q' or 'y'. The comparison with g keeps the group number g - 2 at 1 or more.
    if ((n3() == 'q' || n3() == 'y') && CanBeSingular(c, N(), 'n') != 0 && g >= 3 &&
        N3(c, EndOf(g - 2)) == 'y') {
        Text(B(), "@");
        if (HasReadingT(c, S()) != 0)
            Text(S(), "@");
        Article(2);
        // The article is marked as settled so that the closing test does not apply the
        // determiner's article on top.
        article = 1;
    } else if (n3() == 'q' && S1(c, S()) == 'c') {
        // A time noun after its possessive: the preposition goes, the noun is adverbial.
        Drop(c, N(), "\x9F");
        // With g = 5 the preposition's group is 4: g becomes 4, that group is deleted, and the
        // noun group slides down to 4, so g names it again. The variants are dropped before this,
        // while N() still finds the noun.
        --g;
        DeleteGroupAndTerms(c, g);
        article = 1;
        adverbial = true;
    } else if (InSet("aj\xA8", k2)) {
        // A group that starts with a number gets no article here, but its article still counts as
        // settled.
        if (article == 0 && HasReadingH(c, S()) == 0)
            Article(3);
        if (S1(c, S()) == 'z')
            Text(B(), "");
        article = 1;
        adverbial = true;
    } else if (k2 == 0xEE || k2 == 'k') {
        if (k2 == 'k')
            Text(B(), "at");
        if (article == 0)
            Article(3);
        article = 1;
        adverbial = true;
    } else if (k2 == 'm') {
        Text(B(), "for");
        adverbial = true;
    } else if (k2 == 'h') {
        Text(B(), "at");
        adverbial = true;
    } else if (k2 != 'd') {
        const P s = S();
        // The text "with" needs a noun before the preposition and a group that starts without a T,
        // S or H reading. The noun's feature 5 must be 'l' or 'm', and the listed feature 3 values
        // rule it out.
        if (g > 2 && HasReadingN(c, EndOf(g - 2)) != 0 && HasReadingT(c, s) == 0 &&
            HasReadingS(c, s) == 0 && HasReadingH(c, s) == 0 && CodeAt(c, N(), 28) != 'h' &&
            InSet("lm", N5(c, N())) && !InSet("qe\xAF\xA2\xA1\xA3\xA9y", n3())) {
            Text(B(), "with");
        } else if (k2 == 'f' || k2 == 0xEF) {
            Text(B(), "at");
            adverbial = true;
        }
    } else {
        // Kind 'd' keeps the text the preposition already has and only becomes adverbial.
        adverbial = true;
    }
    // The features are read afresh because the possessive branch may have lowered g. A time noun
    // without a settled article takes its determiner's, except for kind 'd', a two-item group of
    // kind 'K', or a noun whose English begins with a digit.
    if (n3() == 'q' && article == 0 && n2() != 'd' && !(n2() == 'K' && GroupSize(c, g) == 2) &&
        !StartsWithDigit(c, N()))
        DeterminerArticle();
}

void GroupRule::RuleC() {
    const unsigned char k2 = n2();
    const P b = B();
    const P n = N();
    // This test stands first because kinds 'c', 'e' and 0xEE also have branches of their own
    // below; a start with A feature 3 'f' or '3' overrides those. The 'd' is a separate literal so
    // that it is not read as part of the hex escape.
    if (InSet("f3", A3(c, S())) && InSet("ce\xA8\xEE"
                                         "d",
                                         k2)) {
        Text(b, "@");
        adverbial = true;
    } else if (k2 == 'c') {
        MakeAdverbial(c, n);
    } else if (k2 == 'e' || k2 == 0xEE) {
        if (article == 0)
            Article(3);
        // An article item put in by Article(3) moves the head, so its position is asked for again
        // instead of using n.
        MakeAdverbial(c, N());
    } else if (k2 == 'm' && n == b + 2 && HasReadingH(c, static_cast<P>(b + 1)) != 0) {
        // "à deux pas": two steps.
        const Term *term = ItemAt(c, n);
        const feframework::VariantPart *part =
            term == nullptr ? nullptr : term->GetVariantPart(0, 0);
        // The form of the noun's present translation is kept, so a plural stays plural: "two
        // steps". Without a translation part form 1 is used.
        const std::int16_t form = part == nullptr ? std::int16_t{1} : part->formCode;
        Render(c, n, static_cast<P>(NounBase() + 2), form, "step");
        MakeAdverbial(c, n);
    } else if (InSet("fKk", k2)) {
        Text(b, "at");
        MakeAdverbial(c, n);
    }
}

// The range tests run from the nearest to the widest: first the group directly after an «à», then
// a parallel group further on. If neither makes a range, only the preposition's text may change.
void GroupRule::RuleD() {
    if (ToNext(ReadingFeatureM1(c, EndOf(g + 2)) == 'h'))
        return;
    if (HasParallelGroup(c, g) != 0) {
        P second = 0;
        const P last = FindParallelGroup(c, g, second);
        if (last != 0 && second != 0) {
            // The kind of the last group's head decides between "till" and "to". It is read before
            // FromTo merges the groups, since afterwards last is no longer a separate group.
            FromTo(EndOf(second), last, InSet("cb2h", N2(c, EndOf(last))) ? "till" : "to");
            adverbial = adverbial || n3() == 'q';
            return;
        }
    }
    // A number at the start, a time noun or one of four values of feature 5 can be a limit of a
    // range; Run uses the same test for key 'y'. Here it changes the preposition that opens the
    // group two back into "between".
    const bool range = HasReadingH(c, S()) != 0 || n3() == 'q' || InSet("glmr", N5(c, N()));
    const P twoBackStart = g > 2 ? GroupStart(c, static_cast<P>(g - 2)) : P{0};
    if (range && g > 2 && P1(c, twoBackStart) == 'y' && HasReadingM(c, EndOf(g - 2)) != 0)
        Text(twoBackStart, "between");
    else if (InSet("\xAF\xA2\xA3\xA9", n3()) && g >= 3 && N3(c, EndOf(g - 2)) == 'y')
        Text(B(), "from");
}

void GroupRule::RuleE() {
    const P last = EndOf(g + 2);
    // The two heads must share feature 3 'y', and the second must have a noun reading, before they
    // count as one range.
    if (ToNext(HasReadingN(c, last) != 0 && n3() == 'y' && n3() == N3(c, last)))
        return;
    const unsigned char k2 = n2();
    if (k2 == 0xEE || k2 == 'a') {
        Text(B(), "on");
        adverbial = true;
    } else if (k2 == 'j') {
        MakeAdverbial(c, N());
    } else if (k2 == 'm' && N() == B() + 2 && HasReadingH(c, static_cast<P>(B() + 1)) != 0) {
        Text(B(), "");
        MakeAdverbial(c, N());
    }
}

// Time nouns become adverbial whichever branch follows. Kind 's' is tested first and so takes
// "for" even when it is a time noun; the last branch is left with time nouns of kind 'h'.
void GroupRule::RuleG() {
    adverbial = adverbial || n3() == 'q';
    if (n2() == 's') {
        Text(B(), "for");
        Article(3);
    } else if (n3() == 'q' && n2() != 'h') {
        if (article == 0 && (T1(c, S()) == 'b' || HasReadingH(c, S()) != 0))
            Article(2);
        else if (HasReadingT(c, S()) != 0)
            DeterminerArticle();
    } else if (n3() == 'q') {
        Drop(c, N(), "\x9F");
        Text(B(), "within");
        if (T1(c, S()) == 'a')
            Text(S(), "@");
    }
}

void GroupRule::RuleI() {
    const unsigned char k2 = n2();
    // A noun whose code 15 is 'M' can meet both this test and the next one; "since" then wins,
    // because every later choice looks at sinceKind first.
    const bool sinceKind = InSet("fk\x0E", k2) || CodeAt(c, N(), 15) == 'M';
    const Term *head = ItemAt(c, N());
    const bool forKind = head != nullptr && head->tokenKind != 'H' &&
                         InSet("i\xA8"
                               "j2ge\xEF\xED"
                               "Ia\xEE"
                               "h",
                               k2);
    if (sinceKind || forKind) {
        KeepReadingP(c, B());
        // For kind 'h' the two meanings need opposite variants: "since" keeps those with the
        // marker, and "for" drops them.
        if (k2 == 'h') {
            if (sinceKind) {
                if (Term *term = ItemAt(c, N()))
                    term->KeepVariantsWithMarker("\x9F");
            } else {
                Drop(c, N(), "\x9F");
            }
        }
        Text(B(), sinceKind ? "since" : "for");
        const int nounClass = ArticleClassOfItem(c, N());
        // This article is applied only when the group's first item has T feature 1 'b' and is so
        // far rendered "@". With "for", noun classes 1 and 4 are left out; with "since" the class
        // does not matter.
        if (article == 0 && T1(c, S()) == 'b' &&
            std::strcmp(presyntax::FirstPartText(c, S()), "@") == 0 &&
            (sinceKind || (nounClass != 4 && nounClass != 1)))
            Article(2);
        adverbial = true;
    }
    adverbial = adverbial || n3() == 'q';
    if (n3() == 'q' && article == 0 && ArticleClassOfItem(c, N()) != 1)
        DeterminerArticle();
}

void GroupRule::RuleK() {
    if (n2() == 'K') {
        Text(B(), "at");
        if (article == 0) {
            Article(3);
            // Marking the article as settled keeps TimeArticle at the end from choosing another
            // one for a time noun.
            article = 1;
        }
        adverbial = true;
    } else if (InSet(kQuantityKinds, n2())) {
        Text(B(), "over");
    }
    TimeArticle();
}

void GroupRule::RuleQ() {
    if (n2() == 'f' || n2() == 'K') {
        Text(B(), "by");
        if (article == 0)
            Article(3);
        adverbial = true;
    } else if (InSet(kQuantityKinds, n2())) {
        Text(B(), "at about");
    }
    // A head of kind 0xED with code 28 'h' is the one case here that does not go on to the
    // determiner's article.
    if (!(n2() == 0xED && CodeAt(c, N(), 28) == 'h'))
        TimeArticle();
}

// "il y a deux jours": the verb frame before the preposition goes and the noun reads "... ago".
void GroupRule::RuleAgo() {
    if (g > 4 && ReadingFeatureM1(c, EndOf(g - 4)) == 'k' && HasClassEFOrPV(c, EndOf(g - 3)) != 0 &&
        D1(c, EndOf(g - 2)) == 'y' && n3() == 'q') {
        // The part is added while g still names the noun's group; the deletions below change the
        // numbering.
        if (Term *term = ItemAt(c, N()))
            term->AddPartToAllVariants(feframework::kLiteralParadigm, 0, "ago", 1);
        const auto first = static_cast<P>(g - 4);
        // Each deletion moves the later groups down, so the same number is deleted three times.
        // With g = 6 the groups 2, 3 and 4 go, the preposition moves from 5 to 2 and the noun from
        // 6 to 3, which is g - 3.
        for (int k = 0; k < 3; ++k)
            DeleteGroupAndTerms(c, first);
        g = static_cast<P>(g - 3);
        const P s = S();
        // The item with T feature 1 'b' may open the group or stand second behind an item with an
        // S reading; both places are tried.
        if (T1(c, s) == 'b')
            RenderAsOne(c, s);
        else if (HasReadingS(c, s) != 0 && T1(c, static_cast<P>(s + 1)) == 'b')
            RenderAsOne(c, static_cast<P>(s + 1));
        MakeAdverbial(c, N());
    } else if (CodeAt(c, N(), 28) == 'h') {
        Text(B(), "about");
    }
}

// The preposition's feature 1 selects the rule, and a key without a case leaves everything as it
// is. Most of the rules only set the adverbial flag, which the caller carries out after Run
// returns.
void GroupRule::Run() {
    switch (key()) {
    case 'a':
        RuleA();
        break;
    case 'c':
        RuleC();
        break;
    case 'd':
        RuleD();
        break;
    case 'e':
        RuleE();
        break;
    case 'g':
        RuleG();
        break;
    case 'h':
        if (n2() == 'f') {
            Text(B(), "for");
            adverbial = true;
        }
        break;
    case 'i':
        RuleI();
        break;
    case 'k':
        RuleK();
        break;
    case 'q':
        RuleQ();
        break;
    case 'r':
        if (InSet("np", N5(c, N())))
            Text(B(), "at");
        break;
    case 's':
        if (n2() == 'h')
            Drop(c, N(), "\x9F");
        TimeArticle();
        break;
    case 'u':
        if (T1(c, S()) != 'a' && InSet("g2hjaei\xED", n2())) {
            Text(B(), "for");
            DeterminerArticle();
        }
        TimeArticle();
        break;
    case 'v':
        // The noun kind is tested before feature 3, so a noun that meets both tests reads "till"
        // and not "up to".
        if (InSet("afh\xEF", n2())) {
            Text(B(), "till");
            adverbial = true;
        } else if (InSet("\xA2\xAF\xA3\xA9", n3())) {
            Text(B(), "up to");
        }
        break;
    case 'y':
        if (HasReadingH(c, S()) != 0 || n3() == 'q' || InSet("glmr", N5(c, N()))) {
            KeepReadingP(c, B());
            Text(B(), "between");
        }
        break;
    case 0xA2:
        if (n2() == 'c' && CodeAt(c, N(), 28) == 'h') {
            Text(B(), "from");
            adverbial = true;
        }
        TimeArticle();
        break;
    case 0xA3:
        RuleAgo();
        break;
    default:
        break;
    }
}

// Whether the preposition before group g depends on the word before it (a noun, verb,
// participle or adjective that governs it).
bool IsGoverned(TranslationContext &c, P g, P b) {
    const bool de = P1(c, b) == 'd';
    // A noun, «de» and a group of one item, as in "chef de gare", counts as governed without
    // asking the dictionary data.
    if (g > 2 && de && HasReadingN(c, GroupEnd(c, static_cast<P>(g - 2))) != 0 &&
        GroupSize(c, g) == 1)
        return true;
    P governor = 0;
    if (g >= 3 && GroupExists(c, static_cast<P>(g - 2))) {
        P x = GroupEnd(c, static_cast<P>(g - 2));
        // Adverbs between the governor and the preposition are stepped over.
        while (x > 1 && HasReadingD(c, x) != 0)
            --x;
        // A comma here closes an insertion, so the governor is sought before the comma that opens
        // it. With commas at 4 and 6, x is 6, the search stops at 4 and item 3 is the governor. If
        // no earlier comma is found beyond position 1, there is none.
        if (CodeAt(c, x, 1) == ',') {
            P y = static_cast<P>(x - 1);
            while (y > 1 && CodeAt(c, y, 1) != ',')
                --y;
            governor = y > 1 ? static_cast<P>(y - 1) : P{0};
        } else {
            governor = x;
        }
    }
    if (governor == 0)
        return false;
    // Each reading the word still has is tried in turn, and one that governs the preposition is
    // enough. A verb or E reading with feature 3 'm' is not accepted as the governor of «de».
    return (HasReadingN(c, governor) != 0 && GovernsComplement(c, governor, 'n', b, 0) != 0) ||
           (HasReadingV(c, governor) != 0 && (ReadingFeatureV3(c, governor) != 'm' || !de) &&
            GovernsComplement(c, governor, 'v', b, 0) != 0) ||
           (HasReadingE(c, governor) != 0 && (ReadingFeatureE3(c, governor) != 'm' || !de) &&
            GovernsComplement(c, governor, 'e', b, 0) != 0) ||
           (HasReadingA(c, governor) != 0 && GovernsComplement(c, governor, 'a', b, 0) != 0);
}

// The group of the verb before group g, over adverb groups only; 0 when another group comes
// first.
P VerbGroupBefore(TranslationContext &c, P g) {
    // The search starts at g - 2 because g - 1 holds the preposition; for g of 2 or less it finds
    // nothing.
    for (auto h = static_cast<P>(g - 2); h >= 1; --h) {
        const P end = GroupEnd(c, h);
        if (HasReadingV(c, end) != 0)
            return h;
        if (HasReadingD(c, end) == 0)
            return 0;
    }
    return 0;
}

} // namespace

// The answer is 1 when the table has a text for this pair of preposition and noun kind. A nonzero
// flag only asks the question: the function then returns before it changes anything.
int RenderPrepositionByTable(TranslationContext &context, P g, int flag) {
    if (!GroupExists(context, g))
        return 0;
    const P n = GroupEnd(context, g);
    const P start = GroupStart(context, g);
    P b = 0;
    P i = 0;
    // The preposition may open the group itself or end the group before it; i records which group
    // it is in, so that the test for «de» can look at what precedes it.
    if (HasReadingP(context, start) != 0) {
        b = start;
        i = g;
    } else if (g >= 2 && HasReadingP(context, GroupEnd(context, static_cast<P>(g - 1))) != 0) {
        b = GroupEnd(context, static_cast<P>(g - 1));
        i = static_cast<P>(g - 1);
    } else {
        return 0;
    }
    const unsigned char key = P1(context, b);
    // A «de» after a noun or link item is declined when the group has no definite context, which
    // leaves it to the caller's other rules.
    if (key == 'd' && i > 1) {
        const P before = GroupEnd(context, static_cast<P>(i - 1));
        if ((HasReadingN(context, before) != 0 || IsLinkItem(context, before)) &&
            GroupHasDefiniteContext(context, g) == 0)
            return 0;
    }
    const unsigned char kind = N2(context, n);
    for (const TableRow &row : kTable) {
        if (row.key != key)
            continue;
        // A blank kind would match a placeholder, and a zero kind would match the string's
        // terminator, so both are refused before the search. For key 'k' and kind 'y' the letter
        // is at place 3, which gives "on".
        const char *at = kind == ' ' || kind == 0 ? nullptr : std::strchr(row.letters, kind);
        if (at == nullptr)
            return 0;
        if (flag != 0)
            return 1;
        RenderLiteral(context, b, kTableTexts[at - row.letters]);
        if (key == 'd' && GroupSize(context, g) == 1 && IsMannerNoun(context, n)) {
            SetCodeAt(context, b, 5, '0');
            P unused = 0;
            ApplyGroupArticle(context, 2, g, unused);
        }
        return 1;
    }
    return 0;
}

// The table is tried first, then the manner nouns, then the cases in which the preposition is left
// alone, and last the rules by key. The group number may be lower on return, because some rules
// delete groups before it.
void RenderPrepositionForGroup(TranslationContext &context, P &g) {
    if (!GroupExists(context, g))
        return;
    GroupRule rule{context, g};
    if (RenderPrepositionByTable(context, g, 0) != 0) {
        const P n = rule.N();
        // A text from the table normally ends the work. The rules still run for a head with
        // feature 3 '~' after «de» when the next item has P feature 1 'a'; the comparison with the
        // count makes sure there is a next item.
        if (!(rule.n3() == '~' && rule.key() == 'd' && n < Count(context) &&
              P1(context, static_cast<P>(n + 1)) == 'a'))
            return;
    }
    if (g < 2)
        return;
    const P b = rule.B();
    const bool de = rule.key() == 'd';
    if (de && IsMannerNoun(context, rule.N())) {
        SetCodeAt(context, b, 5, '0');
        rule.Article(2);
        return;
    }
    const P twoBack = g > 2 ? GroupEnd(context, static_cast<P>(g - 2)) : P{0};
    // This holds for a time noun without a determiner at its start, unless «de» links it to a noun
    // before it. A governing word clears it again below.
    rule.time = HasReadingT(context, rule.S()) == 0 &&
                (g <= 2 || !de || HasReadingN(context, twoBack) == 0) && rule.n3() == 'q';
    const bool governed = IsGoverned(context, g, b);
    rule.governed = governed;
    if (governed)
        rule.time = false;
    const P verb = VerbGroupBefore(context, g);
    const P s = rule.S();
    // After «de», a possible plural that opens with an adjective or S reading, as in "de grandes
    // villes", keeps the rendering it has.
    if (de && CanBePlural(context, rule.N(), 0) != 0 && GroupSize(context, g) >= 2 &&
        (HasReadingA(context, s) != 0 || HasReadingS(context, s) != 0))
        return;
    // A verb with code 28 'n' keeps «de» before a time noun as it is, unless a parallel group
    // follows, because RuleD may then still build a range.
    if (verb != 0 && de && rule.n3() == 'q' &&
        CodeAt(context, GroupEnd(context, verb), 28) == 'n' && HasParallelGroup(context, g) == 0)
        return;
    if (rule.n2() == 'd' && HasReadingT(context, s) != 0)
        return;
    const bool noArticleNoun =
        CanBePlural(context, rule.N(), 'n') == 0 && CodeAt(context, rule.N(), 3) == '0';
    // A governed preposition normally stops here with its governor's rendering. Heads with one of
    // these feature 3 values, or with a number reading, go on to the rules all the same.
    if (!InSet("q\xE2$\x94\x95~y\xAF\xA2\xA3\xA9", rule.n3()) &&
        HasReadingH(context, rule.N()) == 0 && governed) {
        if (noArticleNoun)
            rule.DeterminerArticle();
        return;
    }
    rule.adverbial = !governed;
    // The adverbial default survives only without a following complement, and only for a time noun
    // or for a noun of kind 'f' that has no determiner. Otherwise it falls back to the time flag,
    // and a rule may still set it.
    if (GroupHasFollowingComplement(context, g) != 0 ||
        (rule.n3() != 'q' && (rule.n2() != 'f' || HasReadingT(context, s) != 0))) {
        // The result is stored so that the rules know whether an article has already been decided.
        if (noArticleNoun)
            rule.article = rule.DeterminerArticle();
        rule.adverbial = rule.time;
    }
    rule.Run();
    // The head is looked up after Run, since the rules may have inserted an article, merged groups
    // or lowered g.
    if (rule.adverbial)
        MakeAdverbial(context, rule.N());
}

void RenderPrepositionBeforePronoun(TranslationContext &, P, P) {}

} // namespace fexlat
