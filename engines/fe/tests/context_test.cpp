// The context and the library lifecycle: what a new context holds, each allocation of
// NewContext failing, and a MainInit that fails leaving the library as it was.
#include "engine_fixture.h"

#include "library_helpers.h"

#include "feframework/allocation.h"
#include "platform/library.h"
#include "tvtesting/recording_host.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

// NewContext makes the context, its owner, the sentence buffer, the item area and the map.
constexpr int kContextAllocations = 5;
// MainInit's prefix loader makes the table and its group index.
constexpr int kPrefixAllocations = 2;

TEST_F(EngineTest, ANewContextStartsEmpty) {
    auto *context = static_cast<TranslationContext *>(Exports::NewContext(handle));
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->host.optionWord, 0);
    EXPECT_EQ(context->host.muted, 0);
    EXPECT_EQ(context->groupsReady, 0);
    EXPECT_EQ(context->inputCopy, nullptr);
    EXPECT_EQ(context->dictHandle, handle);
    ASSERT_NE(context->owner, nullptr);
    // The owner and the context point at each other, so code that holds either one can reach the
    // other.
    EXPECT_EQ(context->owner->Context(), context);
    EXPECT_EQ(context->owner->Operation4(77), 77);
    EXPECT_TRUE(context->positionMap->IsValid());
    EXPECT_NE(context->sentenceText, nullptr);
    EXPECT_NE(context->itemArea, nullptr);
    Exports::DeleteContext(context);
    // Deleting a null context is allowed and does nothing, so a caller may pass on the result of a
    // failed NewContext.
    Exports::DeleteContext(nullptr);
}

TEST_F(EngineTest, EachAllocationOfNewContextCanFail) {
    for (int n = 1; n <= kContextAllocations; ++n) {
        // Refusing the nth allocation stops NewContext at a different step on each pass, and each
        // time it must answer null instead of a half-built context.
        feframework::RefuseAllocation(n);
        EXPECT_EQ(Exports::NewContext(handle), nullptr) << "allocation " << n;
    }
    // Refusing the sixth allocation must change nothing, which shows that five is the full count.
    // If NewContext gains an allocation, this call returns null, and kContextAllocations has to
    // grow, here and in the MainInit test below.
    feframework::RefuseAllocation(kContextAllocations + 1);
    void *context = Exports::NewContext(handle);
    EXPECT_NE(context, nullptr) << "no further allocation";
    // The refusal of a sixth allocation was never used up, so it is switched off before other code
    // allocates.
    feframework::RefuseAllocation(0);
    Exports::DeleteContext(context);
}

TEST_F(EngineTest, AFailedMainInitLeavesTheLibraryUninitialised) {
    // MainInit allocates the prefix table and its group index, then the default context.
    const auto expectedText = [](int n) {
        // Only the prefix loader names what it could not allocate. From n = 3 on, the default
        // context is being made and each of its five allocations gives the same general text.
        return n == 1   ? ": no mem for pref (g_Spk==NULL)"
               : n == 2 ? ": no mem for pref (g_piPrefGroup==NULL)"
                        : ": out of memory";
    };
    for (int n = 1; n <= kPrefixAllocations + kContextAllocations; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        for (int attempt = 0; attempt < 2; ++attempt) {
            // A second MainInit after a failed one fails too: it loads again rather than
            // answering 0 with no default context.
            feframework::RefuseAllocation(n);
            EXPECT_EQ(Init(handle), kStatusNoMemory);
            // Switched off before the checks, so that nothing they allocate is refused in place of
            // the library's own memory.
            feframework::RefuseAllocation(0);
            EXPECT_STREQ(ErrorText(), expectedText(n));
            EXPECT_EQ(Lifecycle().InitCount(), 0);
            EXPECT_EQ(DefaultContext(), nullptr);

            tvtesting::RecordingHost host("Le chat dort.");
            // The refusal has to come before the first callback, hence the empty event list below.
            EXPECT_EQ(Exports::Translate(&host.request, &tvtesting::RecordingHost::Callback),
                      kResultRefused);
            EXPECT_TRUE(host.events.empty()) << "no host is called";
            EXPECT_EQ(Exports::IsInDict("chat"), kResultRefused);
            unsigned char out[256] = {};
            // The literal is in two pieces because a, b and c are hexadecimal digits: written as
            // one, they would be read as part of the \x escape.
            EXPECT_EQ(Engine::Transliteration("\x03"
                                              "abc",
                                              reinterpret_cast<char *>(out)),
                      kResultRefused);
            char bases[64] = {};
            // This export answers with a count, so without a default context it gives 0 rather
            // than kResultRefused.
            EXPECT_EQ(Exports::GetBasesEx(-1, "chat", bases, sizeof bases, 0), 0)
                << "no base forms";
        }
    }
    // After fourteen failed calls, two for each of the seven allocations, a plain call still
    // succeeds and counts as the first.
    EXPECT_EQ(Init(handle), kStatusLoaded);
    EXPECT_EQ(Lifecycle().InitCount(), 1);
    EXPECT_NE(DefaultContext(), nullptr);
}

