// The handler of the verb and infinitive classes. Before the verb-group network builds the
// group, a fixed list of lexical rules is tried on the verb and its neighbours: modals used
// as nouns, the month "May", the question inversion (with "est-ce que" and "si"), a verb
// before an inserted comma phrase, tag questions, "could you", "should" as "si", "so much",
// "a little", "prevent" and particle verbs. A finite verb then runs the walk, takes the tense
// of a coordinated group and commits the group's code; a non-finite form is an adjective
// after an article, an infinitive after a determiner, or a participle group.
#include "frame/clause_state.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace efxlat {

using namespace verbgroup;

namespace {

constexpr auto kVolonte = platform::oem850("volonté");
constexpr auto kEmpech = platform::oem850("empêch");
constexpr char kA1 = '\xA1';
constexpr char kMonthCode[] = {'n', '0', '0', 'c', 'e', kA1, 't', '0', 'o', '\0'};
constexpr char kParticleCode[] = {'v', '0', '0', kF9, 'm', 'd', kE6, '0',
                                  't', '0', '0', 't', '0', '0', '0', '\0'};
constexpr char kParticleVerbCode[] = {'v', '0', '0', kE9, 'm', 'a', kE6, '0',
                                      't', '0', '0', 't', '0', '0', '0', '\0'};
constexpr const char *kEmptied = "d000000";

struct Handler {
    TranslationContext &context;
    int r;
    int clauseStart;
    VerbGroupState &state;
    char *T;

    char C(int i, int k) const { return CodeAt(context, i, k); }
    char Cls(int i) const { return C(i, 0); }
    char Sub(int i) const { return C(i, 1); }
    bool In(int i, int k, const char *set) const { return CodeIn(context, i, k, set); }
    bool Ok(int i) const { return Valid(context, i); }
    void Recode(int i, const char *code) {
        PutCodeText(context, i, code, static_cast<int>(std::strlen(code)));
    }
    void CommitOwn() {
        if (char *code = CodeOf(context, r))
            CommitItem(context, code, r, r);
    }
    // A subject-like class: a pronoun, article, quantifier, noun, "that" or adjective.
    bool SubjectClass(int i) const {
        const char c = Cls(i);
        return (c != '\0' && std::strchr("mtsna", c) != nullptr) || c == '\xAF';
    }
    bool SubjectAt(int i) const { return Ok(i) && (SubjectClass(i) || In(i, 1, "t8")); }
    // A verb form that can end an inverted question's subject.
    bool VerbForm(int i) const { return In(i, 0, "viy") || (Cls(i) == 'z' && In(i, 1, "iqm5")); }
    bool CoordinatedBefore(int v) const {
        return In(v - 1, 0, "c,") ||
               (v > clauseStart + 2 && Cls(v - 1) == 'd' && Cls(v - 2) == 'c');
    }

