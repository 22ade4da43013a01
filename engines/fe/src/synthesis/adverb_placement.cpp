/*
 * Moves an adverb's English text out of its own item and into the rendering of the verb group
 * whose phrase it stands in, and separately supplies the "to" after say verbs.
 * PlaceAdverbInVerbGroup finds a one-item adverb group, narrows its variants by marker and decides
 * whether it may move; InsertAdverbIntoVerbGroup then picks the host item, takes the text and has
 * AdverbScene write it into the host's variants. The order matters, because taking the text
 * empties or shortens the adverb, so the tests on its rendering must come first. IsSayVerb and
 * RenderSayVerb share SayVerbPart and do not touch adverbs.
 */
#include "synthesis/adverb_placement.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "data_files.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/phrase_extents.h"
#include "syntax/rule_helpers.h"
#include "syntax/subject_finders.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/negated_determiners.h"
#include "synthesis/prepositions.h"
#include "synthesis/tag_chars.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::InSet;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::kLiteralParadigm;
using feframework::kText86;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;
using syntax::PhraseStart;

std::int16_t VerbBase() {
    return Tables().bounds.verbBase;
}

// Text longer than kText86 bytes is cut, and the closing zero then lands at index kText86. The
// text must not point into part.text, as memcpy allows no overlap; callers that rework a part's
// own text pass a string copy.
void SetText(VariantPart &part, std::string_view text) {
    const std::size_t n = text.size() < static_cast<std::size_t>(kText86) ? text.size() : kText86;
    std::memcpy(part.text, text.data(), n);
    part.text[n] = 0;
}

// Counts the bytes that SkipTagChars steps over, so that a caller can keep them when it replaces
// the words behind them.
std::size_t LeadLength(TranslationContext &context, const char *text) {
    return static_cast<std::size_t>(SkipTagChars(context, text) - text);
}

// The joined string is complete before SetText overwrites the part, so reading the old tags from
// the same buffer is harmless.
void SetTextAfterTags(TranslationContext &context, VariantPart &part, std::string_view text) {
    SetText(part, std::string(part.text, LeadLength(context, part.text)) + std::string(text));
}

// A null part gives -1, which lets Place test for a missing main verb by index.
std::int16_t IndexOf(const TranslationVariant &variant, const VariantPart *part) {
    return part == nullptr ? std::int16_t{-1} : variant.IndexOf(part);
}

bool Marked(TranslationContext &context, std::int16_t x, const char *marker) {
    const Term *term = clauses::ItemAt(context, x);
    return term != nullptr && term->FindVariantWithMarker(marker) != 0;
}

// When no variant carries the marker the term stays as it is, so a caller may ask for a marker
// without testing first.
void Keep(TranslationContext &context, std::int16_t x, const char *marker) {
    if (Marked(context, x, marker))
        clauses::ItemAt(context, x)->KeepVariantsWithMarker(marker);
}

void Drop(TranslationContext &context, std::int16_t x, const char *marker) {
    if (Marked(context, x, marker))
        clauses::ItemAt(context, x)->DropVariantsWithMarker(marker);
}

// "@" is the rendering that this code treats as empty: TakeAdverbText skips it and Place
// overwrites it.
void SetEmpty(TranslationContext &context, std::int16_t x) {
    if (Term *term = clauses::ItemAt(context, x))
        term->SetSingleVariant(kLiteralParadigm, 0, "@");
}

// Inserts a new literal part at the index; nothing when memory runs out.
void InsertLiteralPart(TranslationVariant &variant, std::int16_t at, const std::string &text) {
    // The unique_ptr owns the part until the variant has accepted it. Releasing before that would
    // leak the part when Add or InsertAt fails.
    std::unique_ptr<VariantPart> part(
        feframework::NewVariantPart(text.c_str(), kLiteralParadigm, 0));
    if (part == nullptr)
        return;
    // An index at or past the end appends, so callers may pass Count() or one past the last part.
    const bool placed = at >= variant.Count() ? variant.Add(part.get()) >= 0
                                              : variant.InsertAt(at, part.get()) != 0;
    if (placed)
        part.release();
}

