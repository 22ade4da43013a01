/*
 * Runs the word rules for one level of a clause, from its first group to its last. RunClauseRules
 * reads the level, clears what the last one left in context.transfer, and lets the link kind
 * choose the opening, then the level rules, the verb-part rules and the relative opener, before
 * FinishClauseLevel closes it. The steps depend on this order: the openers use the verb code and
 * verb position that the verb-part rules hand back, and the agreement marks in context.transfer. A
 * preposition travels as a string: taken from its item, partly used up by the relative pronoun,
 * and the rest put before the level.
 */
#include "clause/clause_rules.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/level_finish.h"
#include "clause/level_rules.h"
#include "clause/preposition_choice.h"
#include "clause/verb_part_rules.h"
#include "frame/data_files.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <array>
#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr std::size_t kTextLimit = feframework::kText86;
constexpr std::size_t kPrepositionLimit = 20;
// The antecedent's code when the agreement found none: a masculine singular noun.
constexpr char kDefaultAntecedent[] = "n00ec000o0m           ";

bool IsClass(const TranslationContext &context, int i, const char *set) {
    return Valid(context, i) && In(Cls(context, i), set);
}

// The values RunClauseRules began with, which closing the level uses.
struct LevelRecord {
    // Plain copies, because a rule may change the level's row: PrepositionRelative can raise
    // row.firstGroup, and closing still needs the groups the level began with.
    int first;
    int last;
    int start;
    int end;
};

void CloseLevel(TranslationContext &context, const LevelRecord &r) {
    FinishClauseLevel(context, r.first, r.last, r.start, r.end, 1);
}

// The item's text becomes the text (cut to 86 characters), its pairs unchanged.
void WriteText(TranslationContext &context, int i, const std::string &text) {
    if (SentenceItem *item = Item(context, i)) {
        const std::string cut = text.substr(0, kTextLimit);
        std::memcpy(item->text, cut.c_str(), cut.size() + 1);
    }
}

// Replaces the translation as a whole, paradigm included, so the word is no longer inflected;
// WriteText above changes the text alone.
void SetLiteral(TranslationContext &context, int i, const char *text) {
    SetItemTranslation(context, i, kLiteral, 0, text);
}

// The state of the level being run.
struct RuleLevel {
    int s;
    // A reference into the context: what a rule writes here is seen by later rules. The other
    // members are copies made by ReadLevel and do not follow such a change.
    SubClauseLevel &row;
    int fg;
    int lg;
    int vgNumber; // the level's entry in the verb-group list
    int vg;
    // The group of the first verb merged into this level, or vg when there is none.
    int vg0;
    int i;  // the level's first head, usually the linking word
    // The item after this one is where the level begins, and where an opener is put.
    int p0; // the head before the level (0 for the clause's first group)
    int i2;
};

RuleLevel ReadLevel(TranslationContext &context) {
    const int s = CurrentLevel(context);
    SubClauseLevel &row = Level(context, s);
    const int number = VerbGroupNumber(context, s);
    const int vg = VerbPos(context, number);
    // Merged verb groups come directly before the level's own entry: with entry 3 and one merged
    // group, this reads entry 2. A result of 0 means no such group, and vg stands in for it.
    const int merged = VerbPos(context, number - MergedVerbGroups(context));
    return {s,
            row,
            row.firstGroup,
            row.lastGroup,
            number,
            vg,
            merged != 0 ? merged : vg,
            HeadOf(context, row.firstGroup),
            row.firstGroup > 1 ? HeadOf(context, row.firstGroup - 1) : 0,
            HeadOf(context, row.firstGroup + 1)};
}

const char *AntecedentCode(const TranslationContext &context) {
    // The default code has 'e' at position 3 and 'm' at position 10, so an antecedent that was not
    // found gives masculine singular forms, and its '0' at position 6 never selects «qui» as for a
    // person.
    const int source = context.transfer.agreementSourceGroup;
    return source != 0 && Valid(context, HeadOf(context, source))
               ? Code(context, HeadOf(context, source))
               : kDefaultAntecedent;
}

