// Context rules C42 to C80: noun, participle and adjective readings, words in enumerations
// and between quotes.
#include "homonyms/context_chain.h"
#include "homonyms/reading_tests.h"

#include <cstring>

namespace fexlat::homonyms {

bool ContextChain::C42() {
    // The kinds are tried in this order and the first enclosure found ends the rule, even if
    // keeping 'n' then changes nothing.
    for (char kind : {'"', '(', 'i'})
        if (EnclosedInQuotes(w.c, w.P(i), 'n', static_cast<unsigned char>(kind)) != 0)
            return Keep('n');
    return false;
}

bool ContextChain::C43() {
    // Together the two bounds keep i - 2 at 1 or more and i + 2 at w.n or less, so both outer
    // nouns lie inside the chunk.
    return i >= 3 && i + 1 < w.n && P1(i - 1) == ',' && P1(i + 1) == ',' && UH(i - 2, 'n') &&
           UH(i + 2, 'n') && Keep('n');
}

bool ContextChain::C44() {
    return (H(i, 'e') || H(i, 'a')) && i >= 4 && F(i - 1, 'a', 3) == 's' && U(i - 1) && Keep('n');
}

bool ContextChain::C45() {
    const unsigned char m2 = F(i - 2, 'm', 2);
    return i >= 3 && UH(i - 1, 'v') && UH(i - 2, 'm') && !In(kAdhij, m2) && In(kBdeij, m2) &&
           F(i - 1, 'v', 4) != 0 && Drop('n');
}

bool ContextChain::C46() {
    return i >= 3 && F(i - 1, 'p', 1) == 'd' && UH(i - 2, 'n') && Keep('n');
}

bool ContextChain::C47() {
    // The word stands alone between a sentence start and a sentence end, so nothing around it
    // could support another reading.
    return w.SentStart(i) && SentEnd(i + 1) && Keep('n');
}

// A noun followed by a second noun-or-adjective word.
bool ContextChain::C48() {
    if (i >= w.n || !H(i + 1, 'n') || (!H(i + 1, 'a') && !H(i + 1, 'e')) || H(i + 1, 'v'))
        return false;
    // A word without an 's' reading gets further only as a possible adjective, and only while the
    // keep tests allow 'a' here and 'n' on the next word.
    if (!H(i, 's') && !(In("ac", F(i, 'a', 2)) && KeepTest(TestKeepReadingA, i) &&
                        KeepTest(TestKeepReadingN, i + 1)))
        return false;
    if (H(i, 's') && i >= 2 && !Prem(i - 1, i))
        return Keep('s');
    const bool complementAfter = i + 1 < w.n && (H(i + 2, 'p') || F(i + 2, 't', 1) == 'c');
    // The complement after the second word decides about that word, so the selector is applied at
    // i + 1 and this word stays open for a later pass. The participle is asked before the
    // adjective.
    if (H(i + 1, 'e') && complementAfter && Gov(i + 1, 'e', i + 2))
        return Keep('e', i + 1);
    if (H(i + 1, 'a') && complementAfter && Gov(i + 1, 'a', i + 2))
        return Keep('a', i + 1);
    if ((i >= 3 && F(i - 1, 'p', 1) == 'd' && In("$\x94\x95", F(i - 2, 'n', 3))) ||
        (i + 1 < w.n && F(i, 'n', 3) == 'a' && F(i + 2, 'n', 5) == 'n'))
        return Keep('n');
    return Drop('n');
}

bool ContextChain::C49() {
    const bool adjective = H(i, 'a') && !GovNext(i, 'a');
    // A 'd' preposition after the word does not count as proof of the verb, so the verb reading
    // still qualifies here even when it governs that preposition.
    const bool verb = H(i, 'v') && (!GovNext(i, 'v') || F(i + 1, 'p', 1) == 'd');
    if ((!adjective && !verb) || i < 3 || !UH(i - 2, 'n') || !w.Sep(i - 1) ||
        HaveSameNounClass(w.c, w.P(i - 2), w.P(i)) == 0)
        return false;
    // When the word after this one matches the noun at i - 2 in n features 3 and 5, that word is
    // taken as the second noun of the pair and this one as its adjective.
    if (In("ac", F(i, 'a', 2)) && i < w.n && F(i - 2, 'n', 3) == F(i + 1, 'n', 3) &&
        F(i - 2, 'n', 5) == F(i + 1, 'n', 5)) {
        // Both selectors are called before the results are joined. Written as one || expression, a
        // change here would skip the neighbour.
        const bool a = Keep('a');
        const bool next = Keep('n', i + 1);
        return a || next;
    }
    return Keep('n');
}

bool ContextChain::C50() {
    if (i + 1 >= w.n || G(i) != i || !H(i + 2, 'a') || !CommaOrC(i + 1))
        return false;
    const int g = G(i + 2);
    return g != 0 && UH(g, 'n') && Keep('a');
}

bool ContextChain::C51() {
    if (KeepTest(TestKeepReadingE, i))
        return false;
    const bool before = i >= 3 && H(i - 1, 'c') && UH(i - 2, 'n');
    const int g = G(i + 2);
    const bool after = i + 1 < w.n && (P1(i + 1) == ',' || UH(i + 1, 'c')) && g != 0 && UH(g, 'n');
    return (before || after) && Drop('e');
}

// A verb word after a comma or conjunction: it is the verb when a settled noun group follows;
// over an adverb the group after the adverb stands for G1 in the later rules.
bool ContextChain::C52() {
    if (i < 2 || i >= w.n || !CommaOrC(i - 1) || F(i, 'v', 4) == '0')
        return false;
    if (U(i + 1) && (H(i + 1, 'p') || F(i + 1, 't', 1) == 'c'))
        return false;
    const int g = Group1();
    if (g != 0 && U(g) && Pos(i, 29) == Pos(g, 29) && (!H(g, 'm') || !In("dj", F(g, 'm', 2))))
        return Keep('v');
    if (H(i + 1, 'd')) {
        // g1 is overwritten before the test, so the group behind the adverb stays in force for
        // later Group1() calls even when this rule does not fire.
        g1 = G(i + 2);
        g1Known = true;
        return g1 != 0 && U(g1) && Keep('v');
    }
    return false;
}

// The member count of an enumeration around the word: members are told apart by commas and
// coordinating words, each must have a head noun, and a settled head sets found.
bool ContextChain::EnumerationCount(int &count, bool &found) const {
    const auto delimiter = [&](int x) {
        return In(kPunct6, P1(x)) || F(x, 'c', 1) == 'a' || F(x, 'c', 1) == 'u';
    };
    // An empty stretch, as between two delimiters side by side, answers 0 just like a member
    // without a head noun.
    const auto member = [&](int first, int last) {
        return first >= 1 && first <= last ? MemberHeadNoun(w.c, w.P(first), w.P(last))
                                           : std::int16_t{0};
    };
    const auto finiteVerb = [&](int x) { return UH(x, 'v') && !In("01", F(x, 'v', 0)); };
    // l stays 0 when no delimiter stands to the left, so the member then begins at position 1.
    int l = 0;
    for (int h = i - 1; h >= 1; --h)
        if (delimiter(h)) {
            l = h;
            break;
        }
    int r = 0;
    for (int h = i + 1; h <= w.n; ++h)
        if (delimiter(h)) {
            r = h;
            break;
        }
    // The member that holds the word itself must have a head noun. With delimiters at 3 and 7 the
    // stretch 4 to 6 is tested; with none to the right the test is skipped.
    if (r != 0 && member(l + 1, r - 1) == 0)
        return false;
    count = 1;
    // The start values count the word's own member, and found is left to the other members: a
    // settled head must come from one of them.
    found = false;
    // Leftwards.
    for (int h = i - 1, b = i; h >= 0 && count != 0; --h) {
        if (h >= 1 && finiteVerb(h))
            break;
        // h = 0 is let through on purpose: it closes the leftmost member, which has no delimiter
        // before it, so that its head noun is tested too.
        if (h >= 1 && !In(",.?!:;(", P1(h)) && !H(h, 'c'))
            continue;
        if (P1(b) == ',' || H(b, 'c')) {
            // A member that opens with a preposition is not part of the list and ends the walk
            // before its head noun is looked at.
            if (H(h + 1, 'p'))
                break;
            const int m = member(h + 1, b - 1);
            if (m == 0)
                break;
            if (U(m))
                found = true;
            // A comma followed by a conjunction is one boundary. Stepping h back to the comma
            // keeps the pair from being counted twice.
            if (h > 1 && H(h, 'c') && P1(h - 1) == ',')
                --h;
        }
        // Each delimiter adds the member beyond it. With i = 5, delimiters at 2 and 4 and nouns
        // between, count goes from 1 to 2 at h = 4 and to 3 at h = 2.
        if (h >= 1 && delimiter(h)) {
            if (h != b)
                ++count;
            b = h;
        }
    }
    // Rightwards.
    for (int a = i + 1, b = i, rounds = 0; a < w.n && count != 0 && !finiteVerb(a) && rounds <= w.n;
         ++rounds) {
        if ((P1(b) == ',' || H(b, 'c')) && (In(kPunct6, P1(a)) || H(a, 'c'))) {
            const int m = member(b + 1, a - 1);
            if (m == 0)
                break;
            if (U(m))
                found = true;
        }
        const bool cDelimiter = H(a, 'c') && (F(a, 'c', 1) == 'a' || F(a, 'c', 1) == 'u');
        if ((P1(a) != ',' && !cDelimiter) || a == b) {
            ++a;
            continue;
        }
        // As on the left, a comma and a following coordinating word form one delimiter, so the
        // next member begins after both of them.
        int end = a;
        if (P1(a) == ',' && H(a + 1, 'c') && In("au", F(a + 1, 'c', 1)))
            end = a + 1;
        const int d = end + 1;
        // The head noun to the right of D: over agreeing adjectives, or of the noun group that
        // begins at D (a member that opens with its determiner).
        int head = Fahn(d, 1);
        if (head == 0)
            head = G(d);
        // Any of three signs makes the member count as settled: a settled head, a settled noun
        // right at d, or the word "etc" with or without its full stop.
        if ((head != 0 && U(head)) || UH(d, 'n') ||
            (H(d, 'd') &&
             (std::strcmp(w.Word(d), "etc") == 0 || std::strcmp(w.Word(d), "etc.") == 0))) {
            found = true;
            ++count;
        } else if (head == 0) {
            // With no head at all the list ends here, and the stretch after the delimiter is not
            // counted.
            break;
        } else {
            // An unsettled head still adds a member but leaves found as it was, so a list made
            // only of such members cannot satisfy C53.
            ++count;
        }
        b = end;
        a = d;
    }
    return true;
}

bool ContextChain::C53() {
    if (!H(i, 'n') && !H(i, 'a'))
        return false;
    int count = 0;
    bool found = false;
    // The list needs a settled head and at least three members; a plain pair gives count 2 and is
    // left to other rules.
    if (!EnumerationCount(count, found) || !found || count <= 2)
        return false;
    // An adjective reading blocks the noun unless a comma and a further noun-capable word follow,
    // and a participle reading blocks it unless a comma follows. When 'n' cannot be kept, the list
    // still tells against the verb.
    if ((!H(i, 'a') || (i + 2 < w.n && P1(i + 1) == ',' && H(i + 2, 'n'))) && H(i, 'n') &&
        !H(i, 'p') && !H(i, 's') && (!H(i, 'e') || P1(i + 1) == ','))
        return Keep('n');
    return H(i, 'v') && Drop('v');
}

bool ContextChain::C54() {
    // The adjective at i - 2 must be marked 'A' or itself follow a comma and another adjective.
    // For i = 5 that second pattern is adjective at 1, comma at 2, adjective at 3 and conjunction
    // at 4.
    return i >= 3 && F(i - 1, 'c', 1) == 'a' && UH(i - 2, 'a') &&
           (Pos(i - 2, 15) == 'A' || (i > 4 && P1(i - 3) == ',' && H(i - 4, 'a'))) && Keep('a');
}

bool ContextChain::C55() {
    return F(i, 'v', 4) != '0' && Group1() != 0 && F(i + 1, 't', 1) == 'c' && Subject(i) != 0 &&
           (i < 2 || !In(kBdeij, F(i - 1, 'm', 2))) && Keep('v');
}

bool ContextChain::C56() {
    return i + 1 < w.n && UH(i + 1, 'c') && UH(i + 2, 'n') && w.SentStart(i) && Keep('n');
}

// A noun-or-participle word after a comma.
bool ContextChain::C57() {
    if (i < 3 || P1(i - 1) != ',')
        return false;
    // A participle with its complement outranks all the noun signs tested further on, so this
    // check has to stay first.
    if (GovNext(i, 'e') || Ccf(i, 'e'))
        return Drop('n');
    const bool nounBefore = UH(i - 2, 'n');
    // One sign is enough to keep 'n'. With none of them the noun is dropped, so after a comma the
    // rule has an answer for every word.
    const bool keep = (F(i, 'n', 5) == 'p' && H(i - 2, 'n')) || SentEnd(i + 1) ||
                      P1(i + 1) == ')' ||
                      (nounBefore && F(i, 'n', 3) != '0' && F(i - 2, 'n', 3) == F(i, 'n', 3)) ||
                      (nounBefore && i + 1 < w.n && w.Sep(i + 1) && UH(i + 2, 'n')) ||
                      (nounBefore && UH(i + 1, 'a') && G(i + 1) == 0);
    return keep ? Keep('n') : Drop('n');
}

bool ContextChain::C58() {
    return In("ac", F(i, 'a', 2)) && i + 1 < w.n && H(i + 1, 'n') && H(i + 1, 'e') &&
           KeepTest(TestKeepReadingA, i) && KeepTest(TestKeepReadingN, i + 1) && UH(i + 2, 'a') &&
           Keep('a');
}

bool ContextChain::C59() {
    return i >= 2 && In("ac", F(i - 1, 'a', 2)) && H(i - 1, 'n') && H(i + 1, 'a') &&
           F(i + 1, 'a', 2) != '0' && !Tcoc(i, 'v', 'a') && KeepTest(TestKeepReadingA, i - 1) &&
           KeepTest(TestKeepReadingN, i) && Agr(i, 'n', i + 1, 'a') && Keep('n');
}

bool ContextChain::C60() {
    if (i < 2 || !In("ac", F(i - 1, 'a', 2)) || H(i + 1, 'n') || In("ac", F(i + 1, 'a', 2)))
        return false;
    // An unsettled noun is treated like a missing one: only a settled noun for the adjective
    // before makes a second noun here superfluous.
    const int noun = FindNounForAdjectiveBefore(w.c, w.P(i));
    return noun == 0 || !U(noun) ? Keep('n') : Drop('n');
}

bool ContextChain::C61() {
    return UH(i + 1, 'a') && !Tcoc(i, 'v', 'a') && Drop('v');
}

bool ContextChain::C62() {
    return i >= 3 && In("ac", F(i - 1, 'a', 2)) && H(i - 1, 'n') && F(i - 2, 'p', 1) == 'd' &&
           U(i - 2) && Keep('n');
}

bool ContextChain::C63() {
    return i >= 3 && FollowsQual(i - 1) && Group1() == 0 && !H(i + 1, 'n') && Keep('n');
}

bool ContextChain::C64() {
    if (i < 2 || (!Prem(i - 1, i) && !ClassTest(HasClassEE, i - 1)))
        return false;
    int last = 0;
    // The 'd' preposition must not be governed by the adjective reading and must lead to a group;
    // then it is read as the complement of a noun.
    return F(i + 1, 'p', 1) == 'd' && U(i + 1) && !Gov(i, 'a', i + 1) && Group(i + 2, last) != 0 &&
           Keep('n');
}

bool ContextChain::C65() {
    const int head = G(i + 1);
    return head != 0 && U(head) && Drop('n');
}

bool ContextChain::C66() {
    // Group1() can answer the group C52 stored from behind an adverb, whereas C65 asks for the
    // group at i + 1 directly.
    const int g = Group1();
    return g != 0 && U(g) && Drop('n');
}

bool ContextChain::C67() {
    return i + 1 < w.n && P1(i + 1) == '"' && G(i + 2) != 0 && Drop('n');
}

bool ContextChain::C68() {
    if (i < 2 || (!H(i - 1, 'p') && !H(i - 1, 't')) || !In("ac", F(i, 'a', 2)))
        return false;
    return Agr(i - 1, 't', i, 'a') && i + 1 < w.n && CommaOrC(i + 1) &&
           In("ac", F(i + 2, 'a', 2)) && U(i + 2) && Agr(i, 'a', i + 2, 'a') && Keep('a');
}

bool ContextChain::C69() {
    const int g = Group1();
    return g != 0 && U(g) && i >= 2 && Prem(i - 1, g) && Drop('n');
}

bool ContextChain::C70() {
    if (i < 2 || F(i, 'n', 5) != 'p' || !In("a[", F(i, 'n', 3)) || ClassTest(HasClassEE, i - 1) ||
        ClassTest(IsPairNEOrEEE, i - 1) || F(i, 'a', 3) != 'r')
        return false;
    return ((H(i - 1, 'v') && Tcoc(i - 1, 'v', 'n')) || (H(i - 1, 'e') && Tcoc(i - 1, 'e', 'n'))) &&
           Keep('n');
}

bool ContextChain::C71() {
    // The quote mark at i - 1 is looked through: the word that must admit an adjective is the verb
    // or participle before it, at i - 2.
    return i >= 3 && P1(i - 1) == '"' && U(i - 2) &&
           ((H(i - 2, 'v') && Tcoc(i - 2, 'v', 'a')) || (H(i - 2, 'e') && Tcoc(i - 2, 'e', 'a'))) &&
           Keep('a');
}

bool ContextChain::C72() {
    return i + 1 < w.n && (F(i + 1, 'p', 1) == 'd' || F(i + 1, 't', 1) == 'c') && G(i + 2) != 0 &&
           FollowsQual(i + 1) && Keep('d');
}

bool ContextChain::C73() {
    return F(i, 'v', 0) == '0' && i >= 2 && H(i - 1, 'v') && Ccf(i - 1, 'v', i) && Drop('n');
}

bool ContextChain::C74() {
    return Fahn(i, 0) == 0 && H(i + 1, 'n') && H(i + 1, 'a') && Keep('n');
}

bool ContextChain::C75() {
    if (!H(i, 'e') && !H(i, 'a'))
        return false;
    int z = i - 1;
    // The walk passes adverbs and 'k' words but halts on one that also has a 'v' or 'e' reading.
    // For i = 5 with plain adverbs at 4 and 3 and a verb at 2, z ends at 2; a halt on any other
    // word makes both tests below fail.
    while (z >= 1 && !H(z, 'v') && !H(z, 'e') && (H(z, 'd') || H(z, 'k')))
        --z;
    if (z < 1)
        return false;
    const bool verb = H(z, 'v') && (Tcoc(z, 'v', 'e') || Tcoc(z, 'v', 'a'));
    const bool participle = H(z, 'e') && (Tcoc(z, 'e', 'e') || Tcoc(z, 'e', 'a'));
    return (verb || participle) && Drop('n');
}

bool ContextChain::C76() {
    if (i < 2 || !w.Sep(i - 1))
        return false;
    // The noun's complement is asked first, so a word whose noun and participle readings both
    // govern what follows is kept as the noun.
    if (GovNext(i, 'n'))
        return Keep('n');
    if (GovNext(i, 'e'))
        return Keep('e');
    return false;
}

bool ContextChain::C77() {
    return i >= 2 && Prem(i - 1, i) && Fahn(i, 0) == 0 && Drop('e');
}

bool ContextChain::C78() {
    if (i < 2)
        return false;
    const int head = Fahn(i, 0);
    // The head must be settled as well as in agreement, since an open one could still lose the
    // reading the agreement rests on.
    return head != 0 && U(head) && Agr(head, 'n', i, 'e') && Keep('e');
}

bool ContextChain::C79() {
    if (i < 3 || P1(i - 1) != '"' || !In("ac", F(i - 2, 'a', 2)))
        return false;
    // The adjective before the quote mark and the noun after it are settled together, so both
    // calls are made before their results are joined.
    const bool before = Keep('a', i - 2);
    const bool here = Keep('n');
    return before || here;
}

bool ContextChain::C80() {
    return F(i, 'n', 3) == 'm' && (i < 2 || !H(i - 1, 't')) && Keep('d');
}

} // namespace fexlat::homonyms
