// The object builders, the clause verbs and passive auxiliary, reflexive
// pronouns, time adverbs, prepositions of place, "one", comparison and the
// article step, on small order lists.
#include "complement_builders.h"

#include "clause_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

namespace complement_builders_test {

using namespace regenmod;
using regenmod::testing::ClauseFixture;
using regenmod::testing::kBe;
using regenmod::testing::kHave;
using regenmod::testing::kVerbs;

using C = ClauseFixture;

// In the plural, class 'm' follows the person, while class 'n' gives "themselves" even with person
// '1'. Number 'm' separates "itself(himself)" from "itself" by class, 'f' gives "herself", and 'e'
// follows the person.
TEST(ReflexivePronoun, FollowsPersonNumberAndClassOfTheSubject) {
    struct Case {
        char number, cls, person;
        const char *word;
    };
    const Case cases[] = {
        {'p', 'm', '1', "ourselves#"},       {'p', 'm', '2', "yourselves#"},
        {'p', 'n', '1', "themselves#"},      {'p', 'm', '3', "themselves#"},
        {'m', 'm', '3', "itself(himself)#"}, {'m', 'n', '3', "itself#"},
        {'e', 'm', '1', "myself#"},          {'e', 'm', '2', "yourselves#"},
        {'f', 'm', '3', "herself#"},         {'e', 'm', '3', "itself#"},
    };
    for (const Case &c : cases) {
        // EntryCode counts positions from 0 and Code31 leaves byte 0 unused, so position 2 of the
        // list ends up in byte 3 of the code.
        const auto subject = C::Code31(C::EntryCode({{2, c.person}, {3, c.number}, {27, c.cls}}));
        std::array<char, 87> text{};
        // Only the five characters are copied. The zeroed array supplies the end of the string.
        std::string("self#").copy(text.data(), 5);
        ChooseReflexivePronoun(subject.data(), text);
        EXPECT_STREQ(text.data(), c.word) << c.number << c.cls << c.person;
    }
}

// Both pronouns get the same first person plural subject, so the 's' at position 5 alone decides
// that "himself#" becomes "ourselves#" while "him#" stays.
TEST(ReflexivePronoun, ReflexiveRuleOnlyTouchesPronounsMarkedS) {
    C f;
    const int pronoun = f.Add(C::EntryCode({{0, 'm'}, {5, 's'}}), "himself#");
    const int other = f.Add(C::EntryCode({{0, 'm'}, {5, 'x'}}), "him#");
    const auto subject = C::Code31(C::EntryCode({{2, '1'}, {3, 'p'}, {27, 'm'}}));
    ApplyReflexiveRule(f.context(), pronoun, subject.data());
    ApplyReflexiveRule(f.context(), other, subject.data());
    EXPECT_EQ(f.LastText(pronoun), "ourselves#");
    EXPECT_EQ(f.LastText(other), "him#");
}

// A subject, a verb entry and a prepositional object for "includ".
struct ClauseVerbCase {
    // The tense goes into the group code, while the number is handed to BuildClauseVerb as an
    // argument of its own.
    char tense;
    bool negated;
    char number;
    const char *text;
    int firstParadigm, firstForm;
    int verbForm;
};

// "contain#" is replaced by "includ#" and its paradigm by kVerbs + 2, always with form 4. In 'f'
// and 'b' the auxiliary is plain text with the pair 32000, 0. In 'p' and 'r' nothing stands before
// the '&' and a pair of kBe carries the auxiliary: forms 4 and 5 for past singular and plural, 2
// and 3 for present.
TEST(ClauseVerb, IncludWithThePassiveAuxiliaryOfEachTense) {
    const ClauseVerbCase cases[] = {
        {'f', false, 'e', "will be&includ#", 32000, 0, 4},
        {'f', true, 'e', "will be not&includ#", 32000, 0, 4},
        {'b', false, 'e', "would be&includ#", 32000, 0, 4},
        {'p', false, 'e', "&includ#", kBe, 4, 4},
        {'p', false, 'p', "&includ#", kBe, 5, 4},
        {'r', false, 'e', "&includ#", kBe, 2, 4},
        {'r', false, 'p', "&includ#", kBe, 3, 4},
    };
    for (const ClauseVerbCase &c : cases) {
        C f;
        const int subject = f.Add(C::EntryCode({{0, 'n'}, {7, '1'}}), "book#", {{110, 1}});
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "contain#", {{kVerbs + 5, 1}});
        const int object = f.Add(C::EntryCode({{0, 'n'}, {7, 'x'}}), "page#", {{110, 1}});
        const auto group = C::Code31(
            C::EntryCode({{0, 'v'}, {2, c.tense}, {7, '\xAF'}, {13, c.negated ? '\xEF' : '0'}}));
        // The object is passed in the later object place, with 0 for the first one. The next test
        // does the opposite.
        BuildClauseVerb(f.context(), ' ', 0, object, 0, group.data(), verb, subject, c.number, 1);
        const int item = LastItemOf(f.context(), verb);
        EXPECT_EQ(f.Text(item), c.text) << c.tense << c.negated << c.number;
        EXPECT_EQ(f.Pair(item, 1).paradigm, c.firstParadigm) << c.tense << c.number;
        EXPECT_EQ(f.Pair(item, 1).form, c.firstForm) << c.tense << c.number;
        EXPECT_EQ(f.Pair(item, 2).paradigm, kVerbs + 2);
        EXPECT_EQ(f.Pair(item, 2).form, c.verbForm);
    }
}

