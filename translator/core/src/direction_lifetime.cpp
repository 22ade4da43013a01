/*
 * Opens a direction's dictionary set and engine on first use and closes them on last use, with
 * useCount tracking the holders. The engine is started with the dictionary handle, so it comes up
 * after the dictionaries and goes down before them.
 */
#include "translator/ansi_buffer.h"
#include "translator/directions.h"
#include "translator/messages.h"

namespace translator {

bool AcquireDirection(TranslationDirection &direction) {
    if (!direction.IsAcquired()) {
        const DictionaryApi &api = Dictionary();
        if (api.InitDictionary == nullptr) {
            NoteInitFailure("the dictionary library VOCAB32.DLL is not loaded");
            return false;
        }
        const AnsiBuffer folder(direction.path);
        const AnsiBuffer prefix(direction.prefix);
        const DictionaryHandle handle = api.InitDictionary(folder.Text(), prefix.Text());
        if (IsFailedDictionaryHandle(handle)) {
            NoteInitFailure(DictionaryFailureCause(direction));
            direction.dictionary = 0;
            return false;
        }
        direction.dictionary = handle;
        if (!direction.engine.LoadEngineLibrary(EngineFileName(direction.path, direction.prefix),
                                                handle, direction.path, direction.prefix)) {
            // The count has not been raised yet, so closing the set and zeroing the handle fully
            // restores the unacquired state.
            if (api.DoneDictionary != nullptr)
                api.DoneDictionary(handle);
            direction.dictionary = 0;
            return false;
        }
    }
    ++direction.useCount;
    return true;
}

void ReleaseDirection(TranslationDirection &direction) {
    if (!direction.IsAcquired())
        return;
    // The test sees the count before the decrement: 2 becomes 1 and returns, 1 becomes 0 and goes
    // on to close.
    if (direction.useCount-- != 1)
        return;
    direction.engine.Unload();
    // Must run while the handle is still set, because SelectTemplate refuses a direction that is
    // not acquired.
    SelectTemplate(direction, -1);
    const DictionaryApi &api = Dictionary();
    if (api.DoneDictionary != nullptr)
        api.DoneDictionary(direction.dictionary);
    direction.dictionary = 0;
}

} // namespace translator
