// A dump reads back into the file it was made from, or says which record the
// source cannot write; the growth step of the paradigm list is at least 1.
#include "tvdata/dictionary.h"
#include "tvdata/er_tables.h"
#include "tvdata/flex.h"
#include "tvdata/layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace tvdata {
namespace {

namespace read_back_test {

using Bytes = std::vector<std::uint8_t>;
using DumpBytes = Status (*)(std::span<const std::uint8_t>, Encoding, std::string &);

// Encodes only after a good parse, so the message shown is that of the first failure. This builder
// and the three after it take text and give bytes, which lets the case tables use them both to
// make a file and to rebuild it from its dump.
Bytes BuildFlex(const std::string &text) {
    FlexSource source;
    Bytes bytes;
    Status status = ParseFlexSource(text, source);
    if (status)
        status = EncodeFlex(source, bytes);
    EXPECT_TRUE(status.ok) << status.message;
    return bytes;
}

Bytes BuildPrefix(const std::string &text) {
    ErPrefixSource source;
    Bytes bytes;
    Status status = ParseErPrefixSource(text, source);
    if (status)
        status = EncodeErPrefix(source, bytes);
    EXPECT_TRUE(status.ok) << status.message;
    return bytes;
}

Bytes BuildGrammar(const std::string &text) {
    ErGrammarSource source;
    Bytes bytes;
    Status status = ParseErGrammarSource(text, source);
    if (status)
        status = EncodeErGrammar(source, bytes);
    EXPECT_TRUE(status.ok) << status.message;
    return bytes;
}

Bytes BuildDictionary(const std::string &text) {
    DictionarySource source;
    Bytes bytes;
    Status status = ParseDictionarySource(text, source);
    if (status)
        status = EncodeDictionary(source, bytes);
    EXPECT_TRUE(status.ok) << status.message;
    return bytes;
}

// Reads a sample source from the directory that the build defines. Binary mode keeps its line ends
// as they are. A file that cannot be opened fails the running test and gives empty text.
std::string ReadText(const std::string &name) {
    std::ifstream in(std::string(TVDATA_SAMPLE_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(GrowthStep, BelowOneIsRefusedWhenBuilding) {
    const char *kLists[] = {"paradigm-list 0 0\n", "paradigm-list 10 0\n", "paradigm-list 10 -4\n",
                            "paradigm-list 0 -32768\n"};
    for (const char *list : kLists) {
        FlexSource source;
        const Status status = ParseFlexSource(std::string(list) + "paradigm 1: a\n", source);
        EXPECT_FALSE(status.ok) << list;
        EXPECT_NE(status.message.find("line 1: the growth step of the paradigm list is"),
                  std::string::npos)
            << status.message;
    }
    // A source built in memory is checked by the writer as well.
    FlexSource source;
    // No parser has seen this source, so the check in the encoder is the only one that can stop
    // it.
    source.listGrowth = 0;
    source.paradigms.resize(3);
    Bytes bytes;
    const Status status = EncodeFlex(source, bytes);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("must be at least 1"), std::string::npos) << status.message;
}

TEST(GrowthStep, BelowOneIsRefusedWhenDumping) {
    // A file of zeros: every table empty, no paradigms, a growth step of 0.
    const Bytes zeros(2000, 0);
    // The reader must reject the step by itself, as a file need not come from this encoder.
    std::string text;
    Status status = DumpFlexBytes(zeros, Encoding::Bytes, text);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find("growth step of the paradigm list is 0"), std::string::npos)
        << status.message;

    Bytes negative = BuildFlex("paradigm 1: a\n");
    const std::size_t growth = 764 + 2 + 2 + 4; // after the ending "a", the count and capacity
    // Makes sure that the offset, 772, really holds the default step of 10 before it is
    // overwritten; otherwise the patch would damage some other field.
    ASSERT_EQ(GetU16(negative, growth), 10);
    // Low byte first, FE FF is 0xFFFE, which is -2 as a signed 16-bit number.
    negative[growth] = 0xFE;
    negative[growth + 1] = 0xFF;
    status = DumpFlexBytes(negative, Encoding::Bytes, text);
    EXPECT_NE(status.message.find("growth step of the paradigm list is -2"), std::string::npos)
        << status.message;
}

// One file to take through dump and rebuild. The file is given as a function because the list of
// cases is made before the tests run; building inside the test lets a failed check in a builder
// count against that test.
struct ReadBackCase {
    const char *name;
    std::function<Bytes()> build;
    DumpBytes dump;
    std::function<Bytes(const std::string &)> rebuild;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// the struct. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const ReadBackCase &c, std::ostream *out) {
    *out << c.name;
}

class DumpReadsBack : public ::testing::TestWithParam<ReadBackCase> {};

// Every case is dumped in three encodings, and each text must lead back to the same file. The
// encoding line that a dump starts with tells the parser how to read it.
TEST_P(DumpReadsBack, InEveryEncoding) {
    const ReadBackCase &c = GetParam();
    const Bytes file = c.build();
    // A builder that failed gives no bytes, and there would be nothing to compare.
    ASSERT_FALSE(file.empty());
    for (const Encoding encoding : {Encoding::Bytes, Encoding::Oem866, Encoding::Oem850}) {
        std::string text;
        const Status status = c.dump(file, encoding, text);
        ASSERT_TRUE(status.ok) << status.message;
        // The dump function tells which kind of file this is. A dictionary is compared one step
        // later than the others: dump, rebuild, dump again, and the two texts must match.
        if (c.dump == DumpDictionaryBytes) {
            // The masks of a rebuilt dictionary differ; its content must not.
            std::string again;
            ASSERT_TRUE(DumpDictionaryBytes(c.rebuild(text), encoding, again).ok);
            EXPECT_EQ(again, text);
        } else {
            EXPECT_EQ(c.rebuild(text), file) << text;
        }
    }
}

// The sample sources cover ordinary content, and the short ones cover text that needs escapes:
// blanks inside a field are written \x20, since a line is split at blanks, and a zero character is
// written \x00.
INSTANTIATE_TEST_SUITE_P(
    Files, DumpReadsBack,
    ::testing::Values(
        ReadBackCase{"sample prefix table", [] { return BuildPrefix(ReadText("prefix.txt")); },
                     DumpErPrefixBytes, BuildPrefix},
        ReadBackCase{"prefix sides with inner blanks",
                     [] { return BuildPrefix("prefix a\\x20b c\\x20\\x20d\nprefix x\n"); },
                     DumpErPrefixBytes, BuildPrefix},
        ReadBackCase{"sample grammar", [] { return BuildGrammar(ReadText("grammar.txt")); },
                     DumpErGrammarBytes, BuildGrammar},
        ReadBackCase{
            "grammar with blank and zero characters",
            [] { return BuildGrammar("verb 3 1 0 2 7 \\x20 \\x00\nnoun 75 -1 0 0 0 a b\n"); },
            DumpErGrammarBytes, BuildGrammar},
        ReadBackCase{"sample inflection table", [] { return BuildFlex(ReadText("flex.txt")); },
                     DumpFlexBytes, BuildFlex},
        ReadBackCase{"endings the paradigms cannot name by text",
                     [] {
                         // A repeated ending, an empty one, one that starts with "#" and one with
                         // a blank can only be named by number, so the dump has to keep both their
                         // order and their numbers. Capacity 7 and growth 3 differ from the
                         // default of 10 and 10, so losing them would change the rebuilt file.
                         return BuildFlex("ending a\nending a\nending \nending #x\nending b\\x20c\n"
                                          "paradigm 1: #1 #2 #3 #4 #5 &\nparadigm 2 missing\n"
                                          "paradigm-list 7 3\n");
                     },
                     DumpFlexBytes, BuildFlex},
        ReadBackCase{"sample general dictionary",
                     [] { return BuildDictionary(ReadText("gendict.txt")); }, DumpDictionaryBytes,
                     BuildDictionary}));

// A file that decodes but that no source text would give back exactly. The dump has to refuse it
// and say where the trouble is, because a dump that was written anyway would rebuild into a
// different file.
struct UnwritableCase {
    const char *name;
    std::function<Bytes()> build; // a file the reader accepts
    DumpBytes dump;
    const char *message; // part of the refusal, naming the record
};

void PrintTo(const UnwritableCase &c, std::ostream *out) {
    *out << c.name;
}

class DumpRefuses : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(DumpRefuses, NamingTheRecord) {
    const UnwritableCase &c = GetParam();
    // The text is filled in beforehand to show that a refused dump leaves the caller's string
    // alone, with no partial output.
    std::string text = "untouched";
    const Status status = c.dump(c.build(), Encoding::Oem866, text);
    EXPECT_FALSE(status.ok);
    EXPECT_NE(status.message.find(c.message), std::string::npos) << status.message;
    EXPECT_EQ(text, "untouched");
}

// Works on its own copy of the bytes and overwrites them from offset on without changing the
// length. An offset past the end throws from at() instead of writing outside the vector.
Bytes Patched(Bytes bytes, std::size_t offset, std::initializer_list<std::uint8_t> values) {
    for (const std::uint8_t value : values)
        bytes.at(offset++) = value;
    return bytes;
}

// The last of the 29 prefix records: the records sort after the 28 empty ones.
constexpr std::size_t kLastPrefixRecord = 28 * kErPrefixRecordSize;
// The first ending number of paradigm 1 in a table with the one ending "a".
constexpr std::size_t kFirstEndingNumber = 764 + 2 + 2 + 6 + 4;

// Most cases build a good file and then change a byte or two. In the first two the byte is the
// length that opens the last prefix record: 0 leaves the rendering "xy" without a prefix, and 9
// claims more characters than the field has.
INSTANTIATE_TEST_SUITE_P(
    Files, DumpRefuses,
    ::testing::Values(
        UnwritableCase{
            "prefix record without English prefix",
            [] { return Patched(BuildPrefix("prefix ab xy\n"), kLastPrefixRecord, {0}); },
            DumpErPrefixBytes, "prefix record 29: it has a rendering but no English"},
        UnwritableCase{
            "prefix length beyond its field",
            [] { return Patched(BuildPrefix("prefix ab xy\n"), kLastPrefixRecord, {9}); },
            DumpErPrefixBytes, "cannot write prefix record 29 as it is stored"},
        UnwritableCase{"prefix records out of order",
                       [] {
                           // Two prefixes fill records 28 and 29 after 27 empty ones. Swapping
                           // them puts "cd" before "ab", and the message names record 28, the
                           // first that differs from what the encoder would write.
                           Bytes bytes = BuildPrefix("prefix ab\nprefix cd\n");
                           std::swap_ranges(bytes.begin() + 27 * kErPrefixRecordSize,
                                            bytes.begin() + 28 * kErPrefixRecordSize,
                                            bytes.begin() + 28 * kErPrefixRecordSize);
                           return bytes;
                       },
                       DumpErPrefixBytes, "prefix record 28"},
        UnwritableCase{"prefix table with bytes after its records",
                       [] {
                           // The added byte lies after the last record, where no source line could
                           // describe it. The grammar case below does the same with a zero byte,
                           // which must not pass unnoticed either.
                           Bytes bytes = BuildPrefix("prefix ab\n");
                           bytes.push_back(1);
                           return bytes;
                       },
                       DumpErPrefixBytes, "the bytes after the prefix records"},
        UnwritableCase{"grammar with bytes after its networks",
                       [] {
                           Bytes bytes = BuildGrammar("verb 1 2 0 1 5 v 0\n");
                           bytes.push_back(0);
                           return bytes;
                       },
                       DumpErGrammarBytes, "the bytes after the networks"},
        UnwritableCase{
            "ending number 16380",
            [] {
                // FC 3F, low byte first, is 0x3FFC = 16380, while the list has one ending. The
                // offset is 778: 764, the count of endings, the ending "a", three numbers of the
                // paradigm list, then the tag and form count of paradigm 1.
                return Patched(BuildFlex("paradigm 1: a\n"), kFirstEndingNumber, {0xFC, 0x3F});
            },
            DumpFlexBytes, "paradigm 1: form 1 names ending 16380 of 1"},
        UnwritableCase{"missing paradigm with another tag",
                       [] {
                           // Paradigm 1 has a single ending number of two bytes, so 2 further on
                           // is the tag of paradigm 2. A missing paradigm has tag 0 there, and the
                           // source has no way to write 5.
                           return Patched(BuildFlex("paradigm 1: a\nparadigm 2 missing\n"),
                                          kFirstEndingNumber + 2, {5});
                       },
                       DumpFlexBytes, "cannot write paradigm 2 as it is stored"},
        UnwritableCase{"inflection table with a byte after its stamp",
                       [] {
                           // The length stays the same here: the last byte of the closing block is
                           // changed, well after the stamp at its start, and the source text can
                           // set only the stamp.
                           Bytes bytes = BuildFlex("paradigm 1: a\n");
                           bytes.back() = 1;
                           return bytes;
                       },
                       DumpFlexBytes, "the bytes after the paradigms"},
        UnwritableCase{"headword with a blank",
                       [] {
                           // The headword's middle character is the first of the code table;
                           // the table then names a blank there.
                           Bytes bytes =
                               BuildDictionary("codes1 xabcdefghijklmn\nentry axb\nend\n");
                           // The offset is counted from the end of the file and belongs to this
                           // exact source text, so it has to be worked out again if the entry or
                           // the codes line changes.
                           return Patched(bytes, bytes.size() - 45, {' '});
                       },
                       DumpDictionaryBytes, "the entry \"a b\": a headword is one word"}));

} // namespace read_back_test
} // namespace
} // namespace tvdata
