// The sentence tokeniser and the phrase and looked-up Terms. Case, quotes, inflected forms,
// the phrase retry, numbers, placeholders, prefixes, slashes, pattern phrases and phrase
// continuation have their own files, and so have the compounds and spelling variants.
#include "tokens.h"

#include "compounds.h"
#include "fe_context.h"
#include "inflection.h"
#include "number_tokens.h"
#include "pattern_phrases.h"
#include "phrase_retry.h"
#include "placeholder_tokens.h"
#include "prefix_stripping.h"
#include "quote_items.h"
#include "readings.h"
#include "single_letter_tokens.h"
#include "slash_tokens.h"
#include "stages.h"
#include "terms.h"
#include "token_case.h"

#include "alphakit/alphakit.h"
#include "feframework/abbreviation_dot.h"
#include "tvframe/host_link.h"
#include "vocab32/text_routines.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace fexlat {

namespace {

using feframework::LexicalWork;

constexpr std::uint32_t kFrench = vocab32::kFrenchTextLanguage;
// CutToken counts a character before it stores it and stores only while the count is below this
// limit, so a cut token has at most 39 characters. A host match in TokenizeSentence may fill all
// 40.
constexpr int kTokenLimit = 40;
constexpr int kNextWordLength = 10;

// The extension points of the tokeniser: they answer 0, so the steps they guard never run.
int SentenceHook(TranslationContext &, const unsigned char *, std::int16_t) {
    return 0;
}
int TokenTextHook(TranslationContext &, char *, char *, int) {
    return 0;
}
int ZeroHookA(TranslationContext &) {
    return 0;
}
int ZeroHookB(TranslationContext &) {
    return 0;
}
int FoundTermHook(TranslationContext &) {
    return 0;
}
int LookupKeyHook(TranslationContext &) {
    return 0;
}
int CapitalRetryHook(TranslationContext &, const char *) {
    return 0;
}

} // namespace

// The term is built in the shared lookup record, so a caller that still needs the record of an
// earlier lookup has to copy it first.
void AddLiteralTerm(TranslationContext &context, const char *text) {
    ResetLookupRecord(context, text);
    AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
}

int ZeroHookC(TranslationContext &) {
    return 0;
}

// Only a lone "&" gets here unchanged, because CutToken turns the sign into "*" inside longer
// tokens. Setting the kind to word sends "et" down WordPath in place of the punctuation path. The
// length 1 is that of the sign in the sentence; BuildLookupKey measures the new text again.
void ReadAmpersandAsEt(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    if (std::strcmp(work.wordText.data(), "&") != 0)
        return;
    vocab32::CopyStringMax("et", work.wordText.data(), kTokenLimit);
    work.tokenKind = kKindWord;
    work.wordLength = 1;
}

