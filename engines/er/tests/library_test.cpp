// A host that loads the built ERXLAT32 through the test kit and drives it
// through its exported entry points only.
#include "erxlat32/erxlat32.h"

#include "er_fixtures.h"
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include "platform/ordinals.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <memory>
#include <string>

namespace {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using tvtesting::RecordingHost;

// Tests here drive the engine purely from the outside, as a host would: entry points are called
// through the session and checked by return value, callback events and output text. The fixture
// writes a full set of files and opens the dictionary before the test body, but leaves MainInit to
// the test, so the state before, between and after initialisations can be examined. Init and Done
// move the service up and down; a recording host then shows whether a translation ran or was
// refused. The parameterised cases damage one file between the fixture's set-up and Init.
class Engine : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        folder.WriteAll();
        dictionaryHandle = session.Open(folder.Directory(), kDirectionPrefix);
        ASSERT_NE(dictionaryHandle, kDictHandleFailed);
    }

    // The host pairs every MainInit with one MainDone, also a failed one.
    std::int32_t Init() {
        return session.Init(dictionaryHandle, folder.Directory(), kDirectionPrefix);
    }
    void Done() { session.Done(); }

    FixtureFolder folder;
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES}; // unloaded before the folder goes
    DictHandle dictionaryHandle = kDictHandleFailed;
};

TEST_F(Engine, OrdinalTableNamesTheTenEntries) {
    const auto *table = reinterpret_cast<const platform::OrdinalEntry *>(
        session.Symbol(platform::kOrdinalTableSymbol));
    ASSERT_NE(table, nullptr);
    // Position in this list fixes the expected ordinal: row 0 is Translate with ordinal 1, row 9
    // DeleteContext with ordinal 10.
    constexpr const char *kNames[] = {
        "Translate", "MainInit",       "MainDone",   "Transliteration", "IsInDict",
        "GetBases",  "UpdateCallback", "XTranslate", "NewContext",      "DeleteContext"};
    int rows = 0;
    // A row with ordinal 0 ends the table. The bound inside the loop stops the walk before kNames
    // is read past its end, should an eleventh row turn up.
    for (; table[rows].ordinal != 0; ++rows) {
        ASSERT_LT(rows, 10);
        EXPECT_EQ(table[rows].ordinal, rows + 1);
        EXPECT_STREQ(table[rows].name, kNames[rows]);
        // The table's pointer and the symbol looked up by name must be the same address, so
        // loading by ordinal or by name reaches the same function.
        EXPECT_EQ(table[rows].proc, session.Symbol(kNames[rows]));
    }
    EXPECT_EQ(rows, 10);
}

TEST_F(Engine, RefusesWorkBeforeInitialisation) {
    RecordingHost host("hello");
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), kResultRefused);
    // An empty event list shows the refusal came before the callback was ever called, not even to
    // ask for options.
    EXPECT_TRUE(host.events.empty());
    EXPECT_EQ(session.isInDict("hello"), kResultRefused);
    char buffer[64];
    EXPECT_EQ(session.getBases(-1, "hello", buffer, sizeof buffer), kResultRefused);
    // A context can be made before initialisation; it is the translation on it that is refused.
    void *context = session.newContext(dictionaryHandle);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(session.xTranslate(context, &host.request, &RecordingHost::Callback), kResultRefused);
    session.deleteContext(context);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Engine, RefusesWorkAfterTheLastMainDone) {
    ASSERT_EQ(Init(), 0);
    Done();
    session.mainDone(); // one more than there were initialisations
    RecordingHost host("hello");
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), kResultRefused);
    EXPECT_EQ(session.isInDict("hello"), kResultRefused);
    EXPECT_EQ(session.getBases(-1, "hello", nullptr, 0), kResultRefused);
    EXPECT_TRUE(host.events.empty());
}

TEST_F(Engine, RefusesRequestsItCannotRead) {
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(session.translate(nullptr, &RecordingHost::Callback), kResultRefused);
    // The request itself is readable here, but its text pointer is null; the case above has no
    // request at all.
    TranslateRequest noText{nullptr, 5, nullptr};
    EXPECT_EQ(session.translate(&noText, &RecordingHost::Callback), kResultRefused);
    EXPECT_EQ(session.xTranslate(nullptr, &noText, &RecordingHost::Callback), kResultRefused);
}

// One damaged-file case: with remove set the file is deleted and truncateAt is ignored, otherwise
// the file is written again, cut at truncateAt.
struct InitCase {
    const char *stem;
    bool remove;
    std::size_t truncateAt;
    std::uint16_t low16;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter,
// in place of a dump of the struct's bytes.
void PrintTo(const InitCase &c, std::ostream *out) {
    *out << c.stem << (c.remove ? " missing" : " cut");
}

class InitFailures : public Engine, public ::testing::WithParamInterface<InitCase> {};

TEST_P(InitFailures, ReportTheLoaderStatusInTheLow16Bits) {
    const InitCase &c = GetParam();
    if (c.remove)
        folder.Remove(c.stem);
    else
        folder.Write(c.stem, c.truncateAt);
    const std::int32_t status = Init();
    // The status is negative, so its low half is compared unsigned: -21 gives 65536 - 21 = 65515
    // for a missing file, and -22 gives 65514 for a cut one.
    EXPECT_EQ(static_cast<std::uint16_t>(status & 0xFFFF), c.low16);
    RecordingHost host("hello");
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), kResultRefused);
}

