// Tense auxiliaries, do-support, "ha" and "be" groups and the agreement of
// the verb with its subject.
#include "auxiliaries.h"

#include "clause_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace auxiliaries_test {

using namespace regenmod;
using regenmod::testing::ClauseFixture;
using regenmod::testing::kBe;
using regenmod::testing::kDo;
using regenmod::testing::kHave;
using regenmod::testing::kVerbs;

using C = ClauseFixture;

// Builds a verb group from its code alone. The tests below put the tense at position 2, the
// negation at 13 and the mood at 16.
VerbGroupState Group(std::initializer_list<std::pair<int, char>> positions) {
    VerbGroupState group;
    group.code = C::Code31(C::EntryCode(positions));
    return group;
}

// The letter at position 13 that makes a group negated.
const char kNeg = '\xEF';

// The entry has two items: the auxiliary goes into the first and the verb stays in the second. A
// first text that is already "not" is taken up in "will not", while another word is kept behind
// it.
TEST(AuxiliaryTense, NegatedFutureSaysNotOnlyOnce) {
    struct Case {
        char tense;
        const char *firstText, *want;
    };
    const Case cases[] = {
        {'f', "not#", "will not#"},
        {'f', "quickly#", "will not quickly#"},
        {'b', "not#", "would not#"},
        {'b', "quickly#", "would not quickly#"},
    };
    for (const Case &c : cases) {
        C f;
        const int verb = f.Add(C::EntryCode({{0, 'v'}}),
                               {{c.firstText, {{32000, 0}}},
                                {"shall&not&go#", {{32000, 0}, {32000, 0}, {kVerbs + 5, 1}}}});
        const VerbGroupState group = Group({{0, 'v'}, {2, c.tense}, {13, kNeg}});
        ApplyAuxiliaryTense(f.context(), verb, 'e', "", 0, nullptr, group, verb);
        EXPECT_EQ(f.FirstText(verb), c.want) << c.tense << c.firstText;
        EXPECT_EQ(f.LastText(verb), "go#");
        // Words are separated by '&' and each has its own pair. Once "shall" and "not" are gone,
        // the pair of "go" has to move from place 3 to place 1, or the verb would be inflected by
        // a fixed word's number.
        EXPECT_EQ(f.Pair(2, 1).paradigm, kVerbs + 5);
        EXPECT_EQ(f.Pair(2, 1).form, 1);
    }
}

// A word passed in replaces the old text completely: three words become one fixed phrase with the
// new verb, and pair 1 carries the paradigm given for it.
TEST(AuxiliaryTense, NegatedFutureWithAWordReplacesTheFirstText) {
    C f;
    const int verb =
        f.Add(C::EntryCode({{0, 'v'}}), "must&be&go#", {{32000, 0}, {kBe, 1}, {kVerbs + 5, 1}});
    const VerbGroupState group = Group({{0, 'v'}, {2, 'f'}, {13, kNeg}});
    ApplyAuxiliaryTense(f.context(), verb, 'e', "manage", kVerbs + 40, nullptr, group, verb);
    EXPECT_EQ(f.LastText(verb), "will not manage#");
    EXPECT_EQ(f.Pair(1, 1).paradigm, kVerbs + 40);
}

// The empty word before "&not" is "be", whose form comes only from its pair. It turns into "d"
// with the paradigm of "do": form 2 for a singular noun in the present, 1 for a plural or a first
// person pronoun, and 3 in the past for both numbers.
TEST(AuxiliaryTense, NegatedPresentBeBecomesDoSupport) {
    struct Case {
        char tense, number, subjectClass, person;
        int form;
    };
    const Case cases[] = {
        {'r', 'e', 'n', '3', 2}, {'r', 'p', 'n', '3', 1}, {'r', 'e', 'm', '1', 1},
        {'p', 'e', 'n', '3', 3}, {'p', 'p', 'n', '3', 3},
    };
    for (const Case &c : cases) {
        C f;
        const int verb =
            f.Add(C::EntryCode({{0, 'v'}}), "&not&know#", {{kBe, 2}, {32000, 0}, {kVerbs + 7, 2}});
        const VerbGroupState group = Group({{0, 'v'}, {2, c.tense}, {13, kNeg}});
        const auto subject = C::Code31(C::EntryCode({{0, c.subjectClass}, {2, c.person}}));
        ApplyAuxiliaryTense(f.context(), verb, c.number, "", 0, subject.data(), group, verb);
        EXPECT_EQ(f.LastText(verb), "d&not&know#");
        EXPECT_EQ(f.Pair(1, 1).paradigm, kDo);
        EXPECT_EQ(f.Pair(1, 1).form, c.form) << c.tense << c.number << c.subjectClass;
        // The tense now sits on "do", so the verb drops from form 2 to form 1.
        EXPECT_EQ(f.Pair(1, 3).form, 1) << "the verb itself stands in its base form";
    }
}

