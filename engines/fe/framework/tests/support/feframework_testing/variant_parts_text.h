// What the variant-table tests compare: a table's parts as one text, each
// part as "text{markers}" followed by "#" at the end of its group and "&" inside one.
#pragma once

#include "feframework/variant_table.h"

#include <string>

namespace feframework::testing {

inline std::string VariantPartsText(const VariantTable &table) {
    std::string out;
    for (int k = 0; k < table.PartCount(); ++k) {
        out += table.parts[k].text;
        if (table.parts[k].markers[0] != '\0')
            out += std::string("{") + table.parts[k].markers + "}";
        out += table.parts[k].groupEnd ? "#" : "&";
    }
    return out;
}

} // namespace feframework::testing
