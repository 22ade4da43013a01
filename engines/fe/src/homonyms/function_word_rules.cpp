// The lexical rules of determiners, prepositions, j and k words and numerals.
#include "homonyms/function_word_rules.h"

#include "combine_variants.h"
#include "homonyms/item_view.h"
#include "keep_readings.h"
#include "presyntax/items.h"
#include "presyntax/noun_rule_support.h"

#include <cstring>
#include <memory>
#include <new>

namespace fexlat {

using homonyms::In;
using homonyms::ItemView;
using nounrules::AdjectiveBase;

namespace {

namespace function_word_rules {

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;
// The preposition "of" that a split determiner leaves in front, and the article behind it.
constexpr char kOfTemplate[] = "p000d1]00           ";
constexpr char kEmptyArticleTemplate[] = "t00na               ";
constexpr char kYesTemplate[] = "d000000000          ";
constexpr char kEmptyDeterminerTemplate[] = "t00nc1]                     ";
constexpr char kNumeralNounTemplate[] = "n00z000000";
static_assert(sizeof(kOfTemplate) - 1 == 20 && sizeof(kEmptyArticleTemplate) - 1 == 20 &&
              sizeof(kYesTemplate) - 1 == 20 && sizeof(kEmptyDeterminerTemplate) - 1 == 28 &&
              sizeof(kNumeralNounTemplate) - 1 == 10);

// CodeString position k (0-based) of the Term at x; NUL outside the list.
unsigned char Code(const ItemView &w, int x, int k) {
    return w.Pos(x, k + 1);
}
void SetCode(TranslationContext &context, int x, int k, unsigned char c) {
    presyntax::SetCodeAt(context, static_cast<std::int16_t>(x), k + 1, c);
}
void WriteTemplate(TranslationContext &context, int x, const char *codes) {
    presyntax::WriteCodeTemplate(context, static_cast<std::int16_t>(x), codes,
                                 static_cast<int>(std::strlen(codes)));
}
void Render(TranslationContext &context, int x, std::int16_t paradigm, std::int16_t formCode,
            const char *text) {
    if (feframework::Term *term = presyntax::ItemAt(context, static_cast<std::int16_t>(x)))
        term->SetSingleVariant(paradigm, formCode, text);
}
void RenderOne(TranslationContext &context, int x) {
    Render(context, x, static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "one");
}
void Remove(TranslationContext &context, int x) {
    if (context.lexColl != nullptr)
        context.lexColl->RemoveTerm(static_cast<std::int16_t>(x));
}
// The head of the noun group that starts at x can be plural.
bool GroupHeadCanBePlural(const ItemView &w, int x) {
    const int head = w.GN(x);
    return head != 0 && CanBePlural(w.c, w.P(head), 'n') != 0;
}
bool SurfaceIs(const ItemView &w, int x, const char *word) {
    const feframework::Term *term = presyntax::ItemAt(w.c, w.P(x));
    return term != nullptr && std::strcmp(presyntax::SourceText(*term), word) == 0;
}

// A copy of the determiner goes in front of it as "of"; the determiner itself renders as
// nothing. False when the copy cannot be made: the Term then stays as it was.
bool SplitOffOf(TranslationContext &context, int p) {
    feframework::Term *term = presyntax::ItemAt(context, static_cast<std::int16_t>(p));
    if (term == nullptr)
        return false;
    std::unique_ptr<feframework::Term> copy(new (std::nothrow) feframework::Term(*term));
    if (copy == nullptr ||
        context.lexColl->InsertAt(static_cast<std::int16_t>(p - 1), copy.get()) == 0)
        return false;
    copy.release();
    WriteTemplate(context, p, kOfTemplate);
    Render(context, p, kLiteral, 0, "of");
    WriteTemplate(context, p + 1, kEmptyArticleTemplate);
    Render(context, p + 1, kLiteral, 0, "@");
    return true;
}

// "un ... plusieurs": the determiner, the conjunction and the first determiner become one
// possessive-like Term that reads "one", the conjunction and "several".
void MergeOneSeveral(TranslationContext &context, int p) {
    Render(context, p, kLiteral, 1, "several");
    CombineTermVariants(context, static_cast<std::int16_t>(p - 1), static_cast<std::int16_t>(p),
                        static_cast<std::int16_t>(p));
    Remove(context, p - 1);
    Remove(context, p - 2);
    const int merged = p - 2;
    SetCode(context, merged, 0, 's');
    SetCode(context, merged, 4, 'm');
    SetCode(context, merged, 5, 'c');
    SetCode(context, merged, 6, 'b');
    if (feframework::Term *term = presyntax::ItemAt(context, static_cast<std::int16_t>(merged)))
        term->AddPartToAllVariants(static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "one", 0);
}

// "un" with a conjunction and a possessive of s feature 3 'b' after it: one Term reading
// "one", the conjunction and the possessive.
void MergeOneWithFollowing(TranslationContext &context, int p) {
    RenderOne(context, p);
    CombineTermVariants(context, static_cast<std::int16_t>(p + 1), static_cast<std::int16_t>(p + 2),
                        static_cast<std::int16_t>(p + 2));
    Remove(context, p + 1);
    CombineTermVariants(context, static_cast<std::int16_t>(p), static_cast<std::int16_t>(p + 1),
                        static_cast<std::int16_t>(p + 1));
    Remove(context, p);
}

// The next Term opens a noun phrase of its own.
bool NextOpensNounPhrase(const ItemView &w, int p) {
    const int q = p + 1;
    return w.F(q, 'p', 1) == 'd' || w.F(q, 't', 1) == 'c' || w.F(q, 's', 1) == 'd' ||
           w.GN(p) != 0 || w.Has(q, 'a') || w.Has(q, 'n') || w.F(q, 'v', 0) == '1' ||
           (Code(w, q, 0) == '0' && Code(w, q, 1) == '0') ||
           (p + 1 < w.n && Code(w, q, 0) == '"' && w.GN(p + 2) != 0);
}

// The determiner becomes the pronoun "one"; a negation mark on it gives the two renderings
// "any one" and the tagged "no one".
void ConvertToPronounOne(TranslationContext &context, const ItemView &w, int p) {
    if (p > 1 && w.F(p - 1, 't', 1) == 'a')
        KeepReadingT(context, w.P(p - 1));
    RenderOne(context, p);
    SetCode(context, p, 0, 'm');
    SetCode(context, p, 4, '0');
    feframework::Term *term = presyntax::ItemAt(context, w.P(p));
    if (term == nullptr)
        return;
    if (term->codes[24] == '-' || term->codes[24] == 'W') {
        term->AddPartToAllVariants(kLiteral, 0, "any", 0);
        term->AddVariant(static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "one", 1);
        term->AddPartAt(static_cast<std::int16_t>(term->Count() - 1), kLiteral, 0, "\xAAno", 0);
    }
    term->codes[3] = term->codes[3] == 'a' ? 'c' : 'o';
    term->codes[5] = 'j';
    term->codes[6] = 'e';
    term->codes[7] = '0';
    term->codes[8] = static_cast<char>(0xAF);
}

// The pronoun "one" of a determiner of t feature 1 'b': after "l'", or where no noun phrase
// follows it (or one that is the pronoun of m features 'f' and 'p').
void PronounOne(TranslationContext &context, const ItemView &w, int p, unsigned char f) {
    if (f == 'b' && p > 1 && SurfaceIs(w, p - 1, "l'")) {
        ConvertToPronounOne(context, w, p);
        return;
    }
    if (f != 'b' || p >= w.n)
        return;
    if (p + 1 < w.n && w.Has(p + 1, 'c') && (w.Has(p + 2, 't') || w.F(p + 2, 's', 3) == 'b'))
        return;
    if (NextOpensNounPhrase(w, p) && !(w.F(p + 1, 'm', 1) == 'f' && w.F(p + 1, 'm', 3) == 'p'))
        return;
    ConvertToPronounOne(context, w, p);
}

} // namespace function_word_rules

} // namespace

using namespace function_word_rules;

void ApplyLexicalRuleT(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int p = position;
    if (!w.Ex(p))
        return;
    const unsigned char f = w.F(p, 't', 1);
    if (f == 'c' && p > 1) {
        if (w.Has(p - 1, 'p')) {
            SetCode(context, p, 4, 'b');
        } else if (p < w.n && FollowsQualifier(context, w.P(p)) != 0 && w.Has(p + 1, 'a') &&
                   w.Un(p + 1) && CanBePlural(context, w.P(p + 1), 'a') != 0) {
            if (SplitOffOf(context, p))
                return;
        }
    } else if (f != 'c' && p > 1 && w.Has(p - 1, 's') && w.Agree(p - 1, 's', p, 't')) {
        SelectVariantsByGenderNumber(context, w.P(p - 1), w.P(p), 0);
    }
    if (p < w.n && p > 2 && w.Has(p - 2, 't') && CanBeSingular(context, w.P(p - 2), 't') != 0 &&
        w.Has(p - 1, 'c') && w.Has(p, 't') && CanBePlural(context, w.P(p), 't') != 0 &&
        GroupHeadCanBePlural(w, p)) {
        MergeOneSeveral(context, p);
        return;
    }
    if (p + 1 < w.n && w.Has(p + 1, 'c') && w.Un(p + 2) && w.F(p + 2, 's', 3) == 'b') {
        MergeOneWithFollowing(context, p);
        return;
    }
    PronounOne(context, w, p, f);
}

void ApplyLexicalRuleP(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int p = position;
    if (!w.Ex(p))
        return;
    const unsigned char f = w.F(p, 'p', 1);
    if (f == 'y' && p < w.n &&
        (w.Has(p + 1, 'h') || w.F(p + 1, 'n', 3) == 'q' || w.F(p + 1, 'n', 2) == 'f' ||
         In("lg", w.F(p + 1, 'n', 5))))
        Render(context, p, kLiteral, 0, "between");
    if (!(p + 1 < w.n && w.F(p + 1, 'p', 1) == 'd' && w.Un(p + 1)))
        return;
    SetCode(context, p, 7, Code(w, p + 1, 4));
    if (GroupHeadCanBePlural(w, p + 2) || (f == 'j' && w.F(p + 2, 'v', 0) == '0') ||
        (p + 2 < w.n && f == 'j' && w.Has(p + 2, 'm') && w.F(p + 3, 'v', 0) == '0'))
        Remove(context, p + 1);
}

void ApplyLexicalRuleJ(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int p = position;
    if (!w.Ex(p) || w.F(p, 'j', 1) != 'a' || p >= w.n)
        return;
    if (In(homonyms::kSentenceEnd, Code(w, p + 1, 0)) ||
        (p >= 3 && Code(w, p - 2, 0) == '?' && Code(w, p - 1, 0) == '-' &&
         Code(w, p + 1, 0) == ',')) {
        WriteTemplate(context, p, kYesTemplate);
        Render(context, p, kLiteral, 0, "yes");
    }
}

void ApplyLexicalRuleK(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    if (!w.Ex(position) || w.F(position, 'k', 1) != '4')
        return;
    SetCode(context, position, 14, '*');
    SetCode(context, position, 23, '*');
}

void ApplyLexicalRuleDFeature(TranslationContext &context, std::int16_t &position) {
    const ItemView w(context);
    const int p = position;
    if (!w.Ex(p) || p >= w.n || w.F(p + 1, 'm', 1) != 'h' || w.F(p + 1, 'm', 0) != 'u')
        return;
    WriteTemplate(context, p, kEmptyDeterminerTemplate);
    Render(context, p, kLiteral, 0, "@");
}

void ApplyLexicalRuleH(TranslationContext &context, std::int16_t position) {
    const ItemView w(context);
    const int p = position;
    if (!w.Ex(p) || w.GN(p) != 0)
        return;
    if (p < w.n && (w.Has(p + 1, 'n') || Code(w, p + 1, 0) == 'm'))
        return;
    if (p == 1 || !w.Un(p - 1))
        return;
    if (!w.Has(p - 1, 't') && !w.Has(p - 1, 's') &&
        (p <= 2 || FollowsQualifier(context, w.P(p - 1)) == 0))
        return;
    if (p + 1 < w.n && (w.F(p + 1, 'c', 1) == 'a' || Code(w, p + 1, 0) == ',') && w.Has(p + 2, 'h'))
        return;
    WriteTemplate(context, p, kNumeralNounTemplate);
}

} // namespace fexlat
