#include "lexical/contracted_forms.h"

#include "frame/terms.h"
#include "lexical/dictionary_access.h"
#include "lexical/item_access.h"
#include "lexical/lexical_services.h"
#include "lexical/phrase_items.h"
#include "lexical/tokens.h"
#include "lexical/word_rules.h"

#include "feframework/position_map.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace efxlat {

namespace {

using item_access::At;
using item_access::CodeAt;
using item_access::Count;

bool ClassIn(const Term *term, std::string_view set) {
    const unsigned char c = CodeAt(term, 0);
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

constexpr std::size_t kMostPhraseWords = 7;
constexpr std::size_t kPhraseLookupLimit = 52;

// Looks the text up into the context's word record (and a phrase of at most behind
// characters after its first word and blank into the phrase record); true when the
// dictionary has it.
bool LookUp(TranslationContext &context, const std::string &text, std::int16_t behind = 0) {
    feframework::LexicalWork &work = context.lexical;
    work.dictIndex = 0;
    work.phraseDictIndex = 0;
    work.phraseLength = behind;
    LookupWord(context, text.c_str(), context.dictionary.wordRecord,
               context.dictionary.phraseRecord, &work.phraseLength, &work.lookupAnswer,
               &work.dictIndex, &work.phraseDictIndex, 0);
    return work.lookupAnswer != 0;
}

// A new item of the word record after position c, with the source position of c; true when
// it was put into the list.
bool InsertAfter(TranslationContext &context, int c) {
    const Term *word = At(context, c);
    std::unique_ptr<Term> term =
        TermFromLookup(context.dictionary.wordRecord, word->sourcePos, kKindWord);
    return term != nullptr &&
           InsertTermAt(*context.lexColl, static_cast<std::int16_t>(c + 1), term) != 0;
}

// The auxiliary's first letters by the token's class.
enum AuxiliaryIndex { kAm = 0, kWill = 1, kShall = 2, kHave = 5, kIs = 6, kWould = 7 };
constexpr std::array<std::string_view, 8> kContractionTable = {"a", "wi", "sha", "",
                                                               "",  "ha", "i",   "woul"};

// "it's" before a participle reads "it has", before a noun "it is".
bool ReadsHas(TranslationContext &context, int c) {
    const Term *next = At(context, c + 1);
    const Term *after = At(context, c + 2);
    if (after != nullptr && CodeAt(next, 0) == 'd' && ClassIn(after, "ze") &&
        (IsGroupEnd(context, c + 2) == 0 || CodeAt(after, 11) == 'i'))
        return true;
    if (next == nullptr || !ClassIn(next, "ez"))
        return false;
    return IsGroupEnd(context, c + 1) == 0 || ClassIn(after, "ts") ||
           (CodeAt(after, 0) == 'm' && CodeAt(after, 5) != 'r') || CodeAt(next, 11) == 'i' ||
           CodeAt(next, 1) == '1';
}

// "they'd" before an adverb and a participle, or before a participle, reads "they had".
bool ReadsHad(TranslationContext &context, int c) {
    const Term *next = At(context, c + 1);
    const Term *after = At(context, c + 2);
    if (after != nullptr && CodeAt(next, 0) == 'd' && ClassIn(after, "ze"))
        return true;
    return next != nullptr && ClassIn(next, "ze");
}

} // namespace

void ExpandContractedForm(TranslationContext &context) {
    const int c = context.itemCount;
    Term *word = At(context, c);
    if (word == nullptr)
        return;
    std::string surface(word->text.data());
    const std::size_t apostrophe = surface.find('\'');
    if (apostrophe == std::string::npos)
        return;
    const std::string first = surface.substr(0, apostrophe);
    const std::string second = surface.substr(apostrophe + 1);
    word->text.fill(0);
    std::memcpy(word->text.data(), first.data(), std::min(first.size(), word->text.size() - 1));
    int index = kAm;
    switch (word->codes[0]) {
    case '2':
        index = word->codes[1] == '1' ? kShall : kWill;
        break;
    case '6':
        index = kHave;
        break;
    case '7':
        index = ReadsHas(context, c) ? kHave : kIs;
        break;
    case '8':
        index = ReadsHad(context, c) ? kHave : kWould;
        break;
    default:
        break;
    }
    const std::string auxiliary =
        std::string(kContractionTable[static_cast<std::size_t>(index)]) + second;
    // The pronoun: "that" is read as "it".
    const bool that = first == "that";
    if (!LookUp(context, that ? "it" : first))
        return;
    if (that)
        std::memcpy(context.dictionary.wordRecord.Codes, "m00", 3);
    const char caseMark = word->codes[kCodeCapitalMark];
    const std::int32_t spanId = word->spanId;
    context.dictionary.wordRecord.Codes[kCodeCapitalMark] = caseMark;
    AddTermFromLookupAt(context, context.dictionary.wordRecord, static_cast<std::int16_t>(c),
                        word->sourcePos);
    word = At(context, c);
    // The auxiliary with the words after it, in case the dictionary holds a phrase that
    // begins with it: at most seven words within 52 characters.
    std::string lookup = auxiliary;
    std::vector<std::size_t> wordEnds; // the end of each added word after the first blank
    for (int k = c + 1; k <= Count(context) && wordEnds.size() < kMostPhraseWords; ++k) {
        const std::string next(At(context, k)->text.data());
        if (lookup.size() + 1 + next.size() > kPhraseLookupLimit)
            break;
        lookup += ' ' + next;
        wordEnds.push_back(lookup.size() - auxiliary.size() - 1);
    }
    const auto behind =
        static_cast<std::int16_t>(wordEnds.empty() ? 0 : lookup.size() - auxiliary.size() - 1);
    if (!LookUp(context, lookup, behind))
        return;
    std::int16_t covered = 0;
    if (context.lexical.phraseLength > 0) {
        const auto end = static_cast<std::size_t>(context.lexical.phraseLength);
        for (std::size_t w = 0; w < wordEnds.size() && covered == 0; ++w)
            if (wordEnds[w] == end)
                covered = static_cast<std::int16_t>(w + 1);
        // A phrase that ends inside a word is not taken: the auxiliary alone.
        if (covered == 0 && !LookUp(context, auxiliary, 0))
            return;
    }
    const feframework::ExtendedLookupRecord phrase = context.dictionary.phraseRecord;
    if (!InsertAfter(context, c))
        return;
    Term *aux = At(context, c + 1);
    // The auxiliary's characters of the token's span go to the new item.
    std::int32_t auxSpan = -1;
    if (context.positionMap != nullptr && spanId >= 0)
        auxSpan =
            context.positionMap->SplitSpan(spanId, static_cast<std::int32_t>(first.size()), -1);
    char auxMark = caseMark == 'C' ? 'C' : ' ';
    if (covered > 0) {
        for (std::int16_t w = 0; w < covered; ++w) {
            const auto at = static_cast<std::int16_t>(c + 2);
            const Term *taken = At(context, at);
            if (taken->codes[kCodeCapitalMark] != auxMark)
                auxMark = ' ';
            if (context.positionMap != nullptr && auxSpan >= 0 && taken->spanId >= 0)
                context.positionMap->AbsorbSpanAfter(auxSpan, taken->spanId);
            context.lexColl->RemoveTerm(at);
        }
        AddTermFromLookupPair(context, context.dictionary.wordRecord, phrase,
                              static_cast<std::int16_t>(c + 1));
        aux = At(context, c + 1);
    }
    if (auxSpan >= 0)
        aux->spanId = auxSpan;
    aux->codes[kCodeCapitalMark] = auxMark;
    std::memcpy(aux->text.data(), auxiliary.data(),
                std::min(auxiliary.size(), aux->text.size() - 1));
    context.itemCount = static_cast<std::int16_t>(c + 1);
}

void SplitNegatedVerb(TranslationContext &context) {
    const int c = context.itemCount;
    Term *verb = At(context, c);
    if (verb == nullptr || !ClassIn(verb, "vz") || verb->codes[1] == '0')
        return;
    // Only a token written negated is split: the sample codes also use position 3 for the
    // auxiliary "do" and the third person of main verbs.
    const std::string_view written(verb->text.data());
    const bool negated =
        written == "cannot" || (written.size() > 3 && written.substr(written.size() - 3) == "n't");
    if (!negated)
        return;
    constexpr std::string_view kNegative = "34578";
    constexpr std::string_view kPositive = "12006";
    const std::size_t k = kNegative.find(verb->codes[3]);
    if (k == std::string_view::npos)
        return;
    if (!LookUp(context, "not"))
        return;
    verb->codes[3] = kPositive[k];
    if (!InsertAfter(context, c))
        return;
    verb = At(context, c);
    Term *no = At(context, c + 1);
    std::string surface(verb->text.data());
    while (!surface.empty() && surface.back() == ' ')
        surface.pop_back();
    const std::size_t apostrophe = surface.find('\'');
    if (apostrophe != std::string::npos && context.positionMap != nullptr && verb->spanId >= 0) {
        const std::int32_t rest =
            context.positionMap->SplitSpan(verb->spanId, static_cast<std::int32_t>(apostrophe), -1);
        if (rest >= 0)
            no->spanId = rest;
    }
    verb->phraseFlag = 1;
    // "don't" is "do", "won't" "wo", "can't" and "cannot" "can".
    if (apostrophe != std::string::npos && apostrophe > 0) {
        surface.erase(apostrophe);
        if (surface.back() == 'n')
            surface.pop_back();
        if (surface == "ca")
            surface = "can";
    } else if (surface == "cannot") {
        surface = "can";
    }
    verb->text.fill(0);
    std::memcpy(verb->text.data(), surface.data(), std::min(surface.size(), verb->text.size() - 1));
    context.itemCount = static_cast<std::int16_t>(c + 1);
}

} // namespace efxlat
