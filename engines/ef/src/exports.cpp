// The ten entry points of the library, by name and by ordinal, on the engine frame's export
// table. Every call that needs the library's state refuses with kResultRefused and calls no
// host while the library is not initialised (before MainInit, after the last MainDone,
// after a failed MainInit).
#include "efxlat32/efxlat32.h"

#include "engine.h"

#include "tvframe/exports.h"

using efxlat::Engine;

TVFRAME_ENGINE_EXPORTS(Engine)

TV_ORDINAL_TABLE{
    TVFRAME_ENGINE_ORDINALS,
    TV_ORDINAL_END,
};
