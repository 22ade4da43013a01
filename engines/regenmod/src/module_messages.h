// The module's message boxes: plain OK boxes without an owner window, the
// only way the module reports a failure.
#pragma once

#include <string>

namespace regenmod {

// The label at the head of the module's captions.
inline constexpr const char *kModuleLabel = "REGENMOD";

// Shows an OK box; the 8-bit texts are widened as the system's code page
// (1251) reads them. A null text shows an empty one.
void ShowModuleBox(const char *text, const char *caption);
void ShowModuleBox(const std::string &text, const std::string &caption);

} // namespace regenmod
