#include "syntax/insertions.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "readings.h"
#include "syntax/coordination.h"

#include <cstring>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::P16;
using clauses::StartOfGroup;

constexpr char kOpening[] = "([{<";
constexpr char kClosing[] = ")]}>";

template <class Set> bool In(const Set &set, unsigned char c) {
    return letter_sets::InSet(set, c);
}

std::int16_t Boundary(const TranslationContext &context, int i) {
    const auto &w = context.clauses;
    return i >= 0 && i < w.boundaryCount && i < clauses::kMaxBoundaries
               ? w.boundaries[static_cast<std::size_t>(i)]
               : std::int16_t{0};
}

// A group formed from quoted or bracketed text: its own insertion.
[[gnu::always_inline]] inline bool IsQuotedGroup(const TranslationContext &context,
                                                 std::int16_t group) {
    const std::int16_t end = EndOfGroup(context, group);
    return end > 0 && (Code(context, end, 19) == '~' || In("\"(", Code(context, end, 28)));
}

// ClauseOfItem for an item whose group the caller has found already.
std::int16_t ClauseInGroup(TranslationContext &context, std::int16_t item, std::int16_t group) {
    if (item < 1 || item > clauses::kMaxItemPosition)
        return 0;
    const auto &w = context.clauses;
    const int n =
        w.boundaryCount < clauses::kMaxBoundaries ? w.boundaryCount : clauses::kMaxBoundaries;
    const std::int16_t end = EndOfGroup(context, group);
    if (end < 1 || n <= 1)
        return 0;
    // Every index below n lies in the list: its entries are read directly.
    const std::int16_t *b = w.boundaries.data();
    std::int16_t &cached = context.clauses.clauseCache[static_cast<std::size_t>(item)];
    const int c = cached;
    if (c >= 1 && c < n &&
        ((b[c - 1] < end && end <= b[c]) || (c == 1 && end == b[0] && end <= b[1])))
        return cached;
    for (int i = 1; i < n; ++i) {
        if (b[i - 1] <= end && end <= b[i]) {
            cached = P16(i);
            return cached;
        }
    }
    return 0;
}

// The default range ends of an item in clause c (0 none), the clause of its group.
std::int16_t DefaultStartIn(TranslationContext &context, std::int16_t c) {
    if (c == 0)
        return Boundary(context, 0);
    const std::int16_t b = Boundary(context, c - 1);
    return b > 1 && In(kOpening, Code(context, P16(b - 1), 0)) ? P16(b - 1) : b;
}

std::int16_t DefaultEndIn(TranslationContext &context, std::int16_t item, std::int16_t c) {
    const auto &w = context.clauses;
    if (c == 0)
        return w.lastItem;
    const std::int16_t b = Boundary(context, c);
    if (b < w.segmentEnd) {
        const std::int16_t next = ClauseOfItem(context, P16(item + 1));
        if (next == 0)
            return w.segmentEnd;
        const std::int16_t closing = Boundary(context, next);
        if (In(kClosing, Code(context, closing, 0)))
            return closing;
    }
    return b;
}

// The default range ends of an item in the group given (its own).
std::int16_t DefaultStart(TranslationContext &context, std::int16_t item, std::int16_t group) {
    return DefaultStartIn(context, ClauseInGroup(context, item, group));
}

std::int16_t DefaultEnd(TranslationContext &context, std::int16_t item, std::int16_t group) {
    return DefaultEndIn(context, item, ClauseInGroup(context, item, group));
}

