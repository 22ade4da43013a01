// Word forms and lookup records, both ways: a record's flat translation text ("&" ends a
// part, "#" a part and its variant) split into the variants of a WordForm with the record's
// ten paradigm and form code pairs, and a Term's variants written back as flat text and
// pairs. Both French engines make their Terms through these.
#pragma once

#include "feframework/lookup_records.h"
#include "feframework/word_items.h"

#include <cstddef>
#include <cstdint>

namespace feframework {

// Span ids a record carries in its tenth pair (when the ninth is free).
inline constexpr std::int16_t kSpanIdLow = 10000;
inline constexpr std::int16_t kSpanIdHigh = 31999;

// The flat text (up to its terminator or 86th character, trailing blanks trimmed) split into
// variants of the form; part k takes pair k, parts beyond the tenth take 0, 0.
void SplitTranslation(WordForm &form, const char *flat, const std::int16_t *paradigms,
                      const std::int16_t *formCodes);
// The text (read up to textCapacity bytes, trailing blanks trimmed, cut to 40 characters),
// the 256 code bytes and the variants of a flat record.
void FillFromRecord(WordForm &form, const char *recordText, std::size_t textCapacity,
                    const char *codes, const char *translation, const std::int16_t *paradigms,
                    const std::int16_t *formCodes);
// Fills the WordForm's text, codes, variants, spanId and dictIndex from the record.
void WordFormFromLookup(WordForm &form, const LookupRecord &record);

// The paradigm and form code of every part of every variant in order, into pairs 0 to 9;
// the pairs no part reaches are 0.
void CollectPartCodes(const Term &term, std::int16_t (&paradigms)[kRecordPairs],
                      std::int16_t (&formCodes)[kRecordPairs]);
// The variant's parts, each followed by "&", the last "&" made "#"; cut at 86 characters.
void VariantToText(const TranslationVariant &variant, char (&out)[kTranslationLength + 1]);

} // namespace feframework
