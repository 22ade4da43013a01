/*
 * Turns a dictionary entry of several words, found together with the current token, into one item.
 * AddPhraseTerm starts AddPhraseTermAt, which has AcceptPhraseEnd judge the text behind the
 * phrase; on a refusal LookUpJoined asks the dictionary again and may come back to AddPhraseTermAt
 * one level deeper, and when that fails too the token becomes a literal item. The steps share the
 * word and phrase records of context.dictionary, the phrase length, token kind and scan position
 * of context.lexical, and scan.extraSpan. New lookups are handed those same records to fill, so a
 * phrase that is still needed travels as a copy.
 */
#include "lexical/phrase_items.h"

#include "frame/terms.h"
#include "lexical/dictionary_access.h"
#include "lexical/endings.h"
#include "lexical/lexical_services.h"
#include "lexical/looked_up_terms.h"
#include "lexical/tokens.h"

#include "feframework/strings.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

constexpr std::size_t kTailLength = 10;
// The longest endings accepted, such as "es'", have three characters; a fourth character that is
// not a blank means a longer word.
constexpr std::size_t kMostEndingLength = 3;
constexpr int kLookupCapacity = 255;
// A phrase that fails its end is looked up again as one text at most this deep.
constexpr int kMostPhraseRetries = 4;

std::string_view ChunkText(const TranslationContext &context) {
    const auto length =
        std::clamp<std::int32_t>(context.chunk.sentenceLength, 0, feframework::kSentenceBufferSize);
    if (context.sentenceText == nullptr)
        return {};
    return {reinterpret_cast<const char *>(context.sentenceText.get()),
            static_cast<std::size_t>(length)};
}

// The text from the position up to the next blank (or also '-' and '/'), at most n.
std::string_view WordAt(std::string_view text, std::int32_t from, std::size_t n,
                        bool stopAtJoiners) {
    // A position at or past the end gives an empty view, so a phrase that closes the chunk reads
    // as one without an ending. In "cats-and" from position 3, with n large enough, the answer is
    // "s" with stopAtJoiners and "s-and" without it.
    if (from < 0 || static_cast<std::size_t>(from) >= text.size())
        return {};
    std::size_t end = static_cast<std::size_t>(from);
    while (end < text.size() && end - static_cast<std::size_t>(from) < n && text[end] != ' ' &&
           !(stopAtJoiners && (text[end] == '-' || text[end] == '/')))
        ++end;
    return text.substr(static_cast<std::size_t>(from), end - static_cast<std::size_t>(from));
}

