/*
 * Chooses the English forms of the parts in a verb group, turning person, number, tense class and
 * form kind into a form code or a ready word such as "is" or "been". BuildEnglishVerbGroup
 * corrects the tense class, may add have-to constructions, then gives the finite form to the
 * leading auxiliary and the dependent form to the verb behind it. ChooseFormCode answers the same
 * question for one item as a number. The remaining functions shift tenses and contract a subject
 * with "be". A part given form code 0 is made literal and carries its final text; a coded part
 * keeps its stem and gets its ending from the paradigm.
 */
#include "synthesis/verb_group.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "lookup.h"
#include "rule_services.h"
#include "syntax/complement_searches.h"
#include "syntax/group_agreement.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/negation.h"
#include "synthesis/prepositions.h"
#include "synthesis/tag_chars.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::SetCode;
using feframework::kLiteralParadigm;
using feframework::kText86;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;

// Lead character of variants built by the rules. BuildEnglishVerbGroup looks for it before it
// falls back on the preferred variant.
constexpr char kConstructedMarker[] = "%";

const FlexBounds &Bounds() {
    return Tables().bounds;
}

std::int16_t BeParadigm() {
    return static_cast<std::int16_t>(Bounds().verbBase + kBeParadigmOffset);
}

bool IsBe(const VariantPart &part) {
    return part.paradigm != kLiteralParadigm && part.paradigm == BeParadigm();
}

// Cuts the text at kText86 bytes and writes the terminator behind them, so the buffer needs one
// byte more. memcpy forbids overlap: the view must not point into part.text, which is why callers
// build a temporary string from the old text.
void SetText(VariantPart &part, std::string_view text) {
    const std::size_t n = text.size() < static_cast<std::size_t>(kText86) ? text.size() : kText86;
    std::memcpy(part.text, text.data(), n);
    part.text[n] = 0;
}

// The part's text with its leading tags kept and the rest replaced.
void SetTextAfterTags(TranslationContext &context, VariantPart &part, std::string_view text) {
    // The returned pointer lies inside part.text, so the difference is the length of the lead.
    // With "%is" it is 1, and the new text "was" gives "%was".
    const std::size_t lead = static_cast<std::size_t>(SkipTagChars(context, part.text) - part.text);
    SetText(part, std::string(part.text, lead) + std::string(text));
}

void MakeLiteral(VariantPart &part) {
    part.paradigm = kLiteralParadigm;
    part.formCode = 0;
}

bool InTenses(std::int32_t tense, std::initializer_list<std::int32_t> tenses) {
    for (std::int32_t t : tenses)
        if (t == tense)
            return true;
    return false;
}

// Class 11, which BuildEnglishVerbGroup sets for code 19 '*', counts as present here, while
// ChooseBeenBeing gives it the -ing form; together they make "is" plus "doing".
bool IsPresentLike(std::int32_t tense) {
    return InTenses(tense, {1, 6, 7, 10, 11});
}

bool IsPastLike(std::int32_t tense) {
    return InTenses(tense, {3, 4, 9});
}

// A part whose text after tags begins with an auxiliary word, and that is literal or holds
// more than one word.
bool IsLiteralAuxiliary(TranslationContext &context, const VariantPart &part) {
    const char *text = SkipTagChars(context, part.text);
    return FindAuxiliaryWord(text) != nullptr &&
           (part.paradigm == kLiteralParadigm || std::strchr(text, ' ') != nullptr);
}

bool IsVerbOrAdjectivePart(TranslationContext &context, const VariantPart *part) {
    const std::int16_t c = clauses::GetPartWordClass(context, part);
    return c == clauses::VerbClass() || c == clauses::AdjectiveClass();
}

// A null part gives -1, and that makes the part loops of BuildEnglishVerbGroup skip a variant
// without a main verb part.
std::int16_t IndexOf(const TranslationVariant &variant, const VariantPart *part) {
    return part == nullptr ? std::int16_t{-1} : variant.IndexOf(part);
}

