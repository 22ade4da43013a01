// Experiencer verbs, possession and existential groups, the promotion of an
// agent, and the move of the verb group behind its subject.
#include "experiencer_verbs.h"

#include "adverbials.h"

#include "clause_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace experiencer_verbs_test {

using namespace regenmod;
using regenmod::testing::ClauseFixture;
using regenmod::testing::kBe;
using regenmod::testing::kHave;
using regenmod::testing::kVerbs;

using C = ClauseFixture;

// Checks the step that makes the experiencer or owner of a clause its subject, and the steps that
// add quantity words, move the verb group behind the subject and turn an old subject into an
// agent. A test adds entries, numbered from 1, to a ClauseFixture, describes the verb group and
// the clause by entry number, runs a step and reads back texts, code positions and paradigm pairs.
// Steps can change the context, the VerbGroupState and the ExperiencerClause in place, so a number
// taken before a move may name another entry after it. The last test runs two steps, the second
// taking its subject from the first.
VerbGroupState Group(std::initializer_list<std::pair<int, char>> positions) {
    VerbGroupState group;
    group.code = C::Code31(C::EntryCode(positions));
    return group;
}

// The texts of entries 1..n in order (the last item of each).
std::vector<std::string> Order(C &f, int n) {
    std::vector<std::string> texts;
    // Entries count from 1, so index 0 is skipped; n must not exceed the number of entries the
    // test has added.
    for (int k = 1; k <= n; ++k)
        texts.push_back(f.LastText(k));
    return texts;
}

// The pronoun and the verb group both carry '3' at position 1 of their codes, and the search range
// 1 to 3 takes in the pronoun, the verb and the old subject. The pronoun can therefore be found
// and take the subject slot from "book".
TEST(ExperiencerVerb, DativeExperiencerBecomesTheSubject) {
    struct Case {
        char letter;
        const char *stem;
        int offset;
    };
    // Position 7 of the group's code selects the replacement verb. With 's' the text "please#"
    // becomes "lik#" and the paradigm goes from kVerbs + 50 to kVerbs + 2. The text holds only the
    // stem; the ending depends on the paradigm and the form.
    const Case cases[] = {
        {'s', "lik", 2}, {'z', "manag", 2}, {'\xAC', "accept", 1}, {'\xE4', "posess", 6}};
    for (const Case &c : cases) {
        // The step rewrites entries, group and clause, so each row needs a new fixture and new
        // state.
        C f;
        const int pronoun =
            f.Add(C::EntryCode({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'e'}}), "me#", {{150, 3}});
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "please#", {{kVerbs + 50, 2}});
        const int old = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "book#");
        VerbGroupState group = Group({{0, 'v'}, {1, '3'}, {2, 'r'}, {7, c.letter}});
        group.subjectEntry = static_cast<std::int16_t>(old);
        ExperiencerClause clause;
        clause.v1 = clause.v2 = verb;
        clause.searchFirst = 1;
        clause.searchLast = 3;
        clause.clauseFirst = 1;
        clause.mark2 = '\xAF';
        EXPECT_EQ(RestructureExperiencerVerb(f.context(), group, clause), 1) << c.stem;
        EXPECT_EQ(f.LastText(verb), std::string(c.stem) + "#");
        EXPECT_EQ(f.Pair(2, 1).paradigm, kVerbs + c.offset) << c.stem;
        // The verb has to agree with its new subject. It came in with form 2, beside "book"; the
        // pronoun has '1' at position 2, which makes it form 1.
        EXPECT_EQ(f.Pair(2, 1).form, 1) << "first person";
        EXPECT_EQ(group.subjectEntry, pronoun);
        // The case letter changes from '3' to '1' along with the role, so later steps see the
        // pronoun as a nominative.
        EXPECT_EQ(f.Pos(pronoun, 1), '1');
        EXPECT_EQ(group.noSubjectPromoted, 0);
        // The mark given in mark2 has to arrive in mark1 when the experiencer takes over as
        // subject.
        EXPECT_EQ(clause.mark1, '\xAF');
        EXPECT_EQ(group.slots.indirectEntry, 0);
    }
}

