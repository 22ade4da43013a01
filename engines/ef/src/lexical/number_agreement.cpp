// The number and the noun after it: a joined number's adjective parts agree with its noun,
// digits take in a counting noun ("12 dozen"), a number after a word of counting or after
// "top", a number merged into a noun that takes it as a word of its own, and a number, a
// noun and an adjective read as one adjective ("a 5-year-old child").
#include "lexical/numbers.h"

#include "clause/agreement.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/item_access.h"
#include "lexical/lexical_services.h"

#include "feframework/position_map.h"

#include <cstring>
#include <string>
#include <vector>

namespace efxlat {

namespace {

using item_access::At;
using item_access::CodeAt;
using item_access::Count;
using item_access::In;
using item_access::Pair;

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
// WriteCode fills this many positions unless told otherwise, so a short head such as "a0000000a"
// also blanks positions 9 to 27.
constexpr std::size_t kCodeHead = 28;
// The same code position in which ReadCurrencyNumber stores the currency sign (kCodeCurrencySign).
constexpr int kCodeKept = 177;
// Marks of the renderings a noun keeps after a numeral, and of an adjective's rendering
// that joins a numeral and a noun.
constexpr char kNounAfterNumeralMark[] = "\x0F";
constexpr char kJoiningAdjectiveMark[] = "\x10";

// Positions past the end of the given code become blanks, while those from n on keep their values.
// A caller that wants to change just the start of a code must therefore pass n, as the
// counting-noun step of AgreeNumberWithNoun does with 5.
void WriteCode(Term &term, std::string_view code, std::size_t n = kCodeHead) {
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < code.size() ? code[k] : ' ';
}

// Answers 0 for a null term, so callers can pass a neighbour from At() without testing it first.
// The letter is read from the term's 'n' feature block, not from its code.
char NounFeature(TranslationContext &context, Term *term, int k) {
    return term == nullptr ? 0 : FeatureBlockOf(context, term->codes.data(), 'n')[k];
}

// A negative span id means that there is no span to join, and without a position map there is
// nothing to keep up; in both cases the items can still be merged.
void AbsorbAfter(TranslationContext &context, const Term &kept, const Term &absorbed) {
    if (context.positionMap != nullptr && kept.spanId >= 0 && absorbed.spanId >= 0)
        context.positionMap->AbsorbSpanAfter(kept.spanId, absorbed.spanId);
}

// The later item takes in the earlier one's span and its span id.
void TakeSpanOf(TranslationContext &context, Term &later, const Term &earlier) {
    // The absorbing must come before the id changes hands: afterwards both items would carry the
    // same id. It is the later item that survives in the list, but the earlier span that survives
    // in the map.
    AbsorbAfter(context, earlier, later);
    if (earlier.spanId >= 0)
        later.spanId = earlier.spanId;
}

// Holds its text as a string of its own, so the copies stay valid while terms are changed or
// removed.
struct PartCopy {
    std::int16_t paradigm;
    std::int16_t formCode;
    std::string text;
};

// Gives an empty list when the term has no rendering, which makes PrependParts do nothing.
std::vector<PartCopy> FirstRenderingParts(const Term &term) {
    std::vector<PartCopy> parts;
    const feframework::TranslationVariant *variant = term.Variant(0);
    for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k) {
        const feframework::VariantPart *part = variant->Part(k);
        parts.push_back({part->paradigm, part->formCode, part->text});
    }
    return parts;
}

// The parts put in front of every rendering of the term, in their order.
void PrependParts(Term &term, const std::vector<PartCopy> &parts, bool literal) {
    // Runs backwards because each part is added at the very front: for the parts A, B the calls
    // add B and then A, which gives A B. With literal set, the paradigm and form are dropped and
    // just the text counts.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it)
        term.AddPartToAllVariants(literal ? kLiteral : it->paradigm,
                                  literal ? std::int16_t{0} : it->formCode, it->text.c_str(), 0);
}

// A joined number: its adjective parts agree with the first noun part among its parts.
void AgreeJoinedNumber(Term &number) {
    // Gender and number are read from the first rendering alone and then applied to the adjective
    // parts of each rendering. Without a noun part that yields a gender the number stays as it is.
    feframework::TranslationVariant *variant = number.Variant(0);
    if (variant == nullptr)
        return;
    char gender = 0;
    char count = 'e';
    for (std::int16_t k = 0; k < variant->GetCount() && gender == 0; ++k) {
        const feframework::VariantPart *part = variant->Part(k);
        if (IsNounParadigm(part->paradigm) != 0) {
            gender = GenderOfType(part->paradigm);
            // Form 1 of a noun is its singular, answered as 'e'; another form counts as plural,
            // 'm'. MergeNumberIntoNoun sets the same two values.
            count = part->formCode == 1 ? 'e' : 'm';
        }
    }
    if (gender == 0)
        return;
    for (std::int16_t r = 0; r < number.Count(); ++r) {
        feframework::TranslationVariant *each = number.Variant(r);
        for (std::int16_t k = 0; k < each->GetCount(); ++k) {
            feframework::VariantPart *part = each->Part(k);
            if (IsAdjectiveParadigm(part->paradigm) != 0)
                part->formCode = AgreeFormSlot(0, part->formCode, count, gender, 1);
        }
    }
}

// The number merged into the noun after it, which takes it as a word of its own.
void MergeNumberIntoNoun(TranslationContext &context, int i, std::int32_t value) {
    // The noun's item survives and the number's goes. The noun's parts are put in the right form
    // first, then "de" and the number's parts go in front, then a word after the noun may be taken
    // in, and last the spans, the list and the code are brought up to date.
    Term *number = At(context, i);
    const auto noun = static_cast<std::int16_t>(i + 1);
    Term *head = At(context, noun);
    // Read now because the feature depends on the noun's code, which is overwritten below; the
    // value ends up at the join position of the merged item.
    const char former = NounFeature(context, head, 3);
    KeepNounVariants(context, noun);
    // Singular either by the number's own code ('h' with 'e' at position 3) or by a value of 1.
    const bool singular = (CodeAt(number, 0) == 'h' && CodeAt(number, 3) == 'e') || value == 1;
    const char count = singular ? 'e' : 'm';
    char gender = 'm';
    if (feframework::TranslationVariant *variant = head->Variant(0)) {
        bool found = false;
        // First pass: the noun parts take the singular or plural form, and the first of them
        // supplies the gender.
        for (std::int16_t k = 0; k < variant->GetCount(); ++k) {
            feframework::VariantPart *part = variant->Part(k);
            if (IsNounParadigm(part->paradigm) != 0) {
                part->formCode = singular ? 1 : 2;
                if (!found)
                    gender = GenderOfType(part->paradigm);
                found = true;
            }
        }
        // A second pass is needed because an adjective part may stand before the noun part, whose
        // gender is known only after the first one. Literal parts do not inflect and are passed
        // over.
        for (std::int16_t k = 0; k < variant->GetCount(); ++k) {
            feframework::VariantPart *part = variant->Part(k);
            if (part->paradigm != kLiteral && IsNounParadigm(part->paradigm) == 0)
                part->formCode = AgreeFormSlot(0, part->formCode, count, gender, 1);
        }
    }
    // "de" goes in before the number's parts do, since each addition lands at the front: the
    // result is number, "de", noun.
    if (CodeAt(number, kCodeNumberJoin) == '&')
        head->AddPartToAllVariants(kLiteral, 0, "de", 0);
    PrependParts(*head, FirstRenderingParts(*number), false);
    // A number of form 'D' also draws in the word behind the noun: the first part of its first
    // rendering, agreed with the noun, goes at the end. Its item at i + 2 is removed before the
    // number at i, while the index still holds.
    if (CodeAt(number, kCodeNumberForm) == 'D') {
        if (Term *after = At(context, i + 2)) {
            if (const feframework::VariantPart *part = after->GetVariantPart(0, 0)) {
                const std::int16_t form = part->paradigm == kLiteral
                                              ? part->formCode
                                              : AgreeFormSlot(0, part->formCode, count, gender, 1);
                head->AddPartToAllVariants(part->paradigm, form, std::string(part->text).c_str(),
                                           1);
            }
            AbsorbAfter(context, *head, *after);
            context.lexColl->RemoveTerm(static_cast<std::int16_t>(i + 2));
        }
    }
    const char kept = head->codes[kCodeKept];
    TakeSpanOf(context, *head, *number);
    // With the number gone, the merged noun stands at position i. The head pointer is used further
    // on, so the code is written to the noun's own term.
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
    WriteCode(*head, "080mcX00o00a00a");
    if (singular)
        head->codes[3] = 'e';
    head->codes[kCodeNumberJoin] = former;
    head->codes[kCodeKept] = kept;
}

} // namespace

