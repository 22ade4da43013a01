/*
 * Turns one chunk of text into the word list. AnalyzeWords moves sentencePos through the text; a
 * token that neither the placeholder reader nor the host claims goes in as a literal item at
 * itemCount, and the branch for its kind then tries to replace that item. Lookups report through
 * shared state: LookUp fills the word and phrase records, lookupAnswer and phraseLength, and
 * TakeFound picks phrase or word from them. Each check that may refuse a phrase does so by setting
 * phraseLength to 0, so it must run between those two. baseForm holds the copy from which rules
 * that changed wordText restore it.
 */
#include "lexical/lexical_stage.h"
#include "lexical/hyphenated_words.h"
#include "lexical/slash_words.h"

#include "lexical/abbreviations.h"
#include "lexical/dictionary_access.h"
#include "lexical/endings.h"
#include "lexical/lexical_services.h"
#include "lexical/looked_up_terms.h"
#include "lexical/number_tokens.h"
#include "lexical/phrase_items.h"
#include "lexical/prefix_stripping.h"
#include "lexical/punctuation_tokens.h"
#include "lexical/token_quotes.h"
#include "lexical/tokens.h"

#include "frame/char_class_table.h"

#include "feframework/placeholder_tokens.h"
#include "tvframe/host_link.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

using feframework::LookupRecord;

constexpr int kLookupTextCapacity = 255;
// The kind of phrase that waits for the phrase after it: 'p' at code position 0 and 0xA4 at 4.
constexpr unsigned char kPendingMark = 0xA4;
constexpr int kCodeSemicolonMark = 183;
constexpr unsigned char kGraphicCode = 0xE9;

using LookupText = char[kLookupTextCapacity + 1];

bool IsAsciiCapital(unsigned char c) {
    return c >= 'A' && c <= 'Z';
}

// The clamp keeps the view inside the sentence buffer for a negative or oversized length. The view
// points into that buffer and copies nothing.
std::string_view ChunkText(const TranslationContext &context) {
    const auto length =
        std::clamp<std::int32_t>(context.chunk.sentenceLength, 0, feframework::kSentenceBufferSize);
    return {reinterpret_cast<const char *>(context.sentenceText.get()),
            static_cast<std::size_t>(length)};
}

// The token followed by the look-ahead window: the text from the scan position (the blank
// after the token) on, at most 54 characters.
void BuildLookupText(const TranslationContext &context, LookupText &out, std::int32_t window) {
    const feframework::LexicalWork &work = context.lexical;
    const std::string_view text = ChunkText(context);
    // The first word comes from wordText and not from the chunk, so a lowered or otherwise changed
    // spelling is the one looked up. With "look" in wordText and the scan position on the blank in
    // "Look after it", the result is "look after it".
    vocab32::CopyStringMax(work.wordText.data(), out, kLookupTextCapacity);
    std::size_t n = std::strlen(out);
    const std::size_t from = std::min<std::size_t>(work.sentencePos, text.size());
    // The window, the characters left in the chunk and the room left in the buffer each limit the
    // copy; a negative window copies nothing.
    const std::size_t take =
        std::min({static_cast<std::size_t>(std::max(window, 0)), text.size() - from,
                  static_cast<std::size_t>(kLookupTextCapacity) - n});
    std::memcpy(out + n, text.data() + from, take);
    n += take;
    out[n] = 0;
}

std::int32_t WindowLength(const TranslationContext &context) {
    // This may be one more than the characters left: length 20 at position 12 gives 9 with 8
    // remaining, and BuildLookupText cuts it to 8.
    return std::min<std::int32_t>(kLookAheadWindow,
                                  context.chunk.sentenceLength - context.lexical.sentencePos + 1);
}

// phraseLength counts the characters of the phrase after the token and its blank: "look after"
// found for the token "look" gives 5. At 0 only the word itself counts.
void LookUp(TranslationContext &context, const char *text) {
    feframework::LexicalWork &work = context.lexical;
    LookupWord(context, text, context.dictionary.wordRecord, context.dictionary.phraseRecord,
               &work.phraseLength, &work.lookupAnswer, &work.dictIndex, &work.phraseDictIndex, 0);
}

