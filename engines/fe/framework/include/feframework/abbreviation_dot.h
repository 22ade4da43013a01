// Whether the full stop after an abbreviation belongs to it: both French engines ask this of
// a dictionary entry marked as an abbreviation before its item is made. They differ in what
// counts as a capital letter and in the code letter at position 6 that keeps a dot before a
// capitalised word.
#pragma once

#include "feframework/context.h"

namespace feframework {

struct AbbreviationDotRule {
    // True for a letter that begins a capitalised word.
    bool (*isUpper)(unsigned char c);
    // With 'p' at position 8, this letter at position 6 keeps the dot before a capital.
    char markAt6;
};

// For an entry whose code has class 'n' with 'm' at 5, or '*' at 2, followed in the chunk by a
// blank and '.': the scan position moves past the dot when two capitalised words follow it, or
// when a word follows that is not capitalised (or the code's 6 and 8 say the abbreviation
// precedes names); otherwise the dot ends the sentence and a '.' right before the "#" that ends
// the first rendering of the translation is deleted.
void AbsorbAbbreviationDotIn(ContextBase &context, const char *codes, char *translation,
                             const AbbreviationDotRule &rule);

} // namespace feframework
