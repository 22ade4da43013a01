// The agreement of a clause level's verb groups with the subject, and the
// verbs whose English subject becomes an oblique object in Russian.
#include "transfer/agreement_lookup.h"
#include "transfer/group_access.h"
#include "transfer/noun_group.h"
#include "transfer/oem_text.h"
#include "transfer/preposition.h"
#include "transfer/pronoun_group.h"
#include "transfer/transfer_operations.h"
#include "transfer/verb_form_span.h"
#include "transfer/verb_form_transfer.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat {

using namespace verbform;

namespace {

// RecordSubjectGroup copies kCodeLength + 1 bytes of this with memcpy, so the literal, with its
// closing null, must stay at least that long if the code length grows.
constexpr char kNoVerbCode[] = "000000000000000000000000000000";

bool In(unsigned char c, const char *set) {
    return InSet(c, set);
}

// The offset that the gender of a subject adds to a past or short form.
int GenderOffset(char gender) {
    // The '0' gender takes 3, the same step AgreeVerbGroup uses to go from singular to plural: a
    // past form built as 101 + offset becomes 104 for it. Other letters are left to
    // LetterFormOffset.
    return gender == '0' ? 3 : LetterFormOffset(gender, 0);
}

// The case of an oblique subject by position 5 of the verb code.
struct ObliqueCase {
    char letter;
    int role;
};
// Code 'p' is missing here because its role depends on what follows the verb; Oblique works it out
// separately. A code that is neither here nor 'p' leaves the role at -1, and the subject is then
// not recorded at all.
constexpr ObliqueCase kObliqueCases[] = {
    {'c', 2}, {'e', 3}, {'f', 5}, {'g', 3}, {'h', 1}, {'j', 4},
    {'k', 4}, {'l', 2}, {'m', 1}, {'u', 1}, {'1', 5},
};

// Forms that carry neither gender nor number yet. AddGenderOffset passes over them, so a "б#"
// given form 2 keeps it.
bool IsPlaceholder(std::int16_t form) {
    return form == 2 || form == 100 || form == 1100 || form == 1002;
}

// The first part and the number of parts of each '#'-alternative of text.
template <typename Visit> void ForEachAlternative(const char *text, Visit visit) {
    // '&' separates parts inside an alternative and '#' closes the alternative, so parts are
    // numbered through the whole text. "a&b#c#" visits (0, 2) and then (2, 1). A tail without its
    // '#' is still visited, and an empty text visits nothing.
    int part = 0;
    int first = 0;
    bool open = false;
    for (const char *p = text; *p != 0; ++p) {
        open = true;
        if (*p == '&') {
            ++part;
        } else if (*p == '#') {
            ++part;
            visit(first, part - first);
            first = part;
            open = false;
        }
    }
    if (open)
        visit(first, part + 1 - first);
}

// Chooses between two treatments of a clause level: the subject stays the subject and the verbs
// agree with it (Ordinary), or it is turned into an oblique object and the verb agrees with
// something else or with nothing (Oblique). It works through references, so the changes to the
// subject fields outlive the object.
class LevelAgreement {
public:
    explicit LevelAgreement(Span &span) : s(span), c(span.context), t(span.context.transfer) {}

