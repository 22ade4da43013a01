// The homonym pass drivers: the passes that try the category tests on each ambiguous word of
// the chunk in their fixed orders, apply the keep or drop selector of the test that fires,
// and give each word that has become unambiguous the lexical rule of its reading.
//
// Every per-word loop visits the positions 1 to count - 1 (the last word is never examined)
// and reads the count again at each step, so words that a rule inserts or removes are
// followed. The overloads with HomonymHooks take the operations they call from the table, so
// that tests can watch the order of the steps; the plain forms use DefaultHomonymHooks().
#pragma once

#include <cstdint>
#include <functional>

namespace fexlat {

struct TranslationContext;

struct HomonymHooks {
    using KeepTest = std::function<int(TranslationContext &, std::int16_t, std::int16_t)>;
    using DropTest = std::function<int(TranslationContext &, std::int16_t)>;
    using Step = std::function<void(TranslationContext &, std::int16_t)>;

    // The keep test of a reading letter (n a v e p d m t s h c j k), and its drop test (none
    // for h and k: an empty function never fires).
    KeepTest keep[13];
    DropTest drop[13];
    Step applyLexicalRules;
    DropTest splitContractedDeterminer;
    std::function<int(TranslationContext &, std::int16_t &)> handleLocution;
    std::function<int(TranslationContext &)> resolveByContext;
    DropTest applyLateLexicalRule;
    Step renderFaitInFact;
    Step renderToTheFull;
    Step renderFurtherTo;
    // The priority pass the fixpoint driver repeats; empty: ResolveHomonymsByPriority.
    std::function<int(TranslationContext &)> priorityPass;
};

// The index of a reading letter in the hook tables, -1 for a letter that names none.
int HomonymLetterIndex(char letter);
const HomonymHooks &DefaultHomonymHooks();

void ResolveHomonymsPassA(TranslationContext &context);
void ResolveHomonymsPassB(TranslationContext &context);
int ResolveHomonymsToFixpoint(TranslationContext &context);
int ResolveHomonymsByPriority(TranslationContext &context);
int ResolveHomonymsPriorityFinal(TranslationContext &context);

void ResolveHomonymsPassA(TranslationContext &context, const HomonymHooks &hooks);
void ResolveHomonymsPassB(TranslationContext &context, const HomonymHooks &hooks);
int ResolveHomonymsToFixpoint(TranslationContext &context, const HomonymHooks &hooks);
int ResolveHomonymsByPriority(TranslationContext &context, const HomonymHooks &hooks);
int ResolveHomonymsPriorityFinal(TranslationContext &context, const HomonymHooks &hooks);

// Splits every variant part of the Term whose text holds blanks into one literal part per
// word but the last, which keeps the part's paradigm and form code; a variant never grows
// past the part capacity (the rest of the text stays in its last part).
void SplitMultiwordParts(TranslationContext &context, std::int16_t position);

} // namespace fexlat
