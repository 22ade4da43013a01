/*
 * Recognises time expressions, negation particles and reflexive pronouns from item codes, and
 * rewrites the codes of single items. The particle searches walk the groups between two items,
 * look only at each group's end item and answer -1 for none. The recoding functions write into the
 * item in place, so a later test on that item sees its new class; they should run after any test
 * that needs the old codes.
 */
#include "syntax/time_negation.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/subject_finders.h"
#include "syntax/word_class_predicates.h"

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::SetCode;

// Positions past 29 answer 0 without a read.
unsigned char At(const TranslationContext &context, std::int16_t item, int k) {
    return k <= 29 ? Code(context, item, k) : 0;
}

// All three marks are needed; FindNegationOrQueItem is wider and goes by code[24] alone.
bool IsNegationParticle(const TranslationContext &context, std::int16_t e) {
    return At(context, e, 24) == '-' && At(context, e, 0) == 'd' && At(context, e, 4) == 'a';
}

// Writes the letters over code[0] onwards.
void WriteCodes(const TranslationContext &context, std::int16_t item, const char *letters) {
    // Stops at the end of the string and leaves later positions as they were: "p0000" sets code[0]
    // to code[4] only.
    for (int k = 0; letters[k] != 0; ++k)
        SetCode(context, item, k, static_cast<unsigned char>(letters[k]));
}

} // namespace

std::int16_t IsTimeExpression(TranslationContext &context, std::int16_t a) {
    const bool timeNoun = At(context, a, 6) == 'q';
    // Only a d item or a noun of time can be one, in a group or not: the class and subclass
    // letters answer for most items before the group is looked up.
    if (!timeNoun && At(context, a, 0) != 'd')
        return 0;
    const std::int16_t g = clauses::GroupOfItem(context, a);
    // Outside a group a time noun needs the N reading, and a d item is refused.
    if (g == 0)
        return HasReadingN(context, a) != 0 && timeNoun ? 1 : 0;
    if (At(context, a, 0) == 'd' &&
        (clauses::GetItemWordClass(context, a) == clauses::NounClass() || At(context, a, 1) == 'n'))
        return 1;
    // Only a noun of time can be one; every test between here and the scan of its group
    // answers 0 or goes on, so the cheap class test comes first.
    if (!CodeIn(context, a, 0, "n\xAF") || !timeNoun)
        return 0;
    if (IsRelativeGroup(context, g) != 0)
        return 0;
    // An agreeing item of class a, e or y at the end of the next group means the noun is described
    // further, and it no longer counts as a time expression.
    if (g < context.groups.count) {
        const std::int16_t next = clauses::EndOfGroup(context, static_cast<std::int16_t>(g + 1));
        if (CodeIn(context, next, 0, "aey") && clauses::AreItemsInAgreement(context, a, next) != 0)
            return 0;
    }
    // A plural noun with 'e' in code[25] needs an s item in its group, unless code[27] is 'h'.
    if (GetItemNumber(context, a, At(context, a, 3)) == 2 && At(context, a, 27) != 'h' &&
        At(context, a, 25) == 'e' && FindClassInGroup(context, g, 's') == -1)
        return 0;
    bool articleA = false;
    bool otherArticle = false;
    std::int16_t lastS = 0;
    const std::int16_t end = clauses::EndOfGroup(context, g);
    // The first deciding item ends the scan, so order counts: an e or h item before an s item with
    // 'e' in code[6] gives 1, the reverse order gives 0. Articles and other s items are only noted
    // for the tests below.
    for (std::int16_t i = clauses::StartOfGroup(context, g); i >= 1 && i <= end; ++i) {
        const unsigned char c = At(context, i, 0);
        if (c == 'e' || c == 'h')
            return 1;
        if (c == 'a' && CodeIn(context, i, 6, "fx3"))
            return 1;
        if (c == 't') {
            (At(context, i, 4) == 'a' ? articleA : otherArticle) = true;
        } else if (c == 's') {
            if (At(context, i, 6) == 'e')
                return 0;
            lastS = i;
        }
    }
    // A noun with neither article nor s item passes whatever its code[5].
    if (!articleA && !otherArticle && lastS == 0)
        return 1;
    // The noun's kind now says which companion it needs. With kind 'g' and only an article marked
    // 'a' the answer is 0, while another article or an s item gives 1. For 0xED the last s item of
    // the group is the one tested.
    const unsigned char kind = At(context, a, 5);
    if (kind == 0xED)
        return lastS != 0 && At(context, lastS, 4) == 'z' ? 1 : 0;
    if (kind == 'i' || kind == 's')
        return lastS != 0 ? 1 : 0;
    if (clauses::InSet("gedkfKh", kind))
        return lastS != 0 || otherArticle ? 1 : 0;
    return kind == '0' ? 0 : 1;
}

