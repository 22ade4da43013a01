/*
 * Narrows a word with several possible readings to one chosen reading, by rewriting its class
 * codes in place and thinning out the translation variants of its Term. KeepReading picks the
 * handler by letter; six handlers run through KeepStandard with a table row each, the others carry
 * their own rules for which code pairs they accept. A handler that goes ahead settles the first
 * two codes, brings the reading's block to position 3 where needed, blanks the leftover codes and
 * then filters the variants. While most of the filters run, variants with set-aside markers wait
 * in a holding Term, and they return at the end of the word's list.
 */
#include "keep_readings.h"

#include "combine_variants.h"
#include "quote_items.h"
#include "reading_edits.h"
#include "readings.h"

#include "feframework/strings.h"

#include <new>

namespace fexlat {

using namespace edits;

namespace {

// Moves variant i of the word to the end of the holding Term, made when it is null.
void MoveToHolding(Term &term, HoldingTerm &holding, std::int16_t i) {
    // The holding Term is made on first use, so a word without marked variants never allocates one
    // and callers can test the pointer for null.
    if (holding == nullptr)
        holding.reset(new (std::nothrow) Term);
    TranslationVariant *variant = term.Variant(i);
    if (holding == nullptr || variant == nullptr)
        return;
    // Adding comes before detaching, so a failed Add leaves the variant where it was in the word.
    // Between the two calls both Terms hold the same pointer, so nothing that could return early
    // may be put there.
    if (holding->Add(variant) < 0)
        return;
    term.DetachAt(i);
}

bool TextHas(const char *text, unsigned char c) {
    // The zero test is needed because strchr also finds the terminating zero, which would make
    // every text seem to contain character 0.
    return c != 0 && std::strchr(text, c) != nullptr;
}

// Nothing happens to a word whose second class letter is '0', '*' or '-', or to a 'g' or 'y'
// pair of a verb word.
bool StandardGuard(const unsigned char *codes) {
    if (InSet("0*-", codes[1]))
        return false;
    // The second letter alone does not decide here: 0xEF with 'g' is refused, while 'x' with 'g'
    // passes.
    return !(InSet("gy", codes[1]) && (codes[0] == 0xEF || codes[0] == 0xEE));
}

// The variant steps of the keep selectors that share the common shape.
void StepsA(TranslationContext &context, std::int16_t p, Term &term, bool hadN) {
    // The bounds are used as neighbouring ranges: noun to adj, adj to verb and verb to verbEnd. A
    // call with noun and verbEnd therefore spans all three.
    const Bounds b = ParadigmBounds();
    HoldingTerm holding;
    // From here until the restore, the filters see only the variants left in the word. A filter
    // placed before this call would also reach the marked ones.
    SetAsideMarkedVariants(context, holding, p);
    FilterVariantsForAdjective(context, p, hadN ? 1 : 0);
    term.SelectVariantsByParadigm(b.adj, static_cast<std::int16_t>(b.verb + 1));
    // The verb range is dropped only if a variant of the adjective range is still there after the
    // selection; otherwise the verb variants are left as they are.
    if (term.FindVariantByParadigm(b.adj, static_cast<std::int16_t>(b.verb + 1)) != 0)
        term.DropVariantsByParadigm(b.verb, b.verbEnd);
    term.DropVariantsByParadigm(b.noun, b.adj);
    RestoreSetAsideVariants(context, holding, p);
}

// The unnamed bool keeps the signature equal to StandardKeep::steps; of the step functions only
// StepsA makes use of it.
void StepsP(TranslationContext &context, std::int16_t p, Term &term, bool) {
    const Bounds b = ParadigmBounds();
    // These three run before the set-aside, so they also act on variants that are about to be
    // moved to the holding Term.
    DropMarker(term, 0xAE);
    DropMarker(term, 0xAD);
    DropMarker(term, 0xCB);
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    term.KeepVariantsWithMarker("\xA7");
    term.SelectVariantsWithParadigm(feframework::kLiteralParadigm);
    term.DropVariantsByParadigm(b.noun, b.verbEnd);
    RestoreSetAsideVariants(context, holding, p);
}

void StepsD(TranslationContext &context, std::int16_t p, Term &term, bool) {
    const Bounds b = ParadigmBounds();
    // While more than one variant carries both set-aside markers in order, the marked
    // variants without a question marker go, in one pass.
    const auto bothInOrder = [](const TranslationVariant &v) {
        // The second search starts at the 0xB9 found by the first, so the order counts: a text
        // with 0xB9 and later 0xEC matches, one with 0xEC only before 0xB9 does not.
        const char *b9 = std::strchr(FirstText(v), '\xB9');
        return b9 != nullptr && std::strchr(b9, '\xEC') != nullptr;
    };
    int count = 0;
    for (std::int16_t i = 0; i < term.Count(); ++i)
        count += bothInOrder(*term.Variant(i)) ? 1 : 0;
    for (std::int16_t i = 0; i < term.Count() && count > 1;) {
        const char *text = FirstText(*term.Variant(i));
        const bool marked = TextHas(text, 0xB9) || TextHas(text, 0xEC);
        bool question = false;
        // One character of the question set anywhere in the text is enough to protect the variant.
        for (const char *q = kQuestionSet; *q != 0; ++q)
            question = question || TextHas(text, static_cast<unsigned char>(*q));
        if (marked && !question) {
            // The index stays put after a removal, because the next variant has moved into this
            // place.
            term.RemoveAt(i);
            --count;
        } else {
            ++i;
        }
    }
    DropVariantsWithOtherMarker(context, p, "\xAE");
    // Only variants that share a set-aside marker with another variant land in this first holding
    // Term. The paradigm drop thus hits those repeated ones alone, and the survivors go back
    // before the general set-aside below takes its turn.
    HoldingTerm listed;
    SetAsideVariantsByMarkerList(context, listed, p);
    if (listed != nullptr) {
        listed->DropVariantsByParadigmNoStrip(b.noun, b.verbEnd);
        RestoreSetAsideVariants(context, listed, p);
    }
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    // Two different filters follow: with 'e' or 'j' in these features the noun and verb variants
    // are thinned out, otherwise the literal variants marked 0xAE are favoured.
    if (ReadingFeatureD0(context, p) == 'e' || ReadingFeatureD1(context, p) == 'j') {
        term.DropVariantsByParadigm(b.noun, b.adj);
        DropVerbVariants(context, p);
        DropMarker(term, 0xBB);
        DropVariantsMarkedA1(context, p);
        DropMarker(term, 0xA6);
        DropMarker(term, 0xBB);
    } else {
        term.SelectVariantsWithParadigm(feframework::kLiteralParadigm);
        term.DropVariantsByParadigm(b.noun, b.verbEnd);
        term.KeepVariantsWithMarker("\xAE");
        DropMarker(term, 0xAD);
        DropMarker(term, 0xCB);
        DropMarker(term, 0xA7);
    }
    RestoreSetAsideVariants(context, holding, p);
}

void StepsS(TranslationContext &context, std::int16_t p, Term &term, bool) {
    const Bounds b = ParadigmBounds();
    // Done ahead of the set-aside so that marked variants are covered as well.
    DropMarker(term, 0xA6);
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    term.SelectVariantsByParadigm(b.adj, static_cast<std::int16_t>(b.verb + 1));
    RestoreSetAsideVariants(context, holding, p);
}

void StepsC(TranslationContext &context, std::int16_t p, Term &term, bool) {
    // The three markers are handled before the set-aside, and 0xCB, the one this reading keeps, is
    // left for the step after the literal selection.
    DropMarker(term, 0xAD);
    DropMarker(term, 0xAE);
    DropMarker(term, 0xA7);
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    term.SelectVariantsWithParadigm(feframework::kLiteralParadigm);
    term.KeepVariantsWithMarker("\xCB");
    RestoreSetAsideVariants(context, holding, p);
}

void StepsJ(TranslationContext &context, std::int16_t p, Term &term, bool) {
    // Both drops come before the set-aside, so a variant with a question marker is not spared by
    // also carrying a set-aside marker.
    DropMarker(term, 0xAA);
    term.DropVariantsWithMarker(kQuestionSet);
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    term.SelectVariantsWithParadigm(feframework::kLiteralParadigm);
    term.KeepVariantsWithMarker("\xAD");
    RestoreSetAsideVariants(context, holding, p);
}

// Only the literal variants stay (besides those set aside).
void SelectLiteral(TranslationContext &context, std::int16_t p, Term &term) {
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    term.SelectVariantsWithParadigm(feframework::kLiteralParadigm);
    RestoreSetAsideVariants(context, holding, p);
}

// The keep selectors of the common shape: the class's block (found by its offset) moved to
// position 3, the class pair written, the rest of the old code blanked, the variants
// filtered.
struct StandardKeep {
    Reading reading;
    // The moved codes fill the places from 3 on. In the row for P, five codes fill 3 to 7 and
    // blanking starts at 8.
    int moveCount;
    int blankFirst;
    int blankLast;
    // Both positions are handed to BlankCodes as they are; -1 is no code position and stands in
    // rows that name just one.
    int keepStarA;
    int keepStarB;
    // The last argument tells whether the word also had the N reading before its codes were
    // rewritten.
    void (*steps)(TranslationContext &, std::int16_t, Term &, bool);
};

// Each reading may have one row only, since the search in KeepStandard does not stop at the first
// match and a later row would win.
constexpr StandardKeep kStandardKeeps[] = {
    {Reading::A, 7, 9, 23, 23, -1, StepsA},  {Reading::P, 5, 8, 23, 23, -1, StepsP},
    {Reading::D, 7, 10, 23, 23, -1, StepsD}, {Reading::S, 7, 9, 23, 14, 23, StepsS},
    {Reading::C, 5, 8, 23, 23, -1, StepsC},  {Reading::J, 7, 10, 23, 23, -1, StepsJ},
};

void KeepStandard(TranslationContext &context, std::int16_t p, Reading reading) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    const StandardKeep *row = nullptr;
    for (const StandardKeep &r : kStandardKeeps)
        if (r.reading == reading)
            row = &r;
    unsigned char *codes = CodesOf(*term);
    if (row == nullptr || !StandardGuard(codes))
        return;
    // The offset has to be taken while the old codes are still in place. Zero means there is no
    // block to move, and the word stays unchanged.
    const std::int16_t from = ReadingOffset(context, p, reading, 0);
    if (from == 0)
        return;
    // Asked before the pair is overwritten below, because the step function needs to know about
    // the old word.
    const bool hadN = HasReadingN(context, p) != 0;
    if (reading == Reading::A && hadN && InSet("zebt", codes[2]))
        codes[2] = '0';
    // Remembered before codes[0] changes. A 'd','h' word that keeps D retains its 'h' as second
    // letter, while other words get '0' there.
    const bool dh = codes[0] == 'd' && codes[1] == 'h';
    MoveCodes(codes, from, 3, row->moveCount);
    codes[0] = static_cast<unsigned char>(reading);
    if (reading != Reading::D || !dh)
        codes[1] = '0';
    // For D the third code survives only when it is '4'.
    if (reading == Reading::D && codes[2] != '4')
        codes[2] = '0';
    // Blanking must follow the move, as the source block lies in the area that is cleared.
    BlankCodes(codes, row->blankFirst, row->blankLast, row->keepStarA, row->keepStarB);
    row->steps(context, p, *term, hadN);
}

// One accepted code pair and the position of its block. The number of codes to move is not stored
// here but given by the handler that owns the table.
struct PairMove {
    unsigned char first;
    unsigned char second; // 0: any
    int from;             // 0: no move
};

// The blocks of an 'h' reading (three characters) by the combination it stands in.
constexpr PairMove kHMoves[] = {{'x', 'h', 16}, {'x', 'm', 9}, {'x', 'n', 10}};
// The blocks of a 'k' reading (four characters).
constexpr PairMove kKMoves[] = {{'k', 0, 0}, {'j', 'k', 10}, {'n', 'b', 10}, {0xAF, 'p', 17}};
// The blocks of an 'm' reading (six characters); an 'm' or 'o' pair is handled apart.
constexpr PairMove kMMoves[] = {{'n', 'c', 10}, {'p', 'x', 8},   {'p', 'p', 8}, {'t', 'm', 7},
                                {'x', 0xA4, 0}, {'x', 0xEF, 16}, {'x', 0xEE, 9}};

template <std::size_t N>
const PairMove *FindMove(const PairMove (&moves)[N], const unsigned char *codes) {
    // The first fitting row wins, and a zero second letter fits any pair, so such a row belongs
    // after more exact rows with the same first letter.
    for (const PairMove &m : moves)
        if (m.first == codes[0] && (m.second == 0 || m.second == codes[1]))
            return &m;
    // Null tells the handler that the pair does not contain its reading.
    return nullptr;
}

} // namespace

