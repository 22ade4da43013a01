/*
 * Loads the table of word endings and finds the ending that a paradigm takes in a given form. The
 * stream fixes the load order: bases, gender codes, a byte table, endings and then paradigms. A
 * lookup goes from the paradigm to an ending number and from there to the text and its separately
 * kept length. Paradigms, forms and ending numbers count from 1, and ending number 0 means no
 * ending.
 */
#include "vocab32/flex_table.h"

#include "vocab32/byte_order.h"
#include "vocab32/data_file.h"

#include <cstdlib>
#include <cstring>

namespace vocab32 {

namespace {

bool ReadU16(CDataFile &stream, std::uint16_t &value) {
    std::uint8_t bytes[2] = {};
    if (stream.Read(bytes, 2) != 2) {
        return false;
    }
    value = LoadU16(bytes);
    return true;
}

// The form-count bases that go with the class bounds 13 to 17.
constexpr int kFirstClassBound = 13;
constexpr int kFirstFormCount = 6;
constexpr int kClassBoundCount = 5;

} // namespace

// The caller owns the result and must release it with free. Null means a failed read or
// allocation, while a length byte of 0 gives an empty string.
char *ReadLengthPrefixedString(CDataFile &stream) {
    std::uint8_t length = 0;
    if (stream.Read(&length, 1) != 1) {
        return nullptr;
    }
    char *text = static_cast<char *>(std::malloc(static_cast<std::size_t>(length) + 1));
    if (text == nullptr) {
        return nullptr;
    }
    if (stream.Read(text, length) != length) {
        std::free(text);
        return nullptr;
    }
    text[length] = '\0';
    return text;
}

// A paradigm is stored as a tag, a count n and n two-byte ending numbers. If the numbers are cut
// short, the paradigm is still returned with its count but no numbers, which is why LookupEnding
// tests both.
void *FlexParadigmList::ReadElement(CDataFile &stream) {
    std::uint16_t tag = 0;
    if (!ReadU16(stream, tag) || tag != kParadigmTag) {
        return nullptr;
    }
    std::uint16_t n = 0;
    if (!ReadU16(stream, n)) {
        return nullptr;
    }
    auto *paradigm = new FlexParadigm;
    paradigm->formCount = static_cast<std::int16_t>(n);
    if (n != 0) {
        std::vector<std::uint8_t> bytes(2u * n);
        const auto wanted = static_cast<std::int32_t>(bytes.size());
        if (stream.Read(bytes.data(), wanted) == wanted) {
            paradigm->endingNumbers.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                paradigm->endingNumbers[i] = LoadU16(bytes.data() + 2 * i);
            }
        }
    }
    return paradigm;
}

void FlexParadigmList::DeleteElement(void *element) {
    delete static_cast<FlexParadigm *>(element);
}

void FlexEndingList::DeleteElement(void *element) {
    // The endings were allocated with malloc in ReadLengthPrefixedString, so delete would be wrong
    // here.
    std::free(element);
}

void FlexTable::ReadEndingList(CDataFile &stream) {
    std::uint16_t count = 0;
    if (!ReadU16(stream, count)) {
        return;
    }
    endingLengths_.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        char *ending = ReadLengthPrefixedString(stream);
        // An ending that could not be read is appended as null with length 0, so that later
        // endings keep their numbers and both lists stay in step.
        if (endings_.Append(ending) < 0) {
            // The list is full: the rest of the endings cannot be numbered.
            std::free(ending);
            return;
        }
        // As far as the first zero: a length byte counts at most 255 characters.
        endingLengths_.push_back(
            ending == nullptr ? std::uint8_t{0} : static_cast<std::uint8_t>(std::strlen(ending)));
    }
}