std::string GovernedText(TranslationContext &context, const char *code, int g) {
    // value is dropped, so a verb whose letter is 'f' reads here as governing nothing. The call
    // may also set 'X' on the head of group g.
    std::int16_t value = 0;
    char text[kItemPrepositionText + 1] = {};
    GovernedPrepositionOfVerb(context, code, value, text, g);
    return text;
}

// A level opened by "si": an auxiliary in the conditional's form 28 takes form 6.
void SiTakesThePresent(TranslationContext &context, const RuleLevel &l) {
    // French does not use the conditional after «si». The verb groups merged into the level are
    // treated as well: with entry 4 and one merged group, entries 3 and 4.
    for (int v = l.vgNumber - MergedVerbGroups(context); v <= l.vgNumber; ++v) {
        const int g = VerbPos(context, v);
        if (!Valid(context, HeadOf(context, g)) || GAt(context, g, 200) != 's')
            continue;
        if (SentenceItem *item = Item(context, ValueOf(context, g)))
            for (int j = 0; j < feframework::kRecordPairs && item->paradigms[j] != 0; ++j)
                if (item->paradigms[j] == 241 && item->formCodes[j] == 28)
                    item->formCodes[j] = 6;
    }
}

// An infinitive group that opens the level before its subject: «pour» before it, then the
// verb-part rules on it and the level rules from the subject on.
void InfinitiveOpening(TranslationContext &context, const RuleLevel &l, int start, int end) {
    // e is the item before the level, so e + 1 is its first item. A text that starts with '@' says
    // nothing and is replaced; another keeps its words behind «pour».
    const int e = l.fg != 1 ? HeadOf(context, l.fg - 1) : start;
    if (Sub(context, l.i) != 'j' && Valid(context, e + 1)) {
        const std::string text = TextOf(context, e + 1);
        if (!text.empty() && text[0] == '@')
            SetLiteral(context, e + 1, "pour");
        else
            WriteText(context, e + 1, "pour " + text);
    }
    // Splits the level in two: the groups before n belong to the infinitive, those from n on to
    // the main clause. For link 'v' the verb's group is the border, otherwise the subject's.
    const int n = l.row.linkKind == 'v' ? VerbPos(context, l.vgNumber) : l.row.subjectGroup;
    ResetAgreementDefaults(context);
    std::array<char, feframework::kCodeAreaSize> code{};
    // The rules get a copy, so what they write into this buffer does not reach the item's own
    // code.
    std::memcpy(code.data(), Code(context, l.i), kCodeCopy);
    std::int16_t cursor = static_cast<std::int16_t>(l.fg);
    ApplyVerbPartRules(context, code.data(), &cursor, n - 1, end);
    ApplyLevelRules(context, n, l.row.scanTo, end);
}

