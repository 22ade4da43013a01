// A library for the loader's tests: it answers with its own number from entries whose names
// every probe library shares.
#include "platform/ordinals.h"

TV_API int Translate() {
    return PROBE_ID * 100 + 1;
}
TV_API int MainInit() {
    return PROBE_ID * 100 + 2;
}
// A call inside the library, which must reach its own Translate.
TV_API int CallOwnTranslate() {
    return Translate();
}

#ifdef PROBE_DEPENDENT
// Only the first probe exports this; the second reaches it through its dependency.
TV_API int OnlyInFirst();
TV_API int CallFirst() {
    return OnlyInFirst();
}
#else
TV_API int OnlyInFirst() {
    return 7;
}
#endif

#ifdef PROBE_UNTERMINATED
// A faulty table: its end row is missing, so a lookup must stop at the table's own size.
TV_ORDINAL_TABLE{
    TV_ORDINAL(1, Translate),
    TV_ORDINAL(2, MainInit),
};
#else
TV_ORDINAL_TABLE{
    TV_ORDINAL(1, Translate),
    TV_ORDINAL(2, MainInit),
    TV_ORDINAL_END,
};
#endif
