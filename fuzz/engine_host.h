// A host of ERXLAT32 as the translator is one: the sample data of the
// direction in the target's folder with the dictionary library beside it,
// the general dictionary opened through VOCAB32, the engine loaded by its
// file name and bound through its exported entry points.
#pragma once

#include "erxlat32/erxlat32.h"
#include "vocab32/vocab32.h"

#include <string>

namespace fuzzsupport {

struct EngineHost {
    DictHandle dictionary = kDictHandleFailed;
    TranslateProc translate = nullptr;
    MainInitProc mainInit = nullptr;
    MainDoneProc mainDone = nullptr;

    // Builds every sample file of the direction "FZ" and loads the engine;
    // aborts when the sample data cannot be used.
    void Start();
    // MainInit on the target's folder.
    std::int32_t Init() const;
};

// The direction prefix of the files in the folder.
inline constexpr char kPrefix[] = "FZ";

} // namespace fuzzsupport
