// The per-word steps of the first pass of the syntax stage: compound
// prepositions, names with initials, abbreviation tokens and the small word
// rules; also the case agreement of two codes and the capital-mark fix of the
// later per-word pass.
#include "re_syntax_steps.h"

#include "re_features.h"
#include "re_morphology.h"
#include "re_step_words.h"
#include "re_tables.h"
#include "re_word_services.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/oem_text.h"
#include "rupair/readings.h"
#include "rupair/strings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace rexlat {

namespace {

using rupair::kFixedTextParadigm;
using rupair::kVariantTextLength;
using rupair::kWordTextLength;
using rupair::WordNode;

// This letter stands for the word as a whole and is separate from the one at kCodeClass; the rules
// below that give a token a new class write both.
constexpr int kClassPos = rupair::kCodeClassCharacter;
constexpr int kMarkPos = rupair::kCodeQuote;
constexpr int kCaseMarkPos = rupair::kCodeCaseMark;

// The case letters of position 1, one set per Russian case (1 to 6).
constexpr rupair::OemText kCaseLetterSets[6] = {
    rupair::Ru("1jиvфюbлdiяspn"), rupair::Ru("2jиwбюгgпrлkdsinя"),
    rupair::Ru("3jиwбюжщцs"),     rupair::Ru("4jиvфюгgплdbяц"),
    rupair::Ru("5jиwrж"),         rupair::Ru("6jиwбюфпщkbps"),
};

// Case numbers run from 1 to 6. A 0, meaning no condition, has to be dealt with before the call,
// as FindCompoundCase does. One letter can be in several sets: 'r' is in those of cases 2 and 5.
bool InCaseSet(unsigned char c, int caseNumber) {
    return InSet(c, kCaseLetterSets[caseNumber - 1].data());
}

// The compound-preposition sets: case 2 also takes '0'.
bool InPrepositionSet(unsigned char c, int caseNumber) {
    return InCaseSet(c, caseNumber) || (caseNumber == 2 && c == '0');
}

// One row of the key table: the keys (three characters each), the case set
// of the noun, whether 'v' also admits the noun, the case set the next word
// must be in (0 none) and the case digit governed.
struct CompoundRule {
    // Keys follow each other without separators, so the blanks count: "вa тd " is two keys, "вnt"
    // is one whose third place is taken by a second preposition.
    rupair::OemText keys;
    int nounSet;
    bool nounMayBeV;
    // Tested against the case letter of the word behind the compound; 0 is not a set and must not
    // reach InCaseSet.
    int nextSet;
    // A digit character, not a number: it is written into the code of the joined preposition as it
    // stands.
    char caseDigit;
};

// Keys whose third character is not blank stand in rows with next set 0. When a second preposition
// follows, the caller passes a blank for the next case letter, and a blank is in no case set.
constexpr CompoundRule kCompoundRules[] = {
    {rupair::Ru("вa тd nf "), 6, false, 2, '2'},
    {rupair::Ru("зc cg dl "), 5, false, 2, '2'},
    {rupair::Ru("вq зz n2 "), 4, false, 2, '2'},
    {rupair::Ru("пe "), 3, false, 2, '2'},
    {rupair::Ru("tk фp es wt cx лy z1 "), 2, false, 2, '2'},
    {rupair::Ru("вnt"), 6, true, 0, '2'},
    {rupair::Ru("зrд"), 4, false, 0, '2'},
    {rupair::Ru("п4 "), 6, false, 0, '2'},
    {rupair::Ru("вo "), 4, false, 3, '3'},
    {rupair::Ru("вhk"), 4, false, 0, '3'},
    {rupair::Ru("пuk"), 3, false, 0, '3'},
    {rupair::Ru("вin"), 4, false, 0, '4'},
    {rupair::Ru("вbc"), 6, false, 0, '5'},
    {rupair::Ru("пmc"), 3, false, 0, '5'},
    {rupair::Ru("п3б"), 3, false, 0, '6'},
};

// Steps by whole keys, so a match cannot begin inside one: in "вa тd nf " the key "nf " is found
// at offset 6, while "a т" is not found.
bool KeyInRow(const char *keys, const char key[3]) {
    for (std::size_t k = 0; k + 3 <= std::strlen(keys); k += 3)
        if (std::memcmp(keys + k, key, 3) == 0)
            return true;
    return false;
}

// The case digit a compound of the key governs, 0 when no row applies.
char FindCompoundCase(const char key[3], unsigned char noun, unsigned char next) {
    // The first row that has the key and fits both words decides. A row with the key whose cases
    // do not fit does not end the search.
    for (const CompoundRule &rule : kCompoundRules) {
        if (!KeyInRow(rule.keys.data(), key))
            continue;
        const bool nounFits =
            InPrepositionSet(noun, rule.nounSet) || (rule.nounMayBeV && noun == 'v');
        const bool nextFits = rule.nextSet == 0 || InPrepositionSet(next, rule.nextSet);
        if (nounFits && nextFits)
            return rule.caseDigit;
    }
    return 0;
}

bool IsPreposition(TranslationContext &context, int number) {
    return CodeOf(context, number, rupair::kCodeClass) == 'p';
}

bool IsSingleCapital(const std::string &text) {
    return text.size() == 1 && IsCyrillicCapital(static_cast<unsigned char>(text[0]));
}

// A word's text as it was written: the lexical stage folds the capitals of
// a token and keeps them as the capital mark, so a capitalised word gets its
// first letter back, and every letter next to a period (an initial) too.
std::string WrittenText(TranslationContext &context, int number, bool token) {
    // With token set, the text is the word's token, otherwise that of its first variant. A number
    // that is no word gives an empty text, which lets callers ask about neighbours before checking
    // the bounds.
    const WordNode *node = WordAt(context, number);
    if (node == nullptr)
        return {};
    std::string text = token ? node->tokenText.data() : FirstTextOf(context, number);
    if (!InSet(static_cast<unsigned char>(node->codeString[kCaseMarkPos]), "LC12"))
        return text;
    for (std::size_t p = 0; p < text.size(); ++p) {
        // With a capital mark, "иванов" becomes "Иванов" and "а.с." becomes "А.С.", since its
        // second letter stands next to a period.
        const bool initial =
            p == 0 || text[p - 1] == '.' || (p + 1 < text.size() && text[p + 1] == '.');
        if (initial)
            text[p] = rupair::UpperCaseCp866(text[p]);
    }
    return text;
}

// "U.U.": two initials written as one token.
bool IsInitialPair(const std::string &text) {
    return text.size() == 4 && IsCyrillicCapital(static_cast<unsigned char>(text[0])) &&
           text[1] == '.' && IsCyrillicCapital(static_cast<unsigned char>(text[2])) &&
           text[3] == '.';
}

// The word before `number` that is an initial: a one-capital token after
// which a period word stands, or a capital-and-period token; 0 for none.
int FindInitialBefore(TranslationContext &context, int number) {
    // For the words "А", ".", "Иванов" and number 3 this finds 1. Calling again with the number
    // found looks for the initial before that one.
    if (number > 2 && CodeOf(context, number - 1, kClassPos) == '.' &&
        IsSingleCapital(WrittenText(context, number - 2, true)))
        return number - 2;
    if (number > 1) {
        const std::string text = WrittenText(context, number - 1, false);
        if (text.size() == 2 && IsCyrillicCapital(static_cast<unsigned char>(text[0])) &&
            text[1] == '.')
            return number - 1;
    }
    return 0;
}

// The fixed name code of a transliterated name.
constexpr char kNameCode[] = "nj0mp00p00t        N          ";
// MakeName copies kCodeLength bytes from this text, so it must fill a whole code.
static_assert(sizeof kNameCode - 1 == rupair::kCodeLength);

// The fixed-text paradigm keeps punctuation and added words such as "old" from being inflected.
void AppendFixed(WordNode &node, const char *text) {
    rupair::AddVariantToFirstReading(node, kFixedTextParadigm, 0, text, 1, Markers());
}

// The name at CurrentWord absorbed by a title noun before it.
void AttachNameToTitle(TranslationContext &context) {
    // The name is folded into the title's first reading, with or without a comma, its word is
    // deleted, and the title becomes the current word.
    const int name = context.wordIndex;
    const int title = name - 1;
    ConvertToNoun(context, static_cast<std::int16_t>(title));
    WordNode *titleNode = WordAt(context, title);
    rupair::ReadingVariant *part = FirstVariantOf(context, name);
    if (titleNode == nullptr || part == nullptr)
        return;
    // A copy, because the variant belongs to the name's word, which is deleted at the end.
    const rupair::ReadingVariant namePart = *part;
    // With 't' at byte 5 of its noun block the title takes the name directly; the two other
    // branches put a comma between them.
    if (GetNounFeature5(context, static_cast<std::int16_t>(title)) == 't') {
        rupair::AddVariantToFirstReading(*titleNode, namePart.paradigm, namePart.form,
                                         namePart.text.data(), 1, Markers());
    } else if (title > 1 && CodeOf(context, title - 1, 7) == platform::oem866("б")[0]) {
        AppendFixed(*titleNode, ",");
        rupair::AddVariantToFirstReading(*titleNode, namePart.paradigm, namePart.form,
                                         namePart.text.data(), 1, Markers());
    } else {
        rupair::AddVariantToFirstReading(*titleNode, kFixedTextParadigm, 0, ",", 0, Markers());
        rupair::AddVariantToFirstReading(*titleNode, namePart.paradigm, namePart.form,
                                         namePart.text.data(), 0, Markers());
    }
    DeleteWord(context, name);
    context.wordIndex = static_cast<std::int16_t>(title);
    // Position 10 of kNameCode is 't' as well, so a title with a name carries the same mark as a
    // name alone.
    titleNode->codeString[10] = 't';
}

// Transliterates the text into the current word and then replaces its whole code, so nothing of
// the old code remains. A noun before it with 'p' at byte 7 takes the name in, and the current
// word moves back. The answer is 1 in both cases.
std::int16_t MakeName(TranslationContext &context, const char *text) {
    TransliterateName(context, text, context.wordIndex);
    if (WordNode *node = WordAt(context, context.wordIndex))
        std::memcpy(node->codeString.data(), kNameCode, rupair::kCodeLength);
    if (context.wordIndex > 1 &&
        GetNounFeature7(context, static_cast<std::int16_t>(context.wordIndex - 1)) == 'p')
        AttachNameToTitle(context);
    return 1;
}

// Both places must hold the character '0'; the rules for names and symbols use this to leave alone
// words that have a real code.
bool IsUnknown(TranslationContext &context, int number) {
    return CodeOf(context, number, rupair::kCodeClass) == '0' &&
           CodeOf(context, number, rupair::kCodeFeature) == '0';
}

// A comma, the adverb and a comma become one word ", adverb,".
std::int16_t MergeCommaAdverb(TranslationContext &context) {
    const int i = context.wordIndex;
    // Needs a word on both sides, each of them a comma, and 'w' at byte 5 of the adverb block.
    if (i <= 1 || i >= WordCount(context) || CodeOf(context, i - 1, kClassPos) != ',' ||
        CodeOf(context, i + 1, kClassPos) != ',' ||
        GetAdverbFeature(context, static_cast<std::int16_t>(i), 5) != 'w')
        return 0;
    WordNode *node = WordAt(context, i);
    rupair::KeepReadingsByParadigmAround(*node, kFixedTextParadigm, Markers());
    if (rupair::ReadingVariant *part = FirstVariantOf(context, i)) {
        // Built in a buffer of its own and then copied back: "however" becomes ", however" and
        // then ", however,".
        char text[kVariantTextLength + 1] = {};
        rupair::ConcatStrings(", ", part->text.data(), text, kVariantTextLength);
        rupair::ConcatStrings(text, ",", text, kVariantTextLength);
        rupair::CopyString(text, part->text.data(), kVariantTextLength);
    }
    // The later comma goes first, so that the number of the earlier one still holds.
    DeleteWord(context, i + 1);
    DeleteWord(context, i - 1);
    context.wordIndex = static_cast<std::int16_t>(i - 1);
    return 1;
}

// «Пожалуйста, закройте дверь.»: the comma after "please" at a sentence start goes, since
// English writes "Please close the door." (the comma before a closing «пожалуйста» stays:
// "Close the door, please.").
void DropCommaAfterPlease(TranslationContext &context) {
    const int i = context.wordIndex;
    // Two more words are needed: the comma and something behind it for "please" to belong to.
    if (i < 1 || i + 2 > WordCount(context) || CodeOf(context, i + 1, kClassPos) != ',')
        return;
    const auto ends = [](unsigned char c) { return c == '.' || c == '!' || c == '?'; };
    // A sentence start is the first word, or a word behind '.', '!' or '?'.
    if (i > 1 && !ends(CodeOf(context, i - 1, kClassPos)))
        return;
    const unsigned char next = CodeOf(context, i + 2, kClassPos);
    const rupair::ReadingVariant *part = FirstVariantOf(context, i);
    if (part == nullptr || part->paradigm != kFixedTextParadigm ||
        std::strcmp(part->text.data(), "please") != 0 || ends(next) || next == ',')
        return;
    DeleteWord(context, i + 1);
}

// «Принесите, пожалуйста, меню.»: "please" between commas behind an imperative that opens the
// sentence goes with its comma to the sentence end, since English writes "Bring the menu,
// please." (it gave "Bring, please, menu."). A clause with a comma or a question mark of its own
// behind it keeps its words.
void MovePleaseBehindImperativeClause(TranslationContext &context) {
    const int i = context.wordIndex;
    const int count = WordCount(context);
    // At least the imperative and a comma must stand before, and behind the word a comma, a word
    // of the clause and the sentence end.
    if (i < 3 || i + 3 > count || CodeOf(context, i - 1, kClassPos) != ',' ||
        CodeOf(context, i + 1, kClassPos) != ',')
        return;
    const auto ends = [](unsigned char c) { return c == '.' || c == '!' || c == '?'; };
    if (CodeOf(context, i - 2, kClassPos) != 'v' ||
        CodeOf(context, i - 2, rupair::ru::verb::kPerson) != 'f' ||
        (i > 3 && !ends(CodeOf(context, i - 3, kClassPos))))
        return;
    const rupair::ReadingVariant *part = FirstVariantOf(context, i);
    if (part == nullptr || part->paradigm != kFixedTextParadigm ||
        std::strcmp(part->text.data(), "please") != 0)
        return;
    // Looks for the first sentence end or comma behind the second comma. Nothing is moved if none
    // is found, if no word lies between, or if it is a comma or a question mark.
    int end = i + 2;
    while (end <= count && !ends(CodeOf(context, end, kClassPos)) &&
           CodeOf(context, end, kClassPos) != ',')
        ++end;
    if (end > count || end == i + 2 || CodeOf(context, end, kClassPos) == ',' ||
        CodeOf(context, end, kClassPos) == '?')
        return;
    // For "Bring", ",", "please", ",", the menu word and "." the end is at 6. Removing the second
    // comma leaves the end at 5, and the swaps then give "Bring", the menu word, ",", "please",
    // ".".
    DeleteWord(context, static_cast<std::int16_t>(i + 1));
    --end;
    // "please" and then its comma move on, word by word, to the sentence end.
    for (int w = i; w + 1 < end; ++w)
        context.words->SwapItems(static_cast<std::int16_t>(w), static_cast<std::int16_t>(w + 1));
    // The comma starts one place earlier and stops at end - 2, right before "please".
    for (int w = i - 1; w + 2 < end; ++w)
        context.words->SwapItems(static_cast<std::int16_t>(w), static_cast<std::int16_t>(w + 1));
    // The word now behind the imperative has not been seen by the word rules.
    context.wordIndex = static_cast<std::int16_t>(i - 2);
}

bool InNounRange(std::int16_t paradigm) {
    return rupair::IsInOpenRange(paradigm, Tables().flex.header[15], Tables().flex.header[16]) != 0;
}

// A noun followed by the same noun in brackets becomes one word.
std::int16_t MergeParenthesisedNoun(TranslationContext &context) {
    const int i = context.wordIndex;
    // The current word is the opening bracket; a noun must stand before it, one word inside, and
    // the closing bracket directly behind that.
    if (i <= 1 || i + 1 >= WordCount(context) || CodeOf(context, i, kClassPos) != '(' ||
        CodeOf(context, i + 2, kClassPos) != ')')
        return 0;
    const auto before = static_cast<std::int16_t>(i - 1);
    const auto inside = static_cast<std::int16_t>(i + 1);
    if (HasNounReading(context, before) == 0 || HasNounReading(context, inside) == 0)
        return 0;
    WordNode *first = WordAt(context, before);
    WordNode *second = WordAt(context, inside);
    // Two nouns count as the same when their englishForm texts are equal; their case letters must
    // agree as well.
    if (std::strcmp(first->englishForm.data(), second->englishForm.data()) != 0)
        return 0;
    if (CodeLettersAgree(context, first->codeString[rupair::kCodeFeature], 'p',
                         second->codeString[rupair::ru::kCase],
                         second->codeString[rupair::ru::kGender], 1) == 0)
        return 0;
    // Both words become nouns before they are cut to one reading, so that the reading kept is a
    // noun one.
    ConvertToNoun(context, before);
    ConvertToNoun(context, inside);
    rupair::KeepFirstReading(*context.words, before, nullptr);
    rupair::KeepFirstReading(*context.words, inside, nullptr);
    // Stays 0 when the outer word's first variant has no noun paradigm; the inner noun then gets
    // form 1.
    std::int16_t form = 0;
    if (rupair::ReadingVariant *part = FirstVariantOf(context, before);
        part != nullptr && InNounRange(part->paradigm))
        form = part->form;
    AppendFixed(*first, "(");
    if (rupair::WordReading *reading = second->Reading(0)) {
        for (int v = 0; v < reading->GetCount(); ++v) {
            rupair::ReadingVariant *part = reading->Variant(v);
            // The inner noun takes the form one above the outer one's: an outer form 0 gives an
            // inner form 1. Variants of other paradigms keep theirs.
            if (InNounRange(part->paradigm))
                part->form = static_cast<std::int16_t>(form + 1);
            rupair::AddVariantToFirstReading(*first, part->paradigm, part->form, part->text.data(),
                                             1, Markers());
        }
    }
    AppendFixed(*first, ")");
    // Deleted from the back, so the lower numbers still hold; this comes after the last use of the
    // inner word's readings.
    DeleteWord(context, i + 2);
    DeleteWord(context, i + 1);
    DeleteWord(context, i);
    context.wordIndex = before;
    return 1;
}

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsCyrillicCapital(c) ||
           IsCyrillicSmall(c);
}

