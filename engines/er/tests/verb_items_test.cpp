// The verb-item and particle handlers: their fixed rules, the question
// inversion, the commit of verb and infinitive groups.
#include "wordclass/handlers.h"
#include "wordclass/verb_group.h"

#include "verb_network_fixture.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

namespace erxlat::testing {
namespace {

namespace verb_items_test {

#define RU(text) std::string(platform::oem866(text).view())

using Entry = std::pair<std::int16_t, std::int16_t>;

class VerbItems : public NetworkChunk {
protected:
    void Sentence(std::initializer_list<std::tuple<std::string, std::string, Pair>> rows) {
        int k = 0;
        for (const auto &[code, text, pair] : rows)
            Set(++k, code, text, {pair});
        Chunk(k);
        ResetClauseWorkspace(*context);
    }
    std::vector<Entry> Entries() {
        std::vector<Entry> entries;
        const ClauseWorkspace &ws = context->clause;
        for (int k = 1; k <= ws.sequenceLength; ++k)
            entries.emplace_back(ws.sequenceLead[static_cast<std::size_t>(k)],
                                 ws.sequenceItem[static_cast<std::size_t>(k)]);
        return entries;
    }
    std::int16_t Verb(std::int16_t item, int clauseStart = 0) {
        std::int16_t last = 0;
        HandleVerbItem(*context, item, last, clauseStart);
        lastVerb = last;
        return item;
    }
    std::int16_t Particle(std::int16_t item) {
        std::int16_t last = 0;
        HandleParticleItem(*context, item, last);
        lastVerb = last;
        return item;
    }
    std::int16_t lastVerb = 0;
    static constexpr Pair kFixed{kFixedTextParadigm, 0};
};

TEST_F(VerbItems, FixedRulesBeforeTheGroup) {
    Straight({2, 7});
    // A verb after an article is the noun "желани".
    Sentence({{Code("t"), "the#", kFixed}, {Code("v206"), "want#", {450, 2}}});
    EXPECT_EQ(Verb(2), 2);
    EXPECT_EQ(CodeOf(2).substr(0, 9), "n00ce010o");
    EXPECT_EQ(TextOf(2), RU("желани#"));
    EXPECT_EQ(PairsOf(2)[0], (Pair{2, 1}));
    EXPECT_EQ(Entries(), (std::vector<Entry>{{2, 2}}));

    // A position 1 that is no verb kind passes through uncommitted.
    Sentence({{Code("vx"), "a#", {450, 2}}, {Code("v"), "b#", {450, 2}}});
    EXPECT_EQ(Verb(1), 1);
    EXPECT_EQ(CodeOf(1), Code("vx"));
    EXPECT_TRUE(Entries().empty());

    // "used to" with no verb after it: "привык", nothing committed.
    Sentence({{Code("v1"), "used#", kFixed},
              {Code("v", {{12, 'd'}}), "x#", {450, 2}},
              {Code("="), "=#", kFixed},
              {Code("n"), "n#", kFixed}});
    Verb(1);
    EXPECT_EQ(TextOf(2), RU("привык#"));
    EXPECT_EQ(CodeOf(2).substr(0, 15), "v009g000300t000");
    EXPECT_EQ(CodeOf(1).substr(0, 8), "d0000000");
    EXPECT_TRUE(Entries().empty());

    // "please" at the clause start: its code goes into the next item.
    Sentence({{Code("v4"), "please#", kFixed},
              {Code("m0002"), "you#", kFixed},
              {Code("i"), "go#", {450, 2}}});
    EXPECT_EQ(Verb(1), 2);
    EXPECT_EQ(TextOf(1), RU("пожалуйста#"));
    EXPECT_EQ(TextOf(2), "@#");
    EXPECT_EQ(Entries(), (std::vector<Entry>{{1, 2}}));
    EXPECT_EQ(CodeOf(2).substr(0, 5), "d400p");
    EXPECT_EQ(CodeOf(3)[0], 'v');
    EXPECT_EQ(static_cast<unsigned char>(CodeOf(3)[3]), 0xE9);
}

TEST_F(VerbItems, QuestionInversionMovesTheVerbBehindItsSubject) {
    Straight({2, 7});
    Sentence({{Code("v3003"), "@#", kFixed},
              {Code("m"), RU("он#"), kFixed},
              {Code("v"), RU("сп#"), {450, 2}},
              {Code("?"), "?#", kFixed}});
    EXPECT_EQ(Verb(1), 0);
    EXPECT_EQ(TextOf(1), RU("он#"));
    EXPECT_EQ(CodeOf(1)[0], 'm');
    EXPECT_EQ(TextOf(2), "@#");
    EXPECT_EQ(CodeOf(2).substr(0, 5), "v3003");
    EXPECT_EQ(CodeOf(2)[14], 'x');
    EXPECT_TRUE(Entries().empty());
    // Moved once, the verb is not moved again: it is walked as a group.
    EXPECT_EQ(Verb(2), 3);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{2, 3}}));

