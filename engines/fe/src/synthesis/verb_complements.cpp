/*
 * Renders a French infinitive group in English and adjusts the words that link it to its governor.
 * RenderVerbComplements fills one ComplementScene with item positions and verb features, settles
 * which preposition applies, and then takes one path: WithoutVerb, ParType, Merge, or a row of
 * marking steps that ends in ComplementCode. The paths work by changing the scene's features and
 * the codes and variants of the items. Changes to the features must come before
 * BuildEnglishVerbGroup is called, because that call turns them into English forms.
 */
#include "synthesis/verb_complements.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/item_compatibility.h"
#include "clauses/variant_access.h"
#include "clauses/word_order_moves.h"
#include "data_files.h"
#include "keep_readings.h"
#include "readings.h"
#include "syntax/clause_spans.h"
#include "syntax/clitic_objects.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_agreement.h"
#include "syntax/group_scans.h"
#include "syntax/item_features.h"
#include "syntax/rule_helpers.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/adverb_placement.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/negation.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/tag_chars.h"
#include "synthesis/verb_group.h"

#include <cstring>
#include <memory>
#include <string>

namespace fexlat {

namespace {

using clauses::Code;
using clauses::CodeIn;
using clauses::EndOfGroup;
using clauses::GroupOfItem;
using clauses::InSet;
using clauses::P16;
using clauses::SetCode;
using clauses::StartOfGroup;
using feframework::kLiteralParadigm;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;
using syntax::PhraseEnd;
using syntax::PhraseStart;
using synthesis::AddInFront;
using synthesis::BeParadigm;
using synthesis::DropMarked;
using synthesis::HasMarked;
using synthesis::KeepMarked;
using synthesis::Single;
using synthesis::VerbBase;

Term *TermOf(TranslationContext &context, std::int16_t x) {
    return clauses::ItemAt(context, x);
}

// A part in front of every variant of the item.
void Front(TranslationContext &context, std::int16_t x, std::int16_t paradigm,
           std::int16_t formCode, const char *text) {
    if (Term *term = TermOf(context, x))
        term->AddPartToAllVariants(paradigm, formCode, text, 0);
}

// A new last variant of the item of one part.
void AppendVariant(TranslationContext &context, std::int16_t x, std::int16_t paradigm,
                   std::int16_t formCode, const char *text) {
    Term *term = TermOf(context, x);
    if (term == nullptr)
        return;
    // The unique_ptr owns the variant until Add returns an index. When the part cannot be appended
    // or Add refuses, the variant is freed here instead of being released.
    std::unique_ptr<TranslationVariant> variant(new (std::nothrow) TranslationVariant());
    if (variant != nullptr && variant->AppendPart(text, paradigm, formCode) &&
        term->Add(variant.get()) >= 0)
        variant.release();
}

bool VerbOrAdjectiveReading(TranslationContext &context, std::int16_t x) {
    return Has(context, x, Reading::V) || Has(context, x, Reading::E);
}

// The text of the item's preferred rendering, its parts joined with blanks, without tags.
std::string RenderingText(TranslationContext &context, std::int16_t x) {
    TranslationVariant *variant = clauses::GetPreferredVariant(context, x);
    if (variant == nullptr)
        return {};
    // Both helpers get the item's own variant, not a copy. The part count is read after the merge
    // because merging may change it.
    MergeLiteralParts(context, variant);
    if (variant->Count() >= 2)
        clauses::FreezeVariantForms(context, variant);
    std::string text;
    for (std::int16_t k = 0; k < variant->Count(); ++k) {
        const char *part = SkipTagChars(context, variant->Part(k)->text);
        // A part with nothing left after its tags adds no blank: "^in", "" and "front" give "in
        // front".
        if (!text.empty() && *part != 0)
            text += ' ';
        text += part;
    }
    return SkipTagChars(context, text.c_str());
}

// Working state for one infinitive group, shared by the rendering steps. RenderVerbComplements
// fills the positions and features before it calls any of them, and the steps then pass results to
// each other through these fields and through the codes of the items.
struct ComplementScene {
    TranslationContext &context;
    std::int16_t gv;
    std::int16_t gi;
    std::int16_t gp;
    // Last item of group gv, or 0 when there is no such group or that position holds no Term; 0
    // sends the infinitive to WithoutVerb.
    std::int16_t v = 0;
    std::int16_t i = 0;
    // First item of the infinitive group, the place where "to" or a moved preposition is put in
    // front.
    std::int16_t s = 0;
    // Last item of the preposition group gp, 0 when there is none. It is filled in later if the
    // phrase turns out to start with a preposition.
    std::int16_t h = 0;
    // The verb that FindGroupVerb reports for the infinitive group, or i when it reports none. It
    // differs from i in a compound form, where the auxiliary is an item of its own.
    std::int16_t fv = 0;
    std::int16_t number = 0;
    std::int16_t gender = 0;
    VerbFeatures f{};
    // Set when the word before the infinitive calls for the -ing form; B then goes through A
    // instead of C.
    bool participle = false;

