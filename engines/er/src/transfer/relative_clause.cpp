/*
 * Transfers one relative or infinitive segment of a clause, described by the current slot:
 * agreement, verb, tail and the linking word with its comma. Run fixes the subject's agreement
 * first, because the verb form depends on it, then transfers the verb and its tail, and last gives
 * the relative word the case that the verb or a preposition demands. The steps communicate through
 * context.transfer, where subject and object agreement share the gender letter, and through the
 * members caseNo, vcode and prep. FrontStrandedPreposition finishes the job by moving a
 * preposition left at the end to the front.
 */
#include "transfer/relative_clause.h"

#include "transfer/agreement.h"
#include "transfer/agreement_lookup.h"
#include "transfer/clause_tail.h"
#include "transfer/clause_tests.h"
#include "transfer/group_access.h"
#include "transfer/noun_group.h"
#include "transfer/oem_text.h"
#include "transfer/preposition.h"
#include "transfer/transfer_operations.h"
#include "transfer/verb_form_transfer.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <array>
#include <cstring>

namespace erxlat {

namespace {

// The names give the letter's byte in code page 866: "б" is A1, "п" is AF, "т" is E2. These
// letters serve as class and feature marks in item codes and slot kinds, not as text.
constexpr unsigned char kA1 = platform::oem866("б")[0];
constexpr unsigned char kAF = platform::oem866("п")[0];
constexpr unsigned char kE2 = platform::oem866("т")[0];
constexpr unsigned char kE4 = platform::oem866("ф")[0];
constexpr unsigned char kE6 = platform::oem866("ц")[0];
constexpr std::int16_t kWhatParadigm = 179;
constexpr std::int16_t kThatParadigm = 355;
constexpr std::int16_t kWhichParadigm = 369;
constexpr OemText kInOrderToAlone = Ru("чтобы#");
constexpr OemText kInOrderToBlank = Ru("чтобы ");
// A bare stem whose ending comes from its paradigm, here 179. The stems "т" and "котор" work the
// same way with 355 and 369, so stem and paradigm must be changed together.
constexpr OemText kWhat = Ru("ч");
constexpr OemText kWhatPart = Ru("ч");
constexpr OemText kWhatAlone = Ru("ч#");
constexpr OemText kWhich = Ru("котор");
constexpr OemText kWhichBlank = Ru(" котор");
// Two parts joined by '&' need two pairs: paradigm 355 for "т" and fixed text for ", что".
constexpr OemText kThatWhat = Ru("т&, что#");
constexpr OemText kThat = Ru("т");
constexpr OemText kThatAlone = Ru("т#");
constexpr OemText kThatWord = Ru("что#");
constexpr OemText kFrom = Ru("из#");

using Code = std::array<char, kCodeLength + 1>;

// The relative transfer's view of one call: the slot, its groups and items.
class RelativeTransfer {
public:
    // f and z are group numbers, while s, bf and af are the head items of the first group and of
    // the groups before and after it. They are read once, so later changes to the slot do not move
    // them.
    RelativeTransfer(TranslationContext &context, int lastItem, int clauseStartItem)
        : ctx(context), t(context.transfer), slot(CurrentSlot(context)), endItem(lastItem),
          csi(clauseStartItem) {
        f = slot.startGroup;
        z = slot.endGroup;
        s = L(f);
        bf = L(f - 1);
        af = L(f + 1);
        g = VerbGroupOf(ctx, slot.verbGroupNo - t.mergedVerbGroups);
    }

