// CDocument: the data of a single-document program and the views that show
// it. The framework asks it before New, before opening a file and before the
// program closes (SaveModified).
#pragma once

#include "platform/export.h"
#include "platform/ui/cmd_target.h"

#include <string>
#include <vector>

namespace platform::ui {

class CView;
class CSingleDocTemplate;

class TV_EXPORT CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;

    virtual bool IsModified() { return modified_; }
    virtual void SetModifiedFlag(bool modified = true) { modified_ = modified; }
    // Prepares an empty document; false stops the New.
    virtual bool OnNewDocument();
    // Reads the named file; the base reads nothing and fails.
    virtual bool OnOpenDocument(const std::u16string &path);
    // True when the framework may discard the document's contents; the base
    // has none to lose.
    virtual bool SaveModified() { return true; }

    void AddView(CView *view);
    void RemoveView(CView *view);
    const std::vector<CView *> &GetViews() const { return views_; }
    CView *GetFirstView() const { return views_.empty() ? nullptr : views_.front(); }

    const std::u16string &GetPathName() const { return pathName_; }
    void SetPathName(const std::u16string &path) { pathName_ = path; }
    const std::u16string &GetTitle() const { return title_; }
    void SetTitle(const std::u16string &title) { title_ = title; }
    CSingleDocTemplate *GetDocTemplate() const { return template_; }

private:
    friend class CSingleDocTemplate;
    friend class CView;
    std::vector<CView *> views_;
    std::u16string pathName_;
    std::u16string title_;
    CSingleDocTemplate *template_ = nullptr;
    bool modified_ = false;
};

} // namespace platform::ui
