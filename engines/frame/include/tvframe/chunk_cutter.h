// Cutting the host text into chunks: each chunk is normalised into the chunk
// state's sentence buffer so that punctuation stands apart from words as
// blank-separated tokens, and every character put there keeps its source
// positions in the position map. The cutter reads the characters through an
// alphabet of the engine's code page: a class table and the few bytes the
// code page gives a role of their own.
#pragma once

#include "tvframe/char_classes.h"
#include "tvframe/position_map.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace tvframe {

inline constexpr int kSentenceBufferSize = 1025;
// Positions a chunk can fill; the cutter blanks the whole buffer.
inline constexpr int kBlankedBufferPositions = 1000;
inline constexpr int kCarryCapacity = 1000;
// The buffer is cut as soon as it holds this many characters.
inline constexpr int kChunkLimit = 996;
// Room for the quote bytes of an alphabet and the 0 that ends them.
inline constexpr int kQuoteByteCapacity = 12;

// A code page as the cutter sees it.
struct CutterAlphabet {
    // Class bits of every byte.
    CharClassTable classes{};
    // A byte read as an apostrophe beside '\''; 0 when there is none.
    unsigned char altApostrophe = 0;
    // Bytes read as '-' outside host tags; 0 when there is none.
    unsigned char altDashes[2] = {0, 0};
    // The pseudo-graphic bytes, which may stand next to words.
    unsigned char graphicFirst = 0;
    unsigned char graphicLast = 0;
    // Bytes beyond ASCII that the code page writes quotes with, 0-ended; the output keeps
    // the spacing the user gave them (tvframe/source_spacing.h).
    unsigned char quoteBytes[kQuoteByteCapacity] = {};
    // A byte read as a blank outside host tags (a no-break space); 0 when there is none.
    unsigned char blankByte = 0;
    // Where the source languages differ: an apostrophe after a final 's' stays with its word
    // (the English possessive), web and e-mail addresses are copied whole, and a full chunk
    // is cut after a closing quote or bracket behind a sentence mark in preference to the
    // last sentence mark itself.
    bool possessiveS = true;
    bool copiesAddresses = true;
    bool closingMarkCutFirst = false;
};

// Bytes of blanks behind the host text in the cutter's work copy, so that its look-ahead
// never leaves the copy.
inline constexpr int kWorkCopySpare = 8;

// The cutter's state: the chunk's normalised text and the rest of the host
// text carried over to the next chunk.
struct ChunkState {
    // The chunk's normalised text (kSentenceBufferSize bytes).
    std::unique_ptr<unsigned char[]> sentenceBuffer;
    // Characters of the chunk in the buffer, trailing blanks not counted.
    std::int16_t chunkLength = 0;
    // Blanks the tokeniser inserted into the chunk to split over-long runs;
    // the position map still counts the chunk's characters without them.
    std::int16_t insertedBlanks = 0;
    // 1 when the chunk reaches the end of the host text, 0 when a rest is
    // carried to the next chunk.
    std::int16_t endOfTextFlag = 0;
    // 1 from the start of a call until the first chunk's output has begun.
    std::int16_t firstChunkFlag = 0;
    // Blanks before the chunk's output (the host text's own for the first
    // chunk, 1 for every later one) and after the last chunk's output. They
    // count host characters, so they are kept 32-bit.
    std::int32_t leadingBlanks = 0;
    std::int32_t trailingBlanks = 0;
    // True when the chunk goes on with a word that the chunk before was cut inside (a run
    // without a blank longer than a chunk): its output then follows without a blank.
    bool continuesWord = false;
    // True when a later chunk's first character follows the last one of the chunk before
    // without a blank between them in the host text (a cut after a sentence mark the user
    // wrote without a blank after it): its output then begins without a separating blank, and
    // a sentence that begins there still takes its capital.
    bool followsWithoutBlank = false;
    // The rest of a cut chunk and the host position where reading continues.
    std::int16_t carryLength = 0;
    std::int32_t carrySourcePosition = 0;
    std::array<unsigned char, kCarryCapacity> carryText{};
    // The host text as the cutter reads it (the alphabet's dashes made '-' outside host tags,
    // blanks after it for the look-ahead), made at the first chunk of a call and read by every
    // later chunk of it from where the chunk before stopped.
    std::vector<unsigned char> workText;
    const unsigned char *workSource = nullptr;
    std::int32_t workLength = -1;
    const CutterAlphabet *workAlphabet = nullptr;
};

