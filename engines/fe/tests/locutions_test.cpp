// The locution step and the late rule of participles on small word lists: the possessive
// with "à" and its stressed pronoun, the gerund's "while", "soit" as "that is", a one-letter
// name, and the answer, which is 1 whenever a Term changed; a participle that becomes a noun
// or an adjective, two coordinated participles merged, a contracted article after a participle
// split into "of" and an empty article, and a «de» the participle does not govern.
#include "homonym_fixture.h"

#include "homonyms/homonym_standins.h"

#include "feframework/position_map.h"

#include <cstring>
#include <string>
#include <vector>

namespace fexlat::testing {
namespace {

class LocutionTest : public HomonymTest {
protected:
    int Locution(std::int16_t &p) { return HandleLocution(*context, p); }
    std::string Texts() {
        std::string out;
        for (std::int16_t i = 1; i <= context->lexColl->GetCount(); ++i)
            out += (i > 1 ? " " : "") + std::string(Item(i).text.data());
        return out;
    }
    std::string English(std::int16_t p) {
        const feframework::Term &t = Item(p);
        std::string out;
        for (std::int16_t i = 0; i < t.GetCount(); ++i) {
            out += i > 0 ? "|" : "";
            for (std::int16_t j = 0; j < t.Variant(i)->Count(); ++j)
                out += (j > 0 ? " " : "") + std::string(t.Variant(i)->Part(j)->text);
        }
        return out;
    }
};

TEST_F(LocutionTest, APossessiveWithItsStressedPronounLosesAAndThePronoun) {
    // «mon chat à moi»: «à» and «moi» go, the position goes back to «mon».
    struct Case {
        const char *possessive;
        const char *pronoun;
        bool joined;
    };
    const Case cases[] = {{"mon", "moi", true},
                          {"ses", "lui", true},
                          {"leurs", "eux", true},
                          {"mon", "toi", false},
                          {"son", "moi", false}};
    for (const Case &c : cases) {
        Words({{Codes("s0"), c.possessive},
               {Codes("n0"), "chat"},
               {Codes("p0", " a"), "\x85"},
               {Codes("m0"), c.pronoun},
               {Codes("."), "."}});
        std::int16_t p = 3;
        EXPECT_EQ(Locution(p), c.joined ? 1 : 0) << c.possessive << " " << c.pronoun;
        if (c.joined) {
            EXPECT_EQ(p, 1);
            EXPECT_EQ(Texts(), std::string(c.possessive) + " chat .");
        } else {
            EXPECT_EQ(p, 3);
            EXPECT_EQ(context->lexColl->GetCount(), 5);
        }
    }
}

// «mon chat à moi»: the spans of «à» and «moi» go to the noun's, which then reaches to the end
// of «moi», so that the alignment still covers every source word.
TEST_F(LocutionTest, TheSpansOfTheRemovedPossessiveWordsGoToTheNoun) {
    Words({{Codes("s0"), "mon"},
           {Codes("n0"), "chat"},
           {Codes("p0", " a"), "\x85"},
           {Codes("m0"), "moi"},
           {Codes("."), "."}});
    feframework::PositionMap &map = *context->positionMap;
    for (int i = 0; i < 16; ++i)
        map.SetCharSpan(i, 100 + i, 100 + i);
    const std::int32_t spans[] = {map.AddSourceSpan(0, 2), map.AddSourceSpan(4, 7),
                                  map.AddSourceSpan(9, 9), map.AddSourceSpan(11, 13),
                                  map.AddSourceSpan(14, 14)};
    for (std::int16_t k = 1; k <= 5; ++k) {
        ASSERT_GE(spans[k - 1], 10000);
        context->lexColl->TermAt(k)->spanId = spans[k - 1];
    }
    std::int16_t p = 3;
    ASSERT_EQ(Locution(p), 1);
    ASSERT_EQ(Texts(), "mon chat .");
    EXPECT_EQ(Item(2).spanId, spans[1]);
    const tvframe::SourceSpan *noun = map.Span(spans[1]);
    ASSERT_NE(noun, nullptr);
    EXPECT_EQ(noun->start, 104);
    EXPECT_EQ(noun->start + noun->length - 1, 113);
    for (const std::int32_t absorbed : {spans[2], spans[3]}) {
        const feframework::SpanRecord *record = map.Record(absorbed);
        EXPECT_TRUE(record == nullptr || record->state == feframework::kSpanAbsorbed);
    }
    EXPECT_EQ(map.Span(spans[0])->length, 3) << "the possessive keeps its own span";
}

TEST_F(LocutionTest, AGerundAfterItsParticleTakesWhileInPlaceOfBy) {
    Words({{Codes("m0", " 1"), "en"}, {Codes("g0"), "mangeant"}, {Codes("."), "."}});
    feframework::Term &gerund = *context->lexColl->TermAt(2);
    gerund.SetSingleVariant(feframework::kLiteralParadigm, 0, "by");
    gerund.AddPartAt(0, feframework::kLiteralParadigm, 0, "eating", 1);
    std::int16_t p = 2;
    EXPECT_EQ(Locution(p), 1);
    EXPECT_EQ(p, 1);
    EXPECT_EQ(Texts(), "mangeant .");
    EXPECT_EQ(English(1), "while eating");
}

TEST_F(LocutionTest, SoitBetweenTwoUnitNounsIsThatIs) {
    const std::string unit = With(Codes("n0", "   y"), 28, 'h');
    Words({{unit, "jour"}, {Codes("v0"), "soit"}, {unit, "heure"}, {Codes("."), "."}});
    std::int16_t p = 2;
    EXPECT_EQ(Locution(p), 1);
    EXPECT_EQ(English(2), "that is");
    // Without the neighbours' mark the construction does not hold, and nothing changed.
    Words(
        {{Codes("n0", "   y"), "jour"}, {Codes("v0"), "soit"}, {unit, "heure"}, {Codes("."), "."}});
    p = 2;
    EXPECT_EQ(Locution(p), 0);
    EXPECT_EQ(English(2), "word");
}

TEST_F(LocutionTest, AOneLetterNameAfterANounCountsAsAChange) {
    // A capitalised one-letter word after a noun becomes the literal letter: a change, which
    // the answer reports.
    Words({{Codes("n0"), "vitamine"}, {With(Codes("n0"), 30, 'C'), "C"}, {Codes("."), "."}});
    std::strcpy(context->lexColl->TermAt(2)->baseForm.data(), "C");
    std::int16_t p = 2;
    EXPECT_EQ(Locution(p), 1);
    EXPECT_EQ(English(2), "C");
    // Nothing to do: 0, and the list stays.
    Words({{Codes("n0"), "chat"}, {Codes("v0"), "dort"}, {Codes("."), "."}});
    p = 1;
    EXPECT_EQ(Locution(p), 0);
    EXPECT_EQ(Texts(), "chat dort .");
}

// A clitic «en» goes behind its verb: the pronoun of a quantity (case 'f') behind a verb that
// takes an object, the adverb of place (marked '+') behind a verb of motion.
TEST_F(LocutionTest, TheCliticEnGoesBehindItsVerb) {
    struct Case {
        const char *verb;
        std::string codes;
        char classLetter; // of «en» afterwards
        int place;        // a 0-based CodeString place of «en» afterwards...
        char mark;        // ...and what it holds
    };
    const Case cases[] = {
        {"mange", Codes("v00", "h   \xEB"), 'm', 5, 'f'},
        {"va", Codes("v00", "h  m a"), 'd', 23, '+'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.verb);
        Words({{Codes("m00", "cka"), "il"},
               {Codes("pxi", "0    t b d  \xE8"), "en"},
               {c.codes, c.verb},
               {Codes("."), "."}});
        std::int16_t p = 2;
        EXPECT_EQ(Locution(p), 1);
        EXPECT_EQ(Texts(), std::string("il ") + c.verb + " en .");
        EXPECT_EQ(Item(3).codes[0], c.classLetter);
        EXPECT_EQ(Item(3).codes[static_cast<std::size_t>(c.place)], c.mark);
    }
}

// «il en mange deux»: the clitic before a verb that takes an object and a quantity word after
// it goes behind the quantity word with a new "of" in front of it; the Term now at the
// clitic's place is the verb.
TEST_F(LocutionTest, ACliticBeforeAQuantityWordGoesBehindItWithOf) {
    Words({{Codes("m00", "cka"), "il"},
           {Codes("pxi", "0    t b d  \xE8"), "en"},
           {Codes("v00", "h   \xEB"), "mange"},
           {Codes("h0", "02"), "deux"},
           {Codes("."), "."}});
    std::int16_t p = 2;
    EXPECT_EQ(Locution(p), 1);
    EXPECT_EQ(Texts(), "il mange deux en en .");
    EXPECT_EQ(Item(2).text.data(), std::string("mange"));
    EXPECT_EQ(Item(4).codes[0], 'p');
    EXPECT_EQ(English(4), "of");
    EXPECT_EQ(Item(5).codes[0], 'm');
    EXPECT_EQ(Item(5).codes[5], 'f');
}

// «Moi, je mange.»: a stressed pronoun and a comma before an agreeing subject pronoun at the
// start of a sentence go, and the subject pronoun stands at their place; a pronoun that does
// not agree leaves the three.
TEST_F(LocutionTest, AStressedPronounAndCommaBeforeTheSubjectGo) {
    struct Case {
        char person;
        bool joined;
    };
    const Case cases[] = {{'a', true}, {'c', false}};
    for (const Case &c : cases) {
        Words({{Codes("m0", "a\xE8 p"), "moi"},
               {Codes(","), ","},
               {Codes("m0", std::string(1, c.person) + "  o"), "je"},
               {Codes("v0", "h"), "mange"},
               {Codes("."), "."}});
        std::int16_t p = 1;
        EXPECT_EQ(Locution(p), c.joined ? 1 : 0) << c.person;
        EXPECT_EQ(p, 1) << c.person;
        EXPECT_EQ(Texts(), c.joined ? "je mange ." : "moi , je mange .") << c.person;
    }
}

TEST_F(LocutionTest, APositionOutsideTheListChangesNothing) {
    Words({{Codes("n0"), "chat"}, {Codes("."), "."}});
    for (std::int16_t p : {std::int16_t{0}, std::int16_t{3}, std::int16_t{-1}}) {
        std::int16_t q = p;
        EXPECT_EQ(Locution(q), 0);
        EXPECT_EQ(q, p);
    }
    EXPECT_EQ(Texts(), "chat .");
}

// The late rule of a settled participle.
class LateRuleTest : public LocutionTest {
protected:
    int Late(std::int16_t p) { return ApplyLateLexicalRule(*context, p); }
};

TEST_F(LateRuleTest, AParticipleAfterAnAgreeingDeterminerBecomesANoun) {
    // «le blessé .»: the participle becomes a noun with a noun paradigm; not an adjective.
    Words({{Codes("t0", "a"), "le"}, {Codes("e0", "0a"), "bless\x82"}, {Codes("."), "."}});
    EXPECT_EQ(Late(2), 0);
    EXPECT_EQ(Item(2).codes[0], 'n');
    ASSERT_GT(Item(2).GetCount(), 0);
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->paradigm, Tables().bounds.nounBase + 1);
    EXPECT_EQ(Item(2).Variant(0)->Part(0)->formCode, 1);
}

TEST_F(LateRuleTest, AParticipleAfterAnAgreeingNounBecomesAnAdjective) {
    struct Case {
        const char *participle;
        int answer;
    };
    // Masculine singular after a masculine singular noun; feminine plural does not agree.
    const Case cases[] = {{"a", 1}, {"d", 0}};
    for (const Case &c : cases) {
        Words({{Codes("n0", "a"), "chat"},
               {Codes("e0", std::string("0") + c.participle), "lav\x82"},
               {Codes("."), "."}});
        EXPECT_EQ(Late(2), c.answer) << c.participle;
        EXPECT_EQ(Item(2).codes[0], c.answer == 1 ? 'a' : 'e') << c.participle;
        if (c.answer == 1) {
            EXPECT_EQ(Item(2).codes[2], '0');
        }
    }
}

TEST_F(LateRuleTest, TwoAgreeingParticiplesAcrossACommaAreMerged) {
    Words({{Codes("e0", "0a"), "lav\x82"},
           {Codes(","), ","},
           {Codes("e0", "0a"), "s\x82"
                               "ch\x82"},
           {Codes("."), "."}});
    Late(3);
    EXPECT_EQ(context->lexColl->GetCount(), 2);
    EXPECT_EQ(Item(2).codes[0], '.');
}

// «lavé du»: a participle before a contracted article splits it into "of" and an empty
// article; before a plain article nothing is split.
TEST_F(LateRuleTest, AContractedArticleAfterAParticipleBecomesOfAndAnEmptyArticle) {
    struct Case {
        const char *article;
        char kind;
        bool split;
    };
    const Case cases[] = {{"du", 'c', true}, {"le", 'a', false}};
    for (const Case &c : cases) {
        Words({{Codes("e0", "0a"), "lav\x82"},
               {Codes("t0", std::string("a") + c.kind), c.article},
               {Codes("n0", "a"), "pain"},
               {Codes("."), "."}});
        EXPECT_EQ(Late(1), 0) << c.article;
        if (!c.split) {
            EXPECT_EQ(Texts(), std::string("lav\x82 ") + c.article + " pain .");
            continue;
        }
        ASSERT_EQ(context->lexColl->GetCount(), 5) << c.article;
        EXPECT_EQ(Item(2).codes[0], 'p');
        EXPECT_EQ(Item(2).codes[4], 'd');
        EXPECT_EQ(English(2), "of");
        EXPECT_EQ(Item(3).codes[0], 't');
        EXPECT_EQ(Item(3).codes[4], 'a');
        EXPECT_EQ(English(3), "@");
        EXPECT_EQ(Item(4).text.data(), std::string("pain"));
    }
}

// «lavé de»: a participle that governs no «de» complement takes the preposition's letter at
// code[8], and its e feature 3 'm' adds the mark at code[9]; the rule stops there.
TEST_F(LateRuleTest, AParticipleBeforeDeThatItDoesNotGovernTakesItsLetter) {
    struct Case {
        char feature3;
        unsigned char code9;
    };
    const Case cases[] = {{' ', ' '}, {'m', 0xA6}};
    for (const Case &c : cases) {
        Words({{Codes("e0", std::string("0a ") + c.feature3 + "0"), "lav\x82"},
               {Codes("p0", " d"), "de"},
               {Codes("n0", "a"), "Paris"},
               {Codes("."), "."}});
        EXPECT_EQ(Late(1), 0) << c.feature3;
        EXPECT_EQ(Item(1).codes[0], 'e') << c.feature3;
        EXPECT_EQ(Item(1).codes[8], 'd') << c.feature3;
        EXPECT_EQ(static_cast<unsigned char>(Item(1).codes[9]), c.code9) << c.feature3;
    }
}

TEST_F(LateRuleTest, APositionOutsideTheListChangesNothing) {
    Words({{Codes("e0", "0a"), "vu"}, {Codes("."), "."}});
    EXPECT_EQ(Late(0), 0);
    EXPECT_EQ(Late(3), 0);
    EXPECT_EQ(Texts(), "vu .");
}

} // namespace
} // namespace fexlat::testing