// Appends a variant of literal and coded parts to the item; nothing when memory runs out.
void AppendVariant(TranslationContext &context, std::int16_t item,
                   std::initializer_list<std::pair<std::int16_t, const char *>> parts) {
    Term *term = clauses::ItemAt(context, item);
    if (term == nullptr)
        return;
    std::unique_ptr<TranslationVariant> variant(new (std::nothrow) TranslationVariant());
    if (variant == nullptr)
        return;
    // Literal parts get form code 0 and coded parts 1. If a part cannot be appended, the early
    // return frees the half-built variant.
    for (const auto &[paradigm, text] : parts)
        if (!variant->AppendPart(text, paradigm, paradigm == kLiteralParadigm ? 0 : 1))
            return;
    if (term->Add(variant.get()) >= 0)
        variant.release();
}

// Result of a form choice. Without a word only the form code changes. A word with code 0 is the
// final text, and a word with code 1 goes in front of a base form.
struct Choice {
    const char *word = nullptr;
    std::int16_t code = 1;
};

// The finite form by tense class.
Choice FiniteChoice(const VariantPart &part, bool be, bool literalAuxiliary, std::int16_t number,
                    const VerbFeatures &f) {
    const std::int32_t person = f.person;
    if (IsPresentLike(f.tenseClass)) {
        // For an ordinary verb only person 4 in the singular takes form code 2, the form in
        // "goes"; the rest take 1.
        if (!be && !literalAuxiliary)
            return {nullptr, static_cast<std::int16_t>(person == 4 && number == 1 ? 2 : 1)};
        if (person == 1 && number == 1)
            return {"am", 0};
        if (literalAuxiliary)
            return {number == 2 || person != 4 ? "are" : "is", 0};
        // "be" has more forms: code 3 for the plural and for person 2, code 2 otherwise. Person 1
        // in the singular was answered above with "am".
        return {nullptr, static_cast<std::int16_t>(number == 2 || person == 2 ? 3 : 2)};
    }
    // With auxiliary class 2, "be" stays and gets the modal in front, as in "will be done".
    // Otherwise code 0 lets "will" take the place of "be", and ChooseBeenBeing gives the next verb
    // its base form, as in "will go".
    if (f.tenseClass == 2)
        return {person == 1 ? "shall" : "will",
                static_cast<std::int16_t>(be && f.auxiliaryClass != 2 ? 0 : 1)};
    if (IsPastLike(f.tenseClass)) {
        if (be)
            return {nullptr, static_cast<std::int16_t>(number == 2 || person == 2 ? 5 : 4)};
        if (literalAuxiliary)
            return {number == 2 || person == 2 ? "were" : "was", 0};
        return {nullptr, 3};
    }
    // "do" takes its past form, code 3, and a literal auxiliary keeps its words, so neither gets a
    // modal. The remaining verbs get "should" before "be" and "would" before the others.
    if (f.tenseClass == 5) {
        if (part.paradigm == Bounds().verbBase + kDoParadigmOffset)
            return {nullptr, 3};
        if (literalAuxiliary)
            return {nullptr, 1};
        return {be ? "should" : "would", 1};
    }
    return {nullptr, 1};
}