// The adverb's renderings chosen by the markers that the verb asks for; 1 when the adverb
// became empty and is done with.
bool ChooseAdverbRenderings(TranslationContext &context, std::int16_t l, std::int16_t a,
                            std::int16_t tense) {
    // The verb's code[6] decides first. A 'b' verb ends the choice here, so the later branches
    // that drop the \xE7 variants are reached only for other verbs.
    const unsigned char l6 = Code(context, l, 6);
    if (l6 == 'b') {
        Keep(context, a, "\xE7");
        return false;
    }
    if ((InSet("ocCy", l6) || tense == 5) && Marked(context, a, "\xBF")) {
        Keep(context, a, "\xBF");
        return false;
    }
    if (IsAdverbKindJ(context, a) != 0) {
        const clauses::ClauseWorkspace &w = context.clauses;
        const std::int16_t subject = w.currentSubject;
        const std::int16_t closing = clauses::BoundaryAt(context, w.currentClause);
        // True when the verb has an assigned predicate and class EE, its subject is a pronoun of
        // kind j or e, and the clause boundary is a que-word or a subordinator of kind q. All of
        // these must hold for the adverb to vanish.
        const bool relative =
            clauses::FindAssignedPredicate(context, l) != -1 && HasClassEE(context, l) != 0 &&
            subject >= 1 && IsPronounKindJOrE(context, subject) != 0 &&
            (IsQueItem(context, closing) != 0 || IsSubordinatorKindQ(context, closing) != 0);
        // The caller takes true as finished and returns at once, so an emptied adverb is not
        // offered for insertion.
        if (l6 == 'p' || relative) {
            SetEmpty(context, a);
            return true;
        }
        if ((HasClassEE(context, l) != 0 || HasClassEFOrPV(context, l) != 0) &&
            Marked(context, a, "\xBF"))
            Keep(context, a, "\xBF");
        else
            Drop(context, a, "\xBF");
        return false;
    }
    // The \xE7 test comes first, so an adverb that carries both markers loses its \xE7 variants
    // and its \xB8 variants are not looked at.
    if (Marked(context, a, "\xE7"))
        Drop(context, a, "\xE7");
    else if (Marked(context, a, "\xB8")) {
        if (l6 == 'm' || l6 == 'n')
            Keep(context, a, "\xB8");
        else
            Drop(context, a, "\xB8");
    }
    return false;
}

// A pronoun object or subject before the verb lets only a short adverb in between.
bool PronounBeforeVerb(TranslationContext &context, std::int16_t l) {
    const std::int16_t ps = PhraseStart(context, l);
    const std::int16_t closing = clauses::BoundaryAt(context, context.clauses.currentClause);
    // The order counts: index 2 is the subject, which the loop accepts without the code[10] test
    // that both objects must pass.
    const std::int16_t groups[] = {FindDirectObjectGroup(context, l),
                                   FindIndirectObjectGroup(context, l, 0),
                                   FindMarkedSubjectGroup(context, l, closing)};
    for (int i = 0; i < 3; ++i) {
        const std::int16_t g = groups[i];
        // Only a one-item group can count as a pronoun here; a missing group, below 1, is passed
        // over before its bounds are asked for.
        if (g < 1 || StartOfGroup(context, g) != EndOfGroup(context, g))
            continue;
        const std::int16_t x = EndOfGroup(context, g);
        if (Has(context, x, Reading::M) && x >= ps && x < l &&
            (i == 2 || CodeIn(context, x, 10, "32")))
            return true;
    }
    return false;
}

// Accepts one variant, or two if one of them carries \xAA, and judges by the first part of the
// first variant alone. Three or more variants fail.
bool IsShortAdverb(TranslationContext &context, std::int16_t a) {
    const Term *term = clauses::ItemAt(context, a);
    if (term == nullptr || term->GetCount() == 0 || term->GetCount() > 2)
        return false;
    if (term->GetCount() == 2 && term->FindVariantWithMarker("\xAA") == 0)
        return false;
    const VariantPart *first = term->GetVariantPart(0, 0);
    return first != nullptr && (IsYetSoStill(context, first->text) != 0 ||
                                IsFrequencyAdverb(context, first->text) != 0);
}

