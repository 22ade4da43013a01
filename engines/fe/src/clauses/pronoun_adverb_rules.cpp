/*
 * Settles readings and renderings that depend on the rest of the clause: whether a word is a
 * pronoun or an adverb, which pronoun goes before a lone "too", whether person or thing variants
 * survive, and how a verb group takes a negation that belongs to its object. The public functions
 * do not call one another; they communicate through the code bytes and variants stored on the
 * items. Marker characters at the front of variants drive much of the filtering, through the
 * shared Keep and Drop helpers. The negation step is the most delicate, because it rebuilds a verb
 * group in place and then puts back the parts it did not mean to change.
 */
#include "clauses/pronoun_adverb_rules.h"

#include "clauses/analysis_support.h"
#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "fe_context.h"
#include "keep_readings.h"
#include "presyntax/quoted_names.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/negated_determiners.h"
#include "synthesis/negation.h"
#include "synthesis/predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/tag_chars.h"
#include "synthesis/verb_group.h"
#include "synthesis/verb_links.h"

#include "feframework/word_items.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace fexlat::clauses {

namespace {

using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;

constexpr char kSettledRoles[] = "DISPAF";
// Marks the variants that belong to the pronoun reading; they are kept or dropped together with
// that reading.
constexpr char kPronounMarker[] = "\xA6";
constexpr char kThingMarker[] = "\xF0";

using support::Drop;
using support::Has;
using support::Keep;

// The reading and the marked variants must change together, or the item would have one reading
// with the other's translation. TakeAdverb is the mirror image.
void TakePronoun(TranslationContext &context, std::int16_t x) {
    KeepReadingM(context, x);
    Keep(context, x, kPronounMarker);
}
void TakeAdverb(TranslationContext &context, std::int16_t x) {
    KeepReadingD(context, x);
    Drop(context, x, kPronounMarker);
}

// One row of the table of object pronouns for "too": number, person, person flag, gender,
// and the stem and paradigm offset of the pronoun.
struct TooPronoun {
    // May be empty, in which case the pronoun's form comes from the paradigm alone. The offset is
    // added to the adjective base of the loaded tables.
    const char *stem;
    std::int16_t offset;
};

// Number 3 is handled like 1, and combinations not listed fall back to "it". For example, number 2
// with person 3 gives "th" with offset 23, and number 1 with person 2 gives "you" with offset 27.
TooPronoun PronounForToo(std::int16_t number, std::int16_t person, bool personFlag,
                         std::int16_t gender) {
    if (number == 2) {
        if (person == 1)
            return {"", 26};
        if (person == 2)
            return {"you", 27};
        return {"th", 23};
    }
    if (number == 1 || number == 3) {
        if (person == 0)
            return {"it", 22};
        if (person == 1)
            return {"", 28};
        if (person == 2)
            return {"you", 27};
        // Gender matters only when the flag is set; without it a third person drops through to
        // "it".
        if (personFlag)
            return gender == 2 ? TooPronoun{"", 25} : TooPronoun{"h", 24};
    }
    return {"it", 22};
}

} // namespace

