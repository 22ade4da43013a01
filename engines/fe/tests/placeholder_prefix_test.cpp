// Inline placeholder tokens, the hex form of code texts, and prefix stripping over the PREFIX
// table on the sample data (and on a table with a group of three prefixes).
#include "placeholder_tokens.h"
#include "prefix_stripping.h"

#include "data_files.h"
#include "token_paths_fixture.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

// The number is the run of digits between the upper-case ZQYW and the P, and the code is what
// follows the P up to the first space. A code may be empty and the number may be 0, so only -1
// tells that the text is no placeholder.
TEST(Placeholders, TheNumberAndTheCodeText) {
    struct Case {
        std::string text;
        std::int32_t number;
        std::string code;
    };
    // A code of 60 letters is cut to 30, and a number too large for 32 bits gives INT32_MAX
    // instead of wrapping round.
    const Case cases[] = {
        {"ZQYW12Pabc rest", 12, "abc"},
        {"ZQYW7Pn00a", 7, "n00a"},
        {"ZQYW0P", 0, ""},
        {"ZQYW3P" + std::string(60, 'x') + " y", 3, std::string(30, 'x')},
        {"ZQYW99999999999999Pq", INT32_MAX, "q"},
        {"ZQYWP", -1, ""},
        {"ZQYW12", -1, ""},
        {"ZQYW12Xabc", -1, ""},
        {"ZQY12Pabc", -1, ""},
        {"zqyw12Pabc", -1, ""},
        {"", -1, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        char code[kCodeLength + 1];
        // The filler shows that the parser ends the code text itself, on refusal too: the rows
        // with -1 expect an empty string, not leftover marks.
        std::memset(code, '#', sizeof code);
        EXPECT_EQ(ParsePlaceholderToken(c.text, code), c.number);
        EXPECT_EQ(std::string(code), c.code);
    }
}

TEST(Placeholders, BuildingAToken) {
    char out[16];
    // The answer counts the characters without the closing zero: 4 for ZQYW, 2 for the digits, 1
    // for P and 4 for the code make 11.
    EXPECT_EQ(BuildPlaceholderToken(out, sizeof out, 42, "n00a"), 11u);
    EXPECT_STREQ(out, "ZQYW42Pn00a");
    // Eight places hold seven characters and the zero, so the code is dropped while the number and
    // its P stay whole.
    EXPECT_EQ(BuildPlaceholderToken(out, 8, 42, "n00a"), 7u);
    EXPECT_STREQ(out, "ZQYW42P");
    char code[kCodeLength + 1];
    BuildPlaceholderToken(out, sizeof out, 5, "h00");
    EXPECT_EQ(ParsePlaceholderToken(out, code), 5);
    EXPECT_STREQ(code, "h00");
}

TEST(Placeholders, HexCodesBothWays) {
    const std::uint16_t values[] = {0x004E, 0x00E9, 0xABCD};
    char16_t wide[32];
    ASSERT_EQ(EncodeHexCodes(values, 3, wide, 32), 1);
    // Two zeros follow AZ, then each value takes four upper-case digits: 2 + 2 + 3 * 4 = 16
    // characters, which need 17 places with the zero.
    EXPECT_EQ(std::u16string(wide), u"AZ00004E00E9ABCD");
    EXPECT_EQ(EncodeHexCodes(values, 3, wide, 16), 0) << "no room for the zero";
    EXPECT_EQ(EncodeHexCodes(values, 3, wide, 2), 0);
    const std::uint16_t many[128] = {};
    char16_t big[600];
    // Here room is not the reason: 4 + 128 * 4 = 516 characters would fit in 600, so the number of
    // values itself is refused.
    EXPECT_EQ(EncodeHexCodes(many, 128, big, 600), 0);

    char16_t out[8];
    // Decoding takes two digits for a character behind AZ00, unlike the four that encoding writes:
    // 4E gives N and 41 gives A.
    ASSERT_EQ(DecodeHexCodes(u"AZ004E41", 8, out, 8), 1);
    EXPECT_EQ(std::u16string(out), u"NA");
    EXPECT_EQ(DecodeHexCodes(u"AZ00", 4, out, 8), 1);
    EXPECT_EQ(out[0], 0);
    // In turn: an odd digit, a letter that is no hex digit, a lower-case hex digit, a wrong first
    // letter, and a head without its two zeros.
    for (const char16_t *bad : {u"AZ004", u"AZ004g", u"AZ004e", u"BZ0041", u"AZ"}) {
        EXPECT_EQ(DecodeHexCodes(bad, std::char_traits<char16_t>::length(bad), out, 8), 0);
    }
    EXPECT_EQ(DecodeHexCodes(u"AZ0041424344", 12, out, 4), 0) << "four characters and a zero";
}

using PlaceholderItems = TokenPathTest;

TEST_F(PlaceholderItems, APlaceholderIsOneItemWithItsCodes) {
    Tokenize("ZQYW7Pn00a chat .");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(1), "ZQYW7Pn00a");
    EXPECT_EQ(Codes(1, 4), "n00a");
    EXPECT_EQ(Text(2), "chat");
    // A long run behind the code: the code is cut at 30, the text at 40, and the tokeniser
    // goes on behind the run.
    const std::string run = "ZQYW1P" + std::string(80, 'n');
    Tokenize(run + " chat .");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Text(1), run.substr(0, 40));
    // The parser keeps 30 letters of the code, but position 29, counted from zero, is taken by the
    // capital mark, so 29 of them are left in the item.
    EXPECT_EQ(Codes(1, 29), std::string(29, 'n'));
    EXPECT_EQ(Codes(1).substr(29), "C") << "the capitals of the text";
    EXPECT_EQ(Text(2), "chat");
    Tokenize("ZQYWP chat");
    EXPECT_EQ(Text(1), "ZQYWP") << "no placeholder: a word, literal as written";
}

