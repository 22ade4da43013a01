/*
 * Decides whether an -ing word (class 'g') reads as a noun, adjective, infinitive, participle,
 * preposition or conjunction, and joins it with a following participle where the two form one
 * unit. TransferClassG first handles a preposition governed by a noun, then picks one of three
 * rule sets by the second code letter; a rule set either recodes and commits the item itself or
 * hands it to ClassGMainDecision. The words on either side are shared through context.classG as
 * anchorItem and nextItem, and the anchor must be set before RecodeAsInfinitive, which marks it.
 * When a unit takes in later words, the walk's position is moved to its last word.
 */
#include "wordclass/class_g.h"

#include "clause/preposition_choice.h"
#include "clause/verb_merging.h"
#include "frame/clause_state.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "frame/variant_table.h"
#include "lexical/lexical_services.h"
#include "wordclass/class_g_decision.h"
#include "wordclass/item_code_access.h"
#include "wordclass/noun_group.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group.h"
#include "wordclass/verb_group_items.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace efxlat {

using namespace verbgroup;

namespace {

using itemcodes::C;
using itemcodes::Cls;
using itemcodes::I16;
using itemcodes::InSet;
using itemcodes::Sub;

constexpr auto kToutAlheure = platform::oem850("tout à l'heure");
constexpr auto kAConditionQue = platform::oem850("à condition que");
constexpr auto kApres = platform::oem850("après");
constexpr char kA3 = '\xA3';
constexpr char kA4 = '\xA4';
constexpr char kAB = '\xAB';
constexpr char kE4 = '\xE4';
constexpr char kE2 = '\xE2';
// Leaves the last byte of the code area out of block copies.
constexpr std::size_t kCodeBytes = feframework::kCodeAreaSize - 1;

bool In(const TranslationContext &context, int k, int p, const char *set) {
    return InSet(CodeAt(context, k, p), set);
}
void SetOpener(char *openerClass, char letter) {
    if (openerClass != nullptr)
        *openerClass = letter;
}

// The fixes that follow a verb outcome: a following pronoun loses its case mark, and "that"
// two words on after a word marked 'c' becomes a conjunction.
void Fixes(TranslationContext &context, int k) {
    if (Cls(context, k + 1) == 'm')
        PutCode(context, k + 1, 5, '0');
    if (C(context, k, 9) == 'c' && Cls(context, k + 2) == kAF)
        PutCode(context, k + 2, 0, 'j');
}

void KeepLiteralGroups(TranslationContext &context, int k) {
    // The two limits stand on either side of 32000, the paradigm number of fixed text.
    SelectVariantsByParadigm(context, k, 31999, 32001, '1');
}

// An adverb between the 'g' word and its participle keeps its literal rendering.
void AdverbOnTheWay(TranslationContext &context, int k) {
    // Does not commit the word. The class is forced to 'd' because items picked by the second
    // letter '9' or 'l' come here too, not just adverbs.
    KeepLiteralGroups(context, k);
    PutCode(context, k, 0, 'd');
    if (C(context, k, 4) == '1')
        SetText(context, k, kToutAlheure.data(), kLiteral, 0);
}

// A code template from the default code with the features of item k, marked as an
// infinitive of a participle construction.
void BuildScratch(TranslationContext &context, int k) {
    // The buffer is shared through the context, so the next call overwrites it; use the result at
    // once.
    char *T = context.classG.scratchCode.data();
    std::memcpy(T, DefaultCodeString(), kCodeBytes);
    MergeItemFeatures(context, T, k);
    NormalizeNegationMark(T);
    // These four letters go in after the merge, so they stand whatever the merge took over from
    // item k.
    T[0] = 'i';
    T[1] = 'j';
    T[2] = 'g';
    T[3] = kE9;
}

void CommitOwn(TranslationContext &context, int value, int k) {
    // value is the first item of the unit and k the item whose code represents it; they differ
    // when several words are committed as one.
    if (const char *code = CodeOf(context, k))
        CommitItem(context, code, value, k);
}

// The sequence drops back to the entry after the anchor's: entries of the items A+1..i-1
// are overwritten by the unit that follows.
void CutSequenceTo(TranslationContext &context, int A, int i, int extra) {
    ClauseState &clause = context.clause;
    // With extra = 1 the entries between the anchor and i go: for A = 3, i = 6 and five entries, 3
    // + 5 - 6 + 1 = 3 remain. The clamp keeps the result from going below zero or growing the
    // sequence.
    const int length = A + clause.sequenceLength - i + extra;
    clause.sequenceLength = I16(std::clamp<int>(length, 0, clause.sequenceLength));
}

void ResolveParticiple(TranslationContext &context, int B) {
    KeepVerbVariants(context, I16(B));
    // A group of type 5 is preferred; the markers are resolved just when there is none.
    if (SelectGroupForType(context, B, 5) == 0)
        ResolveGroupMarkers(context, B, ' ', true);
}

void RecodeAsInfinitiveAgain(TranslationContext &context, int i, char *openerClass) {
    RecodeAsInfinitive(context, i, openerClass);
    // RecodeAsInfinitive replaces the whole code, so these letters have to follow it. The item is
    // committed here, and callers must return without committing it again.
    PutCode(context, i, 1, 'i');
    PutCode(context, i, 2, 'i');
    CommitOwn(context, i, i);
}

int SequenceItemAt(const TranslationContext &context, int e) {
    // Places count from 1; 0 means that there is no such entry.
    if (e < 1 || e > context.clause.sequenceLength || e > kSequenceCapacity)
        return 0;
    return context.clause.sequenceItem[static_cast<std::size_t>(e)];
}

// The noun before the preposition governs it: the pair of the noun's government letter and
// the preposition's letter is in the government table.
bool GovernedPreposition(TranslationContext &context, int i) {
    // The noun is at i - 2, so i must be at least 3 for it to be a real item.
    if (i <= 2 || Cls(context, i - 1) != 'p' || Cls(context, i - 2) != 'n' ||
        !In(context, i - 2, 5, "YVJK54"))
        return false;
    const char letter = C(context, i - 1, 4);
    char match = '0';
    char code = '0';
    LookupGovernorTable(&match, &code, letter, CodeOf(context, i - 2));
    // The lookup reports the letter it found in match, so the noun governs this preposition when
    // the two letters agree.
    return letter != '\0' && match == letter;
}

struct GRules {
    TranslationContext &context;
    // The index at entry, which stays fixed; *position is the walk's own index and moves when
    // later words are consumed.
    int i;
    int *position;
    char *opener;
    int clauseStart;
    std::int16_t *cv;
    bool objectFlag = false;
    bool committed = false;

