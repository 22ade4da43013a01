/*
 * Settles a class-'j' word ("how", "what", "whether" and the like) and commits either that word or
 * the verb it governs. HandleClassJ copies the caller's walk position and clause verb into a
 * JRules, whose methods update them, and copies them back at the end. The mark 't' at code
 * position 5 selects InfinitiveMarker, anything else OtherItems; when the chosen one returns
 * false, Conjunctions decides. Conjunctions narrows the translation groups or fixes the text
 * first, then opens a clause where one is needed and commits last. MarkSubjectPronoun is shared
 * with the rules for "that".
 */
#include "wordclass/class_j.h"

#include "clause/level_group_walk.h"
#include "frame/clause_state.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "wordclass/class_g.h"
#include "wordclass/homonyms_xyz.h"
#include "wordclass/item_code_access.h"
#include "wordclass/rule_helpers.h"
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

// The accented texts are converted to code page 850 at compile time. Unaccented ones such as "qui"
// are passed as plain literals, since ASCII characters have the same bytes there.
constexpr auto kAQui = platform::oem850("à qui");
constexpr auto kOu = platform::oem850("où");
constexpr auto kBranche = platform::oem850("branché");
constexpr auto kDebranche = platform::oem850("débranché");
constexpr char kA1 = '\xA1';
constexpr char kE7 = '\xE7';
// One byte less than the code area, so that the zero-initialised last byte of a Template survives
// the copy and ends the string.
constexpr std::size_t kCodeBytes = feframework::kCodeAreaSize - 1;
// The classes after which a wh-word keeps its own reading ("how" before a verb, a pronoun,
// an adverb ...).
constexpr char kFollowers[] = "vtmspcjf\xAF"
                              "d,";
constexpr char kQuestionMarkers[] = "}_\xF8\\";

bool IsQuote(char c) {
    return c == '"';
}

// Commits item k with the code it already holds, so changes made with PutCode must come first. An
// item without a code is left alone.
void CommitOwn(TranslationContext &context, int value, int k) {
    if (const char *code = CodeOf(context, k))
        CommitItem(context, code, value, k);
}

// The template a 'j' word builds: the default code, "ij" for an infinitive group.
struct Template {
    char code[feframework::kCodeAreaSize] = {};
    Template() { std::memcpy(code, DefaultCodeString(), kCodeBytes); }
    // Positions 28 and 29 come from the last item of the group, because the template stands for
    // the whole group once it is committed there.
    void MarksFrom(const TranslationContext &context, int k) {
        code[28] = C(context, k, 28);
        code[29] = C(context, k, 29);
    }
};

// Working state for one 'j' word. walk and cv start as copies of the caller's values and may move
// forward, while start is the position just before the clause's first item. openerClass and
// openerValue may be null.
struct JRules {
    TranslationContext &context;
    int walk;
    std::int16_t cv;
    char *openerClass;
    int start;
    std::int16_t *openerValue;

    // Returns true when the item has been dealt with.
    bool InfinitiveMarker(int i);
    bool OtherItems(int i);
    void Conjunctions();
    // Commits the group at its verb e with the position of the wh-word i as value, then makes e
    // both the walk position and the clause verb, so the caller goes on after the verb.
    void InfinitiveCommit(Template &t, int i, int e) {
        t.MarksFrom(context, e);
        CommitItem(context, t.code, i, e);
        walk = e;
        cv = I16(e);
    }
    // OpenClause needs variables for the opener's class and value. If the caller gave none, local
    // ones are used and dropped on return.
    void Open() {
        char scratchClass = '0';
        std::int16_t scratchValue = 0;
        OpenClause(context, context.clause.clauseCount,
                   openerClass != nullptr ? *openerClass : scratchClass,
                   openerValue != nullptr ? *openerValue : scratchValue);
    }
};