// Row one meets every condition and gives "suit#". Each row after it changes one value, the
// object's mark, the second mark, the subject or the last flag, and that alone keeps "fit#".
TEST(ClauseVerb, SuitUnlessTheObjectIsMarkedAndNothingWithoutSubjectOrWithMark) {
    struct Case {
        char objectMark;
        char mark2;
        int subject;
        std::int32_t noSubjectPromoted;
        const char *text;
    };
    const Case cases[] = {
        {'x', ' ', 1, 1, "suit#"},   {'a', ' ', 1, 1, "fit#"}, {'\xAF', ' ', 1, 1, "fit#"},
        {'x', '\xAF', 1, 1, "fit#"}, {'x', ' ', 0, 1, "fit#"}, {'x', ' ', 1, 0, "fit#"},
    };
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'n'}}), "dress#");
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "fit#", {{kVerbs + 9, 1}});
        const int object = f.Add(C::EntryCode({{0, 'm'}, {7, c.objectMark}}), "her#");
        const auto group = C::Code31(C::EntryCode({{0, 'v'}, {2, 'r'}, {7, '\xE2'}}));
        BuildClauseVerb(f.context(), c.mark2, object, 0, 0, group.data(), verb, c.subject, 'e',
                        c.noSubjectPromoted);
        EXPECT_EQ(f.LastText(verb), c.text) << c.objectMark << c.mark2 << c.subject;
    }
}

// The auxiliary and the participle are separate entries here, and both change. "will&build#"
// becomes "will be&build#", while the participle's be pair moves from kBe to paradigm 2 and its
// verb pair from form 1 to form 4.
TEST(FuturePassive, BeBecomesParadigmTwoInFutureAndOtherVerbsTakeTheParticiple) {
    C f;
    const int subject = f.Add(C::EntryCode({{0, 'n'}}), "house#");
    const int aux = f.Add(C::EntryCode({{0, 'v'}}), "will&build#", {{32000, 0}, {kVerbs + 4, 1}});
    const int participle =
        f.Add(C::EntryCode({{0, 'v'}}), "be&built#", {{kBe, 1}, {kVerbs + 4, 1}});
    const auto group = C::Code31(C::EntryCode({{0, 'v'}, {2, 'f'}}));
    BuildFuturePassive(f.context(), participle, group.data(), aux, subject, 'e');
    const int item = LastItemOf(f.context(), participle);
    EXPECT_EQ(f.Pair(item, 1).paradigm, 2);
    EXPECT_EQ(f.Pair(item, 1).form, 1) << "the be pair keeps its form";
    EXPECT_EQ(f.Pair(item, 2).form, 4);
    EXPECT_EQ(f.LastText(aux), "will be&build#") << "the old auxiliary word is dropped";
}

