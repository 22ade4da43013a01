/*
 * Settles how a negated group says its negation in English. RenderNoDeterminer runs early and only
 * prepares: it puts marked "no" renderings in front of the old ones. RenderNeitherNor later keeps
 * or drops these marks according to the conjunctions around the group and, where no mark decided
 * the matter, writes "neither", "nor" or "no" itself. RenderOnly withdraws the marks for a
 * restriction and does nothing to a group without them, so it depends on the earlier marking. The
 * three communicate through the marker byte in the variant texts and through code[24], which also
 * stops a settled group from being rendered twice.
 */
#include "synthesis/negated_determiners.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/conjunct_transfer.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "readings.h"
#include "rule_services.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"
#include "unknown_words.h"

#include "feframework/word_items.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::Term;
using feframework::TranslationVariant;
using synthesis::AddInFront;
using synthesis::DropMarked;
using synthesis::HasMarked;
using synthesis::KeepMarked;
using synthesis::Single;

// Each marker is one byte in front of a variant's text. It lets a later step pick out or drop
// those variants while the others stay as they were.
constexpr char kNoMarker[] = "\xAA";
constexpr char kRestrictedPronoun[] = "\xF8";
constexpr char kOnlyMarker[] = "\xAE";
constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;

bool IsCoordinator(TranslationContext &context, std::int16_t e) {
    // The test of e comes first because RenderNeitherNor passes 0 when there is no group in front.
    return e >= 1 && IsCoordinatingConjunction(context, e) != 0;
}

// The group of a search result, 0 for none.
std::int16_t GroupOfFound(TranslationContext &context, std::int16_t item) {
    // The comma and parenthesis searches may find nothing; a result of 0 or less must not be
    // looked up as an item.
    return item > 0 ? GroupOfItem(context, item) : std::int16_t{0};
}

// "any" in the determiner's text (after its tags and preposition) becomes "no": "anything"
// gives "nothing". False when the text holds no "any".
bool ReplaceAny(TranslationContext &context, std::int16_t s, bool apply) {
    Term *term = clauses::ItemAt(context, s);
    TranslationVariant *variant = term != nullptr ? term->Variant(0) : nullptr;
    if (variant == nullptr || variant->Count() == 0)
        return false;
    char *text = variant->Part(0)->text;
    const char *after = SkipLeadingPreposition(context, s, variant);
    // The skipped text must lie inside this part, as the pointer difference below is used as a
    // length. A pointer to anywhere else counts as "no any here".
    if (after == nullptr || after < text || after > text + std::strlen(text))
        return false;
    const char *any = std::strstr(after, "any");
    if (any == nullptr)
        return false;
    // With apply false this is only a question. RenderNoDeterminer asks first, copies the item,
    // and then calls again to make the change.
    if (apply) {
        // The text up to the preposition's end is kept, "no" is written, and the rest follows from
        // three characters after the start of "any": "anything" leaves "thing". What stands
        // between the preposition and "any" is not carried over.
        const std::string rebuilt =
            std::string(text, static_cast<std::size_t>(after - text)) + "no" + std::string(any + 3);
        // strncpy writes no terminator when the text fills the whole length, so it is set by hand.
        std::strncpy(text, rebuilt.c_str(), feframework::kText86);
        text[feframework::kText86] = 0;
    }
    return true;
}

// The item that carries "no" takes the marked renderings, its old ones behind them.
void MarkNoRenderings(TranslationContext &context, std::int16_t h, std::unique_ptr<Term> saved) {
    Term *term = clauses::ItemAt(context, h);
    if (term == nullptr)
        return;
    const vocab32::CWideString marker = WideFromEngineText(kNoMarker);
    // Marks the variants there now. This has to come before the copies are added, because the old
    // renderings must stay unmarked to survive when the marked ones are dropped.
    for (std::int16_t k = 0; k < term->GetCount(); ++k)
        PrependToFirstPart(context, *term->Variant(k), marker);
    if (saved == nullptr)
        return;
    for (std::int16_t k = 0; k < saved->GetCount(); ++k) {
        // The term owns a copy once Add accepts it. The first failure ends the loop, and the
        // unique_ptr frees the copy that was not taken.
        auto copy = std::unique_ptr<TranslationVariant>(new (std::nothrow)
                                                            TranslationVariant(*saved->Variant(k)));
        if (copy == nullptr || term->Add(copy.get()) < 0)
            break;
        copy.release();
    }
}

