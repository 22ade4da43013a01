// The English verb-group transfer over small word lists whose slots the test
// sets: auxiliaries, the conditional, negation with do-support, "to" before
// infinitives, and slots that name no word.
#include "chunk_words.h"
#include "re_networks.h"
#include "re_role_slots.h"
#include "re_syntax_steps.h"
#include "re_verb_groups.h"
#include "re_verb_transfer.h"

#include "platform/oem_literal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace rexlat::testing {
namespace {

// With the fixture's bounds: verbs 901..1000, "be" 970, "have" 930, "do" 922,
// the modal paradigm 917.
constexpr std::int16_t kBe = 970;
constexpr std::int16_t kHave = 930;
constexpr std::int16_t kModal = 917;

// A word of a table's sentence: its code and its one reading.
struct Word {
    std::string code; // class first
    Reading reading;
};

class VerbTransfer : public ChunkWords {
protected:
    // The words in order, each of the class its code starts with.
    void AddWords(const std::vector<Word> &words) {
        for (const Word &word : words)
            Add(word.code, word.code[0], {word.reading});
    }
    // A verb word: class letter at 0 and 27, person, tense and number.
    rupair::WordNode &Verb(std::initializer_list<Reading> readings, const char *marks = "3pe",
                           char wordClass = 'v') {
        std::string code = std::string(1, wordClass) + marks;
        code.resize(14, '0');
        return Add(code, wordClass, readings);
    }
    rupair::WordNode &Particle(const char *text) { return AddFixed('j', text); }
    // A chunk of no words and empty role slots, for the next case of a table.
    void Restart() {
        context.words = std::make_unique<rupair::WordList>();
        context.syntax.slots = RoleSlots{};
    }
    // The parts, in order, as the variants of the word's first reading.
    template <typename Parts> void AddParts(rupair::WordNode &word, const Parts &parts) {
        for (const auto &part : parts)
            rupair::AddVariantToReading(word, 0, part.paradigm, part.form, part.text, 1,
                                        rupair::kReMarkerSet);
    }
    std::string FirstText(int word) { return Node(word).Reading(0)->Variant(0)->text.data(); }
    // A word's shape and its first `width` code letters, to check that a step left it alone.
    std::string Snapshot(int word, int width) { return Shape(word) + " " + Code(word, 0, width); }
    std::vector<std::string> Snapshot(int width) {
        std::vector<std::string> words;
        for (int w = 1; w <= Count(); ++w)
            words.push_back(Snapshot(w, width));
        return words;
    }
    std::int16_t Transfer(std::int16_t i) {
        TransferEnglishVerbGroup(context, &i);
        return i;
    }
    RoleSlots &s = context.syntax.slots;
};

TEST_F(VerbTransfer, DoFormFollowsTheBeFormAndKeepsAnyOtherForm) {
    struct Case {
        std::int16_t paradigm;
        const char *text;
        std::int16_t form;
        std::int16_t expected;
    };
    const Case cases[] = {
        {kBe, "", 1, 1},
        {kBe, "", 2, 2},
        {kBe, "", 3, 1},
        {kBe, "", 4, 3},
        {kBe, "", 5, 3},
        {kVerbParadigm, "rea", 4, 4},
        {kVerbParadigm, "rea", 2, 2},
        {kBe, "been", 4, 4}, // a be paradigm with text is a verb
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.paradigm) + " " + c.text + " " + std::to_string(c.form));
        rupair::ReadingVariant variant;
        variant.paradigm = c.paradigm;
        variant.form = c.form;
        std::strcpy(variant.text.data(), c.text);
        EXPECT_EQ(DoFormOf(context, variant), c.expected);
    }
}

// "не читал": do-support in the verb's tense, the verb in its base form, the
// particle gone and the walk index lowered.
TEST_F(VerbTransfer, NegatedLexicalVerbGetsDoSupport) {
    Particle("not");
    Verb({{{kVerbParadigm, "rea", 3}}});
    AddFixed('.', ".");
    s.negationParticle = 1;
    s.lexicalVerb = 2;
    s.verbGroupStart = 1;
    EXPECT_EQ(Transfer(3), 2);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Shape(1), "d/922/3+not/32000/0+rea/950/1");
    EXPECT_EQ(Node(1).codeString[13], '\xEF');
    EXPECT_EQ(s.negationParticle, 0);
}

TEST_F(VerbTransfer, NegationOfTheLexicalVerbByItsFirstVariant) {
    struct Case {
        const char *name;
        Reading reading;
        const char *expected;
        const char *marks = "3pe"; // the verb's person, tense and number
    };
    const Case cases[] = {
        {"have alone takes no", {{kHave, "ha", 2}}, "ha/930/2+no/32000/0"},
        {"have before more words takes not",
         {{kHave, "ha", 2}, {kFixedText, "time", 0}},
         "ha/930/2+not/32000/0+time/32000/0"},
        {"be takes not after it", {{kBe, "", 4}}, "/970/4+not/32000/0"},
        {"the base form of be takes not after it", {{kBe, "", 1}}, "/970/1+not/32000/0"},
        {"the imperative of be takes do-support",
         {{kBe, "", 1}, {kFixedText, "late", 0}},
         "d/922/1+not/32000/0+/970/1+late/32000/0",
         "fre"},
        {"an auxiliary word takes not after it",
         {{kFixedText, "will", 0}, {kVerbParadigm, "rea", 1}},
         "will/32000/0+not/32000/0+rea/950/1"},
        {"an auxiliary word is split off its verb",
         {{kVerbParadigm, "will rea", 1}},
         "will/32000/0+not/32000/0+rea/950/1"},
        {"a verb that begins with the letters of by is a verb",
         {{kVerbParadigm, "bypass", 2}},
         "d/922/2+not/32000/0+bypass/950/1"},
        {"a verb that begins with the letters of am is a verb",
         {{kVerbParadigm, "amend", 4}},
         "d/922/4+not/32000/0+amend/950/1"},
        {"a word outside the verbs takes not in front",
         {{kNounParadigm, "book", 1}},
         "not/32000/0+book/750/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Particle("not");
        auto &verb = Verb({}, c.marks);
        AddParts(verb, c.reading);
        s.negationParticle = 1;
        s.lexicalVerb = 2;
        std::int16_t i = 2;
        TransferLexicalVerb(context, &i);
        EXPECT_EQ(i, 1);
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(Shape(1), c.expected);
    }
}

// After do-support the other readings only take the base form, unless a
// variant carries a marker letter: then each reading is negated.
TEST_F(VerbTransfer, LaterReadingsAfterDoSupport) {
    for (const bool marked : {false, true}) {
        SCOPED_TRACE(marked ? "marked" : "plain");
        Restart();
        Particle("not");
        Verb({{{kVerbParadigm, "rea", 2}}, {{kVerbParadigm, marked ? "$say" : "say", 2}}});
        s.negationParticle = 1;
        s.lexicalVerb = 2;
        std::int16_t i = 2;
        TransferLexicalVerb(context, &i);
        EXPECT_EQ(Shape(1, 0), "d/922/2+not/32000/0+rea/950/1");
        EXPECT_EQ(Shape(1, 1), marked ? "$d/922/2+not/32000/0+say/950/1" : "say/950/1");
    }
}

// "прочитал бы": the particle becomes "would" in front of the verb's base form.
TEST_F(VerbTransfer, ConditionalParticleBecomesWould) {
    Verb({{{kHave, "ha", 1}, {kVerbParadigm, "rea", 4}}, {{kBe, "", 4}, {kVerbParadigm, "se", 3}}});
    Particle("if");
    s.lexicalVerb = 1;
    s.conditionalParticle = 2;
    EXPECT_EQ(Transfer(2), 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Shape(1, 0), "would/32000/0+rea/950/1");
    EXPECT_EQ(Shape(1, 1), "/970/1+se/950/4"); // "would" joins the first reading only
    EXPECT_EQ(Node(1).codeString[2], 'b');
}

// "буду читать": the future auxiliary goes in front of the infinitive, which
// gets no "to".
TEST_F(VerbTransfer, FutureAuxiliaryJoinsTheInfinitive) {
    Verb({{{kFixedText, "will", 0}}}, "1fe", 'v').codeString[5] = 'l';
    Verb({{{kVerbParadigm, "rea", 1}}}, "000", 'i');
    s.auxiliaryWord1 = 1;
    s.infinitiveWord = 2;
    EXPECT_EQ(Transfer(3), 2);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Shape(1), "will/32000/0+rea/950/1");
    EXPECT_EQ(Code(1, 0, 4), "v1fe");
    EXPECT_EQ(ClassOf(1), 'v');
}

TEST_F(VerbTransfer, InfinitiveTakesToOnlyWithoutAGoverningVerb) {
    struct Case {
        const char *name;
        bool governed;
        Reading first;
        const char *expected0;
        const char *expected1;
    };
    const Case cases[] = {
        {"to on the first verb reading",
         false,
         {{kNounParadigm, "reading", 1}},
         "reading/750/1",
         "to/32000/0+rea/950/1"},
        {"to before a leading not",
         false,
         {{kFixedText, "not", 0}, {kVerbParadigm, "go", 1}},
         "to/32000/0+not/32000/0+go/950/1",
         "rea/950/1"},
        {"no to after a governing verb", true, {{kVerbParadigm, "go", 1}}, "go/950/1", "rea/950/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('v', "want");
        auto &infinitive = Verb({}, "000", 'i');
        AddParts(infinitive, c.first);
        rupair::AddVariantToReading(infinitive, 1, kVerbParadigm, 1, "rea", 1,
                                    rupair::kReMarkerSet);
        s.infinitiveWord = 2;
        s.governingVerb1 = c.governed ? 1 : 0;
        std::int16_t i = 3;
        TransferInfinitiveWord(context, &i);
        EXPECT_EQ(Shape(2, 0), c.expected0);
        EXPECT_EQ(Shape(2, 1), c.expected1);
    }
}

// "был" + verb: the auxiliary's tense moves into the verb, the auxiliary goes.
TEST_F(VerbTransfer, BeAuxiliaryGivesItsTenseToTheVerb) {
    Verb({{{kBe, "", 4}}}, "3pe");
    Verb({{{kVerbParadigm, "rea", 1}}}, "000");
    std::int16_t aux = 1;
    std::int16_t verb = 2;
    std::int16_t i = 3;
    MergeAuxiliary(context, &aux, 3, &verb, &i);
    EXPECT_EQ(i, 2);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Shape(1), "rea/950/3");
    EXPECT_EQ(Code(1, 0, 4), "v3p0");
}

TEST_F(VerbTransfer, MergeKeepsANegatedVerbNegated) {
    Verb({{{kFixedText, "shall", 0}}}, "1fe");
    auto &verb = Verb({{{kVerbParadigm, "go", 1}}}, "000");
    verb.codeString[13] = '\xEF';
    s.auxiliaryWord1 = 1;
    s.sharedHead = 2;
    std::int16_t i = 2;
    MergeAuxiliary(context, &s.auxiliaryWord1, 4, &s.sharedHead, &i);
    EXPECT_EQ(i, 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Shape(1), "shall/32000/0+go/950/1");
    EXPECT_EQ(Code(1, 0, 4), "v1fe");
    EXPECT_EQ(Node(1).codeString[13], '\xEF');
    EXPECT_EQ(s.sharedHead, 1);
    EXPECT_EQ(s.auxiliaryWord1, 0);
}

TEST_F(VerbTransfer, ConditionalWithAGoverningVerb) {
    Verb({{{kVerbParadigm, "wan", 3}}}, "3pe");
    Particle("if");
    Verb({{{kVerbParadigm, "go", 1}}}, "000", 'i');
    s.governingVerb4 = 1;
    s.conditionalParticle = 2;
    s.infinitiveWord = 3;
    EXPECT_EQ(Transfer(4), 3);
    ASSERT_EQ(Count(), 2);
    EXPECT_EQ(Shape(1), "would wan/950/1");
    EXPECT_EQ(Node(1).codeString[2], 'b');
    EXPECT_EQ(Shape(2), "to/32000/0+go/950/1");
}

// "would " in front of a governing verb's text keeps the text within its
// 86 characters.
TEST_F(VerbTransfer, WouldInFrontOfALongTextIsCut) {
    const std::string longText(86, 'w');
    Verb({{{kVerbParadigm, longText.c_str(), 2}}});
    Particle("if");
    s.governingVerb4 = 1;
    s.conditionalParticle = 2;
    EXPECT_EQ(Transfer(3), 2);
    ASSERT_EQ(Count(), 1);
    const std::string text = FirstText(1);
    EXPECT_EQ(text.size(), 86u);
    EXPECT_EQ(text, "would " + longText.substr(0, 80));
}

// A negative adverb goes after a be variant and in front of any other reading.
TEST_F(VerbTransfer, NegativeAdverbJoinsEveryReadingOfTheHead) {
    Add("d", 'd', {{{kFixedText, "never", 0}}});
    Verb({{{kBe, "", 2}}, {{kVerbParadigm, "go", 2}}}, "3re");
    s.negativeAdverb = 1;
    s.sharedHead = 2;
    std::int16_t i = 3;
    TransferSharedHead(context, &i);
    EXPECT_EQ(i, 2);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Shape(1, 0), "/970/2+never/32000/0");
    EXPECT_EQ(Shape(1, 1), "never/32000/0+go/950/2");
    EXPECT_EQ(Node(1).codeString[13], '\xEF');
}

// The infinitive auxiliary alone joins the head, which becomes an infinitive
// with "to" unless a governing verb stands before it.
TEST_F(VerbTransfer, InfinitiveAuxiliaryJoinsTheHead) {
    for (const bool governed : {false, true}) {
        SCOPED_TRACE(governed ? "governed" : "alone");
        Restart();
        AddFixed('v', "must");
        Verb({{{kBe, "", 1}}}, "1re", 'v');
        Verb({{{kVerbParadigm, "rea", 4}}}, "000", '\xED');
        Verb({{{kVerbParadigm, "writ", 4}}}, "000", 'a');
        s.governingVerb1 = governed ? 1 : 0;
        s.auxiliaryWord4 = 2;
        s.sharedHead = 4;
        JoinAuxiliaryWord4(context, &s.sharedHead);
        ASSERT_EQ(Count(), 3);
        EXPECT_EQ(s.sharedHead, 3);
        EXPECT_EQ(Shape(3), governed ? "/970/1+writ/950/4" : "to/32000/0+/970/1+writ/950/4");
        EXPECT_EQ(Code(3, 0, 3), "v1r");
        EXPECT_EQ(ClassOf(3), 'i');
        // A participle head keeps its code.
        s.auxiliaryWord4 = 1;
        s.sharedHead = 2;
        JoinAuxiliaryWord4(context, &s.sharedHead);
        EXPECT_EQ(ClassOf(1), '\xED');
    }
}

// With an auxiliary the head's own be variant goes: the auxiliary carries the
// tense.
TEST_F(VerbTransfer, AuxiliaryReplacesTheHeadsBe) {
    Verb({{{kFixedText, "should", 0}}}, "3re");
    Verb({{{kBe, "", 2}, {kFixedText, "ready", 0}}}, "000");
    s.auxiliaryWord3 = 1;
    s.sharedHead = 2;
    EXPECT_EQ(Transfer(3), 2);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Shape(1), "should/32000/0+ready/32000/0");
}

TEST_F(VerbTransfer, NegatedGoverningVerb) {
    struct Case {
        const char *name;
        bool question;
        Reading governing;
        const char *expected;
    };
    const Case cases[] = {
        {"not after a future word",
         false,
         {{kVerbParadigm, "will wan", 1}},
         "will/32000/0+not/32000/0+wan/950/1"},
        {"not after be",
         false,
         {{kBe, "", 2}, {kVerbParadigm, "abl", 1}},
         "/970/2+not/32000/0+abl/950/1"},
        {"not in front of another verb",
         false,
         {{kVerbParadigm, "wan", 1}},
         "not/32000/0+wan/950/1"},
        {"a question particle takes the negation away",
         true,
         {{kVerbParadigm, "wan", 1}},
         "wan/950/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Particle("not");
        auto &verb = Verb({});
        AddParts(verb, c.governing);
        Particle("whether");
        s.negationParticle = 1;
        s.governingVerb4 = 2;
        s.questionParticle = c.question ? 3 : 0;
        std::int16_t i = 3;
        NegateVerbGroup(context, &i);
        EXPECT_EQ(i, 2);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Shape(1), c.expected);
        EXPECT_EQ(Node(1).codeString[13], c.question ? '0' : '\xEF');
    }
}

// A negated word before the governing verb: "not" after the verb, the word's
// query readings go and the word moves to the end of the group.
TEST_F(VerbTransfer, NegatedWordMovesToTheEndOfTheGroup) {
    Add("d", 'd', {{{kFixedText, "?what", 0}}, {{kFixedText, "never", 0}}});
    Verb({{{kVerbParadigm, "can", 1}}});
    Verb({{{kVerbParadigm, "go", 1}}}, "000", 'i');
    AddFixed('.', ".");
    s.negatedWord = 1;
    s.governingVerb1 = 2;
    std::int16_t i = 4;
    NegateVerbGroup(context, &i);
    EXPECT_EQ(i, 4);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(Words(), "can go never .");
    EXPECT_EQ(Shape(1), "can/950/1+not/32000/0");
    EXPECT_EQ(s.negatedWord, 0);
    EXPECT_EQ(s.governingVerb1, 1);
}

