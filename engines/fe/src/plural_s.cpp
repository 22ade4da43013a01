/*
 * Cuts the last character off a word, looks up the remaining stem together with the sentence text
 * behind it, and turns the Term found into a plural. One entry point searches again with a shorter
 * key until a phrase is acceptable; the other makes a single lookup in one dictionary. Both then
 * place the Term at itemCount, test that it can become plural, change its readings and write it
 * back, and that order matters because the test fails once the features are plural. The steps
 * share the context: wordLength and sentencePos are input, and phraseLength decides whether the
 * word record or the extended record is meant.
 */
#include "plural_s.h"

#include "agreement.h"
#include "data_files.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "lookup.h"
#include "readings.h"
#include "slash_tokens.h"
#include "terms.h"
#include "tokens.h"

#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

namespace fexlat {

namespace {

// Gives the CP850 byte of a letter written in UTF-8, since the feature codes are compared as CP850
// bytes. Just the first converted byte is returned, so the literal must hold a single letter.
template <std::size_t N> constexpr unsigned char Oem(const char (&utf8Letter)[N]) {
    return platform::detail::ConvertToOem(utf8Letter, platform::kCp850High)[0];
}

// The participle form of a v reading that takes a plural 's', and its plural.
constexpr unsigned char kVerbSingularForm = Oem("¡");
constexpr unsigned char kVerbPluralForm = Oem("ó");

struct PluralPair {
    unsigned char singular;
    unsigned char plural;
};

// The pairs are kept by class because the same letter differs in meaning: 'a' becomes 'c' for a
// noun but 'd' for class 'm', and 'c' is already plural for a noun but becomes 'f' for class 'm'.
// Within a table no plural letter is also a singular one, so applying it twice changes nothing
// more.
constexpr PluralPair kGenderNumberPlurals[] = {{'a', 'c'}, {'b', 'd'}, {'m', 'n'}, {'w', 'y'}};
constexpr PluralPair kPronounPlurals[] = {{'a', 'd'}, {'m', 'd'}, {'b', 'e'}, {'n', 'e'},
                                          {'c', 'f'}, {'o', 's'}, {'t', 'u'}};
constexpr PluralPair kVerbPlurals[] = {{kVerbSingularForm, kVerbPluralForm}};

struct ClassPlurals {
    unsigned char classLetter;
    std::span<const PluralPair> pairs;
};

// A class that has no row here keeps its feature letter in SetPluralFeature.
constexpr ClassPlurals kClassPlurals[] = {
    {'n', kGenderNumberPlurals}, {'a', kGenderNumberPlurals}, {'s', kGenderNumberPlurals},
    {'e', kGenderNumberPlurals}, {'m', kPronounPlurals},      {'v', kVerbPlurals},
};

feframework::Term *TermOf(TranslationContext &context, std::int16_t position) {
    return context.lexColl == nullptr ? nullptr : context.lexColl->TermAt(position);
}

// The stem (the word without its last character) and the lookup key, the stem followed by at
// most 54 characters of the sentence from sentencePos; phraseLength is set to the length of
// that text. False when the word has no stem.
bool BuildPluralKey(TranslationContext &context, const char *word,
                    char (&key)[kLookupKeyLength + 1], char (&following)[kFollowingText + 2],
                    std::size_t &stemLength) {
    feframework::LexicalWork &work = context.lexical;
    // The shortest of the three limits wins, and a negative wordLength counts as 0. Below two
    // characters nothing would remain as a stem; phraseLength is then left as it was.
    const std::size_t length =
        std::min<std::size_t>({word == nullptr ? 0 : std::strlen(word),
                               static_cast<std::size_t>(std::max<std::int16_t>(work.wordLength, 0)),
                               std::size_t{feframework::kWordTextLength}});
    std::memset(key, 0, sizeof key);
    std::memset(following, 0, sizeof following);
    if (length < 2)
        return false;
    // For "chats" with wordLength 5 the stem is "chat"; with " noirs" behind it in the sentence
    // the key becomes "chat noirs" and phraseLength 6.
    stemLength = length - 1;
    std::memcpy(key, word, stemLength);
    std::size_t n = 0;
    const int end = context.chunk.sentenceLength;
    if (context.sentenceText != nullptr)
        for (int p = std::max<int>(work.sentencePos, 0); p < end && n < kFollowingText; ++p) {
            const unsigned char c = context.sentenceText[static_cast<std::size_t>(p)];
            if (c == 0)
                break;
            following[n++] = static_cast<char>(c);
        }
    work.phraseLength = static_cast<std::int16_t>(n);
    // The key holds just the stem at this point, so the room left is the key length less
    // stemLength; the array's extra byte takes the terminator.
    std::strncat(key, following, kLookupKeyLength - stemLength);
    return true;
}

// Cuts the key after the stem and phraseLength characters of the text behind it; false when
// that would not shorten it, so that a repeated lookup could only find the same match.
bool CutPluralKey(char (&key)[kLookupKeyLength + 1], std::size_t stemLength,
                  std::int16_t phraseLength) {
    // phraseLength counts from the end of the stem: stem length 4 and phraseLength 6 cut the key
    // to 10 characters. Each success makes the key strictly shorter, which is what ends the loop
    // in AnalyzePluralS.
    const std::size_t cut =
        stemLength + static_cast<std::size_t>(std::max<std::int16_t>(phraseLength, 0));
    if (cut >= std::strlen(key))
        return false;
    key[cut] = 0;
    return true;
}

// The Term of the lookup at itemCount: the word, or the word and its phrase.
bool AddPluralTerm(TranslationContext &context) {
    LookupState &lookup = context.lookup;
    if (context.lexical.phraseLength <= 0)
        return AddTermFromLookup(context, lookup.lookupRecord, context.itemCount) != 0;
    return AddTermFromLookupPair(context, lookup.lookupRecord, lookup.extendedRecord,
                                 context.itemCount) != 0;
}

bool IsPhraseClass(unsigned char c) {
    // strchr also finds the terminator, so without the test for 0 an empty code field would pass
    // as a phrase class.
    return c != 0 && std::strchr("sanex", c) != nullptr;
}

// The plural test on the Term at itemCount: a reading that takes the plural and that is not
// plural yet.
bool TakesPlural(TranslationContext &context) {
    const std::int16_t p = context.itemCount;
    if (TermOf(context, p) == nullptr)
        return false;
    const bool reading =
        HasReadingN(context, p) != 0 || HasReading(context, p, Reading::M) != 0 ||
        HasReadingA(context, p) != 0 || HasReadingS(context, p) != 0 ||
        HasReadingE(context, p) != 0 ||
        (HasReadingV(context, p) != 0 && ReadingFeatureV0(context, p) == kVerbSingularForm);
    // A Term whose readings are all plural already is refused here, as is one whose sole candidate
    // is a v reading with another feature than the participle form.
    return reading && CanTakePluralS(context, p) != 0;
}

// The Term at itemCount written into the record its lookup filled.
void WritePluralBack(TranslationContext &context) {
    const feframework::Term *term = TermOf(context, context.itemCount);
    if (term == nullptr)
        return;
    // This is the same choice of record as in AddPluralTerm, so phraseLength must not change
    // between the two calls, or the Term lands in the wrong record.
    if (context.lexical.phraseLength > 0)
        TermToLookupRecordEx(*term, context.lookup.extendedRecord);
    else
        TermToLookupRecord(*term, context.lookup.lookupRecord);
}

// The English nouns of the Term at itemCount moved from their base form to the next form,
// unless the inflection table marks that form as missing.
void MakeEnglishPlural(TranslationContext &context) {
    feframework::Term *term = TermOf(context, context.itemCount);
    if (term == nullptr)
        return;
    for (std::int16_t i = 0; i < term->Count(); ++i) {
        feframework::TranslationVariant *variant = term->Variant(i);
        if (variant == nullptr)
            continue;
        for (std::int16_t j = 0; j < variant->Count(); ++j) {
            feframework::VariantPart *part = variant->Part(j);
            // Form codes 0 and 1 move up by one; a part with code 2 or higher is left alone, so a
            // form already chosen is not pushed further.
            if (part == nullptr || IsNounParadigm(part->paradigm) == 0 || part->formCode > 1)
                continue;
            // The inflected text serves just for the test against "&" and is then dropped; the
            // part changes in its form code alone. For code 1 the text of form 2 is fetched, and
            // anything but "&", even an empty text, makes the code 2.
            char text[kTranslationLength + 1] = {};
            GetFlexText(context, text, sizeof text, part->paradigm,
                        static_cast<std::int16_t>(part->formCode + 1));
            if (std::strcmp(text, "&") != 0)
                ++part->formCode;
        }
    }
}

} // namespace

std::int16_t CanTakePluralS(TranslationContext &context, std::int16_t position) {
    if (TermOf(context, position) == nullptr)
        return 0;
    // One reading that is not plural yet is enough, even if the others of the Term are plural
    // already.
    constexpr Reading kReadings[] = {Reading::N, Reading::A, Reading::S, Reading::E, Reading::M};
    for (Reading reading : kReadings)
        if (HasReading(context, position, reading) != 0 &&
            CanBePlural(context, position, static_cast<unsigned char>(reading)) == 0)
            return 1;
    return HasReadingV(context, position) != 0 &&
                   ReadingFeatureV0(context, position) == kVerbSingularForm
               ? 1
               : 0;
}

// Each round looks up the key, places the Term and, for a phrase, checks that it really fits the
// sentence. A phrase that is refused shortens the key and starts another round; a plain word
// leaves the loop at once.
std::int16_t AnalyzePluralS(TranslationContext &context, const char *word, int mode) {
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    char key[kLookupKeyLength + 1];
    char following[kFollowingText + 2];
    std::size_t stemLength = 0;
    if (!BuildPluralKey(context, word, key, following, stemLength))
        return 0;
    const unsigned char last = static_cast<unsigned char>(word[stemLength]);
    std::int16_t answer = 0;
    for (;;) {
        // The previous round may have moved the index, so each round starts again from dictionary
        // 0.
        work.dictIndex = 0;
        LookupWord(context, key, lookup.lookupRecord, lookup.extendedRecord, &work.phraseLength,
                   &answer, &work.dictIndex, &work.phraseDictIndex, 0);
        if (answer != 1)
            return 0;
        // Tested after every lookup, so in mode 1 a shortened key that matches just the stem ends
        // the search.
        if (mode == 1 && work.phraseLength <= 0)
            return 0;
        if (work.phraseLength > 0 &&
            !IsPhraseClass(static_cast<unsigned char>(lookup.extendedRecord.Codes[0]))) {
            if (!CutPluralKey(key, stemLength, work.phraseLength))
                return 0;
            continue;
        }
        if (!AddPluralTerm(context))
            return 0;
        if (work.phraseLength > 0) {
            // The continuation check gets copies, so whatever it does to its arguments, the record
            // and length of the match stay as they are for CutPluralKey and WritePluralBack.
            ExtendedLookupRecord phrase = lookup.extendedRecord;
            std::int16_t phraseLength = work.phraseLength;
            const bool ends = CheckPhraseContinuation(context, &phraseLength, phrase, 1) != 0;
            const std::int16_t p = context.itemCount;
            // The index is held to the last element of following, which BuildPluralKey leaves at
            // 0; a phrase that reaches the end of the text therefore reads a 0 there and not
            // beyond the array.
            const std::size_t after = std::min<std::size_t>(
                static_cast<std::size_t>(work.phraseLength) + 1, kFollowingText + 1);
            // A noun phrase with '!' as its third code character must show the same letter in the
            // text as was cut from the word: with 's' cut, anything but 's' at that place refuses
            // the phrase.
            const bool bang = HasReadingN(context, p) != 0 && TermOf(context, p)->codes[2] == '!' &&
                              static_cast<unsigned char>(following[after]) != last;
            if (!ends || bang) {
                if (!CutPluralKey(key, stemLength, work.phraseLength))
                    return 0;
                continue;
            }
        }
        break;
    }
    if (!TakesPlural(context))
        return 0;
    // The readings come first and the write-back last, because the record takes over the Term as
    // it stands, including the English form codes.
    MakePluralReadings(context);
    MakeEnglishPlural(context);
    WritePluralBack(context);
    return 1;
}

std::int16_t AnalyzePluralSOneDict(TranslationContext &context, const char *word,
                                   std::int16_t &cursor, std::int16_t minPhraseLength) {
    // Success sets cursor to 1, so a caller that asks again with the same cursor gets 0 and not
    // the same plural twice.
    if (cursor >= 1)
        return 0;
    feframework::LexicalWork &work = context.lexical;
    LookupState &lookup = context.lookup;
    char key[kLookupKeyLength + 1];
    char following[kFollowingText + 2];
    std::size_t stemLength = 0;
    if (!BuildPluralKey(context, word, key, following, stemLength))
        return 0;
    std::int16_t answer = 0;
    LookupInOneDictionary(context, key, lookup.lookupRecord, lookup.extendedRecord,
                          &work.phraseLength, &answer, &work.dictIndex);
    // With minPhraseLength 6 a phrase of length 6 is refused and one of 7 accepted; a match of the
    // stem alone has length 0 and is refused too.
    if (answer != 1 || (minPhraseLength != 0 && work.phraseLength <= minPhraseLength))
        return 0;
    // Unlike AnalyzePluralS, no shorter key is tried: setting the length to 0 makes the following
    // steps use the stem's own word record.
    if (work.phraseLength > 0 &&
        !IsPhraseClass(static_cast<unsigned char>(lookup.extendedRecord.Codes[0])))
        work.phraseLength = 0;
    if (!AddPluralTerm(context) || !TakesPlural(context))
        return 0;
    MakePluralReadings(context);
    WritePluralBack(context);
    cursor = 1;
    return 1;
}

void MakePluralReadings(TranslationContext &context) {
    const std::int16_t p = context.itemCount;
    if (TermOf(context, p) == nullptr)
        return;
    // Readings are dropped just from an ambiguous Term; otherwise a Term could lose the one
    // reading it has.
    if (IsAmbiguous(context, p) != 0) {
        if (HasReadingV(context, p) != 0 && ReadingFeatureV0(context, p) == '1')
            DropReadingV(context, p);
        struct Drop {
            Reading reading;
            void (*drop)(TranslationContext &, std::int16_t);
        };
        constexpr Drop kDrops[] = {
            {Reading::D, DropReadingD}, {Reading::H, DropReadingH}, {Reading::K, DropReadingK},
            {Reading::T, DropReadingT}, {Reading::H, DropReadingH}, {Reading::P, DropReadingP},
            {Reading::C, DropReadingC}, {Reading::J, DropReadingJ},
        };
        // Each entry tests the Term as the earlier drops left it, so the second H entry acts only
        // if an H reading is still there.
        for (const Drop &d : kDrops)
            if (HasReading(context, p, d.reading) != 0)
                d.drop(context, p);
        if (HasReadingV(context, p) != 0 && ReadingFeatureV0(context, p) != kVerbSingularForm)
            DropReadingV(context, p);
    }
    if (HasNumberBlock(context, p) != 0)
        ClearNumberBlock(context, p);
    constexpr Reading kClasses[] = {Reading::N, Reading::A, Reading::S,
                                    Reading::E, Reading::M, Reading::V};
    for (Reading reading : kClasses) {
        // Offsets are taken after the drops and the clearing, which can change the codes. A
        // missing reading gives offset 0, which SetPluralFeature ignores.
        const std::int16_t offset =
            HasReading(context, p, reading) != 0 ? ReadingOffset(context, p, reading, 0) : 0;
        SetPluralFeature(context, p, offset, static_cast<unsigned char>(reading));
    }
    const feframework::Term *term = TermOf(context, p);
    if (term == nullptr)
        return;
    char *codes = context.lexical.phraseLength != 0 ? context.lookup.extendedRecord.Codes
                                                    : context.lookup.lookupRecord.Codes;
    // Just the codes are copied here; the translations reach the record through WritePluralBack.
    std::memcpy(codes, term->codes.data(), kCodeLength);
}

void SetPluralFeature(TranslationContext &context, std::int16_t position, std::int16_t codeIndex,
                      unsigned char classLetter) {
    feframework::Term *term = TermOf(context, position);
    // Index 0 holds a class letter and not a feature, so it is refused along with anything above
    // 29.
    if (term == nullptr || codeIndex < 1 || codeIndex > 29)
        return;
    // Read as unsigned because the participle letters lie above 127 in CP850; as a signed char
    // they would compare as negative and match no pair.
    auto &c = reinterpret_cast<unsigned char &>(term->codes[static_cast<std::size_t>(codeIndex)]);
    for (const ClassPlurals &row : kClassPlurals) {
        if (row.classLetter != classLetter)
            continue;
        for (const PluralPair &pair : row.pairs) {
            if (pair.singular == c) {
                c = pair.plural;
                return;
            }
        }
        return;
    }
}

} // namespace fexlat
