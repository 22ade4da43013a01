/*
 * Gives connectors and que items their English words and rewrites their codes so that later rules
 * see the new word class. RenderEither and RenderOrWhether handle the two halves of a pair on the
 * same plan: choose a text, let a more specific test replace it, then recode the item. RenderThan
 * works on a comparison and first merges the groups between the compared group and the que item.
 * RenderThatForClause recodes the verbs of a clause and then calls RenderThatConjunction, which
 * can also be used alone. A text of "@" leaves an item without English output.
 */
#include "synthesis/correlatives.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "presyntax/group_table.h"
#include "readings.h"
#include "syntax/coordination.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/rule_helpers.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/tag_chars.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::SetCode;

using KindTest = std::int16_t (*)(TranslationContext &, std::int16_t);

// One row of a word table: the test on the item's connector letter and the word given when the
// test holds.
struct PairWord {
    KindTest test;
    const char *word;
};

// The first connector of a pair: by its connector letter, in this order.
constexpr PairWord kFirstWords[] = {
    {IsConnectorKindM, "as"},         {IsConnectorKindH, "the less"},
    {IsConnectorKindI, "the better"}, {IsConnectorKindN, "as"},
    {IsConnectorKindD, "the more"},   {IsConnectorKindE2, "such"},
    {IsConnectorKindT, "sometimes"},
};
// The second connector.
constexpr PairWord kSecondWords[] = {
    {IsConnectorKindM, "as"},         {IsConnectorKindN, "as"},
    {IsConnectorKindD, "the more"},   {IsConnectorKindH, "the less"},
    {IsConnectorKindI, "the better"}, {IsConnectorKindE2, "such"},
    {IsConnectorKindT, "sometimes"},
};

// The first row whose test holds decides, so the order of a table matters where an item passes
// more than one test. An item that passes none keeps the rendering it had.
template <std::size_t N>
void RenderByLetter(TranslationContext &context, std::int16_t x, const PairWord (&words)[N]) {
    for (const PairWord &w : words)
        if (w.test(context, x) != 0) {
            synthesis::Single(context, x, w.word);
            return;
        }
}

// Takes the item out of both the candidate and the assigned predicates, since an item rendered as
// a connector no longer counts as a predicate. The two searches are separate because the item can
// be in either set, and a negative index means it is not there.
void LeavePredicateSets(TranslationContext &context, std::int16_t x) {
    if (const std::int16_t i = clauses::FindPredicateCandidate(context, x); i >= 0)
        clauses::RemovePredicateCandidateAt(context, i);
    if (const std::int16_t i = clauses::FindAssignedPredicate(context, x); i >= 0)
        clauses::RemoveAssignedPredicateAt(context, i);
}

// The next item is a que item and the item lies before the segment's end: "whether" there.
bool WhetherFollows(TranslationContext &context, std::int16_t x) {
    const std::int16_t next = static_cast<std::int16_t>(x + 1);
    return clauses::ItemAt(context, next) != nullptr && IsQueItem(context, next) != 0 &&
           x < context.clauses.segmentEnd;
}

// The que item after x says "whether" and takes class 'c'. Call it after WhetherFollows has held,
// which is where the next item's existence is checked.
void RenderWhether(TranslationContext &context, std::int16_t x) {
    const std::int16_t next = static_cast<std::int16_t>(x + 1);
    synthesis::Single(context, next, "whether");
    SetCode(context, next, 0, 'c');
}

// Both the class 'c' and the exact text after the tags are needed, so a longer rendering that
// merely starts with "or" does not count.
bool ReadsOr(TranslationContext &context, std::int16_t x) {
    return clauses::ItemAt(context, x) != nullptr && Code(context, x, 0) == 'c' &&
           std::strcmp(synthesis::TextAfterTags(context, clauses::GetPreferredPart(context, x)),
                       "or") == 0;
}

