// Context rules C104 to C114: words that can be pronouns or adverbs, and words that can be
// adjectives or past participles (or verb forms of v feature 0 '1').
#include "homonyms/context_chain.h"
#include "homonyms/reading_tests.h"

namespace fexlat::homonyms {

bool ContextChain::C104() {
    return F(i, 'd', 1) == 'f' && i >= 2 && P1(i - 1) == ',' && i + 1 < w.n && H(i + 1, 'p') &&
           Keep('d');
}

// A pronoun-or-noun word: the pronoun unless "de" and a group that cannot be feminine follow.
bool ContextChain::C105() {
    // A word that passes Prem with the one before is left undecided here, since both outcomes
    // below would settle it.
    if (i >= 2 && Prem(i - 1, i))
        return false;
    const int g = G(i + 2);
    // The pronoun is also kept when the group after the 'd' preposition can be feminine. 'n' is
    // left for a group that cannot, and for the case where g is 0.
    if (i + 1 == w.n || F(i + 1, 'p', 1) != 'd' || (g != 0 && CanBeFeminine(w.c, w.P(g), 0) != 0))
        return Keep('m');
    return Keep('n');
}

bool ContextChain::C106() {
    // The two Ccf calls differ only in their last argument. 'm' is dropped when the call with 0
    // fails and the one with 1 succeeds; if both succeed, the word stays as it is.
    return i >= 2 && H(i - 1, 'v') && i + 2 < w.n && F(i + 1, 'p', 1) == 'd' && H(i + 2, 'm') &&
           F(i + 3, 'v', 0) == '0' && Ex(i + 3) && !Ccf(i - 1, 'v', i + 3, 0) &&
           Ccf(i - 1, 'v', i + 3, 1) && Drop('m');
}

bool ContextChain::C107() {
    if (F(i, 'm', 5) != 0xAF || i >= w.n || (F(i + 1, 'p', 1) != 'd' && F(i + 1, 't', 1) != 'c'))
        return false;
    if (H(i, 'a') && i >= 2 && H(i - 1, 'n'))
        return Keep('a');
    // The adverb needs both the 'd' preposition and d feature 0 'e'. Before a group it also needs
    // an 'n' reading at i + 2, while before a pronoun the two conditions are enough.
    const bool adverb = F(i + 1, 'p', 1) == 'd' && F(i, 'd', 0) == 'e';
    int last = 0;
    if (Group(i + 2, last) != 0)
        return adverb && H(i + 2, 'n') ? Keep('d') : Keep('m');
    if (H(i + 2, 'm'))
        return adverb ? Keep('d') : Keep('m');
    return false;
}

bool ContextChain::C108() {
    return i < w.n && F(i, 'm', 5) == 0xAF &&
           (F(i + 1, 'p', 1) == 'd' || F(i + 1, 't', 1) == 'c') && !GovNext(i, 'a') && Drop('a');
}

bool ContextChain::C109() {
    return F(i, 'd', 1) == 0xE8 && i < w.n && U(i + 1) && GovKind(i + 1, 'v', 'd') && Keep('m');
}

bool ContextChain::C110() {
    return (H(i, 'd') || H(i, 'a')) && i < w.n && In(kAdhij, F(i, 'm', 2)) && H(i + 1, 'v') &&
           Sva(i, i + 1) && (i == 1 || (U(i - 1) && In(".?!;:cj", P1(i - 1)))) && Keep('m');
}

bool ContextChain::C111() {
    return i < w.n && UH(i + 1, 'p') && !Gov(i, 'd', i + 1) &&
           (i < 2 || (!H(i - 1, 'v') && !H(i - 1, 'd') && !H(i - 1, 'e'))) && Drop('d');
}

bool ContextChain::C112() {
    return i >= 2 && ClassTest(HasClassEE, i - 1) && (H(i + 1, 'p') || F(i + 1, 't', 1) == 'c') &&
           Gov(i, 'a', i + 1) && Keep('a');
}

// Adjective, past participle or verb form: what follows decides, and after a comma the frame
// of the sentence.
bool ContextChain::C113() {
    const bool e = H(i, 'e');
    const bool v1 = F(i, 'v', 0) == '1';
    if (!e && !v1)
        return false;
    int f = 0;
    const int a = GroupBefore(i, f);
    // The rule works only after a settled group, at the start of a sentence or after a comma;
    // anywhere else the frame to the left is too open to decide.
    if (!(a != 0 && U(a)) && i != 1 && !SentEnd(i - 1) && P1(i - 1) != ',')
        return false;
    // An opening quote or bracket is skipped, so the group is looked for at i + 2 instead of i +
    // 1.
    const int s = i + 1 < w.n && (P1(i + 1) == '"' || P1(i + 1) == '(') ? i + 2 : i + 1;
    int m = G(s);
    // A group headed by a pronoun outside kBdeij is treated as no group, because it cannot be the
    // object of this word.
    if (m != 0 && H(m, 'm') && !In(kBdeij, F(m, 'm', 2)))
        m = 0;
    if (Gov(i, 'a', i + 1)) {
        // Both drops are carried out before the results are joined, so a word with both readings
        // loses them in one pass.
        const bool dropE = e && Drop('e');
        const bool dropV = v1 && Drop('v');
        return dropE || dropV;
    }
    if (m != 0 && a == 0)
        return Keep('a');
    if ((e && (Gov(i, 'e', i + 1) || Ccf(i, 'e'))) || (v1 && (Gov(i, 'v', i + 1) || Ccf(i, 'v'))))
        return Drop('a');
    if (H(i + 1, 'p') && F(i + 1, 'p', 1) != 'd')
        return v1 ? Keep('a') : Drop('a');
    // A comma after the word counts as no comma when the group before itself follows a comma, a
    // conjunction or a preposition.
    if (P1(i + 1) != ',' ||
        (a != 0 && f > 1 && (P1(f - 1) == ',' || H(f - 1, 'c') || H(f - 1, 'p')))) {
        if (m != 0 && F(s, 'p', 1) != 'd' &&
            ((e && F(i, 'e', 4) != '0') || (v1 && F(i, 'v', 4) != '0')))
            return Drop('a');
        if (!e) {
            if (v1 && H(i + 1, 'd'))
                return U(i + 1) ? Drop('a') : Drop('v');
            return Drop('v');
        }
        return Drop('e');
    }
    // A comma follows the word.
    bool x = false;
    // z may begin at 0 or below for an early word, which is why it is tested against 1 before
    // being used as a position.
    int z = i - 2;
    while (z > 1 && !SentEnd(z))
        --z;
    if (z >= 1 && F(z, 't', 1) == 'b' && F(z + 1, 'n', 2) == 'm')
        x = true;
    else if (SentenceInitialParticipleFrame(w.c, w.P(i)) != 0 ||
             InitialGroupParticipleFrame(w.c, w.P(i)) != 0)
        return Drop('a');
    if (F(i, 'v', 4) != '0' && v1) {
        // Coordinated forms are passed two positions at a time: with i = 4, a comma at 5 and such
        // a form at 6, o ends at 6 and what follows the whole series is examined.
        int o = i;
        while (o + 1 < w.n && CommaOrC(o + 1) && F(o + 2, 'v', 0) == '1')
            o += 2;
        if (G(o + 1) != 0)
            x = !H(o + 2, 'v') ? true : !In(kAdhij, F(o + 1, 'm', 2));
        if (P1(o + 1) == ',') {
            for (int k = o + 3; k + 1 < w.n && !SentEnd(k); ++k) {
                if (P1(k) != ',')
                    continue;
                if ((G(k + 1) == 0 && !H(k + 1, 'm')) || (H(k + 2, 'v') && !H(k + 1, 't'))) {
                    if (H(k + 1, 'p') && Gov(i, 'v', k + 1))
                        return Drop('a');
                } else {
                    x = true;
                }
                // Only the first comma found after the series is judged; later ones have no say.
                break;
            }
        }
    }
    // x collects the signs of a verbal frame, so it costs the adjective; without one the verbal
    // reading goes, the participle before the verb form.
    if (x)
        return Drop('a');
    return !e ? Drop('v') : Drop('e');
}

bool ContextChain::C114() {
    return i < w.n && Gov(i, 'e', i + 1) && !Gov(i, 'a', i + 1) && Drop('a');
}

} // namespace fexlat::homonyms
