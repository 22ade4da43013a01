// The subject and mode of a clause on hand-analysed segments: the pronoun a question repeats
// its subject with, a subject waiting for a later predicate, the join of a subjectless clause
// to the one before, the subjectless mode of a bare verb and of an infinitive.
#include "clause_builder.h"

#include "clauses/clause_analysis.h"
#include "clauses/subject_mode.h"
#include "readings.h"
#include "syntax/item_features.h"

#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

using clauses::AnalyzeSubjectAndMode;
using clauses::ClauseAnalysis;

class SubjectModeTest : public ClauseTest {
protected:
    std::string Verb(std::int16_t number, std::int16_t person, char mark = '0') {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::VerbClass(), number, 1, person, 1, 3);
        return Code0("v0", {{2, mark}, {3, static_cast<char>(letter)}});
    }
    void Segment(int last, int clause = 1) {
        W().segmentEnd = static_cast<std::int16_t>(last);
        W().currentClause = static_cast<std::int16_t>(clause);
    }
    // The subject and mode steps on clause first..last with the given predicate, as the
    // predicate steps hand it on.
    ClauseAnalysis Run(int first, int last, int predicate) {
        ClauseAnalysis c;
        c.first = static_cast<std::int16_t>(first);
        c.last = static_cast<std::int16_t>(last);
        c.firstGroup = clauses::GroupOfItem(*context, c.first);
        c.lastGroup = clauses::GroupOfItem(*context, c.last);
        c.predicate = static_cast<std::int16_t>(predicate);
        W().currentPredicate = c.predicate;
        W().currentSubject = -1;
        if (predicate > 0)
            clauses::SetAdd(W().assignedPredicates, c.predicate);
        AnalyzeSubjectAndMode(*context, c);
        return c;
    }
};

// "donne-moi ." -- an object pronoun behind the hyphen of an imperative settles the verb's
// person (the first-or-third singular form is the imperative's second person) and gives the
// clause no subject. "lave-toi ." -- a pronoun that can be the verb's inverted subject is
// rendered as nothing and the verb marked an impersonal inversion. In a question neither.
TEST_F(SubjectModeTest, AnObjectPronounBehindAnImperativeGivesNoSubject) {
    struct Case {
        const char *name;
        char letter;
        const char *end;
        int person; // the verb's person as the segment group pass leaves it
        bool emptied;
    };
    const Case cases[] = {
        {"moi", 'p', ".", 13, false},
        {"toi", 'r', ".", 2, true},
        {"toi in a question", 'r', "?", 2, false},
    };
    for (const Case &k : cases) {
        // The segment group pass marks a pronoun that could be the inverted subject at code[25].
        Items({{Code0("m0", {{3, k.letter}, {5, 'd'}, {9, '-'}, {25, 'x'}}), k.name, "L:0:me"},
               {Verb(1, k.person, 'i'), "donne", "V:0:give"},
               {k.end, k.end, std::string("L:0:") + k.end}});
        OneItemGroups();
        Boundaries({1, 3});
        Segment(3);
        Fill(W().predicateCandidates, {2});
        Fill(W().nominalCandidates, {1});
        Run(1, 3, 2);
        const bool question = std::string(k.end) == "?";
        if (!question) {
            EXPECT_EQ(W().currentSubject, -1) << k.name;
            EXPECT_EQ(clauses::SetFind(W().subjects, 1), -1) << k.name;
            EXPECT_EQ(GetItemPerson(*context, 2, CodeAt(2, 3)), 2) << k.name;
        }
        EXPECT_EQ(Variants(1) == "32000:0:@", k.emptied) << k.name << " " << Variants(1);
        EXPECT_EQ(CodeAt(1, 0) == 'k', k.emptied) << k.name;
        EXPECT_EQ(CodeAt(2, 2) == 'I' && CodeAt(2, 25) == 's', k.emptied) << k.name;
    }
}

