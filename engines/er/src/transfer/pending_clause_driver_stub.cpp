// Stand-ins for the operations of pending_clause_driver.h: the verb-form and
// clause-tail transfers leave the items as they are; the small transfer
// operations work as their own files will.
#include "transfer/pending_clause_driver.h"

#include "transfer/group_access.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "ersupport/strings.h"

#include <cstring>

namespace erxlat {

int TransferVerbForm(TranslationContext &, int, int, int) {
    return 0;
}

// The item's last character is dropped and at most 20 are kept, so word needs room for 21 bytes.
// "стол#" gives "стол", "@#" gives an empty word. If the item can't be written, word is empty and
// no text changes.
void TakeItemText(TranslationContext &context, int item, char *word) {
    word[0] = 0;
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    const std::size_t length = std::strlen(it->text);
    // An empty text is handled apart because length - 1 would wrap around in the unsigned type.
    std::size_t keep = length == 0 ? 0 : length - 1;
    if (keep > 20)
        keep = 20;
    std::memcpy(word, it->text, keep);
    word[keep] = 0;
    if (std::strcmp(word, "@") == 0)
        word[0] = 0;
    std::strcpy(it->text, "@#");
}

// An empty word or an item that can't be written leaves the group untouched. Otherwise the first
// item's text decides how the word is joined.
void InsertGroupWord(TranslationContext &context, int g, const char *word) {
    if (word[0] == 0)
        return;
    const int first = GroupFirstItem(context, g);
    SentenceItem *it = WritableItem(context, first);
    if (it == nullptr)
        return;
    char joined[kItemTextLength + 1];
    if (std::strcmp(it->text, "@#") == 0) {
        ersupport::ConcatStrings(word, it->paradigms[0] == kFixedTextParadigm ? "#" : " #",
                                 it->text, kItemTextLength);
    } else if (it->text[0] == ',') {
        // The comma has to stay in front, so the word goes in behind it: "и" before ", что#" gives
        // ", и что#". The two characters skipped in the old text are the comma and the space
        // already written here.
        ersupport::ConcatStrings(", ", word, joined, kItemTextLength);
        ersupport::ConcatStrings(joined, " ", joined, kItemTextLength);
        const char *rest = std::strlen(it->text) > 2 ? it->text + 2 : "";
        ersupport::ConcatStrings(joined, rest, it->text, kItemTextLength);
    } else {
        ersupport::ConcatStrings(word, " ", joined, kItemTextLength);
        ersupport::ConcatStrings(joined, it->text, it->text, kItemTextLength);
    }
}

} // namespace erxlat
