/*
 * Looks up a word together with the words that follow it, across the user dictionaries and the
 * general one. The exported readers pack their arguments into an ExtCall, LookupChainExt splits
 * the text into slots and chooses the dictionaries, and LookupInDictionaryExt picks the best
 * phrase of one entry with MatchPhraseSlots. Phrases write their slot results into a working copy,
 * which reaches the caller's slots only when that dictionary's answer is taken. The answers live
 * in static scratch storage, so they are copied into the caller's records before the next lookup.
 */
#include "ext_lookup.h"

#include "case_fold.h"
#include "dictionary_set.h"
#include "entry_scan.h"
#include "records.h"
#include "word_lookup.h"

#include "platform/export.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace vocab32 {

namespace {

constexpr std::size_t kSlotWordMax = kWordSlotTextSize - 1;
// Start value where the fewest slots win, so that an ordinary first candidate beats it.
// LookupChainExt turns it back into 0 when nothing was taken.
constexpr int kNoSlotsYet = 10000;
constexpr int kMaxGapWords = 4095;
constexpr std::size_t kFoldLimit = 256;
constexpr std::string_view kVerbClassLetters = "vgze";
constexpr std::string_view kVerbGapMarks = "ab";
// Zero-based, so a CodeString needs at least 15 characters before this position is read.
constexpr std::size_t kVerbGapCodePosition = 14;

struct ModeRow {
    int base;
    bool apostrophe;
    bool ranked;
};

// The row number is the mode byte without its whole-word flag. The base selects the matching rule,
// and the two flags vary it.
constexpr std::array<ModeRow, 11> kModes{{
    {0, false, false}, // 0
    {1, false, false}, // 1
    {2, false, false}, // 2
    {3, false, false}, // 3
    {4, false, false}, // 4
    {0, true, false},  // 5
    {1, true, false},  // 6
    {1, false, true},  // 7
    {2, false, true},  // 8
    {4, false, true},  // 9
    {1, true, true},   // 10
}};

struct Token {
    std::string_view text;
    std::size_t offset = 0;
};

// The blank-separated tokens of a phrase text of at most kMaxTextLength
// characters, in fixed storage. Only the items below count are ever read,
// so the storage is left as it is until a token is written there.
struct TokenList {
    // Tokens need a blank between them, so this is enough for the longest text: five characters
    // such as "a b c" hold three tokens, and 5 / 2 + 1 is 3.
    static constexpr std::size_t kCapacity = kMaxTextLength / 2 + 1;
    TokenList() {}
    // The union keeps the array from being initialised with the list, so tokens have to be
    // constructed in place before they are read.
    union {
        std::array<Token, kCapacity> items;
    };
    std::size_t count = 0;

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const Token &operator[](std::size_t i) const { return items[i]; }
    const Token *begin() const { return items.data(); }
    const Token *end() const { return items.data() + count; }
};

TokenList Tokens(std::string_view phrase) {
    TokenList tokens;
    // The rest of a longer text is ignored, which keeps the token count within the fixed storage.
    phrase = phrase.substr(0, std::min<std::size_t>(phrase.size(), kMaxTextLength));
    std::size_t i = 0;
    while (i < phrase.size()) {
        while (i < phrase.size() && phrase[i] == ' ') {
            ++i;
        }
        const std::size_t start = i;
        while (i < phrase.size() && phrase[i] != ' ') {
            ++i;
        }
        if (i > start && tokens.count < TokenList::kCapacity) {
            // The offset is kept beside the text because matching also needs the phrase from this
            // token to its end.
            std::construct_at(&tokens.items[tokens.count++],
                              Token{phrase.substr(start, i - start), start});
        }
    }
    return tokens;
}

bool IsGapMarker(std::string_view token) {
    return !token.empty() && token[0] == '{';
}
bool IsNumberMarker(std::string_view token) {
    return !token.empty() && token[0] == '[';
}

// Reads up to the first character that is not a digit, so "12x" gives 12 and no digit at all gives
// 0. Capping after each digit also keeps the product from overflowing: with a cap of 4095, "9999"
// goes through 9, 99 and 999 to 4095.
int LeadingNumber(std::string_view digits, int cap) {
    int n = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            break;
        }
        n = std::min(cap, n * 10 + (c - '0'));
    }
    return n;
}

// How the digit works shows in MatchPhraseSlots: 0 keeps the segment and skips nothing, 1 passes
// over exactly count words, and 2 or more allows up to count words.
struct Gap {
    int digit = 2;
    int count = 0;
};

