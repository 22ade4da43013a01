/*
 * Implements a UTF-16 string whose text pointer leads straight to the units, with reference count,
 * length and capacity in a header just before them. Copies can share a block and raise its count,
 * and changing shared text first gives the string a block of its own. A negative count marks a
 * block that must not be shared, so copying from it duplicates the text. Empty strings can point
 * at one static block, which is neither counted nor freed. Code that writes through a raw pointer
 * calls WritableBuffer, fills the units, then calls CommitBuffer to set the length.
 */
#include "vocab32/wide_string.h"

#include "vocab32/wide_case.h"

#include "alphakit/alphakit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <vector>

namespace vocab32 {

namespace {

// Laid out like a BlockHeader followed by a terminator, so that Header() works on the empty text
// too; the assert in AllocateBlock ties the two sizes together.
struct EmptyBlock {
    std::atomic<std::int32_t> refCount;
    std::int32_t length;
    std::int32_t capacity;
    char16_t zero;
};

EmptyBlock gEmptyBlock = {-1, 0, 0, 0};
char16_t *gEmptyText = &gEmptyBlock.zero;

static_assert(offsetof(EmptyBlock, zero) == 3 * sizeof(std::int32_t));

// ALPHAKIT's counted conversions take a 16-bit count: longer texts go in pieces.
constexpr std::size_t kConversionPiece = 0x8000;

int Units(const char16_t *text) {
    int n = 0;
    if (text != nullptr) {
        while (text[n] != 0) {
            ++n;
        }
    }
    return n;
}

bool InSet(char16_t c, const char16_t *set) {
    for (const char16_t *p = set; p != nullptr && *p != 0; ++p) {
        if (*p == c) {
            return true;
        }
    }
    return false;
}

// Orders by unit value and stops at the first zero, so anything behind an embedded zero has no
// effect. Null compares as empty.
int CompareUnits(const char16_t *a, const char16_t *b, bool foldCase) {
    const char16_t empty = 0;
    a = a != nullptr ? a : &empty;
    b = b != nullptr ? b : &empty;
    for (;; ++a, ++b) {
        const char16_t x = foldCase ? MapWideCase(*a, false) : *a;
        const char16_t y = foldCase ? MapWideCase(*b, false) : *b;
        if (x != y) {
            return x < y ? -1 : 1;
        }
        if (x == 0) {
            return 0;
        }
    }
}

} // namespace

char16_t *const *CWideString::GetEmptyWideString() {
    return &gEmptyText;
}

CWideString::BlockHeader *CWideString::Header() const {
    return reinterpret_cast<BlockHeader *>(reinterpret_cast<char *>(text_) - sizeof(BlockHeader));
}

// Tests the address, not the length: a string of length 0 may still own a block with capacity.
bool CWideString::IsEmptyBlock() const {
    return text_ == gEmptyText;
}

CWideString::CWideString() : text_(gEmptyText) {}

CWideString::CWideString(const CWideString &other) : text_(gEmptyText) {
    // A locked source is duplicated, since writes through its raw pointer would otherwise show up
    // in this string.
    if (other.Header()->refCount.load() < 0) {
        AssignCopy(other.Length(), other.Text());
    } else {
        other.Header()->refCount.fetch_add(1);
        text_ = other.text_;
    }
}

CWideString &CWideString::operator=(const CWideString &other) {
    Assign(other);
    return *this;
}

CWideString::CWideString(const char16_t *text) : text_(gEmptyText) {
    AssignCopy(Units(text), text);
}

CWideString::CWideString(const char16_t *text, int n) : text_(gEmptyText) {
    if (text != nullptr) {
        AssignCopy(n, text);
    }
}

CWideString::CWideString(char16_t c, int n) : text_(gEmptyText) {
    if (n > 0) {
        MakeNewBlock(n);
        for (int i = 0; i < n; ++i) {
            text_[i] = c;
        }
    }
}

CWideString::CWideString(const char *oemText) : text_(gEmptyText) {
    Assign(FromOem(oemText));
}

CWideString::~CWideString() {
    Release();
}

void CWideString::Release() {
    if (!IsEmptyBlock()) {
        BlockHeader *header = Header();
        // fetch_sub returns the old value, so of several holders just the last one gets 0 and
        // frees the block. A locked block goes from -1 to -2 and is freed as well.
        if (header->refCount.fetch_sub(1) - 1 <= 0) {
            header->~BlockHeader();
            ::operator delete(header);
        }
    }
    text_ = gEmptyText;
}

// Puts header and units into one allocation and returns the address of the units, with count 1 and
// length 0. Capacity leaves out the terminator: capacity 10 reserves 11 units.
char16_t *CWideString::AllocateBlock(int capacity) {
    static_assert(sizeof(BlockHeader) == offsetof(EmptyBlock, zero));
    void *memory = ::operator new(sizeof(BlockHeader) +
                                  (static_cast<std::size_t>(capacity) + 1) * sizeof(char16_t));
    auto *header = new (memory) BlockHeader{1, 0, capacity};
    auto *text = reinterpret_cast<char16_t *>(header + 1);
    text[0] = 0;
    return text;
}

// Sets the length and terminator but leaves the n units unset, so the caller must fill them.
void CWideString::MakeNewBlock(int n) {
    Release();
    if (n <= 0) {
        return;
    }
    text_ = AllocateBlock(n);
    Header()->length = n;
    text_[n] = 0;
}

// Acts only on a count above 1, so an unshared, locked or empty block stays where it is. Must run
// before units are changed in place, or the other holders would see the change.
void CWideString::MakeUnique() {
    if (Header()->refCount.load() > 1) {
        const int n = Length();
        char16_t *copy = AllocateBlock(n);
        std::memcpy(copy, text_, (static_cast<std::size_t>(n) + 1) * sizeof(char16_t));
        Release();
        text_ = copy;
        Header()->length = n;
    }
}

CWideString CWideString::FromOem(const char *oemText, std::uint32_t language) {
    CWideString result;
    const std::size_t length = oemText != nullptr ? std::strlen(oemText) : 0;
    // The upper bound keeps the byte count, which is also the number of units, in range for an int
    // length; longer input gives an empty string.
    if (length == 0 || length > 0x3FFFFFFF) {
        return result;
    }
    std::vector<char> ansi(length + 1, '\0');
    for (std::size_t at = 0; at < length; at += kConversionPiece) {
        const std::size_t n = std::min(kConversionPiece, length - at);
        StrOemToAnsiBuff(language, oemText + at, ansi.data() + at, static_cast<std::uint32_t>(n));
    }
    result.MakeNewBlock(static_cast<int>(length));
    for (std::size_t at = 0; at < length; at += kConversionPiece) {
        const std::size_t n = std::min(kConversionPiece, length - at);
        StrAnsiToUnicodeBuff(language, ansi.data() + at, result.text_ + at,
                             static_cast<std::uint32_t>(n));
    }
    return result;
}

void CWideString::Assign(const CWideString &other) {
    if (text_ == other.text_) {
        return;
    }
    // A locked target must keep a block of its own, and a locked or empty source cannot be shared,
    // so these cases copy the units.
    if (IsLocked() || other.Header()->refCount.load() < 0) {
        AssignCopy(other.Length(), other.Text());
        return;
    }
    other.Header()->refCount.fetch_add(1);
    Release();
    text_ = other.text_;
}

void CWideString::AssignText(const char16_t *text) {
    AssignCopy(Units(text), text);
}

// The units may lie inside the present text: a new block is filled before the old one is released,
// and memmove handles overlap when the block is reused.
void CWideString::AssignCopy(int n, const char16_t *units) {
    if (n <= 0 || units == nullptr) {
        // Emptying an unshared or locked block keeps its capacity for later; a shared one is just
        // given up.
        if (IsLocked() || Header()->refCount.load() == 1) {
            Header()->length = 0;
            text_[0] = 0;
        } else {
            Release();
        }
        return;
    }
    if (IsEmptyBlock() || Header()->refCount.load() > 1 || Capacity() < n) {
        char16_t *block = AllocateBlock(n);
        std::memcpy(block, units, static_cast<std::size_t>(n) * sizeof(char16_t));
        // Has to be read before Release drops the old header, so that a locked string stays locked
        // in its new block.
        const bool locked = IsLocked();
        Release();
        text_ = block;
        if (locked) {
            Header()->refCount.store(-1);
        }
    } else {
        std::memmove(text_, units, static_cast<std::size_t>(n) * sizeof(char16_t));
    }
    Header()->length = n;
    text_[n] = 0;
}

void CWideString::AssignChar(char16_t c) {
    AssignCopy(1, &c);
}

void CWideString::AssignByteChar(char c) {
    // Going through unsigned char turns bytes from 0x80 up into units 0x80 to 0xFF instead of
    // sign-extended ones; no code page is applied.
    const char16_t unit = static_cast<unsigned char>(c);
    AssignCopy(1, &unit);
}

// Works in place when the block is unshared and has room. Otherwise the new block has no spare: 5
// units plus 3 gives capacity 8, and the next append allocates again. The old block goes last
// because units may point into it.
void CWideString::AppendUnits(const char16_t *units, int n) {
    if (n <= 0 || units == nullptr) {
        return;
    }
    const int length = Length();
    if (!IsEmptyBlock() && Header()->refCount.load() <= 1 && length + n <= Capacity()) {
        std::memmove(text_ + length, units, static_cast<std::size_t>(n) * sizeof(char16_t));
        Header()->length = length + n;
        text_[length + n] = 0;
        return;
    }
    char16_t *block = AllocateBlock(length + n);
    std::memcpy(block, text_, static_cast<std::size_t>(length) * sizeof(char16_t));
    std::memcpy(block + length, units, static_cast<std::size_t>(n) * sizeof(char16_t));
    Release();
    text_ = block;
    Header()->length = length + n;
    text_[length + n] = 0;
}

void CWideString::AppendText(const char16_t *text) {
    AppendUnits(text, Units(text));
}

void CWideString::Append(const CWideString &other) {
    // The other string may be this one: take a share of its block first.
    const CWideString keep(other);
    AppendUnits(keep.Text(), keep.Length());
}

void CWideString::AppendWideChar(char16_t c) {
    AppendUnits(&c, 1);
}

void CWideString::AppendChar(char c) {
    const char16_t unit = static_cast<unsigned char>(c);
    AppendUnits(&unit, 1);
}

CWideString CWideString::Concat(const char16_t *a, int na, const char16_t *b, int nb) {
    CWideString result;
    if (na + nb > 0) {
        result.MakeNewBlock(na + nb);
        std::memcpy(result.text_, a, static_cast<std::size_t>(na) * sizeof(char16_t));
        std::memcpy(result.text_ + na, b, static_cast<std::size_t>(nb) * sizeof(char16_t));
    }
    return result;
}

CWideString operator+(const CWideString &a, const CWideString &b) {
    return CWideString::Concat(a.Text(), a.Length(), b.Text(), b.Length());
}
CWideString operator+(const CWideString &a, const char16_t *b) {
    return CWideString::Concat(a.Text(), a.Length(), b, Units(b));
}
CWideString operator+(const char16_t *a, const CWideString &b) {
    return CWideString::Concat(a, Units(a), b.Text(), b.Length());
}
CWideString operator+(const CWideString &a, char16_t b) {
    return CWideString::Concat(a.Text(), a.Length(), &b, 1);
}
CWideString operator+(char16_t a, const CWideString &b) {
    return CWideString::Concat(&a, 1, b.Text(), b.Length());
}
CWideString operator+(const CWideString &a, char b) {
    const char16_t unit = static_cast<unsigned char>(b);
    return CWideString::Concat(a.Text(), a.Length(), &unit, 1);
}
CWideString operator+(char a, const CWideString &b) {
    const char16_t unit = static_cast<unsigned char>(a);
    return CWideString::Concat(&unit, 1, b.Text(), b.Length());
}

void CWideString::SetCharAt(int i, char16_t c) {
    MakeUnique();
    // An index outside the text is ignored, so this cannot lengthen the string.
    if (i >= 0 && i < Length()) {
        text_[i] = c;
    }
}

void CWideString::Clear() {
    if (IsLocked()) {
        Header()->length = 0;
        text_[0] = 0;
    } else {
        Release();
    }
}

// Returns an unshared block with room for at least minimum units, keeping the present text and
// length. An empty string asked for 0 units gets the static block back, which must not be written
// to.
char16_t *CWideString::WritableBuffer(int minimum) {
    const int length = Length();
    const bool empty = IsEmptyBlock();
    if ((empty && minimum > 0) || (!empty && Header()->refCount.load() > 1) ||
        Capacity() < minimum) {
        const int capacity = minimum > length ? minimum : length;
        char16_t *block = AllocateBlock(capacity);
        std::memcpy(block, text_, (static_cast<std::size_t>(length) + 1) * sizeof(char16_t));
        Release();
        text_ = block;
        Header()->length = length;
    }
    return text_;
}

void CWideString::CommitBuffer(int n) {
    MakeUnique();
    if (IsEmptyBlock()) {
        return;
    }
    const int capacity = Capacity();
    // A negative n means the text ends at its first zero: with abc and a terminator written into
    // capacity 10, the length becomes 3.
    if (n < 0) {
        n = 0;
        while (n < capacity && text_[n] != 0) {
            ++n;
        }
    }
    if (n > capacity) {
        n = capacity;
    }
    Header()->length = n;
    text_[n] = 0;
}

// Sets the length at once, so the caller must fill the units beyond the old text, which a new
// block leaves unset.
char16_t *CWideString::WritableBufferOfLength(int n) {
    char16_t *buffer = WritableBuffer(n);
    if (!IsEmptyBlock() && n >= 0) {
        Header()->length = n;
        text_[n] = 0;
    }
    return buffer;
}

// Trims capacity to the length, say from 10 to 4. The text moves to another block, so raw pointers
// taken earlier must not be used afterwards.
void CWideString::Compact() {
    const int length = Length();
    if (IsEmptyBlock() || Capacity() <= length) {
        return;
    }
    const bool locked = IsLocked();
    if (length == 0 && !locked) {
        Release();
        return;
    }
    char16_t *block = AllocateBlock(length);
    std::memcpy(block, text_, (static_cast<std::size_t>(length) + 1) * sizeof(char16_t));
    Release();
    text_ = block;
    Header()->length = length;
    if (locked) {
        Header()->refCount.store(-1);
    }
}

char16_t *CWideString::Lock() {
    // Ends sharing first, since overwriting the count with -1 would lose track of the other
    // holders.
    WritableBuffer(0);
    if (!IsEmptyBlock()) {
        Header()->refCount.store(-1);
    }
    return text_;
}

// Sets the count to 1 whatever it was, so it belongs only after Lock; on a shared block it would
// wipe out the other holders' shares.
void CWideString::Unlock() {
    if (!IsEmptyBlock()) {
        Header()->refCount.store(1);
    }
}

int CWideString::IndexOfChar(char c) const {
    const char16_t unit = static_cast<unsigned char>(c);
    for (int i = 0; i < Length(); ++i) {
        if (text_[i] == unit) {
            return i;
        }
    }
    return -1;
}

int CWideString::LastIndexOfChar(char c) const {
    const char16_t unit = static_cast<unsigned char>(c);
    for (int i = Length() - 1; i >= 0; --i) {
        if (text_[i] == unit) {
            return i;
        }
    }
    return -1;
}

int CWideString::IndexOfText(const char16_t *text) const {
    if (text == nullptr) {
        return -1;
    }
    const int n = Units(text);
    // Testing i + n keeps memcmp inside the text: length 5 and n 3 try 0 to 2. An empty text
    // matches at 0, even in an empty string.
    for (int i = 0; i + n <= Length(); ++i) {
        if (std::memcmp(text_ + i, text, static_cast<std::size_t>(n) * sizeof(char16_t)) == 0) {
            return i;
        }
    }
    return -1;
}

int CWideString::IndexOfAny(const char16_t *set) const {
    for (int i = 0; i < Length(); ++i) {
        if (InSet(text_[i], set)) {
            return i;
        }
    }
    return -1;
}

CWideString CWideString::Substring(int first) const {
    return Substring(first, Length());
}

// Limits the range instead of failing: of 5 units, first 3 and count 9 give the last 2. A negative
// first becomes 0 without shortening count.
CWideString CWideString::Substring(int first, int count) const {
    const int length = Length();
    if (first < 0) {
        first = 0;
    }
    if (count < 0) {
        count = 0;
    }
    if (first >= length) {
        return CWideString();
    }
    // Subtracting avoids the overflow that first + count could cause.
    if (count > length - first) {
        count = length - first;
    }
    if (first == 0 && count == length) {
        return *this;
    }
    return CWideString(text_ + first, count);
}

CWideString CWideString::LeftPart(int count) const {
    if (count < 0) {
        return CWideString();
    }
    return count >= Length() ? *this : CWideString(text_, count);
}

CWideString CWideString::RightPart(int count) const {
    if (count < 0) {
        return CWideString();
    }
    return count >= Length() ? *this : CWideString(text_ + Length() - count, count);
}

CWideString CWideString::LeadingSpan(const char16_t *set) const {
    int n = 0;
    while (n < Length() && InSet(text_[n], set)) {
        ++n;
    }
    return LeftPart(n);
}

// A null set stops nothing here and gives the whole text, while LeadingSpan returns an empty
// string for it.
CWideString CWideString::LeadingSpanExcept(const char16_t *set) const {
    int n = 0;
    while (n < Length() && !InSet(text_[n], set)) {
        ++n;
    }
    return LeftPart(n);
}

void CWideString::ToUpper() {
    MakeUnique();
    for (int i = 0; i < Length(); ++i) {
        text_[i] = MapWideCase(text_[i], true);
    }
}

void CWideString::ToLower() {
    MakeUnique();
    for (int i = 0; i < Length(); ++i) {
        text_[i] = MapWideCase(text_[i], false);
    }
}

void CWideString::Reverse() {
    MakeUnique();
    for (int i = 0, j = Length() - 1; i < j; ++i, --j) {
        const char16_t c = text_[i];
        text_[i] = text_[j];
        text_[j] = c;
    }
}

// Fields are numbered from 0: in ab;cd with separator ; field 1 gives cd. An empty field returns
// 1, while a missing one clears target and returns 0. A null text leaves target as it was.
int CWideString::ExtractField(CWideString &target, const char16_t *text, int field,
                              char16_t separator) {
    if (text == nullptr) {
        return 0;
    }
    const char16_t *p = text;
    for (int skipped = 0; skipped < field; ++skipped) {
        while (*p != 0 && *p != separator) {
            ++p;
        }
        if (*p == 0) {
            target.Clear();
            return 0;
        }
        ++p;
    }
    int n = 0;
    while (p[n] != 0 && p[n] != separator) {
        ++n;
    }
    target.AssignCopy(n, p);
    return 1;
}

int CWideString::Compare(const char16_t *text) const {
    return CompareUnits(text_, text, false);
}

int CWideString::CompareNoCase(const char16_t *text) const {
    return CompareUnits(text_, text, true);
}

} // namespace vocab32
