// Text that no rule translates comes back whole: words longer than a token, and the spacing the
// user gave quotes, brackets, slashes, colons, ellipses and tabs. The built ERXLAT32 is loaded
// from a folder of its own and driven by a recording host.
#include "er_fixtures.h"

#include "platform/oem_literal.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

template <std::size_t N> std::string Oem(const platform::OemString<N> &text) {
    return std::string(text.view());
}

// A text and the translation it must give.
struct TextCase {
    std::string text;
    std::string want;
};

class KeptText : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        data.WriteLexicon();
        ASSERT_NO_FATAL_FAILURE(session.Load(data.Directory(), erxlat::testing::kDirectionPrefix));
    }
    std::string Translate(const std::string &text) {
        tvtesting::RecordingHost host(text);
        session.translate(&host.request, &tvtesting::RecordingHost::Callback);
        return host.Output();
    }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    erxlat::testing::FixtureFolder data;
};

// A word longer than a token (39 letters) is copied whole, wherever it stands and however long
// it is, in place of being cut into pieces with blanks between them; so is an address.
TEST_F(KeptText, WordsLongerThanATokenComeBackWhole) {
    struct Case {
        std::string text;
        std::string word; // comes back whole, and as the whole output when text is the word
    };
    const std::string long5000(5000, 'q');
    const Case cases[] = {
        {"see " + std::string(39, 'x') + " there", std::string(39, 'x')},
        {std::string(40, 'x'), std::string(40, 'x')},
        {"see " + std::string(40, 'x') + " there", std::string(40, 'x')},
        {std::string(200, 'z'), std::string(200, 'z')},
        {"/usr/share/doc/tralvex/examples/translations/long_file_name.txt",
         "/usr/share/doc/tralvex/examples/translations/long_file_name.txt"},
        {"x#" + std::string(40, 'x') + "&y", "x#" + std::string(40, 'x') + "&y"},
        {long5000, long5000},
        {"see " + long5000 + " there", long5000},
        // Web and e-mail addresses are one token, copied as written.
        {"https://fsf.org/licenses/gpl.html", "https://fsf.org/licenses/gpl.html"},
        {"see www.example.org/a-b?x=1&y=2 now", "www.example.org/a-b?x=1&y=2"},
        {"mail info@fsf.org today", "info@fsf.org"},
    };
    for (const Case &c : cases) {
        const std::string out = Translate(c.text);
        if (c.text == c.word)
            EXPECT_EQ(out, c.word) << c.text.substr(0, 60);
        else
            EXPECT_NE(out.find(" " + c.word + " "), std::string::npos)
                << c.text.substr(0, 60) << " -> " << out.substr(0, 100);
    }
}