void MarkSymbolTokenAtStart(TranslationContext &context) {
    // Applies to the first word of the chunk alone, and only while it has no real code.
    if (context.wordIndex != 1 || !IsUnknown(context, 1))
        return;
    WordNode *node = WordAt(context, 1);
    if (node->tokenClass != 'N')
        return;
    for (const char *p = node->tokenText.data(); *p != 0; ++p) {
        if (!IsLetter(static_cast<unsigned char>(*p))) {
            // One character that is not a letter is enough. AdjustCapitalMark counts 'щ' with the
            // sentence ends, so the word behind such a token keeps its mark '1'.
            node->codeString[rupair::kCodeClass] = static_cast<char>(platform::oem866("щ")[0]);
            node->codeString[kClassPos] = static_cast<char>(platform::oem866("щ")[0]);
            return;
        }
    }
}

void MarkDotToken(TranslationContext &context) {
    const int i = context.wordIndex;
    WordNode *node = WordAt(context, i);
    // Only the first character is compared, so a token of several periods is taken too.
    if (node == nullptr || !IsUnknown(context, i) || node->tokenClass != 'Z' ||
        FirstTextOf(context, i)[0] != '.')
        return;
    // The other rules here recognise a period by its class letter, so they see this token only
    // once it is marked.
    node->codeString[kClassPos] = '.';
    node->codeString[rupair::kCodeClass] = '.';
}

