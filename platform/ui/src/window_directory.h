// The local endpoints of this program's titled top-level windows.
#pragma once

#include <QString>

#include <map>
#include <memory>

namespace platform::ui {

class CWnd;

class WindowDirectory {
public:
    static WindowDirectory &Instance();

    // Makes the window reachable under the title; a second call renames it.
    bool Register(CWnd *window, const QString &title);
    void Unregister(CWnd *window);
    // The window of this program that listens on the endpoint, or null.
    CWnd *LocalWindow(const QString &endpoint) const;
    // The endpoint the window listens on; empty when it has none.
    QString EndpointOf(const CWnd *window) const;

private:
    struct Endpoint;
    std::map<CWnd *, std::unique_ptr<Endpoint>> endpoints_;
    unsigned nextSerial_ = 1;
};

// The folder of the current device root's endpoints, created private to the
// user when missing; empty when it cannot be made safely.
QString EndpointFolder(bool create);

} // namespace platform::ui
