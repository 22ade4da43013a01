// The module's entry points. REXLAT32 binds XSINT_LINK, XSINT_DONE,
// NewContext, DeleteContext and XSINT_PAS by name; SetWinFun and XSINTRE are
// exported for hosts of their own.
#include "regenmod/regenmod.h"

#include "module_messages.h"
#include "module_tables.h"
#include "synthesis_context.h"
#include "work_area.h"

#include "platform/export.h"

#include <exception>
#include <new>

using namespace regenmod;

namespace {

void *WindowFunction = nullptr;

} // namespace

// Returns null when memory runs out, so a host has to test the handle before using it. The host
// owns the handle until it gives it to DeleteContext.
TV_API void *NewContext(std::intptr_t dictionaryHandle) {
    try {
        auto *context = new SynthesisContext;
        InitSynthesisContext(*context, dictionaryHandle);
        return context;
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

// The handle must come from NewContext and be given back once; a null handle does nothing, since
// delete ignores it.
TV_API void DeleteContext(void *handle) {
    try {
        delete static_cast<SynthesisContext *>(handle);
    } catch (...) {
        ShowModuleBox("Error DeleteContext", "DONE ERROR");
    }
}

TV_API std::intptr_t SetWinFun(std::intptr_t value, void *function) {
    WindowFunction = function;
    return value;
}

TV_API std::int32_t XSINT_LINK(const char *directory) {
    return LinkModule(directory);
}

// A null handle leaves count and items as they were. The result is 0 either way, so it does not
// tell the host whether work was done.
TV_API std::int32_t XSINTRE(void *handle, std::int16_t *count, void *items) {
    if (handle != nullptr)
        XsintRe(*static_cast<SynthesisContext *>(handle), count,
                static_cast<rupair::SentenceItem *>(items));
    return 0;
}

TV_API std::int32_t XSINT_PAS(void *handle, std::int16_t *count, void *items) {
    return XSINTRE(handle, count, items);
}

// Hands its argument back and releases nothing; contexts end through DeleteContext.
TV_API std::intptr_t XSINT_DONE(std::intptr_t value) {
    return value;
}
