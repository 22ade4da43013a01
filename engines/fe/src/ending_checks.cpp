/*
 * Settles which verb form a word is by finding its ending in a row of the conjugation table and
 * rewriting its class codes from the slot found. One path works on the lookup record and a
 * separate ending, the other on the last Term of the word list, for which only empty table endings
 * count. Both resolve an interim class 'z': slot 1 turns it into 'b', 27 into 'y', 23 to 26 into
 * 'e' or 'x', the rest into 'v' or 'x'. Separately, a run of list items can be folded into one
 * recoded Term.
 */
#include "ending_checks.h"

#include "data_files.h"
#include "ending_accents.h"
#include "fe_context.h"
#include "phrase_retry.h"
#include "terms.h"

#include "platform/oem_literal.h"

#include <cstring>
#include <string_view>

namespace fexlat {

namespace {

template <std::size_t N> constexpr unsigned char Oem(const char (&utf8Letter)[N]) {
    return platform::detail::ConvertToOem(utf8Letter, platform::kCp850High)[0];
}

// The second class letter of a verb form that is also a participle.
constexpr unsigned char kParticipleForm = Oem("õ");
// One past the last code position a block move reads: a block at offset 24 is the six bytes 24 to
// 29.
constexpr int kCodeEnd = 30;

bool In(std::string_view set, unsigned char c) {
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// Where the reading block of the entry's class pair starts: the position of its conjugation
// row; 0 for a class pair that has none.
struct BlockRow {
    std::string_view first;
    std::string_view second; // empty: any second letter
    int offset;
};

// These are named constants because kBlockRows keeps only views into them, so their storage has to
// last as long as the table.
constexpr auto kNounParticiple = platform::oem850("µ");
constexpr auto kXAdjective16 = platform::oem850("pÙ");
constexpr auto kXVerb24 = platform::oem850("vbÝj8");
constexpr auto kXVerb23 = platform::oem850("a½µlfº");

// The first row that fits wins; an 'n' row with no second letter is the other nouns.
constexpr BlockRow kBlockRows[] = {
    {"pt", "", 8},
    {"k", "", 7},
    {"n", kNounParticiple.view(), 16},
    {"n", "b", 14},
    {"n", "", 10},
    {"as", "", 9},
    {"d", "", 10},
    {"x", kXAdjective16.view(), 16},
    {"vbegy", "", 17},
    {"x", kXVerb24.view(), 24},
    {"x", kXVerb23.view(), 23},
};

// Class 'x' has no catch-all row as 'n' has: 'n' with 'q' gives 10, but 'x' with 'q' gives 0, and
// the caller then refuses the word.
int BlockOffset(unsigned char c0, unsigned char c1) {
    for (const BlockRow &row : kBlockRows)
        if (In(row.first, c0) && (row.second.empty() || In(row.second, c1)))
            return row.offset;
    return 0;
}

// A row code of two decimal digits as its number; 0 for anything else.
int RowNumber(unsigned char tens, unsigned char units) {
    if (tens < '0' || tens > '9' || units < '0' || units > '9')
        return 0;
    return (tens - '0') * 10 + (units - '0');
}

// Row and slot are 1-based and not checked here; row 0 would index far outside the table, so
// callers test the range first.
const FletCell &Cell(int row, int slot) {
    return Tables().flet[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(slot - 1)];
}

bool EndingIs(int row, int slot, const char *ending) {
    return std::strncmp(Cell(row, slot).ending, ending, kFletEndingSize) == 0;
}

bool EndingEmpty(int row, int slot) {
    return Cell(row, slot).ending[0] == 0;
}

// Whether the row letter ('e' or 'g': a row of which only some slots apply) tries the slot.
bool SlotTried(char rowLetter, int slot) {
    // A row letter shuts out slots 1 and 23 to 27 as the first match, so such a word is always
    // treated as one of the other forms.
    switch (rowLetter) {
    case ' ':
        return true;
    case 'e':
        return (slot >= 14 && slot <= 22) || slot == 2 || slot == 5 || slot == 28;
    case 'g':
        return slot == 2 || slot == 5 || slot == 28 || slot == 22;
    default:
        return false;
    }
}

// Moves the reading block at the offset to position 3 and blanks 17..24. Without a block
// (offset 0) the codes stay where they are.
void MoveBlock(unsigned char *r, int offset) {
    // Source and target overlap, hence memmove. With offset 10, codes 10 to 29 land on 3 to 22,
    // and the blanking then clears what came to 17 and beyond.
    if (offset >= 3) {
        const int count = kCodeEnd - offset;
        std::memmove(r + 3, r + offset, static_cast<std::size_t>(count));
    }
    std::memset(r + 17, ' ', 8);
}

} // namespace

// Returns 1 when a slot of the row has the ending, otherwise 0. The record's codes change only
// after a slot is found, but the token's class letters and row number may already be set on a 0
// return, and the ending itself may be altered by the accent step.
std::int16_t CheckEndingAgainstFlet(TranslationContext &context, char *ending, std::int16_t) {
    TokenState &token = context.token;
    auto *r = reinterpret_cast<unsigned char *>(context.lookup.lookupRecord.Codes);
    const auto *phrase =
        reinterpret_cast<const unsigned char *>(context.lookup.extendedRecord.Codes);
    token.endingClass = ' ';
    token.endingSubclass = ' ';

    unsigned char rowCode[2] = {'0', '0'};
    int offset = 0;
    // A phrase entry supplies only the row here; offset stays 0, so a later MoveBlock blanks 17 to
    // 24 without moving anything.
    if (context.lexical.phraseLength != 0 && In("vybez", phrase[0])) {
        rowCode[0] = phrase[3];
        rowCode[1] = phrase[4];
    } else if (In("pnadxvktybes", r[0])) {
        token.endingClass = static_cast<char>(r[0]);
        token.endingSubclass = static_cast<char>(r[1]);
        offset = BlockOffset(r[0], r[1]);
        if (offset == 0)
            return 0;
        rowCode[0] = r[offset];
        rowCode[1] = r[offset + 1];
    } else {
        rowCode[0] = r[3];
        rowCode[1] = r[4];
    }
    char rowLetter = ' ';
    // The letter takes the place of the tens digit, so "e7" means row 7 with the slots of 'e', and
    // only rows 1 to 9 can carry one.
    if (rowCode[0] == 'g' || rowCode[0] == 'e') {
        rowLetter = static_cast<char>(rowCode[0]);
        rowCode[0] = '0';
    }
    // Rows 01 to 50; a code inside those bounds as a string but of no number names no row.
    const int row = RowNumber(rowCode[0], rowCode[1]);
    token.fletParadigm = static_cast<std::int16_t>(row);
    if (row < 1 || row > kFletRows)
        return 0;

    char work[kEndingLength + 1] = {};
    std::strncpy(work, ending, kEndingLength);
    RestoreEndingAccents(context, token.fletParadigm, ending, work);

    int slot = 0;
    // The lowest matching slot wins; the same ending may stand in further slots, which the
    // participle tests below look for.
    for (int s = 1; s <= kFletSlots && slot == 0; ++s)
        if (SlotTried(rowLetter, s) && EndingIs(row, s, work))
            slot = s;
    if (slot == 0)
        return 0;
    // Taken now because slot is reassigned below, while the codes still need the value of the slot
    // first found.
    const unsigned char code = Cell(row, slot).code;
    const bool hasEnding = ending[0] != 0;

    // A noun with an ending can only be the verb, so its noun reading goes; the other classes
    // listed lose theirs even on an empty ending.
    if (In("pktdaxes", r[0]) || (r[0] == 'n' && hasEnding)) {
        r[0] = 'z';
        r[1] = '0';
        token.endingRecoded = 1;
        MoveBlock(r, offset);
    } else if (r[0] == 'v' && hasEnding) {
        r[0] = 'z';
        token.endingRecoded = 1;
        MoveBlock(r, offset);
    } else if (r[0] == 'n') {
        // The bare stem of a noun that is also a verb: both readings stay.
        unsigned char noun[7];
        // Saved before the move overwrites it: the verb block goes to 3, and these seven bytes
        // return at 17 to 23 after the blanking.
        std::memcpy(noun, r + 3, sizeof noun);
        token.endingRecoded = 1;
        MoveBlock(r, offset);
        std::memcpy(r + 17, noun, sizeof noun);
        r[0] = 'x';
        r[1] = 'v';
    }
    if (token.endingClass == 'e' || (token.endingClass == 'x' && token.endingSubclass == 'z')) {
        r[0] = 'z';
        r[3] = code;
    }
    if (r[0] == 'z' || (r[0] == 'x' && r[1] == 'v')) {
        // A participle ending that also stands in slot 28, or failing that slot 2, is ambiguous.
        // Found in 23 and 28, it gives class 'x' with the code of 28 at 3, that of 23 at 4, and
        // endingSlot 28.
        if (slot >= 23 && slot <= 26) {
            int auxiliary = 0;
            if (EndingIs(row, 28, ending))
                auxiliary = 28;
            else if (EndingIs(row, 2, ending))
                auxiliary = 2;
            if (auxiliary != 0) {
                r[0] = 'x';
                r[1] = kParticipleForm;
                r[3] = Cell(row, auxiliary).code;
                r[4] = code;
                slot = auxiliary;
            } else {
                r[0] = 'e';
                r[3] = code;
                r[4] = '0';
            }
        } else if (slot == 1) {
            r[0] = 'b';
            r[1] = '0';
            r[3] = '0';
            r[4] = '0';
        } else if (slot == 27) {
            r[0] = 'y';
            r[3] = '1';
            r[4] = '0';
        } else {
            // The reverse case: found in slot 2 and also in 24, the word gets the code of 2 at 3,
            // that of 24 at 4, and endingSlot 24. Without a participle match endingSlot becomes
            // 27, not the slot found.
            int participle = 27;
            for (int s = 23; s <= 26; ++s) {
                if (EndingIs(row, s, ending)) {
                    r[0] = 'x';
                    r[1] = kParticipleForm;
                    r[4] = Cell(row, s).code;
                    participle = s;
                    break;
                }
            }
            slot = participle;
            // Class 'x' here is either the participle pair just set or the bare noun recoded
            // above; both must keep it.
            if (r[0] != 'x') {
                r[0] = 'v';
                r[4] = '0';
            }
            r[3] = code;
        }
        // Reached only for recoded words: a bare 'v' entry returns 1 with endingSlot untouched.
        token.endingSlot = static_cast<std::int16_t>(slot);
    }
    return 1;
}

// Returns 1 when there is no Term of class 'z' to settle or it has been recoded, 0 when its row is
// out of range or has no empty ending.
std::int16_t CheckUnknownVerbForm(TranslationContext &context) {
    feframework::Term *term =
        context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(context.itemCount);
    if (term == nullptr)
        return 1;
    auto *c = reinterpret_cast<unsigned char *>(term->codes.data());
    if (c[0] != 'z')
        return 1;
    const FlexBounds &bounds = Tables().bounds;
    const int row = RowNumber(c[3], c[4]);
    // The bounds come from the inflection table: a row outside the conjugation table is
    // refused too.
    if (row < bounds.fletParadigmLow || row > bounds.nounBase || row < 1 || row > kFletRows)
        return 0;
    int slot = 0;
    for (int s = 1; s <= kFletSlots && slot == 0; ++s)
        if (EndingEmpty(row, s))
            slot = s;
    if (slot == 0)
        return 0;

    TokenState &token = context.token;
    // Unlike the check above, this stores the cell's slotValue, not the slot number. The next two
    // lines overwrite the row digits, which is why the row was read first.
    token.endingSlot = Cell(row, slot).slotValue;
    c[3] = Cell(row, slot).code;
    c[4] = '0';
    if (slot == 1) {
        c[0] = 'b';
    } else if (slot == 27) {
        c[0] = 'y';
    } else if (slot == 23 || slot == 24) {
        if (EndingEmpty(row, 28)) {
            c[0] = 'x';
            c[1] = kParticipleForm;
            c[3] = Cell(row, 28).code;
            c[4] = Cell(row, slot).code;
            token.endingSlot = Cell(row, 28).slotValue;
        } else {
            c[0] = 'e';
        }
    } else {
        for (int s = 23; s <= 26 && slot < 28; ++s) {
            if (EndingEmpty(row, s)) {
                c[0] = 'x';
                c[1] = kParticipleForm;
                c[4] = Cell(row, s + 1).code;
                break;
            }
        }
        if (c[0] == 'z')
            c[0] = 'v';
    }
    // The recoded Term must be copied out first, since both calls below take the lookup record as
    // input.
    TermToLookupRecord(*term, context.lookup.lookupRecord);
    AddTermOrPatchPhraseClass(context, context.lookup.lookupRecord, context.lookup.extendedRecord);
    AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
    return 1;
}

// Folds the n items before *index into one Term, cuts the list behind it and sets *index to the
// new last position. The marker selects the Term that survives and its new class.
void RecodeItemRun(TranslationContext &context, std::int16_t *index, std::int16_t n, char marker,
                   char value) {
    feframework::LexColl *list = context.lexColl.get();
    if (list == nullptr || index == nullptr)
        return;
    const std::int16_t last = *index;
    // With *index 8 and n 3, 'z' keeps item 7 and folds to 5, ' ' has both at 5, and 'y' keeps 7
    // and folds to 4, leaving item 8 to be copied behind it.
    const int m = marker == 'z' ? 1 : marker == ' ' ? n : 0;
    const int at = (marker == 'y' ? last - 1 : last);
    const int kept = at - m;
    const int folded = at - n;
    const int count = list->GetCount();
    // Tested before any change, so a refused run leaves both list and *index as they were.
    if (n < 0 || kept < 1 || kept > count || folded < 1 || folded > count || last < 1 ||
        last > count)
        return;
    if (static_cast<unsigned char>(marker) > ' ') {
        const char markers[2] = {marker, 0};
        list->TermAt(static_cast<std::int16_t>(kept))->KeepVariantsWithMarker(markers);
    }
    list->SwapTerms(static_cast<std::int16_t>(kept), static_cast<std::int16_t>(folded));
    *index = static_cast<std::int16_t>(folded);
    feframework::Term *term = list->TermAt(*index);
    if (term == nullptr)
        return;
    char *codes = term->codes.data();
    std::memcpy(codes, "000000000", 9);
    std::memset(codes + 9, ' ', 18);
    codes[27] = '0';
    if (marker == 'y') {
        codes[0] = 'd';
        ++*index;
        // Copied before the cut below removes the item at last; the list owns the copy only if
        // InsertAt accepts it.
        auto *copy = new (std::nothrow) feframework::Term(*list->TermAt(last));
        if (copy != nullptr && list->InsertAt(static_cast<std::int16_t>(*index - 1), copy) == 0)
            delete copy;
    } else if (marker == 'z' && codes[0] != 'd') {
        codes[0] = 'p';
        codes[4] = static_cast<char>(Oem("´"));
        codes[5] = value;
    }
    // Removing from the end leaves the positions up to *index unchanged.
    while (list->GetCount() > *index)
        list->RemoveTerm(list->GetCount());
}

} // namespace fexlat