// The have-to constructions of a verb group whose verb renders as "have" followed by "to".
void BuildHaveTo(TranslationContext &context, std::int16_t group, std::int16_t e, std::int16_t v,
                 TranslationVariant *chosen) {
    const std::int16_t k = FindInfinitiveComplement(
        context, e, clauses::BoundaryAt(context, context.clauses.currentClause));
    if (k < 1)
        return;
    const std::int16_t vk = FindGroupVerb(context, k);
    const std::int16_t ek = EndOfGroup(context, k);
    if (vk < 1)
        return;
    Term *eTerm = clauses::ItemAt(context, e);
    if (Code(context, vk, 1) == 'Y' && vk != ek && Code(context, ek, 1) != 0xE2) {
        // "must" in place of the have-to: the constructed variants go.
        for (TranslationVariant *x =
                 clauses::FindVariantByLeadChar(context, e, kConstructedMarker, 0);
             x != nullptr; x = clauses::FindVariantByLeadChar(context, e, kConstructedMarker, 0))
            eTerm->RemoveVariant(x);
        // With a separate auxiliary item, "must" goes there and the last item gets "%@", so the
        // verb is not said twice.
        if (v != e)
            AppendVariant(context, e, {{kLiteralParadigm, "%@"}});
        AppendVariant(context, v, {{kLiteralParadigm, "%must"}});
        return;
    }
    if (!(Code(context, vk, 1) == 'Y' &&
          (CodeIn(context, vk, 6, "yw") || Code(context, ek, 1) == 0xE2) && v == e))
        return;
    // The Term is saved because it is cut down below to the chosen variant alone, so that
    // PlaceNegation has just that one to work on. Afterwards the saved Term takes its place with
    // the full set of renderings.
    std::unique_ptr<Term> backup = syntax::BackupOf(*eTerm);
    if (backup == nullptr)
        return;
    if (clauses::FindVariantByLeadChar(context, e, kConstructedMarker, 0) != chosen &&
        chosen->Count() > 0) {
        VariantPart *first = chosen->Part(0);
        SetText(*first, std::string(kConstructedMarker) + first->text);
    }
    // Counts down, so a removal does not shift the indices still to be visited.
    for (std::int16_t i = P16(eTerm->GetCount() - 1); i >= 0; --i)
        if (eTerm->Variant(i) != chosen)
            eTerm->RemoveVariant(eTerm->Variant(i));
    std::unique_ptr<TranslationVariant> negated;
    // The negated variant is copied because the one found belongs to the Term that is about to be
    // replaced.
    if (PlaceNegation(context, group).IsEmpty() == 0) {
        if (const TranslationVariant *marked =
                clauses::FindVariantByLeadChar(context, e, kNegationMarker, 0))
            negated.reset(new (std::nothrow) TranslationVariant(*marked));
    }
    // The saved Term takes the item's place again; it keeps its source span.
    if (context.lexColl->SetAt(P16(e - 1), backup.get()) == 0)
        return;
    // Ownership has passed to lexColl, so the pointer is released. eTerm and chosen belong to the
    // replaced Term and must not be used from here on; BuildEnglishVerbGroup fetches its own Term
    // pointer after this call.
    Term *restored = backup.release();
    if (restored->FindVariantWithMarker(kConstructedMarker) != 0)
        restored->DropVariantsWithMarker(kConstructedMarker);
    if (negated != nullptr && restored->Add(negated.get()) >= 0)
        negated.release();
    // Present classes 1 and 7 allow "must". Past classes 3 and 4 get "be" plus "to"; the form loop
    // of the caller then gives "be" its past form, as in "was to".
    const std::int16_t tense = GetVerbTense(context, e, Code(context, e, 3));
    if (tense == 1 || tense == 7)
        AppendVariant(context, e, {{kLiteralParadigm, "%must"}});
    else if (tense == 3 || tense == 4)
        AppendVariant(context, e, {{BeParadigm(), "%"}, {kLiteralParadigm, "to"}});
}

} // namespace

