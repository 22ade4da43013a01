/*
 * Finds where the phrase of each group's head starts and ends and records candidates for subject,
 * object and predicate in the clause workspace. AnalyzeSegmentGroups first settles unknown words,
 * which can change readings and merge groups, and then walks the groups from left to right,
 * choosing a rule by the class letter of a group's end item. The pronoun and preposition rules
 * look ahead for a verb and reach FindVerbPhraseStart, which gives one or two pronouns their
 * object roles while it works out the start. Merging renumbers the groups that follow, so the
 * loops ask again for the last group on each round.
 */
#include "clauses/segment_groups.h"

#include "char_class_table.h"
#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/word_order_moves.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/governing_groups.h"
#include "syntax/group_agreement.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/range_decisions.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/subject_roles.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/correlatives.h"
#include "synthesis/fixed_constructions.h"
#include "synthesis/prepositions.h"
#include "unknown_words.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace fexlat::clauses {

namespace {

using feframework::Term;
using P = std::int16_t;

// Class codes outside the letters. They are compared as unsigned char, because in a signed char
// 0xEE would be negative and would not match. The same values are also looked for in code 24.
constexpr unsigned char kAuxiliaryBe = 0xEE;
constexpr unsigned char kAuxiliaryHave = 0xEF;

unsigned char Cls(const TranslationContext &context, P x) {
    return Code(context, x, 0);
}

std::size_t U(P x) {
    return static_cast<std::size_t>(x);
}

// The range of positions that may index the phrase tables. PhraseStartOf and PhraseEndOf do not
// test it, so a position has to be known to lie in it before they are called.
bool InPhraseRange(P x) {
    return x >= 1 && x <= kMaxItemPosition;
}

P &PhraseStartOf(TranslationContext &context, P x) {
    return context.clauses.phraseStart[U(x)];
}

P &PhraseEndOf(TranslationContext &context, P x) {
    return context.clauses.phraseEnd[U(x)];
}

// A position below 1 or without an item has no reading, so the result of a lookup that found
// nothing can be passed in directly.
bool HasReadingOf(TranslationContext &context, P x, Reading reading) {
    return x >= 1 && ItemAt(context, x) != nullptr && HasReading(context, x, reading) != 0;
}

bool ReadingOfKind(TranslationContext &context, P x, Reading reading, unsigned char kind) {
    return HasReadingOf(context, x, reading) && Code(context, x, 4) == kind;
}

bool Ambiguous(TranslationContext &context, P x) {
    return ItemAt(context, x) != nullptr && IsAmbiguous(context, x) != 0;
}

// The form kind of the item's verb reading (-1 for none).
P VerbFormKind(TranslationContext &context, P x) {
    if (!HasReadingOf(context, x, Reading::V))
        return -1;
    // The form letter is taken at the offset ReadingOffsetV gives, because the item may still be
    // ambiguous and V need not be the reading its class letter shows.
    return GetVerbFormKind(context, x, Code(context, x, ReadingOffsetV(context, x, 0)));
}

P Person(TranslationContext &context, P x) {
    return GetItemPerson(context, x, Code(context, x, 3));
}

// An exact match with 4: the values 12 and 13, which AgreeInvertedPerson tests, do not count as
// third person.
bool IsThirdPerson(TranslationContext &context, P x) {
    return Person(context, x) == 4;
}

// Class 'e' is not in this set, so the walk sends such an item to VerbRule by a branch of its own,
// after NominalRule.
bool IsVerbClass(unsigned char c) {
    return c == 'v' || c == 'b' || c == 'g' || c == 'y' || c == kAuxiliaryBe || c == kAuxiliaryHave;
}

// A verb form that takes a subject of its own: 'v', or another verb class whose form letter
// is neither '0' nor '1'.
bool HasSubjectForm(TranslationContext &context, P x) {
    const unsigned char c = Cls(context, x);
    if (c == 'v')
        return true;
    return IsVerbClass(c) && !CodeIn(context, x, 3, "01");
}

// Replaces the variants with one literal "@" and leaves the item in the list, so positions and
// group numbers stay as they are.
void RenderEmpty(TranslationContext &context, P x) {
    if (Term *term = ItemAt(context, x))
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, "@");
}

// The verb of the group that holds the item is negated with its negation still to place or
// placed.
bool GroupVerbNegated(TranslationContext &context, P group) {
    const P v = FindGroupVerb(context, group);
    return v >= 1 && CodeIn(context, v, 27, "nN");
}

// The subject group has to end exactly at the pronoun; a group that only contains it does not
// count.
bool HeadsSubjectGroup(TranslationContext &context, P verb, P pronoun) {
    const P g = FindSubjectGroupInRange(context, verb, pronoun, verb);
    return g >= 1 && EndOfGroup(context, g) == pronoun;
}

// A direct object is also kept as a nominal candidate. The lookup before the second call prevents
// a double entry when the item is one already.
void AddDirect(TranslationContext &context, P x) {
    AddDirectObject(context, x);
    if (FindNominalCandidate(context, x) < 0)
        AddNominalCandidate(context, x);
}

