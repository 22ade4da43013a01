// Public interface of ERXLAT32, the English-to-Russian engine library.
//
// A host loads the library, calls MainInit once with an open dictionary
// handle, then Translate for each run of 8-bit text (code page 866). The
// engine hands every chunk's translation back through the host's callback:
// first the chunk's position map (CB_ALIGNMENT), then its text
// (CB_OUTPUT_TEXT).
#pragma once

#include <cstdint>

extern "C" {

// One run of text to translate. The host owns the record and its text; the
// engine reads text and length only and passes the record's address back as
// the first argument of every callback.
struct TranslateRequest {
    char *text;           // 8-bit text, not NUL-terminated
    std::uint16_t length; // bytes of text
    void *hostData;       // the host's own data; never read by the engine
};

// The host function the engine calls: (request, code, first datum, second datum).
typedef std::intptr_t (*HostCallback)(TranslateRequest *request, int code, std::intptr_t data,
                                      std::intptr_t length);

// Callback codes. Code 5 is never sent.
enum : int {
    CB_LOOKUP_PHRASE = 0,  // data: token (length-prefixed), length: entry record
    CB_LOOKUP_UNKNOWN = 2, // data: word (length-prefixed), length: entry record
    CB_UNKNOWN_DONE = 3,   // data 0, length 0
    CB_MATCH_LENGTH = 4,   // data: pointer to the token start, length: characters left
    CB_OUTPUT_TEXT = 7,    // data: the chunk's text, length: its length in bytes
    CB_ALIGNMENT = 17,     // data: number of 32-bit values, length: pointer to the values
    CB_GET_OPTIONS = 18,   // data: pointer to the 32-bit option word; answer 1 to keep it
};

// One CB_ALIGNMENT record: inclusive byte ranges in the request text and in
// the concatenated output of the current call.
struct AlignmentRecord {
    std::int32_t sourceFirst;
    std::int32_t sourceLast;
    std::int32_t targetFirst;
    std::int32_t targetLast;
};
static_assert(sizeof(AlignmentRecord) == 16);

// Option bit: write the brackets and commas between alternatives as "{*", ";", "*}".
inline constexpr std::int32_t kOptionMarkedAlternatives = 4;

// Sizes of the CB_LOOKUP_PHRASE / CB_LOOKUP_UNKNOWN entry record the engine provides.
inline constexpr int kHostEntrySize = 216;

// Results of MainInit (the low 16 bits are what hosts test).
inline constexpr std::int32_t kStatusLoaded = 0;
inline constexpr std::int32_t kStatusCannotOpen = -21;
inline constexpr std::int32_t kStatusShortFile = -22;
inline constexpr std::int32_t kStatusNoMemory = 40;

// Answer of Translate, XTranslate, IsInDict and GetBases when the library is
// not initialised or the arguments cannot be used (null request, a text
// beyond kMaxRequestLength).
inline constexpr std::int32_t kResultRefused = -1;

// Longest request text: the engine's source positions are signed 16-bit.
inline constexpr int kMaxRequestLength = 32767;

typedef std::int32_t (*TranslateProc)(TranslateRequest *, HostCallback);
typedef std::int32_t (*MainInitProc)(std::intptr_t, const char *, const char *);
typedef void (*MainDoneProc)();
typedef std::int32_t (*TransliterationProc)(const char *, char *);
typedef std::int32_t (*IsInDictProc)(const char *);
typedef std::int32_t (*GetBasesProc)(std::int32_t, const char *, char *, std::int32_t);
typedef std::intptr_t (*UpdateCallbackProc)(std::intptr_t);
typedef std::int32_t (*XTranslateProc)(void *, TranslateRequest *, HostCallback);
typedef void *(*NewContextProc)(std::intptr_t);
typedef void (*DeleteContextProc)(void *);

} // extern "C"