// Null stands for a missing item and for a failed allocation alike; MarkNoRenderings accepts it
// and then adds no old renderings.
std::unique_ptr<Term> CopyOf(TranslationContext &context, std::int16_t i) {
    const Term *term = clauses::ItemAt(context, i);
    return term != nullptr ? std::unique_ptr<Term>(new (std::nothrow) Term(*term)) : nullptr;
}

// Step 4 of the neither-nor rendering: a k item of kind a that stands alone ("non") renders
// "no".
bool StandsAlone(TranslationContext &context, std::int16_t g, std::int16_t e, std::int16_t n) {
    const std::int16_t left = FindLeftComma(context, e, 1, 0, 0);
    const std::int16_t right = FindRightComma(context, e, 1, 0, 0);
    // The commas may lie in the neighbouring groups: for g = 4 the left one may be in group 3 or
    // later, the right one in group 5 or earlier. A right comma that was not found gives 0, which
    // would pass the upper limit, hence the separate test for gr > 0.
    const std::int16_t gl = GroupOfFound(context, left);
    const std::int16_t gr = GroupOfFound(context, right);
    const bool boundary = clauses::FindBoundary(context, e) != -1;
    if (IsBetweenCommas(context, e, 1, 0, 0) != 0 && gl >= g - 1 && gr > 0 && gr <= g + 1)
        return true;
    // The same distances apply to a pair of parentheses around the item.
    if (IsInParenthetical(context, e, 0, 0) != 0) {
        const std::int16_t ps = GroupOfFound(context, FindParentheticalStart(context, e, 0, 0));
        const std::int16_t pe = GroupOfFound(context, FindParentheticalEnd(context, e, 0, 0));
        if (ps >= g - 1 && pe > 0 && pe <= g + 1)
            return true;
    }
    if (CodeIn(context, e, 28, "\"(") || Code(context, e, 19) == '~' || Code(context, e, 20) == '~')
        return true;
    // A clause boundary can take the place of one comma: the item itself or the last item of the
    // next group on one side, the last item of the group before on the other.
    if (boundary && gr > 0 && gr <= g + 1)
        return true;
    if (clauses::FindBoundary(context, n) != -1 && left > 0 && gl == g - 1)
        return true;
    if (boundary && left > 0 && gl >= g - 1)
        return true;
    return g > 1 && clauses::FindBoundary(context, EndOfGroup(context, P16(g - 1))) != -1 &&
           left > 0 && gl == g;
}

// Step 6d with one coordinator: "neither" in front of the first conjunct, "nor" in front of
// the others. Answers the item that carries "neither", or -1.
std::int16_t NeitherNorOfList(TranslationContext &context, std::int16_t g, std::int16_t i,
                              std::int16_t f1) {
    std::int16_t r = -1;
    feframework::CPointerArray *list = CollectConjuncts(
        context, EndOfGroup(context, i), StartOfGroup(context, i), EndOfGroup(context, f1), 0);
    if (list == nullptr)
        return r;
    const std::int16_t count = list->GetCount();
    // The list holds items, not numbers. IndexOf counts from 0 and item positions from 1, so 1 is
    // added before the group is looked up.
    const auto groupAt = [&](std::int16_t j) {
        return GroupOfItem(context, P16(context.lexColl->IndexOf(list->GetItem(j)) + 1));
    };
    std::int16_t j = 1;
    // Passes over conjuncts that are already rendered, but stops at the last one without testing
    // it. With three conjuncts of which the first has 'N', j is 2: the second then gets "neither"
    // and the third "nor".
    while (j < count && Code(context, EndOfGroup(context, groupAt(j)), 24) == 'N')
        ++j;
    const std::int16_t g0 = count > 0 ? groupAt(j) : std::int16_t{0};
    if (count > 0 && j == count && g0 == g) {
        // The group is the last conjunct: "et" stays a plain "and".
        const std::int16_t c = EndOfGroup(context, P16(g - 1));
        Single(context, c, "and");
        SetCode(context, c, 1, 'c');
        SetCode(context, c, 24, '+');
        // Puts j past the end so that the loop below is skipped. The -1 returned then sends
        // RenderNeitherNor on to the group's own determiner.
        j = P16(count + 1);
    }
    for (; j <= count; ++j) {
        const std::int16_t gj = groupAt(j);
        const std::int16_t ej = EndOfGroup(context, gj);
        const std::int16_t sj = StartOfGroup(context, gj);
        if (gj <= 0)
            continue;
        // This conjunct has no negation mark of its own. For the group being rendered the word
        // goes on the item in front of it; for another conjunct it is added in front of the first
        // item.
        if (!CodeIn(context, ej, 24, "-WN")) {
            if (gj == g) {
                const std::int16_t c = EndOfGroup(context, P16(g - 1));
                if (gj == g0) {
                    Single(context, c, "neither");
                    r = c;
                } else {
                    KeepMarked(context, c, kNoMarker);
                }
                SetCode(context, c, 24, 'N');
            } else {
                if (gj == g0)
                    r = EndOfGroup(context, P16(gj - 1));
                AddInFront(context, sj, gj == g0 ? "neither" : "nor");
            }
        } else {
            // The marked "no" renderings go before the word is added, otherwise the conjunct would
            // be negated twice, as in "neither no".
            for (std::int16_t k = sj; k < ej; ++k)
                DropMarked(context, k, kNoMarker);
            if (gj == g0)
                r = sj;
            AddInFront(context, sj, gj == g0 ? "neither" : "nor");
        }
        // With 'N' here a later RenderNeitherNor call for this conjunct returns at once.
        SetCode(context, ej, 24, 'N');
    }
    DeleteConjunctList(context, list);
    return r;
}

