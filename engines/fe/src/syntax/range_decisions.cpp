/*
 * Settles words that still have several readings within a range of items, and adjusts groups and
 * translations to match. The verb and noun routines pick a candidate at the end of a group, keep
 * or drop readings in the word list itself, and back up an item first where a choice is only a
 * trial. Merging renumbers the groups, so the loops look group numbers up again as they go. Verb
 * routines also record phrase limits in the clause workspace. Two further routines tie an adverb
 * to a following que and place a comma between two items.
 */
#include "syntax/range_decisions.h"

#include "agreement.h"
#include "char_class_table.h"
#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/rule_library_standins.h"
#include "clauses/segment_groups.h"
#include "clauses/variant_access.h"
#include "drop_readings.h"
#include "keep_readings.h"
#include "output_formation.h"
#include "readings.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_roles.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"

#include "feframework/word_items.h"

#include <cstring>
#include <memory>
#include <string>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;

// Positions below 1, which failed searches give, count as not ambiguous.
bool Ambiguous(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsAmbiguous(context, x) != 0;
}

// The end item of the first group of the range that passes the test; -1 when none.
template <typename Test>
std::int16_t FirstGroupEnd(TranslationContext &context, std::int16_t first, std::int16_t last,
                           Test test) {
    const std::int16_t from = GroupOfItem(context, first);
    const std::int16_t to = GroupOfItem(context, last);
    // A first item that belongs to no group gives a number below 1, and the loop then does not
    // run.
    for (std::int16_t g = from; g >= 1 && g <= to; ++g) {
        const std::int16_t x = EndOfGroup(context, g);
        if (test(x))
            return x;
    }
    return -1;
}

// The item leaves the nominal-candidate, subject and object sets.
void LeaveRoleSets(TranslationContext &context, std::int16_t x) {
    clauses::RemoveNominalCandidateAt(context, clauses::FindNominalCandidate(context, x));
    clauses::RemoveSubjectAt(context, clauses::FindSubject(context, x));
    clauses::RemoveDirectObjectAt(context, clauses::FindDirectObject(context, x));
    clauses::RemoveIndirectObjectAt(context, clauses::FindIndirectObject(context, x));
}

// Groups from..to become one group numbered from: the end items of the groups before the last
// leave the role sets, and a '-' or 'W' mark at index 24 among them goes to `heir`.
void MergeInto(TranslationContext &context, std::int16_t from, std::int16_t to, std::int16_t heir) {
    // The wide span is put on the last group before anything is deleted, because that group
    // survives. Merging 3 to 5 sets the span on 5 and then deletes group 3 twice; the old 5 ends
    // up as 3.
    clauses::SetGroupSpan(context, to, StartOfGroup(context, from), EndOfGroup(context, to));
    for (std::int16_t n = P16(to - from); n > 0; --n) {
        const std::int16_t x = EndOfGroup(context, from);
        // If several of the absorbed ends carry a mark, the last one read is what the heir keeps.
        if (CodeIn(context, x, 24, "-W"))
            SetCode(context, heir, 24, Code(context, x, 24));
        LeaveRoleSets(context, x);
        clauses::DeleteGroup(context, from);
    }
}

// Puts the saved copy back in the item's place; the copy is then the word list's.
void Restore(TranslationContext &context, std::int16_t x, std::unique_ptr<Term> &copy) {
    // The list counts from 0, hence x - 1. Ownership is given up only when SetAt succeeds;
    // otherwise the copy is still freed by its pointer.
    if (copy != nullptr && context.lexColl->SetAt(P16(x - 1), copy.get()) != 0)
        copy.release();
}