std::int16_t FindNegationParticle(TranslationContext &context, std::int16_t a, std::int16_t b) {
    const std::int16_t last = clauses::GroupOfItem(context, b);
    // An item a outside any group gives group 0, so the loop does not run and the answer is -1.
    for (std::int16_t g = clauses::GroupOfItem(context, a); g >= 1 && g <= last; ++g) {
        const std::int16_t e = clauses::EndOfGroup(context, g);
        if (IsNegationParticle(context, e))
            return e;
    }
    return -1;
}

std::int16_t HasNegationParticle(TranslationContext &context, std::int16_t a, std::int16_t b) {
    return FindNegationParticle(context, a, b) != -1 ? 1 : 0;
}

// Finds the particle or «que» that belongs to the verb of group r. Up to r the latest find wins,
// after r the first one does, and a verb met on the way decides whether the find may be kept.
std::int16_t FindNegationOrQueItem(TranslationContext &context, std::int16_t a, std::int16_t b,
                                   std::int16_t r) {
    std::int16_t candidate = -1;
    const std::int16_t reference = clauses::EndOfGroup(context, r);
    const bool referenceX = At(context, reference, 2) == 'x';
    const std::int16_t last = clauses::GroupOfItem(context, b);
    for (std::int16_t g = clauses::GroupOfItem(context, a); g >= 1 && g <= last; ++g) {
        const std::int16_t e = clauses::EndOfGroup(context, g);
        const bool que = IsQueItem(context, e) != 0;
        if (CodeIn(context, e, 24, "-W") || que) {
            if (g > r) {
                // After the reference only the first find is kept, and «que» is passed over when
                // the reference has 'x' in code[2].
                if (candidate == -1 && !(que && referenceX))
                    candidate = e;
            } else if (!(que && (referenceX || GetVerbFormKind(context, reference,
                                                               At(context, reference, 3)) != 0))) {
                candidate = e;
            }
            continue;
        }
        if (!CodeIn(context, e, 0,
                    "v\xA3\xEE\xEF"
                    "byg") ||
            !CodeIn(context, e, 27, "nN"))
            continue;
        // At the reference verb a find from the left is final; without one the search goes on to
        // its right.
        if (g == r) {
            if (candidate != -1)
                return candidate;
            continue;
        }
        if (candidate == -1)
            continue;
        // Another verb lies on the way. If it can be coordinated with the reference, the two share
        // the find.
        if (CanCoordinate(context, e, reference) != 0)
            return candidate;
        // Otherwise a find at or after the reference ends the search with none. A find before it
        // is dropped as the other verb's: with a particle in group 2, an unrelated verb in group 3
        // and r = 5, the search starts afresh after group 3.
        if (candidate >= reference)
            return -1;
        candidate = -1;
    }
    return candidate;
}

std::int16_t IsReflexivePronounForVerb(TranslationContext &context, std::int16_t p,
                                       std::int16_t v) {
    if (HasReadingM(context, p) == 0 || At(context, p, 4) != 'k')
        return 0;
    // The tests below are alternatives: each can only accept, and the answer is 0 when none does.
    const unsigned char k14 = At(context, v, 14);
    const unsigned char k25 = At(context, v, 25);
    const bool auxiliary = clauses::InSet("sSp", k25);
    const bool linked = At(context, v, 17) == '!';
    const bool plain7 = At(context, v, 7) == '0';
    if (k14 == 'l' || k14 == 't' || (k14 == 'h' && clauses::InSet("sS", k25)) || k14 == '4' ||
        k25 == 'p')
        return 1;
    const std::int16_t g = clauses::GroupOfItem(context, v);
    const std::int16_t clause = ClauseOfItem(context, v);
    const std::int16_t endBoundary = clauses::BoundaryAt(context, clause);
    // The comparison with the group of the clause's end boundary keeps the next group inside the
    // verb's clause.
    if (At(context, v, 0) == 0xEF && g >= 1 && g < clauses::GroupOfItem(context, endBoundary)) {
        const std::int16_t next = clauses::EndOfGroup(context, static_cast<std::int16_t>(g + 1));
        if (At(context, next, 0) == 'd' && At(context, next, 4) == 'y')
            return 1;
    }
    if ((plain7 || !linked || At(context, v, 19) == 'Q') && !auxiliary &&
        clauses::InSet("ryx1iw3\xEF", k14))
        return 1;
    if (clauses::InSet("sS", k25) && !linked && clauses::InSet("hjvn", k14))
        return 1;
    // Takes the opposite link condition to the ryx1iw3 test above, so 'w' can pass either way
    // while '2' needs the link or a code[7] other than '0'.
    if ((linked || !plain7) && !auxiliary && clauses::InSet("w2", k14))
        return 1;
    if (At(context, v, 1) == 0xE2 && clauses::InSet("abhvwu", At(context, v, 8)))
        return 1;
    const std::int16_t groupVerb = g >= 1 ? FindGroupVerb(context, g) : std::int16_t{-1};
    if (groupVerb > 0 && At(context, groupVerb, 0) == 0xEE &&
        (At(context, groupVerb, 26) == 'a' || At(context, groupVerb, 18) == 'B'))
        return 1;
    if (At(context, v, 0) == 0xEE && clauses::InSet("nhm", At(context, v, 26)))
        return 1;
    // These letters need proof from the sentence: a group that bears the verb's subject mark, no
    // further than the clause end.
    if (clauses::InSet("nx", k14) && !auxiliary &&
        FindMarkedSubjectGroup(context, v, endBoundary) > 0)
        return 1;
    return 0;
}

