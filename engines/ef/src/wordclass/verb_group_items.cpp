/*
 * Reads and edits the items of a sentence: their code area, their translation text, and the
 * paradigm and form code pairs that go with it. Small accessors check the index and give a neutral
 * value or do nothing when it is out of range. Group edits load an item into a local variant
 * table, change it there and store it back only if the edit reports a change. Form codes carry a
 * slot in steps of kSlotFlag, and the functions that filter groups, set verb slots or add words
 * read or raise that slot.
 */
#include "wordclass/verb_group_items.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/variant_table.h"

#include <cstring>

namespace efxlat::verbgroup {

namespace {

// The pointer leads straight into the context's item list, so writes through it change the
// sentence. It is null when there is no list or the index is rejected, and callers test for that
// or have validated the index beforehand.
SentenceItem *ItemOf(TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, i) == 0)
        return nullptr;
    return &(*context.sentenceItems)[static_cast<std::size_t>(i)];
}

// Gives only the slot part of a form code: 0, kSlotFlag or twice kSlotFlag. The comparisons are
// strict, so a code equal to kSlotFlag still counts as slot 0, while kSlotFlag + 3 gives
// kSlotFlag.
int SlotOffset(int slot) {
    return slot > 2 * kSlotFlag ? 2 * kSlotFlag : (slot > kSlotFlag ? kSlotFlag : 0);
}

// Loads item i's groups, edits them and writes them back when they still fit.
template <class Edit> void EditGroups(TranslationContext &context, int i, Edit edit) {
    SentenceItem *item = ItemOf(context, i);
    if (item == nullptr)
        return;
    feframework::VariantTable table = NewVariantTable();
    LoadVariantTable(table, *item);
    // The table is a local copy, so an edit that returns false leaves the item's text, paradigms
    // and form codes as they were.
    if (edit(table))
        table.Store(item->text, item->paradigms, item->formCodes);
}

} // namespace

bool Valid(const TranslationContext &context, int i) {
    return context.sentenceItems != nullptr && IsValidItemIndex(context, i) != 0;
}

// Accepts an index one past itemCount, so a rule can look at the following item without its own
// bounds test, provided the list has that entry. Every rejected position reads as '\0'.
char CodeAt(const TranslationContext &context, int i, int k) {
    if (context.sentenceItems == nullptr || i < 1 || i > context.itemCount + 1 || k < 0 ||
        k >= feframework::kCodeAreaSize || i >= static_cast<int>(context.sentenceItems->size()))
        return '\0';
    return (*context.sentenceItems)[static_cast<std::size_t>(i)].code[k];
}

bool CodeIn(const TranslationContext &context, int i, int k, const char *set) {
    const char c = CodeAt(context, i, k);
    // strchr also finds the terminator of set, so without the first test an empty or out-of-range
    // code would match every set.
    return c != '\0' && std::strchr(set, c) != nullptr;
}

char *CodeOf(TranslationContext &context, int i) {
    SentenceItem *item = ItemOf(context, i);
    return item == nullptr ? nullptr : item->code;
}

void PutCode(TranslationContext &context, int i, int k, char c) {
    // The last byte of the code area is excluded, so this function cannot overwrite it.
    if (SentenceItem *item = ItemOf(context, i);
        item != nullptr && k >= 0 && k < feframework::kCodeAreaSize - 1)
        item->code[k] = c;
}

// Copies exactly n bytes and adds no terminator, so codes from position n onward keep their
// values. The text must supply at least n bytes.
void PutCodeText(TranslationContext &context, int i, const char *text, int n) {
    if (SentenceItem *item = ItemOf(context, i))
        std::memcpy(item->code, text, static_cast<std::size_t>(n));
}

const char *TextOf(const TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || i < 0 || i > context.itemCount)
        return "";
    return (*context.sentenceItems)[static_cast<std::size_t>(i)].text;
}

// An index outside 0 to itemCount gives 0, the same value that ends an item's paradigm list.
std::int16_t FirstParadigm(const TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || i < 0 || i > context.itemCount)
        return 0;
    return (*context.sentenceItems)[static_cast<std::size_t>(i)].paradigms[0];
}

std::int16_t FirstFormCode(const TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || i < 0 || i > context.itemCount)
        return 0;
    return (*context.sentenceItems)[static_cast<std::size_t>(i)].formCodes[0];
}

void SetFirstFormCode(TranslationContext &context, int i, std::int16_t formCode) {
    if (SentenceItem *item = ItemOf(context, i))
        item->formCodes[0] = formCode;
}

void SetText(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
             std::int16_t formCode) {
    SetItemTranslation(context, i, paradigm, formCode, text);
}

void Clear(TranslationContext &context, int i) {
    SetItemTranslation(context, i, kLiteral, 0, "");
}

void Prepend(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
             std::int16_t formCode) {
    PrependWordToGroups(context, i, text, paradigm, formCode);
}

// Replaces the form within each verb pair but keeps its slot: kSlotFlag + 5 with formCode 3
// becomes kSlotFlag + 3. Pairs with other paradigms are passed over, and the first zero paradigm
// ends the list.
void SetVerbSlots(TranslationContext &context, int i, int formCode) {
    SentenceItem *item = ItemOf(context, i);
    if (item == nullptr)
        return;
    for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k) {
        if (IsVerbParadigm(item->paradigms[k]) == 0)
            continue;
        item->formCodes[k] = static_cast<std::int16_t>(SlotOffset(item->formCodes[k]) + formCode);
    }
}

