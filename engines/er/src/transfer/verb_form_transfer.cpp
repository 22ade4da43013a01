/*
 * Rewrites one clause's verb for Russian: conditional and past forms, the text for "be",
 * impersonal "it" subjects, and the particles and comma that go with them. TransferVerbForm wraps
 * its arguments in a Span and runs VerbFormRules over it, a fixed chain of steps that communicate
 * through three places: the items' code letters, the clause transfer state with the subject's
 * features, and the level's kind letter. Early steps edit the verb's code, Subject then copies it
 * into the span, and later steps mostly test that copy. Steps must therefore keep their order, and
 * an edit meant for later tests has to reach both the item and the copy.
 */
#include "transfer/verb_form_transfer.h"

#include "transfer/agreement.h"
#include "transfer/agreement_lookup.h"
#include "transfer/group_access.h"
#include "transfer/oem_text.h"
#include "transfer/transfer_operations.h"
#include "transfer/verb_form_span.h"
#include "translation_context.h"
#include "wordclass/clause_workspace.h"
#include "wordclass/text_operations.h"

#include "code_positions.h"
#include "rupair/strings.h"

#include <cstring>

namespace erxlat {

namespace verbform {

ClauseLevelState &Level(TranslationContext &context) {
    return context.transfer.Level();
}

// Callers probe neighbouring entries such as s.E + 1, so a number outside the table yields 0
// instead of a read out of bounds. Run takes a resulting group below 1 to mean that there is no
// verb.
int VerbGroupAt(const TranslationContext &context, int k) {
    if (k < 0 || k > kVerbGroupCapacity)
        return 0;
    return context.transfer.verbGroup[static_cast<std::size_t>(k)];
}

unsigned char At(const TranslationContext &context, int item, int p) {
    return CodeAt(context, item, p);
}

bool Is(const TranslationContext &context, int item, unsigned char cls) {
    return CodeAt(context, item, kCodeClass) == cls;
}

unsigned char ClassOf(const TranslationContext &context, int group) {
    return GroupCode(context, group, 0);
}

void Put(TranslationContext &context, int item, int p, unsigned char c) {
    SetCodeAt(context, item, p, c);
}

const char *Text(const TranslationContext &context, int item) {
    return TextOf(context, item);
}

// An exact match, closing "#" included: "яв" and "яв#" count as different texts. A step that
// stores text for later comparison has to leave the "#" in place.
bool TextIs(const TranslationContext &context, int item, const char *text) {
    return std::strcmp(TextOf(context, item), text) == 0;
}

// A null from WritableItem makes this and the setters below drop the write silently, so callers
// need no check of their own.
void SetText(TranslationContext &context, int item, const char *text) {
    if (SentenceItem *it = WritableItem(context, item))
        rupair::CopyString(text, it->text, kItemTextLength);
}

// part goes straight into the array and must be a valid index; the calls in this file use 0 and,
// for setting a paradigm, 1.
std::int16_t Paradigm(const TranslationContext &context, int item, int part) {
    return ReadItem(context, item).paradigms[part];
}

std::int16_t Form(const TranslationContext &context, int item, int part) {
    return ReadItem(context, item).forms[part];
}

void SetParadigm(TranslationContext &context, int item, std::int16_t paradigm, int part) {
    if (SentenceItem *it = WritableItem(context, item))
        it->paradigms[part] = paradigm;
}

void SetForm(TranslationContext &context, int item, std::int16_t form, int part) {
    if (SentenceItem *it = WritableItem(context, item))
        it->forms[part] = form;
}

// Pass the text without "#", unlike SetText, which stores what it gets: hence "@" here but "@#"
// there.
void SetFixed(TranslationContext &context, int item, const char *text) {
    SetItemTranslation(context, item, kFixedTextParadigm, 0, text);
}

// The item's text is both source and destination, so this depends on ConcatStrings coping with the
// overlap.
void PrefixText(TranslationContext &context, int item, const char *text) {
    if (SentenceItem *it = WritableItem(context, item))
        rupair::ConcatStrings(text, it->text, it->text, kItemTextLength);
}

} // namespace verbform

using namespace verbform;

namespace {

using rupair::CharPos;

// Two overloads, because sets come either as plain literals or as the encoded strings that Ru()
// returns.
bool In(unsigned char c, const char *set) {
    return InSet(c, set);
}
bool In(unsigned char c, const OemText &set) {
    return InSet(c, set);
}

// Verb item positions 4 'h', 2 '0' and 3 'r': an auxiliary that the
// conditional turns into a past form.
bool IsPlainAuxiliary(const TranslationContext &c, int item) {
    return At(c, item, 4) == 'h' && At(c, item, 2) == '0' && At(c, item, 3) == 'r';
}

// The past form of a conditional verb.
std::int16_t ConditionalPastForm(std::int16_t form) {
    // Forms above 1000 stay above 1000: 7 gives 101 and 1007 gives 1101, while 5 gives 104 and
    // 1005 gives 1104.
    switch (form) {
    case 3:
    case 7:
        return 101;
    case 1003:
    case 1007:
    case 1101:
        return 1101;
    default:
        return form > 1000 ? 1104 : 104;
    }
}

// Serves a single Run on one span. It holds references only, so each change lands directly in the
// caller's span and context.
class VerbFormRules {
public:
    explicit VerbFormRules(Span &span) : s(span), c(span.context), t(span.context.transfer) {}