// "to" after a wh-word: the verb it introduces takes the infinitive-group template, with the
// wh-word's position as its sequence value.
bool JRules::InfinitiveMarker(int i) {
    AddCommaBeforeItem(context, i, start);
    Template t;
    t.code[0] = 'i';
    t.code[1] = 'j';
    int b = i;
    // One adverb may stand between the marker and the verb. With i = 4 and an adverb at 5, b is 5
    // and the verb is looked for at e = 6; without the adverb, e is 5.
    if (Cls(context, i + 1) == 'd') {
        b = i + 1;
        walk = b;
    }
    const int e = b + 1;
    const char ce = Cls(context, e);
    const char se = Sub(context, e);
    if (ce == 'v' && (se == '1' || se == '6')) {
        // "to be" and "to have": the participle after them goes with the group.
        walk = b + 2;
        const char after = Cls(context, b + 2);
        int last = b + 2;
        // With "to be" the participle or -ing form supplies the features of the group. The 'a' at
        // position 5 is set for 'z' and 'e' but not for 'g', which keeps an -ing form apart from a
        // participle.
        if (se == '1' && InSet(after, "zge")) {
            AdjustGroupFormCodes(context, b + 2, 0);
            if (after != 'g')
                t.code[5] = 'a';
            MergeItemFeatures(context, t.code, b + 2);
            NormalizeNegationMark(t.code);
        } else if (se == '6' && InSet(after, "ze")) {
            AdjustGroupFormCodes(context, b + 2, 0);
            t.code[6] = 'p';
            MergeItemFeatures(context, t.code, b + 2);
        } else {
            // No participle follows, so the verb stands for itself: its features are set by hand
            // and both walk and last fall back from b + 2 to b + 1, leaving the next item for the
            // normal walk.
            if (se == '1') {
                t.code[15] = 's';
                t.code[13] = 'r';
            } else {
                t.code[15] = 't';
            }
            t.code[18] = 't';
            walk = b + 1;
            last = b + 1;
        }
        t.MarksFrom(context, last);
        CommitItem(context, t.code, i, last);
        cv = I16(walk);
        return true;
    }
    // This verb gets a fixed text and hand-set features; nothing is merged from the item.
    if (ce == 'v' && se == '5') {
        t.code[15] = 't';
        t.code[18] = 't';
        walk = e;
        SetText(context, e, "f", 213, 41);
        t.MarksFrom(context, e);
        CommitItem(context, t.code, i, e);
        cv = I16(e);
        return true;
    }
    if (ce == 'v') {
        MergeItemFeatures(context, t.code, e);
        NormalizeNegationMark(t.code);
    } else if (ce == 'y') {
        // The 'y' item is reduced before the merge, so the template takes its features from the
        // reading that was kept.
        KeepReadingV(context, I16(e));
        MergeItemFeatures(context, t.code, e);
        NormalizeNegationMark(t.code);
    } else if (ce == 'z') {
        AdjustGroupFormCodes(context, e, 41);
        MergeItemFeatures(context, t.code, e);
    } else {
        return false;
    }
    InfinitiveCommit(t, i, e);
    return true;
}

// A 'j' word before the infinitive particle, and "on"/"off" as a participle ("switched on").
bool JRules::OtherItems(int i) {
    if (Cls(context, i + 1) == '=') {
        // After a preposition the groups are narrowed but the sub-class stays. In the other case
        // it is also reset to '0' once the sub-class has chosen which groups to keep. Both paths
        // then commit the word without opening a clause.
        if (Cls(context, i - 1) == 'p') {
            ResolveAfterPreposition(context, i, CodeOf(context, i));
        } else {
            if (Sub(context, i) == 'h') {
                KeepLiteralGroups(context, i);
                PutCode(context, i, 1, '0');
            }
            if (Sub(context, i) == kA1) {
                KeepNounVariants(context, I16(i));
                PutCode(context, i, 1, '0');
            }
        }
        CommitOwn(context, i, i);
        return true;
    }
    const char sub = Sub(context, i);
    if (sub != '0' && sub != kA8)
        return false;
    if (Cls(context, i + 1) == 'g') {
        CommitOwn(context, i, i);
        return true;
    }
    if (sub != kA8)
        return false;
    const char c1 = Cls(context, i + 1);
    const char c2 = Cls(context, i + 2);
    // Three shapes count as a participle: a 'z' or 'e' item at once, a 'p' item marked 'c' or 'l'
    // before a comma, semicolon, conjunction or 'j' word, and an adjective-like item before one of
    // the listed classes.
    const bool shape = InSet(c1, "ze") ||
                       (c1 == 'p' && InSet(C(context, i + 1, 4), "cl") && InSet(c2, ",;cj")) ||
                       ((c1 == 'a' || Sub(context, i + 1) == 'v') && InSet(c2, ".,pdv0="));
    // A noun-like item in second place rules out the participle reading even when the shape fits,
    // as the word then belongs to that noun.
    if (!shape || InSet(c2, "nxy") || Sub(context, i + 2) == '8')
        return false;
    if (c1 == 'p') {
        // The "on" or "off" item itself becomes the participle: mark 'c' gives «débranché», 'l'
        // gives «branché». With i = 3, item 4 is rewritten and walk becomes 5; in the other shapes
        // walk stops at 4.
        const bool off = C(context, i + 1, 4) == 'c';
        SetText(context, i + 1, off ? kDebranche.data() : kBranche.data(), 61, 1);
        PutCodeText(context, i + 1, "av000000000", 11);
        walk = i + 2;
    } else {
        walk = i + 1;
    }
    CommitParticipleClause(context, &walk, i);
    return true;
}

