// English prefixes from the "PREFIX." table: the search by halving over its
// sorted records, and the analysis of a word as a prefix and a known stem.
#pragma once

#include "data_files.h"
#include "translation_context.h"

#include <cstdint>

namespace erxlat {

struct PrefixSearch {
    // The record that matched, -1 when none did.
    int record = -1;
    // The last record compared (the search's last middle).
    int last = -1;
};

// Halving search of the loaded table. With byStart the key of each
// comparison is the word's first characters, as many as the record's prefix
// has (at most 7); otherwise the whole word.
PrefixSearch SearchPrefixTable(const char *word, bool byStart);
// The loaded record, null without a table or outside it.
const PrefixRecord *PrefixAt(int record);

std::int16_t FindPrefix(TranslationContext &context, const char *word, std::int16_t &index);
// Replaces word (kTokenTextSize bytes) by its rendering when it is a prefix.
std::int16_t RenderPrefix(char *word);

} // namespace erxlat