// The letter 's' would select "lik", but the only pronoun has '4' at position 1, so there is
// nobody to promote. The result is 0, and both the verb text and the subject slot must stay as
// they were, because the caller goes on with the old clause.
TEST(ExperiencerVerb, WithoutADativeNothingIsBuilt) {
    C f;
    f.Add(C::EntryCode({{0, 'm'}, {1, '4'}}), "me#");
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "please#", {{kVerbs + 50, 2}});
    const int old = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}}), "book#");
    VerbGroupState group = Group({{0, 'v'}, {2, 'r'}, {7, 's'}});
    group.subjectEntry = static_cast<std::int16_t>(old);
    ExperiencerClause clause;
    clause.v1 = clause.v2 = verb;
    clause.searchFirst = 1;
    clause.searchLast = 3;
    EXPECT_EQ(RestructureExperiencerVerb(f.context(), group, clause), 0);
    EXPECT_EQ(f.LastText(verb), "please#");
    EXPECT_EQ(group.subjectEntry, old);
}

TEST(ExperiencerVerb, PossessionWithAYPrepositionGivesHaAndAnArticle) {
    struct Case {
        char letter, number, article, want;
        // Rows that list only four values take this default, which marks a noun that is not a mass
        // noun.
        char mass = '0';
    };
    // The first row is the one that earns 'a': letter '\xA9', a singular noun, no article yet and
    // no mass mark. Each later row changes one of these, to a plural, an article 't' already set,
    // the letter '\xA2' or the mass mark 'q', and ends with 't'.
    const Case cases[] = {{'\xA9', 'e', '0', 'a'},
                          {'\xA9', 'p', '0', 't'},
                          {'\xA9', 'e', 't', 't'},
                          {'\xA2', 'e', '0', 't'},
                          {'\xA9', 'e', '0', 't', 'q'}};
    for (const Case &c : cases) {
        C f;
        const int preposition = f.Add(C::EntryCode({{0, 'p'}, {3, 'y'}}), "at#");
        const int owner = f.Add(C::EntryCode({{0, 'm'}, {1, '2'}, {3, 'e'}}), "me#", {{150, 2}});
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "is#", {{kBe, 2}});
        const int old =
            f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, c.number}, {7, c.mass}, {10, c.article}}),
                  "car#");
        VerbGroupState group = Group({{0, 'v'}, {2, 'r'}, {7, c.letter}});
        group.subjectEntry = static_cast<std::int16_t>(old);
        ExperiencerClause clause;
        clause.v1 = clause.v2 = verb;
        clause.searchFirst = 1;
        clause.searchLast = 4;
        ASSERT_EQ(RestructureExperiencerVerb(f.context(), group, clause), 1);
        // The preposition is emptied and reclassed as 'd', not removed. Entry numbers therefore
        // stay valid, and the verb can still be read as entry 3 below.
        EXPECT_EQ(f.LastText(preposition), "#");
        EXPECT_EQ(f.Pos(preposition, 0), 'd');
        EXPECT_EQ(f.Pos(old, 10), c.want) << c.letter << c.number << c.article << c.mass;
        EXPECT_EQ(group.subjectEntry, owner);
        EXPECT_EQ(f.LastText(verb), "ha#");
        EXPECT_EQ(f.Pair(3, 1).paradigm, kHave);
    }
}

