// The engine's side of the host protocol. Every wrapper except SendAlignment
// answers 0 without calling the host while the context's query flag is set,
// so a dictionary query never reaches the host.
#pragma once

#include "dict_entry.h"
#include "translation_context.h"

#include "rupair/host_protocol.h"

#include <cstdint>

namespace erxlat {

using rupair::HostLookupWord;
using rupair::kHostWordLength;
using rupair::SendAlignment;
using rupair::UnpackHostEntry;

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

} // namespace erxlat