// "{dn": digit d and number n; "{n" (one character after the brace): d is 2.
Gap ParseGap(std::string_view token) {
    // "{3" gives digit 2 and count 3, while "{15" gives digit 1 and count 5. In "{x4" the
    // character x is no digit, so 2 stands in for it and the count is 4. A lone "{" keeps the
    // defaults.
    Gap gap;
    if (token.size() == 2) {
        gap.count = LeadingNumber(token.substr(1), kMaxGapWords);
    } else if (token.size() > 2) {
        gap.digit = token[1] >= '0' && token[1] <= '9' ? token[1] - '0' : 2;
        gap.count = LeadingNumber(token.substr(2), kMaxGapWords);
    }
    return gap;
}

std::int16_t ParseMarkerNumber(std::string_view token) {
    // The token must not be empty, as substr(1) would throw; callers test it with IsNumberMarker
    // first. The cap makes the narrowing cast keep the value.
    return static_cast<std::int16_t>(LeadingNumber(token.substr(1), INT16_MAX));
}

// Equal bytes over length match exactly; a phrase with a small letter also
// matches when both agree in capitals.
bool ComparePhraseWord(std::string_view phraseAt, std::string_view form, std::size_t length,
                       const PhraseMatchContext &context, bool phraseHasSmall, bool &exact) {
    // Checked first so that neither text is compared beyond its end. On a mismatch exact is left
    // as it was.
    if (phraseAt.size() < length || form.size() < length) {
        return false;
    }
    if (phraseAt.substr(0, length) == form.substr(0, length)) {
        exact = true;
        return true;
    }
    // The size limits apply to the whole remaining phrase and the whole form, not just to the
    // compared part. A phrase without small letters can match only byte for byte.
    if (phraseHasSmall && phraseAt.size() < kFoldLimit && form.size() < kFoldLimit &&
        EqualInCapitals(context.language, phraseAt.substr(0, length), form.substr(0, length))) {
        exact = false;
        return true;
    }
    return false;
}

// The compared length when the form matches the phrase word, nothing otherwise.
std::optional<std::size_t> MatchForm(std::string_view word, std::string_view rest,
                                     std::string_view form, bool wholeWord,
                                     const PhraseMatchContext &context, bool phraseHasSmall,
                                     bool &exact) {
    // With wholeWord the form may be longer than the phrase word, and the surplus becomes its
    // ending: "houses" against "house" compares 5 characters and leaves "s". Without it the
    // lengths must agree.
    const bool wordFits = wholeWord ? form.size() >= word.size() : form.size() == word.size();
    if (wordFits && ComparePhraseWord(rest, form, word.size(), context, phraseHasSmall, exact)) {
        return word.size();
    }
    // A form longer than all that is left of the phrase may still match that remainder, even
    // without wholeWord. This is how the last phrase word accepts an ending.
    if (form.size() > rest.size() &&
        ComparePhraseWord(rest, form, rest.size(), context, phraseHasSmall, exact)) {
        return rest.size();
    }
    return std::nullopt;
}

struct WordForms {
    std::array<std::string_view, 2> items{};
    std::size_t count = 0;

    const std::string_view *begin() const { return items.data(); }
    const std::string_view *end() const { return items.data() + count; }
};

// The word itself, then (with the apostrophe rule, after a gap) its part
// after the first apostrophe.
WordForms SlotWordForms(std::string_view word, bool apostrophe, bool gapSeen) {
    // With the apostrophe rule after a gap, "l'eau" gives the forms "l'eau" and "eau". The loop
    // stops at the first apostrophe, so two places are enough.
    WordForms forms;
    forms.items[forms.count++] = word;
    if (apostrophe && gapSeen) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (IsApostrophe(static_cast<unsigned char>(word[i])) != 0) {
                forms.items[forms.count++] = word.substr(i + 1);
                break;
            }
        }
    }
    return forms;
}

} // namespace

bool DecodeExtMode(std::uint8_t modeByte, ExtMode &mode) {
    // The flag is removed before the range check, so it can accompany any row. A value without a
    // row leaves mode untouched.
    const int value = modeByte & ~kExtModeWholeWord;
    if (value >= static_cast<int>(kModes.size())) {
        return false;
    }
    const ModeRow &row = kModes[static_cast<std::size_t>(value)];
    mode = {row.base, row.apostrophe, row.ranked, (modeByte & kExtModeWholeWord) != 0};
    return true;
}

// Longer phrases rank first, then fewer slots, then the lower index. Keys {5, 3, 0} and {5, 2, 0}
// have equal lengths, and 3 slots come after 2, so the answer is true. Equal keys also give true,
// so a caller that wants strictly earlier has to negate this call.
bool RankAtOrAfter(const RankKey &x, const RankKey &y) {
    if (x.length != y.length) {
        return x.length < y.length;
    }
    if (x.slots != y.slots) {
        return x.slots > y.slots;
    }
    return x.index >= y.index;
}

