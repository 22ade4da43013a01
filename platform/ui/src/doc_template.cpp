/*
 * Makes one document with its frame and view, keeps the document and frame, and reuses them for
 * later opens. OpenDocumentFile builds the pair through the factories on first use, lets the
 * document start empty or read the path, and last has the frame do its initial update. When that
 * first use fails, the pair is dropped again, while a failed open into an existing pair leaves it
 * in place.
 */
#include "platform/ui/doc_template.h"

#include "platform/ui/app.h"
#include "platform/ui/document.h"
#include "platform/ui/frame.h"

namespace platform::ui {

CSingleDocTemplate::CSingleDocTemplate(unsigned resourceId, std::u16string docString,
                                       DocumentFactory document, FrameFactory frame,
                                       ViewFactory view)
    : resourceId_(resourceId), docString_(std::move(docString)), makeDocument_(std::move(document)),
      makeFrame_(std::move(frame)), makeView_(std::move(view)) {}

CSingleDocTemplate::~CSingleDocTemplate() {
    CloseAll();
}

void CSingleDocTemplate::CloseAll() {
    // A frame owns the view it creates from the context, so it goes first, while the document is
    // still there.
    frame_.reset();
    document_.reset();
}

// Picks a zero-based field of a newline-separated string: in "A\nB" index 1 starts at offset 2 and
// gives "B". Index 2 finds no further newline and returns false with out empty, while a field that
// is merely empty returns true.
bool CSingleDocTemplate::GetDocString(std::u16string &out, DocStringIndex index) const {
    out.clear();
    std::size_t start = 0;
    for (int field = 0; field < index; ++field) {
        const std::size_t newline = docString_.find(u'\n', start);
        if (newline == std::u16string::npos) {
            return false;
        }
        start = newline + 1;
    }
    const std::size_t end = docString_.find(u'\n', start);
    out =
        docString_.substr(start, end == std::u16string::npos ? std::u16string::npos : end - start);
    return true;
}

CDocument *CSingleDocTemplate::OpenDocumentFile(const std::u16string &path, bool makeVisible) {
    bool created = false;
    declined_ = false;
    if (document_ != nullptr) {
        if (!document_->SaveModified()) {
            // Lets a caller tell a refused save from an open that failed, as both return null.
            declined_ = true;
            return nullptr;
        }
    } else {
        if (!makeDocument_ || !makeFrame_) {
            return nullptr;
        }
        document_ = makeDocument_();
        if (document_ == nullptr) {
            return nullptr;
        }
        document_->template_ = this;
        frame_ = makeFrame_();
        CCreateContext context;
        context.m_pCurrentDoc = document_.get();
        context.m_pNewDocTemplate = this;
        context.m_pNewViewClass = makeView_;
        if (frame_ == nullptr || !frame_->LoadFrame(resourceId_, &context)) {
            frame_.reset();
            document_.reset();
            return nullptr;
        }
        if (CWinApp *app = AfxGetApp(); app != nullptr && app->m_pMainWnd == nullptr) {
            app->m_pMainWnd = frame_.get();
        }
        created = true;
    }
    const bool opened = path.empty() ? document_->OnNewDocument() : document_->OnOpenDocument(path);
    if (!opened) {
        // A frame made for a document that could not be made is not kept.
        if (created) {
            if (CWinApp *app = AfxGetApp(); app != nullptr && app->m_pMainWnd == frame_.get()) {
                app->m_pMainWnd = nullptr;
            }
            CloseAll();
        }
        return nullptr;
    }
    if (!path.empty()) {
        document_->SetPathName(path);
        if (CWinApp *app = AfxGetApp()) {
            app->AddToRecentFileList(path);
        }
    }
    frame_->InitialUpdateFrame(document_.get(), makeVisible);
    return document_.get();
}

} // namespace platform::ui
