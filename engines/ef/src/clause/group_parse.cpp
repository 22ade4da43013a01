/*
 * Finds the extent and head of one noun group and builds the code string that stands for it.
 * ParseGroupSpan moves the cursor L of a GroupParse through determiner, body and noun run, where
 * the body steps call one another through Chain. V and H frame the head: the head part is V + 1 to
 * H, and V == H means that no head has been found. ComposeGroupCode then rewrites the items' codes
 * in place, copies the head's code to T and leaves the article kind to ChooseGroupArticle. Order
 * counts, as later steps read letters that earlier ones changed.
 */
#include "clause/group_parse.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "wordclass/rule_helpers.h"

#include "platform/oem_literal.h"

#include <array>
#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

using namespace clause_access;

// Held in code page 850, because it is compared byte for byte with the text of an item.
constexpr auto kYearText = platform::oem850("année#");

bool IsRunNoun(const TranslationContext &context, int k) {
    return Cls(context, k) == 'n' || At(context, k, 1) == '8';
}
bool IsPrepositionH(const TranslationContext &context, int k) {
    return Cls(context, k) == 'p' && At(context, k, 4) == 'h';
}
bool Noun(TranslationContext &context, int k) {
    return Valid(context, k) && IsNounAt(context, k) != 0;
}

// The first feature block of a reading; a code of that class is its own block.
char *BlockOf(TranslationContext &context, char *code, char letter) {
    return code[0] == letter ? code + kFirstBlocks : FeatureBlockOf(context, code, letter);
}

using Step = int (*)(TranslationContext &, GroupParse &);

// Tries the steps in order; the first that takes an item ends the chain.
template <std::size_t N>
void Chain(TranslationContext &context, GroupParse &p, const std::array<Step, N> &steps) {
    // A step that takes something moves L on by at least one item before it chains further, so the
    // recursion between the steps ends at the latest when L has passed E.
    for (const Step step : steps)
        if (step(context, p) != 0)
            return;
}

// E is the last item of the range, not one past it, so L may end up at E + 1.
bool Fits(const GroupParse &p) {
    return p.L <= p.E;
}

} // namespace

int ParseDeterminer(TranslationContext &context, GroupParse &p) {
    // A 't' item directly before an 'h' item is not taken as determiner, unless the 't' stands on
    // E itself and the 'h' lies outside the range.
    if (!Fits(p) || Cls(context, p.L) != 't' || (p.L < p.E && Cls(context, p.L + 1) == 'h'))
        return 0;
    ++p.L;
    if (Cls(context, p.L) == '"' && p.L < p.E)
        ++p.L;
    return 1;
}

int ParseNumeral(TranslationContext &context, GroupParse &p) {
    // V and H both still stand on the first item at the start, so a numeral with '5' at position
    // 172 is accepted only as the very first item of the group, not behind a determiner.
    if (!Fits(p) || Cls(context, p.L) != 'h' || !In(At(context, p.L, 28), " 0") ||
        (At(context, p.L, 172) == '5' && (p.L != p.V || p.L != p.H)))
        return 0;
    ++p.L;
    // Joins numerals linked by a conjunction, two items at a time: with 'h' at 4, 'c' at 5 and 'h'
    // at 6, L goes from 5 to 7. The bound p.L < p.E keeps the second numeral inside the range.
    while (p.L < p.E && Cls(context, p.L) == 'c' && Cls(context, p.L + 1) == 'h')
        p.L += 2;
    // Before an 'h' preposition the last numeral is itself the head. ParseGroupSpan relies on this
    // when no noun run follows.
    if (Cls(context, p.L) == 'p' && At(context, p.L, 4) == 'h') {
        p.H = p.L - 1;
        p.V = p.L - 2;
    }
    Chain<4>(context, p, {ParseAdverb, ParseClassS, ParseAdjective, ParseNounModifier});
    return 1;
}