// Every noun of a possessed group joined by "and" is possessed: a singular after a plural
// takes its own "a", a plural, a mass noun and a noun after something other than "and" none.
TEST(ExperiencerVerb, PossessedNounsBehindAndTakeTheirOwnArticle) {
    struct Case {
        char number, mass, joiner;
        const char *want;
    };
    // Only the first row meets all the conditions: singular, not a mass noun, and joined by an
    // entry of class 'c'. The others break one each, by number 'p', mass mark 'q' or joiner class
    // 'd', and keep the bare "son#".
    const Case cases[] = {{'e', '0', 'c', "a son#"},
                          {'p', '0', 'c', "son#"},
                          {'e', 'q', 'c', "son#"},
                          {'e', '0', 'd', "son#"}};
    for (const Case &c : cases) {
        C f;
        f.Add(C::EntryCode({{0, 'p'}, {3, 'y'}}), "at#");
        f.Add(C::EntryCode({{0, 'm'}, {1, '2'}, {3, 'e'}}), "her#", {{150, 2}});
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "is#", {{kBe, 2}});
        const int old = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'p'}}), "daughter#");
        f.Add(C::EntryCode({{0, c.joiner}}), "and#");
        const int second =
            f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, c.number}, {7, c.mass}}), "son#");
        f.Add(C::EntryCode({{0, '.'}}), ".#");
        VerbGroupState group = Group({{0, 'v'}, {2, 'r'}, {7, '\xA9'}});
        group.subjectEntry = static_cast<std::int16_t>(old);
        ExperiencerClause clause;
        clause.v1 = clause.v2 = verb;
        clause.searchFirst = 1;
        // The range runs to the full stop, entry 7, so the second noun at entry 6 lies inside it.
        clause.searchLast = 7;
        ASSERT_EQ(RestructureExperiencerVerb(f.context(), group, clause), 1);
        // The two nouns show their article in different places. The first is the old subject and
        // gets a mark at position 10, here 't' because it is plural; the second gets the word "a"
        // written straight into its text.
        EXPECT_EQ(f.Pos(old, 10), 't');
        EXPECT_EQ(f.LastText(second), c.want) << c.number << c.mass << c.joiner;
    }
}

// Here the owner is also named by the indirect slot, and the group's code has no case letter at
// position 1. The owner must leave that slot when it becomes the subject, or one entry would fill
// two roles.
TEST(ExperiencerVerb, DativeOwnerAndTheQuantityWord) {
    C f;
    f.Add(C::EntryCode({{0, 'c'}}), "and#");
    const int owner = f.Add(C::EntryCode({{0, 'm'}, {1, '3'}, {3, 'e'}}), "me#", {{150, 3}});
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "lacks#", {{kVerbs + 40, 2}});
    const int old = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}, {7, '0'}}), "money#");
    VerbGroupState group = Group({{0, 'v'}, {2, 'r'}, {7, '\xAB'}});
    group.subjectEntry = static_cast<std::int16_t>(old);
    group.slots.indirectEntry = owner;
    ExperiencerClause clause;
    clause.v1 = clause.v2 = verb;
    // The search starts behind the conjunction, while clauseFirst still counts it as part of the
    // clause.
    clause.searchFirst = 2;
    clause.searchLast = 4;
    clause.clauseFirst = 1;
    ASSERT_EQ(RestructureExperiencerVerb(f.context(), group, clause), 1);
    EXPECT_EQ(group.subjectEntry, owner);
    // An '&' divides the text of an item into parts, and each part has its own paradigm pair. "ha"
    // is part 1 and "no" is part 2, which is why the next check reads pair 2 for the paradigm of
    // "no".
    EXPECT_EQ(f.LastText(verb), "ha&no#") << "a singular thing lacking: \"no\"";
    EXPECT_EQ(f.Pair(3, 2).paradigm, 32000);
    // The word "no" already determines the noun, so the mark 't' is set where a plain possessed
    // singular would get 'a'.
    EXPECT_EQ(f.Pos(old, 10), 't');
    EXPECT_EQ(group.slots.indirectEntry, 0);
}

TEST(ExperiencerVerb, ExistentialGroupGetsThereAndBe) {
    struct Case {
        bool negated, negativePronoun;
        const char *subjectText;
        char article;
    };
    // Negation is spoken once. A negated group puts "no" into the subject's text and the mark 't'
    // on it; when the subject is a negative pronoun the "no" is left out and the article mark is
    // 'a', as in the clause without negation.
    const Case cases[] = {
        {false, false, "book#", 'a'}, {true, false, "no book#", 't'}, {true, true, "book#", 'a'}};
    for (const Case &c : cases) {
        C f;
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "lies#", {{kVerbs + 3, 2}});
        const int old = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "book#", {{110, 1}});
        VerbGroupState group =
            Group({{0, 'v'}, {2, 'r'}, {7, '\xA2'}, {13, c.negated ? '\xEF' : '0'}});
        group.subjectEntry = static_cast<std::int16_t>(old);
        group.subjectNumber = 'e';
        ExperiencerClause clause;
        clause.v1 = clause.v2 = verb;
        clause.searchFirst = 1;
        clause.searchLast = 2;
        clause.negativePronounSubject = c.negativePronoun;
        ASSERT_EQ(RestructureExperiencerVerb(f.context(), group, clause), 1);
        // The part after '&' is empty because the form of "be" comes entirely from its pair: kBe
        // with form 2, for the singular subject set by subjectNumber 'e'.
        EXPECT_EQ(f.LastText(verb), "there&#");
        EXPECT_EQ(f.Pair(1, 2).paradigm, kBe);
        EXPECT_EQ(f.Pair(1, 2).form, 2);
        EXPECT_EQ(f.LastText(old), c.subjectText) << c.negated << c.negativePronoun;
        EXPECT_EQ(f.Pos(old, 10), c.article) << c.negated << c.negativePronoun;
        EXPECT_EQ(clause.mode, 't');
    }
}