std::size_t MarkerFreeLength(std::string_view phrase) {
    std::size_t length = phrase.size();
    for (const Token &token : Tokens(phrase)) {
        if (IsGapMarker(token.text) || IsNumberMarker(token.text)) {
            // The added 1 is the blank beside the marker: "look {23 up" has 11 characters, and
            // removing 3 + 1 leaves 7, the length of "look up". A phrase that is only a marker has
            // no such blank, and the min stops its length at 0.
            length -= std::min(length, token.text.size() + 1);
        }
    }
    return length;
}

int PhraseScore(const PhraseMatch &match) {
    // An exact match without a gap scores 4, a folded one without a gap 3, an exact one with a gap
    // 2 and a folded one with a gap 1. Being free of gaps thus outweighs exact case.
    return (match.allExact ? 2 : 1) + (match.gapSeen ? 0 : 2);
}

// Walks the phrase tokens and the input words side by side, with t on the tokens and b on the
// words. The first word is the headword, so the phrase is compared from words[1] on. For "{23 up"
// with "pick it up", "it" is skipped and gets segment 0, "up" gets segment 2, and three slots are
// used. A failed match can still carry gapSeen and gapSignal, so callers must test ok.
PhraseMatch MatchPhraseSlots(std::string_view phrase, std::string_view codeString,
                             std::span<const std::string_view> words,
                             const PhraseMatchContext &context, std::span<SlotResult> results) {
    PhraseMatch match;
    const int count = static_cast<int>(std::min(words.size(), results.size()));
    const TokenList tokens = Tokens(phrase);
    if (tokens.empty() || count < 1) {
        return match;
    }
    const bool phraseHasSmall = HasSmallLetter(context.language, phrase);
    const bool verbPhrase =
        (context.scanMode == 4 || context.scanMode == 5) && !codeString.empty() &&
        kVerbClassLetters.find(codeString[0]) != std::string_view::npos &&
        codeString.size() > kVerbGapCodePosition &&
        kVerbGapMarks.find(codeString[kVerbGapCodePosition]) != std::string_view::npos;
    std::fill(results.begin(), results.begin() + count, SlotResult{});
    // The headword forms segment 1. A number marker at the very start of the phrase belongs to its
    // slot.
    results[0].segment = 1;
    std::size_t t = 0;
    if (IsNumberMarker(tokens[0].text)) {
        results[0].marker = ParseMarkerNumber(tokens[0].text);
        ++t;
    }
    int b = 1;
    std::uint8_t w = 1;
    int skippedTotal = 0;
    for (;;) {
        std::optional<Gap> gap;
        if (t < tokens.size() && IsGapMarker(tokens[t].text)) {
            gap = ParseGap(tokens[t].text);
            match.gapSeen = true;
            ++t;
        } else if (!match.gapSeen && verbPhrase) {
            // A verb phrase may have up to three words between the verb and
            // its first phrase word.
            gap = Gap{2, 3};
            match.gapSeen = true;
        }
        // Tokens can run out right behind a gap marker, so a phrase that ends in a gap is complete
        // here.
        if (t >= tokens.size()) {
            break;
        }
        const std::string_view word = tokens[t].text;
        const std::string_view rest = phrase.substr(tokens[t].offset);
        ++t;
        std::int16_t marker = 0;
        bool wholeWord = context.wholeWordAll;
        if (t < tokens.size() && IsNumberMarker(tokens[t].text)) {
            marker = ParseMarkerNumber(tokens[t].text);
            // A number marker behind a word gives that word its number and also lets the input
            // word carry an ending.
            wholeWord = true;
            ++t;
        }
        if (gap && gap->digit != 0) {
            // Words behind a gap belong to a new segment, unless the gap has digit 0.
            ++w;
        }
        if (gap && gap->digit == 1) {
            // A fixed gap needs all its words to be present. With b at 1, "{12" marks slots 1 and
            // 2 as skipped and goes on at slot 3.
            if (b + gap->count > count) {
                return match;
            }
            for (int k = 0; k < gap->count; ++k) {
                results[static_cast<std::size_t>(b + k)].segment = 0;
            }
            b += gap->count;
        }
        const int allowed = gap && gap->digit >= 2 ? gap->count : 0;
        int skips = 0;
        for (;;) {
            // The phrase still has a word to match but the input has none left.
            if (b >= count) {
                return match;
            }
            std::optional<std::size_t> compared;
            bool exact = true;
            std::string_view form;
            for (std::string_view candidate : SlotWordForms(words[static_cast<std::size_t>(b)],
                                                            context.apostrophe, match.gapSeen)) {
                compared =
                    MatchForm(word, rest, candidate, wholeWord, context, phraseHasSmall, exact);
                if (compared) {
                    form = candidate;
                    break;
                }
            }
            // A word that does not fit is passed over while the gap allows it. With three allowed,
            // the fourth miss fails the phrase; without a gap the first one does.
            if (!compared) {
                results[static_cast<std::size_t>(b)].segment = 0;
                ++b;
                ++skips;
                if (skips > allowed || b >= count) {
                    return match;
                }
                continue;
            }
            if (!exact) {
                match.allExact = false;
            }
            SlotResult &r = results[static_cast<std::size_t>(b)];
            r.word = words[static_cast<std::size_t>(b)];
            // The ending comes from the form that matched, so after an apostrophe it excludes the
            // part before it. The slot's word stays the full input word.
            r.ending = form.substr(std::min(*compared, form.size()));
            r.marker = marker;
            r.segment = w;
            // Only skips of a flexible gap are counted; words passed over by a fixed gap are not.
            skippedTotal += skips;
            ++b;
            // Empty input words (callers blank out words they drop) go with
            // the word before them.
            while (b < count - 1 && words[static_cast<std::size_t>(b)].empty()) {
                results[static_cast<std::size_t>(b)] = SlotResult{{}, {}, 0, w};
                ++b;
            }
            break;
        }
    }
    // Scan modes 2 and 5 accept only phrases with a gap. The others accept one only if no word was
    // skipped in a flexible gap. Otherwise they report gapSignal alone, so the caller learns that
    // such a phrase would fit.
    if (context.scanMode == 2 || context.scanMode == 5) {
        if (!match.gapSeen) {
            return match;
        }
    } else if (match.gapSeen) {
        match.gapSignal = true;
        if (skippedTotal > 0) {
            return match;
        }
    }
    match.ok = true;
    match.used = std::min(count, b);
    return match;
}

