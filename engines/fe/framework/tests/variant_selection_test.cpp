/*
 * Checks the selectors that thin out a Term's variants by paradigm, form code or marker, the
 * queries that look a variant up, and the stripping of markers. Selector rows compare both the
 * answer and the variants left, since the answer alone does not tell what was deleted. The rule
 * behind the selector tests is that a Term which had variants keeps at least one. Queries are
 * checked to leave the Term as it was.
 */
#include "term_literals.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace feframework::testing {
namespace {

namespace variant_selection_test {

struct Case {
    const char *what;
    const char *variants;
    std::function<int(Term &)> operation;
    int result;
    const char *after;
};

// The selector runs first, inside the first check, and the second check then reads what it left of
// the same Term.
void RunCases(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        auto term = MakeTerm(c.variants);
        EXPECT_EQ(c.operation(*term), c.result) << c.what;
        EXPECT_EQ(Variants(*term), c.after) << c.what;
    }
}

// One matching part keeps its whole variant: "50:1:b,160:1:c" stays for the range 100 to 200
// because of 160. The bounds themselves do not match. If nothing matches, the answer is 0 and the
// Term stays as it was. Form code 5 also matches 1005 and 2005 but not 3005, while the "Or1000"
// and 36 selectors stop at the offset 1000.
TEST(VariantSelection, KeepSelectors) {
    // When a single variant is left, its leading marker goes too: "%a" becomes "a". Keeping by one
    // marker removes that mark from several survivors as well, but a set of two markers leaves the
    // marks of several survivors in place. The selector with a range deletes only unmarked
    // variants inside the range, so paradigm 300 stays without a mark.
    RunCases({
        {"by paradigm keeps whole variants", "150:1:a;50:1:b,160:1:c;300:1:d",
         [](Term &t) { return t.SelectVariantsByParadigm(100, 200); }, 1, "150:1:a;50:1:b,160:1:c"},
        {"by paradigm, none matches", "50:1:a;300:1:b",
         [](Term &t) { return t.SelectVariantsByParadigm(100, 200); }, 0, "50:1:a;300:1:b"},
        {"range is open", "100:1:a;200:1:b",
         [](Term &t) { return t.SelectVariantsByParadigm(100, 200); }, 0, "100:1:a;200:1:b"},
        {"form code with offsets", "1:5:a;1:1005:b;1:2005:c;1:3005:d;1:6:e",
         [](Term &t) { return t.SelectVariantsWithFormCode(5); }, 1, "1:5:a;1:1005:b;1:2005:c"},
        {"form code or 1000", "1:7:a;1:1007:b;1:2007:c",
         [](Term &t) { return t.SelectVariantsWithFormCodeOr1000(7); }, 1, "1:7:a;1:1007:b"},
        {"form code 36", "1:36:a;1:1036:b;1:2036:c",
         [](Term &t) { return t.SelectVariantsWithFormCode36(); }, 1, "1:36:a;1:1036:b"},
        {"shifted form-code range", "1:3:a;1:1003:b;1:9:c",
         [](Term &t) { return t.SelectVariantsByFormCodeOrShifted(1, 5); }, 1, "1:3:a;1:1003:b"},
        {"exact paradigm", "7:1:a;8:1:b", [](Term &t) { return t.SelectVariantsWithParadigm(8); },
         1, "8:1:b"},
        {"one left, its leading marker stripped", "7:1:%a;8:1:b",
         [](Term &t) { return t.SelectVariantsWithParadigm(7); }, 1, "7:1:a"},
        {"a Term without variants", "", [](Term &t) { return t.SelectVariantsByFormCode(0, 9); }, 0,
         ""},
        {"marker '-' kept and removed", "1:1:-a;1:1:b;1:1:-c",
         [](Term &t) { return t.KeepVariantsWithMarker("-"); }, 1, "1:1:a;1:1:c"},
        {"two markers keep the marks of several variants", "1:1:-a;1:1:%c;1:1:b",
         [](Term &t) { return t.KeepVariantsWithMarker("-%"); }, 1, "1:1:-a;1:1:%c"},
        {"its only variant is its own text", "1:1:mot",
         [](Term &t) { return t.KeepVariantsWithMarker("m"); }, 0, "1:1:mot"},
        {"no marked variant", "1:1:a;1:1:b", [](Term &t) { return t.KeepVariantsWithMarker("-"); },
         0, "1:1:a;1:1:b"},
        {"every variant marked: all stay, their marks removed", "1:1:-a;1:1:b-;1:1:-c",
         [](Term &t) { return t.KeepVariantsWithMarker("-"); }, 1, "1:1:a;1:1:b;1:1:c"},
        {"a mark in a later part keeps the variant", "1:1:a,1:1:x-y;1:1:b",
         [](Term &t) { return t.KeepVariantsWithMarker("-"); }, 1, "1:1:a,1:1:x-y"},
        {"every variant has the second marker of the set", "1:1:a);1:1:b)",
         [](Term &t) { return t.KeepVariantsWithMarker("{)"); }, 1, "1:1:a);1:1:b)"},
        {"marked in range or outside it", "150:1:-a;150:1:b;300:1:c",
         [](Term &t) { return t.KeepMarkedVariantsInRange("-", 100, 200); }, 1, "150:1:a;300:1:c"},
    });
}

// The answers differ between selectors. Dropping by paradigm gives 1 when nothing matches and 0
// when every variant matches and all are kept; dropping by form-code range gives 0 when nothing
// was deleted. A caller cannot read them all alike.
TEST(VariantSelection, DropSelectors) {
    // Dropping by marker looks anywhere in the first part but not in later ones, whereas keeping
    // by marker looks at later parts too. If all variants are marked, the last one stays and loses
    // its mark: "%a", "%b", "%c" leaves "c". Dropping by last paradigm judges a variant by its
    // final part, so "150:1:c,1:1:d" stays.
    RunCases({
        {"by paradigm", "150:1:a;300:1:b",
         [](Term &t) { return t.DropVariantsByParadigm(100, 200); }, 1, "300:1:b"},
        {"every variant matches: all stay in order", "150:1:a;160:1:b",
         [](Term &t) { return t.DropVariantsByParadigm(100, 200); }, 0, "150:1:a;160:1:b"},
        {"nothing matches still answers 1", "50:1:a;60:1:b",
         [](Term &t) { return t.DropVariantsByParadigm(100, 200); }, 1, "50:1:a;60:1:b"},
        {"by form-code range answers deletions only", "1:50:a;1:60:b",
         [](Term &t) { return t.DropVariantsByFormCode(100, 200); }, 0, "1:50:a;1:60:b"},
        {"by last paradigm", "1:1:a,150:1:b;150:1:c,1:1:d",
         [](Term &t) { return t.DropVariantsByLastParadigm(100, 200); }, 1, "150:1:c,1:1:d"},
        {"containing a character, no strip", "1:1:%a;1:1:b/c",
         [](Term &t) { return t.DropVariantsContaining("/"); }, 1, "1:1:%a"},
        {"all marked: the last stays", "1:1:%a;1:1:%b;1:1:%c",
         [](Term &t) { return t.DropVariantsWithMarker("%"); }, 1, "1:1:c"},
        {"none marked", "1:1:a;1:1:b", [](Term &t) { return t.DropVariantsWithMarker("%"); }, 0,
         "1:1:a;1:1:b"},
        {"a marker inside the first part", "1:1:ab);1:1:c",
         [](Term &t) { return t.DropVariantsWithMarker("{)"); }, 1, "1:1:c"},
        {"a marker only in a later part does not drop", "1:1:a,1:1:b);1:1:c",
         [](Term &t) { return t.DropVariantsWithMarker(")"); }, 0, "1:1:a,1:1:b);1:1:c"},
        {"paradigm and form code", "150:3:a;150:4:b",
         [](Term &t) { return t.DropVariantsByParadigmAndFormCode(100, 200, 3); }, 1, "150:4:b"},
        {"form code any offset", "1:1003:a;1:4:b",
         [](Term &t) { return t.DropVariantsWithFormCodeAnyOffset(3); }, 1, "1:4:b"},
    });
}

TEST(VariantSelection, NoSelectorEmptiesATerm) {
    // Both variants of the Term used below have the same paradigm, form code and marker, so a
    // selector hits both or neither. These are the cases in which a selector could delete
    // everything.
    const std::function<int(Term &)> kSelectors[] = {
        [](Term &t) { return t.SelectVariantsByParadigm(0, 30000); },
        [](Term &t) { return t.SelectVariantsByParadigm(500, 600); },
        [](Term &t) { return t.SelectVariantsWithFormCode(9); },
        [](Term &t) { return t.KeepVariantsWithMarker("%"); },
        [](Term &t) { return t.KeepMarkedVariantsInRange("%", 0, 30000); },
        [](Term &t) { return t.DropVariantsByParadigm(0, 30000); },
        [](Term &t) { return t.DropVariantsByParadigmNoStrip(0, 30000); },
        [](Term &t) { return t.DropVariantsWithParadigm(150); },
        [](Term &t) { return t.DropVariantsWithFormCode(1); },
        [](Term &t) { return t.DropVariantsWithFormCodeAnyOffset(1); },
        [](Term &t) { return t.DropVariantsByFormCode(0, 30000); },
        [](Term &t) { return t.DropVariantsByParadigmAndFormCode(0, 30000, 1); },
        [](Term &t) { return t.DropVariantsByLastParadigm(0, 30000); },
        [](Term &t) { return t.DropVariantsContaining("%ab"); },
        [](Term &t) { return t.DropVariantsWithMarker("%"); },
    };
    // The index is printed on failure because the lambdas carry no name. A new Term per selector
    // keeps one deletion from hiding another.
    for (std::size_t k = 0; k < std::size(kSelectors); ++k) {
        auto term = MakeTerm("150:1:%a;150:1:%b");
        kSelectors[k](*term);
        EXPECT_GT(term->Count(), 0) << "selector " << k;
    }
}

// Found variants are numbered from 1 so that 0 can mean none; the part accessors count from 0, so
// a caller must subtract 1 before using the number there.
TEST(VariantSelection, QueriesAnswerOneBasedNumbers) {
    auto term = MakeTerm("50:1:a;150:1005:-b;150:7:c");
    EXPECT_EQ(term->FindVariantByParadigm(100, 200), 2);
    EXPECT_EQ(term->FindVariantByParadigm(200, 300), 0);
    EXPECT_EQ(term->FindVariantWithParadigm(50), 1);
    // The stored 1005 lies outside 5 to 10, so variant 3 with its 7 is found. The same 1005
    // explains why the exact test for 5 fails below and the one for any offset succeeds.
    EXPECT_EQ(term->FindVariantByFormCode(5, 10), 3);
    EXPECT_EQ(term->FindVariantWithMarker("-"), 2);
    EXPECT_EQ(term->HasFormCode(5), 0);
    EXPECT_EQ(term->HasFormCodeAnyOffset(5), 1);
    EXPECT_EQ(term->HasParadigmAndFormCode(100, 200, 7), 1);
    EXPECT_EQ(Variants(*term), "50:1:a;150:1005:-b;150:7:c");
}

// A question with one marker and one with a set of markers find the same variant: the
// first with a part that holds any marker of the set, wherever in the part it stands.
TEST(VariantSelection, OneMarkerAndASetOfMarkersFindTheSameVariant) {
    struct MarkerCase {
        const char *markers;
        int variant;
    };
    // The order of the variants decides, not the order of the set: "b#" gives 2, because "-b"
    // comes before "d#". Characters found nowhere do not spoil the others, so "\xF0z" still gives
    // 3, and an empty set finds nothing.
    const MarkerCase cases[] = {
        {"-", 2}, {"-%", 2}, {"%-", 2}, {"z", 3},  {"yz", 3},   {"\xF0", 0}, {"\xF0z", 3},
        {"c", 3}, {"", 0},   {"#", 4},  {"b#", 2}, {"\xB9", 0}, {"q", 0},    {"\xF0\xB9", 0},
    };
    auto term = MakeTerm("50:1:a;150:1005:-b;150:7:cz;150:7:d#");
    for (const MarkerCase &c : cases)
        EXPECT_EQ(term->FindVariantWithMarker(c.markers), c.variant) << c.markers;
}

// Stripping applies only to a Term with a single variant and takes one marker at most, so "%%a"
// becomes "%a". Brackets and quotes stay, and so does a literal that is nothing but its marker.
TEST(VariantSelection, StripLeadingMarker) {
    struct StripCase {
        const char *variants;
        const char *after;
    };
    // The literals with hex escapes are split before "a" because 'a' is a hex digit too and would
    // otherwise be read as part of the escape.
    const StripCase kCases[] = {
        {"32000:0:%", "32000:0:%"},       // a one-character literal
        {"1:1:(a", "1:1:(a"},             // a bracket
        {"1:1:\"a\"", "1:1:\"a\""},       // a quote
        {"1:1:%a", "1:1:a"},              // one marker goes
        {"1:1:%%a", "1:1:%a"},            // only one
        {"1:1:%a;1:1:b", "1:1:%a;1:1:b"}, // more than one variant
        {"1:1:xa", "1:1:xa"},             // not a marker
        {"1:1:\x7F"
         "a",
         "1:1:a"}, // a marker above the letters
        {"1:1:\xF8"
         "a",
         "1:1:a"}, // a marker above 0x7F
        {"1:1:\xF7"
         "a",
         "1:1:\xF7"
         "a"}, // a high byte that is no marker
    };
    for (const StripCase &c : kCases) {
        auto term = MakeTerm(c.variants);
        term->StripLeadingMarker(term->GetVariantPart(0, 0));
        EXPECT_EQ(Variants(*term), c.after) << c.variants;
    }
    // Here the part equals the Term's own text, so its '-' belongs to the word and must stay.
    auto own = MakeTerm("1:1:-mot", "-mot");
    own->StripLeadingMarker(own->GetVariantPart(0, 0));
    EXPECT_EQ(Variants(*own), "1:1:-mot") << "the Term's own text stays";
    // A null part must be accepted: GetVariantPart gives null for a place outside the variants.
    own->StripLeadingMarker(nullptr);

    // StripMarkers works on several variants at once and removes the markers it is given, brackets
    // included: "(b" becomes "b". The part that is only "(" keeps it.
    auto many = MakeTerm("1:1:%a,32000:0:(;1:1:(b");
    many->StripMarkers("%(");
    EXPECT_EQ(Variants(*many), "1:1:a,32000:0:(;1:1:b");
}

} // namespace variant_selection_test
} // namespace
} // namespace feframework::testing
