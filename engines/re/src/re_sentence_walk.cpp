// The sentence walk by word class. The walk visits the words of the chunk in
// order and never goes back: a rule sees the words before the current one as
// they were decided, the words after it as the networks left them. A test of
// a neighbour outside the chunk is false; the guards below say so where a
// rule's own test could not.
#include "re_sentence_walk.h"

#include "re_class_rules.h"
#include "re_features.h"
#include "re_morphology.h"
#include "re_role_slots.h"
#include "re_syntax_steps.h"
#include "re_tables.h"
#include "re_word_access.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <array>
#include <cstring>

namespace rexlat {

namespace {

using rupair::WordNode;
using wordaccess::ClassLetter;
using wordaccess::Count;
using wordaccess::In;
using wordaccess::Letter;
using wordaccess::Put;
using wordaccess::Word;

using wordaccess::kClassPos;
// Written at position 7 of a word that belongs to a noun group. RuleA3 and RuleAF set it,
// SetPronounClass clears it, and many rules test it on a neighbour, so a rule that sets or drops
// it changes how later words are decided.
constexpr char kGroupMark = static_cast<char>(platform::oem866("б")[0]);
constexpr std::int16_t kFixed = rupair::kFixedTextParadigm;

// The rules use entries 16 and 17, the bounds of the adjective paradigms; the second is also where
// the verb paradigms start.
std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}

bool Agree(TranslationContext &context, char a1, char a2, char b1, char b2, int row) {
    return CodeLettersAgree(context, a1, a2, b1, b2, static_cast<std::int16_t>(row)) != 0;
}

// agree(j, k; row) over the case and gender letters of two words that exist.
bool AgreeWords(TranslationContext &context, int j, int k, int row) {
    if (Word(context, j) == nullptr || Word(context, k) == nullptr)
        return false;
    return Agree(context, Letter(context, j, rupair::kCodeFeature), Letter(context, j, 3),
                 Letter(context, k, rupair::kCodeFeature), Letter(context, k, 3), row);
}

// The word's state during one walk: the context, the current word, the
// chunk's length at this step and the sentence state.
struct Step {
    // A Step lives for one word only. What must last from word to word goes into state, which all
    // steps of a walk share by reference.
    TranslationContext &cx;
    int i;
    // Taken when the step is built. It does not follow a change in the word count made inside a
    // rule; the next step gets a new value.
    int n;
    SentenceState &state;

    bool Has(int k) const { return k >= 1 && k <= n; }
    // Gives 0 for a neighbour outside the chunk. A test for equality is then false by itself, but
    // a test with != would be true, so such tests need their own check of i against 1 or n.
    char C(int k) const { return Has(k) ? ClassLetter(cx, k) : 0; }
    char P(int k, int pos) const { return Has(k) ? Letter(cx, k, pos) : 0; }
    // agree(a1, a2, b1, b2, row) when the words the letters come from exist.
    bool Agr(char a1, char a2, char b1, char b2, int row) const {
        // Works on bare letters and does not check that the words exist; AgrWords does. A caller
        // passes '0' where it has no gender to compare.
        return Agree(cx, a1, a2, b1, b2, row);
    }
    bool AgrWords(int j, int k, int row) const {
        return Has(j) && Has(k) && AgreeWords(cx, j, k, row);
    }

