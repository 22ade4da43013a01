// Compound-part records made by hand for the tests of the compound analysis.
#pragma once

#include "lexical/compound_parts.h"

#include "feframework/lookup_records.h"

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace efxlat::testing {

// A record of the given headword, code, translation and pairs: the rest of the code '0' up to
// place 26 and blanks after it, no dictionary index.
inline CompoundRecord MadeRecord(const char *headword, const char *code, const char *translation,
                                 std::vector<std::pair<std::int16_t, std::int16_t>> pairs) {
    CompoundRecord record{};
    std::strncpy(record.Text, headword, feframework::kLookupTextLength);
    std::memset(record.Codes, '0', 26);
    std::memset(record.Codes + 26, ' ', sizeof record.Codes - 27);
    std::memcpy(record.Codes, code, std::strlen(code));
    std::strncpy(record.Translation, translation, feframework::kTranslationLength);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        record.Paradigms[k] = pairs[k].first;
        record.FormCodes[k] = pairs[k].second;
    }
    record.DictIndex = -1;
    return record;
}

} // namespace efxlat::testing
