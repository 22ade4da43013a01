// Feature access and reading conversions of the chunk's words.
#include "re_features.h"

#include "re_morphology.h"
#include "re_tables.h"
#include "re_word_access.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rexlat {

namespace {

using rupair::ReadingVariant;
using rupair::WordNode;
using rupair::WordReading;

using wordaccess::kClassPos;
using wordaccess::Word;
// Used where a 'q' word becomes a predicate reading, which saves this mark at position 14 before
// its tail is blanked.
constexpr int kCapitalPos = rupair::kCodeCaseMark;
constexpr std::int16_t kFixed = rupair::kFixedTextParadigm;

// Header entries 15, 16 and 17 are the dividing marks between paradigm groups: noun paradigms lie
// between entries 15 and 16, adjective paradigms between 16 and 17, and verb paradigms are counted
// up from 17.
std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}
std::int16_t NounLow() {
    return Bound(15);
}
std::int16_t AdjectiveLow() {
    return Bound(16);
}
std::int16_t VerbLow() {
    return Bound(17);
}

// Both ends are excluded, so a paradigm equal to a header entry belongs to neither neighbouring
// group. With bounds 100 and 200 the range runs from 101 to 199.
bool InOpen(std::int16_t p, std::int16_t low, std::int16_t high) {
    return p > low && p < high;
}

// Whether c is one of the characters of set; a loop of its own, as the sets are a few
// characters long and every feature access asks several of them.
bool In(char c, const char *set) {
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == c)
            return true;
    return false;
}

// Conversions that rewrite the code take this letter first, because the choice of block rests on
// the letter the word came in with.
char ClassOf(WordNode &node) {
    return node.codeString[kClassPos];
}

// The source and the target can overlap, so this has to be memmove: 16 bytes taken from position
// 11 to position 0 share positions 11 to 15. The bytes behind the target keep their old values,
// and callers blank that tail themselves.
void Move(WordNode &node, int from, int to, int count) {
    std::memmove(node.codeString.data() + to, node.codeString.data() + from,
                 static_cast<std::size_t>(count));
}
// The third argument is the last position written, not a count as in Move: from 11 to 26 writes 16
// bytes.
void Fill(WordNode &node, int from, int last, char c) {
    std::fill(node.codeString.begin() + from, node.codeString.begin() + last + 1, c);
}

// Names the one fixed-text paradigm by its two neighbours, as the range helpers take a lower and
// an upper bound.
void KeepFixed(WordNode &node) {
    KeepReadingsByParadigm(node, kFixed - 1, kFixed + 1);
}

// Words behind the deleted one move down by one number, so a caller that deletes the word before
// its own must also lower its own number.
void DeleteWord(TranslationContext &context, std::int16_t word) {
    context.words->DeleteItem(word);
}

} // namespace

// k counts from the start of the noun block, not of the code. For class 'n', k = 5 reads position
// 5; for class 'ы', whose noun block starts at 11, it reads position 16.
char GetNounFeature(TranslationContext &context, std::int16_t word, std::int16_t k) {
    WordNode *node = Word(context, word);
    return node != nullptr ? features::FeatureOf(*node, k, features::kNounBlocks) : 0;
}

// Byte 0 of the noun block serves as the test: a class letter without a noun block gives 0, and so
// does a number that is no word.
std::int16_t HasNounReading(TranslationContext &context, std::int16_t word) {
    return GetNounFeature(context, word, 0) != 0 ? 1 : 0;
}
char GetNounFeature5(TranslationContext &context, std::int16_t word) {
    return GetNounFeature(context, word, 5);
}
char GetNounFeature7(TranslationContext &context, std::int16_t word) {
    return GetNounFeature(context, word, 7);
}

// The same k lands on different code positions by class: k = 3 is position 3 for 'a', 11 for 'x',
// 14 for 'k' and 18 for 'q'.
char GetAdjectiveFeature(TranslationContext &context, std::int16_t word, std::int16_t k) {
    WordNode *node = Word(context, word);
    return node != nullptr ? features::AdjectiveFeatureOf(*node, k) : 0;
}

