// The joins of a compound's parts into items: one item whose translation joins both parts,
// items that keep their own readings, three items with the separator between them, and the
// items when only one part is known (the other then a literal item).
#include "compounds.h"

#include "agreement.h"
#include "combine_variants.h"
#include "fe_context.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/homonym_predicates.h"
#include "homonyms/homonym_standins.h"
#include "homonyms/reading_tests.h"
#include "keep_readings.h"
#include "presyntax/number_words.h"
#include "presyntax/pass_standins.h"
#include "presyntax/presyntax_driver.h"
#include "presyntax/quoted_names.h"
#include "readings.h"
#include "terms.h"
#include "tokens.h"

#include <cstring>

namespace fexlat {

namespace {

using compound::TermAt;
using feframework::LexicalWork;
using feframework::Term;
using feframework::VariantPart;

// Paradigm given to parts that are plain text; in this code it goes with form code 0, as in
// AddSeparatorPart and InsertSeparatorItem.
constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;

// The call needs a variable for its last argument; the value in it is not used here.
void KeepFirst(TranslationContext &context, std::int16_t p) {
    std::int16_t parts = 0;
    feframework::KeepFirstVariant(*context.lexColl, p, parts);
}

// A literal separator part at the end (flag 1) or the front (0) of every variant.
void AddSeparatorPart(TranslationContext &context, const CompoundWork &work, std::int16_t p,
                      int flag) {
    if (Term *term = TermAt(context, p))
        term->AddPartToAllVariants(kLiteral, 0, work.separatorText, flag);
}

// The text appended to the last (or first) part of the first variant, at most 86 characters.
void AppendToPart(Term *term, bool last, const char *text) {
    // A missing term, a term without variants or a variant without parts is left alone, so callers
    // may pass the result of TermAt unchecked.
    if (term == nullptr || term->Count() == 0)
        return;
    const feframework::TranslationVariant *variant = term->Variant(0);
    if (variant->Count() == 0)
        return;
    VariantPart *part = variant->Part(last ? static_cast<std::int16_t>(variant->Count() - 1) : 0);
    feframework::AppendText86(part->text, text);
}

// Gives an empty string instead of null, so the result can be prepended without a test. Otherwise
// it points into the term itself: use it before RemoveTerm takes that term away, as JoinIntoSecond
// does.
const char *FirstPartText(Term *term) {
    const VariantPart *part = term == nullptr ? nullptr : term->GetVariantPart(0, 0);
    return part == nullptr ? "" : part->text;
}

// The second part added as a word or phrase from R2 at itemCount.
void AddSecond(TranslationContext &context, const CompoundWork &work) {
    // Overwrites the context's current lookup record; a caller that still needs the old one has to
    // keep its own copy.
    context.lookup.lookupRecord = work.r2;
    compound::AddWordOrPhrase(context);
}

// Keeps the first n characters. An n at or past the end of the text, or past the array, changes
// nothing.
void CutBase(Term *term, std::size_t n) {
    if (term != nullptr && n < term->baseForm.size() && n < std::strlen(term->baseForm.data()))
        term->baseForm[n] = 0;
}

// Removes the first n characters; an n beyond the text empties it.
void DropBaseHead(Term *term, std::size_t n) {
    if (term == nullptr)
        return;
    const std::size_t length = std::strlen(term->baseForm.data());
    const std::size_t k = n < length ? n : length;
    // Source and target overlap, hence memmove; the + 1 moves the terminating zero along with the
    // rest.
    std::memmove(term->baseForm.data(), term->baseForm.data() + k, length - k + 1);
}

// The two nouns: joined, or a double first name.
int JoinNouns(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    // The first noun goes to i and the second to i + 1. itemCount is raised only because AddSecond
    // writes at itemCount, and is set back to i since most ways out leave one item.
    const std::int16_t i = context.itemCount;
    AddTermFromLookup(context, work.r1, i);
    ++context.itemCount;
    AddSecond(context, work);
    context.itemCount = i;
    const auto j = static_cast<std::int16_t>(i + 1);
    KeepReadingN(context, i);
    KeepReadingN(context, j);
    // This pair stays two items, so itemCount has to move on to the second one again.
    if (ReadingFeatureN2(context, i) == 'f' && ReadingFeatureN2(context, j) == 'c') {
        context.itemCount = j;
        return kSplit;
    }
    KeepFirst(context, j);
    Term *first = TermAt(context, i);
    const char *base = first == nullptr ? "" : first->baseForm.data();
    // separatorPos counts from 1, so used as an index from 0 it names the character behind the
    // separator: in "Jean-Paul" it is 5 and base[5] is 'P'. The length comparison comes before
    // that read and keeps it inside the text.
    const std::int16_t s = work.separatorPos;
    const bool doubleName =
        ReadingFeatureN3(context, i) == 'a' && ReadingFeatureN5(context, i) == 'n' &&
        compound::IsUpperChar(static_cast<unsigned char>(base[0])) &&
        s < static_cast<std::int16_t>(std::strlen(base)) &&
        compound::IsUpperChar(static_cast<unsigned char>(base[s])) &&
        ReadingFeatureN3(context, j) != 'a' && ReadingFeatureN5(context, j) != 'n';
    if (doubleName) {
        char second[feframework::kWordTextLength + 1] = {};
        compound::Copy40(base + s, second);
        // The separator goes on before the second name, both to the same last part, so "Jean"
        // grows to "Jean-" and then to "Jean-Paul".
        AppendToPart(first, true, work.separatorText);
        if (Term *t = TermAt(context, j))
            t->SetSingleVariant(static_cast<std::int16_t>(compound::NounBase() + 21), 1, second);
        AppendToPart(first, true, second);
        context.lexColl->RemoveTerm(j);
        return kSplit;
    }
    // CombineCompoundVariants is tried only when the nouns differ in both features. If either
    // feature agrees, or that call returns 0, the plain join is made: separator behind the first
    // noun, then the second noun's variants.
    if (ReadingFeatureN3(context, i) == ReadingFeatureN3(context, j) ||
        ReadingFeatureN2(context, i) == ReadingFeatureN2(context, j) ||
        CombineCompoundVariants(context, i, j) == 0) {
        DropVariantsMarkedA1(context, i);
        AddSeparatorPart(context, work, i, 1);
        CombineTermVariants(context, i, j, i);
    }
    // Whichever join was made, its result is in i, so the second item can go and itemCount already
    // fits.
    context.lexColl->RemoveTerm(j);
    NeutralizeGender(context, i, 'n');
    // The item now stands for the whole token, so its base form is the token's and not that of the
    // first noun.
    if (Term *t = TermAt(context, i))
        compound::Copy40(lex.baseForm.data(), t->baseForm.data());
    return kSplit;
}

// The first into the second: i - 1 joined into i, which stays.
int JoinIntoSecond(TranslationContext &context, const CompoundWork &work, std::int16_t i) {
    // f is the first part's item. The last index given to CombineTermVariants is the item that
    // receives the result, and the other one is removed afterwards.
    const auto f = static_cast<std::int16_t>(i - 1);
    // Two parts with this feature are joined as text: the separator is put behind the first part's
    // text, and the sum goes in front of every variant of the second. Only the first variant of f
    // contributes.
    if (ReadingFeatureA3(context, i) == 'b' && ReadingFeatureA3(context, f) == 'b') {
        Term *first = TermAt(context, f);
        AppendToPart(first, false, work.separatorText);
        if (Term *second = TermAt(context, i))
            second->PrependToAllVariants(FirstPartText(first));
    } else {
        // The separator must be at the front of the second item before the first is combined with
        // it; added afterwards it would stand ahead of both parts.
        AddSeparatorPart(context, work, i, 0);
        CombineTermVariants(context, f, i, i);
    }
    // Removing f moves the joined item down from i to f, which is why itemCount becomes f.
    context.lexColl->RemoveTerm(f);
    context.itemCount = f;
    return kSplit;
}

// Expects the parts at i - 1 and i, already cut to one class by JoinOtherClasses. The join
// normally ends in the second item; only the agreement test near the end makes the first item the
// one that stays.
int NounStep(TranslationContext &context, const CompoundWork &work, std::int16_t i) {
    // Without a noun reading the two are adjectives, and the gender, number and noun rules below
    // are passed over.
    if (HasReadingN(context, i) == 0)
        return JoinIntoSecond(context, work, i);
    const unsigned char n3 = ReadingFeatureN3(context, i);
    if (n3 == 'y' || n3 == 'q') {
        KeepFirst(context, i);
        AdjustFormsBeforeNoun(context, i, i);
        RenderVariantForms(context, i);
    }
    // Items count from 1, so i > 2 ensures that an item exists before the first part: with i = 3
    // it is item 1, and the parts are 2 and 3.
    const bool article = i > 2 && HasReadingT(context, static_cast<std::int16_t>(i - 2)) != 0;
    if (article)
        SelectVariantsByGenderNumber(context, static_cast<std::int16_t>(i - 2),
                                     static_cast<std::int16_t>(i - 1), 0);
    SelectVariantsByGenderNumber(context, static_cast<std::int16_t>(i - 1), i, 0);
    std::int16_t first = static_cast<std::int16_t>(i - 1);
    ApplyLexicalRuleN(context, first);
    DropVariantsMarkedA1(context, first);
    // Computed from first only after the rule has run on it, and i is in turn taken from second.
    // Keep this order, so that an index changed on the way carries through to the join.
    std::int16_t second = static_cast<std::int16_t>(first + 1);
    ApplyLexicalRuleN(context, second);
    DropVariantsMarkedA1(context, second);
    i = second;
    // The preceding item passes the agreement check with the first part but not with the second.
    // The result is therefore kept in the first part's item, the one that fits what stands before
    // it.
    if (i > 2 && HasReadingT(context, static_cast<std::int16_t>(i - 2)) != 0 &&
        CheckAgreement(context, static_cast<std::int16_t>(i - 2), 't',
                       static_cast<std::int16_t>(i - 1), 'n', 0) != 0 &&
        CheckAgreement(context, static_cast<std::int16_t>(i - 2), 't', i, 'n', 0) == 0) {
        AddSeparatorPart(context, work, i, 0);
        CombineTermVariants(context, static_cast<std::int16_t>(i - 1), i,
                            static_cast<std::int16_t>(i - 1));
        context.lexColl->RemoveTerm(i);
        context.itemCount = static_cast<std::int16_t>(i - 1);
        return kSplit;
    }
    return JoinIntoSecond(context, work, i);
}

// The separator as an item of its own between two parts that stay.
void InsertSeparatorItem(TranslationContext &context, const CompoundWork &work, std::int16_t i) {
    const Term *source = TermAt(context, static_cast<std::int16_t>(i - 1));
    if (source == nullptr)
        return;
    // The unique_ptr owns the copy until the list has accepted it. When allocation or insertion
    // fails, the two parts stay as they are, without a separator item.
    auto copy = std::unique_ptr<Term>(new (std::nothrow) Term);
    if (copy == nullptr)
        return;
    // Whatever is not set below is inherited from the first part's item; variants, text, base form
    // and codes 0 to 27 are replaced so that they describe the separator.
    copy->Assign(*source);
    copy->SetSingleVariant(kLiteral, 0, work.separatorText);
    compound::Copy40(work.separatorText, copy->text.data());
    compound::Copy40(work.separatorText, copy->baseForm.data());
    for (int k = 1; k <= 26; ++k)
        copy->codes[static_cast<std::size_t>(k)] = '0';
    copy->codes[0] = work.separator;
    copy->codes[27] = work.separator;
    if (context.lexColl->InsertAt(static_cast<std::int16_t>(i - 1), copy.get()) == 0)
        return;
    // The list holds the term from here on; without the release it would be deleted while still in
    // the list.
    copy.release();
    ++context.itemCount;
}

// Tries the class pairs in a fixed order, and the first match decides: V with M, M with M, nouns
// or adjectives, H with H, then two mixed cases. A pair that matches none keeps both items and all
// their readings.
int JoinOtherClasses(TranslationContext &context, CompoundWork &work) {
    const std::int16_t s = work.separatorPos;
    AddLookedUpTerm(context, work.r1, &context.itemCount);
    // With the whole token as base form, "porte-avion" has s = 6: five characters stay here,
    // "porte", and the later DropBaseHead removes six from the second item, leaving "avion".
    CutBase(TermAt(context, context.itemCount), static_cast<std::size_t>(s > 0 ? s - 1 : 0));
    ++context.itemCount;
    AddSecond(context, work);
    // Read only now, because both adding calls may have moved itemCount.
    const std::int16_t i = context.itemCount;
    DropBaseHead(TermAt(context, i), static_cast<std::size_t>(s));
    const auto f = static_cast<std::int16_t>(i - 1);
    // With i at 1 there is no item before it, and f would be 0, which is not a valid item.
    if (i <= 1)
        return kSplit;
    if (HasReadingV(context, f) != 0 && HasReadingM(context, i) != 0) {
        KeepReadingV(context, f);
        KeepReadingM(context, i);
        return kSplit;
    }
    if (HasReadingM(context, f) != 0 && HasReadingM(context, i) != 0) {
        KeepReadingM(context, f);
        KeepReadingM(context, i);
        return kSplit;
    }
    const bool nouns = HasReadingN(context, f) != 0 && HasReadingN(context, i) != 0;
    const bool adjectives = HasReadingA(context, f) != 0 && HasReadingA(context, i) != 0;
    if (nouns || adjectives) {
        // When both parts can be nouns and also adjectives, noun evidence on either part is enough
        // and is asked first. The adjective test comes second and again needs only one of the
        // parts.
        if (nouns &&
            (TestKeepReadingN(context, f, 1) != 0 || TestKeepReadingN(context, i, 1) != 0 ||
             IsUnambiguous(context, f) != 0 || IsUnambiguous(context, i) != 0)) {
            KeepReadingN(context, f);
            KeepReadingN(context, i);
            return NounStep(context, work, i);
        }
        if (adjectives &&
            (TestKeepReadingA(context, f, 1) != 0 || TestKeepReadingA(context, i, 1) != 0)) {
            KeepReadingA(context, f);
            KeepReadingA(context, i);
            return NounStep(context, work, i);
        }
        // Adjectives are possible but nothing has decided the class. No reading is dropped, and
        // the parts stay apart with the separator between them.
        if (adjectives) {
            InsertSeparatorItem(context, work, i);
            return kSplit;
        }
        // Reached when only the noun readings match, so nouns are taken even without further
        // evidence.
        KeepReadingN(context, f);
        KeepReadingN(context, i);
        return NounStep(context, work, i);
    }
    if (HasReadingH(context, f) != 0 && HasReadingH(context, i) != 0) {
        KeepReadingH(context, f);
        KeepReadingH(context, i);
        KeepFirst(context, f);
        KeepFirst(context, i);
        const bool hyphen = work.separator == '-';
        // A separator other than a hyphen is always written. A hyphen is left out if H1 is '0' for
        // the second part but not for the first, and also if the two H0 values differ.
        if (!hyphen || ReadingFeatureH1(context, i) == '0' || ReadingFeatureH1(context, f) != '0') {
            if (!hyphen || ReadingFeatureH0(context, f) == ReadingFeatureH0(context, i))
                AddSeparatorPart(context, work, f, 1);
        }
        CombineTermVariants(context, f, i, i);
        context.lexColl->RemoveTerm(f);
        context.itemCount = f;
        return kSplit;
    }
    // strchr also finds the terminating zero of "xyzj", so a feature value of 0 would count as a
    // match; the last condition excludes it.
    if (HasReadingA(context, i) != 0 &&
        std::strchr("xyzj", ReadingFeatureD(context, f, 2)) != nullptr &&
        ReadingFeatureD(context, f, 2) != 0) {
        // Here every variant of the first part gets the separator, unlike AppendToPart, which
        // changes only the first one. The two items stay separate.
        if (Term *first = TermAt(context, f))
            for (std::int16_t v = 0; v < first->Count(); ++v) {
                const feframework::TranslationVariant *variant = first->Variant(v);
                if (variant->Count() > 0)
                    feframework::AppendText86(
                        variant->Part(static_cast<std::int16_t>(variant->Count() - 1))->text,
                        work.separatorText);
            }
        return kSplit;
    }
    if (HasReadingH(context, f) != 0 && ReadingFeatureA3(context, i) == 'x') {
        KeepReadingA(context, i);
        KeepReadingH(context, f);
        KeepFirst(context, f);
        KeepFirst(context, i);
        AddSeparatorPart(context, work, f, 1);
        CombineTermVariants(context, f, i, i);
        context.lexColl->RemoveTerm(f);
        context.itemCount = f;
    }
    return kSplit;
}

// The items the token made from start on give way to one literal item of the written token.
int WholeLiteral(TranslationContext &context, CompoundWork &work, std::int16_t start) {
    // Takes items off the end, so the indices of those still to be removed do not shift.
    while (context.lexColl->GetCount() > start)
        context.lexColl->RemoveTerm(context.lexColl->GetCount());
    context.itemCount = start;
    // The text comes from the lexical base form, which must hold the written token at this point.
    // JoinFirstPartOnly uses that field as scratch space and restores it before it calls here.
    AddLiteralPartTerm(context, context.lexical.baseForm.data(), work.separator);
    return kSplit;
}

} // namespace

// Called when the first part was found together with its separator, so no separator text is added.
// The second part is built at i + 1, takes the first part's translation at its front, and drops to
// i when the first item is removed.
int JoinOneItem(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    if (work.r2.Codes[0] == 'z')
        work.zMark = true;
    const std::int16_t i = context.itemCount;
    const auto j = static_cast<std::int16_t>(i + 1);
    // A positive length means that the second part was found as a phrase, which needs the extended
    // record as well.
    if (lex.phraseLength > 0)
        AddTermFromLookupPair(context, work.r2, context.lookup.extendedRecord, j);
    else
        AddTermFromLookup(context, work.r2, j);
    AddTermFromLookup(context, work.r1, i);
    // The joined item keeps the second part's translation but takes over the first part's codes,
    // so it is classed like the first part. codes must hold at least 30 entries.
    if (ReadingFeatureN2(context, i) == 'f' && HasReadingN(context, j) != 0) {
        KeepReadingN(context, j);
        KeepFirst(context, j);
        RenderVariantForms(context, j);
        if (Term *a = TermAt(context, i))
            if (Term *b = TermAt(context, j))
                std::memcpy(b->codes.data(), a->codes.data(), 30);
    }
    KeepFirst(context, i);
    Term *first = TermAt(context, i);
    Term *second = TermAt(context, j);
    if (first != nullptr && second != nullptr) {
        if (first->codes[0] == 'd' && first->codes[1] == 'a' &&
            ReadingFeatureA3(context, j) == 'b') {
            KeepReadingA(context, j);
            // Fetched again after the readings were cut; the loop condition covers the case that
            // no term is there.
            second = TermAt(context, j);
            for (std::int16_t v = 0; second != nullptr && v < second->Count(); ++v)
                second->PrependToVariant(v, FirstPartText(first));
        } else if (first->Count() > 0) {
            const feframework::TranslationVariant *parts = first->Variant(0);
            // Each part is inserted at the front, so they are taken from last to first: for parts
            // A and B, B goes in first and A before it, giving A, B and then the second word.
            for (std::int16_t v = 0; v < second->Count(); ++v)
                for (std::int16_t k = static_cast<std::int16_t>(parts->Count() - 1); k >= 0; --k) {
                    const VariantPart *part = parts->Part(k);
                    second->AddPartAt(v, part->paradigm, part->formCode, part->text, 0);
                }
        }
    }
    // The joined item moves from j to i, where itemCount already points.
    context.lexColl->RemoveTerm(i);
    return kSplit;
}

int JoinByClass(TranslationContext &context, CompoundWork &work) {
    // This must come before any item is added: the caller is told that the token was not split,
    // and the lookup record is set back to the whole token.
    if (work.zMark) {
        ResetLookupRecord(context, context.lexical.baseForm.data());
        return kNotSplit;
    }
    // A second part with codes "xp" takes the noun path whatever the class of the first part.
    if ((work.r1.Codes[0] == 'n' && work.r2.Codes[0] == 'n') ||
        (work.r2.Codes[0] == 'x' && work.r2.Codes[1] == 'p'))
        return JoinNouns(context, work);
    return JoinOtherClasses(context, work);
}

// Adds up to three items, the first part, the separator and the rest as a literal, and then
// decides whether they stay, merge into the first or give way to one literal.
int JoinFirstPartOnly(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    const std::int16_t start = context.itemCount;
    const auto written = lex.baseForm;
    const bool apostrophe = work.separator == '\'';
    const std::int16_t s = work.separatorPos;
    // Zero means that the item was not made, which works because items count from 1.
    std::int16_t f = 0;
    std::int16_t separatorItem = 0;
    if (!work.zMark) {
        if (s > 1 && s - 1 < static_cast<int>(lex.baseForm.size()))
            lex.baseForm[static_cast<std::size_t>(s - 1)] = 0;
        AddLookedUpTerm(context, work.r1, &context.itemCount);
        f = context.itemCount;
        ++context.itemCount;
    }
    if (!apostrophe) {
        // The separator is passed off as the current word, in the lookup record and in the base
        // form, so that the ordinary routine builds its item. The base form is restored right
        // after this block.
        ResetLookupRecord(context, work.separatorText);
        compound::Copy40(work.separatorText, lex.baseForm.data());
        AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
        if (Term *t = TermAt(context, context.itemCount))
            t->codes[0] = work.separator;
        separatorItem = context.itemCount;
        ++context.itemCount;
    }
    lex.baseForm = written;
    const std::size_t n2 = std::strlen(work.p2);
    const std::size_t nb = std::strlen(written.data());
    char rest[feframework::kWordTextLength + 1] = {};
    // The rest is cut from the end of the written token by the length of p2, so it keeps its
    // written case even if p2 was lowered: for "porte-Xyz" and p2 "xyz" the lengths are 9 and 3,
    // and the copy starts at 6 with "Xyz".
    compound::Copy40(written.data() + (n2 <= nb ? nb - n2 : 0), rest);
    AddLiteralPartTerm(context, rest, work.separator);
    const std::int16_t r = context.itemCount;
    if (f == 0)
        return kSplit;
    if (compound::IsDigitsOnly(rest)) {
        if (HasReadingN(context, f) == 0) {
            WholeLiteral(context, work, start);
            ResetLookupRecord(context, written.data());
            return kNotSplit;
        }
        KeepReadingN(context, f);
        // The code is set while r is still the right index; removing the separator item below
        // moves the number down by one.
        if (Term *t = TermAt(context, r))
            t->codes[0] = 'h';
        if (separatorItem != 0) {
            context.lexColl->RemoveTerm(separatorItem);
            --context.itemCount;
        }
        // The number stays an item of its own behind the noun.
        return kSplit;
    }
    const Term *first = TermAt(context, f);
    const Term *restTerm = TermAt(context, context.itemCount);
    // Index s is the first character of the rest, so the search for another separator starts one
    // further on. In "a-b-c", s is 2 and the search from index 3 finds the second hyphen. The
    // bound behind <= nb keeps the start within the text.
    const std::size_t behind = static_cast<std::size_t>(s) + 1;
    const bool again =
        behind <= nb && std::strchr(written.data() + behind, work.separator) != nullptr;
    // A capitalised first part followed by a capitalised rest, or by a further separator, is
    // treated as a name: the whole token becomes one literal.
    if (first != nullptr && compound::IsUpperChar(static_cast<unsigned char>(first->baseForm[0])) &&
        (again || (restTerm != nullptr &&
                   compound::IsUpperChar(static_cast<unsigned char>(restTerm->baseForm[0])))))
        return WholeLiteral(context, work, start);
    const std::int16_t nounPart = static_cast<std::int16_t>(compound::NounBase() + 21);
    const bool unambiguousNoun = HasReadingN(context, f) != 0 && IsUnambiguous(context, f) != 0;
    const bool nounAndAdjective = HasReadingN(context, f) != 0 && HasReadingA(context, f) != 0;
    // Only a first part that is surely a noun, or a noun and adjective at once, absorbs the rest;
    // otherwise the items stay separate.
    if (!unambiguousNoun && !nounAndAdjective)
        return kSplit;
    if (nounAndAdjective && !unambiguousNoun)
        KeepReadingN(context, f);
    std::int16_t rest_at = context.itemCount;
    if (separatorItem != 0) {
        // The separator is merged before the rest, so that it ends up between the two; its removal
        // then shifts the rest down by one.
        CombineTermVariants(context, f, separatorItem, f);
        context.lexColl->RemoveTerm(separatorItem);
        --rest_at;
    }
    if (Term *t = TermAt(context, rest_at)) {
        // An unambiguous noun lets the rest keep its variant, and only the paradigm and form of
        // its first part change. In the other case the rest gets a single new variant made from
        // its base form.
        if (unambiguousNoun) {
            if (VariantPart *part = t->GetVariantPart(0, 0)) {
                part->paradigm = nounPart;
                part->formCode = 1;
            }
        } else {
            char text[feframework::kWordTextLength + 1] = {};
            compound::Copy40(t->baseForm.data(), text);
            t->SetSingleVariant(nounPart, 1, text);
        }
    }
    CombineTermVariants(context, f, rest_at, f);
    context.lexColl->RemoveTerm(rest_at);
    context.itemCount = f;
    return kSplit;
}

int JoinSecondPartOnly(TranslationContext &context, CompoundWork &work) {
    LexicalWork &lex = context.lexical;
    const std::int16_t start = context.itemCount;
    const bool apostrophe = work.separator == '\'';
    std::int16_t f = 0;
    std::int16_t separatorItem = 0;
    // p1 is empty when the token begins with its separator. Then f stays 0 and no join with a
    // first part takes place.
    const std::size_t n1 = std::strlen(work.p1);
    if (n1 > 0) {
        char first[feframework::kWordTextLength + 1] = {};
        // Taken from the base form and not from p1, to keep the case as written; the zeroed buffer
        // supplies the terminator.
        std::memcpy(first, lex.baseForm.data(), std::min(n1, std::strlen(lex.baseForm.data())));
        AddLiteralPartTerm(context, first, work.separator);
        f = context.itemCount;
        LookupUnknownWordViaHost(context, f);
        if (compound::IsDigitsOnly(first))
            if (Term *t = TermAt(context, f))
                t->codes[0] = 'h';
        ++context.itemCount;
    }
    // Set before AddSecond, so that a second part without digits is added as a word.
    if (std::strpbrk(work.p2, "0123456789") == nullptr)
        lex.tokenKind = kKindWord;
    if (!apostrophe) {
        AddLiteralPartTerm(context, work.separatorText, work.separator);
        separatorItem = context.itemCount;
        ++context.itemCount;
    }
    AddSecond(context, work);
    const std::int16_t t = context.itemCount;
    const Term *first = f == 0 ? nullptr : TermAt(context, f);
    const Term *second = TermAt(context, t);
    if (first != nullptr && second != nullptr &&
        compound::IsUpperChar(static_cast<unsigned char>(first->baseForm[0])) &&
        compound::IsUpperChar(static_cast<unsigned char>(second->baseForm[0])))
        return WholeLiteral(context, work, start);
    // The first part and the separator become text in front of every variant of the second part,
    // unless the first has an H reading. If the condition fails, the items stay as they were
    // added.
    if (first != nullptr && (HasReadingA(context, t) != 0 || HasReadingN(context, t) != 0) &&
        HasReadingH(context, f) == 0) {
        std::int16_t at = t;
        if (separatorItem != 0) {
            context.lexColl->RemoveTerm(separatorItem);
            --at;
        }
        Term *firstTerm = TermAt(context, f);
        AppendToPart(firstTerm, false, work.separatorText);
        if (Term *s = TermAt(context, at))
            s->PrependToAllVariants(FirstPartText(firstTerm));
        context.lexColl->RemoveTerm(f);
        // With items 1, 2 and 3, removing the separator makes at 2, and removing the first part
        // leaves the joined item at 1. With an apostrophe there are only items 1 and 2, and the
        // result is again 1.
        context.itemCount = static_cast<std::int16_t>(at - 1);
    }
    return kSplit;
}

} // namespace fexlat
