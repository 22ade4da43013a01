#include "clauses/segment_finishing.h"
#include "clauses/clause_items.h"
#include "clauses/clause_relations.h"
#include "clauses/clause_workspace.h"
#include "clauses/rule_library_standins.h"
#include "clauses/subject_tests.h"
#include "clauses/variant_access.h"
#include "clauses/visible_items.h"
#include "clauses/word_order_moves.h"
#include "fe_context.h"
#include "feframework/word_items.h"
#include "output_formation.h"
#include "readings.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace fexlat::clauses {
namespace {

using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using P = std::int16_t;

bool IsLiteral(const VariantPart *part) {
    return part != nullptr && part->paradigm == kLiteralParadigm;
}

bool IsLiteralText(const VariantPart *part, const char *text) {
    return IsLiteral(part) && std::strcmp(part->text, text) == 0;
}

// The text a part renders: a literal its own text, another part its English word form.
std::string RenderedText(TranslationContext &context, const VariantPart *part) {
    if (IsLiteral(part))
        return part->text;
    char out[feframework::kText86 + 1] = {};
    BuildEnglishWordForm(context, part->text, part->paradigm, part->formCode, out, 0);
    return out;
}

bool SamePart(TranslationContext &context, const VariantPart *a, const VariantPart *b) {
    return ArePartsEqual(context, a, b) != 0 ||
           RenderedText(context, a) == RenderedText(context, b);
}

// Same text after the tags, same paradigm and form code.
bool SameWord(TranslationContext &context, const VariantPart *a, const VariantPart *b) {
    return a->paradigm == b->paradigm && a->formCode == b->formCode &&
           std::strcmp(SkipTagChars(context, a->text), SkipTagChars(context, b->text)) == 0;
}

bool IsClosingBracket(const VariantPart *part) {
    return IsLiteral(part) && part->text[0] != 0 && part->text[1] == 0 &&
           std::strchr(")}>]", part->text[0]) != nullptr;
}

// A copy of the item's Term with the single variant of one part, inserted after it; the
// positions after it grow by one. False (nothing changed) when the list is full.
bool InsertSplitItem(TranslationContext &context, P c, const VariantPart &word) {
    Term *term = ItemAt(context, c);
    if (term == nullptr || Count(context) >= kMaxItemPosition ||
        context.clauses.lastItem >= kMaxItemPosition)
        return false;
    auto copy = std::make_unique<Term>(*term);
    if (copy->SetSingleVariant(word.paradigm, word.formCode, word.text) != 0)
        return false;
    if (context.lexColl == nullptr || InsertTermAt(*context.lexColl, P16(c + 1), copy.get()) == 0)
        return false;
    copy.release();
    ShiftPositions(context, 1, P16(c + 1), GroupOfItem(context, c));
    return true;
}

void TimeSubjects(TranslationContext &context) {
    ClauseWorkspace &w = context.clauses;
    for (P k = 1; k < w.boundaryCount && k < kClauseRecords; ++k) {
        const ClauseRecord &record = w.clauses[static_cast<std::size_t>(k)];
        if (record.subjects.count == 0 || record.predicates.count != 0)
            continue;
        for (P j = 0; j < record.subjects.count; ++j) {
            const P x = record.subjects.items[static_cast<std::size_t>(j)];
            if (IsTimeExpression(context, x) == 0)
                continue;
            if (j > 0) {
                const P before = record.subjects.items[static_cast<std::size_t>(j - 1)];
                if (Code(context, before, 6) == 'q' && HasReadingD(context, before) == 0)
                    continue;
            }
            const P g = GroupOfItem(context, x);
            RenderSahedGroup(context, g);
            SelectPersonThingVariants(context, g);
            SetCode(context, x, 0, 'd');
            SetCode(context, x, 1, 'n');
        }
    }
}

void SetApartCommas(TranslationContext &context, P s, P e) {
    const P end = context.clauses.segmentEnd;
    for (P i = s; i <= e; ++i) {
        switch (Code(context, i, 20)) {
        case '`':
            if (i > 1)
                AdjustLastVisibleItem(context, P16(i - 1));
            break;
        case ',':
            if (i != end)
                AdjustLastVisibleItem(context, i);
            break;
        case '~':
            if (i > 1)
                AdjustLastVisibleItem(context, P16(i - 1));
            if (i < end)
                AdjustLastVisibleItem(context, i);
            break;
        default:
            break;
        }
    }
}

void DropLeadingComma(TranslationContext &context) {
    const ClauseWorkspace &w = context.clauses;
    const P a = SkipEmptyItems(context, BoundaryAt(context, 0),
                               BoundaryAt(context, std::max(0, w.boundaryCount - 1)));
    Term *term = ItemAt(context, a);
    if (term == nullptr || term->GetCount() == 0)
        return;
    TranslationVariant *first = term->Variant(0);
    if (term->GetCount() == 1 && first->GetCount() == 1 && IsLiteralText(first->Part(0), ",")) {
        term->SetSingleVariant(kLiteralParadigm, 0, "@");
        return;
    }
    if (first->GetCount() == 0)
        return;
    char *text = first->Part(0)->text;
    const std::size_t commas = std::strspn(text, ",");
    if (commas > 0)
        std::memmove(text, text + commas, std::strlen(text + commas) + 1);
}

// A variant without parts renders "@"; a leading literal "" goes (with the variant when it
// was its only part); a Term without variants renders "@".
void TidyEmptyParts(Term &term) {
    for (P v = 0; v < term.GetCount();) {
        TranslationVariant *variant = term.Variant(v);
        if (variant->GetCount() == 0) {
            variant->AppendPart("@", kLiteralParadigm, 0);
        } else if (IsLiteralText(variant->Part(0), "")) {
            if (variant->GetCount() == 1) {
                term.RemoveVariant(variant);
                continue;
            }
            variant->RemovePart(variant->Part(0));
        }
        ++v;
    }
    if (term.GetCount() == 0)
        term.SetSingleVariant(kLiteralParadigm, 0, "@");
}

// Removes the first `length` characters (and the blank after them) from the part's text; the
// part goes when its text is then empty and it is a literal, the variant when it has no part.
void CutLeadingWord(Term &term, TranslationVariant *variant, std::size_t length) {
    VariantPart *part = variant->Part(0);
    std::size_t cut = length;
    if (part->text[cut] == ' ')
        ++cut;
    std::memmove(part->text, part->text + cut, std::strlen(part->text + cut) + 1);
    if (part->text[0] == 0 && IsLiteral(part))
        variant->RemovePart(part);
    if (variant->GetCount() == 0)
        term.RemoveVariant(variant);
}

// Cuts the text before the rest (which starts with a blank) at its last place in the part;
// a literal part left empty goes, and a variant left without parts.
void CutBeforeRest(Term &term, TranslationVariant *variant, VariantPart *part,
                   const std::string &rest) {
    const std::string text = part->text;
    const std::size_t at = text.rfind(rest);
    if (at == std::string::npos)
        return;
    part->text[at] = 0;
    if (part->text[0] == 0 && IsLiteral(part))
        variant->RemovePart(part);
    if (variant->GetCount() == 0)
        term.RemoveVariant(variant);
}

// When the last part of every other variant holds the rest of the text of part u of the first
// variant (from its first blank) with the same paradigm, the rest becomes an item of its own
// after c and every variant is cut before it. Nothing when the list is full.
void SplitSharedRest(TranslationContext &context, P c, P u, const std::string &rest) {
    Term *term = ItemAt(context, c);
    VariantPart *head = term->Variant(0)->Part(u);
    for (P v = 1; v < term->GetCount(); ++v) {
        const TranslationVariant *other = term->Variant(v);
        const VariantPart *last = other->Part(P16(other->GetCount() - 1));
        if (last->paradigm != head->paradigm ||
            std::string(last->text).find(rest) == std::string::npos)
            return;
    }
    VariantPart word = *head;
    std::snprintf(word.text, sizeof word.text, "%s", rest.c_str() + 1);
    if (!InsertSplitItem(context, c, word))
        return;
    term = ItemAt(context, c);
    for (P v = P16(term->GetCount() - 1); v >= 1; --v) {
        TranslationVariant *other = term->Variant(v);
        CutBeforeRest(*term, other, other->Part(P16(other->GetCount() - 1)), rest);
    }
    TranslationVariant *first = term->Variant(0);
    CutBeforeRest(*term, first, first->Part(u), rest);
    if (term->GetCount() == 0)
        term->SetSingleVariant(kLiteralParadigm, 0, "@");
}

// Finishes the variants of item c; answers how many items were inserted after it.
P FinishItem(TranslationContext &context, P c) {
    Term *term = ItemAt(context, c);
    if (term == nullptr)
        return 0;
    for (P v = 0; v < term->GetCount(); ++v) {
        TranslationVariant *variant = term->Variant(v);
        // Literal parts join only literal parts: joined to an English word they would become
        // part of the base the output inflects ("to eat" would come out "toeat"); and never
        // a punctuation part, which the output sets without a blank before it.
        bool allLiteral = true;
        for (P k = 0; k < variant->GetCount(); ++k)
            allLiteral = allLiteral && IsLiteral(variant->Part(k)) &&
                         (variant->Part(k)->text[0] == 0 ||
                          std::strchr(",.;:!?)]}", variant->Part(k)->text[0]) == nullptr);
        if (allLiteral)
            MergeLiteralParts(context, variant);
        for (P k = 0; k < variant->GetCount() && variant->GetCount() > 1;) {
            if (IsLiteralText(variant->Part(k), "@"))
                variant->RemovePart(variant->Part(k));
            else
                ++k;
        }
    }

    P inserted = 0;
    // A last word that every variant ends with becomes an item of its own.
    if (term->GetCount() > 1 && term->Variant(0)->GetCount() > 1) {
        TranslationVariant *first = term->Variant(0);
        const VariantPart *last = first->Part(P16(first->GetCount() - 1));
        bool shared = !IsClosingBracket(last);
        for (P v = 1; shared && v < term->GetCount(); ++v) {
            const TranslationVariant *other = term->Variant(v);
            shared = other->GetCount() >= 2 &&
                     SameWord(context, other->Part(P16(other->GetCount() - 1)), last);
        }
        if (shared) {
            const VariantPart word = *last;
            if (InsertSplitItem(context, c, word)) {
                inserted = 1;
                term = ItemAt(context, c);
                for (P v = 0; v < term->GetCount(); ++v) {
                    TranslationVariant *variant = term->Variant(v);
                    variant->RemovePart(variant->Part(P16(variant->GetCount() - 1)));
                }
            }
        }
    }

    // Leading parts that the other variants share with the first are kept only in it.
    P u = 0;
    if (term->GetCount() > 1) {
        TranslationVariant *first = term->Variant(0);
        for (P v = 1; v < term->GetCount();) {
            TranslationVariant *other = term->Variant(v);
            bool removed = false;
            for (P t = 0; t < first->GetCount() && other->GetCount() > 0; ++t) {
                if (!SamePart(context, other->Part(0), first->Part(t)))
                    break;
                if (other->GetCount() == 1) {
                    term->RemoveVariant(other);
                    removed = true;
                    break;
                }
                other->RemovePart(other->Part(0));
                u = std::max<P>(u, P16(t + 1));
            }
            if (!removed)
                ++v;
        }
    }
    TidyEmptyParts(*term);

    // Words that begin the text of every variant stay only in the first.
    if (term->GetCount() > 1 && u < term->Variant(0)->GetCount()) {
        std::string w = term->Variant(0)->Part(u)->text;
        const P countBefore = Count(context);
        for (;;) {
            const std::size_t blank = w.find(' ');
            if (blank == std::string::npos || term->GetCount() < 2 || w.substr(blank) == " not")
                break;
            TranslationVariant *second = term->Variant(1);
            if (second->GetCount() == 0 || std::strchr(second->Part(0)->text, ' ') == nullptr)
                break;
            const std::string word = w.substr(0, blank + 1);
            bool all = true;
            for (P v = 1; all && v < term->GetCount(); ++v) {
                const TranslationVariant *other = term->Variant(v);
                all = other->GetCount() > 0 &&
                      std::strncmp(other->Part(0)->text, word.c_str(), word.size()) == 0;
            }
            if (!all) {
                SplitSharedRest(context, c, u, w.substr(blank));
                inserted = P16(inserted + (Count(context) > countBefore ? 1 : 0));
                break;
            }
            for (P v = P16(term->GetCount() - 1); v >= 1; --v)
                CutLeadingWord(*term, term->Variant(v), blank);
            if (term->GetCount() == 0)
                term->SetSingleVariant(kLiteralParadigm, 0, "@");
            w = w.substr(blank + 1);
        }
    }
    return inserted;
}

} // namespace

void FinishSegment(TranslationContext &context, std::int16_t first, std::int16_t last) {
    P s = first;
    P e = last;
    TimeSubjects(context);
    SetApartCommas(context, s, e);
    DropLeadingComma(context);
    P b = e;
    if (e != context.clauses.segmentEnd &&
        (IsQueItem(context, e) != 0 || Code(context, e, 0) == 'o'))
        b = P16(e - 1);
    for (P c = s; c <= b && c >= 1; ++c)
        b = P16(b + FinishItem(context, c));
}

} // namespace fexlat::clauses
