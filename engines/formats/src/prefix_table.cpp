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

const char *PrefixTableDamage(Bytes bytes, const PrefixLayout &layout) {
    std::string_view previous;
    for (int k = 0; k < layout.records; ++k) {
        if (!layout.sorted)
            continue;
        // A table searched by halving is written whole: a length byte past its field is no
        // table's (an unsorted table cuts it to the field).
        const std::size_t at = static_cast<std::size_t>(k) * layout.RecordSize();
        if (bytes[at] >= layout.firstField ||
            bytes[at + static_cast<std::size_t>(layout.firstField)] >= layout.secondField)
            return "a length byte passes its field";
        const std::string_view first = GetPrefixRecord(bytes, layout, k).first;
        // std::string_view compares its characters as unsigned char.
        if (first.empty() || (k > 0 && first < previous))
            return "the records are not in order";
        previous = first;
    }
    return nullptr;
}

} // namespace tvformats
