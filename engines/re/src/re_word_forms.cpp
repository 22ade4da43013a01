// The English form transfer of an analysed Russian word by its Russian
// paradigm: plural nouns, comparative, short and adverb forms of adjectives,
// participles, the verb transfer for verb paradigms, and "not" for a word
// found only without its negative prefix.
#include "english_output.h"
#include "re_features.h"
#include "re_form_transfer.h"
#include "re_recognizers.h"
#include "re_tables.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/flex_tables.h"
#include "rupair/readings.h"
#include "rupair/strings.h"
#include "rupair/word_records.h"

#include <cstring>

namespace rexlat {

namespace {

using rupair::kFixedTextParadigm;
using rupair::kVariantTextLength;
using rupair::ReadingVariant;
using rupair::WordNode;
using rupair::WordReading;

constexpr int kClassPos = rupair::kCodeClassCharacter;
// Cyrillic letters lie above 127 in code page 866, so the mark is held unsigned and cast back to
// char only when it is stored in codeString.
constexpr unsigned char kNegationMark = platform::oem866("я")[0];
constexpr int kNegationPos = 13;
// When InflectWord yields this text for a variant, no ending is attached and the search moves on
// to the reading's next variant.
constexpr char kAbsentEnding[] = "&";

// A position outside the code yields a scratch character that is reset to '0' on each such call,
// so a stray read gives '0' and a stray write is dropped. This lets callers add an offset to a
// position without testing it first. The scratch is shared, so do not keep a reference to it.
char &CodeAt(WordNode &node, int position) {
    static char scratch;
    if (position < 0 || position >= rupair::kCodeLength) {
        scratch = '0';
        return scratch;
    }
    return node.codeString[position];
}

unsigned char ClassOf(WordNode &node) {
    return static_cast<unsigned char>(node.codeString[kClassPos]);
}

// The flex header holds the edges of the paradigm ranges. Entries 12 to 15 are compared here with
// the Russian paradigm of the word, entries 15 to 17 with the English paradigms of the variants.
std::int16_t Bound(int i) {
    return Tables().flex.header[i];
}

// Both ends are excluded: with bounds 10 and 20 the values 11 to 19 pass, and a paradigm equal to
// a bound falls in neither neighbouring range.
bool InOpen(std::int16_t value, int low, int high) {
    return value > low && value < high;
}

bool IsAdjectiveParadigm(std::int16_t paradigm) {
    return InOpen(paradigm, Bound(16), Bound(17));
}

bool IsNounParadigm(std::int16_t paradigm) {
    return InOpen(paradigm, Bound(15), Bound(16));
}

// Blank positions from first to last of the node's code become '0'.
void ZeroBlanks(WordNode &node, int first, int last) {
    for (int p = first; p <= last; ++p)
        if (CodeAt(node, p) == ' ')
            CodeAt(node, p) = '0';
}

// The variant's text is both the second source and the target, so ConcatStrings has to cope with
// the overlap.
void PrependToText(ReadingVariant &variant, const char *prefix) {
    rupair::ConcatStrings(prefix, variant.text.data(), variant.text.data(), kVariantTextLength);
}

// Every variant becomes its generated English word form as a fixed text.
void InflectAllVariants(TranslationContext &context, WordNode &node) {
    for (int r = 0; r < node.GetCount(); ++r) {
        WordReading *reading = node.Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            ReadingVariant *variant = reading->Variant(v);
            // A fixed text is already a finished word form. Skipping it also makes a second run
            // over the same node harmless.
            if (variant->paradigm == kFixedTextParadigm)
                continue;
            // The form is built in a separate buffer because the generator reads the variant's own
            // text while it works.
            char formed[kVariantTextLength + 1] = {};
            GenerateWordForm(context, variant->text.data(), variant->paradigm, variant->form,
                             formed);
            rupair::CopyString(formed, variant->text.data(), kVariantTextLength);
            variant->paradigm = kFixedTextParadigm;
            variant->form = 0;
        }
    }
}

bool BeginsWithMarker(const ReadingVariant &variant) {
    const char first = variant.text[0];
    // The test for 0 is needed because strchr also finds the terminator, which would make an empty
    // text count as marked.
    return first != 0 && std::strchr(Markers().markers, first) != nullptr;
}

} // namespace