// The adverb's English text, taken out of the adverb's variant: a frequency adverb alone, else
// every part's text.
std::string TakeAdverbText(TranslationContext &context, std::int16_t a, TranslationVariant *x) {
    std::string text;
    if (x == nullptr)
        return text;
    // The forms are frozen before any part is read, because the text is about to leave this
    // variant and its inflection with it.
    clauses::FreezeVariantForms(context, x);
    for (std::int16_t k = 0; k < x->Count(); ++k) {
        VariantPart *part = x->Part(k);
        const char *found = GetFrequencyAdverb(context, part->text);
        // The pointer is used as a place inside the part's own text, from which the offset for
        // cutting is reckoned.
        if (found != nullptr && found >= part->text) {
            const char *blank = std::strchr(found, ' ');
            const std::size_t at = static_cast<std::size_t>(found - part->text);
            const std::string whole = part->text;
            if (blank != nullptr) {
                // Only the word up to the blank leaves. For a part "A B" with A found at 0, the
                // text becomes "A" and " B" stays behind, blank included. The assignment also
                // replaces words gathered from earlier parts, which remain in the variant.
                text.assign(found, static_cast<std::size_t>(blank - found));
                SetText(*part, whole.substr(0, at) + whole.substr(at + text.size()));
            } else {
                // The word runs to the end of the part. It is copied before the part is changed,
                // since found points into it. If nothing but tags stands before it, the part is
                // removed, or the whole item emptied when it was the only part; otherwise the
                // words before it stay.
                text = found;
                if (SkipTagChars(context, part->text) == found && x->Count() > 1)
                    x->RemovePart(part);
                else if (SkipTagChars(context, part->text) == found)
                    SetEmpty(context, a);
                else
                    SetText(*part, whole.substr(0, at));
            }
            return text;
        }
        if (part->text[0] == 0 || std::strcmp(part->text, "@") == 0)
            continue;
        text += part->text;
        if (k + 1 < x->Count()) {
            text += ' ';
        } else {
            // Every word has now been collected, so the item is emptied to keep the adverb from
            // appearing twice. The return follows at once because x belonged to the variants just
            // replaced.
            SetEmpty(context, a);
            return text;
        }
    }
    return text;
}

// Guards StartsWithPreposition against positions below 1, which the phrase searches use for not
// found.
bool StartsWithPrepositionAt(TranslationContext &context, std::int16_t x) {
    return x >= 1 && StartsWithPreposition(context, x) != 0;
}

// What one insertion needs, fixed before the first variant is written: g is the verb group and l
// its last item, c the adverb group and a its last item. The context is borrowed, so a scene must
// not outlive the call that builds it.
struct AdverbScene {
    TranslationContext &context;
    std::int16_t g;
    std::int16_t c;
    std::int16_t l;
    std::int16_t a;
    // The group's verb, or l when there is none or its translation is empty.
    std::int16_t v0;
    // The host: the item whose variants receive the adverb.
    std::int16_t t;
    // False for "have to", for a host before the group's start and for an infinitive that begins
    // with "to". Place then anchors on an auxiliary or modal first, and AfterVerb refuses.
    bool open;
    // Taken from the adverb once and written alike into each host variant.
    std::string text;

    // A pronoun object or subject group that stands between the verb's phrase start and the
    // verb, so that the adverb cannot follow the verb.
    bool Qualifies(std::int16_t x, bool objects) const {
        if (x < 1 || x == c)
            return false;
        const std::int16_t s = StartOfGroup(context, x);
        const std::int16_t e = EndOfGroup(context, x);
        // A group before g passes by position alone; one at or behind g also needs a last item
        // with an M reading. A group led by a preposition never qualifies, and objects must have
        // '3' or '2' in code[10].
        return s >= PhraseStart(context, l) && (x < g || Has(context, e, Reading::M)) &&
               !StartsWithPrepositionAt(context, s) && (!objects || CodeIn(context, e, 10, "32"));
    }

    bool EndsInVerbWithoutPreposition(std::int16_t x) const {
        if (x < 1)
            return false;
        const std::int16_t e = EndOfGroup(context, x);
        return Has(context, e, Reading::V) &&
               !StartsWithPrepositionAt(context, PhraseStart(context, e));
    }

