/*
 * Goes once from left to right over the groups of the current level and settles what each takes
 * from its neighbours: prepositions, agreement, commas, and "pour" before an infinitive.
 * WalkLevelGroups hands noun and pronoun groups to NounVisit and the rest to OtherVisit, which
 * picks a visit by class. The order matters: an infinitive stays pending in the transfer state
 * until the next one, and a later noun group gets its preposition from it. The governing verb
 * group is likewise processed only when a new one takes over. Head items are marked when visited,
 * so a group is not handled twice.
 */
#include "clause/level_group_walk.h"

#include "clause/agreement.h"
#include "clause/clause_access.h"
#include "clause/clause_rule_ops.h"
#include "clause/clause_rule_words.h"
#include "clause/group_modifiers.h"
#include "clause/noun_group_rules.h"
#include "clause/preposition_choice.h"
#include "frame/clause_state.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr std::size_t kTextLimit = feframework::kTranslationLength;
constexpr char kAF = '\xAF';
constexpr char kA1 = '\xA1';
constexpr char kA3 = '\xA3';
constexpr char kA4 = '\xA4';
constexpr char kA8 = '\xA8';
constexpr char kE6 = '\xE6';
constexpr char kQuote = '"';

bool IsToutWord(char c) {
    return c == kAF || c == kA1 || c == kA4;
}

// What one walk carries from group to group. The transfer state and the level are references into
// the context, so the rules called on the way see each change at once.
struct LevelWalk {
    TranslationContext &context;
    TransferState &t;
    SubClauseLevel &level;
    int first;
    int last;
    int clauseEnd;
    // The cursor is not only moved by the loop: visits step it forward past a swapped group or
    // back onto one that still needs its visit.
    std::int16_t Z = 0;
    std::int16_t prepCode = 0;
    std::string prepText;
    // The group that last took the pending infinitive's preposition; 0 means that the infinitive
    // has given none yet.
    int lastPrepGroup = 0;
    int joinMode = 0;

    int H(int g) const { return HeadOf(context, g); }
    char C(int g) const { return GCls(context, g); }
    char S(int g) const { return GSub(context, g); }
    char K(int g, int p) const { return GAt(context, g, p); }

    void Found(const char *text) { prepText = text; }
};

void Governed(LevelWalk &w, const char *code, int g) {
    PrepositionText text = {};
    GovernedPrepositionOfVerb(w.context, code, w.prepCode, text, g);
    // Replaces any earlier text, also with an empty one when the verb governs no preposition.
    w.prepText = text;
}

// The pending infinitive's preposition for the noun group Z (the default rule).
void DefaultRule(LevelWalk &w) {
    const int G = w.t.pendingInfinitiveGroup;
    if (G == 0)
        return;
    if (w.lastPrepGroup != 0)
        return; // The infinitive's complement was given its preposition already; a verb code
                // that marks a fixed word here has no French word for it.
    Governed(w, Code(w.context, w.H(G)), w.Z);
    // Recorded even when no text was found. With an infinitive in group 4 and nouns in 5 and 7,
    // only group 5 is tried.
    w.lastPrepGroup = w.Z;
}

void PrepositionRule(LevelWalk &w) {
    // The preposition is the group just before, or the one before that when an adverb or a quote
    // stands between.
    RecordObjectPronoun(w.context, w.Z, w.C(w.Z - 1) == 'p' ? w.Z - 1 : w.Z - 2, w.first);
}

