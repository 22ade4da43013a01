// Compounds whose first element is a numeral word: twenty-one becomes one
// numeral, three-room "с тремя комнатами", two-dimensional the numeral's
// stem form joined to the adjective, and a measure word after a second
// hyphen adds its Russian phrase.
#include "code_positions.h"
#include "hyphen_compounds.h"

#include "class_codes.h"
#include "word_nodes.h"

#include "rupair/readings.h"
#include "rupair/strings.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace erxlat {

namespace {

// Paradigm numbers that IsFeminineNoun treats as feminine. The search is linear, so the order does
// not matter; the assert catches an entry lost or added by mistake.
constexpr std::int16_t kFeminineNounParadigms[] = {
    4,   5,   7,   9,   10,  12,  13,  19,  20,  22,  23,  24,  25,  29,  32,  38,
    40,  44,  46,  49,  61,  62,  68,  69,  70,  75,  76,  77,  78,  79,  80,  82,
    97,  98,  99,  100, 101, 105, 111, 116, 118, 128, 140, 151, 159, 161, 163, 165,
    166, 171, 172, 195, 201, 213, 214, 226, 228, 230, 232, 233, 247,
};
static_assert(std::size(kFeminineNounParadigms) == 61);

// Upper bound of the second deletion in NumberNumeralNoun, where NumeralNoun uses verbEnd.
constexpr std::int16_t kNumberedNounLimit = 746;
// Replaces a noun's code from the start through kCodeSecondClass; later positions keep the noun's
// values. The assert ties the length to that copy.
constexpr char kMeasureCode[] = "a0p00a00a                   ";
static_assert(sizeof(kMeasureCode) - 1 == kCodeSecondClass + 1);

constexpr auto kWith = platform::oem866("с ");

// Accepts a null node or one without readings and then does nothing, so callers can pass NodeAt
// directly. The callback gets the variant itself and may change it.
template <typename F> void ForFirstReading(rupair::WordNode *node, F f) {
    if (node == nullptr || node->Reading(0) == nullptr)
        return;
    rupair::WordReading &reading = *node->Reading(0);
    for (int v = 0; v < reading.GetCount(); ++v)
        if (rupair::ReadingVariant *x = reading.Variant(v))
            f(*x);
}

// Callbacks only change or mark variants; removing one during the walk would shift the indexes
// still to come.
template <typename F> void ForAllVariants(rupair::WordNode &node, F f) {
    for (int r = 0; r < node.GetCount(); ++r)
        for (int v = 0; v < node.Reading(r)->GetCount(); ++v)
            if (rupair::ReadingVariant *x = node.Reading(r)->Variant(v))
                f(*x);
}

// Callers treat both bounds as exclusive: kFixedTextParadigm - 1 to kFixedTextParadigm + 1 is
// meant to hit that one paradigm.
void Delete(rupair::WordNode *node, std::int16_t low, std::int16_t high) {
    if (node != nullptr)
        rupair::DeleteReadingsByParadigm(*node, low, high, rupair::kErMarkerSet);
}

void KeepFirst(TranslationContext &context, int number) {
    rupair::KeepFirstReading(*context.wordList, static_cast<std::int16_t>(number), nullptr);
}

// The node's readings as text without the final '#', its word marks as
// blanks: one fixed text for the output.
void JoinedText(TranslationContext &context, int number, char *out) {
    out[0] = 0;
    if (const rupair::WordNode *node = NodeAt(context, number))
        JoinReadingTexts(*node, out);
    const std::size_t n = std::strlen(out);
    if (n > 0 && out[n - 1] == '#')
        out[n - 1] = 0;
    std::replace(out, out + std::strlen(out), '&', ' ');
}

// The noun after a numeral: instrumental singular after "one", plural otherwise.
void SetNounForms(TranslationContext &context, int number, bool one) {
    const ParadigmRanges r = Paradigms();
    ForFirstReading(NodeAt(context, number), [&](rupair::ReadingVariant &v) {
        if (v.paradigm > r.nounBase && v.paradigm <= r.adjectiveBase)
            v.form = one ? 5 : 11;
        else if (v.paradigm > r.adjectiveBase && v.paradigm < r.verbBase)
            v.form = one ? 6 : 25;
    });
}

// The numeral in the instrumental: form 6 for one to four, 5 for the others.
// Only "one" has a feminine instrumental of its own (одной, form 12); two to
// four have one instrumental for every gender (двумя, тремя, четырьмя), and
// their paradigms need no feminine series: asking them for form 12 would
// leave the bare stem ("с тр комнатами").
void SetNumeralForm(TranslationContext &context, int number, const char *x, bool feminine) {
    const bool one = std::strcmp(x, "one") == 0;
    const bool small = one || std::strcmp(x, "two") == 0 || std::strcmp(x, "three") == 0 ||
                       std::strcmp(x, "four") == 0;
    if (rupair::WordNode *node = NodeAt(context, number))
        rupair::SetVariantForm(*node, 0, small ? (one && feminine ? 12 : 6) : 5);
}

// "с " + the numeral + the noun as one fixed text.
void WithPhrase(TranslationContext &context, std::initializer_list<int> parts, int target) {
    char text[kItemTextLength + 1];
    rupair::CopyString(kWith.data(), text, kItemTextLength);
    bool first = true;
    for (int part : parts) {
        char joined[kItemTextLength + 1];
        JoinedText(context, part, joined);
        if (!first)
            rupair::ConcatStrings(text, " ", text, kItemTextLength);
        rupair::ConcatStrings(text, joined, text, kItemTextLength);
        first = false;
    }
    if (rupair::WordNode *node = NodeAt(context, target))
        rupair::SetSingleVariant(*node, kFixedTextParadigm, 0, text);
}

// Works on the node at itemCount, so a rule that merged nodes must have corrected the count
// before. Each matching row adds its own variant, and a word that is not in the table adds
// nothing.
void AppendMeasurePhrase(TranslationContext &context) {
    const char *m = context.lexical.measureWordText.data();
    rupair::WordNode *node = NodeAt(context, context.itemCount);
    if (node == nullptr)
        return;
    for (const MeasurePhrase &row : kMeasurePhrases)
        if (std::strcmp(row.english, m) == 0)
            rupair::AddVariantToFirstReading(*node, kFixedTextParadigm, 0, row.russian.data(), 1,
                                             rupair::kErMarkerSet);
}

// Joins three elements: the number already at n - 1, the numeral of the compound and its noun. The
// noun is built at n and the numeral at n + 1 as a helper; the phrase goes into n - 1 and
// itemCount drops by one.
bool NumberNumeralNoun(TranslationContext &context, int n) {
    LexicalState &lex = context.lexical;
    const ParadigmRanges r = Paradigms();
    // auxiliaryText must still hold the English numeral, since its spelling selects the forms.
    const char *x = lex.auxiliaryText.data();
    AddWordNode(context, lex.secondPartEntry, static_cast<std::int16_t>(n));
    rupair::WordNode *noun = NodeAt(context, n);
    // These deletions leave the noun readings, of which only the first is kept; the phrase needs a
    // single wording.
    Delete(noun, r.adjectiveBase, r.verbBase);
    Delete(noun, r.verbBase, kNumberedNounLimit);
    Delete(noun, kFixedTextParadigm - 1, kFixedTextParadigm + 1);
    KeepFirst(context, n);
    const bool one = std::strcmp(x, "one") == 0;
    SetNounForms(context, n, one);
    // Depends on the noun's paradigm, so it is read before the node is inflected.
    const bool feminine = IsFeminineNoun(context, n);
    InflectAllVariants(context, static_cast<std::int16_t>(n));
    KeepFirst(context, n - 1);
    // The leading number gets instrumental form 5 whatever its value; only the numeral at n + 1
    // chooses between forms.
    if (rupair::WordNode *number = NodeAt(context, n - 1))
        rupair::SetVariantForm(*number, 0, 5);
    InflectAllVariants(context, static_cast<std::int16_t>(n - 1));
    AddWordNode(context, lex.firstPartEntry, static_cast<std::int16_t>(n + 1));
    KeepFirst(context, n + 1);
    SetNumeralForm(context, n + 1, x, feminine);
    InflectAllVariants(context, static_cast<std::int16_t>(n + 1));
    // Number, numeral, noun is the spoken order, although the numeral's node stands last.
    WithPhrase(context, {n - 1, n + 1, n}, n - 1);
    rupair::WordNode *number = NodeAt(context, n - 1);
    noun = NodeAt(context, n);
    if (number == nullptr || noun == nullptr)
        return false;
    // The merged node acts as the noun did, so it takes the noun's code before that node goes.
    number->codeString = noun->codeString;
    // The higher number goes first; deleting n first would move the helper down to n.
    context.wordList->DeleteItem(static_cast<std::int16_t>(n + 1));
    context.wordList->DeleteItem(static_cast<std::int16_t>(n));
    --context.itemCount;
    return true;
}

// For "three-room" the noun is put in form 11 and "three" in form 6, which gives "с тремя
// комнатами" in node n. The numeral is only a helper at n + 1 and is deleted again, so itemCount
// stays as it was.
void NumeralNoun(TranslationContext &context, int n) {
    LexicalState &lex = context.lexical;
    const ParadigmRanges r = Paradigms();
    const char *x = lex.auxiliaryText.data();
    AddWordNode(context, lex.secondPartEntry, static_cast<std::int16_t>(n));
    rupair::WordNode *noun = NodeAt(context, n);
    if (noun == nullptr)
        return;
    std::memcpy(noun->codeString.data(), kMeasureCode, kCodeSecondClass + 1);
    Delete(noun, r.adjectiveBase, r.verbBase);
    Delete(noun, r.verbBase, r.verbEnd);
    Delete(noun, kFixedTextParadigm - 1, kFixedTextParadigm + 1);
    KeepFirst(context, n);
    const bool feminine = IsFeminineNoun(context, n);
    SetNounForms(context, n, std::strcmp(x, "one") == 0);
    InflectAllVariants(context, static_cast<std::int16_t>(n));
    AddWordNode(context, lex.firstPartEntry, static_cast<std::int16_t>(n + 1));
    KeepFirst(context, n + 1);
    SetNumeralForm(context, n + 1, x, feminine);
    InflectAllVariants(context, static_cast<std::int16_t>(n + 1));
    WithPhrase(context, {n + 1, n}, n);
    context.wordList->DeleteItem(static_cast<std::int16_t>(n + 1));
}

// The numeral's stem form joined to another word: "двух-мерный". False when
// the nodes are to stay as two words.
bool NumeralWord(TranslationContext &context, int n) {
    LexicalState &lex = context.lexical;
    const ParadigmRanges r = Paradigms();
    AddWordNode(context, lex.firstPartEntry, static_cast<std::int16_t>(n));
    AddWordNode(context, lex.secondPartEntry, static_cast<std::int16_t>(n + 1));
    const rupair::WordNode *numeral = NodeAt(context, n);
    // Here the two words stay separate nodes, so itemCount moves on to the second one.
    if (numeral != nullptr && numeral->codeString[kCodeClass] == 's' &&
        numeral->codeString[kCodeFeature] == '3' &&
        GetAdjectiveCode6(context, static_cast<std::int16_t>(n + 1)) == 'q') {
        ++context.itemCount;
        return false;
    }
    // The test above needed both nodes. Now the second word moves to n and the numeral is dropped;
    // it returns later as a helper, once the word's readings are settled.
    context.wordList->SwapItems(static_cast<std::int16_t>(n), static_cast<std::int16_t>(n + 1));
    context.wordList->DeleteItem(static_cast<std::int16_t>(n + 1));
    rupair::WordNode *word = NodeAt(context, n);
    if (word == nullptr)
        return true;
    Delete(word, r.nounBase, r.adjectiveBase);
    Delete(word, r.verbBase, r.verbEnd);
    Delete(word, kFixedTextParadigm - 1, kFixedTextParadigm + 1);
    word->codeString[kCodePhraseRule] = '0';
    bool participle = false;
    // Looks for a verb variant in participle form or any variant in gerund form. If there is one,
    // the others go; if not, the remaining verb variants are put into the gerund form.
    ForAllVariants(*word, [&](const rupair::ReadingVariant &v) {
        if ((IsVerbParadigm(v.paradigm) && v.form == kParticipleForm) || v.form == kGerundForm)
            participle = true;
    });
    if (participle) {
        ForAllVariants(*word, [&](rupair::ReadingVariant &v) {
            if (!(IsVerbParadigm(v.paradigm) && v.form == kParticipleForm) && v.form != kGerundForm)
                v.paradigm = kDeletedParadigm;
        });
        // The walk only marked the unwanted variants; they are removed together here.
        Delete(word, kDeletedParadigm - 1, kDeletedParadigm + 1);
    } else {
        ForAllVariants(*word, [&](rupair::ReadingVariant &v) {
            if (IsVerbParadigm(v.paradigm))
                v.form = kGerundForm;
        });
    }
    rupair::StripMarkerLetters(*word, rupair::kErMarkerSet);
    AddWordNode(context, lex.firstPartEntry, static_cast<std::int16_t>(n + 1));
    KeepFirst(context, n + 1);
    // Form 2 supplies the numeral's joining form, such as "двух" in "двух-мерный".
    ForFirstReading(NodeAt(context, n + 1), [&](rupair::ReadingVariant &v) {
        if (v.paradigm > r.nounBase && v.paradigm < r.verbBase)
            v.form = 2;
    });
    InflectAllVariants(context, static_cast<std::int16_t>(n + 1));
    char text[kItemTextLength + 1];
    JoinedText(context, n + 1, text);
    rupair::ConcatStrings(text, "-", text, kItemTextLength);
    word = NodeAt(context, n);
    // Only the first variant of the first reading gets the numeral in front; further variants keep
    // their text.
    if (rupair::ReadingVariant *v = word ? rupair::GetReadingVariant(*word, 0, 0) : nullptr) {
        rupair::ConcatStrings(text, v->text.data(), text, kItemTextLength);
        rupair::CopyString(text, v->text.data(), kItemTextLength);
    }
    context.wordList->DeleteItem(static_cast<std::int16_t>(n + 1));
    return true;
}

} // namespace