// Decides whether "No" is a numbering sign from what stands behind it. On success the term of
// "no." is added at the current item and the nonzero lookup answer makes WordPath stop; on 0
// sentencePos is as it was, and WordPath goes on with the word as an ordinary one.
int RecognizeNumberSign(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    const char *word = work.wordText.data();
    const std::int16_t length = context.chunk.sentenceLength;
    const std::int16_t p = work.sentencePos;
    if ((std::strcmp(word, "No") != 0 && std::strcmp(word, "NO") != 0 &&
         std::strcmp(word, "no") != 0) ||
        context.token.quoteState == kQuoteAlone || p >= length)
        return 0;
    const unsigned char *text = context.sentenceText.get();
    // The characters after the token: the sentence buffer holds blanks up to its end.
    const auto at = [&](int k) {
        // Here p is the place just behind the token, normally a blank, so at(1) is the first
        // character of the next token. In "No . 5" p is 2, at(1) is the dot and at(3) the 5.
        const int q = p + k;
        return q < feframework::kSentenceBufferSize - 1 ? text[q] : static_cast<unsigned char>(0);
    };
    const auto digit = [](unsigned char c) { return c >= '0' && c <= '9'; };
    const unsigned char c = at(1);
    if (c == '-')
        return 0;
    if (c == '.' || c == ':') {
        const std::int16_t current = context.itemCount;
        // A dot or colon alone is not enough: a digit must follow it, or the word must be spelled
        // exactly "No", or the item before must have 'v' as its feature, or the word must open the
        // sentence.
        const bool accepted =
            digit(at(3)) || std::strcmp(word, "No") == 0 || (at(3) == ':' && digit(at(5))) ||
            (current > 1 &&
             ReadingFeatureN2(context, static_cast<std::int16_t>(current - 1)) == 'v') ||
            current == 1;
        if (!accepted)
            return 0;
        // Reading resumes behind the dot or colon: for "No . 5" at 4, the blank before the 5. This
        // happens before the lookup, which is why a failed lookup has to put sentencePos back.
        work.sentencePos = static_cast<std::int16_t>(p + 2);
    } else {
        // The next token is cut on trial: a number or a mixed token makes the word a sign.
        std::int16_t position = SkipBlanks(context, p);
        char token[kTokenLimit + 2] = {};
        char kind = ' ';
        std::int16_t tokenLength = 0;
        CutToken(context, token, &kind, &tokenLength, &position);
        if (kind != kKindNumber && kind != kKindMixed)
            return 0;
    }
    // The answers go into locals, so a failed attempt leaves the lookup fields of the context for
    // the word itself as they were. The key is the fixed text "no.", whatever the case of the
    // token.
    LookupRecord record{};
    ExtendedLookupRecord extended{};
    std::int16_t phraseLength = 0;
    std::int16_t found = 0;
    std::int16_t dictIndex = 0;
    std::int16_t phraseDictIndex = 0;
    LookupWord(context, "no.", record, extended, &phraseLength, &found, &dictIndex,
               &phraseDictIndex, 0);
    if (found == 0) {
        work.sentencePos = p;
        return 0;
    }
    if (AddTermFromLookup(context, record, context.itemCount) != 0)
        context.lexColl->TermAt(context.itemCount)->codes[29] = 'L';
    return found;
}

namespace {

bool IsUpper(unsigned char c) {
    return IsOemUpper(kFrench, c) != 0;
}
bool IsLetter(unsigned char c) {
    return IsOemAlpha(kFrench, c) != 0;
}
// NextKind asks this before it looks at kPunctuation, so "$" starts a number although it is in
// that list too.
bool IsDigitOrCurrency(unsigned char c) {
    return (c >= '0' && c <= '9') || c == '$' || c == 0x9C || c == 0xC8;
}
// Control characters and the block graphics of code page 850.
bool IsControlOrGraphic(unsigned char c) {
    return c < 0x20 || c == 0x7F || (c >= 0xB0 && c <= 0xB2) || (c >= 0xDB && c <= 0xDF);
}

constexpr char kPunctuation[] = ".,?!;:[]()+\"`'_=-{}<>*&%$#@\\/|";

// The kind after one more character of the token.
char NextKind(const TranslationContext &context, char kind, unsigned char c) {
    if (IsQuoteChar(context, c) != 0)
        return kind == ' ' ? kKindPunctuation : kind;
    if (IsDigitOrCurrency(c)) {
        if (kind == ' ' || kind == kKindPunctuation)
            return kKindNumber;
        return kind == kKindWord ? kKindMixed : kind;
    }
    if (IsLetter(c)) {
        if (kind == ' ')
            return kKindWord;
        return kind == kKindNumber || kind == kKindPunctuation ? kKindMixed : kind;
    }
    if (IsControlOrGraphic(c))
        return kKindMixed;
    // CutToken rewrites this character as an apostrophe while the token is a word, so it may open
    // or continue a word; in a token of another kind it changes nothing.
    if (c == 0xC2)
        return kind == ' ' ? kKindWord : kind;
    // strchr also finds the NUL that ends the list, so a NUL character has to be excluded first.
    if (c != 0 && std::strchr(kPunctuation, c) != nullptr) {
        if (kind == ' ')
            return kKindPunctuation;
        if ((kind == kKindMixed || kind == kKindNumber) && std::strchr(".,+-&*/%", c) != nullptr)
            return kind;
        if (kind == kKindWord && std::strchr(".'-/\"", c) != nullptr)
            return kind;
        return kind == kKindPunctuation ? kind : kKindMixed;
    }
    return kind;
}

} // namespace

