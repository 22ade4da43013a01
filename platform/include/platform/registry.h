// The device's registry, kept in a text file in the device root.
//
// There is one store per device root, "<root>/registry.txt", shared by every program on the
// device (the translator, the launcher, the uninstaller) and by the desktop's device link.
// Each change is written at once: under an exclusive lock on "<root>/registry.lock" the file
// is re-read when another process changed it, the change is applied, and the whole store is
// written to a temporary file that is renamed over the old one. Reads re-read the file when
// it changed since it was last read. RegFlushKey therefore has nothing left to do.
//
// Key names are compared ignoring case, as on the device, and keep the case they were
// created with. Keys and values enumerate in the order they were created, which the file
// keeps (the directions' order is the order of a menu). RegDeleteKey deletes the key with all
// its subkeys, as the device's system library does.
//
// The file format, one item per line:
//
//   ; a comment (also "#"); blank lines are ignored
//   [HKEY_CURRENT_USER\Software\Kestrune\Vidizi TRALVEX]
//   @=sz:"the key's unnamed value"
//   "Path"=sz:"\\Program Files\\TRALVEX"
//   "DirID"=dword:00000102
//   "Data"=hex:01,02,ff
//   "Other"=hex(7):41,00,00,00
//
// A section names a key by its full path from its root (HKEY_CURRENT_USER or
// HKEY_LOCAL_MACHINE); the value lines under it belong to it. Sections come in tree order,
// each key before its subkeys, siblings in creation order; a section whose parents were not
// named creates them. A value is "name"=, or @= for the unnamed value, then its data:
//   sz:"text"       REG_SZ: the UTF-16 form of the text with its terminating zero
//   dword:XXXXXXXX  REG_DWORD: four bytes, written as eight hexadecimal digits
//   hex:bb,bb,...   REG_BINARY: the bytes
//   hex(T):bb,...   any type T (hexadecimal) with exactly these bytes; also used for a REG_SZ
//                   or REG_DWORD whose bytes do not fit the forms above
// In quoted names and texts \\ is a backslash, \" a quote, \n \r \t those controls, and
// \uXXXX the UTF-16 unit XXXX; the text itself is UTF-8.
//
// A file with errors (an edit gone wrong, a truncated write by another tool) is read as far
// as it can be: each bad line is skipped and recorded, with its line number and key, in the
// diagnostics; everything else stays readable. A rewrite keeps every line it could not read
// exactly as it was, at its place in its key's section, so that a person can repair it; a
// section header that cannot be read keeps itself and every line below it up to the next
// readable header (their values are not used until the header is repaired, and values written
// meanwhile go before it). When such a file is first read, a copy of it is kept as
// "<root>/registry.damaged.txt", or "registry.damaged.2.txt" and so on when that name is taken
// (no copy is ever overwritten), and the user is told once, in a message box, which file and
// lines are damaged and where the copy is. A copy that holds the same unreadable lines counts
// as made, so every program that meets the same damage afterwards stays quiet. The box is
// shown by the registry call that met the damage, once it has returned on the main thread.
#pragma once

#include "platform/export.h"
#include "platform/last_error.h"
#include "platform/win_types.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

using REGSAM = DWORD;

// Predefined roots. Only HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE hold keys; the others
// open nothing (ERROR_FILE_NOT_FOUND).
inline HKEY const HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(std::uintptr_t{0x80000000});
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(std::uintptr_t{0x80000001});
inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(std::uintptr_t{0x80000002});
inline HKEY const HKEY_USERS = reinterpret_cast<HKEY>(std::uintptr_t{0x80000003});

// Value types.
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;

// Access rights: accepted and not enforced (the device's registry has no security).
inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
// RegCreateKeyEx's disposition.
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

// Limits of the device's registry: a key or value name has at most 255 characters; a value
// holds at most kMaxValueBytes bytes; a path nests at most kMaxKeyDepth keys.
inline constexpr std::size_t kMaxKeyNameChars = 255;
inline constexpr std::size_t kMaxValueNameChars = 255;
inline constexpr std::size_t kMaxValueBytes = 1 << 20;
inline constexpr std::size_t kMaxKeyDepth = 64;