// The relative word that is the level's subject: «qui», «quel» before a noun in a question,
// «ce qui»; its agreement letters from the antecedent.
void RelativeSubject(TranslationContext &context, RuleLevel &l) {
    const int k = l.i;
    const int v = HeadOf(context, l.vg);
    TransferState &t = context.transfer;
    if ((Sub(context, k) == 'j' && At(context, v, 2) != 'm') || Sub(context, k) == 'h') {
        const int q = HeadOf(context, l.vg + 1);
        // The question word followed by the verb and then a noun asks about that noun, as in
        // «quelle est la raison». It becomes «quel» and the noun's group becomes the subject, in
        // the row, so that the level rules see it.
        if (Sub(context, k) == 'h' && Valid(context, v) &&
            (At(context, v, 13) == 'r' || At(context, v, 8) == '1') &&
            QuestionFollows(context, k) != 0 && IsClass(context, q, "n")) {
            SetItemTranslation(context, k, 97, 1, "quel");
            l.row.subjectGroup = static_cast<std::int16_t>(l.vg + 1);
            SentenceItem *item = Item(context, k);
            // «quel» takes number and gender from the noun behind the verb, not from an
            // antecedent.
            item->formCodes[0] =
                AgreeFormSlot(0, item->formCodes[0], At(context, q, 3), At(context, q, 10), 0);
            return;
        }
        SetLiteral(context, k, "qui");
        Put(context, k, 10, 'm');
        // Without an antecedent «qui» needs a «ce» to lean on: «ce qui», or «qu'est-ce qui» when
        // the group after the level is a question mark.
        if (At(context, k, 2) == '\xE2' || Sub(context, k) == 'h') {
            GovernedText(context, Code(context, l.p0), l.fg);
            const char *word =
                IsClass(context, HeadOf(context, l.lg + 1), "?") ? "qu'est-ce" : "ce";
            PrependWordToGroups(context, k, word, kLiteral, 0);
        }
        return;
    }
    if (Cls(context, k) == '\xAF' || Sub(context, k) == 'j') {
        SetLiteral(context, k, "qui");
        MarkAsQueConjunction(context, k);
    }
    // These are the values of a third person masculine singular, and they stand where the call
    // below fills nothing in.
    std::int16_t a = static_cast<std::int16_t>(l.fg - 1);
    char number = 'e';
    char person = '3';
    char gender = 'm';
    GetSubjectAgreement(context, l.fg, k, l.fg, &a, &number, &person, &gender);
    char g = gender;
    // A mark still '0' means that no agreement was settled, so the masculine singular is fixed
    // here: slot 1, mark '1'.
    if (t.agreementMark == '0') {
        t.agreementSlot = 1;
        t.agreementMark = '1';
        g = 'm';
        Put(context, k, 9, 'm');
        Put(context, k, 10, IsClass(context, HeadOf(context, a), "v") ? 'm' : '1');
    }
    // The verb's own number overrules the agreement found. A singular verb takes a plural slot 7
    // back to 1, and a plural verb sets slot 7. An 's' at position 8 of the relative word turns
    // both corrections off.
    const char verbNumber = At(context, v, 2);
    if (verbNumber == 'e' && At(context, k, 8) != 's' && t.agreementSlot == 7) {
        t.agreementMark = '1';
        g = 'm';
        t.agreementSlot = 1;
        Put(context, k, 10, 'm');
    } else if (verbNumber == 'm' && At(context, k, 8) != 's') {
        if (Sub(context, k) != 'r')
            if (SentenceItem *item = Item(context, k))
                item->formCodes[0] = 5;
        t.agreementSlot = 7;
        t.agreementMark = '1';
        g = '0';
        Put(context, k, 10, '0');
    }
    const int q = HeadOf(context, l.vg + 1);
    SentenceItem *item = Item(context, k);
    if (Sub(context, k) == 'h' && IsClass(context, q, "nm") && item != nullptr &&
        item->paradigms[0] != kLiteral) {
        // Slot 31 serves a noun with '0' at position 9. Otherwise the slots start at 28: 28 for
        // 'm', 29 for 'f', 30 for another letter.
        item->formCodes[0] = static_cast<std::int16_t>(
            At(context, q, 9) == '0' ? 31 : GenderSlotOffset(At(context, q, 9), 28));
        if (ItemTranslationIs(context, v, "-#") != 0)
            WriteText(context, v, "@#");
    } else {
        Put(context, k, 3, number);
        Put(context, k, 4, person);
        Put(context, k, 10, g);
    }
}

