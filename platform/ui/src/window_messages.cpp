/*
 * Lets programs of one user find each other's titled windows and exchange window messages over
 * local sockets. A registered window has a socket and a title file in a folder shared by programs
 * with the same device root. Lookups list the title files, drop entries of ended processes and
 * return the socket path as the handle. Outgoing calls become fixed-size frames that Deliver sends
 * through a socket or, for a non-posted request to a window of this process, hands over directly.
 * On the receiving side the socket handlers collect bytes, decode frames and call the window, so
 * that thread must run an event loop.
 */
#include "platform/ui/window_messages.h"

#include "platform/ui/wnd.h"
#include "window_directory.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <QtEndian>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::ui {

namespace {

// One request on an endpoint's socket: magic, kind, message, then wParam and
// lParam, all little-endian. A send is answered with the 8-byte result.
constexpr std::uint32_t kFrameMagic = 0x4D575654; // "TVWM"
// Magic, kind and message fill bytes 0 to 11, bytes 12 to 15 stay zero, wParam starts at 16 and
// lParam at 24, which makes 32.
constexpr int kFrameSize = 32;
constexpr int kReplySize = 8;
// Equals 2048 bytes; a connection that has more waiting undecoded is aborted.
constexpr int kMaxPendingBytes = 64 * kFrameSize;
constexpr qint64 kMaxTitleFileBytes = 4096;
// Also limits each wait for written bytes, not just the connection.
constexpr int kConnectTimeoutMs = 1000;

// The values travel in the frame, and DecodeFrame accepts the range from Post to Foreground. A new
// kind must extend that range check and the switch in DeliverFrame.
enum class FrameKind : std::uint32_t { Post = 1, Send = 2, Show = 3, Foreground = 4 };

struct Frame {
    FrameKind kind;
    std::uint32_t message;
    std::uint64_t wParam;
    std::int64_t lParam;
};

QByteArray EncodeFrame(const Frame &frame) {
    // Zero-filled, so the unused gap after the message goes out with a fixed content.
    std::array<uchar, kFrameSize> bytes{};
    qToLittleEndian<std::uint32_t>(kFrameMagic, bytes.data());
    qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(frame.kind), bytes.data() + 4);
    qToLittleEndian<std::uint32_t>(frame.message, bytes.data() + 8);
    qToLittleEndian<std::uint64_t>(frame.wParam, bytes.data() + 16);
    qToLittleEndian<std::int64_t>(frame.lParam, bytes.data() + 24);
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), kFrameSize);
}

// The caller must provide kFrameSize readable bytes. The frame is filled after magic and kind have
// passed, so a refusal leaves it unchanged.
bool DecodeFrame(const uchar *bytes, Frame &frame) {
    if (qFromLittleEndian<std::uint32_t>(bytes) != kFrameMagic) {
        return false;
    }
    const std::uint32_t kind = qFromLittleEndian<std::uint32_t>(bytes + 4);
    if (kind < static_cast<std::uint32_t>(FrameKind::Post) ||
        kind > static_cast<std::uint32_t>(FrameKind::Foreground)) {
        return false;
    }
    frame.kind = static_cast<FrameKind>(kind);
    frame.message = qFromLittleEndian<std::uint32_t>(bytes + 8);
    frame.wParam = qFromLittleEndian<std::uint64_t>(bytes + 16);
    frame.lParam = qFromLittleEndian<std::int64_t>(bytes + 24);
    return true;
}

