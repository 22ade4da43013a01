// The spacing the user gave the marks that the output writes as they were written: quotes,
// brackets, a slash, a colon, an ellipsis (two points or more) and tabs. The chunk cutter sets
// every mark apart with blanks so that the tokeniser sees it as a token of its own; the output
// reads the user's text around the mark's span again and takes those blanks back where the
// user wrote none.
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
    // label that took the tab after it (isMark false).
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

} // namespace tvframe
