// Context rules C1 to C41: mostly whether a word that can be a verb is one, from the subject
// pronoun before it, the verb that already governs the clause, the noun group around it and
// the preposition or complement after it.
#include "homonyms/context_chain.h"
#include "homonyms/reading_tests.h"

namespace fexlat::homonyms {

// A subject pronoun before the verb decides; object pronouns and adverbs are passed over.
bool ContextChain::C1() {
    if (F(i, 'c', 1) == 's')
        return false;
    // Scans left and gives up at the first word that neither decides nor may be passed over, so a
    // pronoun behind such a word has no effect.
    for (int z = i - 1; z >= 1; --z) {
        const unsigned char m2 = F(z, 'm', 2);
        // A form in both the subject list and an object list is judged by its place: with i = 5 it
        // is passed over as an object at 4 but decides as a subject at 3.
        const bool objectLike = In(kBdeij, m2) || In("cdeg", m2);
        // A preposition just before the pronoun reverses the verdict, since the pronoun then
        // belongs to the preposition.
        if (H(z, 'm') && U(z) && In(kAdhij, m2) && (!objectLike || z < i - 1))
            return z > 1 && H(z - 1, 'p') ? Drop('v') : Keep('v');
        if (H(z, 'm') && (U(z) || H(z, 't') || H(z, 's')) && objectLike)
            continue;
        if (H(z, 'd') && (U(z) || F(z, 'd', 1) == 0xE8))
            continue;
        return false;
    }
    return false;
}

// The clause's verb already stands before: a noun group after it, then only ambiguous adverbs
// or pronouns up to the word.
bool ContextChain::C2() {
    if (v == 0 || ReadingFeatureVThrough(w.c, w.P(v), 4) == '0' || F(i, 'v', 0) == '1')
        return false;
    // This moves v itself, which is not local to the rule, to the participle after it; the new
    // position stays in force even when the rule then returns false.
    if (ClassTest(HasClassEEOrEF, v) && H(v + 1, 'e'))
        v = v + 1;
    int last = 0;
    if (Group(v + 1, last) == 0 || last == 0)
        return false;
    // With v = 2 and a group at 3 to 4, z starts at 5; an ambiguous adverb there brings it to 6,
    // and the rule fires if i is 6. A group that reaches i puts z past it, so the last test fails.
    int z = last + 1;
    while (z < i && (H(z, 'd') || H(z, 'm')) && !U(z))
        ++z;
    return z == i && Drop('v');
}

bool ContextChain::C3() {
    if (!H(i, 'n') && !H(i, 'a') && !H(i, 'e'))
        return false;
    if (In("01", F(i, 'v', 0)))
        return false;
    const int s = NominalRunStart(i - 1);
    int last = 0;
    const int head = s == 0 ? 0 : Group(s, last);
    if (s == 0 || head == 0)
        return false;
    // The group after the preposition takes in the word. That counts against the verb when the
    // word is the head, when no noun before the preposition can own it, or when an
    // adjective-capable head precedes a word with n. Otherwise the rule ends here without trying
    // the two tests below.
    if (last >= i && s > 1 && UH(s - 1, 'p')) {
        if (head == i || s < 3 || (!H(s - 2, 'n') && Fahn(s - 1, 0) == 0) ||
            (head < i && H(head, 'a') && H(i, 'n')))
            return Drop('v');
        return false;
    }
    if (s > 2 && UH(s - 1, 'p') && UH(s - 2, 'v') && F(s - 2, 'v', 4) != '0')
        return Drop('v');
    if (last >= i && s > 1 && H(s - 1, 'p') && H(s - 1, 'v') && F(s - 1, 'v', 4) != '0')
        return Drop('v');
    return false;
}

bool ContextChain::C4() {
    if (i < 2 || !Prem(i - 1, i) || i >= w.n || In("ac", F(i, 'a', 2)) || !CommaOrC(i + 1))
        return false;
    const int head = G(i + 2);
    return head != 0 && UH(head, 'n') && Keep('n');
}

bool ContextChain::C5() {
    return F(i, 'v', 0) != '1' && i >= 2 && UH(i - 1, 'n') && i < w.n && UH(i + 1, 'v') &&
           Drop('v');
}

// A verb followed by its object.
bool ContextChain::C6() {
    if (Subject(i) == 0 && !H(i, 'e') && !In("01", F(i, 'v', 0)))
        return false;
    if (i < 2 || !U(i - 1))
        return false;
    if (!H(i - 1, 'n') && Fahn(i, 0) == 0 && !(H(i - 1, 'm') && In(kAdhij, F(i - 1, 'm', 2))))
        return false;
    if (!KeepTest(TestKeepReadingV, i) || F(i, 'v', 4) == '0')
        return false;
    if (i < w.n && (F(i + 1, 'm', 6) == '-' || F(i + 1, 'p', 1) == 'd' ||
                    (F(i + 1, 't', 1) == 'c' && (H(i, 'a') || H(i, 'n')))))
        return false;
    const auto objectGroup = [&](int g) {
        return g != 0 && ((H(g, 'n') && F(g, 'n', 3) != 'q') || In(kBdeij, F(g, 'm', 2)));
    };
    bool found = false;
    int b = i + 1;
    // Steps over unambiguous adverbs and prepositional groups to reach an object. With an adverb
    // at i + 1 and a preposition at i + 2 whose group ends at i + 4, the next place tried is i +
    // 5.
    for (int z = i + 1;;) {
        if (Ex(z) && (objectGroup(G(z)) || QualFollows(z) || F(z, 'j', 1) == 'e')) {
            found = true;
            break;
        }
        if (UH(z, 'd')) {
            ++z;
            continue;
        }
        int last = 0;
        const int head = UH(z, 'p') ? Group(z + 1, last) : 0;
        // The last > z test makes sure the jump goes right; without progress the loop would not
        // end.
        if (head != 0 && last > z && (H(head, 'n') || In(kBdeij, F(head, 'm', 2)))) {
            z = last + 1;
            continue;
        }
        b = z;
        break;
    }
    // A stop at a comma may open an insertion, so the object is looked for after the next comma:
    // with commas at 5 and 9 the group is tried from 10. A sentence end or a bracket in between
    // ends the search without an object.
    if (!found && b < w.n && P1(b) == ',' && !H(b + 1, 'c') && !H(b + 1, 'j')) {
        for (int k = b + 1; k < w.n; ++k) {
            if (P1(k) == ',') {
                const int g = G(k + 1);
                found = (g != 0 && (H(g, 'n') || In(kBdeij, F(g, 'm', 2)))) || QualFollows(k);
                break;
            }
            if (SentEnd(k) || P1(k) == '(' || P1(k) == ')')
                break;
        }
    }
    // A missing object does not cost the word its v reading; the one change possible here is to
    // drop n when an unambiguous head is found.
    if (!found) {
        const int head = H(i, 'n') ? Fahn(i, 0) : 0;
        return head != 0 && U(head) && Drop('n');
    }
    const int subject = Subject(i);
    const int c = subject != 0 ? RunStart(subject) : 0;
    const int g = Group1();
    if (ClassTest(HasClassEFOrPV, i) && H(i, 'p') && g != 0 && In("e\xAFq", F(g, 'n', 3)))
        return Keep('p');
    if (g != 0 && H(i, 'a') && P1(g) == 'o')
        return Keep('a');
    if (H(i, 'p') && F(i, 'v', 0) == '1' && g != 0 && H(g, 'm'))
        return Keep('p');
    if (subject != 0 || In("01", F(i, 'v', 0))) {
        if (c > 2 && U(c - 1) && H(c - 2, 'v') && (H(c - 1, 'p') || H(c - 1, 'v')))
            return Drop('v');
        // A verb right before the subject group, or one adverb earlier, claims that group as its
        // own object. For a group starting at 4 the verb is at 3, or at 2 with the adverb at 3.
        if (subject != 0 && ((c > 1 && H(c - 1, 'v') && F(c - 1, 'v', 4) != '0') ||
                             (c > 2 && H(c - 1, 'd') && H(c - 2, 'v') && F(c - 2, 'v', 4) != '0')))
            return Drop('v');
        return Keep('v');
    }
    // Reached without a subject and with v feature 0 neither '0' nor '1'; the first test of the
    // rule then guarantees that the word still has an e reading to fall back on.
    return Drop('v');
}

bool ContextChain::C7() {
    const int g = Group1();
    // Word and group must carry the same mark in column 29, the quote or bracket state that C41
    // also reads, so a group across a quote boundary is not taken as an object.
    if (F(i, 'v', 4) == '0' || g == 0 || Pos(i, 29) != Pos(g, 29) || H(g, 'a'))
        return false;
    if (i < w.n && U(i + 1) && (H(i + 1, 'p') || F(i + 1, 't', 1) == 'c'))
        return false;
    if (i >= 3 && (F(i - 1, 'p', 1) == 'd' || F(i - 1, 't', 1) == 'c' || F(i - 1, 'p', 1) == 'c'))
        return false;
    if (i >= 2) {
        const unsigned char f = First(i - 1);
        if (IsQuoteChar(w.c, f) || IsBracketChar(w.c, f))
            return false;
    }
    if (H(g, 'm') && In("dj", F(g, 'm', 2)))
        return false;
    if (i >= 2 && Prem(i - 1, i))
        return false;
    return Drop('n');
}

// A subject pronoun before an ambiguous verb word: both settle.
bool ContextChain::C8() {
    if (F(i, 'm', 1) != '1' || i >= w.n || P1(i + 1) != 0xEE || !IsAmbiguous(w.c, w.P(i + 1)) ||
        !KeepTest(TestKeepReadingM, i) || !KeepTest(TestKeepReadingV, i + 1))
        return false;
    // Both calls run before the results are joined; writing them straight into the || would skip
    // the second word whenever the first call returned true.
    const bool m = Keep('m');
    const bool next = Keep('v', i + 1);
    return m || next;
}

bool ContextChain::C9() {
    if (F(i, 'n', 2) != 'f' || i >= w.n)
        return false;
    const unsigned char n2 = F(i + 1, 'n', 2);
    return (H(i + 1, 'h') || In("jbcdegi\xED", n2) || F(i + 1, 'a', 3) == 'x') && Keep('n');
}

bool ContextChain::C10() {
    // The noun goes because it does not govern the preposition after it, whatever the verb does.
    // C16 also asks that the verb govern it, but tolerates a premodifier before the word if that
    // premodifier is ambiguous.
    return i < w.n && i != 1 && !SentEnd(i - 1) && !Prem(i - 1, i) && F(i - 1, 'p', 1) != 'd' &&
           F(i - 1, 'v', 4) == '0' && U(i + 1) && H(i + 1, 'p') && F(i + 1, 'p', 1) != 'd' &&
           !Gov(i, 'n', i + 1) && Drop('n');
}

bool ContextChain::C11() {
    if (F(i, 'v', 0) != '1' || H(i, 'a') || i < 2 || P1(i - 1) != ',')
        return false;
    if (!H(i - 2, 'n') && Fahn(i - 2, 0) == 0)
        return false;
    if (H(i + 1, 'v') || H(i + 1, 'a') || SentEnd(i + 1))
        return false;
    if (F(i, 'n', 5) == 'p' && F(i - 2, 'n', 5) == 'n')
        return Keep('n');
    return Keep('v');
}

bool ContextChain::C12() {
    return F(i, 'v', 0) == '0' && i >= 2 && U(i - 1) && F(i - 1, 'v', 3) == 'y' && Keep('v');
}

bool ContextChain::C13() {
    return F(i, 'v', 0) == '0' && i >= 2 && UH(i - 1, 'p') && Pos(i - 1, 3) == '^' && Keep('v');
}

bool ContextChain::C14() {
    if (i >= w.n || H(i, 'c') || !U(i + 1))
        return false;
    if (F(i, 'v', 0) == '1' && H(i, 'a') && H(i + 1, 'p'))
        return false;
    if (!H(i + 1, 'p') && F(i + 1, 't', 1) != 'c')
        return false;
    if (Ccf(i, 'v') || H(i, 'e') || Gov(i, 'v', i + 1))
        return false;
    const unsigned char v4 = F(i, 'v', 4);
    if (v4 != '0' && Group1() != 0 && !H(i + 1, 'p'))
        return false;
    const int g = G(i + 2);
    // After a verb whose feature 4 is not '0', de plus a group that can be feminine, or whose head
    // has n feature 3 'm', may still be the verb's object and blocks the drop.
    const bool noFeminineGroup = v4 == '0' || i + 2 >= w.n || F(i + 1, 'p', 1) != 'd' || g == 0 ||
                                 (CanBeFeminine(w.c, w.P(g), 'n') == 0 && F(g, 'n', 3) != 'm');
    const bool noNounComplement =
        !H(i, 'n') || Gov(i, 'n', i + 1) || F(i + 1, 'p', 1) == 'd' || F(i + 1, 't', 1) == 'c';
    return noFeminineGroup && noNounComplement && Drop('v');
}

bool ContextChain::C15() {
    return F(i, 'v', 0) != '0' && i >= 4 && H(i - 1, 'm') && H(i - 1, 't') && UH(i - 2, 'v') &&
           F(i - 2, 'v', 4) != '0' && Drop('v');
}

bool ContextChain::C16() {
    return i < w.n && U(i + 1) && i != 1 && !SentEnd(i - 1) && (!U(i - 1) || !Prem(i - 1, i)) &&
           F(i - 1, 'v', 4) == '0' && H(i + 1, 'p') && F(i + 1, 'p', 1) != 'd' &&
           Gov(i, 'v', i + 1) && !Gov(i, 'n', i + 1) && Drop('n');
}

// Article, verb word, article-or-pronoun, verb word: the earlier verb word is the noun.
bool ContextChain::C17() {
    if (i < 4 || !H(i - 3, 't') || !H(i - 2, 'v') || !H(i - 1, 't') || !H(i - 1, 'm') ||
        F(i, 'v', 0) == '0')
        return false;
    // The change may land on a word other than i: the earlier word becomes the noun if it can, and
    // otherwise the current word does.
    return H(i - 2, 'n') ? Keep('n', i - 2) : Keep('n');
}

bool ContextChain::C18() {
    return i < w.n && Ccf(i, 'v') && F(i, 'c', 1) != 's' && (!H(i, 'n') || !Ccf(i, 'n')) &&
           (!H(i, 'a') || !Ccf(i, 'a')) && Keep('v');
}

bool ContextChain::C19() {
    if (F(i, 'v', 0) != '0')
        return false;
    // C12 accepts such a verb directly before the infinitive; this walk also finds it behind
    // pronouns and adverbs. The first other word ends the walk and leaves the adjective test
    // below.
    for (int z = i - 1; z >= 1; --z) {
        if (F(z, 'v', 3) == 'y' && U(z))
            return Keep('v');
        if (!H(z, 'm') && !H(z, 'd'))
            break;
    }
    return i >= 2 && UH(i - 1, 'a') && Drop('v');
}

bool ContextChain::C20() {
    if (i >= w.n || !U(i + 1))
        return false;
    int s = i + 1;
    int last = 0;
    // The competing verb may stand behind one prepositional group: with i = 3, a preposition at 4
    // and a group ending at 6, s becomes 7 and that word is tested.
    if (i + 1 < w.n && H(i + 1, 'p') && Group(i + 2, last) != 0 && last != 0)
        s = last + 1;
    return UH(s, 'v') && F(s, 'v', 0) != '0' && Drop('v');
}

bool ContextChain::C21() {
    if (i >= w.n || !UH(i + 1, 'a'))
        return false;
    return Tcoc(i, 'v', 'a') ? Keep('v') : Drop('v');
}

bool ContextChain::C22() {
    // After an article-or-pronoun the verdict is the opposite of C21 on the same verb and
    // adjective, so the order in which the two rules run can change the result.
    return i < w.n && UH(i + 1, 'a') && Tcoc(i, 'v', 'a') && i >= 2 && H(i - 1, 'm') &&
           H(i - 1, 't') && Drop('v');
}

bool ContextChain::C23() {
    return i >= 2 && UH(i - 1, 'n') && i + 1 < w.n && U(i + 1) && CommaOrC(i + 1) &&
           UH(i + 2, 'a') && Keep('a');
}

bool ContextChain::C24() {
    return !ClassTest(HasClassEFOrPV, i) && !ClassTest(HasClassEE, i) && i >= 2 && H(i - 1, 't') &&
           H(i - 1, 'm') && i < w.n && UH(i + 1, 'e') && Drop('v');
}

bool ContextChain::C25() {
    if (i < 2 || !Prem(i - 1, i))
        return false;
    int z = i - 1;
    // Goes left over the word's premodifiers: with two of them at 3 and 4 before i = 5, the class
    // test is made on word 2.
    while (z > 1 && Prem(z, i))
        --z;
    return ClassTest(HasClassEE, z) && Drop('v');
}

// Whether a noun + "de" before the word hangs on a verb, participle or adjective that takes
// an infinitive: the noun itself, the chain of noun groups to the left, or the chain of
// prepositional groups.
bool ContextChain::GovernorOfInfinitive() {
    if (Ccf(i - 2, 'n', i))
        return true;
    int start = 0;
    // First pass, over groups joined by de. With i = 9, de at 8, a group from 6, de at 5 and a
    // group from 3, it tests word 5 and then word 2 as the governor. The bound on rounds ends the
    // walk even if a group fails to move left.
    for (int z = i - 1, rounds = 0; rounds < w.n; ++rounds) {
        GroupBefore(z, start);
        const int a = start;
        if (a == 0 || a >= z + 1)
            break;
        if ((H(a - 1, 'v') && F(a - 1, 'v', 4) != '0' && Ccf(a - 1, 'v', i)) ||
            (H(a - 1, 'e') && F(a - 1, 'e', 4) != '0' && Ccf(a - 1, 'e', i)))
            return true;
        if (a < 3 || F(a - 1, 'p', 1) != 'd')
            break;
        z = a - 1;
    }
    GroupBefore(i - 1, start);
    // Second pass, from the same group again, for a governor one preposition away: the word before
    // the preposition must both govern it and accept the infinitive at i.
    for (int a = start, rounds = 0; a >= 3 && H(a - 1, 'p') && rounds < w.n; ++rounds) {
        const int p = a - 1;
        for (char l : {'v', 'e', 'a'})
            if (H(p - 1, l) && Gov(p - 1, l, p) && Ccf(p - 1, l, i))
                return true;
        if (p < 3 || F(p - 1, 'p', 1) != 'd')
            break;
        GroupBefore(p - 1, start);
        if (start == 0 || start >= a)
            break;
        a = start;
    }
    return false;
}

// A word that can be an infinitive after a preposition.
bool ContextChain::C26() {
    if (F(i, 'v', 0) != '0' || i < 2 || !H(i - 1, 'p') || F(i - 1, 'p', 1) == 't')
        return false;
    if (i < w.n && G(i + 1) != 0 && Tcoc(i, 'v', 'n'))
        return Drop('n');
    if (i >= 3) {
        // Noun + de + word is read as two nouns unless a governor for the infinitive turns up to
        // the left.
        if (UH(i - 2, 'n') && F(i - 1, 'p', 1) == 'd')
            return GovernorOfInfinitive() ? Drop('n') : Drop('v');
        if (F(i - 2, 'd', 0) == 'e' && U(i - 2) && F(i - 1, 'p', 1) == 'd')
            return Drop('v');
    }
    // Parallel phrases settle the word: a preposition, the word, a conjunction, the same
    // preposition and a sure noun, at positions 1 to 5 for i = 2, make the word a noun too.
    if (i + 2 < w.n && F(i + 1, 'c', 1) == 'a' && F(i - 1, 'p', 1) == F(i + 2, 'p', 1) &&
        UH(i + 3, 'n'))
        return Drop('v');
    return Drop('n');
}

bool ContextChain::C27() {
    return i >= 4 && F(i, 'v', 0) != '0' && H(i - 1, 'a') && F(i - 2, 't', 1) == 'a' &&
           H(i - 2, 'm') && UH(i - 3, 'v') && F(i - 3, 'v', 4) != '0' && Drop('v');
}

bool ContextChain::C28() {
    return i >= 4 && F(i, 'v', 0) != '0' && UH(i - 1, 'a') && UH(i - 2, 't') && Drop('v');
}

bool ContextChain::C29() {
    return i + 1 < w.n && UH(i + 1, 'd') && !Ccf(i, 'a') &&
           (F(i + 2, 'p', 1) != 'd' || F(i + 1, 'd', 0) != 'e') && UH(i + 2, 'p') && Keep('v');
}

bool ContextChain::C30() {
    const int g = Group1();
    if (g == 0 || F(i, 'v', 4) == '0' || Prem(i, g))
        return false;
    if (i >= 2 && H(i - 1, 'n') && F(i + 1, 't', 1) == 'c')
        return false;
    if (i >= 2 && H(i - 1, 'n') && F(g, 'm', 6) == '-')
        return Drop('v');
    if (F(i, 'v', 0) == '1')
        return Drop('a');
    return false;
}

bool ContextChain::C31() {
    if (F(i, 'v', 0) != '1' || Group1() == 0)
        return false;
    // r skips adverbs behind the group. A verb there, or right before the word, already fills the
    // clause, so v goes; otherwise d does.
    int r = End1() + 1;
    while (r < w.n && H(r, 'd'))
        ++r;
    if ((r < w.n && H(r, 'v')) || (i >= 2 && H(i - 1, 'v')))
        return Drop('v');
    return Drop('d');
}

bool ContextChain::C32() {
    return (H(i, 'e') || H(i, 'n')) && i >= 3 &&
           (F(i - 2, 'p', 1) == 't' || F(i - 2, 'j', 1) == 'c' || F(i - 2, 'c', 1) == 'c') &&
           In(kBdeij, F(i - 1, 'm', 2)) && F(i, 'v', 4) != '0' && G(i + 1) != 0 && Keep('v');
}

bool ContextChain::C33() {
    return i >= 2 && i < w.n && Prem(i - 1, i) && U(i - 1) &&
           (F(i + 1, 't', 1) == 'c' || F(i + 1, 'p', 1) == 'd') && Drop('v');
}

bool ContextChain::C34() {
    return i >= 2 && i < w.n && H(i - 1, 'h') && Pos(i + 1, 3) == 'U' && H(i + 1, 'n') && Keep('n');
}

// A verb word after an article-or-pronoun: the noun group before that is its subject.
bool ContextChain::C35() {
    if (i < 2 || !H(i - 1, 't') || !H(i - 1, 'm'))
        return false;
    const int b = NominalRunStart(i - 1);
    if (b == 0)
        return false;
    int last = i - 1;
    const int head = w.FE(b, last);
    if (head == 0 || !U(head) || !Sva(head, i) || F(head, 'n', 3) == 'q')
        return false;
    // A group that itself follows a preposition cannot supply the subject, even though its head
    // agrees with the word.
    return b < 2 || !H(b - 1, 'p') ? Keep('v') : Drop('v');
}

// A verb-or-preposition word before a preposition that it governs: both settle.
bool ContextChain::C36() {
    if (i + 1 >= w.n || !H(i + 1, 'p') || G(i + 2) == 0 || !GovNext(i, 'v'))
        return false;
    const bool verb = Keep('v');
    const bool next = Keep('p', i + 1);
    return verb || next;
}

bool ContextChain::C37() {
    if (i < 2 || i >= w.n || !H(i - 1, 'm') || !Prem(i - 1, i))
        return false;
    const unsigned char before = F(i - 1, 'm', 2);
    return In(kBdeij, F(i + 1, 'm', 2)) && In(kBdeij, before) && In(kAdhij, before) &&
           GetPersonNumberBits(w.c, w.P(i - 1), 'm', w.P(i)) == 0 && Drop('v');
}

bool ContextChain::C38() {
    return Fahn(i, 0) != 0 && H(i + 1, 'a') && Tcoc(i, 'v', 'a') && Keep('v');
}

bool ContextChain::C39() {
    return Fahn(i, 1) != 0 && (i < 2 || !Prem(i - 1, i)) && Keep('s');
}

bool ContextChain::C40() {
    return i >= 3 && F(i - 1, 'p', 1) == 'd' && Fahn(i - 1, 0) != 0 && NextNoun(i) == 0 &&
           Keep('n');
}

// A noun word in quotes or brackets, or alone between sentence marks.
bool ContextChain::C41() {
    const bool enclosed = In("\"()'", Pos(i, 29));
    const bool alone = i < w.n && SentEnd(i + 1) && (i == 1 || SentEnd(i - 1));
    if (!enclosed && !alone)
        return false;
    // The adjective needs an a reading, a possible noun directly before and no possible verb
    // after; a word at position 1 therefore becomes a noun.
    if (!H(i, 'a') || i < 2 || !H(i - 1, 'n') || (i < w.n && H(i + 1, 'v')))
        return Keep('n');
    return Keep('a');
}

} // namespace fexlat::homonyms
