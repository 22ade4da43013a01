// What the Russian-English benchmarks share: UTF-8 Cyrillic words in code page 866, and the
// direction as the translator finds it on the device — the built data and the synthesis module
// in the direction's folder under a temporary device root (names are found without regard to
// case there, as on the handheld), the engine and its dictionary library loaded through the test
// kit and initialised.
#pragma once

#include "rexlat32/rexlat32.h"

#include "tvtesting/engine_session.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace rebench {

// UTF-8 Cyrillic text in code page 866; empty when it holds anything else.
inline std::string ToCp866(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if ((b != 0xD0 && b != 0xD1) || i + 1 >= utf8.size())
            return {};
        const unsigned cp = ((b & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        if (cp >= 0x410 && cp <= 0x42F)
            out += static_cast<char>(0x80 + (cp - 0x410));
        else if (cp >= 0x430 && cp <= 0x43F)
            out += static_cast<char>(0xA0 + (cp - 0x430));
        else if (cp >= 0x440 && cp <= 0x44F)
            out += static_cast<char>(0xE0 + (cp - 0x440));
        else if (cp == 0x451)
            out += static_cast<char>(0xF1);
        else
            return {};
        i += 2;
    }
    return out;
}

// UTF-8 text in code page 866: Cyrillic letters converted, ASCII kept, any other character
// a blank.
inline std::string TextToCp866(const std::string &utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
        length = std::min(length, utf8.size() - i);
        if (length == 1) {
            out += static_cast<char>(b);
        } else {
            const std::string letter = ToCp866(utf8.substr(i, length));
            out += letter.empty() ? std::string(" ") : letter;
        }
        i += length;
    }
    return out;
}

class LoadedDirection {
public:
    // Lays the direction out and loads it; Problem() is empty when that worked.
    explicit LoadedDirection(const std::filesystem::path &built) {
        std::string pattern = (std::filesystem::temp_directory_path() / "rebench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            problem = "cannot make a temporary folder";
            return;
        }
        root = pattern;
        const std::filesystem::path folder = root / "Program Files" / "TRALVEX" / "RE";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        for (const char *file : kDataFiles)
            if (!error)
                std::filesystem::copy_file(built / file, folder / file, error);
        if (!error)
            std::filesystem::copy_file(REGENMOD_LIBRARY_PATH, folder / "REGENMOD.so", error);
        if (error) {
            problem = "cannot lay out the data of " + built.string() + ": " + error.message();
            return;
        }
        setenv("TRALVEX_DEVICE_ROOT", root.c_str(), 1);
        problem = session.Start(kDirectory, kPrefix);
    }
    ~LoadedDirection() {
        std::error_code error;
        if (!root.empty())
            std::filesystem::remove_all(root, error);
    }
    LoadedDirection(const LoadedDirection &) = delete;
    LoadedDirection &operator=(const LoadedDirection &) = delete;

    const std::string &Problem() const { return problem; }
    template <typename Proc> Proc Entry(const char *name) const {
        return reinterpret_cast<Proc>(session.Symbol(name));
    }

private:
    static constexpr char kPrefix[] = "RE";
    static constexpr char kDirectory[] = "\\Program Files\\TRALVEX\\RE\\";
    static constexpr const char *kDataFiles[] = {"GENDICT.RE", "FLEX.RE",    "PREFIX.RE",
                                                 "TREE.RE",    "LEXADJ.RE",  "LEXVERB.RE",
                                                 "grammar.re", "USERDICT.RE"};
    std::string problem;
    std::filesystem::path root;
    // Declared after the root: the engine ends and is unloaded before its data goes.
    tvtesting::EngineSession session{TVTESTING_BUILT_LIBRARIES};
};

} // namespace rebench
