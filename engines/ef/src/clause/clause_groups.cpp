/*
 * Walks the clause sequence once from its first entry, picks a handler by the class of the entry's
 * item, and lets the handler record one or more groups and return the next entry to look at. The
 * handlers share the parse state in context.groups: SetParseStart places the cursor, Parse fills
 * the template and the head, and RecordParse or RecordTimeGroup pushes the result. A group is
 * stored as item numbers, its code living on the head item, so a change to that item's code shows
 * through the table. Folding predicates renumbers groups and therefore runs last, over the
 * finished table.
 */
#include "clause/clause_groups.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/group_parse.h"
#include "clause/group_records.h"
#include "clause/noun_group_rules.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/sentence_walk.h"
#include "wordclass/verb_group.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

using namespace clause_access;

// The literal is split because a hex escape takes every hex digit that follows it: written in one
// piece, the "ab" after \xE8 would become part of the escape.
constexpr char kTimeKinds[] = "\xA1\xA3\xEF\xE8"
                              "aby*";
constexpr auto kFacon = platform::oem850("façon");

ClauseState &Clause(TranslationContext &context) {
    return context.clause;
}
// A group number outside the table is ignored, so callers may clear slot GroupCount + 1 without a
// test even when the table is full.
void SetHead(TranslationContext &context, int g, int item) {
    if (g >= 0 && g <= kClauseGroupCapacity)
        context.clause.groupEnd[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(item);
}
void SetValue(TranslationContext &context, int g, int item) {
    if (g >= 0 && g <= kClauseGroupCapacity)
        context.clause.groupStart[static_cast<std::size_t>(g)] = static_cast<std::int16_t>(item);
}

// Entries count from 1. Past the end the result is item 0, which reads as an empty code, so a
// class test on entry i + 1 simply fails at the end of the sequence.
int EntryItem(const TranslationContext &context, int e) {
    if (e < 1 || e > context.clause.sequenceLength || e > kSequenceCapacity)
        return 0;
    return context.clause.sequenceItem[static_cast<std::size_t>(e)];
}
int EntryValue(const TranslationContext &context, int e) {
    if (e < 1 || e > context.clause.sequenceLength || e > kSequenceCapacity)
        return 0;
    return context.clause.sequenceValue[static_cast<std::size_t>(e)];
}

// RecordGroup of sequence entry e with its item's own code.
void RecordEntry(TranslationContext &context, int e) {
    const int item = EntryItem(context, e);
    char code[feframework::kCodeAreaSize] = {};
    // RecordGroup writes into the buffer it is given and then copies it over the head item, so it
    // gets a copy here; passing the item's own code would make that memcpy overlap itself.
    std::memcpy(code, Code(context, item), kCodeCopy);
    RecordGroup(context, code, EntryValue(context, e), item);
}

char *Template(TranslationContext &context) {
    return context.groups.groupTemplate.data();
}

// Starts the parse at parseCursor, which the caller must have placed with SetParseStart. The
// template goes back to the default code first, so that no position of the previous group carries
// over. Afterwards the handlers read the item at parseCursor as the one where the parse stopped.
void Parse(TranslationContext &context, int end) {
    GroupParseState &g = context.groups;
    std::memcpy(g.groupTemplate.data(), DefaultCodeString(), kCodeCopy);
    g.groupTemplate[kCodeCopy] = '\0';
    ParseGroup(context, g.parseCursor, g.parseValue, g.parseHead, g.groupTemplate.data(), end);
}

void RecordParse(TranslationContext &context) {
    RecordGroup(context, Template(context), context.groups.parseValue, context.groups.parseHead);
}

bool IsTimeGroup(const char *T) {
    return T[0] == 'n' && In(T[5], kTimeKinds) && T[6] == 't' && T[1] == '0';
}

// The next entry after the group that began at entry i: one entry per item of the group.
int SkipGroup(const TranslationContext &context, int i) {
    // With i = 4, a start at item 7 and a head at item 9, the next entry is 4 + 2 + 1 = 7. If the
    // head lies before the start, the max still gives i + 1, so the walk moves on.
    return std::max(i + 1, i + (context.groups.parseHead - context.groups.parseStart) + 1);
}
// Counts one entry more than SkipGroup, for the preposition itself: with i = 2, start 5 and head 6
// the result is 2 + 1 + 1 + 1 = 5.
int SkipAfterPreposition(const TranslationContext &context, int i) {
    return std::max(i + 1, i + 1 + (context.groups.parseHead - context.groups.parseStart) + 1);
}

// The two begin equal, but the cursor is handed to the parse while parseStart stays as the origin
// from which the skip is counted and the item before the group is found.
void SetParseStart(TranslationContext &context, int item) {
    context.groups.parseCursor = static_cast<std::int16_t>(item);
    context.groups.parseStart = static_cast<std::int16_t>(item);
}

bool NounFollowsHead(const TranslationContext &context) {
    const int next = context.groups.parseHead + 1;
    return Cls(context, next) == 'n' || At(context, next, 1) == '8';
}

// The entry is a preposition: it and the group after it.
int PrepositionEntry(TranslationContext &context, int i, int end, bool &finished) {
    GroupParseState &g = context.groups;
    const int S = EntryItem(context, i);
    RecordEntry(context, i);
    // With nothing left after the preposition, the finished flag makes BuildClauseGroups return at
    // once, without the manner-noun step and without LinkPredicateGroups.
    if (S == end) {
        finished = true;
        return i + 1;
    }
    const int nextItem = EntryItem(context, i + 1);
    // An item of class 'a' with 's' in position 2 is not parsed as the start of a noun group: it
    // is recorded alone, and two entries are used up.
    if (i < context.clause.sequenceLength && Cls(context, nextItem) == 'a' &&
        At(context, nextItem, 2) == 's') {
        SetParseStart(context, S + 2);
        RecordEntry(context, i + 1);
        return i + 2;
    }
    // The preposition already has its own group, so the parse begins one item later.
    SetParseStart(context, S + 1);
    Parse(context, end);
    char *T = Template(context);
    if (T[0] != 'n') {
        // Raising parseStart shortens the skip by one entry. If the head is S + 1, the result is i
        // + 1 instead of i + 2, and the second preposition is then handled as an entry of its own.
        if (Cls(context, g.parseCursor) == 'p')
            ++g.parseStart;
        else if (i + 1 <= context.clause.sequenceLength)
            RecordEntry(context, i + 1);
        // The verb list takes groupCount as the group's number, so the append has to come after
        // the group is recorded.
        if (Cls(context, g.parseCursor) == 'v')
            AppendVerbGroupEntry(context.clause, context.clause.groupCount);
        return SkipAfterPreposition(context, i);
    }
    if (!IsTimeGroup(T)) {
        RecordParse(context);
        return SkipAfterPreposition(context, i);
    }
    // Position 4 of the preposition decides. Other than 'l' or 'f', the preposition keeps its own
    // group and the noun is recorded after it; with 'l' or 'f' the same holds if the template has
    // 's' in position 4, and otherwise both become one group.
    const char letter = At(context, g.parseStart - 1, 4);
    if (letter != 'l' && letter != 'f') {
        if (NounFollowsHead(context) && !In(T[5], "yb\xE8"))
            RecordTimeGroup(context, end);
        else
            RecordParse(context);
    } else if (T[4] == 's') {
        if (NounFollowsHead(context))
            RecordTimeGroup(context, end);
        else
            RecordParse(context);
    } else {
        // The preposition and its time noun become one time adverbial.
        SetTimePrepositionText(context, T, g.parseHead, g.parseStart);
        // Takes the preposition's group back so that the noun lands in its slot: if the
        // preposition was group 5, the joint group is 5 too. The template is already an adverbial
        // code here, because SetTimePrepositionText has rewritten it.
        --context.clause.groupCount;
        RecordParse(context);
        // A head of 0 behind the last group reads as an empty code, so whatever an earlier group
        // left in that slot is gone before the rules run.
        SetHead(context, GroupCount(context) + 1, 0);
        // The rules get a copy, so a change made through this argument does not reach groupCount.
        std::int16_t copy = context.clause.groupCount;
        ApplyDEntreRules(context, copy, 0, end, DefaultCodeString());
        // Comes after RecordParse, which set the value from the parse: the group must now begin at
        // the preposition, one item before the parsed start.
        SetValue(context, GroupCount(context), g.parseStart - 1);
    }
    return SkipAfterPreposition(context, i);
}

// The entry is a definite determiner.
int DeterminerEntry(TranslationContext &context, int i, int end) {
    GroupParseState &g = context.groups;
    const int S = EntryItem(context, i);
    // Item texts carry a closing '#', so a text that begins with '@' is cut down to one with no
    // word in it.
    if (SentenceItem *item = Item(context, S))
        if (item->text[0] == '@')
            std::strcpy(item->text, "#");
    Parse(context, end);
    char *T = Template(context);
    const int P = g.parseStart - 1;
    const char pc = Cls(context, P);
    // A preceding item of class 'i' or 'v' keeps the group a plain noun group if its position 13
    // is 't' or 'r', or if its position 18 is 't' and the parse did not stop at a 'd' item.
    const bool verbSide =
        !In(pc, "iv") || (!In(At(context, P, 13), "tr") &&
                          (At(context, P, 18) != 't' || Cls(context, g.parseCursor) == 'd'));
    // Likewise a preceding noun with 'g' in position 1 and something other than '0' in position 7
    // blocks the time reading, unless the parse stopped at a 'd' item.
    const bool nounSide = pc != 'n' || At(context, P, 1) != 'g' || At(context, P, 7) == '0' ||
                          Cls(context, g.parseCursor) == 'd';
    if (IsTimeGroup(T) && Cls(context, g.parseHead + 1) != 'v' && verbSide && nounSide) {
        // The kind has to change before RecordTimeGroup, which writes the template over the head's
        // code and then applies its rules to it.
        if (In(T[5], "by\xE8"))
            T[5] = 'a';
        RecordTimeGroup(context, end);
    } else {
        RecordParse(context);
    }
    return SkipGroup(context, i);
}

// A time noun lies ahead of the entry's item.
bool TimeNounAhead(const TranslationContext &context, int S) {
    // The noun test of DeterminerEntry, but without its exception for a following 'd' item, since
    // nothing has been parsed yet.
    if (!(Cls(context, S - 1) != 'n' || At(context, S - 1, 1) != 'g' ||
          At(context, S - 1, 7) == '0'))
        return false;
    const char c = Cls(context, S);
    const bool opener = (c == 'a' && At(context, S, 6) == 't') ||
                        (c == 't' && At(context, S, 3) == 'e') || c == 's' || c == 'h';
    if (opener && Cls(context, S + 1) == 'n' && In(At(context, S + 1, 5), kTimeKinds))
        return true;
    // The sets of kinds differ from test to test: a bare noun of kind \xE8 or '*' does not count
    // here, though it does right after one of the openers above.
    if (c == 'n' && In(At(context, S, 5), "\xA1\xA3\xEF"
                                          "aby"))
        return true;
    // Allows one item between the 's' item and the noun: with S = 4, a noun of a listed kind at
    // item 6 is enough, whatever item 5 is.
    return c == 's' && Cls(context, S + 2) == 'n' &&
           In(At(context, S + 2, 5), "\xA1\xA3\xE8"
                                     "aby");
}

// "par" goes before a time noun counted after a numeral group ("three times a week").
bool CountedAfterLastGroup(const TranslationContext &context) {
    const int G = GroupCount(context);
    const int HG = HeadOf(context, G);
    // HP + 1 is taken as the first item of the last recorded group. With heads at items 4 and 6,
    // that group is items 5 and 6, and a class 'h' at item 5 marks it as counted. The group being
    // parsed must not be recorded yet, or it would itself be the last one.
    const int HP = HeadOf(context, G - 1);
    return Cls(context, HG) == 'h' ||
           (Cls(context, HG) == 'n' && Cls(context, HP + 1) == 't' &&
            At(context, HP + 1, 3) == 'e') ||
           Cls(context, HP + 1) == 'h' || At(context, HP + 1, 1) == 'q' ||
           (In(Cls(context, HP + 1), "sd") && Cls(context, HP + 2) == 'h') ||
           In(At(context, HG, 19), "u\xED") ||
           (Cls(context, HG) == 'd' && At(context, HG, 4) == '6');
}

int TimeEntry(TranslationContext &context, int i, int end) {
    GroupParseState &g = context.groups;
    Parse(context, end);
    char *T = Template(context);
    const int before = g.parseStart - 1;
    // TimeNounAhead looked at single items; the parsed template may still turn out to be of
    // another kind, or to stand next to a verb that claims it, and is then recorded as it is.
    if ((In(Cls(context, before), "vi") && At(context, before, 13) == 't') ||
        Cls(context, g.parseCursor) == 'v' || !In(T[5], kTimeKinds)) {
        RecordParse(context);
    } else if (g.parseStart > 1 && Cls(context, before) == '0' && At(context, before, 1) == 'l' &&
               At(context, before, 4) == 's') {
        // Recodes the item before the group as a preposition in place. The table holds item
        // numbers, so a group already headed by this item becomes a preposition group without
        // being recorded again.
        Put(context, before, 0, 'p');
        Put(context, before, 1, '0');
        SelectMarkedGroup(context, before, '\xFE', 1, nullptr);
        Put(context, before, 2, '0');
        if (T[4] == 's') {
            RecordTimeGroup(context, end);
            return i + 1;
        }
        RecordParse(context);
    } else {
        // Kind 'p' is the signal by which RecordTimeGroup puts "par " before the group, as in
        // "trois fois par semaine".
        if (Cls(context, g.parseStart) == 't' && In(T[5], "by\xE8") &&
            CountedAfterLastGroup(context))
            T[5] = 'p';
        RecordTimeGroup(context, end);
    }
    return SkipGroup(context, i);
}

int OtherEntry(TranslationContext &context, int i, int end) {
    const int L = EntryItem(context, i);
    const char c = Cls(context, L);
    // An 'e' item opens a group if its position 17 is '0'. Otherwise it must be item 1 or follow a
    // 'c' or a 'v' whose position 18 is not 'i', and no 'c' may come next.
    const bool participleAlone =
        c == 'e' && (At(context, L, 17) == '0' ||
                     (((L > 1 && Cls(context, L - 1) == 'v' && At(context, L - 1, 18) != 'i') ||
                       Cls(context, L - 1) == 'c' || L == 1) &&
                      Cls(context, L + 1) != 'c'));
    const bool groupWord = In(c, "asnh") ||
                           (c == 'd' && At(context, L, 1) == '0' && At(context, L, 5) != 's' &&
                            In(Cls(context, L + 1), "ae")) ||
                           (c == 't' && At(context, L, 3) == 'e') || participleAlone;
    if (groupWord) {
        if (In(c, "ae") && At(context, L, 2) == 'r') {
            RecordEntry(context, i);
            return i + 1;
        }
        Parse(context, end);
        RecordParse(context);
        return SkipGroup(context, i);
    }
    // Tested before the 'd' branch, because a 'd' item with '8' in position 1 has to be parsed as
    // a group and not recorded alone.
    if (At(context, L, 1) == '8') {
        Parse(context, end);
        RecordParse(context);
        return SkipGroup(context, i);
    }
    if (c == 'd' && !In(At(context, L, 1), "_j")) {
        if (Cls(context, L + 1) == 'd' && !In(At(context, L, 3), "lw") &&
            !In(At(context, L + 1, 3), "lw") && i + 1 <= context.clause.sequenceLength) {
            // Two neighbouring 'd' items become one group, headed by the second and starting at
            // the first one's value. The second supplies the code unless its position 3 is 'k';
            // then the first one's code is written over it. Entries 3 and 4 give one group, and
            // the walk goes on at 5.
            const int source = At(context, L + 1, 3) == 'k' ? L : L + 1;
            char code[feframework::kCodeAreaSize] = {};
            std::memcpy(code, Code(context, source), kCodeCopy);
            RecordGroup(context, code, EntryValue(context, i), EntryItem(context, i + 1));
            ++context.groups.parseCursor;
            return i + 2;
        }
        RecordEntry(context, i);
        return i + 1;
    }
    RecordEntry(context, i);
    if (c == 'v' || (c == 'i' && At(context, L, 1) == 'e' && i == 1))
        AppendVerbGroupEntry(context.clause, context.clause.groupCount);
    return i + 1;
}

// kind is compared with position 5 of the predicate's head; the other three fields go to positions
// 11, 12 and 16 of the merged code. Kind 'j' gives 'd', 'y' and 'g'; a kind without a row gives
// '0' in all three.
struct MergeRow {
    char kind;
    char t11;
    char t12;
    char t16;
};
constexpr MergeRow kMergeRows[] = {
    {'j', 'd', 'y', 'g'}, {'e', 'd', 'x', '0'},    {'g', '0', '0', 'g'},
    {'h', 'd', 'y', 't'}, {'i', 'd', 'y', '0'},    {'n', '0', '0', 't'},
    {'p', 'd', 'p', '0'}, {'\xA6', 'd', 'y', 'b'}, {'\xAF', '0', '0', 'b'},
};

// Puts group f into the ascending verb-group list: before the first of the first 29 entries
// that is greater; the entry pushed past the 30th place is lost.
void InsertVerbGroupInOrder(ClauseState &clause, int f) {
    const int count = std::clamp<int>(clause.boundaryCount, 0, kBoundaryCapacity);
    const int scan = std::min(count, kBoundaryCapacity - 1);
    int at = scan;
    for (int k = 0; k < scan; ++k) {
        if (clause.boundary[static_cast<std::size_t>(k)] > f) {
            at = k;
            break;
        }
    }
    // The place counts from 1. Putting 6 into 2, 5, 9 stops at index 2 and inserts at place 3; if
    // no scanned entry is greater, the group goes behind them.
    InsertVerbGroupEntry(clause, at + 1, static_cast<std::int16_t>(f));
}

} // namespace

