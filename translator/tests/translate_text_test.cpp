/*
 * Checks how text is cut into runs, encoded for an engine and joined again from the engine's
 * output. The fake engine records each request and, unless a test sets outputChunks, answers it as
 * T(request), so the expected strings show where a request began and ended. A direction must be
 * acquired before TranslateText can reach the engine, and it is released afterwards. Requests,
 * calls and answers pile up in the fake state, so loops over cases clear what they compare. Other
 * tests call the output callback, the tag restoring, the code page check and AnsiBuffer directly,
 * without an engine.
 */
#include "test_support.h"

#include "translator/ansi_buffer.h"
#include "translator/translate_text.h"

#include <limits>
#include <string>
#include <vector>

namespace translator {
namespace {

using testing::TranslatorTest;

// The low 16 bits name the source language and the high 16 bits the target: 0x00020001 is from 1
// (English) to 2 (Russian), and 0x00010008 from 8 (French) to 1.
constexpr std::uint32_t kEnglishRussian = 0x00020001;
constexpr std::uint32_t kRussianEnglish = 0x00010002;
constexpr std::uint32_t kFrenchEnglish = 0x00010008;
constexpr std::uint32_t kEnglishFrench = 0x00080001;

class TranslateTextTest : public TranslatorTest {
protected:
    // Installs the fake engine and acquires the fixture's direction for it. The install comes
    // first because acquiring looks for the engine in that folder. The recorded calls are cleared
    // last, so that a test sees only those its own translations cause.
    void Start(std::uint32_t dirId) {
        root.InstallEngine("FK");
        direction.path = testing::kInstallFolder;
        direction.prefix = u"FK";
        direction.dirId = dirId;
        ASSERT_TRUE(AcquireDirection(direction));
        Fake().calls.clear();
    }
    // Releases the direction before the base fixture is taken down, the reverse of the setup
    // order. This also runs after tests that never called Start, so ReleaseDirection has to accept
    // a direction that was never acquired.
    void TearDown() override {
        ReleaseDirection(direction);
        TranslatorTest::TearDown();
    }
    int TranslateCalls() const {
        int count = 0;
        // The comparison adds 1 for a call recorded exactly as "Translate" and 0 for other calls.
        for (const std::string &call : fakes::State().calls)
            count += call == "Translate";
        return count;
    }

