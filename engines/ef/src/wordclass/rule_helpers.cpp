/*
 * Answers small questions about one sentence item, or about the word after it, from the letters of
 * its code, its text and its paradigm and form-code pairs, and can turn a noun item into a fixed
 * phrase. Class and reading tests go through CodeStringAt, while text and pair tests read
 * context.sentenceItems directly. The direct path has to test sentenceItems for null first,
 * because ItemOrSentinel dereferences it unchecked. A bad index then gives either an immediate 0
 * or the content of item 0, depending on the function.
 */
#include "wordclass/rule_helpers.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "frame/variant_table.h"
#include "lexical/lexical_services.h"

#include <array>
#include <cstring>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = 32000;
constexpr int kTextLimit = feframework::kTranslationLength;

// The array is one longer than the code area and starts zeroed, so the filled template stays
// zero-terminated and can be handed out as a C string.
constexpr std::array<char, feframework::kCodeAreaSize + 1> MakeDefaultCode() {
    std::array<char, feframework::kCodeAreaSize + 1> code{};
    for (int k = 0; k < feframework::kCodeAreaSize; ++k)
        code[static_cast<std::size_t>(k)] = k < 26 ? '0' : ' ';
    return code;
}
constexpr auto kDefaultCode = MakeDefaultCode();

// Item i, or the sentinel item 0 for an index outside the chunk.
const SentenceItem &ItemOrSentinel(const TranslationContext &context, int i) {
    const int k = IsValidItemIndex(context, i) != 0 ? i : 0;
    return (*context.sentenceItems)[static_cast<std::size_t>(k)];
}

// The word list, when present, decides the length even if itemCount differs from it.
int WordCount(const TranslationContext &context) {
    return context.lexColl != nullptr ? context.lexColl->GetCount() : context.itemCount;
}

// Noun paradigm parts by the header: noun base < paradigm <= noun base + noun count.
bool IsNounPart(std::int16_t paradigm) {
    const FlexBounds &b = Tables().bounds;
    return b.nounBase < paradigm && paradigm <= b.nounBase + b.nounParadigmCount;
}

} // namespace

const char *DefaultCodeString() {
    return kDefaultCode.data();
}

// The table is reset before the null test, so a caller that gets 0 for missing items holds a new
// table and not its old content.
int LoadItemVariantTable(TranslationContext &context, feframework::VariantTable &table, int i) {
    table = NewVariantTable();
    if (context.sentenceItems == nullptr)
        return 0;
    return LoadVariantTable(table, ItemOrSentinel(context, i));
}

int IsGroupEndAfter(TranslationContext &context, int i) {
    // The last word is settled first, before the code at i + 1 is looked up.
    if (i == WordCount(context))
        return 1;
    const char *code = CodeStringAt(context, static_cast<std::int16_t>(i + 1));
    // The bytes are compared as unsigned because 0xAF and 0xA8 would be negative in a signed char
    // and would never equal these constants.
    const auto c = static_cast<unsigned char>(code[0]);
    const auto sub = static_cast<unsigned char>(code[1]);
    static constexpr unsigned char kEnds[] = {'v', '.', 'p', ')', 0xAF, 'j', 'd', 'm',
                                              ':', ';', '-', '?', '!',  ',', '=', 'c'};
    for (const unsigned char e : kEnds)
        if (c == e)
            return 1;
    // Classes 'z' and '0' end a group only with the listed marks, so they can't go into kEnds,
    // which looks at the class alone.
    if (c == 'z' && (code[3] == 'r' || sub == '6'))
        return 1;
    if (c == '0' && (sub == 0xA8 || sub == 'l' || sub == 'r' || sub == 'p' || sub == 'c'))
        return 1;
    return 0;
}

int IsGroupEndOrArticleAfter(TranslationContext &context, int i) {
    if (IsGroupEndAfter(context, i) != 0)
        return 1;
    // The call above may have measured the word list, so the index is checked again against the
    // items before the array is read.
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, i + 1) == 0)
        return 0;
    const char *code = (*context.sentenceItems)[static_cast<std::size_t>(i + 1)].code;
    return code[0] == 't' || code[0] == 's' || code[1] == 's' || code[1] == 't' ? 1 : 0;
}

int IsNounAt(TranslationContext &context, int i) {
    return CodeHasReadingN(CodeStringAt(context, static_cast<std::int16_t>(i)));
}

int IsAdjectiveAt(TranslationContext &context, int i) {
    return CodeHasReadingA(CodeStringAt(context, static_cast<std::int16_t>(i)));
}

int IsVerbAt(TranslationContext &context, int i) {
    return CodeHasReadingV(CodeStringAt(context, static_cast<std::int16_t>(i)));
}

int ItemTranslationIs(const TranslationContext &context, int i, const char *word) {
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, i) == 0 || word == nullptr)
        return 0;
    const char *text = ItemOrSentinel(context, i).text;
    const std::size_t n = std::strlen(word);
    // A word with its own '#' may hold several alternatives and must equal the text to its end.
    // Otherwise text[n + 1] is read only once text[n] is known to be '#', so the test can't run
    // past the terminator.
    if (n > 0 && word[n - 1] == '#')
        return strncmp(text, word, kTextLimit + 1) == 0 ? 1 : 0;
    return std::strncmp(text, word, n) == 0 && text[n] == '#' && text[n + 1] == '\0' ? 1 : 0;
}