// The relative opener of a level: the preposition the verb governs or that ends the level,
// the participles of a direct-object relative agreeing with the antecedent, the relative
// word after item b, and the preposition before the level's first item.
void BuildRelativeOpener(TranslationContext &context, const RuleLevel &l, std::string &p, int v,
                         int a, int b, int start) {
    // A preposition may stand at the very end of the level, as in "the house he lives in". One
    // closing mark or adverb after it is stepped over, not more.
    int c = l.lg;
    if (In(GCls(context, c), ",.:;!d?"))
        c = l.lg - 1;
    int e = 0;
    const int verbHead = HeadOf(context, v);
    if (IsClass(context, HeadOf(context, c), "p"))
        e = HeadOf(context, c);
    else if (IsClass(context, verbHead + 1, "p") && IsClass(context, verbHead + 2, "p"))
        e = verbHead + 1;
    if (e != 0) {
        // The preposition leaves its item here and comes back in front of the level, so it is said
        // once.
        p = TakePrepositionText(context, e);
        if (At(context, b, 192) == 'a' && At(context, a, 192) == 'b')
            SetLiteral(context, a, "que");
    }
    const char *antecedent = AntecedentCode(context);
    if (Valid(context, l.i) && Sub(context, l.i) == 'h' && !p.empty()) {
        // After a preposition the question word is «quoi», unless it is «quel». The '@' at
        // position 9 tells QueOpener that the word is complete, so that no «ce» is put before it.
        if (ItemTranslationIs(context, l.i, "quel#") == 0)
            SetLiteral(context, l.i, "quoi");
        Put(context, l.i, 9, '@');
    }
    if (p.empty()) {
        // A direct object before the verb: its past participles agree with the antecedent.
        const int plural = antecedent[3] == 'm';
        // The offset is added to the participle's form: 36 stays for masculine singular, 37 is
        // masculine plural, 38 feminine singular, 39 feminine plural. «les lettres qu'il a
        // écrites» thus takes 36 + 3 = 39.
        const int offset = plural && antecedent[10] == 'm' ? 1
                           : plural                        ? 3
                           : antecedent[10] == 'f'         ? 2
                                                           : 0;
        const int source = HeadOf(context, context.transfer.agreementSourceGroup);
        for (int n = l.vgNumber; n >= l.vgNumber - MergedVerbGroups(context) && n >= 1; --n) {
            const int h = HeadOf(context, VerbPos(context, n));
            if (!Valid(context, h))
                continue;
            // Selecting the marked group comes before the forms are changed, so that the new form
            // goes to the pairs that remain.
            if (context.transfer.agreementSourceGroup != 0 &&
                IsMarkerHSubject(context, source) != 0)
                SelectMarkedGroup(context, h, '\xFB', 1, nullptr);
            if (At(context, h, 3) != 'p' && At(context, h, 6) != 'p')
                continue;
            SentenceItem *item = Item(context, h);
            for (int j = 0; j < feframework::kRecordPairs && item->paradigms[j] != 0; ++j)
                if (item->formCodes[j] == 36 || item->formCodes[j] == 1036)
                    item->formCodes[j] = static_cast<std::int16_t>(item->formCodes[j] + offset);
        }
    }
    // If the next item is itself a question or relative word, no pronoun is added beside it.
    if (!(Valid(context, b + 1) && In(Sub(context, b + 1), "hj")))
        SetRelativePronoun(context, antecedent, p, b + 1);
    // Must follow SetRelativePronoun, which removes from p the preposition that the pronoun
    // already contains; just the rest is put in front.
    PrefixLevelFirstItem(context, l.fg, p, start);
}

// The relative opened by a preposition ("the house in which ...").
void PrepositionRelative(TranslationContext &context, RuleLevel &l, const char *verbCode,
                         std::int16_t &ve, int start, int end) {
    const int rel = l.i2;
    // This relative word does without the preposition before it, so the preposition's text is
    // emptied.
    if (IsClass(context, rel, "j") && At(context, rel, 4) == 'h' && IsClass(context, rel - 1, "p"))
        SetLiteral(context, rel - 1, "");
    // The word after the preposition is not a plain relative here. The preposition stays where it
    // is and is chosen by the verb group before this level, if there is one.
    if (Sub(context, rel) != '\xA1' && Cls(context, rel) != '\xAF') {
        if (l.vgNumber > 1)
            ChoosePreposition(context, l.fg,
                              Code(context, HeadOf(context, VerbPos(context, l.vgNumber - 1))), ve,
                              end);
        if (ItemTranslationIs(context, l.i, "@#") != 0 ||
            ItemTranslationIs(context, l.i, ",#") != 0) {
            verbgroup::AppendPartToGroupsIf(context, l.i, "ce", kLiteral, 0, 0);
        } else {
            const std::string text = TextOf(context, l.i);
            // Removes the comma and the blank after it. std::min is needed for a text of the comma
            // alone, because substr throws when it starts beyond the end.
            if (!text.empty() && text[0] == ',')
                WriteText(context, l.i, text.substr(std::min<std::size_t>(2, text.size())));
            DropAdjectiveVariants(context, static_cast<std::int16_t>(rel));
            if (ItemTranslationIs(context, rel, "que#") != 0)
                PrependWordToGroups(context, rel, "ce", kLiteral, 0);
        }
        if (IsClass(context, rel, "j") && At(context, rel, 4) == 'w') {
            // Both changes go into the row, so they outlast this call, while l.fg keeps the old
            // first group.
            ++l.row.firstGroup;
            l.row.linkKind = 'j';
        }
        return;
    }
    // No result is asked for; the call counts for the agreement it leaves in the context, from
    // which AntecedentCode reads the source group afterwards.
    GetSubjectAgreement(context, l.fg, rel, l.fg + 1, nullptr, nullptr, nullptr, nullptr);
    ChoosePreposition(context, l.fg, verbCode, ve, end);
    // The preposition must be chosen before it is taken. Its item then stands empty, and the
    // opener goes to the group after it, hence l.fg + 1 below.
    std::string p = TakePrepositionText(context, l.i);
    SetRelativePronoun(context, AntecedentCode(context), p, rel);
    // For this word SetRelativePronoun changes nothing, so p still holds the whole preposition and
    // «ce» follows it.
    if (Valid(context, l.i2) && Sub(context, l.i2) == 'h')
        p += " ce";
    PrefixLevelFirstItem(context, l.fg + 1, p, start);
}

