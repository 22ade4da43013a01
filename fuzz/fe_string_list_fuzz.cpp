// FEXLAT32's string list on fuzzed file bytes: the file is read into entries, saved and read
// again; no line may pass the line length, and the saved file reads back as many entries as
// were saved and one more.
#include "string_list.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::string Folder() {
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() /
                          ("fuzz-fe-string-list-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string input = Folder() + "/input.txt";
    const std::string saved = Folder() + "/saved.txt";
    std::ofstream(input, std::ios::binary)
        .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    fexlat::CStrngList list;
    const int entries = list.LoadFromFile(input.c_str());
    for (int i = 1; i <= entries; ++i)
        if (list.At(i).Length() > fexlat::kStringListLineLength) {
            std::fprintf(stderr, "entry %d of %d characters\n", i, list.At(i).Length());
            std::abort();
        }
    // An entry that ends in a carriage return loses it when read back; the number of lines
    // stays.
    if (entries > 0 && list.SaveToFile(saved.c_str()) == 1) {
        fexlat::CStrngList again;
        if (again.LoadFromFile(saved.c_str()) != entries + 1) {
            std::fprintf(stderr, "%d entries saved, %d read back\n", entries, again.Count());
            std::abort();
        }
    }
    return 0;
}
