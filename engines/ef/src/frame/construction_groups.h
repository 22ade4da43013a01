// The translation groups of an item marked for a construction type: 0 '+', 1 and 3 0x06,
// 2 0x05, 4 0x03, 5 0x11 (the marks of the verb's constructions in the dictionary).
#pragma once

#include "frame/ef_context.h"

namespace efxlat {

// Keeps the groups of item i marked for the type (the mark taken off). Without such a group
// types 0, 2 and 3 (type 1 only on an item of class 'v', 'i', 'g' or 'e') keep the groups of
// the transitive construction instead. 0 when nothing was chosen.
int SelectGroupForType(TranslationContext &context, int i, int type);
// Deletes the groups of item i marked for the type (for types 0 to 3 also those of the
// transitive mark '~'); the last group only loses the mark.
void DropGroupsForType(TranslationContext &context, int i, int type);

} // namespace efxlat
