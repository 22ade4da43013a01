#include "ru_en_device.h"

#include "translator/dictionary_api.h"
#include "vocab32/vocab32.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace enru {

namespace {

constexpr const char *kDataFiles[] = {"GENDICT.RE", "FLEX.RE",    "PREFIX.RE",  "TREE.RE",
                                      "LEXADJ.RE",  "LEXVERB.RE", "grammar.re", "USERDICT.RE"};

// The direction's entries as the installation writes them, with the general template that
// names the sample user dictionary.
constexpr char kRegistry[] =
    "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\RE]\n"
    "\"DirID\"=dword:00010002\n"
    "\"Prefix\"=sz:\"RE\"\n"
    "\"Path\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\RE\"\n"
    "\"Name\"=sz:\"Russian-English\"\n"
    "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\RE\\Templates\\General]\n"
    "\"0\"=sz:\"\\\\Program Files\\\\TRALVEX\\\\RE\\\\USERDICT.RE\"\n";

} // namespace

RuEnDevice::RuEnDevice() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tvruen-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary device root");
    root_ = pattern;
    if (const char *previous = std::getenv("TRALVEX_DEVICE_ROOT")) {
        previousRoot_ = previous;
        hadPreviousRoot_ = true;
    }
    setenv("TRALVEX_DEVICE_ROOT", root_.c_str(), 1);

    data_ = root_ / "Program Files" / "TRALVEX" / "RE";
    std::filesystem::create_directories(data_);
    std::filesystem::copy_file(REXLAT32_PATH, data_ / "REXLAT32.so");
    std::filesystem::copy_file(REGENMOD_PATH, data_ / "REGENMOD.so");
    for (const char *file : kDataFiles)
        std::filesystem::copy_file(std::filesystem::path(RU_EN_BUILT_DIR) / file, data_ / file);
    std::ofstream(root_ / "registry.txt", std::ios::binary) << kRegistry;

    translator::SetDictionaryApi(translator::DictionaryApi{
        &::InitDictionary, &::DoneDictionary, &::DoneUserDictionary, &::SetUserDictionaryOpen});
    if (!translator::LoadDirections(list_) || list_.Count() != 1) {
        problem_ = "the registry names no usable direction";
        return;
    }
    translator::TranslationDirection *direction = list_.At(0);
    if (!translator::AcquireDirection(*direction)) {
        problem_ =
            "the direction cannot be acquired: " + translator::DictionaryFailureCause(*direction);
        return;
    }
    direction_ = direction;
}

RuEnDevice::~RuEnDevice() {
    translator::ReleaseDirections(list_);
    translator::SetDictionaryApi(translator::DictionaryApi{});
    if (hadPreviousRoot_)
        setenv("TRALVEX_DEVICE_ROOT", previousRoot_.c_str(), 1);
    else
        unsetenv("TRALVEX_DEVICE_ROOT");
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}

} // namespace enru
