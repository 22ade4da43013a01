/*
 * Rewrites the current word of the chunk's list, the one ItemCount points at, according to the
 * codes of its neighbours. Each working step fetches those neighbours through At and CodeAt,
 * returns without a change when a condition fails, and only then edits codes, French renderings or
 * the list itself. Removing an item moves the later ones down, so a step that removes something
 * before the current word lowers ItemCount with it, while changes behind the word leave ItemCount
 * alone.
 */
#include "lexical/determiner_steps.h"

#include "clause/surface/french_surface.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/item_access.h"
#include "lexical/lexical_services.h"

#include <cstring>
#include <string_view>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
constexpr unsigned char kDemonstrative = 0xAF;
constexpr unsigned char kTimeNoun = 0xA3;
constexpr unsigned char kSeasonNoun = 0xA1;
constexpr unsigned char kTimeDeterminer = 0x1D;
constexpr unsigned char kNoAdverbNoun = 0xA4;

using item_access::At;
using item_access::CodeAt;
using item_access::Count;
using item_access::In;

void Remove(TranslationContext &context, int i) {
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
}

// The first 28 code positions of an adverb made of a noun.
void SetTimeAdverbCode(Term &term) {
    constexpr std::string_view kHead = "dt0t0000";
    for (std::size_t k = 0; k < 28; ++k)
        term.codes[k] = k < kHead.size() ? kHead[k] : ' ';
    // Set after the loop, which has just blanked this position; positions from 28 on keep the
    // noun's values.
    term.codes[27] = 'd';
}

// The first part of the word's first rendering added to every rendering of the target.
void AddFirstPartTo(const Term &source, Term &target, int atEnd) {
    const feframework::VariantPart *part = source.GetVariantPart(0, 0);
    if (part != nullptr)
        target.AddPartToAllVariants(part->paradigm, part->formCode, part->text, atEnd);
}

bool IsVerbFormOpener(const Term *term) {
    return CodeAt(term, 1) == '1';
}

bool IsAdverbOrNegation(const Term *term) {
    return CodeAt(term, 0) == 'd' || CodeAt(term, 0) == 'f';
}

} // namespace

// The order of steps matters: the determiner's rendering and form must be settled before
// AddFirstPartTo copies them into the noun, and its item can go only after that.
void MergeDeterminerIntoNoun(TranslationContext &context) {
    const int p = context.itemCount;
    Term *h = At(context, p - 1);
    Term *noun = At(context, p);
    if (h == nullptr || noun == nullptr || p < 2)
        return;
    if (CodeAt(h, 0) == kDemonstrative)
        h->SetSingleVariant(static_cast<std::int16_t>(Tables().bounds.adjectiveBase + 22), 1, "ce");
    if (CodeAt(h, 18) == 't')
        KeepAdjectiveVariants(context, static_cast<std::int16_t>(p - 1));
    // Narrowing the noun's renderings comes before q is read below, since the first one left
    // decides gender and first letter.
    if (CodeAt(noun, 17) == kTimeDeterminer) {
        const std::int16_t nounBase = Tables().bounds.nounBase;
        noun->SelectVariantsByParadigm(nounBase, static_cast<std::int16_t>(nounBase + 2));
        noun->codes[5] = static_cast<char>(kTimeNoun);
    }
    // The determiner's form by the noun's gender and first letter: ce, cet, cette.
    const feframework::VariantPart *q = noun->GetVariantPart(0, 0);
    feframework::VariantPart *determiner = h->GetVariantPart(0, 0);
    // A masculine noun with a consonant changes nothing, so a "ce" set above stays in form 1;
    // before a vowel it takes form 2. Feminine nouns take 3 or 4.
    const bool feminine = q != nullptr && GenderOfType(q->paradigm) == 'f';
    if (q != nullptr && determiner != nullptr) {
        const bool consonant =
            BeginsWithConsonant(context, q->text[0], q->paradigm, q->formCode) != 0;
        if (feminine)
            determiner->formCode = consonant ? 3 : 4;
        else if (!consonant)
            determiner->formCode = 2;
    }
    int place = 0;
    int hIndex = p - 1;
    if (In(h, 1, "9v") || CodeAt(h, 4) == 't') {
        place = CodeAt(h, 4) != 't' ? 1 : 0;
        // The article goes in before the determiner is added, so a determiner with place 0 ends up
        // in front of it and one with place 1 follows the noun. A noun with 'a' at position 5 gets
        // neither "en" nor an article.
        if (CodeAt(noun, 5) == kSeasonNoun) {
            noun->AddPartToAllVariants(kLiteral, 0, "en", 0);
        } else if (CodeAt(noun, 5) != 'a') {
            noun->AddPartToAllVariants(kLiteral, 0, feminine ? "la" : "le", 0);
            // With the article at 2, the determiner at 3 and the noun at 4, this removal moves the
            // determiner to 2 and ItemCount to 3; the removal below then leaves the noun at 2,
            // where ItemCount points.
            if (p > 2 && CodeAt(At(context, p - 2), 0) == 't') {
                Remove(context, p - 2);
                --context.itemCount;
                --hIndex;
            }
        }
    }
    AddFirstPartTo(*h, *noun, place);
    Remove(context, hIndex);
    --context.itemCount;
}