// The nesting scan over the groups from `from` towards `to` (step +1 or -1): the first
// bracket item of the other side (or two-sided) at nesting level 0, -1 when none.
std::int16_t ScanBrackets(TranslationContext &context, std::int16_t from, std::int16_t to, int step,
                          const char *sameSide) {
    const bool clauseOpensSameSide = In(sameSide, Code(context, context.clauses.firstItem, 0));
    const int count = context.groups.count;
    int depth = 0;
    // The scan runs over every group of the range for each query, so it reads the two codes
    // that mark a bracket or quote (code[0] and code[19]) of each group's end item directly.
    for (int g = from; g >= 1 && g <= count && (g - to) * step <= 0; g += step) {
        const std::int16_t y = EndOfGroup(context, P16(g));
        const feframework::Term *term = clauses::ItemAt(context, y);
        if (term == nullptr)
            continue;
        const auto c0 = static_cast<unsigned char>(term->codes[0]);
        const auto c19 = static_cast<unsigned char>(term->codes[19]);
        if (!clauses::kBracketOrQuoteChars[c0] && !clauses::kBracketOrQuoteChars[c19])
            continue;
        if (In(sameSide, c0) || clauseOpensSameSide)
            ++depth;
        else if (depth == 0)
            return y;
        else
            --depth;
    }
    return -1;
}

// The group of a range end; a range end outside every group bounds the scan by the table.
std::int16_t GroupOrEdge(TranslationContext &context, std::int16_t item, bool low) {
    const std::int16_t g = GroupOfItem(context, item);
    return g > 0 ? g : low ? std::int16_t{1} : context.groups.count;
}

// A comma item or one with a c reading: a link of a run of commas and conjunctions.
// An item of a group formed from quoted or bracketed text.
bool IsQuotedItem(const TranslationContext &context, std::int16_t item) {
    return Code(context, item, 19) == '~' || In("\"(", Code(context, item, 28));
}

bool IsCommaLink(TranslationContext &context, std::int16_t item) {
    return Code(context, item, 0) == ',' || HasReadingC(context, item) != 0;
}

bool IsSubject(const TranslationContext &context, std::int16_t item) {
    return clauses::SetFind(context.clauses.subjects, item) >= 0;
}

bool HasRoleMark(const TranslationContext &context, std::int16_t item) {
    return In("DISPAF", Code(context, item, 11));
}

// The range of the item's clause for the insertion searches: b[C-1] to b[C], or b[0] to the
// current clause's last item for an item in no clause.
void ClauseRange(TranslationContext &context, std::int16_t item, std::int16_t &first,
                 std::int16_t &last) {
    const std::int16_t c = ClauseOfItem(context, item);
    if (first == 0)
        first = c > 0 ? Boundary(context, c - 1) : Boundary(context, 0);
    if (last == 0)
        last = c > 0 ? Boundary(context, c) : context.clauses.lastItem;
}

// Whether no end item of the groups from..to carries a bracket or quote mark: code[0] or
// code[19], as the bracket scan reads them; a missing item carries none.
bool NoBracketMarksInGroups(TranslationContext &context, int from, int to) {
    if (from < 1)
        from = 1;
    if (to > kGroupEntries)
        to = kGroupEntries;
    for (int g = from; g <= to; ++g) {
        const feframework::Term *term = clauses::ItemAt(context, EndOfGroup(context, P16(g)));
        if (term == nullptr)
            continue;
        if (clauses::kBracketOrQuoteChars[static_cast<unsigned char>(term->codes[0])] ||
            clauses::kBracketOrQuoteChars[static_cast<unsigned char>(term->codes[19])])
            return false;
    }
    return true;
}

// Whether neither a nor b can be in a parenthetical of the range that starts at `first`: neither
// is a bracket or quote item nor in a quoted group, and no group from the range's first (the
// table's first when the range has no start) to the one before the later item's ends on a
// bracket or quote mark. The bracket scans behind IsInParenthetical look only there, so each
// of them would find no opening and answer 0; one scan answers for the four.
// The caller gives the groups of a and b.
bool OutsideParentheticals(TranslationContext &context, std::int16_t a, std::int16_t b,
                           std::int16_t ga, std::int16_t gb, std::int16_t first) {
    if (clauses::kBracketOrQuoteChars[Code(context, a, 0)] ||
        clauses::kBracketOrQuoteChars[Code(context, b, 0)])
        return false;
    if ((ga > 0 && IsQuotedGroup(context, ga)) || (gb > 0 && IsQuotedGroup(context, gb)))
        return false;
    return NoBracketMarksInGroups(context, GroupOrEdge(context, first, true),
                                  (ga > gb ? ga : gb) - 1);
}