void AppendOldToAgeWord(TranslationContext &context) {
    const int i = context.wordIndex;
    WordNode *node = WordAt(context, i);
    // The word must carry 'Y' at position 14 and have a word behind it; "old" is added when that
    // word shows 'p' at bytes 4 and 7 of its noun block.
    if (node == nullptr || node->codeString[14] != 'Y' || i >= WordCount(context))
        return;
    const auto next = static_cast<std::int16_t>(i + 1);
    if (GetNounFeature(context, next, 4) == 'p' && GetNounFeature(context, next, 7) == 'p')
        AppendFixed(*node, "old");
}

} // namespace

// Null codes and codes that do not begin with 'n', 'a', 'e' or 's' do not agree. Otherwise equal
// starts are enough, or case letters that share at least one case.
std::int16_t CaseCodesAgree(TranslationContext &, const char *first, const char *second) {
    if (first == nullptr || second == nullptr ||
        !InSet(static_cast<unsigned char>(first[0]), "naes") ||
        !InSet(static_cast<unsigned char>(second[0]), "naes"))
        return 0;
    // A code shorter than four characters ends the comparison at its end.
    if (std::strncmp(first, second, 4) == 0)
        return 1;
    const auto a = static_cast<unsigned char>(first[1]);
    const auto b = static_cast<unsigned char>(second[1]);
    // 'r' and '5' meet in the set of case 5 and agree; '1' and '4' have no set in common and do
    // not.
    for (int k = 1; k <= 6; ++k)
        if (InCaseSet(a, k) && InCaseSet(b, k))
            return 1;
    return 0;
}

