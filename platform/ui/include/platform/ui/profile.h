// Profile settings of an application ("section" / "entry" values below the
// application's registry key) and its recent-file list.
#pragma once

#include "platform/export.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

// Where profile values live. keyPath is the key below HKEY_CURRENT_USER, for
// example u"Software\\Kestrune\\Vidizi TRALVEX\\Vidizi TRALVEX\\Fonts".
class TV_EXPORT ProfileStore {
public:
    virtual ~ProfileStore() = default;
    virtual std::optional<std::int32_t> ReadInt(const std::u16string &keyPath,
                                                const std::u16string &name) = 0;
    virtual std::optional<std::u16string> ReadString(const std::u16string &keyPath,
                                                     const std::u16string &name) = 0;
    virtual bool WriteInt(const std::u16string &keyPath, const std::u16string &name,
                          std::int32_t value) = 0;
    virtual bool WriteString(const std::u16string &keyPath, const std::u16string &name,
                             const std::u16string &value) = 0;
};

// The profile in the device's registry, below HKEY_CURRENT_USER.
class TV_EXPORT RegistryProfileStore : public ProfileStore {
public:
    std::optional<std::int32_t> ReadInt(const std::u16string &keyPath,
                                        const std::u16string &name) override;
    std::optional<std::u16string> ReadString(const std::u16string &keyPath,
                                             const std::u16string &name) override;
    bool WriteInt(const std::u16string &keyPath, const std::u16string &name,
                  std::int32_t value) override;
    bool WriteString(const std::u16string &keyPath, const std::u16string &name,
                     const std::u16string &value) override;
};

// The most recently opened files, newest first, at most a fixed number of
// them; a name already in the list moves to the front (names compare ignoring
// case, as the device's file system does).
class TV_EXPORT CRecentFileList {
public:
    static constexpr int kMaxCapacity = 16; // command ids 57616..57631

    explicit CRecentFileList(int capacity);

    void Add(const std::u16string &path);
    void Remove(int index);
    int GetSize() const { return static_cast<int>(files_.size()); }
    int GetCapacity() const { return capacity_; }
    // Empty for an index outside the list.
    std::u16string operator[](int index) const;

    // "Recent File List" / "File1".. in the profile.
    void ReadList(ProfileStore &store, const std::u16string &appKeyPath);
    void WriteList(ProfileStore &store, const std::u16string &appKeyPath) const;

private:
    int capacity_;
    std::vector<std::u16string> files_;
};

} // namespace platform::ui