// The comma level of lo and hi (lo <= hi) from one scan over the groups the comma searches
// would walk, for the common stretch without a comma. Without a ',' group end in their walks
// the comma searches never take their coordination branch, so each stops at the first ';'
// or ':' (leftwards) or '?' '!' '.' ';' ':' (rightwards) and the comma parity is even; the
// scan finds those stops for all of them at once, reaching as far as the searches the
// answer needs would. False, with nothing decided, when a comma lies in the scanned groups
// or an item lies in no group: the searches then give the answer.
class CommaFreeScan {
public:
    CommaFreeScan(TranslationContext &context, std::int16_t glo, std::int16_t ghi)
        : context_(context), glo_(glo), ghi_(ghi), from_(glo), to_(glo - 1) {}

    // Takes in the groups down to `low` and up to `high` (at least to hi's group); false at a
    // comma.
    bool Cover(int low, int high) {
        if (low < 1)
            low = 1;
        if (high < ghi_)
            high = ghi_;
        for (int g = to_ + 1; !ended_ && g <= high && g <= kGroupEntries; ++g) {
            const unsigned char c = CodeOfGroup(g);
            if (c == ',')
                return false;
            const bool semicolon = c == ';' || c == ':';
            if (g <= ghi_) {
                if (semicolon)
                    below_ = P16(g);
                leftStop_[g - glo_] = below_;
            }
            to_ = g;
            if (semicolon || c == '?' || c == '!' || c == '.') {
                if (g >= glo_ && stopOfLo_ == 0)
                    stopOfLo_ = P16(g);
                if (g >= ghi_) {
                    stopOfHi_ = P16(g);
                    ended_ = true;
                }
            }
        }
        for (int g = from_ - 1; g >= low; --g) {
            const unsigned char c = CodeOfGroup(g);
            if (c == ',')
                return false;
            if ((c == ';' || c == ':') && beforeLo_ == 0)
                beforeLo_ = P16(g);
            from_ = g;
        }
        return true;
    }

    // FindLeftComma from group gx (lo's or hi's) down to groupFirst, within the cover.
    std::int16_t Left(std::int16_t gx, std::int16_t groupFirst) const {
        std::int16_t stop = leftStop_[gx - glo_];
        if (stop == 0)
            stop = beforeLo_;
        if (stop != 0 && stop >= groupFirst)
            return StartOfGroup(context_, stop);
        int h = gx >= groupFirst ? groupFirst - 1 : gx;
        if (h < 1)
            h = 1;
        if (h < groupFirst && Boundary(context_, 0) < EndOfGroup(context_, P16(h)))
            return -1;
        return StartOfGroup(context_, P16(h));
    }
    // FindRightComma from lo's or hi's group up to groupLast, within the cover.
    std::int16_t RightOfLo(std::int16_t groupLast) const { return Right(stopOfLo_, groupLast); }
    std::int16_t RightOfHi(std::int16_t groupLast) const { return Right(stopOfHi_, groupLast); }

private:
    unsigned char CodeOfGroup(int g) const {
        return Code(context_, EndOfGroup(context_, P16(g)), 0);
    }
    std::int16_t Right(std::int16_t stop, std::int16_t groupLast) const {
        return stop != 0 && stop <= groupLast ? EndOfGroup(context_, stop) : std::int16_t{-1};
    }

    TranslationContext &context_;
    std::int16_t glo_;
    std::int16_t ghi_;
    int from_;
    int to_;
    bool ended_ = false;
    // leftStop_[g - glo]: the nearest group from lo's to g (up to hi's) that ends on ';' or ':'.
    std::int16_t leftStop_[kGroupEntries + 1];
    std::int16_t below_ = 0;
    // The nearest such group below lo's, in the cover.
    std::int16_t beforeLo_ = 0;
    // The first group from lo's (from hi's) that ends on a stop of the right-hand search.
    std::int16_t stopOfLo_ = 0;
    std::int16_t stopOfHi_ = 0;
};

