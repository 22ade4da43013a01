// Settles, at the clause end, the x/y/z words whose reading the handler left
// open: each becomes a verb with its place among the clause's verbs, or a
// non-verb, depending on where the verbs of its sub-clause stand.
#include "wordclass/handlers.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// Walks the deferred words and the sub-clauses side by side. The entries of both lists, like those
// of the verb list, are sequence positions and not item numbers; ItemAt converts them.
class ClauseGroupPreparation {
public:
    explicit ClauseGroupPreparation(TranslationContext &c) : context(c), ws(c.clause) {}

    // Sub-clause i covers positions from clauseStarts[i] up to but not including clauseStarts[i +
    // 1]. With starts 1, 8 and 15, a word at 10 is judged inside 8..14. A word at 8 first moves i
    // on, then meets s >= d and becomes a verb without being judged, as the first word of its
    // sub-clause.
    void Run() {
        int i = 0;
        int j = 1;
        int k = 1;
        const int deferred = std::min<int>(ws.deferredEntries.count, kEntryListCapacity);
        while (i < ws.clauseCount && j <= deferred) {
            const int d = Deferred(j);
            const int s = ws.clauseStarts[static_cast<std::size_t>(i)];
            const int e = ws.clauseStarts[static_cast<std::size_t>(i + 1)];
            if (s >= d) {
                SettleAsVerbAt(j, k);
                ++j;
                continue;
            }
            if (e <= d) {
                ++i;
                continue;
            }
            JudgeInSubClause(j, k, d, s, e);
            ++j;
        }
    }

private:
    int Deferred(int j) const { return ws.deferredEntries.entries[static_cast<std::size_t>(j)]; }
    int VerbAt(int k) const { return ws.verbEntries.entries[static_cast<std::size_t>(k)]; }
    // Answers 0 outside the sequence, so neighbours looked up at d - 1 or d + 1 fall on the
    // sentinel, and WritableItem refuses the number.
    int ItemAt(int position) const {
        if (position < 1 || position > ws.sequenceLength)
            return 0;
        return ws.sequenceItem[static_cast<std::size_t>(position)];
    }
    unsigned char C(int item, int p) const { return CodeAt(context, item, p); }

    // The deferred word D lies in the sub-clause S..E: its verb decides.
    void JudgeInSubClause(int j, int &k, int d, int s, int e) {
        // k is shared by all calls and moves only past verbs before the sub-clause, so the next
        // deferred word goes on from there. Verbs inserted meanwhile count too: if 8 has just
        // become entry 1, a deferred 10 in 8..14 finds that verb and becomes a non-verb.
        for (;;) {
            if (k > ws.verbEntries.count) {
                SettleAsVerbAt(j, k);
                return;
            }
            const int v = VerbAt(k);
            if (v < s) {
                ++k;
                continue;
            }
            if (v < e) {
                const int w = ItemAt(d);
                // The sub-clause already has a verb, so the word can be one too only if it is
                // joined to it: the verb is the first recorded, comes later and directly follows a
                // 'c', and the forms agree. The pairs 'y' with 'm' and 'x' with 'e' match what
                // SettleAsVerb writes at position 2.
                const bool coordinated = v > d && k == 1 && C(ItemAt(v - 1), kCodeClass) == 'c' &&
                                         ((C(w, kCodeClass) == 'y' && C(ItemAt(v), 2) == 'm') ||
                                          (C(w, kCodeClass) == 'x' && C(ItemAt(v), 2) == 'e'));
                if (coordinated) {
                    SelectVariantsByParadigm(context, w, 400, 800, '1');
                    SettleAsVerb(j, k);
                } else {
                    SettleAsNonVerb(j);
                }
                return;
            }
            // The next verb lies beyond the sub-clause.
            const bool nextVerbClose =
                k < ws.verbEntries.count &&
                (VerbAt(k + 1) == v + 1 ||
                 (VerbAt(k + 1) == v + 2 && In(C(ItemAt(v + 1), kCodeClass), ",c")));
            // Two verbs close together beyond the boundary make the word a non-verb. With the
            // sub-clause ending before 9, verbs at 9 and 10 do so, as do 9 and 11 around a ',' or
            // 'c'; with 9 and 14 the word becomes the verb its own sub-clause lacks.
            if (nextVerbClose)
                SettleAsNonVerb(j);
            else
                SettleAsVerbAt(j, k);
            return;
        }
    }

    static bool In(unsigned char c, const char *set) { return rupair::CharPos(c, set) != 0; }

    void SettleAsVerbAt(int j, int k) {
        // Has to come first: it tells 'z' from the other classes by the class letter, which
        // SettleAsVerb overwrites with 'v'.
        PrepareVerbVariants(j);
        SettleAsVerb(j, k);
    }

