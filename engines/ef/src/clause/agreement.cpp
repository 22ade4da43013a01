/*
 * Turns the number, gender and person letters of a noun, pronoun or subject group into form slots
 * on the French adjective, participle and verb parts that depend on it. The letters are read from
 * an item's code and paradigms, two slot calculations turn them into a form, and the item and
 * verb-group routines write that form into formCodes beside the matching paradigm. Verb agreement
 * is stateful: 'S' at position 25 of the verb head marks a group as done, and positions 162 to 164
 * keep the gender, person and number it was given. The clause-level routines build on this by
 * finding the subject, preparing a verb before its clitics are placed, and rewording a few
 * prepositions and infinitive links.
 */
#include "clause/agreement.h"

#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/clitics.h"
#include "clause/level_finish.h"
#include "clause/surface/french_surface.h"
#include "frame/clause_state.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/variant_table.h"
#include "wordclass/rule_helpers.h"

#include "platform/oem_literal.h"

#include <string_view>

namespace efxlat {

using namespace clause_access;

namespace {

// Added to a slot as a flag, so it is split off before any slot arithmetic and added back
// afterwards: 1036 is handled as 36 and can come back as 1039.
constexpr int kSlotFlag = 1000;
// Engine text is code page 850, so the accented letters need converting; the plain ASCII "en
// raison de" can be used as it is.
constexpr auto kGraceA = platform::oem850("grâce à");

bool IsFeminineParadigm(std::int16_t p) {
    return GenderOfType(p) == 'f';
}

// Verb paradigms are numbered from a base held in the loaded tables, so the code compares offsets
// from this base rather than absolute numbers.
int VerbBase() {
    return Tables().bounds.verbBase;
}
int VerbParadigmCount() {
    return Tables().bounds.verbParadigmCount;
}

// The first group's first item: the item after the clause start for group 1.
int GroupFirstItem(const TranslationContext &context, int g) {
    // A group ends at its head, so the next group begins one item later: with heads at 3 and 6,
    // group 2 begins at item 4.
    return g == 1 ? context.clause.clauseStartItem + 1 : HeadOf(context, g - 1) + 1;
}

// The new slot of a verb part of a group agreed with person P (1..3) and plural pl, before its
// flag is put back; the old slot when the arithmetic would leave the slots of the table.
int AgreeVerbSlot(int s, int d, char P, bool plural, char gender, char mark5) {
    const int p = P - '0';
    int result = s;
    switch (s) {
    case 36:
        // The participle is inflected only under mark 'a', with offsets 56 and 58 excepted, or for
        // offsets 150 to 159 whatever the mark. Otherwise it stays at 36. Feminine plural gives 36
        // + 2 + 1 = 39.
        if (((d != 56 && d != 58) && mark5 == 'a') || (149 < d && d < 160))
            result = 36 + (gender == 'f' ? 2 : 0) + (plural ? 1 : 0);
        break;
    case 1:
    case 3:
        // Slots 1 to 6 are three singular persons followed by three plural ones, so second person
        // plural is 2 + 3 = 5.
        result = p + (plural ? 3 : 0);
        break;
    case 8:
        // This row has one slot fewer, because first and second person singular share 7; third
        // singular is 8 and the plural persons are 9 to 11.
        result = plural ? 8 + p : (p == 3 ? 8 : 7);
        break;
    case 41:
        break;
    default:
        // The incoming slot is taken as the third person plural, the last of its row, and the
        // others are counted back from it. From 17, third singular is 14, second 13 and first 12.
        // Rows ending at 11 and 28 share one slot for first and second singular, so both step back
        // 4.
        if (plural)
            result = s - (3 - p);
        else if (p == 3)
            result = s - 3;
        else if (p == 2 || s == 11 || s == 28)
            result = s - 4;
        else
            result = s - 5;
        break;
    }
    // Counting back from a low slot can fall below 1, as 2 - 3 does for third person singular; the
    // old slot is then kept.
    return result < 1 ? s : result;
}

} // namespace

int GetAgreementFeatures(TranslationContext &context, int i, char *number, char *gender,
                         char *person, int *consonant, const void *, int pronounGender) {
    char n = 'e';
    char g = 'm';
    char p = '3';
    std::int16_t P = 0;
    std::int16_t s = 0;
    const char *code = Code(context, i);
    const char c = code[0];
    if (c == 'n' || (c == 'd' && code[1] == 't')) {
        std::int16_t np = 0;
        std::int16_t ns = 0;
        if (FirstNounPart(context, i, np, ns) != 0) {
            P = np;
            s = ns;
            // An explicit gender letter in the code wins; the noun's paradigm decides only when
            // position 10 holds neither 'm' nor 'f'.
            g = code[10] == 'f' || (code[10] != 'm' && IsFeminineParadigm(P)) ? 'f' : 'm';
            // The number letter outranks the slot, so slot 2 makes the noun plural only when the
            // code is silent.
            if (code[3] == 'm')
                n = 'm';
            else if (code[3] == 'e')
                n = 'e';
            else if (s == 2)
                n = 'm';
            // These paradigms have a fixed number that overrides both the code letter and the
            // slot, so this test must come last.
            if (P == 6 || P == 7)
                n = 'e';
            else if (P == 20 || P == 21)
                n = 'm';
        } else {
            if (code[10] == 'f')
                g = 'f';
            if (code[3] == 'm')
                n = 'm';
        }
    } else if (c == 'm') {
        p = code[4];
        n = code[3];
        if (const SentenceItem *item = Item(context, i)) {
            P = item->paradigms[0];
            s = item->formCodes[0];
        }
        // Gender is settled by the first source that applies: the pronoun's own letter if the
        // caller asked for it, then a noun paradigm, then the one feminine paradigm for the
        // number, offset 196 in the plural and 193 in the singular. A first person singular is
        // masculine in that last case.
        const auto &b = Tables().bounds;
        if (pronounGender != 0 && (code[10] == 'm' || code[10] == 'f')) {
            g = code[10];
        } else if (IsNounParadigm(P) != 0) {
            g = IsFeminineParadigm(P) ? 'f' : 'm';
        } else if (n == 'm') {
            g = P == b.verbBase + 196 ? 'f' : 'm';
        } else {
            g = p == '1' ? 'm' : (P == b.verbBase + 193 ? 'f' : 'm');
        }
        // These two marks override whatever was worked out above, so they have to stay after the
        // gender and number choices.
        if (code[159] == 't')
            n = 'e';
        if (code[192] == 'p' && code[157] == 't')
            g = 'f';
    } else if (c == 'j') {
        n = code[3];
        g = code[10];
    }
    // P and s are still 0 for class 'j' and for a noun without a noun part, so no paradigm or slot
    // of theirs reaches this test.
    const int starts = BeginsWithConsonant(context, TextOf(context, i)[0], P, s);
    if (number != nullptr)
        *number = n;
    if (gender != nullptr)
        *gender = g;
    if (person != nullptr)
        *person = p;
    if (consonant != nullptr)
        *consonant = starts;
    return starts;
}

std::int16_t AgreeFormSlot(int, std::int16_t slot, char number, char gender, int consonant) {
    // Of the old slot only the flag and whether it is 36 matter, so agreeing an adjective a second
    // time with other letters works from any of its slots. Feminine singular before a vowel is 1 +
    // 2 + 1 = 4; in the plural the following sound makes no difference.
    const int keep = slot > kSlotFlag ? kSlotFlag : 0;
    const int base = slot - keep;
    int result = 0;
    if (base == 36)
        result = 36 + (gender == 'f' ? 2 : 0) + (number == 'm' ? 1 : 0);
    else if (number == 'm')
        result = gender == 'f' ? 6 : 5;
    else
        result = 1 + (gender == 'f' ? 2 : 0) + (consonant == 0 ? 1 : 0);
    return static_cast<std::int16_t>(keep + result);
}

void AgreeAllParts(TranslationContext &context, int i, char number, char gender) {
    SentenceItem *item = Item(context, i);
    if (item == nullptr)
        return;
    for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
        item->formCodes[k] = AgreeFormSlot(0, item->formCodes[k], number, gender, 1);
}

void ApplyAgreementToItem(TranslationContext &context, int i, char number, char gender,
                          int consonant, int, int) {
    SentenceItem *item = Item(context, i);
    if (item == nullptr)
        return;
    // The noun search covers the whole item first, because without a noun the parts can be changed
    // in place and the variant table is not needed.
    bool hasNoun = false;
    for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
        hasNoun = hasNoun || IsNounParadigm(item->paradigms[k]) != 0;
    if (!hasNoun) {
        for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
            if (item->paradigms[k] != kLiteral)
                item->formCodes[k] =
                    AgreeFormSlot(0, item->formCodes[k], number, gender, consonant);
        return;
    }
    feframework::VariantTable table = NewVariantTable();
    LoadVariantTable(table, *item);
    const int parts = table.PartCount();
    // Each translation group is settled separately, since one alternative may hold a noun while
    // another is a bare adjective that follows the caller's letters.
    for (int first = 0; first >= 0 && first < parts; first = table.NextGroup(first)) {
        const int last = table.GroupLastPart(first);
        int noun = -1;
        for (int k = first; k <= last && noun < 0; ++k)
            if (IsNounParadigm(table.parts[k].paradigm) != 0)
                noun = k;
        if (noun < 0) {
            for (int k = first; k <= last; ++k)
                table.parts[k].formCode =
                    AgreeFormSlot(0, table.parts[k].formCode, number, gender, consonant);
            continue;
        }
        const feframework::VariantTablePart &N = table.parts[noun];
        // Slot 1 means a singular noun and any other slot a plural one. A feminine noun in slot 2
        // therefore puts an adjective beside it in slot 6, whatever letters the caller passed.
        const char ownNumber = N.formCode == 1 ? 'e' : 'm';
        const char ownGender = GenderOfType(N.paradigm);
        const int ownConsonant = BeginsWithConsonant(context, N.text[0], N.paradigm, N.formCode);
        for (int k = first; k <= last; ++k) {
            feframework::VariantTablePart &part = table.parts[k];
            if (part.paradigm != 0 && IsNounParadigm(part.paradigm) == 0)
                part.formCode = AgreeFormSlot(0, part.formCode, ownNumber, ownGender, ownConsonant);
        }
        if (last < first)
            break;
    }
    table.Store(item->text, item->paradigms, item->formCodes);
}

void AgreeVerbGroup(TranslationContext &context, int first, int, char gender, char person,
                    char number, int V) {
    // Callers may pass '0' or blank for a feature they could not find, as GetSubjectAgreement can;
    // such values become masculine, third person and singular before they are stored or used.
    if (gender != 'm' && gender != 'f')
        gender = 'm';
    if (person != '1' && person != '2' && person != '3')
        person = '3';
    if (number != 'm' && number != 'e')
        number = 'e';
    SentenceItem *head = Item(context, V);
    if (head == nullptr)
        return;
    // Read once before the loop, because the mark itself is set only at the end. A group that was
    // agreed earlier keeps its stored letters.
    const bool agreed = head->code[25] == 'S';
    if (!agreed) {
        head->code[164] = number;
        head->code[163] = person;
        head->code[162] = gender;
    }
    const bool plural = number == 'm';
    bool firstVerbPart = true;
    const SubClauseLevel &level = Current(context);
    for (int k = std::max(first, 1); k <= V; ++k) {
        SentenceItem *item = Item(context, k);
        if (item == nullptr)
            continue;
        for (int part = 0; part < feframework::kRecordPairs && item->paradigms[part] != 0; ++part) {
            const std::int16_t paradigm = item->paradigms[part];
            std::int16_t &slot = item->formCodes[part];
            // Adjective parts are handled before the check of the agreed mark, so they follow the
            // letters of every call, even in a group already agreed.
            if (IsAdjectiveParadigm(paradigm) != 0) {
                slot = AgreeFormSlot(0, slot, number, gender, 0);
                continue;
            }
            const int d = paradigm - VerbBase();
            if (d < 1 || d > VerbParadigmCount())
                continue;
            // Only the first verb part of the whole range can turn the subject "cela" into "ce",
            // and only if its paradigm is offset 100. The new text is shorter, so it fits in
            // place.
            if (firstVerbPart && d == 100 && level.subjectGroup != 0) {
                SentenceItem *subject = Item(context, HeadOf(context, level.subjectGroup));
                if (subject != nullptr && std::string_view(subject->text) == "cela#")
                    std::strcpy(subject->text, "ce#");
            }
            firstVerbPart = false;
            const int keep = slot > kSlotFlag ? kSlotFlag : 0;
            const int s = slot - keep;
            // In a group already agreed, only parts in slot 34 are still open. For third person
            // they become 31 in the singular and stay 34 in the plural.
            if (agreed && s != 34)
                continue;
            slot = static_cast<std::int16_t>(
                keep + AgreeVerbSlot(s, d, person, plural, gender, head->code[5]));
        }
    }
    head->code[25] = 'S';
}

void AgreeVerbGroupAt(TranslationContext &context, int g, int, char person, char number,
                      char gender) {
    const int first = GroupFirstItem(context, g);
    const SubClauseLevel &level = Current(context);
    const char link = level.linkKind;
    // The link rule has to run before the agreement below, because the slots it leaves are what
    // AgreeVerbGroup then inflects.
    if (link == '\xA1' || link == '\xA3' || (link == 'j' && level.linkCode[7] == '\xE7')) {
        const int verb = VerbPos(context, VerbGroupNumber(context, CurrentLevel(context)));
        if (GAt(context, verb, 4) == '0')
            ApplyQueLinkRule(context, g);
    }
    AgreeVerbGroup(context, first, 0, gender, person, number, HeadOf(context, g));
}

void AgreeVerbGroupWithGroup(TranslationContext &context, int v, int o) {
    char number = 'e';
    char gender = 'm';
    char person = '3';
    GetAgreementFeatures(context, HeadOf(context, o), &number, &gender, &person, nullptr, nullptr,
                         1);
    // Without clearing the mark, AgreeVerbGroup would keep the old letters and pass over every
    // verb part not in slot 34.
    GPut(context, v, 25, '0');
    AgreeVerbGroupAt(context, v, 0, person, number, gender);
}

void ReadGroupAgreement(TranslationContext &context, int g, char *number, char *gender,
                        char *person) {
    // The source group is recorded on every call, even when all the outputs are null.
    context.transfer.agreementSourceGroup = static_cast<std::int16_t>(g);
    const int head = HeadOf(context, g);
    if (number != nullptr)
        *number = At(context, head, 3);
    if (gender != nullptr)
        *gender = At(context, head, 10);
    // Only a pronoun carries a person of its own; position 4 of other classes is not read as one.
    if (person != nullptr)
        *person = Cls(context, head) == 'm' ? At(context, head, 4) : '3';
}

void GetSubjectAgreement(TranslationContext &context, int g, int V, int fallback,
                         std::int16_t *subject, char *number, char *person, char *gender) {
    char n = '0';
    char p = '0';
    char ge = 'm';
    int S = fallback;
    // A blank at position 10 means the verb has no features yet. Defaults are written first and
    // replaced below if a noun or pronoun group is found.
    if (At(context, V, 10) == ' ') {
        n = Cls(context, V) == 'j' && At(context, V, 4) == 'v' ? 'm' : 'e';
        Put(context, V, 5, '0');
        Put(context, V, 6, '0');
        Put(context, V, 10, '1');
        Put(context, V, 9, 'm');
        S = g - 1;
        if (S > 0) {
            // Steps back over one comma, then one adverb group and a preposition before it, to
            // reach the possible subject. In "noun, preposition, adverb, comma, verb" with the
            // verb at group 5, S goes from 4 to 1.
            if (GCls(context, S) == ',')
                --S;
            if (GCls(context, S) == 'd') {
                --S;
                if (GCls(context, S) == 'p')
                    --S;
            }
        }
        // If the group reached is no noun or pronoun, S is still returned but the default letters
        // stay, with person '0'.
        if (S > 0 && In(GCls(context, S), "nm")) {
            S = FindAgreeingNounGroup(context, S, nullptr);
            ReadGroupAgreement(context, S, &n, &ge, &p);
            const int H = HeadOf(context, S);
            for (const int q : {9, 10, 5, 6})
                Put(context, V, q, At(context, H, q));
            // The mark is set when the head's number letter and position 9 agree: plural with
            // anything but '0', or singular with '0'.
            if ((At(context, H, 3) == 'm' && At(context, H, 9) != '0') ||
                (At(context, H, 3) == 'e' && At(context, H, 9) == '0'))
                Put(context, V, 8, 's');
        }
    } else {
        ReadGroupAgreement(context, fallback, &n, &ge, &p);
    }
    const int H = S >= 1 ? HeadOf(context, S) : 0;
    if (Cls(context, H) == 'm' && At(context, H, 6) == 'p')
        if (SentenceItem *item = Item(context, H))
            item->formCodes[0] = 4;
    if (subject != nullptr)
        *subject = static_cast<std::int16_t>(S);
    if (number != nullptr)
        *number = n;
    if (person != nullptr)
        *person = p;
    if (gender != nullptr)
        *gender = ge;
}

int FindAgreeingNounGroup(TranslationContext &context, int g, int *found) {
    const SubClauseLevel &level = Current(context);
    // The search is made only while no subject is listed or the first listed one is the clause's
    // first group; otherwise g is returned unchanged.
    const bool subjectsOpen = level.subjectCount <= 0 || level.subjectList[0] == level.firstGroup;
    const int merged = MergedVerbGroups(context);
    bool matched = false;
    int result = g;
    if (subjectsOpen && merged >= 0) {
        const int verb = VerbPos(context, VerbGroupNumber(context, CurrentLevel(context)) - merged);
        const char c = GAt(context, verb, 2);
        if (c == 'e' || c == 'm') {
            // Walks back two groups at a time, from noun to noun across the preposition between
            // them. For a plural verb with a singular noun at 5, a preposition at 4 and a plural
            // noun at 3, the result is 3. 's' counts as singular.
            for (int n = g; n >= 1 && !matched; n -= 2) {
                char own = GAt(context, n, 3);
                if (own == 's')
                    own = 'e';
                if (own == c) {
                    result = n;
                    matched = true;
                    break;
                }
                if (!(n >= 3 && GCls(context, n - 1) == 'p' && In(GCls(context, n - 2), "mn")))
                    break;
            }
        }
    }
    if (found != nullptr)
        *found = matched ? 1 : 0;
    return result;
}

void ResetAgreementDefaults(TranslationContext &context) {
    TransferState &t = context.transfer;
    t.agreementNumber = 'e';
    t.agreementPerson = '3';
    t.agreementGender = 'm';
    t.agreementMark = '1';
    t.agreementSlot = 1;
}

int FindNonAdverbGroup(TranslationContext &context, int from, int to) {
    // Groups count from 1, which leaves 0 free to mean none. A group without a valid head also
    // ends the search and is returned.
    for (int g = std::max(from, 1); g <= to && g <= kClauseGroupCapacity; ++g) {
        const int head = HeadOf(context, g);
        if (!Valid(context, head) || !In(Cls(context, head), "df"))
            return g;
    }
    return 0;
}

int ProcessClauseVerb(TranslationContext &context, int g, int last, int a, int b) {
    const int H = HeadOf(context, g);
    // The '+' makes the preparation happen once per verb head; a repeated call returns the head
    // item and touches neither marks nor clitics.
    if (At(context, H, 166) == '+')
        return H;
    Put(context, H, 166, '+');
    if (At(context, H, 13) == 'r' && g < last) {
        const int k = FindNonAdverbGroup(context, g + 1, last);
        if (k != 0 && IsPronounCodeM00e1op(context, static_cast<std::int16_t>(HeadOf(context, k))))
            MarkItemFeatureR(context, HeadOf(context, k));
    }
    context.transfer.markedVerbFlag = 0;
    const char mark = At(context, H, 26);
    if (mark != ' ' && mark != '0' && mark != '\0') {
        context.transfer.markedVerbFlag = 1;
        if (In(At(context, H, 194), "0 "))
            a = g;
        int tested[2] = {0, 0};
        int count = 0;
        // Both a and b must be 0 or more to narrow the test, so a single -1 leaves the count at 0
        // and every group after g is tested. Zero stands for no group, equal values are tested
        // once, and two different ones go in rising order: 5 and 3 become 3, 5.
        if (a >= 0 && b >= 0 && a + b >= 1) {
            if (b == 0 || a == b)
                tested[count++] = a;
            else if (a == 0)
                tested[count++] = b;
            else {
                tested[count++] = std::min(a, b);
                tested[count++] = std::max(a, b);
            }
        }
        const auto test = [&](int group) {
            if (KeepGroupsWithAnyMarker(context, ClauseGroupStart(context, group), "_>\\", 0) != 0)
                Put(context, H, 26, '1');
        };
        if (count == 0) {
            for (int k = g + 1; k <= last && k <= kClauseGroupCapacity; ++k)
                test(k);
        } else {
            for (int k = 0; k < count; ++k)
                test(tested[k]);
        }
    }
    // An infinitive takes the clause subject's letters unless a noun or pronoun with subclass 'e'
    // stands right before it. They go to the positions AgreeVerbGroup also fills.
    if (Cls(context, H) == 'i') {
        const SubClauseLevel &level = Current(context);
        char number = level.subjectNumber;
        char person = level.subjectPerson;
        char gender = level.subjectGender;
        const int before = HeadOf(context, g - 1);
        if (Sub(context, before) == 'e' && In(Cls(context, before), "mn"))
            GetAgreementFeatures(context, before, &number, &gender, &person, nullptr, nullptr, 0);
        Put(context, H, 164, number);
        Put(context, H, 163, person);
        Put(context, H, 162, gender);
    }
    PlaceClitics(context, g, 0);
    return 0;
}

void TranslateCausalPreposition(TranslationContext &context, int g) {
    const int A = HeadOf(context, g);
    const int B = HeadOf(context, g + 1);
    const int C = HeadOf(context, g + 2);
    // Silences the head of group g and gives the whole phrase to the chosen item. Position 4
    // changes from '=' to '5', so the same preposition does not match again.
    const auto render = [&context, A](int item, const char *text) {
        SetItemTranslation(context, A, kLiteral, 0, "");
        SetItemTranslation(context, item, kLiteral, 0, text);
        Put(context, item, 4, '5');
        Put(context, item, 3, '0');
    };
    if (Cls(context, B) == 'p' && At(context, B, 4) == '=')
        render(B, "en raison de");
    else if (Cls(context, B) == 'd' && Cls(context, C) == 'p' && At(context, C, 4) == '=')
        render(C, kGraceA.data());
}

void SelectGroupsByFollower(TranslationContext &context, int i) {
    const char next = Cls(context, i + 1);
    // A class 'a' item gets the type 4 selection first and type 1 second; before any follower not
    // named here, both types are dropped.
    if (next == '\xAF' || next == 'j') {
        if (Cls(context, i) == 'a')
            SelectGroupForType(context, i, 4);
        SelectGroupForType(context, i, 1);
    } else if (next == 'p') {
        SelectGroupForType(context, i, 4);
    } else {
        DropGroupsForType(context, i, 1);
        DropGroupsForType(context, i, 4);
    }
}

void LinkFollowingInfinitive(TranslationContext &context, const void *, int v, int n) {
    const int V = HeadOf(context, v);
    Put(context, V, 11, 'd');
    const int subject = HeadOf(context, Current(context).subjectGroup);
    const int N = HeadOf(context, n);
    // Two things must hold: the subject head's position 5 is one of these letters, and the next
    // group is an infinitive with '0' there or has subclass 'j'.
    const bool governs =
        In(At(context, subject, 5), "Q$\xA4\xE4x+Kh") &&
        ((Cls(context, N) == 'i' && At(context, N, 5) == '0') || Sub(context, N) == 'j');
    if (governs) {
        Put(context, V, 11, 'd');
        SetItemTranslation(context, ValueOf(context, n), kLiteral, 0, "de");
        return;
    }
    // Position 4 and the translation of the verb head itself change here, while group n is left as
    // it was; in the branch above it is the other way round.
    Put(context, V, 4, 'm');
    SetItemTranslation(context, V, static_cast<std::int16_t>(VerbBase() + 58), -1, "d");
}

} // namespace efxlat
