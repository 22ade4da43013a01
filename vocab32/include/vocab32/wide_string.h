// A UTF-16 string whose copies share one character block until one of them
// is written (copy on write).
#pragma once

#include <atomic>
#include <cstdint>

namespace vocab32 {

// Gives a string object just one pointer, to the characters of a counted block whose header keeps
// the reference count, the length and the capacity. Size and lock queries go through Header to
// that block, so copies that share it see the same values. A write to the characters has to reach
// a block that no other string uses, or the copies would change with it. The comparison operators
// after the class all reduce to the sign of Compare.
class CWideString {
public:
    CWideString();
    CWideString(const CWideString &other);
    CWideString &operator=(const CWideString &other);
    explicit CWideString(const char16_t *text);
    CWideString(const char16_t *text, int n);
    CWideString(char16_t c, int n);
    // 8-bit OEM text (English tables), converted through the Windows code page.
    explicit CWideString(const char *oemText);
    ~CWideString();

    // The language of ALPHAKIT's tables for the OEM conversions (1 English, 8 French).
    static constexpr std::uint32_t kOemLanguage = 1;
    // The constructor from const char takes no language, so text for other tables, such as French
    // (8), has to come through here.
    static CWideString FromOem(const char *oemText, std::uint32_t language = kOemLanguage);

    void Assign(const CWideString &other);
    void AssignText(const char16_t *text);
    // The count comes before the units, the reverse of the constructor and AppendUnits.
    void AssignCopy(int n, const char16_t *units);
    void AssignChar(char16_t c);
    void AssignByteChar(char c);

    void AppendText(const char16_t *text);
    void Append(const CWideString &other);
    void AppendWideChar(char16_t c);
    void AppendChar(char c);
    CWideString &operator+=(const CWideString &other) {
        Append(other);
        return *this;
    }

    // Read from the header without a scan, in UTF-16 units: a character outside the basic plane
    // counts as 2. Units stored through a raw buffer pointer do not change it by themselves.
    int Length() const { return Header()->length; }
    int Capacity() const { return Header()->capacity; }
    int IsEmpty() const { return Length() == 0 ? 1 : 0; }
    // Points into the block itself, not to a copy, so a pointer kept across a change to this
    // string may no longer show its text.
    const char16_t *Text() const { return text_; }
    // Unit i; 0 for an index outside the text.
    char16_t CharAt(int i) const { return i >= 0 && i <= Length() ? text_[i] : char16_t{0}; }
    void SetCharAt(int i, char16_t c);
    void Clear();
    char16_t *WritableBuffer(int minimum);
    void CommitBuffer(int n = -1);
    char16_t *WritableBufferOfLength(int n);
    void Compact();
    // The lock is kept in the reference count, so a locked block cannot also record how many
    // strings share it.
    char16_t *Lock();
    void Unlock();

    int IndexOfChar(char c) const;
    int LastIndexOfChar(char c) const;
    int IndexOfText(const char16_t *text) const;
    int IndexOfAny(const char16_t *set) const;
    CWideString Substring(int first) const;
    CWideString Substring(int first, int count) const;
    CWideString LeftPart(int count) const;
    CWideString RightPart(int count) const;
    CWideString LeadingSpan(const char16_t *set) const;
    CWideString LeadingSpanExcept(const char16_t *set) const;
    void ToUpper();
    void ToLower();
    void Reverse();
    // Field number field (from 0) of text, fields split at separator.
    static int ExtractField(CWideString &target, const char16_t *text, int field,
                            char16_t separator);

    int Compare(const char16_t *text) const;
    int CompareNoCase(const char16_t *text) const;

    // The shared empty block's character pointer; every empty string holds it.
    static char16_t *const *GetEmptyWideString();
    // The number of strings sharing this string's block (-1 when locked).
    int RefCount() const { return Header()->refCount.load(); }

private:
    struct BlockHeader {
        // Atomic because strings in different threads may share one block; length and capacity are
        // plain fields without that protection.
        std::atomic<std::int32_t> refCount;
        // Leaves out the terminator: with length 3 the text is units 0 to 2, and CharAt(3) reads
        // unit 3.
        std::int32_t length;
        std::int32_t capacity;
    };