int ParseAdjective(TranslationContext &context, GroupParse &p) {
    const int x = p.L;
    const char c = Cls(context, x);
    if (!Fits(p) || !(c == 'a' || c == 'e' || At(context, x, 1) == '8') ||
        At(context, x, 156) == 'a')
        return 0;
    // An item with '8' at position 1 can serve as provisional head while there is no better one.
    // With V = H = 2 and x = 3 it becomes the head (H = 3, V = 2); with x = 4 behind an adverb at
    // 3 it does not, because V < x - 1 and the item before is a 'd'.
    if (At(context, x, 1) == '8') {
        const SentenceItem *head = Item(context, p.H);
        const bool headless = p.V == p.H || At(context, p.V, 4) == 's' ||
                              (head != nullptr && head->paradigms[0] == 82) ||
                              Cls(context, p.H) == 'h' || At(context, p.H, 1) == 'm';
        const bool afterModifier = p.V < x - 1 && x >= 2 && In(Cls(context, x - 1), "dc");
        if (headless && !afterModifier) {
            p.H = x;
            p.V = x - 1;
        }
    }
    ++p.L;
    Chain<3>(context, p, {ParseAdjective, ParseNounModifier, ParseConjunction});
    return 1;
}

int ParseClassS(TranslationContext &context, GroupParse &p) {
    const int x = p.L;
    if (!Fits(p) || Cls(context, x) != 's')
        return 0;
    ++p.L;
    // The 't' item behind such a word is swallowed in the same step, since no step of the chain
    // below would accept class 't'.
    if (At(context, x, 1) != 'm' && At(context, x, 4) == 's' && Cls(context, x + 1) == 't' &&
        x + 1 <= p.E)
        ++p.L;
    Chain<6>(context, p,
             {ParseNumeral, ParseAdverb, ParseClassS, ParseAdjective, ParseConjunction,
              ParseNounModifier});
    return 1;
}

int ParseAdverb(TranslationContext &context, GroupParse &p) {
    const int x = p.L;
    if (!Fits(p) || Cls(context, x) != 'd')
        return 0;
    ++p.L;
    // Two adverbs in a row are taken only here, and only if the first has one of these letters.
    // The chain below has no ParseAdverb, so a further adverb directly behind ends the body.
    if (In(At(context, x, 5), "gcbdvwm") && Cls(context, x + 1) == 'd' && x + 1 <= p.E)
        ++p.L;
    Chain<4>(context, p, {ParseClassS, ParseAdjective, ParseConjunction, ParseNounModifier});
    return 1;
}

int ParseConjunction(TranslationContext &context, GroupParse &p) {
    const int x = p.L;
    if (!Fits(p) || Cls(context, x) != 'c')
        return 0;
    // A conjunction before an ordinary noun is left outside the group; only a noun with 'b' at
    // position 2 or 's' at position 4 lets it join.
    if (Cls(context, x + 1) == 'n' && At(context, x + 1, 2) != 'b' && At(context, x + 1, 4) != 's')
        return 0;
    if (In(At(context, x - 1, 19), "u\xED"))
        return 0;
    ++p.L;
    // A 'b' noun behind the conjunction becomes the head and closes the chain: nothing more is
    // tried after it.
    if (p.L <= p.E && Cls(context, p.L) == 'n' && At(context, p.L, 2) == 'b') {
        p.H = p.L;
        p.V = p.L - 1;
        ++p.L;
        return 1;
    }
    Chain<4>(context, p, {ParseAdverb, ParseAdjective, ParseConjunction, ParseNounModifier});
    return 1;
}

int ParseNounModifier(TranslationContext &context, GroupParse &p) {
    const int x = p.L;
    if (!Fits(p) || Cls(context, x) != 'n' || At(context, x, 4) != 's')
        return 0;
    // The modifier is head for the time being. If a noun run follows, ParseGroupSpan moves H and V
    // on to that run, and the modifier ends up among the words before the head.
    p.H = x;
    p.V = x - 1;
    ++p.L;
    Chain<6>(context, p,
             {ParseNumeral, ParseAdverb, ParseClassS, ParseAdjective, ParseConjunction,
              ParseNounModifier});
    return 1;
}

int ParseGroupBody(TranslationContext &context, GroupParse &p) {
    // At most one of these is called with success; it reaches the others through its own chain.
    for (const Step step : std::array<Step, 5>{ParseNumeral, ParseAdverb, ParseClassS,
                                               ParseAdjective, ParseNounModifier})
        if (step(context, p) != 0)
            return 1;
    return 0;
}

// Tells whether a noun breaks a run: ParseNounRun stops in front of it, and takes it only as the
// first item of a run.
int IsBreakNoun(TranslationContext &context, int i) {
    const char *code = CodeStringAt(context, static_cast<std::int16_t>(i));
    return code[1] == 'g' || code[2] == 'r' || code[6] == 'g' || code[8] == 'g' ||
                   In(code[5], "m\xE4") || code[28] == '(' || code[27] == '.'
               ? 1
               : 0;
}

