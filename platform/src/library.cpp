// Library loading over dlopen, with the device's file names.
#include "platform/library.h"
#include "host_paths.h"
#include "platform/device_root.h"
#include "platform/file.h"
#include "platform/last_error.h"
#include "platform/ordinals.h"
#include "text_internal.h"

#include <algorithm>
#include <array>
#include <dlfcn.h>
#include <link.h>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// A table without its end row stops being read here.
constexpr std::size_t kMaxOrdinalRows = 65535;

// Per thread, like the last error code, so the text read after a failure belongs to the caller's
// own load.
thread_local std::string lastLoadError;

// Sets the text and the error code together and returns the null handle, so that a caller can fail
// in one statement.
HMODULE Fail(DWORD error, std::string text) {
    lastLoadError = std::move(text);
    SetLastError(error);
    return nullptr;
}

// The file names a library name may be built as, in the order they are tried.
std::vector<std::string> CandidateNames(std::string name) {
    // "foo" is tried as foo.DLL, foo.so and libfoo.so. A name that has a dot but no .dll ending,
    // such as "libx.so", is tried only as it stands.
    if (name.find('.') == std::string::npos) {
        name += ".DLL";
    }
    std::vector<std::string> names{name};
    if (EndsWithNoCase(name, ".dll")) {
        const std::string stem = name.substr(0, name.size() - 4);
        names.push_back(stem + ".so");
        names.push_back("lib" + stem + ".so");
    }
    return names;
}

HMODULE LoadUtf8(const std::string &path) {
    // An embedded null would cut the name short once it is passed on as a C string.
    if (path.empty() || path.find('\0') != std::string::npos) {
        return Fail(ERROR_MOD_NOT_FOUND, "empty library path");
    }
    const std::optional<HostLookup> plan = PlanHostLookup(path, HostFolders::Accept);
    if (!plan) {
        return Fail(ERROR_MOD_NOT_FOUND, "no such library: " + path);
    }
    const FoundHostFile found = FindHostFile(*plan, CandidateNames(plan->name));
    if (found.outsideRoot) {
        return Fail(ERROR_MOD_NOT_FOUND, "library outside the device root: " + path);
    }
    if (found.file) {
        // RTLD_NOW resolves undefined symbols here, so a library with a missing function fails to
        // load instead of failing at a later call. RTLD_LOCAL keeps its symbols from serving
        // libraries loaded afterwards.
        void *handle = ::dlopen(found.file->c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char *text = ::dlerror();
            return Fail(ERROR_BAD_FORMAT, text != nullptr ? text : "dlopen failed");
        }
        return static_cast<HMODULE>(handle);
    }
    return Fail(ERROR_MOD_NOT_FOUND, "no such library: " + path);
}

// The symbol of that name when the module itself defines it (dlsym would also find it in
// the libraries the module depends on), and its size in bytes.
void *OwnSymbol(HMODULE module, const char *name, std::size_t *size = nullptr) {
    if (module == nullptr || name == nullptr) {
        return nullptr;
    }
    ::dlerror();
    void *symbol = ::dlsym(module, name);
    if (symbol == nullptr) {
        return nullptr;
    }
    // The link map identifies the loaded object. The symbol is the module's own only if the object
    // that contains its address has the same map as the handle.
    link_map *own = nullptr;
    if (::dlinfo(module, RTLD_DI_LINKMAP, &own) != 0 || own == nullptr) {
        return nullptr;
    }
    Dl_info info{};
    link_map *owner = nullptr;
    if (::dladdr1(symbol, &info, reinterpret_cast<void **>(&owner), RTLD_DL_LINKMAP) == 0 ||
        owner != own) {
        return nullptr;
    }
    if (size != nullptr) {
        void *entry = nullptr;
        const bool found = ::dladdr1(symbol, &info, &entry, RTLD_DL_SYMENT) != 0;
        // The size counts only when the entry found starts exactly at the symbol; otherwise it is
        // reported as 0 and the caller sees an empty table.
        const auto *elfSymbol = static_cast<const ElfW(Sym) *>(entry);
        *size = found && elfSymbol != nullptr && info.dli_saddr == symbol ? elfSymbol->st_size : 0;
    }
    return symbol;
}

} // namespace

HMODULE LoadLibrary(std::string_view path) {
    // Only a device path goes through the 8-bit conversion; other names are taken byte for byte.
    if (IsDevicePath(path)) {
        return LoadUtf8(EightBitPathToUtf8(path));
    }
    return LoadUtf8(std::string(path));
}

HMODULE LoadLibrary(std::u16string_view path) {
    std::string utf8;
    if (!Utf16ToUtf8(path, utf8)) {
        return Fail(ERROR_MOD_NOT_FOUND, "library path is not valid UTF-16");
    }
    return LoadUtf8(utf8);
}

// The last error is set on failure only; a successful lookup leaves the earlier code in place.
void *GetProcAddress(HMODULE module, const char *name) {
    if (module == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    void *proc = OwnSymbol(module, name);
    if (proc == nullptr) {
        SetLastError(ERROR_PROC_NOT_FOUND);
    }
    return proc;
}

void *GetProcAddress(HMODULE module, unsigned ordinal) {
    if (module == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Stays 0 when the module has no table of its own, which gives zero rows. If an entry took 16
    // bytes, a table of 56 bytes would give 3 rows, the remainder being ignored.
    std::size_t bytes = 0;
    const auto *table =
        static_cast<const OrdinalEntry *>(OwnSymbol(module, kOrdinalTableSymbol, &bytes));
    // The table's own size bounds the walk, so a table without its end row is never read past.
    const std::size_t rows = std::min(bytes / sizeof(OrdinalEntry), kMaxOrdinalRows);
    // Ordinal 0 marks the end row, so it can never be asked for.
    if (table != nullptr && ordinal != 0) {
        for (std::size_t row = 0; row < rows && table[row].ordinal != 0; ++row) {
            if (table[row].ordinal == ordinal) {
                // The first row with the ordinal decides: if its address is null the lookup fails,
                // and later rows with the same number are not consulted.
                if (table[row].proc != nullptr) {
                    return table[row].proc;
                }
                break;
            }
        }
    }
    SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
    if (module == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // This gives up one reference; the library stays loaded while others hold it.
    if (::dlclose(module) != 0) {
        const char *text = ::dlerror();
        lastLoadError = text != nullptr ? text : "dlclose failed";
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}

// Gives the path the loader recorded, or an empty string on failure, without setting the last
// error.
std::string GetModuleFileName(HMODULE module) {
    link_map *map = nullptr;
    if (module == nullptr || ::dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr ||
        map->l_name == nullptr) {
        return {};
    }
    return map->l_name;
}

// A later success does not clear the text, so it means something only right after a failed load or
// unload.
std::string LastLoadErrorText() {
    return lastLoadError;
}

} // namespace platform