    void Noun() const { ConvertToNoun(cx, static_cast<std::int16_t>(i)); }
    void Adjective() const { ConvertToAdjective(cx, static_cast<std::int16_t>(i)); }
    void Adverb() const {
        // The converter takes a pointer to the index, so it gets a local copy and i itself stays
        // as it was.
        std::int16_t word = static_cast<std::int16_t>(i);
        ConvertToAdverb(cx, &word);
    }
    void Preposition() const { ConvertToPreposition(cx, static_cast<std::int16_t>(i)); }
    void Verb() const { ConvertToVerb(cx, static_cast<std::int16_t>(i)); }
    // Differs from Verb(): this calls MakeVerbItem, the same conversion the verb-group steps use,
    // and Verb() calls ConvertToVerb. RuleQ uses both, depending on the neighbours.
    void VerbReading() const { MakeVerbItem(cx, static_cast<std::int16_t>(i)); }
};

void RuleSentenceEnd(Step &s) {
    // The word after the mark opens the next sentence, and RuleBracket and RuleY pass the index
    // on. After a mark at the very end it is one past the last word.
    s.state.sentenceStart = static_cast<std::int16_t>(s.i + 1);
}

void RuleBracket(Step &s) {
    ResolveClassBracket(s.cx, s.state.flagC, s.state.sentenceStart, 2);
}

void RuleK(Step &s) {
    ResolveClassK(s.cx, 2);
}

void RuleL(Step &s) {
    ResolveClassL(s.cx);
}

void RuleY(Step &s) {
    ResolveClassY(s.cx, s.state.flagC, s.state.flagB, s.state.sentenceStart);
}

void RuleE6(Step &s) {
    ResolveClassE6(s.cx);
}

void RuleE8(Step &s) {
    ResolveClassE8(s.cx, 2);
}

void RuleE9(Step &s) {
    ResolveClassE9(s.cx);
}

// A pronoun of the first person sets flag B (singular) or C (the plural
// masculine form) for the rest of the chunk.
void RuleM(Step &s) {
    // Only the person letter '1' counts. The rule only raises flags and never lowers them, and the
    // word itself is not changed.
    if (s.P(s.i, rupair::kCodeFeature) != '1')
        return;
    if (s.P(s.i, 2) == '1')
        s.state.flagB = 2;
    else if (s.P(s.i, 2) == '3' && s.P(s.i, 3) == 'm')
        s.state.flagC = 2;
}

// An ordinal or a pronoun word of a group: a pronoun before a comma or
// between a preposition and a noun, nothing after a comma, else an ordinal
// adjective.
void RuleJ(Step &s) {
    const int i = s.i;
    if (s.P(i, 7) != kGroupMark)
        return;
    // Tested first, so a word with a comma on both sides becomes a pronoun and is not treated as
    // one that merely follows a comma.
    if ((i < s.n && s.C(i + 1) == ',') ||
        (i > 1 && s.C(i - 1) == 'p' && i < s.n && s.C(i + 1) == 'n' && s.P(i + 1, 3) != 'n')) {
        // This also resets position 7, so the next word no longer sees a group member before it.
        // In the adjective branch below the mark stays.
        SetPronounClass(s.cx, i);
        Put(s.cx, i, 8, 't');
        SetOrdinalSuffix(s.cx, static_cast<std::int16_t>(i));
    } else if (i > 1 && s.C(i - 1) == ',') {
        if (WordNode *node = Word(s.cx, i))
            rupair::SetSingleVariant(*node, kFixed, 0, "");
    } else {
        Put(s.cx, i, rupair::kCodeClass, 'a');
        Put(s.cx, i, kClassPos, 'a');
        SetOrdinalSuffix(s.cx, static_cast<std::int16_t>(i));
    }
}

// A noun: an open case letter is taken from the word before it, an adjective
// before it takes the noun's case, and a noun before a class 'h' word is
// marked at position 10.
void RuleN(Step &s) {
    const int i = s.i;
    // The letter 'j' stands for a case still open. It is settled here from the word before, which
    // the walk has already decided.
    if (s.P(i, rupair::kCodeFeature) == 'j' &&
        s.P(i, 2) != static_cast<char>(platform::oem866("ц")[0])) {
        char letter = 'v';
        if (i == 1) {
            letter = 'v';
        } else if (In(s.C(i - 1), "aes")) {
            // After an adjective word both case and gender are copied. Setting letter to 0 then
            // keeps the Put below from overwriting the copied case.
            CopyAgreementLetters(s.cx, i, i - 1);
            letter = 0;
        } else if (s.P(i - 1, 6) != '0') {
            // Position 6 of the word before holds the case it calls for, with '0' for none: a
            // preceding word with '3' there gives this noun case '3'. Only without such a case
            // does a noun before it give '2', and failing both the letter stays 'v'.
            letter = s.P(i - 1, 6);
        } else if (s.C(i - 1) == 'n') {
            letter = '2';
        }
        if (letter != 0)
            Put(s.cx, i, rupair::kCodeFeature, letter);
    }
    // Here the case goes the other way, from the noun to the word before it. This runs after the
    // block above, so it sees the noun's settled letter. Only '5' and '6' are passed back,
    // together with 'k' as the gender.
    if (i > 1 && In(s.C(i - 1), "aes") &&
        s.P(i - 1, rupair::kCodeFeature) == static_cast<char>(platform::oem866("ж")[0]) &&
        s.P(i, rupair::kCodeFeature) != static_cast<char>(platform::oem866("ж")[0]) &&
        (s.P(i, rupair::kCodeFeature) == '5' || s.P(i, rupair::kCodeFeature) == '6')) {
        Put(s.cx, i - 1, rupair::kCodeFeature, s.P(i, rupair::kCodeFeature));
        Put(s.cx, i - 1, 3, 'k');
    }
    if ((s.P(i, 5) == 'n' || s.P(i, 5) == 'v') && i < s.n && s.C(i + 1) == 'h')
        Put(s.cx, i, 10, 't');
}

void RuleQ(Step &s) {
    const int i = s.i;
    // An adverb when a verb stands on either side, or when only an adverb separates it from a verb
    // before it, as in v d q.
    if ((i < s.n && s.C(i + 1) == 'v') || (i > 1 && s.C(i - 1) == 'v') ||
        (i > 2 && s.C(i - 1) == 'd' && s.C(i - 2) == 'v')) {
        s.Adverb();
        Put(s.cx, i, kClassPos, 'd');
        Put(s.cx, i, 3, '0');
    } else if ((i == 1 || s.C(i - 1) == ',') && i < s.n &&
               (s.C(i + 1) == ',' || s.C(i + 1) == 'i')) {
        // Alone between a clause start and a comma, or right before an 'i' word, it goes through
        // ConvertToVerb; in every other place it gets the plain verb reading.
        s.Verb();
    } else {
        s.VerbReading();
    }
}

// An adjective when a neighbouring noun or group member agrees with the
// letters at positions 12 and 14, else a noun.
void RuleU(Step &s) {
    // The last word of the chunk keeps its open class, because the tests below need a word after
    // it.
    const int i = s.i;
    if (i >= s.n)
        return;
    // Positions 12 and 14 hold the case and gender letters the word would have as an adjective;
    // the letters in front describe its other reading.
    const char a1 = s.P(i, 12);
    const char a2 = s.P(i, 14);
    auto agreesWith = [&](int k) {
        return s.Agr(a1, a2, s.P(k, rupair::kCodeFeature), s.P(k, 3), 1);
    };
    // The word after is tried first, then the word before, then the one past a conjunction. The
    // word before does not count if a comma or full stop follows. For the last pattern, i < n - 1
    // makes sure that word i + 2 exists.
    if (IsNounOrGroupMember(s.cx, i + 1) != 0 && agreesWith(i + 1))
        s.Adjective();
    else if (i > 1 && IsNounOrGroupMember(s.cx, i - 1) != 0 && agreesWith(i - 1) &&
             s.C(i + 1) != ',' && s.C(i + 1) != '.')
        s.Adjective();
    else if (i < s.n - 1 && s.C(i + 1) == 'c' && s.P(i + 2, 7) == kGroupMark && agreesWith(i + 2))
        s.Adjective();
    else
        s.Noun();
}

void RuleX(Step &s) {
    const int i = s.i;
    // A preposition if the next word fits the case at position 6 or has its case still open ('j').
    // Failing that, the class of a neighbour decides, and without any sign the word is a verb.
    if (i < s.n && In(s.C(i + 1), "naes") &&
        (s.Agr(s.P(i, 6), '0', s.P(i + 1, rupair::kCodeFeature), s.P(i + 1, 3), 1) ||
         s.P(i + 1, rupair::kCodeFeature) == 'j'))
        s.Preposition();
    else if (i < s.n && (s.C(i + 1) == 'b' || s.C(i + 1) == '7'))
        s.Preposition();
    else if (i > 1 && In(s.C(i - 1), "vise"))
        s.Preposition();
    else
        s.VerbReading();
}

void RuleA2(Step &s) {
    const int i = s.i;
    // The whole condition needs a word before this one. It makes a noun after an agreeing group
    // member, a preposition or a marked adverb, or when punctuation follows and leaves nothing to
    // govern.
    if (i > 1 && ((s.P(i - 1, 7) == kGroupMark && s.AgrWords(i, i - 1, 5)) ||
                  s.P(i - 1, rupair::kCodeClass) == 'p' || IsMarkedAdverb(s.cx, i - 1) != 0 ||
                  (i < s.n && In(s.C(i + 1), ".,:;")))) {
        s.Noun();
    } else if (i > 1 && s.P(i - 1, 7) == kGroupMark && s.P(i - 1, 5) == 'h' &&
               s.Agr(s.P(i, rupair::kCodeFeature), '0', '2', s.P(i, 3), 5)) {
        s.Noun();
    } else if (i < s.n && ((In(s.C(i + 1), "naesbm") &&
                            s.Agr('2', '0', s.P(i + 1, rupair::kCodeFeature), s.P(i + 1, 3), 2)) ||
                           s.P(i + 1, rupair::kCodeFeature) == '0' ||
                           s.P(i + 1, rupair::kCodeFeature) == 'j')) {
        // The next word can stand in case '2', or its case letter is '0' or 'j'. An open 'j' is
        // settled by RuleN when the walk reaches that noun.
        s.Preposition();
    } else {
        s.Noun();
    }
}

// An adverb that may agree with the adjective it modifies: it takes that
// word's case and gender letters and the group mark.
void RuleA3(Step &s) {
    const int i = s.i;
    // An 'i' word after it ends the rule either way: the word becomes an adverb only after a 'j'
    // word or a noun with i, h or g at position 4, and otherwise keeps its open class.
    if (i < s.n && s.C(i + 1) == 'i') {
        const char p10 = s.P(i, 10);
        if (p10 != 'l' && p10 != 'x' && i > 1 &&
            (s.C(i - 1) == 'j' || (s.C(i - 1) == 'n' && In(s.P(i - 1, 4), "ihg"))))
            s.Adverb();
        return;
    }
    // A 'c' at position 22 bars the three branches that bind the word to a following adjective.
    // RuleEF looks for the same letter when it decides on an article.
    const bool free = s.P(i, 22) != 'c';
    if ((i > 1 && In(s.C(i - 1), "seg") && s.P(i - 1, 5) != 'q') ||
        (i < s.n && s.C(i + 1) == 'g')) {
        s.Adverb();
    } else if (i < s.n && free &&
               (In(s.C(i + 1), "se") ||
                (s.C(i + 1) == 'a' &&
                 In(s.P(i + 1, rupair::kCodeFeature), platform::oem866("ivи").data())))) {
        // The word joins the group of the adjective after it, so that agreement tests can look
        // through it. CopyAgreementLetters also turns its class to 'd', before the conversion to
        // an adverb.
        Put(s.cx, i, 7, kGroupMark);
        CopyAgreementLetters(s.cx, i, i + 1);
        s.Adverb();
    } else if (i + 2 <= s.n && free && s.C(i + 1) == 'd' && In(s.C(i + 2), "se")) {
        // The same with one adverb in between, so the letters come from word i + 2.
        Put(s.cx, i, 7, kGroupMark);
        CopyAgreementLetters(s.cx, i, i + 2);
        s.Adverb();
    } else if (i + 3 <= s.n && free && s.C(i + 1) == 'c' &&
               (s.C(i + 2) == 'd' || s.C(i + 2) == static_cast<char>(platform::oem866("г")[0])) &&
               (In(s.C(i + 3), "se") || (s.C(i + 3) == 'a' && s.P(i + 3, 4) != 't'))) {
        // The same across a conjunction and an adverb: for i = 4 the letters come from word 7, so
        // the chunk needs at least seven words. If no branch fits, the word stays open.
        CopyAgreementLetters(s.cx, i, i + 3);
        Put(s.cx, i, 7, kGroupMark);
        s.Adverb();
    }
}

void RuleA6(Step &s) {
    const int i = s.i;
    // Signs of a noun are tried before signs of a verb, so a word after a preposition is a noun
    // even if a comma follows it.
    if (i > 1 &&
        (s.C(i - 1) == 'p' || s.P(i - 1, 7) == kGroupMark || IsMarkedAdverb(s.cx, i - 1) != 0)) {
        s.Noun();
    } else if (i > 1 && (s.C(i - 1) == 'i' || s.C(i - 1) == 'v') &&
               s.Agr(s.P(i - 1, 6), '0', s.P(i, rupair::kCodeFeature), s.P(i, 3), 1)) {
        s.Noun();
    } else if ((i < s.n && s.P(i, 17) != '0' && (s.C(i + 1) == 'n' || s.C(i + 1) == 'm') &&
                s.Agr(s.P(i, 17), '0', s.P(i + 1, rupair::kCodeFeature), s.P(i + 1, 3), 1)) ||
               (i < s.n && s.C(i + 1) == ',') || (i > 1 && s.C(i - 1) == ',') ||
               (i > 1 && IsAdverbOfKindE(s.cx, i - 1) != 0)) {
        // A verb if it governs the next noun or pronoun through its own position 17, where '0'
        // means it governs nothing, or if a comma on either side or an adverb of kind E before it
        // points that way.
        s.VerbReading();
    } else {
        s.Noun();
    }
}

void RuleA7(Step &s) {
    const int i = s.i;
    // Needs a partner that agrees: the next word, or a group member on the other side of a
    // conjunction, ahead or behind. The one behind already carries its final letters and mark.
    // Without a partner the word is an adverb.
    if (i < s.n && IsNounOrGroupMember(s.cx, i + 1) != 0 && s.AgrWords(i, i + 1, 5))
        s.Adjective();
    else if (i < s.n - 1 && s.C(i + 1) == 'c' && s.P(i + 2, 7) == kGroupMark &&
             s.AgrWords(i, i + 2, 5))
        s.Adjective();
    else if (i > 2 && s.C(i - 1) == 'c' && s.P(i - 2, 7) == kGroupMark && s.AgrWords(i, i - 2, 5))
        s.Adjective();
    else
        s.Adverb();
}

void RuleAB(Step &s) {
    const int i = s.i;
    // The adjective signs come first and win over a comma or a governed word. The feminine noun
    // after it is tested against case '1' only.
    if ((i > 1 && s.C(i - 1) == 'p' && s.P(i - 1, 7) == kGroupMark) ||
        (i < s.n && s.C(i + 1) == 'n' && s.P(i + 1, 3) == 'f' &&
         s.Agr('1', '0', s.P(i + 1, rupair::kCodeFeature), s.P(i + 1, 3), 1))) {
        s.Adjective();
    } else if ((i < s.n && s.P(i, 17) != '0' &&
                s.Agr(s.P(i, 17), '0', s.P(i + 1, rupair::kCodeFeature), s.P(i + 1, 3), 1)) ||
               (i > 1 && s.C(i - 1) == ',') || (i < s.n && s.C(i + 1) == ',') ||
               (i > 1 && IsAdverbOfKindE(s.cx, i - 1) != 0)) {
        // The same signs as in RuleA6, except that the governed word after it may have any class.
        // The fallback differs too: here it is an adjective, there a noun.
        s.VerbReading();
    } else {
        s.Adjective();
    }
}

// A short form after a first-person pronoun of its gender, or whose noun does
// not agree with it as an adjective, is read as a verb; else an adjective,
// which binds a marked adverb before it.
void RuleAF(Step &s) {
    const int i = s.i;
    const bool firstPersonBefore =
        i > 1 && s.C(i - 1) == 'm' && s.P(i - 1, rupair::kCodeFeature) == '1' &&
        s.P(i - 1, 2) == '1' && GendersAgree(s.P(i - 1, 3), s.P(i, 3)) != 0;
    // The same test with one adverb between the pronoun and this word.
    const bool firstPersonTwoBefore = i > 2 && s.C(i - 2) == 'm' && s.C(i - 1) == 'd' &&
                                      s.P(i - 2, rupair::kCodeFeature) == '1' &&
                                      s.P(i - 2, 2) == '1' &&
                                      GendersAgree(s.P(i - 2, 3), s.P(i, 3)) != 0;
    // The noun does not fit the adjective letters at positions 16 and 18 but does fit the case at
    // position 6, so it is taken as the object of a verb.
    const bool nounAgreesOnlyByCase =
        i < s.n && s.C(i + 1) == 'n' &&
        !s.Agr(s.P(i, 16), s.P(i, 18), s.P(i + 1, rupair::kCodeFeature), s.P(i + 1, 3), 5) &&
        s.Agr(s.P(i, 6), '0', s.P(i + 1, rupair::kCodeFeature), s.P(i + 1, 3), 3);
    if (firstPersonBefore || firstPersonTwoBefore || nounAgreesOnlyByCase) {
        // The three tests above read positions 16 and 18, so the blanking may come only after
        // them. The adjective paradigms are then deleted to leave the verb readings.
        Put(s.cx, i, kClassPos, 'v');
        BlankPositions(s.cx, 16, i);
        if (WordNode *node = Word(s.cx, i))
            DeleteReadingsByParadigm(*node, Bound(16), Bound(17));
        return;
    }
    // Must come before the adverb is bound, so that the adverb copies the letters this word has as
    // an adjective.
    s.Adjective();
    if (i > 1 && IsMarkedAdverb(s.cx, i - 1) != 0) {
        if (WordNode *before = Word(s.cx, i - 1))
            KeepReadingsOfClass(*before, "?");
        Put(s.cx, i - 1, 6, '0');
        CopyAgreementLetters(s.cx, i - 1, i);
        // An 'x' here is one of the letters by which StandsBeforeVerb knows an adverb of degree.
        Put(s.cx, i - 1, 4, 'x');
        Put(s.cx, i - 1, 7, kGroupMark);
    }
}

// Looks ahead for the word an adjective reading would agree with: an agreeing
// noun (or adjective after a conjunction) in the same clause makes the word an
// adjective; a clause end, a verb or a disagreeing noun first makes it a noun
// from its noun block; the end of the chunk with neither leaves it open.
void RuleEB(Step &s) {
    const int i = s.i;
    const int n = s.n;
    // An adjective set off by a comma: the word before the comma agrees with it and no conjunction
    // follows. This skips the search and wins even at the end of the chunk, where t is also true.
    const bool k = i > 2 && s.C(i - 1) == ',' && !(i < n && s.C(i + 1) == 'c') &&
                   In(s.C(i - 2), "naes") && s.AgrWords(i - 2, i, 1);
    // Either case settles on a noun without a search: the next word is an adjective with 't' at
    // position 10, or there is no next word.
    bool t = (!k && i < n && s.C(i + 1) == 'a' && s.P(i + 1, 10) == 't') || i == n;
    bool f = false;
    auto agreementTest = [&](int j) {
        // With the case of word j still open, gender alone decides; the '0' on both sides leaves
        // case out of the comparison.
        if (s.AgrWords(i, j, 1) ||
            (s.P(j, rupair::kCodeFeature) == 'j' && s.Agr('0', s.P(i, 3), '0', s.P(j, 3), 1)))
            f = true;
        else
            t = true;
    };
    if (!k) {
        // Stops at the first word that settles the question. Words matching no branch are passed
        // over, so an adverb between this word and its noun does no harm.
        for (int j = i + 1; j <= n && !f && !t; ++j) {
            const char p0 = s.P(j, rupair::kCodeClass);
            if (In(p0, "!).:;?v\"")) {
                t = true;
            } else if (p0 == 'c') {
                // A conjunction is decided on the spot by the single word after it: an agreeing
                // adjective word makes f, anything else, or no word at all, makes t.
                if (j < n && In(s.C(j + 1), "aes") && s.AgrWords(i, j + 1, 1))
                    f = true;
                else
                    t = true;
            } else if (p0 == 'n') {
                // An 'N' at position 19 ends the search without a test of agreement.
                if (s.P(j, 19) == 'N')
                    t = true;
                else
                    agreementTest(j);
            } else if (HasNounReading(s.cx, static_cast<std::int16_t>(j)) != 0 ||
                       s.C(j) == static_cast<char>(platform::oem866("ы")[0])) {
                // The word may still turn out to be a noun, since the walk has not reached it, so
                // it is tested like one.
                agreementTest(j);
            }
        }
    }
    if (f || k) {
        s.Adjective();
        return;
    }
    if (!t)
        return;
    WordNode *node = Word(s.cx, i);
    if (node == nullptr)
        return;
    node->codeString[rupair::kCodeClass] = 'n';
    node->codeString[kClassPos] = 'n';
    // Seven letters of the noun block, positions 15 to 21, move to 4 to 10, where a noun keeps
    // them.
    std::memmove(node->codeString.data() + 4, node->codeString.data() + 15, 7);
    // Must run before the blanking: it reads a gender letter from the later block, which
    // BlankPositions from 12 wipes along with the rest of positions 11 to 25.
    NormalizeNounGender(s.cx, i);
    BlankPositions(s.cx, 12, i);
    DeleteReadingsByParadigm(*node, Bound(16), kFixed + 1);
    DeleteReadingsOfClass(*node, platform::oem866("т").data());
}

void MakeArticle(TranslationContext &context, int i) {
    if (WordNode *node = Word(context, i))
        rupair::SetSingleVariant(*node, kFixed, 0, "the");
    // Wipes the word's letters from the first position on, so the class letters and position 7
    // have to be written afterwards.
    BlankPositions(context, 1, i);
    Put(context, i, rupair::kCodeClass, 'c');
    Put(context, i, kClassPos, 'c');
    Put(context, i, 7, static_cast<char>(platform::oem866("ь")[0]));
}

void RuleEF(Step &s) {
    const int i = s.i;
    const char letter = s.P(i, rupair::kCodeFeature);
    // Case 'v' makes an ordinal adjective only after a preposition with '6' or 'z' at position 6;
    // without one it is a noun.
    if (letter == 'v') {
        if (i > 1 && s.C(i - 1) == 'p' && (s.P(i - 1, 6) == '6' || s.P(i - 1, 6) == 'z'))
            ConvertToOrdinalAdjective(s.cx, i);
        else
            s.Noun();
        return;
    }
    if (letter == '3') {
        if (i > 1 && (s.C(i - 1) == 'a' || s.C(i - 1) == 'b'))
            s.Noun();
        else
            ConvertToOrdinalAdjective(s.cx, i);
        return;
    }
    // Agreement is asked only when an adjective word stands before. Its failure is used as well:
    // the last branch makes an ordinal when such a word is there but does not agree.
    const bool adjectiveBefore = i > 1 && In(s.C(i - 1), "ase");
    const bool agreesBefore = adjectiveBefore && s.AgrWords(i - 1, i, 5);
    if (agreesBefore ||
        (i > 1 && (s.C(i - 1) == 'p' || s.C(i - 1) == 'd') && s.P(i - 1, 6) == '2')) {
        s.Noun();
    } else if (i < s.n && ((s.C(i + 1) == static_cast<char>(platform::oem866("г")[0]) &&
                            s.P(i + 1, 22) == 'c') ||
                           (s.C(i + 1) == 'v' &&
                            s.P(i + 1, 4) == static_cast<char>(platform::oem866("ф")[0]) &&
                            s.P(i + 1, 3) == '0') ||
                           (s.C(i + 1) == 'd' &&
                            (s.P(i + 1, 3) == static_cast<char>(platform::oem866("ш")[0]) ||
                             s.P(i + 1, 3) == static_cast<char>(platform::oem866("б")[0]))))) {
        // Reached only if nothing before the word made it a noun; the class and letters of the
        // next word call for "the". If no branch applies, the word is left as it was.
        MakeArticle(s.cx, i);
    } else if (adjectiveBefore && !agreesBefore) {
        ConvertToOrdinalAdjective(s.cx, i);
    }
}

struct ClassRule {
    char wordClass;
    void (*rule)(Step &);
};

// Several letters may share a rule, as 'u' and б do. If a letter were listed twice, the first row
// would count. A class without a row is left alone by the walk.
constexpr ClassRule kClassRules[] = {
    {'!', RuleSentenceEnd},
    {'.', RuleSentenceEnd},
    {':', RuleSentenceEnd},
    {';', RuleSentenceEnd},
    {'?', RuleSentenceEnd},
    {'[', RuleBracket},
    {'j', RuleJ},
    {'k', RuleK},
    {'l', RuleL},
    {'m', RuleM},
    {'n', RuleN},
    {'q', RuleQ},
    {'u', RuleU},
    {static_cast<char>(platform::oem866("б")[0]), RuleU},
    {'x', RuleX},
    {'y', RuleY},
    {static_cast<char>(platform::oem866("в")[0]), RuleA2},
    {static_cast<char>(platform::oem866("г")[0]), RuleA3},
    {static_cast<char>(platform::oem866("ж")[0]), RuleA6},
    {static_cast<char>(platform::oem866("з")[0]), RuleA7},
    {static_cast<char>(platform::oem866("л")[0]), RuleAB},
    {static_cast<char>(platform::oem866("п")[0]), RuleAF},
    {static_cast<char>(platform::oem866("ц")[0]), RuleE6},
    {static_cast<char>(platform::oem866("ш")[0]), RuleE8},
    {static_cast<char>(platform::oem866("ю")[0]), RuleE8},
    {static_cast<char>(platform::oem866("щ")[0]), RuleE9},
    {static_cast<char>(platform::oem866("ы")[0]), RuleEB},
    {static_cast<char>(platform::oem866("я")[0]), RuleEF},
};

// The rule of each class letter, the first row of kClassRules that names it: one load for
// every word instead of a walk over the rows.
using SentenceRule = void (*)(Step &);
// Built during compilation. The cast to unsigned char matters because Cyrillic letters in code
// page 866 lie above 127: б is 161, which as a signed char would be the index -95.
consteval std::array<SentenceRule, 256> MakeRuleOfClass() {
    std::array<SentenceRule, 256> table{};
    for (const ClassRule &row : kClassRules)
        if (table[static_cast<unsigned char>(row.wordClass)] == nullptr)
            table[static_cast<unsigned char>(row.wordClass)] = row.rule;
    return table;
}
constexpr std::array<SentenceRule, 256> kRuleOfClass = MakeRuleOfClass();

} // namespace

