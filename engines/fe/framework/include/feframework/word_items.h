// The word items of a French chunk: the LexColl of Terms, each Term with its French text,
// CodeString, base forms and its English translation variants, each variant an ordered list
// of parts (one English word or literal text with its paradigm and form code). All four
// containers are pointer arrays that own their elements; a part is a plain block.
//
// Term positions in a LexColl are 1-based (GetItem, RemoveTerm, SwapTerms); variant and part
// indices are 0-based; the searches answer a 1-based variant number, 0 for none.
#pragma once

#include "feframework/strings.h"
#include "feframework/utility_classes.h"

#include "tvcommon/recycled_blocks.h"
#include "vocab32/wide_string.h"

#include <array>
#include <cstdint>

namespace feframework {

class PositionMap;

inline constexpr int kWordTextLength = 40;
inline constexpr std::int16_t kLiteralParadigm = 32000;
inline constexpr std::int32_t kNoSpanId = -1;
inline constexpr std::int16_t kDictIndexNone = -2;
inline constexpr std::int16_t kLexCollCapacity = 250;
inline constexpr std::int16_t kLexCollGrowth = 250;

// Reading markers that may begin a variant's first part (code page 850 bytes; '-', '^', '~'
// and 0x7F stand in it twice), the set with '+' in front, and the set with '!' and '+' in
// front and 0xA7 after 0xA6.
inline constexpr char kMarkerSet[] =
    "\x2D\x25\x3A\x2A\x5E\x5D\x7E\x5B\x28\x7D\x3D\x24\x2D\x7B\x3F\x7F\x29\x3C\x3E\x7E\x7C\x5F"
    "\x17\x5E\x60\x7F\x97\x9D\x9F\xA1\xA2\xA3\xA4\xA6\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xB8\xB9\xBA"
    "\xBB\xBF\xCB\xE7\xEC\xF0\xF1\xF8\x0F";
inline constexpr char kMarkerSetPlus[] =
    "+\x2D\x25\x3A\x2A\x5E\x5D\x7E\x5B\x28\x7D\x3D\x24\x2D\x7B\x3F\x7F\x29\x3C\x3E\x7E\x7C\x5F"
    "\x17\x5E\x60\x7F\x97\x9D\x9F\xA1\xA2\xA3\xA4\xA6\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xB8\xB9\xBA"
    "\xBB\xBF\xCB\xE7\xEC\xF0\xF1\xF8\x0F";
inline constexpr char kMarkerSetBang[] =
    "!+\x2D\x25\x3A\x2A\x5E\x5D\x7E\x5B\x28\x7D\x3D\x24\x2D\x7B\x3F\x7F\x29\x3C\x3E\x7E\x7C\x5F"
    "\x17\x5E\x60\x7F\x97\x9D\x9F\xA1\xA2\xA3\xA4\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xB8\xB9"
    "\xBA\xBB\xBF\xCB\xE7\xEC\xF0\xF1\xF8\x0F";
static_assert(sizeof(kMarkerSet) - 1 == 53);
static_assert(sizeof(kMarkerSetPlus) - 1 == 54);
static_assert(sizeof(kMarkerSetBang) - 1 == 56);
inline constexpr char kQuoteSet[] = "\"'";
inline constexpr char kBracketSet[] = "()<>[]{}";

// One English word or literal text of a variant. Paradigm 32000 marks a literal; the text
// "@" alone is an empty rendering. Parts, variants and Terms are made and dropped by the
// thousand a chunk: their blocks come from the bounded store of recycled blocks.
struct VariantPart : tvcommon::RecycledBlock {
    std::int16_t paradigm = 0;
    std::int16_t formCode = 0;
    char text[kText86 + 1] = {};
};

// A new part with the text cut at 86 characters; null when memory runs out.
VariantPart *NewVariantPart(const char *text, std::int16_t paradigm, std::int16_t formCode);
// The same from a UTF-16 text, converted to code page 850 with the French tables.
VariantPart *NewVariantPartW(const char16_t *text, std::int16_t paradigm, std::int16_t formCode);

// One English alternative: its parts in output order.
class TranslationVariant : public CPointerArray, public tvcommon::RecycledBlock {
public:
    TranslationVariant() : CPointerArray(1, 1) {}
    // Every part copied into a new block, in order.
    TranslationVariant(const TranslationVariant &source);
    TranslationVariant &operator=(const TranslationVariant &) = delete;
    ~TranslationVariant() override { DeleteAll(); }

    void DeleteElement(void *element) override;

