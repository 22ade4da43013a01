// CTranslatorApp: the application object of PTRALVEX. It lets one instance run, names the
// profile's registry location, loads the directions, registers the document template that
// makes the document, the main frame and the panes, and releases every direction at exit.
#pragma once

#include "platform/ui/app.h"
#include "platform/win_types.h"

#include <string>

namespace ptralvex {

// The counter shared by all running instances of the program: held by one process at a
// time, given back when that process releases it or ends.
class InstanceCounter {
public:
    InstanceCounter() = default;
    InstanceCounter(const InstanceCounter &) = delete;
    InstanceCounter &operator=(const InstanceCounter &) = delete;
    ~InstanceCounter() { Release(); }

    // True when this is now the only instance.
    bool Acquire();
    void Release();
    bool IsHeld() const { return fd_ >= 0; }
    // The file whose lock stands for the counter, one per device root.
    static std::string LockFilePath();

private:
    int fd_ = -1;
};

class CTranslatorApp : public platform::ui::CWinApp {
public:
    CTranslatorApp();
    ~CTranslatorApp() override;

    bool InitInstance() override;
    int ExitInstance() override;
    void OnAppAbout();

protected:
    // Binds the entries of the VOCAB32 library the program is linked with; tests bind another
    // library's entries here or none, and then no direction can be made current.
    virtual void BindDictionaryLibrary();

private:
    InstanceCounter instance_;
};

} // namespace ptralvex