// Adverb blocks start at 0, 11 or 15, so k = 3 reads position 3 for 'd', 14 for 'з' and 18 for
// 'q'.
char GetAdverbFeature(TranslationContext &context, std::int16_t word, std::int16_t k) {
    WordNode *node = Word(context, word);
    return node != nullptr ? features::AdverbFeatureOf(*node, k) : 0;
}

// The result is a reference into the word's own code, so writing through it changes the word. For
// a class without a verb block it refers to the capital mark, so a caller that means to write a
// verb feature has to know the class first.
char &GetVerbFeaturePtr(TranslationContext &context, std::int16_t word, std::int16_t k) {
    static char scratch = 0;
    WordNode *node = Word(context, word);
    if (node == nullptr) {
        // One scratch byte serves all calls; it is cleared here because an earlier caller may have
        // written through the reference.
        scratch = 0;
        return scratch;
    }
    return node->codeString[static_cast<std::size_t>(features::VerbFeatureIndex(*node, k))];
}

// A yes does not promise a verb block: '[', 'ж' and 'л' pass this test, yet GetVerbFeaturePtr has
// no block for them and gives the capital mark.
std::int16_t CanBeVerb(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    return node != nullptr && features::CanBeVerbClass(ClassOf(*node)) ? 1 : 0;
}

// Goes by the class letter, except for 'v', which is too broad a class to decide alone and also
// needs 'ф' or 'y' at position 4.
std::int16_t CanBeAdjective(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return 0;
    const char c = ClassOf(*node);
    if (In(c, platform::oem866("[aekqsxyбгзлпщыэ").data()))
        return 1;
    return c == 'v' && (node->codeString[4] == static_cast<char>(platform::oem866("ф")[0]) ||
                        node->codeString[4] == 'y')
               ? 1
               : 0;
}

// These six letters are the ones that have an adverb block, so after a yes GetAdverbFeature reads
// a real block. A letter added to one set belongs in the other too.
std::int16_t CanBeAdverb(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    return node != nullptr && In(ClassOf(*node), platform::oem866("dlqгзщ").data()) ? 1 : 0;
}

// Looks for a reading that starts with 'г'. It may be the whole word's class, or the first byte of
// the second block, at 15 for 'q' and at 11 for 'щ', the same blocks ConvertToAdjective moves to
// the front.
std::int16_t HasClassA3Reading(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return 0;
    const char c = ClassOf(*node);
    if (c == static_cast<char>(platform::oem866("г")[0]))
        return 1;
    if (c == 'q')
        return node->codeString[rupair::kFeatureBlock15] ==
                       static_cast<char>(platform::oem866("г")[0])
                   ? 1
                   : 0;
    if (c == static_cast<char>(platform::oem866("щ")[0]))
        return node->codeString[rupair::kFeatureBlock11] ==
                       static_cast<char>(platform::oem866("г")[0])
                   ? 1
                   : 0;
    return 0;
}

// Position 10 is counted from the start of the code, not from a block, so the class letter plays
// no part.
std::int16_t TestPosition10Ilwx(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    return node != nullptr && In(node->codeString[10], "ilwx") ? 1 : 0;
}

// The class is not tested: a word of whatever class leaves here as a noun. Callers make sure of a
// noun reading first, for example with HasNounReading.
void ConvertToNoun(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    // Only for 'ы' does the noun block lie at 11; its 11 bytes go to positions 0 to 10. The other
    // noun classes have it in front already.
    if (ClassOf(*node) == static_cast<char>(platform::oem866("ы")[0]))
        Move(*node, rupair::kFeatureBlock11, rupair::kCodeClass, 11);
    KeepReadingsByParadigm(*node, NounLow(), AdjectiveLow());
    // Blanks what is left of the other readings' blocks behind the noun's 11 bytes.
    Fill(*node, 11, 26, ' ');
    node->codeString[rupair::kCodeClass] = 'n';
    // The class letter is kept in two places, and the feature accessors choose the block by this
    // one, so both must change together.
    node->codeString[kClassPos] = 'n';
}

