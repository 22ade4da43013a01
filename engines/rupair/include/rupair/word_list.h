// The word list of one chunk: word nodes in sentence order, each with its
// translation alternatives (readings), each reading an ordered list of
// variants, one per Russian word of the alternative.
#pragma once

#include "rupair/pointer_array.h"
#include "rupair/sentence_item.h"
#include "tvcommon/recycled_blocks.h"

#include <array>
#include <cstdint>
#include <memory>

namespace rupair {

using tvcommon::RecycledBlock;

inline constexpr int kVariantTextLength = 86;
inline constexpr int kWordTextLength = 40;
inline constexpr std::int16_t kWordListCapacity = 250;
inline constexpr std::int16_t kWordListGrowth = 250;
// A form code of this value or more carries the flag on top of the code.
inline constexpr std::int16_t kFormFlag = 1000;

// One Russian word (or fixed text) of an alternative.
struct ReadingVariant : RecycledBlock {
    std::int16_t paradigm = 0;
    std::int16_t form = 0;
    std::array<char, kVariantTextLength + 1> text{};
};

// A new variant, its text cut to 86 characters; null when out of memory. The
// caller owns it until a WordReading takes it.
ReadingVariant *MakeReadingVariant(const char *text, std::int16_t paradigm, std::int16_t form);
// Paradigm of a form-only variant.
std::int16_t GetDefaultParadigm();
// 1 when low < value < high, else 0.
std::int16_t IsInOpenRange(std::int16_t value, std::int16_t low, std::int16_t high);
// The token class a node keeps: the suffix marks P, R and S fold to 'W'.
char FoldTokenClass(char tokenClass);

// An index as the pointer array takes it; -1 (outside every array) when it does not fit.
inline std::int16_t ToIndex16(int i) {
    return i < 0 || i > INT16_MAX ? std::int16_t{-1} : static_cast<std::int16_t>(i);
}

// One alternative of a word: owned ReadingVariant blocks.
class WordReading : public CPointerArray, public RecycledBlock {
public:
    explicit WordReading(std::int16_t capacity = 1, std::int16_t growth = 1);
    ~WordReading() override;
    void DeleteElement(void *element) override;

    // Duplicates every variant of other (capacity its variant count, growth 1).
    void CopyFrom(const WordReading &other);

    // Variant at a 0-based index, null outside the reading (inline: the rules ask it for
    // every word they test).
    ReadingVariant *Variant(int v) const {
        return static_cast<ReadingVariant *>(GetAt(ToIndex16(v)));
    }
    // Takes the variant; it is released when it cannot be stored. 1 or 0.
    int InsertVariant(int v, ReadingVariant *variant);
    int AppendVariant(ReadingVariant *variant) { return InsertVariant(GetCount(), variant); }
};

// The part of a word node that dictionary records fill: English form, code
// and the owned readings.
class WordNodeBase : public CPointerArray, public RecycledBlock {
public:
    WordNodeBase();
    WordNodeBase(std::int16_t capacity, std::int16_t growth);
    ~WordNodeBase() override;
    void DeleteElement(void *element) override;

    // Capacity the other's reading count, growth 10; English form, code and
    // duplicates of every reading, in order.
    void CopyFrom(const WordNodeBase &other);
    // Deletes every reading and starts over with the given storage.
    void ClearReadings(std::int16_t capacity, std::int16_t growth);

    // Reading at a 0-based index, null outside the node.
    WordReading *Reading(int r) const { return static_cast<WordReading *>(GetAt(ToIndex16(r))); }
    // Takes the reading; it is released when it cannot be stored. 1 or 0.
    int InsertReading(int r, WordReading *reading);
    int AppendReading(WordReading *reading) { return InsertReading(GetCount(), reading); }

    std::array<char, kWordTextLength + 1> englishForm{};
    // Position 0 the class letter, 27 the second class letter, 29 the case mark.
    std::array<char, kCodeLength> codeString{};
};

// One token (or a node a rule added or merged) of the chunk.
class WordNode : public WordNodeBase {
public:
    WordNode();

    // The base copy, then token class, end position, position handle and
    // phrase flag; the token text starts empty and the raw class is ' '.
    void CopyFrom(const WordNode &other);

    std::int16_t GetEndPosition() const { return endPosition; }

    std::uint8_t phraseFlag = 0;
    char tokenClassRaw = ' ';
    char tokenClass = ' ';
    std::int16_t endPosition = 0;
    std::array<char, kWordTextLength + 1> tokenText{};
    std::int32_t positionHandle = -1;
    // The word kind the Russian-English base-form service fills; 0 elsewhere.
    std::int16_t wordKind = 0;
};

// The word list of one chunk, addressed by 1-based word numbers.
class WordList : public CPointerArray {
public:
    WordList();
    ~WordList() override;
    void DeleteElement(void *element) override;

    // Node of a 1-based word number, null outside 1..count.
    WordNode *Node(int number) const {
        if (number < 1 || number > GetCount()) {
            return nullptr;
        }
        return static_cast<WordNode *>(GetAt(static_cast<std::int16_t>(number - 1)));
    }
    // Takes the node: appended when number is one past the count, else put in
    // place of the node there; a number outside the list, or no memory to
    // append, deletes it.
    void PlaceNode(std::unique_ptr<WordNode> node, int number);

    // The context's item array; not owned, set by the driver.
    SentenceItem *sentenceItems = nullptr;
};

} // namespace rupair
