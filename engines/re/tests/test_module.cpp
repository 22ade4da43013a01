// Stand-ins for REGENMOD that a test puts in the data directory in its place:
// built once per variant (TEST_MODULE_NO_PASS: without "XSINT_PAS";
// TEST_MODULE_NULL_CONTEXT: NewContext answers null). Each counts its calls
// so the test can read what the engine did with it.
#include "platform/export.h"

#include <cstdint>

namespace {

int linkCalls = 0;
int passCalls = 0;
int liveContexts = 0;

} // namespace

TV_API std::int32_t XSINT_LINK(const char *) {
    ++linkCalls;
    return 0;
}

TV_API std::intptr_t XSINT_DONE(std::intptr_t value) {
    return value;
}

TV_API void *NewContext(std::intptr_t) {
#ifdef TEST_MODULE_NULL_CONTEXT
    return nullptr;
#else
    ++liveContexts;
    return &liveContexts;
#endif
}

TV_API void DeleteContext(void *context) {
    if (context != nullptr)
        --liveContexts;
}

#ifndef TEST_MODULE_NO_PASS
TV_API std::int32_t XSINT_PAS(void *, std::int16_t *, void *) {
    ++passCalls;
    return 0;
}
#endif

TV_API int TestModuleCalls(int which) {
    return which == 0 ? linkCalls : which == 1 ? passCalls : liveContexts;
}
