// The French-English direction of the engine host: the built data of data/fr-en
// (FR_EN_BUILT_DIR, the files FR_EN_FILES names) copied into the folder.
#include "engine_host.h"

#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzzsupport {

namespace {
constexpr char kPrefix[] = "FE";
constexpr const char *kFiles[] = {FR_EN_FILES};
} // namespace

const char *DirectionPrefix() {
    return kPrefix;
}

void LayOutDirection() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const char *file : kFiles)
        if (!error)
            fs::copy_file(fs::path(FR_EN_BUILT_DIR) / file, Folder() / file, error);
    if (error) {
        std::fprintf(stderr, "cannot lay out the French-English data: %s\n",
                     error.message().c_str());
        std::abort();
    }
}

} // namespace fuzzsupport
