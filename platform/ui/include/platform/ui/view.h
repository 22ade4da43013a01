// Views: the windows that show a document. CEditView is a multi-line edit
// control that serves the edit commands itself (Undo, Cut, Copy, Paste,
// Select All). Text and selection positions count a line break as the two
// characters "\r\n", as the programs' text does.
#pragma once

#include "platform/export.h"
#include "platform/ui/wnd.h"

#include <functional>
#include <memory>
#include <string>

class QPlainTextEdit;

namespace platform::ui {

class CDocument;
class CFrameWnd;
class CView;
class CSingleDocTemplate;

using ViewFactory = std::function<std::unique_ptr<CView>()>;

// What the framework hands to the frame while it creates the client area:
// the document the views attach to and how to make a view.
struct CCreateContext {
    CDocument *m_pCurrentDoc = nullptr;
    CSingleDocTemplate *m_pNewDocTemplate = nullptr;
    ViewFactory m_pNewViewClass;
};

class TV_EXPORT CView : public CWnd {
public:
    CView() = default;
    ~CView() override;

    CDocument *GetDocument() const { return document_; }
    CFrameWnd *GetParentFrame() const;

    // Creates the view's window inside the parent widget and attaches the
    // view to the context's document.
    bool Create(QWidget *parentWidget, CWnd *parent, CCreateContext *context);
    virtual bool PreCreateWindow(CreateStruct &cs);
    virtual void OnInitialUpdate() {}

    // The view's own table first, then its document's.
    bool OnCmdMsg(unsigned id, CmdCode code, CCmdUI *ui) override;

protected:
    // Makes the view's widget; the default is an empty widget.
    virtual QWidget *CreateViewWidget(const CreateStruct &cs, QWidget *parentWidget);

private:
    friend class CDocument;
    CDocument *document_ = nullptr;
};

class TV_EXPORT CEditView : public CView {
public:
    CEditView();
    ~CEditView() override;

    // Sets the whole text; raises the change notification (OnChange) once.
    void SetWindowText(const std::u16string &text) override;
    std::u16string GetWindowText() const override;

    // Selection in text positions; end -1 means the end of the text, start -1
    // removes the selection and leaves the caret.
    void SetSel(int start, int end, bool noScroll = false);
    void GetSel(int &start, int &end) const;
    void ReplaceSel(const std::u16string &text);
    void ScrollCaret();

    void Copy();
    void Cut();
    void Paste();
    void Undo();
    bool CanUndo() const;

    // The edit control's own modified flag.
    bool GetModify() const;
    void SetModify(bool modified);

    bool IsWordWrap() const;
    bool HasHorizontalScrollBar() const;
    QPlainTextEdit *GetEditCtrl() const;

    bool PreCreateWindow(CreateStruct &cs) override;

    // Change notification: every change of the text, by the user or by the
    // program.
    virtual void OnChange() {}

protected:
    QWidget *CreateViewWidget(const CreateStruct &cs, QWidget *parentWidget) override;

private:
    class Control;
    Control *control_ = nullptr;
    bool settingText_ = false;
};

// Converts between the programs' text (line breaks "\r\n") and the edit
// control's (one "\n" per break; a lone "\r" or "\n" is a break too).
TV_EXPORT std::u16string ToControlText(std::u16string_view text);
TV_EXPORT std::u16string FromControlText(std::u16string_view text);

} // namespace platform::ui
