// The French pair's forms of the shared utility classes. The array is the shared growable
// array under the names the French stages use, where SetAt releases the element it
// replaces; the data files widen their 8-bit names from the Windows code page with ALPHAKIT's
// French or English tables.
#pragma once

#include "tvcommon/data_file.h"
#include "tvcommon/pointer_array.h"

#include <cstdint>
#include <string>

namespace feframework {

using CBaseObject = tvcommon::CBaseObject;

class CPointerArray : public tvcommon::CPointerArray {
public:
    using tvcommon::CPointerArray::CPointerArray;

    // Capacity rounded up to the growth step; 0 below the count, at the slot limit or
    // without memory.
    int Grow(int capacity) { return Reserve(capacity); }
    // The new element's 0-based index, -1 when it could not be added.
    std::int16_t Add(void *element) { return Append(element); }
    // For an index below the count the old element is released and replaced; the count
    // appends; any other index gives 0.
    int SetAt(std::int16_t index, void *element) { return ReplaceAt(index, element); }
    // Releases the element and closes the gap; 0 for a bad index.
    int RemoveAt(std::int16_t index) { return DeleteAt(index); }

    // Element i (0-based), null outside 0..count - 1.
    void *GetAt(std::int16_t i) const { return At(i); }
    // Element p (1-based), null outside 1..count.
    void *GetItem(std::int16_t p) const { return At(static_cast<std::int16_t>(p - 1)); }
    std::int16_t GetCount() const { return Count(); }
};

// The data file; 8-bit names are Windows code page 1252 text, widened to UTF-16.
class CDataFile : public tvcommon::CDataFile {
protected:
    bool HostPathOf(const char *name, std::string &hostPath) const override;
};

// The English-French engine's data file: 8-bit names are Windows code page 1252 text widened
// with ALPHAKIT's English tables, and Seek answers the new position (-1 when refused or
// without a file).
class EnglishFrenchDataFile : public tvcommon::CDataFile {
public:
    int Seek(std::int32_t offset, int origin) override;

protected:
    bool HostPathOf(const char *name, std::string &hostPath) const override;
};

} // namespace feframework
