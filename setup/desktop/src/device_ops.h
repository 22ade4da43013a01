// One step each of the worker on the device: a file copied or deleted, a registry line
// written or deleted, the core's shortcuts. Every change an installation makes is kept in a
// journal, so that a failed or cancelled feature can be rolled back.
#pragma once

#include "setup/registry_line.h"
#include "setup/setup_worker.h"

#include "platform/win_types.h"

#include <filesystem>
#include <string>
#include <vector>

namespace setup {

struct Journal {
    struct File {
        std::u16string path;
        std::u16string backup; // the file it replaced, kept until the feature is complete
    };
    struct Value {
        std::u16string key;
        std::u16string name;
        bool existed = false;
        platform::DWORD type = 0;
        std::vector<platform::BYTE> data;
    };
    std::vector<std::u16string> folders; // created, in order
    std::vector<File> files;
    std::vector<std::u16string> keys; // created, in order
    std::vector<Value> values;
};

// Undoes what the journal holds and empties it.
void RollBack(Journal &journal);
// Makes the journal's changes final: the replaced files' copies are deleted.
void Commit(Journal &journal);

std::u16string JoinDevicePath(std::u16string_view folder, std::u16string_view name);

bool CopyFileToDevice(const std::filesystem::path &source, const std::u16string &folder,
                      const std::string &name, Journal &journal, SetupUi &ui);
// False (after a report) when the file was not there to delete.
bool DeleteDeviceFile(const std::u16string &folder, const std::string &name, SetupUi &ui);

bool WriteRegistryLine(const RegistryLine &line, Journal &journal, SetupUi &ui);
void DeleteRegistryValue(const RegistryLine &line);
// Deletes each key below HKEY_CURRENT_USER, in the order given, that holds no value and no key.
void DeleteEmptyKeys(const std::vector<std::string> &keys);
bool DeleteRegistryKey(const RegistryLine &line);

bool CreateShortcuts(const std::u16string &mainProgram, const std::u16string &launcher,
                     Journal &journal);
void DeleteShortcuts();

// Deletes the other direction keys below "Directions" that carry the same prefix as the
// given direction key: a direction set up under another name before must not be listed
// twice.
void RemoveDuplicateDirections(const std::u16string &directionKey);

} // namespace setup
