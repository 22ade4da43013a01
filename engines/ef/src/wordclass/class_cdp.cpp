#include "wordclass/class_cdp.h"

#include "frame/clause_state.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <array>
#include <cstring>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = 32000;
constexpr std::int16_t kAdjectiveParadigm = 61;
constexpr std::int16_t kNounParadigm = 3;
constexpr char kA1 = '\xA1';
constexpr char kA2 = '\xA2';
constexpr char kA4 = '\xA4';
constexpr char kA8 = '\xA8';
constexpr char kED = '\xED';
constexpr char kEE = '\xEE';

// A quantity after the word: a number mark, a unit, a numeral noun.
constexpr char kQuantitySet[] = "\xEDu\xEF";
// The number features of a noun that counts: '&', 't', 0xED (with 'u' after an article).
constexpr char kNumberFeatures[] = "&t\xED";
constexpr char kNumberFeaturesU[] = "&t\xEDu";
// The classes after which a word governs nothing.
constexpr char kObjectEndClasses[] = "v.p)d:;?!,=c";

constexpr auto kEnHausseDe = platform::oem850("en hausse de");
constexpr auto kEnBaisseDe = platform::oem850("en baisse de");
constexpr auto kToutDeMeme = platform::oem850("tout de même");

// The code of item k as the rules read it: item 0 is the walk's sentinel (the blank
// template), an item past the chunk reads as zero bytes.
const char *Code(const TranslationContext &context, int k) {
    static constexpr std::array<char, feframework::kCodeAreaSize> kNoItem{};
    if (k == 0)
        return DefaultCodeString();
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, k) == 0)
        return kNoItem.data();
    return (*context.sentenceItems)[static_cast<std::size_t>(k)].code;
}
char At(const TranslationContext &context, int k, int p) {
    return Code(context, k)[p];
}
char Cls(const TranslationContext &context, int k) {
    return At(context, k, 0);
}
char Sub(const TranslationContext &context, int k) {
    return At(context, k, 1);
}
bool In(char c, const char *set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}
// Writes go only to items of the chunk.
void Put(TranslationContext &context, int k, int p, char c) {
    if (IsValidItemIndex(context, k) != 0 && context.sentenceItems != nullptr)
        (*context.sentenceItems)[static_cast<std::size_t>(k)].code[p] = c;
}
void PutPrefix(TranslationContext &context, int k, const char *code) {
    verbgroup::PutCodeText(context, k, code, static_cast<int>(std::strlen(code)));
}
void SetText(TranslationContext &context, int k, const char *text) {
    SetItemTranslation(context, k, kLiteral, 0, text);
}
void Commit(TranslationContext &context, int i) {
    if (context.sentenceItems != nullptr && IsValidItemIndex(context, i) != 0)
        CommitItem(context, (*context.sentenceItems)[static_cast<std::size_t>(i)].code, i, i);
}
std::int16_t I16(int v) {
    return static_cast<std::int16_t>(v);
}

// Code position 19 of the next item marks a number ('u' or 0xED).
bool NumberMarkAt(const TranslationContext &context, int k) {
    return In(At(context, k, 19), "u\xED");
}

// "as big as": the first "as" opens the comparison «aussi», the adjective takes «que».
void AsAdjectiveAs(TranslationContext &context, int i, int clauseStart) {
    if (i != clauseStart + 1 || i + 1 >= context.itemCount || Cls(context, i) != 'd' ||
        At(context, i, 4) != 'k' || IsAdjectiveAt(context, i + 1) == 0 ||
        IsVerbAt(context, i + 1) != 0)
        return;
    KeepReadingA(context, I16(i + 1));
    PutPrefix(context, i, "j0000p");
    SetText(context, i, "aussi");
    verbgroup::AppendPartToGroupsIf(context, i + 1, "que", kLiteral, 0, 0);
}

