// The base-form service as a host reaches it: the built REXLAT32 loaded by its
// file name, a dictionary set opened with the dictionary library and handed
// to MainInit, and GetBases and GetBasesEx called through their exports.
#include "rexlat32/rexlat32.h"

#include "dictionary_engine.h"

#include "platform/oem_literal.h"
#include "tvdata/dictionary.h"
#include "tvdata/flex.h"
#include "tvdata/re_tables.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Gives a literal as a std::string of code page 866 bytes, the encoding that the table sources
// below declare. That page has one byte per character, so size() of the result is both a letter
// count and a byte count, and the expected totals rest on this.
#define RU(text) std::string(platform::oem866(text).view())

namespace {

using rexlat::testing::kDirectionPrefix;

// Codes with the class letter at 27, as the engine keeps it.
std::string Code(const std::string &head, char cls) {
    // The result is 28 characters whatever the head: a short head is filled with blanks and one
    // longer than 27 would be cut. Code("n0", 'n') is "n0", 25 blanks and the final n at index 27.
    std::string code = head;
    code.resize(27, ' ');
    return code + cls;
}

// A Russian noun paradigm (dictionary paradigm 1, whose endings are those of
// paradigm 1 + bound 12 = 4: the six cases singular, then plural) and the
// English paradigms 15 (noun: "", "s") and 26 (verb: "", "s", "ed", "ed",
// "ing") inside the ranges the bounds give: English nouns above 14,
// adjectives above 20, verbs above 25 up to 30.
std::string FlexSource() {
    // The bases line holds 18 numbers counted from 0: bound 5 is 5, bound 12 is 3, and bounds 15,
    // 16 and 17 are 14, 20 and 25. Verbs thus run from 26 to 25 + 5 = 30. Changing a bound moves
    // the paradigms that the dictionary entries refer to.
    std::string text = "encoding oem866\nstamp 0x20150001\n"
                       "bases 0 0 0 0 0 5 12 31 11 2 3 5 3 10 12 14 20 25\n";
    // Each number from 1 to 26 gets a line, with the unused ones marked missing. Paradigm 4 serves
    // dictionary paradigm 1 (1 + 3) and paradigm 5 serves dictionary paradigm 2 (2 + 3). In the
    // lists & stands for an empty ending.
    for (int p = 1; p <= 26; ++p) {
        if (p == 4)
            text += "paradigm 4: & а у а ом е ы ов ам ов ами ах\n";
        else if (p == 5)
            text += "paradigm 5: & и и & ю и и ей ям ей ми ях\n";
        else if (p == 15)
            text += "paradigm 15: & s\n";
        else if (p == 26)
            text += "paradigm 26: & s ed ed ing\n";
        else
            text += "paradigm " + std::to_string(p) + " missing\n";
    }
    return text;
}

// The entries are chosen for the tests. Both лиса (code 002, reported as paradigm 2) and лис (code
// 001, paradigm 1) are present so that one word form can split two ways. The entry кот mixes an
// inflecting translation with a fixed one under 32000, and может carries the phrase быть inside
// its own entry.
std::string Dictionary() {
    return "encoding oem866\nstamp 0x20150001\nname General\n"
           "codes1 оаетсрндилквпму\ncodes2 0nevapdsmh3c1j8\ncodes3 etaornislhudmcg\n"
           "entry кот\n  code " +
           Code("n0", 'n') +
           "\n  group\n    tr 15 0 cat\n  group\n    tr 32000 0 tomcat\nend\n"
           "entry работать\n  code " +
           Code("v0", 'v') +
           "\n  group\n    tr 26 0 work\nend\n"
           "entry лиса\n  code " +
           Code("002", 'n') +
           "\n  group\n    tr 15 0 fox\nend\n"
           "entry лис\n  code " +
           Code("001", 'n') +
           "\n  group\n    tr 15 0 fox\nend\n"
           "entry собак\n  code " +
           Code("001", 'n') +
           "\n  group\n    tr 15 0 dog\nend\n"
           "entry он\n  code " +
           Code("m0", 'm') +
           "\n  group\n    tr 32000 0 he\nend\n"
           "entry может\n  code " +
           Code("d0", 'd') + "\n  group\n    tr 32000 0 may\n  phrase быть\n    code " +
           Code("d0", 'd') + "\n    group\n      tr 32000 0 perhaps\nend\n";
}

// Supplies the small dictionary, inflection table and ending tree through the overrides, then
// binds the two exports that the tests call. A derived fixture can replace the sources and keep
// the rest.
class Bases : public rexlat::testing::DictionaryEngine {
protected:
    std::string DictionarySource() override { return Dictionary(); }
    std::string FlexTableSource() override { return FlexSource(); }
    void WriteMoreData(const std::string &dir) override {
        // These five endings, the empty one included, decide which word forms can be split. The
        // ending ах is in the inflection table but not here, and a test below relies on that. The
        // file name takes its extension from the direction prefix.
        const tvdata::Status tree = tvdata::BuildReTreeFromText(
            "encoding oem866\nending\nending а\nending ами\nending ми\nending ой\n",
            dir + "TREE." + kDirectionPrefix);
        ASSERT_TRUE(tree.ok) << tree.message;
    }
    void SetUp() override {
        DictionaryEngine::SetUp();
        Bind(getBases, "GetBases");
        Bind(getBasesEx, "GetBasesEx");
    }
    // One text-layout entry.
    static std::string Entry(const std::string &base, int paradigm, const std::string &code) {
        // The size is the base plus two newlines, the paradigm's digits and 31 bytes of code and
        // NUL. For кот with paradigm 0 that is 3 + 1 + 1 + 1 + 31 = 37. The NUL is added as a
        // counted string because appending the literal "\0" would add nothing.
        std::string padded = code;
        padded.resize(30, ' ');
        return base + "\n" + std::to_string(paradigm) + "\n" + padded + std::string(1, '\0');
    }

