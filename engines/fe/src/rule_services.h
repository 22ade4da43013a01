// Small services of the clause stage and the English synthesis rules: the leading tags of a
// translation text, text put in front of a variant, the future forms of devoir and pouvoir,
// a whole-word test, and two tests on the group table around a noun or verb group.
#pragma once

#include "feframework/word_items.h"

#include "vocab32/wide_string.h"

#include <cstdint>

namespace fexlat {

struct TranslationContext;

// The tag characters and blanks that begin the text, as a wide string in out.
vocab32::CWideString &GetLeadingTags(TranslationContext &context, vocab32::CWideString &out,
                                     const char *text);
// The wide text (as engine text) in front of the first part's text, cut at 86 characters;
// a variant without parts is left as it is.
void PrependToFirstPart(TranslationContext &context, feframework::TranslationVariant &variant,
                        const vocab32::CWideString &text);
// 1 when the text is, begins with, holds between blanks, or ends after a blank with a future
// form of devoir (pouvoir).
int IsFutureOfDevoir(TranslationContext &context, const char *text);
int IsFutureOfPouvoir(TranslationContext &context, const char *text);
// 1 when the text is the word, or its last blank-separated word is (after cutting the text
// at its last blanks one by one).
int ContainsWord(TranslationContext &context, const char *text, const vocab32::CWideString &word);
// The head of the groups before group a, merged into one group where the groups from the
// first item's group on allow it; the index of the group that results (a when none).
std::int16_t ResolvePrecedingGroupHeads(TranslationContext &context, std::int16_t a,
                                        std::int16_t firstItem, std::int16_t lastItem);
// 1 when group g can complement the verb of group v.
int IsVerbComplementGroup(TranslationContext &context, std::int16_t v, std::int16_t g);

// Uncalled members of the family.
// The first literal part whose text after its tags is the word, or any part that ends in the
// word as a word of its own: a pointer into that text, else null.
const char *FindPartWithWideWord(TranslationContext &context,
                                 const feframework::TranslationVariant &variant,
                                 const vocab32::CWideString &word);
// Windows Cyrillic bytes moved to the DOS Cyrillic positions, then made wide; and back.
void WideFromWindowsCyrillic(void *unused, vocab32::CWideString &out, const char *text);
void WideFromDosCyrillic(void *unused, vocab32::CWideString &out, const char *text);
// The first k from start below count whose Term at positions[k] ends a sentence ('.', '!',
// '?'); count when none.
std::int16_t FindSentenceEndItem(void *unused, const feframework::LexColl &list, std::int16_t start,
                                 const std::int16_t *positions, std::int16_t count);

} // namespace fexlat
