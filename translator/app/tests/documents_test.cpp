// Opening and saving documents: text, RTF, HTML and Vidizi Word files, the file dialogs and
// the conversions through the rich-ink control.
#include "docs_fixture.h"

#include "ptralvex/document_files.h"

#include "platform/code_page.h"
#include "platform/device_root.h"
#include "platform/ui/rich_ink.h"
#include "translator/profile.h"

#include "alphakit/alphakit.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTest>

#include <filesystem>
#include <optional>

namespace ptralvex {
namespace {

using namespace platform::ui;
using platform::BYTE;
using platform::LONG;
using testing::DocsTest;

// Copies as std::u16string, so the table below and the checks can compare them directly with
// message texts.
const std::u16string kLoadError(kLoadErrorText);
const std::u16string kZeroChars(kZeroCharactersText);
const std::u16string kNotOpened = NotOpenedMessage(DocumentKind::Unknown);
const std::u16string kHtmlNotOpened = NotOpenedMessage(DocumentKind::Html);

// Each case loads one file over a pane, path and modified flag with known values. A load must then
// replace all three, or leave all three as they were.
TEST_F(DocsTest, LoadsTakeTheTextOrChangeNothing) {
    struct Case {
        const char *name;
        const char *file;
        std::string bytes;
        std::u16string text; // empty: the load fails
        // When this is empty the case makes no claim about message boxes.
        std::u16string message;
    };
    const Case cases[] = {
        {"text", "a.txt", "one\r\ntwo", u"one\r\ntwo", {}},
        {"a zero byte reads as a blank", "z.txt", std::string("ab\0cd\0", 6), u"ab cd ",
         kZeroChars},
        {"UTF-16, low byte first",
         "le.txt",
         std::string("\xFF\xFEZ\0\xFC\0r\0\x16\x04", 10),
         u"Z\u00FCr\u0416",
         {}},
        {"UTF-16, high byte first",
         "be.txt",
         std::string("\xFE\xFF\0Z\0\xFC\0r\x04\x16", 10),
         u"Z\u00FCr\u0416",
         {}},
        {"UTF-16 with a zero character", "lez.txt",
         std::string("\xFF\xFE"
                     "a\0\0\0b\0",
                     8),
         u"a b", kZeroChars},
        {"UTF-16 cut inside a character",
         "odd.txt",
         std::string("\xFF\xFE"
                     "a\0b",
                     5),
         u"a\uFFFD",
         {}},
        {"UTF-8 with a mark",
         "m.txt",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9",
         u"caf\u00E9",
         {}},
        {"UTF-8 without a mark",
         "u.txt",
         "Z\xC3\xBCrich \xD0\xB4\xD0\xB0",
         u"Z\u00FCrich \u0434\u0430",
         {}},
        {"not UTF-8: the device's page", "w.txt", "\xE4\xE0 \xC3", u"\u0434\u0430 \u0413", {}},
        {"empty text", "e.txt", "", u"", kLoadError},
        {"capital extension", "X.TXT", "text", u"text", {}},
        {"no extension", "noext", "text", u"", kNotOpened},
        {"dot only in a folder", "my.dir/file", "text", u"", kNotOpened},
        {"a web page", "p.htm", "<HTML>", u"", kHtmlNotOpened},
        {"Vidizi Word", "d.psw", "PSW bytes", u"", kLoadError},
        {"empty RTF", "e.rtf", "", u"", kLoadError},
        {"hand-written RTF",
         "h.rtf",
         "{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 \\'e0\\u1073?}",
         u"\u0430\u0431",
         {}},
        // Whatever the device's page, the document's own page and its Unicode escapes hold.
        {"outside RTF in Windows-1252",
         "o.rtf",
         "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}\\f0 caf\\'e9 "
         "Z\\u252?rich na\\u239\\'efve}",
         u"caf\u00E9 Z\u00FCrich na\u00EFve",
         {}},
    };
    ASSERT_TRUE(Start());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        root.WriteFile(std::filesystem::path("Docs") / c.file, c.bytes);
        // These three values differ from what a successful load leaves behind, so the checks below
        // can tell a load that changed nothing from one that stopped halfway.
        Source().SetWindowText(u"before");
        Doc().m_strSourcePath = u"\\Docs\\previous.txt";
        Doc().m_bSourceModified = 1;
        // Drops whatever the setup reported, so that the messages checked below come from this
        // load.
        sink.Clear();
        // The table uses forward slashes for the host's file system, while the translator takes
        // device names: my.dir/file becomes \Docs\my.dir\file.
        std::u16string name = u"\\Docs\\" + std::u16string(c.file, c.file + std::strlen(c.file));
        std::replace(name.begin(), name.end(), u'/', u'\\');
        const bool loaded = Doc().LoadDocument(name);
        // The expected result comes from the text alone, so this table can't describe a successful
        // load of empty text. That fits the rule it tests: the empty e.txt is a load error.
        EXPECT_EQ(loaded, !c.text.empty());
        if (loaded) {
            EXPECT_EQ(Source().GetWindowText(), c.text);
            EXPECT_EQ(Doc().m_strSourcePath, name);
            EXPECT_EQ(Doc().m_bSourceModified, 0);
            // A loaded file moves to the head of the recent-file list.
            EXPECT_EQ((*app->GetRecentFileList())[0], name);
        } else {
            EXPECT_EQ(Source().GetWindowText(), u"before");
            EXPECT_EQ(Doc().m_strSourcePath, u"\\Docs\\previous.txt");
            EXPECT_EQ(Doc().m_bSourceModified, 1);
        }
        // Stops the case before back() is called on an empty list.
        ASSERT_FALSE(sink.Messages().empty() && !c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(sink.Messages().back().text, c.message);
            EXPECT_EQ(sink.Messages().back().caption, u"Vidizi TRALVEX");
        }
    }
}

// A document cut on opening remembers it: saving it over its file asks first, names the
// characters that would be lost and offers another name; the default answer keeps the file.
TEST_F(DocsTest, SavingACutDocumentOverItsFileAsksFirst) {
    ASSERT_TRUE(Start());
    std::string whole;
    // The wording of these lines matters: their lengths decide which character falls at the load
    // limit. Changing the text would move the line break away from the cut and fail the assertion
    // below.
    for (int i = 0; whole.size() < 70000; ++i)
        whole += "line " + std::to_string(i) + "\r\n";
    whole.resize(70000);
    // The cut falls inside a line break, which stays whole: one character less is kept.
    ASSERT_EQ(whole.substr(kMaxLoadedChars - 1, 2), "\r\n");
    // LongAndHugeFiles shows a limit of 65516 characters. Here the CR is at index 65515 and the LF
    // at 65516, so a plain cut would split them. 65515 characters are kept and 70000 - 65515 =
    // 4485 are lost.
    const std::size_t kept = kMaxLoadedChars - 1;
    const std::size_t lost = whole.size() - kept;
    struct Case {
        const char *what;
        std::optional<int> answer; // none: the box's default
        std::size_t bigSize;       // big.txt afterwards
        bool copied;               // copy.txt written
    };
    // Saving over the file writes kept + 1 bytes: the loaded part plus the one typed letter, at
    // one byte per ASCII character. The other two answers must leave big.txt at its full 70000
    // bytes.
    const Case kCases[] = {
        {"the default answer: another name", std::nullopt, whole.size(), true},
        {"No: over the file", platform::IDNO, kept + 1, false},
        {"Cancel: nothing", platform::IDCANCEL, whole.size(), false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.what);
        // The file is written whole again for each case, because the No case replaces it with the
        // shortened text.
        root.WriteFile("Docs/big.txt", whole);
        // A copy left by an earlier case would make the existence check below meaningless.
        std::filesystem::remove(root.Path() / "Docs" / "copy.txt");
        sink.Clear();
        Answer(u"\\Docs\\big.txt");
        // Opening over a modified document first asks about saving. The answer is queued only
        // then, so that none is left waiting for a box that never appears.
        if (Doc().IsModified())
            sink.QueueAnswer(platform::IDNO);
        Frame().OnCmdMsg(kIdFileOpen, CmdCode::Command, nullptr);
        ASSERT_EQ(Source().GetWindowText(), std::u16string(whole.begin(), whole.begin() + kept));
        // A real key press goes through the edit control, which marks the pane modified as a
        // user's typing would.
        QTest::keyClicks(Source().GetEditCtrl(), QStringLiteral("x"));
        ASSERT_EQ(Doc().m_bSourceModified, 1);
        sink.Clear();
        // From here the dialog offers copy.txt, which is used only if the save asks for another
        // name.
        Answer(u"\\Docs\\copy.txt");
        // Answers are taken in the order of the boxes: first the save prompt, then the warning
        // about the cut. With no second answer queued, the warning falls back to its default
        // button.
        sink.QueueAnswer(platform::IDYES); // save the modified source text
        if (c.answer)
            sink.QueueAnswer(*c.answer);
        Frame().OnCmdMsg(kIdSaveBoth, CmdCode::Command, nullptr);
        const std::vector<platform::MessageBoxRequest> boxes = sink.Messages();
        // Exactly two boxes: the save prompt at index 0 and the warning at index 1.
        ASSERT_EQ(boxes.size(), 2u);
        const std::string digits = std::to_string(lost);
        const std::u16string lostText =
            u"lose the last " + std::u16string(digits.begin(), digits.end()) + u" characters";
        EXPECT_NE(boxes[1].text.find(lostText), std::u16string::npos);
        EXPECT_NE(boxes[1].text.find(u"\"big.txt\""), std::u16string::npos);
        // Yes stands for another name here, so pressing Enter without reading can't shorten the
        // file.
        EXPECT_EQ(platform::DefaultAnswer(boxes[1].flags), platform::IDYES);
        EXPECT_EQ(ReadRootFile("Docs/big.txt").size(), c.bigSize);
        EXPECT_EQ(std::filesystem::exists(root.Path() / "Docs" / "copy.txt"), c.copied);
        // An empty optional compares unequal to IDCANCEL, so the default case expects 0, as the No
        // case does. Only Cancel leaves the text unsaved and the flag set.
        EXPECT_EQ(Doc().m_bSourceModified, c.answer == platform::IDCANCEL ? 1 : 0);
        if (c.answer == platform::IDNO) {
            // Saved over, the file holds the pane's text: a later save asks nothing more.
            QTest::keyClicks(Source().GetEditCtrl(), QStringLiteral("y"));
            sink.Clear();
            // With false the pane is saved under its stored path and no file dialog is shown.
            ASSERT_TRUE(Doc().SavePane(PANE_SOURCE, false));
            EXPECT_TRUE(sink.Messages().empty());
        }
    }
}

TEST_F(DocsTest, LongAndHugeFiles) {
    ASSERT_TRUE(Start());
    // The file has 65518 characters and 65516 are kept, so the last a and the b are dropped. There
    // is no line break at the cut, so the full limit is used, unlike in the test above.
    root.WriteFile("Docs/long.txt", std::string(65517, 'a') + "b");
    ASSERT_TRUE(Doc().LoadDocument(u"\\Docs\\long.txt"));
    EXPECT_EQ(Source().GetWindowText(), std::u16string(65516, u'a'));
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, u"This file is too large and will be truncated.");

