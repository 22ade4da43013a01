// The per-call loop every engine runs for Translate and XTranslate: bind the
// host, ask for the options, then per chunk cut it with the frame's chunk
// cutter, run the engine's stages,
// send the chunk's position map (CB_ALIGNMENT) and its text
// (CB_OUTPUT_TEXT), until the chunk that reaches the end of the text.
#pragma once

#include "tvframe/chunk_cutter.h"
#include "tvframe/host_link.h"
#include "tvframe/output_buffer.h"
#include "tvframe/position_map.h"

#include "tralvex/engine_api.h"

#include <concepts>
#include <cstdint>

namespace tvframe {

// Stages is the engine's own part of the loop:
//   using Context = ...;
//   static HostLink &Link(Context &);
//   static PositionMap &Positions(Context &);
//   // The chunk cutter's state and the alphabet it reads the text with.
//   static ChunkState &Chunk(Context &);
//   static const CutterAlphabet &Alphabet(Context &);
//   // The engine's stages from the chunk's text to its items.
//   static void RunStages(Context &);
//   // Builds the chunk's output and its target spans in the map.
//   static ChunkOutput AssembleOutput(Context &);
//   // Frees the chunk's output.
//   static void EndChunk(Context &);
// An engine that cuts its chunks by rules of its own (the French engines cut a copy of the
// request they make at the start of the call) gives, in place of Chunk and Alphabet:
//   static void BeginCall(Context &);   // after the options
//   static void CutChunk(Context &, const unsigned char *text, std::int32_t length);
//   static bool EndChunk(Context &);    // true when the chunk was the last
// An engine that sends its chunks itself (the French engines leave out empty alignment
// entries and send a long text in pieces) also gives:
//   static void SendChunk(Context &, const ChunkOutput &, std::int32_t outputOffset);
template <class Stages>
concept SendsOwnChunk = requires(typename Stages::Context &context, const ChunkOutput &output,
                                 std::int32_t outputOffset) {
    Stages::SendChunk(context, output, outputOffset);
};

template <class Stages>
concept CutsOwnChunks = requires(typename Stages::Context &context, const unsigned char *text,
                                 std::int32_t length) {
    Stages::BeginCall(context);
    Stages::CutChunk(context, text, length);
    { Stages::EndChunk(context) } -> std::same_as<bool>;
};

// The part of Stages that an engine cut by the frame's chunk cutter shares: a
// Context whose `host` is its HostLink, whose `chunk` is its ChunkState and
// whose `output` derives from GrowingOutput, which Assemble fills with the
// chunk's text. The engine's Stages derive from it and add Positions,
// Alphabet and RunStages.
template <class C, void (*Assemble)(C &)> struct ContextStages {
    using Context = C;
    static HostLink &Link(Context &context) { return context.host; }
    static ChunkState &Chunk(Context &context) { return context.chunk; }
    static ChunkOutput AssembleOutput(Context &context) {
        Assemble(context);
        return context.output.Output();
    }
    static void EndChunk(Context &context) { context.output.Release(); }
};

// After the options the call starts with the first chunk, nothing carried;
// each chunk is cut from the host text into the chunk state's sentence
// buffer, and the chunk that reached the end of the text is the last.
template <class Stages>
void RunTranslation(typename Stages::Context &context, TranslateRequest *request,
                    HostCallback callback) {
    HostLink &link = Stages::Link(context);
    PositionMap &map = Stages::Positions(context);
    link.Bind(request, callback);
    QueryHostOptions(link);
    if constexpr (CutsOwnChunks<Stages>)
        Stages::BeginCall(context);
    else
        StartText(Stages::Chunk(context), map);
    const auto *text = reinterpret_cast<const unsigned char *>(request->text);
    const std::int32_t length = text == nullptr ? 0 : request->length;
    // Target positions count from the start of the whole output of the call.
    std::int32_t outputOffset = 0;
    bool lastChunk = false;
    while (!lastChunk) {
        if constexpr (CutsOwnChunks<Stages>) {
            Stages::CutChunk(context, text, length);
        } else {
            StartChunk(Stages::Chunk(context), map);
            NextSentence(Stages::Chunk(context), map, Stages::Alphabet(context), text, length);
        }
        Stages::RunStages(context);
        const ChunkOutput output = Stages::AssembleOutput(context);
        if constexpr (SendsOwnChunk<Stages>) {
            Stages::SendChunk(context, output, outputOffset);
        } else {
            SendAlignment(link, map, outputOffset);
            SendOutputText(link, output.text, output.length);
        }
        outputOffset += output.length;
        if constexpr (CutsOwnChunks<Stages>) {
            lastChunk = Stages::EndChunk(context);
        } else {
            Stages::EndChunk(context);
            // The stages may hand text back to the cutter, which makes the chunk not the last.
            lastChunk = Stages::Chunk(context).endOfTextFlag != 0;
        }
    }
    link.Release();
}

} // namespace tvframe
