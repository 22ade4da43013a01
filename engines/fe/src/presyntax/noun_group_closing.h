// The larger actions of the noun-group automaton: pushing heads and adjectives, attaching
// numerals, possessives and adjectives to the head noun, putting post-posed adjectives in
// front of it, merging "de" complements, rendering the group's determiner and cutting the
// walked items into groups.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

void NoteAdjective(TranslationContext &context, std::int16_t &item);
void PushNounHead(TranslationContext &context, std::int16_t &item);
void PushAdjective(TranslationContext &context, std::int16_t &item);
void SaveLastAdjective(TranslationContext &context);
void CloseNounGroup(TranslationContext &context, std::int16_t &item);
void EndNounGroup(TranslationContext &context, std::int16_t &item);
void RenderQuantifierOf(TranslationContext &context, std::int16_t &item);

} // namespace fexlat