// Brings the adjective block to the front of the code, makes its first letter the class, blanks
// the tail and narrows the readings to match. A class with no branch here is left as it was.
void ConvertToAdjective(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    auto &code = node->codeString;
    const char c = ClassOf(*node);
    // These classes keep their code; only the readings are narrowed, so the steps at the end are
    // skipped.
    if (c == 'e' || c == 's') {
        KeepReadingsOfClass(*node, platform::oem866("п").data());
        KeepReadingsByParadigm(*node, AdjectiveLow(), VerbLow());
        return;
    }
    if (c == 'q' || c == static_cast<char>(platform::oem866("п")[0])) {
        Move(*node, rupair::kFeatureBlock15, rupair::kCodeClass, 12);
    } else if (In(c, platform::oem866("kuбщ").data())) {
        Move(*node, rupair::kFeatureBlock11, rupair::kCodeClass, 12);
        // A block that starts with 'г' or 'v' is longer than the 12 bytes just moved. Its bytes 12
        // to 15 still lie at 23 to 26 and follow to 12 to 15; the fill below then keeps 12 to 14
        // of them.
        if (code[rupair::kCodeClass] == static_cast<char>(platform::oem866("г")[0]) ||
            code[rupair::kCodeClass] == 'v') {
            code[rupair::kCodeClass] = 'v';
            Move(*node, 23, 12, 4);
        }
    } else if (c == 'x') {
        Move(*node, rupair::kFeatureBlock8, rupair::kCodeClass, 12);
        // Readings of class '!' are the ones ConvertToPreposition keeps for the same 'x' word, so
        // they go when the adjective is chosen.
        DeleteReadingsOfClass(*node, "!");
    } else if (c == static_cast<char>(platform::oem866("г")[0])) {
        code[rupair::kCodeClass] = 'v';
    } else if (c == static_cast<char>(platform::oem866("л")[0]) ||
               c == static_cast<char>(platform::oem866("з")[0]) ||
               c == static_cast<char>(platform::oem866("ы")[0])) {
        // The adjective reading is already in front.
    } else if (c == 'y' || c == '[') {
        // No block is moved here; five fixed characters replace the start of the code and the
        // positions from 5 on stay. When no reading has an adjective paradigm, those with form 4
        // are kept instead.
        std::memcpy(code.data(), "v3rm7", 5);
        if (KeepReadingsByParadigm(*node, AdjectiveLow(), VerbLow()) == 0)
            KeepReadingsWithForm(*node, 4);
    } else {
        return;
    }
    code[kClassPos] = code[rupair::kCodeClass];
    const char now = code[rupair::kCodeClass];
    // A code that starts with 'v' uses positions up to 14, other adjective codes up to 10; what
    // follows belongs to readings no longer wanted.
    Fill(*node, now == 'v' ? 15 : 11, 25, ' ');
    // Codes starting with 's', 'e' or 'g' may keep readings outside the adjective paradigms, so
    // for them just the noun paradigms are removed by the next step.
    if (!In(now, "seg"))
        KeepReadingsByParadigm(*node, AdjectiveLow(), VerbLow());
    DeleteReadingsByParadigm(*node, NounLow(), AdjectiveLow());
}