// A variant of one literal part appended to the item.
void AppendLiteralVariant(TranslationContext &context, std::int16_t x, const char *text) {
    // The term owns the variant once Add gives an index of 0 or more, and only then is the pointer
    // released. On every other path, a missing term included, the unique_ptr frees it.
    feframework::Term *term = clauses::ItemAt(context, x);
    auto v = std::unique_ptr<feframework::TranslationVariant>(
        new (std::nothrow) feframework::TranslationVariant());
    if (term != nullptr && v != nullptr && v->AppendPart(text, synthesis::kLiteral, 0) &&
        term->Add(v.get()) >= 0)
        v.release();
}

// The comparison word added to the que item; the marked item keeps its 0xF8 renderings.
void AddComparison(TranslationContext &context, std::int16_t q, std::int16_t marked,
                   const char *text) {
    AppendLiteralVariant(context, q, text);
    synthesis::KeepMarked(context, marked, "\xF8");
}

} // namespace

// First joins to the compared group the groups that stand before the que item, then looks for the
// comparison mark in the widened group. The merging runs only when the que item has a 0xAE
// variant; the search for the mark runs either way.
std::int16_t RenderThan(TranslationContext &context, std::int16_t que, std::int16_t group) {
    if (!synthesis::GroupExists(context, group) || clauses::ItemAt(context, que) == nullptr)
        return 0;
    if (synthesis::HasMarked(context, que, "\xAE")) {
        // The group numbers go on counting while the merges renumber the table.
        const std::int16_t queGroup = clauses::GroupOfItem(context, que);
        for (auto i = static_cast<std::int16_t>(group + 1);
             i < queGroup && synthesis::GroupExists(context, i); ++i) {
            // x is the last item of the group to be taken in, m the last item of the compared
            // group. m is looked up on each pass because a merge can change where that group ends.
            const std::int16_t x = clauses::EndOfGroup(context, i);
            const std::int16_t m = clauses::EndOfGroup(context, group);
            if (!syntax::Has(context, x, Reading::D) || !synthesis::HasMarked(context, x, "\xF8"))
                break;
            // x takes over the values at index 6, 23 and 24 from m before the merge, so that the
            // marks of the old last item are still found on x. Index 23 is copied only when it is
            // '+', and index 24 only when it is '-' or 'W'.
            SetCode(context, x, 6, Code(context, m, 6));
            if (Code(context, m, 23) == '+')
                SetCode(context, x, 23, '+');
            if (clauses::CodeIn(context, m, 24, "-W"))
                SetCode(context, x, 24, Code(context, m, 24));
            synthesis::DropMarked(context, x, "\xF8");
            // An adverb of kind J after a D item with letter 'm' says nothing of its own. The test
            // on m must come before the merge.
            if (IsAdverbKindJ(context, x) != 0 && syntax::Has(context, m, Reading::D) &&
                Code(context, m, 4) == 'm')
                synthesis::Single(context, x, "@");
            MergeGroups(context, group, i);
        }
    }
    // Mark Q is tested before mark J, so a group that has both gets "than".
    if (GroupHasMarkQ(context, group) != 0) {
        AddComparison(context, que, FindItemWithMarkQ(context, group), "\xCBthan");
        return 1;
    }
    if (GroupHasMarkJ(context, group) != 0) {
        // The text is split in two because a hex escape takes in as many hex digits as follow, and
        // the 'a' of "as" is one. "than" needs no split, since 't' is not a hex digit.
        AddComparison(context, que, FindItemWithMarkJ(context, group),
                      "\xCB"
                      "as");
        return 1;
    }
    return 0;
}

