/*
 * Keeps one table of VOCAB32 functions for the whole process and hands it out by reference, so a
 * replaced entry takes effect at the next call through Vocab.
 */
#include "vocab_binding.h"

namespace erxlat {

namespace {

VocabFunctions &State() {
    static VocabFunctions functions;
    return functions;
}

} // namespace

const VocabFunctions &Vocab() {
    return State();
}

VocabFunctions SetVocabFunctions(const VocabFunctions &functions) {
    const VocabFunctions previous = State();
    State() = functions;
    return previous;
}

bool ServesDictionary(std::intptr_t dictionaryHandle) {
    const VocabFunctions &vocab = Vocab();
    // Tested first because dictNameEx is called through the table below.
    if (vocab.readExt == nullptr || vocab.readFn == nullptr || vocab.flex == nullptr ||
        vocab.dictNameEx == nullptr)
        return false;
    char name[kDictNameExSize] = {};
    return vocab.dictNameEx(dictionaryHandle, kGeneralDictionaryIndex, name) == 1;
}

} // namespace erxlat
