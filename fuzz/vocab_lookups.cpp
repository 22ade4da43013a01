/*
 * Runs a fixed list of texts through the lookups of an open dictionary set and throws every result
 * away, so only a crash or a sanitizer report counts. Two helpers turn each text into the form
 * their call takes, one length-prefixed and one zero-terminated with word slots. Ending, base and
 * gender lookups follow, with numbers that run past both ends of the small ranges. The caller
 * opens the set before and closes it afterwards.
 */
#include "vocab_lookups.h"

#include <array>
#include <cstring>
#include <string_view>

namespace fuzzsupport {

namespace {

// Keep each text to 255 bytes at most: both helpers copy it unchecked into 256 bytes, beside a
// length byte or a closing zero.
constexpr std::string_view kTexts[] = {
    "cat", "dog house", "the big city", "Run", "a", "water's", "day [x] book", "", "table of",
};

constexpr std::uint8_t kModes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

void ReadFN(DictHandle set, std::string_view text) {
    std::array<std::uint8_t, 256> prefixed{};
    // "cat" becomes 3, 'c', 'a', 't'; the empty text is a lone 0.
    prefixed[0] = static_cast<std::uint8_t>(text.size());
    std::memcpy(prefixed.data() + 1, text.data(), text.size());
    for (const std::int16_t first : {kGeneralDictionaryIndex, std::int16_t{0}}) {
        DictEntry word;
        DictPhraseEntry phrase;
        std::int16_t phraseLength = 0;
        std::uint8_t found = 0;
        std::int16_t dictIndex = first;
        std::int16_t phraseDictIndex = 0;
        DHReadFN(set, prefixed.data(), 0, &word, &phrase, &phraseLength, &found, &dictIndex,
                 &phraseDictIndex);
    }
}

void ReadExt(DictHandle set, std::string_view text, std::uint8_t mode) {
    std::array<char, 256> zeroTerminated{};
    std::memcpy(zeroTerminated.data(), text.data(), text.size());
    std::array<WordSlot, kDefaultSlotCount> slots{};
    // The modes that take the caller's slots get the text's words.
    std::int16_t filled = 0;
    std::size_t start = 0;
    // "the big city" fills three slots. After the last word start becomes size + 1, which ends the
    // loop; an empty text fills none.
    while (start < text.size() && filled < kDefaultSlotCount) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos)
            end = text.size();
        // Cutting at one less than the slot's text size leaves the closing zero from the
        // initialised array.
        const std::size_t n = std::min(end - start, kWordSlotTextSize - 1);
        std::memcpy(slots[filled].word, text.data() + start, n);
        slots[filled].segment = 1;
        ++filled;
        start = end + 1;
    }
    // The mask drops the whole-word bit, so a mode takes the same branch with and without it. In
    // these three modes the count passed is the full capacity, not the number of words filled: for
    // "cat", kDefaultSlotCount instead of 1.
    const bool ownSlots = (mode & 0x0F) == kExtModeWords || (mode & 0x0F) == kExtModeVerbWords ||
                          (mode & 0x0F) == kExtModeWordsApostrophe;
    DictEntry word;
    DictPhraseEntry phrase;
    std::int16_t phraseLength = kPhraseLengthBound;
    std::uint8_t modeByte = mode;
    std::int16_t dictIndex = kGeneralDictionaryIndex;
    std::int16_t slotCount = ownSlots ? kDefaultSlotCount : filled;
    DHReadExt(set, zeroTerminated.data(), 0, &word, &phrase, &phraseLength, &modeByte, &dictIndex,
              slots.data(), &slotCount, 1);
}

} // namespace

void LookUpEverything(DictHandle set) {
    for (const std::string_view text : kTexts) {
        ReadFN(set, text);
        for (const std::uint8_t mode : kModes) {
            ReadExt(set, text, mode);
            ReadExt(set, text, mode | kExtModeWholeWord);
        }
    }
    std::array<std::uint8_t, kEndingOutputSize> ending{};
    for (std::int16_t paradigm = 0; paradigm <= 12; ++paradigm)
        for (std::int16_t form = 0; form <= 64; ++form)
            DFLEX(set, ending.data(), paradigm, form);
    // Each edge is paired with 1, so one argument at a time is extreme. Doubled, 16383 still fits
    // 16 signed bits (32766), while 16384 does not (32768).
    for (const std::int16_t edge : {std::int16_t{-1}, std::int16_t{-32768}, std::int16_t{32767},
                                    std::int16_t{16383}, std::int16_t{16384}}) {
        DFLEX(set, ending.data(), edge, 1);
        DFLEX(set, ending.data(), 1, edge);
    }
    std::array<std::int16_t, kFlexBaseValues> bases{};
    GetFlexBases(set, bases.data());
    char gender[2];
    for (std::int16_t n = -1; n <= 301; ++n)
        GetGender(set, n, gender);
}

} // namespace fuzzsupport