void KeepReadingN(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    unsigned char *codes = CodesOf(*term);
    // A word already reduced to this reading is left alone, so a repeated call changes nothing.
    if (codes[0] == 'n' && codes[1] == '0')
        return;
    // This drop comes before the offset test, so it takes effect even when the function then
    // returns without touching the codes.
    if (HasReadingM(context, p) != 0)
        term->DropVariantsWithMarker("\xA6\xAA");
    const std::int16_t from = ReadingOffsetN(context, p, 0);
    if (HasReadingN(context, p) == 0 || from == 0)
        return;
    MoveCodes(codes, from, 3, 7);
    codes[0] = 'n';
    codes[1] = '0';
    BlankCodes(codes, 10, 22);
    // Position 5 is read after the move and so holds the third code of the moved block. Only with
    // 'p' there are 23 and 24 blanked; otherwise they keep their old codes.
    if (codes[5] == 'p')
        BlankCodes(codes, 23, 24);
    const Bounds b = ParadigmBounds();
    term->DropVariantsWithMarker("");
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    std::unique_ptr<TranslationVariant> kept;
    // The search returns a position counted from 1, with 0 for none, hence k - 1 below. The
    // variant is copied before DropMarker runs, so the copy outlasts every filter that follows.
    if (const int k = term->FindVariantWithMarker("<");
        k != 0 && IsBracketChar(context, codes[28]) == 0) {
        kept.reset(new (std::nothrow)
                       TranslationVariant(*term->Variant(static_cast<std::int16_t>(k - 1))));
        DropMarker(*term, '<');
    }
    term->SelectVariantsByParadigm(b.noun, b.verb);
    term->DropVariantsByParadigm(b.verb, b.verbEnd);
    FilterVariantsForNoun(context, p);
    DropSpecialAdjectiveVariants(context, p);
    term->DropVariantsWithMarker(kQuestionSet);
    RestoreSetAsideVariants(context, holding, p);
    // Ownership passes to the Term only once Add has accepted the pointer; if Add fails, the
    // unique_ptr frees the copy. Coming after the restore, the copy ends up last in the list.
    if (kept != nullptr && term->Add(kept.get()) >= 0)
        kept.release();
}