    // A private block of capacity units and the terminator, length 0.
    static char16_t *AllocateBlock(int capacity);
    BlockHeader *Header() const;
    bool IsEmptyBlock() const;
    // The empty block is excepted because all empty strings hold it, so a negative count there is
    // not one string's lock. RefCount makes no such exception.
    bool IsLocked() const { return Header()->refCount.load() < 0 && !IsEmptyBlock(); }
    void Release();
    void MakeNewBlock(int n);
    void MakeUnique();
    void AppendUnits(const char16_t *units, int n);
    static CWideString Concat(const char16_t *a, int na, const char16_t *b, int nb);

    friend CWideString operator+(const CWideString &a, const CWideString &b);
    friend CWideString operator+(const CWideString &a, const char16_t *b);
    friend CWideString operator+(const char16_t *a, const CWideString &b);
    friend CWideString operator+(const CWideString &a, char16_t b);
    friend CWideString operator+(char16_t a, const CWideString &b);
    friend CWideString operator+(const CWideString &a, char b);
    friend CWideString operator+(char a, const CWideString &b);

    // Must point into a block even when the string is empty, since Length and IsEmpty read the
    // header without a null test.
    char16_t *text_;
};

CWideString operator+(const CWideString &a, const CWideString &b);
// The constructor from text is explicit, so a raw pointer operand needs its own overload.
CWideString operator+(const CWideString &a, const char16_t *b);
CWideString operator+(const char16_t *a, const CWideString &b);
CWideString operator+(const CWideString &a, char16_t b);
CWideString operator+(char16_t a, const CWideString &b);
// Without this overload a char would widen silently to char16_t; where char is signed, byte 0x80
// would become unit 0xFF80.
CWideString operator+(const CWideString &a, char b);
CWideString operator+(char a, const CWideString &b);

// Compare gets only b's character pointer, so b's stored length is not passed on.
inline bool operator==(const CWideString &a, const CWideString &b) {
    return a.Compare(b.Text()) == 0;
}
inline bool operator!=(const CWideString &a, const CWideString &b) {
    return a.Compare(b.Text()) != 0;
}
inline bool operator<(const CWideString &a, const CWideString &b) {
    return a.Compare(b.Text()) < 0;
}
inline bool operator>(const CWideString &a, const CWideString &b) {
    return a.Compare(b.Text()) > 0;
}
inline bool operator<=(const CWideString &a, const CWideString &b) {
    return a.Compare(b.Text()) <= 0;
}
inline bool operator>=(const CWideString &a, const CWideString &b) {
    return a.Compare(b.Text()) >= 0;
}
inline bool operator==(const CWideString &a, const char16_t *b) {
    return a.Compare(b) == 0;
}
inline bool operator!=(const CWideString &a, const char16_t *b) {
    return a.Compare(b) != 0;
}
inline bool operator<(const CWideString &a, const char16_t *b) {
    return a.Compare(b) < 0;
}
inline bool operator>(const CWideString &a, const char16_t *b) {
    return a.Compare(b) > 0;
}
inline bool operator<=(const CWideString &a, const char16_t *b) {
    return a.Compare(b) <= 0;
}
inline bool operator>=(const CWideString &a, const char16_t *b) {
    return a.Compare(b) >= 0;
}
// text op string: the comparison of the string against the text, turned round.
inline bool operator==(const char16_t *a, const CWideString &b) {
    return b.Compare(a) == 0;
}
inline bool operator!=(const char16_t *a, const CWideString &b) {
    return b.Compare(a) != 0;
}
// Swapping the operands reverses the sign: the text is less exactly when b compares greater than
// it.
inline bool operator<(const char16_t *a, const CWideString &b) {
    return b.Compare(a) > 0;
}
inline bool operator>(const char16_t *a, const CWideString &b) {
    return b.Compare(a) < 0;
}
inline bool operator<=(const char16_t *a, const CWideString &b) {
    return b.Compare(a) >= 0;
}
inline bool operator>=(const char16_t *a, const CWideString &b) {
    return b.Compare(a) <= 0;
}

} // namespace vocab32
