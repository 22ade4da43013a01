// Reads of the clause's group stack for the transfer rules. Group g spans
// the items after GroupItem(g - 1) up to GroupItem(g), its head; entry 0 is
// the item that closed the previous clause. A group number below 0 or past
// the entry after the last group names item 0, the sentinel, so that a rule
// that looks one group before the first or a few groups past the last reads
// an empty item instead of a stale entry.
#pragma once

#include <cstdint>

namespace erxlat {

struct TranslationContext;

std::int16_t GroupCount(const TranslationContext &context);
std::int16_t GroupItem(const TranslationContext &context, int g);
std::int16_t GroupValue(const TranslationContext &context, int g);
// The first item of group g: the item after the clause start for group 1 (or
// below), else the item after the head of group g - 1.
std::int16_t GroupFirstItem(const TranslationContext &context, int g);
// Position p of the head item of group g.
unsigned char GroupCode(const TranslationContext &context, int g, int p);
std::int16_t ClauseStartItem(const TranslationContext &context);

} // namespace erxlat
