/*
 * Converts between flat dictionary records and word nodes, and fills the sentence item table from
 * a word list. In a record's text '&' separates the variants of one reading and '#' separates
 * readings, while parallel arrays hold a paradigm and a form for each part. Reading a record
 * splits the text and attaches the pairs by part number; writing one joins the texts again and
 * numbers the pairs across all readings. Sentence items are produced through a temporary
 * dictionary entry, so they follow the same layout and limits.
 */
#include "rupair/word_records.h"

#include "rupair/strings.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace rupair {

namespace {

constexpr int kCodeClass = 0;
constexpr std::int16_t kEntryNodeCapacity = 16;
constexpr std::int16_t kEntryNodeGrowth = 4;

bool IsSeparator(char c) {
    return c == '#' || c == '&';
}

// Parts past the tenth take the last pair, so that every part keeps a
// paradigm and a form code.
void PairOf(const UnpackedEntry &entry, int k, std::int16_t &paradigm, std::int16_t &form) {
    const int index = std::min(k, kItemPairs - 1);
    paradigm = entry.paradigms[index];
    form = entry.forms[index];
}

// Walks the text once, closing a part at each separator and at the last character. "a&b#c" gives
// one reading with "a" and "b" and a second with "c", using pairs 0, 1 and 2. A separator at the
// very end adds no empty part, so the trailing '#' written by JoinReadingTexts does no harm.
void SplitReadings(WordNodeBase &node, const UnpackedEntry &entry) {
    const int n = static_cast<int>(std::strlen(entry.text));
    if (n == 0)
        return;
    char part[kItemTextLength + 1];
    int partLength = 0;
    int k = 0;
    auto *open = new (std::nothrow) WordReading(1, 1);
    if (open == nullptr)
        return;
    for (int j = 0; j < n; ++j) {
        const char c = entry.text[j];
        const bool last = j == n - 1;
        if (!IsSeparator(c) && !last) {
            if (partLength < kItemTextLength)
                part[partLength++] = c;
            continue;
        }
        // The last character ends the part but also belongs to it, unless it is itself a
        // separator.
        if (!IsSeparator(c) && partLength < kItemTextLength)
            part[partLength++] = c;
        part[partLength] = 0;
        std::int16_t paradigm = 0;
        std::int16_t form = 0;
        PairOf(entry, k, paradigm, form);
        open->AppendVariant(MakeReadingVariant(part, paradigm, form));
        partLength = 0;
        ++k;
        if (c == '#' || last) {
            node.AppendReading(open);
            // The node has the reading now; clearing the pointer keeps the delete at the end from
            // freeing it a second time.
            open = nullptr;
            if (!last) {
                open = new (std::nothrow) WordReading(1, 1);
                if (open == nullptr)
                    return;
            }
        }
    }
    delete open;
}

} // namespace

// Changes the caller's entry, whose word and text are trimmed in place. Readings are appended to
// those the node already has; FromDictEntry clears them first.
void FillNodeFromEntry(WordNodeBase &node, UnpackedEntry &entry) {
    TrimTrailingBlanks(entry.word);
    // CopyString stops after its terminator, so clearing first keeps remains of a longer earlier
    // word out of the rest of the array.
    node.englishForm.fill(0);
    CopyString(entry.word, node.englishForm.data(), kWordTextLength);
    std::memcpy(node.codeString.data(), entry.code, kCodeLength);
    // Must precede the split: in "a#  " the blanks after '#' would otherwise become a reading of
    // their own.
    TrimTrailingBlanks(entry.text);
    SplitReadings(node, entry);
}

void FromDictEntry(WordNodeBase &node, UnpackedEntry &entry) {
    node.ClearReadings(kEntryNodeCapacity, kEntryNodeGrowth);
    FillNodeFromEntry(node, entry);
}

void FromDictEntry(WordNode &node, UnpackedEntry &entry, std::int16_t endPosition,
                   char tokenClass) {
    FromDictEntry(static_cast<WordNodeBase &>(node), entry);
    node.endPosition = endPosition;
    // The class is stored folded, so 'P', 'R' and 'S' all arrive in the node as 'W'.
    node.tokenClass = FoldTokenClass(tokenClass);
}

namespace {

// A zero-terminated text of at most kItemTextLength characters that grows at its end, as
// repeated ConcatStrings into the same buffer make it, without measuring it each time.
class ItemTextBuilder {
public:
    explicit ItemTextBuilder(char *out) : out_(out) { out_[0] = '\0'; }

    // Adds what fits and drops the rest without notice, then terminates again, so the buffer is a
    // valid string after every call. It must have kItemTextLength + 1 bytes.
    void Append(const char *text) {
        while (length_ < kItemTextLength && *text != '\0') {
            out_[length_++] = *text++;
        }
        out_[length_] = '\0';
    }
    // The last character made c, when there is one.
    void ReplaceLast(char c) {
        if (length_ > 0) {
            out_[length_ - 1] = c;
        }
    }

private:
    char *out_;
    int length_ = 0;
};

// A reading's variants, each followed by '&', the last '&' made '#'.
void BuildReadingText(const WordReading &reading, char *out) {
    ItemTextBuilder text(out);
    for (int v = 0; v < reading.GetCount(); ++v) {
        const ReadingVariant *variant = reading.Variant(v);
        if (variant == nullptr)
            continue;
        text.Append(variant->text.data());
        text.Append("&");
    }
    // The variants "go" and "walk" have made "go&walk&", which becomes "go&walk#". A reading that
    // added nothing stays empty.
    text.ReplaceLast('#');
}

} // namespace

