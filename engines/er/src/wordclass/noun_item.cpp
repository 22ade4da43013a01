// Nouns: the time phrases built on "раз", "наполовину", the shift of a
// feature between positions 5 and 12 of time nouns, and the mark of a
// capitalised noun inside a clause; then the noun's commit.
#include "wordclass/handlers.h"

#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat {

namespace {

constexpr auto kHalf = platform::oem866("наполовину");
constexpr auto kTime = platform::oem866("раз");
constexpr auto kThat = platform::oem866("т");
constexpr auto kEach = platform::oem866("кажд");
constexpr auto kWhen = platform::oem866("когда#");
constexpr auto kTimeWhen = platform::oem866("раз&, когда#");
constexpr auto kThisTime = platform::oem866("на сей раз");
constexpr auto kAgo = platform::oem866("назад#");

bool In(unsigned char c, const char *set) {
    return rupair::CharPos(c, set) != 0;
}

// Time-noun features that move between positions 5 and 12.
constexpr auto kTimeFeatures = platform::oem866("ybгбaш");
constexpr auto kCountFeatures = platform::oem866("ybш");

// A view of item n and its neighbours: offsets count from n, so C(-1, p) reads position p of the
// item before it. b keeps the clause start handed to HandleNounItem. SetText and Prefix leave
// everything as it is when WritableItem gives null.
struct Noun {
    TranslationContext &context;
    int n;
    int b;
    unsigned char C(int offset, int p) const { return CodeAt(context, n + offset, p); }
    void Set(int offset, int p, unsigned char c) const { SetCodeAt(context, n + offset, p, c); }
    void SetText(int offset, const char *text) const {
        if (SentenceItem *item = WritableItem(context, n + offset))
            rupair::CopyString(text, item->text, kItemTextLength);
    }
    void Prefix(const char *code, int length) const {
        if (SentenceItem *item = WritableItem(context, n))
            std::memcpy(item->code, code, static_cast<std::size_t>(length));
    }
};

using NounTest = bool (*)(const Noun &);

// The rows are alternatives: the first one that holds ends the scan, and since they only read
// codes their order does not affect the answer.
bool AnyOf(const Noun &noun, const NounTest *first, const NounTest *last) {
    for (const NounTest *t = first; t != last; ++t)
        if ((*t)(noun))
            return true;
    return false;
}

// The item before "раз" counts the times ("each time", "the first time").
constexpr NounTest kCountingWord[] = {
    [](const Noun &x) { return x.C(-1, kCodeClass) == 'a' && In(x.C(-1, 6), "tq"); },
    [](const Noun &x) { return x.C(-1, kCodeClass) == 'a' && x.C(-1, kCodeFeature) == 'r'; },
    [](const Noun &x) { return x.C(-1, kCodeClass) == 's' && x.C(-1, 6) == 't'; },
    [](const Noun &x) {
        return x.C(-1, kCodeClass) == 'y' && x.C(-1, kCodeFeature) == 'v' && x.C(-1, 18) == 't';
    },
};

// The item before a time noun that keeps its feature at position 5.
constexpr NounTest kKeepingWord[] = {
    [](const Noun &x) { return x.C(-1, kCodeClass) == 'a' && x.C(-1, 6) == 't'; },
    [](const Noun &x) {
        return x.C(-1, kCodeClass) == 't' && x.C(-1, 3) != 'e' && x.n > 2 &&
               x.C(-2, kCodeClass) == 'p';
    },
    [](const Noun &x) { return x.C(-1, kCodeClass) == 's' && x.C(-1, 3) == 'e'; },
    [](const Noun &x) { return x.C(-1, kCodeClass) == 's' && In(x.C(-1, 4), "heo"); },
    [](const Noun &x) {
        return x.C(-1, kCodeClass) == 'y' && x.C(-1, kCodeFeature) == 'v' && x.C(-1, 18) == 't';
    },
};

template <std::size_t N> bool AnyOf(const Noun &noun, const NounTest (&tests)[N]) {
    return AnyOf(noun, tests, tests + N);
}

void Half(const Noun &x) {
    const bool before =
        x.C(1, kCodeClass) == 'g' ||
        (In(x.C(1, kCodeClass), "zea") && NextBreaksGroupOrDeterminer(x.context, x.n + 1));
    // Prefix overwrites positions 0 to 9, so position 6 is no longer 't' afterwards and
    // HandleNounItem takes neither of its time branches for this word.
    if (x.C(0, 5) == 0xC5 && before) {
        x.Prefix("d000000000", 10);
        SetItemTranslation(x.context, x.n, kFixedTextParadigm, 0, kHalf.data());
    }
}

// The noun "раз" and the words around it.
void Time(const Noun &x) {
    TranslationContext &c = x.context;
    // Whether an article stands before the noun is settled first, because the next block may turn
    // that article into class 's', and the tests further down must see the new class.
    const bool afterArticle = x.n >= 2 && InChunk(c, x.n - 1) && x.C(-1, kCodeClass) == 't';
    if (afterArticle &&
        ((x.C(1, kCodeClass) == 'j' && x.C(1, 4) == 'h') ||
         (x.C(-2, kCodeClass) == 'p' && x.C(-2, en::preposition::kIdentity) == 'z' &&
          In(x.C(1, kCodeClass), "pvc,.-") && IsCodePH(ReadItem(c, x.n + 1).code) == 0))) {
        SetItemTranslation(c, x.n - 1, 355, 1, kThat.data());
        x.Set(-1, kCodeClass, 's');
    }
    // The choice between 1 and 7 is provisional. After an 'a' item with 'q' at position 6 and no
    // 'e' at position 3 of the noun, 7 is chosen here, but kCountingWord matches the same item and
    // sets 1 again, unless the return below comes first.
    if ((x.n >= 2 && (x.C(-1, kCodeClass) == 'h' ||
                      (x.C(-2, kCodeClass) == 'h' && x.C(-1, kCodeClass) == 'a'))) ||
        (x.C(-1, kCodeClass) == 'a' && x.C(-1, 6) == 'q'))
        SetItemTranslation(c, x.n, 93, x.C(0, 3) == 'e' ? 1 : 7, kTime.data());
    // With '.' or ':' two items ahead the noun keeps its feature at position 5. That feature is
    // not in kTimeFeatures, so TimeFeature does not run for it either.
    if (In(x.C(2, kCodeClass), ".:"))
        return;
    if (x.n >= 2 && AnyOf(x, kCountingWord)) {
        if (x.C(-1, kCodeClass) == 's')
            SetItemTranslation(c, x.n - 1, 301, 1, kEach.data());
        SetItemTranslation(c, x.n, 93, 1, kTime.data());
        // The word "когда" needs a carrier. An item of this class gives up its own text and
        // becomes the conjunction; when a clause starts straight away with an article, pronoun or
        // noun, there is no such item and "раз" itself carries the comma and the conjunction.
        if (x.C(1, kCodeClass) == platform::oem866("п")[0]) {
            x.SetText(1, kWhen.data());
            x.Set(1, kCodeClass, 'j');
            x.Set(1, kCodeFeature, '0');
        } else if (In(x.C(1, kCodeClass), "tmn") ||
                   (x.C(1, kCodeSecondClass) == 'N' && In(x.C(1, kCodeCaseMark), "LC"))) {
            x.SetText(0, kTimeWhen.data());
            x.Set(0, kCodeFeature, 'g');
            if (SentenceItem *item = WritableItem(c, x.n))
                item->paradigms[1] = kFixedTextParadigm;
            x.Set(0, 8, platform::oem866("я")[0]);
        }
        x.Set(0, 5, '0');
    } else if (x.n >= 2 && x.C(-1, kCodeClass) == 's' && x.C(-1, 4) == 'c' &&
               (x.n - 2 == x.b || (x.C(-2, kCodeClass) != 'p' && x.C(-2, kCodeFeature) != 'l'))) {
        // The whole phrase goes on the noun, so the determiner gets an empty text, and both items
        // end as class 'd'. With a clause start of 3 and the noun at 5, the determiner is item 4
        // and item 3 is not tested; further right, a preposition there blocks this row.
        x.Set(-1, kCodeClass, 'd');
        x.Prefix("d00t0000", 8);
        SetItemTranslation(c, x.n - 1, kFixedTextParadigm, 0, "");
        SetItemTranslation(c, x.n, kFixedTextParadigm, 0, kThisTime.data());
    } else {
        x.Set(0, 5, '0');
        x.Set(0, 11, platform::oem866("т")[0]);
    }
}

// Position 12 receives the feature in both modes; without clear, position 5 keeps it as well, so
// the two positions then agree.
void MoveFeature(const Noun &x, bool clear) {
    x.Set(0, 12, x.C(0, 5));
    if (clear)
        x.Set(0, 5, '0');
}

// Time nouns other than "раз": where their feature stands.
void TimeFeature(const Noun &x) {
    const unsigned char f = x.C(0, 5);
    const bool counted = In(f, kCountFeatures.data());
    const bool determined =
        x.C(-1, kCodeClass) == 'h' || (x.C(-1, kCodeClass) == 's' && x.C(-1, kCodeFeature) == '3');
    // A counted noun that enters here never reaches the rows below, even if none of the inner
    // tests holds. After an article with 'e' at position 3 and no inner match, positions 5 and 12
    // both stay as they were.
    if (x.n >= 2 && counted && (determined || (x.C(-1, kCodeClass) == 't' && x.C(-1, 3) == 'e'))) {
        if ((x.C(1, kCodeFeature) == 'l' && x.C(1, 4) == 's') ||
            (x.C(1, kCodeClass) == 'd' && x.C(1, 5) == 'j') ||
            (x.C(1, 11) == 'j' && x.C(1, kCodeFeature) == '9'))
            x.Set(0, 5,
                  std::strcmp(TextOf(x.context, x.n + 1), kAgo.data()) == 0
                      ? '*'
                      : platform::oem866("г")[0]);
        else if ((x.n > 2 && x.C(-2, kCodeClass) == 'v') || x.C(-2, 13) == 'r')
            x.Set(0, 5, '0');
        else if (determined && (x.n == 2 || x.C(-2, kCodeClass) != 's'))
            MoveFeature(x, true);
    } else if (x.n >= 2 && AnyOf(x, kKeepingWord)) {
        MoveFeature(x, false);
    } else if (x.C(-1, kCodeClass) == 'p' || x.C(-1, kCodeFeature) == 'l') {
        MoveFeature(x, false);
    } else {
        // With no preposition or keeping word before the noun, the feature leaves position 5 and
        // remains at position 12 alone.
        MoveFeature(x, true);
    }
}

} // namespace

// Runs the rewriting steps in a fixed order and commits the single item last, so that the commit
// reads the code they leave behind. Time and TimeFeature exclude each other, because Time leaves
// '0' or the old feature at position 5, and neither is in kTimeFeatures.
void HandleNounItem(TranslationContext &context, int i, int clauseStart) {
    const Noun x{context, i, clauseStart};
    Half(x);
    if (x.C(0, 6) == 't' && x.C(0, 5) == platform::oem866("я")[0])
        Time(x);
    if (x.C(0, 6) == 't' && In(x.C(0, 5), kTimeFeatures.data()))
        TimeFeature(x);
    // The first item after the clause start is left out, since a capital there may just open the
    // clause: with clauseStart 3, item 4 is skipped and item 5 can be marked. A capitalised
    // neighbour on either side also prevents the mark.
    if (x.C(0, 6) != 't' && i > clauseStart + 1 && !In(x.C(-1, kCodeCaseMark), "LC") &&
        In(x.C(0, kCodeCaseMark), "LC") && !In(x.C(1, kCodeCaseMark), "LC"))
        x.Set(0, 8, 'g'); // a capitalised word alone inside the clause
    CommitItem(context, ReadItem(context, i).code, i, i);
}

} // namespace erxlat
