/*
 * Runs edits that add, insert, replace or prefix the text of a Term's variants, or change their
 * form codes, and compares the outcome. A row builds a Term from the variant notation, applies its
 * edit and writes the whole Term back as text, so that variants and parts the edit should leave
 * alone are checked as well. The last test reads the stored part directly, because there the
 * length is what counts.
 */
#include "term_literals.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace feframework::testing {
namespace {

namespace variant_editing_test {

struct Case {
    const char *what;
    const char *variants;
    std::function<void(Term &)> edit;
    const char *after;
};

// Each row gets a fresh Term, so an edit cannot affect the next row. A failed row is reported with
// its description and the rest still run.
void RunCases(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
        auto term = MakeTerm(c.variants);
        c.edit(*term);
        EXPECT_EQ(Variants(*term), c.after) << c.what;
    }
}

// Appears as 32000 in the expected texts.
constexpr std::int16_t kLit = kLiteralParadigm;

// The last argument puts the part in front (0) or at the end (1). Leading markers belong to the
// front of the variant: "the" before "%dog" gives "%the" and "dog", and "%up" added at the end
// gives "%dog" and "up". "@" alone is the empty rendering, which is replaced when a part is added
// and adds nothing itself. Variant and part indexes count from 0; an index equal to the variant
// count makes a new variant.
TEST(VariantEditing, AddingKeepsLeadingMarkersInFront) {
    RunCases({
        {"front of every variant: the marker moves to the new first part", "1:1:%dog;1:1:%cat",
         [](Term &t) { t.AddPartToAllVariants(kLit, 0, "the", 0); },
         "32000:0:%the,1:1:dog;32000:0:%the,1:1:cat"},
        {"end of every variant: the new text's marker goes to the first variant only",
         "1:1:dog;1:1:cat", [](Term &t) { t.AddPartToAllVariants(2, 1, "%up", 1); },
         "1:1:%dog,2:1:up;1:1:cat,2:1:up"},
        {"a quoted text is added as it is", "1:1:dog",
         [](Term &t) { t.AddPartToAllVariants(kLit, 0, "\"x\"", 1); }, "1:1:dog,32000:0:\"x\""},
        {"the empty rendering takes the new part alone", "32000:0:@",
         [](Term &t) { t.AddPartToAllVariants(5, 1, "run", 1); }, "5:1:run"},
        {"a character before the empty rendering stays in front", "32000:0:%@",
         [](Term &t) { t.AddPartToAllVariants(5, 1, "run", 1); }, "5:1:%run"},
        {"adding the empty rendering changes nothing", "1:1:dog",
         [](Term &t) { t.AddPartToAllVariants(kLit, 0, "@", 1); }, "1:1:dog"},
        {"a Term without variants stays without", "",
         [](Term &t) { t.AddPartToAllVariants(kLit, 0, "x", 1); }, ""},
        {"at the variant count: a new variant of the part", "1:1:dog",
         [](Term &t) { t.AddPartAt(1, 2, 1, "cat", 1); }, "1:1:dog;2:1:cat"},
        {"at one variant, in front", "1:1:-dog;1:1:cat",
         [](Term &t) { t.AddPartAt(0, kLit, 0, "a", 0); }, "32000:0:-a,1:1:dog;1:1:cat"},
        {"at one variant that is the empty rendering: all variants replaced", "1:1:dog;32000:0:@",
         [](Term &t) { t.AddPartAt(1, 2, 1, "cat", 1); }, "2:1:cat"},
        {"insert past the part count appends", "1:1:a,1:1:b",
         [](Term &t) { t.InsertPartAt(0, 9, 2, 2, "c"); }, "1:1:a,1:1:b,2:2:c"},
        {"insert between parts", "1:1:a,1:1:b", [](Term &t) { t.InsertPartAt(0, 1, 2, 2, "c"); },
         "1:1:a,2:2:c,1:1:b"},
        {"a variant in front", "1:1:a", [](Term &t) { t.AddVariant(2, 2, "b", 0); }, "2:2:b;1:1:a"},
        {"a variant at the end", "1:1:a", [](Term &t) { t.AddVariant(2, 2, "b", 1); },
         "1:1:a;2:2:b"},
    });
}

// The text goes in behind the leading markers and into the existing first part, whose codes stay:
// "%-~dog" with "big " becomes "%-~big dog". A new literal part is made just where there is no
// variant to take the text.
TEST(VariantEditing, PuttingTextInFront) {
    RunCases({
        {"without variants: one literal part", "", [](Term &t) { t.PrependToAllVariants("to "); },
         "32000:0:to "},
        {"three markers stay in front", "1:1:%-~dog",
         [](Term &t) { t.PrependToVariant(0, "big "); }, "1:1:%-~big dog"},
        {"every variant", "1:1:dog;1:1:(cat", [](Term &t) { t.PrependToAllVariants("a "); },
         "1:1:a dog;1:1:(a cat"},
        {"at the variant count", "1:1:dog", [](Term &t) { t.PrependToVariant(1, "x"); },
         "1:1:dog;32000:0:x"},
    });
}

// Setting a first-part form code replaces the code below the thousands: 1003 set to 5 becomes
// 1005. A nonzero second argument also puts an empty part with paradigm 0 and that form code in
// front, while the old first part still gets its new code.
TEST(VariantEditing, ReplacingAndFormCodes) {
    RunCases({
        {"single variant", "1:1:a;2:2:b",
         [](Term &t) { EXPECT_EQ(t.SetSingleVariant(3, 3, "c"), 0); }, "3:3:c"},
        {"single variant from UTF-16", "1:1:a",
         [](Term &t) { t.SetSingleVariantW(kLit, 0, u"ok"); }, "32000:0:ok"},
        {"one part", "1:1:a,1:1:b", [](Term &t) { t.SetVariantPart(0, 1, 4, 4, "d"); },
         "1:1:a,4:4:d"},
        {"first-part form codes keep the offset", "1:3:a;1:1003:b",
         [](Term &t) { t.SetFirstPartFormCodes(5, 0); }, "1:5:a;1:1005:b"},
        {"with an extra part in front", "1:3:a", [](Term &t) { t.SetFirstPartFormCodes(5, 7); },
         "0:7:,1:5:a"},
        {"form codes of the first variant", "1:3:a,1:4:b;1:3:c",
         [](Term &t) {
             // Indexes here are parts of the first variant. Part 0 goes from 3 to 1003 and part 1
             // from 4 to 9; part 5 does not exist, so the last call changes nothing.
             t.AddToFormCode(0, 1000);
             t.SetFormCode(1, 9);
             t.SetPartCodes(5, 6, 6);
         },
         "1:1003:a,1:9:b;1:3:c"},
    });
}

// The marker and 85 letters already fill the part. Four more characters would make 90, so the text
// is cut at 86, with the marker still first.
TEST(VariantEditing, PartsAreCutAt86Characters) {
    auto term = MakeTerm(std::string("1:1:%") + std::string(85, 'a'));
    term->PrependToVariant(0, "bbbb");
    EXPECT_EQ(std::strlen(term->GetVariantPart(0, 0)->text), 86u);
    EXPECT_EQ(term->GetVariantPart(0, 0)->text[0], '%');
}

} // namespace variant_editing_test
} // namespace
} // namespace feframework::testing
