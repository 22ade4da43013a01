/*
 * Makes the word after a noun or pronoun group agree with the group's head. AgreeGroupModifiers
 * first settles the head itself: either SomethingBeforePreposition takes it, or RecordComplement
 * may note the group in context.transfer as a complement of the governing verb. It then walks item
 * m and group cursor side by side past a few words in between and handles the participle, gerund
 * or adjective it lands on. g is written back at the end, so the early returns leave it as it
 * came.
 */
#include "clause/group_modifiers.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/noun_group_rules.h"
#include "frame/construction_groups.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kA8 = '\xA8';
constexpr char kFE = '\xFE';

// "something" before an "of"-like preposition: the head reads «quelque chose» when singular
// and takes the letters of what follows it. False when the head is no such word.
bool SomethingBeforePreposition(TranslationContext &context, int g, int E) {
    // The preposition has to stand directly behind E. The marker test comes last in the chain, so
    // KeepGroupsWithAnyMarker runs on E only after the other conditions have held.
    const int next = HeadOf(context, g + 1);
    if (g + 1 >= GroupCount(context) || next != E + 1 || Cls(context, next) != 'p' ||
        At(context, next, 4) != 'h' || KeepGroupsWithAnyMarker(context, E, "}_", 0) == 0)
        return false;
    context.transfer.constructionMark = 1;
    const int X = HeadOf(context, g + 2);
    const bool link = Cls(context, X) == 'j';
    // With a 'j' item behind the preposition the letters come from the word before E instead,
    // looking past one comma: for E = 5 and a comma at 4 the source is item 3.
    const int source = !link ? X : (Cls(context, E - 1) == ',' ? E - 2 : E - 1);
    char n = 'e';
    char G = 'm';
    GetAgreementFeatures(context, source, &n, &G, nullptr, nullptr, nullptr, 0);
    SentenceItem *item = Item(context, E);
    if (link && item != nullptr)
        item->formCodes[0] = AgreeFormSlot(0, item->formCodes[0], n, G, 1);
    // This test needs the number of the source word, so it stands before the step that may force n
    // to 'e'.
    if (At(context, E, 11) == 's' && n == 'e')
        SetItemTranslation(context, E, kLiteral, 0, "quelque chose");
    if (Sub(context, E) == 'e')
        n = 'e';
    AgreeAllParts(context, E, n, G);
    Put(context, E, 3, n);
    Put(context, E, 10, G);
    return true;
}

// The verb's first and second complement groups and the case letter of the first.
void RecordComplement(TranslationContext &context, int g, int E) {
    TransferState &t = context.transfer;
    const int verb = HeadOf(context, t.governingVerbGroup);
    const bool governs =
        t.governingVerbGroup >= 0 && (In(Cls(context, verb), "vi") || Cls(context, verb) == 'g');
    if (!governs || g == Current(context).subjectGroup || t.secondObjectGroup != 0 ||
        g == t.objectGroup || At(context, E, 5) == 'r')
        return;
    // The first complement has to follow a verb item directly; a group further on is not recorded.
    if (t.objectGroup == 0) {
        if (!In(Cls(context, E - 1), "vig"))
            return;
        t.objectGroup = static_cast<std::int16_t>(g);
    } else {
        // A second group counts only while the first has no case letter. With objectGroup 3, group
        // 5 behind a ',' or 'c' group resets objectGroup to 0, group 6 is too far away, and group
        // 4 becomes the second.
        if (t.objectCaseLetter != '0')
            return;
        if (g == t.objectGroup + 2 && In(GCls(context, g - 1), ",c")) {
            t.objectGroup = 0;
        } else if (g > t.objectGroup + 2) {
            return;
        } else {
            t.secondObjectGroup = static_cast<std::int16_t>(g);
        }
    }
    // The two strings run in parallel: key '3' gives 'a', '1' gives 'd', '2', '4' and 'q' give
    // 'e', and the remaining keys give '1'.
    static constexpr char kCaseKeys[] = "3124q56789rvzwi";
    static constexpr char kCases[] = "adeee1111111111";
    const char m = At(context, verb, Cls(context, verb) == 'g' ? 8 : 15);
    // strchr also finds the closing null of the key string, which would then pick the terminator
    // of kCases, so a null letter is sorted out first.
    const char *found = m == '\0' ? nullptr : std::strchr(kCaseKeys, m);
    t.objectCaseLetter = found != nullptr ? kCases[found - kCaseKeys] : '0';
    if (found != nullptr && At(context, E, 6) == 'p')
        if (SentenceItem *item = Item(context, E))
            item->formCodes[0] = 4;
}

} // namespace

