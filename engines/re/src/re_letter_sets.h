// Sets of letters as tables made at compile time, for the tests that the syntax steps and the
// output ask at every word or character.
#pragma once

#include <array>
#include <string_view>

namespace rexlat {

// A set of letters as a table made at compile time, for the tests that ask one at every word
// or character: a test is one load. The terminator 0 is no member, as for InSet.
struct LetterSet {
    std::array<bool, 256> in{};
    bool operator()(char c) const { return in[static_cast<unsigned char>(c)]; }
    bool operator()(unsigned char c) const { return in[c]; }
};

consteval LetterSet MakeLetterSet(std::string_view letters) {
    LetterSet set;
    for (const char c : letters)
        set.in[static_cast<unsigned char>(c)] = true;
    set.in[0] = false;
    return set;
}

} // namespace rexlat
