// Context rules C115 to C136, the final ladder: pronoun and adverb words by their neighbours,
// conjunction-or-preposition words by what governs them and what follows, possessives,
// articles, and last the preposition readings.
#include "homonyms/context_chain.h"
#include "homonyms/reading_tests.h"

namespace fexlat::homonyms {

bool ContextChain::C115() {
    if (i + 1 >= w.n || !FollowsQual(i + 1))
        return false;
    int last = 0;
    if (Group(i + 2, last) == 0 && !H(i + 2, 'm'))
        return false;
    // Exactly one of the two features must be present for a decision. With both, or with neither,
    // the rule answers false and leaves the word to the next one.
    const bool m5 = F(i, 'm', 5) == 0xAF;
    const bool a3 = F(i, 'a', 3) == 's';
    if (m5 && !a3)
        return Keep('m');
    if (!m5 && a3)
        return Keep('a');
    return false;
}

bool ContextChain::C116() {
    // Feature 4 equal to '0' without class EE is the very case C117 refuses, so for a word after a
    // verb the two rules split the ground between them.
    return In(kBdeij, F(i, 'm', 2)) && i >= 2 && F(i - 1, 'v', 4) == '0' && U(i - 1) &&
           !ClassTest(HasClassEE, i - 1) && Keep('d');
}

// An object pronoun or adverb after a verb.
bool ContextChain::C117() {
    if (H(i, 's') || F(i, 'd', 1) == 0xE8 || !In(kBdeij, F(i, 'm', 2)) || F(i, 'm', 3) == 'e' ||
        i < 2 || !H(i - 1, 'v') || (F(i - 1, 'v', 4) == '0' && !ClassTest(HasClassEE, i - 1)))
        return false;
    // z stands for the pronoun and starts true; the checks to the right and to the left can only
    // turn it false, which gives the adverb.
    bool z = true;
    int r = i + 1;
    // Adverbs and 'k' words are stepped over, so a group behind them still counts as following the
    // verb and speaks against the pronoun.
    while (r < w.n && (H(r, 'd') || H(r, 'k')))
        ++r;
    if (r < w.n && G(r) != 0)
        z = false;
    for (int k = i - 2; k >= 2 && z; --k) {
        if (H(k, 'd') || H(k, 'k'))
            continue;
        // An earlier pronoun of the same kinds, met before the walk stops, has already taken the
        // place, so this word becomes the adverb.
        if (In(kBdeij, F(k, 'm', 2))) {
            z = false;
            break;
        }
        // Stopping here leaves z true. The walk goes on past a word of class EE or EF when i - 1
        // has an 'e' reading or Pos(k, 27) is 'e', and past any word when v feature 0 of i - 1 is
        // '0' or Pos(k, 2) is '*'.
        if ((!ClassTest(HasClassEEOrEF, k) || (!H(i - 1, 'e') && Pos(k, 27) != 'e')) &&
            F(i - 1, 'v', 0) != '0' && Pos(k, 2) != '*')
            break;
    }
    return z ? Keep('m') : Keep('d');
}

bool ContextChain::C118() {
    if (i < 3 || !H(i - 1, 'a') || !H(i - 1, 'd') || !H(i - 2, 'v'))
        return false;
    // The conditional operator binds more loosely than the || before it, so either test alone is
    // enough to drop 'd'.
    return Tcoc(i - 2, 'v', 'n') || ClassTest(HasClassEE, i - 2) ? Drop('d') : Drop('n');
}

bool ContextChain::C119() {
    if (!w.SentStart(i))
        return false;
    // A settled pronoun right after the word that passes Sva with it is taken as its subject, so
    // the conjunction goes. At a sentence start any other follower drops the verb, so one of the
    // two readings is always the target.
    return UH(i + 1, 'm') && Sva(i + 1, i) ? Drop('c') : Drop('v');
}

bool ContextChain::C120() {
    return i >= 3 && CommaOrC(i - 1) && UH(i - 2, 'n') && Agr(i - 2, 'n', i, 'e') &&
           (Gov(i, 'e', i + 1) || Ccf(i, 'e')) && Keep('e');
}

// Adverbs coordinated with a settled adverb of the same kind.
bool ContextChain::C121() {
    const unsigned char d0 = F(i, 'd', 0);
    const bool before = i >= 3 && CommaOrC(i - 1) && U(i - 2) && F(i - 2, 'd', 0) == d0;
    const bool after = i + 1 < w.n && CommaOrC(i + 1) && U(i + 2) && F(i + 2, 'd', 0) == d0;
    return (before || after) && Keep('d');
}

// An adverb before a comma: the word before the next comma or sentence mark is a settled
// adverb of the same kind.
bool ContextChain::C122() {
    if (P1(i + 1) != ',')
        return false;
    int k = i + 2;
    while (k <= w.n && !In(",.?!", P1(k)))
        ++k;
    // The search may run out with k = w.n + 1, which the bound rejects. With i = 2 and commas at 3
    // and 6, k stops at 6 and the adverb is looked for at 5.
    return k <= w.n && U(k - 1) && F(k - 1, 'd', 0) == F(i, 'd', 0) && Keep('d');
}

bool ContextChain::C123() {
    return (i < 2 || !Prem(i - 1, i)) && Keep('p');
}

bool ContextChain::C124() {
    return UH(i + 1, 'n') && Keep('s');
}

bool ContextChain::C125() {
    return H(i + 1, 'n') && Keep('s');
}

// A conjunction-or-preposition word that the word before governs: a conjunction only when a
// subject and a verb follow.
bool ContextChain::C126() {
    if (i < 2 || !U(i - 1))
        return false;
    const int b = i - 1;
    const bool governed = (H(b, 'v') && (Gov(b, 'v', i) || F(b, 'v', 3) == 's')) ||
                          (H(b, 'e') && (Gov(b, 'e', i) || F(b, 'e', 3) == 's')) ||
                          (H(b, 'n') && Gov(b, 'n', i)) || (H(b, 'd') && Gov(b, 'd', i)) ||
                          (H(b, 'a') && Gov(b, 'a', i));
    if (!governed)
        return false;
    // s is the last position of the possible subject. It stays 0 when nothing suitable follows, or
    // when the next word has a pronoun reading outside kAdhij, and then the preposition is kept.
    int s = 0;
    if (In(kAdhij, F(i + 1, 'm', 2))) {
        s = i + 1;
    } else if (!H(i + 1, 'm')) {
        int last = 0;
        if (Group(i + 1, last) != 0)
            s = last;
    }
    if (s != 0) {
        // One object pronoun may stand between subject and verb. With i = 3, a group ending at 5
        // and such a pronoun at 6, s becomes 6 and the verb is expected at 7.
        if (In(kBdeij, F(s + 1, 'm', 2)))
            ++s;
        if (s < w.n && H(s + 1, 'v'))
            return Keep('c');
    }
    return Keep('p');
}

bool ContextChain::C127() {
    if (F(i, 'c', 1) != 'c')
        return false;
    if (i >= 2 && (F(i - 1, 'v', 3) == 's' || F(i - 1, 'e', 3) == 's'))
        return Keep('p');
    int a = 0;
    GroupBefore(i, a);
    // The climb goes from group to group over 'd' prepositions until a word with feature 3 equal
    // to 's' stands before one. With groups at 6 to 7 and 3 to 4, a 'd' word at 5 and i = 8, a
    // goes from 6 to 3 and position 2 is tested next.
    for (int rounds = 0; a > 1 && rounds < w.n; ++rounds) {
        if (F(a - 1, 'v', 3) == 's' || F(a - 1, 'e', 3) == 's')
            return Keep('p');
        if (a < 3 || F(a - 1, 'p', 1) != 'd')
            break;
        int next = 0;
        GroupBefore(a - 1, next);
        // Each step must move a to the left, otherwise the loop would examine the same group
        // again.
        if (next == 0 || next >= a)
            break;
        a = next;
    }
    return false;
}

bool ContextChain::C128() {
    return F(i, 'c', 1) == 'c' && i >= 2 && i < w.n && UH(i - 1, 'n') &&
           (H(i + 1, 'm') || G(i + 1) != 0) && U(i + 1) && Keep('c');
}

bool ContextChain::C129() {
    return F(i, 'j', 1) == 'a' && !KeepTest(TestKeepReadingD, i) && Drop('d');
}

bool ContextChain::C130() {
    return i >= 2 && P1(i - 1) == ',' && Keep('j');
}

bool ContextChain::C131() {
    return i >= 2 && H(i - 1, 'h') && Keep('n');
}

// An article-or-pronoun before a pronoun: the first settled word after them, over adverbs,
// tells a verb (the pronoun) from anything else (the article).
bool ContextChain::C132() {
    if (i >= w.n || !H(i + 1, 'm'))
        return false;
    for (int k = i + 2; k < w.n && U(k); ++k) {
        if (H(k, 'd'))
            continue;
        // The second part is an exception to the verb test: a pronoun with m feature 1 'f' and
        // feature 3 '0' that agrees with the article keeps 't' even before a verb.
        if (!H(k, 'v') ||
            (F(i + 1, 'm', 1) == 'f' && F(i + 1, 'm', 3) == '0' && Agr(i, 't', i + 1, 'm')))
            return Keep('t');
        return Keep('m');
    }
    return false;
}

bool ContextChain::C133() {
    if (F(i, 'd', 0) != 'b' || i < 2 || F(i - 1, 'n', 3) != 'q')
        return false;
    int a = 0;
    GroupBefore(i - 1, a);
    // A group that begins at position 1, or none at all, has no word before it to test, so a < 2
    // counts as success.
    return (a < 2 || F(a - 1, 'v', 4) == '0') && Keep('d');
}

bool ContextChain::C134() {
    int last = 0;
    return i < w.n && U(i + 1) && (Group(i + 1, last) != 0 || H(i + 1, 'm')) && Keep('p');
}

bool ContextChain::C135() {
    return ReadingFeatureV0Is1(w.c, w.P(i)) != 0 && !KeepTest(TestKeepReadingV, i) && Keep('d');
}

bool ContextChain::C136() {
    if (H(i, 'e') && H(i, 'm'))
        return Keep('m');
    // With c feature 1 other than 's' the conjunction wins at once. With 's' it needs both the
    // keep test and the absence of a subject.
    if (H(i, 'c') && H(i, 'v') &&
        ((KeepTest(TestKeepReadingC, i) && Subject(i) == 0) || F(i, 'c', 1) != 's'))
        return Keep('c');
    if (H(i, 'n') && F(i, 'v', 0) == '0' && i >= 2 && H(i - 1, 't'))
        return Keep('n');
    // The preposition rule.
    const unsigned char p1 = F(i, 'p', 1);
    // The return settles this case both ways: 'p' is dropped only when the next word has v feature
    // 0 '0' and the verb before passes Ccf with it, and is kept otherwise.
    if (p1 == 'c' && i < w.n && G(i + 1) != 0 && i >= 2 && UH(i - 1, 'v'))
        return F(i + 1, 'v', 0) == '0' && Ccf(i - 1, 'v', i + 1) ? Drop('p') : Keep('p');
    if (i + 1 < w.n && p1 == 'j' && F(i + 1, 'p', 1) == 'd' && F(i + 2, 'v', 0) == '0' && U(i + 2))
        return Keep('p');
    return false;
}

} // namespace fexlat::homonyms