// Handles 'q', whose block at 15 has 12 bytes, and 'щ', whose block at 11 has 16. Other classes
// return unchanged.
void ConvertToVerb(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    auto &code = node->codeString;
    const char c = ClassOf(*node);
    if (c == 'q') {
        Move(*node, rupair::kFeatureBlock15, rupair::kCodeClass, 12);
        // The 12 bytes moved end at position 11, so 12 to 15 would still hold the old reading's
        // features; they are set to '0'.
        Fill(*node, 12, 15, '0');
        // Each round removes a single paradigm, given by its neighbours: if VerbLow() were 200,
        // the paradigms 227, 350 and 306 would go.
        for (const int offset : {27, 150, 106}) {
            const auto p = static_cast<std::int16_t>(VerbLow() + offset);
            DeleteReadingsByParadigm(*node, static_cast<std::int16_t>(p - 1),
                                     static_cast<std::int16_t>(p + 1));
        }
    } else if (c == static_cast<char>(platform::oem866("щ")[0])) {
        Move(*node, rupair::kFeatureBlock11, rupair::kCodeClass, 16);
        DeleteReadingsByParadigm(*node, NounLow(), AdjectiveLow());
    } else {
        return;
    }
    code[kClassPos] = code[rupair::kCodeClass];
    Fill(*node, 16, 22, '0');
    Fill(*node, 23, 26, ' ');
    // Positions 21 and 22 are set after the fills, which would otherwise put '0' over them.
    if (code[4] == 'y' ||
        (code[rupair::kCodeClass] == static_cast<char>(platform::oem866("г")[0]) &&
         code[11] == 'c'))
        code[22] = 'c';
    code[21] = code[6];
}

// Turns the first reading's adjective variants into finished adverb texts, unless the word has '$'
// readings, which are then used as they are. Answers 1 when a fixed-text reading is left. The word
// number is read through the pointer but not changed.
std::int16_t FormAdverbTexts(TranslationContext &context, std::int16_t *word) {
    WordNode *node = word != nullptr ? Word(context, *word) : nullptr;
    if (node == nullptr)
        return 0;
    if (rupair::HasReadingOfClass(*node, "$") != 0) {
        KeepReadingsOfClass(*node, "$");
    } else if (WordReading *first = node->Reading(0)) {
        // Position 7 is where ApplyDegree marks an adverb: 'c' asks for form 2, the one
        // MergeDegreeWord uses for comparatives, and anything else for form 4.
        const std::int16_t form = node->codeString[7] == 'c' ? 2 : 4;
        for (int v = 0; v < first->GetCount(); ++v) {
            ReadingVariant *variant = first->Variant(v);
            if (variant == nullptr || !InOpen(variant->paradigm, AdjectiveLow(), VerbLow()))
                continue;
            char ending[rupair::kVariantTextLength + 1] = {};
            FormEnding(context, variant->paradigm, form, ending, sizeof ending);
            // An ending of "&" means the paradigm has none for this form, and the text stays as it
            // is. Otherwise "quick" with the ending "ly" becomes "quickly", cut to the length a
            // variant can hold.
            if (std::strcmp(ending, "&") != 0) {
                const std::string joined = (std::string(variant->text.data()) + ending)
                                               .substr(0, rupair::kVariantTextLength);
                std::memcpy(variant->text.data(), joined.c_str(), joined.size() + 1);
            }
            // The text is now complete. As fixed text it is not inflected a second time, and it
            // survives KeepFixed below, which drops the variants skipped above.
            variant->paradigm = kFixed;
            variant->form = 0;
        }
    }
    KeepFixed(*node);
    return rupair::HasParadigmInRange(*node, kFixed - 1, kFixed + 1) != 0 ? 1 : 0;
}

