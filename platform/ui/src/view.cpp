/*
 * Shows documents in Qt widgets and provides a plain-text edit view. Text outside the control
 * breaks lines with "\r\n" while the control holds one character per break, so text and selection
 * positions are converted on the way in and out. Create lets PreCreateWindow settle the styles,
 * builds the widget, attaches it and then joins the document; edit operations do nothing while no
 * widget is attached. Commands go to the view's own handlers first and then to its document.
 * Changes in the control lead to OnChange and to a command update in the parent frame.
 */
#include "platform/ui/view.h"

#include "platform/ui/clipboard.h"
#include "platform/ui/document.h"
#include "platform/ui/frame.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

namespace platform::ui {

// Folds "\r\n" and a lone "\r" into "\n"; a "\n" that stands alone passes through. "a\r\nb\rc"
// becomes "a\nb\nc".
std::u16string ToControlText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            out.push_back(u'\n');
            // The "\n" of a pair is skipped here, otherwise one break would turn into two.
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Widens each "\n" to "\r\n". It expects control text: given text that already holds "\r\n", it
// would yield "\r\r\n".
std::u16string FromControlText(std::u16string_view text) {
    std::u16string out;
    // The extra sixteenth is a guess at the number of breaks; text with more of them just makes
    // the string grow.
    out.reserve(text.size() + text.size() / 16);
    for (char16_t c : text) {
        if (c == u'\n') {
            out += u"\r\n";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

namespace {

// The control's text with one "\n" per block break; unlike toPlainText it
// keeps non-breaking spaces.
std::u16string RawControlText(const QPlainTextEdit *edit) {
    std::u16string text = FromQString(edit->document()->toRawText());
    for (char16_t &c : text) {
        // Qt's raw text marks the end of a block with U+2029 and a line break inside a block with
        // U+2028. Both are one character wide, so replacing them keeps positions equal to those of
        // QTextCursor.
        if (c == 0x2029 || c == 0x2028) {
            c = u'\n';
        }
    }
    return text;
}

// Control position of a text position (a break counts two there, one here);
// a position inside a "\r\n" pair falls before the break.
int ToControlPos(const std::u16string &controlText, long long pos) {
    long long textPos = 0;
    int controlPos = 0;
    for (char16_t c : controlText) {
        const int width = c == u'\n' ? 2 : 1;
        // For "ab\ncd", position 3 lies between "\r" and "\n": after "ab" the count is 2, and 2 +
        // 2 exceeds 3, so the result is 2. Position 4 gives 3. A negative position gives 0, and
        // one past the end gives the length.
        if (textPos + width > pos) {
            break;
        }
        textPos += width;
        ++controlPos;
    }
    return controlPos;
}

// The inverse of ToControlPos: each break before the position counts two. In "ab\ncd", control
// position 3 becomes 4. Positions past the end are cut to the end.
int FromControlPos(const std::u16string &controlText, int pos) {
    int textPos = 0;
    const int end = std::min<int>(pos, static_cast<int>(controlText.size()));
    for (int i = 0; i < end; ++i) {
        textPos += controlText[static_cast<std::size_t>(i)] == u'\n' ? 2 : 1;
    }
    return textPos;
}

} // namespace

// The edit control: a plain-text editor whose clipboard text uses the
// desktop's "\n" breaks and whose pasted text is normalised the same way as
// set text.
class CEditView::Control : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // Used by the control's copy and cut. It offers plain text alone, built from the raw selection
    // so that non-breaking spaces survive; the caller takes ownership of the returned object.
    QMimeData *createMimeDataFromSelection() const override {
        auto *mime = new QMimeData;
        std::u16string text = FromQString(textCursor().selection().toRawText());
        for (char16_t &c : text) {
            if (c == 0x2029 || c == 0x2028) {
                c = u'\n';
            }
        }
        mime->setText(ToQString(text));
        return mime;
    }

    // Pasted text takes the place of the selection, if there is one. Data without text is ignored
    // and leaves the selection as it was.
    void insertFromMimeData(const QMimeData *source) override {
        if (source != nullptr && source->hasText()) {
            textCursor().insertText(ToQString(ToControlText(FromQString(source->text()))));
            ensureCursorVisible();
        }
    }
};

// The document must drop its pointer before the view is gone. Derived parts are already destroyed
// at this point, so a virtual call from RemoveView would reach CView's versions.
CView::~CView() {
    if (document_ != nullptr) {
        document_->RemoveView(this);
    }
}

// Finds the nearest enclosing frame, starting at the parent, so a view does not consider itself.
// Null when no ancestor is a frame.
CFrameWnd *CView::GetParentFrame() const {
    for (CWnd *w = GetParent(); w != nullptr; w = w->GetParent()) {
        if (auto *frame = dynamic_cast<CFrameWnd *>(w)) {
            return frame;
        }
    }
    return nullptr;
}

bool CView::PreCreateWindow(CreateStruct &) {
    return true;
}

QWidget *CView::CreateViewWidget(const CreateStruct &, QWidget *parentWidget) {
    return new QWidget(parentWidget);
}

bool CView::Create(QWidget *parentWidget, CWnd *parent, CCreateContext *context) {
    CreateStruct cs;
    cs.style = kWsChild | kWsVisible;
    // PreCreateWindow may change the styles, which CreateViewWidget then reads, or refuse the
    // creation before a widget exists.
    if (!PreCreateWindow(cs)) {
        return false;
    }
    QWidget *widget = CreateViewWidget(cs, parentWidget);
    if (widget == nullptr) {
        return false;
    }
    // Attaching comes before AddView, so the document meets a view that already has its widget and
    // parent.
    Attach(widget, parent);
    if (context != nullptr && context->m_pCurrentDoc != nullptr) {
        context->m_pCurrentDoc->AddView(this);
    }
    return true;
}

// The view's own command map gets the first chance; what it does not handle goes on to the
// document, when there is one.
bool CView::OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui) {
    if (CWnd::OnCmdMsg(id, code, ui)) {
        return true;
    }
    return document_ != nullptr && document_->OnCmdMsg(id, code, ui);
}

CEditView::CEditView() {
    MapCommand(kIdEditCopy, [this] { Copy(); });
    MapCommand(kIdEditCut, [this] { Cut(); });
    MapCommand(kIdEditPaste, [this] { Paste(); });
    MapCommand(kIdEditUndo, [this] { Undo(); });
    // A negative end stands for the end of the text, so (0, -1) selects everything.
    MapCommand(kIdEditSelectAll, [this] { SetSel(0, -1); });
    const auto hasSelection = [this](CCmdUI *ui) {
        int start = 0;
        int end = 0;
        GetSel(start, end);
        ui->Enable(start != end);
    };
    MapUpdate(kIdEditCopy, hasSelection);
    MapUpdate(kIdEditCut, hasSelection);
    MapUpdate(kIdEditPaste, [](CCmdUI *ui) { ui->Enable(HasClipboardText()); });
    MapUpdate(kIdEditUndo, [this](CCmdUI *ui) { ui->Enable(CanUndo()); });
    MapUpdate(kIdEditSelectAll, [this](CCmdUI *ui) { ui->Enable(GetWindowTextLength() > 0); });
}

CEditView::~CEditView() = default;

bool CEditView::PreCreateWindow(CreateStruct &cs) {
    cs.style |=
        kWsHScroll | kWsVScroll | kEsAutoHScroll | kEsAutoVScroll | kEsMultiline | kEsNoHideSel;
    return true;
}

QWidget *CEditView::CreateViewWidget(const CreateStruct &cs, QWidget *parentWidget) {
    control_ = new Control(parentWidget);
    // Either style turns wrapping off, so lines wrap at the pane's width just when both are
    // missing. The scroll bar itself depends on kWsHScroll alone.
    const bool scrollsHorizontally = (cs.style & (kWsHScroll | kEsAutoHScroll)) != 0;
    control_->setLineWrapMode(scrollsHorizontally ? QPlainTextEdit::NoWrap
                                                  : QPlainTextEdit::WidgetWidth);
    control_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    control_->setHorizontalScrollBarPolicy((cs.style & kWsHScroll) != 0 ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    control_->setVerticalScrollBarPolicy((cs.style & kWsVScroll) != 0 ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
    // The control is the context object of these connections, so they end when it is destroyed.
    QObject::connect(control_, &QPlainTextEdit::textChanged, control_, [this] {
        if (!settingText_) {
            OnChange();
        }
    });
    // Cut, Copy, Undo and the commands that need text follow the pane's text and selection.
    const auto requestUpdate = [this] {
        // The frame is looked up when a signal arrives, because Create attaches the view to its
        // parent after this method has returned.
        if (CFrameWnd *frame = GetParentFrame()) {
            frame->RequestCommandUIUpdate();
        }
    };
    QObject::connect(control_, &QPlainTextEdit::textChanged, control_, requestUpdate);
    QObject::connect(control_, &QPlainTextEdit::selectionChanged, control_, requestUpdate);
    QObject::connect(control_, &QPlainTextEdit::undoAvailable, control_, requestUpdate);
    return control_;
}

QPlainTextEdit *CEditView::GetEditCtrl() const {
    // control_ keeps its old address after the widget has gone, so the base class's widget pointer
    // decides whether it may be used.
    return GetWidget() != nullptr ? control_ : nullptr;
}

void CEditView::SetWindowText(const std::u16string &text) {
    QPlainTextEdit *edit = GetEditCtrl();
    if (edit == nullptr) {
        return;
    }
    // setPlainText emits textChanged, which would call OnChange as well; the flag mutes that, and
    // the explicit call below reports the change once, after the new text is in place.
    settingText_ = true;
    edit->setPlainText(ToQString(ToControlText(text)));
    settingText_ = false;
    OnChange();
}

std::u16string CEditView::GetWindowText() const {
    const QPlainTextEdit *edit = GetEditCtrl();
    return edit == nullptr ? std::u16string() : FromControlText(RawControlText(edit));
}

// Positions are those of "\r\n" text. A negative start drops the selection and leaves the caret
// where it is; otherwise start becomes the anchor and end the caret, so an end before start
// selects backwards.
void CEditView::SetSel(int start, int end, bool noScroll) {
    QPlainTextEdit *edit = GetEditCtrl();
    if (edit == nullptr) {
        return;
    }
    const std::u16string text = RawControlText(edit);
    const int length = static_cast<int>(text.size());
    QTextCursor cursor = edit->textCursor();
    if (start < 0) {
        cursor.clearSelection();
    } else {
        const int anchor = std::min(ToControlPos(text, start), length);
        const int position = end < 0 ? length : std::min(ToControlPos(text, end), length);
        cursor.setPosition(anchor);
        // KeepAnchor leaves the anchor at the position set just before; without it the second call
        // would move both ends and select nothing.
        cursor.setPosition(position, QTextCursor::KeepAnchor);
    }
    edit->setTextCursor(cursor);
    if (!noScroll) {
        edit->ensureCursorVisible();
    }
}

// Returns the ends in ascending order, whichever way the selection was made. Without a selection
// both equal the caret position, which is what the Copy and Cut updates test.
void CEditView::GetSel(int &start, int &end) const {
    start = 0;
    end = 0;
    const QPlainTextEdit *edit = GetEditCtrl();
    if (edit == nullptr) {
        return;
    }
    const std::u16string text = RawControlText(edit);
    const QTextCursor cursor = edit->textCursor();
    start = FromControlPos(text, cursor.selectionStart());
    end = FromControlPos(text, cursor.selectionEnd());
}

void CEditView::ReplaceSel(const std::u16string &text) {
    if (QPlainTextEdit *edit = GetEditCtrl()) {
        // textCursor returns a copy, but an edit made through it changes the document itself. With
        // no selection the text goes in at the caret.
        edit->textCursor().insertText(ToQString(ToControlText(text)));
    }
}

void CEditView::ScrollCaret() {
    if (QPlainTextEdit *edit = GetEditCtrl()) {
        edit->ensureCursorVisible();
    }
}

void CEditView::Copy() {
    if (QPlainTextEdit *edit = GetEditCtrl();
        edit != nullptr && edit->textCursor().hasSelection()) {
        edit->copy();
    }
}

void CEditView::Cut() {
    if (QPlainTextEdit *edit = GetEditCtrl();
        edit != nullptr && edit->textCursor().hasSelection()) {
        edit->cut();
    }
}

void CEditView::Paste() {
    if (QPlainTextEdit *edit = GetEditCtrl()) {
        edit->paste();
    }
}

void CEditView::Undo() {
    if (QPlainTextEdit *edit = GetEditCtrl()) {
        edit->undo();
    }
}

// The undo stack and the modified flag belong to the control's document, so without a control both
// read as false.
bool CEditView::CanUndo() const {
    const QPlainTextEdit *edit = GetEditCtrl();
    return edit != nullptr && edit->document()->isUndoAvailable();
}

bool CEditView::GetModify() const {
    const QPlainTextEdit *edit = GetEditCtrl();
    return edit != nullptr && edit->document()->isModified();
}

void CEditView::SetModify(bool modified) {
    if (QPlainTextEdit *edit = GetEditCtrl()) {
        edit->document()->setModified(modified);
    }
}

bool CEditView::IsWordWrap() const {
    const QPlainTextEdit *edit = GetEditCtrl();
    return edit != nullptr && edit->lineWrapMode() == QPlainTextEdit::WidgetWidth;
}

bool CEditView::HasHorizontalScrollBar() const {
    const QPlainTextEdit *edit = GetEditCtrl();
    return edit != nullptr && edit->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

} // namespace platform::ui