int HasEmptyTranslation(const TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr)
        return 0;
    const SentenceItem &item = ItemOrSentinel(context, i);
    if (std::strcmp(item.text, "@#") == 0)
        return 1;
    return std::strcmp(item.text, "#") == 0 && item.paradigms[0] == kLiteral ? 1 : 0;
}

// Both outputs are set before any test, so they are defined on every failing path too.
int FirstNounPart(const TranslationContext &context, int i, std::int16_t &paradigm,
                  std::int16_t &slot) {
    paradigm = 1;
    slot = 1;
    if (context.sentenceItems == nullptr)
        return 0;
    const SentenceItem &item = ItemOrSentinel(context, i);
    for (int k = 0; k < feframework::kRecordPairs && item.paradigms[k] != 0; ++k) {
        if (IsNounPart(item.paradigms[k])) {
            paradigm = item.paradigms[k];
            slot = item.formCodes[k];
            return 1;
        }
    }
    return 0;
}

int FindSlotInRange(const TranslationContext &context, int i, int low, int high, int *index) {
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, i) == 0)
        return 0;
    const SentenceItem &item = ItemOrSentinel(context, i);
    // Unlike FirstNounPart, this scan doesn't stop at paradigm 0, so a range that includes 0 can
    // match a pair behind the last paradigm. The index is written only on success and may be null.
    for (int k = 0; k < feframework::kRecordPairs; ++k) {
        if (low <= item.formCodes[k] && item.formCodes[k] <= high) {
            if (index != nullptr)
                *index = k;
            return 1;
        }
    }
    return 0;
}

int IsAdjectiveKindBPQ(const TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, i) == 0)
        return 0;
    const char *code = ItemOrSentinel(context, i).code;
    return code[0] == 'a' && (code[4] == 'b' || code[4] == 'p' || code[6] == 'q' ||
                              static_cast<unsigned char>(code[6]) == 0xA4)
               ? 1
               : 0;
}

int IsOtherAdjectiveOrParticiple(const TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, i) == 0)
        return 0;
    const char c = ItemOrSentinel(context, i).code[0];
    // Class 'e' passes whatever its other marks, since IsAdjectiveKindBPQ accepts class 'a' only;
    // the exclusion therefore narrows just the adjectives.
    return (c == 'e' || c == 'a') && IsAdjectiveKindBPQ(context, i) == 0 ? 1 : 0;
}

void RecodeNounAsAdverbPhrase(TranslationContext &context, int i, std::int16_t formCode,
                              const char *prefix) {
    if (context.sentenceItems == nullptr)
        return;
    // Item 0 stands in for an index outside the chunk.
    const int k = IsValidItemIndex(context, i) != 0 ? i : 0;
    // The noun variants are selected before the text and pair 0 are read, because the form below
    // is built from what this leaves in them.
    if (k != 0)
        KeepNounVariants(context, static_cast<std::int16_t>(k));
    SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(k)];
    char stem[kTextLimit + 1] = {};
    std::memcpy(stem, item.text, strnlen(item.text, kTextLimit));
    const std::size_t length = std::strlen(stem);
    // Drops the closing '#', so "chat#" gives the stem "chat"; an empty text is left alone.
    if (length > 0)
        stem[length - 1] = '\0';
    char form[feframework::kText86 + 1] = {};
    BuildEnglishWordForm(context, stem, item.paradigms[0], formCode, form, 0);
    char out[kTextLimit + 1] = {};
    // No blank is put between the parts, so the prefix must bring its own: "en " and "fait" give
    // "en fait#". The bound on n keeps one place for the zero byte that is copied with the text.
    const char *parts[] = {prefix == nullptr ? "" : prefix, form, "#"};
    std::size_t n = 0;
    for (const char *part : parts)
        for (const char *c = part; *c != '\0' && n < kTextLimit; ++c)
            out[n++] = *c;
    std::memcpy(item.text, out, n + 1);
    // Pair 0 may change only now, since its old paradigm was needed to build the form. The later
    // pairs stay as they were, and so do the code positions from 8 on.
    item.paradigms[0] = kLiteral;
    item.formCodes[0] = 0;
    std::memcpy(item.code, "d0000000", 8);
}

// A null text counts as 0, and so does searching for the zero byte, which ends the loop before it
// is compared.
int CountChar(char c, const char *text) {
    int n = 0;
    for (const char *p = text; p != nullptr && *p != '\0'; ++p)
        n += *p == c ? 1 : 0;
    return n;
}

// The buffer needs room for at least 11 characters; the zero byte cuts off whatever code followed
// position 9.
void SetNounCodeX(char *code) {
    std::memcpy(code, "n00ec0000X", 10);
    code[10] = '\0';
}

} // namespace efxlat