// Tests run from the strongest evidence to the weakest, and the first that decides returns. Items
// without code 'm', 'd' and the pronoun marker are left alone. Taking the pronoun on the verb's
// evidence near the end also marks both items, which affects later calls.
void ChoosePronounOrAdverb(TranslationContext &context, std::int16_t group, std::int16_t first,
                           std::int16_t last) {
    const std::int16_t x = EndOfGroup(context, group);
    if (Code(context, x, 0) != 'm' || Code(context, x, 1) != 'd' ||
        !Has(context, x, kPronounMarker))
        return;
    if (FindSubject(context, x) >= 0 || CodeIn(context, x, 11, kSettledRoles)) {
        TakePronoun(context, x);
        return;
    }
    const std::int16_t v = FindVerbOfPronoun(context, last, first, x);
    // Stays 0 when no verb is found, and the word then becomes an adverb.
    const std::int16_t h = v > 0 ? EndOfGroup(context, v) : std::int16_t{0};
    if (v <= 0 || ItemAt(context, h) == nullptr) {
        TakeAdverb(context, x);
        return;
    }
    const bool indirect = FindIndirectObject(context, x) >= 0;
    // For a verb with this mark, only its object groups count: the word is a pronoun if its group
    // is one of them and an adverb otherwise.
    if (Code(context, h, 17) == '!') {
        if (group == FindDirectObjectGroup(context, h) ||
            group == FindIndirectObjectGroup(context, h, 0))
            TakePronoun(context, x);
        else
            TakeAdverb(context, x);
        return;
    }
    // This is the mark set below when a verb accepts such a pronoun, so another word of the same
    // verb becomes an adverb unless it is an indirect object.
    if (!indirect && Code(context, h, 22) == '!') {
        TakeAdverb(context, x);
        return;
    }
    // Evaluation order matters: the clause link is tried only for a word that is not an indirect
    // object and that the verb can govern.
    if (indirect || (FindVerbGoverningComplement(context, h, x) != 0 &&
                     RenderVerbClauseLink(context, v, group) != 0)) {
        // A verb with 'm' or 'd' in code[6] does not take the pronoun even when the test above
        // succeeded; control falls to the adverb.
        if (!CodeIn(context, h, 6, "md")) {
            TakePronoun(context, x);
            // 'I' is one of the settled roles, so a repeated call returns early and keeps the
            // pronoun.
            SetCode(context, x, 11, 'I');
            SetCode(context, h, 22, '!');
            return;
        }
    }
    TakeAdverb(context, x);
}

// Applies only to a literal item with a single variant of a single part, whose text after the tag
// characters is exactly "too". Once a pronoun has been inserted there are two parts, so a second
// call leaves the item alone.
void PrefixPronounToToo(TranslationContext &context, std::int16_t item, std::int16_t referent) {
    Term *term = ItemAt(context, item);
    if (term == nullptr || GetItemWordClass(context, item) != kLiteralParadigm ||
        term->GetCount() != 1)
        return;
    const TranslationVariant *only = term->Variant(0);
    if (only == nullptr || only->Count() != 1 ||
        std::strcmp(SkipTagChars(context, only->Part(0)->text), "too") != 0)
        return;
    const unsigned char letter = Code(context, item, 3);
    const std::int16_t number = GetItemNumber(context, item, letter);
    const std::int16_t person = GetItemPerson(context, item, letter);
    const std::int16_t gender = GetItemGender(context, item, letter);
    // The referent decides between person and thing when there is one; otherwise the item itself
    // does. Number, person and gender come from the item in both cases.
    const bool personFlag = IsPersonItem(context, referent >= 1 ? referent : item) != 0;
    if (referent >= 1)
        MarkGroupPairHeads(context, GroupOfItem(context, referent), GroupOfItem(context, item));
    const TooPronoun pronoun = PronounForToo(number, person, personFlag, gender);
    const std::int16_t paradigm = P16(Tables().bounds.adjBase + pronoun.offset);
    TranslationVariant *preferred = GetPreferredVariant(context, item);
    if (preferred == nullptr)
        return;
    const char *after = SkipLeadingPreposition(context, item, preferred);
    const VariantPart *head = GetPreferredPart(context, item);
    // Both stem and paradigm must match, because several pronouns share an empty stem and differ
    // only in paradigm.
    if (after != nullptr && std::strcmp(after, pronoun.stem) == 0 && head != nullptr &&
        head->paradigm == paradigm)
        return;
    const std::int16_t index = P16(term->IndexOf(preferred));
    if (index >= 0)
        term->InsertPartAt(index, 0, paradigm, 1, pronoun.stem);
}

