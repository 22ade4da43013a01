/*
 * Works out which word class an item's English translation has and which variant and part of its
 * Term carry that class, then edits the Term's variants on that basis. GetItemWordClass chooses
 * the class, FindPartOfClass turns it into the head part, and the preferred-variant functions find
 * that part again by its address. Nothing is cached: each call searches the Term afresh, so an
 * index or pointer obtained before an edit may no longer fit after it. Tag characters at the start
 * of a variant's first part steer the choice, while comparisons of parts pass over them. The forms
 * are rendered through BuildEnglishWordForm, either to test whether a part yields text or to
 * freeze it into a literal.
 */
#include "clauses/variant_access.h"

#include "char_class_table.h"
#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "data_files.h"
#include "fe_context.h"
#include "output_formation.h"

#include "feframework/strings.h"

#include <cstring>
#include <memory>

namespace fexlat::clauses {

namespace {

using feframework::kLiteralParadigm;
using feframework::Term;
using P = std::int16_t;

// A missing first part reads as an empty string, so callers may look at character 0 without a null
// test. Otherwise the pointer goes into the part's own text and lasts only as long as that text
// does.
const char *FirstText(const TranslationVariant &variant) {
    const VariantPart *part = variant.Part(0);
    return part == nullptr ? "" : part->text;
}

// SkipTagChars returns a pointer into the text it is given, so an unchanged pointer means that no
// tag was skipped.
bool IsUntagged(TranslationContext &context, const TranslationVariant &variant) {
    const char *text = FirstText(variant);
    return SkipTagChars(context, text) == text;
}

bool BeginsWithMarker(const char *text) {
    return InSet(kHeadPartMarkerChars, static_cast<unsigned char>(text[0]));
}

// The marker test comes first and rules a part out for every class. Nouns and special adjectives
// accept each other's paradigms, so a search for one may return the other. A class that matches
// none of the branches falls through to the literal test, which wants real text: neither empty nor
// the bare "@".
bool Accepts(P wordClass, const VariantPart &part) {
    const P paradigm = part.paradigm;
    if (BeginsWithMarker(part.text))
        return false;
    if (wordClass == NounClass() || wordClass == SpecialAdjectiveClass())
        return IsNounParadigm(paradigm) != 0 || IsSpecialAdjectiveParadigm(paradigm) != 0;
    if (wordClass == AdjectiveClass())
        return IsAdjectiveParadigm(paradigm) != 0;
    if (wordClass == VerbClass())
        return IsVerbParadigm(paradigm) != 0;
    return paradigm == kLiteralParadigm && part.text[0] != 0 && std::strcmp(part.text, "@") != 0;
}

// Accepts would treat an unknown class as a request for a literal, so FindPartOfClass checks the
// class here first.
bool IsKnownClass(P wordClass) {
    return wordClass == NounClass() || wordClass == SpecialAdjectiveClass() ||
           wordClass == AdjectiveClass() || wordClass == VerbClass() || wordClass == kNoWordClass;
}

// Scans the variant's parts in the class's direction; the accepted part, else the last
// examined (through lastExamined).
VariantPart *ScanVariant(const TranslationVariant &variant, P wordClass,
                         VariantPart *&lastExamined) {
    const P n = variant.Count();
    // Classes numbered below kNoWordClass are scanned from the end: with three parts the order is
    // 2, 1, 0. The others go 0, 1, 2.
    const bool backward = wordClass < kNoWordClass;
    for (P k = 0; k < n; ++k) {
        VariantPart *part = variant.Part(backward ? P16(n - 1 - k) : k);
        if (part == nullptr)
            continue;
        // Recorded before the test, so a failed scan leaves the final non-null part in scan order,
        // which is the variant's first one when going backward. A variant without parts leaves the
        // caller's earlier value alone.
        lastExamined = part;
        if (Accepts(wordClass, *part))
            return part;
    }
    return nullptr;
}

// The rendering of a coded part with an empty base text.
void Render(TranslationContext &context, const VariantPart &part, P formCode,
            char (&out)[feframework::kText86 + 1]) {
    // With an empty base, the output shows only what the paradigm and form code contribute by
    // themselves.
    out[0] = 0;
    BuildEnglishWordForm(context, "", part.paradigm, formCode, out, 0);
}

} // namespace

std::int16_t NounClass() {
    return Tables().bounds.nounBase;
}
std::int16_t SpecialAdjectiveClass() {
    // Derived from the adjective base, so the two adjective classes keep their distance when the
    // table's base changes.
    return P16(Tables().bounds.adjBase + 20);
}
std::int16_t AdjectiveClass() {
    return Tables().bounds.adjBase;
}
std::int16_t VerbClass() {
    return Tables().bounds.verbBase;
}

// The first matching test wins, so the special adjective must be asked before the general
// adjective in case a paradigm satisfies both. A null part, or a paradigm that none of the four
// tests accepts, gives kNoWordClass.
std::int16_t GetPartWordClass(TranslationContext &, const VariantPart *part) {
    if (part == nullptr)
        return kNoWordClass;
    if (IsNounParadigm(part->paradigm) != 0)
        return NounClass();
    if (IsSpecialAdjectiveParadigm(part->paradigm) != 0)
        return SpecialAdjectiveClass();
    if (IsAdjectiveParadigm(part->paradigm) != 0)
        return AdjectiveClass();
    if (IsVerbParadigm(part->paradigm) != 0)
        return VerbClass();
    return kNoWordClass;
}

// Every variant is visited, so a later variant can override an earlier one.
std::int16_t GetItemWordClass(TranslationContext &context, std::int16_t item) {
    const Term *term = ItemAt(context, item);
    P result = kNoWordClass;
    if (term == nullptr)
        return result;
    for (P i = 0; i < term->GetCount(); ++i) {
        const TranslationVariant *variant = term->Variant(i);
        if (variant == nullptr)
            continue;
        const bool untagged = IsUntagged(context, *variant);
        for (P j = 0; j < variant->Count(); ++j) {
            const P paradigm = variant->PartParadigm(j);
            const P cls = GetPartWordClass(context, variant->Part(j));
            if (cls == NounClass() || cls == SpecialAdjectiveClass() || cls == VerbClass()) {
                // The rival is the class already found that a tagged variant may not displace.
                // Noun and special adjective block each other, and a noun blocks a verb, but not
                // the reverse: tagged noun then verb stays noun, while tagged verb then noun
                // becomes noun.
                const P rival = cls == SpecialAdjectiveClass() ? NounClass()
                                : cls == NounClass()           ? SpecialAdjectiveClass()
                                                               : NounClass();
                // An untagged variant sets the class without regard to rivals, and its first such
                // part settles that variant. The break leaves only the inner loop, so later
                // variants can still change the result.
                if (untagged) {
                    result = cls;
                    break;
                }
                if (result != rival)
                    result = cls;
            } else if (IsAdjectiveParadigm(paradigm) != 0 && result == kNoWordClass) {
                // A plain adjective is the weakest evidence: it fills an empty result only, and a
                // later noun, special adjective or verb replaces it.
                result = AdjectiveClass();
            }
        }
    }
    return result;
}

// Matches by value through ArePartsEqual, so the first variant with an equal part is returned,
// even if the given part itself sits in a later one.
TranslationVariant *FindVariantWithPart(TranslationContext &context, std::int16_t item,
                                        const VariantPart *part) {
    const Term *term = ItemAt(context, item);
    if (term == nullptr || part == nullptr)
        return nullptr;
    for (P i = 0; i < term->GetCount(); ++i) {
        TranslationVariant *variant = term->Variant(i);
        for (P j = 0; variant != nullptr && j < variant->Count(); ++j)
            if (ArePartsEqual(context, variant->Part(j), part) != 0)
                return variant;
    }
    return nullptr;
}

// The search starts at index from, with a negative value meaning 0, and takes the first variant
// that qualifies in list order. In a quoted group, a variant opening with a mark can therefore win
// over an untagged one behind it.
TranslationVariant *FindUntaggedVariant(TranslationContext &context, std::int16_t item,
                                        std::int16_t from) {
    const Term *term = ItemAt(context, item);
    if (term == nullptr)
        return nullptr;
    // An item of a quoted or bracketed group also takes variants that open with the group's
    // quote or bracket marks.
    bool quoted = false;
    unsigned char mark = 0;
    const P g = GroupOfItem(context, item);
    if (g != 0) {
        const P last = EndOfGroup(context, g);
        mark = Code(context, last, 28);
        // The marks are read from the group's last item, not from the item asked about: 0x22 is a
        // double quote and 0x28 an opening parenthesis.
        quoted = Code(context, last, 19) == 0x7E || mark == 0x22 || mark == 0x28;
    }
    const unsigned char own = Code(context, item, 0);
    for (P i = from < 0 ? P{0} : from; i < term->GetCount(); ++i) {
        TranslationVariant *variant = term->Variant(i);
        if (variant == nullptr || variant->Count() == 0)
            continue;
        if (IsUntagged(context, *variant))
            return variant;
        const auto c = static_cast<unsigned char>(FirstText(*variant)[0]);
        // The zero test matters because mark and own can themselves be 0, which an empty text
        // would otherwise match. When mark is "(", texts opening with "(", a closing parenthesis
        // or a double quote all pass.
        if (quoted && c != 0 &&
            (c == mark || c == 0x22 || c == 0x29 || c == own ||
             (kCharClassTable[c] & kClassControl) != 0))
            return variant;
    }
    return nullptr;
}

// Prefers a part of the class but falls back to the last part examined, so a non-null result does
// not prove the class. Null means an unknown class, no Term, or no part to examine.
VariantPart *FindPartOfClass(TranslationContext &context, std::int16_t item,
                             std::int16_t wordClass) {
    const Term *term = ItemAt(context, item);
    if (term == nullptr || !IsKnownClass(wordClass))
        return nullptr;
    VariantPart *lastExamined = nullptr;
    // Once FindUntaggedVariant yields a variant, only that one is scanned. A better match in
    // another variant is not looked for, and the fallback comes from this variant too.
    if (const TranslationVariant *only = FindUntaggedVariant(context, item, 0)) {
        VariantPart *found = ScanVariant(*only, wordClass, lastExamined);
        return found != nullptr ? found : lastExamined;
    }
    for (P i = 0; i < term->GetCount(); ++i) {
        const TranslationVariant *variant = term->Variant(i);
        if (variant == nullptr)
            continue;
        if (VariantPart *found = ScanVariant(*variant, wordClass, lastExamined))
            return found;
    }
    return lastExamined;
}

// Compares exact classes, so noun and special adjective are not interchangeable as they are in
// Accepts. With no match the first part is returned, and callers that need the class must check
// it.
VariantPart *FindLastPartOfClass(TranslationContext &context, std::int16_t wordClass,
                                 const TranslationVariant *variant) {
    if (variant == nullptr || variant->Count() == 0)
        return nullptr;
    for (P k = P16(variant->Count() - 1); k >= 0; --k)
        if (GetPartWordClass(context, variant->Part(k)) == wordClass)
            return variant->Part(k);
    return variant->Part(0);
}

namespace {

// The indexes of the head part by identity; both 0 when there is none.
void PreferredIndexes(TranslationContext &context, P item, P &variantIndex, P &partIndex) {
    // The zeros are also the answer for a head at variant 0, part 0, so callers cannot tell the
    // two cases apart. The search compares addresses because an equal part in an earlier variant
    // would give the wrong indexes.
    variantIndex = 0;
    partIndex = 0;
    const Term *term = ItemAt(context, item);
    if (term == nullptr)
        return;
    const VariantPart *head = FindPartOfClass(context, item, GetItemWordClass(context, item));
    if (head == nullptr)
        return;
    for (P i = 0; i < term->GetCount(); ++i) {
        const TranslationVariant *variant = term->Variant(i);
        for (P k = variant == nullptr ? P{-1} : P16(variant->Count() - 1); k >= 0; --k) {
            if (variant->Part(k) == head) {
                variantIndex = i;
                partIndex = k;
                return;
            }
        }
    }
}

} // namespace

std::int16_t GetPreferredVariantIndex(TranslationContext &context, std::int16_t item) {
    P v = 0;
    P p = 0;
    PreferredIndexes(context, item, v, p);
    return v;
}

std::int16_t GetPreferredPartIndex(TranslationContext &context, std::int16_t item) {
    P v = 0;
    P p = 0;
    PreferredIndexes(context, item, v, p);
    return p;
}

TranslationVariant *GetPreferredVariant(TranslationContext &context, std::int16_t item) {
    const Term *term = ItemAt(context, item);
    if (term == nullptr || term->GetCount() == 0)
        return nullptr;
    // Without a head the index is 0, so the first variant is returned.
    return term->Variant(GetPreferredVariantIndex(context, item));
}

// The head part is one of the Term's own parts, so it is the part at its indexes; without a
// head, the first part of the first variant.
VariantPart *GetPreferredPart(TranslationContext &context, std::int16_t item) {
    const Term *term = ItemAt(context, item);
    if (term == nullptr)
        return nullptr;
    if (VariantPart *head = FindPartOfClass(context, item, GetItemWordClass(context, item)))
        return head;
    const TranslationVariant *variant = term->Variant(0);
    return variant == nullptr ? nullptr : variant->Part(0);
}

// Untagged head variants give way to the new one; a head variant led by tags stays behind it.
int PutVariantFirst(TranslationContext &context, std::int16_t item, TranslationVariant *variant) {
    Term *term = ItemAt(context, item);
    if (term == nullptr || variant == nullptr)
        return 0;
    // The preferred variant is looked up again after each removal, because the class and head may
    // change with the list. The loop ends when no variant is left or the preferred one opens with
    // tags.
    for (TranslationVariant *p = GetPreferredVariant(context, item);
         p != nullptr && GetLeadingTags(context, FirstText(*p)).empty();
         p = GetPreferredVariant(context, item))
        term->RemoveVariant(p);
    return term->InsertAt(0, variant) != 0 ? 1 : 0;
}

void KeepOnlyPreferredVariant(TranslationContext &context, std::int16_t item) {
    Term *term = ItemAt(context, item);
    if (term == nullptr)
        return;
    // The head must be the last part of its variant. If it stands elsewhere, or there is no head,
    // keep stays -1 and the Term is left unchanged.
    const VariantPart *head = FindPartOfClass(context, item, GetItemWordClass(context, item));
    P keep = -1;
    for (P i = 0; head != nullptr && i < term->GetCount() && keep < 0; ++i) {
        const TranslationVariant *variant = term->Variant(i);
        if (variant != nullptr && variant->Count() > 0 &&
            variant->Part(P16(variant->Count() - 1)) == head)
            keep = i;
    }
    if (keep < 0)
        return;
    // The tail goes first so that keep remains a valid index. With five variants and keep 2, index
    // 3 is removed twice, then index 0 twice, leaving the one wanted.
    while (term->GetCount() > keep + 1)
        term->RemoveAt(P16(keep + 1));
    for (P i = 0; i < keep; ++i)
        term->RemoveAt(0);
}

TranslationVariant *FindVariantByLeadChar(TranslationContext &context, std::int16_t item,
                                          const char *wanted, std::int16_t from) {
    const Term *term = ItemAt(context, item);
    if (term == nullptr || wanted == nullptr)
        return nullptr;
    for (P k = from < 0 ? P{0} : from; k < term->GetCount(); ++k) {
        TranslationVariant *variant = term->Variant(k);
        if (variant == nullptr || variant->Count() == 0)
            return nullptr;
        // Blanks and unwanted tag characters are passed over; a wanted one is the lead.
        const char *text = FirstText(*variant);
        // A character in wanted stops the skipping even if it is a tag. Only the character where
        // skipping stops is tested, so a wanted character further on does not count.
        while (*text == ' ' || (InSet(kTagChars, static_cast<unsigned char>(*text)) &&
                                !InSet(wanted, static_cast<unsigned char>(*text))))
            ++text;
        if (InSet(wanted, static_cast<unsigned char>(*text)))
            return variant;
    }
    return nullptr;
}

// This test also changes the Term: it gives an empty one a variant and lowers large form codes in
// place. It returns 0 at the first part that yields text, so parts after that one are not touched.
std::int16_t HasEmptyTranslation(TranslationContext &context, std::int16_t item) {
    Term *term = ItemAt(context, item);
    if (term == nullptr)
        return 1;
    if (term->GetCount() == 0) {
        // The placeholder gives later code a variant and a part to work with, and the scan below
        // counts "@" as empty.
        term->SetSingleVariant(kLiteralParadigm, 0, "@");
        return 1;
    }
    const unsigned char own = Code(context, item, 0);
    for (P i = 0; i < term->GetCount(); ++i) {
        TranslationVariant *variant = term->Variant(i);
        for (P j = 0; variant != nullptr && j < variant->Count(); ++j) {
            VariantPart *part = variant->Part(j);
            if (part == nullptr)
                continue;
            const char *s = SkipTagChars(context, part->text);
            // A literal made of the item's own punctuation is that punctuation.
            if (*s == 0 && part->paradigm == kLiteralParadigm &&
                static_cast<unsigned char>(part->text[0]) == own && own != 0)
                s = part->text;
            // An empty literal has nothing to show, but a coded part with an empty stem goes on,
            // since its form may still render text.
            if (std::strcmp(s, "@") == 0 || (*s == 0 && part->paradigm == kLiteralParadigm))
                continue;
            if (part->paradigm == kLiteralParadigm)
                return 0;
            // Reduces the code to at most 3000 and stores it in the part: 4512 becomes 3512, then
            // 2512.
            while (part->formCode > 3000)
                part->formCode = P16(part->formCode - 1000);
            char rendered[feframework::kText86 + 1];
            Render(context, *part, part->formCode, rendered);
            // A stem of its own renders the word even where the form adds no ending ("talk").
            if (rendered[0] != 0 || *s != 0)
                return 0;
        }
    }
    return 1;
}

void RemoveDuplicateVariants(TranslationContext &context, std::int16_t item) {
    Term *term = ItemAt(context, item);
    if (term == nullptr)
        return;
    for (P i = 0; i < term->GetCount(); ++i) {
        // After a removal the next variant slides into index j, so j advances only when nothing
        // was removed. The earliest of equal variants survives: A, B, A, A becomes A, B.
        for (P j = P16(i + 1); j < term->GetCount();) {
            if (AreVariantsEqual(context, term->Variant(i), term->Variant(j)) != 0)
                term->RemoveAt(j);
            else
                ++j;
        }
    }
}

// Replaces each coded part by its rendered text as a literal, so later passes can no longer
// inflect it. The merge comes last because only then are the rendered parts literal. It may change
// the part count, so earlier part indexes should not be reused.
std::int16_t FreezeVariantForms(TranslationContext &context, TranslationVariant *variant) {
    if (variant == nullptr)
        return 0;
    for (P j = 0; j < variant->Count(); ++j) {
        VariantPart *part = variant->Part(j);
        if (part == nullptr || part->paradigm == kLiteralParadigm)
            continue;
        // The limit here is 2000, lower than in HasEmptyTranslation: 2512 becomes 1512, while 2000
        // itself stays.
        while (part->formCode > 2000)
            part->formCode = P16(part->formCode - 1000);
        // The part's text is the stem its paradigm's ending goes on: "talk" and the base
        // form's empty ending give "talk", not the ending alone.
        char rendered[feframework::kText86 + 1] = {};
        BuildEnglishWordForm(context, part->text, part->paradigm, part->formCode, rendered, 0);
        // A rendering that opens with "&" is not kept as text, and the part becomes an empty
        // literal.
        if (rendered[0] == '&')
            part->text[0] = 0;
        else
            std::memcpy(part->text, rendered, sizeof part->text);
        part->paradigm = kLiteralParadigm;
        part->formCode = 0;
    }
    return MergeLiteralParts(context, variant);
}

// Paradigm and form code must agree as well as the text, so two forms of one stem differ. Two null
// parts are equal, and a null part never equals a real one.
std::int16_t ArePartsEqual(TranslationContext &context, const VariantPart *a,
                           const VariantPart *b) {
    if (a == nullptr || b == nullptr)
        return a == b ? 1 : 0;
    return feframework::StrEqual(SkipTagChars(context, a->text), SkipTagChars(context, b->text)) !=
                       0 &&
                   a->paradigm == b->paradigm && a->formCode == b->formCode
               ? 1
               : 0;
}

// Compared on merged copies; the variants themselves are not changed.
std::int16_t AreVariantsEqual(TranslationContext &context, const TranslationVariant *a,
                              const TranslationVariant *b) {
    if (a == nullptr || b == nullptr)
        return a == b ? 1 : 0;
    const auto copyA = std::make_unique<TranslationVariant>(*a);
    const auto copyB = std::make_unique<TranslationVariant>(*b);
    // A copy that did not take over all its source's parts cannot stand for it, so the answer is
    // unequal.
    if (copyA->Count() != a->Count() || copyB->Count() != b->Count())
        return 0;
    // Merging first lets variants that divide the same literal text differently be compared on
    // their joined text.
    const P countA = MergeLiteralParts(context, copyA.get());
    const P countB = MergeLiteralParts(context, copyB.get());
    if (countA != countB)
        return 0;
    for (P k = 0; k < copyA->Count() && k < copyB->Count(); ++k)
        if (ArePartsEqual(context, copyA->Part(k), copyB->Part(k)) == 0)
            return 0;
    return 1;
}

} // namespace fexlat::clauses