// Joins a preposition, the current noun and sometimes a second preposition into one preposition.
// The noun's mark is the middle of the key, and the two prepositions give its outer characters.
std::int16_t MergeCompoundPreposition(TranslationContext &context) {
    const int i = context.wordIndex;
    WordNode *node = WordAt(context, i);
    if (node == nullptr || node->tokenClass != 'W')
        return 0;
    const char mark = node->codeString[kMarkPos];
    if (mark == ' ' || mark == '"' || mark == '(')
        return 0;
    // A '0' is turned into a blank, so that a later look at this word ends at the test above.
    if (mark == '0') {
        node->codeString[kMarkPos] = ' ';
        return 0;
    }
    char caseDigit = 0;
    char key[3] = {' ', mark, ' '};
    // The key is looked up only between a preposition and a word of one of these classes;
    // otherwise the case digit stays 0 and the word is treated as no compound.
    if (i > 1 && i < WordCount(context) && IsPreposition(context, i - 1) &&
        InSet(CodeOf(context, i + 1, rupair::kCodeClass), "pnamhebs")) {
        const bool nextIsPreposition = IsPreposition(context, i + 1);
        key[0] = static_cast<char>(CodeOf(context, i - 1, 3));
        key[2] = nextIsPreposition ? static_cast<char>(CodeOf(context, i + 1, 3)) : ' ';
        // With a second preposition the word that would show the case is further on, so a blank is
        // passed, which fits the rows without a next set.
        const unsigned char next =
            nextIsPreposition ? ' ' : CodeOf(context, i + 1, rupair::kCodeFeature);
        caseDigit = FindCompoundCase(
            key, static_cast<unsigned char>(node->codeString[rupair::kCodeFeature]), next);
    }
    // The '!' readings are those of the compound, so they go when no row applies, and the mark is
    // cleared.
    if (caseDigit == 0) {
        DeleteReadingsOfClass(*node, "!");
        node->codeString[kMarkPos] = ' ';
        return 0;
    }
    KeepReadingsOfClass(*node, "!");
    const WordNode *preposition = WordAt(context, i - 1);
    // The preposition's code replaces the noun's, and the three changes below must follow it or
    // they would be overwritten.
    std::memcpy(node->codeString.data(), preposition->codeString.data(), rupair::kCodeLength);
    node->codeString[rupair::ru::preposition::kCase] = caseDigit;
    node->codeString[7] = static_cast<char>(platform::oem866("л")[0]);
    node->codeString[rupair::ru::preposition::kIdentity] = '0';
    rupair::CopyString(preposition->englishForm.data(), node->englishForm.data(), kWordTextLength);
    // Comes after the code and the form have been copied out of the preposition's word.
    DeleteWord(context, i - 1);
    context.wordIndex = static_cast<std::int16_t>(i - 1);
    // The joined word now has the number i - 1, so the second preposition stands right behind it.
    if (key[2] != ' ')
        DeleteWord(context, context.wordIndex + 1);
    return 1;
}