void JoinReadingTexts(const WordNodeBase &node, char *out) {
    ItemTextBuilder joined(out);
    int total = 0;
    for (int r = 0; r < node.GetCount(); ++r) {
        const WordReading *reading = node.Reading(r);
        if (reading == nullptr)
            continue;
        total += reading->GetCount();
        // A reading is joined whole or not at all, and the first that does not fit ends the join.
        // With ten pairs, readings of 6, 3 and 2 variants reach 6, 9 and 11, so only the first two
        // are written.
        if (total > kItemPairs)
            break;
        char text[kItemTextLength + 1];
        BuildReadingText(*reading, text);
        joined.Append(text);
    }
}

// Tells whether one more part can be added to the node, judged by the number of parts and by the
// length of the joined text.
bool HasRoomForPart(const WordNodeBase &node, const char *text) {
    int parts = 0;
    for (int r = 0; r < node.GetCount(); ++r)
        if (const WordReading *reading = node.Reading(r))
            parts += reading->GetCount();
    if (parts + 1 > kHandlePair)
        return false;
    char joined[kItemTextLength + 1];
    JoinReadingTexts(node, joined);
    // The new part and the separator behind it.
    return std::strlen(joined) + std::strlen(text) + 1 <= static_cast<std::size_t>(kItemTextLength);
}

namespace {

template <typename Record> void WritePairs(const WordNodeBase &node, Record &record) {
    // Counts across all readings, not within one, because the record's arrays are numbered by
    // part.
    int k = 0;
    for (int r = 0; r < node.GetCount() && k < kItemPairs; ++r) {
        const WordReading *reading = node.Reading(r);
        for (int v = 0; reading != nullptr && v < reading->GetCount() && k < kItemPairs; ++v) {
            const ReadingVariant *variant = reading->Variant(v);
            record.paradigms[k] = variant != nullptr ? variant->paradigm : 0;
            record.forms[k] = variant != nullptr ? variant->form : 0;
            ++k;
        }
    }
}

} // namespace

void WordNodeToDictEntry(const WordNodeBase &node, UnpackedEntry &entry) {
    // WritePairs sets only as many pairs as the node has variants, so old values behind them must
    // be cleared first.
    std::fill(std::begin(entry.paradigms), std::end(entry.paradigms), 0);
    std::fill(std::begin(entry.forms), std::end(entry.forms), 0);
    JoinReadingTexts(node, entry.text);
    CopyString(node.englishForm.data(), entry.word, kEntryWordLength);
    std::memcpy(entry.code, node.codeString.data(), kCodeLength);
    entry.code[kCodeLength] = 0;
    WritePairs(node, entry);
}

void WordNodeToPhraseEntry(const WordNodeBase &node, UnpackedPhraseEntry &phrase) {
    std::fill(std::begin(phrase.paradigms), std::end(phrase.paradigms), 0);
    std::fill(std::begin(phrase.forms), std::end(phrase.forms), 0);
    JoinReadingTexts(node, phrase.text);
    CopyString(node.englishForm.data(), phrase.phrase, kPhraseWordLength);
    // Measured on the node's own text, so it keeps the full length even where the phrase copied
    // above was cut to kPhraseWordLength.
    phrase.fullLength = static_cast<std::int16_t>(std::strlen(node.englishForm.data()));
    std::memcpy(phrase.code, node.codeString.data(), kCodeLength);
    phrase.code[kCodeLength] = 0;
    WritePairs(node, phrase);
}

void FillSentenceItems(WordList &wordList, std::int16_t &count) {
    SentenceItem *items = wordList.sentenceItems;
    const int words = wordList.GetCount();
    // Reports all words of the list, even when there is no item table or when more than kMaxItems
    // words leave some without an item.
    count = static_cast<std::int16_t>(words);
    if (items == nullptr)
        return;
    // Items are numbered from 1 like the nodes they are made from, so the loop leaves item 0
    // alone.
    int i = 1;
    for (; i <= words && i <= kMaxItems; ++i) {
        SentenceItem &item = items[i];
        // Resetting before the null check leaves a blank item, not an old one, where the list has
        // no node.
        item = SentenceItem{};
        const WordNode *node = wordList.Node(i);
        if (node == nullptr)
            continue;
        UnpackedEntry entry{};
        WordNodeToDictEntry(*node, entry);
        CopyCodeChars(entry.code, item.code, kCodeLength);
        item.codeEnd = 0;
        CopyString(entry.text, item.text, kItemTextLength);
        std::memcpy(item.paradigms, entry.paradigms, sizeof item.paradigms);
        std::memcpy(item.forms, entry.forms, sizeof item.forms);
        item.position = node->endPosition;
    }
    // Marks the end of the items by a zero first code character. After three words i is 4, so
    // items[4] gets the mark; with a full table the minimum keeps the index inside the array.
    items[std::min(i, kItemCapacity - 1)].code[kCodeClass] = 0;
}

} // namespace rupair
