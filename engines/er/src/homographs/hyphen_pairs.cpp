// Two words joined by a hyphen ("blue-green", "left-hand") become one word
// built from the two parts' entries according to what kind of part each is.
#include "homograph_rules.h"
#include "homographs/homograph_internal.h"
#include "homographs/rule_support.h"

#include "class_codes.h"
#include "compound_nodes.h"
#include "word_nodes.h"

#include "rupair/strings.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

#include <cstring>

namespace erxlat {

using namespace homographs;
using rupair::kErMarkerSet;

namespace {

constexpr auto kSide = platform::oem866("сторон");
constexpr auto kAnd = platform::oem866("и");
constexpr std::int16_t kSideParadigm = 5;
constexpr std::int16_t kCompoundStemForm = 30;

bool Begins(const UnpackedEntry &e, const char *two) {
    return e.code[kCodeClass] == two[0] && e.code[kCodeFeature] == two[1];
}
bool NounPart(const UnpackedEntry &e) {
    return Begins(e, "n0") && e.code[6] == 'g' && e.code[8] == 'g';
}
bool A0Part(const UnpackedEntry &e) {
    return Begins(e, "a0") && e.code[6] == 'n';
}
// An "08" entry carries two sets of codes, six places apart: position 6 is tested like position 6
// of an "n0" entry, and position 12 stands for position 6 of an "a0" entry. JoinHyphenPair relies
// on the same distance when it turns a joined "08" word into "a0".
bool G08Part(const UnpackedEntry &e) {
    return Begins(e, "08") && e.code[6] == 'g' && e.code[12] == 'n';
}
bool P08Part(const UnpackedEntry &e) {
    return Begins(e, "08") && e.code[6] == 'p' && e.code[12] == 'n';
}
bool AdjectivePart(const UnpackedEntry &e) {
    return A0Part(e) || G08Part(e) || P08Part(e);
}

// The new text is built in a local buffer first, because text is both the source and the
// destination.
void Hyphenate(char *text, int size) {
    char out[kItemTextLength + 2];
    rupair::ConcatStrings("-", text, out, static_cast<std::int16_t>(size));
    std::strcpy(text, out);
}

void HyphenateFirstVariant(TranslationContext &context, int j) {
    if (rupair::ReadingVariant *v = FirstVariant(context, j))
        Hyphenate(v->text.data(), kItemTextLength);
}

// Adds delta to (or sets) the form code of each first-reading variant of
// word j whose paradigm lies in (low, high).
void ShiftForms(TranslationContext &context, int j, std::int16_t low, std::int16_t high,
                std::int16_t delta, bool set = false) {
    rupair::WordNode *word = Word(context, j);
    rupair::WordReading *reading = word != nullptr ? word->Reading(0) : nullptr;
    for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
        rupair::ReadingVariant *variant = reading->Variant(v);
        // Both bounds are exclusive. With a delta of 6, form 1 becomes 7; with set, the form
        // becomes delta whatever it was before.
        if (variant != nullptr && variant->paradigm > low && variant->paradigm < high)
            variant->form = set ? delta : static_cast<std::int16_t>(variant->form + delta);
    }
}

void DeleteByParadigm(TranslationContext &context, int j, std::int16_t low, std::int16_t high) {
    if (rupair::WordNode *word = Word(context, j))
        rupair::DeleteReadingsByParadigm(*word, low, high, kErMarkerSet);
}

void CopySecondCode(TranslationContext &context, int c, const UnpackedEntry &s) {
    if (rupair::WordNode *word = Word(context, c))
        std::memcpy(word->codeString.data(), s.code, 27);
}

} // namespace