TEST(ExperiencerVerb, NeedAndKnowOfAnImpersonalPredicative) {
    struct Case {
        char modal;
        int result;
        const char *text;
        int offset;
    };
    // Position 5 of the group's code decides here, since letter 7 is 'x' in all rows. 'f' gives
    // "need" and '\xA7' gives the stem "kn"; 'x' is declined with 0 and leaves "must#". The offset
    // in that last row is not read.
    const Case cases[] = {{'f', 1, "need#", 1}, {'\xA7', 1, "kn#", 13}, {'x', 0, "must#", 0}};
    for (const Case &c : cases) {
        C f;
        const int person = f.Add(C::EntryCode({{0, 'n'}, {1, '3'}, {3, 'e'}}), "brother#");
        const int verb = f.Add(C::EntryCode({{0, '\xED'}}), "must#", {{kVerbs + 93, 1}});
        VerbGroupState group = Group({{0, '\xED'}, {2, 'r'}, {5, c.modal}, {7, 'x'}});
        ExperiencerClause clause;
        clause.v1 = clause.v2 = verb;
        clause.searchFirst = 1;
        clause.searchLast = 2;
        EXPECT_EQ(RestructureExperiencerVerb(f.context(), group, clause), c.result);
        EXPECT_EQ(f.LastText(verb), c.text);
        if (c.result == 1) {
            EXPECT_EQ(f.Pair(2, 1).paradigm, kVerbs + c.offset);
            // The test gives the group no subject beforehand; the entry with '3' at position 1 is
            // promoted into the slot.
            EXPECT_EQ(group.subjectEntry, person);
        }
    }
}

// An entry with 'q' at position 5 stands where the search starts, so the step returns 0 although
// the letter 's' would select a new verb. A result of 0 does not mean that nothing was written:
// the old subject still receives the article mark 't'.
TEST(ExperiencerVerb, QNominalAtTheSearchStartDeclines) {
    C f;
    f.Add(C::EntryCode({{0, 'a'}, {1, '1'}, {5, 'q'}}), "sick#");
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "is#");
    const int old = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}}), "man#");
    VerbGroupState group = Group({{0, 'v'}, {7, 's'}});
    group.subjectEntry = static_cast<std::int16_t>(old);
    ExperiencerClause clause;
    clause.v1 = clause.v2 = verb;
    clause.searchFirst = 1;
    clause.searchLast = 3;
    EXPECT_EQ(RestructureExperiencerVerb(f.context(), group, clause), 0);
    EXPECT_EQ(clause.v1, 2);
    EXPECT_EQ(f.Pos(old, 10), 't');
}