// The groups of lo and hi come from the caller, and their clauses when it has them (-1 when
// not).
bool CommaLevelWithoutCommas(TranslationContext &context, std::int16_t lo, std::int16_t hi,
                             std::int16_t glo, std::int16_t ghi, std::int16_t first,
                             std::int16_t last, std::int16_t loClause, std::int16_t hiClause,
                             std::int16_t &answer) {
    if (glo == 0 || ghi == 0 || ghi < glo)
        return false;
    CommaFreeScan scan(context, glo, ghi);
    // The range ends each search takes, in the order the searches take them: its own default
    // range, or the range given.
    const std::int16_t clo = loClause >= 0 ? loClause : ClauseInGroup(context, lo, glo);
    const std::int16_t chi = hiClause >= 0 ? hiClause : ClauseInGroup(context, hi, ghi);
    const std::int16_t firstOfLo = GroupOrEdge(context, DefaultStartIn(context, clo), true);
    const std::int16_t lastOfHi = GroupOrEdge(context, DefaultEndIn(context, hi, chi), false);
    if (!scan.Cover(firstOfLo, lastOfHi))
        return false;
    const std::int16_t leftOfLo = scan.Left(glo, firstOfLo);
    const std::int16_t rightOfHi = scan.RightOfHi(lastOfHi);
    if (leftOfLo != -1 && rightOfHi != -1 && leftOfLo < lo && rightOfHi > hi) {
        answer = 1;
        return true;
    }
    const std::int16_t firstOfHi = GroupOrEdge(context, DefaultStartIn(context, chi), true);
    const std::int16_t lastOfLo = GroupOrEdge(context, DefaultEndIn(context, lo, clo), false);
    if (!scan.Cover(firstOfHi, lastOfLo))
        return false;
    const std::int16_t leftOfHi = scan.Left(ghi, firstOfHi);
    const std::int16_t rightOfLo = scan.RightOfLo(lastOfLo);
    if (leftOfHi == -1 || rightOfLo == -1) {
        answer = 1;
        return true;
    }
    if (leftOfHi == rightOfLo) {
        answer = 0;
        return true;
    }
    // Both splits of the searches are one without a comma.
    const std::int16_t firstGiven = first == 0 ? firstOfHi : GroupOrEdge(context, first, true);
    const std::int16_t lastGiven = last == 0 ? lastOfLo : GroupOrEdge(context, last, false);
    if (!scan.Cover(firstGiven, lastGiven))
        return false;
    const std::int16_t r = scan.RightOfLo(lastGiven);
    const std::int16_t l = scan.Left(ghi, firstGiven);
    answer = r != -1 && r >= l && ((l != -1 && l > lo) || r < hi) ? 0 : 1;
    return true;
}

// Whether the right-hand comma search over the groups from..to stops before any comma: no
// group end is a comma up to the first that ends on '?', '!', '.', ';' or ':', where that
// search stops (a missing item is none).
bool NoCommaBeforeStop(TranslationContext &context, int from, int to) {
    if (to > kGroupEntries)
        to = kGroupEntries;
    for (int g = from < 1 ? 1 : from; g <= to; ++g) {
        const unsigned char c = Code(context, EndOfGroup(context, P16(g)), 0);
        if (c == ',')
            return false;
        if (In("?!.;:", c))
            return true;
    }
    return true;
}

// Whether the insertion searches of an item in the range first..last (as ClauseRange gives
// it) find nothing, from one scan for the common item in plain text: the bracket scans would
// find no opening before it (as for OutsideParentheticals), and with commas asked for, the
// right-hand comma search from its group to the range's last stops before any comma, so it
// cannot end on one and the item is not between commas. False when this cannot be told so
// cheaply; the searches then answer.
bool InNoInsertion(TranslationContext &context, std::int16_t item, std::int16_t first,
                   std::int16_t last, std::int16_t commas) {
    const std::int16_t g = GroupOfItem(context, item);
    if (g < 1 || !OutsideParentheticals(context, item, item, g, g, first))
        return false;
    return commas == 0 ||
           (last != 0 && NoCommaBeforeStop(context, g, GroupOrEdge(context, last, false)));
}

} // namespace

std::int16_t ClauseOfItem(TranslationContext &context, std::int16_t item) {
    if (item < 1 || item > clauses::kMaxItemPosition)
        return 0;
    return ClauseInGroup(context, item, GroupOfItem(context, item));
}