// Builds the joined word at itemCount, with the second part held in the next slot until its
// readings have been added to the first. Returns 0 before touching the list when the two parts
// match no kind, so the caller can leave its words alone. On success one word is left at
// itemCount, and whatever stood in the next slot must be restored by the caller.
std::int16_t JoinHyphenPair(TranslationContext &context) {
    UnpackedEntry f = context.lexical.firstPartEntry;
    UnpackedEntry s = context.lexical.secondPartEntry;
    // At most one kind can fit: "n0", "a0" and "08" exclude each other, and the two "08" tests
    // differ at position 6. The order of the tests therefore does not change the result.
    const int kind = NounPart(f) && NounPart(s)             ? 1
                     : AdjectivePart(f) && AdjectivePart(s) ? 2
                     : G08Part(f) && NounPart(s)            ? 3
                     : G08Part(s) && NounPart(f)            ? 4
                     : P08Part(f) && NounPart(s)            ? 5
                     : P08Part(s) && NounPart(f)            ? 6
                     : A0Part(f) && NounPart(s)             ? 8
                     : A0Part(s) && NounPart(f)             ? 7
                                                            : 0;
    if (kind == 0)
        return 0;
    const int c = context.itemCount;
    const auto nounLow = NounLow();
    const auto nounHigh = NounHigh();
    const auto adjectiveHigh = AdjectiveHigh();
    AddEntryNode(context, f, '-');
    rupair::WordList &list = *context.wordList;
    const auto addSecond = [&] { AddWordNode(context, s, static_cast<std::int16_t>(c + 1)); };
    const auto next = static_cast<std::int16_t>(c + 1);
    bool clearSix = true;
    switch (kind) {
    case 1:
        KeepFirst(context, c);
        // The hyphen goes into the local copy of the entry before a word is made from it, whereas
        // kinds 2, 4, 5 and 6 put it into the finished variant.
        Hyphenate(s.text, kItemTextLength);
        addSecond();
        KeepFirst(context, next);
        InflectAllVariants(context, next);
        AppendFirstReading(context, c, next);
        break;
    case 2:
        // An "08" part can have noun and adjective readings. Two adjectives are wanted here, so
        // the noun paradigms go first; with KeepFirst ahead of this, the one reading kept could be
        // a noun that is then deleted.
        DeleteByParadigm(context, c, nounLow, nounHigh);
        KeepFirst(context, c);
        // The form has to be set before InflectAllVariants runs, since inflection works from the
        // form stored in each variant.
        ShiftForms(context, c, nounHigh, adjectiveHigh, kCompoundStemForm, true);
        InflectAllVariants(context, static_cast<std::int16_t>(c));
        addSecond();
        DeleteByParadigm(context, next, nounLow, nounHigh);
        HyphenateFirstVariant(context, next);
        rupair::MergeNextNodeReadings(list, static_cast<std::int16_t>(c), next);
        // Positions 9 to 14 of the joined word move down to 3 to 8 under the class "a0". The code
        // at position 12, for example, lands at 6, where A0Part and the adjective tests expect
        // 'n'.
        if (Begins(s, "08")) {
            rupair::WordNode *word = Word(context, c);
            word->codeString[kCodeClass] = 'a';
            word->codeString[kCodeFeature] = '0';
            for (int k = 3; k <= 8; ++k)
                word->codeString[static_cast<std::size_t>(k)] =
                    word->codeString[static_cast<std::size_t>(k + 6)];
        }
        clearSix = false;
        break;
    case 3:
        // Beside a noun the "08" part serves as a noun too, so its adjective paradigms are dropped
        // before the first reading is chosen. Kinds 4, 5 and 6 do the same for their "08" part.
        DeleteByParadigm(context, c, nounHigh, adjectiveHigh);
        KeepFirst(context, c);
        InflectAllVariants(context, static_cast<std::int16_t>(c));
        Hyphenate(s.text, kItemTextLength);
        addSecond();
        KeepFirst(context, next);
        InflectAllVariants(context, next);
        rupair::MergeNextNodeReadings(list, static_cast<std::int16_t>(c), next);
        break;
    case 4:
        KeepFirst(context, c);
        InflectAllVariants(context, static_cast<std::int16_t>(c));
        addSecond();
        DeleteByParadigm(context, next, nounHigh, adjectiveHigh);
        KeepFirst(context, next);
        InflectAllVariants(context, next);
        HyphenateFirstVariant(context, next);
        AppendFirstReading(context, c, next);
        break;
    case 5:
        DeleteByParadigm(context, c, nounHigh, adjectiveHigh);
        KeepFirst(context, c);
        ShiftForms(context, c, -32768, nounHigh, 6);
        addSecond();
        HyphenateFirstVariant(context, next);
        AppendFirstReading(context, c, next);
        // The second part is the noun here, so the joined word takes over its codes. This comes
        // before the shared ending, which overwrites position 6; copying later would bring back
        // the 'g' that NounPart required.
        CopySecondCode(context, c, s);
        break;
    case 6:
        KeepFirst(context, c);
        addSecond();
        DeleteByParadigm(context, next, nounHigh, adjectiveHigh);
        KeepFirst(context, next);
        ShiftForms(context, next, -32768, nounHigh, 6);
        HyphenateFirstVariant(context, next);
        AppendFirstReading(context, c, next);
        break;
    case 8:
        KeepFirst(context, c);
        ShiftForms(context, c, -32768, adjectiveHigh, 7);
        addSecond();
        // The adjective gets a noun of its own before the conjunction, giving the order adjective,
        // "сторон", "и", second part. Kind 7 has the adjective last, so there "сторон" closes the
        // word.
        AppendVariant(context, c, kSideParadigm, 1, kSide.data());
        AppendFixed(context, c, kAnd.data());
        AppendFirstReading(context, c, next);
        CopySecondCode(context, c, s);
        break;
    case 7:
        KeepFirst(context, c);
        addSecond();
        KeepFirst(context, next);
        ShiftForms(context, next, nounHigh, adjectiveHigh, 7);
        AppendFixed(context, c, kAnd.data());
        AppendFirstReading(context, c, next);
        // The second word is deleted here and the case returns at once; going on to the shared
        // ending would delete the word that follows. Position 6 of the codes also stays as it was.
        DeleteWord(context, next);
        AppendVariant(context, c, kSideParadigm, 1, kSide.data());
        return 1;
    }
    DeleteWord(context, next);
    if (clearSix)
        SetCodeChar(context, c, 6, '0');
    return 1;
}