TEST_F(EngineTest, AHandleTheDictionaryLibraryDoesNotServeIsRefusedTwice) {
    EXPECT_EQ(Init(handle + 4096), kStatusNoDictionary);
    EXPECT_EQ(Init(handle + 4096), kStatusNoDictionary);
    EXPECT_EQ(Lifecycle().InitCount(), 0);
    // NewContext checks the handle for itself and does not rely on an earlier MainInit to have
    // refused it.
    EXPECT_EQ(Exports::NewContext(handle + 4096), nullptr);
}

TEST_F(EngineTest, ASecondMainInitSharesTheLibraryUntilTheLastMainDone) {
    ASSERT_EQ(Init(handle), kStatusLoaded);
    TranslationContext *first = DefaultContext();
    ASSERT_EQ(Init(handle), kStatusLoaded);
    EXPECT_EQ(DefaultContext(), first);
    EXPECT_EQ(Lifecycle().InitCount(), 2);
    Exports::MainDone();
    // MainDone is called directly, so the fixture's own count is lowered by hand to stay in step
    // with the library's.
    --initialised;
    EXPECT_EQ(DefaultContext(), first);
    Exports::MainDone();
    --initialised;
    EXPECT_EQ(DefaultContext(), nullptr);
    Exports::MainDone(); // without MainInit: nothing
    // The surplus MainDone must leave the count at 0, not -1, or the next MainInit would count
    // from the wrong number.
    EXPECT_EQ(Lifecycle().InitCount(), 0);
}

TEST_F(EngineTest, TheHelpersNoStageCallsReachTheLoaderAndTheDictionary) {
    platform::HMODULE vocab = LoadLibraryByName(VOCAB32_LIBRARY_PATH);
    ASSERT_NE(vocab, nullptr);
    EXPECT_EQ(EntryByName(vocab, "InitDictionary"), reinterpret_cast<void *>(&InitDictionary));
    EXPECT_EQ(EntryByName(vocab, "NoSuchEntry"), nullptr);
    platform::FreeLibrary(vocab);
    EXPECT_EQ(LoadLibraryByName("\\Program Files\\TRALVEX\\NOSUCH.DLL"), nullptr);

    TranslationContext *context = NewTranslationContext(handle);
    ASSERT_NE(context, nullptr);
    std::int16_t bases[kFlexBaseValues] = {};
    FlexBases(*context, bases);
    EXPECT_EQ(bases[17], 100) << "the sample inflection table: English verbs after 100";
    // The first byte is the room for text on the way in and the length of the ending on the way
    // out. It is one less than the array because the length byte takes a place itself.
    std::uint8_t ending[kEndingOutputSize] = {static_cast<std::uint8_t>(kEndingOutputSize - 1)};
    FlexEnding(*context, ending, 51, 2);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(ending + 1), ending[0]), "s")
        << "the plural of the regular English nouns";
    DeleteTranslationContext(context);
}

} // namespace
} // namespace fexlat::testing