// The four words are x, y, an empty one for "be", and "ready". The first three collapse into the
// fixed text "will not ", so pair 1 must be 32000 and no longer that of "be".
TEST(AuxiliaryTense, NegatedFutureBeIsAFixedText) {
    C f;
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "x&y&&ready#",
                           {{32000, 0}, {32000, 0}, {kBe, 1}, {32000, 0}});
    const VerbGroupState group = Group({{0, 'v'}, {2, 'f'}, {13, kNeg}});
    ApplyAuxiliaryTense(f.context(), verb, 'e', "", 0, nullptr, group, verb);
    EXPECT_EQ(f.LastText(verb), "will not &ready#");
    EXPECT_EQ(f.Pair(1, 1).paradigm, 32000);
}

// "been" is dropped along with its pair, so paradigm 250 of "cold" moves from place 3 to place 2.
// The form of "ha" follows the number passed in: 1 for 'p', otherwise 2.
TEST(AuxiliaryTense, ImpersonalPastWithHaGetsHaInFront) {
    for (const char number : {'e', 'p'}) {
        C f;
        const int verb =
            f.Add(C::EntryCode({{0, '\xED'}}), "ha&been&cold#", {{kHave, 1}, {kBe, 4}, {250, 1}});
        const VerbGroupState group = Group({{0, '\xED'}, {2, 'p'}});
        ApplyAuxiliaryTense(f.context(), verb, number, "", 0, nullptr, group, verb);
        EXPECT_EQ(f.LastText(verb), "ha&cold#");
        EXPECT_EQ(f.Pair(1, 1).paradigm, kHave);
        EXPECT_EQ(f.Pair(1, 1).form, number == 'p' ? 1 : 2);
        EXPECT_EQ(f.Pair(1, 2).paradigm, 250);
    }
}

TEST(AuxiliaryTense, ImpersonalFutureWithoutHaGetsWill) {
    C f;
    const int verb =
        f.Add(C::EntryCode({{0, '\xED'}}), "must&be&cold#", {{32000, 0}, {kBe, 1}, {250, 1}});
    const VerbGroupState group = Group({{0, '\xED'}, {2, 'f'}});
    ApplyAuxiliaryTense(f.context(), verb, 'e', "", 0, nullptr, group, verb);
    EXPECT_EQ(f.LastText(verb), "will cold#");
}

// Without "be" the verb takes its form from tense and number: 2 in the present singular, 1 in the
// plural, 3 in the past. The future and the mood 'm' give the base form 1.
TEST(AuxiliaryTense, FormOfTheFirstVerbByTenseAndSubject) {
    struct Case {
        char tense, mood, number;
        int beForm;
        int form;
    };
    const Case cases[] = {
        {'r', '0', 'e', 0, 2}, {'r', '0', 'p', 0, 1}, {'p', '0', 'e', 0, 3},
        {'f', '0', 'e', 0, 1}, {'r', 'm', 'e', 0, 1}, {'r', '0', 'e', 5, 3},
    };
    for (const Case &c : cases) {
        C f;
        int verb = 0;
        // Form 5 of "be" carries a past meaning, so "go" must come out in form 3 although the
        // group's tense is 'r'. The empty word stays in place but its pair becomes 32000.
        if (c.beForm != 0)
            verb = f.Add(C::EntryCode({{0, 'v'}}), "&go#", {{kBe, c.beForm}, {kVerbs + 5, 1}});
        else
            verb = f.Add(C::EntryCode({{0, 'v'}}), "go#", {{kVerbs + 5, 1}});
        const VerbGroupState group = Group({{0, 'v'}, {2, c.tense}, {16, c.mood}});
        ApplyAuxiliaryTense(f.context(), verb, c.number, "", 0, nullptr, group, verb);
        // The verb is word 2 when an empty "be" stands before it, otherwise word 1.
        const int j = c.beForm != 0 ? 2 : 1;
        EXPECT_EQ(f.Pair(1, j).form, c.form) << c.tense << c.mood << c.number << c.beForm;
        if (c.beForm != 0) {
            EXPECT_EQ(f.Pair(1, 1).paradigm, 32000);
        }
    }
}

