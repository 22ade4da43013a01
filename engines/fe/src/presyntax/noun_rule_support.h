// Small operations the noun-group rules share: the walk's state and its stack entries, the
// feature readers under the short names the rules use, the English paradigm bases, and the
// removal and insertion of Terms inside a walk, which keep the remembered items and the
// current item in step with the word list.
#pragma once

#include "data_files.h"
#include "fe_context.h"
#include "group_table.h"
#include "items.h"
#include "noun_group_automaton.h"
#include "readings.h"

#include "feframework/strings.h"

#include <cstdint>
#include <cstring>

namespace fexlat::nounrules {

using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;
using presyntax::Term;

// A SentenceItem holds ten English words of one variant.
inline constexpr int kVariantPartLimit = 10;

inline NounGroupState &State(TranslationContext &context) {
    return context.presyntax.nounGroup;
}

// NounStack entry k, 0 outside the stack.
inline std::int16_t NounEntry(TranslationContext &context, int k) {
    const NounGroupState &s = State(context);
    return k < 0 || k > s.nounStackTop || k >= kNounGroupStackSize
               ? std::int16_t{0}
               : s.nounStack[static_cast<std::size_t>(k)];
}
inline std::int16_t AdjectiveEntry(TranslationContext &context, int k) {
    const NounGroupState &s = State(context);
    return k < 0 || k > s.adjectiveStackTop || k >= kNounGroupStackSize
               ? std::int16_t{0}
               : s.adjectiveStack[static_cast<std::size_t>(k)];
}

// The stack index of the head noun: the chosen agreeing noun, else the top.
inline int HeadIndex(TranslationContext &context) {
    const NounGroupState &s = State(context);
    if (s.agreeingNounChosen != 0 && s.agreeingNounIndex >= 0 &&
        s.agreeingNounIndex <= s.nounStackTop)
        return s.agreeingNounIndex;
    return s.nounStackTop;
}

inline unsigned char N2(TranslationContext &c, std::int16_t p) {
    return ReadingFeatureN2(c, p);
}
inline unsigned char N3(TranslationContext &c, std::int16_t p) {
    return ReadingFeatureN3(c, p);
}
inline unsigned char N5(TranslationContext &c, std::int16_t p) {
    return ReadingFeatureN5(c, p);
}
inline unsigned char A3(TranslationContext &c, std::int16_t p) {
    return ReadingFeatureA3(c, p);
}
inline unsigned char T1(TranslationContext &c, std::int16_t p) {
    return ReadingFeatureT(c, p, 1);
}
inline unsigned char S1(TranslationContext &c, std::int16_t p) {
    return ReadingFeatureS(c, p, 1);
}
inline unsigned char P1(TranslationContext &c, std::int16_t p) {
    return ReadingFeatureP1(c, p);
}
inline unsigned char D1(TranslationContext &c, std::int16_t p) {
    return ReadingFeatureD1(c, p);
}
// "de": p feature 1 'd'.
inline bool IsDe(TranslationContext &c, std::int16_t p) {
    return P1(c, p) == 'd';
}
inline bool IsLinkItem(TranslationContext &c, std::int16_t p) {
    return CodeAt(c, p, 1) == ',' || HasReadingC(c, p) != 0;
}

inline std::int16_t NounBase() {
    return Tables().bounds.nounBase;
}
inline std::int16_t AdjectiveBase() {
    return Tables().bounds.adjBase;
}
inline std::int16_t VerbBase() {
    return Tables().bounds.verbBase;
}

// Group g of the table is filled (its first and last items are set).
inline bool GroupExists(const TranslationContext &context, std::int16_t g) {
    return GroupStart(context, g) >= 1 && GroupEnd(context, g) >= 1;
}
// The number of items of group g, 0 for a group that does not exist.
inline int GroupSize(const TranslationContext &context, std::int16_t g) {
    return GroupExists(context, g) ? GroupEnd(context, g) - GroupStart(context, g) + 1 : 0;
}
// The item becomes an adverbial item: class pair d+n.
inline void MakeAdverbial(const TranslationContext &context, std::int16_t p) {
    SetCodeAt(context, p, 1, 'd');
    SetCodeAt(context, p, 2, 'n');
}

// The item's surface text (the token as written) is the word.
inline bool IsSurfaceWord(const TranslationContext &context, std::int16_t p, const char *word) {
    const Term *term = ItemAt(context, p);
    return term != nullptr && std::strcmp(presyntax::SourceText(*term), word) == 0;
}

// The item gets the text as its single variant.
inline void Render(TranslationContext &context, std::int16_t p, std::int16_t paradigm,
                   std::int16_t formCode, const char *text) {
    if (Term *term = ItemAt(context, p))
        term->SetSingleVariant(paradigm, formCode, text);
}
inline void RenderLiteral(TranslationContext &context, std::int16_t p, const char *text,
                          std::int16_t formCode = 0) {
    Render(context, p, feframework::kLiteralParadigm, formCode, text);
}
// Appends (flag 1) or puts in front (flag 0) a literal part in every variant.
inline void AddLiteral(TranslationContext &context, std::int16_t p, const char *text, int flag,
                       std::int16_t formCode = 0) {
    if (Term *term = ItemAt(context, p))
        term->AddPartToAllVariants(feframework::kLiteralParadigm, formCode, text, flag);
}

// An indefinite article before a past interval reads "one", coded as a numeral.
inline void RenderAsOne(TranslationContext &context, std::int16_t p) {
    Render(context, p, static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "one");
    presyntax::WriteCodeTemplate(context, p, "h00010", 10);
}

// 1 when the text of the part is the literal word.
inline bool IsLiteralPart(const feframework::VariantPart *part, const char *word) {
    return part != nullptr && part->paradigm == feframework::kLiteralParadigm &&
           std::strcmp(part->text, word) == 0;
}

// Removes the Term whose position the slot holds. The slot (a stack entry or a remembered
// item, or a copy) is cleared, the remembered items after it move down, the stacks close up
// and the current item steps back when it lay after the Term.
inline void RemoveWalkedItem(TranslationContext &context, std::int16_t &slot, std::int16_t &c) {
    const std::int16_t p = slot;
    if (context.lexColl == nullptr || p < 1 || p > Count(context))
        return;
    context.lexColl->RemoveTerm(p);
    ShiftRememberedItems(context, slot, '-', true);
    if (c > p)
        --c;
}
inline void RemoveWalkedItemAt(TranslationContext &context, std::int16_t p, std::int16_t &c) {
    std::int16_t slot = p;
    RemoveWalkedItem(context, slot, c);
}

// Inserts a copy of Term p in front of it; the remembered items from p on move up and the
// current item with them. False when it cannot be made.
bool InsertCopyBefore(TranslationContext &context, std::int16_t p, std::int16_t &c);

// Appends every part of the first variant of `from` to every variant of `to`.
void AppendFirstVariantParts(TranslationContext &context, std::int16_t from, std::int16_t to);

// Whether the items first..last (or the two items), joined into one variant, stay within a
// variant's ten parts and 86 characters in every combination of their variants.
bool RangeFits(TranslationContext &context, std::int16_t first, std::int16_t last);
bool PairFits(TranslationContext &context, std::int16_t a, std::int16_t b);

} // namespace fexlat::nounrules