// The renderings are tried in turn and a later one replaces an earlier one. A negative item that
// is also a coordinating conjunction first gets "either" and then "neither", unless index 24 is
// '+'. The item ends as class 'k' whatever text it got.
std::int16_t RenderEither(TranslationContext &context, std::int16_t item) {
    const std::int16_t a = item;
    if (clauses::ItemAt(context, a) == nullptr)
        return 1;
    // Read once at the start, because the recoding at the end needs the answer the item gave
    // before its codes were changed.
    const bool negative = IsNegativeItem(context, a) != 0;
    if (negative) {
        if (WhetherFollows(context, a)) {
            synthesis::Single(context, a, "@");
            RenderWhether(context, a);
        } else {
            synthesis::Single(context, a, "either");
        }
        LeavePredicateSets(context, a);
    } else if (IsConnectorKindU(context, a) != 0) {
        synthesis::Single(context, a, "either");
    }
    // A '+' at index 24 means the positive "either". Any other value gives "neither" and writes
    // 'N' there, as RenderOrWhether does for "nor".
    if (IsCoordinatingConjunction(context, a) != 0) {
        if (Code(context, a, 24) == '+') {
            synthesis::Single(context, a, "either");
        } else {
            synthesis::Single(context, a, "neither");
            SetCode(context, a, 24, 'N');
        }
    } else {
        RenderByLetter(context, a, kFirstWords);
    }
    // Index 1 keeps the old letter of index 4, or 0xEE for a negative item, so it has to be
    // written before index 4 is cleared to '0'. An item that already reads K keeps its codes.
    if (!syntax::Has(context, a, Reading::K)) {
        SetCode(context, a, 1, negative ? 0xEE : Code(context, a, 4));
        SetCode(context, a, 0, 'k');
        SetCode(context, a, 3, '0');
        SetCode(context, a, 4, '0');
    }
    return 1;
}

// Mirrors RenderEither for the second half of a pair, with "or" and "nor" for "either" and
// "neither" and with class 'c' at the end. Unlike there, the letter at index 4 is left in place.
std::int16_t RenderOrWhether(TranslationContext &context, std::int16_t item) {
    const std::int16_t b = item;
    if (clauses::ItemAt(context, b) == nullptr)
        return 1;
    const bool negative = IsNegativeItem(context, b) != 0;
    if (negative || IsConnectorKindU(context, b) != 0) {
        if (WhetherFollows(context, b)) {
            synthesis::Single(context, b, "or");
            RenderWhether(context, b);
        } else {
            // When a neighbour already says "or", this item stays empty so that the word does not
            // appear twice. The tests on b keep the look to either side inside the item list,
            // whose positions run from 1 to GetCount().
            const bool orBefore = b != 1 && ReadsOr(context, static_cast<std::int16_t>(b - 1));
            const bool orAfter = b < context.lexColl->GetCount() &&
                                 ReadsOr(context, static_cast<std::int16_t>(b + 1));
            synthesis::Single(context, b, orBefore || orAfter ? "@" : "or");
        }
        if (negative)
            LeavePredicateSets(context, b);
    }
    // Kept in a variable because the recoding below changes index 0 and 1 before index 3 is chosen
    // from it.
    const bool coordinating = IsCoordinatingConjunction(context, b) != 0;
    if (coordinating) {
        if (Code(context, b, 24) == '+') {
            synthesis::Single(context, b, "or");
        } else {
            synthesis::Single(context, b, "nor");
            SetCode(context, b, 24, 'N');
        }
    } else {
        RenderByLetter(context, b, kSecondWords);
    }
    if (!syntax::Has(context, b, Reading::C)) {
        SetCode(context, b, 1, negative ? 0xEE : Code(context, b, 4));
        SetCode(context, b, 0, 'c');
        // A coordinating or negative item gets 'b' at index 3, another connector 'c'.
        SetCode(context, b, 3, coordinating || negative ? 'b' : 'c');
    }
    return 1;
}

