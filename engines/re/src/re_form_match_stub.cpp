// Stand-in for the form analysis by paradigm and ending until it has its own
// file: no form matches.
#include "re_form_match.h"

namespace rexlat {

void MatchParadigmEnding(TranslationContext &, char *, std::int16_t, std::int16_t *kind,
                         std::int16_t *form, char *, std::int16_t) {
    *kind = 0;
    *form = 0;
}

} // namespace rexlat