// Takes the first of three places: the root variable, the user's data folder, or the default
// folder below home.
QString DeviceRoot() {
    QString root = qEnvironmentVariable("TRALVEX_DEVICE_ROOT");
    if (root.isEmpty()) {
        QString data = qEnvironmentVariable("XDG_DATA_HOME");
        if (data.isEmpty()) {
            data = QDir::homePath() + QStringLiteral("/.local/share");
        }
        root = data + QStringLiteral("/tralvex/device");
    }
    const QFileInfo info(root);
    // The canonical path resolves links, so programs that reach one root by different paths hash
    // the same text and meet in one folder. It is empty for a path that does not exist yet, hence
    // the fallback.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A folder that only this user can enter: created with mode 0700, refused when
// it is a link, belongs to another user or is open to others.
bool EnsurePrivateFolder(const QString &path, bool create) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat looks at the entry itself; with stat, a link to a folder would pass the directory test
    // below.
    if (::lstat(native.constData(), &st) != 0) {
        // When another process creates the folder between lstat and mkdir, mkdir fails with EEXIST
        // and the existing folder is checked instead. That second call passes create as false, so
        // it does not recurse again.
        if (!create || errno != ENOENT || ::mkdir(native.constData(), 0700) != 0) {
            return errno == EEXIST && EnsurePrivateFolder(path, false);
        }
        if (::lstat(native.constData(), &st) != 0) {
            return false;
        }
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        return false;
    }
    // A folder of this user that is open to others is narrowed rather than refused: mode 0755
    // leaves 055 under the mask and is set to 0700. This happens during plain lookups too.
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0) {
        return false;
    }
    return true;
}

bool ProcessAlive(qint64 pid) {
    // kill gives zero and negative numbers a meaning of their own, process groups, so they are
    // ruled out first.
    if (pid <= 0) {
        return false;
    }
    if (pid == ::getpid()) {
        return true;
    }
    // Signal 0 delivers nothing and just tests for the process. EPERM means that it exists but may
    // not be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Endpoint names are "w<pid>-<serial>"; the pid of a stale entry tells that
// its program has gone.
qint64 PidOfEndpointName(const QString &name) {
    if (!name.startsWith(u'w')) {
        return -1;
    }
    const qsizetype dash = name.indexOf(u'-');
    // At least one digit must stand between "w" and the dash. In "w1234-2" the dash is at 5, so
    // the four characters from index 1 give 1234; a missing dash gives -1 and fails here as well.
    if (dash < 2) {
        return -1;
    }
    bool ok = false;
    const qint64 pid = name.mid(1, dash - 1).toLongLong(&ok);
    return ok ? pid : -1;
}

// Runs a decoded request on the window. A post is queued and gets no answer, while a send runs to
// its end before its result is written to replyTo.
void DeliverFrame(CWnd *window, const Frame &frame, QLocalSocket *replyTo) {
    switch (frame.kind) {
    case FrameKind::Post:
        window->PostMessage(frame.message, static_cast<WParam>(frame.wParam),
                            static_cast<LParam>(frame.lParam));
        break;
    case FrameKind::Send: {
        const LResult result = window->SendMessage(frame.message, static_cast<WParam>(frame.wParam),
                                                   static_cast<LParam>(frame.lParam));
        std::array<uchar, kReplySize> reply{};
        qToLittleEndian<std::int64_t>(static_cast<std::int64_t>(result), reply.data());
        if (replyTo != nullptr) {
            replyTo->write(reinterpret_cast<const char *>(reply.data()), kReplySize);
            replyTo->flush();
        }
        break;
    }
    case FrameKind::Show:
        window->ShowWindow(static_cast<int>(frame.wParam));
        break;
    case FrameKind::Foreground:
        window->SetForegroundWindow();
        break;
    }
}

// Lists the socket paths whose title file and socket both exist. As a side effect it deletes the
// entries of processes that have ended, and of names from which no process id can be read.
QStringList LiveEndpoints(const QString &folder) {
    QStringList result;
    QDir dir(folder);
    const QStringList titles =
        dir.entryList({QStringLiteral("w*.title")}, QDir::Files | QDir::NoSymLinks, QDir::Name);
    for (const QString &titleFile : titles) {
        // Drops the six characters of ".title": "w1234-2.title" leaves the socket's name
        // "w1234-2".
        const QString name = titleFile.chopped(6);
        const QString socketPath = dir.filePath(name);
        if (!ProcessAlive(PidOfEndpointName(name))) {
            QFile::remove(dir.filePath(titleFile));
            QFile::remove(socketPath);
            continue;
        }
        if (QFileInfo::exists(socketPath)) {
            result.push_back(socketPath);
        }
    }
    return result;
}

QString ReadTitle(const QString &endpoint) {
    QFile file(endpoint + QStringLiteral(".title"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The read is capped, so a longer title is compared by its first 4096 bytes.
    return QString::fromUtf8(file.read(kMaxTitleFileBytes));
}

// Writes a frame to another endpoint; with a reply wanted, waits for it.
bool Transmit(const QString &endpoint, const Frame &frame, std::int64_t *reply, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(endpoint);
    if (!socket.waitForConnected(kConnectTimeoutMs)) {
        return false;
    }
    const QByteArray bytes = EncodeFrame(frame);
    if (socket.write(bytes) != bytes.size()) {
        return false;
    }
    // The frame must have left the buffer before the socket goes out of scope, as no event loop
    // runs here to send the rest.
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(kConnectTimeoutMs)) {
            return false;
        }
    }
    if (reply != nullptr) {
        QByteArray answer;
        while (answer.size() < kReplySize) {
            // The timeout applies to each wait for more data, not to the whole answer. Bytes that
            // have already arrived are read without waiting.
            if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(timeoutMs)) {
                return false;
            }
            answer += socket.read(kReplySize - answer.size());
        }
        *reply = qFromLittleEndian<std::int64_t>(reinterpret_cast<const uchar *>(answer.data()));
    }
    socket.disconnectFromServer();
    return true;
}

