// The lexical loop: cuts the chunk's tokens one by one, makes a provisional
// fixed-text node for each and hands it to the recognisers chosen by its
// class letter. The order of trial is the design: a host token beats the
// dictionary, the dictionary beats morphology, and compounds are tried only
// for words neither knew.
#include "lexical_loop.h"
#include "code_positions.h"

#include "chunk_cutter.h"
#include "dict_lookup.h"
#include "rupair_names.h"

#include "lexical_stage.h"
#include "recognizers.h"
#include "tokens.h"
#include "tvframe/host_link.h"
#include "word_nodes.h"

#include "rupair/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// Caps how much chunk text after a token BuildLookupText appends, and so how far past its first
// word a phrase can be seen by the lookup.
constexpr int kLookAheadWindow = 54;

char *Token(TranslationContext &context) {
    return context.lexical.tokenText.data();
}

void CopyField(const char *from, std::array<char, kTokenTextSize> &to) {
    rupair::CopyString(from, to.data(), kTokenTextSize - 1);
}

// Puts back the spelling that the last CopyField into surfaceText saved. The case mark set by
// FoldCase is not undone, and the retry test in Word relies on that.
void RestoreSurface(TranslationContext &context) {
    CopyField(context.lexical.surfaceText.data(), context.lexical.tokenText);
}

void FoldCase(TranslationContext &context) {
    FoldTokenCase(Token(context), static_cast<std::int16_t>(std::strlen(Token(context))),
                  context.lexical.wordFound, context.lexical.caseMark);
}

// lookupText = the token and the buffer from scanPosition (the blank after it on).
void BuildLookupText(TranslationContext &context) {
    // The length is measured again because folding or restoring may have changed the token since
    // it was classified.
    context.lexical.tokenLength = static_cast<std::int16_t>(std::strlen(Token(context)));
    // With a chunk length of 100 and the scan at 20, 80 characters remain and the cap cuts them to
    // 54. With the scan at 90, window is 11 and available is 10, so 10 are appended. Both values
    // stop at zero, so a scan position past the end appends nothing.
    const int window = std::clamp<int>(context.chunk.chunkLength - context.lexical.scanPosition + 1,
                                       0, kLookAheadWindow);
    const int available = std::max(0, context.chunk.chunkLength - context.lexical.scanPosition);
    char *lookup = context.lexical.lookupText.data();
    rupair::CopyString(Token(context), lookup, kLookupTextLength);
    rupair::AppendSubstring(
        reinterpret_cast<const char *>(context.SentenceText()), context.lexical.scanPosition,
        static_cast<std::int16_t>(std::min(window, available)), lookup, kLookupTextLength);
}

// Success is read back from wordFound. The entry, phrase, phrase length and dictionary indexes are
// overwritten on the way, and MakeNode works from what the last call left there.
bool Lookup(TranslationContext &context, const char *text) {
    LookupWord(context, text, context.lexical.currentEntry, context.lexical.currentPhrase,
               context.lexical.phraseLength, context.lexical.wordFound, context.lexical.dictIndex,
               context.lexical.lastDictIndex);
    return context.lexical.wordFound != 0;
}

// The phrase wins only when its length is positive and nextTokenPosition still lies within the
// chunk; otherwise the node is built from the single word's entry.
void MakeNode(TranslationContext &context) {
    if (context.lexical.phraseLength > 0 &&
        context.lexical.nextTokenPosition <= context.chunk.chunkLength)
        MakePhraseNode(context, context.lexical.currentPhrase, &context.itemCount);
    else
        MakeWordNode(context, context.lexical.currentEntry, &context.itemCount);
}

rupair::WordNode *CurrentNode(TranslationContext &context) {
    return context.wordList ? context.wordList->Node(context.itemCount) : nullptr;
}

void Punctuation(TranslationContext &context) {
    // The node OneToken made is marked before the lookup, so when nothing is found the early
    // return leaves a finished punctuation node behind.
    MarkPunctuationNode(context, context.itemCount, Token(context), context.lexical.tokenLength);
    BuildLookupText(context);
    if (!Lookup(context, context.lexical.lookupText.data()))
        return;
    FoldCase(context);
    CheckPhraseMatch(context, context.lexical.lookupText.data());
    MakeNode(context);
}

