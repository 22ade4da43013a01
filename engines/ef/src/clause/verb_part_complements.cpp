/*
 * Handles the groups after a clause's governing verb, one group Z at a time. ChooseComplement
 * decides which complement role a group gets, and OtherGroup sends prepositions, infinitives,
 * adjectives, participles, adverbs and conjunctions to their own rules. What one group settles
 * reaches the next through r.t, which holds the complement groups, agreement letters and
 * infinitive join mode, and through r.PC, the governing verb's code, which several steps rewrite.
 * The groups therefore have to be taken from left to right: an adjective or infinitive reads what
 * an earlier noun left there.
 */
#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/clause_rule_words.h"
#include "clause/level_group_walk.h"
#include "clause/preposition_choice.h"
#include "clause/verb_part_rules.h"
#include "clause/verb_part_run.h"
#include "clause/verb_part_support.h"
#include "frame/clause_state.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "wordclass/verb_group_items.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kAF = '\xAF';
constexpr char kA1 = '\xA1';
constexpr char kA4 = '\xA4';

// An invalid item counts as not plain, so callers then go looking for a verb before it.
bool PlainVerb(const TranslationContext &context, int i) {
    return Valid(context, i) && In(At(context, i, 194), "0 ");
}

// The level's own last group takes precedence; zero means it is not set yet, and the run's limit
// serves instead.
int LastGroup(const VerbPartRun &r) {
    const int last = Level(r.context, CurrentLevel(r.context)).lastGroup;
    return last != 0 ? last : r.last;
}

void SetFirstSlot(TranslationContext &context, int i, std::int16_t slot) {
    if (SentenceItem *item = Item(context, i))
        item->formCodes[0] = slot;
}

// The verb's participle takes its base slot and agrees with what it refers to.
void ParticipleOfComplement(VerbPartRun &r, int iv) {
    TranslationContext &context = r.context;
    // A first paradigm in the verb range keeps its form code; the agreement below is applied
    // either way.
    if (const SentenceItem *item = Item(context, iv);
        item != nullptr && item->paradigms[0] < Tables().bounds.verbBase)
        SetFirstSlot(context, iv, 1);
    AgreeParticipleAndArticle(context, iv, r.t.agreementNumber, r.t.agreementGender);
}

// "I want him to come": «que» before the complement, which becomes the subject of the
// infinitive in the subjunctive.
void QueClause(VerbPartRun &r, int Z) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int o = r.H(t.complementGroup);
    if (At(context, o, 2) == 'f')
        t.complementMark = 'i';
    // Coordinated infinitives join the clause too: in "him to come and stay", with Z at "come",
    // the group after "and" qualifies because a conjunction stands right before it. An infinitive
    // after any other class is passed over.
    for (int i = Z; i <= r.last; ++i)
        if (r.C(i) == 'i' && (i == Z || In(r.C(i - 1), ",c")))
            AgreeInfinitiveComplement(context, r.PC, i);
    char gender = 'm';
    char person = '3';
    // A noun is third person and brings its own gender letter. Any other head is put in form slot
    // 1 and supplies its person from position 4; the number comes from position 3 in both cases.
    if (Cls(context, o) == 'n') {
        gender = At(context, o, 10);
    } else {
        SetFirstSlot(context, o, 1);
        // A pronoun that is not «elle» agrees by its own gender letter, masculine by default.
        const SentenceItem *item = Item(context, o);
        if (item != nullptr && item->paradigms[0] == Tables().bounds.verbBase + 193)
            gender = 'f';
        else if (At(context, o, 10) == 'f')
            gender = 'f';
        person = At(context, o, 4);
    }
    AgreeVerbGroupAt(context, Z, 0, person, At(context, o, 3), gender);
    // A verb with 'c' at position 12 governs its infinitive with «à», which before a clause has to
    // become «à ce que».
    PrefixGroupWord(context, t.complementGroup, r.PC[12] == 'c' ? "\x85 ce que" : "que",
                    &t.negationBeforeVerb);
    // The complement now belongs to the que-clause, so the governing verb must not keep it as an
    // object.
    t.objectGroup = 0;
    t.secondObjectGroup = 0;
}