    // A file past the size cap is refused before it is read.
    sink.Clear();
    const std::filesystem::path huge = root.Path() / "Docs" / "huge.txt";
    root.WriteFile("Docs/huge.txt", "x");
    // Growing the file by resize avoids writing its contents. One byte over the cap is the
    // smallest size that must be refused.
    std::filesystem::resize_file(huge, static_cast<std::uintmax_t>(kMaxDocumentBytes) + 1);
    EXPECT_FALSE(Doc().LoadDocument(u"\\Docs\\huge.txt"));
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, u"Error: File is too large!");
    // The refused file leaves the document attached to the one loaded before it.
    EXPECT_EQ(Doc().m_strSourcePath, u"\\Docs\\long.txt");

    // A file that cannot be opened.
    sink.Clear();
    EXPECT_FALSE(Doc().LoadDocument(u"\\Docs\\missing.txt"));
    EXPECT_EQ(sink.Messages().back().text, kLoadError);
}

TEST_F(DocsTest, TextAndRtfRoundTripInTheDevicePage) {
    struct Case {
        platform::UINT codePage;
        std::u16string text;
        const char *file;
    };
    // The RTF texts hold braces, a backslash and a tab, which the format can't carry as plain
    // characters, so the writer must escape them and the reader must undo it.
    const Case cases[] = {
        {1251, u"\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440\r\n\u0401\u0436",
         "ru.txt"},
        {1251, u"\u041F\u0440\u0438\u0432\u0435\u0442 {\u043C\u0438\u0440}\r\n\\", "ru.rtf"},
        {1252, u"O\u00F9 est l'\u00E9l\u00E8ve ?\r\n\u00E7\u00E0 \u0153", "fr.txt"},
        {1252, u"O\u00F9 est l'\u00E9l\u00E8ve ?\r\n\u00E7\u00E0\t\u0153", "fr.rtf"},
    };
    ASSERT_TRUE(Start());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        // The page is set before the save and stays the same for the load, so both directions use
        // one table.
        ASSERT_TRUE(platform::SetDeviceAnsiCodePage(c.codePage));
        const std::u16string name =
            u"\\Docs\\" + std::u16string(c.file, c.file + std::strlen(c.file));
        // Saving doesn't create folders: FailedSaveKeepsTheOldFileAndThePaneModified expects a
        // missing folder to be an error.
        std::filesystem::create_directories(root.Path() / "Docs");
        Source().SetWindowText(c.text);
        Doc().m_strSourcePath = name;
        ASSERT_TRUE(Doc().SavePane(PANE_SOURCE, false));
        EXPECT_EQ(Doc().m_bSourceModified, 0);
        const std::string bytes = ReadRootFile(std::filesystem::path("Docs") / c.file);
        if (name.ends_with(u".txt")) {
            // The first text has 15 characters, counting CR and LF, so ru.txt must have 15 bytes.
            EXPECT_EQ(bytes.size(), c.text.size()) << "one byte per character, no terminator";
        } else {
            // RTF must stay 7-bit. The cast matters where char is signed: there 0xE0 would be
            // negative and pass the comparison.
            for (const char b : bytes)
                ASSERT_LT(static_cast<unsigned char>(b), 0x80u);
        }
        // Emptied first, so that the text compared below can only have come from the file.
        Source().SetWindowText(u"");
        ASSERT_TRUE(Doc().LoadDocument(name));
        EXPECT_EQ(Source().GetWindowText(), c.text);
    }
}