    VariantPart *Part(std::int16_t i) const { return AtAs<VariantPart>(i); }
    // Paradigm or form code of part i; 0 for an index out of range.
    std::int16_t PartParadigm(std::int16_t i) const;
    std::int16_t PartFormCode(std::int16_t i) const;
    // Removes and frees the part; nothing for null or a part not held.
    void RemovePart(VariantPart *part);
    // Appends a new part; false (nothing added) when memory runs out.
    bool AppendPart(const char *text, std::int16_t paradigm, std::int16_t formCode);
};

// A word's text, codes and translation variants.
class WordForm : public CPointerArray, public tvcommon::RecycledBlock {
public:
    WordForm() : CPointerArray(1, 2) {}
    // Copies text, codes, variants, spanId and dictIndex (not readingClass).
    WordForm(const WordForm &source);
    WordForm &operator=(const WordForm &) = delete;
    ~WordForm() override { DeleteAll(); }

    void DeleteElement(void *element) override;

    TranslationVariant *Variant(std::int16_t i) const { return AtAs<TranslationVariant>(i); }
    // Part j of variant i, null when either is out of range. Inline: the rules ask for parts
    // all the time.
    VariantPart *GetVariantPart(std::int16_t i, std::int16_t j) const {
        const TranslationVariant *variant = Variant(i);
        return variant == nullptr ? nullptr : variant->Part(j);
    }
    // Appends copies of every variant of the source, in order.
    void AppendCopiesOf(const WordForm &source);

    std::int32_t spanId = kNoSpanId;
    std::int16_t dictIndex = kDictIndexNone;
    std::array<char, kWordTextLength + 1> text{};
    std::int16_t readingClass = 0;
    std::array<char, kCodeAreaSize> codes{};
};

class Term : public WordForm {
public:
    Term() = default;
    // The WordForm copy with readingClass, tokenKind, sourcePos and phraseFlag; empty base
    // forms and fresh name marks.
    Term(const Term &source);
    Term &operator=(const Term &) = delete;

    // Copies variants, base forms, text, codes, tokenKind, sourcePos, spanId, phraseFlag and
    // readingClass; keeps dictIndex, cutKind and the name marks.
    void Assign(const Term &source);

    std::int16_t SourcePosition() const { return sourcePos; }
    // Removes and deletes the variant; nothing for null.
    void RemoveVariant(TranslationVariant *variant);
    // Deletes variant i and puts v in its place; i equal to the count appends.
    int ReplaceVariant(std::int16_t i, TranslationVariant *v);

    // Selection: keep the variants that have a matching part (1), or leave the Term as it
    // was when none has (0). Ranges are open.
    int SelectVariantsByParadigm(std::int16_t lo, std::int16_t hi);
    int SelectVariantsWithParadigm(std::int16_t c);
    int SelectVariantsByFormCode(std::int16_t lo, std::int16_t hi);
    int SelectVariantsWithExactFormCode(std::int16_t c);
    int SelectVariantsByFormCodeOrShifted(std::int16_t lo, std::int16_t hi);
    int SelectVariantsWithFormCode(std::int16_t c);
    int SelectVariantsWithFormCode36();
    int SelectVariantsWithFormCodeOr1000(std::int16_t c);
    int KeepVariantsWithMarker(const char *markers);
    int KeepVariantsWithMarkerW(const char16_t *markers);
    int KeepMarkedVariantsInRange(const char *markers, std::int16_t lo, std::int16_t hi);

    // Dropping: delete the variants that have a matching part; never all of them.
    int DropVariantsByParadigm(std::int16_t lo, std::int16_t hi);
    int DropVariantsByParadigmNoStrip(std::int16_t lo, std::int16_t hi);
    int DropVariantsWithParadigm(std::int16_t c);
    int DropVariantsWithFormCode(std::int16_t c);
    int DropVariantsWithFormCodeAnyOffset(std::int16_t c);
    int DropVariantsByFormCode(std::int16_t lo, std::int16_t hi);
    int DropVariantsByParadigmAndFormCode(std::int16_t lo, std::int16_t hi, std::int16_t f);
    int DropVariantsByLastParadigm(std::int16_t lo, std::int16_t hi);
    int DropVariantsContaining(const char *characters);
    int DropVariantsWithMarker(const char *markers);

    // Queries: the 1-based number of the first variant with a matching part, 0 for none.
    int FindVariantByParadigm(std::int16_t lo, std::int16_t hi) const;
    int FindVariantWithParadigm(std::int16_t c) const;
    int FindVariantByFormCode(std::int16_t lo, std::int16_t hi) const;
    int FindVariantWithMarker(const char *markers) const;
    int HasFormCode(std::int16_t c) const;
    int HasFormCodeAnyOffset(std::int16_t c) const;
    int HasParadigmAndFormCode(std::int16_t lo, std::int16_t hi, std::int16_t f) const;

    // Removes one leading marker of the part when the Term has one variant and the part is
    // not a one-character literal, a quote or bracket, or the Term's own text.
    void StripLeadingMarker(VariantPart *part);
    // Removes the first character of every part that begins with one of the characters,
    // except one-character literal quotes and brackets.
    void StripMarkers(const char *characters);

