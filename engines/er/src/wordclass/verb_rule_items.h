// The item accessors the verb-group, verb-item and particle rules share:
// code positions, texts and pairs of items by number. Every read of an item
// outside the chunk sees an empty item and every write there is dropped, so
// a rule reaching past either end of the chunk changes nothing.
#pragma once

#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace erxlat::verbrules {

inline constexpr unsigned char kNegatedMark =
    platform::oem866("н")[0]; // cp866 "н" opening a negated text

class Items {
public:
    explicit Items(TranslationContext &c) : context(c) {}

    unsigned char At(int k, int p) const { return CodeAt(context, k, p); }
    void Put(int k, int p, unsigned char c) { SetCodeAt(context, k, p, c); }
    bool AtIn(int k, int p, const char *set) const { return rupair::CharPos(At(k, p), set) != 0; }
    bool Valid(int k) const { return InChunk(context, k); }
    int Count() const { return ChunkItemCount(context); }

    const char *Text(int k) const { return TextOf(context, k); }
    bool TextIs(int k, const char *text) const { return std::strcmp(Text(k), text) == 0; }
    bool Negated(int k) const { return static_cast<unsigned char>(Text(k)[0]) == kNegatedMark; }
    void SetText(int k, const char *text) {
        if (SentenceItem *item = WritableItem(context, k))
            rupair::CopyString(text, item->text, kItemTextLength);
    }
    // text := first + second, cut at the text capacity.
    void SetJoined(int k, const char *first, const char *second) {
        char joined[kItemTextLength + 1];
        rupair::ConcatStrings(first, second, joined, kItemTextLength);
        SetText(k, joined);
    }
    // The text's last character becomes a blank (a '#' closing the text).
    void OpenEnd(int k) {
        if (SentenceItem *item = WritableItem(context, k)) {
            const std::size_t length = ::strnlen(item->text, kItemTextLength);
            if (length > 0)
                item->text[length - 1] = ' ';
        }
    }
    void Word(int k, const char *word, int paradigm, int form) {
        SetItemTranslation(context, k, static_cast<std::int16_t>(paradigm),
                           static_cast<std::int16_t>(form), word);
    }
    void Fixed(int k, const char *word) { Word(k, word, kFixedTextParadigm, 0); }
    void Select(int k, int low, int high, char mode) {
        SelectVariantsByParadigm(context, k, low, high, mode);
    }
    char VerbGroups(int k, char mode, int rewrite) {
        char kept = '4';
        SelectGroupsByVerbForm(context, k, mode, rewrite, kept);
        context.verbGroup.formClass = kept;
        return kept;
    }
    void Adjust(int k, int offset) { AdjustGroupFormCodes(context, k, offset); }
    void AppendWord(int k, const char *word, int paradigm = kFixedTextParadigm, int form = 0) {
        AppendWordToGroups(context, k, word, static_cast<std::int16_t>(paradigm),
                           static_cast<std::int16_t>(form));
    }
    // Lays the characters of prefix over code positions 0.. of item k.
    void Template(int k, const char *prefix) {
        if (SentenceItem *item = WritableItem(context, k))
            std::memcpy(item->code, prefix,
                        std::min<std::size_t>(std::strlen(prefix), kCodeLength));
    }

    std::int16_t Paradigm(int k, int slot) const { return ReadItem(context, k).paradigms[slot]; }
    std::int16_t Form(int k, int slot) const { return ReadItem(context, k).forms[slot]; }
    void SetParadigm(int k, int slot, int value) {
        if (SentenceItem *item = WritableItem(context, k))
            item->paradigms[slot] = static_cast<std::int16_t>(value);
    }
    void SetForm(int k, int slot, int value) {
        if (SentenceItem *item = WritableItem(context, k))
            item->forms[slot] = static_cast<std::int16_t>(value);
    }
    // The number of words of the text ('&' and '#' ends), at most ten: the
    // pairs that belong to words, never the position handle past them.
    int Words(int k) const {
        int words = 0;
        for (const char *c = Text(k); *c != 0 && words < kItemPairs; ++c)
            if (*c == '&' || *c == '#')
                ++words;
        return words;
    }
    // Calls change(form) for the form code of every word whose paradigm
    // satisfies keep(paradigm), up to the first zero paradigm.
    template <class Keep, class Change> void ChangeForms(int k, Keep keep, Change change) {
        SentenceItem *item = WritableItem(context, k);
        if (item == nullptr)
            return;
        const int words = Words(k);
        for (int s = 0; s < words && item->paradigms[s] != 0; ++s)
            if (keep(item->paradigms[s]))
                item->forms[s] = static_cast<std::int16_t>(change(item->forms[s]));
    }
    // The first paradigm of the item's words in low <= p < high, 0 when none.
    int FirstParadigmIn(int k, int low, int high) const {
        const SentenceItem &item = ReadItem(context, k);
        const int words = Words(k);
        for (int s = 0; s < words && item.paradigms[s] != 0; ++s)
            if (item.paradigms[s] >= low && item.paradigms[s] < high)
                return item.paradigms[s];
        return 0;
    }

    TranslationContext &context;
};

} // namespace erxlat::verbrules