class PrefixStripping : public TokenPathTest {
protected:
    // The word alone in the sentence, stripped and looked up.
    int Strip(const std::string &word) {
        // The stripping works on a word that already stands in the list as a literal Term, with
        // the sentence position just behind it; an answer of 1 means item 1 now holds the
        // translation that Parts reads.
        Chunk(word + " .");
        context->itemCount = 1;
        context->lexical.sentencePos = static_cast<std::int16_t>(word.size());
        LiteralRecord(word);
        AddTermFromLookup(*context, context->lookup.lookupRecord, 1);
        return StripPrefixAndLookup(*context, word.c_str(), context->lookup.lookupRecord);
    }
};

TEST_F(PrefixStripping, APrefixOfTheTableBeforeAWord) {
    ASSERT_EQ(Strip(std::string(platform::oem850("supermarché").view())), 1);
    EXPECT_EQ(Parts(1), "supermarket/51/1");
    EXPECT_EQ(std::string(context->lookup.lookupRecord.Text),
              std::string(platform::oem850("supermarché").view()));
    EXPECT_EQ(RecordTranslation().rfind("supermarket", 0), 0u) << RecordTranslation();
    ASSERT_EQ(Strip("antiviolence"), 0) << "no rest to find";
    ASSERT_EQ(Strip("re"), 0) << "too short";
    ASSERT_EQ(Strip("super"), 0) << "the prefix alone";
}

TEST_F(PrefixStripping, ReBeforeAVerbAndBeforeANoun) {
    ASSERT_EQ(Strip("rejoue"), 1);
    EXPECT_EQ(Parts(1), "re-play/101/2");
    EXPECT_EQ(Strip("rechat"), 0) << "a noun found behind the fallback prefix";
    const std::string accented(platform::oem850("réparle").view());
    ASSERT_EQ(Strip(accented), 1);
    EXPECT_EQ(Parts(1), "re-talk/101/2");
}

