// The end of a governing verb's span and the form codes of the clause tail:
// "не" before the verb, "никак" for "люб", the object case letter, the hand
// over to the next verb, the tail's adjective and verb form codes and the
// opening of a subordinate clause.
#include "transfer/clause_tail.h"

#include "clause_builder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace erxlat::testing {
namespace {

// Drives the closing steps of a verb group directly, without the sentence walk, and checks what
// they leave in the items, in the transfer state and in the verb code. The code is a separate
// string in the fixture: functions write into it through code.data(), so a test can set a
// position, make the call and read the same position back. Complete runs the closing step for one
// group, while other tests call EndVerbSpan, SetTailFormCodes or OpenSubordinateClause themselves.
// Items, groups and flags must be set before the call. Cases in one loop share the context and
// code, so they set the inputs they depend on again.
class VerbSpan : public ClauseChunk {
protected:
    void SetUp() override {
        ClauseChunk::SetUp();
        context->transfer.clauseLevel = 1;
        code = Code("v");
    }
    void Complete(int group) { CompleteVerbGroup(*context, group, code.data()); }
    std::string code;
};

// The negation goes after a leading comma or "чтобы" but before any other word: ", дела#" becomes
// ", не дела#", not "не , дела#". The flag is used up even when the text already starts with "не";
// otherwise it would stay set for a later verb.
TEST_F(VerbSpan, PendingNegationPutsNeBeforeTheVerb) {
    struct Case {
        std::string text;
        std::string want;
        std::int16_t paradigm = 450;
    };
    const Case cases[] = {
        {"@#", RU("не#")},
        {"-#", RU("не#")},
        {RU(", чтобы#"), RU(", чтобы не#")},
        {RU("чтобы#"), RU("чтобы не#")},
        {", #", RU(", не#")},
        {RU(", дела#"), RU(", не дела#")},
        // An empty word becomes "не"; a verb written after an empty stem
        // (покупать, paradigm 421) keeps its stem and gets "не" as a word.
        {"#", RU("не#"), kFixedTextParadigm},
        {"#", RU("не #"), 421},
        {RU("дела#"), RU("не дела#")},
        // Already negated: not doubled.
        {RU("не дела#"), RU("не дела#")},
    };
    for (const Case &c : cases) {
        Items({{Code("v"), c.text, {{c.paradigm, 5}}}, {Code("."), ".#"}});
        // The numbers are the last item of each group, so here the verb and the full stop each
        // form a group of their own.
        Groups({1, 2});
        context->transfer.negationPending = 1;
        // A blank mark means that no infinitive clause is open. With 'i' here the negation would
        // stay pending and the text unchanged, as the next test shows.
        context->transfer.infinitiveClauseMark = ' ';
        Complete(1);
        EXPECT_EQ(TextOf(1), c.want) << c.text;
        EXPECT_EQ(context->transfer.negationPending, 0) << c.text;
    }
}

// Two exceptions to the plain "не": "есть" is replaced as a whole word, and an open infinitive
// clause blocks the step.
TEST_F(VerbSpan, NegatedEstBecomesNetAndAnOpenedClauseKeepsTheNegation) {
    Items({{Code("m"), RU("у меня#")}, {Code("v"), RU("есть#"), {{450, 5}}}, {Code("."), ".#"}});
    // Group 1 ends at item 2, so it holds both "у меня" and the verb. The negation must find the
    // verb inside the group and leave the group's first item alone.
    Groups({2, 3});
    context->transfer.negationPending = 1;
    Complete(1);
    EXPECT_EQ(TextOf(1), RU("у меня#"));
    EXPECT_EQ(TextOf(2), RU("нет#"));

    Items({{Code("v"), RU("дела#"), {{450, 5}}}, {Code("."), ".#"}});
    Groups({1, 2});
    context->transfer.negationPending = 1;
    // The mark makes the same call leave the verb as it is and keep the flag at 1, so the negation
    // is not lost.
    context->transfer.infinitiveClauseMark = 'i';
    Complete(1);
    EXPECT_EQ(TextOf(1), RU("дела#"));
    EXPECT_EQ(context->transfer.negationPending, 1);
}

// Either trigger is enough: a pending negation, or 'я' at position 26 of the verb item's own code.
// The text and paradigm must change together, since "никак" is inflected by 324 and not by 305.
// The stem alone does not decide, because "люб" under 306 is left as it is.
TEST_F(VerbSpan, AnyInTheObjectBecomesNoneOnlyUnderNegationOrTheVerbsMark) {
    struct Case {
        const char *what;
        std::int16_t pending;
        char position26;
        std::int16_t paradigm;
        std::string want;
        std::int16_t wantParadigm;
    };
    const Case cases[] = {
        {"negated", 1, '0', 305, RU("никак#"), 324},
        {"verb mark", 0, RU("я")[0], 305, RU("никак#"), 324},
        {"plain", 0, '0', 305, RU("люб#"), 305},
        {"other paradigm", 1, '0', 306, RU("люб#"), 306},
    };
    for (const Case &c : cases) {
        Items({{Code("v", {{26, c.position26}}), RU("име#"), {{450, 5}}},
               {Code("a"), RU("люб#"), {{c.paradigm, 1}}},
               {Code("n"), RU("книг#"), {{5, 1}}},
               {Code("."), ".#"}});
        // Group 2 runs from item 2 to item 3, so the object is the adjective with its noun, and
        // the word to change is not the group's last item.
        Groups({1, 3, 4});
        context->transfer.negationPending = c.pending;
        context->transfer.infinitiveClauseMark = ' ';
        context->transfer.objectGroup = 2;
        Complete(1);
        EXPECT_EQ(TextOf(2), c.want) << c.what;
        EXPECT_EQ(Item(2).paradigms[0], c.wantParadigm) << c.what;
    }
}

// Position 15 is translated once an object is known: 'f' gives 'd', 'b' gives 's', and another
// letter such as 'x' gives '0'. A second object overrides this, so 'f' with second object group 3
// also ends as '0'.
TEST_F(VerbSpan, ObjectCaseLetterOfTheVerbCodeIsRewritten) {
    struct Case {
        char before;
        std::int16_t second;
        char after;
    };
    for (const Case &c :
         {Case{'f', 0, 'd'}, Case{'b', 0, 's'}, Case{'x', 0, '0'}, Case{'f', 3, '0'}}) {
        Items({{Code("v"), RU("да#"), {{450, 5}}}, {Code("n"), RU("книг#"), {{5, 1}}}});
        Groups({1, 2});
        context->transfer.objectGroup = 2;
        context->transfer.secondObjectGroup = c.second;
        code[15] = c.before;
        Complete(1);
        EXPECT_EQ(code[15], c.after) << c.before << c.second;
    }
    // Without an object the letter stays.
    context->transfer.objectGroup = 0;
    // The letter is set again because the last case left '0' there, which would hide whether the
    // call had changed it.
    code[15] = 'f';
    Complete(1);
    EXPECT_EQ(code[15], 'f');
}

// The verb sits in group 2, but the call also writes to the subject item: position 2 of the
// pronoun's code becomes 'я', while the verb's class letter becomes 'г'. Form 103 drops to 101, so
// the past form no longer depends on its earlier ending.
TEST_F(VerbSpan, FirstPersonSubjectRewritesTheVerbGroup) {
    Items({{Code("m", {{11, RU("я")[0]}}), RU("я#"), {{251, 1}}},
           {Code("v"), RU("чита#"), {{450, 103}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3});
    context->transfer.subjectItem = 1;
    Complete(2);
    // A past form takes the masculine singular of its series.
    EXPECT_EQ(Item(2).forms[0], 101);
    EXPECT_EQ(At(2, 0), RU("г")[0]);
    EXPECT_EQ(At(1, 2), RU("я")[0]);
}

// The letter 'i' hands the span over to item 2. The group number is passed by reference and moves
// from 1 to 2, and the object and infinitive fields are reset so that the new verb does not
// inherit the old verb's objects.
TEST_F(VerbSpan, HandOverInstallsTheNewVerbAndClearsTheSpan) {
    Items({{Code("v"), RU("хоч#"), {{450, 5}}},
           {Code("i", {{3, 'q'}}), RU("чита#"), {{460, 2}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3});
    ClauseTransferState &t = context->transfer;
    t.objectGroup = 3;
    t.secondObjectGroup = 3;
    t.infinitiveAfterObject = 1;
    t.infinitiveLinkKind = 2;
    t.infinitiveClauseMark = 'i';
    t.currentTailItem = 2;
    code[11] = 'w';
    std::int16_t group = 1;
    EndVerbSpan(*context, 'i', group, code.data(), 2);
    EXPECT_EQ(group, 2);
    // A governing verb with a construction letter marks the infinitive.
    EXPECT_EQ(At(2, 24), 'i');
    // The whole code is compared, including position 24, so the caller's copy must carry the new
    // 'i' mark as well as the item.
    EXPECT_EQ(code, std::string(Item(2).code, kCodeLength));
    EXPECT_EQ(t.objectGroup, 0);
    EXPECT_EQ(t.secondObjectGroup, 0);
    EXPECT_EQ(t.infinitiveAfterObject, 0);
    EXPECT_EQ(t.infinitiveLinkKind, 0);
    EXPECT_EQ(t.infinitiveClauseMark, ' ');

    // At the clause end the verb and its code stay.
    const std::string before = code;
    // The group is set back to 1 because the first call moved it. With 'a' neither the group
    // number nor the code may change.
    group = 1;
    EndVerbSpan(*context, 'a', group, code.data(), 2);
    EXPECT_EQ(group, 1);
    EXPECT_EQ(code, before);
}

// The object's 'p' at position 6 selects the text group that begins with h, and the h itself is
// removed: "hask#question#" becomes "ask#" with its own paradigm 450. The object is cleared here
// too, although 'a' hands over to no new verb.
TEST_F(VerbSpan, PersonalObjectChoosesTheVerbsHGroup) {
    Items({{Code("v"), "hask#question#", {{450, 5}, {460, 5}}},
           {Code("n", {{6, 'p'}}), RU("друг#"), {{5, 1}}},
           {Code("."), ".#"}});
    Groups({1, 2, 3});
    context->transfer.objectGroup = 2;
    context->transfer.currentTailItem = 3;
    std::int16_t group = 1;
    EndVerbSpan(*context, 'a', group, code.data(), 3);
    EXPECT_EQ(TextOf(1), "ask#");
    EXPECT_EQ(Item(1).paradigms[0], 450);
    EXPECT_EQ(context->transfer.objectGroup, 0);
}

// The two outputs behave differently on failure: the value keeps what the caller had in it, here
// 77, while the flag is written in both directions. The starting flags 5 and 0 make sure that each
// result was really stored.
TEST_F(VerbSpan, DigitValueReadsOnlyDecimalDigits) {
    for (const char c : {'0', '4', '9'}) {
        std::int16_t value = 77;
        std::int16_t notDigit = 5;
        DigitValue(*context, static_cast<unsigned char>(c), value, notDigit);
        EXPECT_EQ(value, c - '0');
        EXPECT_EQ(notDigit, 0);
    }
    for (const char c : {'a', '$', ' '}) {
        std::int16_t value = 77;
        std::int16_t notDigit = 0;
        DigitValue(*context, static_cast<unsigned char>(c), value, notDigit);
        EXPECT_EQ(value, 77) << c;
        EXPECT_EQ(notDigit, 1) << c;
    }
}

// The role alone does not fix the form. Role 4 gives 6 for the masculine but 12 for the feminine,
// and role 5 in column 7 gives 26. A form that is already short wins over the role: role 2 turns
// form 1 into 3 but leaves 29 alone. Participles under a verb paradigm use their own numbers, so
// 163 becomes 113 and not 30.
TEST_F(VerbSpan, TailFormCodesByRoleAndAgreement) {
    struct Case {
        const char *what;
        int role;
        char agreementClass;
        char gender;
        int column;
        std::int16_t paradigm;
        std::int16_t form;
        std::int16_t want;
    };
    const Case cases[] = {
        {"nominative", 0, '1', 'm', 1, 310, 1, 1},
        {"accusative adds nothing more", 3, '1', 'm', 1, 310, 1, 4},
        {"masculine instrumental", 4, '1', 'm', 1, 310, 1, 6},
        {"feminine instrumental", 4, '5', 'g', 1, 310, 1, 12},
        {"plural prepositional", 5, '1', '0', 7, 310, 1, 26},
        {"column 14 is 1", 2, '1', 'm', 14, 310, 1, 3},
        {"short adjective", 30, '1', 'm', 1, 310, 1, 30},
        {"short form kept", 2, '1', 'm', 1, 310, 29, 29},
        {"short participle 163", 30, '1', 'm', 1, 450, 163, 113},
        {"short participle 73", 29, '1', 'm', 1, 450, 73, 112},
    };
    for (const Case &c : cases) {
        Items({{Code("v"), RU("б#"), {{450, 5}}},
               {Code("a"), "x#", {{c.paradigm, c.form}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        SetTailFormCodes(*context, 2, c.role, c.agreementClass, c.gender, c.column, 1, code.data());
        EXPECT_EQ(Item(2).forms[0], c.want) << c.what;
        EXPECT_EQ(TextOf(1), RU("б#")) << c.what;
    }
}

// With role 28 the tail word takes over from the governing verb, whose text becomes the empty word
// "@" under the fixed-text paradigm. A reflexive form keeps its offset of 1000, so 1021 gives 1003
// where 5 gives 3. 'p' at position 3 gives 7, but '1' at position 4 goes first and gives 2.
TEST_F(VerbSpan, ShortFormOfAVerbDropsTheGoverningVerb) {
    struct Case {
        const char *what;
        std::int16_t form;
        char position3;
        char position4;
        std::int16_t want;
    };
    for (const Case &c : {Case{"plain", 5, '0', '0', 3}, Case{"reflexive", 1021, '0', '0', 1003},
                          Case{"passive", 5, 'p', '0', 7}, Case{"position 4", 5, 'p', '1', 2}}) {
        Items({{Code("v"), RU("б#"), {{450, 5}}},
               {Code("e"), "x#", {{460, c.form}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3});
        code[3] = c.position3;
        code[4] = c.position4;
        SetTailFormCodes(*context, 2, 28, '1', 'm', 1, 1, code.data());
        EXPECT_EQ(Item(2).forms[0], c.want) << c.what;
        EXPECT_EQ(TextOf(1), "@#") << c.what;
        EXPECT_EQ(Item(1).paradigms[0], kFixedTextParadigm) << c.what;
    }
}

// The item after the tail word decides which group stays. Before 'p' the group marked w is kept
// without its mark, and before the full stop that group is dropped in favour of the next one.
TEST_F(VerbSpan, WMarkedGroupsAreKeptBeforeAPreposition) {
    for (const char next : {'p', '.'}) {
        Items({{Code("v"), RU("б#"), {{450, 5}}},
               {Code("a"), "wA#B#", {{310, 1}, {320, 1}}},
               {Code(std::string(1, next)), "x#"}});
        Groups({1, 2, 3});
        SetTailFormCodes(*context, 2, 0, '1', 'm', 1, 1, code.data());
        EXPECT_EQ(TextOf(2), next == 'p' ? "A#" : "B#") << next;
    }
}

// The base comes from the object's gender, and 'f' at position 13 adds 4: 103 becomes 107 and 100
// becomes 104. The infinitive then takes base plus 1, so gender 'm' with 'f' ends as form 105.
// Gender '0' counts as plural, with number 'm' and form code 7.
TEST_F(VerbSpan, SubordinateClauseTakesItsBaseFromTheObject) {
    struct Case {
        char gender;
        char position13;
        std::int16_t base;
    };
    const Case cases[] = {{'0', '0', 103}, {'0', 'f', 107}, {'m', '0', 100},
                          {'g', '0', 101}, {'s', '0', 102}, {'m', 'f', 104}};
    for (const Case &c : cases) {
        Items({{Code("v"), RU("хоч#"), {{450, 5}}},
               {Code("n", {{9, c.gender}, {10, '5'}}), RU("он#"), {{5, 1}}},
               {Code("i"), RU("чита#"), {{460, 2}}},
               {Code("."), ".#"}});
        Groups({1, 2, 3, 4});
        code[13] = c.position13;
        ClauseTransferState &t = context->transfer;
        t.negationPending = 1;
        // The conjunction is passed bare; the call adds the comma and the spaces around it. The
        // temporary string lives until the call returns, so its pointer must not be kept beyond
        // that.
        const std::int16_t base =
            OpenSubordinateClause(*context, RU("чтобы").c_str(), 2, 3, 1, code.data());
        EXPECT_EQ(base, c.base) << c.gender << c.position13;
        EXPECT_EQ(Item(3).forms[0], c.base + 1) << c.gender << c.position13;
        EXPECT_EQ(TextOf(2), RU(", чтобы он#"));
        EXPECT_EQ(t.subjectGender, c.gender);
        EXPECT_EQ(t.subjectGenderCode, '5');
        EXPECT_EQ(t.subjectNumber, c.gender == '0' ? 'm' : 'e');
        EXPECT_EQ(t.subjectFormCode, c.gender == '0' ? 7 : 1);
        EXPECT_EQ(t.negationPending, 1);
    }
}

} // namespace
} // namespace erxlat::testing
