// The hex form of code texts, for hosts that pass codes in wide text: "AZ00" followed by
// hexadecimal digits. Both French engines offer it under their own names.
#pragma once

#include <cstddef>
#include <cstdint>

namespace feframework {

// "AZ00" and every value as four upper-case hexadecimal digits: 1, or 0 (nothing written)
// for a capacity of 2 or less, more than 127 values or an output longer than the capacity.
int EncodeHexCodes(const std::uint16_t *values, std::size_t count, char16_t *out,
                   std::size_t capacity);
// The characters of a hex text (pairs of digits after "AZ00"), zero-terminated: 1, or 0 for
// an odd length, a length outside 4..512, another start, a pair that is no hexadecimal
// number or an output longer than the capacity.
int DecodeHexCodes(const char16_t *text, std::size_t length, char16_t *out, std::size_t capacity);

} // namespace feframework
