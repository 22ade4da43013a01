// The driver of the syntax and transfer stage: its fixed order of per-word
// passes and whole-sentence steps over the chunk's word list, and its own
// steps for the codes after the sentence walk, quoted and bracketed words,
// the sentence end and the words no dictionary knew.
#include "re_stages.h"

#include "english_output.h"
#include "re_recognizers.h"
#include "re_syntax_steps.h"
#include "re_tables.h"
#include "re_word_services.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/quotes.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"

#include <cstring>
#include <memory>
#include <new>

namespace rexlat {

namespace {

// The driver reads two code positions side by side, this one and rupair::kCodeClass, and they are
// not interchangeable: 'v' and '*' are looked for here, '0' and the marks of quotes and brackets
// there.
constexpr int kClassPos = rupair::kCodeClassCharacter;
constexpr int kEnclosurePos = rupair::kCodeQuote;
constexpr int kCaseMarkPos = rupair::kCodeCaseMark;
// A word of this class does not show its own character in the code, so MergeEnclosedWord reads
// that from the variant's text. The same class is given to a single quoted character that opens
// the chunk.
constexpr unsigned char kListMarkerClass = platform::oem866("щ")[0];
constexpr unsigned char kBeVerbClass = platform::oem866("г")[0];
constexpr std::int32_t kTransliterateOption = kOptionTransliterate;
// Not a paradigm number by itself: FixCodesAfterWalk adds it to an entry of the table header and
// compares the sum with a variant's paradigm.
constexpr int kBeParadigmOffset = 70;

int Count(const TranslationContext &context) {
    return context.words ? context.words->GetCount() : 0;
}

rupair::WordNode *NodeAt(TranslationContext &context, int number) {
    return context.words ? context.words->Node(number) : nullptr;
}

// Both positions must hold '0'. A word whose class alone was reset to '0' still counts as known
// while its feature says something else.
bool Unknown(const rupair::WordNode &node) {
    return node.codeString[rupair::kCodeClass] == '0' &&
           node.codeString[rupair::kCodeFeature] == '0';
}

rupair::ReadingVariant *FirstVariant(rupair::WordNode &node) {
    rupair::WordReading *reading = node.Reading(0);
    return reading != nullptr ? reading->Variant(0) : nullptr;
}

// Runs body on every word; steps may delete, insert and merge words, so the
// count is read again before every repetition.
template <typename Body> void PerWord(TranslationContext &context, Body body) {
    // The shared wordIndex is the loop counter, so a body that shortens the list must leave its
    // result at wordIndex; the next round goes on one further. After the loop wordIndex is the
    // count plus one, not the count.
    for (context.wordIndex = 1; context.wordIndex <= Count(context); ++context.wordIndex)
        body();
}

bool IsQuote(unsigned char c) {
    return c == '"' || c == '\'' || rupair::IsCp866QuoteChar(c) != 0;
}

bool IsBracket(unsigned char c) {
    // strchr also finds the terminator of its string, so a zero character has to be ruled out
    // separately.
    return std::strchr("()<>[]{}", c) != nullptr && c != 0;
}

// ASCII quotes pair with their own kind, but any two CP866 quote characters pair, whichever of
// them opens. The caller's quoteOpen flag tells an opening mark from a closing one.
bool QuotePair(unsigned char c, unsigned char d) {
    return (c == '"' && d == '"') || (c == '\'' && d == '\'') ||
           (rupair::IsCp866QuoteChar(c) != 0 && rupair::IsCp866QuoteChar(d) != 0);
}

bool BracketPair(unsigned char c, unsigned char d) {
    return (c == '(' && d == ')') || (c == '[' && d == ']') || (c == '<' && d == '>') ||
           (c == '{' && d == '}');
}

// Puts the first variant of the '*' word in front of every reading of the
// 'v' word after it, then deletes the '*' word.
void MergeStarIntoVerb(TranslationContext &context, int star) {
    rupair::WordNode *first = NodeAt(context, star);
    rupair::WordNode *verb = NodeAt(context, star + 1);
    rupair::ReadingVariant *part = first != nullptr ? FirstVariant(*first) : nullptr;
    if (part == nullptr || verb == nullptr)
        return;
    // The part goes into all readings of the verb, because it must be there whichever reading is
    // used later. Each gets a variant of its own, not a shared pointer.
    for (int r = 0; r < verb->GetCount(); ++r) {
        rupair::WordReading *reading = verb->Reading(r);
        if (reading == nullptr)
            continue;
        rupair::ReadingVariant *copy =
            rupair::MakeReadingVariant(part->text.data(), part->paradigm, part->form);
        if (copy != nullptr)
            reading->InsertVariant(0, copy);
    }
    // The deletion comes last because part points into the '*' word. The verb then moves down to
    // the number star, which MergeEnclosedWord relies on.
    context.words->DeleteItem(static_cast<std::int16_t>(star));
}

// Here size counts characters without the terminator, so the buffer must hold size + 1 bytes. A
// full text loses its last character: with size 4, "abcd" and '(' become "(abc". The ranges
// overlap, hence memmove.
void PrependChar(char *text, int size, char c) {
    const int length = static_cast<int>(strnlen(text, size));
    const int keep = length < size ? length : size - 1;
    std::memmove(text + 1, text, keep);
    text[0] = c;
    text[keep + 1] = 0;
}

// Needs size + 1 bytes as well, but a text that already has size characters stays unchanged
// instead of losing one.
void AppendChar(char *text, int size, char c) {
    const int length = static_cast<int>(strnlen(text, size));
    if (length < size) {
        text[length] = c;
        text[length + 1] = 0;
    }
}

} // namespace

// Runs after the sentence walk and before the enclosure and host steps, which read the class codes
// it settles. It deletes variants inside readings but no words, so the word numbers stay as they
// are.
void FixCodesAfterWalk(TranslationContext &context) {
    const std::int16_t be = static_cast<std::int16_t>(Tables().flex.header[17] + kBeParadigmOffset);
    for (context.wordIndex = 1; context.wordIndex <= Count(context); ++context.wordIndex) {
        rupair::WordNode *node = NodeAt(context, context.wordIndex);
        if (node == nullptr)
            continue;
        char *code = node->codeString.data();
        if (static_cast<unsigned char>(code[kClassPos]) == kBeVerbClass) {
            for (int r = 0; r < node->GetCount(); ++r) {
                rupair::WordReading *reading = node->Reading(r);
                // With fewer than two variants the reading is left alone, since the deletion would
                // take its only text.
                if (reading != nullptr && reading->GetCount() >= 2 &&
                    reading->Variant(0)->paradigm == be)
                    reading->DeleteItem(1); // items are numbered from 1: the first variant
            }
        }
        if (code[kClassPos] == 'v' && (code[4] == '7' || code[4] == '8'))
            code[4] = 'e';
        // The '0' makes a word of token class 'N' count as Unknown if its feature is '0' too.
        // HostOverrideUnknown then clears its case mark but does not offer it, as it offers token
        // class 'W' alone.
        if (code[rupair::kCodeClass] == 'N' && node->tokenClass == 'N')
            code[rupair::kCodeClass] = '0';
    }
}

// Folds an opening mark, one word and a closing mark into a single word at the opening mark's
// number. A '*' word with a 'v' word behind it counts as one word here. Longer enclosed passages
// keep their marks as separate words, and the flags in context.lexical remember across calls that
// a mark is open.
void MergeEnclosedWord(TranslationContext &context) {
    const int i = context.wordIndex;
    rupair::WordNode *open = NodeAt(context, i);
    if (open == nullptr)
        return;
    unsigned char c = static_cast<unsigned char>(open->codeString[rupair::kCodeClass]);
    // Without a variant the character becomes 0, which is neither quote nor bracket.
    if (c == kListMarkerClass) {
        rupair::ReadingVariant *v = FirstVariant(*open);
        c = v != nullptr ? static_cast<unsigned char>(v->text[0]) : 0;
    }
    // The flag flips at each quote that reaches this step, so a closing mark sets it back to 0. In
    // "a b" c "d" the second quote closes, and c is therefore not taken for a quoted word between
    // the second and third.
    if (IsQuote(c))
        context.lexical.quoteOpen = context.lexical.quoteOpen != 0 ? 0 : 1;
    if (IsBracket(c))
        context.lexical.bracketOpen = context.lexical.bracketOpen != 0 ? 0 : 1;
    if (context.lexical.quoteOpen == 0 && context.lexical.bracketOpen == 0)
        return;
    const int count = Count(context);
    bool starVerb = false;
    int closing = 0;
    // The bounds guarantee that the closing position exists: with i = 1 the starred form needs at
    // least 4 words and closes at 4, the plain form needs 3 and closes at 3.
    if (i + 2 < count && NodeAt(context, i + 1)->codeString[kClassPos] == '*' &&
        NodeAt(context, i + 2)->codeString[kClassPos] == 'v') {
        starVerb = true;
        closing = i + 3;
    } else if (i + 1 < count) {
        closing = i + 2;
    } else {
        return;
    }
    const unsigned char d =
        static_cast<unsigned char>(NodeAt(context, closing)->codeString[rupair::kCodeClass]);
    // The flag must be 1 as well as the characters matching, because a closing quote and the next
    // opening one would otherwise look like a pair.
    const bool quote = QuotePair(c, d) && context.lexical.quoteOpen == 1;
    const bool bracket = !quote && BracketPair(c, d) && context.lexical.bracketOpen == 1;
    if (!quote && !bracket)
        return;
    // Done before the pointers below are fetched: it removes a word, after which the verb stands
    // at i + 1 and the closing mark at i + 2, as in the plain form.
    if (starVerb)
        MergeStarIntoVerb(context, i + 1);
    rupair::WordNode *word = NodeAt(context, i + 1);
    rupair::WordNode *close = NodeAt(context, i + 2);
    rupair::ReadingVariant *openText = FirstVariant(*NodeAt(context, i));
    rupair::ReadingVariant *closeText = close != nullptr ? FirstVariant(*close) : nullptr;
    if (word == nullptr || close == nullptr || openText == nullptr)
        return;
    // The opening mark goes into the first variant of the word's readings and into the token text;
    // the closing mark goes into the token text alone. The code position kEnclosurePos records
    // which kind of enclosure it was.
    const char mark = openText->text[0];
    for (int r = 0; r < word->GetCount(); ++r)
        if (rupair::WordReading *reading = word->Reading(r))
            if (rupair::ReadingVariant *v = reading->Variant(0))
                PrependChar(v->text.data(), rupair::kVariantTextLength, mark);
    PrependChar(word->tokenText.data(), rupair::kWordTextLength, mark);
    if (closeText != nullptr)
        AppendChar(word->tokenText.data(), rupair::kWordTextLength, closeText->text[0]);
    word->codeString[kEnclosurePos] = quote ? '"' : '(';
    // The higher number goes first, because deleting i would shift the closing mark to i + 1.
    // Afterwards the merged word stands at i, where the driver's loop continues with it.
    context.words->DeleteItem(static_cast<std::int16_t>(i + 2));
    context.words->DeleteItem(static_cast<std::int16_t>(i));
    if (quote) {
        // Length 3 is the two marks and one character between them, such as "a" with its quotes.
        if (Unknown(*word) && i == 1 && std::strlen(word->tokenText.data()) == 3) {
            word->codeString[kClassPos] = static_cast<char>(kListMarkerClass);
            word->codeString[rupair::kCodeClass] = static_cast<char>(kListMarkerClass);
        }
        // The closing mark has been deleted and will not come by to flip the flag, so it is
        // cleared here; otherwise the next opening mark would count as a closing one.
        context.lexical.quoteOpen = 0;
    } else {
        context.lexical.bracketOpen = 0;
    }
}

void CompleteSentenceEnd(TranslationContext &context) {
    const int count = Count(context);
    if (count >= 1) {
        const char last = NodeAt(context, count)->codeString[kClassPos];
        // A zero needs its own test, since strchr would find it as the terminator and take it for
        // punctuation.
        if (last == 0 || std::strchr(",.!?;:", last) == nullptr) {
            InitFixedTextItem(context, "@");
            const std::int16_t saved = context.wordIndex;
            // The new word goes behind the last one: a chunk of 4 words without an end mark gets a
            // fifth. wordIndex is moved there for AddWordNode and put back afterwards.
            context.wordIndex = static_cast<std::int16_t>(count + 1);
            AddWordNode(context, context.lexical.wordEntry);
            context.wordIndex = saved;
            if (rupair::WordNode *end = NodeAt(context, count + 1)) {
                end->codeString.fill(' ');
                end->codeString[rupair::kCodeClass] = '.';
                end->tokenClass = 'Z';
            }
        }
    }
    // Item 0 gets the full stop whether or not a word was added, even for an empty word list.
    if (context.items)
        context.items->data()[0].code[rupair::kCodeClass] = '.';
}

namespace {

// Offers the word at wordIndex to the host when no dictionary knew it (or it is an unmarked
// name), transliterated first when the host asks for it.
void OfferUnknownWord(TranslationContext &context) {
    const int i = context.wordIndex;
    rupair::WordNode *node = NodeAt(context, i);
    // The length test stands before strchr so that an empty form, whose first character is the
    // terminator, cannot match the set.
    if (node != nullptr && node->tokenClass == 'W' &&
        (Unknown(*node) ||
         (node->codeString[kCaseMarkPos] != 'L' && node->codeString[kClassPos] == 'N')) &&
        std::strlen(node->englishForm.data()) > 1 &&
        std::strchr("-*/\\'", node->englishForm[0]) == nullptr) {
        // The transliteration overwrites the first variant before the host is asked, so it remains
        // as the word's text when the host gives no entry.
        if ((context.host.optionWord & kTransliterateOption) != 0) {
            if (rupair::ReadingVariant *v = FirstVariant(*node)) {
                char word[rupair::kVariantTextLength + 2] = {};
                const int length = static_cast<int>(strnlen(v->text.data(), v->text.size()));
                // TransliterateWord takes and returns strings with their length in byte 0: a word
                // of 4 letters has 4 there and its letters in bytes 1 to 4. The result gets a
                // terminator before it is copied; a length of 255 puts that at index 256, the last
                // byte of latin.
                word[0] = static_cast<char>(length);
                std::memcpy(word + 1, v->text.data(), length);
                char latin[256 + 1] = {};
                TransliterateWord(context, word, latin);
                const int n = static_cast<unsigned char>(latin[0]);
                latin[1 + n] = 0;
                rupair::CopyString(latin + 1, v->text.data(), rupair::kVariantTextLength);
            }
        }
        // The lookup uses the English form, not the transliterated text. Any answer but 1, or a
        // failed allocation, leaves the old word in the list.
        rupair::UnpackedEntry entry{};
        if (tvframe::HostLookupUnknown(context.host, node->englishForm.data(), entry) == 1) {
            std::unique_ptr<rupair::WordNode> replacement(new (std::nothrow) rupair::WordNode);
            if (replacement) {
                rupair::FromDictEntry(*replacement, entry, node->endPosition, node->tokenClass);
                // The entry does not bring the text as it stood in the source, so it is taken from
                // the old node before that is replaced.
                rupair::CopyString(node->tokenText.data(), replacement->tokenText.data(),
                                   rupair::kWordTextLength);
                rupair::WordNode *raw = replacement.release();
                // A result of 0 means the list did not take the node, which then still belongs to
                // this function; otherwise the list owns it.
                if (context.words->ReplaceItem(static_cast<std::int16_t>(i), raw) == 0)
                    delete raw;
            }
        }
        // Sent for each word offered, also when the host had no entry for it.
        tvframe::SendUnknownDone(context.host);
    }
}

} // namespace

// The marks are handled after all offers, with Unknown tested afresh, so a word that gained a
// class from the host's entry keeps its case mark.
void HostOverrideUnknown(TranslationContext &context) {
    PerWord(context, [&] { OfferUnknownWord(context); });
    // An unknown word keeps the capitals it was written with (a name the dictionary does not
    // know); any other mark of it goes. Nothing the host is offered reads these marks, so one
    // pass after the last word does for the chunk.
    for (int k = 1; k <= Count(context); ++k)
        if (rupair::WordNode *word = NodeAt(context, k);
            word != nullptr && Unknown(*word) &&
            !IsWrittenCapitalMark(word->codeString[kCaseMarkPos]))
            word->codeString[kCaseMarkPos] = ' ';
}

void AnalyzeAndTransfer(TranslationContext &context) {
    // The flags outlive a call, so a mark left open in one chunk would turn the first opening mark
    // of the next into a closing one.
    context.lexical.quoteOpen = 0;
    context.lexical.bracketOpen = 0;
    PerWord(context, [&] {
        // The second recognizer runs only if the first left the word alone; a word that either
        // took skips the abbreviation and word rules.
        if (MergeCompoundPreposition(context) == 1 || RecognizeInitialsAndSurname(context) == 1)
            return;
        JoinAbbreviationTokens(context);
        ApplyWordRules(context);
    });
    // From here to AnalyzeSentenceWords the steps take the whole sentence and find their own
    // words, so none is wrapped in PerWord. Their order matters, as they change the list for one
    // another: class choices precede the network that reads them, and the rewrites from
    // UseAgoAfterTimeLength to SettleBeOfShortForm sit between the adjective and the verb network.
    AddHaveToVerblessPossession(context);
    AddSubjectAfterThat(context);
    LookupNounPairPhrase(context);
    ResolveClassesBeforeAdjectiveNetwork(context);
    WalkAdjectiveNetwork(context);
    ResolveClassesBetweenNetworks(context);
    UseAgoAfterTimeLength(context);
    UseSimplePastOfPerfective(context);
    ChooseReflexivePossessive(context);
    AddForToDuration(context);
    ChoosePlaceOrDirection(context);
    ChooseCostBeforePrice(context);
    ChooseVerbByPersonObject(context);
    DativePronounBeforeObject(context);
    UseProgressiveWithNow(context);
    AddBeToWhereQuestion(context);
    SpeakLanguageWithoutIn(context);
    MoveTimeWordBehindClause(context);
    MoveNothingBehindImperative(context);
    MakeImperativeObjectDefinite(context);
    AddDoToYesNoQuestion(context);
    PutModalBeforeSubjectInQuestion(context);
    AskCanAfterQuestionWord(context);
    InvertQuestionAfterQuestionWord(context);
    AddBeToPredicativeAdjective(context);
    AddBeBeforeTimePhrase(context);
    AddBeToDate(context);
    MovePlaceBehindState(context);
    MovePlaceBehindObject(context);
    MakeDativeOfStateTheSubject(context);
    AskHowManyOwnerHas(context);
    MakeDativeOfAgeTheSubject(context);
    MakeDativeNounOfAgeTheSubject(context);
    AddHaveToPossessionWithBe(context);
    AddItToStateAfterBe(context);
    AddThereToBeBeforeNoun(context);
    AddThereToBeBeforeQuantity(context);
    SettleBeOfShortForm(context);
    WalkVerbNetwork(context);
    MoveAnyMoreBehindClause(context);
    AnalyzeSentenceWords(context);
    FixCodesAfterWalk(context);
    PerWord(context, [&] {
        if (rupair::WordNode *node = NodeAt(context, context.wordIndex);
            node != nullptr && node->codeString[kCaseMarkPos] != ' ')
            AdjustCapitalMark(context);
        // The node is looked up again because a step may have changed the list. RecognizeDateTime
        // below then sees the merged word if an enclosure was folded.
        if (rupair::WordNode *node = NodeAt(context, context.wordIndex);
            node != nullptr && node->tokenClass == 'Z')
            MergeEnclosedWord(context);
        RecognizeDateTime(context);
    });
    GroupDigits(context);
    CompleteSentenceEnd(context);
    HostOverrideUnknown(context);
    // The loops left wordIndex one past the end, so the count is set anew after the last step that
    // can add a word. With 5 words it is 5 and the range runs from 1 up to, but not including, 6.
    context.wordIndex = static_cast<std::int16_t>(Count(context));
    context.syntax.itemRangeFirst = 1;
    context.syntax.itemRangeEnd = static_cast<std::int16_t>(context.wordIndex + 1);
    context.syntax.itemRangeSpare = 0;
}

} // namespace rexlat
