// The alternatives of an item marked for a construction type: kept or dropped by the type,
// with the transitive rendering as the fallback of the first types; and the choice among an
// item's alternatives before the French surface text.
#include "item_builder.h"

#include "clause/surface/french_surface.h"
#include "frame/construction_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace efxlat::testing {
namespace {
namespace construction_groups_test {

// Builds one item whose text holds several alternatives, each a group ended by '#' and possibly
// opened by a mark byte, then runs the group rules on it and reads the text back. Put writes the
// item at position 1, the rule called with that position edits its text in place, and Item gives
// the result. The first test covers choosing and dropping groups by construction type; the second
// covers the clean-up, where the item's class and codes decide which group is left.
class ConstructionGroupsTest : public ::testing::Test {
protected:
    // One literal item; position 27 blank, so that the groups' leading marks read as marks.
    void Put(const char *classPair, const char *text,
             std::vector<std::pair<int, char>> codes = {}) {
        // The list is taken by value, so the added blank never reaches the case table it came
        // from.
        codes.emplace_back(27, ' ');
        PutItems(context, {{classPair, text, codes}});
        // All ten slots get the literal paradigm, enough for the longest text here, which has five
        // groups of one part each.
        for (int k = 0; k < 10; ++k)
            Item().paradigms[k] = 32000;
    }
    SentenceItem &Item() { return (*context.sentenceItems)[1]; }
    TranslationContext context;
};

TEST_F(ConstructionGroupsTest, SelectAndDropByType) {
    struct Case {
        const char *name;
        const char *classPair;
        const char *text;
        // True runs the selection and compares its result; false runs the drop, which leaves the
        // result field unread.
        bool select;
        int type;
        const char *after;
        int result; // of a selection
    };
    // A literal is split after a mark wherever the next letter is a hex digit: "\x03b" in one
    // piece would be read as a single escape.
    const std::vector<Case> cases = {
        {"the marked group stays", "n0",
         "a#\x03"
         "b#",
         true, 4, "b#", 1},
        {"nothing marked", "n0", "a#b#", true, 4, "a#b#", 0},
        {"the transitive fallback", "n0", "a#~b#", true, 2, "b#", 1},
        {"type 1 falls back on a verb", "v0", "a#~b#", true, 1, "b#", 1},
        {"type 1 not on a noun", "n0", "a#~b#", true, 1, "a#~b#", 0},
        {"an unknown type", "n0",
         "a#\x11"
         "b#",
         true, 9,
         "a#\x11"
         "b#",
         0},
        {"type 1 drops its own and the transitive", "v0",
         "a#\x06"
         "b#~c#",
         false, 1, "a#", 0},
        {"type 4 drops only its own", "v0",
         "a#\x03"
         "b#~c#",
         false, 4, "a#~c#", 0},
        {"the last group only loses the mark", "v0",
         "\x11"
         "a#",
         false, 5, "a#", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The item is written anew for each case, because the call before it has changed the text.
        Put(c.classPair, c.text);
        if (c.select)
            EXPECT_EQ(SelectGroupForType(context, 1, c.type), c.result);
        else
            DropGroupsForType(context, 1, c.type);
        EXPECT_STREQ(Item().text, c.after);
    }
    // Outside the chunk nothing is chosen or written.
    EXPECT_EQ(SelectGroupForType(context, 2, 4), 0);
    // Positions count from 1, so with one item 2 lies past the end and 0 before the start.
    DropGroupsForType(context, 0, 4);
}

TEST_F(ConstructionGroupsTest, CleanUpBeforeTheSurfaceText) {
    struct Case {
        const char *name;
        const char *classPair;
        std::vector<std::pair<int, char>> codes;
        const char *text;
        const char *after;
    };
    // The text "a#\x11b#" shows the choice: a noun or a plain verb keeps "a#", while a verb with
    // 'r' at code 5 or 'p' at code 22, or an adjective, keeps "b#".
    const std::vector<Case> cases = {
        {"a mark of the clause passes", "n0", {}, "a#_b#", "a#"},
        {"each of them",
         "n0",
         {},
         "a#>b#}c#\xF8"
         "d#\\e#",
         "a#"},
        {"a lone marked group keeps its text", "n0", {}, "_a#", "a#"},
        {"a construction of its own, on a noun",
         "n0",
         {},
         "a#\x11"
         "b#",
         "a#"},
        {"on a plain verb",
         "v0",
         {},
         "a#\x11"
         "b#",
         "a#"},
        {"on a verb with its construction",
         "v0",
         {{5, 'r'}},
         "a#\x11"
         "b#",
         "b#"},
        {"on a passive",
         "v0",
         {{22, 'p'}},
         "a#\x11"
         "b#",
         "b#"},
        {"on an adjective",
         "a0",
         {},
         "a#\x11"
         "b#",
         "b#"},
        {"an adjective without it", "a0", {}, "a#b#", "a#b#"},
        {"an adverb's exclamation", "d0", {}, "a#!b#", "a#"},
        {"the transitive and intransitive marks", "n0", {}, "a#~b#%c#", "a#"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Put(c.classPair, c.text, c.codes);
        CleanUpItemGroups(context, 1);
        EXPECT_STREQ(Item().text, c.after);
    }
}

} // namespace construction_groups_test
} // namespace
} // namespace efxlat::testing