P StartOfGroupOf(TranslationContext &context, P x) {
    return StartOfGroup(context, GroupOfItem(context, x));
}

// The person agreement of an inverted or imperative verb with its nearer pronoun, and the
// mark of a pronoun that can be the verb's inverted subject.
void AgreeInvertedPerson(TranslationContext &context, P verb, P pronoun, bool negated) {
    const P h = GroupOfItem(context, verb);
    // A verb with 'i' or 'I' in code 2 qualifies by itself; another verb only when the pronoun
    // already carries the 'x' that the end of this function sets.
    const bool imperativeLike = CodeIn(context, verb, 2, "iI");
    if (!(imperativeLike || Code(context, pronoun, 25) == 'x'))
        return;
    // Work goes on when exactly one of the two holds: a '-' on the pronoun without negation, or
    // negation without a '-'. This follows French imperatives, as in "donne-moi" against "ne me
    // donne pas".
    const bool inverted = Code(context, pronoun, 9) == '-';
    if (negated == inverted)
        return;
    // Both cases set the verb's group to person 2. Value 13 also needs a pronoun of person 2 and
    // no subject group before the verb, while value 12 needs neither. The test of code 2 is
    // repeated because an 'x' on the pronoun also leads here.
    const P personV = Person(context, verb);
    const bool singular = GetItemNumber(context, verb, Code(context, verb, 3)) == 1;
    if ((personV == 13 && Person(context, pronoun) == 2 && singular && imperativeLike &&
         FindSubjectGroupBeforeVerb(context, verb) < 1) ||
        (personV == 12 && singular && imperativeLike))
        SetGroupPerson(context, h, 2, 0);
    if (CanBeInvertedSubject(context, verb, pronoun) != 0)
        SetCode(context, pronoun, 25, 'x');
}

// Shares out the object roles between two pronouns and returns the start of the group of the last
// one attached, or of the verb's own group when neither fits. The scans in this code pass the
// pronoun further left as a and the one nearer the verb as b.
P TwoPronouns(TranslationContext &context, P verb, P a, P b) {
    const P vStart = StartOfGroupOf(context, verb);
    const bool negated = GroupVerbNegated(context, GroupOfItem(context, verb));
    if (IsPronounEn(context, b) != 0 || IsPronounY(context, b) != 0) {
        // Only an "en" that no verb governs stays for the general rules below. Otherwise b becomes
        // an indirect object at once, and a becomes the direct object if it can and an indirect
        // one if not.
        const bool stays =
            IsPronounEn(context, b) != 0 && FindVerbGoverningComplement(context, verb, b) == 0;
        if (!stays) {
            AddIndirectObject(context, b);
            if (CanBeDirectObject(context, a, verb) != 0)
                AddDirect(context, a);
            else
                AddIndirectObject(context, a);
            return StartOfGroupOf(context, a);
        }
        // The "en" left over is marked 'b' unless a is third person and has no indirect form; the
        // general rules then still run for the pair.
        if (!IsThirdPerson(context, a) || IsIndirectObjectForm(context, a) != 0)
            SetCode(context, b, 5, 'b');
    }
    // f true means that b is tried as the direct object, f false that a is. In "me le donne" one
    // pronoun is not third person, so f starts true and "le" is b; in "le lui donne" both are, so
    // f starts false and "le" is a.
    bool f = !IsThirdPerson(context, a) || !IsThirdPerson(context, b);
    if (Code(context, a, 9) == '-' && Code(context, b, 9) == '-' && !negated) {
        // With '-' on both pronouns the preference turns round. For "donne-le-moi" with "le" as a,
        // f starts true and becomes false because "le" has a direct form, so a is tried as the
        // direct object. An f that starts false becomes true.
        f = !f || IsDirectObjectForm(context, a, verb) == 0;
        // The nearer pronoun is tried first and the loop stops at the first change, so at most one
        // of the two gets 'e'.
        for (P r : {b, a})
            if (CodeIn(context, r, 5, "fgh") && !IsThirdPerson(context, r)) {
                SetCode(context, r, 5, 'e');
                break;
            }
    } else if ((Code(context, b, 7) == 'd' || Code(context, b, 4) == 'Y') &&
               Code(context, a, 4) != 'Y') {
        // Here the persons no longer count: b is preferred as the direct object only if a has 'd'
        // in code 7.
        f = Code(context, a, 7) == 'd';
    }
    AgreeInvertedPerson(context, verb, b, negated);
    // Kept for the case where no direct object can be found: two indirect objects are accepted
    // only if both pronouns allow it and one of them is marked with 'd' or 'Y'.
    const bool bothIndirect =
        CanBeIndirectObject(context, a, verb) != 0 && CanBeIndirectObject(context, b, verb) != 0;
    if (f) {
        if (CanBeDirectObject(context, b, verb) != 0 || HeadsSubjectGroup(context, verb, b)) {
            // The phrase starts at b unless a is attached as well, in which case it reaches back
            // to a. When b only heads the subject group, it gets no object role here.
            P last = b;
            if (CanBeDirectObject(context, b, verb) != 0)
                AddDirect(context, b);
            if (CanBeIndirectObject(context, a, verb) != 0) {
                AddIndirectObject(context, a);
                // Marks a verb that has taken a as indirect object beside b. VerbRule writes 'O'
                // into code 2 only when it holds neither 'V' nor 'O', so this mark survives it.
                SetCode(context, verb, 2, 'V');
                last = a;
            }
            return StartOfGroupOf(context, last);
        }
        if ((Code(context, a, 7) == 'd' || Code(context, a, 4) == 'Y') && bothIndirect) {
            AddIndirectObject(context, a);
            AddIndirectObject(context, b);
            return StartOfGroupOf(context, a);
        }
        // Only b fits, so a gets no role and stays outside the phrase start that is returned.
        if (CanBeIndirectObject(context, b, verb) != 0) {
            AddIndirectObject(context, b);
            return StartOfGroupOf(context, b);
        }
        return vStart;
    }
    if (CanBeDirectObject(context, a, verb) != 0 || HeadsSubjectGroup(context, verb, a)) {
        // In this branch b decides for the pair: if it cannot be an indirect object, no role is
        // recorded and the start stays at the verb's group.
        if (CanBeIndirectObject(context, b, verb) == 0)
            return vStart;
        AddIndirectObject(context, b);
        if (CanBeDirectObject(context, a, verb) != 0)
            AddDirect(context, a);
        return StartOfGroupOf(context, a);
    }
    if (bothIndirect && (Code(context, b, 4) == 'Y' || Code(context, b, 7) == 'd')) {
        AddIndirectObject(context, a);
        AddIndirectObject(context, b);
        return StartOfGroupOf(context, a);
    }
    // The last resort once a is ruled out as direct object: b alone, first as direct and then as
    // indirect object.
    if (CanBeDirectObject(context, b, verb) == 0) {
        if (CanBeIndirectObject(context, b, verb) != 0) {
            AddIndirectObject(context, b);
            return StartOfGroupOf(context, b);
        }
        return vStart;
    }
    AddDirect(context, b);
    // Only a distinct direct object form sets the mark; a form that merely can be a direct object
    // leaves code 2 alone.
    if (IsDirectObjectForm(context, b, verb) != 0)
        SetCode(context, verb, 2, 'O');
    return StartOfGroupOf(context, b);
}