// Agrees the verb's first form slot with the letters in r.t, unless position 5 of the group's head
// is '0'.
void SlotRule(VerbPartRun &r, int h, int iv) {
    if (At(r.context, h, 5) == '0')
        return;
    if (SentenceItem *item = Item(r.context, iv))
        item->formCodes[0] =
            AgreeFormSlot(0, item->formCodes[0], r.t.agreementNumber, r.t.agreementGender, 0);
}

// First settles how the infinitive is joined (infinitiveJoinMode), then picks «pour», «à», the
// verb's own preposition or a que-clause, and last closes the group. The join mode lives in r.t,
// so when none of the cases applies and Z directly follows the verb, the value left by an earlier
// group still holds.
void InfinitiveGroup(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    char *PC = r.PC;
    int iv = h;
    if (!PlainVerb(context, h))
        iv = VerbBefore(context, h);
    if (r.H(Z - 1) >= iv)
        iv = 0; // no verb of the group's own: the rules that need it do nothing
    // p is the group that decides the join: an adverb right before the infinitive is stepped over,
    // so in "and then to leave" the conjunction is seen.
    int p = Z - 1;
    if (r.C(Z - 1) == 'd' || (r.C(Z - 1) == 'f' && In(r.C(Z - 2), "cj"))) {
        if (GAt(context, Z - 1, 4) == 'T')
            SetItemTranslation(context, r.H(Z - 1), kLiteral, 0, "ensuite");
        p = Z - 2;
    }
    // An infinitive coordinated with the one before it is just marked; it chooses no join or
    // preposition of its own.
    const bool afterLink = In(r.C(p), "c,") && Sub(context, h) != 'j';
    if (afterLink) {
        Put(context, h, 24, 'i');
    } else {
        std::int16_t &M = t.infinitiveJoinMode;
        // The verb's markers are resolved from here only while the infinitive is within three
        // groups of it.
        const bool resolve = PC[16] != '0' && Z - r.V < 4;
        if (r.C(p) == 'j') {
            M = 3;
        } else if (r.C(p) == 'm' && GSub(context, p) == 'j') {
            M = 3;
            if (resolve)
                verbgroup::ResolveGroupMarkers(context, r.H(r.V), ' ', true);
            AddCommaBeforeItem(context, r.H(p) + 1, context.clause.clauseStartItem);
        } else if (Sub(context, h) == 'j') {
            M = 3;
            if (resolve)
                verbgroup::ResolveGroupMarkers(context, r.H(r.V), ' ', true);
        } else if (Sub(context, h) == 'e' && PC[12] == '0' && !In(PC[11], "w2")) {
            M = 1;
        } else if (Sub(context, h) == 'i' && PC[12] == '0' && !In(PC[11], "w2")) {
            M = 2;
        } else if (In(At(context, h, 178), "iv")) {
            M = 0;
        } else if (Z != r.V + 1) {
            InsertPourBeforeInfinitive(context, Z, r.last, M, 'r', &t.negationBeforeVerb);
        }
        if (M != 0) {
            const int c =
                t.secondComplementGroup != 0 ? t.secondComplementGroup : t.complementGroup;
            Put(context, r.H(c), 1, 'e');
            if (At(context, h, 5) == 'x')
                ParticipleOfComplement(r, iv);
            // A noun or pronoun between a gerund and the infinitive is stepped over: with the
            // gerund at group 4, a pronoun at 5 and Z = 6, p is 5 and q is 4, and the preposition
            // letter comes from position 5 of the gerund.
            const int q = Valid(context, r.H(p)) && In(r.C(p), "mn") ? p - 1 : p;
            const int hq = r.H(q);
            if (Valid(context, hq) && Cls(context, hq) == 'g' && At(context, hq, 5) != '0' &&
                Sub(context, h) != 'j') {
                PrefixInfinitivePreposition(context, At(context, hq, 5), Z, t.complementGroup);
                if (Valid(context, r.H(p)) && r.C(p) == 'm')
                    Put(context, r.H(p), 1, 'e');
            }
        } else if ((In(PC[11], "0abx") && PC[12] != 's') ||
                   (t.complementGroup != 0 && In(PC[11], "dy")) ||
                   (In(PC[11], "wm2") && t.complementGroup != 0 && t.secondComplementGroup != 0) ||
                   At(context, h, 178) == 'i') {
            // «à» needs a noun right before the infinitive and something other than '0' at
            // position 5 of its head; every other case here takes «pour».
            if (At(context, h, 5) == '0' || r.C(Z - 1) != 'n') {
                PrefixGroupWord(context, Z, "pour", &t.negationBeforeVerb);
                if (At(context, h, 5) == 'x')
                    ParticipleOfComplement(r, iv);
            } else if (GAt(context, Z - 1, 2) != 'x') {
                // "a house to sell" «une maison à vendre».
                PrependWordToGroups(context, ValueOf(context, Z), "\x85", kLiteral, 0);
            }
        } else {
            // From here on the infinitive is treated as depending on the governing verb, and the
            // verb's code chooses the link.
            Put(context, h, 161, 'i');
            if (PC[5] != '0' || (PC[4] == 'm' && (PC[13] == 'r' || !In(PC[194], "0 ")))) {
                SelectGroupForType(context, r.H(r.V), 0);
                // No complement group is passed in this case, even if r.t holds one; the last
                // branch below does pass it.
                PrefixInfinitivePreposition(context, PC[12], Z, 0);
                if (In(PC[194], "0 ")) {
                    if (PC[11] == 'v')
                        M = 2;
                    else if (PC[4] != 'm')
                        PrefixGroupWord(context, Z, "pour", &t.negationBeforeVerb);
                }
                SlotRule(r, h, iv);
            } else if (In(PC[11], "vw2") && Z == r.V + 1) {
                PrefixGroupWord(context, Z, "pour", &t.negationBeforeVerb);
            } else if ((PC[12] == '0' || (PC[12] == 'a' && PC[13] == '1')) &&
                       At(context, h, 5) == '0') {
                // A verb that takes the infinitive without a preposition has it as its complement,
                // so later groups find that place filled.
                t.complementGroup = Z;
                const bool resolveVerb =
                    In(PC[11], "w2") &&
                    ((At(context, h, 2) == '0' && Sub(context, h) != 'e') || Z - r.V > 3);
                if (resolveVerb)
                    verbgroup::ResolveGroupMarkers(context, r.H(r.V), ' ', true);
                else
                    SelectGroupForType(context, r.H(r.V), 0);
                const int after = r.H(LastGroup(r) + 1);
                if (PC[16] == 'c' && At(context, after, 2) == kAF)
                    Put(context, after, 2, '0');
            } else {
                SelectGroupForType(context, r.H(r.V), 0);
                Put(context, r.H(t.complementGroup), 1, 'e');
                // A result of 0 leaves the link to the steps below: with 'a', 'c' or 'd' at
                // position 12, a noun or pronoun complement turns the infinitive into a
                // que-clause, and without one there is at most an agreement.
                if (PrefixInfinitivePreposition(context, PC[12], Z, t.complementGroup) == 0) {
                    const bool nominal =
                        t.complementGroup != 0 && In(GCls(context, t.complementGroup), "nm");
                    if (In(PC[12], "acd") && nominal)
                        QueClause(r, Z);
                    else if (In(PC[12], "acd") && At(context, h, 5) != '0')
                        AgreeParticipleAndArticle(context, iv, t.agreementNumber,
                                                  t.agreementGender);
                    else if (!In(PC[12], "acd"))
                        SlotRule(r, h, iv);
                }
            }
        }
    }
    // The group after a coordinated infinitive becomes the complement if none is set and the verb
    // is near: with the verb at group 2, Z = 5 passes and Z = 6 does not.
    if (In(r.C(Z - 1), ",c") && In(At(context, h, 18), "tr") && t.complementGroup == 0 &&
        Z - 4 < r.V)
        t.complementGroup = static_cast<std::int16_t>(Z + 1);
    CloseVerbPartGroup(context, 'i', r.V, PC, Z);
    if (!PlainVerb(context, h))
        AgreeParticipleAndArticle(context, t.currentHeadItem, t.agreementNumber, t.agreementGender);
}

