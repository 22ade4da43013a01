// The base-form queries GetBases and GetBasesEx as a host reaches them: the built FEXLAT32
// loaded through the test kit and started on the built sample data of the direction, the
// answers read back as text or as binary base-form records.
#include "tvtesting/engine_session.h"
#include "tvtesting/recording_host.h"

#include "platform/oem_literal.h"
#include "tralvex/engine_api.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#define FR(text) std::string(platform::oem850(text).view())

namespace {

constexpr char kGuard = '\x5A';
constexpr int kCodeLength = 256;

class BaseForms : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(session.Error(), "");
        ASSERT_NO_FATAL_FAILURE(session.Load(std::string(FR_EN_BUILT_DIR) + "/", "FE"));
    }

    // The answer of a query into a buffer of the given length, followed by guard bytes that
    // must stay as they were. The answer's bytes are returned when it is not 0.
    struct Answer {
        std::int32_t result = 0;
        std::string bytes;
    };
    Answer Ask(const std::string &query, std::int32_t mode, std::int32_t length,
               int dictionaryIndex = -1) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 16, kGuard);
        Answer answer;
        answer.result =
            mode == 0
                ? session.getBases(dictionaryIndex, query.c_str(), buffer.data(), length)
                : session.getBasesEx(dictionaryIndex, query.c_str(), buffer.data(), length, mode);
        for (std::size_t i = static_cast<std::size_t>(length); i < buffer.size(); ++i)
            EXPECT_EQ(buffer[i], kGuard) << query << " mode " << mode << " length " << length
                                         << ": byte " << i << " written";
        if (answer.result > 0)
            answer.bytes.assign(buffer.data(),
                                static_cast<std::size_t>(std::min(answer.result, length)));
        return answer;
    }

    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
};

// One reading of the text format: base form and class suffix, then the 256 code characters.
struct TextReading {
    std::string base;
    std::string classNumber;
    std::string codes;
};

