// The built REGENMOD loaded by path through the platform loader, as REXLAT32
// loads it: the chunk entry on real item arrays, and the boxes its loading
// shows through the message sink.
#include "regenmod/regenmod.h"

#include "tralvex/engine_api.h"

#include "platform/library.h"
#include "platform/message_sink.h"
#include "rupair/sentence_item.h"
#include "tvdata/re_tables.h"
#include "tvdata/source_text.h"
#include "tvtesting/garbage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace module_test {

namespace fs = std::filesystem;
using rupair::SentenceItem;

// The doubled backslash hands the builder the four characters \xA1 as text, so the builder reads
// the escape, not the C++ compiler.
const char kGrammarSource[] = "header 1\n"
                              "node 1 2 0 7 3 n 0\n"
                              "node 106 0 1 2 4 \\xA1 1\n";
// The last number, 100, is the verb base that the "need" test counts from: paradigm 101 there is
// this base plus 1.
const char kFlexSource[] = "bases 0 0 0 0 0 40 0 0 0 9 9 9 0 0 0 10 60 100\n";

// A code unit from 0x80 up becomes one '?', so a box compares equal to a plain string only while
// its text is ASCII.
std::string Narrow(const std::u16string &text) {
    std::string out;
    for (char16_t c : text)
        out += static_cast<char>(c < 0x80 ? c : '?');
    return out;
}

// Gives a test its own empty folder, the loaded module and its entry points. Loading the module
// reads no tables: a test writes the files it wants and then calls link on the folder.
class Module : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, and the counter keeps
        // the tests of one process apart, so no two share a folder.
        static std::atomic<int> serial{0};
        folder = fs::temp_directory_path() /
                 ("regenmod_test_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        fs::create_directories(folder);
        module = platform::LoadLibrary(std::string(REGENMOD_LIBRARY_PATH));
        ASSERT_NE(module, nullptr);
        link = Bind<XsintLinkProc>(regenmod::kLinkEntry);
        done = Bind<XsintDoneProc>(regenmod::kDoneEntry);
        newContext = Bind<SynthesisNewContextProc>(regenmod::kNewContextEntry);
        deleteContext = Bind<SynthesisDeleteContextProc>(regenmod::kDeleteContextEntry);
        pass = Bind<XsintPasProc>(regenmod::kPassEntry);
        setWinFun = Bind<SetWinFunProc>("SetWinFun");
    }
    void TearDown() override {
        // TearDown runs even when the load assertion in SetUp has failed, and then there is no
        // module to free.
        if (module != nullptr)
            platform::FreeLibrary(module);
        fs::remove_all(folder);
    }
    // EXPECT and not ASSERT, because a fatal assertion can only return from a void function. Fn
    // has to match the signature of the export, since the cast checks nothing.
    template <typename Fn> Fn Bind(const char *name) {
        void *proc = platform::GetProcAddress(module, name);
        EXPECT_NE(proc, nullptr) << name;
        return platform::ProcAs<Fn>(proc);
    }
    // The module appends the file name directly to the directory, as the expected box texts show,
    // so the closing slash is needed.
    std::string Directory() const { return folder.string() + "/"; }
    void WriteGrammar(std::size_t size) {
        const fs::path path = folder / "grammar.re";
        tvdata::BuildOptions options;
        // A size below that of a full clause network cuts the file there; any other size leaves it
        // whole. The full size is 1064, so 1063 drops the last byte and 1064 damages nothing.
        if (size < tvdata::ReNetworkFileSize(tvdata::ReNetwork::Clause))
            options.damage.truncateAt = size;
        ASSERT_TRUE(tvdata::BuildReGrammarFromText(kGrammarSource, path, options));
    }
    // The inflection table, by default under the name the module spells.
    void WriteFlex(const char *name = "FLEX.re");
    // Links the module to the folder with the test grammar and inflection table and passes
    // items 1..count of one chunk through a new context; answers the count it gives back.
    std::int16_t PassChunk(std::vector<SentenceItem> &items, std::int16_t count) {
        WriteGrammar(1064);
        WriteFlex();
        // Linking comes before the context is made, so that the pass finds the tables loaded. The
        // status is not looked at here; the loading tests do that.
        link(Directory().c_str());
        void *context = newContext(5);
        EXPECT_NE(context, nullptr);
        // EXPECT lets the function run on, so it has to leave by hand. No test expects a count of
        // -1, so the caller fails too.
        if (context == nullptr)
            return -1;
        // The entry takes the count by address and may change it. It works on the local copy here,
        // which is then returned.
        pass(context, &count, items.data());
        deleteContext(context);
        return count;
    }
    // One string per box, as "caption / text", in the order shown. The caption may hold '|' signs
    // of its own.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const auto &box : sink.Messages())
            boxes.push_back(Narrow(box.caption) + " / " + Narrow(box.text));
        return boxes;
    }

    fs::path folder;
    platform::HMODULE module = nullptr;
    platform::RecordingMessageSink sink;
    // These pointers lead into the loaded module and are dead once TearDown frees it.
    XsintLinkProc link = nullptr;
    XsintDoneProc done = nullptr;
    SynthesisNewContextProc newContext = nullptr;
    SynthesisDeleteContextProc deleteContext = nullptr;
    XsintPasProc pass = nullptr;
    SetWinFunProc setWinFun = nullptr;
};

} // namespace module_test
} // namespace

