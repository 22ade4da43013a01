/*
 * Searches the prefix table and puts a prefix's French in front of a known word's French.
 * StripPrefixAndLookup takes off the longest prefix, looks up the stem, makes the item at
 * itemCount and writes that item back into the record. LookupPrefixedPart has a search of its own,
 * makes no item and reworks the translation inside the record. Both need the prefix table behind
 * Tables() and find nothing without it, and both hand fields of context.lexical to the stem's
 * lookup as outputs.
 */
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

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

// Valid indexes run from 0 to 32; 33 can stand for "nothing found" only as long as the table has
// exactly that many records.
static_assert(kNoPrefix == kPrefixRecords);

int FindLongestPrefix(const TranslationContext &, const char *word, std::int16_t *index) {
    // The index must be set anew before a search, since a failed one leaves 33 in it and that
    // value stops the next call here.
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
    // Without a table or a word the index keeps the caller's value, so it should be read only
    // after an answer of 1.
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
    // Two lengths are tested, the one noted for the current token and that of the text passed in,
    // because they need not be the same.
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
    // With "rebuild" and the prefix "re", p is 2 and the stem is "build".
    char stem[feframework::kWordTextLength + 1];
    vocab32::CopyStringMax(word + p, stem, feframework::kWordTextLength);
    std::int16_t answer = 0;
    LookupWord(context, stem, record, context.dictionary.phraseRecord, &work.phraseLength, &answer,
               &work.dictIndex, &work.phraseDictIndex, 0);
    // A stem with '*' at this position counts as not found, but it still gets a chance through the
    // ending lookup below.
    if (answer != 0 && record.Codes[2] == '*')
        answer = 0;
    bool throughEnding = false;
    if (answer == 0) {
        // The noted word length becomes the stem's before the ending lookup and is not put back
        // here, so a caller that needs the whole word's length must keep it.
        work.wordLength = static_cast<std::int16_t>(std::strlen(stem));
        if (LookupByEnding(context, stem, 0) == 0)
            return 0;
        throughEnding = true;
        // The ending lookup leaves its find in the dictionary's word record, from where it is
        // copied to the caller's.
        record = context.dictionary.wordRecord;
    }
    if (std::strcmp(record.Translation, "@#") == 0)
        return 0;
    if (!throughEnding)
        CheckPhraseMatch(context, stem);
    // The headword becomes the prefixed word.
    char headword[feframework::kLookupTextLength + 1];
    // The prefix is joined to the headword up to its first blank: "re" and "build" give "rebuild".
    // The count n stops at the field's length, and the field is filled up with blanks in front of
    // its terminator.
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
    // When a prefix rule applied, the renderings stay as they are after it; an answer of 0 leads
    // to the general way, a prefix in front of each variant.
    if (ApplyPrefixRule(context, prefix.prefix, context.itemCount) == 0) {
        const FlexBounds &bounds = tables.bounds;
        const bool re = std::strcmp(prefix.prefix, "re") == 0;
        for (std::int16_t i = 0; i < term->GetCount(); ++i) {
            const feframework::TranslationVariant *variant = term->Variant(i);
            const feframework::VariantPart *first = variant == nullptr ? nullptr : variant->Part(0);
            // The first part's paradigm tells a verb: it must lie strictly between verbBase and
            // verbEnd and must not be the literal one. This matters only for the prefix "re".
            const bool verb = first != nullptr && first->paradigm != kLiteralParadigm &&
                              first->paradigm > bounds.verbBase && first->paradigm < bounds.verbEnd;
            term->PrependToVariant(i, re && verb ? "re" : prefix.replacement);
        }
    }
    // The record was filled before the renderings were prefixed, so it is written again from the
    // finished item.
    TermToLookupRecord(*term, record);
    return 1;
}