// The left edge of the noun group that a one-item noun group g can take over: the group of
// its first agreeing determiner, adjective or preposition before it; g + 1 or more for none.
std::int16_t LeftEdge(TranslationContext &context, std::int16_t g, std::int16_t first,
                      std::int16_t n) {
    if (StartOfGroup(context, g) != n) {
        const std::int16_t s = StartOfGroup(context, g);
        const bool leads = Has(context, s, Reading::P) || Has(context, s, Reading::S) ||
                           Has(context, s, Reading::A);
        return leads || g <= 1 ? g : P16(g - 1);
    }
    // The order matters: the first reading an item has decides, so one that is both T and P is
    // treated as T, and if it then disagrees the other readings are not tried. Prepositions are
    // exempt from agreement.
    const struct {
        Reading reading;
        char letter;
        void (*keep)(TranslationContext &, std::int16_t);
    } kinds[] = {{Reading::T, 't', KeepReadingT},
                 {Reading::S, 's', KeepReadingS},
                 {Reading::A, 'a', KeepReadingA},
                 {Reading::P, 'p', KeepReadingP}};
    for (std::int16_t i = P16(g - 1); i >= 1; --i) {
        // Stopping at group i makes i + 1 the edge. With g = 5, a stop at 3 returns 4, so groups 4
        // and 5 merge; a stop at 4 returns 5, which is not below g and merges nothing.
        if (StartOfGroup(context, i) < first)
            return P16(i + 1);
        const std::int16_t q = EndOfGroup(context, i);
        bool passed = false;
        for (const auto &kind : kinds) {
            if (!Has(context, q, kind.reading))
                continue;
            // For g = 5 a disagreement at group 4 returns 6 and one at group 3 returns 5; neither
            // is below g, so the caller merges nothing.
            if (kind.reading != Reading::P &&
                CheckAgreement(context, n, 'n', q, static_cast<unsigned char>(kind.letter), 0) == 0)
                return P16(i + 2);
            // The walk changes the items as it goes: a passed group end keeps just the reading
            // that let it pass.
            kind.keep(context, q);
            passed = true;
            break;
        }
        if (!passed)
            return P16(i + 1);
    }
    return 1;
}

// The walk over the groups after the noun: agreeing adjectives and participles are passed,
// a noun-or-modifier group that agrees once the noun is read as its determiner joins it.
struct FollowingGroups {
    std::int16_t stop = 0;
    std::int16_t h = -1;
};

// Reports through stop how far the noun reaches and through h the group that ended the walk, or -1
// when the range ran out. The caller compares stop with g: a stop beyond g speaks for the noun
// reading.
FollowingGroups WalkFollowingGroups(TranslationContext &context, std::int16_t &g, std::int16_t last,
                                    std::int16_t b) {
    FollowingGroups out;
    const std::int16_t f = GroupOfItem(context, last);
    bool flag = false;
    std::int16_t j = g < f ? P16(g + 1) : g;
    for (; j <= b && j <= context.groups.count; ++j) {
        const std::int16_t n = EndOfGroup(context, g);
        const std::int16_t m = EndOfGroup(context, j);
        if (Has(context, m, Reading::A) || Has(context, m, Reading::E)) {
            if (clauses::AreGendersCompatible(context, n, m) == 0) {
                out.h = j;
                out.stop = P16(j - 1);
                return out;
            }
            // Remembers, while the noun is still ambiguous, that the last group passed was a
            // participle or an adjective with 'b' at index 2 of its A reading. This blocks the
            // join with a later noun below.
            if (Ambiguous(context, n))
                flag = !Has(context, m, Reading::A) ||
                       Code(context, m, ReadingOffsetA(context, m, 2)) == 'b';
            continue;
        }
        // No join is possible when the word is already a plain noun, the next group cannot be a
        // noun, or a preposition opens it. The walk then stops one group short of j.
        if (Code(context, n, 0) == 'n' || !Has(context, m, Reading::N) ||
            Has(context, StartOfGroup(context, j), Reading::P)) {
            out.h = j;
            out.stop = P16(j - 1);
            return out;
        }
        Term *nTerm = clauses::ItemAt(context, n);
        Term *mTerm = clauses::ItemAt(context, m);
        // Both items are copied before the trial because the drop and keep calls alter them in
        // place; without both copies nothing is tried.
        std::unique_ptr<Term> nCopy = nTerm == nullptr ? nullptr : syntax::BackupOf(*nTerm);
        std::unique_ptr<Term> mCopy = mTerm == nullptr ? nullptr : syntax::BackupOf(*mTerm);
        if (nCopy == nullptr || mCopy == nullptr) {
            out.h = j;
            out.stop = j;
            return out;
        }
        // The trial: read the first word as a determiner or adjective and the second as the noun.
        // If they agree, the groups are joined; if not, both items are put back and the first word
        // stays a noun.
        DropReadingN(context, n);
        if (Ambiguous(context, m))
            KeepReadingN(context, m);
        if (CodeIn(context, n, 0, "tsha") && clauses::AreItemsInAgreement(context, n, m) != 0 &&
            !flag) {
            // The two groups are one noun group; the walk goes on after it.
            MergeInto(context, g, j, m);
            // The joined group is now number g, so the loop's increment moves to the group right
            // behind it. Joining 3 to 5 leaves group 3, and the walk goes on at 4, formerly 6.
            j = g;
            continue;
        }
        Restore(context, n, nCopy);
        Restore(context, m, mCopy);
        KeepReadingN(context, n);
        out.h = j;
        out.stop = j;
        return out;
    }
    out.stop = P16(j - 1);
    return out;
}