// Accented and Cyrillic letters survive every writer and come back through the reader,
// whatever the device's code page: a text that fits the page is written in it, one byte per
// character; any other as UTF-8 behind a byte-order mark. A web page says the character set
// its bytes are in.
TEST_F(DocsTest, EveryWriterKeepsAccentsAndCyrillic) {
    // The last text is the trap: in Windows-1251 its letters are the bytes C2 B8, which also form
    // one valid UTF-8 character. Without a mark the reader would take them for UTF-8, so the
    // writer must use UTF-8 with a mark even though the page has both letters. The check below
    // finds this text by its index, 4, so the order matters.
    const std::u16string texts[] = {
        u"The caf\u00E9 in Z\u00FCrich",
        u"na\u00EFve Stra\u00DFe",
        u"\u041F\u0440\u0438\u0432\u0435\u0442, \u0451\u0436 \u2014 \u20AC5",
        u"caf\u00E9 \u2014 \u043A\u0430\u0444\u0435 \u00AB\u00E0\u00BB",
        // Windows-1251 bytes of these letters would be valid UTF-8: the file is UTF-8.
        u"\u0412\u0451",
    };
    // Starts with the end of the text's only line, because the writer closes each line with a <P>
    // line of its own.
    const std::string footer = "\r\n<P>\r\n\r\n\r\n</BODY>\r\n</HTML>\r\n";
    ASSERT_TRUE(Start()); // English-Russian: the translation pane's page is Cyrillic
    std::filesystem::create_directories(root.Path() / "Docs");
    for (const platform::UINT page : {1251u, 1252u}) {
        ASSERT_TRUE(platform::SetDeviceAnsiCodePage(page));
        for (const std::u16string &text : texts) {
            const std::string shown = QString::fromStdU16String(text).toStdString();
            SCOPED_TRACE(std::to_string(page) + " " + shown);
            for (const std::u16string name : {u"\\Docs\\back.txt", u"\\Docs\\back.rtf"}) {
                Source().SetWindowText(text);
                Doc().m_strSourcePath = name;
                ASSERT_TRUE(Doc().SavePane(PANE_SOURCE, false));
                const std::string bytes =
                    ReadRootFile(name.ends_with(u".txt") ? "Docs/back.txt" : "Docs/back.rtf");
                if (name.ends_with(u".txt")) {
                    // A text fits the page if it survives the trip there and back. Windows-1251
                    // has no é, so "café" returns changed under 1251 and needs UTF-8, while under
                    // 1252 it returns intact and is written at one byte per character.
                    const bool fits = platform::MultiByteToWideChar(
                                          page, platform::WideCharToMultiByte(page, text)) == text;
                    EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), !fits || text == texts[4]);
                    if (!bytes.starts_with("\xEF\xBB\xBF")) {
                        EXPECT_EQ(bytes.size(), text.size());
                    }
                }
                Source().SetWindowText(u"");
                ASSERT_TRUE(Doc().LoadDocument(name));
                EXPECT_EQ(Source().GetWindowText(), text);
            }
            // Web pages are checked in both panes because their character set follows the pane's
            // language, not the device's page, which the outer loop changes.
            for (const int pane : {PANE_SOURCE, PANE_TARGET}) {
                (pane == PANE_SOURCE ? Source() : Target()).SetWindowText(text);
                (pane == PANE_SOURCE ? Doc().m_strSourcePath : Doc().m_strTargetPath) =
                    u"\\Docs\\back.htm";
                ASSERT_TRUE(Doc().SavePane(pane, false));
                std::string bytes = ReadRootFile("Docs/back.htm");
                const std::size_t label = bytes.find("charset=");
                ASSERT_NE(label, std::string::npos);
                // The label is what stands between "charset=", eight characters long, and the
                // closing quote of the attribute.
                const std::string charset =
                    bytes.substr(label + 8, bytes.find('"', label) - label - 8);
                std::u16string html;
                if (charset == "UTF-8") {
                    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
                    // The three bytes of the mark are skipped before decoding.
                    ASSERT_TRUE(platform::Utf8ToUtf16(bytes.substr(3), html));
                } else {
                    // A page not in UTF-8 must carry its own pane's character set: Western for the
                    // English source, Cyrillic for the Russian translation.
                    EXPECT_EQ(charset, pane == PANE_SOURCE ? "Windows-1252" : "Windows-1251");
                    html = platform::MultiByteToWideChar(charset == "Windows-1251" ? 1251 : 1252,
                                                         bytes);
                }
                const std::size_t body = html.find(u"<BODY>\r\n\r\n");
                ASSERT_NE(body, std::u16string::npos);
                // The offset 10 is the length of the marker: six characters of <BODY> and two line
                // breaks. The letters must appear as they are, not as HTML entities.
                EXPECT_EQ(html.substr(body + 10),
                          text + std::u16string(footer.begin(), footer.end()))
                    << charset;
            }
        }
    }
}

