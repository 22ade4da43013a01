// The subject finder of the verb reading tests.
#include "homonyms/subject_finder.h"

#include "homonyms/item_view.h"

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;

namespace {

namespace subject_finder {

// The coordinated try never looks further than six items from the verb.
constexpr int kCoordinatedReach = 7;

class SubjectSearch {
public:
    SubjectSearch(TranslationContext &context, int verb) : w(context), v(verb) {}

    int Leftward();
    int Rightward();

private:
    unsigned char C0(int x) const { return w.Pos(x, 1); }
    bool Agrees(int x) const {
        return w.Ex(x) && CheckSubjectVerbAgreement(w.c, w.P(x), w.P(v)) != 0;
    }
    bool SubjectPronoun(int x) const { return w.Has(x, 'm') && In("adhij", w.F(x, 'm', 2)); }
    bool CommaOrC(int x) const { return C0(x) == ',' || C0(x) == 'c'; }
    int Start(int noun) const { return w.Ex(noun) ? FindPrenominalStart(w.c, w.P(noun)) : 0; }
    int Head(int x) const { return w.Ex(x) ? FindAgreeingHeadNoun(w.c, w.P(x), 0) : 0; }
    // From the start s of a noun group, the heads of the groups that it complements: through
    // the item before s when `link` accepts it, or through s itself when it is a contracted
    // article. The last head found, 0 when none.
    template <class Link> int ChainHead(int s, Link link) const {
        int h = 0;
        while (s >= 2) {
            int t;
            if (link(s - 1))
                t = s - 1;
            else if (w.F(s, 't', 1) == 'c')
                t = s;
            else
                break;
            const int found = Head(t);
            if (found == 0 || found >= t)
                break;
            h = found;
            const int next = Start(h);
            if (next >= s)
                break;
            s = next;
        }
        return h;
    }
    // The noun met after a separator decides: it agrees as it is, or it is singular and
    // agrees once made number-neutral; then it keeps its singular renderings.
    int CoordinatedNoun(int y) const {
        if (Agrees(y))
            return y;
        if (CanBePlural(w.c, w.P(y), 'n') != 0)
            return 0;
        NeutralizeNumber(w.c, w.P(y), 'n');
        const bool found = Agrees(y);
        SelectVariantsByGenderNumber(w.c, w.P(y), 3, 1);
        return found ? y : 0;
    }
    int CoordinatedBefore(int x) const;
    int CoordinatedAfter(int y) const;
    bool AgreeingModifier(int y, int x) const {
        return (w.Has(y, 'a') && w.Agree(y, 'a', x, 'n')) ||
               (w.Has(y, 'e') && w.Agree(y, 'e', x, 'n')) || w.F(y, 'v', 0) == '1';
    }
    // The run between the noun x and the verb holds only adjectives that agree with it.
    bool OnlyModifiersUpToVerb(int x) const {
        for (int y = x + 1; y < v;) {
            if (AgreeingModifier(y, x))
                ++y;
            else if (CommaOrC(y) && y + 1 < v && AgreeingModifier(y + 1, x))
                y += 2;
            else
                return false;
        }
        return true;
    }
    // Leftwards from x - 1 to the item that stops a stretch: the item of `mark` or one of
    // ".?!:;(". The position reached.
    int BackTo(int x, unsigned char mark) const {
        int y = x - 1;
        while (y > 1 && C0(y) != mark && !In(".?!:;(", C0(y)))
            --y;
        return y;
    }

