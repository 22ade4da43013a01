// Article classes, article items, possessive variants and "de" complements of noun groups.
#include "noun_group_articles.h"

#include "agreement.h"
#include "combine_variants.h"
#include "determiner_rules.h"
#include "group_table.h"
#include "homonyms/homonym_standins.h"
#include "keep_readings.h"
#include "lookup.h"
#include "noun_group_extent.h"
#include "noun_rule_support.h"
#include "pass_standins.h"

#include "feframework/word_items.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <memory>

namespace fexlat {

using namespace nounrules;
using feframework::TranslationVariant;
using feframework::VariantPart;

namespace {

// FindVariantWithMarker answers a place counted from 1, so 0 means that no variant carries one of
// the markers. A null term also answers false.
bool HasMarker(const Term *term, const char *markers) {
    return term != nullptr && term->FindVariantWithMarker(markers) != 0;
}

// A copy of the first variant that carries one of the markers; null when none does.
std::unique_ptr<TranslationVariant> CopyMarkedVariant(const Term &term, const char *markers) {
    const int i = term.FindVariantWithMarker(markers);
    if (i == 0)
        return nullptr;
    const TranslationVariant *v = term.Variant(static_cast<std::int16_t>(i - 1));
    return v == nullptr
               ? nullptr
               : std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant(*v));
}

// Replacing the variant at index GetCount() adds one at the end. On success the term owns the
// variant and v lets go of it; on failure v still owns it and frees it when the caller's pointer
// goes out of scope.
void Append(Term &term, std::unique_ptr<TranslationVariant> &v) {
    if (v != nullptr && term.ReplaceVariant(term.GetCount(), v.get()) != 0)
        v.release();
}

bool EndsWithIng(const VariantPart *part) {
    if (part == nullptr)
        return false;
    const std::size_t n = std::strlen(part->text);
    // The length must exceed three, so "ing" alone does not count, while "king" with its four
    // letters does.
    return n > 3 && std::strcmp(part->text + n - 3, "ing") == 0;
}

// Only the first variant is looked at. Null comes back for a null term, a term without variants
// and a first variant without parts, so EndsWithIng has to accept null.
const VariantPart *LastPartOfFirstVariant(const Term *term) {
    const TranslationVariant *v = term == nullptr ? nullptr : term->Variant(0);
    return v == nullptr || v->GetCount() == 0
               ? nullptr
               : v->Part(static_cast<std::int16_t>(v->GetCount() - 1));
}

} // namespace

// The class is read by CanTakeArticle: 0 sets no limit, 1 refuses an article, 2 and 3 admit only
// the article type of the same number, and 4 admits each type but 1 and 2.
int ArticleClassOfItem(TranslationContext &context, std::int16_t x) {
    const Term *term = ItemAt(context, x);
    if (term == nullptr)
        return 0;
    const unsigned char n5 = N5(context, x);
    const unsigned char capital = CodeAt(context, x, 30);
    const bool name = n5 == 'g' || n5 == 'n';
    int r = 0;
    switch (CodeAt(context, x, 3)) {
    case 'M': {
        const TranslationVariant *v = term->Variant(0);
        // One variant made of one part leaves the item at class 0. Several variants, several parts
        // or no variant at all give class 1.
        r = term->GetCount() == 1 && v != nullptr && v->GetCount() == 1 ? 0 : 1;
        break;
    }
    case 't':
        r = 1;
        break;
    case 'U':
        // Mark 'U' is stricter than the default branch: there a capital mark 'C' also gives a name
        // class 1, here only 'L' does.
        r = name && capital == 'L' ? 1 : 0;
        break;
    case 'b':
        r = 4;
        break;
    case 'e':
        r = 2;
        break;
    case 'z':
        r = 3;
        break;
    default:
        r = name && (capital == 'L' || capital == 'C') ? 1 : 0;
        break;
    }
    // An item marked as standing in brackets or quotes gets class 0 whatever the switch found, so
    // this test has to come last.
    const unsigned char enclosure = CodeAt(context, x, 29);
    return enclosure == '(' || enclosure == '"' ? 0 : r;
}

int ArticleTypeOfDeterminer(TranslationContext &context, std::int16_t d) {
    const unsigned char t1 = T1(context, d);
    return t1 == 'b' ? 2 : t1 == 'a' ? 3 : 1;
}

