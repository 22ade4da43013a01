/*
 * Narrows a homonymous word to one reading by filtering its French renderings and editing its code
 * string in step. The Keep and Drop functions hand a paradigm range or a marker character to
 * shared helpers, which pick the target: the Term while the word list exists, the item's
 * translation groups after it. In the KeepReading and DropReading functions the renderings are
 * filtered first, that answer is discarded, and the caller gets the result of the code operation.
 * SplitVerbHomonym instead carries a lookup record through a Term in the word list and writes the
 * narrowed result back into the record.
 */
#include "reading_selection.h"

#include "data_files.h"
#include "grammar_codes.h"
#include "item_groups.h"
#include "terms.h"

#include "lexical/lexical_services.h"

#include <cstring>
#include <string_view>

namespace efxlat {
namespace {

constexpr std::int16_t kLiteralParadigm = 32000;
constexpr std::string_view kMarkB0{"\xB0"};
constexpr std::string_view kMarkFE{"\xFE"};

// The Term at i while the word list exists, else null (the item phase).
Term *WordTerm(TranslationContext &context, std::int16_t i) {
    if (context.lexColl == nullptr)
        return nullptr;
    // The cast relies on the list holding this engine's own Term type, not just the framework's
    // base Term.
    return static_cast<Term *>(context.lexColl->TermAt(i));
}

struct Range {
    std::int16_t lo;
    std::int16_t hi;
};

// Open ranges (a part is in one when lo < paradigm < hi): a class's paradigms run from one
// after its base up to the next class's base, the verbs up to the verb base + verb count.
Range NounRange() {
    const FlexBounds &b = Tables().bounds;
    return {b.nounBase, b.adjectiveBase};
}
Range AdjectiveRange() {
    const FlexBounds &b = Tables().bounds;
    return {b.adjectiveBase, b.verbBase};
}
Range VerbRange() {
    const FlexBounds &b = Tables().bounds;
    // The extra 1 keeps the last verb paradigm inside the open range: with a verb base of 500 and
    // 100 verb paradigms the pair is 500 and 601, so 501 to 600 pass.
    return {b.verbBase, static_cast<std::int16_t>(b.verbBase + b.verbParadigmCount + 1)};
}
Range DictionaryRange() {
    const FlexBounds &b = Tables().bounds;
    // One span from the first noun paradigm through the last verb paradigm, used to tell
    // renderings built from the dictionary tables from literal ones.
    return {b.nounBase, static_cast<std::int16_t>(b.verbBase + b.verbParadigmCount + 1)};
}

// After the word list, the item's translation groups.
int KeepRange(TranslationContext &context, std::int16_t i, Range r) {
    Term *term = WordTerm(context, i);
    if (term == nullptr)
        return FilterItemGroupsByParadigm(context, i, r.lo, r.hi, 1);
    return term->SelectVariantsByParadigm(r.lo, r.hi);
}

// Picks its target as KeepRange does; the final 0 asks the group filter to drop what lies in the
// range, where KeepRange passes 1 to keep it.
int DropRange(TranslationContext &context, std::int16_t i, Range r) {
    Term *term = WordTerm(context, i);
    if (term == nullptr)
        return FilterItemGroupsByParadigm(context, i, r.lo, r.hi, 0);
    return term->DropVariantsByParadigm(r.lo, r.hi);
}

// Three filters in a fixed order: literal renderings first, then out with those that also have a
// dictionary part, then the marker. Once the word list is gone it returns 0 and touches nothing,
// so the KeepReading functions built on it change the code alone.
int KeepLiteralMarked(TranslationContext &context, std::int16_t i, std::string_view marker) {
    Term *term = WordTerm(context, i);
    if (term == nullptr)
        return 0;
    // The open range 31999 to 32001 admits just the literal paradigm, 32000.
    const int result = term->SelectVariantsByParadigm(kLiteralParadigm - 1, kLiteralParadigm + 1);
    if (result == 0)
        return 0;
    const Range dictionary = DictionaryRange();
    term->DropVariantsByParadigm(dictionary.lo, dictionary.hi);
    term->KeepVariantsWithMarker(marker);
    return result;
}

int DropMarked(TranslationContext &context, std::int16_t i, std::string_view marker) {
    Term *term = WordTerm(context, i);
    if (term == nullptr)
        return 0;
    const int result = term->DropVariantsWithMarker(marker);
    // A 0 means no rendering was removed, which is also the answer when the Term had a single
    // rendering to begin with. The dictionary renderings are then selected instead, and the caller
    // still gets 0.
    if (result == 0) {
        const Range dictionary = DictionaryRange();
        term->SelectVariantsByParadigm(dictionary.lo, dictionary.hi);
    }
    return result;
}

// Lets callers use the position numbers of a pure code even when the word is a homonym whose noun
// or adjective features sit in a later block. Returns 0, not '0', when the reading is absent or
// the position lies outside the first blocks.
char ReadingFeature(TranslationContext &context, std::int16_t i, int position, char letter) {
    char *code = CodeStringAt(context, i);
    const int has = letter == 'n' ? CodeHasReadingN(code) : CodeHasReadingA(code);
    if (has == 0 || position < kFirstBlocks || position > kFirstBlocksEnd)
        return 0;
    // A pure code is its own first block.
    if (code[0] == letter)
        return code[position];
    const char *block = FeatureBlockOf(context, code, letter);
    // The block pointer starts at the first feature, so position 5 reads block[2].
    return block[position - kFirstBlocks];
}

// Positions 3-17 take positions 15-29 (or 3-8 take 21-26) and the rest of the first blocks
// up to 26 become blanks.
void MoveBlock(char *code, int from, int length) {
    // Source and target can overlap: moving 15-29 to 3-17 shares positions 15 to 17, hence
    // memmove. Positions 18-26 are then blanked, 9 characters; for a length of 6 it is 9-26, 18
    // characters.
    std::memmove(code + kFirstBlocks, code + from, static_cast<std::size_t>(length));
    std::memset(code + kFirstBlocks + length, ' ',
                static_cast<std::size_t>(kFirstBlocksEnd + 1 - kFirstBlocks - length));
}

} // namespace

int KeepNounVariants(TranslationContext &context, std::int16_t i) {
    return KeepRange(context, i, NounRange());
}
int KeepVerbVariants(TranslationContext &context, std::int16_t i) {
    return KeepRange(context, i, VerbRange());
}
int KeepAdjectiveVariants(TranslationContext &context, std::int16_t i) {
    return KeepRange(context, i, AdjectiveRange());
}
int DropNounVariants(TranslationContext &context, std::int16_t i) {
    return DropRange(context, i, NounRange());
}
int DropVerbVariants(TranslationContext &context, std::int16_t i) {
    return DropRange(context, i, VerbRange());
}
int DropAdjectiveVariants(TranslationContext &context, std::int16_t i) {
    return DropRange(context, i, AdjectiveRange());
}

int KeepLiteralVariants(TranslationContext &context, std::int16_t i) {
    return KeepLiteralMarked(context, i, kMarkB0);
}
int KeepLiteralVariantsFE(TranslationContext &context, std::int16_t i) {
    return KeepLiteralMarked(context, i, kMarkFE);
}
int DropGroupsMarkedB0(TranslationContext &context, std::int16_t i) {
    return DropMarked(context, i, kMarkB0);
}
int DropGroupsMarkedFE(TranslationContext &context, std::int16_t i) {
    return DropMarked(context, i, kMarkFE);
}

int KeepReadingN(TranslationContext &context, std::int16_t i) {
    KeepNounVariants(context, i);
    char *code = CodeStringAt(context, i);
    const int result = CodeKeepReadingN(code);
    // The class pair is forced to a noun even though the code offered no noun reading, but the 0
    // is still returned, so a caller can tell the two cases apart.
    if (result == 0) {
        code[kCodeClass] = 'n';
        code[kCodeSubClass] = '0';
    }
    return result;
}
int DropReadingN(TranslationContext &context, std::int16_t i) {
    DropNounVariants(context, i);
    return CodeDropReadingN(CodeStringAt(context, i));
}
int KeepReadingV(TranslationContext &context, std::int16_t i) {
    KeepVerbVariants(context, i);
    return CodeKeepReadingV(CodeStringAt(context, i));
}
int DropReadingV(TranslationContext &context, std::int16_t i) {
    DropVerbVariants(context, i);
    return CodeDropReadingV(CodeStringAt(context, i));
}
int KeepReadingA(TranslationContext &context, std::int16_t i) {
    // Keeping adjectives alone would let through a rendering that has an adjective part beside a
    // noun or verb part. The two drops remove such mixed renderings, and since a drop never takes
    // all of them, the word is not left without a translation.
    DropNounVariants(context, i);
    KeepAdjectiveVariants(context, i);
    DropVerbVariants(context, i);
    return CodeKeepReadingA(CodeStringAt(context, i));
}
int DropReadingA(TranslationContext &context, std::int16_t i) {
    DropAdjectiveVariants(context, i);
    return CodeDropReadingA(CodeStringAt(context, i));
}
int KeepReadingD(TranslationContext &context, std::int16_t i) {
    KeepLiteralVariants(context, i);
    return CodeKeepReadingD(CodeStringAt(context, i));
}
int DropReadingD(TranslationContext &context, std::int16_t i) {
    DropGroupsMarkedB0(context, i);
    return CodeDropReadingD(CodeStringAt(context, i));
}
int KeepReadingX(TranslationContext &context, std::int16_t i) {
    KeepLiteralVariantsFE(context, i);
    return CodeKeepReadingX(CodeStringAt(context, i));
}
int DropReadingX(TranslationContext &context, std::int16_t i) {
    DropGroupsMarkedFE(context, i);
    return CodeDropReadingX(CodeStringAt(context, i));
}
int KeepReadingP(TranslationContext &context, std::int16_t i) {
    // Filters the renderings exactly as KeepReadingV does; the two differ only in the code
    // operation.
    KeepVerbVariants(context, i);
    return CodeKeepReadingP(CodeStringAt(context, i));
}

int HasReadingN(TranslationContext &context, std::int16_t i) {
    return CodeHasReadingN(CodeStringAt(context, i));
}
int HasReadingA(TranslationContext &context, std::int16_t i) {
    return CodeHasReadingA(CodeStringAt(context, i));
}
char ReadingFeatureN(TranslationContext &context, std::int16_t i, int position) {
    return ReadingFeature(context, i, position, 'n');
}
char ReadingFeatureA(TranslationContext &context, std::int16_t i, int position) {
    return ReadingFeature(context, i, position, 'a');
}

int IsFunctionWordItem(TranslationContext &context, std::int16_t i) {
    const char *code = CodeStringAt(context, i);
    if (std::string_view("mcjtphf=s\xAF").find(code[kCodeClass]) != std::string_view::npos)
        return 1;
    // Class '0' is not enough by itself: the pair "0l" counts as a function word, while "08" does
    // not.
    return code[kCodeClass] == '0' &&
                   std::string_view("lstqc\xA8").find(code[kCodeSubClass]) != std::string_view::npos
               ? 1
               : 0;
}

void ClearCodeTail(TranslationContext &context, std::int16_t i) {
    std::memset(CodeStringAt(context, i) + kSecondBlocks, '0',
                feframework::kCodeAreaSize - kSecondBlocks);
}

void SplitVerbHomonym(TranslationContext &context, char *pair, feframework::LookupRecord &record) {
    struct Split {
        char from[2];
        char to[2];
        int blockFrom; // 0: no block change
        int blockLength;
    };
    // Each row gives the old class pair, the new one, and where the surviving reading's features
    // start and how many there are. For example "ze" becomes "a0" with the 6 characters from
    // position 21 moved to position 3. The last two rows keep their pair, so for them only the
    // verb renderings go.
    static constexpr Split kSplits[] = {
        {{'n', '7'}, {'n', '0'}, 0, 0},       {{'y', 'v'}, {'a', '0'}, 15, 15},
        {{'g', 'f'}, {'a', '0'}, 15, 15},     {{'y', '6'}, {'n', '0'}, 15, 15},
        {{'x', '6'}, {'n', '0'}, 15, 15},     {{'y', 'b'}, {'0', '8'}, 15, 15},
        {{'g', '3'}, {'0', '8'}, 15, 15},     {{'y', 'a'}, {'0', '9'}, 15, 15},
        {{'y', 'n'}, {'0', '\xA1'}, 0, 0},    {{'z', 'e'}, {'a', '0'}, 21, 6},
        {{'z', 'q'}, {'n', '0'}, 21, 6},      {{'y', '\xAF'}, {'y', '\xAF'}, 0, 0},
        {{'y', '\xE4'}, {'y', '\xE4'}, 0, 0},
    };
    const Split *split = nullptr;
    for (const Split &s : kSplits)
        if (pair[0] == s.from[0] && pair[1] == s.from[1])
            split = &s;
    if (split == nullptr)
        return;
    const std::int16_t at = context.itemCount;
    // Nothing has been written to the pair or by this function to the record before this point, so
    // a failed insertion ends the split with the old pair in place.
    if (AddTermFromLookup(context, record, at) == 0)
        return;
    Term *term = WordTerm(context, at);
    if (term == nullptr)
        return;
    const Range verbs = VerbRange();
    // Verb renderings go before the Term is written back, so that the record's joined translation
    // and paradigm pairs are built from what remains.
    term->DropVariantsByParadigm(verbs.lo, verbs.hi);
    char *code = term->codes.data();
    if (split->blockFrom != 0)
        MoveBlock(code, split->blockFrom, split->blockLength);
    code[kCodeClass] = split->to[0];
    code[kCodeSubClass] = split->to[1];
    pair[0] = split->to[0];
    pair[1] = split->to[1];
    TermToLookupRecord(*term, record);
}

} // namespace efxlat
