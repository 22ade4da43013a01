// Name and label rules: a word kept as a name becomes a fixed text of its
// token text in place of the word.
#include "re_name_rules.h"

#include "re_features.h"
#include "re_name_runs.h"
#include "re_role_slots.h"
#include "re_tables.h"
#include "re_word_access.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/strings.h"
#include "rupair/word_list.h"

#include <cstring>
#include <string>

namespace rexlat {

namespace {

using rupair::WordNode;
using wordaccess::ClassLetter;
using wordaccess::Count;
using wordaccess::In;
using wordaccess::Letter;
using wordaccess::Word;

constexpr int kEnclosurePos = rupair::kCodeQuote;
constexpr int kCapitalPos = rupair::kCodeCaseMark;
constexpr std::int16_t kFixed = rupair::kFixedTextParadigm;
constexpr char kTitleCode[] = "n00000000";
// Letters at position 0 of a word that is never kept as a name on its own.
constexpr auto kNotNameLetters = platform::oem866("mpcj=п");
// Positions 0-1 of a word that is never kept as a name on its own.
constexpr const char *kNotNamePairs[] = {"0q", "0t", "0l"};

// True for the marks 'L' and 'C' only; a blank or other mark counts as not capitalised.
bool Capitalised(TranslationContext &context, int k) {
    const char m = Letter(context, k, kCapitalPos);
    return m == 'L' || m == 'C';
}

std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}

// The index stays at from on each pass because the following words move down after a deletion. The
// range test is repeated for the same reason: the list shrinks, and a count that runs past its end
// simply stops having an effect.
void DeleteWords(TranslationContext &context, int from, int count) {
    for (int c = 0; c < count; ++c)
        if (from >= 1 && from <= Count(context))
            context.words->DeleteItem(static_cast<std::int16_t>(from));
}

// Word k becomes a name item of its own token text with its capital mark.
void KeepAsName(TranslationContext &context, int k) {
    // The text is copied first because PlaceNameItem puts a new node in place of the one that
    // holds it.
    const std::string text = Word(context, k)->tokenText.data();
    PlaceNameItem(context, text.c_str(), k, Letter(context, k, kCapitalPos));
}

// The upper limit handed over is a start plus a length, Bound(17) + Bound(5), not a table entry of
// its own.
void KeepVerbReadings(TranslationContext &context, int k) {
    KeepReadingsByParadigm(*Word(context, k), Bound(17),
                           static_cast<std::int16_t>(Bound(17) + Bound(5)));
}

// Word k gets the single fixed-text part and the code of a title.
void MakeTitle(TranslationContext &context, int k, const char *text) {
    // Only the first nine letters of the code are overwritten and no terminator is copied, so the
    // letters from position 9 on keep what the word had.
    WordNode &node = *Word(context, k);
    rupair::SetSingleVariant(node, kFixed, 0, text);
    std::memcpy(node.codeString.data(), kTitleCode, 9);
}

// A missing word answers false before GetNounFeature5 is asked about it.
bool IsNounWithoutFeature5(TranslationContext &context, int k) {
    return Word(context, k) != nullptr &&
           GetNounFeature5(context, static_cast<std::int16_t>(k)) == ' ';
}

} // namespace

// The word at wordIndex only supplies the condition; the word after it is the one that becomes the
// name, so the last word of the list is refused.
std::int16_t KeepCapitalisedWordAsName(TranslationContext &context) {
    const int i = context.wordIndex;
    if (i < 1 || i >= Count(context) || !IsNounWithoutFeature5(context, i) ||
        !Capitalised(context, i + 1))
        return 0;
    const WordNode &next = *Word(context, i + 1);
    if (In(next.codeString[rupair::kCodeClass], kNotNameLetters.data()))
        return 0;
    for (const char *pair : kNotNamePairs)
        if (std::memcmp(next.codeString.data(), pair, 2) == 0)
            return 0;
    KeepAsName(context, i + 1);
    // wordIndex moves onto the new name. The reference next belonged to the replaced node and must
    // not be used from here on.
    context.wordIndex = static_cast<std::int16_t>(i + 1);
    return 1;
}

