/*
 * Builds a throwaway device root for one direction, points the environment at it and lets the
 * translator core load the direction from there as if installed. The constructor has to lay out
 * files and registry text before it loads and acquires the direction, and the destructor undoes
 * this in reverse. Translate then carries UTF-8 text through UTF-16 and the acquired direction and
 * back, and the golden check calls it line by line.
 */
#include "direction_device.h"

#include "translator/dictionary_api.h"
#include "translator/translate_text.h"
#include "tvtesting/golden_file.h"
#include "vocab32/vocab32.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace enru {

namespace {

// The direction's entries as the installation writes them, with the general template that
// names the sample user dictionary.
std::string RegistryText(const DirectionSetup &setup) {
    // The closing bracket is left off so that the same text can open both the direction's key and
    // its template subkey.
    const std::string key =
        "[HKEY_CURRENT_USER\\Software\\Kestrune\\Vidizi TRALVEX\\Directions\\" + setup.prefix;
    // The backslashes come out doubled in the file, unlike those in the key. The path has to name
    // the same folder under the root that the constructor fills.
    const std::string path = "\\\\Program Files\\\\TRALVEX\\\\" + setup.prefix;
    return key + "]\n" + "\"DirID\"=dword:" + setup.dirId + "\n" + "\"Prefix\"=sz:\"" +
           setup.prefix + "\"\n" + "\"Path\"=sz:\"" + path + "\"\n" + "\"Name\"=sz:\"" +
           setup.name + "\"\n" + key + "\\Templates\\General]\n" + "\"0\"=sz:\"" + path +
           "\\\\USERDICT." + setup.prefix + "\"\n";
}

} // namespace

DirectionDevice::DirectionDevice(const DirectionSetup &setup) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (setup.tempTag + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so the pattern then holds the real folder name. A failure
    // throws before the environment is changed, as no destructor would run to restore it.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary device root");
    root_ = pattern;
    // Copied before setenv, which can invalidate the returned pointer. The flag tells a variable
    // that was set but empty from one that was not set.
    if (const char *previous = std::getenv("TRALVEX_DEVICE_ROOT")) {
        previousRoot_ = previous;
        hadPreviousRoot_ = true;
    }
    setenv("TRALVEX_DEVICE_ROOT", root_.c_str(), 1);

    data_ = root_ / "Program Files" / "TRALVEX" / setup.prefix;
    std::filesystem::create_directories(data_);
    for (const auto &[source, installed] : setup.modules)
        std::filesystem::copy_file(source, data_ / installed);
    for (const std::string &file : setup.dataFiles)
        std::filesystem::copy_file(setup.builtDir / file, data_ / file);
    // The temporary stream closes at the end of this statement, so the registry text is complete
    // on disk before the directions are loaded.
    std::ofstream(root_ / "registry.txt", std::ios::binary) << RegistryText(setup);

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
    // Set only after acquisition succeeds, so both early returns leave Direction() null with a
    // reason in Problem().
    direction_ = direction;
}

DirectionDevice::~DirectionDevice() {
    // Released while the dictionary functions are still installed and the files still exist.
    translator::ReleaseDirections(list_);
    translator::SetDictionaryApi(translator::DictionaryApi{});
    if (hadPreviousRoot_)
        setenv("TRALVEX_DEVICE_ROOT", previousRoot_.c_str(), 1);
    else
        unsetenv("TRALVEX_DEVICE_ROOT");
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(root_, error);
}
std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t code = c;
        std::size_t extra = 0;
        if (c >= 0xF0) {
            code = c & 0x07;
            extra = 3;
        } else if (c >= 0xE0) {
            code = c & 0x0F;
            extra = 2;
        } else if (c >= 0xC0) {
            code = c & 0x1F;
            extra = 1;
        }
        ++i;
        // Each further byte adds six bits: E2 82 AC starts as 2, becomes 0x82, then 0x20AC. The
        // bytes are not checked, so the text must be valid UTF-8; the size test only stops at a
        // cut-off end.
        for (std::size_t k = 0; k < extra && i < text.size(); ++k, ++i)
            code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
        // Codes above 16 bits become a surrogate pair: 0x1F600 less 0x10000 is 0xF600, which gives
        // D83D and DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // Joins a pair again, D83D DE00 to 0x1F600, and skips its second half. That half is taken
        // as a low surrogate without a check.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            // For example, 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// The direction must already be acquired, as DirectionDevice hands it out.
std::string Translate(translator::TranslationDirection &direction, const std::string &text) {
    return ToUtf8(translator::TranslateText(direction, FromUtf8(text)));
}

void ExpectGoldenText(translator::TranslationDirection &direction, const std::string &sentences,
                      const std::string &expected) {
    tvtesting::ExpectGoldenFile(sentences, expected, [&direction](const std::string &line) {
        return Translate(direction, line);
    });
}

} // namespace enru