// A head with a noun or pronoun reading is judged by its own group, other accepted heads by the
// group that governs them. Without a governing group the variants are not filtered, but the
// adjustments at the end still run.
void SelectPersonThingVariants(TranslationContext &context, std::int16_t group) {
    const std::int16_t h = EndOfGroup(context, group);
    const std::int16_t s = StartOfGroup(context, group);
    if (ItemAt(context, h) == nullptr || ItemAt(context, s) == nullptr)
        return;
    const bool nominal = HasReadingN(context, h) != 0 || HasReadingM(context, h) != 0;
    if (!nominal && IsTimeExpression(context, h) == 0 && HasReadingA(context, h) == 0 &&
        HasReadingE(context, h) == 0 && ReadingFeatureV0(context, h) != '1')
        return;
    const std::int16_t q = nominal ? group : FindGoverningGroup(context, h);
    if (q > 0) {
        const std::int16_t k = EndOfGroup(context, q);
        const bool person = IsPersonItem(context, k) != 0;
        // The person test looks at the governing item and the thing test at this group's head.
        // When both hold, neither branch runs and the thing variants stay undecided.
        if (person && IsThingItem(context, h) == 0) {
            for (std::int16_t i = s; i <= h; ++i)
                Drop(context, i, kThingMarker);
        } else if (!person && IsThingItem(context, k) != 0) {
            for (std::int16_t i = s; i <= h; ++i)
                Keep(context, i, kThingMarker);
        }
    }
    // The digit becomes the number itself, so '2' gives subcode 2. Other values leave the subcode
    // unchanged.
    if (const unsigned char number = Code(context, h, 12); number == '1' || number == '2')
        SetSubcodeOfClass(context, h, NounClass(), P16(number - '0'));
    AdjustFormsBeforeNoun(context, s, h);
}