    TranslationDirection direction;
};

TEST_F(TranslateTextTest, RunsAreCutAtLineAndPageBreaks) {
    Start(kEnglishRussian);
    struct Case {
        std::u16string text;
        std::u16string expected;
        std::vector<std::string> requests;
    };
    // Separators are copied to the result one by one and never sent, so text made only of them
    // causes no request. "A\r\nB" gives two requests, "A" and "B", with both separator characters
    // between the answers. The case with a zero character states its length, 3, because a plain
    // literal would already end at the zero.
    const Case kCases[] = {
        {u"", u"", {}},
        {u"\r\n\r\n", u"\r\n\r\n", {}},
        {u"\f\n\r", u"\f\n\r", {}},
        {u"A\r\nB", u"T(A)\r\nT(B)", {"A", "B"}},
        {u"A", u"T(A)", {"A"}},
        {u"A b\r\n", u"T(A b)\r\n", {"A b"}},
        {u"\nA\fB\rC", u"\nT(A)\fT(B)\rT(C)", {"A", "B", "C"}},
        {std::u16string(u"A\0B", 3), u"T(A)", {"A"}}, // the text ends at a zero character
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        Fake().requests.clear();
        Fake().calls.clear();
        // Leftover text makes a missing reset visible: it would turn up in front of the first
        // answer or still be there after the call.
        direction.outputBuffer = u"stale";
        EXPECT_EQ(TranslateText(direction, c.text), c.expected);
        EXPECT_EQ(Fake().requests, c.requests);
        EXPECT_EQ(TranslateCalls(), static_cast<int>(c.requests.size()));
        // Even text of separators alone must leave the buffer empty; only for empty text is its
        // state left open.
        if (!c.text.empty()) {
            EXPECT_TRUE(direction.outputBuffer.empty());
        }
    }
}

TEST_F(TranslateTextTest, CallbackAnswersZeroToEveryCodeAndCarriesTheDirection) {
    // English to Russian: no option is asked for either.
    Start(kEnglishRussian);
    EXPECT_EQ(TranslateText(direction, u"one\ntwo"), u"T(one)\nT(two)");
    ASSERT_FALSE(Fake().answers.empty());
    for (const std::intptr_t answer : Fake().answers)
        EXPECT_EQ(answer, 0);
    // Two runs make two requests, and the engine asks for its options once in each.
    ASSERT_EQ(Fake().optionWords.size(), 2u);
    for (const std::int32_t options : Fake().optionWords)
        EXPECT_EQ(options, 0x7FFFFFFF) << "the host writes no option word";
    // The request carries the direction's address, through which the callback finds the buffer it
    // appends to.
    for (const void *host : Fake().requestHosts)
        EXPECT_EQ(host, &direction);
}

// Only a reader of English translated from Russian gets the transliteration of unknown words;
// every other direction leaves the engine's option word alone and answers 0.
TEST_F(TranslateTextTest, OptionsAskForTransliterationFromRussianToEnglishOnly) {
    struct Case {
        std::uint32_t dirId;
        std::intptr_t answer;
        std::int32_t options;
    };
    const Case kCases[] = {
        {kRussianEnglish, 1, kOptionTransliterate},
        {kEnglishRussian, 0, 0x7FFFFFFF},
        {kFrenchEnglish, 0, 0x7FFFFFFF},
        {kEnglishFrench, 0, 0x7FFFFFFF},
    };
    Start(kEnglishRussian);
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.dirId);
        // Only the id changes while the engine acquired above stays loaded, so this also shows
        // that the options are chosen from dirId at the time of the call.
        direction.dirId = c.dirId;
        Fake().answers.clear();
        Fake().optionWords.clear();
        EXPECT_EQ(TranslateText(direction, u"one"), u"T(one)");
        ASSERT_FALSE(Fake().answers.empty());
        // The engine asks for options before it delivers output, so the first answer is the one
        // that varies; output codes are answered with 0.
        EXPECT_EQ(Fake().answers.front(), c.answer) << "the answer to CB_GET_OPTIONS";
        EXPECT_EQ(Fake().optionWords, std::vector<std::int32_t>{c.options});
    }
}

TEST_F(TranslateTextTest, EngineOutputChunksAreJoinedAndCutAtAZeroByte) {
    Start(kEnglishRussian);
    // The zero byte ends only its own chunk: "ab\0cd" adds "ab", the empty chunk adds nothing, and
    // "ef" is still appended. The size 5 keeps the bytes after the zero in the string.
    Fake().outputChunks = {std::string("ab\0cd", 5), "", "ef"};
    EXPECT_EQ(TranslateText(direction, u"x"), u"abef");
}

struct CodePageCase {
    std::uint32_t dirId;
    std::u16string input;
    std::string request; // the DOS code page bytes the engine receives
};

TEST_F(TranslateTextTest, InputUsesRussianTablesWhenEitherSideIsRussian) {
    // Russian on the target side sends П (U+041F) as 0x8F, and on the source side п (U+043F) as
    // 0xAF. With Russian on neither side, é goes out as 0x82 in both French directions.
    const CodePageCase kCases[] = {
        {kEnglishRussian, u"\u041F\u0440\u0438\u0432\u0435\u0442", "\x8F\xE0\xA8\xA2\xA5\xE2"},
        {kRussianEnglish, u"\u043F\u0440\u0438", "\xAF\xE0\xA8"},
        {kFrenchEnglish, u"\u00E9t\u00E9", "\x82t\x82"},
        {kEnglishFrench, u"caf\u00E9", "caf\x82"},
        // Curly quotes and dashes reach the engine as the tables' near equivalents.
        {kEnglishRussian, u"\u201CHi\u201D \u2014 x", "\"Hi\" - x"},
    };
    root.InstallEngine("FK");
    for (const CodePageCase &c : kCases) {
        SCOPED_TRACE(c.dirId);
        TranslationDirection one;
        one.path = testing::kInstallFolder;
        one.prefix = u"FK";
        one.dirId = c.dirId;
        ASSERT_TRUE(AcquireDirection(one));
        Fake().requests.clear();
        // The result is ignored here; the case is about the bytes that reached the engine.
        TranslateText(one, c.input);
        EXPECT_EQ(Fake().requests, std::vector<std::string>{c.request});
        ReleaseDirection(one);
    }
}

