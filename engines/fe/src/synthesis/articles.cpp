/*
 * Edits the English text at the edges of a group: its article, its preposition, or a "what" or
 * "who" in place of its head. The functions work directly on the renderings of the items in the
 * context, mostly by looking past tags and a leading preposition in variant 0 and then replacing
 * text in place or adding a part. SetGroupArticle first asks whether the group accepts the
 * article, with its old t item emptied for the test. SetGroupPreposition and RenderOf also adjust
 * the form of an m head, which SetPluralSubcodeOfM does for both.
 */
#include "synthesis/articles.h"

#include "clauses/clause_items.h"
#include "clauses/variant_access.h"
#include "lookup.h"
#include "presyntax/group_table.h"
#include "presyntax/indefinite_article.h"
#include "presyntax/noun_group_articles.h"
#include "readings.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/tag_chars.h"

#include <array>
#include <cstring>
#include <memory>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::ItemAt;
using clauses::P16;
using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;

constexpr std::size_t kArticleBuffer = 256;
// The longest part text without its terminator, which is why the local word buffers have one
// character more.
constexpr std::size_t kPartCapacity = feframework::kText86;

bool Is(const char *text, const char *word) {
    return std::strcmp(text, word) == 0;
}

bool IsIndefinite(const char *text) {
    return Is(text, "a") || Is(text, "an");
}

bool HasTOrPReading(TranslationContext &context, std::int16_t item) {
    return HasReadingT(context, item) != 0 || HasReadingP(context, item) != 0;
}

// The text of the item's variant 0 after its tags and its leading English preposition.
const char *RenderedText(TranslationContext &context, std::int16_t item) {
    // Variant 0 stands for the whole item. The result can point into the term's own text, and
    // SetGroupArticle edits through it, so it must be used before the term's variants are
    // replaced.
    const Term *term = ItemAt(context, item);
    return term == nullptr ? "" : SkipLeadingPreposition(context, item, term->Variant(0));
}

// The holder of the article: the group's first item with a t reading, else its last with a
// p reading, else its start.
std::int16_t ArticleHolder(TranslationContext &context, std::int16_t start, std::int16_t end) {
    std::int16_t lastP = 0;
    for (std::int16_t i = start; i <= end; ++i) {
        if (HasReadingT(context, i) != 0)
            return i;
        if (HasReadingP(context, i) != 0)
            lastP = i;
    }
    return lastP != 0 ? lastP : start;
}

// The length of the article word that the text begins with ("a ", "an ", "the "), 0 when
// none.
std::size_t LeadingArticleLength(const char *text) {
    // The blank is needed for a match but not counted: "an old" gives 2, while a lone "an" gives 0
    // and is left to the caller's test for a bare article.
    for (const char *word : {"a ", "an ", "the "}) {
        const std::size_t n = std::strlen(word);
        if (std::strncmp(text, word, n) == 0)
            return n - 1;
    }
    return 0;
}

// "a" or "an" by the first word that follows the holder: the next item whose rendering is
// not "@" (past the old article when that stands in the holder's own text).
const char *IndefiniteFor(TranslationContext &context, std::int16_t holder, std::int16_t end,
                          std::size_t skipInHolder) {
    // A t or p item is not the word the article stands before, so the search starts behind it; any
    // other holder is itself the first candidate.
    std::int16_t k = HasTOrPReading(context, holder) ? P16(holder + 1) : holder;
    for (; k <= end; ++k) {
        const char *text = RenderedText(context, k);
        // Steps over the old article and its blank: with a skip of 3, "the old" becomes "old", and
        // the choice falls on that word.
        if (k == holder && skipInHolder > 0)
            text += skipInHolder + 1;
        if (Is(text, "@"))
            continue;
        std::array<char, kPartCapacity + 1> word{};
        const std::size_t n = std::min(std::strcspn(text, " "), kPartCapacity);
        std::memcpy(word.data(), text, n);
        return ChooseIndefiniteArticle(context, word.data()) != 0 ? "an" : "a";
    }
    return "a";
}