    // Decides whether the adverb may stand as a part of its own behind the verb. That needs an
    // open scene, a group whose verb is its last item, and no auxiliary or modal apart from the
    // main verb, which is what q == e says.
    bool AfterVerb(TranslationVariant &p, const VariantPart *anchor, const VariantPart *q,
                   const VariantPart *e, const VariantPart *modal) const {
        if (!open || l != v0 || IsHaveTo(context, g, &p) != 0 || q != e)
            return false;
        const std::int16_t d = FindDirectObjectGroup(context, l);
        const std::int16_t j = FindIndirectObjectGroup(context, l, 0);
        const std::int16_t ms = FindMarkedSubjectGroup(
            context, l, clauses::BoundaryAt(context, context.clauses.currentClause));
        // Verbs with 'b' or 'B' in code[18] refuse the place behind them, unless the anchor is the
        // modal part or an object ends in a verb without a preposition.
        const bool w = CodeIn(context, l, 18, "bB") && anchor != modal &&
                       !EndsInVerbWithoutPreposition(d) && !EndsInVerbWithoutPreposition(j);
        if (w || Qualifies(d, true) || Qualifies(j, true) || Qualifies(ms, false))
            return false;
        // A frequency adverb normally stays before the verb, as in "often eats". It may follow
        // only when the anchor is the modal part and the direct object group ends in a verb.
        if (IsFrequencyAdverb(context, text.c_str()) != 0 &&
            !(anchor == modal && d >= 1 && Has(context, EndOfGroup(context, d), Reading::V)))
            return false;
        return !Has(context, a, Reading::M);
    }

    // Writes the adverb into variant i of the host item; false when the variant has no anchor.
    bool Place(std::int16_t i, Term &host, bool hostVerb) {
        TranslationVariant *p = host.Variant(i);
        if (p == nullptr)
            return false;
        // Merging comes before the part searches, because it can change the parts that the
        // pointers below refer to.
        MergeLiteralParts(context, p);
        VariantPart *e = FindMainVerbPart(context, p);
        VariantPart *f = FindAuxiliaryPart(context, p);
        VariantPart *modal = FindDoOrModalPart(context, p);
        VariantPart *anchor = nullptr;
        if (!hostVerb) {
            anchor = p->Part(0);
        } else if (!open || IsHaveTo(context, g, p) != 0) {
            // The first helper found is preferred, so the adverb is placed by the auxiliary, then
            // the modal, and by the main verb only when both are missing.
            anchor = f != nullptr ? f : modal != nullptr ? modal : e;
        } else {
            const VariantPart *head = clauses::GetPreferredPart(context, FindGroupVerb(context, g));
            const bool emptyHead = head != nullptr && std::strcmp(head->text, "@") == 0;
            // With the verb last in the group, or the group's verb rendered as "@", the main verb
            // part is the anchor; otherwise it is the host's first part.
            anchor = l == v0 || emptyHead ? e : p->Part(0);
        }
        if (anchor == nullptr)
            return false;
        // q is the helper that stands apart from the main verb, auxiliary before modal; with no
        // such helper it is e itself, possibly null.
        const VariantPart *q = f != nullptr && f != e           ? f
                               : modal != nullptr && modal != e ? modal
                                                                : e;
        const std::string place = text + " ";
        const std::string after = SkipTagChars(context, anchor->text);
        // A host that is no verb takes the adverb in place of an "@". Otherwise the text goes in
        // front of the verb phrase's first item, in the variant of the same number.
        if (!hostVerb) {
            if (after == "@")
                SetTextAfterTags(context, *anchor, place);
            else if (Term *front = clauses::ItemAt(context, PhraseStart(context, l)))
                front->PrependToVariant(i, place.c_str());
            return true;
        }
        const bool z = AfterVerb(*p, anchor, q, e, modal);
        bool intoText = false;
        // A host other than v0 without a separate helper has the adverb written straight into the
        // anchor's text.
        if (t != v0 && (q == nullptr || q == e)) {
            intoText = true;
        } else {
            // A form of "be" is kept whole so that the adverb follows it as its own part, as in
            // "is often".
            const bool be = anchor->paradigm != kLiteralParadigm &&
                            anchor->paradigm == VerbBase() + kBeParadigmOffset;
            // An anchor that is itself the be or modal part is left whole too, unless its text
            // holds a blank and so can be split between its words.
            intoText =
                !be && !z &&
                (anchor != FindBeOrModalPart(context, p) || after.find(' ') != std::string::npos);
        }
        if (intoText) {
            // With "has" as the auxiliary of "has eaten", the adverb "often" gives "has often
            // eaten": substr(3 + 1) skips the word and its blank. The size test keeps that start
            // inside the string when the auxiliary is the entire text.
            const std::string auxiliary = GetAuxiliaryWord(context, after.c_str());
            if (!auxiliary.empty() && after.size() > auxiliary.size())
                SetTextAfterTags(context, *anchor,
                                 auxiliary + " " + place + after.substr(auxiliary.size() + 1));
            else if (after == "@")
                SetTextAfterTags(context, *anchor, place);
            else
                SetTextAfterTags(context, *anchor, place + after);
            return true;
        }
        // Away from the end, a frequency adverb goes right behind the anchor. Other adverbs go by
        // the main verb: with e at index 1, a separate helper puts the new part at 1, ahead of e,
        // and no helper puts it at 2, behind e.
        const std::int16_t at = IndexOf(*p, anchor);
        const std::int16_t ei = IndexOf(*p, e);
        // A part that ends the variant holds the adverb alone: a blank after it would stand
        // before the punctuation that follows ("He ate well.").
        if (at == p->Count() - 1)
            InsertLiteralPart(*p, p->Count(), text);
        else if (IsFrequencyAdverb(context, text.c_str()) != 0)
            InsertLiteralPart(*p, P16(at + 1), place);
        else if (ei >= 0)
            InsertLiteralPart(*p, q != nullptr && q != e ? ei : P16(ei + 1), place);
        else
            InsertLiteralPart(*p, p->Count(), text);
        return true;
    }
};

