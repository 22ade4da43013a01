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

// The subject pronoun set of m feature 2.
constexpr char kSubjectPronouns[] = "adhij";
constexpr char kObjectPronouns[] = "bdeij";

} // namespace

std::int16_t EnclosedInQuotes(TranslationContext &context, std::int16_t position,
                              unsigned char letter, unsigned char kind) {
    return FindEnclosingMarks(context, position, letter, kind);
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
    return HaveSameNounSubclass(context, first, second);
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
    return FindNounChainHead(context, first, last);
}

} // namespace fexlat
