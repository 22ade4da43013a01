/*
 * Decides whether one word of the list can take what follows it, by comparing dictionary code
 * characters with fixed tables and sets. The preposition tests first reduce the complement to a
 * letter, then read the government code of the governing reading, and accept an exact match or a
 * hit in GovernmentRows. The infinitive test locates the infinitive and a possible preposition
 * before it, then looks the frame code up in a set picked by reading and preposition. The
 * attribute test works on feature 10 and the word's own marks. Nothing is kept between calls: each
 * public test builds its own view of the context.
 */
#include "homonyms/government.h"

#include "homonyms/item_view.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

// Row order matters: MatchCode relies on a standing in row 0 and d in row 1. The longest rows fill
// eight of the nine bytes, so each ends in at least one NUL.
const unsigned char GovernmentRows[kGovernmentRowCount][9] = {
    {'a', '1', '2', '7', '9', ']', '{', '('},
    {'d', '1', '3', '4', '5', '6', '8', '{'},
    {'c', '6', '9', ']', '}'},
    {'e', '3', '[', '('},
    {'g', '9'},
    {'h', '2', '4', '[', '}', ')'},
    {'k', '7', '8', '{', ')'},
    {'m', '5'},
};

namespace {

// The infinitive frame sets of the v and e, n and a codes.
constexpr char kDirectVE[] = "aknlyim678bcdfqxstwr";
// These nine codes stand in each infinitive set here, so such a reading takes the infinitive
// directly as well as after d or a.
constexpr char kDirectNA[] = "678bcdfqx";
// Equals the a set below plus 'r': a verb with code 'r' takes its infinitive after d but not after
// a.
constexpr char kPrepositionDVE[] = "rpjz12345678bcdfqx\xEE";
constexpr char kPrepositionAVE[] = "pjz12345678bcdfqx\xEE";
constexpr char kPrepositionN[] = "pjz12345678bcdfqx";
constexpr char kPrepositionA[] = "678bcdfqxpjz12345";
// Applied in addition to the preposition sets, so the codes that pass both are 678bcdfqx.
constexpr char kObjectBetweenVE[] = "678bcdfqxstw";
// The attribute codes of feature 10.
constexpr char kAdjectiveAttributes[] = "bdfhkgmxwp";
constexpr char kNounAttributes[] = "dfkep";
constexpr char kNounAttributesS[] = "dfkwep";

// A code that is a real code character: NUL and the blank of an unset feature are none.
bool IsCode(unsigned char c) {
    return c != 0 && c != ' ';
}

// 1 when the code stands in the row (its letter included); the NUL fill matches nothing.
bool InRow(int row, unsigned char code) {
    if (!IsCode(code))
        return false;
    for (unsigned char c : GovernmentRows[row])
        if (c != 0 && c == code)
            return true;
    return false;
}

// The preposition letter of the complement, false when there is none to judge.
bool ComplementLetter(const ItemView &w, int position, int complement, bool direct,
                      unsigned char &letter) {
    // A position outside the list has no reading and governs nothing.
    if (!w.Ex(position))
        return false;
    if (direct) {
        // In direct mode the number is itself the letter, so it must not be used as a list
        // position anywhere later.
        letter = static_cast<unsigned char>(complement);
        return IsCode(letter);
    }
    if (position >= w.n || complement < 1 || complement >= w.n)
        return false;
    letter = w.F(complement, 'p', 1);
    return IsCode(letter);
}

// The alternate case: the code comes from feature 9 instead of 5.
bool ReadsFeature9(const ItemView &w, int position, unsigned char letter) {
    // The n, d and a codes come from feature 4 whatever this answers.
    if (letter != 'v' && letter != 'e')
        return false;
    if (In("Ss", w.Pos(position, 26)))
        return true;
    if (letter != 'v')
        return false;
    // A verb continued in the next item (a compound form): that item's mark counts too.
    const unsigned char c1 = w.Pos(position, 2);
    // Pos counts from 1 while these names count from 0, so c26 is Pos 27.
    const unsigned char c26 = w.Pos(position, 27);
    return position < w.n && (c1 == '*' || c1 == 0xE2 || c26 == 'e' || c26 == 'a') &&
           In("Ss", w.Pos(position + 1, 26));
}

// Letter 19 would fall to the default and give 0, so callers turn it into 'e' first.
unsigned char GovernmentCode(const ItemView &w, int position, unsigned char letter) {
    const auto feature = static_cast<std::int16_t>(ReadsFeature9(w, position, letter) ? 9 : 5);
    switch (letter) {
    case 'v':
        return ReadingFeatureVThrough(w.c, w.P(position), feature);
    case 'e':
        return w.F(position, 'e', feature);
    case 'n':
    case 'd':
    case 'a':
        return w.F(position, static_cast<char>(letter), 4);
    default:
        return 0;
    }
}

int MatchCode(const ItemView &w, int position, unsigned char letter, int complement, bool direct,
              unsigned char ch) {
    if (letter == kParticipleLetter)
        letter = 'e';
    const unsigned char g = GovernmentCode(w, position, letter);
    // An exact match needs no row, so a letter without a row can still be governed; '0' is
    // excluded from this shortcut.
    if (ch != '0' && IsCode(g) && g == ch)
        return 1;
    // Stands before the letter filter, so the v reading's feature 3 decides for t whichever letter
    // was asked about.
    if (ch == 't' && w.F(position, 'v', 3) == 's')
        return 1;
    // Only the v, e, n, d and a readings govern by the rows.
    if (!In("vneda", letter))
        return 0;
    for (int row = 0; row < kGovernmentRowCount; ++row) {
        // Code '6' governs c because row 2 holds it, while code '5' does not. Row 0 is compared
        // before the article test, so the preposition a keeps its own row even when contracted;
        // other letters are then judged by row 1.
        if (GovernmentRows[row][0] == ch)
            return InRow(row, g) ? 1 : 0;
        // A contracted article (t feature 1 'c') is judged as the preposition d.
        if (row == 0 && !direct && w.F(complement, 't', 1) == 'c')
            return InRow(1, g) ? 1 : 0;
    }
    return 0;
}

// The frame code of the reading: v and e feature 2, n feature 6, a feature 5.
unsigned char FrameCode(const ItemView &w, int position, unsigned char letter) {
    switch (letter) {
    case 'v':
        return w.F(position, 'v', 2);
    case 'e':
        return w.F(position, 'e', 2);
    case 'n':
        return w.F(position, 'n', 6);
    case 'a':
        return w.F(position, 'a', 5);
    default:
        return 0;
    }
}

// The item after the noun groups that start at n (each skipped whole).
int SkipNounGroups(const ItemView &w, int n) {
    while (w.Ex(n)) {
        int last = 0;
        // An end before n would move the scan backwards and could loop forever; a group from 4 to
        // 6 moves n to 7.
        if (w.FE(n, last) == 0 || last < n)
            break;
        n = last + 1;
    }
    return n;
}

// May return a position past the list, so the caller has to check the result before reading it.
int SkipReading(const ItemView &w, int n, char reading) {
    while (w.Ex(n) && w.Has(n, reading))
        ++n;
    return n;
}

bool AuxiliaryOrPair(const ItemView &w, int position) {
    const unsigned char c0 = w.Pos(position, 1);
    const unsigned char c1 = w.Pos(position, 2);
    return c0 == 0xEE || (c0 == 'n' && c1 == 'e') || (c0 == 'e' && c1 == 0xEE);
}

} // namespace