// «trop» or «si» for an adverb of degree before the group.
void DegreeAdverbBefore(VerbPartRun &r) {
    TranslationContext &context = r.context;
    const int d = r.H(r.Z - 1);
    if (Cls(context, d) != 'd')
        return;
    // Adverbs with other letters at position 4 keep the translation they have.
    if (At(context, d, 4) == 'c')
        SetItemTranslation(context, d, kLiteral, 0, "trop");
    else if (At(context, d, 4) == 's' && Sub(context, d) != 'l')
        SetItemTranslation(context, d, kLiteral, 0, "si");
}

// Whether the complement group is still open to an adjective or participle: none yet, or one
// after a comma or conjunction whose head is no noun.
bool ComplementFree(const VerbPartRun &r) {
    const TransferState &t = r.t;
    return t.complementGroup == 0 ||
           (In(r.C(r.Z - 1), ",c") && GCls(r.context, t.complementGroup) != 'n');
}

void DefaultAgreement(TransferState &t) {
    t.agreementNumber = 'e';
    t.agreementPerson = '3';
    t.agreementGender = 'm';
}

// The letters an adjective or participle after the governing verb takes from the verb's
// code: the verb's complement or the first noun after it, or none (the defaults); after a
// copula the predicate's own group becomes the complement and a one-word noun subject is
// marked for its article.
void AgreementFromVerbCode(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const char *PC = r.PC;
    const int Z = r.Z;
    const int h = r.H(Z);
    const bool plainCode = In(PC[194], "0 ");
    // This branch serves verbs whose adjective describes an object or, after a copula, the
    // subject. An infinitive governing verb with 'r' at position 13, or a code not plain at 194,
    // goes to the last part instead, as does any verb with 'b' at 13.
    if (PC[13] != 'b' && ((PC[13] != 'r' && plainCode) || (PC[0] != 'i' && PC[24] != 'i'))) {
        if (PC[13] != 'r' && PC[8] != '1' && plainCode) {
            // The defaults apply unless the verb's code points to an object. With 'b' at position
            // 15, no second complement and no comma or conjunction before Z, the adjective goes on
            // to take its letters from the complement.
            if (((PC[15] != 'b' || t.secondComplementGroup != 0) &&
                 (PC[5] == '0' || (PC[15] != 's' && r.V + 2 < h))) ||
                In(r.C(Z - 1), ",c")) {
                DefaultAgreement(t);
                return;
            }
            int d = t.complementGroup;
            // With no complement chosen yet, a noun or pronoun right after the verb stands in for
            // it; if there is none either, a verb with '0' at position 5 gets the defaults and
            // another keeps the letters already set.
            if (d == 0 && r.V < LastGroup(r) && In(r.C(r.V + 1), "mn"))
                d = r.V + 1;
            if (d != 0) {
                SelectGroupForType(context, r.H(r.V), 2);
                t.agreementNumber = GAt(context, d, 3);
                t.agreementGender = GAt(context, d, 10);
            } else if (PC[5] == '0') {
                DefaultAgreement(t);
            }
            return;
        }
        if (!ComplementFree(r))
            return;
        t.complementGroup = static_cast<std::int16_t>(Z);
        const int s = Level(context, CurrentLevel(context)).subjectGroup;
        // Heads one apart mean that the subject noun stands alone in its group, with no word of
        // its own before it. A 'Y' already at position 9 is left in place.
        if (s > 0 && r.H(s) == r.H(s - 1) + 1 && Cls(context, r.H(s)) == 'n' &&
            At(context, r.H(s), 9) != 'Y')
            Put(context, r.H(s), 9, 'L');
        return;
    }
    if (!ComplementFree(r))
        return;
    t.complementGroup = static_cast<std::int16_t>(Z);
    // Under link 'v' the verb's markers are resolved and no variant is selected, so this case has
    // to leave before the selection below.
    if (Level(context, CurrentLevel(context)).linkKind == 'v') {
        verbgroup::ResolveGroupMarkers(context, r.H(r.V), ' ', true);
        return;
    }
    SelectGroupForType(context, r.H(r.V), 2);
    if (In(Cls(context, r.H(t.complementGroup)), "eaz"))
        SelectGroupForType(context, r.H(t.complementGroup), 5);
}