void RecodeQueAsSubordinator(TranslationContext &context, std::int16_t x, std::int16_t q) {
    // Must come before the copies below, since it resets code[8] among the first ten codes. An
    // item of another class keeps its codes and only takes the letters from x.
    if (At(context, q, 0) == 'j')
        WriteCodes(context, q, "oQ0zQbk000");
    // Without an antecedent the item keeps the code[3] it has, which is 'z' after the rewrite.
    if (x <= 0)
        return;
    if (CodeIn(context, x, 0, "n\xAF") ||
        (CodeIn(context, x, 0, "mo") && CodeIn(context, x, 8, "pnlgmr")))
        SetCode(context, q, 8, At(context, x, 8));
    if (CodeIn(context, x, 12, "12"))
        SetCode(context, q, 12, At(context, x, 12));
    const unsigned char letter = At(context, x, 3);
    const std::int16_t person = GetItemPerson(context, x, letter);
    const std::int16_t number = GetItemNumber(context, x, letter);
    const std::int16_t gender = GetItemGender(context, x, letter);
    const auto byGender = [&](const char *three) {
        // Gender 1 takes the first letter, 2 the second, any other value the third.
        return static_cast<unsigned char>(three[gender == 1 ? 0 : gender == 2 ? 1 : 2]);
    };
    // Packs person, number and gender of x into one letter. Person 4, number 2, gender 2 gives the
    // second letter of "fsu", 's'; person 1 in any number but 1 gives 'd' without regard to
    // gender. A person outside 1, 2 and 4 leaves 'z'.
    unsigned char code = 'z';
    if (person == 1)
        code = number == 1 ? byGender("amp") : 'd';
    else if (person == 2)
        code = number == 1 ? byGender("bnr") : 'e';
    else if (person == 4)
        code = number == 1 ? byGender("cot") : number == 2 ? byGender("fsu") : 'g';
    SetCode(context, q, 3, code);
}

void RecodeAsPreposition(TranslationContext &context, std::int16_t item, unsigned char kind,
                         const char *text) {
    // When nothing but the class is asked for and the item already has the P reading, that reading
    // is kept and the codes are not overwritten.
    if (HasReadingP(context, item) != 0 && text == nullptr && kind == '0') {
        KeepReadingP(context, item);
        return;
    }
    // Asked before WriteCodes, which overwrites codes of the very item being tested.
    const bool connector = IsConnectorKindC(context, item) != 0;
    WriteCodes(context, item, connector ? "p00ct" : "p0000");
    // Together with the letters above this renews code[0] to code[9]; code[10] and later stay as
    // they were.
    SetCode(context, item, 5, kind);
    for (int k = 6; k <= 9; ++k)
        SetCode(context, item, k, '0');
    // A given text replaces the item's variants with one literal; null leaves them alone.
    if (text != nullptr)
        if (feframework::Term *term = clauses::ItemAt(context, item))
            term->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
}

// Only these four codes change, so code[2] and code[4] keep the values of the old class.
void RecodeAsAdverbQ(TranslationContext &context, std::int16_t item) {
    SetCode(context, item, 0, 'd');
    SetCode(context, item, 1, 'Q');
    SetCode(context, item, 3, 'c');
    SetCode(context, item, 5, 'b');
}

} // namespace fexlat