// "am" is written into the text with a blank, not with '&', so it brings no pair of its own. The
// verb's pair therefore stays first and only its form changes to 4.
TEST(FuturePassive, FirstPersonPresentGetsAmAndNoFurtherBe) {
    C f;
    const int subject = f.Add(C::EntryCode({{0, 'm'}, {2, '1'}, {3, 'e'}}), "I#");
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "invite#", {{kVerbs + 4, 1}});
    const auto group = C::Code31(C::EntryCode({{0, 'v'}, {2, 'r'}}));
    BuildFuturePassive(f.context(), verb, group.data(), verb, subject, 'e');
    EXPECT_EQ(f.LastText(verb), "am invite#");
    EXPECT_EQ(f.Pair(LastItemOf(f.context(), verb), 1).form, 4);
}

// The same entry is passed as auxiliary and as verb in both halves. First "ha" goes and its pair
// turns into kBe with form 4. Then "must" goes, "to " takes its place and kBe gets form 1,
// although the number passed is 'p'.
TEST(FuturePassive, PastDropsAHaveWordAndModalEbGetsToBe) {
    C f;
    const int subject = f.Add(C::EntryCode({{0, 'n'}}), "house#");
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "ha&build#", {{kHave, 1}, {kVerbs + 4, 1}});
    const auto past = C::Code31(C::EntryCode({{0, 'v'}, {2, 'p'}}));
    BuildFuturePassive(f.context(), verb, past.data(), verb, subject, 'e');
    EXPECT_EQ(f.LastText(verb), "&build#");
    EXPECT_EQ(f.Pair(LastItemOf(f.context(), verb), 1).paradigm, kBe);
    EXPECT_EQ(f.Pair(LastItemOf(f.context(), verb), 1).form, 4);

    C g;
    const int s2 = g.Add(C::EntryCode({{0, 'n'}}), "house#");
    const int v2 = g.Add(C::EntryCode({{0, 'v'}}), "must&build#", {{32000, 0}, {kVerbs + 4, 1}});
    const auto modal = C::Code31(C::EntryCode({{0, 'v'}, {2, 'r'}, {16, '\xEB'}}));
    BuildFuturePassive(g.context(), v2, modal.data(), v2, s2, 'p');
    EXPECT_EQ(g.LastText(v2), "to &build#");
    EXPECT_EQ(g.Pair(LastItemOf(g.context(), v2), 1).paradigm, kBe);
    EXPECT_EQ(g.Pair(LastItemOf(g.context(), v2), 1).form, 1);
}

// The letter at position 6 decides together with others: 'k' gives "of" only with the right byte
// at 5, and 'f' gives "with" for one letter at 9 but nothing for 'd'. The same letter at 9 gives
// "to" under '4' and nothing under 'a'. Position 24 becomes 'p' exactly in the rows where a
// preposition was added.
TEST(DirectObject, PrepositionByGovernmentLetter) {
    struct Case {
        char government, letter9, modal;
        const char *text;
        char mark24;
    };
    const Case cases[] = {
        {'k', '0', '\xA4', "of letter#", 'p'},   {'k', '0', 'x', "letter#", '0'},
        {'f', '\xAB', '0', "with letter#", 'p'}, {'f', 'd', '0', "letter#", '0'},
        {'a', '\xE9', '0', "letter#", '0'},      {'4', '\xE9', '0', "to letter#", 'p'},
        {'4', 'q', '0', "letter#", '0'},
    };
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'v'}}), "write#");
        const int object = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}, {10, 't'}}), "letter#");
        const auto group =
            C::Code31(C::EntryCode({{0, 'v'}, {5, c.modal}, {6, c.government}, {9, c.letter9}}));
        BuildDirectObject(f.context(), group.data(), object, ' ', 'm', 'e', 1, 1, 0, 0, nullptr);
        EXPECT_EQ(f.LastText(object), c.text) << c.government << c.letter9;
        EXPECT_EQ(f.Pos(object, 24), c.mark24) << c.government << c.letter9;
    }
}

