// The translator started on a fake direction, for the tests of its documents and dialogs.
#pragma once

#include "test_support.h"

#include "ptralvex/globals.h"
#include "ptralvex/main_frame.h"
#include "ptralvex/tralvex_doc.h"
#include "ptralvex/tralvex_view.h"
#include "ptralvex/translator_app.h"

#include "platform/ui/app.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/file_dialog.h"

#include <QCoreApplication>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace ptralvex::testing {

// The empty override makes a call to this step bind nothing, whatever the base class does there,
// so a test needs no dictionary library.
class DocsApp : public CTranslatorApp {
protected:
    void BindDictionaryLibrary() override {}
};

class DocsTest : public translator::testing::TranslatorTest {
protected:
    // The translator isn't created here. A test calls Start itself, after any preparation it
    // needs, and a test that never does leaves app null.
    void SetUp() override {
        TranslatorTest::SetUp();
        platform::ui::EnsureApplication();
        root.InstallEngine("FK");
    }
    // The chooser goes first because Answer's lambda holds this fixture's address. The translator
    // then exits and is destroyed while the base fixture is still set up.
    void TearDown() override {
        platform::ui::CFileDialog::SetChooser(nullptr);
        if (app) {
            app->ExitInstance();
            app.reset();
        }
        TranslatorTest::TearDown();
    }
    // Starts the translator on one direction with the given DirID (English-Russian first).
    bool Start(std::string_view dirId = "00020001", std::string extra = {}) {
        // dirId is pasted in as the hex digits of a dword. extra comes last, so values without a
        // section header of their own would fall under the Templates\general key.
        root.WriteRegistry(
            translator::testing::DirectionSection(
                "D", "\"DirID\"=dword:" + std::string(dirId) +
                         "\n\"Prefix\"=sz:\"FK\"\n\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\"\n"
                         "\"Name\"=sz:\"Direction\"\n") +
            "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\D\\Templates\\"
            "general]\n@=sz:\"General\"\n\"0\"=sz:\"general.dic\"\n" +
            extra);
        // Call this once per test: a second call would destroy the first translator without its
        // ExitInstance.
        app = std::make_unique<DocsApp>();
        return app->InitInstance();
    }
    // The casts are unchecked and app is dereferenced, so these accessors are valid only after
    // Start.
    CMainFrame &Frame() { return *static_cast<CMainFrame *>(app->GetDocTemplate()->GetFrame()); }
    CTralvexDoc &Doc() { return *static_cast<CTralvexDoc *>(app->GetDocTemplate()->GetDocument()); }
    CTralvexView &Source() { return *Frame().m_pSourceView; }
    CTralvexView &Target() { return *Frame().m_pTargetView; }
    std::string ReadRootFile(const std::filesystem::path &relative) const {
        // Binary mode keeps CR LF pairs countable. A file that can't be opened reads as an empty
        // string.
        std::ifstream in(root.Path() / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The file dialog answers with this path and filter, and records what it was shown.
    void Answer(std::u16string path, int filter = 1) {
        // The chooser stays installed and gives the same answer to every later dialog until Answer
        // is called again or TearDown clears it.
        platform::ui::CFileDialog::SetChooser(
            [this, path, filter](const platform::ui::FileDialogRequest &request)
                -> std::optional<platform::ui::FileDialogAnswer> {
                lastRequest = request;
                return platform::ui::FileDialogAnswer{path, filter};
            });
    }
    static void Pump() {
        // Several passes let events posted by other events run too, while the fixed count keeps
        // the loop finite.
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    std::unique_ptr<DocsApp> app;
    // Holds only the latest dialog's request, since each new dialog overwrites it.
    platform::ui::FileDialogRequest lastRequest;
};

} // namespace ptralvex::testing