    void Run() {
        const unsigned char kind = static_cast<unsigned char>(Level(c).kind);
        if (kind == 'v' || kind == 'r' || t.subjectItem == 0)
            return;
        const int sg = Level(c).subjectGroup;
        // These four codes of the verb keep the English subject as the Russian subject. Any other
        // code is a candidate for Oblique.
        const bool ordinaryCode = In(s.V(en::verb::kSubjectCase), "0axr");
        if (ordinaryCode && sg != 0 && IsMarkerHSubject(c, GroupItem(c, sg)) != 0) {
            const int remove = IsThirdPluralPronoun(c, GroupItem(c, sg)) != 0 ? 0 : 1;
            // The bound is inclusive: with mergedVerbGroups at 0 the single entry s.E is still
            // handled, and each merged group adds the entry before it.
            for (int k = 0; k <= t.mergedVerbGroups; ++k) {
                int found = 0;
                SelectMarkedGroup(c, VerbItem(s.E - k),
                                  s.V(en::verb::kSubjectCase) == '0' ? 'm' : 'h', remove, found);
            }
        }
        // An ordinary verb whose subject has 'я' in position 11 gets neither treatment, because
        // the test for Oblique below also demands a code outside the ordinary set.
        if (At(c, t.subjectItem, 11) != RuChar("я") && ordinaryCode) {
            Ordinary();
            return;
        }
        const int lastVerb = VerbGroupAt(c, s.E);
        // Two things block the oblique treatment: a subject group headed by an 'm' item with '3'
        // in its group code, unless position 17 of the verb code is '0', and position 11 'd' with
        // an 'i' following the last verb group.
        if (!ordinaryCode &&
            (s.V(17) == '0' || sg == 0 ||
             !(Is(c, GroupItem(c, sg), 'm') && GroupCode(c, sg, 1) == '3')) &&
            (s.V(11) != 'd' || ClassOf(c, lastVerb + 1) != 'i'))
            Oblique();
    }

private:
    Span &s;
    TranslationContext &c;
    ClauseTransferState &t;

    // The head item of verb group k; none for an entry that names no group.
    int VerbItem(int k) const {
        const int g = VerbGroupAt(c, k);
        return g >= 1 ? GroupItem(c, g) : 0;
    }
    // The features are read from the transfer state at the moment of the call, so Oblique can
    // change what the verbs agree with by overwriting those fields first.
    void Agree(int group) {
        AgreeVerbGroup(c, group, t.subjectKind, t.subjectPerson, t.subjectNumber, t.subjectGender);
    }
    void AddReflexive(int item) {
        // Forms above 1000 mirror those below it, so 104 becomes 1104. Adding 1000 twice would
        // leave both ranges, which is why Ordinary tests for a form under 1000 first.
        SetForm(c, item, static_cast<std::int16_t>(Form(c, item) + 1000));
    }

    void Ordinary() {
        for (int k = 0; k <= t.mergedVerbGroups; ++k) {
            const int g = VerbGroupAt(c, s.E - k);
            const int x = VerbItem(s.E - k);
            Agree(g);
            if (At(c, x, 5) != '0' && IsMarkerHSubject(c, t.subjectItem) != 0) {
                int found = 0;
                SelectMarkedGroup(c, x, 'h', 1, found);
            }
            // The form is tested after Agree, which may have changed it, and after
            // SelectMarkedGroup has chosen among the variants.
            if (!In(At(c, x, 5), "0axr") && Form(c, x) < 1000)
                AddReflexive(x);
        }
        const int lastVerb = VerbGroupAt(c, s.E);
        const int lastItem = GroupItem(c, lastVerb);
        const int p = GroupItem(c, Level(c).endGroup);
        // An entry outside the group stack counts as no next verb group, and the lookups below
        // then fall back to group 0.
        int next = VerbGroupAt(c, s.E + 1);
        if (next < 0 || next > GroupCount(c))
            next = 0;
        const int beforeNext = GroupItem(c, next > 0 ? next - 1 : 0);
        if (Is(c, p, 'p') && In(At(c, p, en::preposition::kIdentity), "cl") &&
            (At(c, beforeNext, 19) == RuChar("ч") || At(c, lastItem, 13) == 'r')) {
            // Verb and particle are rendered as one Russian verb: position 4 of the particle picks
            // "выключ" when it is 'c' and "включ" otherwise. Text and paradigm have to change
            // together, since 407 inflects the new stem.
            SetText(c, lastItem, At(c, p, 4) == 'c' ? Ru("выключ#").data() : Ru("включ#").data());
            SetParadigm(c, lastItem, 407);
            // The particle's meaning now sits in the verb, so its code is rewritten to class 'd'.
            // When it directly follows the verb, the stranded-preposition test below therefore no
            // longer takes it for a preposition.
            if (SentenceItem *it = WritableItem(c, p))
                std::memcpy(it->code, "d00000000000", 12);
        }
        // A preposition right after the verb with no object of its own, because punctuation, a
        // conjunction, an adverb or another preposition follows, is emptied. It is kept when what
        // follows is a preposition that has already been emptied.
        const int prep = GroupItem(c, lastVerb + 1);
        const int after = GroupItem(c, lastVerb + 2);
        if (Is(c, prep, 'p') && At(c, prep, 6) == '0' && In(At(c, after, kCodeClass), "p,.:;cd") &&
            !(InChunk(c, after) && Is(c, after, 'p') && TextIs(c, after, "@#")))
            SetText(c, prep, "@#");
        const int sg = Level(c).subjectGroup;
        if (sg != 0 && s.V(18) == 'r' && s.V(en::verb::kKind) == 'a' &&
            IsMarkedNounOrPronoun(c, GroupItem(c, sg)) != 0)
            ResolveGroupMarkers(c, GroupItem(c, s.F), ' ');
    }

