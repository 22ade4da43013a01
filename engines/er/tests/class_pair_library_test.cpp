// Compounds of two dictionary words through the built ERXLAT32 as a host
// loads it: each class-pair rule's node reaches the output as its words.
#include "erxlat32/erxlat32.h"

#include "class_pair_fixtures.h"
#include "tvtesting/engine_session.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace class_pair_library_test {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using LoadedEngine = tvtesting::EngineSession;

// The callback keeps no state of its own: the request's hostData carries the std::string to fill.
// Text is appended by the given length, so a piece needs no terminator and several pieces join in
// the order they arrive.
struct OutputHost {
    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        // Other codes fall through and get the same 0 as text does.
        if (code == CB_OUTPUT_TEXT)
            static_cast<std::string *>(request->hostData)
                ->append(reinterpret_cast<const char *>(data), static_cast<std::size_t>(length));
        return 0;
    }
};

class ClassPairLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        erxlat::testing::WriteClassPairDirection(folder);
        // A fatal failure inside Load would only leave Load. The macro makes it leave SetUp as
        // well, and the test body is then not run on an engine that failed to load.
        ASSERT_NO_FATAL_FAILURE(loaded.Load(folder.Directory(), kDirectionPrefix));
    }

    // The text is taken by value, so the request points at a writable copy that lives until the
    // call returns.
    std::string Translate(std::string text) {
        std::string output;
        TranslateRequest request{};
        request.text = text.data();
        // The length field has 16 bits; a text over 65535 bytes would be cut to the remainder.
        request.length = static_cast<std::uint16_t>(text.size());
        request.hostData = &output;
        EXPECT_EQ(loaded.translate(&request, &OutputHost::Callback), 0);
        return output;
    }

    FixtureFolder folder;
    LoadedEngine loaded{
        TVTESTING_BUILT_LIBRARIES}; // after the folder: unloaded before the folder goes
};

std::string U(std::string_view oem) {
    return std::string(oem);
}

TEST_F(ClassPairLibrary, CompoundsOfTwoDictionaryWordsComeBackAsTheirRussianWords) {
    const struct {
        const char *text;
        std::string output;
    } kCases[] = {
        {"water-resistant", U(platform::oem866("Устойчивый к воде"))},
        {"goods-resistant", U(platform::oem866("Устойчивый к товарам"))},
        {"water-soluble", U(platform::oem866("Вода-растворимый"))},
        {"dark-red", U(platform::oem866("Тёмно - красный"))},
        {"price-list", U(platform::oem866("Список цены"))},
        {"man-made", U(platform::oem866("Сделанный человеком"))},
        {"man-based", U(platform::oem866("Основанный на человеке"))},
        {"fresh-air", U(platform::oem866("В свежом воздухе"))},
        {"big-room", U(platform::oem866("С крупной комнатой(крупный комната)"))},
        {"water-tight", U(platform::oem866("Плотный вода"))},
        {"near-war", U(platform::oem866("Почти-война"))},
        {"The dark-red price-list.", U(platform::oem866("Тёмно - красный список цены."))},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Translate(c.text), c.output);
    }
}

TEST_F(ClassPairLibrary, LongPartsComeBackCutButWhole) {
    const std::string out = Translate("long-resistant long-list big-long.");
    EXPECT_FALSE(out.empty());
    // rfind from position 0 can match only at the start, so this checks a prefix. The long text
    // after it may be cut anywhere, which is why the full output is not compared.
    EXPECT_EQ(out.rfind(U(platform::oem866("Устойчивый к очень")), 0), 0u) << out;
    EXPECT_NE(out.find(U(platform::oem866("список"))), std::string::npos) << out;
}

} // namespace class_pair_library_test
} // namespace