// The item of a successful lookup: the phrase's item when a phrase was found with the word,
// else the word's.
void TakeFound(TranslationContext &context) {
    // With extraSpan past the end of the chunk the phrase is passed over and the word record is
    // used, although phraseLength is set.
    if (context.lexical.phraseLength >= 1 &&
        context.scan.extraSpan <= context.chunk.sentenceLength) {
        AddPhraseTerm(context, context.dictionary.phraseRecord, context.itemCount);
        return;
    }
    // The callee gets the address of itemCount and may change it, so callers should read itemCount
    // afresh after this.
    AddLookedUpTerm(context, context.dictionary.wordRecord, &context.itemCount);
}

// A lookup into private records that leaves the context's word record and phrase flag as
// they were.
struct PrivateLookup {
    LookupRecord word{};
    feframework::ExtendedLookupRecord phrase{};
    std::int16_t phraseLength = 0;
    std::int16_t answer = 0;

    bool Run(TranslationContext &context, const char *text) {
        const std::int16_t wordIndex = context.dictionary.wordRecord.DictIndex;
        const std::uint8_t flag = context.dictionary.phraseFlag;
        word.DictIndex = feframework::kNotFoundIndex;
        // The two index fields are still those of the context. A caller that needs their old
        // values saves them itself, as RefuseOutrankedPhrase does.
        LookupWord(context, text, word, phrase, &phraseLength, &answer, &context.lexical.dictIndex,
                   &context.lexical.phraseDictIndex, 0);
        context.dictionary.wordRecord.DictIndex = wordIndex;
        context.dictionary.phraseFlag = flag;
        return answer != 0;
    }
};

// The text of the lookup text after the blank that follows the token (a token holds no
// blank).
std::string_view AfterToken(const char *lookupText) {
    const std::string_view text(lookupText, strnlen(lookupText, kLookupTextCapacity));
    const std::size_t blank = text.find(' ');
    return blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
}

// A phrase yields to one that a user dictionary has for words inside it: the word is taken
// alone.
void RefuseOutrankedPhrase(TranslationContext &context, const char *lookupText) {
    feframework::LexicalWork &work = context.lexical;
    if (work.phraseLength <= 0)
        return;
    std::string_view rest = AfterToken(lookupText);
    while (!rest.empty() && rest.back() == ' ')
        rest.remove_suffix(1);
    const std::int16_t savedIndex = work.dictIndex;
    const std::int16_t savedCopy = work.phraseDictIndex;
    std::size_t offset = 0;
    // Tries each later word that begins inside the phrase. For "take care of him" with
    // phraseLength 7, the offsets are 0 ("care of him") and 5 ("of him"); the next one, 8, lies
    // outside the phrase.
    while (offset < rest.size() && offset < static_cast<std::size_t>(work.phraseLength)) {
        LookupText text{};
        const std::size_t n = std::min<std::size_t>(rest.size() - offset, kLookupTextCapacity);
        std::memcpy(text, rest.data() + offset, n);
        text[n] = 0;
        PrivateLookup other;
        work.dictIndex = 0;
        // Only another phrase counts, not a single word, and its dictionary index must be higher;
        // on equal indexes the phrase found first stands.
        if (other.Run(context, text) && other.phraseLength > 0 &&
            other.phrase.DictIndex > context.dictionary.phraseRecord.DictIndex) {
            // lookupAnswer is left alone, so TakeFound goes on to take the word record.
            work.phraseLength = 0;
            break;
        }
        const std::size_t blank = rest.find(' ', offset);
        if (blank == std::string_view::npos)
            break;
        offset = blank + 1;
    }
    // The private lookups wrote to these fields, which must again describe the token's own lookup
    // before its item is made.
    work.dictIndex = savedIndex;
    work.phraseDictIndex = savedCopy;
}

// When nothing is found the list is untouched, and the caller sees it by lookupAnswer being 0.
void LookUpAndTake(TranslationContext &context, const char *text, bool casing) {
    LookUp(context, text);
    if (context.lexical.lookupAnswer == 0)
        return;
    feframework::LexicalWork &work = context.lexical;
    if (casing) {
        std::int16_t answer = 0;
        // ClassifyCasing can change the text it is given. The scratch copy takes that change, so
        // only the capital mark is kept and wordText stays as it was.
        char scratch[feframework::kWordTextLength + 1];
        vocab32::CopyStringMax(work.wordText.data(), scratch, feframework::kWordTextLength);
        ClassifyCasing(context, scratch, static_cast<std::int16_t>(std::strlen(scratch)), &answer,
                       &work.capitalMark);
    }
    CheckPhraseMatch(context, text);
    TakeFound(context);
}

std::int16_t TextLength(const char *text) {
    return static_cast<std::int16_t>(std::strlen(text));
}

