// The engine's side of the host protocol. While the context's query mode is
// set (IsInDict) no wrapper calls the host.
#pragma once

#include "re_context.h"

#include <cstdint>

namespace rexlat {

// Asks for the option word; any answer but 1 leaves every option off.
void QueryHostOptions(TranslationContext &context);
// How many characters of the token the host takes itself; the answer as it is.
std::intptr_t HostTokenLength(TranslationContext &context, const char *token, std::int16_t length);
// 1 when the host filled the entry for the word.
int HostLookupPhrase(TranslationContext &context, const char *word, rupair::UnpackedEntry &entry);
int HostLookupUnknown(TranslationContext &context, const char *word, rupair::UnpackedEntry &entry);
int SendUnknownDone(TranslationContext &context);
int SendOutputText(TranslationContext &context, const unsigned char *text, std::int32_t length);
int SendCode5(TranslationContext &context);

} // namespace rexlat
