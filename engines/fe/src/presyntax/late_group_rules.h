// The last passes over the GroupTable before the one-item group decisions: renderings that
// only show at group level ("should", "for", "of", "even", "another", "language", a title
// with its name), the joins of groups that belong together, the rebuild of the table from
// left to right (an auxiliary with its participles and adjectives, a preposition with the
// group after it) and the marks that the clause analysis reads on the last item of a group.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The passes in order, once per chunk: the rendering rules, the group-level rules and the
// group-end marks (the rebuild is not run yet: see the definition).
void RunLateGroupRules(TranslationContext &context);
// The first two passes on their own.
void RunLateRenderingRules(TranslationContext &context);
void RunLateGroupLevelRules(TranslationContext &context);
// The third and fourth passes on their own.
void RebuildGroupTable(TranslationContext &context);
void MarkGroupEnds(TranslationContext &context);

// The verb-form letter of a form code: 'b' for the infinitive '0', 'y' for the present
// participle '1', 'v' for any other.
inline unsigned char VerbFormLetter(unsigned char c) {
    return c == '0' ? 'b' : c == '1' ? 'y' : 'v';
}

} // namespace fexlat
