// Inflected forms as a host meets them: the built FEXLAT32, loaded from a folder of its own,
// on a dictionary set with one conjugation row and its ending tree, knows the forms of its
// verbs and the plurals of its nouns and translates them.
#include "fe_fixtures.h"
#include "inflection_fixture.h"

#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class InflectionLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        data.WriteDictionary();
        ASSERT_NO_FATAL_FAILURE(fexlat::testing::WriteInflectionFixture(data));
        ASSERT_NO_FATAL_FAILURE(session.Load(data.Directory(), fexlat::testing::kDirectionPrefix));
    }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    fexlat::testing::FixtureFolder data;
};

TEST_F(InflectionLibrary, IsInDictKnowsTheFormsOfAVerbAndThePluralOfANoun) {
    struct Case {
        const char *word;
        int known;
    };
    const Case kCases[] = {
        {"parlons", 1}, {"parlent", 1}, {"parlaient", 1}, {"Parlez", 1},
        {"PARLER", 1},  {"chats", 1},   {"maisons", 1},   {"parlxyz", 0},
        {"parls", 0},   {"chatent", 0}, {"zorblats", 0},
    };
    for (const Case &c : kCases)
        EXPECT_EQ(session.isInDict(c.word), c.known) << c.word;
}

TEST_F(InflectionLibrary, APluralNounAndAVerbFormAreTranslated) {
    tvtesting::RecordingHost host("Les chats parlent.");
    EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
    const std::string output = host.Output();
    EXPECT_NE(output.find("cats"), std::string::npos) << output;
    EXPECT_NE(output.find("speak"), std::string::npos) << output;
}

} // namespace
