/*
 * Tests, moves and searches the sentence items of a chunk, and looks up French prepositions by
 * code letter. Reads of an item's code go through P, which gives 0 for an index outside the chunk,
 * so the class tests turn out 0 there without an index check of their own. The moves exchange
 * whole records in place, so an item number or record pointer taken before a move may name another
 * item after it. MergeItemFeatures writes only to the caller's buffer, and the two preposition
 * lookups walk one constant table.
 */
#include "frame/item_operations.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace efxlat {

namespace {

// Partners share the same character here rather than each other's index, so the pair survives
// SwapItems and RotateItems. SwapItemTranslations leaves this position where it was.
constexpr int kPartnerLink = 185;
// The same position as kMarksFirst, so a dropped mark 'N' travels with its item in
// SwapItemTranslations.
constexpr int kCodeDropped = 27;
// The code positions that move with an item's translation when two translations swap.
constexpr int kMarksFirst = 27;
constexpr int kMarksLast = 29;

struct Preposition {
    char letter; // 0: the "continue" entry or the end of the table
    std::int16_t value;
    std::string_view text;
};

// The accented texts are formed at compile time, which lets the table below be constexpr.
constexpr auto kA = platform::oem850("à");
constexpr auto kDes = platform::oem850("dès");
constexpr auto kPresDe = platform::oem850("près de");
constexpr auto kATravers = platform::oem850("à travers");
constexpr auto kAProposDe = platform::oem850("à propos de");
constexpr auto kApres = platform::oem850("après");
constexpr auto kALegard = platform::oem850("à l'égard");
constexpr auto kDApres = platform::oem850("d'après");
constexpr auto kConformementA = platform::oem850("conformément à");

constexpr std::string_view kContinue = "continue";

// The order matters: ItemPrepositionForCode stops at the "continue" entry, PrepositionForCode
// passes it and stops at the closing entry. A letter moved across "continue" becomes visible to,
// or hidden from, the item lookup. Letters are case-sensitive ('a' and 'A' are different entries),
// and the first match wins.
constexpr Preposition kPrepositions[] = {
    {'1', 0, "de"},
    {'2', 0, "dans"},
    {'3', 0, kA},
    {'4', 0, "sur"},
    {'5', 0, "vers"},
    {'6', 0, "avec"},
    {'7', 0, "au sujet de"},
    {'8', 0, "pour"},
    {'9', 0, kDes},
    {'q', 0, "en"},
    {'r', 0, kPresDe},
    {'v', 0, kATravers},
    {'z', 0, "chez"},
    {'w', 0, "en faveur de"},
    {'i', 0, "contre"},
    {'!', 0, "devant"},
    {0, 0, kContinue},
    {'t', 0, ""},
    {'s', 0, "par"},
    {'a', 0, kAProposDe},
    {'b', 0, kApres},
    {'c', 0, kALegard},
    {'d', 0, "envers"},
    {'e', 0, "comme"},
    {'g', 0, "selon"},
    {'h', 0, kDApres},
    {'A', 0, kConformementA},
    {'B', 0, ""},
    {'C', 0, "pendant"},
    {'D', 0, "environ"},
    {'E', 0, "au cours de"},
    {'F', 0, kApres},
    {0, 0, ""},
};

// N counts the terminator: a buffer of 13 takes at most 12 characters, just enough for "en faveur
// de". A longer text is cut, and the result is terminated in either case.
template <std::size_t N> void CopyText(std::string_view text, char (&out)[N]) {
    const std::size_t n = std::min(text.size(), N - 1);
    std::memcpy(out, text.data(), n);
    out[n] = 0;
}

const SentenceItem *Item(const TranslationContext &context, int i) {
    if (IsValidItemIndex(context, i) == 0)
        return nullptr;
    return &(*context.sentenceItems)[static_cast<std::size_t>(i)];
}

// Code position k of item i; 0 for an item that is not there.
unsigned char P(const TranslationContext &context, int i, int k) {
    // Unsigned, so that code bytes from 0x80 up compare equal to constants such as 0xE9 where
    // plain char is signed.
    const SentenceItem *item = Item(context, i);
    return item == nullptr ? 0 : static_cast<unsigned char>(item->code[k]);
}

// A 0 from a missing item is in no set; the tests built on this rely on it.
bool In(unsigned char c, std::string_view set) {
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

} // namespace

int IsLiveItem(const TranslationContext &context, int i) {
    // The index test is needed as well: P gives 0 for a missing item, which is not 'N' and would
    // pass as live.
    return IsValidItemIndex(context, i) != 0 && P(context, i, kCodeDropped) != 'N' ? 1 : 0;
}

int SwapItems(TranslationContext &context, int a, int b) {
    if (IsValidItemIndex(context, a) == 0 || IsValidItemIndex(context, b) == 0)
        return 0;
    SentenceItems &items = *context.sentenceItems;
    std::swap(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)]);
    return 1;
}

