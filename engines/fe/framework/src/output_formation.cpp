/*
 * Shortens the translation alternatives of sentence items before output. FormOutputVariants reads
 * an item through the rules callbacks, loads its alternatives into a VariantTable and writes the
 * result back. An alternative is a group there: a run of parts whose last one has groupEnd set.
 * The steps change that one table in place and their order counts: literals are glued to their
 * words first, so that the later comparisons see whole texts, and common endings are folded last.
 */
#include "feframework/output_formation.h"

#include "feframework/context.h"
#include "feframework/word_items.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace feframework {

namespace {

constexpr AlternativeMarks kBracketMarks{"(", ",", ")"};
constexpr AlternativeMarks kBraceMarks{"{*", ";", "*}"};
constexpr std::int32_t kNoSharedLength = 256;
constexpr int kSharedStartParts = 9;

// Opening and closing characters, read as pairs.
constexpr unsigned char kClosingPairs[] = {
    0x27, 0x27, 0x22, 0x22, 0x2A, 0x2A, 0x2B, 0x2B, 0x28, 0x29, 0x5B, 0x5D, 0x7B, 0x7D,
    0x3C, 0x3E, 0xB4, 0xC4, 0xC3, 0xC4, 0xB2, 0xC2, 0xC1, 0xC2, 0xDB, 0xFB, 0xBB, 0xCB};

// formCode is left out of the comparison, so parts that differ there alone count as alike;
// FactorGroupAlternatives does compare it.
bool PartsAlike(const VariantTablePart &a, const VariantTablePart &b) {
    return a.groupEnd == b.groupEnd && a.paradigm == b.paradigm && std::strcmp(a.text, b.text) == 0;
}

bool IsBoundary(char c) {
    return c == ' ' || c == '\x01' || c == '\x02';
}

// Literal parts that do not end their group go in front of the part after them.
void GlueLiterals(VariantTable &table) {
    // After a merge the index stays where it is, because the glued part moves down to it. Several
    // literals in a row thus gather in front of the same word, which keeps its own paradigm and
    // form code.
    for (int k = 0; k + 1 < table.PartCount();) {
        VariantTablePart &part = table.parts[k];
        if (part.paradigm != kLiteralParadigm || part.groupEnd != 0) {
            ++k;
            continue;
        }
        const char *next = table.parts[k + 1].text;
        std::string glued = part.text;
        // The test for an empty text is needed because strchr also finds the terminator. "de"
        // before "chat" gives "de chat", but "chat" before ", noir" gives "chat, noir".
        if (next[0] == 0 || std::strchr(",;:.?!", next[0]) == nullptr)
            glued += ' ';
        glued += next;
        table.SetPartText(k + 1, glued.c_str(), static_cast<int>(sizeof part.text) - 1);
        table.RemovePart(k);
    }
}

void DropRepeatedGroups(VariantTable &table) {
    for (int g = 0; g < table.CountGroups(); ++g) {
        const int start = table.GroupStart(g);
        const int size = table.GroupLastPart(start) - start + 1;
        // Going from the last group down, a deletion does not shift the groups still to be
        // compared, and the first of several alike groups is the one that stays.
        for (int h = table.CountGroups() - 1; h > g; --h) {
            const int other = table.GroupStart(h);
            if (table.GroupLastPart(other) - other + 1 != size)
                continue;
            bool alike = true;
            for (int j = 0; j < size && alike; ++j)
                alike = PartsAlike(table.parts[start + j], table.parts[other + j]);
            if (alike)
                table.DeleteGroup(other);
        }
    }
}

// Round r compares part r of the first group with the first part of each later group. This works
// because every earlier round removed one part from the later groups: with A B C and A B D, rounds
// 0 and 1 take off A and B, and the later group is left with D.
void TakeOffSharedStart(VariantTable &table) {
    for (int r = 0; r < kSharedStartParts; ++r) {
        const int groups = table.CountGroups();
        if (groups < 2 || r > table.GroupLastPart(0))
            return;
        std::int32_t shared = kNoSharedLength;
        std::int32_t allEqual = 1;
        for (int h = 1; h < groups; ++h)
            if (GroupsEqual(table, r, table.GroupStart(h), shared, allEqual) == 0)
                return;
        // Some parts differ but begin with the same whole words: the shortest such beginning is
        // cut from the later groups, and the first group keeps it.
        if (allEqual == 0) {
            if (shared < kNoSharedLength)
                for (int h = 1; h < groups; ++h)
                    table.CutPartText(table.GroupStart(h), 0, shared);
            return;
        }
        // The part that ends the first group: a later group alike to it is a repeat, which
        // only option 16 keeps; it stays.
        if (table.parts[r].groupEnd != 0)
            return;
        for (int h = groups - 1; h >= 1; --h)
            table.RemovePart(table.GroupStart(h));
    }
}

struct Piece {
    std::string text;
    std::int16_t paradigm;
    std::int16_t formCode;
    bool mark;
};

} // namespace

AlternativeMarks MarksFor(std::int32_t options) {
    return (options & kOptionBraceMarks) != 0 ? kBraceMarks : kBracketMarks;
}