// The key is the word followed directly by the sentence text from sentencePos, so one lookup can
// find both the word and a phrase that starts with it: "pomme" before " de terre" gives "pomme de
// terre". Call it again whenever wordText or sentencePos changes, as the key does not follow them.
// splitLetters affects only the text behind the word.
void BuildLookupKey(TranslationContext &context, bool splitLetters) {
    LexicalWork &work = context.lexical;
    work.wordLength = static_cast<std::int16_t>(std::strlen(work.wordText.data()));
    const int pos = work.sentencePos;
    const int length = context.chunk.sentenceLength;
    // One more than the remaining length is taken, to include the character right behind the
    // sentence. The clamp then keeps the copy inside the buffer, which requires pos to be at most
    // the buffer size less one.
    int n = length > pos + kFollowingText ? kFollowingText : length - pos + 1;
    n = std::clamp(n, 0, feframework::kSentenceBufferSize - 1 - pos);
    char following[kFollowingText + 2] = {};
    std::memcpy(following, context.sentenceText.get() + pos, static_cast<std::size_t>(n));
    if (splitLetters)
        SplitSpecialLetters(following, sizeof following);
    // The word, then as much of the text behind it as the key holds, written in place; the
    // key is zero behind its text.
    std::array<char, kLookupKeyLength + 1> &key = context.token.lookupKey;
    key.fill(0);
    const std::size_t word = strnlen(work.wordText.data(), kLookupKeyLength);
    std::memcpy(key.data(), work.wordText.data(), word);
    // The word has priority: the text behind it gets only the room the word leaves in the key.
    const std::size_t rest =
        std::min(strnlen(following, sizeof following), std::size_t{kLookupKeyLength} - word);
    std::memcpy(key.data() + word, following, rest);
}

// dictIndex goes in as the dictionary to start from and may come back changed. WordPath steps it
// to ask the next dictionary and sets it to 0 to begin again.
void LookupKey(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    LookupWord(context, context.token.lookupKey.data(), context.lookup.lookupRecord,
               context.lookup.extendedRecord, &work.phraseLength, &work.lookupAnswer,
               &work.dictIndex, &work.phraseDictIndex, 0);
}

// Works on what the last lookup left in the context. A phrase that would end beyond the sentence
// is not taken; the word's own record is added instead.
void AddFoundItem(TranslationContext &context) {
    if (FoundTermHook(context) != 0)
        return;
    if (context.lexical.phraseLength > 0 && context.token.phraseEnd <= context.chunk.sentenceLength)
        AddPhraseTerm(context, context.lookup.extendedRecord, &context.itemCount);
    else
        AddLookedUpTerm(context, context.lookup.lookupRecord, &context.itemCount);
}

// Rewrites wordText in place, so a key built earlier no longer matches the word; WordPath builds
// it anew after this call.
void NormalizeWord(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    NormalizeTokenCase(context, work.wordText.data(), &work.wordLength, &work.lookupAnswer,
                       &work.capitalMark);
}

