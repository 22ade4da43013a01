/*
 * Checks which starts of the engine are accepted, what they load and when the shared state is
 * released. The tests drive LibraryInit and LibraryDone directly and then look at the start count,
 * the default context and the loaded tables, which outlive a single call. Data files built for
 * each test and a fake dictionary library let a test provoke a refusal by changing a file, a
 * handle or one function entry. A refused start also needs its LibraryDone, which uses up the
 * refusal and leaves the served host alone.
 */
#include "data_files.h"
#include "engine_library.h"

#include "er_fixtures.h"
#include "fake_vocabulary.h"
#include "vocab_binding.h"

#include "tvdata/er_tables.h"

#include <gtest/gtest.h>

namespace erxlat {
namespace {

namespace engine_library_test {

using testing::FixtureFolder;
using testing::kDirectionPrefix;

// The members are constructed before SetUp and destroyed after TearDown, so the fake entries and
// the folder are still there while TearDown shuts the library down.
class EngineLibrary : public ::testing::Test {
protected:
    void SetUp() override { folder.WriteAll(); }
    void TearDown() override {
        // The library's state is global, so anything left here would reach the next test. A
        // pending failure absorbs one LibraryDone without lowering the count, hence the loop runs
        // until both numbers are zero.
        while (LibraryInitCount() > 0 || Lifecycle().PendingFailures() > 0)
            LibraryDone();
    }
    std::int32_t Init(std::intptr_t handle) {
        return LibraryInit(handle, folder.Directory().c_str(), kDirectionPrefix);
    }

    FixtureFolder folder;
    testing::FakeVocabulary vocabulary;
};

TEST_F(EngineLibrary, RepeatedInitOnTheSameHandleReloadsTablesAndKeepsTheContext) {
    ASSERT_EQ(Init(1), kLoaded);
    TranslationContext *first = DefaultContext();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->dictionaryHandle, 1);
    // Slot 28 holds the last row of the source in both builds: "re" out of four rows here, "un" as
    // the only row after the rebuild below.
    EXPECT_STREQ((*Tables().prefixes)[28].english, "re");

    ASSERT_TRUE(tvdata::BuildErPrefixFromText("prefix un не\n", folder.File("PREFIX.")).ok);
    ASSERT_EQ(Init(1), kLoaded);
    EXPECT_EQ(LibraryInitCount(), 2);
    EXPECT_EQ(DefaultContext(), first);
    EXPECT_STREQ((*Tables().prefixes)[28].english, "un");
}

TEST_F(EngineLibrary, InitOnAnotherHandleWhileServedChangesNothing) {
    ASSERT_EQ(Init(1), kLoaded);
    TranslationContext *first = DefaultContext();
    ASSERT_TRUE(tvdata::BuildErPrefixFromText("prefix un не\n", folder.File("PREFIX.")).ok);
    EXPECT_EQ(Init(2), kStatusDictionaryInUse);
    EXPECT_EQ(LibraryInitCount(), 1);
    EXPECT_EQ(DefaultContext(), first);
    EXPECT_EQ(DefaultContext()->dictionaryHandle, 1);
    EXPECT_STREQ((*Tables().prefixes)[28].english, "re") << "the tables are not reloaded";
    // The refused host's MainDone ends nothing; once the first host is
    // done, another handle is served.
    LibraryDone();
    EXPECT_EQ(LibraryInitCount(), 1);
    LibraryDone();
    ASSERT_EQ(Init(2), kLoaded);
    EXPECT_EQ(DefaultContext()->dictionaryHandle, 2);
}

TEST_F(EngineLibrary, FailedFirstInitLeavesWhatWasLoadedButServesNothing) {
    // The prefix and grammar files stay good, so their tables are filled although the init fails;
    // the 'v' below comes from the first verb line of kGrammarSource.
    folder.Remove("FLEX.");
    EXPECT_EQ(Init(1), kCannotOpen);
    EXPECT_EQ(LibraryInitCount(), 0);
    EXPECT_EQ(DefaultContext(), nullptr);
    ASSERT_TRUE(Tables().prefixes);
    EXPECT_EQ(Tables().verbGroup[0].expected, 'v');
}

TEST_F(EngineLibrary, LastDoneFreesContextAndPrefixTable) {
    ASSERT_EQ(Init(1), kLoaded);
    ASSERT_EQ(Init(1), kLoaded);
    // Takes the count from 2 to 1, so nothing is freed yet; the next call takes it to 0 and
    // releases both.
    LibraryDone();
    EXPECT_NE(DefaultContext(), nullptr);
    EXPECT_TRUE(Tables().prefixes);
    LibraryDone();
    EXPECT_EQ(DefaultContext(), nullptr);
    EXPECT_FALSE(Tables().prefixes);
    // One call more than there were starts must not take the count below zero.
    LibraryDone();
    EXPECT_EQ(LibraryInitCount(), 0);
}

// A handle the dictionary library does not know, or a library whose entries
// are missing, would leave every word untranslated: the library refuses to
// start and keeps no context to serve with.
TEST_F(EngineLibrary, RefusesADictionaryTheLibraryDoesNotServe) {
    struct Refusal {
        const char *what;
        VocabFunctions functions;
    };
    // Each variant is a copy of the working fake with a single entry changed, so the refusal can
    // be put down to that entry.
    const VocabFunctions fake = Vocab();
    VocabFunctions unknownHandle = fake;
    unknownHandle.dictNameEx = [](DictHandle, std::int16_t, char *) { return 0; };
    VocabFunctions noFlex = fake;
    noFlex.flex = nullptr;
    VocabFunctions noLookup = fake;
    noLookup.readExt = nullptr;
    const Refusal kRefusals[] = {
        {"unknown handle", unknownHandle},
        {"no word forms", noFlex},
        {"no lookup", noLookup},
    };
    for (const Refusal &refusal : kRefusals) {
        SCOPED_TRACE(refusal.what);
        SetVocabFunctions(refusal.functions);
        EXPECT_EQ(Init(1), kStatusNoDictionary);
        EXPECT_EQ(LibraryInitCount(), 0);
        EXPECT_EQ(DefaultContext(), nullptr);
    }
    SetVocabFunctions(fake);
    ASSERT_EQ(Init(1), kLoaded);
    // A later host with a bad handle leaves the first one served.
    SetVocabFunctions(unknownHandle);
    // The status is not kStatusDictionaryInUse, although handle 1 is being served: the dictionary
    // check comes before the comparison of handles.
    EXPECT_EQ(Init(2), kStatusNoDictionary);
    EXPECT_EQ(LibraryInitCount(), 1);
    ASSERT_NE(DefaultContext(), nullptr);
    EXPECT_EQ(DefaultContext()->dictionaryHandle, 1);
    SetVocabFunctions(fake);
}

} // namespace engine_library_test
} // namespace
} // namespace erxlat