// Works in two steps: the whole records change places, then the code characters outside 27 to 29
// are swapped back. The net effect is that text, paradigms and form codes move while class and
// features stay at their index.
int SwapItemTranslations(TranslationContext &context, int a, int b) {
    if (SwapItems(context, a, b) == 0)
        return 0;
    SentenceItem &x = (*context.sentenceItems)[static_cast<std::size_t>(a)];
    SentenceItem &y = (*context.sentenceItems)[static_cast<std::size_t>(b)];
    // The codes go back to their places; the marks 27 to 29 stay with the moved items.
    for (std::size_t k = 0; k < sizeof x.code; ++k)
        if (static_cast<int>(k) < kMarksFirst || static_cast<int>(k) > kMarksLast)
            std::swap(x.code[k], y.code[k]);
    return 1;
}

int RotateItems(TranslationContext &context, int a, int m, int e) {
    if (!(a <= m && m < e) || IsValidItemIndex(context, a) == 0 ||
        IsValidItemIndex(context, e) == 0)
        return 0;
    SentenceItems &items = *context.sentenceItems;
    // The block m+1..e comes to the front: with a = 2, m = 3, e = 5 the items 2 3 4 5 end up as 4
    // 5 2 3. Testing a and e is enough, since m lies between them.
    std::rotate(items.begin() + a, items.begin() + m + 1, items.begin() + e + 1);
    return 1;
}

// Looks back over one 'f' or 'd' only. For i = 2 with such an item at 1 the result is 0, which is
// not a valid item, so callers must test it.
int PreviousItemSkippingFD(const TranslationContext &context, int i) {
    if (i <= 1)
        return 0;
    const unsigned char c = P(context, i - 1, 0);
    return c == 'f' || c == 'd' ? i - 2 : i - 1;
}

int QuestionFollows(const TranslationContext &context, int i) {
    if (IsValidItemIndex(context, i) == 0)
        return 0;
    // Item i itself is looked at first, so a question mark at i gives 1. Other classes, a comma
    // among them, do not end the search.
    for (int k = i; k <= context.itemCount; ++k) {
        const unsigned char c = P(context, k, 0);
        if (c == '?')
            return 1;
        if (In(c, ".:;!"))
            return 0;
    }
    return 0;
}

// Not a pure query: a link that no other item shares is overwritten with a blank, so the next call
// for this item ends at the blank test without a search.
int FindPartnerItem(TranslationContext &context, int i) {
    if (IsValidItemIndex(context, i) == 0)
        return 0;
    const unsigned char link = P(context, i, kPartnerLink);
    if (link == '0' || link == ' ' || link == 0)
        return 0;
    for (int k = 1; k <= context.itemCount; ++k)
        if (k != i && P(context, k, kPartnerLink) == link)
            return k;
    (*context.sentenceItems)[static_cast<std::size_t>(i)].code[kPartnerLink] = ' ';
    return 0;
}

// The sub-class letters count here whatever the class is; IsItemClassTasp takes its shorter set
// only together with class '0'.
int IsItemClassTas(const TranslationContext &context, int i) {
    const unsigned char c = P(context, i, 0);
    const unsigned char s = P(context, i, 1);
    return In(c, "tas") || In(s, "sqrt\xA8l") || (c == 'n' && P(context, i, 4) == 's') ? 1 : 0;
}

int IsItemClassTasp(const TranslationContext &context, int i) {
    const unsigned char c = P(context, i, 0);
    return In(c, "tasp") || (c == '0' && In(P(context, i, 1), "sqrt")) ||
                   (c == 'n' && P(context, i, 4) == 's')
               ? 1
               : 0;
}

int IsItemClassTs(const TranslationContext &context, int i) {
    return In(P(context, i, 0), "ts") ? 1 : 0;
}

int IsItemClassTE(const TranslationContext &context, int i) {
    return P(context, i, 0) == 't' && P(context, i, 3) == 'e' ? 1 : 0;
}

int IsItemClassSOrNounS(const TranslationContext &context, int i) {
    const unsigned char c = P(context, i, 0);
    return c == 's' || (i > 1 && c == 'n' && P(context, i, 4) == 's') ? 1 : 0;
}

int IsItemAdjectiveLike(const TranslationContext &context, int i) {
    return P(context, i, 0) == 'a' || P(context, i, 1) == '9' ? 1 : 0;
}

int IsPronounRm(const TranslationContext &context, int i) {
    return P(context, i, 0) == 'm' && In(P(context, i, 5), "rm") && P(context, i, 12) != 'q' ? 1
                                                                                             : 0;
}

int IsPronounRmOrNounP(const TranslationContext &context, int i) {
    return IsPronounRm(context, i) != 0 || (P(context, i, 0) == 'n' && P(context, i, 6) == 'p') ? 1
                                                                                                : 0;
}

int IsThirdPluralPronoun(const TranslationContext &context, int i) {
    return P(context, i, 0) == 'm' && P(context, i, 3) == 'm' && P(context, i, 4) == '3' &&
                   P(context, i, 6) == 'p'
               ? 1
               : 0;
}

