// The working forms of the dictionary's word and phrase records:
// zero-terminated texts and the (paradigm, form) pairs split into two arrays.
// The lookup wrappers fill them from the raw records of the dictionary
// library, the host fills them through its entry record, and the word-node
// builders turn them into nodes and back.
#pragma once

#include "rupair/sentence_item.h"

#include "tvframe/entry_record.h"
#include "vocab32/vocab32.h"

#include <cstdint>

namespace rupair {

inline constexpr int kEntryWordLength = 40;
inline constexpr int kPhraseWordLength = 53;

// The word record's working form is the engine frame's.
using tvframe::UnpackedEntry;
static_assert(tvframe::kEntryCodeLength == rupair::kCodeLength &&
              tvframe::kEntryPairs == rupair::kItemPairs &&
              tvframe::kEntryTextLength == rupair::kItemTextLength &&
              tvframe::kEntryWordLength == kEntryWordLength);

struct UnpackedPhraseEntry {
    char phrase[kPhraseWordLength + 1];
    std::int16_t fullLength;
    unsigned char reserved[2];
    char code[rupair::kCodeLength + 1];
    std::int16_t paradigms[rupair::kItemPairs];
    std::int16_t forms[rupair::kItemPairs];
    char text[rupair::kItemTextLength + 1];
};

// The dictionary library's word record unpacked: headword and translation
// text NUL-terminated (a length byte beyond its field is cut to it), the
// CodeString NUL-ended, the pairs stored apart; the engine's own word kept in
// the record's spare bytes goes to extra.
void UnpackDictEntry(const DictEntry &raw, UnpackedEntry &entry);
// The same for a phrase record, with the phrase's full length.
void UnpackDictPhraseEntry(const DictPhraseEntry &raw, UnpackedPhraseEntry &phrase);

} // namespace rupair