// The verb is replaced by "be": its first item keeps only an auxiliary, if there is one, and the
// pair of "be", and the second item is emptied. The first two rows differ only in the flag, which
// chooses between form 5 and form 4 for a past plural. After "will", "would" or the mood 'm' the
// form is 1.
TEST(BeGroup, FormOfBeByTenseNumberAndFlag) {
    struct Case {
        char tense, mood, number;
        int flag;
        const char *text;
        int form;
    };
    const Case cases[] = {
        {'p', '0', 'p', 1, "#", 5},       {'p', '0', 'p', 0, "#", 4},
        {'p', '0', 'e', 1, "#", 4},       {'r', '0', 'p', 1, "#", 3},
        {'r', '0', 'e', 1, "#", 2},       {'f', '0', 'p', 1, "will #", 1},
        {'b', '0', 'e', 1, "would #", 1}, {'p', 'm', 'p', 1, "#", 1},
    };
    for (const Case &c : cases) {
        C f;
        const int verb =
            f.Add(C::EntryCode({{0, 'v'}}), {{"lie#", {{kVerbs + 3, 1}}}, {"down#", {{32000, 0}}}});
        const int noun = f.Add(C::EntryCode({{0, 'n'}, {10, 'a'}}), "book#", {{110, 1}});
        const VerbGroupState group = Group({{0, 'v'}, {2, c.tense}, {16, c.mood}});
        MakeBeGroup(f.context(), "", verb, c.flag, c.number, group, verb);
        EXPECT_EQ(f.Text(1), c.text) << c.tense << c.mood << c.number << c.flag;
        EXPECT_EQ(f.Pair(1, 1).paradigm, kBe);
        EXPECT_EQ(f.Pair(1, 1).form, c.form) << c.tense << c.mood << c.number << c.flag;
        EXPECT_EQ(f.Text(2), "@#");
        // With an empty negation word the noun behind the group must not be touched.
        EXPECT_EQ(f.LastText(noun), "book#");
    }
}

// The negation moves from the verb to the noun, as in "is no book". Position 10 changes from 'a'
// to 't' at the same time, since "no" already fills the place of an article.
TEST(BeGroup, NegationWordPutsNoBeforeTheNextNoun) {
    C f;
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "lie#", {{kVerbs + 3, 1}});
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {10, 'a'}}), "book#", {{110, 1}});
    const VerbGroupState group = Group({{0, 'v'}, {2, 'r'}});
    MakeBeGroup(f.context(), "not ", verb, 1, 'e', group, verb);
    EXPECT_EQ(f.LastText(noun), "no book#");
    EXPECT_EQ(f.Pos(noun, 10), 't');
}