void Number(TranslationContext &context) {
    PrepareNumberEntry(context);
    if (DollarAmountToken(context) != 0)
        return;
    MarkNumberSeparators(context);
    SetNumberAgreementDigit(context);
    // The node is added last because it is built from currentEntry as the steps above leave it.
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
}

void Mixed(TranslationContext &context) {
    ReplaceVariantSeparators(context);
    // Saved after the separators were replaced, so each RestoreSurface below returns to the token
    // with its new separators, not to the text of the chunk.
    CopyField(Token(context), context.lexical.surfaceText);
    // Only the token itself is looked up here, without the text that follows it, unlike in
    // Punctuation and Word.
    if (Lookup(context, Token(context))) {
        MakeNode(context);
        return;
    }
    FoldCase(context);
    if (OrdinalNumberToken(context) != 0) {
        AddWordNode(context, context.lexical.currentEntry, context.itemCount);
        return;
    }
    // The ordinal test ran on folded text. The measure and unit rules start again from the written
    // letter case, and the measure rule folds its parts itself.
    RestoreSurface(context);
    if (ApplyMeasurePhraseRule(context) != 0)
        return;
    if (AnalyzeUnitSuffixToken(context) != 0) {
        AddWordNode(context, context.lexical.currentEntry, context.itemCount);
        return;
    }
    FoldCase(context);
    if (DottedWordToken(context) != 0)
        return;
    // The answer is not tested: this is the last trial, and a node is added from currentEntry
    // whether or not a possessive was recognised.
    NumberPossessiveToken(context);
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
}

// Recognises ASCII capitals only. "Based" and "-Based" qualify, while "-", "-5" and an empty token
// do not.
bool StartsCapitalised(const char *t) {
    const auto capital = [](char c) { return c >= 'A' && c <= 'Z'; };
    return capital(t[0]) || (t[0] == '-' && t[1] != 0 && capital(t[1]));
}

// Marks the node that itemCount names after the compound analysis has returned, so it must be
// called after that analysis and not before.
void MarkCompound(TranslationContext &context, char mark) {
    if (rupair::WordNode *node = CurrentNode(context)) {
        node->codeString[kCodeCaseMark] = context.lexical.caseMark;
        node->codeString[kCodeSecondClass] = mark;
    }
}

// A capitalised word whose small spelling is an entry of its own ("Does", "Goes") is that
// entry, with its phrases ("Does she have a"), rather than the ending analysis of the word as
// written ("Do" + "es"). The lookup leaves the loop's state as it found it.
bool FoldedIsEntry(TranslationContext &context) {
    // The whole state is copied because folding changes the token and case mark, and the lookup
    // changes the entry, phrase and dictionary indexes.
    const LexicalState saved = context.lexical;
    FoldCase(context);
    const bool found = Lookup(context, Token(context));
    context.lexical = saved;
    return found;
}

