// Adjectives and participles inside the clause tail (what they agree with
// and in which form), and the clause end: the last governing verb's
// translation group and completion, and the "ли" inversion of an embedded
// yes/no question.
#include "code_positions.h"
#include "transfer/agreement_lookup.h"
#include "transfer/clause_tail.h"
#include "transfer/tail_text.h"
#include "transfer/tail_walk.h"
#include "transfer/transfer_operations.h"
#include "wordclass/text_operations.h"

#include <algorithm>

namespace erxlat {

namespace {

using tail::Cls;
using tail::GAt;
using tail::TextIs;

// Agreement for an adjective with no noun to follow. The values go into the clause state, so they
// replace what an earlier group left there, and TransferTailAdjective hands them to
// SetTailFormCodes at its end.
void DefaultAgreement(ClauseTransferState &t) {
    t.subjectGenderCode = '1';
    t.subjectGender = 'm';
    t.subjectFormCode = 1;
}

// The group of VerbGroup [k], 0 for an index outside the table.
int VerbGroupAt(const ClauseTransferState &t, int k) {
    return k >= 0 && k <= kVerbGroupCapacity ? t.verbGroup[static_cast<std::size_t>(k)] : 0;
}

// The agreement of an adjective after the governing verb: with the verb's
// object or subject, or a short form.
void AgreeWithVerb(TranslationContext &c, TailWalk &w, int current) {
    // Position 13 of the governing verb's code splits the work: ordinary verbs give a case or the
    // agreement of their object, a finite 'r' gives mostly short forms, and 'b' or an infinitive
    // 'r' gives 4, 0 or 30. In the last two an occupied object slot leaves roleValue and the
    // agreement as they were.
    ClauseTransferState &t = c.transfer;
    ClauseLevelState &level = t.Level();
    const int g = w.g;
    const int g0 = w.verbGroup;
    const int c2 = GroupItem(c, GAt(c, g - 1, kCodeClass) == ',' ? g - 2 : g - 1);
    const bool afterJoin = InSet(GAt(c, g - 1, kCodeClass), ",c");
    // In a series the first adjective may have stored its own group as the object. After a comma
    // or conjunction such a slot counts as free again, so the second adjective gets the same
    // treatment; a noun in the slot keeps it closed.
    const bool free = t.objectGroup == 0 || (afterJoin && GAt(c, t.objectGroup, kCodeClass) != 'n');
    const unsigned char v13 = V(w, 13);
    const bool infinitiveVerb = V(w, 0) == 'i' || V(w, 24) == 'i';
    if (Cls(c, c2) == 'v' && CodeAt(c, c2, 18) == 'i' && CodeAt(c, c2, 13) != 'b') {
        w.roleValue = 4;
    } else if (v13 != 'b' && !(v13 == 'r' && infinitiveVerb)) {
        if (v13 != 'r') {
            if (V(w, 15) == 's' && t.objectGroup == 0 && !afterJoin && Cls(c, current) == 'a') {
                // A verb of the instrumental ("become", "seem") takes an adjective right after
                // it as it takes a noun: in the instrumental, agreeing with the subject («Она
                // стала усталой», «Книга кажется интересной»).
                w.roleValue = 4;
                t.objectGroup = static_cast<std::int16_t>(g);
            } else if (((V(w, 15) != 'b' || t.secondObjectGroup != 0) &&
                        (V(w, 5) == '0' || (V(w, 15) != 's' && current > g0 + 2))) ||
                       afterJoin) {
                DefaultAgreement(t);
            } else {
                // An object lends its own gender codes, and '0' at position 9 selects form column
                // 7 in place of 1. Without an object the subject's agreement stays in force unless
                // the verb's position 5 is '0'.
                const int io = t.objectGroup != 0 ? GroupItem(c, t.objectGroup) : 0;
                if (t.objectGroup != 0) {
                    t.subjectGenderCode = static_cast<char>(CodeAt(c, io, 10));
                    t.subjectGender = static_cast<char>(CodeAt(c, io, 9));
                    t.subjectFormCode = CodeAt(c, io, 9) == '0' ? 7 : 1;
                } else if (V(w, 5) == '0') {
                    DefaultAgreement(t);
                }
                t.secondObjectGroup = static_cast<std::int16_t>(g);
                if (level.kind != 'v' && V(w, 19) == 'x')
                    tail::SetText(c, GroupItem(c, g0), Ru("наз#"));
                w.roleValue = 4;
                // An adjective behind the subject that stands behind past "be" ("Was the
                // window open?") is the predicate as in the statement: the short form by the
                // subject's gender and number, the instrumental for an adjective marked 's' or
                // 'c' at code position 8 (colours, states) as there.
                if (io != 0 && io == t.subjectItem && Cls(c, current) == 'a' &&
                    !InSet(CodeAt(c, current, 8), "sc"))
                    w.roleValue = static_cast<std::int16_t>(
                        CodeAt(c, io, 9) == '0' || CodeAt(c, io, 9) == 'm'
                            ? 31
                            : LetterFormOffset(static_cast<char>(CodeAt(c, io, 9)), 28));
            }
        } else if (free) {
            const int vi = GroupItem(c, g0);
            if (TextIs(c, vi, "-#"))
                tail::SetText(c, vi, "@#");
            else if (TextIs(c, vi, ", -#"))
                tail::SetText(c, vi, ",#");
            const bool sc = InSet(CodeAt(c, current, 8), "sc");
            // The subject decides the form when the verb's text is empty or a bare comma, or when
            // the subject has a text of its own. A verb with words after an empty subject leads to
            // 30, or to 0 for adjectives marked 's' or 'c'.
            if (TextIs(c, vi, "@#") || TextIs(c, vi, ",#") ||
                !TextIs(c, GroupItem(c, level.subjectGroup), "@#")) {
                if (sc) {
                    // SetTailFormCodes adds a value below 28 to a case form and takes 28 to 31 as
                    // a short form, so adjectives marked 's' or 'c' stay with case forms here.
                    w.roleValue = V(w, 15) == '0' ? 0 : 4;
                } else if (CodeAt(c, t.subjectItem, 11) == RuChar("я")) {
                    w.roleValue = 28;
                    SetItemTranslation(c, t.subjectItem, kFixedTextParadigm, 0, Ru("я").data());
                    SetCodeAt(c, t.subjectItem, 2, RuChar("я"));
                } else if (t.subjectNumber == 'm' || (V(w, 1) == 'e' && V(w, 0) == 'i') ||
                           level.kind == 'v') {
                    w.roleValue = 31;
                } else {
                    w.roleValue = static_cast<std::int16_t>(LetterFormOffset(t.subjectGender, 28));
                }
            } else {
                w.roleValue = sc ? 0 : 30;
            }
            if (V(w, 19) == 'r')
                AddCommaBeforeItem(c, vi, ClauseStartItem(c));
            t.objectGroup = static_cast<std::int16_t>(g);
        }
    } else if (free) {
        const int subject = GroupItem(c, level.subjectGroup);
        if (Cls(c, subject) == 'm' && CodeAt(c, subject, kCodeFeature) == '3' &&
            TextIs(c, subject, "@#"))
            w.roleValue = 30;
        else
            w.roleValue = TextIs(c, GroupItem(c, g0), "#") ? 0 : 4;
        t.objectGroup = static_cast<std::int16_t>(g);
        // The choice between 0 and 4 above reads the verb's text, so its markers are resolved
        // after that.
        ResolveGroupMarkers(c, GroupItem(c, g0), level.kind == 'v' ? ' ' : '2');
    }
}

// Moves the finite verb's first word and the question particle onto the
// clause opener.
void BuildInversion(TranslationContext &c, TailWalk &w) {
    // The opener's text becomes stem, '&' and particle, for example «стал&ли#», where '&' divides
    // parts that have their own paradigm and form pairs. The item the stem came from keeps the
    // remainder or is emptied, and the pairs move with the text.
    ClauseTransferState &t = c.transfer;
    ClauseLevelState &level = t.Level();
    const int s0 = GroupItem(c, level.startGroup);
    // After a preposition (kind 'p') the opener is the item of the next group. s0 still names the
    // start group's item, and the comma and «не» tests below look at s0.
    const int o = level.kind == 'p' ? GroupItem(c, level.startGroup + 1) : s0;
    SentenceItem *op = WritableItem(c, o);
    if (op == nullptr)
        return;
    char particle[kItemTextLength + 1];
    rupair::CopyString(CodeAt(c, o, 5) == 'f' ? Ru("или нет#").data() : Ru("ли#").data(), particle,
                       kItemTextLength);
    op->code[4] = '0';

    const int firstVerb = GroupItem(c, VerbGroupAt(t, level.verbGroupNo - t.mergedVerbGroups));
    const int firstVerbGroup = VerbGroupAt(t, level.verbGroupNo - t.mergedVerbGroups);
    int x = GroupFirstItem(c, firstVerbGroup);
    const auto reflexiveBe = [&](int item) {
        tail::SetParadigm(c, item, 1, 610);
        tail::SetForm(c, item, 1, tail::Form(c, item) + 1000);
    };
    const auto empty = [&](int item) { return TextIs(c, item, "@#") || TextIs(c, item, "#"); };
    if (empty(x)) {
        if ((V(w, 13) == 'b' || V(w, 13) == 'r') && !TextIs(c, x + 1, "-#")) {
            tail::SetText(c, x, Ru("яв#"));
            reflexiveBe(x);
        } else {
            ++x;
        }
    }
    if (TextIs(c, x, Ru(", как#")))
        x += 3;
    if (empty(x) || TextIs(c, x, Ru("бы#")))
        ++x;
    if (Cls(c, x) == 'd')
        ++x;
    if (empty(x))
        ++x;

    char text[kItemTextLength + 1];
    // The opener's text is replaced further down, so a comma at the front of the start item is
    // carried over to the moved word.
    if (TextOf(c, s0)[0] == ',')
        rupair::ConcatStrings(", ", TextOf(c, x), text, kItemTextLength);
    else
        rupair::CopyString(TextOf(c, x), text, kItemTextLength);
    tail::SetText(c, x, text);
    int n = static_cast<int>(std::strlen(text));
    char second[kPrepTextLength + 1] = {};
    bool hasSecond = false;
    if (const char *amp = std::strchr(text, '&')) {
        // The split is at the first '&': for "ab&c#" j is 3, text becomes "ab&" and second "c#". A
        // further '&' stays in second.
        const int j = static_cast<int>(amp - text) + 1;
        rupair::CopyString(amp + 1, second, kPrepTextLength);
        hasSecond = true;
        // «бы» goes behind the particle: the final '#' is cut from «ли#» and the result is «ли
        // бы#». Nothing is left for the verb's old place, so hasSecond goes back to false.
        if (std::strcmp(second, Ru("бы#").data()) == 0) {
            particle[std::strlen(particle) - 1] = 0;
            rupair::ConcatStrings(particle, Ru(" бы#").data(), particle, kItemTextLength);
            hasSecond = false;
        }
        text[j] = 0;
        n = j;
    }
    if (std::strcmp(text, ", -#") == 0) {
        rupair::CopyString(Ru(",яв&").data(), text, kItemTextLength);
        reflexiveBe(x);
    } else if (!TextIs(c, s0, Ru("не#"))) {
        // The closing '#' turns into '&' so that the particle can follow as a further part:
        // «стал#» gives «стал&», while a split text already ends in '&'.
        if (n >= 1)
            text[n - 1] = '&';
    } else if (CodeAt(c, firstVerb, 13) != 'r') {
        // The negation moves with the verb: the item found above is emptied and x is switched to
        // the verb itself, so that the pairs copied below are the verb's.
        tail::SetText(c, x, "@#");
        rupair::ConcatStrings(Ru("не ").data(), TextOf(c, firstVerb), text, kItemTextLength);
        if (const std::size_t m = std::strlen(text); m > 0)
            text[m - 1] = '&';
        x = firstVerb;
    } else {
        rupair::CopyString(Ru("не яв&").data(), text, kItemTextLength);
        reflexiveBe(x);
    }
    // The particle always follows: a text that would not leave it room is
    // cut before the particle is added.
    const int room = kItemTextLength - static_cast<int>(std::strlen(particle));
    if (static_cast<int>(std::strlen(text)) > room)
        text[room] = 0;
    rupair::ConcatStrings(text, particle, op->text, kItemTextLength);

    SentenceItem *xi = WritableItem(c, x);
    // When the word is already the opener there are no pairs to move, and the clearing below would
    // wipe the opener's own.
    if (xi == nullptr || xi == op)
        return;
    std::copy(std::begin(xi->paradigms), std::end(xi->paradigms), std::begin(op->paradigms));
    std::copy(std::begin(xi->forms), std::end(xi->forms), std::begin(op->forms));
    std::fill(std::begin(xi->paradigms), std::end(xi->paradigms), std::int16_t{0});
    std::fill(std::begin(xi->forms), std::end(xi->forms), std::int16_t{0});
    // i ends as the one-based number of the first free pair: 2 with one pair in use, 11 with all
    // ten.
    int i = 1;
    while (i <= kItemPairs && op->paradigms[i - 1] != 0)
        ++i;
    if (hasSecond) {
        rupair::CopyString(second, xi->text, kItemTextLength);
        // Without a part of its own the opener keeps its pairs.
        if (i >= 2) {
            // The last pair belongs to the second part and goes back with it; its place in the
            // opener is taken by the particle. With two pairs i is 3, so pair 2 moves and pair 1
            // stays with the stem.
            xi->paradigms[0] = op->paradigms[i - 2];
            xi->forms[0] = op->forms[i - 2];
            op->paradigms[i - 2] = kFixedTextParadigm;
            op->forms[i - 2] = 0;
        }
    } else {
        rupair::CopyString("@#", xi->text, kItemTextLength);
        xi->paradigms[0] = kFixedTextParadigm;
        // With all ten parts in use there is no part left for the particle.
        if (i <= kItemPairs) {
            op->paradigms[i - 1] = kFixedTextParadigm;
            op->forms[i - 1] = 0;
        }
    }
}

} // namespace

// Finds the word that governs the adjective and takes the case from it: a government lookup, the
// preposition's digit or, failing these, the governing verb through AgreeWithVerb.
// SetTailFormCodes reads roleValue and the agreement fields, so both have to be settled before
// that call.
void TransferTailAdjective(TranslationContext &context, TailWalk &walk) {
    TranslationContext &c = context;
    ClauseTransferState &t = c.transfer;
    const int g = walk.g;
    const int current = GroupItem(c, g);
    if (CodeAt(c, current, 6) == '5')
        ApplyCausalPhraseRule(c, g);
    const int b = GroupItem(c, g - 1);
    const unsigned char cb = Cls(c, b);
    // A 't' group or an adverb with 'd' at position 3 is stepped over. With g = 6 and such a group
    // in 5, q is 4 and h, the group handed to the lookups, is 5.
    const int q = cb == 't' || (cb == 'd' && CodeAt(c, b, 3) == 'd') ? g - 2 : g - 1;
    if (cb == 'd') {
        if (CodeAt(c, b, 4) == 'c')
            SetItemTranslation(c, b, kFixedTextParadigm, 0, Ru("слишком").data());
        else if (CodeAt(c, b, 4) == 's' && CodeAt(c, b, kCodeFeature) != 'l')
            SetItemTranslation(c, b, kFixedTextParadigm, 0, Ru("настолько").data());
    }
    const int bq = GroupItem(c, q);
    const int h = q + 1;
    bool agreeWithVerb = false;
    switch (Cls(c, bq)) {
    case 'e':
        GetGovernmentAtPos17(c, h, walk.roleValue, walk.prepositionText);
        break;
    case 'g':
        GetGovernmentAtPos8(c, h, walk.roleValue, walk.prepositionText, t.infinitiveLinkKind);
        DefaultAgreement(t);
        break;
    case 'n':
        if (CodeAt(c, bq, kCodeFeature) == 'g') {
            GetGovernmentAtPos7(c, h, walk.roleValue, walk.prepositionText, t.infinitiveLinkKind);
            DefaultAgreement(t);
        } else {
            agreeWithVerb = true;
        }
        break;
    case 'p': {
        std::int16_t value = 0;
        std::int16_t notDigit = 0;
        DigitValue(c, CodeAt(c, bq, 3), value, notDigit);
        walk.roleValue = notDigit != 0 ? std::int16_t{0} : value;
        if (CodeAt(c, bq, 4) == 'h') {
            if (SentenceItem *it = WritableItem(c, current))
                for (int k = 0; k < kItemPairs; ++k)
                    if (it->paradigms[k] > 300 && it->paradigms[k] < 400)
                        it->forms[k] = 20;
            // Column 20 goes with gender '0'; being above 6, it makes SetTailFormCodes add one
            // more for a case above 3.
            t.subjectGender = '0';
            t.subjectFormCode = 20;
        } else if (CodeAt(c, bq, 4) == 'a' && GAt(c, q - 1, kCodeClass) == 'v' &&
                   GAt(c, q - 1, 18) == 'i') {
            agreeWithVerb = true;
        } else {
            DefaultAgreement(t);
        }
        break;
    }
    default:
        agreeWithVerb = true;
        break;
    }
    if (agreeWithVerb)
        AgreeWithVerb(c, walk, current);
    // With case 4, gender 'm' or a column above 6 gives the mapped form plus 5, otherwise plus 4.
    // A value such as 31 is written as it stands for a paradigm below 400.
    SetTailFormCodes(c, current, walk.roleValue, t.subjectGenderCode, t.subjectGender,
                     t.subjectFormCode, walk.verbGroup, walk.verbCode);
}

// Settles the clause kind and the last verb's text first and inverts at the end: BuildInversion
// moves the verb's words as they stand, so an earlier call would carry unresolved text into the
// opener.
void FinishClauseTail(TranslationContext &context, TailWalk &walk) {
    TranslationContext &c = context;
    ClauseTransferState &t = c.transfer;
    ClauseLevelState &level = t.Level();
    const int g0 = walk.verbGroup;
    const int vi = GroupItem(c, g0);
    const int start = level.startGroup;
    const int s0 = GroupItem(c, start);
    const int e0 = GroupItem(c, level.endGroup);
    // Closing punctuation is taken off the clause. e0 keeps the item from before this step, while
    // e is the shortened end.
    if (InSet(Cls(c, e0), ".:;,!?"))
        --level.endGroup;
    const int e = level.endGroup;
    const int before = GroupItem(c, start - 1);
    const unsigned char pe = RuChar("п");
    const unsigned char s0c = Cls(c, s0);
    const unsigned char s01 = CodeAt(c, s0, kCodeFeature);
    const auto kindIs = [&](char k) { return level.kind == k; };
    const bool notFirstObjectCase = V(walk, 15) != 'f' || t.secondObjectGroup != 0;
    // Clauses with these openers may still change kind here, depending on whether the verb has
    // found an object; the rest go to EndVerbSpan.
    if (kindIs('w') || (((s0c == pe && s01 != 'j') || InSet(s01, Ru("бhj"))) &&
                        !InSet(static_cast<unsigned char>(level.kind), Ru("бгk")))) {
        if (t.objectGroup != 0) {
            if (kindIs('w')) {
                if (GAt(c, e, kCodeClass) != 'p' && notFirstObjectCase &&
                    CodeAt(c, before, 5) != RuChar("ф") && tail::Paradigm(c, before) != 355)
                    level.kind = ' ';
            } else if (s0c == pe && s01 != 'j') {
                if (start < 2 || CodeAt(c, before, 5) != RuChar("ф")) {
                    SetCodeAt(c, s0, kCodeClass, 'j');
                    level.kind = 'j';
                }
            } else if (GAt(c, e, kCodeClass) != 'p' && notFirstObjectCase && s01 == 'h') {
                level.kind = 'l';
            }
            int found = 0;
            SelectMarkedGroup(c, vi, 'm', 1, found);
            ResolveGroupMarkers(c, vi, ' ');
            CompleteVerbGroup(c, g0, walk.verbCode);
        } else if (kindIs('w') &&
                   (GAt(c, VerbGroupAt(t, level.verbGroupNo), 16) == 'b' || Cls(c, e0) == pe ||
                    (Cls(c, e0) == 'j' && CodeAt(c, e0, kCodeFeature) == 'j'))) {
            ResolveGroupMarkers(c, vi, '2');
            level.kind = ' ';
        } else {
            char mode = '1';
            // Mode ' ' is left for a 'w' clause whose last group is no preposition and whose verb
            // has something other than '0' at position 15; the other routes keep '1'.
            if (GAt(c, e, kCodeClass) == 'p') {
                mode = '1';
            } else if (V(walk, 15) == '0') {
                if (kindIs('w') && CodeAt(c, before, 5) != RuChar("ф"))
                    level.kind = ' ';
                if (s0c == pe) {
                    SetCodeAt(c, s0, kCodeClass, 'j');
                    level.kind = 'j';
                }
                // The kind is read anew, so a 'j' set just above can turn into 'l' at once.
                if (kindIs('j') && CodeAt(c, before, 5) != RuChar("ф"))
                    level.kind = 'l';
            } else if (kindIs('w')) {
                mode = ' ';
            }
            ResolveGroupMarkers(c, vi, mode);
            CompleteVerbGroup(c, g0, walk.verbCode);
        }
    } else {
        // The call gets a copy because the walk's verbGroup is to outlast it; walk.verbCode is
        // passed as it is.
        std::int16_t verbGroup = walk.verbGroup;
        EndVerbSpan(c, 'a', verbGroup, walk.verbCode, walk.g);
    }
    const unsigned char k = static_cast<unsigned char>(level.kind);
    const bool yesNoKind = k == RuChar("б") || k == 'j';
    const unsigned char s04 = CodeAt(c, s0, 4);
    // Mark 'w' on the opener is enough for kinds «б» and 'j'. Mark 'i' also needs a group before
    // the segment whose item is of class 'v' or 'i' with 't', 'b' or 'd' at position 16. For kind
    // 'p' the mark is looked for behind the preposition.
    const bool inversion =
        (yesNoKind && (s04 == 'w' || s04 == 'i') && InSet(Cls(c, before), "vi") &&
         InSet(CodeAt(c, before, 16), "tbd") && start > 1) ||
        (yesNoKind && s04 == 'w') ||
        (k == 'p' && GAt(c, start + 1, kCodeClass) == 'j' && GAt(c, start + 1, 4) == 'w');
    if (inversion)
        BuildInversion(c, walk);
    walk.verbGroup = static_cast<std::int16_t>(g0);
}

} // namespace erxlat