    // A '?' before any fitting verb: no inversion.
    Sentence({{Code("v3003"), "@#", kFixed},
              {Code("m"), RU("он#"), kFixed},
              {Code("?"), "?#", kFixed},
              {Code("v"), RU("сп#"), {450, 2}}});
    Verb(1);
    EXPECT_EQ(TextOf(2), RU("он#"));
}

// "have" before its subject moves behind it before a participle spelt as the base form ("Has
// she come?", "Hasn't the boy come?") as before a past form; a contracted negation then asks
// with «разве» before the subject, as after "didn't".
TEST_F(VerbItems, HaveMovesBehindItsSubjectBeforeABaseFormParticiple) {
    Straight({2, 7});
    struct Case {
        const char *name;
        std::string have;
        std::string participleCode;
        std::string wantFirst;
    };
    const Case cases[] = {
        {"has she come", "@#", Code("v"), RU("она#")},
        {"hasn't she come", RU("не#"), Code("v"), RU("разве она#")},
        {"hasn't she seen", RU("не#"), Code("e"), RU("разве она#")},
    };
    for (const Case &c : cases) {
        Sentence({{Code("v6083e"), c.have, kFixed},
                  {Code("m"), RU("она#"), kFixed},
                  {c.participleCode, RU("пришл#"), {450, 2}},
                  {Code("?"), "?#", kFixed}});
        EXPECT_EQ(Verb(1), 0) << c.name;
        EXPECT_EQ(TextOf(1), c.wantFirst) << c.name;
        EXPECT_EQ(CodeOf(2).substr(0, 2), "v6") << c.name;
        EXPECT_EQ(TextOf(2), c.have) << c.name;
    }
}

// A negated "did" before its subject asks with «разве» only as a yes-no question; a question
// word before it ("why", "where") or "when" asks for itself, and the subject keeps its text
// ("Why didn't you feed the cat?" «Почему вы не кормили кошку?»).
TEST_F(VerbItems, OnlyAYesNoQuestionOfANegatedDoTakesReally) {
    Straight({2, 7});
    struct Case {
        const char *name;
        std::string wordCode;
        std::string wantSubject;
    };
    const Case cases[] = {
        {"didn't you feed", "", RU("разве вы#")},
        {"why didn't you feed", Code("d0"), RU("вы#")},
        {"when didn't you feed", Code("j0"), RU("вы#")},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        if (row.wordCode.empty())
            Sentence({{Code("v3003"), RU("не#"), kFixed},
                      {Code("m"), RU("вы#"), kFixed},
                      {Code("v"), RU("корм#"), {450, 2}},
                      {Code("?"), "?#", kFixed}});
        else
            Sentence({{row.wordCode, RU("почему#"), kFixed},
                      {Code("v3003"), RU("не#"), kFixed},
                      {Code("m"), RU("вы#"), kFixed},
                      {Code("v"), RU("корм#"), {450, 2}},
                      {Code("?"), "?#", kFixed}});
        const std::int16_t verb = row.wordCode.empty() ? 1 : 2;
        Verb(verb);
        EXPECT_EQ(TextOf(verb), row.wantSubject);
    }
}

// "be" before a subject and an adjective asks whether the thing is so: «действительно ли» goes
// before the subject. A question word before "be" asks for itself, and the subject keeps its
// own text ("Why are the trees green?" «Почему деревья зелёные?»).
TEST_F(VerbItems, OnlyAYesNoQuestionOfBeTakesIndeed) {
    Straight({2, 7});
    struct Case {
        bool questionWord;
        std::string subject;
    };
    for (const Case &row : {Case{false, RU("действительно ли the#")}, Case{true, "the#"}}) {
        SCOPED_TRACE(row.questionWord);
        if (row.questionWord)
            Sentence({{Code("d0"), RU("почему#"), kFixed},
                      {Code("v1"), "@#", kFixed},
                      {Code("t"), "the#", kFixed},
                      {Code("n"), RU("деревья#"), kFixed},
                      {Code("a"), RU("зелёные#"), kFixed},
                      {Code("?"), "?#", kFixed}});
        else
            Sentence({{Code("v1"), "@#", kFixed},
                      {Code("t"), "the#", kFixed},
                      {Code("n"), RU("деревья#"), kFixed},
                      {Code("a"), RU("зелёные#"), kFixed},
                      {Code("?"), "?#", kFixed}});
        const std::int16_t verb = row.questionWord ? 2 : 1;
        Verb(verb);
        EXPECT_EQ(TextOf(verb), row.subject);
        EXPECT_EQ(TextOf(verb + 2), "@#");
    }
}