void TransliterateName(TranslationContext &context, const char *text, std::int16_t index) {
    WordNode *node = WordAt(context, index);
    if (node == nullptr || text == nullptr)
        return;
    // The text is passed with its length in byte 0 and the characters from byte 1. One byte holds
    // the length, so the text is cut at 255, and the last byte of the array stays zero.
    std::array<char, 257> source{};
    const std::size_t length = std::min<std::size_t>(std::strlen(text), 255);
    source[0] = static_cast<char>(length);
    std::memcpy(source.data() + 1, text, length);
    std::array<char, 257> latin{};
    TransliterateWord(context, source.data(), latin.data());
    char name[kVariantTextLength + 1] = {};
    // Read as unsigned, since a length above 127 would be negative in a signed char.
    const std::size_t latinLength =
        std::min<std::size_t>(static_cast<unsigned char>(latin[0]), kVariantTextLength);
    std::memcpy(name, latin.data() + 1, latinLength);
    auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    // Two capitals in a row come from one letter written with two. In the middle of a word the
    // second is made small, "SHishkin" giving "Shishkin"; next to a period or at the end the pair
    // is cut to one letter.
    for (std::size_t p = 0; p + 1 < std::strlen(name); ++p) {
        // Measured again in each round, because deleting a character shortens the name.
        const std::size_t n = std::strlen(name);
        if (!isCapital(name[p]) || !isCapital(name[p + 1]))
            continue;
        if (p + 2 == n || (p >= 2 && name[p - 1] == '.') || (p + 2 < n && name[p + 2] == '.'))
            rupair::DeleteChars(name, static_cast<std::int16_t>(p + 1), 1);
        else
            name[p + 1] = static_cast<char>(name[p + 1] - 'A' + 'a');
    }
    // Entry 15 plus 1 is the first paradigm above the lower noun bound, so the name is handled as
    // a noun.
    rupair::SetSingleVariant(*node, static_cast<std::int16_t>(Tables().flex.header[15] + 1), 1,
                             name);
}

