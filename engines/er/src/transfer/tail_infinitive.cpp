// Infinitives inside the clause tail: linked bare to their governor, opened
// as a subordinate clause ("чтобы", "что", "когда") whose subject is the
// object before them, or rendered as a participle, a predicative form or
// after "как"; then the infinitive becomes the governing verb.
#include "code_positions.h"
#include "transfer/agreement_lookup.h"
#include "transfer/clause_tail.h"
#include "transfer/tail_text.h"
#include "transfer/tail_walk.h"
#include "transfer/transfer_operations.h"
#include "wordclass/text_operations.h"

namespace erxlat {

namespace {

using tail::Cls;
using tail::GAt;

constexpr OemText kChtoby = Ru("чтобы");
constexpr OemText kChto = Ru("что");

// One infinitive and its governor. The methods are const but write through the two references. g0
// and current are copies made when the rule is built, so g0 still names the old governor after
// EndVerbSpan has handed the walk on.
struct Infinitive {
    TranslationContext &c;
    TailWalk &w;
    int g;
    int g0;
    int current;

    unsigned char Cur(int p) const { return CodeAt(c, current, p); }
    ClauseTransferState &T() const { return c.transfer; }
    int Start() const { return ClauseStartItem(c); }
    int SecondItem() const { return GroupFirstItem(c, g) + 1; }

    void Placeholder() const { SetPlaceholderFormCodes(c, current, 100); }
    void Conjunction(int group, const OemText &word) const {
        // The context's own negationPending goes in here, so PrependClauseWord may change it;
        // OpenClause reaches the same function with a copy of the flag.
        PrependClauseWord(c, group, word.data(), T().negationPending);
    }
    void TailForms(int role) const {
        const ClauseTransferState &t = T();
        SetTailFormCodes(c, current, role, t.subjectGenderCode, t.subjectGender, t.subjectFormCode,
                         g0, w.verbCode);
    }
    // Past passive participle (a verb paradigm) in the instrumental.
    void PassiveParticiple() const {
        // The starting form, 163 or 1, is mapped by the subject's agreement in SetTailFormCodes
        // and raised by case 4, or by 5 for gender 'm' or a column above 6.
        tail::SetForm(c, current, 1, tail::Paradigm(c, current) > 399 ? 163 : 1);
        TailForms(4);
    }
    void ParticipleStep() const {
        if (InSet(Cur(5), "arp"))
            AdjustGroupFormCodes(c, current, 1000);
        else if (Cur(5) == 'x')
            PassiveParticiple();
    }
    void VerbChoice() const {
        int found = 0;
        SelectMarkedGroup(c, GroupItem(c, g0), 'v', 1, found);
        if (found == 0)
            ResolveGroupMarkers(c, GroupItem(c, g0), '2');
    }
    // The gender offset of the subject on a form code.
    int GenderForm(int form) const {
        const char sg = T().subjectGender;
        return sg == '0' ? form + 3 : LetterFormOffset(sg, form);
    }
    int PersonBase() const {
        // The result is 2 unless the governor's position 2 is 'm'; then persons '1', '2' and '3'
        // give 3, 4 and 5, the same codes that ObjectBase uses.
        if (V(w, 2) != 'm')
            return 2;
        const char sp = T().subjectPerson;
        return sp == '3' ? 5 : sp == '2' ? 4 : 3;
    }
    bool ObjectIsNounOrPronoun() const {
        const int o = T().objectGroup;
        return o > 0 && InSet(GAt(c, o, kCodeClass), "nm");
    }
    // Base of the finite forms that agree with the object's item io.
    int ObjectBase(int io) const {
        if (CodeAt(c, io, 9) != '0')
            return 2;
        if (Cls(c, io) != 'm')
            return 5;
        const unsigned char p4 = CodeAt(c, io, 4);
        return p4 == '1' ? 3 : p4 == '2' ? 4 : 5;
    }
    // The returned base is kept so that a coordinated infinitive later in the tail gets the same
    // form, for instance 107 for an 'f' verb and an object with '0' at position 9.
    void OpenClause(const OemText &word, int objectGroup) const {
        w.carriedFormBase =
            OpenSubordinateClause(c, word.data(), objectGroup, g, T().negationPending, w.verbCode);
    }
    // The object becomes the subject of a "чтобы" clause.
    void ObjectClause() const {
        const int o = T().objectGroup;
        // Placeholder comes first, since OpenClause then writes the clause forms for the same
        // group. A «что» already standing before the object is emptied, or it would stand next to
        // «чтобы».
        Placeholder();
        if (tail::TextIs(c, GroupItem(c, o - 1), Ru("что#")))
            tail::SetText(c, GroupItem(c, o - 1), "@#");
        if (GAt(c, o, 2) == 'f')
            T().infinitiveClauseMark = 'i';
        OpenClause(kChtoby, o);
    }
    // Unlike OpenClause, this leaves the subject agreement in the clause state alone and uses the
    // bases 2 to 5 instead of those from 100 up.
    void FiniteClause(const OemText &word) const {
        const int o = T().objectGroup;
        const int io = GroupItem(c, o);
        Conjunction(o, word);
        const int base = ObjectBase(io);
        w.carriedFormBase = static_cast<std::int16_t>(base);
        SetGroupWordForms(c, g, base, static_cast<char>(CodeAt(c, io, 9)));
    }