// A text may hold several variants, each ending in '#'. Those that start with '$' are removed,
// both from the object and from the verb in front of it, so "$see#watch#" leaves "watch#". The
// case letter 'b' becomes 'v', and the number becomes 'p' along with form 2 of the pair.
TEST(DirectObject, DropsDollarGroupsFromTheItemBeforeAndPluralisesByCase) {
    C f;
    f.Add(C::EntryCode({{0, 'v'}}), "$see#watch#");
    const int object =
        f.Add(C::EntryCode({{0, 'n'}, {1, 'b'}, {10, 't'}}), "tree#$wood#", {{110, 1}, {120, 1}});
    const auto group = C::Code31(C::EntryCode({{0, 'v'}, {6, '4'}, {9, 'q'}}));
    BuildDirectObject(f.context(), group.data(), object, ' ', 'm', 'e', 1, 1, 0, 0, nullptr);
    EXPECT_EQ(f.Text(1), "watch#");
    EXPECT_EQ(f.LastText(object), "tree#");
    EXPECT_EQ(f.Pair(2, 1).form, 2) << "made plural";
    EXPECT_EQ(f.Pos(object, 1), 'v');
    EXPECT_EQ(f.Pos(object, 3), 'p');
}

// An indirect object standing right after the verb needs no "to" if it is a pronoun ("give him"),
// but needs one after the direct object. Government 'i' adds "to" even to a pronoun.
TEST(IndirectObject, ToForAnEmptyLetterAfterTheDirectObject) {
    struct Case {
        char government, letter9;
        int direct;
        char cls;
        const char *text;
    };
    const Case cases[] = {
        {'f', '0', 2, 'n', "to friend#"}, // the direct object comes first
        {'f', '0', 0, 'n', "to friend#"}, // no direct object, a noun
        {'f', '0', 0, 'm', "friend#"},    // no direct object, a pronoun
        {'f', '\xAB', 2, 'n', "friend#"}, // "with" is left out
        {'i', '0', 0, 'm', "to friend#"}, {'3', '\xAF', 0, 'm', "for friend#"},
    };
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'v'}}), "give#");
        // The direct object is in the list in every row. Only the entry number passed, 2 or 0 for
        // none, tells the builder whether to count it.
        f.Add(C::EntryCode({{0, 'n'}, {10, 't'}}), "book#");
        const int indirect = f.Add(C::EntryCode({{0, c.cls}, {1, '3'}, {10, 't'}}), "friend#");
        const auto group = C::Code31(C::EntryCode({{0, 'v'}, {6, c.government}, {9, c.letter9}}));
        BuildIndirectObject(f.context(), ' ', group.data(), indirect, c.direct, 1, 1, 0, 0,
                            nullptr);
        EXPECT_EQ(f.LastText(indirect), c.text) << c.government << c.direct << c.cls;
    }
}

// The preposition is left out only when 'i' meets the letter that would give "for"; 'i' with the
// letter for "with" still gets it. The case at position 1 changes from 'r' to '5' in all rows,
// with or without a preposition.
TEST(SecondObject, PrepositionUnlessGovernmentIWithFor) {
    struct Case {
        char government, letter9;
        const char *text;
    };
    const Case cases[] = {
        {'5', '\xAB', "with hammer#"}, {'i', '\xAF', "hammer#"}, {'i', '\xAB', "with hammer#"}};
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'v'}}), "hit#");
        const int second = f.Add(C::EntryCode({{0, 'n'}, {1, 'r'}, {10, 't'}}), "hammer#");
        const auto group = C::Code31(C::EntryCode({{0, 'v'}, {6, c.government}, {9, c.letter9}}));
        BuildSecondObject(f.context(), group.data(), second, 1, 1, 0, nullptr);
        EXPECT_EQ(f.LastText(second), c.text) << c.government;
        EXPECT_EQ(f.Pos(second, 1), '5');
    }
}

