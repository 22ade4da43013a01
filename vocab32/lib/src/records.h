// Filling the records of a lookup from the articles it found.
#pragma once

#include "vocab32/entry_block.h"
#include "vocab32/vocab32.h"

namespace vocab32 {

void FillDictEntry(const FoundArticle &article, DictEntry &record);
void FillDictPhraseEntry(const FoundArticle &article, DictPhraseEntry &record);
// Only the first ten translation groups reach this record.
void FillDictEntryDi(const FoundArticle &article, DictEntryDi &record);

} // namespace vocab32
