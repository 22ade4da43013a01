// Clitic and object finders: the clitic pronoun of a role in a verb's phrase before the verb's
// group, and the direct- and indirect-object groups of a verb, the clitic first and then the
// groups of the verb's phrase. They only read; each answers a group, 0 for none.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The group of the verb's clitic of the role: 'b' a direct object, 'c' an indirect object (or
// a pronoun that can be one and has no other role), 'd' either; for these and for any other
// letter, failing that, the group of the first pronoun of class 'm' whose case (code[5]) is the
// letter.
std::int16_t FindCliticPronoun(TranslationContext &context, std::int16_t verb, unsigned char role);
std::int16_t HasCliticPronoun(TranslationContext &context, std::int16_t verb, unsigned char role);
std::int16_t FindDirectObjectGroup(TranslationContext &context, std::int16_t verb);
// From the first group given (0 or less: the group after the verb's).
std::int16_t FindIndirectObjectGroup(TranslationContext &context, std::int16_t verb,
                                     std::int16_t firstGroup);

} // namespace fexlat