    ClassGState &g() { return context.classG; }
    void Main() { ClassGMainDecision(context, position, opener, cv); }
    void SubClass1();
    void SubClass6();
    void Others();
    void Closing();
};

void GRules::SubClass1() {
    // The participle is looked for behind one optional 'f' word and then one optional adverb, in
    // that order.
    SetGNextItem(context, i + 1);
    if (Cls(context, g().nextItem) == 'f')
        SetGNextItem(context, g().nextItem + 1);
    if (Cls(context, g().nextItem) == 'd' || In(context, g().nextItem, 1, "9l")) {
        AdverbOnTheWay(context, g().nextItem);
        SetGNextItem(context, g().nextItem + 1);
    }
    // Kept apart from nextItem, which is set back to i further down when an adjective follows.
    const int B = g().nextItem;
    if (In(context, B, 0, "eza")) {
        const auto participleOfB = [&](bool adjectiveToo) {
            if (C(context, B, 15) == 'x' || (adjectiveToo && Cls(context, B) == 'a'))
                KeepAdjectiveVariants(context, I16(B));
            else
                ResolveParticiple(context, B);
        };
        if (i == 1) {
            // At the first item there is no anchor to join, so the word is committed alone and the
            // participle, though its variants are settled, is left for the walk.
            PutCode(context, i, 1, 'g');
            PutCode(context, i, 11, 't');
            PutCode(context, i, 13, 'r');
            participleOfB(true);
            CommitOwn(context, i, i);
            return;
        }
        SetGAnchorItem(context, i - 1);
        // The search to the left skips one adverb and then one 'f' word, so the anchor can drop to
        // 0 or below near the start; hence the tests for A >= 1.
        if (Cls(context, g().anchorItem) == 'd')
            SetGAnchorItem(context, g().anchorItem - 1);
        if (Cls(context, g().anchorItem) == 'f')
            SetGAnchorItem(context, g().anchorItem - 1);
        int A = g().anchorItem;
        if (A >= 1 && (Sub(context, A) == 'l' || Cls(context, A) == 'p' ||
                       C(context, A, 2) == 'r' || Cls(context, A) == 'v')) {
            // The auxiliary follows a verb or preposition: it goes with the participle.
            SetFirstFormCode(context, i, 41);
            SelectMarkedGroup(context, A, kFE, 1, nullptr);
            ResolveParticiple(context, B);
            // An 'f' word right behind the anchor negates the unit, and its «pas» goes behind the
            // auxiliary.
            if (Cls(context, A + 1) == 'f')
                AppendPartToGroupsIf(context, i, " pas", kLiteral, 0, 0);
            if (Cls(context, A) != 'v' && Cls(context, B) != 'a' && Sub(context, A) == 'l') {
                PutCode(context, A, 0, 'd');
            } else if (Cls(context, B) == 'a') {
                BuildScratch(context, i);
                PutCodeText(context, i, g().scratchCode.data(), static_cast<int>(kCodeBytes));
                PutCode(context, i, 18, 't');
                PutCode(context, i, 13, 'r');
                // An adjective stays outside the unit: with nextItem back at i, the second commit
                // below is skipped and the position stays at i, so the walk handles the adjective
                // next.
                SetGNextItem(context, i);
            }
            // An anchor that is now an adverb is taken into the unit. With the anchor at 3 and i =
            // 4 it drops to 2, the cut removes the entry of item 3, and the unit is committed with
            // value 3.
            if (Cls(context, A) == 'd')
                SetGAnchorItem(context, A - 1);
            A = g().anchorItem;
            CutSequenceTo(context, A, i, 1);
            KeepVerbVariants(context, I16(i));
            CommitOwn(context, A + 1, i);
            if (i < g().nextItem) {
                // The participle gets an entry of its own, committed with the template code
                // instead of the code stored in the item.
                BuildScratch(context, g().nextItem);
                CommitItem(context, g().scratchCode.data(), i, g().nextItem);
            }
            *position = g().nextItem;
            return;
        }
        if (Cls(context, B) == 'a') {
            // With no governing word in front, the auxiliary stands alone before the adjective,
            // which the walk meets next.
            PutCode(context, i, 1, '0');
            PutCode(context, i, 11, 't');
            PutCode(context, i, 13, 'r');
            CommitOwn(context, i, i);
            return;
        }
        participleOfB(false);
        PutCode(context, i, 1, '1');
        // The auxiliary gets no entry in this case. The participle alone is committed, and its
        // value is the word after the anchor, so the entry covers the words skipped in between.
        PutCode(context, B, 0, 'e');
        // The anchor can be -1 here, as with i = 2 after an adverb and an 'f' word were skipped;
        // max keeps the cut and the value within the chunk.
        CutSequenceTo(context, std::max(A, 0), i, 1);
        CommitOwn(context, std::max(A, 0) + 1, B);
        *position = g().nextItem;
        return;
    }
    if (objectFlag || C(context, i, 186) == 'i') {
        RecodeAsInfinitiveAgain(context, i, opener);
        return;
    }
    // TransferClassG moves this clause start past an opening adverb, so the test also holds for
    // "adverb + -ing word".
    if (i == g().clauseStart + 1) {
        PutCode(context, i, 1, 'g');
        PutCode(context, i, 11, 't');
        PutCode(context, i, 13, 'r');
    } else if (Cls(context, i - 1) == 'p' && C(context, i - 1, 4) == 'd') {
        // With the 'd' gone, RecodeAsParticipleE would no longer turn this preposition into «en».
        PutCode(context, i - 1, 4, '0');
        PutCode(context, i - 1, 3, '0');
        PutCode(context, i, 1, '0');
        PutCode(context, i, 11, 't');
        Main();
        committed = true;
        return;
    } else if (Cls(context, i - 1) == 'p' || In(context, i - 1, 5, "\xE4+") ||
               C(context, i - 1, 11) == kE2 || C(context, i - 1, 6) == '\'') {
        KeepVerbVariants(context, I16(i));
        SetVerbSlots(context, i, 41);
        // A preposition in front already introduces the infinitive; after other governing words
        // French needs «de».
        if (Cls(context, i - 1) != 'p')
            PrependWordToGroups(context, i, "de", kLiteral, 0);
        PutCode(context, i, 0, 'i');
        PutCode(context, i, 1, '0');
        PutCode(context, i, 18, 't');
        PutCode(context, i, 13, 'r');
        SetGNextItem(context, i);
    } else {
        PutCode(context, i, 1, '0');
        PutCode(context, i, 11, 't');
        PutCode(context, i, 13, 'r');
    }
    // Serves the branches above that recoded the item themselves; the one that called Main has
    // already returned.
    CommitOwn(context, i, i);
}

void GRules::SubClass6() {
    // The adverb loop below is bounded by i + 3, so an 'f' word here uses up one of the two
    // places.
    int next = i + 1;
    if (Cls(context, next) == 'f')
        ++next;
    // At most two adverbs between the word and its participle.
    while (next < i + 3 && (Cls(context, next) == 'd' || In(context, next, 1, "9l"))) {
        AdverbOnTheWay(context, next);
        ++next;
    }
    SetGNextItem(context, next);
    const int B = next;
    if (!In(context, B, 0, "ez")) {
        if (objectFlag || C(context, i, 186) == 'i') {
            RecodeAsInfinitiveAgain(context, i, opener);
            return;
        }
        if (Cls(context, i + 1) == '=') {
            // "having to": «devoir» or «avoir besoin».
            if (SentenceItem *item = Valid(context, i)
                                         ? &(*context.sentenceItems)[static_cast<std::size_t>(i)]
                                         : nullptr) {
                // The text holds two renderings, each closed by '#', and the two arrays run
                // parallel to it: index 0 inflects the stem «d» as a verb, index 1 treats «besoin»
                // as a noun. Both arrays are cleared first so that no entry of the former
                // renderings is left behind.
                std::strcpy(item->text, "d#besoin#");
                std::fill(std::begin(item->paradigms), std::end(item->paradigms), 0);
                std::fill(std::begin(item->formCodes), std::end(item->formCodes), 0);
                item->paradigms[0] = I16(VerbBase() + 58);
                item->formCodes[0] = 40;
                item->paradigms[1] = I16(Tables().bounds.nounBase + 1);
                item->formCodes[1] = 1;
            }
            PutCode(context, i, 4, 'd');
        }
        PutCode(context, i, 1, '0');
        // Main is given the item uncommitted and takes over the rest, so this path returns at
        // once.
        Main();
        committed = true;
        return;
    }
    if (!In(context, B, 1, "6en0"))
        AdjustGroupFormCodes(context, B, -5);
    const int V = VerbBase();
    // The limits are exclusive: a first paradigm from V + 150 to V + 159 is replaced by V + 100,
    // while V + 149 and V + 160 stay.
    const int first = FirstParadigm(context, B);
    if (first > V + 149 && first < V + 160 && Valid(context, B))
        (*context.sentenceItems)[static_cast<std::size_t>(B)].paradigms[0] = I16(V + 100);
    if (In(context, B, 1, "61"))
        PutCode(context, B, 11, 't');
    SetGAnchorItem(context, i - 1);
    int A = g().anchorItem;
    // The word is the first of the chunk, so the participle opens the phrase and is marked 'g'.
    if (A < 1) {
        KeepVerbVariants(context, I16(B));
        ResolveGroupMarkers(context, B, ' ', true);
        PutCode(context, B, 1, 'g');
    } else {
        if (Cls(context, A) == 'd' || Sub(context, A) == '9') {
            KeepLiteralGroups(context, A);
            ResolveGroupMarkers(context, B, ' ', true);
            PutCode(context, B, 0, 'd');
            // A negative adverb that has a text of its own moves behind the auxiliary, and the
            // participle gets the negation mark '1'.
            if (C(context, A, 2) == 'f' && !HasEmptyTranslation(context, A)) {
                PutCode(context, B, 26, '1');
                PutCode(context, A - 1, 26, '`');
                feframework::VariantTable table = NewVariantTable();
                // The adverb's text must be read before SetText empties it below, or there would
                // be nothing left to append.
                LoadItemVariantTable(context, table, A);
                if (table.PartCount() > 0)
                    AppendPartToGroupsIf(context, i, table.parts[0].text, table.parts[0].paradigm,
                                         table.parts[0].formCode, 0);
                SetText(context, A, "", kLiteral, 0);
            }
            SetGAnchorItem(context, A - 1);
        }
        if (Cls(context, g().anchorItem) == 'f')
            SetGAnchorItem(context, g().anchorItem - 1);
        A = g().anchorItem;
        if (A >= 1 &&
            (Sub(context, A) == 'l' || Cls(context, A) == 'p' || C(context, A, 2) == 'r')) {
            KeepLiteralGroups(context, A);
            // After a governing word the auxiliary becomes an infinitive, form 41, and keeps its
            // own entry beside that of the participle.
            SetVerbSlots(context, i, 41);
            if (Cls(context, i - 1) == 'f')
                PrependWordToGroups(context, i - 1, "ne", kLiteral, 0);
            CutSequenceTo(context, A, i, 1);
            // Two entries are made: the auxiliary, with the word after the anchor as its value,
            // and the participle, with i as its value. The position then moves past both.
            CommitOwn(context, A + 1, i);
            BuildScratch(context, B);
            CommitItem(context, g().scratchCode.data(), i, B);
            *position = B;
            return;
        }
        KeepVerbVariants(context, I16(B));
        ResolveGroupMarkers(context, B, ' ', true);
        if (Cls(context, A) == ',')
            PutCode(context, B, 1, 'g');
    }
    // Without a governing word the participle stands for the whole unit as the 'g' item, and the
    // auxiliary gets no entry.
    PutCode(context, B, 0, 'g');
    // A '1' written above survives this, since the digits 1 to 6 are kept.
    if (char *code = CodeOf(context, B))
        NormalizeNegationMark(code);
    PutCode(context, B, 175, 'i');
    int value = i;
    if (Cls(context, i - 1) == 'f' || (Cls(context, i - 1) == 'd' && C(context, i - 1, 2) == 'f')) {
        // The negative word in front joins the unit: with i = 5 the last entry is taken back and
        // the participle is committed with value 4.
        if (context.clause.sequenceLength > 0)
            --context.clause.sequenceLength;
        value = i - 1;
    }
    CommitOwn(context, value, B);
    *position = B;
}

void GRules::Others() {
    if (objectFlag || C(context, i, 186) == 'i') {
        RecodeAsInfinitiveAgain(context, i, opener);
        return;
    }
    const char s = Sub(context, i);
    const FlexBounds &b = Tables().bounds;
    // Gives the word a noun of its own, «chose suivante», for places where no noun follows. The
    // noun part inflects; the second part is fixed text. With terminate set, the code ends after
    // its ten letters.
    const auto thing = [&](bool terminate) {
        PutCodeText(context, i, "n00ec000000", 11);
        if (terminate)
            PutCode(context, i, 10, '\0');
        SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(i)];
        std::strcpy(item.text, "chose&suivante#");
        std::fill(std::begin(item.paradigms), std::end(item.paradigms), 0);
        std::fill(std::begin(item.formCodes), std::end(item.formCodes), 0);
        item.paradigms[0] = I16(b.nounBase + 2);
        item.formCodes[0] = 1;
        item.paradigms[1] = kLiteral;
    };
    switch (s) {
    case 's':
        // After a 't' word, an adjective or a preposition the word describes a noun. After a verb
        // or at the clause start it does so unless a word that could begin its object follows.
        if (In(context, i - 1, 0, "tap") ||
            (((In(context, i - 1, 0, "vi") && C(context, i - 1, 18) != 'i') ||
              i == g().clauseStart + 1) &&
             !In(context, i + 1, 0, "tas0"))) {
            SelectVariantsByParadigm(context, i, 31999, 32001, ' ');
            // "the following:" has no noun to lean on and becomes «chose suivante»; before a noun
            // the word is an adjective.
            if (In(context, i + 1, 0, ":vp"))
                thing(false);
            else
                MakeParticipleAdjective(context, i, opener);
        } else if (In(context, i + 1, 0, ":vi")) {
            thing(true);
        } else {
            // With an object behind it the word is the preposition «après».
            PutCode(context, i, 0, 'p');
            PutCode(context, i, 3, '0');
            SetText(context, i, kApres.data(), kLiteral, 0);
        }
        break;
    case '3':
        if ((Cls(context, i + 1) == 'n' && !In(context, i + 1, 29, "LC") &&
             C(context, i + 1, 2) != 'b') ||
            Sub(context, i + 1) == '8' ||
            (i > 1 && Cls(context, i - 1) == 'd' && C(context, i - 1, 3) == 'd')) {
            // For the second letter '3' this keeps the adjective renderings the item already has
            // and builds none from the verb.
            MakeParticipleAdjective(context, i, opener);
            break;
        }
        Main();
        committed = true;
        return;
    case 'c':
        // A clause follows, so the word is the conjunction «à condition que».
        if (InSet(Cls(context, i + 1), "m\xAF") ||
            (Cls(context, i + 1) == 'd' && C(context, i + 1, 4) == 't')) {
            PutCodeText(context, i, "j0000000", 8);
            SetText(context, i, kAConditionQue.data(), kLiteral, 0);
        } else if (Cls(context, i - 1) == 'p' && C(context, i - 1, 4) == 'd') {
            RecodeAsParticipleE(context, i, opener);
        } else {
            PutCode(context, i, 1, 'r');
            Main();
            committed = true;
            return;
        }
        break;
    case 'd': {
        const int A = i > 1 && In(context, i - 1, 0, "df") ? i - 2 : i - 1;
        // Set before the recoding below, because RecodeAsInfinitive marks the anchor as governing
        // an infinitive.
        SetGAnchorItem(context, A);
        if ((In(context, A, 0, "vi") && In(context, A, 11, "ymgz")) || Cls(context, A) == 'p' ||
            Sub(context, A) == 'l') {
            SelectMarkedGroup(context, A, kFE, 1, nullptr);
            if (Sub(context, A) == 'l') {
                // The word in front becomes a preposition and the -ing word its infinitive;
                // «avant» needs «de» before an infinitive.
                PutCodeText(context, A, "p00", 3);
                PutCode(context, A, 6, '0');
                KeepVerbVariants(context, I16(A));
                SetVerbSlots(context, i, 41);
                if (ItemTranslationIs(context, i - 1, "avant") != 0)
                    SetText(context, i - 1, "avant de", kLiteral, 0);
            } else {
                RecodeAsInfinitive(context, i, opener);
            }
        } else if (Cls(context, A) == ',' || A == g().clauseStart) {
            // At the clause start or after a comma nothing governs the word, so it opens a
            // participle phrase.
            RecodeAsParticipleE(context, i, opener);
        } else {
            KeepGVerbReading(context, i, opener);
        }
        break;
    }
    case 'g':
        PutCode(context, i, 0, 'p');
        // The letter for the preposition reading is stored at position 21 and takes effect when
        // copied to position 3.
        PutCode(context, i, 3, C(context, i, 21));
        KeepLiteralGroups(context, i);
        break;
    case 'z':
        RecodeAsPlainNoun(context, i, opener);
        break;
    default:
        Main();
        committed = true;
        return;
    }
    // Reached by the cases that end in break; those that called Main return earlier, so the item
    // is not committed twice.
    CommitOwn(context, i, i);
}