int ParseNounRun(TranslationContext &context, GroupParse &p) {
    if (!Fits(p) || !IsRunNoun(context, p.L))
        return 0;
    // A breaking noun at the start normally makes up the run by itself. It goes on only when
    // position 8 is 'g' and position 1 is not. One with '(' at position 28 is refused unless it
    // stands on V, which is the case when nothing has been read before it.
    if (IsBreakNoun(context, p.L) != 0) {
        if (At(context, p.L, 28) == '(' && p.L != p.V)
            return 0;
        const bool goesOn = At(context, p.L, 1) != 'g' && At(context, p.L, 8) == 'g';
        ++p.L;
        if (!goesOn)
            return 1;
    }
    while (p.L <= p.E && IsRunNoun(context, p.L) && IsBreakNoun(context, p.L) == 0) {
        // A noun with 't' at position 5 still belongs to the run but closes it, so the letter is
        // read before L moves on.
        const bool last = At(context, p.L, 5) == 't';
        ++p.L;
        if (last)
            break;
    }
    return 1;
}

int ParseGroupSpan(TranslationContext &context, GroupParse &p, int compose) {
    const int S = p.L;
    // Equal V and H are the sign for "no head yet"; the steps that set a head leave V one below H.
    p.V = p.H = S;
    ParseDeterminer(context, p);
    // An adverb directly before an 's' item skips the body, so L stays on S.
    if (!(Cls(context, S) == 'd' && Cls(context, S + 1) == 's'))
        ParseGroupBody(context, p);

    // A trailing adverb goes back to the walk.
    const int b = p.L;
    if (S < b && Cls(context, b - 1) == 'd' && At(context, b - 1, 4) != '1') {
        // The adverb stays in the group in two cases: with 'v' at position 4 behind a suitable 't'
        // or 's' item, or with 'w' at position 5 before a noun marked '\xC5'. Otherwise one item
        // is given back: for S = 3 and b = 6, L returns to 5.
        const bool keep =
            (S + 1 < b && At(context, b - 1, 4) == 'v' &&
             ((Cls(context, b - 2) == 't' && At(context, b - 2, 1) == '0') ||
              Cls(context, b - 2) == 's')) ||
            (At(context, b - 1, 5) == 'w' && Cls(context, b) == 'n' && At(context, b, 5) == '\xC5');
        if (!keep)
            p.L = b - 1;
    }

    // Without a head, or with a noun still to come, the last item read is looked at again. An 's'
    // item alone at S = 4 with no noun behind it gives H = 4, V = 3 and L = 5, so V = S - 1 marks
    // a head with nothing before it.
    if (p.V == p.H || Noun(context, p.L)) {
        if (Cls(context, p.L - 1) == 's' && At(context, p.L - 1, 1) != 'm' && !Noun(context, p.L)) {
            p.H = p.L - 1;
            p.V = p.L - 2;
        } else if ((p.L - 1 > S && Cls(context, p.L - 1) == 'h' && Cls(context, p.L - 2) != 'c') ||
                   (p.L - 1 == S && At(context, p.L - 1, 172) == '5')) {
            p.H = p.L - 1;
            p.V = p.L - 2;
        }
        if (p.V != p.H && !Noun(context, p.L))
            p.L = p.H + 1;
    }

    const int c = p.L;
    ParseNounRun(context, p);
    // The run replaces the provisional head: with a determiner at 3, an adjective at 4 and nouns
    // at 5 and 6, c is 5, L is 7, H becomes 6 and V becomes 4.
    if (p.L > c) {
        p.H = p.L - 1;
        p.V = c - 1;
        // A last noun with one of these marks does not serve as head. In a longer run H steps back
        // by one; in a run of one noun the head moves to V if that item can be a noun. L is not
        // moved, so the marked noun still lies inside the span.
        if (In(At(context, p.H, 19), "u\xED") || At(context, p.H, 28) == '"' ||
            At(context, p.H, 27) == 'h') {
            if (p.V < p.H - 1) {
                --p.H;
            } else if (p.V >= S && Noun(context, p.V) && Cls(context, p.V) != 'n') {
                --p.V;
                --p.H;
            }
        }
        // Behind a numeral the first noun of a longer run, if it has these letters, counts with
        // the words before the head, and V moves on to it.
        if (Cls(context, p.V) == 'h' && p.V + 1 < p.H && Cls(context, p.V + 1) == 'n' &&
            At(context, p.V + 1, 6) == 't' && In(At(context, p.V + 1, 12), " 0aby\xA1"))
            ++p.V;
    } else if (IsPrepositionH(context, p.H + 1) &&
               ((Cls(context, p.H) == 's' && At(context, p.H, 1) != 'm') ||
                Cls(context, p.H) == 'h')) {
        p.V = p.H - 1;
        p.L = p.H + 1;
    } else {
        // With no head V is still S, so the cursor returns to the start and the caller sees that
        // nothing was taken. The result is 1 in this case too.
        p.L = p.H != p.V ? p.H + 1 : p.V;
    }
    if (compose != 0 && p.T != nullptr)
        ComposeGroupCode(context, S, p.V, p.H, p.T);
    return 1;
}

