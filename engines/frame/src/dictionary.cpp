/*
 * Tells whether VOCAB32 serves a dictionary handle by asking for its general dictionary's name.
 */
#include "tvframe/dictionary.h"

#include "vocab32/vocab32.h"

namespace tvframe {

bool VocabServesDictionary(std::intptr_t dictionaryHandle) {
    char name[kDictNameExSize] = {};
    return ::GetDictNameEx(dictionaryHandle, kGeneralDictionaryIndex, name) == 1;
}

} // namespace tvframe