// Quotes, brackets, a slash or a colon inside a word, an ellipsis and tabs keep the spacing the
// user gave them: no blank where the text had none, its blanks where it had them. A tab is no
// sentence mark: the word after it keeps its small letter.
TEST_F(KeptText, MarksKeepTheSpacingOfTheText) {
    struct Case {
        const char *text;
        std::string want;
    };
    const Case cases[] = {
        // Quotes opening and closing a sentence, and inside one.
        {"He said: \"Dog sleeps.\"", Oem(platform::oem866("He said: \"Собака спит.\""))},
        {"\"Dog,\" she said.", Oem(platform::oem866("\"Собака,\" she said."))},
        {"the \"big\" dog", Oem(platform::oem866("The \"большой\" собака"))},
        {"He \"sleeps\".", Oem(platform::oem866("He \"спит\"."))},
        {"'dog'", Oem(platform::oem866("'Собака'"))},
        // Brackets.
        {"(big dog)", Oem(platform::oem866("(Большой собака)"))},
        {"dog (big) sleeps.", Oem(platform::oem866("Собака (большой) спит."))},
        {"<dog>", Oem(platform::oem866("<Собака>"))},
        {"[dog]", Oem(platform::oem866("[Собака]"))},
        // A slash inside a word, at its ends, and between blanks.
        {"big/dog sleeps.", Oem(platform::oem866("Большой/собака спит."))},
        {"/dog", Oem(platform::oem866("/собака"))},
        {"dog/", Oem(platform::oem866("Собака/"))},
        {"dog / sleeps", Oem(platform::oem866("Собака / спит"))},
        // A colon inside a word.
        {"at 10:30", Oem(platform::oem866("At 10:30"))},
        {"x 12:30:45 y", Oem(platform::oem866("X 12:30:45 y"))},
        {"dog:sleeps", Oem(platform::oem866("Dog:sleeps"))},
        // Ellipses.
        {"Well...", Oem(platform::oem866("Well..."))},
        {"big dog... sleeps", Oem(platform::oem866("Большой собака... спит"))},
        // Tabs, with and without blanks around them, and after a list label.
        {"dog\tsleeps.", Oem(platform::oem866("Собака\tспит."))},
        {"dog \t sleeps.", Oem(platform::oem866("Собака \t спит."))},
        {"dog\t\tsleeps", Oem(platform::oem866("Собака\t\tспит"))},
        {"a\tdog sleeps", Oem(platform::oem866("a\tСобака спит"))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
}

// Brackets keep the blanks the user wrote inside them, around one word as around several, and a
// host tag stands for the word it replaces: the blank that ends the tag on either side is the
// host's, so only a further blank is the user's.
TEST_F(KeptText, BracketsKeepTheBlanksTheUserWrote) {
    const TextCase cases[] = {
        {"( big dog )", Oem(platform::oem866("( Большой собака )"))},
        {"(big dog )", Oem(platform::oem866("(Большой собака )"))},
        {"dog ( big ) sleeps.", Oem(platform::oem866("Собака ( большой ) спит."))},
        {"dog ( big) sleeps.", Oem(platform::oem866("Собака ( большой) спит."))},
        {"dog (big) sleeps.", Oem(platform::oem866("Собака (большой) спит."))},
        {"dog ( ZQYW1Pn ) sleeps.", Oem(platform::oem866("Собака (ZQYW1Pn) спит."))},
        {"dog (  ZQYW1Pn  ) sleeps.", Oem(platform::oem866("Собака ( ZQYW1Pn ) спит."))},
        {"dog ( ZQYW1Pn ZQYW2Pn ) sleeps.",
         Oem(platform::oem866("Собака (ZQYW1Pn ZQYW2Pn) спит."))},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
}

// A sentence mark written without a blank after it is followed by none in the translation,
// inside a chunk and where the text is cut into chunks there; the sentence after it still
// begins with a capital.
TEST_F(KeptText, ASentenceMarkWithoutABlankAfterItKeepsIt) {
    const TextCase cases[] = {
        {"Dog sleeps.Dog sleeps.", Oem(platform::oem866("Собака спит.Собака спит."))},
        {"Dog sleeps. Dog sleeps.", Oem(platform::oem866("Собака спит. Собака спит."))},
        {"Dog sleeps!Dog sleeps?", Oem(platform::oem866("Собака спит!Собака спит?"))},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
    // Longer than a chunk, cut after one of its points.
    std::string joined;
    std::string want;
    for (int k = 0; k < 120; ++k) {
        joined += "Dog sleeps.";
        want += Oem(platform::oem866("Собака спит."));
    }
    EXPECT_EQ(Translate(joined), want);
    std::string spaced;
    std::string spacedWant;
    for (int k = 0; k < 120; ++k) {
        spaced += (k > 0 ? " " : "") + std::string("Dog sleeps.");
        spacedWant += (k > 0 ? " " : "") + Oem(platform::oem866("Собака спит."));
    }
    EXPECT_EQ(Translate(spaced), spacedWant);
}

// The range a mark written against the word before it pairs with is the mark alone.
TEST_F(KeptText, AJoinedMarkPairsWithItsOwnCharacters) {
    tvtesting::RecordingHost host("Dog sleeps.Dog sleeps.");
    session.translate(&host.request, &tvtesting::RecordingHost::Callback);
    const std::string out = host.Output();
    bool found = false;
    for (const AlignmentRecord &r : host.Alignment()) {
        if (r.sourceFirst != 10 || r.sourceLast != 10)
            continue;
        found = true;
        ASSERT_GE(r.targetFirst, 0);
        ASSERT_LT(r.targetLast, static_cast<std::int32_t>(out.size()));
        EXPECT_EQ(out.substr(r.targetFirst, r.targetLast - r.targetFirst + 1), ".") << out;
    }
    EXPECT_TRUE(found);
}

// Quotes and brackets around a word come back of the kind the user wrote, the closing one
// included, whatever partner a table would give the opening one.
TEST_F(KeptText, MarksAroundAWordKeepTheirKind) {
    const TextCase cases[] = {
        {"{dog}", Oem(platform::oem866("{Собака}"))},
        {"<dog>", Oem(platform::oem866("<Собака>"))},
        {"the (dog) sleeps", Oem(platform::oem866("The (собака) спит"))},
        {"\xB2"
         "dog\xC4",
         "\xB2" + Oem(platform::oem866("Собака")) + "\xC4"},
        {"\xB2"
         "dog\xC2",
         "\xB2" + Oem(platform::oem866("Собака")) + "\xC2"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(Translate(c.text), c.want) << c.text;
}

} // namespace
