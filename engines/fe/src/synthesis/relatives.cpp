/*
 * Replaces the renderings of a relative, and often of the word before it, with English words, and
 * adjusts the feature codes of both to match. The public functions check their items and mostly
 * pass the work to three shared routines: one for who, that and which, one for when and where, and
 * one for comparisons, which may also merge two groups. Setting a single rendering discards the
 * others, so variants carrying certain tag characters are copied first and appended again at the
 * end. A return of 1 also covers calls that found no item and changed nothing, except in
 * CopyVariants.
 */
#include "synthesis/relatives.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "clauses/word_order_moves.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/synthesis_helpers.h"

#include "feframework/word_items.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::Term;
using feframework::TranslationVariant;
using syntax::Has;

// The most variants a Term takes by a copy, as the join limits allow.
constexpr std::int16_t kMaxCopiedVariants = 10;

// Paradigm numbers are offsets from a base in the loaded tables, so they are computed on each
// call: with a base of 100 this gives 121 and WhichParadigm gives 101.
std::int16_t WhoParadigm() {
    return static_cast<std::int16_t>(synthesis::AdjBase() + 21);
}
std::int16_t WhichParadigm() {
    return static_cast<std::int16_t>(synthesis::AdjBase() + 1);
}

// The guard makes an absent antecedent (-1) neither a person nor a thing, so callers can test both
// without checking the position.
bool IsPerson(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsPersonItem(context, x) != 0;
}
bool IsThing(TranslationContext &context, std::int16_t x) {
    return x >= 1 && IsThingItem(context, x) != 0;
}
bool IsPlural(TranslationContext &context, std::int16_t x) {
    return GetItemNumber(context, x, Code(context, x, 3)) == 2;
}

// A copy of a variant, null when none is given or memory runs out.
std::unique_ptr<TranslationVariant> CopyOf(const TranslationVariant *v) {
    if (v == nullptr)
        return nullptr;
    return std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant(*v));
}

// A copy of the item's first variant holding (or, with led, led by) the tag.
std::unique_ptr<TranslationVariant> SetAside(TranslationContext &context, std::int16_t r,
                                             const char *tag, bool led) {
    const Term *term = clauses::ItemAt(context, r);
    if (term == nullptr || term->FindVariantWithMarker(tag) == 0)
        return nullptr;
    if (led)
        return CopyOf(clauses::FindVariantByLeadChar(context, r, tag, 0));
    // FindVariantWithMarker counts from 1 and returns 0 for none, while Variant counts from 0: a
    // result of 3 means Variant(2).
    return CopyOf(term->Variant(static_cast<std::int16_t>(term->FindVariantWithMarker(tag) - 1)));
}

// The Term owns the variant only once Add accepts it; a refused one is still held by the pointer
// and freed here. A null variant is ignored, so callers can pass the result of SetAside unchecked.
void Append(TranslationContext &context, std::int16_t r, std::unique_ptr<TranslationVariant> v) {
    Term *term = clauses::ItemAt(context, r);
    if (term != nullptr && v != nullptr && term->Add(v.get()) >= 0)
        v.release();
}

// A variant of one literal part appended to the item.
void AppendLiteral(TranslationContext &context, std::int16_t r, const std::string &text,
                   std::int16_t paradigm = synthesis::kLiteral, std::int16_t formCode = 0) {
    auto v = std::unique_ptr<TranslationVariant>(new (std::nothrow) TranslationVariant());
    if (v != nullptr && v->AppendPart(text.c_str(), paradigm, formCode))
        Append(context, r, std::move(v));
}

// Selects the form code of "who": 1 when this holds, 2 otherwise.
bool WhoSubjectForm(TranslationContext &context, std::int16_t r) {
    return IsSubordinatorKindQ(context, r) != 0 || clauses::FindSubject(context, r) >= 0;
}

bool HasNominalTranslation(TranslationContext &context, std::int16_t r) {
    const std::int16_t c = clauses::GetItemWordClass(context, r);
    return c == clauses::NounClass() || c == clauses::AdjectiveClass() ||
           c == clauses::SpecialAdjectiveClass();
}