// Start of a translation call: the first chunk is next, nothing is carried
// and the map has no carried characters.
void StartText(ChunkState &chunk, PositionMap &map);
// Start of a chunk: the map's chunk counts cleared, the end not yet reached.
void StartChunk(ChunkState &chunk, PositionMap &map);

// Fills the sentence buffer with the next chunk of hostText (hostLength
// bytes) and sets chunkLength, leadingBlanks (first chunk), trailingBlanks
// and endOfTextFlag.
void NextSentence(ChunkState &chunk, PositionMap &map, const CutterAlphabet &alphabet,
                  const unsigned char *hostText, std::int32_t hostLength);

// Appends normalised characters of hostText from sourcePosition on to the
// buffer (bufferLength characters so far), recording each character's source
// span in the map; a buffer that reaches kChunkLimit is cut at its last
// sentence mark and the rest kept as the carry. Sets endOfTextFlag when the
// host text is used up; both counts are written back.
void SegmentText(ChunkState &chunk, PositionMap &map, const CutterAlphabet &alphabet,
                 const unsigned char *hostText, std::int32_t hostLength, unsigned char *buffer,
                 std::int32_t &bufferLength, std::int32_t &sourcePosition);

// The blanks at the end of the host text that are not among its leading blanks.
std::int32_t TrailingBlanks(const unsigned char *hostText, std::int32_t hostLength,
                            std::int32_t leadingBlanks);

// The pieces SegmentText is made of, for an engine that keeps its chunk state in fields of
// its own.
//
// Fills the work copy (hostLength + kWorkCopySpare bytes): the host text, then blanks; outside
// host tags the alphabet's dashes read as '-' and its blank byte as a blank.
void PrepareWorkCopy(const CutterAlphabet &alphabet, const unsigned char *hostText,
                     std::int32_t hostLength, unsigned char *workCopy);
// Where the preparation of a work copy stands at a host position: the byte before it as
// prepared (a blank at position 0) and whether the position lies inside a host tag, which is
// kept as written up to the next blank.
struct WorkCopyResume {
    std::int32_t position = 0;
    unsigned char before = ' ';
    bool inTag = false;
};
// Prepares the work copy (hostLength + kWorkCopySpare bytes) from resume.position on exactly
// as PrepareWorkCopy prepares it, and the byte before that position; the bytes in front of
// it are not written. A chunk that goes on from the middle of a long text so reads only the
// rest of it, not the whole text again.
void PrepareWorkCopyFrom(const CutterAlphabet &alphabet, const unsigned char *hostText,
                         std::int32_t hostLength, const WorkCopyResume &resume,
                         unsigned char *workCopy);
// The resume state at a later position of a work copy that PrepareWorkCopyFrom prepared from
// `from` (at before from.position, or past hostLength, is taken as from.position and
// hostLength).
WorkCopyResume WorkCopyResumeAt(const unsigned char *workCopy, std::int32_t hostLength,
                                const WorkCopyResume &from, std::int32_t at);
// Normalises the work copy from sourcePosition on into the buffer as SegmentText does; true
// when it stopped because the buffer holds kChunkLimit characters (the rest is not read yet),
// false when the host text is used up.
bool NormalizeWorkCopy(PositionMap &map, const CutterAlphabet &alphabet,
                       const unsigned char *workCopy, std::int32_t hostLength,
                       unsigned char *buffer, std::int32_t &bufferLength,
                       std::int32_t &sourcePosition);
// Cuts a buffer that holds kChunkLimit characters or more after its last sentence mark (or
// the closing quote or bracket behind one), else its last comma, else its last word end: the
// characters after the cut go into carryText (kCarryCapacity bytes) and the map's carry, and
// bufferLength becomes the count kept. Answers the count carried; with no place to cut all
// is kept and 0 carried.
std::int32_t CutFullBuffer(PositionMap &map, const CutterAlphabet &alphabet, unsigned char *buffer,
                           std::int32_t &bufferLength, unsigned char *carryText);

// Hands the chunk's text (sentenceText) from position on back to the cutter,
// in front of any text already carried, so that the next chunk begins with
// it; a chunk that ended the host text is then no longer the last one, and
// reading resumes at requestLength, the host text's length.
void CarryUntakenText(ChunkState &chunk, PositionMap &map, const unsigned char *sentenceText,
                      std::int32_t requestLength, std::int32_t position);

} // namespace tvframe