// Replaces the `oldLength` characters at `at` inside the part's text by the article; nothing
// when the result would not fit the part.
void ReplaceInPart(VariantPart &part, char *at, std::size_t oldLength, const char *article) {
    const std::size_t length = std::strlen(part.text);
    const std::size_t offset = static_cast<std::size_t>(at - part.text);
    const std::size_t n = std::strlen(article);
    // The length is checked before anything moves. Turning "a dog" into "the dog" gives 5 - 1 + 3
    // = 7 characters.
    if (offset + oldLength > length || length - oldLength + n > kPartCapacity)
        return;
    // The tail moves first, together with its terminator, since a longer article would otherwise
    // overwrite its first characters.
    std::memmove(at + n, at + oldLength, length - offset - oldLength + 1);
    std::memcpy(at, article, n);
}

// The part of variant 0 that `text` points into, null when it points elsewhere.
VariantPart *PartHolding(const Term *term, const char *text) {
    VariantPart *part = term == nullptr ? nullptr : term->GetVariantPart(0, 0);
    // Only the first part of variant 0 is checked. Text from elsewhere, such as the empty literal
    // RenderedText gives for a missing item, yields null and the callers then edit nothing.
    if (part == nullptr || text < part->text || text > part->text + kPartCapacity)
        return nullptr;
    return part;
}

// Empties the group's t item for the test of the article type and gives it back its old
// translation when the type is refused; false when the group refuses the article.
bool TryWithEmptiedT(TranslationContext &context, std::int16_t group, std::int16_t z, int type) {
    Term *term = ItemAt(context, z);
    auto saved = std::make_unique<Term>();
    saved->Assign(*term);
    // On success the item stays "@", and SetGroupArticle relies on that: when this item is the
    // holder, its whole rendering is then set to the new article.
    term->SetSingleVariant(kLiteralParadigm, 0, "@");
    if (CanTakeArticle(context, type, group) != 0)
        return true;
    term->Assign(*saved);
    return false;
}

} // namespace

void SetGroupArticle(TranslationContext &context, std::int16_t group, const char *article) {
    const std::int16_t start = GroupStart(context, group);
    const std::int16_t end = GroupEnd(context, group);
    if (start < 1 || end < start || article == nullptr || ItemAt(context, end) == nullptr)
        return;
    const bool indefinite = IsIndefinite(article);
    const std::int16_t z = FindClassInGroup(context, group, 't');
    if (z > 0 && clauses::HasEmptyTranslation(context, z) == 0) {
        // The type depends on the article and on the t item: "the" is 3, "a" and "an" are 2 and
        // other words 5, but "no" counts as 3 here and as 5 when there is no filled t item.
        const int type = Is(article, "the") || Is(article, "no") ? 3 : indefinite ? 2 : 5;
        if (!TryWithEmptiedT(context, group, z, type))
            return;
    } else {
        const int type = Is(article, "the") ? 3 : indefinite ? 2 : 5;
        if (CanTakeArticle(context, type, group) == 0)
            return;
    }
    std::array<char, kArticleBuffer> a{};
    std::strncpy(a.data(), article, kArticleBuffer - 1);
    // An indefinite article is not written for a head of number 2 unless its index 12 is '1'. A t
    // item emptied above stays "@", so its old article is gone as well.
    if (indefinite && GetItemNumber(context, end, Code(context, end, 3)) == 2 &&
        Code(context, end, 12) != '1')
        return;

    const std::int16_t holder = ArticleHolder(context, start, end);
    Term *term = ItemAt(context, holder);
    const char *rest = RenderedText(context, holder);
    enum class Old { None, InPlace, Cut } old = Old::None;
    std::size_t oldLength = 0;
    // A bare article is the entire remaining text, as in "of the" once "of" is skipped. An article
    // followed by more words counts only in the group's first item, where oldLength is set inside
    // the condition.
    const bool bare = Is(rest, "a") || Is(rest, "an") || Is(rest, "the");
    if (bare && (StartsWithPreposition(context, holder) != 0 || HasTOrPReading(context, holder))) {
        old = Old::InPlace;
        oldLength = std::strlen(rest);
    } else if (holder == start && (oldLength = LeadingArticleLength(rest)) > 0) {
        old = Old::Cut;
    }
    if (indefinite) {
        // The caller's "a" or "an" only says that the article is indefinite; the following word
        // decides the form. The two-letter result at most fits the buffer.
        const char *chosen = IndefiniteFor(context, holder, end, old == Old::Cut ? oldLength : 0);
        std::strcpy(a.data(), chosen);
    }

    if (old != Old::None) {
        // The old article is replaced where it stands, after the tags and the preposition.
        if (VariantPart *part = PartHolding(term, rest))
            ReplaceInPart(*part, part->text + (rest - part->text), oldLength, a.data());
        return;
    }
    // An empty or t holder has no text worth keeping and is overwritten. Otherwise the article
    // becomes a part of its own, behind the preposition of a p item and in front of the text of
    // other items.
    if (Is(rest, "@") || HasReadingT(context, holder) != 0)
        term->SetSingleVariant(kLiteralParadigm, 0, a.data());
    else
        term->AddPartToAllVariants(kLiteralParadigm, 0, a.data(),
                                   HasReadingP(context, holder) != 0 ? 1 : 0);
}