// The group keeps an article it already has: an item with a t reading is returned as it is, and
// article text gives 0. Otherwise a new item is made at the group's start. Because that moves the
// later items up by one, current is raised too, and callers must not use item numbers they read
// before the call.
std::int16_t InsertArticleInGroup(TranslationContext &context, int type, std::int16_t g,
                                  std::int16_t &current) {
    if (type == 1)
        return 0;
    const std::int16_t start = GroupStart(context, g);
    const std::int16_t end = GroupEnd(context, g);
    if (start < 1 || ItemAt(context, start) == nullptr)
        return 0;
    std::int16_t a = start;
    // The article may stand behind an item whose s feature 2 is 'a' or 'd'. The loop moves a only
    // to an item with a t reading, and the checks below return for such an item, so the insertion
    // is reached only with a equal to start.
    for (std::int16_t i = start; i < end; ++i) {
        const unsigned char s2 = ReadingFeatureS(context, i, 2);
        if ((s2 == 'a' || s2 == 'd') && HasReadingT(context, static_cast<std::int16_t>(i + 1))) {
            a = static_cast<std::int16_t>(i + 1);
            break;
        }
    }
    if (HasArticleText(context, a) != 0)
        return 0;
    if (HasReadingT(context, a) != 0)
        return a;
    // The count shows whether the copy was really inserted. Without this check a failed insertion
    // would go on to overwrite the group's own first item with the article template.
    const std::int16_t before = Count(context);
    PrefixGroupWithCopyOfEnd(context, g);
    if (Count(context) == before)
        return 0;
    // ShiftRememberedItems moves entries greater than the slot, so start - 1 moves the entry at
    // start as well. With start 4 the slot is 3: a remembered 4 becomes 5 and a remembered 3
    // stays.
    std::int16_t over = static_cast<std::int16_t>(start - 1);
    ShiftRememberedItems(context, over, '+', false);
    presyntax::WriteCodeTemplate(context, start, "t00z000", 20);
    RenderLiteral(context, start, "@");
    // The group's end is read again here, because the value in end was taken before the insertion.
    SelectVariantsByGenderNumber(context, start, GroupEnd(context, g), 0);
    SetCodeAt(context, start, 5, type == 3 || type == 5 ? 'a' : 'b');
    ++current;
    return start;
}

// Two refusals come first: type 1 and a group that already has article text. After that a class is
// sought, first at the group's last item and then from the start on, and the first class other
// than 0 decides in the last line.
int CanTakeArticle(TranslationContext &context, int type, std::int16_t g) {
    const std::int16_t start = GroupStart(context, g);
    const std::int16_t end = GroupEnd(context, g);
    if (type == 1 || HasArticleText(context, start) != 0)
        return 0;
    // An article with a literal first part behind an s item with feature 'a' or 'd' counts as
    // already present. This is the same place where InsertArticleInGroup looks for one.
    for (std::int16_t i = start; i < end; ++i) {
        const unsigned char s2 = ReadingFeatureS(context, i, 2);
        const auto next = static_cast<std::int16_t>(i + 1);
        const Term *t = ItemAt(context, next);
        const VariantPart *first = t == nullptr ? nullptr : t->GetVariantPart(0, 0);
        if ((s2 == 'a' || s2 == 'd') && HasReadingT(context, next) != 0 && first != nullptr &&
            first->paradigm == feframework::kLiteralParadigm)
            return 0;
    }
    int c = ArticleClassOfItem(context, end);
    for (std::int16_t j = start; c == 0 && j < end; ++j) {
        c = ArticleClassOfItem(context, j);
        if (c != 0)
            break;
        const Term *t = ItemAt(context, j);
        const VariantPart *first = t == nullptr ? nullptr : t->GetVariantPart(0, 0);
        // A possessive counts only when its first part is literal or has one of two paradigms
        // counted from AdjectiveBase(). It gives class 1, as do an m and an h reading, and the
        // loop then ends because c is no longer 0.
        const bool possessive =
            HasReadingS(context, j) != 0 && first != nullptr &&
            (first->paradigm == AdjectiveBase() + 17 || first->paradigm == AdjectiveBase() + 18 ||
             first->paradigm == feframework::kLiteralParadigm);
        if (possessive || HasReadingM(context, j) != 0 || HasReadingH(context, j) != 0)
            c = 1;
    }
    if (c == 0 && CodeAt(context, end, 28) == 'h')
        c = 1;
    // Class 4 with type 3 gives 1, and with type 2 gives 0. Class 2 with type 2 gives 1, with type
    // 3 it gives 0. Class 1 gives 0 for each type.
    return c == 0 || (c == 4 && type != 2) || (type == c && c != 1) ? 1 : 0;
}