void JRules::Conjunctions() {
    // m, prev and next are read once, but the sub-class and the marks are read afresh at each
    // step, because an earlier step may have rewritten them and so switched off a later one.
    const int m = walk;
    const char prev = Cls(context, m - 1);
    const char next = Cls(context, m + 1);
    const bool atStart = m == start + 1;
    if (Sub(context, m) == 'h') {
        if (prev == 't') {
            KeepAdjectiveVariants(context, I16(m));
        } else if ((atStart || IsQuote(prev) || prev == ',') && next == 't' &&
                   C(context, m + 1, 3) == 'e') {
            // "what a ...": the word is a determiner before the article's adjective.
            KeepAdjectiveVariants(context, I16(m));
            // Rewriting the code also clears the sub-class and the mark at position 4, so the
            // later tests on those two positions no longer match this word.
            PutCodeText(context, m, "s00000000", 9);
            PutCodeText(context, m + 1, "a00000000", 9);
        } else if (!InSet(next, kFollowers) &&
                   !(next == 'n' && InSet(C(context, m + 1, 29), "CL")) &&
                   !((next == 'n' && C(context, m + 1, 160) == 'r') ||
                     C(context, m + 1, 27) == 'N' ||
                     (next == '0' && InSet(Sub(context, m + 1), "stqrlnpc")) ||
                     (next == 'z' && Cls(context, m + 2) != 'n'))) {
            // Reached when the next item is not one that lets the word keep its own reading.
            // Before the infinitive particle the word is committed here and opens no clause.
            if (next == '=') {
                KeepLiteralGroups(context, m);
                PutCode(context, m, 1, '0');
                CommitOwn(context, m, m);
                return;
            }
            // A verb before the word and another two items after it keep the literal groups.
            // Otherwise the adjective variants are kept, except before a quote, closing
            // punctuation or a noun with one of the two marks, where the groups stay as they are.
            if (InSet(prev, "vi") && Cls(context, m + 2) == 'v') {
                KeepLiteralGroups(context, m);
            } else if (!((next == 'n' &&
                          (C(context, m + 1, 8) == 'g' || C(context, m + 1, 5) == 'P')) ||
                         IsQuote(next) || InSet(next, ".!?:;"))) {
                KeepAdjectiveVariants(context, I16(m));
            }
        } else {
            // Here the next item does support the word's own reading. A form of "be" after a word
            // that opens its clause gets «comment» before a determiner or noun, but the literal
            // groups stay when both the verb and the article carry 'e' in the tested positions.
            const bool be = Sub(context, m + 1) == '1';
            const bool opens = atStart || prev == 'c';
            const char after = Cls(context, m + 2);
            if (be && C(context, m + 1, 5) == 'e' && opens && after == 't' &&
                C(context, m + 2, 3) == 'e') {
                KeepLiteralGroups(context, m);
            } else if (be && opens &&
                       (InSet(after, "tsn") || (after == 'a' && C(context, m + 1, 5) != 'e'))) {
                SetText(context, m, "comment", kLiteral, 0);
            } else if (InSet(Cls(context, m), "vz")) {
                SetText(context, m, "qui", kLiteral, 0);
            } else {
                KeepLiteralGroups(context, m);
            }
        }
    }
    if (Sub(context, m) == kA1) {
        if (next == 'x' && C(context, m + 1, 6) == '5') {
            // With the sub-class cleared, the search for a subject pronoun further down is skipped
            // for this word.
            PutCode(context, m, 1, '0');
            SetText(context, m, "qui", kLiteral, 0);
            KeepReadingV(context, I16(m + 1));
        } else if ((QuestionFollows(context, m) != 0 && next == 'v') || prev == 'p') {
            KeepQuestionMarkedGroups(context, m);
        } else if ((next == 'p' && C(context, m + 1, 4) == 'h') ||
                   (next == 's' && Sub(context, m + 1) == '3')) {
            KeepQuestionMarkedGroups(context, m);
        } else if (QuestionFollows(context, m) != 0 || !InSet(next, "vz")) {
            // Either a question follows or the next item is no verb. If the word also ends its
            // group, its noun variants are dropped afterwards.
            ResolveGroupMarkers(context, m, ' ', true);
            if (IsGroupEndAfter(context, m) != 0)
                DropNounVariants(context, I16(m));
        } else {
            // A verb follows directly and there is no question, so the word is the subject of that
            // verb: «qui».
            SetText(context, m, "qui", kLiteral, 0);
        }
    }
    // "whether ... or": the first word becomes the conjunction «ou» of the pair.
    if (C(context, m, 4) == 'w' && Cls(context, m + 2) == 'c' && C(context, m + 2, 4) == 'e') {
        // The second conjunction must stand exactly two items on, so with the word at 5 it is
        // looked for at 7. Clearing position 4 keeps the later tests on that mark from matching.
        PutCode(context, m, 4, '0');
        PutCode(context, m, 0, 'c');
        SetText(context, m, "ou", kLiteral, 0);
    }
    // The call is made for the mark it leaves on the pronoun; its result is not needed here.
    if (InSet(Sub(context, m), "\xA1r"))
        MarkSubjectPronoun(context, m, start);
    if (C(context, m, 4) == kE7 && next == ',' && C(context, m, 29) == 'L' &&
        QuestionFollows(context, m) == 0) {
        // "Well, ..." at the head of a sentence part: an adverb that opens nothing.
        PutCode(context, m, 0, 'd');
        SetText(context, m, "eh bien", kLiteral, 0);
        CommitOwn(context, m, m);
        return;
    }
    if (C(context, m, 4) == kE7 && next == 'f' && InSet(Cls(context, m + 2), "vy")) {
        // The verb two items on is committed instead of the word, as an infinitive with its own
        // position as value. The class 'i' is written after the merge, so it holds whatever the
        // merge copied.
        KeepVerbVariants(context, I16(m + 2));
        Template t;
        MergeItemFeatures(context, t.code, m + 2);
        t.code[0] = 'i';
        walk = m + 2;
        CommitItem(context, t.code, m + 2, m + 2);
        return;
    }
    // This comes after the group selection so that a fixed text replaces whatever was chosen
    // above. A word that stands first in its clause opens no further one.
    SetWhQuestionTexts(context, m);
    if (!atStart)
        Open();
    CommitOwn(context, m, m);
}

} // namespace