    // The order matters: the verb form needs the agreement set by the branches above it, and
    // RelativeWord reads the vcode that VerbGroup fills. InfinitiveStart transfers a verb form
    // itself, so that step is skipped after it.
    void Run() {
        Prepare();
        const char kind = slot.kind;
        bool toVerb = false;
        if ((kind == ' ' || kind == 'v') && Cls(s) == 'i' && P(s, 1) != 'e' &&
            (slot.subjectGroup != 0 || kind == 'v')) {
            InfinitiveStart();
            toVerb = true;
        } else if (kind == 'i') {
            SetDefaultSubjectAgreement(ctx);
            toVerb = true;
        } else if (kind == 'k') {
            RelativeSubject();
        }
        if (!toVerb) {
            // The verb form search stops just before the verb group when a comma was set there,
            // otherwise at the limit recorded for this slot.
            const int x =
                ctx.clauseDriver.commaBeforeVerb == 1
                    ? g - 1
                    : ctx.clauseDriver.scanTo[static_cast<std::size_t>(CurrentSlotNumber(ctx))];
            TransferSegmentVerbForm(ctx, f, x, endItem);
        }
        VerbGroup();
        RelativeWord();
    }

private:
    int L(int group) const { return GroupItem(ctx, group); }
    unsigned char P(int item, int p) const { return CodeAt(ctx, item, p); }
    unsigned char Cls(int item) const { return CodeAt(ctx, item, kCodeClass); }
    void SetP(int item, int p, unsigned char c) { SetCodeAt(ctx, item, p, c); }
    SentenceItem *W(int item) { return WritableItem(ctx, item); }
    void SetForm1(int item, int form) {
        if (SentenceItem *it = W(item))
            it->forms[0] = static_cast<std::int16_t>(form);
    }
    std::int16_t Form1(int item) const { return ReadItem(ctx, item).forms[0]; }
    std::int16_t Paradigm1(int item) const { return ReadItem(ctx, item).paradigms[0]; }
    void SetText(int item, const char *text) {
        if (SentenceItem *it = W(item))
            rupair::CopyString(text, it->text, kItemTextLength);
    }
    void Comma(int item) { AddCommaBeforeItem(ctx, item, csi); }
    // A character that is no digit counts as case 0, the nominative.
    static int DigitOf(unsigned char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }
    // Zero bytes become '0', so tests against '0' also cover unset positions. Because it is a
    // copy, transfer calls can change the code without touching the item.
    Code CodeCopy(int item) const {
        Code code{};
        std::memcpy(code.data(), ReadItem(ctx, item).code, kCodeLength);
        for (int p = 0; p < kCodeLength; ++p)
            if (code[static_cast<std::size_t>(p)] == 0)
                code[static_cast<std::size_t>(p)] = '0';
        return code;
    }
    // Masculine singular, for a clause whose antecedent gives no agreement.
    void DefaultAgreement() {
        t.subjectGenderCode = '1';
        t.subjectGender = 'm';
        t.subjectFormCode = 1;
    }
    // The same default for the object side. It also overwrites subjectGender, so it must not run
    // while the subject's letter is still needed.
    void ObjectDefaults() {
        t.agreementGender = '1';
        t.subjectGender = 'm';
        t.agreementNumber = 1;
    }
    // The antecedent's agreement into agreeDigit, agreeSlot and agreeLetter.
    std::int16_t Antecedent(int startGroup, int item, int group) {
        // Returns the antecedent's group; the agreement itself lands in context.transfer, where a
        // subjectGenderCode of '0' tells the callers to use defaults.
        std::int16_t found = 0;
        FindAgreementNoun(ctx, startGroup, item, group, found, t.subjectGenderCode,
                          t.subjectFormCode, t.subjectGender);
        return found;
    }
    // A group's agreement into objDigit, agreeLetter and objSlot.
    void ReadObjectAgreement(int group) {
        GetGroupGenderNumber(ctx, group, t.agreementGender, t.subjectGender, t.agreementNumber);
    }
    // Returns the governed case. prep is passed along as the buffer for a governed preposition,
    // which FrontStrandedPreposition later inserts.
    int Government(const char *code) {
        std::int16_t governed = 0;
        GetGovernmentOfVerbCode(ctx, code, governed, prep.data(), f);
        return governed;
    }

    void Prepare() {
        // When the segment ends the clause or closes with punctuation, the stack entry after it is
        // cleared so that RelativeWord does not test a leftover group. The bound keeps z + 1
        // inside the stack.
        const int lz = L(z);
        if (z >= 0 && z + 1 <= kGroupStackCapacity && (endItem == lz || InSet(Cls(lz), ".:;?!")))
            ctx.clause.groupStack.last[static_cast<std::size_t>(z + 1)] = 0;
        t.negationPending = 0;
    }

