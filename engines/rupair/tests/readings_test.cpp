/*
 * Exercises the operations that keep, delete, test and edit the readings of a word node, and those
 * that merge or reduce nodes in a list. Many cases go through a table: RunCases builds a node from
 * its text form, runs the operation and compares its result and the node's new text. Two
 * conventions recur: paradigm and form ranges exclude both borders, and a reading left alone
 * usually loses its leading marker letter. The marker letters come from a MarkerSet argument, so
 * the same operations can serve other letters.
 */
#include "rupair/readings.h"

#include "node_text.h"
#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace rupair {
namespace {

using testing::Describe;
using testing::MakeNode;

const MarkerSet &kEr = kErMarkerSet;

// One row of a table: before and after are nodes in text form, and result is what op has to
// return. Operations without a result are wrapped in a lambda that returns 0.
struct OpCase {
    const char *what;
    const char *english;
    const char *before;
    std::function<std::int16_t(WordNodeBase &)> op;
    std::int16_t result;
    const char *after;
};

void RunCases(const std::vector<OpCase> &cases) {
    for (const OpCase &c : cases) {
        auto node = MakeNode(c.english, c.before);
        EXPECT_EQ(c.op(*node), c.result) << c.what << " on " << c.before;
        EXPECT_EQ(Describe(*node), c.after) << c.what << " on " << c.before;
    }
}

// A reading is kept whole when one of its variants matches. The result is 1 when something was
// kept; otherwise it is 0 and the readings stay. In both cases a lone reading then loses its
// marker, unless the marker is 'x' or the text equals the English form, as with "mama".
TEST(KeepReadings, ByParadigmAndForm) {
    // With the range 10 to 20, paradigm 15 matches but 10 and 20 do not. A form above 1000 is a
    // flagged one: 1036 is 36 with the flag. The range and around versions pass over it, while
    // KeepReadingsWithForm takes 7 and 1007 alike.
    RunCases({
        {"paradigm in range", "house", "A:10/1#B:20/1#C:15/2&D:30/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 1, "C:15/2&D:30/1#"},
        {"kept whole", "house", "A:1/1&B:15/1&C:1/1#D:1/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 1, "A:1/1&B:15/1&C:1/1#"},
        {"order kept", "house", "A:11/1#B:1/1#C:12/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 1, "A:11/1#C:12/1#"},
        {"two kept keep markers", "house", "mA:11/1#mB:12/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 1, "mA:11/1#mB:12/1#"},
        {"lone kept loses marker", "house", "mA:11/1#vB:1/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 1, "A:11/1#"},
        {"none: lone marker still goes", "house", "mA:5/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 0, "A:5/1#"},
        {"none: x stays", "house", "xA:5/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 0, "xA:5/1#"},
        {"none: two readings unchanged", "house", "mA:5/1#B:30/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 0, "mA:5/1#B:30/1#"},
        {"lone equal to English form", "mama", "mama:5/1#",
         [](auto &n) { return KeepReadingsByParadigm(n, 10, 20, kEr); }, 0, "mama:5/1#"},
        {"around", "w", "A:14/1#B:15/1#C:16/1#",
         [](auto &n) { return KeepReadingsByParadigmAround(n, 15, kEr); }, 1, "B:15/1#"},
        {"form range", "w", "A:1/2#B:1/3#C:1/1003#",
         [](auto &n) { return KeepReadingsByForm(n, 2, 5, kEr); }, 1, "B:1/3#"},
        {"form around skips flagged", "w", "A:1/1036#B:1/36#",
         [](auto &n) { return KeepReadingsByFormAround(n, 36, kEr); }, 1, "B:1/36#"},
        {"form around only flagged", "w", "A:1/1036#C:1/35#",
         [](auto &n) { return KeepReadingsByFormAround(n, 36, kEr); }, 0, "A:1/1036#C:1/35#"},
        {"form 36 in second variant", "w", "A:1/1&B:1/1036#C:1/35#",
         [](auto &n) { return KeepReadingsWithForm36(n, kEr); }, 1, "A:1/1&B:1/1036#"},
        {"form or flagged", "w", "A:1/1007#B:1/7#C:1/8#",
         [](auto &n) { return KeepReadingsWithForm(n, 7, kEr); }, 1, "A:1/1007#B:1/7#"},
        {"no readings", "w", "", [](auto &n) { return KeepReadingsWithForm(n, 7, kEr); }, 0, ""},
    });
}

// A reading qualifies when a variant's first letter is in the set. A one-letter set then removes
// the first letter of the kept readings, so "mA#mB#" becomes "A#B#"; with two letters they stay
// unless a single reading is left. Just the first variant is cut: "wA&mB#" becomes "A&mB#". A lone
// reading equal to the English form is left as it is, with result 0.
TEST(KeepReadings, OfClass) {
    RunCases({
        {"one-letter set", "x", "vA#mB#", [](auto &n) { return KeepReadingsOfClass(n, "m", kEr); },
         1, "B#"},
        {"two kept, two letters", "x", "vA#mB#wC#",
         [](auto &n) { return KeepReadingsOfClass(n, "mv", kEr); }, 1, "vA#mB#"},
        {"one kept loses its first letter", "x", "vA#wC#",
         [](auto &n) { return KeepReadingsOfClass(n, "mv", kEr); }, 1, "A#"},
        {"letter found in a later variant", "x", "wA&mB#dC#",
         [](auto &n) { return KeepReadingsOfClass(n, "mv", kEr); }, 1, "A&mB#"},
        {"any first letter is removed", "x", "zA#bB#",
         [](auto &n) { return KeepReadingsOfClass(n, "b", kEr); }, 1, "B#"},
        {"one-letter set, two kept", "x", "mA#mB#vC#",
         [](auto &n) { return KeepReadingsOfClass(n, "m", kEr); }, 1, "A#B#"},
        {"lone reading equal to English form", "vA", "vA#",
         [](auto &n) { return KeepReadingsOfClass(n, "v", kEr); }, 0, "vA#"},
        {"none: lone rule", "x", "mA#", [](auto &n) { return KeepReadingsOfClass(n, "v", kEr); }, 0,
         "A#"},
        {"none: two readings", "x", "mA#dB#",
         [](auto &n) { return KeepReadingsOfClass(n, "v", kEr); }, 0, "mA#dB#"},
        {"empty texts never qualify", "x", ":5/1#Bx#",
         [](auto &n) { return KeepReadingsOfClass(n, "B", kEr); }, 1, "x#"},
    });
}

TEST(KeepReadings, OfClassInRange) {
    auto inRange = [](const char *set) {
        return [set](WordNodeBase &n) { return KeepReadingsOfClassInRange(n, set, 10, 20, kEr); };
    };
    // Paradigms above 20 pass with any class and keep their letter; those inside or below the
    // range need a letter from the set. The borders 10 and 20 never pass, and neither does an
    // empty text.
    RunCases({
        {"above the range, any class", "x", "wA:25/1#mB:10/1#", inRange("m"), 1, "wA:25/1#"},
        {"class and range", "x", "mA:15/1#vB:15/1#", inRange("m"), 1, "A:15/1#"},
        {"below the range kept too", "x", "mA:15/1#mB:5/1#dC:15/1#", inRange("m"), 1,
         "A:15/1#B:5/1#"},
        {"two-letter set keeps letters", "x", "mA:15/1#vB:15/1#", inRange("mv"), 1,
         "mA:15/1#vB:15/1#"},
        {"none: lone rule", "x", "vA:15/1#", inRange("m"), 0, "A:15/1#"},
        {"border paradigm never qualifies", "x", "mA:20/1#", inRange("m"), 0, "A:20/1#"},
        {"empty text never qualifies", "x", ":25/1#", inRange("m"), 0, ":25/1#"},
    });
}

// Result 1 means that readings remain, not that one was deleted. If every reading would go, they
// are all restored and the result is 0; a lone one can still lose its marker.
// DeleteReadingsWithChars has no such marker rule.
TEST(DeleteReadings, ByRangesAndChars) {
    // The last-paradigm version looks at the final variant alone: "A:15/1&B:5/1" stays because of
    // 5, "C:5/1&D:15/1" goes because of 15. The paradigm-and-form version needs both conditions,
    // so B:15/4 and C:5/3 stay.
    RunCases({
        {"paradigm", "x", "A:15/1#B:5/1#",
         [](auto &n) { return DeleteReadingsByParadigm(n, 10, 20, kEr); }, 1, "B:5/1#"},
        {"paradigm: all would go", "x", "mA:15/1#B:16/1#",
         [](auto &n) { return DeleteReadingsByParadigm(n, 10, 20, kEr); }, 0, "mA:15/1#B:16/1#"},
        {"paradigm: lone reading restored, rule applied", "x", "mA:15/1#",
         [](auto &n) { return DeleteReadingsByParadigm(n, 10, 20, kEr); }, 0, "A:15/1#"},
        {"paradigm: nothing matched", "x", "A:5/1#B:6/1#",
         [](auto &n) { return DeleteReadingsByParadigm(n, 10, 20, kEr); }, 1, "A:5/1#B:6/1#"},
        {"paradigm: lone rule after", "x", "A:15/1#mB:5/1#",
         [](auto &n) { return DeleteReadingsByParadigm(n, 10, 20, kEr); }, 1, "B:5/1#"},
        {"form", "x", "A:1/3#B:1/1#C:1/4#",
         [](auto &n) { return DeleteReadingsByForm(n, 2, 5, kEr); }, 1, "B:1/1#"},
        {"paradigm and form", "x", "A:15/3#B:15/4#C:5/3#",
         [](auto &n) { return DeleteReadingsByParadigmAndForm(n, 10, 20, 3, kEr); }, 1,
         "B:15/4#C:5/3#"},
        {"last paradigm", "x", "A:15/1&B:5/1#C:5/1&D:15/1#",
         [](auto &n) { return DeleteReadingsByLastParadigm(n, 10, 20, kEr); }, 1, "A:15/1&B:5/1#"},
        {"chars, no lone rule", "x", "mA&@#mB#",
         [](auto &n) { return DeleteReadingsWithChars(n, "@"); }, 1, "mB#"},
        {"chars: all would go", "x", "A@#B@#",
         [](auto &n) { return DeleteReadingsWithChars(n, "@"); }, 0, "A@#B@#"},
        {"no readings", "x", "", [](auto &n) { return DeleteReadingsByForm(n, 2, 5, kEr); }, 0, ""},
    });
}

// Deletion runs from the front and stops at the last reading, which stays even if its class is in
// the set. Result 1 here means that something was deleted, unlike the range versions.
TEST(DeleteReadings, OfClassKeepsTheLastReading) {
    RunCases({
        {"both in set", "x", "mA#vB#", [](auto &n) { return DeleteReadingsOfClass(n, "mv", kEr); },
         1, "B#"},
        {"in order", "x", "mA#wB#vC#", [](auto &n) { return DeleteReadingsOfClass(n, "mv", kEr); },
         1, "B#"},
        {"lone reading stays", "x", "wA#",
         [](auto &n) { return DeleteReadingsOfClass(n, "w", kEr); }, 0, "A#"},
        {"none in set", "x", "dA#hB#", [](auto &n) { return DeleteReadingsOfClass(n, "m", kEr); },
         0, "dA#hB#"},
        {"x is no lone marker", "x", "mA#xB#",
         [](auto &n) { return DeleteReadingsOfClass(n, "m", kEr); }, 1, "xB#"},
    });
}

TEST(ReadingTests, NothingChanges) {
    // The variants carry 15/1036, 3/36 and 40/7, so borders, the flag and a class letter in a
    // second variant are covered by one node.
    auto node = MakeNode("x", "A:15/1036&mB:3/36#C:40/7#");
    const std::string before = Describe(*node);
    EXPECT_EQ(HasParadigmInRange(*node, 10, 20), 1);
    EXPECT_EQ(HasParadigmInRange(*node, 15, 40), 0);
    EXPECT_EQ(HasVariantWithForm(*node, 36), 1);
    EXPECT_EQ(HasVariantWithForm(*node, 1007), 0);
    EXPECT_EQ(HasVariantWithParadigmAndForm(*node, 2, 4, 36), 1);
    // Paradigm 15 is in range, but its form is 1036 and the flagged form does not count here.
    EXPECT_EQ(HasVariantWithParadigmAndForm(*node, 10, 20, 36), 0);
    EXPECT_EQ(HasReadingOfClass(*node, "m"), 1);
    EXPECT_EQ(HasReadingOfClass(*node, "v"), 0);
    EXPECT_EQ(Describe(*node), before);
}

// Indices of readings and variants count from 0. An index equal to the number of readings adds a
// reading, and one beyond it changes nothing.
TEST(EditReadings, MarkersAndVariants) {
    const std::string long86(86, 'L');
    RunCases({
        {"strip", "x", "mA&xB#C&vD#mxE#",
         [](auto &n) {
             // Takes at most one letter from a variant: "mxE" keeps its x.
             StripMarkerLetters(n, kEr);
             return std::int16_t{0};
         },
         0, "A&B#C&D#xE#"},
        {"single variant", "x", "A#B&C#",
         [](auto &n) {
             SetSingleVariant(n, 32000, 0, "T");
             return std::int16_t{0};
         },
         0, "T:32000/0#"},
        {"variant in front takes the marker", "x", "mW1:5/1#B#",
         [](auto &n) {
             // The marker belongs to the front of the reading, so it moves from W1 to the new
             // first variant.
             AddVariantToFirstReading(n, 7, 2, "W2", 0, kEr);
             return std::int16_t{0};
         },
         0, "mW2:7/2&W1:5/1#B#"},
        {"variant at the end", "x", "mW1:5/1#B#",
         [](auto &n) {
             AddVariantToFirstReading(n, 7, 2, "W2", 1, kEr);
             return std::int16_t{0};
         },
         0, "mW1:5/1&W2:7/2#B#"},
        {"variant in front, no marker", "x", "W1#",
         [](auto &n) {
             AddVariantToFirstReading(n, 7, 2, "W2", 0, kEr);
             return std::int16_t{0};
         },
         0, "W2:7/2&W1#"},
        {"variant to a node without readings", "x", "",
         [](auto &n) {
             AddVariantToFirstReading(n, 7, 2, "W2", 0, kEr);
             return std::int16_t{0};
         },
         0, "W2:7/2#"},
        {"variant to reading 1", "x", "A#mB#",
         [](auto &n) {
             AddVariantToReading(n, 1, 0, 0, "N", 0, kEr);
             return std::int16_t{0};
         },
         0, "A#mN&B#"},
        {"variant to a new reading", "x", "A#B#",
         [](auto &n) {
             AddVariantToReading(n, 2, 0, 0, "N", 0, kEr);
             return std::int16_t{0};
         },
         0, "A#B#N#"},
        {"variant past the new reading", "x", "A#B#",
         [](auto &n) {
             AddVariantToReading(n, 3, 0, 0, "N", 1, kEr);
             return std::int16_t{0};
         },
         0, "A#B#"},
        {"prepend behind the marker", "x", "mdom:4/1#",
         [](auto &n) {
             // The text goes in after the 'm', so the marker stays the first letter.
             PrependTextToReading(n, 0, "big ", kEr);
             return std::int16_t{0};
         },
         0, "mbig dom:4/1#"},
        {"prepend without marker", "x", "tom#",
         [](auto &n) {
             PrependTextToReading(n, 0, "big ", kEr);
             return std::int16_t{0};
         },
         0, "big tom#"},
        {"prepend to a new reading", "x", "tom#",
         [](auto &n) {
             // A reading made this way gets paradigm 32000 and form 0, as no pair is passed in.
             PrependTextToReading(n, 1, "T", kEr);
             return std::int16_t{0};
         },
         0, "tom#T:32000/0#"},
        {"prepend out of range", "x", "tom#",
         [](auto &n) {
             PrependTextToReading(n, 4, "T", kEr);
             return std::int16_t{0};
         },
         0, "tom#"},
        {"reading in front", "x", "A#",
         [](auto &n) {
             AddReadingWithVariant(n, 3, 4, "F", 0);
             return std::int16_t{0};
         },
         0, "F:3/4#A#"},
        {"reading at the end", "x", "A#",
         [](auto &n) {
             AddReadingWithVariant(n, 3, 4, "F", 1);
             return std::int16_t{0};
         },
         0, "A#F:3/4#"},
        {"add to form", "x", "A:1/1&B:1/2#C:1/1#",
         [](auto &n) {
             // Variants are counted in the first reading: 2 + 5 = 7 for variant 1, while index 2
             // does not exist there and does not run on into the second reading.
             AddToVariantForm(n, 1, 5);
             AddToVariantForm(n, 2, 5);
             return std::int16_t{0};
         },
         0, "A:1/1&B:1/7#C:1/1#"},
        {"set form and pair", "x", "A:1/1&B:1/2#C:1/1#",
         [](auto &n) {
             SetVariantForm(n, 0, 9);
             SetVariantPair(n, 1, 30, 31);
             SetVariantPair(n, 2, 30, 31);
             SetVariantForm(n, -1, 9);
             return std::int16_t{0};
         },
         0, "A:1/9&B:30/31#C:1/1#"},
        {"first variant forms keep the flag", "x", "A:1/3&B:1/3#C:1/1003#",
         [](auto &n) {
             // Touches the first variant of each reading and keeps the thousands: 1003 becomes
             // 1005.
             SetFirstVariantForms(n, 5, 0);
             return std::int16_t{0};
         },
         0, "A:1/5&B:1/3#C:1/1005#"},
        {"first variant forms with a form-only variant", "x", "A:1/3#C:1/1003#",
         [](auto &n) {
             // The 9 puts a variant with empty text, paradigm 0 and form 9 in front of each
             // reading.
             SetFirstVariantForms(n, 5, 9);
             return std::int16_t{0};
         },
         0, ":0/9&A:1/5#:0/9&C:1/1005#"},
    });
}

TEST(EditReadings, JoinsStayWithin86Characters) {
    const std::string l85(85, 'L');
    auto node = MakeNode("x", "m" + l85 + "#");
    // Marker and 86 letters would make 87 characters, so the last N is cut; the old text gives up
    // its marker and is 85 long.
    AddVariantToFirstReading(*node, 1, 1, (std::string(86, 'N')).c_str(), 0, kEr);
    EXPECT_EQ(std::string(node->Reading(0)->Variant(0)->text.data()), "m" + std::string(85, 'N'));
    EXPECT_EQ(std::string(node->Reading(0)->Variant(1)->text.data()), l85);

    auto prepended = MakeNode("x", "m" + l85 + "#");
    // 1 + 3 + 85 is 89 characters, so the last three L are lost.
    PrependTextToReading(*prepended, 0, "abc", kEr);
    EXPECT_EQ(std::string(prepended->Reading(0)->Variant(0)->text.data()),
              "mabc" + std::string(82, 'L'));
}

TEST(EditReadings, CyrillicTextBehindAMarker) {
    // A marker letter followed by a Cyrillic word, as the dictionary gives it.
    constexpr auto dom = platform::oem866("дом");
    constexpr auto bolshoj = platform::oem866("большой ");
    const std::string before = std::string("m") + dom.data() + ":4/1#";
    auto node = MakeNode("house", before);
    PrependTextToReading(*node, 0, bolshoj.data(), kEr);
    EXPECT_EQ(Describe(*node), std::string("m") + bolshoj.data() + dom.data() + ":4/1#");
    // Paradigm 4 lies between 3 and 5; the lone reading then loses exactly the one marker byte,
    // and the Cyrillic letter behind it stays.
    KeepReadingsByParadigm(*node, 3, 5, kEr);
    EXPECT_EQ(Describe(*node), std::string(bolshoj.data()) + dom.data() + ":4/1#");
}

TEST(MarkerSets, AreAParameter) {
    // Another engine's markers: '$' tags, '?' is no lone-reading marker.
    const MarkerSet other{"$?", "$"};
    auto lone = MakeNode("x", "$A#");
    // Paradigm 0 is out of range, so nothing is kept and the lone-reading rule acts by itself.
    KeepReadingsByParadigm(*lone, 10, 20, other);
    EXPECT_EQ(Describe(*lone), "A#");
    auto question = MakeNode("x", "?A#");
    KeepReadingsByParadigm(*question, 10, 20, other);
    EXPECT_EQ(Describe(*question), "?A#");
    auto m = MakeNode("x", "mA#");
    KeepReadingsByParadigm(*m, 10, 20, other);
    EXPECT_EQ(Describe(*m), "mA#");
    auto front = MakeNode("x", "?A#");
    // '?' is in the first list, so it still moves to the front variant although the lone-reading
    // rule ignores it.
    AddVariantToFirstReading(*front, 0, 0, "B", 0, other);
    EXPECT_EQ(Describe(*front), "?B&A#");
    StripMarkerLetters(*front, other);
    EXPECT_EQ(Describe(*front), "B&A#");
}

TEST(KeepReadings, TenReadingsPickTheLast) {
    std::string form;
    for (int r = 0; r < 10; ++r) {
        form += "m" + std::string(1, static_cast<char>('A' + r)) + ":" + std::to_string(r) + "/1#";
    }
    auto node = MakeNode("x", form);
    // Just 9 lies between 8 and 10, so the nine readings ahead of J have to go.
    EXPECT_EQ(KeepReadingsByParadigm(*node, 8, 10, kEr), 1);
    EXPECT_EQ(Describe(*node), "J:9/1#");
}

TEST(DeleteReadings, TenReadingsAndFullTexts) {
    // Ten readings of 86-character texts: deleting all but the sixth keeps it
    // whole, and the lone-reading rule cuts only its marker.
    std::string form;
    for (int r = 0; r < 10; ++r) {
        form += "m" + std::string(85, static_cast<char>('A' + r)) + ":" +
                std::to_string(r == 5 ? 1 : 50) + "/1#";
    }
    auto node = MakeNode("x", form);
    EXPECT_EQ(DeleteReadingsByParadigm(*node, 40, 60, kEr), 1);
    EXPECT_EQ(Describe(*node), std::string(85, 'F') + ":1/1#");

    auto all = MakeNode("x", form);
    // The range -1 to 100 covers all ten, so the full texts have to come back uncut.
    EXPECT_EQ(DeleteReadingsByParadigm(*all, -1, 100, kEr), 0);
    EXPECT_EQ(Describe(*all), form);
    // By class the last reading is spared instead: nine go, J stays and loses its marker.
    EXPECT_EQ(DeleteReadingsOfClass(*all, "m", kEr), 1);
    EXPECT_EQ(Describe(*all), std::string(85, 'J') + ":50/1#");
}

class WordListOps : public ::testing::Test {
protected:
    void Add(const std::string &english, const std::string &readings) {
        // Nodes are numbered from 1, so count + 1 is the end; release() passes the new node to the
        // list.
        list.InsertItem(list.GetCount() + 1, MakeNode(english, readings).release());
    }
    WordList list;
};

TEST_F(WordListOps, KeepFirstReading) {
    Add("a", "A&B#C#D#");
    Add("b", "E#");
    std::int16_t count = -1;
    // The result is the number of variants in the kept reading: 2 for "A&B", 1 for "E".
    EXPECT_EQ(KeepFirstReading(list, 1, &count), 2);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Describe(*list.Node(1)), "A&B#");
    EXPECT_EQ(KeepFirstReading(list, 2, &count), 1);
    EXPECT_EQ(Describe(*list.Node(2)), "E#");
    // Node 3 does not exist: result and count are both 0, and a null count pointer is accepted, as
    // the last call shows.
    EXPECT_EQ(KeepFirstReading(list, 3, &count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(KeepFirstReading(list, 0, nullptr), 0);
}

TEST_F(WordListOps, MergeNextNodeReadings) {
    Add("a", "A1&A2:5/1#X#");
    Add("b", "B1:7/2&B2:8/3#Y:9/4#");
    // The first variant of node 2 is joined to the last reading, X, which takes over its pair 7/2.
    // The other variants of that reading go to the end of node 1's first reading, and the later
    // readings are appended. Node 2 keeps its own content, so the data is copied.
    MergeNextNodeReadings(list, 1, 2);
    EXPECT_EQ(Describe(*list.Node(1)), "A1&A2:5/1&B2:8/3#XB1:7/2#Y:9/4#");
    EXPECT_EQ(Describe(*list.Node(2)), "B1:7/2&B2:8/3#Y:9/4#");
    EXPECT_EQ(list.GetCount(), 2);
}

TEST_F(WordListOps, MergeIntoALoneReadingAndBadNumbers) {
    Add("a", "A:1/1#");
    Add("b", "B:2/2&C:3/3#");
    MergeNextNodeReadings(list, 1, 2);
    EXPECT_EQ(Describe(*list.Node(1)), "AB:2/2&C:3/3#");
    // Numbers past the end or before 1, and a node merged with itself, change nothing.
    MergeNextNodeReadings(list, 1, 3);
    MergeNextNodeReadings(list, 0, 1);
    MergeNextNodeReadings(list, 2, 2);
    EXPECT_EQ(Describe(*list.Node(1)), "AB:2/2&C:3/3#");
    EXPECT_EQ(Describe(*list.Node(2)), "B:2/2&C:3/3#");
}

TEST_F(WordListOps, MergeAtTheListsEndCutsAt86) {
    // Adds 248 nodes, so that the two below fill the list to its 250.
    for (int i = 1; i < kWordListCapacity - 1; ++i) {
        Add("w", "W#");
    }
    Add("a", std::string(80, 'a') + "#");
    Add("b", std::string(20, 'b') + ":3/3#");
    ASSERT_EQ(list.GetCount(), 250);
    // 80 + 20 characters are cut to 86, which leaves six b; the pair 3/3 is still taken over.
    MergeNextNodeReadings(list, 249, 250);
    EXPECT_EQ(Describe(*list.Node(249)), std::string(80, 'a') + std::string(6, 'b') + ":3/3#");
    std::int16_t count = 0;
    EXPECT_EQ(KeepFirstReading(list, 250, &count), 1);
    EXPECT_EQ(KeepFirstReading(list, 251, &count), 0);
}

TEST(Accessors, OutOfRangeGivesNothing) {
    auto node = MakeNode("x", "A:3/4&B:5/6#", "v    x");
    EXPECT_STREQ(GetReadingVariant(*node, 0, 1)->text.data(), "B");
    // Bad indices give null here, while the number accessors below answer 0.
    EXPECT_EQ(GetReadingVariant(*node, 1, 0), nullptr);
    EXPECT_EQ(GetReadingVariant(*node, 0, 2), nullptr);
    EXPECT_EQ(GetReadingVariant(*node, -1, 0), nullptr);
    const WordReading &reading = *node->Reading(0);
    EXPECT_EQ(GetVariantParadigm(reading, 1), 5);
    EXPECT_EQ(GetVariantForm(reading, 1), 6);
    EXPECT_EQ(GetVariantParadigm(reading, 2), 0);
    EXPECT_EQ(GetVariantForm(reading, -1), 0);
    // The code is padded with blanks to 30, so the 'x' at index 5 is the last non-blank; the four
    // blanks inside the code do not end the search.
    EXPECT_EQ(GetLastCodeCharIndex(*node), 5);
    node->codeString[29] = 'L';
    EXPECT_EQ(GetLastCodeCharIndex(*node), 29);
    EXPECT_EQ(GetLastCodeCharIndex(*MakeNode("x", "A#", "v")), 0);
}

} // namespace
} // namespace rupair