// A negated infinitive that ends the clause's sequence gets «ne pas» in front, once.
void GRules::Closing() {
    const ClauseState &clause = context.clause;
    const int e = clause.sequenceLength;
    const int item = SequenceItemAt(context, e);
    if (item != 0 && Cls(context, item) == 'i' && In(context, item, 26, "123456")) {
        // «ne pas» goes before the first word of the unit, which is the entry's value, while the
        // negation mark is on its item. For value 4 and item 5 the text is put before item 4.
        PrependWordToGroups(context, clause.sequenceValue[static_cast<std::size_t>(e)], "ne pas",
                            kLiteral, 0);
        PutCode(context, item, 26, ' ');
    }
}

} // namespace

void SetGAnchorItem(TranslationContext &context, int k) {
    context.classG.anchorItem = I16(k);
}
void SetGNextItem(TranslationContext &context, int k) {
    context.classG.nextItem = I16(k);
}

int IsMarkedNounOrY(const TranslationContext &context, int k) {
    int count = 0;
    // Nouns carry the marks at positions 5 and 6, 'y' words at 17 and 18. A 'y' item with second
    // letter '8' can pass both tests and give 2, so compare the result with 0 and not with 1.
    if ((Cls(context, k) == 'n' || Sub(context, k) == '8') &&
        (In(context, k, 5, "8c") || In(context, k, 6, "i\xA3x\xAB")) && C(context, k, 2) != 'b')
        ++count;
    if (Cls(context, k) == 'y' && (In(context, k, 17, "8c") || In(context, k, 18, "i\xA3x\xAB")))
        ++count;
    return count;
}

