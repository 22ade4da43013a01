// Output assembly: the chunk's items, after output formation, become its text. Every part is
// rendered as a word form, alternatives are written as the first followed by the others in
// brackets, quoted items get their quotes, capitals follow the items' capital marks and the
// sentence starts, punctuation loses the blanks it must not have, and each item that wrote
// something gets one alignment entry.
#pragma once

#include "feframework/output_rules.h"

#include <cstdint>

namespace feframework {

struct ContextBase;

// Builds outputText and its length; with no buffer the chunk's output is empty.
void AssembleOutput(ContextBase &context, const OutputRules &rules, std::int32_t &outputLength);
// The buffer grows by one block of 1024 bytes; false (buffer kept) when memory runs out.
bool GrowOutputBuffer(ContextBase &context);
// Upper-cases the first character of the current output word from its position on that is
// not an apostrophe, blank, double quote, '(', '[', '{', '<' or tab; clears the
// capitalise-next flag and moves the position past it. Nothing when only such characters
// remain.
void CapitalizeFirstWord(ContextBase &context, const OutputRules &rules);
// Replaces the n characters at position by the text; the text after moves, the alignment
// targets follow. 1, or 0 for a negative n or position, a range past the assembled text, or
// no room.
int ReplaceOutputText(ContextBase &context, std::int32_t position, std::int32_t n,
                      const char *text);

} // namespace feframework