// A word holding a character that the direction's code page cannot carry (é read as й by the
// Russian tables, Greek, CJK and emoji read as 127, the euro read as '_') reaches the engine as
// a host tag in its place, with the punctuation at its ends kept outside the tag; the word
// comes back whole and unchanged where the engine writes the tag, and the line goes to the
// engine as one request.
TEST_F(TranslateTextTest, WordsTheCodePageCannotHoldGoAsTagsAndComeBackWhole) {
    struct Case {
        std::uint32_t dirId;
        std::u16string text;
        std::u16string expected;
        std::vector<std::string> requests;
    };
    // A tag gets a blank of its own towards each neighbour inside the run, added to the user's:
    // "The café is" becomes "The  ZQYW1Pn  is", and two tagged words in a row stand three blanks
    // apart. At the start or end of a run no blank is added, so "Straße" alone is just "ZQYW1Pn".
    // The added blanks stay in the result. Numbers start again at 1 in each run, as the two-line
    // case shows.
    const Case kCases[] = {
        {kEnglishRussian,
         u"The caf\u00E9 is near the na\u00EFve se\u00F1or. Stra\u00DFe",
         u"T(The  caf\u00E9  is near the  na\u00EFve   se\u00F1or .  Stra\u00DFe)",
         {"The  ZQYW1Pn  is near the  ZQYW2Pn   ZQYW3Pn .  ZQYW4Pn"}},
        {kEnglishRussian,
         u"Hello \u03BA\u03CC\u03C3\u03BC\u03B5 world",
         u"T(Hello  \u03BA\u03CC\u03C3\u03BC\u03B5  world)",
         {"Hello  ZQYW1Pn  world"}},
        {kEnglishRussian,
         u"I like \u6771\u4EAC very much",
         u"T(I like  \u6771\u4EAC  very much)",
         {"I like  ZQYW1Pn  very much"}},
        {kEnglishRussian,
         u"Good \U0001F44D job, well done\U0001F600!",
         u"T(Good  \U0001F44D  job, well  done\U0001F600 !)",
         {"Good  ZQYW1Pn  job, well  ZQYW2Pn !"}},
        {kEnglishRussian, u"Stra\u00DFe", u"T(Stra\u00DFe)", {"ZQYW1Pn"}},
        {kEnglishRussian,
         u"(Z\u00FCrich), \"na\u00EFve\"",
         u"T(( Z\u00FCrich ), \" na\u00EFve \")",
         {"( ZQYW1Pn ), \" ZQYW2Pn \""}},
        // The user's blanks inside brackets reach the engine beside the tag's own ones.
        {kEnglishRussian,
         u"( Z\u00FCrich ) (Z\u00FCrich)",
         u"T((  Z\u00FCrich  ) ( Z\u00FCrich ))",
         {"(  ZQYW1Pn  ) ( ZQYW2Pn )"}},
        {kEnglishRussian,
         u"5 \u20AC and 3 \u00A3",
         u"T(5  \u20AC  and 3  \u00A3)",
         {"5  ZQYW1Pn  and 3  ZQYW2Pn"}},
        // The user's blanks stay as they are, besides the tag's own.
        {kEnglishRussian, u"  caf\u00E9  bar  ", u"T(  caf\u00E9   bar  )", {"  ZQYW1Pn   bar  "}},
        {kEnglishRussian, u"a\tcaf\u00E9\tb", u"T(a\t caf\u00E9 \tb)", {"a\t ZQYW1Pn \tb"}},
        {kEnglishRussian,
         u"caf\u00E9\r\nna\u00EFve bar\r\n",
         u"T(caf\u00E9)\r\nT(na\u00EFve  bar)\r\n",
         {"ZQYW1Pn", "ZQYW1Pn  bar"}},
        // Russian letters are the Russian code page's own.
        {kEnglishRussian,
         u"\u041F\u0440\u0438 caf\u00E9",
         u"T(\u041F\u0440\u0438  caf\u00E9)",
         {"\x8F\xE0\xA8  ZQYW1Pn"}},
        // A lone half of a surrogate pair is kept as it is.
        {kEnglishRussian, u"a \xD800 b", u"T(a  \xD800  b)", {"a  ZQYW1Pn  b"}},
        // A tag the user typed is no word of the line: it is left as the engine gives it.
        {kEnglishRussian, u"ZQYW7Pn caf\u00E9", u"T(ZQYW7Pn  caf\u00E9)", {"ZQYW7Pn  ZQYW1Pn"}},
        // The Western code page holds é but neither Russian letters nor Greek.
        {kFrenchEnglish,
         u"\u00E9t\u00E9 \u043F\u0440\u0438 \u03B1",
         u"T(\u00E9t\u00E9  \u043F\u0440\u0438   \u03B1)",
         {"\x82t\x82  ZQYW1Pn   ZQYW2Pn"}},
    };
    root.InstallEngine("FK");
    for (const Case &c : kCases) {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        TranslationDirection one;
        one.path = testing::kInstallFolder;
        one.prefix = u"FK";
        one.dirId = c.dirId;
        ASSERT_TRUE(AcquireDirection(one));
        Fake().requests.clear();
        const std::u16string result = TranslateText(one, c.text);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(Fake().requests, c.requests);
        ReleaseDirection(one);
    }
}

