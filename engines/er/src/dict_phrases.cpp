/*
 * Finds dictionary phrases whose words may stand apart in the sentence, as in "put her coat on",
 * and merges them into one node. RecognizeDictPhrases offers the words from itemCount on to
 * LookupGapPhrase and passes each candidate to MergePhraseNodes, which tests the words in the gap
 * and what follows the phrase before it changes the list. The candidate travels in the slots and
 * in currentEntry and currentPhrase, so it must be merged before the next lookup. Two further
 * steps close a sentence with an end node and let the host supply an entry for an unknown word.
 */
#include "dict_phrases.h"
#include "code_positions.h"

#include "dict_lookup.h"
#include "recognizers.h"
#include "tvframe/host_link.h"
#include "word_nodes.h"

#include "platform/oem_literal.h"
#include "rupair/strings.h"

#include <array>
#include <cstring>

namespace erxlat {

namespace {

// The code position of a phrase that says how its end must stand: 'a' a
// group must end after it, 'b' the group must go on.
constexpr int kCodePhraseEnd = 14;
// Lookups one word may take before the search gives up, whatever the
// dictionaries answer.
constexpr int kMaxPhraseLookups = 512;
// These are Cyrillic letters in code page 866, with byte values above 127; CodeAt answers unsigned
// char so that they compare equal where char is signed.
constexpr unsigned char kPronounClass = platform::oem866("п")[0];
constexpr unsigned char kNumberWordSub = platform::oem866("и")[0];

rupair::WordNode *Word(TranslationContext &context, int index) {
    return context.wordList ? context.wordList->Node(index) : nullptr;
}

int WordCount(const TranslationContext &context) {
    return context.wordList ? context.wordList->GetCount() : 0;
}

unsigned char CodeAt(const rupair::WordNode *node, int position) {
    return node != nullptr ? static_cast<unsigned char>(node->codeString[position]) : 0;
}

bool In(const char *set, unsigned char c) {
    // strchr also finds a string's closing zero, so without the first test a missing node, which
    // CodeAt reports as 0, would belong to every set.
    return c != 0 && std::strchr(set, c) != nullptr;
}

bool ClassIn(const rupair::WordNode *node, const char *set) {
    return In(set, CodeAt(node, kCodeClass));
}

bool SubIn(const rupair::WordNode *node, const char *set) {
    return In(set, CodeAt(node, kCodeFeature));
}

// The word that ends a noun group in the gap.
bool IsGapHead(const rupair::WordNode *node) {
    return CodeAt(node, kCodeClass) == 'n' || (ClassIn(node, "0yx") && SubIn(node, "86b"));
}

bool IsGapOfOne(const rupair::WordNode *w1) {
    return ClassIn(w1, "mxn") || (ClassIn(w1, "0y") && SubIn(w1, "t86b")) ||
           (CodeAt(w1, kCodeClass) == 's' && CodeAt(w1, kCodeFeature) == 'm');
}

// An object pronoun before the noun of the gap is its owner: "her" in "put her coat on"
// (the only pronoun English spells both ways; the others are determiners already).
bool IsOwnerPronoun(const rupair::WordNode *node) {
    return CodeAt(node, kCodeClass) == 'm';
}

bool IsGapOfTwo(const rupair::WordNode *w1, const rupair::WordNode *w2) {
    const bool first = ClassIn(w1, "tshany") || CodeAt(w1, kCodeClass) == kPronounClass ||
                       IsOwnerPronoun(w1) || SubIn(w1, "qtrs8");
    return first && IsGapHead(w2);
}

bool IsGapOfThree(const rupair::WordNode *w1, const rupair::WordNode *w2,
                  const rupair::WordNode *w3) {
    // The last word must be able to end a noun group whichever of the two forms the words before
    // it take.
    if (!IsGapHead(w3))
        return false;
    const bool firstForm = (ClassIn(w1, "tsh") || CodeAt(w1, kCodeClass) == kPronounClass ||
                            IsOwnerPronoun(w1) || SubIn(w1, "qt")) &&
                           (ClassIn(w2, "agnz") || CodeAt(w2, kCodeFeature) == '8');
    const bool secondForm = CodeAt(w1, kCodeFeature) == 's' && ClassIn(w2, "ts");
    return firstForm || secondForm;
}

bool GapFits(TranslationContext &context, int i, int g) {
    // The gap is taken to start right after the phrase's first word i. A candidate with no gap
    // word, or with more than three, is refused.
    switch (g) {
    case 1:
        return IsGapOfOne(Word(context, i + 1));
    case 2:
        return IsGapOfTwo(Word(context, i + 1), Word(context, i + 2));
    case 3:
        return IsGapOfThree(Word(context, i + 1), Word(context, i + 2), Word(context, i + 3));
    default:
        return false;
    }
}

// Puts the offered words of words i, i + 1, ... into the slots; the number
// of words offered.
std::int16_t OfferWords(TranslationContext &context, int i,
                        std::array<WordSlot, kPhraseSlots> &slots) {
    const int count = WordCount(context);
    int total = 0;
    int j = 0;
    // List indexes start at 1, so i + j may equal count.
    for (; j < kPhraseSlots && i + j <= count; ++j) {
        const rupair::WordNode *node = Word(context, i + j);
        const char *w = node != nullptr ? node->englishForm.data() : "";
        const int length = static_cast<int>(std::strlen(w));
        if (length == 0)
            break;
        // Each word costs its length plus one, so "put" and "her" come to 8. The word that would
        // pass the limit is not copied, and j then counts just the filled slots.
        total += length + 1;
        if (total > kPhraseOfferLength)
            break;
        rupair::CopyString(w, slots[j].word, kWordSlotTextSize - 1);
    }
    return static_cast<std::int16_t>(j);
}

// Gives the node now at index the source span and end of the word it replaced.
void KeepPlace(TranslationContext &context, int index, std::int16_t endPosition,
               std::int32_t handle) {
    if (rupair::WordNode *node = Word(context, index)) {
        node->endPosition = endPosition;
        node->positionHandle = handle;
    }
}

} // namespace

// Adds a '.' node unless the last word already has one of the listed closing classes, and puts '.'
// into item 0, which stands before the first word. An empty list gets no node, but item 0 is still
// marked. currentEntry is overwritten when a node is added.
void CompleteSentenceEnd(TranslationContext &context) {
    const int count = WordCount(context);
    if (count >= 1 && !ClassIn(Word(context, count), ".!?;:\"")) {
        MakeDefaultEntry(context, "@");
        AddWordNode(context, context.lexical.currentEntry, static_cast<std::int16_t>(count + 1));
        if (rupair::WordNode *end = Word(context, count + 1)) {
            // Blanks the default code first, so that the class is the only position set.
            end->codeString.fill(' ');
            end->codeString[kCodeClass] = '.';
            end->tokenClass = 'Z';
        }
    }
    if (context.itemArray)
        context.Items()[0].code[kCodeClass] = '.';
}

std::int16_t RecognizeDictPhrases(TranslationContext &context) {
    const int i = context.itemCount;
    const rupair::WordNode *first = Word(context, i);
    // The flag on the node spares words that begin no such phrase the whole search.
    if (first == nullptr || first->phraseFlag == 0)
        return 0;
    std::array<WordSlot, kPhraseSlots> slots{};
    const std::int16_t offered = OfferWords(context, i, slots);
    std::int16_t minimum = 0;
    std::int16_t dictionary = 0;
    bool firstMatch = true;
    // Candidates are tried by span, and for one span dictionary by dictionary. If dictionary 0
    // gives a span of 3, the next lookup starts at dictionary 1 with minimum 3; an answer spanning
    // 4 is then dropped, minimum becomes 4 and the search restarts at dictionary 0. The general
    // dictionary closes a span, and a miss while firstMatch is set ends the search.
    for (int step = 0; step < kMaxPhraseLookups; ++step) {
        // The lookup overwrites n with the span found, so the offered count has to be restored
        // each time.
        std::int16_t n = offered;
        const std::uint8_t answer = LookupGapPhrase(context, slots.data(), n, dictionary, minimum);
        if (firstMatch) {
            if (answer == 0)
                return 0;
            minimum = n;
            if (dictionary == kGeneralDictionaryIndex) {
                minimum = static_cast<std::int16_t>(n + 1);
                dictionary = 0;
            } else {
                ++dictionary;
                firstMatch = false;
            }
        } else if (answer == 0 || n != minimum) {
            ++minimum;
            dictionary = 0;
            firstMatch = true;
            continue;
        } else if (dictionary == kGeneralDictionaryIndex) {
            ++minimum;
            dictionary = 0;
            firstMatch = true;
        } else {
            ++dictionary;
        }
        // A refused merge is no failure: the loop goes on to the next candidate, with minimum and
        // dictionary already moved on.
        if (MergePhraseNodes(context, slots.data(), n) != 0)
            return 1;
    }
    return 0;
}

std::int16_t MergePhraseNodes(TranslationContext &context, const WordSlot *slots, std::int16_t n) {
    const int i = context.itemCount;
    // The match must lie inside the offered words and the list.
    if (n < 1 || n > kPhraseSlots || i < 1 || i + n - 1 > WordCount(context))
        return 0;
    UnpackedPhraseEntry &phrase = context.lexical.currentPhrase;
    const char marker = phrase.code[kCodePhraseEnd];
    // A phrase with either end mark is refused when its last matched slot carries an ending.
    if ((marker == 'a' || marker == 'b') && slots[n - 1].ending[0] != 0)
        return 0;
    int g = 0;
    // A slot with segment 0 matched no word of the phrase, so it belongs to the gap.
    for (int j = 0; j < n; ++j)
        if (slots[j].segment == 0)
            ++g;
    if (!GapFits(context, i, g))
        return 0;
    const std::int16_t boundary =
        IsPhraseBoundaryAfter(context, static_cast<std::int16_t>(i + n - 1));
    // The two marks want opposite things: 'b' fails where a group ends after the last matched
    // word, 'a' fails where it goes on.
    if ((marker == 'b' && boundary == 1) || (marker == 'a' && boundary == 0))
        return 0;
    if (phrase.code[kCodeClass] == 'z' && phrase.code[kCodeFeature] == '0')
        phrase.code[kCodeNumber] = 'r';
    const rupair::WordNode *word = Word(context, i);
    // Read before the merge, since the node at i is replaced and its place has to be put back by
    // KeepPlace.
    const std::int16_t endPosition = word->endPosition;
    const std::int32_t handle = word->positionHandle;
    context.lexical.caseMark = word->codeString[kCodeCaseMark];
    context.lexical.tokenClassLetter = word->tokenClassRaw;
    AddMergedWordNode(context, context.lexical.currentEntry, phrase, static_cast<std::int16_t>(i));
    KeepPlace(context, i, endPosition, handle);
    rupair::CopyString(context.lexical.currentEntry.word, context.lexical.tokenText.data(),
                       kTokenTextSize - 1);
    AnalyzeSuffixedWord(context, context.lexical.tokenClassLetter,
                        context.lexical.tokenText.data());
    // Removes the phrase's later words and leaves the gap. In "put her coat on", n is 4 and g is
    // 2, so one node goes, at i + 3, which is "on". The index stays the same for each deletion
    // because the following nodes move up.
    if (marker == 'a')
        for (int k = 0; k < n - g - 1; ++k)
            context.wordList->DeleteItem(static_cast<std::int16_t>(i + g + 1));
    return 1;
}

std::int16_t IsPhraseBoundaryAfter(TranslationContext &context, std::int16_t a) {
    const int count = WordCount(context);
    if (a >= count)
        return 1;
    const rupair::WordNode *x = Word(context, a + 1);
    const unsigned char c = CodeAt(x, kCodeClass);
    const unsigned char sub = CodeAt(x, kCodeFeature);
    if (In("v.p)jd:;?!,=", c))
        return 1;
    if (c == 'z' && (CodeAt(x, kCodeNumber) == 'r' || sub == '6'))
        return 1;
    if (c == '0' && (sub == kNumberWordSub || In("lpc", sub)))
        return 1;
    // A 'c' word ends the group unless a class 'a' word follows whose feature is none of the four
    // listed. A 'c' that is the last node gives no boundary.
    if (a + 1 != count && c == 'c') {
        const rupair::WordNode *after = Word(context, a + 2);
        if (SubIn(after, "8vbe") || CodeAt(after, kCodeClass) != 'a')
            return 1;
    }
    return 0;
}

void HostOverrideUnknown(TranslationContext &context) {
    const int i = context.itemCount;
    if (i < 1 || i > WordCount(context))
        return;
    const rupair::WordNode *word = Word(context, i);
    if (word == nullptr || word->tokenClass != 'W')
        return;
    // code refers into the node itself, so its marks are copied below before AddWordNodeAt
    // replaces that node.
    const auto &code = word->codeString;
    const bool unknown = (code[kCodeClass] == '0' && code[kCodeFeature] == '0') ||
                         (code[kCodeCaseMark] != 'L' && code[kCodeSecondClass] == 'N');
    const char *form = word->englishForm.data();
    // One-letter forms and forms that begin with one of these signs are not put to the host.
    if (!unknown || std::strlen(form) < 2 || In("-*/\\'", static_cast<unsigned char>(form[0])))
        return;
    UnpackedEntry entry{};
    if (tvframe::HostLookupUnknown(context.host, form, entry) != 0) {
        // The host's node takes the marks and the place of the word it replaces.
        const std::int16_t endPosition = word->endPosition;
        const std::int32_t handle = word->positionHandle;
        context.lexical.caseMark = code[kCodeCaseMark];
        context.lexical.tokenClassLetter = word->tokenClassRaw;
        context.lexical.phraseFlag = word->phraseFlag;
        context.lexical.surfaceText = word->tokenText;
        AddWordNodeAt(context, entry, static_cast<std::int16_t>(i), endPosition);
        KeepPlace(context, i, endPosition, handle);
    }
    // Sent whether or not the host supplied an entry, but not when one of the tests above returned
    // early.
    tvframe::SendUnknownDone(context.host);
}

} // namespace erxlat
