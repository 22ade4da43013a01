// The tests and actions of the clause transfer, its verb-sequence decisions
// and the relative-clause transfer, on small clauses of items.
#include "clause_transfer_fixture.h"
#include "transfer/relative_clause.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace erxlat::testing {
namespace {

using ClauseActions = ClauseTransfer;

// One item per group, from (class code, text) rows with a verb pair.
TEST_F(ClauseActions, ImperativeFormsByTheVerbAndItsNeighbours) {
    // Form 1 turns into 110 with a word after the verb and into 12 when negated. A flagged form
    // keeps its 1000: 1001 becomes 1110 or 1012. The "let" rows choose 4 to 7 from the person of
    // the next group and the tense of the verb.
    const struct {
        const char *name;
        std::string verb;
        std::string next;
        std::int16_t form;
        std::int16_t wantForm;
        char wantKind;
        std::string wantText;
    } kCases[] = {
        {"see also", Finite({{23, 's'}}), Code("n"), 1, 0, 'v', RU("см.#")},
        {"let us, first person", Code("v", {{9, 'a'}, {4, 'h'}}), Code("m", {{3, 'm'}, {4, '1'}}),
         1, 4, 'v', "go#"},
        {"let us, second person", Code("v", {{9, 'a'}, {4, 'h'}}), Code("m", {{3, 'm'}, {4, '2'}}),
         1, 5, 'v', "go#"},
        {"let them", Code("v", {{9, 'b'}, {4, 'h'}}), Code("m", {{3, 'm'}, {4, '3'}}), 1, 6, 'v',
         "go#"},
        {"let him, past", Code("v", {{9, 'a'}, {4, 'h'}, {3, 'p'}}), Code("m", {{3, 'e'}}), 1, 7,
         'v', "go#"},
        {"plain verb with a word after", Finite(), Code("d"), 1, 110, 'v', "go#"},
        {"flagged form", Finite(), Code("d"), 1001, 1110, 'v', "go#"},
        // A negated group (0xEF, "я", at position 26) takes the imperfective imperative.
        {"negated verb", Finite({{26, '\xEF'}}), Code("d"), 1, 12, 'v', "go#"},
        {"negated flagged form", Finite({{26, '\xEF'}}), Code("d"), 1001, 1012, 'v', "go#"},
        {"no imperative", Code("v", {{9, 'c'}}), Code("d"), 1, 1, ' ', "go#"},
    };
    for (const auto &c : kCases) {
        // The full stop is group 3, so the verb is never the last group in these rows; that case
        // has its own check below the loop.
        Clause({{c.verb, "go#", {{500, c.form}}}, {c.next, "x#"}, {Code("."), ".#"}}, {1});
        context->transfer.clauseLevel = 1;
        // The kind starts blank, so 'v' proves that the call set it, and the blank in the "no
        // imperative" row proves that it was left alone.
        CurrentSlot(*context).kind = ' ';
        MakeImperative(*context, 1, 1);
        EXPECT_EQ(TextOf(1), c.wantText) << c.name;
        EXPECT_EQ(Item(1).forms[0], c.wantForm) << c.name;
        EXPECT_EQ(CurrentSlot(*context).kind, c.wantKind) << c.name;
    }
    // The verb as the clause's last group gets the bare imperative and a mark.
    Clause({{Code("n"), "x#"}, {Finite(), "go#", {{500, 1}}}}, {2});
    context->transfer.clauseLevel = 1;
    // The verb is group 2 here, and the last argument names it; the item whose form changes is
    // item 2.
    MakeImperative(*context, 1, 2);
    EXPECT_EQ(Item(2).forms[0], 100);
    EXPECT_EQ(At(2, 23), '*');
    // A verb alone before the full stop is the bare imperative too ("Спать."); a phrase whose
    // item carries its complement after the verb («скажите мне, который час») is the
    // imperative of a verb with its words after it.
    const struct {
        // Both rows have the same verb and the same full stop after it. Only the second pair
        // differs, so the choice between 100 and 110 rests on the pairs of the verb's own item.
        const char *name;
        std::vector<Pair> pairs;
        std::int16_t wantForm;
    } kAlone[] = {
        {"the verb alone", {{500, 1}}, 100},
        {"a phrase with its complement", {{500, 1}, {kFixedTextParadigm, 0}}, 110},
    };
    for (const auto &c : kAlone) {
        Clause({{Finite(), "go#", c.pairs}, {Code("."), ".#"}}, {1});
        context->transfer.clauseLevel = 1;
        MakeImperative(*context, 1, 1);
        EXPECT_EQ(Item(1).forms[0], c.wantForm) << c.name;
    }
    // Negated, it is the imperfective infinitive ("Не останавливаться").
    Clause({{Code("n"), "x#"}, {Finite({{26, '\xEF'}}), "go#", {{500, 1}}}}, {2});
    context->transfer.clauseLevel = 1;
    MakeImperative(*context, 1, 2);
    EXPECT_EQ(Item(2).forms[0], 2);
}

TEST_F(ClauseActions, RegretNegatesTheFollowingVerb) {
    // A text that already begins with "не" loses it, since two negations cancel: "не идти#"
    // becomes "идти#". Otherwise "не" is added. "@#" stands for an item with no words, so "не#"
    // turns into "@#". Where "б" is dropped no inflected word is left, and the pair changes to
    // fixed text.
    const struct {
        std::string text;
        std::string want;
        std::vector<Pair> wantPairs;
    } kCases[] = {
        {"@#", RU("не#"), Pairs({{500, 1}})},
        {RU("не идти#"), RU("идти#"), Pairs({{500, 1}})},
        {RU("б#"), RU("не #"), Pairs({{kFixedTextParadigm, 0}})},
        {RU("не б#"), "@#", Pairs({{kFixedTextParadigm, 0}})},
        {RU("не#"), "@#", Pairs({{kFixedTextParadigm, 0}})},
        {RU("идет#"), RU("не идет#"), Pairs({{500, 1}})},
    };
    for (const auto &c : kCases) {
        // The tense belongs to the regret verb only. It decides whether "было" comes before "жаль"
        // and must not alter what happens to the negated verb.
        for (const char tense : {'0', 'p'}) {
            Clause({{Code("v", {{3, tense}}), "pity#", {{500, 1}}},
                    {Code("j"), "that#"},
                    {Code("v"), c.text, {{500, 1}}}},
                   {1, 3});
            // The verb to negate is group 3, the second in the verb list, and not the group
            // directly after the regret verb, which is the "that" at 2.
            RenderAsRegret(*context, 1, 1);
            EXPECT_EQ(TextOf(3), c.want) << c.text;
            EXPECT_EQ(PairsOf(3), c.wantPairs) << c.text;
            EXPECT_EQ(At(3, 3), 'r') << c.text;
            EXPECT_EQ(At(1, 5), 'c');
            EXPECT_EQ(TextOf(1), tense == 'p' ? RU("было&жаль#") : RU("жаль#"));
        }
    }
}

TEST_F(ClauseActions, PriIsStrippedFromAtMostThreeGerunds) {
    Clause({{Code("g"), RU("при делании#"), {{500, 10}}},
            {Code(","), ",#"},
            {Code("g"), RU("при чтении#"), {{500, 10}}},
            {Code(","), ",#"},
            {Code("g"), RU("при письме#"), {{500, 10}}},
            {Code(","), ",#"},
            {Code("g"), RU("при счете#"), {{500, 10}}},
            {Code("."), ".#"}},
           {});
    // Gerunds stand at groups 1, 3, 5 and 7 with commas between them. The walk starts at 1 and has
    // to stop after the third one.
    StripPriFromGerunds(*context, 1);
    for (int k : {1, 3, 5}) {
        // rfind from position 0 looks at the start only, so npos means that the text no longer
        // begins with "при ".
        EXPECT_EQ(std::string(TextOf(k)).rfind(RU("при "), 0), std::string::npos) << k;
        EXPECT_EQ(Item(k).forms[0], 5) << k;
        EXPECT_EQ(At(k, 0), 'n') << k;
        EXPECT_EQ(At(k, 1), 'g') << k;
        // With one item per group, k - 1 is the last item of the group before, and 0 for the first
        // group. Each stripped gerund is thus a noun group of its own.
        EXPECT_EQ(context->clause.groupStack.lead[static_cast<std::size_t>(k)], k - 1) << k;
    }
    // The fourth gerund meets the same conditions as the others; only the limit of three leaves
    // its text and its form 10 as they were.
    EXPECT_EQ(TextOf(7), RU("при счете#"));
    EXPECT_EQ(Item(7).forms[0], 10);
}

TEST_F(ClauseActions, SubjectSearch) {
    // The search goes leftwards from group "from" to group "downTo", and "want" is the group
    // found, or 0 for none. In "p n v" the noun at 2 belongs to the preposition at 1, so the
    // answer is 0. In "p n , n v" the noun at 4 follows a comma and is taken.
    const struct {
        const char *name;
        std::vector<std::string> classes;
        int from;
        int downTo;
        int want;
    } kCases[] = {
        {"pronoun", {"m\x30\x30\x30\x30r", "v"}, 1, 1, 1},
        {"noun at the start", {"n", "v"}, 1, 1, 1},
        {"governed noun is passed, comma noun held", {"p", "n", ",", "n", "v"}, 4, 1, 4},
        {"noun after a preposition only", {"p", "n", "v"}, 2, 1, 0},
        {"adverb at the start is skipped", {"d", "n", "v"}, 2, 1, 2},
    };
    for (const auto &c : kCases) {
        std::vector<Row> rows;
        // The rows vary in length, so the chunk is emptied and filled by hand; Chunk(k) below then
        // gives it its final size.
        Items({});
        int k = 0;
        for (const std::string &cls : c.classes)
            Set(++k, Code(cls), "w#", {{kFixedTextParadigm, 0}});
        Chunk(k);
        // Group g ends at item g, and entry 0 holds the start of the clause. The verb is the last
        // class in each row, so k is both its item and its group.
        GroupStack &stack = context->clause.groupStack;
        for (int g = 1; g <= k; ++g)
            stack.last[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(g);
        stack.last[0] = 0;
        stack.top = static_cast<std::int16_t>(k);
        Verbs({k});
        context->transfer.clauseLevel = 1;
        // A fresh slot keeps anything stored for the previous row out of this search.
        CurrentSlot(*context) = ClauseLevelState{};
        // The search gets a writable buffer. Passing a copy of the code means that writes through
        // it do not reach the item.
        std::string verb = CodeOf(k);
        // Starting from -1 shows that the function itself stores 0 when it finds no subject.
        std::int16_t subject = -1;
        FindClauseSubject(*context, c.from, c.downTo, subject, '1', verb.data(), k, 1);
        EXPECT_EQ(subject, c.want) << c.name;
    }
    // "what" before its verb becomes the subject "ч".
    Clause({{Code("j", {{1, 'j'}}), "what#"}, {Finite(), "is#", {{500, 1}}}}, {2});
    std::string verb = CodeOf(2);
    std::int16_t subject = 0;
    FindClauseSubject(*context, 1, 1, subject, '1', verb.data(), 2, 1);
    EXPECT_EQ(subject, 1);
    EXPECT_EQ(TextOf(1), RU("ч#"));
    // The new text needs a pair that inflects it, so the fixed-text pair the item started with has
    // to be replaced along with the word.
    EXPECT_EQ(PairsOf(1)[0], (Pair{179, 1}));
}

TEST_F(ClauseActions, GovernedByTheGroupOnTheLeft) {
    // Several rows come in pairs, where one more position cancels the government: 'a' with '1' at
    // 7 governs, but not with 'h' at 5; 'n' with 'g' at 1 governs, but not with 'z' at 8; 'v' with
    // 't' at 18 governs, but not with 'x' at 7. For a plain 'd' the group before it decides, so
    // the same adverb gives 1 after the verb and 0 after the noun.
    const struct {
        std::string left;
        std::string before; // the group before the left one
        int want;
    } kCases[] = {
        {Code("."), Code("n"), 1},
        {Code("p"), Code("n"), 1},
        {Code("e", {{17, '1'}}), Code("n"), 1},
        {Code("e"), Code("n"), 0},
        {Code("a", {{7, '1'}}), Code("n"), 1},
        {Code("a", {{7, '1'}, {5, 'h'}}), Code("n"), 0},
        {Code("d", {{1, '1'}}), Code("n"), 1},
        {Code("n", {{1, 'g'}}), Code("n"), 1},
        {Code("n", {{1, 'g'}, {8, 'z'}}), Code("n"), 0},
        {Code("n"), Code("n"), 0},
        {Code("0"), Code("n"), 1},
        {Code("v", {{18, 't'}}), Code("n"), 1},
        {Code("v", {{18, 't'}, {7, 'x'}}), Code("n"), 0},
        {Code("d"), Code("v", {{18, 'r'}}), 1},
        {Code("d"), Code("n"), 0},
    };
    for (const auto &c : kCases) {
        // The group asked about is the noun at 3, with "left" at 2 and "before" at 1. The verb
        // list stays empty even in rows that contain a verb, as the answer comes from the codes
        // alone.
        Clause({{c.before, "b#"}, {c.left, "l#"}, {Code("n"), "x#"}}, {});
        EXPECT_EQ(IsGovernedByLeftGroup(*context, 3), c.want) << c.left << " after " << c.before;
    }
    // Group 1 has nothing on its left.
    Clause({{Code("n"), "x#"}}, {});
    // The first group must give 0 although there is no left neighbour to look at.
    EXPECT_EQ(IsGovernedByLeftGroup(*context, 1), 0);
}

TEST_F(ClauseActions, VerbLinkGroups) {
    // Most groups qualify by their own code. A comma has nothing of its own to go by and takes the
    // answer from the verb before it: 't' at 16 makes it a link, and '1' at 5 of that verb undoes
    // this.
    const struct {
        std::string group;
        std::string before;
        int want;
    } kCases[] = {
        {Code("v", {{16, 'g'}}), Code("n"), 1},
        {Code("i", {{16, 'c'}}), Code("n"), 1},
        {Code("v", {{16, 'x'}}), Code("n"), 0},
        {Code("a", {{5, '\xAF'}}), Code("n"), 1},
        {Code("m", {{6, 'b'}}), Code("n"), 1},
        {Code(","), Code("v", {{16, 't'}}), 1},
        {Code(","), Code("v", {{16, 't'}, {5, '1'}}), 0},
        {Code(","), Code("n"), 0},
    };
    for (const auto &c : kCases) {
        Clause({{c.before, "b#"}, {c.group, "g#"}}, {});
        EXPECT_EQ(IsVerbLinkGroup(*context, 2), c.want) << c.group << " after " << c.before;
    }
}

TEST_F(ClauseActions, ModalRenderedByMust) {
    // The number at position 2 of the verb picks the form: 31 for 'm', 28 for 'e'. For '0' a
    // second word "б" comes in front. Words are divided by '&' and each has its own pair, so
    // "б&долж#" needs two pairs, 729/7 and then 313/28.
    const struct {
        char number;
        std::string text;
        std::vector<Pair> pairs;
    } kCases[] = {
        {'0', RU("б&долж#"), Pairs({{729, 7}, {313, 28}})},
        {'m', RU("долж#"), Pairs({{313, 31}})},
        {'e', RU("долж#"), Pairs({{313, 28}})},
    };
    for (const auto &c : kCases) {
        Clause({{Code("v", {{2, c.number}, {11, 'w'}, {13, 'w'}}), "must#", {{500, 1}}},
                {Code("i"), "go#", {{500, 1}}},
                {Code("."), ".#"}},
               {1});
        context->transfer.clauseLevel = 1;
        // The slot refers to its verb by its place in the verb list, not by group number; entry 1
        // is group 1 here.
        CurrentSlot(*context).verbGroupNo = 1;
        std::int16_t after = 0;
        PrepareVerbSlot(*context, 1, context->transfer.verbGroupCount, after);
        EXPECT_EQ(TextOf(1), c.text) << c.number;
        EXPECT_EQ(PairsOf(1), c.pairs) << c.number;
        EXPECT_EQ(At(1, 5), 'x');
        EXPECT_EQ(At(1, 11), 'v');
        // The modal and its infinitive count as one verb, so the slot moves on to group 2, and
        // "after" is the group behind the infinitive, 2 + 1 = 3.
        EXPECT_EQ(CurrentSlot(*context).verbGroup, 2);
        EXPECT_EQ(after, 3);
        EXPECT_EQ(CurrentSlot(*context).verbCode[24], 'i');
    }
}

TEST_F(ClauseActions, AuxiliaryTakesTheFiniteVerbAfterItAsItsInfinitive) {
    Clause({{Code("v", {{11, 'h'}}), "will#", {{500, 1}}},
            {Finite(), "go#", {{500, 5}}},
            {Code("."), ".#"}},
           {1, 2});
    context->transfer.clauseLevel = 1;
    CurrentSlot(*context).verbGroupNo = 1;
    std::int16_t after = 0;
    PrepareVerbSlot(*context, 1, context->transfer.verbGroupCount, after);
    // A finite verb cannot stay finite after the auxiliary. Its class changes from 'v' to 'i', and
    // its form from 5 to 2.
    EXPECT_EQ(At(2, 0), 'i');
    EXPECT_EQ(At(2, 2), 'i');
    EXPECT_EQ(Item(2).forms[0], 2);
    // Both groups were listed as verbs. The second is now part of the first, so the count falls
    // from 2 to 1; left in the list, it would be handled again as a clause verb of its own.
    EXPECT_EQ(context->transfer.verbGroupCount, 1);
    EXPECT_EQ(CurrentSlot(*context).verbGroup, 2);
    EXPECT_EQ(after, 3);
}

TEST_F(ClauseActions, DependentInfinitiveLeavesTheVerbList) {
    Clause({{Code("n"), "a#"},
            {Finite(), "b#", {{500, 1}}},
            {Code("n"), "c#"},
            {Finite(), "d#", {{500, 120}}},
            {Code("n"), "e#"},
            {Finite(), "f#", {{500, 1}}}},
           {2, 4, 6});
    context->transfer.clauseLevel = 1;
    std::int16_t after = 0;
    // The verb is given twice, as group 4 and as entry 2 of the list {2, 4, 6}. The two numbers
    // have to agree, since one selects the item to change and the other the entry to take out.
    MakeDependentInfinitive(*context, 4, 2, after, context->transfer.verbGroupCount);
    EXPECT_EQ(context->transfer.verbGroupCount, 2);
    // The entries behind the removed one move up, so the list reads 2, 6, and the place that falls
    // free at the end is cleared to 0.
    EXPECT_EQ(VerbGroupOf(*context, 1), 2);
    EXPECT_EQ(VerbGroupOf(*context, 2), 6);
    EXPECT_EQ(VerbGroupOf(*context, 3), 0);
    EXPECT_EQ(At(4, 0), 'i');
    // This infinitive has its own form: 120 becomes 116, not the 2 that an infinitive after an
    // auxiliary gets.
    EXPECT_EQ(Item(4).forms[0], 116);
    EXPECT_EQ(after, 5);
    // Removing a verb outside the list changes nothing.
    std::int16_t &count = context->transfer.verbGroupCount;
    // Entry numbers start at 1, and the list now has two. 0 lies before it, 3 just past its end
    // and 61 far beyond, so each call must return without moving an entry or lowering the count.
    RemoveVerb(*context, 0, count);
    RemoveVerb(*context, 3, count);
    RemoveVerb(*context, 61, count);
    EXPECT_EQ(count, 2);
}

TEST_F(ClauseActions, ExistentialAndPossessiveHave) {
    for (const bool negated : {false, true}) {
        Clause({{Code("d", {{4, 't'}}), "there#"},
                {Finite({{13, 'r'}}), negated ? RU("нет#") : "is#", {{500, 1}}},
                {Code("n"), "book#"}},
               {2});
        context->transfer.clauseLevel = 1;
        CurrentSlot(*context).kind = ' ';
        // The rule also writes to the verb code it is given. The mark at position 15 is therefore
        // read from this copy and not from the item.
        std::string verb = CodeOf(2);
        ApplyExistentialVerbRule(*context, 1, 2, 1, verb.data());
        EXPECT_EQ(TextOf(1), "@#");
        // The negation sits in the verb's text as "нет" and has to survive the change of verb: it
        // moves in front of the new stem as "не ", and 'g' at position 15 records it.
        EXPECT_EQ(TextOf(2), negated ? RU("не име#") : RU("име#"));
        EXPECT_EQ(PairsOf(2)[0], (Pair{634, 1001}));
        EXPECT_EQ(verb[15], negated ? 'g' : '0');
        EXPECT_EQ(CurrentSlot(*context).kind, 't');
    }
    Clause({{Code("v"), "have#", {{500, 3}, {500, 4}}},
            {Code("d"), "got#"},
            {Code("v"), "x#", {{500, 2}, {500, 9}}}},
           {1});
    // The question particle joins the verb as a second word, so the second pair has to become
    // fixed text. "got" is left without words because "име" already carries its meaning.
    ApplyHaveQuestionRule(*context, 1, 3);
    EXPECT_EQ(TextOf(1), RU("име&ли#"));
    EXPECT_EQ(PairsOf(1)[0], (Pair{634, 1002}));
    EXPECT_EQ(PairsOf(1)[1].first, kFixedTextParadigm);
    EXPECT_EQ(TextOf(2), "@#");
    // The last verb's second form drops from 9 to 0; its first pair is not checked here.
    EXPECT_EQ(Item(3).forms[1], 0);
}

TEST_F(ClauseActions, RelativeWordAfterAVerbBecomesInOrderTo) {
    // Position 16 of the first verb decides. 'g' and 'd' are enough by themselves, 'v' also needs
    // 'h' at position 4 of the next verb, and '0' leaves the relative word as a subject.
    const struct {
        const char *name;
        char verb16;
        std::string nextVerb;
        bool inOrderTo;
    } kCases[] = {
        {"verb that asks for it", 'g', Finite(), true},
        {"verb of the other kind", 'd', Finite(), true},
        {"v-verb, next verb qualifies", 'v', Finite({{4, 'h'}}), true},
        {"v-verb, next verb does not", 'v', Finite(), false},
        {"plain verb", '0', Finite(), false},
    };
    for (const auto &c : kCases) {
        Clause({{Code("n", {{5, 'm'}}), "he#"},
                {Finite({{16, c.verb16}}), "wants#", {{500, 1}}},
                {Code("j", {{1, 'j'}}), "that#"},
                {c.nextVerb, "goes#", {{500, 1}}},
                {Code("."), ".#"}},
               {2, 4});
        // The whole transfer runs here, not the single rule, because the outcome for the relative
        // word depends on how the clause is divided between the verbs 2 and 4.
        Run(5);
        // Otherwise the relative word is the subject of the second segment.
        EXPECT_EQ(TextOf(3), c.inOrderTo ? RU("чтобы#") : RU("ч#")) << c.name;
        // A v-verb whose next verb does not qualify is recoded to 't', so it no longer counts as
        // one waiting for that verb.
        if (c.verb16 == 'v' && !c.inOrderTo) {
            EXPECT_EQ(At(2, 16), 't') << c.name;
        }
    }
}

TEST_F(ClauseActions, VerbThatTakesAnInfinitiveRightAfterIt) {
    const struct {
        const char *name;
        char nextTense;
        bool infinitive;
    } kCases[] = {{"present next verb", '0', true}, {"past next verb", 'p', false}};
    for (const auto &c : kCases) {
        Clause({{Code("n", {{5, 'm'}}), "he#"},
                {Finite({{9, 'a'}, {5, '1'}}), "helps#", {{500, 1}}},
                {Finite({{3, c.nextTense}}), "go#", {{500, 1}}},
                {Code("."), ".#"}},
               {2, 3});
        Run(4);
        EXPECT_EQ(At(3, 0), c.infinitive ? 'i' : 'v') << c.name;
        // Each verb group goes to the clause tail once.
        std::vector<int> tails;
        // Only the calls to the clause tail are kept, each by the first group it was given.
        for (const Call &call : Only('t'))
            tails.push_back(call.first);
        // Once "go" is an infinitive it is no longer a clause verb, so a single tail starts at 2.
        // With the past verb both stay finite, and tails start at 2 and at 3.
        const std::vector<int> want = c.infinitive ? std::vector<int>{2} : std::vector<int>{2, 3};
        EXPECT_EQ(tails, want) << c.name;
    }
}

TEST_F(ClauseActions, InfinitiveSegmentGetsInOrderToBeforeItsFirstWord) {
    // With a real word "чтобы" goes in front of it; "@#" has no words, so the conjunction takes
    // the whole text and no '@' is left behind.
    for (const std::string text : {"go#", "@#"}) {
        Clause({{Code("i"), text, {{500, 2}}}, {Code("n"), "he#"}, {Finite(), "runs#", {{500, 1}}}},
               {3});
        // The slot is filled by hand because TransferRelativeClause is called directly, without
        // the steps that would set its bounds, subject and verb. The segment spans groups 1 to 3,
        // and entry 1 of the verb list is group 3.
        ClauseLevelState &slot = context->transfer.levels[1];
        context->transfer.clauseLevel = 1;
        slot = ClauseLevelState{};
        slot.startGroup = 1;
        slot.endGroup = 3;
        slot.kind = ' ';
        slot.subjectGroup = 2;
        slot.verbGroupNo = 1;
        context->clauseDriver.scanTo[1] = 2;
        context->clauseDriver.commaBeforeVerb = 0;
        TransferRelativeClause(*context, 3, 0);
        EXPECT_EQ(TextOf(1), text == "@#" ? RU("чтобы#") : RU("чтобы go#"));
        // The segment is handed on in three pieces from left to right: the infinitive before the
        // subject, the subject, then the verb. The first two numbers of a call are its first and
        // last group.
        EXPECT_EQ(calls, (std::vector<Call>{{'t', 1, 1, 3, "", 0, 0},
                                            {'v', 2, 2, 3, "", 0, 0},
                                            {'t', 3, 3, 3, "", 0, 0}}));
    }
}

TEST_F(ClauseActions, RelativeClauseWithoutRelativeWordGetsWhichAndItsPreposition) {
    // The preposition behind the verb has to move before the relative word that the clause lacks.
    // "about" keeps its own text, while 'h' at position 4 makes the new text "из" whatever the
    // item held.
    const struct {
        const char *name;
        char prepPos4;
        std::string prepText;
        std::string want;
    } kCases[] = {
        {"stranded preposition moves in front", '0', "about#", RU(", about котор&he#")},
        {"stranded h-preposition moves as from", 'h', "of#", RU(", из котор&he#")},
    };
    for (const auto &c : kCases) {
        Clause({{Code("n", {{9, 'm'}, {10, '1'}}), "man#", {{5, 1}}},
                {Code("m"), "he#"},
                {Finite({{18, '1'}, {15, 'f'}}), "spoke#", {{500, 1}}},
                {Code("p", {{3, '2'}, {4, c.prepPos4}}), c.prepText},
                {Code("."), ".#"}},
               {3});
        context->transfer.clauseLevel = 1;
        ClauseLevelState &slot = context->transfer.levels[1];
        slot = ClauseLevelState{};
        // The clause starts at "he", after the noun it describes. Group 1 stays outside the slot
        // but must be in the chunk, as the group on the left of the clause.
        slot.startGroup = 2;
        slot.endGroup = 4;
        slot.kind = 'w';
        slot.subjectGroup = 2;
        slot.verbGroupNo = 1;
        context->clauseDriver.scanTo[1] = 2;
        TransferRelativeClause(*context, 5, 0);
        EXPECT_EQ(TextOf(2), c.want) << c.name;
        // The comma and the preposition share the first word with "котор", so the text has two
        // words and two pairs: 369/3 for the relative word and fixed text for "he".
        EXPECT_EQ(PairsOf(2), Pairs({{369, 3}, {kFixedTextParadigm, 0}})) << c.name;
        // The item left behind must be emptied, or the preposition would appear twice in the
        // output.
        EXPECT_EQ(TextOf(4), "@#") << c.name;
    }
}

} // namespace
} // namespace erxlat::testing

