/*
 * Changes what a Term renders, or swaps the Term itself for one made from a lookup record. The
 * first functions walk the parts of each rendering and change their form codes, or mark parts with
 * a paradigm by which one later call drops whole renderings. FreezeTranslationParts works on the
 * flat record instead, where text, paradigms and form codes run in step. The functions that place
 * a record all go through RemakeItemFromRecord, which refuses a bad position before it touches the
 * list. Two of them work at context.itemCount, so a caller that means another item has to set
 * itemCount first and restore it after.
 */
#include "lexical/lexical_items.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "lexical/dictionary_access.h"
#include "lexical/lexical_services.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace efxlat {

void SetFormCodesOfTerm(Term &term, int kind) {
    for (std::int16_t i = 0; i < term.GetCount(); ++i) {
        feframework::TranslationVariant *variant = term.Variant(i);
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            if (part == nullptr)
                continue;
            if (kind == 4) {
                part->formCode = MapFormCode(part->paradigm, part->formCode, 0);
                // This call reads the form code that the call before it has just stored, so the
                // two steps cannot change places.
                part->formCode = MapFormCode(part->paradigm, part->formCode, 3);
            } else {
                part->formCode = MapFormCode(part->paradigm, part->formCode, kind);
            }
        }
    }
}

void SetFormCodesAll(TranslationContext &context, std::int16_t a, int kind) {
    if (Term *term = TermAt(context, a); term != nullptr)
        SetFormCodesOfTerm(*term, kind);
}

int DropVerbForm36VariantsOfTerm(Term &term, int keep) {
    const FlexBounds &bounds = Tables().bounds;
    // With verbBase 100 and verbParadigmCount 50, for instance, the marker is 151.
    const auto marker = static_cast<std::int16_t>(bounds.verbBase + bounds.verbParadigmCount + 1);
    // Every rendering holds such a part: none is dropped, and the parts keep their paradigm
    // (a marker paradigm left behind would render no French form).
    bool allHold = term.GetCount() > 0;
    // The walk stops at the first rendering without such a part. A null rendering counts as one
    // without, and a Term with no renderings starts out false.
    for (std::int16_t i = 0; allHold && i < term.GetCount(); ++i) {
        const feframework::TranslationVariant *variant = term.Variant(i);
        bool holds = false;
        for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount() && !holds; ++j) {
            const feframework::VariantPart *part = variant->Part(j);
            holds = part != nullptr && IsVerbParadigmForm36(part->paradigm, part->formCode) != 0;
        }
        allHold = holds;
    }
    if (keep == 0 && !allHold) {
        // Marking needs a pass of its own after the test: a part that has taken the marker has
        // lost the paradigm the test reads.
        for (std::int16_t i = 0; i < term.GetCount(); ++i) {
            feframework::TranslationVariant *variant = term.Variant(i);
            for (std::int16_t j = 0; variant != nullptr && j < variant->GetCount(); ++j) {
                feframework::VariantPart *part = variant->Part(j);
                if (part != nullptr && IsVerbParadigmForm36(part->paradigm, part->formCode) != 0)
                    part->paradigm = marker;
            }
        }
    }
    // This runs even when nothing was marked above, so renderings that already held the marker
    // paradigm are dropped also when keep is set.
    return term.DropVariantsWithParadigm(marker);
}

int DropVerbForm36Variants(TranslationContext &context, std::int16_t a, int keep) {
    Term *term = TermAt(context, a);
    return term == nullptr ? 0 : DropVerbForm36VariantsOfTerm(*term, keep);
}