void KeepLiteralGroups(TranslationContext &context, int k) {
    // The two bounds lie one to each side of the literal paradigm: 31999 and 32001 around 32000.
    SelectVariantsByParadigm(context, k, kLiteral - 1, kLiteral + 1, '1');
}

// The code is passed in and tested, but the groups narrowed are those of item k, so both must
// belong to the same item. A null code changes nothing.
void ResolveAfterPreposition(TranslationContext &context, int k, const char *code) {
    if (code == nullptr)
        return;
    if (code[1] == 'h')
        KeepLiteralGroups(context, k);
    else if (code[1] == kA1)
        KeepAdjectiveVariants(context, I16(k));
}

void KeepQuestionMarkedGroups(TranslationContext &context, int k) {
    KeepGroupsWithAnyMarker(context, k, kQuestionMarkers, 0);
}

// The first matching case wins, so «à qui» goes before «où». A word that fits no case keeps its
// text.
void SetWhQuestionTexts(TranslationContext &context, int k) {
    if (!Valid(context, k))
        return;
    const char prev = Cls(context, k - 1);
    if (Sub(context, k) == 'w' && QuestionFollows(context, k) != 0)
        SetText(context, k, kAQui.data(), kLiteral, 0);
    else if (C(context, k, 4) == 't' && k >= 2 &&
             ((prev == 'n' && C(context, k - 1, 6) == 't') ||
              (prev == 'd' && Sub(context, k - 1) == 't')))
        SetText(context, k, kOu.data(), kLiteral, 0);
    else if (C(context, k, 4) == 'p' && prev == 'p')
        SetText(context, k, "qui", kLiteral, 0);
}

