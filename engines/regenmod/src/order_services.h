// The English words the Russian source leaves out or spells differently:
// articles, prepositions for a preposition code letter and case, the
// auxiliaries of a verb group, the number of a noun phrase, and the moving of
// order-list blocks. Codes are 31-byte codes of the work area or the order
// list: code position n is byte n + 1.
#pragma once

#include "item_services.h"
#include "synthesis_context.h"

#include <cstdint>
#include <span>

namespace regenmod {

// May put "the", "a" or "an" in front of text for the noun with that code.
void ChooseArticle(const char *code, int mode, std::span<char> text, char *mark);
// Puts word in front of text (after a leading "as"/"by" for "a" and "the")
// and moves the capital mark on: '2' -> 'C', 'C' -> 'K', 'L' -> 'S'.
void PrefixWordToItem(const char *word, std::span<char> text, char *mark);
// The preposition letter, case and text for a preposition code letter;
// 1 when a result character was set.
int PrepositionForCode(char *letter, char *caseOut, char *itemCase, char itemLetter, char *result,
                       char k, std::span<char> text, char m);
// The English preposition of a letter as "word"; 0 and text untouched for a
// letter without one.
int PrepositionTextForLetter(char letter, std::span<char> text);
// Prepositions of time and measure; 1 when a specific one was chosen.
int ChoosePreposition(SynthesisContext &context, char c, char m, char *itemCase, char itemLetter,
                      char *letter, char *caseOut, char *mark, char k, const char *itemCode, char t,
                      char h, char *groupCode, std::span<char> secondText, int e,
                      std::span<char> text);
int DropSpecialParadigmGroups(SynthesisContext &context, int item);
void PreferSpecialParadigmGroups(SynthesisContext &context, int item);
void MarkOrderEntryNoun(SynthesisContext &context, int entry);
void SetVerbWithAuxiliary(SynthesisContext &context, int entry, const char *verbGroupCode, char x,
                          const char *text, std::int16_t offset);
int FindNounPair(const char *text, const ItemPairs &pairs, std::int16_t *paradigm,
                 std::int16_t *form);
void NumberLetterOfText(const char *text, const ItemPairs &pairs, char *number, char *gender);
// Moves the items of entries s..f-1 behind those of entries f..l; 1 when
// they moved, 0 when the run was refused (empty, or over 60 entries or items).
int SwapOrderBlocks(SynthesisContext &context, int s, int f, int l, int firstItem);

// For the predicate of entry k that governs an infinitive: renders the modal
// or necessity words, and moves the infinitive's features into the 31-byte
// verb-group code; verbEntry receives the entry the verb group continues with.
void ResolveModalInfinitive(SynthesisContext &context, char *verbGroupCode, int *verbEntry, int k);
// Puts the item of entry e1 in front of the item of entry e2 as its first
// word and empties e1; nothing when the joined text would not fit.
void MergeItemIntoNext(SynthesisContext &context, int e1, int e2);

} // namespace regenmod
