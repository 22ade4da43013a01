/*
 * Supplies the About box and the text of the system information message. SystemInformationText
 * starts with the line from SystemLine and appends one line for each figure it can obtain,
 * formatted by FormatLine. The formats come from the string resources, with the table in this file
 * as fallback, so the lines can be built whether or not InstallAboutStrings has run. Each format
 * carries its own line break, which is why the lines are joined without separators.
 */
#include "ptralvex/about_dlg.h"

#include "platform/library.h"
#include "platform/system_info.h"
#include "platform/ui/app.h"
#include "platform/ui/resources.h"
#include "platform/ui/types.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QSysInfo>

#include <sys/utsname.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace ptralvex {

using namespace platform::ui;

namespace {

constexpr unsigned kIdAboutHelp = kIdHelp;
// Division by this drops the remainder: 65535 bytes are shown as 63 KB.
constexpr std::uint64_t kKilobyte = 1024;

DialogTemplate AboutTemplate() {
    return {u"About",
            153,
            148,
            u"MS Sans Serif",
            8,
            {
                {ControlKind::Icon, 0, u"128", {120, 9, 140, 29}},
                {ControlKind::Static,
                 0,
                 u"Vidizi TRALVEX for Vidizi PC\n\u00A9 Kestrune",
                 {8, 6, 105, 46}},
                {ControlKind::PushButton, kIdAboutHelp, u"&Help", {107, 31, 148, 45}},
                {ControlKind::Static, 0, std::u16string(75, u'-'), {3, 49, 148, 57}},
                {ControlKind::Static,
                 0,
                 u"Translation modules:\n"
                 u"English-Russian\n\u00A9 Kestrune\n"
                 u"Russian-English\n\u00A9 Kestrune",
                 {12, 63, 136, 134}},
            }};
}

struct AboutString {
    unsigned id;
    std::u16string_view text;
};

// The two-number formats name the total first and the free amount second, so callers must pass the
// numbers in that order.
constexpr std::array kAboutStrings{
    AboutString{kStrVersionLine, u"System: %s\n"},
    AboutString{kStrStorageLine, u"Storage memory: total %u KB, %u KB free\n"},
    AboutString{kStrProgramMemoryLine, u"Program memory: total %u KB, %u KB free\n"},
    AboutString{kStrCardLine, u"PC Card: total %u KB, %u KB free\n"},
    AboutString{kStrNoCardLine, u"PC Card: not available\n"},
};

// The string with each "%u" replaced by the next number, in order.
std::u16string FormatLine(unsigned id, std::initializer_list<std::uint64_t> numbers) {
    std::u16string format = LoadResourceString(id);
    if (format.empty()) {
        // An id that is not in the table leaves the format empty, and the result is then an empty
        // line.
        for (const AboutString &entry : kAboutStrings)
            format = entry.id == id ? std::u16string(entry.text) : format;
    }
    std::u16string line;
    auto next = numbers.begin();
    // With the storage format and the numbers 2048 and 512, the result reads "total 2048 KB, 512
    // KB free". A '%' not followed by 'u' is copied as it stands.
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u'u') {
            // A placeholder without a number left prints 0; surplus numbers are ignored.
            const std::string digits = next != numbers.end() ? std::to_string(*next++) : "0";
            line.append(digits.begin(), digits.end());
            // Steps over the 'u', which would otherwise be copied after the digits.
            ++i;
        } else {
            line += format[i];
        }
    }
    return line;
}

} // namespace