    void InfinitiveStart() {
        // The segment's first item follows the previous group's head, or the last item of the
        // previous clause when this is the first group.
        const int first = f == 1 ? csi + 1 : bf + 1;
        // "чтобы" replaces an empty '@' translation and otherwise goes in front of the existing
        // text. A word with feature 'j' gets neither the conjunction nor the comma.
        if (P(s, 1) != 'j') {
            if (SentenceItem *it = W(first)) {
                if (it->text[0] == '@')
                    rupair::CopyString(kInOrderToAlone.data(), it->text, kItemTextLength);
                else
                    rupair::ConcatStrings(kInOrderToBlank.data(), it->text, it->text,
                                          kItemTextLength);
            }
            Comma(first);
        }
        // The infinitive phrase ends one group before the subject or, for kind 'v', before the
        // verb. With f = 1 and subjectGroup = 4 the tail covers groups 1 to 3 and the main verb
        // form starts at 4.
        const int e =
            slot.kind == 'v' ? VerbGroupOf(ctx, slot.verbGroupNo) - 1 : slot.subjectGroup - 1;
        SetDefaultSubjectAgreement(ctx);
        Code code = CodeCopy(s);
        std::int16_t group = static_cast<std::int16_t>(f);
        TransferSegmentTail(ctx, code.data(), group, e, endItem);
        TransferSegmentVerbForm(
            ctx, e + 1, ctx.clauseDriver.scanTo[static_cast<std::size_t>(CurrentSlotNumber(ctx))],
            endItem);
    }

    void RelativeSubject() {
        const int v = L(VerbGroupOf(ctx, slot.verbGroupNo));
        // "Что" as subject makes the verb neuter singular whatever the antecedent is. An item
        // already in paradigm 179 keeps its text.
        if ((P(s, 1) == 'j' && P(v, 2) != 'm') ||
            (P(s, 1) == 'h' && Paradigm1(s) == kWhatParadigm)) {
            if (Paradigm1(s) != kWhatParadigm)
                SetItemTranslation(ctx, s, kWhatParadigm, 1, kWhat.data());
            t.subjectGender = 's';
            t.subjectGenderCode = '4';
            t.subjectFormCode = 1;
            SetP(s, 9, 's');
            SetP(s, 10, '4');
            if (P(s, 2) == kE2)
                ThatPrefix();
            return;
        }
        // The remaining 'j' words, those with a plural verb, become "который" like the class "п"
        // words.
        if (Cls(s) == kAF || P(s, 1) == 'j') {
            SetItemTranslation(ctx, s, kWhichParadigm, 1, kWhich.data());
            MarkRelativePronoun(ctx, s);
        }
        const std::int16_t p = Antecedent(f, s, f);
        // The default is also written to positions 9 and 10, so the relative word's code agrees
        // with the values in context.transfer.
        if (t.subjectGenderCode == '0') {
            DefaultAgreement();
            SetP(s, 9, 'm');
            SetP(s, 10, '1');
        }
        // The verb's own number overrules the antecedent: a singular verb after a plural
        // antecedent (form code 7) gives masculine singular, and a plural verb gives form code 7
        // with gender letter '0'.
        if (P(v, 2) == 'e' && P(s, 8) != 's' && t.subjectFormCode == 7) {
            DefaultAgreement();
            SetP(s, 9, 'm');
            SetP(s, 10, '1');
        } else if (P(v, 2) == 'm' && P(s, 8) != 's') {
            if (P(s, 1) != 'r')
                SetForm1(s, 20);
            t.subjectFormCode = 7;
            t.subjectGender = '0';
            t.subjectGenderCode = '1';
            SetP(s, 9, '0');
            SetP(s, 10, '1');
        }
        const unsigned char s1 = P(s, 1);
        // Feature 'r' keeps its own form; the agreement set above still serves the verb.
        if (s1 == 'r')
            return;
        if (s1 == 'h') {
            const int verbGroup = VerbGroupOf(ctx, slot.verbGroupNo);
            const int after = L(verbGroup + 1);
            // Before a predicate noun the word takes that noun's gender, with form 31 for the
            // plural. A verb rendered as a bare dash is blanked.
            if (InSet(Cls(after), "nm") && Paradigm1(s) != kFixedTextParadigm) {
                const unsigned char a9 = P(after, 9);
                SetForm1(s, a9 == '0' ? 31 : LetterFormOffset(static_cast<char>(a9), 28));
                const int vg = L(verbGroup);
                if (std::strcmp(TextOf(ctx, vg), "-#") == 0)
                    SetText(vg, "@#");
                return;
            }
            const int lp = L(p);
            // With a verb as antecedent the word refers to the whole statement and becomes "то,
            // что". Form 14 is case 0 of the row that is addressed elsewhere as case + 14.
            if (p >= 1 && InSet(Cls(lp), "iv") && P(lp, 18) != 'i') {
                SetText(s, kThatWhat.data());
                if (SentenceItem *it = W(s)) {
                    it->paradigms[0] = kThatParadigm;
                    it->forms[0] = 14;
                    it->paradigms[1] = kFixedTextParadigm;
                }
                return;
            }
        }
        SetForm1(s,
                 MapFormCodeByAgreement(ctx, Form1(s), t.subjectGenderCode, t.subjectFormCode, 0));
    }

