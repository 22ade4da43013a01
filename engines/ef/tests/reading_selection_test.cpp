// Reading selection on a word of the chunk: the variant filters by paradigm range, marker and
// literal text on the word list's Terms, the keep and drop readings that change the code and
// the renderings together, the feature reads and the split of a verb homonym.
#include "context_fixture.h"

#include "frame/reading_selection.h"
#include "frame/terms.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace reading_selection_test {

// The sample's inflection table: nouns 1-60, adjectives 61-140, verbs 141-143.
constexpr std::int16_t kNoun = 5;
// The adjective constant is the first number of its range and the verb constant the last of its
// own, so a range filter that is off by one at either edge fails here.
constexpr std::int16_t kAdjective = 61;
constexpr std::int16_t kVerb = 143;
// Lies outside the inflection table's numbers: a rendering with this paradigm is literal text,
// which the literal filters select by this number and not by the wording.
constexpr std::int16_t kLiteral = 32000;

// A code: the pair, the first blocks from 3 ('0' up to 26), marks "NQL" at 27 to 29, '0' on.
std::string CodeText(const std::string &pair, const std::string &blocks = "") {
    // The lengths add up to the full code area: 2 + 25 + 3 + 226 = 256. The pair has to be two
    // bytes long, otherwise the marks slide away from 27 to 29.
    std::string code = pair + std::string(25, '0') + "NQL" + std::string(226, '0');
    // Overwrites in place, so the length stays 256 and position 2 stays '0'. Blocks of more than
    // 24 letters would run into the marks at 27.
    code.replace(3, blocks.size(), blocks);
    return code;
}

// The paradigms go with the parts of the translation in order: for "marcher#marche#" the first
// number belongs to "marcher" and the second to "marche".
feframework::LookupRecord Record(const std::string &code, const char *translation,
                                 const std::vector<std::int16_t> &paradigms) {
    // Zeroed first, so the paradigm and form entries behind the given ones are 0.
    feframework::LookupRecord record{};
    std::strcpy(record.Text, "word");
    // The code is a byte area, not a C string: its 256 bytes are copied without a terminating
    // zero.
    std::memcpy(record.Codes, code.data(), code.size());
    std::strcpy(record.Translation, translation);
    for (std::size_t k = 0; k < paradigms.size(); ++k) {
        record.Paradigms[k] = paradigms[k];
        record.FormCodes[k] = 1;
    }
    record.DictIndex = -1;
    return record;
}

// Writes the variants back in the notation of the record's translation, '&' between the parts of
// one variant and '#' behind its last, so that a result can be compared with the text the word was
// built from.
std::string Renderings(const feframework::Term &term) {
    std::string out;
    for (std::int16_t i = 0; i < term.Count(); ++i) {
        const auto &variant = *term.Variant(i);
        for (std::int16_t j = 0; j < variant.Count(); ++j)
            out += std::string(variant.Part(j)->text) + (j + 1 == variant.Count() ? "#" : "&");
    }
    return out;
}

// The word under test always sits at position 1. Word() dereferences that place unchecked, so
// AddWord has to come first, and a test that wants another word replaces the whole list before
// adding it.
class ReadingSelectionTest : public EfWordListTest {
protected:
    // Puts the word at position 1 of the word list.
    void AddWord(const std::string &code, const char *translation,
                 const std::vector<std::int16_t> &paradigms) {
        std::unique_ptr<Term> term = TermFromLookup(Record(code, translation, paradigms), 1, 'W');
        ASSERT_NE(term, nullptr);
        ASSERT_EQ(InsertTermAt(*context->lexColl, 1, term), 1);
    }
    feframework::Term &Word() { return *context->lexColl->TermAt(1); }
    // Covers the pair, the blocks and the three marks, but not the tail from position 30 on.
    std::string Code() { return std::string(Word().codes.data(), 30); }
};

using Operation = int (*)(TranslationContext &, std::int16_t);