    int AgentOffset() const {
        const unsigned char p2 = s.V(2);
        if (s.V(en::verb::kTense) == 'p') {
            if (p2 != 'm')
                return GenderOffset(t.subjectGender);
            // The verb is already plural here, so the offset counts back from the plural form: 104
            // goes to 101 for 'm', 102 for 'g' and 103 for 's'. Any other gender keeps the plural.
            switch (t.subjectGender) {
            case 'g':
                return -2;
            case 's':
                return -1;
            case 'm':
                return -3;
            default:
                return 0;
            }
        }
        // Outside the past the offset combines number and person, counted from the third person. A
        // singular verb with a plural subject of kind 'm' in the first person gives 3 - 2 = 1; in
        // the second person it gives 3 - 1 = 2.
        int q = 0;
        if (p2 == '0' || p2 == 'm') {
            if (t.subjectKind == 'm')
                q = (p2 == '0' && t.subjectNumber != 'e')   ? 3
                    : (p2 == 'm' && t.subjectNumber == 'e') ? -3
                                                            : 0;
            else
                q = t.subjectNumber == 'e' && p2 == 'm' ? -3 : 0;
        } else {
            q = t.subjectGender == '0' ? 3 : 0;
        }
        if (t.subjectPerson == '1')
            q -= 2;
        else if (t.subjectPerson == '2')
            q -= 1;
        return q;
    }