    const ItemView w;
    const int v;
};

int SubjectSearch::CoordinatedBefore(int x) const {
    bool separatorPassed = false;
    for (int y = x - 1; y >= 1 && y > v - kCoordinatedReach; --y) {
        if (w.Has(y, 'n') && separatorPassed)
            return CoordinatedNoun(y);
        if (w.F(y, 'c', 1) == 'a' || C0(y) == ',')
            separatorPassed = true;
        else if (!w.Has(y, 'a') && !w.Has(y, 't') && !w.Has(y, 's') && !w.Has(y, 'h'))
            return 0;
    }
    return 0;
}

int SubjectSearch::CoordinatedAfter(int y) const {
    bool separatorPassed = false;
    for (int z = y + 1; z < w.n && z < v + kCoordinatedReach; ++z) {
        if (w.Has(z, 'n') && separatorPassed)
            return CoordinatedNoun(z);
        if (w.F(z, 'c', 1) == 'a' || C0(z) == ',')
            separatorPassed = true;
        else if (!w.Has(z, 'a') && !w.Has(z, 't') && !w.Has(z, 's') && !w.Has(z, 'h'))
            return 0;
    }
    return 0;
}

int SubjectSearch::Leftward() {
    bool afterComma = false;
    int x = v - 1;
    while (x >= 1) {
        if (!afterComma && (w.Has(x, 'n') || SubjectPronoun(x)) && Agrees(x)) {
            const int s = Start(x);
            if (s > 1 && w.UnHas(s - 1, 'p')) {
                // A noun inside a prepositional complement stands for the subject when the
                // head it complements agrees.
                const int h = ChainHead(s, [this](int t) { return w.Has(t, 'p'); });
                return h != 0 && Agrees(h) ? x : 0;
            }
            return x;
        }
        if (!afterComma && w.Has(x, 'n')) {
            const int s = Start(x);
            if (s > 1 && FollowsQualifier(w.c, w.P(s)) != 0 && Agrees(s - 1))
                return x;
            const int h = ChainHead(s, [this](int t) { return w.F(t, 'p', 1) == 'd'; });
            if (h != 0 && Agrees(h))
                return x;
            return CoordinatedBefore(x);
        }
        if (afterComma && w.Has(x, 'n') && Agrees(x)) {
            const bool inserted = (x + 2 == v && CommaOrC(x + 1)) ||
                                  (x + 3 == v && C0(x + 1) == ',' && w.Has(x + 2, 'c'));
            if (!inserted)
                return OnlyModifiersUpToVerb(x) ? x : 0;
        }
        if (w.Has(x, 'm') || w.Has(x, 'd') || w.Has(x, 'e') || w.Has(x, 'h') || w.Has(x, 'a') ||
            w.F(x, 'v', 0) == '1') {
            --x;
        } else if (C0(x) == '"') {
            const int y = BackTo(x, '"');
            if (C0(y) != '"')
                return 0;
            x = y - 1;
        } else if (C0(x) == ',') {
            const int y = BackTo(x, ',');
            if (C0(y) == ',') {
                x = y - 1;
            } else {
                afterComma = true;
                --x;
            }
        } else if (w.F(x, 'c', 1) == 'a' || w.F(x, 'c', 0) == 'd') {
            afterComma = true;
            --x;
        } else if (afterComma && w.Has(x, 'v')) {
            return AreVerbFormsCompatible(w.c, w.P(x), w.P(v)) != 0 ? x : 0;
        } else if (afterComma && (CommaOrC(v - 1) || (v >= 3 && CommaOrC(v - 2) &&
                                                      (In("bdeij", w.F(v - 1, 'm', 2)) ||
                                                       In("cdeg", w.F(v - 1, 'm', 2)))))) {
            --x;
        } else if (!w.Has(x, 'v')) {
            if (w.F(x, 'j', 1) != 'e')
                return 0;
            --x;
        } else {
            // A verb of a subordinate clause: go on before the word that opens it.
            int y = x - 1;
            while (y > 2 && w.F(y, 'j', 1) != 'e' && w.F(y, 'm', 1) != 'q' && !In(",.?!:;", C0(y)))
                --y;
            if (!(y > 1 && (w.F(y, 'j', 1) == 'e' || w.F(y, 'm', 1) == 'q')))
                return 0;
            x = y - 1;
        }
    }
    return 0;
}

int SubjectSearch::Rightward() {
    if (v > 1 && !In(",.;:?!", C0(v - 1)) && w.F(v - 1, 'j', 1) != 'c' &&
        !(v >= 3 && w.F(v - 2, 'j', 1) == 'c' && In("bdeij", w.F(v - 1, 'm', 2))))
        return 0;
    for (int y = v + 1; y < w.n;) {
        if ((w.Has(y, 'n') || (SubjectPronoun(y) && C0(y) != 'o')) && Agrees(y))
            return y;
        if (w.Has(y, 'n'))
            return CoordinatedAfter(y);
        if (w.Has(y, 'm') || w.Has(y, 'd') || w.Has(y, 'e') || w.Has(y, 'a') || w.Has(y, 't') ||
            w.Has(y, 's')) {
            ++y;
        } else if (C0(y) == ',') {
            int z = y + 1;
            while (z <= w.n && C0(z) != ',')
                ++z;
            if (z > w.n)
                return 0;
            y = z + 1;
        } else {
            return 0;
        }
    }
    return 0;
}

} // namespace subject_finder

} // namespace

std::int16_t FindAgreeingSubject(TranslationContext &context, std::int16_t verb,
                                 std::int16_t direction) {
    subject_finder::SubjectSearch search(context, verb);
    const ItemView w(context);
    if (!w.Ex(verb))
        return 0;
    if (direction == 0)
        return static_cast<std::int16_t>(search.Leftward());
    if (direction == 1)
        return static_cast<std::int16_t>(search.Rightward());
    return 0;
}

} // namespace fexlat
