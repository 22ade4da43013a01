// The keep and drop selectors of readings as one table of CodeStrings and variants before
// and after, and the variant filters and set-aside operations they share. Variants are
// written as in the framework's tests ("paradigm:form:text", ';' between variants); the
// sample's paradigms: nouns 51-70, adjectives 71-90 (special ones 91-100), verbs 101-120.
#include "lexical_fixture.h"

#include "drop_readings.h"
#include "keep_readings.h"
#include "tokens.h"

#include "term_literals.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace fexlat::testing {
namespace {

namespace reading_selectors_test {

using feframework::testing::MakeTerm;
using feframework::testing::Variants;

// A CodeString: the text given, blanks up to 30; position 30 holds a sentinel that no
// selector may touch.
constexpr char kSentinel = '#';
// Builds 31 characters: the head padded or cut to 30, single characters set by index from 0, then
// the sentinel. Codes("a00", {{23, '*'}}) is "a00", blanks, a '*' at 23, blanks up to 29 and '#'
// at 30.
std::string Codes(std::string head, std::initializer_list<std::pair<int, char>> at = {}) {
    head.resize(30, ' ');
    // The resize has to come first, so that each index from 0 to 29 exists even when the head is
    // only three characters long.
    for (const auto &[k, c] : at)
        head[static_cast<std::size_t>(k)] = c;
    return head + kSentinel;
}

using Selector = void (*)(TranslationContext &, std::int16_t);

// One row is a single call: a Term is made from codes and variants, the selector runs on it at
// position 1, and both results are compared. The first field labels the failure message.
struct Case {
    const char *what;
    Selector selector;
    // The letters at 3 and 4 can decide the outcome as much as the pair at 0 and 1. DropReadingV
    // on x+9 gives x+p for "V0", x+A3 for "Ve" and no change for "a0".
    std::string codes;
    // Marker bytes stand in a literal of their own because a hex escape takes in all the hex
    // digits that follow: written together, "\xEC" and "a" would be read as one escape.
    const char *variants;
    // Blanks count here too: a block that was moved but not cleared at its old place fails the
    // row, as does a character wrongly cleared behind it.
    std::string codesAfter;
    // The order counts. In the KeepReadingD row with marked duplicates, the first B9+EC variant
    // goes, the unmarked "d" comes to the front, and the remaining marked variants follow it.
    const char *variantsAfter;
};

// Blocks of distinct letters, so that a moved block shows where it came from.
const std::string kV = "V0cdefghijklmn"; // 3..16, feature 1 '0' keeps the word a verb
// KeepReadingN on n+e copies these seven from 17-23 to 3-9 and blanks 10-22. The old 'w' at 23
// therefore stays, and appears twice in the expected codes.
const std::string kN7 = "qrstuvw";       // 17..23
// With the three leading characters the blocks fill the CodeString exactly: 3 + 14 + 7 + 6 = 30.
// When DropReadingN moves this block from 24 to 17, it ends at 22 and 23-26 are blank; 'D' and 'F'
// are still seen at 27 and 29, while 28 gets a '0' unless it holds a quote.
const std::string kA6 = "ABCDEF";        // 24..29

// To read a row, follow the letters. KeepReadingA on x+9 finds "ABCDEF" at 24-29, copies it to 3-8
// and blanks 9-23, which are the 15 blanks expected; the source block stays where it was, and of
// three variants the adjective 71 is left. Where a word has two readings, dropping one should
// match keeping the other: on j+k, DropReadingJ and KeepReadingK both give "k00kkkk". Rows whose
// codes and variants come back unchanged matter as well, since they pin down the pairs a selector
// must leave alone.
const Case kCases[] = {
    {"KeepReadingN on n+e: the n block from 17 to 3, 10-22 blank", KeepReadingN,
     Codes("ne0" + std::string("abcdefghijklmn") + kN7 + "xyzXYZ"), "51:1:cat;101:4:seen",
     Codes("n00qrstuvw" + std::string(13, ' ') + "wxyzXYZ"), "51:1:cat"},
    {"KeepReadingN on n+0 changes nothing", KeepReadingN, Codes("n00abc"), "51:1:cat;71:1:old",
     Codes("n00abc"), "51:1:cat;71:1:old"},
    {"KeepReadingN blanks 23 and 24 after a plural block", KeepReadingN,
     Codes("ne0" + std::string(14, 'e') + "xxpxxxxYZ"), "51:1:cat",
     Codes("n00xxpxxxx" + std::string(15, ' ') + "Z"), "51:1:cat"},
    {"KeepReadingA on x+9 takes the a block from 24 and stops at 29", KeepReadingA,
     Codes("x90" + kV + kN7 + kA6), "101:1:see;71:1:old;51:1:cat",
     Codes("a00ABCDEF" + std::string(15, ' ') + kA6), "71:1:old"},
    {"KeepReadingA on m+k takes the a block from 15", KeepReadingA, Codes("mk0mmmmmmsssssspqrstuv"),
     "71:1:old;51:1:cat", Codes("a00pqrstu"), "71:1:old"},
    {"KeepReadingA on a word without an a reading", KeepReadingA, Codes("n00abc"), "51:1:cat",
     Codes("n00abc"), "51:1:cat"},
    {"KeepReadingA leaves a '*' at 23", KeepReadingA, Codes("xm0", {{23, '*'}, {12, 'q'}}),
     "71:1:old", Codes("a00", {{23, '*'}}), "71:1:old"},
    {"KeepReadingV on p+a gives EF+0 with the v block from 8", KeepReadingV,
     Codes("pa0pppppabcdefghijklmnXY"), "101:1:see;32000:0:to",
     Codes("\xEF"
           "0"
           "0abcdefghijklmn"),
     "101:1:see"},
    {"KeepReadingV on a v word with '0' at 3 makes it b", KeepReadingV, Codes("vx00", {{20, 'z'}}),
     "101:1:see", Codes("b000"), "101:1:see"},
    {"KeepReadingV on a g word changes nothing", KeepReadingV, Codes("gv0abc"),
     "101:1:see;51:1:cat", Codes("gv0abc"), "101:1:see;51:1:cat"},
    {"KeepReadingV on x+9 makes a y word", KeepReadingV, Codes("x90" + kV + kN7 + kA6),
     "101:1:see;51:1:cat", Codes("y00V0cdefghijklmn" + std::string(7, ' ') + kA6), "101:1:see"},
    {"KeepReadingE on x+8 with '#' at 3 and '0' at 4 only sets e", KeepReadingE, Codes("x80#0abc"),
     "101:4:seen;51:1:cat", Codes("e80#0abc"), "101:4:seen;51:1:cat"},
    {"KeepReadingE on n+e gives e+EE and the participle form", KeepReadingE,
     Codes("ne0abc", {{17, 'n'}}), "101:1:see;51:1:cat",
     Codes("e\xEE"
           "0abc"),
     "101:4:see"},
    {"KeepReadingD on d+h keeps the h and a '4' at 2", KeepReadingD, Codes("dh4abcdefgHIJ"),
     "32000:0:so", Codes("dh4abcdefg"), "32000:0:so"},
    {"KeepReadingD drops the marked duplicates of the set-aside markers", KeepReadingD,
     Codes("dx0abc"),
     "32000:0:\xB9\xEC"
     "a;32000:0:\xB9\xEC"
     "b;32000:0:\xB9"
     "c;32000:0:d",
     Codes("d00abc"),
     "32000:0:d;32000:0:\xB9\xEC"
     "b;32000:0:\xB9"
     "c"},
    {"KeepReadingP drops the variants marked AE, AD and CB", KeepReadingP, Codes("pa0abcdefgh"),
     "32000:0:\xAE"
     "to;32000:0:\xCB"
     "till;32000:0:at;101:1:see",
     Codes("p00abcde"), "32000:0:at"},
    {"KeepReadingC keeps the CB variants", KeepReadingC, Codes("cp0abcdeXYZ"),
     "32000:0:\xAE"
     "since;32000:0:\xCB"
     "because;32000:0:as",
     Codes("c00abcde"), "32000:0:because"},
    {"KeepReadingH on x+h takes three characters from 16", KeepReadingH,
     Codes("xh0nnnnnnnaaaaaahhhZZ"), "32000:0:ten;51:1:cat", Codes("h00hhh"), "32000:0:ten"},
    {"KeepReadingK on j+k takes four characters from 10", KeepReadingK,
     Codes("jk0jjjjjjjkkkk", {{14, '*'}}), "32000:0:which", Codes("k00kkkk", {{14, '*'}}),
     "32000:0:which"},
    {"KeepReadingM on x+EE takes six characters from 9", KeepReadingM,
     Codes("x\xEE"
           "0aaaaaammmmmm"),
     "51:1:cat;32000:0:it", Codes("m00mmmmmm"), "51:1:cat"},
    {"KeepReadingT on a t word", KeepReadingT, Codes("tm0abcdXYZ"), "32000:0:the;51:1:cat",
     Codes("t00abcd"), "32000:0:the"},
    {"KeepReadingS on s+a", KeepReadingS, Codes("sa0sssssssaaaaaa"), "71:1:old;32000:0:such",
     Codes("s00ssssss"), "71:1:old"},
    {"KeepReadingJ keeps the AD variants", KeepReadingJ, Codes("jp0abcdefgXYZ"),
     "32000:0:\xAD"
     "that;32000:0:\xAA"
     "which;32000:0:who",
     Codes("j00abcdefg"), "32000:0:that"},

    {"DropReadingN on x+9 gives x+AB with the a block at 17", DropReadingN,
     Codes("x90" + kV + kN7 + kA6), "101:1:see;71:1:old;51:1:cat",
     Codes("x\xAB"
           "0" +
           kV + kA6 + "    D0F"),
     "101:1:see;71:1:old"},
    {"DropReadingN on x+A1 with '0' at 4 gives x+E6", DropReadingN,
     Codes("x\xA1"
           "0" +
           kV + kN7 + kA6),
     "101:1:see;51:1:cat",
     Codes("x\xE6"
           "0" +
           kV + kA6 + "    D0F"),
     "101:1:see"},
    {"DropReadingN on x+A1 with an e mark at 4 gives x+a", DropReadingN,
     Codes("x\xA1"
           "0Ve" +
           std::string(12, 'v') + kN7 + kA6),
     "101:1:see",
     Codes("x"
           "a"
           "0Ve" +
           std::string(12, 'v') + kA6 + "    D0F"),
     "101:1:see"},
    {"DropReadingN keeps a quote at 28", DropReadingN, Codes("x90" + kV + kN7 + "ABCD\"F"),
     "101:1:see",
     Codes("x\xAB"
           "0" +
           kV + "ABCD\"F    D\"F"),
     "101:1:see"},
    {"DropReadingN on n+e keeps the e reading", DropReadingN,
     Codes("ne0" + std::string("abcdefghijklmn") + kN7), "51:1:cat;101:1:see",
     Codes("e\xEE"
           "0abcdefghijklmn"),
     "101:4:see"},
    {"DropReadingN drops the '<' variants first", DropReadingN, Codes("q00"), "51:1:<cat;51:1:dog",
     Codes("q00"), "51:1:dog"},
    {"DropReadingA on x+5", DropReadingA, Codes("x50nnnnnnnaaaaaacccccc"), "51:1:cat;71:1:old",
     Codes("x10nnnnnnncccccc"), "51:1:cat"},
    {"DropReadingV on y+b changes nothing", DropReadingV, Codes("yb0abc"), "101:1:see",
     Codes("yb0abc"), "101:1:see"},
    {"DropReadingV on EF+e changes nothing", DropReadingV,
     Codes("\xEF"
           "e0abc"),
     "101:1:see",
     Codes("\xEF"
           "e0abc"),
     "101:1:see"},
    {"DropReadingV on x+9 with '0' at 4: x+p, n at 3 and a at 10", DropReadingV,
     Codes("x90" + kV + kN7 + kA6), "101:1:see;51:1:cat;71:1:old",
     Codes("xp0" + kN7 + kA6 + "n" + std::string(11, ' ') + "0F"), "51:1:cat;71:1:old"},
    {"DropReadingV on x+9 with an e mark: x+A3 and the participles", DropReadingV, Codes("x90Ve"),
     "101:4:seen;101:1:see;51:1:cat",
     Codes("x\xA3"
           "0e0"),
     "101:4:seen;51:1:cat"},
    {"DropReadingV on x+9 with a form letter changes nothing", DropReadingV, Codes("x90a0"),
     "101:1:see", Codes("x90a0"), "101:1:see"},
    {"DropReadingJ on j+k keeps the k reading", DropReadingJ, Codes("jk0jjjjjjjkkkk"),
     "32000:0:which;51:1:cat", Codes("k00kkkk"), "32000:0:which"},
    {"DropReadingK on j+k keeps the j reading", DropReadingK, Codes("jk0jjjjjjjkkkk"),
     "32000:0:which", Codes("j00jjjjjjj"), "32000:0:which"},
    {"DropReadingP on d+c deletes the first unmarked variant", DropReadingP,
     Codes("dc0ddddddddcccccpppppppp"),
     "32000:0:\xAE"
     "so;32000:0:\xCB"
     "as;32000:0:then",
     Codes("dc0ddddddddcccc"),
     "32000:0:\xAE"
     "so;32000:0:\xCB"
     "as"},
    {"DropReadingP on p+w: n at 3 and d at 10", DropReadingP, Codes("pw0pppppnnnnnndddddd"),
     "32000:0:near;32000:0:\xA7"
     "by",
     Codes("x60nnnnnn dddddd"), "32000:0:near"},
    {"DropReadingE on x+f: p at 3 and v at 8", DropReadingE,
     Codes("xf0Ve" + std::string(12, 'v') + "pppppzz"), "101:1:see",
     Codes("pv0pppppV0vvvvvvvvvvvvzz"), "101:1:see"},
    {"DropReadingC on x+c", DropReadingC, Codes("xc0dddddddjjjjjjjccccc"),
     "32000:0:\xAD"
     "so;32000:0:\xCB"
     "and;32000:0:\xAE"
     "thus;32000:0:then",
     Codes("dj0dddddddjjjjjjj"),
     "32000:0:\xAD"
     "so;32000:0:\xAE"
     "thus"},
    {"DropReadingM on m+k", DropReadingM, Codes("mk0mmmmmmssssssaaaaaa"), "51:1:cat;71:1:old",
     Codes("sa0ssssssaaaaaa"), "71:1:old"},
    {"DropReadingS on m+k", DropReadingS, Codes("mk0mmmmmmssssssaaaaaa"), "51:1:cat",
     Codes("ma0mmmmmmaaaaaa"), "51:1:cat"},
    {"DropReadingH on x+h", DropReadingH, Codes("xh0nnnnnnnaaaaaahhh"), "32000:0:ten;51:1:cat",
     Codes("xp0nnnnnnnaaaaaa"), "51:1:cat"},
    {"DropReadingT on t+p keeps the p reading", DropReadingT, Codes("tp0ttttppppp"), "32000:0:at",
     Codes("p00ppppp"), "32000:0:at"},
    {"DropReadingD on x+c", DropReadingD, Codes("xc0dddddddjjjjjjjccccc"), "32000:0:so",
     Codes("jc0jjjjjjjccccc"), "32000:0:so"},
    {"A drop selector leaves a pair its table does not list", DropReadingD, Codes("n00abc"),
     "51:1:cat", Codes("n00abc"), "51:1:cat"},
};

// Puts one hand-made Term into an empty list, so that a selector can be tried on codes and
// variants that no dictionary word needs to have.
class ReadingSelectors : public LexicalTest {
protected:
    feframework::Term &Put(const std::string &codes, const char *variants) {
        Chunk("");
        auto term = MakeTerm(variants);
        // Copies 31 characters, the sentinel included, so the Term's code array must have room
        // beyond index 29.
        std::memcpy(term->codes.data(), codes.data(), codes.size());
        context->lexColl->Add(term.release());
        // The list owns the Term after release(), so it is fetched again from there. Use the
        // reference only until the next Put, which starts a new chunk.
        return *context->lexColl->TermAt(1);
    }
};

TEST_F(ReadingSelectors, CodeStringsAndVariantsBeforeAndAfter) {
    for (const Case &c : kCases) {
        feframework::Term &term = Put(c.codes, c.variants);
        c.selector(*context, 1);
        // Comparing 31 characters instead of 30 brings in the sentinel, so a block copied one
        // place too far is noticed.
        EXPECT_EQ(std::string(term.codes.data(), 31), c.codesAfter) << c.what;
        EXPECT_EQ(Variants(term), c.variantsAfter) << c.what;
    }
}

TEST_F(ReadingSelectors, APositionWithoutATermChangesNothing) {
    Chunk("");
    // The list is empty, so position 3 lies past its end. The selectors must return without
    // reading a Term or adding one.
    for (Selector s : {KeepReadingN, KeepReadingA, KeepReadingD, DropReadingN, DropReadingV})
        s(*context, 3);
    EXPECT_EQ(context->lexColl->GetCount(), 0);
}

TEST_F(ReadingSelectors, SetAsideByMarkerListMovesOnlyRepeatedMarkers) {
    feframework::Term &one = Put(Codes("n00"), "32000:0:\xB9"
                                               "a;32000:0:b");
    HoldingTerm holding;
    // The holder starts out null and must remain so here, since B9 occurs on one variant only.
    SetAsideVariantsByMarkerList(*context, holding, 1);
    EXPECT_EQ(holding, nullptr) << "a marker of one variant moves nothing";
    EXPECT_EQ(Variants(one), "32000:0:\xB9"
                             "a;32000:0:b");

    feframework::Term &two = Put(Codes("n00"), "32000:0:b;32000:0:\xB9"
                                               "a;32000:0:c;32000:0:\xB9"
                                               "d");
    // B9 now occurs twice, so both its variants move to the holder, and the two unmarked ones stay
    // behind in their order.
    SetAsideVariantsByMarkerList(*context, holding, 1);
    ASSERT_NE(holding, nullptr);
    EXPECT_EQ(Variants(*holding), "32000:0:\xB9"
                                  "a;32000:0:\xB9"
                                  "d")
        << "the found one leads";
    EXPECT_EQ(Variants(two), "32000:0:b;32000:0:c");
    // Restoring appends to the end and does not rebuild the first order: "a" was second of four
    // and is now third. The holder is null again afterwards and can be used anew.
    RestoreSetAsideVariants(*context, holding, 1);
    EXPECT_EQ(holding, nullptr);
    EXPECT_EQ(Variants(two), "32000:0:b;32000:0:c;32000:0:\xB9"
                             "a;32000:0:\xB9"
                             "d")
        << "set-aside variants come back after the others, in their order";
}

TEST_F(ReadingSelectors, SetAsideMarkedVariantsTakesEvenTheLast) {
    feframework::Term &term = Put(Codes("n00"), "32000:0:\xEC"
                                                "a;32000:0:\xB9"
                                                "b");
    HoldingTerm holding;
    // Unlike the marker list above, this asks for no repetition: EC and B9 occur once each, and
    // both variants move, which leaves the Term with none. A caller has to restore them before
    // relying on a first variant.
    SetAsideMarkedVariants(*context, holding, 1);
    EXPECT_EQ(term.Count(), 0);
    ASSERT_NE(holding, nullptr);
    EXPECT_EQ(holding->Count(), 2);
    RestoreSetAsideVariants(*context, holding, 1);
    EXPECT_EQ(Variants(term), "32000:0:\xEC"
                              "a;32000:0:\xB9"
                              "b");
    HoldingTerm none;
    RestoreSetAsideVariants(*context, none, 1);
    EXPECT_EQ(term.Count(), 2) << "a null holding Term restores nothing";
}

TEST_F(ReadingSelectors, DropVariantsWithOtherMarkerDeletesThePartnersOfTheOther) {
    feframework::Term &term = Put(Codes("n00"), "32000:0:\xAE\xCB"
                                                "a;32000:0:\xCB"
                                                "xb;32000:0:\xCB\xAE"
                                                "c");
    // The marker passed in is the one to keep. "xb" has CB without AE and is deleted; "a" and "c"
    // carry both markers, in either order, and stay.
    DropVariantsWithOtherMarker(*context, 1, "\xAE");
    EXPECT_EQ(Variants(term), "32000:0:\xAE\xCB"
                              "a;32000:0:\xCB\xAE"
                              "c");
}

TEST_F(ReadingSelectors, TheFiltersKeepAtLeastTwoWhileWalking) {
    feframework::Term &term = Put(Codes("v00"), "51:1:cat;71:1:old;32000:0:%x");
    // The noun goes (three to two), then the adjective (two to one), and there the walk ends. The
    // literal has neither a verb's paradigm nor a verb's form and stays for its leading '%'.
    FilterVariantsForVerb(*context, 1);
    EXPECT_EQ(Variants(term), "32000:0:%x")
        << "the walk goes on while two are left; a lead character keeps a variant";
    feframework::Term &participle = Put(Codes("v00"), "51:1:cat;71:1:old;101:4:seen");
    // Here the adjective 71 stays beside the verb's form 4, though the verb filter above removed
    // the same variant.
    FilterVariantsForParticiple(*context, 1);
    EXPECT_EQ(Variants(participle), "71:1:old;101:4:seen");
    feframework::Term &special = Put(Codes("a00"), "95:1:very;71:1:old");
    // Paradigm 95 lies among the special adjectives (91-100) and is dropped in favour of the
    // ordinary 71.
    FilterVariantsForAdjective(*context, 1, 0);
    EXPECT_EQ(Variants(special), "71:1:old");
}

// The sample's words of more than one reading, as the tokeniser makes their Terms.
TEST_F(ReadingSelectors, TheSampleWordsThroughTheSelectors) {
    // Here codes is just the start of the expected CodeString, without padding or sentinel,
    // because the rest comes from the dictionary entry and is not under test.
    struct WordCase {
        std::string word;
        Selector selector;
        const char *codes;
        const char *variants;
    };
    // The accented words are converted to code page 850 before they are given to the chunk, since
    // their accented letters have other byte values in the source text. The remaining words are
    // plain ASCII.
    const std::string passe(platform::oem850("passé"));
    const std::string recu(platform::oem850("reçu"));
    const std::string meme(platform::oem850("même"));
    // Several words appear under both kinds of selector as a cross-check: for "alors",
    // KeepReadingC and DropReadingD must both leave "c00" and "so". Dropping the verb of "reçu"
    // still leaves 102:4, the participle form, beside the noun.
    const WordCase kWords[] = {
        {"alors", KeepReadingC, "c00", "32000:0:so"},
        {"alors", KeepReadingD, "d00", "32000:0:then"},
        {"alors", DropReadingD, "c00", "32000:0:so"},
        {"calme", KeepReadingA, "a00a", "71:1:calm"},
        {"calme", DropReadingA, "n00a", "51:1:calm"},
        {"environ", KeepReadingD, "d000", "32000:0:about"},
        {"environ", DropReadingD, "n00a", "51:2:surrounding"},
        {passe, DropReadingV, "xp0a", "51:1:past;32000:0:past"},
        {passe, DropReadingN,
         "x\xAB"
         "0",
         "101:4:pass;32000:0:past"},
        {recu, KeepReadingN, "n00a", "51:1:receipt"},
        {recu, DropReadingV, "xj0e", "102:4:receiv;51:1:receipt"},
        {"suivant", KeepReadingV,
         "\xEF"
         "00",
         "101:5:follow"},
        {"suivant", KeepReadingP, "p000", "32000:0:according to"},
        {meme, DropReadingA, "md03", "32000:0:same;32000:0:even;32000:0:itself"},
    };
    for (const WordCase &c : kWords) {
        // The selectors change the Term in place, so each row loads its word afresh, even when the
        // row before used the same one.
        Chunk(c.word);
        TokenizeSentence(*context);
        // A word split into several items, or none, would make Item(1) meaningless. ASSERT leaves
        // the whole test at that point, so the rows after it are not run.
        ASSERT_EQ(Count(), 1) << c.word;
        c.selector(*context, 1);
        // The length comes from the expected text: "d000" also checks index 3, while "c00" stops
        // after index 2. The '0' characters are digits, not terminators, so strlen counts them.
        const std::string codes(Item(1).codes.data(), std::strlen(c.codes));
        EXPECT_EQ(codes, c.codes) << c.word;
        EXPECT_EQ(Variants(Item(1)), c.variants) << c.word;
    }
}

} // namespace reading_selectors_test
} // namespace
} // namespace fexlat::testing
