// A small single-document program built on the framework the way the
// translator is: a document with two edit panes in a static splitter, a menu
// and tool bar, accelerators, a drop-down list and an on-the-fly timer.
#pragma once

#include "platform/ui/app.h"
#include "platform/ui/command_bar.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/frame.h"
#include "platform/ui/splitter.h"
#include "platform/ui/view.h"

#include <string>
#include <vector>

namespace platform::ui::sample {

inline constexpr unsigned kIdTranslate = 32771;
inline constexpr unsigned kIdOnTheFly = 32787;
inline constexpr unsigned kIdFrameOnly = 32788;
inline constexpr unsigned kIdTemplateBox = 1010;
// Two items of a choice of one (radio marks), as the directions of the translator.
inline constexpr unsigned kIdFirstChoice = 32792;
inline constexpr unsigned kOnTheFlyTimer = 2049;
inline constexpr unsigned kMsgFromLauncher = 1191;
inline constexpr char16_t kTitle[] = u"Sample Program";

class SampleView;

class SampleDoc : public CDocument {
public:
    SampleDoc();

    void SetViews(SampleView *source, SampleView *target) {
        source_ = source;
        target_ = target;
    }
    void SetModified(int pane, bool value);
    bool OnNewDocument() override;
    bool OnOpenDocument(const std::u16string &path) override;
    bool SaveModified() override {
        ++saveModifiedCalls;
        return allowDiscard;
    }

    SampleView *source_ = nullptr;
    SampleView *target_ = nullptr;
    std::vector<std::string> log;
    int changes[2] = {0, 0};
    bool onTheFly = false;
    bool allowDiscard = true;
    bool failOpen = false;
    int saveModifiedCalls = 0;
    int translateUpdates = 0; // how often the Translate command's state was asked for
    int choice = 1;           // which of the two choice items is marked
};

class SampleView : public CEditView {
public:
    bool PreCreateWindow(CreateStruct &cs) override {
        const bool ok = CEditView::PreCreateWindow(cs);
        cs.style &= ~(kWsHScroll | kEsAutoHScroll);
        return ok;
    }
    void OnChange() override {
        if (auto *doc = dynamic_cast<SampleDoc *>(GetDocument())) {
            doc->SetModified(pane, true);
        }
    }
    void OnTimer(unsigned id) override {
        if (id == kOnTheFlyTimer) {
            ++ticks;
        }
    }
    int pane = 0;
    int ticks = 0;
};

class SampleFrame : public CFrameWnd {
public:
    SampleFrame();
    bool OnCreateClient(CCreateContext *context) override;
    int OnCreate(CCreateContext *context) override;
    bool OnCommand(WParam wParam, LParam lParam) override {
        if (HighWord(wParam) == 1 && LowWord(wParam) == kIdTemplateBox) {
            selections.push_back(templateBox->GetCurSel());
        }
        notifications.push_back(HighWord(wParam));
        return CFrameWnd::OnCommand(wParam, lParam);
    }
    bool PreTranslateMessage(Msg &msg) override {
        if (msg.message == kMsgFromLauncher) {
            ++launcherRequests;
        }
        return CFrameWnd::PreTranslateMessage(msg);
    }

    CSplitterWnd splitter;
    CCommandBar menuBar;
    CCommandBar toolBar;
    CReBar reBar;
    CComboBox *templateBox = nullptr;
    SampleView *sourceView = nullptr;
    SampleView *targetView = nullptr;
    int clientHeightAtCreation = 0;
    std::vector<unsigned> notifications;
    std::vector<int> selections;
    int launcherRequests = 0;
    bool failCreate = false;
};

class SampleApp : public CWinApp {
public:
    SampleApp() : CWinApp(kTitle) {}
    // Registers the template; the frame is made by the shell command.
    void AddTemplate(bool failFrame = false, bool failOpen = false);
    SampleDoc *Doc() const;
    SampleFrame *Frame() const;
};

} // namespace platform::ui::sample