// Compares whole files, so a changed blank line, a missing mark or a stray byte at the end fails
// the test.
TEST_F(DocsTest, HtmlIsWrittenByteForByte) {
    const std::string western =
        "<HTML>\r\n<!-- This file was generated by Vidizi TRALVEX 1.5 -->\r\n<HEAD>\r\n<META "
        "HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=Windows-1252\">\r\n<TITLE></"
        "TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n";
    std::string cyrillic = western;
    // The two headers differ only in these digits, so the Cyrillic one is made from the Western
    // one and can't drift from it.
    cyrillic.replace(cyrillic.find("1252"), 4, "1251");
    const std::string footer = "\r\n\r\n</BODY>\r\n</HTML>\r\n";
    struct Case {
        const char *name;
        int pane;
        std::u16string text;
        std::string body;
    };
    // CR LF, a lone CR and a lone LF each count as one break. A final break closes its line
    // without opening an empty one, so "A" and "A" with a break give the same body. An empty pane
    // still gives one empty paragraph. The last case mixes é with Cyrillic, which Windows-1251
    // can't hold, so the page switches to UTF-8.
    const Case cases[] = {
        {"two lines", PANE_SOURCE, u"A\r\nB", "A\r\n<P>\r\nB\r\n<P>\r\n"},
        {"final break", PANE_SOURCE, u"A\r\n", "A\r\n<P>\r\n"},
        {"empty pane", PANE_SOURCE, u"", "\r\n<P>\r\n"},
        {"escaping", PANE_SOURCE, u"a<b> & c", "a&lt;b&gt; &amp; c\r\n<P>\r\n"},
        {"lone CR", PANE_SOURCE, u"A\rB", "A\r\n<P>\r\nB\r\n<P>\r\n"},
        {"lone LF", PANE_SOURCE, u"A\nB", "A\r\n<P>\r\nB\r\n<P>\r\n"},
        {"empty line", PANE_SOURCE, u"A\r\n\r\nB", "A\r\n<P>\r\n\r\n<P>\r\nB\r\n<P>\r\n"},
        {"Russian translation pane", PANE_TARGET, u"\u0434\u0430", "\xE4\xE0\r\n<P>\r\n"},
        {"a letter Windows-1251 lacks", PANE_TARGET, u"caf\u00E9 \u0434\u0430",
         "caf\xC3\xA9 \xD0\xB4\xD0\xB0\r\n<P>\r\n"},
    };
    ASSERT_TRUE(Start()); // English-Russian
    std::filesystem::create_directories(root.Path() / "Docs");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        (c.pane == PANE_SOURCE ? Source() : Target()).SetWindowText(c.text);
        (c.pane == PANE_SOURCE ? Doc().m_strSourcePath : Doc().m_strTargetPath) =
            u"\\Docs\\page.htm";
        ASSERT_TRUE(Doc().SavePane(c.pane, false));
        // A copy for each case, so the UTF-8 changes below don't reach later cases.
        std::string header = c.pane == PANE_SOURCE ? western : cyrillic;
        // The UTF-8 case is recognised by its expected bytes. Its label replaces the 12 characters
        // of Windows-1251, and the mark goes before the first tag.
        if (c.body.starts_with("caf\xC3")) {
            header.replace(header.find("Windows-1251"), 12, "UTF-8");
            header.insert(0, "\xEF\xBB\xBF");
        }
        EXPECT_EQ(ReadRootFile("Docs/page.htm"), header + c.body + footer);
    }
}