void KeepReadingA(TranslationContext &context, std::int16_t p) {
    KeepStandard(context, p, Reading::A);
}

void KeepReadingV(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    unsigned char *codes = CodesOf(*term);
    if (!StandardGuard(codes))
        return;
    // Kept apart because the cases overwrite codes[1] and some still need the old letter.
    const unsigned char second = codes[1];
    switch (codes[0]) {
    case 'b':
    case 'v':
    case 'z':
        // These pairs have their block in place already, so only the blanking and the variant
        // filter below apply.
        break;
    case 'c':
        if (second != 'v')
            return;
        codes[0] = 'v';
        codes[1] = '0';
        // Fourteen codes from 8 on land at 3 to 16, which is why the blanking below starts no
        // earlier than 17.
        MoveCodes(codes, 8, 3, 14);
        break;
    case 'p':
        if (second != 'a' && second != 'v')
            return;
        // The pair 'p','a' becomes 0xEF and 'p','v' becomes 'v'; 0xEF then escapes the change to
        // 'b' further down.
        codes[0] = second == 'a' ? 0xEF : 'v';
        codes[1] = '0';
        MoveCodes(codes, 8, 3, 14);
        break;
    case 'x':
        // The string is split because a hex escape swallows every hex digit after it: 0xE6
        // followed directly by 'b' would be read as one longer escape. Keep the breaks when adding
        // letters.
        if (!InSet("vf\xE6"
                   "b\xE4\xA1"
                   "a\xAB\xED"
                   "98",
                   second) ||
            InSet(kFormLetters, codes[3]))
            return;
        // For example second letter '9' gives 'y', 'b' gives 'b' and 'f' gives 'v'.
        codes[0] = InSet("9\xAB\xED", second) ? 'y' : second == 'b' ? 'b' : 'v';
        codes[1] = '0';
        codes[4] = '0';
        break;
    case 'y':
        // With 'b' the word turns into 'v', while 'p', 'x' and 'd' keep the 'y' and lose only the
        // second letter below.
        if (second == 'b') {
            codes[0] = 'v';
            codes[1] = '0';
        } else if (!InSet("pxd", second)) {
            return;
        }
        break;
    case 0xEE:
        if (second == 'c' || second == 'n')
            codes[1] = '0';
        break;
    case 0xEF:
        if (InSet("epn", second))
            codes[1] = '0';
        break;
    default:
        return;
    }
    // A '-' at 17 is preserved by starting the blanking one place later.
    BlankCodes(codes, codes[17] == '-' ? 18 : 17, 23, 23);
    // A '0' at position 3 turns the first letter into 'b', except for 'y', 0xEF and 0xEE. So
    // 'c','v' first becomes 'v' and then 'b' if the moved block begins with '0'.
    if (codes[3] == '0' && codes[0] != 'y' && codes[0] != 0xEF && codes[0] != 0xEE)
        codes[0] = 'b';
    // 0xEF and 0xEE may still carry a second letter that their case chose to leave, so they are
    // excluded here.
    if (codes[0] != 0xEF && codes[0] != 0xEE)
        codes[1] = '0';
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    FilterVariantsForVerb(context, p);
    RestoreSetAsideVariants(context, holding, p);
}