// «не могу найти»: the fixed "can" of a negated governing verb becomes the one word
// "cannot"; another governing verb, or "can" of a verb paradigm, gets "not" of its own.
TEST_F(VerbTransfer, NegatedFixedCanBecomesCannot) {
    struct Case {
        Reading governing;
        const char *expected;
    };
    const Case cases[] = {
        {{{kFixedText, "can", 0}}, "cannot/32000/0"},
        {{{kFixedText, "could", 0}}, "could/32000/0+not/32000/0"},
        {{{kFixedText, "canal", 0}}, "canal/32000/0+not/32000/0"},
        {{{kVerbParadigm, "can", 1}}, "can/950/1+not/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        Restart();
        Particle("not");
        Verb({c.governing}, "3re");
        Verb({{{kVerbParadigm, "fin", 1}}}, "000", 'i');
        AddFixed('.', ".");
        s.negationParticle = 1;
        s.governingVerb1 = 2;
        std::int16_t i = 4;
        NegateVerbGroup(context, &i);
        ASSERT_EQ(Count(), 3);
        EXPECT_EQ(Shape(1), c.expected);
        EXPECT_EQ(Node(1).codeString[13], '\xEF');
    }
}

// «Мы купили новую машину.»: the perfect of a perfective past ("have" + form 4) becomes the
// simple past (form 3); beside a word that ties the act to the present ("already", "not yet",
// "never") the perfect stays, unless a word of the chunk names a past time; a "have" before
// another form, or a past participle without "have", is left alone.
TEST_F(VerbTransfer, PerfectivePastIsTheSimplePast) {
    struct Case {
        std::vector<const char *> times;
        Reading verb;
        const char *expected;
    };
    const Case cases[] = {
        {{}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"yesterday"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"last year"}, {{kHave, "ha", 1}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"two days ago"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 1004}}, "bu/950/1003"},
        {{"today"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"already"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "ha/930/2+bu/950/4"},
        {{"not yet"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "ha/930/2+bu/950/4"},
        {{"never"}, {{kHave, "ha", 1}, {kVerbParadigm, "bu", 4}}, "ha/930/1+bu/950/4"},
        // Whole words only: "stillness", "nevermore" are no words of the perfect; "just" («только
        // что») takes the simple past.
        {{"stillness"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"nevermore"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"just"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"already", "yesterday"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"yesterday", "already"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "bu/950/3"},
        {{"never", "already"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 4}}, "ha/930/2+bu/950/4"},
        {{"today"}, {{kHave, "ha", 2}, {kVerbParadigm, "bu", 1}}, "ha/930/2+bu/950/1"},
        {{"today"}, {{kVerbParadigm, "bu", 4}}, "bu/950/4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.times.empty() ? "no time word" : c.times.front());
        Restart();
        Add("v3pm", 'v', {c.verb});
        for (const char *time : c.times)
            AddFixed('j', time);
        AddFixed('.', ".");
        UseSimplePastOfPerfective(context);
        ASSERT_EQ(Count(), static_cast<int>(c.times.size()) + 2);
        EXPECT_EQ(Shape(1), c.expected);
        for (std::size_t k = 0; k < c.times.size(); ++k)
            EXPECT_EQ(Shape(static_cast<int>(k) + 2), std::string(c.times[k]) + "/32000/0");
    }
}

// «Они уже приехали три дня назад.»: «назад» ("back") right after a noun of a length of time is
// "ago", a past time, which makes the perfect that "already" kept the simple past ("They
// already arrived three days ago."); after any other noun it stays "back".
TEST_F(VerbTransfer, BackAfterALengthOfTimeIsAgo) {
    for (const char *noun : {"day", "house"}) {
        SCOPED_TRACE(noun);
        Restart();
        AddFixed('d', "already");
        Add("v3pm", 'v', {{{kHave, "ha", 2}, {kVerbParadigm, "arriv", 4}}});
        Add("a000th", 'a', {{{kFixedText, "three", 0}}});
        Add("n20p", 'n', {{{kNounParadigm, noun, 1}}});
        AddFixed('d', "back");
        AddFixed('.', ".");
        UseAgoAfterTimeLength(context);
        UseSimplePastOfPerfective(context);
        const bool time = std::string_view(noun) == "day";
        EXPECT_EQ(Shape(5), time ? "ago/32000/0" : "back/32000/0");
        EXPECT_EQ(Shape(2), time ? "arriv/950/3" : "ha/930/2+arriv/950/4");
    }
}

// «Где моя книга?»: "where" alone before a noun group or pronoun and the question mark takes
// "be" in the subject's person and number, and "the" before a noun group that has no article
// of its own; a verb, another sentence end or a doubtful number leave it alone.
TEST_F(VerbTransfer, WhereBeforeAVerblessSubjectTakesBe) {
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, Reading>> words; // code (class first), reading
        const char *expected;
    };
    const Reading noun = {{kNounParadigm, "station", 1}};
    const Case cases[] = {
        {"a noun", {{"n10f000000", noun}}, "where/32000/0+is/32000/0+the/32000/0"},
        {"a plural noun", {{"nv0p000000", noun}}, "where/32000/0+are/32000/0+the/32000/0"},
        {"I", {{"m11e", {{kFixedText, "I", 0}}}}, "where/32000/0+am/32000/0"},
        {"you", {{"m12e", {{kFixedText, "you", 0}}}}, "where/32000/0+are/32000/0"},
        {"she", {{"m13f", {{kFixedText, "she", 0}}}}, "where/32000/0+is/32000/0"},
        {"a possessive",
         {{"a10ft", {{kFixedText, "my", 0}}}, {"n10f000000", noun}},
         "where/32000/0+is/32000/0"},
        {"a superlative",
         {{"a10fz", {{kFixedText, "nearest", 0}}}, {"n10f000000", noun}},
         "where/32000/0+is/32000/0+the/32000/0"},
        {"a name", {{"n10f000000t", noun}}, "where/32000/0+is/32000/0"},
        {"a verb",
         {{"m13f", {{kFixedText, "she", 0}}}, {"v3re", {{kVerbParadigm, "liv", 2}}}},
         "where/32000/0"},
        {"a genitive singular or plural", {{"ni0q000000", noun}}, "where/32000/0"},
        // «Где находится вокзал?»: «находиться» is "be" and gives way to the "is" of "where".
        {"be between",
         {{"v3re", {{kBe, "", 1002}}}, {"n10f000000", noun}},
         "where/32000/0+is/32000/0+the/32000/0"},
        {"another verb between",
         {{"v3re", {{kVerbParadigm, "liv", 2}}}, {"n10f000000", noun}},
         "where/32000/0"},
        // «Где был брат?»: a past "be" is the clause's verb, not «находится».
        {"a past be between", {{"v3pm", {{kBe, "", 4}}}, {"n10m000000", noun}}, "where/32000/0"},
        // «Где мой билет на поезд?», «Где билет до Москвы?»: a phrase of "for" or "to" behind
        // the noun is part of its group; another adverb there, or such a phrase alone, is not.
        {"a phrase of for behind",
         {{"n10m000000", noun}, {"d000", {{kFixedText, "for the train", 0}}}},
         "where/32000/0+is/32000/0+the/32000/0"},
        {"a phrase of to behind",
         {{"n10m000000", noun}, {"d000", {{kFixedText, "to Moscow", 0}}}},
         "where/32000/0+is/32000/0+the/32000/0"},
        {"another adverb behind",
         {{"n10m000000", noun}, {"d000", {{kFixedText, "near the train", 0}}}},
         "where/32000/0"},
        {"a phrase of for alone", {{"d000", {{kFixedText, "for the train", 0}}}}, "where/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('d', "where", "d000");
        for (const auto &[code, reading] : c.words)
            Add(code, code[0], {reading});
        AddFixed('?', "?");
        AddBeToWhereQuestion(context);
        EXPECT_EQ(Shape(1), c.expected);
        if (std::string_view(c.name) == "be between") {
            EXPECT_EQ(Shape(2), "/32000/0");
            EXPECT_EQ(Node(2).codeString[0], 'd');
        }
    }
    // Only at a sentence start, and only before the question mark.
    Restart();
    AddFixed('m', "she", "m13f");
    AddFixed('d', "where", "d000");
    Add("n10f000000", 'n', {noun});
    AddFixed('?', "?");
    AddFixed('d', "where", "d000");
    Add("n10f000000", 'n', {noun});
    AddFixed('.', ".");
    AddBeToWhereQuestion(context);
    EXPECT_EQ(Shape(2), "where/32000/0");
    EXPECT_EQ(Shape(5), "where/32000/0");
    Restart();
    AddFixed('.', ".");
    AddFixed('d', "where", "d000");
    Add("n10f000000", 'n', {noun});
    AddFixed('?', "?");
    AddBeToWhereQuestion(context);
    EXPECT_EQ(Shape(2), "where/32000/0+is/32000/0+the/32000/0");
    // «Сколько стоит хлеб?»: the "how much" of «сколько стоит» asks as "where" does.
    Restart();
    AddFixed('d', "how much", "d000");
    Add("n10m000000", 'n', {noun});
    AddFixed('?', "?");
    AddBeToWhereQuestion(context);
    EXPECT_EQ(Shape(1), "how much/32000/0+is/32000/0+the/32000/0");
}

// «Она не знает, где её книга.»: after a comma "where" and a noun group or a pronoun alone up
// to the full stop take "be" behind the group's last word, and "the" behind "where" as the
// direct question does; a verb, a question mark, another question word or a negative pronoun
// before in the sentence leave the words.
TEST_F(VerbTransfer, ReportedWhereQuestionTakesBeBehindItsSubject) {
    struct Case {
        const char *name;
        const char *question;                               // the question word
        std::vector<std::pair<std::string, Reading>> words; // code (class first), reading
        char end;
        const char *where; // "where" after the step
        const char *last;  // the last word of the group after the step
    };
    const Reading noun = {{kNounParadigm, "station", 1}};
    const Reading she = {{kFixedText, "she", 0}};
    const Reading her = {{kFixedText, "her", 0}};
    const Case cases[] = {
        {"a noun",
         "where",
         {{"n10f000000", noun}},
         '.',
         "where/32000/0+the/32000/0",
         "station/750/1+is/32000/0"},
        {"a plural noun",
         "where",
         {{"nv0p000000", noun}},
         '.',
         "where/32000/0+the/32000/0",
         "station/750/1+are/32000/0"},
        {"a pronoun", "where", {{"m13f", she}}, '.', "where/32000/0", "she/32000/0+is/32000/0"},
        {"a possessive before the noun",
         "where",
         {{"\xA1"
           "13f",
           her},
          {"n10f000000", noun}},
         '.',
         "where/32000/0",
         "station/750/1+is/32000/0"},
        {"a verb",
         "where",
         {{"m13f", she}, {"v3re", {{kVerbParadigm, "liv", 2}}}},
         '.',
         "where/32000/0",
         "liv/950/2"},
        {"a question mark", "where", {{"m13f", she}}, '?', "where/32000/0", "she/32000/0"},
        {"how much", "how much", {{"n10f000000", noun}}, '.', "how much/32000/0", "station/750/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('m', "I", "m11e");
        Add("v1re00400", 'v', {{{kVerbParadigm, "kn", 1}}});
        AddFixed(',', ",");
        AddFixed('d', c.question, "d000");
        for (const auto &[code, reading] : c.words)
            Add(code, code[0], {reading});
        AddFixed(c.end, std::string(1, c.end).c_str());
        AddBeToWhereQuestion(context);
        EXPECT_EQ(Shape(4), c.where);
        EXPECT_EQ(Shape(Count() - 1), c.last);
    }
}

// «Никто не знает, где она.»: after a negative pronoun the clause analysis would join a
// nominative of the reported question to the clause before, so a pronoun alone, or a noun alone
// or after possessives and demonstratives, becomes fixed text of class 'd' with its "be" ("she
// is", "the station is"); a possessive that is also the pronoun («её») keeps the words.
TEST_F(VerbTransfer, ReportedWhereQuestionAfterANegativePronoun) {
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, Reading>> words; // code (class first), reading
        const char *last;                                   // the group's last word after it
        char lastClass;
    };
    const Reading station = {{kNounParadigm, "station", 1}};
    const Reading she = {{kFixedText, "she", 0}};
    const Case cases[] = {
        {"a pronoun", {{"m13f", she}}, "she is/32000/0", 'd'},
        {"a noun alone", {{"n10f000000", station}}, "the station is/32000/0", 'd'},
        {"a name", {{"n10f000000t", {{kFixedText, "Moscow", 0}}}}, "Moscow is/32000/0", 'd'},
        {"a possessive before the noun",
         {{"a10ft", {{kFixedText, "my", 0}}}, {"n10f000000", station}},
         "station is/32000/0",
         'd'},
        {"a possessive that is also the pronoun",
         {{"\xA1"
           "13f",
           {{kFixedText, "her", 0}}},
          {"n10f000000", station}},
         "station/750/1",
         'n'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('m', "nobody", "m00000o");
        Add("v3re00400", 'v', {{{kVerbParadigm, "kn", 1}}});
        AddFixed(',', ",");
        AddFixed('d', "where", "d000");
        for (const auto &[code, reading] : c.words)
            Add(code, code[0], {reading});
        AddFixed('.', ".");
        AddBeToWhereQuestion(context);
        EXPECT_EQ(Shape(4), "where/32000/0");
        EXPECT_EQ(Shape(Count() - 1), c.last);
        EXPECT_EQ(ClassOf(Count() - 1), c.lastClass);
        // Every word of a group made fixed text is an adverb of its own.
        for (int w = 5; c.lastClass == 'd' && w < Count(); ++w)
            EXPECT_EQ(ClassOf(w), 'd') << w;
    }
}

// «Книга стоит двести рублей.»: a verb whose second translation is "cost" keeps it before
// numerals and a unit of money, and its first translation before anything else.
TEST_F(VerbTransfer, PriceChoosesCost) {
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, Reading>> after; // code (class first), reading
        const char *want;
    };
    const Reading two = {{kFixedText, "two hundred", 0}};
    const Case cases[] = {
        {"numerals and roubles",
         {{"a000th2", two}, {"n20p", {{kNounParadigm, "rouble", 1}}}},
         "cost"},
        {"two numerals and dollars",
         {{"a000th2", {{kFixedText, "three", 0}}},
          {"a000th2", {{kFixedText, "thousand", 0}}},
          {"n20p", {{kNounParadigm, "dollar", 1}}}},
         "cost"},
        {"a number of digits and roubles",
         {{"h000000010", {{kFixedText, "200", 0}}}, {"n20p", {{kNounParadigm, "rouble", 1}}}},
         "cost"},
        {"numerals and another noun",
         {{"a000th2", two}, {"n20p", {{kNounParadigm, "house", 1}}}},
         "st"},
        {"a unit of money without a numeral", {{"n20p", {{kNounParadigm, "rouble", 1}}}}, "st"},
        {"a place", {{"d000", {{kFixedText, "by the window", 0}}}}, "st"},
        {"nothing", {}, "st"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add("n10f000000", 'n', {{{kNounParadigm, "book", 1}}});
        Add("v3re00000", 'v', {{{kVerbParadigm, "st", 1}}, {{kVerbParadigm, "cost", 1}}});
        for (const auto &[code, reading] : c.after)
            Add(code, code[0], {reading});
        AddFixed('.', ".");
        ChooseCostBeforePrice(context);
        EXPECT_EQ(Texts(2), c.want);
    }
    // A verb of two other translations is left to the step of the person object.
    Restart();
    Add("v1re00400", 'v', {{{kVerbParadigm, "lik", 1}}, {{kVerbParadigm, "lov", 1}}});
    Add("a000th2", 'a', {two});
    Add("n20p", 'n', {{{kNounParadigm, "rouble", 1}}});
    AddFixed('.', ".");
    ChooseCostBeforePrice(context);
    EXPECT_EQ(Texts(1), "lik|lov");
}

// «Брат вчера был дома.»: a time word between the subject and the rest of a one-clause
// sentence goes in front of the sentence end; a comma or conjunction after it, no subject in
// front of it, or a word that is no time word keep the order.
TEST_F(VerbTransfer, TimeWordAfterTheSubjectGoesToTheSentenceEnd) {
    struct Case {
        const char *name;
        std::vector<std::pair<char, const char *>> words; // class, fixed English
        const char *expected;
    };
    const Case cases[] = {
        {"after a noun",
         {{'n', "brother"}, {'j', "yesterday"}, {'v', "was"}, {'.', "."}},
         "brother was yesterday ."},
        {"after an attribute and a noun",
         {{'a', "my"}, {'n', "father"}, {'d', "now"}, {'v', "works"}, {'n', "here"}, {'!', "!"}},
         "my father works here now !"},
        {"in each sentence",
         {{'m', "he"},
          {'j', "today"},
          {'v', "sleeps"},
          {'.', "."},
          {'m', "we"},
          {'j', "tomorrow"},
          {'v', "read"},
          {'?', "?"}},
         "he sleeps today . we read tomorrow ?"},
        {"a comma after it",
         {{'m', "I"}, {'j', "yesterday"}, {'v', "was"}, {',', ","}, {'v', "slept"}, {'.', "."}},
         "I yesterday was , slept ."},
        {"a conjunction after it",
         {{'m', "I"}, {'j', "today"}, {'v', "read"}, {'c', "and"}, {'v', "write"}, {'.', "."}},
         "I today read and write ."},
        {"at the sentence start",
         {{'j', "yesterday"}, {'m', "I"}, {'v', "read"}, {'.', "."}},
         "yesterday I read ."},
        {"behind a time word that opens the sentence",
         {{'j', "yesterday"}, {'m', "we"}, {'d', "for a long time"}, {'v', "walked"}, {'.', "."}},
         "yesterday we walked for a long time ."},
        // «Он много читает.»: «много» before the verb is "a lot" at the end; before a noun or
        // in a sentence of two clauses it stays "much" where it is.
        {"much before the verb",
         {{'m', "he"}, {'d', "much"}, {'v', "reads"}, {'.', "."}},
         "he reads a lot ."},
        {"much before a noun", {{'m', "he"}, {'d', "much"}, {'n', "x"}, {'.', "."}}, "he much x ."},
        {"much in two clauses",
         {{'m', "I"}, {'d', "much"}, {'v', "worked"}, {',', ","}, {'v', "slept"}, {'.', "."}},
         "I much worked , slept ."},
        {"no time word",
         {{'m', "I"}, {'j', "please"}, {'v', "read"}, {'.', "."}},
         "I please read ."},
        // «Он хорошо говорит по-английски.»: "well" and "badly" right before the verb go to the
        // end as well; before another word, or in two clauses, they keep their place.
        {"well before the verb",
         {{'m', "he"}, {'d', "well"}, {'v', "speaks"}, {'n', "English"}, {'.', "."}},
         "he speaks English well ."},
        {"badly before the verb",
         {{'m', "he"}, {'d', "badly"}, {'v', "sleeps"}, {'.', "."}},
         "he sleeps badly ."},
        {"well before a noun", {{'m', "he"}, {'d', "well"}, {'n', "x"}, {'.', "."}}, "he well x ."},
        {"well in two clauses",
         {{'m', "she"}, {'d', "well"}, {'v', "sings"}, {'c', "and"}, {'v', "dances"}, {'.', "."}},
         "she well sings and dances ."},
        // «Она хорошо поёт, а он плохо танцует.»: a comma and a conjunction before a subject
        // of its own open a clause, in which the words move as in a sentence; without a
        // subject of its own the second clause shares the first one's and nothing moves.
        {"in each clause after a comma and a conjunction",
         {{'m', "she"},
          {'d', "well"},
          {'v', "sings"},
          {',', ","},
          {'c', "and"},
          {'m', "he"},
          {'d', "badly"},
          {'v', "dances"},
          {'.', "."}},
         "she sings well , and he dances badly ."},
        {"a time word in the second clause",
         {{'m', "I"},
          {'v', "work"},
          {',', ","},
          {'c', "and"},
          {'n', "brother"},
          {'j', "tomorrow"},
          {'v', "rests"},
          {'.', "."}},
         "I work , and brother rests tomorrow ."},
        {"a comma and a conjunction without a subject",
         {{'m', "she"},
          {'d', "well"},
          {'v', "sings"},
          {',', ","},
          {'c', "and"},
          {'v', "dances"},
          {'.', "."}},
         "she well sings , and dances ."},
        // «Он весь день работал.»: «весь день», «всю ночь» … are time words of the clause end.
        {"all day",
         {{'m', "he"}, {'j', "all day"}, {'v', "worked"}, {'.', "."}},
         "he worked all day ."},
        // «Она каждый день ходит на работу.»: the time phrases of «каждый» as well.
        {"every day",
         {{'m', "she"}, {'j', "every day"}, {'v', "goes"}, {'d', "to work"}, {'.', "."}},
         "she goes to work every day ."},
        {"every summer",
         {{'m', "we"}, {'j', "every summer"}, {'v', "go"}, {'.', "."}},
         "we go every summer ."},
        // «Поезд опять опоздал.»: "again" (an adverb) goes behind the verb and its predicate.
        {"again",
         {{'n', "train"}, {'d', "again"}, {'v', "was"}, {'d', "late"}, {'.', "."}},
         "train was late again ."},
        // «Он не пришёл вчера на работу.»: a time word between the verb and a phrase of place
        {"behind the verb before a phrase",
         {{'m', "he"}, {'v', "came"}, {'j', "yesterday"}, {'d', "to work"}, {'.', "."}},
         "he came to work yesterday ."},
        {"behind the verb before a preposition",
         {{'m', "we"}, {'v', "go"}, {'j', "tomorrow"}, {'p', "to"}, {'n', "park"}, {'.', "."}},
         "we go to park tomorrow ."},
        {"behind the verb in a question",
         {{'d', "why"},
          {'m', "you"},
          {'v', "came"},
          {'j', "yesterday"},
          {'d', "to work"},
          {'?', "?"}},
         "why you came to work yesterday ?"},
        {"behind the verb before an object",
         {{'d', "why"}, {'v', "read"}, {'j', "today"}, {'n', "book"}, {'.', "."}},
         "why read today book ."},
        {"behind the verb before another verb",
         {{'v', "came"}, {'j', "today"}, {'d', "to work"}, {'v', "slept"}, {'.', "."}},
         "came today to work slept ."},
        // «Почему магазин сегодня закрыт?»: behind a question word as well
        {"after a question word",
         {{'d', "why"}, {'n', "shop"}, {'j', "today"}, {'v', "is closed"}, {'?', "?"}},
         "why shop is closed today ?"},
        {"after a question word in a statement",
         {{'d', "why"}, {'n', "shop"}, {'j', "today"}, {'v', "is closed"}, {'.', "."}},
         "why shop today is closed ."},
        {"nothing after it", {{'m', "I"}, {'j', "today"}, {'.', "."}}, "I today ."},
        {"no sentence end", {{'m', "I"}, {'j', "today"}, {'v', "read"}}, "I today read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (const auto &[wordClass, text] : c.words)
            AddFixed(wordClass, text);
        MoveTimeWordBehindClause(context);
        EXPECT_EQ(Words(), c.expected);
    }
}

// «Дети больше не играют во дворе.»: the "any more" that the verb group left before its verb
// goes to the end of its clause; a comma or a conjunction ends the clause, and without a verb
// or a clause end it stays.
TEST_F(VerbTransfer, AnyMoreGoesToTheClauseEnd) {
    struct Case {
        const char *name;
        std::vector<std::pair<char, const char *>> words; // class, fixed English
        const char *expected;
    };
    const Case cases[] = {
        {"before a verb and its complements",
         {{'n', "children"},
          {'d', "any more"},
          {'v', "do not play"},
          {'p', "in"},
          {'n', "yard"},
          {'.', "."}},
         "children do not play in yard any more ."},
        {"behind the verb, before its object",
         {{'m', "I"}, {'v', "do not work"}, {'d', "any more"}, {'n', "as a doctor"}, {'.', "."}},
         "I do not work as a doctor any more ."},
        {"at a comma",
         {{'m', "I"},
          {'d', "any more"},
          {'v', "do not read"},
          {'n', "books"},
          {',', ","},
          {'c', "and"},
          {'m', "he"},
          {'v', "reads"},
          {'.', "."}},
         "I do not read books any more , and he reads ."},
        {"already at the end",
         {{'m', "I"}, {'v', "do not work"}, {'d', "any more"}, {'.', "."}},
         "I do not work any more ."},
        {"no verb", {{'d', "any more"}, {'n', "tea"}, {'.', "."}}, "any more tea ."},
        {"no clause end",
         {{'m', "I"}, {'d', "any more"}, {'v', "do not work"}},
         "I any more do not work"},
        {"another adverb", {{'m', "I"}, {'d', "more"}, {'v', "work"}, {'.', "."}}, "I more work ."},
        {"yet",
         {{'m', "she"}, {'d', "yet"}, {'v', "has not come"}, {'d', "home"}, {'.', "."}},
         "she has not come home yet ."},
        {"still", {{'m', "he"}, {'d', "still"}, {'v', "works"}, {'.', "."}}, "he still works ."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (const auto &[wordClass, text] : c.words)
            AddFixed(wordClass, text);
        MoveAnyMoreBehindClause(context);
        EXPECT_EQ(Words(), c.expected);
    }
}

// «Мы поедем на море.»: a phrase of place with the direction as its second reading keeps the
// direction after a verb of motion of its clause ('r' at code position 8), the place after any
// other verb, after a comma and without a verb; a phrase of one reading stays as it is.
TEST_F(VerbTransfer, PlaceOrDirectionByTheVerbOfItsClause) {
    struct Case {
        const char *name;
        const char *verbCode; // empty: no verb before the phrase
        bool comma;           // a comma between the verb and the phrase
        bool direction;       // the phrase has its direction reading
        const char *want;
    };
    const Case cases[] = {
        {"after a verb of motion", "v1fe0000r", false, true, "to the sea"},
        {"after another verb", "v1re00000", false, true, "at the sea"},
        {"after a comma", "v1fe0000r", true, true, "at the sea"},
        {"without a verb", "", false, true, "at the sea"},
        {"one reading", "v1fe0000r", false, false, "at the sea"},
    };
    const std::string place(1, '\xA3');
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('m', "we");
        if (*c.verbCode != 0)
            Add(c.verbCode, 'v', {{{kVerbParadigm, "go", 1}}});
        if (c.comma)
            AddFixed(',', ",");
        const int phrase = Count() + 1;
        if (c.direction)
            Add(place, place[0],
                {{{kFixedText, "at the sea", 0}}, {{kFixedText, "to the sea", 0}}});
        else
            Add(place, place[0], {{{kFixedText, "at the sea", 0}}});
        AddFixed('.', ".");
        ChoosePlaceOrDirection(context);
        EXPECT_EQ(Texts(phrase), c.want);
    }
}

// «Он дал мне книгу.»: a dative pronoun between its verb and an accusative noun (past its
// attributes, or a noun of one form for every case) takes the object pronoun's case letter; a
// dative without a verb before it, before a genitive or before no noun keeps its letter.
TEST_F(VerbTransfer, DativePronounBeforeTheObjectIsTheIndirectObject) {
    // «Мама купила мне платье.»: a noun of the nominative-or-accusative letter 'v' is the
    // accusative object of a verb that governs the accusative (code position 6 '4'), and keeps
    // its letter after any other verb.
    struct Case {
        const char *name;
        const char *verbCode;           // empty: no verb before the pronoun
        std::vector<std::string> after; // codes of the words behind the pronoun, class first
        char want;
        char wantObject;     // the case letter of the last word behind the pronoun
        char wantNumber = 0; // its number letter (code position 3), 0 not looked at
    };
    // «Врач дал мне таблетки.»: 'л' with 'q' reads as a genitive singular or a plural; after a
    // verb that governs the accusative it is the plural object, a mass noun the singular one.
    const std::string genitiveOrPlural = std::string("n") + platform::oem866("л").data() + "0q";
    const Case cases[] = {
        {"before an accusative", "v3pm", {"n40f"}, 'g', '4'},
        {"before an attribute and its noun", "v3pm", {"a40f", "n40f"}, 'g', '4'},
        {"before a noun of one form", "v3pm", {"n0"}, 'g', '0'},
        {"before a genitive", "v3pm", {"n20f"}, '3', '2'},
        {"before an adverb", "v3pm", {"d000"}, '3', '0'},
        {"without a verb before it", "", {"n40f"}, '3', '4'},
        {"before a nominative or accusative of an accusative verb", "v3pm004", {"nv0n"}, 'g', '4'},
        {"before a nominative or accusative of another verb", "v3pm", {"nv0n"}, 'g', 'v'},
        {"before a neuter nominative or accusative of an accusative verb",
         "v3pm004",
         {std::string("a") + platform::oem866("ф").data() + "0n",
          std::string("n") + platform::oem866("ф").data() + "0n"},
         'g',
         '4'},
        {"before a plural of an accusative verb", "v3pm004", {genitiveOrPlural}, 'g', '4', 'p'},
        {"before a plural 'i' of an accusative verb", "v3pm004", {"ni0q"}, 'g', '4', 'p'},
        {"before a plural of any case of an accusative verb",
         "v3pm004",
         {std::string("n") + platform::oem866("ю").data() + "0q"},
         'g',
         '4',
         'p'},
        // A genitive singular of a feminine noun ('2', 'f') is no plural object.
        {"before a genitive of an accusative verb", "v3pm004", {"n20f"}, '3', '2', 'f'},
        {"before a mass noun of an accusative verb",
         "v3pm004",
         {genitiveOrPlural + "000q"},
         'g',
         '4',
         'q'},
        {"before a genitive or plural of another verb",
         "v3pm",
         {genitiveOrPlural},
         '3',
         genitiveOrPlural[1],
         'q'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('m', "he", "m13m");
        if (*c.verbCode != 0)
            Add(c.verbCode, 'v', {{{kVerbParadigm, "gave", 3}}});
        const int pronoun = Count() + 1;
        Add("m31e", 'm', {{{604, "", 2}}});
        for (const std::string &code : c.after)
            AddFixed(code[0], "x", code);
        const int object = Count();
        AddFixed('.', ".");
        DativePronounBeforeObject(context);
        EXPECT_EQ(Node(pronoun).codeString[1], c.want);
        EXPECT_EQ(Node(object).codeString[1], c.wantObject);
        if (c.wantNumber != 0) {
            EXPECT_EQ(Node(object).codeString[3], c.wantNumber);
        }
    }
}

// «Закройте дверь!»: the first noun after an imperative and its attributes takes the definite
// mark at code position 10; a name, a mass noun, a possessive before it, "be" and a verb that
// is no imperative leave it.
TEST_F(VerbTransfer, ImperativeObjectIsDefinite) {
    struct Case {
        const char *name;
        Reading verb;
        const char *verbCode;
        std::vector<std::string> words; // codes, class first
        char expected;                  // position 10 of the last word
    };
    const Reading close = {{kVerbParadigm, "clos", 1}};
    const Reading be = {{kBe, "", 1}};
    const Case cases[] = {
        {"a noun", close, "vfre", {"n40f000000 "}, 'z'},
        {"after an adjective", close, "vfre", {"a40f000000", "n40f000000 "}, 'z'},
        {"a name", close, "vfre", {"n40f000000t"}, 't'},
        {"a mass noun", close, "vfre", {"n40f000q00 "}, ' '},
        {"after a possessive", close, "vfre", {"a40ft00000", "n40f000000 "}, ' '},
        {"after be", be, "vfre", {"n50m000000 "}, ' '},
        {"after a past", close, "v3pm", {"n40f000000 "}, ' '},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add(c.verbCode, 'v', {c.verb});
        for (const std::string &code : c.words)
            Add(code, code[0], {{{kFixedText, "x", 0}}});
        AddFixed('!', "!");
        MakeImperativeObjectDefinite(context);
        EXPECT_EQ(Node(Count() - 1).codeString[10], c.expected);
    }
}

// «Ты можешь закрыть окно?»: the object of the infinitive after a governing verb of the second
// person in a question is definite too; in a statement, after another person or without an
// infinitive it is left alone.
TEST_F(VerbTransfer, ObjectOfARequestIsDefinite) {
    struct Case {
        const char *name;
        const char *verbCode;
        bool infinitive;
        char end;
        char expected; // position 10 of the object
    };
    const Case cases[] = {
        {"a request", "v2re0m", true, '?', 'z'},
        {"a request of you, plural", "v2rp0m", true, '?', 'z'},
        {"a statement", "v2re0m", true, '.', ' '},
        {"the third person", "v3re0m", true, '?', ' '},
        {"no infinitive", "v2re0m", false, '?', ' '},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('m', "you", "m12e");
        Add(c.verbCode, 'v', {{{kFixedText, "can", 0}}});
        if (c.infinitive)
            Add("i0000040", 'i', {{{kVerbParadigm, "clos", 1}}});
        Add("n40n000000 ", 'n', {{{kNounParadigm, "window", 1}}});
        AddFixed(c.end, std::string(1, c.end).c_str());
        MakeImperativeObjectDefinite(context);
        EXPECT_EQ(Node(Count() - 1).codeString[10], c.expected);
    }
}

// «Ты видел новый фильм?»: a subject pronoun, a lexical verb and its complements before the
// question mark take "do" in the verb's tense in front of the pronoun, the verb its base
// form, past "be" and the "have" of a perfect go in front themselves ("Were you at home?",
// "Have you seen …?"); a question word, a negation or a statement keep the words as they are.
TEST_F(VerbTransfer, YesNoQuestionTakesDoSupport) {
    struct Case {
        const char *name;
        const char *subjectCode;
        Reading verb;
        char rest;  // class of the word between the verb and the end
        char close; // the sentence end
        const char *subject;
        const char *verbShape;
    };
    const Reading saw = {{kVerbParadigm, "s", 3}};
    const Case cases[] = {
        {"past", "m12e", saw, 'n', '?', "did/32000/0+you/32000/0", "s/950/1"},
        {"present",
         "m12p",
         {{kVerbParadigm, "liv", 1}},
         'p',
         '?',
         "do/32000/0+you/32000/0",
         "liv/950/1"},
        {"they", "m13p", saw, 'n', '?', "did/32000/0+you/32000/0", "s/950/1"},
        // After "he", "she" or "it" the synthesis would give a verb of a paradigm its "-s":
        // the base form becomes fixed text (here without the inflection tables: the stem).
        {"he", "m13m", saw, 'n', '?', "did/32000/0+you/32000/0", "s/32000/0"},
        {"she, present",
         "m13f",
         {{kVerbParadigm, "liv", 2}},
         'p',
         '?',
         "does/32000/0+you/32000/0",
         "liv/32000/0"},
        // Past "be" goes in front of the pronoun in its person and number.
        {"be", "m12e", {{kBe, "", 4}}, 'n', '?', "were/32000/0+you/32000/0", "/32000/0"},
        {"be after he", "m13m", {{kBe, "", 4}}, 'd', '?', "was/32000/0+you/32000/0", "/32000/0"},
        {"be after I", "m11e", {{kBe, "", 4}}, 'n', '?', "was/32000/0+you/32000/0", "/32000/0"},
        {"be after they", "m13p", {{kBe, "", 5}}, 'n', '?', "were/32000/0+you/32000/0", "/32000/0"},
        {"be in a statement", "m12e", {{kBe, "", 4}}, 'n', '.', "you/32000/0", "/970/4"},
        // A past "be" with the fixed text of its predicate («родился» "was born").
        {"be and a predicate",
         "m12e",
         {{kBe, "", 4}, {kFixedText, "born", 0}},
         'n',
         '?',
         "were/32000/0+you/32000/0",
         "/32000/0+born/32000/0"},
        {"be and a predicate after she",
         "m13f",
         {{kBe, "", 4}, {kFixedText, "born", 0}},
         'p',
         '?',
         "was/32000/0+you/32000/0",
         "/32000/0+born/32000/0"},
        {"be and a predicate in a statement",
         "m12e",
         {{kBe, "", 4}, {kFixedText, "born", 0}},
         'n',
         '.',
         "you/32000/0",
         "/970/4+born/32000/0"},
        // "will" of a future goes in front of the pronoun; alone (the future of «быть») the
        // verb keeps no text of its own.
        {"a future",
         "m12e",
         {{kFixedText, "will", 0}, {kVerbParadigm, "com", 1}},
         'n',
         '?',
         "will/32000/0+you/32000/0",
         "com/950/1"},
        {"a future be",
         "m12e",
         {{kFixedText, "will", 0}},
         'n',
         '?',
         "will/32000/0+you/32000/0",
         "/32000/0"},
        {"a future in a statement",
         "m12e",
         {{kFixedText, "will", 0}, {kVerbParadigm, "com", 1}},
         'n',
         '.',
         "you/32000/0",
         "will/32000/0+com/950/1"},
        {"be before a particle", "m12e", {{kBe, "", 4}}, 'j', '?', "you/32000/0", "/970/4"},
        // The "have" of a perfect goes in front of the pronoun, "has" after the third person
        // singular.
        {"a perfect",
         "m12e",
         {{kHave, "ha", 1}, {kVerbParadigm, "s", 4}},
         'n',
         '?',
         "have/32000/0+you/32000/0",
         "s/950/4"},
        {"a perfect after she",
         "m13f",
         {{kHave, "ha", 2}, {kVerbParadigm, "s", 4}},
         'n',
         '?',
         "has/32000/0+you/32000/0",
         "s/950/4"},
        {"a present progressive after he",
         "m13m",
         {{kBe, "", 2}, {kVerbParadigm, "work", 5}},
         'n',
         '?',
         "is/32000/0+you/32000/0",
         "work/950/5"},
        {"a present progressive after I",
         "m11e",
         {{kBe, "", 2}, {kVerbParadigm, "work", 5}},
         'n',
         '?',
         "am/32000/0+you/32000/0",
         "work/950/5"},
        {"a perfect in a statement",
         "m12e",
         {{kHave, "ha", 1}, {kVerbParadigm, "s", 4}},
         'n',
         '.',
         "you/32000/0",
         "ha/930/1+s/950/4"},
        // An adverb that is no question word («домой» "home") may follow the verb.
        {"a past before an adverb", "m12e", saw, 'd', '?', "did/32000/0+you/32000/0", "s/950/1"},
        {"a particle", "m12e", saw, 'j', '?', "you/32000/0", "s/950/3"},
        {"a statement", "m12e", saw, 'n', '.', "you/32000/0", "s/950/3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add(c.subjectCode, 'm', {{{kFixedText, "you", 0}}});
        Verb({c.verb}, "2pe");
        AddFixed(c.rest, "x");
        AddFixed(c.close, "?");
        AddDoToYesNoQuestion(context);
        EXPECT_EQ(Shape(1), c.subject);
        EXPECT_EQ(Shape(2), c.verbShape);
    }
}

// «Я люблю чай.», «Я люблю маму.»: a verb with two active translations keeps the first
// ("like") for a thing as its object and the second ("love") for a person: a pronoun that is
// no possessive before its noun, or a noun whose lexical kind is 'ч'; attributes and adverbs
// before the object are passed over, and without an object the first stays. A verb of one
// reading, or of an active and a reflexive one, is left alone.
TEST_F(VerbTransfer, PersonObjectChoosesTheSecondTranslation) {
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, char>> after; // code and class of the words behind
        const char *want;
    };
    const Case cases[] = {
        {"a thing", {{"n40f0", 'n'}}, "lik"},
        {"a person", {{"n40f0\xE7", 'n'}}, "lov"},
        {"an attribute before a person", {{"a40f", 'a'}, {"n40f0\xE7", 'n'}}, "lov"},
        {"an adverb before a person", {{"d000", 'd'}, {"n40f0\xE7", 'n'}}, "lov"},
        {"an object pronoun", {{"mg2e", 'm'}}, "lov"},
        {"a nominative pronoun", {{"m11e", 'm'}}, "lik"},
        {"a pronoun or possessive alone", {{"n43f", '\xA1'}}, "lov"},
        {"a possessive before a thing", {{"n43f", '\xA1'}, {"n40f0", 'n'}}, "lik"},
        {"a possessive before a person", {{"n43f", '\xA1'}, {"n40f0\xE7", 'n'}}, "lov"},
        {"an infinitive", {{"i000", 'i'}}, "lik"},
        {"no object", {}, "lik"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('m', "I", "m11e");
        Add("v1re00400", 'v', {{{kVerbParadigm, "lik", 1}}, {{kVerbParadigm, "lov", 1}}});
        for (const auto &[code, wordClass] : c.after)
            Add(code, wordClass, {{{kFixedText, "x", 0}}});
        AddFixed('.', ".");
        ChooseVerbByPersonObject(context);
        EXPECT_EQ(Texts(2), c.want);
    }
    for (const bool reflexive : {false, true}) {
        SCOPED_TRACE(reflexive ? "an active and a reflexive reading" : "one reading");
        Restart();
        if (reflexive)
            Add("v3re00400", 'v', {{{kVerbParadigm, "beg", 1}}, {{kVerbParadigm, "beg", 1001}}});
        else
            Add("v3re00400", 'v', {{{kVerbParadigm, "read", 1}}});
        Add("n40f0\xE7", 'n', {{{kNounParadigm, "mom", 1}}});
        AddFixed('.', ".");
        ChooseVerbByPersonObject(context);
        EXPECT_EQ(Texts(1), reflexive ? "beg|beg" : "read");
    }
}

// «свой» ("one's") takes the possessive of the nearest nominative pronoun or noun before it:
// the person of a pronoun, the gender or number of a noun; a word in another case is passed
// over, and a sentence end stops the search, so that "one's" stays.
TEST_F(VerbTransfer, ReflexivePossessiveTakesTheSubjectsPossessive) {
    struct Case {
        const char *name;
        std::vector<std::string> before; // codes of the words before «свой»
        const char *want;
    };
    const Case cases[] = {
        {"I", {"m11e", "v1re"}, "my"},
        {"we", {"m11p", "v1rp"}, "our"},
        {"you", {"m12e", "v2re"}, "your"},
        {"he", {"m13m", "v3re"}, "his"},
        {"she", {"m13f", "v3re"}, "her"},
        {"they", {"m13p", "v3rp"}, "their"},
        {"a feminine noun", {"n10f", "v3re", "n40f"}, "her"},
        {"a plural noun", {"n10p", "v3rp"}, "their"},
        {"a neuter noun", {"n10n", "v3re"}, "its"},
        // A noun of one nominative and accusative form is the subject right before its verb.
        {"a nominative or accusative before the verb", {"nv0f", "v3re"}, "her"},
        {"a nominative or accusative after the verb", {"v3re", "nv0f"}, "one's"},
        {"the nearer subject", {"m13m", "v3re", ",000", "m13f", "v3re"}, "her"},
        {"objects only", {"v3re", "m43m", "n30f"}, "one's"},
        {"a sentence end before", {"m13m", "v3re", ".000"}, "one's"},
        // An imperative's subject is "you", behind a dative pronoun too.
        {"an imperative", {"vfre"}, "your"},
        {"an imperative and a dative", {"vfrp", "m31e"}, "your"},
        {"a subject nearer than the imperative", {"vfre", ",000", "m13m", "v3re"}, "his"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (const std::string &code : c.before)
            Add(code, code[0], {{{kFixedText, "x", 0}}});
        Add("a40f", 'a', {{{kFixedText, "one's", 0}}});
        Add("n40f", 'n', {{{kFixedText, "mother", 0}}});
        ChooseReflexivePossessive(context);
        EXPECT_EQ(FirstText(Count() - 1), c.want);
    }
}

// A numeral and a noun of a length of time after the clause's verb take "for", and a present
// before them becomes the perfect («Они живут здесь десять лет.» "They have lived here for ten
// years."); a preposition before the numeral, «назад» after the noun, no verb before it and a
// verb of an English preposition for its accusative («ждать» "wait for") right before it leave
// the words alone.
TEST_F(VerbTransfer, DurationAfterTheVerbTakesFor) {
    struct Case {
        const char *name;
        const char *verbCode;
        std::int16_t form;
        const char *between; // the class of a word between the verb and the numeral, or none
        const char *after;   // the word after the time noun
        const char *numeral;
        const char *verb;
    };
    const Case cases[] = {
        {"present", "v3re0000000", 2, "d", ".", "for/32000/0+ten/32000/0", "ha/930/2+liv/950/4"},
        {"past", "v3pe0000000", 3, "d", ".", "for/32000/0+ten/32000/0", "liv/950/3"},
        {"a preposition before", "v3pe0000000", 3, "p", ".", "ten/32000/0", "liv/950/3"},
        {"ago", "v3pe0000000", 3, "d", "back", "ten/32000/0", "liv/950/3"},
        {"the verb's own for",
         "v3re00000\xAF"
         "0",
         2, "", ".", "ten/32000/0", "liv/950/2"},
        {"an object before",
         "v3pe00000\xAF"
         "0",
         3, "n", ".", "for/32000/0+ten/32000/0", "liv/950/3"},
        // «работать врачом» "work as a doctor": the "as" of the instrumental is not the
        // duration's ("She worked at school for three years.").
        {"the instrumental's as",
         "v3pe00500\xE6"
         "0",
         3, "", ".", "for/32000/0+ten/32000/0", "liv/950/3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add("m13p", 'm', {{{kFixedText, "they", 0}}});
        Add(c.verbCode, 'v', {{{kVerbParadigm, "liv", c.form}}});
        if (*c.between != 0)
            Add(std::string(c.between) + "000", *c.between, {{{kFixedText, "x", 0}}});
        const int numeral = Count() + 1;
        Add("a000th", 'a', {{{kFixedText, "ten", 0}}});
        Add("n20p", 'n', {{{750, "year", 1}}});
        AddFixed(std::string_view(c.after) == "." ? '.' : 'd', c.after);
        AddForToDuration(context);
        EXPECT_EQ(Shape(numeral), c.numeral);
        EXPECT_EQ(Shape(2), c.verb);
    }
    // Without a verb before it the numeral is no duration («Два года прошло.»).
    Restart();
    Add("a000th", 'a', {{{kFixedText, "two", 0}}});
    Add("n20p", 'n', {{{750, "year", 1}}});
    AddFixed('.', ".");
    AddForToDuration(context);
    EXPECT_EQ(Shape(1), "two/32000/0");
}

// «Куда ты идёшь?»: in a question of «куда» a present of a verb of motion is the progressive;
// another verb, another question word and a past keep their form.
TEST_F(VerbTransfer, PresentOfMotionAfterWhitherIsTheProgressive) {
    struct Case {
        const char *name;
        const char *question; // the token of the first word
        const char *tense;    // the verb's code after 'v'
        std::int16_t form;
        const char *want;
    };
    const std::string whither = platform::oem866("Куда").data();
    const std::string where = platform::oem866("Где").data();
    const Case cases[] = {
        {"a verb of motion", whither.c_str(), "2re0000r", 1, "/970/2+walk/950/5"},
        {"another verb", whither.c_str(), "2re0000", 1, "walk/950/1"},
        {"another question word", where.c_str(), "2re0000r", 1, "walk/950/1"},
        {"a past", whither.c_str(), "2pe0000r", 3, "walk/950/3"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('d', "where", "d000");
        std::snprintf(Node(1).tokenText.data(), Node(1).tokenText.size(), "%s", c.question);
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        Verb({{{kVerbParadigm, "walk", c.form}}}, c.tense);
        AddFixed('?', "?");
        UseProgressiveWithNow(context);
        EXPECT_EQ(Shape(3), c.want);
    }
}

// «Я сейчас работаю.»: with "now" in the chunk a present of an act takes "be" and its -ing
// form; a past, a verb of a state and a chunk without "now" keep their form.
TEST_F(VerbTransfer, PresentBesideNowIsTheProgressive) {
    struct Case {
        const char *name;
        const char *tense;
        const char *stem;
        std::int16_t form;
        const char *time;
        const char *want;
    };
    const Case cases[] = {
        {"present", "1re", "work", 1, "now", "/970/2+work/950/5"},
        {"a past", "1pe", "work", 3, "now", "work/950/3"},
        {"a state", "1re", "know", 1, "now", "know/950/1"},
        {"another time", "1re", "work", 1, "today", "work/950/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add("m11e", 'm', {{{kFixedText, "I", 0}}});
        Verb({{{kVerbParadigm, c.stem, c.form}}}, c.tense);
        AddFixed('d', c.time);
        AddFixed('.', ".");
        UseProgressiveWithNow(context);
        EXPECT_EQ(Shape(2), c.want);
    }
    // An imperative has no subject before it.
    Restart();
    Verb({{{kVerbParadigm, "look", 1}}}, "2re");
    AddFixed('d', "now");
    AddFixed('!', "!");
    UseProgressiveWithNow(context);
    EXPECT_EQ(Shape(1), "look/950/1");
}

// «Где ты был?» has its question word first; «Ты был где?» asks with an adverb after "be":
// neither takes "be" in front, while an adverb that asks nothing does («Ты был дома?»).
TEST_F(VerbTransfer, PastBeQuestionKeepsTheOrderBeforeAQuestionAdverb) {
    for (const char *adverb : {"where", "at home"}) {
        SCOPED_TRACE(adverb);
        Restart();
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        Verb({{{kBe, "", 4}}}, "2pe");
        AddFixed('d', adverb);
        AddFixed('?', "?");
        AddDoToYesNoQuestion(context);
        const bool asks = std::string_view(adverb) == "where";
        EXPECT_EQ(Shape(1), asks ? "you/32000/0" : "were/32000/0+you/32000/0");
    }
}

// «Брат был дома?», «Твоя сестра работает здесь?»: a noun subject in the nominative, alone or
// after a pronoun adjective, takes the auxiliary in front of its first word as a pronoun does;
// a noun that would take an article takes "the" behind the auxiliary and no article of its own
// (position 10 't'), one after «твой» or of no article keeps to the auxiliary alone; a plural
// takes "were", "do"; a verb behind "does" goes to its base form; a word of place («здесь»)
// may stand in the rest; a noun in another case, a statement and an adjective before the noun
// keep the words.
TEST_F(VerbTransfer, YesNoQuestionOfANounSubject) {
    struct Case {
        const char *name;
        std::vector<Word> subject; // the words before the verb
        Reading verb;
        const char *verbMarks;
        char close;
        const char *first; // the first word's reading after the step
        const char *verbShape;
        char article; // position 10 of the noun after the step
    };
    const Word brother{"n10m000000", {{kNounParadigm, "brother", 1}}};
    const Word children{"n10p000000", {{kNounParadigm, "child", 2}}};
    const Word mom{"n10f000000t", {{kNounParadigm, "mom", 1}}};
    const Word brotherGenitive{"n20m000000", {{kNounParadigm, "brother", 1}}};
    const Word your{"avtft00000", {{kFixedText, "your", 0}}};
    const Word old{"a10m000000", {{kFixedText, "old", 0}}};
    const Word oldOfT{"a1tm000000", {{kFixedText, "old", 0}}};
    const Reading was = {{kBe, "", 4}};
    const Reading were = {{kBe, "", 5}};
    const Reading works = {{kVerbParadigm, "work", 2}};
    const Reading work = {{kVerbParadigm, "work", 1}};
    const Case cases[] = {
        {"past be", {brother}, was, "3pe", '?', "was the/32000/0+brother/750/1", "/32000/0", 't'},
        {"a plural", {children}, were, "3pp", '?', "were the/32000/0+child/750/2", "/32000/0", 't'},
        {"do after a singular",
         {brother},
         works,
         "3re",
         '?',
         "does the/32000/0+brother/750/1",
         "work/32000/0",
         't'},
        {"do after a plural",
         {children},
         work,
         "3rp",
         '?',
         "do the/32000/0+child/750/2",
         "work/950/1",
         't'},
        {"a noun of no article",
         {mom},
         works,
         "3re",
         '?',
         "does/32000/0+mom/750/1",
         "work/32000/0",
         't'},
        {"after a pronoun adjective",
         {your, brother},
         was,
         "3pe",
         '?',
         "was/32000/0+your/32000/0",
         "/32000/0",
         't'},
        {"a statement", {brother}, was, "3pe", '.', "brother/750/1", "/970/4", ' '},
        {"a genitive", {brotherGenitive}, was, "3pe", '?', "brother/750/1", "/970/4", ' '},
        {"an adjective before the noun",
         {old, brother},
         was,
         "3pe",
         '?',
         "old/32000/0",
         "/970/4",
         ' '},
        {"an adjective with the letter of a pronoun adjective",
         {oldOfT, brother},
         was,
         "3pe",
         '?',
         "old/32000/0",
         "/970/4",
         ' '},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.subject);
        const int noun = Count();
        Verb({c.verb}, c.verbMarks);
        AddFixed(static_cast<char>(platform::oem866("г")[0]), "here");
        AddFixed(c.close, "?");
        AddDoToYesNoQuestion(context);
        EXPECT_EQ(Shape(1), c.first);
        EXPECT_EQ(Shape(noun + 1), c.verbShape);
        EXPECT_EQ(Code(noun, 10, 1), std::string(1, c.article));
    }
}

// «Ты опаздываешь?»: a present "be" with the fixed text of its predicate goes in front of the
// subject pronoun, with or without words behind it ("Are you late?", "Is he late for work?");
// a statement keeps its order.
TEST_F(VerbTransfer, PresentBeOfAFixedPredicateGoesFirstInAQuestion) {
    struct Case {
        const char *name;
        const char *pronounCode;
        const char *pronoun;
        const char *rest; // a word between the verb and the sentence end, or none
        char end;
        const char *subject;
        const char *verb;
    };
    const Case cases[] = {
        {"bare", "m12e", "you", "", '?', "are/32000/0+you/32000/0", "late/32000/0"},
        {"he, with a rest", "m13m", "he", "for work", '?', "is/32000/0+he/32000/0", "late/32000/0"},
        {"a statement", "m12e", "you", "", '.', "you/32000/0", "/970/3+late/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add(c.pronounCode, 'm', {{{kFixedText, c.pronoun, 0}}});
        Verb({{{kBe, "", 3}, {kFixedText, "late", 0}}}, "2re");
        if (*c.rest != 0)
            AddFixed('d', c.rest, "d000");
        AddFixed(c.end, std::string(1, c.end).c_str());
        AddDoToYesNoQuestion(context);
        EXPECT_EQ(Shape(1), c.subject);
        EXPECT_EQ(Shape(2), c.verb);
    }
}

// «Ты можешь помочь мне?»: a subject pronoun, a modal, an infinitive and its complements
// before the question mark put the modal's English in front of the pronoun ("Can you help
// me?"); a statement, a verb that is no modal, a modal without an infinitive after it and a
// particle or question word in the rest keep the words as they are.
TEST_F(VerbTransfer, YesNoQuestionPutsTheModalFirst) {
    struct Case {
        const char *name;
        const char *subjectCode;
        const char *modalMarks;
        char third; // class of the word after the modal
        char rest;  // class of the word between it and the end
        char close; // the sentence end
        const char *subject;
        const char *modal;
    };
    const Case cases[] = {
        {"you", "m12e", "2re0m", 'i', 'm', '?', "can/32000/0+you/32000/0", "/32000/0"},
        {"he", "m13m", "3re0m", 'i', 'n', '?', "can/32000/0+you/32000/0", "/32000/0"},
        {"an adverb", "m12e", "2re0m", 'i', 'd', '?', "you/32000/0", "can/32000/0"},
        {"a statement", "m12e", "2re0m", 'i', 'm', '.', "you/32000/0", "can/32000/0"},
        {"no modal", "m12e", "2re00", 'i', 'm', '?', "you/32000/0", "can/32000/0"},
        {"no infinitive", "m12e", "2re0m", 'n', 'm', '?', "you/32000/0", "can/32000/0"},
        {"an object subject", "m42e", "2re0m", 'i', 'm', '?', "you/32000/0", "can/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add(c.subjectCode, 'm', {{{kFixedText, "you", 0}}});
        Verb({{{kFixedText, "can", 0}}}, c.modalMarks);
        Verb({{{kVerbParadigm, "help", 1}}}, "000", c.third);
        AddFixed(c.rest, "x");
        AddFixed(c.close, "?");
        PutModalBeforeSubjectInQuestion(context);
        EXPECT_EQ(Shape(1), c.subject);
        EXPECT_EQ(Shape(2), c.modal);
    }
    // «Ты будешь работать завтра?»: the "will" of the future auxiliary goes first as a modal's
    // text does ("Will you work tomorrow?"); a "will" that is not the auxiliary of the future
    // (no 'b' at position 5, or not in the future) stays.
    struct Future {
        const char *name;
        const char *marks;
        const char *subject;
        const char *will;
    };
    const Future futures[] = {
        {"the future auxiliary", "2fe0b", "will/32000/0+you/32000/0", "/32000/0"},
        {"no auxiliary letter", "2fe00", "you/32000/0", "will/32000/0"},
        {"not the future", "2re0b", "you/32000/0", "will/32000/0"},
    };
    for (const Future &f : futures) {
        SCOPED_TRACE(f.name);
        Restart();
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        Verb({{{kFixedText, "will", 0}}}, f.marks);
        Verb({{{kVerbParadigm, "work", 1}}}, "000", 'i');
        AddFixed('j', "tomorrow");
        AddFixed('?', "?");
        PutModalBeforeSubjectInQuestion(context);
        EXPECT_EQ(Shape(1), f.subject);
        EXPECT_EQ(Shape(2), f.will);
    }
}

// The head after a "would" auxiliary and a negation: "would not" + head.
TEST_F(VerbTransfer, NegatedHeadAfterWould) {
    Particle("not");
    Verb({{{kFixedText, "would", 0}}}, "3be");
    Verb({{{kVerbParadigm, "go", 1}}}, "000");
    s.negationParticle = 1;
    s.auxiliaryWord2 = 2;
    s.sharedHead = 3;
    EXPECT_EQ(Transfer(3), 1);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(Shape(1), "would/32000/0+not/32000/0+go/950/1");
    EXPECT_EQ(Node(1).codeString[13], '\xEF');
}

TEST_F(VerbTransfer, NegatedHeadByItsFirstVariant) {
    struct Case {
        const char *name;
        Reading reading;
        const char *marks;
        const char *expected;
    };
    const Case cases[] = {
        {"do-support for a base form",
         {{kVerbParadigm, "go", 1}},
         "3re",
         "d/922/1+not/32000/0+go/950/1"},
        {"modal paradigm takes not after it", {{kModal, "mus", 1}}, "3re", "mus/917/1+not/32000/0"},
        {"will be takes not after be",
         {{kFixedText, "will", 0}, {kBe, "", 1}, {kVerbParadigm, "go", 4}},
         "3fe",
         "will/32000/0+/970/1+not/32000/0+go/950/4"},
        {"a participle in the present plural gets are not",
         {{kVerbParadigm, "go", 5}},
         "3rp",
         "/970/3+not/32000/0+go/950/5"},
        {"a participle in the past gets be not",
         {{kVerbParadigm, "go", 5}},
         "3pe",
         "/970/1+not/32000/0+go/950/5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Particle("not");
        auto &head = Verb({}, c.marks);
        AddParts(head, c.reading);
        s.negationParticle = 1;
        s.sharedHead = 2;
        std::int16_t i = 2;
        TransferSharedHead(context, &i);
        EXPECT_EQ(i, 1);
        ASSERT_EQ(Count(), 1);
        EXPECT_EQ(Shape(1), c.expected);
    }
}

TEST_F(VerbTransfer, AnUnusedNegationSendsTheWalkBack) {
    AddFixed('n', "he");
    Particle("not");
    AddFixed('n', "home");
    AddFixed('.', ".");
    s.verbGroupStart = 1;
    s.negationParticle = 2;
    EXPECT_EQ(Transfer(4), 1);
    EXPECT_EQ(Count(), 4);
}

// Slots outside the word list, or naming the same word twice, name no word:
// the steps that need them do nothing.
TEST_F(VerbTransfer, SlotsThatNameNoWordAreSkipped) {
    const auto fill = [this](std::int16_t value) {
        for (std::int16_t *slot :
             {&s.auxiliaryWord1, &s.auxiliaryWord2, &s.auxiliaryWord3, &s.auxiliaryWord4,
              &s.linkedAuxiliary1, &s.governingVerb1, &s.governingVerb2, &s.governingVerb3,
              &s.governingVerb4, &s.conditionalParticle, &s.questionParticle, &s.infinitiveWord,
              &s.sharedHead, &s.negationParticle, &s.negatedWord, &s.negativeAdverb, &s.adverbWord,
              &s.adverbWord2, &s.lexicalVerb})
            *slot = value;
    };
    for (const std::int16_t bad : {std::int16_t{3}, std::int16_t{-1}, std::int16_t{32000}}) {
        SCOPED_TRACE(bad);
        context.words = std::make_unique<rupair::WordList>();
        Verb({{{kVerbParadigm, "rea", 3}}});
        AddFixed('.', ".");
        fill(bad);
        EXPECT_EQ(Transfer(2), 2);
        fill(bad);
        std::int16_t i = 2;
        NegateVerbGroup(context, &i);
        fill(bad);
        TransferSharedHead(context, &i);
        fill(bad);
        TransferInfinitiveWord(context, &i);
        fill(bad);
        TransferLexicalVerb(context, &i);
        fill(bad);
        JoinAuxiliaryWord4(context, &s.sharedHead);
        std::int16_t aux = bad;
        std::int16_t verb = 1;
        MergeAuxiliary(context, &aux, 30, &verb, &i);
        MergeAuxiliary(context, &verb, 30, &aux, &i);
        EXPECT_EQ(i, 2);
        ASSERT_EQ(Count(), 2);
        EXPECT_EQ(Shape(1), "rea/950/3");
    }
    // One word in every slot: nothing merges a word into itself.
    context.words = std::make_unique<rupair::WordList>();
    Verb({{{kVerbParadigm, "rea", 3}}});
    fill(1);
    std::int16_t i = 1;
    TransferEnglishVerbGroup(context, &i);
    // Every deletion lowered the walk index once.
    EXPECT_LE(Count(), 1);
    EXPECT_EQ(i, Count());
}

// The sample's verb network (data/ru-en/lexverb.txt) over word lists coded
// as the sample dictionary codes them.
class SampleVerbNetwork : public NetworkWords {
protected:
    void SetUp() override {
        NetworkWords::SetUp();
        std::ifstream in(std::string(TRALVEX_SAMPLE_DIR) + "/lexverb.txt");
        ASSERT_TRUE(in);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string file = folder.Directory() + "LEXVERB.RE";
        const tvdata::Status built = tvdata::BuildReLexVerbFromText(text.str(), file);
        ASSERT_TRUE(built) << built.message;
        ASSERT_EQ(LoadVerbNetwork(Tables(), file.c_str()), 0);
    }
    void Negation() { Add("d0000n", 'd', {{{kFixedText, "not", 0}}}); }
    void Future() {
        Add("v1fe0b", 'v', {{{kFixedText, "will", 0}}},
            std::string(platform::oem866("буду").view()).c_str());
    }
    void Read(std::int16_t form, char wordClass = 'v') {
        Add(std::string(1, wordClass) + "3pe", wordClass, {{{kVerbParadigm, "rea", form}}},
            std::string(platform::oem866("чита").view()).c_str());
    }
    void Conditional() { Add("j00000u", 'j', {{{kFixedText, "would", 0}}}); }
    std::string Walk() {
        WalkVerbNetwork(context);
        std::string words;
        for (int w = 1; w <= Count(); ++w)
            words += (w > 1 ? " " : "") + Shape(w);
        return words;
    }
};

TEST_F(SampleVerbNetwork, NegatedPastGetsDidNot) {
    AddFixed('m', "he");
    Negation();
    Read(3);
    AddFixed('n', "book");
    AddFixed('.', ".");
    EXPECT_EQ(Walk(), "he/32000/0 d/922/3+not/32000/0+rea/950/1 book/32000/0 ./32000/0");
}

TEST_F(SampleVerbNetwork, FutureAuxiliaryBeforeTheInfinitive) {
    AddFixed('m', "I");
    Future();
    Read(1, 'i');
    AddFixed('.', ".");
    EXPECT_EQ(Walk(), "I/32000/0 will/32000/0+rea/950/1 ./32000/0");
}

TEST_F(SampleVerbNetwork, ConditionalParticleAfterTheVerb) {
    AddFixed('m', "he");
    Read(3);
    Conditional();
    AddFixed('.', ".");
    EXPECT_EQ(Walk(), "he/32000/0 would/32000/0+rea/950/1 ./32000/0");
}

// «Я больше не работаю.», «Он больше не может работать.»: a negated word ('g' at code position
// 6, the phrase «больше не») starts a group; its verb takes "not", and the word goes behind the
// group ("I do not work any more.", "He cannot work any more.").
TEST_F(SampleVerbNetwork, NegatedWordGivesNotAndGoesBehindTheGroup) {
    const auto anyMore = [this] { Add("d00000g", 'd', {{{kFixedText, "any more", 0}}}); };
    // A verb that takes no object ('0' at code position 6).
    AddFixed('m', "I");
    anyMore();
    Add("v1re00000", 'v', {{{kVerbParadigm, "work", 1}}}, "x");
    AddFixed('.', ".");
    EXPECT_EQ(Walk(), "I/32000/0 d/922/1+not/32000/0+work/950/1 any more/32000/0 ./32000/0");

    context.words = std::make_unique<rupair::WordList>();
    context.syntax.slots = RoleSlots{};
    AddFixed('m', "he");
    anyMore();
    Add("v3re0m", 'v', {{{kFixedText, "can", 0}}}, "x");
    Read(1, 'i');
    AddFixed('.', ".");
    EXPECT_EQ(Walk(), "he/32000/0 cannot/32000/0 rea/950/1 any more/32000/0 ./32000/0");
}

// The question particle goes to the start of the clause; a governing verb
// keeps "to" from its infinitive; an adverb of manner stays before the verb.
TEST_F(SampleVerbNetwork, QuestionGoverningVerbAndAdverb) {
    Read(3);
    Add("j00000q", 'j', {{{kFixedText, "whether", 0}}});
    AddFixed('m', "he");
    EXPECT_EQ(Walk(), "whether/32000/0 rea/950/3 he/32000/0");

    context.words = std::make_unique<rupair::WordList>();
    context.syntax.slots = RoleSlots{};
    Add("v1re0m", 'v', {{{kFixedText, "can", 0}}}, "x");
    Read(1, 'i');
    EXPECT_EQ(Walk(), "can/32000/0 rea/950/1");

    context.words = std::make_unique<rupair::WordList>();
    context.syntax.slots = RoleSlots{};
    Add("d0000d", 'd', {{{kFixedText, "quickly", 0}}});
    Read(3);
    EXPECT_EQ(Walk(), "quickly/32000/0 rea/950/3");
}

// A second auxiliary closes the group: the first stands alone as "will be",
// the second goes with the infinitive.
TEST_F(SampleVerbNetwork, SecondAuxiliaryClosesTheGroup) {
    Future();
    Future();
    Read(1, 'i');
    EXPECT_EQ(Walk(), "will/32000/0+/970/1 will/32000/0+rea/950/1");
}

// A limiting particle ('j' at code position 6, «только») inside the group is stepped over: it
// keeps its own word, and the infinitive after it still belongs to the auxiliary before it
// ("will" joins "read"; closing the group at the particle would leave "will be" alone).
TEST_F(SampleVerbNetwork, LimitingParticleIsSteppedOver) {
    Future();
    Add("d00000j", 'd', {{{kFixedText, "only", 0}}});
    Read(1, 'i');
    AddFixed('.', ".");
    EXPECT_EQ(Walk(), "only/32000/0 will/32000/0+rea/950/1 ./32000/0");

    context.words = std::make_unique<rupair::WordList>();
    context.syntax.slots = RoleSlots{};
    Add("v1re0m", 'v', {{{kFixedText, "can", 0}}}, "x");
    Add("d00000j", 'd', {{{kFixedText, "only", 0}}});
    Read(1, 'i');
    AddFixed('.', ".");
    EXPECT_EQ(Walk(), "can/32000/0 only/32000/0 rea/950/1 ./32000/0");
}

// A repeated negation deletes both particles: the verb stays as it was.
TEST_F(SampleVerbNetwork, RepeatedNegationDeletesBoth) {
    Negation();
    Negation();
    Read(3);
    AddFixed('.', ".");
    EXPECT_EQ(Walk(), "rea/950/3 ./32000/0");
}

// A question word, a subject and a verb put the auxiliary behind the question word: do-support
// in the verb's tense with the verb's base form, or the verb's own "was", "will" or "have". A
// noun subject after the verb goes in front of it and takes "the" in the auxiliary's text; a
// particle before the verb, a statement, a word that asks nothing and a verb with two
// readings keep the words.
TEST_F(VerbTransfer, QuestionWordTakesTheAuxiliaryBehindIt) {
    const Reading lives = {{kVerbParadigm, "liv", 2}};
    struct Case {
        const char *name;
        const char *asks; // the first word's English
        bool nounSubject; // a noun after the verb, else the pronoun "you" before it
        Reading verb;
        char close;
        const char *first; // the first word's reading after the step
        const char *order; // each word's first text after the step
        const char *verbShape;
    };
    const Case cases[] = {
        {"a pronoun",
         "where",
         false,
         {{kVerbParadigm, "liv", 1}},
         '?',
         "where/32000/0+do/32000/0",
         "where you liv ?",
         "liv/32000/0"},
        {"a past",
         "when",
         false,
         {{kVerbParadigm, "cam", 3}},
         '?',
         "when/32000/0+did/32000/0",
         "when you cam ?",
         "cam/32000/0"},
        {"a future",
         "when",
         false,
         {{kFixedText, "will", 0}, {kVerbParadigm, "com", 1}},
         '?',
         "when/32000/0+will/32000/0",
         "when you com ?",
         "com/950/1"},
        {"a perfect",
         "where",
         false,
         {{kHave, "ha", 1}, {kVerbParadigm, "bought", 4}},
         '?',
         "where/32000/0+have/32000/0",
         "where you bought ?",
         "bought/950/4"},
        {"a present progressive",
         "where",
         false,
         {{kBe, "", 2}, {kVerbParadigm, "go", 5}},
         '?',
         "where/32000/0+are/32000/0",
         "where you go ?",
         "go/950/5"},
        // «Почему ты болен?»: the "be" of a short form before its fixed English
        {"the be of a short form",
         "why",
         false,
         {{kBe, "", 2}, {kFixedText, "ill", 0}},
         '?',
         "why/32000/0+are/32000/0",
         "why you ill ?",
         "ill/32000/0"},
        // «Где ты родился?»: and of its past
        {"the past be of a short form",
         "where",
         false,
         {{kBe, "", 4}, {kFixedText, "born", 0}},
         '?',
         "where/32000/0+were/32000/0",
         "where you born ?",
         "born/32000/0"},
        {"a noun after the verb", "where", true, lives, '?', "where/32000/0+does the/32000/0",
         "where brother liv ?", "liv/32000/0"},
        {"a past be after the verb",
         "where",
         true,
         {{kBe, "", 4}},
         '?',
         "where/32000/0+was the/32000/0",
         "where brother  ?",
         "/32000/0"},
        // «Во сколько ты встаёшь?»: the phrase of «во сколько» asks as "when" does
        {"what time",
         "what time",
         false,
         {{kVerbParadigm, "liv", 1}},
         '?',
         "what time/32000/0+do/32000/0",
         "what time you liv ?",
         "liv/32000/0"},
        {"a statement", "where", true, lives, '.', "where/32000/0", "where liv brother .",
         "liv/950/2"},
        {"a word that asks nothing", "today", true, lives, '?', "today/32000/0",
         "today liv brother ?", "liv/950/2"},
        {"two verbs of a reading",
         "where",
         true,
         {{kVerbParadigm, "go", 1}, {kVerbParadigm, "liv", 1}},
         '?',
         "where/32000/0",
         "where go brother ?",
         "go/950/1+liv/950/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('d', c.asks, "d000");
        int verbAt = 3;
        if (c.nounSubject) {
            Verb({c.verb}, "3re0000");
            Add("n10m", 'n', {{{kNounParadigm, "brother", 1}}});
            verbAt = 3;
        } else {
            Add("m12e", 'm', {{{kFixedText, "you", 0}}});
            Verb({c.verb}, "2re0000");
        }
        AddFixed(c.close, c.close == '?' ? "?" : ".");
        InvertQuestionAfterQuestionWord(context);
        EXPECT_EQ(Shape(1), c.first);
        EXPECT_EQ(Words(), c.order);
        const bool moved =
            c.nounSubject && std::string_view(c.first).find('+') != std::string_view::npos;
        EXPECT_EQ(Shape(c.nounSubject && !moved ? 2 : verbAt), c.verbShape);
    }
}

// «Какую книгу ты купил?»: "which" and the noun after it ask as one question word, and the
// auxiliary goes behind the noun; another attribute asks nothing.
TEST_F(VerbTransfer, WhichAndItsNounAskAsOneQuestionWord) {
    for (const char *attribute : {"which", "new"}) {
        SCOPED_TRACE(attribute);
        Restart();
        Add("a4tft", 'a', {{{kFixedText, attribute, 0}}});
        Add("n40f", 'n', {{{kNounParadigm, "book", 1}}});
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        Verb({{{kVerbParadigm, "buy", 3}}}, "2pe0000");
        AddFixed('?', "?");
        InvertQuestionAfterQuestionWord(context);
        const bool asks = std::string_view(attribute) == "which";
        EXPECT_EQ(Shape(2), asks ? "book/750/1+did/32000/0" : "book/750/1");
        // Behind "did" the verb is the fixed text of its base form.
        EXPECT_EQ(Shape(4), asks ? "buy/32000/0" : "buy/950/3");
    }
}

// «Скажите мне, где живёт учитель.»: after a comma the question word opens an indirect
// question, whose noun subject goes in front of its verb, with "the" behind the question word
// and no auxiliary; «что» there is "that" and keeps the order.
TEST_F(VerbTransfer, IndirectQuestionTakesTheOrderOfAStatement) {
    for (const bool that : {false, true}) {
        SCOPED_TRACE(that ? "that" : "where");
        Restart();
        Verb({{{kFixedText, "tell me", 0}}}, "fre0000");
        AddFixed(',', ",", ",000");
        if (that)
            AddFixed(static_cast<char>(platform::oem866("ч")[0]), "that");
        else
            AddFixed('d', "where", "d000");
        Verb({{{kVerbParadigm, "liv", 2}}}, "3re0000");
        Add("n10m", 'n', {{{kNounParadigm, "teacher", 1}}});
        AddFixed('.', ".");
        InvertQuestionAfterQuestionWord(context);
        EXPECT_EQ(Words(), that ? "tell me , that liv teacher ." : "tell me , where teacher liv .");
        EXPECT_EQ(Shape(3), that ? "that/32000/0" : "where/32000/0+the/32000/0");
        EXPECT_EQ(Shape(that ? 4 : 5), "liv/950/2");
    }
}

// «Когда ты вернёшься домой?»: an adverb that asks nothing may follow the verb; a second
// question word there keeps the words.
TEST_F(VerbTransfer, QuestionWordTakesTheAuxiliaryBeforeAnAdverb) {
    for (const char *adverb : {"home", "where"}) {
        SCOPED_TRACE(adverb);
        Restart();
        AddFixed('d', "when", "d000");
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        Verb({{{kFixedText, "will", 0}, {kVerbParadigm, "return", 1}}}, "2fe0000");
        AddFixed('d', adverb, "d000");
        AddFixed('?', "?");
        InvertQuestionAfterQuestionWord(context);
        const bool asks = std::string_view(adverb) == "where";
        EXPECT_EQ(Shape(1), asks ? "when/32000/0" : "when/32000/0+will/32000/0");
        EXPECT_EQ(Shape(3), asks ? "will/32000/0+return/950/1" : "return/950/1");
    }
}

// «Где ты хочешь жить?»: an infinitive after the verb belongs to the plain rest of the
// question, which takes the auxiliary ("Where do you want to live?"); a second finite verb
// there keeps the words.
TEST_F(VerbTransfer, QuestionWordTakesDoBeforeAVerbAndItsInfinitive) {
    for (const char after : {'i', 'v'}) {
        SCOPED_TRACE(after);
        Restart();
        AddFixed('d', "where", "d000");
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        Verb({{{kVerbParadigm, "want", 1}}}, "2re0000");
        Verb({{{kFixedText, "to live", 0}}}, after == 'i' ? "0re0000" : "2re0000", after);
        AddFixed('?', "?");
        InvertQuestionAfterQuestionWord(context);
        EXPECT_EQ(Shape(1), after == 'i' ? "where/32000/0+do/32000/0" : "where/32000/0");
        EXPECT_EQ(Shape(4), "to live/32000/0");
    }
}

// «Почему ты не спишь?»: the negation particle between the pronoun and the verb stays for the
// verb network, which gives it "not" behind the pronoun ("Why do you not sleep?", "Why has she
// not come?"); the verb after the auxiliary is fixed text, which takes no "do" of its own. A
// negated past "be" keeps its words.
TEST_F(VerbTransfer, QuestionWordTakesDoBeforeANegatedVerb) {
    struct Case {
        const char *name;
        Reading verb;
        const char *first;
        const char *verbShape;
    };
    const Case cases[] = {
        {"a lexical verb",
         {{kVerbParadigm, "sleep", 1}},
         "why/32000/0+do/32000/0",
         "sleep/32000/0"},
        {"a perfect",
         {{kHave, "ha", 1}, {kVerbParadigm, "come", 4}},
         "why/32000/0+have/32000/0",
         "come/32000/0"},
        {"a past be", {{kBe, "", 4}}, "why/32000/0", "/970/4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('d', "why", "d000");
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        AddFixed('d', "not", "d0000n");
        Verb({c.verb}, "2re0000");
        AddFixed('?', "?");
        InvertQuestionAfterQuestionWord(context);
        EXPECT_EQ(Shape(1), c.first);
        EXPECT_EQ(Shape(3), "not/32000/0");
        EXPECT_EQ(Shape(4), c.verbShape);
    }
}

// «Когда начинаются уроки в школе?»: a noun subject behind its verb may have a phrase of a
// preposition or a place behind it; the verb goes behind the subject, before the phrase. Another
// word there keeps the order.
TEST_F(VerbTransfer, QuestionWordReordersASubjectBeforeAPhraseOfPlace) {
    const std::string place = platform::oem866("г").data();
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, char>> after; // code and class behind the subject
        const char *order;
    };
    const Case cases[] = {
        {"a preposition and its noun", {{"p0", 'p'}, {"n60f", 'n'}}, "when brother liv x x ?"},
        {"a phrase of place", {{place + "0", place[0]}}, "when brother liv x ?"},
        {"a preposition alone", {{"p0", 'p'}}, "when liv brother x ?"},
        {"an adverb", {{"d000", 'd'}}, "when liv brother x ?"},
        {"a preposition and an adverb",
         {{"p0", 'p'}, {"n60f", 'n'}, {"d000", 'd'}},
         "when liv brother x x x ?"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('d', "when", "d000");
        Verb({{{kVerbParadigm, "liv", 2}}}, "3re0000");
        Add("n10m", 'n', {{{kNounParadigm, "brother", 1}}});
        for (const auto &[code, wordClass] : c.after)
            Add(code, wordClass, {{{kFixedText, "x", 0}}});
        AddFixed('?', "?");
        InvertQuestionAfterQuestionWord(context);
        EXPECT_EQ(Words(), c.order);
    }
}

// «Сегодня очень тепло и светит солнце.»: a present state, after time words and a degree adverb
// at most, before "and" and a verb takes "it is" in front of it, and the "and" is no paired one;
// another word before the state, or no verb behind "and", keeps the words.
TEST_F(VerbTransfer, PresentStateBeforeAndAVerbTakesItIs) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        int first;        // the word that takes "it is", 0 where nothing changes
        const char *want; // its reading after the step
    };
    const Word today{"j0", {{kFixedText, "today", 0}}};
    const Word warm{"d00p", {{kFixedText, "warm", 0}}};
    const Word very{"d000", {{kFixedText, "very", 0}}};
    const Word andWord{"c00g", {{kFixedText, "and", 0}}};
    const Word shines{"v3re", {{kVerbParadigm, "shin", 2}}};
    const Word brother{"n10m000000", {{kNounParadigm, "brother", 1}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Case cases[] = {
        {"a time word", {today, warm, andWord, shines, stop}, 2, "it is/32000/0+warm/32000/0"},
        {"a degree adverb",
         {today, very, warm, andWord, shines, stop},
         2,
         "it is/32000/0+very/32000/0"},
        {"no time word", {warm, andWord, shines, stop}, 1, "it is/32000/0+warm/32000/0"},
        {"a noun before", {brother, warm, andWord, shines, stop}, 0, ""},
        {"a noun behind and", {today, warm, andWord, brother, stop}, 0, ""},
        {"no and", {today, warm, stop}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        const std::vector<std::string> before = Snapshot(4);
        AddItToStateAfterBe(context);
        if (c.first == 0) {
            for (int w = 1; w <= Count(); ++w)
                EXPECT_EQ(Snapshot(w, 4), before[static_cast<std::size_t>(w - 1)]) << w;
            continue;
        }
        EXPECT_EQ(Shape(c.first), c.want);
        const int state = Shape(c.first).find("very") != std::string::npos ? c.first + 1 : c.first;
        EXPECT_EQ(Code(state, 0, 4), "d000");
        EXPECT_EQ(Code(state + 1, 0, 4), "c000");
    }
}

// «Где ты будешь жить?», «Что вы будете делать?»: the "will" of the future auxiliary before
// its infinitive goes behind the question word, or in front of the pronoun behind «что» (whose
// reading the synthesis replaces by "what"); a negation, a statement and no infinitive keep it.
TEST_F(VerbTransfer, QuestionWordTakesTheWillOfAFutureAuxiliary) {
    const std::string what =
        std::string("d000") + std::string(23, ' ') + platform::oem866("ч").data();
    struct Case {
        const char *name;
        const char *asks;
        std::string askCode;
        bool negated;
        char close;
        bool infinitive;
        const char *first;   // the question word
        const char *subject; // the pronoun
        const char *will;    // the auxiliary
    };
    const Case cases[] = {
        {"where", "where", "d000", false, '?', true, "where/32000/0+will/32000/0", "you/32000/0",
         "/32000/0"},
        {"what", "that", what, false, '?', true, "that/32000/0", "will/32000/0+you/32000/0",
         "/32000/0"},
        {"a negation", "where", "d000", true, '?', true, "where/32000/0", "you/32000/0",
         "will/32000/0"},
        {"a statement", "where", "d000", false, '.', true, "where/32000/0", "you/32000/0",
         "will/32000/0"},
        {"no infinitive", "where", "d000", false, '?', false, "where/32000/0", "you/32000/0",
         "will/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add(c.askCode, c.askCode[27 < c.askCode.size() ? 27 : 0], {{{kFixedText, c.asks, 0}}});
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        if (c.negated)
            AddFixed('d', "not", "d0000n");
        const int will = Count() + 1;
        Add("v2fe0b", 'v', {{{kFixedText, "will", 0}}});
        if (c.infinitive)
            Add("i000", 'i', {{{kVerbParadigm, "liv", 1}}});
        else
            AddFixed('d', "here", "d000");
        AddFixed(c.close, c.close == '?' ? "?" : ".");
        InvertQuestionAfterQuestionWord(context);
        EXPECT_EQ(Shape(1), c.first);
        EXPECT_EQ(Shape(2), c.subject);
        EXPECT_EQ(Shape(will), c.will);
    }
}

// A nominative subject and a long-form adjective that agrees with it before the sentence end
// take "be" behind the subject group, and a noun subject without an attribute of its own
// takes "the"; an adjective in another gender or case, a question and a sentence with more
// words keep their words.
TEST_F(VerbTransfer, PredicativeAdjectiveTakesBe) {
    const std::string adjective = std::string("a1tf000") + platform::oem866("б").data();
    struct Case {
        const char *name;
        std::vector<std::string> subject; // codes: 'n' nouns, 'm' pronouns, 'a' attributes
        std::string adjectiveCode;
        char close;
        int beAfter; // the word whose reading takes "be", 0 none
        const char *be;
        char article; // the first noun's article mark after the step
    };
    const Case cases[] = {
        {"a feminine noun", {"n10f"}, adjective, '.', 1, "is", 'z'},
        {"a mass noun", {"n10f000q"}, adjective, '.', 1, "is", 'z'},
        {"a plural noun", {"n10p"}, "a1tp000", '.', 1, "are", 'z'},
        {"a form that may be the genitive singular", {"ni0q"}, "avtp000", '.', 1, "are", 'z'},
        {"a pronoun", {"m13f"}, adjective, '.', 1, "is", ' '},
        {"a genitive group after the noun", {"n10f", "a2tm", "n20m"}, adjective, '.', 3, "is", 'z'},
        {"another gender", {"n10m"}, adjective, '.', 0, "", ' '},
        {"another case", {"n40f"}, adjective, '.', 0, "", ' '},
        {"a question", {"n10f"}, adjective, '?', 0, "", ' '},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (const std::string &code : c.subject)
            Add(code, code[0] == 'm' ? ' ' : code[0], {{{kFixedText, "x", 0}}});
        // A noun of the subject has an English paradigm, so that it takes an article.
        if (c.subject[0][0] == 'n')
            Node(1).Reading(0)->Variant(0)->paradigm = kNounParadigm;
        Add(c.adjectiveCode, 'a', {{{kAdjectiveParadigm, "red", 1}}});
        AddFixed(c.close, c.close == '?' ? "?" : ".");
        AddBeToPredicativeAdjective(context);
        for (int w = 1; w <= static_cast<int>(c.subject.size()); ++w)
            EXPECT_EQ(Node(w).Reading(0)->GetCount(), w == c.beAfter ? 2 : 1) << w;
        if (c.beAfter != 0) {
            EXPECT_STREQ(Node(c.beAfter).Reading(0)->Variant(1)->text.data(), c.be);
        }
        EXPECT_EQ(Node(1).codeString[10], c.article);
    }
}

} // namespace
} // namespace rexlat::testing

namespace rexlat::testing {
namespace {

// «Сегодня погода хорошая.», «Погода сегодня хорошая.» (whose "today" the clause end took):
// time words before the subject or after the adjective leave the predicate its "be"; another
// word after the adjective does not. «Книга интересная, прочитай её.»: a predicate adjective
// that ends its clause at a comma before a verb takes "be" as at the sentence end; a comma
// before another adjective, or at the end, does not.
TEST_F(VerbTransfer, PredicativeAdjectiveTakesBeBesideTimeWordsAndBeforeACommaAndAVerb) {
    const std::string adjective = std::string("a1tf000") + platform::oem866("б").data();
    const Word today{"j0", {{kFixedText, "today", 0}}};
    const Word weather{"n10f", {{kNounParadigm, "weather", 1}}};
    const Word good{adjective, {{kAdjectiveParadigm, "good", 1}}};
    const Word slept{"v3pe", {{kVerbParadigm, "slep", 4}}};
    const Word comma{",", {{kFixedText, ",", 0}}};
    const Word read{"vfre00400", {{kVerbParadigm, "read", 1}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    struct Case {
        const char *name;
        std::vector<Word> words;
        int beAfter; // the word whose reading takes "be", 0 none
    };
    const Case cases[] = {
        {"a time word first", {today, weather, good, stop}, 2},
        {"a time word behind the adjective", {weather, good, today, stop}, 1},
        {"a verb behind the adjective", {weather, good, slept, stop}, 0},
        {"a comma and an imperative", {weather, good, comma, read, stop}, 1},
        {"a comma and an adjective", {weather, good, comma, good, stop}, 0},
        {"a comma at the end", {weather, good, comma}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        AddBeToPredicativeAdjective(context);
        for (int w = 1; w <= Count(); ++w)
            EXPECT_EQ(Node(w).Reading(0)->GetCount(), w == c.beAfter ? 2 : 1) << w;
        if (c.beAfter != 0) {
            EXPECT_STREQ(Node(c.beAfter).Reading(0)->Variant(1)->text.data(), "is");
        }
    }
}

// «Он хороший игрок.», «Они врачи.»: a nominative noun after a pronoun subject, with or without
// adjectives before it, is the predicate and gives the pronoun "be"; a question, a noun in
// another case and a verb after the noun keep the words.
TEST_F(VerbTransfer, NounPredicateAfterAPronounTakesBe) {
    const std::string attribute = std::string("a1tm000") + platform::oem866("б").data();
    const Word he{"m13m", {{kFixedText, "he", 0}}};
    const Word good{attribute, {{kAdjectiveParadigm, "good", 1}}};
    const Word player{"n10m", {{kNounParadigm, "player", 1}}};
    const Word playerAccusative{"n40m", {{kNounParadigm, "player", 1}}};
    const Word slept{"v3pe", {{kVerbParadigm, "slep", 4}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    struct Case {
        const char *name;
        std::vector<Word> words;
        bool be; // whether the pronoun takes "be"
    };
    const Case cases[] = {
        {"a noun", {he, player, stop}, true},
        {"an adjective and a noun", {he, good, player, stop}, true},
        {"a question", {he, good, player, question}, false},
        {"a noun in another case", {he, playerAccusative, stop}, false},
        {"a verb after the noun", {he, player, slept, stop}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        AddBeToPredicativeAdjective(context);
        ASSERT_EQ(Node(1).Reading(0)->GetCount(), c.be ? 2 : 1);
        for (int w = 2; w <= Count(); ++w)
            EXPECT_EQ(Node(w).Reading(0)->GetCount(), 1) << w;
        if (c.be) {
            EXPECT_STREQ(Node(1).Reading(0)->Variant(1)->text.data(), "is");
        }
    }
}

// «Мне холодно.», «Им было скучно.»: a dative pronoun before a state a person feels is the subject
// of "be" in its person, number and tense, and the state the adjective of the person ("bored"
// for "boring"); a state of the weather only, a question, a noun and a word after the state keep
// the words.
TEST_F(VerbTransfer, DativeOfAFeltStateIsTheSubject) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        const char *first; // the first word's reading after the step
        const char *state; // the state's reading after the step
    };
    const Word me{"m31e", {{604, "", 2}}};
    const Word them{"m33p", {{609, "", 2}}};
    const Word her{"m33f", {{607, "", 2}}};
    const Word brother{"n30m000000", {{kNounParadigm, "brother", 1}}};
    const Word was{"v3pn0b000", {{kBe, "", 4}}};
    const Word will{"v3fe0b", {{kFixedText, "will", 0}}};
    const Word very{"d000", {{kFixedText, "very", 0}}};
    const Word cold{"d00p", {{kFixedText, "cold", 0}}};
    const Word boring{"d00p", {{kFixedText, "boring", 0}}};
    const Word windy{"d00p", {{kFixedText, "windy", 0}}};
    const Word here{"d000", {{kFixedText, "here", 0}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    const Case cases[] = {
        {"the present", {me, cold, stop}, "I am/32000/0", "cold/32000/0"},
        {"a degree adverb", {me, very, cold, stop}, "I am/32000/0", "cold/32000/0"},
        {"the past of a plural", {them, was, boring, stop}, "they were/32000/0", "bored/32000/0"},
        {"the future", {her, will, cold, stop}, "she will be/32000/0", "cold/32000/0"},
        {"a state of the weather only", {me, windy, stop}, "/604/2", "windy/32000/0"},
        {"a question", {me, cold, question}, "/604/2", "cold/32000/0"},
        {"a noun", {brother, cold, stop}, "brother/750/1", "cold/32000/0"},
        {"a word after the state", {me, cold, here, stop}, "/604/2", "cold/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        int state = 1;
        while (Code(state, 0, 4) != "d00p")
            ++state;
        MakeDativeOfStateTheSubject(context);
        EXPECT_EQ(Shape(1), c.first);
        EXPECT_EQ(Shape(state), c.state);
        if (std::string_view(c.first).find(' ') != std::string_view::npos) {
            EXPECT_EQ(ClassOf(1), 'd');
        }
    }
}

// «Мне двадцать пять лет.», «Ей один год.»: a dative pronoun before the numerals of an age and
// «лет», «год» or «года» at the sentence end is the subject of "be", the noun "years old"; a noun
// owner, no numeral, another noun and a question keep the words.
TEST_F(VerbTransfer, DativeOfAnAgeIsTheSubject) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        const char *token; // the token of the last noun
        const char *first; // the first word's reading after the step
        const char *noun;  // the noun's reading after the step
    };
    const Word me{"m31e", {{604, "", 2}}};
    const Word her{"m33f", {{607, "", 2}}};
    const Word you{"m32e", {{605, "", 2}}};
    const Word brother{"n30m000000", {{kNounParadigm, "brother", 1}}};
    const Word twenty{"a000th2", {{kFixedText, "twenty", 0}}};
    const Word five{"a000th2", {{kFixedText, "five", 0}}};
    const Word one{"a000th2", {{kFixedText, "one", 0}}};
    const Word years{"n20p000000", {{kNounParadigm, "year", 2}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    const Word we{"m31p", {{604, "", 2}}};
    const Word him{"m33m", {{606, "", 2}}};
    const Word was{"v3pn0b000", {{kBe, "", 4}}};
    const Word will{"v3fe0b", {{kFixedText, "will", 0}}};
    const Word slept{"v3pn", {{kVerbParadigm, "slep", 4}}};
    const Word forTwenty{"a000th2", {{kFixedText, "for", 0}, {kFixedText, "twenty", 0}}};
    const std::string lyet = platform::oem866("лет").data();
    const std::string god = platform::oem866("год").data();
    const std::string dom = platform::oem866("дом").data();
    const Case cases[] = {
        {"two numerals",
         {me, twenty, five, years, stop},
         lyet.c_str(),
         "I am/32000/0",
         "years old/32000/0"},
        {"one year", {her, one, years, stop}, god.c_str(), "she is/32000/0", "year old/32000/0"},
        {"the second person",
         {you, five, years, stop},
         lyet.c_str(),
         "you are/32000/0",
         "years old/32000/0"},
        {"a noun owner", {brother, five, years, stop}, lyet.c_str(), "brother/750/1", "year/750/2"},
        {"no numeral", {me, years, stop}, lyet.c_str(), "/604/2", "year/750/2"},
        {"another noun", {me, five, years, stop}, dom.c_str(), "/604/2", "year/750/2"},
        {"a question", {me, five, years, question}, lyet.c_str(), "/604/2", "year/750/2"},
        // «Мне было двадцать лет.», «Ему будет десять лет.»: the past and the future of "be"
        {"the past",
         {me, was, twenty, years, stop},
         lyet.c_str(),
         "I was/32000/0",
         "years old/32000/0"},
        {"the past of we",
         {we, was, twenty, years, stop},
         lyet.c_str(),
         "we were/32000/0",
         "years old/32000/0"},
        {"the future",
         {him, will, five, years, stop},
         lyet.c_str(),
         "he will be/32000/0",
         "years old/32000/0"},
        // the duration's "for" in front of the numerals goes
        {"the past after a duration",
         {me, was, forTwenty, years, stop},
         lyet.c_str(),
         "I was/32000/0",
         "years old/32000/0"},
        {"another verb", {me, slept, five, years, stop}, lyet.c_str(), "/604/2", "year/750/2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        const int noun = Count() - 1;
        std::snprintf(Node(noun).tokenText.data(), Node(noun).tokenText.size(), "%s", c.token);
        MakeDativeOfAgeTheSubject(context);
        EXPECT_EQ(Shape(1), c.first);
        EXPECT_EQ(Shape(noun), c.noun);
        // The tense of "be" went into the subject's word, and the numerals keep no "for".
        if (c.words[1].code[0] == 'v' &&
            std::string_view(c.first).find(' ') != std::string_view::npos) {
            EXPECT_EQ(Shape(2), "/32000/0");
            EXPECT_EQ(Node(3).Reading(0)->GetCount(), 1);
        }
    }
}

// «Где можно купить билеты?»: a question word, «можно» and an infinitive up to the question mark
// make «можно» "can I", a governing verb of fixed text; a statement, no infinitive, a word before
// the question word and another word than «можно» keep the words. «можно» may open the question
// too.
TEST_F(VerbTransfer, PossibleAfterAQuestionWordAsksCanI) {
    struct Case {
        const char *name;
        bool opening;      // a noun before the question word
        std::string token; // the second word's
        char infinitive;   // the class of the word behind it
        char end;
        bool asks;
    };
    const std::string possible = platform::oem866("можно").data();
    const std::string necessary = platform::oem866("нужно").data();
    const Case cases[] = {
        {"a question", false, possible, 'i', '?', true},
        {"a statement", false, possible, 'i', '.', false},
        {"no infinitive", false, possible, 'n', '?', false},
        {"a word before", true, possible, 'i', '?', false},
        {"another word", false, necessary, 'i', '?', false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.opening)
            Add("n10m000000", 'n', {{{kNounParadigm, "brother", 1}}});
        AddFixed('d', "where", "d000");
        rupair::WordNode &word =
            Add(platform::oem866("э0r00n3").data(), static_cast<char>(platform::oem866("э")[0]),
                {{{kFixedText, "is possible", 0}}});
        std::snprintf(word.tokenText.data(), word.tokenText.size(), "%s", c.token.c_str());
        Add(std::string(1, c.infinitive) + "0000000", c.infinitive, {{{kVerbParadigm, "buy", 1}}});
        Add("n4vp000000", 'n', {{{kNounParadigm, "ticket", 2}}});
        AddFixed(c.end, std::string(1, c.end).c_str());
        AskCanAfterQuestionWord(context);
        const int at = c.opening ? 3 : 2;
        EXPECT_EQ(Shape(at), c.asks ? "can I/32000/0" : "is possible/32000/0");
        EXPECT_EQ(ClassOf(at), c.asks ? 'v' : static_cast<char>(platform::oem866("э")[0]));
        if (c.asks) {
            EXPECT_EQ(Code(at, 0, 6), "v3re0m");
        }
    }
    // «Можно открыть окно?»: «можно» that opens the question, whose object is a known thing; a
    // statement keeps the words.
    for (const bool question : {true, false}) {
        SCOPED_TRACE(question ? "opening a question" : "opening a statement");
        Restart();
        rupair::WordNode &word =
            Add(platform::oem866("э0r00n3").data(), static_cast<char>(platform::oem866("э")[0]),
                {{{kFixedText, "is possible", 0}}});
        std::snprintf(word.tokenText.data(), word.tokenText.size(), "%s",
                      platform::oem866("Можно").data());
        Add("i0000000", 'i', {{{kVerbParadigm, "open", 1}}});
        Add("n4vn000000", 'n', {{{kNounParadigm, "window", 1}}});
        AddFixed(question ? '?' : '.', question ? "?" : ".");
        AskCanAfterQuestionWord(context);
        EXPECT_EQ(Shape(1), question ? "can I/32000/0" : "is possible/32000/0");
        EXPECT_EQ(Node(3).codeString[10], question ? 'z' : ' ');
    }
}

// «Почему ты никогда не звонишь?»: a negative word and «не» between the pronoun and its verb stay
// there, and the auxiliary goes behind the question word ("Why do you never call?"); another
// adverb there keeps the words.
TEST_F(VerbTransfer, NegativeWordStaysBeforeTheVerbOfAQuestion) {
    struct Case {
        const char *name;
        const char *adverb; // its code
        const char *first;  // the question word's reading after the step
        const char *verb;   // the verb's after it
    };
    const Case cases[] = {
        {"a negative word", "d00000o", "why/32000/0+do/32000/0", "liv/32000/0"},
        {"another adverb", "d000", "why/32000/0", "liv/950/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('d', "why", "d000");
        Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        AddFixed('d', "never", c.adverb);
        AddFixed('d', "not", "d0000n");
        Verb({{{kVerbParadigm, "liv", 1}}}, "2re0000");
        AddFixed('?', "?");
        InvertQuestionAfterQuestionWord(context);
        EXPECT_EQ(Shape(1), c.first);
        EXPECT_EQ(Words(), "why you never not liv ?");
        EXPECT_EQ(Shape(5), c.verb);
    }
}

// «Ничего не говори!»: «ничего» before «не» and an imperative goes behind the imperative, and so
// it does before the second person singular of the present at the sentence start before a full
// stop or "!" («Ничего не ешь.», the form of the imperative too); that form after a subject or in
// a question, a verb of another person, a missing «не» and another word keep the order.
TEST_F(VerbTransfer, NothingGoesBehindTheImperative) {
    struct Case {
        const char *name;
        std::string token; // the word before «не»
        std::string verb;  // the verb's code
        bool negated;
        bool subject; // a subject pronoun opens the sentence
        char end;
        const char *want; // each word's first text, joined by "|"
    };
    const std::string nothing = platform::oem866("Ничего").data();
    const std::string never = platform::oem866("Никогда").data();
    const Case cases[] = {
        {"an imperative", nothing, "vfre00400", true, false, '!', "not|say|anything|!"},
        {"the second person at the start", nothing, "v2re00400", true, false, '.',
         "not|say|anything|."},
        {"the second person in a question", nothing, "v2re00400", true, false, '?',
         "anything|not|say|?"},
        {"the second person after a subject", nothing, "v2re00400", true, true, '.',
         "you|anything|not|say|."},
        {"the third person", nothing, "v3re00400", true, false, '.', "anything|not|say|."},
        {"no negation", nothing, "vfre00400", false, false, '!', "anything|say|!"},
        {"another word", never, "vfre00400", true, false, '!', "anything|not|say|!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.subject)
            Add("m12e", 'm', {{{kFixedText, "you", 0}}});
        rupair::WordNode &first = Add("m2", 'm', {{{kFixedText, "anything", 0}}});
        std::snprintf(first.tokenText.data(), first.tokenText.size(), "%s", c.token.c_str());
        if (c.negated)
            AddFixed('d', "not", "d0000n");
        Add(c.verb, 'v', {{{kVerbParadigm, "say", 1}}});
        AddFixed(c.end, std::string(1, c.end).c_str());
        MoveNothingBehindImperative(context);
        std::string words;
        for (int w = 1; w <= Count(); ++w)
            words += (w > 1 ? "|" : "") + FirstText(w);
        EXPECT_EQ(words, c.want);
    }
}

// «Моей дочери пять лет.», «Сколько лет твоему сыну?»: a dative noun group at the sentence start
// before the numerals of an age and «лет» or «год» at the full stop is the subject of "be", and
// «сколько лет» before such a group and the question mark asks "how old"; the group's words take
// the nominative, and the noun "the" unless an attribute with a word of its own opens the group.
// No numeral, a nominative, a question after the age, a word before the group and another noun
// than «лет» keep the words.
TEST_F(VerbTransfer, DativeNounOfAnAgeIsTheSubject) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        std::vector<std::string> tokens; // "" for none
        const char *want;                // each word's shape, joined by "|"
        int noun;                        // the noun of the group, 0 where nothing changes
        char article;                    // its article letter after the step
    };
    const Word my{"a3" + std::string(platform::oem866("щ").data()) + "ft", {{kFixedText, "my", 0}}};
    const Word daughter{"n" + std::string(platform::oem866("щ").data()) + "0f000000",
                        {{kNounParadigm, "daughter", 1}}};
    const Word brother{"n30m000000", {{kNounParadigm, "brother", 1}}};
    const Word brothers{"n30p000000", {{kNounParadigm, "brother", 2}}};
    const Word nominative{"n10m000000", {{kNounParadigm, "brother", 1}}};
    const Word five{"a000th2", {{kFixedText, "five", 0}}};
    const Word years{"n20p000000", {{kNounParadigm, "year", 2}}};
    const Word howMuch{"d000", {{kFixedText, "how many", 0}}};
    const Word tomorrow{"j0", {{kFixedText, "tomorrow", 0}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    const std::string lyet = platform::oem866("лет").data();
    const std::string god = platform::oem866("год").data();
    const std::string dom = platform::oem866("дом").data();
    const std::string skolko = platform::oem866("Сколько").data();
    const Case cases[] = {
        {"a possessive and a dative of more cases",
         {my, daughter, five, years, stop},
         {"", "", "", lyet, ""},
         "my/32000/0|daughter/750/1+is/32000/0|five/32000/0|years old/32000/0|./32000/0",
         2,
         't'},
        {"a noun alone",
         {brother, five, years, stop},
         {"", "", lyet, ""},
         "brother/750/1+is/32000/0|five/32000/0|years old/32000/0|./32000/0",
         1,
         'z'},
        {"a plural",
         {brothers, five, years, stop},
         {"", "", god, ""},
         "brother/750/2+are/32000/0|five/32000/0|year old/32000/0|./32000/0",
         1,
         'z'},
        {"after a time word",
         {tomorrow, brother, five, years, stop},
         {"", "", "", lyet, ""},
         "tomorrow/32000/0|brother/750/1+is/32000/0|five/32000/0|years old/32000/0|./32000/0",
         2,
         'z'},
        {"the question",
         {howMuch, years, brother, question},
         {skolko, lyet, "", ""},
         "how old/32000/0|is the/32000/0|brother/750/1|?/32000/0",
         3,
         't'},
        {"the question of a possessive's group",
         {howMuch, years, my, daughter, question},
         {skolko, lyet, "", "", ""},
         "how old/32000/0|is/32000/0|my/32000/0|daughter/750/1|?/32000/0",
         4,
         't'},
        {"no numeral",
         {brother, years, stop},
         {"", lyet, ""},
         "brother/750/1|year/750/2|./32000/0",
         0,
         ' '},
        {"a nominative",
         {nominative, five, years, stop},
         {"", "", lyet, ""},
         "brother/750/1|five/32000/0|year/750/2|./32000/0",
         0,
         ' '},
        {"a question after the age",
         {brother, five, years, question},
         {"", "", lyet, ""},
         "brother/750/1|five/32000/0|year/750/2|?/32000/0",
         0,
         ' '},
        {"a word before the group",
         {nominative, brother, five, years, stop},
         {"", "", "", lyet, ""},
         "brother/750/1|brother/750/1|five/32000/0|year/750/2|./32000/0",
         0,
         ' '},
        {"another noun",
         {brother, five, years, stop},
         {"", "", dom, ""},
         "brother/750/1|five/32000/0|year/750/2|./32000/0",
         0,
         ' '},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        for (int w = 1; w <= Count(); ++w)
            std::snprintf(Node(w).tokenText.data(), Node(w).tokenText.size(), "%s",
                          c.tokens[static_cast<std::size_t>(w - 1)].c_str());
        MakeDativeNounOfAgeTheSubject(context);
        std::string shapes;
        for (int w = 1; w <= Count(); ++w)
            shapes += (w > 1 ? "|" : "") + Shape(w);
        EXPECT_EQ(shapes, c.want);
        if (c.noun == 0)
            continue;
        EXPECT_EQ(Code(c.noun, 1, 1), "1");
        EXPECT_EQ(Node(c.noun).codeString[10], c.article);
    }
}

// «У брата будет экзамен.», «У меня была собака.»: «у», an owner of a person, a past or future
// form of «быть» and a noun group alone up to the full stop are the owner's "had" or "will have":
// "the" (or nothing) in the place of «у», the noun owner the nominative subject, the thing no
// second nominative, "have" a verb of fixed text of the owner's person. Before a question mark
// the auxiliary and the subject pronoun go in the place of «у», and «есть» asks too. A thing as
// the owner (the place «у окна»), «есть» in a statement (the synthesis's own possession), another
// verb, a numeral in the group and a word before that is no time word keep the words.
TEST_F(VerbTransfer, PastOrFuturePossessionTakesHave) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        std::vector<std::string> tokens; // the tokens the step reads, "" for none
        const char *want;                // each word's first text, joined by "|"
        int be;                          // the «быть» word, 0 where nothing changes
        const char *verb;                // its first four code letters after the step
    };
    const std::string person = platform::oem866("ч").data();
    const Word u{"p0", {{kFixedText, "at", 0}}};
    const Word brother{"n20m0" + person, {{kNounParadigm, "brother", 1}}};
    const Word window{"n20n00", {{kNounParadigm, "window", 1}}};
    const Word me{"m21e", {{604, "", 2}}};
    const Word her{"m23f", {{607, "", 2}}};
    const Word us{"m21p", {{608, "", 2}}};
    const Word you{"m22e", {{605, "", 2}}};
    const Word is{"v3r0000", {{kFixedText, "is", 0}}};
    const Word my{"a20mt", {{kFixedText, "my", 0}}};
    const Word will{"v3fe0b", {{kFixedText, "will", 0}}};
    const Word was{"v3pf0b000", {{kBe, "", 4}}};
    const Word stands{"v3re00000", {{kVerbParadigm, "stand", 1}}};
    const Word exam{"n10m000000", {{kNounParadigm, "exam", 1}}};
    const Word two{"a000th2", {{kFixedText, "two", 0}}};
    const Word sisters{"n20f000000", {{kNounParadigm, "sister", 1}}};
    const Word tomorrow{"j0", {{kFixedText, "tomorrow", 0}}};
    const Word cat{"n10f000000", {{kNounParadigm, "cat", 1}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    const std::string at = platform::oem866("у").data();
    const std::string atCapital = platform::oem866("У").data();
    const std::string willBe = platform::oem866("будет").data();
    const std::string wasFeminine = platform::oem866("была").data();
    const std::string werePlural = platform::oem866("были").data();
    const std::string costs = platform::oem866("стоит").data();
    const std::string present = platform::oem866("есть").data();
    const Case cases[] = {
        {"a noun owner and the future",
         {u, brother, will, exam, stop},
         {atCapital, "", willBe, "", ""},
         "the|brother|will have|exam|.",
         3,
         "v3re"},
        {"the first person and the past",
         {u, me, was, exam, stop},
         {atCapital, "", wasFeminine, "", ""},
         "||had|exam|.",
         3,
         "v1re"},
        {"the third person names its pronoun",
         {u, her, was, cat, stop},
         {atCapital, "", wasFeminine, "", ""},
         "||she had|cat|.",
         3,
         "v3re"},
        {"a plural owner",
         {u, us, was, exam, stop},
         {atCapital, "", werePlural, "", ""},
         "||had|exam|.",
         3,
         "v1rp"},
        {"a possessive before the owner",
         {u, my, brother, will, exam, stop},
         {atCapital, "", "", willBe, "", ""},
         "|my|brother|will have|exam|.",
         4,
         "v3re"},
        {"after a time word",
         {tomorrow, u, brother, will, exam, stop},
         {"", at, "", willBe, "", ""},
         "tomorrow|the|brother|will have|exam|.",
         4,
         "v3re"},
        {"a thing is the place",
         {u, window, was, cat, stop},
         {atCapital, "", wasFeminine, "", ""},
         "at|window||cat|.",
         0,
         ""},
        {"a question of the future",
         {u, brother, will, exam, question},
         {atCapital, "", willBe, "", ""},
         "will the|brother|have|exam|?",
         3,
         "v3re"},
        {"a question of the past",
         {u, me, was, exam, question},
         {atCapital, "", wasFeminine, "", ""},
         "did I||have|exam|?",
         3,
         "v3re"},
        {"a question of the present, the second person",
         {u, you, is, exam, question},
         {atCapital, "", present, "", ""},
         "do you||have|exam|?",
         3,
         "v3re"},
        {"a question of the present, a noun owner",
         {u, brother, is, exam, question},
         {atCapital, "", present, "", ""},
         "does the|brother|have|exam|?",
         3,
         "v3re"},
        {"the present in a statement",
         {u, brother, is, exam, stop},
         {atCapital, "", present, "", ""},
         "at|brother|is|exam|.",
         0,
         ""},
        {"another verb",
         {u, brother, stands, exam, stop},
         {atCapital, "", costs, "", ""},
         "at|brother|stand|exam|.",
         0,
         ""},
        {"a numeral in the group",
         {u, brother, was, two, sisters, stop},
         {atCapital, "", wasFeminine, "", "", ""},
         "at|brother||two|sister|.",
         0,
         ""},
        {"a word before that is no time word",
         {cat, u, brother, will, exam, stop},
         {"", at, "", willBe, "", ""},
         "cat|at|brother|will|exam|.",
         0,
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        for (int w = 1; w <= Count(); ++w)
            std::snprintf(Node(w).tokenText.data(), Node(w).tokenText.size(), "%s",
                          c.tokens[static_cast<std::size_t>(w - 1)].c_str());
        AddHaveToPossessionWithBe(context);
        std::string words;
        for (int w = 1; w <= Count(); ++w)
            words += (w > 1 ? "|" : "") + FirstText(w);
        EXPECT_EQ(words, c.want);
        if (c.be == 0)
            continue;
        EXPECT_EQ(Code(c.be, 0, 4), c.verb);
        EXPECT_EQ(ClassOf(c.be), 'v');
        // The thing had is no nominative any more; a noun owner is, and takes no article of its
        // own.
        EXPECT_EQ(Code(c.be + 1, 1, 1), "4");
        if (c.words[static_cast<std::size_t>(c.be - 2)].code[0] == 'n') {
            EXPECT_EQ(Code(c.be - 1, 1, 1), "1");
            EXPECT_EQ(Code(c.be - 1, 10, 1), "t");
        }
    }
}

// «Сегодня пятое мая.»: a nominative ordinal and the genitive of a month at the sentence end are
// "the fifth of May", after time words "is the fifth of May"; another case, a word that is no
// month, a word before that is no time word and a question keep the words. A genitive ordinal
// («пятого мая») is "on the fifth of May" wherever it stands, "the fifth of May" behind a
// preposition.
TEST_F(VerbTransfer, OrdinalAndMonthAreADate) {
    const std::string month = std::string("n0000") + platform::oem866("б").data();
    struct Case {
        const char *name;
        bool today;
        std::string ordinal;
        std::string noun;
        char end;
        const char *want;
    };
    const Case cases[] = {
        {"after a time word", true, "a10nz", month, '.', "is the fifth of/32000/0"},
        {"alone", false, "a10nz", month, '.', "the fifth of/32000/0"},
        {"another case", true, "a30nz", month, '.', "fifth/32000/0"},
        {"another noun", true, "a10nz", "n10m000000", '.', "fifth/32000/0"},
        {"a question", true, "a10nz", month, '?', "fifth/32000/0"},
        {"the genitive", false, "a20nz", month, '.', "on the fifth of/32000/0"},
        {"the genitive or accusative", true, "agtkz", month, '.', "on the fifth of/32000/0"},
        {"the genitive in a question", false, "agtkz", month, '?', "on the fifth of/32000/0"},
        {"the genitive of another noun", false, "agtkz", "n20m000000", '.', "fifth/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.today)
            AddFixed('j', "today", "j0");
        Add(c.ordinal, 'a', {{{kFixedText, "fifth", 0}}});
        Add(c.noun, 'n', {{{kFixedText, "May", 0}}});
        AddFixed(c.end, std::string(1, c.end).c_str());
        AddBeToDate(context);
        EXPECT_EQ(Shape(c.today ? 2 : 1), c.want);
    }
    // A word before that is no time word: «Я помню пятое мая.»
    Restart();
    AddFixed('v', "remember", "v1re");
    Add("a10nz", 'a', {{{kFixedText, "fifth", 0}}});
    Add(month, 'n', {{{kFixedText, "May", 0}}});
    AddFixed('.', ".");
    AddBeToDate(context);
    EXPECT_EQ(Shape(2), "fifth/32000/0");
    // Behind a preposition the genitive takes no "on": «после пятого мая».
    Restart();
    AddFixed('p', "after", "p0");
    Add("agtkz", 'a', {{{kFixedText, "fifth", 0}}});
    Add(month, 'n', {{{kFixedText, "May", 0}}});
    AddFixed('.', ".");
    AddBeToDate(context);
    EXPECT_EQ(Shape(2), "the fifth of/32000/0");
}

// «Сегодня мой день рождения.»: time words alone before a singular nominative noun group that
// opens with a possessive or demonstrative, then the sentence end, take "is" behind them; a
// plural, a plain adjective, no time word or a verb after the group keep the words.
TEST_F(VerbTransfer, TimeWordBeforeAPossessiveGroupTakesIs) {
    const std::string possessive = platform::oem866("б").data();
    struct Case {
        const char *name;
        bool today;
        std::string attributeCode;
        char attributeClass;
        std::string noun;
        char after;
        const char *want; // the first word
    };
    const Case cases[] = {
        {"a possessive", true, "a10mt", 'a', "n10m000000", '.', "today/32000/0+is/32000/0"},
        {"his", true, possessive, possessive[0], "n10m000000", '!', "today/32000/0+is/32000/0"},
        {"a plural", true, "a10pt", 'a', "n10p000000", '.', "today/32000/0"},
        {"a plain adjective", true, "a10m0", 'a', "n10m000000", '.', "today/32000/0"},
        {"a verb after the group", true, "a10mt", 'a', "n10m000000", 'v', "today/32000/0"},
        {"no time word", false, "a10mt", 'a', "n10m000000", '.', "my/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.today)
            AddFixed('j', "today", "j0");
        Add(c.attributeCode, c.attributeClass, {{{kFixedText, "my", 0}}});
        Add(c.noun, 'n', {{{kFixedText, "birthday", 0}}});
        AddFixed(c.after, "x");
        if (c.after == 'v')
            AddFixed('.', ".");
        AddBeToDate(context);
        EXPECT_EQ(Shape(1), c.want);
    }
}

// «Урок в десять часов.»: a nominative subject and a phrase of time alone before the full stop
// take "be" behind the subject; another time word, a question and a word between keep the
// words.
TEST_F(VerbTransfer, SubjectBeforeATimePhraseTakesBe) {
    struct Case {
        const char *name;
        std::string noun;
        const char *time;
        bool between;
        char end;
        const char *want;
    };
    const Case cases[] = {
        {"a singular noun", "n10m000000", "at ten o'clock", false, '.', "lesson/750/1+is/32000/0"},
        {"a plural noun", "n10p000000", "in May", false, '.', "lesson/750/1+are/32000/0"},
        {"a day", "n10m000000", "on Monday", false, '!', "lesson/750/1+is/32000/0"},
        {"another time word", "n10m000000", "yesterday", false, '.', "lesson/750/1"},
        {"a question", "n10m000000", "in May", false, '?', "lesson/750/1"},
        {"a word between", "n10m000000", "in May", true, '.', "lesson/750/1"},
        {"a genitive", "n20m000000", "in May", false, '.', "lesson/750/1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add(c.noun, 'n', {{{kNounParadigm, "lesson", 1}}});
        if (c.between)
            AddFixed('d', "here", "d000");
        Add("j0", 'j', {{{kFixedText, c.time, 0}}});
        AddFixed(c.end, std::string(1, c.end).c_str());
        AddBeBeforeTimePhrase(context);
        EXPECT_EQ(Shape(1), c.want);
    }
}

// «Сколько у тебя братьев?»: «сколько», «у», a personal pronoun and a noun before the question
// mark become "how many", the noun in the plural nominative, and "do" and the owner and "have";
// a mass noun takes "how much" and stays singular; a statement, a noun owner and a second word
// after the noun keep the words.
TEST_F(VerbTransfer, HowManyOfAnOwnerAsksWhatTheOwnerHas) {
    struct Case {
        const char *name;
        std::string owner; // the owner's code
        std::string noun;  // the noun's code
        char end;
        bool extra;         // a word between the noun and the end
        const char *words;  // the first variant texts after the step
        const char *number; // the noun's case and number letters after the step
    };
    const Case cases[] = {
        {"you", "m22e", "n2?p000000", '?', false, "how many|brother|do you have||?", "1p"},
        {"he", "m23m", "n2?p000000", '?', false, "how many|brother|does he have||?", "1p"},
        {"she", "m23f", "n2?p000000", '?', false, "how many|brother|does she have||?", "1p"},
        {"we", "m21p", "n2?p000000", '?', false, "how many|brother|do we have||?", "1p"},
        {"a mass noun", "m22e", "n20n000q00", '?', false, "how much|brother|do you have||?", "1n"},
        {"a statement", "m22e", "n2?p000000", '.', false, "how many|at|you|brother|.", "2p"},
        {"a noun owner", "n20m000000", "n2?p000000", '?', false, "how many|at|you|brother|?", "2p"},
        {"a word after the noun", "m22e", "n2?p000000", '?', true, "how many|at|you|brother|here|?",
         "2p"},
    };
    const std::string howMany = platform::oem866("Сколько").data();
    const std::string u = platform::oem866("у").data();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('d', "how many", "d000");
        std::snprintf(Node(1).tokenText.data(), Node(1).tokenText.size(), "%s", howMany.c_str());
        AddFixed('p', "at", "p0");
        std::snprintf(Node(2).tokenText.data(), Node(2).tokenText.size(), "%s", u.c_str());
        Add(c.owner, c.owner[0], {{{kFixedText, "you", 0}}});
        rupair::WordNode &noun = Add(c.noun, 'n', {{{kNounParadigm, "brother", 1}}});
        if (c.extra)
            AddFixed('d', "here", "d000");
        AddFixed(c.end, std::string(1, c.end).c_str());
        AskHowManyOwnerHas(context);
        std::string words;
        for (int w = 1; w <= Count(); ++w)
            words += (w > 1 ? "|" : "") + std::string(Node(w).Reading(0)->Variant(0)->text.data());
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(std::string() + noun.codeString[1] + noun.codeString[3], c.number);
    }
}

// «Вчера было холодно.», «Завтра будет тепло.»: «было» or «будет» before a predicative of state
// in a sentence of time words and adverbs is "it was" or "it will be", an adverb of its own, and
// the state a plain adverb behind it. A subject, a dative, a predicative of place, a question,
// another verb or another word after the state keep the words.
TEST_F(VerbTransfer, TenseOfBeBeforeAStateTakesIt) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        int be;           // the «было» / «будет» word, 0 where nothing changes
        const char *text; // its English after the step
    };
    const Word yesterday{"j0", {{kFixedText, "yesterday", 0}}};
    const Word was{"v3pn0b000", {{kBe, "", 4}}};
    const Word will{"v3fe0b", {{kFixedText, "will", 0}}};
    const Word cold{"d00p", {{kFixedText, "cold", 0}}};
    const Word very{"d000", {{kFixedText, "very", 0}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    const Word comma{",", {{kFixedText, ",", 0}}};
    const Word here{std::string(platform::oem866("г").data()) + "0r000000000000d000",
                    {{kFixedText, "here", 0}}};
    const Word me{"m31e", {{kFixedText, "to me", 0}}};
    const Word brother{"n10m000000", {{kNounParadigm, "brother", 1}}};
    const Word wasMasculine{"v3pm00000", {{kBe, "", 4}}};
    const Word slept{"v3pe", {{kVerbParadigm, "slep", 4}}};
    const Word andWord{"c00g", {{kFixedText, "and", 0}}};
    const Case cases[] = {
        {"the past alone", {was, cold, stop}, 1, "it was"},
        {"after a time word", {yesterday, was, cold, stop}, 2, "it was"},
        {"the future after a time word", {yesterday, will, cold, stop}, 2, "it will be"},
        {"a degree adverb before the state", {was, very, cold, stop}, 1, "it was"},
        {"a comma after the state", {was, cold, comma, slept, stop}, 1, "it was"},
        {"in the second sentence", {slept, stop, was, cold, stop}, 3, "it was"},
        {"a question", {yesterday, was, cold, question}, 0, ""},
        {"a predicative of place before it", {here, was, cold, stop}, 0, ""},
        {"a dative before it", {me, was, cold, stop}, 0, ""},
        {"a subject before it", {brother, wasMasculine, cold, stop}, 0, ""},
        {"a verb after the state", {was, cold, slept, stop}, 0, ""},
        {"a plain adverb after be", {was, very, stop}, 0, ""},
        {"a word of place behind the state", {yesterday, was, cold, here, stop}, 2, "it was"},
        // «Завтра будет холодно и пойдёт снег.»: "and" and a clause of its own verb
        {"and a verb behind the state",
         {yesterday, will, cold, andWord, slept, stop},
         2,
         "it will be"},
        {"and a noun behind the state", {was, cold, andWord, brother, stop}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        const std::vector<std::string> before = Snapshot(4);
        AddItToStateAfterBe(context);
        for (int w = 1; w <= Count(); ++w) {
            if (w == c.be) {
                EXPECT_EQ(Shape(w), std::string(c.text) + "/32000/0");
                EXPECT_EQ(Node(w).codeString[0], 'd');
                EXPECT_EQ(ClassOf(w), 'd');
                // The state behind it (past a degree adverb) lost its predicate letter.
                const int state = ClassOf(w + 1) == 'd' && Node(w + 1).codeString[3] == '0' &&
                                          Shape(w + 1) == "very/32000/0"
                                      ? w + 2
                                      : w + 1;
                EXPECT_EQ(Code(state, 0, 4), "d000");
                // A word of place behind the state is a plain adverb as well.
                if (state + 1 <= Count() && Shape(state + 1) == "here/32000/0") {
                    EXPECT_EQ(Code(state + 1, 0, 4), "d000");
                    EXPECT_EQ(ClassOf(state + 1), 'd');
                }
                // The "and" of two clauses is no paired «и … и», which the synthesis would
                // read as "also" before a verb.
                if (state + 1 <= Count() && Shape(state + 1) == "and/32000/0") {
                    EXPECT_EQ(Code(state + 1, 0, 4), "c000");
                }
            } else if (c.be == 0 || (w != c.be + 1 && w != c.be + 2)) {
                EXPECT_EQ(Snapshot(w, 4), before[static_cast<std::size_t>(w - 1)]) << w;
            }
        }
    }
}

} // namespace
} // namespace rexlat::testing

namespace rexlat::testing {
namespace {

// «Завтра будет холодно и ветрено.»: two states joined by "and" take one "it will be", and
// neither keeps its predicate letter; a verb after "and" opens a clause of its own, which keeps
// its words («… и пойдёт снег» "… and it will snow"); after "and" anything else leaves the words.
TEST_F(VerbTransfer, TwoStatesJoinedByAndTakeOneIt) {
    struct Case {
        const char *name;
        const char *second;     // code of the word after "and", class first
        const char *beText;     // the English of «будет» after the step
        const char *secondCode; // positions 0-3 of the word after "and" after the step
    };
    const Case cases[] = {
        {"a second state", "d00p", "it will be/32000/0", "d000"},
        {"a verb", "v3re", "it will be/32000/0", "v3re"},
        {"a noun", "n10m", "will/32000/0", "n10m"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Add("j0", 'j', {{{kFixedText, "tomorrow", 0}}});
        Add("v3fe0b", 'v', {{{kFixedText, "will", 0}}});
        Add("d00p", 'd', {{{kFixedText, "cold", 0}}});
        Add("c", 'c', {{{kFixedText, "and", 0}}});
        Add(c.second, c.second[0], {{{kFixedText, "windy", 0}}});
        AddFixed('.', ".");
        AddItToStateAfterBe(context);
        EXPECT_EQ(Shape(2), c.beText);
        EXPECT_EQ(Code(5, 0, 4), c.secondCode);
    }
}

} // namespace
} // namespace rexlat::testing

namespace rexlat::testing {
namespace {

// «Вчера был праздник.»: a past or future of «быть» after time words, before a nominative noun
// group that ends the sentence, is "there was a" / "there were" / "there will be an" of that
// group; a mass noun takes no "a", and a subject, a question, a case other than the nominative
// or a be that does not agree in number keep the words.
TEST_F(VerbTransfer, BeBeforeANounGroupIsThereWas) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        int be;           // the be word, 0 where nothing changes
        const char *text; // its English after the step
    };
    const Word yesterday{"j0", {{kFixedText, "yesterday", 0}}};
    const Word was{"v3pm00000", {{kBe, "", 4}}};
    const Word were{"v0pp00000", {{kBe, "", 5}}};
    const Word will{"v3fe0b", {{kFixedText, "will", 0}}};
    const Word holiday{"n10m000000", {{kNounParadigm, "holiday", 1}}};
    const Word exam{"n10m000000", {{kNounParadigm, "exam", 1}}};
    const Word guests{"n10p000000", {{kNounParadigm, "guest", 1}}};
    const Word snow{"n10m000q00", {{kNounParadigm, "snow", 1}}};
    const Word strong{"a10m000000", {{kFixedText, "strong", 0}}};
    const Word brotherGenitive{"n20m000000", {{kNounParadigm, "brother", 1}}};
    const Word he{"m13m", {{kFixedText, "he", 0}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    const Case cases[] = {
        {"a past after a time word", {yesterday, was, holiday, stop}, 2, "there was a"},
        {"at the sentence start", {was, strong, holiday, stop}, 1, "there was a"},
        {"a vowel after it", {yesterday, will, exam, stop}, 2, "there will be an"},
        {"a plural", {yesterday, were, guests, stop}, 2, "there were"},
        {"a mass noun", {yesterday, was, snow, stop}, 2, "there was"},
        {"a plural after a singular be", {yesterday, was, guests, stop}, 0, ""},
        {"a question", {yesterday, was, holiday, question}, 0, ""},
        {"a genitive", {yesterday, was, brotherGenitive, stop}, 0, ""},
        {"a subject before it", {he, was, holiday, stop}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        const std::vector<std::string> before = Snapshot(4);
        AddThereToBeBeforeNoun(context);
        for (int w = 1; w <= Count(); ++w) {
            if (w == c.be) {
                EXPECT_EQ(Shape(w), std::string(c.text) + "/32000/0");
                EXPECT_EQ(ClassOf(w), 'd');
            } else {
                EXPECT_EQ(Snapshot(w, 4), before[static_cast<std::size_t>(w - 1)]) << w;
            }
        }
    }
}

// «В нашем городе много парков.», «У меня много книг.»: «много» or «мало» after a place (a
// preposition with its noun group, or an adverb) or after the «есть» of a possession, before a
// noun group that ends the sentence, is "there are many" / "there is a lot of" (or, after
// «есть», "many" / "a lot of"), and the group goes to the nominative without an article; a
// mass noun counts as a singular. Without a place, with a verb before it, before a word that is
// no noun or before more words the words stay.
TEST_F(VerbTransfer, ManyAfterAPlaceIsThereAreMany) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        int quantity;     // the word of «много», 0 where nothing changes
        const char *text; // its English after the step
    };
    const Word in{"p0", {{kFixedText, "in", 0}}};
    const Word city{"n60m000000", {{kNounParadigm, "city", 1}}};
    const Word here{"d000", {{kFixedText, "here", 0}}};
    const Word much{"d000", {{kFixedText, "much", 0}}};
    const Word little{"d000", {{kFixedText, "little", 0}}};
    const Word parks{"n20p000000", {{kNounParadigm, "park", 1}}};
    const Word beautiful{"a20p000000", {{kFixedText, "beautiful", 0}}};
    const Word work{"n20f000000", {{kNounParadigm, "work", 1}}};
    const Word money{"n20p000q00", {{kNounParadigm, "money", 1}}};
    const Word reads{"v3re000000", {{kNounParadigm, "read", 1}}};
    const Word he{"m13m", {{kFixedText, "he", 0}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    const Case cases[] = {
        {"after a place group", {in, city, much, parks, stop}, 3, "there are many"},
        {"an attribute before the noun",
         {in, city, much, beautiful, parks, stop},
         3,
         "there are many"},
        {"after an adverb of place", {here, much, parks, stop}, 2, "there are many"},
        {"a singular", {in, city, much, work, stop}, 3, "there is a lot of"},
        {"few", {in, city, little, parks, stop}, 3, "there are few"},
        {"a mass noun of the plural", {here, little, money, stop}, 2, "there is little"},
        {"no place before it", {much, parks, stop}, 0, ""},
        {"a subject and a verb before it", {he, reads, much, stop}, 0, ""},
        {"a question", {here, much, parks, question}, 0, ""},
        {"more words behind the noun", {here, much, parks, in, city, stop}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        const std::vector<std::string> before = Snapshot(11);
        AddThereToBeBeforeQuantity(context);
        for (int w = 1; w <= Count(); ++w) {
            if (w == c.quantity) {
                EXPECT_EQ(Shape(w), std::string(c.text) + "/32000/0");
            } else if (c.quantity != 0 && w > c.quantity && ClassOf(w) != '.') {
                EXPECT_EQ(Code(w, 1, 1), "1") << w;
            } else {
                EXPECT_EQ(Snapshot(w, 11), before[static_cast<std::size_t>(w - 1)]) << w;
            }
        }
        if (c.quantity != 0) {
            EXPECT_EQ(Code(Count() - 1, 10, 1), "t");
        }
    }
    // After the «есть» of a possession: "many", "a lot of", with no "there".
    const std::string have = std::string(platform::oem866("есть").data());
    for (const auto &[thing, want] : {std::pair{parks, "many"}, std::pair{work, "a lot of"}}) {
        SCOPED_TRACE(want);
        Restart();
        AddWords({{"m20e", {{kFixedText, "me", 0}}},
                  {"v3r0000", {{kFixedText, "is", 0}}},
                  much,
                  thing,
                  stop});
        std::snprintf(Node(2).tokenText.data(), Node(2).tokenText.size(), "%s", have.c_str());
        AddThereToBeBeforeQuantity(context);
        EXPECT_EQ(Shape(3), std::string(want) + "/32000/0");
        EXPECT_EQ(Code(4, 1, 1), "1");
    }
}

// «В нашей квартире три комнаты.»: a numeral after a place, before the counted noun group that
// ends the sentence, takes "there are" in front ("In our flat there are three rooms."), and its
// group keeps the case and number the numeral gave it. «один», a numeral after a possession,
// without a place, before a question mark or before more words keeps its words.
TEST_F(VerbTransfer, NumeralAfterAPlaceIsThereAre) {
    struct Case {
        const char *name;
        std::vector<Word> words;
        int numeral;      // the numeral that takes "there are", 0 where nothing changes
        const char *text; // its English after the step
    };
    const Word in{"p0", {{kFixedText, "in", 0}}};
    const Word our{"a60f000000", {{kFixedText, "our", 0}}};
    const Word flat{"n60f000000", {{kNounParadigm, "flat", 1}}};
    const Word here{"d000", {{kFixedText, "here", 0}}};
    const Word three{"a000th200", {{kFixedText, "three", 0}}};
    const Word twenty{"a000th200", {{kFixedText, "twenty", 0}}};
    const Word five{"a000th200", {{kFixedText, "five", 0}}};
    const Word one{"a000th200", {{kFixedText, "one", 0}}};
    const Word big{"a20p000000", {{kFixedText, "big", 0}}};
    const Word rooms{"n20f000000", {{kNounParadigm, "room", 1}}};
    const Word stop{".", {{kFixedText, ".", 0}}};
    const Word question{"?", {{kFixedText, "?", 0}}};
    const Case cases[] = {
        {"after a place group", {in, our, flat, three, rooms, stop}, 4, "there are three"},
        {"after an adverb of place", {here, three, rooms, stop}, 2, "there are three"},
        {"two numerals and an attribute",
         {in, flat, twenty, five, big, rooms, stop},
         3,
         "there are twenty"},
        {"one", {in, flat, one, rooms, stop}, 0, ""},
        {"no place before it", {three, rooms, stop}, 0, ""},
        {"a question", {in, flat, three, rooms, question}, 0, ""},
        {"more words behind the noun", {here, three, rooms, in, flat, stop}, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.words);
        const std::vector<std::string> before = Snapshot(11);
        AddThereToBeBeforeQuantity(context);
        for (int w = 1; w <= Count(); ++w) {
            if (w == c.numeral)
                EXPECT_EQ(Shape(w), std::string(c.text) + "/32000/0");
            else
                EXPECT_EQ(Snapshot(w, 11), before[static_cast<std::size_t>(w - 1)]) << w;
        }
    }
    // After the «есть» of a possession the numeral is the count of what is owned: no "there".
    const std::string have = std::string(platform::oem866("есть").data());
    Restart();
    AddWords({{"m20e", {{kFixedText, "me", 0}}},
              {"v3r0000", {{kFixedText, "is", 0}}},
              three,
              rooms,
              stop});
    std::snprintf(Node(2).tokenText.data(), Node(2).tokenText.size(), "%s", have.c_str());
    AddThereToBeBeforeQuantity(context);
    EXPECT_EQ(Shape(3), "three/32000/0");
}

} // namespace
} // namespace rexlat::testing

namespace rexlat::testing {
namespace {

// The "be" a short form carries as the first part of its reading: a degree word or a middle
// adverb before it goes behind that "be", a past or future of «быть» before it (past a degree
// word) takes its place; another adverb, a "be" with a text of its own and a verb's reading
// keep their words.
TEST_F(VerbTransfer, ShortFormSettlesItsBe) {
    struct Case {
        const char *name;
        std::vector<Word> before; // the words before the short form
        const char *shortForm;    // its reading after the step
        const char *firstAfter;   // the reading of the first word before it after the step
    };
    const Word very{"d000", {{kFixedText, "very", 0}}};
    const Word already{"d000", {{kFixedText, "already", 0}}};
    const Word here{"d000", {{kFixedText, "here", 0}}};
    const Word was{"v3pf00000", {{kBe, "", 4}}};
    const Word were{"v0pp00000", {{kBe, "", 5}}};
    const Word will{"v3fe0b", {{kFixedText, "will", 0}}};
    const Word slept{"v3pf", {{kVerbParadigm, "slep", 4}}};
    const Word never{"d00000o", {{kFixedText, "never", 0}}};
    const Word notParticle{"d0000n", {{kFixedText, "not", 0}}};
    const Case cases[] = {
        {"a degree word", {very}, "/970/2+very/32000/0+red/32000/0", "/32000/0"},
        {"a middle adverb", {already}, "/970/2+already/32000/0+red/32000/0", "/32000/0"},
        {"another adverb", {here}, "/970/2+red/32000/0", "here/32000/0"},
        {"a past", {was}, "red/32000/0", "/970/4"},
        {"a plural past", {were}, "red/32000/0", "/970/5"},
        {"a future", {will}, "red/32000/0", "will/32000/0"},
        {"a past before a degree word", {was, very}, "red/32000/0", "/970/4"},
        {"another verb", {slept}, "/970/2+red/32000/0", "slep/950/4"},
        // «Он никогда не опаздывает.» "He is never late.": "never" goes behind the "be", the
        // «не» after it stays for the verb group; «не» alone stays.
        {"never and its not", {never, notParticle}, "/970/2+never/32000/0+red/32000/0", "/32000/0"},
        {"not alone", {notParticle}, "/970/2+red/32000/0", "not/32000/0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddWords(c.before);
        Add("v3rf", 'v', {{{kBe, "", 2}, {kFixedText, "red", 0}}});
        AddFixed('.', ".");
        SettleBeOfShortForm(context);
        const int shortForm = static_cast<int>(c.before.size()) + 1;
        EXPECT_EQ(Shape(shortForm), c.shortForm);
        EXPECT_EQ(Shape(1), c.firstAfter);
    }
    // A "be" with a text is a verb of its own, and a be alone is no short form.
    Restart();
    Add("d000", 'd', {{{kFixedText, "very", 0}}});
    Add("v3rf", 'v', {{{kBe, "been", 4}, {kFixedText, "red", 0}}});
    Add("d000", 'd', {{{kFixedText, "very", 0}}});
    Add("v3rf", 'v', {{{kBe, "", 2}}});
    SettleBeOfShortForm(context);
    EXPECT_EQ(Shape(1), "very/32000/0");
    EXPECT_EQ(Shape(2), "been/970/4+red/32000/0");
    EXPECT_EQ(Shape(3), "very/32000/0");
    EXPECT_EQ(Shape(4), "/970/2");
}

} // namespace
} // namespace rexlat::testing

namespace rexlat::testing {
namespace {

// «Летом здесь очень жарко.»: a word of place before a state (past «было» and a degree word) in a
// sentence of time words goes behind the state; a subject, a verb, another word after the state
// or a question keep the order.
TEST_F(VerbTransfer, PlaceGoesBehindTheState) {
    const std::string place = std::string(platform::oem866("г").data()) + "0r000000000000d000";
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, const char *>> words; // code (class first), English
        const char *expected;
    };
    const Case cases[] = {
        {"after a time word",
         {{"j0", "in summer"}, {place, "here"}, {"d000", "very"}, {"d00p", "hot"}, {".", "."}},
         "in summer very hot here ."},
        {"at the start", {{place, "here"}, {"d00p", "hot"}, {"!", "!"}}, "hot here !"},
        {"before was",
         {{place, "there"}, {"v3pn0b000", "was"}, {"d00p", "cold"}, {".", "."}},
         "was cold there ."},
        {"in the second sentence",
         {{"m13m", "he"},
          {"v3re", "sleeps"},
          {".", "."},
          {place, "here"},
          {"d00p", "hot"},
          {".", "."}},
         "he sleeps . hot here ."},
        {"a question", {{place, "here"}, {"d00p", "cold"}, {"?", "?"}}, "here cold ?"},
        {"a subject before it",
         {{"n10m000000", "cat"}, {place, "here"}, {"d00p", "hot"}, {".", "."}},
         "cat here hot ."},
        {"a verb after it", {{place, "here"}, {"v3re", "sleeps"}, {".", "."}}, "here sleeps ."},
        {"a comma after the state",
         {{place, "here"}, {"d00p", "warm"}, {",", ","}, {"m11p", "we"}, {".", "."}},
         "here warm , we ."},
        {"behind two states joined by and",
         {{place, "here"}, {"d00p", "warm"}, {"c", "and"}, {"d00p", "sunny"}, {".", "."}},
         "warm and sunny here ."},
        {"a state and a verb joined by and",
         {{place, "here"}, {"d00p", "warm"}, {"c", "and"}, {"v3re", "sleeps"}, {".", "."}},
         "here warm and sleeps ."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // «было» is the past of "be", an empty text.
        for (const auto &[code, text] : c.words)
            if (std::string_view(text) == "was")
                Add(code, 'v', {{{kBe, "", 4}}});
            else
                AddFixed(code[0], text, code);
        MovePlaceBehindState(context);
        std::string order;
        for (int w = 1; w <= Count(); ++w)
            order += (w > 1 ? " " : "") + (FirstText(w).empty() ? "was" : FirstText(w));
        EXPECT_EQ(order, c.expected);
    }
}

// «Брат забыл дома свой зонт.»: a word of place between a verb that governs the accusative and
// its object noun group at the sentence end goes behind the object; a verb that governs no
// accusative, a nominative noun, a word after the noun or no verb before keep the order.
TEST_F(VerbTransfer, PlaceGoesBehindTheObject) {
    const std::string place = std::string(platform::oem866("г").data()) + "0r000000000000d000";
    const std::string forgot = "v3pm004";
    const std::string lived = "v3pp000";
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, const char *>> words; // code, text
        const char *expected;
    };
    const Case cases[] = {
        {"an object group",
         {{"n10m000000", "brother"},
          {forgot, "forgot"},
          {place, "at home"},
          {"a4", "his"},
          {"n40m000000", "umbrella"},
          {".", "."}},
         "brother forgot his umbrella at home ."},
        {"a noun alone",
         {{forgot, "reads"}, {place, "at home"}, {"n40g000000", "book"}, {"!", "!"}},
         "reads book at home !"},
        {"no accusative",
         {{lived, "lived"}, {place, "here"}, {"a2", "ten"}, {"n20p000000", "years"}, {".", "."}},
         "lived here ten years ."},
        {"a nominative",
         {{forgot, "sleeps"}, {place, "here"}, {"n10m000000", "cat"}, {".", "."}},
         "sleeps here cat ."},
        {"a word after the noun",
         {{forgot, "forgot"},
          {place, "at home"},
          {"n40m000000", "umbrella"},
          {"d000", "again"},
          {".", "."}},
         "forgot at home umbrella again ."},
        {"no verb before",
         {{place, "here"}, {"n40m000000", "umbrella"}, {".", "."}},
         "here umbrella ."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        for (const auto &[code, text] : c.words)
            AddFixed(code[0], text, code);
        MovePlaceBehindObject(context);
        EXPECT_EQ(Words(), c.expected);
    }
}

} // namespace
} // namespace rexlat::testing

namespace rexlat::testing {
namespace {

// «Он говорит по-английски.»: the "in English" of «по-английски» right after "speak" loses its
// "in"; after another verb, or a word that is no language, it keeps its text.
TEST_F(VerbTransfer, SpeakTakesTheLanguageWithoutIn) {
    struct Case {
        const char *name;
        Reading verb;
        const char *after;
        const char *expected;
    };
    const Case cases[] = {
        {"speak", {{kVerbParadigm, "sp", 2}}, "in English", "English"},
        {"speak French", {{kVerbParadigm, "sp", 1}}, "in French", "French"},
        {"write", {{kVerbParadigm, "writ", 2}}, "in English", "in English"},
        {"speak and another word", {{kVerbParadigm, "sp", 2}}, "in the morning", "in the morning"},
        {"a fixed text sp", {{kFixedText, "sp", 0}}, "in English", "in English"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        AddFixed('m', "he");
        Verb({c.verb});
        AddFixed('d', c.after, "d000");
        AddFixed('.', ".");
        SpeakLanguageWithoutIn(context);
        EXPECT_EQ(FirstText(3), c.expected);
    }
}

} // namespace
} // namespace rexlat::testing
