// A shared object built the way the engines are, with the support library
// linked in, so that the tests see it link and run inside a deliverable.
#include "rupair/chunk_cutter.h"
#include "rupair/data_file.h"
#include "rupair/quotes.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_list.h"

#include "platform/export.h"

#include <cstring>
#include <memory>

using namespace rupair;

// Builds a list of two nodes, narrows the second to its 'm' reading and
// writes that reading's text to out (at most size characters).
TV_API int ErSupportProbeNarrow(char *out, int size) {
    WordList list;
    for (const char *text : {"vA", "mB"}) {
        auto *node = new WordNode;
        auto *reading = new WordReading(1, 1);
        reading->AppendVariant(MakeReadingVariant(text, 0, 0));
        node->AppendReading(reading);
        list.InsertItem(static_cast<std::int16_t>(list.GetCount() + 1), node);
    }
    AddReadingWithVariant(*list.Node(2), 0, 0, "vC", 1);
    const int result = KeepReadingsOfClass(*list.Node(2), "m", kErMarkerSet);
    CopyString(list.Node(2)->Reading(0)->Variant(0)->text.data(), out,
               static_cast<std::int16_t>(size));
    return result;
}

// Reads the first bytes of a file, -1 when it does not open.
TV_API int ErSupportProbeRead(const char *name, char *buffer, int n) {
    CDataFile file;
    if (!file.OpenExisting(name, kAccessRead)) {
        return -1;
    }
    return file.Read(buffer, n);
}

// Cuts text as the first chunk of a call and writes the chunk (at most size
// characters) to out; answers the chunk's length, or the closing partner of
// text's first character when asked for a quote.
TV_API int ErSupportProbeCut(const char *text, char *out, int size) {
    ChunkState chunk;
    chunk.sentenceBuffer = std::make_unique<unsigned char[]>(kSentenceBufferSize);
    chunk.firstChunkFlag = 1;
    rupair::PositionMap map(rupair::kMapChars, rupair::kMapSpans, rupair::kMapPairs);
    map.Reset();
    map.ResetSentence();
    NextSentence(chunk, map, reinterpret_cast<const unsigned char *>(text),
                 static_cast<std::int32_t>(std::strlen(text)));
    const int n = std::min<int>(chunk.chunkLength, size);
    std::memcpy(out, chunk.sentenceBuffer.get(), n);
    out[n] = 0;
    return chunk.chunkLength;
}

TV_API int ErSupportProbeClosingQuote(unsigned char c) {
    return GetClosingQuote(c);
}
