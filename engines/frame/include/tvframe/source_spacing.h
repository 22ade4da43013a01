// The spacing the user gave the marks that the output writes as they were written: quotes,
// brackets, a slash, a colon, an ellipsis (two points or more) and tabs, and the blank (or none)
// after a sentence mark. The chunk cutter sets every mark apart with blanks so that the
// tokeniser sees it as a token of its own; the output reads the user's text around the mark's
// span again and takes those blanks back where the user wrote none.
//
// A host tag stands for a word of the user's: the one blank on each side of it that ends the
// tag (a tag runs to the next blank) is the host's, not the user's; only further blanks count
// as blanks the user wrote there.
#pragma once

#include "tvframe/chunk_cutter.h"
#include "tvframe/position_map.h"

#include <cstdint>
#include <string_view>

namespace tvframe {

struct MarkSpacing {
    // The item writes such marks only and its span holds marks of the user's text.
    bool isMark = false;
    // The user wrote no blank before the marks: the output takes back the blank before them.
    bool joinBefore = false;
    // Nor after them: what the output writes next follows without a blank. Also set for a list
    // label that took the tab after it and for a sentence mark (".", "!", "?") written without
    // a blank after it (isMark false for both).
    bool joinAfter = false;
    // Tabs only: they end no sentence and start none.
    bool tabs = false;
    // A quote with a capital letter right after it: a quotation that opens with a sentence.
    bool opensSentence = false;
    // Where the user's text goes on after the marks (the capitalised word of opensSentence).
    std::int32_t nextStart = -1;
};

// The second word of a word written with a slash inside ("and/or"), as the compound rules
// put it among the parts of the first: "/ " and its text. The output writes it right after the
// part before it, without either blank.
inline constexpr std::string_view kInnerSlashPart = "/ ";

// How the user's text (source) spaced the marks of an item whose first written part is
// itemText (up to the first '#' or '&' of its text) and whose span has the handle. An unknown
// handle, a span outside the source, or any other text gives a MarkSpacing with isMark false.
MarkSpacing SpacingOfMark(const PositionMap &map, std::int32_t handle, std::string_view source,
                          std::string_view itemText, const CutterAlphabet &alphabet);

// The quote or bracket marks the user wrote around one word, which the engine's rules took into
// the word's item ("(word)", "\"word\""): the marks themselves, whatever their kind, and whether
// the user wrote blanks between them and the word.
struct EnclosingMarks {
    // The opening and the closing mark as written; 0 when the source has none there.
    unsigned char opening = 0;
    unsigned char closing = 0;
    bool blankAfterOpening = false;
    bool blankBeforeClosing = false;
    bool Found() const { return opening != 0 && closing != 0; }
};

// The marks next to the word whose span has the handle: the nearest character before the span
// and after it across blanks, when each is a quote or bracket (a span that itself starts or ends
// with one is read from inside). An unknown handle or a span outside the source finds none.
EnclosingMarks MarksAroundWord(const PositionMap &map, std::int32_t handle, std::string_view source,
                               const CutterAlphabet &alphabet);

} // namespace tvframe
