// The Russian-English direction of the engine host: the built data of
// data/ru-en (RU_EN_BUILT_DIR, the files RU_EN_FILES names) and the synthesis
// module REGENMOD (REGENMOD_LIBRARY_PATH) copied into the folder.
#include "engine_host.h"

#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzzsupport {

namespace {
constexpr char kPrefix[] = "RE";
constexpr const char *kFiles[] = {RU_EN_FILES};
} // namespace

const char *DirectionPrefix() {
    return kPrefix;
}

void LayOutDirection() {
    CopyBuiltFiles(RU_EN_BUILT_DIR, kFiles, "Russian-English");
    std::error_code error;
    std::filesystem::copy_file(REGENMOD_LIBRARY_PATH, Folder() / "REGENMOD.so", error);
    if (error) {
        std::fprintf(stderr, "cannot lay out the synthesis module: %s\n", error.message().c_str());
        std::abort();
    }
}

} // namespace fuzzsupport
