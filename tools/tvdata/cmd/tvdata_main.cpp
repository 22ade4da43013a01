// tvdata: builds the binary data files from their readable sources and dumps
// them back. Each subcommand is one row of kCommands.
#include "tvdata/damage.h"
#include "tvdata/dictionary.h"
#include "tvdata/ef_tables.h"
#include "tvdata/er_tables.h"
#include "tvdata/fe_tables.h"
#include "tvdata/flex.h"
#include "tvdata/re_tables.h"
#include "tvdata/source_text.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// What ParseArguments gathers from the words after the command name. main hands options only to a
// build row and encoding only to a dump row, so --truncate and --patch do not change a dump, and
// --encoding does not change a build.
struct Arguments {
    // The words not taken as options, in command-line order: a build row needs exactly two, source
    // then output, and a dump row exactly one. main checks the count, not the parser.
    std::vector<std::string> files;
    tvdata::BuildOptions options;
    tvdata::Encoding encoding = tvdata::Encoding::Bytes;
};

using BuildFunction = tvdata::Status (*)(std::string_view source, const std::filesystem::path &out,
                                         const tvdata::BuildOptions &options);
using DumpFunction = tvdata::Status (*)(const std::filesystem::path &in, tvdata::Encoding encoding,
                                        std::string &text);

// Adapts BuildDictionaryFromText to BuildFunction: that function returns a status together with
// the file's layout, and the table's signature has room for the status alone, so the layout is
// dropped here.
tvdata::Status BuildDictionary(std::string_view source, const std::filesystem::path &out,
                               const tvdata::BuildOptions &options) {
    return tvdata::BuildDictionaryFromText(source, out, options).status;
}

// Exactly one of the two pointers is set in each row. main tests build and otherwise calls dump
// without a test of its own, so a row with neither would call through a null pointer, and in a row
// with both the dump would be unreachable.
struct Command {
    std::string_view name;
    std::string_view help;
    BuildFunction build; // SOURCE OUTPUT
    DumpFunction dump;   // FILE, text to standard output
};

// A new subcommand needs only a row here, as both the lookup in main and the usage text walk this
// table. The order of rows is the order Usage prints them in, and names must be distinct for each
// row to be reachable.
constexpr Command kCommands[] = {
    {"dict", "SOURCE OUTPUT  build a general or user dictionary", BuildDictionary, nullptr},
    {"flex", "SOURCE OUTPUT  build an inflection table", tvdata::BuildFlexFromText, nullptr},
    {"er-prefix", "SOURCE OUTPUT  build the English-Russian prefix table",
     tvdata::BuildErPrefixFromText, nullptr},
    {"er-grammar", "SOURCE OUTPUT  build the English-Russian grammar networks",
     tvdata::BuildErGrammarFromText, nullptr},
    {"re-prefix", "SOURCE OUTPUT  build the Russian-English prefix table",
     tvdata::BuildRePrefixFromText, nullptr},
    {"re-tree", "SOURCE OUTPUT  build the Russian-English ending tree", tvdata::BuildReTreeFromText,
     nullptr},
    {"re-lexadj", "SOURCE OUTPUT  build the Russian-English adjective network",
     tvdata::BuildReLexAdjFromText, nullptr},
    {"re-lexverb", "SOURCE OUTPUT  build the Russian-English verb network",
     tvdata::BuildReLexVerbFromText, nullptr},
    {"re-grammar", "SOURCE OUTPUT  build the English clause network (grammar.re)",
     tvdata::BuildReGrammarFromText, nullptr},
    {"fe-prefix", "SOURCE OUTPUT  build the French-English prefix table",
     tvdata::BuildFePrefixFromText, nullptr},
    {"fe-tree", "SOURCE OUTPUT  build the French-English ending tree", tvdata::BuildFeTreeFromText,
     nullptr},
    {"fe-flet", "SOURCE OUTPUT  build the French conjugation codes", tvdata::BuildFeFletFromText,
     nullptr},
    {"fe-lexnoun", "SOURCE OUTPUT  build the French noun-group network",
     tvdata::BuildFeLexNounFromText, nullptr},
    {"fe-lexadj", "SOURCE OUTPUT  build the French adjective network",
     tvdata::BuildFeLexAdjFromText, nullptr},
    {"fe-lexverb", "SOURCE OUTPUT  build the French verb-group network",
     tvdata::BuildFeLexVerbFromText, nullptr},
    {"ef-prefix", "SOURCE OUTPUT  build the English-French prefix table",
     tvdata::BuildEfPrefixFromText, nullptr},
    {"ef-grammar", "SOURCE OUTPUT  build the English-French grammar networks",
     tvdata::BuildEfGrammarFromText, nullptr},
    {"ef-names", "SOURCE OUTPUT  build the English-French names file", tvdata::BuildEfNamesFromText,
     nullptr},
    {"dump-dict", "FILE  print a dictionary as its source", nullptr, tvdata::DumpDictionary},
    {"dump-flex", "FILE  print an inflection table as its source", nullptr, tvdata::DumpFlex},
    {"dump-er-prefix", "FILE  print an English-Russian prefix table as its source", nullptr,
     tvdata::DumpErPrefix},
    {"dump-er-grammar", "FILE  print the English-Russian grammar networks as their source", nullptr,
     tvdata::DumpErGrammar},
    {"dump-re-prefix", "FILE  print a Russian-English prefix table as its source", nullptr,
     tvdata::DumpRePrefix},
    {"dump-re-tree", "FILE  print a Russian-English ending tree as its endings", nullptr,
     tvdata::DumpReTree},
    {"dump-re-lexadj", "FILE  print the adjective network as its source", nullptr,
     tvdata::DumpReLexAdj},
    {"dump-re-lexverb", "FILE  print the verb network as its source", nullptr,
     tvdata::DumpReLexVerb},
    {"dump-re-grammar", "FILE  print the English clause network as its source", nullptr,
     tvdata::DumpReGrammar},
    {"dump-fe-prefix", "FILE  print a French-English prefix table as its source", nullptr,
     tvdata::DumpFePrefix},
    {"dump-fe-tree", "FILE  print a French-English ending tree as its endings", nullptr,
     tvdata::DumpFeTree},
    {"dump-fe-flet", "FILE  print the French conjugation codes as their source", nullptr,
     tvdata::DumpFeFlet},
    {"dump-fe-lexnoun", "FILE  print the French noun-group network as its source", nullptr,
     tvdata::DumpFeLexNoun},
    {"dump-fe-lexadj", "FILE  print the French adjective network as its source", nullptr,
     tvdata::DumpFeLexAdj},
    {"dump-fe-lexverb", "FILE  print the French verb-group network as its source", nullptr,
     tvdata::DumpFeLexVerb},
    {"dump-ef-prefix", "FILE  print an English-French prefix table as its source", nullptr,
     tvdata::DumpEfPrefix},
    {"dump-ef-grammar", "FILE  print the English-French grammar networks as their source", nullptr,
     tvdata::DumpEfGrammar},
    {"dump-ef-names", "FILE  print an English-French names file as its source", nullptr,
     tvdata::DumpEfNames},
};