// Whether the text R (a say verb's first part) ends in the word: R is the word, or its last
// blank begins the first " word" in it.
bool EndsInWord(std::string_view r, std::string_view word) {
    // For the word "say", "to say" passes, as both searches give 2; "say so" fails, since " say"
    // is not in it. The last word need only begin with the given one, so "to says" passes too.
    if (r == word)
        return true;
    const std::size_t blank = r.rfind(' ');
    const std::string spaced = " " + std::string(word);
    const std::size_t first = r.find(spaced);
    return blank != std::string_view::npos && first == blank;
}

// The say-verb part of the variant, null when it renders none.
VariantPart *SayVerbPart(TranslationContext &context, std::int16_t item, TranslationVariant *p,
                         bool anyPart) {
    // The preposition reader merges the variant's loose literal parts: the parts are taken
    // after it.
    const char *behind = SkipLeadingPreposition(context, item, p);
    const std::string r = behind == nullptr ? std::string() : std::string(behind);
    VariantPart *m = FindMainVerbPart(context, p);
    // Only RenderSayVerb asks for this fallback to the last literal part; IsSayVerb insists on a
    // main verb part.
    if (m == nullptr && anyPart)
        m = clauses::FindLastPartOfClass(context, kLiteralParadigm, p);
    if (m == nullptr)
        return nullptr;
    const std::int16_t base = VerbBase();
    // Inflected parts hold only a stem, so they are matched by paradigm together with "sa" or
    // "sp"; a literal part must show the full word.
    if ((m->paradigm == base + 8 && EndsInWord(r, "sa")) ||
        (m->paradigm == base + 47 && EndsInWord(r, "sp")) ||
        (m->paradigm == kLiteralParadigm && (EndsInWord(r, "say") || EndsInWord(r, "speak"))))
        return m;
    // "point" counts as a say verb only with "out" as its trailing preposition, as in "point out".
    if (m->paradigm == base + 1 && (r.rfind("point", 0) == 0 || EndsInWord(r, "point")) &&
        HasTrailingPreposition(context, item) != 0) {
        const char *trailing = GetTrailingPreposition(context, item, p);
        if (trailing != nullptr && std::strcmp(SkipTagChars(context, trailing), "out") == 0)
            return m;
    }
    return nullptr;
}

// Accepts "to" and "to him" but not "today": the third character must be the end or a blank. It
// can be read because the first two have already matched.
bool BeginsWithTo(TranslationContext &context, const VariantPart *part) {
    const char *text = SkipTagChars(context, part->text);
    return std::strncmp(text, "to", 2) == 0 && (text[2] == 0 || text[2] == ' ');
}

} // namespace