void SelectVariantsByParadigm(TranslationContext &context, int i, int low, int high, char mode) {
    FilterItemGroupsByParadigm(context, i, static_cast<std::int16_t>(low),
                               static_cast<std::int16_t>(high), mode == '1' ? 1 : 0);
}

void ResolveGroupMarkers(TranslationContext &context, int i, char mode, bool flag) {
    if (!Valid(context, i))
        return;
    // Without the flag no group is filtered; the mode is only recorded in the item's code area.
    if (!flag) {
        PutCode(context, i, 198, mode);
        return;
    }
    // The groups marked '%' are a verb's pronominal readings when it has no object («se
    // laver»); only when one was chosen do the verb slots take the pronominal flag.
    bool pronominal = false;
    if (mode == '1') {
        pronominal = FilterGroupsByMarker(context, 1, '%', i) == 0;
        FilterGroupsByMarker(context, 0, '~', i);
    } else if (mode == '2' || mode == '3') {
        FilterGroupsByMarker(context, 1, '~', i);
        FilterGroupsByMarker(context, 0, '%', i);
    } else {
        FilterGroupsByMarker(context, 0, '%', i);
        FilterGroupsByMarker(context, 0, '~', i);
    }
    PutCode(context, i, 197, mode == '1' ? 'i' : 't');
    if (pronominal) {
        SentenceItem *item = ItemOf(context, i);
        // Codes already above kSlotFlag are skipped so that the flag is not added twice: 4 becomes
        // kSlotFlag + 4, which a second pass would leave alone.
        for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
            if (IsVerbParadigm(item->paradigms[k]) != 0 && item->formCodes[k] <= kSlotFlag)
                item->formCodes[k] = static_cast<std::int16_t>(item->formCodes[k] + kSlotFlag);
    }
}

// Adds a part after each chosen group. Filter 1 takes only groups whose first part has a form code
// above kSlotFlag, filter 2 only the others, and any other value takes them all.
void AppendPartToGroupsIf(TranslationContext &context, int i, const char *text,
                          std::int16_t paradigm, std::int16_t formCode, int filter) {
    if (text == nullptr || *text == '\0')
        return;
    EditGroups(context, i, [&](feframework::VariantTable &table) {
        if (table.PartCount() == 0) {
            // An item without parts has no flagged group, so filter 1 adds nothing, while the
            // other filters make the text its first part.
            if (filter == 1)
                return false;
            return table.InsertAfterGroup(0, text, paradigm, formCode) != 0;
        }
        // The group starts are collected before anything is inserted, because the walk below runs
        // backwards and NextGroup only leads forwards.
        int starts[feframework::kVariantTableParts];
        int n = 0;
        for (int k = 0; k >= 0 && k < table.PartCount() && n < feframework::kVariantTableParts;
             k = table.NextGroup(k))
            starts[n++] = k;
        bool changed = false;
        // From the last group back, so that the part numbers of the earlier groups stay.
        for (int g = n - 1; g >= 0; --g) {
            const int k = starts[g];
            const bool flagged = table.parts[static_cast<std::size_t>(k)].formCode > kSlotFlag;
            if ((filter == 1 && !flagged) || (filter == 2 && flagged))
                continue;
            // The insertion stands to the left of || so that it still runs once changed is true;
            // the other way round, only one group would get the part.
            changed = table.InsertAfterGroup(k, text, paradigm, formCode) != 0 || changed;
        }
        return changed;
    });
}

int VerbBase() {
    return Tables().bounds.verbBase;
}

} // namespace efxlat::verbgroup

namespace efxlat::verbgroup {

// Puts the text in front of each group chosen by the same filter values as in
// AppendPartToGroupsIf. For an item without parts the filter is not consulted and the text becomes
// the whole word.
void PrefixGroupTexts(TranslationContext &context, int i, const char *text, int filter) {
    if (text == nullptr || *text == '\0')
        return;
    EditGroups(context, i, [&](feframework::VariantTable &table) {
        if (table.PartCount() == 0) {
            char word[feframework::kTranslationLength + 1] = {};
            // The buffer starts zeroed and the copy stops one byte short, so a longer text is cut
            // but stays terminated.
            std::strncpy(word, text, sizeof word - 1);
            // One trailing space, which would separate the prefix from a following word, is
            // dropped because no word follows here: "se " becomes "se".
            if (const std::size_t n = std::strlen(word); n > 0 && word[n - 1] == ' ')
                word[n - 1] = '\0';
            // An empty word has no group to insert after: the text becomes its only part.
            return table.InsertPart(0, word, kLiteral, 0, false) != 0;
        }
        bool changed = false;
        for (int k = 0; k >= 0 && k < table.PartCount(); k = table.NextGroup(k)) {
            const bool flagged = table.parts[k].formCode > kSlotFlag;
            if ((filter == 1 && !flagged) || (filter == 2 && flagged))
                continue;
            changed = table.InsertPartText(k, text, 0) != 0 || changed;
        }
        return changed;
    });
}

} // namespace efxlat::verbgroup