// The possessive's variants are narrowed in steps: some are put aside, the noun picks one marker
// to keep, the paradigm choice and the marker drops follow, and then the saved copies return. The
// order matters, since a copy must be taken before the step that could remove its original.
void SelectPossessiveVariants(TranslationContext &context, std::int16_t p, std::int16_t n) {
    Term *possessive = ItemAt(context, p);
    if (possessive == nullptr)
        return;
    // e holds form 2 of the noun's paradigm. It stays empty when the noun has no noun part, and
    // then the first "{" branch below cannot be taken.
    char e[feframework::kText86 + 1] = "";
    if (const VariantPart *noun = FindNounPart(context, n))
        GetFlexText(context, e, sizeof e, noun->paradigm, 2);
    possessive->DropVariantsWithMarker("\xE7");
    std::unique_ptr<TranslationVariant> asideNo;
    // With two or more variants those marked \xAA leave the term before the choice. One copy, of
    // the first of them, comes back near the end, so it takes no part in the selection.
    const unsigned char p25 = CodeAt(context, p, 25);
    if ((p25 == '-' || p25 == 'W') && possessive->GetCount() >= 2) {
        asideNo = CopyMarkedVariant(*possessive, "\xAA");
        possessive->DropVariantsWithMarker("\xAA");
    }
    std::unique_ptr<TranslationVariant> asideSet = CopyMarkedVariant(*possessive, "\xB9\xEC");
    const unsigned char n3 = N3(context, n);
    const bool s = S1(context, p) == 's';
    // The first condition that fits sets k, and each one also asks that the possessive really has
    // a variant with that marker, so the keep step is not run for a marker nobody carries. When k
    // stays null, the variants all go on to the next step.
    const char *k = nullptr;
    if ((n3 == 'g' || n3 == 0xE8 || CodeAt(context, n, 3) == 'i') && HasMarker(possessive, "\xA2"))
        k = "\xA2";
    else if (HasMarker(possessive, "{") && CanBeMasculine(context, n, 0) == 0 && !s &&
             std::strcmp(e, "&") != 0 && e[0] != 0)
        k = "{";
    else if ((InSet("pw\xA8\xEB%m", n3) || N5(context, n) == 'm') && HasMarker(possessive, "\xA3"))
        k = "\xA3";
    else if (n3 == 'y' && HasMarker(possessive, "\xA4"))
        k = "\xA4";
    else if (HasMarker(possessive, "{") && CanBeFeminine(context, n, 0) != 0 && !s)
        k = "{";
    if (k != nullptr)
        possessive->KeepVariantsWithMarker(k);
    possessive->SelectVariantsByParadigm(AdjectiveBase(), VerbBase());
    possessive->DropVariantsWithMarker("\xA2\xA3\xF8");
    if (!s)
        possessive->DropVariantsWithMarker("{");
    possessive->DropVariantsWithMarker("\xA4");
    // A lone variant of two parts gets a second one beside it, made of the literal "as" and a copy
    // of the second part. It is added after the \xF8 drop above, so that drop does not see it.
    if (D1(context, p) == 'n' && possessive->GetCount() == 1) {
        const TranslationVariant *only = possessive->Variant(0);
        if (only != nullptr && only->GetCount() == 2) {
            // The literal below is written in two pieces because a hex escape takes in each hex
            // digit that follows: in one piece, the 'a' of "as" would be read as part of \xF8. If
            // a part cannot be appended, the unfinished variant is freed here.
            std::unique_ptr<TranslationVariant> as(new (std::nothrow) TranslationVariant);
            const VariantPart *second = only->Part(1);
            if (as != nullptr &&
                as->AppendPart("\xF8"
                               "as",
                               feframework::kLiteralParadigm, 0) &&
                as->AppendPart(second->text, second->paradigm, second->formCode))
                Append(*possessive, as);
        }
    }
    Append(*possessive, asideNo);
    // The copy taken at the start returns only if the steps above left no variant marked \xB9 or
    // \xEC, so the term does not get the same variant twice.
    if (!HasMarker(possessive, "\xB9\xEC"))
        Append(*possessive, asideSet);
    // Before a noun with mark 'i' each variant has to end in "of". The last word is checked first
    // so that a variant already ending in it does not get a second one; a variant without a last
    // word gets it too.
    if (CodeAt(context, n, 3) == 'i')
        for (std::int16_t i = 0; i < possessive->GetCount(); ++i) {
            const char *last = LastWordOfVariant(context, p, i);
            if (last == nullptr || std::strcmp(last, "of") != 0)
                possessive->AddPartAt(i, feframework::kLiteralParadigm, 0, "of", 1);
        }
}