void Word(TranslationContext &context) {
    // Blank means that folding has left no mark on this token; a value kept from the previous
    // token would mislead the retry test in the loop below.
    context.lexical.caseMark = ' ';
    CopyField(Token(context), context.lexical.surfaceText);
    // The trials stop at the first that answers nonzero, and no node is made here for it.
    // AbbreviationLookup below differs: it fills currentEntry and needs MakeNode.
    if (RomanNumeralToken(context) != 0 || BracketedPluralToken(context) != 0 ||
        (std::strlen(Token(context)) == 1 && AnalyzeSingleLetterWord(context) != 0) ||
        AnalyzeNumberSignNo(context) != 0)
        return;
    if (AbbreviationLookup(context, Token(context), context.lexical.currentEntry) != 0) {
        MakeNode(context);
        return;
    }
    RestoreSurface(context);
    BuildLookupText(context);
    if (StartsCapitalised(Token(context))) {
        if (Lookup(context, context.lexical.lookupText.data())) {
            // Folding comes after the hit and changes only the token and its mark. The lookup text
            // was built earlier, so the phrase check still sees the capital letters as written.
            FoldCase(context);
            CheckPhraseMatch(context, context.lexical.lookupText.data());
            MakeNode(context);
            return;
        }
        if (!FoldedIsEntry(context) && AnalyzeEnglishSuffix(context, Token(context)) != 0) {
            CheckPhraseMatch(context, context.lexical.lookupText.data());
            MakeNode(context);
            return;
        }
    }
    RestoreSurface(context);
    FoldCase(context);
    BuildLookupText(context);
    bool retried = false;
    // Runs at most twice: first with the folded spelling, then once more with the written one.
    // Each pass tries dictionary, endings, hyphen compound and slash compound in that order, and
    // the first success ends the analysis.
    for (;;) {
        if (Lookup(context, context.lexical.lookupText.data())) {
            CheckPhraseMatch(context, context.lexical.lookupText.data());
            MakeNode(context);
            return;
        }
        if (AnalyzeEnglishSuffix(context, Token(context)) != 0) {
            MakeNode(context);
            return;
        }
        if (std::strchr(Token(context), '-') != nullptr && AnalyzeHyphenCompound(context) != 0) {
            MarkCompound(context, '-');
            return;
        }
        if (std::strchr(Token(context), '/') != nullptr && AnalyzeSlashCompound(context) != 0) {
            MarkCompound(context, '/');
            return;
        }
        // A second pass is worth making only when folding set a mark and really changed the
        // spelling. For a word such as "table", already in small letters, surface and token are
        // equal and the loop ends after one pass.
        if (context.lexical.caseMark == ' ' || retried ||
            std::strcmp(context.lexical.surfaceText.data(), Token(context)) == 0)
            break;
        RestoreSurface(context);
        BuildLookupText(context);
        retried = true;
    }
    if (AnalyzePrefixedWord(context, Token(context), context.lexical.currentEntry) != 0) {
        MakeNode(context);
        return;
    }
    // Takes the mark of this extra folding, so that the caseMark set by the first folding stays in
    // force for the node.
    char discarded = ' ';
    FoldTokenCase(Token(context), static_cast<std::int16_t>(std::strlen(Token(context))),
                  context.lexical.wordFound, discarded);
    if (AnalyzePrefixedWord(context, Token(context), context.lexical.currentEntry) != 0) {
        MakeNode(context);
        return;
    }
    // An unknown word goes into its node in the spelling of the sentence, not in the folded one
    // left by the prefix trial.
    RestoreSurface(context);
    MakeUnknownWordNode(context);
}

// A host tag: the run up to the next blank becomes one node whose code
// begins with the tag's code text. Answers true when the token was a tag.
bool HostTag(TranslationContext &context) {
    const unsigned char *text = context.SentenceText() + context.lexical.scanPosition;
    const int remaining = context.chunk.chunkLength - context.lexical.scanPosition;
    char codeText[kCodeLength + 1];
    if (ParseHostTag(std::span<const unsigned char>(text, remaining), codeText) < 0)
        return false;
    int run = 0;
    while (run < remaining && text[run] != ' ')
        ++run;
    // Only the copy in the token is cut to the entry's word length. MakeHostTokenNode still gets
    // the full run, so a long tag is not split into a second token.
    const int kept = std::min(run, kEntryWordLength);
    std::memcpy(Token(context), text, kept);
    Token(context)[kept] = 0;
    MakeDefaultEntry(context, Token(context));
    const int codeLength = std::min<int>(std::strlen(codeText), kCodeLength);
    // Laid over the default entry after it is made: a code text shorter than kCodeLength replaces
    // the beginning, and the default code remains behind it.
    std::memcpy(context.lexical.currentEntry.code, codeText, codeLength);
    MakeHostTokenNode(context, run, context.lexical.currentEntry);
    return true;
}