// The last character of the item's last English word, or its first word's first character;
// 0 when it has no word. A text of "@" parts only stands for "." on a '.' item.
unsigned char EdgeChar(TranslationContext &context, std::int16_t x, bool lastWord) {
    const Term *term = clauses::ItemAt(context, x);
    if (term == nullptr || term->GetCount() == 0)
        return 0;
    // The end of a text is read from the last variant and its beginning from the first, so with
    // several variants the two edges may come from different translations.
    const TranslationVariant *variant =
        term->Variant(lastWord ? P16(term->GetCount() - 1) : std::int16_t{0});
    const std::int16_t count = variant == nullptr ? std::int16_t{0} : variant->Count();
    for (std::int16_t i = 0; i < count; ++i) {
        const VariantPart *part = variant->Part(lastWord ? P16(count - 1 - i) : i);
        if (part == nullptr || std::strcmp(part->text, "@") == 0)
            continue;
        // A part holds a stem unless its paradigm is literal, so the ending has to be built before
        // the last letter is known: "work" with the ending "s" gives 's', not 'k'.
        std::string word = part->text;
        if (part->paradigm != kLiteralParadigm) {
            char ending[feframework::kText86 + 1] = {};
            BuildEnglishWordForm(context, "", part->paradigm, part->formCode, ending, 0);
            word += ending;
        }
        if (word.empty())
            return 0;
        return static_cast<unsigned char>(lastWord ? word.back() : word.front());
    }
    return Code(context, x, 0) == '.' ? '.' : 0;
}

// Covers both sides of a planned comma. A 0 from EdgeChar, meaning no word was found, stops it as
// surely as punctuation, a bracket or a quote does.
bool StopsComma(TranslationContext &context, unsigned char c) {
    return c == 0 || (kCharClassTable[c] & (kClassControl | kClassInnerPunctuation)) != 0 ||
           InSet(",.:;?!)}]>({[<", c) || clauses::IsBracketOrQuoteChar(context, c) != 0;
}

// A conjunction that is no correlative que and no inversion adverb takes no comma before it
// or after it.
bool IsPlainConjunction(TranslationContext &context, std::int16_t x) {
    return Has(context, x, Reading::C) && Code(context, x, 1) != 'Q' &&
           IsInversionAdverb(context, x) == 0;
}

// A '.' item counts even with an empty translation, so the comma search does not run past it.
bool HasWords(TranslationContext &context, std::int16_t x) {
    return Code(context, x, 0) == '.' || clauses::HasEmptyTranslation(context, x) == 0;
}

// The clitic pronouns before the verb that cannot be its subject keep their pronoun reading:
// at most three, the nearest and the second recorded.
struct CliticPronouns {
    std::int16_t nearest = -1;
    std::int16_t second = -1;
    bool Found() const { return nearest >= 1 || second >= 1; }
};

