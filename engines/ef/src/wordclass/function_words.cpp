/*
 * Settles the reading of a class-'0' item by switching on its sub-class, code position 1, and
 * handing it to one rule family. The families in this unit look at the codes of neighbouring
 * items, overwrite positions of the item's own code in place and then commit it, so a code change
 * has to come before CommitFunctionWord. Some families get the caller's index by pointer, the
 * others a plain copy. The shared helpers after CommitFunctionWord recode an item without calling
 * it, so a caller such as WordWithoutReadings commits after ResolveAsAdjective.
 */
#include "wordclass/function_words.h"

#include "clause/clause_access.h"
#include "frame/clause_state.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "platform/oem_literal.h"
#include "wordclass/comparison_words.h"
#include "wordclass/determiner_words.h"
#include "wordclass/function_word_families.h"
#include "wordclass/noun_items.h"
#include "wordclass/quantity_words.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/sentence_walk.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

// Converted to code page 850 at compile time, the encoding in which PrefixALe hands the text to
// the item operations.
constexpr auto kALe = platform::oem850("à le\x01");
constexpr char kMarksB0FE[] = "\xB0\xFE";

std::int16_t Index(int i) {
    return static_cast<std::int16_t>(i);
}

// No capital: the engine's items carry a blank where the casing mark is absent.
bool IsLowerCase(char mark) {
    return mark == '0' || mark == ' ';
}

// The plain function word: after an article, a determiner or a word that opens a group it
// becomes an adjective before a noun, else a noun unless it is a lower-case word before a
// non-homonym.
void PlainFunctionWord(TranslationContext &context, int i) {
    // The i >= 2 guard keeps the class lookup at item 1 or above. When neither condition holds,
    // the code reaches the commit unchanged.
    if (IsItemClassTasp(context, i - 1) != 0 || (i >= 2 && In(Cls(context, i - 1), "ljvicm"))) {
        // The adjective test comes first, so a lower-case word before an 'n' still becomes 'a'.
        // The empty branch keeps the code on purpose: with mark '0' before a 'v' nothing changes,
        // while mark 'C' before a 'v', or mark '0' before an 'x', falls to the last branch and
        // becomes 'n'.
        if (In(Cls(context, i + 1), "na") || Sub(context, i + 1) == '8') {
            Put(context, i, 0, 'a');
        } else if (IsLowerCase(At(context, i, 29)) && !In(Cls(context, i + 1), "xy")) {
        } else {
            Put(context, i, 0, 'n');
            Put(context, i, 3, 'e');
            if (Cls(context, i - 1) != 't')
                Put(context, i, 9, 'X');
        }
    }
    CommitFunctionWord(context, i);
}

// A preposition or clause opener: before a pronoun or after a bracket it opens a clause (a
// second opener after it becomes its preposition); at a clause end it stays a preposition.
void PrepositionOrOpener(TranslationContext &context, int i, char *openerClass,
                         std::int16_t *openerValue) {
    // The class becomes 'j' even when the caller gave no opener pointers; the clause itself is
    // opened only when both are present, because both are dereferenced.
    const auto open = [&] {
        Put(context, i, 0, 'j');
        verbgroup::ResolveGroupMarkers(context, i, ' ', true);
        if (openerClass != nullptr && openerValue != nullptr)
            OpenClause(context, context.clause.clauseCount, *openerClass, *openerValue);
    };
    if (IsPronounRm(context, i + 1) != 0 || Cls(context, i - 1) == '(') {
        open();
    } else if (Sub(context, i + 1) == 'l') {
        // Put changes position 0 alone, so the following word becomes class 'p' but keeps
        // sub-class 'l'.
        open();
        Put(context, i + 1, 0, 'p');
        KeepMarkedGroupsB0FE(context, i);
    } else if (IsClauseEnd(context, i + 1) != 0 || Cls(context, i + 1) == ',') {
        // "p0" replaces positions 0 and 1, which also removes the sub-class 'l' that led here. The
        // later positions survive, so 6 and 2 are adjusted one by one.
        SetCodePrefix(context, i, "p0");
        KeepMarkedGroupsB0FE(context, i);
        Put(context, i, 6, 'b');
        if (At(context, i, 2) == 'f')
            Put(context, i, 2, '0');
    }
    const int count = context.itemCount;
    // The scan begins two items on and covers at most nine: with i = 5 and 12 items it visits 7 to
    // 12, with 20 items 7 to 15. It does not stop at a hit, so several 0xAF items in that span are
    // all recoded to 'j' with the text "@".
    if (At(context, i, 4) == '\xE2' && i + 2 <= count) {
        for (int k = i + 2; k <= std::min(count, i + 10); ++k) {
            if (Cls(context, k) == '\xAF') {
                Put(context, k, 0, 'j');
                SetItemTranslation(context, k, kLiteral, 0, "@");
            }
        }
    }
    CommitFunctionWord(context, i);
}

