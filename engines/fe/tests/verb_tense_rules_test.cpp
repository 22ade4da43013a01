// The English forms of a verb group on small word lists: form codes by tense and person, the
// modal of the future, the auxiliary Term split off a future verb, the past-code map and the
// variants of pronominal verbs.
#include "presyntax/verb_tense_rules.h"

#include "combine_variants.h"
#include "presyntax/noun_rule_support.h"
#include "presyntax/verb_group_rules.h"
#include "presyntax/verb_groups.h"
#include "readings.h"

#include "presyntax_words.h"

#include <gtest/gtest.h>

#include <string>

namespace fexlat::testing {
namespace {

namespace verb_tense_rules_test {

using P = std::int16_t;

class VerbTenseRules : public PreSyntaxTest {
protected:
    // A verb with the tense code and one variant per English text, each a part of the
    // paradigm (verb base + offset) with form code 1.
    Word Verb(unsigned char tense, const std::string &english = "eat#") {
        return {"mange", Codes("v0", std::string(1, static_cast<char>(tense))), english};
    }
    void Paradigm(P p, P offset, P v = 0) {
        feframework::VariantPart *part = context->lexColl->TermAt(p)->GetVariantPart(v, 0);
        ASSERT_NE(part, nullptr);
        part->paradigm = static_cast<P>(nounrules::VerbBase() + offset);
        part->formCode = 1;
    }
    P Form(P p, P v = 0, P j = 0) const { return Item(p).GetVariantPart(v, j)->formCode; }
    VerbGroupState &State() { return context->presyntax.verbGroup; }
};

TEST_F(VerbTenseRules, PresentFormsFollowThePerson) {
    struct Case {
        unsigned char tense;
        P ordinary; // form of an ordinary verb
        P be;       // form of "be"
    };
    const Case cases[] = {
        {'h', 2, 2},  // third singular
        {'q', 1, 3},  // first plural
        {'v', 1, 3},  // third plural
        {0xE2, 1, 3}, // second singular
    };
    for (const Case &c : cases) {
        Words({Verb(c.tense, "eat#be#")});
        Paradigm(1, 4, 0);
        Paradigm(1, kBeParadigmOffset, 1);
        P a = 1;
        RenderVerbTenseForms(*context, a);
        EXPECT_EQ(Form(1, 0), c.ordinary) << c.tense;
        EXPECT_EQ(Form(1, 1), c.be) << c.tense;
    }
}

TEST_F(VerbTenseRules, FirstPersonOfBeIsAmBehindItsMarker) {
    Words({Verb(0xEF, "+be#")});
    Paradigm(1, kBeParadigmOffset);
    P a = 1;
    RenderVerbTenseForms(*context, a);
    EXPECT_EQ(Parts(1), "+am");
    EXPECT_EQ(Item(1).GetVariantPart(0, 0)->paradigm, feframework::kLiteralParadigm);
}

TEST_F(VerbTenseRules, AFormOfTheFirstAndThirdPersonFollowsItsSubject) {
    struct Case {
        std::vector<Word> words;
        P form;
    };
    const Word je{"je", Codes("m0", "p a"), "I#"};
    const Word il{"il", Codes("m0", "c a"), "he#"};
    const Word la{"la", Codes("m0", "o b"), "her#"};
    const Case cases[] = {
        {{je, Verb(0xAD)}, 1},
        {{il, Verb(0xAD)}, 2},
        {{il, la, Verb(0xAD)}, 2}, // the subject comes first, the object after it
        {{Verb(0xAD)}, 2},         // no subject pronoun: a noun or nothing
    };
    for (const Case &c : cases) {
        Words(c.words);
        const P v = Count();
        Paradigm(v, 4);
        P a = v;
        RenderVerbTenseForms(*context, a);
        EXPECT_EQ(Form(v), c.form) << c.words.size();
    }
}

TEST_F(VerbTenseRules, ThePastOfBeSharedByTheFirstAndSecondPersonFollowsItsSubject) {
    struct Case {
        std::vector<Word> words;
        P form;
    };
    const Word je{"je", Codes("m0", "p a"), "I#"};
    const Word tu{"tu", Codes("m0", "r a"), "you#"};
    // «étais», the past code of the first and second person singular (0xA9).
    const Case cases[] = {
        {{je, Verb(0xA9, "be#")}, 4}, // "was"
        {{tu, Verb(0xA9, "be#")}, 5}, // "were"
        {{Verb(0xA9, "be#")}, 4},
    };
    for (const Case &c : cases) {
        Words(c.words);
        const P v = Count();
        Paradigm(v, kBeParadigmOffset);
        P a = v;
        RenderVerbTenseForms(*context, a);
        EXPECT_EQ(Form(v), c.form) << c.words.size();
    }
}

TEST_F(VerbTenseRules, PastAndProgressivePastForms) {
    Words({Verb('k', "eat#be#")});
    Paradigm(1, 4, 0);
    Paradigm(1, kBeParadigmOffset, 1);
    P a = 1;
    RenderVerbTenseForms(*context, a);
    EXPECT_EQ(Form(1, 0), 3);
    EXPECT_EQ(Form(1, 1), 4); // "was"
    Words({Verb('g')});       // imperfect, third plural
    Paradigm(1, 4);
    RenderVerbTenseForms(*context, a);
    EXPECT_EQ(Form(1, 0, 0), 5); // "were" in front of the -ing form
    EXPECT_EQ(Item(1).GetVariantPart(0, 0)->paradigm, nounrules::VerbBase() + kBeParadigmOffset);
    EXPECT_EQ(Item(1).GetVariantPart(0, 1)->formCode, 5);
}

TEST_F(VerbTenseRules, TheFutureModalGoesInFrontOrBecomesTheAuxiliary) {
    struct Case {
        unsigned char tense;
        char mark;
        const char *variants;
    };
    const Case cases[] = {
        {0xAF, '0', "shall|eat"}, // first singular
        {'t', '0', "will|eat"},
        {0xAF, '*', "shall"}, // an auxiliary Term: the modal alone
        {'t', '*', "will"},
    };
    for (const Case &c : cases) {
        Words({Verb(c.tense)});
        Paradigm(1, 4);
        context->lexColl->TermAt(1)->codes[1] = c.mark;
        P a = 1;
        RenderVerbTenseForms(*context, a);
        EXPECT_EQ(Variants(1), c.variants) << c.tense << c.mark;
    }
}

TEST_F(VerbTenseRules, ShouldBeforeAnInfinitiveMarksTheInfinitive) {
    // An auxiliary of the future before an infinitive of kind 6, not the last item.
    Words({Verb(0xAF), {"faire", Codes("v0", "0006"), "do#"}, Comma()});
    context->lexColl->TermAt(1)->codes[1] = '*';
    P a = 1;
    RenderVerbTenseForms(*context, a);
    EXPECT_EQ(Variants(1), "should");
    EXPECT_EQ(CodeAt(2, 2), '-');
}

TEST_F(VerbTenseRules, TheConditionalUsesWould) {
    Words({Verb('j')});
    Paradigm(1, 4);
    P a = 1;
    RenderVerbTenseForms(*context, a);
    EXPECT_EQ(Variants(1), "would|eat");
    // The modal paradigm takes its past form instead ("could").
    Words({Verb('j', "c#")});
    Paradigm(1, 17);
    RenderVerbTenseForms(*context, a);
    EXPECT_EQ(Variants(1), "c");
    EXPECT_EQ(Form(1), 3);
}

TEST_F(VerbTenseRules, AFutureVerbSplitsOffItsAuxiliary) {
    Words({{"il", Codes("m0", "3 a"), "he#"}, Verb('t'), Comma()});
    Paradigm(2, 4);
    context->lexColl->TermAt(2)->codes[27] = 'n';
    State().verbItem = 2;
    State().participleItem = 3;
    P cursor = 3;
    RenderFiniteVerb(*context, cursor);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(State().verbItem, 2);       // the auxiliary
    EXPECT_EQ(State().participleItem, 4); // moved on with the Terms
    EXPECT_EQ(static_cast<unsigned char>(CodeAt(2, 1)), 0xEE);
    EXPECT_EQ(CodeAt(2, 2), '*');
    EXPECT_EQ(CodeAt(2, 4), 't');
    EXPECT_EQ(CodeAt(2, 28), 'n'); // the negation mark stays with the auxiliary
    EXPECT_EQ(Variants(2), "will");
    EXPECT_EQ(CodeAt(3, 1), 'b');
    EXPECT_EQ(CodeAt(3, 4), '0');
    EXPECT_EQ(CodeAt(3, 28), ' ');
    EXPECT_EQ(Variants(3), "eat");
    EXPECT_EQ(Form(3), 1);
}

TEST_F(VerbTenseRules, AFullListKeepsTheModalOnTheVerb) {
    std::vector<Word> words(feframework::kLexCollCapacity - 1, Comma());
    words.push_back(Verb('t'));
    Words(words);
    const P v = Count();
    Paradigm(v, 4);
    State().verbItem = v;
    P cursor = v;
    RenderFiniteVerb(*context, cursor);
    EXPECT_EQ(Count(), feframework::kLexCollCapacity);
    EXPECT_EQ(cursor, v);
    EXPECT_EQ(Variants(v), "will|eat");
}

TEST_F(VerbTenseRules, ThePastCodeMapNeverWritesAByteZero) {
    EXPECT_EQ(PastCodeOf(kProgressivePastSet, 0xEE), 0xA9); // first place of this set
    EXPECT_EQ(PastCodeOf(kProgressivePastSet, 'f'), 'k');
    EXPECT_EQ(PastCodeOf(kProgressivePastSet, 'g'), 'l');
    EXPECT_EQ(PastCodeOf(kPresentSet, 'h'), 'k');
    EXPECT_EQ(PastCodeOf(kPresentSet, 'x'), 'x'); // not in the set
    const unsigned char none = PastCodeOf(kProgressivePastSet, 0xA3);
    EXPECT_EQ(none, kNoTenseCode);
    for (const char *set :
         {kPresentSet, kSubjunctiveSet, kPastSet, kProgressivePastSet, kFutureSet, kConditionalSet})
        EXPECT_EQ(std::string(set).find(static_cast<char>(none)), std::string::npos);
}

TEST_F(VerbTenseRules, PronominalVariantsByThePronominalMark) {
    struct Case {
        char mark26;
        char mark3;
        const char *english;
        const char *kept;
        char after;
    };
    const Case cases[] = {
        // Pronominal: the variants of the pronominal set stay.
        {'s', '0', "+wash oneself#%wash#clean#", "+wash oneself / %wash", 's'},
        // Pronominal without a '+' variant: nothing to choose.
        {'s', '0', "wash#clean#", "wash / clean", 's'},
        // Without a '+' variant the marked ones are not chosen either.
        {'s', '0', "wash#%clean#", "wash / %clean", 's'},
        // Undecided: the mark goes, the variants stay.
        {'?', '0', "+wash oneself#clean#", "+wash oneself / clean", ' '},
        // Not pronominal: the '+' variants go, unless the verb has no subject before it.
        {' ', '0', "+wash oneself#clean#", "clean", ' '},
        {' ', 'i', "+wash oneself#clean#", "+wash oneself / clean", ' '},
    };
    for (const Case &c : cases) {
        Words({Verb('h', c.english)});
        context->lexColl->TermAt(1)->codes[25] = c.mark26;
        context->lexColl->TermAt(1)->codes[2] = c.mark3;
        SelectPronominalVariants(*context, 1);
        EXPECT_EQ(Variants(1), c.kept) << c.english;
        EXPECT_EQ(CodeAt(1, 26), c.after) << c.english;
    }
}

TEST_F(VerbTenseRules, AnAdverbAfterAnImperfectGivesItThePastCode) {
    struct Case {
        char kind; // d feature 1 of the adverb
        unsigned char tense;
    };
    const Case cases[] = {{'a', 'k'}, {'s', 'k'}, {'4', 'k'}, {'1', 'f'}, {'0', 'f'}};
    for (const Case &c : cases) {
        Words({Verb('f'), {"encore", Codes("d0", std::string("0") + c.kind), "still#"}, Comma()});
        AdjustAdverbBeforeVerb(*context, 2);
        EXPECT_EQ(static_cast<unsigned char>(CodeAt(1, 4)), c.tense) << c.kind;
    }
}

TEST_F(VerbTenseRules, AnAdverbBeforeAParticipleMarksTheAuxiliary) {
    const Word aux{"a",
                   Codes("\xEF"
                         "0",
                         "h0"),
                   "ha#"};
    const Word adverb{"encore", Codes("d0", "01"), "still#"};
    const Word participle{"mangé", Codes("e0", "a"), "eat#"};
    Words({aux, {"le", Codes("m0", "3 a"), "it#"}, adverb, adverb, participle, Comma()});
    AdjustAdverbBeforeVerb(*context, 3);
    EXPECT_EQ(CodeAt(1, 5), 'p'); // past the pronoun and over both adverbs
    Words({aux, adverb, Comma()});
    AdjustAdverbBeforeVerb(*context, 2);
    EXPECT_EQ(CodeAt(1, 5), '0'); // no participle after it
}

class CompoundTenseForms : public VerbTenseRules {
protected:
    // An auxiliary of the class (0xEF avoir, 0xEE être) in the tense, and a participle.
    void AuxAndParticiple(unsigned char cls, char tense, const std::string &participle = "eat#") {
        Words({{"a", Codes(std::string(1, static_cast<char>(cls)) + "0", std::string(1, tense)),
                "ha#"},
               {"mangé", Codes("e0", "a"), participle},
               Comma()});
        Paradigm(1, 30);
        context->lexColl->TermAt(1)->GetVariantPart(0, 0)->formCode = 2;
        for (P v = 0; v < Item(2).GetCount(); ++v)
            Paradigm(2, 4, v);
    }
    void Render() {
        P a = 1;
        P e = 2;
        RenderCompoundTenseForms(*context, a, e);
    }
};

TEST_F(CompoundTenseForms, TheAuxiliaryIsChosenOnlyAfterThePreSyntacticStage) {
    AuxAndParticiple(0xEE, 'k'); // être in the past: the passive once the flag is set
    context->token.preSyntaxDone = 0;
    Render();
    EXPECT_EQ(Parts(1), "ha"); // its own variant stays
    EXPECT_EQ(Form(1), 3);     // the tense steps still run
    EXPECT_EQ(Form(2), 4);
    EXPECT_EQ(CodeAt(2, 26), ' ');
    AuxAndParticiple(0xEE, 'k');
    context->token.preSyntaxDone = 1;
    Render();
    EXPECT_EQ(Item(1).GetVariantPart(0, 0)->paradigm, nounrules::VerbBase() + kBeParadigmOffset);
    EXPECT_EQ(Form(1), 4); // "was"
    EXPECT_EQ(CodeAt(2, 26), 'p');
    EXPECT_EQ(Form(2), 4);
}

TEST_F(CompoundTenseForms, APresentAuxiliaryLetsTheParticipleCarryThePast) {
    AuxAndParticiple(0xEF, 'h');
    context->token.preSyntaxDone = 1;
    Render();
    EXPECT_EQ(Parts(1), "ha");
    EXPECT_EQ(CodeAt(1, 2), '-'); // the auxiliary is left to the participle
    EXPECT_EQ(CodeAt(1, 4), 'k');
    EXPECT_EQ(CodeAt(2, 4), 'k');
    EXPECT_EQ(CodeAt(2, 1), 'v');
    EXPECT_EQ(Form(2), 3); // "ate"
}

TEST_F(CompoundTenseForms, TheOtherAuxiliaryKeepsOrDropsTheMarkedVariants) {
    struct Case {
        unsigned char cls;
        const char *kept;
    };
    // The one variant left loses its marker.
    const Case cases[] = {{0xEE, "go"}, {0xEF, "leave"}};
    for (const Case &c : cases) {
        AuxAndParticiple(c.cls, 'v', "|go#leave#");
        context->lexColl->TermAt(2)->codes[11] = 'b';
        context->lexColl->TermAt(1)->codes[25] = 's'; // not the passive
        context->token.preSyntaxDone = 1;
        Render();
        EXPECT_EQ(Variants(2), c.kept) << static_cast<int>(c.cls);
        EXPECT_EQ(Parts(1), "ha");
    }
}

TEST_F(CompoundTenseForms, ABeAuxiliaryWithItsParticipleIsThePassive) {
    AuxAndParticiple(0xEE, 'h');
    State().beAuxItem = 1;
    State().participleItem = 2;
    P pending = 0;
    P cursor = 3;
    RenderAuxiliaryAndParticiple(*context, pending, 1, 2, 2, cursor);
    EXPECT_EQ(Item(1).GetVariantPart(0, 0)->paradigm, nounrules::VerbBase() + kBeParadigmOffset);
    EXPECT_EQ(Form(1), 2); // "is"
    EXPECT_EQ(CodeAt(2, 26), 'p');
    EXPECT_EQ(Form(2), 4); // "eaten"
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(cursor, 3);
}

TEST_F(CompoundTenseForms, APronominalParticipleGetsABeTermInFront) {
    AuxAndParticiple(0xEE, 'h');
    // Positions 8, 12 and 13 of the participle are '0'.
    for (int at : {8, 12, 13})
        context->lexColl->TermAt(2)->codes[static_cast<std::size_t>(at - 1)] = '0';
    context->lexColl->TermAt(1)->codes[25] = 's';
    State().beAuxItem = 1;
    State().participleItem = 2;
    P pending = 0;
    P cursor = 3;
    RenderAuxiliaryAndParticiple(*context, pending, 1, 2, 2, cursor);
    ASSERT_EQ(Count(), 4);
    EXPECT_EQ(pending, 2);
    EXPECT_EQ(cursor, 4);
    EXPECT_EQ(CodeAt(1, 26), ' ');
    EXPECT_EQ(CodeAt(3, 26), 'p');
    EXPECT_EQ(Form(3), 4);
}

} // namespace verb_tense_rules_test
} // namespace
} // namespace fexlat::testing