// Each branch puts the adverb's features into positions 0 to 7 and picks the readings; the common
// end forms the texts and sets the class. A class without a branch still goes through that end and
// comes out as 'd'.
void ConvertToAdverb(TranslationContext &context, std::int16_t *word) {
    WordNode *node = word != nullptr ? Word(context, *word) : nullptr;
    if (node == nullptr)
        return;
    auto &code = node->codeString;
    const char c = ClassOf(*node);
    if (c == 'l') {
        code[rupair::kCodeClass] = 'd';
        code[rupair::ru::adverb::kPredicate] = '0';
        code[rupair::ru::adverb::kGroupParticle] = '0';
        DeleteReadingsOfClass(*node, "!");
    } else if (c == 'q' || c == static_cast<char>(platform::oem866("щ")[0])) {
        code[rupair::kCodeClass] = 'd';
        Fill(*node, 1, 7, '0');
        // A ready fixed text is preferred; without one the adjective readings are kept, as
        // FormAdverbTexts can build adverbs from them.
        if (rupair::HasParadigmInRange(*node, kFixed - 1, kFixed + 1) != 0)
            KeepFixed(*node);
        else
            KeepReadingsByParadigm(*node, AdjectiveLow(), VerbLow());
    } else if (c == static_cast<char>(platform::oem866("г")[0])) {
        Move(*node, rupair::kFeatureBlock15, rupair::kCodeClass, 8);
    } else if (c == static_cast<char>(platform::oem866("з")[0])) {
        Move(*node, rupair::kFeatureBlock11, rupair::kCodeClass, 8);
        // With the adjective paradigms gone, FormAdverbTexts finds nothing to inflect and the
        // word's own fixed texts are used.
        DeleteReadingsByParadigm(*node, AdjectiveLow(), VerbLow());
    }
    // Runs after the branches because it reads position 7, which they may just have replaced.
    FormAdverbTexts(context, word);
    Fill(*node, 8, 27, ' ');
    code[kClassPos] = 'd';
}

// Works for four classes; in 'в' the preposition block lies at 11, in the others positions 0 to 7
// are used as they stand.
void ConvertToPreposition(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    const char c = ClassOf(*node);
    if (!In(c, platform::oem866("вlxц").data()))
        return;
    if (c == static_cast<char>(platform::oem866("в")[0]))
        Move(*node, rupair::kFeatureBlock11, rupair::kCodeClass, 9);
    Fill(*node, 8, 27, ' ');
    node->codeString[rupair::kCodeClass] = 'p';
    node->codeString[kClassPos] = 'p';
    // Without this test, a word that has no '!' reading would be asked to keep none of its
    // readings.
    if (rupair::HasReadingOfClass(*node, "!") != 0)
        KeepReadingsOfClass(*node, "!");
}

// Each class brings its block to the front, blanks the tail, renews the class letter and drops the
// readings that do not fit. Classes without a case are left alone.
void ConvertToPredicateReading(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    auto &code = node->codeString;
    switch (ClassOf(*node)) {
    case '[':
    case 'y':
        if (KeepReadingsByParadigm(*node, AdjectiveLow(), VerbLow()) == 0)
            KeepReadingsWithForm(*node, 4);
        Fill(*node, 11, 15, '0');
        // Position 15 lies in both fills, and this later one leaves it blank.
        Fill(*node, 15, 27, ' ');
        code[kClassPos] = code[rupair::kCodeClass];
        break;
    case 'k':
        Move(*node, rupair::kFeatureBlock11, rupair::kCodeClass, 15);
        Fill(*node, 15, 29, ' ');
        code[kClassPos] = code[rupair::kCodeClass];
        KeepReadingsByParadigm(*node, AdjectiveLow(), VerbLow());
        break;
    case 'q':
        Move(*node, rupair::kFeatureBlock15, rupair::kCodeClass, 12);
        code[12] = '0';
        code[13] = '0';
        // Has to come before the fill, which blanks positions 15 to 29.
        code[14] = code[kCapitalPos];
        Fill(*node, 15, 29, ' ');
        code[rupair::kCodeClass] = static_cast<char>(platform::oem866("э")[0]);
        code[kClassPos] = static_cast<char>(platform::oem866("э")[0]);
        KeepReadingsByParadigm(*node, AdjectiveLow(), VerbLow());
        break;
    // The block of this class is in front already, so only the tail and the class letters change.
    case static_cast<char>(platform::oem866("г")[0]):
        Fill(*node, 15, 27, ' ');
        code[rupair::kCodeClass] = static_cast<char>(platform::oem866("э")[0]);
        code[kClassPos] = static_cast<char>(platform::oem866("э")[0]);
        DeleteReadingsOfClass(*node, "$?");
        break;
    case static_cast<char>(platform::oem866("щ")[0]):
        Move(*node, rupair::kFeatureBlock11, rupair::kCodeClass, 15);
        Fill(*node, 15, 26, ' ');
        // The new reading's own class letter stands for the word, as for
        // the other classes.
        code[kClassPos] = code[rupair::kCodeClass];
        DeleteReadingsByParadigm(*node, NounLow(), AdjectiveLow());
        DeleteReadingsOfClass(*node, "$?");
        break;
    case static_cast<char>(platform::oem866("ю")[0]):
        Move(*node, rupair::kFeatureBlock11, rupair::kCodeClass, 15);
        Fill(*node, 15, 29, ' ');
        code[kClassPos] = code[rupair::kCodeClass];
        // As for 'щ', but the '$' and '?' readings stay.
        DeleteReadingsByParadigm(*node, NounLow(), AdjectiveLow());
        break;
    default:
        break;
    }
}