void KeepReadingE(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    unsigned char *codes = CodesOf(*term);
    // Must be asked before the codes are rewritten; it selects the variant filter near the end.
    const bool hadA = HasReadingA(context, p) != 0;
    const unsigned char second = codes[1];
    switch (codes[0]) {
    case 'e':
        if (second != 'b')
            return;
        codes[1] = '0';
        break;
    case 'm': {
        // The offset is looked up before the move, and zero rules the word out just as a wrong
        // second letter does.
        const std::int16_t from = ReadingOffsetE(context, p, 0);
        if (second != 'e' || HasReadingE(context, p) == 0 || from == 0)
            return;
        MoveCodes(codes, from, 3, 14);
        codes[0] = 'e';
        codes[1] = '0';
        break;
    }
    case 'n':
        if (second != 'e')
            return;
        // The first letter of the old pair lives on in the second place: 'n' leaves 0xEE here, and
        // 0xEF leaves 0xEF in its own case below.
        codes[0] = 'e';
        codes[1] = 0xEE;
        break;
    case 'x':
        if (!InSet("\xA3\xE4\xA1"
                   "laf8j",
                   second))
            return;
        codes[0] = 'e';
        // Second letters 0xA3, 'l' and 'j' skip this block and keep positions 3 and 4. The literal
        // is split so that 'a' is not taken into the hex escape before it.
        if (InSet("\xE4\xA1"
                  "af8",
                  second) &&
            !InSet(kFormLetters, codes[3])) {
            if (codes[4] == '0')
                return;
            codes[3] = codes[4];
            codes[4] = '0';
        }
        codes[1] = '0';
        break;
    // The one case that does not end as 'e': the pair 'y','0' stays and goes straight to the
    // blanking and the filters.
    case 'y':
        if (second != '0')
            return;
        break;
    case 0xAF:
        if (second != 'p')
            return;
        codes[0] = 'e';
        codes[1] = '0';
        break;
    case 0xEF:
        if (second != 'e')
            return;
        codes[0] = 'e';
        codes[1] = 0xEF;
        break;
    default:
        return;
    }
    BlankCodes(codes, 17, 23, 23);
    const Bounds b = ParadigmBounds();
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    term->DropVariantsByParadigm(b.noun, b.adj);
    FilterVariantsForAdjective(context, p, 1);
    // With the A reading present, a variant needs a verb part to be kept for its paradigm; without
    // it, an adjective part will do as well.
    if (hadA)
        FilterVariantsForVerb(context, p);
    else
        FilterVariantsForParticiple(context, p);
    const auto be = static_cast<std::int16_t>(b.verb + kBeParadigmOffset);
    // A variant gets verb form 4 unless its first part has exactly the paradigm number in be; one
    // without a first part gets the call too. Set-aside variants are still in the holding Term, so
    // they are not touched.
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        const VariantPart *first = term->GetVariantPart(i, 0);
        if (first == nullptr || first->paradigm != be)
            SetVariantVerbForm(context, p, i, 4);
    }
    RestoreSetAsideVariants(context, holding, p);
}

