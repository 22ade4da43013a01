// The eleven entry points of the library, by name and by ordinal, on the engine frame's
// export table. Every call that needs the library's state refuses with kResultRefused and
// calls no host while the library is not initialised (before MainInit, after the last
// MainDone, after a failed MainInit); GetBases and GetBasesEx answer 0 then (no base forms).
#include "fexlat32/fexlat32.h"

#include "engine.h"

#include "tvframe/exports.h"

using fexlat::Engine;

TVFRAME_ENGINE_EXPORTS(Engine)
TVFRAME_GET_BASES_EX_EXPORT(Engine)

TV_ORDINAL_TABLE{
    TVFRAME_ENGINE_ORDINALS,
    TV_ORDINAL(11, GetBasesEx),
    TV_ORDINAL_END,
};
