/*
 * Runs an application from start to end and holds the settings, recent files and document template
 * it works with. AfxWinMain makes the QApplication, hands the arguments to the CWinApp, runs
 * InitInstance, the event loop and ExitInstance, and ends the QApplication last. The commands for
 * new, open and recent files all lead to the document template's OpenDocumentFile. Settings and
 * the recent-file list share one key path and one store, which Profile() picks. The CWinApp
 * registers itself in g_app, through which AfxGetApp and AfxGetMainWnd find it.
 */
#include "platform/ui/app.h"

#include "platform/device_root.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/frame.h"
#include "platform/ui/message_box.h"
#include "platform/ui/types.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace platform::ui {

namespace {

// Not owned: the constructor sets it, so the CWinApp made last wins.
CWinApp *g_app = nullptr;

} // namespace

// The first argument that is not empty and starts with neither '/' nor '-' becomes the file to
// open, and later ones are ignored: "-x a.txt b.txt" opens a.txt.
void CCommandLineInfo::ParseParam(const std::u16string &argument) {
    if (argument.empty() || argument[0] == u'/' || argument[0] == u'-') {
        return;
    }
    if (m_strFileName.empty()) {
        m_strFileName = argument;
        m_nShellCommand = FileOpen;
    }
}

// The profile name is copied from the member because appName has already been moved from; this
// needs m_pszAppName to be declared before m_pszProfileName.
CWinApp::CWinApp(std::u16string appName)
    : m_pszAppName(std::move(appName)), m_pszProfileName(m_pszAppName) {
    g_app = this;
    MapCommand(kIdFileNew, [this] { OnFileNew(); });
    MapCommand(kIdFileOpen, [this] { OnFileOpen(); });
    MapCommandRange(kIdFileMruFirst, kIdFileMruLast, [this](unsigned id) { OnOpenRecentFile(id); });
    MapUpdateRange(kIdFileMruFirst, kIdFileMruLast, [this](CCmdUI *ui) {
        // Id 57618 gives index 2, so that entry is enabled only when the list holds at least three
        // files.
        const int index = static_cast<int>(ui->m_nID - kIdFileMruFirst);
        ui->Enable(recentFiles_ != nullptr && index < recentFiles_->GetSize());
    });
    MapCommand(kIdAppExit, [this] { OnAppExit(); });
    MapCommand(kIdHelp, [this] { WinHelp(); });
}

CWinApp::~CWinApp() {
    // Done while g_app is still set, so AfxGetApp keeps returning this object while the template
    // is destroyed.
    docTemplate_.reset();
    if (g_app == this) {
        g_app = nullptr;
    }
}

// The list is written under the key path in force now. Without an earlier LoadStdProfileSettings
// there is no list and nothing is written.
int CWinApp::ExitInstance() {
    if (recentFiles_ != nullptr) {
        recentFiles_->WriteList(Profile(), ProfileKeyPath());
    }
    return 0;
}

int CWinApp::Run() {
    QApplication &qapp = EnsureApplication();
    if (m_pMainWnd == nullptr || !m_pMainWnd->IsWindow()) {
        return 0;
    }
    // Closing the last window does not end the loop; it runs until something quits the application
    // explicitly.
    qapp.setQuitOnLastWindowClosed(false);
    return qapp.exec();
}

// Call this before LoadStdProfileSettings: it changes the key path, and a list read under the old
// path would be written back under the new one. It also puts the profile name back to the
// application name.
void CWinApp::SetRegistryKey(const std::u16string &key) {
    m_pszRegistryKey = key;
    m_pszProfileName = m_pszAppName;
}

void CWinApp::LoadStdProfileSettings(int maxRecentFiles) {
    recentFiles_ = std::make_unique<CRecentFileList>(maxRecentFiles);
    recentFiles_->ReadList(Profile(), ProfileKeyPath());
}

// With key "Acme" and profile name "Pad" the path is Software\Acme\Pad; with an empty key it is
// Software\Pad.
std::u16string CWinApp::ProfileKeyPath() const {
    std::u16string path = u"Software";
    if (!m_pszRegistryKey.empty()) {
        path += u"\\" + m_pszRegistryKey;
    }
    return path + u"\\" + m_pszProfileName;
}

std::u16string CWinApp::SectionPath(const std::u16string &section) const {
    return ProfileKeyPath() + u"\\" + section;
}

// The override is looked up on each call, so setting it redirects the next read or write.
ProfileStore &CWinApp::Profile() {
    return profileOverride_ != nullptr ? *profileOverride_ : registryProfile_;
}

int CWinApp::GetProfileInt(const std::u16string &section, const std::u16string &entry,
                           int defaultValue) {
    return Profile().ReadInt(SectionPath(section), entry).value_or(defaultValue);
}

std::u16string CWinApp::GetProfileString(const std::u16string &section, const std::u16string &entry,
                                         const std::u16string &defaultValue) {
    return Profile().ReadString(SectionPath(section), entry).value_or(defaultValue);
}

bool CWinApp::WriteProfileInt(const std::u16string &section, const std::u16string &entry,
                              int value) {
    return Profile().WriteInt(SectionPath(section), entry, value);
}

bool CWinApp::WriteProfileString(const std::u16string &section, const std::u16string &entry,
                                 const std::u16string &value) {
    return Profile().WriteString(SectionPath(section), entry, value);
}