// The keep and drop readings rewrite the code along with the renderings, while the variant filters
// leave the code as it was. Both are called through one signature and checked on the same three
// things: result, renderings and code.
TEST_F(ReadingSelectionTest, FiltersAndReadingsChangeRenderingsAndCodeTogether) {
    struct Case {
        const char *what;
        Operation op;
        std::string codeBefore;
        const char *translation;
        std::vector<std::int16_t> paradigms;
        // A 0 does not mean that nothing changed. Keeping the noun of a "v0" word returns 0 and
        // still turns the pair into "n0"; dropping 0xFE groups returns 0 for "sur#bon#" and still
        // leaves just "bon#".
        int result;
        const char *renderingsAfter;
        std::string codeAfter; // positions 0 to 29
    };
    // The verb block fills 3 to 14 and the noun block 15 to 20. Keeping the noun moves its six
    // letters down to 3 to 8 and puts '0' behind them up to 26; keeping the verb leaves its twelve
    // letters in place and resets 15 to 20 to '0'. The marks from 27 on stay put in both.
    const std::string y6 = CodeText("y6", std::string(12, 'v') + "nnnnnn");
    const Case cases[] = {
        {"keep noun of y6",
         KeepReadingN,
         y6,
         "marcher#marche#",
         {kVerb, kNoun},
         1,
         "marche#",
         CodeText("n0", "nnnnnn").substr(0, 30)},
        {"keep noun without a noun reading",
         KeepReadingN,
         CodeText("v0"),
         "aller#",
         {kVerb},
         0,
         "aller#",
         CodeText("n0").substr(0, 30)},
        {"the last noun and verb paradigms count",
         KeepReadingV,
         y6,
         "marche#marcher#",
         {kNoun, kVerb},
         1,
         "marcher#",
         CodeText("v0", std::string(12, 'v')).substr(0, 30)},
        {"drop noun of y6",
         DropReadingN,
         y6,
         "marcher#marche#",
         {kVerb, kNoun},
         1,
         "marcher#",
         CodeText("v0", std::string(12, 'v')).substr(0, 30)},
        {"drop verb keeps all but the verb",
         DropReadingV,
         y6,
         "marcher#marche#",
         {kVerb, kNoun},
         1,
         "marche#",
         CodeText("n0", "nnnnnn").substr(0, 30)},
        {"drop never removes every rendering",
         DropNounVariants,
         y6,
         "marche#chemin#",
         {kNoun, kNoun},
         0,
         "marche#chemin#",
         y6.substr(0, 30)},
        {"keep adjective from noun and verb",
         KeepAdjectiveVariants,
         y6,
         "marche#vif#aller#",
         {kNoun, kAdjective, kVerb},
         1,
         "vif#",
         y6.substr(0, 30)},
        {"literal kept, dictionary dropped, 0xB0 marked kept",
         KeepLiteralVariants,
         y6,
         "\xB0"
         "bien#bon#tr\xE8s#",
         {kLiteral, kAdjective, kLiteral},
         1,
         "bien#",
         y6.substr(0, 30)},
        {"no literal rendering changes nothing",
         KeepLiteralVariants,
         y6,
         "bon#marche#",
         {kAdjective, kNoun},
         0,
         "bon#marche#",
         y6.substr(0, 30)},
        {"0xFE marked literal kept",
         KeepLiteralVariantsFE,
         y6,
         "\xFE"
         "sur#dessus#",
         {kLiteral, kLiteral},
         1,
         "sur#",
         y6.substr(0, 30)},
        {"0xB0 marked dropped",
         DropGroupsMarkedB0,
         y6,
         "\xB0"
         "bien#bon#",
         {kLiteral, kAdjective},
         1,
         "bon#",
         y6.substr(0, 30)},
        {"nothing marked keeps the dictionary renderings",
         DropGroupsMarkedFE,
         y6,
         "sur#bon#",
         {kLiteral, kAdjective},
         0,
         "bon#",
         y6.substr(0, 30)},
    };
    for (const Case &c : cases) {
        // A new list for each case, so that position 1 holds this case's word and nothing of the
        // previous one is left behind it.
        context->lexColl.reset(new feframework::LexColl);
        AddWord(c.codeBefore, c.translation, c.paradigms);
        EXPECT_EQ(c.op(*context, 1), c.result) << c.what;
        EXPECT_EQ(Renderings(Word()), c.renderingsAfter) << c.what;
        EXPECT_EQ(Code(), c.codeAfter) << c.what;
    }
}

// In a "y6" code the noun block starts at 15, here "nxyzab", so feature 2 is the 'y' at 17. In a
// plain "n0" code the same block starts at 3, and feature 2 is the 'c' at 5.
TEST_F(ReadingSelectionTest, FeatureReadsFindTheReadingsBlock) {
    AddWord(CodeText("y6", "vvvvvvvvvvvvnxyzab"), "marcher#", {kVerb});
    EXPECT_EQ(ReadingFeatureN2(*context, 1), 'y');
    // The last argument counts as in a plain noun's code, where the block begins at 3: asking for
    // 3 reads position 15 of this homonym, the 'n'.
    EXPECT_EQ(ReadingFeatureN(*context, 1, 3), 'n');
    // A missing reading gives the number 0, which differs from the letter '0' of an unset feature.
    EXPECT_EQ(ReadingFeatureA1(*context, 1), 0);
    EXPECT_EQ(HasReadingN(*context, 1), 1);
    EXPECT_EQ(HasReadingA(*context, 1), 0);
    context->lexColl.reset(new feframework::LexColl);
    AddWord(CodeText("n0", "abcdef"), "chat#", {kNoun});
    EXPECT_EQ(ReadingFeatureN2(*context, 1), 'c');
    EXPECT_EQ(ReadingFeatureN5(*context, 1), 'f');
    // A word that is not there has no reading.
    EXPECT_EQ(ReadingFeatureN2(*context, 7), 0);
}