INSTANTIATE_TEST_SUITE_P(Files, InitFailures,
                         ::testing::Values(InitCase{"PREFIX.", true, 0, 65515},
                                           InitCase{"GRAMMAR.", true, 0, 65515},
                                           InitCase{"FLEX.", true, 0, 65515},
                                           InitCase{"PREFIX.", false, 550, 65514},
                                           InitCase{"GRAMMAR.", false, 2783, 65514},
                                           InitCase{"FLEX.", false, 763, 65514}));

// Two initialisations need two Done calls: after the first the remaining host is still answered,
// after the second the request is refused without a callback.
TEST_F(Engine, LastOfTwoHostsEndsTheService) {
    ASSERT_EQ(Init(), 0);
    ASSERT_EQ(Init(), 0);
    Done();
    RecordingHost first("Still served");
    EXPECT_EQ(session.translate(&first.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(first.Output(), "Still served");
    Done();
    RecordingHost second("no longer");
    EXPECT_EQ(session.translate(&second.request, &RecordingHost::Callback), kResultRefused);
    EXPECT_TRUE(second.events.empty());
}

TEST_F(Engine, FailedSecondInitialisationKeepsTheFirstHostServed) {
    ASSERT_EQ(Init(), 0);
    folder.Remove("FLEX.");
    // The full status for a missing file, whose low 16 bits are the 65515 of the cases above.
    EXPECT_EQ(Init(), -21);
    RecordingHost host("served");
    EXPECT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), "Served");
}

TEST_F(Engine, TranslatesAMultiChunkTextWithItsPositionMap) {
    ASSERT_EQ(Init(), 0);
    std::string text = "  ";
    // Each sentence has 35 characters, so from the two leading blanks the loop adds 72 of them and
    // stops at 2522; the final word makes 2525.
    while (text.size() < 2500)
        text += "Every word stands for itself here. ";
    text += "End";
    RecordingHost host(text);
    ASSERT_EQ(session.translate(&host.request, &RecordingHost::Callback), 0);

    const std::vector<int> codes = host.Codes();
    // One options call, then an alignment and an output call per chunk: 1 + 3 * 2 = 7.
    ASSERT_GE(codes.size(), 7u) << "options and at least three chunks";
    EXPECT_EQ(codes[0], CB_GET_OPTIONS);
    // Length of the output delivered by earlier chunks. Alignment targets count from the start of
    // the whole output, not of the chunk, so each record must fall within its chunk's text shifted
    // by this offset.
    std::size_t offset = 0;
    for (std::size_t i = 1; i < codes.size(); i += 2) {
        ASSERT_EQ(codes[i], CB_ALIGNMENT);
        ASSERT_EQ(codes[i + 1], CB_OUTPUT_TEXT);
        for (const AlignmentRecord &r : host.events[i].alignment) {
            EXPECT_GE(r.targetFirst, static_cast<std::int32_t>(offset));
            EXPECT_LT(r.targetLast,
                      static_cast<std::int32_t>(offset + host.events[i + 1].text.size()));
        }
        if (i > 1) {
            EXPECT_EQ(host.events[i + 1].text[0], ' ') << "later chunks start with one blank";
        }
        offset += host.events[i + 1].text.size();
    }
    const std::string output = host.Output();
    EXPECT_EQ(output.substr(0, 8), "  Every ");
    EXPECT_EQ(output.substr(output.size() - 3), "End");
    // The words come back unchanged and the sentences already begin with capitals, so both sides
    // of a pair must read the same; a source or target position that drifts at a chunk border
    // shows up as a mismatch.
    for (const AlignmentRecord &r : host.Alignment())
        EXPECT_EQ(output.substr(r.targetFirst, r.targetLast - r.targetFirst + 1),
                  text.substr(r.sourceFirst, r.sourceLast - r.sourceFirst + 1));
}

TEST_F(Engine, MadeContextsTranslateOnTheirOwn) {
    ASSERT_EQ(Init(), 0);
    void *context = session.newContext(dictionaryHandle);
    ASSERT_NE(context, nullptr);
    RecordingHost host("Own context");
    EXPECT_EQ(session.xTranslate(context, &host.request, &RecordingHost::Callback), 0);
    EXPECT_EQ(host.Output(), "Own context");
    EXPECT_EQ(host.Codes().front(), CB_GET_OPTIONS);
    session.deleteContext(context);
    // Deleting a null context must be harmless.
    session.deleteContext(nullptr);
}

TEST_F(Engine, SmallEntriesAnswerAsDocumented) {
    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(session.updateCallback(7), 7);
    // Once initialised, a null word is answered with 0, not with the refusal given before
    // MainInit.
    EXPECT_EQ(session.isInDict(nullptr), 0);
    char buffer[8];
    // Filled with a nonzero byte so that the zero found afterwards can only have been written by
    // the call: no bases still leaves an empty string.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(session.getBases(-1, "houses", buffer, sizeof buffer), 0);
    EXPECT_EQ(buffer[0], 0);
}

} // namespace
