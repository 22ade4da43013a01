// The shared operations of the clause transfer: government lookups, words
// put in front of groups, form-code and variant rewrites, and the tests of
// government codes.
#include "transfer/transfer_operations.h"

#include "clause_builder.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

// Runs the clause transfer's helpers one at a time on small hand-made clauses. Items sets up the
// words, each with a code string, a text closed by '#' and optional pairs of paradigm and form;
// Groups then says which item heads each group. The helper under test works on the shared context,
// so its effect shows both in its reference arguments and in the items, read back with TextOf, At
// and PairsOf. Item and group numbers start at 1, code positions at 0.
class TransferOperations : public ClauseChunk {};

TEST_F(TransferOperations, ModeSets) {
    // The zero character must not count as a member, which a plain strchr search would get wrong
    // by matching the terminator. Mode 'q' has no match even for 'n', which is in the set of 'l'.
    const struct {
        char mode;
        char c;
        int want;
    } kCases[] = {
        {'l', '-', 0}, {'l', 'n', 1}, {'l', '=', 1}, {'t', '\x7F', 1},
        {'t', 'q', 0}, {'z', '/', 1}, {'7', '+', 1}, {'=', '\xB4', 1},
        {'f', ')', 1}, {'f', 0, 0},   {'q', 'n', 0}, {'=', 'n', 0},
    };
    for (const auto &c : kCases)
        EXPECT_EQ(IsCodeInModeSet(*context, c.mode, c.c), c.want) << c.mode << " " << c.c;
}

TEST_F(TransferOperations, CaseDigitAcceptsOnlyDecimalDigits) {
    const struct {
        char digit;
        int want;
    } kCases[] = {{'3', 3}, {'0', 0}, {'9', 9}, {'$', 0}, {'a', 0}, {'\xF0', 0}};
    for (const auto &c : kCases) {
        // The digit stands at position 3 of the item before the group. Any other character there,
        // a high byte included, must give 0.
        Items({{Code("p00", {{3, c.digit}}), "of#"}, {Code("n"), "x#"}});
        Groups({1, 2});
        // Starting at -1 shows that a 0 was written and not just left over.
        std::int16_t value = -1;
        GetCaseDigitAndNegation(*context, 2, 5, value);
        EXPECT_EQ(value, c.want) << c.digit;
    }
}

TEST_F(TransferOperations, NegationBeforeAParticiple) {
    Items({{Code("v"), "a#"}, {Code("d"), "b#"}, {Code("e003"), "x#"}, {Code("n0f"), "y#"}});
    Groups({1, 2, 3, 4});
    context->transfer.negationPending = 1;
    std::int16_t value = -1;
    // The case comes from item 3, the word before group 4: "e003" has '3' at position 3. The
    // negation goes in front of that word, and the pending mark is used up.
    GetCaseDigitAndNegation(*context, 4, 1, value);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(TextOf(3), RU("не ") + "x#");
    EXPECT_EQ(context->transfer.negationPending, 0);
    // Not past the bound: no negation.
    Items({{Code("v"), "a#"}, {Code("d"), "b#"}, {Code("e003"), "x#"}, {Code("n0f"), "y#"}});
    Groups({1, 2, 3, 4});
    GetCaseDigitAndNegation(*context, 4, 2, value);
    EXPECT_EQ(TextOf(3), "x#");
}

TEST_F(TransferOperations, AMainVerbAfterAnAuxiliaryKeepsItsGovernment) {
    // "can help the girl" (4 'm'), "will help" (4 'f'), "is helping" (4 '0'):
    // the group's head is the main verb (18 'i'), which governs as its verb
    // does although position 5 is '0'. A group with 18 '0' and 5 '0' asks for
    // nothing; without a government letter there is no case.
    const struct {
        char p4;
        char p15;
        char p18;
        int want;
    } kCases[] = {
        {'m', 'd', 'i', 2}, {'f', 'd', 'i', 2}, {'0', 'd', 'i', 2}, {'m', '3', 'i', 2},
        {'m', 'c', 'i', 5}, {'0', '0', 'i', 0}, {'m', 'd', '0', 0}, {'0', 'd', '0', 0},
    };
    for (const auto &c : kCases) {
        std::int16_t caseNo = -1;
        char text[16] = "junk";
        const std::string code = Code("v000", {{4, c.p4}, {15, c.p15}, {18, c.p18}});
        GetGovernmentOfVerbCode(*context, code.c_str(), caseNo, text, 1);
        EXPECT_EQ(caseNo, c.want) << c.p4 << " " << c.p15 << " " << c.p18;
    }
}

