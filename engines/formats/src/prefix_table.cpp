#include "formats/prefix_table.h"

namespace tvformats {

PrefixFields GetPrefixRecord(Bytes bytes, const PrefixLayout &layout, int record) {
    const std::size_t at = static_cast<std::size_t>(record) * layout.RecordSize();
    return {
        GetPrefixed(bytes, at, layout.firstField),
        GetPrefixed(bytes, at + static_cast<std::size_t>(layout.firstField), layout.secondField)};
}

void PutPrefixRecord(std::vector<std::uint8_t> &out, const PrefixLayout &layout,
                     std::string_view first, std::string_view second) {
    PutPrefixed(out, first, layout.firstField);
    PutPrefixed(out, second, layout.secondField);
}

} // namespace tvformats