std::string_view Trimmed(const char *text, std::size_t capacity) {
    // The field may be full to its capacity without a terminator, hence strnlen. Blanks at the end
    // are dropped so that the texts can be joined and compared.
    std::string_view s(text, strnlen(text, capacity));
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

bool SameRecord(const feframework::ExtendedLookupRecord &a,
                const feframework::ExtendedLookupRecord &b) {
    // The dictionary index is left out of the comparison: records count as the same when text,
    // translation, pairs and codes agree.
    return std::strncmp(a.PhraseText, b.PhraseText, sizeof a.PhraseText) == 0 &&
           std::strncmp(a.Translation, b.Translation, sizeof a.Translation) == 0 &&
           std::equal(std::begin(a.Paradigms), std::end(a.Paradigms), std::begin(b.Paradigms)) &&
           std::equal(std::begin(a.FormCodes), std::end(a.FormCodes), std::begin(b.FormCodes)) &&
           std::memcmp(a.Codes, b.Codes, sizeof a.Codes) == 0;
}

// The item rewritten into the phrase record, its headword kept.
void TermIntoPhraseRecord(const Term &term, feframework::ExtendedLookupRecord &phrase) {
    feframework::LookupRecord record{};
    // The item goes through a plain lookup record, because that is the type TermToLookupRecord
    // fills.
    TermToLookupRecord(term, record);
    std::memcpy(phrase.Codes, record.Codes, sizeof phrase.Codes);
    std::memcpy(phrase.Translation, record.Translation, sizeof phrase.Translation);
    std::copy(std::begin(record.Paradigms), std::end(record.Paradigms), phrase.Paradigms);
    std::copy(std::begin(record.FormCodes), std::end(record.FormCodes), phrase.FormCodes);
}

// An earlier item that opened a quotation with an apostrophe.
bool ApostropheQuoteOpen(const TranslationContext &context) {
    if (context.scan.quoteOpen != 1)
        return false;
    // The search runs back from the item before the current one, and the nearest item of class '"'
    // decides: if its first part does not begin with an apostrophe the answer is false, even when
    // a still earlier one does.
    for (std::int16_t i = static_cast<std::int16_t>(context.itemCount - 1); i >= 1; --i) {
        const Term *term = TermAt(context, i);
        if (term == nullptr || term->codes[0] != '"')
            continue;
        const feframework::TranslationVariant *variant = term->Variant(0);
        const feframework::VariantPart *part = variant == nullptr ? nullptr : variant->Part(0);
        return part != nullptr && part->text[0] == '\'';
    }
    return false;
}

// Declared ahead because it and LookUpJoined call each other. The phrase comes by value:
// LookUpJoined passes context.dictionary.phraseRecord itself, which a further lookup is given to
// fill. The depth bounds the exchange.
void AddPhraseTermAt(TranslationContext &context, feframework::ExtendedLookupRecord phrase,
                     std::int16_t &position, int depth);

// The words of a refused phrase looked up again as one text; false when nothing took them.
bool LookUpJoined(TranslationContext &context, const feframework::ExtendedLookupRecord &copy,
                  std::int16_t &position, int depth) {
    feframework::LexicalWork &work = context.lexical;
    const std::string_view text = ChunkText(context);
    // Room for 255 characters and a terminator. The blanks of the word record are dropped, while
    // those in the piece of the chunk copied behind it stay.
    char joined[kLookupCapacity + 1];
    std::size_t n = 0;
    for (const char c : Trimmed(context.dictionary.wordRecord.Text, feframework::kLookupTextLength))
        if (c != ' ' && n < feframework::kLookupTextLength)
            joined[n++] = c;
    // Limiting the start to the text's size keeps the unsigned subtraction below from wrapping
    // round.
    const std::size_t from = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::int16_t>(work.sentencePos, 0)), text.size());
    const std::size_t take =
        std::min({static_cast<std::size_t>(std::max<std::int16_t>(work.phraseLength, 0)),
                  text.size() - from, static_cast<std::size_t>(kLookupCapacity) - n});
    if (take > 0)
        std::memcpy(joined + n, text.data() + from, take);
    joined[n + take] = 0;
    // Both dictionary records and work.phraseLength are outputs of this lookup, so from the first
    // call on the refused phrase must be read from copy.
    const auto lookUp = [&](const char *t) {
        work.dictIndex = 0;
        LookupWord(context, t, context.dictionary.wordRecord, context.dictionary.phraseRecord,
                   &work.phraseLength, &work.lookupAnswer, &work.dictIndex, &work.phraseDictIndex,
                   0);
        return work.lookupAnswer != 0;
    };
    // A phrase length of zero or less means that a single word was found. Anything longer is a
    // phrase whose end has to be judged anew, one level deeper.
    const auto take_found = [&] {
        if (work.phraseLength <= 0)
            AddLookedUpTerm(context, context.dictionary.wordRecord, &position);
        else
            AddPhraseTermAt(context, context.dictionary.phraseRecord, position, depth + 1);
        return true;
    };
    bool found = lookUp(joined);
    // A capital first letter may hide the entry, so the text is tried as written and then with
    // that letter lowered. The lowered letter stays in joined for the last attempt below.
    if (!found && joined[0] >= 'A' && joined[0] <= 'Z') {
        joined[0] = static_cast<char>(ToLowerOem(context, static_cast<unsigned char>(joined[0])));
        found = lookUp(joined);
    }
    if (found)
        return take_found();
    char token[feframework::kWordTextLength + 1];
    // The ending lookup gets a copy of the token, because work.wordText is still needed if the
    // token has to become a literal item.
    vocab32::CopyStringMax(work.wordText.data(), token, feframework::kWordTextLength);
    if (LookupByEnding(context, token, 0) == 0)
        return false;
    if (work.phraseLength <= 0) {
        AddLookedUpTerm(context, context.dictionary.wordRecord, &position);
        return true;
    }
    // If the ending lookup brings back the phrase just refused, going deeper would only repeat the
    // refusal, so a record is passed on here only when it differs.
    if (!SameRecord(context.dictionary.phraseRecord, copy)) {
        AddPhraseTermAt(context, context.dictionary.phraseRecord, position, depth + 1);
        return true;
    }
    // The same phrase again: the joined text lowered, once.
    std::int16_t answer = 0;
    char mark = ' ';
    // A mark that is blank after this call ends the attempt without another lookup.
    ClassifyCasing(context, joined, static_cast<std::int16_t>(std::strlen(joined)), &answer, &mark);
    if (mark == ' ' || !lookUp(joined))
        return false;
    return take_found();
}