    GetBasesProc getBases = nullptr;
    GetBasesExProc getBasesEx = nullptr;
};

TEST_F(Bases, TheTextLayoutListsEachBaseWithItsParadigmAndCode) {
    struct Case {
        std::string query;
        std::string want;
    };
    const Case cases[] = {
        {RU("кот"), Entry(RU("кот"), 0, Code("n0", 'n'))},
        {RU("он"), Entry(RU("он"), 0, Code("m0", 'm'))},
        // A phrase that the query completes is one base with the phrase.
        {RU("может быть"), Entry(RU("может быть"), 0, Code("d0", 'd'))},
    };
    for (const Case &c : cases) {
        // A null buffer of size 0 asks only for the byte count. The count includes the NUL that
        // ends each entry but not the one that closes the whole list, hence the total + 1 bytes
        // allocated next.
        const std::int32_t total = getBases(0, c.query.c_str(), nullptr, 0);
        ASSERT_EQ(total, static_cast<std::int32_t>(c.want.size())) << c.query;
        // The filler is not zero, so the closing NUL checked below can only come from the call.
        std::vector<char> buffer(total + 1, '\x7F');
        ASSERT_EQ(getBases(0, c.query.c_str(), buffer.data(), total + 1), total);
        EXPECT_EQ(std::string(buffer.data(), total), c.want) << c.query;
        EXPECT_EQ(buffer[total], '\0') << "the closing NUL fits";
    }
}

// A word form the ending tree splits into a stem the dictionary holds: the
// stem's entry with its paradigm. (Its code is what the form analysis makes
// of the entry's, so only its length is checked here.)
TEST_F(Bases, AnInflectedFormGivesItsStemAndParadigm) {
    // The forms split as собак + ами and собак + а. Both must lead to the same entry, so one
    // expected head serves for both.
    for (const std::string &query : {RU("собаками"), RU("собака")}) {
        char buffer[128];
        std::memset(buffer, 0x7F, sizeof buffer);
        const std::int32_t total = getBases(0, query.c_str(), buffer, sizeof buffer);
        // The head has 5 + 1 + 1 + 1 = 8 bytes and the code with its NUL takes 31, which makes a
        // total of 39.
        const std::string head = RU("собак") + "\n1\n";
        ASSERT_EQ(total, static_cast<std::int32_t>(head.size() + 31)) << query;
        EXPECT_EQ(std::string(buffer, head.size()), head) << query;
        // Three bytes in a row are checked: the NUL that ends the entry, the NUL that closes the
        // list, and the first byte after it, which must keep its filler.
        EXPECT_EQ(buffer[total - 1], '\0');
        EXPECT_EQ(buffer[total], '\0');
        EXPECT_EQ(buffer[total + 1], '\x7F');
    }
    // No ending of the tree leaves a known stem.
    char buffer[128];
    // The first form fails because ах is not in the tree. The second does split, as кошк + ами or
    // кошка + ми, but the dictionary has neither stem.
    EXPECT_EQ(getBases(0, RU("собаках").c_str(), buffer, sizeof buffer), 0);
    EXPECT_EQ(getBases(0, RU("кошками").c_str(), buffer, sizeof buffer), 0);
}

// Two splits of one word form: the one with the shorter ending comes first.
TEST_F(Bases, EachAnalysisOfAFormIsOneBaseShorterEndingFirst) {
    char buffer[256];
    std::memset(buffer, 0x7F, sizeof buffer);
    const std::int32_t total = getBases(0, RU("лисами").c_str(), buffer, sizeof buffer);
    // лисами is лиса + ми under paradigm 2 and лис + ами under paradigm 1. The entries take 7 + 31
    // and 6 + 31 bytes, 75 in all.
    const std::string first = RU("лиса") + "\n2\n";
    const std::string second = RU("лис") + "\n1\n";
    ASSERT_EQ(total, static_cast<std::int32_t>(first.size() + 31 + second.size() + 31));
    EXPECT_EQ(std::string(buffer, first.size()), first);
    // The second entry begins 31 bytes after the first head, past the 30-byte code and its NUL.
    // The codes themselves are not compared.
    EXPECT_EQ(std::string(buffer + first.size() + 31, second.size()), second);
    EXPECT_EQ(buffer[total], '\0');
}

TEST_F(Bases, TheBufferIsNeverWrittenPastItsSize) {
    const std::string query = RU("кот");
    const std::string want = Entry(query, 0, Code("n0", 'n'));
    const std::int32_t total = static_cast<std::int32_t>(want.size());
    constexpr int kGuard = 8;
    struct Case {
        std::int32_t size;
        std::int32_t result;
        int textBytes; // bytes of the entries written
        bool closingNul;
    };
    // With the 37-byte entry of кот, size 0 asks for the count, 36 gives 0 and writes nothing, 37
    // holds the entry without the closing NUL, and 38 holds both. A full result therefore doesn't
    // prove that the list is closed; only a size above the total does.
    const Case cases[] = {
        {0, total, 0, false},
        {total - 1, 0, 0, false},
        {total, total, total, false},
        {total + 1, total, total, true},
    };
    for (const Case &c : cases) {
        // The guard bytes lie beyond the size passed to the call, so an overrun changes the filler
        // instead of memory outside the vector.
        std::vector<char> buffer(c.size + kGuard, '\x7F');
        EXPECT_EQ(getBases(0, query.c_str(), c.size == 0 ? nullptr : buffer.data(), c.size),
                  c.result)
            << c.size;
        EXPECT_EQ(std::string(buffer.data(), c.textBytes), want.substr(0, c.textBytes)) << c.size;
        // The loop starts right after the expected text, so it covers unused space inside the
        // stated size as well as the guard.
        for (int k = c.textBytes; k < c.size + kGuard; ++k) {
            const char expected = (c.closingNul && k == c.textBytes) ? '\0' : '\x7F';
            EXPECT_EQ(buffer[k], expected) << "size " << c.size << " byte " << k;
        }
    }
}

TEST_F(Bases, QueriesWithoutBasesGiveNothing) {
    char buffer[256];
    std::memset(buffer, 0x7F, sizeof buffer);
    const std::string tooLong(41, 'a');
    // The entry with its phrase covers two of the three words. A partial match gives nothing, not
    // the base of the part that matched.
    const std::string unknown = RU("стол");
    // The phrase entry does not reach the query's last word.
    const std::string shortPhrase = RU("может быть он");
    for (const std::string &query : {tooLong, unknown, shortPhrase, std::string()}) {
        // The modes cover the text layout (0 and 3) and the binary records (2). Each must give 0
        // both with a buffer and when only asked for the size.
        for (std::int32_t mode : {0, 2, 3}) {
            EXPECT_EQ(getBasesEx(0, query.c_str(), buffer, sizeof buffer, mode), 0) << query;
            EXPECT_EQ(getBasesEx(0, query.c_str(), nullptr, 0, mode), 0) << query;
        }
    }
    // Offsets 0 and 1 are left out because a mode-2 buffer keeps its record count there and a call
    // may write to them even when there are no records.
    EXPECT_EQ(buffer[2], '\x7F');
    EXPECT_EQ(buffer[40], '\x7F');
    EXPECT_EQ(getBases(0, std::string(40, 'a').c_str(), buffer, sizeof buffer), 0);
}

TEST_F(Bases, ModeThreeWritesWhatModeZeroWrites) {
    for (const std::string &query : {RU("кот"), RU("может быть"), RU("он")}) {
        // The two fillers differ, so a byte that either call left unwritten would make the
        // comparison fail. Comparing a + 1 bytes takes in the closing NUL.
        std::vector<char> zero(200, '\x11');
        std::vector<char> three(200, '\x22');
        const std::int32_t a = getBasesEx(0, query.c_str(), zero.data(), 200, 0);
        const std::int32_t b = getBasesEx(0, query.c_str(), three.data(), 200, 3);
        ASSERT_GT(a, 0);
        EXPECT_EQ(a, b);
        EXPECT_EQ(std::string(zero.data(), a + 1), std::string(three.data(), b + 1)) << query;
    }
}

// Reads the little-endian fields of a mode-2 buffer.
class Reader {
public:
    // Keeps a reference to the bytes, so the vector must outlive the reader and must not be
    // resized meanwhile.
    Reader(const std::vector<unsigned char> &bytes, std::size_t at) : data(bytes), pos(at) {}
    // Past the end it gives -1 and stays there, so a damaged record ends in failed expectations
    // and not in a read outside the vector.
    int Byte() { return pos < data.size() ? data[pos++] : -1; }
    int Int16() {
        // The bytes are read in separate statements because the operands of | have no fixed order
        // of evaluation. The bytes 00 7D give 0x7D00 = 32000, and the cast restores the sign of
        // negative values.
        const int low = Byte();
        const int high = Byte();
        return static_cast<std::int16_t>(low | (high << 8));
    }
    std::string Text() {
        // The text has a length byte in front and no NUL. At the end of the data the length is -1,
        // the loop does not run and the text is empty.
        const int n = Byte();
        std::string s;
        for (int k = 0; k < n; ++k)
            s += static_cast<char>(Byte());
        return s;
    }
    std::size_t Pos() const { return pos; }

private:
    const std::vector<unsigned char> &data;
    std::size_t pos;
};

// One node of a record. The pairs repeat the two numbers of the entry's tr lines, texts ends each
// translation with #, and forms ends each with a semicolon.
struct SubRecord {
    std::string code;
    std::vector<std::pair<int, int>> pairs;
    std::string texts;
    std::string forms;
};

struct Record {
    // Counted from the start of the record, with these two bytes included, so adding it to the
    // record's position gives the next record. The form list offset has the same origin.
    int length = 0;
    int formListOffset = 0;
    std::string base;
    int kind = 0;
    int form = 0;
    std::vector<SubRecord> nodes;
    std::vector<std::string> formList;
    // Stays -1 if no node was read, which tells that case from a stored count of 0.
    int formCount = -1;
};

// Walks the records by their stored lengths and checks each length against the bytes really
// consumed. For кот the header takes 13 bytes and the node 65, so the form list lies at offset 78;
// its count and two texts add 28, giving a length of 106 and a total of 108 with the leading
// count.
std::vector<Record> ReadRecords(const std::vector<unsigned char> &bytes, std::int32_t total) {
    Reader head(bytes, 0);
    const int count = head.Int16();
    std::vector<Record> records;
    std::size_t at = 2;
    for (int r = 0; r < count && at < static_cast<std::size_t>(total); ++r) {
        Reader in(bytes, at);
        Record record;
        record.length = in.Int16();
        record.formListOffset = in.Int16();
        record.base = in.Text();
        record.kind = in.Int16();
        record.form = in.Int16();
        const int nodes = in.Byte();
        for (int n = 0; n < nodes; ++n) {
            SubRecord sub;
            EXPECT_EQ(in.Byte(), 30);
            for (int k = 0; k < 30; ++k)
                sub.code += static_cast<char>(in.Byte());
            const int variants = in.Byte();
            for (int v = 0; v < variants; ++v) {
                // The paradigm is read into a local first, so that it is taken from the buffer
                // before the number that follows it.
                const int paradigm = in.Int16();
                sub.pairs.emplace_back(paradigm, in.Int16());
            }
            sub.texts = in.Text();
            sub.forms = in.Text();
            // The form list comes once per record, after the last node, so only there can its
            // offset be checked.
            if (n == nodes - 1) {
                EXPECT_EQ(in.Pos() - at, static_cast<std::size_t>(record.formListOffset));
                record.formCount = in.Byte();
                // A count of 0 still has one text after it. Skipping that text would leave the
                // reader short of the record's length.
                const int entries = record.formCount == 0 ? 1 : record.formCount;
                for (int e = 0; e < entries; ++e)
                    record.formList.push_back(in.Text());
            }
            record.nodes.push_back(sub);
        }
        EXPECT_EQ(in.Pos() - at, static_cast<std::size_t>(record.length));
        records.push_back(record);
        at += static_cast<std::size_t>(record.length);
    }
    EXPECT_EQ(at, static_cast<std::size_t>(total));
    return records;
}

TEST_F(Bases, ModeTwoRecordsCarryTheEnglishFormsOfEachReading) {
    struct Case {
        std::string query;
        int kind;
        std::string code;
        std::vector<std::pair<int, int>> pairs;
        std::string texts;
        std::string forms;
        int formCount;
        std::vector<std::string> formList;
    };
    // Paradigm 15 lies above bound 15 (14), so cat has two noun forms, while the fixed tomcat is
    // repeated unchanged in both. Paradigm 26 lies above bound 17 (25), so work has five verb
    // forms, with "worked" twice because the table lists "ed" twice.
    const Case cases[] = {
        {RU("кот"),
         1,
         Code("n0", 'n') + "  ",
         {{15, 0}, {32000, 0}},
         "cat#tomcat#",
         "cat; tomcat;",
         2,
         {"cat; tomcat;", "cats; tomcat;"}},
        {RU("работать"),
         3,
         Code("v0", 'v') + "  ",
         {{26, 0}},
         "work#",
         "work;",
         5,
         {"work;", "works;", "worked;", "worked;", "working;"}},
        // No English paradigm inflects: count 0 and one entry as it stands.
        {RU("он"), 101, Code("m0", 'm') + "  ", {{32000, 0}}, "he#", "he;", 0, {"he;"}},
    };
    for (const Case &c : cases) {
        const std::int32_t total = getBasesEx(0, c.query.c_str(), nullptr, 0, 2);
        ASSERT_GT(total, 2) << c.query;
        // Four bytes more than the size passed to the call, kept as a guard.
        std::vector<unsigned char> bytes(total + 4, 0x7F);
        ASSERT_EQ(getBasesEx(0, c.query.c_str(), reinterpret_cast<char *>(bytes.data()), total, 2),
                  total);
        // Unlike the text layout, the binary layout has no closing NUL, and a buffer of exactly
        // the total size is enough.
        EXPECT_EQ(bytes[total], 0x7F) << "nothing after the records";
        const std::vector<Record> records = ReadRecords(bytes, total);
        ASSERT_EQ(records.size(), 1u) << c.query;
        const Record &r = records[0];
        EXPECT_EQ(r.base, c.query);
        EXPECT_EQ(r.kind, c.kind) << c.query;
        EXPECT_EQ(r.form, 0);
        ASSERT_EQ(r.nodes.size(), 1u);
        EXPECT_EQ(r.nodes[0].code, c.code) << c.query;
        EXPECT_EQ(r.nodes[0].pairs, c.pairs) << c.query;
        EXPECT_EQ(r.nodes[0].texts, c.texts);
        EXPECT_EQ(r.nodes[0].forms, c.forms);
        EXPECT_EQ(r.formCount, c.formCount) << c.query;
        EXPECT_EQ(r.formList, c.formList) << c.query;

        // One byte short: no record and nothing written past the buffer.
        std::vector<unsigned char> small(total + 4, 0x7F);
        EXPECT_EQ(
            getBasesEx(0, c.query.c_str(), reinterpret_cast<char *>(small.data()), total - 1, 2),
            0);
        // Starts at 2 because the record count may be written even when the record does not fit.
        for (std::int32_t k = 2; k < total + 4; ++k)
            EXPECT_EQ(small[k], 0x7F) << c.query << " byte " << k;
    }
}

TEST_F(Bases, AModeTwoPhraseIsOneRecordOfTheWordAndThePhrase) {
    const std::string query = RU("может быть");
    const std::int32_t total = getBasesEx(0, query.c_str(), nullptr, 0, 2);
    ASSERT_GT(total, 2);
    std::vector<unsigned char> bytes(total, 0);
    ASSERT_EQ(getBasesEx(0, query.c_str(), reinterpret_cast<char *>(bytes.data()), total, 2),
              total);
    const std::vector<Record> records = ReadRecords(bytes, total);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].base, query);
    // The word and its phrase are two nodes under one base, and each keeps its own translation.
    // Only the last node, the phrase, carries forms, and as its paradigm is the fixed 32000 the
    // form count is 0.
    ASSERT_EQ(records[0].nodes.size(), 2u);
    EXPECT_EQ(records[0].nodes[0].texts, "may#");
    EXPECT_EQ(records[0].nodes[0].forms, "") << "the second-to-last node has no forms";
    EXPECT_EQ(records[0].nodes[1].texts, "perhaps#");
    EXPECT_EQ(records[0].nodes[1].forms, "perhaps;");
    EXPECT_EQ(records[0].formCount, 0);
}