// The first letter decides for 'm' and 0xAF. When it is '0' the second letter decides: 'l' and
// 0xA8 make a function word, 'n' does not.
TEST_F(ReadingSelectionTest, FunctionWordsAndTheCodeTail) {
    struct Case {
        std::string pair;
        int expected;
    };
    for (const Case &c :
         {Case{"m0", 1},
          Case{"\xAF"
               "0",
               1},
          Case{"0l", 1}, Case{"0\xA8", 1}, Case{"0n", 0}, Case{"n0", 0}, Case{"v0", 0}}) {
        context->lexColl.reset(new feframework::LexColl);
        AddWord(CodeText(c.pair), "x#", {kLiteral});
        EXPECT_EQ(IsFunctionWordItem(*context, 1), c.expected) << c.pair;
    }
    // Fills positions 30 to 255 with a letter that has to disappear.
    std::memset(Word().codes.data() + 30, 'Z', 226);
    ClearCodeTail(*context, 1);
    // Reads from 27, three places before the tail, to show that the marks survive: 3 + 226 = 229
    // bytes. The length is given because the code has no terminator to stop at.
    EXPECT_EQ(std::string(Word().codes.data() + 27, 229), "NQL" + std::string(226, '0'));
}

// The split works on the caller's pair and record in place: both take the remaining reading's
// pair, its block moves to the front, and the verb's rendering leaves the translation.
TEST_F(ReadingSelectionTest, SplitVerbHomonymLeavesTheNonVerbReading) {
    struct Case {
        const char *pair;
        const char *newPair;
        std::string blocks; // positions 3 to 26 after
    };
    // Verb block 3-14, then the noun or adjective block from 15; ze/zq: verb, participle at
    // 15-20, the other block at 21-26.
    const std::string before = "vvvvvvvvvvvvabcdefghijklNQL";
    // For "y6" everything from 15 on moves down by 12, marks included, and blanks fill the last 9
    // of the 24 places. For "ze" and "zq" the block at 21 to 26 moves to 3 and 18 blanks follow.
    // "n7" and "yn" change their pair but keep their blocks.
    const Case cases[] = {
        {"y6", "n0", "abcdefghijklNQL" + std::string(9, ' ')},
        {"yv", "a0", "abcdefghijklNQL" + std::string(9, ' ')},
        {"ya", "09", "abcdefghijklNQL" + std::string(9, ' ')},
        {"ze", "a0", "ghijkl" + std::string(18, ' ')},
        {"zq", "n0", "ghijkl" + std::string(18, ' ')},
        {"n7", "n0", before.substr(0, 24)},
        {"yn", "0\xA1", before.substr(0, 24)},
    };
    for (const Case &c : cases) {
        context->lexColl.reset(new feframework::LexColl);
        context->itemCount = 1;
        std::string code = CodeText(c.pair);
        // These 27 letters cover 3 to 29, so the marks are written again with the same values.
        code.replace(3, before.size(), before);
        feframework::LookupRecord record = Record(code, "marcher#marche#", {kVerb, kNoun});
        // A writable, terminated copy, since the split replaces the two letters in the buffer it
        // is given.
        char pair[3] = {c.pair[0], c.pair[1], 0};
        SplitVerbHomonym(*context, pair, record);
        EXPECT_STREQ(pair, c.newPair) << c.pair;
        EXPECT_EQ(std::string(record.Codes, 2), c.newPair) << c.pair;
        EXPECT_EQ(std::string(record.Codes + 3, 24), c.blocks) << c.pair;
        EXPECT_STREQ(record.Translation, "marche#") << c.pair;
    }
    // Another pair changes nothing.
    context->lexColl.reset(new feframework::LexColl);
    feframework::LookupRecord record = Record(CodeText("n0"), "marcher#marche#", {kVerb, kNoun});
    char pair[3] = "n0";
    SplitVerbHomonym(*context, pair, record);
    EXPECT_STREQ(pair, "n0");
    EXPECT_STREQ(record.Translation, "marcher#marche#");
    // A pair that is not split puts no word into the list either.
    EXPECT_EQ(context->lexColl->Count(), 0);
}

// After the word list is gone the code step acts on the sentence item; its translation
// groups stay as they are.
TEST_F(ReadingSelectionTest, TheItemPhaseChangesTheItemsCode) {
    // With no word list to work on, the same functions turn to the sentence items, and itemCount
    // is the last index they accept.
    context->lexColl.reset();
    context->itemCount = 1;
    SentenceItem &item = (*context->sentenceItems)[1];
    const std::string y6 = CodeText("y6", std::string(12, 'v') + "nnnnnn");
    std::memcpy(item.code, y6.data(), y6.size());
    // 15 characters and the terminating zero.
    std::memcpy(item.text, "marcher#marche#", 16);
    EXPECT_EQ(KeepReadingN(*context, 1), 1);
    EXPECT_EQ(std::string(item.code, 30), CodeText("n0", "nnnnnn").substr(0, 30));
    // In the word list this step would have removed "marcher#"; here just the code changes,
    // although the result is 1 as well.
    EXPECT_STREQ(item.text, "marcher#marche#");
    // An index outside the items changes nothing and finds no reading.
    EXPECT_EQ(HasReadingN(*context, 2), 0);
}

} // namespace reading_selection_test
} // namespace
} // namespace efxlat::testing
