/*
 * Runs the French rules of one level once its bounds, subject and verb group are settled.
 * ApplyLevelRules collects the coordinated subjects, settles the kind of link, and puts the
 * subject's number, person and gender into the transfer state. From there the predicates agree
 * with it, or a passive clause is recast as an active one. Then the level's groups are walked, and
 * a subject "it" gets its final word. The helpers share a LevelState, and their order matters, as
 * each reads marks and features that an earlier one wrote.
 */
#include "clause/level_rules.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/clause_rule_words.h"
#include "clause/level_finish.h"
#include "clause/level_group_walk.h"
#include "clause/level_run_observer.h"
#include "frame/clause_state.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "wordclass/verb_group_items.h"

#include <array>
#include <cstring>
#include <string>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr std::size_t kTextLimit = feframework::kTranslationLength;

bool TextIs(const TranslationContext &context, int i, const char *text) {
    return Valid(context, i) && std::strcmp(TextOf(context, i), text) == 0;
}

bool EndsWith(const std::string &s, const char *tail) {
    const std::size_t n = std::strlen(tail);
    // The length is compared first, since s.size() - n would wrap round for a text shorter than
    // the tail.
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The item's text becomes the text as it stands (cut to 86 characters), its pairs unchanged.
void WriteText(TranslationContext &context, int i, const std::string &text) {
    if (SentenceItem *item = Item(context, i)) {
        const std::string cut = text.substr(0, kTextLimit);
        // The extra byte is the terminating null, so up to kTextLimit + 1 bytes are written.
        std::memcpy(item->text, cut.c_str(), cut.size() + 1);
    }
}

void SetLiteral(TranslationContext &context, int i, const char *text) {
    SetItemTranslation(context, i, kLiteral, 0, text);
}

void SetForm0(TranslationContext &context, int i, std::int16_t slot) {
    if (SentenceItem *item = Item(context, i))
        item->formCodes[0] = slot;
}

void SetParadigm0(TranslationContext &context, int i, int paradigm) {
    if (SentenceItem *item = Item(context, i))
        item->paradigms[0] = static_cast<std::int16_t>(paradigm);
}

// Overwrites only as many leading positions as the string has characters; later positions of the
// item's code keep their values.
void PutCode(TranslationContext &context, int i, const char *codes) {
    for (int k = 0; codes[k] != '\0'; ++k)
        Put(context, i, k, codes[k]);
}

// '0' or a blank at position 194 marks a plain verb, whose text may be rewritten on its own.
bool ValidVerbHead(const TranslationContext &context, int i) {
    return Valid(context, i) && In(At(context, i, 194), "0 ");
}

// The state one run of the rules works on.
struct LevelState {
    TranslationContext &context;
    int L;
    SubClauseLevel &level;
    int first;
    int last;
    // n is the level's verb group number, M the number of verb groups merged before it, P the
    // predicate's group and S the subject's. Zero in n, P or S means there is none.
    int n = 0;
    int M = 0;
    int P = 0;
    int S = 0;
    int verbItem = 0;
    // A copy of the predicate's code taken once. Writes to the item do not show up here, so a rule
    // whose change must be seen by later rules writes both.
    std::array<char, feframework::kCodeAreaSize> PC{};

    int H(int g) const { return HeadOf(context, g); }
    char C(int g) const { return GCls(context, g); }
    char At(int g, int p) const { return GAt(context, g, p); }
};

// The verb item of the level: the predicate's head, or, when that is no plain verb, the
// nearest verb, infinitive or participle item before it whose text is not "ne#" (searched
// once round the sentence).
int FindVerbItem(const TranslationContext &context, int head) {
    if (Valid(context, head) && In(At(context, head, 194), "0 "))
        return head;
    const int count = context.itemCount;
    if (count < 1)
        return 0;
    int k = head - 1;
    for (int visited = 0; visited < count; ++visited, --k) {
        // Wraps from the first item to the last. With head 3 of 10 items the order is 2, 1, 10, 9
        // and so on down to 3, so the loop ends after one round even if nothing fits.
        if (k < 1)
            k = count;
        if (In(Cls(context, k), "vie") && !TextIs(context, k, "ne#"))
            return k;
    }
    return 0;
}

// Finds out whether the level's link word is a "que" governed by the word before it, and changes
// the link kind accordingly. The two fields at the top are cleared even when the level has no verb
// group, because ApplyLevelRules later takes a value in them as set during this run.
void QueLinkKinds(LevelState &r) {
    TranslationContext &context = r.context;
    SubClauseLevel &level = r.level;
    context.transfer.pendingInfinitiveGroup = 0;
    context.transfer.agreementSourceItem = 0;
    const int prev = r.H(r.first - 1);
    if (r.n <= 0)
        return;
    const int p = r.H(r.P);
    if (At(context, p, 26) == '5')
        Put(context, p, 26, '0');
    const int nextVerb = r.H(VerbPos(context, r.n + 1));
    bool q1 = false;
    // The item before the level governs the clause if it carries the right letter: at position 5
    // for nouns and adjectives, 9 for class 'g', 16 for verbs. After a verb with 'i' there, the
    // link word becomes "pour que".
    if (level.linkKind == '\xAF' || GSub(context, r.first) == 'j' || r.C(r.first) == '\xAF') {
        const char pc = Cls(context, prev);
        char letter = '\0';
        if (In(pc, "an") && In(At(context, prev, 5), "jg"))
            q1 = true;
        else if (pc == 'g' && In(At(context, prev, 9), "aghi"))
            q1 = true, letter = At(context, prev, 9);
        else if (In(pc, "vi\xA3") && In(At(context, prev, 16), "aghi"))
            q1 = true, letter = At(context, prev, 16);
        if (q1) {
            level.linkKind = '\xA1';
            // Nouns and adjectives leave letter empty: the link kind changes but the link word
            // keeps its text.
            if (letter != '\0')
                SetQueConjunction(context, 1, r.H(r.first), letter, nullptr);
        }
    }
    if (!q1 && level.linkKind == 'j') {
        const int f = r.H(r.first);
        if (At(context, f, 5) == 'p' || At(context, f, 2) == 'f' ||
            (In(At(context, f, 4), "il") && At(context, p, 4) == 'h' && At(context, p, 2) == '0' &&
             At(context, p, 3) == 'r'))
            level.linkKind = '\xA1';
    } else if (!q1 && level.lastGroup < GroupCount(context) && !In(At(context, p, 16), "gd") &&
               level.linkKind == ' ') {
        // Looks past the level for a link word right after its last group with a verb close
        // behind. With E at 5, a next verb at 8 is near enough (3 groups) and one at 9 is not.
        const int E = level.lastGroup;
        if (VerbPos(context, r.n + 1) - E < 4 && r.C(E + 1) == 'j' && In(r.At(E + 1, 4), "il") &&
            ((At(context, nextVerb, 4) == 'h' && At(context, nextVerb, 2) == '0' &&
              At(context, nextVerb, 3) == 'r') ||
             (At(context, nextVerb, 3) == 'p' && !In(At(context, nextVerb, 10), "z9"))))
            level.linkKind = '\xE9';
    }
    const char lk = level.linkKind;
    // The predicate's mark is changed before ApplyQueLinkRule runs on the same group. Kind '\xE9'
    // takes this change but not the rule.
    if ((lk == '\xA1' || lk == '\xA3' || lk == '\xE9') && At(context, p, 4) == 'h' &&
        At(context, p, 2) == '0' && At(context, p, 3) == 'r')
        Put(context, p, 4, 'f');
    if (lk == '\xA1' || lk == '\xA3')
        ApplyQueLinkRule(context, r.P);
}

// The subject's features; the predicate's copula before a clause, its linked infinitive.
void SubjectAndPredicate(LevelState &r) {
    // The first half puts the subject's features into the transfer state for the agreement rules
    // that follow. The second half looks at what comes after the predicate, and the first
    // construction that fits ends the method.
    TranslationContext &context = r.context;
    TransferState &t = context.transfer;
    SubClauseLevel &level = r.level;
    const int S = r.S;
    if (S != 0) {
        // A verb with 'x' at position 7 before the subject is an inverted question auxiliary,
        // whose text is replaced by "@#".
        if (S > 1 && r.C(S - 1) == 'v' && r.At(S - 1, 7) == 'x') {
            WriteText(context, r.H(S - 1), "@#");
            SetParadigm0(context, r.H(S - 1), kLiteral);
        }
        // a is the item whose features count, normally the subject's own head. With 's' at
        // position 24 it is a neighbour: for S at 4 the head of group 6, or, under link kind 's',
        // that of group 3 if it is a noun and of group 2 if not.
        int a = r.H(S);
        if (r.At(S, 24) == 's') {
            if (S > 1 && level.linkKind == 's')
                a = r.C(S - 1) != 'n' ? r.H(S - 2) : r.H(S - 1);
            else
                a = r.H(S + 2);
        }
        if (r.C(S) == 'j') {
            // A relative word that has no number of its own yet (a level that a link word
            // after the verb opened) takes its antecedent's, as the relative subject of a
            // level before the verb does.
            if (!In(r.At(S, 3), "em") && r.At(S, 10) == ' ') {
                char number = 'e';
                char person = '3';
                char gender = 'm';
                GetSubjectAgreement(context, S, r.H(S), S, nullptr, &number, &person, &gender);
                if (In(number, "em")) {
                    Put(context, r.H(S), 3, number);
                    Put(context, r.H(S), 4, person);
                    Put(context, r.H(S), 10, gender);
                }
            }
            // Read after the block above, which may just have filled these positions from the
            // antecedent.
            t.agreementNumber = r.At(S, 3);
            t.agreementPerson = r.At(S, 4);
            t.agreementGender = r.At(S, 10);
        } else {
            GetAgreementFeatures(context, a, &t.agreementNumber, &t.agreementGender,
                                 &t.agreementPerson, nullptr, nullptr, 1);
            // A subject with 's' at position 24 takes the third person whatever its neighbour is,
            // and the singular when its own number is 'e'.
            if (r.At(S, 24) == 's') {
                t.agreementPerson = '3';
                if (r.At(S, 3) == 'e')
                    t.agreementNumber = 'e';
            }
        }
        // Zero here makes MarkedAlternatives and the agreement or passive step skip the level.
        t.agreementSourceItem = static_cast<std::int16_t>(Valid(context, a) ? a : 0);
    } else {
        // Without a subject, a participle at the level's start turns into an adverb. The 'r' mark
        // is held in the item, in the level's verb code and in PC, and all three are cleared so
        // that later tests agree.
        if (r.C(r.first) == 'e' && r.PC[13] == 'r') {
            GPut(context, r.P, 13, '0');
            level.verbCode[13] = '0';
            r.PC[13] = '0';
            GPut(context, r.first, 0, 'd');
        }
        ResetAgreementDefaults(context);
    }
    // A is the first group after the predicate with at most two adverbs skipped: for P at 4 and
    // adverbs at 5 and 6 it is 7. A third adverb would itself be taken as A.
    int A = r.P + 1;
    if (r.C(A) == 'd') {
        A = r.P + 2;
        if (r.C(r.P + 2) == 'd')
            A = r.P + 3;
    }
    const char *PC = r.PC.data();
    // What follows concerns only predicates with 'r' at position 13 or a mark at 194; a plain verb
    // is done here.
    if (PC[13] != 'r' && In(PC[194], "0 "))
        return;
    if (PC[8] == '1' && !(r.C(A) == 'p' && r.At(A, 3) == '=') && In(PC[194], "0 ")) {
        LinkFollowingInfinitive(context, nullptr, r.P, A);
        return;
    }
    // Looks up to three groups ahead for an infinitive. The comparison with the group count is
    // strict, so the clause's last group is not considered.
    if (PC[8] == '2' && t.agreementSourceItem != 0) {
        for (int k = 1; k <= 3; ++k) {
            if (r.P + k < GroupCount(context) && r.C(r.P + k) == 'i') {
                std::int16_t p = static_cast<std::int16_t>(r.P);
                ApplyLikelihoodRule(context, r.P + k, &p);
                return;
            }
        }
    }
    const int hp = r.H(r.P);
    const int next = r.H(r.P + 1);
    const char c1 = r.C(r.P + 1);
    // A link word behind the predicate normally gets "ce" in front of it, so "qui#" becomes "ce
    // qui#"; a text that is just "que#" is left alone. A subject with one of the special marks
    // changes the predicate instead.
    if ((c1 == '\xAF' || (c1 == 'j' && GSub(context, r.P + 1) != '\xA1')) &&
        Cls(context, t.agreementSourceItem) != 'j' && ValidVerbHead(context, hp)) {
        const char s5 = r.At(S, 5);
        if (S == 0 || (s5 != '\xA4' && s5 != '\xE4' && s5 != '+' && r.At(S, 8) != 'a')) {
            if (!In(GSub(context, r.P + 1), "hj") && !TextIs(context, next, "que#"))
                WriteText(context, next, std::string("ce ") + TextOf(context, next));
        } else if (SentenceItem *item = Item(context, hp)) {
            // The text has two parts, divided by '&', and each needs its own pair: a verb paradigm
            // for "consist" and a literal for "en ce". The first form code is not touched, so the
            // verb keeps the form already chosen.
            WriteText(context, hp, "consist&en ce#");
            item->paradigms[0] = static_cast<std::int16_t>(Tables().bounds.verbBase + 1);
            item->paradigms[1] = kLiteral;
            item->formCodes[1] = 0;
        }
        return;
    }
    if (In(c1, ",.:?!") && ValidVerbHead(context, hp)) {
        if (TextIs(context, r.verbItem, "-#"))
            WriteText(context, hp, "@#");
        // The predicate ends the clause, so a question word of subclass 'h' at the start is
        // rendered by "quel" and has to agree with the subject.
        if (level.linkKind == 'j' && GSub(context, r.first) == 'h') {
            const int f = r.H(r.first);
            SetItemTranslation(context, f,
                               static_cast<std::int16_t>(Tables().bounds.adjectiveBase + 37), 1,
                               "quel");
            if (r.At(S, 10) != '0') {
                const bool plural = r.At(S, 3) == 'm';
                const bool masculine = r.At(S, 10) == 'm';
                // Masculine singular takes form 1, feminine singular 3, masculine plural 5 and
                // feminine plural 6. A subject whose gender is '0' leaves the form that was just
                // set.
                SetForm0(context, f, plural ? (masculine ? 5 : 6) : (masculine ? 1 : 3));
            }
            Put(context, f, 1, '0');
        }
    } else if (c1 == 'p' && r.At(r.P + 1, 4) == 'h' && ValidVerbHead(context, hp)) {
        SetParadigm0(context, hp, Tables().bounds.verbBase + 101);
    }
}

// Chooses between the marked alternatives in a verb's translation according to the subject. It
// passes over link kinds 'v' and 'r', levels without an agreement source, and the voices that
// PassiveClause handles.
void MarkedAlternatives(LevelState &r) {
    TranslationContext &context = r.context;
    if (In(r.level.linkKind, "vr") || context.transfer.agreementSourceItem == 0 ||
        !In(r.PC[5], "0axr"))
        return;
    const bool h = r.S != 0 && IsMarkerHSubject(context, r.H(r.S)) != 0;
    const bool pl = IsThirdPluralPronoun(context, r.H(r.S)) != 0;
    // Covers the level's verb group and those merged before it: with n at 3 and M at 1, verb
    // groups 3 and 2.
    for (int k = 0; k <= r.M; ++k) {
        const int head = r.H(VerbPos(context, r.n - k));
        if (h)
            SelectMarkedGroup(context, head, r.PC[5] == '0' ? '\x7F' : '\xFB', pl ? 0 : 1, nullptr);
        else if (r.PC[5] != '0')
            verbgroup::ResolveGroupMarkers(context, head, ' ', true);
    }
}

// The predicates agree with the subject (with all subjects when they are coordinated).
void AgreePredicates(LevelState &r) {
    TranslationContext &context = r.context;
    TransferState &t = context.transfer;
    SubClauseLevel &level = r.level;
    // The count is limited to the list's capacity because it is used below as an index bound.
    const int count = std::clamp<int>(level.subjectCount, 0, kSubjectListCapacity);
    // Coordinated subjects take the plural, and the lowest person among their pronouns wins:
    // persons 2 and 1 give 1, persons 2 and 3 give 2. Nouns never change the third person set at
    // the start.
    if (count > 1) {
        t.agreementGender = '0';
        t.agreementPerson = '3';
        t.agreementNumber = 'm';
        for (int k = 0; k < count; ++k) {
            const int h = r.H(level.subjectList[static_cast<std::size_t>(k)]);
            if (Cls(context, h) != 'm')
                continue;
            // Every pronoun in a coordinated subject gets form 4, the same form
            // SubjectBecomesObject uses; only those with 'p' at position 6 also affect the person.
            SetForm0(context, h, 4);
            if (At(context, h, 6) != 'p')
                continue;
            if (At(context, h, 4) == '1')
                t.agreementPerson = '1';
            else if (At(context, h, 4) == '2' && t.agreementPerson != '1')
                t.agreementPerson = '2';
        }
    }
    // The transfer state has one set of features, which the run for another level overwrites, so
    // the level keeps its own.
    level.subjectNumber = t.agreementNumber;
    level.subjectPerson = t.agreementPerson;
    level.subjectGender = t.agreementGender;
    for (int k = 0; k <= r.M; ++k) {
        const int g = VerbPos(context, r.n - k);
        // Zero means that there is no such verb group, and there is nothing to agree.
        if (g == 0)
            continue;
        AgreeVerbGroupAt(context, g, 0, t.agreementPerson, t.agreementNumber, t.agreementGender);
        const int head = r.H(g);
        if (At(context, head, 5) == '0')
            continue;
        if (IsMarkerHSubject(context, t.agreementSourceItem) != 0)
            SelectMarkedGroup(context, head, '\x7F', 1, nullptr);
        else
            verbgroup::ResolveGroupMarkers(context, head, ' ', true);
    }
    const int V = VerbPos(context, r.n);
    // A preposition after the verb that is followed by punctuation, an adverb, a 'c' group or
    // another preposition has lost its noun, and its text becomes "@#". It stays only when the
    // next group is a preposition with a text other than "@#".
    if (r.C(V + 1) == 'p' && r.At(V + 1, 6) == '0' && In(r.C(V + 2), "p,.:;cd") &&
        ValidVerbHead(context, r.H(r.P))) {
        const int after = r.H(V + 2);
        if (!(Valid(context, after) && Cls(context, after) == 'p' && !TextIs(context, after, "@#")))
            WriteText(context, r.H(V + 1), "@#");
    }
    if (r.S != 0 && r.PC[18] == 'r' && r.PC[13] == 'a' &&
        IsPersonNounOrPronoun(context, r.H(r.S)) != 0)
        verbgroup::ResolveGroupMarkers(context, r.H(r.P), ' ', true);
}

// The pronoun subject turned into an object: slot 4 and the object case.
void SubjectBecomesObject(LevelState &r) {
    // Only pronouns with 'p' at position 6 change; nouns have no separate object form and are left
    // as they are.
    TranslationContext &context = r.context;
    const int h = r.H(r.S);
    if (Cls(context, h) != 'm' || At(context, h, 6) != 'p')
        return;
    SetForm0(context, h, 4);
    // objectGroup is cleared below if it named this same group, which was recorded before the
    // pronoun changed its part.
    Put(context, h, 5, 'o');
    if (context.transfer.objectGroup == r.S)
        context.transfer.objectGroup = 0;
}

// Passive clauses become active: «on dit que», the agent as subject, or «on» as subject.
void PassiveClause(LevelState &r, int &last) {
    // The shapes are tried in order: a pronoun before a following "that" clause, an agent after
    // the verb, and any other clause with a subject. Where groups are moved, last is changed for
    // the caller, which passes it on to the group walk and to ProcessClauseVerb.
    TranslationContext &context = r.context;
    TransferState &t = context.transfer;
    SubClauseLevel &level = r.level;
    const char *PC = r.PC.data();
    const int S = r.S;
    const int hs = r.H(S);
    if (PC[17] != '0' && S != 0 && Cls(context, hs) == 'm' && Sub(context, hs) == '3' &&
        Cls(context, r.H(level.lastGroup) + 1) == 'j' &&
        Sub(context, r.H(level.lastGroup) + 1) == 'j') {
        // The new code reads as class 'm', number 'e', third person, 'r' at position 5 and 'p' at
        // position 6. The features are fetched after this, so that the verb agrees with "on" and
        // not with the old pronoun.
        PutCode(context, hs, "m00e3rp");
        SetLiteral(context, hs, "on");
        GetAgreementFeatures(context, hs, &t.agreementNumber, &t.agreementGender,
                             &t.agreementPerson, nullptr, nullptr, 1);
        AgreeVerbGroupAt(context, VerbPos(context, r.n - r.M), 0, t.agreementPerson,
                         t.agreementNumber, t.agreementGender);
        return;
    }
    // An infinitive directly after such a verb leaves the passive as it stands.
    if (PC[11] == 'd' && Cls(context, HeadOf(context, VerbPos(context, r.n) + 1)) == 'i')
        return;
    const int P = r.P;
    if (S != 0 && r.C(P + 1) == 'p' && r.At(P + 1, 4) == 'd' && In(r.C(P + 2), "mn") &&
        !In(PC[4], "mwh")) {
        const int by = r.H(P + 1);
        // The preposition before the agent has no counterpart in an active clause: its text is
        // emptied and it becomes an adverb, so no later rule takes the agent for its noun.
        SetLiteral(context, by, "");
        PutCode(context, by, "d00000000");
        // An agent pronoun becomes the subject, so it needs form 1 in place of an object form.
        if (r.C(P + 2) == 'm')
            SetForm0(context, r.H(P + 2), 1);
        SubjectBecomesObject(r);
        // After the swap the agent stands at P and the verb at P + 2. The old subject, groups S to
        // P - 1, is then moved behind the verb as its object.
        SwapClauseGroups(context, P, P + 2);
        MoveClauseGroup(context, S, P - 1, P + 2);
        // The verb's position is read again because the groups have moved; the walk is now to end
        // just before it.
        last = VerbPos(context, r.n - r.M) - 1;
        return;
    }
    if (S != 0 && P <= 99) {
        SubjectBecomesObject(r);
        // No agent is named, so the group after the predicate is used to hold "on". It is filled
        // while still behind the verb, and the swap below brings it in front.
        const int after = r.H(P + 1);
        PutCode(context, after, "m00e3rp");
        SetLiteral(context, after, "on");
        const int hp = r.H(P);
        Put(context, hp, 5, '0');
        Put(context, hp, 22, 'p');
        SwapClauseGroups(context, P, P + 1);
        const int subject = r.H(S);
        if (!(Valid(context, subject) && Cls(context, subject) == 'j')) {
            // "on" is at P after the swap. A mark that the old subject carried at position 2
            // passes to it, since it now takes that place in the clause.
            const char c2 = At(context, subject, 2);
            if (c2 == '\xA1' || c2 == '\xAF' || c2 == '\xA4') {
                GPut(context, P, 2, c2);
                Put(context, subject, 2, '0');
            }
            if (In(r.C(P - 1), "na"))
                GPut(context, P - 1, 7, '0');
            MoveClauseGroup(context, S, P - 1, P + 1);
            if (r.C(P + 2) == 'i')
                GPut(context, P + 2, 178, 'v');
        } else {
            // A relative subject cannot move behind the verb, because it must still open the
            // clause. It becomes the object "que", and "on" at P is entered as the level's
            // subject.
            SetLiteral(context, subject, "que");
            level.subjectGroup = static_cast<std::int16_t>(P);
            level.linkKind = 'j';
        }
        last = VerbPos(context, r.n - r.M) - 1;
        return;
    }
    // Nothing could be recast, so the passive verb simply agrees with the subject the level has.
    GetAgreementFeatures(context, r.H(level.subjectGroup), &t.agreementNumber, &t.agreementGender,
                         &t.agreementPerson, nullptr, nullptr, 1);
    AgreeVerbGroupAt(context, VerbPos(context, r.n - r.M), 0, t.agreementPerson, t.agreementNumber,
                     t.agreementGender);
}

void PassiveQuestionMarks(LevelState &r) {
    TranslationContext &context = r.context;
    const char lk = r.level.linkKind;
    const char f4 = r.At(r.first, 4);
    const int next = r.H(r.first + 1);
    if (!((lk == '\xA1' && In(f4, "wi")) || (lk == 'j' && f4 == 'w') ||
          (lk == 'p' && Cls(context, next) == 'j' && At(context, next, 4) == 'w')))
        return;
    // Both the item and PC are changed, because ImpersonalSubject reads position 13 from PC later
    // on and takes 'b' as well as 'r' for a copula.
    if (r.P > 0 && r.PC[13] == 'r') {
        r.PC[13] = 'b';
        r.PC[15] = 's';
        GPut(context, r.P, 13, 'b');
        GPut(context, r.P, 15, 's');
    }
}

// "it" as the subject: «il» (it rains), «ce» before an adjective and an infinitive (it is
// easy to), «cela» otherwise; earlier alternatives of the pronoun's text are kept in front.
void ImpersonalSubject(LevelState &r) {
    // Sets a default word first and lets the later cases replace it according to what follows the
    // predicate. It runs after the group walk, so it sees the groups with the texts and marks that
    // the walk gave them.
    TranslationContext &context = r.context;
    const int s = r.H(r.S);
    const char *PC = r.PC.data();
    const int P = r.P;
    const int nounBase = Tables().bounds.nounBase;
    const int verbBase = Tables().bounds.verbBase;
    std::string kept;
    std::string text = TextOf(context, s);
    // Texts end in '#', so "cela#" has 5 characters to cut and "ce#" has 3. What stands before
    // them is kept and put back at the end.
    if (EndsWith(text, "cela#")) {
        kept = text.substr(0, text.size() - 5);
        WriteText(context, s, "cela#");
    } else if (EndsWith(text, "ce#")) {
        kept = text.substr(0, text.size() - 3);
        WriteText(context, s, "ce#");
    }
    const bool copula = In(PC[13], "rb") || !In(PC[194], " 0");
    // "il" is not set when a copula has a noun after it, with or without an adverb between: there
    // the word "ce" or "cela" is retained.
    if (At(context, s, 14) != 'C' && PC[13] != '5' &&
        !(copula && (r.C(P + 1) == 'n' || (r.C(P + 1) == 'd' && r.C(P + 2) == 'n'))))
        SetLiteral(context, s, "il");
    const auto ceOrCela = [&](bool ce) {
        if (ce)
            SetItemTranslation(context, s, static_cast<std::int16_t>(nounBase + 3), 1, "ce");
        else
            SetItemTranslation(context, s, static_cast<std::int16_t>(verbBase + 198), 1, "cela");
    };
    if (copula) {
        // x is the group just before the complement. With P at 3, an adverb at 4 and an adjective
        // at 5, x becomes 4 and x + 1 is the adjective.
        int x = P;
        if (r.C(P + 1) == 'f')
            x = P + 1;
        if (r.C(x + 1) == 'd' && r.C(x + 2) == 'a')
            x = x + 1;
        const int y = ValueOf(context, x + 1);
        if (Valid(context, y) &&
            ((Cls(context, y) == 's' && Sub(context, y) == '3') || Cls(context, y) == 'h') &&
            At(context, y + 1, 2) == 'q')
            SetLiteral(context, s, "il");
        const int vHead = r.H(VerbPos(context, r.n));
        if (In(PC[194], " 0")) {
            if (In(r.C(x + 1), "ad")) {
                if (r.verbItem != 0)
                    SelectGroupForType(context, r.verbItem, 2);
                if (!In(r.C(x + 2), "i\xAFj") && r.At(x + 2, 2) != '\xAF') {
                    // "ce" needs adjective, preposition with 'h' at position 4, one more group and
                    // an infinitive, in that order: with x at 3 these are groups 4 to 7. The
                    // clause must have at least one group after them; otherwise the word is
                    // "cela".
                    ceOrCela(x + 4 < GroupCount(context) && r.C(x + 1) == 'a' &&
                             r.C(x + 2) == 'p' && r.At(x + 2, 4) == 'h' && r.C(x + 4) == 'i');
                } else {
                    // An infinitive or a clause follows, so the subject keeps the word chosen
                    // above and the predicate is marked for what comes next. An infinitive after
                    // an adjective also marks the adjective, with a different sign if its text
                    // begins with "trop".
                    GPut(context, P, 11, 'v');
                    GPut(context, P, 12, '0');
                    if (r.C(x + 1) == 'a' && r.C(x + 2) == 'i')
                        GPut(context, x + 1, 5,
                             std::strncmp(TextOf(context, r.H(x + 1)), "trop", 4) == 0 ? '+' : 'i');
                    Put(context, vHead, 8, '0');
                }
            } else if (In(r.C(x + 1), "\xA1\xAFj") || r.At(x + 1, 2) == '\xAF' ||
                       r.At(x + 1, 2) == '\xA1') {
                SetLiteral(context, s, "il");
                SelectGroupForType(context, r.H(P), 2);
            }
        } else {
            if (r.verbItem != 0)
                SelectGroupForType(context, r.verbItem, 2);
            if (!In(r.C(x + 1), "i\xAFj") && r.At(x + 1, 2) != '\xAF') {
                // Here the verb group already contains the complement, so the offsets are one
                // lower than in the case above: preposition at x + 1 and infinitive at x + 3.
                ceOrCela(x + 3 < GroupCount(context) && r.C(x + 1) == 'p' &&
                         r.At(x + 1, 4) == 'h' && r.C(x + 3) == 'i');
            } else if (r.C(x + 1) == 'i') {
                GPut(context, x, 11, 'd');
                GPut(context, x, 12, 'y');
            }
            Put(context, vHead, 8, '0');
        }
    } else if (PC[17] == 'a') {
        SetLiteral(context, s, "il");
    } else if (In(PC[17], "ci") && (In(r.C(P + 1), "i\xAF\xA1j") || r.At(P + 1, 2) == '\xAF')) {
        SelectGroupForType(context, r.H(P), 0);
        SetLiteral(context, s, "il");
        GPut(context, P, 11, PC[5] == '0' ? 'd' : 'v');
    }
    if (!kept.empty()) {
        const std::string now = TextOf(context, s);
        // The kept front part returns only if both together stay below the limit; otherwise the
        // new word stands alone rather than being cut short.
        if (kept.size() + now.size() < kTextLimit)
            WriteText(context, s, kept + now);
    }
}

} // namespace