// "up 5 %", "down 3 points": a change by a quantity, which makes the adverb a preposition.
void UpOrDown(TranslationContext &context, int i) {
    const int n = i + 1;
    const bool quantityNext = NumberMarkAt(context, n) || In(At(context, n, 6), kQuantitySet);
    const bool quantityAfterDeterminer =
        (In(Cls(context, n), "tah") || (Cls(context, n) == 's' && Sub(context, n) == '3') ||
         In(Sub(context, n), "8t")) &&
        In(At(context, i + 2, 6), kQuantitySet);
    if (!quantityNext && !quantityAfterDeterminer)
        return;
    SetText(context, i, At(context, i, 4) == 'u' ? kEnHausseDe.data() : kEnBaisseDe.data());
    Put(context, i, 0, 'p');
    Put(context, i, 3, '3');
    Put(context, i, 4, 'a');
}

// "too" before an adjective, an adverb or a word of quantity: «trop».
void Too(TranslationContext &context, int i) {
    const char n = Cls(context, i + 1);
    if (!(n == 'a' || n == 'd' || (n == '0' && In(Sub(context, i + 1), "q9"))))
        return;
    SetText(context, i, "trop");
    if (IsItemClassTE(context, i + 2) != 0)
        Put(context, i + 2, 0, 'a');
}

// "then" after a comma that follows an "if" clause is «donc»; after "and", or after a comma
// before a verb, an article or a clause opener, «ensuite».
void Then(TranslationContext &context, int i) {
    const ClauseState &clause = context.clause;
    int markItem = 0;
    if (clause.clauseCount > 0 && clause.clauseCount <= kClauseStartCapacity) {
        const int entry = clause.clauseStart[static_cast<std::size_t>(clause.clauseCount)];
        if (entry >= 1 && entry <= clause.sequenceLength && entry <= kSequenceCapacity)
            markItem = clause.sequenceItem[static_cast<std::size_t>(entry)];
    }
    const int opener = clause.clauseStartItem + 1;
    const auto isIf = [&](int k) {
        return k != 0 && Cls(context, k) == 'j' && At(context, k, 4) == 'i';
    };
    if (Cls(context, i - 1) == ',' && (isIf(markItem) || isIf(opener))) {
        SetText(context, i, "donc");
        if (!In(Cls(context, i + 1), "viy"))
            Put(context, i, 0, 'j');
        return;
    }
    if ((Cls(context, i - 1) == 'c' && At(context, i - 1, 4) == 'd') ||
        (Cls(context, i - 1) == ',' &&
         (In(Cls(context, i + 1), "pvyxz") || IsItemClassTE(context, i + 1) != 0 ||
          Sub(context, i + 1) == kA8)))
        SetText(context, i, "ensuite");
}

// "quite a" before a noun: the adverb gives no word, the article stays, and «vrai» goes
// before the noun.
void QuiteA(TranslationContext &context, int i) {
    if (IsItemClassTE(context, i + 1) == 0 || !In(Cls(context, i + 2), "ny") ||
        In(Sub(context, i + 2), "vb"))
        return;
    SetText(context, i, "@");
    Put(context, i, 0, 't');
    Put(context, i, 3, 'e');
    Put(context, i + 1, 0, 'a');
    SetItemTranslation(context, i + 1, kAdjectiveParadigm, 1, "vrai");
}

// "still" opening a clause before a pronoun, an article or punctuation: «tout de même».
void Still(TranslationContext &context, int i, int clauseStart) {
    const bool opens = i == clauseStart + 1 || In(Cls(context, i - 1), ",c");
    if (opens && In(Cls(context, i + 1), ",mst") && IsItemClassTE(context, i + 1) == 0)
        SetText(context, i, kToutDeMeme.data());
}

