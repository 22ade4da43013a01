// A host program that sits in the installed core folder, as the translator does, and
// translates its argument through the installed direction: it prints the translation as
// UTF-8 and the number of directions, or exits 1.
#include "translator/dictionary_api.h"
#include "translator/directions.h"
#include "translator/translate_text.h"

#include "platform/device_root.h"
#include "platform/library.h"

#include <cstdio>

int main(int argc, char **argv) {
    if (argc != 2) {
        return 2;
    }
    platform::HMODULE vocab = platform::LoadLibrary(std::string_view("VOCAB32.DLL"));
    if (vocab == nullptr || !translator::BindDictionaryLibrary(vocab)) {
        std::fprintf(stderr, "no dictionary library\n");
        return 1;
    }
    translator::DirectionList list;
    if (!translator::LoadDirections(list) || !list.SetCurrent(0)) {
        std::fprintf(stderr, "no direction\n");
        return 1;
    }
    std::u16string source;
    platform::Utf8ToUtf16(argv[1], source);
    std::string out;
    platform::Utf16ToUtf8(translator::TranslateText(*list.directions[0], source), out);
    std::printf("%d\n%s\n", list.Count(), out.c_str());
    translator::ReleaseDirections(list);
    translator::SetDictionaryApi({});
    platform::FreeLibrary(vocab);
    return 0;
}