// Picks at most one transfer, by the Russian paradigm first and by the class letter where the
// paradigm does not decide. The order of the tests matters, since a word may satisfy several of
// them. A word that fits no branch keeps its readings, but it can still be negated at the end.
void TransferFormByParadigm(TranslationContext &context) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const std::int16_t paradigm = context.morphology.morphParadigm;
    const unsigned char wordClass = ClassOf(*node);
    const std::int16_t adjectiveBase = Bound(13);
    if (paradigm == adjectiveBase + kSParticipleOffset ||
        paradigm == adjectiveBase + kEParticipleOffset1 ||
        paradigm == adjectiveBase + kEParticipleOffset2) {
        // A 'v' word with form 26 goes to the verb transfer, while form 27 or higher goes to the
        // participle transfer.
        if (wordClass == 'v' && context.morphology.morphForm < 27)
            TransferVerbForm(context, 0);
        else
            TransferParticipleForm(context, 0);
    } else if (wordClass == 'y' || wordClass == '[') {
        // Form 28 is forced so that the participle transfer takes its branch for forms above 27
        // and goes on to CompleteAdjectiveForm. The value stays in the context afterwards. The
        // base form readings come last because they are copied from the readings this leaves.
        context.morphology.morphForm = 28;
        TransferParticipleForm(context, 0);
        AddBaseFormReadings(context);
    } else if (InOpen(paradigm, Bound(12), Bound(13)) || wordClass == 'n') {
        TransferNounForm(context);
    } else if (InOpen(paradigm, Bound(13), Bound(14))) {
        TransferAdjectiveForm(context, 0);
    } else if (InOpen(paradigm, Bound(14), Bound(15)) || wordClass == 'i' ||
               (wordClass == 'v' &&
                static_cast<unsigned char>(node->codeString[4]) != platform::oem866("ф")[0])) {
        // The letter is compared as unsigned char because its code is above 127 and a signed char
        // would never equal it.
        TransferVerbForm(context, 0);
    }
    // Negation runs after the transfer, so "not " is put before texts that already have their
    // final paradigm and form.
    if (context.morphology.morphNegated != 0)
        NegateWordTexts(context, context.wordIndex);
}

// Only forms 7 to 12 change anything: form 7 sets every noun variant to form 2, form 6 returns at
// once. Variants of other paradigms in the same reading are left alone.
void TransferNounForm(TranslationContext &context) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr || context.morphology.morphForm <= 6 || context.morphology.morphForm >= 13)
        return;
    for (int r = 0; r < node->GetCount(); ++r) {
        WordReading *reading = node->Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v)
            if (IsNounParadigm(reading->Variant(v)->paradigm))
                reading->Variant(v)->form = 2;
    }
}

// Forms 27 to 31 of a word that is not class 'd' are recoded to look like a verb before the common
// completion; other forms go straight to the completion. The offset pos shifts the code positions
// that are rewritten, but the class letter is always read from its fixed place.
void TransferAdjectiveForm(TranslationContext &context, std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const std::int16_t form = context.morphology.morphForm;
    if (form > 26 && form < 32 && ClassOf(*node) != 'd') {
        DeleteReadingsOfClass(*node, platform::oem866("в").data());
        const unsigned char wordClass = ClassOf(*node);
        if (wordClass != platform::oem866("г")[0]) {
            ZeroBlanks(*node, pos + 11, pos + 13);
            if (wordClass != 'v' || form != 27) {
                // The preposition code moves from the adjective's position to the verb's. It must
                // be copied before the source is set to '0', or the code would be lost. A 'v' word
                // with form 27 keeps it where it is.
                CodeAt(*node, pos + rupair::ru::verb::kPrepositionEnglish) =
                    CodeAt(*node, pos + rupair::ru::adjective::kPrepositionEnglish);
                CodeAt(*node, pos + rupair::ru::adjective::kPrepositionEnglish) = '0';
            }
            CodeAt(*node, pos + 5) = 'v';
        }
        const char government = CodeAt(*node, pos + rupair::ru::kGovernment);
        // Codes 0, 2, 3, 4, 5 and 6 stay as they are; a '1', for example, is mapped. The separate
        // test for 0 sends an unset code to the mapping too, since strchr would otherwise find it
        // as the terminator.
        if (government == 0 || std::strchr("023456", government) == nullptr)
            MapGovernmentCode(context, 7, pos);
        if (ClassOf(*node) == 'a') {
            // The class is stored in two positions, and both are changed so that they agree.
            node->codeString[rupair::kCodeClass] = 'v';
            node->codeString[kClassPos] = 'v';
        }
        CodeAt(*node, pos + rupair::ru::verb::kTense) = 'r';
        CodeAt(*node, pos + 7) = '0';
    }
    CompleteAdjectiveForm(context);
}

