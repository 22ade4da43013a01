#include "wordclass/quantity_words.h"

#include "clause/clause_access.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "platform/oem_literal.h"
#include "wordclass/function_word_families.h"
#include "wordclass/function_words.h"
#include "wordclass/homonyms_xyz.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kF8 = '\xF8';
constexpr auto kA = platform::oem850("à");
// The alternatives of a word used as a pronoun or a quantifier, and those of a determiner.
constexpr char kPronounMarkers[] = "}_\xF8\\";
constexpr char kDeterminerMarkers[] = ">\xB1";
constexpr char kPluralPronounCode[] = "m00m3m00p0";

std::int16_t Index(int i) {
    return static_cast<std::int16_t>(i);
}

void Say(TranslationContext &context, int i, const char *text) {
    SetItemTranslation(context, i, kLiteral, 0, text);
}

bool IsFunctionWordOf(const TranslationContext &context, int k, char sub) {
    return Cls(context, k) == '0' && Sub(context, k) == sub;
}

// The literal word goes in front of every alternative of item k.
void PutWordBefore(TranslationContext &context, int k, const char *word) {
    if (Valid(context, k))
        PrependWordToGroups(context, k, word, kLiteral, 0);
}

void KeepLiteralGroups(TranslationContext &context, int i) {
    verbgroup::SelectVariantsByParadigm(context, i, 31999, 32001, '1');
}

// A comparative follows: an adjective or adverb of comparison, or a 'y' homonym read so.
bool ComparativeFollows(TranslationContext &context, int i) {
    const int n = i + 1;
    return (IsItemAdjectiveLike(context, n) != 0 && At(context, n, 8) == 'c') ||
           (Cls(context, n) == 'y' && Sub(context, n) == 'a' && At(context, n, 20) == 'c') ||
           (Cls(context, n) == 'd' && At(context, n, 6) == 'c');
}

// The word at a group's end: a pronoun, an adverb or the quantifier before "of".
void QuantityAtGroupEnd(TranslationContext &context, int i) {
    const char kind = At(context, i, 4);
    if (In(kind, "\xA8l"))
        verbgroup::SelectVariantsByParadigm(context, i, 31000, 32001, '1');
    if (Cls(context, i + 1) == 'p' && At(context, i + 1, 4) == 'h') {
        KeepGroupsWithAnyMarker(context, i, kPronounMarkers, 0);
        if (kind == 's')
            Put(context, i, 13, 's');
        SetCodePrefix(context, i, kQuantifierCode);
        Put(context, i, 7, '0');
    } else if (At(context, i, 3) == 'm') {
        KeepGroupsWithAnyMarker(context, i, kPronounMarkers, 0);
        SetCodePrefix(context, i, kPluralPronounCode);
    } else if (kind == 'l') {
        SetCodePrefix(context, i, "d0");
        if (IsItemClassTE(context, i - 1) != 0)
            PutWordBefore(context, i, "un");
    } else {
        SetCodePrefix(context, i, kind == 'e' && Cls(context, i + 1) == '=' ? "a0" : "d0");
    }
    if (At(context, i, 4) == 's') {
        SelectMarkedGroup(context, i, kF8, 1, nullptr);
        verbgroup::SetFirstFormCode(context, i, 5);
    }
    Put(context, i, 12, 'q');
    CommitFunctionWord(context, i);
}

// "little" as the adjective «petit» before a noun or after a determiner, or «un peu» after
// "a" without a noun; true when the word was committed here (else the last step decides).
bool LittleAsAdjective(TranslationContext &context, int i) {
    bool adjective = false;
    if ((Cls(context, i + 1) == 'n' || Sub(context, i + 1) == '8') &&
        At(context, i + 1, 6) == 'p') {
        adjective = true;
    } else if (Cls(context, i - 1) == 't') {
        if (IsNounAt(context, i + 1) != 0 ||
            (IsGroupEndAfter(context, i + 1) == 0 && IsAdjectiveAt(context, i + 1) != 0)) {
            adjective = true;
        } else if (At(context, i - 1, 3) == 'e') {
            // "a little" without a noun: «un peu», the article saying nothing.
            SetCodePrefix(context, i, "d000000000");
            PutWordBefore(context, i, "un");
            SetCodePrefix(context, i - 1, "d0");
            CommitFunctionWord(context, i);
            return true;
        }
    } else if (IsItemClassTs(context, i - 1) != 0 || In(Cls(context, i - 1), "pa")) {
        adjective = true;
    }
    if (!adjective)
        return false;
    SetItemTranslation(context, i, 61, 1, "petit");
    SetCodePrefix(context, i, "a000b00000");
    CommitFunctionWord(context, i);
    return true;
}