// Returns the group's end item when the preposition was handled and 0 when the group was left
// alone. A text passed in takes precedence; the code is looked up only when that text is empty.
std::int16_t SetGroupPreposition(TranslationContext &context, int code, std::int16_t group,
                                 std::string preposition) {
    const std::int16_t start = GroupStart(context, group);
    const std::int16_t end = GroupEnd(context, group);
    Term *s = ItemAt(context, start);
    if (start < 1 || s == nullptr || ItemAt(context, end) == nullptr)
        return 0;
    if (preposition.empty())
        preposition = EnglishPrepositionText(context, code);
    if (preposition.empty())
        return 0;
    const VariantPart *head = clauses::GetPreferredPart(context, end);
    // A head rendered "@" leaves nothing for the preposition to govern, so the group is refused
    // unless the head has 'C' at index 1.
    if (head != nullptr && Is(head->text, "@") && Code(context, end, 1) != 'C')
        return 0;
    const VariantPart *preferred = clauses::GetPreferredPart(context, start);
    const bool lonePart = s->GetCount() == 1 && s->Variant(0)->Count() == 1 &&
                          preferred != nullptr && Is(preferred->text, "@");
    // A p item, or a start item whose only text is "@", is replaced as a whole. This path returns
    // before the form of an m head is adjusted.
    if (HasReadingP(context, start) != 0 || lonePart) {
        s->SetSingleVariant(kLiteralParadigm, 0, preposition.c_str());
        return end;
    }
    if (StartsWithPreposition(context, start) != 0) {
        const char *located = LocatePreposition(context, start);
        // An "as " is kept in a group with mark J, and the new preposition is then added in front
        // of it.
        const bool keepAs = located != nullptr && std::strstr(located, "as ") != nullptr &&
                            GroupHasMarkJ(context, group) != 0;
        if (!keepAs) {
            const char *rest = SkipLeadingPreposition(context, start, s->Variant(0));
            if (VariantPart *part = PartHolding(s, rest)) {
                char *afterTags = const_cast<char *>(SkipTagChars(context, part->text));
                // Closes the gap left by the old preposition while the tags before it stay. The
                // ranges can overlap, hence memmove, and the added 1 carries the terminator along.
                std::memmove(afterTags, rest, std::strlen(rest) + 1);
            }
        }
    }
    // Passing "@" therefore takes the old preposition away without adding a new one.
    if (!Is(preposition.c_str(), "@"))
        s->AddPartToAllVariants(kLiteralParadigm, 0, preposition.c_str(), 0);
    if (HasReadingM(context, end) != 0)
        SetPluralSubcodeOfM(context, end);
    return end;
}

// Unlike SetGroupPreposition, this neither removes a preposition already there nor looks at an
// empty head.
void RenderOf(TranslationContext &context, std::int16_t group) {
    Term *s = ItemAt(context, GroupStart(context, group));
    if (s == nullptr)
        return;
    s->AddPartToAllVariants(kLiteralParadigm, 0, "of", 0);
    SetPluralSubcodeOfM(context, GroupEnd(context, group));
}

