// The multi-line edit view: text, change notification, line breaks,
// selection, clipboard, fonts and word wrap.
#include "platform/ui/clipboard.h"
#include "platform/ui/view.h"
#include "ui_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

namespace platform::ui {
namespace {

// Counts the change notifications, which is how the tests see whether and how often an edit was
// reported.
class CountingEditView : public CEditView {
public:
    void OnChange() override { ++changes; }
    int changes = 0;
};

// A view whose horizontal scrolling styles are removed, so long lines wrap.
class WrappingEditView : public CountingEditView {
public:
    bool PreCreateWindow(CreateStruct &cs) override {
        // The base runs first, so that the styles it sets are already in cs when the two scrolling
        // bits are taken out.
        const bool ok = CEditView::PreCreateWindow(cs);
        cs.style &= ~(kWsHScroll | kEsAutoHScroll);
        return ok;
    }
};

class EditViewTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a view without a window.
        ASSERT_TRUE(view_.Create(nullptr, nullptr, nullptr));
        view_.GetWidget()->resize(200, 100);
    }
    CountingEditView view_;
};

TEST_F(EditViewTest, SettingTheTextRaisesOneChangeNotificationEvenWhenUnchanged) {
    view_.SetWindowText(u"first");
    EXPECT_EQ(view_.changes, 1);
    view_.SetWindowText(u"first");
    EXPECT_EQ(view_.changes, 2);
    // Clearing the text and then setting empty text over empty text counts twice as well, which
    // takes the total from 2 to 4.
    view_.SetWindowText(u"");
    view_.SetWindowText(u"");
    EXPECT_EQ(view_.changes, 4);
    EXPECT_EQ(view_.GetWindowText(), u"");
}

TEST_F(EditViewTest, TypingRaisesTheChangeNotification) {
    // The view is shown and given the focus first, so that it takes the key presses like a window
    // in use. Each character typed raises one notification.
    view_.GetWidget()->show();
    view_.SetFocus();
    QTest::keyClicks(view_.GetEditCtrl(), "ab");
    EXPECT_EQ(view_.changes, 2);
    EXPECT_EQ(view_.GetWindowText(), u"ab");
    EXPECT_TRUE(view_.GetModify());
}

struct BreakCase {
    std::u16string given;    // set as window text
    std::u16string readBack; // window text afterwards
};

TEST_F(EditViewTest, LineBreaksReadBackAsCarriageReturnLineFeed) {
    // A lone "\r" or "\n" is a break of its own, so "\r\r\n" is two breaks: the single "\r" and
    // then the pair. The last row guards the no-break space, which Qt's plain text conversion
    // would turn into an ordinary space.
    const BreakCase kCases[] = {
        {u"A\r\nB", u"A\r\nB"},     {u"A\nB", u"A\r\nB"},
        {u"A\rB", u"A\r\nB"},       {u"A\r\n", u"A\r\n"},
        {u"\r\n\r\n", u"\r\n\r\n"}, {u"\r\r\n", u"\r\n\r\n"},
        {u"no break", u"no break"}, {u"nbsp\u00A0kept \u0416", u"nbsp\u00A0kept \u0416"},
    };
    for (const BreakCase &c : kCases) {
        view_.SetWindowText(c.given);
        EXPECT_EQ(view_.GetWindowText(), c.readBack);
        // The length counts a break as two characters, whichever form was set: "A\nB" has three
        // characters and reads back with a length of 4.
        EXPECT_EQ(view_.GetWindowTextLength(), static_cast<int>(c.readBack.size()));
    }
}

struct SelCase {
    int start;
    int end;
    int gotStart;
    int gotEnd;
};