// Works in stages that depend on each other: it sorts out the readings marked "*" or "$", adds
// "more" for form 27, and finally puts a form of "be" into one reading of a predicate word.
// TransferAdjectiveForm and TransferParticipleForm set the code positions that the last stage
// reads, so they must do so before calling it.
void CompleteAdjectiveForm(TranslationContext &context) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const std::int16_t form = context.morphology.morphForm;
    if (form != 27 && form != 30)
        DeleteReadingsOfClass(*node, "*$");
    if (ClassOf(*node) == 'd') {
        if (rupair::HasReadingOfClass(*node, "$") == 0) {
            for (int r = 0; r < node->GetCount(); ++r) {
                WordReading *reading = node->Reading(r);
                for (int v = 0; v < reading->GetCount(); ++v) {
                    ReadingVariant *variant = reading->Variant(v);
                    if (!IsAdjectiveParadigm(variant->paradigm))
                        continue;
                    // The form and the marker are set before InflectAllVariants, which generates
                    // the word from them and then resets the form to 0.
                    variant->form = 4;
                    PrependToText(*variant, "$");
                }
            }
            InflectAllVariants(context, *node);
        }
        KeepReadingsOfClass(*node, "*$");
    }
    if (ClassOf(*node) != platform::oem866("г")[0] || (form != 30 && form != 27)) {
        DeleteReadingsOfClass(*node, "$");
    } else if (rupair::HasReadingOfClass(*node, "$") == 0) {
        // The count is taken before the loop because copies are appended inside it and must not be
        // treated as sources themselves.
        const int count = node->GetCount();
        for (int r = 0; r < count; ++r) {
            const WordReading *reading = node->Reading(r);
            for (int v = 0; v < reading->GetCount(); ++v) {
                const ReadingVariant *variant = reading->Variant(v);
                if (!IsAdjectiveParadigm(variant->paradigm))
                    continue;
                char ending[kVariantTextLength + 1] = {};
                rupair::InflectWord(ending, sizeof ending, variant->paradigm, 4, &::DFLEX,
                                    context.dictionaryHandle);
                if (std::strcmp(ending, kAbsentEnding) == 0)
                    continue;
                auto *copy = new WordReading(1, 1);
                copy->CopyFrom(*reading);
                ReadingVariant *formed = copy->Variant(v);
                // The ending is joined to the stem in the copy, and the source reading stays
                // unchanged. A text "quick" with the ending "ly" becomes "quickly", and "$quickly"
                // if it is the first variant.
                rupair::ConcatStrings(formed->text.data(), ending, formed->text.data(),
                                      kVariantTextLength);
                formed->paradigm = kFixedTextParadigm;
                formed->form = 0;
                // The marker goes on the first variant even when a later one was formed, because
                // BeginsWithMarker is asked about a reading's first variant.
                PrependToText(*copy->Variant(0), "$");
                // The copy is handed to the node and not deleted here. The break then limits each
                // source reading to one new reading.
                node->AppendReading(copy);
                break;
            }
        }
    }
    if (form == 27)
        InsertComparativeWord(context, context.wordIndex);
    // Inserting "more" changes the word list, so the node is fetched again instead of using the
    // earlier pointer.
    node = CurrentNode(context);
    if (node == nullptr || form < 27 || ClassOf(*node) == 'd')
        return;
    // A 'k' word is read 11 positions further on: positions 13 and 14 instead of 2 and 3.
    const int b = ClassOf(*node) == 'k' ? 11 : 0;
    const std::int16_t be = BeParadigm();
    for (int r = 0; r < node->GetCount(); ++r) {
        const ReadingVariant *first =
            rupair::GetReadingVariant(*node, static_cast<std::int16_t>(r), 0);
        if (first == nullptr || first->paradigm == be || BeginsWithMarker(*first) ||
            IsNounParadigm(first->paradigm))
            continue;
        // A verb variant takes "be" only in form 4; in another form it is passed over and the next
        // reading is tried.
        if (IsEnglishVerbParadigm(first->paradigm) && first->form != 4)
            continue;
        // The form is 1 by default, 2 when the first position holds 'r', and 3 when 'r' is
        // followed by 'p'.
        std::int16_t beForm = 1;
        if (CodeAt(*node, b + 2) == 'r')
            beForm = CodeAt(*node, b + 3) == 'p' ? 3 : 2;
        rupair::AddVariantToReading(*node, static_cast<std::int16_t>(r), be, beForm, "", 0,
                                    Markers());
        // Only the first suitable reading receives "be"; later ones are not looked at.
        return;
    }
}

