// The French engines' part of the per-call loop (tvframe/driver.h) and the queries beside
// it. The loop asks the host for its options, copies the request's text, then per chunk: the
// next normalised chunk, a new word list, the engine's stages in their fixed order, the
// items, the output; the frame sends the alignment and the text.
//
// An engine passes its stages in as a struct Steps:
//   using Context = ...;                     // derives from ContextBase
//   static void NextChunk(Context &, const char *inputCopy, std::int32_t length);
//   static void TokenizeSentence(Context &);
//   static void RegisterTermSpans(Context &);
//   static void RunPreSyntaxPasses(Context &);
//   static void RunClauseAnalysis(Context &);
//   static void FactorVariants(Context &);
//   static void FillSentenceItems(LexColl &, std::int16_t &itemCount);
//   static void BindSentenceItems(Context &);
//   static void FormOutputVariants(Context &);
//   static void AssembleOutput(Context &, std::int32_t &outputLength); // fills outputText
// and, for IsInDict:
//   static void LookupWord(Context &);        // the lexical work fields; sets lookupAnswer
//   static int AnalyzeInflectedForm(Context &, char *word, int mode);
//   static void NormalizeTokenCase(Context &, char *word); // lowers it, sets capitalMark
// An engine that reads titles by rules of its own also gives
//   static int IsTitleText(const char *text, std::int32_t length);
#pragma once

#include "feframework/chunk_sending.h"
#include "feframework/context.h"

#include "tvframe/driver.h"

#include <cstdint>
#include <cstring>

namespace feframework {

// 1 when the text reads like a title: its capitalised words at least as many as the others.
int IsTitleText(const char *text, std::int32_t length);
// An engine's own reading of a title.
using TitleTest = int (*)(const char *text, std::int32_t length);

// The start of a call after the options: first chunk, the map reset, the input copy (a
// length that reads as negative in 16 bits is taken as 32747, and the copy stops at a zero
// byte) and the title flag by the title test.
void BeginFrenchCall(ContextBase &context, TitleTest isTitle = IsTitleText);
// Copies a length-prefixed text of at most 255 characters into a length-prefixed
// destination of 256 bytes; the source is not changed.
std::int32_t TransliterationWorker(const unsigned char *source, unsigned char *destination);
// No string option is set.
int QueryStringOption(ContextBase &context, const char *name, const char *value);
// The paradigm's class letter ('n', 'a', 'v', else '?') and that class's base.
using ParadigmClassStep = char (*)(std::int16_t paradigm, std::int16_t &base);
// The variants of a Term of the word list, one line each, into traceText.
const char *DumpLexColl(ContextBase &context, std::int16_t termIndex,
                        ParadigmClassStep paradigmClass);
// Stores the byte at the destination; 0.
int StoreByte(ContextBase &context, unsigned char value, unsigned char *destination);

template <class Steps> struct FrenchStages {
    using Context = typename Steps::Context;

    static tvframe::HostLink &Link(Context &context) { return context.host; }
    static tvframe::PositionMap &Positions(Context &context) { return *context.positionMap; }
    static void BeginCall(Context &context) {
        if constexpr (requires(const char *text, std::int32_t length) {
                          Steps::IsTitleText(text, length);
                      })
            BeginFrenchCall(context, &Steps::IsTitleText);
        else
            BeginFrenchCall(context);
    }
    // The text comes from the call's input copy, not from the request.
    static void CutChunk(Context &context, const unsigned char *, std::int32_t) {
        context.positionMap->ResetSentence();
        Steps::NextChunk(context, context.inputCopy.get(), context.inputLength);
    }
    static void RunStages(Context &context) {
        // Without a word list the chunk has no items; its output is what assembly makes.
        context.lexColl.reset(new (std::nothrow) LexColl);
        context.itemCount = 0;
        if (context.lexColl != nullptr) {
            context.lexColl->itemArea = context.itemArea.get();
            context.lexColl->positionMap = context.positionMap.get();
            Steps::TokenizeSentence(context);
            Steps::RegisterTermSpans(context);
            Steps::RunPreSyntaxPasses(context);
            context.groupsReady = 1;
            Steps::RunClauseAnalysis(context);
            Steps::FactorVariants(context);
            Steps::FillSentenceItems(*context.lexColl, context.itemCount);
            Steps::BindSentenceItems(context);
            context.lexColl.reset();
        }
        Steps::FormOutputVariants(context);
    }
    static tvframe::ChunkOutput AssembleOutput(Context &context) {
        context.chunk.outputLength = 0;
        Steps::AssembleOutput(context, context.chunk.outputLength);
        return {context.outputText.get(),
                context.outputText == nullptr ? 0 : context.chunk.outputLength};
    }
    // The alignment without the entries whose output range is empty, then the text in pieces
    // that fit the host's 16-bit length.
    static void SendChunk(Context &context, const tvframe::ChunkOutput &output,
                          std::int32_t outputOffset) {
        SendChunkAlignment(context.host, *context.positionMap, outputOffset, context.alignmentTags);
        SendChunkText(context.host, output.text, output.length);
    }
    static bool EndChunk(Context &context) {
        context.outputText.reset();
        // Assembly clears it; should it not have, the next chunk must still go on from the
        // carry rather than start the input again.
        context.chunk.firstChunk = 0;
        return context.chunk.endOfInput != 0;
    }
};

template <class Steps>
void RunTranslation(typename Steps::Context &context, TranslateRequest *request,
                    HostCallback callback) {
    tvframe::RunTranslation<FrenchStages<Steps>>(context, request, callback);
}

// Looks the word up as written, then through its inflection, then once more lowered when
// lowering changed it.
template <class Steps> int LookupForIsInDict(typename Steps::Context &context, const char *word) {
    LexicalWork &work = context.lexical;
    const auto setWord = [&] {
        vocab32::CopyStringMax(word, work.wordText.data(), kWordTextLength);
        work.wordLength = static_cast<std::int16_t>(std::strlen(work.wordText.data()));
        work.capitalMark = ' ';
    };
    const auto lookUp = [&] {
        Steps::LookupWord(context);
        return work.lookupAnswer != 0 ||
               Steps::AnalyzeInflectedForm(context, work.wordText.data(), 0) != 0;
    };
    work.dictIndex = 0;
    setWord();
    work.lookupAnswer = 0;
    if (lookUp())
        return 1;
    setWord();
    Steps::NormalizeTokenCase(context, work.wordText.data());
    if (work.capitalMark == ' ')
        return 0;
    work.lookupAnswer = 0;
    work.dictIndex = 0;
    return lookUp() ? 1 : 0;
}

// 1 when the word is known; no callback reaches the host meanwhile.
template <class Steps> int IsInDictWorker(typename Steps::Context &context, const char *word) {
    context.host.muted = 1;
    context.lexColl.reset(new (std::nothrow) LexColl);
    context.itemCount = 1;
    const int known = context.lexColl == nullptr ? 0 : LookupForIsInDict<Steps>(context, word);
    context.lexColl.reset();
    context.host.muted = 0;
    return known;
}

} // namespace feframework
