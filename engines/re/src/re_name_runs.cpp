// Joining proper-name runs before and after the current word.
#include "re_name_runs.h"

#include "re_features.h"
#include "re_recognizers.h"
#include "re_word_access.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/quotes.h"
#include "rupair/strings.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace rexlat {

namespace {

using rupair::WordNode;
using wordaccess::ClassLetter;
using wordaccess::Count;
using wordaccess::Word;

using wordaccess::kClassPos;
constexpr int kEnclosurePos = rupair::kCodeQuote;
constexpr int kCapitalPos = rupair::kCodeCaseMark;
constexpr std::int16_t kFixed = rupair::kFixedTextParadigm;

// A missing word gives 0, which is neither a capital mark nor the blank of an unmarked word, so a
// test against ' ' alone does not detect it.
char Mark(TranslationContext &context, int k) {
    const WordNode *node = Word(context, k);
    return node != nullptr ? node->codeString[kCapitalPos] : 0;
}

bool Capitalised(char mark) {
    return mark == 'L' || mark == 'C';
}

bool SentenceEnd(char c) {
    return c == '.' || c == '?' || c == '!';
}

// Returns a copy, so the text outlives the deletion or replacement of the word.
std::string TokenText(TranslationContext &context, int k) {
    const WordNode *node = Word(context, k);
    return node != nullptr ? std::string(node->tokenText.data()) : std::string();
}

// The text of the first variant of word k's first reading.
std::string FirstVariantText(TranslationContext &context, int k) {
    const WordNode *node = Word(context, k);
    const rupair::ReadingVariant *v =
        node != nullptr ? rupair::GetReadingVariant(*node, 0, 0) : nullptr;
    return v != nullptr ? std::string(v->text.data()) : std::string();
}

// The text of the run from..to: the token texts each followed by a blank,
// the last blank dropped; a second and a second-to-last character that are
// both blanks (the text longer than 4) are taken out, or each on its own
// when apart is set. A conjunction gives its translation when asked to.
std::string RunText(TranslationContext &context, int from, int to, bool conjunctionText,
                    bool apart) {
    std::string text;
    for (int k = from; k <= to; ++k) {
        // Only a word of class 'c' gives its translation, and only when conjunctionText is set; a
        // conjunction without a variant then adds just its blank.
        text += conjunctionText && ClassLetter(context, k) == 'c' ? FirstVariantText(context, k)
                                                                  : TokenText(context, k);
        text += ' ';
    }
    if (!text.empty())
        text.pop_back();
    // The blanks taken out are those between quotes and the text they enclose: the words ", Anna
    // and " first give `" Anna "` and then `"Anna"`.
    if (text.size() > 4) {
        if (apart) {
            if (text[1] == ' ')
                text.erase(1, 1);
            if (text.size() >= 2 && text[text.size() - 2] == ' ')
                text.erase(text.size() - 2, 1);
        } else if (text[1] == ' ' && text[text.size() - 2] == ' ') {
            // The later blank goes first; erasing the one at 1 would shift the position of the
            // other.
            text.erase(text.size() - 2, 1);
            text.erase(1, 1);
        }
    }
    return text;
}

// Callers drop a join whose text is too long instead of cutting it.
bool Fits(const std::string &text) {
    return static_cast<int>(text.size()) <= kNameTextLimit;
}

// Deletes at a fixed index, since the list closes up after each deletion; numbers outside the list
// are passed over.
void DeleteWords(TranslationContext &context, int from, int count) {
    for (int c = 0; c < count; ++c)
        if (from >= 1 && from <= Count(context))
            context.words->DeleteItem(static_cast<std::int16_t>(from));
}

// A new name word of class 'n' in place of word number.
void PlaceNounName(TranslationContext &context, const std::string &text, int number,
                   int endPosition = -1) {
    // The mark is read from the old word before the replacement. The node is then looked up again,
    // because PlaceNameItem has put a new one there.
    PlaceNameItem(context, text.c_str(), number, Mark(context, number), endPosition);
    if (WordNode *node = Word(context, number)) {
        node->codeString[rupair::kCodeClass] = 'n';
        node->codeString[kClassPos] = 'n';
    }
}

void Noun(TranslationContext &context, int k) {
    ConvertToNoun(context, static_cast<std::int16_t>(k));
}

// Two capitalised names joined by a conjunction before the current word
// become one word: name, the conjunction's translation, name.
bool JoinCoordinatedNames(TranslationContext &context, int i) {
    if (!(i > 3 && ClassLetter(context, i - 2) == 'c' && Mark(context, i - 1) != ' ' &&
          Mark(context, i - 3) != ' '))
        return false;
    // The names are copied into buffers because ApplyCapitalMark changes its text in place and the
    // first name's node is rewritten below.
    std::array<char, rupair::kWordTextLength + 1> first{};
    std::array<char, rupair::kWordTextLength + 1> second{};
    rupair::CopyString(Word(context, i - 3)->tokenText.data(), first.data(),
                       rupair::kWordTextLength);
    rupair::CopyString(Word(context, i - 1)->tokenText.data(), second.data(),
                       rupair::kWordTextLength);
    ApplyCapitalMark(Mark(context, i - 3), first.data());
    ApplyCapitalMark(Mark(context, i - 1), second.data());
    const rupair::ReadingVariant *conjunction =
        rupair::GetReadingVariant(*Word(context, i - 2), 0, 0);
    const std::string joined = std::string(first.data()) + " " +
                               (conjunction != nullptr ? conjunction->text.data() : "") + " " +
                               second.data();
    // This is the last refusal; nothing has been changed up to here.
    if (!Fits(joined))
        return false;
    WordNode &name = *Word(context, i - 3);
    rupair::SetSingleVariant(name, kFixed, 0, first.data());
    std::memcpy(name.codeString.data(), "n00000000", 9);
    Noun(context, i);
    // The conjunction's variant points into word i - 2, so it must be used before that word is
    // deleted.
    if (conjunction != nullptr)
        rupair::AddVariantToFirstReading(name, conjunction->paradigm, conjunction->form,
                                         conjunction->text.data(), 1, Markers());
    rupair::AddVariantToFirstReading(name, kFixed, 0, second.data(), 1, Markers());
    name.codeString[kEnclosurePos] = ' ';
    // Removes the conjunction and the second name. With the current word at 5, the names are at 2
    // and 4; after deleting 3 and 4 the current word stands at 3, which is i - 2.
    DeleteWords(context, i - 2, 2);
    context.wordIndex = static_cast<std::int16_t>(i - 2);
    return true;
}

// A quoted title of up to four words before the closing quote that stands
// right before the current word.
bool JoinQuotedRunBefore(TranslationContext &context, int i, int s) {
    if (!(i > 2 && IsQuoteWord(context, i - 1) != 0))
        return false;
    for (int j = i - 2; j >= s; --j) {
        // i - j is at most 5, which leaves at most three words between the quotes: for i = 8, an
        // opening quote at 3 and the closing one at 7 enclose words 4 to 6.
        if (IsQuoteWord(context, j) == 0 || !Capitalised(Mark(context, j + 1)) || i - j >= 6)
            continue;
        Noun(context, i);
        std::string text = TokenText(context, j) + RunText(context, j + 1, i - 2, false, false);
        // The title is closed with the same character that opens it, unless it already ends in it;
        // the closing word's own text is not used.
        if (!text.empty() && text.back() != text.front())
            text += text.front();
        if (!Fits(text))
            continue;
        PlaceNounName(context, text, j);
        // Removes everything after the new name up to and including the closing quote. With j = 2
        // and i = 6, words 3 to 5 go and the current word becomes 3.
        DeleteWords(context, j + 1, i - 1 - j);
        context.wordIndex = static_cast<std::int16_t>(j + 1);
        return true;
    }
    return false;
}

} // namespace

