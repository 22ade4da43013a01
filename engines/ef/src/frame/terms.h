// The Terms of this engine: the French pair's Term (surface text, CodeString, base forms, the
// French renderings as variants of parts) with the normalised position where the word's
// source span begins, and this engine's own variant operations, which read its marker
// characters. Terms are made from lookup records and put into the chunk's word list here.
#pragma once

#include "feframework/lookup_records.h"
#include "feframework/word_items.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace efxlat {

// The characters the dictionary and the rules put in front of a rendering to select it; they
// never reach the output. The short markers are the first 24.
inline constexpr std::string_view kMarkers{"\x03\x05\x06\x11}_>\xF8\\\x10\xFE\xB0\xB9\xBA\x0F"
                                           "\x14^=|!%+~$\xFB\xFE\x7F\xCE\xB1",
                                           29};
inline constexpr std::string_view kShortMarkers = kMarkers.substr(0, 24);
inline constexpr std::string_view kQuotes{"\"'"};
inline constexpr std::string_view kBrackets{"()<>[]{}"};
// The code position of a quoted or bracketed word's mark ('0' for none).
inline constexpr int kCodeQuoted = 28;
// The word tag of a Term whose renderings were replaced.
inline constexpr std::int16_t kReplacedTag = -3;
// At most this many leading marker, quote or bracket characters stay in front of a rendering.
inline constexpr int kMostLeadingMarks = 10;

class Term : public feframework::Term {
public:
    Term() = default;
    // The shared copy (renderings, texts, codes, token kind, source position, span handle,
    // flag byte; new empty base forms and fresh name marks) and the span start.
    Term(const Term &source);
    Term &operator=(const Term &) = delete;
    // Makes this Term a copy of the source, the span start included.
    void Assign(const Term &source);

    // The renderings as one flat text, each ended by "#", its parts joined by "&": renderings
    // are added while the parts stay at most ten and the text at most 86 characters; the
    // first that would pass either ends the text.
    void JoinVariantTexts(char (&out)[feframework::kTranslationLength + 1]) const;
    // Keeps the renderings with a part that holds one of the characters (1), or runs
    // StripLeadingMarker and answers 0.
    int KeepVariantsWithMarker(std::string_view markers);
    // Deletes the renderings whose first part holds one of the characters, never the last
    // one (1 when one was deleted); a lone rendering left loses a leading marker.
    int DropVariantsWithMarker(std::string_view markers);
    // A lone rendering's first part loses a leading marker, unless it is a one-character
    // literal or begins with a quote or bracket.
    void StripLeadingMarker();
    // One rendering of one part in place of all; the word tag becomes -3. The rendering's
    // index (0), or -1 when memory ran out.
    int SetSingleVariant(std::int16_t paradigm, std::int16_t formCode, std::string_view partText);
    // Adds a part at the front (atEnd 0) or the end of every rendering; a quoted word's
    // leading markers, quotes and brackets stay at the very front.
    void AddPartToAllVariants(std::int16_t paradigm, std::int16_t formCode,
                              std::string_view partText, int atEnd);
    // The same on rendering i; i equal to the number of renderings appends an empty one.
    void AddPartAt(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                   std::string_view partText, int atEnd);

    // Where the word's source span begins, or -1 to let it begin after the previous word.
    std::int32_t spanStart = -1;
    std::array<std::int32_t, 3> flags{1, 1, 1};

private:
    // Adds the part to rendering i, keeping the leading characters of the given set in front.
    void AddPartKeepingMarks(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                             std::string_view partText, int atEnd, std::string_view marks,
                             bool stopAtEnclosed);
    // The placeholder cases: a rendering of one "@" or one mark and "@" takes the part as its
    // only one. True when handled.
    bool ReplacePlaceholder(std::int16_t i, std::int16_t paradigm, std::int16_t formCode,
                            std::string_view partText);
};

// The Term written into a lookup record: its text, CodeString, renderings joined into one
// text (JoinVariantTexts), the paradigm and form code of each part in order, and its span
// handle in the tenth pair when the ninth is free.
void TermToLookupRecord(const Term &term, feframework::LookupRecord &record);

// A new Term of the record (null when memory runs out): its span handle, headword, code and
// renderings from the record, the source position, the token kind ('P', 'R' and 'S' read as
// 'W'), span start -1, fresh base forms and name marks.
std::unique_ptr<Term> TermFromLookup(const feframework::LookupRecord &record,
                                     std::int16_t sourcePosition, char tokenKind);
// Puts the Term into the list at the 1-based position (1 to count + 1); the Terms from there
// on move up. 1, or 0 (the Term is not taken) for a position outside or without memory.
int InsertTermAt(feframework::LexColl &list, std::int16_t position, std::unique_ptr<Term> &term);

// The record's headword made the text (cut to the record's field, the rest zero).
void SetHeadword(feframework::LookupRecord &record, std::string_view text);
// The first characters of the record's CodeString made the code's (the rest kept).
void SetCodeStart(feframework::LookupRecord &record, std::string_view code);

} // namespace efxlat