int EndsGPhraseAt(const TranslationContext &context, int k) {
    const char c = Cls(context, k);
    if (InSet(c, ".:"))
        return 1;
    // An 'x' word after a 't', 's', 'a' or '0' word still belongs to the phrase and does not end
    // it.
    if (c == 'x' && !In(context, k - 1, 0, "tsa0"))
        return 1;
    // A verb ends the phrase unless '=' stands before it, as in an infinitive with "to".
    return c == 'v' && Cls(context, k - 1) != '=' ? 1 : 0;
}

int IsVerbDotOrPrepHAt(const TranslationContext &context, int k) {
    return In(context, k, 0, "v.") || (Cls(context, k) == 'p' && C(context, k, 4) == 'h') ? 1 : 0;
}

void NormalizeNegationMark(char *code) {
    // Afterwards position 26 is a digit from 1 to 6 or a space, and Closing looks for those same
    // digits. Null is accepted because CodeOf is passed in directly.
    if (code != nullptr && !InSet(code[26], "123456"))
        code[26] = ' ';
}

void RecodeAsGerundNoun(TranslationContext &context, int k, char *openerClass) {
    // Tested before the conversion, so that the decision rests on the code the word came with.
    if (C(context, k, 9) == 'c' && Cls(context, k + 2) == kAF)
        PutCode(context, k + 2, 0, 'j');
    ConvertGerundToNoun(context, k);
    if (Cls(context, k + 1) == 'm')
        PutCode(context, k + 1, 5, '0');
    SetOpener(openerClass, 'u');
}