TEST_F(DocsTest, SaveDialogSetsTheExtensionOfTheChosenFilter) {
    struct Case {
        std::u16string chosen;
        int filter;
        std::u16string saved;
        int format;
    };
    struct Written {
        const char16_t *name;
        int filter;
        const char16_t *saved;
        int format; // the filter of the kind written
    };
    // The chosen filter supplies the extension when the name has none or has one the program
    // doesn't write: e.doc with filter 1 becomes e.txt. A dot in a folder name doesn't count, so
    // \my.folder\c still gets .rtf. When the typed extension wins, the format follows it and not
    // the filter: a.txt with filter 2 is saved as kind 1.
    const Written written[] = {
        {u"\\Docs\\b", 2, u"\\Docs\\b.htm", 2},
        {u"\\my.folder\\c", 3, u"\\my.folder\\c.rtf", 3},
        {u"\\Docs\\e.doc", 1, u"\\Docs\\e.txt", 1},
        // An extension the user typed that names a kind the program writes is kept.
        {u"\\Docs\\a.txt", 2, u"\\Docs\\a.txt", 1},
        {u"\\my.folder\\ru-target.htm", 1, u"\\my.folder\\ru-target.htm", 2},
        {u"\\Docs\\UPPER.RTF", 1, u"\\Docs\\UPPER.RTF", 3},
    };
    std::vector<Case> cases;
    // Turns the literal pointers into strings, which the checks and Answer work with.
    for (const Written &w : written)
        cases.push_back({w.name, w.filter, w.saved, w.format});
    ASSERT_TRUE(Start());
    std::filesystem::create_directories(root.Path() / "Docs");
    std::filesystem::create_directories(root.Path() / "my.folder");
    for (const Case &c : cases) {
        Target().SetWindowText(u"x");
        Answer(c.chosen, c.filter);
        ASSERT_TRUE(Doc().SavePane(PANE_TARGET, true));
        EXPECT_EQ(Doc().m_strTargetPath, c.saved);
        // The document remembers the kind it wrote, which may differ from the filter picked in the
        // dialog.
        EXPECT_EQ(Doc().m_nTargetFormat, c.format);
        EXPECT_EQ(Doc().m_bTargetModified, 0);
        EXPECT_EQ(translator::ReadProfileString(translator::kTargetFolder), FolderOfPath(c.saved));
    }
    // These checks see the last dialog only, the one answered with UPPER.RTF.
    EXPECT_FALSE(lastRequest.open);
    EXPECT_EQ(lastRequest.title, u"Save text of translation");
    // Still 1, although the save before this dialog wrote kind 2.
    EXPECT_EQ(lastRequest.filterIndex, 1);
    ASSERT_EQ(lastRequest.filters.size(), 3u);
    EXPECT_EQ(lastRequest.filters[1].name, u"Web page (*.htm)");
    EXPECT_EQ(lastRequest.filters[2].pattern, u"  *.rtf");
    // The request is recorded before its answer takes effect, so it shows the folder of the
    // previous save, ru-target.htm, and not the \Docs chosen in this dialog.
    EXPECT_EQ(lastRequest.initialFolder, u"\\my.folder") << "the folder of the last name";
    EXPECT_TRUE(std::filesystem::exists(root.Path() / "my.folder" / "c.rtf"));
    EXPECT_EQ(ReadRootFile("my.folder/ru-target.htm").rfind("<HTML>", 0), 0u);
    EXPECT_EQ(ReadRootFile("Docs/UPPER.RTF").rfind("{\\rtf", 0), 0u);

    // A Vidizi Word source is never written back: the save prompt's Yes asks for a name.
    Doc().m_strSourcePath = u"\\Docs\\w.psw";
    Source().SetWindowText(u"changed");
    // Yes only agrees to save. The name then comes from the dialog, and filter 1 turns w into
    // w.txt, which replaces the .psw path.
    sink.QueueAnswer(platform::IDYES);
    Answer(u"\\Docs\\w", 1);
    EXPECT_TRUE(Doc().PromptSavePane(PANE_SOURCE));
    EXPECT_EQ(lastRequest.title, u"Save source text");
    EXPECT_EQ(Doc().m_strSourcePath, u"\\Docs\\w.txt");
}