std::vector<TextReading> ReadText(const std::string &answer) {
    std::vector<TextReading> readings;
    std::size_t at = 0;
    while (at < answer.size() && answer[at] != 0) {
        TextReading reading;
        const std::size_t first = answer.find('\n', at);
        const std::size_t second = answer.find('\n', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            break;
        reading.base = answer.substr(at, first - at);
        reading.classNumber = answer.substr(first + 1, second - first - 1);
        reading.codes = answer.substr(second + 1, kCodeLength);
        readings.push_back(reading);
        at = second + 1 + kCodeLength + 1;
    }
    return readings;
}

// The binary records: the fields a host reads first.
struct BinaryRecord {
    std::string base;
    int classCode = 0;
    int terms = 0;
    std::string codes;       // of the first Term
    std::string translation; // of the first Term
    std::vector<std::string> forms;
};

struct Reader {
    const std::string &bytes;
    std::size_t at = 0;
    int U8() { return at < bytes.size() ? static_cast<unsigned char>(bytes[at++]) : -1; }
    int U16() {
        const int lo = U8();
        const int hi = U8();
        return lo | (hi << 8);
    }
    std::string Text(std::size_t n) {
        std::string text = bytes.substr(std::min(at, bytes.size()), n);
        at += n;
        return text;
    }
    std::string Counted() { return Text(static_cast<std::size_t>(U8())); }
};

std::vector<BinaryRecord> ReadRecords(const std::string &answer, int mode) {
    Reader in{answer};
    const int count = in.U16();
    std::vector<BinaryRecord> records;
    for (int r = 0; r < count && in.at < answer.size(); ++r) {
        const std::size_t start = in.at;
        const int length = in.U16();
        const int formListOffset = in.U16();
        BinaryRecord record;
        record.base = in.Counted();
        record.classCode = in.U16();
        in.U16();
        record.terms = in.U8();
        for (int t = record.terms; t >= 1; --t) {
            in.U8();
            const std::string codes = in.Text(kCodeLength);
            const int parts = in.U8();
            in.at += static_cast<std::size_t>(parts) * 4;
            const std::string translation = in.Counted();
            if (t == record.terms) {
                record.codes = codes;
                record.translation = translation;
            }
            if (t > 1) {
                in.U8();
                continue;
            }
            in.Counted();
            EXPECT_EQ(in.at - start, static_cast<std::size_t>(formListOffset));
            const int lists = mode == 2 ? 1 : in.U8();
            for (int l = 0; l < lists; ++l) {
                const int forms = in.U8();
                for (int f = 0; f < forms; ++f)
                    record.forms.push_back(in.Counted());
            }
        }
        records.push_back(record);
        in.at = start + static_cast<std::size_t>(length);
    }
    return records;
}

// While the library serves no host (before MainInit, after a failed MainInit, after the last
// MainDone) the base-form queries answer 0 in every mode and write nothing, while the other
// exports keep refusing.
TEST(BaseFormsWhileNotServing, AnswerNoFormsWhileTheOtherExportsRefuse) {
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
    ASSERT_EQ(session.Error(), "");
    ASSERT_NE(session.getBasesEx, nullptr);
    const std::string directory = std::string(FR_EN_BUILT_DIR) + "/";
    const std::intptr_t handle = session.Open(directory, "FE");
    ASSERT_NE(handle, -1);
    // The answer of a query into a buffer of guard bytes; every byte left as it was.
    const auto ask = [&](const char *query, std::int32_t mode) {
        std::vector<char> buffer(2048, kGuard);
        const std::int32_t result = mode == 0
                                        ? session.getBases(-1, query, buffer.data(), 2048)
                                        : session.getBasesEx(-1, query, buffer.data(), 2048, mode);
        if (result == 0) {
            EXPECT_EQ(std::count(buffer.begin(), buffer.end(), kGuard), 2048)
                << query << " mode " << mode << ": written";
        }
        return result;
    };
    const auto expectNoForms = [&](const char *when) {
        SCOPED_TRACE(when);
        for (const std::int32_t mode : {0, 1, 2, 4, 5})
            EXPECT_EQ(ask("mangeons", mode), 0) << "mode " << mode;
        EXPECT_EQ(ask("[[morphmod", 4096), 0);
        tvtesting::RecordingHost host("Le chat dort.");
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback),
                  kResultRefused);
        EXPECT_TRUE(host.events.empty()) << "no host is called";
        EXPECT_EQ(session.isInDict("chat"), kResultRefused);
    };
    expectNoForms("before MainInit");
    EXPECT_EQ(session.Init(handle + 4096, directory, "FE"), kStatusNoDictionary);
    expectNoForms("after a failed MainInit");
    session.Done();
    ASSERT_EQ(session.Init(handle, directory, "FE"), kStatusLoaded);
    EXPECT_GT(ask("mangeons", 0), 0);
    EXPECT_EQ(ask("[[morphmod", 4096), 56);
    session.Done();
    expectNoForms("after the last MainDone");
}

TEST_F(BaseForms, AnInflectedVerbFormGivesItsStemReadingAndClass) {
    const Answer text = Ask("mangeons", 0, 2048);
    ASSERT_GT(text.result, 0);
    const std::vector<TextReading> readings = ReadText(text.bytes);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings[0].base, "mang");
    EXPECT_FALSE(readings[0].classNumber.empty());
    EXPECT_EQ(readings[0].codes.size(), static_cast<std::size_t>(kCodeLength));
    EXPECT_EQ(readings[0].codes[0], 'v');
    // The closing NUL of the reading and the one after the last.
    EXPECT_EQ(
        text.bytes[readings[0].base.size() + readings[0].classNumber.size() + 2 + kCodeLength],
        '\0');

    // The same reading as a binary record, with the English forms of the stem's verb.
    const Answer records = Ask("mangeons", 2, 2048);
    ASSERT_GT(records.result, 0);
    const std::vector<BinaryRecord> parsed = ReadRecords(records.bytes, 2);
    ASSERT_EQ(parsed.size(), 1u);
    EXPECT_EQ(parsed[0].base, "mang");
    EXPECT_EQ(parsed[0].classCode, 3);
    EXPECT_EQ(parsed[0].terms, 1);
    EXPECT_EQ(parsed[0].codes, readings[0].codes);
    EXPECT_EQ(parsed[0].forms,
              (std::vector<std::string>{"eat;", "eats;", "ate;", "eaten;", "eating;"}));
    // Mode 4 takes direct dictionary hits only.
    EXPECT_EQ(Ask("mangeons", 4, 2048).result, 0);
}