void RecodeAsPlainNoun(TranslationContext &context, int k, char *openerClass) {
    // These two kinds become adjectives, yet the opener ends as 'n', since the last line overrides
    // the 'a' set inside.
    if (In(context, k, 1, "pf")) {
        MakeParticipleAdjective(context, k, openerClass);
    } else {
        ConvertGerundToNoun(context, k);
        PutCode(context, k, 1, 'n');
    }
    SetOpener(openerClass, 'n');
}

void MakeParticipleAdjective(TranslationContext &context, int k, char *openerClass) {
    if (In(context, k, 1, "f3")) {
        KeepAdjectiveVariants(context, I16(k));
    } else if (Valid(context, k)) {
        // The adjective is made from the verb: keep the verb renderings, settle their markers,
        // then turn each verb part into a finished word that inflects as an adjective.
        KeepVerbVariants(context, I16(k));
        ResolveGroupMarkers(context, k, '1', true);
        SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(k)];
        feframework::VariantTable table = NewVariantTable();
        LoadVariantTable(table, item);
        const int adjective = Tables().bounds.adjectiveBase + 1;
        for (int p = 0; p < table.PartCount(); ++p) {
            feframework::VariantTablePart &part = table.parts[p];
            // The reflexive flag comes off before the form is built, and «se» is written into the
            // text in its place: form code 1041 becomes 41.
            if (part.formCode > kSlotFlag) {
                part.formCode = I16(part.formCode - kSlotFlag);
                const std::string joined = std::string("se\x01") + part.text;
                table.SetPartText(p, joined.c_str(), static_cast<int>(joined.size()));
            }
            if (IsVerbParadigm(part.paradigm) != 0) {
                char form[feframework::kText86 + 1] = {};
                // The word is built while the part still has its verb paradigm and form; replacing
                // them first would lose what the form depends on.
                BuildEnglishWordForm(context, part.text, part.paradigm, part.formCode, form, 0);
                table.SetPartText(p, form, static_cast<int>(std::strlen(form)));
                part.paradigm = I16(adjective);
                part.formCode = 1;
            }
        }
        table.Store(item.text, item.paradigms, item.formCodes);
    }
    ConvertGerundToNoun(context, k);
    // The conversion to a noun sets up the rest of the code; these letters must follow it to make
    // the item an adjective.
    PutCode(context, k, 0, 'a');
    PutCode(context, k, 1, '0');
    SetOpener(openerClass, 'a');
}