std::int16_t FindParentheticalStart(TranslationContext &context, std::int16_t item,
                                    std::int16_t first, std::int16_t) {
    const std::int16_t g = GroupOfItem(context, item);
    if (g > 0 && IsQuotedGroup(context, g))
        return StartOfGroup(context, g);
    if (first == 0)
        first = DefaultStart(context, item, g);
    const unsigned char c = Code(context, item, 0);
    if (c != 0 && clauses::IsBracketOrQuoteChar(context, c) != 0 && !In(kClosing, c))
        return item;
    if (g == 0)
        return -1;
    return ScanBrackets(context, P16(g - 1), GroupOrEdge(context, first, true), -1, kClosing);
}

std::int16_t FindParentheticalEnd(TranslationContext &context, std::int16_t item, std::int16_t,
                                  std::int16_t last) {
    const std::int16_t g = GroupOfItem(context, item);
    if (g > 0 && IsQuotedGroup(context, g))
        return EndOfGroup(context, g);
    if (last == 0)
        last = DefaultEnd(context, item, g);
    const unsigned char c = Code(context, item, 0);
    if (c != 0 && clauses::IsBracketOrQuoteChar(context, c) != 0 && !In(kOpening, c))
        return item;
    if (g == 0)
        return -1;
    return ScanBrackets(context, P16(g + 1), GroupOrEdge(context, last, false), 1, kOpening);
}

std::int16_t IsInParenthetical(TranslationContext &context, std::int16_t item, std::int16_t first,
                               std::int16_t last) {
    if (context.token.preSyntaxDone == 0)
        return 0;
    const std::int16_t p = FindParentheticalStart(context, item, first, last);
    if (p == -1)
        return 0;
    const std::int16_t q = FindParentheticalEnd(context, item, first, last);
    if (item == p || item == q)
        return 1;
    const std::int16_t g = GroupOfItem(context, item);
    return q != -1 && StartOfGroup(context, g) >= p && q >= EndOfGroup(context, g) ? 1 : 0;
}

std::int16_t FindRightComma(TranslationContext &context, std::int16_t x, std::int16_t coordinate,
                            std::int16_t, std::int16_t last) {
    const std::int16_t gx = GroupOfItem(context, x);
    if (gx == 0)
        return -1;
    if (last == 0)
        last = DefaultEnd(context, x, gx);
    const std::int16_t groupLast = GroupOrEdge(context, last, false);
    std::int16_t e1 = 0;
    std::int16_t e2 = 0;
    for (int i = gx; i <= groupLast; ++i) {
        const std::int16_t y = EndOfGroup(context, P16(i));
        const unsigned char c = Code(context, y, 0);
        if (c < 0x21 || c > 0x3F)
            continue;
        if (c == ',' && i < groupLast && coordinate != 0) {
            int j = i;
            while (j + 1 < groupLast && IsCommaLink(context, EndOfGroup(context, P16(j + 1))))
                ++j;
            const std::int16_t q = EndOfGroup(context, P16(j + 1));
            const bool conjunct =
                CanCoordinate(context, x, q) != 0 &&
                !(HasRoleMark(context, q) && Code(context, q, 11) != Code(context, x, 11)) &&
                !(IsSubject(context, q) && !IsSubject(context, x));
            if (conjunct) {
                i = j;
                continue;
            }
            if (e1 > x && e1 != q && CanCoordinate(context, e1, q) != 0) {
                bool enumeration = true;
                std::int16_t o = e1;
                if (HasRoleMark(context, e1)) {
                    enumeration = Code(context, e1, 11) == Code(context, q, 11);
                    o = e2;
                }
                if (enumeration && IsSubject(context, o) == IsSubject(context, q)) {
                    e1 = o;
                    i = j;
                    continue;
                }
            }
            // Back to the first comma of the run: the stretch ends there unless the element
            // before it opens an enumeration, which is then judged at the same comma.
            while (i - 1 > gx && IsCommaLink(context, EndOfGroup(context, P16(i - 1))))
                --i;
            if (e1 != 0 || i - 1 <= gx)
                return EndOfGroup(context, P16(i));
            e1 = e2 = EndOfGroup(context, P16(i - 1));
            --i;
            continue;
        }
        if (In(",?!.;:", c))
            return y;
    }
    return -1;
}