// The conditions are alternatives, and the first that holds answers 1. Some look inside the group,
// at an adjective in its first or second item, and the others at what follows its end.
int GroupHasDefiniteContext(TranslationContext &context, std::int16_t g) {
    const NounGroupState &s = State(context);
    const std::int16_t start = GroupStart(context, g);
    const std::int16_t end = GroupEnd(context, g);
    if (start < end && HasReadingA(context, start) != 0)
        return 1;
    if (start + 1 < end && HasReadingA(context, static_cast<std::int16_t>(start + 1)) != 0)
        return 1;
    // A following "de" counts here only while the noun stack goes on beyond this group's end.
    const auto next = static_cast<std::int16_t>(end + 1);
    if (s.nounStackTop > 0 && end < NounEntry(context, s.nounStackTop) && IsDe(context, next))
        return 1;
    // The limit on g keeps g + 2 at 249 or below. The pattern is a next group ending in "de" and
    // one after it ending in a noun.
    if (g < 248 && GroupEnd(context, static_cast<std::int16_t>(g + 2)) > 0 &&
        IsDe(context, GroupEnd(context, static_cast<std::int16_t>(g + 1))) &&
        HasReadingN(context, GroupEnd(context, static_cast<std::int16_t>(g + 2))) != 0)
        return 1;
    const unsigned char j1 = ReadingFeatureJ(context, next, 1);
    if (end < Count(context) && (j1 == 'e' || j1 == 'b'))
        return 1;
    if (CodeAt(context, next, 1) == 'o')
        return 1;
    return HasReadingP(context, next) != 0 &&
                   CodeAt(context, static_cast<std::int16_t>(end + 2), 1) == 'o'
               ? 1
               : 0;
}

// Unlike GroupHasDefiniteContext, this accepts a "de" after the group whatever the noun stack
// holds, and it ignores adjectives inside the group. An end below 1 means there is no group to
// look behind.
int GroupHasFollowingComplement(TranslationContext &context, std::int16_t g) {
    const NounGroupState &s = State(context);
    const std::int16_t end = GroupEnd(context, g);
    const auto next = static_cast<std::int16_t>(end + 1);
    if (end < 1)
        return 0;
    if (s.nounStackTop > 0 && end < NounEntry(context, s.nounStackTop) && IsDe(context, next))
        return 1;
    const unsigned char j1 = ReadingFeatureJ(context, next, 1);
    if (j1 == 'e' || j1 == 'b' || CodeAt(context, next, 1) == 'o' || IsDe(context, next))
        return 1;
    return HasReadingP(context, next) != 0 &&
                   CodeAt(context, static_cast<std::int16_t>(end + 2), 1) == 'o'
               ? 1
               : 0;
}

// An answer of 1 makes MergeDeComplement leave both nouns as they are, so the complement keeps its
// "of". Each test is enough alone, and most read single features of the head a or the complement
// b.
int KeepsOfComplement(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const unsigned char a2 = N2(context, a);
    const unsigned char a3 = N3(context, a);
    const unsigned char a5 = N5(context, a);
    const unsigned char b2 = N2(context, b);
    const unsigned char b3 = N3(context, b);
    const auto next = static_cast<std::int16_t>(b + 1);
    if (GovernsNextP(context, b, 'n') != 0 || a3 == 'y' || a3 == 'Q' || InSet("ngb", a5))
        return 1;
    if (a3 == 'q' && (a2 == 'f' || b2 != 'd') && b3 == 'q')
        return 1;
    if (CodeAt(context, b, 28) == 'h' || InSet("$\x94\x95\xA7", a3) || a2 == 'h' ||
        (b2 == 'c' && a2 == 'f'))
        return 1;
    if (HasReadingE(context, next) != 0 && CheckAgreement(context, b, 'n', next, 'e', 0) != 0)
        return 1;
    // Here the complement is followed by an item with P1 'a' and then a noun group of the same
    // agreement class as b. The class is compared only when b has one other than '0' or 0.
    if (next < Count(context) && P1(context, next) == 'a' && b3 != '0' && b3 != 0) {
        const std::int16_t found = FindNounGroupFrom(context, static_cast<std::int16_t>(b + 2));
        if (found > 0 && SameAgreementClass(context, N3(context, found), b3) != 0)
            return 1;
    }
    return CodeAt(context, a, 15) == 'U' ? 1 : 0;
}