// The counterpart of TwoPronouns for a single pronoun: it records the role and returns the
// pronoun's group start, or the verb's when the pronoun cannot be attached.
P OnePronoun(TranslationContext &context, P verb, P r) {
    const P vStart = StartOfGroupOf(context, verb);
    const bool negated = GroupVerbNegated(context, GroupOfItem(context, verb));
    if (Code(context, r, 9) == '-' && !negated && !IsThirdPerson(context, r) &&
        CodeIn(context, r, 5, "fgh"))
        SetCode(context, r, 5, 'e');
    AgreeInvertedPerson(context, verb, r, negated);
    // A pronoun that already has an object role and lies outside this verb's phrase is left alone,
    // so that the verb does not take over a pronoun assigned elsewhere. Inside the phrase, both
    // ends included, its role is worked out again.
    const bool assigned = FindDirectObject(context, r) >= 0 || FindIndirectObject(context, r) >= 0;
    if (assigned && InPhraseRange(verb) &&
        (r < PhraseStartOf(context, verb) || r > PhraseEndOf(context, verb)))
        return vStart;
    const bool canDirect = CanBeDirectObject(context, r, verb) != 0;
    const bool canIndirect = CanBeIndirectObject(context, r, verb) != 0;
    const bool beVerb = (Cls(context, verb) == kAuxiliaryBe && Code(context, verb, 1) != '*') ||
                        Code(context, verb, 24) == kAuxiliaryBe;
    // A form of be takes no direct object: with a pronoun that could only be one, control falls
    // through to the subject test at the end.
    if (!(beVerb && !canIndirect) && (canDirect || canIndirect)) {
        // An "en" governed by a verb is kept from the direct role even where its form allows it.
        // If it cannot be indirect either, no role is added, yet the phrase still starts at it.
        const bool governedEn =
            IsPronounEn(context, r) != 0 && FindVerbGoverningComplement(context, verb, r) != 0;
        if (canDirect && !governedEn)
            AddDirect(context, r);
        else if (canIndirect)
            AddIndirectObject(context, r);
        return StartOfGroupOf(context, r);
    }
    return HeadsSubjectGroup(context, verb, r) ? StartOfGroupOf(context, r) : vStart;
}

