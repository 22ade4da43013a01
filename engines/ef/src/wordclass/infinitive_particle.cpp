/*
 * Decides how the English particle "to" is read and commits the result to the clause sequence.
 * HandleInfinitiveParticle refills the template kept in the context, lets Prelude settle the words
 * around the particle, and branches on the class of the word where Prelude stops. One outcome
 * commits the particle alone as a preposition and sets *i back to it. The other writes an
 * infinitive group's code into the template and passes it to CommitInfinitive, which may draw in
 * words before the particle and commits one span. The rules share the particle position, the
 * template and the sequence length, so Prelude has to run before them.
 */
#include "wordclass/infinitive_particle.h"

#include "frame/clause_state.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/class_cdp.h"
#include "wordclass/function_words.h"
#include "wordclass/item_code_access.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <cstring>

namespace efxlat {

using namespace verbgroup;

namespace {

using itemcodes::C;
using itemcodes::Cls;
using itemcodes::I16;
using itemcodes::InSet;
using itemcodes::Sub;

constexpr auto kA = platform::oem850("à");
// The adverb code an adverb-like word takes inside the group: class 'd', then two blanks.
constexpr char kAdverbCode[] = "d0000000  ";
constexpr std::size_t kAdverbCodeLength = 10;
// One byte less than the code area, which leaves room for the terminator that
// HandleInfinitiveParticle writes behind the copied default code.
constexpr std::size_t kTemplateBytes = feframework::kCodeAreaSize - 1;
// The paradigm number of the literal «faire» of "to do".
constexpr std::int16_t kFaire = 213;
constexpr std::int16_t kEtre = 240;
constexpr std::int16_t kAvoir = 241;

// Null for an index that Valid rejects, so callers test the pointer before they touch the item.
SentenceItem *ItemOf(TranslationContext &context, int k) {
    return Valid(context, k) ? &(*context.sentenceItems)[static_cast<std::size_t>(k)] : nullptr;
}

// Points into the context, not at a copy: what Prelude or a rule writes stays there until the next
// particle refills the template.
char *Template(TranslationContext &context) {
    return context.particle.infinitiveTemplate.data();
}

void Commit(TranslationContext &context, int k) {
    if (const char *code = CodeOf(context, k))
        CommitItem(context, code, k, k);
}

// Only the length drops; the arrays keep the old values. An empty sequence stays empty.
void WithdrawLastEntry(TranslationContext &context) {
    if (context.clause.sequenceLength > 0)
        --context.clause.sequenceLength;
}

// The last item of sequence entry n. Entries count from 1, and 0 stands for an entry outside the
// sequence.
int EntryItem(const TranslationContext &context, int n) {
    if (n < 1 || n > context.clause.sequenceLength)
        return 0;
    return context.clause.sequenceItem[static_cast<std::size_t>(n)];
}
// The first item of the same entry's span; CommitInfinitive uses it as the new start when it takes
// over an earlier entry.
int EntryValue(const TranslationContext &context, int n) {
    if (n < 1 || n > context.clause.sequenceLength)
        return 0;
    return context.clause.sequenceValue[static_cast<std::size_t>(n)];
}

// The first ten code characters of item k become the adverb code.
void MakeAdverbCode(TranslationContext &context, int k) {
    PutCodeText(context, k, kAdverbCode, static_cast<int>(kAdverbCodeLength));
}

void KeepLiteralGroupsOnly(TranslationContext &context, int k) {
    SelectVariantsByParadigm(context, k, 31000, 32001, '1');
}

// Every pair of item k up to the first paradigm 0 takes the form code.
void SetAllSlots(TranslationContext &context, int k, std::int16_t slot) {
    if (SentenceItem *item = ItemOf(context, k))
        for (int n = 0; n < feframework::kRecordPairs && item->paradigms[n] != 0; ++n)
            item->formCodes[n] = slot;
}

// Both bounds are exclusive, so this accepts the ten numbers from V + 150 to V + 159; V + 149 and
// V + 160 fail.
bool IsBetweenEtreParadigms(std::int16_t paradigm) {
    const int V = VerbBase();
    return paradigm > V + 149 && paradigm < V + 160;
}

// The two outcomes in which the particle stays a preposition: «à» (kept before a colon), the
// particle committed alone and the walk going on after it.
void PrepositionOutcome(TranslationContext &context, int q, int *i) {
    *i = q;
    PutCode(context, q, 0, 'p');
    // Before a colon the particle keeps the text it already has; only its class and position 4
    // change.
    if (Cls(context, q + 1) != ':')
        SetText(context, q, kA.data(), kLiteral, 0);
    PutCode(context, q, 4, '=');
    Commit(context, q);
}
// Unlike PrepositionOutcome this also sets position 3 and writes «à» whatever follows. The verb
// itself is not changed, so it still has its readings when the walk reaches it.
void PrepositionOutcomeBeforeVerb(TranslationContext &context, int q, int *i) {
    PutCode(context, q, 0, 'p');
    PutCode(context, q, 3, '2');
    PutCode(context, q, 4, '=');
    SetText(context, q, kA.data(), kLiteral, 0);
    *i = q;
    Commit(context, q);
}

// The verb "have" or "do" after the particle is the word before the particle's verb.
bool AfterVerbOfAbx(const TranslationContext &context, int q) {
    // Looks at the item just before the particle. Both callers answer a match by reading the
    // particle as a preposition.
    return Cls(context, q - 1) == 'v' && InSet(C(context, q - 1, 11), "abx");
}

// ParticipleVerb also adjusts the form codes of each coordinated verb; Verb instead lets a
// sub-class '5' verb become the literal «faire».
enum class CoordinatedReading { ParticipleVerb, Verb };

// The verbs coordinated with the group just committed, each committed as an entry of its own
// whose value is the item after its conjunction.
void CommitCoordinatedVerbs(TranslationContext &context, int *i, std::int16_t *clauseVerbItem,
                            CoordinatedReading reading) {
    char *T = Template(context);
    int k = *i + 1;
    // Starts behind the group just committed. For a verb at 4 followed by a comma, "and", "then"
    // and a verb at 8: k = 5, j = 6, g = 7 and m = 8, so the new entry spans 7 to 8 and the search
    // resumes at 9.
    while (Valid(context, k) && InSet(Cls(context, k), ",c")) {
        int j = k;
        while (Valid(context, j + 1) && InSet(Cls(context, j + 1), ",c"))
            ++j;
        const int g = j + 1;
        // Adverbs, and commas or conjunctions after them, are passed while g stays on the first of
        // them, so they become part of the verb's entry.
        int m = g;
        while (Valid(context, m) && Cls(context, m) == 'd') {
            if (C(context, m, 4) == 'T')
                SetText(context, m, "ensuite", kLiteral, 0);
            ++m;
            while (Valid(context, m) && InSet(Cls(context, m), ",c"))
                ++m;
        }
        // Leaving here or at the verb test below keeps *i on the last committed verb, and the
        // conjunction is not handled.
        if (!Valid(context, m))
            return;
        const char cm = Cls(context, m);
        const char sm = Sub(context, m);
        // A class 'v' word needs 'p', 'r' or 0xE9 at position 3, except sub-class '5', which
        // passes with any letter there. Sub-classes '1' to '4' and '6' never pass.
        const bool verb =
            cm == 'y' || (cm == 'z' && sm != '6') ||
            (cm == 'v' && !InSet(sm, "12346") && (InSet(C(context, m, 3), "pr\xE9") || sm == '5'));
        if (!verb)
            return;
        HandleClassC(context, j, k);
        if (reading == CoordinatedReading::ParticipleVerb) {
            KeepReadingV(context, I16(m));
            AdjustGroupFormCodes(context, m, 0);
        } else if (cm == 'v' && sm == '5') {
            SetText(context, m, "f", kFaire, 41);
        } else {
            KeepReadingV(context, I16(m));
        }
        // The template is not reset between verbs: a position that this merge leaves alone still
        // holds the value from the verb before.
        MergeItemFeatures(context, T, m);
        // CommitInfinitive stores *i as the clause verb item, and *i is still the previous verb
        // here. The assignments after the call put the new verb in both, so clauseVerbItem must
        // not be null.
        CommitInfinitive(context, g, m, i, clauseVerbItem);
        *i = m;
        *clauseVerbItem = I16(m);
        k = m + 1;
    }
}

// Sub-class '0', or a verb of the "abx" kind before the particle, rules out the infinitive;
// ParticleAsPreposition then turns the class 'z' word into class 'e'. Otherwise the verb reading
// is kept and coordinated verbs follow as entries of their own.
void ParticipleVerbRules(TranslationContext &context, int q, int *i, std::int16_t *cv) {
    const int v = *i;
    if (Sub(context, v) == '0' || AfterVerbOfAbx(context, q)) {
        ParticleAsPreposition(context, i);
        return;
    }
    KeepReadingV(context, I16(v));
    AdjustGroupFormCodes(context, v, 0);
    MergeItemFeatures(context, Template(context), v);
    CommitInfinitive(context, q, v, i, cv);
    CommitCoordinatedVerbs(context, i, cv, CoordinatedReading::ParticipleVerb);
}

// Serves class 'y' words and class 'n' words of sub-class '7'. The tests look for reasons against
// the infinitive, and a word that passes them all goes to InfinitiveOfHomograph.
void HomographRules(TranslationContext &context, int q, int *i, std::int16_t *cv) {
    const int v = *i;
    if (Sub(context, v) == '7') {
        const bool pronounNotSubject = Cls(context, v + 1) == 'm' && C(context, v + 1, 5) != 'r';
        // A sub-class '7' word with 't' at position 10 stays a candidate only before a class 't'
        // or 's' word or a pronoun without 'r' at position 5. Before a pronoun that has the 'r',
        // the particle becomes a preposition.
        if (C(context, v, 3) == 'm' || IsGroupEndOrArticleAfter(context, v) == 0 ||
            (C(context, v, 10) == 't' && !InSet(Cls(context, v + 1), "ts") && !pronounNotSubject)) {
            ParticleAsPreposition(context, i);
            return;
        }
    }
    // Here the homograph keeps all its readings and only the particle is committed, whereas
    // ParticleAsPreposition also drops the word's verb readings.
    if (Cls(context, v + 1) == 'p' && C(context, v + 1, 4) == 'h') {
        PrepositionOutcome(context, q, i);
        return;
    }
    if (AfterVerbOfAbx(context, q)) {
        ParticleAsPreposition(context, i);
        return;
    }
    InfinitiveOfHomograph(context, q, context.particle.infinitiveSubClass, i, cv);
}

// "to have": a participle after it, an object and a participle or infinitive, or "have" alone.
void HaveRules(TranslationContext &context, int q, int *i, std::int16_t *cv) {
    char *T = Template(context);
    const int v = *i;
    // The two object patterns are tried first. Both end the group at the auxiliary, so the object
    // and the form after it stay outside; a participle directly behind the auxiliary is taken in
    // further down.
    if (ObjectThenParticipleFollows(context, v) != 0) {
        MergeParticipleIntoVerb(context, v, T);
        CommitInfinitive(context, q, v, i, cv);
        return;
    }
    if (ObjectThenInfinitiveFollows(context, v) != 0) {
        MarkVerbBeforeInfinitive(context, v, T);
        CommitInfinitive(context, q, v, i, cv);
        return;
    }
    const int w = v + 1;
    if (InSet(Cls(context, w), "ze")) {
        *i = w;
        AdjustGroupFormCodes(context, w, 0);
        T[6] = 'p';
        if (Sub(context, w) == '1') {
            if (InSet(Cls(context, w + 1), "ze")) {
                *i = w + 1;
                // Only the first eight positions are replaced; later ones keep the default code
                // and Prelude's mark. In "to have been opened" with items 1 to 4, w is 3, the
                // participle is 4, items 3 and 2 become its two auxiliaries, and the group spans 1
                // to 4.
                std::memcpy(T, "i00p0ap0", 8);
                SetParticipleAfterTwoAuxiliaries(context, w + 1);
            } else if (Cls(context, w + 1) == 'g') {
                *i = w + 1;
                std::memcpy(T, "i00000pc", 8);
                SetParticipleAfterSkippedAuxiliary(context, w + 1);
            } else {
                // No participle follows, so the code is written out in full up to position 22,
                // with 'r' at 13 and 't' at 18 as InfinitiveItemRules sets them for an infinitive
                // that stands alone.
                std::memcpy(T, "i00000p000000r0000t0000", 23);
            }
        } else {
            SetPastParticiple(context, w);
            MergeItemFeatures(context, T, w);
        }
        CommitInfinitive(context, q, *i, i, cv);
        return;
    }
    // No item's features are merged for a lone auxiliary, so its letters are written directly;
    // DoRules does the same for «faire».
    T[15] = 't';
    T[10] = kE9;
    T[18] = 't';
    *i = v;
    // A further particle with a verb behind it, as in "to have to open", sets position 11, which
    // InfinitiveOfHomograph also reads when it decides whether a second verb joins the group.
    if (Cls(context, v + 1) == '=' && InSet(Cls(context, v + 2), "vy"))
        T[11] = 'd';
    CommitInfinitive(context, q, v, i, cv);
}

// "to do": the verb after a negation, or «faire».
void DoRules(TranslationContext &context, int q, int *i, std::int16_t *cv) {
    char *T = Template(context);
    const int v = *i;
    // With a negation and a verb behind it, the group runs on to that verb, which supplies the
    // features. The negation lies inside the span and gets no entry of its own.
    if (Cls(context, v + 1) == 'f' && InSet(Cls(context, v + 2), "yv")) {
        *i = v + 2;
        KeepReadingV(context, I16(v + 2));
        MergeItemFeatures(context, T, v + 2);
    } else {
        T[15] = 't';
        T[18] = 't';
        T[10] = kE9;
        *i = v;
        SetText(context, v, "f", kFaire, 41);
    }
    CommitInfinitive(context, q, *i, i, cv);
}

// A verb in its infinitive form: an auxiliary of a passive or perfect before its participle,
// or the plain infinitive with the verbs coordinated with it.
void InfinitiveVerbRules(TranslationContext &context, int q, int *i, std::int16_t *cv) {
    char *T = Template(context);
    const int v = *i;
    if (C(context, v, 12) == 'g' && ObjectThenParticipleFollows(context, v) != 0) {
        MergeParticipleIntoVerb(context, v, T);
        CommitInfinitive(context, q, v, i, cv);
        return;
    }
    // One adverb may stand between the auxiliary and the participle: with v = 2 the participle is
    // item 3, or item 4 when item 3 is the adverb.
    if (C(context, v, 12) == 'g' &&
        (InSet(Cls(context, v + 1), "ze") ||
         (Cls(context, v + 1) == 'd' && InSet(Cls(context, v + 2), "ze")))) {
        const int k = Cls(context, v + 1) == 'd' ? v + 2 : v + 1;
        // If the group does not end after the participle, control falls through and the auxiliary
        // is treated as a plain infinitive, leaving the participle outside.
        if (IsGroupEndAfter(context, k) != 0) {
            SetAuxiliaryInfinitive(context, v, k);
            T[15] = '0';
            T[18] = 'i';
            *i = k;
            CommitInfinitive(context, q, k, i, cv);
            return;
        }
    }
    KeepReadingV(context, I16(v));
    MergeItemFeatures(context, T, v);
    CommitInfinitive(context, q, v, i, cv);
    CommitCoordinatedVerbs(context, i, cv, CoordinatedReading::Verb);
}

// Sub-classes '5' and '6' count only with '0' at position 4. With another letter there they match
// none of the three tests and end as a preposition, as do the other sub-classes.
void VerbRules(TranslationContext &context, int q, int *i, std::int16_t *cv) {
    const int v = *i;
    const char s = Sub(context, v);
    if (s == '6' && C(context, v, 4) == '0')
        HaveRules(context, q, i, cv);
    else if (s == '5' && C(context, v, 4) == '0')
        DoRules(context, q, i, cv);
    else if (s == '0' && C(context, v, 3) == kE9)
        InfinitiveVerbRules(context, q, i, cv);
    else
        PrepositionOutcomeBeforeVerb(context, q, i);
}

// An infinitive item: alone, or followed by its participle or adjective ("to be done", "to be
// ready", "to be going").
void InfinitiveItemRules(TranslationContext &context, int q, int *i, std::int16_t *cv) {
    char *T = Template(context);
    const int v = *i;
    int w = v + 1;
    const bool participleFollows = InSet(Cls(context, w), "zge") ||
                                   (Cls(context, w) == 'd' && InSet(Cls(context, w + 1), "zge"));
    if (!participleFollows) {
        // The infinitive's own construction letters (its complements, how a following
        // infinitive joins it) go with it, as a merged verb's do; where its code is blank
        // (past the end of a short code) the template keeps its letter.
        if (const SentenceItem *item = ItemOf(context, v))
            for (int k = 0; k < 11; ++k)
                if (item->code[4 + k] != ' ' && item->code[4 + k] != '\0')
                    T[11 + k] = item->code[4 + k];
        // These writes come after the copy on purpose: code positions 6 and 11 have just landed at
        // 13 and 18 and are overridden here. Position 10 lies outside the copied range of 11 to
        // 21.
        T[13] = 'r';
        T[10] = kE9;
        T[18] = 't';
        *i = v;
        CommitInfinitive(context, q, v, i, cv);
        return;
    }
    if (Cls(context, w) == 'd') {
        if (C(context, w, 2) == 'f') {
            if (SentenceItem *item = ItemOf(context, w)) {
                const std::size_t n = strnlen(item->text, feframework::kText86);
                // The text's last character becomes a blank, then «ne» and the group end.
                if (n > 0 && n + 3 <= feframework::kText86) {
                    // A text "pas#" (n = 4) becomes "pas ne#": the blank replaces the '#' and the
                    // new ending starts at index 4. An empty or too long text is left unchanged.
                    item->text[n - 1] = ' ';
                    std::memcpy(item->text + n, "ne#", 4);
                }
            }
        }
        ++w;
    }
    *i = w;
    // The 'x' test comes before the class test, so a class 'g' word with this mark takes its
    // adjective reading as well.
    if (C(context, w, 15) == 'x') {
        KeepAdjectiveVariants(context, I16(w));
        T[5] = 'x';
        if (SentenceItem *item = ItemOf(context, w))
            item->formCodes[0] = 1;
    } else if (Cls(context, w) == 'g') {
        KeepVerbVariants(context, I16(w));
        AdjustGroupFormCodes(context, w, 0);
        // A further participle behind the -ing word extends the group by one item, and both words
        // before it become its auxiliaries.
        if (Sub(context, w) == '1' && InSet(Cls(context, w + 1), "ze")) {
            *i = w + 1;
            MergeItemFeatures(context, T, w + 1);
            SetParticipleWithAuxiliaries(context, v, w + 1);
            T[5] = 'a';
        } else {
            MergeItemFeatures(context, T, w);
            SetInfinitiveForms(context, v, w);
        }
        CommitInfinitive(context, q, *i, i, cv);
        return;
    } else {
        KeepParticipleReading(context, w, T);
    }
    // Reached by the adjective and participle readings only, since the -ing branch has returned.
    // The letters change place on the way: code position 17 goes to template position 15, 12 to 19
    // and 7 to 14.
    T[15] = C(context, w, 17);
    T[16] = C(context, w, 18);
    T[19] = C(context, w, 12);
    T[17] = C(context, w, 19);
    T[14] = C(context, w, 7);
    CommitInfinitive(context, q, *i, i, cv);
}

// The words between the particle and its verb: a negation moved behind the particle, adverb
// readings of words that stand before the verb, and a negation or quote that the group takes.
void Prelude(TranslationContext &context, int *i) {
    ParticleState &p = context.particle;
    int q = p.particlePos;
    if (Valid(context, q - 1) && Cls(context, q - 1) == 'd' && C(context, q - 1, 2) == 'f') {
        // "not to go": the adverb's entry is withdrawn and it stands after the particle.
        SwapItems(context, q - 1, q);
        // With the negation at 4, the particle at 5 and the verb at 6, the swap leaves the
        // particle at 4 and the negation at 5. *i becomes 5, so the last test of this function
        // sees the negation, adds "ne" and moves on to 6.
        --q;
        p.particlePos = I16(q);
        --*i;
        WithdrawLastEntry(context);
    }
    int k = *i;
    const auto infinitiveAt = [&](int n) {
        return (Cls(context, n) == 'v' && C(context, n, 3) == kE9) || InSet(Cls(context, n), "iy");
    };
    // The tests run in order on the codes as already changed. A word recoded here is class 'd'
    // with sub-class '0', so the next three tests pass it by and the last one steps over it.
    if (Sub(context, k) == 'c' && InSet(Cls(context, k + 1), "vzy")) {
        MakeAdverbCode(context, k);
        KeepLiteralGroupsOnly(context, k);
    }
    if ((Sub(context, k) == '9' || (Cls(context, k) == 'm' && C(context, k, 6) == 'r')) &&
        infinitiveAt(k + 1)) {
        KeepLiteralGroupsOnly(context, k);
        if (Cls(context, k) == 'm')
            RotateThreeItems(context, k);
        else
            MakeAdverbCode(context, k);
    }
    if (Sub(context, k) == kA8 && Cls(context, k + 1) == 'v') {
        MakeAdverbCode(context, k);
        KeepMarkedGroupsB0FE(context, k);
    }
    // Steps onto the adverb, and the next test steps over that: with the word at 3, k goes to 4
    // and then 5, where the infinitive stands.
    if (Sub(context, k) == 'r' && C(context, k, 3) == 'm' && Cls(context, k + 1) == 'd' &&
        infinitiveAt(k + 2)) {
        KeepMarkedGroupsB0FE(context, k);
        ++k;
    }
    // At most one adverb, negation or quote is passed here. Only an adverb with 'f' at position 2
    // gets the "ne".
    if (InSet(Cls(context, k), "df\"")) {
        if (Cls(context, k) == 'd' && C(context, k, 2) == 'f')
            PrependPartToGroups(context, k, "ne", kLiteral, 0);
        ++k;
    }
    *i = k;
    char *T = Template(context);
    // Position 168 lies beyond the 30 characters that InfinitiveOfHomograph resets, so the mark
    // survives there.
    T[168] = '1';
    T[0] = 'i';
}

} // namespace

// The first item moves behind the other two: A B C becomes B A C and then B C A. Nothing moves
// unless the third item exists and is class 'm'.
void RotateThreeItems(TranslationContext &context, int a) {
    if (!Valid(context, a + 2) || Cls(context, a + 2) != 'm')
        return;
    SwapItems(context, a, a + 1);
    SwapItems(context, a + 1, a + 2);
}

void SetPastParticiple(TranslationContext &context, int a) {
    KeepVerbVariants(context, I16(a));
    SetVerbSlots(context, a, 36);
    // Tested after the variants are reduced, because that can change which paradigm comes first.
    // The word before then moves to the next lower number, as from 241 (kAvoir) to 240 (kEtre);
    // its other pairs stay.
    if (IsBetweenEtreParadigms(FirstParadigm(context, a)))
        if (SentenceItem *before = ItemOf(context, a - 1))
            --before->paradigms[0];
}

// The two auxiliaries must stand directly before the participle, at a - 1 and a - 2.
void SetParticipleAfterTwoAuxiliaries(TranslationContext &context, int a) {
    KeepVerbVariants(context, I16(a));
    SetVerbSlots(context, a, 36);
    SetText(context, a - 1, "", kEtre, 36);
    SetText(context, a - 2, "", kAvoir, 41);
}

void SetParticipleAfterSkippedAuxiliary(TranslationContext &context, int a) {
    KeepVerbVariants(context, I16(a));
    SetVerbSlots(context, a, 36);
    SetText(context, a - 1, "", kLiteral, 0);
    SetText(context, a - 2, "", kAvoir, 41);
}

// The first auxiliary is passed as b because an adverb may separate it: with the infinitive at 2,
// an adverb at 3, the -ing word at 4 and the participle at 5, b is 2 while a - 2 would be the
// adverb.
void SetParticipleWithAuxiliaries(TranslationContext &context, int b, int a) {
    SetText(context, b, "", kAvoir, 41);
    KeepVerbVariants(context, I16(a));
    SetVerbSlots(context, a, 36);
    SetText(context, a - 1, "", kEtre, 36);
}

void SetAuxiliaryInfinitive(TranslationContext &context, int a, int b) {
    KeepVerbVariants(context, I16(b));
    SetText(context, a, "", I16(VerbBase() + 100), 41);
}

// A null code is accepted and skips the template mark. Form 36 is forced only on class 'z' words
// whose sub-class is not '0'; others keep their own form codes.
void KeepParticipleReading(TranslationContext &context, int a, char *code) {
    if (code != nullptr)
        code[5] = 'a';
    KeepVerbVariants(context, I16(a));
    if (Valid(context, a) && Cls(context, a) == 'z' && Sub(context, a) != '0')
        SetAllSlots(context, a, 36);
}

void SetInfinitiveForms(TranslationContext &context, int a, int b) {
    SetText(context, a, "", kLiteral, 0);
    SetAllSlots(context, b, 41);
}

// Also settles the word at *i, so that it cannot be read as a verb later: class 'z' becomes 'e',
// sub-class '7' keeps its class but loses its verb variants, and the rest become nouns. *i is read
// before it is set back to the particle.
void ParticleAsPreposition(TranslationContext &context, int *i) {
    const int q = context.particle.particlePos;
    PutCode(context, q, 0, 'p');
    PutCode(context, q, 3, '2');
    PutCode(context, q, 4, '=');
    SetText(context, q, kA.data(), kLiteral, 0);
    const int v = *i;
    if (Cls(context, v) == 'z') {
        PutCode(context, v, 0, 'e');
    } else if (Sub(context, v) == '7') {
        DropVerbVariants(context, I16(v));
        PutCode(context, v, 10, '0');
        PutCode(context, v, 9, '0');
    } else {
        PutCode(context, v, 0, 'n');
        DropVerbVariants(context, I16(v));
    }
    Commit(context, q);
    *i = q;
}

// Commits items a to k under the template's code. The start first moves back over a negation or
// question word before it, and the entry of each absorbed word is withdrawn, since otherwise the
// word would stand in the sequence twice.
void CommitInfinitive(TranslationContext &context, int a, int k, int *i,
                      std::int16_t *clauseVerbItem) {
    char *T = Template(context);
    ClauseState &clause = context.clause;
    if (Cls(context, a - 1) == 'j' && C(context, a - 1, 4) == 'w')
        AppendPartToGroupsIf(context, a - 1, "il faut", kLiteral, 0, 0);
    if (Cls(context, a - 1) == 'f') {
        // The negation before the group is absorbed: its own entry is withdrawn.
        PrependWordToGroups(context, a - 1, "ne", kLiteral, 0);
        WithdrawLastEntry(context);
        --a;
    }
    // Read after the negation's entry may have been withdrawn, so n is the entry that now ends the
    // sequence.
    const int n = clause.sequenceLength;
    if (n > 1 && EntryItem(context, n) == a - 1 && Valid(context, a - 1) &&
        Cls(context, a - 1) == 'd') {
        const int question = EntryItem(context, n - 1);
        if (Valid(context, question) && Cls(context, question) == 'j' &&
            Sub(context, question) != 'j') {
            // "how quickly to go": the question word and the adverb go into the group.
            a = EntryValue(context, n - 1);
            // With "how" at 3, "quickly" at 4 and the particle at 5, the group now starts at 3 and
            // both earlier entries go, so one entry stands for all of them.
            clause.sequenceLength = I16(n - 2);
            T[1] = 'j';
        }
    }
    if (Cls(context, a - 1) == 'j' && Sub(context, a - 1) != 'j') {
        T[1] = 'j';
        WithdrawLastEntry(context);
        --a;
    }
    if (Valid(context, k) && InSet(Cls(context, k), ",c"))
        --k;
    CommitItem(context, T, a, k);
    // Takes *i and not k, so callers that extend the group move *i to its verb first. Either
    // pointer may be null, and then nothing is stored.
    if (clauseVerbItem != nullptr && i != nullptr)
        *clauseVerbItem = I16(*i);
}

void InfinitiveOfHomograph(TranslationContext &context, int a, char s, int *i,
                           std::int16_t *clauseVerbItem) {
    char *T = Template(context);
    const int v = *i;
    if (Sub(context, v) == '7')
        KeepReadingV(context, I16(v));
    KeepReadingV(context, I16(v));
    // Resets the first 30 positions, so the class letter that Prelude set has to be written again
    // below.
    std::memcpy(T, DefaultCodeString(), 30);
    T[0] = 'i';
    T[1] = s;
    T[10] = kE9;
    // The verb still waiting to be committed. It is committed only once the scan has shown whether
    // another verb is coordinated with it.
    int last = v;
    while (InSet(Cls(context, *i + 1), "c,")) {
        bool coordinated = false;
        // The scan past adverbs (and a preposition or particle before a conjunction) to the
        // word after the conjunction; each step moves on by one item.
        while (true) {
            // For a verb at 2, a comma at 3, "and" at 4 and a verb at 5, *i steps to 3 and n is 5.
            // The two increments after the commit then give the conjunction at 4 and the verb at
            // 5.
            if (Cls(context, *i + 2) == 'c' && InSet(Cls(context, *i + 3), "vy"))
                ++*i;
            const int n = *i + 2;
            const char c = Cls(context, n);
            if (c == 'y' || (c == 'v' && !InSet(Sub(context, n), "12346")) ||
                (c == 'z' && Sub(context, n) != '0')) {
                coordinated = true;
                break;
            }
            if (c == 'd' || (InSet(c, "p=") && Cls(context, *i + 3) == 'c')) {
                ++*i;
                // After the step, *i + 1 is the word just passed.
                if (C(context, *i + 1, 4) == 'T')
                    SetText(context, *i + 1, "ensuite", kLiteral, 0);
                continue;
            }
            break;
        }
        // The scan may have moved *i past adverbs, so it is set back to the verb before the group
        // is committed; the connectors after it are left alone.
        if (!coordinated) {
            *i = last;
            MergeItemFeatures(context, T, last);
            CommitInfinitive(context, a, last, i, clauseVerbItem);
            return;
        }
        MergeItemFeatures(context, T, last);
        // A separate variable is passed because *i may already stand past this verb, and the
        // clause verb item must be the verb itself. The conjunction handled next receives that
        // item.
        int lastItem = last;
        CommitInfinitive(context, a, last, &lastItem, clauseVerbItem);
        ++*i;
        HandleClassC(context, *i, clauseVerbItem != nullptr ? *clauseVerbItem : 0);
        ++*i;
        KeepReadingV(context, I16(*i));
        last = *i;
        a = *i;
    }
    *i = last;
    MergeItemFeatures(context, T, last);
    // Reached only when no comma or conjunction follows the last verb. The merge has just filled
    // position 11; with 'h', 'w' or 'l' there, a plain verb right behind joins the group, which
    // then ends at last + 1 with both verbs' features merged.
    if (InSet(T[11], "hwl") &&
        (Cls(context, last + 1) == 'y' ||
         (Cls(context, last + 1) == 'v' && C(context, last + 1, 3) == kE9))) {
        KeepReadingV(context, I16(last + 1));
        *i = last + 1;
        MergeItemFeatures(context, T, last + 1);
    }
    CommitInfinitive(context, a, *i, i, clauseVerbItem);
}

void HandleInfinitiveParticle(TranslationContext &context, int *i, std::int16_t *clauseVerbItem) {
    ParticleState &p = context.particle;
    const int start = *i;
    p.particlePos = I16(start);
    *i = start + 1;
    std::memcpy(p.infinitiveTemplate.data(), DefaultCodeString(), kTemplateBytes);
    p.infinitiveTemplate[kTemplateBytes] = '\0';
    p.infinitiveSubClass = p.infinitiveTemplate[1];
    Prelude(context, i);
    // Both positions are read only now because Prelude may have moved the particle one item back
    // and *i forward.
    const int q = p.particlePos;
    const int v = *i;
    switch (Cls(context, v)) {
    case 'x':
        ParticleAsPreposition(context, i);
        break;
    case 'y':
        HomographRules(context, q, i, clauseVerbItem);
        break;
    case 'n':
        if (Sub(context, v) == '7')
            HomographRules(context, q, i, clauseVerbItem);
        else
            PrepositionOutcome(context, q, i);
        break;
    case 'z':
        ParticipleVerbRules(context, q, i, clauseVerbItem);
        break;
    case 'v':
        VerbRules(context, q, i, clauseVerbItem);
        break;
    case 'i':
        InfinitiveItemRules(context, q, i, clauseVerbItem);
        break;
    default:
        PrepositionOutcome(context, q, i);
        break;
    }
    // A group that ends past its first item carries the particle's mark at position 178.
    const int n = context.clause.sequenceLength;
    // Only the newest entry is looked at, so of several coordinated verbs just the last can take
    // the mark. A particle committed alone has the same first and last item and is passed over.
    const int e = EntryItem(context, n);
    const int f = EntryValue(context, n);
    if (e > f && Valid(context, e) && Cls(context, e) == 'i')
        PutCode(context, e, 178, C(context, f, 178));
}

} // namespace efxlat