// At least one item must lie between head and last. An answer of 0 does not always mean that
// nothing changed: once past the RangeFits check, a failed compound has already lost its \xA1
// variants on the complement side.
int MergeDeComplement(TranslationContext &context, std::int16_t a, std::int16_t b, std::int16_t &) {
    if (ItemAt(context, a) == nullptr || ItemAt(context, b) == nullptr || b <= a + 1)
        return 0;
    if (KeepsOfComplement(context, a, b) != 0)
        return 0;
    // A merge that would pass a variant's limits is refused before anything changes.
    if (!RangeFits(context, a, b))
        return 0;
    // A compound needs a variant marked \xA1 in every noun from a + 2 to b, and one noun without
    // it spoils the whole chain. The next loop then keeps just those variants in all the nouns, or
    // drops them in all, so that the two kinds are not mixed.
    bool compound = true;
    for (auto i = static_cast<std::int16_t>(a + 2); i <= b; ++i)
        if (HasReadingN(context, i) != 0 && FindVariantMarkedA1(context, i) == 0)
            compound = false;
    for (auto i = static_cast<std::int16_t>(a + 1); i <= b; ++i) {
        if (HasReadingN(context, i) == 0)
            continue;
        if (compound)
            ItemAt(context, i)->KeepVariantsWithMarker("\xA1");
        else
            ItemAt(context, i)->DropVariantsWithMarker("\xA1");
    }
    if (compound) {
        ItemAt(context, a)->DropVariantsWithMarker("\xA1");
        const auto link = static_cast<std::int16_t>(a + 1);
        const bool linked = CodeAt(context, link, 1) == ',' || HasReadingC(context, link) != 0;
        const auto h = static_cast<std::int16_t>(linked ? a + 3 : a + 2);
        // Further nouns come in steps of three: o, a joining item at o + 1, and the next noun at o
        // + 3. With a = 1, h = 3 and b = 6 the text of item 4 and the variants of item 6 go into
        // item 3; with b = 5 the loop does not run.
        for (std::int16_t o = h; o + 3 <= b;) {
            const char *de = presyntax::FirstPartText(context, static_cast<std::int16_t>(o + 1));
            char text[feframework::kText86 + 1];
            vocab32::CopyStringMax(de, text, feframework::kText86);
            AddLiteral(context, h, text, 0);
            o = static_cast<std::int16_t>(o + 3);
            CombineTermVariants(context, o, h, h);
        }
        // The default modifier is the last item. It becomes a + 2 behind a "de", and a + 3 when a
        // link follows the head and the head has an adjective before it or feature 14 is 'K'.
        std::int16_t x = b;
        if (IsDe(context, link)) {
            x = static_cast<std::int16_t>(a + 2);
        } else if (linked && b >= a + 3 &&
                   (HasReadingA(context, static_cast<std::int16_t>(a - 1)) != 0 ||
                    ReadingFeatureN(context, a, 14) == 'K')) {
            char text[feframework::kText86 + 1];
            vocab32::CopyStringMax(presyntax::FirstPartText(context, link), text,
                                   feframework::kText86);
            AddLiteral(context, static_cast<std::int16_t>(a + 3), text, 0);
            x = static_cast<std::int16_t>(a + 3);
        }
        CombineTermVariants(context, x, a, a);
        return 1;
    }
    const Term *head = ItemAt(context, a);
    const VariantPart *headLast = LastPartOfFirstVariant(head);
    // Without a compound one case is still merged: a head with a single variant ending in "ing"
    // and exactly one item between it and the complement, as in "reading books". If the complement
    // ends in "ing" too, the two stay apart.
    if (b == a + 2 && N2(context, a) != 'f' && !InSet("ng", N5(context, b)) &&
        head->GetCount() == 1 && EndsWithIng(headLast) && !InSet("abem[q", N3(context, b)) &&
        !EndsWithIng(LastPartOfFirstVariant(ItemAt(context, b)))) {
        CombineTermVariants(context, a, b, a);
        return 1;
    }
    return 0;
}

