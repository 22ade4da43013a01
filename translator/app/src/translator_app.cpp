/*
 * Starts and ends the translator as a single-instance program. InitInstance hands over to a
 * running window if it finds one, takes the instance lock, sets up the profile, loads the
 * directions and only then lets the document template create the document, frame and view.
 * ExitInstance closes the windows before it releases the directions, and gives up the lock last.
 * The framework's profile calls go to the translator's profile functions through a store that the
 * application object installs when it is built and removes when it is destroyed.
 */
#include "ptralvex/translator_app.h"

#include "ptralvex/about_dlg.h"
#include "ptralvex/globals.h"
#include "ptralvex/main_frame.h"
#include "ptralvex/tralvex_doc.h"
#include "ptralvex/tralvex_view.h"

#include "platform/device_root.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/help_pages.h"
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

// The framework's profile store, through the translator's one profile path.
class TranslatorProfileStore : public ProfileStore {
public:
    std::optional<std::int32_t> ReadInt(const std::u16string &keyPath,
                                        const std::u16string &name) override {
        const std::optional<std::uint32_t> number = translator::ReadProfileNumberAt(keyPath, name);
        if (!number)
            return std::nullopt;
        // The profile holds unsigned numbers, so a stored 0xFFFFFFFF reads as -1; WriteInt casts
        // the other way, and negative values survive the round trip.
        return static_cast<std::int32_t>(*number);
    }
    std::optional<std::u16string> ReadString(const std::u16string &keyPath,
                                             const std::u16string &name) override {
        return translator::ReadProfileTextAt(keyPath, name);
    }
    bool WriteInt(const std::u16string &keyPath, const std::u16string &name,
                  std::int32_t value) override {
        return translator::WriteProfileNumberAt(keyPath, name, static_cast<std::uint32_t>(value));
    }
    bool WriteString(const std::u16string &keyPath, const std::u16string &name,
                     const std::u16string &value) override {
        return translator::WriteProfileTextAt(keyPath, name, value);
    }
};

ProfileStore &TranslatorProfile() {
    static TranslatorProfileStore store;
    return store;
}

} // namespace

std::string InstanceCounter::LockFilePath() {
    return (platform::DeviceRoot() / ".PTRALVEX.instance").string();
}

// Calling this again while the lock is held succeeds without a second open. The lock belongs to
// the open file, not to the process, so another InstanceCounter in the same process is refused
// too.
bool InstanceCounter::Acquire() {
    if (fd_ >= 0)
        return true;
    const std::string path = LockFilePath();
    std::error_code error;
    // An error here is not looked at: if the folder is still missing, the open below fails and
    // Acquire returns false.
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

// Only the lock is given up; the file stays on disk, since its existence alone means nothing to
// Acquire.
void InstanceCounter::Release() {
    if (fd_ < 0)
        return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

CTranslatorApp::CTranslatorApp() : CWinApp(std::u16string(translator::kApplicationName)) {
    InstallResources();
    // The framework's own profile values (the recent files) are read by the same rule as the
    // program's.
    SetProfileStore(&TranslatorProfile());
    MapCommand(kIdAppAbout, [this] { OnAppAbout(); });
}

void CTranslatorApp::OnAppAbout() {
    CAboutDlg about;
    about.DoModal();
}

CTranslatorApp::~CTranslatorApp() {
    SetProfileStore(nullptr);
}

// Virtual, so that a derived program can keep another dictionary library bound; InitInstance calls
// it before any direction is loaded.
void CTranslatorApp::BindDictionaryLibrary() {
    translator::SetDictionaryApi(translator::LinkedDictionaryApi());
}

bool CTranslatorApp::InitInstance() {
    const std::u16string title(translator::kApplicationName);
    // The window is looked for before the lock is tried, because only a window can be brought to
    // the front. The lock covers an instance that has no window yet, and then this start ends
    // silently.
    if (const std::optional<WindowHandle> running = FindWindow(title)) {
        platform::ui::ShowWindow(*running, kSwShowNormal);
        platform::ui::SetForegroundWindow(*running);
        return false;
    }
    if (!instance_.Acquire())
        return false;

    // The key has to be set before LoadStdProfileSettings reads the recent files under it.
    SetRegistryKey(std::u16string(translator::kRegistryKeyName));
    translator::SetProfileLocation(translator::kRegistryKeyName, translator::kApplicationName);
    LoadStdProfileSettings(translator::kRecentFileCount);
    m_pszHelpFilePath = kHelpFile;
    SetHelpHandler([this](const std::u16string &file) { OpenHelpPage(file, m_pszAppName); });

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
    // Cleared before the release, so that the global never points to a direction already released.
    CurrentDirection = nullptr;
    translator::ReleaseDirections(Directions());
    instance_.Release();
    return CWinApp::ExitInstance();
}

} // namespace ptralvex