// The shared frame of the two relative renderings; who chooses "who", else "that"/"which".
std::int16_t RenderRelative(TranslationContext &context, std::int16_t r, std::int16_t a, bool who) {
    if (clauses::ItemAt(context, r) == nullptr)
        return 1;
    if (a >= 1)
        SetCode(context, a, 16, 'M');
    // Both copies must be taken before the branches below, which can discard the variants they
    // come from.
    auto negated = SetAside(context, r, "\xAA", true);
    auto tagged = SetAside(context, r, "\xEC", true);
    // RenderTaggedRelative leaves an untagged "who" beside an alternative tagged 0xF0. On such an
    // item the choice is settled here by dropping the tagged wording for "who" or keeping only
    // that wording otherwise.
    if (synthesis::HasMarked(context, r, "\xF0")) {
        if (who)
            synthesis::DropMarked(context, r, "\xF0");
        else
            synthesis::KeepMarked(context, r, "\xF0");
    } else if (a < 1) {
        // Without an antecedent the form of "who" depends on the relative's own role; the branches
        // with an antecedent always use form 1.
        if (who)
            synthesis::Single(context, r, "who", WhoParadigm(), WhoSubjectForm(context, r) ? 1 : 2);
        else if (IsQueItem(context, r) != 0 || IsSubordinatorKindU(context, r) != 0)
            synthesis::Single(context, r, "that");
        else
            synthesis::Single(context, r, "which", WhichParadigm(), 1);
    } else if (Has(context, a, Reading::M)) {
        if (who)
            synthesis::Single(context, r, "who", WhoParadigm(), 1);
        else
            synthesis::Single(context, r, "that");
    } else if (!HasNominalTranslation(context, r)) {
        // A relative that already has a noun or adjective translation skips this branch and keeps
        // its wording, but its codes are still updated below.
        if (who)
            synthesis::Single(context, r, "who", WhoParadigm(), 1);
        else
            synthesis::Single(context, r, "which", WhichParadigm(), 1);
    }
    if (a >= 1) {
        // Code 12 is copied after the recoding, so the antecedent's value is the one that stands.
        RecodeQueAsSubordinator(context, a, r);
        SetCode(context, r, 12, Code(context, a, 12));
    }
    SetCode(context, r, 8, who ? 'a' : 'i');
    // The saved variants go behind the new wording, so it stays first.
    Append(context, r, std::move(negated));
    Append(context, r, std::move(tagged));
    return 1;
}

std::int16_t RenderWhenOrWhere(TranslationContext &context, std::int16_t r, std::int16_t a,
                               const char *word) {
    // The bare word replaces everything only if there is no antecedent, or one with Reading::D,
    // and code 11 of the relative is not 'D'.
    if ((a < 1 || Has(context, a, Reading::D)) && Code(context, r, 11) != 'D') {
        synthesis::Single(context, r, word);
        return 1;
    }
    // The relative has to be rendered first, since that may replace all its variants. For an
    // ordinary antecedent the item can end with "which" followed by "when" tagged 0xAE.
    if (a >= 1)
        RenderRelativeThatWhich(context, r, a);
    AppendLiteral(context, r, std::string("\xAE") + word);
    return 1;
}

// "other than" and "as": the relative after the word, merged into the word's group.
std::int16_t RenderComparedRelative(TranslationContext &context, std::int16_t a, std::int16_t r,
                                    const char *queWord) {
    // The first match wins, and a relative that matches none keeps its wording. The calls pass -1
    // rather than a, which leaves the antecedent unmarked and the recoding to the step below, so
    // it is done once.
    if (IsSubordinatorKindQ(context, r) != 0 && IsPerson(context, a))
        synthesis::Single(context, r, "who", WhoParadigm(), 1);
    else if (IsQueItem(context, r) != 0)
        synthesis::Single(context, r, queWord);
    else if (IsThing(context, a))
        RenderRelativeThatWhich(context, r, -1);
    else if (IsPerson(context, a))
        RenderRelativeWho(context, r, -1);
    if (IsQueItem(context, r) != 0) {
        SetCode(context, r, 0, 'c');
        SetCode(context, r, 1, 'Q');
    } else {
        RecodeQueAsSubordinator(context, a, r);
    }
    const std::int16_t ga = GroupOfItem(context, a);
    const std::int16_t gr = GroupOfItem(context, r);
    // Only directly adjacent groups are merged. If group 3 spans items 5 to 6 and group 4 is item
    // 7, group 4 becomes 5 to 7 and group 3 is deleted.
    if (ga >= 1 && gr == ga + 1) {
        const std::int16_t la = EndOfGroup(context, ga);
        const std::int16_t lr = EndOfGroup(context, gr);
        // The relative becomes the last item of the merged group, where group codes are read, so
        // these marks of the old last item move to it.
        if (clauses::CodeIn(context, la, 24, "-W"))
            SetCode(context, lr, 24, Code(context, la, 24));
        if (Code(context, la, 23) == '*')
            SetCode(context, lr, 23, '*');
        // The span is widened before the deletion, while both group numbers and the start of the
        // first group are still valid.
        clauses::SetGroupSpan(context, gr, StartOfGroup(context, ga), lr);
        clauses::DeleteGroup(context, ga);
    }
    return 1;
}

} // namespace