// "above": after an article, a preposition or a verb the adjective (or, before a verb or
// preposition, the noun) «susdit»; before a quantity the adverb of "more than".
void Above(TranslationContext &context, int i) {
    const char n = Cls(context, i + 1);
    if (In(n, "ts"))
        return;
    const char p = Cls(context, i - 1);
    if (In(p, "tp") || (p == 'v' && n != 'h' && At(context, i - 1, 23) != 's')) {
        if (In(n, "pv0") && Sub(context, i + 1) != '8') {
            Put(context, i, 0, 'n');
            Put(context, i, 3, 'e');
            Put(context, i, 4, 'c');
            SetItemTranslation(context, i, kNounParadigm, 1, "susdit");
        } else {
            Put(context, i, 0, 'a');
            Put(context, i, 4, 'b');
            SetItemTranslation(context, i, kAdjectiveParadigm, 1, "susdit");
        }
        return;
    }
    if (NumberMarkAt(context, i + 1) || n == 'h' ||
        (n == 'n' && In(At(context, i + 1, 6), kNumberFeatures))) {
        Put(context, i, 0, 'd');
        Put(context, i, 3, 'k');
        DropGroupsMarkedB0(context, I16(i));
        AppendPartToGroups(context, i, "de", kLiteral, 0);
    }
}

// "about" before a number: «environ».
bool About(TranslationContext &context, int i) {
    const char n = Cls(context, i + 1);
    if (!(n == 'h' || NumberMarkAt(context, i + 1) ||
          (n == 'n' && In(At(context, i + 1, 6), kNumberFeatures))))
        return false;
    Put(context, i, 0, 'd');
    Put(context, i, 3, 'k');
    Put(context, i, 5, 'w');
    SetText(context, i, "environ");
    return true;
}

// "over": before a quantity «plus de», before a time span «pendant»; with nothing to govern
// «fini» after a verb that takes it, else no word. False when the item is to be committed
// as it stands, with no further rule.
bool Over(TranslationContext &context, int i, const std::int16_t *clauseVerbItem) {
    const char n = Cls(context, i + 1);
    if (In(n, "h$") || NumberMarkAt(context, i + 1) ||
        (IsItemClassTE(context, i + 1) != 0 &&
         (Cls(context, i + 2) == 'n' || Sub(context, i + 2) == '8') &&
         In(At(context, i + 2, 6), kNumberFeaturesU))) {
        Put(context, i, 0, 'd');
        Put(context, i, 5, 'w');
        Put(context, i, 3, '0');
        SetText(context, i, "plus de");
        return true;
    }
    if (n == 't' && (At(context, i + 2, 6) == 't' || At(context, i + 2, 18) == 't') &&
        (Cls(context, i + 3) == 'h' || Sub(context, i + 3) == 'q')) {
        Put(context, i, 4, '0');
        SetText(context, i, "pendant");
        return true;
    }
    if (NoObjectAfter(context, i) == 0)
        return false;
    const int verb = clauseVerbItem == nullptr ? 0 : *clauseVerbItem;
    if (verb > 0 && At(context, verb, 13) == 'r') {
        PutPrefix(context, i, "a00000v00a");
        SetItemTranslation(context, i, kAdjectiveParadigm, 1, "fini");
    } else {
        Put(context, i, 0, 'd');
        Put(context, i, 3, '0');
        SetText(context, i, "@");
    }
    return true;
}

// "for" before a pronoun subject, or opening a clause before a preposition or clause
// opener: the conjunction «car».
bool For(TranslationContext &context, int i) {
    const char n = Cls(context, i + 1);
    const bool opens = Cls(context, i - 1) == ',' || i == context.clause.clauseStartItem + 1;
    const bool pronoun = n == 'm' && At(context, i + 1, 5) == 'r';
    const bool opener =
        (n == 'p' && !In(At(context, i + 1, 4), "o9")) || In(Sub(context, i + 1), "\xA8l");
    if (!pronoun && !(opens && opener))
        return false;
    PutPrefix(context, i, "j0000");
    SetText(context, i, "car");
    return true;
}

// The preposition with nothing after it to govern becomes an adverb of the same letter.
void PrepositionAsAdverb(TranslationContext &context, int i) {
    if (IsValidItemIndex(context, i) == 0 || At(context, i, 6) != 'b' ||
        NoObjectAfter(context, i) == 0)
        return;
    const char letter = At(context, i, 4);
    PutPrefix(context, i, "d0000000");
    Put(context, i, 4, letter);
    KeepAdjectiveVariants(context, I16(i));
}

