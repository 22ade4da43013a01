#include "order_services.h"

namespace regenmod {

void ChooseArticle(const char *, int, std::span<char>, char *) {}
void PrefixWordToItem(const char *, std::span<char>, char *) {}
int PrepositionForCode(char *, char *, char *, char, char *, char, std::span<char>, char) {
    return 0;
}
int PrepositionTextForLetter(char, std::span<char>) {
    return 0;
}
int ChoosePreposition(SynthesisContext &, char, char, char *, char, char *, char *, char *, char,
                      const char *, char, char, char *, std::span<char>, int, std::span<char>) {
    return 0;
}
int DropSpecialParadigmGroups(SynthesisContext &, int) {
    return 0;
}
void PreferSpecialParadigmGroups(SynthesisContext &, int) {}
void MarkOrderEntryNoun(SynthesisContext &, int) {}
void SetVerbWithAuxiliary(SynthesisContext &, int, const char *, char, const char *, std::int16_t) {
}
int FindNounPair(const char *, const ItemPairs &, std::int16_t *, std::int16_t *) {
    return 0;
}
void NumberLetterOfText(const char *, const ItemPairs &, char *, char *) {}
void SwapOrderBlocks(SynthesisContext &, int, int, int, int) {}

} // namespace regenmod
