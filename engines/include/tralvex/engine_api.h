// The interface every translation engine library shares with its host.
//
// A host loads an engine library by the name its direction gives, binds the
// entry points below by name (or by ordinal), calls MainInit once with the
// handle of a dictionary set it opened with VOCAB32, then Translate for each
// run of 8-bit text in the engine's code page. The engine hands every chunk's
// translation back through the host's callback: first the chunk's position
// map (CB_ALIGNMENT), then its text (CB_OUTPUT_TEXT). What each engine adds
// on top (option bits, entry record sizes, its own results) lives in the
// engine's own header.
//
// Every engine library follows one lifecycle. Several hosts in one process
// share the library's one default context, which Translate, IsInDict,
// GetBases and Transliteration work on:
//   - MainInit with a handle the process's VOCAB32 does not serve gives
//     kStatusNoDictionary;
//   - a host whose MainInit passes the handle the library already serves is
//     counted and shares the context; the library serves until the last of
//     them has called MainDone;
//   - a host that passes a different handle while another host is served
//     gets kStatusDictionaryInUse and nothing changes for the host already
//     served. It translates on its own dictionary with NewContext (its
//     handle), XTranslate and DeleteContext, or calls MainInit again once the
//     first host's MainDone has ended the service;
//   - a MainInit that fails or is refused is not counted: the MainDone a host
//     calls after it ends no other host's service (it only releases what the
//     failed start left behind while no host is served).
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

// The host function the engine calls: (request, code, first datum, second
// datum). Pointers travel in either datum, so both are pointer-sized.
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

// Results of MainInit. Hosts test the low 16 bits for non-zero, so -21 reads
// as 65515 there.
inline constexpr std::int32_t kStatusLoaded = 0;
inline constexpr std::int32_t kStatusCannotOpen = -21; // a data file cannot be opened
inline constexpr std::int32_t kStatusShortFile = -22;  // a data file is shorter than its size
// The dictionary handle is not a set the process's VOCAB32 has open, so no
// word could be looked up or inflected.
inline constexpr std::int32_t kStatusNoDictionary = -23;
inline constexpr std::int32_t kStatusNoMemory = 40;
// Another host is served on a different dictionary handle: the library keeps
// serving the first one, and this host translates through NewContext on its
// own handle, or calls MainInit again once the first host's MainDone ended
// the service.
inline constexpr std::int32_t kStatusDictionaryInUse = -24;

// Answer of Translate, XTranslate, IsInDict and GetBases while the library is
// not initialised (before MainInit, after the last MainDone, after a failed
// MainInit) or when the arguments cannot be used (a null request, or a
// request with a length but no text).
inline constexpr std::int32_t kResultRefused = -1;

// Option bit of CB_GET_OPTIONS: write the brackets and commas between
// alternatives as "{*", ";", "*}".
inline constexpr std::int32_t kOptionMarkedAlternatives = 4;
// Option bit of CB_GET_OPTIONS: a word no dictionary knows is written in
// Latin letters (the Russian-English engine).
inline constexpr std::int32_t kOptionTransliterate = 8;

// Size of the CB_LOOKUP_PHRASE / CB_LOOKUP_UNKNOWN entry record an engine
// provides: length-prefixed headword (capacity 40) at 0, a 16-bit value at
// 42, 30 code characters at 44, ten (paradigm, form code) pairs at 74 and the
// length-prefixed translation text (capacity 86) at 114.
inline constexpr int kHostEntrySize = 216;

// The entry points, by the names hosts bind them with.
typedef std::int32_t (*TranslateProc)(TranslateRequest *, HostCallback);
typedef std::int32_t (*MainInitProc)(std::intptr_t dictionaryHandle, const char *directory,
                                     const char *prefix);
typedef void (*MainDoneProc)();
typedef std::int32_t (*TransliterationProc)(const char *, char *);
typedef std::int32_t (*IsInDictProc)(const char *);
typedef std::int32_t (*GetBasesProc)(std::int32_t dictionaryIndex, const char *word, char *buffer,
                                     std::int32_t size);
typedef std::intptr_t (*UpdateCallbackProc)(std::intptr_t);
typedef std::int32_t (*XTranslateProc)(void *context, TranslateRequest *, HostCallback);
typedef void *(*NewContextProc)(std::intptr_t dictionaryHandle);
typedef void (*DeleteContextProc)(void *context);
// Exported by the engines whose base-form query has modes; mode 0 is GetBases.
typedef std::int32_t (*GetBasesExProc)(std::int32_t dictionaryIndex, const char *word, char *buffer,
                                       std::int32_t size, std::int32_t mode);

} // extern "C"