// Gives a leading verb part its form. The choice is made first and then applied: the word replaces
// or precedes the text behind the tags, and the form code is stored. A null part or an adjective
// part is left alone.
void ChooseAuxiliaryForm(TranslationContext &context, VariantPart *part, std::int16_t number,
                         std::int16_t, VerbFeatures f) {
    if (part == nullptr || clauses::GetPartWordClass(context, part) == clauses::AdjectiveClass())
        return;
    const std::string text = SkipTagChars(context, part->text);
    const bool literalAuxiliary = IsLiteralAuxiliary(context, *part);
    const bool be = IsBe(*part);
    Choice choice;
    // Kinds 1 and 4 give the -ing form, 2 the participle, 3 a finite form by tense, and other
    // values the base form.
    switch (f.formKind) {
    case 1:
    case 4:
        choice = be || literalAuxiliary ? Choice{"being", 0} : Choice{nullptr, 5};
        break;
    case 2:
        choice = be || literalAuxiliary ? Choice{"been", 0} : Choice{nullptr, 4};
        break;
    case 3:
        choice = FiniteChoice(*part, be, literalAuxiliary, number, f);
        break;
    default:
        choice = {nullptr, 1};
        break;
    }
    if (choice.word != nullptr) {
        const std::string word = choice.word;
        if (literalAuxiliary) {
            // The chosen word takes the auxiliary's place; the words after it stay.
            const std::string auxiliary = GetAuxiliaryWord(context, text.c_str());
            // With the text "is able" and the word "was", the auxiliary is two letters long, "
            // able" remains and the result is "was able".
            SetTextAfterTags(context, *part, word + text.substr(auxiliary.size()));
        } else if (choice.code == 0 && text.find(' ') == std::string::npos) {
            // A single word with code 0 is replaced entirely. With another code the word goes in
            // front and the stem stays, so "will" and "go" give "will go".
            SetTextAfterTags(context, *part, word);
        } else {
            SetTextAfterTags(context, *part, word + " " + text);
        }
    }
    part->formCode = choice.code;
    // The text is complete now; the literal paradigm keeps an ending from being added to it.
    if (choice.code == 0)
        part->paradigm = kLiteralParadigm;
}

// Gives a part its form behind an auxiliary: participle, base or -ing form. "be" becomes the
// literal "been" or "being", and other verbs get form code 4, 1 or 5.
void ChooseBeenBeing(TranslationContext &context, VariantPart *part, std::int16_t, std::int16_t,
                     VerbFeatures f) {
    if (part == nullptr)
        return;
    const FlexBounds &b = Bounds();
    // Parts at or below verbBase are no verbs. Those above adjBase get form code 1; the lower ones
    // become literal and keep their text.
    if (part->paradigm <= b.verbBase) {
        part->formCode = part->paradigm > b.adjBase ? 1 : 0;
        if (part->formCode == 0)
            part->paradigm = kLiteralParadigm;
        return;
    }
    const bool be = IsBe(*part);
    const char *word = nullptr;
    std::int16_t code = 4;
    // Auxiliary class 2 is tested before the tense, so a passive keeps its participle in the
    // future too: "will be done". Without it, classes 2 and 5 ask for the base form, as in "will
    // do".
    if (f.auxiliaryClass == 2) {
        word = be ? "been" : nullptr;
    } else if (f.tenseClass == 2 || f.tenseClass == 5) {
        code = 1;
    } else if (InTenses(f.tenseClass, {3, 9, 11})) {
        // These classes give the -ing form, as in "was doing". The classes left over take the
        // participle, as in "has done".
        word = be ? "being" : nullptr;
        code = 5;
    } else {
        word = be ? "been" : nullptr;
    }
    if (word != nullptr) {
        SetTextAfterTags(context, *part, word);
        MakeLiteral(*part);
        return;
    }
    part->formCode = code;
}

// Brings a part back to its base form behind a "do" or modal part. A coded verb gets form code 1,
// a literal auxiliary becomes "be" or "have", and anything else is made literal with its text as
// it was.
void ReduceAuxiliaryToBase(TranslationContext &context, VariantPart *part) {
    if (part == nullptr)
        return;
    if (clauses::GetPartWordClass(context, part) == clauses::VerbClass()) {
        part->formCode = 1;
        return;
    }
    if (part->paradigm == kLiteralParadigm && FindAuxiliaryWord(part->text) != nullptr) {
        // The finder functions search a variant, so the part is copied into a temporary one of its
        // own.
        TranslationVariant alone;
        if (alone.AppendPart(part->text, part->paradigm, part->formCode)) {
            if (FindBeOrModalPart(context, &alone) != nullptr)
                SetText(*part, "be");
            else if (FindHavePart(context, &alone) != nullptr)
                SetText(*part, "have");
        }
    }
    MakeLiteral(*part);
}