    // "т" in front of the relative word, in the case the word before the
    // segment governs.
    void ThatPrefix() {
        const Code before = CodeCopy(bf);
        // The case comes from the word before the segment, not from the segment's own verb.
        const int thatCase = Government(before.data());
        Comma(s);
        SetP(s, 12, ',');
        PrependItemVariant(ctx, s, kThat.data(), kThatParadigm, 1);
        // Must follow the prepend, since only then does the first pair belong to "т". Case 2 gives
        // form 16.
        SetForm1(s, thatCase + 14);
    }

    void VerbGroup() {
        // vcode stays a member because the tail may change it, and RelativeWord then reads it in
        // that state.
        vcode = CodeCopy(L(g));
        const int before = L(g - 1);
        // The negation has to be noted before the tail is transferred, as it stands outside the
        // groups from g on.
        if (Cls(before) == 'd' && P(before, 4) == 'n')
            t.negationPending = 1;
        std::int16_t group = static_cast<std::int16_t>(g);
        TransferSegmentTail(ctx, vcode.data(), group, z, endItem);
    }

    unsigned char V(int p) const {
        return static_cast<unsigned char>(vcode[static_cast<std::size_t>(p)]);
    }

    void RelativeWord() {
        const char kind = slot.kind;
        const unsigned char lz1 = Cls(L(z + 1));
        // Chosen by slot kind: no relative word in the English, a relative word at the start, or a
        // preposition at the start. The kinds 'w' and 'd' need a verb with government in position
        // 18, and other kinds change nothing here.
        if ((kind == 'w' || kind == 'd') && V(18) != '0' &&
            !((V(16) == 't' || V(16) == 'b') && (lz1 == 'j' || lz1 == kAF))) {
            WithoutRelativeWord();
        } else if (((kind == 'j' || kind == 'l') && InSet(P(s, 1), Ru("бhj"))) ||
                   (static_cast<unsigned char>(kind) == kAF && InChunk(ctx, s) && Cls(s) == kAF)) {
            WithRelativeWord();
        } else if (kind == 'p') {
            if (InSet(P(af, 1), Ru("бh")) || Cls(af) == kAF)
                PrepositionRelative();
            else
                WhatAfterPreposition();
        }
    }