TEST_F(EditViewTest, SelectionPositionsCountABreakAsTwoCharacters) {
    view_.SetWindowText(u"ab\r\ncd\r\nef"); // 10 characters
    // The breaks lie at 2-3 and 6-7, "cd" at 4-5 and "ef" at 8-9. Position 3 is between "\r" and
    // "\n" and moves back to 2, an end of 100 is cut to 10, and 6,4 comes back in rising order.
    const SelCase kCases[] = {
        {0, -1, 0, 10},                // select all
        {4, 6, 4, 6},                  // "cd"
        {2, 4, 2, 4},                  // the break itself
        {3, 6, 2, 6},                  // inside the pair: falls before the break
        {8, 100, 8, 10}, {6, 4, 4, 6}, // reversed
        {0, 0, 0, 0},
    };
    for (const SelCase &c : kCases) {
        view_.SetSel(c.start, c.end);
        // Both start at -1, which is none of the expected positions, so a value that GetSel failed
        // to write would show.
        int start = -1;
        int end = -1;
        view_.GetSel(start, end);
        EXPECT_EQ(start, c.gotStart) << c.start << "," << c.end;
        EXPECT_EQ(end, c.gotEnd) << c.start << "," << c.end;
    }
    view_.SetSel(4, 6);
    view_.ReplaceSel(u"X\r\nY");
    EXPECT_EQ(view_.GetWindowText(), u"ab\r\nX\r\nY\r\nef");
}

TEST_F(EditViewTest, SelectAllCommandSelectsTheWholeText) {
    view_.SetWindowText(u"one\r\ntwo");
    EXPECT_TRUE(view_.OnCmdMsg(kIdEditSelectAll, CmdCode::Command, nullptr));
    int start = -1;
    int end = -1;
    view_.GetSel(start, end);
    EXPECT_EQ(start, 0);
    // The end is 8: three characters, a break that counts as two, and three more.
    EXPECT_EQ(end, 8);
}

TEST_F(EditViewTest, ClipboardRoundTripKeepsTheTextAndItsBreaks) {
    SetClipboardText(u"Привет\r\nмир");
    EXPECT_TRUE(HasClipboardText());
    EXPECT_EQ(GetClipboardText(), u"Привет\r\nмир");

    view_.SetWindowText(u"xx");
    view_.SetSel(0, -1);
    // SetWindowText has already raised notifications, so the count is taken just before Paste, and
    // only a rise above it is expected.
    const int before = view_.changes;
    view_.Paste();
    EXPECT_EQ(view_.GetWindowText(), u"Привет\r\nмир");
    EXPECT_GT(view_.changes, before);

    view_.SetWindowText(u"line one\r\nline two");
    view_.SetSel(0, -1);
    view_.Copy();
    EXPECT_EQ(GetClipboardText(), u"line one\r\nline two");

    EmptyClipboard();
    EXPECT_FALSE(HasClipboardText());
    EXPECT_EQ(GetClipboardText(), u"");
}

TEST_F(EditViewTest, EditCommandsAreEnabledByTheirState) {
    // Keeps the last state that DoUpdate passed to Enable, so the test can read what the view
    // decided without a menu or toolbar.
    struct Probe : CCmdUI {
        using CCmdUI::CCmdUI;
        void Enable(bool on) override {
            CCmdUI::Enable(on);
            enabled = on;
        }
        bool enabled = false;
    };
    view_.SetWindowText(u"text");
    view_.SetSel(0, 0);
    Probe copy(kIdEditCopy);
    copy.DoUpdate(&view_, true);
    EXPECT_FALSE(copy.enabled);
    // Copy depends on a selection in the view, whereas Paste further down depends on text in the
    // clipboard and not on the view.
    view_.SetSel(0, 2);
    copy.DoUpdate(&view_, true);
    EXPECT_TRUE(copy.enabled);

    EmptyClipboard();
    Probe paste(kIdEditPaste);
    paste.DoUpdate(&view_, true);
    EXPECT_FALSE(paste.enabled);
    SetClipboardText(u"x");
    paste.DoUpdate(&view_, true);
    EXPECT_TRUE(paste.enabled);
}

struct FontCase {
    int points;
    int dpi;
    int height;
};

TEST(FontHeight, PointSizeGivesNegativeLogicalHeightTruncated) {
    // The height is points times dpi divided by 72, with the fraction dropped and the sign
    // negative. 28 points at 96 dpi are 37.33 and give -37; 8 points are 10.67 and give -10, where
    // rounding would give -11.
    constexpr FontCase kCases[] = {
        {28, 96, -37}, {12, 96, -16}, {8, 96, -10}, {10, 96, -13}, {12, 72, -12}, {0, 96, 0},
    };
    for (const FontCase &c : kCases) {
        EXPECT_EQ(PointSizeToHeight(c.points, c.dpi), c.height) << c.points << "@" << c.dpi;
    }
}

