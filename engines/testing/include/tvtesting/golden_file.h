// The golden-file check of a direction: every line of a file of sentences
// translated and compared with the same line of the expected file checked
// in beside it. Setting TRALVEX_GOLDEN_OUT to a file name writes the
// translation there, so that a changed output can be checked by hand before
// it replaces the expected text.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tvtesting {

// The lines of a text file without their line ends ("\n" or "\r\n").
std::vector<std::string> ReadLines(const std::string &path);

using LineTranslator = std::function<std::string(const std::string &line)>;

// Runs the check with GoogleTest expectations; a failure names the line and
// its sentence.
void ExpectGoldenFile(const std::string &sentences, const std::string &expected,
                      const LineTranslator &translate);

} // namespace tvtesting
