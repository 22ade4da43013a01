// CTralvexView: one text pane, the source (upper) or the translation (lower). It wraps long
// lines, reports every change of its text to the document, serves Select All, makes itself
// the frame's active view when it gets the focus and runs the on-the-fly timer.
#pragma once

#include "platform/ui/splitter.h"
#include "platform/ui/view.h"

namespace ptralvex {

class CTralvexDoc;

class CTralvexView : public platform::ui::CEditView {
public:
    CTralvexView();

    void SetSiblings(CTralvexView *source, CTralvexView *target,
                     platform::ui::CSplitterWnd *splitter);
    CTralvexDoc *GetTralvexDoc() const;

    bool PreCreateWindow(platform::ui::CreateStruct &cs) override;
    void OnChange() override;
    void OnTimer(unsigned id) override;
    void OnSetFocus() override;
    void OnEditSelectAll();

    int m_bSourcePane = 0;
    CTralvexView *m_pSourceView = nullptr;
    CTralvexView *m_pTargetView = nullptr;
    platform::ui::CSplitterWnd *m_pSplitter = nullptr;
};

} // namespace ptralvex