// A preposition of letter '=' whose text begins with 0xA4 puts «de» before the word in
// front of it.
void DeBeforeTheWordInFront(TranslationContext &context, int i) {
    if (At(context, i, 4) != '=' || At(context, i - 2, 4) == 'm' ||
        context.sentenceItems == nullptr || IsValidItemIndex(context, i) == 0)
        return;
    if ((*context.sentenceItems)[static_cast<std::size_t>(i)].text[0] == kA4)
        PrependWordToGroups(context, i - 1, "de", kLiteral, 0);
}

// "but" as «sauf»: the conjunction becomes a preposition.
void Sauf(TranslationContext &context, int i) {
    PutPrefix(context, i, "p000000");
    SetText(context, i, "sauf");
}

} // namespace

int NoObjectAfter(const TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, i) == 0)
        return 0;
    if (i == context.itemCount)
        return 1;
    const int n = i + 1;
    const char c = Cls(context, n);
    const char s = Sub(context, n);
    if (In(c, kObjectEndClasses))
        return 1;
    if (c == 'j' && s != kA1 && s != 'h' && s != 'r')
        return 1;
    if (c == 'z' && (At(context, n, 3) == 'r' || s == '6'))
        return 1;
    return c == '0' && (s == 'l' || s == 'p') ? 1 : 0;
}

void HandleClassD(TranslationContext &context, int i, int clauseStart) {
    AsAdjectiveAs(context, i, clauseStart);
    switch (At(context, i, 4)) {
    case 'u':
    case 'd':
        UpOrDown(context, i);
        break;
    case 'c':
        Too(context, i);
        break;
    case 'T':
        Then(context, i);
        break;
    case kA2:
        QuiteA(context, i);
        break;
    case '2':
        Still(context, i, clauseStart);
        break;
    default:
        break;
    }
    Commit(context, i);
}

void HandleClassP(TranslationContext &context, int i, std::int16_t *clauseVerbItem) {
    const char letter = At(context, i, 4);
    bool fired = false;
    switch (letter) {
    case 'v':
        Above(context, i);
        break;
    case '9':
        fired = About(context, i);
        break;
    case 'o':
        if (!Over(context, i, clauseVerbItem)) {
            Commit(context, i);
            return;
        }
        break;
    case kEE: {
        const int verb = clauseVerbItem == nullptr ? 0 : *clauseVerbItem;
        if (verb > 0 && At(context, verb, 13) == 'r') {
            SetText(context, i, "hors de");
            fired = true;
        }
        break;
    }
    case 't':
        fired = For(context, i);
        break;
    default:
        break;
    }
    if (letter != 'v' && letter != 'o' && !fired)
        PrepositionAsAdverb(context, i);
    DeBeforeTheWordInFront(context, i);
    Commit(context, i);
}

void HandleClassC(TranslationContext &context, int i, int clauseVerbItem) {
    if (At(context, i, 4) != 'c') {
        Commit(context, i);
        return;
    }
    const bool afterAll = i > 1 && Cls(context, i - 1) == 'm' && At(context, i - 1, 6) == 'b';
    if (afterAll && In(Cls(context, i + 1), "tsh")) {
        Sauf(context, i);
    } else if (const int m = FindNeighbourByFeature(context, i, 2, 8, 1, 1, "m");
               m != 0 && At(context, m, 6) == 'n' &&
               (IsItemClassTas(context, i + 1) != 0 || In(Cls(context, i + 1), "nh")) &&
               Sub(context, i - 1) != '5' && Cls(context, i - 1) != ',' &&
               (clauseVerbItem == 0 || clauseVerbItem < m)) {
        Sauf(context, i);
    } else if (afterAll && In(Cls(context, i + 1), "vza")) {
        PutPrefix(context, i, "d0000000");
        PutPrefix(context, i - 1, "d0000000");
        SetText(context, i - 1, " ");
        SetText(context, i, "presque");
    }
    Commit(context, i);
}

} // namespace efxlat
