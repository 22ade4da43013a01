/*
 * Builds English constructions that cannot be made word by word, by replacing, moving or recoding
 * items and groups. RenderLetterClosing and RenderToo change the item list itself, so they also
 * correct the positions kept in the clause workspace. The other functions keep the items where
 * they are and change texts and codes. Item positions and group numbers count from 1, while the
 * list calls InsertAt and MoveItem take positions from 0, which explains the subtractions.
 */
#include "synthesis/fixed_constructions.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/complement_searches.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/correlatives.h"
#include "synthesis/predicates.h"
#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

#include <array>
#include <memory>
#include <new>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::SetCode;
using clauses::StartOfGroup;

} // namespace

// The new item is built completely before the first old one is removed. A bad range, failed memory
// or a failed rendering therefore leaves the list as it was.
void RenderLetterClosing(TranslationContext &context, std::int16_t first, std::int16_t last) {
    feframework::LexColl &lex = *context.lexColl;
    const feframework::Term *source = clauses::ItemAt(context, first);
    if (source == nullptr || last < first || last > lex.GetCount())
        return;
    auto copy = std::unique_ptr<feframework::Term>(new (std::nothrow) feframework::Term);
    if (copy == nullptr)
        return;
    // The copy keeps the first item's remaining data; only the rendering and the codes at index 0
    // to 9 are replaced.
    copy->Assign(*source);
    if (copy->SetSingleVariant(synthesis::kLiteral, 0, "sincerely Yours") != 0)
        return;
    copy->codes[0] = 'd';
    for (std::size_t k = 1; k <= 9; ++k)
        copy->codes[k] = '0';
    const std::int16_t removed = static_cast<std::int16_t>(last - first + 1);
    // The same position is removed each time, because the following items move down into it. For
    // items 5 to 7 position 5 is removed three times.
    for (std::int16_t k = 0; k < removed; ++k)
        lex.RemoveTerm(first);
    // A nonzero result means the list has taken the item over, so the local owner lets go of it.
    // Otherwise the copy is freed here.
    if (lex.InsertAt(static_cast<std::int16_t>(first - 1), copy.get()) != 0)
        copy.release();
    // The segment's end moves back with the items it follows; items of later segments stay.
    std::int16_t &end = context.clauses.segmentEnd;
    // With items 5 to 7 replaced and the end at 10, three items go and one comes, so the end
    // becomes 10 - 3 + 1 = 8.
    if (end > last)
        end = static_cast<std::int16_t>(end - removed + 1);
    else
        end = lex.GetCount();
}

std::int16_t MarkSecondGroupPlus(TranslationContext &context, std::int16_t firstGroup,
                                 std::int16_t secondGroup) {
    ApplySubjectAgreement(context, firstGroup, secondGroup);
    SetCode(context, EndOfGroup(context, secondGroup), 23, '+');
    return secondGroup;
}

// The codes are set on the group's last item, but the text goes on its first, so "that is" comes
// before the whole group. Nothing happens unless the last item passes the negative test.
void RenderThatIs(TranslationContext &context, std::int16_t group) {
    if (!synthesis::GroupExists(context, group))
        return;
    const std::int16_t x = EndOfGroup(context, group);
    if (IsNegativeItem(context, x) == 0)
        return;
    if (syntax::Has(context, x, Reading::C)) {
        KeepReadingC(context, x);
    } else {
        // An item without reading C is given the codes of class 'c' by hand: index 10 to 29 blank,
        // the unused low places '0', then the letters that tell its kind.
        for (int k = 10; k <= 29; ++k)
            SetCode(context, x, k, ' ');
        for (const int k : {1, 2, 6, 7, 8, 9})
            SetCode(context, x, k, '0');
        SetCode(context, x, 0, 'c');
        SetCode(context, x, 3, 'a');
        SetCode(context, x, 4, 's');
        SetCode(context, x, 5, 'c');
    }
    synthesis::Single(context, StartOfGroup(context, group), "that is");
}