TEST_F(BaseForms, RecordsOfAWordAndOfAPhrase) {
    struct Case {
        const char *query;
        int mode;
        const char *base;
        int classCode;
        int terms;
    };
    const Case kCases[] = {
        {"chat", 2, "chat", 1, 1},
        {"chat", 4, "chat", 1, 1},
        {"chat", 5, "chat", 1, 1},
        {"merci beaucoup", 2, "merci beaucoup", 100, 2},
        {"merci beaucoup", 4, "merci beaucoup", 100, 2},
    };
    for (const Case &c : kCases) {
        const Answer answer = Ask(c.query, c.mode, 2048);
        ASSERT_GT(answer.result, 0) << c.query << " mode " << c.mode;
        const std::vector<BinaryRecord> records = ReadRecords(answer.bytes, c.mode);
        ASSERT_EQ(records.size(), 1u) << c.query << " mode " << c.mode;
        EXPECT_EQ(records[0].base, c.base) << c.query << " mode " << c.mode;
        EXPECT_EQ(records[0].classCode, c.classCode) << c.query << " mode " << c.mode;
        EXPECT_EQ(records[0].terms, c.terms) << c.query << " mode " << c.mode;
    }
    const std::vector<BinaryRecord> cat = ReadRecords(Ask("chat", 2, 2048).bytes, 2);
    ASSERT_EQ(cat.size(), 1u);
    EXPECT_EQ(cat[0].translation, "cat#");
    EXPECT_EQ(cat[0].forms, (std::vector<std::string>{"cat;", "cats;"}));
}

TEST_F(BaseForms, TheMarkerQuery) {
    const unsigned char kMarkers[56] = {
        0x21, 0x2B, 0x2D, 0x25, 0x3A, 0x2A, 0x5E, 0x5D, 0x7E, 0x5B, 0x28, 0x7D, 0x3D, 0x24,
        0x2D, 0x7B, 0x3F, 0x7F, 0x29, 0x3C, 0x3E, 0x7E, 0x7C, 0x5F, 0x17, 0x5E, 0x60, 0x7F,
        0x97, 0x9D, 0x9F, 0xA1, 0xA2, 0xA3, 0xA4, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC,
        0xAD, 0xAE, 0xB8, 0xB9, 0xBA, 0xBB, 0xBF, 0xCB, 0xE7, 0xEC, 0xF0, 0xF1, 0xF8, 0x0F};
    const Answer fits = Ask("[[morphmod", 4096, 57);
    ASSERT_EQ(fits.result, 56);
    EXPECT_EQ(std::memcmp(fits.bytes.data(), kMarkers, 56), 0);
    EXPECT_EQ(Ask("[[morphmod", 4096, 56).result, 0);
    EXPECT_EQ(Ask("[[morphmod", 4096, 0).result, 0);
    // In another mode it is a word the dictionary does not know.
    EXPECT_EQ(Ask("[[morphmod", 0, 57).result, 0);
}

TEST_F(BaseForms, QueryLengthAndTheSizeQuery) {
    // A query of 127 characters is analysed (the answer's closing NUL is written); one of
    // 128 changes nothing.
    std::vector<char> buffer(64, kGuard);
    EXPECT_EQ(session.getBases(-1, std::string(127, 'z').c_str(), buffer.data(), 64), 0);
    EXPECT_EQ(buffer[0], '\0');
    buffer.assign(64, kGuard);
    EXPECT_EQ(session.getBases(-1, std::string(128, 'z').c_str(), buffer.data(), 64), 0);
    EXPECT_EQ(buffer[0], kGuard);

    // Length 0 gives the size a text answer needs and writes nothing.
    const Answer size = Ask("chat", 0, 0);
    ASSERT_GT(size.result, 0);
    const Answer exact = Ask("chat", 0, size.result);
    EXPECT_EQ(exact.result, size.result);
    EXPECT_EQ(ReadText(exact.bytes).size(), 1u);
}

// Whatever the length, nothing is written at or past it, and an answer that does not fit
// whole is 0: a buffer one byte short of an answer gives 0, in the text and binary modes.
TEST_F(BaseForms, NeverWritesPastTheLength) {
    for (const char *query : {"chat", "mangeons", "merci beaucoup", "le"}) {
        for (const int mode : {0, 1, 2, 4, 5}) {
            const Answer full = Ask(query, mode, 2048);
            if (full.result <= 0)
                continue;
            const std::int32_t needed = full.result;
            EXPECT_EQ(Ask(query, mode, needed).result, needed) << query << " mode " << mode;
            for (std::int32_t length = 1; length < needed; ++length)
                ASSERT_EQ(Ask(query, mode, length).result, 0)
                    << query << " mode " << mode << " length " << length;
        }
    }
}