namespace {

// TokenizeSentence has already added a literal term for the token, so leaving early when nothing
// is found still leaves the sign with an item.
void PunctuationPath(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    MarkPunctuationItem(context, context.itemCount, work.wordText.data(), &work.wordLength);
    BuildLookupKey(context, true);
    LookupKey(context);
    if (work.lookupAnswer == 0)
        return;
    NormalizeWord(context);
    if (RetryPhraseLookupBeforeAdding(context, context.token.lookupKey.data()) != 0)
        AddFoundItem(context);
}

bool StartsCapitalised(const char *word) {
    const auto *w = reinterpret_cast<const unsigned char *>(word);
    return IsUpper(w[0]) || (w[0] == '-' && w[1] != 0 && IsUpper(w[1]));
}

// A one-character word that the dictionaries do not hold goes to the single-letter rules (a
// capital vowel that belongs to the noun before it, a lone capital after a word in small
// letters), which read the sentence from the token's own character; a letter they leave
// becomes a literal item as any word not found.
bool TakeSingleLetter(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    // sentencePos stands behind the token here. The comparison with the character before it
    // confirms that the word is still the one the sentence shows, since case folding or a
    // respelling may have changed it.
    const std::int16_t after = work.sentencePos;
    if (work.wordLength != 1 || std::strlen(work.wordText.data()) != 1 || after < 1 ||
        context.sentenceText[static_cast<std::size_t>(after - 1)] !=
            static_cast<unsigned char>(work.wordText[0]))
        return false;
    work.sentencePos = static_cast<std::int16_t>(after - 1);
    if (HandleSingleLetterToken(context, 1) == 0) {
        work.sentencePos = after;
        return false;
    }
    // The rules may consume more text, but the position must not end up before the letter's end,
    // or TokenizeSentence would cut the same letter again.
    work.sentencePos = std::max(work.sentencePos, after);
    return true;
}

// Tries the readings of a word from the most literal to the most speculative, and the first that
// succeeds ends the search. First come the number sign and the abbreviation dot, then a
// capitalised word as written. The loop then takes the case-folded word: dictionaries, inflection,
// apostrophe, hyphen or slash, another capitalisation, prefix, and at last the next spelling
// variant, which starts the round again. When no variant is left, the word becomes a single-letter
// item or a literal.
void WordPath(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    char *word = work.wordText.data();
    const auto setBase = [&] { vocab32::CopyStringMax(word, work.baseForm.data(), kTokenLimit); };
    work.capitalMark = ' ';
    setBase();
    if (ZeroHookB(context) != 0 || JoinParenthesisedEnding(context) != 0 ||
        RecognizeNumberSign(context) != 0)
        return;
    if (AnalyzeAbbreviationDot(context, word, context.lookup.lookupRecord) != 0) {
        AddFoundItem(context);
        return;
    }
    // The steps above may have rewritten the word, and baseForm is the form that the later retries
    // and the final literal go back to.
    setBase();
    BuildLookupKey(context, true);
    if (LookupKeyHook(context) != 0) {
        AddFoundItem(context);
        return;
    }
    // The capitalised spelling is asked before the case is folded, so an entry found under
    // "Pierre" wins over one for "pierre".
    if (StartsCapitalised(word)) {
        LookupKey(context);
        if (work.lookupAnswer != 0 &&
            RetryPhraseLookupBeforeAdding(context, context.token.lookupKey.data()) != 0) {
            NormalizeWord(context);
            AddFoundItem(context);
            return;
        }
        if (AnalyzeInflectedForm(context, word, 0) != 0) {
            NormalizeWord(context);
            AddFoundItem(context);
            return;
        }
    }
    // AnalyzeInflectedForm was given the word itself and may have left it altered, so the folding
    // starts from the saved form.
    vocab32::CopyStringMax(work.baseForm.data(), word, kTokenLimit);
    work.wordLength = static_cast<std::int16_t>(std::strlen(word));
    NormalizeWord(context);
    BuildLookupKey(context, true);
    // Shared by both capitalisation retries below, so at most one of them runs, and only once;
    // without it the loop could repeat the same lookup without end.
    bool retried = false;
    for (;;) {
        LookupKey(context);
        if (work.lookupAnswer != 0) {
            if (RetryPhraseLookupBeforeAdding(context, context.token.lookupKey.data()) != 0) {
                AddFoundItem(context);
                return;
            }
            // The answer was refused by the phrase check, so the next dictionary is asked with the
            // same key. A negative index means there is none to step to, and the word goes on to
            // the analyses below.
            if (work.dictIndex >= 0) {
                ++work.dictIndex;
                continue;
            }
        }
        if (AnalyzeInflectedForm(context, word, 0) != 0) {
            AddFoundItem(context);
            return;
        }
        // Three outcomes: a shortened word is added from the lookup fields like any found word,
        // any other split ends the path with nothing more to add, and kNotSplit lets the search go
        // on.
        const std::int16_t elided = SplitAtApostrophe(context);
        if (elided == kShortened) {
            AddFoundItem(context);
            return;
        }
        if (elided != kNotSplit || ZeroHookC(context) != 0)
            return;
        const bool hyphen = std::strchr(word, '-') != nullptr && SplitAtHyphen(context) != 0;
        if (hyphen || (std::strchr(word, '/') != nullptr && SplitSlashToken(context) != 0)) {
            // itemCount is read after the split, which may have moved it, so the marks go to the
            // item that is current now. A word with both signs is marked '-' if the hyphen split
            // succeeded.
            if (feframework::Term *split = context.lexColl->TermAt(context.itemCount)) {
                split->codes[29] = work.capitalMark;
                split->codes[27] = hyphen ? '-' : '/';
            }
            return;
        }
        if (CapitalRetryHook(context, word) != 0)
            return;
        // If folding changed nothing, a retry would only repeat the lookup that has just failed.
        const bool differs = std::strcmp(word, work.baseForm.data()) != 0;
        // With these marks only the first letter is raised again: "PARIS" folded to "paris" is
        // retried as "Paris". With any other mark the saved form is retried in full.
        if ((work.capitalMark == 'C' || work.capitalMark == '2') && !retried && differs) {
            word[0] = static_cast<char>(ToUpperOem(context, static_cast<unsigned char>(word[0])));
            BuildLookupKey(context, false);
            retried = true;
            continue;
        }
        if (work.capitalMark != ' ' && !retried && differs) {
            vocab32::CopyStringMax(work.baseForm.data(), word, kTokenLimit);
            BuildLookupKey(context, false);
            retried = true;
            continue;
        }
        if (StripPrefixAndLookup(context, word, context.lookup.lookupRecord) != 0) {
            AddFoundItem(context);
            return;
        }
        work.wordLength = static_cast<std::int16_t>(std::strlen(word));
        // The second folding writes its mark here, so that capitalMark keeps the value found for
        // the word as it stood in the sentence.
        char scratchMark = ' ';
        NormalizeTokenCase(context, word, &work.wordLength, &work.lookupAnswer, &scratchMark);
        if (StripPrefixAndLookup(context, word, context.lookup.lookupRecord) != 0) {
            AddFoundItem(context);
            return;
        }
        // Zero means that the variants are used up, which is what finally ends the loop. Otherwise
        // the word now holds the next spelling, and variantCopy is moved on with it so that the
        // two stay in step.
        if (NextSpellingVariant(context, word) == 0) {
            vocab32::CopyStringMax(work.baseForm.data(), word, kTokenLimit);
            if (!TakeSingleLetter(context))
                AddLiteralTerm(context, word);
            return;
        }
        // The next spelling is looked up from the first dictionary on.
        NextSpellingVariant(context, context.token.variantCopy.data());
        work.dictIndex = 0;
        BuildLookupKey(context, true);
    }
}

// The next word behind a phrase: at most 10 characters up to a blank.
void NextWordBehind(const TranslationContext &context, std::int16_t from, char *out) {
    // A start at or behind the sentence's end gives an empty text.
    int p = from;
    int n = 0;
    while (n < kNextWordLength && p < context.chunk.sentenceLength &&
           context.sentenceText[static_cast<std::size_t>(p)] != ' ')
        out[n++] = static_cast<char>(context.sentenceText[static_cast<std::size_t>(p++)]);
    out[n] = 0;
}

// The record is taken by value because its phrase text is edited here and because the new lookup
// below overwrites the shared record that callers pass in.
void AddPhraseTermAt(TranslationContext &context, ExtendedLookupRecord record, std::int16_t *index,
                     int depth) {
    LexicalWork &work = context.lexical;
    const std::int16_t from = static_cast<std::int16_t>(
        SkipBlanks(context, std::max(work.sentencePos, context.token.phraseEnd)) +
        work.phraseLength);
    char next[kNextWordLength + 1];
    NextWordBehind(context, from, next);
    // Removes a leading "{", its digits and one blank. For "{12 de terre" n becomes 4, "de terre"
    // remains, and phraseLength drops by 4 because it counted the prefix too. The move includes
    // the ending NUL.
    if (record.PhraseText[0] == '{') {
        std::size_t n = 1;
        while (record.PhraseText[n] >= '0' && record.PhraseText[n] <= '9')
            ++n;
        if (record.PhraseText[n] == ' ')
            ++n;
        std::memmove(record.PhraseText, record.PhraseText + n,
                     std::strlen(record.PhraseText) - n + 1);
        work.phraseLength = static_cast<std::int16_t>(work.phraseLength - static_cast<int>(n));
    }
    if (CheckPhraseContinuation(context, &work.phraseLength, record, 0) != 0) {
        AddTermFromLookupPair(context, context.lookup.lookupRecord, record, *index);
        feframework::Term *term = context.lexColl->TermAt(context.itemCount);
        // The base form of an accepted phrase is extended by the word that follows the phrase,
        // then cut to the token limit.
        if (term != nullptr) {
            char base[2 * feframework::kWordTextLength + 2] = {};
            std::strcpy(base, term->baseForm.data());
            std::strcat(base, next);
            vocab32::CopyStringMax(base, term->baseForm.data(), kTokenLimit);
        }
        return;
    }
    // The phrase is looked up again: the word's text without blanks and the phrase's span of
    // the sentence. An endless chain of rejected phrases stops after ten levels.
    if (depth >= kPhraseRelookupDepth) {
        AddLiteralTerm(context, work.wordText.data());
        return;
    }
    work.dictIndex = 0;
    // With the text "pomme", sentencePos on the blank behind it and a phraseLength of 3, the key
    // for " de terre" is "pomme de". The continuation check may have changed phraseLength, so the
    // key can be shorter than the one that gave the rejected phrase.
    char key[kLookupKeyLength + 1] = {};
    std::size_t k = 0;
    for (const char *c = context.lookup.lookupRecord.Text; *c != 0 && k < kLookupKeyLength; ++c)
        if (*c != ' ')
            key[k++] = *c;
    for (int p = work.sentencePos; p < work.sentencePos + work.phraseLength &&
                                   p < context.chunk.sentenceLength && k < kLookupKeyLength;
         ++p)
        key[k++] = static_cast<char>(context.sentenceText[static_cast<std::size_t>(p)]);
    LookupWord(context, key, context.lookup.lookupRecord, context.lookup.extendedRecord,
               &work.phraseLength, &work.lookupAnswer, &work.dictIndex, &work.phraseDictIndex, 0);
    // No answer leaves the literal word, an answer without a phrase adds the single word, and
    // another phrase goes through the same check one level deeper.
    if (work.lookupAnswer == 0)
        AddLiteralTerm(context, work.wordText.data());
    else if (work.phraseLength == 0)
        AddLookedUpTerm(context, context.lookup.lookupRecord, index);
    else
        AddPhraseTermAt(context, context.lookup.extendedRecord, index, depth + 1);
}

} // namespace