// The preposition of a noun or pronoun group by the class of the group before it.
void PreviousClassRule(LevelWalk &w) {
    TranslationContext &context = w.context;
    const int Z = w.Z;
    const int c = w.H(Z - 1);
    const int h = w.H(Z);
    PrepositionText text = {};
    switch (w.C(Z - 1)) {
    case 'a':
        // Code '0' means the adjective brings no preposition of its own, so the noun falls to the
        // pending infinitive, except after sub-class 'g'.
        if (At(context, c, 7) == '0' && Sub(context, c) != 'g')
            DefaultRule(w);
        else if (ItemPrepositionForCode(context, At(context, c, 7), h, w.prepCode, text))
            w.Found(text);
        break;
    case 'c':
        // Works once: the first coordinator that finds the value set clears it and skips the
        // branches below.
        if (context.walk.openerValue != 0) {
            context.walk.openerValue = 0;
        } else if (Z > 2 && w.C(Z - 2) == 'p') {
            SwapItemTranslations(context, w.H(Z - 2), c);
        } else if (w.C(Z - 2) == 'i') {
            // A noun coordinated straight after an infinitive is governed by that infinitive, and
            // counts as its complement only if a code or a text came back.
            Governed(w, Code(context, w.H(Z - 2)), Z);
            if (w.prepCode != 0 || !w.prepText.empty())
                w.lastPrepGroup = Z;
        }
        if (Cls(context, h) == 'm' && At(context, h, 6) == 'p')
            if (SentenceItem *item = Item(context, h))
                item->formCodes[0] = 4;
        break;
    case 'd':
    case kQuote:
        if (w.C(Z - 1) == 'd' && Sub(context, c) == '1')
            verbgroup::AppendPartToGroupsIf(context, c, "de", kLiteral, 0, 0);
        if (Z > 2 && w.C(Z - 2) == 'p') {
            PrepositionRule(w);
        } else if (Cls(context, c) == 'd') {
            if (Sub(context, c) == '1' && w.C(Z - 1) == kQuote)
                PrependWordToGroups(context, c + 1, "de", kLiteral, 0);
            DefaultRule(w);
        }
        break;
    case 'e':
        if (At(context, c, 17) == '0') {
            DefaultRule(w);
        } else {
            PrepositionAfterParticiple(context, Z, w.prepCode, text);
            w.Found(text);
        }
        break;
    case 'g':
        PrepositionAfterGerund(context, Z, w.prepCode, text, w.joinMode);
        w.Found(text);
        // The gerund becomes the governing verb. With governing group 2 and a noun in group 7,
        // group 2 is processed up to group 5 and group 6 takes over; a negative value means that
        // there was none.
        if (Z != w.t.governingVerbGroup + 1) {
            if (w.t.governingVerbGroup >= 0)
                ProcessClauseVerb(context, w.t.governingVerbGroup, Z - 2, -1, -1);
            w.t.governingVerbGroup = static_cast<std::int16_t>(Z - 1);
        }
        break;
    case 'j':
        // A pronoun after this conjunction takes no "de" and goes on to the tests below.
        if (At(context, c, 4) == 'q' && !(Valid(context, h) && Cls(context, h) == 'm')) {
            verbgroup::AppendPartToGroupsIf(context, c, "de", kLiteral, 0, 0);
            GPut(context, Z, 9, 'X');
            break;
        }
        if (Z > 2 && Sub(context, c) == 'h' && w.C(Z - 2) == 'p')
            SetItemTranslation(context, c, kLiteral, 0, "que");
        DefaultRule(w);
        break;
    case 'n':
        if (At(context, c, 7) == '0' && Sub(context, c) != 'g') {
            DefaultRule(w);
        } else {
            PrepositionAfterNoun(context, Z, w.prepCode, text, w.joinMode);
            w.Found(text);
        }
        break;
    case 'p':
        PrepositionRule(w);
        break;
    default:
        DefaultRule(w);
        break;
    }
}

// The preposition text goes in front of the group's first word.
void PlacePrepositionText(LevelWalk &w, int F) {
    if (w.prepText.empty())
        return;
    SentenceItem *item = Item(w.context, F);
    if (item == nullptr)
        return;
    // With the preposition "de", "@#" and a literal "#" stand for an empty word and become "de#";
    // a "#" with a paradigm becomes "de #", since a word will follow the blank.
    const std::string text = item->text;
    std::string joined;
    if (text == "#")
        joined = w.prepText + (item->paradigms[0] == kLiteral ? "#" : " #");
    else if (text == "@#")
        joined = w.prepText + "#";
    else
        joined = w.prepText + " " + text;
    // Cut before the copy, which also writes the closing zero.
    joined = joined.substr(0, kTextLimit);
    std::memcpy(item->text, joined.c_str(), joined.size() + 1);
}