namespace {

// Writes the text, cut at 40 characters, into the field; the result is the
// field's text.
std::string_view SetSlotText(char (&field)[kWordSlotTextSize], std::string_view text) {
    const std::size_t n = std::min(text.size(), kSlotWordMax);
    if (n > 0) {
        // The text may overlap the field when the caller's text lies in the slots, which memcpy
        // would not allow. The length test avoids passing the pointer of an empty view.
        std::memmove(field, text.data(), n);
    }
    field[n] = '\0';
    return std::string_view(field, n);
}

// Clears the ending, the marker and the segment of count slots. The slots are
// bytes that may alias anything, so the loop keeps its own pointer and count
// and writes nothing else: three stores a slot.
void EmptySlots(WordSlot *const slots, const int count) {
    WordSlot *slot = slots;
    WordSlot *const end = slots + std::max(count, 0);
#pragma GCC unroll 4
    for (; slot != end; ++slot) {
        // An ending is cleared by its terminator alone. The word fields are not touched, since
        // some modes take their input from them.
        slot->ending[0] = '\0';
        slot->marker[0] = 0;
        slot->marker[1] = 0;
        slot->segment = 0;
    }
}

// Copies the token of text at i (up to a blank or the end) into the field, cut at 40
// characters, while it looks for the token's end; i ends behind the token. The result is the
// field's text. The field must not overlap the text.
std::string_view CopyToken(char (&field)[kWordSlotTextSize], std::string_view text,
                           std::size_t &i) {
    const char *const data = text.data();
    const std::size_t size = text.size();
    std::size_t at = i;
    std::size_t n = 0;
    while (at < size && data[at] != ' ') {
        // Characters after the fortieth are dropped, but the position still moves on, so the rest
        // of a long token is not read as the next word.
        if (n < kSlotWordMax) {
            field[n++] = data[at];
        }
        ++at;
    }
    field[n] = '\0';
    i = at;
    return std::string_view(field, n);
}

std::string_view SlotText(const char (&field)[kWordSlotTextSize]) {
    // The length is bounded, so a field without a terminator is not read past its end.
    return std::string_view(field, strnlen(field, kSlotWordMax));
}

struct ExtQuery {
    ExtMode mode;
    // In the modes that choose by slot count, minSlots is the lower bound for a match. The ranked
    // modes use it together with phraseLengthArg as the point at which results may start.
    std::int32_t minSlots = 0;
    std::int32_t phraseLengthArg = 0;
    std::uint32_t language = 1;
};

struct ExtAnswer {
    bool hasWord = false;
    bool hasPhrase = false;
    std::uint8_t wordFlag = 0;
    bool gapSignal = false;
    int used = 1;
    FoundArticle word;
    FoundArticle phrase;
};

// The working state of one extended lookup, kept between calls so that its
// storage is reused: the working slots, the input words, one phrase's
// results, and two answers: the one kept so far and the one of the dictionary
// asked now, which trade places when the new one is taken.
struct ExtScratch {
    std::vector<WordSlot> working;
    std::vector<std::string_view> words;
    std::vector<SlotResult> results;
    std::array<ExtAnswer, 2> answers;
};

ExtScratch &Scratch() {
    // One object serves all calls and keeps the capacity of its vectors. An ExtResult points into
    // it, so that has to be read before another lookup starts.
    static ExtScratch scratch;
    return scratch;
}

// The working copy of the caller's slots. Only a phrase taken writes into
// it, and most lookups take none, so the copy is made when the first phrase
// is taken; until then the caller's slots are what it would hold.
class WorkingSlots {
public:
    WorkingSlots(WordSlot *callerSlots, int count, std::vector<WordSlot> &storage)
        : caller_(callerSlots), count_(count), storage_(storage) {}

