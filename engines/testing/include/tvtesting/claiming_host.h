// A host that takes tokens of the text itself, as the translator does with
// the words of a user's own table: it answers the host-token length for the
// tokens of its table where they start in the chunk, fills the host entry
// record for them, and records the output, each chunk's text and the
// position map.
#pragma once

#include "tralvex/engine_api.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tvtesting {

// One host's entry for a token it claims: code characters, translation
// text (in the engine's code page) and its paradigm/form pairs.
struct HostEntry {
    std::string code;
    std::string text;
    std::vector<std::pair<std::int16_t, std::int16_t>> pairs;
};

class ClaimingHost {
public:
    explicit ClaimingHost(std::string text);

    static std::intptr_t Callback(TranslateRequest *request, int code, std::intptr_t data,
                                  std::intptr_t length);

    std::string source;
    TranslateRequest request{};
    std::int32_t options = 0;
    std::map<std::string, HostEntry> claims;
    // The host's answers to CB_LOOKUP_UNKNOWN, the words it was asked about, and how many
    // CB_UNKNOWN_DONE it had.
    std::map<std::string, HostEntry> unknownAnswers;
    std::vector<std::string> unknownLookups;
    int unknownDone = 0;
    std::string output;
    std::vector<std::string> chunkTexts;
    std::vector<AlignmentRecord> alignment;

private:
    // The length of a claimed token written at text, followed by a blank, an
    // apostrophe or the chunk's end; 0 when none starts there.
    std::intptr_t Claim(const char *text, std::intptr_t remaining) const;
    // Fills the host entry record for a length-prefixed token; 0 when the
    // token is not claimed.
    static std::intptr_t Fill(const std::map<std::string, HostEntry> &entries,
                              const unsigned char *word, unsigned char *record);
};

} // namespace tvtesting
