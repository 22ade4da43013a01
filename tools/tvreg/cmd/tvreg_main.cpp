// tvreg: reads and sets values in the registry of the device root (TRALVEX_DEVICE_ROOT, else
// the user's default device).
//
//   tvreg set [--if-missing] KEY NAME VALUE
//   tvreg get KEY NAME
//
// KEY is a full key path ("HKEY_CURRENT_USER\Software\Kestrune"), NAME a value name or "@"
// for the key's unnamed value, VALUE "sz:TEXT" or "dword:XXXXXXXX".
#include "tvreg/registry_value.h"

#include <iostream>
#include <string>
#include <string_view>

namespace {

int Usage() {
    std::cerr << "usage: tvreg set [--if-missing] KEY NAME sz:TEXT|dword:XXXXXXXX\n"
                 "       tvreg get KEY NAME\n";
    return 2;
}

int Set(int argc, char **argv) {
    int next = 2;
    bool onlyIfMissing = false;
    if (next < argc && std::string_view(argv[next]) == "--if-missing") {
        onlyIfMissing = true;
        ++next;
    }
    if (argc - next != 3) {
        return Usage();
    }
    tvreg::RegistryValue value;
    std::string error;
    if (!tvreg::ParseValue(argv[next + 2], value, error)) {
        std::cerr << "tvreg: " << argv[next + 2] << ": " << error << "\n";
        return 2;
    }
    bool written = false;
    const platform::LONG status =
        tvreg::SetValue(argv[next], argv[next + 1], value, onlyIfMissing, written);
    if (status != platform::ERROR_SUCCESS) {
        std::cerr << "tvreg: cannot set " << argv[next] << " " << argv[next + 1] << " (error "
                  << status << ")\n";
        return 1;
    }
    return 0;
}

int Get(int argc, char **argv) {
    if (argc != 4) {
        return Usage();
    }
    tvreg::RegistryValue value;
    const platform::LONG status = tvreg::GetValue(argv[2], argv[3], value);
    if (status != platform::ERROR_SUCCESS) {
        std::cerr << "tvreg: no value " << argv[2] << " " << argv[3] << " (error " << status
                  << ")\n";
        return 1;
    }
    std::cout << tvreg::FormatValue(value) << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string_view command = argv[1];
    if (command == "set") {
        return Set(argc, argv);
    }
    if (command == "get") {
        return Get(argc, argv);
    }
    return Usage();
}