    int Count() const { return count_; }
    std::uint8_t Segment(int k) const {
        return (copied_ ? storage_.data() : caller_)[static_cast<std::size_t>(k)].segment;
    }
    WordSlot &Writable(int k) {
        if (!copied_) {
            // The copy is made after the input words were written and the other fields cleared, so
            // it starts with the state that the caller's slots have.
            storage_.assign(caller_, caller_ + count_);
            copied_ = true;
        }
        return storage_[static_cast<std::size_t>(k)];
    }
    // The caller's slots become the working ones.
    void CopyToCaller() const {
        // Without a copy no phrase has written anything, and the caller's slots are already right.
        // The copy stays in use afterwards, so a later phrase that loses does not disturb the
        // slots handed over.
        if (copied_) {
            std::copy(storage_.begin(), storage_.end(), caller_);
        }
    }

private:
    WordSlot *caller_;
    int count_;
    std::vector<WordSlot> &storage_;
    bool copied_ = false;
};

// One dictionary in scan mode base + 1, over the working slots and their
// input words.
void LookupInDictionaryExt(const DictionarySet &set, DictionaryFile &file, WorkingSlots &slots,
                           std::span<const std::string_view> words, std::span<SlotResult> results,
                           const ExtQuery &query, ExtAnswer &answer) {
    // The answer object is reused, so its flags are reset. The articles keep their old contents
    // and count only when hasWord or hasPhrase says so.
    answer.hasWord = false;
    answer.hasPhrase = false;
    answer.wordFlag = 0;
    answer.gapSignal = false;
    answer.used = 1;
    const int count = slots.Count();
    const std::string_view first = words[0];
    PhraseMatchContext context;
    context.scanMode = query.mode.base + 1;
    context.apostrophe = query.mode.apostrophe;
    context.wholeWordAll = query.mode.wholeWord;
    context.language = query.language;

    int bestIndex = -1;
    std::size_t bestLength = 0;
    int bestScore = 0;
    int bestUsed = kNoSlotsYet;
    auto onPhrase = [&](int index, std::string_view text, const CodeStringBuffer &code) {
        const std::string_view codeText(reinterpret_cast<const char *>(code.data()), code.size());
        const PhraseMatch match = MatchPhraseSlots(text, codeText, words, context, results);
        if (match.gapSignal) {
            // Set before the test of ok, because a phrase refused for its skipped words must still
            // be reported.
            answer.gapSignal = true;
        }
        if (!match.ok) {
            return;
        }
        bool take = false;
        const std::size_t length = MarkerFreeLength(text);
        if (context.scanMode == 1 || context.scanMode == 4) {
            const int score = PhraseScore(match);
            // The longest phrase without its markers wins, then the better score. On a full tie
            // the earlier one stays.
            take = length > bestLength || (length == bestLength && score > bestScore);
            if (take) {
                bestScore = score;
            }
        } else if (!query.mode.ranked) {
            // The fewest slots win, provided that they reach minSlots.
            take = match.used < bestUsed && match.used >= query.minSlots;
        } else {
            const RankKey candidate{static_cast<std::int32_t>(length), match.used, 0};
            // The first test is the lower bound from the caller. With a length of 7 and 3 slots, a
            // phrase of 7 characters in 3 slots or one of 6 passes, while one of 7 in 2 slots or
            // one of 8 does not.
            take = RankAtOrAfter(candidate, {query.phraseLengthArg, query.minSlots, 0}) &&
                   !RankAtOrAfter(candidate, {0, bestUsed, 0});
        }
        if (!take) {
            return;
        }
        bestIndex = index;
        bestLength = length;
        bestUsed = match.used;
        for (int k = 0; k < match.used && k < count; ++k) {
            const SlotResult &r = results[static_cast<std::size_t>(k)];
            WordSlot &slot = slots.Writable(k);
            slot.segment = r.segment;
            // A skipped slot gets only its segment of 0; its ending and marker stay as they were.
            if (r.segment != 0) {
                StoreRecordU16(slot.marker, static_cast<std::uint16_t>(r.marker));
                SetSlotText(slot.ending, r.ending);
            }
        }
    };
    const PhraseVisitor visit(onPhrase);
    // Scan mode 3 and a single word ask only for the headword, so the phrases are not decoded at
    // all.
    const bool examinePhrases = count > 1 && context.scanMode != 3;
    // The views in the block last only until another block is read, so both the scan and
    // BuildArticles have to finish within this call.
    const CachedBlock block = ReadBlockOf(file, first);
    const MatchedEntry entry =
        ScanEntryBlock(block, set.state, first, examinePhrases ? &visit : nullptr);
    if (!entry.matched) {
        // Phrases of a damaged entry may have set the signal before the damage was met.
        answer.gapSignal = false;
        return;
    }
    answer.wordFlag = entry.wordFlag;
    // An index of -1, when no phrase was taken, makes this build the word article alone.
    if (!BuildArticles(block.bytes, set.state.codeTables, entry, bestIndex, answer.word,
                       bestIndex > 0 ? &answer.phrase : nullptr)) {
        return;
    }
    answer.hasWord = true;
    answer.hasPhrase = bestIndex > 0;
    answer.used = answer.hasPhrase ? bestUsed : 1;
}

struct ExtCall {
    DictHandle handle;
    const char *text;
    std::uint8_t onlyThis;
    std::int16_t *phraseLength;
    std::uint8_t *mode;
    std::int16_t *dictIndex;
    WordSlot *slots;
    std::int16_t *slotCount;
    std::int32_t minSlots;
};

// What the search keeps: the answer of the dictionary taken (null for none)
// and whether its phrase counts.
struct ExtResult {
    // Points into the scratch storage and is not owned.
    const ExtAnswer *answer = nullptr;
    bool hasPhrase = false;
};

ExtResult LookupChainExt(const ExtCall &call) {
    ExtResult kept;
    if (call.mode == nullptr) {
        return kept;
    }
    // The mode is read before it is cleared. The early returns below thus leave a mode of 0,
    // meaning nothing found.
    const std::uint8_t modeByte = *call.mode;
    *call.mode = 0;
    ExtMode mode;
    if (!DecodeExtMode(modeByte, mode)) {
        return kept;
    }
    const DictionarySet *set = SetOfHandle(call.handle);
    if (set == nullptr || call.text == nullptr || call.slots == nullptr ||
        call.slotCount == nullptr || call.dictIndex == nullptr || call.phraseLength == nullptr ||
        *call.slotCount < 1) {
        if (call.slotCount != nullptr) {
            *call.slotCount = 0;
        }
        return kept;
    }
    const std::string_view text(call.text);
    const bool wordsFromText = mode.base == 0 || mode.base == 3;
    // These modes take only the first word from the text and the others from the slots, so a blank
    // in the text is refused.
    if (!wordsFromText && text.find(' ') != std::string_view::npos) {
        *call.slotCount = 0;
        return kept;
    }
    const int given = *call.slotCount;
    EmptySlots(call.slots, given);
    // The input words, read by every dictionary's phrase matching; a phrase
    // taken writes only the endings, markers and segments of the slots.
    ExtScratch &scratch = Scratch();
    std::vector<std::string_view> &words = scratch.words;
    words.clear();
    // A text that lies in the slots themselves is read a whole word before that word is
    // written; any other text is copied while it is read.
    const auto *slotBytes = reinterpret_cast<const char *>(call.slots);
    // The two ranges overlap if each starts before the other ends. The added 1 counts the text's
    // terminator.
    const bool textInSlots = text.data() < slotBytes + sizeof(WordSlot) * std::size_t(given) &&
                             slotBytes < text.data() + text.size() + 1;
    const auto nextWord = [&](char(&field)[kWordSlotTextSize], std::size_t &i) {
        if (!textInSlots) {
            return CopyToken(field, text, i);
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ') {
            ++i;
        }
        return SetSlotText(field, text.substr(start, i - start));
    };
    std::size_t i = 0;
    // The view refers to the slot's word field, not to the text, so matching sees the word cut to
    // the field's size.
    words.push_back(nextWord(call.slots[0].word, i));
    // Read before it is cleared, as the ranked modes use the value passed in as their lower bound.
    const std::int32_t phraseLengthArg = *call.phraseLength;
    *call.phraseLength = 0;
    int count = given;
    if (wordsFromText) {
        count = 1;
        // The slots given limit how many words are read; the rest of the text is ignored. Blanks
        // at the end add no word.
        while (count < given) {
            while (i < text.size() && text[i] == ' ') {
                ++i;
            }
            if (i >= text.size()) {
                break;
            }
            words.push_back(nextWord(call.slots[count].word, i));
            ++count;
        }
    } else {
        for (int k = 1; k < count; ++k) {
            words.push_back(SlotText(call.slots[k].word));
        }
    }

    const std::int16_t userCount = set->UserCount();
    // One past the last user dictionary, so the general one ranks behind them all. It becomes -1
    // only on the way out.
    const std::int16_t generalIndex = userCount;
    const std::int16_t indexIn = *call.dictIndex;
    // The dictionaries in order: user dictionaries firstUser to lastUser,
    // then the general one when withGeneral.
    int firstUser = 0;
    int lastUser = -1;
    bool withGeneral = true;
    // Ranked modes ask all dictionaries, whatever index comes in. Otherwise, with three user
    // dictionaries, an index of 1 asks 1, 2 and the general one, or only 1 when onlyThis is set. A
    // negative index asks only the general one.
    if (mode.ranked) {
        lastUser = userCount - 1;
    } else if (indexIn >= 0) {
        firstUser = indexIn;
        lastUser = std::min(call.onlyThis != 0 ? indexIn : userCount - 1, userCount - 1);
        withGeneral = call.onlyThis == 0;
    }
    // An index behind the last user dictionary gives an empty range, which the max turns into 0
    // steps.
    const int userSteps = std::max(0, lastUser - firstUser + 1);
    const int steps = userSteps + (withGeneral ? 1 : 0);

    const bool gapModes = mode.base == 1 || mode.base == 4;
    int keptSlots = gapModes ? kNoSlotsYet : 0;
    std::int32_t keptLength = 0;
    // One behind the general dictionary, so that a real index ranks before it.
    std::int32_t keptIndex = generalIndex + 1;
    bool taken = false;
    bool gapSignal = false;
    std::uint8_t result = 0;
    std::int16_t resultIndex = indexIn;
    // A phrase with a gap needs a word beyond the headword, so a single word ends the call without
    // a search.
    if (gapModes && count == 1) {
        *call.slotCount = 0;
        return kept;
    }
    ExtQuery query{mode, call.minSlots, phraseLengthArg, set->caseFolding.Language()};
    WorkingSlots working(call.slots, count, scratch.working);
    // Sized once before the loop, because the span taken from it would dangle after a
    // reallocation.
    scratch.results.resize(static_cast<std::size_t>(count));
    const std::span<SlotResult> results = scratch.results;
    ExtAnswer *asked = &scratch.answers[0];
    ExtAnswer *best = &scratch.answers[1];
    for (int step = 0; step < steps; ++step) {
        const auto index =
            static_cast<std::int16_t>(step < userSteps ? firstUser + step : generalIndex);
        DictionaryFile *file = index == generalIndex ? set->general.get() : set->User(index);
        if (file == nullptr) {
            continue;
        }
        ExtAnswer &answer = *asked;
        LookupInDictionaryExt(*set, *file, working, words, results, query, answer);
        // Collected from the dictionaries asked, even when their answer is not taken.
        gapSignal = gapSignal || answer.gapSignal;
        if (!answer.hasWord) {
            continue;
        }
        // For a single word, the first dictionary whose entry has flag 1 ends the search.
        if (count == 1 && answer.wordFlag == 1) {
            result = kExtResultFound;
            resultIndex = index;
            keptSlots = 1;
            kept = ExtResult{&answer, false};
            working.CopyToCaller();
            break;
        }
        // With several words, an entry without a fitting phrase counts only when its flag is 1.
        if (count < 2 || (!answer.hasPhrase && answer.wordFlag != 1)) {
            continue;
        }
        const std::int32_t length =
            answer.hasPhrase ? static_cast<std::int32_t>(answer.phrase.headwordLength) : 0;
        bool take = false;
        if (!gapModes) {
            // The first usable answer is taken, then a longer phrase replaces it. At equal length
            // a phrase that ends in segment 1 beats a kept one that ends in a later segment. The
            // caller's slots hold the kept answer at this point. Testing taken first protects the
            // index, since keptSlots starts at 0 in these modes.
            take = !taken || length > keptLength ||
                   (length == keptLength && working.Segment(answer.used - 1) == 1 &&
                    call.slots[keptSlots - 1].segment > 1);
        } else if (answer.hasPhrase) {
            if (!mode.ranked) {
                // The comparison is strict, so at an equal slot count the dictionary asked earlier
                // stays.
                take = answer.used < keptSlots && answer.used >= call.minSlots;
            } else {
                // The length is 0 here, so with a length argument of 0 the slots and the index
                // decide. If the caller gives 3 slots and index 1, an answer of 3 slots passes
                // from dictionary 1 but not from 0, and one of 4 slots passes from either. It must
                // also rank strictly before the answer kept so far.
                const RankKey candidate{0, answer.used, index};
                take = RankAtOrAfter(candidate, {phraseLengthArg, call.minSlots, indexIn}) &&
                       !RankAtOrAfter(candidate, {keptLength, keptSlots, keptIndex});
            }
        }
        if (!take) {
            continue;
        }
        working.CopyToCaller();
        taken = true;
        keptSlots = answer.used;
        keptLength = mode.ranked ? 0 : length;
        keptIndex = index;
        result = kExtResultFound;
        resultIndex = index;
        kept = ExtResult{&answer, answer.hasPhrase};
        // The answer taken stays; the next dictionary answers into the other.
        std::swap(asked, best);
    }
    if (resultIndex == generalIndex) {
        resultIndex = kGeneralDictionaryIndex;
    }
    if (keptSlots == kNoSlotsYet) {
        keptSlots = 0;
    }
    if (wordsFromText && gapSignal) {
        // Added to the found value, or to 0 when nothing was found, so the gap report can stand
        // alone.
        result = static_cast<std::uint8_t>(result + kExtResultGapPhrase);
    }
    // In the gap modes a word article alone is no result.
    if (gapModes && !kept.hasPhrase) {
        result = 0;
    }
    *call.mode = result;
    *call.dictIndex = resultIndex;
    *call.slotCount = static_cast<std::int16_t>(keptSlots);
    *call.phraseLength = !mode.ranked && kept.hasPhrase
                             ? static_cast<std::int16_t>(kept.answer->phrase.headwordLength)
                             : 0;
    return kept;
}

template <class WordRecord, class PhraseRecord, class Fill>
void ReadExt(const ExtCall &call, WordRecord *word, PhraseRecord *phrase, Fill fill) {
    if (word != nullptr) {
        // A first byte of 0 marks the record as empty. It is written before the lookup, so the
        // record reads as empty if nothing is found.
        reinterpret_cast<std::uint8_t *>(word)[0] = 0;
    }
    if (phrase != nullptr) {
        reinterpret_cast<std::uint8_t *>(phrase)[0] = 0;
    }
    // Both records are required; if one is missing, the other is still emptied and no search takes
    // place.
    if (word == nullptr || phrase == nullptr) {
        if (call.mode != nullptr) {
            *call.mode = 0;
        }
        return;
    }
    const ExtResult result = LookupChainExt(call);
    // The bit is tested rather than the whole value, because the mode may report a gap phrase
    // without a find.
    if (call.mode == nullptr || (*call.mode & kExtResultFound) == 0) {
        return;
    }
    if (result.answer != nullptr) {
        fill(result.answer->word, *word);
    }
    if (result.hasPhrase) {
        fill(result.answer->phrase, *phrase);
    }
}

} // namespace

} // namespace vocab32