void NounVisit(LevelWalk &w) {
    TranslationContext &context = w.context;
    TransferState &t = w.t;
    const int Z = w.Z;
    // The group's first word, before the rules may move the cursor past following groups.
    const int F = w.H(Z - 1) + 1;
    w.prepCode = 0;
    w.prepText.clear();
    const bool subject = Z == w.level.subjectGroup;
    // A subject takes no preposition unless an adverb or a conjunction stands before it. The first
    // group of the level has no neighbour inside it and is left to the branch below.
    if (w.first < Z && (!subject || In(w.C(Z - 1), "dj"))) {
        PreviousClassRule(w);
    } else if (Z == w.first && !subject && w.level.linkKind == 'n') {
        const int n = VerbGroupNumber(context, CurrentLevel(context));
        // Merged verb groups are counted back to the first: number 4 with one merged group gives
        // verb group 3.
        const int verb = HeadOf(context, VerbPos(context, n - MergedVerbGroups(context)));
        if (At(context, verb, 14) != 'i') {
            PrepositionText text = {};
            if (ItemPrepositionForCode(context, At(context, verb, 15), w.H(w.level.subjectGroup),
                                       w.prepCode, text))
                w.Found(text);
        }
    }
    if (w.K(Z, 2) != kE6) {
        if (w.C(Z) == 'n') {
            ApplyDEntreRules(context, w.Z, 0, w.clauseEnd, nullptr);
        } else {
            // Without a governing verb the modifiers agree by the default code.
            const char *code = t.governingVerbGroup < 0 ? DefaultCodeString()
                                                        : Code(context, w.H(t.governingVerbGroup));
            AgreeGroupModifiers(context, w.Z, w.clauseEnd, 0, code);
        }
    }
    // Placed only after the modifier rules, on the first word found before they could move the
    // cursor.
    PlacePrepositionText(w, F);
    w.prepText.clear();
    // When the rules left the cursor on an adverb or 'f' group, it steps back so that the loop's
    // own step lands there and the group gets its visit.
    if (In(w.C(w.Z), "df"))
        --w.Z;
    w.prepCode = 0;
    if (IsToutWord(w.K(w.Z, 2)) && Cls(context, w.H(w.Z) - 1) != ',')
        ApplyToutRule(context, w.Z);
}

void FunctionWordVisit(LevelWalk &w) {
    TranslationContext &context = w.context;
    const int Z = w.Z;
    const int subject = w.level.subjectGroup;
    // The word links the level only if the subject follows at once or after one adverb: for Z = 3,
    // subject group 4, or 5 with an adverb in 4. Otherwise it is left to the "ainsi" rule.
    if (subject != Z + 1 && !(subject == Z + 2 && w.C(Z + 1) == 'd')) {
        ApplyAinsiRule(context, Z, &w.t.negationBeforeVerb);
        return;
    }
    const int h = w.H(Z);
    Put(context, h, 0, 'j');
    verbgroup::ResolveGroupMarkers(context, h, ' ', true);
    if (At(context, h, 2) == 'f') {
        // The new link kind can change how the verb agrees, so the level's verb group and those
        // merged into it are agreed again, from the last back to the first.
        w.level.linkKind = kA3;
        const int n = VerbGroupNumber(context, CurrentLevel(context));
        for (int k = 0; k <= MergedVerbGroups(context); ++k)
            AgreeVerbGroupAt(context, VerbPos(context, n - k), 0, w.t.agreementPerson,
                             w.t.agreementNumber, w.t.agreementGender);
    }
    if (Sub(context, h) == kA8 && At(context, h, 4) == 'a' && w.C(Z - 1) == 'd')
        SetItemTranslation(context, h, kLiteral, 0, "comme");
}

