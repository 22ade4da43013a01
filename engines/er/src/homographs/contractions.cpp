// Contracted words (a pronoun or noun with a verb, a verb with "not") split
// into two words: the first keeps its readings' first part, the second is a
// verb word the grammar rules complete.
#include "homographs/homograph_internal.h"
#include "homographs/rule_support.h"

#include "dict_lookup.h"
#include "word_nodes.h"

#include "rupair/strings.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <array>
#include <cstring>

namespace erxlat {

using namespace homographs;

namespace {

// Splits the contraction at itemCount into two neighbouring words, in one of two ways that share
// InsertVerbWord. Both copy the old class code first, because the word is recoded in place and the
// old letters still decide how the two halves are built. The first word then gets its new code, an
// empty verb word goes in behind it, and the verb is coded and given its text. On success
// itemCount is left on the verb word and the answer is 1, so a walk that steps on from there does
// not offer the new halves again.
constexpr auto kWouldStem = platform::oem866("б");
constexpr auto kThisStem = platform::oem866("эт#");
constexpr std::int16_t kWouldParadigm = 729;

// The empty verb word that follows the first part, with the contraction's
// end position.
bool InsertVerbWord(TranslationContext &context, int i) {
    // Word i must exist, which both callers check first. The new word takes over its end position,
    // so both halves end at the same place.
    const rupair::WordNode *word = Word(context, i);
    auto node = NodeOfText("", word->endPosition, 'W');
    // A null node is handed on uncoded; the answer of InsertWord is what the callers test.
    if (node)
        SetCode(*node, "v00000r0");
    return InsertWord(context, i + 1, std::move(node));
}

// Splits the joined readings of a contraction into its two parts; false when
// the text has none of the separators (a word without readings).
bool SplitReadingText(const char *joined, char *first, char *second) {
    // An '&' anywhere wins over an earlier blank: "a b&c#" gives "a b" and "c", while "a b#" gives
    // "a" and "b".
    const char *at = std::strchr(joined, '&');
    if (at == nullptr)
        at = std::strchr(joined, ' ');
    const char *cut = at;
    bool emptySecond = false;
    // With neither separator the text up to '#' is the first part: "ab#" gives "ab", and the
    // second part becomes the empty word "@".
    if (cut == nullptr) {
        cut = std::strchr(joined, '#');
        emptySecond = true;
    }
    if (cut == nullptr)
        return false;
    // Limited to kWordTextLength, the room the caller's buffers have beside their final zero.
    const int length = static_cast<int>(cut - joined);
    rupair::CopySubstring(joined, 0, static_cast<std::int16_t>(std::min(length, kWordTextLength)),
                          first, kWordTextLength);
    if (emptySecond) {
        std::strcpy(second, "@");
    } else {
        rupair::CopyUntilChar(cut + 1, '#', second, kWordTextLength);
    }
    return true;
}

} // namespace

std::int16_t SplitContractionA(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    // Without room for the verb word the contraction stays one word.
    if (word == nullptr || !CanAddWords(context, 1))
        return 0;
    const std::array<char, kCodeLength> c = word->codeString;
    char joined[kItemTextLength + 1];
    // The joined text and the unpacked entry must be taken before SetSingleVariant replaces the
    // readings; the entry later supplies the verb's paradigm.
    JoinReadingTexts(*word, joined);
    UnpackedEntry entry{};
    WordNodeToDictEntry(*word, entry);
    char first[kWordTextLength + 1] = "";
    char second[kWordTextLength + 1] = "@";
    // This kind takes no text from the readings: first stays empty and second stays "@", as
    // initialised.
    if (c[0] == '1' && c[4] == 't') {
        SetCode(*word, platform::oem866("d00дt000"));
    } else {
        // Nothing has been changed yet, so a 0 here leaves the contraction as it was.
        if (!SplitReadingText(joined, first, second))
            return 0;
        SetCode(*word, "m00000p0");
        word->codeString[en::pronoun::kNumber] = c[2];
        word->codeString[en::pronoun::kPerson] = c[1];
        word->codeString[6] = 'p';
        word->codeString[11] = c[11];
        word->codeString[5] = 'r';
    }
    // The first part keeps the paradigm and form of the old first variant, or becomes fixed text
    // with form 0 when there was none.
    const rupair::ReadingVariant *old = FirstVariant(context, i);
    const std::int16_t paradigm = old != nullptr ? old->paradigm : kFixedTextParadigm;
    const std::int16_t form = old != nullptr ? old->form : 0;
    rupair::SetSingleVariant(*word, paradigm, form, first);
    word->codeString[kCodeLength - 1] = c[kCodeLength - 1];
    if (!InsertVerbWord(context, i))
        return 0;
    rupair::WordNode *verb = Word(context, i + 1);
    // The old leading letter becomes the verb's feature and selects positions 4 and 5: an old code
    // starting "21" gives '1' and '0' there, one starting "23" gives '2' and '0'.
    verb->codeString[kCodeFeature] = c[0];
    if (c[0] == '1') {
        verb->codeString[4] = '0';
        verb->codeString[5] = 'm';
    } else if (c[0] == '2') {
        verb->codeString[4] = c[1] == '1' ? '1' : '2';
        verb->codeString[5] = '0';
    } else {
        verb->codeString[4] = '0';
        verb->codeString[5] = '0';
    }
    // Only kind '2' is inflected, by the second paradigm of the entry unpacked above; the other
    // kinds get fixed text.
    if (c[0] == '2')
        rupair::SetSingleVariant(*verb, entry.paradigms[1], 3, second);
    else
        rupair::SetSingleVariant(*verb, kFixedTextParadigm, 0, second);
    ++context.itemCount;
    return 1;
}

// Unlike SplitContractionA, this recodes the first word but leaves its readings alone. The verb's
// code and text depend on the words that follow.
std::int16_t SplitContractionB(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (word == nullptr || !CanAddWords(context, 1))
        return 0;
    const std::array<char, kCodeLength> c = word->codeString;
    auto &code = word->codeString;
    if (c[0] == '7' && c[4] == 't') {
        SetCode(*word, "d00ltv00");
    } else if (c[0] == '7' && (c[4] == 'h' || c[4] == 'r')) {
        code[kCodeClass] = 'j';
        code[kCodeFeature] = c[4];
        code[2] = '0';
        code[3] = 'q';
        code[4] = '0';
    } else {
        SetCode(*word, "m00");
        code[en::pronoun::kNumber] = c[2];
        code[en::pronoun::kPerson] = c[1];
        code[5] = c[0] == '8' ? 'r' : c[3];
        code[6] = 'p';
        code[11] = c[11];
    }
    code[kCodeLength - 1] = c[kCodeLength - 1];
    if (!InsertVerbWord(context, i))
        return 0;
    rupair::WordNode *verb = Word(context, i + 1);
    rupair::SetSingleVariant(*verb, kFixedTextParadigm, 0, "@");
    // Counted after the insertion, so the word that followed the contraction is now i + 2. With i
    // = 1 and a count of 4, near may look at word 3 (3 < 4) but far may not look at word 4.
    const int count = WordCount(context);
    const auto zOrE = [&](int j) { return ClassIn(context, j, "ze"); };
    if (c[0] == '7') {
        SetCode(*verb, "v0003er0");
        // One word of class 'd' may stand in between. A group boundary right after the 'z' or 'e'
        // word rules the match out unless that word has 'i' at position 11; near also lets feature
        // '1' pass.
        const bool far = i + 3 < count && ClassOf(context, i + 2) == 'd' && zOrE(i + 3) &&
                         !(IsGroupBoundaryAfter(context, static_cast<std::int16_t>(i + 3)) == 1 &&
                           CodeAt(context, i + 3, 11) != 'i');
        const bool near =
            i + 2 < count && zOrE(i + 2) &&
            !(IsGroupBoundaryAfter(context, static_cast<std::int16_t>(i + 2)) == 1 &&
              CodeAt(context, i + 2, 11) != 'i' && CodeAt(context, i + 2, kCodeFeature) != '1');
        if (far || near) {
            verb->codeString[kCodeFeature] = '6';
            verb->codeString[3] = '2';
            verb->codeString[7] = 'd';
        } else {
            verb->codeString[kCodeFeature] = '1';
        }
        char joined[kItemTextLength + 1];
        JoinReadingTexts(*word, joined);
        // Only a word coded 'm' above can match. The whole joined text is compared, so a further
        // reading or variant makes the test fail.
        if (code[kCodeClass] == 'm' && std::strcmp(joined, kThisStem.data()) == 0) {
            code[kCodeFeature] = c[4] == 'c' ? '0' : '3';
            code[5] = 'm';
        }
    } else {
        SetCode(*verb, "v00000p0");
        // No boundary test on this path: a 'z' or 'e' word next to the verb, or behind one 'd'
        // word, is enough.
        const bool verbAhead = (i + 3 < count && ClassOf(context, i + 2) == 'd' && zOrE(i + 3)) ||
                               (i + 2 < count && zOrE(i + 2));
        if (verbAhead) {
            verb->codeString[kCodeClass] = 'z';
            verb->codeString[kCodeFeature] = '6';
        } else {
            verb->codeString[kCodeFeature] = '4';
            // Without such a word the verb needs a text of its own, which replaces the "@" set
            // above.
            rupair::SetSingleVariant(*verb, kWouldParadigm, 3, kWouldStem.data());
        }
    }
    ++context.itemCount;
    return 1;
}

} // namespace erxlat
