// Where the process loaded a library from: a host's test that one VOCAB32
// is in the process, and that it is the copy the host loaded.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace tvtesting {

// The folders of every loaded object with the given file name, one entry per
// object, in the order the dynamic loader lists them.
std::vector<std::filesystem::path> LoadedFolders(std::string_view fileName);

} // namespace tvtesting