// Returns the sentence length when only blanks remain, which callers take as the end. A negative
// position counts as 0. Only the blank, carriage return and line feed are skipped; a tab is left
// to become part of a token.
std::int16_t SkipBlanks(const TranslationContext &context, std::int16_t position) {
    const std::int16_t length = context.chunk.sentenceLength;
    for (std::int16_t p = std::max<std::int16_t>(position, 0); p < length; ++p) {
        const unsigned char c = context.sentenceText[static_cast<std::size_t>(p)];
        if (c != ' ' && c != '\r' && c != '\n')
            return p;
    }
    return length;
}

void ClearGroupTable(TranslationContext &context) {
    context.groups = GroupTable{};
}

void ResetSentenceState(TranslationContext &context) {
    context.lexical.sentencePos = 0;
    context.token.phraseEnd = 0;
    context.itemCount = 0;
    context.token.openQuote = 0;
    context.token.openSingleQuote = 0;
    context.token.openBracket = 0;
    context.token.preSyntaxDone = 0;
    // -1 says that the whole sentence was read; TokenizeSentence stores the position of the first
    // unread token here when the chunk is full.
    context.token.stoppedAt = -1;
    ClearGroupTable(context);
}

// Clears what belongs to one token, before each token is read. Open quotes and brackets are left
// alone because they span tokens, and wordText, wordLength and tokenKind are left to CutToken,
// which sets them itself.
void ResetTokenState(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    TokenState &token = context.token;
    work.capitalMark = ' ';
    context.lookup.phraseFlag = 0;
    token.quoteState = 0;
    work.dictIndex = 0;
    work.lookupAnswer = 0;
    token.fletParadigm = 0;
    context.lookup.repeatLookupFlag = 0;
    token.tokenClassCode = 0;
    token.specialTokenCode = 0;
    work.baseForm2.fill(0);
    token.endingClass = ' ';
    token.endingSubclass = ' ';
    token.endingRecoded = 0;
    token.accentedCapital = 0;
}