CliticPronouns KeepPronounsBefore(TranslationContext &context, std::int16_t v, std::int16_t first) {
    CliticPronouns out;
    const std::int16_t floor = GroupOfItem(context, first);
    int found = 0;
    for (std::int16_t g = P16(GroupOfItem(context, v) - 1); g >= 1 && g >= floor && found < 3;
         --g) {
        // Walks leftwards from the verb, so the first hit is the nearest. The first group end that
        // is not an M item, or that could be the verb's subject, ends the run; a third pronoun is
        // kept but not recorded.
        const std::int16_t p = EndOfGroup(context, g);
        if (!Has(context, p, Reading::M) || CanBeSubject(context, p, v) != 0)
            break;
        KeepReadingM(context, p);
        ++found;
        if (found == 1)
            out.nearest = p;
        else if (found == 2)
            out.second = p;
    }
    return out;
}

void SetPhrase(TranslationContext &context, std::int16_t v, std::int16_t start, std::int16_t end) {
    // Guards the two arrays, which are indexed by item position.
    if (v < 1 || v > clauses::kMaxItemPosition)
        return;
    // A start below 1 means none was found, and the value already stored is left as it is.
    if (start >= 1)
        context.clauses.phraseStart[static_cast<std::size_t>(v)] = start;
    context.clauses.phraseEnd[static_cast<std::size_t>(v)] = end;
}

// Looks up the form code at the offset of the V reading, since in an ambiguous item that reading
// need not come first. Form kind 3 is the finite one.
bool FiniteVerbReading(TranslationContext &context, std::int16_t x) {
    return Has(context, x, Reading::V) &&
           GetVerbFormKind(context, x, Code(context, x, ReadingOffsetV(context, x, 0))) == 3;
}

} // namespace

std::int16_t SelectFiniteVerbInRange(TranslationContext &context, std::int16_t first,
                                     std::int16_t last) {
    const std::int16_t v = FindAmbiguousFiniteVerb(context, first, last);
    if (v < 1)
        return -1;
    // The verb reading is fixed first, so that the pronoun tests and the phrase end that follow
    // work on a settled verb.
    KeepReadingV(context, v);
    const CliticPronouns pronouns = KeepPronounsBefore(context, v, first);
    const std::int16_t start =
        pronouns.Found()
            ? clauses::FindVerbPhraseStart(context, v, pronouns.second, pronouns.nearest)
            : std::int16_t{0};
    // Without pronouns start is 0, and only the end of the phrase is recorded.
    SetPhrase(context, v, start, FindPhraseEnd(context, v, last));
    return v;
}

// Unlike SelectFiniteVerbInRange, this takes any verb reading but asks for proof: pronouns before
// it and a phrase start to the left of its own group. With a group starting at item 7, a phrase
// start of 5 confirms the verb, while 7 does not. Candidates that fail get their readings back and
// the next one is tried.
std::int16_t ResolveVerbsInRange(TranslationContext &context, std::int16_t first,
                                 std::int16_t last) {
    for (std::int16_t g = GroupOfItem(context, first);
         g >= 1 && g <= GroupOfItem(context, last) && g <= context.groups.count; ++g) {
        const std::int16_t v = EndOfGroup(context, g);
        if (!Ambiguous(context, v) || !Has(context, v, Reading::V))
            continue;
        Term *term = clauses::ItemAt(context, v);
        std::unique_ptr<Term> copy = term == nullptr ? nullptr : syntax::BackupOf(*term);
        // Without a copy the choice could not be undone, so the item is skipped unchanged.
        if (copy == nullptr)
            continue;
        KeepReadingV(context, v);
        const CliticPronouns pronouns = KeepPronounsBefore(context, v, first);
        const std::int16_t start =
            clauses::FindVerbPhraseStart(context, v, pronouns.second, pronouns.nearest);
        if (pronouns.Found() && start >= 1 && start < StartOfGroup(context, g)) {
            SetPhrase(context, v, start, FindPhraseEnd(context, v, last));
            return v;
        }
        // The verb is put back in its own place: its source span stays its own.
        Restore(context, v, copy);
    }
    return -1;
}

std::int16_t FindAmbiguousFiniteVerb(TranslationContext &context, std::int16_t first,
                                     std::int16_t last) {
    return FirstGroupEnd(context, first, last, [&](std::int16_t x) {
        return Ambiguous(context, x) && FiniteVerbReading(context, x);
    });
}