TEST_F(BaseForms, MergedReadingsKeepTheNounOfANounThatIsAlsoAPreposition) {
    const std::string word = FR("derrière");
    const std::vector<TextReading> plain = ReadText(Ask(word, 0, 2048).bytes);
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].codes.substr(0, 2), "pn");
    const std::vector<TextReading> merged = ReadText(Ask(word, 1, 2048).bytes);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].codes[0], 'n');
    EXPECT_EQ(merged[0].codes[1], '0');
    // A function word alone is dropped.
    EXPECT_TRUE(ReadText(Ask("le", 1, 2048).bytes).empty());
    // The binary modes split the two readings into a record each.
    const std::vector<BinaryRecord> records = ReadRecords(Ask(word, 2, 2048).bytes, 2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].classCode, 1);
    EXPECT_EQ(records[1].classCode, 103);
}

// Of two readings with a verb, the one whose text begins with the query keeps it: «ferme»
// itself (verb, noun and adjective) against the stem «ferm»; for «fermes» the stem keeps the
// verb and «ferme» keeps its noun and adjective.
TEST_F(BaseForms, MergedReadingsKeepOneVerb) {
    const std::vector<TextReading> ferme = ReadText(Ask("ferme", 0, 4096).bytes);
    ASSERT_EQ(ferme.size(), 2u);
    EXPECT_EQ(ferme[1].base, "ferm");
    const std::vector<TextReading> merged = ReadText(Ask("ferme", 1, 4096).bytes);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].base, "ferme");
    EXPECT_EQ(merged[0].codes, ferme[0].codes);

    const std::vector<TextReading> fermes = ReadText(Ask("fermes", 1, 4096).bytes);
    ASSERT_EQ(fermes.size(), 2u);
    EXPECT_EQ(fermes[0].base, "ferme");
    EXPECT_NE(fermes[0].codes, ReadText(Ask("fermes", 0, 4096).bytes)[0].codes);
    EXPECT_EQ(fermes[1].base, "ferm");
    EXPECT_EQ(fermes[1].codes[0], 'v');
}

TEST_F(BaseForms, APhraseThatStopsShortOfTheLastWordIsNoPhrase) {
    const std::vector<TextReading> phrase = ReadText(Ask("merci beaucoup", 0, 2048).bytes);
    ASSERT_EQ(phrase.size(), 1u);
    EXPECT_EQ(phrase[0].base, "merci beaucoup");
    for (const TextReading &r : ReadText(Ask("merci beaucoup encore", 0, 2048).bytes))
        EXPECT_NE(r.base, "merci beaucoup");
}

TEST_F(BaseForms, TheUserDictionaryAnswersFirst) {
    const auto open = reinterpret_cast<SetUserDictionaryOpenProc>(
        session.VocabularySymbol("SetUserDictionaryOpen"));
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(
        open(session.Handle(), (std::string(FR_EN_BUILT_DIR) + "/USERDICT.FE").c_str(), nullptr),
        0);
    const struct {
        std::string french;
        const char *english;
    } kCases[] = {{FR("La clé est sur la table."), "The flash drive is on the table."},
                  {FR("Bonjour, Dupont !"), "Hello, Dupont!"}};
    for (const auto &c : kCases) {
        tvtesting::RecordingHost host(c.french);
        EXPECT_EQ(session.translate(&host.request, &tvtesting::RecordingHost::Callback), 0);
        EXPECT_EQ(host.Output(), c.english) << c.french;
    }
    // The user dictionary first (index 0), the general dictionary only (-1).
    const std::vector<BinaryRecord> user = ReadRecords(Ask(FR("clé"), 2, 2048, 0).bytes, 2);
    ASSERT_EQ(user.size(), 1u);
    EXPECT_EQ(user[0].translation, "flash drive#");
    const std::vector<BinaryRecord> general = ReadRecords(Ask(FR("clé"), 2, 2048, -1).bytes, 2);
    ASSERT_EQ(general.size(), 1u);
    EXPECT_EQ(general[0].translation, "key#");
    // The name only the user dictionary holds.
    const std::vector<BinaryRecord> name = ReadRecords(Ask("dupont", 2, 2048, 0).bytes, 2);
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].translation, "Dupont#");
    EXPECT_TRUE(ReadRecords(Ask("dupont", 2, 2048, -1).bytes, 2).empty());
}

} // namespace
