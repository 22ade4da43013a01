/*
 * Replaces a few multi-word French expressions with a single item carrying an English phrase,
 * answers two questions about how a sentence opens, and sets participle forms. The Render
 * functions share one path: they return with the list untouched when the neighbours do not fit,
 * otherwise they remove the surplus items, write a new code template and set the text. Removal
 * comes first, so the later steps use positions that have already shifted. The two clause tests
 * write nothing themselves.
 */
#include "homonyms/fixed_expressions.h"

#include "combine_variants.h"
#include "fe_context.h"
#include "homonyms/government.h"
#include "homonyms/item_view.h"
#include "homonyms/lexical_rule_support.h"
#include "homonyms/neighbour_predicates.h"
#include "homonyms/noun_group_scanners.h"
#include "readings.h"

#include <cstring>

namespace fexlat {

namespace {

using homonyms::In;
using homonyms::ItemView;
using homonyms::kSentenceEnd;

// c0 of x in the set given.
bool FirstCodeIn(const ItemView &w, int x, const char *set) {
    return In(set, w.Pos(x, 1));
}

// "fait" as one Term reading "in fact": the item before it goes, its span with it.
void MainForm(TranslationContext &c, int i) {
    // After this call "fait" stands at i - 1, which is why the next two calls write there.
    homonyms::RemoveInto(c, i - 1, i);
    homonyms::Template(c, i - 1, "d00l000000");
    homonyms::SingleVariant(c, i - 1, "in fact");
}

// The item before "fait" becomes the preposition with the text; "fait" and the p after it go.
void PrepositionForm(TranslationContext &c, int i, const char *text) {
    // The higher position goes first, so that i still names "fait" in the second call. With "fait"
    // at 4, items 5 and 4 both go into item 3.
    homonyms::RemoveInto(c, i + 1, i - 1);
    homonyms::RemoveInto(c, i, i - 1);
    homonyms::Template(c, i - 1, "p0^0010d");
    homonyms::SetCode(c, i - 1, 3, 0xA3);
    homonyms::SingleVariant(c, i - 1, text);
    homonyms::SetCode(c, i - 1, 5, '3');
}

// Here i is "fait", so i - 2 is the item before the whole expression. The first test that holds
// decides. This is more than a query: one branch below also recodes item i - 2.
bool MainFormWithoutP(const ItemView &w, int i) {
    const int n = w.n;
    const bool left = i == 2 || FirstCodeIn(w, i - 2, ".?;,:cj");
    const bool right1 = i < n && (FirstCodeIn(w, i + 1, ".?;,:m") || w.GN(i + 1) != 0);
    // One adjective may stand between "fait" and the mark or group that closes the expression on
    // the right.
    const bool right2 =
        i + 1 < n && w.Has(i + 1, 'a') && (FirstCodeIn(w, i + 2, ".?;,:m") || w.GN(i + 2) != 0);
    if (left && (right1 || right2))
        return true;
    if ((i >= 3 && w.Has(i - 2, 'v') && w.F(i - 2, 'v', 0) != '1') ||
        (i >= 4 && w.Has(i - 2, 'd') && w.Has(i - 3, 'v') && w.F(i - 3, 'v', 0) != '1')) {
        // The codes of item i - 2 must be changed here, before MainForm shortens the list and
        // shifts the positions.
        if (i >= 3 && HasClassEEOrEF(w.c, w.P(i - 2)) != 0 && w.Pos(i - 2, 27) == 'e' &&
            w.Has(i, 'e') && w.Un(i) && w.Pos(i, 26) == 'p') {
            homonyms::SetCode(w.c, i - 2, 0, 0xEE);
            homonyms::SetCode(w.c, i - 2, 1, 0xEE);
            homonyms::SetCode(w.c, i - 2, 25, 0xEF);
            homonyms::SetCode(w.c, i - 2, 26, ' ');
        }
        return true;
    }
    if (i >= 4 && HasClassEEOrEF(w.c, w.P(i - 3)) != 0 && w.Has(i - 2, 'e'))
        return true;
    return (i >= 3 && HasClassEEOrEF(w.c, w.P(i - 2)) != 0 && w.Has(i, 'e')) ||
           (i < n && w.Has(i + 1, 'a') && w.Un(i + 1) && !w.Has(i, 'v')) ||
           (i >= 3 && w.Pos(i - 2, 1) == ',' && i < n && (w.Has(i + 1, 'm') || w.GN(i + 1) != 0)) ||
           (i < n && (w.Has(i + 1, 'v') || w.F(i + 1, 'j', 1) == 'e'));
}

} // namespace

void RenderFaitInFact(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (i < 2 || i > w.n || w.Pos(i - 1, 3) != 'i' || std::strcmp(w.Word(i), "fait") != 0)
        return;
    // A following p word of feature 'd' is dealt with entirely here: the return below also covers
    // the case where neither branch fits, so MainFormWithoutP is not tried.
    if (i + 1 < w.n && w.F(i + 1, 'p', 1) == 'd') {
        const bool verbBefore = i - 1 > 1 && w.Has(i - 2, 'v');
        if (w.GN(i + 2) != 0 && w.F(i + 2, 'v', 0) != '0') {
            // When the verb before the expression governs the "de", that word belongs to the verb
            // and must survive, so only two items are merged.
            if (verbBefore && GovernsComplement(context, w.P(i - 2), 'v', 'd', 1) != 0)
                MainForm(context, i);
            else
                PrepositionForm(context, i, "by way of");
        } else if (w.F(i + 2, 'v', 0) == '0') {
            if (verbBefore && CheckComplementFrame(context, w.P(i - 2), 'v', w.P(i + 2), 1) != 0)
                MainForm(context, i);
            else
                PrepositionForm(context, i, "as regards");
        }
        return;
    }
    if (MainFormWithoutP(w, i))
        MainForm(context, i);
}

void RenderToTheFull(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (i <= 1 || i > w.n || w.F(i, 'a', 3) != 'P' || w.F(i - 1, 'p', 1) != 'a')
        return;
    // With a noun still to come the word is an ordinary adjective. The last item has nothing after
    // it, so the search is skipped.
    if (i != w.n && FindNextNoun(context, position) != 0)
        return;
    homonyms::RemoveInto(context, i - 1, i);
    homonyms::Template(context, i - 1, "d00c000000");
    homonyms::SingleVariant(context, i - 1, "to the full");
}

void RenderFurtherTo(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (i < 1 || i >= w.n || w.F(i, 'n', 3) != 'I' || w.F(i + 1, 'p', 1) != 'a')
        return;
    // A matching run of words in front makes this an ordinary noun, as in "la suite à".
    if (i > 1 && PrenominalRunAgrees(context, w.P(i - 1), position) != 0)
        return;
    homonyms::RemoveInto(context, i, i + 1);
    homonyms::Template(context, i, "p000000a");
    homonyms::SetCode(context, i, 3, 0xA3);
    homonyms::SingleVariant(context, i, "further to");
}

std::int16_t FindInitialClauseSubject(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Ex(i) || !w.SentStart(i))
        return 0;
    if (i < w.n && (w.Has(i + 1, 'v') || (w.Has(i, 'n') && w.Has(i + 1, 'a'))))
        return 0;
    // Only the first comma counts. Whatever follows it either gives the answer or ends the search
    // with 0.
    for (int k = i + 1; k + 1 < w.n; ++k) {
        if (FirstCodeIn(w, k, kSentenceEnd))
            return 0;
        if (w.Pos(k, 1) != ',')
            continue;
        const int h = w.GN(k + 1);
        if (h == 0)
            return 0;
        const bool agrees = (w.Has(h, 'm') && w.Agree(i, 'e', h, 'm', 0)) ||
                            (w.Has(h, 'n') && w.Agree(i, 'e', h, 'n', 0));
        if (!agrees)
            return 0;
        return w.Un(h) ? 1 : 2;
    }
    return 0;
}