// Replaces word number by a new node built from a fixed-text entry. The old word's position handle
// is carried over, as is its end position unless one of 0 or more is given. A missing word or a
// failed allocation leaves the list unchanged.
void PlaceNameItem(TranslationContext &context, const char *text, int number, char capitalMark,
                   int endPosition) {
    const WordNode *old = Word(context, number);
    if (old == nullptr)
        return;
    InitFixedTextItem(context, text);
    // The entry is picked up from context.lexical.wordEntry, which is therefore working storage of
    // this call. The mark is set on a copy.
    rupair::UnpackedEntry entry = context.lexical.wordEntry;
    entry.code[kCapitalPos] = capitalMark;
    std::unique_ptr<WordNode> node(new (std::nothrow) WordNode);
    if (!node)
        return;
    const auto end = static_cast<std::int16_t>(endPosition >= 0 ? endPosition : old->endPosition);
    rupair::FromDictEntry(*node, entry, end, 'W');
    node->positionHandle = old->positionHandle;
    rupair::CopyString(text, node->tokenText.data(), rupair::kWordTextLength);
    // The list takes over the node here. Everything needed from old has to be read before this
    // call.
    context.words->PlaceNode(std::move(node), number);
}

int IsQuoteWord(TranslationContext &context, int k) {
    if (Word(context, k) == nullptr)
        return 0;
    // The cast matters for code page 866, whose characters above 127 may be negative as plain
    // char.
    const auto c = static_cast<unsigned char>(ClassLetter(context, k));
    return c == '"' || c == '\'' || rupair::IsCp866QuoteChar(c) != 0 ? 1 : 0;
}

// 'C' raises every letter, 'L' only the first one of each word; other marks leave the text alone.
// A word starts after a blank or a quote but not after a hyphen: with 'L', "anna-maria" becomes
// "Anna-maria".
void ApplyCapitalMark(char mark, char *text) {
    if (mark != 'L' && mark != 'C')
        return;
    bool start = true;
    for (char *p = text; *p != 0; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (mark == 'C' || start)
            *p = rupair::UpperCaseCp866(*p);
        start = c == ' ' || c == '"' || rupair::IsCp866QuoteChar(c) != 0;
    }
}

