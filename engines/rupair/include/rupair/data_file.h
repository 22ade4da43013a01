// The file object through which the Russian pair reads its data files: the shared data file
// with the pair's own file-name code page.
#pragma once

#include "tvcommon/data_file.h"

#include <cstdint>

namespace rupair {

using tvcommon::kAccessRead;
using tvcommon::kAccessWrite;

// Origins of Seek.
inline constexpr int kSeekFromStart = tvcommon::kSeekBegin;
inline constexpr int kSeekFromCurrent = tvcommon::kSeekCurrent;
inline constexpr int kSeekFromEnd = tvcommon::kSeekEnd;

// UTF-16 buffer of a widened file name: at most 259 characters and a terminator.
inline constexpr int kFileNameBufferLength = 260;

// The 8-bit file name is widened from code page 1251 (bytes 0xC0 to 0xFF become U+0410 to
// U+044F) before it is opened; a name of more than 259 characters is refused. Everything
// else is the shared data file's behaviour.
class CDataFile : public tvcommon::CDataFile {
protected:
    bool HostPathOf(const char *name, std::string &hostPath) const override;
};

} // namespace rupair