bool HostToken(TranslationContext &context, int remaining) {
    // The low 8 bits of the answer are the host token's length.
    const int n =
        static_cast<int>(tvframe::HostTokenLength(
                             context.host, context.SentenceText() + context.lexical.scanPosition,
                             static_cast<std::int16_t>(remaining)) &
                         0xFF);
    if (n <= 0)
        return false;
    // The host was told of one character more than the chunk has left, so its answer can exceed
    // the real text and the copy has to be limited again.
    const int available = context.chunk.chunkLength - context.lexical.scanPosition;
    const int kept = std::min({n, kEntryWordLength, available});
    std::memcpy(Token(context), context.SentenceText() + context.lexical.scanPosition, kept);
    Token(context)[kept] = 0;
    // The host lookup writes into a copy, so a refusal leaves currentEntry as it was for the
    // ordinary path.
    UnpackedEntry hostEntry = context.lexical.currentEntry;
    if (tvframe::HostLookupPhrase(context.host, Token(context), hostEntry) == 0)
        return false;
    MakeHostTokenNode(context, n, hostEntry);
    return true;
}

// Moves the untaken rest of the chunk in front of the carried text, so that
// the next chunk begins with it.
void CarryRest(TranslationContext &context) {
    const int from = context.lexical.scanPosition;
    const int rest = context.chunk.chunkLength - from;
    if (rest <= 0)
        return;
    CarryUntakenText(context, from);
}

void OneToken(TranslationContext &context) {
    const int remaining = context.chunk.chunkLength - context.lexical.scanPosition + 1;
    ClearPerTokenState(context);
    if (HostTag(context))
        return;
    if (HostToken(context, remaining))
        return;
    ClassifyToken(context, Token(context), context.lexical.tokenClassLetter,
                  context.lexical.tokenLength, context.lexical.scanPosition);
    // Saved before the ampersand replacement, so surfaceText holds the token as it was classified.
    CopyField(Token(context), context.lexical.surfaceText);
    if (RecognizeListMarker(context) != 0)
        return;
    NoteTokenQuotes(context);
    ReplaceAmpersandToken(Token(context), context.lexical.tokenClassLetter,
                          context.lexical.tokenLength);
    MakeDefaultEntry(context, Token(context));
    // From here on the item has a node. A handler that finds nothing better can simply return, and
    // a class letter without a case below keeps this fixed-text reading.
    AddWordNode(context, context.lexical.currentEntry, context.itemCount);
    switch (context.lexical.tokenClassLetter) {
    case 'G':
        MarkPseudoGraphicNode(context);
        break;
    case 'Z':
        Punctuation(context);
        break;
    case 'H':
        Number(context);
        break;
    case 'N':
        Mixed(context);
        break;
    case 'W':
        Word(context);
        break;
    default:
        break;
    }
}

} // namespace

void AnalyzeWords(TranslationContext &context) {
    // Comes before the early return, so an empty chunk also starts from a clean token state.
    ResetTokenState(context);
    if (context.chunk.chunkLength <= 0 || !context.wordList)
        return;
    while (context.lexical.scanPosition < context.chunk.chunkLength) {
        context.lexical.scanPosition = SkipBlanks(context, context.lexical.scanPosition);
        if (context.lexical.scanPosition >= context.chunk.chunkLength)
            break;
        // The list is full while text remains. Blanks have already been skipped, so the text
        // carried to the next chunk begins with the first untaken token.
        if (context.itemCount + 1 > kMaxChunkWords) {
            CarryRest(context);
            return;
        }
        ++context.itemCount;
        const std::int16_t before = context.lexical.scanPosition;
        OneToken(context);
        // Every token moves the scan on; a recogniser that took nothing
        // cannot hold the loop.
        if (context.lexical.scanPosition <= before)
            context.lexical.scanPosition = static_cast<std::int16_t>(before + 1);
        context.lexical.scanPosition =
            std::min(context.lexical.scanPosition, context.chunk.chunkLength);
        // Lowers the count when a token ended without a node. With six nodes in the list and
        // itemCount at 7, it returns to 6, and the next token takes number 7 without leaving a
        // gap.
        if (context.wordList->GetCount() < context.itemCount)
            context.itemCount = context.wordList->GetCount();
    }
    context.lexical.surfaceText[0] = 0;
}

} // namespace erxlat