// The phrase of a verb reached from a pronoun or a preposition: its start from its clitic
// pronouns, its reading settled, its end.
void SetVerbPhrase(TranslationContext &context, P verb, P a, P b, P last) {
    if (!InPhraseRange(verb))
        return;
    // This call also gives the pronouns their roles, so it is needed even when the start it finds
    // does not move the phrase.
    const P p = FindVerbPhraseStart(context, verb, a, b);
    // A start of 0, or one at the verb itself, is first widened to the start of the verb's group.
    // After that the start can only move left: with a current start of 7 and p of 5 it becomes 5,
    // and with p of 8 it stays 7.
    P current = PhraseStartOf(context, verb);
    if (current == 0 || current == verb)
        current = StartOfGroupOf(context, verb);
    PhraseStartOf(context, verb) = p >= 1 ? std::min(p, current) : current;
    if (Ambiguous(context, verb))
        KeepReadingV(context, verb);
    PhraseEndOf(context, verb) = FindPhraseEnd(context, verb, last);
}

bool CharOfControlClass(unsigned char c) {
    return (kCharClassTable[c] & kClassControl) != 0;
}

// Long enough and not framed by control, frame, bracket or quote characters: the word's
// ending says something.
bool EndingCanBeRead(const TranslationContext &context, const Term &term) {
    // The count is bounded by the array, so a text that fills it without a final zero is not read
    // past its end. Words of up to three characters are turned down, which also guarantees that
    // the index n - 1 exists.
    const std::size_t n = ::strnlen(term.text.data(), term.text.size());
    if (n <= 3)
        return false;
    const auto first = static_cast<unsigned char>(term.text[0]);
    const auto lastChar = static_cast<unsigned char>(term.text[n - 1]);
    for (unsigned char c : {first, lastChar})
        if (CharOfControlClass(c) || IsBracketOrQuoteChar(context, c) != 0)
            return false;
    return true;
}

// Pass 1: the unknown words of the segment's groups.
void SettleUnknownWords(TranslationContext &context, P first, P last) {
    // This number can be taken once, since a merge below needs k > n and so leaves no group before
    // n to be renumbered. The last group, m, is asked for again on each round because merges lower
    // it.
    const P n = GroupOfItem(context, first);
    for (P k = n; k >= 1 && k <= GroupOfItem(context, last); ++k) {
        const P m = GroupOfItem(context, last);
        const P y = EndOfGroup(context, k);
        Term *term = ItemAt(context, y);
        // Only a group whose end item has class '0' and token kind 'W' is treated; the other items
        // of the group are not looked at.
        if (term == nullptr || Cls(context, y) != '0' || term->tokenKind != 'W')
            continue;
        if (EndingCanBeRead(context, *term)) {
            GuessUnknownByEnding(context, *term);
            GuessPluralByEnding(context, *term);
        }
        // The verb searches see three groups before and two after the word, cut to the segment.
        // With k = 6, n = 1 and m = 7 that is groups 3 to 7.
        const P lo = std::max<P>(P16(k - 3), n);
        const P hi = std::min<P>(P16(k + 2), m);
        const P spanFirst = StartOfGroup(context, lo);
        const P spanLast = EndOfGroup(context, hi);
        // The rules below read the group before the word, so the segment's first group is left
        // out.
        if (HasReadingOf(context, y, Reading::V) && k > n) {
            const P p = EndOfGroup(context, P16(k - 1));
            if ((HasReadingOf(context, p, Reading::M) || HasReadingOf(context, p, Reading::K)) &&
                Code(context, p, 4) == 'x') {
                // The second search runs only if the first settles on another item. The word
                // before is emptied only once one of them has chosen y, as its content then passes
                // into marks on the verb.
                if (SelectFiniteVerbInRange(context, spanFirst, spanLast) == y ||
                    ResolveVerbsInRange(context, spanFirst, spanLast) == y) {
                    // The M reading decides when the item has both M and K, so such an item sets
                    // the pronoun marks and not the negation.
                    const bool pronoun = HasReadingOf(context, p, Reading::M);
                    RenderEmpty(context, p);
                    if (pronoun) {
                        SetCode(context, y, 25, 's');
                        SetCode(context, y, 12, '*');
                    } else {
                        const P after = EndOfGroup(context, P16(k + 1));
                        // When the second negation word follows the verb, it is emptied too and
                        // the mark is 'n'; without it the mark is 'N'. GroupVerbNegated accepts
                        // both.
                        if (k + 1 <= context.groups.count &&
                            ReadingOfKind(context, after, Reading::K, 'b')) {
                            SetCode(context, y, 27, 'n');
                            RenderEmpty(context, after);
                        } else {
                            SetCode(context, y, 27, 'N');
                        }
                    }
                }
            } else if (ReadingOfKind(context, p, Reading::K, 'a') ||
                       ReadingOfKind(context, p, Reading::T, 'b')) {
                // After such an item the word cannot be a verb, so V is dropped before the two
                // translations are joined.
                DropReadingV(context, y);
                JoinTranslation(context, y, p);
            } else if (VerbFormKind(context, y) == 0 &&
                       ReadingOfKind(context, p, Reading::K, 'b') && k - 2 >= 1 &&
                       ReadingOfKind(context, EndOfGroup(context, P16(k - 2)), Reading::K, 'x')) {
                // Both negation words stand before the verb here, so both are emptied and the verb
                // gets the same 'n' as when they stand around it.
                RenderEmpty(context, p);
                RenderEmpty(context, EndOfGroup(context, P16(k - 2)));
                // V is kept even if the search prefers another item, because the negation now
                // rests on this word.
                if (ResolveVerbsInRange(context, spanFirst, spanLast) != y)
                    KeepReadingV(context, y);
                SetCode(context, y, 27, 'n');
            } else if (HasReadingOf(context, p, Reading::P) && IsPronounEn(context, p) == 0 &&
                       (VerbFormKind(context, y) != 0 || IsPrepositionKindAOrD(context, p) == 0)) {
                DropReadingV(context, y);
                const P next = EndOfGroup(context, P16(k + 1));
                // An A reading survives only if the next group ends in an agreeing item with an N
                // or A reading and the preposition has no 'd' in code 4.
                const bool agreeingNext = k + 1 <= context.groups.count &&
                                          (HasReadingOf(context, next, Reading::N) ||
                                           HasReadingOf(context, next, Reading::A)) &&
                                          AreItemsInAgreement(context, y, next) != 0;
                if (!agreeingNext || Code(context, p, 4) == 'd')
                    DropReadingA(context, y);
                // The preposition's group and the word's become one, numbered as the first.
                SetGroupSpan(context, k, StartOfGroup(context, P16(k - 1)), EndOfGroup(context, k));
                // With k = 5, group 5 has just been widened to begin where group 4 does. Deleting
                // group 4 makes the merged group number 4, and the step back lets the loop go on
                // with the new group 5, the former 6, so that none is skipped.
                DeleteGroup(context, P16(k - 1));
                --k;
                continue;
            }
        }
        if (Ambiguous(context, y) && VerbFormKind(context, y) == 3) {
            // The copy is taken first because the search may change the word in choosing it. The
            // choice stands only if a subject group before the word fits it. On undoing, the copy
            // is released once SetAt answers nonzero and is freed otherwise; the list counts from
            // 0, hence y - 1.
            std::unique_ptr<Term> copy = syntax::BackupOf(*ItemAt(context, y));
            if (SelectFiniteVerbInRange(context, spanFirst, spanLast) == y && copy != nullptr) {
                const P sg = FindSubjectGroupBeforeVerb(context, y);
                if (sg < 1 || CanBeSubjectOfVerb(context, EndOfGroup(context, sg), y) == 0) {
                    // The choice is undone: the copy takes the word's place again.
                    if (context.lexColl->SetAt(P16(y - 1), copy.get()) != 0)
                        copy.release();
                }
            }
        }
    }
}

