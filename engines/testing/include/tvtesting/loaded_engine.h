// An engine library loaded as a host outside the build loads it: the built
// engine, VOCAB32 and their neighbours copied into a folder of their own,
// loaded from there by path with dlopen (RTLD_NOW | RTLD_LOCAL), the entry
// points bound by name. The host opens its dictionary sets with the VOCAB32
// it loaded, which is the one the engine links.
#pragma once

#include "tralvex/engine_api.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tvtesting {

// Paths of the built libraries a host copies; the CMake helper
// tralvex_engine_library_test names them (TVTESTING_BUILT_LIBRARIES).
struct BuiltLibraries {
    std::string engine;
    std::string vocab32;
    std::vector<std::string> neighbours; // copied beside them, loaded by the run path
};

// A folder of its own holding copies of built libraries; removed again.
class LibraryFolder {
public:
    explicit LibraryFolder(const std::vector<std::string> &builtFiles);
    ~LibraryFolder();
    LibraryFolder(const LibraryFolder &) = delete;
    LibraryFolder &operator=(const LibraryFolder &) = delete;

    // The copy of a library, by its file name.
    std::string File(const std::string &fileName) const;
    const std::filesystem::path &Path() const { return path; }

private:
    std::filesystem::path path;
};

class LoadedEngine {
public:
    explicit LoadedEngine(const BuiltLibraries &built);
    ~LoadedEngine();
    LoadedEngine(const LoadedEngine &) = delete;
    LoadedEngine &operator=(const LoadedEngine &) = delete;

    // Empty when both libraries are loaded and every entry of ordinals 1 to
    // 10 is bound; else what failed.
    const std::string &Error() const { return error; }

    // A dictionary set opened with the loaded VOCAB32; kDictHandleFailed (-1)
    // when it cannot be opened.
    std::intptr_t OpenDictionary(const std::string &directory, const char *prefix);
    void CloseDictionary(std::intptr_t handle);

    // The folder the libraries were loaded from.
    const LibraryFolder &Folder() const { return folder; }
    // The copy of the engine library the host loaded.
    const std::string &EnginePath() const { return enginePath; }
    void *Symbol(const char *name) const;
    // An export of the loaded VOCAB32, for what a host asks it directly.
    void *VocabularySymbol(const char *name) const;

    TranslateProc translate = nullptr;
    MainInitProc mainInit = nullptr;
    MainDoneProc mainDone = nullptr;
    TransliterationProc transliteration = nullptr;
    IsInDictProc isInDict = nullptr;
    GetBasesProc getBases = nullptr;
    UpdateCallbackProc updateCallback = nullptr;
    XTranslateProc xTranslate = nullptr;
    NewContextProc newContext = nullptr;
    DeleteContextProc deleteContext = nullptr;
    // Ordinal 11, which only the engines whose base-form query has modes
    // export; null for the others (not an error).
    GetBasesExProc getBasesEx = nullptr;

private:
    template <typename Fn> void Bind(Fn &fn, const char *name);

    LibraryFolder folder;
    std::string enginePath;
    std::string error;
    void *vocab = nullptr;
    void *engine = nullptr;
    using OpenProc = std::intptr_t (*)(const char *, const char *);
    // DoneDictionary answers the handle it was given.
    using CloseProc = std::intptr_t (*)(std::intptr_t);
    OpenProc openDictionary = nullptr;
    CloseProc closeDictionary = nullptr;
};

} // namespace tvtesting

// The built libraries of the including test, as the CMake helper defines them.
#define TVTESTING_BUILT_LIBRARIES                                                                  \
    ::tvtesting::BuiltLibraries {                                                                  \
        TVTESTING_ENGINE_LIBRARY, TVTESTING_VOCAB32_LIBRARY, {                                     \
            TVTESTING_NEIGHBOUR_LIBRARIES                                                          \
        }                                                                                          \
    }
