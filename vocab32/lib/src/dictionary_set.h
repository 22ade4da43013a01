// The dictionaries of one translation direction: the general dictionary, its
// inflection table and the user dictionaries in opening order.
#pragma once

#include "case_fold.h"
#include "vocab32/dictionary_file.h"
#include "vocab32/flex_table.h"
#include "vocab32/vocab32.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vocab32 {

inline constexpr std::size_t kUserListCapacity = 5;

class DictionarySetBase : public CBaseObject {
public:
    virtual int Reserved() const { return 1; }

    // Opening order; index 0 the first still open.
    std::vector<std::unique_ptr<DictionaryFile>> userDictionaries;
};

class DictionarySet : public DictionarySetBase {
public:
    DictionarySetState state;
    std::unique_ptr<DictionaryFile> general;
    std::unique_ptr<FlexTable> flex;
    // Phrase matching's case folding, in the language named by the general
    // dictionary's file name; it is set once, when the set is opened.
    CaseFolding caseFolding;

    std::int16_t UserCount() const { return static_cast<std::int16_t>(userDictionaries.size()); }
    // The user dictionary at a list index, null outside the list.
    DictionaryFile *User(std::int16_t index) const;
    // -1 the general dictionary, else the user dictionary; null outside.
    DictionaryFile *ByIndex(std::int16_t index) const;
};

// The set behind a handle that InitDictionary gave out and DoneDictionary has
// not released yet; null for any other value.
DictionarySet *SetOfHandle(DictHandle handle);

} // namespace vocab32