// Writes forms into the variants of the group's verb item and, in a compound form, of its last
// item too. The features come by value, so the tense corrections made here do not reach the
// caller's copy.
void BuildEnglishVerbGroup(TranslationContext &context, std::int16_t group, std::int16_t number,
                           std::int16_t gender, VerbFeatures f) {
    const std::int16_t e = EndOfGroup(context, group);
    if (clauses::ItemAt(context, e) == nullptr)
        return;
    std::int16_t v = FindGroupVerb(context, group);
    if (v < 1 || clauses::ItemAt(context, v) == nullptr)
        v = e;
    if (Code(context, e, 19) == '*')
        f.tenseClass = 11;
    // The French future of devoir goes to class 5, so it gets "should" or "would" instead of
    // "shall" or "will". The future of pouvoir with code 18 'b' is treated as present, and a
    // separate auxiliary item is then reduced to "@".
    if (f.tenseClass == 2) {
        const char *french = clauses::ItemAt(context, v)->text.data();
        if (IsFutureOfDevoir(context, french) != 0) {
            f.tenseClass = 5;
        } else if (IsFutureOfPouvoir(context, french) != 0 && Code(context, e, 18) == 'b') {
            f.tenseClass = 1;
            if (v != e && clauses::HasEmptyTranslation(context, v) == 0)
                clauses::ItemAt(context, v)->SetSingleVariant(kLiteralParadigm, 0, "@");
        }
    }
    // Class 6 is read as the present; ShiftTenseForGroup relies on this when it passes 6.
    if (f.tenseClass == 6)
        f.tenseClass = 1;
    // The literal is split because a hex escape takes in all hex digits that follow: "\xEF"
    // directly before "b", or "\xA3" before "e", would be read as one longer escape.
    if (!CodeIn(context, e, 0,
                "v\xEE\xEF"
                "byg\xA3"
                "e"))
        return;
    TranslationVariant *chosen = clauses::FindVariantByLeadChar(context, e, kConstructedMarker, 0);
    if (chosen == nullptr)
        chosen = clauses::GetPreferredVariant(context, e);
    if (chosen == nullptr)
        return;
    // This runs before the form loop so that new variants get their forms too, and before verbTerm
    // is fetched, because the item's Term may be replaced.
    if (Code(context, e, 18) == 'b' && IsHaveTo(context, group, chosen) != 0)
        BuildHaveTo(context, group, e, v, chosen);

    const bool dMark = Code(context, e, 19) == 'D';
    const bool eMark = Code(context, e, 23) == 'E';
    Term *verbTerm = clauses::ItemAt(context, v);
    for (std::int16_t i = 0; verbTerm != nullptr && i < verbTerm->GetCount(); ++i) {
        TranslationVariant *w = verbTerm->Variant(i);
        if (w == nullptr)
            continue;
        // The first of the two parts bears the finite form. If a "do" or modal part stands before
        // the auxiliary, it takes the role of m, and the parts behind it are reduced to their base
        // form.
        VariantPart *m = FindAuxiliaryPart(context, w);
        VariantPart *o = FindDoOrModalPart(context, w);
        const bool modalFirst = o != nullptr && (m == nullptr || IndexOf(*w, o) < IndexOf(*w, m));
        if (modalFirst)
            m = o;
        if (m != nullptr) {
            if (f.tenseClass == 5 && dMark)
                f.person = 1;
            if (eMark)
                ChooseBeenBeing(context, m, number, gender, f);
            else
                ChooseAuxiliaryForm(context, m, number, gender, f);
        }
        const std::int16_t from = IndexOf(*w, FindMainVerbPart(context, w));
        std::int16_t n = number;
        for (std::int16_t j = from; j >= 0 && j < w->Count(); ++j) {
            VariantPart *s = w->Part(j);
            // A repeated verb part "(" stands for a second, plural, subject.
            bool repeated = false;
            if (const VariantPart *r = FindMainVerbPart(context, w);
                std::strcmp(s->text, "(") == 0 && r != nullptr && IndexOf(*w, r) < j &&
                s->paradigm == r->paradigm && n != 2) {
                n = 2;
                repeated = true;
            }
            // In a compound form the main verb is in item e and is formed by the last loop, so
            // nothing is formed here unless v and e are the same item.
            const bool handled =
                (IsVerbOrAdjectivePart(context, s) || s == FindAuxiliaryPart(context, w) ||
                 s == FindDoOrModalPart(context, w)) &&
                v == e;
            if (handled) {
                if (m != nullptr && s != m) {
                    if (modalFirst)
                        ReduceAuxiliaryToBase(context, s);
                    else
                        ChooseBeenBeing(context, s, n, gender, f);
                } else {
                    if (f.tenseClass == 5 && dMark)
                        f.person = 1;
                    if (eMark) {
                        // Any class but 1 becomes 4, which keeps ChooseBeenBeing away from its
                        // base and -ing branches and leaves the participle.
                        if (f.tenseClass != 1)
                            f.tenseClass = 4;
                        ChooseBeenBeing(context, s, n, gender, f);
                    } else {
                        ChooseAuxiliaryForm(context, s, n, gender, f);
                    }
                }
            }
            // The plural held for this one part; the next part is singular again.
            if (repeated)
                n = 1;
        }
    }
    // A one-item verb is finished. Otherwise the tense class now serves only to steer
    // ChooseBeenBeing for item e: code 1 '*' gives class 2 and so the base form, while classes 1
    // and 4 both lead to the participle.
    if (v == e)
        return;
    // A compound form: the participle or infinitive item after the auxiliary item.
    if (Code(context, v, 1) == '*')
        f.tenseClass = 2;
    else if (f.tenseClass != 1)
        f.tenseClass = 4;
    Term *endTerm = clauses::ItemAt(context, e);
    for (std::int16_t i = 0; i < endTerm->GetCount(); ++i) {
        TranslationVariant *w = endTerm->Variant(i);
        const std::int16_t from = IndexOf(*w, FindMainVerbPart(context, w));
        for (std::int16_t j = from; j >= 0 && j < w->Count(); ++j) {
            VariantPart *s = w->Part(j);
            if (IsVerbOrAdjectivePart(context, s) || s == FindAuxiliaryPart(context, w) ||
                s == FindDoOrModalPart(context, w))
                ChooseBeenBeing(context, s, number, gender, f);
        }
    }
}