void AddPhraseTermAt(TranslationContext &context, feframework::ExtendedLookupRecord phrase,
                     std::int16_t &position, int depth) {
    feframework::LexicalWork &work = context.lexical;
    const std::string_view text = ChunkText(context);
    // The later of scan position and extraSpan is the start, and tail is read before
    // AcceptPhraseEnd moves the scan position. For "traffic lights" with the token "traffic" and a
    // phrase length of 5, start is 8 and tail is "s".
    const std::int16_t start =
        SkipBlanks(context, std::max(work.sentencePos, context.scan.extraSpan));
    const std::string_view tail = WordAt(text, start + work.phraseLength, kTailLength, false);
    // A headword that begins with '{' and digits: they and one blank are not part of it.
    if (phrase.PhraseText[0] == '{') {
        // For "{12 red tape" k reaches 3 behind the digits and 4 behind the blank. The text moves
        // down by 4, the freed end is cleared, and the phrase length drops by 4 but not below 0.
        std::size_t k = 1;
        while (k < sizeof phrase.PhraseText && phrase.PhraseText[k] >= '0' &&
               phrase.PhraseText[k] <= '9')
            ++k;
        if (k < sizeof phrase.PhraseText && phrase.PhraseText[k] == ' ')
            ++k;
        std::memmove(phrase.PhraseText, phrase.PhraseText + k, sizeof phrase.PhraseText - k);
        std::memset(phrase.PhraseText + sizeof phrase.PhraseText - k, 0, k);
        work.phraseLength = static_cast<std::int16_t>(std::max<int>(work.phraseLength - k, 0));
    }
    // AcceptPhraseEnd changes the codes in this copy and, when an ending is fitted, the
    // translation too; the final item is built from it.
    feframework::ExtendedLookupRecord copy = phrase;
    if (AcceptPhraseEnd(context, work.phraseLength, copy) == 1) {
        AbsorbAbbreviationDotForPhrase(context, copy);
        // AcceptPhraseEnd has already made an item at itemCount. This one is made from copy after
        // the abbreviation dot was dealt with, and it goes to position.
        AddTermFromLookupPair(context, context.dictionary.wordRecord, copy, position);
        if (Term *term = TermAt(context, position); term != nullptr) {
            // The base form takes the characters that stood behind the phrase, so "traffic light"
            // becomes "traffic lights"; n keeps it within kWordTextLength.
            std::size_t n = strnlen(term->baseForm.data(), feframework::kWordTextLength);
            for (std::size_t k = 0; k < tail.size() && n < feframework::kWordTextLength; ++k)
                term->baseForm[n++] = tail[k];
            term->baseForm[n] = 0;
        }
        return;
    }
    // At depth 4 the words are not looked up again, which ends the recursion even if each lookup
    // brought a new phrase that is refused in turn.
    if (depth < kMostPhraseRetries && LookUpJoined(context, copy, position, depth))
        return;
    ResetLookupRecord(context, work.wordText.data());
    AbsorbAbbreviationDot(context, context.dictionary.wordRecord);
    AddTermFromLookup(context, context.dictionary.wordRecord, position);
}

} // namespace

// The word record comes by value: the caller's record stays as it was while this copy takes over
// the phrase's contents.
int AddTermFromLookupPair(TranslationContext &context, feframework::LookupRecord word,
                          const feframework::ExtendedLookupRecord &phrase, std::int16_t position) {
    const std::string_view first = Trimmed(word.Text, feframework::kLookupTextLength);
    const std::string_view rest = Trimmed(phrase.PhraseText, feframework::kPhraseTextLength);
    // The phrase text may hold the first word already.
    const bool whole = rest.size() > first.size() && rest.substr(0, first.size()) == first &&
                       rest[first.size()] == ' ';
    // With the first word "red", the phrase texts "tape" and "red tape" both give the headword
    // "red tape". The blank required behind the first word keeps "in" from being seen as the first
    // word of "into account".
    char headword[feframework::kLookupTextLength + 1] = {};
    std::string joined = whole ? std::string(rest) : std::string(first) + " " + std::string(rest);
    vocab32::CopyStringMax(joined.c_str(), headword, feframework::kLookupTextLength);
    std::memset(word.Text, 0, sizeof word.Text);
    std::memcpy(word.Text, headword, std::strlen(headword));
    std::memcpy(word.Codes, phrase.Codes, sizeof word.Codes);
    std::memcpy(word.Translation, phrase.Translation, sizeof word.Translation);
    std::copy(std::begin(phrase.Paradigms), std::end(phrase.Paradigms), word.Paradigms);
    std::copy(std::begin(phrase.FormCodes), std::end(phrase.FormCodes), word.FormCodes);
    word.DictIndex = phrase.DictIndex;
    const int added = AddTermFromLookup(context, word, position);
    // The base form is extended only when the item was added, and only by the further words: for
    // "red tape" with the first word "red", more is "tape".
    if (Term *term = TermAt(context, position); added != 0 && term != nullptr) {
        const std::string_view more = whole ? rest.substr(first.size() + 1) : rest;
        std::string base(term->baseForm.data());
        base += ' ';
        base += more;
        const std::size_t n = std::min(base.size(), std::size_t{feframework::kWordTextLength});
        std::memcpy(term->baseForm.data(), base.data(), n);
        term->baseForm[n] = 0;
    }
    return added;
}