// Cuts the token at *position and leaves *position on the blank or character behind it. A start on
// a blank or outside the sentence gives an empty token of kind ' ' and length 0. It can change the
// sentence as well, by turning a character into an apostrophe or putting in a blank, and then
// sentenceLength grows.
void CutToken(TranslationContext &context, char *token, char *kind, std::int16_t *length,
              std::int16_t *position) {
    unsigned char *text = context.sentenceText.get();
    std::int16_t &sentenceLength = context.chunk.sentenceLength;
    *length = 0;
    *kind = ' ';
    token[0] = 0;
    if (*position < 0 || *position > sentenceLength || text[*position] == ' ')
        return;
    int n = 0;
    while (*position != sentenceLength + 1) {
        const unsigned char c = text[*position];
        *kind = NextKind(context, *kind, c);
        // Written into the sentence and not just the token, so that later steps reading the
        // sentence see the apostrophe too.
        if (c == 0xC2 && *kind == kKindWord)
            text[*position] = '\'';
        ++*length;
        bool mustEnd = false;
        // A placeholder glued to the text before it must not be split by the length limit. With 33
        // letters before "AZJQ12X", length is 34 and count 7; 41 reaches the limit, so the token
        // ends here and the placeholder starts the next one whole.
        if (*position + 4 <= sentenceLength && std::memcmp(text + *position, "AZJQ", 4) == 0 &&
            (*position == 0 || text[*position - 1] != ' ')) {
            int count = 4;
            for (int p = *position + 4; p < sentenceLength; ++p) {
                ++count;
                if (text[p] == 'X')
                    break;
            }
            mustEnd = count + *length >= kTokenLimit;
        }
        if (*length < kTokenLimit && !mustEnd) {
            token[n++] = static_cast<char>(text[*position]);
            token[n] = 0;
        } else {
            // The rest of the word is the next token: a blank goes in before it, while the
            // buffer has room for one more character.
            if (*position <= sentenceLength &&
                sentenceLength + 2 < feframework::kSentenceBufferSize) {
                // Moves the rest together with the character at sentenceLength: cutting at 39 in a
                // sentence of 50 shifts the characters 39 to 50 up by one and makes the length 51.
                // The position map has to record the same insertion to stay in line with the text.
                std::memmove(text + *position + 1, text + *position,
                             static_cast<std::size_t>(sentenceLength - *position + 1));
                text[*position] = ' ';
                ++sentenceLength;
                if (context.positionMap != nullptr)
                    context.positionMap->InsertBlank(*position);
            }
            *kind = kKindCut;
            --*length;
            break;
        }
        ++*position;
        if (text[*position] == ' ')
            break;
    }
    *length = static_cast<std::int16_t>(n);
    // NextKind made such a token mixed, as it goes from punctuation to letters; "-ce" or "/mois"
    // is a word all the same. A second sign inside, as in "-t-il", keeps the kind it had.
    if (n >= 2 && std::strchr("/-.", token[0]) != nullptr) {
        bool letters = true;
        for (int i = 1; i < n; ++i)
            letters =
                letters && (IsLetter(static_cast<unsigned char>(token[i])) || token[i] == '\'');
        if (letters)
            *kind = kKindWord;
    }
    // A lone "&" or "#" is left as it is, which ReadAmpersandAsEt relies on. "R&D" becomes "R*D"
    // in the token, while the sentence keeps its "&".
    if (n > 1)
        for (int i = 0; i < n; ++i)
            if (token[i] == '&' || token[i] == '#')
                token[i] = '*';
    vocab32::CopyStringMax(token, context.token.cutCopy.data(), kTokenLimit);
    if (context.token.hookResult == 1 &&
        TokenTextHook(context, context.token.cutCopy.data(), token, kTokenLimit) == 1)
        *length = static_cast<std::int16_t>(std::strlen(token));
    vocab32::CopyStringMax(token, context.token.variantCopy.data(), kTokenLimit);
}