    // First the verb gets its form, from the object after it if there is one to agree with; then a
    // preposition is found for the former subject, the subject is put into its case, and the
    // preposition goes in front. The subject fields of the transfer state are overwritten on the
    // way.
    void Oblique() {
        const int verb = GroupItem(c, s.F);
        const int sg = Level(c).subjectGroup;
        const int subjectHead = GroupItem(c, sg);
        const int next = GroupItem(c, s.F + 1);
        const int next2 = GroupItem(c, s.F + 2);
        const unsigned char nc = At(c, next, kCodeClass);
        ResolveGroupMarkers(c, verb, ' ');
        const bool personal = IsMarkedNounOrPronoun(c, subjectHead) != 0;
        const bool mwh = In(s.V(4), "mwh");
        const bool infinitiveObject = s.V(11) == 'v' && nc == 'i';
        // Read inverted: only a 'p' verb with an impersonal subject, no 'm', 'w' or 'h' in
        // position 4 and no object or infinitive after it enters here. Its subject stays the
        // subject and the verbs are made reflexive instead.
        if (!(s.V(en::verb::kSubjectCase) != 'p' || personal || mwh || nc == 'n' || nc == 'm' ||
              infinitiveObject)) {
            for (int k = 0; k <= t.mergedVerbGroups; ++k) {
                Agree(VerbGroupAt(c, s.E - k));
                const int x = VerbItem(s.E - k);
                if (!In(At(c, x, 5), "0axr"))
                    AddReflexive(x);
            }
            return;
        }
        const int first = GroupFirstItem(c, s.F);
        // The group after this preposition becomes what the verb agrees with. Its case digit is
        // cleared, and a pronoun also gets its person digit, before GetAgreementFeatures replaces
        // the subject's features with those of this group; AgentOffset then works from the new
        // values.
        if (nc == 'p' && At(c, next, en::preposition::kIdentity) == 'd' &&
            (Is(c, next2, 'm') || Is(c, next2, 'n')) && !mwh) {
            Put(c, next, 3, '0');
            if (Is(c, next2, 'm')) {
                if (Paradigm(c, next2) == 192)
                    Put(c, next2, 4, '1');
                else if (At(c, next2, 4) != '2')
                    Put(c, next2, 4, '3');
                Put(c, next2, 5, 'r');
            }
            GetAgreementFeatures(c, next2, t.subjectPerson, t.subjectNumber, t.subjectGender,
                                 t.subjectKind, t.subjectGenderCode, t.subjectFormCode);
            AdjustGroupFormCodes(c, s.V(4) == 'f' ? first : verb, AgentOffset());
        } else if (!mwh) {
            // With nothing to agree with, the verb goes into the plural by the usual step of 3. A
            // verb already marked 'm' in position 2 is not shifted again, except that position 4
            // 'f' shifts the first item regardless.
            if (s.V(4) == 'f')
                AdjustGroupFormCodes(c, first, 3);
            else if (s.V(2) != 'm')
                AdjustGroupFormCodes(c, verb, 3);
        }
        if (sg == 0)
            return;
        std::array<char, kPrepTextLength + 1> prep{};
        // The preposition comes from the verb's own code unless a preposition stands stranded
        // after the verb. In that case the stranded one is translated, its text taken and its item
        // emptied, so that the word moves to the subject rather than appearing twice.
        if (nc != 'p' || At(c, next, 6) == 'b' ||
            (!In(At(c, next2, kCodeClass), "p,.:;cd") &&
             At(c, next2, kCodeFeature) != RuChar("и"))) {
            // Verbs with these codes take a bare case, so prep stays empty and no word is inserted
            // later.
            if (!In(s.V(en::verb::kSubjectCase), "cgmkp1")) {
                const std::int16_t p1 = Paradigm(c, subjectHead);
                if ((p1 == 194 || p1 == 196 || p1 == 251) &&
                    Level(c).verbCode[en::verb::kSubjectCase] != 'f')
                    PrefixPronounN(GroupFirstItem(c, sg));
                std::int16_t unused = 0;
                PrepositionForCode(c, s.V(15), subjectHead, unused, prep.data());
            }
        } else {
            TranslatePreposition(c, s.F + 1, s.verbCode.data(), s.F, s.endItem);
            TakeItemText(c, next, prep.data());
        }
        int role = -1;
        for (const ObliqueCase &row : kObliqueCases)
            if (s.V(en::verb::kSubjectCase) == static_cast<unsigned char>(row.letter))
                role = row.role;
        // The role of 'p' is 2 when a noun, pronoun or infinitive object follows, or when the
        // subject is personal and no '=' preposition follows; otherwise it is 3.
        if (s.V(en::verb::kSubjectCase) == 'p')
            role =
                nc == 'n' || nc == 'm' || infinitiveObject ||
                        (personal && !(nc == 'p' && At(c, next, en::preposition::kIdentity) == '='))
                    ? 2
                    : 3;
        if (role >= 0)
            RecordSubjectGroup(c, prep.data(), role, s.endItem, 0);
        if (prep[0] != 0)
            InsertGroupWord(c, sg, prep.data());
        // The subject can no longer govern the verb, so the merged groups are agreed as masculine
        // singular. These values remain in the transfer state after the call.
        t.subjectGender = 'm';
        t.subjectNumber = 'e';
        // The bound is exclusive here, unlike in Ordinary: with no merged groups the loop does
        // nothing, and with one it covers entry s.E alone.
        for (int k = 0; k < t.mergedVerbGroups; ++k) {
            Agree(VerbGroupAt(c, s.E - k));
            const int x = VerbItem(s.E - k);
            if (!In(At(c, x, 5), "0ax"))
                AddReflexive(x);
        }
    }

