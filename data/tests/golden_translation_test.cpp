// Everyday English through the translator core, the real engine and the sample data,
// compared line by line with the Russian text checked in beside the sentences. Setting
// TRALVEX_GOLDEN_OUT to a file name writes the translation there, so that a changed output
// can be checked by hand before it replaces the expected text.
#include "en_ru_device.h"

#include "translator/translate_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace enru {
namespace {

std::vector<std::string> ReadLines(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Translate(translator::TranslationDirection &direction, const std::string &english) {
    return ToUtf8(translator::TranslateText(direction, FromUtf8(english)));
}

class EnRuTranslation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(device.Direction(), nullptr) << device.Problem(); }
    EnRuDevice device;
};

TEST_F(EnRuTranslation, EverydaySentencesGiveTheCheckedRussianText) {
    const std::vector<std::string> english =
        ReadLines(std::string(EN_RU_GOLDEN_DIR) + "/sentences-en.txt");
    const std::vector<std::string> expected =
        ReadLines(std::string(EN_RU_GOLDEN_DIR) + "/expected-ru.txt");
    ASSERT_FALSE(english.empty());

    std::ostringstream actualText;
    std::vector<std::string> actual;
    for (const std::string &line : english) {
        actual.push_back(Translate(*device.Direction(), line));
        actualText << actual.back() << '\n';
    }
    if (const char *out = std::getenv("TRALVEX_GOLDEN_OUT"))
        std::ofstream(out, std::ios::binary) << actualText.str();

    ASSERT_EQ(actual.size(), expected.size()) << "the expected text has another number of lines";
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1 << ": " << english[i];
}

// The example a person tries first: a plural subject, an irregular past, a number, an
// adjective and a plural object all come back as Russian words.
TEST_F(EnRuTranslation, TheChildrenReadThreeNewBooks) {
    const std::string russian =
        Translate(*device.Direction(), "The children read three new books yesterday.");
    for (const char *word : {"Дети", "три", "книги", "вчера."})
        EXPECT_NE(russian.find(word), std::string::npos) << russian;
    for (const char *english : {"children", "read", "three", "new", "books", "yesterday"})
        EXPECT_EQ(russian.find(english), std::string::npos) << russian;
}

// The template of the installation names the sample user dictionary: its word is known only
// while the template is selected.
TEST_F(EnRuTranslation, TheGeneralTemplateAddsTheUserDictionary) {
    translator::TranslationDirection &direction = *device.Direction();
    ASSERT_EQ(direction.TemplateCount(), 1);
    const std::string without = Translate(direction, "the translator");
    EXPECT_EQ(without.find("ереводчик"), std::string::npos) << without;
    ASSERT_TRUE(translator::SelectTemplate(direction, 0));
    const std::string with = Translate(direction, "the translator");
    EXPECT_NE(with.find("ереводчик"), std::string::npos) << with;
}

} // namespace
} // namespace enru
