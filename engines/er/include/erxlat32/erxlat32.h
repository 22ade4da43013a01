// ERXLAT32, the English-to-Russian engine library: what it adds to the
// interface every engine shares (tralvex/engine_api.h).
//
// The text is code page 866 both ways. MainInit takes the handle of a
// dictionary set that the process's VOCAB32 has open (the engine links the
// same VOCAB32 and looks every word up through it); a handle VOCAB32 does
// not know gives kStatusNoDictionary and the library serves nothing.
//
// Several hosts in one process share the library's one default context, as
// tralvex/engine_api.h describes.
//
// Request length: the whole request is translated, up to the 65535 bytes its
// 16-bit length can name. The engine's positions inside one chunk stay
// within 16 bits; source and target positions reported through CB_ALIGNMENT
// are 32-bit offsets into the whole request text and the whole output, so a
// request longer than 32767 bytes is translated in full and its position map
// stays exact.
#pragma once

#include "tralvex/engine_api.h"