std::u16string SystemLine() {
    // The program runs on a desktop system, not on the handheld whose version the device
    // layer reports: the line names that system.
    QString name = QSysInfo::prettyProductName();
    utsname host{};
    // When uname fails, the line holds the product name alone.
    if (uname(&host) == 0) {
        const QString kernel = QString::fromLocal8Bit(host.sysname) + QLatin1Char(' ') +
                               QString::fromLocal8Bit(host.release);
        // The kernel is added only if the name does not already show its release: a name X with
        // kernel Linux 6.1 on x86_64 becomes "X, Linux 6.1 (x86_64)".
        name = name.contains(QString::fromLocal8Bit(host.release))
                   ? name
                   : name + QStringLiteral(", ") + kernel;
        name += QStringLiteral(" (") + QString::fromLocal8Bit(host.machine) + QLatin1Char(')');
    }
    std::u16string format = LoadResourceString(kStrVersionLine);
    if (format.find(u"%s") == std::u16string::npos)
        format = u"System: %s\n";
    // The check above guarantees a match here; replace would throw if given npos as its position.
    const std::size_t at = format.find(u"%s");
    return format.replace(at, 2, FromQString(name));
}

void InstallAboutStrings() {
    for (const AboutString &entry : kAboutStrings)
        SetResourceString(entry.id, std::u16string(entry.text));
}

CAboutDlg::CAboutDlg() : CDialog(AboutTemplate()) {
    MapCommand(kIdAboutHelp, [this] { OnHelp(); });
}

bool CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Centred over the window that owns it.
    if (QDialog *dialog = GetDialogWidget()) {
        // The size has to be settled first, because the centring below uses the dialog's
        // rectangle.
        dialog->adjustSize();
        const QWidget *owner = dialog->parentWidget();
        const QRect area = owner != nullptr ? owner->window()->frameGeometry()
                           : QGuiApplication::primaryScreen() != nullptr
                               ? QGuiApplication::primaryScreen()->availableGeometry()
                               : QRect();
        // Without an owner or a screen the rectangle is invalid and the dialog stays where it is.
        // Otherwise, with the area's centre at (500, 400), a 300 by 200 dialog has its own centre
        // at (149, 99) and moves to (351, 301).
        if (area.isValid())
            dialog->move(area.center() - dialog->rect().center());
    }
    return true;
}

void CAboutDlg::OnHelp() {
    if (CWinApp *app = AfxGetApp())
        app->WinHelp();
}

std::u16string SystemInformationText() {
    std::u16string text;
    platform::OSVERSIONINFO version;
    // This structure and MEMORYSTATUS below each carry their own size, which a Win32 caller fills
    // in before the call.
    version.dwOSVersionInfoSize = platform::kOsVersionInfoSize;
    const bool haveVersion = platform::GetVersionEx(&version) != 0;
    text += SystemLine();
    platform::MEMORYSTATUS memory;
    memory.dwLength = 32;
    platform::GlobalMemoryStatus(&memory);
    text += FormatLine(kStrProgramMemoryLine,
                       {memory.dwTotalPhys / kKilobyte, memory.dwAvailPhys / kKilobyte});
    platform::STORE_INFORMATION store;
    // If the store cannot be queried, its line is left out.
    if (platform::GetStoreInformation(&store))
        text += FormatLine(kStrStorageLine,
                           {store.dwStoreSize / kKilobyte, store.dwFreeSize / kKilobyte});
    // The function is looked up at run time. If the library or the entry is absent there is no
    // card line at all, while a failed call gives the "not available" line.
    if (platform::HMODULE core = platform::LoadLibrary(std::string_view("COREDLL.DLL"))) {
        const auto freeSpace = platform::ProcAs<platform::GetDiskFreeSpaceExWFn>(
            platform::GetProcAddress(core, "GetDiskFreeSpaceExW"));
        if (freeSpace != nullptr) {
            // Major version 1 selects "\PC Card"; any other version, or a failed version query,
            // selects "\Storage Card".
            const char16_t *folder =
                haveVersion && version.dwMajorVersion == 1 ? u"\\PC Card" : u"\\Storage Card";
            std::uint64_t available = 0;
            std::uint64_t total = 0;
            std::uint64_t totalFree = 0;
            if (freeSpace(folder, &available, &total, &totalFree))
                text += FormatLine(kStrCardLine, {total / kKilobyte, totalFree / kKilobyte});
            else
                text += FormatLine(kStrNoCardLine, {});
        }
        // Must come after the last call through freeSpace, whose address is valid only while the
        // library is loaded.
        platform::FreeLibrary(core);
    }
    return text;
}

} // namespace ptralvex