TEST_F(TransferOperations, GovernmentLookups) {
    std::int16_t caseNo = -1;
    // The leftover "junk" lets the first lookup prove that it empties the text when there is no
    // government.
    char text[16] = "junk";
    // Position 18 '0': position 5 '0' asks for nothing, else position 15.
    GetGovernmentOfVerbCode(*context, Code("v").c_str(), caseNo, text, 1);
    EXPECT_EQ(caseNo, 0);
    EXPECT_STREQ(text, "");
    // The 'x' falls on position 5, so position 15 is now consulted: 't' gives case 3 and 's' gives
    // 4.
    GetGovernmentOfVerbCode(*context, Code("v0000x", {{15, 't'}}).c_str(), caseNo, text, 1);
    EXPECT_EQ(caseNo, 3);
    GetGovernmentOfVerbCode(*context, Code("v0000x", {{15, 's'}}).c_str(), caseNo, text, 1);
    EXPECT_EQ(caseNo, 4);
    // With 18 no longer '0', the letter at 15 counts without anything being set at 5.
    GetGovernmentOfVerbCode(*context, Code("v", {{15, 'f'}, {18, 'x'}}).c_str(), caseNo, text, 1);
    EXPECT_EQ(caseNo, 3);

    Items({{Code("n00000x"), "name#"}, {Code("n"), "x#"}});
    Groups({1, 2});
    // This lookup also changes the governor: besides returning case 4 it replaces the text of item
    // 1.
    GetGovernmentAtPos17(*context, 2, caseNo, text);
    EXPECT_EQ(caseNo, 4);
    EXPECT_EQ(TextOf(1), RU("наз#"));

    // Position 8 't' of a 'g' word whose text begins "при": case 1; any
    // other: 3; a negated group negates the governor; 'm' at 4 links.
    Items({{Code("eg00m000t"), RU("при ") + "x#"}, {Code("n0f"), "y#"}});
    Groups({1, 2});
    std::int16_t flag = 0;
    GetGovernmentAtPos8(*context, 2, caseNo, text, flag);
    EXPECT_EQ(caseNo, 1);
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(TextOf(1), RU("не при ") + "x#");
    // Group 4 is the infinitive two groups on from group 2, so position 8 of item 1 turns from 'b'
    // to 'd'.
    Items({{Code("e000z000b"), "x#"}, {Code("n"), "y#"}, {Code("v"), "z#"}, {Code("i"), "w#"}});
    Groups({1, 2, 3, 4});
    GetGovernmentAtPos8(*context, 2, caseNo, text, flag);
    EXPECT_EQ(At(1, 8), 'd'); // an infinitive two groups on marks the governor
    // The same clause without the infinitive: position 8 keeps its 'b'.
    Items({{Code("e000z000b"), "x#"}, {Code("n"), "y#"}, {Code("v"), "z#"}});
    Groups({1, 2, 3});
    GetGovernmentAtPos8(*context, 2, caseNo, text, flag);
    EXPECT_EQ(caseNo, 3);
    EXPECT_EQ(At(1, 8), 'b');

    // A 'g' noun that names no preposition governs the genitive.
    Items({{Code("ng"), "x#"}, {Code("n"), "y#"}});
    Groups({1, 2});
    // The lookups above share this flag and the first of them set it to 2, so it is cleared before
    // checking that this one leaves it at 0.
    flag = 0;
    GetGovernmentAtPos7(*context, 2, caseNo, text, flag);
    EXPECT_EQ(caseNo, 1);
    EXPECT_EQ(flag, 0);
}