void PrepositionVisit(LevelWalk &w) {
    TranslationContext &context = w.context;
    if (w.C(w.Z + 1) == 'j')
        return;
    if (At(context, w.H(w.Z + 1), 196) == 'c') {
        // The group behind moves in front of its preposition. With the preposition in 4, the moved
        // group ends in 4 and the preposition in 5; the cursor follows to 5, so the walk goes on
        // at 6 and does not visit the moved group.
        SwapClauseGroups(context, w.Z, w.Z + 1);
        CodeStringAt(context, static_cast<std::int16_t>(w.H(w.Z)))[173] = 'c';
        ++w.Z;
    }
    std::int16_t pending = w.t.pendingInfinitiveGroup;
    ChoosePreposition(context, w.Z, pending != 0 ? Code(context, w.H(pending)) : nullptr, pending,
                      w.clauseEnd);
    // Read after the choice, because the tests below compare the French text just chosen.
    const int p = w.H(w.Z);
    const int n = w.H(w.Z + 1);
    if (Valid(context, n) && Cls(context, n) == 'n') {
        const char *text = TextOf(context, p);
        const bool en = std::strcmp(text, "en#") == 0;
        const bool avec = std::strcmp(text, "avec#") == 0 && n == ValueOf(context, w.Z + 1) &&
                          w.K(w.Z + 1, 8) == 'a';
        if (en || avec)
            GPut(context, w.Z + 1, 9, 'X');
    }
    if (std::strcmp(TextOf(context, p), "sans#") == 0 && w.K(w.Z + 1, 9) == '0')
        GPut(context, w.Z + 1, 9, 'X');
}

void InfinitiveVisit(LevelWalk &w) {
    TranslationContext &context = w.context;
    TransferState &t = w.t;
    const int Z = w.Z;
    // The earlier infinitive is closed before it is replaced: a pronoun complement with code 'r'
    // is noted as its object, otherwise its markers are resolved with ' ' if it had a complement
    // and '1' if not.
    if (t.pendingInfinitiveGroup != 0) {
        const int pi = w.H(t.pendingInfinitiveGroup);
        const int lp = w.lastPrepGroup;
        if (lp != 0 && GCls(context, lp) == 'm' && GAt(context, lp, 6) == 'r')
            NoteObjectGroup(context, lp);
        else
            verbgroup::ResolveGroupMarkers(context, pi, lp != 0 ? ' ' : '1', true);
    }
    // Cleared so that the next noun group can take a preposition from the new infinitive.
    w.lastPrepGroup = 0;
    t.pendingInfinitiveGroup = static_cast<std::int16_t>(Z);
    if (Z != t.governingVerbGroup) {
        // The old governing verb is processed up to the group before this infinitive, which then
        // takes its place.
        if (t.governingVerbGroup >= 0)
            ProcessClauseVerb(context, t.governingVerbGroup, Z - 1, -1, -1);
        t.governingVerbGroup = static_cast<std::int16_t>(Z);
    }
    if (w.first >= Z)
        return;
    const int c = Z - 1;
    const int subject = w.level.subjectGroup;
    // No "pour" when the group before the infinitive is the level's subject and is itself of class
    // 'j', also with one adverb between them.
    if ((w.C(c) == 'j' && Z == subject + 1) ||
        (Z >= 2 && w.C(Z - 2) == 'j' && Z == subject + 2 && w.C(c) == 'd'))
        return;
    const int hc = w.H(c);
    if (Cls(context, hc) == 'm' && Sub(context, hc) == 'j') {
        // After such a pronoun a comma in front of the infinitive's first word takes the place of
        // "pour".
        AddCommaBeforeItem(context, hc + 1, context.clause.clauseStartItem);
        return;
    }
    if (In(w.S(Z), "je") || w.C(c) == 'c' || (w.C(c) == 'd' && w.C(Z - 2) == 'c'))
        return;
    // Passed as a copy of the right width and written back, so a changed mode reaches the later
    // groups.
    std::int16_t join = static_cast<std::int16_t>(w.joinMode);
    InsertPourBeforeInfinitive(context, Z, w.last, join, 'l', &t.negationBeforeVerb);
    w.joinMode = join;
}