TEST(QuantityAdverb, WordByTheClassLetter) {
    struct Case {
        char letter, modal;
        bool negated;
        int v1;
        char before;
        const char *verb;
        char article;
    };
    // "no", "enough" and "not enough" follow the verb as a part of their own and set the noun's
    // article mark to 't'. "sometimes" and "still" go in front within the verb's own part and
    // leave the mark at '0'. For '\xA4' the modal '\xA8' is needed as well: without it the verb
    // stays "ha#", and with negation it becomes "ha&not enough#".
    const Case cases[] = {
        {'?', '0', false, 2, 'n', "ha&no#", 't'},
        {'\xA4', '\xA8', false, 2, 'n', "ha&enough#", 't'},
        {'\xA4', '\xA8', true, 2, 'n', "ha&not enough#", 't'},
        {'\xA4', '0', false, 2, 'n', "ha#", '0'},
        {'\xAB', '0', false, 2, 'n', "ha&not enough#", 't'},
        {'\xA6', '0', false, 2, 'n', "sometimes ha#", '0'},
        {'\xA7', '0', false, 2, 'n', "still ha#", '0'},
        {'?', '0', false, 2, 'd', "ha#", '0'}, // an adverb already stands before the verb
        {'\xAB', '0', false, 1, 'n', "ha&not enough#", 't'},
        {'?', '0', false, 1, 'n', "ha#", '0'},
    };
    for (const Case &c : cases) {
        C f;
        // With v1 equal to 1 the verb opens the clause and `before` is not used. The last two rows
        // show the difference this makes: '\xAB' still adds "not enough", while '?' adds nothing.
        if (c.v1 == 2)
            f.Add(C::EntryCode({{0, c.before}}), "we#");
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "ha#", {{kHave, 1}});
        const int noun = f.Add(C::EntryCode({{0, 'n'}}), "time#");
        const VerbGroupState group =
            Group({{0, 'v'}, {5, c.modal}, {7, c.letter}, {13, c.negated ? '\xEF' : '0'}});
        AddQuantityAdverb(f.context(), verb, group, verb, LastItemOf(f.context(), verb));
        EXPECT_EQ(f.LastText(verb), c.verb) << c.letter << c.negated << c.v1 << c.before;
        EXPECT_EQ(f.Pos(noun, 10), c.article) << c.letter << c.negated << c.v1;
    }
}

// The simplest move: entries 1 and 2 change places. Everything that refers to them by number has
// to follow, so the subject goes from 2 to 1 and both verb bounds from 1 to 2. The object at 3
// lies behind the exchanged stretch and keeps its number.
TEST(PlaceVerb, TheVerbGoesBehindTheSubject) {
    C f;
    f.Add(C::EntryCode({{0, 'v'}}), "saw#");
    f.Add(C::EntryCode({{0, 'n'}}), "boy#");
    f.Add(C::EntryCode({{0, 'n'}}), "dog#");
    f.Add(C::EntryCode({{0, '.'}}), ".#");
    VerbGroupState group = Group({{0, 'v'}, {6, '4'}});
    group.subjectEntry = 2;
    group.slots.objectEntry = 3;
    ExperiencerClause clause;
    clause.v1 = clause.v2 = 1;
    clause.candidate2 = 2;
    PlaceVerbAfterSubject(f.context(), group, clause);
    EXPECT_EQ(Order(f, 4), (std::vector<std::string>{"boy#", "saw#", "dog#", ".#"}));
    EXPECT_EQ(group.subjectEntry, 1);
    EXPECT_EQ(clause.v1, 2);
    EXPECT_EQ(clause.v2, 2);
    EXPECT_EQ(clause.placeAfter, 1);
    EXPECT_EQ(group.slots.objectEntry, 3);
}

// What moves is the whole stretch before the subject, not the verb alone. The subject goes from 3
// to 1, and the adverb and the verb each shift up by one, from 1 and 2 to 2 and 3, keeping their
// order.
TEST(PlaceVerb, AnAdverbBeforeTheVerbMovesWithIt) {
    C f;
    f.Add(C::EntryCode({{0, 'd'}}), "yesterday#");
    f.Add(C::EntryCode({{0, 'v'}}), "saw#");
    f.Add(C::EntryCode({{0, 'n'}}), "boy#");
    f.Add(C::EntryCode({{0, 'n'}}), "dog#");
    VerbGroupState group = Group({{0, 'v'}, {6, '4'}});
    group.subjectEntry = 3;
    group.slots.objectEntry = 4;
    ExperiencerClause clause;
    clause.v1 = clause.v2 = 2;
    clause.candidate2 = 3;
    PlaceVerbAfterSubject(f.context(), group, clause);
    EXPECT_EQ(Order(f, 4), (std::vector<std::string>{"boy#", "yesterday#", "saw#", "dog#"}));
    EXPECT_EQ(group.subjectEntry, 1);
    EXPECT_EQ(clause.v1, 3);
    EXPECT_EQ(clause.v2, 3);
    EXPECT_EQ(clause.placeAfter, 1);
}