    // "н" in front of a third-person pronoun after a preposition; a comma
    // that opens the text stays in front of it.
    void PrefixPronounN(int item) {
        SentenceItem *it = WritableItem(c, item);
        if (it == nullptr)
            return;
        // The new text is built in a separate buffer because the prefix shifts the old text to the
        // right, and the source would otherwise be overwritten while it is being read.
        char out[kItemTextLength + 1];
        if (it->text[0] == ',') {
            // Spaces and one '@' after the comma are dropped so that "н" joins the pronoun
            // directly: ", @им#" becomes ", ним#".
            const char *rest = it->text + 1;
            while (*rest == ' ')
                ++rest;
            if (*rest == '@')
                ++rest;
            rupair::ConcatStrings(Ru(", н").data(), rest, out, kItemTextLength);
        } else {
            rupair::ConcatStrings(Ru("н").data(), it->text[0] == '@' ? it->text + 1 : it->text, out,
                                  kItemTextLength);
        }
        rupair::CopyString(out, it->text, kItemTextLength);
    }
};

// 1 when text is the "б#" of past "be", also with the "не" that a negation put before it
// ("не б#"): the item that takes the subject's gender in a passive.
bool BeginsWithBe(const char *text) {
    const OemText negatedBe = Ru("не б");
    return static_cast<unsigned char>(text[0]) == RuChar("б") ||
           std::strncmp(text, negatedBe.data(), std::strlen(negatedBe.data())) == 0;
}

// The parts of item k between first and head, exclusive, that take the
// gender offset.
void GenderOffsetBetween(TranslationContext &c, int first, int head, bool skipBe, char kind,
                         char gender, char person, char number) {
    // Both ends are left out because the callers adjust the first item and the head themselves;
    // including them would shift those forms twice. With skipBe the items of paradigm 729, the
    // stem "б", keep their form.
    for (int k = first + 1; k < head; ++k)
        if (!(skipBe && Paradigm(c, k) == 729))
            AddGenderOffset(c, k, kind, gender, person, number, head);
}

// A fixed text of a negating adverb and «не» left where the auxiliary stood ("never" before
// the simple future: «никогда не»); it carries no form, so the verb after it takes the person.
bool IsNegationWords(const TranslationContext &c, int item) {
    static constexpr auto kBlankNot = Ru(" не#");
    const char *text = Text(c, item);
    const std::size_t length = std::strlen(text);
    const std::size_t tail = std::strlen(kBlankNot.data());
    // The text must be longer than the tail, so a bare " не#" does not count, while "никогда не#"
    // does.
    return Paradigm(c, item) == kFixedTextParadigm && length > tail &&
           std::strcmp(text + length - tail, kBlankNot.data()) == 0;
}

} // namespace

namespace verbform {

void AgreeLevelVerbGroups(Span &span) {
    LevelAgreement(span).Run();
}

} // namespace verbform

