// One kind of tvdata file (TVDATA_KIND: 0 dictionary, 1 inflection table,
// 2 prefix table, 3 grammar networks, 4 French prefix table, 5 French
// conjugation codes, 6 English-French prefix table, 7 English-French grammar
// networks, 8 English-French names file), fuzzed from both ends: the input as a
// source is parsed and built, and what the builder makes must dump; the input
// as a file is dumped, and a dump that is given must build the same file.
#include "tvdata/dictionary.h"
#include "tvdata/ef_tables.h"
#include "tvdata/er_tables.h"
#include "tvdata/fe_tables.h"
#include "tvdata/flex.h"

#include "target_choice.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// One row per kind of file. Both directions have the same signature for each kind, so the fuzz
// entry point needs no knowledge of the source type behind them.
struct Kind {
    tvdata::Status (*build)(std::string_view text, Bytes &bytes);
    tvdata::Status (*dump)(std::span<const std::uint8_t>, tvdata::Encoding, std::string &);
    bool sameBytes; // a dictionary's rebuilt masks differ; its dump is compared instead
};

// Joins a parser and an encoder into one function of the type Kind::build wants, with the source
// type hidden inside. Parse and Encode are template arguments, so each must have exactly the
// signature given here; a function that takes a further kind argument needs one of the small
// wrappers below.
template <typename Source, tvdata::Status (*Parse)(std::string_view, Source &),
          tvdata::Status (*Encode)(const Source &, Bytes &)>
tvdata::Status Build(std::string_view text, Bytes &bytes) {
    Source source;
    tvdata::Status status = Parse(text, source);
    // A Status is true on success. A failed parse is returned as it is, so a half-filled source
    // never reaches Encode.
    return status ? Encode(source, bytes) : status;
}

tvdata::Status EncodeDictionary(const tvdata::DictionarySource &source, Bytes &bytes) {
    return tvdata::EncodeDictionary(source, bytes);
}

// Fixes the kind argument so that the function fits Build. The parse, encode and dump wrappers of
// one table must all name the same kind, or the round trip would compare two different formats.
tvdata::Status ParseFePrefix(std::string_view text, tvdata::ErPrefixSource &source) {
    return tvdata::ParsePrefixTableSource(text, source, tvdata::kFePrefixKind);
}

tvdata::Status EncodeFePrefix(const tvdata::ErPrefixSource &source, Bytes &bytes) {
    return tvdata::EncodePrefixTable(source, bytes, tvdata::kFePrefixKind);
}

tvdata::Status DumpFePrefix(std::span<const std::uint8_t> bytes, tvdata::Encoding encoding,
                            std::string &text) {
    return tvdata::DumpPrefixTableBytes(bytes, encoding, text, tvdata::kFePrefixKind);
}

tvdata::Status ParseEfPrefix(std::string_view text, tvdata::ErPrefixSource &source) {
    return tvdata::ParsePrefixTableSource(text, source, tvdata::kEfPrefixKind);
}

tvdata::Status EncodeEfPrefix(const tvdata::ErPrefixSource &source, Bytes &bytes) {
    return tvdata::EncodePrefixTable(source, bytes, tvdata::kEfPrefixKind);
}

tvdata::Status DumpEfPrefix(std::span<const std::uint8_t> bytes, tvdata::Encoding encoding,
                            std::string &text) {
    return tvdata::DumpPrefixTableBytes(bytes, encoding, text, tvdata::kEfPrefixKind);
}

tvdata::Status ParseEfGrammar(std::string_view text, tvdata::GrammarSource &source) {
    return tvdata::ParseGrammarSource(text, source, tvdata::kEfGrammarKind);
}

tvdata::Status EncodeEfGrammar(const tvdata::GrammarSource &source, Bytes &bytes) {
    return tvdata::EncodeGrammar(source, bytes, tvdata::kEfGrammarKind);
}

tvdata::Status DumpEfGrammar(std::span<const std::uint8_t> bytes, tvdata::Encoding encoding,
                             std::string &text) {
    return tvdata::DumpGrammarBytes(bytes, encoding, text, tvdata::kEfGrammarKind);
}

// The position in this array is the TVDATA_KIND number, so rows may be added at the end but not
// reordered. Rows 2, 4 and 6 share ErPrefixSource and differ only in the functions that handle it.
constexpr Kind kKinds[] = {
    {Build<tvdata::DictionarySource, tvdata::ParseDictionarySource, EncodeDictionary>,
     tvdata::DumpDictionaryBytes, false},
    {Build<tvdata::FlexSource, tvdata::ParseFlexSource, tvdata::EncodeFlex>, tvdata::DumpFlexBytes,
     true},
    {Build<tvdata::ErPrefixSource, tvdata::ParseErPrefixSource, tvdata::EncodeErPrefix>,
     tvdata::DumpErPrefixBytes, true},
    {Build<tvdata::ErGrammarSource, tvdata::ParseErGrammarSource, tvdata::EncodeErGrammar>,
     tvdata::DumpErGrammarBytes, true},
    {Build<tvdata::ErPrefixSource, ParseFePrefix, EncodeFePrefix>, DumpFePrefix, true},
    {Build<tvdata::FletSource, tvdata::ParseFletSource, tvdata::EncodeFlet>, tvdata::DumpFletBytes,
     true},
    {Build<tvdata::ErPrefixSource, ParseEfPrefix, EncodeEfPrefix>, DumpEfPrefix, true},
    {Build<tvdata::GrammarSource, ParseEfGrammar, EncodeEfGrammar>, DumpEfGrammar, true},
    {Build<tvdata::NamesSource, tvdata::ParseNamesSource, tvdata::EncodeNames>,
     tvdata::DumpEfNamesBytes, true},
};

// Chosen once, before the first input. The index is not checked, so TVDATA_KIND must lie between 0
// and 8.
const Kind &kKind = kKinds[fuzzsupport::TvdataKind()];

// The trap makes the fuzzer record the input as a crash; a plain return would count as a pass. The
// detail is printed up to its first zero byte.
void Fail(const char *what, const std::string &detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    Bytes built;
    // Most fuzzed text is no valid source, so a refused build is no failure. Only a build that
    // succeeds puts a demand on the dump.
    if (kKind.build(text, built)) {
        std::string dumped;
        if (tvdata::Status status = kKind.dump(built, tvdata::Encoding::Bytes, dumped); !status)
            Fail("a file the builder made does not dump", status.message);
    }
    const std::span<const std::uint8_t> file(data, size);
    // Each encoding is tried on its own: a file refused in one may still dump in another, and
    // every dump that is given must build. The build receives the text alone, without the
    // encoding.
    for (const tvdata::Encoding encoding :
         {tvdata::Encoding::Bytes, tvdata::Encoding::Oem866, tvdata::Encoding::Oem850}) {
        std::string dumped;
        if (!kKind.dump(file, encoding, dumped))
            continue;
        Bytes rebuilt;
        if (tvdata::Status status = kKind.build(dumped, rebuilt); !status)
            Fail("a dump does not build", status.message);
        // The four-iterator form also compares lengths, so a 10-byte file rebuilt as the same 10
        // bytes plus 2 more fails. With sameBytes false, as in row 0, the check ends once the dump
        // has built.
        if (kKind.sameBytes &&
            !std::equal(file.begin(), file.end(), rebuilt.begin(), rebuilt.end()))
            Fail("a dump builds other bytes", dumped);
    }
    return 0;
}