// The que/qui opener; false when the level was left as it stands.
void QueOpener(TranslationContext &context, RuleLevel &l, const char *verbCode, std::int16_t &ve,
               int start) {
    const char link = l.row.linkKind;
    const int i = l.i;
    const int p0 = l.p0;
    const int veHead = HeadOf(context, ve);
    if (link == '\xAF') {
        // The word before takes the clause as its complement, so this is no relative and the
        // conjunction stays as it is.
        if ((IsClass(context, p0, "vig") && In(At(context, p0, 16), "tb")) ||
            (In(At(context, p0, 13), "br") && IsClass(context, p0, "vi")))
            return;
        // A noun or adjective that takes a clause, as in "the fact that", needs just «que»,
        // without agreement or preposition.
        if (IsClass(context, p0, "na") && In(At(context, p0, 5), "hg\xAF")) {
            SetLiteral(context, i, "que");
            return;
        }
        if (Sub(context, i) == 'j')
            return;
        // A verb with '0' here governs nothing, and no preposition ends the level, so there is no
        // gap for a relative word to fill.
        if (verbCode[15] == '0' && !IsClass(context, HeadOf(context, l.lg), "p"))
            return;
        MarkAsQueConjunction(context, i);
        verbgroup::ResolveGroupMarkers(context, veHead, ' ', true);
        SetLiteral(context, i, "que");
        Put(context, i, 1, '\xA1');
    }
    bool pendingQue = false;
    // If the word opens the group of the subject, it is the subject: «qui». Otherwise it is marked
    // 'h', and «que» is written further down, when the verb governs something.
    if (Valid(context, p0) && At(context, p0, 192) == 'a' && At(context, i, 192) == 'b') {
        if (l.fg == l.row.subjectGroup) {
            SetLiteral(context, i, "qui");
        } else {
            Put(context, i, 1, 'h');
            pendingQue = true;
        }
    }
    std::string p;
    if (Sub(context, i) == 'j') {
        verbgroup::ResolveGroupMarkers(context, veHead, '1', true);
    } else if (verbCode[15] != '0' && link != 'l') {
        if (pendingQue)
            SetLiteral(context, i, "que");
        // Read before the verb's markers are resolved, from the code as the verb-part rules left
        // it.
        p = GovernedText(context, verbCode, l.fg);
        verbgroup::ResolveGroupMarkers(context, veHead, ' ', true);
    }
    TransferState &t = context.transfer;
    // Starting values for the case that no agreement is found; they are replaced further down when
    // one is.
    t.relativeAgreementMark = '1';
    t.relativeAgreementSlot = 1;
    char g = 'm';
    // The word stands before a noun of its own, as in "which book", so it is an adjective and
    // agrees with that noun, not with an antecedent. A noun that is the subject does not count,
    // except for link 'l'.
    if (Valid(context, i) && In(Sub(context, i), "h\xA1") && IsClass(context, l.i2, "n") &&
        (link == 'l' || l.fg + 1 != l.row.subjectGroup)) {
        if (Sub(context, i) != 'h') {
            KeepAdjectiveVariants(context, static_cast<std::int16_t>(i));
            Put(context, i + 1, 9, 'Y');
        }
        char number = 'e';
        int consonant = 1;
        GetAgreementFeatures(context, l.i2, &number, &g, nullptr, &consonant, nullptr, 0);
        if (SentenceItem *item = Item(context, i))
            item->formCodes[0] = AgreeFormSlot(0, item->formCodes[0], number, g, consonant);
    } else {
        DropAdjectiveVariants(context, static_cast<std::int16_t>(i));
        char number = 'e';
        char person = '3';
        GetSubjectAgreement(context, l.fg, i, l.fg, nullptr, &number, &person, &g);
        // After a conjunction with no agreement found, the group itself is read for number, gender
        // and person.
        if (t.agreementMark == '0' && IsClass(context, p0, "c") && At(context, i, 9) != ' ')
            ReadGroupAgreement(context, l.fg, &number, &g, &person);
        if (t.agreementMark != '0') {
            t.relativeAgreementMark = t.agreementMark;
            t.relativeAgreementSlot = t.agreementSlot;
        }
    }
    Put(context, i, 9, g);
    Put(context, i, 10, t.relativeAgreementMark);
    if (Sub(context, p0 + 1) != 'j') {
        int k = p0 + 1;
        int last = p0;
        // Passes over adverbs that have lost their text, for example to MergeAdverbAtMark. With p0
        // at 4 and an empty adverb at 5, last becomes 5 and the pronoun goes to item 6.
        while (IsClass(context, k, "d") && ItemTranslationIs(context, k, "#") != 0 &&
               Item(context, k)->paradigms[0] == kLiteral) {
            last = k;
            ++k;
        }
        if (!(Valid(context, k) && Sub(context, k) == 'j'))
            BuildRelativeOpener(context, l, p, ve, i, last, start);
    }
    // Here the relative has no antecedent, so «ce» goes before it, as in «ce que». «quel» and a
    // word marked '@' by BuildRelativeOpener stand without it.
    if (At(context, i, 2) == '\xE2') {
        p = GovernedText(context, Code(context, p0), l.fg);
        if (At(context, i, 9) == '@')
            return;
        if (ItemTranslationIs(context, i, "quel#") == 0)
            PrependWordToGroups(context, i, "ce", kLiteral, 0);
    }
}

