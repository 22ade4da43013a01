// Stand-ins for the quotes, list markers,
// prefixed and one-letter words until they have their own files: no token is
// taken.
#include "re_recognizers.h"

#include "ersupport/word_list.h"

#include <cstring>

namespace rexlat {

std::int16_t RecognizeListMarker(TranslationContext &) {
    return 0;
}

void MarkQuotedToken(TranslationContext &) {}

// A mark of its own keeps its character as its class, so that the output sets
// it against the word before and the driver pairs quotes and brackets.
void MakePunctuationNode(TranslationContext &context, std::int16_t wordIndex, char *token,
                         std::int16_t *) {
    if (!context.words || token[0] == 0 || token[1] != 0 ||
        std::strchr(".,;:!?\"'()[]<>{}", token[0]) == nullptr)
        return;
    if (ersupport::WordNode *node = context.words->Node(wordIndex)) {
        node->codeString[0] = token[0];
        node->codeString[27] = token[0];
    }
}

std::int16_t RecognizeRomanNumeral(TranslationContext &) {
    return 0;
}

std::int16_t LookupPrefixedWord(TranslationContext &, char *, ersupport::UnpackedEntry &) {
    return 0;
}

std::int16_t RecognizeSingleLetter(TranslationContext &, std::int16_t) {
    return 0;
}

void ClearCapitalMark(TranslationContext &) {}

} // namespace rexlat