// Turns the letter a governing word carries into its French conjunction. With replace at 1 the
// item's text is replaced, and with another value the words go in front of it. An unknown letter
// changes nothing, and *out is then not set to 0 either, so a caller has to give it a starting
// value.
void SetQueConjunction(TranslationContext &context, int replace, int i, char letter, int *out) {
    const char *text = letter == 'a'   ? "\x85 ce que"
                       : letter == 'g' ? "que"
                       : letter == 'h' ? "de ce que"
                       : letter == 'i' ? "pour que"
                                       : nullptr;
    if (text == nullptr)
        return;
    if (out != nullptr)
        *out = 1;
    if (replace == 1)
        SetItemTranslation(context, i, kLiteral, 0, text);
    else
        PrependWordToGroups(context, i, text, kLiteral, 0);
}

// Lists the groups that form the level's subject, in sentence order: first to the left from the
// known subject, then to the right. The bounds are inclusive, and a level without a subject ends
// with an empty list.
void CollectSubjectList(TranslationContext &context, const std::int16_t *firstGroup,
                        const std::int16_t *lastGroup) {
    SubClauseLevel &level = Current(context);
    level.subjectCount = 0;
    int i = level.subjectGroup;
    if (i == 0)
        return;
    const int first = *firstGroup;
    const int last = *lastGroup;
    const auto andJoint = [&](int g) {
        return GCls(context, g) == 'c' && GSub(context, g) == '0' && In(GAt(context, g, 4), "den");
    };
    const auto nounOrPronoun = [&](int g) { return In(GCls(context, g), "mn"); };
    while (i - 2 >= first && andJoint(i - 1) && nounOrPronoun(i - 2)) {
        // A noun governed by a preposition is no subject, so the walk stops. For preposition 2,
        // noun 3, "and" 4 and subject 5, the list starts at 5; without the preposition it would
        // start at 3.
        if (i - 3 >= first && GCls(context, i - 3) == 'p')
            break;
        i -= 2;
    }
    const auto enter = [&](int g) {
        // Subjects beyond the list's capacity are dropped, so subjectCount stays a valid bound for
        // the list.
        if (level.subjectCount >= kSubjectListCapacity)
            return;
        level.subjectList[static_cast<std::size_t>(level.subjectCount++)] =
            static_cast<std::int16_t>(g);
        if (std::strncmp(Code(context, HeadOf(context, g)), "m00e1op", 7) == 0)
            MarkItemFeatureR(context, HeadOf(context, g));
    };
    enter(i);
    // The groups the walk passes to; they are subjects only when an "and" joins them.
    std::array<std::int16_t, kClauseGroupCapacity + 1> joined{};
    int joinedCount = 0;
    bool andTaken = false;
    // For noun 1, comma 2, noun 3, "and" 4 and noun 5, the loop notes 3 and 5, and both are
    // entered because an "and" was met. For "A, B" alone group B is noted but not entered, as it
    // may be an apposition.
    for (int a = i; a + 2 <= last;) {
        int joint = a + 1;
        const bool comma = GCls(context, joint) == ',' ||
                           (GCls(context, joint) == 'c' && GSub(context, joint) == ',');
        if (comma) {
            // For a comma followed by "and" the joint moves on to the "and", so the noun is looked
            // for behind both. A plain comma after an "and" has been taken ends the list.
            if (andJoint(joint + 1))
                joint = joint + 1;
            else if (andTaken)
                break;
        } else if (!andJoint(joint)) {
            break;
        }
        if (andJoint(joint))
            andTaken = true;
        if (!nounOrPronoun(joint + 1))
            break;
        a = joint + 1;
        if (joinedCount < kClauseGroupCapacity)
            joined[static_cast<std::size_t>(joinedCount++)] = static_cast<std::int16_t>(a);
    }
    if (andTaken)
        for (int k = 0; k < joinedCount; ++k)
            enter(joined[static_cast<std::size_t>(k)]);
}