    void Run() {
        opener = GroupItem(c, s.a);
        // When the span starts at group 1 this is the head of group 0, the previous clause's last
        // item, so steps that look at it can see across the clause border.
        before = GroupItem(c, s.a - 1);
        // An opener of class 'a' with nothing of its clause behind it needs just a form: paradigm
        // 400 gives 30, 401 gives 113. The return comes before the resets below, so the transfer
        // state keeps its earlier values.
        if (Is(c, opener, 'a') && (s.a == Level(c).endGroup || s.a == s.b)) {
            SetForm(c, opener, Paradigm(c, opener) < 401 ? 30 : 113);
            return;
        }
        // Zero stands for "none" in both fields. Without the reset, a group or subject left from
        // an earlier clause would be picked up by the tests further down.
        t.lastInfinitiveGroup = 0;
        t.subjectItem = 0;
        s.E = Level(c).verbGroupNo;
        // Merged groups shift the table: with verbGroupNo 3 and one merged group, entry 2 is read.
        // s.E keeps the unshifted number 3.
        if (s.E > 0)
            s.F = static_cast<std::int16_t>(VerbGroupAt(c, s.E - t.mergedVerbGroups));
        // A level whose verb-group entry names no group of the clause has no
        // verb to rewrite; group 0 is the previous clause's last item.
        if (s.F < 1)
            s.E = 0;
        // Has to precede Subject: it may change the verb's code letters, and Subject copies them
        // into the span.
        if (s.E > 0)
            ClauseKind();
        if (t.verbGroupCount != 0 && s.E > 0) {
            Subject();
            // Set even for a clause without a subject group. It records that the subject step has
            // run and that verbCode and the agreement features are filled.
            s.subjectFound = true;
            Copula();
            AgreeLevelVerbGroups(s);
        }
        // If the block above was skipped, verbCode is still all zeros, so the test for 'r' at
        // position 13 fails and WOpener changes nothing.
        if (s.E > 0)
            WOpener();
        WalkGroups(s);
        // Waits for the walk to finish, since both lastInfinitiveGroup and infinitiveCaseGroup
        // have to be final here.
        if (t.lastInfinitiveGroup != 0)
            ResolveGroupMarkers(c, GroupItem(c, t.lastInfinitiveGroup),
                                s.infinitiveCaseGroup != 0 ? ' ' : '1');
        ItAndOne();
        CommaBeforeClause();
    }

private:
    Span &s;
    TranslationContext &c;
    ClauseTransferState &t;
    int opener = 0;
    int before = 0;

    // Returns a reference, so assigning to it changes the level itself. Steps read the kind again
    // instead of keeping an old copy, because ClauseKind and AddWouldParticle may have replaced
    // it.
    char &Kind() { return Level(c).kind; }
    int Verb() const { return GroupItem(c, s.F); }
    // 0 means that the clause has no subject group.
    int S() const { return Level(c).subjectGroup; }

    // Settles whether the clause is conditional. Kinds 'б', 'г' and 'щ' go on to ConditionalVerb;
    // 'щ' additionally asks for the particle "бы". The first two branches set 'б' from the opener
    // and its surroundings, the last sets 'щ' by looking ahead to the next clause.
    void ClauseKind() {
        const int verb = Verb();
        const unsigned char k = static_cast<unsigned char>(Kind());
        const unsigned char bc = At(c, before, kCodeClass);
        bool purpose = false;
        if (k == RuChar("п") || At(c, opener, kCodeFeature) == 'j' || Is(c, opener, RuChar("п"))) {
            // The mark 'g' on the preceding word sits at a position that depends on its class: 5
            // for 'a' and 'n', 9 for 'g', 16 for 'v', 'i' and 'г'.
            purpose = ((bc == 'a' || bc == 'n') && At(c, before, 5) == 'g') ||
                      (bc == 'g' && At(c, before, 9) == 'g') ||
                      (In(bc, Ru("viг")) && At(c, before, 16) == 'g');
        }
        if (purpose) {
            // Russian "чтобы" with its own subject takes the past form, so the kind becomes 'б'
            // and the verb goes through ConditionalVerb.
            Kind() = static_cast<char>(RuChar("б"));
            SetText(c, opener, Ru("чтобы#").data());
        } else if (k == 'j' && (At(c, opener, 7) == RuChar("ч") ||
                                (In(At(c, opener, 4), "il") && IsPlainAuxiliary(c, verb)))) {
            Kind() = static_cast<char>(RuChar("б"));
        } else {
            const int end = Level(c).endGroup;
            const int next = VerbGroupAt(c, s.E + 1);
            const int after = GroupItem(c, end + 1);
            // Detects a main clause followed by a conditional one. The next verb group must be at
            // most three groups past the end: with end 5, group 8 qualifies and group 9 does not.
            if (end < GroupCount(c) && !In(At(c, verb, 16), "gd") && k == ' ' && next - end < 4 &&
                In(At(c, after, 4), "il") && Is(c, after, 'j')) {
                const int nv = GroupItem(c, next);
                // 'z' at position 10 is the mark ConditionalVerb leaves on a verb it has
                // rewritten, so such a verb's 'p' does not count as evidence here.
                if (IsPlainAuxiliary(c, nv) || (At(c, nv, 3) == 'p' && !In(At(c, nv, 10), "z9")))
                    Kind() = static_cast<char>(RuChar("щ"));
            }
        }
        const bool conditional = In(static_cast<unsigned char>(Kind()), Ru("бгщ"));
        // Changing 'h' to 'f' steers the auxiliary past the "mh" branch of ConditionalVerb and
        // into the one that removes the auxiliary's text.
        if (conditional && IsPlainAuxiliary(c, verb))
            Put(c, verb, 4, 'f');
        if (conditional)
            ConditionalVerb();
    }