    // Start of the infinitive's phrase, or s when none is recorded. It is looked up on each call
    // because RenderVerbComplements and Merge write the phraseStart table while the scene is in
    // use.
    std::int16_t P() const {
        const std::int16_t p = PhraseStart(context, i);
        return p >= 1 ? p : s;
    }
    unsigned char V(int k) const { return Code(context, v, k); }

    // Builds the group from f as it stands now, so number, gender and features have to be final
    // before the call. The 1 it returns is the "rendered" answer that the paths pass on.
    std::int16_t C() {
        BuildEnglishVerbGroup(context, gi, number, gender, f);
        return 1;
    }
    // The -ing ending of a path. Form kind 4 makes ChooseAuxiliaryForm pick "being" or form code
    // 5, and the '1' in code 3 leaves the same form on the item for later readers such as
    // GetVerbFormKind.
    std::int16_t A() {
        f.formKind = 4;
        SetCode(context, i, 3, '1');
        return C();
    }
    // The participle ending of a path: form kind 2 gives "been" or form code 4. Code 3 is taken
    // from code 4 when the item has a gender; with gender 0 it becomes 'a'.
    std::int16_t D() {
        f.formKind = 2;
        SetCode(context, i, 3, gender != 0 ? Code(context, i, 4) : 'a');
        return C();
    }
    std::int16_t B() { return participle ? A() : C(); }

    // An infinitive with code 23 'E' stays without "to"; BuildEnglishVerbGroup gives such a group
    // the forms of ChooseBeenBeing instead.
    void ToInFront() {
        if (Code(context, i, 23) != 'E')
            AddInFront(context, s, "to");
    }

    // The French preposition item becomes the English word, or the word goes before the
    // infinitive.
    void PrepositionGets(const char *word) {
        if (Has(context, P(), Reading::P))
            Single(context, P(), word);
        else if (Code(context, i, 23) != 'E')
            AddInFront(context, s, word);
    }

    // The preposition is either an item of its own, whose rendering becomes "@", or part of the
    // rendering of the phrase's first item, from which it is stripped. "@" is the text this code
    // gives an item whose words moved elsewhere or are not wanted.
    void DropPreposition() {
        if (Has(context, P(), Reading::P))
            Single(context, P(), "@");
        else
            StripLeadingPrepositions(context, P());
    }

