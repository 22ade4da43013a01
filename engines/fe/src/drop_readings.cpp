/*
 * Takes one reading away from an ambiguous word by rewriting the codes of its term and thinning
 * out its variants. Each public function hands the word to RunTable with the table of its reading,
 * and the pair in the first two codes picks the row. A row either passes on to the keep functions,
 * naming the readings that stay, or moves and blanks code blocks, sets a new pair and runs a step
 * on the variants. The first row with the pair decides, and a pair without a row changes nothing
 * there. Codes and variants belong to the term and must change together, since later calls go by
 * the new pair.
 */
#include "drop_readings.h"

#include "keep_readings.h"
#include "quote_items.h"
#include "reading_edits.h"
#include "readings.h"

namespace fexlat {

using namespace edits;

namespace {

using Step = void (*)(TranslationContext &, std::int16_t, Term &, unsigned char *);
using Test = bool (*)(TranslationContext &, std::int16_t, const unsigned char *);

// A recode: a block move, a blank range (a '*' at 23 kept when asked) and a new class pair;
// a zero count, range or letter leaves that part out.
struct Edit {
    // Rows give the fields in this order: {7, 14, 8, 15, 26, false, 'p', 'd'} moves 7 characters
    // from 14 to 8, so they fill 8 to 14, then blanks from 15 to 26 and makes the pair 'p' 'd'.
    std::int8_t moveCount = 0;
    std::int8_t moveFrom = 0;
    std::int8_t moveTo = 0;
    std::int8_t blankFirst = 0;
    std::int8_t blankLast = 0;
    bool keepStar23 = false;
    unsigned char first = 0;
    // A number 0 leaves the letter as it is, while the character '0' is written like any other
    // letter.
    unsigned char second = 0;
};

// One class pair of a drop selector: keep the readings named (in order), or recode and run
// the variant steps. With a test, the row holds only when it passes; otherwise the keeps of
// `otherwise` are run.
struct DropRow {
    // The pair is compared as the word arrives, before any edit of the row.
    unsigned char first = 0;
    unsigned char second = 0;
    // When set, the row's edit and steps are not used.
    const char *keeps = nullptr;
    Edit edit{};
    // Runs after the edit, so it sees the moved codes and the new pair.
    Step steps = nullptr;
    // Runs before the edit, on the codes as they came in.
    Test when = nullptr;
    // May stay null: a failed test then leaves the word unchanged.
    const char *otherwise = nullptr;
};

// A null or empty list does nothing, which RunTable relies on for rows with a test but no
// alternative. "hv" keeps h first and then v.
void Keeps(TranslationContext &context, std::int16_t p, const char *readings) {
    for (const char *r = readings; r != nullptr && *r != 0; ++r)
        KeepReading(context, p, *r);
}

// The move has to come before the blanking, because the blank range often covers the place the
// block came from: with 7 characters from 14 to 8 and blanks from 15, the source 14 to 20 would be
// lost.
void ApplyEdit(unsigned char *codes, const Edit &e) {
    if (e.moveCount > 0)
        MoveCodes(codes, e.moveFrom, e.moveTo, e.moveCount);
    if (e.blankFirst > 0)
        BlankCodes(codes, e.blankFirst, e.blankLast, e.keepStar23 ? 23 : -1);
    if (e.first != 0)
        codes[0] = e.first;
    if (e.second != 0)
        codes[1] = e.second;
}

// Looks for the word's pair and carries out one row at most. Rows with the same pair would never
// be reached after the first, so an alternative belongs in otherwise and not in a second row.
template <std::size_t N>
void RunTable(TranslationContext &context, std::int16_t p, const DropRow (&rows)[N]) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    unsigned char *codes = CodesOf(*term);
    for (const DropRow &row : rows) {
        if (row.first != codes[0] || row.second != codes[1])
            continue;
        // A failed test ends the call as well; the search does not go on to later rows.
        if (row.when != nullptr && !row.when(context, p, codes)) {
            Keeps(context, p, row.otherwise);
            return;
        }
        if (row.keeps != nullptr) {
            Keeps(context, p, row.keeps);
            return;
        }
        ApplyEdit(codes, row.edit);
        if (row.steps != nullptr)
            row.steps(context, p, *term, codes);
        // The codes may hold a new pair by now, so going on could match a further row and take
        // away a second reading.
        return;
    }
}

// Variant steps shared by several rows.
void AdjectiveSteps(TranslationContext &context, std::int16_t p, Term &term, unsigned char *) {
    const Bounds b = ParadigmBounds();
    term.DropVariantsByParadigm(b.noun, b.adj);
    FilterVariantsForAdjective(context, p, 1);
}
// Fits the noun filter to the signature of Step, so that table rows can name it.
void NounSteps(TranslationContext &context, std::int16_t p, Term &, unsigned char *) {
    FilterVariantsForNoun(context, p);
}
void LiteralSelected(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    term.SelectVariantsWithParadigm(feframework::kLiteralParadigm);
}
void LiteralDropped(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    term.DropVariantsByParadigm(kBeforeLiteral, kAfterLiteral);
}
void VerbsDropped(TranslationContext &context, std::int16_t p, Term &, unsigned char *) {
    DropVerbVariants(context, p);
}
// The bounds follow each other as noun, adjective, verb, so the range from the noun bound to the
// verb bound takes in nouns and adjectives together.
void NounsAndAdjectivesSelected(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    const Bounds b = ParadigmBounds();
    term.SelectVariantsByParadigm(b.noun, b.verb);
}
// Reaches on to the end of the verbs, so that all three classes are selected.
void NounsToVerbsSelected(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    const Bounds b = ParadigmBounds();
    term.SelectVariantsByParadigm(b.noun, b.verbEnd);
}
// This step and the next two fix the marker byte, since a table row can name a function but cannot
// pass it an argument.
void DropAE(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    DropMarker(term, 0xAE);
}
void DropA7(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    DropMarker(term, 0xA7);
}
void DropAD(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    DropMarker(term, 0xAD);
}
// The marker 0xCB is dropped first; of the rest, the variants marked 0xAD or 0xAE are kept.
void DropCBKeepADAE(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    DropMarker(term, 0xCB);
    term.KeepVariantsWithMarker("\xAD\xAE");
}

// Deletes the first variant whose first part begins with none of the markers (no last-
// variant guard: the reading it stood for is gone).
void DeleteFirstUnmarked(Term &term, const char *markers) {
    for (std::int16_t i = 0; i < term.Count(); ++i)
        if (!InSet(markers, static_cast<unsigned char>(FirstText(*term.Variant(i))[0]))) {
            // The function ends with the removal, so the shifted indexes of the later variants do
            // not matter.
            term.RemoveAt(i);
            return;
        }
}

// Position 28 keeps a quote or bracket mark, else becomes '0'.
void ResetMark28(TranslationContext &context, unsigned char *codes) {
    // The rows that come here move 6 characters from 24, that is 24 to 29, and blank only 23 to
    // 26. Position 28 would otherwise still show a character of the block that has moved away.
    if (IsQuoteChar(context, codes[28]) == 0 && IsBracketChar(context, codes[28]) == 0)
        codes[28] = '0';
}

// A blank means that the position is not in use. The rows for 'j' 'c' ask this to choose between
// two outcomes of one pair.
bool Position15Set(TranslationContext &, std::int16_t, const unsigned char *codes) {
    return codes[15] != ' ';
}
bool Position16Set(TranslationContext &, std::int16_t, const unsigned char *codes) {
    return codes[16] != ' ';
}
// Asks the term through the context and not the codes, but has the signature of Test so that a row
// can use it.
bool HasP(TranslationContext &context, std::int16_t p, const unsigned char *) {
    return HasReadingP(context, p) != 0;
}
bool FormLetterAt3(const unsigned char *codes) {
    return InSet(kFormLetters, codes[3]);
}

// The e reading of a verb word goes: its mark at position 4 is cleared. The open range
// (4, 5) of form codes holds none, so this drop removes no variant.
void EReadingCleared(TranslationContext &, std::int16_t, Term &term, unsigned char *codes) {
    codes[4] = '0';
    term.DropVariantsByFormCode(4, 5);
}

// A verb word's v reading goes and its e reading (a participle) stays: when some variant
// holds the participle form, every variant with another form of a verb goes.
void ParticipleStep(Term &term, unsigned char *codes) {
    // The e mark takes the place of the v mark at 3 and must be read before position 4 is cleared.
    codes[3] = codes[4];
    codes[4] = '0';
    const Bounds b = ParadigmBounds();
    // Without a participle variant the loop below would take out the verb variants all the same
    // and could leave the word with none.
    if (term.HasParadigmAndFormCode(b.verb, b.verbEnd, 4) == 0)
        return;
    // The index moves on only when nothing was removed, because the next variant slides into the
    // free place.
    for (std::int16_t i = 0; i < term.Count();) {
        // Parts outside the verb paradigms do not count, so a variant made of nouns alone stays.
        const bool otherForm = AnyPart(*term.Variant(i), [](const VariantPart &part) {
            return IsVerbParadigm(part.paradigm) != 0 && part.formCode != 4;
        });
        if (otherForm)
            term.RemoveAt(i);
        else
            ++i;
    }
}

// ---- DropReadingN ----

void NFromX9(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    ResetMark28(context, codes);
    AdjectiveSteps(context, p, term, codes);
}
// The row has already blanked 17 to 23 and set the new pair; here the nominal variants go before
// the participle filter runs.
void NFromX8(TranslationContext &context, std::int16_t p, Term &, unsigned char *) {
    DropNominalVariants(context, p);
    FilterVariantsForParticiple(context, p);
}
void NFromXA1(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    NFromX9(context, p, term, codes);
    // The row leaves the second letter open because it depends on the e mark at 4, which the row's
    // move and blanks do not touch. The two results are related in the same way in kDropE, where
    // 'x' 'a' without its e reading becomes 'x' 0xE6.
    codes[1] = codes[4] == '0' ? 0xE6 : 'a';
}

// For a pair of two readings, dropping one is keeping the other, so most rows just name what
// stays. The longer edits can move more than they keep: 'x' 'h' moves 14 characters from 10 to 3,
// filling 3 to 16, but the blanks start at 13, so the ten at 3 to 12 remain.
constexpr DropRow kDropN[] = {
    {.first = 'j', .second = 'n', .keeps = "j"},
    {.first = 'n', .second = 'b', .keeps = "k"},
    {.first = 'n', .second = 'c', .keeps = "m"},
    {.first = 'n', .second = 'e', .keeps = "e"},
    {.first = 'p', .second = 'n', .keeps = "p"},
    {.first = 'p',
     .second = 'w',
     .edit = {7, 14, 8, 15, 26, false, 'p', 'd'},
     .steps = LiteralSelected},
    {.first = 's', .second = 'n', .keeps = "s"},
    {.first = 'x', .second = '1', .keeps = "c"},
    {.first = 'x',
     .second = '5',
     .edit = {14, 10, 3, 16, 26, false, 0, '2'},
     .steps = AdjectiveSteps},
    {.first = 'x',
     .second = 's',
     .edit = {14, 10, 3, 16, 26, false, 0, 0xEB},
     .steps = AdjectiveSteps},
    {.first = 'x', .second = '6', .keeps = "d"},
    {.first = 'x', .second = '8', .edit = {0, 0, 0, 17, 23, false, 0, 0xE4}, .steps = NFromX8},
    {.first = 'x', .second = '9', .edit = {6, 24, 17, 23, 26, true, 0, 0xAB}, .steps = NFromX9},
    {.first = 'x', .second = 0xA1, .edit = {6, 24, 17, 23, 26, true, 0, 0}, .steps = NFromXA1},
    {.first = 'x', .second = 0xA3, .edit = {6, 24, 17, 23, 26, true, 0, 'l'}, .steps = NFromX9},
    {.first = 'x', .second = 'b', .keeps = "v"},
    {.first = 'x', .second = 'v', .keeps = "v"},
    {.first = 'x', .second = 0xED, .keeps = "v"},
    {.first = 'x',
     .second = 'h',
     .edit = {14, 10, 3, 13, 26, false, 0, 'm'},
     .steps = AdjectiveSteps},
    {.first = 'x', .second = 'j', .keeps = "e"},
    {.first = 'x', .second = 'n', .keeps = "hv"},
    {.first = 'x', .second = 'p', .keeps = "a"},
    {.first = 'y',
     .second = 'x',
     .edit = {0, 0, 0, 22, 26, false, 0, 'p'},
     .steps = AdjectiveSteps},
    {.first = 0xEE, .second = 'n', .keeps = "v"},
    {.first = 0xEF, .second = 'n', .keeps = "v"},
};

// ---- DropReadingA ----

void AFromXA1(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    // The same choice by the e mark as in NFromXA1. Here '8' is the class with an e reading and
    // 'v' the one without, as the '8' row of kDropE also has it.
    codes[1] = codes[4] == '0' ? 'v' : '8';
    NounSteps(context, p, term, codes);
}

// In the 'x' 'h' row the 3 characters at 16 move to 10 and everything from 13 to 26 is blanked.
// The 'm' 'k' row has no step: its codes change, its variants stay.
constexpr DropRow kDropA[] = {
    {.first = 'b', .second = 'a', .keeps = "v"},
    {.first = 'm', .second = 'a', .keeps = "m"},
    {.first = 'm', .second = 'k', .edit = {0, 0, 0, 15, 21, false, 0, 's'}},
    {.first = 's', .second = 'a', .keeps = "s"},
    {.first = 'x', .second = '2', .keeps = "c"},
    {.first = 'x', .second = '5', .edit = {7, 16, 10, 17, 26, false, 0, '1'}, .steps = NounSteps},
    {.first = 'x', .second = 's', .edit = {7, 16, 10, 17, 26, false, 0, '6'}, .steps = NounSteps},
    {.first = 'x', .second = '9', .edit = {0, 0, 0, 24, 25, false, 0, 0xED}, .steps = NounSteps},
    {.first = 'x', .second = 0xA1, .edit = {0, 0, 0, 24, 25, false, 0, 0}, .steps = AFromXA1},
    {.first = 'x', .second = 0xA3, .edit = {0, 0, 0, 24, 25, false, 0, 'j'}, .steps = NounSteps},
    {.first = 'x', .second = 'a', .edit = {0, 0, 0, 17, 24, false, 0, 0xE4}, .steps = NounSteps},
    {.first = 'x', .second = 'h', .edit = {3, 16, 10, 13, 26, false, 0, 'n'}, .steps = NounSteps},
    {.first = 'x', .second = 'l', .keeps = "e"},
    {.first = 'x', .second = 'm', .keeps = "h"},
    {.first = 'x', .second = 'p', .keeps = "n"},
    {.first = 'x', .second = 0xA6, .keeps = "p"},
    {.first = 'x', .second = 0xAB, .keeps = "v"},
    {.first = 'x', .second = 0xE6, .keeps = "v"},
    {.first = 'x', .second = 0xEB, .keeps = "d"},
    {.first = 'x', .second = 0xEE, .keeps = "m"},
    {.first = 'x', .second = 0xEF, .edit = {6, 16, 3, 16, 26, false, 'm', 'd'}, .steps = NounSteps},
};

// ---- DropReadingV ----

// The verb readings of an 'x' word of a participle: the v reading goes, the e reading (at
// position 4) stays; without one the word is of its other class.
void VFromX8(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    // '0' at position 4 means that the word has no e reading, so taking v away leaves n alone.
    if (codes[4] == '0') {
        KeepReadingN(context, p);
        return;
    }
    codes[1] = 'j';
    ParticipleStep(term, codes);
}
// Serves both 'x' '9' and 'x' 0xA1. With an e reading the two end in the same class 0xA3; without
// one they become 'x' 'p' and lose their verb variants.
void VFromX9(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    if (codes[4] != '0') {
        codes[1] = 0xA3;
        ParticipleStep(term, codes);
        return;
    }
    codes[1] = 'p';
    // The 13 characters at 17 to 29 go to 3 to 15, over the codes of the dropped reading. The
    // blanks follow, since they cover most of the source.
    MoveCodes(codes, 17, 3, 13);
    BlankCodes(codes, 17, 27);
    // Position 28 was part of the moved block but lies behind the blanks. A quote or parenthesis
    // there is a mark of its own and stays; anything else would be a leftover.
    if (!InSet("\"()", codes[28]))
        codes[28] = '0';
    DropVerbVariants(context, p);
}
// The counterpart of VFromX8 for 'x' 'a': without an e reading the word keeps a alone, with one it
// becomes 'x' 'l'.
void VFromXa(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    if (codes[4] == '0') {
        KeepReadingA(context, p);
        return;
    }
    codes[1] = 'l';
    ParticipleStep(term, codes);
}
// The rows with this test have no otherwise, so a word with a form letter at 3 comes out of
// DropReadingV unchanged.
bool NoFormLetter(TranslationContext &, std::int16_t, const unsigned char *codes) {
    return !FormLetterAt3(codes);
}

// Rows without an edit leave the recoding to their step, because the new pair depends on position
// 4. The last row ends with a single class: 5 characters go from 17 to 3, the rest from 8 to 26 is
// blanked, and the second letter becomes the character '0'.
constexpr DropRow kDropV[] = {
    {.first = 'b', .second = 'a', .keeps = "a"},
    {.first = 'c', .second = 'v', .keeps = "c"},
    {.first = 'p', .second = 'a', .keeps = "p"},
    {.first = 'p', .second = 'v', .keeps = "p"},
    {.first = 'x', .second = '8', .steps = VFromX8, .when = NoFormLetter},
    {.first = 'x', .second = '9', .steps = VFromX9, .when = NoFormLetter},
    {.first = 'x', .second = 0xA1, .steps = VFromX9, .when = NoFormLetter},
    {.first = 'x', .second = 'a', .steps = VFromXa, .when = NoFormLetter},
    {.first = 'x', .second = 'b', .keeps = "n"},
    {.first = 'x', .second = 'v', .keeps = "n"},
    {.first = 'x', .second = 0xED, .keeps = "n"},
    {.first = 'x', .second = 'f', .keeps = "p"},
    {.first = 'x', .second = 0xAB, .keeps = "a"},
    {.first = 'x', .second = 0xE6, .keeps = "a"},
    {.first = 'x', .second = 0xE4, .keeps = "e"},
    {.first = 'y', .second = 'p', .keeps = "p"},
    {.first = 'y', .second = 'd', .keeps = "d"},
    {.first = 'y',
     .second = 'x',
     .edit = {12, 17, 3, 15, 26, false, 'p', 'n'},
     .steps = VerbsDropped},
    {.first = 0xEE, .second = 'c', .keeps = "c"},
    {.first = 0xEE, .second = 'n', .keeps = "n"},
    {.first = 0xEF, .second = 'n', .keeps = "n"},
    {.first = 0xEF,
     .second = 'p',
     .edit = {5, 17, 3, 8, 26, false, 'p', '0'},
     .steps = LiteralSelected},
};

// ---- DropReadingE ----

// An 'x'+'f' word without its e reading is a 'p'+'v' word: the p block (5 characters at 17)
// goes to 3 and the v block (14 characters at 3) behind it to 8.
void EFromXf(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    // Has to come first: the mark is cleared at 4 while the v block is still in its old place, and
    // it then travels with the block to position 9.
    EReadingCleared(context, p, term, codes);
    unsigned char old[19];
    // The two blocks change places and overlap their targets: the p block lands on the start of
    // the v block, and the v block at 8 to 21 covers the old p block at 17. So both are read from
    // a copy of 3 to 21.
    std::memcpy(old, codes + 3, sizeof old);
    std::memcpy(codes + 3, old + 14, 5);
    std::memcpy(codes + 8, old, 14);
}

// Edits that name only the letters move and blank nothing. 'x' 0xA1 keeps its pair, as that class
// is used with and without an e reading and position 4 tells which. The 0xA3 row moves 13
// characters from 17 to 3 and spares a '*' at 23.
constexpr DropRow kDropE[] = {
    {.first = 'm', .second = 'e', .keeps = "m"},
    {.first = 'n', .second = 'e', .keeps = "n"},
    {.first = 'x', .second = 0xE4, .keeps = "v"},
    {.first = 'x', .second = 'l', .keeps = "a"},
    {.first = 'x', .second = 'j', .keeps = "n"},
    {.first = 'x',
     .second = 0xA3,
     .edit = {13, 17, 3, 17, 23, true, 0, 'p'},
     .steps = VerbsDropped},
    {.first = 'x', .second = 0xA1, .steps = EReadingCleared},
    {.first = 'x', .second = 'a', .edit = {.second = 0xE6}, .steps = EReadingCleared},
    {.first = 'x', .second = '8', .edit = {.second = 'v'}, .steps = EReadingCleared},
    {.first = 'x', .second = 'f', .edit = {.first = 'p', .second = 'v'}, .steps = EFromXf},
    {.first = 0xAF, .second = 'p', .keeps = "k"},
    {.first = 0xEF, .second = 'e', .keeps = "v"},
};

// ---- DropReadingP ----

void PFromDc(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    // In the other tables a drop of d, j or c removes the markers 0xAE, 0xAD and 0xCB. The first
    // variant with none of them is therefore taken as the one of the p reading.
    DeleteFirstUnmarked(term, "\xAE\xAD\xCB");
}
void PFromXc(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    DeleteFirstUnmarked(term, "\xCB\xAD\xAE");
}
// A 'p'+'w' word without its p reading is an 'x'+'6' word: the n block (6 characters at 8)
// goes to 3 and the d block (6 characters at 14) to 10; position 9 is left blank.
void PFromPw(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    unsigned char d[6];
    // The d block is read from 14 to 19 and written to 10 to 15. The ranges share two positions,
    // which memcpy does not allow, so it goes through a buffer.
    std::memcpy(d, codes + 14, sizeof d);
    MoveCodes(codes, 8, 3, 6);
    codes[9] = ' ';
    std::memcpy(codes + 10, d, sizeof d);
    // Clears what is left of the d block at 16 to 19 and the positions behind it.
    BlankCodes(codes, 16, 27);
    DropA7(context, p, term, codes);
    codes[0] = 'x';
    codes[1] = '6';
}
void PFromXf(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    // With p gone, a word without an e reading is a plain verb, 'v' '0'. Otherwise v and e remain,
    // which is the pair 'x' 0xE4: kDropV keeps e for it and kDropE keeps v.
    if (codes[4] == '0') {
        codes[0] = 'v';
        codes[1] = '0';
    } else {
        codes[1] = 0xE4;
    }
    // The 7 characters at 22 to 28 close up over the dropped p block at 17 and fill 17 to 23. The
    // blanks then clear 24 to 26.
    MoveCodes(codes, 22, 17, 7);
    BlankCodes(codes, 24, 26);
    LiteralDropped(context, p, term, codes);
}

// The rows for 'd' 'c', 'j' 'c' and 'x' 'c' leave the pair as it is and change only the positions
// behind it and the variants. A 'j' 'c' word with a blank at 15 is not changed at all, since its
// row has no alternative.
constexpr DropRow kDropP[] = {
    {.first = 'c', .second = 'p', .keeps = "c"},
    {.first = 'd', .second = 'c', .edit = {0, 0, 0, 15, 27}, .steps = PFromDc},
    {.first = 'j',
     .second = 'c',
     .edit = {0, 0, 0, 16, 27},
     .steps = DropA7,
     .when = Position15Set},
    {.first = 'j', .second = 'p', .keeps = "j"},
    {.first = 'p', .second = 'a', .keeps = "v"},
    {.first = 'p', .second = 'v', .keeps = "v"},
    {.first = 'p', .second = 'd', .keeps = "d"},
    {.first = 'p', .second = 'n', .keeps = "n"},
    {.first = 'p', .second = 'p', .keeps = "m"},
    {.first = 'p', .second = 'w', .steps = PFromPw},
    {.first = 'p', .second = 'x', .edit = {13, 8, 3, 16, 27, false, 'm', 'd'}, .steps = DropA7},
    {.first = 't', .second = 'p', .keeps = "t"},
    {.first = 'x', .second = 0xA6, .keeps = "a"},
    {.first = 'x', .second = 'f', .steps = PFromXf},
    {.first = 'x', .second = 'c', .edit = {0, 0, 0, 23, 27}, .steps = PFromXc},
    {.first = 'y', .second = 'p', .keeps = "v"},
    {.first = 0xEF, .second = 'p', .keeps = "v"},
    {.first = 'y',
     .second = 'x',
     .edit = {7, 22, 17, 24, 26, false, 'x', 0xED},
     .steps = NounsToVerbsSelected},
    {.first = 0xEF,
     .second = 'x',
     .edit = {7, 22, 17, 24, 26, false, 'x', 0xED},
     .steps = NounsToVerbsSelected},
};

// ---- DropReadingD ----

void DFromXA4(TranslationContext &context, std::int16_t p, Term &term, unsigned char *codes) {
    NounsAndAdjectivesSelected(context, p, term, codes);
}

// 'd' 'c' can include a p reading. With one, the 10 characters at 10 move to 3, 13 to 26 are
// blanked and the word becomes 'c' 'p'; without one, c is all that stays. In the 'x' 'c' row the 0
// keeps the second letter, so the pair becomes 'j' 'c'.
constexpr DropRow kDropD[] = {
    {.first = 'd',
     .second = 'c',
     .edit = {10, 10, 3, 13, 26, false, 'c', 'p'},
     .steps = DropAE,
     .when = HasP,
     .otherwise = "c"},
    {.first = 'd', .second = 'j', .keeps = "j"},
    {.first = 'm', .second = 'd', .keeps = "m"},
    {.first = 'p', .second = 'x', .edit = {0, 0, 0, 14, 27, false, 0, 'p'}, .steps = DropAE},
    {.first = 'p', .second = 'w', .edit = {0, 0, 0, 14, 27, false, 0, 'n'}, .steps = DropAE},
    {.first = 'p', .second = 'd', .keeps = "p"},
    {.first = 's', .second = 'd', .keeps = "s"},
    {.first = 'x', .second = '6', .keeps = "n"},
    {.first = 'x', .second = 'c', .edit = {17, 10, 3, 20, 27, false, 'j', 0}, .steps = DropAE},
    {.first = 'x',
     .second = 's',
     .edit = {0, 0, 0, 16, 27, false, 0, 'p'},
     .steps = NounsAndAdjectivesSelected},
    {.first = 'x', .second = 0xA4, .edit = {7, 16, 9, 15, 27, false, 'm', 's'}, .steps = DFromXA4},
    {.first = 'x', .second = 0xEF, .edit = {7, 16, 9, 15, 27, false, 0, 0xEE}, .steps = DFromXA4},
    {.first = 'x', .second = 0xEB, .keeps = "a"},
    {.first = 'y', .second = 'd', .keeps = "v"},
};

// ---- DropReadingM ----

void MFromMk(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    // The row has made the word 's' 'a' by now, so its noun variants have no reading left to stand
    // for.
    const Bounds b = ParadigmBounds();
    term.DropVariantsByParadigm(b.noun, b.adj);
}
// Two kinds of variants go with the m reading here: those of verbs and those marked 0xA6.
void MFromXEF(TranslationContext &context, std::int16_t p, Term &term, unsigned char *) {
    DropVerbVariants(context, p);
    DropMarker(term, 0xA6);
}

// The 'm' 'k' row moves 12 characters from 9 to 3, so they fill 3 to 14, and blanks 15 to 26. 'p'
// 'x' holds p, m and d: here it becomes 'p' 'd', in kDropP 'm' 'd' and in kDropD 'p' 'p'.
constexpr DropRow kDropM[] = {
    {.first = 'm', .second = 's', .keeps = "s"},
    {.first = 'm', .second = 'd', .keeps = "d"},
    {.first = 'm', .second = 'j', .keeps = "j"},
    {.first = 'm', .second = 'e', .keeps = "e"},
    {.first = 'm', .second = 'a', .keeps = "a"},
    {.first = 'm', .second = 'k', .edit = {12, 9, 3, 15, 26, false, 's', 'a'}, .steps = MFromMk},
    {.first = 'n', .second = 'c', .keeps = "n"},
    {.first = 'p',
     .second = 'x',
     .edit = {7, 14, 8, 15, 26, false, 0, 'd'},
     .steps = LiteralSelected},
    {.first = 'p', .second = 'p', .keeps = "p"},
    {.first = 't', .second = 'm', .keeps = "t"},
    {.first = 'x', .second = 0xEF, .edit = {0, 0, 0, 16, 26, false, 0, 0xEB}, .steps = MFromXEF},
    {.first = 'x',
     .second = 0xA4,
     .edit = {6, 16, 3, 16, 26, false, 's', 'd'},
     .steps = VerbsDropped},
    {.first = 'x', .second = 0xEE, .keeps = "a"},
};

// Both pairs hold two readings, so the other one is simply kept and no edit is needed.
constexpr DropRow kDropT[] = {
    {.first = 't', .second = 'm', .keeps = "m"},
    {.first = 't', .second = 'p', .keeps = "p"},
};

// 'm' 'k' holds m, s and a. Without s the 6 characters at 15 close up to 9 and the pair becomes
// 'm' 'a'; kDropA and kDropM turn the same pair into 'm' 's' and 's' 'a'.
constexpr DropRow kDropS[] = {
    {.first = 'm', .second = 's', .keeps = "m"},
    {.first = 'm', .second = 'k', .edit = {6, 15, 9, 15, 21, false, 0, 'a'}},
    {.first = 's', .second = 'd', .keeps = "d"},
    {.first = 's', .second = 'n', .keeps = "n"},
    {.first = 's', .second = 'a', .keeps = "a"},
    {.first = 'x', .second = 0xA4, .edit = {0, 0, 0, 16, 23, true, 'm', 'd'}, .steps = NounSteps},
};

// The h block of an 'x' 'h' word is the 3 characters at 16. They are blanked here and the literal
// variants go with them, while kDropA moves the same 3 to 10 and keeps them.
constexpr DropRow kDropH[] = {
    {.first = 'x',
     .second = 'h',
     .edit = {0, 0, 0, 16, 18, false, 0, 'p'},
     .steps = LiteralDropped},
    {.first = 'x', .second = 'm', .keeps = "a"},
    {.first = 'x', .second = 'n', .keeps = "n"},
};

// The letters of a pair are not always the letters of its readings: 'n' 'b' stands for n and k, so
// kDropN keeps k and this table keeps n.
constexpr DropRow kDropK[] = {
    {.first = 'j', .second = 'k', .keeps = "j"},
    {.first = 'n', .second = 'b', .keeps = "n"},
    {.first = 0xAF, .second = 'p', .keeps = "e"},
};

void CFromJc(TranslationContext &, std::int16_t, Term &term, unsigned char *) {
    DropMarker(term, 0xCB);
}

// A 'j' 'c' word with position 16 in use has a third reading: 5 characters go from 15 to 10, 15 to
// 26 are blanked and the word becomes 'j' 'p'. With a blank at 16, j alone is kept.
constexpr DropRow kDropC[] = {
    {.first = 'c', .second = 'p', .keeps = "p"},
    {.first = 'c', .second = 'v', .keeps = "v"},
    {.first = 'd', .second = 'c', .keeps = "d"},
    {.first = 'j',
     .second = 'c',
     .edit = {5, 15, 10, 15, 26, false, 0, 'p'},
     .steps = CFromJc,
     .when = Position16Set,
     .otherwise = "j"},
    {.first = 'x', .second = '1', .keeps = "n"},
    {.first = 'x', .second = '2', .keeps = "a"},
    {.first = 'x',
     .second = '5',
     .edit = {0, 0, 0, 16, 26, false, 0, 'p'},
     .steps = DropCBKeepADAE},
    {.first = 'x',
     .second = 'c',
     .edit = {0, 0, 0, 17, 26, false, 'd', 'j'},
     .steps = DropCBKeepADAE},
    {.first = 0xEE, .second = 'c', .keeps = "v"},
};

// 'x' 'c' covers d, j and c, and each drop leaves the pair of the other two: 'd' 'c' here, 'j' 'c'
// in kDropD and 'd' 'j' in kDropC. Here the 10 characters at 17 close up to 10, over the j block,
// and 20 to 26 are blanked.
constexpr DropRow kDropJ[] = {
    {.first = 'd', .second = 'j', .keeps = "d"},
    {.first = 'j', .second = 'n', .keeps = "n"},
    {.first = 'j', .second = 'p', .keeps = "p"},
    {.first = 'j', .second = 'k', .keeps = "k"},
    {.first = 'j',
     .second = 'c',
     .edit = {10, 10, 3, 13, 26, false, 'c', 'p'},
     .steps = DropAD,
     .when = Position15Set,
     .otherwise = "c"},
    {.first = 'm', .second = 'j', .keeps = "m"},
    {.first = 'x', .second = 'c', .edit = {10, 17, 10, 20, 26, false, 'd', 'c'}, .steps = DropAD},
};

} // namespace