std::int16_t MatchLeadingNounGroupClause(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    std::int16_t start = 0;
    if (i < 1 || i + 2 >= w.n || FindNounGroupBefore(context, position, start) == 0 || start < 1)
        return 0;
    // Adverbs in front of the group still belong to the opening, so the sentence start is looked
    // for before them.
    int first = start;
    while (first > 1 && w.Has(first - 1, 'd'))
        --first;
    if (!w.SentStart(first))
        return 0;
    int k = i + 1;
    // Each turn takes a separator and the participle after it. With the item at 3, a separator at
    // 4 and a participle at 5, k moves from 4 to 6, where the comma must stand.
    while (k + 1 < w.n && FirstCodeIn(w, k, "/-,c|") && w.Has(k + 1, 'e'))
        k += 2;
    if (k + 1 >= w.n || w.Pos(k, 1) != ',')
        return 0;
    int last = 0;
    if (w.FE(k + 1, last) == 0)
        return 0;
    return last >= 1 && last < w.n && w.Has(last + 1, 'v') ? 1 : 0;
}

void SetEFormClass(TranslationContext &context) {
    const ItemView w(context);
    for (int k = 1; k <= w.n; ++k) {
        if (!w.Has(k, 'e') || !w.Un(k))
            continue;
        // A second code of 'g' is not enough alone; the word must also belong to one of the two
        // verb classes.
        const bool ing = w.F(k, 'v', 0) == '1' || w.Pos(k, 1) == 'g' ||
                         (w.Pos(k, 2) == 'g' && (HasClassEFOrPV(context, w.P(k)) != 0 ||
                                                 HasClassEE(context, w.P(k)) != 0));
        SetVerbFormInAllVariants(context, w.P(k), ing ? 5 : 4);
    }
}

} // namespace fexlat
