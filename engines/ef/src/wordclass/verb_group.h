// The verb group: the walk of the verb-group network that recognises an English verb group
// from its first verb item and rewrites it for French (tense, mood, voice, negation and
// question marks in a code template, the French form codes, auxiliaries and modals), the
// attachment of a negation to its verb, and the verb item handler that runs the lexical
// rules of a verb, the walk and the commit of the group.
#pragma once

#include "frame/ef_context.h"

#include "formats/grammar_network.h"

#include <cstdint>
#include <span>

namespace efxlat {

// The stack depth of the walk and its step cap, a fixed number of steps per item: a damaged
// network that loops ends there.
inline constexpr int kVerbWalkStackDepth = 10;
inline constexpr int kVerbWalkStepsPerItem = 512;

// Walks the loaded verb-group network from *start: on return *start is the item the sentence
// walk resumes at, *groupStart the group's first item and *verbItem its last verb. The
// template (256 characters) is rewritten from the default code. Always 1.
int WalkVerbGroupNetwork(TranslationContext &context, std::int16_t *start, std::int16_t *groupStart,
                         std::int16_t *verbItem, char *code);
// The same walk over the given nodes (node k at nodes[k - 1]).
int WalkVerbGroupNetworkOver(TranslationContext &context,
                             std::span<const tvformats::NetworkNode> nodes, std::int16_t *start,
                             std::int16_t *groupStart, std::int16_t *verbItem, char *code);

// Attaches the negation word of the context to verb item i, on the template ActiveTemplate
// points to: its position 26 and that of the walk's start item record where it belongs.
void MarkNegatedVerb(TranslationContext &context, int i);

// The verb at a is followed by an object and then a participle, or by an object and then an
// infinitive; the two actions rewrite the verb for the French construction.
int ObjectThenParticipleFollows(TranslationContext &context, int a);
void MergeParticipleIntoVerb(TranslationContext &context, int a, char *code);
int ObjectThenInfinitiveFollows(TranslationContext &context, int a);
void MarkVerbBeforeInfinitive(TranslationContext &context, int a, char *code);

// The handler of the verb and infinitive classes: *i is the verb item on entry and the last
// item handled on return, *clauseVerbItem the clause's verb item.
void HandleVerbItem(TranslationContext &context, int *i, std::int16_t *clauseVerbItem,
                    int clauseStart);
// Counts a committed verb group and records its sequence position while the list has room.
void RecordVerbGroup(TranslationContext &context);
// A verb coordinated with a future or conditional group takes its tense: 1 and the mark 'f'.
int CarryCoordinatedTense(TranslationContext &context, int a, char *mark);

} // namespace efxlat
