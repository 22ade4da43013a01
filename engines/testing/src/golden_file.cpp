/*
 * Translates a file of sentences line by line and compares the result with a file of expected
 * lines, which must match in number and order.
 */
#include "tvtesting/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tvtesting {

std::vector<std::string> ReadLines(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // Binary mode leaves the carriage return in place, so "a\r\n" and "a\n" both have to come
        // out as "a".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

void ExpectGoldenFile(const std::string &sentences, const std::string &expected,
                      const LineTranslator &translate) {
    const std::vector<std::string> source = ReadLines(sentences);
    const std::vector<std::string> wanted = ReadLines(expected);
    // A file that cannot be opened also gives no lines, and without this check two missing files
    // would pass.
    ASSERT_FALSE(source.empty()) << "no sentences in " << sentences;

    std::ostringstream actualText;
    std::vector<std::string> actual;
    for (const std::string &line : source) {
        actual.push_back(translate(line));
        actualText << actual.back() << '\n';
    }
    // Written before the comparisons, so the new text is there even when they fail.
    if (const char *out = std::getenv("TRALVEX_GOLDEN_OUT"))
        std::ofstream(out, std::ios::binary) << actualText.str();

    // Stops here on a mismatch, since the loop below indexes both lists by the same number.
    ASSERT_EQ(actual.size(), wanted.size()) << "the expected text has another number of lines";
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], wanted[i]) << "line " << i + 1 << ": " << source[i];
}

} // namespace tvtesting
