#include "ptralvex/translator_app.h"

#include "ptralvex/about_dlg.h"
#include "ptralvex/globals.h"
#include "ptralvex/main_frame.h"
#include "ptralvex/tralvex_doc.h"
#include "ptralvex/tralvex_view.h"

#include "platform/device_root.h"
#include "platform/library.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/window_messages.h"
#include "translator/dictionary_api.h"
#include "translator/messages.h"
#include "translator/profile.h"
#include "translator/registry_key.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

namespace ptralvex {

using namespace platform::ui;

namespace {

constexpr char16_t kHelpFile[] = u"Vidizi TRALVEX Help\\tralvex.htc";
constexpr char16_t kDocString[] =
    u"Vidizi TRALVEX\n\nPocket TRALVEX\n\n\nTralvex.Document\nTralvex Document";

} // namespace

std::string InstanceCounter::LockFilePath() {
    return (platform::DeviceRoot() / ".PTRALVEX.instance").string();
}

bool InstanceCounter::Acquire() {
    if (fd_ >= 0)
        return true;
    const std::string path = LockFilePath();
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // The lock is given back by the system when the process ends, however it ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void InstanceCounter::Release() {
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

CTranslatorApp::CTranslatorApp() : CWinApp(std::u16string(translator::kApplicationName)) {
    InstallResourceStrings();
    MapCommand(kIdAppAbout, [this] { OnAppAbout(); });
}

void CTranslatorApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

CTranslatorApp::~CTranslatorApp() {
    if (vocabulary_ != nullptr)
        platform::FreeLibrary(vocabulary_);
}

void CTranslatorApp::BindDictionaryLibrary() {
    vocabulary_ = platform::LoadLibrary(std::string_view("VOCAB32.DLL"));
    if (vocabulary_ != nullptr && !translator::BindDictionaryLibrary(vocabulary_)) {
        platform::FreeLibrary(vocabulary_);
        vocabulary_ = nullptr;
    }
}

bool CTranslatorApp::InitInstance() {
    const std::u16string title(translator::kApplicationName);
    if (const std::optional<WindowHandle> running = FindWindow(title)) {
        platform::ui::ShowWindow(*running, kSwShowNormal);
        platform::ui::SetForegroundWindow(*running);
        return false;
    }
    if (!instance_.Acquire())
        return false;

    SetRegistryKey(std::u16string(translator::kRegistryKeyName));
    translator::SetProfileLocation(translator::kRegistryKeyName, translator::kApplicationName);
    LoadStdProfileSettings(translator::kRecentFileCount);
    m_pszHelpFilePath = kHelpFile;

    BindDictionaryLibrary();
    if (!translator::LoadDirections(Directions())) {
        translator::ShowInitError();
        return false;
    }

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(
        kResourceMain, kDocString, [] { return std::make_unique<CTralvexDoc>(); },
        [] { return std::make_unique<CMainFrame>(); },
        [] { return std::make_unique<CTralvexView>(); }));

    CCommandLineInfo info;
    ParseCommandLine(info);
    if (!ProcessShellCommand(info) || m_pMainWnd == nullptr)
        return false;
    m_pMainWnd->SetForegroundWindow();
    m_pMainWnd->ShowWindow(kSwShow);
    m_pMainWnd->UpdateWindow();
    m_pMainWnd->SetFocus();
    return true;
}

int CTranslatorApp::ExitInstance() {
    if (CSingleDocTemplate *docTemplate = GetDocTemplate())
        docTemplate->CloseAll();
    m_pMainWnd = nullptr;
    CurrentDirection = nullptr;
    translator::ReleaseDirections(Directions());
    instance_.Release();
    return CWinApp::ExitInstance();
}

} // namespace ptralvex