void RestoreSavedToken(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    vocab32::CopyStringMax(work.baseForm.data(), work.wordText.data(),
                           feframework::kWordTextLength);
    work.wordLength = TextLength(work.wordText.data());
}

} // namespace

namespace {

// Punctuation: the item's code from its mark, then a dictionary entry that begins with it.
void PunctuationBranch(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    // The code goes onto the literal item already in the list, so the item is complete even if the
    // lookup below finds nothing.
    SetPunctuationCode(context, context.itemCount, work.wordText.data(), &work.wordLength);
    work.wordLength = TextLength(work.wordText.data());
    LookupText text;
    BuildLookupText(context, text, WindowLength(context));
    LookUpAndTake(context, text, true);
}

// Digits: an entry that begins with the number, else the number item (a currency sign, the
// number's shape and agreement digit).
void DigitBranch(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    // Such a number keeps the literal item that AnalyzeWords placed.
    if (std::strchr(work.wordText.data(), '/') != nullptr)
        return;
    work.wordLength = TextLength(work.wordText.data());
    LookupText text;
    BuildLookupText(context, text, WindowLength(context));
    LookUpAndTake(context, text, true);
    if (work.lookupAnswer != 0)
        return;
    // The failed lookup was given the word record to fill, so the record is made literal again
    // before the number rules write their codes into it.
    ResetLookupRecord(context, work.wordText.data());
    PrepareNumberCode(context, work.wordText.data(), &work.wordLength);
    if (ReadCurrencyNumber(context, work.wordText.data()) != 0)
        return;
    MarkNumberShape(context, work.wordText.data());
    SetNumberAgreement(context, work.wordText.data());
    AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
}

// Mixed tokens: an entry that begins with the token and runs into the rest of the chunk, an
// ordinal, a number with a unit or a decade, a word with a dot inside, a number with "'s".
void MixedBranch(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    // Runs before the copy to baseForm, so that a later RestoreSavedToken does not bring '&' or
    // '#' back.
    MarkReservedChars(context, work.wordText.data());
    vocab32::CopyStringMax(work.wordText.data(), work.baseForm.data(),
                           feframework::kWordTextLength);
    work.wordLength = TextLength(work.wordText.data());
    LookupText text;
    // The window is the whole buffer here and not kLookAheadWindow, so an entry may run further
    // into the chunk than in the other branches.
    BuildLookupText(context, text, kLookupTextCapacity);
    LookUpAndTake(context, text, false);
    if (work.lookupAnswer != 0)
        return;
    std::int16_t answer = 0;
    ClassifyCasing(context, work.wordText.data(), work.wordLength, &answer, &work.capitalMark);
    if (ReadOrdinalNumber(context, work.wordText.data()) != 0) {
        AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
        return;
    }
    // The casing and ordinal steps worked on wordText itself; the literal record has to be made
    // from the token as saved.
    RestoreSavedToken(context);
    ResetLookupRecord(context, work.wordText.data());
    if (SplitMixedToken(context) != 0)
        return;
    work.wordLength = TextLength(work.wordText.data());
    if (ReadNumberWithUnit(context) != 0) {
        AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
        return;
    }
    ClassifyCasing(context, work.wordText.data(), work.wordLength, &answer, &work.capitalMark);
    if (AnalyzeDottedToken(context, work.wordText.data()) != 0)
        return;
    // The result is not tested: possessive or not, the record as it now stands becomes the item.
    ReadNumberPossessive(context, context.itemCount, work.wordText.data(), context.scan.numberText);
    AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
}

// A phrase that ends right before a hyphen joining on is not taken.
void RefusePhraseBeforeHyphen(TranslationContext &context, const LookupText &text) {
    feframework::LexicalWork &work = context.lexical;
    if (work.phraseLength <= 0)
        return;
    // The index just past the phrase: for "look up-to-date" with phraseLength 2 it is 4 + 1 + 2 =
    // 7, where the '-' stands with 't' after it, so the phrase is refused. With a blank after the
    // hyphen, or the hyphen last in the text, it is kept.
    const std::size_t end =
        std::strlen(work.wordText.data()) + 1 + static_cast<std::size_t>(work.phraseLength);
    const std::size_t length = std::strlen(text);
    if (end + 1 < length && text[end] == '-' && text[end + 1] != ' ')
        work.phraseLength = 0;
}

// The token through its prefixes, as it stands and lowered.
bool StripPrefixes(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    if (StripPrefixAndLookup(context, work.wordText.data(), context.dictionary.wordRecord) != 0)
        return true;
    work.wordLength = TextLength(work.wordText.data());
    std::int16_t answer = 0;
    // A mark of its own, so that work.capitalMark keeps what the earlier lowering found; the
    // literal item of an unknown word still needs it.
    char mark = ' ';
    ClassifyCasing(context, work.wordText.data(), work.wordLength, &answer, &mark);
    return StripPrefixAndLookup(context, work.wordText.data(), context.dictionary.wordRecord) != 0;
}

bool LookUpByEnding(TranslationContext &context) {
    // LookupByEnding gets a copy it may change, which leaves wordText whole for the tries that
    // follow a failure.
    char word[feframework::kWordTextLength + 1];
    vocab32::CopyStringMax(context.lexical.wordText.data(), word, feframework::kWordTextLength);
    return LookupByEnding(context, word, 0) != 0;
}

// Tries run from the most specific to the most general, and the first success ends them: plural
// marker, single letter and number sign, abbreviation, a capitalised word as typed, the lowered
// word, its ending, its hyphen or slash parts, one retry with capitals, its prefixes. If all fail,
// the word becomes a literal item. The order matters, since a later rule could also accept what an
// earlier one handles.
void WordBranch(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    work.capitalMark = ' ';
    vocab32::CopyStringMax(work.wordText.data(), work.baseForm.data(),
                           feframework::kWordTextLength);
    if (ReadPluralMarker(context) != 0 || ReadSingleLetter(context, work.wordLength) != 0 ||
        RecognizeNumberSign(context) != 0)
        return;
    if (LookupAbbreviation(context, work.wordText.data(), context.dictionary.wordRecord) != 0) {
        TakeFound(context);
        return;
    }
    // The steps above were handed the token or its text, so the lookup starts again from the saved
    // copy.
    RestoreSavedToken(context);
    LookupText text;
    BuildLookupText(context, text, WindowLength(context));
    const auto first = static_cast<unsigned char>(work.wordText[0]);
    // A leading hyphen is looked past, so "-Paris" counts as capitalised.
    const bool capitalised =
        IsAsciiCapital(first) || (work.wordLength > 1 && first == '-' &&
                                  IsAsciiCapital(static_cast<unsigned char>(work.wordText[1])));
    if (capitalised) {
        LookUp(context, text);
        if (work.lookupAnswer != 0) {
            CheckPhraseMatch(context, text);
            std::int16_t answer = 0;
            char cased[kLookupTextCapacity + 1];
            vocab32::CopyStringMax(text, cased, kLookupTextCapacity);
            // Covers the word, the blank and the phrase: "New" with phraseLength 4 for "York"
            // gives 3 + 4 + 1 = 8. The casing is thus judged over the whole match and not over its
            // first word.
            const auto n = static_cast<std::int16_t>(std::min<std::size_t>(
                std::strlen(cased),
                static_cast<std::size_t>(work.wordLength + work.phraseLength + 1)));
            ClassifyCasing(context, cased, n, &answer, &work.capitalMark);
            // The lookup used the spelling as typed, so an initial capital needs no mark; a blank
            // mark leaves the record's own code position 29 as it is.
            if (work.capitalMark == kMarkInitial) {
                work.capitalMark = ' ';
            } else if (work.capitalMark == kMarkCapitals) {
                // A word typed with a capital second letter keeps its capitals only when its
                // entry has a single rendering.
                const Term *term = TermAt(context, context.itemCount);
                const char *typed = term == nullptr ? "" : term->text.data();
                if (std::strlen(typed) > 1 &&
                    IsAsciiCapital(static_cast<unsigned char>(typed[1])) && term->GetCount() == 1)
                    work.capitalMark = ' ';
            }
            TakeFound(context);
            return;
        }
        if (LookUpByEnding(context)) {
            TakeFound(context);
            return;
        }
    }
    // Lower-case lookup, then the capital retries.
    RestoreSavedToken(context);
    std::int16_t answer = 0;
    // wordText is lowered from here on while baseForm keeps the typed spelling. Comparing the two
    // later shows whether lowering changed anything.
    ClassifyCasing(context, work.wordText.data(), work.wordLength, &answer, &work.capitalMark);
    BuildLookupText(context, text, WindowLength(context));
    // Two passes at most. "PARIS" is tried as "paris" and then as "Paris"; "Paris" is tried as
    // "paris" and then again as typed.
    for (int retry = 0;; ++retry) {
        LookUp(context, text);
        // Both refusals leave the found word in place, so a hit still yields an item, only without
        // its phrase.
        RefusePhraseBeforeHyphen(context, text);
        RefuseOutrankedPhrase(context, text);
        if (work.lookupAnswer != 0) {
            CheckPhraseMatch(context, text);
            TakeFound(context);
            return;
        }
        if (LookUpByEnding(context)) {
            TakeFound(context);
            return;
        }
        if (std::strchr(work.wordText.data(), '-') != nullptr &&
            AnalyzeHyphenatedWord(context) != 0) {
            // The analysis succeeded, so the marks go directly onto the Term now at itemCount. A
            // '\' or 'N' already at the word mark is kept.
            if (Term *term = TermAt(context, context.itemCount); term != nullptr) {
                term->codes[kCodeCapitalMark] = work.capitalMark;
                if (term->codes[kCodeWordMark] != '\\' && term->codes[kCodeWordMark] != 'N')
                    term->codes[kCodeWordMark] = '-';
            }
            return;
        }
        if (std::strchr(work.wordText.data(), '/') != nullptr && AnalyzeSlashWord(context) != 0)
            return;
        // If lowering changed nothing, a second pass would repeat the same lookups.
        if (retry != 0 || std::strcmp(work.wordText.data(), work.baseForm.data()) == 0)
            break;
        // Only the first letter is raised again, because the spelling in full capitals was already
        // looked up before the lowering.
        if (work.capitalMark == kMarkCapitals)
            work.wordText[0] = static_cast<char>(
                ToUpperOem(context, static_cast<unsigned char>(work.wordText[0])));
        else if (work.capitalMark != ' ')
            RestoreSavedToken(context);
        else
            break;
        BuildLookupText(context, text, WindowLength(context));
    }
    if (StripPrefixes(context)) {
        TakeFound(context);
        return;
    }
    // Unknown: the literal item of the word as typed, with the capital mark its lowering
    // found.
    RestoreSavedToken(context);
    AddLiteralWordTerm(context, work.wordText.data());
}

} // namespace

