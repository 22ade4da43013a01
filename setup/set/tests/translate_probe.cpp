// A host program that sits in the installed core folder, as the translator does, and
// translates its first argument through the installed direction whose prefix is the second
// argument (the first direction when there is none). It prints the number of directions, the
// translation as UTF-8, and the file the direction's engine library was mapped from; it
// exits 1 when the dictionary library, the direction or its engine is missing.
#include "translator/dictionary_api.h"
#include "translator/directions.h"
#include "translator/translate_text.h"

#include "platform/device_root.h"
#include "platform/library.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The first file mapped into this process whose name holds the text, compared without
// regard to case; "" when there is none.
std::string MappedFile(const std::string &text) {
    std::ifstream maps("/proc/self/maps");
    const auto lower = [](std::string s) {
        for (char &c : s) {
            c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        }
        return s;
    };
    const std::string wanted = lower(text);
    for (std::string line; std::getline(maps, line);) {
        const std::size_t slash = line.find('/');
        if (slash == std::string::npos) {
            continue;
        }
        const std::string path = line.substr(slash);
        if (lower(path.substr(path.rfind('/') + 1)).find(wanted) != std::string::npos) {
            return path;
        }
    }
    return {};
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2 && argc != 3) {
        return 2;
    }
    platform::HMODULE vocab = platform::LoadLibrary(std::string_view("VOCAB32.DLL"));
    if (vocab == nullptr || !translator::BindDictionaryLibrary(vocab)) {
        std::fprintf(stderr, "no dictionary library\n");
        return 1;
    }
    translator::DirectionList list;
    if (!translator::LoadDirections(list)) {
        std::fprintf(stderr, "no direction\n");
        return 1;
    }
    int index = 0;
    if (argc == 3) {
        std::u16string prefix;
        platform::Utf8ToUtf16(argv[2], prefix);
        index = -1;
        for (int i = 0; i < list.Count() && index < 0; ++i) {
            if (list.At(i)->prefix == prefix) {
                index = i;
            }
        }
    }
    if (!list.SetCurrent(index)) {
        std::fprintf(stderr, "the direction cannot be used\n");
        return 1;
    }
    std::u16string source;
    platform::Utf8ToUtf16(argv[1], source);
    std::string out;
    platform::Utf16ToUtf8(translator::TranslateText(*list.directions[index], source), out);
    std::string prefix;
    platform::Utf16ToUtf8(list.directions[index]->prefix, prefix);
    std::printf("%d\n%s\n%s\n", list.Count(), out.c_str(), MappedFile(prefix + "XLAT32").c_str());
    translator::ReleaseDirections(list);
    translator::SetDictionaryApi({});
    platform::FreeLibrary(vocab);
    return 0;
}