// Returns the form code for item x instead of rewriting its text; 0 stands for a literal word or
// no form. It still has side effects: it may change code 12 of a noun and the form code of an
// auxiliary part.
std::int16_t ChooseFormCode(TranslationContext &context, std::int16_t x, std::int16_t number,
                            std::int16_t, VerbFeatures f) {
    const std::int16_t wordClass = clauses::GetItemWordClass(context, x);
    if (wordClass == clauses::NounClass()) {
        VariantPart *part = clauses::FindPartOfClass(context, x, wordClass);
        std::int16_t c = number == 2 ? 2 : 1;
        if (part != nullptr && IsSpecialAdjectiveParadigm(part->paradigm) != 0)
            c = 1;
        if (part == nullptr)
            return c;
        char slot[kText86 + 1] = {};
        // A slot that starts with '&' is not used for this number. If the singular slot starts so
        // and the plural one does not, code 12 becomes '2' and 2 is returned. If both do, the
        // requested number stays.
        GetFlexText(context, slot, sizeof slot, part->paradigm, c);
        if (slot[0] != '&')
            return c;
        const std::int16_t other = c == 1 ? 2 : 1;
        GetFlexText(context, slot, sizeof slot, part->paradigm, other);
        if (slot[0] == '&')
            return c;
        SetCode(context, x, 12, c == 1 ? '2' : '1');
        return other;
    }
    if (wordClass == clauses::AdjectiveClass() || wordClass == clauses::SpecialAdjectiveClass())
        return 1;
    if (!syntax::Has(context, x, Reading::V) ||
        (wordClass != clauses::VerbClass() && HasBeOrLiteralAuxiliary(context, x) == 0))
        return 0;
    const TranslationVariant *preferred = clauses::GetPreferredVariant(context, x);
    const VariantPart *main = FindMainVerbPart(context, preferred);
    VariantPart *auxiliary = FindAuxiliaryPart(context, preferred);
    const std::int16_t groupVerb = FindGroupVerb(context, GroupOfItem(context, x));
    const std::int32_t person = f.person;
    const std::int32_t tense = f.tenseClass;
    // For the group's verb, first is the code of the leading part, by the same pattern as
    // ChooseAuxiliaryForm and FiniteChoice. For example "be" in the present with person 1 singular
    // gives 0, where FiniteChoice gives the ready word "am". A change in one place needs a look at
    // the other.
    if (x == groupVerb) {
        const bool h = HasBeOrLiteralAuxiliary(context, x) != 0;
        std::int16_t first = 1;
        if (f.formKind == 1 || f.formKind == 4) {
            first = h ? 0 : 5;
        } else if (f.formKind == 2) {
            first = h ? 0 : 4;
        } else if (f.formKind == 3) {
            if (IsPresentLike(tense)) {
                if (h)
                    first = number == 2 ? 3 : person == 1 ? 0 : person == 2 ? 3 : 2;
                else
                    first = person == 4 && number == 1 ? 2 : 1;
            } else if (tense == 2 || tense == 5) {
                first = h && f.auxiliaryClass != 2 ? 0 : 1;
            } else if (IsPastLike(tense)) {
                first = h ? (number == 2 || person == 2 ? 5 : 4) : 3;
            }
        }
        if (first == 0)
            return 0;
        // If one part does both jobs, first is the answer. Otherwise the auxiliary gets it here,
        // and the code below answers for the main verb part.
        if (auxiliary == nullptr || auxiliary == main)
            return first;
        auxiliary->formCode = first;
    }
    // Behind "will" or "would" the main verb takes the base form.
    if ((tense == 2 || tense == 5) && f.auxiliaryClass != 2 &&
        Code(context, groupVerb, 0) == 0xEE &&
        (Code(context, groupVerb, 1) == '*' || Code(context, x, 1) == 'Y'))
        return 1;
    const bool beLike =
        main != nullptr && (IsBe(*main) || !GetAuxiliaryWord(context, main->text).empty());
    // "be" and literal auxiliaries answer 0 because their form is a ready word, except behind
    // auxiliary class 2, where the participle code 4 is used.
    if (beLike)
        return f.auxiliaryClass == 2 ? 4 : 0;
    return InTenses(tense, {3, 9, 11}) ? 5 : 4;
}