TEST_F(TransferOperations, PrependClauseWordSeparators) {
    // "котор" is joined by '&', the separator between words of one text that have their own form
    // pairs; the conjunctions take a blank. An empty text, "@#", leaves nothing to separate, so
    // the word stands alone before '#'.
    const struct {
        std::string word;
        std::string text;
        std::string want;
    } kCases[] = {
        {RU("когда"), "go#", RU("когда") + " go#"}, {RU("что"), "go#", RU("что") + " go#"},
        {RU("чтобы"), "go#", RU("чтобы") + " go#"}, {RU("котор"), "go#", RU("котор") + "&go#"},
        {RU("котор"), "@#", RU("котор") + "#"},
    };
    for (const auto &c : kCases) {
        Items({{Code("c"), "and#"}, {Code("v"), c.text}});
        // Group 1 is item 2 here, so the word must land before the verb and not before the opening
        // "and".
        Groups({2}, 1);
        std::int16_t flag = 5;
        PrependClauseWord(*context, 1, c.word.c_str(), flag);
        EXPECT_EQ(TextOf(2), c.want) << c.text;
        EXPECT_EQ(flag, 5);
    }
    // An infinitive after an 'f' word: the word goes in front of that word.
    Items({{Code("f"), "to#"}, {Code("i"), "go#"}});
    Groups({1, 2});
    // The flag tells the two outcomes apart: 5 survived every case above, while moving the word to
    // the item before the infinitive clears it.
    std::int16_t flag = 5;
    PrependClauseWord(*context, 2, RU("чтобы").c_str(), flag);
    EXPECT_EQ(TextOf(1), RU("чтобы") + " to#");
    EXPECT_EQ(TextOf(2), "go#");
    EXPECT_EQ(flag, 0);
}

TEST_F(TransferOperations, InsertGroupWord) {
    // In an empty text the paradigm decides the ending: a fixed text gives "W#", any other tried
    // here "W #". A leading comma stays first, so ", x#" becomes ", W x#".
    const struct {
        std::string text;
        std::int16_t paradigm;
        std::string want;
    } kCases[] = {
        {"@#", kFixedTextParadigm, "W#"},
        {"@#", 100, "W #"},
        {", x#", 100, ", W x#"},
        {"x#", 100, "W x#"},
    };
    for (const auto &c : kCases) {
        Items({{Code("n"), "a#"}, {Code("n"), c.text, {{c.paradigm, 1}}}});
        Groups({1, 2});
        InsertGroupWord(*context, 2, "W");
        EXPECT_EQ(TextOf(2), c.want) << c.text;
    }
    Items({{Code("n"), "a#"}});
    Groups({1});
    InsertGroupWord(*context, 1, "W"); // group 1: the item after the clause start
    EXPECT_EQ(TextOf(1), "W a#");
    // An empty word must change nothing, not even add a blank.
    InsertGroupWord(*context, 1, "");
    EXPECT_EQ(TextOf(1), "W a#");
}

TEST_F(TransferOperations, InsertSubordinatingWord) {
    Items({{Code("c"), "and#"}, {Code("n"), "@#"}, {Code("v"), "go#"}});
    Groups({1, 2, 3});
    // The empty item of group 2 takes the conjunction itself, with no comma.
    InsertSubordinatingWord(*context, 0xAF, 2, 3);
    EXPECT_EQ(TextOf(2), RU("что") + "#");
    // Another marker: the word before group h and ", что"; that item empties.
    Items(
        {{Code("c"), "and#"}, {Code("n"), ",#"}, {Code("d"), RU("так") + "#"}, {Code("v"), "go#"}});
    Groups({1, 2, 3, 4});
    // Group 4 is the verb, so the word before it is item 3. Its "так" moves behind the comma of
    // item 2, which then reads ", так, что #".
    InsertSubordinatingWord(*context, 'q', 2, 4);
    EXPECT_EQ(TextOf(2), ", " + RU("так, что") + " #");
    EXPECT_EQ(TextOf(3), "#");
}

