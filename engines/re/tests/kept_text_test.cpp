// Text that no rule translates comes back whole: runs of numbers past what one item holds,
// words longer than a token, and the spacing the user gave quotes, brackets, slashes, colons,
// ellipses and tabs. The built REXLAT32 is loaded from a folder of its own, with
// REGENMOD in its data directory, and driven by a recording host.
#include "re_fixtures.h"

#include "platform/oem_literal.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rexlat::testing::DataFolder;
using rexlat::testing::kDirectionPrefix;

template <std::size_t N> std::string Oem(const platform::OemString<N> &text) {
    return std::string(text.view());
}

// n copies of word, each followed by a blank.
std::string Repeat(const std::string &word, int n) {
    std::string text;
    for (int k = 0; k < n; ++k)
        text += word + " ";
    return text;
}

// The numbers 1 to n, one blank between them.
std::string Count(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k)
        text += (k > 1 ? " " : "") + std::to_string(k);
    return text;
}

class KeptText : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        data.WriteAll();
        data.WriteDictionary();
        data.InstallModule(REGENMOD_LIBRARY_PATH);
        ASSERT_NO_FATAL_FAILURE(session.Load(data.Directory(), kDirectionPrefix));
    }
    std::string Translate(const std::string &text) {
        tvtesting::RecordingHost host(text);
        session.translate(&host.request, &tvtesting::RecordingHost::Callback);
        return host.Output();
    }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    DataFolder data;
};

struct Case {
    std::string text;
    std::string want;
};