// A relative clause without a relative word ("the book he reads"): «que» with the
// preposition the verb governs.
void UnmarkedRelative(TranslationContext &context, RuleLevel &l, const char *verbCode,
                      std::int16_t ve, int start) {
    // p stays empty when the verb governs no preposition here; the opener then treats the
    // antecedent as a direct object.
    std::string p;
    if (verbCode[18] != 'i' && !(verbCode[0] == 'i' && l.row.linkKind == 'd'))
        p = GovernedText(context, verbCode, l.fg);
    TransferState &t = context.transfer;
    if (IsClass(context, l.p0, "nm")) {
        char number = 'e';
        char gender = 'm';
        char person = '3';
        ReadGroupAgreement(context, l.fg - 1, &number, &gender, &person);
    } else {
        t.relativeAgreementMark = '1';
        t.relativeAgreementSlot = 1;
    }
    const std::string next = TextOf(context, l.p0 + 1);
    // The comma and its blank are removed before the opener is put on the same item: ", il#"
    // becomes "il#".
    if (Valid(context, l.p0 + 1) && !next.empty() && next[0] == ',')
        WriteText(context, l.p0 + 1, next.substr(std::min<std::size_t>(2, next.size())));
    // With p0 as the item before, the pronoun goes to the first item of the level, where no
    // relative word stood.
    BuildRelativeOpener(context, l, p, ve, l.i, l.p0, start);
}

} // namespace

void MarkAsQueConjunction(TranslationContext &context, int i) {
    Put(context, i, 0, 'j');
    Put(context, i, 1, '\xA1');
}

int GenderSlotOffset(char letter, int base) {
    // With base 28 this gives 28 for 'm', 29 for 'f' and 30 for another letter.
    return letter == 'f' ? base + 1 : letter == 'm' ? base : base + 2;
}