// Although it reads as a test, this merges literal parts in all the term's variants, so a phrase
// such as "a lot" can be compared as one text. The preferred part is fetched only afterwards. The
// match is exact: "a lot of" gives 0.
std::int16_t IsFixedAdverbTranslation(TranslationContext &context, std::int16_t item) {
    Term *term = clauses::ItemAt(context, item);
    if (term == nullptr)
        return 0;
    for (std::int16_t i = 0; i < term->GetCount(); ++i)
        MergeLiteralParts(context, term->Variant(i));
    const VariantPart *head = clauses::GetPreferredPart(context, item);
    if (head == nullptr || head->paradigm != kLiteralParadigm)
        return 0;
    const std::string_view text = SkipTagChars(context, head->text);
    return text == "today" || text == "tomorrow" || text == "yesterday" || text == "a lot" ? 1 : 0;
}

// Returns 0 when the adverb has been placed and 1 when it has not, the reverse of
// PlaceAdverbInVerbGroup. A non-null h names the adverb variant to take the text from, instead of
// the preferred one.
std::int16_t InsertAdverbIntoVerbGroup(TranslationContext &context, std::int16_t g, std::int16_t c,
                                       TranslationVariant *h) {
    const std::int16_t s0 = StartOfGroup(context, g);
    const std::int16_t l = EndOfGroup(context, g);
    const std::int16_t a = EndOfGroup(context, c);
    if (clauses::ItemAt(context, l) == nullptr || clauses::ItemAt(context, a) == nullptr)
        return 1;
    const std::int16_t k = GetVerbFormKind(context, l, Code(context, l, 3));
    std::int16_t v0 = FindGroupVerb(context, g);
    if (v0 < 1 || clauses::HasEmptyTranslation(context, v0) != 0)
        v0 = l;
    const TranslationVariant *preferred = clauses::GetPreferredVariant(context, v0);
    const VariantPart *fa = FindAuxiliaryPart(context, preferred);
    const VariantPart *da = FindDoOrModalPart(context, preferred);
    const VariantPart *ma = FindMainVerbPart(context, preferred);
    const bool haveTo = IsHaveTo(context, g, clauses::GetPreferredVariant(context, l)) != 0;
    // The last item is the host unless the rendering is "have to", or the form kind is 0, 1 or 4
    // and the preferred variant has no helper apart from its main verb; then the group's verb is.
    std::int16_t t = l;
    if ((k == 0 || k == 1 || k == 4) && (fa == nullptr || fa == ma) && (da == nullptr || da == ma))
        t = v0;
    else if (haveTo)
        t = v0;
    Term *host = clauses::ItemAt(context, t);
    if (host == nullptr)
        return 1;
    bool open = !haveTo;
    if (t < s0) {
        open = false;
    } else if (k == 0) {
        const VariantPart *first = host->GetVariantPart(0, 0);
        const std::string text = first == nullptr ? "" : SkipTagChars(context, first->text);
        if (text == "to" || text.rfind("to ", 0) == 0)
            open = false;
    }
    const std::int16_t count = host->GetCount();
    TranslationVariant *x = h != nullptr ? h : clauses::GetPreferredVariant(context, a);
    AdverbScene scene{context, g, c, l, a, v0, t, open, TakeAdverbText(context, a, x)};
    const bool hostVerb = Has(context, t, Reading::V);
    for (std::int16_t i = 0; i < count; ++i) {
        if (scene.text.empty()) {
            if (i == 0)
                return 1;
            continue;
        }
        // A failure at the first variant means nothing was written. At a later one the adverb
        // already stands in an earlier variant, so it counts as placed.
        if (!scene.Place(i, *host, hostVerb))
            return i == 0 ? 1 : 0;
    }
    return 0;
}

