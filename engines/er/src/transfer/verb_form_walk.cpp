// The walk of the verb-form transfer over the groups of its span: the case
// and preposition of each noun and pronoun group, the conjunctions, commas
// and the rules of function words, infinitives, adjectives, adverbs and
// prepositions.
#include "transfer/agreement.h"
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
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat {

using namespace verbform;

namespace {

// NounOrPronoun copies kCodeLength + 1 bytes out of this literal, so it must stay at least that
// long, terminator included.
constexpr char kNoVerbCode[] = "000000000000000000000000000000";

bool In(unsigned char c, const char *set) {
    return InSet(c, set);
}
bool In(unsigned char c, const OemText &set) {
    return InSet(c, set);
}

// A code character that is no digit gives 0, which the callers use as "no case": '4' gives 4, a
// letter gives 0.
std::int16_t Digit(unsigned char c) {
    return static_cast<std::int16_t>(c >= '0' && c <= '9' ? c - '0' : 0);
}

// One walk from left to right over a span. Two values travel with it: s.roleValue, the case being
// worked out for the current group, and s.pendingRoleValue, the case of the last noun or pronoun
// group, which a coordinated or listed noun takes over. t.lastInfinitiveGroup names the infinitive
// that governs what follows when the left neighbour assigns no case itself.
class GroupWalk {
public:
    explicit GroupWalk(Span &span) : s(span), c(span.context), t(span.context.transfer) {}

    // The span is cut to groups 1..GroupCount. Visit answers the last group it used up, so a noun
    // group that took groups 4 to 6 lets the loop go on at 7. The case values are cleared first so
    // that none leaks in from an earlier span.
    void Run() {
        s.roleValue = 0;
        s.pendingRoleValue = 0;
        t.pendingCase = 0;
        s.infinitiveCaseGroup = 0;
        const int count = GroupCount(c);
        const int last = s.b < count ? s.b : count;
        for (int v = s.a < 1 ? 1 : s.a; v <= last; ++v)
            v = Visit(v);
    }

private:
    Span &s;
    TranslationContext &c;
    ClauseTransferState &t;

    int S() const { return Level(c).subjectGroup; }
    char Kind() const { return Level(c).kind; }
    char *Prep() { return s.prepositionText.data(); }

    // A subordinate clause opener marked in position 2 of the head of group v.
    bool OpensClause(int v) const {
        // The comma test looks at the item in front of the head: with a comma already there, the
        // group does not count as an opener.
        const int x = GroupItem(c, v);
        return In(At(c, x, 2), Ru("пбд")) && !Is(c, x - 1, ',');
    }

    // Gives the group the number to go on from.
    int Visit(int v) {
        const int x = GroupItem(c, v);
        if (!InChunk(c, x))
            return v;
        // 'L' marks a finished group. A second visit has to stop here because ShiftGroupFormCodes
        // adds to the codes it finds, and a repeat would shift them twice.
        if (At(c, x, en::group::kTransferred) == 'L')
            return v;
        Put(c, x, en::group::kTransferred, 'L');
        // A ',' in position 2 sets the group off on both sides: one comma before its first item,
        // one before the item after its head.
        if (At(c, x, 2) == ',') {
            AddCommaBeforeItem(c, GroupFirstItem(c, v), ClauseStartItem(c));
            AddCommaBeforeItem(c, x + 1, ClauseStartItem(c));
        }
        const unsigned char cls = At(c, x, kCodeClass);
        // The flag outlives this group: SetParticleClass and LinkInfinitiveToGovernor receive it
        // later in the walk. The subject group sets it whatever its class or left neighbour; other
        // groups do so when they are no noun and do not follow a conjunction.
        if (At(c, x, 2) == 'f' && ((cls != 'n' && ClassOf(c, v - 1) != 'c') || v == S()))
            t.negationPending = 1;
        if (cls == 'n' || cls == 'm')
            return NounOrPronoun(v);
        // Noun and pronoun groups have returned by now. They make this test themselves, after
        // their transfer, because the group to mark is then the last one they used up.
        if (OpensClause(v)) {
            InsertSubordinatingWord(c, At(c, x, 2), v, s.F);
            return v;
        }
        ByClass(v, x, cls);
        return v;
    }

    // Case of a noun that depends on the last infinitive. The first such noun gets it from the
    // infinitive's verb code and is noted in s.infinitiveCaseGroup; a later one gets 4 or 3 from
    // position 15 of the infinitive. Without an infinitive, or with another letter there, the
    // caller's roleValue stands.
    void InfinitiveRule(int v) {
        if (t.lastInfinitiveGroup == 0)
            return;
        const int inf = GroupItem(c, t.lastInfinitiveGroup);
        if (s.infinitiveCaseGroup != 0) {
            const unsigned char p15 = At(c, inf, 15);
            if (p15 == 'b') {
                s.roleValue = 4;
                if (At(c, inf, 13) == 'x')
                    SetText(c, inf, Ru("наз#").data());
            } else if (p15 == 'f') {
                s.roleValue = 3;
            }
        } else {
            GetGovernmentOfVerbCode(c, ReadItem(c, inf).code, s.roleValue, Prep(), v);
            s.infinitiveCaseGroup = static_cast<std::int16_t>(v);
        }
    }

    // The left neighbour decides the case: its class picks the code position to read, and a
    // neighbour whose position holds '0' passes the question on to the infinitive. Conjunctions
    // and commas assign nothing themselves and hand on a case found further left.
    void GovernedCase(int v) {
        const int b = GroupItem(c, v - 1);
        const int g2 = GroupItem(c, v - 2);
        const int x = GroupItem(c, v);
        switch (At(c, b, kCodeClass)) {
        case 'g':
            GetGovernmentAtPos8(c, v, s.roleValue, Prep(), s.infinitiveMark);
            break;
        case 'n':
            if (At(c, b, 7) == '0')
                InfinitiveRule(v);
            else
                GetGovernmentAtPos7(c, v, s.roleValue, Prep(), s.infinitiveMark);
            break;
        case 'p': {
            GetCaseDigitAndNegation(c, v, s.a, s.roleValue);
            const int first = GroupFirstItem(c, v);
            const char *pt = Text(c, b);
            // Russian splits these negatives around a short preposition. "в#" and "никак#" become
            // "ни в#" and "как#". The length limit of 6 bytes counts the '#', and the bare
            // placeholder "@#" is left alone.
            if (At(c, x, 2) == 'f' && TextIs(c, first, Ru("никак#").data()) &&
                std::strcmp(pt, "@#") != 0 && std::strlen(pt) <= 6) {
                PrefixText(c, b, Ru("ни ").data());
                SetText(c, first, Ru("как#").data());
            }
            break;
        }
        case 'e':
            if (At(c, b, 17) == '0')
                InfinitiveRule(v);
            else
                GetGovernmentAtPos17(c, v, s.roleValue, Prep());
            break;
        case 'j':
            if (At(c, b, 4) == 'q') {
                s.roleValue = 1;
            } else {
                if (v > 2 && At(c, b, kCodeFeature) == 'h' && Is(c, g2, 'p'))
                    SetItemTranslation(c, b, 179, 1, Ru("ч").data());
                InfinitiveRule(v);
            }
            break;
        case 'd':
            // Role 1 is a default here: InfinitiveRule replaces it when an infinitive governs the
            // noun and leaves it when there is none.
            if (At(c, b, kCodeFeature) == '1')
                s.roleValue = 1;
            InfinitiveRule(v);
            break;
        case 'c':
            if (v == s.a)
                break;
            // The order of these tests matters. A case left in t.pendingCase wins and is used
            // once; then a preposition or an infinitive in front of the conjunction governs across
            // it; otherwise the noun takes the case of the noun before it. After '(' it takes
            // none.
            if (t.pendingCase != 0) {
                s.roleValue = t.pendingCase;
                t.pendingCase = 0;
            } else if (v > 2 && Is(c, g2, 'p')) {
                s.roleValue = Digit(At(c, g2, 3));
                // In "preposition, conjunction, noun" the case digit is read first, from the code,
                // and then the two translations trade places.
                ExchangeTranslations(g2, b);
            } else if (Is(c, g2, 'i')) {
                GetGovernmentOfVerbCode(c, ReadItem(c, g2).code, s.roleValue, Prep(), v);
                if (s.roleValue != 0)
                    s.infinitiveCaseGroup = static_cast<std::int16_t>(v);
            } else if (!Is(c, g2, '(')) {
                s.roleValue = s.pendingRoleValue;
            }
            break;
        case ',':
            // A noun between a comma and a further comma, conjunction or full stop is a member of
            // a list. In "A, B and C" B takes the case of A here, and C takes it from B through
            // the conjunction branch.
            if (v != s.a && In(ClassOf(c, v + 1), ",c."))
                s.roleValue = s.pendingRoleValue;
            break;
        case 'a':
            if (At(c, b, 7) != '0' || At(c, b, kCodeFeature) == 'g')
                PrepositionForCode(c, At(c, b, 7), x, s.roleValue, Prep());
            else
                InfinitiveRule(v);
            break;
        default:
            InfinitiveRule(v);
            break;
        }
    }

    // The preposition and the conjunction exchange their texts and pairs, so
    // that the preposition stands after the conjunction.
    void ExchangeTranslations(int p, int q) {
        // Both items must be writable, or neither is touched. Text, paradigms and forms move
        // together because a form code has meaning only with its paradigm. The codes stay where
        // they are, so later class tests still see the preposition first.
        SentenceItem *x = WritableItem(c, p);
        SentenceItem *y = WritableItem(c, q);
        if (x == nullptr || y == nullptr)
            return;
        char text[kItemTextLength + 1];
        std::memcpy(text, x->text, sizeof text);
        std::memcpy(x->text, y->text, sizeof text);
        std::memcpy(y->text, text, sizeof text);
        for (int k = 0; k < kItemPairs; ++k) {
            std::swap(x->paradigms[k], y->paradigms[k]);
            std::swap(x->forms[k], y->forms[k]);
        }
    }

    // Gives the group its case, runs the noun or pronoun transfer, writes the preposition in front
    // and keeps the case for coordination. The subject is kept away from GovernedCase unless an
    // adverb or a 'j' word stands before it.
    int NounOrPronoun(int v) {
        s.roleValue = 0;
        s.prepositionText.fill(0);
        const int sg = S();
        if (v > s.a && (v != sg || In(ClassOf(c, v - 1), "dj"))) {
            GovernedCase(v);
        } else if (v == s.a && s.a != sg && Kind() == 'n' && s.E > 0 && s.V(14) != 'i') {
            PrepositionForCode(c, s.V(15), GroupItem(c, sg), s.roleValue, Prep());
        }
        const int x = GroupItem(c, v);
        const int first = GroupFirstItem(c, v);
        std::int16_t group = static_cast<std::int16_t>(v);
        // 'ц' means that the subject was recorded before this walk reached it. Its transfer is
        // skipped, but the preposition, the pending case and the opener test below still apply.
        if (At(c, x, en::group::kSubjectRecorded) != RuChar("ц")) {
            char noVerb[kCodeLength + 1];
            std::memcpy(noVerb, kNoVerbCode, sizeof noVerb);
            if (Is(c, x, 'n')) {
                group = TransferNounGroup(c, v, s.roleValue, s.endItem, 0, noVerb);
            } else {
                if (At(c, x, 5) == 'r')
                    s.roleValue = 0;
                group = TransferPronounGroup(c, v, s.roleValue, s.endItem, 0, noVerb, Prep(), 0);
            }
        }
        // The answer must not lie before v, or the walk would step back.
        if (group < v)
            group = static_cast<std::int16_t>(v);
        // The preposition becomes part of the first item's text. With "на", a fixed "#" gives
        // "на#", any other "#" gives "на #", "@#" gives "на#" and "стол#" gives "на стол#".
        if (Prep()[0] != 0) {
            char out[kItemTextLength + 1];
            if (TextIs(c, first, "#")) {
                rupair::ConcatStrings(Prep(), Paradigm(c, first) == kFixedTextParadigm ? "#" : " #",
                                      out, kItemTextLength);
            } else if (TextIs(c, first, "@#")) {
                rupair::ConcatStrings(Prep(), "#", out, kItemTextLength);
            } else {
                rupair::ConcatStrings(Prep(), " ", out, kItemTextLength);
                rupair::ConcatStrings(out, Text(c, first), out, kItemTextLength);
            }
            SetText(c, first, out);
        }
        s.pendingRoleValue = s.roleValue;
        s.roleValue = 0;
        int w = group;
        // A trailing adverb or 'f' group needs a visit of its own. If the transfer ended on such a
        // group 5, the answer is 4 and the loop visits 5 next.
        if (In(ClassOf(c, w), "df"))
            --w;
        if (OpensClause(w))
            InsertSubordinatingWord(c, GroupCode(c, w, 2), w, s.F);
        return w;
    }

    void ByClass(int v, int x, unsigned char cls) {
        const int sg = S();
        const unsigned char kind = static_cast<unsigned char>(Kind());
        if (cls == '0' && In(At(c, x, kCodeFeature), Ru("lи"))) {
            // With the subject right behind it, or one adverb between, the word opens a clause and
            // becomes a 'j' conjunction with a comma. Otherwise it is a particle.
            if (sg == v + 1 || (sg == v + 2 && ClassOf(c, v + 1) == 'd')) {
                Put(c, x, kCodeClass, 'j');
                SelectVariantsByParadigm(c, x, 31000, 32100, '1');
                if (At(c, x, kCodeFeature) == RuChar("и") && At(c, x, 4) == 'a' &&
                    ClassOf(c, v - 1) == 'd')
                    SetText(c, x, Ru("как#").data());
                AddCommaBeforeItem(c, GroupFirstItem(c, v), ClauseStartItem(c));
            } else {
                SetParticleClass(c, v, t.negationPending);
            }
            return;
        }
        switch (cls) {
        case 'i':
            Infinitive(v, x);
            return;
        case 'a':
            Adjective(v, x);
            return;
        case 'd':
            ApplyAdverbParticleRules(
                c, x, t.lastInfinitiveGroup != 0 ? GroupItem(c, t.lastInfinitiveGroup) : 0);
            return;
        case 'e':
            if (v == s.a && At(c, x, kCodeFeature) != RuChar("ш") && Form(c, x) != 1011) {
                s.roleValue = 4;
                ShiftGroupFormCodes(c, v, 4);
            }
            return;
        case 'p':
            // Before a 'j' word the preposition is not translated here. The visit to that word
            // deals with the pair and can put the comma in front of the preposition.
            if (ClassOf(c, v + 1) != 'j')
                Preposition(v);
            return;
        default:
            break;
        }
        if (cls == 'j' && At(c, x, kCodeFeature) == RuChar("б") && kind == 's' && v != s.a) {
            SetForm(c, x, 21);
            return;
        }
        if (cls == RuChar("п") || cls == 'j' || cls == RuChar("б")) {
            // After a preposition the comma belongs before the preposition, as in ", в котором".
            // An 'h' in position 4 of the preposition suppresses it, and for kind 'n' the word
            // then agrees with a noun that FindAgreementNoun looks up.
            if (v > 1 && ClassOf(c, v - 1) == 'p') {
                if (GroupCode(c, v - 1, 4) != 'h') {
                    AddCommaBeforeItem(c, GroupFirstItem(c, v - 1), ClauseStartItem(c));
                } else if (kind == 'n') {
                    std::int16_t found = 0;
                    char letter = 'm';
                    FindAgreementNoun(c, s.a, x, v, found, t.agreementGender, t.agreementNumber,
                                      letter);
                    SetForm(c, x,
                            MapFormCodeByAgreement(c, Form(c, x), t.agreementGender,
                                                   t.agreementNumber + 1, 1));
                }
            } else if (kind == 'p') {
                if (GroupCode(c, v - 1, 4) != 'h')
                    AddCommaBeforeItem(c, GroupFirstItem(c, v - 1), ClauseStartItem(c));
            } else {
                AddCommaBeforeItem(c, GroupFirstItem(c, v), ClauseStartItem(c));
            }
        }
    }

    void Infinitive(int v, int x) {
        // The infinitive before this one is settled first, since its object is now known: no
        // object keeps the alternatives marked '1', an object the ones marked ' ', and certain
        // pronoun objects the 'r'-marked ones. The new infinitive then starts without an object.
        if (t.lastInfinitiveGroup != 0) {
            const int prev = GroupItem(c, t.lastInfinitiveGroup);
            const int caseItem = GroupItem(c, s.infinitiveCaseGroup);
            if (s.infinitiveCaseGroup == 0)
                ResolveGroupMarkers(c, prev, '1');
            else if (Is(c, caseItem, 'm') && At(c, caseItem, 6) == 'r' && At(c, prev, 20) == '1')
                KeepRMarkedVariant(c, t.lastInfinitiveGroup, s.infinitiveCaseGroup);
            else
                ResolveGroupMarkers(c, prev, ' ');
        }
        t.lastInfinitiveGroup = static_cast<std::int16_t>(v);
        s.infinitiveCaseGroup = 0;
        if (v <= s.a)
            return;
        const int sg = S();
        const int w = GroupItem(c, v - 1);
        const unsigned char wc = At(c, w, kCodeClass);
        // An infinitive right behind a 'j' word that is itself the subject, with at most an adverb
        // between, gets neither comma nor link.
        if ((wc == 'j' && v == sg + 1) ||
            (v >= 2 && ClassOf(c, v - 2) == 'j' && v == sg + 2 && wc == 'd'))
            return;
        if (wc == 'm' && At(c, w, kCodeFeature) == 'j') {
            AddCommaBeforeItem(c, GroupFirstItem(c, v), ClauseStartItem(c));
        } else if (At(c, x, kCodeFeature) == 'j' || At(c, x, kCodeFeature) == 'e') {
            if (At(c, x, 2) != 'g')
                AddCommaBeforeItem(c, GroupFirstItem(c, v), ClauseStartItem(c));
        } else if (!(wc == 'c' || (wc == 'd' && ClassOf(c, v - 2) == 'c'))) {
            LinkInfinitiveToGovernor(c, v, s.b, s.infinitiveMark, 'l', t.negationPending);
        }
    }

    void Adjective(int v, int x) {
        const int before = GroupItem(c, v - 1);
        if (s.E > 0 && Is(c, before, 'j') && At(c, before, 3) == 'q' && s.V(13) == 'r') {
            SetFixed(c, before, Ru("насколько").data());
            // '0' in position 7 tells GovernedCase that the adjective assigns no case, so a
            // following noun falls back on the infinitive unless the adjective has feature 'g'.
            Put(c, x, 7, '0');
        }
        if (At(c, x, 6) == '5')
            ApplyCausalPhraseRule(c, v);
        const bool skip = Is(c, before, 't') || (Is(c, before, 'd') && At(c, before, 3) == 'd');
        // Group 1's governor two groups back is the clause start, never the
        // entry before it.
        const int gov = skip ? (v >= 2 ? v - 2 : 0) : v - 1;
        if (Is(c, before, 'd') && At(c, before, 4) == 'c')
            SetText(c, before, Ru("слишком#").data());
        const int g = GroupItem(c, gov);
        // The lookups also answer a preposition. Here just the case is wanted, so the text goes to
        // a scratch buffer and Prep() keeps its value.
        char scratch[kPrepTextLength + 1] = {};
        switch (At(c, g, kCodeClass)) {
        case 'e':
            GetGovernmentAtPos17(c, gov + 1, s.roleValue, scratch);
            break;
        case 'g':
            GetGovernmentAtPos8(c, gov + 1, s.roleValue, scratch, s.infinitiveMark);
            break;
        case 'n':
            if (At(c, g, kCodeFeature) == 'g')
                GetGovernmentAtPos7(c, gov + 1, s.roleValue, scratch, s.infinitiveMark);
            else
                s.roleValue = 0;
            break;
        case 'p':
            s.roleValue = Digit(At(c, g, 3));
            // The base form 20 is set before the case is added below: role 2 gives 22, role 4
            // gives 25.
            if (At(c, g, 4) == 'h') {
                if (SentenceItem *it = WritableItem(c, x))
                    for (int k = 0; k < kItemPairs; ++k)
                        if (it->paradigms[k] >= 301 && it->paradigms[k] <= 399)
                            it->forms[k] = 20;
            }
            break;
        // The role left by the preceding adjective stands, so coordinated adjectives share one
        // case.
        case 'c':
            break;
        default:
            s.roleValue = 0;
            break;
        }
        ShiftGroupFormCodes(c, v, s.roleValue);
    }

    void Preposition(int v) {
        if (t.lastInfinitiveGroup != 0) {
            if (SentenceItem *it = WritableItem(c, GroupItem(c, t.lastInfinitiveGroup))) {
                TranslatePreposition(c, v, it->code, t.lastInfinitiveGroup, s.endItem);
                return;
            }
        }
        // No infinitive met: the sentinel's code, copied so that item 0
        // stays as it is.
        char code[kCodeLength + 1];
        std::memcpy(code, ReadItem(c, 0).code, kCodeLength);
        // The copy takes kCodeLength bytes without a terminator, so one is added.
        code[kCodeLength] = 0;
        TranslatePreposition(c, v, code, 0, s.endItem);
    }
};

} // namespace

namespace verbform {

void WalkGroups(Span &span) {
    GroupWalk(span).Run();
}

} // namespace verbform

// Roles above 3 skip one code: role 3 adds 3, role 4 adds 5. Paradigm 0 ends the list of pairs,
// and fixed texts keep their form. The shift is relative, so a second call on the same group adds
// it again.
void ShiftGroupFormCodes(TranslationContext &context, int group, int roleValue) {
    const int x = GroupItem(context, group);
    FilterGroupsByMarker(context, 1, 'w', x);
    SentenceItem *it = WritableItem(context, x);
    if (it == nullptr)
        return;
    const int add = roleValue > 3 ? roleValue + 1 : roleValue;
    for (int k = 0; k < kItemPairs && it->paradigms[k] != 0; ++k)
        if (it->paradigms[k] != kFixedTextParadigm)
            it->forms[k] = static_cast<std::int16_t>(it->forms[k] + add);
}

} // namespace erxlat
