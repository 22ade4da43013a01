// Russian word forms built from a stem, a paradigm and a form code over the
// fake inflection table: endings, the fall-backs for missing forms and the
// verb forms built from more than one ending.
#include "fake_vocabulary.h"
#include "word_forms.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace erxlat::testing {
namespace {

namespace word_forms_test {

// Copies the converted literal into a string of its own, so table rows and expected values can
// store it and compare it byte for byte with engine output.
std::string Oem(std::string_view text) {
    return std::string(text);
}

class WordForms : public ::testing::Test {
protected:
    void SetUp() override {
        context = MakeContext(0);
        // A fatal failure here keeps the test body from running, so the tests dereference context
        // without checking it again.
        ASSERT_NE(context, nullptr);
        // An ending of "&" stands for a form the paradigm lacks. Noun forms 3 and 9 are both
        // marked, so the step between the two numbers finds nothing either, while form 8 can still
        // reach the ending of form 2.
        const struct {
            int paradigm;
            int form;
            std::string ending;
        } kEndings[] = {
            // noun 11: собак-а, genitive plural missing
            {11, 1, Oem(platform::oem866("а"))},
            {11, 2, Oem(platform::oem866("и"))},
            {11, 8, "&"},
            {11, 3, "&"},
            {11, 9, "&"},
            // adjective 61: больш-ой, masculine accusative missing
            {61, 1, Oem(platform::oem866("ой"))},
            {61, 3, Oem(platform::oem866("ому"))},
            {61, 4, "&"},
            {61, 28, "&"},
            // verb 101: сп-ать; no perfective stem (form 16)
            {101, 1, ""},
            {101, 2, Oem(platform::oem866("ать"))},
            {101, 5, Oem(platform::oem866("ит"))},
            {101, 16, "&"},
            // verb 102: сме-ять
            {102, 1, ""},
            {102, 2, Oem(platform::oem866("ять"))},
            {102, 5, Oem(platform::oem866("ёт"))},
            {102, 16, "&"},
        };
        for (const auto &row : kEndings)
            fake.endings[{row.paradigm, row.form}] = row.ending;
    }

    // The stem is copied because a string_view need not be zero-terminated; the copy lives until
    // the call returns.
    std::string Form(std::string_view stem, std::int16_t paradigm, std::int16_t form) {
        char out[kWordFormLength + 1] = {};
        GenerateWordForm(*context, std::string(stem).c_str(), paradigm, form, out);
        return out;
    }