    void Complement() const;
    void ShortFormRule() const;
    void KakRule() const;
    bool Link() const;
    void Run() const;
};

void Infinitive::Complement() const {
    // Position 12 of the governor's code picks the construction. Run calls this after VerbChoice,
    // so the governor's markers are resolved before a rule here changes its form.
    ClauseTransferState &t = T();
    const int o = t.objectGroup;
    const int io = GroupItem(c, o);
    switch (V(w, 12)) {
    case 'a':
        if (ObjectIsNounOrPronoun())
            ObjectClause();
        else if (Cur(5) == 'x')
            PassiveParticiple();
        else if (Cur(5) != '0')
            AdjustGroupFormCodes(c, current, 1000);
        else if (V(w, 13) == RuChar("ц"))
            Placeholder();
        break;
    case 'b':
        if (ObjectIsNounOrPronoun()) {
            t.infinitiveClauseMark = 'i';
            FiniteClause(Ru("когда"));
        } else if (V(w, 13) == RuChar("ц")) {
            Placeholder();
        }
        break;
    case 'c':
        if (o != 0) {
            ObjectClause();
        } else if (V(w, 11) == 'h') {
            // The new subject stands behind a preposition here: with the verb in group 3, the
            // preposition is group 4 and the subject group 5. The preposition is emptied and made
            // an adverb, so later class tests no longer see a 'p'.
            const int x = GroupItem(c, g0 + 1);
            if (Cls(c, x) == 'p' && CodeAt(c, x, en::preposition::kIdentity) == 't' &&
                Cur(5) != '0') {
                SetItemTranslation(c, x, kFixedTextParadigm, 0, "");
                SetCodeAt(c, x, kCodeClass, 'd');
                OpenClause(kChtoby, g0 + 2);
            }
        }
        break;
    case 'd':
        if (ObjectIsNounOrPronoun()) {
            // These cases need the forms of OpenSubordinateClause, from 100 up; the rest take a
            // finite form from ObjectBase.
            if (V(w, 3) == 'p' || Cur(5) == 'x' || V(w, 13) == 'f') {
                if (V(w, 3) != 'p' && V(w, 13) != 'f')
                    SetItemTranslation(c, SecondItem(), kFixedTextParadigm, 0, "@");
                if (CodeAt(c, io, 2) == 'f')
                    t.infinitiveClauseMark = 'i';
                OpenClause(kChto, o);
            } else {
                if (CodeAt(c, io, 2) == 'f')
                    t.infinitiveClauseMark = 'i';
                FiniteClause(kChto);
            }
        } else if (V(w, 13) == RuChar("ц")) {
            Placeholder();
        }
        break;
    case 'p': {
        // The clause keeps the current subject, so the form follows subjectGender and not an
        // object, and the infinitive's own group fills the object slot.
        Conjunction(g, kChto);
        const int base = t.Level().kind == 'v' || t.subjectNumber == 'm'
                             ? 103
                             : LetterFormOffset(t.subjectGender, 100);
        w.carriedFormBase = static_cast<std::int16_t>(base);
        SetGroupWordForms(c, g, base, t.subjectGender);
        t.objectGroup = static_cast<std::int16_t>(g);
        t.infinitiveClauseMark = 'i';
        break;
    }
    case 's':
        ShortFormRule();
        break;
    default:
        ParticipleStep();
        break;
    }
}

void Infinitive::ShortFormRule() const {
    // The governor becomes a parenthesis between two commas, in a form set here, and the
    // infinitive turns into the finite verb that agrees with the subject.
    ClauseTransferState &t = T();
    const int vi = GroupItem(c, g0);
    tail::SetForm(c, vi, 1, tail::Paradigm(c, vi) < 400 ? 30 : (V(w, 3) == 'p' ? 1103 : 1003));
    int base = 0;
    if ((V(w, 3) == 'p' && V(w, 13) != 'f') || Cur(13) == 'r' || Cur(5) == 'x')
        base = V(w, 2) == 'm' || t.subjectGender == '0' ? 9 : LetterFormOffset(t.subjectGender, 6);
    else
        base = PersonBase();
    if (Cur(5) != '0' && Cur(5) != 'x')
        base += 1000;
    w.carriedFormBase = static_cast<std::int16_t>(base);
    if (Cur(5) == 'x') {
        tail::SetForm(c, current, 1, GenderForm(tail::Form(c, current)));
        if (V(w, 3) == 'p')
            AdjustGroupFormCodes(c, SecondItem(), base - 1);
        else
            SetItemTranslation(c, SecondItem(), kFixedTextParadigm, 0, "");
    } else if (V(w, 13) == 'f') {
        // The amounts are one below the codes KakRule gives to SetGroupWordForms: for base 5 it is
        // 106 here and 107 there, and 4 against 5 in the plain case.
        AdjustGroupFormCodes(c, current, base + 101);
    } else if (Cur(13) == 'r') {
        if (V(w, 3) == 'p') {
            AdjustGroupFormCodes(c, current, base - 1);
            // Run ends by making this item the governor, and AgreeWithVerb branches on positions
            // 13 and 15, so the codes are brought in line with the new form here.
            SetCodeAt(c, current, 13, 'b');
        } else {
            if (!tail::TextIs(c, current, Ru("есть#")))
                SetItemTranslation(c, current, kFixedTextParadigm, 0, "");
            SetCodeAt(c, current, 15, '0');
        }
    } else {
        AdjustGroupFormCodes(c, current, base - 1);
    }
    const ClauseLevelState &level = t.Level();
    const int k = level.verbGroupNo;
    const int numbered =
        k >= 0 && k <= kVerbGroupCapacity ? t.verbGroup[static_cast<std::size_t>(k)] : 0;
    const int levelFirst = GroupFirstItem(c, numbered);
    // The negation belongs to the infinitive once the governor is a parenthesis, so «не» is taken
    // off the level's verb and put before the infinitive.
    if (tail::TextIs(c, levelFirst, Ru("не#"))) {
        tail::SetText(c, levelFirst, "#");
        tail::SetJoined(c, current, Ru("не ").data(), TextOf(c, current));
    }
    AddCommaBeforeItem(c, GroupFirstItem(c, g0), Start());
    AddCommaBeforeItem(c, vi + 1, Start());
    t.infinitiveClauseMark = 'i';
}

void Infinitive::KakRule() const {
    // The governor becomes a parenthesis opened by «как», again between commas, with the
    // infinitive as the finite verb outside it.
    ClauseTransferState &t = T();
    t.objectGroup = static_cast<std::int16_t>(g);
    const int verbFirst = GroupFirstItem(c, g0);
    const int vi = GroupItem(c, g0);
    // The negation is saved first: the loop below empties the governor's words before its main
    // one, and «как» then overwrites the first. An empty first word of the infinitive's group
    // becomes «не», any other gets it as a prefix.
    if (static_cast<unsigned char>(TextOf(c, verbFirst)[0]) == RuChar("н")) {
        const int first = GroupFirstItem(c, g);
        if (TextOf(c, first)[0] == '@')
            tail::SetText(c, first, Ru("не#"));
        else
            tail::SetJoined(c, first, Ru("не ").data(), TextOf(c, first));
    }
    for (int k = verbFirst; k < vi; ++k) {
        tail::SetPair(c, k, 1, kFixedTextParadigm, 0);
        tail::SetText(c, k, "@#");
    }
    tail::SetText(c, verbFirst, Ru("как#"));
    AddCommaBeforeItem(c, verbFirst, Start());
    int form = 0;
    if (tail::Paradigm(c, vi) < 400)
        form = 30;
    else if (V(w, 5) == 'a')
        form = V(w, 3) == 'p' ? 1009 : 1003;
    else
        form = V(w, 3) == 'p' ? 10 : 6;
    tail::SetForm(c, vi, 1, form);
    int base = 0;
    if (V(w, 3) != 'p' || V(w, 13) == 'f')
        base = PersonBase();
    else
        base = V(w, 2) == 'm' ? 9 : LetterFormOffset(t.subjectGender, 6);
    w.carriedFormBase = static_cast<std::int16_t>(base);
    // Base 2 becomes 104 and base 5 becomes 107, the codes OpenSubordinateClause uses for its 'f'
    // verbs.
    if (V(w, 13) == 'f' && Cur(13) != 'r')
        w.carriedFormBase = static_cast<std::int16_t>(base + 102);
    if (V(w, 13) != 'f' && Cur(13) == 'r' && V(w, 3) != 'p')
        SetItemTranslation(c, current, 610, 1001, Ru("яв").data());
    SetGroupWordForms(c, g, w.carriedFormBase, t.subjectGender);
    AddCommaBeforeItem(c, vi + 1, Start());
}

// The infinitive linked without a conjunction; true when it was.
bool Infinitive::Link() const {
    // Tries the links that need no clause. The word before or the infinitive's own code sets kinds
    // 1 to 3; where neither decides, the choice is left to LinkInfinitiveToGovernor. A kind of 0
    // sends Run on to the clause rules.
    ClauseTransferState &t = T();
    const int q = (Cls(c, GroupItem(c, g - 1)) == 'd' ||
                   (Cls(c, GroupItem(c, g - 1)) == 'f' && InSet(GAt(c, g - 2, kCodeClass), "cj")))
                      ? g - 2
                      : g - 1;
    const int bq = GroupItem(c, q);
    const auto resolveGovernor = [&] {
        // The governor is resolved here when it is at most three groups away: g = 6 with g0 = 3
        // qualifies, with g0 = 2 it does not.
        if (V(w, 16) != '0' && g - g0 < 4)
            ResolveGroupMarkers(c, GroupItem(c, g0), ' ');
    };
    if (Cls(c, bq) == 'j') {
        t.infinitiveLinkKind = 3;
    } else if (Cls(c, bq) == 'm' && CodeAt(c, bq, kCodeFeature) == 'j') {
        t.infinitiveLinkKind = 3;
        resolveGovernor();
        AddCommaBeforeItem(c, bq + 1, Start());
    } else if (Cur(1) == 'j') {
        t.infinitiveLinkKind = 3;
        resolveGovernor();
        if (Cur(2) != 'g')
            AddCommaBeforeItem(c, bq + 1, Start());
    } else if (Cur(1) == 'e' && V(w, 12) == '0' && V(w, 11) != 'w') {
        t.infinitiveLinkKind = 1;
    } else if (Cur(1) == 'i' && V(w, 12) == '0' && V(w, 11) != 'w') {
        t.infinitiveLinkKind = 2;
    } else {
        LinkInfinitiveToGovernor(c, g, w.lastGroup, t.infinitiveLinkKind, 'r', t.negationPending);
    }
    if (t.infinitiveLinkKind == 0)
        return false;
    if (Cur(5) == 'x')
        PassiveParticiple();
    else if (Cur(5) == '0')
        Placeholder();
    else
        AdjustGroupFormCodes(c, current, 1000);
    return true;
}

void Infinitive::Run() const {
    // The order of the tests matters: a coordinated infinitive is settled before Link is tried,
    // and Link before the purpose and object clauses.
    ClauseTransferState &t = T();
    // The word before: an adverb or a particle between the governor and
    // the infinitive.
    const int b = GroupItem(c, g - 1);
    int q = g - 1;
    if (Cls(c, b) == 'd' || (Cls(c, b) == 'f' && InSet(GAt(c, g - 2, kCodeClass), "cj"))) {
        if (CodeAt(c, b, 8) == 't')
            tail::SetText(c, b, Ru("затем#"));
        q = g - 2;
    }
    const unsigned char cq = GAt(c, q, kCodeClass);
    const unsigned char v11 = V(w, 11);
    if ((cq == 'c' || cq == ',') && Cur(1) != 'j') {
        // Coordinated with the infinitive before the conjunction.
        if (w.carriedFormBase != 0 && ((Cur(5) != 'a' && Cur(5) != 'x') || V(w, 4) == '0'))
            SetGroupWordForms(c, g, w.carriedFormBase, t.subjectGender);
        // A comma keeps the base for the next infinitive of the series; a conjunction marks the
        // last one, so the base is cleared after its use.
        if (cq == 'c')
            w.carriedFormBase = 0;
        SetCodeAt(c, current, 24, 'i');
    } else if (Link()) {
    } else if ((InSet(v11, "0abx") && V(w, 12) != 's') ||
               (t.objectGroup != 0 && (v11 == 'd' || v11 == 'y')) ||
               ((v11 == 'w' || v11 == 'm') && t.objectGroup != 0 && t.secondObjectGroup != 0)) {
        if (Cls(c, b) == 'a' && Cls(c, b - 1) != 'a' && !tail::TextIs(c, b - 1, Ru("слишком#"))) {
            // An adjective of a state before the infinitive takes it bare («рады помочь»,
            // «готов помочь»); after "too" and after an adjective with "enough" it stays a
            // purpose («слишком горяч, чтобы пить»).
            Placeholder();
            ParticipleStep();
        } else if (Cur(5) == '0' || GAt(c, g - 1, kCodeClass) != 'n') {
            // A purpose clause.
            Placeholder();
            Conjunction(g, kChtoby);
            ParticipleStep();
        } else {
            // Behind a noun, an infinitive with a code other than '0' at position 5 becomes a
            // relative clause on that noun.
            InsertRelativePronoun(c, g - 1, g, w.lastGroup);
        }
    } else if (V(w, 5) == '0') {
        if ((v11 == 'v' || v11 == 'w') && g == g0 + 1) {
            Conjunction(g, kChtoby);
            Placeholder();
        } else if ((V(w, 12) == '0' || (V(w, 12) == 'a' && V(w, 13) == '1')) && Cur(5) == '0') {
            t.objectGroup = static_cast<std::int16_t>(g);
            SetPlaceholderFormCodes(c, current, InSet(V(w, 13), Ru("цwr")) ? 100 : 2);
            // Being more than three groups apart is enough for «чтобы» with a 'w' governor: g = 6
            // and g0 = 2 differ by 4. Closer infinitives need '0' at position 2 and no 'e' at
            // position 1.
            if (v11 == 'w' && ((Cur(2) == '0' && Cur(1) != 'e') || g - g0 > 3)) {
                ResolveGroupMarkers(c, GroupItem(c, g0), ' ');
                Conjunction(g, kChtoby);
            } else {
                VerbChoice();
            }
            const int after = GroupItem(c, t.Level().endGroup + 1);
            if (V(w, 16) == 'c' && CodeAt(c, after, 2) == RuChar("п"))
                SetCodeAt(c, after, 2, '0');
        } else {
            VerbChoice();
            Complement();
        }
    } else {
        VerbChoice();
        if (v11 == 'v') {
            t.infinitiveLinkKind = 2;
            Placeholder();
        } else if (v11 == 'd' && V(w, 4) == '0') {
            KakRule();
        } else {
            Placeholder();
            Conjunction(g, kChtoby);
        }
        // ParticipleStep would put an 'x' participle in the instrumental; here it agrees with the
        // subject by GenderForm instead.
        if (InSet(Cur(5), "arp"))
            AdjustGroupFormCodes(c, current, 1000);
        else if (Cur(5) == 'x')
            tail::SetForm(c, current, 1, GenderForm(tail::Form(c, current)));
    }
    // Hand-over: the infinitive governs the groups after it.
    if (InSet(GAt(c, g - 1, kCodeClass), "c,") && InSet(Cur(18), "tr") && g - 4 < g0 &&
        t.objectGroup == 0)
        t.objectGroup = static_cast<std::int16_t>(g + 1);
    // The walk's own verbGroup and verbCode go in, unlike the copy in FinishClauseTail, so the
    // groups after this one are judged by the infinitive. The call has to stay last, because the
    // rules above read the old governor's code.
    EndVerbSpan(c, 'i', w.verbGroup, w.verbCode, g);
}

} // namespace

void TransferTailInfinitive(TranslationContext &context, TailWalk &walk) {
    const Infinitive rule{context, walk, walk.g, walk.verbGroup, GroupItem(context, walk.g)};
    rule.Run();
}

} // namespace erxlat