// What an adjective or participle of the verb part agrees with: the word before it (a
// participle, gerund, noun or preposition that governs it), a verb of a predicate before it,
// or else what the governing verb's code names.
void AdjectiveAgreementSource(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    // A 't' group, or an adverb with 'd' at position 3, does not govern the adjective, so the
    // group before it is examined.
    const int i =
        r.C(Z - 1) == 't' || (r.C(Z - 1) == 'd' && GAt(context, Z - 1, 3) == 'd') ? Z - 2 : Z - 1;
    PrepositionText text = {};
    std::int16_t value = 0;
    int mode = t.infinitiveJoinMode;
    // Cases that settle the letters keep this true and end the method early; the others clear it
    // and fall through to the governing verb's code.
    bool governed = true;
    switch (r.C(i)) {
    case 'e':
        PrepositionAfterParticiple(context, i + 1, value, text);
        break;
    case 'g':
        PrepositionAfterGerund(context, i + 1, value, text, mode);
        t.agreementMark = '1';
        t.agreementGender = 'm';
        t.agreementSlot = 1;
        break;
    case 'n':
        // A noun made from a gerund governs like the gerund itself; an ordinary noun leaves the
        // choice to the verb.
        if (GSub(context, i) == 'g') {
            PrepositionAfterNoun(context, i + 1, value, text, mode);
            t.agreementMark = '1';
            t.agreementGender = 'm';
            t.agreementSlot = 1;
        } else {
            governed = false;
        }
        break;
    case 'p': {
        const int before = r.H(i - 1);
        if (GAt(context, i, 4) == 'h') {
            if (SentenceItem *item = Item(context, h)) {
                const auto &b = Tables().bounds;
                // Only paradigms strictly between the adjective and verb bases get slot 5, so noun
                // and verb readings of the same item keep their forms.
                for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
                    if (item->paradigms[k] > b.adjectiveBase && item->paradigms[k] < b.verbBase)
                        item->formCodes[k] = 5;
            }
            t.agreementGender = '0';
            t.agreementSlot = 5;
        } else if (GAt(context, i, 4) != 'a' ||
                   !(Cls(context, before) == 'v' && At(context, before, 18) == 'i')) {
            t.agreementNumber = 'e';
            t.agreementGender = 'm';
        } else {
            governed = false;
        }
        break;
    }
    default:
        governed = false;
        break;
    }
    // The preposition helpers may have changed the mode, so it is stored back before either way
    // out.
    t.infinitiveJoinMode = static_cast<std::int16_t>(mode);
    if (governed)
        return;
    // A verb of a predicate right before it («il semble fatigué») leaves the letters as the
    // level rules set them.
    const int x = r.C(Z - 1) == ',' ? r.H(Z - 2) : r.H(Z - 1);
    if (Valid(context, x) && Cls(context, x) == 'v' && At(context, x, 18) == 'i' &&
        At(context, x, 13) != 'b' && In(At(context, x, 194), "0 "))
        return;
    AgreementFromVerbCode(r);
}