int MatchGovernmentCode(TranslationContext &context, std::int16_t position, unsigned char letter,
                        std::int16_t complement, std::int16_t direct) {
    const ItemView w(context);
    unsigned char ch = 0;
    if (!ComplementLetter(w, position, complement, direct != 0, ch))
        return 0;
    return MatchCode(w, position, letter, complement, direct != 0, ch);
}

int GovernsComplement(TranslationContext &context, std::int16_t position, unsigned char letter,
                      std::int16_t complement, std::int16_t direct) {
    const ItemView w(context);
    unsigned char ch = 0;
    if (!ComplementLetter(w, position, complement, direct != 0, ch))
        return 0;
    if (letter == kParticipleLetter) {
        if (ch == 'd' || ch == 'e')
            return 1;
        letter = 'e';
    }
    // Letter 19 has become 'e' by now, so it accepts a, c, e and g here as well as d and e above,
    // without reading a code.
    if (letter == 'e' && In("aceg", ch))
        return 1;
    return MatchCode(w, position, letter, complement, direct != 0, ch);
}

// The next item must lie strictly below the count: with a count of 8, position 6 is the last that
// can succeed.
int GovernsNextP(TranslationContext &context, std::int16_t position, unsigned char letter) {
    const ItemView w(context);
    const int next = position + 1;
    if (position < 1 || next >= w.n || !w.Has(next, 'p'))
        return 0;
    return GovernsComplement(context, position, letter, w.P(next), 0);
}

