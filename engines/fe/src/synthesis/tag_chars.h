// The tag characters that may lead the text of a translation part: markers the dictionary and
// the rules put in front of a rendering to choose it later. A text "after tags" starts at the
// first byte that is neither a tag character nor a blank.
#pragma once

#include <string>

namespace fexlat {

struct TranslationContext;

// The 40 tag bytes (code page 850).
inline constexpr char kTagChars[] = "\x25\xF8\x3A\x2A\x5E\x5D\x7E\x5B\x60\x28\x7D\x3D\x2B\x24\x2D"
                                    "\x7B\x7F\x3C\x7C\x5F\xA2\xA3\xA4\x3F\xA9\xAC\xAB\xAA\x3E\xAD"
                                    "\xAE\xA6\xE7\xC8\xF0\xA7\xEC\xB9\xBF\x17";
static_assert(sizeof(kTagChars) - 1 == 40);

// 1 for a tag byte (the terminating zero never is one).
int IsTagChar(unsigned char c);
// The first byte of the text that is neither a tag character nor a blank: the terminating
// zero of a text of tags only. A null text reads as the empty text.
const char *SkipTagChars(TranslationContext &context, const char *text);

} // namespace fexlat