TEST_F(DocsTest, FailedSaveKeepsTheOldFileAndThePaneModified) {
    ASSERT_TRUE(Start());
    // The name is taken by a folder, so the new file cannot be put in its place.
    std::filesystem::create_directories(root.Path() / "Docs" / "busy.txt");
    // The file inside keeps the folder from being empty, and it must still be there after the
    // failed save.
    root.WriteFile("Docs/busy.txt/keep", "old");
    Source().SetWindowText(u"new text");
    Doc().m_strSourcePath = u"\\Docs\\busy.txt";
    EXPECT_FALSE(Doc().SavePane(PANE_SOURCE, false));
    // The flag must stay set, or the user could close the document without being asked about text
    // that was never written.
    EXPECT_EQ(Doc().m_bSourceModified, 1);
    EXPECT_EQ(ReadRootFile("Docs/busy.txt/keep"), "old");
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, kSaveErrorText);

    // A folder that does not exist, and a path that leaves the device root.
    for (const std::u16string name : {u"\\Nowhere\\a.txt", u"\\..\\..\\outside.txt"}) {
        // Cleared on each pass, so that one failure is seen to give exactly one message.
        sink.Clear();
        Doc().m_strSourcePath = name;
        EXPECT_FALSE(Doc().SavePane(PANE_SOURCE, false));
        EXPECT_EQ(Doc().m_bSourceModified, 1);
        EXPECT_EQ(sink.Messages().size(), 1u);
    }
    // Two steps up from the device root is where the second name would lead if its dots were
    // followed on the host.
    EXPECT_FALSE(std::filesystem::exists(root.Path().parent_path().parent_path() / "outside.txt"));

    // The old file stays whole until the new one is complete.
    root.WriteFile("Docs/old.txt", "old contents");
    // The pane still holds "new text", which the failed saves above didn't touch.
    Doc().m_strSourcePath = u"\\Docs\\old.txt";
    ASSERT_TRUE(Doc().SavePane(PANE_SOURCE, false));
    EXPECT_EQ(ReadRootFile("Docs/old.txt"), "new text");
    // A finished save leaves no temporary file beside the document.
    for (const auto &entry : std::filesystem::directory_iterator(root.Path() / "Docs"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);
}