// The noun, adjective or adverb word: a noun between a determiner and a group's end; else,
// without its noun reading, an adjective or adverb word.
void NounOrAdverbWord(TranslationContext &context, int i, int clauseStart) {
    if (In(Cls(context, i - 1), "stp") && IsGroupEndOrArticleAfter(context, i) != 0) {
        KeepReadingN(context, Index(i));
        Put(context, i, 7, 'w');
        CommitFunctionWord(context, i);
        return;
    }
    // Once the noun reading is dropped, the word goes through the same rules as sub-class '9',
    // which HandleFunctionWord sends straight to AdjectiveOrAdverb. No commit is issued on this
    // path here.
    DropReadingN(context, Index(i));
    AdjectiveOrAdverb(context, i, clauseStart);
}

// A word without readings: an adjective before a quantity or numeral after a determiner, a
// preposition at a group's end, else it is taken as a noun-or-adjective word.
void WordWithoutReadings(TranslationContext &context, int i) {
    // A quantity here is either a class 'h' item or a class '0' item of sub-class 'q', the one
    // dispatched to SmallQuantityWord.
    const bool quantity =
        (Cls(context, i + 1) == '0' && Sub(context, i + 1) == 'q') || Cls(context, i + 1) == 'h';
    if (IsItemClassTasp(context, i - 1) != 0) {
        if (quantity) {
            ResolveAsAdjective(context, i);
            CommitFunctionWord(context, i);
            return;
        }
    } else {
        const SentenceItem *next = Item(context, i + 1);
        if (IsGroupEndOrArticleAfter(context, i) != 0 ||
            (Cls(context, i + 1) == 'h' && next != nullptr && next->paradigms[0] == 209)) {
            // The ten characters overwrite positions 0 to 9, putting 'p' at 0, '1' at 3 and 'k' at
            // 6. The variants are selected after that and before the commit.
            SetCodePrefix(context, i, "p00100k000");
            verbgroup::SelectVariantsByParadigm(context, i, 31000, 32001, '1');
            CommitFunctionWord(context, i);
            return;
        }
        // The literal is split because a hex escape takes in as many hex digits as follow: written
        // in one piece, \xA1 and the letter a would be read as a single escape.
        if (quantity && In(At(context, i + 2, 5), "yb\xA3\xA1"
                                                  "a\xE8")) {
            ResolveAsAdjective(context, i);
            CommitFunctionWord(context, i);
            return;
        }
    }
    // Reached after a determiner without a quantity, or when the group-end and quantity tests both
    // fail. Only the sub-class changes; the item is committed without running NounOrAdjective in
    // this call.
    Put(context, i, 1, '8');
    CommitFunctionWord(context, i);
}

} // namespace

void CommitFunctionWord(TranslationContext &context, int w) {
    if (SentenceItem *item = Item(context, w))
        CommitItem(context, item->code, w, w);
}

// Overwrites in place and writes no terminator, so "p0" over "0l1" gives "p01". The length is
// capped one below the size of the code array, which keeps its last byte untouched. A missing item
// or null template is a no-op.
void SetCodePrefix(TranslationContext &context, int i, const char *code) {
    SentenceItem *item = Item(context, i);
    if (item == nullptr || code == nullptr)
        return;
    const std::size_t n = std::min(std::strlen(code), sizeof item->code - 1);
    std::memcpy(item->code, code, n);
}

void SetCodeMarks(TranslationContext &context, int i, char quote, char casing) {
    Put(context, i, 28, quote);
    Put(context, i, 29, casing);
}

void ResolveAsNoun(TranslationContext &context, int i, int clauseStart) {
    KeepReadingN(context, Index(i));
    HandleNounItem(context, i, clauseStart);
}

void ResolveAsAdjective(TranslationContext &context, int i) {
    KeepReadingA(context, Index(i));
    DropNounVariants(context, Index(i));
}