void SetPronounClass(TranslationContext &context, int k) {
    Put(context, k, rupair::kCodeClass, 'm');
    Put(context, k, kClassPos, 'm');
    // Clearing the group mark takes the word out of its noun group for the rules of later words.
    Put(context, k, 7, '0');
}

// The letters go from b to a; a missing word on either side leaves both unchanged.
void CopyAgreementLetters(TranslationContext &context, int a, int b) {
    if (Word(context, a) == nullptr || Word(context, b) == nullptr)
        return;
    Put(context, a, rupair::ru::kCase, Letter(context, b, rupair::ru::kCase));
    Put(context, a, rupair::ru::kGender, Letter(context, b, rupair::ru::kGender));
    // A word of class г that takes over agreement letters is thereby decided as an adverb, so its
    // class changes here and not in each caller.
    if (ClassLetter(context, a) == static_cast<char>(platform::oem866("г")[0])) {
        Put(context, a, rupair::kCodeClass, 'd');
        Put(context, a, kClassPos, 'd');
    }
}

void ConvertToOrdinalAdjective(TranslationContext &context, int k) {
    WordNode *node = Word(context, k);
    if (node == nullptr)
        return;
    // The suffix is set while the word's own letters are still in front; the move below overwrites
    // the first 15 with the later block. The class and position 8 are written last, or the move
    // would replace them.
    SetOrdinalSuffix(context, static_cast<std::int16_t>(k));
    std::memmove(node->codeString.data(), node->codeString.data() + rupair::kFeatureBlock11, 15);
    node->codeString[rupair::kCodeClass] = 'a';
    node->codeString[kClassPos] = 'a';
    node->codeString[8] = 't';
}