    bool ModalAsNoun();
    bool Month();
    bool QuestionFires() const;
    bool QuestionInversion();
    bool InsertedPhrase();
    void FiniteVerb();
    void NonFiniteVerb();
};

bool Handler::ModalAsNoun() {
    if (!((Sub(r) == '2' && C(r, 3) == '6') || C(r, 8) == 'g'))
        return false;
    if (!(IsItemClassSOrNounS(context, r - 1) != 0 || Cls(r - 1) == 't'))
        return false;
    const bool will = C(r, 3) == '6';
    Recode(r, "n00ce010o");
    SetText(context, r, will ? kVolonte.data() : "force", will ? 4 : 2, 1);
    CommitOwn();
    return true;
}

bool Handler::Month() {
    if (Sub(r) != '3' || C(r, 8) != 'm' || In(r + 1, 0, "ivyzm"))
        return false;
    const int p = r - 1;
    const bool before =
        r == 1 || (r >= 2 && (In(p, 0, "tp") || Sub(p) == 'l' ||
                              (Cls(p) == 's' && !(C(p, 3) == 'm' && C(p, 6) != 't')) ||
                              (Cls(p) != 's' && C(p, 6) == 't')));
    if (!before)
        return false;
    if (std::strcmp(TextOf(context, Ok(p) ? p : 0), "derni#") == 0)
        PutCode(context, p, 4, '0');
    Recode(r, kMonthCode);
    SetText(context, r, "mai", 3, 1);
    CommitOwn();
    return true;
}

bool Handler::QuestionFires() const {
    const int p = r - 1;
    if (Ok(p) && Cls(p) == 'c' && C(p, 4) == 'n')
        return true;
    if (r > 2 && Ok(p) && Cls(p) == 'd' && C(p, 4) == 'o' && Ok(r - 2) && Cls(r - 2) == 'f' &&
        ((Ok(r - 3) && In(r - 3, 0, "c,")) || (Ok(r - 3) && Sub(r - 3) == 'j') ||
         r - 3 == clauseStart))
        return true;
    if (Ok(r) && Sub(r) == '6' && C(r, 6) == 'p' && r == clauseStart + 1)
        return true;
    if (QuestionFollows(context, r) == 0)
        return false;
    return r == clauseStart + 1 || SubjectAt(r + 1) ||
           (Ok(r + 1) && Cls(r + 1) == 'f' && SubjectAt(r + 2));
}

// The inverted question: the auxiliary, the subject, the verb, '?' become subject, auxiliary,
// verb; "est-ce que " goes before a subject that an adjective or article begins.
bool Handler::QuestionInversion() {
    if (C(r, 14) == 'x' || !In(r, 1, "123456") || !QuestionFires())
        return false;
    PutCode(context, r, 21, 'T');
    const char own = Sub(r);
    int found = 0;
    for (int i = r + 2; i <= r + 5 && found == 0; ++i) {
        if (Cls(i) == '?')
            break;
        // After "have" a simple past that is also the participle ('9' at position 3:
        // "left", "visited") is the participle of the perfect, as a class 'e' word is
        // ("Has she left?" «Est-elle partie ?»).
        // A verb-or-noun word ends the subject of "will" or a modal as a verb does ("Can he
        // work?"); after an article or a determiner the check below skips it.
        bool accepted =
            Ok(i) && (((VerbForm(i) || Cls(i) == 'x') && std::strchr("2345", own) != nullptr) ||
                      (In(i, 0, "ezg") && (own == '1' || own == '6')) ||
                      (own == '6' && Cls(i) == 'v' && C(i, 3) == '9'));
        if (!accepted) {
            if (own != '1')
                continue;
            // After "be" an adverb right after a noun or a pronoun ends the subject as well
            // ("Is the dog here?" «Le chien est-il ici ?»); without it the question kept the
            // English order («Est le chien ici ?»). A verb-or-adjective word ("open") after
            // the noun ends it as an adjective does («Le magasin est-il ouvert ?»).
            accepted =
                Ok(i) && (In(i, 0, "=t") ||
                          ((In(i, 0, "ay") || (Sub(i) == '8' && Ok(i - 1) && In(i - 1, 0, "md"))) &&
                           IsGroupEndOrArticleAfter(context, i) != 0) ||
                          (Cls(i) == 'd' && Ok(i - 1) && In(i - 1, 0, "nm")));
            if (!accepted)
                continue;
        }
        if ((Ok(i - 1) && In(i - 1, 0, "tspa=jv")) ||
            (Ok(i + 1) && Cls(i + 1) == 'v' && Cls(i) != '='))
            continue;
        found = i;
    }
    if (found == 0)
        return false;
    const int i = found;
    if (Ok(r - 1) && Cls(r - 1) == 'c' && C(r - 1, 4) == 'n') {
        if (C(r, 7) == 'd' || C(r, 3) == '3')
            PutCode(context, r, 3, '4');
        if (Ok(r - 1))
            std::strcpy((*context.sentenceItems)[static_cast<std::size_t>(r - 1)].text, "@#");
        PutCode(context, r, 26, '4');
    }
    const int last = Ok(i - 1) && (Cls(i - 1) == 'f' || (Cls(i - 1) == '0' && Sub(i - 1) == 'r'))
                         ? i - 2
                         : i - 1;
    const int mid = Ok(r + 1) && Cls(r + 1) == 'f' ? r + 1 : r;
    RotateItems(context, r, mid, last);
    bool estCeQue = false;
    if ((Ok(i) && In(i, 0, "at")) || Sub(i) == '8') {
        if (QuestionFollows(context, r) != 0 && Cls(i + 1) != 'c' && C(i + 1, 4) != 'e' &&
            Cls(r - 1) != 'j' && Cls(r - 1) != 'n') {
            PrefixGroupTexts(context, r, "est-ce que ", 0);
            estCeQue = true;
        }
    }
    if (!estCeQue && Sub(i - 1) == '6' && r == clauseStart + 1 && QuestionFollows(context, r) == 0)
        Prepend(context, r, "si", kLiteral, 0);
    const int verb = last - (mid - r);
    if (C(verb, 29) == 'L')
        PutCode(context, verb, 29, ' ');
    PutCode(context, verb, 14, 'x');
    // A question with «est-ce que» keeps the order of a statement: its subject pronoun is not
    // put behind the verb («Est-ce que le chat est noir ?»).
    if (estCeQue)
        PutCode(context, verb, 21, '0');
    if (mid < last)
        state.verbItem = static_cast<std::int16_t>(r - 1);
    return true;
}

// A verb before a phrase between commas moves behind it, where the next verb form stands.
bool Handler::InsertedPhrase() {
    if (!Ok(r + 1) || Cls(r + 1) != ',' || (Ok(r + 2) && Cls(r + 2) == 'd'))
        return false;
    const int m = FindNeighbourByFeature(context, r + 1, 3, 10, 0, 1, ",");
    if (m == 0)
        return false;
    const bool fits =
        (VerbForm(m + 1) && In(r, 1, "2345")) || (In(m + 1, 0, "ez") && Sub(r) == '6');
    if (!fits || !Ok(m))
        return false;
    (*context.sentenceItems)[static_cast<std::size_t>(m)] =
        (*context.sentenceItems)[static_cast<std::size_t>(r)];
    Recode(r, kEmptied);
    Clear(context, r);
    AppendPartToGroupsIf(context, m - 1, ",", kLiteral, 0, 0);
    return true;
}

void Handler::FiniteVerb() {
    const int t = Cls(r + 1) == 'f' ? r + 2 : r + 1;
    // The tag question ", isn't it?": one item "n'est-ce pas".
    if (t + 1 <= context.itemCount && Cls(r - 1) == ',' && Cls(t) == 'm' && C(t, 6) == 'p' &&
        Cls(t + 1) == '?') {
        Recode(r, kEmptied);
        Recode(r + 1, kEmptied);
        if (t == r + 2)
            Recode(r + 2, kEmptied);
        SetText(context, r, "n'est-ce pas", kLiteral, 0);
        Clear(context, r + 1);
        if (t == r + 2)
            Clear(context, r + 2);
        CommitOwn();
        return;
    }
    int v = r + 1;
    if (In(r + 1, 0, "df\"'"))
        v = r + 2;
    else if (Cls(r + 1) == ',' && Cls(r + 2) == 'd' && Cls(r + 3) == ',')
        v = r + 4;
    if (Cls(v) == 'm' && C(v, 6) == 'r') {
        Clear(context, v);
        Recode(v, "d0000000r");
        ++v;
    }
    const auto particleOf = [&](int x, const char *code) {
        KeepVerbVariants(context, static_cast<std::int16_t>(x));
        Recode(x, code);
    };
    if ((Sub(r) == '4' || (Sub(r) == '3' && C(r, 8) == 's')) && Cls(v) == '0' && Sub(v) == 'p') {
        KeepVerbVariants(context, static_cast<std::int16_t>(v));
        SetFirstFormCode(context, v, 28);
        SetText(context, r, "@", kLiteral, 0);
        Recode(v, kParticleCode);
    }
    if (In(r, 1, "234") && Cls(v) == 'n' && Sub(v) == '7' && C(v, 3) != 'm' && Ok(v))
        KeepReadingV(context, static_cast<std::int16_t>(v));
    // A verb-or-noun word right after "will", "would" or a modal is the verb, in the
    // infinitive that the group's rules read («Ils travailleront.», «Ils peuvent
    // travailler.»); the homonym rules would take it for the object noun of the modal.
    if (In(r, 1, "234") && Ok(v) && Cls(v) == 'x' &&
        KeepReadingV(context, static_cast<std::int16_t>(v)) != 0 &&
        static_cast<unsigned char>(C(v, 3)) == 0xE9) {
        PutCode(context, v, 0, 'i');
        SetVerbSlots(context, v, 41);
    }
    if (Sub(r) == '4') {
        if (r == clauseStart + 1 && Cls(r + 1) == 'm') {
            if (Cls(r + 2) == '0' && Sub(r + 2) == 'p') {
                KeepVerbVariants(context, static_cast<std::int16_t>(r + 2));
                SetFirstFormCode(context, r + 2, 28);
                SetText(context, r, "@", kLiteral, 0);
                Recode(r + 2, kParticleCode);
            } else if (C(r + 1, 4) == '2' && Ok(r + 1)) {
                PutCode(context, r, 1, '3');
                SetText(context, r, "pourriez-vous", kLiteral, 0);
                CommitItem(context, CodeOf(context, r), r, r + 1);
                SentenceItem &you = (*context.sentenceItems)[static_cast<std::size_t>(r + 1)];
                std::strcpy(you.text, "@#");
                you.paradigms[0] = kLiteral;
                state.verbGroupStart = static_cast<std::int16_t>(r);
                state.verbGroupEnd = state.verbItem = static_cast<std::int16_t>(r + 1);
                return;
            }
        }
    } else if (Sub(r) == '3' && C(r, 8) == 's' &&
               (r == clauseStart + 1 ||
                ((r == clauseStart || r == clauseStart + 1) && Cls(r - 1) == 'd') ||
                (In(r - 1, 0, "jc") && Sub(r - 1) == '0')) &&
               !In(r + 1, 0, "vyifd,") && QuestionFollows(context, r) == 0) {
        // "Should he come, ..." is "si".
        PutCode(context, r, 0, 'j');
        PutCode(context, r, 1, '0');
        SetText(context, r, "si", kLiteral, 0);
        CommitOwn();
        return;
    } else if (Cls(v) == '0' && Sub(v) == 'p' && In(r, 1, "235")) {
        particleOf(v, kParticleVerbCode);
    } else if (Sub(r + 1) == kA8 && C(r + 1, 4) == 's' && Sub(r + 2) == 'q' && C(r + 2, 4) == kA8 &&
               In(r + 3, 0, "zea")) {
        Recode(r + 1, kEmptied);
        Recode(r + 2, kEmptied);
        Clear(context, r + 1);
        SetText(context, r + 2, "tellement", kLiteral, 0);
    } else if (IsItemClassTE(context, r + 1) != 0 && Sub(r + 2) == 'q' && C(r + 2, 4) == 'l' &&
               In(r + 3, 0, "zeag") && IsGroupEndOrArticleAfter(context, r + 3) != 0) {
        Recode(r + 1, kEmptied);
        Recode(r + 2, kEmptied);
        Clear(context, r + 1);
        SetText(context, r + 2, "un peu", kLiteral, 0);
    } else if (Sub(r) == '3' && (Cls(r + 1) == 'f' || C(r, 3) == '3')) {
        if (Cls(r + 1) == 'f')
            state.verbItem = static_cast<std::int16_t>(r + 1);
        const int o = state.verbItem;
        if (Cls(o + 1) == 'y' && C(o + 1, 6) == 'h' && In(o + 2, 0, "gc")) {
            SetText(context, o + 1, kEmpech.data(), static_cast<std::int16_t>(VerbBase() + 1),
                    1041);
            if (Cls(o + 2) == 'g') {
                PutCode(context, o + 1, 4, 'g');
            } else {
                Recode(o + 2, kEmptied);
                Clear(context, o + 2);
            }
            PutCode(context, o + 1, 5, 'y');
        }
        if (Cls(state.verbItem) == 'f')
            --state.verbItem;
    }
    // A following adverb of kind 'q' is kept apart from the walk's tests.
    const int after = state.verbItem + 1;
    if (In(r, 1, "16") && Cls(after) == '0' && Sub(after) == 'q' && C(after, 4) != kA8 &&
        C(after, 4) != 'e')
        PutCode(context, after, 1, kED);
    state.verbGroupStart = state.verbGroupEnd = state.verbItem;
    WalkVerbGroupNetwork(context, &state.verbItem, &state.verbGroupStart, &state.verbGroupEnd, T);
    context.walk.openerClass = '0';
    const int end = state.verbGroupEnd;
    if (T[10] == kE9 && CoordinatedBefore(end))
        CarryCoordinatedTense(context, end, &T[4]);
    // The mark of a verb that started a question inversion stays on the group's first item,
    // which the level finish reads, also when that item is the group's head and takes the
    // template ("Is he here?" «Est-il ici ?»).
    const bool questionStart = C(state.verbGroupStart, 21) == 'T';
    CommitItem(context, T, state.verbGroupStart, end);
    if (questionStart)
        PutCode(context, state.verbGroupStart, 21, 'T');
    if (T[0] == 'i') {
        state.clauseVerbHold = state.verbItem = static_cast<std::int16_t>(end);
        if (T[1] != 'e')
            AdjustGroupFormCodes(context, end, -4);
    } else {
        RecordVerbGroup(context);
    }
    if (Sub(state.verbItem + 1) == kED)
        PutCode(context, state.verbItem + 1, 1, 'q');
}

// Whether the verb group recorded last in the clause is a simple present: every verb part
// of its item has a form (less the pronominal flag) of the present, so that no auxiliary
// with its participle or infinitive counts.
bool PartnerIsPresent(const TranslationContext &context) {
    const ClauseState &clause = context.clause;
    const int n = std::min<int>(clause.boundaryCount, kBoundaryCapacity);
    if (n < 1)
        return false;
    const int entry = clause.boundary[static_cast<std::size_t>(n - 1)];
    if (entry < 1 || entry > clause.sequenceLength || entry > kSequenceCapacity)
        return false;
    const int x = clause.sequenceItem[static_cast<std::size_t>(entry)];
    if (!Valid(context, x))
        return false;
    const SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(x)];
    bool present = false;
    for (int k = 0; k < feframework::kRecordPairs && item.paradigms[k] != 0; ++k) {
        if (IsVerbParadigm(item.paradigms[k]) == 0)
            continue;
        const int form = item.formCodes[k] % kSlotFlag;
        if (form < 1 || form > 6)
            return false;
        present = true;
    }
    return present;
}