void RecodeAsAdjective(TranslationContext &context, int i, char mode) {
    if (!Valid(context, i))
        return;
    // Read before KeepReadingA and SetCodePrefix run, so position 189 receives the value from
    // before the recoding.
    const char kept = At(context, i, 10);
    KeepReadingA(context, Index(i));
    const char *prefix = "a0";
    if (mode != 'v' && Cls(context, i + 1) == 'h') {
        SwapItemTranslations(context, i, i + 1);
        prefix = "s0";
    }
    SetCodePrefix(context, i, prefix);
    Put(context, i, 189, kept);
}

void ResolveAsAdverb(TranslationContext &context, int i) {
    KeepReadingD(context, Index(i));
    if (At(context, i, 4) == 'h')
        Put(context, i, 1, 'a');
}

bool IsVerbMarkedRB(const TranslationContext &context, int i) {
    return Valid(context, i) && In(Cls(context, i), "vi") && In(At(context, i, 13), "rb");
}

void KeepMarkedGroupsB0FE(TranslationContext &context, int i) {
    KeepGroupsWithAnyMarker(context, i, kMarksB0FE, 0);
}

void PrefixALe(TranslationContext &context, int i) {
    if (!Valid(context, i))
        return;
    RecodeNounAsAdverbPhrase(context, i, 1, kALe.data());
    // Items count from 1, so i >= 3 keeps i - 2 valid: for i = 3 the word looked at is item 1.
    if (i >= 3 && At(context, i - 2, 5) == '\xEE')
        RecodeNounAsAdverbPhrase(context, i - 2, 1, kALe.data());
}

void HandleNot(TranslationContext &context, int i) {
    if (!Valid(context, i))
        return;
    if (i >= 2 && Cls(context, i - 1) == 'v') {
        // Decides the code left at position 26 of the verb: '1' when the next word is of class
        // '0', sub-class 'r', with 'm' at position 3, otherwise '2'. The verb is item i - 1, so
        // this writes to an item before the one being handled.
        const bool most = Cls(context, i + 1) == '0' && Sub(context, i + 1) == 'r' &&
                          At(context, i + 1, 3) == 'm';
        Put(context, i - 1, 26, most ? '1' : '2');
        SetItemTranslation(context, i, kLiteral, 0, "");
        SetCodePrefix(context, i, "d0000000");
    } else {
        SetCodePrefix(context, i, "f00");
        SetItemTranslation(context, i, kLiteral, 0, "pas");
    }
}

void KeepAdjectiveParadigms51To55(TranslationContext &context, int i) {
    const int a = Tables().bounds.adjectiveBase;
    // The limits passed lie one step outside 51 and 55: with a base of 1000 they are 1050 and
    // 1056.
    verbgroup::SelectVariantsByParadigm(context, i, a + 50, a + 56, '1');
}

void HandleFunctionWord(TranslationContext &context, int *i, int clauseStart, char *openerClass,
                        std::int16_t *openerValue, int) {
    if (i == nullptr || !Valid(context, *i))
        return;
    const int w = *i;
    // Both marks are taken before the dispatch, so MannerWord receives the values the item had on
    // entry. Families called with i itself, not w, can move the caller's position.
    const char quote = At(context, w, 28);
    const char casing = At(context, w, 29);
    switch (Sub(context, w)) {
    case '0':
        PlainFunctionWord(context, w);
        break;
    case 'l':
        PrepositionOrOpener(context, w, openerClass, openerValue);
        break;
    case '\xA1':
        NounOrAdverbWord(context, w, clauseStart);
        break;
    case '9':
        AdjectiveOrAdverb(context, w, clauseStart);
        break;
    case '\xA8':
        ComparisonWord(context, w, clauseStart, openerClass, openerValue);
        break;
    case 'c':
        CorrelativeWord(context, w);
        break;
    case 'p':
        MannerWord(context, i, quote, casing);
        break;
    case '\xEF':
        WordWithoutReadings(context, w);
        break;
    case '2':
        NounAdjectiveOrPreposition(context, w, clauseStart);
        break;
    case '8':
        NounOrAdjective(context, w, clauseStart);
        break;
    case 'q':
        SmallQuantityWord(context, i);
        break;
    case 'r':
        MostWord(context, i);
        break;
    case 's':
        DeterminerWord(context, i, clauseStart);
        break;
    case 't':
        DemonstrativeWord(context, w);
        break;
    default:
        // The families of the other sub-classes are not built yet: the item as it stands.
        CommitFunctionWord(context, w);
        break;
    }
}

} // namespace efxlat
