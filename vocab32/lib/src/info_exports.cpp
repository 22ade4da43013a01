// Word forms, the information exports and the inert exports of an older
// interface.
#include "dictionary_set.h"

#include "alphakit/alphakit.h"
#include "platform/export.h"
#include "vocab32/byte_order.h"
#include "vocab32/data_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace vocab32 {

namespace {

constexpr std::size_t kNameBufferSize = 256;
// One byte of the buffer holds the count, which leaves 255 characters, also the largest count that
// byte can express.
constexpr std::size_t kNameMax = kNameBufferSize - 1;
constexpr std::string_view kGeneralName = "General";
constexpr std::string_view kBadIndex = "Bad Index!";
// The library's string table.
constexpr std::u16string_view kDefaultGeneralName = u"Генеральный словарь";
constexpr std::u16string_view kDefaultUserName = u"<Без имени>";
constexpr std::size_t kDefaultNameMax = 64;
// The field is a count byte followed by up to 12 characters, so it covers file offsets 47 to 59.
constexpr std::size_t kVersionFieldOffset = 47;
constexpr std::size_t kVersionFieldSize = 13;
// Two 16-bit ids lie here, the source language at 24 and the target language at 26.
constexpr std::size_t kLanguageIdsOffset = 24;
constexpr int kDllType = 5000;
constexpr int kDictVersion = 544;

// A magic is accepted only together with its own record size; the right four letters with another
// row's size do not match.
struct MagicRecord {
    std::string_view magic;
    std::uint16_t recordSize;
};
constexpr std::array<MagicRecord, 3> kMagicRecords{{
    {"KFTD", kRecordSizeLong},
    {"KFSD", kRecordSizeShort},
    {"KFGD", kRecordSizeGeneral},
}};

// Shared by every GetDictName call in the process, whatever the handle, so a returned name lasts
// only until the next call.
std::array<std::uint8_t, kNameBufferSize> g_nameBuffer{};

// A short read counts as failure, so a caller that sees true has all n bytes filled.
bool ReadAt(CDataFile &file, std::int32_t offset, int origin, void *out, std::int32_t n) {
    return file.Seek(offset, origin) == 0 && file.Read(out, n) == n;
}

// The caller must provide kDictNameExSize bytes, because the whole field is cleared however short
// the name is.
void WriteDefaultName(std::u16string_view name, char *out) {
    // One element more than the longest name, so the zero-filled array still ends in a terminator
    // when all 64 characters are used.
    std::array<char16_t, kDefaultNameMax + 1> wide{};
    const std::size_t n = std::min(name.size(), kDefaultNameMax);
    std::copy_n(name.begin(), n, wide.begin());
    std::memset(out, 0, kDictNameExSize);
    // The Windows form of a name is at most as long as its UTF-16 form; a
    // name that fills all 64 characters goes without a terminator.
    StrUnicodeToAnsiBuff(wide.data(), out, static_cast<std::uint32_t>(n));
}

} // namespace

} // namespace vocab32

using vocab32::DictionaryFile;
using vocab32::DictionarySet;
using vocab32::SetOfHandle;

// The caller's buffer must hold kEndingBufferSize bytes; the span below takes that size on trust,
// since no length is passed in.
TV_API void DFLEX(DictHandle handle, std::uint8_t *out, std::int16_t paradigm, std::int16_t form) {
    if (out == nullptr) {
        return;
    }
    // Cleared before the handle is looked at, so an unknown handle or a set without flex data
    // gives an empty ending instead of old bytes.
    out[0] = 0;
    const DictionarySet *set = SetOfHandle(handle);
    if (set == nullptr || !set->flex) {
        return;
    }
    set->flex->LookupEnding(
        paradigm, form,
        std::span<std::uint8_t, vocab32::kEndingBufferSize>(out, vocab32::kEndingBufferSize));
}

// On failure the output stays untouched and nothing is reported, so a caller that must tell the
// difference has to preset the array. It needs room for every element of Bases().
TV_API void GetFlexBases(DictHandle handle, std::int16_t *bases) {
    const DictionarySet *set = SetOfHandle(handle);
    if (set == nullptr || !set->flex || bases == nullptr) {
        return;
    }
    std::copy(set->flex->Bases().begin(), set->flex->Bases().end(), bases);
}

// Writes exactly two characters and no terminator. Two blanks mean that the handle has no flex
// data.
TV_API void GetGender(DictHandle handle, std::int16_t n, char *out) {
    if (out == nullptr) {
        return;
    }
    const DictionarySet *set = SetOfHandle(handle);
    if (set == nullptr || !set->flex) {
        out[0] = ' ';
        out[1] = ' ';
        return;
    }
    // Starts as zeros, so a byte the lookup leaves alone reaches the caller as 0 and not as a
    // blank.
    std::array<std::uint8_t, 2> code{};
    set->flex->GetGender(n, code);
    out[0] = static_cast<char>(code[0]);
    out[1] = static_cast<char>(code[1]);
}