bool Deliver(const WindowHandle &window, const Frame &frame, std::int64_t *reply, int timeoutMs) {
    const QString endpoint = QString::fromStdString(window.Endpoint());
    if (endpoint.isEmpty()) {
        return false;
    }
    // A window of this program cannot answer its own socket while this
    // thread waits, so sends and activation reach it directly.
    if (CWnd *local = WindowDirectory::Instance().LocalWindow(endpoint);
        local != nullptr && frame.kind != FrameKind::Post) {
        // DeliverFrame can return a result just through a socket, so a send that wants its result
        // calls the window itself. The timeout plays no part on this path.
        if (reply != nullptr) {
            *reply = local->SendMessage(frame.message, static_cast<WParam>(frame.wParam),
                                        static_cast<LParam>(frame.lParam));
        } else {
            DeliverFrame(local, frame, nullptr);
        }
        return true;
    }
    // Posts to windows of this process also take the socket and run once the event loop reads
    // them, which keeps them asynchronous.
    return Transmit(endpoint, frame, reply, timeoutMs);
}

} // namespace

// What one registered window owns. Accepted sockets are children of the server, so destroying it
// ends their handlers too.
struct WindowDirectory::Endpoint {
    QString name;
    QString socketPath;
    QString titlePath;
    std::unique_ptr<QLocalServer> server;
};

WindowDirectory &WindowDirectory::Instance() {
    // Never destroyed: windows of an application object that lives until
    // the process ends still unregister during the exit.
    static WindowDirectory *directory = new WindowDirectory;
    return *directory;
}

QString EndpointFolder(bool create) {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The runtime folder is used when it names an existing directory; otherwise a folder in the
    // temporary directory, named after the user id, takes its place.
    if (base.isEmpty() || !QFileInfo(base).isDir()) {
        base = QDir::tempPath() + QStringLiteral("/tralvex-") + QString::number(::getuid());
        if (!EnsurePrivateFolder(base, create)) {
            return {};
        }
    }
    const QString top = base + QStringLiteral("/tralvex");
    if (!EnsurePrivateFolder(top, create)) {
        return {};
    }
    const QByteArray digest =
        QCryptographicHash::hash(DeviceRoot().toUtf8(), QCryptographicHash::Sha256).toHex();
    // The first 16 hex digits of the digest name the folder, so programs with the same device root
    // share it whatever the length or characters of the path.
    const QString folder = top + u'/' + QString::fromLatin1(digest.left(16));
    if (!EnsurePrivateFolder(folder, create)) {
        return {};
    }
    return folder;
}