// An indirect object in front of the verb does not travel in its old order as an adverb does.
// "him, gave, boy" becomes "boy, gave, him": subject and indirect object swap ends, so the slots
// change from 3 to 1 and from 1 to 3 while the verb remains entry 2.
TEST(PlaceVerb, AnIndirectObjectBeforeTheVerbGoesBehindIt) {
    C f;
    f.Add(C::EntryCode({{0, 'n'}, {1, '3'}}), "him#");
    f.Add(C::EntryCode({{0, 'v'}}), "gave#");
    f.Add(C::EntryCode({{0, 'n'}}), "boy#");
    f.Add(C::EntryCode({{0, 'n'}}), "book#");
    VerbGroupState group = Group({{0, 'v'}, {6, 'f'}});
    group.subjectEntry = 3;
    group.slots.objectEntry = 4;
    group.slots.indirectEntry = 1;
    ExperiencerClause clause;
    clause.v1 = clause.v2 = 2;
    clause.candidate2 = 3;
    PlaceVerbAfterSubject(f.context(), group, clause);
    EXPECT_EQ(Order(f, 4), (std::vector<std::string>{"boy#", "gave#", "him#", "book#"}));
    EXPECT_EQ(group.subjectEntry, 1);
    EXPECT_EQ(clause.v1, 2);
    EXPECT_EQ(clause.v2, 2);
    EXPECT_EQ(group.slots.indirectEntry, 3);
    EXPECT_EQ(group.slots.objectEntry, 4);
}

// A verb group of `run` entries before the subject, a comma and a
// qualified adjective as the object.
void LongRun(C &f, int run) {
    // The layout follows from `run`: the verb is entry 1, fillers reach up to entry run, the
    // subject is run + 1, the comma run + 2, the adjective run + 3 and the full stop run + 4. For
    // a run of 61 the subject is 62 and the object 64.
    f.Add(C::EntryCode({{0, 'v'}}), "said#");
    for (int k = 1; k < run; ++k)
        f.Add(C::EntryCode({{0, 'x'}}), "w" + std::to_string(k) + "#");
    f.Add(C::EntryCode({{0, 'n'}}), "boy#");
    f.Add(C::EntryCode({{0, ','}}), ",#");
    f.Add(C::EntryCode({{0, 'a'}, {5, 'q'}}), "glad#");
    f.Add(C::EntryCode({{0, '.'}}), ".#");
}

// A stretch of 61 entries before the subject is one more than the step will move. It must then
// give up as a whole, since a half-finished move would leave slots and bounds naming the wrong
// entries.
TEST(PlaceVerb, ARefusedMoveLeavesEverythingAsItWas) {
    C f;
    LongRun(f, 61);
    const int subject = 62;
    const SynthesisContext before = f.context();
    // Full copies of the context and the work area are taken before the call, so the comparisons
    // at the end also cover items that no single check names.
    const SynthesisWorkArea area = *f.work.area;
    VerbGroupState group = Group({{0, 'v'}, {6, '4'}});
    group.subjectEntry = subject;
    group.slots.objectEntry = subject + 2;
    // Entry 5 lies inside the run, so a move would renumber it. Together with placeAfter at 7 it
    // reveals an update made before the refusal.
    group.slots.prepositionalEntry = 5;
    ExperiencerClause clause;
    clause.v1 = 1;
    clause.v2 = 1;
    clause.candidate2 = subject;
    clause.placeAfter = 7;
    PlaceVerbAfterSubject(f.context(), group, clause);
    EXPECT_EQ(group.subjectEntry, subject);
    EXPECT_EQ(clause.v1, 1);
    EXPECT_EQ(clause.v2, 1);
    EXPECT_EQ(clause.candidate2, subject);
    EXPECT_EQ(clause.placeAfter, 7);
    EXPECT_EQ(group.slots.objectEntry, subject + 2);
    EXPECT_EQ(group.slots.prepositionalEntry, 5);
    EXPECT_EQ(f.context().orderItems, before.orderItems);
    EXPECT_EQ(f.LastText(subject + 1), ",#") << "the comma is put back";
    EXPECT_EQ(std::memcmp(f.work.area->texts.data(), area.texts.data(), sizeof(area.texts)), 0);
    EXPECT_EQ(std::memcmp(f.work.area->codes.data(), area.codes.data(), sizeof(area.codes)), 0);
}