void LookupRecordFromHost(TranslationContext &context, const tvframe::UnpackedEntry &entry,
                          LookupRecord &record) {
    // The literal record supplies the defaults for what the entry leaves open. As a side effect
    // the context's own word record is overwritten too.
    ResetLookupRecord(context, entry.word);
    record = context.dictionary.wordRecord;
    // Only the characters before the entry's zero byte are copied; later code positions keep their
    // default '0' or blank.
    std::memcpy(record.Codes, entry.code, strnlen(entry.code, sizeof entry.code));
    std::copy(std::begin(entry.paradigms), std::end(entry.paradigms), record.Paradigms);
    std::copy(std::begin(entry.forms), std::end(entry.forms), record.FormCodes);
    // The literal text put there by ResetLookupRecord has to go first, or the end of a long
    // headword could remain behind a shorter rendering.
    std::memset(record.Translation, 0, sizeof record.Translation);
    vocab32::CopyStringMax(entry.text, record.Translation, feframework::kTranslationLength);
    record.HostValue = entry.extra;
}

namespace {

// The text up to the next blank at the scan position, its length cut to 8 bits and to the
// characters left.
std::uint8_t RunLength(const TranslationContext &context) {
    const std::string_view text = ChunkText(context);
    const std::size_t from = std::min<std::size_t>(context.lexical.sentencePos, text.size());
    const std::size_t blank = text.find(' ', from);
    const std::size_t n = (blank == std::string_view::npos ? text.size() : blank) - from;
    // The length wraps at 256: a run of 300 characters gives 44. It is 0 when the scan position is
    // on a blank or at the end.
    return static_cast<std::uint8_t>(std::min<std::size_t>(n % 256, text.size() - from));
}

void CopyToken(TranslationContext &context, std::size_t n) {
    feframework::LexicalWork &work = context.lexical;
    const std::string_view text = ChunkText(context);
    const std::size_t from = std::min<std::size_t>(work.sentencePos, text.size());
    // wordText may hold less than n characters, while AddTermFromHostMatch still moves the scan by
    // the full n.
    const std::size_t kept =
        std::min({n, text.size() - from, static_cast<std::size_t>(feframework::kWordTextLength)});
    std::memcpy(work.wordText.data(), text.data() + from, kept);
    work.wordText[kept] = 0;
}

bool PlaceholderToken(TranslationContext &context) {
    const std::string_view text = ChunkText(context).substr(
        std::min<std::size_t>(context.lexical.sentencePos, ChunkText(context).size()));
    char code[feframework::kRecordCodeLength + 1];
    // On a refusal the scan position has not moved, so the next reader starts at the same
    // character.
    if (feframework::ParsePlaceholderToken(text, code) < 0)
        return false;
    const std::uint8_t n = RunLength(context);
    CopyToken(context, n);
    ResetLookupRecord(context, context.lexical.wordText.data());
    // Copied without its zero byte, so positions after the placeholder's code keep the defaults of
    // the literal record.
    std::memcpy(context.dictionary.wordRecord.Codes, code, std::strlen(code));
    AddTermFromHostMatch(context, n, context.dictionary.wordRecord);
    return true;
}

bool HostToken(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    const std::string_view text = ChunkText(context);
    const std::size_t from = std::min<std::size_t>(work.sentencePos, text.size());
    const std::size_t left = text.size() - from;
    const auto asked = static_cast<std::uint8_t>(tvframe::HostTokenLength(
        context.host, text.data() + from, static_cast<std::int16_t>(left + 1)));
    // The host's length is also bounded by the characters left.
    const auto n = static_cast<std::uint8_t>(std::min<std::size_t>(asked, left));
    if (n == 0)
        return false;
    CopyToken(context, n);
    tvframe::UnpackedEntry entry{};
    // wordText has already been overwritten here, which does no harm: sentencePos is unchanged and
    // AnalyzeWords fills wordText again from ClassifyToken.
    if (tvframe::HostLookupPhrase(context.host, work.wordText.data(), entry) == 0)
        return false;
    vocab32::CopyStringMax(work.wordText.data(), work.baseForm.data(),
                           feframework::kWordTextLength);
    LookupRecord record;
    LookupRecordFromHost(context, entry, record);
    AddTermFromHostMatch(context, n, record);
    return true;
}

} // namespace

