#include "rupair/flex_tables.h"

#include "rupair/table_file.h"

#include "tralvex/engine_api.h"

#include <algorithm>
#include <cstring>

namespace rupair {

namespace {

constexpr int kFlexVerbCountValue = 5;
constexpr int kFlexAdjectiveLastValue = 17;

} // namespace

std::int32_t LoadFlexTables(FlexTables &flex, const char *fileName) {
    TableFile file(fileName);
    if (!file.IsOpen())
        return kStatusCannotOpen;
    unsigned char header[kFlexHeaderValues * 2];
    if (!file.ReadExact(header, sizeof header))
        return kStatusShortFile;
    for (int i = 0; i < kFlexHeaderValues; ++i)
        flex.header[i] = ReadInt16(header + 2 * i);
    flex.verbEnd = static_cast<std::int16_t>(flex.header[kFlexAdjectiveLastValue] +
                                             flex.header[kFlexVerbCountValue]);
    if (!file.ReadExact(flex.agreement.data(), flex.agreement.size()))
        return kStatusShortFile;
    if (!file.ReadExact(flex.secondTable.data(), flex.secondTable.size()))
        return kStatusShortFile;
    return kStatusLoaded;
}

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
    buffer[0] = kEndingOutputSize - 1;
    endingFunction(dictionaryHandle, buffer, paradigm, form);
    const std::size_t length = std::min<std::size_t>(buffer[0], outSize - 1);
    std::memcpy(out, buffer + 1, length);
    out[length] = 0;
}

} // namespace rupair
