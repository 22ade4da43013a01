/*
 * Gives the groups coordinated with a head item's group a rendering that matches the head's.
 * TransferConjuncts first words the paired coordinators and reads the head group's article, then
 * walks right from conjunct to conjunct and stops at the first one that does not fit. A nominal
 * head passes on preposition, roles and article, in that order because each step reads what the
 * one before left; the verb step then runs for any head but acts only on verb readings. Nothing is
 * kept between calls: the results live in the context's item codes, term variants and role sets.
 * Item and group numbers start at 1, and lower values mean none.
 */
#include "clauses/conjunct_transfer.h"

#include "clauses/analysis_support.h"
#include "clauses/rule_library_standins.h"
#include "clauses/variant_access.h"
#include "keep_readings.h"
#include "synthesis/articles.h"
#include "synthesis/prepositions.h"
#include "synthesis/verb_group.h"

#include "feframework/word_items.h"

#include <cstring>
#include <new>
#include <string>

namespace fexlat::clauses {

namespace {

using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using support::End;
using support::Grp;
using support::Has;
using support::In;
using support::Start;

// Role letters held in code 11 that count as decided. strchr also matches the terminating zero, so
// a lookup here must first rule out role 0.
constexpr char kSettledRoles[] = "DISPAF";

void SetLiteral(TranslationContext &context, std::int16_t x, const char *text) {
    if (Term *term = ItemAt(context, x))
        term->SetSingleVariant(feframework::kLiteralParadigm, 0, text);
}

// The tagged first rendering and a second one without the tag: the choice waits for the
// output (the tag byte 0xAA leads the word that is kept only when the clause is negated).
void SetTaggedPair(TranslationContext &context, std::int16_t x, const char *tagged,
                   const char *plain) {
    Term *term = ItemAt(context, x);
    if (term == nullptr)
        return;
    const std::string text = std::string("\xAA") + tagged;
    term->SetSingleVariant(feframework::kLiteralParadigm, 0, text.c_str());
    term->AddVariant(feframework::kLiteralParadigm, 0, plain, 1);
}

// Compares the preferred part's text, without its leading tags, as a whole and by case. An item
// with no preferred part matches nothing, not even "@", the empty rendering.
bool HeadTextIs(TranslationContext &context, std::int16_t x, const char *text) {
    const VariantPart *part = GetPreferredPart(context, x);
    return part != nullptr && std::strcmp(SkipTagChars(context, part->text), text) == 0;
}

// The item's variants all give way to the one variant (which the item then owns); without
// the variant (no memory for the copy) the item keeps the variants it has.
void ReplaceVariantsBy(TranslationContext &context, std::int16_t x, TranslationVariant *variant) {
    // Ownership of the variant passes to this function on every path, so callers hand over a fresh
    // copy and never one of an item's own variants.
    Term *term = ItemAt(context, x);
    if (term == nullptr || variant == nullptr) {
        delete variant;
        return;
    }
    while (term->GetCount() > 0)
        term->RemoveVariant(term->Variant(0));
    // A result of 0 means the term did not take the copy, which is then still ours to free.
    if (term->ReplaceVariant(0, variant) == 0)
        delete variant;
}

// Null comes back both for a null source and for a failed allocation; ReplaceVariantsBy treats the
// two alike and leaves the item as it was.
TranslationVariant *CopyOf(const TranslationVariant *variant) {
    return variant == nullptr ? nullptr : new (std::nothrow) TranslationVariant(*variant);
}

// Step 1: "neither" ... "nor" or "either" ... "or" for a coordinator opening the first
// conjunct, by the negation mark the negation pass gave it; without a mark both stay, the
// negated rendering tagged first.
void RenderPairedCoordinators(TranslationContext &context, std::int16_t e, std::int16_t b,
                              std::int16_t d, std::int16_t s, std::int16_t a) {
    if (!Has(context, e, Reading::K) || Code(context, e, 4) != 'i')
        return;
    // Coordinators are sought as the last item of each group after the head's, up to the clause's
    // last group, so a series with several of them has each one worded.
    for (std::int16_t g = P16(b + 1); g <= d; ++g) {
        const std::int16_t x = End(context, g);
        if (x < 1 || IsCoordinatingConjunction(context, x) == 0)
            continue;
        const unsigned char mark = Code(context, e, 24);
        // The opening word changes only when the coordinator search leads back to the head's own
        // group; the wording of x below does not depend on this test.
        if (FindCoordinatorGroup(context, s, a) == b) {
            if (mark == 'N')
                SetLiteral(context, e, "neither");
            else if (mark == '+')
                SetLiteral(context, e, "either");
            else
                SetTaggedPair(context, e, "neither", "either");
        }
        // The opening word's mark overrides the coordinator's own and must be written before that
        // is read below: with 'N' on e, x becomes "nor" whatever it carried. Without a mark on e,
        // x's own mark decides.
        if (mark == 'N' || mark == '+')
            SetCode(context, x, 24, mark);
        const unsigned char own = Code(context, x, 24);
        if (own == 'N') {
            SetLiteral(context, x, "nor");
        } else if (own == '+') {
            SetLiteral(context, x, "or");
        } else {
            SetTaggedPair(context, x, "nor", "or");
            SetCode(context, x, 0, 'c');
        }
    }
}

// Step 2: the article the head's group shows: '0' none ("@"), 't' "the", 'e' "a"/"an",
// blank when it has no article item.
unsigned char ArticleOfGroup(TranslationContext &context, std::int16_t b) {
    // The last article item with a known text wins. An article with any other text leaves the
    // value as it is, and a blank later means that the head imposes nothing.
    unsigned char ch = ' ';
    for (std::int16_t j = Start(context, b); j >= 1 && j <= End(context, b); ++j) {
        if (!Has(context, j, Reading::T))
            continue;
        if (HeadTextIs(context, j, "@"))
            ch = '0';
        else if (HeadTextIs(context, j, "the"))
            ch = 't';
        else if (HeadTextIs(context, j, "a") || HeadTextIs(context, j, "an"))
            ch = 'e';
    }
    return ch;
}

// Step 4: whether the conjunct may take the head's rendering at all.
bool FitsHead(TranslationContext &context, std::int16_t e, std::int16_t k) {
    if (CanCoordinate(context, e, k) == 0)
        return false;
    // An ambiguous conjunct is accepted before its roles are looked at; its reading is settled
    // only during the transfer.
    if (IsAmbiguous(context, k) != 0)
        return true;
    // The test runs one way: a role the conjunct has and the head lacks rules it out, while a role
    // only the head has is no obstacle, since the transfer adds it.
    const ClauseWorkspace &w = context.clauses;
    for (const PositionSet *set : {&w.subjects, &w.directObjects, &w.indirectObjects})
        if (In(*set, k) && !In(*set, e))
            return false;
    // A settled role must equal the head's: 'A' under a head with 'S' is refused, while 0 or 'H'
    // passes.
    const unsigned char role = Code(context, k, 11);
    return !(role != 0 && std::strchr(kSettledRoles, role) != nullptr &&
             role != Code(context, e, 11));
}

// Step 5.2: the conjunct's preposition follows the head's.
void CopyPreposition(TranslationContext &context, std::int16_t b, std::int16_t n, std::int16_t k) {
    const std::int16_t p = Start(context, n);
    const std::int16_t q = Start(context, b);
    // Code 8 '$' marks a preposition already transferred, so a later call does not reshape it
    // again.
    if (Has(context, p, Reading::P) && Code(context, p, 8) != '$' && Has(context, q, Reading::P)) {
        const TranslationVariant *preferred = GetPreferredVariant(context, q);
        if (Code(context, p, 4) == '0' || Code(context, p, 4) != Code(context, q, 4)) {
            // Another kind of preposition: only the head's last word, without what comes
            // before its first blank.
            TranslationVariant *copy = CopyOf(preferred);
            if (copy != nullptr) {
                // Dropping the first part until one is left keeps the last part.
                while (copy->Count() > 1)
                    copy->RemovePart(copy->Part(0));
                if (VariantPart *last = copy->Part(0)) {
                    if (const char *blank = std::strchr(last->text, ' ')) {
                        // The remainder goes through a string of its own because strcpy must not
                        // copy between overlapping ranges. It is shorter than the old text, so it
                        // fits: "because of" becomes "of".
                        const std::string rest(blank + 1);
                        std::strcpy(last->text, rest.c_str());
                    }
                }
            }
            ReplaceVariantsBy(context, p, copy);
        } else {
            // For the same kind of preposition, "of" is said once when at least one group lies
            // between the two: with b = 3 and n = 5 the second is emptied, with n = 4 it is
            // copied.
            const VariantPart *literal =
                FindLastPartOfClass(context, feframework::kLiteralParadigm, preferred);
            if (literal != nullptr &&
                std::strcmp(SkipTagChars(context, literal->text), "of") == 0 && n >= b + 2)
                SetLiteral(context, p, "@");
            else
                ReplaceVariantsBy(context, p, CopyOf(preferred));
        }
        SetCode(context, p, 8, '$');
        return;
    }
    if ((Has(context, q, Reading::P) || StartsWithPreposition(context, q) != 0) &&
        StartsWithPreposition(context, p) == 0 && Has(context, k, Reading::M)) {
        SetPluralSubcodeOfM(context, k);
    } else if (!Has(context, q, Reading::P) && Has(context, p, Reading::P) &&
               Code(context, p, 4) == 'd' && HasEmptyTranslation(context, p) == 0) {
        // The head has no separate preposition item here, but its first item may contain one. That
        // word replaces the conjunct's preposition, and with no such word the preposition is
        // emptied.
        const std::string word =
            StartsWithPreposition(context, q) != 0 ? GetPrepositionWord(context, q) : "";
        SetLiteral(context, p, word.empty() ? "@" : word.c_str());
    }
}

// Step 5.5: the item of the conjunct's group that holds its determiner, -1 for none.
std::int16_t DeterminerSlot(TranslationContext &context, std::int16_t p, std::int16_t k) {
    // An article item wins at once. Otherwise b holds a fallback: an empty preposition, or the
    // first item that is no preposition. With an empty preposition at 5 and the noun at 6 the
    // result is 5; if the preposition is spoken, it is 6. An S item with a text of its own fills
    // the determiner's place and gives -1.
    std::int16_t b = -1;
    for (std::int16_t j = p; j >= 1 && j <= k; ++j) {
        if (Has(context, j, Reading::T))
            return j;
        if (Has(context, j, Reading::P)) {
            if (HeadTextIs(context, j, "@"))
                b = j;
            continue;
        }
        if (Has(context, j, Reading::S) && !HeadTextIs(context, j, "@"))
            return -1;
        if (b != -1 || Has(context, k, Reading::M))
            break;
        b = j;
    }
    return b;
}

// Step 5.6: the conjunct's article by its own article behaviour and the head's article.
void SetConjunctArticle(TranslationContext &context, std::int16_t n, std::int16_t k, std::int16_t b,
                        unsigned char ch) {
    if (b == -1 || Has(context, k, Reading::M) || Code(context, k, 27) == 'h' ||
        Code(context, k, 8) == 'n' || Code(context, k, 29) == 'L')
        return;
    // The slot may also be an empty preposition or the noun itself, whose text must not be wiped,
    // so only a real article item is emptied.
    const auto empty = [&] {
        if (Has(context, b, Reading::T))
            SetLiteral(context, b, "@");
    };
    // The noun's own code 2 comes before the head's article: under a head with "a", code 'b'
    // empties the article, 'z' gives "the", and a code not listed follows the head with "a". A
    // blank from the head then changes nothing.
    switch (Code(context, k, 2)) {
    case 'b':
        if (ch == 't')
            SetGroupArticle(context, n, "the");
        else
            empty();
        break;
    case 'e':
        SetGroupArticle(context, n, "a");
        break;
    case 't':
        empty();
        break;
    case 'z':
        SetGroupArticle(context, n, "the");
        break;
    default:
        if (ch == '0')
            empty();
        else if (ch == 'e')
            SetGroupArticle(context, n, "a");
        else if (ch == 't')
            SetGroupArticle(context, n, "the");
        break;
    }
}

// Step 5: a nominal conjunct.
void TransferNominalConjunct(TranslationContext &context, std::int16_t e, std::int16_t b,
                             std::int16_t n, std::int16_t k, unsigned char ch) {
    if (IsAmbiguous(context, k) != 0) {
        // The table order is the priority: an item with both N and A readings keeps N. The head's
        // reading plays no part, and an item with none of these readings stays ambiguous.
        constexpr struct {
            Reading reading;
            void (*keep)(TranslationContext &, std::int16_t);
        } kOrder[] = {{Reading::N, KeepReadingN}, {Reading::M, KeepReadingM},
                      {Reading::H, KeepReadingH}, {Reading::A, KeepReadingA},
                      {Reading::T, KeepReadingT}, {Reading::E, KeepReadingE}};
        for (const auto &r : kOrder) {
            if (Has(context, k, r.reading)) {
                r.keep(context, k);
                break;
            }
        }
    }
    // Must follow the choice of reading, as it tests for M, and precede the article step, as a
    // preposition emptied here can become the determiner slot.
    CopyPreposition(context, b, n, k);
    ClauseWorkspace &w = context.clauses;
    if (In(w.subjects, e))
        SetAdd(w.subjects, k);
    if (In(w.directObjects, e))
        SetAdd(w.directObjects, k);
    if (In(w.indirectObjects, e)) {
        SetAdd(w.indirectObjects, k);
    } else {
        // Code 11 is written only when the head is no indirect object: a head with 'S' gives 'S',
        // one with 0 or an unlisted letter gives 'H'.
        const unsigned char role = Code(context, e, 11);
        SetCode(context, k, 11,
                role != 0 && std::strchr(kSettledRoles, role) != nullptr ? role : 'H');
    }
    // One person among the two is enough for both to lose their variants marked 0xF0, so this step
    // can change the head as well.
    if (IsPersonItem(context, e) != 0 || IsPersonItem(context, k) != 0) {
        for (const std::int16_t x : {k, e})
            if (Term *term = ItemAt(context, x);
                term != nullptr && term->FindVariantWithMarker("\xF0") != 0)
                term->DropVariantsWithMarker("\xF0");
    }
    SetConjunctArticle(context, n, k, DeterminerSlot(context, Start(context, n), k), ch);
}

// Step 6: an ambiguous verb conjunct becomes a verb group with the head's features.
void TransferVerbConjunct(TranslationContext &context, std::int16_t e, std::int16_t b,
                          std::int16_t n, std::int16_t k) {
    // A conjunct that is already unambiguous keeps its own verb form; only one whose verb reading
    // is chosen here is rebuilt.
    if (!Has(context, e, Reading::V) || !Has(context, k, Reading::V) ||
        IsAmbiguous(context, k) == 0)
        return;
    KeepReadingV(context, k);
    if (GetVerbFormKind(context, k, Code(context, k, ReadingOffsetV(context, k, 0))) == 0) {
        // For form kind 0, an emptied preposition opening the conjunct's phrase takes the
        // rendering of the item that opens the head's phrase.
        const std::int16_t ps = syntax::PhraseStart(context, k);
        if (ps >= 1 && Has(context, ps, Reading::P) && HeadTextIs(context, ps, "@"))
            ReplaceVariantsBy(
                context, ps, CopyOf(GetPreferredVariant(context, syntax::PhraseStart(context, e))));
        const std::int16_t verb = FindGroupVerb(context, b);
        if (CodeIn(context, verb, 1, "YzZ"))
            SetCode(context, k, 1, Code(context, verb, 1));
    }
    // All features are read from the head e, while the group built is the conjunct's, n. Gender is
    // looked up through code 4, the other inflection features through code 3.
    const unsigned char letter = Code(context, e, 3);
    VerbFeatures features;
    features.person = GetItemPerson(context, e, letter);
    features.tenseClass = GetVerbTense(context, e, letter);
    features.formKind = GetVerbFormKind(context, e, letter);
    features.auxiliaryClass = GetAuxiliaryClass(context, e);
    BuildEnglishVerbGroup(context, n, GetItemNumber(context, e, letter),
                          GetItemGender(context, e, Code(context, e, 4)), features);
}

} // namespace

std::int16_t TransferConjuncts(TranslationContext &context, std::int16_t e, std::int16_t a) {
    const std::int16_t b = Grp(context, e);
    const std::int16_t d = Grp(context, a);
    if (b < 1 || d < 1)
        return b;
    // The boundary before the current clause is the left limit for the backward searches, which
    // keeps them from linking to a group of the previous clause.
    const std::int16_t s = BoundaryAt(context, context.clauses.currentClause - 1);
    RenderPairedCoordinators(context, e, b, d, s, a);
    const unsigned char ch = ArticleOfGroup(context, b);
    const bool nominal = Has(context, e, Reading::N) || Has(context, e, Reading::M) ||
                         Has(context, e, Reading::H) || Has(context, e, Reading::A) ||
                         Has(context, e, Reading::T) || Has(context, e, Reading::E);
    // r is the last group accepted. A candidate must lie to its right and also name r as its own
    // previous conjunct, so both search directions have to agree.
    std::int16_t r = b;
    std::int16_t n = FindNextConjunct(context, b, a);
    // Each conjunct lies to the right of the one before, so the walk ends within the clause.
    while (n > r && n <= d && FindPreviousConjunct(context, n, s) == r) {
        const std::int16_t k = End(context, n);
        // A refusal ends the whole walk: if the second of three coordinated groups does not fit,
        // the third is not tried.
        if (!FitsHead(context, e, k))
            break;
        r = n;
        // Looked up before the transfer changes this conjunct's readings and codes, so the search
        // sees the group as it was.
        const std::int16_t next = FindNextConjunct(context, n, a);
        if (nominal)
            TransferNominalConjunct(context, e, b, n, k, ch);
        TransferVerbConjunct(context, e, b, n, k);
        n = next;
    }
    return r;
}

} // namespace fexlat::clauses
