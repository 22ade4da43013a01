// Prefix stripping over the PREFIX table and its groups.
#include "prefix_stripping.h"

#include "feframework/prefix_search.h"

#include "data_files.h"
#include "fe_context.h"
#include "phrase_retry.h"
#include "stages.h"
#include "terms.h"
#include "tokens.h"

#include "feframework/strings.h"
#include "platform/oem_literal.h"
#include "vocab32/text_routines.h"

#include <cstring>
#include <string>

namespace fexlat {

namespace {

using feframework::Term;

constexpr int kTokenLimit = feframework::kWordTextLength;
constexpr auto kReAccented = platform::oem850("ré");
constexpr char kEnglishRe[] = "re-";
constexpr char kEmptyTranslation[] = "@#";
constexpr char kPrefixClasses[] = "nadx";
constexpr char kReClasses[] = "zvb";
// Dictionaries a stripped rest is looked up in at most (the general one and the user's).
constexpr int kMostDictionaries = 64;

using feframework::BeginsWithPrefix;

// Gives null without a table or for an index outside it. FindLongestPrefix uses the result
// unchecked, so a state handed to it must come from an earlier call or be the start value.
const PrefixRecord *Record(std::int16_t k) {
    const DataTables &tables = Tables();
    if (tables.prefixes == nullptr || k < 0 || k >= kPrefixRecords)
        return nullptr;
    return &(*tables.prefixes)[static_cast<std::size_t>(k)];
}
// Has no checks of its own: the group table must be loaded and k must be a valid record index.
std::int32_t GroupIndex(std::int16_t k) {
    return (*Tables().prefixGroups)[static_cast<std::size_t>(k)];
}

} // namespace

// The state carries the search from call to call: a negative value starts it, an index asks for
// the next shorter prefix after that record, and kPrefixSearchDone ends it. On 1 the state is the
// index of the record found.
int FindLongestPrefix(TranslationContext &, const char *word, std::int16_t *state) {
    const DataTables &tables = Tables();
    if (tables.prefixes == nullptr || tables.prefixGroups == nullptr || word == nullptr) {
        *state = kPrefixSearchDone;
        return 0;
    }
    if (*state >= kPrefixSearchDone)
        return 0;
    // A negative group entry means that the record before it belongs to the same group. If 5 and 6
    // are negative and 4 is not, a search resumed at 6 tries 5, then 4, and stops.
    if (*state >= 0) {
        // The next shorter prefix of the group that begins the word too.
        for (std::int16_t k = *state; GroupIndex(k) < 0;) {
            --k;
            if (BeginsWithPrefix(word, Record(k)->prefix)) {
                *state = k;
                return 1;
            }
        }
        *state = kPrefixSearchDone;
        return 0;
    }
    const int found = feframework::LongestPrefixIndex(*tables.prefixes, *tables.prefixGroups, word);
    if (found >= 0) {
        *state = static_cast<std::int16_t>(found);
        return 1;
    }
    *state = kPrefixSearchDone;
    return 0;
}

int FindPrefixExact(const char *word, std::int16_t *index) {
    if (Tables().prefixes == nullptr || word == nullptr)
        return 0;
    return feframework::FindExactPrefix(*Tables().prefixes, word, index);
}

int ReplacePrefixWord(TranslationContext &, char *word) {
    std::int16_t index = 0;
    if (FindPrefixExact(word, &index) == 0)
        return 0;
    // The replacement can be longer than the word it overwrites, so the caller's buffer must have
    // room for kTokenLimit characters and the terminator.
    vocab32::CopyStringMax(Record(index)->replacement, word, kTokenLimit);
    return 1;
}

// Tries just the longest prefix, not the shorter ones of its group. The rest is looked up, then
// the prefix goes back onto the French text and its English onto the variants. An answer of 0 can
// come after the record and the Term at itemCount have been changed.
int StripPrefixAndLookup(TranslationContext &context, const char *word, LookupRecord &record) {
    feframework::LexicalWork &work = context.lexical;
    const std::size_t length = std::strlen(word);
    if (length <= 2)
        return 0;
    char head[kTokenLimit + 1] = {};
    const PrefixRecord *prefix = nullptr;
    bool reMark = false;
    std::int16_t state = kPrefixSearchStart;
    if (FindLongestPrefix(context, word, &state) != 0) {
        prefix = Record(state);
        vocab32::CopyStringMax(prefix->prefix, head, 7);
    } else if (BeginsWithPrefix(word, "re") || BeginsWithPrefix(word, kReAccented.data())) {
        // Two bytes cover both spellings, since é is a single byte in CP850. This branch is
        // reached just when the table has no prefix for the word.
        std::memcpy(head, word, 2);
        reMark = true;
    } else {
        return 0;
    }
    const std::size_t headLength = std::strlen(head);
    // A word that is nothing but the prefix leaves no rest to look up.
    if (headLength >= length)
        return 0;
    char rest[kTokenLimit + 1] = {};
    vocab32::CopyStringMax(word + headLength, rest, kTokenLimit);

    bool inflected = false;
    work.dictIndex = 0;
    for (int tries = 0;; ++tries) {
        std::int16_t answer = 0;
        LookupWord(context, rest, record, context.lookup.extendedRecord, &work.phraseLength,
                   &answer, &work.dictIndex, &work.phraseDictIndex, 0);
        if (answer == 0) {
            // The inflection analysis is about the rest, so wordLength must no longer count the
            // prefix. It works on a copy, which keeps rest unchanged.
            work.wordLength = static_cast<std::int16_t>(std::strlen(rest));
            char copy[kTokenLimit + 1] = {};
            std::memcpy(copy, rest, sizeof copy);
            if (AnalyzeInflectedForm(context, copy, 0) == 0)
                return 0;
            inflected = true;
        }
        if (std::strcmp(record.Translation, kEmptyTranslation) == 0)
            return 0;
        if (inflected || RetryPhraseLookup(context, rest) != 0)
            break;
        if (work.dictIndex < 0 || tries >= kMostDictionaries)
            return 0;
        // The match was not settled, so the next round goes on with the following dictionary; the
        // bound on tries keeps this from running on.
        ++work.dictIndex;
    }
    // The joined text is built apart because record.Text is both source and target. For "refaire",
    // "re" and "faire" are put together again.
    const std::string text = std::string(head) + record.Text;
    vocab32::CopyStringMax(text.c_str(), record.Text, kLookupTextLength);
    // Only the word itself is wanted here, so the length of a phrase found on the way is cleared
    // before the Term is made.
    work.phraseLength = 0;
    AddTermFromLookup(context, record, context.itemCount);
    Term *term = context.lexColl->TermAt(context.itemCount);
    if (term == nullptr)
        return 0;
    const char classLetter = term->codes[0];
    // The test for 0 is needed because strchr would find the terminator and accept an empty class.
    if (classLetter == 0 ||
        std::strchr(reMark ? kReClasses : kPrefixClasses, classLetter) == nullptr)
        return 0;
    const FlexBounds &bounds = Tables().bounds;
    const bool prefixIsRe = prefix != nullptr && std::strcmp(prefix->prefix, "re") == 0;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        feframework::VariantPart *part = term->GetVariantPart(i, 0);
        if (part == nullptr)
            continue;
        // Both bounds are exclusive: with verbBase 100 and a count of 20, paradigms 101 to 119 are
        // verbs.
        const bool verb = bounds.verbBase < part->paradigm &&
                          part->paradigm < bounds.verbBase + bounds.verbParadigmCount;
        // Verbs take "re-" for either kind of "re"; other parts take the table's replacement.
        // After the fallback "re" a part that is no verb keeps its English unchanged.
        const char *english = nullptr;
        if (verb && (reMark || prefixIsRe))
            english = kEnglishRe;
        else if (!reMark && prefix != nullptr)
            english = prefix->replacement;
        if (english == nullptr || english[0] == 0)
            continue;
        // A leading '@' or '#' must stay in front, so "@make" with "re-" becomes "@re-make".
        if (part->text[0] == '@' || part->text[0] == '#') {
            const std::string joined = std::string(1, part->text[0]) + english + (part->text + 1);
            vocab32::CopyStringMax(joined.c_str(), part->text, feframework::kText86);
        } else {
            term->PrependToVariant(i, english);
        }
    }
    // The record is refilled last, so that the caller sees the prefixed English as well.
    TermToLookupRecord(*term, record);
    return 1;
}

} // namespace fexlat