int CheckComplementFrame(TranslationContext &context, std::int16_t position, unsigned char letter,
                         std::int16_t complementPosition, std::int16_t ignoreObject) {
    const ItemView w(context);
    if (!w.Ex(position) || !In("vena", letter))
        return 0;
    int n = complementPosition;
    int preposition = 0;
    if (n != 0) {
        // For a complement at 7 the preposition is sought at 6, or at 5 when 6 has an m reading.
        // If neither fits, the infinitive is judged as direct.
        if (w.Has(n - 1, 'p') && w.Un(n - 1))
            preposition = n - 1;
        else if (n > 2 && w.Has(n - 2, 'p') && w.Un(n - 2) && w.Has(n - 1, 'm'))
            preposition = n - 2;
    } else {
        int i = position;
        // With the verb at 3, a d word at 4 and a p word at 5, i stops at 4, the preposition is 5
        // and the infinitive search starts at 6.
        while (i < w.n && w.Has(i + 1, 'd'))
            ++i;
        if (i + 1 < w.n && w.Has(i + 1, 'p')) {
            preposition = i + 1;
            n = SkipReading(w, SkipNounGroups(w, i + 2), 'm');
        } else {
            n = SkipReading(w, SkipReading(w, SkipNounGroups(w, i + 1), 'm'), 'd');
        }
    }
    if (!w.Ex(n))
        return 0;
    bool objectBetween = false;
    // Runs when a preposition was found, so a direct infinitive is never refused for an object. A
    // comma ends the scan, and nouns beyond it do not count.
    for (int k = position + 1; preposition != 0 && k < preposition; ++k) {
        if (w.Pos(k, 1) == ',')
            break;
        if (w.Has(k, 'n') || (w.Has(k, 'm') && In("bdeij", w.F(k, 'm', 2)))) {
            objectBetween = true;
            break;
        }
    }
    const unsigned char code = FrameCode(w, position, letter);
    // An object rules out an adjective and narrows the codes of v and e, but leaves a noun
    // unaffected. A verb with code '3' passes before d without an object and fails with one.
    if (objectBetween && ignoreObject == 0) {
        if (letter == 'a')
            return 0;
        if ((letter == 'v' || letter == 'e') && !In(kObjectBetweenVE, code))
            return 0;
    }
    const bool infinitive = w.F(n, 'v', 0) == '0';
    const bool nounOrAdjective = letter == 'n' || letter == 'a';
    if (infinitive && preposition == 0)
        return In(nounOrAdjective ? kDirectNA : kDirectVE, code) ? 1 : 0;
    if (preposition == 0 || !infinitive)
        return 0;
    // Prepositions other than d and a leave the set null, which gives 0.
    const unsigned char p1 = w.F(preposition, 'p', 1);
    const char *set = nullptr;
    if (p1 == 'd')
        set = letter == 'n' ? kPrepositionN : letter == 'a' ? kPrepositionA : kPrepositionDVE;
    else if (p1 == 'a')
        set = letter == 'n' ? kPrepositionN : letter == 'a' ? kPrepositionA : kPrepositionAVE;
    return set != nullptr && In(set, code) ? 1 : 0;
}

int AcceptsAttribute(TranslationContext &context, std::int16_t position, unsigned char letter,
                     unsigned char kind) {
    const ItemView w(context);
    if (position < 1 || (letter != 'v' && letter != 'e'))
        return 0;
    const unsigned char feature10 = w.F(position, static_cast<char>(letter), 10);
    const unsigned char c25 = w.Pos(position, 26);
    if (kind == 'n') {
        // The noun group must start at the very next item; unlike the adjective branch, nothing is
        // stepped over.
        if (position >= w.n || w.GN(position + 1) == 0)
            return 0;
        // Code 'w' counts for a noun when c25 is 's', and otherwise needs the auxiliary or pair
        // test to hold.
        return AuxiliaryOrPair(w, position) || In(kNounAttributes, feature10) ||
                       (c25 == 's' && In(kNounAttributesS, feature10))
                   ? 1
                   : 0;
    }
    if (kind != 'a' && kind != 'e')
        return 0;
    if (position + 1 >= w.n)
        return 0;
    // Steps over at most one adverb, k word or quotation mark, and just when an adjective or
    // participle follows it; otherwise the next item itself is judged.
    int d = position + 1;
    if ((w.Has(d, 'd') || w.Has(d, 'k') || w.Pos(d, 1) == '"') &&
        (w.Has(d + 1, 'a') || w.Has(d + 1, 'e')))
        d = position + 2;
    // Read after the step above, so it applies to the attribute itself, and it refuses even an
    // item that also has an e reading.
    if (w.F(d, 'a', 3) == '2')
        return 0;
    const bool modifier = w.Has(d, 'a') || w.Has(d, 'e');
    if (!modifier)
        return 0;
    if (AuxiliaryOrPair(w, position)) {
        // The two-character pairs accept at once, while 0xEE also needs a nonzero person and
        // number result for the attribute.
        if (w.Pos(position, 1) != 0xEE)
            return 1;
        return GetPersonNumberBits(context, w.P(d), 'a', position) != 0 ? 1 : 0;
    }
    // For v, code 'w' is settled here by the pronoun before it or by c25; for e, 'w' passes
    // through the general set below.
    if (letter == 'v' && feature10 == 'w')
        return (position > 1 && w.F(position - 1, 'm', 2) == 'b') || In("sSp", c25) ? 1 : 0;
    return In(kAdjectiveAttributes, feature10) ? 1 : 0;
}

} // namespace fexlat
