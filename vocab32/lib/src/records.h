// Filling the records of a lookup from the articles it found.
#pragma once

#include "vocab32/entry_block.h"
#include "vocab32/vocab32.h"

#include <cstddef>
#include <string>

namespace vocab32 {

// Each group's texts joined by '&' with the last '&' made '#', each group cut
// at 250 characters, the whole cut at capacity characters.
std::string JoinTranslationTexts(const ArticleData &article, std::size_t capacity);

void FillDictEntry(const ArticleData &article, DictEntry &record);
void FillDictPhraseEntry(const ArticleData &article, DictPhraseEntry &record);
void FillDictEntryDi(const ArticleData &article, DictEntryDi &record);

} // namespace vocab32
