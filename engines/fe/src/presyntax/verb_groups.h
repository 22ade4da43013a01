// The verb-group automaton: the two walks over "LEXVERB." that find the French verb group of
// each verb (negation particles, clitic pronouns, auxiliaries, participles, periphrases), the
// node tests and action codes of both passes, and the operations that keep the group's
// remembered members right while Terms move or disappear under a walk.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// Pass A (early): the preparatory passes, then the walk over nodes 1-46 and 114-262.
void WalkVerbGroupNetworkA(TranslationContext &context);
// Pass B (late): the walk from node 47.
void WalkVerbGroupNetworkB(TranslationContext &context);

// Clears every member of the verb group before a walk from the start item.
void ResetVerbGroupState(TranslationContext &context, std::int16_t start);
// After a Term was inserted at p ('+') or removed from p ('-'), moves every remembered member
// after p one on or one back; with '-' p becomes 0.
void ShiftVerbGroupState(TranslationContext &context, std::int16_t &p, char change);
// Moves the Term at from so that it stands just before the Term at to; from then holds the
// old to and to is one more. 0 when nothing moved (to is from or from + 1, or out of range).
std::int16_t MoveTermBefore(TranslationContext &context, std::int16_t &from, std::int16_t &to);
// Removes the Term at p, sets p to 0 and moves the cursor one back; 0 when p is out of range.
std::int16_t RemoveVerbGroupItem(TranslationContext &context, std::int16_t &p,
                                 std::int16_t &cursor);

// The node tests: 1 when the item matches the node's test position and character.
int TestVerbGroupNodeA(TranslationContext &context, std::int16_t item, int position,
                       unsigned char expected);
int TestVerbGroupNodeB(TranslationContext &context, std::int16_t item, int position,
                       unsigned char expected);
// The action codes of the two passes on the walk's cursor.
void DoVerbGroupActionA(TranslationContext &context, int code, std::int16_t &cursor);
void DoVerbGroupActionB(TranslationContext &context, int code, std::int16_t &cursor);

} // namespace fexlat