// The engine may write a tag in other letter case; a number no word has is left alone.
TEST(HostTagWords, AreRestoredWhereverTheEngineWritesTheirTags) {
    // Tag numbers count from 1, so ZQYW1Pn stands for words[0] and ZQYW2Pn for words[1].
    const std::vector<std::u16string> words = {u"caf\u00E9", u"Z\u00FCrich"};
    struct Case {
        std::u16string output;
        std::u16string restored;
    };
    // With two words, the numbers 0 and 3 name nothing and stay as text, as do tags without digits
    // or without the final n. The long row of nines must not be reduced to a valid number by
    // overflow.
    const Case kCases[] = {
        {u"ZQYW2Pn \u0432 ZQYW1Pn.", u"Z\u00FCrich \u0432 caf\u00E9."},
        {u"zqyw1pN, ZQYW2PN", u"caf\u00E9, Z\u00FCrich"},
        {u"ZQYW3Pn ZQYW0Pn ZQYW1P ZQYWPn ZQYW1Pn", u"ZQYW3Pn ZQYW0Pn ZQYW1P ZQYWPn caf\u00E9"},
        {u"ZQYW99999999999999999999Pn", u"ZQYW99999999999999999999Pn"},
        {u"no tags", u"no tags"},
    };
    for (const Case &c : kCases) {
        std::u16string text = u"kept " + c.output;
        // The 5 is the length of "kept ": restoring starts there, and the text in front, like
        // output of earlier runs, stays as it is.
        RestoreTaggedWords(text, 5, words);
        EXPECT_EQ(text, u"kept " + c.restored);
    }
}

TEST(CodePageCarriage, LettersThatWouldTurnIntoOthersAreNotCarried) {
    struct Case {
        char16_t unit;
        std::uint32_t language;
        bool carried;
    };
    // These are the language numbers found in the halves of a direction id.
    constexpr std::uint32_t kRussian = 2;
    constexpr std::uint32_t kFrench = 8;
    // é and ж change places between the two languages. Curly quotes and the long dash count as
    // carried although they arrive as near equivalents, so they do not turn a word into a tag. A
    // surrogate half is not carried, which is why words with emoji are tagged.
    const Case kCases[] = {
        {u'a', kRussian, true},       {u'\u0436', kRussian, true},  {u'\u0401', kRussian, true},
        {u'\u00E9', kRussian, false}, {u'\u00DF', kRussian, false}, {u'\u00D7', kRussian, false},
        {u'\u03B1', kRussian, false}, {u'\xD83D', kRussian, false}, {u'\u201C', kRussian, true},
        {u'\u00E9', kFrench, true},   {u'\u0436', kFrench, false},  {u'\u00A0', kRussian, true},
        {u'\u20AC', kRussian, false}, {u'\u00A3', kRussian, false}, {u'\u2014', kRussian, true},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.unit));
        EXPECT_EQ(IsCarriedByCodePage(c.unit, c.language), c.carried);
    }
}