void KeepReadingP(TranslationContext &context, std::int16_t p) {
    KeepStandard(context, p, Reading::P);
}

void KeepReadingD(TranslationContext &context, std::int16_t p) {
    KeepStandard(context, p, Reading::D);
}

void KeepReadingM(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    unsigned char *codes = CodesOf(*term);
    // An 'm' or 'o' pair needs no move, only its second letter cleared. If that is '0' already,
    // there is nothing to reduce.
    if (codes[0] == 'm' || codes[0] == 'o') {
        if (codes[1] == '0')
            return;
    } else {
        const PairMove *move = FindMove(kMMoves, codes);
        if (move == nullptr)
            return;
        // A zero offset marks a block that already stands at 3, as for 'x' with 0xA4. For 'n','c'
        // the codes 10 to 15 go to 3 to 8, and blanking begins at 9.
        if (move->from != 0)
            MoveCodes(codes, move->from, 3, 6);
    }
    codes[0] = 'm';
    codes[1] = '0';
    BlankCodes(codes, 9, 23, 14, 23);
    DropMarker(*term, 0xAE);
    DropMarker(*term, 0xAD);
    term->DropVariantsWithMarker(kQuestionSet);
    DropVariantsWithOtherMarker(context, p, "\xA6");
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    // The keep step runs only when a variant with 0xA6 exists. Position 24 lies beyond the blanked
    // range, so it still shows the word's old code when it decides whether 0xAA counts too.
    if (term->FindVariantWithMarker("\xA6") != 0)
        term->KeepVariantsWithMarker(codes[24] == '-' || codes[24] == 'W' ? "\xA6\xAA" : "\xA6");
    const Bounds b = ParadigmBounds();
    term->SelectVariantsByParadigm(b.noun, b.adj);
    term->SelectVariantsByParadigm(b.noun, b.verb);
    DropMarker(*term, '!');
    term->DropVariantsByParadigm(kBeforeLiteral, kAfterLiteral);
    RestoreSetAsideVariants(context, holding, p);
}

