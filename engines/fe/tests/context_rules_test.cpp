// The context rules on small word lists built from CodeString literals: one table per stretch
// of the chain, each row the rule expected to fire, the word it fired on and the selectors it
// applied (a spy records them before the real selector runs), and near-miss rows where the
// shape of the context matters. Then the frame's bounds: lists too short, the last word, a
// selector that changes nothing, and a fixpoint run on several ambiguous words.
#include "homonym_fixture.h"

#include "homonyms/context_rules.h"
#include "homonyms/homonym_passes.h"
#include "homonyms/homonym_predicates.h"
#include "readings.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace fexlat::testing {
namespace {

namespace context_rules_test {

// The codes of a word with the characters given at 0-based code places (blanks elsewhere).
std::string At(const char *pair, std::initializer_list<std::pair<int, char>> cells) {
    // Starts from the plain codes of the class pair and overwrites single places. A word with two
    // readings keeps the features of each in a block of its own, so feature f of a block that
    // starts at place s is place s + f. The places are not checked against the length, and a place
    // given twice takes the later character.
    std::string codes = Codes(pair);
    for (const auto &[k, c] : cells)
        codes[static_cast<std::size_t>(k)] = c;
    return codes;
}

// Words of the tables. Gender and number by feature 0: a masculine singular, b feminine
// singular, n plural. Pronouns: m feature 0 the person and number ('c' third singular, 'f'
// third plural), m feature 2 'a' a subject, 'b' an object.
const Word kPoint{Codes("."), "."};
const Word kComma{Codes(","), ","};
// For a pronoun the block starts at 3, so place 3 is feature 0 and place 5 is feature 2: a third
// plural subject.
const Word kIls{At("m0", {{3, 'f'}, {5, 'a'}}), "ils"};
const Word kLe{Codes("t0", "a"), "le"};
const Word kUne{Codes("t0", "b"), "une"};
const Word kChat{Codes("n0", "a"), "chat"};
const Word kNoir{Codes("a0", "a"), "noir"};
// The two settled verbs differ in number. 'v' is the plural form and 'h' the singular one, which
// is why a singular noun is found as the subject of the second but not of the first.
const Word kMange{Codes("v0", "v"), "mangent"};
const Word kVoit{Codes("v0", "h"), "voit"};
// The 'q' at feature 0 matters to C122, which looks for a settled adverb of the same kind as the
// ambiguous one.
const Word kTres{Codes("d0", "q"), "souvent"};
const Word kPour{Codes("p0", " a"), "pour"};
// The 'd' at feature 1 is what a word that governs "de" is matched with; C99 depends on it.
const Word kDe{Codes("p0", " d"), "de"};
const Word kEt{Codes("c0"), "et"};
const Word kEtc{Codes("d0"), "etc"};
// "le"/"la": article (t block at 3) and object pronoun (m block at 7).
const Word kLaTM{At("tm", {{3, 'b'}, {7, '3'}, {9, 'b'}}), "la"};
// Verb and noun (v block at 3, n block at 17): "ferment" masculine, "porte" feminine.
const Word kFerment{At("xb", {{3, 'v'}, {17, 'a'}}), "ferment"};
// Place 17 starts the noun block, and its 'b' makes the noun feminine, so it differs from
// "ferment" in gender as well as in the number of the verb.
const Word kPorte{At("xb", {{3, 'h'}, {17, 'b'}}), "porte"};
// Noun and adjective (n at 3, a at 10).
const Word kPetit{At("xp", {{3, 'a'}, {10, 'a'}}), "petit"};
// Noun and pronoun (n at 3, m at 10).
const Word kPersonne{At("nc", {{3, 'b'}, {10, '3'}}), "personne"};
// Possessive and noun (s at 3, n at 9).
const Word kSon{At("sn", {{3, 'a'}, {5, 'b'}, {9, 'a'}}), "son"};

// One selector call: '+' for keep or '-' for drop, the reading's letter, and the 1-based position
// of the word it was applied to.
struct Call {
    char kind;
    char letter;
    std::int16_t position;
    bool operator==(const Call &) const = default;
};

// Turns the calls into text so that a failed comparison prints something readable: keeping the
// verb at 2 gives "+v2 ". The order of the calls is part of the text and so part of the check.
std::string Show(const std::vector<Call> &calls) {
    std::string out;
    for (const Call &c : calls)
        out += std::string(1, c.kind) + c.letter + std::to_string(c.position) + " ";
    return out;
}

struct Row {
    const char *what;
    std::vector<Word> words;
    int rule;                // 0: no rule fires
    std::int16_t position;   // the word the rule fired on
    std::vector<Call> calls; // the selectors applied, in order
};

// Each test loads a list, makes one pass of the chain through the spy and then looks at the
// decision, the recorded calls and the readings left in the list.
class ContextRules : public HomonymTest {
protected:
    // With apply false the calls are recorded but the words keep both readings, which imitates a
    // selector without effect. The lambdas hold a pointer to the fixture, so the selectors must
    // not outlive the test.
    ContextSelectors Spy(bool apply = true) {
        return ContextSelectors{[this, apply](TranslationContext &c, std::int16_t p, char r) {
                                    // Recorded before the real selector runs, so a call is seen
                                    // even if it then changes nothing.
                                    calls.push_back({'+', r, p});
                                    if (apply)
                                        DefaultContextSelectors().keep(c, p, r);
                                },
                                [this, apply](TranslationContext &c, std::int16_t p, char r) {
                                    calls.push_back({'-', r, p});
                                    if (apply)
                                        DefaultContextSelectors().drop(c, p, r);
                                }};
    }
    int Run(const std::vector<Word> &words, ContextDecision &decision, bool apply = true) {
        // A fresh list and an empty record for every run; otherwise readings settled by the row
        // before, or its calls, would count for this one.
        Words(words);
        calls.clear();
        return ResolveByContext(*context, Spy(apply), &decision);
    }
    void Check(const std::vector<Row> &rows) {
        for (const Row &row : rows) {
            ContextDecision decision;
            const int changed = Run(row.words, decision);
            // One pass makes at most the one change a row expects, whatever the number of the
            // rule, so the result is compared with 1 and not with the rule.
            EXPECT_EQ(changed, row.rule == 0 ? 0 : 1) << row.what;
            EXPECT_EQ(decision.rule, row.rule) << row.what;
            if (row.rule == 0)
                continue;
            EXPECT_EQ(decision.position, row.position) << row.what;
            EXPECT_EQ(Show(calls), Show(row.calls)) << row.what;
            // The words the rule settled have one reading, of the letter it kept.
            for (const Call &c : row.calls) {
                // The position comes from the call, not from the row, since a rule can fire on one
                // word and settle another, as C17 does.
                EXPECT_EQ(IsAmbiguous(*context, c.position), 0) << row.what;
                // With two readings at the start, keeping one and dropping the other end the same
                // way: a single reading. A kept letter must therefore still be there, and a
                // dropped one must be gone.
                if (c.kind == '+') {
                    EXPECT_EQ(HasReading(*context, c.position, static_cast<Reading>(c.letter)), 1)
                        << row.what;
                } else {
                    EXPECT_EQ(HasReading(*context, c.position, static_cast<Reading>(c.letter)), 0)
                        << row.what;
                }
            }
        }
    }
    std::vector<Call> calls;
};

// The same subject pronoun gives opposite results: directly before "ferment" C1 keeps the verb,
// but after a preposition it drops it. In the C17 row the rule fires on the word at 4 and keeps
// the noun at 2, so position and call differ on purpose.
TEST_F(ContextRules, FrameAndVerbReadings) {
    Check({
        {"a subject pronoun before the verb word (C1)",
         {kIls, kFerment, kPoint},
         1,
         2,
         {{'+', 'v', 2}}},
        {"over an object pronoun that can be an article (C1)",
         {kIls, kLaTM, kFerment, kPoint},
         1,
         3,
         {{'+', 'v', 3}}},
        {"the subject pronoun after a preposition (C1)",
         {kPour, kIls, kFerment, kPoint},
         1,
         3,
         {{'-', 'v', 3}}},
        {"the clause verb and its object group before the word (C2)",
         {kIls, kVoit, kLe, kChat, kFerment, kPoint},
         2,
         5,
         {{'-', 'v', 5}}},
        {"article, verb word, article-or-pronoun, verb word: the Term two places left (C17)",
         {kLe, kFerment, kLaTM, kPorte, kPoint},
         17,
         4,
         {{'+', 'n', 2}}},
        {"a noun word alone in its sentence (C41)", {kPersonne, kPoint}, 41, 1, {{'+', 'n', 1}}},
        {"a noun-or-adjective in quotes after a noun (C41)",
         {kChat, {With(kPetit.codes, 29, '"'), "petit"}, kPoint},
         41,
         2,
         {{'+', 'a', 2}}},
    });
}

TEST_F(ContextRules, NounParticipleAndAdjectiveReadings) {
    // The noun block starts at 17 here, so its feature 3 is place 20. The 'x' there matches the
    // 'x' at place 6 of the settled noun below, whose block starts at 3: 17 + 3 and 3 + 3 are the
    // same feature.
    const Word ne{At("xj", {{3, 'a'}, {17, 'a'}, {20, 'x'}}), "fini"};
    // Has the text of the plain noun but carries a class mark. Before the comma and with a verb
    // after the word, this one makes C57 keep the noun, while the unmarked one makes it drop it.
    const Word classed{At("n0", {{3, 'a'}, {6, 'x'}}), "chat"};
    Check({
        {"a possessive-or-noun before a noun-or-adjective (C48)",
         {kSon, kPetit, kPoint},
         48,
         1,
         {{'-', 'n', 1}}},
        {"three members, two with a settled head (C53)",
         {kChat, kComma, kChat, kComma, kFerment, kPoint},
         53,
         5,
         {{'+', 'n', 5}}},
        {"\"etc\" counts as a member with a settled head (C53)",
         {kFerment, kComma, kChat, kComma, kEtc, kPoint},
         53,
         1,
         {{'+', 'n', 1}}},
        {"a verb word after a comma, a settled group after the adverb behind it (C52)",
         {kChat, kComma, kFerment, kTres, kLe, kChat, kPoint},
         52,
         3,
         {{'+', 'v', 3}}},
        {"a noun-or-participle after a comma at position 3, before the sentence end (C57)",
         {kChat, kComma, ne, kPoint},
         57,
         3,
         {{'+', 'n', 3}}},
        {"the same before a verb, of another class than the noun before (C57)",
         {kChat, kComma, ne, kMange, kPoint},
         57,
         3,
         {{'-', 'n', 3}}},
        {"the same class as the noun before the comma (C57)",
         {classed, kComma, ne, kMange, kPoint},
         57,
         3,
         {{'+', 'n', 3}}},
    });
}

TEST_F(ContextRules, EnumerationsOfTwoOrWithoutSettledHeadsDoNotCount) {
    // The first list has a settled head but only two members; the second has three members, each
    // still ambiguous. Another rule may fire on either, so the check is just that it was not C53.
    for (const auto &words :
         {std::vector<Word>{kChat, kComma, kFerment, kPoint},
          std::vector<Word>{kFerment, kComma, kPorte, kComma, kFerment, kPoint}}) {
        ContextDecision decision;
        Run(words, decision);
        EXPECT_NE(decision.rule, 53);
    }
}

TEST_F(ContextRules, CoordinatedAdjectivesAndNouns) {
    const Word classedNoun{At("n0", {{3, 'a'}, {6, 'x'}}), "chat"};
    // Place 6 is feature 3 of the noun block and holds the same 'x' as the noun above. That match
    // turns C82 round: it keeps the noun reading instead of dropping it.
    const Word classedPetit{At("xp", {{3, 'a'}, {6, 'x'}, {10, 'a'}}), "petit"};
    // The adjective block starts at 3 and the adverb block at 9. Dropping the adjective, as C97
    // and C100 do, therefore leaves the adverb.
    const Word adverbOrAdjective{At("x\xEB", {{3, 'a'}, {9, 'q'}}), "fort"};
    Check({
        {"noun-or-adjective, conjunction, settled adjective (C81)",
         {kPetit, kEt, kNoir, kPoint},
         81,
         1,
         {{'-', 'n', 1}}},
        {"settled adjective, conjunction, noun-or-adjective (C82)",
         {kNoir, kEt, kPetit, kPoint},
         82,
         3,
         {{'-', 'n', 3}}},
        {"a noun of the same class before the coordination (C82)",
         {classedNoun, kNoir, kEt, classedPetit, kPoint},
         82,
         4,
         {{'+', 'n', 4}}},
        {"an adjective-or-adverb after a verb, nothing that takes an adjective (C97)",
         {kIls, kMange, adverbOrAdjective, kPoint},
         97,
         3,
         {{'-', 'a', 3}}},
        {"after an adverb after a verb (C100)",
         {kIls, kMange, kTres, adverbOrAdjective, kPoint},
         100,
         4,
         {{'-', 'a', 4}}},
    });
}

TEST_F(ContextRules, CoordinatedAdjectiveWaitsWhileTheSecondIsAmbiguous) {
    ContextDecision decision;
    // Each side of "et" could be settled from the other, but only once the other is settled. With
    // both ambiguous nothing fires, and the first word must still have its two readings.
    EXPECT_EQ(Run({kPetit, kEt, kPetit, kPoint}, decision), 0);
    EXPECT_EQ(decision.rule, 0);
    EXPECT_EQ(IsAmbiguous(*context, 1), 1);
}

TEST_F(ContextRules, AMarkedWordBeforeAVerbFrameKeepsTheAdjective) {
    // C92: the word before carries a variant marked 0xEC, a j word of feature 1 'e' follows and
    // then a verb of form 'n'. Another marker, or none, does not count.
    const Word que{Codes("j0", " e"), "que"};
    const Word sont{Codes("v0", "n"), "sont"};
    // The literal is split because a hexadecimal escape runs on over every hex digit after it: in
    // one piece, the 'c' and 'a' of "cat" would become part of the escape.
    for (const char *variant : {"\xEC"
                                "cat",
                                "!cat", ""}) {
        // The list is loaded for each marker, so "petit" is ambiguous again and a variant set in
        // the round before is gone.
        Words({kChat, kPetit, que, sont, kPoint});
        // An empty entry stands for no marker at all: the word keeps the variant it was loaded
        // with.
        if (*variant != 0)
            context->lexColl->TermAt(1)->SetSingleVariant(feframework::kLiteralParadigm, 0,
                                                          variant);
        calls.clear();
        ContextDecision decision;
        ResolveByContext(*context, Spy(), &decision);
        // The cast is needed where char is signed: there the byte 0xEC reads as -20 and would
        // never equal 236.
        if (static_cast<unsigned char>(*variant) != 0xEC) {
            EXPECT_NE(decision.rule, 92) << variant;
            continue;
        }
        EXPECT_EQ(decision.rule, 92);
        EXPECT_EQ(decision.position, 2);
        EXPECT_EQ(Show(calls), Show({{'+', 'a', 2}}));
        EXPECT_EQ(HasReading(*context, 2, Reading::N), 0);
    }
}

TEST_F(ContextRules, AnAdjectiveThatGovernsDeDecidesByTheWordBefore) {
    // C99 needs the adjective reading to govern the "de" after it: government code 'd' at
    // its a feature 4.
    const Word kPetitDe{At("xp", {{3, 'a'}, {10, 'a'}, {14, 'd'}}), "petit"};
    // In all three rows "de" and a noun follow, and the word before decides: at the start of the
    // list and after the verb the adjective is kept, after the preposition the noun.
    Check({
        {"the first word (C99)", {kPetitDe, kDe, kChat, kPoint}, 99, 1, {{'+', 'a', 1}}},
        {"after a preposition (C99)",
         {kPour, kPetitDe, kDe, kChat, kPoint},
         99,
         2,
         {{'+', 'n', 2}}},
        {"after a verb that takes no adjective (C99)",
         {kIls, kMange, kPetitDe, kDe, kChat, kPoint},
         99,
         3,
         {{'+', 'a', 3}}},
    });
    // Without the government the rule does not fire.
    ContextDecision decision;
    // The same list as the preposition row, except that this "petit" lacks the 'd' at place 14.
    // The missing government alone must keep C99 from firing.
    Run({kPour, kPetit, kDe, kChat, kPoint}, decision);
    EXPECT_NE(decision.rule, 99);
}

TEST_F(ContextRules, PronounAdverbAndParticipleReadings) {
    // Adjective and pronoun (m block at 3, a block at 9), m feature 5 byte 0xAF.
    const Word pronounAdjective{At("ma", {{3, '3'}, {8, '\xAF'}, {9, 'a'}}), "certain"};
    // Past participle and adjective (e block at 3, a block at 17).
    const Word participle{At("xl", {{3, 'a'}, {17, 'a'}}), "ouvert"};
    // The C105 rows differ only in what follows: a sentence end keeps the pronoun, "de" with a
    // group keeps the noun. The C113 rows settle one participle-or-adjective both ways; dropping
    // 'e' leaves the adjective and dropping 'a' leaves the participle.
    Check({
        {"a pronoun-or-noun after a verb, last before the sentence end (C105)",
         {kIls, kVoit, kPersonne, kPoint},
         105,
         3,
         {{'+', 'm', 3}}},
        {"the same before \"de\" and a group (C105)",
         {kIls, kVoit, kPersonne, kDe, kChat, kPoint},
         105,
         3,
         {{'+', 'n', 3}}},
        {"an adjective-or-pronoun of m feature 5 0xAF before \"de\" (C108)",
         {pronounAdjective, kDe, kPoint},
         108,
         1,
         {{'-', 'a', 1}}},
        {"a participle-or-adjective after a sentence mark before a noun group (C113)",
         {kPoint, participle, kLe, kChat, kPoint},
         113,
         2,
         {{'+', 'a', 2}}},
        {"the same after a noun group and a comma: the participle (C113)",
         {kChat, kComma, participle, kLe, kChat, kPoint},
         113,
         3,
         {{'-', 'a', 3}}},
        {"a participle-or-adjective alone (C113)", {participle, kPoint}, 113, 1, {{'-', 'e', 1}}},
        {"a sentence-initial participle, a comma and an agreeing group (C113)",
         {participle, kComma, kLe, kChat, kMange, kPoint},
         113,
         1,
         {{'-', 'a', 1}}},
    });
}

TEST_F(ContextRules, PronounAfterAgreeingDeterminerIsLeftToOtherRules) {
    ContextDecision decision;
    // The article and the noun reading both have 'b' at feature 0, so they agree. Only C105 is
    // ruled out here, and another rule is free to settle the word.
    Run({kUne, kPersonne, kPoint}, decision);
    EXPECT_NE(decision.rule, 105);
}

TEST_F(ContextRules, FinalLadder) {
    // The adverb block starts at 10, and its 'q' is the same as that of the settled adverb in the
    // C122 row, which makes the two of one kind.
    const Word nounAdverb{At("x6", {{3, 'a'}, {10, 'q'}}), "bien"};
    const Word prepositionNoun{At("pn", {{4, 'a'}, {8, 'a'}}), "sous"};
    const Word conjunctionPreposition{At("cp", {{9, 'c'}}), "que"};
    // The 's' at feature 3 sets this verb apart from the plain "voit", which has the same form
    // letter. Both C126 rows use it, so the choice between conjunction and preposition rests on
    // what follows: a subject and a verb, or a noun group.
    const Word verbTakingClause{At("v0", {{3, 'h'}, {6, 's'}}), "dit"};
    const Word objectPronoun{At("m0", {{3, '3'}, {5, 'b'}}), "lui"};
    const Word pronounParticiple{At("me", {{3, '3'}, {9, 'a'}}), "tout"};
    Check({
        {"an adverb before a comma, a settled adverb of its kind before the next (C122)",
         {nounAdverb, kComma, kChat, kTres, kPoint},
         122,
         1,
         {{'+', 'd', 1}}},
        {"a preposition-or-noun with no premodifier (C123)",
         {kIls, prepositionNoun, kPoint},
         123,
         2,
         {{'+', 'p', 2}}},
        {"governed by the verb before, a subject and a verb follow (C126)",
         {kIls, verbTakingClause, conjunctionPreposition, kIls, kMange, kPoint},
         126,
         3,
         {{'+', 'c', 3}}},
        {"governed by the verb before, a noun group follows (C126)",
         {kIls, verbTakingClause, conjunctionPreposition, kLe, kChat, kPoint},
         126,
         3,
         {{'+', 'p', 3}}},
        {"article-or-pronoun, pronoun, settled verb (C132)",
         {kLaTM, objectPronoun, kMange, kPoint},
         132,
         1,
         {{'+', 'm', 1}}},
        {"article-or-pronoun, pronoun, settled word that is no verb (C132)",
         {kLaTM, objectPronoun, kChat, kPoint},
         132,
         1,
         {{'+', 't', 1}}},
        {"a participle-or-pronoun (C136)", {pronounParticiple, kPoint}, 136, 1, {{'+', 'm', 1}}},
    });
}

TEST_F(ContextRules, AdverbLooksOnlyBeforeTheFirstCommaOrMark) {
    const Word nounAdverb{At("x6", {{3, 'a'}, {10, 'q'}}), "bien"};
    ContextDecision decision;
    // The matching adverb is there, but behind the second comma. In the C122 row it stands between
    // the first comma and the period, so the search must end at the next mark.
    Run({nounAdverb, kComma, kChat, kChat, kComma, kTres, kPoint}, decision);
    EXPECT_NE(decision.rule, 122);
}

TEST_F(ContextRules, ArticleOrPronounStaysAmbiguousWhenNoSettledWordFollows) {
    const Word objectPronoun{At("m0", {{3, '3'}, {5, 'b'}}), "lui"};
    ContextDecision decision;
    // The word after the two pronouns is itself ambiguous, so C132 has neither a verb nor another
    // settled word to go by. A rule may still settle a later word, which is why the position is
    // checked and not the absence of a decision.
    Run({kLaTM, objectPronoun, kPetit, kPoint}, decision);
    EXPECT_NE(decision.position, 1);
    EXPECT_EQ(IsAmbiguous(*context, 1), 1);
}

TEST_F(ContextRules, ListsTooShortAndTheLastWordAreNotTested) {
    ContextDecision decision;
    EXPECT_EQ(Run({kFerment}, decision), 0);
    // Pronoun and verb word are the very pair C1 settles when a period follows. Without it the
    // verb word is the last of a list that is too short, and it must stay ambiguous.
    EXPECT_EQ(Run({kIls, kFerment}, decision), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(IsAmbiguous(*context, 2), 1);
}

TEST_F(ContextRules, ASelectorThatChangesNothingDoesNotCountAsAChange) {
    ContextDecision decision;
    // The selectors only record, so C1 calls one and finds the word still ambiguous. The pass must
    // then report 0 and leave no rule in the decision, or a fixpoint loop over it would never end.
    EXPECT_EQ(Run({kIls, kFerment, kPoint}, decision, false), 0);
    EXPECT_EQ(decision.rule, 0);
    // C1 applied its selector, and the chain went on.
    ASSERT_FALSE(calls.empty());
    // Only the first call is compared, because rules further down the chain may have called
    // selectors as well.
    EXPECT_EQ(calls.front(), (Call{'+', 'v', 2}));
}

TEST_F(ContextRules, TheFixpointPassSettlesEveryAmbiguousWord) {
    const Word objectPronoun{At("m0", {{3, '3'}, {5, 'b'}}), "lui"};
    // Three ambiguous words, at 2, 4 and 8, are settled by different stretches of the chain within
    // one list.
    Words({kIls, kFerment, kComma, kLaTM, objectPronoun, kMange, kComma, kPersonne, kPoint});
    HomonymHooks hooks = DefaultHomonymHooks();
    // The priority pass is replaced by one that changes nothing, so it cannot settle a word and
    // hide a context rule that failed to.
    hooks.priorityPass = [](TranslationContext &) { return 0; };
    int runs = 0;
    hooks.resolveByContext = [&runs](TranslationContext &c) {
        ++runs;
        return ResolveByContext(c);
    };
    ResolveHomonymsToFixpoint(*context, hooks);
    for (std::int16_t p : {2, 4, 8})
        EXPECT_EQ(IsAmbiguous(*context, p), 0) << p;
    EXPECT_EQ(HasReading(*context, 2, Reading::V), 1);
    EXPECT_EQ(HasReading(*context, 4, Reading::M), 1);
    // Here the word follows a clause and a comma and ends as a pronoun; alone in its sentence, C41
    // made it a noun.
    EXPECT_EQ(HasReading(*context, 8, Reading::M), 1);
    // One run per decision and a last one that finds nothing.
    EXPECT_EQ(runs, 4);
}

TEST_F(ContextRules, PredicatesOfTheChain) {
    const Word quote{Codes("\""), "\""};
    // The two nouns share the marks at features 3 and 5 but differ in gender, so a positive answer
    // shows that gender plays no part in the comparison.
    const Word classed{At("n0", {{3, 'a'}, {6, 'x'}, {8, 'p'}}), "chat"};
    const Word classedToo{At("n0", {{3, 'b'}, {6, 'x'}, {8, 'p'}}), "chatte"};
    // The marks are read from the items' English text.
    const auto quoted = [this](std::initializer_list<std::int16_t> positions) {
        // Has to be called after Words, which loads a new list and would discard these variants.
        for (std::int16_t p : positions)
            context->lexColl->TermAt(p)->SetSingleVariant(feframework::kLiteralParadigm, 0, "\"");
    };
    // «et» joins the members by its c feature 1 'a'.
    const Word et{Codes("c0", " a"), "et"};
    Words({kLe, quote, kPetit, et, kNoir, quote, kPoint});
    quoted({2, 6});
    // The quotes enclose a whole coordination, so the word at 3 counts although it does not stand
    // alone between them. The zeros that follow come from asking for another kind of mark or for a
    // reading the word does not have.
    EXPECT_EQ(EnclosedInQuotes(*context, 3, 'a', '"'), 2);
    EXPECT_EQ(EnclosedInQuotes(*context, 3, 'a', 'i'), 0) << "the modifier kind is for nouns";
    EXPECT_EQ(EnclosedInQuotes(*context, 3, 'a', '('), 0);
    EXPECT_EQ(EnclosedInQuotes(*context, 3, 'v', '"'), 0);
    Words({quote, kPetit, kMange, quote, kPoint});
    quoted({1, 4});
    // The quotes are in place, but a settled verb stands between them beside the word, so they do
    // not enclose a noun alone.
    EXPECT_EQ(EnclosedInQuotes(*context, 2, 'n', '"'), 0);

    Words({classed, classedToo, kChat, kChat});
    EXPECT_EQ(HaveSameNounClass(*context, 1, 2), 1);
    EXPECT_EQ(HaveSameNounClass(*context, 1, 3), 0);
    // Two nouns without class marks do not count as the same class, though their codes are equal.
    // The position 9 in the next check lies outside the list and gives 0 too.
    EXPECT_EQ(HaveSameNounClass(*context, 3, 4), 0);
    EXPECT_EQ(HaveSameNounClass(*context, 1, 9), 0);

    // The subject over a "de" complement, and not a subject of the other number.
    Words({kLe, kChat, kDe, kLe, kChat, kVoit, kPoint});
    // The noun nearest the verb is the one at 5, but it belongs to the "de" complement, so the
    // search goes on to the head at 2.
    EXPECT_EQ(FindSubjectBefore(*context, 6, 0), 2);
    Words({kLe, kChat, kMange, kPoint});
    EXPECT_EQ(FindSubjectBefore(*context, 3, 0), 0);
    Words({kLe, kChat, kDe, kLe, kChat, kMange, kPoint});
    // The range from 1 to 5 is a whole group and its head is at 2. Ending at 4 cuts it after the
    // second article, and from 3 to 1 runs backwards; both give 0.
    EXPECT_EQ(MemberHeadNoun(*context, 1, 5), 2);
    EXPECT_EQ(MemberHeadNoun(*context, 1, 4), 0);
    EXPECT_EQ(MemberHeadNoun(*context, 3, 1), 0);
    Words({kIls, kLaTM, kMange, kPoint});
    // The ambiguous word between the pronoun and the verb is passed over. Asked about position 1,
    // the search has nothing before it and gives 0.
    EXPECT_EQ(FindSubjectBefore(*context, 3, 0), 1);
    EXPECT_EQ(FindSubjectBefore(*context, 1, 0), 0);
    EXPECT_EQ(InitialGroupParticipleFrame(*context, 3), 0);
}

} // namespace context_rules_test
} // namespace
} // namespace fexlat::testing