// Entry j is the name, entry j - 2 its head noun. All refusals come before the first change, so an
// answer of 0 leaves the items untouched.
int MergeNameComplement(TranslationContext &context, int j) {
    const NounGroupState &s = State(context);
    if (j <= 1 || !StackEntryIsNoun(context, j - 2))
        return 0;
    const std::int16_t c = NounEntry(context, j);
    const std::int16_t d = NounEntry(context, j - 2);
    const auto next = static_cast<std::int16_t>(c + 1);
    const auto after = static_cast<std::int16_t>(c + 2);
    // A comma or conjunction followed by an item with the same N3 and N5 features means that the
    // name is one of a series, and a genitive made from one member would split it.
    if ((CodeAt(context, next, 1) == ',' || CodeAt(context, next, 1) == 'c') &&
        N3(context, c) == N3(context, after) && N5(context, c) == N5(context, after))
        return 0;
    if (P1(context, next) == 'a' &&
        SameAgreementClass(context, N3(context, c), N3(context, after)) != 0)
        return 0;
    if (!IsDe(context, static_cast<std::int16_t>(c - 1)) || InSet("$\x94\x95", N3(context, d)) ||
        N2(context, d) == 0x94)
        return 0;
    std::int16_t from = 0;
    std::int16_t to = 0;
    // The name goes behind the articles, possessives and numerals of the head. With the group
    // starting at 1, an article at 1, the head at 2, "de" at 3 and the name at 4, the search runs
    // from 1 to 2, skips the article and gives f = 2.
    if (j == 2) {
        const std::int16_t q = s.groupQuantifierItem;
        from = q > 0 && HasReadingP(context, static_cast<std::int16_t>(q + 1)) != 0
                   ? static_cast<std::int16_t>(q + 2)
                   : s.groupStartItem;
        to = d;
    } else {
        from = static_cast<std::int16_t>(NounEntry(context, j - 3) + 1);
        to = c;
    }
    std::int16_t f = 0;
    for (std::int16_t i = from; i >= 1 && i <= to; ++i)
        if (HasReadingT(context, i) == 0 && HasReadingS(context, i) == 0 &&
            HasReadingH(context, i) == 0) {
            f = i;
            break;
        }
    Term *name = ItemAt(context, c);
    if (f == 0 || name == nullptr || !PairFits(context, c, f))
        return 0;
    // Form 4 is for a name that can be feminine and cannot be masculine; a name open to both
    // genders takes form 3.
    const std::int16_t form =
        CanBeFeminine(context, c, 0) != 0 && CanBeMasculine(context, c, 0) == 0 ? 4 : 3;
    bool merged = false;
    for (std::int16_t v = 0; v < name->GetCount(); ++v) {
        TranslationVariant *variant = name->Variant(v);
        // The search runs from the last part back and stops at the first noun part that really has
        // the form; "&" or an empty text means that it has none. One variant with the form is
        // enough to go on.
        for (std::int16_t k = static_cast<std::int16_t>(variant->GetCount() - 1); k >= 0; --k) {
            VariantPart *part = variant->Part(k);
            if (IsNounParadigm(part->paradigm) == 0)
                continue;
            char text[feframework::kText86 + 1];
            GetFlexText(context, text, sizeof text, part->paradigm, form);
            if (std::strcmp(text, "&") == 0 || text[0] == 0)
                continue;
            part->formCode = form;
            merged = true;
            break;
        }
    }
    if (!merged)
        return 0;
    RenderTermVariants(context, c);
    WrapVariantsInQuotes(context, f);
    CombineTermVariants(context, c, f, f);
    // Mark 't' gives the item article class 1 in ArticleClassOfItem, so CanTakeArticle will not
    // put an article in front of the genitive through this item.
    SetCodeAt(context, f, 3, 't');
    return 1;
}

// A "well" at the end of a variant is taken off and added again with 0 as the last argument, where
// the "of" that has to end a possessive is added with 1.
void SeparateTrailingWell(TranslationContext &context, std::int16_t x) {
    Term *term = ItemAt(context, x);
    if (term == nullptr)
        return;
    term->DropVariantsWithMarker("%^]~[(}=+$-|_");
    for (std::int16_t i = 0; i < term->GetCount(); ++i) {
        TranslationVariant *v = term->Variant(i);
        // A variant made of "well" alone is left as it is, since removing its one part would leave
        // it empty.
        if (v == nullptr || v->GetCount() < 2)
            continue;
        const auto last = static_cast<std::int16_t>(v->GetCount() - 1);
        if (!IsLiteralPart(v->Part(last), "well"))
            continue;
        v->RemoveAt(last);
        term->AddPartAt(i, feframework::kLiteralParadigm, 0, "well", 0);
    }
}

} // namespace fexlat