void RecordGroup(TranslationContext &context, char *code, int value, int head) {
    ClauseState &clause = Clause(context);
    if (clause.groupCount < kClauseGroupCapacity) {
        ++clause.groupCount;
    } else {
        clause.groupCount = kClauseGroupCapacity;
        // Slot 101 is about to hold another group, so a verb entry naming it would point at the
        // wrong one. BuildClauseGroups appends in ascending order, which puts such entries at the
        // end of the list, where lowering the count drops them. The bound is read once because the
        // loop changes the count.
        const int verbs = std::clamp<int>(clause.boundaryCount, 0, kBoundaryCapacity);
        for (int k = 0; k < verbs; ++k) {
            std::int16_t &entry = clause.boundary[static_cast<std::size_t>(k)];
            if (entry >= clause.groupCount) {
                entry = 0;
                --clause.boundaryCount;
            }
        }
    }
    SetValue(context, clause.groupCount, value);
    SetHead(context, clause.groupCount, head);
    // For a head outside the clause the group is still counted, but no code is written. Otherwise
    // the item's marks are first copied into the caller's buffer, so the caller's template changes
    // too.
    if (SentenceItem *item = Item(context, head)) {
        code[28] = item->code[28];
        code[29] = item->code[29];
        std::memcpy(item->code, code, kCodeCopy);
    }
}