// Tries the coordinated pair, then the quoted title, then a plain run of equally marked words. The
// current word is made a noun, and wordIndex follows it to its new number as words before it
// disappear.
std::int16_t JoinNameRunBefore(TranslationContext &context) {
    const int i = context.wordIndex;
    const int n = Count(context);
    if (i < 3 || i > n)
        return 0;
    // Leaves alone a word two places after a verb with this letter, where the word between them is
    // a title for KeepTitleAfterNamingVerb.
    if (ClassLetter(context, i - 2) == 'v' &&
        Word(context, i - 2)->codeString[12] == static_cast<char>(platform::oem866("в")[0]))
        return 0;
    if (JoinCoordinatedNames(context, i))
        return 1;
    // s becomes the first word of the current sentence: the nearest end mark going backwards
    // decides, so with a full stop at 4 and the current word at 9, s is 5. Without one it is 1, or
    // 2 when the list opens with the special class tested here.
    int s = ClassLetter(context, 1) == static_cast<char>(platform::oem866("щ")[0]) ? 2 : 1;
    for (int k = i; k >= s; --k) {
        if (SentenceEnd(ClassLetter(context, k))) {
            s = k + 1;
            break;
        }
    }
    if (JoinQuotedRunBefore(context, i, s))
        return 1;
    const char m = Mark(context, i - 1);
    const WordNode &last = *Word(context, i - 1);
    // The name must stand after the sentence's first word, whose capital may come from its place
    // alone.
    if (!Capitalised(m) ||
        (ClassLetter(context, i - 1) == 't' && std::memcmp(last.codeString.data(), "00", 2) != 0) ||
        i - 1 <= s)
        return 0;
    int a = i - 1;
    // The run grows backwards over words of the same mark and never takes in s. With s = 1, i = 5
    // and words 2 to 4 all marked 'L', a goes from 4 to 2.
    while (a - 1 > s && Mark(context, a - 1) == m && ClassLetter(context, a - 1) != 't')
        --a;
    const std::string text = RunText(context, a, i - 1, false, true);
    if (!Fits(text))
        return 0;
    Noun(context, i);
    PlaceNounName(context, text, a);
    // A single name was replaced in place, so no word is deleted and wordIndex is already right.
    if (a == i - 1)
        return 1;
    DeleteWords(context, a + 1, i - 1 - a);
    context.wordIndex = static_cast<std::int16_t>(a + 1);
    return 1;
}

// A quoted title becomes a word of its own after the noun, and wordIndex moves onto it; an
// unquoted name becomes a variant of the noun, and wordIndex stays.
std::int16_t JoinNameRunAfter(TranslationContext &context) {
    const int i = context.wordIndex;
    const int n = Count(context);
    if (i < 1 || i >= n)
        return 0;
    if (ClassLetter(context, i + 1) == 'c' || ClassLetter(context, i + 1) == ',')
        return 0;
    // e is the last word before the next sentence end, or the last of the list; neither search
    // goes past it.
    int e = n;
    for (int k = i; k <= n; ++k) {
        if (SentenceEnd(ClassLetter(context, k))) {
            e = k - 1;
            break;
        }
    }
    // i < n - 2 means at least three words follow, enough for two quotes and a name.
    if (i < n - 2 && IsQuoteWord(context, i + 1) != 0) {
        for (int k = i + 2; k <= e; ++k) {
            if (IsQuoteWord(context, k) != 0) {
                Noun(context, i);
                const std::string text = RunText(context, i + 1, k, false, false);
                if (Fits(text)) {
                    // The joined word takes the end position of the closing quote, so that it
                    // covers the whole title in the text.
                    PlaceNounName(context, text, i + 1, Word(context, k)->endPosition);
                    // With i = 2 and the closing quote k = 5, the name is at 3 and the two words 4
                    // and 5 are deleted.
                    DeleteWords(context, i + 2, k - i - 1);
                    context.wordIndex = static_cast<std::int16_t>(i + 1);
                    return 1;
                }
            }
            // A word without a capital mark before the closing quote rejects the title.
            if (!Capitalised(Mark(context, k)))
                return 0;
        }
        return 0;
    }
    for (int k = i + 1; k <= e; ++k) {
        if (ClassLetter(context, k) == 'c' || ClassLetter(context, k) == ',')
            continue;
        if (!Capitalised(Mark(context, k)))
            return 0;
        Noun(context, i);
        const std::string text = RunText(context, i + 1, k, true, false);
        if (!Fits(text))
            continue;
        // The text is attached before its words are deleted; the noun at i is in front of them and
        // keeps its number.
        rupair::AddVariantToFirstReading(*Word(context, i), kFixed, 0, text.c_str(), 1, Markers());
        DeleteWords(context, i + 1, k - i);
        return 1;
    }
    return 0;
}

} // namespace rexlat