// The first call opens the socket, and the title file is written after it, because LiveEndpoints
// lists a window once both exist. Later calls rewrite the title alone and keep the endpoint, so
// handles already given out stay valid.
bool WindowDirectory::Register(CWnd *window, const QString &title) {
    auto &slot = endpoints_[window];
    if (slot == nullptr) {
        const QString folder = EndpointFolder(true);
        if (folder.isEmpty()) {
            // The lookup above has inserted an empty entry. It must go again, since LocalWindow,
            // EndpointOf and Unregister dereference what they find.
            endpoints_.erase(window);
            return false;
        }
        auto endpoint = std::make_unique<Endpoint>();
        // The process id separates programs and the serial separates the windows within one.
        endpoint->name = QStringLiteral("w%1-%2").arg(::getpid()).arg(nextSerial_++);
        endpoint->socketPath = folder + u'/' + endpoint->name;
        endpoint->titlePath = endpoint->socketPath + QStringLiteral(".title");
        endpoint->server = std::make_unique<QLocalServer>();
        endpoint->server->setSocketOptions(QLocalServer::UserAccessOption);
        // A process that ended without cleaning up may have left a socket file of the same name,
        // which would make listen fail.
        QLocalServer::removeServer(endpoint->socketPath);
        if (!endpoint->server->listen(endpoint->socketPath)) {
            endpoints_.erase(window);
            return false;
        }
        QLocalServer *server = endpoint->server.get();
        // The handlers keep the plain window pointer, so the window must unregister before it is
        // destroyed, as the destructor of CWnd does.
        QObject::connect(server, &QLocalServer::newConnection, server, [server, window] {
            while (QLocalSocket *socket = server->nextPendingConnection()) {
                QObject::connect(socket, &QLocalSocket::disconnected, socket,
                                 &QObject::deleteLater);
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, window] {
                    // Bytes may arrive in any portions, so an incomplete frame waits in a property
                    // of its socket. With 40 bytes, one frame is delivered and the last 8 are kept
                    // for the next read.
                    QByteArray pending = socket->property("tvPending").toByteArray();
                    pending += socket->readAll();
                    if (pending.size() > kMaxPendingBytes) {
                        socket->abort();
                        return;
                    }
                    qsizetype used = 0;
                    while (pending.size() - used >= kFrameSize) {
                        Frame frame{};
                        if (!DecodeFrame(reinterpret_cast<const uchar *>(pending.constData()) +
                                             used,
                                         frame)) {
                            socket->abort();
                            return;
                        }
                        // Counted before delivery, so used already points past the frame while the
                        // window handles it.
                        used += kFrameSize;
                        DeliverFrame(window, frame, socket);
                    }
                    socket->setProperty("tvPending", pending.mid(used));
                });
                // Data that came in before readyRead was connected has raised its signal already,
                // so the handler is triggered once from the event loop.
                if (socket->bytesAvailable() > 0) {
                    QTimer::singleShot(0, socket, [socket] { emit socket->readyRead(); });
                }
            }
        });
        slot = std::move(endpoint);
    }
    // QSaveFile replaces the old file at commit, so a reader in another process sees either the
    // old title or the new one, not a part.
    QSaveFile file(slot->titlePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(title.toUtf8()) < 0 || !file.commit()) {
        return false;
    }
    return true;
}

