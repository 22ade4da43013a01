// The inflection table: endings of the target language and, per paradigm,
// the ending of each form.
#pragma once

#include "vocab32/base_object.h"
#include "vocab32/data_file.h"
#include "vocab32/pointer_array.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vocab32 {

inline constexpr int kFlexBaseCount = 18;
inline constexpr int kGenderCodeCount = 300;
inline constexpr int kFlexTableBytes = 128;
inline constexpr std::uint16_t kParadigmTag = 801;
inline constexpr int kMaxFormsPerClass = 60;
// The output of DFLEX: a length byte and at most 255 characters.
inline constexpr std::size_t kEndingBufferSize = 256;
// The table is read whole; a file larger than this is refused.
inline constexpr std::size_t kMaxFlexFileSize = 8u * 1024u * 1024u;

class FlexParadigm : public CBaseObject {
public:
    FlexParadigm() = default;
    virtual int Reserved() const { return 0; }

    std::int16_t formCount = 0;
    std::vector<std::uint16_t> endingNumbers; // empty when none were read
};

// The paradigm records, read from the stream by ReadParadigm.
class FlexParadigmList : public CPointerArray {
public:
    FlexParadigmList() : CPointerArray(10, 10) {}
    ~FlexParadigmList() override { DeleteAll(); }
    void *ReadElement(CDataFile &stream) override;
    void DeleteElement(void *element) override;
};

// Zero-terminated endings on the C heap.
class FlexEndingList : public CPointerArray {
public:
    FlexEndingList() : CPointerArray(100, 10) {}
    ~FlexEndingList() override { DeleteAll(); }
    void DeleteElement(void *element) override;
};

class FlexTable : public CBaseObject {
public:
    FlexTable() = default;

    // Reads the table from a stream at its start.
    void LoadFlexTable(CDataFile &stream);

    // Writes the ending of form f of paradigm p as a length-prefixed string
    // into out (empty when there is none).
    void LookupEnding(std::int16_t paradigm, std::int16_t form,
                      std::span<std::uint8_t, kEndingBufferSize> out) const;
    // The two characters of gender code n (1 to 300), two blanks otherwise.
    void GetGender(std::int16_t n, std::span<std::uint8_t, 2> out) const;

    const std::array<std::int16_t, kFlexBaseCount> &Bases() const { return bases_; }
    const std::array<std::uint8_t, 2 * kGenderCodeCount> &GenderCodes() const { return gender_; }
    const std::array<std::uint8_t, kFlexTableBytes> &Table() const { return table_; }
    const FlexParadigmList &Paradigms() const { return paradigms_; }
    const FlexEndingList &Endings() const { return endings_; }
    // The four bytes 516 before the end of the file, which the general
    // dictionary repeats; absent for a file shorter than that.
    std::optional<std::uint32_t> Stamp() const { return stamp_; }
    void SetStamp(std::optional<std::uint32_t> stamp) { stamp_ = stamp; }
    // The number of forms of the class of paradigm p.
    std::int16_t FormsOfClass(std::int16_t paradigm) const;

private:
    void ReadEndingList(CDataFile &stream);

    FlexParadigmList paradigms_;
    std::array<std::int16_t, kFlexBaseCount> bases_{};
    std::array<std::uint8_t, 2 * kGenderCodeCount> gender_{};
    std::array<std::uint8_t, kFlexTableBytes> table_{};
    FlexEndingList endings_;
    // The length of each ending, in the list's order.
    std::vector<std::uint8_t> endingLengths_;
    std::optional<std::uint32_t> stamp_;
};

// Opens the inflection table file, reads it whole and loads the table;
// null when the file cannot be opened or read.
std::unique_ptr<FlexTable> LoadFlexTableFile(const char *name);

// Reads a length byte and that many characters as a zero-terminated heap
// copy; null when they cannot all be read.
char *ReadLengthPrefixedString(CDataFile &stream);

} // namespace vocab32