// Takes either a capitalised word right after the verb or a capitalised word between two '"'
// words. Both branches narrow the verb's readings only once the whole pattern has matched, so an
// answer of 0 leaves the list as it was.
std::int16_t KeepNameAfterNamingVerb(TranslationContext &context) {
    const int i = context.wordIndex;
    const int n = Count(context);
    if (i < 1 || i > n || !In(ClassLetter(context, i), "vyug") || Letter(context, i, 2) != 'w')
        return 0;
    if (i + 1 <= n && Capitalised(context, i + 1)) {
        KeepVerbReadings(context, i);
        KeepAsName(context, i + 1);
    } else if (i + 3 <= n && ClassLetter(context, i + 1) == '"' &&
               ClassLetter(context, i + 3) == '"' && Capitalised(context, i + 2)) {
        KeepVerbReadings(context, i);
        // The name takes the place of the opening quote, then the old name and the closing quote
        // go. With the verb at 4 and the quotes at 5 and 7, the name lands at 5 and words 6 and 7
        // are deleted. The text carries the opening quote, and the enclosure letter records the
        // pair.
        const std::string text = std::string("\"") + Word(context, i + 2)->tokenText.data();
        PlaceNameItem(context, text.c_str(), i + 1, Letter(context, i + 1, kCapitalPos));
        Word(context, i + 1)->codeString[kEnclosurePos] = '"';
        DeleteWords(context, i + 2, 2);
    } else {
        return 0;
    }
    context.wordIndex = static_cast<std::int16_t>(i + 1);
    return 1;
}

// Runs only on a word without a capital mark. The run before the word has priority; the run after
// it is tried only when the first answered 0, and JoinNameRunAfter then reads wordIndex afresh.
std::int16_t ApplyNameRunRules(TranslationContext &context) {
    const int i = context.wordIndex;
    if (i < 1 || i > Count(context) || Letter(context, i, kCapitalPos) != ' ' ||
        !IsNounWithoutFeature5(context, i))
        return 0;
    std::int16_t taken = 0;
    if (i >= 3)
        taken = JoinNameRunBefore(context);
    if (taken == 0 && i < Count(context))
        taken = JoinNameRunAfter(context);
    return taken;
}