    void WithoutRelativeWord() {
        // A verb with 'i' in position 18 leaves caseNo at 0. An infinitive in kind 'd' takes the
        // accusative without a government lookup.
        if (V(18) != 'i')
            caseNo = (V(kCodeClass) == 'i' && slot.kind == 'd') ? 3 : Government(vcode.data());
        if (InSet(Cls(bf), "nm")) {
            ReadObjectAgreement(f - 1);
            // This mark on the antecedent fixes case 4, overriding the verb's government.
            if (P(bf, 5) == kE4)
                caseNo = 4;
        } else {
            ObjectDefaults();
        }
        const int first = bf + 1;
        if (SentenceItem *it = W(first)) {
            // An old leading ", " is removed before the new word is prepended, so that Comma below
            // does not leave a second one inside the item.
            if (it->text[0] == ',')
                rupair::DeleteChars(it->text, 0, 2);
            const bool what = Cls(bf) == 'm' && P(bf, 6) == 'b';
            PrependItemVariant(ctx, first, what ? kWhatPart.data() : kWhich.data(),
                               what ? kWhatParadigm : kWhichParadigm, 1);
            Comma(first);
        }
        FrontStrandedPreposition(ctx, prep.data(), g, caseNo, s, bf, af);
    }

    void WithRelativeWord() {
        const char kind = slot.kind;
        // kind is a plain char, and the byte AF may be negative there, so it is cast before the
        // comparison.
        if (static_cast<unsigned char>(kind) == kAF) {
            const unsigned char b = Cls(bf);
            // After these verbs the word already introduces an ordinary object clause and is left
            // alone.
            if ((InSet(b, "vig") && InSet(P(bf, 16), "tb")) ||
                (InSet(b, "vi") && InSet(P(bf, 13), "br")))
                return;
            // After such nouns and adjectives it is a conjunction, not a pronoun: "чтобы" for mark
            // 'g', otherwise "что". Neither is declined, so the case steps below are skipped.
            if (InSet(b, "na") && InSet(P(bf, 5), Ru("hgп"))) {
                SetText(s, P(bf, 5) == 'g' ? kInOrderToAlone.data() : kThatWord.data());
                Comma(s);
                return;
            }
            // Without government in position 15 and without a preposition at the end there is no
            // gap for "который" to fill.
            if (P(s, 1) == 'j' || (V(15) == '0' && Cls(L(z)) != 'p'))
                return;
            MarkRelativePronoun(ctx, s);
            ResolveGroupMarkers(ctx, L(g), ' ');
            SetItemTranslation(ctx, s, kWhichParadigm, 1, kWhich.data());
            SetP(s, 1, kA1);
            Comma(s);
        }
        if (P(s, 1) == 'j') {
            ResolveGroupMarkers(ctx, L(g), '1');
        } else if (V(15) != '0' && kind != 'l') {
            caseNo = Government(vcode.data());
            ResolveGroupMarkers(ctx, L(g), ' ');
        }
        if (P(bf, 5) == kE4)
            caseNo = 4;
        ObjectDefaults();
        // A following noun that is not the clause's subject belongs to the relative word, which
        // then agrees with it instead of with the antecedent.
        if (Cls(af) == 'n' && (kind == 'l' || f + 1 != slot.subjectGroup)) {
            ReadObjectAgreement(f + 1);
        } else {
            Antecedent(f, s, f);
            // FrontStrandedPreposition reads the agreement fields of the object, so the
            // antecedent's values are copied across.
            if (t.subjectGenderCode != '0') {
                t.agreementGender = t.subjectGenderCode;
                t.agreementNumber = t.subjectFormCode;
            } else if (Cls(bf) == 'c' && P(s, 9) != ' ') {
                ReadObjectAgreement(f);
            }
        }
        SetP(s, 9, static_cast<unsigned char>(t.subjectGender));
        SetP(s, 10, static_cast<unsigned char>(t.agreementGender));
        FrontStrandedPreposition(ctx, prep.data(), g, caseNo, s, bf, af);
        // Comes after the case has been applied: prepending "т" earlier would put it in the first
        // pair, and the verb's case would go to the wrong word.
        if (P(s, 2) == kE2) {
            Comma(s);
            const Code before = CodeCopy(bf);
            const int c = Government(before.data());
            PrependItemVariant(ctx, s, kThat.data(), kThatParadigm, 1);
            SetForm1(s, c + 14);
        }
    }