// Tries the initials in the same token, then before the surname, then behind it. A match ends in
// MakeName; otherwise the answer is 0 and no word has been deleted.
std::int16_t RecognizeInitialsAndSurname(TranslationContext &context) {
    const int i = context.wordIndex;
    if (WordAt(context, i) == nullptr || !IsUnknown(context, i))
        return 0;
    std::string surname = WrittenText(context, i, false);
    // Points into the surname's own buffer, so it must not be read once the surname is changed
    // below.
    const auto *t = reinterpret_cast<const unsigned char *>(surname.c_str());
    if (surname.size() > 5 && IsCyrillicCapital(t[0]) && t[1] == '.' && IsCyrillicCapital(t[2]) &&
        t[3] == '.' && IsCyrillicCapital(t[4]) && IsCyrillicSmall(t[5]))
        return MakeName(context, surname.c_str());
    // A surname has at least three characters, a capital first and then a small letter.
    if (surname.size() <= 2 || !IsCyrillicCapital(t[0]) || !IsCyrillicSmall(t[1]))
        return 0;
    // A pattern for two initials: positions 0 and 2 take the letters, and the periods are in
    // place.
    std::string initials = " . .";
    int first = 0;
    const std::string pair = WrittenText(context, i - 1, false);
    const std::string cut = WrittenText(context, i - 2, false);
    if (i > 1 && IsInitialPair(pair)) {
        // Both initials in the token before the surname.
        first = i - 1;
        initials = pair;
    } else if (i > 2 && CodeOf(context, i - 1, kClassPos) == '.' && IsInitialPair(cut + ".")) {
        // Both initials, their last period a word of its own.
        first = i - 2;
        initials = cut + ".";
    } else if (const int j = FindInitialBefore(context, i); j != 0) {
        // Two initials are required. With only one found before the surname the search ends,
        // without looking behind it.
        first = FindInitialBefore(context, j);
        if (first == 0)
            return 0;
        initials[0] = WrittenText(context, first, true)[0];
        initials[2] = WrittenText(context, j, true)[0];
    }
    if (first != 0) {
        rupair::PrependTextToReading(*WordAt(context, i), 0, initials.c_str(), Markers());
        surname = initials + surname;
        // The same number is deleted each time, as the rest moves up. For "А", ".", "С", "." and a
        // surname at 5, first is 1 and four deletions bring the surname to 1.
        for (int k = first; k < i; ++k)
            DeleteWord(context, first);
        context.wordIndex = static_cast<std::int16_t>(first);
        return MakeName(context, surname.c_str());
    }
    const int count = WordCount(context);
    const std::string next = WrittenText(context, i + 1, false);
    const auto *n = reinterpret_cast<const unsigned char *>(next.c_str());
    if (i < count && IsInitialPair(next)) {
        // Both initials with their periods in the token after the surname.
        initials = next;
        DeleteWord(context, i + 1);
    } else if (i + 1 < count && next.size() == 3 && IsCyrillicCapital(n[0]) && n[1] == '.' &&
               IsCyrillicCapital(n[2]) && std::strcmp(FirstTextOf(context, i + 2), ".") == 0) {
        initials[0] = next[0];
        initials[2] = next[2];
        DeleteWord(context, i + 1);
        // Before a capitalised word the period stays, closing the sentence.
        if (i + 1 < WordCount(context) &&
            IsCyrillicCapital(static_cast<unsigned char>(WrittenText(context, i + 2, true)[0])))
            initials.resize(3);
        else
            DeleteWord(context, i + 1);
    } else if (i + 3 < count && IsSingleCapital(WrittenText(context, i + 1, false)) &&
               std::strcmp(FirstTextOf(context, i + 2), ".") == 0 &&
               IsSingleCapital(WrittenText(context, i + 3, false)) &&
               std::strcmp(FirstTextOf(context, i + 4), ".") == 0) {
        initials[0] = WrittenText(context, i + 1, false)[0];
        initials[2] = WrittenText(context, i + 3, false)[0];
        for (int k = 0; k < 4; ++k)
            DeleteWord(context, i + 1);
    } else {
        return 0;
    }
    // Initials found behind the surname stay behind it, after a blank, and the whole is cut to the
    // length of a variant.
    surname += " " + initials;
    return MakeName(context, surname.substr(0, kVariantTextLength).c_str());
}