// Step 6: a group after a coordinating conjunction.
std::int16_t CoordinatedNegation(TranslationContext &context, std::int16_t g, std::int16_t e,
                                 std::int16_t open, std::int16_t q) {
    // The conjuncts lie in the groups from f0 to f1. The value f0 may be 0 or less, in which case
    // the range starts at g itself.
    std::int16_t f0 = FindFirstConjunct(context, e, q, 0);
    const std::int16_t f1 = FindFirstConjunct(context, e, q, 1);
    if (f0 >= g && g >= f1) {
        // Coordinated with no other group: the conjunction carries the negation.
        const std::int16_t c = EndOfGroup(context, P16(g - 1));
        SetCode(context, c, 24, 'N');
        KeepMarked(context, c, kNoMarker);
        return c;
    }
    const std::int16_t i = f0 <= 0 ? g : f0;
    const std::int16_t before = EndOfGroup(context, P16(i - 1));
    // A conjunction already stands in front of the first conjunct, inside the same clause, so
    // there is one for the first conjunct as well. The conjunctions then keep their marked
    // renderings and no word has to be added to the conjuncts.
    if (i > GroupOfItem(context, open) && i > 1 && IsCoordinator(context, before)) {
        SetCode(context, before, 24, 'N');
        clauses::TransferConjuncts(context, before, q);
        for (std::int16_t k = i; k <= f1; ++k) {
            const std::int16_t c = EndOfGroup(context, P16(k - 1));
            if (IsCoordinator(context, c))
                KeepMarked(context, c, kNoMarker);
            SetCode(context, c, 24, 'N');
        }
        // With an empty range the loop wrote nothing, and the conjunction in front is the item
        // that carries the negation.
        return i > f1 ? before : EndOfGroup(context, f1);
    }
    clauses::TransferConjuncts(context, EndOfGroup(context, i), q);
    const std::int16_t b0 = clauses::BoundaryAt(context, 0);
    // Counting starts at the item before the first conjunct, but not before the first boundary.
    const std::int16_t from = before > b0 ? before : b0;
    const std::int16_t n = CountCoordinators(context, from, EndOfGroup(context, f1));
    // One conjunction between the conjuncts, as in "A ni B", leaves no place for "neither", so it
    // has to be added in front of a conjunct.
    if (n == 1)
        return NeitherNorOfList(context, g, i, f1);
    std::int16_t r = -1;
    // No coordinator in the range: nothing to write.
    std::int16_t c =
        FindCoordinatorGroup(context, StartOfGroup(context, i), EndOfGroup(context, f1));
    if (c <= 0)
        return r;
    // With several conjunctions the words replace them: for conjunctions in groups 4 and 6, group
    // 4 becomes "neither", group 6 "nor", and the answer is the last item of group 7. Without a
    // second one found the answer stays -1.
    Single(context, EndOfGroup(context, c), "neither");
    SetCode(context, EndOfGroup(context, c), 24, 'N');
    // Each search starts after the last coordinator, so the loop ends within the group table.
    for (int steps = 0; steps < clauses::kMaxItemPosition; ++steps) {
        const std::int16_t next = FindCoordinatorGroup(context, StartOfGroup(context, P16(c + 1)),
                                                       EndOfGroup(context, f1));
        if (next <= c)
            break;
        c = next;
        Single(context, EndOfGroup(context, c), "nor");
        SetCode(context, EndOfGroup(context, c), 24, 'N');
        r = EndOfGroup(context, P16(c + 1));
    }
    return r;
}

} // namespace

