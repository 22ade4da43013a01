/*
 * Loads the synthesis library into one process-wide record and gives the engine its entry
 * pointers. Binding fills the record in stages: the module handle, then the entry pointers once
 * all are found, then the library's own link call, whose status is returned. Unbinding undoes
 * whichever stages were reached, so it also serves after a bind that stopped half way.
 */
#include "synthesis_binding.h"

#include "rexlat32/rexlat32.h"

#include "platform/library.h"

#include <string>

namespace rexlat {

namespace {

// Windows' MAX_PATH: the widened name the loader takes.
constexpr std::size_t kModulePathCapacity = 260;

} // namespace

SynthesisModule &Synthesis() {
    static SynthesisModule module;
    return module;
}

std::int32_t BindSynthesisModule(const char *directory) {
    SynthesisModule &synthesis = Synthesis();
    // No separator is added, so a directory that is not empty has to end with one.
    const std::string path =
        std::string(directory != nullptr ? directory : "") + regenmod::kModuleFileName;
    // The limit counts the terminator: 259 characters pass, 260 are refused before any load.
    if (path.size() >= kModulePathCapacity)
        return rexlat32::kStatusNoSynthesisModule;
    platform::HMODULE module = platform::LoadLibrary(path);
    if (module == nullptr)
        return rexlat32::kStatusNoSynthesisModule;
    // Stored before the entries are checked, so that UnbindSynthesisModule can free the module
    // even when a lookup fails.
    synthesis.module = module;
    // All five are looked up before any is tested.
    void *link = platform::GetProcAddress(module, regenmod::kLinkEntry);
    void *done = platform::GetProcAddress(module, regenmod::kDoneEntry);
    void *newContext = platform::GetProcAddress(module, regenmod::kNewContextEntry);
    void *deleteContext = platform::GetProcAddress(module, regenmod::kDeleteContextEntry);
    void *pass = platform::GetProcAddress(module, regenmod::kPassEntry);
    if (link == nullptr || done == nullptr || newContext == nullptr || deleteContext == nullptr ||
        pass == nullptr)
        return rexlat32::kStatusNoSynthesisModule;
    synthesis.link = platform::ProcAs<XsintLinkProc>(link);
    synthesis.done = platform::ProcAs<XsintDoneProc>(done);
    synthesis.newContext = platform::ProcAs<SynthesisNewContextProc>(newContext);
    synthesis.deleteContext = platform::ProcAs<SynthesisDeleteContextProc>(deleteContext);
    synthesis.pass = platform::ProcAs<XsintPasProc>(pass);
    // A module that cannot load its own tables would synthesise with empty ones.
    return synthesis.link(directory);
}

void UnbindSynthesisModule() {
    SynthesisModule &synthesis = Synthesis();
    // The done entry is code inside the module, so it must run before FreeLibrary. The reset at
    // the end makes a second call do nothing.
    if (synthesis.done != nullptr)
        synthesis.done(0);
    if (synthesis.module != nullptr)
        platform::FreeLibrary(synthesis.module);
    synthesis = SynthesisModule{};
}

} // namespace rexlat