// The calls of the system library. A sub-key path is a chain of names joined by backslashes
// below the given key ("Software\Kestrune"); null or empty means the key itself. A value
// name null or empty means the unnamed value. Each call returns ERROR_SUCCESS or an error
// code, which it also stores as the thread's last error. A handle whose key was deleted
// meanwhile gives ERROR_KEY_DELETED.
//
// ERROR_FILE_NOT_FOUND: no such key or value. ERROR_MORE_DATA: the buffer is too small; the
// size needed is stored in *size (RegQueryValueEx, RegEnumValue's data) and nothing is copied.
// ERROR_NO_MORE_ITEMS: an enumeration index past the end. ERROR_INVALID_HANDLE: a null,
// closed or unknown handle. ERROR_INVALID_PARAMETER: a required pointer is null, a name is
// too long, holds a control character, or a value is larger than kMaxValueBytes.
// ERROR_CANTWRITE: the store could not be saved (the change is not made).
TV_EXPORT LONG RegOpenKeyEx(HKEY key, const char16_t *subKey, DWORD options, REGSAM sam,
                            HKEY *result);
TV_EXPORT LONG RegCreateKeyEx(HKEY key, const char16_t *subKey, DWORD reserved,
                              const char16_t *keyClass, DWORD options, REGSAM sam, void *security,
                              HKEY *result, DWORD *disposition);
// size in: the buffer's size in bytes; out: the value's size. data null asks only for the
// size (and the type).
TV_EXPORT LONG RegQueryValueEx(HKEY key, const char16_t *valueName, DWORD *reserved, DWORD *type,
                               BYTE *data, DWORD *size);
TV_EXPORT LONG RegSetValueEx(HKEY key, const char16_t *valueName, DWORD reserved, DWORD type,
                             const BYTE *data, DWORD size);
TV_EXPORT LONG RegDeleteValue(HKEY key, const char16_t *valueName);
// Deletes the sub-key (required, not empty) with everything below it.
TV_EXPORT LONG RegDeleteKey(HKEY key, const char16_t *subKey);
// nameChars in: the buffer's size in characters including the terminator; out: the name's
// length without it. Too small a name buffer gives ERROR_MORE_DATA.
TV_EXPORT LONG RegEnumKeyEx(HKEY key, DWORD index, char16_t *name, DWORD *nameChars,
                            DWORD *reserved, char16_t *keyClass, DWORD *keyClassChars,
                            void *lastWriteTime);
// As RegEnumKeyEx for the value's name, as RegQueryValueEx for its type and data (both may
// be null). The unnamed value enumerates with an empty name.
TV_EXPORT LONG RegEnumValue(HKEY key, DWORD index, char16_t *name, DWORD *nameChars,
                            DWORD *reserved, DWORD *type, BYTE *data, DWORD *dataSize);
TV_EXPORT LONG RegCloseKey(HKEY key);
TV_EXPORT LONG RegFlushKey(HKEY key);

// Binds a predefined root of the store of another device root (the desktop's device link
// speaks to a device this way); keys opened below the handle use that store. Close it with
// RegCloseKey.
TV_EXPORT LONG RegConnectDeviceRoot(const std::filesystem::path &deviceRoot, HKEY predefinedKey,
                                    HKEY *result);

// One problem found while reading a store's file.
struct RegistryDiagnostic {
    std::size_t line = 0; // 1-based line of the file
    std::u16string key;   // full path of the section the line is in; empty before the first
    std::string message;  // what is wrong, in English
};

// The problems of the last reading of the store of the current device root (or of the given
// root); empty when its file read cleanly or does not exist.
TV_EXPORT std::vector<RegistryDiagnostic> RegistryDiagnostics();
TV_EXPORT std::vector<RegistryDiagnostic>
RegistryDiagnostics(const std::filesystem::path &deviceRoot);

// The store file of a device root.
TV_EXPORT std::filesystem::path RegistryFilePath(const std::filesystem::path &deviceRoot);

} // namespace platform