void AddTermFromHostMatch(TranslationContext &context, std::uint8_t n, const LookupRecord &record) {
    feframework::LexicalWork &work = context.lexical;
    // The scan moves on first, because AbsorbPossessiveS reads the text right after the match and
    // AddTermFromLookup stores this position as the item's source end.
    work.sentencePos = static_cast<std::int16_t>(
        std::min<std::int32_t>(work.sentencePos + n, context.chunk.sentenceLength));
    LookupRecord copy = record;
    const auto *head = reinterpret_cast<const unsigned char *>(copy.Text);
    if (IsAsciiCapital(head[0])) {
        copy.Codes[kCodeCapitalMark] = 'L';
        // Full capitals need three characters or more and a capital in second place: "IBM" gets
        // 'C', while "Paris" and the two-letter "UK" get 'L'.
        if (std::strlen(copy.Text) > 2 && IsAsciiCapital(head[1]))
            copy.Codes[kCodeCapitalMark] = 'C';
    }
    AbsorbPossessiveS(context, copy);
    AddTermFromLookup(context, copy, context.itemCount);
}

void AbsorbPossessiveS(TranslationContext &context, LookupRecord &record) {
    feframework::LexicalWork &work = context.lexical;
    const std::string_view text = ChunkText(context);
    const std::size_t p = static_cast<std::size_t>(std::max<std::int16_t>(work.sentencePos, 0));
    // Three characters are read from p, the third being the blank that must follow the "s".
    if (p + 2 >= text.size())
        return;
    if (IsApostrophe(context, static_cast<unsigned char>(text[p])) != 0 &&
        (text[p + 1] == 's' || text[p + 1] == 'S') && text[p + 2] == ' ') {
        // In "Rome's wall" with the scan at 4, code position 4 takes 's' and the scan moves to 6,
        // the blank, so the "'s" makes no item of its own.
        record.Codes[4] = 's';
        work.sentencePos = static_cast<std::int16_t>(work.sentencePos + 2);
    }
}