// Gives the word the single text "th" with a paradigm inside the noun range and form 1.
void SetOrdinalSuffix(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    rupair::SetSingleVariant(*node, static_cast<std::int16_t>(NounLow() + 5), 1, "th");
}

// Keeps the '*' readings, which MergeDegreeWord takes as ready comparatives. No word is joined, so
// the number stays and the answer is 0.
std::int16_t StripDegreeReadings(TranslationContext &context, std::int16_t *word) {
    WordNode *node = word != nullptr ? Word(context, *word) : nullptr;
    if (node != nullptr)
        KeepReadingsOfClass(*node, "*");
    return 0;
}

// Joins the degree word before this one into it. Adjectives that inflect get a comparative or
// superlative form; the others get the degree word's text in front. The first word of the chunk
// has nothing before it and is refused.
std::int16_t MergeDegreeWord(TranslationContext &context, std::int16_t *word, std::int16_t kind) {
    WordNode *node = word != nullptr ? Word(context, *word) : nullptr;
    if (node == nullptr || *word == 1)
        return 0;
    WordNode *before = Word(context, static_cast<std::int16_t>(*word - 1));
    if (before == nullptr)
        return 0;
    auto &code = node->codeString;
    // Written before the next test, so these two features change even when the words are not
    // joined.
    if (In(ClassOf(*node), "aes")) {
        code[4] = kind == 2 ? 'z' : 't';
        code[5] = kind == 2 ? 's' : 'y';
    }
    if (before->codeString[7] == 'l' || before->codeString[7] == 'd')
        return 0;
    // A '*' reading already expresses the comparative, so the degree word is dropped without using
    // its text.
    if (kind == 1 && rupair::HasReadingOfClass(*node, "*") != 0) {
        KeepReadingsOfClass(*node, "*");
        DeleteWord(context, static_cast<std::int16_t>(*word - 1));
        --*word;
        return 1;
    }
    char degree[rupair::kVariantTextLength + 1] = {};
    if (WordReading *r = before->Reading(0))
        if (ReadingVariant *v = r->Variant(0))
            std::memcpy(degree, v->text.data(), sizeof degree);
    // Reached with '*' readings for kinds other than 1, where a ready comparative would be wrong.
    if (rupair::HasReadingOfClass(*node, "*") != 0)
        DeleteReadingsOfClass(*node, "*");
    const std::int16_t form = kind == 1 ? 2 : 3;
    std::int16_t lastPrefixed = 0;
    for (int r = 0; r < node->GetCount(); ++r) {
        WordReading *reading = node->Reading(r);
        if (reading == nullptr || reading->GetCount() == 0)
            continue;
        ReadingVariant *variant = nullptr;
        // Stops at the first variant with an adjective paradigm; if there is none, the reading's
        // last variant is used.
        for (int v = 0; v < reading->GetCount(); ++v) {
            variant = reading->Variant(v);
            if (InOpen(variant->paradigm, AdjectiveLow(), VerbLow()))
                break;
        }
        if (InOpen(variant->paradigm, AdjectiveLow(), VerbLow())) {
            char ending[rupair::kVariantTextLength + 1] = {};
            FormEnding(context, variant->paradigm, form, ending, sizeof ending);
            // An ending exists, so setting the form is enough. For "&" the word goes on to the
            // joined text: "more" and "beautiful" give "more beautiful".
            if (std::strcmp(ending, "&") != 0) {
                variant->form = form;
                continue;
            }
        }
        // Once an adjective has received the degree word, adjectives in the readings after it go
        // without. A non-adjective prefixed in between lifts this again.
        if (InOpen(lastPrefixed, AdjectiveLow(), VerbLow()) &&
            InOpen(variant->paradigm, AdjectiveLow(), VerbLow()))
            continue;
        std::string old = variant->text.data();
        std::string marker;
        // A leading sign gives the reading its class and must stay the first character: "?quick"
        // with "more" becomes "?more quick".
        if (!old.empty() &&
            std::strchr(platform::oem866("$?*!ч~%твпгим=<").data(), old[0]) != nullptr) {
            marker = old.substr(0, 1);
            old.erase(0, 1);
        }
        const std::string joined =
            (marker + degree + " " + old).substr(0, rupair::kVariantTextLength);
        std::memcpy(variant->text.data(), joined.c_str(), joined.size() + 1);
        lastPrefixed = variant->paradigm;
    }
    DeleteWord(context, static_cast<std::int16_t>(*word - 1));
    --*word;
    return 1;
}