// Runs the rules on groups first to last of the current level. The subject list, the link kind and
// the subject's features come before agreement, agreement or the recast passive before the group
// walk, and the impersonal subject after it.
void ApplyLevelRules(TranslationContext &context, int first, int last, int clauseEnd) {
    ReportLevelRun(context, 'L', first, last);
    TransferState &t = context.transfer;
    const int L = CurrentLevel(context);
    LevelState r{context, L, Level(context, L), first, last};
    // Set to a value no group has before the walk, so that the test at the end can tell whether a
    // governing verb group was named.
    t.governingVerbGroup = -1;
    t.dEntreGroup = 0;
    const std::int16_t f16 = static_cast<std::int16_t>(first);
    const std::int16_t l16 = static_cast<std::int16_t>(last);
    CollectSubjectList(context, &f16, &l16);

    if (r.C(first) == 'j' && r.At(first, 4) == 'g' && r.C(first + 1) == 'v' &&
        r.At(first + 1, 13) == 'r')
        SetItemTranslation(context, r.H(first + 1), 241, -1, "");

    r.n = VerbGroupNumber(context, L);
    r.M = MergedVerbGroups(context);
    if (r.n >= 1) {
        // The predicate is the first of the merged verb groups: with n at 3 and M at 1 it is the
        // position of verb group 2.
        r.P = VerbPos(context, r.n - r.M);
        r.verbItem = FindVerbItem(context, r.H(r.P));
    }
    // Has to come before the subject rules: it clears agreementSourceItem, which
    // SubjectAndPredicate then fills.
    QueLinkKinds(r);

    r.S = r.level.subjectGroup;
    const bool hasVerb = VerbCount(context) != 0 && r.n != 0 && r.P != 0;
    if (hasVerb) {
        std::memcpy(r.PC.data(), Code(context, r.H(r.P)), r.PC.size());
        // A verb group that carries no voice mark (a blank, as the progressive forms leave
        // it) is an active one.
        if (r.PC[5] == ' ')
            r.PC[5] = '0';
        SubjectAndPredicate(r);
        MarkedAlternatives(r);
        // The voice mark at position 5 decides: '0', 'a', 'x' and 'r' lead to agreement, other
        // marks to the recasting of the clause, which may also move last.
        if (!In(r.level.linkKind, "vr") && t.agreementSourceItem != 0) {
            if (In(r.PC[5], "0axr"))
                AgreePredicates(r);
            else
                PassiveClause(r, last);
        }
        PassiveQuestionMarks(r);
    }

    context.walk.openerValue = 0;
    WalkLevelGroups(context, first, last, clauseEnd);
    // QueLinkKinds cleared this field, so a value here comes from the present run and names an
    // infinitive whose alternatives are still open.
    if (t.pendingInfinitiveGroup != 0)
        verbgroup::ResolveGroupMarkers(context, HeadOf(context, t.pendingInfinitiveGroup), '1',
                                       true);

    // Read again, because PassiveClause may have made another group the subject.
    r.S = r.level.subjectGroup;
    // ImpersonalSubject judges by the groups after the predicate, so the predicate must not be the
    // clause's last group.
    if (hasVerb && r.S != 0 && r.P < GroupCount(context)) {
        const int s = r.H(r.S);
        if (Cls(context, s) == 'm' && Sub(context, s) == '3')
            ImpersonalSubject(r);
        if (r.level.linkKind == 't' && t.negationBeforeVerb == 1) {
            GPut(context, r.P, 26, '1');
            // The flag is used up here, so that the negation marks one predicate and does not pass
            // to the next level.
            t.negationBeforeVerb = 0;
        }
    }
    if (t.governingVerbGroup >= 0)
        ProcessClauseVerb(context, t.governingVerbGroup, last, -1, -1);
}

} // namespace efxlat