void PrepositionGroup(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    char *PC = r.PC;
    // A verb without a complement uses its alternative letter from position 20. The change must
    // come before ChoosePreposition, which reads the same code.
    if (t.complementGroup == 0 && PC[20] != '0')
        PC[14] = PC[20];
    // The marked group moves in front of the preposition and r.Z steps on to stay with the
    // preposition. Both heads below are therefore read after the swap.
    if (At(context, r.H(r.Z + 1), 196) == 'c') {
        SwapClauseGroups(context, r.Z, r.Z + 1);
        CodeStringAt(context, static_cast<std::int16_t>(r.H(r.Z)))[173] = 'c';
        ++r.Z;
    }
    ChoosePreposition(context, r.Z, PC, r.V, r.clauseEnd);
    const int p = r.H(r.Z);
    const int n = r.H(r.Z + 1);
    const char *text = TextOf(context, p);
    // Position 9 is also where AgreementFromVerbCode puts the subject's article mark. After «en»
    // the noun gets 'X' there unconditionally; after «avec» it must be the group's value word with
    // 'a' at position 8, and after «sans» the position must still be '0'.
    if (Valid(context, n) && Cls(context, n) == 'n' &&
        (std::strcmp(text, "en#") == 0 ||
         (std::strcmp(text, "avec#") == 0 && n == ValueOf(context, r.Z + 1) &&
          GAt(context, r.Z + 1, 8) == 'a'))) {
        GPut(context, r.Z + 1, 9, 'X');
        return;
    }
    if (std::strcmp(text, "sans#") == 0 && GAt(context, r.Z + 1, 9) == '0')
        GPut(context, r.Z + 1, 9, 'X');
}

} // namespace

