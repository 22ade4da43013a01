/*
 * Decides what "that" is at item i: the conjunction «que», a relative, the determiner «ce», or a
 * pronoun such as «cela». HandleClassAF builds a ThatRules, and Run tries its cases in a fixed
 * order in which the first match wins, so each test relies on the earlier ones having failed.
 * AfterVerb, NotBeforeTas and RelativeRule settle what Run leaves to them. An outcome with a
 * sub-clause goes through Open, which opens the clause and commits; the demonstrative functions
 * commit without opening one. MakeConjunctionQue only rewrites the code, so its callers go on to
 * Open.
 */
#include "wordclass/class_that.h"

#include "frame/clause_state.h"
#include "frame/construction_groups.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "wordclass/class_cdp.h"
#include "wordclass/class_j.h"
#include "wordclass/item_code_access.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <cstring>

namespace efxlat {

using namespace verbgroup;

namespace {

using itemcodes::C;
using itemcodes::Cls;
using itemcodes::InSet;
using itemcodes::Sub;

constexpr char kA1 = '\xA1';
constexpr char kE4 = '\xE4';
constexpr std::int16_t kCelaParadigm = 338;
constexpr std::int16_t kCeParadigm = 82;
// The classes that may stand between the clause start and a "that" that heads the clause.
constexpr char kOpeners[] = ",d\xE9\"'";
// The noun marks before which "that" is a determiner (time, manner and "times" nouns).
constexpr char kDeterminedNounMarks[] = "\xA1\xA3"
                                        "bay\xE8\xEF\xE4";

// The position after the last item of the clause the walk is in: the current entry of the
// clause-end table, the position after the chunk when the table has no entry left.
int ClauseEnd(const TranslationContext &context) {
    // A cursor outside the table and an entry of 0 both mean that no end is known. With 12 items
    // the result is then 13, so the clause runs to the end of the chunk.
    const int cursor = context.walk.clauseEndCursor;
    if (cursor < 1 || cursor >= static_cast<int>(context.presyntax.clauseEnds.size()))
        return context.itemCount + 1;
    const int end = context.presyntax.clauseEnds[static_cast<std::size_t>(cursor)];
    return end > 0 ? end : context.itemCount + 1;
}

void CommitOwn(TranslationContext &context, int k) {
    if (const char *code = CodeOf(context, k))
        CommitItem(context, code, k, k);
}

// Class 'i' counts as well as 'v', since the class-'j' rules give it to the infinitive groups they
// build.
bool IsVerb(const TranslationContext &context, int k) {
    return InSet(Cls(context, k), "vi");
}

// State for one "that" at item i. start is the position just before the clause's first item, and a
// cv of 0 or less means that the clause has no verb yet. Unlike in the class-'j' rules, no
// position moves here.
struct ThatRules {
    TranslationContext &context;
    int i;
    int start;
    int cv;
    char *openerClass;
    std::int16_t *openerValue;