// The last step: after a determiner the word goes in front of it; before a noun of the
// kinds 'b', 'y' or 0xE8 it becomes «quelques» on the noun, else the quantifier; an adverb
// of excess before it says «trop».
void QuantifierOrQuelques(TranslationContext &context, int *walk) {
    int w = *walk;
    if (Cls(context, w - 1) == 's' && SwapItems(context, w - 1, w) != 0) {
        --*walk;
        --w;
        // The determiner's entry goes: it is handled and committed again after the word. Only
        // its own entry goes, so that no other item's entry is lost.
        ClauseState &clause = context.clause;
        const int last = clause.sequenceLength;
        if (last > 0 && last <= kSequenceCapacity &&
            clause.sequenceItem[static_cast<std::size_t>(last)] == w)
            --clause.sequenceLength;
    }
    if (Cls(context, w + 1) == 'n' && In(At(context, w + 1, 5), "by\xE8")) {
        if (At(context, w, 4) != 'q') {
            Say(context, w, "");
            PutWordBefore(context, w + 1, "quelques");
            Put(context, w, 0, Cls(context, w - 1) == 'a' ? 'a' : 's');
        } else {
            SetCodePrefix(context, w, kQuantifierCode);
        }
    } else {
        SetCodePrefix(context, w, kQuantifierCode);
    }
    if (Cls(context, w - 1) == 'd' && At(context, w - 1, 4) == 'c')
        Say(context, w - 1, "trop");
    CommitFunctionWord(context, w);
}

} // namespace

void SmallQuantityWord(TranslationContext &context, int *walk) {
    const int i = *walk;
    const char quote = At(context, i, 28);
    const char casing = At(context, i, 29);
    const char kind = At(context, i, 4);
    if (IsFunctionWordOf(context, i + 1, 'r')) {
        // "a little more": the next word is the quantifier, this one «un peu».
        SetCodePrefix(context, i + 1, kQuantifierCode);
        if (In(kind, "sl"))
            Say(context, i, "un peu");
        SetCodePrefix(context, i, "d0");
        Put(context, i, 4, '0');
        CommitFunctionWord(context, i);
        return;
    }
    if (ComparativeFollows(context, i)) {
        SetCodePrefix(context, i, "d0");
        if (kind == 'l')
            Say(context, i, "un peu");
        else if (kind == 's')
            Say(context, i, "quelque peu");
        Put(context, i, 4, '0');
        if (Cls(context, i + 1) == 'y') {
            DropVerbVariants(context, Index(i + 1));
            DropAdjectiveVariants(context, Index(i + 1));
            Put(context, i + 1, 0, 'd');
            Put(context, i + 1, 6, 'c');
        }
        CommitFunctionWord(context, i);
        return;
    }
    if (kind == 'e' && (IsItemAdjectiveLike(context, i - 1) != 0 ||
                        (Cls(context, i - 1) == 'd' && In(At(context, i - 1, 6), "gx")))) {
        // "big enough": «assez grand», the word before the adjective.
        SetCodePrefix(context, i, "d000000000");
        SwapItems(context, i - 1, i);
        CommitFunctionWord(context, i);
        return;
    }
    if (IsGroupEndAfter(context, i) != 0 || Cls(context, i + 1) == 't' ||
        Sub(context, i + 1) == '2') {
        QuantityAtGroupEnd(context, i);
        return;
    }
    if (kind == 'l') {
        if (LittleAsAdjective(context, i))
            return;
    } else if (kind == 's') {
        if (Cls(context, i + 1) == 'h' || In(At(context, i + 1, 19), "u\xED")) {
            SetCodePrefix(context, i, "s000o00000");
            Say(context, i, "environ");
        } else {
            SetCodePrefix(context, i, "sq00o00000");
            SetCodeMarks(context, i, quote, casing);
            KeepGroupsWithAnyMarker(context, i, kDeterminerMarkers, 1);
        }
        CommitFunctionWord(context, i);
        return;
    }
    QuantifierOrQuelques(context, walk);
}

