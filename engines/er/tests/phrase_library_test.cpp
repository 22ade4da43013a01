// The homograph walk's closing passes through the built ERXLAT32 as a host
// loads it: hyphenated number tokens and phrases with a gap in whole
// sentences, a phrase cut by the chunk's end, and a host that supplies
// entries for the words the dictionary does not know.
#include "erxlat32/erxlat32.h"

#include "phrase_fixtures.h"
#include "tvtesting/engine_session.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

namespace phrase_library_test {

using erxlat::testing::FixtureFolder;
using erxlat::testing::kDirectionPrefix;
using LoadedEngine = tvtesting::EngineSession;

// A host that answers CB_LOOKUP_UNKNOWN from its table (raw record bytes
// written as given, so that over-long lengths reach the engine) and records
// the unknown-word protocol and the output.
class UnknownWordHost {
public:
    struct Answer {
        std::uint8_t wordLength;
        std::string word;
        std::string code;
        std::uint8_t textLength;
        std::string text;
    };

    explicit UnknownWordHost(std::string text) : source(std::move(text)) {
        request.text = source.data();
        request.length = static_cast<std::uint16_t>(source.size());
        request.hostData = this;
    }

    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length) {
        auto &host = *static_cast<UnknownWordHost *>(request->hostData);
        if (code == CB_OUTPUT_TEXT)
            host.output.append(reinterpret_cast<const char *>(data),
                               static_cast<std::size_t>(length));
        if (code == CB_UNKNOWN_DONE)
            host.protocol.push_back("done");
        if (code != CB_LOOKUP_UNKNOWN)
            return 0;
        const auto *word = reinterpret_cast<const unsigned char *>(data);
        const std::string asked(reinterpret_cast<const char *>(word + 1), word[0]);
        host.protocol.push_back("lookup " + asked);
        const auto it = host.answers.find(asked);
        if (it == host.answers.end())
            return 0;
        auto *record = reinterpret_cast<unsigned char *>(length);
        const Answer &a = it->second;
        std::memset(record, 'Z', kHostEntrySize);
        record[0] = a.wordLength;
        std::memcpy(record + 1, a.word.data(), std::min<std::size_t>(a.word.size(), 41));
        std::memset(record + 44, ' ', 30);
        std::memcpy(record + 44, a.code.data(), std::min<std::size_t>(a.code.size(), 30));
        std::memset(record + 74, 0, 40);
        record[74] = 0x00; // paradigm 32000: fixed text
        record[75] = 0x7D;
        record[114] = a.textLength;
        std::memcpy(record + 115, a.text.data(),
                    std::min<std::size_t>(a.text.size(), kHostEntrySize - 115));
        return 1;
    }

    std::string source;
    TranslateRequest request{};
    std::map<std::string, Answer> answers;
    std::vector<std::string> protocol;
    std::string output;
};

class PhraseLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        erxlat::testing::WritePhraseDirection(folder);
        ASSERT_NO_FATAL_FAILURE(loaded.Load(folder.Directory(), kDirectionPrefix));
    }

    std::string Translate(UnknownWordHost &host) {
        EXPECT_EQ(loaded.translate(&host.request, &UnknownWordHost::Callback), 0);
        return host.output;
    }
    std::string Translate(const std::string &text) {
        UnknownWordHost host(text);
        return Translate(host);
    }

    FixtureFolder folder;
    LoadedEngine loaded{
        TVTESTING_BUILT_LIBRARIES}; // after the folder: unloaded before the folder goes
};

std::string U(std::string_view oem) {
    return std::string(oem);
}

TEST_F(PhraseLibrary, SentencesComeBackWithTheNodesOfTheirHyphenatedTokensAndPhrases) {
    const struct {
        const char *text;
        std::string output;
    } kCases[] = {
        {"The F-16 flew over a 5-room house.",
         U(platform::oem866("F-16 летел над с 5 комнатами дом."))},
        {"Keep the dog in mind.", U(platform::oem866("Помнить собака."))},
        {"Keep dogs in mind.", U(platform::oem866("Помнить собаки."))},
        {"Keep sleeps in mind.", U(platform::oem866("Держать спит в ум."))},
        {"A 5-foot-wide house.", U(platform::oem866("С 5 футами по ширине дом."))},
        {"MiG-29", U(platform::oem866("МиГ -29"))},
        {"Dogs and/or big houses.", U(platform::oem866("Собаки и/или большой дом."))},
    };
    for (const auto &c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Translate(c.text), c.output);
    }
}

TEST_F(PhraseLibrary, PhraseCutByTheChunksEndLosesNoWord) {
    // 243 words, then the phrase: the chunk takes 246 words and ends after
    // "in"; "mind" begins the next chunk.
    std::string text;
    for (int k = 0; k < 243; ++k)
        text += "dog ";
    text += "keep dogs in mind.";
    const std::string out = Translate(text);
    const std::string dog = U(platform::oem866("собак"));
    int dogs = 0;
    for (std::size_t at = out.find(dog); at != std::string::npos; at = out.find(dog, at + 1))
        ++dogs;
    // The first is written with its capital.
    EXPECT_EQ(out.rfind(U(platform::oem866("Собака")), 0), 0u);
    EXPECT_EQ(dogs, 243);
    const std::string tail = U(platform::oem866(" держать собаки в Ум."));
    ASSERT_GE(out.size(), tail.size());
    EXPECT_EQ(out.substr(out.size() - tail.size()), tail);
    EXPECT_EQ(out.find(U(platform::oem866("помнить"))), std::string::npos) << out;
}

TEST_F(PhraseLibrary, HostEntriesReplaceUnknownWordsAndEveryOfferIsClosed) {
    UnknownWordHost host("The zorg and the blip sleeps.");
    host.answers["zorg"] = {4, "zorg", "n0", 4, U(platform::oem866("зорг"))};
    const std::string out = Translate(host);
    EXPECT_EQ(out, U(platform::oem866("Зорг и blip спит.")));
    EXPECT_EQ(host.protocol,
              (std::vector<std::string>{"lookup zorg", "done", "lookup blip", "done"}));
}

TEST_F(PhraseLibrary, WordsTheDictionaryKnowsOrThatStartWithAMarkAreNotOffered) {
    UnknownWordHost host("dog 'x -q *zz /qq q qq");
    Translate(host);
    EXPECT_EQ(host.protocol, (std::vector<std::string>{"lookup qq", "done"}));
}

TEST_F(PhraseLibrary, OverlongHostEntryIsCutToItsFields) {
    UnknownWordHost host("zorg");
    const std::string longWord(41, 'w');
    const std::string longText(101, static_cast<char>(0xA0)); // Cyrillic a
    host.answers["zorg"] = {200, longWord, "n0", 250, longText};
    const std::string out = Translate(host);
    // The text field holds 86 characters, the last of which the node's
    // alternative mark takes; the rest of the record is not read.
    EXPECT_EQ(out,
              std::string(1, static_cast<char>(0x80)) + std::string(84, static_cast<char>(0xA0)));
    EXPECT_EQ(host.protocol, (std::vector<std::string>{"lookup zorg", "done"}));
}

} // namespace phrase_library_test
} // namespace