// Marks the degree in the word's code and joins the degree word. A count above 1 and kind 3 are
// refused before anything is changed.
std::int16_t ApplyDegree(TranslationContext &context, std::int16_t *word, std::int16_t count,
                         std::int16_t kind) {
    WordNode *node = word != nullptr ? Word(context, *word) : nullptr;
    if (node == nullptr || count > 1 || kind == 3)
        return 0;
    if (kind == 4) {
        WordNode *before = Word(context, static_cast<std::int16_t>(*word - 1));
        if (before == nullptr || GetAdverbFeature(context, static_cast<std::int16_t>(*word - 1),
                                                  3) != static_cast<char>(platform::oem866("д")[0]))
            return 0;
        // Taken by value, because the word it comes from is deleted below; each reading gets a
        // variant of its own made from it.
        ReadingVariant copy;
        if (WordReading *r = before->Reading(0))
            if (ReadingVariant *v = r->Variant(0))
                copy = *v;
        for (int r = 0; r < node->GetCount(); ++r)
            if (WordReading *reading = node->Reading(r))
                reading->AppendVariant(
                    rupair::MakeReadingVariant(copy.text.data(), copy.paradigm, copy.form));
        DeleteWord(context, static_cast<std::int16_t>(*word - 1));
        --*word;
        return 1;
    }
    // FormAdverbTexts later reads the mark at position 7 of an adverb. The marks stay even if the
    // join is then refused.
    const char mark = kind == 2 ? 'z' : 'c';
    if (ClassOf(*node) == 'd')
        node->codeString[7] = mark;
    if (ClassOf(*node) == static_cast<char>(platform::oem866("г")[0]))
        node->codeString[22] = mark;
    return MergeDegreeWord(context, word, kind);
}

// Cuts the first "more" (kind 1) or "much" (other kinds) out of each variant. The search is for
// letters, not for whole words.
void StripMoreOrMuch(TranslationContext &context, std::int16_t word, std::int16_t kind) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    const char *target = kind == 1 ? "more" : "much";
    for (int r = 0; r < node->GetCount(); ++r) {
        WordReading *reading = node->Reading(r);
        for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
            char *text = reading->Variant(v)->text.data();
            if (char *at = std::strstr(text, target)) {
                // Four letters and the character behind them go, or just the letters at the end of
                // the text: "more quickly" loses 5 and leaves "quickly", "much" loses 4 and leaves
                // an empty text.
                const std::size_t cut = std::min<std::size_t>(5, std::strlen(at));
                std::memmove(at, at + cut, std::strlen(at + cut) + 1);
            }
        }
    }
}

} // namespace rexlat
