// The single-document template: one document, its main frame and the views,
// created together the first time a document is made and reused afterwards.
#pragma once

#include "platform/export.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/view.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::ui {

class CDocument;
class CFrameWnd;

using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
using FrameFactory = std::function<std::unique_ptr<CFrameWnd>()>;

class TV_EXPORT CSingleDocTemplate : public CCmdTarget {
public:
    // Fields of the document string, separated by "\n" in this order.
    enum DocStringIndex {
        windowTitle = 0,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    CSingleDocTemplate(unsigned resourceId, std::u16string docString, DocumentFactory document,
                       FrameFactory frame, ViewFactory view);
    ~CSingleDocTemplate() override;

    unsigned GetResourceId() const { return resourceId_; }
    // False when the document string has no such field.
    bool GetDocString(std::u16string &out, DocStringIndex index) const;

    // With an empty path a new document, else the named file. The first call
    // creates the document and the frame with its views; later calls ask the
    // document's SaveModified first and reuse both. Null on failure (a frame
    // that could not be created is destroyed again).
    CDocument *OpenDocumentFile(const std::u16string &path, bool makeVisible = true);

    // Whether the last OpenDocumentFile stopped because the document's
    // SaveModified declined to give up its contents.
    bool LastOpenWasDeclined() const { return declined_; }

    CDocument *GetDocument() const { return document_.get(); }
    CFrameWnd *GetFrame() const { return frame_.get(); }
    // Destroys the frame, then the document.
    void CloseAll();

private:
    unsigned resourceId_;
    std::u16string docString_;
    DocumentFactory makeDocument_;
    FrameFactory makeFrame_;
    ViewFactory makeView_;
    std::unique_ptr<CFrameWnd> frame_;
    std::unique_ptr<CDocument> document_;
    bool declined_ = false;
};

} // namespace platform::ui
