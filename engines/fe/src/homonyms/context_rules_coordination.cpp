// Context rules C81 to C103: noun-or-adjective words in coordinations (adjective and
// adjective, noun and noun, lists with commas), after quotes and brackets, and before a
// complement.
#include "homonyms/context_chain.h"
#include "homonyms/reading_tests.h"
#include "output_formation.h"

namespace fexlat::homonyms {

bool ContextChain::C81() {
    return i + 1 < w.n && H(i + 1, 'c') && UH(i + 2, 'a') && Drop('n');
}

// C82 looks left where C81 looks right: the 'c' word stands at i - 1 and the adjective at i - 2,
// so i must be at least 3.
bool ContextChain::C82() {
    if (i < 3 || !H(i - 1, 'c') || !UH(i - 2, 'a'))
        return false;
    // This test has to come before the drop. When the word at i - 3 has an 'n' reading with the
    // same n features 3 and 5, the two nouns match across the adjective and the conjunction and
    // 'n' is kept; for i = 4, positions 1 and 4 are compared.
    if (i >= 4 && H(i - 3, 'n') && F(i - 3, 'n', 3) == F(i, 'n', 3) &&
        F(i - 3, 'n', 5) == F(i, 'n', 5))
        return Keep('n');
    return Drop('n');
}

bool ContextChain::C83() {
    return F(i + 1, 'p', 1) == 'd' && !GovNext(i, 'a') && Drop('a');
}

bool ContextChain::C84() {
    return i >= 3 && H(i - 2, 's') && H(i - 1, 's') && Keep('n');
}

bool ContextChain::C85() {
    if (i < 3 || !UH(i - 1, 'n'))
        return false;
    // The marks are read around the pair of words, not around this word alone: the opening one at
    // i - 2, before the noun at i - 1, and the closing one at i + 1.
    const unsigned char open = First(i - 2);
    const unsigned char close = First(i + 1);
    const auto quoteOrBracket = [&](unsigned char c) {
        return IsQuoteChar(w.c, c) != 0 || IsBracketChar(w.c, c) != 0;
    };
    // Two marks that each pass the lambda are still rejected unless the right one is the partner
    // ClosingQuoteChar gives for the left one.
    return quoteOrBracket(open) && quoteOrBracket(close) && close == ClosingQuoteChar(open) &&
           Keep('a');
}

bool ContextChain::C86() {
    return In("ac", F(i, 'a', 2)) && UH(i + 1, 'n') && i >= 3 && CommaOrC(i - 1) &&
           In("ac", F(i - 2, 'a', 2)) && Keep('a');
}

bool ContextChain::C87() {
    // A result of 1 is accepted as it is, because q - 1 would be 0 and leave no position for Fahn
    // to start from. A larger result also needs a nonzero Fahn answer at q - 1, and 0 fails both
    // branches.
    const int q = EnclosedInQuotes(w.c, w.P(i), 'a', '(');
    return (q == 1 || (q > 1 && Fahn(q - 1, 0) != 0)) && Keep('a');
}

bool ContextChain::C88() {
    return EnclosedInQuotes(w.c, w.P(i), 'n', '(') != 0 && Keep('n');
}

bool ContextChain::C89() {
    // The neighbours are those of C81, but the bound is one tighter and 'a' is kept instead of 'n'
    // dropped. With w.n = 5, i = 3 passes the bound of C81 and fails this one.
    return i + 2 < w.n && H(i + 1, 'c') && UH(i + 2, 'a') && Keep('a');
}

bool ContextChain::C90() {
    if (i < 4 || !CommaOrC(i - 1) || !U(i - 1) || !UH(i - 2, 'a') || !UH(i - 3, 'n'))
        return false;
    const unsigned char n5 = F(i, 'n', 5);
    const bool sameNumber = F(i - 3, 'n', 5) == n5;
    // The noun needs equal n feature 5 on both sides of the adjective, plus either a 'd'
    // preposition (with that feature 'p' or 'n') or an adjective to follow. Once the guard has
    // passed, every other case goes to 'a'.
    const bool noun =
        Pos(i - 2, 15) != 'A' &&
        ((F(i + 1, 'p', 1) == 'd' && sameNumber && In("pn", n5)) || (UH(i + 1, 'a') && sameNumber));
    return noun ? Keep('n') : Keep('a');
}

bool ContextChain::C91() {
    if (i < 3 || !H(i - 1, 'c') || Pos(i - 2, 3) != '!' || !UH(i - 2, 'n'))
        return false;
    const unsigned char n5 = F(i, 'n', 5);
    if (F(i + 1, 'p', 1) == 'd' && F(i - 2, 'n', 5) == n5 && In("pn", n5))
        return Keep('n');
    return Keep('a');
}

bool ContextChain::C92() {
    return MarkedWordBeforeJVerbFrame(w.c, w.P(i)) != 0 && Keep('a');
}

bool ContextChain::C93() {
    if (!In("ac", F(i, 'a', 2)) || i < 2 || !H(i + 1, 'n') || !U(i - 1) || !Prem(i - 1, i + 1))
        return false;
    const int start = RunStart(i);
    // All of these parts must hold together for 'n'; a single failure gives 'a'. The verb is
    // looked for before the start of the run and not at i - 1, so words of the run between the
    // verb and this one do not hide it.
    const bool noun = H(i, 'n') && H(i + 1, 'v') && i + 1 < w.n && H(i + 2, 'p') &&
                      !GovNext(i + 1, 'n') &&
                      !(F(i + 1, 'v', 4) != '0' && F(i + 1, 'v', 13) != 'a') &&
                      F(i + 2, 'p', 1) != 'd' && !(start >= 2 && H(start - 1, 'v'));
    return noun ? Keep('n') : Keep('a');
}

bool ContextChain::C94() {
    return In("ac", F(i, 'a', 2)) && i >= 2 && i + 1 < w.n && UH(i + 1, 'n') &&
           In("c,", P1(i - 1)) && In("ac", F(i - 2, 'a', 2)) && U(i - 2) && Keep('a');
}

bool ContextChain::C95() {
    // Equal a features 3 are not enough: two words that both carry '0' would match too, so '0' is
    // ruled out separately.
    return i >= 3 && CommaOrC(i - 1) && UH(i - 2, 'a') && F(i - 2, 'a', 3) == F(i, 'a', 3) &&
           F(i - 2, 'a', 3) != '0' && Keep('a');
}

bool ContextChain::C96() {
    if (!GovNext(i, 'a'))
        return false;
    return ((i >= 2 && UH(i - 1, 'n')) || (i >= 3 && P1(i - 1) == ',' && UH(i - 2, 'n'))) &&
           Keep('a');
}

// An adjective-or-adverb word after a verb with no noun to follow.
bool ContextChain::C97() {
    if (NextNoun(i) != 0)
        return false;
    if (!((i >= 2 && H(i - 1, 'v')) ||
          (i >= 3 && ClassTest(HasClassEEOrEF, i - 2) && H(i - 1, 'e'))))
        return false;
    const bool takesAdjective = (H(i - 1, 'v') && Tcoc(i - 1, 'v', 'a')) ||
                                ClassTest(HasClassEE, i - 1) ||
                                (H(i - 1, 'e') && Tcoc(i - 1, 'e', 'a'));
    // 'a' survives only when no group and no pronoun follows and the word before admits an
    // adjective; failing any one of these drops it.
    if (G(i + 1) != 0 || H(i + 1, 'm') || !takesAdjective)
        return Drop('a');
    return Keep('a');
}

bool ContextChain::C98() {
    return i >= 2 && UH(i - 1, 'n') && F(i, 'v', 0) != '1' && In(",./!:;c", P1(i + 1)) &&
           F(i, 'v', 13) == '0' && F(i, 'v', 4) != '0' && Keep('a');
}

bool ContextChain::C99() {
    if ((F(i + 1, 'p', 1) != 'd' && F(i + 1, 't', 1) != 'c') || !GovNext(i, 'a'))
        return false;
    if (i < 2)
        return Keep('a');
    // This comes before the preposition test, so a settled word at i - 1 that admits an adjective
    // gives 'a' without the 'p' reading being asked about.
    if (U(i - 1) &&
        ((H(i - 1, 'v') && Tcoc(i - 1, 'v', 'a')) || (H(i - 1, 'e') && Tcoc(i - 1, 'e', 'a'))))
        return Keep('a');
    return H(i - 1, 'p') ? Keep('n') : Keep('a');
}

bool ContextChain::C100() {
    return i >= 3 && UH(i - 1, 'd') && UH(i - 2, 'v') && !Tcoc(i - 2, 'v', 'a') && Drop('a');
}

bool ContextChain::C101() {
    return i >= 3 && F(i - 1, 'c', 1) == 'c' && H(i - 2, 'a') && Keep('a');
}

bool ContextChain::C102() {
    return !KeepTest(TestKeepReadingA, i) && i >= 2 && P1(i - 1) == ',' && Drop('a');
}

bool ContextChain::C103() {
    return i >= 2 && i + 1 < w.n && F(i - 1, 'p', 1) == 'c' && w.Sep(i + 1) && H(i + 2, 'a') &&
           H(i + 2, 'n') && NextNoun(i) == 0 && Drop('a');
}

} // namespace fexlat::homonyms