void SetTimePrepositionText(TranslationContext &context, char *T, int head, int start) {
    const int preposition = start - 1;
    const char kind = T[5];
    const char *text = nullptr;
    switch (kind) {
    case '\xA3':
        T[9] = 'X';
        // A head text such as "printemps#" gets "au", one such as "hiver#" gets "en".
        text = TextOf(context, head)[0] == 'p' ? "au" : "en";
        break;
    case 'a':
        T[9] = 'X';
        text = "@";
        break;
    case '\xEF':
    case '\xE8':
        text = "@";
        break;
    case 'b':
    case 'y':
        // With 'm' in position 3 the text stays null, as for a kind not listed, and the
        // preposition keeps the translation it has.
        if (T[3] != 'm')
            text = "@";
        break;
    case '\xA1':
        T[9] = 'X';
        text = "en";
        break;
    default:
        break;
    }
    if (text != nullptr)
        SetItemTranslation(context, preposition, kLiteral, 0, text);
    // Resetting the first 30 positions would wipe the 'X' set above, so position 9 is carried
    // across.
    const char article = T[9];
    std::memcpy(T, DefaultCodeString(), 30);
    T[9] = article;
    T[0] = 'd';
    T[1] = 't';
}

void RecordTimeGroup(TranslationContext &context, int end) {
    GroupParseState &g = context.groups;
    char *T = Template(context);
    const char *prefix = "";
    // Done before RecordParse so that position 9 is on the head's code while the rules run; the
    // head is reset to a plain adverbial code afterwards.
    if (T[5] == 'p') {
        prefix = "par ";
        T[9] = 'X';
    }
    RecordParse(context);
    g.savedGroupCount = context.clause.groupCount;
    SetHead(context, GroupCount(context) + 1, 0);
    const int head = HeadOf(context, GroupCount(context));
    // Replaces a "par " chosen above, giving "en mai".
    if (std::string_view(TextOf(context, head)) == "mai#")
        prefix = "en ";
    ApplyDEntreRules(context, context.clause.groupCount, 0, end, DefaultCodeString());
    // Groups added by the rules are cut off again, but a lower count is kept. That is why the head
    // is looked up anew below instead of reusing the earlier one.
    if (context.clause.groupCount > g.savedGroupCount)
        context.clause.groupCount = g.savedGroupCount;
    const int adverbial = HeadOf(context, GroupCount(context));
    if (SentenceItem *item = Item(context, adverbial)) {
        std::memcpy(item->code, DefaultCodeString(), 30);
        item->code[0] = 'd';
        item->code[1] = 't';
    }
    SentenceItem *start = Item(context, g.parseStart);
    if (start == nullptr)
        return;
    // A bare '@' text is replaced by the prefix without its trailing blank: "par " becomes "par#".
    // A head text beginning with 'a', such as "année#", then becomes "an", for "par an". With no
    // prefix the '@' stays.
    if (std::string_view(start->text) == "@#") {
        const std::size_t n = std::strlen(prefix);
        if (n > 0) {
            const std::string word(prefix, n - 1);
            std::snprintf(start->text, sizeof start->text, "%s#", word.c_str());
            if (TextOf(context, head)[0] == 'a')
                SetItemTranslation(context, head, kLiteral, 0, "an");
        }
    } else if (*prefix != '\0') {
        const std::size_t old = strnlen(start->text, feframework::kTranslationLength);
        const std::size_t n = std::strlen(prefix);
        // The prefix goes in only if the whole text still fits. "lundi#" with "par " is 6 + 4
        // characters: the text and its terminator move up by 4, with memmove because the ranges
        // overlap.
        if (old + n <= feframework::kTranslationLength) {
            std::memmove(start->text + n, start->text, old + 1);
            std::memcpy(start->text, prefix, n);
        }
    }
}

