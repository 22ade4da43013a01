// A loaded shared library, and the engine library of a translation direction with its bound
// entries.
#pragma once

#include "platform/win_types.h"
#include "tralvex/engine_api.h"
#include "translator/dictionary_api.h"

#include <string>
#include <string_view>

namespace translator {

class LibraryModule {
public:
    LibraryModule() = default;
    explicit LibraryModule(std::u16string_view fileName) { Load(fileName); }
    LibraryModule(const LibraryModule &) = delete;
    LibraryModule &operator=(const LibraryModule &) = delete;
    virtual ~LibraryModule();

    // Frees any loaded library and loads the named one (a device path, through the platform
    // loader); true when it loaded.
    bool Load(std::u16string_view fileName);
    void Free() noexcept;
    // The named entry, or null when no library is loaded or it has no such entry.
    void *GetEntry(const char *name) const;
    bool HasEntry() const noexcept { return module_ != nullptr; }
    bool HasEntry(const char *name) const { return GetEntry(name) != nullptr; }
    void Attach(platform::HMODULE module) noexcept;
    platform::HMODULE Detach() noexcept;
    platform::HMODULE Handle() const noexcept { return module_; }

private:
    platform::HMODULE module_ = nullptr;
};

class EngineLibrary : public LibraryModule {
public:
    EngineLibrary() = default;
    ~EngineLibrary() override;

    // Loads the engine, binds MainInit and Translate and starts it with MainInit (dictionary
    // handle, data folder, prefix). A library already loaded is kept as it is. False, with the
    // library freed, when it does not load, lacks MainInit or Translate, or MainInit fails in
    // its low 16 bits.
    bool LoadEngineLibrary(std::u16string_view fileName, DictionaryHandle dictionary,
                           std::u16string_view dataFolder, std::u16string_view prefix);
    // Stops the engine with MainDone (when it has one) and frees it.
    void Unload();

    TranslateProc Translate() const noexcept { return translate_; }
    TransliterationProc Transliteration() const noexcept { return transliteration_; }

private:
    TranslateProc translate_ = nullptr;
    TransliterationProc transliteration_ = nullptr;
};

// The file of a direction's engine: "Path" + "Prefix" + "XLAT32.DLL".
std::u16string EngineFileName(std::u16string_view path, std::u16string_view prefix);

} // namespace translator
