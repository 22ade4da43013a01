/*
 * Finds the groups that serve as a verb's direct and indirect objects. Both searches try a clitic
 * before the verb first, and then turn to a relative pronoun at the start of the clause, marked
 * groups and infinitive complements. Code 17 '!' on the verb opens the wider direct search and
 * code 22 '!' the linked indirect one, matched by 'D' and 'I' in code 11 of the object. Clitic
 * roles are read from the object and subject sets in context.clauses, so the answers depend on
 * what those sets hold at the time of the call.
 */
#include "syntax/clitic_objects.h"

#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::P16;
using clauses::StartOfGroup;
using syntax::PhraseEnd;
using syntax::PhraseStart;

// Tests item positions, not character codes; SetFind gives -1 for an item that is absent.
bool InSet(const clauses::PositionSet &set, std::int16_t item) {
    return clauses::SetFind(set, item) != -1;
}

// Whether the end item of a group before the verb is its clitic of the role.
bool IsCliticOfRole(TranslationContext &context, std::int16_t e, unsigned char role) {
    if (HasReadingM(context, e) == 0)
        return false;
    const auto &w = context.clauses;
    switch (role) {
    case 'b':
        return InSet(w.directObjects, e);
    case 'c':
        // An item in none of the sets may still count as indirect if its form allows it. One
        // already taken as direct object or subject may not.
        return InSet(w.indirectObjects, e) || (CanBeIndirectObject(context, e, -1) != 0 &&
                                               !InSet(w.directObjects, e) && !InSet(w.subjects, e));
    case 'd':
        // Membership alone decides here, without the test of form used for 'c'.
        return InSet(w.directObjects, e) || InSet(w.indirectObjects, e);
    default:
        return false;
    }
}

// The item that ends the verb's clause, or the segment start for a verb in no clause.
std::int16_t ClauseLimit(TranslationContext &context, std::int16_t clause) {
    // Clause c ends at boundary c, so clause 2 gives boundary 2, while its start is boundary 1.
    return clauses::BoundaryAt(context, clause > 0 ? clause : 0);
}

// The group of the clause's first item when that group ends in a relative pronoun (class 'o').
std::int16_t RelativeAtClauseStart(TranslationContext &context, std::int16_t clause,
                                   std::int16_t &start) {
    // Set even when the answer is 0. The callers use it only with a group found, and need clause >
    // 0 for the index.
    start = clauses::BoundaryAt(context, clause - 1);
    const std::int16_t g = GroupOfItem(context, start);
    return g > 0 && Code(context, EndOfGroup(context, g), 0) == 'o' ? g : std::int16_t{0};
}

// The direct object marked 'D' among the groups of a clause that shares a role with the
// verb's (the verb's own clause without one), checked against the verb's agreement.
std::int16_t MarkedObjectOfClause(TranslationContext &context, std::int16_t v,
                                  std::int16_t clause) {
    const std::int16_t shared = clauses::FindClauseSharingRole(context, clause);
    const std::int16_t c = shared > 0 ? shared : clause;
    const std::int16_t first = GroupOfItem(context, clauses::BoundaryAt(context, c - 1));
    const std::int16_t last = GroupOfItem(context, clauses::BoundaryAt(context, c));
    if (first <= 0 || last < first)
        return 0;
    const std::int16_t lastEnd = EndOfGroup(context, last);
    // Another verb in the clause may own a marked object, so objects that fit that verb are left
    // out below.
    const std::int16_t preceding =
        FindPrecedingVerbGroup(context, StartOfGroup(context, first), lastEnd);
    const unsigned char v4 = Code(context, v, 4);
    for (std::int16_t g = first; g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (Code(context, e, 11) != 'D')
            continue;
        if (preceding > 0 && CanBeDirectObject(context, e, EndOfGroup(context, preceding)) != 0)
            continue;
        // Code 4 '0' on the verb waives agreement; otherwise number and gender must both fit.
        if (v4 == '0' || (clauses::AreNumbersCompatible(context, e, v, ' ') != 0 &&
                          clauses::AreGendersCompatible(context, e, v) != 0))
            return g;
        // A plural participle may agree with coordinated objects of which this is the first.
        if (clauses::AreNumbersCompatible(context, e, v, v4) != 0 ||
            GetItemNumber(context, v, v4) != 2 || FindNextConjunct(context, g, lastEnd) <= g)
            continue;
        if (clauses::AreGendersCompatible(context, e, v) != 0 ||
            (GetItemGender(context, v, v4) == 1 &&
             GetItemGender(context, e, Code(context, e, 3)) != 2))
            return g;
    }
    return 0;
}

} // namespace

