#include "tvtesting/loaded_engine.h"

#include <dlfcn.h>
#include <unistd.h>

#include <system_error>

namespace tvtesting {

namespace fs = std::filesystem;

namespace {

// Folders alive in this process.
int &LiveFolders() {
    static int live = 0;
    return live;
}

} // namespace

// One folder name per process: VOCAB32 stays loaded once a host has loaded
// it (it cannot be unloaded), and the loader finds it again only by the same
// path. A host loading it from a second path would hold a second VOCAB32,
// whose handles the engine's (bound by its name to the first) does not know.
LibraryFolder::LibraryFolder(const std::vector<std::string> &builtFiles)
    : path(fs::temp_directory_path() / ("tralvex-libs-" + std::to_string(::getpid()))) {
    fs::create_directories(path);
    ++LiveFolders();
    // A copy goes in under a name of its own and is renamed over the file:
    // a library of the folder that this process has loaded keeps its pages.
    for (const std::string &file : builtFiles) {
        const fs::path from(file);
        const fs::path to = path / from.filename();
        const fs::path part = path / (from.filename().string() + ".part");
        fs::copy_file(from, part, fs::copy_options::overwrite_existing);
        fs::rename(part, to);
    }
}

LibraryFolder::~LibraryFolder() {
    if (--LiveFolders() > 0)
        return;
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string LibraryFolder::File(const std::string &fileName) const {
    return (path / fileName).string();
}

namespace {

std::vector<std::string> AllFiles(const BuiltLibraries &built) {
    std::vector<std::string> files{built.engine, built.vocab32};
    files.insert(files.end(), built.neighbours.begin(), built.neighbours.end());
    return files;
}

std::string FileName(const std::string &path) {
    return fs::path(path).filename().string();
}

} // namespace

template <typename Fn> void LoadedEngine::Bind(Fn &fn, const char *name) {
    fn = reinterpret_cast<Fn>(::dlsym(engine, name));
    if (fn == nullptr && error.empty())
        error = std::string("no entry ") + name;
}

LoadedEngine::LoadedEngine(const BuiltLibraries &built) : folder(AllFiles(built)) {
    vocab = ::dlopen(folder.File(FileName(built.vocab32)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (vocab == nullptr) {
        error = ::dlerror();
        return;
    }
    openDictionary = reinterpret_cast<OpenProc>(::dlsym(vocab, "InitDictionary"));
    closeDictionary = reinterpret_cast<CloseProc>(::dlsym(vocab, "DoneDictionary"));
    enginePath = folder.File(FileName(built.engine));
    engine = ::dlopen(enginePath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (engine == nullptr) {
        error = ::dlerror();
        return;
    }
    Bind(translate, "Translate");
    Bind(mainInit, "MainInit");
    Bind(mainDone, "MainDone");
    Bind(transliteration, "Transliteration");
    Bind(isInDict, "IsInDict");
    Bind(getBases, "GetBases");
    Bind(updateCallback, "UpdateCallback");
    Bind(xTranslate, "XTranslate");
    Bind(newContext, "NewContext");
    Bind(deleteContext, "DeleteContext");
    getBasesEx = reinterpret_cast<GetBasesExProc>(::dlsym(engine, "GetBasesEx"));
    if (openDictionary == nullptr || closeDictionary == nullptr)
        error = "VOCAB32 lacks InitDictionary or DoneDictionary";
}

LoadedEngine::~LoadedEngine() {
    if (engine != nullptr)
        ::dlclose(engine);
    if (vocab != nullptr)
        ::dlclose(vocab);
}

std::intptr_t LoadedEngine::OpenDictionary(const std::string &directory, const char *prefix) {
    return openDictionary != nullptr ? openDictionary(directory.c_str(), prefix) : -1;
}

void LoadedEngine::CloseDictionary(std::intptr_t handle) {
    if (closeDictionary != nullptr && handle != -1)
        closeDictionary(handle);
}

void *LoadedEngine::Symbol(const char *name) const {
    return engine != nullptr ? ::dlsym(engine, name) : nullptr;
}

void *LoadedEngine::VocabularySymbol(const char *name) const {
    return vocab != nullptr ? ::dlsym(vocab, name) : nullptr;
}

} // namespace tvtesting