// Looks at the first reading only. Variants outside the noun range are skipped, and with several
// noun variants the last one decides. No node or no noun variant gives false.
bool IsFeminineNoun(TranslationContext &context, int number) {
    const ParadigmRanges r = Paradigms();
    bool feminine = false;
    ForFirstReading(NodeAt(context, number), [&](const rupair::ReadingVariant &v) {
        if (v.paradigm > r.nounBase && v.paradigm < r.adjectiveBase)
            feminine =
                std::find(std::begin(kFeminineNounParadigms), std::end(kFeminineNounParadigms),
                          v.paradigm) != std::end(kFeminineNounParadigms);
    });
    return feminine;
}

// Expects both halves of the compound in firstPartEntry and secondPartEntry and builds the result
// at itemCount. Two numerals are merged first; otherwise '0' in the first half's phrase-rule
// position selects one of three joins, and any other value goes straight to the measure phrase.
void ApplyNumeralMeasureRule(TranslationContext &context) {
    LexicalState &lex = context.lexical;
    const UnpackedEntry &f = lex.firstPartEntry;
    const UnpackedEntry &s = lex.secondPartEntry;
    const int n = context.itemCount;
    if (f.code[kCodeClass] == 'h' &&
        (s.code[kCodeClass] == 'h' || (s.code[kCodeClass] == 's' && s.code[kCodeFeature] == '3'))) {
        AddWordNode(context, f, static_cast<std::int16_t>(n));
        AddWordNode(context, s, static_cast<std::int16_t>(n + 1));
        rupair::WordNode *to = NodeAt(context, n);
        // For "twenty-one" the variants of "one" are appended to the first reading of "twenty", in
        // order, and the helper node is deleted. No measure phrase is added on this path.
        ForFirstReading(NodeAt(context, n + 1), [&](const rupair::ReadingVariant &v) {
            if (to != nullptr)
                rupair::AddVariantToFirstReading(*to, v.paradigm, v.form, v.text.data(), 1,
                                                 rupair::kErMarkerSet);
        });
        context.wordList->DeleteItem(static_cast<std::int16_t>(n + 1));
        return;
    }
    if (f.code[kCodePhraseRule] == '0') {
        const rupair::WordNode *before = n > 1 ? NodeAt(context, n - 1) : nullptr;
        // A plain numeral in front takes priority over the class of the second half, which is not
        // checked in this case.
        if (before != nullptr && before->codeString[kCodeClass] == 'h' &&
            before->codeString[kCodeFeature] == '0' && before->codeString[2] == '0')
            NumberNumeralNoun(context, n);
        else if (s.code[kCodeClass] == 'n')
            NumeralNoun(context, n);
        else if (!NumeralWord(context, n))
            return;
    }
    // A single blank in measureWordText means that no measure word came after a second hyphen.
    if (std::strcmp(lex.measureWordText.data(), " ") != 0)
        AppendMeasurePhrase(context);
}

} // namespace erxlat
