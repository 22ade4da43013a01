// The reading filters with the Russian-English marker set.
#include "reading_filters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rupair::ReadingVariant;
using rupair::WordNodeBase;
using rupair::WordReading;

// Checks the filters that thin out a word node's readings by paradigm, form code or leading marker
// character. Fill turns lists of VariantSpec into a node, a filter changes that node in place, and
// FirstTexts reads back the first variant of each reading left, in order. The last test runs no
// filter but checks what copying a node carries over.
struct VariantSpec {
    std::int16_t paradigm;
    std::int16_t form;
    std::string text;
};

// A node of readings, each a list of variants.
void Fill(WordNodeBase &node, const std::vector<std::vector<VariantSpec>> &readings,
          const char *englishForm = "") {
    // Emptying the node first lets a test fill the same node twice.
    node.ClearReadings(4, 4);
    std::snprintf(node.englishForm.data(), node.englishForm.size(), "%s", englishForm);
    for (const auto &reading : readings) {
        // Fill never deletes the reading; it is handed over to the node.
        auto *r = new WordReading(1, 1);
        for (const VariantSpec &v : reading)
            r->AppendVariant(rupair::MakeReadingVariant(v.text.c_str(), v.paradigm, v.form));
        node.AppendReading(r);
    }
}

std::vector<std::string> FirstTexts(const WordNodeBase &node) {
    std::vector<std::string> texts;
    // Variant 0 is read without a check, so each reading needs at least one variant.
    for (int r = 0; r < node.GetCount(); ++r)
        texts.emplace_back(node.Reading(r)->Variant(0)->text.data());
    return texts;
}

TEST(ReadingFilters, KeepAndDeleteByTheirTests) {
    using Filter = std::int16_t (*)(WordNodeBase &);
    struct Case {
        const char *what;
        std::vector<std::vector<VariantSpec>> readings;
        // Lambdas without captures convert to this pointer type, which is why each case writes the
        // filter's arguments inside its lambda.
        Filter filter;
        std::int16_t result;
        std::vector<std::string> texts;
    };
    // Paradigms 150 and 160 both lie between 100 and 200, and deleting both would leave no
    // translation, so nothing changes and the result is 0. Paradigm 5 lies outside, yet the result
    // is 1 because the '$' was stripped. In the form case 15 fails although it ends in 5, so the
    // last digit alone does not decide. In the last case "y" has form 36, but its reading shows up
    // as "x", its first variant.
    const Case cases[] = {
        {"lone $ goes although nothing matched",
         {{{5, 1, "$dog"}}},
         [](WordNodeBase &n) { return rexlat::DeleteReadingsByParadigm(n, 100, 200); },
         1,
         {"dog"}},
        {"every reading matched: all stay",
         {{{150, 1, "a"}}, {{160, 1, "b"}}},
         [](WordNodeBase &n) { return rexlat::DeleteReadingsByParadigm(n, 100, 200); },
         0,
         {"a", "b"}},
        {"delete of class keeps the last and drops its marker",
         {{{1, 1, "$one"}}, {{1, 1, "!two"}}, {{1, 1, "?three"}}},
         [](WordNodeBase &n) { return rexlat::DeleteReadingsOfClass(n, "$?!"); },
         1,
         {"three"}},
        {"one-letter class set strips every kept reading",
         {{{1, 1, "*a"}}, {{1, 1, "*b"}}, {{1, 1, "c"}}},
         [](WordNodeBase &n) { return rexlat::KeepReadingsOfClass(n, "*"); },
         1,
         {"a", "b"}},
        {"longer class set strips only a single kept reading",
         {{{1, 1, "*a"}}, {{1, 1, "!b"}}, {{1, 1, "c"}}},
         [](WordNodeBase &n) { return rexlat::KeepReadingsOfClass(n, "*!"); },
         1,
         {"*a", "!b"}},
        {"form code 5 or 1005 only",
         {{{1, 5, "a"}}, {{1, 1005, "b"}}, {{1, 6, "c"}}, {{1, 15, "d"}}},
         [](WordNodeBase &n) { return rexlat::KeepReadingsWithForm(n, 5); },
         1,
         {"a", "b"}},
        {"a reading matching by a later variant stays whole",
         {{{1, 1, "x"}, {1, 36, "y"}}, {{1, 2, "z"}}},
         [](WordNodeBase &n) { return rexlat::KeepReadingsWithForm36(n); },
         1,
         {"x"}},
    };
    for (const Case &c : cases) {
        WordNodeBase node;
        Fill(node, c.readings);
        EXPECT_EQ(c.filter(node), c.result) << c.what;
        EXPECT_EQ(FirstTexts(node), c.texts) << c.what;
    }
}

TEST(ReadingFilters, ALoneMarkerGoesEvenWhenTheTextIsTheEnglishForm) {
    WordNodeBase node;
    // Form 5 lies within 0 to 10, so the reading itself stays and only its marker can change.
    Fill(node, {{{1, 5, "$dog"}}}, "$dog");
    rexlat::KeepReadingsByForm(node, 0, 10);
    EXPECT_EQ(FirstTexts(node), std::vector<std::string>{"dog"});
    // The English-Russian set spares it.
    Fill(node, {{{1, 5, "mdog"}}}, "mdog");
    // This version is told its marker set by the caller, unlike the rexlat call above.
    rupair::KeepReadingsByForm(node, 0, 10, rupair::kErMarkerSet);
    EXPECT_EQ(FirstTexts(node), std::vector<std::string>{"mdog"});
}

TEST(ReadingFilters, TheCopyCarriesTheWordKindButNoTokenText) {
    rupair::WordNode source;
    Fill(source, {{{1, 1, "a"}}});
    source.wordKind = 7;
    source.endPosition = 12;
    // A visible character here lets the check for 0 show that the copy left the token text behind.
    source.tokenText[0] = 'q';
    rupair::WordNode copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.wordKind, 7);
    EXPECT_EQ(copy.endPosition, 12);
    EXPECT_EQ(copy.tokenText[0], 0);
    EXPECT_EQ(FirstTexts(copy), std::vector<std::string>{"a"});
}

} // namespace