// Works part by part in every variant: a part of the special adjective class gets form 2, but only
// after its paradigm was asked for that ending. Where the answer is "&" the part keeps its form
// code.
void SetPluralSubcodeOfM(TranslationContext &context, std::int16_t item) {
    Term *term = ItemAt(context, item);
    if (term == nullptr || HasReadingM(context, item) == 0)
        return;
    const std::int16_t pronounClass = clauses::SpecialAdjectiveClass();
    for (std::int16_t i = 0; i < term->GetCount(); ++i) {
        TranslationVariant *variant = term->Variant(i);
        for (std::int16_t j = 0; j < variant->Count(); ++j) {
            VariantPart *part = variant->Part(j);
            if (clauses::GetPartWordClass(context, part) != pronounClass)
                continue;
            std::array<char, kPartCapacity + 1> ending{};
            GetFlexText(context, ending.data(), ending.size(), part->paradigm, 2);
            if (!Is(ending.data(), "&"))
                part->formCode = 2;
        }
    }
}

void EmptyGroupHead(TranslationContext &context, std::int16_t group) {
    if (Term *term = ItemAt(context, GroupEnd(context, group)))
        term->SetSingleVariant(kLiteralParadigm, 0, "@");
}

// Renderings already marked 0xB9 are preferred: each item that has some is reduced to them. Only
// when no item had any does the end item receive new ones, and only with an m reading or as a que
// item.
void RenderGroupWhat(TranslationContext &context, std::int16_t group) {
    const std::int16_t start = GroupStart(context, group);
    const std::int16_t end = GroupEnd(context, group);
    if (start < 1 || ItemAt(context, end) == nullptr)
        return;
    static constexpr char kWhatMark[] = "\xB9";
    bool kept = false;
    for (std::int16_t i = start; i <= end; ++i) {
        Term *term = ItemAt(context, i);
        if (term != nullptr && term->FindVariantWithMarker(kWhatMark) != 0) {
            term->KeepVariantsWithMarker(kWhatMark);
            kept = true;
        }
    }
    if (!kept && (HasReadingM(context, end) != 0 || IsQueItem(context, end) != 0))
        AddWhatWhoVariants(context, end);
}

void AddWhatWhoVariants(TranslationContext &context, std::int16_t item) {
    Term *term = ItemAt(context, item);
    if (term == nullptr)
        return;
    std::string prefix = "\xB9";
    const bool m = HasReadingM(context, item) != 0;
    // With an unambiguous m item, or a 0xA6 rendering already present, the first word of the
    // item's preposition is carried over, so "of" gives a prefix ending in "of ". In the other
    // case the new renderings get the 0xA6 mark and no preposition.
    if ((m && IsAmbiguous(context, item) == 0) || term->FindVariantWithMarker("\xA6") != 0) {
        if (const char *located = LocatePreposition(context, item))
            prefix += std::string(located, std::strcspn(located, " ")) + " ";
    } else {
        prefix += '\xA6';
    }
    const bool thing = IsThingItem(context, item) != 0;
    // The two tests are independent. A thing item gets only "what", a person item that is not que
    // only "who", an item of no special kind both, and a person item that is also que neither.
    if (IsPersonItem(context, item) == 0 && IsSubordinatorKindQ(context, item) == 0)
        term->AddVariant(kLiteralParadigm, 0, ((thing ? "" : "\xF0") + prefix + "what").c_str(), 1);
    const bool que = IsQueItem(context, item) != 0;
    if (!thing && !que)
        term->AddVariant(P16(clauses::AdjectiveClass() + 21), 1, (prefix + "who").c_str(), 1);
    // Uses the m reading taken before the variants were added. The nine characters go to indexes 0
    // to 8; the '0' digits among them are ordinary codes and do not end the loop.
    if (que && !m) {
        static constexpr char kRelativePronoun[] = "mQ0t0bt0i";
        for (int k = 0; kRelativePronoun[k] != 0; ++k)
            clauses::SetCode(context, item, k, static_cast<unsigned char>(kRelativePronoun[k]));
    }
}

} // namespace fexlat