void AdjectiveVisit(LevelWalk &w) {
    TranslationContext &context = w.context;
    const int Z = w.Z;
    if (w.K(Z, 6) == '5')
        TranslateCausalPreposition(context, Z);
    // The group the adjective depends on: for Z = 6 it is 5, or 4 when a 't' group or an adverb
    // with code 'd' stands between.
    const int i = w.C(Z - 1) == 't' || (w.C(Z - 1) == 'd' && w.K(Z - 1, 3) == 'd') ? Z - 2 : Z - 1;
    const int before = w.H(Z - 1);
    if (Cls(context, before) == 'd' && At(context, before, 4) == 'c')
        if (SentenceItem *item = Item(context, before))
            std::memcpy(item->text, "trop", 5);
    PrepositionText text = {};
    switch (w.C(i)) {
    case 'c':
        // The code from the previous adjective is kept, so in two coordinated adjectives the
        // second is shifted like the first.
        break;
    case 'e':
        PrepositionAfterParticiple(context, i + 1, w.prepCode, text);
        break;
    case 'g':
        PrepositionAfterGerund(context, i + 1, w.prepCode, text, w.joinMode);
        break;
    case 'n':
        if (w.S(i) == 'g')
            PrepositionAfterNoun(context, i + 1, w.prepCode, text, w.joinMode);
        else
            w.prepCode = 0;
        break;
    case 'p':
        if (w.K(i, 4) == 'h') {
            if (SentenceItem *item = Item(context, w.H(Z))) {
                const auto &b = Tables().bounds;
                // Only paradigms numbered between the adjective and the verb base get form 5; the
                // first zero ends the list.
                for (int k = 0; k < feframework::kRecordPairs && item->paradigms[k] != 0; ++k)
                    if (item->paradigms[k] > b.adjectiveBase && item->paradigms[k] < b.verbBase)
                        item->formCodes[k] = 5;
            }
        }
        break;
    default:
        w.prepCode = 0;
        break;
    }
    ShiftAdjectiveSlots(context, nullptr, Z, w.prepCode);
}

void RelativeVisit(LevelWalk &w) {
    TranslationContext &context = w.context;
    const int Z = w.Z;
    const int before = w.H(Z - 1);
    if (Z < 2 || Cls(context, before) != 'p' || At(context, before, 4) != 'h' ||
        w.level.linkKind != 'n')
        return;
    std::int16_t subject = 0;
    // The agreement values go straight into the transfer state, where later verb agreement in this
    // level reads them; the subject found is not kept.
    GetSubjectAgreement(context, w.first, w.H(Z), Z, &subject, &w.t.agreementNumber,
                        &w.t.agreementPerson, &w.t.agreementGender);
    if (SentenceItem *item = Item(context, w.H(Z)))
        item->formCodes[0] = 0;
}

void OtherVisit(LevelWalk &w) {
    TranslationContext &context = w.context;
    const int Z = w.Z;
    // The "tout" rule takes the place of the visit by class, unless a comma item stands just
    // before the head.
    if (IsToutWord(w.K(Z, 2)) && Cls(context, w.H(Z) - 1) != ',') {
        ApplyToutRule(context, Z);
        return;
    }
    switch (w.C(Z)) {
    case '0':
        if (In(w.S(Z), "l\xA8"))
            FunctionWordVisit(w);
        break;
    case 'p':
        PrepositionVisit(w);
        break;
    case 'i':
        InfinitiveVisit(w);
        break;
    case 'a':
        AdjectiveVisit(w);
        break;
    case 'd':
        ApplyAdverbRule(context, w.H(Z));
        if (Z >= 2 && w.C(Z - 1) == 't')
            GPut(context, Z - 1, 0, 'd');
        break;
    case kAF:
    case 'j':
    case kA1:
        RelativeVisit(w);
        break;
    default:
        break;
    }
}

} // namespace