int ParseGroup(TranslationContext &context, std::int16_t &cursor, std::int16_t &value,
               std::int16_t &head, char *groupTemplate, int end) {
    // The incoming value and head do not matter, as ParseGroupSpan sets V and H to the cursor at
    // once; all three come back changed. A null groupTemplate parses without composing, any other
    // needs room for kCodeCopy characters.
    GroupParse p{cursor, value, head, groupTemplate, end};
    ParseGroupSpan(context, p, 1);
    cursor = static_cast<std::int16_t>(p.L);
    value = static_cast<std::int16_t>(p.V);
    head = static_cast<std::int16_t>(p.H);
    return 1;
}

void ComposeGroupCode(TranslationContext &context, int S, int V, int H, char *T) {
    SentenceItem *head = Item(context, H);
    if (head == nullptr || T == nullptr)
        return;
    char *h = head->code;
    // Taken before the head's code is rewritten; items before the head can replace it with 'f' or
    // 'x', and it goes to T[2] at the end.
    char g = h[2];
    if (!Valid(context, S) || !In(Cls(context, S), "tsh"))
        h[184] = '+';

    // Adjectives before a time noun lose their agreement mark when they have a '^' group.
    bool timeNoun = Noun(context, H) && BlockOf(context, h, 'n')[3] == 't';
    // The walk runs from right to left so that timeNoun describes the nearest noun to the right of
    // item k, beginning with the head.
    for (int k = V; k >= S; --k) {
        SentenceItem *item = Item(context, k);
        if (item == nullptr)
            continue;
        if (item->code[0] == 'n') {
            timeNoun = item->code[6] == 't';
        } else if (timeNoun && CodeHasReadingA(item->code) != 0 &&
                   KeepGroupsWithAnyMarker(context, k, "^", 0) != 0) {
            BlockOf(context, item->code, 'a')[1] = '0';
        }
    }

    for (int k = S; k <= V; ++k) {
        SentenceItem *item = Item(context, k);
        if (item == nullptr)
            continue;
        char *code = item->code;
        // Setting the class to '0' sends the item to the first case of the switch, whatever class
        // it had before.
        if (code[1] == '8')
            code[0] = '0';
        if (code[2] == 'f' && code[0] != 'd')
            g = 'f';
        switch (code[0]) {
        case '0':
            if (code[1] == '8')
                DropNounVariants(context, static_cast<std::int16_t>(k));
            break;
        case 'a':
            if (CodeStringAt(context, static_cast<std::int16_t>(k))[3] == 'x')
                g = 'x';
            break;
        case 'd':
            // The '\x0F' alternatives are selected only for the adverb directly before the head
            // part, and only if its text has that marker at the start of a word.
            if (k == V && k < H && !In(h[19], "u\xED") &&
                ItemTextHasMarkerAtWord(context, k, '\x0F') != 0)
                KeepGroupsWithAnyMarker(context, k, "\x0F", 0);
            else
                FilterGroupsByMarker(context, 0, '\x0F', k);
            MergeAdverbAtMark(context, k);
            break;
        case 'h':
        case 's':
            if (code[3] == 'i') {
                NoopGroupHook(context, k);
            } else if (k < H && In(code[4], "eht") && h[0] == 'n' && In(h[5], "aby\xA1\xA3\xE8")) {
                h[5] = '*';
            }
            // k can reach H only when the span has no head and V and H both stand on S.
            if (k != H)
                KeepGroupsWithAnyMarker(context, k, ">\xB1", 1);
            MakeEmptyArticleBefore(context, k);
            break;
        default:
            break;
        }
    }

    // Comes before RenderCountedYearOrPerson, which reads position 3 of the head to choose the
    // form code.
    if (h[5] == '&' && Cls(context, S) == 'h' && At(context, S, 3) == 'm')
        h[3] = 'm';
    RenderCountedYearOrPerson(context, H, V);
    if (h[2] == 'r')
        h[1] = 'g';
    if (h[2] == 'f')
        g = 'f';

    if (IsPrepositionH(context, H + 1)) {
        // Before an 'h' preposition an 's' or 'h' head is turned into a noun. The class has to be
        // tested before h[0] becomes 'n', and the 'a' test comes last, so its 'e' wins over the
        // 'm' of a numeral.
        if ((h[0] == 's' && h[1] != 'm') || h[0] == 'h') {
            if (h[0] == 'h' && h[4] != '1')
                h[3] = 'm';
            if (h[4] == 'a')
                h[3] = 'e';
            h[24] = 's';
            h[0] = 'n';
            h[9] = 'X';
            KeepGroupsWithAnyMarker(context, H, "}_", 0);
            h[1] = '0';
            h[6] = '0';
        }
        // These marks outlast this group: when the group behind the preposition is composed, the
        // last step of this function finds the 's' at its S - 2.
        Put(context, H + 1, 24, 'h');
    }

    if (h[0] == 's' && h[1] == 'm') {
        SelectMarkedGroup(context, H, '\xF8', 1, nullptr);
        // The eleven characters put a blank at position 9. It reaches T with the copy below, and
        // ChooseGroupArticle then starts from '0' instead of the head's own letter.
        std::memcpy(h, "m00e3op   f", 11);
    } else if (H != V) {
        if (h[0] == 's') {
            // Before another preposition the head becomes a noun of kind 'X'. The 't' at position
            // 1 lets ChooseGroupArticle put «de» in front if position 6 is 'o'.
            if (Cls(context, H + 1) == 'p' && At(context, H + 1, 4) != 'h') {
                h[0] = 'n';
                h[1] = 't';
                h[9] = 'X';
            } else {
                h[0] = 'm';
                if (h[4] == 'a')
                    h[5] = 'A';
            }
        } else if (h[0] == 'h') {
            const std::string_view text = head->text;
            // A numeral as head becomes a noun: "1#" and "0#" get 'e' at position 3, a text such
            // as "5#" gets 'm'. The copy covers positions 0 to 8, so 'X' at position 9 is set
            // separately, and in the plural case that position keeps its letter.
            if (text == "1#" || text == "0#" || h[172] == '5') {
                std::memcpy(h, "n00ec000o", 9);
                h[9] = 'X';
            } else {
                std::memcpy(h, "n00mc000o", 9);
            }
        } else if (h[0] != 'a') {
            for (int k = V + 1; k <= H; ++k) {
                SentenceItem *item = Item(context, k);
                if (item == nullptr)
                    continue;
                // The 'm' at position 12 is noted before KeepReadingN and put back after it, so
                // that the choice of reading cannot lose it.
                const bool plural = item->code[12] == 'm';
                KeepReadingN(context, static_cast<std::int16_t>(k));
                if (plural)
                    item->code[12] = 'm';
            }
        }
    }

    if (S > 2 && h[0] == 'n' && IsPrepositionH(context, S - 1) && Cls(context, S - 2) == 'n' &&
        At(context, S - 2, 6) == 't')
        FilterGroupsByMarker(context, 1, '\x0F', S - 2);

    // T is a copy from here on: the letters set below in T do not reach the head item, and the
    // head has to be finished before this point.
    std::memcpy(T, h, kCodeCopy);
    if (h[0] == 'n')
        SetGroupAgreementCodes(context, H, T);
    T[2] = g;
    if (T[1] == 'g')
        T[17] = 'g';
    ChooseGroupArticle(context, S, V, H, T);
    // Looks back at a head that an earlier call turned into a noun before its 'h' preposition,
    // recognised by the 's' at position 24.
    if (IsPrepositionH(context, S - 1) && Cls(context, S - 2) == 'n' &&
        At(context, S - 2, 24) == 's' && IsMarkerHSubject(context, H) != 0)
        Put(context, S - 2, 6, 'p');
}

