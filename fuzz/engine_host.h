// A host of an engine as the translator is one: the direction's data in the
// target's folder with the dictionary library beside it, the general
// dictionary opened through VOCAB32, the engine loaded by its file name
// (ENGINE_LIBRARY_PATH) and bound through its exported entry points. Each
// direction lays its folder out in a file of its own (er_direction.cpp,
// re_direction.cpp).
#pragma once

#include "tralvex/engine_api.h"
#include "vocab32/vocab32.h"

#include <string>

namespace fuzzsupport {

// Fills the target's folder with every data file the direction's engine reads.
void LayOutDirection();
// The direction prefix of the files in the folder.
const char *DirectionPrefix();
// A few sentences of the direction's source language that its sample data covers.
const char *SampleSentences();

struct EngineHost {
    DictHandle dictionary = kDictHandleFailed;
    TranslateProc translate = nullptr;
    MainInitProc mainInit = nullptr;
    MainDoneProc mainDone = nullptr;

    // Lays the direction out and loads the engine; aborts when the data
    // cannot be used.
    void Start();
    // MainInit on the target's folder.
    std::int32_t Init() const;
};

} // namespace fuzzsupport