TEST_F(PrefixStripping, ThroughTheTokeniser) {
    Tokenize("il rejoue .");
    ASSERT_EQ(Count(), 3);
    EXPECT_EQ(Parts(2), "re-play/101/2");
    Tokenize("Rejoue .");
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Parts(1), "re-play/101/2") << "a capitalised word is lowered for the second try";
}

TEST_F(PrefixStripping, ExactPrefixesAndTheirReplacements) {
    std::int16_t index = -1;
    // The match is on the whole word, so "sou", a mere beginning of "sous", finds nothing. The
    // index written on success is a place in the loaded prefix table.
    EXPECT_EQ(FindPrefixExact("sous", &index), 1);
    EXPECT_STREQ(Tables().prefixes->at(static_cast<std::size_t>(index)).prefix, "sous");
    EXPECT_EQ(FindPrefixExact("sou", &index), 0);
    EXPECT_EQ(FindPrefixExact("zzz", &index), 0);
    char word[41] = "sous";
    // The replacement is written over the word in the caller's buffer; a word that is no prefix is
    // left as it was.
    EXPECT_EQ(ReplacePrefixWord(*context, word), 1);
    EXPECT_STREQ(word, "sub");
    char other[41] = "chat";
    EXPECT_EQ(ReplacePrefixWord(*context, other), 0);
    EXPECT_STREQ(other, "chat");
}

// The sample table with "a", "an" and "anti" as a group of three, each beginning the next.
class PrefixGroups : public TokenPathTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string source = SampleSource("PREFIX.");
        // Two prefixes go out and two come in, so the table keeps its number of entries. The
        // source has to be rewritten before Init, which loads it.
        for (const char *line : {"prefix im im\n", "prefix in in\n"}) {
            const auto at = source.find(line);
            ASSERT_NE(at, std::string::npos) << line;
            source.erase(at, std::strlen(line));
        }
        source += "prefix a a\nprefix an an\n";
        data.WriteFileFrom("PREFIX.", source);
        ASSERT_EQ(Init(handle), kStatusLoaded);
        context = DefaultContext();
        ASSERT_NE(context, nullptr);
    }
    // The state is both input and output: after a find it is the index of the prefix in the table,
    // and the next call goes on from it to a shorter one. It must therefore be passed back
    // unchanged between the calls for one word.
    std::string Found(const char *word, std::int16_t &state) {
        if (FindLongestPrefix(*context, word, &state) == 0)
            return "-";
        return Tables().prefixes->at(static_cast<std::size_t>(state)).prefix;
    }
};

TEST_F(PrefixGroups, TheLongestPrefixOfAGroupThenTheShorterOnes) {
    struct Case {
        const char *word;
        const char *prefixes; // the answers of the calls, in order, until none is left
    };
    // For "anarchie" the group's longest prefix, "anti", does not begin the word, so the search
    // steps down to "an", then "a", and the fourth field of the walk is never needed: the third
    // call answers "-".
    const Case cases[] = {
        {"antivol", "anti an a -"},   {"anarchie", "an a -"},     {"amoral", "a -"},
        {"superbe", "super -"},       {"extraire", "extra ex -"}, {"zoo", "-"},
        {"contrebas", "contre co -"}, {"bizarre", "bi -"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        std::int16_t state = kPrefixSearchStart;
        std::string answers;
        // The longest row, "antivol", takes four calls; the bound of six keeps a search that never
        // reports its end from looping for ever.
        for (int call = 0; call < 6; ++call) {
            const std::string found = Found(c.word, state);
            answers += (answers.empty() ? "" : " ") + found;
            if (found == "-")
                break;
        }
        EXPECT_EQ(answers, c.prefixes);
        // A search that runs out leaves the done mark in the state, and a call with that mark
        // answers 0 again instead of starting over; a new word needs kPrefixSearchStart.
        EXPECT_EQ(state, kPrefixSearchDone);
        EXPECT_EQ(FindLongestPrefix(*context, c.word, &state), 0) << "stays done";
    }
}

} // namespace
} // namespace fexlat::testing
