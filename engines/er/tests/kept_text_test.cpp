// Text that no rule translates comes back whole: words longer than a token. The built
// ERXLAT32 is loaded from a folder of its own and driven by a recording host.
#include "er_fixtures.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

} // namespace
