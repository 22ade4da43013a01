// Russian sentences through the translator core, the real Russian-English engine with its
// synthesis module and the sample data, compared line by line with the English text checked
// in beside them. Setting TRALVEX_GOLDEN_OUT to a file name writes the translation there.
#include "en_ru_device.h"
#include "ru_en_device.h"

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

std::string Translate(translator::TranslationDirection &direction, const std::string &russian) {
    return ToUtf8(translator::TranslateText(direction, FromUtf8(russian)));
}

class RuEnTranslation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(device.Direction(), nullptr) << device.Problem(); }
    RuEnDevice device;
};

TEST_F(RuEnTranslation, SentencesGiveTheCheckedEnglishText) {
    const std::vector<std::string> russian =
        ReadLines(std::string(RU_EN_GOLDEN_DIR) + "/sentences-ru.txt");
    const std::vector<std::string> expected =
        ReadLines(std::string(RU_EN_GOLDEN_DIR) + "/expected-en.txt");
    ASSERT_FALSE(russian.empty());
    std::ostringstream actualText;
    std::vector<std::string> actual;
    for (const std::string &line : russian) {
        actual.push_back(Translate(*device.Direction(), line));
        actualText << actual.back() << '\n';
    }
    if (const char *out = std::getenv("TRALVEX_GOLDEN_OUT"))
        std::ofstream(out, std::ios::binary) << actualText.str();
    ASSERT_EQ(actual.size(), expected.size()) << "the expected text has another number of lines";
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1 << ": " << russian[i];
}

// A word of the sample user dictionary is known only while the template is selected.
TEST_F(RuEnTranslation, TheGeneralTemplateAddsTheUserDictionary) {
    translator::TranslationDirection &direction = *device.Direction();
    ASSERT_EQ(direction.TemplateCount(), 1);
    EXPECT_EQ(Translate(direction, "переводчик"), "переводчик");
    ASSERT_TRUE(translator::SelectTemplate(direction, 0));
    // The first word of the text takes a capital.
    EXPECT_EQ(Translate(direction, "переводчик"), "Translator");
}

} // namespace
} // namespace enru
