/*
 * Builds a small document, frame and application whose commands, timers and failures leave traces
 * in public fields that a caller can read. AddTemplate registers factories for the three parts.
 * While the frame is created, OnCreateClient makes two views in a splitter and hands them to the
 * document, and OnCreate adds the menu, tool bar and accelerators. From then on the document works
 * through those two view pointers, which stay null until SetViews has run.
 */
#include "sample_app.h"

namespace platform::ui::sample {

SampleDoc::SampleDoc() {
    MapCommand(kIdTranslate, [this] {
        log.push_back("translate");
        if (target_ != nullptr && source_ != nullptr) {
            // Source text "abc" becomes "[abc]" in the target pane.
            target_->SetWindowText(u"[" + source_->GetWindowText() + u"]");
        }
    });
    MapUpdate(kIdTranslate, [this](CCmdUI *ui) {
        ++translateUpdates;
        // An empty or absent source pane disables the command.
        ui->Enable(source_ != nullptr && source_->GetWindowTextLength() > 0);
    });
    MapCommand(kIdOnTheFly, [this] { onTheFly = !onTheFly; });
    MapUpdate(kIdOnTheFly, [this](CCmdUI *ui) { ui->SetCheck(onTheFly ? 1 : 0); });
    // Covers ids 32792 and 32793; with choice at 1, the second one gets the radio mark.
    MapUpdateRange(kIdFirstChoice, kIdFirstChoice + 1, [this](CCmdUI *ui) {
        ui->Enable(true);
        ui->SetRadio(ui->m_nID == kIdFirstChoice + static_cast<unsigned>(choice));
    });
}

// Any pane other than 0 counts under index 1, the source pane. The value is ignored, so the
// counter holds calls, not modified states.
void SampleDoc::SetModified(int pane, bool value) {
    ++changes[pane != 0 ? 1 : 0];
    (void)value;
    if (onTheFly && source_ != nullptr) {
        // Dropping the pending timer first makes the 1000 ms run from the latest change, in either
        // pane.
        source_->KillTimer(kOnTheFlyTimer);
        source_->SetTimer(kOnTheFlyTimer, 1000);
    }
}

bool SampleDoc::OnNewDocument() {
    log.push_back("new");
    if (!CDocument::OnNewDocument()) {
        return false;
    }
    // SetViews stores both pointers together, so testing the source covers the target too.
    if (source_ != nullptr) {
        source_->SetWindowText(u"");
        target_->SetWindowText(u"");
    }
    return true;
}

bool SampleDoc::OnOpenDocument(const std::u16string &path) {
    log.push_back("open");
    // Fails before a pane is touched, so the old text stays.
    if (failOpen) {
        return false;
    }
    if (source_ != nullptr) {
        // No file is read: path "a.txt" just shows "opened a.txt".
        source_->SetWindowText(u"opened " + path);
    }
    return true;
}

SampleFrame::SampleFrame() {
    // Leaves the marker 0xFFFF in the list where OnCommand stores the high words of wParam.
    MapCommand(kIdFrameOnly, [this] { notifications.push_back(0xFFFF); });
}

bool SampleFrame::OnCreateClient(CCreateContext *context) {
    Rect client;
    GetClientRect(client);
    clientHeightAtCreation = client.Height();
    if (!splitter.CreateStatic(this, 2, 1)) {
        return false;
    }
    const auto makeView = [] { return std::make_unique<SampleView>(); };
    // The upper pane gets 40 percent of the height, cut to whole pixels: 333 gives 133.
    const int upper = static_cast<int>(static_cast<float>(client.Height()) / 2.5f);
    if (!splitter.CreateView(0, 0, makeView, {0, upper}, context) ||
        !splitter.CreateView(1, 0, makeView, {0, 0}, context)) {
        return false;
    }
    // The casts hold because makeView creates nothing but SampleView.
    sourceView = static_cast<SampleView *>(splitter.GetPane(0, 0));
    targetView = static_cast<SampleView *>(splitter.GetPane(1, 0));
    // Pane numbers run against the rows: the upper source view is 1 and the lower target is 0,
    // matching the indexes of SampleDoc::changes.
    sourceView->pane = 1;
    targetView->pane = 0;
    // The context must carry a SampleDoc, as the factory in AddTemplate makes.
    static_cast<SampleDoc *>(context->m_pCurrentDoc)->SetViews(sourceView, targetView);
    return true;
}

int SampleFrame::OnCreate(CCreateContext *context) {
    // The base class runs first even when failCreate is set, so the forced failure comes after its
    // work.
    if (CFrameWnd::OnCreate(context) == -1 || failCreate) {
        return -1;
    }
    using M = MenuEntry;
    // Id 40000 is mapped by neither the document nor the frame, which gives the menu a command
    // without a handler here.
    const std::vector<MenuEntry> menu = {
        M::Popup(u"&File", {M::Item(u"&New\tCtrl+N", kIdFileNew), M::Separator(),
                            M::Item(u"Recent File", kIdFileMruFirst), M::Separator(),
                            M::Item(u"&Close\tCtrl+W", kIdAppExit)}),
        M::Popup(u"&Edit", {M::Item(u"&Copy\tCtrl+C", kIdEditCopy),
                            M::Item(u"&Select All\tCtrl+A", kIdEditSelectAll),
                            M::Item(u"Nobody handles this", 40000)}),
        M::Popup(u"&Translate", {M::Item(u"&Text\tCtrl+T", kIdTranslate), M::Separator(),
                                 M::Item(u"Translate &on-the-fly", kIdOnTheFly)}),
    };
    if (!menuBar.Create(this, BarAlign::Top) || !menuBar.InsertMenuBar(menu)) {
        return -1;
    }
    if (!toolBar.Create(this, BarAlign::Bottom)) {
        return -1;
    }
    // OnCommand reads the selection through this pointer when the box notifies with code 1.
    templateBox = toolBar.InsertComboBox(100, kIdTemplateBox);
    const ToolButton buttons[] = {
        {kIdEditCopy, u"Copy"}, {0, {}}, {kIdTranslate, u"Translate"}, {kIdOnTheFly, u"Fly"}};
    toolBar.AddButtons(buttons);
    if (!reBar.Create(this, BarAlign::Bottom) || !reBar.InsertBand(toolBar, 3, 25)) {
        return -1;
    }
    const Accelerator accelerators[] = {
        {kFVirtKey | kFControl, 'T', kIdTranslate},
        {kFVirtKey | kFControl, 'A', kIdEditSelectAll},
        {kFVirtKey | kFControl, kVkTab, kIdNextPane},
        {kFVirtKey | kFAlt, kVkBack, kIdEditUndo},
    };
    SetAccelerators(accelerators);
    return 0;
}

void SampleApp::AddTemplate(bool failFrame, bool failOpen) {
    // The flags are captured by value because the factories can run after this call has returned.
    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        128, u"Sample Program\n\nSample\n\n\nSample.Document\nSample Document",
        [failOpen] {
            auto doc = std::make_unique<SampleDoc>();
            doc->failOpen = failOpen;
            return doc;
        },
        [failFrame] {
            auto frame = std::make_unique<SampleFrame>();
            frame->failCreate = failFrame;
            return frame;
        },
        [] { return std::make_unique<SampleView>(); }));
}

// Null before a template is registered; the cast relies on AddTemplate's document factory.
SampleDoc *SampleApp::Doc() const {
    return GetDocTemplate() != nullptr ? static_cast<SampleDoc *>(GetDocTemplate()->GetDocument())
                                       : nullptr;
}

SampleFrame *SampleApp::Frame() const {
    return GetDocTemplate() != nullptr ? static_cast<SampleFrame *>(GetDocTemplate()->GetFrame())
                                       : nullptr;
}

} // namespace platform::ui::sample
