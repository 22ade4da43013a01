// Word forms that take more than one ending: participles declined like
// adjectives, personal endings found through the other series of codes,
// the reflexive suffixes, and the fall-backs of nouns and adjectives.
#include "fake_vocabulary.h"
#include "word_forms.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace erxlat::testing {
namespace {

namespace verb_forms_test {

std::string Oem(std::string_view text) {
    return std::string(text);
}

class FormsOfSeveralEndings : public ::testing::Test {
protected:
    void SetUp() override {
        context = MakeContext(0);
        ASSERT_NE(context, nullptr);
        // Participles are declined in the adjective paradigms kNounLast + 7
        // (kind 3) and kNounLast + 1 (kind 4).
        constexpr int kActive = kNounLast + 7;
        constexpr int kPassive = kNounLast + 1;
        const struct {
            int paradigm;
            int form;
            std::string ending;
        } kEndings[] = {
            // noun 13: form 2 missing (form 8 stands in), form 9 missing (form 3)
            {13, 1, ""},
            {13, 2, "&"},
            {13, 8, Oem(platform::oem866("ов"))},
            {13, 9, "&"},
            {13, 3, Oem(platform::oem866("у"))},
            // adjective 62: form 30 missing (form 14 stands in)
            {62, 30, "&"},
            {62, 14, Oem(platform::oem866("ых"))},
            // verb 103: дел-а-; form 5 missing, its code 107 has form 24
            {103, 1, Oem(platform::oem866("а"))},
            {103, 5, "&"},
            {103, 16, Oem(platform::oem866("а"))},
            {103, 24, Oem(platform::oem866("ет"))},
            {103, 13, Oem(platform::oem866("ющ"))},
            {103, 15, Oem(platform::oem866("ем"))},
            // verb 104: мо-; endings that end in a vowel or a consonant
            {104, 1, ""},
            {104, 7, Oem(platform::oem866("ете"))},
            {104, 5, Oem(platform::oem866("ет"))},
            {104, 11, Oem(platform::oem866("ю"))},
            {104, 13, Oem(platform::oem866("ющ"))},
            {kActive, 6, Oem(platform::oem866("его"))},
            {kPassive, 1, Oem(platform::oem866("ый"))},
        };
        for (const auto &row : kEndings)
            fake.endings[{row.paradigm, row.form}] = row.ending;
    }

    std::string Form(std::string_view stem, std::int16_t paradigm, std::int16_t form) {
        char out[kWordFormLength + 1] = {};
        GenerateWordForm(*context, std::string(stem).c_str(), paradigm, form, out);
        return out;
    }

    FakeVocabulary fake;
    std::unique_ptr<TranslationContext> context;
};

TEST_F(FormsOfSeveralEndings, EachCodeGivesItsForm) {
    const std::string del = Oem(platform::oem866("дел"));
    const std::string mo = Oem(platform::oem866("мо"));
    const struct {
        const char *what;
        std::string stem;
        std::int16_t paradigm;
        std::int16_t form;
        std::string expected;
    } kCases[] = {
        {"noun form 2 missing takes form 8", Oem(platform::oem866("дом")), 13, 2,
         Oem(platform::oem866("домов"))},
        {"noun form 9 missing takes form 3", Oem(platform::oem866("дом")), 13, 9,
         Oem(platform::oem866("дому"))},
        {"adjective form 30 missing takes form 14", Oem(platform::oem866("нов")), 62, 30,
         Oem(platform::oem866("новых"))},
        {"active participle: personal form 13, declined in kind 3's paradigm", del, 103, 26,
         Oem(platform::oem866("делающего"))},
        {"passive participle: personal form 15, declined in kind 4's paradigm", del, 103, 73,
         Oem(platform::oem866("делаемый"))},
        {"a reflexive active participle ends in ся, never in шись", del, 103, 1026,
         Oem(platform::oem866("делающегося"))},
        {"a missing personal ending comes from the other series", del, 103, 5,
         Oem(platform::oem866("делает"))},
        {"reflexive after a vowel takes сь", mo, 104, 1007, Oem(platform::oem866("моетесь"))},
        {"reflexive after a consonant takes ся", mo, 104, 1005, Oem(platform::oem866("моется"))},
        {"reflexive code 11 takes сь", mo, 104, 1011, Oem(platform::oem866("моюсь"))},
        {"a participle code without the flag has no suffix", mo, 104, 26,
         Oem(platform::oem866("моющего"))},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Form(c.stem, c.paradigm, c.form), c.expected) << c.what;
}

} // namespace verb_forms_test
} // namespace
} // namespace erxlat::testing