    // Unlike the method of the same name for 'j' words, this one also commits the item, so the
    // code and text must be final before the call.
    void Open() {
        char scratchClass = '0';
        std::int16_t scratchValue = 0;
        OpenClause(context, context.clause.clauseCount,
                   openerClass != nullptr ? *openerClass : scratchClass,
                   openerValue != nullptr ? *openerValue : scratchValue);
        CommitOwn(context, i);
    }
    void Cela() { SetDemonstrativePronoun(context, i, kCelaParadigm, 1, "cela"); }
    void Relative(const char *text) {
        PutCode(context, i, 0, 'j');
        PutCode(context, i, 1, kA1);
        SetText(context, i, text, kLiteral, 0);
        Open();
    }
    // The first -ing word after the clause verb (within the clause) and before "that".
    int FirstGBeforeThat() const {
        // The scan begins after the clause verb or the clause start, whichever is later: with
        // start = 2, cv = 4 and i = 9 it covers items 5 to 8. The result 0 means none was found.
        for (int k = std::max(cv, start) + 1; k < i; ++k)
            if (Cls(context, k) == 'g')
                return k;
        return 0;
    }
    bool AtClauseStart() const {
        // If "that" is the first item, at start + 1, the loop has nothing to check and the answer
        // is true.
        for (int k = start + 1; k < i; ++k)
            if (!InSet(Cls(context, k), kOpeners))
                return false;
        return true;
    }
    void Run();
    void AfterVerb();
    void NotBeforeTas();
    void RelativeRule();
};

void ThatRules::Run() {
    const char prev = Cls(context, i - 1);
    const char next = Cls(context, i + 1);
    // Written before any case is tried, so that all outcomes carry it. The code strings written
    // later have at most 11 characters and do not reach this position.
    PutCode(context, i, 192, 'b');
    if (AtClauseStart()) {
        // At the head of a clause the next item decides: a pronoun, an article or a marked adverb
        // means that a clause follows, a noun or adjective makes "that" its determiner.
        if (InSet(next, "mt") || (next == 'd' && C(context, i + 1, 3) == 'l')) {
            PutCode(context, i, 0, 'j');
            PutCode(context, i, 5, 'p');
            Open();
        } else if (InSet(next, "na") || Sub(context, i + 1) == '8') {
            SetDemonstrativeDeterminer(context, i);
        } else {
            ChooseCeOrCela(context, i);
        }
        return;
    }
    if (i > 1 && prev == 'n' && C(context, i - 1, 5) == kE4) {
        // The word becomes a relative here without a fixed text, unlike in Relative(), so its
        // translation stays open.
        PutCode(context, i, 0, 'j');
        PutCode(context, i, 1, kA1);
        Open();
        return;
    }
    if (Valid(context, i + 1) && Sub(context, i + 1) == 'q' && C(context, i + 1, 4) == kA8) {
        // "that much": the degree adverb «si».
        PutCodeText(context, i, "d0000000", 8);
        SetText(context, i, "si", kLiteral, 0);
        Open();
        return;
    }
    if (NoClauseFollows(context, i) != 0) {
        // "Who is that man?": before a noun of no clause of its own "that" is its
        // determiner.
        if (next == 'n')
            SetDemonstrativeDeterminer(context, i);
        else
            ChooseCeOrCela(context, i);
        return;
    }
    const char prev2 = Cls(context, i - 2);
    // The governing mark is at position 16 on a verb and at 9 on an -ing word. The verb may stand
    // one item further back, and with the mark 'c' that item must be a pronoun, as in "told him
    // that".
    if ((IsVerb(context, i - 1) && C(context, i - 1, 16) == 'b') ||
        (IsVerb(context, i - 2) && C(context, i - 2, 16) == 'b') ||
        (IsVerb(context, i - 2) && C(context, i - 2, 16) == 'c' && prev == 'm') ||
        (prev == 'g' && C(context, i - 1, 9) == 'b')) {
        // After a reporting verb.
        if (Valid(context, i + 1) && next == 'v') {
            // A verb right after "that" has it as its subject, so there is no conjunction even
            // after a reporting verb.
            Cela();
            return;
        }
        MakeConjunctionQue(context, i);
        // The governing verb's own translation is also fitted to the que-clause. The nearer verb
        // is preferred when both places hold one.
        if (IsVerb(context, i - 1))
            SelectGroupForType(context, i - 1, 1);
        else if (IsVerb(context, i - 2))
            SelectGroupForType(context, i - 2, 1);
        Open();
        return;
    }
    if (i > 2 && prev == 'p' && prev2 == 'a') {
        ChooseCeOrCela(context, i);
        return;
    }
    const int G = FirstGBeforeThat();
    // The governing word may be the one just before, the clause verb at any distance, or an
    // earlier -ing word, which is why the clause verb and G are consulted as well as prev.
    const bool governed = (IsVerb(context, i - 1) && InSet(C(context, i - 1, 16), "hiavtg")) ||
                          (cv > 0 && InSet(C(context, cv, 16), "cb")) ||
                          (InSet(prev, "an") && InSet(C(context, i - 1, 5), "nghj")) ||
                          (prev == 'g' && InSet(C(context, i - 1, 9), "hiavtg")) ||
                          (prev == 's' && C(context, i - 1, 4) == 's') ||
                          (G > 0 && C(context, G, 9) == 'c');
    if (governed) {
        // A conjunction after a word that governs a que-clause.
        if (!((next == 'd' && InSet(Cls(context, i + 2), "vz")) || InSet(next, "vz"))) {
            if (IsVerb(context, i - 1))
                SelectGroupForType(context, i - 1, 1);
            else if (G > 0 && C(context, G, 9) == 'c')
                SelectGroupForType(context, G, 1);
            MakeConjunctionQue(context, i);
        }
        // When a verb form follows directly or behind one adverb, the word has kept its code, and
        // the clause is opened all the same.
        Open();
        return;
    }
    // A verb marked 'p' takes the conjunction unless a noun, an adjective or a similar item
    // follows, which could make "that" a determiner. Its mark then becomes 't', one of the marks
    // that the rule above accepts as governing.
    if (IsVerb(context, i - 1) && C(context, i - 1, 16) == 'p' &&
        ((!InSet(next, "nay") && Sub(context, i + 1) != '8') || Sub(context, i + 1) == 'g')) {
        MakeConjunctionQue(context, i);
        PutCode(context, i - 1, 16, 't');
        Open();
        return;
    }
    // A verb that reaches this point matched none of the governing cases above.
    if (IsVerb(context, i - 1)) {
        AfterVerb();
        return;
    }
    // For patterns such as "it is clear that": the call marks the pronoun, while "that" keeps its
    // own code and opens the clause.
    if (MarkSubjectPronoun(context, i, start) != 0) {
        Open();
        return;
    }
    if (prev == 'n' && next == 'z') {
        Relative("qui");
        return;
    }
    if (((InSet(prev, "an") || Sub(context, i - 1) == '8') &&
         InSet(C(context, i - 1, 5), "a\xA1\xA3")) ||
        (prev == 'e' && C(context, i - 1, 18) == 't')) {
        MakeConjunctionQue(context, i);
        Open();
        return;
    }
    // Nothing before the word has claimed it, so the noun after it may now take it as determiner.
    if (((next == 'n' && C(context, i + 1, 3) == 'e') || Sub(context, i + 1) == '8') &&
        InSet(C(context, i + 1, 5), kDeterminedNounMarks)) {
        SetDemonstrativeDeterminer(context, i);
        return;
    }
    if (next == 'j' && prev != 'v') {
        // "That" before a relative is the antecedent, as in "that which", and becomes «ce». Before
        // other 'j' words it is a conjunction.
        if (Sub(context, i + 1) == kA1) {
            SetDemonstrativePronoun(context, i, 87, 1, "ce");
            return;
        }
        MakeConjunctionQue(context, i);
        Open();
        return;
    }
    if (next == 'm' && InSet(C(context, i + 1, 4), "mr") && prev != 'p') {
        MakeConjunctionQue(context, i);
        Open();
        return;
    }
    if (next == 'c') {
        Cela();
        return;
    }
    // The relative reading needs at least three items between the clause start and "that": with
    // start = 0 it is considered from i = 4 on. It also needs a verb form two or three items
    // ahead.
    if (prev == 'p' || InSet(Sub(context, i - 1), "l\xA8")) {
        // After a preposition.
        if (InSet(next, "vzx") || i < start + 4) {
            ChooseCeOrCela(context, i);
        } else if (ThatTakesNounGroup(context, i) == 0) {
            SetDemonstrativeDeterminer(context, i);
        } else if (InSet(Cls(context, i + 2), "vzx") ||
                   (InSet(Cls(context, i + 3), "vzx") && Cls(context, i + 2) != 'c')) {
            // NoObjectAfter chooses between the subject form «qui» and the object form «que».
            Relative(NoObjectAfter(context, i) != 0 ? "qui" : "que");
        } else {
            ChooseCeOrCela(context, i);
        }
        return;
    }
    if (prev == 'j') {
        ChooseCeOrCela(context, i);
        return;
    }
    if (prev == 'm') {
        // The mark at position 6 of the pronoun separates a relative with the fixed text «qui»
        // from a plain clause opener whose text is left as it is.
        const char g = C(context, i - 1, 6);
        if (g == 'f') {
            PutCode(context, i, 0, 'j');
            PutCode(context, i, 1, 'r');
            SetText(context, i, "qui", kLiteral, 0);
            Open();
            return;
        }
        if (g == 'm' || g == 'b') {
            PutCode(context, i, 0, 'j');
            PutCode(context, i, 1, 'j');
            Open();
            return;
        }
    }
    if (IsItemClassTas(context, i + 1) == 0) {
        NotBeforeTas();
        return;
    }
    // What is left stands before an article, adjective or determiner. After a conjunction it is
    // rewritten as «que»; elsewhere it opens the clause with the code it has.
    if (prev == 'c')
        MakeConjunctionQue(context, i);
    Open();
}

// "that" right after a verb that does not govern a que-clause of its own.
void ThatRules::AfterVerb() {
    const char next = Cls(context, i + 1);
    const char *verb = CodeOf(context, i - 1);
    if (verb == nullptr)
        return;
    // This verb has no governing mark at all. Only a verb form after "that" shows that a clause
    // follows; otherwise the word is the verb's demonstrative object.
    if (verb[16] == '0' && InSet(verb[18], "tr") && verb[13] != 'r') {
        if (InSet(next, "vzx"))
            Open();
        else
            ChooseCeOrCela(context, i);
        return;
    }
    if (verb[13] == 'r' && Cls(context, i - 2) == 'j' && next == 'n' &&
        ThatTakesNounGroup(context, i) == 0) {
        ChooseCeOrCela(context, i);
        return;
    }
    // The clause is opened in both cases, but the conjunction is written only if position 5 of the
    // verb is set.
    if (verb[18] == 'i') {
        if (verb[5] != '0')
            MakeConjunctionQue(context, i);
        Open();
        return;
    }
    // "That" is the subject of what follows. A 'z' form counts only if the item after it belongs
    // to one of the four listed classes.
    if (next == 'v' || (next == 'z' && InSet(Cls(context, i + 2), "sta0"))) {
        Cela();
        return;
    }
    // The clause has nothing but the verb before "that", or a quote or pronoun and the verb. With
    // start = 0 this means i = 2, or i = 3 with such an item at 1.
    if (i == start + 2 ||
        (i == start + 3 && (Cls(context, start + 1) == '"' || Cls(context, start + 1) == 'm'))) {
        ChooseCeOrCela(context, i);
        return;
    }
    // An answer of 0 means that the words ahead do not stand as a group of their own, so "that" is
    // taken as their determiner.
    if (ThatTakesNounGroup(context, i) == 0) {
        SetDemonstrativeDeterminer(context, i);
        return;
    }
    MakeConjunctionQue(context, i);
    Open();
}

// "that" before a word that is not an article, adjective or determiner.
void ThatRules::NotBeforeTas() {
    const char prev = Cls(context, i - 1);
    const char next = Cls(context, i + 1);
    if (InSet(prev, "cj") && (i == start + 2 || InSet(next, "ny"))) {
        ChooseCeOrCela(context, i);
        return;
    }
    // A 'y' item may be a verb too. It counts as one here if no preposition follows it and the
    // item after it passes the class test. The first condition makes sure that there is a next
    // item.
    if (i < context.itemCount &&
        (InSet(next, "vzx") ||
         (next == 'y' && Cls(context, i + 2) != 'p' && IsItemClassTasp(context, i + 2) != 0))) {
        RelativeRule();
        return;
    }
    if (prev == 'g' || Sub(context, i - 1) == 'g') {
        ChooseCeOrCela(context, i);
        return;
    }
    // Covers an adverb between commas after a noun or adjective, as in "the fact, however, that".
    // With i = 9 the commas are at 8 and 6, the adverb at 7 and the noun at 5; i >= 5 keeps the
    // last index at 1 or more. Such a "that" skips the tests below and just opens its clause.
    const bool inserted = i >= 5 && prev == ',' && Cls(context, i - 2) == 'd' &&
                          Cls(context, i - 3) == ',' && InSet(Cls(context, i - 4), "an") &&
                          InSet(C(context, i - 4, 5), "g\xAF");
    if (!inserted) {
        if ((prev == ',' || (prev == 'd' && Cls(context, i - 2) == ',')) &&
            ThatTakesNounGroup(context, i) == 0) {
            ChooseCeOrCela(context, i);
            return;
        }
        if (next == '=' || (next == 'd' && Cls(context, i + 2) == '=')) {
            // An infinitive ahead makes the word a conjunction whatever stands before it. Without
            // one, it becomes a conjunction only if the previous item is none of the listed
            // classes, after which it may be a relative and keeps its code.
            MakeConjunctionQue(context, i);
        } else if (!InSet(prev, "nxyea\",") && Sub(context, i - 1) != '8') {
            MakeConjunctionQue(context, i);
        }
    }
    Open();
}

// "that" before a verb: the relative «qui», or the pronoun «cela».
void ThatRules::RelativeRule() {
    const char prev = Cls(context, i - 1);
    const char next = Cls(context, i + 1);
    // A verb follows, yet "that" is not a relative: it stands after a conjunction, before a 'z'
    // form with a preposition behind it, or after a comma that follows a governing verb.
    if ((prev == 'c' && C(context, i + 1, 3) != 'm') ||
        (next == 'z' && Sub(context, i + 1) != 'i' && Cls(context, i + 2) == 'p') ||
        (prev == ',' && Cls(context, i - 2) == 'v' && InSet(C(context, i - 2, 16), "tbgc"))) {
        Cela();
        return;
    }
    // The pattern of "that is why": a form of "be" and then a 'j' word give «ce» instead of
    // «cela».
    if (Sub(context, i + 1) == '1' && Cls(context, i + 2) == 'j') {
        SetDemonstrativePronoun(context, i, kCeParadigm, 1, "ce");
        return;
    }
    Relative("qui");
}

} // namespace

// Rewrites the item as a pronoun and commits it, so callers must do nothing more to its code
// afterwards. paradigm and slot go with the text to SetText.
void SetDemonstrativePronoun(TranslationContext &context, int i, std::int16_t paradigm,
                             std::int16_t slot, const char *text) {
    if (!Valid(context, i))
        return;
    PutCodeText(context, i, "m00e3mps000", 11);
    SetText(context, i, text, paradigm, slot);
    if (slot == 1)
        PutCode(context, i, 1, '0');
    // After a preposition the pronoun is not a subject or direct object. The code string put 'm'
    // at position 5, and here it becomes '0'.
    if (i > 1 && Cls(context, i - 1) == 'p')
        PutCode(context, i, 5, '0');
    CommitOwn(context, i);
}

void SetDemonstrativeDeterminer(TranslationContext &context, int i) {
    if (!Valid(context, i))
        return;
    PutCodeText(context, i, "s00e00000", 9);
    SetText(context, i, "ce", kCeParadigm, 1);
    CommitOwn(context, i);
}

// Picks the determiner «ce» if a noun follows, directly or behind one modifier, and the pronoun
// «cela» otherwise. In "that old man" the adjective at i + 1 and the noun at i + 2 give «ce». The
// item is committed in both cases.
void ChooseCeOrCela(TranslationContext &context, int i) {
    if (!Valid(context, i))
        return;
    const char c1 = Cls(context, i + 1);
    const char c2 = Cls(context, i + 2);
    // An -ing word two items ahead counts as a noun when closing punctuation follows it. In the
    // test below this is enough by itself, whatever stands between.
    const bool gAtEnd = c2 == 'g' && InSet(Cls(context, i + 3), ".!;?");
    const bool nounOrY2 = (c2 == 'n' && C(context, i + 2, 3) == 'e') ||
                          (c2 == 'y' && Sub(context, i + 2) != 'v') || Sub(context, i + 2) == '8' ||
                          gAtEnd;
    const bool modifierFirst = InSet(c1, "aze") || Sub(context, i + 1) == '9';
    const bool nounOrY1 = (c1 == 'n' && InSet(C(context, i + 1, 3), "es")) ||
                          (c1 == 'y' && Sub(context, i + 1) != 'v') || Sub(context, i + 1) == '8';
    if (i < ClauseEnd(context) && ((modifierFirst && nounOrY2) || nounOrY1 || gAtEnd)) {
        // Six characters are written here and nine in SetDemonstrativeDeterminer, so positions 6
        // to 8 keep their earlier values.
        PutCodeText(context, i, "s00e00", 6);
        SetText(context, i, "ce", kCeParadigm, 1);
        CommitOwn(context, i);
        return;
    }
    SetDemonstrativePronoun(context, i, kCelaParadigm, 1, "cela");
}

void MakeConjunctionQue(TranslationContext &context, int i) {
    if (!Valid(context, i))
        return;
    PutCode(context, i, 0, 'j');
    PutCode(context, i, 1, 'j');
    static constexpr char kThat[] = {'\xAF', '\0'};
    // An earlier "that" may have been left undecided. If it follows a conjunction or comma and no
    // verb comes right after it, it becomes a conjunction as well. Only its first two code
    // positions change; its text is not touched and it is not committed again.
    const int c = FindNeighbourByFeature(context, i, 3, 20, 0, 1, kThat);
    if (c > 1 && InSet(Cls(context, c - 1), "c,") &&
        (c + 1 > context.itemCount || Cls(context, c + 1) != 'v')) {
        PutCode(context, c, 0, 'j');
        PutCode(context, c, 1, 'j');
    }
}

// Tells whether the words after "that" can stand without it as determiner. The callers take 1 as
// room for a clause or relative and 0 as a sign for a demonstrative. At or beyond the clause end
// the answer is 0.
int ThatTakesNounGroup(TranslationContext &context, int i) {
    if (i >= ClauseEnd(context))
        return 0;
    const char c1 = Cls(context, i + 1);
    const char c2 = Cls(context, i + 2);
    if ((InSet(c1, "ad") || Sub(context, i + 1) == '9') &&
        ((c2 == 'n' && C(context, i + 2, 3) == 'm') || InSet(c2, "p=")))
        return 1;
    if (c1 == 'n' && (C(context, i + 1, 3) == 'm' || InSet(C(context, i + 1, 29), "LC")))
        return 1;
    if (C(context, i + 1, 27) == 'N')
        return 1;
    if (c1 == 'd' && (C(context, i + 1, 4) == 't' || Sub(context, i + 1) != '0'))
        return 1;
    if (IsItemClassTas(context, i + 1) != 0)
        return 1;
    return InSet(c1, "xtsmjpv.,:;c=") ? 1 : 0;
}

// Returns 1 when "that" is followed by no clause of its own. The tests before the loop give 0 at
// once for a next item that already points to a clause.
int NoClauseFollows(TranslationContext &context, int i) {
    const char c1 = Cls(context, i + 1);
    if (InSet(c1, ":x"))
        return 0;
    if (c1 == 'z' && (Cls(context, i - 1) == 'n' ||
                      (InSet(C(context, i + 1, 11), "tr") &&
                       (InSet(Cls(context, i + 2), "nx") || Sub(context, i + 2) == '8') &&
                       C(context, i + 2, 3) == 'm')))
        return 0;
    if (IsItemClassTas(context, i + 1) != 0)
        return 0;
    const int end = ClauseEnd(context);
    // The loop looks at up to four items after "that". The stop test comes before the distance
    // test, so with i = 3 a full stop at item 8 still gives 1, while another item there gives 0.
    for (int k = i + 1;; ++k) {
        if (k > end || InSet(Cls(context, k), ".!;?"))
            return 1;
        if (k > i + 4)
            return 0;
        const char c = Cls(context, k);
        // A comma followed by an -ing word or participle starts an adjunct, so the search ends
        // without a clause.
        if (c == ',' && InSet(Sub(context, k + 1), "gz"))
            return 1;
        // A verb after the infinitive particle is no finite verb and does not prove a clause.
        const bool afterParticle = Cls(context, k - 1) == '=';
        if ((c == 'v' && !afterParticle) || (c == 'z' && C(context, k, 3) == 'r') || c == 'm')
            return 0;
        if (InSet(c, "xyz") && !(c == 'y' && afterParticle) && InSet(C(context, k, 11), "tr") &&
            IsItemClassTas(context, k + 1) != 0)
            return 0;
    }
}

// The walk position and the clause verb come in by value, so this handler changes neither for the
// caller. An invalid item is ignored.
void HandleClassAF(TranslationContext &context, int i, int clauseStart, int clauseVerbItem,
                   char *openerClass, std::int16_t *openerValue) {
    if (!Valid(context, i))
        return;
    ThatRules r{context, i, clauseStart, clauseVerbItem, openerClass, openerValue};
    r.Run();
}

} // namespace efxlat