// Runs up to four steps on the current word: takes in a following period, joins a number to the
// noun before it, joins a number to an 'h' word behind it, and gives a number with a compound mark
// the class 'h'.
void JoinAbbreviationTokens(TranslationContext &context) {
    int i = context.wordIndex;
    WordNode *node = WordAt(context, i);
    if (node == nullptr)
        return;
    const bool digits = node->tokenClass == 'H';
    // The word behind the period has a blank case mark and is not a quotation mark, so the period
    // is taken as part of the abbreviation rather than as a sentence end.
    if ((digits || node->tokenClass == 'N') && i + 1 < WordCount(context) &&
        CodeOf(context, i + 1, kClassPos) == '.' && CodeOf(context, i + 2, kCaseMarkPos) == ' ' &&
        CodeOf(context, i + 2, kClassPos) != '"') {
        if (rupair::ReadingVariant *part = FirstVariantOf(context, i))
            rupair::ConcatStrings(part->text.data(), ".", part->text.data(), kVariantTextLength);
        DeleteWord(context, i + 1);
    }
    if (digits && i > 1 && GetNounFeature5(context, static_cast<std::int16_t>(i - 1)) == 'v') {
        // The number goes into every reading of the noun before it, whichever is chosen later; its
        // text is copied out before its word is deleted.
        char text[kVariantTextLength + 1] = {};
        rupair::CopyString(FirstTextOf(context, i), text, kVariantTextLength);
        WordNode *before = WordAt(context, i - 1);
        for (int r = 0; r < before->GetCount(); ++r)
            rupair::AddVariantToReading(*before, static_cast<std::int16_t>(r), kFixedTextParadigm,
                                        0, text, 1, Markers());
        DeleteWord(context, i);
        context.wordIndex = static_cast<std::int16_t>(i - 1);
    }
    // The step above may have moved the current word, so the number and the node are fetched
    // again.
    i = context.wordIndex;
    node = WordAt(context, i);
    if (node != nullptr && node->tokenClass == 'H' && i < WordCount(context) &&
        (GetNounFeature5(context, static_cast<std::int16_t>(i + 1)) == 'h' ||
         CodeOf(context, i + 1, kClassPos) == 'h')) {
        char text[kVariantTextLength + 1] = {};
        rupair::ConcatStrings(FirstTextOf(context, i), " ", text, kVariantTextLength);
        WordNode *next = WordAt(context, i + 1);
        for (int r = 0; r < next->GetCount(); ++r)
            rupair::PrependTextToReading(*next, static_cast<std::int16_t>(r), text, Markers());
        // The current number stays the same and now names the word the digits were put in front
        // of.
        DeleteWord(context, i);
    }
    node = WordAt(context, context.wordIndex);
    if (node != nullptr && node->tokenClass == 'H' && node->codeString[rupair::kCodeClass] == 'n' &&
        node->codeString[rupair::ru::numeral::kCompoundMark] == '/') {
        node->codeString[rupair::kCodeClass] = 'h';
        node->codeString[kClassPos] = 'h';
    }
}