std::string TakePrepositionText(TranslationContext &context, int i) {
    if (!Valid(context, i))
        return {};
    // Resolved first, so that no markers travel with the text to its new place.
    verbgroup::ResolveGroupMarkers(context, i, ' ', true);
    std::string text = TextOf(context, i);
    if (!text.empty())
        text.pop_back();
    if (text.size() > kPrepositionLimit)
        text.resize(kPrepositionLimit);
    if (text == "@")
        text.clear();
    // The item is left as '@', a word without text, whatever was taken. The same sign coming in
    // counts as no preposition, so taking twice gives an empty string the second time.
    SetLiteral(context, i, "@");
    return text;
}

void SetRelativePronoun(TranslationContext &context, const char *c, std::string &p, int a) {
    // A question word keeps its own text, and p stays whole for the caller.
    if (Valid(context, a) && Sub(context, a) == 'h')
        return;
    const std::int16_t adjective = Tables().bounds.adjectiveBase;
    std::string word;
    std::int16_t paradigm = kLiteral;
    std::int16_t slot = 0;
    bool none = false;
    const std::size_t n = p.size();
    // A person after a preposition takes «qui», and p is kept for the front: «avec qui». A pronoun
    // as antecedent is left to the cases below.
    if (!p.empty() && c[6] == 'p' && c[0] != 'm') {
        word = "qui";
    } else if (p == "\x85") {
        // p is cleared because the form from this paradigm has to stand for the preposition too;
        // kept, it would be said twice.
        p.clear();
        paradigm = static_cast<std::int16_t>(adjective + 50);
        slot = 1;
    } else if (n >= 2 && p.compare(n - 2, 2, "de") == 0 && (n == 2 || p[n - 3] == ' ')) {
        p.resize(n - 2);
        while (!p.empty() && p.back() == ' ')
            p.pop_back();
        word = "dont";
    } else if (!p.empty()) {
        // Other prepositions stay in p and go before the pronoun, which is inflected from the stem
        // "l" by its paradigm.
        word = "l";
        paradigm = static_cast<std::int16_t>(adjective + 40);
        slot = 1;
    } else {
        none = true;
    }
    // The antecedent's number and gender shift the slot: from slot 1, masculine singular stays 1,
    // feminine singular is 3, masculine plural 5 and feminine plural 6.
    const int offset = c[3] == 'm' && c[10] == 'f' ? 5 : c[3] == 'm' ? 4 : c[10] == 'f' ? 2 : 0;
    SentenceItem *item = Item(context, a);
    if (item == nullptr)
        return;
    // A relative or question word is replaced by the pronoun; in front of another word the pronoun
    // is added and that word stays.
    if (!IsClass(context, a, "j")) {
        PrependWordToGroups(context, a, none ? "que" : word.c_str(), paradigm, slot);
    } else if (!none) {
        SetItemTranslation(context, a, paradigm, slot, word.c_str());
    } else {
        // With no preposition the word that stands there is kept, and the offset goes on its own
        // form if it has a paradigm.
        paradigm = item->paradigms[0];
    }
    if (paradigm != kLiteral)
        item->formCodes[0] = static_cast<std::int16_t>(item->formCodes[0] + offset);
}

void PrefixLevelFirstItem(TranslationContext &context, int g, const std::string &t, int start) {
    if (t.empty())
        return;
    // The first item of group g follows the head before it, or the clause start for the first
    // group.
    const int target = (g > 1 ? HeadOf(context, g - 1) : start) + 1;
    SentenceItem *item = Item(context, target);
    if (item == nullptr)
        return;
    const std::string text = item->text;
    if (text != "@#") {
        // A comma stays in front of the opener: with "dans", ", il#" becomes ", dans il#".
        if (!text.empty() && text[0] == ',')
            WriteText(context, target,
                      ", " + t + " " + text.substr(std::min<std::size_t>(2, text.size())));
        else
            WriteText(context, target, t + " " + text);
    } else {
        // An empty literal becomes the opener alone. An item with a paradigm keeps a blank before
        // the '#', so the opener does not run into its ending.
        WriteText(context, target, item->paradigms[0] == kLiteral ? t + "#" : t + " #");
    }
}

