/*
 * Sorts the parts of an English verb rendering into auxiliary, be-or-modal, have, do-or-modal and
 * main verb, and recognises a few adverbs by their text. A literal part is judged by its words
 * after the tags, a coded part by the distance of its paradigm number from the verb base. The part
 * finders share one scan that returns the first match, and the main-verb search excludes what the
 * auxiliary and do-or-modal searches return. The merge asks the same finders which literals must
 * stay apart before it joins the loose ones to their right-hand neighbours.
 */
#include "synthesis/auxiliary_words.h"

#include "clauses/variant_access.h"
#include "data_files.h"
#include "synthesis/tag_chars.h"

#include <cstring>

namespace fexlat {

namespace {

using feframework::kLiteralParadigm;

// The be-and-modal words, then the have words.
constexpr const char *kAuxiliaryWords[] = {
    "being",  "been",    "am",   "shall",  "will",  "should",    "would",    "be",     "is",
    "are",    "was",     "were", "shan't", "won't", "shouldn't", "wouldn't", "isn't",  "aren't",
    "wasn't", "weren't", "have", "having", "has",   "had",       "haven't",  "hasn't", "hadn't"};
constexpr int kAuxiliaryWordCount = sizeof(kAuxiliaryWords) / sizeof(kAuxiliaryWords[0]);
static_assert(kAuxiliaryWordCount == 27);
// Splits the list by index: 0 to 19 are the be and modal words, 20 to 26 the have words. A word
// added to the first group must raise this number as well as the asserted total, or
// FindBeOrModalPart and FindHavePart would sort the words at the border wrongly.
constexpr int kBeAndModalWordCount = 20;

// The do, can and must forms a literal part may hold anywhere in its text.
constexpr const char *kDoOrModalTexts[] = {"can't",  "couldn't", "can not", "could not", "mustn't",
                                           "must",   "must not", "do not",  "don't",     "doesn't",
                                           "didn't", "does not", "did not"};

constexpr const char *kYetSoStill[] = {"yet", "so", "still", "soon", "once"};
// Whole-text matches for IsFrequencyAdverb. "also" and "seldom" stand only here, so
// GetFrequencyAdverb does not search for them.
constexpr const char *kFrequencyAdverbs[] = {"always",  "also",      "often",   "seldom",
                                             "ever",    "never",     "usually", "generally",
                                             "already", "sometimes", "just"};
// In the order searched: "never" before "ever".
constexpr const char *kFrequencySearch[] = {"always",    "often",   "never",     "ever", "usually",
                                            "generally", "already", "sometimes", "just"};
constexpr const char *kInversionAdverbs[] = {"hardly", "scarcely", "no sooner", "never",
                                             "not only"};

// The index of the auxiliary word that begins the text, -1 when none.
int AuxiliaryWordIndex(const char *text) {
    if (text == nullptr)
        return -1;
    for (int i = 0; i < kAuxiliaryWordCount; ++i) {
        // A word counts only when the text ends or a blank follows, so "been" is not taken for
        // "be", nor "island" for "is". At most one entry can therefore match, and the order inside
        // each group is free.
        const std::size_t n = std::strlen(kAuxiliaryWords[i]);
        if (std::strncmp(text, kAuxiliaryWords[i], n) == 0 && (text[n] == 0 || text[n] == ' '))
            return i;
    }
    return -1;
}

std::int16_t VerbBase() {
    return Tables().bounds.verbBase;
}

bool HasParadigmOffset(const VariantPart &part, int offset) {
    return part.paradigm != kLiteralParadigm && part.paradigm == VerbBase() + offset;
}

// The have stem "ha" alone after the tags, or as the word after the text's last blank.
bool IsHaveStem(TranslationContext &context, const VariantPart &part) {
    if (std::strcmp(SkipTagChars(context, part.text), "ha") == 0)
        return true;
    const char *blank = std::strrchr(part.text, ' ');
    return blank != nullptr && std::strcmp(blank, " ha") == 0;
}

bool IsLiteral(const VariantPart &part) {
    return part.paradigm == kLiteralParadigm;
}

// Parts are tried in the order they stand in the variant; null parts are skipped, so a test can
// take its part by reference. The result points into the variant and is null when nothing matches.
template <typename Test> VariantPart *FirstPart(const TranslationVariant *variant, Test test) {
    if (variant == nullptr)
        return nullptr;
    for (std::int16_t k = 0; k < variant->Count(); ++k) {
        VariantPart *part = variant->Part(k);
        if (part != nullptr && test(*part))
            return part;
    }
    return nullptr;
}

template <std::size_t N> bool EqualsOneOf(const char *text, const char *const (&words)[N]) {
    for (const char *word : words)
        if (std::strcmp(text, word) == 0)
            return true;
    return false;
}

bool IsVerbOrAdjective(TranslationContext &context, const VariantPart *part) {
    const std::int16_t cls = clauses::GetPartWordClass(context, part);
    return cls == clauses::VerbClass() || cls == clauses::AdjectiveClass();
}

} // namespace

const char *FindAuxiliaryWord(const char *text) {
    return AuxiliaryWordIndex(text) >= 0 ? text : nullptr;
}

std::string GetAuxiliaryWord(TranslationContext &, const char *text) {
    if (AuxiliaryWordIndex(text) < 0)
        return {};
    const char *blank = std::strchr(text, ' ');
    return blank == nullptr ? std::string(text)
                            : std::string(text, static_cast<std::size_t>(blank - text));
}

VariantPart *FindAuxiliaryPart(TranslationContext &context, const TranslationVariant *variant) {
    return FirstPart(variant, [&](const VariantPart &part) {
        if (IsLiteral(part))
            return AuxiliaryWordIndex(SkipTagChars(context, part.text)) >= 0;
        return HasParadigmOffset(part, kBeParadigmOffset) ||
               (HasParadigmOffset(part, kHaveParadigmOffset) && IsHaveStem(context, part)) ||
               HasParadigmOffset(part, kAuxiliaryParadigmOffset);
    });
}

VariantPart *FindBeOrModalPart(TranslationContext &context, const TranslationVariant *variant) {
    return FirstPart(variant, [&](const VariantPart &part) {
        if (IsLiteral(part)) {
            const int i = AuxiliaryWordIndex(SkipTagChars(context, part.text));
            return i >= 0 && i < kBeAndModalWordCount;
        }
        return HasParadigmOffset(part, kBeParadigmOffset);
    });
}

VariantPart *FindHavePart(TranslationContext &context, const TranslationVariant *variant) {
    return FirstPart(variant, [&](const VariantPart &part) {
        // The index is -1 when no word matches, which fails this comparison too, so no separate
        // test is needed.
        if (IsLiteral(part))
            return AuxiliaryWordIndex(SkipTagChars(context, part.text)) >= kBeAndModalWordCount;
        return HasParadigmOffset(part, kHaveParadigmOffset) && IsHaveStem(context, part);
    });
}

// A plain substring search, as the verb-group rules expect: "mustard" counts as "must".
VariantPart *FindDoOrModalPart(TranslationContext &context, const TranslationVariant *variant) {
    return FirstPart(variant, [&](const VariantPart &part) {
        if (IsLiteral(part)) {
            const char *text = SkipTagChars(context, part.text);
            for (const char *word : kDoOrModalTexts)
                if (std::strstr(text, word) != nullptr)
                    return true;
            return false;
        }
        return HasParadigmOffset(part, kDoParadigmOffset) ||
               HasParadigmOffset(part, kModalParadigmOffset);
    });
}

// Returns the first verb or adjective part that is neither the auxiliary nor the do-or-modal part.
// Only the first of each is excluded: a have part followed by a be part gives the be part, if that
// is classed as a verb. Otherwise the last verb or adjective seen is returned, and without one the
// variant's last part, so a lone part is its own main verb.
VariantPart *FindMainVerbPart(TranslationContext &context, const TranslationVariant *variant) {
    if (variant == nullptr || variant->Count() == 0)
        return nullptr;
    const VariantPart *auxiliary = FindAuxiliaryPart(context, variant);
    const VariantPart *doOrModal = FindDoOrModalPart(context, variant);
    VariantPart *remembered = nullptr;
    const std::int16_t last = static_cast<std::int16_t>(variant->Count() - 1);
    for (std::int16_t k = 0; k <= last; ++k) {
        VariantPart *part = variant->Part(k);
        const bool verbOrAdjective = IsVerbOrAdjective(context, part);
        if (part != auxiliary && part != doOrModal && verbOrAdjective)
            return part;
        if (k == last && remembered == nullptr)
            return part;
        if (verbOrAdjective)
            remembered = part;
    }
    return remembered;
}

std::int16_t MergeLiteralParts(TranslationContext &context, TranslationVariant *variant) {
    if (variant == nullptr)
        return 0;
    std::int16_t i = 0;
    while (i < variant->Count()) {
        // The three searches below run again on each pass because a merge changes the texts and
        // positions they depend on. A literal that is itself the auxiliary, the do-or-modal or the
        // main verb is not moved into its neighbour, and the last part has no neighbour to join.
        VariantPart *part = variant->Part(i);
        const bool last = i == variant->Count() - 1;
        if (part == nullptr || last || !IsLiteral(*part) ||
            part == FindAuxiliaryPart(context, variant) ||
            part == FindDoOrModalPart(context, variant) ||
            part == FindMainVerbPart(context, variant)) {
            ++i;
            continue;
        }
        // The part goes; the part that moves into its place is examined next.
        if (part->text[0] != 0 && std::strcmp(part->text, "@") != 0) {
            // Only the text moves on; the next part keeps its own paradigm and form code, so
            // "just" before a coded verb leaves one part that still inflects as that verb. An
            // empty or "@" literal skips this block and is simply removed.
            VariantPart *next = variant->Part(static_cast<std::int16_t>(i + 1));
            char joined[sizeof part->text];
            std::memcpy(joined, part->text, sizeof joined);
            joined[feframework::kText86] = 0;
            // An empty rendering after it takes the text alone, without a trailing blank.
            // Punctuation after it follows without a blank, as the output writes it.
            // A coded part whose stem is empty ("eat", "be") still makes a word of its own:
            // the blank goes before it ("just eaten", "to be").
            const bool emptyStem = next->text[0] == 0 && !IsLiteral(*next);
            if (emptyStem) {
                feframework::AppendText86(joined, " ");
            } else if (next->text[0] != 0 && std::strcmp(next->text, "@") != 0) {
                if (std::strchr(",.;:!?)", next->text[0]) == nullptr)
                    feframework::AppendText86(joined, " ");
                feframework::AppendText86(joined, next->text);
            }
            std::memcpy(next->text, joined, sizeof joined);
        }
        // The index stays put after a removal, so a run of loose literals collapses step by step
        // into the part behind it. Each pass either advances the index or shortens the variant,
        // which ends the loop.
        variant->RemovePart(part);
    }
    return variant->Count();
}

std::int16_t HasBeOrLiteralAuxiliary(TranslationContext &context, std::int16_t item) {
    const VariantPart *auxiliary =
        FindAuxiliaryPart(context, clauses::GetPreferredVariant(context, item));
    if (auxiliary == nullptr)
        return 0;
    // Only the first auxiliary of the preferred variant is asked: when that is a coded have part,
    // the answer is 0 even if a be part follows.
    if (HasParadigmOffset(*auxiliary, kBeParadigmOffset))
        return 1;
    if (!IsLiteral(*auxiliary))
        return 0;
    return GetAuxiliaryWord(context, auxiliary->text).empty() ? 0 : 1;
}

std::int16_t IsYetSoStill(TranslationContext &context, const char *text) {
    return EqualsOneOf(SkipTagChars(context, text), kYetSoStill) ? 1 : 0;
}

std::int16_t IsFrequencyAdverb(TranslationContext &context, const char *text) {
    // The text after its tags must be the adverb and nothing else: "often" gives 1, "very often"
    // gives 0, though GetFrequencyAdverb finds "often" there.
    return EqualsOneOf(SkipTagChars(context, text), kFrequencyAdverbs) ? 1 : 0;
}

// Tries the adverbs in list order, not text order, each at the start of the text or after a blank:
// "usually never" gives "never". The result points into the caller's text and runs on to its end.
// If "ever" were tried before "never", the text "never ever" would give a pointer into the middle
// of "never".
const char *GetFrequencyAdverb(TranslationContext &context, const char *text) {
    const char *t = SkipTagChars(context, text);
    for (const char *adverb : kFrequencySearch) {
        const std::size_t n = std::strlen(adverb);
        const std::string afterBlank = std::string(" ") + adverb;
        if (std::strncmp(t, adverb, n) == 0 || std::strstr(t, afterBlank.c_str()) != nullptr)
            return std::strstr(t, adverb);
    }
    return nullptr;
}

std::int16_t IsInversionAdverb(TranslationContext &context, std::int16_t item) {
    if (item == 0)
        return 0;
    const VariantPart *head = clauses::GetPreferredPart(context, item);
    if (head == nullptr)
        return 0;
    const char *text = SkipTagChars(context, head->text);
    for (const char *adverb : kInversionAdverbs) {
        const std::size_t n = std::strlen(adverb);
        if (std::strncmp(text, adverb, n) == 0 && (text[n] == 0 || text[n] == ' '))
            return 1;
    }
    return 0;
}

} // namespace fexlat
