// The homonym-class rules that the passes before the verb network and the
// sentence walk share. Each rule reads the current word and its neighbours
// and turns the word into one reading; a neighbour outside the chunk is no
// word, and every test of it is false.
#include "re_class_rules.h"

#include "re_features.h"
#include "re_morphology.h"
#include "re_role_slots.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <cstdint>
#include <cstring>

namespace rexlat {

namespace {

// ClassAt reads this position alone; unlike WordClassOf it does not fall back on kCodeClass when
// the letter here is blank.
constexpr int kClassPos = rupair::kCodeClassCharacter;

int WordCount(const TranslationContext &context) {
    return context.words ? context.words->GetCount() : 0;
}

// Word numbers start at 1. Without a word list the count is 0, so no number passes and At does not
// touch the null list.
bool Exists(const TranslationContext &context, int k) {
    return k >= 1 && k <= WordCount(context);
}

// Position pos of word k's code; 0 (no letter) when there is no word k.
char At(const TranslationContext &context, int k, int pos) {
    // This lets the rules ask for words i - 3 to i + 2 without range checks. The 0 equals no
    // letter or digit, but it does pass a test with !=, so such a test needs a class test before
    // it.
    if (!Exists(context, k))
        return 0;
    return context.words->Node(k)->codeString[static_cast<std::size_t>(pos)];
}

char ClassAt(const TranslationContext &context, int k) {
    return At(context, k, kClassPos);
}

bool In(char c, const char *set) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

// With a2 '0' only the two case letters count and b2 is ignored. A digit '1' to '6' picks its own
// table row, so row matters only when neither letter is such a digit: it is then the first row
// tried. The letter 'a' on either side agrees with everything, even with the 0 of a missing word.
bool Agree(TranslationContext &context, char a1, char a2, char b1, char b2, std::int16_t row) {
    return CodeLettersAgree(context, a1, a2, b1, b2, row) != 0;
}

// agree(j, k; row): the case letter (position 1) and gender letter
// (position 3) of word j against those of word k.
bool AgreeWords(TranslationContext &context, int j, int k, std::int16_t row) {
    // Word j is the governing side: its gender letter selects the table, so swapping j and k can
    // change the answer. The row has an effect only when that gender letter is '0'.
    return Agree(context, At(context, j, rupair::ru::kCase), At(context, j, rupair::ru::kGender),
                 At(context, k, rupair::ru::kCase), At(context, k, rupair::ru::kGender), row);
}

bool Genders(char x, char y) {
    return GendersAgree(x, y) != 0;
}

// Word k is of class 'm' with positions 1, 2 and 3 '1', '3', 'm'.
bool IsMarkedPronoun13m(const TranslationContext &context, int k) {
    return ClassAt(context, k) == 'm' && At(context, k, rupair::kCodeFeature) == '1' &&
           At(context, k, rupair::ru::noun::kPerson) == '3' &&
           At(context, k, rupair::ru::noun::kGender) == 'm';
}

// Word k is a class 'm' word with position 1 '1', or a noun, whose gender
// letter agrees with gender.
bool GenderedHeadAgrees(const TranslationContext &context, int k, char gender) {
    // The class test must stay in front: a missing word has gender 0, which GendersAgree would
    // find equal to another 0.
    const bool head = (ClassAt(context, k) == 'm' && At(context, k, rupair::kCodeFeature) == '1') ||
                      ClassAt(context, k) == 'n';
    return head && Genders(At(context, k, rupair::ru::kGender), gender);
}

// The current word, or 0 when it is not a word of the chunk.
int Current(const TranslationContext &context) {
    const int i = context.wordIndex;
    return Exists(context, i) ? i : 0;
}

std::int16_t Index(int i) {
    return static_cast<std::int16_t>(i);
}

void ToNoun(TranslationContext &context, int i) {
    ConvertToNoun(context, Index(i));
}
void ToAdjective(TranslationContext &context, int i) {
    ConvertToAdjective(context, Index(i));
}
void ToVerb(TranslationContext &context, int i) {
    ConvertToVerb(context, Index(i));
}
void ToAdverb(TranslationContext &context, int i) {
    // The converter takes the word number by address, so it gets a copy and cannot change the
    // caller's index.
    std::int16_t word = Index(i);
    ConvertToAdverb(context, &word);
}
void ToPreposition(TranslationContext &context, int i) {
    ConvertToPreposition(context, Index(i));
}
void ToVerbReading(TranslationContext &context, int i) {
    MakeVerbItem(context, Index(i));
}

// The letters that a class 'l' or 'y' word's governing test reads.
constexpr auto kVerbalGovernors = platform::oem866("vigsэг");
// Held against position 21 of a class 'y' word when an 'i' word, or a comma and a suitable word,
// follows it.
constexpr auto kComplementLetters = platform::oem866("ghiп");

// The three neighbour tests that make a class '[' or 'y' word (position 12
// '3') an adjective: a following pronoun marked '1', '3', 'm', a preceding
// word of case letter '5', or a preceding adverb with position 7 'r' or 'd'.
bool AdjectiveByNeighbours(const TranslationContext &context, int i) {
    return IsMarkedPronoun13m(context, i + 1) || At(context, i - 1, rupair::kCodeFeature) == '5' ||
           (ClassAt(context, i - 1) == 'd' && In(At(context, i - 1, 7), "rd"));
}

} // namespace

// Equal letters agree, and 'e' agrees with 'f', 'n' and 'm' in either order. So 'e' with 'm' gives
// 1, while 'e' with 'p' and 'm' with 'f' give 0.
int GendersAgree(char x, char y) {
    if (x == y)
        return 1;
    if (In(x, "fnm") && y == 'e')
        return 1;
    if (In(y, "fnm") && x == 'e')
        return 1;
    return 0;
}

int IsMarkedAdverb(const TranslationContext &context, int k) {
    // The class test guards the second one, since the 0 of a missing word also differs from '0'.
    return ClassAt(context, k) == 'd' && At(context, k, rupair::ru::adverb::kPredicate) != '0' ? 1
                                                                                               : 0;
}

int IsAdverbOfKindE(const TranslationContext &context, int k) {
    return ClassAt(context, k) == 'd' && In(At(context, k, rupair::ru::adverb::kVerbGroupKind),
                                            platform::oem866("eю").data())
               ? 1
               : 0;
}

int IsNounOrGroupMember(const TranslationContext &context, int k) {
    return ClassAt(context, k) == 'n' || At(context, k, rupair::ru::adjective::kAttributive) ==
                                             static_cast<char>(platform::oem866("б")[0])
               ? 1
               : 0;
}

// Both class positions are set so that readers of either one see an adverb. With the other two
// letters at '0', IsMarkedAdverb and IsAdverbOfKindE give 0 for the word afterwards.
void ConvertToPlainAdverb(TranslationContext &context, int k) {
    if (!Exists(context, k))
        return;
    auto &code = context.words->Node(k)->codeString;
    code[rupair::kCodeClass] = 'd';
    code[kClassPos] = 'd';
    code[rupair::ru::adverb::kPredicate] = '0';
    code[rupair::ru::adverb::kVerbGroupKind] = '0';
}

// Tells whether word s governs the word after it, as 1 or 0 and not as a word number. Class 'h'
// and '(' words in between are skipped.
int FindGovernedNoun(TranslationContext &context, int s) {
    const int n = WordCount(context);
    if (!Exists(context, s))
        return 0;
    int j = s + 1;
    // Stopping at n keeps the last word as a candidate: with s = 2, n = 4 and '(' at 3, word 4 is
    // still tested. With s = n, j is n + 1 and the answer is 0.
    while (j < n && In(ClassAt(context, j), "h("))
        ++j;
    if (j > n || !In(ClassAt(context, j), platform::oem866("nuaesbmы").data()))
        return 0;
    // Position 6 of word s names the case it governs. A candidate with 'j' or '0' in position 1 is
    // accepted without any agreement.
    if (Agree(context, At(context, s, 6), '0', At(context, j, rupair::ru::kCase),
              At(context, j, rupair::ru::kGender), 1) ||
        In(At(context, j, rupair::kCodeFeature), "j0"))
        return 1;
    return 0;
}

// Flag C, the sentence start or a fitting neighbour gives an adjective. Otherwise mode 2 makes a
// verb reading and mode 1 leaves the word as it is.
void ResolveClassBracket(TranslationContext &context, int flagC, int sentenceStart, int mode) {
    const int i = Current(context);
    if (i == 0)
        return;
    // An adverb, particle or 't' word just before the sentence start makes
    // an adjective too. The passes set the start after a sentence end, so
    // for them the word there is that end and the test does not hold.
    const bool before = sentenceStart > 1 && In(ClassAt(context, sentenceStart - 1), "djt");
    if (flagC == 2 || i == sentenceStart || before || AdjectiveByNeighbours(context, i))
        ToAdjective(context, i);
    else if (mode == 2)
        ToVerbReading(context, i);
}

// The tests run from strongest to weakest and the first that holds decides, so a word agreeing
// with a group before it becomes a noun even if a pronoun test would also hold. In mode 1 a word
// that passes no test keeps its class.
void ResolveClassK(TranslationContext &context, int mode) {
    const int i = Current(context);
    if (i == 0)
        return;
    const int n = WordCount(context);
    const char prev = ClassAt(context, i - 1);
    const bool groupAgrees = At(context, i - 1, rupair::ru::adjective::kAttributive) ==
                                 static_cast<char>(platform::oem866("б")[0]) &&
                             AgreeWords(context, i - 1, i, 2);
    if (groupAgrees || (mode == 2 && In(prev, platform::oem866("viиэ").data()))) {
        ToNoun(context, i);
        return;
    }
    const char gender = At(context, i, 14);
    // A pronoun counts either with '1' in position 1 and an agreeing gender, or with '1' in
    // position 2, where gender is not looked at.
    const auto pronounBefore = [&](int k) {
        return ClassAt(context, k) == 'm' && ((At(context, k, rupair::kCodeFeature) == '1' &&
                                               Genders(At(context, k, 3), gender)) ||
                                              At(context, k, 2) == '1');
    };
    // The pronoun may stand directly before the word or one adverb further back; a marked adverb
    // before it is enough only when the word has '1' or 'v' in position 1.
    const bool adjective =
        i > 1 &&
        (pronounBefore(i - 1) ||
         (IsMarkedAdverb(context, i - 1) != 0 && In(At(context, i, rupair::kCodeFeature), "1v")) ||
         (prev == 'd' && pronounBefore(i - 2)));
    if (adjective) {
        ToAdjective(context, i);
        return;
    }
    if (prev == 't' && At(context, i - 1, 5) == 'u') {
        // The comma and the 'c' word both have to be in the chunk. With i = 4 and n = 6, words 5
        // and 6 can make a noun; with n = 5 there is no room for both and the word becomes an
        // adjective.
        if (i + 1 < n && ClassAt(context, i + 1) == ',' && ClassAt(context, i + 2) == 'c')
            ToNoun(context, i);
        else
            ToAdjective(context, i);
        return;
    }
    if (mode == 2)
        ToNoun(context, i);
}

// Takes no mode and leaves no word undecided: one that reaches the tests becomes either an
// adjective or a verb reading.
void ResolveClassY(TranslationContext &context, int flagC, int flagB, int sentenceStart) {
    const int i = Current(context);
    if (i == 0)
        return;
    const int n = WordCount(context);
    // A start outside the chunk is no word; tests of it and its neighbours fail.
    const int s = sentenceStart >= 1 && sentenceStart <= n ? sentenceStart : -8;
    // Such a word follows the tests of class '[' with one more for an adverb that opens the
    // sentence, and the verb reading is the fallback. For the other words below, the adjective is
    // the fallback.
    if (At(context, i, 12) == '3') {
        const bool adjective = flagC == 2 || i == s ||
                               (i == s + 1 && At(context, s, rupair::kCodeClass) == 'd') ||
                               AdjectiveByNeighbours(context, i);
        if (adjective)
            ToAdjective(context, i);
        else
            ToVerbReading(context, i);
        return;
    }
    const auto c = [&](int k) { return ClassAt(context, k); };
    const auto futureVerb = [&](int k) {
        return c(k) == 'v' && At(context, k, rupair::kCodeFeature) == 'f' &&
               At(context, k, 7) == static_cast<char>(platform::oem866("я")[0]);
    };
    const char complement = At(context, i, 21);
    // The first tests look at the place in the sentence. With the start at 4, word 4 is a verb,
    // word 5 is one after a 'j' or 'c' word, and word 6 is one when word 5 is 'd' and word 4 is
    // 'c'. The later ones look for a comma or future verb before the word, or for a pronoun or
    // complement after it. The last compares the case in position 17 with the next noun or
    // pronoun.
    const bool verb = flagB == 2 || i == s ||
                      (i == s + 1 && (CanBeAdverb(context, Index(s)) != 0 || In(c(s), "jc"))) ||
                      (i == s + 2 && In(c(s + 1), platform::oem866("dг").data()) &&
                       In(c(s), platform::oem866("jcщ").data())) ||
                      c(i - 1) == ',' || (c(i - 2) == ',' && c(i - 1) == 'd') ||
                      (c(i - 3) == ',' && In(c(i - 2), "jc") && c(i - 1) == 'd') ||
                      futureVerb(i - 1) || futureVerb(i - 2) ||
                      (c(i + 1) == 'm' && At(context, i + 1, rupair::kCodeFeature) == '1' &&
                       At(context, i + 1, 2) == '1') ||
                      (c(i + 1) == 'i' && In(complement, kComplementLetters.data())) ||
                      (i + 1 < n && c(i + 1) == ',' && In(complement, kComplementLetters.data()) &&
                       In(c(i + 2), platform::oem866("чj").data())) ||
                      (In(c(i + 1), "nm") && Agree(context, At(context, i, 17), '0',
                                                   At(context, i + 1, rupair::ru::kCase),
                                                   At(context, i + 1, rupair::ru::kGender), 3));
    if (verb)
        ToVerbReading(context, i);
    else
        ToAdjective(context, i);
}

// Decides between preposition and verb reading without a mode, so the word is settled on the first
// visit. The two tests for a verb come first and win over a governed word that follows.
void ResolveClassE6(TranslationContext &context) {
    const int i = Current(context);
    if (i == 0)
        return;
    const int n = WordCount(context);
    if (IsAdverbOfKindE(context, i - 1) != 0 || ClassAt(context, i + 1) == 'p') {
        ToVerbReading(context, i);
        return;
    }
    // The word governs across a 'b' word with '0' in position 1 when a noun or group member
    // follows that, or it governs the next word directly through position 6. The i < n test is
    // needed because an 'a' in position 6 would agree even with a missing word.
    const bool governs =
        (i + 1 < n && ClassAt(context, i + 1) == 'b' &&
         At(context, i + 1, rupair::kCodeFeature) == '0' &&
         IsNounOrGroupMember(context, i + 2) != 0) ||
        (i < n && Agree(context, At(context, i, 6), '0', At(context, i + 1, rupair::ru::kCase),
                        At(context, i + 1, rupair::ru::kGender), 3));
    if (governs)
        ToPreposition(context, i);
    else
        ToVerbReading(context, i);
}

namespace {

// The verdict of the class 0xE8 and 0xEE ladder: 0 none, 1 noun, 2 verb. A
// mode other than 2 is taken as mode 1, which may leave the word undecided.
int E8Verdict(TranslationContext &context, int i, int mode) {
    // The order of the tests is part of the rule: the first that holds returns, and later ones may
    // assume the earlier ones failed.
    const int n = WordCount(context);
    const auto c = [&](int k) { return ClassAt(context, k); };
    const char gender = At(context, i, 14);
    const char agreeing = At(context, i, 17);
    const bool infinitive = At(context, i, 11) == 'i';
    const auto modalVerb = [&](int k) { return c(k) == 'v' && At(context, k, 5) == 'm'; };
    // The word after takes the complement whose case position 17 names.
    const auto complementAt = [&](int k) {
        // A word that could also be read in case '2' is refused. With '4' in position 17 and table
        // lengths that cover the rows, case letter 'v' stands in row 4 but not in row 2 and is
        // accepted, while 'g' stands in both and is not.
        return In(c(k), "nm") &&
               !Agree(context, '2', '0', At(context, k, rupair::ru::kCase),
                      At(context, k, rupair::ru::kGender), 2) &&
               Agree(context, agreeing, '0', At(context, k, rupair::ru::kCase),
                     At(context, k, rupair::ru::kGender), 4);
    };

    // The word can be in case '2' and the word before governs that case, so it is a noun, unless
    // the word before is a marked adverb.
    if (i > 1 &&
        Agree(context, '2', '0', At(context, i, rupair::ru::kCase),
              At(context, i, rupair::ru::kGender), 2) &&
        At(context, i - 1, 6) == '2' && IsMarkedAdverb(context, i - 1) == 0)
        return 1;
    // Each path in this block returns, so a word after an 'a', 's' or 'e' word never reaches the
    // tests below. Without agreement, mode 1 gives 0 and mode 2 picks the noun only before a class
    // 'г' word.
    if (i > 1 && In(c(i - 1), "ase")) {
        if (infinitive && In(At(context, i - 1, 10), "lx"))
            return 2;
        if (AgreeWords(context, i, i - 1, 1))
            return 1;
        if (mode != 2)
            return 0;
        return c(i + 1) == static_cast<char>(platform::oem866("г")[0]) ? 1 : 2;
    }
    if (c(i - 1) == 'p')
        return 1;
    // A noun or marked pronoun of agreeing gender beside the word makes it a verb, as does a modal
    // verb beside an infinitive. The same head is then sought across one adverb, and after that
    // behind the word.
    if (i > 1 && (GenderedHeadAgrees(context, i - 1, gender) || (infinitive && modalVerb(i - 1))))
        return 2;
    if (c(i - 1) == 'd' && GenderedHeadAgrees(context, i - 2, gender))
        return 2;
    if (i < n && (GenderedHeadAgrees(context, i + 1, gender) || (infinitive && modalVerb(i + 1))))
        return 2;
    // After a marked adverb the ladder ends here: '1' or 'v' in position 1 gives a verb, and
    // anything else is left open in mode 1 and made a noun in mode 2.
    if (IsMarkedAdverb(context, i - 1) != 0) {
        if (In(At(context, i, rupair::kCodeFeature), "1v"))
            return 2;
        return mode != 2 ? 0 : 1;
    }
    // A '0' in position 17 is refused first, because it would equal a '0' case letter and pass as
    // agreement.
    if (i < n && agreeing != '0' && complementAt(i + 1))
        return 2;
    // The complement may stand behind one adjective, provided the two agree with each other.
    if (i + 1 < n && agreeing != '0' && c(i + 1) == 'a' && complementAt(i + 2) &&
        AgreeWords(context, i + 1, i + 2, 4))
        return 2;
    // An 'i' or 'v' word before that governs this word's case makes it a noun. This stands after
    // the complement tests, so a word with a complement of its own is already a verb.
    if (In(c(i - 1), "iv") &&
        Agree(context, At(context, i - 1, rupair::ru::verb::kGovernedCase), '0',
              At(context, i, rupair::ru::kCase), At(context, i, rupair::ru::kGender), 4))
        return 1;
    if (i < n && TestPosition10Ilwx(context, Index(i)) != 0)
        return c(i + 1) == 'i' ? 2 : 0;
    return 0;
}

} // namespace

// Turns the verdict of the ladder into a conversion, after a look at the 't' words on both sides.
void ResolveClassE8(TranslationContext &context, int mode) {
    const int i = Current(context);
    if (i == 0)
        return;
    const int n = WordCount(context);
    const auto c = [&](int k) { return ClassAt(context, k); };
    int v = E8Verdict(context, i, mode);
    // A 't' word before is asked only when the ladder gave no verdict. The one after is asked only
    // outside mode 2, and it makes a verb even of a word the ladder called a noun.
    if (v == 0 && c(i - 1) == 't' && At(context, i - 1, 5) == 'u') {
        v = i + 1 < n && c(i + 1) == ',' && c(i + 2) == 'c' ? 1 : 2;
    } else if (mode != 2 && c(i + 1) == 't' && At(context, i + 1, 5) == 'c') {
        v = 2;
    }
    // A verdict of 0 becomes a noun in mode 2 and leaves the word unchanged in mode 1.
    if (v == 2)
        ToVerbReading(context, i);
    else if (v == 1 || mode == 2)
        ToNoun(context, i);
}

// Chooses between adverb and preposition, and settles the word on every path. The tests that give
// a following noun to the verb before must run ahead of the preposition test, which would
// otherwise claim that noun.
void ResolveClassL(TranslationContext &context) {
    const int i = Current(context);
    if (i == 0)
        return;
    const int n = WordCount(context);
    const auto c = [&](int k) { return ClassAt(context, k); };
    const char prevGoverns = At(context, i - 1, 6);
    const bool verbalBefore = In(c(i - 1), kVerbalGovernors.data());
    if (c(i - 1) == 'p') {
        ToAdverb(context, i);
        return;
    }
    const int governed = FindGovernedNoun(context, i);
    // The noun after belongs to the verb before, not to this word.
    if (In(c(i + 1), platform::oem866("naesmы").data()) && governed == 0 && verbalBefore &&
        Agree(context, prevGoverns, '0', At(context, i + 1, rupair::ru::kCase),
              At(context, i + 1, rupair::ru::kGender), 1)) {
        ToAdverb(context, i);
        return;
    }
    // For a 'b' word the case and gender letters are read from the block at kFeatureBlock11. The
    // word must fit both this word and the verbal word before it, and the verbal word then gets
    // it.
    if (c(i + 1) == 'b' &&
        (Agree(context, At(context, i, 6), '0',
               At(context, i + 1, rupair::kFeatureBlock11 + rupair::ru::kCase),
               At(context, i + 1, rupair::kFeatureBlock11 + rupair::ru::kGender), 1) ||
         In(At(context, i + 1, rupair::kCodeFeature), "j0")) &&
        verbalBefore &&
        Agree(context, prevGoverns, '0',
              At(context, i + 1, rupair::kFeatureBlock11 + rupair::ru::kCase),
              At(context, i + 1, rupair::kFeatureBlock11 + rupair::ru::kGender), 1)) {
        ToAdverb(context, i);
        return;
    }
    // Both this word and the verb before could govern the next word. When the verb's position 6
    // agrees with that word and with position 6 of this one, the verb takes it and this word is an
    // adverb.
    if (governed == 1 && c(i - 1) == 'v' &&
        Agree(context, prevGoverns, '0', At(context, i + 1, rupair::ru::kCase),
              At(context, i + 1, rupair::ru::kGender), 1) &&
        Agree(context, prevGoverns, '0', At(context, i, 6), '0', 1)) {
        ToAdverb(context, i);
        return;
    }
    if (governed == 1) {
        ToPreposition(context, i);
        return;
    }
    // The i == n test is needed beside the set, since In is false for a missing word. Here the
    // adverb also loses its predicate and verb-group letters, unlike the one made by ToAdverb
    // below.
    if (i == n || In(c(i + 1), ",;.p!?")) {
        ConvertToPlainAdverb(context, i);
        DeleteReadingsOfClass(*context.words->Node(i), "!?");
        return;
    }
    ToAdverb(context, i);
}

// Decides between noun and verb without a mode; the verb is the fallback when nothing before the
// word calls for a noun.
void ResolveClassE9(TranslationContext &context) {
    const int i = Current(context);
    if (i == 0)
        return;
    const auto c = [&](int k) { return ClassAt(context, k); };
    // The word is picked by its letter at kClassPos, but one that has this letter at kCodeClass
    // too is left as it stands.
    if (At(context, i, rupair::kCodeClass) == static_cast<char>(platform::oem866("щ")[0]))
        return;
    // The first test means the first word of the chunk, not of a sentence. The others need a word
    // before it: a 'p' word, a feminine group member, an agreeing 'a', 'e' or 's' word, or an 'i'
    // or 'v' word that governs its case.
    const bool noun =
        i == 1 || c(i - 1) == 'p' ||
        (At(context, i - 1, rupair::ru::adjective::kAttributive) ==
             static_cast<char>(platform::oem866("б")[0]) &&
         At(context, i - 1, rupair::ru::adjective::kGender) == 'f') ||
        (In(c(i - 1), "aes") && AgreeWords(context, i - 1, i, 1)) ||
        (In(c(i - 1), "iv") &&
         Agree(context, At(context, i - 1, rupair::ru::verb::kGovernedCase), '0',
               At(context, i, rupair::ru::kCase), At(context, i, rupair::ru::kGender), 1));
    if (noun)
        ToNoun(context, i);
    else
        ToVerb(context, i);
}

} // namespace rexlat
