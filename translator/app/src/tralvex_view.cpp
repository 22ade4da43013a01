#include "ptralvex/tralvex_view.h"

#include "ptralvex/globals.h"
#include "ptralvex/tralvex_doc.h"

#include "platform/ui/frame.h"

namespace ptralvex {

using namespace platform::ui;

CTralvexView::CTralvexView() {
    MapCommand(kIdEditSelectAll, [this] { OnEditSelectAll(); });
}

void CTralvexView::SetSiblings(CTralvexView *source, CTralvexView *target, CSplitterWnd *splitter) {
    m_pSourceView = source;
    m_pTargetView = target;
    m_pSplitter = splitter;
}

CTralvexDoc *CTralvexView::GetTralvexDoc() const {
    return dynamic_cast<CTralvexDoc *>(GetDocument());
}

bool CTralvexView::PreCreateWindow(CreateStruct &cs) {
    const bool result = CEditView::PreCreateWindow(cs);
    // Long lines wrap at the pane's width.
    cs.style &= ~(kWsHScroll | kEsAutoHScroll);
    return result;
}

void CTralvexView::OnChange() {
    if (CTralvexDoc *doc = GetTralvexDoc())
        doc->SetModified(m_bSourcePane, 1);
}

void CTralvexView::OnEditSelectAll() {
    SetSel(0, -1);
    ScrollCaret();
}

void CTralvexView::OnSetFocus() {
    // The edit commands and Select All go to the pane that has the focus.
    if ((this == m_pSourceView || this == m_pTargetView) && m_pSplitter != nullptr) {
        if (CFrameWnd *frame = GetParentFrame(); frame != nullptr && frame->GetActiveView() != this)
            frame->SetActiveView(this);
    }
    CEditView::OnSetFocus();
}

void CTralvexView::OnTimer(unsigned id) {
    if (id != kOnTheFlyTimer)
        return;
    CTralvexDoc *doc = GetTralvexDoc();
    if (doc == nullptr || !doc->m_bTextChanged || !doc->m_bOnTheFly)
        return;
    doc->OnTranslate();
    // The translation's own change of the translation pane starts no second translation.
    doc->m_bTextChanged = 0;
}

} // namespace ptralvex