// Three things must hold before anything is changed: the last item has verb form kind 1, it passes
// the test for "en", and its phrase starts at an item with reading P. That phrase-start item is
// then silenced.
std::int16_t MarkGroupHeadG(TranslationContext &context, std::int16_t group) {
    if (!synthesis::GroupExists(context, group))
        return 0;
    const std::int16_t v = clauses::EndOfGroup(context, group);
    const std::int16_t f = syntax::PhraseStart(context, v);
    if (GetVerbFormKind(context, v, Code(context, v, 3)) != 1 || IsPronounEn(context, v) == 0 ||
        f < 1 || !syntax::Has(context, f, Reading::P))
        return 0;
    SetCode(context, v, 0, 'g');
    synthesis::Single(context, f, "@");
    return 1;
}

std::int16_t AlwaysAccept(TranslationContext &, std::int16_t) {
    return 1;
}

std::int16_t AlwaysAcceptNoArgs() {
    return 1;
}

TranslationContext &PassThrough(TranslationContext &context, std::int16_t) {
    return context;
}

// A missing a is skipped, but b is emptied all the same.
std::int16_t ResetCodeAndEmptyItem(TranslationContext &context, std::int16_t a, std::int16_t b) {
    if (clauses::ItemAt(context, a) != nullptr)
        SetCode(context, a, 3, '0');
    synthesis::Single(context, b, "@");
    return 1;
}

// Also silences the first item of the group before when that group starts with reading P and ends
// in a pronoun of kind J or E, because "that" alone stands for the whole connection. Group 1 has
// no group before it, hence the test on queGroup.
void RenderThatConjunction(TranslationContext &context, std::int16_t queGroup) {
    if (!synthesis::GroupExists(context, queGroup))
        return;
    const std::int16_t c = clauses::EndOfGroup(context, queGroup);
    const auto before = static_cast<std::int16_t>(queGroup - 1);
    if (queGroup > 1 && synthesis::GroupExists(context, before)) {
        const std::int16_t last = clauses::EndOfGroup(context, before);
        const std::int16_t first = clauses::StartOfGroup(context, before);
        if (syntax::Has(context, last, Reading::M) && IsPronounKindJOrE(context, last) != 0 &&
            syntax::Has(context, first, Reading::P))
            synthesis::Single(context, first, "@");
    }
    // Index 1 to 9 are cleared first and index 3 and 4 filled in afterwards. In the other order
    // the loop would wipe the 'b' and 'e' again.
    synthesis::Single(context, c, "that");
    for (int k = 1; k <= 9; ++k)
        SetCode(context, c, k, '0');
    SetCode(context, c, 0, 'j');
    SetCode(context, c, 3, 'b');
    SetCode(context, c, 4, 'e');
}

// Collects the verbs coordinated with the group's last item and recodes them one by one. Verbs
// already recoded stay so when a later one ends the loop with 0. The result is 1 even when the que
// item fails its test and keeps its rendering.
std::int16_t RenderThatForClause(TranslationContext &context, std::int16_t verbGroup,
                                 std::int16_t queGroup, std::int16_t) {
    if (!synthesis::GroupExists(context, verbGroup))
        return 0;
    const std::int16_t d = clauses::EndOfGroup(context, verbGroup);
    const std::int16_t c = ClauseOfItem(context, d);
    // The search covers the clause of the verb, from the boundary before it to its own. With no
    // clause (0) it covers the group alone.
    const std::int16_t from = c != 0
                                  ? clauses::BoundaryAt(context, static_cast<std::int16_t>(c - 1))
                                  : clauses::StartOfGroup(context, verbGroup);
    const std::int16_t to = c != 0 ? clauses::BoundaryAt(context, c) : d;
    feframework::CPointerArray *list = CollectConjuncts(context, d, from, to, 0);
    if (list == nullptr)
        return 0;
    const auto tenseOf = [&](std::int16_t x) {
        return GetVerbTense(context, x, Code(context, x, 3));
    };
    const std::int16_t count = list->GetCount();
    for (std::int16_t p = 1; p <= count; ++p) {
        // List entries count from 1 while IndexOf counts from 0, so the added 1 turns the index
        // into an item position.
        const auto w = static_cast<std::int16_t>(context.lexColl->IndexOf(list->GetItem(p)) + 1);
        const std::int16_t g = clauses::GroupOfItem(context, w);
        const std::int16_t t = tenseOf(w);
        // Tense class 7 or 9 is recoded and marked 'D' at index 19. Another class is recoded only
        // while the main verb d is of class 6, and then without the mark.
        if (t != 7 && t != 9) {
            if (tenseOf(d) != 6) {
                DeleteConjunctList(context, list);
                return 0;
            }
            RecodeGroupVerbForm(context, g, 1);
        } else {
            RecodeGroupVerbForm(context, g, 1);
            SetCode(context, w, 19, 'D');
        }
    }
    DeleteConjunctList(context, list);
    if (count == 0)
        return 0;
    const std::int16_t q = clauses::EndOfGroup(context, queGroup);
    if (IsQueItem(context, q) != 0 && syntax::Has(context, q, Reading::J))
        RenderThatConjunction(context, queGroup);
    return 1;
}

