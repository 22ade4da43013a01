// The actions of the adjective-group automaton. Each starts on the head H (the item the node
// has just tested) with its degree word, article or preposition right before it, chooses the
// readings and English variants of the group, joins or removes the words its rendering
// absorbs, and leaves the current item where the walk is to go on.
#include "adjective_groups.h"

#include "agreement.h"
#include "combine_variants.h"
#include "drop_readings.h"
#include "fe_context.h"
#include "homonyms/class_lexical_rules.h"
#include "homonyms/homonym_standins.h"
#include "items.h"
#include "keep_readings.h"
#include "noun_group_extent.h"
#include "reading_edits.h"
#include "readings.h"

#include "vocab32/text_routines.h"

#include <cstring>
#include <memory>
#include <new>

namespace fexlat {
namespace {

using feframework::kLiteralParadigm;
using feframework::kText86;
using feframework::Term;
using feframework::TranslationVariant;
using feframework::VariantPart;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using P = std::int16_t;

constexpr const char *kVariantMarkers = feframework::kMarkerSetBang;

bool TextIs(const VariantPart *part, const char *text) {
    return part != nullptr && std::strcmp(part->text, text) == 0;
}

P At(P p, int delta) {
    return static_cast<P>(p + delta);
}

// Keeps the variants with one of the markers; true when some had one.
bool Restrict(TranslationContext &context, P x, const char *markers) {
    Term *term = ItemAt(context, x);
    return term != nullptr && term->KeepVariantsWithMarker(markers) != 0;
}

void Drop(TranslationContext &context, P x, const char *markers) {
    if (Term *term = ItemAt(context, x))
        term->DropVariantsWithMarker(markers);
}

// The items behind x move down one place, so a caller whose head stood after x has to lower its
// own index as well.
void Remove(TranslationContext &context, P x) {
    if (ItemAt(context, x) != nullptr)
        context.lexColl->RemoveTerm(x);
}

// Inserts a copy of the Term at `from` so that it stands at `at`; false when it could not.
bool InsertCopy(TranslationContext &context, P from, P at) {
    // Positions count from 1 while InsertAt counts from 0; at = Count + 1 appends. When from
    // equals at, the copy stands in front of its source.
    const Term *source = ItemAt(context, from);
    if (source == nullptr || at < 1 || at > Count(context) + 1)
        return false;
    std::unique_ptr<Term> copy(new (std::nothrow) Term(*source));
    if (copy == nullptr || context.lexColl->InsertAt(At(at, -1), copy.get()) == 0)
        return false;
    // The collection owns the copy only once the insertion has succeeded; on failure the
    // unique_ptr still frees it.
    copy.release();
    return true;
}

// An adverb head that is no degree-taking adverb: it has a d reading, one reading, and a d
// feature 0 other than 'e', 'f', 'c' and '0'.
bool IsPlainAdverb(TranslationContext &context, P h) {
    return HasReadingD(context, h) != 0 && presyntax::IsUnambiguous(context, h) &&
           !InSet("efc0", ReadingFeatureD0(context, h));
}

bool NextIsJE(TranslationContext &context, P h) {
    return h < Count(context) && ReadingFeatureJ(context, At(h, 1), 1) == 'e';
}

// The variant choices of an adverb that joins its head (Q and R of the join).
struct AdverbChoice {
    P q = 0;
    P r = 0;
};

bool LeadsWithMarker(const VariantPart *part) {
    return part != nullptr && InSet(kVariantMarkers, static_cast<unsigned char>(part->text[0]));
}

// Picks two variant numbers in one pass, looking only at variants that start with a literal part.
// q prefers a first part containing '?', then the first unmarked variant; r takes the first
// unmarked one. Both fall back to 0, so they are usable as indices even when nothing qualified.
AdverbChoice ChooseAdverbVariants(TranslationContext &context, const Term &adverb, P h) {
    AdverbChoice choice{-1, -1};
    P plain = -1;
    for (P i = 0; i < adverb.Count(); ++i) {
        const VariantPart *first = adverb.GetVariantPart(i, 0);
        if (first == nullptr || first->paradigm != kLiteralParadigm)
            continue;
        // A later match overwrites an earlier one: with '?' in variants 0 and 2, q ends as 2. The
        // choice of r below keeps its first match instead.
        if (std::strchr(first->text, '?') != nullptr)
            choice.q = i;
        if (plain < 0 && !LeadsWithMarker(first))
            plain = i;
        // A variant led by this marker counts as unmarked for r when the head's e feature 3 is
        // 'b'.
        const bool e7 = static_cast<unsigned char>(first->text[0]) == 0xE7 &&
                        ReadingFeatureE3(context, h) == 'b';
        if (choice.r < 0 && (e7 || !LeadsWithMarker(first)))
            choice.r = i;
    }
    if (choice.q < 0)
        choice.q = plain;
    if (choice.q < 0)
        choice.q = 0;
    if (choice.r < 0)
        choice.r = 0;
    return choice;
}

// Adds the parts of the adverb variant to variant v of the head, each after the head's parts
// when postposing is allowed and it is a postposed degree word, else in front; order kept.
void AddAdverbParts(TranslationContext &context, Term &head, P v, P m, P adverbVariant,
                    int postpose, bool whole) {
    const Term *adverb = ItemAt(context, m);
    const TranslationVariant *source = adverb == nullptr ? nullptr : adverb->Variant(adverbVariant);
    if (source == nullptr || source->Count() == 0)
        return;
    // As a whole, the adverb's first part decides the side for all its parts.
    if (whole) {
        const bool after =
            postpose == 1 && IsPostposedDegreeWord(context, *source->Part(0), m, adverbVariant);
        if (after) {
            for (P j = 0; j < source->Count(); ++j)
                head.AddPartAt(v, source->Part(j)->paradigm, source->Part(j)->formCode,
                               source->Part(j)->text, 1);
            return;
        }
        const TranslationVariant *target = head.Variant(v);
        // A head variant of several parts whose first has this one verb paradigm keeps that part
        // in front, and the adverb goes in right behind it.
        const bool afterBe =
            target != nullptr && target->Count() > 1 &&
            target->PartParadigm(0) == static_cast<P>(edits::ParadigmBounds().verb + 70);
        // Walking backwards keeps the order, as each part goes in at the same place: A B added to
        // V H gives V B H, then V A B H.
        for (P j = source->Count(); j-- > 0;) {
            const VariantPart &part = *source->Part(j);
            if (afterBe)
                head.InsertPartAt(v, 1, part.paradigm, part.formCode, part.text);
            else
                head.AddPartAt(v, part.paradigm, part.formCode, part.text, 0);
        }
        return;
    }
    // Part by part: the postposed ones go after, the others in front, each group in order.
    P front = 0;
    // The counter front keeps the preposed parts in order. For parts A, B, C with B postposed and
    // head H, the steps are A H, A H B, A C H B.
    for (P j = 0; j < source->Count(); ++j) {
        const VariantPart &part = *source->Part(j);
        if (postpose == 1 && IsPostposedDegreeWord(context, part, m, adverbVariant)) {
            head.AddPartAt(v, part.paradigm, part.formCode, part.text, 1);
        } else {
            head.InsertPartAt(v, front, part.paradigm, part.formCode, part.text);
            ++front;
        }
    }
}

} // namespace

void DropDegreeVariants(TranslationContext &context, P &h) {
    if (HasReadingD(context, h) != 0 && presyntax::IsUnambiguous(context, h))
        Drop(context, h, "?\xA8");
    Drop(context, h, "\xAB\xAC");
    // Turns the mark a comparative gets ('q') into the one JoinIntensifier sets ('j').
    if (ReadingFeatureA3(context, h) == 'q')
        SetReadingFeatureA3(context, h, 'j');
}

void KeepComparativeVariants(TranslationContext &context, P &h) {
    Restrict(context, h, "\xAB");
    Drop(context, h, "\xAC");
}

// Uses the head's own comparative where the dictionary has one, else builds it with
// RenderAdjectiveDegree. On both ways the word at h - 1 is removed and h follows the head down.
// The early return leaves that word standing and h unchanged.
void RenderComparative(TranslationContext &context, P &h) {
    const P m = At(h, -1);
    const P b = At(h, -2);
    ForceAdjectiveReading(context, h);
    if (IsParticipleAfterAuxiliary(context, h) != 0 || IsPlainAdverb(context, h) ||
        CodeAt(context, m, 15) == '-' ||
        (h >= 3 && CodeAt(context, b, 28) == 'N' && CodeAt(context, m, 25) == 'W'))
        return;
    if (Restrict(context, h, "\xAB")) {
        // The dictionary's own comparative.
        Remove(context, m);
        h = m;
        SetDegreeMark(context, h, 'q');
        return;
    }
    if (IsAmbiguous(context, h) != 0)
        DropReadingV(context, h);
    Term *modifier = ItemAt(context, m);
    // FindVariantWithMarker counts from 1 and gives 0 for none, hence the k - 1 when the variant
    // is removed below.
    const int k = modifier == nullptr ? 0 : modifier->FindVariantWithMarker("\xAA");
    const bool split = k != 0 && CodeAt(context, m, 24) == '*';
    // With modifier M and head H the items become M H M'. The copy M' keeps just the marked
    // renderings, and M loses the one that was found.
    if (split && InsertCopy(context, m, At(h, 1))) {
        Term *copy = ItemAt(context, At(h, 1));
        copy->KeepVariantsWithMarker("\xAA");
        if (TranslationVariant *first = copy->Variant(0))
            first->RemovePart(first->Part(1));
        modifier->RemoveAt(static_cast<P>(k - 1));
    }
    // Has to come before the head is copied, so that the copy joined to the second half is already
    // in the comparative.
    RenderAdjectiveDegree(context, h, 1);
    if (split && ItemAt(context, At(h, 1)) != nullptr && InsertCopy(context, h, At(h, 2))) {
        // The second half of the split unit joins a copy of the head, and the joined
        // rendering becomes one more variant of the head, marked as that half.
        P joined = At(h, 2);
        // The items are now M H M' H'. The join of M' and H' should leave its result at h + 1, and
        // the position check below confirms this before anything is merged.
        BuildAdjectiveGroupText(context, At(h, 1), joined);
        Term *group = ItemAt(context, joined);
        Term *head = ItemAt(context, h);
        if (group != nullptr && head != nullptr && joined == At(h, 1)) {
            if (VariantPart *first = group->GetVariantPart(0, 0)) {
                char text[kText86 + 1] = {};
                vocab32::ConcatStringsMax("\xAA", first->text, text, kText86);
                vocab32::CopyStringMax(text, first->text, kText86);
            }
            if (group->Variant(0) != nullptr) {
                // The head takes over the variant when Add returns an index; otherwise the
                // unique_ptr frees it. The joined item is removed in both cases, having served as
                // a workplace only.
                std::unique_ptr<TranslationVariant> copy(
                    new (std::nothrow) TranslationVariant(*group->Variant(0)));
                if (copy != nullptr && head->Add(copy.get()) >= 0)
                    copy.release();
            }
            Remove(context, joined);
        }
    }
    // The '*' has to be carried over now, as the modifier that bears it is removed next.
    if (CodeAt(context, m, 24) == '*')
        presyntax::SetCodeAt(context, h, 24, '*');
    Remove(context, m);
    h = m;
}

void JoinComparativeModifier(TranslationContext &context, P &h) {
    const P m = At(h, -1);
    ForceAdjectiveReading(context, h);
    if (CodeAt(context, m, 15) == '-' || IsParticipleAfterAuxiliary(context, h) != 0 ||
        IsPlainAdverb(context, h))
        return;
    // Renderings marked '?' are preferred for the join. Without one, the marked variants go and
    // those of the literal paradigm are selected.
    if (!Restrict(context, m, "?")) {
        Drop(context, m, kVariantMarkers);
        if (Term *modifier = ItemAt(context, m))
            modifier->SelectVariantsWithParadigm(kLiteralParadigm);
    }
    if (IsAmbiguous(context, h) != 0)
        DropReadingV(context, h);
    BuildAdjectiveGroupText(context, m, h);
    // Set after the join, so that the mark lands on the joined item.
    SetDegreeMark(context, h, 'q');
}

void RenderSuperlativeWithArticle(TranslationContext &context, P &h) {
    const P m = At(h, -1);
    ForceAdjectiveReading(context, h);
    // The item at h - 2 is still needed here for gender and number; the code below may recode or
    // remove it.
    SelectVariantsByGenderNumber(context, At(h, -2), h, 0);
    RenderAdjectiveDegree(context, h, 2);
    if (ItemAt(context, m) == nullptr)
        return;
    Remove(context, m);
    h = m;
    // With the degree word gone, this is the item that stood two places before the head: for h = 3
    // the word at 2 is removed, h becomes 2 and a is 1.
    const P a = At(h, -1);
    if (ItemAt(context, a) == nullptr)
        return;
    const unsigned char p1 = ReadingFeatureP1(context, a);
    // A preposition of these two kinds stays in the sentence, with just its second code changed.
    if (p1 == 'a' || p1 == 'd') {
        presyntax::SetCodeAt(context, a, 2, '0');
        return;
    }
    if (ReadingFeatureT(context, a, 1) == 'c') {
        // "du plus", "au plus": the contracted article becomes "of" and an empty article.
        if (!InsertCopy(context, a, a))
            return;
        presyntax::WriteCodeTemplate(context, a, "p000d1]00", 20);
        ItemAt(context, a)->SetSingleVariant(kLiteralParadigm, 0, "of");
        presyntax::WriteCodeTemplate(context, At(a, 1), "t00na", 20);
        ItemAt(context, At(a, 1))->SetSingleVariant(kLiteralParadigm, 0, "@");
        // The inserted copy has pushed the head on by one: with a = 1 and h = 2, "of" is now at 1,
        // the empty article at 2 and the head at 3.
        h = At(h, 1);
        return;
    }
    // A plain article is removed. It may also stand one place further back, with an item whose a
    // feature 3 is 'x' between it and the head; then the article goes and that item stays.
    if (HasReadingT(context, a) != 0) {
        Remove(context, a);
        h = a;
    } else if (h >= 3 && HasReadingT(context, At(a, -1)) != 0 &&
               ReadingFeatureA3(context, a) == 'x') {
        Remove(context, At(a, -1));
        h = At(h, -1);
    }
}

// The item before the head becomes "best" or "least" and joins it as a superlative.
static void JoinBestLeast(TranslationContext &context, P &h) {
    const P before = At(h, -1);
    ForceAdjectiveReading(context, h);
    if (Term *word = ItemAt(context, before))
        word->SetSingleVariant(kLiteralParadigm, 0,
                               ReadingFeatureD1(context, before) == 'h' ? "least" : "best");
    BuildAdjectiveGroupText(context, before, h);
    SetDegreeMark(context, h, 's');
}

// Expects an article at h - 2 and the degree word at h - 1, perhaps with a preposition at h - 3.
// Depending on the preposition, the agreement of article and head, and a verb further back, the
// phrase becomes an adverb or a "best"/"least" group.
void RenderArticleBestLeast(TranslationContext &context, P &h) {
    const P m = At(h, -1);
    const P b = At(h, -2);
    const P c = At(h, -3);
    P verb = 0;
    // Looks back for the nearest item with a v reading, down to item 2, and gives up at
    // punctuation so that a verb of another clause does not count.
    for (P v = At(h, -3); v >= 2;) {
        if (HasReadingV(context, v) != 0) {
            verb = v;
            break;
        }
        if (InSet(",.!?:;", CodeAt(context, v, 1)))
            break;
        v = At(v, -1);
    }
    const bool agrees =
        HasReadingA(context, h) != 0 && CheckAgreement(context, b, 't', h, 'a', 0) != 0;
    if (h >= 4 && ReadingFeatureP1(context, c) == 'a') {
        const bool verbOutside = verb != 0 && !InSet("cmbqnafpdlkjoehg]!)?^~9[@\xA9&",
                                                     ReadingFeatureV(context, verb, 5));
        if (verbOutside || !agrees) {
            // With h = 4, a collapse removes items 2 and 1, the adverb lands on 1 and h becomes 0.
            // The step forward that follows this action in DoAdjectiveAction brings the walk to
            // the adverb itself.
            P x = m;
            CollapseToAdverb(context, x);
            h = At(x, -1);
            return;
        }
    } else if (h > 3 && ReadingFeatureP1(context, c) == 'd') {
        if (!agrees) {
            // Here h stays on the adverb, so the same step forward carries the walk past it,
            // unlike in the branch above.
            P x = m;
            CollapseToAdverb(context, x);
            h = x;
            return;
        }
    }
    if (ReadingFeatureT(context, b, 1) == 'c')
        presyntax::WriteCodeTemplate(context, b, "p000d1]00", 9);
    if (HasReadingT(context, b) != 0) {
        // The article decides gender and number before it goes. Whether or not there was one, the
        // degree word then stands directly before the head, where JoinBestLeast expects it.
        SelectVariantsByGenderNumber(context, b, h, 0);
        Remove(context, b);
        h = At(h, -1);
    }
    JoinBestLeast(context, h);
}

void RenderSuperlative(TranslationContext &context, P &h) {
    const P m = At(h, -1);
    const unsigned char p1 = ReadingFeatureP1(context, m);
    if (p1 == 'a' || p1 == 'd') {
        presyntax::SetCodeAt(context, m, 2, '0');
    } else if (CodeAt(context, m, 1) == 't' && CodeAt(context, m, 5) == 'c') {
        presyntax::WriteCodeTemplate(context, m, "p000d1]00", 9);
    } else {
        // A d reading wins over an a reading when the head has both.
        if (HasReadingD(context, h) != 0) {
            KeepReadingD(context, h);
        } else if (HasReadingA(context, h) != 0) {
            KeepReadingA(context, h);
            ApplyLexicalRuleA(context, h);
        }
        // An article before the head goes, and h follows the head down before the superlative is
        // rendered.
        if (HasReadingT(context, At(h, -1)) != 0) {
            Remove(context, At(h, -1));
            h = At(h, -1);
        }
    }
    RenderAdjectiveDegree(context, h, 2);
}

// The join; splitUnit false for the join of a split unit's second half, which is not split
// again (its renderings all carry the half's marker, and splitting them would never end).
static void JoinDegreeAdverbOnce(TranslationContext &context, P &h, int postpose, bool splitUnit) {
    // Merges the adverb at h - 1 into the variants of the head, then removes it. The order
    // matters: special renderings are set aside first, variants are chosen while their markers
    // still stand, and codes and spans are carried over before the adverb goes.
    const P m = At(h, -1);
    ForceAdjectiveReading(context, h);
    DropVariantsMarkedA1(context, h);
    if (CodeAt(context, m, 15) == '-' ||
        (ReadingFeatureD1(context, h) == 'j' && NextIsJE(context, h)))
        return;
    const unsigned char md1 = ReadingFeatureD1(context, m);
    const unsigned char hd1 = ReadingFeatureD1(context, h);
    // These two pairs of adverb and head call for a particular marked rendering of the adverb;
    // after choosing it they go on to the join.
    if (md1 == 'j' && ReadingFeatureD0(context, h) == 'a') {
        KeepReadingD(context, m);
        Restrict(context, m, "\xE7");
    } else if (md1 == '2' && hd1 == 'm') {
        KeepReadingD(context, m);
        Restrict(context, m, "\xA8");
    } else if (HasReadingD(context, h) != 0 &&
               (hd1 == '2' || hd1 == 'o' ||
                (!InSet("efc0", ReadingFeatureD0(context, h)) &&
                 (!InSet("xyz", ReadingFeatureD2(context, h)) || h >= Count(context) ||
                  (HasReadingA(context, At(h, 1)) == 0 && HasReadingE(context, At(h, 1)) == 0))))) {
        // A head that is itself used as an adverb is not joined. The adverb stays an item of its
        // own without its '?' renderings, and h moves back onto it.
        Drop(context, m, "?");
        h = m;
        return;
    }
    KeepReadingD(context, m);
    if (IsParticipleAfterAuxiliary(context, h) != 0)
        return;
    Term *adverb = ItemAt(context, m);
    Term *head = ItemAt(context, h);
    if (adverb == nullptr || head == nullptr)
        return;
    std::unique_ptr<TranslationVariant> setAside;
    // Copied before the drop below removes it from the adverb, as it is to make extra variants of
    // the head rather than take part in the ordinary choice.
    if (const int s = adverb->FindVariantWithMarker("\xB9\xEC"); s != 0)
        setAside.reset(new (std::nothrow)
                           TranslationVariant(*adverb->Variant(static_cast<P>(s - 1))));
    Drop(context, m, "\xB9\xEC");
    if (md1 == 'a')
        presyntax::SetCodeAt(context, h, 20, 'J');
    // A second half of a split unit among the adverb's renderings joins a copy of the head
    // of its own, and that rendering is merged into the head at the end.
    bool splitJoined = false;
    if (splitUnit && adverb->FindVariantWithMarker("\xAA") != 0 &&
        InsertCopy(context, m, At(h, 1)) && InsertCopy(context, h, At(h, 2))) {
        // The items are now M H M' H'. M loses the second-half renderings and M' keeps nothing
        // else, so the inner call joins M' to H' at h + 1, and the result gets the marker back.
        Drop(context, m, "\xAA");
        Restrict(context, At(h, 1), "\xAA");
        P copyHead = At(h, 2);
        JoinDegreeAdverbOnce(context, copyHead, 1, false);
        if (Term *joined = ItemAt(context, At(h, 1)))
            joined->PrependToAllVariants("\xAA");
        splitJoined = true;
    }
    // Fetched again, as items have been inserted and joined since the first look.
    adverb = ItemAt(context, m);
    head = ItemAt(context, h);
    // Has to come before StripMarkers, because the choice reads the very markers that are taken
    // off there.
    const AdverbChoice choice = ChooseAdverbVariants(context, *adverb, h);
    WrapVariantsInQuotes(context, m);
    adverb->StripMarkers(kVariantMarkers);
    // Counted before the set-aside rendering adds its copies, so the loop over v leaves those
    // alone. A head with 2 variants grows to 4, and the adverb is then added to 0 and 1.
    const P k = head->Count();
    if (setAside != nullptr) {
        for (P i = 0; i < k; ++i) {
            const P at = head->Count();
            std::unique_ptr<TranslationVariant> copy(new (std::nothrow)
                                                         TranslationVariant(*head->Variant(i)));
            if (copy == nullptr || head->Add(copy.get()) < 0)
                continue;
            copy.release();
            // Each part goes in at the front, so the last one is taken first to keep the order.
            for (P j = setAside->Count(); j-- > 0;) {
                const VariantPart &part = *setAside->Part(j);
                head->InsertPartAt(at, 0, part.paradigm, part.formCode, part.text);
            }
        }
        setAside.reset();
    }
    const edits::Bounds bounds = edits::ParadigmBounds();
    for (P v = 0; v < k && v < head->Count(); ++v) {
        // A variant that starts with a verb part gets the adverb as one block, always with choice
        // r. Other variants get it part by part, with r or q depending on the head's h reading.
        const P firstParadigm = head->Variant(v)->PartParadigm(0);
        const bool verbPart = firstParadigm > bounds.verb && firstParadigm < bounds.verbEnd;
        if (!verbPart) {
            AddAdverbParts(context, *head, v, m, HasReadingH(context, h) != 0 ? choice.r : choice.q,
                           postpose, false);
        } else if (!(md1 == 'j' && ReadingFeatureE3(context, h) == 'p')) {
            AddAdverbParts(context, *head, v, m, choice.r, postpose, true);
        }
    }
    MarkDegreeAfterAdverb(context, h);
    // Read from the adverb while it still exists; a degree mark of its own passes to the head.
    const unsigned char md3 = ReadingFeature(context, m, Reading::D, 3);
    if (InSet("sqj", md3))
        SetDegreeMark(context, h, md3);
    if (md1 == 'r' && HasReadingD(context, h) == 0)
        presyntax::SetCodeAt(context, h, 7, '9');
    if (CodeAt(context, m, 24) == '*')
        presyntax::SetCodeAt(context, h, 24, '*');
    // Needs both spans, so it has to precede the removal of the adverb.
    if (context.positionMap != nullptr)
        context.positionMap->AbsorbSpanBefore(adverb->spanId, head->spanId);
    Remove(context, m);
    h = m;
    // The removal has moved everything down, so the second-half item is again right behind the
    // head. Its renderings become further variants of the head, and then it goes.
    if (splitJoined) {
        Term *joined = ItemAt(context, At(h, 1));
        if (joined != nullptr)
            ItemAt(context, h)->AppendCopiesOf(*joined);
        Remove(context, At(h, 1));
    }
    // Leaves h one place before the joined head: m = 2 and h = 3 give a head at 2 and h = 1. The
    // action that goes on with JoinIntensifier steps forward once and so lands on the joined head.
    h = At(h, -1);
}

void JoinDegreeAdverb(TranslationContext &context, P &h, int postpose) {
    JoinDegreeAdverbOnce(context, h, postpose, true);
}

void JoinComparativeAfterAdverb(TranslationContext &context, P &h) {
    const P m = At(h, -1);
    const P b = At(h, -2);
    ForceAdjectiveReading(context, h);
    KeepReadingD(context, b);
    if (CodeAt(context, m, 15) == '-')
        return;
    // Unless the adverb at b has code 'h' in place 2 and no '-' in place 15, the comparative is
    // rendered in the usual way. When that removes the word at m, the adverb comes to stand at h -
    // 1: b = 1, m = 2, h = 3 leave h = 2.
    if (CodeAt(context, b, 2) != 'h' || CodeAt(context, b, 15) == '-') {
        RenderComparative(context, h);
        Restrict(context, At(h, -1), "\xA8");
    } else {
        // Here the comparative word goes without a rendering of its own, and the adverb's '?'
        // variants carry the meaning into the join.
        Remove(context, m);
        h = m;
        Restrict(context, At(h, -1), "?");
        presyntax::SetCodeAt(context, h, 7, 'j');
    }
    if (ItemAt(context, At(h, -1)) != nullptr && CodeAt(context, At(h, -1), 15) != '-')
        BuildAdjectiveGroupText(context, At(h, -1), h);
}

// Works from the inside out: the comparative word joins the head first, which brings the
// intensifier next to the joined item for the second join.
void JoinComparativeWithIntensifier(TranslationContext &context, P &h) {
    JoinComparativeModifier(context, h);
    const P a = At(h, -1);
    if (ItemAt(context, a) == nullptr)
        return;
    KeepReadingD(context, a);
    if (!Restrict(context, a, "\xA8"))
        Drop(context, a, "?");
    if (CodeAt(context, a, 24) == '*')
        presyntax::SetCodeAt(context, h, 24, '*');
    BuildAdjectiveGroupText(context, a, h);
}

void JoinComparativeDegreeWord(TranslationContext &context, P &h) {
    const P m = At(h, -1);
    ForceAdjectiveReading(context, h);
    KeepReadingD(context, m);
    Restrict(context, m, "\xA8");
    // The head's own comparative renderings are selected here; none is built with
    // RenderAdjectiveDegree.
    KeepComparativeVariants(context, h);
    BuildAdjectiveGroupText(context, m, h);
}

// Joins the degree word at h - 1 to the head in front of its renderings. The returns before the
// join leave the word an item of its own, in some cases without its '?' variants.
void JoinIntensifier(TranslationContext &context, P &h) {
    const P m = At(h, -1);
    const P b = At(h, -2);
    if (ItemAt(context, m) == nullptr || (h > 2 && ReadingFeatureD1(context, b) == 'm'))
        return;
    DropDegreeVariants(context, h);
    if (HasReadingD(context, h) != 0 && presyntax::IsUnambiguous(context, h) &&
        InSet("-W", CodeAt(context, h, 25))) {
        Drop(context, m, "?");
        return;
    }
    if (ReadingFeatureD1(context, h) == 'j' && NextIsJE(context, h))
        return;
    if (HasReadingD(context, h) != 0 &&
        (!InSet("efcb", ReadingFeatureD0(context, h)) ||
         (ReadingFeatureD1(context, h) == 'e' && IsAmbiguous(context, h) != 0))) {
        if (!NextIsJE(context, h)) {
            Drop(context, m, "?");
            return;
        }
    }
    ForceAdjectiveReading(context, h);
    KeepReadingD(context, m);
    if (HasReadingE(context, h) != 0 && presyntax::IsUnambiguous(context, h)) {
        // Steps back over unambiguous adverbs and m readings to the first other word. If that word
        // passes the class test, the e-reading head is left unjoined. With h = 2, n starts at 0
        // and the test is skipped.
        P n = b;
        while (n > 1 && presyntax::IsUnambiguous(context, n) &&
               (HasReadingD(context, n) != 0 || HasReadingM(context, n) != 0))
            n = At(n, -1);
        if (n != 0 && HasClassEEOrEF(context, n) != 0)
            return;
    }
    Term *modifier = ItemAt(context, m);
    if (modifier->FindVariantWithMarker("?") != 0) {
        // An adjective behind a word of this class does without the '?' renderings; elsewhere they
        // are kept, together with those of the two other markers.
        if (HasReadingA(context, h) != 0 && m > 1 && HasClassEE(context, b) != 0)
            Drop(context, m, "?");
        else
            Restrict(context, m, "?\xF8\xEC");
        const unsigned char md1 = ReadingFeatureD1(context, m);
        if (const int f = modifier->FindVariantWithMarker("\xF8");
            f != 0 && (md1 == 'm' || md1 == 'n')) {
            TranslationVariant *variant = modifier->Variant(static_cast<P>(f - 1));
            VariantPart *last = variant->Part(static_cast<P>(variant->Count() - 1));
            // For parts X and "much" this leaves X, since the closing word does not fit before an
            // adjective. The count test keeps a variant of one part from being emptied.
            if (variant->Count() > 1 && (TextIs(last, "well") || TextIs(last, "much")))
                variant->RemovePart(last);
        }
        // The marker has done its work in the choice above and must not reach the joined text.
        modifier->StripMarkers("?");
    }
    if (ReadingFeatureA3(context, h) == 't') {
        P last = 0;
        if (FindNounGroupExtent(context, h, 0, last) == 0 &&
            (m == 1 || HasClassEE(context, b) == 0)) {
            std::unique_ptr<TranslationVariant> kept;
            // SetSingleVariant below replaces every variant of the modifier, so this one is copied
            // beforehand and added again behind "if".
            if (const int e = modifier->FindVariantWithMarker("\xEC"); e != 0)
                kept.reset(new (std::nothrow)
                               TranslationVariant(*modifier->Variant(static_cast<P>(e - 1))));
            modifier->SetSingleVariant(kLiteralParadigm, 0, "if");
            if (kept != nullptr && modifier->Add(kept.get()) >= 0)
                kept.release();
        }
    }
    Drop(context, h, "?");
    Drop(context, m, "{");
    Drop(context, m, "\xA2");
    Drop(context, m, "\xA3");
    Drop(context, m, "\xA4");
    // Carried to the head before the join, after which the modifier is no longer an item to read
    // it from.
    if (CodeAt(context, m, 24) == '*')
        presyntax::SetCodeAt(context, h, 24, '*');
    BuildAdjectiveGroupText(context, m, h);
    SetDegreeMark(context, h, 'j');
}

void CollapseToAdverb(TranslationContext &context, P &x) {
    const P two = At(x, -2);
    const unsigned char p1 = ReadingFeatureP1(context, two);
    // Without a third word back, the 'h' degree word and a preposition two places before it, there
    // is no phrase to collapse, and the item is treated as a superlative head instead.
    if (x < 3 || ReadingFeatureD1(context, x) != 'h' || (p1 != 'a' && p1 != 'd')) {
        RenderSuperlative(context, x);
        return;
    }
    // The later item goes first, so that the index two stays valid: for x = 5, items 4 and then 3
    // are removed, and the word lands on 3.
    Remove(context, At(x, -1));
    Remove(context, two);
    x = two;
    // The new codes make the word an adverb, and its renderings with this marker are then the ones
    // selected for the whole phrase.
    presyntax::WriteCodeTemplate(context, x, "d00c00000", 9);
    Restrict(context, x, "\xA9");
}

} // namespace fexlat