int MarkSubjectPronoun(TranslationContext &context, int e, int start) {
    static constexpr char kPronoun[] = "m";
    const ClauseState &clause = context.clause;
    const int groups = clause.boundaryCount;
    int d = 3;
    for (;;) {
        // The search begins three items back, which leaves room for the pronoun, its verb and one
        // more item before e.
        const int p = FindNeighbourByFeature(context, e, d, 15, 1, 1, kPronoun);
        if (p == 0)
            return 0;
        const bool heads = p == start + 1 ||
                           (Valid(context, p - 1) &&
                            (InSet(Cls(context, p - 1), ",c") || IsQuote(Cls(context, p - 1)))) ||
                           Sub(context, p - 1) == 'j';
        // The pronoun must head its clause and have a verb with 'r' or 'i' at position 13 right
        // after it, and e must not follow a preposition.
        if (Sub(context, p) == '3' && Cls(context, p + 1) == 'v' &&
            InSet(C(context, p + 1, 13), "ri") && heads && Cls(context, e - 1) != 'p') {
            // One adverb after the verb is skipped: with the pronoun at 4 and the verb at 5, f is
            // 7 if item 6 is an adverb, otherwise 6.
            const int f = Cls(context, p + 2) == 'd' ? p + 3 : p + 2;
            // With several boundaries the last one has to be set. The capacity test comes before
            // the access and keeps the index inside the table.
            const bool lastGroupSet =
                groups == 1 || (groups > 1 && groups <= kBoundaryCapacity &&
                                clause.boundary[static_cast<std::size_t>(groups - 1)] != 0);
            const char cf = Cls(context, f);
            const bool follower = (InSet(cf, "ps") && Sub(context, f) != '3') ||
                                  (cf == 'f' && InSet(Cls(context, f + 1), "pst")) ||
                                  (Sub(context, e) == 'r' && IsPronounRmOrNounP(context, f) != 0);
            if ((lastGroupSet && follower) || (groups == 2 && cf == 'j')) {
                PutCode(context, p, 14, 'C');
                return 1;
            }
        }
        // The search goes on one item beyond the rejected pronoun: with e = 10 and p = 6, d
        // becomes 5 and item 5 is next. A distance above 14 ends it.
        d = e - p + 1;
        if (d > 14)
            return 0;
    }
}

void HandleClassJ(TranslationContext &context, int *i, std::int16_t *clauseVerbItem,
                  char *openerClass, int clauseStart, std::int16_t *openerValue) {
    if (i == nullptr)
        return;
    // Without a clause verb from the caller, 0 is used. An invalid item leaves the walk position
    // and the clause verb as they came in.
    JRules r{context,     *i,          clauseVerbItem != nullptr ? *clauseVerbItem : I16(0),
             openerClass, clauseStart, openerValue};
    const int item = *i;
    bool done = false;
    if (Valid(context, item)) {
        if (C(context, item, 5) == 't')
            done = r.InfinitiveMarker(item);
        else
            done = r.OtherItems(item);
        if (!done)
            r.Conjunctions();
    }
    *i = r.walk;
    if (clauseVerbItem != nullptr)
        *clauseVerbItem = r.cv;
}

} // namespace efxlat
