// The programs' help, shown as HTML pages in the desktop's browser.
//
// The programs name their help files as the handheld's help viewer knows them, below the
// device's "\Windows" folder: "Vidizi TRALVEX Help\tralvex.htc" (the translator),
// "Vidizi TRALVEX Help\ptlaunch.htc" and "Vidizi TRALVEX Help\howto6.htp" (the launcher's Help
// and Customize). The help feature of the installation set installs an HTML page for each in
// that folder; kHelpPages is the one place that says which page stands for which name.
//
// With TRALVEX_HELP_LOG naming a file, a page is not shown: its host path is appended to that
// file as a line (the programs' tests read it back).
#pragma once

#include "platform/export.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform::ui {

struct HelpPage {
    std::u16string_view helpFile; // as the programs name it
    std::u16string_view page;     // the installed page beside it
};

inline constexpr HelpPage kHelpPages[] = {
    {u"tralvex.htc", u"tralvex.htm"},
    {u"ptlaunch.htc", u"ptlaunch.htm"},
    {u"howto6.htp", u"howto6.htm"},
};

inline constexpr char kHelpLogVariable[] = "TRALVEX_HELP_LOG";

// The device path of the page shown for a help file: a name relative to "\Windows" or a device
// path, whose file name the table maps (ignoring case); other names stay as they are.
TV_EXPORT std::u16string HelpPagePath(std::u16string_view helpFile);

// Shows the page of a help file in the desktop's browser. When the page is not installed, or
// the desktop cannot show it, a message box with the caption says so, and the result is false.
TV_EXPORT bool OpenHelpPage(std::u16string_view helpFile, std::u16string_view caption);

// Shows pages in place of the browser (tests); an empty opener restores the browser.
using HelpPageOpener = std::function<bool(const std::filesystem::path &hostPath)>;
TV_EXPORT void SetHelpPageOpener(HelpPageOpener opener);

} // namespace platform::ui
