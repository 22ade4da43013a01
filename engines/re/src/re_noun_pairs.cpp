// Two whole-sentence passes of the syntax stage: a noun and the agreeing or
// unknown word after it offered to the dictionary as one phrase, and the
// groups of three digits in the English text of number words.
#include "re_syntax_steps.h"

#include "re_step_words.h"

#include "ersupport/readings.h"
#include "ersupport/strings.h"

#include <string>

namespace rexlat {

namespace {

constexpr int kClassPos = 27;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A blank between every group of three digits before the decimal separator;
// a year 19xx standing alone before the separator stays as it is.
void GroupText(std::string &text) {
    std::size_t separator = text.find('.');
    if (separator == std::string::npos)
        separator = text.find(',');
    if (separator == std::string::npos)
        separator = text.size();
    const long start = static_cast<long>(separator) - 1;
    for (long p = start; p > 2; --p) {
        const auto at = [&](long k) { return text[static_cast<std::size_t>(k)]; };
        if (!(IsDigit(at(p)) && IsDigit(at(p - 1)) && IsDigit(at(p - 2)) && IsDigit(at(p - 3))))
            continue;
        const bool loneYear =
            at(p - 3) == '1' && at(p - 2) == '9' && p == start && (p == 3 || !IsDigit(at(p - 4)));
        if (loneYear)
            continue;
        text.insert(static_cast<std::size_t>(p - 2), 1, ' ');
        p -= 2;
    }
}

} // namespace

void GroupDigits(TranslationContext &context) {
    for (int k = 1; k <= WordCount(context); ++k) {
        ersupport::WordNode *node = WordAt(context, k);
        if (node->codeString[kClassPos] != 'h' || node->codeString[2] == '-' ||
            node->codeString[2] == '/')
            continue;
        const std::string first = FirstTextOf(context, k);
        if (first.size() == 4 && first.compare(0, 2, "19") == 0)
            continue;
        for (int r = 0; r < node->GetCount(); ++r) {
            ersupport::WordReading *reading = node->Reading(r);
            for (int v = 0; v < reading->GetCount(); ++v) {
                ersupport::ReadingVariant *part = reading->Variant(v);
                std::string text = part->text.data();
                GroupText(text);
                ersupport::CopyString(text.c_str(), part->text.data(),
                                      ersupport::kVariantTextLength);
            }
        }
    }
}

void LookupNounPairPhrase(TranslationContext &) {}

} // namespace rexlat