void ApplyWordRules(TranslationContext &context) {
    // After a merge the current number names the joined word, so the remaining rules are not run
    // on it in this call.
    if (MergeCommaAdverb(context) == 1 || MergeParenthesisedNoun(context) == 1)
        return;
    MarkSymbolTokenAtStart(context);
    MarkDotToken(context);
    DropCommaAfterPlease(context);
    // Can move the current word back to the imperative; the rule after it then looks at that word
    // and not at "please".
    MovePleaseBehindImperativeClause(context);
    AppendOldToAgeWord(context);
}

// Clears marks that should not carry a capital over: 'L' on class 'm' and on 'a' words with 'э' at
// position 5, and '1' on a word that does not start a sentence. The first word of the chunk keeps
// its '1'.
void AdjustCapitalMark(TranslationContext &context) {
    const int i = context.wordIndex;
    WordNode *node = WordAt(context, i);
    if (node == nullptr)
        return;
    char &mark = node->codeString[kCaseMarkPos];
    if (mark == 'L' &&
        (node->codeString[rupair::kCodeClass] == 'm' ||
         (node->codeString[kClassPos] == 'a' && CodeOf(context, i, 5) == platform::oem866("э")[0])))
        mark = ' ';
    else if (mark == '1' && i > 1 &&
             !InSet(CodeOf(context, i - 1, kClassPos), platform::oem866(".?!щ").data()))
        mark = ' ';
}

} // namespace rexlat