void Handler::NonFiniteVerb() {
    if (Cls(r - 1) == 't' && C(r, 3) == kE9) {
        // An infinitive after an article is an adjective.
        Recode(r, "a00000000");
        ResolveGroupMarkers(context, r, ' ', true);
        SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(r)];
        for (int k = 0; k < feframework::kRecordPairs && item.paradigms[k] != 0; ++k)
            if (IsVerbParadigm(item.paradigms[k]) != 0 && item.formCodes[k] == 41)
                item.formCodes[k] = 1040;
        CommitOwn();
        return;
    }
    if (Cls(r - 1) == 's' && C(r, 3) == kE9) {
        // After a determiner: the template keeps what the last verb group left in it.
        MergeItemFeatures(context, T, r);
        T[0] = 'i';
        CommitItem(context, T, r, r);
        return;
    }
    std::memcpy(T, DefaultCodeString(), feframework::kCodeAreaSize);
    T[0] = 'v';
    state.verbGroupEnd = static_cast<std::int16_t>(r);
    const char c = C(r, 3);
    T[10] = c;
    if (Ok(r) && C(r, 12) == 'g') {
        if (ObjectThenParticipleFollows(context, r) != 0) {
            MergeParticipleIntoVerb(context, r, T);
        } else {
            const int u = In(r + 1, 0, "df") ? r + 2 : r + 1;
            if (Ok(u) && In(u, 0, "ze")) {
                Prepend(context, u, "", 240, FirstFormCode(context, r));
                Clear(context, r);
                Recode(r, kEmptied);
                state.verbGroupEnd = static_cast<std::int16_t>(u);
                T[15] = '0';
                T[18] = 'i';
                T[5] = 'a';
                state.verbGroupStart = static_cast<std::int16_t>(r);
                state.verbItem = static_cast<std::int16_t>(u);
            }
        }
    }
    const int vi = state.verbItem;
    if (c == '8') {
        T[2] = 'e';
        T[3] = 'r';
    } else if (c == '9') {
        T[3] = 'p';
        if (FirstFormCode(context, vi) != 28) {
            if ((Cls(vi - 1) == 'd' && C(vi - 1, 5) == 'n') || (Ok(vi) && C(vi, 6) == '^')) {
                SetVerbSlots(context, vi, 11);
            } else {
                AuxiliaryRecord record{};
                ChooseAuxiliaryRecord(record, FirstParadigm(context, Ok(vi) ? vi : 0));
                Prepend(context, vi, record.text, record.paradigm, 3);
            }
        }
    } else if (c == kE9) {
        MergeItemFeatures(context, T, vi);
        if (CoordinatedBefore(vi) && CarryCoordinatedTense(context, vi, &T[4]) == 1) {
            CommitItem(context, T, vi, vi);
            if (T[0] == 'i')
                state.verbItem = state.clauseVerbHold = state.verbGroupEnd;
            else
                RecordVerbGroup(context);
            return;
        }
        // A plain form joined to a verb of the present takes the present as well ("They
        // sleep and eat."); after any other verb (an imperative, a modal's infinitive) it
        // stays as it is.
        if (CoordinatedBefore(vi) && PartnerIsPresent(context)) {
            SetVerbSlots(context, vi, 6);
            T[2] = 'm';
            T[3] = 'r';
        }
    } else {
        SetVerbSlots(context, vi, 6);
        T[2] = 'm';
        T[3] = 'r';
        if (vi > clauseStart + 1 && Sub(vi - 1) == kA8 && C(vi - 1, 4) == 's') {
            if (vi == clauseStart + 2)
                ResolveGroupMarkers(context, vi - 1, ' ', true);
            else
                SelectMarkedGroup(context, vi - 1, kFE, 1, nullptr);
            PutCode(context, vi - 1, 0, 'd');
            PutCode(context, vi - 1, 1, '0');
        }
    }
    MergeItemFeatures(context, T, vi);
    CommitItem(context, T, vi, vi);
    RecordVerbGroup(context);
}

} // namespace