int IsMarkerHSubject(const TranslationContext &context, int i) {
    const unsigned char c = P(context, i, 0);
    return (c == 'n' && P(context, i, 6) == 'p') || (c == 'j' && P(context, i, 1) == 'r') ||
                   (c == 'm' && In(P(context, i, 6), "ip") && P(context, i, 1) != '3' &&
                    P(context, i, 7) != 's')
               ? 1
               : 0;
}

// The last alternative also reads item i - 1. For i = 1 that is item 0, which reads as 0, so the
// alternative fails without a special case.
int IsClassTFollower(const TranslationContext &context, int i) {
    const unsigned char c = P(context, i, 0);
    const unsigned char s = P(context, i, 1);
    return ((c == 'a' || s == '9') && P(context, i, 8) == 'c') ||
                   (c == 'd' && P(context, i, 6) == 'c') ||
                   (s == 'r' && In(P(context, i, 3), "ml") && P(context, i - 1, 0) == 't' &&
                    P(context, i - 1, 3) == '0')
               ? 1
               : 0;
}

// For the last item the neighbour reads as 0 and no alternative holds.
int NextItemGovernsCode(const TranslationContext &context, int i) {
    if (IsValidItemIndex(context, i) == 0)
        return 0;
    const unsigned char next = P(context, i + 1, 0);
    const unsigned char nextFeature = P(context, i + 1, 4);
    const unsigned char own = P(context, i, 7);
    // The set "\xA6" "4" is written as two literals because a hex escape takes in every hex digit
    // that follows; joined, the 4 would become part of the escape.
    return (next == '=' && In(own, "e\xE7h")) ||
                   (next == 'p' && nextFeature == 'm' &&
                    In(own, "\xA6"
                            "4")) ||
                   (next == 'p' && nextFeature == 't' && own == 'a')
               ? 1
               : 0;
}

int IsVerbFormCode(const char *code) {
    if (code == nullptr || code[0] == 0)
        return 0;
    const char sub = code[1];
    switch (code[0]) {
    case 'e':
    case 'i':
        return sub == '1' ? 1 : 0;
    case 'g':
        return sub == '1' || sub == '6' ? 1 : 0;
    case 'v':
        return sub >= '1' && sub <= '6' ? 1 : 0;
    case 'z':
        return sub == '6' ? 1 : 0;
    default:
        return 0;
    }
}

int MergeItemFeatures(const TranslationContext &context, char *code, int i) {
    if (code == nullptr || IsLiveItem(context, i) == 0)
        return 0;
    const char *item = Item(context, i)->code;
    // Positions 4 to 14 of the item land at 11 to 21 of the code, so the same feature has a
    // different number on each side.
    if (IsVerbFormCode(item) == 0)
        std::memcpy(code + 11, item + 4, 11);
    // This block copy must come before the single assignments: position 176 lies inside it and
    // gets the item's position 11 afterwards.
    std::memcpy(code + 30, item + 30, feframework::kCodeAreaSize - 30);
    code[23] = item[2];
    code[176] = item[11];
    code[28] = item[28];
    code[29] = item[29];
    code[27] = item[27];
    // A mark the code already has is kept. From '0' or blank it becomes the item's mark if that is
    // 1, 2, 4 or 6, else '0', so a blank does not remain.
    if (code[26] == '0' || code[26] == ' ')
        code[26] = In(static_cast<unsigned char>(item[26]), "1246") ? item[26] : '0';
    return 1;
}

// Positions 1 to 3 are tested so that a code that ends early is not read past its terminator.
int IsPrepositionCodeH(const char *code) {
    return code != nullptr && code[0] == 'p' && code[1] != 0 && code[2] != 0 && code[3] != 0 &&
                   code[4] == 'h'
               ? 1
               : 0;
}

int PrepositionForCode(char letter, std::int16_t &value, char (&text)[kPrepositionText + 1]) {
    value = 0;
    text[0] = 0;
    if (letter == 0)
        return 0;
    for (const Preposition &entry : kPrepositions) {
        // A letterless entry ends the search unless its text is "continue"; that one matches no
        // letter, as letter 0 was turned away above.
        if (entry.letter == 0 && entry.text != kContinue)
            break;
        if (entry.letter == letter) {
            value = entry.value;
            CopyText(entry.text, text);
            return 1;
        }
    }
    return 0;
}

// Finds '!' (devant) but not 's' (par), which stands behind "continue". Unlike PrepositionForCode
// it does not clear the outputs first, so a caller's default survives a 0 result.
int ItemPrepositionForCode(const TranslationContext &context, char letter, int i,
                           std::int16_t &value, char (&text)[kItemPrepositionText + 1]) {
    if (IsValidItemIndex(context, i) == 0 || letter == 0)
        return 0;
    for (const Preposition &entry : kPrepositions) {
        if (entry.letter == 0)
            break;
        if (entry.letter == letter) {
            value = entry.value;
            CopyText(entry.text, text);
            return 1;
        }
    }
    return 0;
}

} // namespace efxlat
