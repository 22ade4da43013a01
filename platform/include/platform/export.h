// Symbol visibility for the project's shared objects.
//
// Every library is built with hidden visibility; only its documented entry
// points carry TV_EXPORT, always with C linkage and their documented names.
#pragma once

#define TV_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
#define TV_EXTERN_C extern "C"
#else
#define TV_EXTERN_C
#endif

// Declares an exported C entry point: TV_API int MainInit(...);
#define TV_API TV_EXTERN_C TV_EXPORT