// Rule of a pronoun not after a preposition: its pronoun groups up to the verb and the
// verb's subject and phrase.
void PronounLookAhead(TranslationContext &context, P j, P last) {
    const P x = EndOfGroup(context, j);
    P q = P16(j + 1);
    if (IsPluralKindItem(context, x) != 0 && j > 1) {
        const P before = EndOfGroup(context, P16(j - 1));
        const bool nominal =
            HasReadingOf(context, before, Reading::N) || HasReadingOf(context, before, Reading::M);
        // Number and gender are bit masks, and the items have to share a bit in each. Numbers 1
        // and 3 share bit 1 and fit, while 1 and 2 share none.
        const auto compatible = [&](P a, P b) {
            return (GetItemNumber(context, a, Code(context, a, 3)) &
                    GetItemNumber(context, b, Code(context, b, 3))) != 0 &&
                   (GetItemGender(context, a, Code(context, a, 3)) &
                    GetItemGender(context, b, Code(context, b, 3))) != 0;
        };
        if (nominal && (AreItemsInAgreement(context, before, x) != 0 ||
                        (IsKindEOr1Item(context, x) != 0 && compatible(before, x))))
            MarkSecondGroupPlus(context, P16(j - 1), j);
    }
    // The pronouns still to be placed, in text order: g is the next possible subject, h and l are
    // the two after it, and -1 marks an empty place.
    P g = x;
    P h = -1;
    P l = -1;
    for (; q >= 1 && q <= GroupOfItem(context, last) && q <= context.groups.count; ++q) {
        const P y = EndOfGroup(context, q);
        const unsigned char c = Cls(context, y);
        if (c == 'm') {
            if (IsPronounAfterPreposition(context, y) != 0)
                return;
            const bool agrees = [&] {
                for (P other : {x, h, l})
                    if (other >= 1 && AreItemsInAgreement(context, y, other) != 0)
                        return true;
                return false;
            }();
            // A pronoun that agrees with one already held is tied to the group before it and takes
            // no place of its own.
            if (Code(context, y, 23) == '+' && IsPluralKindItem(context, y) != 0 && agrees) {
                MarkSecondGroupPlus(context, P16(q - 1), q);
                continue;
            }
            // A '+' pronoun is held only with 'i' in code 5. Once h and l are filled, further
            // pronouns are passed over.
            if (Code(context, y, 23) != '+' || Code(context, y, 5) == 'i') {
                if (h < 1)
                    h = y;
                else if (l < 1)
                    l = y;
            }
            continue;
        }
        if (!IsVerbClass(c))
            return;
        if (HasSubjectForm(context, y)) {
            if (g >= 1 && CanBeSubject(context, g, y) != 0) {
                const P start = PhraseStartOf(context, y);
                // The phrase already reaches back to g or beyond, so the subject is left alone.
                // The exception is a phrase that starts exactly at g with no subject group before
                // the verb: there g was taken into the phrase and is now made the subject.
                const bool kept =
                    start <= g && (FindSubjectGroupBeforeVerb(context, y) >= 1 || start != g);
                if (!kept) {
                    if (start <= g) {
                        // As the subject, g must not stay inside the verb's phrase or among its
                        // objects, so the start moves to the next group and its object roles are
                        // withdrawn.
                        PhraseStartOf(context, y) =
                            StartOfGroup(context, P16(GroupOfItem(context, g) + 1));
                        RemoveDirectObjectAt(context, FindDirectObject(context, g));
                        RemoveIndirectObjectAt(context, FindIndirectObject(context, g));
                    }
                    AddSubject(context, g);
                    const P sg = GroupOfItem(context, g);
                    const P vg = GroupOfItem(context, y);
                    ApplySubjectAgreement(context, sg, vg);
                    const P groupVerb = FindGroupVerb(context, vg);
                    if ((groupVerb >= 1 && Cls(context, groupVerb) == kAuxiliaryBe) ||
                        Code(context, y, 24) == kAuxiliaryBe)
                        ApplySubjectAgreement(context, sg, vg);
                    AddNominalCandidate(context, g);
                    if (Ambiguous(context, y))
                        KeepReadingV(context, y);
                    AddPredicateCandidate(context, y);
                    AddAssignedPredicate(context, y);
                    // The subject is used up, so the others move down. In "je te le donne" g, h
                    // and l are "je", "te" and "le"; afterwards g is "te" and h is "le", and
                    // SetVerbPhrase gets these two as object pronouns.
                    g = h;
                    h = l;
                    l = -1;
                }
            }
            SetVerbPhrase(context, y, g, g >= 1 ? h : P16(-1), last);
            return;
        }
        // Three pronouns are one more than SetVerbPhrase takes, so a form without a subject of its
        // own is passed over and the search goes on to the next verb.
        if (l >= 1)
            continue;
        SetVerbPhrase(context, y, g, g >= 1 ? h : P16(-1), last);
        return;
    }
}