// Must run before the literal record is made and before the switch on the kind, so that the sign
// goes through WordBranch as the word "and". baseForm still holds "&" until WordBranch copies the
// word there.
void ReadAmpersandAsAnd(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    if (std::strcmp(work.wordText.data(), "&") != 0)
        return;
    vocab32::CopyStringMax("and", work.wordText.data(), feframework::kWordTextLength);
    work.wordLength = 3;
    work.tokenKind = kKindWord;
}

namespace {

bool IsPendingPhrase(const char *codes) {
    // The cast is needed because plain char may be signed, and 0xA4 would then compare as a
    // negative number.
    return codes[0] == 'p' && static_cast<unsigned char>(codes[4]) == kPendingMark;
}

// A phrase marked 'r' or 'R' at code position 2 yields to a phrase that begins at one of its
// later words and runs on past its end: the phrase is cut before that word and looked up
// again.
void YieldToLongerPhrase(TranslationContext &context, const char *lookupText) {
    feframework::LexicalWork &work = context.lexical;
    std::string_view rest = AfterToken(lookupText);
    // Counts the characters of the phrase from the start of the word now tried; it falls by each
    // word and its blank, and goes below 0 after the phrase's last word.
    std::int32_t remaining = work.phraseLength;
    LookupText copy{};
    if (!rest.empty())
        std::memcpy(copy, rest.data(), std::min<std::size_t>(rest.size(), kLookupTextCapacity));
    for (int pass = 0; remaining >= 0 && copy[0] != 0; ++pass) {
        PrivateLookup other;
        other.Run(context, copy);
        // A pending phrase does not count as a longer one. If it begins right after the token, the
        // flag tells CheckPhraseMatch to refuse it when its turn comes.
        if (IsPendingPhrase(other.phrase.Codes)) {
            other.phraseLength = 0;
            if (pass == 0)
                context.scan.pendingPhrase = 1;
        }
        const std::string_view text(copy);
        const std::size_t blank = text.find(' ');
        const auto w =
            static_cast<std::int32_t>(blank == std::string_view::npos ? text.size() : blank);
        // Take "take care of business now" with the phrase "take care of", so phraseLength is 7.
        // At "of", remaining is 2 and w is 2; the phrase "of business" has length 8, so overreach
        // is 8 + 2 - 2 = 8 and at is 11, the blank after "business". The longer phrase wins.
        const std::int32_t overreach = other.phraseLength + w - remaining;
        const std::size_t at = static_cast<std::size_t>(std::max(overreach + w + 1, 0));
        if (other.answer != 0 && overreach > 0 && at < text.size() && text[at] == ' ') {
            // The word record's headword up to its first blank, then the phrase's words
            // before the longer phrase.
            const std::string_view head(
                context.dictionary.wordRecord.Text,
                strnlen(context.dictionary.wordRecord.Text, feframework::kLookupTextLength));
            const std::size_t h = std::min(head.find(' '), head.size());
            // In the same example h is 4 and 7 - 2 = 5 is added, so 9 characters are kept: "take
            // care".
            const std::size_t keep = std::min<std::size_t>(
                h + static_cast<std::size_t>(std::max(work.phraseLength - remaining, 0)),
                kLookupTextCapacity);
            LookupText cut{};
            std::memcpy(cut, lookupText, std::min(keep, strnlen(lookupText, kLookupTextCapacity)));
            work.phraseLength = 0;
            std::int16_t answer = 0;
            // This fills the context's records for the shortened text. The answer goes to a local
            // variable, so work.lookupAnswer still tells of the first lookup.
            LookupWord(context, cut, context.dictionary.wordRecord, context.dictionary.phraseRecord,
                       &work.phraseLength, &answer, &work.dictIndex, &work.phraseDictIndex, 0);
            if (answer != 0 && work.phraseLength > 0)
                context.scan.pendingPhrase = 0;
            break;
        }
        if (blank == std::string_view::npos)
            break;
        // Source and target overlap, hence memmove; the extra byte is the closing zero.
        std::memmove(copy, copy + blank + 1, std::strlen(copy + blank + 1) + 1);
        remaining -= w + 1;
    }
    // The flag outlives this call only if the phrase was given up. A phrase still taken covers the
    // word at which the pending one would begin.
    if (work.phraseLength > 0)
        context.scan.pendingPhrase = 0;
}

} // namespace