TV_API void DHReadExt(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntry *word,
                      DictPhraseEntry *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                      std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                      std::int32_t minSlots) {
    // The word and phrase records differ in type here, so the filler needs two overloads. The
    // values for ExtCall below must keep the order of its fields.
    struct Fill {
        void operator()(const vocab32::FoundArticle &a, DictEntry &r) const {
            vocab32::FillDictEntry(a, r);
        }
        void operator()(const vocab32::FoundArticle &a, DictPhraseEntry &r) const {
            vocab32::FillDictPhraseEntry(a, r);
        }
    };
    vocab32::ReadExt(
        {set, text, onlyThis, phraseLength, mode, dictIndex, slots, slotCount, minSlots}, word,
        phrase, Fill{});
}

TV_API void DHReadExtDi(DictHandle set, const char *text, std::uint8_t onlyThis, DictEntryDi *word,
                        DictEntryDi *phrase, std::int16_t *phraseLength, std::uint8_t *mode,
                        std::int16_t *dictIndex, WordSlot *slots, std::int16_t *slotCount,
                        std::int32_t minSlots) {
    // Both records have the same type, so one lambda fills either.
    const auto fill = [](const vocab32::FoundArticle &a, DictEntryDi &r) {
        vocab32::FillDictEntryDi(a, r);
    };
    vocab32::ReadExt(
        {set, text, onlyThis, phraseLength, mode, dictIndex, slots, slotCount, minSlots}, word,
        phrase, fill);
}