    // Declared before context, so it is destroyed after it and the endings outlast the context.
    FakeVocabulary fake;
    std::unique_ptr<TranslationContext> context;
};

struct FormCase {
    const char *what;
    std::string stem;
    std::int16_t paradigm;
    std::int16_t form;
    std::string expected;
};

// The missing forms show which ending steps in: noun code 8 is "&", so 8 - 6 = 2 supplies "и";
// adjective code 4 ends up with the "ому" of code 3. Verb codes above 100 have no rows of their
// own: 105 and 108 put an auxiliary before the infinitive of form 2, and 1005 and 1002 add "ся" to
// the endings of forms 5 and 2.
TEST_F(WordForms, BuildsEachFormFromTheTable) {
    const FormCase kCases[] = {
        {"noun form", Oem(platform::oem866("собак")), 11, 1, Oem(platform::oem866("собака"))},
        {"missing noun form falls back six codes down", Oem(platform::oem866("собак")), 11, 8,
         Oem(platform::oem866("собаки"))},
        {"a form missing in both numbers keeps the mark", Oem(platform::oem866("собак")), 11, 3,
         Oem(platform::oem866("собак&"))},
        {"adjective form", Oem(platform::oem866("больш")), 61, 1, Oem(platform::oem866("большой"))},
        {"missing adjective code takes its substitute", Oem(platform::oem866("больш")), 61, 4,
         Oem(platform::oem866("большому"))},
        {"missing adjective 28 takes form 1", Oem(platform::oem866("больш")), 61, 28,
         Oem(platform::oem866("большой"))},
        {"verb personal form", Oem(platform::oem866("сп")), 101, 5, Oem(platform::oem866("спит"))},
        {"verb infinitive", Oem(platform::oem866("сп")), 101, 2, Oem(platform::oem866("спать"))},
        {"future from the auxiliary and the infinitive", Oem(platform::oem866("сп")), 101, 105,
         Oem(platform::oem866("будет спать"))},
        {"plural future auxiliary", Oem(platform::oem866("сп")), 101, 108,
         Oem(platform::oem866("будут спать"))},
        {"reflexive after a consonant", Oem(platform::oem866("сме")), 102, 1005,
         Oem(platform::oem866("смеётся"))},
        {"reflexive infinitive", Oem(platform::oem866("сме")), 102, 1002,
         Oem(platform::oem866("смеяться"))},
        {"fixed text keeps the stem", Oem(platform::oem866("дом")), 32000, 0,
         Oem(platform::oem866("дом"))},
        {"paradigm outside every range keeps the stem", Oem(platform::oem866("дом")), 5, 1,
         Oem(platform::oem866("дом"))},
    };
    for (const FormCase &c : kCases)
        EXPECT_EQ(Form(c.stem, c.paradigm, c.form), c.expected) << c.what;
}

TEST_F(WordForms, EndingsAreCutToTheirField) {
    fake.endings[{11, 5}] = std::string(200, 'x');
    char ending[kEndingSize + 8];
    // With no zero bytes in the buffer beforehand, the terminator has to come from InflectWord,
    // and a longer copy would show in the comparison.
    std::memset(ending, 'z', sizeof ending);
    InflectWord(*context, ending, 11, 5);
    EXPECT_EQ(std::string(ending), std::string(kEndingSize - 1, 'x'));
}

TEST_F(WordForms, NoEndingWithoutAPositiveParadigmAndForm) {
    // Starts non-empty, so a call that returned without writing would leave "zz" and fail on the
    // first pair.
    char ending[kEndingSize] = "zz";
    for (const auto &[paradigm, form] : {std::pair{0, 1}, std::pair{11, 0}, std::pair{-3, 2}}) {
        InflectWord(*context, ending, static_cast<std::int16_t>(paradigm),
                    static_cast<std::int16_t>(form));
        EXPECT_STREQ(ending, "") << paradigm << "/" << form;
    }
}

// The stem alone overfills the buffer, leaving no room for the ending. The terminator belongs at
// index kWordFormLength, so the byte after it must still hold the 'z' fill.
TEST_F(WordForms, LongStemStaysInsideTheWordBuffer) {
    const std::string stem(kWordFormLength + 40, 'a');
    char out[kWordFormLength + 1 + 8];
    std::memset(out, 'z', sizeof out);
    GenerateWordForm(*context, stem.c_str(), 11, 1, out);
    EXPECT_EQ(std::strlen(out), static_cast<std::size_t>(kWordFormLength));
    EXPECT_EQ(out[kWordFormLength + 1], 'z');
}

// Here "&" separates variants and "#" ends a group. Trimming drops "другой#" and sets count, which
// the inflection needs, so it runs first. Variant i takes paradigms[i] and forms[i]: "больш" with
// 61 and 4 becomes "большому".
TEST_F(WordForms, GroupVariantsAreInflectedOneByOne) {
    std::string text = Oem(platform::oem866("собак&больш&дом#другой#"));
    char buffer[kItemTextLength + 1] = {};
    std::memcpy(buffer, text.data(), text.size());
    std::int16_t paradigms[kItemPairs] = {11, 61, 32000};
    std::int16_t forms[kItemPairs] = {1, 4, 0};
    std::int16_t count = 0;
    TrimToFirstGroup(buffer, paradigms, forms, count);
    ASSERT_EQ(count, 3);
    InflectGroupVariants(*context, buffer, paradigms, forms, count);
    EXPECT_EQ(std::string(buffer), Oem(platform::oem866("собака&большому&дом#")));
    // An inflected variant is marked as fixed text, so its finished word is not given an ending
    // again; the entry past count stays zero.
    EXPECT_EQ(paradigms[0], kFixedTextParadigm);
    EXPECT_EQ(paradigms[3], 0);
}

} // namespace word_forms_test
} // namespace
} // namespace erxlat::testing