void AgreeVerbGroup(TranslationContext &context, int group, char kind, char person, char number,
                    char gender) {
    TranslationContext &c = context;
    // The steps run in a fixed order: number, then the conditional, then the "долж" rewrite, then
    // gender and person by positions 5, 4, 3 and 2 of the head's code. Each step may change code
    // positions that later ones read, so they cannot be swapped freely.
    const int h = GroupItem(c, group);
    int first = GroupFirstItem(c, group);
    if (group < 1 || !InChunk(c, h))
        return;
    const auto between = [&](bool skipBe) {
        GenderOffsetBetween(c, first, h, skipBe, kind, gender, person, number);
    };
    const auto gender1 = [&](int item) {
        AddGenderOffset(c, item, kind, gender, person, number, h);
    };
    const auto person1 = [&](int item, int offset) {
        AddPersonOffset(c, item, offset, kind, gender, person, number);
    };
    // Number.
    if (number == 'm' && At(c, h, 2) == 'e') {
        // Position 2 is updated along with the forms, so a second call with the same number finds
        // them matching and does not add 3 again.
        AdjustGroupFormCodes(c, h, 3);
        if (first != h)
            AdjustGroupFormCodes(c, first, 3);
        Put(c, h, 2, 'm');
    } else if (number == 'e' && At(c, h, 2) == 'm') {
        // Going back to the singular covers every item of the group, but fixed text has no form to
        // shift and is passed over.
        for (int k = first; k <= h; ++k)
            if (Paradigm(c, k) != kFixedTextParadigm)
                AdjustGroupFormCodes(c, k, -3);
        Put(c, h, 2, 'e');
    }
    // Conditional clause: the past forms of the level's last verb group.
    const ClauseLevelState &level = c.transfer.Level();
    const unsigned char levelKind = static_cast<unsigned char>(level.kind);
    // The item l belongs to the last verb group of the level, whichever group this call is for; h
    // is the head of the group passed in.
    const int l = GroupItem(c, VerbGroupAt(c, level.verbGroupNo));
    if ((levelKind == RuChar("б") || levelKind == RuChar("г") ||
         (levelKind == 'j' && static_cast<unsigned char>(level.openerCode[7]) == RuChar("ч"))) &&
        At(c, l, 4) == '0') {
        const int o = GenderOffset(gender);
        const std::int16_t hf = Form(c, h);
        const bool shortForm = hf >= 111 && hf <= 114;
        if ((!shortForm && Paradigm(c, h) > 399) || (At(c, h, 13) == 'r' && At(c, h, 3) != 'p')) {
            for (int k = 0; k < kItemPairs && Paradigm(c, l, k) != 0; ++k) {
                const std::int16_t lf = Form(c, l);
                if (lf >= 111 && lf <= 114)
                    break;
                const int p = Paradigm(c, l, k);
                // Every verb variant gets the past form outright, whatever it had before: with
                // gender '0' a form under 1000 becomes 104 and a higher one 1104, which keeps it
                // reflexive.
                if (p >= 401 && p <= 799)
                    SetForm(c, l,
                            static_cast<std::int16_t>(Form(c, l, k) > 999 ? o + 1101 : o + 101), k);
            }
        } else {
            const std::int16_t lf = Form(c, l);
            SetForm(c, first, static_cast<std::int16_t>(o + 7));
            // 31 is 28 + 3 and 114 is 111 + 3, the last of the short forms, so they are plural
            // already and must not move further.
            if (lf != 31 && lf != 114)
                SetForm(c, l, static_cast<std::int16_t>(Form(c, l) + o));
        }
        // Conditional forms are complete at this point; the person and gender rules below would
        // shift them a second time.
        return;
    }
    // "долж" of a modal.
    if (At(c, h, 4) == 'f' && At(c, h, kCodeFeature) == '1' && person != '1' &&
        !TextIs(c, h, Ru("долж#").data()) && first != h) {
        const char *text = Text(c, first);
        const std::size_t length = std::strlen(text);
        char out[kItemTextLength + 1];
        if (length >= 2 && static_cast<unsigned char>(text[length - 2]) == RuChar("б") &&
            text[length - 1] == '#') {
            // Drops the closing "б#" and puts the modal in its place, keeping a negation in front:
            // "не б#" becomes "не долж#".
            rupair::CopySubstring(text, 0, static_cast<std::int16_t>(length - 2), out,
                                  kItemTextLength);
            rupair::ConcatStrings(out, Ru("долж#").data(), out, kItemTextLength);
            SetText(c, first, out);
            SetParadigm(c, first, 313);
            SetForm(c, first, 28);
        } else {
            if (text[0] == '@') {
                rupair::CopyString(Ru("долж#").data(), out, kItemTextLength);
            } else {
                // The '#' has to come off before the modal is appended, or the text would split
                // into two alternatives: "не#" becomes "не долж#".
                rupair::CopySubstring(
                    text, 0,
                    static_cast<std::int16_t>(length > 0 && text[length - 1] == '#' ? length - 1
                                                                                    : length),
                    out, kItemTextLength);
                rupair::ConcatStrings(out, Ru(" долж#").data(), out, kItemTextLength);
            }
            SetText(c, first, out);
            SetParadigm(c, first, 313);
            SetForm(c, first, 28);
            SetVerbFormCode(c, h, Form(c, h) < 101 ? 2 : 100);
        }
        const auto be = [&](int item) {
            SetText(c, item, Ru("б#").data());
            SetParadigm(c, item, 729);
            SetForm(c, item, 2);
        };
        // "б#" goes into the empty item after the modal if there is one, otherwise into the item
        // before the head. A head that has no text of its own takes it instead.
        if (Form(c, h) < 1000 && In(At(c, h, 5), "rax"))
            be(TextIs(c, first + 1, "@#") ? first + 1 : h - 1);
        else if (TextIs(c, h, "@#"))
            be(h);
        // The new marks make the group compound for the rules below, so the gender offset reaches
        // "долж" in the first item: form 28 with gender '0' becomes 31. They also stop this block
        // from running again.
        Put(c, h, 4, 'm');
        Put(c, h, 3, 'p');
    }
    const unsigned char h5 = At(c, h, 5);
    if (!In(h5, "0arpx"))
        return;
    const unsigned char h4 = At(c, h, 4);
    const unsigned char h3 = At(c, h, 3);
    const unsigned char h2 = At(c, h, 2);
    if (h5 == 'a' || h5 == 'r' || h5 == 'x') {
        if (h4 == '0') {
            if (At(c, h, 6) == 'p') {
                // In a passive the gender belongs to the auxiliary. If the first item is not the
                // past "be", the search steps past it and up to two adverb or 'f' items, but never
                // beyond the head.
                if (first != h && !BeginsWithBe(Text(c, first)))
                    first += Is(c, first, 'd') ? 2 : 1;
                for (int step = 0; step < 2 && first < h && In(At(c, first, kCodeClass), "df");
                     ++step)
                    ++first;
                if (first > h)
                    first = h;
            }
            if (gender == 'm')
                return;
            if ((gender == 'g' || gender == 's') && h2 != 'm') {
                gender1(first);
                if (first != h)
                    gender1(h);
                return;
            }
            // A '0' in position 2 was not handled by the number step at the top, which knows only
            // 'e' and 'm', so the plural is added here.
            if (h2 == '0' && number == 'm') {
                AdjustGroupFormCodes(c, first, 3);
                if (first != h)
                    AdjustGroupFormCodes(c, h, 3);
            } else if (h2 == 'm' && kind == 'm' && h3 == 'r') {
                person1(h, 0);
            }
            return;
        }
        const bool compound = h4 == 'h' || h4 == 'w' || ((h4 == 'm' || h4 == 'f') && h3 == 'p');
        if (number == 'm') {
            if (compound)
                between(h5 == 'x');
            // In the plural the first item takes either a person ending or a gender one. A present
            // or future auxiliary gets the plural step of 3 less the person correction; a past one
            // goes by gender.
            if (h4 == 'w' || h4 == 'f')
                person1(first, 3);
            else if (h3 == 'p' || h4 != 'm')
                gender1(first);
            else
                person1(first, 3);
        } else if ((gender == 'g' || gender == 's') && compound) {
            if (h4 != 'w')
                gender1(first);
            between(h5 == 'x');
        }
        // The first item has been adjusted above. When it is also the head, going on would add the
        // offset to the same forms again.
        if (first == h)
            return;
    } else {
        if (h4 != '0') {
            if (h4 == 'w' || (h4 == 'h' && h2 != 'm'))
                between(false);
            if (h3 == 'p' || h4 == 'h') {
                gender1(first);
                return;
            }
            if (number != 'm')
                return;
            // If the first item is empty or only a negation, it has no ending to change, so the
            // head verb takes the person instead.
            if (At(c, h, 8) == 'h' || TextIs(c, first, "#") || TextIs(c, first, "@#") ||
                TextIs(c, first, Ru("не#").data()) || IsNegationWords(c, first))
                person1(h, 3);
            else
                person1(first, 3);
            return;
        }
        if (h3 == 'p' && At(c, h, 10) == RuChar("щ")) {
            gender1(first);
            return;
        }
        if (h3 != 'p' && At(c, h, 6) != 'p') {
            if (kind == 'm')
                person1(h, 0);
            return;
        }
        if (h2 == 'm')
            return;
    }
    gender1(h);
}