// A plural subject turns forms 1 and 2 of "be" into 3, and 4 into 5; a singular noun turns 3 into
// 2 and 5 into 4. Other verbs switch between 1 and 2. The second person takes the plural forms
// even with number 'e', and an unknown number 'x' changes nothing.
TEST(Agreement, VerbFormFollowsTheSubject) {
    struct Case {
        char subjectClass, person, subjectNumber3;
        char number;
        int paradigm, form;
        int want;
    };
    const Case cases[] = {
        {'n', '3', 'p', 'p', kBe, 2, 3},        {'n', '3', 'p', 'p', kBe, 4, 5},
        {'n', '3', 'p', 'p', kBe, 1, 3},        {'n', '3', 'p', 'p', kVerbs + 5, 2, 1},
        {'n', '3', 'e', 'e', kBe, 3, 2},        {'n', '3', 'e', 'e', kBe, 5, 4},
        {'n', '3', 'e', 'e', kVerbs + 5, 1, 2}, {'m', '2', 'e', 'e', kBe, 2, 3},
        {'m', '2', 'e', 'e', kVerbs + 5, 2, 1}, {'n', '3', 'x', 'x', kBe, 2, 2},
    };
    for (const Case &c : cases) {
        C f;
        const int subject = f.Add(
            C::EntryCode({{0, c.subjectClass}, {2, c.person}, {3, c.subjectNumber3}}), "they#");
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "go#", {{c.paradigm, c.form}});
        const VerbGroupState group = Group({{0, 'v'}, {2, 'r'}});
        AgreeVerbWithSubject(f.context(), subject, group, verb, c.number);
        EXPECT_EQ(f.Pair(2, 1).form, c.want)
            << c.subjectClass << c.person << c.number << c.paradigm << ' ' << c.form;
    }
}

// "am" is written out as a word, so its pair becomes 32000 and the pair of "ready" keeps its
// place. In the past no such text is needed: form 5 only becomes 4.
TEST(Agreement, FirstPersonSingularBe) {
    C f;
    const int subject = f.Add(C::EntryCode({{0, 'm'}, {2, '1'}, {3, 'e'}}), "I#");
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "&ready#", {{kBe, 2}, {250, 1}});
    AgreeVerbWithSubject(f.context(), subject, Group({{0, 'v'}, {2, 'r'}}), verb, 'e');
    EXPECT_EQ(f.LastText(verb), "am&ready#");
    EXPECT_EQ(f.Pair(2, 1).paradigm, 32000);
    EXPECT_EQ(f.Pair(2, 2).paradigm, 250);

    C past;
    const int s2 = past.Add(C::EntryCode({{0, 'm'}, {2, '1'}, {3, 'e'}}), "I#");
    const int v2 = past.Add(C::EntryCode({{0, 'v'}}), "&ready#", {{kBe, 5}, {250, 1}});
    AgreeVerbWithSubject(past.context(), s2, Group({{0, 'v'}, {2, 'p'}}), v2, 'e');
    EXPECT_EQ(past.LastText(v2), "&ready#");
    EXPECT_EQ(past.Pair(2, 1).form, 4);
}

// A verb after "will", "would" or a modal does not agree with its subject. Form 2 stays here,
// where the same plural subject would turn it into 1 in a plain present.
TEST(Agreement, FutureAndModalGroupsAreLeftAlone) {
    for (const auto &group : {Group({{0, 'v'}, {2, 'f'}}), Group({{0, 'v'}, {2, 'b'}}),
                              Group({{0, 'v'}, {2, 'r'}, {16, 'm'}})}) {
        C f;
        const int subject = f.Add(C::EntryCode({{0, 'n'}, {3, 'p'}}), "they#");
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "go#", {{kVerbs + 5, 2}});
        AgreeVerbWithSubject(f.context(), subject, group, verb, 'p');
        EXPECT_EQ(f.Pair(2, 1).form, 2);
    }
}

// Putting "ha" in front shifts the verb's pair from place 1 to place 2. The form of "ha" is 1 for
// the present plural, 2 for the present singular and 3 for the past.
TEST(HaveItem, HaInFrontWithTheFormOfTheTense) {
    struct Case {
        char tense, number;
        int form;
    };
    const Case cases[] = {{'r', 'p', 1}, {'r', 'e', 2}, {'p', 'e', 3}};
    for (const Case &c : cases) {
        C f;
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "done#", {{kVerbs + 8, 4}});
        const auto group = C::Code31(C::EntryCode({{0, 'v'}, {2, c.tense}}));
        // The call takes an item, not an entry; the fixture has a single entry of one item, so the
        // number 1 serves as both.
        PrefixHaveToItem(f.context(), verb, c.number, group.data());
        EXPECT_EQ(f.LastText(verb), "ha&done#");
        EXPECT_EQ(f.Pair(1, 1).paradigm, kHave);
        EXPECT_EQ(f.Pair(1, 1).form, c.form);
        EXPECT_EQ(f.Pair(1, 2).paradigm, kVerbs + 8);
    }
}

} // namespace auxiliaries_test
} // namespace