// Rule of a preposition: the verb form it governs gets a phrase that starts at it.
void PrepositionScan(TranslationContext &context, P j, P last) {
    const P x = EndOfGroup(context, j);
    const P gStart = StartOfGroup(context, j);
    P u = -1;
    P t = -1;
    P found = -1;
    // Becomes false for a form '1' without 'c' in code 4; the pronouns passed on the way then get
    // no role from this scan.
    bool consultPronouns = true;
    for (P q = P16(j + 1); q >= 1 && q <= GroupOfItem(context, last) && q <= context.groups.count;
         ++q) {
        const P z = EndOfGroup(context, q);
        const unsigned char c = Cls(context, z);
        if (c == 'b') {
            found = z;
            break;
        }
        if (c == 'd')
            continue;
        if (c == 'm') {
            if (IsPronounAfterPreposition(context, z) != 0)
                break;
            // Up to two pronouns may stand between the preposition and its verb; a third ends the
            // scan without a verb.
            if (u < 1)
                u = z;
            else if (t < 1)
                t = z;
            else
                break;
            continue;
        }
        if (c == 'o') {
            if (CanBePrepositionalObject(context, z, -1) == 0)
                break;
            // The object becomes part of the preposition's group. The scan has to resume from the
            // merged group's number, because the groups after it have moved down.
            const P merged = MergeGroupsSpan(context, gStart, z);
            if (merged < 1)
                break;
            q = merged;
            continue;
        }
        if (c == 'y' || c == kAuxiliaryBe || c == kAuxiliaryHave) {
            const unsigned char form = Code(context, z, 3);
            // Form '1' with 'c' in code 4 also changes the class to 'g', so the walk later treats
            // the item as a verb of that class. Any form other than '0' or '1' ends the scan with
            // nothing found.
            if (form == '1') {
                if (Code(context, z, 4) == 'c')
                    SetCode(context, z, 0, 'g');
                else
                    consultPronouns = false;
                found = z;
            } else if (form == '0') {
                found = z;
            }
            break;
        }
        // A parenthetical that opens after the preposition is jumped over as a whole, provided its
        // head could be the preposition's object.
        if (IsBracketOrQuoteChar(context, c) != 0 &&
            AreInSameParenthetical(context, x, z, 0, 0, 1) == 0) {
            const P end = FindParentheticalEnd(context, z, 0, 0);
            const P head = end >= z ? FindClauseHeadGroup(context, z, end) : P16(0);
            const P e = EndOfGroup(context, head);
            const bool passes =
                head >= 1 &&
                (HasReadingOf(context, e, Reading::E) || HasReadingOf(context, e, Reading::M) ||
                 HasReadingOf(context, e, Reading::N)) &&
                CanBePrepositionalObject(context, e, -1) != 0;
            // An end before the current group would send the scan backwards, so it stops instead.
            if (!passes || GroupOfItem(context, end) < q)
                break;
            q = GroupOfItem(context, end);
            continue;
        }
        break;
    }
    if (found >= 1 && InPhraseRange(found)) {
        if (consultPronouns) {
            // Needed for the object roles it gives the pronouns; the start of the phrase is
            // settled by the preposition, as the next step shows.
            const P p = FindVerbPhraseStart(context, found, u, u >= 1 ? t : P16(-1));
            P current = PhraseStartOf(context, found);
            if (current == 0 || current == found)
                current = StartOfGroupOf(context, found);
            PhraseStartOf(context, found) = p >= 1 ? std::min(p, current) : current;
        }
        // Has to come after the pronoun step: in "pour le lui donner" the phrase starts at "pour"
        // and not at "le".
        PhraseStartOf(context, found) = gStart;
        if (IsPronounEn(context, gStart) != 0 && VerbFormKind(context, found) == 1)
            MarkGroupHeadG(context, GroupOfItem(context, found));
        PhraseEndOf(context, found) = FindPhraseEnd(context, found, last);
    } else if (found < 1 && u >= 1 && CanBePrepositionalObject(context, u, -1) != 0) {
        // No verb followed, so the first pronoun met is itself the preposition's object and is
        // merged with it, along with what lies between.
        MergeGroupsSpan(context, gStart, u);
    }
}