// Looks twice before the verb: by role among the ends of groups, for 'b', 'c' and 'd' only, then
// by the pronoun's own code 5 for any role. The first match in text order wins within each pass.
std::int16_t FindCliticPronoun(TranslationContext &context, std::int16_t v, unsigned char role) {
    const std::int16_t ps = PhraseStart(context, v);
    const std::int16_t gv = GroupOfItem(context, v);
    if (ps <= 0 || gv <= 0)
        return 0;
    if (role == 'b' || role == 'c' || role == 'd') {
        const std::int16_t from = GroupOfItem(context, ps);
        // Stops before the verb's own group, so a pronoun inside that group is not found.
        for (std::int16_t g = from; g >= 1 && g < gv; ++g)
            if (IsCliticOfRole(context, EndOfGroup(context, g), role))
                return g;
    }
    // Goes item by item, which also reaches a pronoun that is not the end of its group.
    const std::int16_t limit = StartOfGroup(context, gv);
    for (std::int16_t i = ps; i < limit; ++i)
        if (Code(context, i, 0) == 'm' && Code(context, i, 5) == role)
            return GroupOfItem(context, i);
    return 0;
}

std::int16_t HasCliticPronoun(TranslationContext &context, std::int16_t v, unsigned char role) {
    return FindCliticPronoun(context, v, role) > 0 ? 1 : 0;
}

std::int16_t FindDirectObjectGroup(TranslationContext &context, std::int16_t v) {
    const std::int16_t clitic = FindCliticPronoun(context, v, 'b');
    if (clitic > 0)
        return clitic;
    // Without this mark only a clitic can be the direct object, and the later searches are not
    // made.
    if (Code(context, v, 17) != '!')
        return 0;
    const std::int16_t clause = ClauseOfItem(context, v);
    const bool marked = CodeIn(context, v, 2, "OV");
    if (marked && clause > 0) {
        std::int16_t start = 0;
        const std::int16_t g = RelativeAtClauseStart(context, clause, start);
        if (g > 0 && CanBeDirectObject(context, start, v) != 0)
            return g;
        // Final for a verb marked 'O' or 'V' in a clause: a 0 from here does not lead on to the
        // phrase scan.
        return MarkedObjectOfClause(context, v, clause);
    }
    const std::int16_t last = GroupOfItem(context, PhraseEnd(context, v));
    // Scans the whole phrase, including groups before the verb, and requires both the form and the
    // 'D' mark.
    for (std::int16_t g = GroupOfItem(context, PhraseStart(context, v)); g >= 1 && g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        if (CanBeDirectObject(context, e, v) != 0 && Code(context, e, 11) == 'D')
            return g;
    }
    if (CodeIn(context, v, 18, "bB")) {
        const std::int16_t i = FindInfinitiveComplement(context, v, ClauseLimit(context, clause));
        // An infinitive whose phrase opens with a P reading is left to FindIndirectObjectGroup,
        // which accepts exactly that case.
        if (i > 0 && HasReadingP(context, PhraseStart(context, EndOfGroup(context, i))) == 0)
            return i;
    }
    return 0;
}

// firstGroup is the lowest group allowed, and 0 or less starts the phrase scan after the verb's
// group. With firstGroup 5, a clitic in group 3 is ignored and the phrase is scanned from 5.
std::int16_t FindIndirectObjectGroup(TranslationContext &context, std::int16_t v,
                                     std::int16_t firstGroup) {
    const std::int16_t clitic = FindCliticPronoun(context, v, 'c');
    if (clitic > 0 && clitic >= firstGroup)
        return clitic;
    const bool linked = Code(context, v, 22) == '!';
    const std::int16_t clause = ClauseOfItem(context, v);
    // An unlinked verb goes on only with 'b' or 'B' in code 18, and its infinitive complement is
    // tried before the phrase.
    if (!linked) {
        if (!CodeIn(context, v, 18, "bB"))
            return 0;
        const std::int16_t i = FindInfinitiveComplement(context, v, ClauseLimit(context, clause));
        if (i > 0 && HasReadingP(context, PhraseStart(context, EndOfGroup(context, i))) != 0)
            return i;
    }
    if (CodeIn(context, v, 2, "OV") && clause > 0) {
        std::int16_t start = 0;
        const std::int16_t g = RelativeAtClauseStart(context, clause, start);
        if (g > 0 && CanBeIndirectObject(context, start, v) != 0)
            return g;
    }
    const std::int16_t from = firstGroup > 0 ? firstGroup : P16(GroupOfItem(context, v) + 1);
    const std::int16_t last = GroupOfItem(context, PhraseEnd(context, v));
    for (std::int16_t g = from; g >= 1 && g <= last; ++g) {
        const std::int16_t e = EndOfGroup(context, g);
        const bool markedI = Code(context, e, 11) == 'I';
        // The mark must match the link: a linked verb takes only groups marked 'I', an unlinked
        // one only groups without it.
        if (CanBeIndirectObject(context, e, v) == 0 || markedI != linked)
            continue;
        // A group inside a phrase that ends in another item belongs to that item, so only groups
        // directly under the verb, or under nothing, are taken.
        const std::int16_t enclosing = FindEnclosingPhraseGroup(context, e);
        if (enclosing <= 0 || EndOfGroup(context, enclosing) == v)
            return g;
    }
    return 0;
}

} // namespace fexlat