// Walks back from h and wraps from item 1 to the last item, so every other item is tried once: for
// h = 3 of 5 the order is 2, 1, 5, 4. A result above h thus comes from the wrap, and 0 means that
// no item has class 'v', 'i' or 'e'.
int VerbBefore(const TranslationContext &context, int h) {
    const int count = context.itemCount;
    for (int step = 1, k = h - 1; step < count; ++step, --k) {
        if (k < 1)
            k = count;
        if (In(Cls(context, k), "vie"))
            return k;
    }
    return 0;
}

// Gives group Z a complement role from position 15 of the verb's code and from the groups around
// it. It relies on being called for successive groups, because a place filled by one group changes
// the outcome for the next.
void ChooseComplement(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int Z = r.Z;
    const int h = r.H(Z);
    char *PC = r.PC;
    const SubClauseLevel &level = Level(context, CurrentLevel(context));
    const int lastGroup = LastGroup(r);
    const char lk = level.linkKind;
    const int A = r.H(level.firstGroup);
    PrepositionText text = {};
    std::int16_t value = 0;
    const auto set = [](std::int16_t &field, int g) { field = static_cast<std::int16_t>(g); };

    const bool quoteLink = level.linkCode[0] == '"' && level.linkCode[1] == '\0';
    // A verb that opens its level or has a quotation mark as its link may have its subject behind
    // it; with 's' at position 19 and no agreement source yet, the group gets no complement role.
    if (PC[19] == 's' && t.agreementSourceItem == 0 &&
        (PC[3] == 'p' || quoteLink ||
         VerbPos(context, VerbGroupNumber(context, CurrentLevel(context))) == level.firstGroup))
        return;
    // In "ask him to come" the pronoun is the complement even if one is already recorded, so this
    // test comes before the check for a filled place. One adverb may stand before the infinitive.
    if (In(PC[12], "dabc") &&
        (r.C(Z + 1) == 'i' || (lastGroup >= Z + 2 && r.C(Z + 1) == 'd' && r.C(Z + 2) == 'i'))) {
        set(t.complementGroup, Z);
        t.complementInfinitiveFlag = 1;
        return;
    }
    // With the first place taken, or position 5 not '0', the group can become the second
    // complement, fill a first place still empty, or just receive a preposition text.
    if (t.complementGroup != 0 || PC[5] != '0') {
        if (In(PC[15], "bf"))
            set(t.secondComplementGroup, Z);
        else if (PC[15] == 's' && t.complementGroup == 0)
            set(t.complementGroup, Z);
        else if (PC[5] != '0' && PC[15] != '0' &&
                 ItemPrepositionForCode(context, PC[15], h, value, text))
            r.prepText = text;
        return;
    }
    // In a relative clause the link word can itself be the object, so a group after a verb with
    // 'f' at position 15 is then taken as the second complement.
    const bool relativeLink =
        lk == 'w' || (lk == kAF && Sub(context, A) != 'j') || (lk == 'j' && Sub(context, A) == kA1);
    // The first test that fits wins, so their order matters. In "give him a book", with "him" at 3
    // and "book" at 4, the person test makes 3 the second complement unless an earlier case
    // applies; at 4 the second place is filled, so 4 becomes the complement.
    if (PC[15] == 'f') {
        const int F1 = r.H(Z + 1);
        const int F2 = r.H(Z + 2);
        const auto infinitiveAfter = [&] {
            // The longer form is a preposition with 'h' at position 4, a noun and an infinitive:
            // for Z = 3 these are groups 4, 5 and 6, all within the level.
            return r.C(Z + 1) == 'i' ||
                   (lastGroup >= Z + 3 && r.C(Z + 3) == 'i' && Cls(context, F1) == 'p' &&
                    At(context, F1, 4) == 'h' && r.C(Z + 2) == 'n');
        };
        const auto byVerbKind = [&] {
            if (In(PC[11], "zvm"))
                set(t.secondComplementGroup, Z);
            else
                set(t.complementGroup, Z);
        };
        const int E = r.H(lastGroup + 1);
        if (t.secondComplementGroup != 0) {
            set(t.complementGroup, Z);
        } else if (relativeLink) {
            set(t.secondComplementGroup, Z);
        } else if (lastGroup >= Z + 2 && Cls(context, F1) == 'p' && At(context, F1, 4) == '=' &&
                   IsPersonNounOrPronoun(context, F2)) {
            // The person is introduced by a preposition further on. Replacing 'f' keeps a later
            // group from being taken as the second complement by the filled-place check above.
            PC[15] = 't';
            set(t.complementGroup, Z);
        } else if (GCls(context, lastGroup) != '.' && PC[16] == 'c' &&
                   (Cls(context, E) == kAF || At(context, E, 2) == kAF ||
                    (Cls(context, E) == 'j' && Sub(context, E) == 'j'))) {
            set(t.secondComplementGroup, Z);
        } else if (IsPersonNounOrPronoun(context, h) && At(context, h, 5) != 'r' &&
                   !(Valid(context, h) && Item(context, h)->paradigms[0] == 356)) {
            set(t.secondComplementGroup, Z);
        } else if (lastGroup < Z + 1) {
            set(t.complementGroup, Z);
        } else if (Cls(context, F1) == 'n' && Sub(context, h) != 'g' && At(context, h, 2) != 'r') {
            set(t.secondComplementGroup, Z);
        } else if (lastGroup >= Z + 2 && Cls(context, F2) == 'n' && Cls(context, F1) == 'c' &&
                   Sub(context, F1) == 'c') {
            set(t.secondComplementGroup, Z);
        } else if (Valid(context, F1) && Cls(context, F1) == 'd' && Valid(context, F2) &&
                   Cls(context, F2) == 'n') {
            set(t.secondComplementGroup, Z);
        } else if (Cls(context, F1) == 'p' && At(context, F1, 4) == kA4) {
            set(t.secondComplementGroup, Z);
        } else if (infinitiveAfter()) {
            // Whether the infinitive leaves this group as first or second complement depends on
            // the verb's kind at position 11.
            byVerbKind();
        } else if (lastGroup < Z + 2) {
            set(t.complementGroup, Z);
        } else if (Cls(context, F1) == 'j' && Cls(context, F2) == 'i') {
            byVerbKind();
        } else {
            set(t.complementGroup, Z);
        }
    } else if (PC[15] == 'b') {
        // "find it easy to read": the formal object says nothing.
        if (Cls(context, h) == 'm' && Sub(context, h) == '3' && PC[19] != 'x' &&
            In(r.C(Z + 1), "an") && lastGroup >= Z + 2 &&
            (r.C(Z + 2) == 'i' || r.C(Z + 2) == kAF || r.C(Z + 2) == 'j')) {
            SetItemTranslation(context, h, kLiteral, -1, "@");
            verbgroup::ResolveGroupMarkers(context, r.H(r.V), ' ', true);
            // PC is read again for later groups: with 'v' at 11 and '0' at 12, the infinitive
            // after the adjective is no longer linked through the verb's original preposition
            // letter.
            PC[11] = 'v';
            PC[12] = '0';
            set(t.complementGroup, Z);
        } else if (GCls(context, lastGroup) != '?') {
            set(t.complementGroup, Z);
        }
    } else {
        GovernedPrepositionOfVerb(context, PC, value, text, Z);
        r.prepText = text;
        set(t.complementGroup, Z);
    }
    // This overrides the choice above for such pronouns: they become the complement, or under a
    // relative link the first place is emptied.
    if (Cls(context, h) == 'm' && At(context, h, 6) == 'r')
        set(t.complementGroup, relativeLink ? 0 : Z);
    // The infinitive this verb could govern did not follow directly, or the method would have
    // returned earlier. With '0' at position 11, a later infinitive in join mode 0 gets «pour» or
    // «à» in InfinitiveGroup instead of the letter at position 12.
    if (In(PC[12], "dabc"))
        PC[11] = '0';
}

