/*
 * Passes the engine's questions and output to the host as a code with two integer arguments,
 * pointers being cast to integers. Plain requests go through Call, which answers 0 without
 * reaching the host in query mode or when no callback is set. Word lookups go through Lookup,
 * which refuses a null word and hands the caller's entry to rupair::HostLookupWord. The senders
 * drop the host's answer and return 0.
 */
#include "re_callbacks.h"

#include "rupair/host_protocol.h"

namespace rexlat {

namespace {

constexpr int kCode5 = 5;

std::intptr_t Call(TranslationContext &context, int code, std::intptr_t data,
                   std::intptr_t length) {
    if (context.queryMode != 0 || context.hostCallback == nullptr)
        return 0;
    return context.hostCallback(context.hostRequest, code, data, length);
}

int Lookup(TranslationContext &context, int code, const char *word, rupair::UnpackedEntry &entry) {
    if (context.queryMode != 0 || word == nullptr)
        return 0;
    return rupair::HostLookupWord(context.hostCallback, context.hostRequest, code, word, entry);
}

} // namespace

void QueryHostOptions(TranslationContext &context) {
    context.optionWord = 0;
    // The host gets the address of the option word, so it is cleared again here in case a host
    // wrote to it and then answered something other than 1.
    if (Call(context, CB_GET_OPTIONS, reinterpret_cast<std::intptr_t>(&context.optionWord), 0) != 1)
        context.optionWord = 0;
}

std::intptr_t HostTokenLength(TranslationContext &context, const char *token, std::int16_t length) {
    return Call(context, CB_MATCH_LENGTH, reinterpret_cast<std::intptr_t>(token), length);
}

int HostLookupPhrase(TranslationContext &context, const char *word, rupair::UnpackedEntry &entry) {
    return Lookup(context, CB_LOOKUP_PHRASE, word, entry);
}

int HostLookupUnknown(TranslationContext &context, const char *word, rupair::UnpackedEntry &entry) {
    return Lookup(context, CB_LOOKUP_UNKNOWN, word, entry);
}

int SendUnknownDone(TranslationContext &context) {
    Call(context, CB_UNKNOWN_DONE, 0, 0);
    return 0;
}

int SendOutputText(TranslationContext &context, const unsigned char *text, std::int32_t length) {
    Call(context, CB_OUTPUT_TEXT, reinterpret_cast<std::intptr_t>(text), length);
    return 0;
}

int SendCode5(TranslationContext &context) {
    Call(context, kCode5, 0, 0);
    return 0;
}

} // namespace rexlat
