/*
 * Translates government codes into English prepositions and finds, reads or removes such words in
 * the renderings of an item. One table serves both directions: code to word when a preposition is
 * added, and word list when text is searched. The searches merge a variant's literal parts and
 * skip its tag characters before they compare words, so even a query may alter the variant it
 * looks at. The last functions set form codes on parts, render an item as "one" and recognise the
 * "have to" construction with the help of the trailing-preposition search.
 */
#include "synthesis/prepositions.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/tag_chars.h"

#include <cstring>

namespace fexlat {

namespace {

using feframework::kLiteralParadigm;
using feframework::VariantPart;

// The code is unsigned because many codes lie above 0x7F and would not match if plain char were
// signed.
struct PrepositionRow {
    unsigned char code;
    const char *text;
};

// By index: the government code character and its English word.
constexpr PrepositionRow kPrepositions[] = {
    {0xEB, "@"},    {'d', "on"},      {0xE9, "to"},   {0xAF, "for"},      {0xAB, "with"},
    {0xEF, "in"},   {'t', "of"},      {0xA1, "by"},   {0xEE, "against"},  {0xA6, "from"},
    {0xE6, "as"},   {'h', "about"},   {'j', "upon"},  {'w', "at"},        {0xED, "into"},
    {0xE4, "per"},  {'z', "over"},    {0xA3, "than"}, {'i', "according"}, {'1', "after"},
    {'2', "under"}, {'3', "between"}, {'6', "round"}, {'7', "before"},    {'8', "without"}};
// The functions rely on positions: index 0 is the "@" entry that yields no word, and
// kUnrecognisedIndex must point at "at". Inserting a row before that one means changing the
// constant.
static_assert(sizeof(kPrepositions) / sizeof(kPrepositions[0]) == 25);
// "at" is rendered but never recognised in a text.
constexpr std::int16_t kUnrecognisedIndex = 13;

// 1 when the word is one of the 23 recognised prepositions.
bool IsListedPreposition(const char *word, std::size_t length) {
    // Starts at 1 to pass over "@". The length is compared first because the word may be a piece
    // of a longer text with no terminator: "in" from "in time" has length 2 and so cannot match
    // "into".
    for (std::size_t i = 1; i < sizeof(kPrepositions) / sizeof(kPrepositions[0]); ++i) {
        if (static_cast<std::int16_t>(i) == kUnrecognisedIndex)
            continue;
        const char *p = kPrepositions[i].text;
        if (std::strlen(p) == length && std::strncmp(p, word, length) == 0)
            return true;
    }
    return false;
}

// Part 0 of the Term's variant 0 after merging that variant; null when there is none.
VariantPart *FirstRenderingPart(TranslationContext &context, std::int16_t item) {
    feframework::Term *term = clauses::ItemAt(context, item);
    if (term == nullptr)
        return nullptr;
    TranslationVariant *variant = term->Variant(0);
    if (variant == nullptr)
        return nullptr;
    // Merging comes before the part is fetched, so the pointer refers to the merged text.
    MergeLiteralParts(context, variant);
    return variant->Part(0);
}

} // namespace

std::int16_t PrepositionIndexOfCode(int code) {
    // The mask undoes sign extension: a signed char 0xEB arrives as -21, and -21 & 0xFF is 235,
    // which is 0xEB again and gives index 0.
    const auto c = static_cast<unsigned char>(code & 0xFF);
    for (std::size_t i = 0; i < sizeof(kPrepositions) / sizeof(kPrepositions[0]); ++i)
        if (kPrepositions[i].code == c)
            return static_cast<std::int16_t>(i);
    return -1;
}

std::string EnglishPrepositionText(TranslationContext &, int code) {
    // An unknown code gives an empty string, but index 0 gives "@", which a caller has to filter
    // out as AddPrepositionPart does.
    const std::int16_t index = PrepositionIndexOfCode(code);
    return index < 0 ? std::string() : std::string(kPrepositions[index].text);
}

void AddPrepositionPart(TranslationContext &context, TranslationVariant *variant, int code) {
    const std::string word = EnglishPrepositionText(context, code);
    if (variant == nullptr || word.empty() || word == "@")
        return;
    variant->AppendPart(word.c_str(), kLiteralParadigm, 0);
}

std::int16_t StartsWithPreposition(TranslationContext &context, std::int16_t item) {
    const VariantPart *part = FirstRenderingPart(context, item);
    if (part == nullptr)
        return 0;
    const char *text = SkipTagChars(context, part->text);
    // A blank is required, so a preposition that is the whole text gives 0 here, whereas
    // GetPrepositionWord accepts it in a literal part.
    const char *blank = std::strchr(text, ' ');
    if (blank == nullptr)
        return 0;
    return IsListedPreposition(text, static_cast<std::size_t>(blank - text)) ? 1 : 0;
}

const char *GetTrailingPreposition(TranslationContext &context, std::int16_t,
                                   TranslationVariant *variant) {
    if (variant == nullptr || MergeLiteralParts(context, variant) == 0)
        return nullptr;
    // A merge result of 0 has already returned, so the index of the last part is not negative.
    const VariantPart *last = variant->Part(static_cast<std::int16_t>(variant->Count() - 1));
    const char *blank = std::strrchr(last->text, ' ');
    // The last word is the candidate: "look for" gives "for". A single word counts only in a part
    // without word class, since otherwise it is the word being inflected. The result points into
    // the part's text and holds only while that text is unchanged.
    const char *candidate = nullptr;
    if (blank != nullptr)
        candidate = blank + 1;
    else if (clauses::GetPartWordClass(context, last) == clauses::kNoWordClass)
        candidate = SkipTagChars(context, last->text);
    else
        return nullptr;
    return IsListedPreposition(candidate, std::strlen(candidate)) ? candidate : nullptr;
}

std::int16_t HasTrailingPreposition(TranslationContext &context, std::int16_t item) {
    return GetTrailingPreposition(context, item, clauses::GetPreferredVariant(context, item)) !=
                   nullptr
               ? 1
               : 0;
}

std::string GetPrepositionWord(TranslationContext &context, std::int16_t item) {
    const VariantPart *part = FirstRenderingPart(context, item);
    if (part == nullptr)
        return {};
    const char *text = SkipTagChars(context, part->text);
    const char *blank = std::strchr(text, ' ');
    std::size_t length = 0;
    // A lone word is accepted only in a literal part; with another paradigm the text is a word to
    // be inflected, not a preposition.
    if (blank != nullptr)
        length = static_cast<std::size_t>(blank - text);
    else if (part->paradigm == kLiteralParadigm)
        length = std::strlen(text);
    else
        return {};
    return IsListedPreposition(text, length) ? std::string(text, length) : std::string();
}

const char *LocatePreposition(TranslationContext &context, std::int16_t item) {
    const std::string word = GetPrepositionWord(context, item);
    if (word.empty())
        return nullptr;
    // The word is a copy, so it is searched again in the part to give a position in the raw text,
    // where tag characters may come before it.
    const VariantPart *part = FirstRenderingPart(context, item);
    return part == nullptr ? nullptr : std::strstr(part->text, word.c_str());
}

const char *SkipLeadingPreposition(TranslationContext &context, std::int16_t item,
                                   TranslationVariant *variant) {
    if (variant == nullptr || MergeLiteralParts(context, variant) == 0)
        return "";
    const char *text = SkipTagChars(context, variant->Part(0)->text);
    // The word comes from variant 0 of the item, whichever variant is passed in. A variant that
    // starts with a different word is returned whole.
    const std::string word = GetPrepositionWord(context, item);
    if (word.empty())
        return text;
    const std::size_t n = word.size();
    if (std::strncmp(text, word.c_str(), n) != 0)
        return text;
    // The match must end at a blank or at the end of the text. For "in", the text "in time" gives
    // "time" and "in" alone gives an empty rest, but "into" is left whole.
    if (text[n] == ' ')
        return text + n + 1;
    return text[n] == 0 ? text + n : text;
}

// Variant 0 supplies the preposition, so it is stripped last.
void StripLeadingPrepositions(TranslationContext &context, std::int16_t item) {
    feframework::Term *term = clauses::ItemAt(context, item);
    if (term == nullptr)
        return;
    for (std::int16_t i = static_cast<std::int16_t>(term->GetCount() - 1); i >= 0; --i) {
        TranslationVariant *variant = term->Variant(i);
        const char *rest = SkipLeadingPreposition(context, item, variant);
        if (variant == nullptr || variant->Count() == 0)
            continue;
        // Fetched after SkipLeadingPreposition, which may have merged the parts. The tag
        // characters stay in place, as only the text behind them is overwritten, with its
        // terminator moved along.
        char *text = variant->Part(0)->text;
        char *after = text + (SkipTagChars(context, text) - text);
        // The rest lies in the same buffer, behind the place it moves to.
        if (rest != after)
            std::memmove(after, rest, std::strlen(rest) + 1);
    }
}

void SetSubcodeOfClass(TranslationContext &context, std::int16_t item, std::int16_t wordClass,
                       std::int16_t value) {
    feframework::Term *term = clauses::ItemAt(context, item);
    if (term == nullptr || clauses::GetItemWordClass(context, item) != wordClass)
        return;
    const bool verb = wordClass == clauses::VerbClass();
    const bool nominal =
        wordClass == clauses::NounClass() || wordClass == clauses::SpecialAdjectiveClass();
    const bool adjective = wordClass == clauses::AdjectiveClass();
    if (!verb && !nominal && !adjective)
        return;
    for (std::int16_t i = 0; i < term->GetCount(); ++i) {
        const TranslationVariant *variant = term->Variant(i);
        if (variant == nullptr)
            continue;
        for (std::int16_t j = 0; j < variant->Count(); ++j) {
            VariantPart *part = variant->Part(j);
            const std::int16_t cls = clauses::GetPartWordClass(context, part);
            if (cls == wordClass) {
                const VariantPart *before = j > 0 ? variant->Part(j - 1) : nullptr;
                // A "(" part directly after a part of the same paradigm gets form 2 instead of the
                // requested value; this applies to nouns and special adjectives only.
                const bool bracketed = nominal && before != nullptr &&
                                       before->paradigm == part->paradigm &&
                                       std::strcmp(part->text, "(") == 0;
                // Set in each variant and not just the preferred one, so the form still holds if
                // another variant is chosen later.
                part->formCode = bracketed ? std::int16_t{2} : value;
            } else if (verb && cls == clauses::AdjectiveClass()) {
                // Adjective parts inside a verb rendering do not follow the verb's form and are
                // set to 1.
                part->formCode = 1;
            }
        }
    }
}

void RenderOne(TranslationContext &context, std::int16_t item) {
    feframework::Term *term = clauses::ItemAt(context, item);
    if (term == nullptr)
        return;
    // The former variants are replaced by a single one, and codes 0 and 1 are then set to match
    // the new word.
    term->SetSingleVariant(static_cast<std::int16_t>(Tables().bounds.nounBase + 2), 1, "one");
    clauses::SetCode(context, item, 0, 'h');
    clauses::SetCode(context, item, 1, '1');
}

std::int16_t IsHaveTo(TranslationContext &context, std::int16_t group,
                      TranslationVariant *variant) {
    const VariantPart *auxiliary = FindAuxiliaryPart(context, variant);
    if (auxiliary == nullptr)
        return 0;
    const bool have = auxiliary->paradigm == Tables().bounds.verbBase + kHaveParadigmOffset;
    const char *text = SkipTagChars(context, auxiliary->text);
    const char *word = text;
    // Only the last word counts where the part can hold several: a literal "will have" is reduced
    // to "have".
    if (have || auxiliary->paradigm == kLiteralParadigm) {
        const char *blank = std::strrchr(text, ' ');
        if (blank != nullptr)
            word = blank + 1;
    }
    // Two shapes pass: the stem "ha" in the paradigm of "have", or the full word "have" together
    // with a literal main verb part.
    if (!(have && std::strcmp(word, "ha") == 0)) {
        const VariantPart *main = FindMainVerbPart(context, variant);
        if (main == nullptr || main->paradigm != kLiteralParadigm || std::strcmp(word, "have") != 0)
            return 0;
    }
    // The "to" may already stand at the end of the rendering; if not, codes 18 and 5 of the
    // group's last item must both announce it.
    const std::int16_t end = clauses::EndOfGroup(context, group);
    const char *trailing = GetTrailingPreposition(context, end, variant);
    if (trailing != nullptr && std::strcmp(trailing, "to") == 0)
        return 1;
    return (clauses::CodeIn(context, end, 18, "bB") && clauses::CodeIn(context, end, 5, "ap60"))
               ? 1
               : 0;
}

} // namespace fexlat
