// The engine's side of the host protocol. Every wrapper except SendAlignment
// answers 0 without calling the host while the context's query flag is set,
// so a dictionary query never reaches the host.
#pragma once

#include "dict_entry.h"
#include "translation_context.h"

#include <cstdint>

namespace erxlat {

inline constexpr int kHostWordLength = 40;

// Asks for the option word; any answer but 1 switches every option off.
void QueryHostOptions(TranslationContext &context);
// Length of a host-defined token at bufferPointer (low 8 bits of the answer).
int HostTokenLength(TranslationContext &context, const unsigned char *bufferPointer,
                    std::int16_t remaining);
// 1 when the host filled the entry for the word (NUL-terminated, cut to 40).
int HostLookupPhrase(TranslationContext &context, const char *word, UnpackedEntry &entry);
int HostLookupUnknown(TranslationContext &context, const char *word, UnpackedEntry &entry);
void SendUnknownDone(TranslationContext &context);
void SendOutputText(TranslationContext &context, const unsigned char *text, std::int32_t length);
// Sends the chunk's pairs with the target positions shifted by outputOffset.
void SendAlignment(TranslationContext &context, std::int32_t outputOffset);
// The same for any engine of the pair: the map's pairs to the callback.
void SendAlignment(const PositionMap &map, HostCallback callback, TranslateRequest *request,
                   std::int32_t outputOffset);

// Sends the word (cut to 40, length-prefixed) with code 0 or 2 and a blank
// entry record; 1 with the entry unpacked when the host answered non-zero.
int HostLookupWord(HostCallback callback, TranslateRequest *request, int code, const char *word,
                   UnpackedEntry &entry);

// Reads the host's 216-byte entry record into an unpacked entry; lengths
// beyond the record's capacities are cut to them.
void UnpackHostEntry(const unsigned char *record, UnpackedEntry &entry);

} // namespace erxlat