void KeepReadingT(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    unsigned char *codes = CodesOf(*term);
    // Only a 't' pair is accepted and no block is moved, so positions 3 to 6 stay as they were.
    if (!StandardGuard(codes) || codes[0] != 't')
        return;
    codes[1] = '0';
    BlankCodes(codes, 7, 23, 23);
    SelectLiteral(context, p, *term);
}

void KeepReadingS(TranslationContext &context, std::int16_t p) {
    KeepStandard(context, p, Reading::S);
}

void KeepReadingH(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    unsigned char *codes = CodesOf(*term);
    const PairMove *move = FindMove(kHMoves, codes);
    // Nothing has been written up to here, so a refused word keeps its codes and variants.
    if (!StandardGuard(codes) || move == nullptr)
        return;
    // For 'x','m' the codes 9 to 11 go to 3 to 5, and blanking then starts right behind them at 6.
    MoveCodes(codes, move->from, 3, 3);
    codes[0] = 'h';
    codes[1] = '0';
    BlankCodes(codes, 6, 23, 23);
    const Bounds b = ParadigmBounds();
    HoldingTerm holding;
    SetAsideMarkedVariants(context, holding, p);
    term->KeepVariantsWithMarker("");
    term->SelectVariantsWithParadigm(feframework::kLiteralParadigm);
    term->SelectVariantsByParadigm(b.noun, b.adj);
    RestoreSetAsideVariants(context, holding, p);
}

void KeepReadingK(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    unsigned char *codes = CodesOf(*term);
    const PairMove *move = FindMove(kKMoves, codes);
    // The table takes any 'k' pair, but the guard still refuses one whose second letter is '0',
    // '*' or '-'.
    if (!StandardGuard(codes) || move == nullptr)
        return;
    // A 'k' word has its block in place. For 0xAF with 'p' the codes 17 to 20 go to 3 to 6.
    if (move->from != 0)
        MoveCodes(codes, move->from, 3, 4);
    codes[0] = 'k';
    codes[1] = '0';
    // Blanking ends at 22, so position 23 is left alone here.
    BlankCodes(codes, 7, 22, 14);
    SelectLiteral(context, p, *term);
}

void KeepReadingC(TranslationContext &context, std::int16_t p) {
    KeepStandard(context, p, Reading::C);
}

void KeepReadingJ(TranslationContext &context, std::int16_t p) {
    KeepStandard(context, p, Reading::J);
}

// A letter without a row in the table is ignored and the word stays as it is. A new reading needs
// both its handler and a row here.
void KeepReading(TranslationContext &context, std::int16_t p, char reading) {
    using Keep = void (*)(TranslationContext &, std::int16_t);
    static constexpr struct {
        char reading;
        Keep keep;
    } kKeeps[] = {{'n', KeepReadingN}, {'a', KeepReadingA}, {'v', KeepReadingV},
                  {'e', KeepReadingE}, {'p', KeepReadingP}, {'d', KeepReadingD},
                  {'m', KeepReadingM}, {'t', KeepReadingT}, {'s', KeepReadingS},
                  {'h', KeepReadingH}, {'k', KeepReadingK}, {'c', KeepReadingC},
                  {'j', KeepReadingJ}};
    for (const auto &k : kKeeps)
        if (k.reading == reading) {
            k.keep(context, p);
            return;
        }
}

int DropVariantsMarkedA1(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    return term == nullptr ? 0 : term->DropVariantsWithMarker("\xA1");
}