void FixMannerNounGroup(TranslationContext &context) {
    const int n = GroupCount(context);
    const auto H = [&](int k) { return HeadOf(context, k); };
    const auto manner = [&](int k) {
        return Cls(context, H(k)) == 'n' && At(context, H(k), 5) == '\xE4';
    };
    if (n >= 2 && manner(n - 1)) {
        // Class 'd' on the head also keeps a later call from matching this group again. The
        // wording depends on the item before the noun: 's' with 'e' in position 3 gives "de cette
        // façon", 't' gives "de la façon", and otherwise "de" goes before the group's first item.
        if (n > 2 && ((Cls(context, H(n - 2)) == 'v' && At(context, H(n - 2), 5) != '0') ||
                      Cls(context, H(n - 2)) == 'n')) {
            const int X = H(n - 1);
            Put(context, X, 0, 'd');
            if (Cls(context, X - 1) == 's' && At(context, X - 1, 3) == 'e') {
                SetItemTranslation(context, X - 1, kLiteral, 0, "de cette");
                SetItemTranslation(context, X, kLiteral, 0, kFacon.data());
            } else if (Cls(context, X - 1) != 't') {
                PrependWordToGroups(context, ValueOf(context, n - 1), "de", kLiteral, 0);
            } else {
                SetItemTranslation(context, X, kLiteral, 0, kFacon.data());
                PrependWordToGroups(context, X, "de la", kLiteral, 0);
            }
        } else if (n == 2) {
            Put(context, H(1), 0, 'd');
            PrependWordToGroups(context, ValueOf(context, 1), "de", kLiteral, 0);
            if (Cls(context, H(1) - 1) == 's')
                if (SentenceItem *item = Item(context, H(1) - 1))
                    item->formCodes[0] = 3;
        }
    } else if (n == 3 && Cls(context, H(2)) == ',' && manner(1)) {
        // A manner noun cut off by a comma becomes an adverbial too, but gets no "de".
        Put(context, H(1), 0, 'd');
        if (Cls(context, H(1) - 1) == 's')
            if (SentenceItem *item = Item(context, H(1) - 1))
                item->formCodes[0] = 3;
    }
    // The head of the 'm' group takes its gender, in position 10, from the head of the last group,
    // with 'm' as the starting value. If FirstNounPart returns something other than 0, position 10
    // is left alone.
    if (n > 2 && Cls(context, H(n - 2)) == 'm' && At(context, H(n - 2), 6) != 'p' &&
        Cls(context, H(n - 1)) == 'p' && At(context, H(n - 1), 4) == 'h') {
        std::int16_t paradigm = 0;
        std::int16_t slot = 0;
        if (FirstNounPart(context, H(n - 2), paradigm, slot) == 0) {
            char gender = 'm';
            GetAgreementFeatures(context, H(n), nullptr, &gender, nullptr, nullptr, nullptr, 1);
            Put(context, H(n - 2), 10, gender);
        }
    }
}