void KeepGVerbReading(TranslationContext &context, int k, char *openerClass) {
    // Unlike KeepGVerbMarked, this sets the class to 'g', resolves the markers with a space
    // instead of '1', and adjusts the words that follow.
    KeepReadingV(context, I16(k));
    PutCode(context, k, 0, 'g');
    NormalizeNegationMark(CodeOf(context, k));
    ResolveGroupMarkers(context, k, ' ', true);
    Fixes(context, k);
    SetOpener(openerClass, 'g');
}

void KeepGVerbMarked(TranslationContext &context, int k, char *openerClass) {
    KeepVerbVariants(context, I16(k));
    NormalizeNegationMark(CodeOf(context, k));
    ResolveGroupMarkers(context, k, '1', true);
    SetOpener(openerClass, 'g');
}

void MarkAdverbialParticiple(TranslationContext &context, int k, char *openerClass) {
    NormalizeNegationMark(CodeOf(context, k));
    // The renderings are left as they are; just the code and the following words change, and the
    // opener is reported as an adverb.
    PutCode(context, k, 1, 'g');
    PutCode(context, k, 21, '?');
    Fixes(context, k);
    SetOpener(openerClass, 'd');
}

void KeepGVerbForType0(TranslationContext &context, int k, char *openerClass) {
    KeepVerbVariants(context, I16(k));
    SelectGroupForType(context, k, 0);
    SetOpener(openerClass, 'g');
}

