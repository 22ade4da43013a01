/*
 * Rewrites the French of verb groups that cannot be rendered word for word: imperatives and verbs
 * before their subject, "here" and "there" with a verb, inverted "there is", and a verb replaced
 * by "regretter". The functions take group or verb numbers of the current clause and turn them
 * into items through H and VerbItemOf, where 0 means that there is none. They then change the
 * item's text, its paradigm and slot, and single positions of its code. Some of these are read
 * again here: TransferImperative looks at the slots and the '*' it left on an earlier verb, so
 * verbs joined to one another must be handled from left to right.
 */
#include "clause/verb_constructions.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/level_run_observer.h"
#include "clause/relatives.h"
#include "feframework/driver.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "platform/oem_literal.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr int kSlotFlag = 1000;
// The verb paradigms of «être» and «avoir» above the verb base.
constexpr int kEtre = 100;
// Offsets, to be added to VerbBase() before they are compared with a paradigm or stored as one.
constexpr int kAvoir = 101;

// A group number outside the clause gives item 0, which lets callers ask about g - 1 or g + 2
// without a bounds check of their own.
int H(const TranslationContext &context, int g) {
    return g >= 1 && g <= GroupCount(context) ? HeadOf(context, g) : 0;
}
char C(const TranslationContext &context, int g) {
    return Cls(context, H(context, g));
}
// '0', a space and the zero byte all stand for a code position that is not set.
bool Blank(char c) {
    return c == '0' || c == ' ' || c == '\0';
}
// Writes fixed text: the item's former paradigm and slot are replaced, so a slot that is still
// needed must be read before this call.
void SetText(TranslationContext &context, int item, const char *text) {
    SetItemTranslation(context, item, kLiteral, 0, text);
}
// The impersonal «il» of "there is" is fixed text, as the dictionary's subject pronouns are:
// a noun paradigm would give it a noun's endings.
int VerbBase() {
    return Tables().bounds.verbBase;
}

// The verb item of the group at g: its head, or when the head's position 194 is marked the
// nearest verb, infinitive or participle before it, not before the group's recorded item.
int VerbItemOf(const TranslationContext &context, int g) {
    const int head = H(context, g);
    if (head == 0)
        return 0;
    if (Blank(At(context, head, 194)))
        return head;
    // With the head at item 7 and the group's recorded item at 4, items 6, 5 and 4 are tried in
    // that order.
    for (int k = head - 1; k >= ValueOf(context, g) && k >= 1; --k)
        if (In(Cls(context, k), "vie"))
            return k;
    return 0;
}

// Whether the verb group at g was given the imperative: some verb part of its verb item has
// the imperative slot.
bool HasImperativeForm(TranslationContext &context, int g) {
    // The caller may pass 0 when there is no earlier verb, and that counts as no imperative.
    const SentenceItem *item = g >= 1 ? Item(context, VerbItemOf(context, g)) : nullptr;
    if (item == nullptr)
        return false;
    for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k) {
        // The remainder takes off the slot flag, so 1005 counts as 5. Slots 5 and 35 are the ones
        // TransferImperative writes.
        const int form = item->formCodes[k] % kSlotFlag;
        if (IsVerbParadigm(item->paradigms[k]) != 0 && (form == 5 || form == 35))
            return true;
    }
    return false;
}

} // namespace