int MergePredicateGroup(TranslationContext &context, int V, int F, int g) {
    char T[feframework::kCodeAreaSize] = {};
    // Copied before the table changes: when V equals F, setting the new head below would make this
    // read the predicate's code instead of the verb's.
    std::memcpy(T, Code(context, HeadOf(context, V)), kCodeCopy);
    // First item of the predicate part: the one after the verb's head when the predicate follows
    // its verb directly, otherwise the first item of group F.
    const int B = V == F ? HeadOf(context, F) + 1 : ValueOf(context, F);
    const int H = HeadOf(context, g);
    // The same slot is removed each time, because later groups move down: with F = 3 and g = 5,
    // slot 4 is removed twice.
    for (int k = F + 1; k <= g; ++k)
        RemoveGroupRecord(context, F + 1);
    SetHead(context, F, H);

    // Whatever is taken from the predicate's own code must be read before the memcpy below
    // replaces it. With '0' in position 13 the merged code no longer passes the 'r' test by which
    // LinkPredicateGroups opens a verb.
    T[18] = 'i';
    T[13] = '0';
    T[14] = At(context, H, 7);
    if (CodeHasReadingA(Code(context, H)) != 0) {
        T[15] = '0';
        MergeRow row{'\0', '0', '0', '0'};
        for (const MergeRow &r : kMergeRows)
            if (r.kind == At(context, H, 5))
                row = r;
        T[11] = row.t11;
        T[12] = row.t12;
        T[16] = row.t16;
    }
    if (V != F)
        T[26] = ' ';
    for (int p = 27; p <= 29; ++p)
        T[p] = At(context, H, p);
    T[193] = At(context, H, 8);
    if (At(context, H, 4) == 'p')
        T[190] = 'p';
    if (At(context, H, 189) == 'g' && At(context, B - 1, 13) == 'r')
        T[8] = '2';
    if (SentenceItem *head = Item(context, H))
        std::memcpy(head->code, T, kCodeCopy);

    for (int k = B; k < H; ++k) {
        SentenceItem *item = Item(context, k);
        if (item == nullptr || In(item->code[0], "viedf"))
            continue;
        // Read before the code is overwritten, since the answer decides which reading is kept. The
        // copy covers 27 positions, so the marks from 27 on survive.
        const bool adverb = CodeHasReadingD(item->code) != 0;
        std::memcpy(item->code, "d0000000                   ", 27);
        if (adverb)
            KeepReadingD(context, static_cast<std::int16_t>(k));
    }

    // Group F now carries a verb code of its own and needs an entry in the verb list. When V
    // equals F, the verb was listed as it was recorded.
    if (V != F && T[0] == 'v')
        InsertVerbGroupInOrder(context.clause, F);
    if (V == F && T[0] == 'v') {
        const int P = B - 1;
        const int value = ValueOf(context, F);
        // P is the verb's former head. In a verb group of several items, say value 3 and P = 4,
        // item 4 becomes class 'e', unless the first item has '5' in position 1.
        if (value != P && At(context, value, 1) != '5')
            Put(context, P, 0, 'e');
        if (At(context, P, 13) == 'r')
            Put(context, P, 1, '1');
    }
    return 1;
}

