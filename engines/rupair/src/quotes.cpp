/*
 * Finds the closing mark that belongs to an opening quote or bracket byte.
 */
#include "rupair/quotes.h"

namespace rupair {

namespace {

struct QuotePair {
    unsigned char opening;
    unsigned char closing;
};
constexpr QuotePair kQuotePairs[] = {
    {'\'', '\''}, {'"', '"'},   {'*', '*'},   {'+', '+'},   {'(', ')'},
    {'[', ']'},   {'{', '}'},   {'<', '>'},   {0xB4, 0xC4}, {0xC3, 0xC4},
    {0xB2, 0xC2}, {0xC1, 0xC2}, {0xDB, 0xFB}, {0xBB, 0xCB},
};

} // namespace

int GetClosingQuote(unsigned char c) {
    for (const QuotePair &pair : kQuotePairs)
        if (pair.opening == c)
            return pair.closing;
    // A byte that opens none of the pairs gives the character '0', not the value 0.
    return '0';
}

} // namespace rupair