#include "tvdata/flex.h"

namespace {

namespace module_test {

// The failed assertion ends only this helper, not the test that called it.
void Module::WriteFlex(const char *name) {
    ASSERT_TRUE(tvdata::BuildFlexFromText(kFlexSource, folder / name));
}

// Builds an item as the stage before would hand it over. The code must fit its field and hold no
// zero byte, since its length is taken with strlen.
SentenceItem MakeItem(std::int16_t position, const char *code, const char *text) {
    SentenceItem item{};
    item.position = position;
    // Code positions that are not given must be blanks, not zeros: "n0" becomes 'n', '0' and
    // blanks to the end of the field. The copy below leaves out the terminator for the same
    // reason.
    std::memset(item.code, ' ', sizeof item.code);
    std::memcpy(item.code, code, std::strlen(code));
    // The item starts zeroed and the copy stops one short of the field, so a text that is too long
    // is cut but still terminated.
    std::strncpy(item.text, text, sizeof item.text - 1);
    // 32000 marks a fixed text. Form 3 is a value the tests can recognise: it stays on an
    // untouched item and gives way to 0 or 1 where a rule has set the form.
    item.paradigms[0] = 32000;
    item.forms[0] = 3;
    return item;
}

// Every failure is shown as boxes and answered with the load status that REXLAT32's MainInit
// hands on; the inflection table is found under the name the build writes ("FLEX.RE") too.
TEST_F(Module, LoadingShowsItsFailuresAsBoxesAndAnswersThem) {
    struct Case {
        const char *what;
        std::size_t grammarSize; // 0: no grammar file
        const char *flexName;    // null: no FLEX file
        std::int32_t status;
        std::vector<std::string> boxes;
    };
    const std::string label = "REGENMOD";
    // A failure shows two boxes in this order: the first names the file, the second the loading
    // step that failed. The grammar loads first, so the FLEX case needs a whole grammar to get
    // that far.
    const Case cases[] = {
        {"no grammar",
         0,
         "FLEX.re",
         kStatusCannotOpen,
         {label + "|LOADGRAM|Error opening file / " + Directory() + "grammar.re",
          label + "|LOAD ERROR / Error LoadGram"}},
        {"grammar one byte short",
         1063,
         "FLEX.re",
         kStatusShortFile,
         {label + "|Error LOADGRAM|SHORTF / " + Directory() + "grammar.re",
          label + "|LOAD ERROR / Error LoadGram"}},
        {"no FLEX",
         1064,
         nullptr,
         kStatusCannotOpen,
         {"LOADILGK|No such file / " + Directory() + "FLEX.re",
          label + "|LOAD ERROR / Error LoadFlex"}},
        {"both files", 1064, "FLEX.re", kStatusLoaded, {}},
        {"FLEX under the built name", 1064, "FLEX.RE", kStatusLoaded, {}},
    };
    for (const Case &c : cases) {
        // The cases share one folder. Without this, the FLEX.re of an earlier case would still be
        // found in the cases "no FLEX" and "FLEX under the built name".
        for (const char *name : {"grammar.re", "FLEX.re", "FLEX.RE"})
            fs::remove(folder / name);
        if (c.grammarSize != 0)
            WriteGrammar(c.grammarSize);
        if (c.flexName != nullptr)
            WriteFlex(c.flexName);
        platform::ScopedMessageSink scoped(sink);
        // The sink outlives the round and keeps what it recorded, so the boxes of the case before
        // must go.
        sink.Clear();
        EXPECT_EQ(link(Directory().c_str()), c.status) << c.what;
        EXPECT_EQ(Boxes(), c.boxes) << c.what;
    }
}

// Files of the right size that hold garbage are refused as damaged files are, with the same
// boxes naming them; a clause network of zeros is sound, every node of it unused.
TEST_F(Module, GarbageOfTheRightSizeIsRefusedWithItsBox) {
    struct Case {
        const char *file;
        tvtesting::Garbage kind;
        std::vector<std::string> boxes;
    };
    const std::string label = "REGENMOD";
    const std::string grammarBox = label + "|Error LOADGRAM|SHORTF / " + Directory() + "grammar.re";
    const std::string flexBox = label + "|LOAD ERROR / Error LoadFlex";
    const Case cases[] = {
        {"grammar.re", tvtesting::Garbage::kZeros, {}},
        {"grammar.re",
         tvtesting::Garbage::kOnes,
         {grammarBox, label + "|LOAD ERROR / Error LoadGram"}},
        {"grammar.re",
         tvtesting::Garbage::kRandom,
         {grammarBox, label + "|LOAD ERROR / Error LoadGram"}},
        {"FLEX.re", tvtesting::Garbage::kZeros, {flexBox}},
        {"FLEX.re", tvtesting::Garbage::kOnes, {flexBox}},
        {"FLEX.re", tvtesting::Garbage::kRandom, {flexBox}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + tvtesting::GarbageName(c.kind));
        // Both files are written anew in each round, so the garbage of the round before is gone
        // and just the file under test is bad.
        WriteGrammar(1064);
        WriteFlex();
        const fs::path file = folder / c.file;
        // The garbage gets the length of the file just built, so a check of the size alone cannot
        // refuse it; the content has to be looked at.
        const auto size = static_cast<std::size_t>(fs::file_size(file));
        ASSERT_TRUE(tvdata::WriteFileBytes(file, tvtesting::GarbageBytes(c.kind, size)).ok);
        platform::ScopedMessageSink scoped(sink);
        sink.Clear();
        link(Directory().c_str());
        EXPECT_EQ(Boxes(), c.boxes);
        done(0);
    }
}

TEST_F(Module, AnOverLongDirectoryGetsTheOpenErrorBox) {
    platform::ScopedMessageSink scoped(sink);
    // A single name of 300 characters is more than common file systems allow, so the open fails
    // whatever the folder holds.
    const std::string directory = Directory() + std::string(300, 'd') + "/";
    link(directory.c_str());
    const auto boxes = Boxes();
    // Fatal, because the next line reads the first box. Only its caption is compared, which leaves
    // open how the long path is shown.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("|LOADGRAM|Error opening file"), std::string::npos);
}

TEST_F(Module, PassThroughKeepsItemsAndBlanksTheOneAfter) {
    std::vector<SentenceItem> items(251);
    // Fills the whole array with a pattern, so that a byte the pass wrote can be told from one it
    // left alone; an untouched 16-bit position reads 0x5A5A.
    std::memset(items.data(), 0x5A, items.size() * sizeof(SentenceItem));
    const std::string longText(86, 't');
    items[1] = MakeItem(4, "n0", "dog#hound#");
    items[2] = MakeItem(9, "v", longText.c_str());
    const std::int16_t count = PassChunk(items, 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(items[1].position, 4);
    EXPECT_STREQ(items[1].text, "dog#hound#");
    EXPECT_EQ(std::string(items[1].code, 30), "n0" + std::string(28, ' '));
    EXPECT_EQ(items[1].paradigms[0], 32000);
    EXPECT_EQ(items[1].forms[0], 3);
    EXPECT_EQ(std::string(items[2].text), longText);
    // Item 3 is the one after the last of two: its code is blanked and its end byte cleared, while
    // its position keeps the pattern.
    EXPECT_EQ(items[3].code[0], ' ');
    EXPECT_EQ(items[3].codeEnd, 0);
    // Nothing past the item after the last is touched.
    EXPECT_EQ(items[3].position, 0x5A5A);
    EXPECT_EQ(static_cast<unsigned char>(items[4].code[0]), 0x5A);
}

TEST_F(Module, TheChunkEntryPairsCoordinatorsAndWritesTheQuestionWords) {
    // "И он, и она здесь. Как?" as the lexical stage hands it over.
    std::vector<SentenceItem> items(251);
    // The positions in this test count the characters of the Russian text from 1 and give the last
    // one of each word: «он» fills 3 and 4 and gets 4, «она» fills 9 to 11 and gets 11.
    items[1] = MakeItem(1, "c00g", "and#");
    // Index 29 is code position 30 counted from 1, the capital mark. It must survive the change of
    // the text from "and" to "both", as checked below.
    items[1].code[29] = '1';
    items[2] = MakeItem(4, "m0", "he#");
    items[3] = MakeItem(5, ",00000000", ",#");
    items[4] = MakeItem(7, "c00g", "and#");
    items[5] = MakeItem(11, "m0", "she#");
    items[6] = MakeItem(17, "d000", "here#");
    items[7] = MakeItem(18, ".00000000", ".#");
    items[8] = MakeItem(22, "j000000", "as#");
    // Set by hand because the value lies above ASCII; the seven characters of the code fill
    // indexes 0 to 6, so this is the next one.
    items[8].code[7] = static_cast<char>(0xAA);
    items[9] = MakeItem(23, "?00000000", "?#");
    const std::int16_t count = PassChunk(items, 9);
    EXPECT_EQ(count, 9);
    const std::vector<std::string> expected = {"both#", "he#", ",#",   "and#", "she#",
                                               "here#", ".#",  "how#", "?#"};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(std::string(items[i].text), expected[i - 1]) << "item " << i;
    // The two coordinators of a pair are numbered at index 6, '1' for the one that becomes "both"
    // and '2' for the one that stays "and".
    EXPECT_EQ(items[1].code[6], '1');
    EXPECT_EQ(items[4].code[6], '2');
    EXPECT_EQ(items[1].code[29], '1');
    EXPECT_EQ(items[1].paradigms[0], 32000);
    // The form went from the 3 of MakeItem to 0, which shows that the word was written anew and
    // not just passed through.
    EXPECT_EQ(items[1].forms[0], 0);
}

TEST_F(Module, AModalVerbAfterARelativeWordGoesBehindItsSubject) {
    // "Как он может плавать." in Russian order: the modal's verb group
    // puts it between its subject and its infinitive.
    std::vector<SentenceItem> items(251);
    items[1] = MakeItem(1, "j00b00000", "as#");
    // The modal comes in before its subject, so items 2 and 3 have to change places while the
    // other three stay.
    items[2] = MakeItem(4, "v30e0m0000", "can#");
    items[3] = MakeItem(7, "m10e", "he#");
    items[4] = MakeItem(13, "i000000000", "swim#");
    items[5] = MakeItem(21, ".00000000", ".#");
    const std::int16_t count = PassChunk(items, 5);
    ASSERT_EQ(count, 5);
    const std::vector<std::string> expected = {"as#", "he#", "can#", "swim#", ".#"};
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(std::string(items[i].text), expected[i - 1]) << "item " << i;
    // The codes move with the texts; the source positions stay in order.
    EXPECT_EQ(items[2].code[0], 'm');
    EXPECT_EQ(items[3].code[0], 'v');
    EXPECT_EQ(items[2].position, 4);
    EXPECT_EQ(items[3].position, 7);
}

TEST_F(Module, AFirstPersonVerbWithoutItsPronounGetsOne) {
    // "Читаем. Иду." with the pronouns left out.
    std::vector<SentenceItem> items(251);
    // Index 1 of a verb's code is the person and index 3 the number: '1' with 'p' gives "we", '1'
    // with 'e' in the second sentence gives "I". The pronoun joins the verb's own item with '&',
    // so the count stays 4.
    items[1] = MakeItem(1, "v1rp000000", "read#");
    items[2] = MakeItem(8, ".00000000", ".#");
    items[3] = MakeItem(10, "v1re000000", "go#");
    items[4] = MakeItem(13, ".00000000", ".#");
    const std::int16_t count = PassChunk(items, 4);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(std::string(items[1].text), "we&read#");
    EXPECT_EQ(items[1].paradigms[0], 32000);
    EXPECT_EQ(std::string(items[3].text), "I&go#");
}

TEST_F(Module, ADativeWithNeedIsTheSubject) {
    // "Мне нужно идти." as "me necessary to go".
    std::vector<SentenceItem> items(251);
    items[1] = MakeItem(1, "m31e", "me#");
    // The literal is split because a hex escape takes in all hex digits that follow: "\xED3" would
    // be read as one escape too large for a char.
    items[2] = MakeItem(5,
                        "\xED"
                        "3r00f03000",
                        "necessary#");
    items[3] = MakeItem(11, "i000000000", "to&go#");
    items[4] = MakeItem(16, ".00000000", ".#");
    const std::int16_t count = PassChunk(items, 4);
    ASSERT_EQ(count, 4);
    // The pronoun takes its nominative form, "need" (verb base + 1) the
    // first person's.
    EXPECT_EQ(std::string(items[1].text), "me#");
    // The text is still "me"; the nominative shows in the form alone, which goes from 3 to 1.
    EXPECT_EQ(items[1].forms[0], 1);
    EXPECT_EQ(std::string(items[2].text), "need#");
    EXPECT_EQ(items[2].paradigms[0], 101);
    EXPECT_EQ(items[2].forms[0], 1);
    EXPECT_EQ(std::string(items[3].text), "to&go#");
}

TEST_F(Module, AnOverLargeCountTouchesNoMoreThan249Items) {
    // No link comes before this, so the limits on the count have to hold even with no tables
    // loaded.
    void *context = newContext(0);
    ASSERT_NE(context, nullptr);
    // The array is exactly the engine's 251 items, so a write past them is
    // seen by the address sanitizer.
    auto items = std::make_unique<SentenceItem[]>(251);
    for (int i = 1; i < 251; ++i)
        items[i] = MakeItem(static_cast<std::int16_t>(i), "a", "x#");
    // Two counts lie above the limit of 249, one of them by just one, and one lies below zero. The
    // items carry over from round to round; the count is set afresh because the pass writes to it.
    for (std::int16_t bad : {std::int16_t{300}, std::int16_t{-7}, std::int16_t{250}}) {
        std::int16_t count = bad;
        pass(context, &count, items.get());
        EXPECT_GE(count, 0);
        EXPECT_LE(count, 249);
    }
    // Item 249 is the last one a pass may take, and its source position must come through the
    // three calls unchanged.
    EXPECT_EQ(items[249].position, 249);
    deleteContext(context);
}

TEST_F(Module, ContextsAndTheSmallEntries) {
    // Deleting no context has to be harmless. None of the entries in this test needs a link first.
    deleteContext(nullptr);
    EXPECT_EQ(done(1234), 1234);
    int dummy = 0;
    EXPECT_EQ(setWinFun(99, &dummy), 99);
    void *a = newContext(1);
    void *b = newContext(2);
    EXPECT_NE(a, nullptr);
    // Two live contexts must be separate objects, so that deleting the first leaves the second
    // valid for its own delete.
    EXPECT_NE(a, b);
    deleteContext(a);
    deleteContext(b);
}

} // namespace module_test
} // namespace