// The largest run that is still moved. The subject goes from 61 to 1, and the run takes entries 2
// to 61.
TEST(PlaceVerb, SixtyEntriesStillMove) {
    C f;
    LongRun(f, 60);
    const int subject = 61;
    VerbGroupState group = Group({{0, 'v'}, {6, '4'}});
    group.subjectEntry = subject;
    group.slots.objectEntry = subject + 2;
    ExperiencerClause clause;
    clause.v1 = 1;
    clause.v2 = 1;
    clause.candidate2 = subject;
    PlaceVerbAfterSubject(f.context(), group, clause);
    EXPECT_EQ(group.subjectEntry, 1);
    EXPECT_EQ(f.LastText(1), "boy#");
    EXPECT_EQ(f.LastText(2), "said#");
    // The comma is emptied but its entry remains, so the adjective behind it keeps its number.
    EXPECT_EQ(f.LastText(subject + 1), "#") << "the comma before the adjective goes";
    // Both bounds end at 61, the last entry of the moved run, while "said" itself now stands at
    // entry 2.
    EXPECT_EQ(clause.v2, subject);
    EXPECT_EQ(clause.v1, subject);
}

// Compared with the plain move above, the group has 'l' at position 5. With that letter the object
// would have to be an adjective, but "dog" is of class 'n', so the order stays.
TEST(PlaceVerb, AnInstrumentalModalWithoutAnAdjectiveObjectStays) {
    C f;
    f.Add(C::EntryCode({{0, 'v'}}), "saw#");
    f.Add(C::EntryCode({{0, 'n'}}), "boy#");
    f.Add(C::EntryCode({{0, 'n'}}), "dog#");
    VerbGroupState group = Group({{0, 'v'}, {5, 'l'}, {6, '4'}});
    group.subjectEntry = 2;
    group.slots.objectEntry = 3;
    ExperiencerClause clause;
    clause.v1 = clause.v2 = 1;
    clause.candidate2 = 2;
    PlaceVerbAfterSubject(f.context(), group, clause);
    EXPECT_EQ(Order(f, 3), (std::vector<std::string>{"saw#", "boy#", "dog#"}));
}

// The roles shift without reordering the entries: the object's number goes into the subject slot
// and the object slot is cleared to 0. The old subject stays at entry 2, with the preposition put
// into its text.
TEST(InstrumentalAgent, TheObjectBecomesSubjectAndTheOldSubjectAnAgent) {
    struct Case {
        char letter9;
        const char *agent;
    };
    // Position 9 of the group's code picks the preposition: '\xAB' gives plain "with", and '0'
    // gives the double "by(with)".
    const Case cases[] = {{'\xAB', "with boy#"}, {'0', "by(with) boy#"}};
    for (const Case &c : cases) {
        C f;
        const int verb = f.Add(C::EntryCode({{0, 'v'}}), "wrote#", {{kVerbs + 5, 3}});
        const int old = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {10, 't'}}), "boy#");
        const int object = f.Add(C::EntryCode({{0, 'n'}, {1, '4'}, {11, 'e'}}), "letter#");
        VerbGroupState group = Group({{0, 'v'}, {2, 'p'}, {6, '4'}, {9, c.letter9}});
        group.subjectEntry = static_cast<std::int16_t>(old);
        group.slots.objectEntry = object;
        ExperiencerClause clause;
        clause.v1 = clause.v2 = verb;
        clause.candidate2 = old;
        PromoteInstrumentalAgent(f.context(), group, clause);
        EXPECT_EQ(f.LastText(old), c.agent);
        // The case letter has to change too, or the old subject would still read as a nominative
        // beside the new one.
        EXPECT_EQ(f.Pos(old, 1), '\xEB');
        EXPECT_EQ(group.subjectEntry, object);
        EXPECT_EQ(group.slots.objectEntry, 0);
        // Part 1 is empty and carries the pair for "be"; part 2 is the old verb, whose form
        // changes from 3 to 4. The inserted pair pushes the verb's own pair from place 1 to place
        // 2.
        EXPECT_EQ(f.LastText(verb), "&wrote#") << "was written";
        EXPECT_EQ(f.Pair(1, 1).paradigm, kBe);
        EXPECT_EQ(f.Pair(1, 1).form, 4);
        EXPECT_EQ(f.Pair(1, 2).form, 4);
    }
}