std::int16_t FindLeftComma(TranslationContext &context, std::int16_t x, std::int16_t coordinate,
                           std::int16_t first, std::int16_t) {
    const std::int16_t gx = GroupOfItem(context, x);
    if (gx == 0)
        return -1;
    if (first == 0)
        first = DefaultStart(context, x, gx);
    const std::int16_t groupFirst = GroupOrEdge(context, first, true);
    std::int16_t e1 = 0;
    std::int16_t e2 = 0;
    int h = gx;
    for (; h >= groupFirst; --h) {
        const std::int16_t y = EndOfGroup(context, P16(h));
        const unsigned char c = Code(context, y, 0);
        if (c < 0x2C || c > 0x3B)
            continue;
        if (c == ',' && h > groupFirst && coordinate != 0) {
            int j = h;
            while (j - 1 > groupFirst && IsCommaLink(context, EndOfGroup(context, P16(j - 1))))
                --j;
            const std::int16_t q = EndOfGroup(context, P16(j - 1));
            const bool conjunct =
                CanCoordinate(context, x, q) != 0 &&
                !(HasRoleMark(context, x) && Code(context, q, 11) != Code(context, x, 11)) &&
                !(IsSubject(context, x) && !IsSubject(context, q));
            if (conjunct) {
                h = j;
                continue;
            }
            if (e1 != 0 && e1 < x && e1 != q && CanCoordinate(context, e1, q) != 0) {
                bool enumeration = true;
                std::int16_t o = e1;
                if (HasRoleMark(context, q)) {
                    enumeration = Code(context, q, 11) == Code(context, e1, 11);
                    o = e2;
                }
                if (enumeration && IsSubject(context, q) == IsSubject(context, o)) {
                    e1 = o;
                    h = j;
                    continue;
                }
            }
            // Forward to the last comma of the run, as the right-hand search does backwards.
            while (h + 1 < gx && IsCommaLink(context, EndOfGroup(context, P16(h + 1))))
                ++h;
            if (e1 != 0 || h + 1 >= gx)
                return StartOfGroup(context, P16(h));
            e1 = e2 = EndOfGroup(context, P16(h + 1));
            ++h;
            continue;
        }
        if (In(",;:", c))
            return StartOfGroup(context, P16(h));
    }
    if (h < 1)
        h = 1;
    if (h < groupFirst && Boundary(context, 0) < EndOfGroup(context, P16(h)))
        return -1;
    return StartOfGroup(context, P16(h));
}

std::int16_t IsBetweenCommas(TranslationContext &context, std::int16_t x, std::int16_t coordinate,
                             std::int16_t first, std::int16_t last) {
    const std::int16_t left = FindLeftComma(context, x, coordinate, first, last);
    const std::int16_t right = FindRightComma(context, x, coordinate, first, last);
    return left != -1 && right != -1 && left <= x && x <= right && Code(context, left, 0) == ',' &&
                   Code(context, right, 0) == ','
               ? 1
               : 0;
}

