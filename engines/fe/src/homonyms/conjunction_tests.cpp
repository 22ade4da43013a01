// The keep and drop tests of the j (conjunction or reply word) reading and the keep test of
// the k reading.
#include "homonyms/item_view.h"
#include "homonyms/reading_tests.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

namespace conjunction_tests {

constexpr char kCommaOrSentenceEnd[] = ",.:;?!";

unsigned char C0(const ItemView &w, int x) {
    return w.Pos(x, 1);
}

// The item opens a clause: the first item, an item after sentence punctuation, or one after a
// conjunction that does.
bool ClauseInitial(const ItemView &w, int k) {
    return k == 1 || In(homonyms::kSentenceEnd, C0(w, k - 1)) ||
           (w.Has(k - 1, 'c') && (k - 1 == 1 || In(homonyms::kSentenceEnd, C0(w, k - 2))));
}

// From the item after i, the first of ".:;" or "?!" tells a statement (1), a question (0)
// or neither before the end (-1).
int SentenceKindAfter(const ItemView &w, int i) {
    for (int k = i + 1; k <= w.n; ++k) {
        if (In(".:;", C0(w, k)))
            return 1;
        if (In("?!", C0(w, k)))
            return 0;
    }
    return -1;
}

bool SubjectCandidate(const ItemView &w, int x) {
    return w.Has(x, 'n') || (w.Has(x, 'm') && In("adhij", w.F(x, 'm', 2)));
}

// A clause-opening j word of feature 1 'c' stands in a statement, unless a noun group and a
// comma and a subject come after it.
int ClauseOpeningJ(const ItemView &w, int i) {
    int last = 0;
    w.FE(i + 1, last);
    const bool pattern = last > 0 && last + 1 < w.n && C0(w, last + 1) == ',' &&
                         (In("adhij", w.F(last + 2, 'm', 2)) || w.GN(last + 2) != 0);
    return !pattern && SentenceKindAfter(w, i) == 1 ? 1 : 0;
}

// j feature 0 'a' before a noun group (perhaps quoted), after a comma, or after an adjective
// that follows an auxiliary (with an adverb between them).
int JBeforeGroup(const ItemView &w, int i) {
    if (w.GN(i + 1) != 0 || (C0(w, i + 1) == '"' && i + 1 < w.n && w.GN(i + 2) != 0) ||
        (i > 1 && C0(w, i - 1) == ','))
        return 1;
    const auto ee = [&w](int x) { return w.Ex(x) && HasClassEE(w.c, w.P(x)) != 0; };
    return (i > 2 && w.Has(i - 1, 'a') && ee(i - 2)) ||
                   (i > 3 && w.Has(i - 1, 'a') && w.Has(i - 2, 'd') && ee(i - 3))
               ? 1
               : 0;
}

// A j word of feature 1 'a' opens a clause whose subject group agrees with the verb after it.
bool SubjectGroupAgreesWithVerb(const ItemView &w, int i) {
    int k = i + 1;
    while (k < w.n && w.UnHas(k, 'd'))
        ++k;
    int last = 0;
    const int g = w.FE(k, last);
    if (g == 0 || !SubjectCandidate(w, g))
        return false;
    int y = last + 1;
    while (y < w.n && (w.Has(y, 'd') || In("bdeij", w.F(y, 'm', 2))))
        ++y;
    if (!w.Has(y, 'v'))
        return false;
    return (w.Has(g, 'n') && GetPersonNumberBits(w.c, w.P(g), 'n', w.P(y)) != 0) ||
           (w.Has(g, 'm') && GetPersonNumberBits(w.c, w.P(g), 'm', w.P(y)) != 0);
}

} // namespace conjunction_tests

} // namespace

using namespace conjunction_tests;

int TestKeepReadingJ(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'j'))
        return 0;
    const unsigned char j0 = w.F(i, 'j', 0);
    const unsigned char j1 = w.F(i, 'j', 1);
    int result = 0;
    if (j1 == 'c' && ClauseInitial(w, i))
        result = ClauseOpeningJ(w, i);
    if (j0 == 'a' && i < w.n && JBeforeGroup(w, i))
        result = 1;
    if (j1 == 'a' && i < w.n && w.F(i + 1, 'm', 2) == 'a')
        return 1;
    if (result == 0) {
        if (j1 == 'a' && (i == w.n || !w.Has(i + 1, 'v')) && w.SentStart(i))
            return 1;
        if (j1 == 'a' && (i == 1 || w.F(i - 1, 'm', 1) != 'q') && SubjectGroupAgreesWithVerb(w, i))
            return 1;
        return 0;
    }
    if (flag == 0)
        return 1;
    if ((w.Has(i, 'n') && TestKeepReadingN(context, position, 0)) ||
        (w.Has(i, 'd') && TestKeepReadingD(context, position, 0)) ||
        (w.Has(i, 'm') && TestKeepReadingM(context, position, 0)) ||
        (w.Has(i, 'c') && TestKeepReadingC(context, position, 0)))
        return 0;
    return 1;
}

int TestDropReadingJ(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'j'))
        return 0;
    const unsigned char j1 = w.F(i, 'j', 1);
    if (i > 1 && w.Un(i - 1) && (w.Has(i - 1, 'p') || w.Has(i - 1, 't') || w.Has(i - 1, 's')))
        return 1;
    if (j1 == 'a' && i > 1 &&
        (!w.Has(i, 'd') || (i < w.n && (w.Has(i + 1, 'd') || w.Has(i + 1, 'a')))) &&
        !In(kCommaOrSentenceEnd, C0(w, i - 1)) && !w.Has(i - 1, 'j') && !w.Has(i - 1, 'c') &&
        (i == w.n || w.F(i + 1, 'm', 2) != 'a'))
        return 1;
    if (j1 == 'c' && i > 1 && !In(homonyms::kSentenceEnd, C0(w, i - 1)) && C0(w, i - 1) != ',' &&
        (!w.Has(i - 1, 'c') || (i > 2 && !In(homonyms::kSentenceEnd, C0(w, i - 2)))))
        return 1;
    if (j1 != 'c' || !ClauseInitial(w, i))
        return 0;
    return SentenceKindAfter(w, i) == 1 ? 0 : 1;
}

int TestKeepReadingK(TranslationContext &context, std::int16_t position, std::int16_t flag) {
    const ItemView w(context);
    const int i = position;
    if (!w.Has(i, 'k') || w.F(i, 'k', 1) != 'b')
        return 0;
    int result = 0;
    if (i + 1 < w.n && w.F(i + 1, 'p', 1) == 'c' && w.FE(i + 2) != 0)
        result = 1;
    if (result == 0 && i + 1 < w.n) {
        const int h = w.GN(i + 1);
        if (h != 0) {
            if (w.Un(h) && (i == 1 || !w.Has(i - 1, 't')))
                return 1;
            result = 1;
        }
    }
    if (result == 0 || flag == 0)
        return result;
    if ((w.Has(i, 'n') && TestKeepReadingN(context, position, 0)) ||
        (w.Has(i, 'j') && TestKeepReadingJ(context, position, 0)) ||
        (w.Has(i, 'e') && TestKeepReadingE(context, position, 0)))
        return 0;
    return 1;
}

} // namespace fexlat
