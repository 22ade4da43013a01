#include "lexical/prefix_stripping.h"

#include "frame/data_files.h"
#include "frame/terms.h"
#include "lexical/derivation_rules.h"
#include "lexical/dictionary_access.h"
#include "lexical/endings.h"
#include "lexical/lexical_services.h"
#include "lexical/lexical_stage.h"

#include "feframework/prefix_search.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <string_view>

namespace efxlat {

static_assert(kNoPrefix == kPrefixRecords);

int FindLongestPrefix(const TranslationContext &, const char *word, std::int16_t *index) {
    if (*index >= kNoPrefix)
        return 0;
    const DataTables &tables = Tables();
    const int found =
        tables.prefixes == nullptr || tables.prefixGroups == nullptr || word == nullptr
            ? -1
            : feframework::LongestPrefixIndex(*tables.prefixes, *tables.prefixGroups, word);
    *index = static_cast<std::int16_t>(found >= 0 ? found : kNoPrefix);
    return found >= 0 ? 1 : 0;
}

int FindPrefixExact(const TranslationContext &, const char *word, std::int16_t *index) {
    const DataTables &tables = Tables();
    if (tables.prefixes == nullptr || word == nullptr)
        return 0;
    return feframework::FindExactPrefix(*tables.prefixes, word, index);
}

namespace {

// The class letters of the items a prefix goes onto.
constexpr std::string_view kPrefixedClasses = "navzegxyd0";
constexpr std::int16_t kLiteralParadigm = 32000;

} // namespace

int StripPrefixAndLookup(TranslationContext &context, const char *word,
                         feframework::LookupRecord &record) {
    feframework::LexicalWork &work = context.lexical;
    const DataTables &tables = Tables();
    if (word == nullptr || tables.prefixes == nullptr)
        return 0;
    const std::size_t length = strnlen(word, feframework::kWordTextLength);
    if (work.wordLength <= 2 || length <= 2)
        return 0;
    std::int16_t index = -1;
    if (FindLongestPrefix(context, word, &index) == 0 || index < 0 || index >= kNoPrefix)
        return 0;
    const PrefixRecord &prefix = (*tables.prefixes)[static_cast<std::size_t>(index)];
    const std::size_t p = strnlen(prefix.prefix, sizeof prefix.prefix);
    // The stem is never empty.
    if (p == 0 || p >= length)
        return 0;
    char stem[feframework::kWordTextLength + 1];
    vocab32::CopyStringMax(word + p, stem, feframework::kWordTextLength);
    std::int16_t answer = 0;
    LookupWord(context, stem, record, context.dictionary.phraseRecord, &work.phraseLength, &answer,
               &work.dictIndex, &work.phraseDictIndex, 0);
    if (answer != 0 && record.Codes[2] == '*')
        answer = 0;
    bool throughEnding = false;
    if (answer == 0) {
        work.wordLength = static_cast<std::int16_t>(std::strlen(stem));
        if (LookupByEnding(context, stem, 0) == 0)
            return 0;
        throughEnding = true;
        record = context.dictionary.wordRecord;
    }
    if (std::strcmp(record.Translation, "@#") == 0)
        return 0;
    if (!throughEnding)
        CheckPhraseMatch(context, stem);
    // The headword becomes the prefixed word.
    char headword[feframework::kLookupTextLength + 1];
    vocab32::CopyStringMax(prefix.prefix, headword, feframework::kLookupTextLength);
    std::size_t n = std::strlen(headword);
    for (std::size_t i = 0; i < feframework::kLookupTextLength && record.Text[i] != 0 &&
                            record.Text[i] != ' ' && n < feframework::kLookupTextLength;
         ++i)
        headword[n++] = record.Text[i];
    headword[n] = 0;
    std::memset(record.Text, ' ', feframework::kLookupTextLength);
    std::memcpy(record.Text, headword, n);
    record.Text[feframework::kLookupTextLength] = 0;
    AddTermFromLookup(context, record, context.itemCount);
    Term *term = TermAt(context, context.itemCount);
    if (term == nullptr || kPrefixedClasses.find(term->codes[0]) == std::string_view::npos)
        return 0;
    if (ApplyPrefixRule(context, prefix.prefix, context.itemCount) == 0) {
        const FlexBounds &bounds = tables.bounds;
        const bool re = std::strcmp(prefix.prefix, "re") == 0;
        for (std::int16_t i = 0; i < term->GetCount(); ++i) {
            const feframework::TranslationVariant *variant = term->Variant(i);
            const feframework::VariantPart *first = variant == nullptr ? nullptr : variant->Part(0);
            const bool verb = first != nullptr && first->paradigm != kLiteralParadigm &&
                              first->paradigm > bounds.verbBase && first->paradigm < bounds.verbEnd;
            term->PrependToVariant(i, re && verb ? "re" : prefix.replacement);
        }
    }
    TermToLookupRecord(*term, record);
    return 1;
}

} // namespace efxlat