void FlexTable::LoadFlexTable(CDataFile &stream) {
    std::uint8_t bases[2 * kFlexBaseCount] = {};
    stream.Read(bases, sizeof bases);
    for (int i = 0; i < kFlexBaseCount; ++i) {
        bases_[i] = static_cast<std::int16_t>(LoadU16(bases + 2 * i));
    }
    // Cleared before the read, so that a short stream leaves zeros rather than values from an
    // earlier load.
    gender_.fill(0);
    stream.Read(gender_.data(), static_cast<std::int32_t>(gender_.size()));
    table_.fill(0);
    stream.Read(table_.data(), static_cast<std::int32_t>(table_.size()));
    // The texts and their lengths share one index and have to be emptied together.
    endings_.DeleteAll();
    endingLengths_.clear();
    ReadEndingList(stream);
    paradigms_.Load(stream);
}

// Finds the highest-placed bound that the paradigm exceeds, which relies on the bounds rising from
// base 13 to base 17. A paradigm above base 15 but not above 16 or 17 takes its form count from
// base 9; one above none of them takes base 6. The result is capped at kMaxFormsPerClass.
std::int16_t FlexTable::FormsOfClass(std::int16_t paradigm) const {
    int k = bases_[kFirstFormCount];
    for (int c = kClassBoundCount - 1; c >= 0; --c) {
        if (paradigm > bases_[kFirstClassBound + c]) {
            k = bases_[kFirstFormCount + c + 1];
            break;
        }
    }
    return static_cast<std::int16_t>(k > kMaxFormsPerClass ? kMaxFormsPerClass : k);
}

// Writes a length byte and then the characters, without a closing zero: "ing" becomes 3, i, n, g.
// The length is set to 0 first, so each early return reports no ending.
void FlexTable::LookupEnding(std::int16_t paradigm, std::int16_t form,
                             std::span<std::uint8_t, kEndingBufferSize> out) const {
    out[0] = 0;
    const std::int16_t forms = FormsOfClass(paradigm);
    if (paradigm < 1 || paradigm > paradigms_.Count()) {
        return;
    }
    const auto *record = paradigms_.AtAs<FlexParadigm>(static_cast<std::int16_t>(paradigm - 1));
    if (record == nullptr || form < 1 || form > forms || form > record->formCount ||
        static_cast<std::size_t>(form) > record->endingNumbers.size()) {
        return;
    }
    const std::uint16_t number = record->endingNumbers[static_cast<std::size_t>(form) - 1];
    if (number == 0 || number > static_cast<std::uint16_t>(endings_.Count()) ||
        number > endingLengths_.size()) {
        return;
    }
    const char *ending = endings_.AtAs<const char>(static_cast<std::int16_t>(number - 1));
    if (ending == nullptr) {
        return;
    }
    const std::size_t n = endingLengths_[number - 1u];
    static_assert(kEndingBufferSize > 255, "a length byte's characters fit behind it");
    out[0] = static_cast<std::uint8_t>(n);
    std::memcpy(out.data() + 1, ending, n);
}

// Codes count from 1 and take two characters each, so n = 3 reads bytes 4 and 5. A number out of
// range gives two blanks.
void FlexTable::GetGender(std::int16_t n, std::span<std::uint8_t, 2> out) const {
    if (n < 1 || n > kGenderCodeCount) {
        out[0] = ' ';
        out[1] = ' ';
        return;
    }
    out[0] = gender_[2 * (n - 1)];
    out[1] = gender_[2 * (n - 1) + 1];
}

std::unique_ptr<FlexTable> LoadFlexTableFile(const char *name) {
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(name, kMaxFlexFileSize, bytes)) {
        return nullptr;
    }
    constexpr std::size_t kStampDistance = 516;
    std::optional<std::uint32_t> stamp;
    // In a file of 1000 bytes the stamp is read at 484; a file shorter than 516 bytes leaves it
    // unset. This has to happen before the bytes are moved into the stream.
    if (bytes.size() >= kStampDistance) {
        stamp = LoadU32(bytes.data() + bytes.size() - kStampDistance);
    }
    CMemoryFile stream(std::move(bytes));
    auto table = std::make_unique<FlexTable>();
    table->LoadFlexTable(stream);
    table->SetStamp(stamp);
    return table;
}

} // namespace vocab32
