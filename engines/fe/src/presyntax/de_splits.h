// The French text of a noun Term taken apart at its "de": head, article and complement, as
// the lexical rule of nouns rebuilds "chemin de fer" or "pomme de terre" into items of
// their own.
#pragma once

#include <cstdint>

namespace fexlat {

struct TranslationContext;

namespace presyntax {

// The buffers the splits fill hold this many characters and the terminating zero.
inline constexpr int kSplitTextLength = 40;

// Splits the source text of item a at its first blank followed by 'd': " de la ", " de l'",
// " de ", " du ", " des " and " d'" give the head before it, the article ("la", "l'", "",
// "le", "les", "") and the rest after it. 1 when the text has such a construction; 0 with the
// buffers empty otherwise (a first " d" of any other form, as in " dans", ends the search).
// Every buffer holds kSplitTextLength + 1 characters; texts are cut to fit.
std::int16_t SplitAtDe(TranslationContext &context, std::int16_t a, char *head, char *article,
                       char *rest);
// The same at the first " de " only, without an article.
std::int16_t SplitAtDeSimple(TranslationContext &context, std::int16_t a, char *head, char *rest);

} // namespace presyntax
} // namespace fexlat