void AddTermFromHostMatch(TranslationContext &context, std::uint8_t n, const LookupRecord &record) {
    context.lexical.sentencePos = static_cast<std::int16_t>(context.lexical.sentencePos + n);
    LookupRecord copy = record;
    const auto *t = reinterpret_cast<const unsigned char *>(copy.Translation);
    // The capital mark follows the English text: "Paris" gets 'L', "NATO" gets 'C', and "UN" stays
    // 'L' because 'C' needs more than two characters.
    if (IsUpper(t[0])) {
        copy.Codes[29] = 'L';
        if (std::strlen(copy.Translation) > 2 && IsUpper(t[1]))
            copy.Codes[29] = 'C';
    }
    AddTermFromLookup(context, copy, context.itemCount);
}

// Turns the sentence into items, one pass of the loop per token. A placeholder or a host phrase is
// taken whole; other text is cut, given a literal term and then handed to the path of its kind,
// which works on the item at itemCount. Each way through the loop has to move sentencePos forward,
// or the same text would be read again.
void TokenizeSentence(TranslationContext &context) {
    ResetSentenceState(context);
    LexicalWork &work = context.lexical;
    // Held by reference because CutToken lengthens the sentence when it puts in a blank; with a
    // copy the loop would stop before the last characters.
    const std::int16_t &length = context.chunk.sentenceLength;
    if (length <= 0)
        return;
    context.token.hookResult =
        static_cast<std::int16_t>(SentenceHook(context, context.sentenceText.get(), length));
    while (work.sentencePos < length) {
        // Counted up before the token is known, since the steps below add their terms at
        // itemCount; both early exits take it back.
        ++context.itemCount;
        work.sentencePos = SkipBlanks(context, work.sentencePos);
        if (work.sentencePos >= length) {
            // Blanks at the end make no item.
            --context.itemCount;
            break;
        }
        if (context.itemCount > kMostTokens) {
            // The chunk holds its items; the text from here is the next chunk's.
            --context.itemCount;
            context.token.stoppedAt = work.sentencePos;
            return;
        }
        ResetTokenState(context);
        if (AddPlaceholderItem(context) != 0)
            continue;
        const unsigned char *at = context.sentenceText.get() + work.sentencePos;
        const auto hostLength = static_cast<std::uint8_t>(tvframe::HostTokenLength(
            context.host, at, static_cast<std::int16_t>(length - work.sentencePos + 1)));
        if (hostLength > 0) {
            const int n = std::min({int{hostLength}, kTokenLimit, length - work.sentencePos});
            std::memcpy(work.wordText.data(), at, static_cast<std::size_t>(n));
            work.wordText[static_cast<std::size_t>(n)] = 0;
            tvframe::UnpackedEntry entry{};
            // Without a host entry nothing has been consumed yet, and CutToken below overwrites
            // wordText with the ordinary token.
            if (tvframe::HostLookupPhrase(context.host, work.wordText.data(), entry) != 0) {
                vocab32::CopyStringMax(work.wordText.data(), work.baseForm.data(), kTokenLimit);
                LookupRecord record;
                LookupRecordFromHostEntry(entry, record);
                AddTermFromHostMatch(context, hostLength, record);
                continue;
            }
        }
        CutToken(context, work.wordText.data(), &work.tokenKind, &work.wordLength,
                 &work.sentencePos);
        vocab32::CopyStringMax(work.wordText.data(), work.baseForm.data(), kTokenLimit);
        if (ZeroHookA(context) != 0)
            continue;
        ResolveTokenQuotes(context);
        ReadAmpersandAsEt(context);
        // The literal term goes in first, so a token has an item even when its path finds nothing
        // or its kind has no path.
        ResetLookupRecord(context, work.wordText.data());
        AddTermFromLookup(context, context.lookup.lookupRecord, context.itemCount);
        switch (work.tokenKind) {
        case kKindGraphic:
            MarkGraphicItem(context);
            break;
        case kKindPunctuation:
            PunctuationPath(context);
            break;
        case kKindWord:
            WordPath(context);
            break;
        case kKindNumber:
            RunNumberPath(context);
            break;
        case kKindMixed:
            // A true answer hands the mixed token on to be treated as a word.
            if (RunMixedPath(context))
                WordPath(context);
            break;
        default:
            break;
        }
    }
    work.baseForm.fill(0);
}

