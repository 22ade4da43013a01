/*
 * Loads the flex tables, composes data file names and fetches word endings through a function the
 * caller supplies. LoadFlexTables passes DecodeFlexTables to the shared table loader, and the
 * decoder writes to the tables only after the head was read and passed the damage check, so a
 * rejected head leaves them unchanged.
 */
#include "rupair/flex_tables.h"

#include "rupair/table_file.h"

#include "tralvex/engine_api.h"

#include <algorithm>
#include <cstring>

namespace rupair {

std::int32_t DecodeFlexTables(FlexTables &flex, std::span<const std::uint8_t> bytes) {
    tvformats::FlexHead head;
    if (!tvformats::ReadFlexHead(bytes, head))
        return kStatusShortFile;
    // A head that no builder writes loads as a damaged file does.
    if (tvformats::FlexHeadDamage(head) != nullptr)
        return kStatusShortFile;
    flex.header = head.bounds;
    std::copy(head.gender.begin(), head.gender.end(), flex.agreement.begin());
    std::copy(head.table.begin(), head.table.end(), flex.secondTable.begin());
    // The second bound is a count, so the two are added: an adjective bound of 300 and 50 verbs
    // give 350.
    flex.verbEnd = static_cast<std::int16_t>(flex.header[tvformats::kFlexAdjectiveLastBound] +
                                             flex.header[tvformats::kFlexVerbCountBound]);
    return kStatusLoaded;
}

std::int32_t LoadFlexTables(FlexTables &flex, const char *fileName) {
    return LoadTableFile(flex, fileName, kFlexFileSize, DecodeFlexTables);
}

// Joins the parts in the order given without a separator, so the directory must bring its own;
// null parts are skipped. On false the name may hold earlier parts without a terminator and must
// not be used.
bool BuildDataFileName(const char *directory, const char *stem, const char *prefix,
                       std::array<char, kFileNameCapacity + 1> &name) {
    std::size_t n = 0;
    for (const char *part : {directory, stem, prefix}) {
        if (part == nullptr)
            continue;
        const std::size_t length = std::strlen(part);
        if (n + length > kFileNameCapacity)
            return false;
        std::memcpy(name.data() + n, part, length);
        n += length;
    }
    name[n] = 0;
    return true;
}

void InflectWord(char *out, std::size_t outSize, std::int16_t paradigm, std::int16_t form,
                 DFLEXProc endingFunction, std::intptr_t dictionaryHandle) {
    if (out == nullptr || outSize == 0)
        return;
    out[0] = 0;
    if (paradigm <= 0 || form <= 0 || endingFunction == nullptr)
        return;
    std::uint8_t buffer[kEndingOutputSize] = {};
    // Byte 0 goes in as the room for the ending and is read back as its length. The rest starts as
    // zeros, so a function that writes nothing yields an empty string.
    buffer[0] = kEndingOutputSize - 1;
    endingFunction(dictionaryHandle, buffer, paradigm, form);
    const std::size_t length = std::min<std::size_t>(buffer[0], outSize - 1);
    std::memcpy(out, buffer + 1, length);
    out[length] = 0;
}

} // namespace rupair
