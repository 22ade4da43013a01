/*
 * Supplies text steps of the per-call driver. The title test works on a private copy of the text,
 * while the dictionary query and the case step exchange their input and results through the
 * context's lexical fields.
 */
#include "driver.h"

#include "char_class_table.h"
#include "lexical/dictionary_access.h"

#include "feframework/allocation.h"
#include "feframework/cstrng.h"
#include "vocab32/text_routines.h"
#include "vocab32/vocab32.h"

#include "efxlat32/efxlat32.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace efxlat {

namespace {

constexpr std::int32_t kTitleLimit = 255;

std::uint8_t ClassOf(char c) {
    return kCharClassTable[static_cast<unsigned char>(c)];
}

bool IsLetterOrDigit(char c) {
    return (ClassOf(c) & kAlphanumeric) != 0;
}

} // namespace

int IsTitleText(const char *text, std::int32_t length) {
    if (text == nullptr || length < 1 || length > kTitleLimit)
        return 0;
    // The extra byte stays zero, so the copy is terminated even at 255 characters; a zero inside
    // the text ends it early.
    std::array<char, kTitleLimit + 1> copy{};
    std::memcpy(copy.data(), text, static_cast<std::size_t>(length));
    const char *t = copy.data();
    int i = static_cast<int>(std::strlen(t)) - 1;
    while (i >= 0 && t[i] == ' ')
        --i;
    if (i < 0)
        return 0;
    if (i > 0 && (t[i] == '?' || t[i] == '!'))
        --i;
    // More than four characters up to the current one, the last three of them "...".
    if (i + 1 > 4 && std::strncmp(t + i - 2, "...", 3) == 0)
        i -= 3;
    // In "Wait...!" the index goes from 7 past the mark to 6, then past the dots to 3, the 't',
    // which passes.
    if (!IsLetterOrDigit(t[i]))
        return 0;
    int capitalised = 0;
    int others = 0;
    // A word counts only if its letter or digit opens the text or follows a space, so "(Paris"
    // counts on neither side. "The Old man" gives 2 against 1 and is a title, "The old man" 1
    // against 2 and is not.
    for (; i >= 0; --i) {
        if (!IsLetterOrDigit(t[i]) || (i > 0 && t[i - 1] != ' '))
            continue;
        // Only A-Z count as capitals: an accented capital begins an other word.
        if ((ClassOf(t[i]) & kAsciiCapital) != 0)
            ++capitalised;
        else
            ++others;
    }
    return capitalised >= others ? 1 : 0;
}

// The destination must have room for 256 bytes.
void TransliterationWorker(TranslationContext &, const char *source, char *destination) {
    vocab32::CopyStringMax(source, destination, efxlat32::kTransliterationLimit);
}

void LookupQueryWord(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    LookupWord(context, work.wordText.data(), context.dictionary.wordRecord,
               context.dictionary.phraseRecord, &work.phraseLength, &work.lookupAnswer,
               &work.dictIndex, &work.phraseDictIndex, 0);
}

void NormalizeTokenCase(TranslationContext &context, char *word) {
    bool changed = false;
    for (char *c = word; *c != 0; ++c) {
        const auto lower =
            static_cast<char>(feframework::CharToLower(static_cast<unsigned char>(*c), 0));
        // Compared before the character is overwritten, and once set the flag stays set for the
        // rest of the word.
        changed = changed || lower != *c;
        *c = lower;
    }
    // Written on every call, so the mark of an earlier word cannot linger.
    context.lexical.capitalMark = changed ? 'L' : ' ';
}

} // namespace efxlat