    void PrepareVerbVariants(int j) {
        const int w = ItemAt(Deferred(j));
        if (C(w, kCodeClass) == 'z') {
            char kept = 0;
            SelectGroupsByVerbForm(context, w, '1', 0, kept);
        } else {
            SelectVariantsByParadigm(context, w, 400, 800, '1');
        }
    }

    void SettleAsVerb(int j, int k) {
        const int w = ItemAt(Deferred(j));
        SentenceItem *item = WritableItem(context, w);
        if (item == nullptr)
            return;
        // Built aside because the old class, quote and case marks are still read from the item
        // below; the finished code replaces them in one copy at the end.
        char code[kCodeLength + 1] = {};
        std::memset(code, '0', kCodeLength);
        code[kCodeClass] = 'v';
        code[kCodeQuote] = item->code[kCodeQuote];
        code[kCodeCaseMark] = item->code[kCodeCaseMark];
        if (item->code[kCodeClass] == 'z') {
            code[3] = 'p';
        } else {
            code[3] = 'r';
            if (item->code[kCodeClass] == 'x') {
                code[2] = 'e';
            } else {
                code[2] = 'm';
                code[10] = static_cast<char>(platform::oem866("щ")[0]);
                AdjustGroupFormCodes(context, w, 4);
            }
        }
        CopyVerbFeatures(context, code, w);
        std::memcpy(item->code, code, kCodeLength);
        InsertVerbEntry(k, Deferred(j));
    }

    // Entry k := the position; the entries from k on move up, the last one
    // falling off a full list.
    void InsertVerbEntry(int k, int position) {
        EntryList &list = ws.verbEntries;
        if (k < 1 || k > kEntryListCapacity)
            return;
        if (list.count < kEntryListCapacity)
            ++list.count;
        // Moves from the top down so that no entry is overwritten before it is copied. With
        // entries 4 and 12, inserting 9 at k = 2 moves 12 to entry 3 and gives 4, 9, 12.
        for (int m = list.count; m > k; --m)
            list.entries[static_cast<std::size_t>(m)] =
                list.entries[static_cast<std::size_t>(m - 1)];
        list.entries[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(position);
        if (k > list.count)
            list.count = static_cast<std::int16_t>(k);
    }

    void TakeMainPositionsFromSecondary(SentenceItem &item) {
        // Copies positions 21 to 25 over positions 3 to 7.
        std::memmove(item.code + 3, item.code + 21, 5);
    }

    void SettleAsNonVerb(int j) {
        const int d = Deferred(j);
        const int w = ItemAt(d);
        SentenceItem *item = WritableItem(context, w);
        if (item == nullptr)
            return;
        // A 'z' word ends as class 'e' and returns here, so the noun, adjective and adverb choice
        // below concerns only the other classes.
        if (item->code[kCodeClass] == 'z') {
            char kept = 0;
            SelectGroupsByVerbForm(context, w, ' ', 0, kept);
            item->code[kCodeClass] = 'e';
            SelectVariantsByParadigm(context, w, 0, 300, ' ');
            return;
        }
        const int previous = ItemAt(d - 1);
        const int next = ItemAt(d + 1);
        item->code[kCodeClass] = 'n';
        SelectVariantsByParadigm(context, w, 400, 800, ' ');
        auto setHead = [&](char c0, char c1) {
            item->code[kCodeClass] = c0;
            item->code[kCodeFeature] = c1;
            item->code[2] = '0';
            TakeMainPositionsFromSecondary(*item);
        };
        // Read before setHead can overwrite the feature. A letter other than 'v', 'b', 'a', 'c' or
        // 'n' leaves the word the noun it was just made.
        const unsigned char kind = static_cast<unsigned char>(item->code[kCodeFeature]);
        if (kind == 'v') {
            setHead('a', '0');
        } else if (kind == 'b') {
            setHead('0', '8');
        } else if (In(kind, "acn")) {
            // The neighbours are those in the committed sequence, which need not be adjacent item
            // numbers. A 't', 'p' or 'a' before, a verb of kind 'r' before, or a noun after makes
            // the word an adjective; otherwise it becomes an adverb, which keeps its own positions
            // 3 to 7.
            const bool attributive =
                In(C(previous, kCodeClass), "tpa") ||
                (C(previous, kCodeClass) == 'v' && C(previous, en::verb::kKind) == 'r') ||
                C(next, kCodeClass) == 'n';
            if (attributive) {
                setHead('a', '0');
                SelectVariantsByParadigm(context, w, 31000, 32100, ' ');
            } else {
                item->code[kCodeClass] = 'd';
                item->code[kCodeFeature] = '9';
                SelectVariantsByParadigm(context, w, 31000, 32100, '1');
            }
        }
        AdoptSecondaryCode(context, w);
    }

    TranslationContext &context;
    ClauseWorkspace &ws;
};

} // namespace

void PrepareClauseGroups(TranslationContext &context) {
    // Run leaves the deferred list as it is, so a second call before the list is emptied would go
    // through the same words again.
    ClauseGroupPreparation(context).Run();
}

} // namespace erxlat