void AgreeGroupModifiers(TranslationContext &context, std::int16_t &g, int limit, int position,
                         const char *verbCode) {
    const int E = HeadOf(context, g);
    if (!Valid(context, E))
        return;
    if (verbCode == nullptr)
        verbCode = DefaultCodeString();
    if (!SomethingBeforePreposition(context, g, E))
        RecordComplement(context, g, E);
    if (Cls(context, E) == 'p')
        return;

    char n = 'e';
    char G = 'm';
    GetAgreementFeatures(context, E, &n, &G, nullptr, nullptr, nullptr, 0);
    if (limit < E + 1)
        return;
    std::int16_t cursor = g;
    int m = E + 1;
    if (Sub(context, E + 1) == '1' && Cls(context, E + 2) == 'e')
        m = E + 2;
    const auto nextHead = [&] { return HeadOf(context, cursor + 1); };
    const auto pass = [&] {
        // cursor has to be tested before m moves: it steps on exactly when m is the head of the
        // next group, which keeps the two in step.
        if (m == nextHead())
            ++cursor;
        ++m;
    };
    // Each kind of skipped word is tried once and in this order. An 'f' behind a comma is
    // therefore not passed, and the walk ends there with no agreement.
    if (Cls(context, m) == 'f' && m == nextHead())
        pass();
    if (Cls(context, m) == ',')
        pass();
    if (Cls(context, m) == 'd' && At(context, m, 3) != 'l' && m == nextHead())
        pass();
    if (Cls(context, m) == '0' && Sub(context, m) == kA8 && m == nextHead()) {
        SelectMarkedGroup(context, m, kFE, 1, nullptr);
        Put(context, m, 0, 'd');
        pass();
    }
    const int groups = GroupCount(context);
    switch (Cls(context, m)) {
    case 'e':
        if (Sub(context, m) == 'o')
            break;
        verbgroup::ResolveGroupMarkers(context, m, '1', true);
        AgreeItemSlots(context, cursor, m, n, G, 1);
        // The item behind m agrees too when position 17 of m is not '0' and an 'a' follows outside
        // an 'n' group, or when no group is left. cursor moves along only if there is a group to
        // move to.
        if ((At(context, m, 17) != '0' && Cls(context, m + 1) == 'a' &&
             GCls(context, cursor + 1) != 'n') ||
            cursor >= groups) {
            if (cursor < groups)
                ++cursor;
            AgreeAllParts(context, m + 1, n, G);
        }
        break;
    case 'g':
        if (Sub(context, m) != 'g')
            AgreeItemSlots(context, cursor, m, n, G, 1);
        break;
    case 'a': {
        if (position == cursor && verbCode[15] == 'b')
            break;
        const char after = Cls(context, m + 1);
        // In these cases the adjective takes the endings only before a 'p' or 'i' item, so before
        // a comma it stays as it is. A 'c' word before a preposition with '8' gets a fixed form
        // code instead.
        if (after == ',' || At(context, m, 7) != '0' || At(context, m, 5) == 'v' ||
            In(At(context, m, 8), "cs")) {
            if (At(context, m, 8) == 'c' && after == 'p' && At(context, m + 1, 4) == '8') {
                if (SentenceItem *item = Item(context, m))
                    item->formCodes[0] = 30;
            } else if (In(after, "pi")) {
                AgreeItemSlots(context, cursor, m, n, G, 1);
            }
        } else if (GCls(context, cursor + 1) == 'a' && GCls(context, cursor + 2) != '0') {
            DropGroupsForType(context, m, 4);
            AgreeItemSlots(context, cursor, m, n, G, 1);
            if (In(At(context, E, 4), "nb")) {
                // With an 'f' item at m - 1 the «de» is attached to the item before that, m - 2;
                // otherwise it goes in front of the adjective's own texts.
                if (Cls(context, m - 1) == 'f')
                    verbgroup::AppendPartToGroupsIf(context, m - 2, "de", kLiteral, 0, 0);
                else
                    verbgroup::PrefixGroupTexts(context, m, "de\x01", 0);
            }
        }
        break;
    }
    default:
        break;
    }
    g = cursor;
}

} // namespace efxlat