std::int16_t CopyVariants(TranslationContext &context, std::int16_t target, std::int16_t source) {
    Term *to = target == -1 ? nullptr : clauses::ItemAt(context, target);
    const Term *from = source == -1 ? nullptr : clauses::ItemAt(context, source);
    if (to == nullptr || from == nullptr || to == from)
        return 0;
    // Copies first, so that a failed copy leaves the target as it was.
    std::vector<std::unique_ptr<TranslationVariant>> copies;
    // The limit counts source positions, not copies made: with twelve variants of which the third
    // is too long, nine are copied.
    for (std::int16_t i = 0; i < from->GetCount() && i < kMaxCopiedVariants; ++i) {
        const TranslationVariant *v = from->Variant(i);
        if (v == nullptr || v->Count() > synthesis::kMaxBuiltParts)
            continue;
        auto copy = CopyOf(v);
        if (copy == nullptr)
            return 0;
        copies.push_back(std::move(copy));
    }
    // When no variant qualifies, the target keeps its own renderings instead of being emptied.
    if (copies.empty())
        return 0;
    to->DeleteAll();
    // A copy that the target refuses stays in the vector and is freed with it.
    for (auto &copy : copies)
        if (to->Add(copy.get()) >= 0)
            copy.release();
    return 1;
}

std::int16_t RenderWhen(TranslationContext &context, std::int16_t relative,
                        std::int16_t antecedent) {
    return RenderWhenOrWhere(context, relative, antecedent, "when");
}

std::int16_t RenderWhere(TranslationContext &context, std::int16_t relative,
                         std::int16_t antecedent) {
    return RenderWhenOrWhere(context, relative, antecedent, "where");
}

std::int16_t RenderRelativeWho(TranslationContext &context, std::int16_t relative,
                               std::int16_t antecedent) {
    return RenderRelative(context, relative, antecedent, true);
}

std::int16_t RenderRelativeThatWhich(TranslationContext &context, std::int16_t relative,
                                     std::int16_t antecedent) {
    return RenderRelative(context, relative, antecedent, false);
}

// Used when the choice between "who" and the other wording stays open: both remain on the item,
// and a later RenderRelative can pick one by the 0xF0 tag. A que item ends with "who", then tagged
// "that", then any saved variants.
std::int16_t RenderTaggedRelative(TranslationContext &context, std::int16_t relative,
                                  std::int16_t antecedent) {
    const std::int16_t r = relative;
    if (clauses::ItemAt(context, r) == nullptr)
        return 1;
    if (antecedent >= 1)
        SetCode(context, antecedent, 16, 'M');
    auto negated = SetAside(context, r, "\xAA", false);
    auto tagged = SetAside(context, r, "\xEC", false);
    synthesis::Single(context, r, "who", WhoParadigm(), WhoSubjectForm(context, r) ? 1 : 2);
    if (IsQueItem(context, r) != 0 || IsSubordinatorKindU(context, r) != 0)
        AppendLiteral(context, r, "\xF0that");
    else
        AppendLiteral(context, r, "\xF0which", WhichParadigm(), 1);
    if (antecedent >= 1) {
        RecodeQueAsSubordinator(context, antecedent, r);
        SetCode(context, r, 12, Code(context, antecedent, 12));
    }
    Append(context, r, std::move(negated));
    Append(context, r, std::move(tagged));
    return 1;
}