// Handles two cases. A verb that stands before its subject gets an inverted slot and agrees with
// that subject; otherwise the verb is a command and becomes an infinitive or an imperative. The
// tests read the code of the group's head, while the forms are written to the verb item V, which
// may be an earlier item.
void TransferImperative(TranslationContext &context, int v, int g) {
    ReportLevelRun(context, 'I', v, g);
    const int head = H(context, g);
    const int V = VerbItemOf(context, g);
    if (V == 0)
        return;
    const char *code = Code(context, head);
    const bool verbThenSubject = In(code[9], "ab");
    const bool applies = (In(code[10], "\xE9"
                                       "dp5") &&
                          code[4] == '0' && code[6] == '0') ||
                         (verbThenSubject && code[4] != '0');
    if (!applies)
        return;
    // The link kind is set before the remaining tests, so it holds even when a later return leaves
    // the verb's form alone.
    SubClauseLevel &level = Current(context);
    level.linkKind = 'v';
    if (code[23] == 's') {
        SetText(context, V, "voir");
        return;
    }
    // "@" is the empty word: the infinitive after the subject keeps its item but adds no text.
    if (verbThenSubject && C(context, g + 2) == 'i' && At(context, H(context, g + 2), 13) == 'r' &&
        In(code[4], "fs"))
        SetText(context, H(context, g + 2), "@");
    SentenceItem *item = Item(context, V);
    if (item == nullptr)
        return;
    if (verbThenSubject) {
        // An item without a verb part has no slot to set, so it is left before the subject group
        // is recorded.
        bool verbPart = false;
        for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
            verbPart = verbPart || IsVerbParadigm(item->paradigms[k]) != 0;
        if (!verbPart)
            return;
        // A group of class 'd' right after the verb is passed over, and the subject is then the
        // group behind it.
        const int subject = C(context, g + 1) == 'd' ? g + 2 : g + 1;
        level.subjectGroup = static_cast<std::int16_t>(subject);
        // Slots 6 and 11 are the inverted counterparts of 3 and 8, as the mapping in
        // RenderThereBeInverted shows. Agreement comes after this, so that it works on these
        // slots.
        if (code[192] != 'g')
            verbgroup::SetVerbSlots(context, V, code[3] == 'p' ? 11 : 6);
        AgreeVerbGroupWithGroup(context, g, subject);
        return;
    }
    if (code[11] == 'w' && C(context, g + 2) == 'v')
        Put(context, H(context, g + 1), 5, '0');
    const char before = C(context, g - 1);
    const int previousVerb = VerbPos(context, v - 1);
    // A verb alone before a full stop is the infinitive of an instruction («Dormir.»), unless
    // "don't" or "not" negates it: the infinitive would read «Ne dormir pas.», where a
    // negated instruction is the imperative («Ne dormez pas.»).
    const bool negated = !Blank(code[26]);
    // The infinitive is taken after a group of class 0xE9, when the verb is the clause's last
    // group, when a conjunction joins it to a verb already marked '*', or when it stands alone
    // before a full stop. The last case has exceptions: a verb in group 2, after a 'd' group,
    // negated, or joined to an imperative stays imperative.
    const bool notImperative =
        before == '\xE9' || g == GroupCount(context) ||
        (before == 'c' && previousVerb != 0 && At(context, H(context, previousVerb), 23) == '*') ||
        (C(context, g + 1) == '.' && Blank(code[194]) && g != 2 && before != 'd' && !negated &&
         // A verb joined by a conjunction or a comma to an imperative is an imperative as
         // well.
         !(In(before, "c,") && HasImperativeForm(context, previousVerb)));
    const bool thou = feframework::QueryStringOption(context, "TranslationOfYou", "thou") == 1;
    for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k) {
        const std::int16_t paradigm = item->paradigms[k];
        if (IsVerbParadigm(paradigm) == 0)
            continue;
        std::int16_t &slot = item->formCodes[k];
        // Keeps the slot's flag across the change: 1003 becomes 1005, or 1035 with the "thou"
        // option, while 3 becomes 5 or 35.
        const int keep = slot > kSlotFlag ? kSlotFlag : 0;
        if (notImperative) {
            slot = 41;
            // The mark lets a later verb joined by a conjunction become an infinitive as well.
            Put(context, head, 23, '*');
            continue;
        }
        // These two have irregular imperatives, so they are written as fixed text. That replaces
        // the item's parts, hence the break.
        if (paradigm == VerbBase() + kEtre || paradigm == VerbBase() + kAvoir) {
            SetText(context, V, paradigm == VerbBase() + kEtre ? "soyez" : "ayez");
            break;
        }
        SelectMarkedGroup(context, V, '\xFB', 1, nullptr);
        slot = static_cast<std::int16_t>(keep + (thou ? 35 : 5));
    }
}

