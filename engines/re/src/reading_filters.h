// The reading filters of the Russian-English engine: the support library's
// operations with this engine's marker set, whose lone marker goes whatever
// the reading's text.
#pragma once

#include "rupair/readings.h"

#include <cstdint>

namespace rexlat {

using rupair::WordNodeBase;

// Each wrapper below passes this one set, which keeps the choice of markers in a single place. It
// is a reference to the library's own object, so no copy is made per call.
inline const rupair::MarkerSet &Markers() {
    return rupair::kReMarkerSet;
}

// The wrapper shares its name with the library function, and the two differ in the trailing marker
// set. A call without markers comes here, so engine code should leave them out. The library's
// result is returned unchanged.
inline std::int16_t KeepReadingsByForm(WordNodeBase &node, std::int16_t low, std::int16_t high) {
    return rupair::KeepReadingsByForm(node, low, high, Markers());
}
inline std::int16_t KeepReadingsWithForm36(WordNodeBase &node) {
    return rupair::KeepReadingsWithForm36(node, Markers());
}
// Takes one form code, where KeepReadingsByForm takes a low and a high bound.
inline std::int16_t KeepReadingsWithForm(WordNodeBase &node, std::int16_t code) {
    return rupair::KeepReadingsWithForm(node, code, Markers());
}
inline std::int16_t KeepReadingsOfClass(WordNodeBase &node, const char *set) {
    return rupair::KeepReadingsOfClass(node, set, Markers());
}
inline std::int16_t KeepReadingsOfClassInRange(WordNodeBase &node, const char *set,
                                               std::int16_t low, std::int16_t high) {
    return rupair::KeepReadingsOfClassInRange(node, set, low, high, Markers());
}
inline std::int16_t DeleteReadingsOfClass(WordNodeBase &node, const char *set) {
    return rupair::DeleteReadingsOfClass(node, set, Markers());
}
inline std::int16_t DeleteReadingsByForm(WordNodeBase &node, std::int16_t low, std::int16_t high) {
    return rupair::DeleteReadingsByForm(node, low, high, Markers());
}
// The last three arguments are two paradigm bounds and then a form code, all of the same type. The
// compiler cannot notice a swapped pair, so keep the order low, high, code.
inline std::int16_t DeleteReadingsByParadigmAndForm(WordNodeBase &node, std::int16_t low,
                                                    std::int16_t high, std::int16_t code) {
    return rupair::DeleteReadingsByParadigmAndForm(node, low, high, code, Markers());
}
inline std::int16_t DeleteReadingsByParadigm(WordNodeBase &node, std::int16_t low,
                                             std::int16_t high) {
    return rupair::DeleteReadingsByParadigm(node, low, high, Markers());
}
inline std::int16_t DeleteReadingsByLastParadigm(WordNodeBase &node, std::int16_t low,
                                                 std::int16_t high) {
    return rupair::DeleteReadingsByLastParadigm(node, low, high, Markers());
}
inline std::int16_t KeepReadingsByParadigm(WordNodeBase &node, std::int16_t low,
                                           std::int16_t high) {
    return rupair::KeepReadingsByParadigm(node, low, high, Markers());
}

} // namespace rexlat
