// The per-call loop every engine runs for Translate and XTranslate: bind the
// host, ask for the options, then per chunk cut it, run the engine's stages,
// send the chunk's position map (CB_ALIGNMENT) and its text
// (CB_OUTPUT_TEXT), until the chunk that reaches the end of the text.
#pragma once

#include "tvframe/host_link.h"
#include "tvframe/position_map.h"

#include "tralvex/engine_api.h"

#include <cstdint>

namespace tvframe {

// A chunk's assembled output, valid until the engine's EndChunk.
struct ChunkOutput {
    const unsigned char *text;
    std::int32_t length;
};

// Stages is the engine's own part of the loop:
//   using Context = ...;
//   static HostLink &Link(Context &);
//   static const PositionMap &Positions(Context &);
//   // After the options: the call's first-chunk state, the map and the carry reset.
//   static void BeginCall(Context &);
//   // The next chunk of the host text into the context's sentence buffer.
//   static void CutChunk(Context &, const unsigned char *text, std::int32_t length);
//   // The engine's stages from the chunk's text to its items.
//   static void RunStages(Context &);
//   // Builds the chunk's output and its target spans in the map.
//   static ChunkOutput AssembleOutput(Context &);
//   // Frees the chunk's output; true when this chunk reached the end of the text.
//   static bool EndChunk(Context &);
template <class Stages>
void RunTranslation(typename Stages::Context &context, TranslateRequest *request,
                    HostCallback callback) {
    HostLink &link = Stages::Link(context);
    link.Bind(request, callback);
    QueryHostOptions(link);
    Stages::BeginCall(context);
    const auto *text = reinterpret_cast<const unsigned char *>(request->text);
    const std::int32_t length = text == nullptr ? 0 : request->length;
    // Target positions count from the start of the whole output of the call.
    std::int32_t outputOffset = 0;
    bool lastChunk = false;
    while (!lastChunk) {
        Stages::CutChunk(context, text, length);
        Stages::RunStages(context);
        const ChunkOutput output = Stages::AssembleOutput(context);
        SendAlignment(link, Stages::Positions(context), outputOffset);
        outputOffset += output.length;
        SendOutputText(link, output.text, output.length);
        lastChunk = Stages::EndChunk(context);
    }
    link.Release();
}

} // namespace tvframe