    std::int16_t WithoutVerb();
    std::int16_t ParType();
    std::int16_t Merge();
    void QueClause();
    void LinkMarks();
    void CliticGovernment();
    void InvertedSubject();
    std::int16_t ComplementCode();
};

// Renders an infinitive that no verb governs. After a preposition, code 5 of item h decides: '1'
// or 'a' puts "to" in front, '2' or 'k' adds nothing, '3' or 'n' asks for the -ing form, and '4'
// asks for the -ing form of "have" before the verb. Without a preposition the infinitive gets
// "to", except in imperative mode.
std::int16_t ComplementScene::WithoutVerb() {
    const std::int16_t p = P();
    if (gp >= 1 && Has(context, h, Reading::P)) {
        switch (Code(context, h, 5)) {
        case '1':
        case 'a':
            AddInFront(context, s, "to");
            break;
        case '2':
        case 'k':
            break;
        case '3':
        case 'n':
            participle = true;
            break;
        case '4':
            if (Has(context, p, Reading::P))
                Single(context, p, "@");
            // Unless the verb already renders with an auxiliary part, "ha" in the paradigm of
            // "have" becomes the first part. The participle flag then leads to A, which gives that
            // auxiliary its -ing form.
            if (FindAuxiliaryPart(context, clauses::GetPreferredVariant(context, fv)) == nullptr) {
                if (Term *term = TermOf(context, i))
                    term->AddPartAt(0, static_cast<std::int16_t>(VerbBase() + kHaveParadigmOffset),
                                    1, "ha", 0);
            }
            participle = true;
            break;
        default:
            // For the remaining codes the preposition gives way to "to", unless it has a "^"
            // rendering. That one is kept for the step below, which puts it before the infinitive.
            if (Has(context, p, Reading::P) && !HasMarked(context, p, "^")) {
                Single(context, p, "@");
                AddInFront(context, s, "to");
            }
            break;
        }
        if (Has(context, p, Reading::P) &&
            (HasMarked(context, p, "^") ||
             clauses::FindPartOfClass(context, p, clauses::kNoWordClass) != nullptr)) {
            if (p != StartOfGroup(context, gp))
                Single(context, p, "@");
            else
                KeepMarked(context, p, "^");
            // Before an -ing form the preposition stays in its own item. Otherwise its text moves
            // in front of s, and it has to be read before Single replaces the item's variants.
            if (participle)
                return A();
            const std::string text = RenderingText(context, p);
            AddInFront(context, s, text.c_str());
            Single(context, p, "@");
        }
        return B();
    }
    // In imperative mode the verb stays bare, so this test comes before both ways of adding "to".
    if (context.clauses.imperativeMode != 0)
        return C();
    // An item that renders as nothing takes "to" as its whole text; any other item gets "to "
    // written before its first variant, blank included.
    if (clauses::HasEmptyTranslation(context, s) != 0) {
        Single(context, s, "to");
        return C();
    }
    if (Term *term = TermOf(context, s))
        term->PrependToVariant(0, "to ");
    return B();
}

// Handles an infinitive after a preposition whose code 4 is 'e'. A match needs both the stem and
// the paradigm: "beg" alone could also be the verb "beg", while "beg" with paradigm base + 12 is
// "begin". When nothing matches the result is 0, which the caller returns as a refusal.
std::int16_t ComplementScene::ParType() {
    TranslationVariant *constructed = clauses::FindVariantByLeadChar(context, v, "%", 0);
    // A variant marked "%" comes from an earlier construction and is preferred to the dictionary
    // rendering.
    TranslationVariant *q =
        constructed != nullptr ? constructed : clauses::GetPreferredVariant(context, v);
    if (q == nullptr)
        return 0;
    const VariantPart *t = clauses::FindLastPartOfClass(context, clauses::VerbClass(), q);
    if (t == nullptr)
        return 0;
    const std::string text = SkipTagChars(context, t->text);
    const std::int16_t base = VerbBase();
    if (text == "beg" && t->paradigm == base + 12) {
        // "begin" takes "by" and the -ing form, as in "begin by saying". The "^" is a tag, so
        // readers that skip tags see plain "by".
        Single(context, P(), "^by");
        SetCode(context, fv, 1, 'Z');
        return A();
    }
    if ((text == "stop" && t->paradigm == base + 18) ||
        (text == "finish" && t->paradigm == base + 6)) {
        // The verb turns into the adverb "eventually". If the match came from the constructed
        // variant, that variant is emptied and reused; otherwise a new one is appended. In both
        // cases a later search for "%" can find the adverb.
        if (q == constructed) {
            // Part 0 is removed until the count reaches zero, as the parts move up after each
            // removal. This also removes the part t points to; the comparison text above is a
            // copy.
            while (q->Count() > 0)
                q->RemovePart(q->Part(0));
            q->AppendPart("%eventually", kLiteralParadigm, 0);
        } else {
            AppendVariant(context, v, kLiteralParadigm, 0, "%eventually");
        }
        Single(context, P(), "@");
        SetCode(context, fv, 1, 'Z');
        return D();
    }
    return 0;
}

// Folds the governing verb into the infinitive so that both read as one verb group. It notes the
// leading preposition of the governing verb, hands the verb's "%" renderings to fv, reduces v to
// "@", moves its marks to the infinitive and then repeats form codes and preposition on the
// coordinated infinitives. Both exits return 1.
std::int16_t ComplementScene::Merge() {
    const std::int16_t first = StartOfGroup(context, gv);
    const std::int16_t vForm = GetVerbFormKind(context, v, V(3));
    const bool participleForm = f.formKind == 1 || f.formKind == 4;
    std::string w;
    // A std::string cannot be built from a null pointer, so a missing preposition becomes the
    // empty text, which the loop below reads as nothing to repeat.
    const auto located = [&](std::int16_t x) {
        const char *at = LocatePreposition(context, x);
        return at == nullptr ? std::string() : std::string(at);
    };
    // The preposition is looked for at the start of gv first. For an -ing infinitive it may also
    // stand at the start of the phrase of v, and only there is it stripped at once.
    if (vForm == 0 && StartsWithPreposition(context, first) != 0) {
        w = located(first);
    } else if (participleForm && StartsWithPreposition(context, first) != 0) {
        w = located(first);
    } else if (participleForm) {
        const std::int16_t x = StartOfGroup(context, GroupOfItem(context, PhraseStart(context, v)));
        if (x >= 1 && StartsWithPreposition(context, x) != 0) {
            w = located(x);
            StripLeadingPrepositions(context, x);
        }
    }
    if (h >= 1)
        Single(context, h, "@");
    StripLeadingPrepositions(context, s);
    // Keeps the first word only: "of going" becomes "of". Without a blank, find returns npos and
    // the whole text stays.
    w = w.substr(0, w.find(' '));
    KeepMarked(context, v, "%");
    if (clauses::JoinTranslation(context, v, fv) != 0) {
        Term *from = TermOf(context, v);
        Term *to = TermOf(context, fv);
        // An empty rendering would otherwise stay in front of the variants moved in below, so it
        // goes first.
        if (to != nullptr && clauses::HasEmptyTranslation(context, fv) != 0 && to->GetCount() > 0)
            to->RemoveVariant(to->Variant(0));
        // Moves the variants one at a time: copy, add, then remove the original. Taking variant 0
        // and removing it on each pass is what ends the loop.
        while (from != nullptr && to != nullptr && from->GetCount() > 0) {
            TranslationVariant *variant = from->Variant(0);
            std::unique_ptr<TranslationVariant> copy(new (std::nothrow)
                                                         TranslationVariant(*variant));
            if (copy != nullptr && to->Add(copy.get()) >= 0)
                copy.release();
            from->RemoveVariant(variant);
        }
    } else if (const VariantPart *head = clauses::GetPreferredPart(context, v)) {
        const std::string text = SkipTagChars(context, head->text);
        Front(context, fv, head->paradigm, head->formCode, text.c_str());
    }
    // From here v is only a carrier of codes. Its text is taken last, because the steps above
    // still read its renderings.
    Single(context, v, "@");
    SetCode(context, v, 5, '7');
    // The merged infinitive's phrase now starts where the phrase of v does. The bound guards the
    // table, which has no slot for higher positions.
    if (i <= clauses::kMaxItemPosition)
        context.clauses.phraseStart[static_cast<std::size_t>(i)] = PhraseStart(context, v);
    SetCode(context, v, 8, Code(context, i, 8));
    SetCode(context, v, 9, Code(context, i, 9));
    const std::int16_t verbOfGv = FindGroupVerb(context, gv);
    const std::int16_t verbOfGi = FindGroupVerb(context, gi);
    // The 'n' or 'N' mark in code 27 moves to the infinitive's verb and is cleared on the old one,
    // so that it does not count twice.
    if (verbOfGv >= 1 && CodeIn(context, verbOfGv, 27, "nN")) {
        if (verbOfGi >= 1)
            SetCode(context, verbOfGi, 27, Code(context, verbOfGv, 27));
        SetCode(context, verbOfGv, 27, '0');
    }
    SetCode(context, i, 1, 'Y');
    SetCode(context, v, 19, 'F');
    const clauses::ClauseWorkspace &ws = context.clauses;
    // A clause lies between boundary currentClause - 1 and boundary currentClause. The first
    // clause has no boundary before it, hence 0.
    const std::int16_t opening = ws.currentClause >= 1
                                     ? clauses::BoundaryAt(context, ws.currentClause - 1)
                                     : std::int16_t{0};
    const std::int16_t closing = clauses::BoundaryAt(context, ws.currentClause);
    feframework::CPointerArray *list = CollectConjuncts(context, i, opening, closing, 0);
    if (list == nullptr)
        return 1;
    // Both searches answer -1 for "not found". They run once before the loop because the loop
    // itself adds to the lists they search.
    const bool candidate = clauses::FindPredicateCandidate(context, v) != -1;
    const bool assigned = clauses::FindAssignedPredicate(context, v) != -1;
    for (std::int16_t j = 1; j <= list->GetCount(); ++j) {
        // lexColl counts from 0 and item positions from 1, hence the + 1.
        const std::int16_t g =
            GroupOfItem(context, P16(context.lexColl->IndexOf(list->GetItem(j)) + 1));
        if (g < 1)
            continue;
        const std::int16_t l = EndOfGroup(context, g);
        if (candidate) {
            clauses::AddPredicateCandidate(context, l);
            if (assigned)
                clauses::AddAssignedPredicate(context, l);
        }
        // Items of class 0xEE or 0xEF keep their class. The others take the class of v, and code 4
        // is filled in only where it is still '0'.
        if (!CodeIn(context, l, 0, "\xEE\xEF"))
            SetCode(context, l, 0, V(0));
        if (V(4) != '0' && Code(context, l, 4) == '0')
            SetCode(context, l, 4, V(4));
        SetCode(context, l, 3, V(3));
        if (V(3) == '1') {
            // The copy is switched to form kind 4 so that the scene's own features stay unchanged
            // for the next infinitive.
            VerbFeatures g4 = f;
            g4.formKind = 4;
            BuildEnglishVerbGroup(context, g, number, gender, g4);
        }
        SetCode(context, l, 1, 'Y');
        // Each coordinated infinitive repeats the preposition. Any preposition already there is
        // stripped first so that it does not appear twice.
        if (!w.empty()) {
            const std::int16_t start = StartOfGroup(context, g);
            StripLeadingPrepositions(context, start);
            AddInFront(context, start, w.c_str());
        }
    }
    // The list came from CollectConjuncts and has to be given back on every way out once it is not
    // null.
    DeleteConjunctList(context, list);
    return 1;
}

// Renders a "que" of restriction that stands before the infinitive as "only" and replaces the
// verb's constructed renderings with a form of "be". If no such item lies between the start of the
// verb's phrase and the infinitive's phrase, nothing changes.
void ComplementScene::QueClause() {
    const std::int16_t from = PhraseStart(context, EndOfGroup(context, gv));
    const std::int16_t q = FindNegationOrQueItem(context, from, P16(P() - 1), gv);
    if (q < 1 || IsQueItem(context, q) == 0)
        return;
    // KeepMarked keeps the renderings tagged 0xAA, so one has to be added first when the item has
    // none.
    if (!HasMarked(context, q, "\xAA"))
        AddOnlyVariant(context, q);
    KeepMarked(context, q, "\xAA");
    if (Has(context, q, Reading::D)) {
        SetCode(context, q, 0, 'd');
        SetCode(context, q, 1, 'Q');
        SetCode(context, q, 24, '+');
    } else {
        KeepReadingD(context, q);
    }
    DropMarked(context, v, "%");
    AppendVariant(context, v, BeParadigm(), 1, "%");
    // Code 5 '8' makes ComplementCode, where it reads code 5, drop the preposition and use the
    // -ing form.
    SetCode(context, EndOfGroup(context, gv), 5, '8');
}

// Writes the link mark into code 1 of fv: 'Y' without a preposition, and with one 'z', or 'Y' if
// the governor is a verb or adjective with code 5 in "myil". BuildHaveTo reads the mark, and
// RenderVerbComplements uses it to recognise an infinitive that is linked already.
void ComplementScene::LinkMarks() {
    if (h >= 1 || Code(context, P(), 0) == 'p') {
        unsigned char mark = 'z';
        if (VerbOrAdjectiveReading(context, v) && !InSet("pjz12345r", V(5)) && InSet("myil", V(5)))
            mark = 'Y';
        SetCode(context, fv, 1, mark);
        return;
    }
    SetCode(context, fv, 1, 'Y');
    if (V(6) != 'u' || !InSet("sS", V(25)))
        return;
    if (TranslationVariant *constructed = clauses::FindVariantByLeadChar(context, v, "%", 0))
        TermOf(context, v)->RemoveVariant(constructed);
    AppendVariant(context, v, BeParadigm(), 1, "+%");
    const unsigned char own = V(3);
    // These features are read from v, since the governing group is rebuilt here; f describes the
    // infinitive and must not be used.
    VerbFeatures vf;
    vf.person = GetItemPerson(context, v, own);
    vf.tenseClass = GetVerbTense(context, v, own);
    vf.formKind = GetVerbFormKind(context, v, own);
    vf.auxiliaryClass = GetAuxiliaryClass(context, v);
    BuildEnglishVerbGroup(context, gv, GetItemNumber(context, v, own),
                          GetItemGender(context, v, V(4)), vf);
    // 'F' leads ComplementCode to D, so the infinitive takes form kind 2 behind the new "be".
    SetCode(context, v, 5, 'F');
}

// Gives a verb with a clitic pronoun of kind 'c' the government codes 'a' and 0xE9. Codes already
// filled with something else stop the step before anything is written. A negative index means that
// the verb has no such position, and then 8 and 9 are used.
void ComplementScene::CliticGovernment() {
    if (V(25) != 'p' || !InSet("678x", V(5)) || HasCliticPronoun(context, v, 'c') == 0)
        return;
    const std::int16_t government = GetGovernmentCodeIndex(context, v);
    const std::int16_t preposition = GetGovernmentPrepositionIndex(context, v);
    if (government >= 0 && !InSet("a1279]{(0", Code(context, v, government)))
        return;
    if (preposition >= 0 && Code(context, v, preposition) != 0xE9 &&
        Code(context, v, preposition) != '0')
        return;
    SetCode(context, v, government >= 0 ? government : 8, 'a');
    SetCode(context, v, preposition >= 0 ? preposition : 9, 0xE9);
}

// Checks whether a clitic pronoun of kind 'd' is really the infinitive's subject. If it is, its
// person passes to group gi and the pronoun becomes "@". The tests all come before the first
// write, so an early return leaves items and features as they were.
void ComplementScene::InvertedSubject() {
    const std::int16_t c = FindCliticPronoun(context, i, 'd');
    if (c < 1 || CodeIn(context, i, 25, "sS") || !Has(context, v, Reading::V) ||
        Code(context, i, 12) == '0')
        return;
    const std::int16_t n = EndOfGroup(context, c);
    if (CanBeInvertedSubject(context, v, n) == 0)
        return;
    bool first = false;
    bool second = false;
    // For a one-item verb, code 24 tells which of the two classes it goes with; for a compound
    // form the class of the auxiliary fv does. With an auxiliary of class 0xEE the subject test is
    // made at once, so first stays false.
    if (fv == i) {
        first = Code(context, i, 24) == 0xEE;
        second = Code(context, i, 24) == 0xEF;
    } else if (Code(context, fv, 0) == 0xEE) {
        if (CanBeInvertedSubject(context, i, n) == 0)
            return;
    } else {
        second = Code(context, fv, 0) == 0xEF || HasClassEFOrPV(context, fv) != 0;
    }
    if ((first && CanBeInvertedSubject(context, i, n) == 0) ||
        (second && clauses::AreItemsInAgreement(context, i, n) != 0))
        return;
    std::int16_t g = v;
    // Climbs from v to its governors until one has an assigned predicate. It stops early where
    // there is no governor, where the governor is the same item, or where it is neither verb nor
    // adjective. The step limit ends the climb if groups govern each other in a circle.
    for (int steps = 0;
         steps < clauses::kMaxItemPosition && clauses::FindAssignedPredicate(context, g) == -1;
         ++steps) {
        const std::int16_t up = FindGoverningGroup(context, g);
        const std::int16_t last = up >= 1 ? EndOfGroup(context, up) : std::int16_t{0};
        if (last < 1 || last == g || !VerbOrAdjectiveReading(context, last))
            break;
        g = last;
    }
    const std::int16_t cg = FindCliticPronoun(context, g, 'd');
    const std::int16_t a = cg >= 1 ? EndOfGroup(context, cg) : std::int16_t{0};
    // Person and number may each fit either the verb g or its own clitic a, but both have to fit
    // somewhere.
    const bool persons = clauses::ArePersonsCompatible(context, n, g) != 0 ||
                         (a >= 1 && clauses::ArePersonsCompatible(context, n, a) != 0);
    const bool numbers = clauses::AreNumbersCompatible(context, n, g, ' ') != 0 ||
                         (a >= 1 && clauses::AreNumbersCompatible(context, n, a, ' ') != 0);
    if (!persons || !numbers)
        return;
    // The pronoun's person is read before its variants and codes are overwritten.
    SetGroupPerson(context, gi, GetItemPerson(context, n, Code(context, n, 3)), 0);
    Single(context, n, "@");
    SetCode(context, n, 0, 'k');
    SetCode(context, n, 4, 'x');
    SetCode(context, i, 25, 's');
    f.auxiliaryClass = 1;
}

// Picks the link word and verb form from one code of v: code 8 for reading A or a code 1 of 0xE2,
// code 9 for reading N, code 5 otherwise. The first set that holds the code decides. For example
// '5' gives "from" and the -ing form, '6' gives "to", '7' the bare verb. Codes in none of the sets
// end at "to" below.
std::int16_t ComplementScene::ComplementCode() {
    const unsigned char k = V(1) == 0xE2 || Has(context, v, Reading::A) ? V(8)
                            : Has(context, v, Reading::N)               ? V(9)
                                                                        : V(5);
    const bool pp = Has(context, P(), Reading::P);
    constexpr struct {
        const char *codes;
        const char *word;
    } kWords[] = {{"1b", "in"},   {"2c", "of"},   {"3d", "for"},
                  {"4f", "with"}, {"5q", "from"}, {"\xEE", "at"}};
    for (const auto &row : kWords)
        if (InSet(row.codes, k)) {
            PrepositionGets(row.word);
            return A();
        }
    // A refusal also takes back the link mark that LinkMarks wrote, so the infinitive counts as
    // unlinked on the next call.
    const auto refused = [&] {
        SetCode(context, fv, 1, '0');
        return std::int16_t{0};
    };
    if (InSet("6aps", k)) {
        if (k == 's' && pp)
            return refused();
        if (pp)
            Single(context, P(), "@");
        ToInFront();
        return C();
    }
    if (InSet("7jkmt", k)) {
        if (k == 't' && pp)
            return refused();
        DropPreposition();
        return C();
    }
    if (InSet("8nzw", k)) {
        if (k == 'w' && pp)
            return refused();
        DropPreposition();
        return A();
    }
    if (k == 'F')
        return D();
    if (InSet("ilry", k))
        return C();
    if (pp)
        Single(context, P(), "@");
    // A noun that is no person, with a one-item infinitive that has no direct object, takes a
    // passive, as in "a book to be read". "be" is added here and "to" further down, and this order
    // puts "to" first.
    const int feature = f.auxiliaryClass;
    if (Has(context, v, Reading::N) && IsPersonItem(context, v) == 0 &&
        (feature == 2 || PrepositionIndexOfCode(Code(context, i, feature == 1 ? 15 : 7)) != -1) &&
        FindDirectObjectGroup(context, i) < 1 && Code(context, P(), 4) == 'a' && fv == i &&
        V(9) == '0') {
        if (feature != 2)
            Front(context, fv, BeParadigm(), 1, "");
        if (GetAuxiliaryClass(context, i) == 0)
            SetCode(context, i, 25, 'p');
    }
    // With these marks the infinitive follows without "to". Tense classes 1, 2 and 5 are the ones
    // FiniteChoice renders as present, with "shall" or "will", and with "should" or "would".
    const std::int16_t tense = GetVerbTense(context, v, V(3));
    if (V(18) == 'B' && V(0) == 0xEE && (tense == 1 || tense == 2 || tense == 5)) {
        SetCode(context, fv, 1, 'Y');
        SetCode(context, i, 19, 'E');
        return C();
    }
    AddInFront(context, s, "to");
    return B();
}

} // namespace

// Fills the scene, settles the preposition and picks the path. A result of 0 does not mean that
// nothing changed: the preposition search may already have moved phraseStart or narrowed the
// readings of an item.
std::int16_t RenderVerbComplements(TranslationContext &context, std::int16_t gv, std::int16_t gi,
                                   std::int16_t gp) {
    ComplementScene sc{context, gv, gi, gp};
    sc.i = EndOfGroup(context, gi);
    if (sc.i < 1 || TermOf(context, sc.i) == nullptr)
        return 0;
    sc.s = StartOfGroup(context, gi);
    sc.v = gv >= 1 ? EndOfGroup(context, gv) : std::int16_t{0};
    if (sc.v >= 1 && TermOf(context, sc.v) == nullptr)
        sc.v = 0;
    sc.h = gp >= 1 ? EndOfGroup(context, gp) : std::int16_t{0};
    sc.fv = FindGroupVerb(context, gi);
    if (sc.fv < 1)
        sc.fv = sc.i;
    const unsigned char at4 = Code(context, sc.i, 4);
    const unsigned char at3 = Code(context, sc.i, 3);
    sc.number = GetItemNumber(context, sc.i, at4);
    sc.gender = GetItemGender(context, sc.i, at4);
    sc.f.person = GetItemPerson(context, sc.i, at3);
    sc.f.tenseClass = GetVerbTense(context, sc.i, at3);
    sc.f.formKind = GetVerbFormKind(context, sc.i, at3);
    sc.f.auxiliaryClass = GetAuxiliaryClass(context, sc.i);
    const std::int16_t v = sc.v;
    // A 'Y' or 'z' left by an earlier call shows that the infinitive has its link. It is rendered
    // again only for the group that governs it, or for a verb or adjective whose code 6 is 'y' or
    // 'w'.
    if (v >= 1 && CodeIn(context, sc.fv, 1, "Yz") &&
        !(VerbOrAdjectiveReading(context, v) && CodeIn(context, v, 6, "yw")) &&
        FindGoverningGroup(context, sc.i) != gv)
        return 0;
    // The preposition before the infinitive, when the infinitive's phrase does not start with
    // one: the nearest group before it that is no bracket.
    if (Code(context, sc.P(), 0) != 'p' && sc.gp < 1) {
        // The group holding the boundary before the current clause is the lower limit, so the
        // search does not run on into earlier clauses.
        const std::int16_t c = context.clauses.currentClause;
        const std::int16_t floor = GroupOfItem(context, c >= 1 ? clauses::BoundaryAt(context, c - 1)
                                                               : clauses::BoundaryAt(context, 0));
        for (std::int16_t g = P16(GroupOfItem(context, sc.P()) - 1); g >= 1 && g >= floor; --g) {
            const std::int16_t last = EndOfGroup(context, g);
            if (clauses::IsBracketOrQuoteChar(context, Code(context, last, 0)) != 0)
                continue;
            if (Has(context, last, Reading::P))
                KeepReadingP(context, last);
            // Moving phraseStart makes P return the preposition from now on. The first group that
            // is no bracket ends the search, whether or not it is a preposition.
            if (CodeIn(context, last, 4, "ade") && sc.i <= clauses::kMaxItemPosition)
                context.clauses.phraseStart[static_cast<std::size_t>(sc.i)] =
                    StartOfGroup(context, g);
            break;
        }
    }
    // Read after the search because phraseStart may just have moved; gp and h are then brought in
    // line with it.
    const std::int16_t p = sc.P();
    if (sc.gp < 1 && Has(context, p, Reading::P)) {
        sc.gp = GroupOfItem(context, p);
        sc.h = EndOfGroup(context, sc.gp);
    } else if (sc.gp >= 1 && !Has(context, p, Reading::P)) {
        // A compound infinitive whose first item renders as nothing has no auxiliary to carry
        // "to". The mark 'E' holds "to" back and selects the forms of ChooseBeenBeing.
        if (sc.fv != sc.i && clauses::HasEmptyTranslation(context, sc.s) != 0 &&
            (Code(context, sc.i, 1) == 0xE2 || sc.f.auxiliaryClass == 2) &&
            FindAuxiliaryPart(context, clauses::GetPreferredVariant(context, sc.i)) == nullptr)
            SetCode(context, sc.i, 23, 'E');
    }
    if (v < 1)
        return sc.WithoutVerb();
    if (Code(context, p, 0) == 'p' && Code(context, p, 4) == 'e')
        return sc.ParType();
    const std::int16_t h = sc.h;
    // The preposition belongs to the government of v itself. Its English word replaces any older
    // "^" rendering and brings the -ing form; if there is no English word the preposition stays as
    // it is and C builds the group.
    if (h >= 1 && Has(context, h, Reading::P) && !CodeIn(context, h, 4, "ad") &&
        FindVerbGoverningComplement(context, v, h) != 0) {
        const std::int16_t at = GetGovernmentPrepositionIndex(context, v);
        const std::string english =
            at >= 0 ? EnglishPrepositionText(context, Code(context, v, at)) : std::string();
        if (!english.empty()) {
            DropMarked(context, h, "^");
            AppendVariant(context, h, kLiteralParadigm, 0, ("^" + english).c_str());
            SetCode(context, sc.fv, 1, 'Z');
            sc.participle = true;
        }
        return sc.B();
    }
    if (VerbOrAdjectiveReading(context, v) &&
        (h < 1 || Code(context, h, 0) != 'p' ||
         (Code(context, h, 4) == 'd' && IsVerbMarked2(context, v) != 0))) {
        if (sc.V(25) != 'p' && PrepositionIndexOfCode(Code(
                                   context, v, GetAuxiliaryClass(context, v) == 1 ? 15 : 7)) != -1)
            SetCode(context, v, 17, '!');
        // Merge ends the run, because it leaves v without text for the marking steps below. A
        // compound governing verb is not merged, as v then differs from the verb of its group.
        if ((IsVerbMarked2(context, v) != 0 || sc.V(5) == '9') &&
            GetAuxiliaryClass(context, v) == 0 && v == FindGroupVerb(context, gv) &&
            sc.V(27) != 'n')
            return sc.Merge();
        if (IsVerbMarked2(context, v) != 0) {
            DropMarked(context, v, "%");
        } else if (sc.V(6) == 'u' && (h < 1 || Code(context, h, 0) != 'p')) {
            const std::int16_t verbOfGv = FindGroupVerb(context, gv);
            if (verbOfGv >= 1 && Code(context, verbOfGv, 27) == 'N')
                sc.QueClause();
        }
    } else if (h >= 1 && Code(context, h, 0) == 'p' && !CodeIn(context, h, 4, "ad")) {
        return 0;
    }
    // The order counts: LinkMarks may set code 5 to 'F', CliticGovernment tests code 5 and may
    // fill the government codes, and InvertedSubject may change f. ComplementCode reads the
    // results of all three.
    sc.LinkMarks();
    sc.CliticGovernment();
    sc.InvertedSubject();
    if (IsVerbMarkedEF(context, v) != 0)
        RenderEnInfinitiveConstruction(context, gv, gi);
    return sc.ComplementCode();
}

// Finds the pronoun "en" of the verb, places it as an adverb, blanks it and gives the verb a new
// "%" rendering. The tests on both items are made here because the function can also be called
// from outside RenderVerbComplements.
void RenderEnInfinitiveConstruction(TranslationContext &context, std::int16_t gv, std::int16_t gi) {
    const std::int16_t v = EndOfGroup(context, gv);
    const std::int16_t i = EndOfGroup(context, gi);
    if (TermOf(context, v) == nullptr || TermOf(context, i) == nullptr ||
        IsVerbMarkedEF(context, v) == 0 || !Has(context, i, Reading::V) ||
        GetVerbFormKind(context, i, Code(context, i, 3)) != 0)
        return;
    const std::int16_t ps = PhraseStart(context, i);
    if (!Has(context, ps, Reading::P) || Code(context, ps, 4) != 'a')
        return;
    std::int16_t en = 0;
    // "en" is looked for before the verb with reading M first, then behind it up to the end of the
    // phrase with reading D. The first hit ends both loops.
    for (std::int16_t g = GroupOfItem(context, PhraseStart(context, v));
         g >= 1 && g < gv && en == 0; ++g) {
        const std::int16_t last = EndOfGroup(context, g);
        if (Has(context, last, Reading::M) && IsPronounEn(context, last) != 0)
            en = last;
    }
    const std::int16_t upTo = GroupOfItem(context, PhraseEnd(context, v));
    for (std::int16_t g = P16(gv + 1); en == 0 && g <= upTo; ++g) {
        const std::int16_t last = EndOfGroup(context, g);
        if (Has(context, last, Reading::D) && IsPronounEn(context, last) != 0)
            en = last;
    }
    if (en == 0)
        return;
    // The class becomes 'd' before the item is placed as an adverb, and its text is removed only
    // after the placing.
    if (!Has(context, en, Reading::D))
        SetCode(context, en, 0, 'd');
    PlaceAdverbInVerbGroup(context, gv, PhraseStart(context, v), PhraseEnd(context, v));
    Single(context, en, "@");
    DropMarked(context, v, "%");
    AppendVariant(context, v, static_cast<std::int16_t>(VerbBase() + 11), 1, "%c");
}

} // namespace fexlat