int CheckPhraseMatchWithLength(TranslationContext &context, const char *lookupText,
                               std::int32_t /*length*/) {
    return CheckPhraseMatch(context, lookupText);
}

// Returns 1 on every path; the outcome is in work.phraseLength, which is 0 when the phrase was
// refused.
int CheckPhraseMatch(TranslationContext &context, const char *lookupText) {
    feframework::LexicalWork &work = context.lexical;
    // Refuses a flagged pending phrase once: the flag goes with it, so a later pending phrase is
    // judged afresh.
    if (work.phraseLength > 0 && IsPendingPhrase(context.dictionary.phraseRecord.Codes) &&
        context.scan.pendingPhrase != 0) {
        work.phraseLength = 0;
        context.scan.pendingPhrase = 0;
    }
    if (work.phraseLength <= 0)
        return 1;
    const char yielding = context.dictionary.phraseRecord.Codes[2];
    if ((yielding == 'r' || yielding == 'R') && lookupText != nullptr) {
        YieldToLongerPhrase(context, lookupText);
        if (work.phraseLength <= 0)
            return 1;
    }
    if (context.dictionary.phraseRecord.Codes[kCodeSemicolonMark] == ';') {
        const Term *previous = TermAt(context, static_cast<std::int16_t>(context.itemCount - 1));
        // Such a phrase stands only right after an item whose code begins with ',', and so cannot
        // be the first item of the chunk.
        if (context.itemCount == 1 || previous == nullptr || previous->codes[0] != ',')
            work.phraseLength = 0;
    }
    return 1;
}

