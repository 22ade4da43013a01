// REXLAT32's decoder of one data file (FUZZED_TABLE: 0 "PREFIX.", 1 "TREE.",
// 2 "LEXADJ.", 3 "LEXVERB.") on fuzzed bytes, as MainInit hands it the file's
// start; a table it accepts is then read whole, as the stages read it.
#include "re_tables.h"
#include "target_choice.h"

#include "tralvex/engine_api.h"

#include <cstring>

namespace {

rexlat::EngineTables tables;

using Decoder = std::int32_t (*)(rexlat::EngineTables &, std::span<const std::uint8_t>);
constexpr Decoder kDecoders[] = {rexlat::DecodePrefixTable, rexlat::DecodeEndingTree,
                                 rexlat::DecodeAdjectiveNetwork, rexlat::DecodeVerbNetwork};

volatile unsigned sink;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (kDecoders[fuzzsupport::FuzzedTable()](tables, {data, size}) != kStatusLoaded)
        return 0;
    unsigned sum = 0;
    if (tables.prefixes)
        for (const rexlat::PrefixRecord &record : *tables.prefixes)
            sum += static_cast<unsigned>(std::strlen(record.first) + std::strlen(record.second));
    for (const rexlat::EndingNode &node : tables.endingTree)
        sum += node.character + static_cast<unsigned>(node.child);
    for (const rexlat::NetworkNode &node : tables.adjectiveNetwork)
        sum += static_cast<unsigned>(node.position + node.action);
    sink = sum;
    return 0;
}
