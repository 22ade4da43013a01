#include "lexical/neighbour_readings.h"

#include "frame/grammar_codes.h"
#include "lexical/item_access.h"

#include "lexical/lexical_items.h"

#include "feframework/driver.h"
#include "feframework/position_map.h"
#include "platform/oem_literal.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include <string_view>

namespace efxlat {

using item_access::At;
using item_access::CodeAt;
using item_access::In;
using item_access::Pair;

namespace {

constexpr int kCaseAt = 5;

// A main verb: a base form, a past, a participle, a present that is no auxiliary, or "like"
// (a manner word that is the verb after its subject).
bool IsMainVerb(const Term *term) {
    if (In(term, 0, "ize"))
        return true;
    if (CodeAt(term, 0) == 'v')
        return CodeAt(term, 1) == '0';
    return CodeAt(term, 0) == '0' && CodeAt(term, 1) == 'p';
}

// Nothing more of the verb's complements follows: the text ends, or a punctuation mark, a
// preposition, an adverb or a conjunction comes next.
bool EndsTheComplements(const Term *next) {
    return next == nullptr || In(next, 0, ".?!,;:)pdc");
}

// A verb of two complements ("give", "tell") carries 'f' at this code position.
constexpr int kTwoComplementsAt = 8;

// An article, a determiner, an adjective or a noun: the first word of a noun group, the
// second complement after "you" ("I give you the book.").
bool OpensANounGroup(const Term *next) {
    return next != nullptr && In(next, 0, "tsan");
}

// "her" as an object pronoun: the third person feminine singular in the object case ('o' at
// position 5), as "him" is coded.
constexpr char kObjectHerCode[] = "m00e3op   f";

// The owner of a possessive determiner as the subject pronoun of «avoir mal à».
struct Owner {
    std::string_view possessive;
    const char *pronoun;
};

constexpr Owner kOwners[] = {{"my", "i"},   {"your", "you"}, {"his", "he"},    {"her", "she"},
                             {"its", "it"}, {"our", "we"},   {"their", "they"}};

constexpr auto kMalA = platform::oem850("mal à");

std::string_view Surface(const Term *term) {
    return term == nullptr ? std::string_view{} : std::string_view(term->text.data());
}

} // namespace

void MarkObjectYou(TranslationContext &context) {
    const int c = context.itemCount;
    Term *word = At(context, c);
    const Term *verb = At(context, c - 1);
    if (word == nullptr || std::string_view(word->text.data()) != "you" || CodeAt(word, 0) != 'm' ||
        !IsMainVerb(verb))
        return;
    if (!EndsTheComplements(At(context, c + 1)) &&
        !(CodeAt(verb, kTwoComplementsAt) == 'f' && OpensANounGroup(At(context, c + 1))))
        return;
    word->codes[kCaseAt] = 'o';
}

void ChooseHerReading(TranslationContext &context) {
    const int c = context.itemCount;
    Term *word = At(context, c);
    if (word == nullptr || std::string_view(word->text.data()) != "her" || CodeAt(word, 0) != 's' ||
        word->Count() != 2)
        return;
    const Term *before = At(context, c - 1);
    const Term *next = At(context, c + 1);
    // Before an article after a verb of two complements it is the first complement ("I give
    // her the book."); before a noun it stays the possessive ("He gives her book to John.").
    const bool object = (IsMainVerb(before) || In(before, 0, "p")) &&
                        (EndsTheComplements(next) || (CodeAt(before, kTwoComplementsAt) == 'f' &&
                                                      next != nullptr && In(next, 0, "t")));
    if (!object) {
        word->RemoveVariant(word->Variant(1));
        return;
    }
    word->RemoveVariant(word->Variant(0));
    std::fill(word->codes.begin(), word->codes.end(), '\0');
    std::memcpy(word->codes.data(), kObjectHerCode, sizeof kObjectHerCode - 1);
}

void SayAgeWithAvoir(TranslationContext &context) {
    const int c = context.itemCount;
    Term *verb = At(context, c - 1);
    const Term *subject = At(context, c - 2);
    const Term *unit = At(context, c + 1);
    const Term *old = At(context, c + 2);
    if (CodeAt(At(context, c), 0) != 'h' || !Pair(verb, "v1") || !In(subject, 0, "mn") ||
        CodeAt(unit, 0) != 'n' || CodeAt(unit, 6) != 't' || Surface(old) != "old")
        return;
    // The verb's paradigm is followed by the one of the verb of age (être, then avoir); a
    // verb of fixed text has none, and the words stay as they are.
    feframework::TranslationVariant *variant = verb->Variant(0);
    const feframework::VariantPart *first = verb->GetVariantPart(0, 0);
    if (variant == nullptr || first == nullptr || IsVerbParadigm(first->paradigm) == 0)
        return;
    for (std::int16_t k = 0; k < variant->GetCount(); ++k)
        if (IsVerbParadigm(variant->Part(k)->paradigm) != 0)
            ++variant->Part(k)->paradigm;
    if (context.positionMap != nullptr && unit->spanId >= 0 && old->spanId >= 0)
        context.positionMap->AbsorbSpanAfter(unit->spanId, old->spanId);
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(c + 2));
}