void LinkPredicateGroups(TranslationContext &context, int from, int to) {
    GroupParseState &state = context.groups;
    // V is the governing verb group, F the group where the predicate part begins (0 while none
    // has), and last the group merged most recently. open means a predicate may still join; same
    // means V has met its direct predicate, which a coordinated one needs.
    int V = 0;
    int F = 0;
    int last = 0;
    bool open = false;
    bool same = false;
    bool neg = false;
    to = std::min(to, GroupCount(context));
    for (int g = std::max(from, 1); g <= to; ++g) {
        const int H = HeadOf(context, g);
        const char c = Cls(context, H);
        if (In(c, "vi") && At(context, H, 13) == 'r') {
            V = F = g;
            open = true;
            same = false;
            last = 0;
            neg = false;
        } else if (In(c, "vi")) {
            last = 0;
            open = false;
            neg = false;
            if (c == 'v')
                V = 0;
        } else if (c == 'd') {
            if (F == 0 && open)
                F = g;
            if (At(context, H, 2) == 'f') {
                state.negationItem = state.negationAnchor = static_cast<std::int16_t>(H);
                neg = true;
            }
        } else if (c == 'f') {
            if (F == 0 && open)
                F = g;
            state.negationItem = state.negationAnchor = static_cast<std::int16_t>(H);
        } else if (CodeHasReadingA(Code(context, H)) == 0) {
            F = 0;
            if (c == 'c' || c == ',') {
                // A conjunction or comma reopens the verb only after a merge. For "is big and
                // red", "big" joins the verb's own group, "and" reopens it, and "red" starts a new
                // F under the same V.
                open = last != 0;
            } else if (c == 'j') {
                V = 0;
                last = 0;
                same = false;
                open = false;
            } else {
                open = false;
            }
            neg = false;
        } else {
            if (F == 0 && open)
                F = g;
            if (!same) {
                // A predicate outside the verb's own group is refused unless a direct one came
                // first.
                if (V == F)
                    same = true;
                else
                    open = false;
            }
            if (g > 1) {
                const char *previous = Code(context, HeadOf(context, g - 1));
                if (CodeHasReadingT(previous) != 0 || CodeHasReadingO(previous) != 0) {
                    same = open = neg = false;
                    last = 0;
                }
            }
            if (V != 0 && open) {
                const char next = Cls(context, H + 1);
                const bool mayClose = In(next, ".?!;:,p=cij-dmf\xAF") ||
                                      (next == '0' && In(At(context, H + 1, 1), "2l\xA8")) ||
                                      (g + 1 <= to && Cls(context, HeadOf(context, g + 1)) == 'n');
                SentenceItem *head = Item(context, H);
                const bool predicative =
                    head != nullptr && FeatureBlockOf(context, head->code, 'a')[3] == '5';
                if (!mayClose) {
                    if (V == F)
                        same = false;
                } else if (!(next == '=' || (next == 'p' && At(context, H + 1, 4) == '=')) &&
                           predicative && MergePredicateGroup(context, V, F, g) != 0) {
                    // The merge removed g - F groups, so the range shrinks and the loop steps
                    // back. With F = 2, g = 4 and to = 7, to becomes 5 and the next group read is
                    // 3, formerly 5.
                    to -= g - F;
                    g = F;
                    const int merged = HeadOf(context, F);
                    KeepReadingA(context, static_cast<std::int16_t>(merged));
                    if (KeepGroupsWithAnyMarker(context, merged, "\x03", 0) == 0)
                        DropMarkedGroups(context, merged);
                    // Position 194 marks the place in a chain. A single predicate shares its head
                    // with V, so its 'b' is overwritten by 'e'; three in a row end up as 'b', 'c',
                    // 'e'.
                    Put(context, HeadOf(context, V), 194, 'b');
                    if (last != 0 && last != V)
                        Put(context, HeadOf(context, last), 194, 'c');
                    Put(context, merged, 194, 'e');
                    last = F;
                    if (neg && F == V) {
                        if (SentenceItem *item = Item(context, merged))
                            state.activeTemplate = item->code;
                        MarkNegatedVerb(context, merged);
                    }
                }
            }
            // The predicate part ends here whether or not it was merged. V, same and last are
            // kept, so that a conjunction can continue the chain.
            F = 0;
            open = false;
            neg = false;
        }
    }
}

