// The link's connection to the device root and the facts the device reports.
#include "rapi_internal.h"

#include "platform/device_root.h"
#include "platform/last_error.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <sys/statvfs.h>
#include <thread>
#include <unistd.h>

namespace platform::rapi {

namespace fs = std::filesystem;

namespace {

// The folders every handheld has; shortcuts and programs go into them.
constexpr const char *kStandardFolders[] = {
    "Windows",         "Windows/Programs", "Windows/Start Menu", "Windows/Start Menu/Programs",
    "Windows/Desktop", "Windows/StartUp",  "Program Files",      "My Documents",
};

// One try at connecting, shared by ConnectionState and the detached thread that carries it out.
// The flag is set and read under ConnectionState::mutex, so a late thread sees reliably whether
// its answer is still wanted.
struct Attempt {
    std::mutex mutex;
    bool abandoned = false;
};

// The one record of the link, guarded by its mutex. While connected is true, root and both
// registry keys belong to the same device root; while it is false, root may already name a device
// that is still being tried.
struct ConnectionState {
    std::mutex mutex;
    bool connected = false;
    fs::path root;
    HKEY currentUser = nullptr;
    HKEY localMachine = nullptr;
    // The latest attempt, kept after it has finished until the next CeRapiInitEx or CeRapiUninit.
    // A thread whose own attempt is a different object has been overtaken.
    std::shared_ptr<Attempt> attempt;
    std::function<HRESULT()> testAttempt;
    DeviceFacts facts;
};

ConnectionState &State() {
    static ConnectionState state;
    return state;
}

// The real attempt: the root must be a writable folder, made when it is missing.
HRESULT ConnectToRoot(const fs::path &root) {
    std::error_code error;
    // The error is not looked at here, because the check that follows decides: a root that is
    // already a folder is as good as a new one.
    fs::create_directories(root, error);
    // Making entries in a folder takes both write and search permission, so both are asked for.
    if (!fs::is_directory(root, error) || ::access(root.c_str(), W_OK | X_OK) != 0) {
        return E_FAIL;
    }
    for (const char *folder : kStandardFolders) {
        fs::create_directories(root / folder, error);
        if (error) {
            return E_FAIL;
        }
    }
    return S_OK;
}

// The caller holds the state's mutex. Setting the keys to null makes a second call harmless.
void CloseKeys(ConnectionState &state) {
    if (state.currentUser != nullptr) {
        RegCloseKey(state.currentUser);
    }
    if (state.localMachine != nullptr) {
        RegCloseKey(state.localMachine);
    }
    state.currentUser = nullptr;
    state.localMachine = nullptr;
}

} // namespace

// Takes down any present link before starting the new one. The thread writes through init, so init
// must stay alive until its event is set or CeRapiUninit has returned.
HRESULT CeRapiInitEx(RAPIINIT *init) {
    if (init == nullptr || init->cbSize != sizeof(RAPIINIT)) {
        return E_FAIL;
    }
    ConnectionState &state = State();
    std::lock_guard lock(state.mutex);
    if (state.attempt) {
        // The overtaken thread returns without setting its event, so whoever still waits on that
        // one gets no answer.
        state.attempt->abandoned = true;
    }
    auto attempt = std::make_shared<Attempt>();
    state.attempt = attempt;
    state.connected = false;
    CloseKeys(state);
    const fs::path root = DeviceRoot();
    state.root = root;
    init->heRapiInit.Reset();
    init->hrRapiInit = E_UNEXPECTED;
    // The thread signals through its own copy, since a woken caller may destroy init at once.
    platform::Event done = init->heRapiInit;
    std::function<HRESULT()> testAttempt = state.testAttempt;
    // The attempt runs detached: a device that never answers must not hold up the caller,
    // which waits with its own time-out and then abandons the attempt.
    std::thread([attempt, done, testAttempt, root, init]() mutable {
        // Runs without the lock, so that CeRapiUninit and the other calls go on working while a
        // device hangs.
        const HRESULT result = testAttempt ? testAttempt() : ConnectToRoot(root);
        ConnectionState &shared = State();
        std::lock_guard sharedLock(shared.mutex);
        // Checked under the lock that CeRapiUninit takes too: once that call has returned, neither
        // init nor the state is touched by this thread.
        if (attempt->abandoned || shared.attempt != attempt) {
            return;
        }
        // Failure codes have the top bit set and are negative as HRESULT: 0x80004005 fails this
        // test, S_OK (0) passes it.
        if (result >= 0) {
            HKEY user = nullptr;
            HKEY machine = nullptr;
            if (RegConnectDeviceRoot(root, HKEY_CURRENT_USER, &user) != ERROR_SUCCESS ||
                RegConnectDeviceRoot(root, HKEY_LOCAL_MACHINE, &machine) != ERROR_SUCCESS) {
                // The user key may have been opened before the machine key failed; it is not in
                // the shared state yet, so it must be closed here.
                if (user != nullptr) {
                    RegCloseKey(user);
                }
                init->hrRapiInit = E_FAIL;
                done.Set();
                return;
            }
            shared.currentUser = user;
            shared.localMachine = machine;
            shared.connected = true;
        }
        // The result goes in before the event is set, because the waiter reads it as soon as it
        // wakes.
        init->hrRapiInit = result;
        done.Set();
    }).detach();
    return S_OK;
}

// E_FAIL only says that no finished connection was there; an attempt still running is abandoned
// all the same.
HRESULT CeRapiUninit() {
    ConnectionState &state = State();
    std::lock_guard lock(state.mutex);
    if (state.attempt) {
        state.attempt->abandoned = true;
        state.attempt.reset();
    }
    const bool was = state.connected;
    state.connected = false;
    CloseKeys(state);
    return was ? S_OK : E_FAIL;
}

bool CeRapiConnected() {
    ConnectionState &state = State();
    std::lock_guard lock(state.mutex);
    return state.connected;
}

void SetConnectAttemptForTesting(std::function<HRESULT()> attempt) {
    ConnectionState &state = State();
    std::lock_guard lock(state.mutex);
    state.testAttempt = std::move(attempt);
}

void SetDeviceFacts(const DeviceFacts &facts) {
    ConnectionState &state = State();
    std::lock_guard lock(state.mutex);
    state.facts = facts;
}

DeviceFacts GetDeviceFactsSetting() {
    ConnectionState &state = State();
    std::lock_guard lock(state.mutex);
    return state.facts;
}

bool ConnectedRoot(fs::path &root) {
    ConnectionState &state = State();
    std::lock_guard lock(state.mutex);
    if (!state.connected) {
        SetRapiError(static_cast<DWORD>(ERROR_INVALID_HANDLE));
        return false;
    }
    root = state.root;
    return true;
}

// The returned root keys stay owned by the connection, which closes them in CloseKeys; callers
// must not close them.
HKEY DeviceKey(HKEY key) {
    if (key != HKEY_CURRENT_USER && key != HKEY_LOCAL_MACHINE) {
        return key;
    }
    ConnectionState &state = State();
    std::lock_guard lock(state.mutex);
    if (!state.connected) {
        return nullptr;
    }
    return key == HKEY_CURRENT_USER ? state.currentUser : state.localMachine;
}

BOOL CeGetVersionEx(CEOSVERSIONINFO *info) {
    if (info == nullptr || !CeRapiConnected()) {
        SetRapiError(static_cast<DWORD>(ERROR_INVALID_PARAMETER));
        return FALSE;
    }
    const DeviceFacts facts = GetDeviceFactsSetting();
    info->dwMajorVersion = facts.majorVersion;
    info->dwMinorVersion = facts.minorVersion;
    info->dwBuildNumber = 0;
    info->dwPlatformId = 3;
    return TRUE;
}

// There is no result to return, so a processor type of 0 is how a caller sees that the link is
// down.
void CeGetSystemInfo(SYSTEM_INFO *info) {
    if (info == nullptr) {
        return;
    }
    const DeviceFacts facts = GetDeviceFactsSetting();
    info->dwProcessorType = CeRapiConnected() ? facts.processorType : 0;
    info->dwNumberOfProcessors = 1;
    info->dwPageSize = 4096;
}

int CeGetSystemMetrics(int index) {
    if (!CeRapiConnected()) {
        return 0;
    }
    const DeviceFacts facts = GetDeviceFactsSetting();
    switch (index) {
    case SM_CXSCREEN:
        return facts.screenWidth;
    case SM_CYSCREEN:
        return facts.screenHeight;
    default:
        return 0;
    }
}

BOOL CeGetStoreInformation(STORE_INFORMATION *info) {
    fs::path root;
    if (info == nullptr || !ConnectedRoot(root)) {
        return FALSE;
    }
    struct statvfs stats {};
    if (::statvfs(root.c_str(), &stats) != 0) {
        SetRapiError(static_cast<DWORD>(ERROR_READ_FAULT));
        return FALSE;
    }
    constexpr unsigned long long kCap = 0xFFFFFFFFull;
    // The product is formed in 64 bits and capped afterwards: 2,000,000 blocks of 4096 bytes are
    // 8,192,000,000 and get reported as 4,294,967,295, where a plain cast would wrap to a much
    // smaller number.
    const unsigned long long size =
        static_cast<unsigned long long>(stats.f_blocks) * stats.f_frsize;
    const unsigned long long free =
        static_cast<unsigned long long>(stats.f_bavail) * stats.f_frsize;
    info->dwStoreSize = static_cast<DWORD>(size > kCap ? kCap : size);
    info->dwFreeSize = static_cast<DWORD>(free > kCap ? kCap : free);
    return TRUE;
}

} // namespace platform::rapi
