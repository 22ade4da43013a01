// Stand-in for transliteration and base forms until English morphology
// exists: no word has a transliteration or a base form.
#include "word_queries.h"

namespace erxlat {

std::int32_t TransliterateWord(TranslationContext *, const char *, char *) {
    return 0;
}

std::int32_t GetBasesWorker(TranslationContext &, std::int32_t, const char *, char *buffer,
                            std::int32_t size) {
    if (buffer != nullptr && size > 0)
        buffer[0] = 0;
    return 0;
}

} // namespace erxlat
