// Subject finders: the subject group of a verb to the left of its phrase (or an inverted one
// after it), the subject that the verb's marks name, and the plural-kind nominal group next
// to an item's phrase. Items are 1-based positions, groups 1-based GroupTable numbers; the
// finders answer 0 for none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The subject group of the verb among the groups from first to last (callers pass the verb's
// phrase start as first): 0 when the verb takes no subject there, -1 when none was found.
// It may settle the reading of an ambiguous item and merge a connector of kind c with the
// noun group after it.
std::int16_t FindSubjectGroupInRange(TranslationContext &context, std::int16_t verb,
                                     std::int16_t first, std::int16_t last);
std::int16_t FindSubjectGroupBeforeVerb(TranslationContext &context, std::int16_t verb);
// 1 when FindSubjectGroupBeforeVerb finds a group; the two answer alike.
std::int16_t HasSubjectBeforeVerb(TranslationContext &context, std::int16_t verb);
std::int16_t HasSubjectBeforeVerbB(TranslationContext &context, std::int16_t verb);
// The group whose end item carries the subject mark 'S' and the class letter the verb names
// at code[26], not beyond the limit.
std::int16_t FindMarkedSubjectGroup(TranslationContext &context, std::int16_t verb,
                                    std::int16_t limit);
std::int16_t FindMarkedNeighbourGroup(TranslationContext &context, std::int16_t item);

} // namespace fexlat