// Handles three shapes after the verb: an enclosed title, two capitalised words around a
// conjunction, and a plain capitalised run. The title ends up at i + 1 in each, and wordIndex is
// not advanced here, unlike in KeepNameAfterNamingVerb.
std::int16_t KeepTitleAfterNamingVerb(TranslationContext &context) {
    const int i = context.wordIndex;
    const int n = Count(context);
    if (i < 1 || i >= n || !In(ClassLetter(context, i), "vyg") ||
        Letter(context, i, 12) != static_cast<char>(platform::oem866("в")[0]))
        return 0;
    // A capitalised verb is accepted only where a sentence starts, as the first word or right
    // after one of the end marks.
    if (Capitalised(context, i) && i != 1 && !In(ClassLetter(context, i - 1), ".!?"))
        return 0;
    const char open = ClassLetter(context, i + 1);
    // i + 2 < n guarantees that the closing word i + 3 exists. The opening and closing words must
    // be of the same kind.
    if (i + 2 < n && ((open == '"' && ClassLetter(context, i + 3) == '"') ||
                      (open == '<' && ClassLetter(context, i + 3) == '>'))) {
        const std::string text = std::string(1, open) + Word(context, i + 2)->tokenText.data();
        MakeTitle(context, i + 2, text.c_str());
        Word(context, i + 2)->codeString[kEnclosurePos] = open == '<' ? '(' : '"';
        // The closing word goes first so that its number is still right. With the verb at 2, the
        // enclosure at 3 and 5 and the title at 4, deleting 5 and then 3 leaves the title at 3.
        DeleteWords(context, i + 3, 1);
        DeleteWords(context, i + 1, 1);
    } else if (Capitalised(context, i + 1)) {
        // The mark is read before MakeTitle rewrites the start of the code; the words that follow
        // are compared with it.
        const char mark = Letter(context, i + 1, kCapitalPos);
        WordNode &title = *Word(context, i + 1);
        MakeTitle(context, i + 1, title.tokenText.data());
        if (i + 3 <= n && ClassLetter(context, i + 2) == 'c' &&
            Letter(context, i + 3, kCapitalPos) == mark) {
            // The conjunction and the second name are added as further variants before their nodes
            // are deleted, since the texts are read from those nodes. Without a variant for the
            // conjunction, only the second name is added.
            if (const rupair::ReadingVariant *v =
                    rupair::GetReadingVariant(*Word(context, i + 2), 0, 0))
                rupair::AddVariantToFirstReading(title, v->paradigm, v->form, v->text.data(), 1,
                                                 Markers());
            rupair::AddVariantToFirstReading(title, kFixed, 0,
                                             Word(context, i + 3)->tokenText.data(), 1, Markers());
            DeleteWords(context, i + 2, 2);
        } else {
            // Up to two following words of the same capital mark join the
            // title's text; a word whose text would not fit stays a word.
            for (int joined = 0; joined < 2 && i + 2 <= Count(context); ++joined) {
                // The index is i + 2 on both passes, because deleting a joined word brings the
                // next one to that place.
                const WordNode &next = *Word(context, i + 2);
                if (next.codeString[kCapitalPos] != mark)
                    break;
                const std::string text =
                    std::string(title.tokenText.data()) + " " + next.tokenText.data();
                if (static_cast<int>(text.size()) > rupair::kWordTextLength)
                    break;
                // The token text has to grow together with the variant, since the second pass
                // builds on it.
                rupair::CopyString(text.c_str(), title.tokenText.data(), rupair::kWordTextLength);
                rupair::SetSingleVariant(title, kFixed, 0, text.c_str());
                DeleteWords(context, i + 2, 1);
            }
        }
    } else {
        return 0;
    }
    // A word of class 'g' keeps its form; the other two classes are turned into a verb item.
    if (ClassLetter(context, i) != 'g')
        MakeVerbItem(context, static_cast<std::int16_t>(i));
    return 1;
}

// The label becomes a further variant of the noun before it, and its own word disappears. Every
// refusal comes before the first deletion, so 0 means an unchanged list.
std::int16_t AttachLabelToNoun(TranslationContext &context) {
    const int i = context.wordIndex;
    const int n = Count(context);
    if (i <= 1 || i > n)
        return 0;
    const WordNode &word = *Word(context, i);
    const std::string token = word.tokenText.data();
    // "#7" and "&1" qualify; "#0" does not, nor does a longer token such as "#12".
    const bool digitPair = token.size() == 2 && (token[0] == '&' || token[0] == '#') &&
                           token[1] >= '1' && token[1] <= '9';
    const bool label = word.tokenClass == 'H' || (word.tokenClass == 'W' && token.size() == 1) ||
                       (word.tokenClass == 'W' && token.size() <= 2 &&
                        std::memcmp(word.codeString.data(), "00", 2) == 0) ||
                       digitPair;
    if (!label || !IsNounWithoutFeature5(context, i - 1))
        return 0;
    const bool colon = i < n && ClassLetter(context, i + 1) == ':';
    std::string text = token + (colon ? Word(context, i + 1)->tokenText.data() : "");
    // A lone "a" is refused, but with a colon after it the text is longer than "a" and is
    // accepted.
    if (text == "a")
        return 0;
    // The colon is deleted before the label so that the label's number i stays valid.
    if (colon)
        DeleteWords(context, i + 1, 1);
    // The sign is only a marker and is left out of the attached text: "#7" gives "7".
    if (!text.empty() && (text[0] == '&' || text[0] == '#'))
        text.erase(0, 1);
    ConvertToNoun(context, static_cast<std::int16_t>(i - 1));
    rupair::AddVariantToFirstReading(*Word(context, i - 1), kFixed, 0, text.c_str(), 1, Markers());
    DeleteWords(context, i, 1);
    // wordIndex returns to the noun, as the word it pointed at is gone.
    context.wordIndex = static_cast<std::int16_t>(i - 1);
    return 1;
}

} // namespace rexlat