// "il mange ." / "ils mangent ." -- a clause with a subject and a predicate renders its
// English predicate in the subject's person and number: "eats", "eat".
TEST_F(SubjectModeTest, TheClausesPredicateIsRenderedFromItsSubject) {
    struct Case {
        const char *name;
        int subjectNumber;
        int verbNumber;
        int formCode;
    };
    const Case cases[] = {
        {"il mange", 1, 1, 2},
        {"ils mangent", 2, 2, 1},
    };
    for (const Case &k : cases) {
        const unsigned char letter =
            ComputeInflectionCode(*context, clauses::SpecialAdjectiveClass(),
                                  static_cast<std::int16_t>(k.subjectNumber), 1, 4, 0, 0);
        Items({{Code0("m0", {{3, static_cast<char>(letter)}, {5, 'a'}}), "il", "S:0:he"},
               {Verb(static_cast<std::int16_t>(k.verbNumber), 4), "mange", "V:0:eat"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 3});
        Segment(3);
        Fill(W().predicateCandidates, {2});
        Fill(W().nominalCandidates, {1});
        Fill(W().subjects, {1});
        Run(1, 3, 2);
        EXPECT_EQ(W().currentSubject, 1) << k.name;
        EXPECT_EQ(Variants(2),
                  std::to_string(ParadigmOf("V")) + ":" + std::to_string(k.formCode) + ":eat")
            << k.name;
    }
}

// "Paul vient-il ?" -- a pronoun of kind k, w or b after the verb repeats the noun before it:
// the pronoun is rendered as nothing and leaves the sets, the noun is the subject and carries
// the question marks. A pronoun of another kind is not taken for such a repetition.
TEST_F(SubjectModeTest, AQuestionPronounAfterTheVerbRepeatsTheSubjectBeforeIt) {
    for (const char kind : {'k', 'w', 'b', 'a'}) {
        const bool repeats = kind != 'a';
        Items({{Code0("n0", {{3, 'a'}}), "Paul", "N:0:Paul"},
               {Verb(1, 4), "vient", "V:0:come"},
               {Code0("m0", {{4, kind}, {5, 'a'}, {9, '-'}}), "il", "L:0:he"},
               {"?", "?", "L:0:?"}});
        OneItemGroups();
        Boundaries({1, 4});
        Segment(4);
        Fill(W().predicateCandidates, {2});
        Fill(W().nominalCandidates, {1, 3});
        Run(1, 4, 2);
        EXPECT_EQ(W().currentSubject, 1) << kind;
        EXPECT_EQ(CodeAt(1, 15) == '?' && CodeAt(1, 9) == '-', repeats) << kind;
        EXPECT_EQ(Variants(3) == "32000:0:@", repeats) << kind << " " << Variants(3);
        EXPECT_EQ(SetItems(W().nominalCandidates),
                  repeats ? std::vector<int>({1}) : std::vector<int>({1, 3}))
            << kind;
        EXPECT_FALSE(clauses::SetFind(W().subjects, 3) >= 0 && repeats) << kind;
    }
}

// "où est la gare ?" -- a noun subject after its predicate in a question is the question's
// subject (code[15] '?'), so that the transfer keeps its inversion; in a statement it is not.
TEST_F(SubjectModeTest, ANounSubjectAfterItsPredicateInAQuestionIsTheQuestions) {
    for (const char *end : {"?", "."}) {
        Items({{Code0("d0"), "o\x97", "L:0:where"},
               {Verb(1, 4), "est", "V:0:is"},
               {Code0("n0", {{3, 'b'}}), "gare", "N:0:station"},
               {end, end, std::string("L:0:") + end}});
        OneItemGroups();
        Boundaries({1, 4});
        Segment(4);
        Fill(W().predicateCandidates, {2});
        Fill(W().nominalCandidates, {3});
        Run(1, 4, 2);
        EXPECT_EQ(W().currentSubject, 3) << end;
        EXPECT_EQ(CodeAt(3, 15) == '?', std::string(end) == "?") << end;
    }
}

// "le chat , qui dort , mange ." -- the first clause is only a subject: it waits. The relative
// clause (opened by a group of class 'o') does not take it; the clause after it does.
TEST_F(SubjectModeTest, ASubjectOnlyClauseWaitsPastARelativeForTheNextPredicate) {
    Items({{Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
           {",", ",", "L:0:,"},
           {Code0("o0", {{3, 'g'}, {5, 'a'}}), "qui", "L:0:who"},
           {Verb(1, 4), "dort", "V:0:sleep"},
           {",", ",", "L:0:,"},
           {Verb(1, 4), "mange", "V:0:eat"},
           {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 2, 5, 7});
    Segment(7);
    Fill(W().predicateCandidates, {4, 6});
    Fill(W().nominalCandidates, {1, 3});
    Run(1, 2, -1);
    EXPECT_EQ(W().currentSubject, 1);
    EXPECT_EQ(W().waitingSubjectCount, 1);
    Record(1, 1, 2, {1}, {});
    Segment(7, 2);
    Run(2, 5, 4);
    EXPECT_EQ(W().waitingSubjectCount, 1) << "the relative clause took the waiting subject";
    EXPECT_NE(W().currentSubject, 1);
    Record(2, 2, 5, {3}, {4}, 2);
    Segment(7, 3);
    Run(5, 7, 6);
    EXPECT_EQ(W().currentSubject, 1);
    EXPECT_EQ(W().waitingSubjectCount, 0);
}

// "le chat dort , mange ." -- the second clause opens with a comma, has a predicate and no
// subject: it is one clause with the first, whose subject and predicate it takes. Not when
// the first clause is one without a subject of its own (mode 2), nor when the clause opens
// otherwise; after "et" the subject of the clause before is found first and shared.
TEST_F(SubjectModeTest, ASubjectlessClauseIsJoinedToTheOneBefore) {
    struct Case {
        const char *name;
        std::string opener;
        int previousMode;
        bool joined;
        int subject;
    };
    const std::vector<Case> cases = {
        {"comma", ",", 0, true, 1},
        {"conjunction, the subject shared", Code0("c0", {{4, 'i'}}), 0, false, 1},
        {"previous without subject", ",", 2, false, -1},
        {"adverb", Code0("d0", {{1, '0'}}), 0, false, -1},
    };
    for (const Case &k : cases) {
        Items({{Code0("n0", {{3, 'a'}}), "chat", "N:0:cat"},
               {Verb(1, 4), "dort", "V:0:sleep"},
               {k.opener, "et", "L:0:and"},
               {Verb(1, 4), "mange", "V:0:eat"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 3, 5});
        Segment(5, 2);
        Record(1, 1, 3, {1}, {2}, 0, k.previousMode);
        Fill(W().predicateCandidates, {2, 4});
        Fill(W().nominalCandidates, {1});
        SetAdd(W().subjects, 1);
        Run(3, 5, 4);
        EXPECT_EQ(W().currentSubject, k.subject) << k.name;
        EXPECT_EQ(W().currentClause, k.joined ? 1 : 2) << k.name;
        EXPECT_EQ(BoundaryList(), k.joined ? std::vector<int>({1, 5}) : std::vector<int>({1, 3, 5}))
            << k.name;
        if (k.joined) {
            EXPECT_EQ(W().currentSubject, 1) << k.name;
            EXPECT_EQ(W().currentPredicate, 2) << k.name;
            EXPECT_EQ(W().subjectlessMode, 0) << k.name;
        }
    }
}

// A plural verb without subject ("mangent"): marked 'i' (an imperative form) it puts the
// clause in the subjectless mode; unmarked it does so only in a segment ending in '!'.
TEST_F(SubjectModeTest, APluralVerbWithoutSubjectIsImperativeOnlyWhenMarked) {
    struct Case {
        char mark;
        const char *end;
        int mode;
    };
    for (const Case &k : {Case{'i', ".", 1}, Case{'0', ".", 0}, Case{'0', "!", 1}}) {
        Items({{Verb(2, 4, k.mark), "mangez", "V:0:eat"}, {k.end, k.end, "L:0:."}});
        OneItemGroups();
        Boundaries({1, 2});
        Segment(2);
        Fill(W().predicateCandidates, {1});
        W().subjectlessMode = 0;
        Run(1, 2, 1);
        EXPECT_EQ(W().subjectlessMode, k.mode) << k.mark << k.end << " " << CodeAt(1, 3);
        EXPECT_EQ(W().currentSubject, -1) << k.mark << k.end;
    }
}

// "regarde la mer !" -- a noun behind a verb that heads the statement and is marked as a
// possible imperative is the imperative's object, not its subject: the clause gets no subject
// and the subjectless mode. In a question, or behind a verb not so marked, the noun after the
// verb stays its subject ("que regarde le chat ?").
TEST_F(SubjectModeTest, ANounBehindAnImperativeIsNoSubject) {
    struct Case {
        char mark;
        const char *end;
        bool imperative;
    };
    for (const Case &k : {Case{'i', "!", true}, Case{'i', ".", true}, Case{'i', "?", false},
                          Case{'0', "!", false}}) {
        Items({{Verb(1, 13, k.mark), "regarde", "V:0:watch"},
               {Code0("t0", {{3, 'b'}}), "la", "L:0:the"},
               {Code0("n0", {{3, 'b'}}), "mer", "N:0:sea"},
               {k.end, k.end, std::string("L:0:") + k.end}});
        Groups({{1, 1}, {2, 3}, {4, 4}});
        Boundaries({1, 4});
        Segment(4);
        Phrase(1, 1, 3);
        Fill(W().predicateCandidates, {1});
        Fill(W().nominalCandidates, {3});
        W().subjectlessMode = 0;
        Run(1, 4, 1);
        const std::string name = std::string(1, k.mark) + k.end;
        EXPECT_EQ(W().currentSubject, k.imperative ? -1 : 3) << name;
        EXPECT_EQ(clauses::SetFind(W().subjects, 3) >= 0, !k.imperative) << name;
        if (k.imperative) {
            EXPECT_EQ(W().subjectlessMode, 1) << name;
            EXPECT_NE(CodeAt(3, 11), 'S') << name;
        }
    }
}

// "manger ." -- an infinitive heading a clause with neither subject nor predicate.
TEST_F(SubjectModeTest, AnInfinitiveHeadingAClauseIsImperative) {
    Items({{Code0("b0000"), "manger", "V:0:eat"}, {".", ".", "L:0:."}});
    OneItemGroups();
    Boundaries({1, 2});
    Segment(2);
    W().subjectlessMode = 0;
    const ClauseAnalysis c = Run(1, 2, -1);
    EXPECT_EQ(c.subject, -1);
    EXPECT_EQ(W().subjectlessMode, 1);
}

// "le mange ." seen as "il mange": a pronoun of kind f or g that opens the verb's phrase and
// agrees with it is the verb's subject after all: it joins the subjects and the nominal
// candidates, leaves the indirect objects, and the verb's phrase starts after it. Not when it
// is marked '-' at code[9], nor when it does not agree.
TEST_F(SubjectModeTest, AnAgreeingCliticInTheVerbsPhraseIsItsSubject) {
    struct Case {
        const char *name;
        char kind;
        char mark9;
        char letter;
        bool taken;
    };
    const Case cases[] = {
        {"kind f", 'f', ' ', 'c', true},          {"kind g", 'g', ' ', 'c', true},
        {"marked '-'", 'f', '-', 'c', false},     {"kind a", 'a', ' ', 'c', false},
        {"plural pronoun", 'f', ' ', 'f', false},
    };
    for (const Case &k : cases) {
        Items({{Code0("m0", {{3, k.letter}, {5, k.kind}, {9, k.mark9}}), "le", "L:0:him"},
               {Verb(1, 4), "mange", "V:0:eat"},
               {".", ".", "L:0:."}});
        OneItemGroups();
        Boundaries({1, 3});
        Segment(3);
        Phrase(2, 1, 2);
        Fill(W().predicateCandidates, {2});
        Fill(W().indirectObjects, {1});
        W().subjectlessMode = 0;
        Run(1, 3, 2);
        EXPECT_EQ(W().currentSubject, k.taken ? 1 : -1) << k.name;
        EXPECT_EQ(clauses::SetFind(W().subjects, 1) >= 0, k.taken) << k.name;
        EXPECT_EQ(clauses::SetFind(W().nominalCandidates, 1) >= 0, k.taken) << k.name;
        EXPECT_EQ(clauses::SetFind(W().indirectObjects, 1) >= 0, !k.taken) << k.name;
        EXPECT_EQ(W().phraseStart[2], k.taken ? 2 : 1) << k.name;
        if (k.taken) {
            EXPECT_EQ(W().subjectlessMode, 0) << k.name;
        }
    }
}

// "la marche dort ." with «marche» still noun or verb and no nominal candidate: the noun
// reading is tried as the subject, and when the verb takes it the nouns of the clause are
// decided (by what stands before and after them) and the noun is the subject. A clause whose verb
// refuses it keeps the word as it was and has no subject from it.
TEST_F(SubjectModeTest, AnAmbiguousNounIsTriedAsTheSubject) {
    for (const bool agrees : {true, false}) {
        Items({{Code0("t0", {{3, 'b'}}), "la", "L:0:the"},
               {Code0("xb0\xA1", {{17, 'b'}}), "marche", "N:0:step|V:0:walk"},
               {Verb(agrees ? 1 : 2, 4), "dort", "V:0:sleep"},
               {".", ".", "L:0:."}});
        Groups({{1, 2}, {3, 3}, {4, 4}});
        Boundaries({1, 4});
        Segment(4);
        Fill(W().predicateCandidates, {3});
        const std::string before(TermAt(2).codes.data(), 30);
        Run(1, 4, 3);
        if (agrees) {
            EXPECT_EQ(W().currentSubject, 2);
            EXPECT_GE(clauses::SetFind(W().subjects, 2), 0);
        } else {
            EXPECT_EQ(W().currentSubject, -1);
            EXPECT_EQ(std::string(TermAt(2).codes.data(), 30), before) << "the word is put back";
            EXPECT_LT(clauses::SetFind(W().nominalCandidates, 2), 0);
        }
    }
}

} // namespace
} // namespace fexlat::testing
