/*
 * Keeps a notification area as files in the endpoint folder, one small text record per icon, so
 * that icons of several processes can be listed together. Adding an icon writes its record and
 * remembers the path under the caller's key, which removal uses to find the file again. Listing
 * reads the records of live processes, and a press posts the icon's callback message to its owner
 * window. The setting for whether the fake area is in use is only stored and reported; the other
 * functions do not check it.
 */
#include "fake_notify_area.h"

#include "platform/ui/notify_area.h"
#include "platform/ui/wnd.h"
#include "window_directory.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <map>
#include <unistd.h>

namespace platform::ui {

namespace {

constexpr qint64 kMaxRecordBytes = 4096;

// Without a value the environment variable decides; a value of true or false overrides it.
std::optional<bool> &Choice() {
    static std::optional<bool> choice;
    return choice;
}

// This process's records, by the key of their CNotifyIcon.
std::map<const void *, QString> &Records() {
    static std::map<const void *, QString> records;
    return records;
}

unsigned g_nextSerial = 1;

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it exists but may
// not be signalled. The check for a positive pid comes first because kill treats zero and negative
// numbers as process groups.
bool ProcessAlive(long pid) {
    return pid > 0 &&
           (pid == ::getpid() || ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

// Records are named "n<pid>-<serial>.icon"; their lines are "key=value".
long PidOfRecordName(const QString &name) {
    const qsizetype dash = name.indexOf(u'-');
    // At least one character must stand between the "n" and the dash: "n123-4.icon" has its dash
    // at 4 and gives 123, while "n-4.icon" has it at 1 and is refused.
    if (!name.startsWith(u'n') || dash < 2) {
        return -1;
    }
    bool ok = false;
    const long pid = name.mid(1, dash - 1).toLong(&ok);
    return ok ? pid : -1;
}

// Unknown keys and lines without a key are skipped, but a record without an owner or a numeric
// message gives nothing, since a press could not be posted for it.
std::optional<NotifyAreaIcon> ReadRecord(const QString &path, long pid) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    NotifyAreaIcon icon;
    icon.processId = pid;
    bool haveOwner = false;
    bool haveMessage = false;
    for (const QByteArray &line : file.read(kMaxRecordBytes).split('\n')) {
        // Only the first equals sign divides the line, so a tip may contain more of them.
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) {
            continue;
        }
        const QByteArray key = line.left(eq);
        const QString value = QString::fromUtf8(line.mid(eq + 1));
        bool ok = false;
        if (key == "owner") {
            icon.owner = WindowHandle(value.toStdString());
            haveOwner = !value.isEmpty();
        } else if (key == "id") {
            icon.id = value.toUInt(&ok);
        } else if (key == "message") {
            icon.callbackMessage = value.toUInt(&haveMessage);
        } else if (key == "tip") {
            icon.tip = FromQString(value);
        } else if (key == "size") {
            const QStringList parts = value.split(u'x');
            if (parts.size() == 2) {
                icon.iconWidth = parts[0].toInt();
                icon.iconHeight = parts[1].toInt();
            }
        }
    }
    if (!haveOwner || !haveMessage) {
        return std::nullopt;
    }
    return icon;
}

} // namespace

void UseFakeNotifyArea(std::optional<bool> use) {
    Choice() = use;
}

bool IsFakeNotifyAreaInUse() {
    if (Choice().has_value()) {
        return *Choice();
    }
    return qEnvironmentVariable(kFakeNotifyAreaVariable) == QStringLiteral("fake");
}

bool AddFakeNotifyIcon(const void *key, CWnd *owner, unsigned id, unsigned callbackMessage,
                       const std::u16string &tip, const QImage &picture) {
    const QString endpoint = WindowDirectory::Instance().EndpointOf(owner);
    const QString folder = EndpointFolder(true);
    if (endpoint.isEmpty() || folder.isEmpty() || Records().count(key) != 0) {
        return false;
    }
    // The serial advances even if the write below fails, so this process does not use a name twice
    // before the counter wraps.
    const QString path =
        folder + QStringLiteral("/n%1-%2.icon").arg(::getpid()).arg(g_nextSerial++);
    QString text;
    text += QStringLiteral("owner=") + endpoint + u'\n';
    text += QStringLiteral("id=%1\nmessage=%2\n").arg(id).arg(callbackMessage);
    text += QStringLiteral("size=%1x%2\n").arg(picture.width()).arg(picture.height());
    // The tip is one line: a line break in it would end the record's value.
    QString oneLine = ToQString(tip);
    oneLine.replace(u'\n', u' ').replace(u'\r', u' ');
    // The tip comes last, so that a read cut off at kMaxRecordBytes shortens the tip and not the
    // fields a press needs.
    text += QStringLiteral("tip=") + oneLine + u'\n';
    // QSaveFile puts the file in place only on commit, so a process listing the folder does not
    // see a half-written record.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit()) {
        return false;
    }
    // The key is stored only after the commit, so a failed add leaves nothing behind and can be
    // tried again with the same key.
    Records()[key] = path;
    return true;
}

void RemoveFakeNotifyIcon(const void *key) {
    const auto it = Records().find(key);
    if (it == Records().end()) {
        return;
    }
    QFile::remove(it->second);
    Records().erase(it);
}

std::vector<NotifyAreaIcon> FakeNotifyAreaIcons() {
    std::vector<NotifyAreaIcon> icons;
    const QString folder = EndpointFolder(false);
    if (folder.isEmpty()) {
        return icons;
    }
    QDir dir(folder);
    const QStringList names =
        dir.entryList({QStringLiteral("n*.icon")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : names) {
        const long pid = PidOfRecordName(name);
        // A process that ended without removing its icons leaves records behind, and whoever lists
        // next deletes them. A name with no readable pid gives -1, which counts as dead, so that
        // file goes too.
        if (!ProcessAlive(pid)) {
            QFile::remove(dir.filePath(name));
            continue;
        }
        if (std::optional<NotifyAreaIcon> icon = ReadRecord(dir.filePath(name), pid)) {
            icons.push_back(std::move(*icon));
        }
    }
    return icons;
}

// The message carries the icon's id in wParam and the mouse message in lParam, as the system's own
// notification icons do.
bool PressFakeNotifyIcon(const NotifyAreaIcon &icon, unsigned mouseMessage) {
    return PostMessage(icon.owner, icon.callbackMessage, icon.id,
                       static_cast<LParam>(mouseMessage));
}

bool TapFakeNotifyIcon(const NotifyAreaIcon &icon) {
    return PressFakeNotifyIcon(icon, kWmLButtonDown) && PressFakeNotifyIcon(icon, kWmLButtonUp);
}

} // namespace platform::ui