TEST_F(TransferOperations, TakeItemText) {
    // The word is cut at 20 characters, so the receiving array needs at least 21 bytes. The item
    // is left as "@#" in every row, even when its text was "" or "#".
    const struct {
        std::string text;
        std::string word;
    } kCases[] = {
        {"abc#", "abc"},
        {"@#", ""},
        {"#", ""},
        {"", ""},
        {std::string(40, 'z') + "#", std::string(20, 'z')},
    };
    for (const auto &c : kCases) {
        Items({{Code("n"), c.text}});
        // The old contents make a missing terminator visible in the rows that expect an empty
        // word.
        char word[32] = "junk";
        TakeItemText(*context, 1, word);
        EXPECT_EQ(std::string(word), c.word) << c.text;
        EXPECT_EQ(TextOf(1), "@#");
    }
}

TEST_F(TransferOperations, SetGroupWordForms) {
    Items({{Code("n"), "a#"},
           {Code("a"), "b&c#", {{350, 2}, {100, 2}}},
           {Code("v0000a"), "d&e&f#", {{450, 5}, {100, 111}, {450, 1003}}}});
    Groups({1, 3});
    // Group 2 covers items 2 and 3, and each '&' part of a text has its own pair. The old verb
    // form does not matter: 5 and 1003 both become 1011, which is the 10 passed in, 1 for 'g' and
    // 1000 for the reflexive. The 'a' at position 5 is then reset to '0'.
    SetGroupWordForms(*context, 2, 10, 'g');
    EXPECT_EQ(PairsOf(2)[0], (Pair{350, 3}));    // adjective: + 1 for 'g'
    EXPECT_EQ(PairsOf(2)[1], (Pair{100, 2}));    // noun form kept
    EXPECT_EQ(PairsOf(3)[0], (Pair{450, 1011})); // 'a' at 5: reflexive
    EXPECT_EQ(PairsOf(3)[1], (Pair{100, 112}));  // form 111 grows
    EXPECT_EQ(PairsOf(3)[2], (Pair{450, 1011}));
    EXPECT_EQ(At(3, 5), '0');

    Items({{Code("n"), "a#"}, {Code("v"), "d&e#", {{450, 5}, {350, 1}}}});
    Groups({1, 2});
    // The limit on the verb form holds back only the verb pair; the adjective pair still moves
    // from 1 to 4.
    SetGroupWordForms(*context, 2, 1000, '0');
    EXPECT_EQ(PairsOf(2)[0], (Pair{450, 5})); // a verb form of 1000 or more sets nothing
    EXPECT_EQ(PairsOf(2)[1], (Pair{350, 4})); // + 3 for letter '0'
}

TEST_F(TransferOperations, SetParticleClass) {
    const struct {
        const char *name;
        std::string q;
        std::string r;
        char cls;
        char pos2;
        char pos3;
        int flag;
    } kCases[] = {
        {"l before a noun", "0lf5", "n", 'p', '0', '5', 0},
        {"l before a verb", "0l05", "v", 'd', '0', '5', 7},
        {"before an adverb", "0005", "d", 'd', '0', '5', 7},
        {"before a comma", "0005", ",", 'd', '0', '5', 7},
        {"before a noun", "0005", "n", 'p', '0', '0', 7},
    };
    for (const auto &c : kCases) {
        // The first item starts with class '0' and the next item settles it: a verb, adverb or
        // comma makes it 'd', a noun 'p'. Becoming 'p' normally clears position 3, but with 'l' at
        // position 1 the '5' stays, the 'f' at position 2 goes, and the flag drops to 0.
        Items({{Code(c.q), "x#"}, {Code(c.r), "y#"}});
        Groups({1, 2});
        std::int16_t flag = 7;
        SetParticleClass(*context, 1, flag);
        EXPECT_EQ(At(1, 0), c.cls) << c.name;
        EXPECT_EQ(At(1, 2), c.pos2) << c.name;
        EXPECT_EQ(At(1, 3), c.pos3) << c.name;
        EXPECT_EQ(flag, c.flag) << c.name;
    }
}