// Tries its steps in turn on the number at *i and answers 1 when items were merged or rewritten as
// one of the steps describes. Taking in a word before the number moves *i and ItemCount down by
// one, so a caller must read *i again. The counting-noun step does not return at once, since the
// number may still join its new neighbour.
int AgreeNumberWithNoun(TranslationContext &context, int *i, std::int32_t value, char kind) {
    Term *number = At(context, *i);
    if (number == nullptr)
        return 0;
    int answer = 0;
    if (kind == '5')
        AgreeJoinedNumber(*number);
    // Digits and a counting noun: "12 dozen", "300 thousand".
    Term *next = At(context, *i + 1);
    if (kind == '3' && value < 1000 && next != nullptr &&
        std::strncmp(next->codes.data(), "ng0", 3) == 0 && In(next, 5, "LMNPQ")) {
        if (const feframework::VariantPart *part = next->GetVariantPart(0, 0))
            number->AddPartToAllVariants(part->paradigm, MapFormCode(part->paradigm, 1, 0),
                                         std::string(part->text).c_str(), 1);
        // Five positions only, so the rest of the digits' code survives.
        WriteCode(*number, "h00m5", 5);
        // This '&' is what later makes MergeNumberIntoNoun put "de" between the number and its
        // noun; the classes L and M go without it.
        if (In(next, 5, "NPQ"))
            number->codes[kCodeNumberJoin] = '&';
        AbsorbAfter(context, *number, *next);
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(*i + 1));
        answer = 1;
    }
    if (kind == '3' || kind == '4') {
        Term *before = At(context, *i - 1);
        // A word of counting before the number takes it in: its text in front.
        if (NounFeature(context, before, 2) == 'n') {
            // A number coded "s3" gets the plain literal "un" before the counting word's text is
            // set in front of it.
            if (Pair(number, "s3"))
                number->SetSingleVariant(kLiteral, 0, "un");
            std::vector<PartCopy> parts;
            if (const feframework::VariantPart *part = before->GetVariantPart(0, 0))
                parts.push_back({kLiteral, 0, part->text});
            PrependParts(*number, parts, true);
            WriteCode(*number, "a0000000000");
            // Must precede the removal, which ends the life of the earlier item in the list.
            TakeSpanOf(context, *number, *before);
            context.lexColl->RemoveTerm(static_cast<std::int16_t>(*i - 1));
            *i -= 1;
            context.itemCount = static_cast<std::int16_t>(*i);
            return 1;
        }
        // "top" before a number: «premiers».
        if (before != nullptr && std::strcmp(before->baseForm.data(), "top") == 0) {
            // The item stays in the list and the number is still tested against the noun after it;
            // only the rendering and code of "top" change.
            before->SetSingleVariant(static_cast<std::int16_t>(Tables().bounds.adjectiveBase + 3),
                                     1, "premi");
            WriteCode(*before, "a000b000a");
        }
    }
    // Fetched again because the counting noun may have been removed above, so that another item
    // now follows the number.
    next = At(context, *i + 1);
    if (kind != '1' && kind != '2' && next != nullptr) {
        // The cast matters: where char is signed, the byte 0xED would be negative and the
        // comparison would fail.
        const auto feature = static_cast<unsigned char>(NounFeature(context, next, 3));
        if (feature == 0xED || feature == 'u') {
            MergeNumberIntoNoun(context, *i, value);
            return 1;
        }
    }
    // "at once" after a number: «de suite».
    if (next != nullptr && *i + 1 < Count(context) && CodeAt(next, 1) == '9' &&
        CodeAt(next, 10) == 'r') {
        next->SetSingleVariant(kLiteral, 0, "de suite");
        WriteCode(*next, "a0000000a");
        return 1;
    }
    return answer;
}