    // Editing. Whatever is put in front of a variant, its leading markers, quotes and
    // brackets stay at the very front of its first part. Flag 1 adds at the end, 0 at the
    // front.
    int SetSingleVariant(std::int16_t paradigm, std::int16_t formCode, const char *text);
    int SetSingleVariantW(std::int16_t paradigm, std::int16_t formCode, const char16_t *text);
    void SetVariantPart(std::int16_t i, std::int16_t j, std::int16_t paradigm,
                        std::int16_t formCode, const char *text);
    void AddPartToAllVariants(std::int16_t paradigm, std::int16_t formCode, const char *text,
                              int flag);
    void AddPartToAllVariantsW(std::int16_t paradigm, std::int16_t formCode, const char16_t *text,
                               int flag);
    void AddPartAt(std::int16_t i, std::int16_t paradigm, std::int16_t formCode, const char *text,
                   int flag);
    void AddPartAtW(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                    const char16_t *text, int flag);
    void InsertPartAt(std::int16_t i, std::int16_t k, std::int16_t paradigm, std::int16_t formCode,
                      const char *text);
    void AddVariant(std::int16_t paradigm, std::int16_t formCode, const char *text, int flag);
    void PrependToVariant(std::int16_t i, const char *text);
    void PrependToAllVariants(const char *text);
    void AddToFormCode(std::int16_t i, std::int16_t delta);
    void SetFormCode(std::int16_t i, std::int16_t value);
    void SetPartCodes(std::int16_t i, std::int16_t paradigm, std::int16_t formCode);
    void SetFirstPartFormCodes(std::int16_t code, std::int16_t extra);

    std::uint8_t phraseFlag = 0;
    char cutKind = ' ';
    char tokenKind = 0;
    std::int16_t sourcePos = 0;
    std::array<char, kWordTextLength + 1> baseForm{};
    std::array<char, kWordTextLength + 1> baseForm2{};
    std::int32_t nameFlags = 0;
    std::array<std::int32_t, 5> nameInfo{0, 0, 0, 32000, 1};

private:
    template <class Matches> int Keep(Matches matches);
    template <class Matches> int KeepAndStrip(Matches matches);
    template <class Deleted> int Drop(Deleted deleted);
    template <class Deleted> int DropAndTidy(Deleted deleted, bool onlyDeletions, bool strip);
    template <class Matches> int Find(Matches matches) const;
    void StripFirst();
    // Appends an empty variant; false when memory runs out.
    bool AppendEmptyVariant();
    bool InsertVariant(std::int16_t at, const char *text, std::int16_t paradigm,
                       std::int16_t formCode);
};

// The chunk's Terms.
class LexColl : public CPointerArray {
public:
    LexColl() : CPointerArray(kLexCollCapacity, kLexCollGrowth) {}
    LexColl(const LexColl &) = delete;
    LexColl &operator=(const LexColl &) = delete;
    ~LexColl() override { DeleteAll(); }

    void DeleteElement(void *element) override;

    Term *TermAt(std::int16_t p) const { return static_cast<Term *>(GetItem(p)); }
    // Deletes the Term at p (1-based) and closes the gap; 0 for p outside 1..count.
    int RemoveTerm(std::int16_t p);
    // Exchanges the Terms at p and q; 0 when a position is out of range.
    int SwapTerms(std::int16_t p, std::int16_t q);
    // Moves the Term at i (1-based) so that it stands just before the Term now at j (j =
    // count + 1: to the end); the Terms between shift by one. 0 when nothing moves: j is i or
    // i + 1, i is outside 1..count, j outside 1..count + 1, or the list cannot grow for the
    // move.
    int MoveTerm(std::int16_t i, std::int16_t j);

    // Borrowed from the context; both null for lists made for dictionary queries.
    void *itemArea = nullptr;
    PositionMap *positionMap = nullptr;
};

// 1 when lo < value < hi, compared as 16-bit values.
inline int InOpenRange(std::int16_t value, std::int16_t lo, std::int16_t hi) {
    return lo < value && value < hi ? 1 : 0;
}
// The largest of the code positions 1 to 29 that is not blank, 0 when all are.
int LastNonBlankCodeIndex(const Term &term);
void TrimTrailingBlanks(char *text);
// 1 when the text ends with the suffix (an empty suffix gives 1).
int WideEndsWith(vocab32::CWideString text, vocab32::CWideString suffix);
// Deletes every variant of the Term at the position but the first; the part count of the one
// left (0 when the position or the variant is missing).
void KeepFirstVariant(const LexColl &list, std::int16_t position, std::int16_t &count);

} // namespace feframework