// Rules of a verb form: its candidacy as a predicate, its renderings and its phrase.
void VerbRule(TranslationContext &context, P j, P x, P last) {
    const unsigned char c = Cls(context, x);
    // Only an unambiguous form of kind 3 becomes a predicate candidate here, and not twice:
    // PronounLookAhead may have added the verb already.
    if ((c == 'v' || c == kAuxiliaryBe || c == kAuxiliaryHave || c == 'e') &&
        GetVerbFormKind(context, x, Code(context, x, 3)) == 3 &&
        FindPredicateCandidate(context, x) < 0 && !Ambiguous(context, x))
        AddPredicateCandidate(context, x);
    if (Term *term = ItemAt(context, x)) {
        // These filters read codes 16 and 7 before the block below rewrites them. Moved after it,
        // they would miss a verb whose code 16 had just become '0' or whose code 7 had become
        // 0xEB.
        if (CodeIn(context, x, 16, "pP")) {
            if (term->FindVariantWithMarker("+") != 0)
                term->DropVariantsWithMarker("+");
            if (CodeIn(context, x, 15, "0h") && term->FindVariantWithMarker("|") != 0)
                term->DropVariantsWithMarker("|");
        }
        if (GetAuxiliaryClass(context, x) == 0 && Code(context, x, 7) == '0' &&
            term->FindVariantWithMarker("|") != 0)
            term->DropVariantsWithMarker("|");
    }
    PhraseEndOf(context, x) = FindPhraseEnd(context, x, last);
    const P groupVerb = FindGroupVerb(context, j);
    // True when the group's verb is another item of a fitting class, or when code 24 holds the
    // mark for have.
    const bool haveGroup =
        (groupVerb >= 1 && groupVerb != x && HasClassEFOrPV(context, groupVerb)) ||
        Code(context, x, 24) == kAuxiliaryHave;
    if (HasReadingOf(context, x, Reading::V) && GetAuxiliaryClass(context, x) != 2 && haveGroup &&
        !CodeIn(context, x, 4, "a7m0")) {
        SetCode(context, x, 16, '0');
        if (!CodeIn(context, x, 2, "VO"))
            SetCode(context, x, 2, 'O');
        if (Code(context, x, 7) == '0')
            SetCode(context, x, 7, 0xEB);
    }
    // The start is only ever moved left, so a phrase that already reaches back to a pronoun or
    // preposition keeps its start.
    const P g = StartOfGroup(context, j);
    if (g >= 1 && g < PhraseStartOf(context, x))
        PhraseStartOf(context, x) = g;
}