// Works on the adjective at i, with the noun at i - 1 and the numeral at i - 2, and leaves a
// single item at i - 2. Items count from 1, so i must be at least 3.
int MergeNumberNounAdjective(TranslationContext &context, int i) {
    if (i <= 2 || i > Count(context))
        return 0;
    Term *numeral = At(context, i - 2);
    Term *noun = At(context, i - 1);
    Term *adjective = At(context, i);
    if (CodeAt(numeral, 0) != 'h' || adjective->FindVariantWithMarker(kJoiningAdjectiveMark) == 0)
        return 0;
    const char third = NounFeature(context, noun, 3);
    const char second = NounFeature(context, noun, 2);
    // The noun qualifies by either of two features: 'u' at index 3 or one of the listed letters at
    // index 2. The test for 0 is needed because strchr finds the closing null of its string.
    if (third != 'u' && (second == 0 || std::strchr("yFGBAb", second) == nullptr))
        return 0;
    KeepNounVariants(context, static_cast<std::int16_t>(i - 1));
    if (noun->FindVariantWithMarker(kNounAfterNumeralMark) != 0)
        noun->KeepVariantsWithMarker(kNounAfterNumeralMark);
    std::int32_t value = 0;
    char kind = '0';
    if (GetNumberMark(context, i - 2, &value, &kind) == 0)
        value = 0;
    if (const feframework::VariantPart *part = noun->GetVariantPart(0, 0)) {
        char form[feframework::kText86 + 1] = {};
        // The noun is inflected here for the number and then stored as a literal, so no later
        // inflection can change it.
        BuildEnglishWordForm(context, part->text, part->paradigm, NumberFormCode(value), form, 0);
        numeral->AddPartToAllVariants(kLiteral, 0, form, 1);
    }
    adjective->KeepVariantsWithMarker(kJoiningAdjectiveMark);
    if (const feframework::VariantPart *part = adjective->GetVariantPart(0, 0))
        numeral->AddPartToAllVariants(part->paradigm,
                                      part->paradigm == kLiteral ? part->formCode : std::int16_t{1},
                                      std::string(part->text).c_str(), 1);
    WriteCode(*numeral, "a00000000");
    numeral->codes[kCodeNumberJoin] = 'u';
    AbsorbAfter(context, *numeral, *noun);
    AbsorbAfter(context, *numeral, *adjective);
    // The later item goes first, so that i - 1 still names the noun.
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i));
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(i - 1));
    return 1;
}

} // namespace efxlat