TEST_F(TransferOperations, AdverbParticleRules) {
    Items({{Code("d00w"), "x#"}, {Code("v"), "go#"}});
    // 'w' at position 3 empties the particle's own text.
    ApplyAdverbParticleRules(*context, 1, 0);
    EXPECT_EQ(TextOf(1), "@#");
    Items({{Code("d00\xEE"), "x#"}, {Code("v"), "go#", {{450, 1}}}});
    // Here the verb in item 2 is rewritten, and its pair must change along with the text: 450
    // gives way to 407, while form 1 stays.
    ApplyAdverbParticleRules(*context, 1, 2);
    EXPECT_EQ(TextOf(2), RU("переключ#"));
    EXPECT_EQ(PairsOf(2)[0], (Pair{407, 1}));
    Items({{Code("d000c"), "too#"}, {Code("d"), "much#"}});
    // This rule reads position 4, where "d000c" has its 'c', and the following adverb is part of
    // the case.
    ApplyAdverbParticleRules(*context, 1, 0);
    EXPECT_EQ(TextOf(1), RU("слишком#"));
}

TEST_F(TransferOperations, MarkedNounsAndPronouns) {
    // Position 6 carries the mark, 'p' or 'i', and counts only for classes 'n' and 'm'. A '3' at
    // position 1 takes an 'm' word out again.
    const struct {
        std::string code;
        int want;
    } kCases[] = {{"n00000p", 1}, {"n00000i", 1}, {"n00000x", 0},
                  {"m00000p", 1}, {"m30000p", 0}, {"v00000p", 0}};
    for (const auto &c : kCases) {
        Items({{Code(c.code), "x#"}});
        EXPECT_EQ(IsMarkedNounOrPronoun(*context, 1), c.want) << c.code;
    }
}

TEST_F(TransferOperations, RelativePronounAgreesWithTheNoun) {
    // "a book to read": the empty "to" takes "котор", the infinitive the
    // singular form.
    Items({{Code("n", {{9, 'g'}, {10, '5'}}), "x#"},
           {Code("f"), "@#"},
           {Code("i"), RU("читать#"), {{450, 2}}}});
    Groups({1, 3});
    // The noun's code supplies the agreement: position 10 goes to agreementGender and position 9
    // to subjectGender. The pronoun, with its own comma, fills empty item 2, which stands before
    // the infinitive that heads group 2.
    InsertRelativePronoun(*context, 1, 2, 5);
    EXPECT_EQ(context->transfer.agreementGender, '5');
    EXPECT_EQ(context->transfer.subjectGender, 'g');
    EXPECT_EQ(context->transfer.agreementNumber, 1);
    EXPECT_EQ(TextOf(2), ", " + RU("котор") + "#");
    // "котор" in the feminine nominative.
    EXPECT_EQ(PairsOf(2)[0], (Pair{369, 8}));
    EXPECT_EQ(PairsOf(2)[1].first, kFixedTextParadigm);
    EXPECT_EQ(PairsOf(3)[0], (Pair{450, 3}));
    EXPECT_EQ(At(3, 5), '0');
}

TEST_F(TransferOperations, InfinitiveAfterAPrepositionOrAdjective) {
    Items({{Code("p"), "of#"}, {Code("i"), "go#", {{450, 2}}}});
    Groups({1, 2});
    std::int16_t stop = 0;
    std::int16_t flag = 5;
    // After a preposition the call only raises stop and leaves the infinitive's text as it was.
    LinkInfinitiveToGovernor(*context, 2, 5, stop, 'l', flag);
    EXPECT_EQ(stop, 1);
    EXPECT_EQ(TextOf(2), "go#");
    // Any other governor in mode 'l': "чтобы" in front.
    Items({{Code("v"), "came#"}, {Code("i"), "go#", {{450, 2}}}});
    Groups({1, 2});
    // The first call left stop at 1, so it must be cleared for the later check to mean anything.
    stop = 0;
    LinkInfinitiveToGovernor(*context, 2, 5, stop, 'l', flag);
    EXPECT_EQ(stop, 0);
    // Only the last 9 bytes are compared, 5 for "чтобы" and 4 for " go#", so whatever precedes the
    // conjunction is left open.
    EXPECT_EQ(TextOf(2).substr(TextOf(2).size() - 9), RU("чтобы") + " go#");
}

} // namespace
} // namespace erxlat::testing