namespace {

// The first test that fits decides; when none does, k keeps the kind found so far.
void AdjectiveKindRule(const TranslationContext &context, int i, int H, char &k) {
    if (At(context, i, 9) == 't')
        k = 'N';
    else if (At(context, i, 9) == 'i')
        k = 'U';
    else if (At(context, i, 8) == 's' && At(context, H, 192) != 'e')
        k = 'N';
}

} // namespace

void ChooseGroupArticle(TranslationContext &context, int S, int, int H, char *T) {
    // A blank in T[9] means a fresh start with '0'; otherwise the head's own letter is the first
    // proposal, and unknown letters count as '0'. A preposition before the group with 'X' or 'N'
    // overrides both.
    char k = T[9] == ' ' ? '0' : At(context, H, 9);
    if (!In(k, "0NXUDTtidrp"))
        k = '0';
    if (Cls(context, S - 1) == 'p' && In(At(context, S - 1, 7), "XN"))
        k = At(context, S - 1, 7);
    // k is carried from left to right, so a later word can override an earlier one: a determiner
    // without 'e' gives 'd', and an 's' item with 't' at position 4 behind it turns that into 'N'.
    for (int i = S; i <= H; ++i) {
        switch (Cls(context, i)) {
        case 't':
            k = At(context, i, 3) == 'e' ? 'i' : 'd';
            break;
        case 'a':
            AdjectiveKindRule(context, i, H, k);
            break;
        case 's':
            if (At(context, i, 4) == 't') {
                k = 'N';
            } else if (At(context, i, 6) == 'o') {
                // After 'N' or 'd' the word gives 'N'. Without a 't', 's' or 'h' item before it,
                // it gets «de» and kind 'X'. In the remaining cases, such as behind a determiner
                // with 'e', k stays as it is.
                if (k == 'N' || k == 'd' ||
                    (i > S && Cls(context, i - 1) == 't' && At(context, i - 1, 3) != 'e')) {
                    k = 'N';
                } else if (!In(Cls(context, i - 1), "tsh")) {
                    PrefixItemText(context, i, "de ");
                    k = 'X';
                }
            } else {
                if (At(context, i, 1) == '3')
                    k = 'X';
                AdjectiveKindRule(context, i, H, k);
            }
            break;
        case 'n':
            if (At(context, i, 1) == 't' && At(context, i, 6) == 'o' && k != 'N') {
                PrefixItemText(context, i, "de ");
                k = 'X';
            }
            if (At(context, i, 4) == 's') {
                // The modifier uses up the kind and sets k to '0', so the head behind it does not
                // get the same article again. The break also keeps a head with 's' at position 4
                // from reaching SetHeadArticleKind.
                ApplyArticleToNounModifier(context, i, k);
                break;
            }
            if (i == H) {
                if (In(At(context, i, 19), "u\xED"))
                    k = 'X';
                SetHeadArticleKind(context, H, T, k);
            }
            break;
        case 'm':
            // For class 'm' the article goes straight into the text and T[9] is not touched. A
            // group of one item goes by its position 6, a longer one by the k gathered from the
            // words before.
            if (S == H) {
                if (At(context, H, 6) == 'u')
                    PrefixItemText(context, H, "un ");
                else if (At(context, H, 6) == 'o')
                    PrefixItemText(context, H, "de ");
            } else if (i == H) {
                if (k == 'd')
                    PrefixItemText(context, H, "le ");
                else if (k == 'i')
                    PrefixItemText(context, H, "un ");
            }
            break;
        default:
            break;
        }
    }
}