void RecodeNounAsAdverb(TranslationContext &context) {
    const int p = context.itemCount;
    Term *word = At(context, p);
    Term *before = At(context, p - 1);
    Term *after = At(context, p + 1);
    if (p <= 1 || word == nullptr || before == nullptr || after == nullptr ||
        CodeAt(word, 5) != 'a')
        return;
    // A '8' at position 1 also qualifies the word before, unless its position 12 holds the
    // excluding code.
    const bool beforeFits = In(before, 0, "nyzgxveda") ||
                            (CodeAt(before, 1) == '8' && CodeAt(before, 12) != kNoAdverbNoun);
    if (!beforeFits || CodeAt(before, 6) == '7' || CodeAt(after, 0) == 'h')
        return;
    SetTimeAdverbCode(*word);
    // The joined noun stood behind the current word, so ItemCount needs no change. Its variants
    // are cut to noun ones first because only its first rendering is copied.
    if (CodeAt(after, 1) == '8' && CodeAt(after, 5) == kTimeNoun) {
        KeepNounVariants(context, static_cast<std::int16_t>(p + 1));
        AddFirstPartTo(*after, *word, 1);
        Remove(context, p + 1);
    }
}

void InsertEmptyAdverbItem(TranslationContext &context) {
    const int p = context.itemCount;
    Term *word = At(context, p);
    if (word == nullptr || !In(word, 0, "ez") || CodeAt(word, 15) == '0' || CodeAt(word, 15) == ' ')
        return;
    const Term *after = At(context, p + 1);
    if (after != nullptr && CodeAt(after, 0) == 'p' && CodeAt(after, 4) == 'd')
        return;
    // The opener may stand one, two or three places back, provided that each word between it and
    // the current one has class 'd' or 'f'.
    const Term *b1 = At(context, p - 1);
    const Term *b2 = At(context, p - 2);
    const Term *b3 = At(context, p - 3);
    const bool opened =
        IsVerbFormOpener(b1) || (p >= 3 && IsVerbFormOpener(b2) && IsAdverbOrNegation(b1)) ||
        (p >= 4 && IsVerbFormOpener(b3) && IsAdverbOrNegation(b1) && IsAdverbOrNegation(b2));
    if (!opened)
        return;
    // The shared word record serves as scratch space here, so whatever the last lookup left in it
    // is lost.
    ResetLookupRecord(context, "@");
    context.dictionary.wordRecord.Codes[0] = 'd';
    context.dictionary.wordRecord.Codes[1] = '_';
    std::unique_ptr<Term> empty =
        TermFromLookup(context.dictionary.wordRecord, word->sourcePos, 'W');
    if (empty != nullptr)
        InsertTermAt(*context.lexColl, static_cast<std::int16_t>(p + 1), empty);
}

void MarkNounBeforeNoun(TranslationContext &context) {
    const int p = context.itemCount;
    Term *word = At(context, p);
    Term *before = At(context, p - 1);
    if (p < 2 || word == nullptr || before == nullptr || CodeAt(word, 28) == '(')
        return;
    const auto b = static_cast<std::int16_t>(p - 1);
    if (ReadingFeatureN3(context, b) != 'g' || ReadingFeatureN5(context, b) != 'g')
        return;
    if (CodeAt(word, 0) != 'n' && CodeAt(word, 1) != '8')
        return;
    before->codes[6] = '0';
    // Position 6 is cleared in either case; only the 'N' mark is withheld when position 5 is 'X'.
    if (CodeAt(before, 5) != 'X')
        before->codes[9] = 'N';
}

void EmptyWordStep(TranslationContext &) {}

} // namespace efxlat