// Returns the record size of a file that fits the open set, or -1. Both outputs are written only
// after the last check has passed, so they keep their old content on -1.
TV_API int GetFileInfo(DictHandle handle, const char *fileName, std::uint8_t *value,
                       std::uint8_t *info) {
    const DictionarySet *set = SetOfHandle(handle);
    if (set == nullptr || fileName == nullptr || value == nullptr || info == nullptr) {
        return -1;
    }
    vocab32::CDataFile file;
    if (!file.OpenExisting(fileName, vocab32::kAccessRead)) {
        return -1;
    }
    std::array<std::uint8_t, vocab32::kHeaderSize> header{};
    std::array<std::uint8_t, vocab32::kCodeTablesSize> tables{};
    std::array<std::uint8_t, vocab32::kInfoBlockSize> block{};
    // Stays -1 through each failed check below, which lets all paths after the open share the one
    // Close at the end.
    int result = -1;
    if (vocab32::ReadAt(file, 0, vocab32::kSeekBegin, header.data(), vocab32::kHeaderSize)) {
        const std::string_view magic(reinterpret_cast<const char *>(header.data()), 4);
        const std::uint16_t size = vocab32::LoadU16(header.data() + 36);
        const bool known = std::any_of(
            vocab32::kMagicRecords.begin(), vocab32::kMagicRecords.end(),
            [&](const auto &row) { return row.magic == magic && row.recordSize == size; });
        // A file shorter than 46 bytes cannot be positioned 45 before its end
        // with a byte to spare; the header read above already rules it out.
        bool sameTables =
            known && vocab32::ReadAt(file, -vocab32::kCodeTablesSize, vocab32::kSeekEnd,
                                     tables.data(), vocab32::kCodeTablesSize);
        // The file's last 45 bytes hold three tables of 15, so table 2 starts at byte 30. The file
        // must carry the same code tables as the open set; the first difference ends the loop, and
        // an unknown magic skips it.
        for (std::size_t t = 0; sameTables && t < 3; ++t) {
            sameTables =
                std::equal(set->state.codeTables[t].begin(), set->state.codeTables[t].end(),
                           tables.begin() + static_cast<std::ptrdiff_t>(t * 15));
        }
        // The stored offset is unsigned but Seek takes a signed one. Without the limit below,
        // 0x80000000 would turn into a negative position.
        const std::uint32_t infoOffset = vocab32::LoadU32(header.data() + 8);
        if (sameTables && infoOffset <= static_cast<std::uint32_t>(INT32_MAX) &&
            vocab32::ReadAt(file, static_cast<std::int32_t>(infoOffset), vocab32::kSeekBegin,
                            block.data(), vocab32::kInfoBlockSize)) {
            std::memcpy(value, header.data() + 16, 4);
            std::memset(info, 0, kFileInfoSize);
            std::memcpy(info, block.data(), 6);
            struct Field {
                std::size_t copyA, copyB, size, out;
            };
            // Each field is stored twice in the block, the second copy directly after the first: 6
            // + 16 = 22, 38 + 64 = 102. The merged texts are packed without gaps after the six
            // leading bytes, at 6, 22, 86 and 214, so info is used up to byte 223 and the block up
            // to byte 440.
            constexpr std::array<Field, 4> kFields{
                {{6, 22, 16, 6}, {38, 102, 64, 22}, {166, 294, 128, 86}, {422, 431, 9, 214}}};
            for (const Field &f : kFields) {
                vocab32::MergeInfoText(std::span(block).subspan(f.copyA, f.size),
                                       std::span(block).subspan(f.copyB, f.size),
                                       std::span(info + f.out, f.size));
            }
            result = size;
        }
    }
    file.Close();
    return result;
}

TV_API int GetNumberOfDicts() {
    return -1;
}

// Returns a counted string: "General" comes back as the byte 7 and seven letters. No terminator is
// added, and bytes of a longer earlier name may follow, so readers must go by the count.
TV_API const std::uint8_t *GetDictName(DictHandle handle, std::int16_t index) {
    auto &buffer = vocab32::g_nameBuffer;
    std::string_view name = vocab32::kBadIndex;
    const DictionarySet *set = SetOfHandle(handle);
    // Tested before the set, so the general name is given even for an unknown handle.
    if (index == kGeneralDictionaryIndex) {
        name = vocab32::kGeneralName;
    } else if (set != nullptr && set->User(index) != nullptr) {
        name = set->User(index)->FileName();
    }
    const std::size_t n = std::min(name.size(), vocab32::kNameMax);
    buffer[0] = static_cast<std::uint8_t>(n);
    std::memcpy(buffer.data() + 1, name.data(), n);
    return buffer.data();
}

TV_API int GetDictNameEx(DictHandle handle, std::int16_t index, char *out) {
    const DictionarySet *set = SetOfHandle(handle);
    if (set == nullptr || out == nullptr) {
        return 0;
    }
    if (index == kGeneralDictionaryIndex) {
        vocab32::WriteDefaultName(vocab32::kDefaultGeneralName, out);
        return 1;
    }
    // An index without a user dictionary thus returns 0 with an empty string in out.
    out[0] = 0;
    const DictionaryFile *file = set->User(index);
    if (file == nullptr) {
        return 0;
    }
    const auto &shortName = file->ShortName();
    std::memcpy(out, shortName.data(), shortName.size());
    // Forces a terminator even when the stored short name fills its whole array, at the cost of
    // its last character.
    out[shortName.size() - 1] = 0;
    // An empty short name falls through to the default name, so the call still succeeds.
    if (out[0] != 0) {
        return 1;
    }
    vocab32::WriteDefaultName(vocab32::kDefaultUserName, out);
    return 1;
}

