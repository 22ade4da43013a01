// A terse read-only view of the word list for the reading tests: has-tests, features and code
// positions of the Term at a 1-based position, each false or NUL for a position outside the
// list, so that a rule about a missing neighbour is false and never reads past the list.
#pragma once

#include "agreement.h"
#include "fe_context.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/homonym_standins.h"
#include "presyntax/noun_group_extent.h"
#include "readings.h"

#include <cstdint>
#include <cstring>

namespace fexlat::homonyms {

// The sentence-end set (".:;?!" and byte 0xE9), the separator set, the pronoun set.
inline constexpr char kSentenceEnd[] = ".:;?!\xE9";
inline constexpr char kSeparators[] = "//-,c|";
inline constexpr char kPronouns[] = "kwzy\xEF\xEBg";

inline bool In(const char *set, unsigned char c) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

class ItemView {
public:
    explicit ItemView(TranslationContext &context)
        : c(context),
          n(context.lexColl == nullptr ? std::int16_t{0} : context.lexColl->GetCount()) {}

    bool Ex(int x) const { return x >= 1 && x <= n; }
    std::int16_t P(int x) const { return static_cast<std::int16_t>(x); }
    bool Has(int x, char r) const {
        const unsigned char *codes = CodesOf(x);
        return codes != nullptr && CodeHasReading(codes, static_cast<Reading>(r)) != 0;
    }
    unsigned char F(int x, char r, int k) const {
        const unsigned char *codes = CodesOf(x);
        return codes == nullptr ? 0
                                : CodeReadingFeature(codes, static_cast<Reading>(r),
                                                     static_cast<std::int16_t>(k));
    }
    // CodeString position k (1-based) of x; NUL outside the list.
    unsigned char Pos(int x, int k) const {
        if (!Ex(x) || k < 1 || k > 30)
            return 0;
        return static_cast<unsigned char>(
            c.lexColl->TermAt(P(x))->codes[static_cast<std::size_t>(k - 1)]);
    }
    bool Un(int x) const { return Ex(x) && IsUnambiguous(c, P(x)); }
    bool UnHas(int x, char r) const { return Un(x) && Has(x, r); }
    bool Agree(int x, char r, int y, char s, int mode = 0) const {
        return Ex(x) && Ex(y) &&
               CheckAgreement(c, P(x), static_cast<unsigned char>(r), P(y),
                              static_cast<unsigned char>(s), static_cast<std::int16_t>(mode)) != 0;
    }
    // i = 1 or the item before is sentence punctuation.
    bool SentStart(int i) const { return i <= 1 || In(kSentenceEnd, Pos(i - 1, 1)); }
    bool Sep(int x) const { return In(kSeparators, Pos(x, 1)); }
    int GN(int x) const { return Ex(x) ? FindNounGroupFrom(c, P(x)) : 0; }
    // FindNounGroupExtent with the extent preset as given; the head, 0 when none.
    int FE(int x, int &extent) const {
        if (!Ex(x)) {
            extent = 0;
            return 0;
        }
        std::int16_t last = static_cast<std::int16_t>(extent);
        const std::int16_t head = FindNounGroupExtent(c, P(x), 0, last);
        extent = last;
        return head;
    }
    int FE(int x) const {
        int extent = 0;
        return FE(x, extent);
    }
    const char *Word(int x) const { return Ex(x) ? c.lexColl->TermAt(P(x))->text.data() : ""; }

    TranslationContext &c;
    const std::int16_t n;

private:
    // The codes of the Term at x, null outside the list (a reading there is "none").
    const unsigned char *CodesOf(int x) const {
        if (!Ex(x))
            return nullptr;
        const feframework::Term *term = c.lexColl->TermAt(P(x));
        return term == nullptr ? nullptr
                               : reinterpret_cast<const unsigned char *>(term->codes.data());
    }
};

} // namespace fexlat::homonyms
