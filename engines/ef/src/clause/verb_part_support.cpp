/*
 * Finishes the groups that follow a verb by writing directly into the items' codes, form codes and
 * translations. The four operations do not call one another; each turns a group number into items
 * through the group's head, its value item and the previous group's head, and then edits those
 * items. Negation and the object's case pass through the shared transfer state, while the verb's
 * demands come from its code PC or from a letter. Small words are put in front with
 * PrependWordToGroups, so the order of prepending and setting form codes matters.
 */
#include "clause/verb_part_support.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "wordclass/verb_group_items.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr int kSlotFlag = 1000;

// The first item of group g: the item after the previous group's head.
int FirstItemOf(const TranslationContext &context, int g) {
    return HeadOf(context, g - 1) + 1;
}

// The item's text begins with the word, followed by '#', a blank, byte 1 or nothing.
bool BeginsWithWord(const TranslationContext &context, int i, const char *word) {
    // The check on the next character keeps longer words out: "de" matches "de#" and "de la" but
    // not "des".
    const char *text = TextOf(context, i);
    const std::size_t n = std::strlen(word);
    if (std::strncmp(text, word, n) != 0)
        return false;
    const char next = text[n];
    return next == '\0' || next == '#' || next == ' ' || next == '\x01';
}

bool VerbPart(std::int16_t paradigm) {
    const int base = Tables().bounds.verbBase;
    return paradigm > base && paradigm < Tables().bounds.verbEnd + 1 && IsVerbParadigm(paradigm);
}

// A form code above 1000 carries a flag that must survive the new slot: with slot 6, 1036 becomes
// 1006 and 36 becomes 6.
std::int16_t KeepFlag(std::int16_t old, int slot) {
    return static_cast<std::int16_t>(old > kSlotFlag ? slot + kSlotFlag : slot);
}

} // namespace

void MarkNegatedObjectVerb(TranslationContext &context, int V, char *PC) {
    TransferState &t = context.transfer;
    if (t.complementMark == ' ' && t.negationBeforeVerb == 1) {
        const int head = HeadOf(context, V);
        Put(context, head, 26, '1');
        if (ValueOf(context, V) != head)
            Put(context, ValueOf(context, V), 26, '`');
        // Clearing the flag spends the negation, so a later call cannot mark a second verb with
        // it.
        t.negationBeforeVerb = 0;
        if (t.complementGroup != 0) {
            const int first = FirstItemOf(context, t.complementGroup);
            if (Valid(context, first) &&
                std::strcmp(TextOf(context, first), "n'importe quel#") == 0)
                SetItemTranslation(context, first, kLiteral, -1, "de");
        }
    }
    // Runs with or without a negation. One complement turns 'f' into 'd' and 'b' into 's', and any
    // other letter into '0'; a second complement leaves '0' whatever the letter was.
    if (t.complementGroup != 0 && PC != nullptr) {
        if (t.secondComplementGroup != 0)
            PC[15] = '0';
        else
            PC[15] = PC[15] == 'f' ? 'd' : PC[15] == 'b' ? 's' : '0';
    }
}

void AgreeParticipleAndArticle(TranslationContext &context, int a, char number, char gender) {
    const SubClauseLevel &level = Current(context);
    // The alternatives are selected before the form codes are written, so agreement is applied to
    // the pairs as the selection leaves them.
    if (level.subjectGroup > 0 &&
        IsMarkerHSubject(context, HeadOf(context, level.subjectGroup)) != 0)
        SelectMarkedGroup(context, a, '\xFB', 1, nullptr);
    else
        verbgroup::ResolveGroupMarkers(context, a, ' ', true);
    SelectGroupsByFollower(context, a);
    SentenceItem *item = Item(context, a);
    if (item == nullptr)
        return;
    const bool plural = number == 'm';
    const bool feminine = gender == 'f';
    // A paradigm of 0 ends the pairs. Number 'm' with gender 'f' gives 6 to an adjective and 39 to
    // a verb part; any other number counts as singular and any other gender as masculine.
    for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k) {
        const std::int16_t p = item->paradigms[k];
        if (IsAdjectiveParadigm(p) != 0)
            item->formCodes[k] = plural ? (feminine ? 6 : 5) : (feminine ? 4 : 2);
        else if (IsVerbParadigm(p) != 0)
            item->formCodes[k] = plural ? (feminine ? 39 : 37) : (feminine ? 38 : 36);
    }
    const char *code = item->code;
    const bool possessed = code[4] == 'p' || code[8] == 's' ||
                           (!In(code[194], "0 ") && (code[190] == 'p' || code[193] == 's'));
    if (!possessed)
        return;
    if (item->code[8] == 's')
        item->code[8] = '0';
    if (item->code[4] == 'p')
        item->code[4] = '0';
    // Without a subject group the article stays "le" whatever the number and gender; otherwise
    // plural is tested first, so a feminine plural takes "les".
    const char *article = "le";
    if (level.subjectGroup != 0)
        article = plural ? "les" : feminine ? "la" : "le";
    PrependWordToGroups(context, a, article, kLiteral, 0);
    if (Valid(context, a - 1) && Cls(context, a - 1) == 't')
        Put(context, a - 1, 0, 's');
}