void RecordVerbGroup(TranslationContext &context) {
    ClauseState &clause = context.clause;
    const int count = std::max<int>(clause.boundaryCount, 0) + 1;
    if (count <= kBoundaryCapacity)
        clause.boundary[static_cast<std::size_t>(count - 1)] = clause.sequenceLength;
    // Past the list's capacity only the count goes on.
    clause.boundaryCount =
        static_cast<std::int16_t>(std::min<int>(count, std::numeric_limits<std::int16_t>::max()));
    VerbGroupState &state = context.verbGroup;
    state.verbItem = state.clauseVerbHold = state.verbGroupEnd;
}

int CarryCoordinatedTense(TranslationContext &context, int a, char *mark) {
    const ClauseState &clause = context.clause;
    const int n = std::min<int>(clause.boundaryCount, kBoundaryCapacity);
    if (n < 1 || !Valid(context, a))
        return 0;
    const int entry = clause.boundary[static_cast<std::size_t>(n - 1)];
    if (entry < 1 || entry > clause.sequenceLength || entry > kSequenceCapacity)
        return 0;
    const int x = clause.sequenceItem[static_cast<std::size_t>(entry)];
    const char tense = CodeAt(context, x, 4);
    if (tense != 'f' && tense != 'c')
        return 0;
    const std::int16_t formCode = tense == 'f' ? 23 : 28;
    SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(a)];
    for (std::int16_t &slot : item.formCodes)
        slot = static_cast<std::int16_t>((slot > kSlotFlag ? kSlotFlag : 0) + formCode);
    *mark = 'f';
    return 1;
}

void HandleVerbItem(TranslationContext &context, int *i, std::int16_t *clauseVerbItem,
                    int clauseStart) {
    VerbGroupState &state = context.verbGroup;
    state.verbItem = static_cast<std::int16_t>(*i);
    state.clauseVerbHold = *clauseVerbItem;
    Handler handler{context, *i, clauseStart, state, state.verbGroupTemplate.data()};
    const char sub = CodeAt(context, *i, 1);
    if (Valid(context, *i) && !handler.ModalAsNoun() && !handler.Month() &&
        !handler.QuestionInversion() && !handler.InsertedPhrase()) {
        if (sub != '\0' && std::strchr("123456", sub) != nullptr)
            handler.FiniteVerb();
        else if (sub == '0')
            handler.NonFiniteVerb();
    }
    *i = state.verbItem;
    *clauseVerbItem = state.clauseVerbHold;
}

} // namespace efxlat
