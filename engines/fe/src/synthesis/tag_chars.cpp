/*
 * Tests text bytes against a 256-entry table built at compile time from kTagChars, so a check
 * costs one lookup however many tags there are.
 */
#include "synthesis/tag_chars.h"

#include <array>

namespace fexlat {

namespace {

constexpr std::array<bool, 256> MakeTagTable() {
    std::array<bool, 256> table{};
    for (const char *c = kTagChars; *c != 0; ++c)
        table[static_cast<unsigned char>(*c)] = true;
    return table;
}

constexpr std::array<bool, 256> kIsTag = MakeTagTable();

} // namespace

int IsTagChar(unsigned char c) {
    return kIsTag[c] ? 1 : 0;
}

const char *SkipTagChars(TranslationContext &, const char *text) {
    if (text == nullptr)
        return "";
    // The zero byte is not in the table, so the loop stops there.
    while (*text == ' ' || kIsTag[static_cast<unsigned char>(*text)])
        ++text;
    return text;
}

} // namespace fexlat
