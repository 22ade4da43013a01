/*
 * Applies fixed rules to single nouns by reading the code characters of the item and its
 * neighbours, then rewriting texts and codes in place. HandleNounItem picks the rule: two fixed
 * phrases first, then TimesNoun or TimeMark for nouns with 't' at position 6, and the name mark
 * for the rest. HandleNounClass7 settles a word that is both noun and verb, so that the walk can
 * dispatch it again. The rules communicate through the codes, so a mark moved or cleared here
 * changes what a later reader of that position sees.
 */
#include "wordclass/noun_items.h"

#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/function_words.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <cstring>

namespace efxlat {

using namespace verbgroup;

namespace {

constexpr auto kFacon = platform::oem850("façon");
constexpr auto kADemi = platform::oem850("à demi");
// These marks are char constants so that they compare equal to code characters whether char is
// signed or not.
constexpr char kC5 = '\xC5';
constexpr char kE2 = '\xE2';
constexpr char kE4 = '\xE4';
constexpr char kEF = '\xEF';
// The feminine noun paradigms of the inflection table: «façon», «façons» and the invariable
// «fois».
constexpr std::int16_t kFeminineParadigm = 4;
constexpr std::int16_t kFoisParadigm = 2;
constexpr std::int16_t kChaqueParadigm = 62;
constexpr std::int16_t kCeParadigm = 82;
constexpr std::int16_t kKeepSlot = -1;
// The time marks of code position 5, and the first three of them, which look at the article.
constexpr char kTimeMarks[] = "yb\xA3\xA1"
                              "a\xE8";
// Of the six time marks, these are the ones for which TimeMark has special treatment after an
// article.
constexpr char kArticleTimeMarks[] = "yb\xE8";

// Without the zero test strchr would match the terminator, and a missing neighbour would seem to
// belong to every set.
bool InSet(char c, const char *set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}
// An invalid item reads as '\0', so the rules can look two items either way without a bounds
// check. Tests with != therefore succeed on a missing item.
char C(const TranslationContext &context, int k, int p) {
    return Valid(context, k) ? CodeAt(context, k, p) : '\0';
}
char Cls(const TranslationContext &context, int k) {
    return C(context, k, 0);
}
char Sub(const TranslationContext &context, int k) {
    return C(context, k, 1);
}

// The 0xEF noun: «fois» after a number, «chaque fois», «cette fois», «ce» before it.
void TimesNoun(TranslationContext &context, int i, int start) {
    // Both classes are read before any edit. An article turned into «ce» below gets class 's', but
    // prev still holds 't', so the determiner rules further down do not take it for their own.
    const char prev = Cls(context, i - 1);
    const char next = Cls(context, i + 1);
    if (i > 1 && prev == 't' &&
        ((next == 'j' && C(context, i + 1, 4) == 'h') ||
         (Cls(context, i - 2) == 'p' && C(context, i - 2, 4) == 'z' && InSet(next, "pvc,.-") &&
          IsPrepositionCodeH(CodeOf(context, i + 1)) == 0))) {
        SetText(context, i - 1, "ce", kCeParadigm, 1);
        PutCode(context, i - 1, 0, 's');
    }
    const char prev2 = Cls(context, i - 2);
    if (i > 1 && ((prev == 'h' && Sub(context, i - 1) != 'q') || (prev2 == 'h' && prev == 'a') ||
                  (prev == 'a' && C(context, i - 1, 6) == 'q') ||
                  (prev == 'n' && C(context, i - 1, 5) == '&'))) {
        // There is no return here: the rules for "every time" are still tried and may set the text
        // again.
        SetText(context, i, "fois", kFoisParadigm, C(context, i, 3) == 'e' ? 1 : 2);
        TimesNounHook(context, i);
    }
    // A full stop or colon two items on ends the rules early and leaves the mark at position 5 in
    // place.
    if (InSet(Cls(context, i + 2), ".:"))
        return;
    if (i > 1 && ((prev == 'a' && InSet(C(context, i - 1, 6), "tq")) ||
                  (prev == 'a' && Sub(context, i - 1) == 'r') ||
                  (prev == 's' && C(context, i - 1, 6) == 't') ||
                  (prev == 'y' && Sub(context, i - 1) == 'v' && C(context, i - 1, 18) == 't'))) {
        // "every time": «chaque fois», and «que» before the clause it opens.
        if (prev == 's')
            SetText(context, i - 1, "chaque", kChaqueParadigm, 3);
        SetText(context, i, "fois", kFoisParadigm, 1);
        if (Valid(context, i + 1)) {
            if (next == '\xAF') {
                // The next item itself becomes the conjunction «que», so no part has to be added
                // to the noun.
                SetText(context, i + 1, "que", kLiteral, 0);
                PutCode(context, i + 1, 0, 'j');
                PutCode(context, i + 1, 1, '0');
            } else if (InSet(next, "tmn") ||
                       (C(context, i + 1, 27) == 'N' && InSet(C(context, i + 1, 29), "LC"))) {
                SetText(context, i, "fois", kFoisParadigm, 1);
                // The next word opens the clause and must keep its own text, so «que» is attached
                // to the noun as an extra part.
                AppendPartToGroupsIf(context, i, "que", kLiteral, 0, 0);
                PutCode(context, i, 1, 'g');
                PutCode(context, i, 8, kEF);
            }
        }
        // With '0' at position 5 the noun no longer matches 0xEF, so another visit would not run
        // these rules again.
        PutCode(context, i, 5, '0');
        return;
    }
    // The item before the determiner must not be of class 'p' or sub-class 'l', unless it is the
    // start item. When it is one of these, the noun falls through to the general case at the end.
    if (i > 1 && prev == 's' && C(context, i - 1, 4) == 'c' &&
        (i - 2 == start || i - 2 < 1 ||
         (Cls(context, i - 2) != 'p' && Sub(context, i - 2) != 'l'))) {
        // "this time": the adverb «cette fois»; the determiner says nothing.
        PutCode(context, i - 1, 0, 'd');
        SetCodePrefix(context, i, "d00t0000");
        SetText(context, i, "cette fois", kLiteral, 0);
        SetText(context, i - 1, "", kLiteral, 0);
        return;
    }
    PutCode(context, i, 5, '0');
    PutCode(context, i, 11, kE2);
}

// The other nouns of time: their mark goes to position 12 for the later passes.
void TimeMark(TranslationContext &context, int i) {
    const char m = C(context, i, 5);
    const char prev = Cls(context, i - 1);
    // Moving clears position 5, unlike the branch further down that copies the mark to position 12
    // and keeps it at 5 as well. A mark 'a' gives '0' at 5 and 'a' at 12.
    const auto move = [&] {
        PutCode(context, i, 12, m);
        PutCode(context, i, 5, '0');
    };
    // Three things count as an article: any word of class 'h', a 't' word with 'e' at position 3,
    // and an 's' word of sub-class '3' or 'q'.
    const bool article = prev == 'h' || (prev == 't' && C(context, i - 1, 3) == 'e') ||
                         (prev == 's' && InSet(Sub(context, i - 1), "3q"));
    if (i > 1 && InSet(m, kArticleTimeMarks) && article) {
        const char s1 = Sub(context, i + 1);
        if (Valid(context, i + 1) && ((s1 == 'l' && C(context, i + 1, 4) == 's') ||
                                      (Cls(context, i + 1) == 'd' && C(context, i + 1, 5) == 'j') ||
                                      (C(context, i + 1, 11) == 'j' && s1 == '9'))) {
            // The following word decides first, so this wins over a verb before the article. The
            // old mark is replaced and not saved at position 12.
            PutCode(context, i, 5, C(context, i + 1, 5) == 'j' ? '*' : '\xA3');
        } else if (i > 2 && (Cls(context, i - 2) == 'v' || C(context, i - 2, 13) == 'r')) {
            // After a verb and an article the noun loses its mark altogether, with no copy at
            // position 12.
            PutCode(context, i, 5, '0');
        } else if (prev == 't' || (i > 2 && Cls(context, i - 2) == 's')) {
            // The mark stays where the article rules read it.
        } else {
            move();
        }
        return;
    }
    if (i > 1 &&
        ((prev == 'a' && C(context, i - 1, 6) == 't') ||
         (prev == 't' && C(context, i - 1, 3) != 'e' && i > 2 && Cls(context, i - 2) == 'p') ||
         (prev == 's' && C(context, i - 1, 3) == 'e') ||
         (prev == 's' && InSet(C(context, i - 1, 4), "heo")) ||
         (prev == 'y' && Sub(context, i - 1) == 'v' && C(context, i - 1, 18) == 't') ||
         prev == 'p' || Sub(context, i - 1) == 'l')) {
        PutCode(context, i, 12, m);
        // The comparison is exact and includes the '#'; the neighbour's own position 4 is cleared
        // only for this text.
        if (std::strcmp(TextOf(context, i - 1), "derni#") == 0)
            PutCode(context, i - 1, 4, '0');
        return;
    }
    move();
}

} // namespace

void TimesNounHook(TranslationContext &, int) {}

// The order matters, as each rule returns when it has applied. A noun with 't' at position 6 never
// reaches the name mark, even when its mark at position 5 is in neither group.
void HandleNounItem(TranslationContext &context, int i, int clauseStart) {
    if (!Valid(context, i))
        return;
    const char mark = C(context, i, 5);
    const char next = Cls(context, i + 1);
    if (mark == kE4 && next == '=' && InSet(Cls(context, i + 2), "viy")) {
        // "the way to do": «la façon de faire».
        SetText(context, i, kFacon.data(), kFeminineParadigm, kKeepSlot);
        return;
    }
    if (mark == kC5 &&
        (next == 'g' || (InSet(next, "zea") && IsGroupEndOrArticleAfter(context, i + 1) != 0))) {
        // The new prefix changes the class to 'd' and puts '0' over the mark, so the item no
        // longer counts as a noun in later class tests.
        SetCodePrefix(context, i, "d000000000");
        SetText(context, i, kADemi.data(), kLiteral, 0);
        return;
    }
    if (C(context, i, 6) == 't') {
        if (mark == kEF)
            TimesNoun(context, i, clauseStart);
        else if (InSet(mark, kTimeMarks))
            TimeMark(context, i);
        return;
    }
    // The name mark: a capitalised noun inside the clause between words in lower case.
    if (i <= clauseStart + 1 || InSet(C(context, i - 1, 29), "LC") ||
        !InSet(C(context, i, 29), "LC") || InSet(C(context, i + 1, 29), "LC") ||
        C(context, i, 8) == 'p' || C(context, i, 6) == 'g')
        return;
    // With clauseStart 4, item 6 is the first that can get the mark. A missing neighbour counts as
    // lower case, so the last item qualifies too. A 'p' at position 8 is left as it is.
    PutCode(context, i, 8, 'g');
}

void HandleNounClass7(TranslationContext &context, int *i) {
    if (i == nullptr)
        return;
    const int k = *i;
    if (Valid(context, k)) {
        const char prev = Cls(context, k - 1);
        const char next = Cls(context, k + 1);
        bool noun = true;
        // This test comes first so that the following word cannot turn the noun into a verb. If
        // none of the tests applies, the noun reading stands as well.
        if (k > 1 && prev == 'v' && C(context, k, 3) == 'm') {
            noun = true;
        } else if (prev == 'm' &&
                   (C(context, k - 1, 5) == 'r' ||
                    (C(context, k - 1, 5) == 'm' && !(k > 2 && Cls(context, k - 2) == 'v')))) {
            noun = false;
        } else if (InSet(next, "ts") || (next == '0' && Sub(context, k + 1) == 't') ||
                   (next == 'm' && C(context, k + 1, 5) == 'o')) {
            // Before a word that can open an object, the noun reading needs a 't', 's', 'p' or 'a'
            // word in front; with anything else there the verb is kept.
            noun = InSet(prev, "tspa");
        }
        if (noun) {
            KeepReadingN(context, static_cast<std::int16_t>(k));
            PutCode(context, k, 9, '0');
            PutCode(context, k, 10, '0');
        } else {
            KeepReadingV(context, static_cast<std::int16_t>(k));
        }
    }
    // The step back is taken for an invalid item too, so the caller's position always drops by
    // one, from 5 to 4 for instance.
    --*i;
}

} // namespace efxlat
