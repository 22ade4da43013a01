/*
 * Builds and copies an owning tree: a list holds word nodes, a node its readings, and a reading
 * its variants. Each level stores untyped pointers in a CPointerArray and supplies the typed
 * delete for its own elements, so deleting one object frees everything below it. The CopyFrom
 * methods make deep copies that share no element with their source. Insertion hands ownership to
 * the container, and failed allocations are reported by null pointers or shorter contents instead
 * of exceptions.
 */
#include "rupair/word_list.h"

#include "rupair/strings.h"

#include <limits>
#include <new>

namespace rupair {

namespace {

constexpr std::int16_t kNodeCapacity = 1;
constexpr std::int16_t kNodeGrowth = 2;
constexpr std::int16_t kCopiedNodeGrowth = 10;
constexpr std::int16_t kCopiedReadingGrowth = 1;

template <std::size_t N> void CopyText(const char *src, std::array<char, N> &dst) {
    // CopyString writes up to size + 1 bytes, so N - 1 leaves the last byte of the array for the
    // terminator.
    CopyString(src, dst.data(), static_cast<std::int16_t>(N - 1));
}

} // namespace

// Answers null when memory runs out; otherwise the caller owns the variant. A null text is stored
// as an empty one, and a long text is cut to the array.
ReadingVariant *MakeReadingVariant(const char *text, std::int16_t paradigm, std::int16_t form) {
    auto *variant = new (std::nothrow) ReadingVariant;
    if (variant == nullptr) {
        return nullptr;
    }
    variant->paradigm = paradigm;
    variant->form = form;
    CopyText(text != nullptr ? text : "", variant->text);
    return variant;
}

std::int16_t GetDefaultParadigm() {
    return 0;
}

// Both bounds are excluded: with low 5 and high 10, the values 6 to 9 answer 1, while 5 and 10
// answer 0.
std::int16_t IsInOpenRange(std::int16_t value, std::int16_t low, std::int16_t high) {
    return low < value && value < high ? 1 : 0;
}

char FoldTokenClass(char tokenClass) {
    return tokenClass == 'P' || tokenClass == 'R' || tokenClass == 'S' ? 'W' : tokenClass;
}

// WordReading

WordReading::WordReading(std::int16_t capacity, std::int16_t growth)
    : CPointerArray(capacity, growth) {}

WordReading::~WordReading() {
    // The elements have to go here: once the base class destructor runs, an override of
    // DeleteElement in this class is no longer reached.
    DeleteAll();
}

void WordReading::DeleteElement(void *element) {
    delete static_cast<ReadingVariant *>(element);
}

void WordReading::CopyFrom(const WordReading &other) {
    // Copying onto itself must stop here, because DeleteAll would destroy the variants about to be
    // read.
    if (&other == this) {
        return;
    }
    DeleteAll();
    SetGrowth(kCopiedReadingGrowth);
    Reserve(other.GetCount());
    for (int v = 0; v < other.GetCount(); ++v) {
        const ReadingVariant *source = other.Variant(v);
        if (source == nullptr) {
            continue;
        }
        AppendVariant(MakeReadingVariant(source->text.data(), source->paradigm, source->form));
    }
}

// Owns the variant from the call on, even on failure, so a caller must not use or delete the
// pointer after an answer of 0.
int WordReading::InsertVariant(int v, ReadingVariant *variant) {
    if (variant == nullptr) {
        return 0;
    }
    if (!InsertAt(ToIndex16(v), variant)) {
        delete variant;
        return 0;
    }
    return 1;
}

// WordNodeBase

WordNodeBase::WordNodeBase() : WordNodeBase(kNodeCapacity, kNodeGrowth) {}

WordNodeBase::WordNodeBase(std::int16_t capacity, std::int16_t growth)
    : CPointerArray(capacity, growth) {
    codeString.fill(' ');
}

WordNodeBase::~WordNodeBase() {
    DeleteAll();
}

void WordNodeBase::DeleteElement(void *element) {
    // The cast must name the type that was stored, so that the reading's destructor runs and frees
    // its variants.
    delete static_cast<WordReading *>(element);
}

// Empties the array and sets its room for the next fill; the English form and the code string stay
// as they are.
void WordNodeBase::ClearReadings(std::int16_t capacity, std::int16_t growth) {
    DeleteAll();
    SetGrowth(growth);
    Reserve(capacity);
}

void WordNodeBase::CopyFrom(const WordNodeBase &other) {
    if (&other == this) {
        return;
    }
    ClearReadings(other.GetCount(), kCopiedNodeGrowth);
    CopyText(other.englishForm.data(), englishForm);
    codeString = other.codeString;
    for (int r = 0; r < other.GetCount(); ++r) {
        if (other.Reading(r) == nullptr) {
            continue;
        }
        auto *copy = new (std::nothrow) WordReading(1, 1);
        if (copy == nullptr) {
            // The node keeps its text, its codes and the readings copied so far.
            return;
        }
        copy->CopyFrom(*other.Reading(r));
        AppendReading(copy);
    }
}

int WordNodeBase::InsertReading(int r, WordReading *reading) {
    if (reading == nullptr) {
        return 0;
    }
    if (!InsertAt(ToIndex16(r), reading)) {
        delete reading;
        return 0;
    }
    return 1;
}

// WordNode

WordNode::WordNode() = default;

void WordNode::CopyFrom(const WordNode &other) {
    if (&other == this) {
        return;
    }
    WordNodeBase::CopyFrom(other);
    tokenClass = other.tokenClass;
    endPosition = other.endPosition;
    positionHandle = other.positionHandle;
    phraseFlag = other.phraseFlag;
    wordKind = other.wordKind;
    // The token text and raw class are not taken over from the other node but reset.
    tokenText.fill('\0');
    tokenClassRaw = ' ';
}

// WordList

WordList::WordList() : CPointerArray(kWordListCapacity, kWordListGrowth) {}

WordList::~WordList() {
    DeleteAll();
}

void WordList::DeleteElement(void *element) {
    delete static_cast<WordNode *>(element);
}

// Numbers are one-based. With three nodes in the list, 4 appends and 1 to 3 replace; with another
// number the node is destroyed when the unique_ptr goes out of scope.
void WordList::PlaceNode(std::unique_ptr<WordNode> node, int number) {
    const int count = GetCount();
    if (number == count + 1) {
        // Ownership is given up only after the insertion succeeded, so a failed one still frees
        // the node.
        if (InsertItem(number, node.get()) != 0)
            node.release();
    } else if (number >= 1 && number <= count) {
        WordNode *raw = node.release();
        if (ReplaceItem(number, raw) == 0)
            delete raw;
    }
}

} // namespace rupair
