/*
 * Recognises the help viewer by its program name and carries out its command line inside this
 * process. RunHelpViewer accepts a line that begins with "file:" in either case, maps the rest as
 * a device path and gives it to the installed opener, or to the desktop when there is none.
 */
#include "platform/ui/help_viewer.h"

#include "platform/device_root.h"
#include "platform/ui/types.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform::ui {

namespace {

HelpFileOpener &Opener() {
    static HelpFileOpener opener;
    return opener;
}

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
    return QString::compare(ToQString(a), ToQString(b), Qt::CaseInsensitive) == 0;
}

} // namespace

bool IsHelpViewer(std::u16string_view program) {
    const std::size_t cut = program.find_last_of(u"\\/");
    const std::u16string_view name =
        cut == std::u16string_view::npos ? program : program.substr(cut + 1);
    // Directories are cut off first, so \Windows\PegHelp and peghelp both match.
    return EqualNoCase(name, kHelpViewerProgram) || EqualNoCase(name, u"PegHelp");
}

bool RunHelpViewer(std::u16string_view commandLine) {
    constexpr std::u16string_view kFilePrefix = u"file:";
    // The prefix alone is refused too, which guarantees that name has a first character to test
    // below.
    if (commandLine.size() <= kFilePrefix.size() ||
        !EqualNoCase(commandLine.substr(0, kFilePrefix.size()), kFilePrefix)) {
        return false;
    }
    std::u16string name(commandLine.substr(kFilePrefix.size()));
    if (name.front() != u'\\' && name.front() != u'/') {
        name = u"\\Windows\\" + name;
    }
    const MappedPath mapped = MapDevicePath(std::u16string_view(name));
    if (!mapped.ok()) {
        return false;
    }
    if (Opener()) {
        return Opener()(name, mapped.hostPath);
    }
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(QString::fromStdString(mapped.hostPath.string())));
}

void SetHelpFileOpener(HelpFileOpener opener) {
    Opener() = std::move(opener);
}

} // namespace platform::ui