// Works on three neighbours: the first part at i - 2, the hyphen at i - 1 and the second part at
// i. With "blue", "-", "green" at 5, 6 and 7, the pair is built at 7, words 6 and 5 are deleted,
// and the result ends at 5, where itemCount is set.
std::int16_t ApplyHyphenPairRule(TranslationContext &context) {
    const int i = context.itemCount;
    if (i < 3 || Word(context, i) == nullptr)
        return 0;
    const auto at = [](int j) { return static_cast<std::int16_t>(j); };
    const char noun6 = GetNounCode6(context, at(i));
    // This is a first filter on the words; JoinHyphenPair tests the unpacked entries more strictly
    // and can still refuse the pair.
    const bool fits =
        noun6 == 'g' || noun6 == 'p' ||
        (GetAdjectiveCode6(context, at(i)) == 'n' && GetAdjectiveCode6(context, at(i - 2)) == 'n');
    if (!fits || FirstText(context, i - 1)[0] != '-')
        return 0;
    WordNodeToDictEntry(*Word(context, i - 2), context.lexical.firstPartEntry);
    WordNodeToDictEntry(*Word(context, i), context.lexical.secondPartEntry);
    std::unique_ptr<rupair::WordNode> after;
    // JoinHyphenPair uses slot i + 1 for the second part and deletes it at the end, so the word
    // standing there is copied first and put back after the joined word.
    if (i < WordCount(context))
        after = CopyOfWord(context, i + 1);
    if (JoinHyphenPair(context) == 0)
        return 0;
    // The higher position goes first, so that i - 2 still names the first part.
    DeleteWord(context, i - 1);
    DeleteWord(context, i - 2);
    context.itemCount = static_cast<std::int16_t>(i - 2);
    // A nonzero result means the list has taken the word, so the pointer gives up ownership.
    // Otherwise the copy is freed when the function ends.
    if (after && context.wordList->InsertItem(static_cast<std::int16_t>(i - 1), after.get()) != 0)
        after.release();
    return 1;
}

} // namespace erxlat