    // Adds "бы" once. The text search skips a verb group that already carries it, and lowering the
    // kind from 'щ' to 'б' makes a second call do nothing.
    void AddWouldParticle(int item) {
        if (Kind() != static_cast<char>(RuChar("щ")))
            return;
        if (GroupTextContains(c, Ru("&бы#").data(), s.F) == 0)
            AppendWordToGroups(c, item, Ru("бы").data(), kFixedTextParadigm, 0);
        Kind() = static_cast<char>(RuChar("б"));
    }

    // Puts the verb group into the past, by a route chosen from code position 4: 'm' or 'h' is
    // finished early, 'f' is first stripped of its auxiliary and then joins the general case.
    // Whichever route is taken, position 3 ends up as 'p'.
    void ConditionalVerb() {
        const int verb = Verb();
        const int first = GroupFirstItem(c, s.F);
        const unsigned char k = static_cast<unsigned char>(Kind());
        if (k == RuChar("б") || k == RuChar("щ"))
            AddCommaBeforeItem(c, before + 1, ClauseStartItem(c));
        if (In(At(c, verb, 4), "mh")) {
            if (At(c, verb, 3) == 'p')
                return;
            // A first item with a paradigm above 399 can take the past form itself: form 3 becomes
            // 7, others become 10. Anything lower gets a separate "be" (stem "б", paradigm 729) in
            // front to carry the past.
            if (Paradigm(c, first) > 399) {
                Put(c, verb, 3, 'p');
                SetForm(c, first, Form(c, first) == 3 ? 7 : 10);
            } else {
                Put(c, verb, 4, 'h');
                Put(c, verb, 3, 'p');
                PrependItemVariant(c, first, Ru("б").data(), 729, 7);
            }
            return;
        }
        if (At(c, verb, 4) == 'f') {
            char head[21];
            rupair::CopySubstring(Text(c, first), 0, 20, head, 20);
            int k1 = rupair::SubstringPos(Ru("б#").data(), head);
            if (k1 == 0)
                k1 = rupair::SubstringPos(Ru("долж#").data(), head);
            if (k1 != 0) {
                char cut[kItemTextLength + 1];
                // SubstringPos counts from 1, so k1 - 2 keeps what precedes the match less the
                // space before it. In "не б#" the match is at 4, two characters stay and the
                // result is "не#". A match at 1 leaves a bare "#", which is replaced by "@#".
                rupair::CopySubstring(head, 0, static_cast<std::int16_t>(k1 - 2), cut,
                                      kItemTextLength);
                rupair::ConcatStrings(cut, "#", cut, kItemTextLength);
                SetText(c, first, std::strcmp(cut, "#") == 0 ? "@#" : cut);
                SetParadigm(c, first, kFixedTextParadigm);
                SetForm(c, first, 0);
            }
            // The remaining forms of "be" between the first item and the verb are silenced,
            // otherwise the auxiliary would still appear beside the new past form.
            for (int item = first + 1; item < verb; ++item)
                if (Paradigm(c, item) == 729)
                    SetFixed(c, item, "@");
            if (At(c, verb, 13) == 'r')
                SetItemTranslation(c, verb, 729, 7, Ru("б").data());
            Put(c, verb, 3, 'r');
            Put(c, verb, 4, '0');
        }
        // Read only now, because the branch above may have just set form 7 on "be", which
        // ConditionalPastForm then turns into 101.
        const std::int16_t form = Form(c, verb);
        if (At(c, verb, 5) == '0' || (Paradigm(c, verb) > 399 && (form < 111 || form > 115))) {
            // A dash cannot carry a past form, so the stem and paradigm of "be" replace it before
            // the form is set.
            if (TextIs(c, verb, "-#")) {
                SetText(c, verb, Ru("б#").data());
                SetParadigm(c, verb, 729);
            }
            SetForm(c, verb, ConditionalPastForm(form));
            AddWouldParticle(verb);
        } else if (At(c, verb, 3) == 'r') {
            // This verb keeps its own form, so the past goes into an added "be": form 10 when
            // position 2 is 'm', otherwise 7. The particle then follows the group's first item,
            // not the verb.
            AppendWordToGroups(c, first, Ru("б").data(), 729, At(c, verb, 2) == 'm' ? 10 : 7);
            AddWouldParticle(first);
        }
        Put(c, verb, 10, 'z');
        Put(c, verb, 3, 'p');
    }

