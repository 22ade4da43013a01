// A small code page 850 of the frame tests' own: its accented letters are national letters
// when asked, and it has no alternative apostrophe, dash or pseudo-graphics.
#pragma once

#include "tvframe/chunk_cutter.h"

#include <string_view>

namespace tvframe {
namespace frametest {

constexpr unsigned char kSmallEAcute = 0x82; // é in code page 850
constexpr unsigned char kCapitalEAcute = 0x90;

consteval CutterAlphabet Cp850(bool accentsAreLetters) {
    CutterAlphabet alphabet;
    for (int c = 0; c < 0x20; ++c)
        alphabet.classes[c] = kControlOrGraphic;
    for (int c = 'a'; c <= 'z'; ++c)
        alphabet.classes[c] = kLatinSmall;
    for (int c = 'A'; c <= 'Z'; ++c)
        alphabet.classes[c] = kLatinCapital;
    for (int c = '0'; c <= '9'; ++c)
        alphabet.classes[c] = kDigitOrDollar;
    for (const char c : std::string_view("!\"(),;<>?[]{}"))
        alphabet.classes[static_cast<unsigned char>(c)] = kSeparator;
    for (const char c : std::string_view("&'*-./:\\_"))
        alphabet.classes[static_cast<unsigned char>(c)] = kWordInnerMark;
    if (accentsAreLetters) {
        alphabet.classes[kSmallEAcute] = kNationalSmall;
        alphabet.classes[kCapitalEAcute] = kNationalCapital;
    }
    return alphabet;
}

} // namespace frametest
} // namespace tvframe