void AgreeInfinitiveComplement(TranslationContext &context, const char *PC, int g) {
    const int value = ValueOf(context, g);
    int e = HeadOf(context, g);
    // When the head's position 194 is set, the verb is looked for backwards from the item before
    // the head. With value item 5 and head 9, items 8, 7 and 6 are tried, and 5 is taken if none
    // is of class 'v', 'i' or 'e'.
    if (!Valid(context, e) || !In(At(context, e, 194), "0 ")) {
        if (HeadOf(context, g) - 1 < value)
            return;
        int found = value;
        for (int k = HeadOf(context, g) - 1; k > value; --k)
            if (In(Cls(context, k), "vie")) {
                found = k;
                break;
            }
        e = found;
    }
    const int f = (!In(PC[26], " 0") && PC[26] != 0) || In(PC[12], "dc") ? 34 : 6;
    const int vb = Tables().bounds.verbBase;
    const int head = HeadOf(context, g);
    if (Valid(context, head) && At(context, head, 5) == '0') {
        // Only the first verb part from the value item to e changes here; the return leaves the
        // later ones alone.
        if (At(context, head, 6) == 'p') {
            for (int k = value; k <= e; ++k)
                if (SentenceItem *item = Item(context, k))
                    for (int j = 0; j < feframework::kRecordPairs && item->paradigms[j] != 0; ++j)
                        if (VerbPart(item->paradigms[j])) {
                            item->formCodes[j] = KeepFlag(item->formCodes[j], f);
                            return;
                        }
            return;
        }
        SentenceItem *item = Item(context, e);
        if (item == nullptr)
            return;
        if (PC[3] == 'p') {
            // The first paradigm is read before the auxiliary is prepended, because it decides
            // which one: vb + 150 to vb + 159 take vb + 100, all others vb + 101.
            const int p0 = item->paradigms[0];
            const int aux = p0 > vb + 149 && p0 < vb + 160 ? vb + 100 : vb + 101;
            PrependWordToGroups(context, e, "", static_cast<std::int16_t>(aux), 3);
            bool first = true;
            for (int j = 0; j < feframework::kRecordPairs && item->paradigms[j] != 0; ++j) {
                // Pairs before the first verb part stay as they are, that part takes f, and every
                // pair after it takes 36, whether or not it is a verb.
                if (first && VerbPart(item->paradigms[j])) {
                    item->formCodes[j] = KeepFlag(item->formCodes[j], f);
                    first = false;
                } else if (!first) {
                    item->formCodes[j] = KeepFlag(item->formCodes[j], 36);
                }
            }
            return;
        }
        for (int j = 0; j < feframework::kRecordPairs && item->paradigms[j] != 0; ++j)
            if (VerbPart(item->paradigms[j]))
                item->formCodes[j] = KeepFlag(item->formCodes[j], f);
        return;
    }
    if (PC[3] == 'p') {
        if (At(context, head, 6) == 'p')
            for (int k = value; k <= e; ++k)
                if (Cls(context, k) == 'v' && Sub(context, k) == '6') {
                    SetItemTranslation(context, k, kLiteral, 0, "");
                    break;
                }
        // The 36 is set before the auxiliary is prepended, so this loop cannot overwrite the form
        // f that the auxiliary brings with it.
        for (int k = value; k <= e; ++k)
            if (SentenceItem *item = Item(context, k))
                for (int j = 0; j < feframework::kRecordPairs && item->paradigms[j] != 0; ++j)
                    if (IsVerbParadigm(item->paradigms[j]) != 0)
                        item->formCodes[j] = KeepFlag(item->formCodes[j], 36);
        PrependWordToGroups(context, value, "", static_cast<std::int16_t>(vb + 101),
                            static_cast<std::int16_t>(f));
        return;
    }
    // Item e itself is not searched, and only an unflagged form code of exactly 41 in the first
    // pair is replaced.
    for (int k = value; k < e; ++k)
        if (SentenceItem *item = Item(context, k))
            if (IsVerbParadigm(item->paradigms[0]) != 0 && item->formCodes[0] == 41) {
                item->formCodes[0] = static_cast<std::int16_t>(f);
                return;
            }
}

int PrefixInfinitivePreposition(TranslationContext &context, char letter, int g, int c) {
    const int first = FirstItemOf(context, g);
    if (letter == 'p') {
        PrependWordToGroups(context, first, "pour", kLiteral, 0);
        return 1;
    }
    // Byte 85 hex is «à» in code page 850. The letters pair the infinitive's word with the
    // complement's: 'f' gives «à» and «à», 'g' «de» and «à», 'h' «à» and «de», 'j' «de» and «de»;
    // 'x' and 'y' affect the infinitive alone.
    const char *word = In(letter, "xfh") ? "\x85" : In(letter, "ygj") ? "de" : nullptr;
    if (word == nullptr)
        return 0;
    PrependWordToGroups(context, first, word, kLiteral, 0);
    if (!In(letter, "fghj"))
        return 1;
    if (c != 0) {
        const char *second = In(letter, "fg") ? "\x85" : "de";
        const int target = FirstItemOf(context, c);
        // A complement that already begins with the preposition does not get it twice.
        if (!BeginsWithWord(context, target, second))
            PrependWordToGroups(context, target, second, kLiteral, 0);
    }
    // This depends on the object group and not on c, so the case letter is set even when no
    // complement group was passed.
    if (context.transfer.objectGroup != 0)
        context.transfer.objectCaseLetter = In(letter, "fg") ? 'a' : 'd';
    return 1;
}

} // namespace efxlat