void InsertComparativeWord(TranslationContext &context, std::int16_t index) {
    WordNode *adjective = context.words ? context.words->Node(index) : nullptr;
    if (adjective == nullptr)
        return;
    // Without an entry for "more" the adjective stays as it was.
    std::unique_ptr<WordNode> more =
        NodeOfDictionaryWord(context, kMoreWord.data(), adjective->GetEndPosition());
    if (!more || context.words->InsertItem(index, more.get()) == 0)
        return;
    // Ownership passes to the list only after a successful insertion. If InsertItem returns 0, the
    // unique_ptr still frees the node.
    more.release();
    // The new word took the adjective's index, so the adjective now stands one place further on.
    std::int16_t word = static_cast<std::int16_t>(index + 1);
    ApplyDegree(context, &word, 1, 1);
}

// Class 's' has its own path. For the rest, reflexive readings are filtered first, and forms above
// 27 are then recoded as a predicate and completed like an adjective. Form 27 and below skip the
// recoding and lose only their "$" readings.
void TransferParticipleForm(TranslationContext &context, std::int16_t pos) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    if (ClassOf(*node) == 's') {
        TransferSParticiple(context);
        return;
    }
    FilterReflexiveReadings(context);
    if (context.morphology.morphForm > 27) {
        const unsigned char wordClass = ClassOf(*node);
        if (wordClass != 'y' && wordClass != '[') {
            ZeroBlanks(*node, pos + 11, pos + 13);
            // Position 9 is saved in position 14 before it is cleared below. For classes 'y' and
            // '[' it is cleared without being saved.
            CodeAt(*node, pos + 14) = CodeAt(*node, pos + 9);
        }
        CodeAt(*node, pos + 9) = '0';
        MapGovernmentCode(context, 7, pos);
        CodeAt(*node, pos + 2) = 'r';
        CodeAt(*node, pos + 5) = 'v';
        CodeAt(*node, pos + 7) = '0';
        CompleteAdjectiveForm(context);
        node = CurrentNode(context);
        if (node == nullptr)
            return;
    }
    DeleteReadingsOfClass(*node, "$");
}