void CWinApp::AddToRecentFileList(const std::u16string &path) {
    if (recentFiles_ != nullptr) {
        recentFiles_->Add(path);
    }
}

// There is one template at a time; a second call destroys the first.
void CWinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate) {
    docTemplate_ = std::move(docTemplate);
}

CDocument *CWinApp::OpenDocumentFile(const std::u16string &path) {
    return docTemplate_ != nullptr ? docTemplate_->OpenDocumentFile(path) : nullptr;
}

void CWinApp::ParseCommandLine(CCommandLineInfo &info) const {
    for (const std::u16string &argument : m_arguments) {
        info.ParseParam(argument);
    }
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo &info) {
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // OnFileNew returns nothing, so success is judged by what exists afterwards: a main window
        // and a document.
        return m_pMainWnd != nullptr && docTemplate_ != nullptr &&
               docTemplate_->GetDocument() != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing:
        return true;
    }
    return false;
}

void CWinApp::OnFileNew() {
    if (docTemplate_ != nullptr) {
        // The empty path asks the template for a new document.
        docTemplate_->OpenDocumentFile(std::u16string());
    }
}

void CWinApp::OnFileOpen() {
    std::optional<std::u16string> chosen;
    if (openChooser_) {
        chosen = openChooser_();
    } else {
        const QString name = QFileDialog::getOpenFileName(nullptr);
        if (!name.isEmpty()) {
            chosen = FromQString(name);
        }
    }
    // A missing and an empty choice both count as cancelled.
    if (chosen && !chosen->empty()) {
        OpenDocumentFile(*chosen);
    }
}

bool CWinApp::OnOpenRecentFile(unsigned id) {
    if (recentFiles_ == nullptr || id < kIdFileMruFirst) {
        return false;
    }
    const int index = static_cast<int>(id - kIdFileMruFirst);
    if (index >= recentFiles_->GetSize()) {
        return false;
    }
    // Held as a copy, so changes to the list during the opening leave the path intact.
    const std::u16string path = (*recentFiles_)[index];
    if (OpenDocumentFile(path) == nullptr) {
        // A file that can no longer be opened leaves the list; one the user
        // did not open because the current text was to be kept stays.
        if (docTemplate_ == nullptr || !docTemplate_->LastOpenWasDeclined()) {
            recentFiles_->Remove(index);
        }
        return false;
    }
    return true;
}

void CWinApp::OnAppExit() {
    if (m_pMainWnd != nullptr) {
        // Takes the same way as a close by the user, so a window's own OnClose decides what
        // happens.
        m_pMainWnd->OnClose();
    }
}

void CWinApp::WinHelp() {
    if (helpHandler_) {
        helpHandler_(m_pszHelpFilePath);
        return;
    }
    std::u16string path = m_pszHelpFilePath;
    // A bare name such as "pad.hlp" becomes \Windows\pad.hlp. The help handler above gets the path
    // unchanged.
    if (!path.empty() && path[0] != u'\\' && path[0] != u'/') {
        path = u"\\Windows\\" + path;
    }
    const platform::MappedPath mapped = platform::ResolvePath(path);
    if (mapped.ok()) {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QString::fromStdString(mapped.hostPath.string())));
    }
}

CWinApp *AfxGetApp() {
    return g_app;
}

CWnd *AfxGetMainWnd() {
    return g_app != nullptr ? g_app->m_pMainWnd : nullptr;
}

namespace {

// The application EnsureApplication made; null before and after EndApplication.
QApplication *g_qtApp = nullptr;

} // namespace

QApplication &EnsureApplication(int argc, char **argv) {
    // An application made elsewhere is returned but not kept in g_qtApp, so EndApplication will
    // not delete it.
    if (auto *existing = qobject_cast<QApplication *>(QCoreApplication::instance())) {
        return *existing;
    }
    // QApplication keeps references to argc and argv for its whole life. Unless the program
    // ends it with EndApplication, it is never destroyed: from a static destructor at exit
    // Qt's own globals may already be gone.
    static int storedArgc = 0;
    static char *fallbackArgv[] = {const_cast<char *>("tralvex"), nullptr};
    // The count falls back to 1 to match the single entry of fallbackArgv.
    storedArgc = argc > 0 && argv != nullptr ? argc : 1;
    g_qtApp = new QApplication(storedArgc, argc > 0 && argv != nullptr ? argv : fallbackArgv);
    return *g_qtApp;
}

void EndApplication() {
    if (g_qtApp == nullptr) {
        return;
    }
    // Windows whose deletion was asked for go first; the clipboard and the platform's
    // connection end with the application.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // References that EnsureApplication returned earlier dangle from here on.
    delete g_qtApp;
    g_qtApp = nullptr;
}

int AfxWinMain(CWinApp &app, int argc, char **argv) {
    EnsureApplication(argc, argv);
    int result = 0;
    {
        QtMessageSink sink;
        platform::ScopedMessageSink installed(sink);
        std::vector<std::u16string> arguments;
        for (int i = 1; i < argc; ++i) {
            arguments.push_back(FromQString(QString::fromLocal8Bit(argv[i])));
        }
        app.SetArguments(std::move(arguments));
        // ExitInstance runs even when InitInstance returns false, and its result, not Run's,
        // becomes the program's. The block's end destroys the sink objects while the QApplication
        // still exists.
        if (app.InitInstance()) {
            app.Run();
        }
        result = app.ExitInstance();
    }
    EndApplication();
    return result;
}

} // namespace platform::ui
