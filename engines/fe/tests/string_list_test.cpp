// The string list with its files, the names table, the bounded copies, the text reader and
// the dormant word functions.
#include "dormant_words.h"
#include "names_table.h"
#include "output_assembly.h"
#include "presyntax_words.h"
#include "string_list.h"

#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace fexlat::testing {
namespace {

namespace fs = std::filesystem;

// Tests of this fixture work on real files in a folder of their own, which exists only from SetUp
// to TearDown, so each test starts with no files left by another.
class StringListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder.
        folder = fs::temp_directory_path() / ("fexlat32-strings-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Path(const char *name) const { return (folder / name).string(); }
    // Binary mode stores \r and \n exactly as given on every platform. The stream is a temporary,
    // so it is flushed and closed at the end of the statement, before a test loads the file.
    void Write(const char *name, const std::string &bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    // A file that cannot be opened reads as an empty string, so a comparison with non-empty text
    // also proves that the file exists.
    std::string Read(const char *name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // List positions run from 1 to Count() inclusive. The texts are copied, so the result does not
    // depend on the list afterwards.
    static std::vector<std::string> Entries(const CStrngList &list) {
        std::vector<std::string> out;
        for (int i = 1; i <= list.Count(); ++i)
            out.emplace_back(list.At(i).Text());
        return out;
    }
    fs::path folder;
};

TEST(StringList, EntriesAndValuesByIndex) {
    CStrngList list;
    // Add and AddWithValue answer the position of the new entry, while InsertAt and
    // InsertAtWithValue answer 1 for success and 0 for refusal: the insertion at position 4 below
    // gives 1, not 4.
    EXPECT_EQ(list.Add("un"), 1);
    EXPECT_EQ(list.AddWithValue("deux", 2), 2);
    EXPECT_EQ(list.InsertAtWithValue(1, "zero", 7), 1);
    EXPECT_EQ(list.InsertAt(4, "trois"), 1); // count + 1 appends
    // With four entries the last position accepted is 5, so 6 is refused instead of leaving a gap.
    // The list is now zero (7), un, deux (2), trois.
    EXPECT_EQ(list.InsertAt(6, "loin"), 0);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_STREQ(list.At(1).Text(), "zero");
    EXPECT_EQ(list.ValueAt(1), 7);
    EXPECT_EQ(list.ValueAt(3), 2);
    EXPECT_EQ(list.IndexOf("deux"), 3);
    EXPECT_EQ(list.IndexOf("quatre"), 0);
    // Text and value move together: after the swap, deux is first and zero stands third with its
    // 7.
    EXPECT_EQ(list.Swap(1, 3), 1);
    EXPECT_STREQ(list.At(1).Text(), "deux");
    EXPECT_EQ(list.ValueAt(3), 7);
    // Bad indices, 0 among them: nothing changes.
    for (const int bad : {0, -1, 5}) {
        // Position 5 is count + 1, which InsertAt would take as an append, but for removing,
        // reading and swapping it is already outside the list.
        EXPECT_EQ(list.RemoveAt(bad), 0) << bad;
        EXPECT_STREQ(list.At(bad).Text(), "") << bad;
        EXPECT_EQ(list.ValueAt(bad), 0) << bad;
        EXPECT_EQ(list.Swap(1, bad), 0) << bad;
    }
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.RemoveAt(1), 1);
    EXPECT_STREQ(list.At(1).Text(), "un");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(StringListFiles, SaveThenLoadGivesTheEntriesAndOneEmptyEntry) {
    CStrngList list;
    for (const char *text : {"premier", "", "troisième ligne"})
        list.Add(text);
    ASSERT_EQ(list.SaveToFile(Path("list.txt").c_str()), 1);
    // Each entry is followed by one \n, the last one too, so an empty entry becomes an empty line
    // and survives the round trip.
    EXPECT_EQ(Read("list.txt"), "premier\n\ntroisième ligne\n");
    CStrngList loaded;
    loaded.Add("old");
    // Loading replaces what the list held: "old" is gone. The \n after the third entry opens a
    // fourth, empty one, hence 4 and not 3.
    EXPECT_EQ(loaded.LoadFromFile(Path("list.txt").c_str()), 4);
    EXPECT_EQ(Entries(loaded), (std::vector<std::string>{"premier", "", "troisième ligne", ""}));
    // A file that cannot be read or written.
    EXPECT_EQ(loaded.LoadFromFile(Path("missing.txt").c_str()), 0);
    // Saving does not create the folders of the path; with them absent it answers 0.
    EXPECT_EQ(list.SaveToFile((folder / "no" / "such" / "x.txt").string().c_str()), 0);
}

TEST_F(StringListFiles, LinesAreReadAsTheDevicesTextModeReadsThem) {
    struct Case {
        std::string bytes;
        std::vector<std::string> entries;
    };
    // Longer than one entry can hold: the line is cut after 4095 characters and the remaining 905
    // become the next entry.
    const std::string longLine(5000, 'a');
    // A line of exactly the limit. Its \n must end that same entry; if it were read as a further
    // piece, an additional empty entry would appear before the final one.
    const std::string exact(kStringListLineLength, 'b');
    const Case kCases[] = {
        {"un\r\ndeux\r\n", {"un", "deux", ""}},
        {"un\rdeux", {"un\rdeux"}},
        {"", {""}},
        {longLine + "\nfin", {longLine.substr(0, 4095), longLine.substr(4095), "fin"}},
        {exact + "\n", {exact, ""}},
    };
    for (const Case &c : kCases) {
        Write("lines.txt", c.bytes);
        CStrngList list;
        // The answer counts the final entry as well, so an empty file gives 1 and stays distinct
        // from the 0 of a failed load.
        EXPECT_EQ(list.LoadFromFile(Path("lines.txt").c_str()), static_cast<int>(c.entries.size()));
        EXPECT_EQ(Entries(list), c.entries);
    }
}

TEST(NamesTable, TheTableOfStartUpIsEmpty) {
    ASSERT_EQ(ResetNamesTable(), 0);
    ASSERT_NE(TheNamesTable(), nullptr);
    EXPECT_EQ(TheNamesTable()->Count(), 0);
    for (const char *name : {"Paris", "", "a"})
        EXPECT_EQ(TheNamesTable()->Find(name), 0) << name;
    FreeNamesTable();
    EXPECT_EQ(TheNamesTable(), nullptr);
    const char *text = "Jean Dupont";
    // With the table freed there is nothing to convert by. The comparison is of pointers: the
    // caller gets its own text back, not a copy.
    EXPECT_EQ(ConvertNameText(text), text);
}

TEST(NamesTable, FindsNamesByLengthAndIgnoresTheCaseOfAsciiLetters) {
    NamesTable table;
    for (const char *name : {"Rome", "Paris", "Lyon", "Nice", "Londres", "Bordeaux"})
        ASSERT_EQ(table.Add(name, {1, 2, 3, 4, 5}), 1);
    for (const char *name : {"Rome", "rome", "PARIS", "Londres", "bordeaux", "Nice", "Lyon"}) {
        const int i = table.Find(name);
        // Find answers a position from 1 and 0 for no match. The test does not assume that
        // positions follow the order of adding, so it checks the name stored at the position
        // found.
        ASSERT_NE(i, 0) << name;
        EXPECT_EQ(vocab32::CompareAsciiNoCase(table.Entry(i).name.Text(), name), 0) << name;
    }
    // Romeo and Pari differ from stored names only by one letter at the end, so a prefix match
    // would wrongly find them. Toulouse-ville is longer than every stored name.
    for (const char *name : {"Berlin", "Romeo", "Pari", "", "Toulouse-ville"})
        EXPECT_EQ(table.Find(name), 0) << name;

    // Serialised and read back, the table finds the same names; damaged data is refused.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(table.SerializedSize()));
    // A buffer one byte too small is refused with 0; the exact size is then filled completely,
    // which ties SerializedSize to what Serialize writes.
    EXPECT_EQ(table.Serialize(bytes.data(), static_cast<int>(bytes.size()) - 1), 0);
    ASSERT_EQ(table.Serialize(bytes.data(), static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()));
    NamesTable copy;
    ASSERT_EQ(copy.Deserialize(bytes.data(), static_cast<int>(bytes.size())),
              static_cast<int>(bytes.size()));
    EXPECT_EQ(copy.Count(), 6);
    EXPECT_NE(copy.Find("Londres"), 0);
    // Every proper prefix, from 0 bytes to one less than the whole, must be refused. A fresh table
    // for each cut keeps one attempt from influencing the next.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        NamesTable shortCopy;
        EXPECT_EQ(shortCopy.Deserialize(bytes.data(), static_cast<int>(cut)), 0) << cut;
    }
    // An entry count with its top bit set.
    std::vector<std::uint8_t> damaged = bytes;
    const std::size_t counts = 8; // after two empty header strings
    // The count is stored low byte first, so its fourth byte, at offset 11, holds the top bit;
    // read as a signed number the count is negative. The data keeps its full length, so the
    // refusal has to come from the value itself.
    damaged[counts + 3] = 0x80;
    NamesTable refused;
    EXPECT_EQ(refused.Deserialize(damaged.data(), static_cast<int>(damaged.size())), 0);
}

TEST(ByteFunctions, CopiesOnlyWhatFits) {
    char destination[4] = {'x', 'x', 'x', 'x'};
    // Four bytes fill a destination of four: no terminator is added or reserved, which is why the
    // contents are compared by length.
    EXPECT_EQ(CopyIfFits(destination, 4, "abcd", 4), 4);
    EXPECT_EQ(std::string(destination, 4), "abcd");
    EXPECT_EQ(CopyIfFits(destination, 3, "wxyz", 4), 0);
    EXPECT_EQ(CopyBoundedBytes(destination, 4, "wxyz", 0), 0);
    EXPECT_EQ(CopyBoundedBytes(destination, 4, "wxyz", -1), 0);
    // The three refused calls wrote nothing: a source that is too long is not cut to fit, and a
    // length of 0 or -1 copies no bytes.
    EXPECT_EQ(std::string(destination, 4), "abcd");

    // No terminator follows the letters, so the 0 at the end must come from the reader's length of
    // 2.
    const unsigned char text[] = {'a', 'b'};
    TextReader reader{text, 2, 0};
    EXPECT_EQ(reader.Next(), 'a');
    EXPECT_EQ(reader.Next(), 'b');
    EXPECT_EQ(reader.Next(), 0);
    // The Next that answered 0 did not move the position, so stepping back gives b at once.
    EXPECT_EQ(reader.Previous(), 'b');
    EXPECT_EQ(reader.Previous(), 'a');
    EXPECT_EQ(reader.Previous(), 0);
    // A position before the text yields 0 instead of a read in front of the array.
    reader.position = -3;
    EXPECT_EQ(reader.Next(), 0);
}

TEST(DormantWords, ReplacementResumesAfterEachReplacement) {
    struct Case {
        const char *text;
        int size;
        const char *search;
        const char *replacement;
        const char *result;
        int count;
    };
    const Case kCases[] = {
        {"a-b-c", 32, "-", "--", "a--b--c", 2}, // the replacement holds the search text
        {"aaa", 32, "a", "ba", "bababa", 3},
        {"le chat", 32, "chat", "chien", "le chien", 1},
        {"abcabc", 32, "abc", "", "", 2},
        {"x-x-x", 7, "-", "--", "x--x-x", 1}, // the second would not fit
        {"rien", 32, "zz", "y", "rien", 0},
    };
    for (const Case &c : kCases) {
        // The four # bytes past the stated size show any write beyond it. For x-x-x in 7 bytes,
        // the first replacement needs 6 characters and the terminator, exactly 7; the second would
        // need 8, so it is left out and the count is 1.
        std::vector<char> buffer(static_cast<std::size_t>(c.size) + 4, '#');
        std::strcpy(buffer.data(), c.text);
        // The search goes on behind the inserted text. Otherwise replacing a by ba would keep
        // finding the a it had just written and never end.
        EXPECT_EQ(ReplaceAllInBuffer(buffer.data(), c.size, c.search, c.replacement), c.count)
            << c.text;
        EXPECT_STREQ(buffer.data(), c.result) << c.text;
        for (std::size_t k = static_cast<std::size_t>(c.size); k < buffer.size(); ++k)
            EXPECT_EQ(buffer[k], '#') << c.text;
    }
}

class DormantWordTerms : public PreSyntaxTest {};

TEST_F(DormantWordTerms, RomanNumeralsAndNameAttributes) {
    Words({Noun("chat")});
    // The numeral check runs with this buffer emptied, so no word left in it can affect the first
    // answers.
    context->lexical.wordText.fill(0);
    for (const char *text : {"XIV", "L", "IV"})
        EXPECT_EQ(IsRomanNumeral(*context, text), 1) << text;
    for (const char *text : {"", "XIC", "iv"})
        EXPECT_EQ(IsRomanNumeral(*context, text), 0) << text;
    // Here the buffer holds the word as Il, and the capitals IL are not taken for a numeral.
    std::strcpy(context->lexical.wordText.data(), "Il");
    EXPECT_EQ(IsRomanNumeral(*context, "IL"), 0);

    std::array<std::int32_t, 5> attributes{};
    // Starting from -1 shows that the call really sets the flags to 0. A word without name data
    // gives the default attributes below.
    std::int32_t flags = -1;
    EXPECT_TRUE(NameAttributesOf(*context, 1, attributes, flags));
    EXPECT_EQ(attributes, (std::array<std::int32_t, 5>{0, 0, 0, 32000, 1}));
    EXPECT_EQ(flags, 0);
    // The list has one item, so 0 and 2 lie just outside it on either side.
    EXPECT_FALSE(NameAttributesOf(*context, 0, attributes, flags));
    EXPECT_FALSE(NameAttributesOf(*context, 2, attributes, flags));
}

TEST_F(DormantWordTerms, CompanySuffixesOnlyFromTheFirstItem) {
    Words({Noun("dupont"),
           {"gmbh", Codes("00"), "", 'W'},
           {"Ltd", Codes("00"), "", 'W'},
           {"e v", Codes("00"), "", 'W'},
           Noun("chat")});
    // itemCount serves as the current position. From item 1 the walk counts items 2 to 4 and stops
    // at the noun; from item 2 the answer is 0 although suffixes still follow.
    context->itemCount = 1;
    EXPECT_EQ(CountCompanySuffixes(*context), 3);
    context->itemCount = 2;
    EXPECT_EQ(CountCompanySuffixes(*context), 0);
}

TEST_F(DormantWordTerms, NamesOfTheTableAreMarkedLongestFirst) {
    ASSERT_EQ(ResetNamesTable(), 0);
    // The first attribute differs for each name, so nameInfo[0] later tells which entry matched.
    ASSERT_EQ(TheNamesTable()->Add("Jean Dupont", {7, 0, 0, 0, 1}), 1);
    ASSERT_EQ(TheNamesTable()->Add("jean", {8, 0, 0, 0, 1}), 1);
    ASSERT_EQ(TheNamesTable()->Add("paris", {9, 0, 0, 0, 1}), 1);
    Words({Noun("jean"), Noun("dupont"), Prep("de"), Noun("paris")});
    context->itemCount = 1;
    // Two names are found: items 1 and 2 together as Jean Dupont, and item 4. The shorter entry
    // jean must not claim item 1 first.
    EXPECT_EQ(MarkNamesFromTable(*context), 2);
    constexpr std::int32_t kTop = std::int32_t(0x80000000u);
    // The top bit is set on each item walked over, even on item 3, which belongs to no name.
    // Matched items also get 0x1 and 0x4, both words of the two-word name get 0x2, and the last
    // word of a name gets 0x20.
    EXPECT_EQ(Item(1).nameFlags, kTop | 0x1 | 0x4 | 0x2);
    EXPECT_EQ(Item(2).nameFlags, kTop | 0x1 | 0x4 | 0x2 | 0x20);
    EXPECT_EQ(Item(1).nameInfo[0], 7);
    EXPECT_EQ(Item(3).nameFlags, kTop);
    EXPECT_EQ(Item(4).nameFlags, kTop | 0x1 | 0x4 | 0x20);
    EXPECT_EQ(Item(4).nameInfo[0], 9);
    // A word already marked ends the walk.
    EXPECT_EQ(MarkNamesFromTable(*context), 0);
    // The table is global to the process, so it is released here rather than left for later tests.
    FreeNamesTable();
    EXPECT_EQ(MarkNamesFromTable(*context), 0);
}

TEST_F(DormantWordTerms, MergedWordsAddTheirPartsToTheFirst) {
    Words({Noun("chat"), {"noir", Codes("a0"), "black#dark#"}, Noun("chien")});
    // Refused ranges leave the list whole: an end past the third item, a chosen item outside the
    // range 1 to 2, and a start of 0.
    EXPECT_EQ(MergeWords(*context, 1, 4, 0, false), 0);
    EXPECT_EQ(MergeWords(*context, 1, 2, 3, false), 0);
    EXPECT_EQ(MergeWords(*context, 0, 1, 0, false), 0);
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(MergeWords(*context, 1, 2, 2, false), 1);
    ASSERT_EQ(Count(), 2);
    // Each word adds only its first rendering, so dark is dropped. With 2 as the chosen item, the
    // merged word carries the text noir.
    EXPECT_EQ(Parts(1), "cat|black");
    EXPECT_EQ(Text(1), "noir");
    EXPECT_EQ(Text(2), "chien");
}

// The assembled output of a chunk, in code page 866, as the Russian rule reads it.
class DormantRussianRule : public PreSyntaxTest {
protected:
    // Buffer and counters are reset together, so GrowOutputBuffer starts from an empty state. The
    // text has to fit what that one call provides, and its end is given by assemblyLength, not by
    // a terminator.
    void SetOutput(std::string_view text) {
        context->outputText.reset();
        context->output = {};
        ASSERT_TRUE(GrowOutputBuffer(*context));
        std::memcpy(context->outputText.get(), text.data(), text.size());
        context->output.assemblyLength = static_cast<std::int32_t>(text.size());
    }
    std::string Output() const {
        return {reinterpret_cast<const char *>(context->outputText.get()),
                static_cast<std::size_t>(context->output.assemblyLength)};
    }
};

TEST_F(DormantRussianRule, PrepositionGoesInsideNegativeAndIndefinitePronouns) {
    using platform::oem866;
    struct Case {
        std::string output, pronoun, stem, result;
    };
    // Case holds std::string, which a string_view does not convert to implicitly.
    const auto text = [](std::string_view oem) { return std::string(oem); };
    const Case kCases[] = {
        {text(oem866("Он думал о ")), text(oem866("ничем")), text(oem866("нич")),
         text(oem866("Он думал ни о чем"))},
        {text(oem866("Мы говорили о ")), text(oem866("кое-чем")), text(oem866("КОЕ-Ч")),
         text(oem866("Мы говорили кое о чем"))},
        // "с" is not one of the prepositions.
        {text(oem866("Мы говорили с ")), text(oem866("кое-кем")), text(oem866("КОЕ-К")),
         text(oem866("Мы говорили с "))},
        // A capital of the preposition moves to the pronoun.
        {text(oem866("О ")), text(oem866("ником")), text(oem866("ник")), text(oem866("Ни о ком"))},
        // A stem of another pronoun, and no preposition before the last blank.
        {text(oem866("Он шел без ")), text(oem866("всего")), text(oem866("вс")),
         text(oem866("Он шел без "))},
        {text(oem866("Он думал ")), text(oem866("ничем")), text(oem866("нич")),
         text(oem866("Он думал "))},
        {"", text(oem866("ничем")), text(oem866("нич")), ""},
    };
    // In the first case the closing "о " is taken off, the pronoun is split after ни, and the
    // preposition goes between the halves: ни о чем. When the rule does not apply, the output
    // stays as it was and the pronoun is not appended.
    for (const Case &c : kCases) {
        SetOutput(c.output);
        // The expected answer follows from the case itself: 1 when the output is rewritten, 0 when
        // it is left alone.
        EXPECT_EQ(PlacePrepositionInsidePronoun(*context, c.pronoun.c_str(), c.stem.c_str()),
                  c.output != c.result ? 1 : 0)
            << c.output;
        EXPECT_EQ(Output(), c.result) << c.output;
    }
}

TEST(DormantWords, LongTextsAreMeasuredAndCopied) {
    std::string copy;
    EXPECT_EQ(TextLengthKeepingLongCopy("chat", copy), 4u);
    // A short text is only measured. The copy is made for the long one, and a null text counts as
    // length 0.
    EXPECT_TRUE(copy.empty());
    const std::string longText(4096, 'a');
    EXPECT_EQ(TextLengthKeepingLongCopy(longText.c_str(), copy), 4096u);
    EXPECT_EQ(copy, longText);
    EXPECT_EQ(TextLengthKeepingLongCopy(nullptr, copy), 0u);
}

// Scores of the rule tree: each word pair is scored by the node's function.
RuleTrace gTrace;
RuleResult ScoreSum(std::intptr_t a, std::intptr_t b) {
    return {&gTrace, static_cast<std::int32_t>(a + b), 0};
}
// The spare value 7 marks results of this function, so a test can see that the winner is passed on
// whole and not just its score.
RuleResult ScoreProduct(std::intptr_t a, std::intptr_t b) {
    return {&gTrace, static_cast<std::int32_t>(a * b), 7};
}
RuleResult ScoreNothing(std::intptr_t, std::intptr_t) {
    return {&gTrace, 0, 0};
}

TEST(DormantWords, TheBestScoreOfARuleTreeWins) {
    RuleNode root("root");
    EXPECT_EQ(root.Evaluate(2, 3), 0); // no function yet
    root.SetFunction(ScoreSum);
    root.AddChild("product").SetFunction(ScoreProduct);
    root.AddChild("nothing").SetFunction(ScoreNothing);
    // Evaluations append to the shared trace, so it is emptied before each run whose text matters.
    gTrace.text.clear();
    const RuleResult best = root.Evaluate(2, 3);
    // The root's sum gives 5 and the child's product 6, so the child wins. The trace names both of
    // these nodes but not the one that scored 0.
    EXPECT_EQ(best, 6);
    EXPECT_EQ(best.spare, 7);
    EXPECT_EQ(gTrace.text, "root product ");
    gTrace.text.clear();
    EXPECT_EQ(root.Evaluate(1, 1), 2); // the sum beats the product
    // ScoreSum alone would give 5 here, so a pair containing 0 yields 0 whatever the functions
    // would answer.
    EXPECT_EQ(root.Evaluate(0, 5), 0);
    // Results compare by score, 6 against 5; the null trace on the right plays no part.
    EXPECT_TRUE((root.Evaluate(2, 3) > RuleResult{nullptr, 5, 0}));
    EXPECT_TRUE(root.Evaluate(2, 3) >= 6);
    RuleNode nothing("nothing");
    nothing.SetFunction(ScoreNothing);
    // ScoreNothing returns a trace along with its 0, yet the caller gets null, so the trace may be
    // used only when the score is not 0.
    EXPECT_EQ(nothing.Evaluate(4, 4).trace, nullptr); // a best score of 0 is the empty result
}

} // namespace
} // namespace fexlat::testing