// Sends group Z to the rule for its class. The word rules at the top come first and the class is
// read after them, so a class they change decides the route.
void OtherGroup(VerbPartRun &r) {
    TranslationContext &context = r.context;
    TransferState &t = r.t;
    const int h = r.H(r.Z);
    char fnSub = '0';
    const char d2 = At(context, h, 2);
    if ((d2 == kA1 || d2 == kAF || d2 == kA4) && Cls(context, h - 1) != ',') {
        ApplyToutRule(context, r.Z);
    } else if (Cls(context, h) == '0' && In(Sub(context, h), "l\xA8")) {
        fnSub = Sub(context, h);
        ApplyAinsiRule(context, r.Z, &t.negationBeforeVerb);
    }
    const char c = Cls(context, h);
    // An item that came in as class '0' with subclass \xA8 does not take the preposition route
    // even if it is now a 'p'.
    if (c == 'p' && In(fnSub, "0l")) {
        PrepositionGroup(r);
        return;
    }
    if (c == 'i') {
        InfinitiveGroup(r);
        return;
    }
    if (c == 'a' || (c == 'e' && Sub(context, h) != 'o')) {
        if (At(context, h, 6) == '5') {
            t.pendingInfinitiveGroup = r.V;
            TranslateCausalPreposition(context, r.Z);
        }
        DegreeAdverbBefore(r);
        // The source step leaves number and gender in r.t, which the agreement call then reads;
        // the two cannot change places.
        AdjectiveAgreementSource(r);
        AgreeParticipleAndArticle(context, h, t.agreementNumber, t.agreementGender);
        return;
    }
    if (PlainVerb(context, h)) {
        switch (c) {
        case 'v':
            // The same three-group reach as for a coordinated infinitive: the group after a
            // coordinated verb becomes the complement if none is set.
            if (In(r.C(r.Z - 1), "c,") && In(At(context, h, 18), "tr") && t.complementGroup == 0 &&
                r.Z - 4 < r.V)
                t.complementGroup = static_cast<std::int16_t>(r.Z + 1);
            CloseVerbPartGroup(context, 'v', r.V, r.PC, r.Z);
            break;
        case 'd':
            ApplyAdverbRule(context, h);
            if (r.C(r.Z - 1) == 't')
                GPut(context, r.Z - 1, 0, 'd');
            break;
        case 'c':
            if (Sub(context, h) == 'c' || !In(At(context, h, 4), "cn"))
                break;
            // Between a transitive verb and the noun or pronoun right after it a conjunction has
            // nothing to link, so it is read as an adverb and gets no comma.
            if (r.Z == r.V + 1 && r.Z < r.last && At(context, h, 4) == 'c' &&
                At(context, r.H(r.V), 18) == 't' && In(r.C(r.V + 2), "mn")) {
                // The conjunction becomes an adverb.
                SelectMarkedGroup(context, h, 15, 1, nullptr);
                if (SentenceItem *item = Item(context, h)) {
                    // The first 27 code positions are rewritten, 8 with the adverb code and 19
                    // with blanks; later positions keep their values.
                    std::memcpy(item->code, "d0000000", 8);
                    std::memset(item->code + 8, ' ', 19);
                }
                break;
            }
            // The item after the previous group's head is the first of this group: with heads at 6
            // and 8 the comma goes before item 7.
            AddCommaBeforeItem(context, r.H(r.Z - 1) + 1, context.clause.clauseStartItem);
            break;
        default:
            break;
        }
        return;
    }
    // A group whose verb lies before its head.
    const int m = VerbBefore(context, h);
    DegreeAdverbBefore(r);
    const char *PC = r.PC;
    const bool complementFree = t.complementGroup == 0 ||
                                (In(r.C(r.Z - 1), ",c") && GCls(context, t.complementGroup) != 'n');
    // The verb found before the head is prepared only when the governing verb is an infinitive or
    // is followed by one, or when the found item is a gerund with 'b' at position 6. In the other
    // cases only the agreement below is made.
    if ((PC[0] == 'i' || PC[24] == 'i' ||
         (Valid(context, m) && Cls(context, m) == 'g' && At(context, m, 6) == 'b')) &&
        complementFree && m != 0) {
        if (Level(context, CurrentLevel(context)).linkKind == 'v')
            verbgroup::ResolveGroupMarkers(context, m, ' ', true);
        else
            SelectGroupForType(context, m, 2);
    }
    AgreeParticipleAndArticle(context, h, t.agreementNumber, t.agreementGender);
}

} // namespace efxlat
