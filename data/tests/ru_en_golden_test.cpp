// Russian sentences through the translator core, the real Russian-English engine with its
// synthesis module and the sample data, compared line by line with the English text checked
// in beside them. Setting TRALVEX_GOLDEN_OUT to a file name writes the translation there.
#include "direction_device.h"

#include <gtest/gtest.h>

#include <string>

namespace enru {
namespace {

class RuEnTranslation : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(device.Direction(), nullptr) << device.Problem(); }
    DirectionDevice device{RuEnSetup()};
};

TEST_F(RuEnTranslation, SentencesGiveTheCheckedEnglishText) {
    ExpectGoldenText(*device.Direction(), std::string(RU_EN_GOLDEN_DIR) + "/sentences-ru.txt",
                     std::string(RU_EN_GOLDEN_DIR) + "/expected-en.txt");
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