// The carrier of "no" is the determiner of class 's' if there is one, else the first modifier,
// else the first item. Its old renderings are copied before it is changed, so that the choice can
// be taken back later.
vocab32::CWideString RenderNoDeterminer(TranslationContext &context, std::int16_t g) {
    const std::int16_t s = StartOfGroup(context, g);
    const std::int16_t e = EndOfGroup(context, g);
    if (s <= 0 || e < s)
        return {};
    for (std::int16_t i = s; i <= e; ++i)
        if (HasMarked(context, i, kNoMarker)) {
            SetCode(context, e, 24, 'N');
            return vocab32::CWideString(u"OK");
        }
    const std::int16_t det = FindClassInGroup(context, g, 's');
    std::int16_t h = 0;
    std::unique_ptr<Term> saved;
    if (det <= 0) {
        // An item with reading M that translates to nothing has no English noun for "no" to stand
        // before.
        if (HasReadingM(context, e) != 0 && clauses::HasEmptyTranslation(context, e) != 0)
            return {};
        const std::int16_t modifier = FindFirstModifierInGroup(context, g);
        h = modifier > 0 ? modifier : s;
        // The copy must precede SetGroupArticle, which writes "no" into the group.
        saved = CopyOf(context, h);
        SetGroupArticle(context, g, "no");
    } else {
        h = det;
        if (clauses::HasEmptyTranslation(context, det) != 0) {
            saved = CopyOf(context, det);
            Single(context, det, "no");
        } else if (ReplaceAny(context, det, false)) {
            saved = CopyOf(context, det);
            ReplaceAny(context, det, true);
        } else {
            // A determiner with some other text is left alone, and so is code[24]; the empty
            // result tells the caller that nothing was done.
            return {};
        }
    }
    MarkNoRenderings(context, h, std::move(saved));
    SetCode(context, e, 24, 'N');
    return vocab32::CWideString(u"OK");
}