// Moves a group of tense class 6 to 9 to class 6 and rebuilds it, which reads as present in
// English. The result is 0 when the class is outside that range and 1 when the group was rebuilt.
std::int16_t ShiftTenseForGroup(TranslationContext &context, std::int16_t group) {
    const std::int16_t e = EndOfGroup(context, group);
    if (clauses::ItemAt(context, e) == nullptr)
        return 0;
    const unsigned char own = Code(context, e, 3);
    const std::int16_t tense = GetVerbTense(context, e, own);
    if (tense < 6 || tense > 9)
        return 0;
    const std::int16_t number = GetItemNumber(context, e, own);
    const std::int16_t gender = GetItemGender(context, e, Code(context, e, 4));
    VerbFeatures f;
    f.person = GetItemPerson(context, e, own);
    f.tenseClass = 6;
    f.formKind = GetVerbFormKind(context, e, own);
    f.auxiliaryClass = GetAuxiliaryClass(context, e);
    // Number, gender and the other features are read above, before the recoding, because they come
    // from codes that it may change.
    RecodeGroupVerbForm(context, group, 6);
    BuildEnglishVerbGroup(context, group, number, gender, f);
    return 1;
}

// Recodes classes 7, 8 and 9 as 1, 2 and 3. If the item then reads as class 3, "be" with form code
// 4, its past singular, goes in front of every variant of the group's verb. The result is 0 on
// every path; the effect is in the items.
std::int16_t ShiftTenseWithBe(TranslationContext &context, std::int16_t item) {
    if (clauses::ItemAt(context, item) == nullptr)
        return 0;
    const std::int16_t tense = GetVerbTense(context, item, Code(context, item, 3));
    if (tense < 7 || tense > 9)
        return 0;
    const std::int16_t group = GroupOfItem(context, item);
    RecodeGroupVerbForm(context, group, static_cast<std::int16_t>(tense - 6));
    // The tense is read again after the recoding, so "be" is added only if class 3 really came
    // out.
    if (GetVerbTense(context, item, Code(context, item, 3)) != 3)
        return 0;
    const std::int16_t verb = FindGroupVerb(context, group);
    if (Term *term = clauses::ItemAt(context, verb))
        term->AddPartToAllVariants(BeParadigm(), 4, "", 0);
    return 0;
}