// The adjective from the indirect slot becomes a second part of the verb's text and brings its
// paradigm 210 along as pair 2. Its own entry is emptied and the slot cleared, so the word is not
// said twice. Then the verb group moves behind the subject, and the joined text is found at entry
// 2.
TEST(InstrumentalAgent, AnAdjectiveJoinsTheVerb) {
    C f;
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "became#", {{kVerbs + 6, 3}});
    const int subject = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}}), "sky#");
    const int adjective = f.Add(C::EntryCode({{0, 'a'}, {1, '5'}}), "blue#", {{210, 1}});
    VerbGroupState group = Group({{0, 'v'}, {2, 'p'}, {5, 'b'}, {6, '5'}});
    group.subjectEntry = static_cast<std::int16_t>(subject);
    group.slots.indirectEntry = adjective;
    ExperiencerClause clause;
    clause.v1 = clause.v2 = verb;
    clause.candidate2 = subject;
    clause.placeAfter = subject;
    PromoteInstrumentalAgent(f.context(), group, clause);
    EXPECT_EQ(f.LastText(adjective), "#");
    EXPECT_EQ(group.slots.indirectEntry, 0);
    // The verb group moved behind the subject.
    EXPECT_EQ(f.LastText(1), "sky#");
    EXPECT_EQ(f.LastText(2), "became&blue#");
    EXPECT_EQ(f.Pair(2, 2).paradigm, 210);
}

// "To me pleases the book." becomes "I like a book.": the experiencer is
// the subject, the old nominative the object, with its article.
TEST(WholeSentence, DativeExperiencerOfLik) {
    C f;
    const int me = f.Add(C::EntryCode({{0, 'm'}, {1, '3'}, {2, '1'}, {3, 'e'}}), "I#", {{150, 3}});
    const int verb = f.Add(C::EntryCode({{0, 'v'}}), "please#", {{kVerbs + 50, 2}});
    const int book = f.Add(C::EntryCode({{0, 'n'}, {1, '1'}, {3, 'e'}}), "book#", {{110, 1}});
    f.Add(C::EntryCode({{0, '.'}}), ".#");
    VerbGroupState group = Group({{0, 'v'}, {1, '3'}, {2, 'r'}, {6, '4'}, {7, 's'}, {9, '0'}});
    group.subjectEntry = static_cast<std::int16_t>(book);
    ExperiencerClause clause;
    clause.v1 = clause.v2 = verb;
    clause.searchFirst = 1;
    clause.searchLast = 3;
    clause.clauseFirst = 1;
    clause.mark2 = '\xAF';
    ASSERT_EQ(RestructureExperiencerVerb(f.context(), group, clause), 1);
    // The second step is given this slot as its subject, so the test stops here if the promotion
    // has failed.
    ASSERT_EQ(group.subjectEntry, me);

    ClauseComplements complements;
    complements.first = 1;
    complements.last = 3;
    complements.group = &group;
    complements.subjectEntry = group.subjectEntry;
    // The old subject is passed as the object explicitly; the test does not read it from the
    // group's slots.
    complements.objectEntry = book;
    CompleteClauseComplements(f.context(), complements);
    EXPECT_EQ(Order(f, 4), (std::vector<std::string>{"I#", "lik#", "a book#", ".#"}));
    EXPECT_EQ(f.Pair(1, 1).form, 1) << "the nominative form of the pronoun";
    EXPECT_EQ(f.Pair(2, 1).paradigm, kVerbs + 2);
    EXPECT_EQ(f.Pair(2, 1).form, 1) << "first person: like";
    // Both classes are reset to '0' once the complement step has dealt with the entries.
    EXPECT_EQ(f.Pos(me, 0), '0');
    EXPECT_EQ(f.Pos(book, 0), '0');
}

} // namespace experiencer_verbs_test
} // namespace