// Works by refusal: each test returns where a comma would be doubled or out of place, and only
// what is left gets one. The limit is the item before which the search does not go.
void AddCommaBeforeItem(TranslationContext &context, int i, int limit) {
    if (!Valid(context, i))
        return;
    const auto text = [&](int k) { return std::string_view(TextOf(context, k)); };
    const auto empty = [&](int k) {
        const SentenceItem *item = Item(context, k);
        return text(k) == "@#" ||
               (text(k) == "#" && item != nullptr && item->paradigms[0] == kLiteral);
    };
    // The items before that say nothing in French are passed over.
    int k = i - 1;
    while (k > limit && empty(k))
        --k;
    const std::string_view own = text(i);
    const char first = own.empty() ? '\0' : own[0];
    // With limit 3 and items 4 and 5 empty, the search for item 6 ends at 3: nothing is said
    // before it, so no comma is due. An item that is or begins with punctuation needs none either,
    // apart from a hyphen with code 'r'.
    if (Cls(context, i) == ',' || At(context, i, 12) == ',' || In(first, ",.!;:?()<{[/\"'") ||
        (first == '-' && At(context, i, 13) != 'r') || k <= limit)
        return;
    const std::string_view before = text(k);
    // The nearest item that says something is itself a punctuation mark, its text beginning with
    // its own class.
    if (!before.empty() && In(before[0], ",.'!;:?()<{[/-\"") && before[0] == Cls(context, k))
        return;
    const std::string_view twoBack = text(i - 2);
    if (i > limit + 2 && twoBack.size() == 2 && In(twoBack[0], ",.!;:?()<{[/-") &&
        twoBack[1] == '#' && text(i - 1) == "@#")
        return;
    if (In(Cls(context, i - 1), "c,") ||
        (In(Cls(context, i - 2), "c,") && Cls(context, i - 1) == 'd'))
        return;
    // For these items the request is only recorded in code position 19; the text stays as it is.
    if ((first == '-' || first == '@') && At(context, i, 13) == 'r') {
        if (At(context, i, 19) != 'r')
            Put(context, i, 19, 'r');
        return;
    }
    // The cast matters: where char is signed, the byte 0xEF would be negative and never equal the
    // constant.
    if (Cls(context, i - 1) == 'n' && static_cast<unsigned char>(At(context, i - 1, 8)) == 0xEF)
        return;
    if ((Cls(context, i) == 'j' || static_cast<unsigned char>(Cls(context, i)) == 0xAF) &&
        HasInnerComma(std::string(own).c_str()) != 0)
        return;
    if ((text(i - 1) == "-#" && static_cast<unsigned char>(At(context, i, 2)) != 0xE2) ||
        text(i - 1) == ",#")
        return;
    if (text(i - 1) != "@#") {
        if (first == '@')
            SetItemTranslation(context, i, kLiteral, 0, ", ");
        else
            // The comma's blank is the protected joining blank (byte 1).
            verbgroup::PrefixGroupTexts(context, i, ",\x01", 0);
    } else if (i - 1 > limit + 1) {
        // An empty item just before takes the comma as its own text, but not the first item after
        // the limit: with limit 3, item 4 is left alone.
        SetItemTranslation(context, i - 1, kLiteral, 0, ", ");
    }
}

void WalkLevelGroups(TranslationContext &context, int first, int last, int clauseEnd) {
    LevelWalk w{context, context.transfer, Current(context), first, last, clauseEnd, 0, 0, {}, 0,
                0};
    context.walk.openerValue = 0;
    const int groups = GroupCount(context);
    // The lower bound is tested on each round, because the visits may move the cursor.
    for (w.Z = static_cast<std::int16_t>(first); w.Z <= last && w.Z <= groups && w.Z >= 1; ++w.Z) {
        const int h = w.H(w.Z);
        // A head already marked 'L' was visited before, for example in an earlier walk over the
        // same groups, and a second visit would add its words again.
        if (!Valid(context, h) || At(context, h, 25) == 'L')
            continue;
        Put(context, h, 25, 'L');
        if (w.K(w.Z, 2) == ',') {
            // This code asks for a comma on both sides: before the group's first word and before
            // the item after its head.
            AddCommaBeforeItem(context, w.H(w.Z - 1) + 1, context.clause.clauseStartItem);
            AddCommaBeforeItem(context, h + 1, context.clause.clauseStartItem);
        }
        // Set before the visit, since the "ainsi" rule and the insertion of "pour" are handed this
        // flag. A noun group, or one after a coordinator, sets it only as subject if it is a noun
        // group; other groups need no coordinator before them unless they are the subject.
        if (w.K(w.Z, 2) == 'f' &&
            ((w.C(w.Z) != 'n' && w.C(w.Z - 1) != 'c') || w.Z == w.level.subjectGroup))
            w.t.negationBeforeVerb = 1;
        if (In(w.C(w.Z), "nm"))
            NounVisit(w);
        else
            OtherVisit(w);
    }
}

} // namespace efxlat