// Joins a one-word subject with a following "am" or "is". The subject takes the contracted form,
// and the verb part keeps what is left, "not" or "@". The subject must be one item with one
// variant of one part, and the verb must have a single variant, so that no other rendering falls
// out of step.
void ContractSubjectAndBe(TranslationContext &context, std::int16_t subjectGroup,
                          std::int16_t verbGroup) {
    if (subjectGroup < 1 || verbGroup < 1)
        return;
    Term *verb = clauses::ItemAt(context, FindGroupVerb(context, verbGroup));
    const std::int16_t u = EndOfGroup(context, subjectGroup);
    Term *subject = clauses::ItemAt(context, u);
    if (verb == nullptr || subject == nullptr || verb->GetCount() != 1 ||
        clauses::StartOfGroup(context, subjectGroup) != u || subject->GetCount() != 1 ||
        subject->Variant(0)->Count() != 1 || verb->Variant(0)->Count() == 0)
        return;
    VariantPart *v0 = verb->Variant(0)->Part(0);
    const VariantPart *p0 = subject->Variant(0)->Part(0);
    const FlexBounds &b = Bounds();
    // Copies, because rewrite replaces the subject's variant and overwrites the verb's text. After
    // it has run, p0 must not be read any more.
    const std::string vt = v0->text;
    const std::string pt = p0->text;
    const auto rewrite = [&](const char *contracted, const char *rest) {
        subject->SetSingleVariant(kLiteralParadigm, 0, contracted);
        SetText(*v0, rest);
        MakeLiteral(*v0);
    };
    if ((vt == "am" || vt == "am not") && pt.empty() && p0->paradigm == b.adjBase + 28) {
        rewrite("I'm", vt == "am" ? "@" : "not");
        return;
    }
    // "is" may be ready text or still a coded "be" with an empty stem and form code 2. "isn't"
    // counts too and leaves "not", so "it isn't" becomes "it's not".
    const bool is = vt == "is" || vt == "isn't" ||
                    (vt.empty() && v0->paradigm == BeParadigm() && v0->formCode == 2);
    if (!is)
        return;
    const char *rest = vt == "isn't" ? "not" : "@";
    if (pt == "it" && p0->paradigm == b.adjBase + 22) {
        rewrite("it's", rest);
    } else if ((pt == "th" && p0->paradigm == b.nounBase + 5 && p0->formCode == 1) ||
               (clauses::GetItemWordClass(context, u) == clauses::kNoWordClass &&
                (pt == "that" || pt == "what"))) {
        rewrite(pt == "what" ? "what's" : "that's", rest);
    }
}

} // namespace fexlat