// Each part of the text runs up to and including its '&' or '#'. For "a&b&c#" with n = 2, parts
// "a" and "b" are rendered and the text becomes the two forms as "a&b#"; the third part is gone.
void FreezeTranslationParts(const TranslationContext &context, char *text, std::int16_t *paradigms,
                            std::int16_t *formCodes, int n) {
    constexpr int kPairs = feframework::kRecordPairs;
    // The clamp keeps k inside the two arrays, which must hold kRecordPairs entries each.
    n = std::clamp(n, 0, kPairs);
    std::string rest(text, strnlen(text, feframework::kTranslationLength));
    std::string result;
    for (int k = 0; k < n && !rest.empty(); ++k) {
        std::size_t end = rest.find_first_of("&#");
        end = end == std::string::npos ? rest.size() : end + 1;
        std::string part = rest.substr(0, end);
        rest.erase(0, end);
        std::string terminator;
        if (!part.empty() && (part.back() == '&' || part.back() == '#')) {
            terminator = part.substr(part.size() - 1);
            part.pop_back();
        }
        std::string markers;
        // At most five leading markers are set aside, so that the word form is built from the bare
        // stem and the markers go back in front of it.
        while (markers.size() < 5 && !part.empty() &&
               kMarkers.find(part[0]) != std::string_view::npos) {
            markers += part[0];
            part.erase(0, 1);
        }
        if (paradigms[k] >= feframework::kLiteralParadigm) {
            result += markers + part + terminator;
        } else {
            char form[feframework::kText86 + 1] = {};
            BuildEnglishWordForm(context, part.c_str(), paradigms[k], formCodes[k], form, 0);
            result += markers + form + terminator;
        }
    }
    // When n ends the text early, the last kept part still closes with '&'; the text has to close
    // with '#'.
    if (!result.empty())
        result.back() = '#';
    // Cutting to the record's length can take the closing '#' away, so it is set once more.
    result.resize(std::min<std::size_t>(result.size(), feframework::kTranslationLength));
    if (!result.empty())
        result.back() = '#';
    // The whole field is cleared, so text must point to kTranslationLength + 1 bytes, and nothing
    // of a longer old text stays behind the new one.
    std::memset(text, 0, feframework::kTranslationLength + 1);
    std::memcpy(text, result.data(), result.size());
    // The first n pairs become fixed text even if the text ran out of parts before n.
    for (int k = 0; k < kPairs; ++k) {
        paradigms[k] = k < n ? feframework::kLiteralParadigm : 0;
        formCodes[k] = 0;
    }
}

int RemakeItemFromRecord(TranslationContext &context, const feframework::LookupRecord &record,
                         int at) {
    if (context.lexColl == nullptr || at < 1 || at > context.lexColl->GetCount() + 1)
        return 0;
    const Term *old = TermAt(context, static_cast<std::int16_t>(at));
    // The span is read before the new Term takes the place, because old is no longer the list's
    // Term afterwards. At the place after the last item there is no old Term and the new one keeps
    // the span it was made with.
    const std::int32_t span = old == nullptr ? feframework::kNoSpanId : old->spanId;
    const int placed = old == nullptr
                           ? AddTermFromLookup(context, record, static_cast<std::int16_t>(at))
                           : AddTermFromLookupAt(context, record, static_cast<std::int16_t>(at),
                                                 old->SourcePosition());
    if (placed != 0 && span != feframework::kNoSpanId)
        TermAt(context, static_cast<std::int16_t>(at))->spanId = span;
    return placed;
}

int ReplaceItemFromRecord(TranslationContext &context, const feframework::LookupRecord &record,
                          char mark) {
    const int at = context.itemCount;
    if (RemakeItemFromRecord(context, record, at) == 0)
        return 0;
    Term *term = TermAt(context, static_cast<std::int16_t>(at));
    term->StripMarkers(std::string(kMarkers).c_str());
    // Set after the placing, since AddTermFromLookupAt may have put '-' or '/' at this same
    // position.
    term->codes[kCodeWordMark] = mark;
    return 1;
}

int AddLiteralItemWithMark(TranslationContext &context, const char *text, char mark) {
    // This overwrites the context's word record, so whatever a lookup left there is lost.
    ResetLookupRecord(context, text);
    const int at = context.itemCount;
    if (RemakeItemFromRecord(context, context.dictionary.wordRecord, at) == 0)
        return 0;
    Term *term = TermAt(context, static_cast<std::int16_t>(at));
    term->codes[kCodeWordMark] = mark;
    if (mark == '-' && std::strcmp(text, "-") == 0)
        term->codes[0] = '-';
    return 1;
}

int LookupIntoCurrentItem(TranslationContext &context, const char *text, int item) {
    if (context.lexColl == nullptr || item < 1 || item > context.lexColl->GetCount() + 1)
        return 0;
    feframework::LexicalWork &work = context.lexical;
    char query[257] = {};
    std::strncpy(query, text, sizeof query - 1);
    work.dictIndex = 0;
    work.phraseDictIndex = 0;
    // The lookup is handed the context's own records and work fields, so a caller that still needs
    // those of the current token must save them first, even if nothing is found.
    LookupWord(context, query, context.dictionary.wordRecord, context.dictionary.phraseRecord,
               &work.phraseLength, &work.lookupAnswer, &work.dictIndex, &work.phraseDictIndex, 0);
    if (work.lookupAnswer == 0)
        return 0;
    return RemakeItemFromRecord(context, context.dictionary.wordRecord, item);
}

} // namespace efxlat
