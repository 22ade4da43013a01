/*
 * Holds the launcher's texts, icon picture, dialog template and popup menu as plain data.
 * RegisterLauncherResources hands the string table and the icon to the platform layer under their
 * numeric ids, so it has to run before other code looks one of them up by id. The dialog template
 * and the menu are built anew on each call and returned by value, so a caller may change its copy
 * freely.
 */
#include "ptlaunch/resources.h"

#include "platform/ui/icon.h"
#include "platform/ui/resources.h"

#include <array>

namespace ptlaunch {

namespace {

using platform::ui::MenuEntry;

// One row of the string table. The text points at a literal, which lives as long as the program,
// so a row owns nothing.
struct StringResource {
    unsigned id;
    const char16_t *text;
};

// The array takes its length from the rows listed, and the loop in RegisterLauncherResources
// covers a new row without further change.
constexpr std::array kStrings = {
    StringResource{kIdsCannotRun, u"Cannot run Vidizi TRALVEX."},
    StringResource{kIdsCannotFind, u"Cannot find Vidizi TRALVEX."},
    StringResource{kIdsTitle, u"Vidizi TRALVEX Launcher"},
    StringResource{kIdsNoNotifyArea,
                   u"This desktop has no notification area (system tray), so the launcher "
                   u"cannot show its icon and ends.\nVidizi TRALVEX itself works without it: "
                   u"start it from the menu of programs."},
};

// The taskbar icon: a blue page with a white T and an amber arrow, 16 x 16.
const char *const kIconPicture[] = {
    "16 16 4 1",        "  c None",         ". c #1F4E9A",      "+ c #FFFFFF",
    "o c #F2B632",      "                ", " .............. ", " .............. ",
    " ..++++++++.... ", " ..++++++++.... ", " .....++....... ", " .....++....... ",
    " .....++....o.. ", " .....++....oo. ", " .....++.ooooo. ", " .....++.ooooo. ",
    " .....++....oo. ", " .....++....o.. ", " .............. ", " .............. ",
    "                ",
};

} // namespace

void RegisterLauncherResources() {
    for (const StringResource &row : kStrings) {
        platform::ui::SetResourceString(row.id, row.text);
    }
    platform::ui::SetResourceIcon(kIdIcon, kIconPicture);
}

platform::ui::DialogTemplate LauncherDialogTemplate() {
    platform::ui::DialogTemplate dialog;
    dialog.caption = u"Vidizi TRALVEX Launcher";
    dialog.width = 148;
    dialog.height = 85;
    dialog.fontName = u"TRALVEX Helv Cyr";
    dialog.fontPoints = 8;
    return dialog;
}

// The popup's own label stays empty. Its seven entries are five commands and two separators, a
// number the launcher's tests check. Graying is not decided here.
platform::ui::MenuEntry LauncherMenu() {
    return MenuEntry::Popup(u"",
                            {
                                MenuEntry::Item(u"&Translate Clipboard", kCmdTranslateClipboard),
                                MenuEntry::Item(u"&Run Vidizi TRALVEX", kCmdRunTranslator),
                                MenuEntry::Separator(),
                                MenuEntry::Item(u"&Customize...", kCmdCustomize),
                                MenuEntry::Item(u"&Help", kCmdHelp),
                                MenuEntry::Separator(),
                                MenuEntry::Item(u"E&xit", kCmdExit),
                            });
}

} // namespace ptlaunch
