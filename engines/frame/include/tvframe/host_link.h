// The engine's side of the host protocol: the callback and request of the
// call in progress, the IsInDict mute, the option word, and one wrapper per
// callback code. While the link is muted (a dictionary query runs) every
// wrapper except SendAlignment answers 0 without calling the host.
#pragma once

#include "tvframe/entry_record.h"
#include "tvframe/position_map.h"

#include "tralvex/engine_api.h"

#include <cstdint>
#include <string_view>

namespace tvframe {

// Characters of a word handed to the host (longer words are cut).
inline constexpr int kHostWordLength = 40;

// Callback code that has a wrapper but no stage of any engine sends.
inline constexpr int kCode5 = 5;

// What a context keeps of the host between the start and the end of one
// Translate or XTranslate call.
struct HostLink {
    HostCallback callback = nullptr;
    TranslateRequest *request = nullptr;
    // Set while IsInDict runs: no callback reaches the host.
    std::int16_t muted = 0;
    // The host's option bits (CB_GET_OPTIONS); 0 unless the host answered 1.
    std::int32_t optionWord = 0;

    // Binds the link to a new call: not muted, options not yet asked.
    void Bind(TranslateRequest *callRequest, HostCallback callCallback) {
        callback = callCallback;
        request = callRequest;
        muted = 0;
    }
    void Release() {
        callback = nullptr;
        request = nullptr;
    }
    // The user's text of the call in progress; empty (no data) outside a call.
    std::string_view RequestText() const {
        if (request == nullptr || request->text == nullptr)
            return {};
        return std::string_view(request->text, request->length);
    }
};

// Asks for the option word (CB_GET_OPTIONS); any answer but 1 switches every
// option off.
void QueryHostOptions(HostLink &link);
// The host's answer to CB_MATCH_LENGTH for the token at text with remaining
// characters after it: how many characters the host takes itself.
std::intptr_t HostTokenLength(HostLink &link, const void *text, std::int16_t remaining);
// Sends the word (cut to 40, length-prefixed) with code CB_LOOKUP_PHRASE or
// CB_LOOKUP_UNKNOWN and a blank entry record; 1 with the entry unpacked when
// the host answered non-zero, 0 (the entry untouched) otherwise.
int HostLookupWord(HostLink &link, int code, const char *word, UnpackedEntry &entry);
inline int HostLookupPhrase(HostLink &link, const char *word, UnpackedEntry &entry) {
    return HostLookupWord(link, CB_LOOKUP_PHRASE, word, entry);
}
inline int HostLookupUnknown(HostLink &link, const char *word, UnpackedEntry &entry) {
    return HostLookupWord(link, CB_LOOKUP_UNKNOWN, word, entry);
}
void SendUnknownDone(HostLink &link);
void SendCode5(HostLink &link);
void SendOutputText(HostLink &link, const unsigned char *text, std::int32_t length);
// Sends the map's pairs as CB_ALIGNMENT, four int32 a pair (source first,
// source last, target first and last shifted by outputOffset). Only the
// driver sends it, never during a dictionary query, so it is not muted.
void SendAlignment(HostLink &link, const PositionMap &map, std::int32_t outputOffset);

// Reads the host's kHostEntrySize-byte entry record into an unpacked entry;
// lengths beyond the record's capacities are cut to them.
void UnpackHostEntry(const unsigned char *record, UnpackedEntry &entry);

} // namespace tvframe
