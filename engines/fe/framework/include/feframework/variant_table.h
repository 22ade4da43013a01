// The editable form of one item's English rendering. After transfer an item carries its
// rendering as one translation text (parts joined by '&', each alternative ended by '#', at
// most 86 characters) with ten paradigm numbers and ten form codes. The table holds up to ten
// parts in output order, grouped into alternatives; the leading quote and marker characters
// of each group are kept apart from its words, in the marker string of the group's last part.
#pragma once

#include "feframework/strings.h"

#include <cstddef>
#include <cstdint>

namespace feframework {

inline constexpr int kVariantTableParts = 10;
inline constexpr int kMarkerLimit = 5;

struct VariantTablePart {
    char text[256] = {};
    std::int16_t paradigm = 0; // 0: not in use; 32000: literal text
    std::int16_t formCode = 0;
    char markers[8] = {}; // the group's markers, in the group's last part
    std::int32_t groupEnd = 0;
};

// The characters a group may lead with, which differ between the two engines of the pair:
// the quote characters split off before the markers, the marker characters, and whether the
// one-character literal test is repeated behind a group's leading quotes.
struct VariantCharSets {
    const unsigned char *quotes;
    std::size_t quoteCount;
    const unsigned char *markers;
    std::size_t markerCount;
    bool literalBehindQuotes;
};

// FEXLAT32's sets: the quotes with '+', the reading markers with '!' and '+' in front.
extern const VariantCharSets kFrenchEnglishCharSets;

struct VariantTable {
    std::int16_t spanId = 0; // carried in the tenth paradigm slot
    std::uint8_t quoteByte = 0;
    std::int32_t literalFlag = 0;
    // Set, only '0' leads a group as a marker, and at most one per group.
    std::int32_t backslashFlag = 0;
    std::int32_t leadingCount = 0;
    VariantTablePart parts[kVariantTableParts];
    std::int16_t spareParadigm = 0;
    std::int32_t emptyFlag = 0; // the empty rendering "@#"
    const VariantCharSets *charSets = &kFrenchEnglishCharSets;

    // A leading quote character of a group, split off only when the item's quote code is a
    // double quote, '(' or none.
    bool IsLeadingQuote(unsigned char c) const;
    // A character of FEXLAT32's marker set.
    static bool IsMarker(unsigned char c);
    // A character that leads a group as a marker in this table: '0' alone with the backslash
    // flag; else one of the table's markers unless the text is literal.
    bool IsMarkerChar(unsigned char c) const;

    // Reads a translation text with its slots: 1, or 0 when the last group was not closed by
    // '#' (it is closed here) or a marker string overflowed.
    int Parse(const char *text, const std::int16_t *paradigms, const std::int16_t *formCodes);
    // Writes the table back (text holds 87 bytes): 1, or 0 when the parts, their markers and
    // separators would pass 86 characters; then nothing is written.
    int Store(char *text, std::int16_t *paradigms, std::int16_t *formCodes) const;

    // The parts in use, from part 0 up to the first with paradigm 0.
    int PartCount() const;

    int SetPartText(int k, const char *text, int n);
    int PartTextIs(int k, const char *text, int n) const;
    int InsertPartText(int k, const char *text, int position);
    int CutPartText(int k, int position, int n);
    int RemovePart(int k);
    int InsertPart(int k, const char *text, std::int16_t paradigm, std::int16_t formCode,
                   bool after);
    int InsertAfterGroup(int k, const char *text, std::int16_t paradigm, std::int16_t formCode);

    // The marker string of the group holding part k; with all false the leading quotes are
    // skipped. "" for a part not in use.
    const char *GroupMarkers(int k, bool all) const;
    int HasMarker(int k, char c) const;
    int HasAnyMarker(int k, const char *characters) const;
    int RemoveMarker(int k, char c);
    int AddMarker(int k, char c, bool all);

    int NextGroup(int k) const;
    int CountGroups() const;
    int GroupStart(int n) const;
    int GroupLastPart(int k) const;
    // Keeps the group that starts at part k: 1 when the table holds fewer than two groups or
    // parts after the kept group were removed, 0 when no group followed it.
    int KeepOnlyGroup(int k);
    int DeleteGroup(int k);

private:
    bool InUse(int k) const { return k >= 0 && k < PartCount(); }
};

// Loads an item's rendering: the quote code is its code-string position 28; the text is
// literal (no markers split off) for a code string of class 'N' at 27, or '0' at 0 and 1, or
// 0xE9 at 27 with '.' or 0xE9 at 0, and for a text that begins with '$'.
int LoadVariantTable(VariantTable &table, const char *codeString, const char *text,
                     const std::int16_t *paradigms, const std::int16_t *formCodes);

} // namespace feframework
