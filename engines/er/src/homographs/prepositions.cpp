// Compound prepositions built on a noun ("in front of") become one
// preposition word with the case it governs; measure adjectives after a
// number and a unit ("5 m long") become the instrumental phrase.
#include "homograph_rules.h"
#include "homographs/rule_support.h"

#include "class_codes.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>
#include <string_view>

namespace erxlat {

using namespace homographs;
using rupair::kErMarkerSet;

namespace {

// The key of a compound preposition: the preposition code before the noun,
// the noun's position 2 and the preposition code after it ('=' a word of
// class '=', '&' an article before a noun of position 2 'q').
struct CompoundRow {
    // Compared as a whole with the three characters built in ApplyCompoundPrepositionRule. The
    // middle letter of each key also occurs in kCompoundHeads; a row with another middle letter
    // would not be reached until that letter is added there.
    std::string_view key;
    // Written to position en::preposition::kCase of the merged word.
    char digit;
};
// A named constant because the row below keeps only a view of the characters, which must outlive
// the table.
constexpr auto kFgh = platform::oem866("фgh");
constexpr CompoundRow kCompoundPrepositions[] = {
    {"zah", '1'}, {"dch", '1'}, {"tdh", '1'}, {"fxt", '1'}, {"fgh", '1'}, {kFgh, '1'},
    {"fh=", '1'}, {"7h=", '1'}, {"lkh", '1'}, {"7mh", '1'}, {"=zh", '1'}, {"zzh", '1'},
    {"&qh", '1'}, {"=nh", '2'}, {"fi=", '3'}, {"fj7", '4'}, {"llf", '5'},
};

// The noun's position 2 letters that may head a compound preposition.
constexpr std::string_view kCompoundHeads = "acdghijklmnqxz";

constexpr auto kLong = platform::oem866("длиной");
constexpr auto kWide = platform::oem866("шириной");
constexpr auto kHigh = platform::oem866("высотой");
constexpr auto kDiameter = platform::oem866("диаметром");
constexpr auto kAway = platform::oem866("на расстоянии");

struct MeasureRow {
    std::string_view english;
    const char *russian;
};
// The English form must match exactly, case included.
constexpr MeasureRow kMeasureWords[] = {
    {"long", kLong.data()},         {"wide", kWide.data()}, {"high", kHigh.data()},
    {"diameter", kDiameter.data()}, {"away", kAway.data()},
};

// The word keeps only its inflecting readings (when it has any).
std::int16_t KeepInflecting(TranslationContext &context, int i) {
    if (rupair::WordNode *word = Word(context, i))
        rupair::KeepReadingsByParadigm(*word, NounLow(), VerbHigh(), kErMarkerSet);
    // Narrowing the readings does not count as applying the rule, so callers return this 0
    // directly.
    return 0;
}

char PrepositionKey(TranslationContext &context, int j) {
    return ClassOf(context, j) == '=' ? '=' : CodeAt(context, j, en::preposition::kIdentity);
}

} // namespace

// Works on the noun at itemCount and looks for an opener before it and a preposition or '=' word
// after it. On a match the noun's node becomes the preposition, the other words are deleted and
// the result is 1. With the opener at 4, the noun at 5 and the closing word at 6, the merged word
// ends up at 4 and the list is two words shorter.
std::int16_t ApplyCompoundPrepositionRule(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *noun = Word(context, i);
    if (noun == nullptr)
        return 0;
    if (noun->tokenClass != 'W')
        return KeepInflecting(context, i);
    // A noun with another letter here is left as it is, while the later failures still narrow its
    // readings to the inflecting ones.
    const char head = noun->codeString[2];
    if (!OneOf(head, kCompoundHeads))
        return 0;
    if (i >= WordCount(context))
        return KeepInflecting(context, i);
    char x = 0;
    int t = 0;
    if (i > 1 && ClassOf(context, i - 1) == 'p') {
        x = CodeAt(context, i - 1, en::preposition::kIdentity);
        t = i - 1;
    } else if (i > 1 && ClassOf(context, i - 1) == '=') {
        x = '=';
        t = i - 1;
    } else if (i > 1 && ClassOf(context, i - 1) == 't' && CodeAt(context, i - 1, 3) == 'e' &&
               head == 'q') {
        // Tested before the branch that skips an article, because here the article itself is the
        // opener: t is its own position, and a preposition in front of it stays in the list.
        x = '&';
        t = i - 1;
    } else if (i > 2 && ClassOf(context, i - 1) == 't' && ClassIn(context, i - 2, "p=")) {
        // The article between opener and noun is not part of the key, but it lies between t and i
        // and is deleted with them.
        x = PrepositionKey(context, i - 2);
        t = i - 2;
    }
    if (t == 0 || !ClassIn(context, i + 1, "p="))
        return KeepInflecting(context, i);
    // Opener 'f', noun letter 'g' and closing 'h' give "fgh", whose digit is '1'.
    const char key[3] = {x, head, PrepositionKey(context, i + 1)};
    const CompoundRow *match = nullptr;
    for (const CompoundRow &row : kCompoundPrepositions)
        if (row.key == std::string_view(key, 3))
            match = &row;
    if (match == nullptr)
        return KeepInflecting(context, i);
    // Read before the closing word is deleted, so that the merged word ends where the whole phrase
    // ended. The class test above has already shown that this word exists.
    const std::int16_t endPosition = Word(context, i + 1)->endPosition;
    noun->codeString[en::preposition::kCase] = match->digit;
    // Brings the noun's node to the front of the phrase, so that everything from t + 1 to i + 1
    // can go.
    context.wordList->SwapItems(static_cast<std::int16_t>(t), static_cast<std::int16_t>(i));
    rupair::WordNode *merged = Word(context, t);
    merged->codeString[kCodeClass] = 'p';
    merged->codeString[kCodeFeature] = '0';
    merged->codeString[2] = '0';
    // Position 3 and the marks after 27 keep their values.
    for (int k = 4; k <= 27; ++k)
        merged->codeString[static_cast<std::size_t>(k)] = ' ';
    // The reverse of KeepInflecting with the same bounds: a preposition must not keep inflecting
    // readings.
    rupair::DeleteReadingsByParadigm(*merged, NounLow(), VerbHigh(), kErMarkerSet);
    // Deleting from the highest position down keeps the lower positions valid.
    for (int k = i + 1; k > t; --k)
        DeleteWord(context, k);
    merged->endPosition = endPosition;
    // The walk's current word is now the merged one, since the old position i may hold a different
    // word.
    context.itemCount = static_cast<std::int16_t>(t);
    return 1;
}

// Needs a class 'h' word two places back and a unit, noun code 6 'u', right before the word, hence
// the minimum position of 3. The word becomes a noun with one fixed Russian text.
std::int16_t ApplyMeasureAdjectiveRule(TranslationContext &context) {
    const int i = context.itemCount;
    rupair::WordNode *word = Word(context, i);
    if (i < 3 || word == nullptr)
        return 0;
    const std::string_view form(word->englishForm.data());
    // Set before the context is tested, so tokenLength changes even when the rule then returns 0.
    context.lexical.tokenLength = static_cast<std::int16_t>(std::min<std::size_t>(form.size(), 40));
    if (ClassOf(context, i - 2) != 'h' ||
        GetNounCode6(context, static_cast<std::int16_t>(i - 1)) != 'u')
        return 0;
    for (const MeasureRow &row : kMeasureWords) {
        if (row.english != form)
            continue;
        SetCode(*word, "n00000000");
        // Set apart from SetCode, which writes no further than position 27 by default.
        word->codeString[kCodeLength - 1] = context.lexical.caseMark;
        SetSingleFixed(context, i, row.russian);
        return 1;
    }
    return 0;
}

} // namespace erxlat
