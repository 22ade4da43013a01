// CWinApp: the application object of a program. It holds the program's
// name, its profile below the registry key, the recent-file list, the
// document template and the main window, and serves the framework's own
// commands (New, Open, the recent files, Exit, Help).
#pragma once

#include "platform/export.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/profile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;

namespace platform::ui {

class CWnd;
class CDocument;
class CSingleDocTemplate;

// What the command line asks for: a new document, or the named file.
class TV_EXPORT CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing };
    // Takes one argument; flags ("/x", "-x") are ignored.
    void ParseParam(const std::u16string &argument);

    ShellCommand m_nShellCommand = FileNew;
    std::u16string m_strFileName;
};

class TV_EXPORT CWinApp : public CCmdTarget {
public:
    explicit CWinApp(std::u16string appName);
    ~CWinApp() override;

    // The program's start; false ends it (ExitInstance still runs).
    virtual bool InitInstance() { return true; }
    // Returns the program's exit code.
    virtual int ExitInstance();
    // Runs the message loop until the main window closes.
    virtual int Run();

    // The profile lies below HKEY_CURRENT_USER "Software\<key>\<app name>".
    void SetRegistryKey(const std::u16string &key);
    // Reads the recent-file list of that many entries (at most 16).
    void LoadStdProfileSettings(int maxRecentFiles = 4);
    std::u16string ProfileKeyPath() const;
    int GetProfileInt(const std::u16string &section, const std::u16string &entry, int defaultValue);
    std::u16string GetProfileString(const std::u16string &section, const std::u16string &entry,
                                    const std::u16string &defaultValue = {});
    bool WriteProfileInt(const std::u16string &section, const std::u16string &entry, int value);
    bool WriteProfileString(const std::u16string &section, const std::u16string &entry,
                            const std::u16string &value);
    // Replaces the registry profile (not owned; null restores it).
    void SetProfileStore(ProfileStore *store) { profileOverride_ = store; }

    void AddToRecentFileList(const std::u16string &path);
    CRecentFileList *GetRecentFileList() const { return recentFiles_.get(); }

    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    CSingleDocTemplate *GetDocTemplate() const { return docTemplate_.get(); }
    CDocument *OpenDocumentFile(const std::u16string &path);

    // The program's arguments, without the program's own name.
    void SetArguments(std::vector<std::u16string> arguments) { m_arguments = std::move(arguments); }
    void ParseCommandLine(CCommandLineInfo &info) const;
    // Runs what the command line asks for; false when it failed.
    bool ProcessShellCommand(const CCommandLineInfo &info);

    // Framework commands.
    void OnFileNew();
    void OnFileOpen();
    bool OnOpenRecentFile(unsigned id);
    void OnAppExit();
    // Opens the help file (m_pszHelpFilePath) through the help handler.
    void WinHelp();

    // How help files and the open dialog are shown; the defaults open the
    // help file's host path with the desktop's viewer and show a file dialog.
    using HelpHandler = std::function<void(const std::u16string &helpFile)>;
    void SetHelpHandler(HelpHandler handler) { helpHandler_ = std::move(handler); }
    using OpenFileChooser = std::function<std::optional<std::u16string>()>;
    void SetOpenFileChooser(OpenFileChooser chooser) { openChooser_ = std::move(chooser); }

    std::u16string m_pszAppName;
    std::u16string m_pszRegistryKey;
    std::u16string m_pszProfileName;
    std::u16string m_pszHelpFilePath;
    std::vector<std::u16string> m_arguments;
    CWnd *m_pMainWnd = nullptr;

private:
    ProfileStore &Profile();
    std::u16string SectionPath(const std::u16string &section) const;

    RegistryProfileStore registryProfile_;
    ProfileStore *profileOverride_ = nullptr;
    std::unique_ptr<CRecentFileList> recentFiles_;
    std::unique_ptr<CSingleDocTemplate> docTemplate_;
    HelpHandler helpHandler_;
    OpenFileChooser openChooser_;
};

// The application object, null when none exists.
TV_EXPORT CWinApp *AfxGetApp();
TV_EXPORT CWnd *AfxGetMainWnd();

// The Qt application of the process, made with these arguments when there is
// none yet.
TV_EXPORT QApplication &EnsureApplication(int argc = 0, char **argv = nullptr);
// Ends the Qt application that EnsureApplication made, while the program's own objects and
// Qt's are still whole: the windows left are closed, and the desktop connection shuts down
// in order, so that text the program put on the clipboard is handed to the desktop's
// clipboard manager where one runs. A later EnsureApplication makes a new one.
TV_EXPORT void EndApplication();

// The program's main: installs the message sink that shows real boxes, runs
// InitInstance, the message loop and ExitInstance, then EndApplication; returns the
// exit code.
TV_EXPORT int AfxWinMain(CWinApp &app, int argc, char **argv);

} // namespace platform::ui