// There are three cases: a word that is not reflexive loses its reflexive readings; a reflexive
// word with such readings, or with a code in position 10, has their forms lowered to the plain
// range; any other reflexive word is turned into class 'e' with form 4. KeepReadingsByForm inside
// the condition changes the node, so it must run exactly once and before position 10 is consulted.
void TransferSParticiple(TranslationContext &context) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    char *code = node->codeString.data();
    if (context.morphology.reflexiveKind == 0) {
        DeleteReadingsByForm(*node, kReflexiveFormLow, kReflexiveFormHigh);
    } else if (KeepReadingsByForm(*node, kReflexiveFormLow, kReflexiveFormHigh) != 0 ||
               code[10] != '0') {
        // Position 10 replaces position 6 and is then cleared: '3' is carried over as '3', while
        // 'a' becomes '0'.
        code[6] = code[10] == 'a' ? '0' : code[10];
        code[10] = '0';
        for (int r = 0; r < node->GetCount(); ++r) {
            WordReading *reading = node->Reading(r);
            for (int v = 0; v < reading->GetCount(); ++v)
                if (reading->Variant(v)->form > kReflexiveFormLow)
                    reading->Variant(v)->form =
                        static_cast<std::int16_t>(reading->Variant(v)->form - kReflexiveFormLow);
        }
    } else {
        for (int r = 0; r < node->GetCount(); ++r) {
            ReadingVariant *first =
                rupair::GetReadingVariant(*node, static_cast<std::int16_t>(r), 0);
            if (first != nullptr && IsEnglishVerbParadigm(first->paradigm))
                first->form = 4;
        }
        code[rupair::kCodeClass] = 'e';
        code[kClassPos] = 'e';
        code[6] = code[6] == 'f' ? 'i' : '8';
    }
    // This runs after the forms were lowered, so a reflexive form of kReflexiveFormLow + 5 has
    // become 5 by now and ends as 4.
    if (code[5] == 'w') {
        for (int r = 0; r < node->GetCount(); ++r) {
            WordReading *reading = node->Reading(r);
            for (int v = 0; v < reading->GetCount(); ++v) {
                ReadingVariant *variant = reading->Variant(v);
                if (IsEnglishVerbParadigm(variant->paradigm) && variant->form == 5)
                    variant->form = 4;
            }
        }
    }
}

void AddBaseFormReadings(TranslationContext &context) {
    WordNode *node = CurrentNode(context);
    if (node == nullptr)
        return;
    const int low = Bound(17);
    const int high = low + Bound(5);
    // The count is read on every turn, so appended copies are visited as well. The loop still
    // ends, because each copy has either one variant fewer or one form 4 fewer than its source.
    for (int r = 0; r < node->GetCount(); ++r) {
        const WordReading *reading = node->Reading(r);
        int found = -1;
        for (int v = 0; v < reading->GetCount(); ++v) {
            const ReadingVariant *variant = reading->Variant(v);
            if (variant->paradigm >= low && variant->paradigm <= high && variant->form == 4) {
                found = v;
                break;
            }
        }
        if (found < 0)
            continue;
        auto *copy = new WordReading(1, 1);
        copy->CopyFrom(*reading);
        // Only the leading variant is dropped. With form 4 found at index 1, that variant moves to
        // index 0 and gets form 1 below, while the source reading keeps form 4.
        if (found > 0)
            copy->DeleteAt(0);
        if (copy->Variant(0) != nullptr)
            copy->Variant(0)->form = 1;
        node->AppendReading(copy);
    }
}

// Call this once per word, as a second call would put "not " in front again. Variants of "be" are
// left out, so a reading of "be" and "ready" becomes "be" and "not ready".
void NegateWordTexts(TranslationContext &context, std::int16_t word) {
    WordNode *node = context.words ? context.words->Node(word) : nullptr;
    if (node == nullptr)
        return;
    const std::int16_t be = BeParadigm();
    const int low = Bound(16);
    const int high = Bound(17) + Bound(5);
    for (int r = 0; r < node->GetCount(); ++r) {
        WordReading *reading = node->Reading(r);
        for (int v = 0; v < reading->GetCount(); ++v) {
            ReadingVariant *variant = reading->Variant(v);
            if (variant->paradigm > low && variant->paradigm <= high && variant->paradigm != be)
                PrependToText(*variant, "not ");
        }
    }
    // The mark is set even if no variant was in range and no text changed.
    node->codeString[kNegationPos] = static_cast<char>(kNegationMark);
}

} // namespace rexlat
