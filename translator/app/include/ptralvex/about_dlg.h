// The About dialog with its Help button, and the System Information text: the system's
// version, the program memory, the object store and the storage card.
#pragma once

#include "platform/ui/dialog.h"

#include <string>

namespace ptralvex {

inline constexpr unsigned kStrVersionLine = 1042;
inline constexpr unsigned kStrStorageLine = 1043;
inline constexpr unsigned kStrProgramMemoryLine = 1044;
inline constexpr unsigned kStrCardLine = 1045;
inline constexpr unsigned kStrNoCardLine = 1046;

class CAboutDlg : public platform::ui::CDialog {
public:
    CAboutDlg();

    bool OnInitDialog() override;
    void OnHelp();
};

// The lines of System Information, each ending in a line break.
std::u16string SystemInformationText();
// Its first line: the system the program runs on (product, kernel and processor).
std::u16string SystemLine();

// Puts the About and System Information texts into the string table.
void InstallAboutStrings();

} // namespace ptralvex