void NormalizeNounGender(TranslationContext &context, int k) {
    const char gender = Letter(context, k, rupair::ru::noun::kGender);
    const char p14 = Letter(context, k, rupair::kFeatureBlock11 + rupair::ru::kGender);
    if (gender == 0 || In(gender, "pmnf"))
        return;
    // Turns the gender letters 'k' and 'r' into definite ones with the help of the later block.
    // For 'k', a 'z' there gives 'm' and anything else 'n'. Other unknown letters are replaced
    // only if the block has p, m, n or f; otherwise they stay.
    if (gender == 'k')
        Put(context, k, rupair::ru::noun::kGender, p14 == 'z' ? 'm' : 'n');
    else if (gender == 'r')
        Put(context, k, rupair::ru::noun::kGender, p14 == 'z' ? 'z' : 'n');
    else if (In(p14, "pmnf"))
        Put(context, k, rupair::ru::noun::kGender, p14);
}

void BlankPositions(TranslationContext &context, int from, int k) {
    WordNode *node = Word(context, k);
    // Here from counts from 1 while codeString counts from 0: 16 blanks positions 15 to 25, and 26
    // blanks position 25 alone. A value outside 1 to 26 changes nothing.
    if (node == nullptr || from < 1 || from > 26)
        return;
    for (int p = from - 1; p <= 25; ++p)
        node->codeString[static_cast<std::size_t>(p)] = ' ';
}