// The order matters: the ending is judged, then the word before the phrase, then the item is made
// and its ending applied, and sentencePos is moved last. A refusal here therefore does not advance
// sentencePos, and the caller can look the words up again from there. By then extraSpan, the token
// kind, the phrase's codes and the item at itemCount may already have changed.
int AcceptPhraseEnd(TranslationContext &context, std::int16_t &length,
                    feframework::ExtendedLookupRecord &phrase) {
    feframework::LexicalWork &work = context.lexical;
    const std::string_view text = ChunkText(context);
    context.scan.extraSpan = SkipBlanks(context, work.sentencePos);
    const std::int32_t end = context.scan.extraSpan + std::max<std::int16_t>(length, 0);
    // Behind "light" in "lighthouse" ending is "hou" and an 's' follows, so the test below
    // refuses. In "light-blue" the '-' stops the reading, ending is empty, and the phrase may end
    // there.
    const std::string_view ending = WordAt(text, end, kMostEndingLength, true);
    const std::size_t after = static_cast<std::size_t>(end) + ending.size();
    // The phrase stops inside a longer word.
    if (ending.size() == kMostEndingLength && after < text.size() && text[after] != ' ')
        return 0;
    const auto is = [&](std::initializer_list<std::string_view> set) {
        return std::find(set.begin(), set.end(), ending) != set.end();
    };
    if (!ending.empty() && ApostropheQuoteOpen(context) && is({"'", "s'", "S'", "es'", "ES'"})) {
        // The apostrophe closes the quotation: it becomes a blank.
        if (ending != "'") {
            phrase.Codes[3] = 'm';
            work.tokenKind = kEndingPlural;
        }
        context.scan.extraSpan = static_cast<std::int16_t>(context.scan.extraSpan - 2);
        const std::int32_t at = length + context.scan.extraSpan + ending.size();
        if (at >= 0 && at < context.chunk.sentenceLength)
            context.sentenceText[static_cast<std::size_t>(at)] = ' ';
    } else if (!ending.empty()) {
        // Outside a quotation only a noun phrase can carry an ending; a phrase of another class
        // must stop exactly at a word's end.
        if (phrase.Codes[0] != 'n')
            return 0;
        if (!is({"s", "es", "s'", "S", "ES", "S'", "'"})) {
            if (!is({"'s", "'S"}))
                return 0;
            phrase.Codes[4] = 's';
            work.tokenKind = kEndingPossessive;
        } else {
            // With 's' at code position 3 none of the endings in this branch fits. With 'm' there
            // a lone apostrophe still does: "s" is refused, while "'" gives the plural possessive.
            if (phrase.Codes[3] == 's' || (phrase.Codes[3] == 'm' && ending != "'"))
                return 0;
            if (is({"s'", "S'", "'"})) {
                phrase.Codes[4] = 's';
                work.tokenKind = kEndingPluralPossessive;
            } else {
                work.tokenKind = kEndingPlural;
            }
        }
    }
    const Term *previous = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
    if (previous != nullptr && previous->codes[0] == 't' && phrase.Codes[0] == 'v')
        return 0;
    AddTermFromLookupPair(context, context.dictionary.wordRecord, phrase, context.itemCount);
    const char kind = work.tokenKind;
    if (kind == kEndingPlural || kind == kEndingPossessive || kind == kEndingPluralPossessive) {
        // The ending is applied to an existing item, so the item is made first. The fitted result
        // is then written back into phrase, because the caller makes its own item from that
        // record.
        if (ApplyEndingToTerm(context, kind, work.wordText.data()) == 0)
            return 0;
        if (const Term *term = TermAt(context, context.itemCount); term != nullptr)
            TermIntoPhraseRecord(*term, phrase);
    }
    // For "traffic lights" the start 8, the 5 characters of "light" and the 1 of "s" put the scan
    // position at 14. The limit keeps it from passing the end of the chunk.
    work.sentencePos = static_cast<std::int16_t>(std::min<std::int32_t>(
        context.scan.extraSpan + length + static_cast<std::int32_t>(ending.size()),
        context.chunk.sentenceLength));
    return 1;
}

void AddPhraseTerm(TranslationContext &context, feframework::ExtendedLookupRecord phrase,
                   std::int16_t &position) {
    AddPhraseTermAt(context, phrase, position, 0);
}

} // namespace efxlat