std::int16_t FindAmbiguousNoun(TranslationContext &context, std::int16_t first, std::int16_t last) {
    return FirstGroupEnd(context, first, last, [&](std::int16_t x) {
        return Ambiguous(context, x) && Has(context, x, Reading::N);
    });
}

std::int16_t ResolveNounsInRange(TranslationContext &context, std::int16_t first,
                                 std::int16_t last) {
    const std::int16_t b = GroupOfItem(context, last);
    for (std::int16_t g = GroupOfItem(context, first);
         g >= 1 && g <= GroupOfItem(context, last) && g <= context.groups.count; ++g) {
        std::int16_t n = EndOfGroup(context, g);
        if (!Ambiguous(context, n) || !Has(context, n, Reading::N))
            continue;
        const std::int16_t e = LeftEdge(context, g, first, n);
        // LeftEdge answers g or more when there is nothing to take over. After a merge the noun's
        // group bears the number e, so g must follow it.
        if (e < g) {
            KeepReadingN(context, n);
            MergeInto(context, e, g, n);
            g = e;
        }
        const FollowingGroups walk = WalkFollowingGroups(context, g, last, b);
        n = EndOfGroup(context, g);
        // The walk got past at least one following group, or tried a join there that failed;
        // either way the word is settled as a noun.
        if (walk.stop > g && Code(context, n, 0) != 'n') {
            KeepReadingN(context, n);
        } else if (Code(context, n, 0) != 'n' && walk.h >= 1) {
            // The very next group blocked the noun. Its reading is dropped unless that group opens
            // with a preposition or contracted article, or ends in a conjunction, a J item or an
            // 'o' item, since such groups can follow a noun.
            const std::int16_t hs = StartOfGroup(context, walk.h);
            const std::int16_t he = EndOfGroup(context, walk.h);
            if (!Has(context, hs, Reading::P) && IsContractedArticle(context, hs) == 0 &&
                !Has(context, he, Reading::C) && !Has(context, he, Reading::J) &&
                Code(context, he, 0) != 'o')
                DropReadingN(context, n);
        }
        // Only a settled noun that can be a direct object is returned. For others the loop goes
        // on, and the readings and merges made so far remain.
        if (Code(context, n, 0) == 'n' && CanBeDirectObject(context, n, -1) != 0)
            return n;
    }
    return -1;
}

std::int16_t LinkCorrelativeQue(TranslationContext &context, std::int16_t adverb, std::int16_t last,
                                unsigned char marker, vocab32::CWideString text) {
    if (!Has(context, adverb, Reading::D) || Code(context, adverb, 3) != 'e')
        return 0;
    bool found = false;
    for (std::int16_t q = P16(adverb + 1); q <= last && q <= clauses::Count(context); ++q) {
        if (IsQueItem(context, q) == 0)
            continue;
        found = true;
        Term *term = clauses::ItemAt(context, q);
        // The marker selects one of two treatments. Any value but '0' leaves que a word of its own
        // and narrows its variants if a marked one exists; '0' gives it the supplied text, or "@"
        // when that is empty, and recodes it as a 'c' item.
        if (marker != '0') {
            if (term != nullptr && term->FindVariantWithMarker("\xCB") != 0)
                term->KeepVariantsWithMarker("\xCB");
            // This 'Q' is what IsPlainConjunction tests, so InsertCommaAfterItem does not treat
            // such a que as a plain conjunction.
            SetCode(context, q, 1, 'Q');
            continue;
        }
        if (term != nullptr) {
            if (text.IsEmpty() != 0)
                term->SetSingleVariant(kLiteralParadigm, 0, "@");
            else
                term->SetSingleVariantW(kLiteralParadigm, 0, text.Text());
        }
        SetCode(context, q, 0, 'c');
        SetCode(context, q, 3, 'c');
        SetCode(context, q, 4, '0');
    }
    // Up to here nothing has been changed if no que was seen, so a 0 leaves the adverb and the
    // groups as they were.
    if (!found)
        return 0;
    // Old codes are cleared before the new class is written, so that none of the adverb's values
    // survive in it; the remaining indexes are set below.
    for (int k : {1, 2, 4, 6, 7, 8, 9})
        SetCode(context, adverb, k, '0');
    if (marker == '0') {
        // The adverb now acts as an adjective to the last item and takes its number, gender and
        // person. An inflection code of '0' is stored as 'z'.
        const unsigned char letter = Code(context, last, 3);
        unsigned char code = ComputeInflectionCode(
            context, clauses::AdjectiveClass(), GetItemNumber(context, last, letter),
            GetItemGender(context, last, letter), GetItemPerson(context, last, letter), 0, 0);
        SetCode(context, adverb, 0, 's');
        SetCode(context, adverb, 3, code == '0' ? 'z' : code);
        SetCode(context, adverb, 4, 'u');
        SetCode(context, adverb, 5, 'd');
        SetCode(context, adverb, 6, 'b');
    } else {
        SetCode(context, adverb, 0, 'p');
        SetCode(context, adverb, 3, 'e');
        SetCode(context, adverb, 5, marker);
    }
    const std::int16_t from = GroupOfItem(context, adverb);
    const std::int16_t to = GroupOfItem(context, last);
    if (from >= 1 && to > from) {
        // The span is set on the last group before the earlier ones go. From 2 to 4, group 2 is
        // deleted twice and the joined group becomes 2.
        clauses::SetGroupSpan(context, to, StartOfGroup(context, from), EndOfGroup(context, to));
        for (std::int16_t n = P16(to - from); n > 0; --n)
            clauses::DeleteGroup(context, from);
    }
    return 1;
}

