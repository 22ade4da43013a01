// The clause network's actions through the built REGENMOD, loaded by path as
// REXLAT32 loads it: a genitive noun comes back behind "of" with its article
// and every item keeps its own end position.
#include "regenmod/regenmod.h"

#include "platform/library.h"
#include "rupair/sentence_item.h"
#include "tvdata/flex.h"
#include "tvdata/re_tables.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace clause_library_test {

namespace fs = std::filesystem;
using rupair::SentenceItem;

// A group of one noun, then one genitive noun attached to it.
const char kGrammarSource[] = "header 1\n"
                              "node 1 2 0 0 2 0 0\n"
                              "node 2 3 0 0 7 0 0\n"
                              "node 3 4 0 0 59 0 0\n"
                              "node 4 5 0 0 14 0 0\n"
                              "node 5 6 0 0 45 0 0\n"
                              "node 6 7 0 0 1 0 0\n"
                              "node 7 9 0 2 2 * 0\n"
                              "node 8 0 0 0 0 0 1\n"
                              "node 9 10 0 0 7 0 0\n"
                              "node 10 11 0 0 59 0 0\n"
                              "node 11 12 0 0 14 0 0\n"
                              "node 12 13 0 0 45 0 0\n"
                              "node 13 0 0 0 3 0 1\n";
// Built into FLEX.re beside the grammar. Both files have to be in the folder before the link entry
// is called with it.
const char kFlexSource[] = "bases 0 0 0 0 0 40 0 0 0 9 9 9 0 0 0 10 60 100\n";

// The code field is padded with blanks and gets no ending zero, so the code given must fit the
// field. The text does end in a zero, because the item starts zeroed and at most one byte less
// than the field is copied.
SentenceItem MakeItem(std::int16_t position, const std::string &code, const char *text) {
    SentenceItem item{};
    item.position = position;
    std::memset(item.code, ' ', sizeof item.code);
    std::memcpy(item.code, code.data(), code.size());
    std::strncpy(item.text, text, sizeof item.text - 1);
    item.paradigms[0] = 32000;
    return item;
}

TEST(ClauseLibrary, AGenitiveNounComesBackBehindOfWithItsArticle) {
    // The process number and the counter together keep runs at the same time, or repeated in one
    // process, from sharing a folder.
    static std::atomic<int> serial{0};
    const fs::path folder =
        fs::temp_directory_path() /
        ("regenmod_clause_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    fs::create_directories(folder);
    ASSERT_TRUE(tvdata::BuildReGrammarFromText(kGrammarSource, folder / "grammar.re"));
    ASSERT_TRUE(tvdata::BuildFlexFromText(kFlexSource, folder / "FLEX.re"));
    platform::HMODULE module = platform::LoadLibrary(std::string(REGENMOD_LIBRARY_PATH));
    ASSERT_NE(module, nullptr);
    auto link =
        platform::ProcAs<XsintLinkProc>(platform::GetProcAddress(module, regenmod::kLinkEntry));
    auto newContext = platform::ProcAs<SynthesisNewContextProc>(
        platform::GetProcAddress(module, regenmod::kNewContextEntry));
    auto deleteContext = platform::ProcAs<SynthesisDeleteContextProc>(
        platform::GetProcAddress(module, regenmod::kDeleteContextEntry));
    auto pass =
        platform::ProcAs<XsintPasProc>(platform::GetProcAddress(module, regenmod::kPassEntry));
    // The entries are looked up by name, and a missing one gives a null procedure. All four are
    // checked before the first is called.
    ASSERT_TRUE(link && newContext && deleteContext && pass);
    // The folder is passed with its closing slash.
    link((folder.string() + "/").c_str());
    void *context = newContext(5);
    ASSERT_NE(context, nullptr);
    // Slot 0 is not used: the sentence starts at items[1], and 251 entries give slots 1 to 250.
    std::vector<SentenceItem> items(251);
    items[1] = MakeItem(5, "n10f00000", "book#");
    // The '2' after the class letter is the case that brings in "of", and the 'z' at position 10,
    // counted from 0, is the article letter that gives "the". Together they turn "cat#" into "of
    // the cat#".
    items[2] = MakeItem(11, "n20m000000z", "cat#");
    items[3] = MakeItem(12, ".00000000", ".#");
    std::int16_t count = 3;
    pass(context, &count, items.data());
    // The added words go into the text of the noun, so the number of items stays at 3.
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(items[1].text, "book#");
    EXPECT_STREQ(items[2].text, "of the cat#");
    EXPECT_STREQ(items[3].text, ".#");
    // The three positions differ, so an item that took over a neighbour's end position would show
    // here.
    EXPECT_EQ(items[1].position, 5);
    EXPECT_EQ(items[2].position, 11);
    EXPECT_EQ(items[3].position, 12);
    // The context must go before the library is unloaded, since the code that deletes it lives in
    // the library.
    deleteContext(context);
    platform::FreeLibrary(module);
    fs::remove_all(folder);
}

} // namespace clause_library_test
} // namespace