TEST_F(TranslateTextTest, OutputUsesTheTargetTablesOrRussian) {
    struct Case {
        std::uint32_t dirId;
        std::string chunk;
        std::u16string expected;
    };
    // Russian tables decode the output even when the target is English: 0x8F from the Russian to
    // English engine is П.
    const Case kCases[] = {
        {kEnglishRussian, "\xAF\xE0\xA8\xA2\xA5\xE2", u"\u043F\u0440\u0438\u0432\u0435\u0442"},
        {kRussianEnglish, "\x8F\xE0\xA8", u"\u041F\u0440\u0438"},
        {kFrenchEnglish, "\x82t\xB0", u"\u00E9t\u2122"}, // 0xB0 is ™ in the English table only
        {kEnglishFrench, "caf\x82", u"caf\u00E9"},
    };
    root.InstallEngine("FK");
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.dirId);
        TranslationDirection one;
        one.path = testing::kInstallFolder;
        one.prefix = u"FK";
        one.dirId = c.dirId;
        ASSERT_TRUE(AcquireDirection(one));
        // Set chunks replace the T(...) answer, so the result is the decoded chunk alone.
        Fake().outputChunks = {c.chunk};
        EXPECT_EQ(TranslateText(one, u"x"), c.expected);
        ReleaseDirection(one);
    }
    // No engine is acquired: the tables for decoding follow from dirId alone.
    TranslationDirection french;
    french.dirId = kEnglishFrench;
    AppendOutputChunk(french, "\xB0", 1);
    EXPECT_NE(french.outputBuffer, u"\u2122") << "the French table has no ™ on 0xB0";
}

TEST_F(TranslateTextTest, DirectionWithoutAnEngineCopiesOnlyTheSeparators) {
    TranslationDirection idle;
    idle.dirId = kEnglishRussian;
    // Without an engine the runs A and B vanish, while \r, \n and \f are still copied.
    EXPECT_EQ(TranslateText(idle, u"A\r\nB\f"), u"\r\n\f");
}

TEST_F(TranslateTextTest, OverlongRunIsSentInPiecesThatLoseNothing) {
    Start(kEnglishRussian);
    const std::size_t limit = kMaxRequestChars;
    struct Case {
        const char *what;
        std::u16string run;
        std::vector<std::size_t> pieceLengths;
    };
    // A sentence end wins over a later blank: the full stop at 100 and the blank at 101 stay in
    // the first piece, which is 102 long, although there is a blank at 20000. The rest, limit - 2,
    // fits into one request.
    std::u16string sentences(limit + 100, u'w');
    sentences[100] = u'.';
    sentences[101] = u' ';
    sentences[20000] = u' '; // a later blank without a sentence end before it
    // Without a sentence end the cut falls after the last blank within the limit, here 30001, so
    // the first piece has 30002 characters. These fixed positions need a limit of at least 30002.
    std::u16string blanks(limit + 10, u'w');
    blanks[30000] = u' ';
    blanks[30001] = u' ';
    // The pair lies across the limit, so a cut at the limit itself would part its halves.
    std::u16string surrogate(limit + 5, u'w');
    surrogate[limit - 1] = u'\xD83D';
    surrogate[limit] = u'\xDE00';
    const Case kCases[] = {
        {"exactly the limit", std::u16string(limit, u'w'), {limit}},
        {"sentence end", sentences, {102, limit + 100 - 102}},
        {"last blank", blanks, {30002, limit + 10 - 30002}},
        {"no blank", std::u16string(2 * limit + 3, u'w'), {limit, limit, 3}},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        Fake().requests.clear();
        const std::u16string result = TranslateText(direction, c.run);
        ASSERT_EQ(Fake().requests.size(), c.pieceLengths.size());
        std::string joined;
        std::u16string expected;
        for (std::size_t i = 0; i < c.pieceLengths.size(); ++i) {
            EXPECT_EQ(Fake().requests[i].size(), c.pieceLengths[i]);
            joined += Fake().requests[i];
            expected.append(u"T(");
            // joined already includes this piece, so taking the piece's length off gives its start
            // in the run: for the second sentence piece, limit + 100 less limit - 2 is 102. This
            // works because the runs are ASCII, one byte for each character.
            expected.append(c.run, joined.size() - c.pieceLengths[i], c.pieceLengths[i]);
            expected.append(u")");
        }
        EXPECT_EQ(joined.size(), c.run.size());
        EXPECT_EQ(result, expected);
    }
    // The cut never falls between the halves of a surrogate pair; a word holding one goes to
    // the engine as its tag and comes back whole, however long it is.
    EXPECT_EQ(RequestCutPosition(surrogate), limit - 1);
    Fake().requests.clear();
    EXPECT_EQ(TranslateText(direction, surrogate), u"T(" + surrogate + u")");
    EXPECT_EQ(Fake().requests, std::vector<std::string>{"ZQYW1Pn"});
}