// The record size serves as the status, and 0 stands for an unknown handle or index. Only user
// dictionaries are looked up here.
TV_API int StatusDict(DictHandle handle, std::int16_t index) {
    const DictionarySet *set = SetOfHandle(handle);
    const DictionaryFile *file = set != nullptr ? set->User(index) : nullptr;
    return file != nullptr ? file->RecordSize() : 0;
}

// Packs the target language bit into the upper 16 bits and the source bit into the lower: source 1
// and target 2 give 0x20001. Any failure gives 0.
TV_API std::int32_t GetDictionaryDirID(const char *fileName) {
    if (fileName == nullptr) {
        return 0;
    }
    vocab32::CDataFile file;
    if (!file.OpenExisting(fileName, vocab32::kAccessRead)) {
        return 0;
    }
    std::array<std::uint8_t, vocab32::kVersionFieldSize> version{};
    std::array<std::uint8_t, 4> ids{};
    std::int32_t result = 0;
    if (vocab32::ReadAt(file, vocab32::kVersionFieldOffset, vocab32::kSeekBegin, version.data(),
                        vocab32::kVersionFieldSize)) {
        // The count comes from the file, so it is capped before the view is made; a count of 200
        // would otherwise reach past the 13-byte array.
        const std::size_t n = std::min<std::size_t>(version[0], vocab32::kVersionTextMax);
        const std::string_view text(reinterpret_cast<const char *>(version.data() + 1), n);
        if (text == vocab32::kVersion300 && vocab32::ReadAt(file, vocab32::kLanguageIdsOffset,
                                                            vocab32::kSeekBegin, ids.data(), 4)) {
            const std::uint32_t source = vocab32::LanguageBitOfId(vocab32::LoadU16(ids.data()));
            const std::uint32_t target = vocab32::LanguageBitOfId(vocab32::LoadU16(ids.data() + 2));
            result = static_cast<std::int32_t>((target << 16) + source);
        }
    }
    file.Close();
    return result;
}

// A result of 0 covers a missing dictionary as well as one whose version and record size do not
// qualify.
TV_API std::uint32_t GetUID(DictHandle handle, std::int16_t index) {
    const DictionarySet *set = SetOfHandle(handle);
    const DictionaryFile *file = set != nullptr ? set->ByIndex(index) : nullptr;
    if (file == nullptr) {
        return 0;
    }
    return file->IsVersion300() || file->RecordSize() == vocab32::kRecordSizeShort
               ? file->DictionaryId()
               : 0;
}

// Short records are accepted only in version 300 dictionaries; with other record sizes the version
// does not matter. Returns 1 once the id has been handed to the dictionary.
TV_API int SetUID(DictHandle handle, std::int16_t index, std::uint32_t id) {
    const DictionarySet *set = SetOfHandle(handle);
    DictionaryFile *file = set != nullptr ? set->ByIndex(index) : nullptr;
    if (file == nullptr ||
        (file->RecordSize() == vocab32::kRecordSizeShort && !file->IsVersion300())) {
        return 0;
    }
    file->SetDictionaryId(id);
    return 1;
}

TV_API int GetDllType() {
    return vocab32::kDllType;
}

TV_API int GetDictVersion() {
    return vocab32::kDictVersion;
}

// From here on the exports use no dictionary state: they return a constant or hand back their
// first argument.
TV_API int SetUserDictionary() {
    return 0;
}
TV_API int SwapUserDictionary() {
    return 0;
}
TV_API std::intptr_t DPor(std::intptr_t first) {
    return first;
}
TV_API int EnumDict() {
    return 0;
}
TV_API int TransferHeader() {
    return 1;
}
TV_API std::intptr_t DRead(std::intptr_t first) {
    return first;
}
TV_API std::intptr_t DWrite(std::intptr_t first) {
    return first;
}
TV_API int DDelete() {
    return 0;
}
// The seventh argument is the only one written to; it becomes an empty string, so a caller that
// reads it finds a terminator.
TV_API std::intptr_t DHReadF(std::intptr_t first, std::intptr_t, std::intptr_t, std::intptr_t,
                             std::intptr_t, std::intptr_t, char *seventh) {
    if (seventh != nullptr) {
        seventh[0] = 0;
    }
    return first;
}
TV_API int SizeOfUserDict() {
    return 0;
}
TV_API int HasPhrases() {
    return 0;
}
TV_API int SetUserDictionaryNew() {
    return 0;
}
TV_API std::intptr_t DWriteExt(std::intptr_t first) {
    return first;
}
TV_API int IsDictionaryCompatible() {
    return 0;
}
TV_API std::intptr_t DebugWrite(std::intptr_t first) {
    return first;
}