// Each pass must move sentencePos forward, which ClassifyToken or AddTermFromHostMatch does, and
// must leave an item at itemCount. The branches rely on that item being there.
void AnalyzeWords(TranslationContext &context) {
    feframework::LexicalWork &work = context.lexical;
    work.sentencePos = 0;
    context.itemCount = 0;
    context.scan.quoteOpen = 0;
    // Stays -1 unless the item limit is reached before the text ends.
    context.scan.stoppedAt = -1;
    // The end of the last phrase taken and the mark of a phrase that yields belong to the
    // chunk they were found in: left from a longer chunk before, they lay past this chunk's
    // end and refused every phrase found here.
    context.scan.extraSpan = 0;
    context.scan.pendingPhrase = 0;
    work.capitalMark = ' ';
    context.scan.possessiveMark = ' ';
    context.scan.quoteKind = 0;
    work.dictIndex = 0;
    work.lookupAnswer = 0;
    context.dictionary.wordRecord.DictIndex = feframework::kNotFoundIndex;
    // A reference, so the loop tests read the chunk's current length and not a copy from the
    // start.
    const std::int16_t &length = context.chunk.sentenceLength;
    if (length <= 0 || context.sentenceText == nullptr)
        return;
    while (work.sentencePos < length) {
        work.sentencePos = SkipBlanks(context, work.sentencePos);
        if (work.sentencePos >= length)
            break;
        if (context.itemCount >= kMostLexicalItems) {
            // The chunk is full: the text from this token on goes to the next chunk.
            context.scan.stoppedAt = work.sentencePos;
            break;
        }
        // Raised before anything is placed: the token's item goes to the place just after the last
        // one, and the rules that replace it address it by this number.
        ++context.itemCount;
        ResetTokenState(context);
        if (PlaceholderToken(context) || HostToken(context))
            continue;
        char token[kTokenCapacity + 1] = {};
        ClassifyToken(context, token, &work.tokenKind, &work.wordLength, &work.sentencePos);
        vocab32::CopyStringMax(token, work.wordText.data(), feframework::kWordTextLength);
        // Set before the item is added, because the Term copies baseForm when it is made.
        vocab32::CopyStringMax(work.wordText.data(), work.baseForm.data(),
                               feframework::kWordTextLength);
        HandleTokenQuotes(context);
        ReadAmpersandAsAnd(context);
        ResetLookupRecord(context, work.wordText.data());
        // The fallback item: a branch that finds nothing can return and the token still has its
        // place in the list.
        AddTermFromLookup(context, context.dictionary.wordRecord, context.itemCount);
        context.dictionary.wordRecord.DictIndex = feframework::kNotFoundIndex;
        switch (work.tokenKind) {
        case kKindGraphic:
            if (Term *term = TermAt(context, context.itemCount); term != nullptr) {
                term->codes[0] = static_cast<char>(kGraphicCode);
                term->codes[kCodeWordMark] = static_cast<char>(kGraphicCode);
            }
            break;
        case kKindPunctuation:
            PunctuationBranch(context);
            break;
        case kKindDigits:
            DigitBranch(context);
            break;
        case kKindMixed:
            MixedBranch(context);
            // The kind is read again because a mixed token can come out of its branch as a word
            // and then needs the word rules as well.
            if (work.tokenKind == kKindWord)
                WordBranch(context);
            break;
        case kKindWord:
            WordBranch(context);
            break;
        default:
            break;
        }
    }
    // Cleared only when the text was used up; after a stop at the item limit it keeps its last
    // content.
    if (work.sentencePos >= length)
        work.baseForm[0] = 0;
}

} // namespace efxlat