namespace {

// The characters a rendering may begin with that stay in front of the prefix's French.
constexpr std::string_view kLeadingMarks{"|%!+=~\x05\x06\xFB\x7F", 10};

// The record whose prefix begins the word, by a binary search of the sorted table on each
// middle record's own length (at most 7 characters); -1 when none is equal.
int SearchPrefix(const PrefixTable &table, const char *word) {
    // After a hit the search goes on below it, and an earlier matching record that it still meets
    // replaces the first find. The answer is therefore not bound to be the longest prefix, as it
    // is with FindLongestPrefix.
    int lo = 0;
    int hi = kPrefixRecords - 1;
    int found = -1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const char *prefix = table[static_cast<std::size_t>(mid)].prefix;
        const std::size_t n = std::min<std::size_t>(strnlen(prefix, sizeof table[0].prefix), 7);
        // Comparing no characters gives 0, which would let an empty record match any word; such a
        // record is instead treated as lying above the word.
        const int cmp = n == 0 ? 1 : std::strncmp(word, prefix, n);
        if (cmp == 0)
            found = mid;
        if (cmp <= 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return found;
}

} // namespace

// No item is made here. The prefix's length and index are written only once a prefix is found, so
// they may be read only when the prefix answer is 1.
void LookupPrefixedPart(TranslationContext &context, const char *word, int *prefixLength,
                        feframework::LookupRecord &record, int *prefixAnswer, int *lookupAnswer,
                        std::int16_t *prefixIndex) {
    *prefixAnswer = 0;
    *lookupAnswer = 0;
    const DataTables &tables = Tables();
    if (word == nullptr || tables.prefixes == nullptr)
        return;
    const std::string typed(word, strnlen(word, feframework::kWordTextLength));
    const int at = SearchPrefix(*tables.prefixes, typed.c_str());
    if (at < 0)
        return;
    const PrefixRecord &prefix = (*tables.prefixes)[static_cast<std::size_t>(at)];
    const std::size_t p = strnlen(prefix.prefix, sizeof prefix.prefix);
    if (p >= typed.size())
        return;
    *prefixAnswer = 1;
    *prefixLength = static_cast<int>(p);
    *prefixIndex = static_cast<std::int16_t>(at);
    // The rest of the word and what follows the token in the chunk, so that a phrase that
    // begins with the rest is found.
    std::string text = typed.substr(p, feframework::kLookupTextLength);
    // For "unknown" behind the prefix "un" the text is "known" and then up to 54 characters of the
    // chunk from the scan position, 255 in all at most. A scan position past the chunk's end makes
    // take negative, and nothing is added.
    const auto *sentence = reinterpret_cast<const char *>(context.sentenceText.get());
    const std::int32_t scan = context.lexical.sentencePos;
    if (sentence != nullptr && scan >= 0) {
        const std::int32_t take = std::min<std::int32_t>(54, context.chunk.sentenceLength - scan);
        for (std::int32_t k = 0; k < take && text.size() < 255; ++k)
            text += sentence[scan + k];
    }
    feframework::LexicalWork &work = context.lexical;
    std::int16_t answer = 0;
    LookupWord(context, text.c_str(), record, context.dictionary.phraseRecord, &work.phraseLength,
               &answer, &work.dictIndex, &work.phraseDictIndex, 0);
    // strchr also finds the terminating zero, so an empty class needs a test of its own. Class
    // '0', which StripPrefixAndLookup accepts, is not in this set.
    if (answer == 0 || std::strchr("navzegxyd", record.Codes[0]) == nullptr ||
        record.Codes[0] == 0 || std::strcmp(record.Translation, "@#") == 0)
        return;
    *lookupAnswer = answer;
    // A phrase found beyond the word stays unused here: the word alone is prefixed.
    work.phraseLength = 0;
    const std::string french(prefix.replacement,
                             strnlen(prefix.replacement, sizeof prefix.replacement));
    const std::string translation(record.Translation,
                                  strnlen(record.Translation, feframework::kTranslationLength));
    // Alternatives are cut behind their '#', and a last one without it is taken as well. With the
    // French "in", "|connu#su#" becomes "|inconnu#insu#": a leading mark stays first and the
    // prefix follows it.
    std::string out;
    std::size_t from = 0;
    while (from < translation.size()) {
        std::size_t end = translation.find('#', from);
        end = end == std::string::npos ? translation.size() : end + 1;
        std::string alternative = translation.substr(from, end - from);
        std::string lead;
        if (!alternative.empty() && kLeadingMarks.find(alternative[0]) != std::string_view::npos) {
            lead = alternative.substr(0, 1);
            alternative.erase(0, 1);
        }
        // The limit of 15 characters covers the mark and the prefix together.
        lead = (lead + french).substr(0, 15);
        out += lead + alternative;
        from = end;
    }
    // The added prefixes can make the text outgrow the field; it is then cut at
    // kTranslationLength, which may fall inside an alternative.
    const std::size_t n = std::min<std::size_t>(out.size(), feframework::kTranslationLength);
    std::memcpy(record.Translation, out.data(), n);
    record.Translation[n] = 0;
}

} // namespace efxlat