// Returns 1 when the adverb is dealt with, whether moved or emptied, and 0 when it stays where it
// is.
std::int16_t PlaceAdverbInVerbGroup(TranslationContext &context, std::int16_t g, std::int16_t,
                                    std::int16_t limit) {
    const std::int16_t l = EndOfGroup(context, g);
    if (clauses::ItemAt(context, l) == nullptr)
        return 0;
    const std::int16_t c = FindAdverbGroupInPhrase(context, l, limit);
    // Only a lone adverb is moved: its group has one item, and the adverb run starting at c must
    // end there.
    if (c < 1 || StartOfGroup(context, c) != EndOfGroup(context, c) ||
        FindAdverbRunEnd(context, c, limit) != c)
        return 0;
    const std::int16_t a = EndOfGroup(context, c);
    const std::int16_t tense = GetVerbTense(context, l, Code(context, l, 3));
    // The variants are narrowed before the rendering tests below, since they look at what is left.
    if (Code(context, a, 0) == 'd' && ChooseAdverbRenderings(context, l, a, tense))
        return 1;
    if (IsAmbiguous(context, a) != 0) {
        // With one of these letters in code[11] the ambiguity is left standing and the adverb
        // stays. Otherwise the D reading is fixed, and code[0] is read afresh below.
        if (CodeIn(context, a, 11, "DISPAF"))
            return 0;
        KeepReadingD(context, a);
    }
    const std::int16_t verb = FindGroupVerb(context, g);
    TranslationVariant *only = nullptr;
    // All conditions together select the \xAA variant as the sole source of the text. A non-null
    // result also implies a valid verb position, which the code change after insertion relies on.
    if (verb >= 1 && Code(context, verb, 27) == 'N' && CodeIn(context, a, 24, "-W") &&
        Has(context, a, Reading::D) && Code(context, a, ReadingOffsetD(context, a, 1)) == 'a')
        only = clauses::FindVariantByLeadChar(context, a, "\xAA", 0);
    // A movable adverb has a rendering that is neither empty nor fixed like "yesterday", and one
    // of three code marks. A pronoun before the verb further restricts it to a short adverb.
    const bool moves = Code(context, a, 0) == 'd' && FindAdverbRunEnd(context, c, limit) == c &&
                       clauses::HasEmptyTranslation(context, a) == 0 &&
                       IsFixedAdverbTranslation(context, a) == 0 &&
                       (Code(context, a, 4) == 'a' || CodeIn(context, a, 5, "ez") ||
                        Code(context, a, 23) == '+') &&
                       (!PronounBeforeVerb(context, l) || IsShortAdverb(context, a));
    if (moves && InsertAdverbIntoVerbGroup(context, g, c, only) == 0) {
        if (only == nullptr)
            return 1;
        // Lowering 'N' to 'n' stops the selection above from applying to this verb a second time.
        if (Code(context, verb, 27) == 'N')
            SetCode(context, verb, 27, 'n');
        RenderOnly(context, c);
        return 1;
    }
    // An adverb that stays has the verb phrase's end recorded under its own position; the bounds
    // test protects the array.
    if (a >= 1 && a <= clauses::kMaxItemPosition)
        context.clauses.phraseEnd[static_cast<std::size_t>(a)] =
            FindVerbPhraseEnd(context, l, limit);
    return 0;
}

std::int16_t IsSayVerb(TranslationContext &context, std::int16_t item) {
    Term *term = clauses::ItemAt(context, item);
    for (std::int16_t i = 0; term != nullptr && i < term->GetCount(); ++i) {
        TranslationVariant *p = term->Variant(i);
        const VariantPart *m = SayVerbPart(context, item, p, false);
        if (m == nullptr)
            continue;
        const std::int16_t at = IndexOf(*p, m);
        // A say part that ends its variant has nothing after it to test, so that variant does not
        // count.
        if (at + 1 >= p->Count())
            continue;
        const VariantPart *next = p->Part(P16(at + 1));
        // A following part counts if it is inflected or begins with "to"; any other literal part
        // leaves the decision to the next variant.
        if (next->paradigm != kLiteralParadigm || BeginsWithTo(context, next))
            return 1;
    }
    return 0;
}

// Ensures a "to" right behind the say part of every variant that has one: "say" alone becomes
// "say", "to", and a different following part is pushed back by one.
void RenderSayVerb(TranslationContext &context, std::int16_t item) {
    Term *term = clauses::ItemAt(context, item);
    for (std::int16_t i = 0; term != nullptr && i < term->GetCount(); ++i) {
        TranslationVariant *p = term->Variant(i);
        const VariantPart *m = SayVerbPart(context, item, p, true);
        if (m == nullptr)
            continue;
        const std::int16_t at = IndexOf(*p, m);
        if (at + 1 >= p->Count()) {
            InsertLiteralPart(*p, p->Count(), "to");
            continue;
        }
        const VariantPart *next = p->Part(P16(at + 1));
        // An existing "to" is left alone, so a repeated call does not double it.
        if (next->paradigm == kLiteralParadigm && BeginsWithTo(context, next))
            continue;
        InsertLiteralPart(*p, P16(at + 1), "to");
    }
}

} // namespace fexlat