TEST_F(DocsTest, OpenCommandAsksThenLoadsKnownKinds) {
    ASSERT_TRUE(Start());
    root.WriteFile("Docs/a.txt", "from file");
    root.WriteFile("Docs/noext", "x");
    root.WriteFile("Docs/a.doc", "x");
    // Stored before the command runs, because the dialog's starting folder is taken from the
    // profile.
    translator::WriteProfileString(translator::kSourceFolder, u"\\Docs");

    Answer(u"\\Docs\\a.doc", 5);
    Frame().OnCmdMsg(kIdFileOpen, CmdCode::Command, nullptr);
    EXPECT_TRUE(lastRequest.open);
    EXPECT_EQ(lastRequest.title, u"Open document");
    EXPECT_EQ(lastRequest.initialFolder, u"\\Docs");
    EXPECT_EQ(lastRequest.filterIndex, 1);
    ASSERT_EQ(lastRequest.filters.size(), 5u);
    EXPECT_EQ(lastRequest.filters[0].name, u"Plane Text (*.txt)");
    EXPECT_EQ(lastRequest.filters[0].pattern, u"  *.txt");
    EXPECT_EQ(Source().GetWindowText(), u"") << "another extension: nothing is loaded";
    ASSERT_EQ(sink.Messages().size(), 1u) << "and the user is told why";
    EXPECT_EQ(sink.Messages()[0].text, kNotOpened);
    // The chosen filter is remembered, in the document and in the profile, even though the file
    // itself was refused.
    EXPECT_EQ(Doc().m_nSourceFormat, 5);
    EXPECT_EQ(translator::ReadProfileInt(translator::kSourceFormat), 5u);

    // Files the program writes but cannot read, and files without an extension, say so too.
    for (const auto &[file, message] : {std::pair{u"\\Docs\\page.htm", kHtmlNotOpened},
                                        std::pair{u"\\Docs\\noext", kNotOpened}}) {
        // Cleared so that the count of one below belongs to this file alone.
        sink.Clear();
        Answer(file, 5);
        Frame().OnCmdMsg(kIdFileOpen, CmdCode::Command, nullptr);
        ASSERT_EQ(sink.Messages().size(), 1u);
        EXPECT_EQ(sink.Messages()[0].text, message);
        EXPECT_TRUE(message.starts_with(u"Not supported file format.\n\n"));
    }
    EXPECT_NE(kHtmlNotOpened.find(u"Web pages (.htm)"), std::u16string::npos);

    // The device's file system ignores case, and so does the choice of the reader.
    sink.Clear();
    root.WriteFile("Docs/UPPER.TXT", "upper");
    Answer(u"\\Docs\\UPPER.TXT", 5);
    Frame().OnCmdMsg(kIdFileOpen, CmdCode::Command, nullptr);
    EXPECT_EQ(Source().GetWindowText(), u"upper");
    EXPECT_TRUE(sink.Messages().empty());
    sink.Clear();

    // An unsaved translation makes the next open ask first. No discards it, and the load then
    // empties the translation pane and its path, since both belonged to the old source.
    Target().SetWindowText(u"old translation");
    sink.QueueAnswer(platform::IDNO);
    Answer(u"\\Docs\\a.txt", 1);
    Frame().OnCmdMsg(kIdFileOpen, CmdCode::Command, nullptr);
    EXPECT_EQ(Source().GetWindowText(), u"from file");
    EXPECT_EQ(Target().GetWindowText(), u"");
    EXPECT_TRUE(Doc().m_strTargetPath.empty());

    // A recent-file entry goes through the framework's open.
    root.WriteFile("Docs/b.txt", "second");
    ASSERT_TRUE(Doc().LoadDocument(u"\\Docs\\b.txt"));
    // Loading b.txt puts it at entry 0 and moves a.txt to entry 1, so this command must bring
    // a.txt back.
    Frame().OnCmdMsg(kIdFileMruFirst + 1, CmdCode::Command, nullptr);
    EXPECT_EQ(Source().GetWindowText(), u"from file");
}