std::int16_t RenderWhatThatWho(TranslationContext &context, std::int16_t pronoun,
                               std::int16_t relativeGroup) {
    const std::int16_t a = pronoun;
    const std::int16_t r = EndOfGroup(context, relativeGroup);
    if (a < 1 || r < 1)
        return 1;
    KeepReadingM(context, a);
    const std::int16_t before = EndOfGroup(context, static_cast<std::int16_t>(relativeGroup - 1));
    // The group before the relative may be absent, which the position test covers. When its last
    // item has Reading::M, that item's wording gives way to "@".
    if (before >= 1 && Has(context, before, Reading::M)) {
        synthesis::Single(context, before, "@");
        SetCode(context, before, 1, 'C');
    }
    const bool person = IsPerson(context, a);
    const bool thing = IsThing(context, a);
    // An item that tests as both person and thing counts as a person here, so "what" needs a pure
    // thing or a relative of kind Q.
    if (IsSubordinatorKindQ(context, r) != 0 || (thing && !person)) {
        synthesis::Single(context, r, "what");
        SetCode(context, r, 8, 'i');
        SetCode(context, a, 8, 'i');
    } else if (Code(context, a, 4) == '1') {
        synthesis::Single(context, r, "that");
    } else if (person) {
        synthesis::Single(context, r, "who", WhoParadigm(), 1);
    } else {
        // Neither test decided, so both wordings are kept. The -1 leaves the recoding to the call
        // below, which serves all four branches.
        RenderTaggedRelative(context, r, -1);
    }
    RecodeQueAsSubordinator(context, a, r);
    return 1;
}

std::int16_t RenderOtherThan(TranslationContext &context, std::int16_t before,
                             std::int16_t relative) {
    if (before < 1 || relative < 1)
        return 1;
    // The number is read before the wording is replaced, and selects both the word and its
    // paradigm.
    if (IsPlural(context, before))
        synthesis::Single(context, before, "others",
                          static_cast<std::int16_t>(synthesis::NounBase() + 19), 2);
    else
        synthesis::Single(context, before, "other", WhichParadigm(), 1);
    return RenderComparedRelative(context, before, relative, "than");
}

std::int16_t RenderAsWho(TranslationContext &context, std::int16_t before, std::int16_t relative) {
    if (before < 1 || relative < 1)
        return 1;
    // Unlike RenderOtherThan, this leaves the wording of the preceding word as it is.
    return RenderComparedRelative(context, before, relative, "as");
}

std::int16_t RenderTheOneThat(TranslationContext &context, std::int16_t before,
                              std::int16_t relative) {
    if (before < 1 || relative < 1)
        return 1;
    RecodeQueAsSubordinator(context, before, relative);
    // The plural is given as the stem "th", which its paradigm completes in form 2; the singular
    // is spelled out in full.
    if (IsPlural(context, before))
        synthesis::Single(context, before, "th",
                          static_cast<std::int16_t>(synthesis::NounBase() + 5), 2);
    else
        synthesis::Single(context, before, "the one",
                          static_cast<std::int16_t>(synthesis::NounBase() + 1), 1);
    // 'a' is the same value that RenderRelative gives a relative rendered as "who".
    if (IsSubordinatorKindQ(context, relative) != 0)
        SetCode(context, before, 8, 'a');
    synthesis::Single(context, relative, "that");
    return 1;
}

std::int16_t RenderOnlyThat(TranslationContext &context, std::int16_t before,
                            std::int16_t relative) {
    if (before < 1 || relative < 1)
        return 1;
    // This must run before the codes of the preceding word are reset, because it reads that word's
    // Reading and copies its code 12 to the relative. The 'M' it sets at index 16 is overwritten
    // below.
    RenderRelativeThatWhich(context, relative, before);
    // The existing renderings stay; "only" is added behind them both plain and tagged 0xAA.
    AppendLiteral(context, before, "only");
    AppendLiteral(context, before, "\xAAonly");
    SetCode(context, before, 1, 'd');
    // Blanking comes first, then selected codes are filled in. Indexes 20 to 23 and 25 to 29 stay
    // blank, while index 0 and indexes 2 to 8 keep their earlier values.
    for (int k = 9; k <= 29; ++k)
        SetCode(context, before, k, ' ');
    SetCode(context, before, 9, 'p');
    SetCode(context, before, 11, 'b');
    SetCode(context, before, 14, 'b');
    SetCode(context, before, 24, '-');
    for (const int k : {10, 12, 13, 15, 16, 17, 18, 19})
        SetCode(context, before, k, '0');
    return 1;
}

} // namespace fexlat
