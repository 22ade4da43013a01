// The predicates the context rules ask about quotes around a word, the subject of a verb, the
// class of two nouns, a participle after a sentence-initial group and the head of a list
// member. Each reads the word list and changes nothing; positions outside the list have no
// readings, so every test on them fails.
#include "homonyms/homonym_predicates.h"

#include "homonyms/item_view.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

// A word that may stand between a quoted or bracketed word and its quotes: a coordinated
// member (a word with the same reading, a determiner, possessive, numeral or adverb) or a
// link (comma, c word).
bool InsideMember(const ItemView &w, int x, char letter) {
    return w.Pos(x, 1) == ',' || w.Has(x, 'c') || w.Has(x, letter) || w.Has(x, 't') ||
           w.Has(x, 's') || w.Has(x, 'h') || w.Has(x, 'd') || w.Has(x, 'a');
}

bool Opens(unsigned char c, unsigned char kind) {
    return (c == '"' && (kind == '"' || kind == 'i')) || (c == '(' && (kind == '(' || kind == 'i'));
}

// The subject pronoun set of m feature 2.
constexpr char kSubjectPronouns[] = "adhij";
constexpr char kObjectPronouns[] = "bdeij";

} // namespace

std::int16_t EnclosedInQuotes(TranslationContext &context, std::int16_t position,
                              unsigned char letter, unsigned char kind) {
    const ItemView w(context);
    const int i = position;
    if ((letter != 'n' && letter != 'a') || !w.Has(i, static_cast<char>(letter)))
        return 0;
    int open = 0;
    for (int x = i - 1; x >= 1; --x) {
        const unsigned char c = w.Pos(x, 1);
        if (Opens(c, kind)) {
            open = x;
            break;
        }
        if (!InsideMember(w, x, static_cast<char>(letter)))
            return 0;
    }
    if (open == 0)
        return 0;
    const unsigned char closing = w.Pos(open, 1) == '(' ? ')' : '"';
    for (int x = i + 1; x <= w.n; ++x) {
        if (w.Pos(x, 1) == closing)
            return w.P(open);
        if (!InsideMember(w, x, static_cast<char>(letter)))
            return 0;
    }
    return 0;
}

std::int16_t FindSubjectBefore(TranslationContext &context, std::int16_t verb, std::int16_t) {
    const ItemView w(context);
    if (!w.Has(verb, 'v'))
        return 0;
    for (int z = verb - 1; z >= 1; --z) {
        // Adverbs ("ne", "pas") and object pronouns stand between a subject and its verb.
        if ((w.Has(z, 'd') && !w.Has(z, 'n')) ||
            (w.Has(z, 'm') && In(kObjectPronouns, w.F(z, 'm', 2)) &&
             !In(kSubjectPronouns, w.F(z, 'm', 2))))
            continue;
        if (w.Has(z, 'm') && In(kSubjectPronouns, w.F(z, 'm', 2)))
            return GetPersonNumberBits(context, w.P(z), 'm', verb) != 0 ? w.P(z) : 0;
        if (!w.Has(z, 'n'))
            return 0;
        // A noun of a "de" complement: its group hangs on the noun before it.
        int noun = z;
        for (int rounds = 0; rounds < w.n; ++rounds) {
            const int start = LinkedRunStart(context, w.P(noun));
            if (start < 3 || w.F(start - 1, 'p', 1) != 'd' || !w.Has(start - 2, 'n'))
                break;
            noun = start - 2;
        }
        return CheckSubjectVerbAgreement(context, w.P(noun), verb) != 0 ? w.P(noun) : 0;
    }
    return 0;
}

int HaveSameNounClass(TranslationContext &context, std::int16_t first, std::int16_t second) {
    const ItemView w(context);
    const unsigned char n3 = w.F(first, 'n', 3);
    // A blank feature is an unset one: no class either.
    return w.Has(first, 'n') && w.Has(second, 'n') && n3 != 0 && n3 != ' ' && n3 != '0' &&
                   n3 != 'm' && n3 == w.F(second, 'n', 3) &&
                   w.F(first, 'n', 5) == w.F(second, 'n', 5)
               ? 1
               : 0;
}

int InitialGroupParticipleFrame(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    std::int16_t start = 0;
    if (!w.Ex(i) || FindNounGroupBefore(context, w.P(i), start) == 0 || start < 1)
        return 0;
    for (int x = start - 1; x >= 1 && !In(homonyms::kSentenceEnd, w.Pos(x, 1)); --x)
        if (!w.Has(x, 'd'))
            return 0;
    if (!w.Sep(i + 1))
        return 0;
    for (int x = i + 1; x <= w.n && !In(homonyms::kSentenceEnd, w.Pos(x, 1)); ++x)
        if (!w.Sep(x) && !w.Has(x, 'e'))
            return 0;
    return 1;
}

std::int16_t MemberHeadNoun(TranslationContext &context, std::int16_t first, std::int16_t last) {
    const ItemView w(context);
    if (!w.Ex(first) || !w.Ex(last) || first > last)
        return 0;
    int head = w.Has(first, 'n') ? first : FindAgreeingHeadNoun(context, first, 1);
    // A member that opens with its determiner: the head of the group it begins.
    if (head == 0)
        head = w.GN(first);
    if (head == 0 || head > last)
        return 0;
    int z = head + 1;
    while (z <= last) {
        if (w.F(z, 'p', 1) == 'd' || w.F(z, 't', 1) == 'c') {
            int end = 0;
            if (w.FE(z + 1, end) == 0 || end <= z)
                break;
            z = end + 1;
            continue;
        }
        const bool agrees = (w.Has(z, 'a') && w.Agree(z, 'a', head, 'n')) ||
                            (w.Has(z, 'e') && w.Agree(z, 'e', head, 'n')) || w.F(z, 'v', 0) == '1';
        if (!agrees)
            break;
        ++z;
    }
    return z == last + 1 ? w.P(head) : 0;
}

} // namespace fexlat
