// The operations of the slash compounds (and/or): the verb filter and the
// merges chosen by the class letters of the two words. Each acts on the
// node at itemCount and the context's two part entries.
#pragma once

#include "translation_context.h"

namespace erxlat {

// Keeps the verb readings in form 2 (the infinitive) when there are any;
// otherwise puts every verb reading into form 2.
void KeepVerbFormTwo(TranslationContext &context);

void MergeSlashByFirstA(TranslationContext &context);
void MergeSlashBySecondA(TranslationContext &context);
void MergeSlashByFirstN(TranslationContext &context);
void MergeSlashBySecondN(TranslationContext &context);
void MergeSlashByFirstV(TranslationContext &context);
void MergeSlashBySecondV(TranslationContext &context);
void MergeSlashByFirstD(TranslationContext &context);
void MergeSlashBySecondD(TranslationContext &context);

} // namespace erxlat
