// The grammar-network files of the engines and the networks each holds, in file order.
#pragma once

#include "formats/grammar_network.h"

namespace tvformats {

// ERXLAT32's "GRAMMAR.": the verb-group network, then the noun-group network.
inline constexpr int kErVerbGroupNodes = 203;
inline constexpr int kErNounGroupNodes = 75;
inline constexpr std::size_t kErNounGroupOffset =
    kNetworkHeaderSize + kErVerbGroupNodes * kNetworkNodeSize;
inline constexpr std::size_t kErGrammarFileSize =
    NetworkFileSize(kErVerbGroupNodes + kErNounGroupNodes); // 2784

// REXLAT32's "LEXADJ." and "LEXVERB.", and REGENMOD's clause network "grammar.re".
inline constexpr int kReAdjectiveNodes = 81;
inline constexpr int kReVerbNodes = 32;
inline constexpr int kReClauseNodes = 106;

// FEXLAT32's "LEXNOUN.", "LEXADJ." and "LEXVERB.".
inline constexpr int kFeNounNodes = 115;
inline constexpr int kFeAdjectiveNodes = 97;
inline constexpr int kFeVerbNodes = 262;

// EFXLAT32's "GRAMMAR.": the verb-group network, then a second network that is kept and not
// walked.
inline constexpr int kEfVerbGroupNodes = 229;
inline constexpr int kEfSecondNetworkNodes = 78;
inline constexpr std::size_t kEfGrammarFileSize =
    NetworkFileSize(kEfVerbGroupNodes + kEfSecondNetworkNodes); // 3074

} // namespace tvformats