// Moves the last item of the next group in front of this group's last item and makes one group of
// the two. The positions that the clause workspace holds for the moved-over item are corrected
// along with it.
void RenderToo(TranslationContext &context, std::int16_t group) {
    const std::int16_t next = static_cast<std::int16_t>(group + 1);
    if (!synthesis::GroupExists(context, group) || !synthesis::GroupExists(context, next))
        return;
    // The group must lie before the one that closes the current clause, so that the next group
    // still belongs to the same clause.
    const std::int16_t closingGroup =
        GroupOfItem(context, clauses::BoundaryAt(context, context.clauses.currentClause));
    if (closingGroup <= group)
        return;
    const std::int16_t n = EndOfGroup(context, next);
    const std::int16_t p = EndOfGroup(context, group);
    synthesis::Single(context, n, "@");
    clauses::ClauseWorkspace &w = context.clauses;
    // The item at p is pushed to p + 1 by the one put before it, so a subject at 4 becomes a
    // subject at 5.
    if (w.currentSubject == p)
        w.currentSubject = static_cast<std::int16_t>(p + 1);
    // These four sets may hold position p as well. Their entries are looked up before the move,
    // under the old position, and raised by one after it has succeeded.
    const std::array<clauses::PositionSet *, 4> sets = {&w.subjects, &w.nominalCandidates,
                                                        &w.directObjects, &w.indirectObjects};
    std::array<std::int16_t, 4> noted{};
    for (std::size_t k = 0; k < sets.size(); ++k)
        noted[k] = clauses::SetFind(*sets[k], p);
    if (context.lexColl->MoveItem(static_cast<std::int16_t>(n - 1),
                                  static_cast<std::int16_t>(p - 1)) == 0)
        return;
    // The span is widened to n before the next group is deleted, so that its items stay covered by
    // a group.
    clauses::SetGroupSpan(context, group, StartOfGroup(context, group), n);
    clauses::DeleteGroup(context, next);
    for (std::size_t k = 0; k < sets.size(); ++k)
        if (noted[k] >= 0)
            ++sets[k]->elements[static_cast<std::size_t>(noted[k])];
    synthesis::Single(context, n, "too");
    SetCode(context, n, 4, 'M');
    SetCode(context, n, 5, 'f');
}

// Works from the outside in: the subject, the verb, the que item, then an adverb between verb and
// que. The agreement is left to the end.
std::int16_t RenderItHasNearly(TranslationContext &context, std::int16_t subject, std::int16_t verb,
                               std::int16_t que) {
    synthesis::Single(context, subject, "it", static_cast<std::int16_t>(synthesis::AdjBase() + 22),
                      1);
    // The verb gets two inflected parts, "ha" in the paradigm of "have" and an empty text in the
    // paradigm of "be". The second part has no stem of its own and takes its whole form, "been",
    // from the paradigm.
    if (feframework::Term *term = clauses::ItemAt(context, verb)) {
        term->SetSingleVariant(
            static_cast<std::int16_t>(synthesis::VerbBase() + kHaveParadigmOffset), 1, "ha");
        term->AddPartToAllVariants(synthesis::BeParadigm(), 4, "", 1);
    }
    RenderThatConjunction(context, GroupOfItem(context, que));
    const std::int16_t adverbGroup = FindAdverbGroupInPhrase(context, verb, que);
    if (adverbGroup > 0) {
        // Only letters 'j', 'q' and '1' at index 4 are rendered here: 'q' gives "nearly", the
        // other two "already". Another adverb keeps its own English.
        const std::int16_t x = EndOfGroup(context, adverbGroup);
        if (Code(context, x, 3) == 'b' && clauses::CodeIn(context, x, 4, "jq1"))
            synthesis::Single(context, x, Code(context, x, 4) == 'q' ? "nearly" : "already");
    }
    // Must follow the new renderings of subject and verb, because it is run on the pair as it now
    // stands.
    RenderPredicate(context, GroupOfItem(context, verb), GroupOfItem(context, subject));
    return 1;
}

} // namespace fexlat