void RecodeAsInfinitive(TranslationContext &context, int k, char *openerClass) {
    // The opener is set even for an invalid k, before the early return.
    SetOpener(openerClass, 'i');
    if (!Valid(context, k))
        return;
    if (ItemTranslationIs(context, k - 1, "avant") != 0)
        SetText(context, k - 1, "avant de", kLiteral, 0);
    KeepVerbVariants(context, I16(k));
    char T[feframework::kCodeAreaSize] = {};
    std::memcpy(T, DefaultCodeString(), kCodeBytes);
    T[0] = 'i';
    T[3] = kE9;
    // This is whatever the last SetGAnchorItem left, so callers set it first. A verb or infinitive
    // there is marked at positions 11 and 18, another word at position 5; 0 marks nothing.
    const int A = context.classG.anchorItem;
    if (A != 0 && Valid(context, A)) {
        if (In(context, A, 0, "vi")) {
            PutCode(context, A, 11, 'h');
            PutCode(context, A, 18, 't');
        } else {
            PutCode(context, A, 5, kA4);
        }
    }
    MergeItemFeatures(context, T, k);
    NormalizeNegationMark(T);
    // The whole code is replaced, so the letter at 175 and any further letters of a caller have to
    // be written afterwards.
    PutCodeText(context, k, T, static_cast<int>(kCodeBytes));
    SetVerbSlots(context, k, 41);
    PutCode(context, k, 175, 'i');
}