// The items that "while" replaces are emptied first, so they stay empty even if the participle
// group does not exist. A que item that reads M keeps its text.
std::int16_t RenderWhile(TranslationContext &context, std::int16_t subject, std::int16_t verb,
                         std::int16_t participleGroup, std::int16_t que) {
    if (subject >= 1)
        synthesis::Single(context, subject, "@");
    synthesis::Single(context, verb, "@");
    if (IsQueItem(context, que) != 0 && !syntax::Has(context, que, Reading::M))
        synthesis::Single(context, que, "@");
    if (!synthesis::GroupExists(context, participleGroup))
        return 1;
    const std::int16_t w = FindGroupVerb(context, participleGroup);
    feframework::Term *term = clauses::ItemAt(context, w);
    if (term != nullptr && StartsWithPreposition(context, w) != 0) {
        const char *at = LocatePreposition(context, w);
        // Matches "by" as a whole word, either followed by a blank or alone, so that a word such
        // as "bypass" is left intact.
        if (at != nullptr && (std::strncmp(at, "by ", 3) == 0 || std::strcmp(at, "by") == 0)) {
            for (std::int16_t k = static_cast<std::int16_t>(term->GetCount() - 1); k >= 0; --k) {
                feframework::TranslationVariant *v = term->Variant(k);
                // The literal parts are merged first so that the preposition and the word after it
                // lie together in part 0.
                if (v == nullptr || MergeLiteralParts(context, v) == 0 || v->Count() == 0)
                    continue;
                char *text = v->Part(0)->text;
                const std::string rest = SkipLeadingPreposition(context, w, v);
                const std::size_t tags =
                    static_cast<std::size_t>(SkipTagChars(context, text) - text);
                // The leading tags are put back in front of the shortened text: one tag byte
                // followed by "by doing" becomes the same byte followed by "doing". The new text
                // is built in a separate string because its pieces come from the buffer that is
                // overwritten next.
                const std::string joined = std::string(text, tags) + rest;
                std::strncpy(text, joined.c_str(), feframework::kText86);
                // strncpy writes no terminator when the text fills all kText86 places, so one is
                // set by hand.
                text[feframework::kText86] = '\0';
            }
        }
    }
    const std::int16_t last = clauses::EndOfGroup(context, participleGroup);
    const std::int16_t first = clauses::StartOfGroup(context, participleGroup);
    // When the phrase starts before the group at an item with reading P, "while" takes that item's
    // place. Otherwise the word is put in front of the group's first item.
    const std::int16_t f = syntax::PhraseStart(context, last);
    if (f >= 1 && f < first && syntax::Has(context, f, Reading::P))
        synthesis::Single(context, f, "while");
    else
        synthesis::AddLiteral(context, first, "while", false);
    return 1;
}

} // namespace fexlat