namespace {

// The word before an adjective, an adverb, a participle or a comparative homonym, or "most"
// after an article at a group's end: the superlative.
bool SuperlativeFollows(TranslationContext &context, int i) {
    const int n = i + 1;
    const char c = Cls(context, n);
    const char s = Sub(context, n);
    return (c == 'a' && At(context, n, 6) != 'n') || In(c, "-d") ||
           (s == '8' && At(context, n, 14) == 'g') || IsFunctionWordOf(context, n, '9') ||
           (c == 'y' && s == 'v' && At(context, n, 20) == 'g') || (c == 'g' && In(s, "f3p")) ||
           In(c, "ze") ||
           (i > 1 && In(At(context, i, 3), "st") && Cls(context, i - 1) == 't' &&
            IsGroupEndOrArticleAfter(context, i) != 0);
}

// «le plus» before an adjective or adverb; before a 'z' or 'e' homonym the homonym takes its
// adjective reading (the walk skips a 'z' word, which is committed here).
void Superlative(TranslationContext &context, int *walk, char kind) {
    const int i = *walk;
    const bool most = In(kind, "st");
    if (Cls(context, i + 1) == 'd') {
        SetCodePrefix(context, i, most ? "d100000s00" : "d100000c00");
        if (Cls(context, i - 1) != 't' && most)
            PutWordBefore(context, i, "le");
        Put(context, i, 5, 'd');
    } else {
        const char code[] = {'a', 'm', '0', '0', '0', '0', '0', '0', kind, '0', '\0'};
        SetCodePrefix(context, i, code);
        KeepAdjectiveVariants(context, Index(i));
    }
    KeepAdjectiveVariants(context, Index(i + 1));
    KeepLiteralGroups(context, i);
    if (In(Cls(context, i + 1), "ze")) {
        CommitFunctionWord(context, i);
        if (Cls(context, i + 1) == 'e') {
            Put(context, i + 1, 0, 'a');
            return;
        }
        *walk = i + 1;
        ResolveXYZReading(context, i + 1, 'a');
        return;
    }
    if (IsGroupEndAfter(context, i) == 0)
        SetCodePrefix(context, i + 1, "a0");
    CommitFunctionWord(context, i);
}

// "more than" and "most" at a group's end: «le plus», or «de»/«que» on "than".
void MostAtGroupEnd(TranslationContext &context, int i, char kind) {
    const int count = context.itemCount;
    if (Cls(context, i + 1) == 'm') {
        SetCodePrefix(context, i, "d0000");
    } else {
        SetCodePrefix(context, i, "d1000");
        if (In(kind, "st"))
            PutWordBefore(context, i, "le");
    }
    const int n = i + 2;
    const bool quantityAfter = Cls(context, n) == 'h' || In(At(context, n, 19), "u\xED");
    if (Cls(context, i + 1) == 'p' && At(context, i + 1, 4) == '8' &&
        (quantityAfter || (n <= count && IsItemClassTE(context, n) != 0))) {
        SetCodePrefix(context, i + 1, "d0000w00");
        Put(context, i, 5, 'w');
        const bool de = quantityAfter || ReadingFeatureN2(context, Index(n)) == '&' || n >= count ||
                        IsItemClassTE(context, n) == 0 ||
                        In(ReadingFeatureN3(context, Index(n + 1)), "tu&\xED");
        Say(context, i + 1, de ? "de" : "que");
    }
    CommitFunctionWord(context, i);
}

} // namespace

void MostWord(TranslationContext &context, int *walk) {
    const int i = *walk;
    const char kind = At(context, i, 3);
    if (SuperlativeFollows(context, i)) {
        Superlative(context, walk, kind);
        return;
    }
    if (IsFunctionWordOf(context, i + 1, 'p')) {
        // "most like": «ressembler à».
        Say(context, i + 1, kA.data());
        SetCodePrefix(context, i + 1, "p0");
        Put(context, i + 1, 4, '0');
        Put(context, i + 1, 5, '0');
        SetItemTranslation(context, i, 141, 40, "ressembl");
        SetCodePrefix(context, i, "gd000000000i000");
    } else if (kind == 'm' && Cls(context, i - 1) == 'h') {
        // "two more": «encore deux».
        SetCodePrefix(context, i, "a0");
        Say(context, i, "@");
        PutWordBefore(context, i - 1, "encore");
    } else if (Cls(context, i + 1) == 'p' && At(context, i + 1, 4) == 'h') {
        if (In(kind, "st"))
            Say(context, i, "la plupart");
        SetCodePrefix(context, i, kQuantifierCode);
        Put(context, i, 6, '&');
    } else if (IsGroupEndAfter(context, i) != 0 || Cls(context, i + 1) == 't' ||
               Cls(context, i - 1) == 'f') {
        MostAtGroupEnd(context, i, kind);
        return;
    } else if (i > 2 && At(context, i, 4) == 'c' && Cls(context, i - 2) == 'h' &&
               Cls(context, i - 1) == 'c' && At(context, i - 1, 4) == 'e') {
        // "two or more": «deux ou plusieurs».
        if (kind == 'm')
            Say(context, i, "plusieurs");
        SetCodePrefix(context, i, "h00m5     ");
    } else {
        if (In(kind, "st"))
            Say(context, i, "la plupart");
        SetCodePrefix(context, i, kQuantifierCode);
        Put(context, i, 6, '&');
    }
    CommitFunctionWord(context, i);
}

} // namespace efxlat
