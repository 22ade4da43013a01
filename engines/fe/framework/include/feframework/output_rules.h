// What output formation and assembly need of the engine whose items they write: its items as
// the output reads them, its variant table, its word forms, its letter cases and character
// classes, and the few steps in which the two French engines differ.
#pragma once

#include "feframework/lookup_records.h"
#include "feframework/strings.h"
#include "feframework/variant_table.h"

#include <cstdint>

namespace feframework {

struct ContextBase;

// Option bit 4: the marks "{*", ";" and "*}" in place of "(", "," and ")".
inline constexpr std::int32_t kOptionBraceMarks = 4;
// Option bit 16: repeated alternatives and their shared first words stay.
inline constexpr std::int32_t kOptionKeepAlternatives = 16;

// An item as the output reads it: the first 30 positions of its code, its translation text
// and its ten pairs (the tenth paradigm may hold the item's span handle).
struct OutputItem {
    char code[kRecordCodeLength + 1];
    char text[kTranslationLength + 1];
    std::int16_t paradigms[kRecordPairs];
    std::int16_t forms[kRecordPairs];
};

struct OutputRules {
    // Item k (1..itemCount), both texts zero-terminated.
    OutputItem (*readItem)(const ContextBase &context, std::int32_t k);
    // The item's text and pairs written back into item k.
    void (*writeItem)(ContextBase &context, std::int32_t k, const OutputItem &item);
    // The item's rendering in the engine's variant table (its quote and marker characters).
    int (*loadTable)(VariantTable &table, const OutputItem &item);
    // The word of a part: the base text with the inflection table's ending of the form.
    void (*wordForm)(ContextBase &context, const char *base, std::int16_t paradigm,
                     std::int16_t formCode, char (&out)[kText86 + 1], int flags);
    unsigned char (*toUpper)(const ContextBase &context, unsigned char c);
    // A separating mark of the engine's character classes.
    bool (*isSeparating)(unsigned char c);
    // One of the marker characters that select translation groups.
    bool (*isMarker)(unsigned char c);
    // False when the item's marker characters stay in its text (literal and ellipsis items).
    bool (*stripsMarkers)(const OutputItem &item);
    // Run on the item's text before its markers are stripped; may be null.
    void (*prepareItem)(OutputItem &item);
    // The reduced or complete forms the host asked for, on the item's table; may be null.
    void (*reductionForm)(ContextBase &context, VariantTable &table);
    // The first characters of a word that take away the blank before it.
    const char *noBlankBefore;
    // True when assembly writes a repeated alternative once even under option 16.
    bool dropsRepeatedAlternatives;
    // True when the finished text's double quotes lose the blanks inside the quotation.
    bool pairsDoubleQuotes;
};

} // namespace feframework