// Both letters must fit. The same adverb gives "as early as#" or "even#" depending on the noun's
// letter, and stays "already#" for 'q'. A result of 1 says that the adverb was rewritten, even
// when it became the empty "#".
TEST(TimeAdverb, EvenAsEarlyAsOrEmptyAdverbBeforeATimeNoun) {
    struct Case {
        char adverb1, letter;
        int result;
        const char *text;
    };
    const Case cases[] = {
        {'\xE9', '\xEE', 1, "as early as#"}, {'\xE9', 'd', 1, "even#"}, {'\xA6', 'd', 1, "#"},
        {'\xE9', 'q', 0, "already#"},        {'x', 'd', 0, "already#"},
    };
    for (const Case &c : cases) {
        C f;
        const int adverb = f.Add(C::EntryCode({{0, 'd'}, {1, c.adverb1}}), "already#");
        const int noun = f.Add(C::EntryCode({{0, 'n'}, {5, c.letter}}), "morning#");
        EXPECT_EQ(InsertTimeAdverb(f.context(), noun, c.letter), c.result);
        EXPECT_EQ(f.LastText(adverb), c.text);
        // The new text no longer matches the old word's paradigm, so the first pair is replaced as
        // well. Elsewhere in these tests 32000 goes with fixed words such as "must".
        if (c.result == 1) {
            EXPECT_EQ(f.Pair(LastItemOf(f.context(), adverb), 1).paradigm, 32000);
        }
    }
}

// Neither letter is enough alone: '9' gives "under#" before a noun marked '1' but leaves "pod#"
// before one marked '2'. An 'h' at position 5 of the noun also stops the change that the same pair
// of letters makes without it.
TEST(SpatialPreposition, PlacePrepositionsByLetterAndNounMark) {
    struct Case {
        char preposition3, noun7;
        bool hour;
        int result;
        const char *text;
    };
    const Case cases[] = {
        {'9', '1', false, 1, "under#"},
        {'\xE7', 't', false, 1, "in#"},
        {'\xE6', 'd', false, 1, "in front of#"},
        {'\xE6', 'a', false, 1, "before#"},
        {'\xE6', 'a', true, 0, "pod#"},
        {'\xE4', 't', false, 1, "before#"},
        {'9', '2', false, 0, "pod#"},
    };
    for (const Case &c : cases) {
        C f;
        const int preposition = f.Add(C::EntryCode({{0, 'p'}, {3, c.preposition3}}), "pod#");
        const int noun =
            f.Add(C::EntryCode({{0, 'n'}, {5, c.hour ? 'h' : 'x'}, {7, c.noun7}}), "table#");
        // Only the noun is passed. The preposition is found in the list in front of it and
        // rewritten there.
        EXPECT_EQ(ChooseSpatialPreposition(f.context(), noun), c.result) << c.preposition3;
        EXPECT_EQ(f.FirstText(preposition), c.text) << c.preposition3 << c.noun7;
    }
}

// Position 8 of "fight#" and position 3 of the preposition are both 'k', so the noun's own letter
// at position 9 chooses the word. It is the letter that gives "with" in the object tests too.
TEST(SpatialPreposition, TheNounBeforeChoosesThePrepositionOfItsOwnLetter) {
    C f;
    f.Add(C::EntryCode({{0, 'n'}, {8, 'k'}, {9, '\xAB'}}), "fight#");
    const int preposition = f.Add(C::EntryCode({{0, 'p'}, {3, 'k'}}), "against#");
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {5, 'x'}}), "enemy#");
    EXPECT_EQ(ChooseSpatialPreposition(f.context(), noun), 1);
    EXPECT_EQ(f.FirstText(preposition), "with#");
}