void RecodeAsParticipleE(TranslationContext &context, int k, char *openerClass) {
    SetOpener(openerClass, 'e');
    KeepVerbVariants(context, I16(k));
    if (Cls(context, k + 1) == kAF) {
        SelectGroupForType(context, k, 3);
    } else {
        char mode = '1';
        // The mode is '1' when the phrase ends right after the word, and a space when an object,
        // clause, conjunction or infinitive follows.
        if (IsGroupEndAfter(context, k) == 0 || In(context, k + 1, 0, "jmc,") ||
            (Cls(context, k + 1) == '=' && In(context, k + 2, 0, "vy")) ||
            Sub(context, k + 1) == 's')
            mode = ' ';
        ResolveGroupMarkers(context, k, mode, true);
    }
    PutCode(context, k, 1, 'g');
    NormalizeNegationMark(CodeOf(context, k));
    if (Cls(context, k - 1) == 'd' && C(context, k - 1, 4) == 'T')
        SetText(context, k - 1, "ensuite", kLiteral, 0);
    if (Cls(context, k - 1) == 'p' && C(context, k - 1, 4) == 'd') {
        // The preposition becomes the «en» of the gerund. Clearing its letter keeps it from
        // matching as a 'd' preposition again.
        SetText(context, k - 1, "en", kLiteral, 0);
        PutCode(context, k - 1, 4, '0');
    }
    // The same with one negative word or adverb in between; k >= 3 keeps the preposition at item 1
    // or later.
    if (k >= 3 && Cls(context, k - 2) == 'p' && C(context, k - 2, 4) == 'd' &&
        In(context, k - 1, 0, "fd")) {
        SetText(context, k - 2, "en", kLiteral, 0);
        PutCode(context, k - 2, 4, '0');
    }
    if (C(context, k, 9) == 'c' && Cls(context, k + 2) == kAF)
        PutCode(context, k + 2, 0, 'j');
}

void TransferClassG(TranslationContext &context, int *i, char *openerClass, int clauseStart,
                    std::int16_t *clauseVerbItem) {
    GRules r{context, *i, i, openerClass, clauseStart, clauseVerbItem};
    ClassGState &g = context.classG;
    g.clauseStart = I16(clauseStart);
    const int k = *i;
    if (!Valid(context, k))
        return;
    if (GovernedPreposition(context, k)) {
        // "the chance of winning": the preposition's entry goes to the infinitive.
        SetText(context, k - 1, "", kLiteral, 0);
        // The preposition is the anchor that RecodeAsInfinitive marks.
        SetGAnchorItem(context, k - 1);
        RecodeAsInfinitive(context, k, openerClass);
        const char letter = C(context, k - 2, 5);
        // Covers the six letters GovernedPreposition admits: Y and K give the first mark, V and 5
        // give '$', J and 4 give 'Q'.
        PutCode(context, k - 2, 5, InSet(letter, "YK") ? kA4 : InSet(letter, "V5") ? '$' : 'Q');
        if (context.clause.sequenceLength > 0)
            --context.clause.sequenceLength;
        CommitOwn(context, k - 1, k);
        r.Closing();
        return;
    }
    const int verbItem = SequenceItemAt(context, context.clause.lastVerbEntry);
    // An object stands between the verb and the -ing word: with the verb at 2 and k = 5, items 3
    // and 4 must together form a noun group. Without an item in between the flag stays off.
    if (verbItem != 0 && In(context, verbItem, 11, "j2") && verbItem + 1 <= k - 1 &&
        MatchNounGroup(context, kGroupExact, 0, verbItem + 1, k - 1) != 0) {
        r.objectFlag = true;
        // Each rule set turns a flagged word into an infinitive governed by this verb, unless a
        // participle unit comes first.
        SetGAnchorItem(context, verbItem);
    }
    if (k > 1 && Cls(context, k - 1) == 'd' && g.clauseStart == k - 2)
        g.clauseStart = I16(k - 1);
    switch (Sub(context, k)) {
    case '1':
        r.SubClass1();
        break;
    case '6':
        r.SubClass6();
        break;
    default:
        r.Others();
        break;
    }
    // Runs last because it looks at the final entry of the sequence, which the rules above have
    // just written.
    r.Closing();
}

void HandleClassG(TranslationContext &context, int *i, char *openerClass, int clauseStart,
                  std::int16_t *clauseVerbItem) {
    TransferClassG(context, i, openerClass, clauseStart, clauseVerbItem);
}

} // namespace efxlat