    // Fills the span's copy of the verb code and the subject features in the transfer state, which
    // the copula and agreement steps need. Features may come from a group other than the subject
    // group, and subjectItem names the item they were taken from.
    void Subject() {
        const int verb = Verb();
        // From here on the copy is independent of the item: a later Put on the verb does not show
        // in s.V(), so NoSubject and WOpener write to both.
        std::memcpy(s.verbCode.data(), ReadItem(c, verb).code, kCodeLength);
        s.verbCode[kCodeLength] = 0;
        const int sg = S();
        if (sg == 0) {
            NoSubject();
            // Defaults go in first so that a subject found behind or inside the verb group can
            // overwrite them.
            SetDefaultSubjectAgreement(c);
            // Past "be" in a clause without a subject has its subject behind the verb: a
            // question ("Was she at home?" agrees with "she") or "there was" ("There was a
            // cat in the garden" agrees with "cat").
            const int vg = Level(c).verbGroup;
            const int be = GroupItem(c, vg);
            if (vg >= 1 && In(ClassOf(c, vg + 1), "mn") && Paradigm(c, be) == 729 &&
                TextIs(c, be, Ru("б#").data())) {
                Features(GroupItem(c, vg + 1));
                t.subjectItem = static_cast<std::int16_t>(GroupItem(c, vg + 1));
            }
            // A question of "have" keeps its pronoun subject inside the verb group, between
            // "have" and the participle ("Has she come?"): the participle agrees with it
            // («Она пришла?»).
            if (vg >= 1 && t.subjectItem == 0) {
                const int first = GroupFirstItem(c, vg);
                if (At(c, first, kCodeClass) == 'v' && At(c, first, kCodeFeature) == '6')
                    for (int k = first + 1; k < be; ++k)
                        if (At(c, k, kCodeClass) == 'm') {
                            Features(k);
                            t.subjectItem = static_cast<std::int16_t>(k);
                            break;
                        }
            }
            return;
        }
        const int head = GroupItem(c, sg);
        if (sg > 1 && ClassOf(c, sg - 1) == 'v' && GroupCode(c, sg - 1, 7) == 'x') {
            SetText(c, GroupItem(c, sg - 1), "@#");
            SetParadigm(c, GroupItem(c, sg - 1), kFixedTextParadigm);
        }
        int subject = head;
        // A head with 's' at position 24 takes its features from another group. With subject group
        // 4 and kind 's' that is group 3 if its class is 'n', else group 2; with another kind it
        // is group 6.
        if (At(c, head, 24) == 's') {
            if (sg > 1 && Kind() == 's')
                subject = ClassOf(c, sg - 1) == 'n' ? GroupItem(c, sg - 1) : GroupItem(c, sg - 2);
            else
                subject = GroupItem(c, sg + 2);
        }
        const int y = GroupItem(c, Level(c).verbGroup);
        if (Is(c, head, 'j')) {
            // A clause opener as subject gets third-person features by default. For "ч#" the call
            // to Features then replaces them with the item's own.
            t.subjectKind = 'n';
            t.subjectPerson = '3';
            t.subjectNumber = t.subjectFormCode > 6 ? 'm' : 'e';
            if (TextIs(c, head, Ru("ч#").data()))
                Features(subject);
        } else if (Form(c, y) > 1000 &&
                   ((At(c, subject, 2) == 'f' && TextIs(c, y, Ru("име#").data())) ||
                    TextIs(c, y, Ru("не име#").data()))) {
            // "Have" in a form above 1000 agrees with fixed third-person features, whatever the
            // real subject is. "не име#" qualifies with any subject, "име#" only with one that has
            // 'f' at position 2.
            t.subjectPerson = '3';
            t.subjectNumber = 'e';
            t.subjectGender = 's';
            t.subjectKind = 'n';
            t.subjectGenderCode = '4';
            t.subjectFormCode = 1;
        } else if (At(c, head, 24) == 's') {
            char gender = 'm';
            char digit = '1';
            GetAgreementFromCode(c, subject, gender, digit);
            t.subjectGender = gender;
            t.subjectGenderCode = digit;
            t.subjectNumber = 'e';
            if (At(c, head, 3) == 'm') {
                t.subjectGender = '0';
                t.subjectNumber = 'm';
            }
        } else {
            Features(subject);
            const int second = Level(c).secondSubjectGroup;
            if (second != 0 && second > sg) {
                // Two joined subjects make a plural without gender. If either head has 'я' at
                // position 11 the pair becomes first person, as "he and I" agrees like "we", and
                // the mark is cleared on both.
                t.subjectNumber = 'm';
                t.subjectGender = '0';
                const int other = GroupItem(c, second);
                const bool first = InChunk(c, head) && At(c, head, 11) == RuChar("я");
                const bool also = InChunk(c, other) && At(c, other, 11) == RuChar("я");
                if (first || also) {
                    Put(c, head, 11, '0');
                    Put(c, other, 11, '0');
                    t.subjectPerson = '1';
                }
            }
        }
        t.subjectItem = static_cast<std::int16_t>(subject);
    }