// Returns the variant's position counted from 1, so subtract 1 before using it as an index; 0
// means no such variant or no Term.
int FindVariantMarkedA1(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    return term == nullptr ? 0 : term->FindVariantWithMarker("\xA1");
}

int DropSpecialAdjectiveVariants(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return 0;
    const Bounds b = ParadigmBounds();
    DropMarker(*term, '|');
    // The range starts at adj + 20, the same border at which FilterVariantsForNoun ends its first
    // drop.
    return term->DropVariantsByParadigm(static_cast<std::int16_t>(b.adj + 20), b.verb);
}

void DropNominalVariants(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    DropMarker(*term, '<');
    DropMarker(*term, 0xBB);
    // The double negation reads: a variant goes when all its parts are noun, adjective or literal.
    // A single part with another paradigm, such as a verb, saves it.
    DeleteWhileTwoLeft(*term, [](const TranslationVariant &v) {
        return !AnyPart(v, [](const VariantPart &part) {
            return IsNounParadigm(part.paradigm) == 0 && IsAdjectiveParadigm(part.paradigm) == 0 &&
                   part.paradigm != feframework::kLiteralParadigm;
        });
    });
}

void FilterVariantsForNoun(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    const Bounds b = ParadigmBounds();
    if (HasReadingM(context, p) != 0)
        term->DropVariantsByParadigm(b.adj, static_cast<std::int16_t>(b.adj + 20));
    if (HasReadingN(context, p) != 0)
        DeleteWhileTwoLeft(*term, [](const TranslationVariant &v) {
            // Variants whose text begins with 0xA1 are spared. The test for zero parts also
            // protects the lines below, which read part 0 and part Count() - 1.
            if (static_cast<unsigned char>(FirstText(v)[0]) == 0xA1 || v.Count() == 0)
                return false;
            const bool noun = AnyPart(
                v, [](const VariantPart &part) { return IsNounParadigm(part.paradigm) != 0; });
            // Only the outer parts count. Without a noun, adjective plus verb goes, while verb,
            // adjective, verb stays; a noun part anywhere keeps the variant.
            const bool adjectiveEnd =
                IsAdjectiveParadigm(v.Part(0)->paradigm) != 0 ||
                IsAdjectiveParadigm(v.Part(static_cast<std::int16_t>(v.Count() - 1))->paradigm) !=
                    0;
            return !noun && adjectiveEnd;
        });
    term->DropVariantsByParadigm(b.adj, b.verb);
}

// A nonzero flag extends the marker handling to 0xA1. StepsA sets it when the word had the N
// reading, and KeepReadingE always does.
void FilterVariantsForAdjective(TranslationContext &context, std::int16_t p, int flag) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    DropMarker(*term, 0xA6);
    DropMarker(*term, 0x7F);
    if (flag != 0)
        DropMarker(*term, 0xA1);
    DropMarker(*term, 0xBB);
    DeleteWhileTwoLeft(*term, [](const TranslationVariant &v) {
        // One special adjective part is enough to make the variant a candidate for deletion,
        // whatever its other parts are.
        return AnyPart(v, [](const VariantPart &part) {
            return IsSpecialAdjectiveParadigm(part.paradigm) != 0;
        });
    });
}

namespace {

// Shared body of the verb and participle filters. A variant needs at least one part of a wanted
// paradigm to stay, and adjectivesToo widens what is wanted.
void FilterByKeepingParadigms(TranslationContext &context, std::int16_t p, bool adjectivesToo) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    DeleteWhileTwoLeft(*term, [adjectivesToo](const TranslationVariant &v) {
        // A text starting with a character of the lead set protects its variant before any
        // paradigm is looked at.
        if (InSet(kLeadSet, static_cast<unsigned char>(FirstText(v)[0])))
            return false;
        return !AnyPart(v, [adjectivesToo](const VariantPart &part) {
            return IsVerbParadigm(part.paradigm) != 0 ||
                   (adjectivesToo && IsAdjectiveParadigm(part.paradigm) != 0);
        });
    });
}

} // namespace

void FilterVariantsForVerb(TranslationContext &context, std::int16_t p) {
    FilterByKeepingParadigms(context, p, false);
}

void FilterVariantsForParticiple(TranslationContext &context, std::int16_t p) {
    FilterByKeepingParadigms(context, p, true);
}

int DropVerbVariants(TranslationContext &context, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return 0;
    const Bounds b = ParadigmBounds();
    return term->DropVariantsByParadigm(b.verb, b.verbEnd);
}

