// Small questions and changes of a word node's class code that the lexical
// recognisers and the homograph rules share: noun, adjective and minor-class
// features at their fixed positions, whatever layout the code has, and the
// forcing of a node to a noun or verb reading. A node is addressed by its
// 1-based number in the chunk's word list.
#pragma once

#include "translation_context.h"

#include <cstdint>

namespace erxlat {

// Paradigm ranges of the loaded inflection header: open ranges (low, high).
struct ParadigmRanges {
    std::int16_t nounBase;      // h15
    std::int16_t adjectiveBase; // h16
    std::int16_t verbBase;      // h17
    std::int16_t verbEnd;       // h17 + h5
};
ParadigmRanges Paradigms();
bool IsNounParadigm(std::int16_t paradigm);
bool IsAdjectiveParadigm(std::int16_t paradigm);
bool IsVerbParadigm(std::int16_t paradigm);

void ForceNounReading(TranslationContext &context, std::int16_t index);
void ForceVerbReading(TranslationContext &context, std::int16_t index);
std::int16_t HasNounCode(TranslationContext &context, std::int16_t index);
char GetNounCodeChar(TranslationContext &context, std::int16_t index, int position);
char GetNounCode5(TranslationContext &context, std::int16_t index);
char GetNounCode6(TranslationContext &context, std::int16_t index);
char GetNounCode8(TranslationContext &context, std::int16_t index);
char GetAdjectiveCodeChar(TranslationContext &context, std::int16_t index, int position);
char GetAdjectiveCode4(TranslationContext &context, std::int16_t index);
char GetAdjectiveCode6(TranslationContext &context, std::int16_t index);
char GetCodeChar4(TranslationContext &context, std::int16_t index);
std::int16_t HasMinorClassCode(TranslationContext &context, std::int16_t index);
// Drops the verb reading of a combined class code: the node of entry is made
// at itemCount without its verb readings, its code rewritten, and code and
// entry refilled from it. Codes without a verb reading change nothing.
void DropVerbReading(TranslationContext &context, char *code, UnpackedEntry &entry);

} // namespace erxlat
