/*
 * Turns the name of a help file into the path of its page and shows that page on the desktop.
 * OpenHelpPage gets a device path from HelpPagePath, maps it to a host file and passes an existing
 * file to ShowInBrowser; a failure before or during the display ends in a message box and false.
 * An installed opener takes precedence over the log file named by the environment, and that log
 * over the desktop's own handler.
 */
#include "platform/ui/help_pages.h"

#include "platform/device_root.h"
#include "platform/message_sink.h"
#include "platform/ui/types.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <cstdlib>
#include <fstream>

namespace platform::ui {

namespace {

HelpPageOpener &Opener() {
    static HelpPageOpener opener;
    return opener;
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
    return QString::compare(ToQString(a), ToQString(b), Qt::CaseInsensitive) == 0;
}

// Bytes that do not convert as UTF-8 are read in the local 8-bit encoding, so the message can
// still show the path.
std::u16string HostText(const std::filesystem::path &path) {
    std::u16string text;
    if (!Utf8ToUtf16(path.string(), text)) {
        return FromQString(QString::fromLocal8Bit(path.string()));
    }
    return text;
}

bool ShowInBrowser(const std::filesystem::path &hostPath) {
    if (Opener()) {
        return Opener()(hostPath);
    }
    // An unset or empty variable falls through to the desktop. A log that cannot be opened makes
    // the call fail instead.
    if (const char *log = std::getenv(kHelpLogVariable); log != nullptr && *log != '\0') {
        std::ofstream out(log, std::ios::app);
        out << hostPath.string() << '\n';
        return static_cast<bool>(out);
    }
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdString(hostPath.string())));
}

} // namespace

std::u16string HelpPagePath(std::u16string_view helpFile) {
    std::u16string path(helpFile);
    // A bare or empty name goes under \Windows\, so the path now holds a separator and the search
    // below cannot yield npos.
    if (path.empty() || (path.front() != u'\\' && path.front() != u'/')) {
        path = u"\\Windows\\" + path;
    }
    const std::size_t cut = path.find_last_of(u"\\/");
    const std::u16string_view name = std::u16string_view(path).substr(cut + 1);
    for (const HelpPage &row : kHelpPages) {
        if (EqualNoCase(name, row.helpFile)) {
            // Only the file name is replaced; the directory and its trailing separator stay as
            // given.
            return path.substr(0, cut + 1) + std::u16string(row.page);
        }
    }
    return path;
}

bool OpenHelpPage(std::u16string_view helpFile, std::u16string_view caption) {
    const std::u16string page = HelpPagePath(helpFile);
    const MappedPath mapped = MapDevicePath(std::u16string_view(page));
    // With an error code the check does not throw, and a file that cannot be examined counts as
    // not installed.
    std::error_code error;
    if (!mapped.ok() || !std::filesystem::is_regular_file(mapped.hostPath, error)) {
        MessageBox(u"The help page is not installed:\n" + page +
                       u"\nInstall the help files with the Installer.",
                   caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!ShowInBrowser(mapped.hostPath)) {
        MessageBox(u"The desktop has no program that shows the help page:\n" +
                       HostText(mapped.hostPath),
                   caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void SetHelpPageOpener(HelpPageOpener opener) {
    Opener() = std::move(opener);
}

} // namespace platform::ui