    void Features(int item) {
        GetAgreementFeatures(c, item, t.subjectPerson, t.subjectNumber, t.subjectGender,
                             t.subjectKind, t.subjectGenderCode, t.subjectFormCode);
    }

    // Handles a clause without a subject group. An opener of class 'e' before "be" takes over the
    // agreement itself: plural gives 1006 or 114 depending on whether its form was above 1000,
    // anything else gives 111.
    void NoSubject() {
        const int verb = Verb();
        if (Is(c, opener, 'e') && s.V(13) == 'r') {
            const std::int16_t form = Form(c, opener);
            const bool plural = s.V(2) == 'm';
            SetForm(c, opener, form > 1000 && plural ? 1006 : plural ? 114 : 111);
            // Position 13 is cleared on the item, in the level's copy and in the span's copy. The
            // span's copy is what makes Copula, which runs next, return at once.
            Put(c, verb, 13, '0');
            Level(c).verbCode[en::verb::kKind] = '0';
            s.verbCode[en::verb::kKind] = '0';
            Put(c, opener, kCodeClass, 'd');
            // A verb whose text is "б#" or "не б#" is an audible form of "be" and stays; other
            // texts are silenced because the opener now does the verb's work.
            if (!TextIs(c, verb, Ru("б#").data()) && !TextIs(c, verb, Ru("не б#").data()))
                SetText(c, verb, "@#");
        } else if (s.V(5) == 'p') {
            SetForm(c, verb, static_cast<std::int16_t>(Form(c, verb) + 1000));
        }
    }

    // "ли" of a question goes into the verb's last alternative.
    void AppendQuestionParticle(int verb) {
        const char *text = Text(c, verb);
        const std::size_t length = std::strlen(text);
        char out[kItemTextLength + 1];
        // The particle goes in front of the closing "#": "име#" becomes "име&ли#". Text without
        // "#" is left open, and Copula closes it afterwards.
        if (length > 0 && text[length - 1] == '#') {
            rupair::CopySubstring(text, 0, static_cast<std::int16_t>(length - 1), out,
                                  kItemTextLength);
            rupair::ConcatStrings(out, Ru("&ли#").data(), out, kItemTextLength);
        } else {
            rupair::ConcatStrings(text, Ru("&ли").data(), out, kItemTextLength);
        }
        SetText(c, verb, out);
    }

    // Decides whether a present "be" should be spelled out or closed as a question instead of
    // being left as it is.
    bool CopulaRuleApplies() {
        const unsigned char k = static_cast<unsigned char>(Kind());
        const unsigned char o1 = At(c, opener, kCodeFeature);
        if (k == 'k' && (TextIs(c, opener, Ru("ч#").data()) || (o1 != 'h' && o1 != 'r')))
            return true;
        if (k == 'p' || k == 'w')
            return true;
        if (k == 'j' && In(o1, Ru("jбh")))
            return true;
        // Must precede the look at group s.F - 1, which for a verb in group 1 would read the
        // previous clause's last item.
        if (s.F == 1)
            return true;
        if (In(ClassOf(c, s.F - 1), Ru(",*щ-\"")))
            return true;
        return ClassOf(c, s.F + 1) == 'c';
    }