// Gives one of three results: "il y" with a form of "avoir" when the adverb is not "ici", "voici"
// with the verb emptied, or "là" when code position 3 of the verb's head is 'p'.
void RenderHereThere(TranslationContext &context, int d, int p) {
    const int V = VerbItemOf(context, p);
    const int adverb = H(context, d);
    if (adverb == 0)
        return;
    if (d > 1 && At(context, H(context, d - 1), 1) == 'l') {
        Put(context, H(context, d - 1), 0, 'j');
        verbgroup::ResolveGroupMarkers(context, H(context, d - 1), ' ', true);
    }
    if (SentenceItem *item = Item(context, adverb)) {
        const char keep = item->code[2];
        // Replaces the first 15 code positions with those of a subject pronoun, except position 2,
        // which is kept; the positions behind them stay as they were. The adverb's text is
        // untouched, so the comparison with "ici#" still works.
        std::memcpy(item->code, "m00e3rp       -", 15);
        item->code[2] = keep;
    }
    if (std::strcmp(TextOf(context, adverb), "ici#") != 0) {
        SetText(context, adverb, "il");
        if (SentenceItem *verb = Item(context, V)) {
            // An empty stem with the paradigm of "avoir" takes its whole form from the inflection
            // table. The slot is not changed, so the form follows the tense and number already
            // chosen.
            std::strcpy(verb->text, "#");
            verb->paradigms[0] = static_cast<std::int16_t>(VerbBase() + kAvoir);
            verb->code[15] = 't';
            verb->code[18] = 't';
        }
        // "y" belongs before the first verb form of the group, which may be an auxiliary in front
        // of V. Items with '3' in code position 1 are passed over unless they are V itself, and
        // the break keeps "y" from being added twice.
        for (int k = std::max(ValueOf(context, p), 1); V != 0 && k <= V; ++k) {
            const SentenceItem *item = Item(context, k);
            if (item == nullptr || (k != V && item->code[1] == '3') ||
                IsVerbParadigm(item->paradigms[0]) == 0)
                continue;
            PrependWordToGroups(context, k, "y", kLiteral, 0);
            break;
        }
        return;
    }
    const int head = H(context, p);
    if (head == 0 || At(context, head, 3) != 'p') {
        // "voici" already carries the sense of the verb, so the verb's own text has to go.
        SetText(context, V, "");
        SetText(context, adverb, "voici");
    } else {
        static constexpr auto kLa = platform::oem850("là");
        SetText(context, adverb, kLa.data());
    }
}

// Gathers the question form in the pronoun's item, as "y", a form of "avoir" and "il", and empties
// the verb's item. The 'I' written to code position 2 marks the inversion for JoinInvertedVerbs,
// which supplies the hyphens ("y a-t-il").
void RenderThereBeInverted(TranslationContext &context, int g) {
    const int verb = H(context, g);
    const int pronoun = H(context, g + 1);
    if (verb == 0 || pronoun == 0)
        return;
    const SentenceItem *v = Item(context, verb);
    if (v == nullptr)
        return;
    // Inverted slots go back to their plain ones, 6 to 3 and 11 to 8; others pass unchanged. The
    // slot must be read here, because emptying the verb below resets it.
    const std::int16_t slot = v->formCodes[0] == 6    ? 3
                              : v->formCodes[0] == 11 ? 8
                                                      : v->formCodes[0];
    SetText(context, pronoun, "il");
    PrependWordToGroups(context, pronoun, "y ", static_cast<std::int16_t>(VerbBase() + kAvoir),
                        slot);
    SetText(context, verb, "");
    if (SentenceItem *item = Item(context, pronoun))
        std::memcpy(item->code, "m0Ie3rp        ", 15);
}

// Replaces the verb with "regretter" and turns round the polarity of the clause's next verb: a
// wish that something were so becomes regret that it is not, and the reverse.
void RenderRegret(TranslationContext &context, int g, int v, int mode) {
    const int head = H(context, g);
    if (head == 0)
        return;
    SetItemTranslation(context, head, 141, 6, "regrett");
    // The 5 is the distance from slot 6 to its plural partner 11.
    if (At(context, head, 4) == 'p')
        AdjustGroupFormCodes(context, head, 5);
    Put(context, head, 17, 'g');
    const int next = VerbPos(context, v + 1);
    const int h = H(context, next);
    const int f = ValueOf(context, next);
    if (h != 0) {
        const char mark = At(context, h, 26);
        // No negation yet, so one is set on the next verb's head, and also on the group's first
        // item when that is a different item.
        if (Blank(mark)) {
            if (f < h)
                Put(context, f, 26, '\x60');
            Put(context, h, 26, '2');
        } else if (static_cast<unsigned char>(mark) > 'A') {
            // The letter gives the place of the negating word counted from the group's first item:
            // with f = 4, 'a' empties item 4 and 'b' item 5. Position 26 is then cleared so that
            // the verb reads as affirmative.
            SetText(context, f + (mark - 'a'), "");
            Put(context, h, 26, '0');
        }
    }
    if (mode == 2)
        if (SubClauseLevel *nextLevel = NextLevel(context))
            nextLevel->linkKind = '\xA3';
}

} // namespace efxlat