void SetArticleKind(char *code, char k) {
    // The order is the ranking: 'N', 'X' or 'U' in k win over the word's own letters, and these
    // win over the rest. With k 'd' and 'U' at position 5 the result is 'U'; with k 'X' it is 'X'
    // even if position 9 was 'N'.
    if (In(k, "NXU")) {
        code[9] = k;
    } else if (code[9] == 'N' || In(code[5], "NP")) {
        code[9] = 'N';
    } else if (code[9] == 'U' || code[5] == 'U') {
        code[9] = 'U';
    } else if (code[9] == 'X' || code[5] == 'X') {
        code[9] = 'X';
    } else {
        code[9] = k;
    }
}

// Differs from SetArticleKind in that 'U' has no special rank and the old position 9 is not
// consulted: k 'U' with 'X' at position 5 gives 'X' here and 'U' there.
void SetArticleKindSimple(char *code, char k) {
    if (k == 'N' || k == 'X')
        code[9] = k;
    else if (code[5] == 'X')
        code[9] = 'X';
    else
        code[9] = k;
}

void ApplyArticleToNounModifier(TranslationContext &context, int i, char &k) {
    SentenceItem *item = Item(context, i);
    if (item == nullptr)
        return;
    const char *code = item->code;
    // A plural modifier refuses the kind 'i', and k is then left unchanged for the head.
    if (!(code[0] == 'n' || code[1] == '8') || code[4] != 's' || (code[3] == 'm' && k == 'i'))
        return;
    SetArticleKind(item->code, k);
    k = '0';
}

