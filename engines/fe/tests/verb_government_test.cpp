// Verb government: codes, government marks and the governor of a complement, on
// hand-analysed segments.
#include "clause_builder.h"

#include "syntax/verb_government.h"

#include <string>

namespace fexlat::testing {
namespace {

// Builds small analysed segments and checks which verb governs a complement. A verb can govern
// through its government code or through a mark in one of its variants, so the helpers set both.
class VerbGovernmentTest : public ClauseTest {
protected:
    // A verb with its government code at code[8], a preposition of the kind and its noun.
    void VerbAndComplement(char government, char preposition, const std::string &variants) {
        // The preposition's kind is in code 4 and the marker for its variants in code 6: '^' for
        // kind 'a', ']' for the others. The word stays "de" even for kind 'a', so the codes alone
        // must decide.
        Items({{Code0("v0", {{8, government}}), "parle", variants},
               {Code0("p0", {{4, preposition}, {6, preposition == 'a' ? '^' : ']'}}), "de"},
               {"n0", "voyage"}});
        // The noun is item 3 but shares group 2 with its preposition, so a question about the noun
        // has to find the preposition through the group.
        Groups({{1, 1}, {2, 3}});
        Boundaries({1, 3});
    }
    // Keeps only the low byte of each character, so it suits texts whose characters fit in one
    // byte.
    std::string Wide(const vocab32::CWideString &text) {
        std::string out;
        for (int i = 0; i < text.Length(); ++i)
            out += static_cast<char>(text.CharAt(i));
        return out;
    }
};

// An equal letter is not enough: 'm' accepts 'm', but 't' and '0' refuse themselves. Some codes
// take several prepositions, as '1' takes both 'a' and 'd', and 0x1F takes both 't' and 'd'.
TEST_F(VerbGovernmentTest, GovernmentCodesAcceptTheirPrepositions) {
    struct Case {
        unsigned char preposition;
        unsigned char code;
        bool accepted;
    };
    const Case cases[] = {
        {'a', '1', true},  {'d', '1', true},  {'a', 'd', false}, {'m', 'm', true},
        {'m', '5', true},  {'m', 'a', false}, {'t', 't', false}, {'t', 0x1F, true},
        {'d', 0x1F, true}, {'z', 'z', true},  {'z', 'y', false}, {'0', '0', false},
        {'a', 0, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GovernmentAccepts(c.preposition, c.code), c.accepted)
            << c.preposition << " " << static_cast<int>(c.code);
}

// Both lookups return a place in the codes, not the code found there, and 0 when nothing is
// governed. A verb normally uses places 8 and 9, but 's' at place 25 moves it to 12 and 11. A '0'
// at the government place makes both results 0.
TEST_F(VerbGovernmentTest, CodePositionsByClassAndAuxiliary) {
    struct Case {
        std::string code;
        int government;
        int preposition;
    };
    const Case cases[] = {
        {Code0("v0", {{8, 'd'}}), 8, 9},
        {Code0("v0", {{8, '0'}}), 0, 0},
        {Code0("v0", {{25, 's'}, {12, 'a'}}), 12, 11},
        {Code0("n0", {{7, 'd'}}), 7, 4},
        {Code0("a0", {{7, '0'}}), 0, 0},
        {Code0("dn", {{7, 'a'}}), 7, 4},
        {Code0("d0", {{7, 'a'}}), 7, 9},
        {Code0("v\xE2", {{7, 'a'}}), 7, 25},
        {Code0("e\xE2", {{7, 'a'}}), 0, 0},
        {Code0("c0", {{7, 'a'}}), 0, 0},
    };
    for (const Case &c : cases) {
        Items({{c.code}});
        OneItemGroups();
        EXPECT_EQ(GetGovernmentCodeIndex(*context, 1), c.government) << c.code;
        EXPECT_EQ(GetGovernmentPrepositionIndex(*context, 1), c.preposition) << c.code;
    }
    // The last item of the group decides.
    Items({{"p0"}, {Code0("n0", {{7, 'd'}})}});
    // Both items now form one group. The noun comes last, so the answer is its place 7 and the
    // preposition in front has no say.
    Groups({{1, 2}});
    EXPECT_EQ(GetGovernmentCodeIndex(*context, 1), 7);
}

// The place that counts depends on the class: 5 for a verb, 9 for a noun, 8 for an adjective. An
// item with none of these readings counts as open.
TEST_F(VerbGovernmentTest, OpenValencyCodes) {
    struct Case {
        std::string code;
        int open;
    };
    const Case cases[] = {
        {"c0", 1}, // no v, a or n reading
        {Code0("v0", {{5, 'a'}}), 1},
        {Code0("v0", {{5, '6'}}), 0},
        {Code0("n0", {{9, 'x'}}), 0},
        {Code0("n0", {{9, '1'}}), 1},
        {Code0("a0", {{8, 'm'}}), 0},
    };
    for (const Case &c : cases) {
        Items({{c.code}});
        OneItemGroups();
        EXPECT_EQ(HasOpenValencyCode(*context, 1), c.open) << c.code;
    }
}

TEST_F(VerbGovernmentTest, ComplementPrepositionCodes) {
    Items({{Code0("p0", {{4, 'a'}})},
           {"n0"},
           {Code0("t0", {{4, 'c'}})},
           {"n0"},
           {Code0("m0", {{7, 'd'}})},
           {"n0"}});
    // The argument is a group number, not an item number. Group 2 starts at item 3, whose 'c' is
    // reported as 'd'; group 3 is the lone 'm' item, read at place 7. A group without a
    // preposition and the nonexistent group 9 both give '0'.
    Groups({{1, 2}, {3, 4}, {5, 5}, {6, 6}});
    EXPECT_EQ(GetComplementPrepositionCode(*context, 1), 'a');
    EXPECT_EQ(GetComplementPrepositionCode(*context, 2), 'd');
    EXPECT_EQ(GetComplementPrepositionCode(*context, 3), 'd');
    EXPECT_EQ(GetComplementPrepositionCode(*context, 4), '0');
    EXPECT_EQ(GetComplementPrepositionCode(*context, 9), '0');
}

TEST_F(VerbGovernmentTest, TheGovernorOfAComplementByCodes) {
    struct Case {
        char government;
        char preposition;
        int governor;
    };
    const Case cases[] = {
        {'1', 'a', 1}, {'1', 'd', 1}, {'m', 'm', 1}, {'m', 'a', 0},
        {'t', 't', 0}, {'0', 'd', 0}, {'d', 'd', 1}, {'d', 'h', 0},
    };
    for (const Case &c : cases) {
        // The variant carries no government mark, so the result rests on code 8 alone: 'd' governs
        // kind 'd' but not 'h'.
        VerbAndComplement(c.government, c.preposition, "V:0:speak");
        EXPECT_EQ(FindVerbGoverningComplement(*context, 1, 3), c.governor)
            << c.government << " " << c.preposition;
    }
    // A complement without a preposition is governed only as an infinitive.
    Items({{Code0("v0", {{8, '1'}})}, {"n0"}, {"b0"}});
    OneItemGroups();
    EXPECT_EQ(FindVerbGoverningComplement(*context, 1, 2), 0);
    EXPECT_EQ(FindVerbGoverningComplement(*context, 1, 3), 1);
    // Both codes change together, and after that even the infinitive, governed a moment ago, has
    // no governor.
    SetCodeOf(1, 1, '\xE2');
    SetCodeOf(1, 8, '0');
    EXPECT_EQ(FindVerbGoverningComplement(*context, 1, 3), 0);
}

TEST_F(VerbGovernmentTest, AClitcBeforeItsVerbIsAnAComplement) {
    // "lui parle": the clitic of class 'm' in the verb's phrase.
    Items({{"m0", "lui"}, {Code0("v0", {{8, 'a'}}), "parle"}});
    OneItemGroups();
    // The verb's phrase now covers items 1 and 2, so the clitic counts as an 'a' complement and
    // matches the verb's code 'a'.
    Phrase(2, 1, 2);
    EXPECT_EQ(FindVerbGoverningComplement(*context, 2, 1), 2);
    // Outside the verb's phrase it carries no preposition.
    Phrase(2, 2, 2);
    EXPECT_EQ(FindVerbGoverningComplement(*context, 2, 1), 0);
}

TEST_F(VerbGovernmentTest, AMarkedVariantWithAGovernmentMarkGoverns) {
    // "dépendre de": the variant marked ']' for "de" holds 0xA7 "2on"; the code is '0'.
    VerbAndComplement('0', 'd',
                      "V:0:depend|L:0:]depend\xA7"
                      "2on");
    // The digit is read before any text is taken, because taking the text removes the mark that
    // holds it.
    EXPECT_EQ(GetVariantGovernmentDigit(*context, 1, ']'), '2');
    EXPECT_EQ(FindVerbGoverningComplement(*context, 1, 3), 1);
    // 0xA7 "0": no digit, so no governor; the text is still taken.
    VerbAndComplement('0', 'd',
                      "L:0:]depend\xA7"
                      "0on");
    // '0' is returned both for a mark that says 0 and for a marker no variant has, so the digit
    // alone cannot tell the two apart.
    EXPECT_EQ(GetVariantGovernmentDigit(*context, 1, ']'), '0');
    EXPECT_EQ(FindVerbGoverningComplement(*context, 1, 3), 0);
    EXPECT_EQ(Wide(TakeVariantPrepositionText(*context, 1, ']')), "on");
    // No variant with the marker.
    EXPECT_EQ(GetVariantGovernmentDigit(*context, 1, '^'), '0');
    EXPECT_TRUE(TakeVariantPrepositionText(*context, 1, '^').IsEmpty());
}

TEST_F(VerbGovernmentTest, TakingThePrepositionTextRemovesTheMark) {
    struct Case {
        const char *name;
        std::string variants;
        std::string text;
        std::string after;
    };
    // The expected strings show paradigms as numbers, so the one for "V" is looked up here;
    // literal parts show as 32000.
    const int think = ParadigmOf("V");
    const std::string t = std::to_string(think);
    const Case cases[] = {
        {"a later part of the mark alone goes",
         "V:0:^think;L:0:\xA7"
         "2about",
         "about", t + ":0:^think"},
        {"a part with a word is cut",
         "L:0:^go\xA7"
         "2on",
         "on", "32000:0:^go"},
        {"a mark without text",
         "L:0:^go\xA7"
         "2",
         "@",
         "32000:0:^go\xA7"
         "2"},
        {"the only part of the only variant",
         "L:0:^\xA7"
         "2on",
         "on", "32000:0:@"},
        {"the only part of a second variant",
         "V:0:think|L:0:^\xA7"
         "2on",
         "on", t + ":0:think"},
    };
    for (const Case &c : cases) {
        // Each case needs a fresh item, since taking the text rewrites the variants. A variant
        // emptied by the cut is dropped if another remains; if it was the only one, "@" stands in
        // its place. A mark without text yields "@" and stays.
        Items({{"v0", "pense", c.variants}});
        OneItemGroups();
        EXPECT_EQ(Wide(TakeVariantPrepositionText(*context, 1, '^')), c.text) << c.name;
        EXPECT_EQ(Variants(1), c.after) << c.name;
    }
}

TEST_F(VerbGovernmentTest, ChoosingAMarkedVariant) {
    const std::string v = std::to_string(ParadigmOf("V"));
    // The variants marked '^' stay; the marker goes with the keep.
    Items({{"v0", "pense", "V:0:think|V:0:^think of"}});
    OneItemGroups();
    ChooseMarkedVariant(*context, 1, '^');
    EXPECT_EQ(Variants(1), v + ":0:think of");
    // A marker followed by a government mark drops the marked variants.
    Items({{"v0", "pense",
            "V:0:think|L:0:^\xA7"
            "2about"}});
    OneItemGroups();
    // Here '^' is followed directly by 0xA7, so the choice is reversed: the marked variant goes
    // and the plain "think" stays.
    ChooseMarkedVariant(*context, 1, '^');
    EXPECT_EQ(Variants(1), v + ":0:think");
    // Nothing marked: nothing changes.
    ChooseMarkedVariant(*context, 1, ']');
    EXPECT_EQ(Variants(1), v + ":0:think");
}

TEST_F(VerbGovernmentTest, TheObjectGroupAfterAVerb) {
    // "parle à Marie": the verb governs the group led by "à".
    Items({{Code0("v0", {{8, 'a'}}), "parle"},
           {Code0("p0", {{4, 'a'}}), FR("à")},
           {"n0", "Marie"},
           {"."}});
    Groups({{1, 1}, {2, 3}, {4, 4}});
    Boundaries({1, 4});
    // The noun is item 3, but the result is 2, the group that the preposition leads.
    EXPECT_EQ(FindObjectGroupAfterVerb(*context, 1, 1, 4), 2);
    // A noun that is already the direct object, or a verb that governs nothing.
    Fill(W().directObjects, {3});
    // Item 3 is now listed as a direct object, so its group is passed over although the verb's
    // code still accepts 'a'.
    EXPECT_EQ(FindObjectGroupAfterVerb(*context, 1, 1, 4), 0);
    // The list is emptied first so that the next 0 can come only from the verb's code.
    Fill(W().directObjects, {});
    SetCodeOf(1, 8, '0');
    EXPECT_EQ(FindObjectGroupAfterVerb(*context, 1, 1, 4), 0);
}

} // namespace
} // namespace fexlat::testing