TEST_F(VerbItems, GroupsAreCommittedOnTheHeadAndRecorded) {
    Straight({2, 7, 14});
    Sentence({{Code("m"), RU("она#"), kFixed},
              {Code("v3003"), "@#", kFixed},
              {Code("v"), RU("сп#"), {450, 2}},
              {Code("."), ".#", kFixed}});
    EXPECT_EQ(Verb(2), 3);
    EXPECT_EQ(lastVerb, 3);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{2, 3}}));
    EXPECT_EQ(context->clause.verbEntries.count, 1);
    EXPECT_EQ(CodeOf(3).substr(0, 3), "v3m");
    EXPECT_EQ(PairsOf(3)[0], (Pair{450, 6}));

    // A group of class 'i' is committed but not recorded; its head's forms
    // go down by four unless position 1 is 'e'.
    Straight({10, 14});
    Sentence({{Code("v3003"), "x#", kFixed}, {Code("v"), RU("сп#"), {450, 9}}});
    context->verbGroup.groupCode.fill('0');
    Verb(1);
    EXPECT_EQ(context->clause.verbEntries.count, 1);
}

TEST_F(VerbItems, ParticleBeforeNounsAndFiniteVerbsIsAPreposition) {
    const struct {
        const char *name;
        std::string next;
        std::string wantText;
    } kCases[] = {
        {"noun", Code("n"), RU("к#")},
        {"adjective", Code("a"), RU("к#")},
        {"colon", Code(":"), "to#"},
    };
    for (const auto &c : kCases) {
        Sentence({{Code("="), "to#", kFixed}, {c.next, "w#", kFixed}});
        EXPECT_EQ(Particle(1), 1) << c.name;
        EXPECT_EQ(CodeOf(1).substr(0, 5), "p00" + std::string("2=")) << c.name;
        EXPECT_EQ(TextOf(1), c.wantText) << c.name;
        EXPECT_EQ(Entries(), (std::vector<Entry>{{1, 1}})) << c.name;
    }
    // A finite verb is left for the sentence walk.
    Sentence({{Code("="), "to#", kFixed}, {Code("v3"), "goes#", {450, 5}}});
    EXPECT_EQ(Particle(1), 1);
    EXPECT_EQ(TextOf(1), RU("к#"));
    EXPECT_EQ(CodeOf(2), Code("v3"));
    EXPECT_EQ(Entries(), (std::vector<Entry>{{1, 1}}));
}

TEST_F(VerbItems, InfinitiveGroups) {
    const std::string infinitive = Code("v00\xE9");
    // A plain infinitive: the group is committed on the verb, led by "to".
    Sentence(
        {{Code("="), "to#", kFixed}, {infinitive, RU("сп#"), {450, 2}}, {Code("."), ".#", kFixed}});
    EXPECT_EQ(Particle(1), 2);
    EXPECT_EQ(lastVerb, 2);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{1, 2}}));
    EXPECT_EQ(CodeOf(2)[0], 'i');

    // Two infinitives joined by "and": one group on the last.
    Sentence({{Code("="), "to#", kFixed},
              {infinitive, RU("пе#"), {450, 2}},
              {Code("c"), RU("и#"), kFixed},
              {infinitive, RU("танцева#"), {450, 2}},
              {Code("."), ".#", kFixed}});
    EXPECT_EQ(Particle(1), 4);
    EXPECT_EQ(Entries(), (std::vector<Entry>{{1, 4}}));

    // "whether to go": the conjunction's entry gives way, "ли" follows.
    Sentence({{Code("j000w"), "whether#", kFixed},
              {Code("="), "to#", kFixed},
              {infinitive, RU("ид#"), {450, 2}},
              {Code("."), ".#", kFixed}});
    CommitItem(*context, Code("j000w").c_str(), 1, 1);
    EXPECT_EQ(Particle(2), 3);
    EXPECT_EQ(TextOf(1), "#");
    EXPECT_EQ(TextOf(3), RU("ид&ли#"));
    EXPECT_EQ(Entries(), (std::vector<Entry>{{1, 3}}));
    EXPECT_EQ(CodeOf(3).substr(0, 2), "ij");
}

} // namespace verb_items_test
} // namespace
} // namespace erxlat::testing
