// Small operations the lexical rules of the content words share: the Term at a position,
// removal that hands the removed word's source span to the Term that stays, the single
// rendering, the code templates and the English paradigm bases.
#pragma once

#include "data_files.h"
#include "fe_context.h"
#include "homonyms/item_view.h"
#include "presyntax/items.h"

#include "feframework/position_map.h"
#include "feframework/word_items.h"

#include <cstdint>
#include <cstring>

namespace fexlat::homonyms {

using feframework::Term;

inline Term *TermOf(TranslationContext &c, int p) {
    return c.lexColl == nullptr || p < 1 || p > c.lexColl->GetCount()
               ? nullptr
               : c.lexColl->TermAt(static_cast<std::int16_t>(p));
}
inline int CountOf(TranslationContext &c) {
    return c.lexColl == nullptr ? 0 : c.lexColl->GetCount();
}
// 0-based code position k of the Term at p; NUL outside the list.
inline unsigned char CodeOf(TranslationContext &c, int p, int k) {
    const Term *t = TermOf(c, p);
    return t == nullptr || k < 0 || k >= feframework::kCodeAreaSize
               ? 0
               : static_cast<unsigned char>(t->codes[static_cast<std::size_t>(k)]);
}
inline void SetCode(TranslationContext &c, int p, int k, unsigned char v) {
    if (Term *t = TermOf(c, p); t != nullptr && k >= 0 && k < feframework::kCodeAreaSize)
        t->codes[static_cast<std::size_t>(k)] = static_cast<char>(v);
}

// Removes the Term at `removed`; its source span goes to the Term at `kept`, so that the
// alignment still covers every source word.
inline void RemoveInto(TranslationContext &c, int removed, int kept) {
    const Term *gone = TermOf(c, removed);
    if (gone == nullptr)
        return;
    const Term *stays = TermOf(c, kept);
    if (stays != nullptr && stays != gone && c.positionMap != nullptr &&
        gone->spanId != feframework::kNoSpanId && stays->spanId != feframework::kNoSpanId) {
        if (removed > kept)
            c.positionMap->AbsorbSpanAfter(stays->spanId, gone->spanId);
        else
            c.positionMap->AbsorbSpanBefore(gone->spanId, stays->spanId);
    }
    c.lexColl->RemoveTerm(static_cast<std::int16_t>(removed));
}

inline void SingleVariant(TranslationContext &c, int p, const char *text,
                          std::int16_t paradigm = feframework::kLiteralParadigm,
                          std::int16_t formCode = 0) {
    if (Term *t = TermOf(c, p))
        t->SetSingleVariant(paradigm, formCode, text);
}
inline void Template(TranslationContext &c, int p, const char *text, int width = 20) {
    presyntax::WriteCodeTemplate(c, static_cast<std::int16_t>(p), text, width);
}
// The word as it stood in the sentence.
inline const char *Surface(TranslationContext &c, int p) {
    const Term *t = TermOf(c, p);
    return t == nullptr ? "" : presyntax::SourceText(*t);
}
inline bool SurfaceIs(TranslationContext &c, int p, const char *word) {
    return TermOf(c, p) != nullptr && std::strcmp(Surface(c, p), word) == 0;
}
// The number of parts of the first variant, 0 without one.
inline int FirstVariantParts(TranslationContext &c, int p) {
    const Term *t = TermOf(c, p);
    return t == nullptr || t->GetCount() == 0 ? 0 : t->Variant(0)->GetCount();
}
inline const char *FirstPart(TranslationContext &c, int p) {
    return presyntax::FirstPartText(c, static_cast<std::int16_t>(p));
}

inline std::int16_t NounBaseParadigm() {
    return Tables().bounds.nounBase;
}
inline std::int16_t AdjectiveBaseParadigm() {
    return Tables().bounds.adjBase;
}
inline std::int16_t VerbBaseParadigm() {
    return Tables().bounds.verbBase;
}
// The variants whose parts have an adjective paradigm (strictly between the adjective and
// the verb base): dropped, kept, asked for.
inline void DropAdjectiveVariants(TranslationContext &c, int p) {
    if (Term *t = TermOf(c, p))
        t->DropVariantsByParadigm(AdjectiveBaseParadigm(), VerbBaseParadigm());
}
inline bool HasAdjectiveVariants(TranslationContext &c, int p) {
    const Term *t = TermOf(c, p);
    return t != nullptr && t->FindVariantByParadigm(AdjectiveBaseParadigm(), VerbBaseParadigm());
}

// The written-back position of a rule: within 1 to the count while the list holds a Term.
inline void ClampPosition(TranslationContext &c, std::int16_t &p) {
    const int n = CountOf(c);
    if (n == 0)
        return;
    if (p > n)
        p = static_cast<std::int16_t>(n);
    if (p < 1)
        p = 1;
}

} // namespace fexlat::homonyms
