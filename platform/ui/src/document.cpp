/*
 * Keeps the link between a document and its views the same on both sides: a view in the list
 * points back to this document, and one taken out points to none. The views are not owned here.
 */
#include "platform/ui/document.h"

#include "platform/ui/view.h"

#include <algorithm>

namespace platform::ui {

CDocument::~CDocument() {
    for (CView *view : views_) {
        view->document_ = nullptr;
    }
}

// Resets the path and the modified flag, so a reused document does not keep the old file's name.
bool CDocument::OnNewDocument() {
    pathName_.clear();
    SetModifiedFlag(false);
    return true;
}

// The base class reads no format, so opening a path fails unless a derived class overrides this.
bool CDocument::OnOpenDocument(const std::u16string &) {
    return false;
}

void CDocument::AddView(CView *view) {
    if (view == nullptr || std::find(views_.begin(), views_.end(), view) != views_.end()) {
        return;
    }
    // A view belongs to one document at a time, so it leaves its old list before joining this one.
    if (view->document_ != nullptr && view->document_ != this) {
        view->document_->RemoveView(view);
    }
    views_.push_back(view);
    view->document_ = this;
}

void CDocument::RemoveView(CView *view) {
    const auto it = std::find(views_.begin(), views_.end(), view);
    if (it != views_.end()) {
        views_.erase(it);
        view->document_ = nullptr;
    }
}

} // namespace platform::ui