// Anything but output text with a request, a data pointer and a usable length is answered with 0
// and appends nothing. CB_GET_OPTIONS also gives 0 here because the direction is not Russian to
// English. The last call shows that the length decides, not the terminator: 2 bytes of "abc" add
// "ab".
TEST(EngineCallback, IgnoresWhatItCannotUse) {
    TranslationDirection direction;
    direction.dirId = kFrenchEnglish;
    TranslateRequest request{};
    request.hostData = &direction;
    const char text[] = "abc";
    const auto data = reinterpret_cast<std::intptr_t>(text);
    EXPECT_EQ(OnEngineOutput(nullptr, CB_OUTPUT_TEXT, data, 3), 0);
    EXPECT_EQ(OnEngineOutput(&request, CB_OUTPUT_TEXT, 0, 3), 0);
    EXPECT_EQ(OnEngineOutput(&request, CB_ALIGNMENT, data, 3), 0);
    EXPECT_EQ(OnEngineOutput(&request, CB_GET_OPTIONS, data, 3), 0);
    EXPECT_TRUE(direction.outputBuffer.empty());
    EXPECT_EQ(OnEngineOutput(&request, CB_OUTPUT_TEXT, data, -1), 0);
    EXPECT_TRUE(direction.outputBuffer.empty());
    EXPECT_EQ(OnEngineOutput(&request, CB_OUTPUT_TEXT, data, 2), 0);
    EXPECT_EQ(direction.outputBuffer, u"ab");
}

TEST(EngineCallback, TakesTheWholeLengthOfALongChunk) {
    TranslationDirection direction;
    direction.dirId = kFrenchEnglish;
    TranslateRequest request{};
    request.hostData = &direction;
    // Longer than a 16-bit count: the bits above it are not dropped.
    for (const std::size_t length : {std::size_t{0x10002}, std::size_t{131069}}) {
        direction.outputBuffer.clear();
        const std::string text(length, ' ');
        EXPECT_EQ(OnEngineOutput(&request, CB_OUTPUT_TEXT,
                                 reinterpret_cast<std::intptr_t>(text.data()),
                                 static_cast<std::intptr_t>(length)),
                  0);
        EXPECT_EQ(direction.outputBuffer, std::u16string(length, u' ')) << length;
    }
}

// A null buffer still reads as an empty string, so Text can be used without asking IsNull first.
TEST(AnsiBuffer, ConstructionAndAssignment) {
    AnsiBuffer empty;
    EXPECT_TRUE(empty.IsNull());
    EXPECT_STREQ(empty.Text(), "");
    EXPECT_EQ(empty.Length(), 0u);
    EXPECT_TRUE(AnsiBuffer(static_cast<const char *>(nullptr)).IsNull());

    AnsiBuffer sized(std::size_t{4});
    ASSERT_FALSE(sized.IsNull());
    // Length measures the text, not the space allocated: four characters of room hold an empty
    // string.
    EXPECT_EQ(sized.Length(), 0u);

    const AnsiBuffer counted("abcdef", 3);
    EXPECT_STREQ(counted.Text(), "abc");
    const AnsiBuffer wide(std::u16string_view(u"Ab\u0416\u00E9"));
    EXPECT_STREQ(wide.Text(), "Ab\xC6\xE9"); // Ж in the Windows code page, é as itself
    // The way back does not undo the Windows code page: Ж became the byte 0xC6, which reads as Æ
    // (U+00C6), while é survives.
    EXPECT_EQ(wide.ToUtf16(), std::u16string(u"Ab\u00C6\u00E9"));

    AnsiBuffer copy(counted);
    EXPECT_STREQ(copy.Text(), "abc");
    copy = copy;
    EXPECT_STREQ(copy.Text(), "abc");
    // The source lies inside the block being replaced, so it must be copied before that block is
    // freed.
    copy = copy.Text() + 1; // from its own block
    EXPECT_STREQ(copy.Text(), "bc");
    copy = std::u16string_view(u"xy");
    EXPECT_STREQ(copy.Text(), "xy");
    copy = static_cast<const char *>(nullptr);
    EXPECT_TRUE(copy.IsNull());

    AnsiBuffer huge;
    // A size that cannot be met is reported by false and leaves the buffer null.
    EXPECT_FALSE(huge.Allocate(std::numeric_limits<std::size_t>::max()));
    EXPECT_TRUE(huge.IsNull());
}

} // namespace
} // namespace translator