// The direction's own sample dictionary and inflection table, as installed.
std::string SampleFile(const char *name) {
    // Binary mode keeps the file's bytes as they are. A file that cannot be opened gives an empty
    // string, with no error reported here.
    std::ifstream in(std::string(TRALVEX_SAMPLE_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces only the dictionary and the inflection table. The five-ending tree and the bound
// exports still come from the parent fixture.
class SampleBases : public Bases {
protected:
    std::string DictionarySource() override { return SampleFile("gendict.txt"); }
    std::string FlexTableSource() override { return SampleFile("flex.txt"); }
};

TEST_F(SampleBases, WordsOfTheSampleAreTheirOwnBases) {
    struct Case {
        std::string query;
        std::string want;
    };
    // Entry fills short codes with blanks up to 30, so "n0" for kb means a code with a blank at
    // 27, where the codes made by Code have their class letter.
    const Case cases[] = {
        {RU("здесь"), Entry(RU("здесь"), 0, RU("г0r000000000000d000"))},
        {RU("более"), Entry(RU("более"), 0, Code("d0c0", 'd'))},
        {"kb", Entry("kb", 0, "n0")},
        {RU("может быть"), Entry(RU("может быть"), 0, Code("d000", 'd'))},
        {RU("может"), Entry(RU("может"), 0, Code("v3re0m", 'v'))},
    };
    for (const Case &c : cases) {
        char buffer[128];
        std::memset(buffer, 0x7F, sizeof buffer);
        const std::int32_t total = getBases(0, c.query.c_str(), buffer, sizeof buffer);
        ASSERT_EQ(total, static_cast<std::int32_t>(c.want.size())) << c.query;
        EXPECT_EQ(std::string(buffer, total), c.want) << c.query;
    }
    char buffer[128];
    EXPECT_EQ(getBases(0, RU("кракозябрами").c_str(), buffer, sizeof buffer), 0)
        << "a word form the sample cannot analyse has no base";
}

// The English verb paradigms of the sample that the form transfer names, by
// their distance from bound 17, with the stems the transfer puts in front.
TEST_F(SampleBases, TheSampleVerbParadigmsGiveEnglishForms) {
    struct Case {
        int offset;
        std::string stem;
        std::vector<std::string> forms; // forms 1 to 5
    };
    // The offset is added to bound 17 to get the paradigm. The stem is the part that the five
    // forms share, so "ha" needs the ending "ve" for "have", while "be" and "is" share nothing and
    // have an empty stem.
    const Case cases[] = {
        {70, "", {"be", "is", "are", "was", "were"}},
        {30, "ha", {"have", "has", "had", "had", "having"}},
        {22, "d", {"do", "does", "did", "done", "doing"}},
        {12, "beg", {"begin", "begins", "began", "begun", "beginning"}},
    };
    // The host asks the engine's VOCAB32 for the inflection table itself.
    const auto getFlexBases =
        reinterpret_cast<decltype(&::GetFlexBases)>(session.VocabularySymbol("GetFlexBases"));
    const auto dflex = reinterpret_cast<DFLEXProc>(session.VocabularySymbol("DFLEX"));
    ASSERT_TRUE(getFlexBases != nullptr && dflex != nullptr);
    // Needs room for 18 values, as many as the bases line of a table source holds.
    std::int16_t bases[18] = {};
    getFlexBases(handle, bases);
    EXPECT_GE(bases[5], 151);
    for (const Case &c : cases) {
        const auto paradigm = static_cast<std::int16_t>(bases[17] + c.offset);
        // The last verb paradigm is bound 17 plus bound 5, so each offset must not exceed bound 5.
        EXPECT_LE(paradigm, bases[17] + bases[5]);
        for (int f = 1; f <= 5; ++f) {
            // Cleared for each form, so no ending is carried over from the call before. The first
            // byte is the ending's length and its text follows without relying on a NUL.
            std::uint8_t out[kEndingOutputSize] = {};
            dflex(handle, out, paradigm, static_cast<std::int16_t>(f));
            const std::string form =
                c.stem + std::string(reinterpret_cast<char *>(out + 1), out[0]);
            // Form numbers start at 1 and the vector at 0, hence the f - 1.
            EXPECT_EQ(form, c.forms[static_cast<std::size_t>(f - 1)]) << paradigm << " form " << f;
        }
    }
}

} // namespace