// Returns 1 when the parts are alike or begin with the same whole words. The caller sets shared
// and allEqual before a series of calls: shared is then lowered to the shortest common beginning,
// and allEqual drops to 0 at the first difference.
int GroupsEqual(const VariantTable &table, int a, int b, std::int32_t &shared,
                std::int32_t &allEqual) {
    if (a < 0 || b < 0 || a >= kVariantTableParts || b >= kVariantTableParts)
        return 0;
    const VariantTablePart &pa = table.parts[a];
    const VariantTablePart &pb = table.parts[b];
    if (PartsAlike(pa, pb))
        return 1;
    allEqual = 0;
    if (pa.text[0] == 0)
        return 0;
    std::int32_t n = 0;
    while (pa.text[n] != 0 && pa.text[n] == pb.text[n])
        ++n;
    // Back to the last word boundary: "grand chat" and "grand chien" agree over 8 characters,
    // which becomes 6, the word and its blank.
    while (n > 0 && !IsBoundary(pa.text[n - 1]))
        --n;
    if (n == 0)
        return 0;
    shared = std::min(shared, n);
    return 1;
}

// Folds groups with the same ending into one part: "grand" "chat" and "petit" "chat", if wordForm
// leaves them as they are, become "grand(petit) chat" with the bracket marks, and a third group
// "gros" "chat" makes it "grand(petit, gros) chat".
void FactorGroupAlternatives(ContextBase &context, const OutputRules &rules, VariantTable &table) {
    const AlternativeMarks marks = MarksFor(context.host.optionWord);
    const int groups = table.CountGroups();
    if (groups < 2)
        return;
    std::vector<int> lastParts;
    int smallest = kVariantTableParts;
    for (int g = 0; g < groups; ++g) {
        const int start = table.GroupStart(g);
        const int last = table.GroupLastPart(start);
        if (last == start)
            return;
        lastParts.push_back(last);
        smallest = std::min(smallest, last - start + 1);
    }
    // The common ending leaves at least one word of each alternative.
    int common = 0;
    for (bool alike = true; alike && common < smallest - 1;) {
        const VariantTablePart &first = table.parts[lastParts[0] - common];
        for (int g = 1; g < groups && alike; ++g) {
            const VariantTablePart &other = table.parts[lastParts[g] - common];
            alike = first.paradigm == other.paradigm && first.formCode == other.formCode &&
                    std::strcmp(first.text, other.text) == 0;
        }
        if (alike)
            ++common;
    }
    if (common == 0)
        return;
    // The folded sequence is built beside the table, which has room for ten parts only.
    std::vector<Piece> pieces;
    for (int g = 0; g < groups; ++g) {
        const int start = table.GroupStart(g);
        for (int k = start; k <= lastParts[g] - common; ++k)
            pieces.push_back(
                {table.parts[k].text, table.parts[k].paradigm, table.parts[k].formCode, false});
        if (g + 1 < groups)
            pieces.push_back({g == 0 ? marks.opening : marks.separator, kLiteralParadigm, 0, true});
    }
    pieces.push_back({marks.closing, kLiteralParadigm, 0, true});
    for (int k = lastParts[groups - 1] - common + 1; k <= lastParts[groups - 1]; ++k)
        pieces.push_back(
            {table.parts[k].text, table.parts[k].paradigm, table.parts[k].formCode, false});
    std::string joined;
    bool afterOpening = false;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        std::string word = piece.text;
        if (!piece.mark) {
            char rendered[kText86 + 1];
            rules.wordForm(context, piece.text.c_str(), piece.paradigm, piece.formCode, rendered,
                           0);
            word = rendered;
            if (!word.empty() && word.back() == '&')
                word.pop_back();
        }
        if (!joined.empty() && !piece.mark && !afterOpening)
            joined += ' ';
        joined += word;
        afterOpening = piece.mark && piece.text == marks.opening;
    }
    // The final word is not passed through wordForm; its paradigm and form code go to the folded
    // part instead.
    const Piece &last = pieces.back();
    joined += ' ';
    joined += last.text;
    // Up to here the table is unchanged, so giving up leaves the alternatives as they were.
    if (joined.empty() || joined.size() >= sizeof table.parts[0].text || last.paradigm == 0)
        return;
    char markers[sizeof table.parts[0].markers];
    // Saved now, since the loop below clears the part they come from.
    std::memcpy(markers, table.parts[lastParts[0]].markers, sizeof markers);
    for (int k = 1; k < kVariantTableParts; ++k)
        table.parts[k] = VariantTablePart{};
    VariantTablePart &only = table.parts[0];
    table.SetPartText(0, joined.c_str(), -1);
    only.paradigm = last.paradigm;
    only.formCode = last.formCode;
    only.groupEnd = 1;
    std::memcpy(only.markers, markers, sizeof markers);
}

unsigned char ClosingQuoteChar(unsigned char c) {
    for (std::size_t i = 0; i + 1 < sizeof kClosingPairs; i += 2)
        if (kClosingPairs[i] == c)
            return kClosingPairs[i + 1];
    return '0';
}

void FormOutputVariants(ContextBase &context, const OutputRules &rules) {
    const bool keepAlternatives = (context.host.optionWord & kOptionKeepAlternatives) != 0;
    for (std::int32_t i = 1; i <= context.itemCount && i < kItemSlots; ++i) {
        OutputItem item = rules.readItem(context, i);
        VariantTable table;
        rules.loadTable(table, item);
        if (rules.reductionForm != nullptr)
            rules.reductionForm(context, table);
        GlueLiterals(table);
        if (!keepAlternatives) {
            DropRepeatedGroups(table);
            TakeOffSharedStart(table);
        }
        FactorGroupAlternatives(context, rules, table);
        // Store is handed item.paradigms, but the tenth slot can carry the item's span id, so its
        // value is put back afterwards.
        const std::int16_t tenth = item.paradigms[kRecordPairs - 1];
        if (table.Store(item.text, item.paradigms, item.forms) == 0)
            continue;
        item.paradigms[kRecordPairs - 1] = tenth;
        rules.writeItem(context, i, item);
    }
}

} // namespace feframework