// Works from the cheapest evidence to the most expensive: a code already set, marked renderings,
// the conjunction in front, and last the determiner.
std::int16_t RenderNeitherNor(TranslationContext &context, std::int16_t g) {
    const std::int16_t s = StartOfGroup(context, g);
    const std::int16_t e = EndOfGroup(context, g);
    if (s <= 0 || e < s)
        return -1;
    std::int16_t r = -1;
    // Settled before, by this function or by the rendering of another conjunct.
    if (CodeIn(context, e, 24, "N+"))
        return e;
    const std::int16_t before = g > 1 ? EndOfGroup(context, P16(g - 1)) : std::int16_t{0};
    // A conjunction in front that is not itself '+' may carry the negation, so the group gives up
    // its own marked renderings and is provisionally positive.
    if (IsCoordinator(context, before) && Code(context, before, 24) != '+') {
        for (std::int16_t i = s; i <= e; ++i) {
            DropMarked(context, i, kNoMarker);
            if (CodeIn(context, i, 24, "-W"))
                SetCode(context, i, 24, '+');
        }
    } else {
        for (std::int16_t i = s; i <= e; ++i) {
            // The first marked item keeps its marked renderings and becomes the answer; later
            // items lose theirs, so that "no" appears once in the group.
            if (r != -1) {
                DropMarked(context, i, kNoMarker);
            } else if (HasMarked(context, i, kNoMarker)) {
                KeepMarked(context, i, kNoMarker);
                r = i;
            }
            if (CodeIn(context, i, 24, "-W"))
                SetCode(context, i, 24, 'N');
        }
    }
    // A group that ends in a verb reading takes no article or conjunct treatment.
    if (syntax::Has(context, e, Reading::V)) {
        SetCode(context, e, 24, 'N');
        return r;
    }
    const auto &w = context.clauses;
    const std::int16_t q = clauses::BoundaryAt(context, w.currentClause);
    const std::int16_t open = clauses::BoundaryAt(context, w.currentClause - 1);
    // The group must lie before the group of the closing boundary, so that group g + 1, looked at
    // next, still belongs to the sentence.
    if (IsKItemOfKindA(context, e) != 0 && g < GroupOfItem(context, q)) {
        const std::int16_t n = EndOfGroup(context, P16(g + 1));
        if ((HasReadingJ(context, n) == 0 || clauses::HasEmptyTranslation(context, n) != 0) &&
            StandsAlone(context, g, e, n))
            Single(context, e, "no");
    }
    if (r != -1) {
        SetCode(context, e, 24, 'N');
        return r;
    }
    // A conjunction in front counts only when the group lies behind the opening boundary. If the
    // conjunct rendering answers -1, the determiner below still has to carry the negation.
    if (GroupOfItem(context, open) < g && IsCoordinator(context, before)) {
        r = CoordinatedNegation(context, g, e, open, q);
        if (r != -1)
            return r;
    }
    const std::int16_t det = FindClassInGroup(context, g, 's');
    if (det <= 0) {
        const feframework::VariantPart *part = clauses::GetPreferredPart(context, e);
        // As in RenderNoDeterminer, an empty M item gets no article; here r is still -1.
        if (HasReadingM(context, e) != 0 && part != nullptr && std::strcmp(part->text, "@") == 0)
            return r;
        SetGroupArticle(context, g, "no");
        const std::int16_t modifier = FindFirstModifierInGroup(context, g);
        r = modifier > 0 ? modifier : s;
        SetCode(context, e, 24, 'N');
        return r;
    }
    const feframework::VariantPart *part = clauses::GetPreferredPart(context, det);
    // An empty determiner has no text to change and becomes "no" outright; otherwise an "any" in
    // it is turned into "no".
    if (part != nullptr && std::strcmp(part->text, "@") == 0) {
        Single(context, det, "no");
        return det;
    }
    if (ReplaceAny(context, det, true))
        return det;
    return r;
}

void RenderOnly(TranslationContext &context, std::int16_t g) {
    const std::int16_t s = StartOfGroup(context, g);
    const std::int16_t e = EndOfGroup(context, g);
    if (s <= 0 || e < s)
        return;
    // Groups that were never given a marked rendering are left untouched, including their
    // code[24].
    bool any = false;
    for (std::int16_t i = s; i <= e; ++i)
        if (HasMarked(context, i, kNoMarker)) {
            DropMarked(context, i, kNoMarker);
            any = true;
        }
    if (!any)
        return;
    SetCode(context, e, 24, '+');
    const std::int16_t q = clauses::BoundaryAt(context, context.clauses.currentClause);
    // The rest concerns only a pronoun whose next group holds the closing boundary, with a que
    // item as that boundary.
    if (IsPronounKindR(context, e) == 0 || GroupOfItem(context, q) != g + 1 ||
        IsQueItem(context, q) == 0)
        return;
    // "ne ... que" after a restricted pronoun: the pronoun renders empty, "que" "only".
    const std::int16_t left = FindLeftComma(context, e, 1, 0, 0);
    if (IsBetweenCommas(context, e, 1, 0, 0) != 0 && GroupOfFound(context, left) == g - 1) {
        // Between commas the marked renderings are preferred, and "@" and "only" are written where
        // an item has none.
        if (HasMarked(context, e, kRestrictedPronoun))
            KeepMarked(context, e, kRestrictedPronoun);
        else
            Single(context, e, "@");
        if (HasMarked(context, q, kOnlyMarker))
            KeepMarked(context, q, kOnlyMarker);
        else
            Single(context, q, "only");
        return;
    }
    // Outside commas nothing is invented: the pronoun must already have its marked rendering and
    // must not have one of the listed letters at code 11. Pronoun and que change together, since
    // one without the other would lose or double the restriction.
    if (!CodeIn(context, e, 11, "DISPAF") && HasMarked(context, e, kRestrictedPronoun)) {
        KeepMarked(context, e, kRestrictedPronoun);
        KeepMarked(context, q, kOnlyMarker);
    }
}

} // namespace fexlat
