// The unpacker of the English-French dictionary entries on fuzzed records, linked from the
// engine's static core: the input is a DictEntryDi record (shorter inputs are padded with
// zeros), unpacked and converted into the word and phrase records as a lookup converts it.
// Sanitizers catch a read or write past a buffer; the texts must stay terminated and within
// the records' widths.
#include "lexical/dictionary_access.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    DictEntryDi entry;
    std::memset(&entry, 0, sizeof entry);
    std::memcpy(&entry, data, size < sizeof entry ? size : sizeof entry);
    tvformats::UnpackedEntry unpacked;
    efxlat::UnpackDictEntry(entry, unpacked);
    if (std::memchr(unpacked.headword, 0, sizeof unpacked.headword) == nullptr ||
        std::memchr(unpacked.translation, 0, sizeof unpacked.translation) == nullptr) {
        std::fprintf(stderr, "an unpacked text is not terminated\n");
        std::abort();
    }
    efxlat::LookupRecord word{};
    efxlat::ExtendedLookupRecord phrase{};
    efxlat::FillLookupRecord(unpacked, word);
    efxlat::FillExtLookupRecord(unpacked, phrase);
    std::int16_t phraseLength = static_cast<std::int16_t>(phrase.PhraseLength);
    efxlat::FinishLookup(word, phrase, &phraseLength);
    if (std::strlen(word.Translation) > 86 || std::strlen(phrase.PhraseText) > 53) {
        std::fprintf(stderr, "a record's text passed its width\n");
        std::abort();
    }
    return 0;
}