// The first row meets all three conditions, and each later row breaks one: the '1' at position 5,
// the byte at position 2, or the singular. When "one" is added, position 10 is set to 't' as well.
TEST(One, BeforeASingleNumberNounOnly) {
    struct Case {
        char p5, p2, p3;
        const char *text;
        char article;
    };
    const Case cases[] = {{'1', '0', 'e', "one better#", 't'},
                          {'x', '0', 'e', "better#", '0'},
                          {'1', '\xE6', 'e', "better#", '0'},
                          {'1', '0', 'p', "better#", '0'}};
    for (const Case &c : cases) {
        C f;
        const int entry =
            f.Add(C::EntryCode({{0, 'n'}, {2, c.p2}, {3, c.p3}, {5, c.p5}}), "better#");
        InsertOne(f.context(), entry);
        EXPECT_EQ(f.LastText(entry), c.text) << c.p5 << c.p2 << c.p3;
        EXPECT_EQ(f.Pos(entry, 10), c.article);
    }
}

// The text has 84 characters and "one " would make it 88, more than the 87 bytes used for a text
// above. The article mark stays '0' too, so the text and its mark change together or not at all.
TEST(One, ATextThatWouldOverflowIsKept) {
    C f;
    const std::string longText = std::string(83, 'x') + "#";
    const int entry = f.Add(C::EntryCode({{0, 'n'}, {3, 'e'}, {5, '1'}}), longText);
    InsertOne(f.context(), entry);
    EXPECT_EQ(f.LastText(entry), longText);
    EXPECT_EQ(f.Pos(entry, 10), '0');
}

// A single call on the adverb changes its neighbours on both sides: the noun after it gets "than "
// and the article mark 't', and the particle before it turns from "not#" into "no#".
TEST(Comparison, ThanBeforeTheNounAndNoForTheParticle) {
    C f;
    const int particle = f.Add(C::EntryCode({{0, 't'}, {5, 'u'}}), "not#");
    const int adverb = f.Add(C::EntryCode({{0, 'd'}, {1, 'x'}}), "more#");
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {1, 'v'}, {3, 'e'}, {7, 'u'}}), "hour#");
    ApplyComparison(f.context(), adverb);
    EXPECT_EQ(f.FirstText(noun), "than hour#");
    EXPECT_EQ(f.Pos(noun, 10), 't');
    EXPECT_EQ(f.LastText(particle), "no#");
}

// One variant is kept, and its marker is removed. Before a plural noun neither the '$' nor the
// 0xE7 variant applies, so the unmarked "other#" is the one left.
TEST(Comparison, MarkerFiltersOnTheAdverbByWhatFollows) {
    struct Case {
        char nextClass, number;
        const char *text;
    };
    // '$' the comparative before a verb, 0xE7 before a singular noun.
    const std::string groups = "$more#\xE7"
                               "less#?else#other#";
    const Case cases[] = {
        {'v', 'e', "more#"},
        {'n', 'e', "less#"},
        {'n', 'p', "other#"},
    };
    for (const Case &c : cases) {
        C f;
        const int adverb = f.Add(C::EntryCode({{0, 'd'}}), groups);
        f.Add(C::EntryCode({{0, c.nextClass}, {1, '2'}, {3, c.number}}), "money#");
        f.Add(C::EntryCode({{0, '.'}}), ".#");
        ApplyComparison(f.context(), adverb);
        EXPECT_EQ(f.LastText(adverb), std::string(c.text)) << c.nextClass << c.number;
    }
}

// An adverb in front of the noun holds back the article, as "window#" shows, unless the adverb has
// 'y' at position 3. "only#" has it, so "apple#" still gets its article, in the form "an" that its
// first vowel needs.
TEST(Article, ByTheArticleLetterUnlessAfterAnAdverb) {
    C f;
    const int noun = f.Add(C::EntryCode({{0, 'n'}, {10, 'z'}}), "door#");
    const int adverb = f.Add(C::EntryCode({{0, 'd'}, {3, 'x'}}), "very#");
    const int after = f.Add(C::EntryCode({{0, 'n'}, {10, 'z'}}), "window#");
    const int adverbY = f.Add(C::EntryCode({{0, 'd'}, {3, 'y'}}), "only#");
    const int afterY = f.Add(C::EntryCode({{0, 'n'}, {10, 'a'}}), "apple#");
    for (int e : {noun, after, afterY})
        ApplyArticle(f.context(), e);
    EXPECT_EQ(f.LastText(noun), "the door#");
    EXPECT_EQ(f.LastText(after), "window#");
    EXPECT_EQ(f.LastText(afterY), "an apple#");
    (void)adverb;
    (void)adverbY;
}

