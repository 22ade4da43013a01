/*
 * Owns the open dictionary sets and gives callers the address of a set as its handle.
 * InitDictionary builds a set completely before it joins the live list. The calls that take a
 * handle search that list before they touch the set, and DoneDictionary removes it. User
 * dictionaries are appended to a set's list, and their position there is the index by which other
 * code asks for them.
 */
#include "dictionary_set.h"

#include "case_fold.h"

#include "platform/export.h"

#include <algorithm>
#include <string>

namespace vocab32 {

namespace {

constexpr const char *kGeneralStem = "GENDICT.";
constexpr const char *kFlexStem = "FLEX.";

// The sets handed out and not yet released. Checking a handle against it
// turns a stale or foreign handle into a refusal instead of a wild access.
std::vector<std::unique_ptr<DictionarySet>> &LiveSets() {
    static std::vector<std::unique_ptr<DictionarySet>> sets;
    return sets;
}

// The set of the handle asked last, which most calls ask again; it is
// forgotten when its set is released.
DictionarySet *g_lastSet = nullptr;

// Kept and never called.
UserDictionaryCallback g_userDictionaryCallback = nullptr;

} // namespace

DictionaryFile *DictionarySet::User(std::int16_t index) const {
    if (index < 0 || index >= UserCount()) {
        return nullptr;
    }
    return userDictionaries[static_cast<std::size_t>(index)].get();
}

DictionaryFile *DictionarySet::ByIndex(std::int16_t index) const {
    return index == kGeneralDictionaryIndex ? general.get() : User(index);
}

// The handle is only compared, never dereferenced, so a value that matches no live set is harmless
// here. Zero and the failure value are refused before the search.
DictionarySet *SetOfHandle(DictHandle handle) {
    if (handle == 0 || handle == kDictHandleFailed) {
        return nullptr;
    }
    if (g_lastSet != nullptr && reinterpret_cast<DictHandle>(g_lastSet) == handle) {
        return g_lastSet;
    }
    for (const auto &set : LiveSets()) {
        if (reinterpret_cast<DictHandle>(set.get()) == handle) {
            g_lastSet = set.get();
            return g_lastSet;
        }
    }
    return nullptr;
}

} // namespace vocab32

using vocab32::DictionarySet;

TV_API DictHandle InitDictionary(const char *directory, const char *prefix) {
    if (directory == nullptr || prefix == nullptr) {
        return kDictHandleFailed;
    }
    auto set = std::make_unique<DictionarySet>();
    // This reserves room only; the list may grow past it, up to the INT16_MAX entries that
    // SetUserDictionaryOpen allows.
    set->userDictionaries.reserve(vocab32::kUserListCapacity);
    const std::string base(directory);
    // The names are joined without a separator, so the directory must already end in one. The
    // general dictionary is opened first because its file name decides the folding language. An
    // early return frees the set with whatever it has opened.
    set->general =
        vocab32::OpenDictionaryFile(base + vocab32::kGeneralStem + prefix, true, &set->state);
    if (!set->general) {
        return kDictHandleFailed;
    }
    set->caseFolding = vocab32::CaseFolding(vocab32::CaseFoldLanguage(*set->general));
    const std::string flexName = base + vocab32::kFlexStem + prefix;
    set->flex = vocab32::LoadFlexTableFile(flexName.c_str());
    if (!set->flex) {
        return kDictHandleFailed;
    }
    // The handle is taken before the move empties the local pointer. The set itself stays at the
    // same heap address, so the handle remains valid.
    const auto handle = reinterpret_cast<DictHandle>(set.get());
    vocab32::LiveSets().push_back(std::move(set));
    return handle;
}

// The handle comes back unchanged whether or not it named a live set.
TV_API DictHandle DoneDictionary(DictHandle handle) {
    auto &sets = vocab32::LiveSets();
    auto it = std::find_if(sets.begin(), sets.end(), [handle](const auto &set) {
        return reinterpret_cast<DictHandle>(set.get()) == handle;
    });
    if (it != sets.end()) {
        // The general dictionary, every user dictionary still open and the
        // inflection table go with the set.
        if (vocab32::g_lastSet == it->get()) {
            // This has to happen before the erase, or SetOfHandle would go on answering with a
            // freed set.
            vocab32::g_lastSet = nullptr;
        }
        sets.erase(it);
    }
    return handle;
}

TV_API int SetUserDictionaryOpen(DictHandle handle, const char *fileName,
                                 UserDictionaryCallback callback) {
    // The callback is stored even when the call is refused below.
    vocab32::g_userDictionaryCallback = callback;
    DictionarySet *set = vocab32::SetOfHandle(handle);
    if (set == nullptr || fileName == nullptr) {
        return kUserDictionaryRefused;
    }
    auto file = vocab32::OpenDictionaryFile(fileName, false, &set->state);
    // List indexes are 16-bit signed, so a full list refuses the new file, which is closed again
    // on return.
    if (!file || set->userDictionaries.size() >= static_cast<std::size_t>(INT16_MAX)) {
        return kUserDictionaryRefused;
    }
    set->userDictionaries.push_back(std::move(file));
    return 0;
}

TV_API int DoneUserDictionary(DictHandle handle, const char *fileName) {
    DictionarySet *set = vocab32::SetOfHandle(handle);
    if (set == nullptr || fileName == nullptr) {
        return 0;
    }
    auto &list = set->userDictionaries;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Names must agree byte for byte, case included. Only the first match is closed, and the
        // user dictionaries behind it move down one index.
        if ((*it)->FileName() == fileName) {
            list.erase(it);
            return 1;
        }
    }
    return 0;
}
