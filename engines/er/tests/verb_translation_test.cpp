// Verb groups end to end: a host loads the built ERXLAT32 and VOCAB32 by
// path and translates with a dictionary, an inflection table and a small
// hand-written verb-group network built by the data builder. The auxiliaries,
// the negation and the main verb come out as the one Russian verb form the
// network's actions make.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include "platform/oem_literal.h"
#include "tvdata/er_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using LoadedEngine = tvtesting::EngineSession;
using tvtesting::RecordingHost;

// Auxiliaries of kind 3 ("does") and 2 ("has") with the third person at
// position 4, the negation, and the main verbs with their Russian stems.
const char kDictionary[] = R"(encoding oem866
stamp 0x00C0FFEE
entry he
  code m
  group
    tr 32000 0 он
entry she
  code m
  group
    tr 32000 0 она
entry does
  code v3003
  group
    tr 32000 0 @
entry has
  code v2003
  group
    tr 32000 0 @
entry been
  code v
  group
    tr 32000 0 @
entry not
  code d
  group
    tr 32000 0 не
entry sleep
  code v
  group
    tr 101 2 сп
entry reading
  code v0000000t
  group
    tr 102 21 чита
)";

// Verb paradigms: 1 the stem, 2 the infinitive, 3 the plural, 4 to 6 the
// persons of the singular.
std::string FlexSource() {
    static constexpr erxlat::testing::ParadigmForms kRows[] = {
        {101, "& ать ят лю ишь ит"},
        {102, "& ть ют ю ешь ет"},
    };
    return erxlat::testing::FlexTableSource("0 0 0 0 0 40 12 12 12 12 31 60 0 0 0 10 60 100", 102,
                                            kRows);
}

// The verb network: "does" (kind 3) or "has" (kind 2) at node 1 or 2;
// "does" goes on with "not" and the main verb and ends with the infinitive
// end; "has" goes on with "been" and the -ing form and ends.
const char kNetwork[] = R"(encoding oem866
verb 1 3 0 2 2 3 0
verb 2 7 0 2 5 2 0
verb 3 4 0 1 37 d 0
verb 4 5 0 1 7 v 0
verb 5 0 0 0 14 0 1
verb 6 0 0 0 0 0 1
verb 7 8 0 1 60 v 0
verb 8 9 0 9 6 t 0
verb 9 0 0 0 16 0 1
)";

class VerbTranslation : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("PREFIX.");
        const tvdata::Status status =
            tvdata::BuildErGrammarFromText(kNetwork, folder.File("GRAMMAR."));
        ASSERT_TRUE(status.ok) << status.message;
        ASSERT_NO_FATAL_FAILURE(folder.WriteFlex(FlexSource()));
        ASSERT_NO_FATAL_FAILURE(folder.WriteDictionary(kDictionary));

        ASSERT_NO_FATAL_FAILURE(loaded.Load(folder.Directory(), kDirectionPrefix));
    }

    std::string Translate(const std::string &text) {
        RecordingHost host(text);
        EXPECT_EQ(loaded.translate(&host.request, &RecordingHost::Callback), 0);
        return host.Output();
    }

    FixtureFolder folder;
    LoadedEngine loaded{
        TVTESTING_BUILT_LIBRARIES}; // after the folder: unloaded before the folder goes
};

TEST_F(VerbTranslation, AVerbGroupBecomesOneRussianVerbForm) {
    const struct {
        const char *english;
        std::string russian;
    } kCases[] = {
        {"He has been reading.", std::string(platform::oem866("Он читает.").view())},
        {"She does not sleep.", std::string(platform::oem866("Она не спит.").view())},
        // Without the auxiliary the verb keeps its dictionary form.
        {"She sleep.", std::string(platform::oem866("Она спать.").view())},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(Translate(c.english), c.russian) << c.english;
}

} // namespace