void BuildClauseGroups(TranslationContext &context, int end, int) {
    ClauseState &clause = Clause(context);
    // Both counts go back to 0 together, because the verb list holds group numbers that mean
    // nothing once the table is empty.
    clause.groupCount = 0;
    clause.boundaryCount = 0;
    const int length = std::min<int>(clause.sequenceLength, kSequenceCapacity);
    int i = 1;
    // The handlers return at least i + 1, so the loop ends after at most one pass per entry.
    while (i <= length) {
        const int S = EntryItem(context, i);
        // Must come before the handlers, which parse from this position; PrepositionEntry moves it
        // past the preposition itself.
        SetParseStart(context, S);
        const char c = Cls(context, S);
        bool finished = false;
        if (c == 'p')
            i = PrepositionEntry(context, i, end, finished);
        else if (c == 't' && At(context, S, 3) != 'e')
            i = DeterminerEntry(context, i, end);
        else if (TimeNounAhead(context, S))
            i = TimeEntry(context, i, end);
        else
            i = OtherEntry(context, i, end);
        if (finished)
            return;
        if (In(Cls(context, HeadOf(context, GroupCount(context))), "nm"))
            FixMannerNounGroup(context);
    }
    LinkPredicateGroups(context, 1, GroupCount(context));
}

void MarkItemCode14C(TranslationContext &context, int, int item) {
    Put(context, item, 14, 'C');
}

} // namespace efxlat