// A control that offers its text in blocks of uneven size.
class FakeInk : public CWnd {
public:
    // The handler keeps this object's address, so the control must stay where it was built.
    explicit FakeInk(std::string text) : text_(std::move(text)) {
        SetMessageHandler(kEmStreamOut, [this](WParam, LParam record) {
            // The message carries the address of the caller's stream record, whose callback
            // receives the text together with the caller's own cookie.
            auto *stream = reinterpret_cast<EDITSTREAM *>(record);
            ++passes;
            std::size_t at = 0;
            // Block sizes grow as 1, 4, 13, 40 and so on, and the last is cut to what is left. A
            // receiver that assumes equal blocks, or only one, would lose or misplace text.
            LONG block = 1;
            while (at < text_.size()) {
                const LONG n = static_cast<LONG>(std::min<std::size_t>(block, text_.size() - at));
                LONG taken = 0;
                stream->pfnCallback(stream->dwCookie, reinterpret_cast<BYTE *>(text_.data() + at),
                                    n, &taken);
                // Moves on by the size offered, whatever count the callback reports.
                at += static_cast<std::size_t>(n);
                block = block * 3 + 1;
            }
            return static_cast<LResult>(at);
        });
    }
    // Counts complete runs over the text, not callback calls.
    int passes = 0;

private:
    std::string text_;
};

TEST_F(DocsTest, StreamOutMeasuresThenCopiesTheWholeText) {
    ASSERT_TRUE(platform::SetDeviceAnsiCodePage(1251));
    std::string text;
    // Three bytes 5000 times make 15000. Nine growing blocks cover 14757 of them and a tenth
    // brings the last 243, so each pass delivers the text in ten pieces.
    for (int i = 0; i < 5000; ++i)
        text += "\xE0\xE1 ";
    FakeInk ink(text);
    std::u16string output = u"unchanged";
    StreamOut(ink, output, kFormatText);
    // One pass finds the length and one copies, so the control must offer the same text both
    // times.
    EXPECT_EQ(ink.passes, 2);
    EXPECT_EQ(output, platform::MultiByteToWideChar(1251, text));

    FakeInk empty("");
    output = u"unchanged";
    StreamOut(empty, output, 0x1234);
    EXPECT_EQ(output, u"unchanged") << "another format leaves the string";
}

TEST_F(DocsTest, EmptyConversionInputIsReported) {
    std::u16string output;
    // Works without Start. This box has the caption "Error", while those from loading a document
    // carry the program's name.
    ConvertString(u"", output, kFormatUnicode, kFormatRtf);
    ASSERT_EQ(sink.Messages().size(), 1u);
    EXPECT_EQ(sink.Messages()[0].text, u"Nothing in the input string");
    EXPECT_EQ(sink.Messages()[0].caption, u"Error");
}

TEST(DocumentPaths, FoldersAndExtensions) {
    struct Case {
        std::u16string name;
        std::u16string folder;
        std::u16string extension;
    };
    const Case cases[] = {
        {u"\\Docs\\a.txt", u"\\Docs", u".txt"},
        {u"\\a.txt", u"\\", u".txt"},
        {u"a.txt", u"fallback", u".txt"},
        {u"\\my.dir\\file", u"\\my.dir", u""},
        {u"/home/user/x.y/file.rtf", u"/home/user/x.y", u".rtf"},
        {u"/file", u"/", u""},
        {u"\\Docs\\a.b.htm", u"\\Docs", u".htm"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FolderOfPath(c.name, u"fallback"), c.folder);
        EXPECT_EQ(ExtensionOf(c.name), c.extension);
    }
    // Without a fallback argument, a bare name has an empty folder.
    EXPECT_EQ(FolderOfPath(u"name"), u"");
}

// The device's code pages agree with ALPHAKIT's: what WriteText writes reads back.
TEST(DocumentPaths, DeviceCodePagesAgreeWithAlphakit) {
    // Pairs each code page with the language number that AnsiToUnicode expects: 2 for 1251 and 1
    // for 1252.
    for (const auto &[page, language] : {std::pair{1251u, 2u}, std::pair{1252u, 1u}}) {
        // Starts at the blank, so control characters are not compared.
        for (int b = 0x20; b < 0x100; ++b) {
            const char16_t expected = AnsiToUnicode(b, language);
            // 0xFFFE is taken as "no character for this byte", so such bytes are left out of the
            // comparison.
            if (expected == 0xFFFE)
                continue;
            const char byte = static_cast<char>(b);
            EXPECT_EQ(platform::MultiByteToWideChar(page, std::string_view(&byte, 1))[0], expected)
                << page << " byte " << b;
        }
    }
}

} // namespace
} // namespace ptralvex

// LeakSanitizer finds this function by its exact name, which is why it has C linkage and default
// visibility and stands outside the namespaces. The returned line makes it ignore leaks whose
// stack passes through libfontconfig. Leaks elsewhere still fail the run.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}
