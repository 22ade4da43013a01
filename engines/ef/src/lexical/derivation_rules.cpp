/*
 * Turns the French renderings of a known base word into those of an English derivation, working
 * directly on the Term at a list position, and tests item codes for the phrase matcher's gaps. The
 * derivation rules change the parts (text, paradigm, form code) and overwrite the head of the code
 * string, so that the word carries its new class. A part with the literal paradigm is finished
 * text, which the rendering loops pass by. The gap tests change nothing themselves and leave the
 * matching of groups to MatchNounGroup.
 */
#include "lexical/derivation_rules.h"

#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "lexical/compound_parts.h"
#include "lexical/lexical_services.h"
#include "wordclass/noun_group.h"

#include "platform/oem_literal.h"

#include <cstring>
#include <string>
#include <string_view>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
constexpr std::size_t kTextLimit = feframework::kText86;
constexpr auto kFaitDEtre = platform::oem850("fait d'être ");
constexpr auto kA = platform::oem850("à");

// Positions count from 1; a missing list or a position outside 1..GetCount gives null.
Term *At(const TranslationContext &context, int i) {
    if (context.lexColl == nullptr || i < 1 || i > context.lexColl->GetCount())
        return nullptr;
    return TermAt(context, static_cast<std::int16_t>(i));
}

// The first n characters of the code become the text, padded with blanks.
void SetCodeHead(Term &term, std::string_view head, std::size_t n) {
    // With "n00sc000a" and n 28, nine characters are written and positions 9 to 27 become blanks;
    // the codes from n on keep what the base word had.
    for (std::size_t k = 0; k < n; ++k)
        term.codes[k] = k < head.size() ? head[k] : ' ';
}

std::int16_t AdjectiveParadigm(int k) {
    return static_cast<std::int16_t>(Tables().bounds.adjectiveBase + k);
}

bool EndsWith(const char *text, std::string_view end) {
    const std::size_t n = std::strlen(text);
    return n >= end.size() && std::string_view(text + n - end.size()) == end;
}

// "ment" after the part's text, which becomes fixed text; a text that would pass 86
// characters keeps its form.
void AppendMent(feframework::VariantPart &part) {
    const std::size_t n = std::strlen(part.text);
    // The longest text accepted has 82 characters: 82 + 4 is exactly 86, and the five bytes copied
    // below bring the NUL with them.
    if (n + 4 > kTextLimit)
        return;
    std::memcpy(part.text + n, "ment", 5);
    part.paradigm = kLiteral;
    part.formCode = 0;
}

int DeriveAdverb(TranslationContext &context, Term &term, int position) {
    const auto i = static_cast<std::int16_t>(position);
    // The class is rewritten only after both calls succeed; a 0 from either one ends the rule
    // before the codes become those of an adverb.
    if (HasReadingA(context, i) == 0 || KeepAdjectiveVariants(context, i) == 0)
        return 0;
    SetCodeHead(term, "d0000000", 8);
    for (std::int16_t v = 0; v < term.GetCount(); ++v) {
        const feframework::TranslationVariant *variant = term.Variant(v);
        for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k) {
            feframework::VariantPart *part = variant->Part(k);
            if (part == nullptr || part->paradigm == kLiteral ||
                IsAdjectiveParadigm(part->paradigm) == 0)
                continue;
            // "constant" has n 8: index 6 becomes 'm' and index 7 the end, which leaves "constam"
            // for "ment" to follow.
            if (part->paradigm == AdjectiveParadigm(1) && EndsWith(part->text, "nt")) {
                // constant: constamment
                const std::size_t n = std::strlen(part->text);
                part->text[n - 2] = 'm';
                part->text[n - 1] = 0;
            } else if (part->paradigm != AdjectiveParadigm(2)) {
                // heureux: the feminine heureuse, then heureusement
                part->formCode = 3;
                // The form code has to be set before this call, which reads it and then makes the
                // part literal; "ment" is thus added to the finished feminine.
                RenderVariantForms(context, position);
            }
            // A part of paradigm base + 2, the one DeriveLike gives to "semblable", arrives here
            // with its text unchanged and takes "ment" directly.
            AppendMent(*part);
        }
    }
    return 1;
}

int DeriveNoun(TranslationContext &context, Term &term, int position) {
    // The phrase is written into a single part, so a Term with several renderings, or a rendering
    // of several parts, is refused before anything changes.
    if (term.GetCount() != 1 || term.Variant(0)->GetCount() != 1)
        return 0;
    RenderVariantForms(context, position);
    feframework::VariantPart *part = term.GetVariantPart(0, 0);
    std::string text(kFaitDEtre.data());
    text += part->text;
    // The lead-in takes 12 bytes in the one-byte OEM code page, so the rendered word may have at
    // most 73: 12 + 73 = 85.
    if (text.size() >= kTextLimit)
        return 0;
    std::memcpy(part->text, text.c_str(), text.size() + 1);
    SetCodeHead(term, "n00sc000a", 28);
    // The whole phrase is the noun's text: a fixed text, which no noun paradigm's ending may
    // follow.
    part->paradigm = kLiteral;
    part->formCode = 0;
    return 1;
}

