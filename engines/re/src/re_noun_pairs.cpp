// Two whole-sentence passes of the syntax stage: a noun and the agreeing or
// unknown word after it offered to the dictionary as one phrase, and the
// groups of three digits in the English text of number words.
#include "re_syntax_steps.h"

#include "re_features.h"
#include "re_morphology.h"
#include "re_recognizers.h"
#include "re_step_words.h"

#include "rupair/code_positions.h"
#include "rupair/readings.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace rexlat {

namespace {

constexpr int kClassPos = rupair::kCodeClassCharacter;
constexpr std::size_t kFirstTextLength = 40;
constexpr std::size_t kPhraseTextLength = 255;

// The case and gender letters of word a agree with those of word b.
bool Agree(TranslationContext &context, int a, int b) {
    return CodeLettersAgree(context, static_cast<char>(CodeOf(context, a, rupair::kCodeFeature)),
                            static_cast<char>(CodeOf(context, a, 3)),
                            static_cast<char>(CodeOf(context, b, rupair::kCodeFeature)),
                            static_cast<char>(CodeOf(context, b, 3)), 2) != 0;
}

bool AgreeEither(TranslationContext &context, int a, int b) {
    return Agree(context, a, b) || Agree(context, b, a);
}

// Noun i and the word after it, offered as one phrase.
bool IsCandidate(TranslationContext &context, int i) {
    const auto next = static_cast<std::int16_t>(i + 1);
    if (HasNounReading(context, static_cast<std::int16_t>(i)) == 0)
        return false;
    const bool unknown = CodeOf(context, next, rupair::kCodeClass) == '0' &&
                         CodeOf(context, next, rupair::kCodeFeature) == '0';
    if (!unknown && !(CanBeAdjective(context, next) != 0 && AgreeEither(context, i, next)))
        return false;
    // The word after belongs to the noun after it.
    return !(next < WordCount(context) &&
             HasNounReading(context, static_cast<std::int16_t>(next + 1)) != 0 &&
             AgreeEither(context, next, next + 1));
}

std::string Folded(TranslationContext &context, const std::string &text, std::size_t size,
                   char *mark) {
    std::string buffer(std::max(size, text.size()) + 1, '\0');
    std::memcpy(buffer.data(), text.data(), std::min(size, text.size()));
    auto length = static_cast<std::int16_t>(std::strlen(buffer.c_str()));
    std::int16_t flag = 0;
    FoldTokenCase(context, buffer.data(), &length, &flag, mark);
    return buffer.c_str();
}

// The phrase through the inflection analysis, its second word analysed and
// the first word its continuation: true when a phrase of the dictionary
// covers the first word, the rest of it an ending of the phrase. The
// analysis reads the sentence after the word it analyses, so it starts after
// the pair; a node it puts in the list while it works is appended and taken
// off again, and the analysis reads no more than a token's length of text.
bool FoundByMorphology(TranslationContext &context, const std::string &phrase,
                       const std::string &first, std::int16_t pairEnd) {
    if (phrase.size() > kFirstTextLength || first.empty())
        return false;
    const int count = WordCount(context);
    const std::int16_t savedIndex = context.wordIndex;
    char word[kTokenTextSize] = {};
    rupair::CopyString(phrase.c_str(), word, kTokenTextSize - 1);
    context.lexical.textPos = pairEnd;
    context.wordIndex = static_cast<std::int16_t>(count + 1);
    context.lexical.phraseLength = 0;
    context.morphology.phraseSuffix[0] = 0;
    const bool analysed = AnalyzeInflectedWord(context, word, 1, 1) == 1;
    while (WordCount(context) > count)
        DeleteWord(context, WordCount(context));
    context.lexical.textPos = pairEnd;
    context.wordIndex = savedIndex;
    return analysed && context.lexical.phraseLength > 0 &&
           static_cast<std::size_t>(context.lexical.phraseLength) +
                   strnlen(context.morphology.phraseSuffix.data(),
                           context.morphology.phraseSuffix.size()) ==
               first.size();
}

// Looks the second word followed by the first up; true when a phrase of the
// dictionary covers the whole first word. The node of the phrase then
// stands at i in place of the copy.
bool LookUpPair(TranslationContext &context, int i) {
    rupair::WordNode *noun = WordAt(context, i);
    rupair::WordNode *second = WordAt(context, i + 2);
    char mark = ' ';
    const std::string first = std::string(noun->tokenText.data()).substr(0, kFirstTextLength);
    const std::string secondText =
        Folded(context, second->tokenText.data(), kPhraseTextLength, &mark);
    const std::string phrase = (secondText + " " + first).substr(0, kPhraseTextLength);
    context.lexical.tokenLength = static_cast<std::int16_t>(std::strlen(second->tokenText.data()));
    context.lexical.dictIndex = 0;
    LookupWordAndPhrase(context, phrase.c_str(), context.lexical.wordEntry,
                        context.lexical.phraseEntry, &context.lexical.phraseLength,
                        &context.lexical.lookupFound, &context.lexical.dictIndex,
                        &context.lexical.phraseDictIndex);
    char firstMark = ' ';
    const std::string foldedFirst = Folded(context, first, kFirstTextLength, &firstMark);
    const bool whole = context.lexical.lookupFound != 0 && context.lexical.phraseLength > 1 &&
                       static_cast<std::size_t>(context.lexical.phraseLength) == foldedFirst.size();
    if (!whole && !FoundByMorphology(context, secondText + " " + foldedFirst, foldedFirst,
                                     second->endPosition))
        return false;
    context.lexical.caseMark = firstMark;
    context.lexical.tokenClass = noun->tokenClass;
    context.lexical.textPos = second->endPosition;
    rupair::CopyString(phrase.c_str(), context.lexical.tokenSource.data(), kTokenTextSize - 1);
    auto index = static_cast<std::int16_t>(i);
    AddMergedWordNode(context, context.lexical.wordEntry, context.lexical.phraseEntry, &index);
    return true;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digit runs of five or more before the decimal separator are written the English way, with a
// comma between groups of three and a decimal point; four digits (a year, a number such as
// 2010) and the groups that the source itself wrote apart stay as they are.
void GroupText(std::string &text) {
    // The integer part: the first run of digits, up to a decimal separator or what follows
    // the number ("12500-th").
    std::size_t first = 0;
    while (first < text.size() && !IsDigit(text[first]))
        ++first;
    std::size_t separator = first;
    while (separator < text.size() && IsDigit(text[separator]))
        ++separator;
    constexpr std::size_t kLongestUngrouped = 4;
    if (separator - first <= kLongestUngrouped)
        return;
    if (separator + 1 < text.size() && (text[separator] == '.' || text[separator] == ',') &&
        IsDigit(text[separator + 1]))
        text[separator] = '.';
    for (std::size_t p = separator; p > first + 3; p -= 3)
        text.insert(p - 3, 1, ',');
}

} // namespace

void GroupDigits(TranslationContext &context) {
    for (int k = 1; k <= WordCount(context); ++k) {
        rupair::WordNode *node = WordAt(context, k);
        if (node->codeString[kClassPos] != 'h' ||
            node->codeString[rupair::ru::numeral::kCompoundMark] == '-' ||
            node->codeString[rupair::ru::numeral::kCompoundMark] == '/')
            continue;
        for (int r = 0; r < node->GetCount(); ++r) {
            rupair::WordReading *reading = node->Reading(r);
            for (int v = 0; v < reading->GetCount(); ++v) {
                rupair::ReadingVariant *part = reading->Variant(v);
                std::string text = part->text.data();
                GroupText(text);
                rupair::CopyString(text.c_str(), part->text.data(), rupair::kVariantTextLength);
            }
        }
    }
}

void LookupNounPairPhrase(TranslationContext &context) {
    for (int i = 1; i < WordCount(context); ++i) {
        if (!IsCandidate(context, i))
            continue;
        ResetTokenFields(context);
        std::unique_ptr<rupair::WordNode> copy(new (std::nothrow) rupair::WordNode);
        if (!copy)
            return;
        copy->CopyFrom(*WordAt(context, i));
        rupair::CopyString(WordAt(context, i)->tokenText.data(), copy->tokenText.data(),
                           rupair::kWordTextLength);
        if (context.words->InsertItem(static_cast<std::int16_t>(i), copy.get()) == 0)
            return;
        copy.release();
        if (LookUpPair(context, i)) {
            DeleteWord(context, i + 1);
            DeleteWord(context, i + 1);
        } else {
            DeleteWord(context, i);
        }
    }
}

} // namespace rexlat