    // Chooses the Russian rendering of "be" from what follows the verb: a modal use, an infinitive
    // that becomes the verb, "have", an explicit "яв", a "состо" phrase, or silence. It returns at
    // once unless the span's copy has 'r' at position 13.
    void Copula() {
        if (s.V(13) != 'r')
            return;
        int next = s.F + 1;
        if (ClassOf(c, s.F + 2) == 'd')
            next = s.F + 2;
        const int sg = S();
        if (s.V(8) == '1' && !(ClassOf(c, next) == 'p' && GroupCode(c, next, 3) == '=')) {
            if (SentenceItem *it = WritableItem(c, Verb()))
                TransferModalBe(c, it->code, s.F, next);
        } else if (s.V(8) == '2' && s.F + 2 < GroupCount(c) && ClassOf(c, s.F + 2) == 'i' &&
                   t.subjectItem != 0) {
            PromoteInfinitiveToVerb(c, s.F + 2, s.F);
        } else if (s.V(8) == '2' && s.F + 3 < GroupCount(c) && ClassOf(c, s.F + 3) == 'i' &&
                   t.subjectItem != 0) {
            PromoteInfinitiveToVerb(c, s.F + 3, s.F);
        } else {
            const int n = GroupItem(c, s.F + 1);
            const unsigned char nc = At(c, n, kCodeClass);
            const int verb = Verb();
            // True when what follows is not a subordinate clause, or when the subject is itself a
            // clause opener. The else branch far below deals with the clause that follows "be".
            if ((nc != RuChar("п") && (nc != 'j' || At(c, n, kCodeFeature) == RuChar("б"))) ||
                Is(c, t.subjectItem, 'j')) {
                // Punctuation right after "be" leaves nothing for a dash to link, so the dash is
                // silenced.
                if (In(nc, ",.::?!")) {
                    if (TextIs(c, verb, "-#"))
                        SetText(c, verb, "@#");
                    if (Kind() == 'j' && At(c, opener, kCodeFeature) == 'h' &&
                        TextIs(c, opener, Ru("ч#").data())) {
                        SetItemTranslation(c, opener, 324, 1, Ru(", как").data());
                        const char gender = static_cast<char>(GroupCode(c, sg, 9));
                        SetForm(c, opener,
                                static_cast<std::int16_t>(
                                    gender == '0' ? 31 : LetterFormOffset(gender, 28)));
                        Put(c, opener, kCodeFeature, '0');
                    }
                } else if (nc == 'p' && At(c, n, 4) == 'h') {
                    // "Be" before such a 'p' group turns into "have" (stem "име", paradigm 634). A
                    // conditional "б&бы#" is changed on the group's first item so that it keeps
                    // its particle.
                    const int first = GroupFirstItem(c, s.F);
                    if (TextIs(c, first, Ru("б&бы#").data())) {
                        SetText(c, first, Ru("име&бы#").data());
                        SetParadigm(c, first, 634);
                    } else {
                        SetText(c, verb,
                                At(c, verb, 19) == 'r' ? Ru(", име#").data() : Ru("име#").data());
                        SetParadigm(c, verb, 634);
                        if (At(c, verb, 4) == 'f')
                            SetForm(c, verb, 2);
                    }
                    Put(c, n, 4, '0');
                    Put(c, n, 3, '3');
                    Put(c, verb, 15, '0');
                } else if (Level(c).endGroup >= s.F + 2 && nc == 'd' && At(c, n, 8) == 'f' &&
                           (In(ClassOf(c, s.F + 2), ":.") || IsClauseEnd(c, n + 1) != 0)) {
                    if (TextIs(c, verb, "-#"))
                        SetText(c, verb, "@#");
                    SetText(c, n, Ru("следующие#").data());
                } else if (CopulaRuleApplies()) {
                    if (TextIs(c, verb, "-#") && nc != 'f') {
                        // Stored without "#" on purpose: the question step may extend it to
                        // "яв&ли", and the last step of this branch closes it as "яв&ли#" or
                        // "яв#".
                        SetText(c, verb, Ru("яв").data());
                        SetParadigm(c, verb, 610);
                        SetForm(c, verb, static_cast<std::int16_t>(Form(c, verb) + 1000));
                        Put(c, verb, 13, 'b');
                        Put(c, verb, 15, 's');
                    }
                    const unsigned char k = static_cast<unsigned char>(Kind());
                    if (ClassOf(c, GroupCount(c)) == '?' && k != 'k' && k != 't') {
                        AppendQuestionParticle(verb);
                        Put(c, verb, 13, '0');
                        Put(c, verb, 15, 'b');
                        // The added particle is the second part of the text and does not inflect,
                        // hence the fixed paradigm for part 1.
                        SetParadigm(c, verb, kFixedTextParadigm, 1);
                    }
                    const char *text = Text(c, verb);
                    const std::size_t length = std::strlen(text);
                    if (length == 0 || text[length - 1] != '#') {
                        char out[kItemTextLength + 1];
                        rupair::ConcatStrings(text, "#", out, kItemTextLength);
                        SetText(c, verb, out);
                    }
                }
            } else {
                const int head = GroupItem(c, sg);
                // Subjects with these marks take "состо... в том" before the clause. Only part 0
                // inflects, by paradigm 659; the tail "в том" is fixed. Other subjects get "то, "
                // put before the clause's opening word.
                if (sg != 0 && (In(At(c, head, 5), Ru("дф+")) || At(c, head, 8) == 'a')) {
                    char out[kItemTextLength + 1];
                    rupair::CopyString(TextIs(c, verb, Ru("не#").data())
                                           ? Ru("не состо&в том#").data()
                                           : Ru("состо&в том#").data(),
                                       out, kItemTextLength);
                    if (At(c, verb, 19) == 'r')
                        rupair::ConcatStrings(", ", out, out, kItemTextLength);
                    SetText(c, verb, out);
                    SetParadigm(c, verb, 659);
                    SetParadigm(c, verb, kFixedTextParadigm, 1);
                } else if (At(c, n, kCodeFeature) != 'h') {
                    PrefixText(c, n, Ru("то, ").data());
                }
            }
        }
        const int verb = Verb();
        const unsigned char k = static_cast<unsigned char>(Kind());
        const std::int16_t form = Form(c, verb);
        // In a conditional clause the branches above may have left a dash or "яв", so "be" is
        // restored. Forms of 1000 and up are left alone, and so is a verb already marked 'p' at
        // position 3.
        if ((k == RuChar("б") || k == RuChar("г")) && form >= 7 && form <= 999 &&
            At(c, verb, 3) != 'p') {
            SetText(c, verb, Ru("б#").data());
            SetParadigm(c, verb, 729);
        }
    }