// Moves every variant with a set-aside marker, which may leave the word's Term empty. Pair it with
// RestoreSetAsideVariants, since the moved variants belong to the holding Term until then.
void SetAsideMarkedVariants(TranslationContext &context, HoldingTerm &holding, std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    // The search starts afresh after each move because the remaining variants have shifted down.
    for (int k = term->FindVariantWithMarker(kSetAsideMarkers); k != 0;
         k = term->FindVariantWithMarker(kSetAsideMarkers)) {
        // An unchanged count shows that the move failed. Without this check the same variant would
        // be found again and the loop would not end.
        const std::int16_t before = term->Count();
        MoveToHolding(*term, holding, static_cast<std::int16_t>(k - 1));
        if (term->Count() == before)
            return; // no memory for the holding Term: the variant stays
    }
}

// Unlike SetAsideMarkedVariants, this moves variants only where at least two share the same
// marker; a marker found on one variant leaves it in the word. Variants moved for an earlier
// marker no longer count for later ones.
void SetAsideVariantsByMarkerList(TranslationContext &context, HoldingTerm &holding,
                                  std::int16_t p) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    for (const char *m = kSetAsideMarkers; *m != 0; ++m) {
        // The search takes a string, so each marker is wrapped in one of its own to be looked for
        // separately.
        const char one[2] = {*m, 0};
        const int k = term->FindVariantWithMarker(one);
        if (k == 0)
            continue;
        const auto found = static_cast<std::int16_t>(k - 1);
        bool foundMoved = false;
        for (std::int16_t i = static_cast<std::int16_t>(found + 1); i < term->Count();) {
            if (!TextHas(FirstText(*term->Variant(i)), static_cast<unsigned char>(*m))) {
                ++i;
                continue;
            }
            const std::int16_t before = term->Count();
            // The first match waits until a second is met. With matches at 1, 3 and 4, reaching 3
            // moves number 1, the others shift to 2 and 3, and i steps back to 2 to follow its
            // variant. Moving that brings the last match to 2, where the loop takes it next.
            if (!foundMoved) {
                MoveToHolding(*term, holding, found);
                if (term->Count() == before)
                    return;
                foundMoved = true;
                --i;
            }
            const std::int16_t now = term->Count();
            MoveToHolding(*term, holding, i);
            if (term->Count() == now)
                return;
        }
    }
}

void RestoreSetAsideVariants(TranslationContext &context, HoldingTerm &holding, std::int16_t p) {
    if (holding == nullptr)
        return;
    Term *term = TermAt(context, p);
    while (term != nullptr && holding->Count() > 0) {
        // Taking the front variant each time keeps the order of the set-aside. Add again comes
        // before the detach, so the pointer has an owner throughout.
        TranslationVariant *variant = holding->Variant(0);
        if (term->Add(variant) < 0)
            break;
        holding->DetachAt(0);
    }
    // The holding pointer is null on return, so the same variable can serve another set-aside, and
    // a second restore does nothing.
    holding.reset();
}

// Finds the partner marker that stands beside one of the given markers, then removes variants that
// show this partner at the start without a given marker next to it.
void DropVariantsWithOtherMarker(TranslationContext &context, std::int16_t p, const char *markers) {
    Term *term = TermAt(context, p);
    if (term == nullptr)
        return;
    const auto inPlus = [](unsigned char c) { return InSet(feframework::kMarkerSetPlus, c); };
    const auto inS = [markers](unsigned char c) { return InSet(markers, c); };
    unsigned char other = 0;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        const auto *t = reinterpret_cast<const unsigned char *>(FirstText(*term->Variant(i)));
        // The first variant with two leading marker characters settles the matter for the whole
        // word. If neither of them is in markers, nothing is removed.
        if (!inPlus(t[0]) || !inPlus(t[1]))
            continue;
        if (inS(t[0]))
            other = t[1];
        else if (inS(t[1]))
            other = t[0];
        else
            return;
        break;
    }
    if (other == 0)
        return;
    for (std::int16_t i = 0; i < term->Count();) {
        const auto *t = reinterpret_cast<const unsigned char *>(FirstText(*term->Variant(i)));
        // With markers holding 0xAE and a partner X, a text starting X,'a' or 'a',X is removed,
        // while X,0xAE and 0xAE,X stay. As other is not zero, an empty text fails both tests
        // before its second character is read.
        const bool otherFirst = t[0] == other && !inS(t[1]);
        const bool otherSecond = t[0] != 0 && !inS(t[0]) && t[1] == other;
        if (otherFirst || otherSecond)
            term->RemoveAt(i);
        else
            ++i;
    }
}

} // namespace fexlat