std::int16_t AreInSameParenthetical(TranslationContext &context, std::int16_t a, std::int16_t b,
                                    std::int16_t first, std::int16_t last, std::int16_t commas) {
    // Each group is looked up once for all the tests below. The clauses of the two only give
    // a range end the caller leaves open.
    const std::int16_t ga = GroupOfItem(context, a);
    const std::int16_t gb = GroupOfItem(context, b);
    std::int16_t ca = -1;
    std::int16_t cb = -1;
    if (first == 0 || last == 0) {
        ca = ClauseInGroup(context, a, ga);
        cb = ClauseInGroup(context, b, gb);
        const bool inClauses = ca != 0 && cb != 0;
        if (first == 0)
            first = inClauses ? Boundary(context, (ca < cb ? ca : cb) - 1) : Boundary(context, 0);
        if (last == 0)
            last = inClauses ? Boundary(context, ca < cb ? cb : ca) : context.clauses.lastItem;
    }
    std::int16_t result = 1;
    if (OutsideParentheticals(context, a, b, ga, gb, first)) {
        // Most pairs stand in text without brackets: both are outside every parenthetical.
    } else if (IsInParenthetical(context, a, first, last) != 0) {
        if (IsInParenthetical(context, b, first, last) == 0) {
            result = 0;
        } else {
            const std::int16_t startA = FindParentheticalStart(context, a, first, last);
            const std::int16_t endA = FindParentheticalEnd(context, a, first, last);
            const std::int16_t startB = FindParentheticalStart(context, b, first, last);
            const std::int16_t endB = FindParentheticalEnd(context, b, first, last);
            if ((startA != startB && b != endA) || (endA != endB && b != startA))
                result = 0;
        }
        if (IsQuotedItem(context, a))
            result = 1;
    } else if (IsInParenthetical(context, b, first, last) != 0) {
        result = IsQuotedItem(context, b) ? 1 : 0;
    }
    if (commas == 0 || result == 0)
        return result;

    const std::int16_t lo = a < b ? a : b;
    const std::int16_t hi = a < b ? b : a;
    if (CommaLevelWithoutCommas(context, lo, hi, a < b ? ga : gb, a < b ? gb : ga, first, last,
                                a < b ? ca : cb, a < b ? cb : ca, result))
        return result;
    const bool odd = HasOddCommasBetween(context, lo, hi) != 0;
    const std::int16_t leftOfLo = FindLeftComma(context, lo, 1, 0, 0);
    const std::int16_t rightOfHi = FindRightComma(context, hi, 1, 0, 0);
    if (leftOfLo != -1 && rightOfHi != -1 && leftOfLo < lo && rightOfHi > hi && !odd)
        return 1;
    const std::int16_t leftOfHi = FindLeftComma(context, hi, 1, 0, 0);
    const std::int16_t rightOfLo = FindRightComma(context, lo, 1, 0, 0);
    if (leftOfHi == -1 || rightOfLo == -1)
        return odd ? 0 : 1;
    if (leftOfHi == rightOfLo)
        return 0;
    // A comma stretch closes after lo and another opens before hi within the range.
    const auto split = [&](std::int16_t coordinate) {
        const std::int16_t right = FindRightComma(context, lo, coordinate, first, last);
        const std::int16_t left = FindLeftComma(context, hi, coordinate, first, last);
        return right != -1 && right >= left && ((left != -1 && left > lo) || right < hi);
    };
    return split(1) && split(0) ? 0 : 1;
}

std::int16_t FindInsertionStart(TranslationContext &context, std::int16_t item, std::int16_t first,
                                std::int16_t last, std::int16_t commas) {
    ClauseRange(context, item, first, last);
    if (InNoInsertion(context, item, first, last, commas))
        return -1;
    if (IsInParenthetical(context, item, first, last) != 0)
        return FindParentheticalStart(context, item, first, last);
    if (commas != 0 && IsBetweenCommas(context, item, 1, first, last) != 0)
        return FindLeftComma(context, item, 1, first, last);
    return -1;
}

std::int16_t FindInsertionEnd(TranslationContext &context, std::int16_t item, std::int16_t first,
                              std::int16_t last, std::int16_t commas) {
    ClauseRange(context, item, first, last);
    if (InNoInsertion(context, item, first, last, commas))
        return -1;
    if (IsInParenthetical(context, item, first, last) != 0)
        return FindParentheticalEnd(context, item, first, last);
    if (commas != 0 && IsBetweenCommas(context, item, 1, first, last) != 0)
        return FindRightComma(context, item, 1, first, last);
    return -1;
}

std::int16_t HasOddCommasBetween(TranslationContext &context, std::int16_t a, std::int16_t b) {
    std::int16_t from = GroupOfItem(context, a < b ? a : b);
    const std::int16_t to = GroupOfItem(context, a < b ? b : a);
    if (from == 0 || to == 0)
        return 0;
    int commas = 0;
    for (; from <= to; ++from)
        commas += Code(context, EndOfGroup(context, from), 0) == ',' ? 1 : 0;
    return commas % 2 == 1 ? 1 : 0;
}

} // namespace fexlat