void RunClauseRules(TranslationContext &context, int end, int start) {
    if (context.sentenceItems == nullptr)
        return;
    RuleLevel l = ReadLevel(context);
    // Taken before the level is prepared or changed, for CloseLevel at the end.
    const LevelRecord record{l.fg, l.lg, start, end};
    PrepareLevelForRules(context, l.fg, l.lg);
    TransferState &t = context.transfer;
    if (IsClass(context, l.i, "j") && ItemTranslationIs(context, l.i, "si") != 0)
        SiTakesThePresent(context, l);
    if (IsClass(context, l.i, "j") && At(context, l.i, 8) == 'u') {
        if (l.row.clauseSummary[1] == '+' && l.fg > 1)
            SetLiteral(context, l.i, "avant que");
        else
            Put(context, l.i, 2, '0');
    }
    // These fields collect what the rules find within one level. An object left over from the last
    // level would make the next one look like a second or a coordinated object.
    t.agreementSourceGroup = 0;
    t.objectGroup = 0;
    t.secondObjectGroup = 0;
    t.objectCaseLetter = '0';
    const int lastHead = HeadOf(context, l.lg);
    // When the level ends the clause, the entry after its last group is set to 0, so no group
    // seems to follow. The capacity test keeps that write inside the array.
    if ((lastHead == end || In(Cls(context, lastHead), ".:;?!")) &&
        l.lg + 1 <= kClauseGroupCapacity)
        context.clause.groupEnd[static_cast<std::size_t>(l.lg + 1)] = 0;
    t.negationBeforeVerb = 0;

    const char link = l.row.linkKind;
    bool levelRules = true;
    if (link == ' ' || link == 'v') {
        if (IsClass(context, l.i, "i") && Sub(context, l.i) != 'e' &&
            (l.row.subjectGroup != 0 || link == 'v')) {
            InfinitiveOpening(context, l, start, end);
            levelRules = false;
        }
    } else if (link == 'i') {
        ResetAgreementDefaults(context);
        levelRules = false;
    } else if (link == 'k') {
        // Runs before the level rules, which then see the subject group and agreement set here.
        RelativeSubject(context, l);
    }
    if (levelRules) {
        // After a comma the level rules stop at the group before the first verb; otherwise they go
        // as far as the row says.
        const int w = t.commaSeen == 1 ? l.vg0 - 1 : l.row.scanTo;
        ApplyLevelRules(context, l.fg, w, end);
    }

    std::array<char, feframework::kCodeAreaSize> verbCode{};
    // Copied after the level rules, so it includes what they changed in the verb's code.
    std::memcpy(verbCode.data(), Code(context, HeadOf(context, l.vg0)), kCodeCopy);
    std::int16_t ve = static_cast<std::int16_t>(l.vg0);
    const int before = HeadOf(context, l.vg0 - 1);
    // Set between the two rule sets, as it is the verb-part rules just below that meet the
    // negation before the verb.
    if (IsClass(context, before, "d") && At(context, before, 4) == 'n')
        t.negationBeforeVerb = 1;
    // Takes the verb position by pointer and the code as a buffer it can write to, so the openers
    // below work with what it hands back.
    ApplyVerbPartRules(context, verbCode.data(), &ve, l.lg, end);

    const char *code = verbCode.data();
    // A missing relative word is added only if the verb can govern something. A verb with 't' or
    // 'b' that is followed by a linked clause already has that clause as its object.
    if (In(link, "wd") && code[18] != '0' &&
        !(In(code[16], "tb") && In(GCls(context, l.lg + 1), "j\xAF"))) {
        UnmarkedRelative(context, l, code, ve, start);
    } else if ((In(link, "jl\xA1") && In(Sub(context, l.i), "\xA1hjr")) ||
               (link == '\xAF' && IsClass(context, l.i, "\xAF"))) {
        QueOpener(context, l, code, ve, start);
    } else if (link == 'p') {
        PrepositionRelative(context, l, code, ve, start, end);
    }
    // Reached on every path past the test for items at the top, so each level that was begun is
    // also closed.
    CloseLevel(context, record);
}

} // namespace efxlat