// One entry covers both items. "@#" counts as empty, so "the " goes to "river#", the first item
// with a word in it.
TEST(Article, AnEmptyFirstItemHandsTheArticleToTheSecond) {
    C f;
    const int noun =
        f.Add(C::EntryCode({{0, 'n'}, {10, 'z'}}), {{"@#", {{32000, 0}}}, {"river#", {{110, 1}}}});
    ApplyArticle(f.context(), noun);
    EXPECT_EQ(f.Text(1), "@#");
    EXPECT_EQ(f.Text(2), "the river#");
}

// For direct objects the letter at position 1 is replaced by a case letter, except 'r', which
// stays. The first byte yields '2' or 'v' depending on the case digit, and only with 'v' does the
// number become 'p'. For indirect objects position 1 is untouched and the letter at position 3 is
// resolved: 'z' to 'p', and 'r' to 'm' for a noun but 'k' for a pronoun.
TEST(AdjustObjects, CaseAndNumberLettersOfTheComplementSteps) {
    struct Case {
        char cls, p1, p3, caseDigit;
        bool direct;
        char want1, want3;
    };
    const Case cases[] = {
        {'n', '\xAB', 'e', '2', true, '2', 'e'}, {'n', '\xAB', 'e', '4', true, 'v', 'p'},
        {'n', 'r', 'e', '4', true, 'r', 'e'},    {'n', 'd', 'e', '4', true, '4', 'm'},
        {'a', '\xA3', 'e', '4', true, '4', 'e'}, {'n', '1', 'r', '5', false, '1', 'm'},
        {'n', '1', 'z', '3', false, '1', 'p'},   {'m', '1', 'r', '5', false, '1', 'k'},
        {'m', '1', 'z', '3', false, '1', 'p'},
    };
    for (const Case &c : cases) {
        C f;
        const int e = f.Add(C::EntryCode({{0, c.cls}, {1, c.p1}, {3, c.p3}}), "word#", {{110, 1}});
        if (c.direct)
            AdjustDirectObject(f.context(), e, c.caseDigit);
        else
            AdjustIndirectObject(f.context(), e, c.caseDigit);
        EXPECT_EQ(f.Pos(e, 1), c.want1) << c.cls << c.p1 << c.p3 << c.caseDigit;
        EXPECT_EQ(f.Pos(e, 3), c.want3) << c.cls << c.p1 << c.p3 << c.caseDigit;
    }
}

// The first pronoun, with case '3' and the byte at position 4, keeps its second variant, and the
// byte is reset to '0' once used. The second pronoun, with case '5' and no such byte, keeps the
// first variant, "him#".
TEST(AdjustObjects, PronounInAnyCaseButInstrumentalKeepsTheSpecialGroups) {
    C f;
    const int e =
        f.Add(C::EntryCode({{0, 'm'}, {3, 'r'}, {4, '\xED'}}), "him#them#", {{220, 1}, {223, 1}});
    AdjustIndirectObject(f.context(), e, '3');
    EXPECT_EQ(f.LastText(e), "them#");
    EXPECT_EQ(f.Pos(e, 4), '0');

    C g;
    const int i = g.Add(C::EntryCode({{0, 'm'}, {3, 'r'}}), "him#them#", {{220, 1}, {223, 1}});
    AdjustIndirectObject(g.context(), i, '5');
    EXPECT_EQ(g.LastText(i), "him#");
}

} // namespace complement_builders_test
} // namespace