int DeriveLike(TranslationContext &context, int position) {
    Term *term = At(context, position);
    feframework::LookupRecord record{};
    TermToLookupRecord(*term, record);
    // The articles go in once, before the renderings' noun parts (doing it per rendering would
    // put them in again and again).
    AddDefiniteArticles(context, record);
    AddTermFromLookup(context, record, static_cast<std::int16_t>(position));
    // The Term is fetched again because the call above writes a new entry at this position; the
    // earlier pointer is not used after it.
    term = At(context, position);
    if (term == nullptr)
        return 0;
    for (std::int16_t v = 0; v < term->GetCount(); ++v) {
        // Both parts go in at the front, so they are added in reverse: first «à», then "semblable"
        // before it.
        term->AddPartAt(v, kLiteral, 0, kA.data(), 0);
        term->AddPartAt(v, AdjectiveParadigm(2), 1, "semblable", 0);
    }
    SetCodeHead(*term, "a00c00v0a", 27);
    return 1;
}

int DeriveDegree(Term &term, char degree) {
    SetCodeHead(term, "a0000000", 30);
    // This must follow SetCodeHead, which has just blanked position 8. The mark 'c' or 's' is the
    // only difference between the two degrees, since both render as "plus".
    term.codes[8] = degree;
    term.AddPartToAllVariants(kLiteral, 0, "plus", 0);
    return 1;
}

} // namespace

void RenderVariantForms(TranslationContext &context, int position) {
    Term *term = At(context, position);
    if (term == nullptr)
        return;
    for (std::int16_t v = 0; v < term->GetCount(); ++v) {
        const feframework::TranslationVariant *variant = term->Variant(v);
        for (std::int16_t k = 0; variant != nullptr && k < variant->GetCount(); ++k) {
            feframework::VariantPart *part = variant->Part(k);
            if (part == nullptr || part->paradigm == kLiteral)
                continue;
            char form[feframework::kText86 + 1] = {};
            BuildEnglishWordForm(context, part->text, part->paradigm, part->formCode, form, 0);
            // The whole zero-filled buffer is copied, so nothing of a longer old text remains
            // behind the new one. As the part is now literal, a second call leaves it alone.
            std::memcpy(part->text, form, sizeof form);
            part->paradigm = kLiteral;
            part->formCode = 0;
        }
    }
}

int ApplyDerivationRule(TranslationContext &context, int position, int type) {
    Term *term = At(context, position);
    if (term == nullptr)
        return 0;
    switch (type) {
    case kDeriveAdverb:
        return DeriveAdverb(context, *term, position);
    case kDeriveNoun:
        return DeriveNoun(context, *term, position);
    case kDeriveLike:
        return DeriveLike(context, position);
    case kDeriveComparative:
        return DeriveDegree(*term, 'c');
    case kDeriveSuperlative:
        return DeriveDegree(*term, 's');
    default:
        return 0;
    }
}

int ApplyPrefixRule(TranslationContext &context, const char *prefix, int position) {
    Term *term = At(context, position);
    if (term == nullptr || prefix == nullptr)
        return 0;
    const std::string_view p(prefix);
    // Any other class falls through to the final 0, as the later tests are for different prefixes.
    // The comparison is exact, so the prefix must come in lower case.
    if (p == "sub" && (term->codes[0] == 'n' || term->codes[0] == 'y')) {
        term->PrependToAllVariants("sous-");
        return 1;
    }
    if (p == "un") {
        term->PrependToAllVariants("non ");
        return 1;
    }
    if (p == "self") {
        term->AddPartToAllVariants(kLiteral, 0, "de soi", 1);
        return 1;
    }
    return 0;
}

// Reads positions 0, 1 and 6, so a code that is not null needs at least seven characters. A 'v'
// passes with '1' to '6', a 'g' with '1' or '6', an 'i' or 'z' with '1' only; any other code
// passes only by 'b' or 'r' at position 6.
int IsVerbGapCode(const char *code) {
    if (code == nullptr)
        return 0;
    const char c = code[0];
    const char sub = code[1];
    if (std::string_view("ivgz").find(c) != std::string_view::npos && c != 0 && sub == '1')
        return 1;
    if (c == 'v' && sub >= '2' && sub <= '5')
        return 1;
    if ((c == 'v' || c == 'g') && sub == '6')
        return 1;
    return code[6] == 'b' || code[6] == 'r' ? 1 : 0;
}

int MatchNounGroupGap(TranslationContext &context, int first, int last, int flags) {
    const int count = context.lexColl != nullptr ? context.lexColl->GetCount() : context.itemCount;
    if (first < 1 || first > count)
        return 0;
    // This question is settled before the bracket is skipped, so the group has to start at first
    // itself.
    if (flags == 2)
        return MatchNounGroup(context, kGroupHeadNoun, 2, first) != 0 ? 1 : 0;
    const int c =
        CodeStringAt(context, static_cast<std::int16_t>(first))[0] == '(' ? first + 1 : first;
    if (last == -1) {
        // Ends are tried from the nearest outwards, so the shortest group wins. With a bracket at
        // 4 and a group on 5..6, c is 5, the end 5 fails, 6 matches, and the result is 6 - 4 + 1 =
        // 3.
        for (int d = c; d <= count && d - c < 5; ++d)
            if (MatchNounGroupGap(context, c, d, flags) != 0)
                return d - first + 1;
        return 0;
    }
    // A bracket that is the last item puts c past count, and the answer is then 0.
    if (last >= c && last <= count && c <= count)
        return MatchNounGroup(context, flags & 1, 2, c, last) != 0 ? last - c + 1 : 0;
    return 0;
}

} // namespace efxlat