TEST_F(EditViewTest, FontIsAppliedWithItsPixelHeightAndFaceNameIsCut) {
    LogFont font;
    font.height = PointSizeToHeight(28, 96);
    font.weight = kFwBold;
    font.charSet = 204;
    // 40 characters are more than a face name holds. It is cut to kLfFaceSize - 1, since a LOGFONT
    // name keeps its last place for the terminating null.
    font.faceName = std::u16string(40, u'F');
    view_.SetFont(font, false);
    EXPECT_EQ(view_.GetFont().height, -37);
    EXPECT_EQ(view_.GetFont().charSet, 204);
    EXPECT_EQ(view_.GetFont().faceName.size(), kLfFaceSize - 1);
    // The negative logical height of -37 becomes a positive pixel size of 37 in the Qt font.
    EXPECT_EQ(view_.GetEditCtrl()->font().pixelSize(), 37);
    EXPECT_EQ(view_.GetEditCtrl()->font().weight(), QFont::Bold);
}

TEST_F(EditViewTest, DefaultViewScrollsSidewaysAndAWrappingViewWraps) {
    EXPECT_FALSE(view_.IsWordWrap());
    EXPECT_TRUE(view_.HasHorizontalScrollBar());

    WrappingEditView wrapping;
    ASSERT_TRUE(wrapping.Create(nullptr, nullptr, nullptr));
    EXPECT_TRUE(wrapping.IsWordWrap());
    EXPECT_FALSE(wrapping.HasHorizontalScrollBar());
    wrapping.GetWidget()->resize(120, 200);
    wrapping.GetWidget()->show();
    // Three words of 20 letters, each wide for a view of 120 pixels, so the line has to break. The
    // text holds no break of its own and stays one block, and a line count above 1 can only come
    // from wrapping.
    wrapping.SetWindowText(std::u16string(20, u'w') + u" " + std::u16string(20, u'w') + u" " +
                           std::u16string(20, u'w'));
    Pump();
    const QPlainTextEdit *edit = wrapping.GetEditCtrl();
    EXPECT_GT(edit->document()->firstBlock().layout()->lineCount(), 1);
    // A maximum of 0 means there is nothing to scroll to sideways.
    EXPECT_EQ(edit->horizontalScrollBar()->maximum(), 0);
}

TEST_F(EditViewTest, ModifiedFlagOfTheControlCanBeSetAndCleared) {
    view_.SetWindowText(u"abc");
    view_.SetModify(true);
    EXPECT_TRUE(view_.GetModify());
    view_.SetModify(false);
    EXPECT_FALSE(view_.GetModify());
}

// The programs keep "\r\n" breaks; the desktop's clipboard holds "\n" ones.
TEST_F(EditViewTest, DesktopClipboardHoldsLineFeedBreaks) {
    struct Case {
        std::u16string program;  // as a program hands it over
        QString desktop;         // on the desktop's clipboard
        std::u16string readBack; // as GetClipboardText gives it
    };
    // Each kind of break goes out as "\n" and comes back as "\r\n", so "a\rb\nc" is not read back
    // as it was given but with two full pairs.
    const Case kCases[] = {
        {u"a\r\nb", QStringLiteral("a\nb"), u"a\r\nb"},
        {u"a\rb\nc", QStringLiteral("a\nb\nc"), u"a\r\nb\r\nc"},
        {u"\r\n\r\n", QStringLiteral("\n\n"), u"\r\n\r\n"},
        {u"one line", QStringLiteral("one line"), u"one line"},
    };
    QClipboard *desktop = QGuiApplication::clipboard();
    for (const Case &c : kCases) {
        SetClipboardText(c.program);
        EXPECT_EQ(desktop->text(), c.desktop);
        EXPECT_EQ(GetClipboardText(), c.readBack);
    }
    // Text another program put there, with either kind of break.
    desktop->setText(QStringLiteral("x\ny\r\nz"));
    EXPECT_EQ(GetClipboardText(), u"x\r\ny\r\nz");
    view_.SetWindowText(u"");
    view_.Paste();
    EXPECT_EQ(view_.GetWindowText(), u"x\r\ny\r\nz");

    view_.SetWindowText(u"line one\r\nline two");
    view_.SetSel(0, -1);
    view_.Copy();
    EXPECT_EQ(desktop->text(), QStringLiteral("line one\nline two"));
}

} // namespace
} // namespace platform::ui