int HasPosition5Mark(TranslationContext &context, int k) {
    const char c = Letter(context, k, 5);
    return c == 'd' || c == static_cast<char>(platform::oem866("г")[0]) ? 1 : 0;
}

void AnalyzeSentenceWords(TranslationContext &context) {
    // Made anew for each call, so the pronoun flags and the sentence start do not carry over from
    // one chunk to the next.
    SentenceState state;
    int i = 1;
    // Count is asked again in each round, so the walk still ends at the right word if a rule
    // changes the length of the list.
    for (; i <= Count(context); ++i) {
        const WordNode *node = Word(context, i);
        if (node == nullptr || (node->tokenClass != 'W' && node->tokenClass != 'Z'))
            continue;
        // Set before the rule runs, because rules such as RuleL and RuleE9 pass on only the
        // context and no index.
        context.wordIndex = static_cast<std::int16_t>(i);
        // The class is looked up once per word. A rule that changes it, as RuleJ does, does not
        // cause the rule of the new class to run.
        if (const SentenceRule rule =
                kRuleOfClass[static_cast<unsigned char>(node->codeString[kClassPos])]) {
            Step step{context, i, Count(context), state};
            rule(step);
        }
    }
    // Leaves the index one past the last word; for an empty chunk that is 1.
    context.wordIndex = static_cast<std::int16_t>(Count(context) + 1);
}

} // namespace rexlat
