/*
 * Applies the tvframe cutting routines to code page 866: two alphabets are built at compile time,
 * and the functions that take a chunk pick one of them by its yoIsLetter flag. The item mark
 * functions use the same choice, so a byte is classed there as it was when the chunk was cut with
 * that flag. No state is kept here; progress lives in the chunk, the position map and the caller's
 * references.
 */
#include "rupair/chunk_cutter.h"

#include "rupair/char_class.h"
#include "rupair/quotes.h"
#include "rupair/user_marks.h"

#include <cstring>

namespace rupair {

namespace {

constexpr unsigned char kAltApostrophe = 0xC2;
constexpr unsigned char kAltDashA = 0xC6;
constexpr unsigned char kAltDashB = 0xDD;
// The tokens hold the user's '#' and '&' as these two, which never reach a chunk.
static_assert(kHeldNumberSign == kAltDashA && kHeldAmpersand == kAltDashB);
constexpr unsigned char kGraphicFirst = 0xB0;
constexpr unsigned char kGraphicLast = 0xDF;
constexpr unsigned char kCapitalYo = 0xF0;
constexpr unsigned char kSmallYo = 0xF1;
// The strict comparison leaves at least one byte of the capacity over after Cp866 has copied the
// quote bytes.
static_assert(sizeof kCp866QuoteBytes < tvframe::kQuoteByteCapacity);

// The class table is copied into the alphabet first, so the two letter classes set below change
// this copy and not the shared table.
consteval tvframe::CutterAlphabet Cp866(bool yoIsLetter) {
    tvframe::CutterAlphabet alphabet;
    alphabet.classes = kCharClassTable;
    if (yoIsLetter) {
        alphabet.classes[kCapitalYo] = kCyrillicCapital;
        alphabet.classes[kSmallYo] = kCyrillicSmall;
    }
    alphabet.altApostrophe = kAltApostrophe;
    alphabet.altDashes[0] = kAltDashA;
    alphabet.altDashes[1] = kAltDashB;
    alphabet.graphicFirst = kGraphicFirst;
    alphabet.graphicLast = kGraphicLast;
    for (std::size_t i = 0; i < sizeof kCp866QuoteBytes; ++i)
        alphabet.quoteBytes[i] = kCp866QuoteBytes[i];
    return alphabet;
}

constexpr tvframe::CutterAlphabet kCp866 = Cp866(false);
constexpr tvframe::CutterAlphabet kCp866Yo = Cp866(true);

} // namespace

const tvframe::CutterAlphabet &Cp866Alphabet(bool yoIsLetter) {
    return yoIsLetter ? kCp866Yo : kCp866;
}

void NextSentence(ChunkState &chunk, PositionMap &map, const unsigned char *hostText,
                  std::int32_t hostLength) {
    tvframe::NextSentence(chunk, map, Cp866Alphabet(chunk.yoIsLetter), hostText, hostLength);
}

void SegmentText(ChunkState &chunk, PositionMap &map, const unsigned char *hostText,
                 std::int32_t hostLength, unsigned char *buffer, std::int32_t &bufferLength,
                 std::int32_t &sourcePosition) {
    tvframe::SegmentText(chunk, map, Cp866Alphabet(chunk.yoIsLetter), hostText, hostLength, buffer,
                         bufferLength, sourcePosition);
}

tvframe::MarkSpacing SpacingOfItemMarks(const PositionMap &map, const ChunkState &chunk,
                                        const SentenceItem &item, std::string_view source) {
    // Only an item whose first paradigm marks fixed text is looked up; another item gives an empty
    // MarkSpacing. The pair at kHandlePair serves as the position handle here.
    if (item.paradigms[0] != kFixedTextParadigm)
        return {};
    // The length is bounded by kItemTextLength, so a text that fills its field is not read past
    // it. The lookup then gets the text up to the first '#' or '&': "ab&c#" gives "ab", and a text
    // with neither is passed whole.
    const std::string_view text(item.text, strnlen(item.text, kItemTextLength));
    return tvframe::SpacingOfMark(map, item.paradigms[kHandlePair], source,
                                  text.substr(0, text.find_first_of("#&")),
                                  Cp866Alphabet(chunk.yoIsLetter));
}

tvframe::EnclosingMarks MarksAroundItem(const PositionMap &map, const ChunkState &chunk,
                                        const SentenceItem &item, std::string_view source) {
    return tvframe::MarksAroundWord(map, item.paradigms[kHandlePair], source,
                                    Cp866Alphabet(chunk.yoIsLetter));
}

} // namespace rupair