    void PrepositionRelative() {
        Antecedent(f, af, f + 1);
        // Writes the governed case into position 3 of the preposition's code, so the digit on the
        // next line is valid only after this call.
        TranslatePreposition(ctx, f, vcode.data(), g, endItem);
        caseNo = DigitOf(P(s, 3));
        if (Cls(af) == kAF)
            SetItemTranslation(ctx, bf, kWhichParadigm, 1, kWhichBlank.data());
        const int next = L(f + 2);
        // A noun after the relative word that is not the subject takes the preposition's case
        // together with its group. The all-'0' code passed along keeps the clause verb's
        // properties out of that transfer.
        if (Cls(next) == 'n' && f + 2 != slot.subjectGroup) {
            SetP(next, 1, kE6);
            ReadObjectAgreement(f + 2);
            std::int16_t group = static_cast<std::int16_t>(f + 2);
            char zeros[kCodeLength + 1];
            std::memset(zeros, '0', kCodeLength);
            zeros[kCodeLength] = 0;
            TransferNounGroupCase(ctx, group, caseNo, endItem, 0, zeros);
        } else {
            Antecedent(f, af, f + 1);
            if (P(af, 1) == 'h') {
                if (std::strcmp(TextOf(ctx, af), kWhatAlone.data()) == 0) {
                    WhatAfterPreposition();
                    return;
                }
                // Case 2 gives form 3, while case 4 gives form 6 because one slot is skipped after
                // case 3.
                SetForm1(af, caseNo + 1 + (caseNo > 3 ? 1 : 0));
                return;
            }
            if (t.subjectGenderCode == '0') {
                DefaultAgreement();
                t.agreementGender = '1';
                t.agreementNumber = 1;
                SetP(af, 9, 'm');
                SetP(af, 10, '1');
            } else {
                t.agreementGender = t.subjectGenderCode;
                t.agreementNumber = t.subjectFormCode;
            }
        }
        // The slot is number base plus case: a plural with case 2 asks for 7 + 2 = 9.
        SetForm1(af, MapFormCodeByAgreement(ctx, Form1(af), t.agreementGender,
                                            t.agreementNumber + caseNo, caseNo));
    }

    void WhatAfterPreposition() {
        // The preposition here depends on the verb before this segment, so that verb's code
        // supplies the government; position 3 is read afterwards.
        if (slot.verbGroupNo > 1) {
            Code previous = CodeCopy(L(VerbGroupOf(ctx, slot.verbGroupNo - 1)));
            TranslatePreposition(ctx, f, previous.data(), g, endItem);
        }
        caseNo = DigitOf(P(s, 3));
        if (SentenceItem *it = W(s)) {
            // Joins the preposition and "т" in one item. "о#" becomes "о т#", and with case 5 the
            // form is 19; an empty or comma-only text becomes just "т#".
            if (std::strcmp(it->text, "@#") == 0 || std::strcmp(it->text, ",#") == 0) {
                rupair::CopyString(kThatAlone.data(), it->text, kItemTextLength);
            } else {
                if (std::strncmp(it->text, ", ", 2) == 0)
                    rupair::DeleteChars(it->text, 0, 2);
                const std::size_t length = std::strlen(it->text);
                if (length > 0)
                    it->text[length - 1] = ' ';
                rupair::ConcatStrings(it->text, kThatAlone.data(), it->text, kItemTextLength);
            }
            it->forms[0] = static_cast<std::int16_t>(caseNo + 14);
            it->paradigms[0] = kThatParadigm;
        }
        Comma(af);
        // slot refers to the state in the context, so this outlives the call: the segment then
        // begins at the relative word and counts as kind 'j'.
        if (Cls(af) == 'j' && P(af, 4) == 'w') {
            slot.startGroup = static_cast<std::int16_t>(f + 1);
            slot.kind = 'j';
        }
    }