void WindowDirectory::Unregister(CWnd *window) {
    const auto it = endpoints_.find(window);
    if (it == endpoints_.end()) {
        return;
    }
    // The title goes first, which takes the window out of new lookups before its socket closes. A
    // window that was not registered has returned above, so repeated calls do no harm.
    QFile::remove(it->second->titlePath);
    it->second->server->close();
    QFile::remove(it->second->socketPath);
    // The device root's folder goes when its last window has gone (rmdir
    // leaves a folder that still holds other windows' entries).
    const QByteArray folder = QFile::encodeName(QFileInfo(it->second->socketPath).path());
    ::rmdir(folder.constData());
    endpoints_.erase(it);
}

CWnd *WindowDirectory::LocalWindow(const QString &endpoint) const {
    for (const auto &[window, entry] : endpoints_) {
        if (entry->socketPath == endpoint) {
            return window;
        }
    }
    return nullptr;
}

QString WindowDirectory::EndpointOf(const CWnd *window) const {
    const auto it = endpoints_.find(const_cast<CWnd *>(window));
    return it == endpoints_.end() ? QString() : it->second->socketPath;
}

std::string WindowMessageFolder() {
    return EndpointFolder(false).toStdString();
}

// Compares titles without regard to case and returns the first match in file name order. Windows
// of this process can be found as well.
std::optional<WindowHandle> FindWindow(const std::u16string &title) {
    const QString folder = EndpointFolder(false);
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    const QString wanted = ToQString(title);
    for (const QString &endpoint : LiveEndpoints(folder)) {
        if (ReadTitle(endpoint).compare(wanted, Qt::CaseInsensitive) == 0) {
            return WindowHandle(endpoint.toStdString());
        }
    }
    return std::nullopt;
}

// True means that the frame was written to the endpoint, not that the window has handled it.
bool PostMessage(const WindowHandle &window, unsigned message, WParam wParam, LParam lParam) {
    return Deliver(window, {FrameKind::Post, message, wParam, lParam}, nullptr, 0);
}

LResult SendMessage(const WindowHandle &window, unsigned message, WParam wParam, LParam lParam,
                    bool *delivered, int timeoutMs) {
    std::int64_t reply = 0;
    const bool ok = Deliver(window, {FrameKind::Send, message, wParam, lParam}, &reply, timeoutMs);
    // A returned 0 may be the window's own result or a failed delivery; this flag tells them
    // apart.
    if (delivered != nullptr) {
        *delivered = ok;
    }
    return ok ? static_cast<LResult>(reply) : 0;
}

bool ShowWindow(const WindowHandle &window, int command) {
    return Deliver(window, {FrameKind::Show, 0, static_cast<std::uint64_t>(command), 0}, nullptr,
                   0);
}

bool SetForegroundWindow(const WindowHandle &window) {
    return Deliver(window, {FrameKind::Foreground, 0, 0, 0}, nullptr, 0);
}

// Counts the endpoints that took the frame, including those of this process.
int BroadcastMessage(unsigned message, WParam wParam, LParam lParam) {
    const QString folder = EndpointFolder(false);
    if (folder.isEmpty()) {
        return 0;
    }
    int reached = 0;
    for (const QString &endpoint : LiveEndpoints(folder)) {
        reached += PostMessage(WindowHandle(endpoint.toStdString()), message, wParam, lParam);
    }
    return reached;
}

// Asks the endpoints one after another, so waiting times add up: three windows that accept the
// frame but do not answer within 500 ms hold the caller for about 1.5 s.
int SendMessageToAll(unsigned message, WParam wParam, LParam lParam, int timeoutMs) {
    const QString folder = EndpointFolder(false);
    if (folder.isEmpty()) {
        return 0;
    }
    int reached = 0;
    for (const QString &endpoint : LiveEndpoints(folder)) {
        bool delivered = false;
        SendMessage(WindowHandle(endpoint.toStdString()), message, wParam, lParam, &delivered,
                    timeoutMs);
        reached += delivered;
    }
    return reached;
}

} // namespace platform::ui