// Rule of a nominal: its candidacy for a role and its phrase.
void NominalRule(TranslationContext &context, P j, P x, P last) {
    const unsigned char c = Cls(context, x);
    // Worked out only in the branches that need it; the later of the group's and the item's own
    // phrase end wins.
    const auto phraseEnd = [&] {
        return std::max(FindGroupPhraseEnd(context, j, last), FindPhraseEnd(context, x, last));
    };
    // Tested first, because a nominal governed by another group is no candidate for a role and its
    // phrase ends at itself.
    if ((c == 's' || c == 'a' || c == 'e') && FindGoverningGroup(context, x) >= 1) {
        PhraseEndOf(context, x) = x;
    } else if (FindIndirectObject(context, x) < 0 &&
               (CanBeDirectObject(context, x, -1) != 0 || CanBeSubject(context, x, -1) != 0)) {
        if (FindNominalCandidate(context, x) < 0)
            AddNominalCandidate(context, x);
        PhraseEndOf(context, x) = phraseEnd();
    } else if (HasReadingOf(context, x, Reading::M) && FindSubject(context, x) < 0 &&
               FindDirectObject(context, x) < 0 && FindIndirectObject(context, x) < 0 &&
               CodeIn(context, x, 5, "dfgh") && CanBePrepositionalObject(context, x, -1) == 0) {
        if (FindNominalCandidate(context, x) < 0)
            AddNominalCandidate(context, x);
        PhraseEndOf(context, x) = phraseEnd();
    } else {
        PhraseEndOf(context, x) = x;
    }
    // Comes after the branches because it asks for the candidacy they may just have given.
    if (FindNominalCandidate(context, x) >= 0 && HasReadingOf(context, x, Reading::T) &&
        GetItemNumber(context, x, Code(context, x, 3)) == 1 &&
        ReadingFeatureT(context, x, 0) != 'a')
        RenderOne(context, x);
    PhraseStartOf(context, x) = StartOfGroup(context, j);
}

// The end item of the first group from the first item's whose end item is '?', '!' or '.';
// the end of the last item's group when there is none. The group pass neither makes nor
// merges a group across such a mark, so it is known before the pass.
P SentenceEnd(TranslationContext &context, P first, P last) {
    const P m = GroupOfItem(context, last);
    for (P j = GroupOfItem(context, first); j >= 1 && j <= m && j <= context.groups.count; ++j)
        if (CodeIn(context, EndOfGroup(context, j), 0, "?!."))
            return EndOfGroup(context, j);
    return EndOfGroup(context, m);
}

// The walk over the segment's groups; the result of AnalyzeSegmentGroups.
P WalkSegmentGroups(TranslationContext &context, P first, P last, P limit) {
    for (P j = GroupOfItem(context, first);
         j >= 1 && j <= GroupOfItem(context, last) && j <= context.groups.count; ++j) {
        P x = EndOfGroup(context, j);
        if (!InPhraseRange(x))
            break;
        const unsigned char c = Cls(context, x);
        if (c == 'm') {
            if (IsPronounAfterPreposition(context, x) != 0) {
                PhraseStartOf(context, x) = StartOfGroup(context, j);
                PhraseEndOf(context, x) = x;
            } else {
                // Runs before NominalRule, which checks the subject and object roles that this
                // look ahead may have assigned.
                PronounLookAhead(context, j, limit);
                NominalRule(context, j, x, limit);
            }
        } else if (c == 'p' && IsPronounAfterPreposition(context, x) == 0) {
            PrepositionScan(context, j, limit);
        } else if (IsVerbClass(c)) {
            VerbRule(context, j, x, limit);
        } else if (InSet("aehnost", c)) {
            NominalRule(context, j, x, limit);
            // VerbRule comes second for class 'e', so the phrase end it finds replaces the one
            // from NominalRule.
            if (c == 'e')
                VerbRule(context, j, x, limit);
        } else {
            PhraseStartOf(context, x) = StartOfGroup(context, j);
            PhraseEndOf(context, x) = x;
        }
        // Read again because the preposition rule may have merged later groups into this one,
        // which moves its end.
        x = EndOfGroup(context, j);
        // The walk ends at the first sentence mark and returns its position; the groups after it
        // are not visited.
        if (CodeIn(context, x, 0, "?!."))
            return x;
    }
    return EndOfGroup(context, GroupOfItem(context, last));
}

} // namespace

std::int16_t AnalyzeSegmentGroups(TranslationContext &context, std::int16_t first,
                                  std::int16_t last) {
    // Without a group for the first item nothing is analysed, and the segment counts as walked to
    // its last item.
    if (GroupOfItem(context, first) < 1)
        return last;
    // Has to precede the search for the sentence end and the walk, since both rely on the readings
    // and group numbers it leaves behind.
    SettleUnknownWords(context, first, last);
    // Phrases end within their sentence: the searches for phrase ends stop at the sentence's
    // final mark instead of running on over every later sentence of the chunk for each head.
    return WalkSegmentGroups(context, first, last, SentenceEnd(context, first, last));
}

std::int16_t FindVerbPhraseStart(TranslationContext &context, std::int16_t verb, std::int16_t a,
                                 std::int16_t b) {
    // 0 is returned only for a missing verb here, and callers keep their own start for a result
    // below 1.
    if (ItemAt(context, verb) == nullptr)
        return 0;
    const P vStart = StartOfGroupOf(context, verb);
    // A position below 1 or without an item means no pronoun. The same position given twice is
    // handled once, by the single-pronoun rule.
    const bool aGiven = a >= 1 && ItemAt(context, a) != nullptr;
    const bool bGiven = b >= 1 && ItemAt(context, b) != nullptr;
    if (aGiven && bGiven && a != b)
        return TwoPronouns(context, verb, a, b);
    if (aGiven)
        return OnePronoun(context, verb, a);
    if (bGiven)
        return OnePronoun(context, verb, b);
    return vStart;
}

} // namespace fexlat::clauses