    TranslationContext &ctx;
    ClauseTransferState &t;
    ClauseLevelState &slot;
    int endItem;
    int csi;
    int f = 0;
    int z = 0;
    int s = 0;
    int bf = 0;
    int af = 0;
    int g = 0;
    // Case offset from the nominative; it stays 0 when no government is found.
    int caseNo = 0;
    Code vcode{};
    std::array<char, kItemTextLength + 1> prep{};
};

} // namespace

// PrepositionRelative is chosen by this feature letter, so class and feature are set together.
void MarkRelativePronoun(TranslationContext &context, int item) {
    SetCodeAt(context, item, kCodeClass, 'j');
    SetCodeAt(context, item, kCodeFeature, kA1);
}

// A hook installed in the clause driver replaces the standard transfer entirely, including its
// result.
int TransferSegmentVerbForm(TranslationContext &context, int firstGroup, int lastGroup,
                            int endItem) {
    if (auto *hook = context.clauseDriver.transfers.verbForm)
        return hook(context, firstGroup, lastGroup, endItem);
    return TransferVerbForm(context, firstGroup, lastGroup, endItem);
}

// group is passed by reference through either route, so the caller's copy may be advanced.
void TransferSegmentTail(TranslationContext &context, char *code, std::int16_t &group,
                         int lastGroup, int endItem) {
    if (auto *hook = context.clauseDriver.transfers.clauseTail) {
        hook(context, code, group, lastGroup, endItem);
        return;
    }
    TransferClauseTail(context, code, group, lastGroup, endItem);
}

void TransferRelativeClause(TranslationContext &context, int endItem, int clauseStartItem) {
    RelativeTransfer(context, endItem, clauseStartItem).Run();
}

void FrontStrandedPreposition(TranslationContext &context, char *prep, int verbGroup, int caseNo,
                              int s, int bf, int af) {
    ClauseLevelState &slot = CurrentSlot(context);
    const ClauseTransferState &t = context.transfer;
    const int z = slot.endGroup;
    const int lz = GroupItem(context, z);
    // Closing punctuation or an adverb is stepped over to find a preposition in the group before
    // it.
    const int k = InSet(CodeAt(context, lz, kCodeClass), ",.:;!d?") ? z - 1 : z;
    int p = 0;
    const int lk = GroupItem(context, k);
    const int lg = GroupItem(context, verbGroup);
    if (k >= 1 && CodeAt(context, lk, kCodeClass) == 'p')
        p = lk;
    else if (lg != 0 && CodeAt(context, lg + 1, kCodeClass) == 'p' &&
             CodeAt(context, lg + 2, kCodeClass) == 'p')
        p = lg + 1;
    // A stranded preposition's case digit replaces the verb's government. Its text likewise
    // replaces what prep held; without one, prep is inserted as the caller filled it.
    int d = caseNo;
    if (p != 0 && InChunk(context, p)) {
        if (CodeAt(context, p, en::preposition::kIdentity) == 'h')
            if (SentenceItem *it = WritableItem(context, p))
                rupair::CopyString(kFrom.data(), it->text, kItemTextLength);
        TakeItemText(context, p, prep);
        const unsigned char digit = CodeAt(context, p, en::preposition::kCase);
        d = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    }
    InsertGroupWord(context, slot.startGroup, prep);
    if (SentenceItem *after = WritableItem(context, bf + 1)) {
        // Below paradigm 300 the case is a plain offset, so form 1 with case 4 becomes 5. From 300
        // up the slot also depends on gender and number, and a plural with case 1 asks for 7 + 1 =
        // 8.
        if (after->paradigms[0] < 300)
            after->forms[0] = static_cast<std::int16_t>(after->forms[0] + d);
        else
            after->forms[0] = MapFormCodeByAgreement(context, after->forms[0], t.agreementGender,
                                                     t.agreementNumber + d, d);
    }
    // A noun that belongs to the relative word must share its case, so the items up to the next
    // group's head move by the same offset. The subject is excluded because it stays nominative.
    if (CodeAt(context, s + 1, kCodeClass) == 'n' && slot.startGroup + 1 != slot.subjectGroup)
        for (int item = s + 1; item <= af; ++item)
            if (SentenceItem *it = WritableItem(context, item))
                it->forms[0] = static_cast<std::int16_t>(it->forms[0] + d);
}

} // namespace erxlat