namespace erxlat::testing {
namespace {

// Nesting is checked through the recorded calls: group 1 and groups 4 to 5 belong to the main
// clause, and groups 2 and 3 in between to the relative one.
TEST_F(ClauseActions, RelativeClauseInsideTheMainClauseIsItsOwnSegment) {
    // "The man who came left."
    Clause({{Code("n", {{9, 'm'}, {10, '1'}}), "man#", {{5, 1}}},
            {Code("j", {{1, 'h'}}), "who#", {{369, 1}}},
            {Finite(), "came#", {{500, 1}}},
            {Finite(), "left#", {{500, 1}}},
            {Code("."), ".#"}},
           {3, 4});
    Run(5);
    // The relative clause (who came) first, then the main clause around it.
    EXPECT_EQ(calls, (std::vector<Call>{{'v', 2, 2, 5, "", 0, 0},
                                        {'t', 3, 3, 5, "", 0, 0},
                                        {'v', 1, 1, 5, "", 0, 0},
                                        {'t', 4, 5, 5, "", 0, 0}}));
    // The comparison above does not stop the test when it fails, so the size is asserted before
    // the calls are indexed.
    ASSERT_EQ(calls.size(), 4u);
    // The inner clause works in slot 2, which leaves the main clause's state in slot 1 intact
    // until its own calls are made.
    EXPECT_EQ(calls[0].slot, 2);
    EXPECT_EQ(calls[2].slot, 1);
    // The main clause's verb is set off from the relative clause.
    EXPECT_EQ(TextOf(4), ", left#");
}

} // namespace
} // namespace erxlat::testing