// Numbers in a row are joined into one item while it holds them; the rest stay items of their
// own rather than being dropped with the part that did not fit.
TEST_F(KeptText, RunsOfNumbersComeBackWhole) {
    const Case cases[] = {
        {Count(20) + ".", Count(20) + "."},     {Count(21) + ".", Count(21) + "."},
        {Count(120) + ".", Count(120) + "."},   {Repeat("2010", 40), Repeat("2010", 40)},
        {Repeat("1,5", 30), Repeat("1,5", 30)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
}

// A word longer than a token (39 letters) is copied whole, wherever it stands and however long
// it is, in place of being cut into pieces with blanks between them.
TEST_F(KeptText, WordsLongerThanATokenComeBackWhole) {
    const std::string letters40(40, 'x');
    const std::string path = "/usr/share/doc/tralvex/examples/translations/long_file_name.txt";
    const std::string long5000(5000, 'q');
    const Case cases[] = {
        {std::string(39, 'x'), std::string(39, 'x')},
        {letters40, letters40},
        {"a " + letters40 + " b", "a " + letters40 + " b"},
        {std::string(200, 'z') + ".", std::string(200, 'z') + "."},
        {path, path},
        {"x#" + letters40 + "&y", "x#" + letters40 + "&y"},
        {long5000, long5000},
        {"see " + long5000 + " there", "see " + long5000 + " there"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text.substr(0, 60);
    // A Cyrillic word past the token length, written in the middle of a sentence.
    const std::string word =
        std::string(platform::oem866("пере").view()) + std::string(60, static_cast<char>(0xA0));
    EXPECT_EQ(Translate("a " + word + " b"), "a " + word + " b");
}

// A web or e-mail address is one token, copied as the user wrote it.
TEST_F(KeptText, AddressesComeBackAsWritten) {
    const Case cases[] = {
        {"https://fsf.org/licenses/gpl.html", "https://fsf.org/licenses/gpl.html"},
        {"see www.example.org/a-b?x=1&y=2 now", "see www.example.org/a-b?x=1&y=2 now"},
        {"mail info@fsf.org today", "mail info@fsf.org today"},
        {"https://example.org/" + std::string(60, 'p') + "/index.html",
         "https://example.org/" + std::string(60, 'p') + "/index.html"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
}

// Quotes, brackets, a slash or a colon inside a word, an ellipsis and tabs keep the spacing the
// user gave them: no blank where the text had none, its blanks where it had them. A tab is no
// sentence mark: the word after it keeps its small letter.
TEST_F(KeptText, MarksKeepTheSpacingOfTheText) {
    const Case cases[] = {
        // Quotes opening and closing a sentence, and inside one.
        {Oem(platform::oem866("Он сказал: \"Дом открыт.\"")),
         Oem(platform::oem866("Он сказал: \"House открыт.\""))},
        {Oem(platform::oem866("\"Дом,\" она сказала.")),
         Oem(platform::oem866("\"House,\" она сказала."))},
        {Oem(platform::oem866("Он \"дом дом\".")), Oem(platform::oem866("Он \"house house\"."))},
        {Oem(platform::oem866("Он \"дом\".")), Oem(platform::oem866("Он \"house\"."))},
        {Oem(platform::oem866("'дом'")), "'House'"},
        // Brackets.
        {Oem(platform::oem866("(дом)")), "(House)"},
        {Oem(platform::oem866("[дом]")), "[House]"},
        // A slash inside a word, and between blanks.
        {Oem(platform::oem866("дом/дом")), "House/house"},
        {Oem(platform::oem866("дом / дом")), "House / house"},
        {Oem(platform::oem866("и/или")), Oem(platform::oem866("и/или"))},
        // A colon inside a word.
        {Oem(platform::oem866("в 10:30")), Oem(platform::oem866("в 10:30"))},
        {Oem(platform::oem866("дом:дом")), Oem(platform::oem866("дом:дом"))},
        // Ellipses.
        {Oem(platform::oem866("Дом...")), "House..."},
        // Tabs, with and without blanks around them.
        {Oem(platform::oem866("дом\tдом.")), "House\thouse."},
        {Oem(platform::oem866("дом \t дом.")), "House \t house."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
}

// Brackets keep the blanks the user wrote inside them, around one word as around several, and a
// host tag stands for the word it replaces: the blank that ends the tag on either side is the
// host's, so only a further blank is the user's.
TEST_F(KeptText, BracketsKeepTheBlanksTheUserWrote) {
    const Case cases[] = {
        {Oem(platform::oem866("( дом дом )")), "( House house )"},
        {Oem(platform::oem866("(дом дом )")), "(House house )"},
        {Oem(platform::oem866("дом ( дом ) дом")), "House ( house ) house"},
        {Oem(platform::oem866("дом ( дом) дом")), "House ( house) house"},
        {Oem(platform::oem866("дом (дом) дом")), "House (house) house"},
        {Oem(platform::oem866("дом ( ZQYW1Pn ) дом")), "House (ZQYW1Pn) house"},
        {Oem(platform::oem866("дом (  ZQYW1Pn  ) дом")), "House ( ZQYW1Pn ) house"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
}

// A sentence mark written without a blank after it is followed by none in the translation,
// inside a chunk and where the text is cut into chunks there; the sentence after it still
// begins with a capital.
TEST_F(KeptText, ASentenceMarkWithoutABlankAfterItKeepsIt) {
    const std::string house = Oem(platform::oem866("Дом дом."));
    const Case cases[] = {
        {house + house, "House house.House house."},
        {house + " " + house, "House house. House house."},
        {Oem(platform::oem866("Дом!Дом?")), "House!House?"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
    // Longer than a chunk, cut after one of its points.
    std::string joined;
    std::string want;
    for (int k = 0; k < 150; ++k) {
        joined += house;
        want += "House house.";
    }
    EXPECT_EQ(Translate(joined), want);
}

// The range a mark written against the word before it pairs with is the mark alone.
TEST_F(KeptText, AJoinedMarkPairsWithItsOwnCharacters) {
    const std::string house = Oem(platform::oem866("Дом дом."));
    tvtesting::RecordingHost host(house + house);
    session.translate(&host.request, &tvtesting::RecordingHost::Callback);
    const std::string out = host.Output();
    int points = 0;
    for (const AlignmentRecord &r : host.Alignment()) {
        if (r.sourceFirst != r.sourceLast || host.source[r.sourceFirst] != '.')
            continue;
        ++points;
        ASSERT_GE(r.targetFirst, 0);
        ASSERT_LT(r.targetFirst, static_cast<std::int32_t>(out.size()));
        EXPECT_EQ(out[r.targetFirst], '.') << out;
    }
    EXPECT_EQ(points, 2);
}

// Quotes and brackets around a word come back of the kind the user wrote, the closing one
// included, whatever the synthesis or a table of partners would make of them.
TEST_F(KeptText, MarksAroundAWordKeepTheirKind) {
    const std::string dom = Oem(platform::oem866("дом"));
    const Case cases[] = {
        {"<" + dom + ">", "<House>"},
        {"{" + dom + "}", "{House}"},
        {"[" + dom + "]", "[House]"},
        {"\"" + dom + "\"", "\"House\""},
        {Oem(platform::oem866("дом <дом> дом")), "House <house> house"},
        {"\xB2" + dom + "\xC4", "\xB2House\xC4"},
        {"\xB2" + dom + "\xC2", "\xB2House\xC2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
}

} // namespace