void InsertCommaAfterItem(TranslationContext &context, std::int16_t item) {
    const std::int16_t count = clauses::Count(context);
    if (item < 1 || item > count)
        return;
    std::int16_t k = item;
    // Looks back over items without a translation to the word that will really stand before the
    // comma. A closing parenthetical also stops the search, and is then turned down below.
    while (k >= 1 && !HasWords(context, k) && FindParentheticalEnd(context, k, 0, 0) != k)
        --k;
    if (k < 1 || IsPlainConjunction(context, k))
        return;
    if (StopsComma(context, EdgeChar(context, k, true)) ||
        FindParentheticalEnd(context, k, 0, 0) == k)
        return;
    // The same search forwards. If no later item has words the comma would end the text, so none
    // is placed.
    std::int16_t n = P16(item + 1);
    while (n <= count && !HasWords(context, n))
        ++n;
    if (n > count || StopsComma(context, EdgeChar(context, n, false)) ||
        FindParentheticalStart(context, n, 0, 0) == n)
        return;
    if (clauses::HasEmptyTranslation(context, n) == 0 && IsPlainConjunction(context, n))
        return;

    // Both neighbours allow a comma. It is attached to the given item even when that item has no
    // words and k lies further back.
    Term *term = clauses::ItemAt(context, item);
    if (term->GetCount() == 1) {
        const TranslationVariant *only = term->Variant(0);
        // An item whose whole translation is the "@" placeholder becomes the comma itself; any
        // other single variant gets it as an extra part.
        if (only->Count() == 1 && std::strcmp(only->Part(0)->text, "@") == 0)
            term->SetSingleVariant(kLiteralParadigm, 0, ",");
        else
            term->AddPartAt(0, kLiteralParadigm, 0, ",", 1);
        return;
    }
    // With several variants here, a next item with exactly one variant is the simpler carrier:
    // "house" becomes ", house". If the next item is absent or does not have exactly one variant,
    // the comma goes into all variants of this item.
    Term *next = item < count ? clauses::ItemAt(context, P16(item + 1)) : nullptr;
    if (next == nullptr || next->GetCount() != 1) {
        term->AddPartToAllVariants(kLiteralParadigm, 0, ",", 1);
        return;
    }
    const TranslationVariant *nextOnly = next->Variant(0);
    if (nextOnly->Count() == 1 && std::strcmp(nextOnly->Part(0)->text, "@") == 0)
        next->SetSingleVariant(kLiteralParadigm, 0, ",");
    else
        next->PrependToVariant(0, ", ");
}

} // namespace fexlat