    void WOpener() {
        const unsigned char k = static_cast<unsigned char>(Kind());
        const unsigned char o4 = At(c, opener, 4);
        const int second = GroupItem(c, s.a + 1);
        const bool w = (k == RuChar("б") && (o4 == 'w' || o4 == 'i')) || (k == 'j' && o4 == 'w') ||
                       (k == 'p' && At(c, second, 4) == 'w' && Is(c, second, 'j'));
        if (w && s.F > 0 && s.V(13) == 'r') {
            // The same marks that Copula sets for "яв", here written to the copy as well, so the
            // group walk sees them. ItRules accepts 'b' as well as 'r' at position 13.
            s.verbCode[en::verb::kKind] = 'b';
            s.verbCode[15] = 's';
            Put(c, Verb(), 13, 'b');
            Put(c, Verb(), 15, 's');
        }
    }

    // The subject of an impersonal construction becomes ", что" or nothing.
    void EmptySubject() {
        SetFixed(c, t.subjectItem,
                 At(c, t.subjectItem, 2) == RuChar("п") ? Ru(", что").data() : "@");
    }

    // Silences just the two present-tense texts. A verb such as "б#" carries tense and keeps its
    // text.
    void DropCopulaText(int verb) {
        if (TextIs(c, verb, "-#"))
            SetText(c, verb, "@#");
        else if (TextIs(c, verb, Ru("яв#").data()))
            SetFixed(c, verb, "@");
    }