// The one drop with work of its own before the table. The '<' variants are dropped whether or not
// a row fits the pair, and the null test is needed here because the term is used before RunTable
// makes its own.
void DropReadingN(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    DropMarker(*term, '<');
    unsigned char *codes = CodesOf(*term);
    // Must be asked before the table runs, as the n reading may be gone afterwards. The letter at
    // position 2 is cleared only for a word that has that reading.
    if (HasReadingN(context, p) != 0 && InSet("zebt", codes[2]))
        codes[2] = '0';
    RunTable(context, p, kDropN);
}

// A word whose pair has no row in the table comes back unchanged, so no test for the reading is
// needed before the call.
void DropReadingA(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropA);
}

void DropReadingV(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropV);
}

// Does the same as DropReadingV, so a change to kDropV reaches the callers of both.
void DropReadingVForward(TranslationContext &context, std::int16_t p) {
    DropReadingV(context, p);
}

void DropReadingE(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropE);
}

void DropReadingP(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropP);
}

void DropReadingD(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropD);
}

void DropReadingM(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropM);
}

void DropReadingT(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropT);
}

void DropReadingS(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropS);
}

void DropReadingH(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropH);
}

void DropReadingK(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropK);
}

void DropReadingC(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropC);
}

void DropReadingJ(TranslationContext &context, std::int16_t p) {
    RunTable(context, p, kDropJ);
}

} // namespace fexlat
