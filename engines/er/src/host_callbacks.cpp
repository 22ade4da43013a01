/*
 * Turns the engine's requests into calls of the host's callback, passing a CB_ code and two
 * integer arguments, with pointers cast to fit. Plain requests go through Call, which answers 0
 * when no callback is set. Word lookups and alignment are handed to the shared rupair functions
 * with the same callback and request.
 */
#include "host_callbacks.h"

namespace erxlat {

namespace {

std::intptr_t Call(TranslationContext &context, int code, std::intptr_t data,
                   std::intptr_t length) {
    if (context.hostCallback == nullptr)
        return 0;
    return context.hostCallback(context.request, code, data, length);
}

int HostLookupWord(TranslationContext &context, int code, const char *word, UnpackedEntry &entry) {
    if (context.queryFlag != 0)
        return 0;
    return rupair::HostLookupWord(context.hostCallback, context.request, code, word, entry);
}

} // namespace

void QueryHostOptions(TranslationContext &context) {
    context.optionWord = 0;
    if (context.queryFlag != 0)
        return;
    // The host writes straight into optionWord, so the word is cleared again in case it was filled
    // before a refusal.
    if (Call(context, CB_GET_OPTIONS, reinterpret_cast<std::intptr_t>(&context.optionWord), 0) != 1)
        context.optionWord = 0;
}

int HostTokenLength(TranslationContext &context, const unsigned char *bufferPointer,
                    std::int16_t remaining) {
    if (context.queryFlag != 0)
        return 0;
    // Only the low byte counts: 0x105 gives 5, and -1 gives 255.
    return static_cast<int>(
        Call(context, CB_MATCH_LENGTH, reinterpret_cast<std::intptr_t>(bufferPointer), remaining) &
        0xFF);
}

int HostLookupPhrase(TranslationContext &context, const char *word, UnpackedEntry &entry) {
    return HostLookupWord(context, CB_LOOKUP_PHRASE, word, entry);
}

int HostLookupUnknown(TranslationContext &context, const char *word, UnpackedEntry &entry) {
    return HostLookupWord(context, CB_LOOKUP_UNKNOWN, word, entry);
}

void SendUnknownDone(TranslationContext &context) {
    if (context.queryFlag == 0)
        Call(context, CB_UNKNOWN_DONE, 0, 0);
}

void SendOutputText(TranslationContext &context, const unsigned char *text, std::int32_t length) {
    if (context.queryFlag == 0)
        Call(context, CB_OUTPUT_TEXT, reinterpret_cast<std::intptr_t>(text), length);
}

void SendAlignment(TranslationContext &context, std::int32_t outputOffset) {
    // The four arguments select the rupair overload, so this is not a recursive call.
    SendAlignment(context.positionMap, context.hostCallback, context.request, outputOffset);
}

} // namespace erxlat