    // Removes the empty "it" and makes the rest impersonal. Forms of "be" are handled first, by
    // the groups that follow; other verbs go by code position 17.
    void ItRules() {
        const int verb = Verb();
        int m = s.F;
        if (s.V(13) == 'r' || s.V(13) == 'b') {
            // Steps m over a class 'f' group and over a 'd' that precedes an 'a'. With the verb in
            // group 3 and 'f', 'd', 'a' behind it, m ends at 5 and c1 describes group 6.
            if (ClassOf(c, m + 1) == 'f')
                ++m;
            if (ClassOf(c, m + 1) == 'd' && ClassOf(c, m + 2) == 'a')
                ++m;
            const unsigned char c1 = ClassOf(c, m + 1);
            const unsigned char c2 = ClassOf(c, m + 2);
            // Uses the unshifted number, so after a merge this can be a different item from verb.
            const int lastVerb = GroupItem(c, VerbGroupAt(c, s.E));
            if (c1 == 'a' || c1 == 'd') {
                ResolveGroupMarkers(c, verb, '2');
                if (In(c2, Ru("iпj")) || GroupCode(c, m + 2, 2) == RuChar("п")) {
                    Put(c, verb, 11, 'v');
                    Put(c, verb, 12, '0');
                    if (c1 == 'a' && c2 == 'i')
                        Put(c, GroupItem(c, m + 1), 5, 'i');
                    EmptySubject();
                    DropCopulaText(verb);
                    Put(c, lastVerb, 8, '0');
                } else if (m + 4 < GroupCount(c) && c1 == 'a' && c2 == 'p' &&
                           GroupCode(c, m + 2, 4) == 'h' && ClassOf(c, m + 4) == 'i') {
                    Put(c, verb, 12, 'd');
                    Put(c, verb, 11, 'v');
                    // The 'p' word is silenced and reclassified as 'd', so later steps no longer
                    // treat it as a 'p' group; 'd' at position 12 of the verb takes over its role.
                    SetFixed(c, GroupItem(c, m + 2), "@");
                    Put(c, GroupItem(c, m + 2), kCodeClass, 'd');
                    EmptySubject();
                    DropCopulaText(verb);
                    Put(c, lastVerb, 8, '0');
                }
            } else if (In(c1, Ru("бпj")) || In(GroupCode(c, m + 1, 2), Ru("пб"))) {
                EmptySubject();
                if (TextIs(c, verb, "-#"))
                    SetText(c, verb, "@#");
                if (TextIs(c, verb, Ru("яв#").data()))
                    SetFixed(c, verb, "@");
                else
                    ResolveGroupMarkers(c, verb, '2');
            } else if (m + 2 < GroupCount(c) && c1 == 'i' && GroupCode(c, m + 1, 13) == 'r' &&
                       s.V(12) == 's' && c2 == 'n') {
                EmptySubject();
                // "есть" is a present form, so with a past verb the group keeps its own text.
                if (s.V(3) != 'p') {
                    SetFixed(c, GroupItem(c, m + 1), Ru("есть").data());
                    Put(c, GroupItem(c, m + 1), 15, '0');
                }
            }
            return;
        }
        const unsigned char c1 = ClassOf(c, m + 1);
        switch (s.V(17)) {
        case 'a':
            SetFixed(c, t.subjectItem, "@");
            break;
        case 'c':
        case 'i':
            if (In(c1, Ru("iпбj")) || GroupCode(c, m + 1, 2) == RuChar("п")) {
                ResolveGroupMarkers(c, verb, '2');
                SetFixed(c, t.subjectItem,
                         At(c, t.subjectItem, 2) == RuChar("п") ? Ru(", что").data() : "");
                Put(c, verb, 11, s.V(5) == '0' ? 'd' : 'v');
                Put(c, verb, 12, '0');
                if (In(c1, Ru("бпj"))) {
                    // Gives the verb its impersonal form before a clause. Case 'c' sets 113, but
                    // leaves forms above 1000 that are not plain present; case 'i' sets 1009 for
                    // past, 1003 for present and 1000 otherwise.
                    const std::int16_t form = Form(c, verb);
                    if (s.V(17) == 'c') {
                        if (Paradigm(c, verb) > 399 &&
                            (form < 1001 || (s.V(4) == '0' && s.V(3) != 'p')))
                            SetForm(c, verb, 113);
                    } else {
                        SetForm(c, verb, s.V(3) == 'p' ? 1009 : s.V(4) == '0' ? 1003 : 1000);
                    }
                    Put(c, verb, 5, '0');
                }
            }
            break;
        case 'p':
            SetItemTranslation(c, verb, 627, s.V(4) == '0' ? 1003 : 1002, Ru("треб").data());
            Put(c, verb, 15, '0');
            EmptySubject();
            break;
        default:
            break;
        }
    }

    // Needs a subject group, a verb and at least one group behind the verb, because ItRules reads
    // ahead. The early return also skips the pending negation below.
    void ItAndOne() {
        const int sg = S();
        if (sg == 0 || t.verbGroupCount == 0 || s.E == 0 || s.F >= GroupCount(c))
            return;
        const int q = GroupItem(c, sg);
        if (Is(c, q, 'm') && At(c, q, kCodeFeature) == '3')
            ItRules();
        else if (Is(c, q, 'm') && At(c, q, kCodeFeature) == '1')
            ApplyImpersonalModal(c, s.F, s.verbCode.data());
        // Clearing the flag after writing "не " keeps the same negation from being added again.
        if (Kind() == 't' && t.negationPending == 1) {
            PrefixText(c, Verb(), Ru("не ").data());
            t.negationPending = 0;
        }
    }

    // Runs last, when openers and texts are settled. It adds no comma where the opener or the
    // preceding word already separates the clauses, or where the span starts in group 1 or 2.
    void CommaBeforeClause() {
        const unsigned char oc = At(c, opener, kCodeClass);
        const unsigned char bc = At(c, before, kCodeClass);
        if (In(oc, Ru("jп,:;p")))
            return;
        if (s.a > 1 && In(bc, ",:;c"))
            return;
        if (s.a == 1 || s.a == 2 || Kind() == 't')
            return;
        if (bc == 'v' && At(c, before, 7) == 'x')
            return;
        // After a 'd' group the comma goes before that whole group, so it stays with the new
        // clause. With a 'd' group in items 6 and 7 the comma precedes item 6; with another class
        // it precedes item 8.
        AddCommaBeforeItem(c, bc == 'd' ? GroupFirstItem(c, s.a - 1) : before + 1,
                           ClauseStartItem(c));
    }
};

} // namespace

// The result is 0 in every case; the outcome is found in the context. The span lives only for this
// call.
int TransferVerbForm(TranslationContext &context, int startGroup, int endGroup, int clauseEndItem) {
    Span span{context, startGroup, endGroup, clauseEndItem};
    VerbFormRules(span).Run();
    return 0;
}

// Each item is searched separately, so text that runs across two items is not found.
int GroupTextContains(TranslationContext &context, const char *text, int group) {
    for (int k = GroupFirstItem(context, group); k <= GroupItem(context, group); ++k)
        if (rupair::SubstringPos(text, TextOf(context, k)) != 0)
            return 1;
    return 0;
}

} // namespace erxlat
