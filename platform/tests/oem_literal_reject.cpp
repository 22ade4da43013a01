// Compiled by the tests with REJECT_CASE 0 (must compile) and 1..n (each must not compile):
// a literal the code page cannot hold is a compile error, never wrong bytes at run time.
#include "platform/oem_literal.h"

#if REJECT_CASE == 0
constexpr auto kFine = platform::oem866("не");
constexpr auto kAlsoFine = platform::oem850("œuvre");
#elif REJECT_CASE == 1
constexpr auto kBad = platform::oem866("café"); // é is not in code page 866
#elif REJECT_CASE == 2
constexpr auto kBad = platform::oem850("нет"); // Cyrillic is not in code page 850
#elif REJECT_CASE == 3
constexpr auto kBad = platform::oem850("\xFF"); // not UTF-8
#elif REJECT_CASE == 4
constexpr auto kBad = platform::oem866("\xD0"); // a UTF-8 sequence cut short
#elif REJECT_CASE == 5
constexpr auto kBad = platform::oem850("│"); // the box character whose place œ took
#elif REJECT_CASE == 6
constexpr auto kBad = platform::oem866("\xC1\x81"); // "A" in an overlong form
#endif

int main() {
    return 0;
}
