#include "lexical/prefix_stripping.h"

#include "frame/data_files.h"

#include "feframework/prefix_search.h"

namespace efxlat {

static_assert(kNoPrefix == kPrefixRecords);

int FindLongestPrefix(const TranslationContext &, const char *word, std::int16_t *index) {
    if (*index >= kNoPrefix)
        return 0;
    const DataTables &tables = Tables();
    const int found =
        tables.prefixes == nullptr || tables.prefixGroups == nullptr || word == nullptr
            ? -1
            : feframework::LongestPrefixIndex(*tables.prefixes, *tables.prefixGroups, word);
    *index = static_cast<std::int16_t>(found >= 0 ? found : kNoPrefix);
    return found >= 0 ? 1 : 0;
}

int FindPrefixExact(const TranslationContext &, const char *word, std::int16_t *index) {
    const DataTables &tables = Tables();
    if (tables.prefixes == nullptr || word == nullptr)
        return 0;
    return feframework::FindExactPrefix(*tables.prefixes, word, index);
}

} // namespace efxlat