// A result of 1 means the verb group has already been rewritten with the negation and the object
// rendered to match, not merely that this is possible. It needs a variant of the head whose main
// verb is "be" or a modal.
std::int16_t CanNegateObject(TranslationContext &context, std::int16_t group, std::int16_t object) {
    if (const std::int16_t possessive = FindClassInGroup(context, object, 's');
        possessive > 0 && Code(context, possessive, 6) == 'b')
        return 0;
    if (PlaceNegation(context, group).Length() == 0 || object == -1)
        return 0;
    const std::int16_t start = StartOfGroup(context, group);
    const std::int16_t h = EndOfGroup(context, group);
    Term *head = ItemAt(context, h);
    if (head == nullptr || ItemAt(context, start) == nullptr)
        return 0;
    // The verb group as it stands, to undo what the verb-group build does to its other items
    // and to the head's other variants.
    std::vector<std::unique_ptr<Term>> saved;
    // Copies are stored by distance from start, so the head's copy is the last one. A failed copy
    // ends the call before the rebuild begins.
    for (std::int16_t i = start; i <= h; ++i) {
        saved.push_back(syntax::BackupOf(*ItemAt(context, i)));
        if (saved.back() == nullptr)
            return 0;
    }
    const unsigned char letter = Code(context, h, 3);
    const std::int16_t number = GetItemNumber(context, h, letter);
    const std::int16_t gender = GetItemGender(context, h, letter);
    VerbFeatures features;
    features.person = GetItemPerson(context, h, letter);
    features.tenseClass = GetVerbTense(context, h, letter);
    features.formKind = GetVerbFormKind(context, h, letter);
    features.auxiliaryClass = GetAuxiliaryClass(context, h);
    std::int16_t r = -1;
    VariantPart *part = nullptr;
    // Takes the first variant in which the "be" or modal part is also the main verb, and remembers
    // its index for the restore below.
    for (std::int16_t i = 0; i < head->GetCount() && r == -1; ++i) {
        const TranslationVariant *variant = head->Variant(i);
        VariantPart *be = FindBeOrModalPart(context, variant);
        if (be != nullptr && be == FindMainVerbPart(context, variant)) {
            r = i;
            part = be;
        }
    }
    if (r == -1)
        return 0;
    // Saves only the tag characters at the front of the variant. This must happen before the
    // part's text is cut, and it is a copy because the build may change the original.
    const std::string leading = [&] {
        const VariantPart *firstPart = head->Variant(r)->Part(0);
        const char *text = firstPart != nullptr ? firstPart->text : "";
        return std::string(text, static_cast<std::size_t>(SkipTagChars(context, text) - text));
    }();
    // Ending the string right after its tag characters removes the word but keeps the tags. The
    // new paradigm and form code then supply the verb.
    char *body = const_cast<char *>(SkipTagChars(context, part->text));
    *body = 0;
    part->paradigm = P16(Tables().bounds.verbBase + 70);
    part->formCode = 1;
    BuildEnglishVerbGroup(context, group, number, gender, features);
    const std::int16_t verb = FindGroupVerb(context, group);
    // If the build left the verb on another item, the saved tags move there. They go between that
    // item's own tags and its word: own tags T, saved tags L and word W become T, L, W.
    if (verb != h && !leading.empty()) {
        Term *verbTerm = ItemAt(context, verb);
        TranslationVariant *first = verbTerm != nullptr ? verbTerm->Variant(0) : nullptr;
        VariantPart *p0 = first != nullptr ? first->Part(0) : nullptr;
        if (p0 != nullptr) {
            char *own = const_cast<char *>(SkipTagChars(context, p0->text));
            std::string joined = leading + own;
            joined.resize(std::min(joined.size(), static_cast<std::size_t>(feframework::kText86)));
            const std::size_t at = static_cast<std::size_t>(own - p0->text);
            std::string whole = std::string(p0->text, at) + joined;
            // Cut a second time because putting the item's own tags in front can push the text
            // past the limit again. The copy below includes the terminator.
            whole.resize(std::min(whole.size(), static_cast<std::size_t>(feframework::kText86)));
            std::memcpy(p0->text, whole.c_str(), whole.size() + 1);
        }
    }
    // Back to the saved renderings, except the variant that took the negation.
    const Term &savedHead = *saved.back();
    // Restores by index up to the shorter of the two counts, skipping variant r, which carries the
    // negation.
    for (std::int16_t i = 0; i < head->GetCount() && i < savedHead.GetCount(); ++i) {
        if (i == r)
            continue;
        auto copy = std::unique_ptr<TranslationVariant>(
            new (std::nothrow) TranslationVariant(*savedHead.Variant(i)));
        // A nonzero result means the collection now owns the copy, so the pointer is released;
        // otherwise the copy is freed here.
        if (copy != nullptr && head->SetAt(i, copy.get()) != 0)
            copy.release();
    }
    // Restores only the items strictly between the first and the head, so the first item keeps
    // what the build did to it. Items count from 1 and collection slots from 0, so item 5 goes
    // into slot 4.
    for (std::int16_t i = P16(start + 1); i < h; ++i) {
        std::unique_ptr<Term> &copy = saved[static_cast<std::size_t>(i - start)];
        if (copy != nullptr && context.lexColl->SetAt(P16(i - 1), copy.get()) != 0)
            copy.release();
    }
    SetCode(context, verb, 27, 'n');
    RenderNeitherNor(context, object);
    return 1;
}

// Only the one variant returned for this lead character is examined. The match is a substring
// test, so "never" inside a longer text counts too.
std::int16_t HasNeverVariant(TranslationContext &context, std::int16_t item) {
    if (!Has(context, item, "\xAA"))
        return 0;
    const TranslationVariant *v = FindVariantByLeadChar(context, item, "\xAA", 0);
    if (v == nullptr)
        return 0;
    for (std::int16_t i = 0; i < v->Count(); ++i)
        if (std::strstr(SkipTagChars(context, v->Part(i)->text), "never") != nullptr)
            return 1;
    return 0;
}

} // namespace fexlat::clauses
