// The end of a governing verb's span in the clause tail: the verb's
// translation group, "не" before it, "люб" made "никак" under negation, the
// object case letter of its code and its first-person forms; then the next
// verb takes over.
#include "code_positions.h"
#include "transfer/agreement_lookup.h"
#include "transfer/clause_tail.h"
#include "transfer/tail_text.h"
#include "transfer/transfer_operations.h"
#include "wordclass/item_tests.h"
#include "wordclass/text_operations.h"

namespace erxlat {

namespace {

using tail::Cls;
using tail::TextIs;

// Item number 0 means the clause has no subject, so it is tested before any code of the item is
// read.
bool FirstOrSecondPersonSubject(const TranslationContext &c) {
    const int s = c.transfer.subjectItem;
    return s != 0 && Cls(c, s) == 'm' && (CodeAt(c, s, 4) == '1' || CodeAt(c, s, 4) == '2');
}

// The group's 'h' alternative for a personal object, else its 'm' one for
// an infinitive, then the default choice.
void GroupForObject(TranslationContext &c, int vi, int io, bool infinitiveChoice) {
    int found = 0;
    if (IsMarkerHSubject(c, io) != 0)
        SelectMarkedGroup(c, vi, 'h', IsThirdPluralPronoun(c, io) != 0 ? 0 : 1, found);
    else if (infinitiveChoice && InChunk(c, vi) && Cls(c, vi) == 'i')
        SelectMarkedGroup(c, vi, 'm', 1, found);
    ResolveGroupMarkers(c, vi, ' ');
}

// An object group decides the choice before anything else, and without one the verb's codes and
// the clause level do. The argument v is the caller's copy of the verb's code, while vi is the
// sentence item itself, so changes made to one do not show in the other.
void ChooseVerbGroup(TranslationContext &c, char mode, int g0, char *v) {
    ClauseTransferState &t = c.transfer;
    ClauseLevelState &level = t.Level();
    const int vi = GroupItem(c, g0);
    // Turns the default choice '1' into ' ' in both modes; it matters where no earlier branch has
    // applied.
    const bool aPronounR = CodeAt(c, vi, 13) == 'a' &&
                           (level.kind == 'v' || FirstOrSecondPersonSubject(c)) &&
                           CodeAt(c, vi, 18) == 'r';
    if (mode == 'i') {
        if (t.objectGroup != 0) {
            GroupForObject(c, vi, GroupItem(c, t.objectGroup), false);
        } else if (level.kind == 'w' && v[18] == 't' &&
                   InSet(static_cast<unsigned char>(v[11]), "wv0z")) {
            // With the kind now 'd', the tests for 'w' no longer match for a following verb on the
            // same level.
            level.kind = 'd';
            ResolveGroupMarkers(c, vi, ' ');
        } else {
            ResolveGroupMarkers(c, vi, aPronounR ? ' ' : '1');
        }
        return;
    }
    if (t.objectGroup != 0) {
        const int io = GroupItem(c, t.objectGroup);
        if (Cls(c, io) == 'm' && CodeAt(c, io, 6) == 'r' && v[20] == '1')
            KeepRMarkedVariant(c, g0, t.objectGroup);
        else
            GroupForObject(c, vi, io, true);
        return;
    }
    const int e = level.endGroup;
    // The item looked at is that of the group just after the level's last one, not the one after
    // the verb.
    const int n1 = GroupItem(c, e + 1);
    const unsigned char v18 = static_cast<unsigned char>(v[18]);
    if (v18 == 't' && level.kind == 'w') {
        ResolveGroupMarkers(c, vi, ' ');
        level.kind = 'd';
    } else if ((v18 == 'r' || v18 == 't') &&
               (CodeAt(c, n1, kCodeFeature) == 'h' || t.secondObjectGroup != 0)) {
        ResolveGroupMarkers(c, vi, ' ');
        const unsigned char v19 = static_cast<unsigned char>(v[19]);
        // The feature is tested again because a second object alone also leads here. The verb must
        // close the level or have a single 'f' group after it: with e = 5, g0 = 5 passes, g0 = 4
        // passes if group 5 is 'f', and g0 = 3 does not.
        if (CodeAt(c, n1, kCodeFeature) == 'h' && v19 != 's' && v19 != RuChar("п") &&
            (g0 == e || (g0 + 1 == e && tail::GAt(c, g0 + 1, kCodeClass) == 'f')))
            SetCodeAt(c, n1, 2, RuChar("т"));
    } else if ((v[16] == 'b' || v[16] == 't') &&
               (Cls(c, n1) == RuChar("п") ||
                (Cls(c, n1) == 'j' && CodeAt(c, n1, kCodeFeature) == 'j')) &&
               e - g0 <= 4) {
        ResolveGroupMarkers(c, vi, '2');
        // The following item becomes 'j' with feature '0', so the same test no longer matches it
        // afterwards. The distance limit counts groups: with e = 9, g0 = 5 still gets here and g0
        // = 4 takes the default choice.
        SetCodeAt(c, n1, kCodeClass, 'j');
        SetCodeAt(c, n1, kCodeFeature, '0');
    } else {
        ResolveGroupMarkers(c, vi, aPronounR ? ' ' : '1');
    }
}

// "люб" (any) in the object group becomes "никак" (none).
void NegateAnyInObject(TranslationContext &c) {
    const int o = c.transfer.objectGroup;
    if (o == 0)
        return;
    const int x = GroupFirstItem(c, o);
    // Text and paradigm must both match and are replaced together, so a second call on the same
    // object changes nothing.
    if (tail::Paradigm(c, x) == 305 && TextIs(c, x, Ru("люб#"))) {
        tail::SetText(c, x, Ru("никак#"));
        tail::SetParadigm(c, x, 1, 324);
    }
}

// A verb whose paradigm writes its whole stem in the endings (покупать, 421)
// has the text "#" too, but it is a word, not an empty item: "не" goes in
// front of it as a word of its own ("не покупает"), not in place of its stem.
bool HasEmptyStem(const TranslationContext &c, int f) {
    // Zero, negative and fixed-text paradigms count as having no stem, and for them "не" replaces
    // a bare "#".
    const std::int16_t p = tail::Paradigm(c, f);
    return p > 0 && p != kFixedTextParadigm;
}

void NegateVerb(TranslationContext &c, int f) {
    const char *text = TextOf(c, f);
    const OemText ne = Ru("не ");
    // The blank is part of the comparison, so "не идет" is left alone but a verb that merely
    // begins with these letters, such as "несет", still gets its particle.
    if (std::strncmp(text, ne.data(), 3) == 0)
        return;
    // The order matters: ", чтобы" must be caught before the general comma case, which would put
    // "не" in front of it. That case skips the comma and the blank, so ", идет" becomes ", не
    // идет". When the next item is "есть", that item becomes "нет" and this one keeps its text.
    if (text[0] == '@' || text[0] == '-')
        tail::SetText(c, f, Ru("не#"));
    else if (TextIs(c, f, Ru(", чтобы#")))
        tail::SetText(c, f, Ru(", чтобы не#"));
    else if (TextIs(c, f, Ru("чтобы#")))
        tail::SetText(c, f, Ru("чтобы не#"));
    else if (TextIs(c, f + 1, Ru("есть#")))
        tail::SetText(c, f + 1, Ru("нет#"));
    else if (text[0] == ',')
        TextIs(c, f, ", #") ? tail::SetText(c, f, Ru(", не#"))
                            : tail::SetJoined(c, f, Ru(", не ").data(), text + 2);
    else if (TextIs(c, f, "#") && !HasEmptyStem(c, f))
        tail::SetText(c, f, Ru("не#"));
    else
        tail::SetJoined(c, f, ne.data(), text);
}

} // namespace

void CompleteVerbGroup(TranslationContext &context, int verbGroup, char *verbCode) {
    TranslationContext &c = context;
    ClauseTransferState &t = c.transfer;
    const int f = GroupFirstItem(c, verbGroup);
    const int vi = GroupItem(c, verbGroup);
    // While the infinitive mark is set, the negation stays pending; EndVerbSpan clears the mark
    // when the next verb takes over, so that verb can still receive it.
    if (t.infinitiveClauseMark == ' ' && t.negationPending == 1) {
        NegateVerb(c, f);
        t.negationPending = 0;
        NegateAnyInObject(c);
    }
    if (CodeAt(c, vi, 26) == RuChar("я"))
        NegateAnyInObject(c);
    if (t.objectGroup != 0) {
        // Changes the caller's code copy, not the item: 'f' gives 'd', 'b' gives 's', and anything
        // else, or a second object, gives '0'.
        char &v15 = verbCode[15];
        if (t.secondObjectGroup != 0)
            v15 = '0';
        else
            v15 = v15 == 'f' ? 'd' : v15 == 'b' ? 's' : '0';
    }
    const int s = t.subjectItem;
    if (Cls(c, vi) == 'v' && InSet(CodeAt(c, vi, 5), "0xa") && s != 0 &&
        CodeAt(c, s, 11) == RuChar("я")) {
        const char p3 = static_cast<char>(CodeAt(c, vi, 3));
        for (int x = f; x <= vi; ++x)
            RewriteFirstPersonForms(c, s, x, p3);
    }
}

void EndVerbSpan(TranslationContext &context, char mode, std::int16_t &verbGroup, char *verbCode,
                 int newGroup) {
    TranslationContext &c = context;
    ClauseTransferState &t = c.transfer;
    // Both calls read the object groups, so these are cleared afterwards; otherwise the next verb
    // would inherit this verb's object.
    ChooseVerbGroup(c, mode, verbGroup, verbCode);
    CompleteVerbGroup(c, verbGroup, verbCode);
    t.objectGroup = 0;
    t.secondObjectGroup = 0;
    t.infinitiveAfterObject = 0;
    if (mode != 'i' && mode != 'v')
        return;
    const int ix = t.currentTailItem;
    // Still tests the old verb's code, so it must come before the copy below. The copy then
    // carries the 'i' along, and a further infinitive can take it over in turn.
    if (Cls(c, ix) == 'i' && (verbCode[11] != '0' || verbCode[4] != '0' || verbCode[24] == 'i'))
        SetCodeAt(c, ix, 24, 'i');
    std::memcpy(verbCode, ReadItem(c, ix).code, kCodeLength);
    t.infinitiveLinkKind = 0;
    t.infinitiveClauseMark = ' ';
    verbGroup = static_cast<std::int16_t>(newGroup);
}

} // namespace erxlat