// Answers 1 as soon as one dictionary holds the word, with the user dictionaries asked before the
// general one. An entry counts whatever its flag, unlike in the extended lookup.
TV_API int DHHasHeadword(DictHandle set, const char *text) {
    const vocab32::DictionarySet *dictionaries = vocab32::SetOfHandle(set);
    if (dictionaries == nullptr || text == nullptr) {
        return 0;
    }
    // The first word as the extended lookup reads it: up to the first blank, cut at 40
    // characters.
    std::string_view word(text);
    // Without a blank, find gives the largest size value and the min falls back to the limit.
    word = word.substr(0, std::min(word.find(' '), vocab32::kSlotWordMax));
    const auto holds = [&](vocab32::DictionaryFile *file) {
        if (file == nullptr) {
            return false;
        }
        const vocab32::CachedBlock block = vocab32::ReadBlockOf(*file, word);
        // The null visitor leaves the phrases undecoded, and the block is finished with before the
        // next dictionary is read.
        return vocab32::ScanEntryBlock(block, dictionaries->state, word, nullptr).matched;
    };
    for (std::int16_t index = 0; index < dictionaries->UserCount(); ++index) {
        if (holds(dictionaries->User(index))) {
            return 1;
        }
    }
    return holds(dictionaries->general.get()) ? 1 : 0;
}