void ChooseTimeNounRendering(TranslationContext &context) {
    const int c = context.itemCount;
    Term *noun = At(context, c);
    if (CodeAt(noun, 0) != 'n' || CodeAt(noun, 6) != 't' || noun->Count() != 2)
        return;
    const feframework::VariantPart *first = noun->GetVariantPart(0, 0);
    const feframework::VariantPart *second = noun->GetVariantPart(1, 0);
    if (first == nullptr || second == nullptr)
        return;
    const char firstGender = GenderOfType(first->paradigm);
    if (firstGender == GenderOfType(second->paradigm))
        return;
    const bool afterNumber = CodeAt(At(context, c - 1), 0) == 'h';
    const char kept = afterNumber ? 'm' : 'f';
    noun->RemoveVariant(noun->Variant(firstGender == kept ? 1 : 0));
}

void SayPainWithAvoir(TranslationContext &context) {
    const int v = context.itemCount;
    const int n = v - 1;
    const int d = v - 2;
    const Term *hurt = At(context, v);
    const Term *noun = At(context, n);
    const Term *possessive = At(context, d);
    const std::string_view verb = Surface(hurt);
    if ((verb != "hurts" && verb != "hurt") || CodeAt(noun, 0) != 'n' ||
        CodeAt(possessive, 0) != 's')
        return;
    const char *pronoun = nullptr;
    for (const Owner &row : kOwners)
        if (row.possessive == Surface(possessive))
            pronoun = row.pronoun;
    if (pronoun == nullptr)
        return;
    const std::string_view nounText = Surface(noun);
    const bool pluralNoun = CodeAt(noun, 3) == 'm' || (!nounText.empty() && nounText.back() == 's');
    const char *have = verb == "hurts" ? "has" : (pluralNoun ? "have" : "had");
    // The owner becomes the subject pronoun and "hurt" the verb "have".
    if (LookupIntoCurrentItem(context, pronoun, d) == 0 ||
        LookupIntoCurrentItem(context, have, v) == 0)
        return;
    // «mal à» and the article's place go behind "have"; the noun then moves behind them.
    feframework::LookupRecord record{};
    std::memcpy(record.Text, kMalA.data(), kMalA.size());
    std::memset(record.Codes, ' ', feframework::kCodeAreaSize);
    std::memcpy(record.Codes, "d0000000", 8);
    const std::string translation = std::string(kMalA.data()) + "#";
    std::memcpy(record.Translation, translation.c_str(), translation.size() + 1);
    record.Paradigms[0] = feframework::kLiteralParadigm;
    record.FormCodes[0] = 0;
    record.DictIndex = -3;
    for (int k = 0; k < 2; ++k) {
        std::unique_ptr<Term> inserted = TermFromLookup(record, At(context, v)->sourcePos, 'W');
        if (inserted == nullptr ||
            InsertTermAt(*context.lexColl, static_cast<std::int16_t>(v + 1), inserted) == 0)
            return;
    }
    if (LookupIntoCurrentItem(context, "the", v + 2) == 0) {
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(v + 2));
        return;
    }
    // The owner, the noun, "have", «mal à», the article: the noun goes behind the article.
    context.lexColl->SwapTerms(static_cast<std::int16_t>(n), static_cast<std::int16_t>(v));
    context.lexColl->SwapTerms(static_cast<std::int16_t>(v), static_cast<std::int16_t>(v + 1));
    context.lexColl->SwapTerms(static_cast<std::int16_t>(v + 1), static_cast<std::int16_t>(v + 2));
    context.itemCount = static_cast<std::int16_t>(v + 2);
}

} // namespace efxlat
