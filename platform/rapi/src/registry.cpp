// The device's registry through the link: the calls of the device root's own store.
#include "rapi_internal.h"

#include "platform/last_error.h"

namespace platform::rapi {

namespace {

// Registry calls return their code directly; this also stores it for CeGetLastError, with
// ERROR_SUCCESS clearing an older failure.
LONG Done(LONG result) {
    SetRapiError(static_cast<DWORD>(result));
    return result;
}

// The store key behind a key of the call; null when the link is down.
HKEY Resolve(HKEY key) {
    return DeviceKey(key);
}

} // namespace

// The pattern of the calls below: the two root constants become the connected root's own keys,
// while a key opened earlier passes through unchanged. A null base therefore means a root constant
// without a connection, or a null key from the caller.
LONG CeRegOpenKeyEx(HKEY key, const char16_t *subKey, DWORD options, REGSAM sam, HKEY *result) {
    HKEY base = Resolve(key);
    if (base == nullptr) {
        return Done(ERROR_INVALID_HANDLE);
    }
    return Done(RegOpenKeyEx(base, subKey, options, sam, result));
}

LONG CeRegCreateKeyEx(HKEY key, const char16_t *subKey, DWORD reserved, const char16_t *keyClass,
                      DWORD options, REGSAM sam, void *security, HKEY *result, DWORD *disposition) {
    HKEY base = Resolve(key);
    if (base == nullptr) {
        return Done(ERROR_INVALID_HANDLE);
    }
    // The base key still belongs to the connection and is not closed here; the key put into result
    // is the caller's to close with CeRegCloseKey.
    return Done(RegCreateKeyEx(base, subKey, reserved, keyClass, options, sam, security, result,
                               disposition));
}

LONG CeRegQueryValueEx(HKEY key, const char16_t *valueName, DWORD *reserved, DWORD *type,
                       BYTE *data, DWORD *size) {
    HKEY base = Resolve(key);
    if (base == nullptr) {
        return Done(ERROR_INVALID_HANDLE);
    }
    return Done(RegQueryValueEx(base, valueName, reserved, type, data, size));
}

LONG CeRegSetValueEx(HKEY key, const char16_t *valueName, DWORD reserved, DWORD type,
                     const BYTE *data, DWORD size) {
    HKEY base = Resolve(key);
    if (base == nullptr) {
        return Done(ERROR_INVALID_HANDLE);
    }
    return Done(RegSetValueEx(base, valueName, reserved, type, data, size));
}

LONG CeRegDeleteValue(HKEY key, const char16_t *valueName) {
    HKEY base = Resolve(key);
    if (base == nullptr) {
        return Done(ERROR_INVALID_HANDLE);
    }
    return Done(RegDeleteValue(base, valueName));
}

LONG CeRegDeleteKey(HKEY key, const char16_t *subKey) {
    HKEY base = Resolve(key);
    if (base == nullptr) {
        return Done(ERROR_INVALID_HANDLE);
    }
    return Done(RegDeleteKey(base, subKey));
}

// The caller steps index itself. Whatever code the store gives when there is nothing more to list
// is returned and stored like any other result.
LONG CeRegEnumKeyEx(HKEY key, DWORD index, char16_t *name, DWORD *nameChars, DWORD *reserved,
                    char16_t *keyClass, DWORD *keyClassChars, void *lastWriteTime) {
    HKEY base = Resolve(key);
    if (base == nullptr) {
        return Done(ERROR_INVALID_HANDLE);
    }
    return Done(RegEnumKeyEx(base, index, name, nameChars, reserved, keyClass, keyClassChars,
                             lastWriteTime));
}

LONG CeRegEnumValue(HKEY key, DWORD index, char16_t *name, DWORD *nameChars, DWORD *reserved,
                    DWORD *type, BYTE *data, DWORD *dataSize) {
    HKEY base = Resolve(key);
    if (base == nullptr) {
        return Done(ERROR_INVALID_HANDLE);
    }
    return Done(RegEnumValue(base, index, name, nameChars, reserved, type, data, dataSize));
}

// The root keys belong to the connection and are closed when it ends, so closing a root constant
// succeeds without doing anything. Other keys go straight to the store, with no look at the
// connection, so they can be closed after the link has gone down.
LONG CeRegCloseKey(HKEY key) {
    if (key == HKEY_CURRENT_USER || key == HKEY_LOCAL_MACHINE) {
        return Done(ERROR_SUCCESS);
    }
    return Done(RegCloseKey(key));
}

} // namespace platform::rapi