void SetHeadArticleKind(TranslationContext &context, int H, char *T, char k) {
    // With these two letters the head is 'X' whatever the words before it proposed.
    if (At(context, H, 6) == 'p' && At(context, H, 8) == 'g')
        T[9] = 'X';
    else
        SetArticleKind(T, k);
}

void SetGroupAgreementCodes(TranslationContext &context, int H, char *T) {
    // The starting values stand for whatever GetAgreementFeatures does not fill in. Of the results
    // only gender and consonant go into T, the latter reversed: zero gives 'N', anything else '0'.
    char number = 'e';
    char gender = 'm';
    char person = '3';
    int consonant = 0;
    GetAgreementFeatures(context, H, &number, &gender, &person, &consonant, nullptr, 1);
    T[10] = gender;
    T[11] = consonant != 0 ? '0' : 'N';
}

void RenderCountedYearOrPerson(TranslationContext &context, int H, int V) {
    SentenceItem *head = Item(context, H);
    if (head == nullptr)
        return;
    // The head counts as counted when V is a numeral or has one of two marks, or when the item
    // before H is a '&' noun or an 'e' preposition. The string is split because "\xB83" would be
    // read as a single hex escape.
    const bool counted = Cls(context, V) == 'h' ||
                         In(At(context, V, 1), "\xB8"
                                               "3") ||
                         (Cls(context, H - 1) == 'n' && At(context, H - 1, 5) == '&') ||
                         (Cls(context, H - 1) == 'p' && At(context, H - 1, 4) == 'e');
    if (!counted)
        return;
    if (head->code[5] == 'P') {
        SetItemTranslation(context, H, 2, 2, "personne");
    } else if (head->code[6] == 't' && std::string_view(head->text) == kYearText.data()) {
        const auto base = Tables().bounds.nounBase;
        SetItemTranslation(context, H, static_cast<std::int16_t>(base + 1), 1, "an");
        if (head->code[3] == 'm')
            head->formCodes[0] = 2;
    }
}

void MakeEmptyArticleBefore(TranslationContext &context, int i) {
    // The i <= 1 test comes before the look at item i - 1.
    if (At(context, i, 6) != 'o' || i <= 1 || At(context, i - 1, 4) != 'a')
        return;
    if (SentenceItem *before = Item(context, i - 1)) {
        SetItemTranslation(context, i - 1, kLiteral, 0, "");
        // Only the first four characters change. The item then reads as a determiner with 'e', so
        // ChooseGroupArticle takes the kind 'i' from it, and an 'o' word of class 's' behind it
        // leaves that kind alone.
        std::memcpy(before->code, "t00e", 4);
    }
}

int ItemTextHasMarkerAtWord(const TranslationContext &context, int i, char c) {
    // A null marker is refused because strchr would find the end of the text.
    if (context.sentenceItems == nullptr || IsLiveItem(context, i) == 0 || c == '\0')
        return 0;
    const char *text = TextOf(context, i);
    for (const char *p = std::strchr(text, c); p != nullptr; p = std::strchr(p + 1, c)) {
        // q goes back over the whole run of markers around c, so c counts even if others stand
        // between it and the start of the word, which is the start of the text or the place behind
        // a '#'.
        const char *q = p;
        while (q > text && kMarkers.find(q[-1]) != std::string_view::npos)
            --q;
        if (q == text || q[-1] == '#')
            return 1;
    }
    return 0;
}

char ItemTextHasAnyMarkerAtWord(const TranslationContext &context, int i, const char *set) {
    // The order of set decides, not the order in the text: the first marker of set that is found
    // is returned, and a null or exhausted set gives a null character.
    for (const char *c = set; c != nullptr && *c != '\0'; ++c)
        if (ItemTextHasMarkerAtWord(context, i, *c) != 0)
            return *c;
    return '\0';
}

} // namespace efxlat