// Returns 2 so that main can return the result directly; a script can then tell a wrong command
// line (2) from a file that could not be opened, built or dumped (1).
int Usage() {
    std::cerr << "usage: tvdata COMMAND [--encoding bytes|oem866|oem850] [--truncate N]\n"
                 "              [--patch OFFSET=BYTE]... FILES\n";
    for (const Command &command : kCommands) {
        std::cerr << "  " << command.name << " " << command.help << "\n";
    }
    return 2;
}

// Starts at 2 because argv[1] is the command name. Options and files may be mixed in any order. On
// false, arguments may be partly filled, and main then discards it and prints the usage.
bool ParseArguments(int argc, char **argv, Arguments &arguments) {
    for (int i = 2; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option as the last word has no value to take, so it falls through to the file names:
        // "dict a b --truncate" yields three files, which main refuses by the count.
        const bool hasValue = i + 1 < argc;
        long long number = 0;
        if (arg == "--encoding" && hasValue) {
            const auto encoding = tvdata::EncodingByName(argv[++i]);
            if (!encoding) {
                return false;
            }
            // A repeated --encoding or --truncate replaces the earlier value, whereas each --patch
            // adds one more.
            arguments.encoding = *encoding;
        } else if (arg == "--truncate" && hasValue) {
            if (!tvdata::ParseNumber(argv[++i], 0, 1LL << 40, number)) {
                return false;
            }
            // Giving 0 is not the same as leaving the option out: the optional then holds 0 and
            // asks for a file cut to no bytes, while an unset one asks for no cut.
            arguments.options.damage.truncateAt = static_cast<std::size_t>(number);
        } else if (arg == "--patch" && hasValue) {
            const std::string_view patch = argv[++i];
            const std::size_t equals = patch.find('=');
            long long value = 0;
            // The word is split at its first '=': "16=255" gives offset 16 and value 255. The test
            // for a missing '=' must come first, since the substr calls after it rely on a found
            // position. The limit of 0xFF keeps the later cast to one byte lossless.
            if (equals == std::string_view::npos ||
                !tvdata::ParseNumber(patch.substr(0, equals), 0, 1LL << 40, number) ||
                !tvdata::ParseNumber(patch.substr(equals + 1), 0, 0xFF, value)) {
                return false;
            }
            arguments.options.damage.patches.push_back(
                {static_cast<std::size_t>(number), static_cast<std::uint8_t>(value)});
        } else {
            arguments.files.emplace_back(arg);
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        return Usage();
    }
    const std::string_view name = argv[1];
    const Command *command = nullptr;
    // The loop runs on after a match, so with two rows of one name the later would win.
    for (const Command &row : kCommands) {
        if (row.name == name) {
            command = &row;
        }
    }
    Arguments arguments;
    // The null test comes first, so for an unknown command the other words are not parsed at all.
    if (command == nullptr || !ParseArguments(argc, argv, arguments)) {
        return Usage();
    }
    tvdata::Status status;
    if (command->build != nullptr) {
        if (arguments.files.size() != 2) {
            return Usage();
        }
        // Binary mode hands the builder the source bytes exactly as stored, with no line-end
        // translation on platforms that do it.
        std::ifstream in(arguments.files[0], std::ios::binary);
        if (!in) {
            std::cerr << "tvdata: cannot open " << arguments.files[0] << "\n";
            return 1;
        }
        std::ostringstream text;
        // An empty source inserts nothing and sets the fail bit of text, but str() still gives "",
        // so the builder decides what an empty source means.
        text << in.rdbuf();
        status = command->build(text.str(), arguments.files[1], arguments.options);
    } else {
        if (arguments.files.size() != 1) {
            return Usage();
        }
        std::string text;
        status = command->dump(arguments.files[0], arguments.encoding, text);
        // The text is held back until the dump has succeeded, so a refused dump writes nothing to
        // standard output and a redirected file holds no partial source.
        if (status) {
            std::cout << text;
        }
    }
    if (!status) {
        // Names the input file in both branches, even when a build failed while writing its
        // output.
        std::cerr << "tvdata: " << arguments.files[0] << ": " << status.message << "\n";
        return 1;
    }
    return 0;
}
