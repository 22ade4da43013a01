/*
 * Lists the folders from which the process has loaded a library of the given file name; more than
 * one entry means it was loaded from several paths.
 */
#include "tvtesting/loaded_folders.h"

#include <link.h>

namespace tvtesting {

std::vector<std::filesystem::path> LoadedFolders(std::string_view fileName) {
    struct Search {
        std::string_view fileName;
        std::vector<std::filesystem::path> folders;
    } search{fileName, {}};
    // The C callback cannot capture, so the search travels through the data pointer.
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *data) {
            auto *s = static_cast<Search *>(data);
            const std::filesystem::path object(info->dlpi_name != nullptr ? info->dlpi_name : "");
            if (object.filename() == s->fileName)
                s->folders.push_back(std::filesystem::weakly_canonical(object).parent_path());
            // Zero continues the walk, so later copies are found too.
            return 0;
        },
        &search);
    return search.folders;
}

} // namespace tvtesting