void AddPersonOffset(TranslationContext &context, int item, int offset, char, char gender,
                     char person, char number) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    // Plural persons count back from the third: with an offset of 3 the first person gets 1, the
    // second 2 and the third 3. In the singular the offset is used as given.
    int d = offset;
    if (number == 'm' && person == '1')
        d -= 2;
    else if (number == 'm' && person == '2')
        d -= 1;
    ForEachAlternative(it->text, [&](int first, int count) {
        for (int k = first; k < first + count && k < kItemPairs; ++k) {
            const std::int16_t p = it->paradigms[k];
            std::int16_t &form = it->forms[k];
            // Non-verb parts and fixed text without a form are passed over. The return further
            // down leaves only the current alternative, so one verb part is changed in each.
            if (p <= 400 || (p == kFixedTextParadigm && form == 0))
                continue;
            // Past forms have no person: 104 is plural already and stays, 101 takes the gender
            // offset instead, and the forms 111 to 163 stay as they are.
            if (form == 104 || form == 1104)
                d = 0;
            else if (form == 101 || form == 1101)
                d = LetterFormOffset(gender, 0);
            else if (form >= 111 && form <= 163)
                d = 0;
            form = static_cast<std::int16_t>(form + d);
            return;
        }
    });
}

void AddGenderOffset(TranslationContext &context, int item, char, char gender, char, char,
                     int headItem) {
    SentenceItem *it = WritableItem(context, item);
    if (it == nullptr)
        return;
    const int o = GenderOffset(gender);
    const bool headP = At(context, headItem, 3) == 'p' || At(context, headItem, 6) == 'p';
    for (int k = 0; k < kItemPairs && it->paradigms[k] != 0; ++k) {
        std::int16_t &form = it->forms[k];
        if (it->paradigms[k] >= kFixedTextParadigm || IsPlaceholder(form))
            continue;
        // Short plurals 31 and 114 stay put, but other forms move on every call, so an item must
        // be passed only once per agreement. Forms above 1000 move only when the head is marked
        // 'p' in position 3 or 6.
        if ((form < 1000 && form != 31 && form != 114) || (form > 1000 && headP))
            form = static_cast<std::int16_t>(form + o);
    }
}