// Adds the term and then checks it; if the check answers 0, the base form is added as a literal at
// the same index, and that call's result is returned. The record is a copy because the dot check
// edits it.
int AddLookedUpTerm(TranslationContext &context, LookupRecord record, std::int16_t *index) {
    CheckAbbreviationDot(context, &record);
    const int added = AddTermFromLookup(context, record, *index);
    if (PostCheckLookedUpTerm(context) != 0)
        return added;
    ResetLookupRecord(context, context.lexical.baseForm.data());
    return AddTermFromLookup(context, context.lookup.lookupRecord, *index);
}

void AddPhraseTerm(TranslationContext &context, ExtendedLookupRecord record, std::int16_t *index) {
    AddPhraseTermAt(context, record, index, 0);
}

void CheckAbbreviationDot(TranslationContext &context, LookupRecord *record) {
    static constexpr feframework::AbbreviationDotRule kRule{&IsUpper, 'a'};
    feframework::AbsorbAbbreviationDotIn(context, record->Codes, record->Translation, kRule);
}

// The key is the word alone, without the text behind it that BuildLookupKey would add. The search
// starts at whatever dictIndex holds, so a caller that wants all dictionaries asked sets it to 0
// first.
void LookupCurrentWord(TranslationContext &context) {
    LexicalWork &work = context.lexical;
    vocab32::CopyStringMax(work.wordText.data(), context.token.lookupKey.data(), kLookupKeyLength);
    LookupKey(context);
}

} // namespace fexlat
