/*
 * Builds Russian word forms from a stem, a paradigm number and a form code, with endings from
 * VOCAB32. GenerateWordForm picks the noun, adjective or verb steps by the paradigm's range; a
 * paradigm outside them gives back the stem. An ending that is just "&" means the form is missing,
 * and most codes then fall back on a related one. The verb steps share endings and codes in
 * context.wordForms, so their order matters: stem, classification, personal ending, then
 * participle ending or reflexive particle. TrimToFirstGroup and InflectGroupVariants prepare and
 * inflect texts with several variants.
 */
#include "word_forms.h"

#include "data_files.h"
#include "platform/oem_literal.h"
#include "vocab_binding.h"

#include "rupair/flex_tables.h"
#include "rupair/strings.h"

#include <algorithm>
#include <cstring>

namespace erxlat {

namespace {

// Added to a verb's form code to ask for the reflexive form: 1002 is code 2 with the reflexive
// flag set.
constexpr std::int16_t kReflexiveFlag = 1000;

// What one word form is generated from, handed down the steps: the stem,
// the paradigm, the form code (the verb steps move it to a related code when
// a form is missing) and the buffer the form is written to (kWordFormLength
// + 1 bytes).
struct WordFormRequest {
    const char *stem;
    std::int16_t paradigm;
    std::int16_t formCode;
    char *out;
};

// Answers of the inflectors: the stem unchanged, stem + ending, or the verb
// steps wrote the form themselves.
enum FormResult { kStemOnly = 0, kStemAndEnding = 1, kWritten = 2 };

// The whole ending must be "&"; a longer ending that merely starts with it counts as present.
bool IsMissing(const char *ending) {
    return ending[0] == '&' && ending[1] == 0;
}

void Append(char *out, const char *text) {
    rupair::ConcatStrings(out, text, out, kWordFormLength);
}

void Ask(TranslationContext &context, std::array<char, kEndingSize> &field, std::int16_t paradigm,
         std::int16_t form) {
    InflectWord(context, field.data(), paradigm, form);
}

// One range of verb codes and what it is built from. Code 105 lies in 100 to 110, so its personal
// code is 105 - 83 = 22 and it has no participle code. Code 50 lies in 47 to 72, so its personal
// code is the fixed 14 and its participle code is 50 - 46 = 4.
struct CodeShift {
    std::int16_t first;
    std::int16_t last;
    std::int16_t kind;
    std::int16_t personalBase; // personal form: a fixed code, or code - offset when negative
    std::int16_t participleOffset;
};

// The verb form classes: kind, personal form code and participle form code.
constexpr CodeShift kVerbFormClasses[] = {
    {2, 12, 1, -0, 0},     {21, 46, 3, 13, 20},   {47, 72, 3, 14, 46},    {73, 98, 4, 15, 72},
    {100, 110, 1, -83, 0}, {111, 114, 2, -83, 0}, {137, 162, 3, 32, 136}, {163, 188, 4, 33, 162},
};

// Clears all three results first, because they stay in the context from one word to the next. It
// has to run again whenever RemapVerbForm changes the form code.
void ClassifyVerbForm(TranslationContext &context, WordFormRequest &form) {
    context.wordForms.verbFormKind = 0;
    context.wordForms.personalFormCode = 0;
    context.wordForms.participleFormCode = 0;
    const std::int16_t c = form.formCode;
    for (const CodeShift &row : kVerbFormClasses) {
        if (c < row.first || c > row.last)
            continue;
        context.wordForms.verbFormKind = row.kind;
        context.wordForms.personalFormCode = row.personalBase <= 0
                                                 ? static_cast<std::int16_t>(c + row.personalBase)
                                                 : row.personalBase;
        context.wordForms.participleFormCode =
            row.participleOffset == 0 ? 0 : static_cast<std::int16_t>(c - row.participleOffset);
        return;
    }
}

struct CodeRemap {
    std::int16_t first;
    std::int16_t last;
    std::int16_t shift; // added to the code; kToTwo maps the range onto code 2
    bool reflexive;
};
constexpr std::int16_t kToTwo = 0x7FFF;

// Where to look when a verb form is missing. Code 3 becomes 105 and code 101 becomes 7, while 105
// to 108 all become 2, the form that follows the future auxiliary. Codes 163 to 188 become 21 to
// 46 with the reflexive flag set, so 163 gives 21 plus "ся". Codes 111 to 114 have no row and stay
// as they are.
constexpr CodeRemap kVerbRemaps[] = {
    {2, 2, 98, false},         {3, 6, 102, false},     {7, 10, 94, false},
    {11, 12, 98, false},       {100, 100, -98, false}, {101, 104, -94, false},
    {105, 108, kToTwo, false}, {109, 110, -98, false}, {21, 46, 116, false},
    {47, 98, 90, false},       {137, 162, -90, false}, {163, 188, -142, true},
};

void RemapVerbForm(TranslationContext &context, WordFormRequest &form) {
    const std::int16_t c = form.formCode;
    for (const CodeRemap &row : kVerbRemaps) {
        if (c < row.first || c > row.last)
            continue;
        form.formCode = row.shift == kToTwo ? 2 : static_cast<std::int16_t>(c + row.shift);
        if (row.reflexive)
            context.wordForms.reflexiveFlag = 1;
        break;
    }
    // The stem ending depends on the new code, not the old one: a switch from 3 to 105 also moves
    // the base from form 1 to form 16.
    context.wordForms.baseFormCode = form.formCode >= 99 ? 16 : 1;
}

int InflectNoun(TranslationContext &context, WordFormRequest &form) {
    std::int16_t code = form.formCode;
    if (code < 1 || code > 12)
        return kStemOnly;
    Ask(context, context.wordForms.ending, form.paradigm, code);
    if (IsMissing(context.wordForms.ending.data())) {
        // Codes 1 to 6 and 7 to 12 stand in for each other at the same place in the other half: a
        // missing 3 is replaced by 9, a missing 10 by 4.
        code = static_cast<std::int16_t>(code <= 6 ? code + 6 : code - 6);
        Ask(context, context.wordForms.ending, form.paradigm, code);
    }
    return kStemAndEnding;
}

struct FormSubstitute {
    std::int16_t missing;
    std::int16_t replacement;
};
constexpr FormSubstitute kAdjectiveSubstitutes[] = {{4, 3}, {28, 1}, {29, 8}, {30, 14}, {31, 20}};

int InflectAdjective(TranslationContext &context, WordFormRequest &form) {
    std::int16_t code = form.formCode;
    if (code < 1 || code > 31)
        return kStemOnly;
    Ask(context, context.wordForms.ending, form.paradigm, code);
    if (IsMissing(context.wordForms.ending.data())) {
        for (const FormSubstitute &row : kAdjectiveSubstitutes)
            if (row.missing == code) {
                code = row.replacement;
                break;
            }
        Ask(context, context.wordForms.ending, form.paradigm, code);
    }
    return kStemAndEnding;
}

// Writes stem + stem ending to the output. When the ending is missing, it switches once to the
// related code and asks again; kind 2 (codes 111 to 114) is left out, having no related code.
void BuildVerbStem(TranslationContext &context, WordFormRequest &form) {
    Ask(context, context.wordForms.stemEnding, form.paradigm, context.wordForms.baseFormCode);
    if (!IsMissing(context.wordForms.stemEnding.data()) || context.wordForms.verbFormKind == 2) {
        context.wordForms.futureCode = 0;
    } else {
        // Saved before RemapVerbForm overwrites the code. For 106 with no form 16, futureCode
        // keeps 106 while the form code becomes 2 and the base form 1; AddFutureAuxiliary later
        // needs the 106 to choose "будем ".
        context.wordForms.futureCode =
            form.formCode >= 105 && form.formCode <= 108 ? form.formCode : 0;
        RemapVerbForm(context, form);
        Ask(context, context.wordForms.stemEnding, form.paradigm, context.wordForms.baseFormCode);
    }
    rupair::ConcatStrings(form.stem, context.wordForms.stemEnding.data(), form.out,
                          kWordFormLength);
}

struct Auxiliary {
    std::int16_t code;
    const char *text;
};
constexpr auto kFuture3 = platform::oem866("будет ");
constexpr auto kFuture1Plural = platform::oem866("будем ");
constexpr auto kFuture2Plural = platform::oem866("будете ");
constexpr auto kFuture3Plural = platform::oem866("будут ");
constexpr auto kReflexive = platform::oem866("ся");
constexpr auto kReflexiveAfterVowel = platform::oem866("сь");
constexpr auto kVowels = platform::oem866("аеио");

const Auxiliary kFutureAuxiliaries[] = {
    {105, kFuture3.data()},
    {106, kFuture1Plural.data()},
    {107, kFuture2Plural.data()},
    {108, kFuture3Plural.data()},
};

// out = auxiliary + (out + personal ending, cut to 40 characters).
void AddFutureAuxiliary(TranslationContext &context, WordFormRequest &form) {
    constexpr int kFutureWordLength = 40;
    char word[kWordFormLength + 1];
    rupair::ConcatStrings(form.out, context.wordForms.personalEnding.data(), word,
                          kFutureWordLength);
    const char *auxiliary = "";
    for (const Auxiliary &row : kFutureAuxiliaries)
        if (row.code == context.wordForms.futureCode)
            auxiliary = row.text;
    rupair::ConcatStrings(auxiliary, word, form.out, kWordFormLength);
}

// Answers true when the verb steps end here with the "&" mark.
bool AddVerbEnding(TranslationContext &context, WordFormRequest &form) {
    ClassifyVerbForm(context, form);
    Ask(context, context.wordForms.personalEnding, form.paradigm,
        context.wordForms.personalFormCode);
    // With no personal ending, the form marked "&" is written first as the fallback result. Then
    // the related code is tried: if its stem ending is missing too, the marked form stands,
    // otherwise the output is rebuilt from the new stem and personal ending. The future auxiliary
    // is used only when the personal ending was found at once.
    if (IsMissing(context.wordForms.personalEnding.data()) && context.wordForms.verbFormKind != 2) {
        rupair::ConcatStrings(form.stem, context.wordForms.stemEnding.data(), form.out,
                              kWordFormLength);
        Append(form.out, "&");
        RemapVerbForm(context, form);
        ClassifyVerbForm(context, form);
        Ask(context, context.wordForms.stemEnding, form.paradigm, context.wordForms.baseFormCode);
        if (IsMissing(context.wordForms.stemEnding.data()))
            return true;
        rupair::ConcatStrings(form.stem, context.wordForms.stemEnding.data(), form.out,
                              kWordFormLength);
        Ask(context, context.wordForms.personalEnding, form.paradigm,
            context.wordForms.personalFormCode);
    } else if (context.wordForms.futureCode != 0) {
        AddFutureAuxiliary(context, form);
        return true;
    }
    Append(form.out, context.wordForms.personalEnding.data());
    return false;
}

void AddParticipleOrReflexive(TranslationContext &context, WordFormRequest &form) {
    const FlexTables &flex = Tables().flex;
    if (context.wordForms.participleFormCode != 0) {
        // A participle is declined like an adjective, so its ending is asked from a paradigm just
        // past the nouns, where the adjectives begin: the seventh for kind 3, the first for kind
        // 4. Code 50 asks the seventh for form 4.
        const std::int16_t paradigm = static_cast<std::int16_t>(
            flex.NounLast() + (context.wordForms.verbFormKind == 3 ? 7 : 1));
        Ask(context, context.wordForms.ending, paradigm, context.wordForms.participleFormCode);
        Append(form.out, context.wordForms.ending.data());
        if (context.wordForms.reflexiveFlag == 1 && context.wordForms.verbFormKind == 3)
            Append(form.out, kReflexive.data());
        return;
    }
    if (context.wordForms.reflexiveFlag != 1 || context.wordForms.verbFormKind != 1)
        return;
    const char *out = form.out;
    const std::size_t length = std::strlen(out);
    // An empty word has no last letter to test. The cast keeps code page 866 letters, which lie
    // above 127, from turning negative where char is signed.
    const bool afterVowel =
        length > 0 &&
        rupair::CharPos(static_cast<unsigned char>(out[length - 1]), kVowels.data()) != 0;
    // A reflexive personal form only ever has a code of 2 to 12 or 100 to
    // 110 here (the participle codes 21 to 98 went the participle way
    // above), so no code asks for the gerund's "шись": it has no row.
    if (form.formCode == 11 || afterVowel)
        Append(form.out, kReflexiveAfterVowel.data());
    else
        Append(form.out, kReflexive.data());
}

// These are exactly the gaps between the ranges of kVerbFormClasses, so every code let through
// finds its row there. A range added to one has to be reflected in the other.
bool IsVerbCodeWithoutForm(std::int16_t c) {
    return c < 2 || (c >= 13 && c <= 20) || c == 99 || (c >= 115 && c <= 136) || c > 188;
}

int InflectVerb(TranslationContext &context, WordFormRequest &form) {
    const std::int16_t c = form.formCode;
    if (IsVerbCodeWithoutForm(c))
        return kStemOnly;
    // BuildVerbStem reads the kind before ClassifyVerbForm has run, so it is set here; otherwise
    // the kind of the previous word would decide.
    context.wordForms.verbFormKind = c >= 111 && c <= 114 ? 2 : 0;
    context.wordForms.participleFormCode = 0;
    context.wordForms.baseFormCode = c >= 98 ? 16 : 1;
    BuildVerbStem(context, form);
    // If the stem ending is still missing after the switch, the output stays as BuildVerbStem left
    // it: the stem followed by "&".
    if (!IsMissing(context.wordForms.stemEnding.data())) {
        if (AddVerbEnding(context, form))
            return kWritten;
        AddParticipleOrReflexive(context, form);
    }
    return kWritten;
}

} // namespace

// The buffer must hold kEndingSize bytes. The function is read from the table at each call, so a
// dictionary installed by SetVocabFunctions is used at once.
void InflectWordForHandle(char *out, std::int16_t paradigm, std::int16_t form,
                          std::intptr_t dictionaryHandle) {
    rupair::InflectWord(out, kEndingSize, paradigm, form, Vocab().flex, dictionaryHandle);
}

void InflectWord(TranslationContext &context, char *out, std::int16_t paradigm, std::int16_t form) {
    InflectWordForHandle(out, paradigm, form, context.dictionaryHandle);
}

void GenerateWordForm(TranslationContext &context, const char *stem, std::int16_t paradigm,
                      std::int16_t formCode, char *out) {
    // The stem may share out's buffer: work on a copy.
    char stemCopy[kWordFormLength + 1];
    rupair::CopyString(stem, stemCopy, kWordFormLength);
    char result[kWordFormLength + 1] = {};
    // A negative form code is taken as form 1. The form is built in result, so out is written only
    // once, at the end.
    WordFormRequest form{stemCopy, paradigm, formCode < 0 ? std::int16_t{1} : formCode, result};
    WordFormState &state = context.wordForms;
    state.ending[0] = 0;

    const FlexTables &flex = Tables().flex;
    int outcome = kStemOnly;
    // The three ranges follow one another: nouns up to NounLast, adjectives up to AdjectiveLast,
    // then verbs. The bounds themselves are excluded, hence the + 1.
    if (rupair::IsInOpenRange(paradigm, flex.NounBase(), flex.NounLast() + 1) != 0) {
        outcome = InflectNoun(context, form);
    } else if (rupair::IsInOpenRange(paradigm, flex.NounLast(), flex.AdjectiveLast() + 1) != 0) {
        outcome = InflectAdjective(context, form);
    } else if (rupair::IsInOpenRange(paradigm, flex.AdjectiveLast(), flex.AdjectiveLast() + 400) !=
               0) {
        // Must be settled before InflectVerb, which turns away codes above 188. Exactly 1000 does
        // not count as reflexive.
        state.reflexiveFlag = form.formCode > kReflexiveFlag ? 1 : 0;
        if (state.reflexiveFlag != 0)
            form.formCode = static_cast<std::int16_t>(form.formCode - kReflexiveFlag);
        outcome = InflectVerb(context, form);
    }
    if (outcome == kStemOnly)
        rupair::CopyString(stemCopy, result, kWordFormLength);
    else if (outcome == kStemAndEnding)
        rupair::ConcatStrings(stemCopy, state.ending.data(), result, kWordFormLength);
    rupair::CopyString(result, out, kWordFormLength);
}

namespace {

// Helpers over the first alternative of a translation text.
void CountGroupVariants(const char *text, std::int16_t &count) {
    // Starts at one because n separators part n + 1 variants; an empty text also counts as one.
    count = 1;
    for (const char *c = text; *c != 0 && *c != '#'; ++c)
        if (*c == '&')
            ++count;
}

} // namespace

// Keeps the text before the first '#' and clears the pairs that belong to no variant of it:
// "a&b#c" becomes "a&b" with a count of 2, and pairs from index 2 on are zeroed. Both arrays must
// have kItemPairs entries. The count itself is not capped.
void TrimToFirstGroup(char *text, std::int16_t *paradigms, std::int16_t *forms,
                      std::int16_t &count) {
    CountGroupVariants(text, count);
    if (char *end = std::strchr(text, '#'))
        *end = 0;
    for (int k = count; k < kItemPairs; ++k) {
        paradigms[k] = 0;
        forms[k] = 0;
    }
}

// Inflects each variant with its own paradigm and form, then writes the group back with a closing
// '#'. The result is collected apart because part still reads from text. Variants beyond count are
// dropped, and the pairs used become fixed text with form 0.
void InflectGroupVariants(TranslationContext &context, char *text, std::int16_t *paradigms,
                          std::int16_t *forms, std::int16_t count) {
    char result[kItemTextLength + 1] = {};
    const char *part = text;
    // The count may exceed the number of pairs, so it is limited before it indexes the arrays.
    const int parts = std::clamp<int>(count, 0, kItemPairs);
    for (int k = 0; k < parts; ++k) {
        char word[kWordFormLength + 1];
        int length = 0;
        while (part[length] != 0 && part[length] != '&' && part[length] != '#')
            ++length;
        rupair::CopySubstring(part, 0, static_cast<std::int16_t>(length), word, kWordFormLength);
        // Larger paradigm numbers mark words that are copied unchanged. Here word is both stem and
        // output, which works because GenerateWordForm copies the stem first.
        if (paradigms[k] <= 31999)
            GenerateWordForm(context, word, paradigms[k], forms[k], word);
        if (k > 0)
            Append(result, "&");
        rupair::ConcatStrings(result, word, result, kItemTextLength);
        part += length;
        if (*part == '&')
            ++part;
    }
    rupair::ConcatStrings(result, "#", result, kItemTextLength);
    rupair::CopyString(result, text, kItemTextLength);
    for (int k = 0; k < kItemPairs; ++k) {
        paradigms[k] = k < parts ? kFixedTextParadigm : 0;
        forms[k] = 0;
    }
}

} // namespace erxlat