void RecordSubjectGroup(TranslationContext &context, char *prepositionText, int roleValue,
                        int clauseEndItem, int flag) {
    TranslationContext &c = context;
    const int sg = c.transfer.Level().subjectGroup;
    const int x = GroupItem(c, sg);
    if (sg < 1 || !InChunk(c, x))
        return;
    char noVerb[kCodeLength + 1];
    // The transfers get a writable local copy of an all-'0' verb code, so no government of a real
    // verb affects the case given in roleValue.
    std::memcpy(noVerb, kNoVerbCode, sizeof noVerb);
    if (Is(c, x, 'n')) {
        TransferNounGroup(c, sg, roleValue, clauseEndItem, 0, noVerb);
    } else if (Paradigm(c, x) != 0 && Paradigm(c, x) != kFixedTextParadigm) {
        // Only this branch uses the preposition text and the flag. A head without a paradigm, or
        // with fixed text, cannot be declined and is left as it is.
        TransferPronounGroup(c, sg, roleValue, clauseEndItem, 0, noVerb, prepositionText, flag);
    }
    // A head with 'f' in position 2 leaves a pending negation for later and does not receive the
    // recorded mark.
    if (At(c, x, 2) == 'f')
        c.transfer.negationPending = 1;
    else
        Put(c, x, en::group::kSubjectRecorded, RuChar("ц"));
}

void PrependBeToShortForm(TranslationContext &context, int form, int item) {
    // Both ranges are short forms, four in each, masculine to plural. Any other form is left
    // without "б"; the form argument belongs to the added "б", not to the item.
    const std::int16_t f = Form(context, item);
    if ((f >= 111 && f <= 114) || (f >= 28 && f <= 31))
        PrependItemVariant(context, item, Ru("б").data(), 729, static_cast<std::int16_t>(form));
}

} // namespace erxlat
