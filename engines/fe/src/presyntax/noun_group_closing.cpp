// The noun-group automaton's closing actions.
#include "noun_group_closing.h"

#include "agreement.h"
#include "combine_variants.h"
#include "determiner_rules.h"
#include "group_table.h"
#include "keep_readings.h"
#include "noun_group_articles.h"
#include "noun_rule_support.h"
#include "pass_standins.h"

#include "homonyms/homonym_standins.h"
#include "readings.h"

#include "feframework/strings.h"
#include "feframework/word_items.h"

#include <cstring>
#include <memory>

namespace fexlat {

using namespace nounrules;
using feframework::TranslationVariant;
using feframework::VariantPart;

namespace {

// Returns a reference into the stack, so routines that take a position by reference can correct
// the stored one when Terms are removed or moved. The index is not checked here; callers pass one
// between 0 and nounStackTop.
std::int16_t &NounSlot(TranslationContext &context, int k) {
    return State(context).nounStack[static_cast<std::size_t>(k)];
}
// Works as NounSlot does, for the adjective stack. CloseNounGroup hands this slot to
// RemoveWalkedItem and MoveItemBefore so that the stack keeps step with the sentence.
std::int16_t &AdjectiveSlot(TranslationContext &context, int k) {
    return State(context).adjectiveStack[static_cast<std::size_t>(k)];
}

// A position without an item is passed over silently.
void KeepMarked(TranslationContext &context, std::int16_t p, const char *markers) {
    if (Term *term = ItemAt(context, p))
        term->KeepVariantsWithMarker(markers);
}

// Must run before the source item is removed, because afterwards its position belongs to another
// Term. A target that already has '*' keeps it when the source has none.
void CarryStar(TranslationContext &context, std::int16_t from, std::int16_t to) {
    if (CodeAt(context, from, 24) == '*')
        SetCodeAt(context, to, 24, '*');
}

// Every variant of more than one part loses a leading literal "the".
void DropLeadingThe(TranslationContext &context, std::int16_t p) {
    Term *term = ItemAt(context, p);
    for (std::int16_t i = 0; term != nullptr && i < term->GetCount(); ++i) {
        TranslationVariant *v = term->Variant(i);
        // The count test spares a variant that consists of "the" alone; taking out its one part
        // would leave it empty.
        if (v != nullptr && v->GetCount() > 1 && IsLiteralPart(v->Part(0), "the"))
            v->RemoveAt(0);
    }
}

// An adjective that a degree word intensifies (mark 'j') stays behind its noun only with the
// complement it governs ("un homme si fier que...", "a man so proud that..."); without one it
// goes in front like the other adjectives ("des chats très noirs", "very black cats").
bool IntensifiedWithComplement(TranslationContext &context, std::int16_t adjective) {
    const auto next = static_cast<std::int16_t>(adjective + 1);
    // The last item of the sentence has nothing behind it that could be a complement, so it counts
    // as an adjective without one.
    if (next > Count(context))
        return false;
    return ReadingFeatureJ(context, next, 1) == 'e' ||
           GovernsComplement(context, adjective, 'a', next, 0) != 0;
}

// Looks at variant 0 alone and decides for the whole item, whereas DropLeadingThe afterwards
// treats the other variants too.
bool FirstVariantBeginsWithThe(TranslationContext &context, std::int16_t p) {
    const Term *term = ItemAt(context, p);
    return term != nullptr && IsLiteralPart(term->GetVariantPart(0, 0), "the");
}

// The first item before the head that the possessive and time rules look at: after the stack
// entry below the top, else the group's start (behind a quantifier at the start and its "de").
std::int16_t FirstBeforeHead(TranslationContext &context) {
    const NounGroupState &s = State(context);
    // With an earlier stack entry at position 4, the search begins at 5, so nothing that belongs
    // to that earlier entry is looked at.
    if (s.nounStackTop > 0)
        return static_cast<std::int16_t>(NounEntry(context, s.nounStackTop - 1) + 1);
    // The 2 steps over the quantifier and its "de": a quantifier at 3 that also starts the group
    // gives 5.
    if (s.groupQuantifierItem > 0 && s.groupQuantifierItem == s.groupStartItem)
        return static_cast<std::int16_t>(s.groupQuantifierItem + 2);
    return s.groupStartItem;
}

// Ordinals whose English carries its own "the" ("the first"): moved in front of what they
// follow, with the article taken out of the English of the ordinal.
void MoveOrdinalsWithArticle(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    // Handles the stretch in front of each stack entry separately and moves at most one ordinal
    // per stretch. The stretches have the same bounds as in FirstBeforeHead, applied to entry i
    // instead of the top.
    for (int i = 0; i <= s.nounStackTop; ++i) {
        const std::int16_t from =
            i > 0 ? static_cast<std::int16_t>(NounEntry(context, i - 1) + 1)
            : s.groupQuantifierItem > 0 && s.groupQuantifierItem == s.groupStartItem
                ? static_cast<std::int16_t>(s.groupQuantifierItem + 2)
                : s.groupStartItem;
        // m is the place an ordinal will be moved in front of, and item is the one being looked
        // at. They start together, and m advances only past determiners and possessives, so the
        // ordinal lands directly behind the last of these and ahead of the other adjectives.
        std::int16_t m = from;
        std::int16_t item = from;
        if (A3(context, from) == 'x') {
            m = static_cast<std::int16_t>(from + 1);
            item = m;
        }
        // A position below 1 ends the scan, and so does reaching the entry itself. The bound is
        // read from the stack on each pass, and the guard limits the number of steps whatever the
        // positions hold.
        for (int guard = 0; item >= 1 && item < NounEntry(context, i) &&
                            StackEntryIsNoun(context, i) && guard < kNounGroupStackSize;
             ++guard) {
            const unsigned char a3 = A3(context, item);
            const auto next = static_cast<std::int16_t>(item + 1);
            // Testing for the last item first keeps the codes of a position past the end from
            // being consulted. An ordinal followed by a P1 'd' or T1 'c' item stays where it is.
            if ((a3 == 's' || a3 == '3' || a3 == 'f') &&
                (item == Count(context) ||
                 (P1(context, next) != 'd' && T1(context, next) != 'c'))) {
                if (T1(context, s.groupArticleItem) == 'a' && (a3 == '3' || a3 == 'f'))
                    SetCodeAt(context, item, 3, 'z');
                // A copy is passed because MoveItemBefore writes the new position back; the lines
                // below work from that new position.
                std::int16_t ordinal = item;
                MoveItemBefore(context, ordinal, m);
                if (FirstVariantBeginsWithThe(context, ordinal)) {
                    const auto before = static_cast<std::int16_t>(ordinal - 1);
                    // The ordinal's own "the" would double the determiner in front of it, so that
                    // determiner goes. With the determiner at 4 and the ordinal at 5, the removal
                    // leaves the ordinal at 4, hence the decrement.
                    if (before >= 1 && HasReadingT(context, before) != 0) {
                        s.groupArticleItem = before;
                        RemoveWalkedItem(context, s.groupArticleItem, c);
                        --ordinal;
                    }
                    const auto prior = static_cast<std::int16_t>(ordinal - 1);
                    // A possessive in front takes the place of an article, so none is inserted
                    // then. Otherwise the ordinal is duplicated and the front copy is rewritten as
                    // a separate article "the": an ordinal at 4 yields the article at 4 and the
                    // ordinal at 5.
                    if (ordinal == 1 || HasReadingS(context, prior) == 0) {
                        if (InsertCopyBefore(context, ordinal, c)) {
                            s.groupArticleItem = ordinal;
                            ++ordinal;
                            presyntax::WriteCodeTemplate(context, s.groupArticleItem, "t00za00",
                                                         20);
                            RenderLiteral(context, s.groupArticleItem, "the", 2);
                            SelectVariantsByGenderNumber(context, s.groupArticleItem, ordinal, 0);
                        }
                    }
                    // Runs whether or not an article was inserted. "the" now stands as its own
                    // item, or a possessive makes it wrong, so the ordinal's English must not
                    // repeat it.
                    DropLeadingThe(context, ordinal);
                }
                break;
            }
            // Keeps the insertion point behind determiners and possessives, so that an ordinal
            // found later is not moved in front of them.
            if (HasReadingT(context, item) != 0 || HasReadingS(context, item) != 0)
                m = next;
            item = next;
        }
    }
}

} // namespace

// Adds the adjective's gender and number to the accumulators that RenderQuantifierOf later selects
// by, then steps past it. The adjective is not put on the adjective stack here; PushAdjective does
// that.
void NoteAdjective(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator, c);
    // Up to three items behind an 'i' adjective are narrowed to their noun reading and '>'
    // variants. The run stops at the first item that lacks '>' or does not agree. c still moves by
    // one, so the walk visits these items itself.
    if (A3(context, c) == 'i')
        for (auto i = static_cast<std::int16_t>(c + 1);
             i <= c + 3 && i < Count(context) && N3(context, i) == '>' &&
             CheckAgreement(context, c, 'a', i, 'n', 0) != 0;
             ++i) {
            KeepReadingN(context, i);
            KeepMarked(context, i, ">");
        }
    if (A3(context, c) == '4' && T1(context, s.groupArticleItem) == 'b')
        Render(context, c, static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "single");
    ++c;
}

// Stacks the item as a noun, then tidies what stands between the group's start and this head:
// possessives go ahead of adjectives and '9' adjectives merge into the head. Finally it leaves
// marks on the head that later steps read.
void PushNounHead(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    if (s.nounStackTop >= 0 && context.groups.count > 0) {
        const std::int16_t top = NounEntry(context, s.nounStackTop);
        const std::int16_t end = GroupEnd(context, context.groups.count);
        const unsigned char t3 = N3(context, top);
        const unsigned char e3 = N3(context, end);
        // When the noun on top of the stack and the end of the last finished group both carry 'p'
        // or '>', the ones with '>' are reduced to their '>' variants. Nothing changes if just one
        // of the two qualifies.
        if ((t3 == 'p' || t3 == '>') && (e3 == 'p' || e3 == '>')) {
            if (t3 == '>')
                KeepMarked(context, top, ">");
            if (e3 == '>')
                KeepMarked(context, end, ">");
        }
    }
    // With a full stack the item is stepped over and gets none of the marks below; advancing c
    // keeps the walk from standing still on it.
    if (!PushNounStack(context, c)) {
        ++c;
        return;
    }
    // Held as a reference because the moves and removals below change positions in front of the
    // head. The loop bound and the calls must see the corrected position, not the one at which the
    // noun was pushed.
    std::int16_t &head = NounSlot(context, s.nounStackTop);
    std::int16_t i = s.groupQuantifierItem > 0 && s.groupQuantifierItem == s.groupStartItem
                         ? static_cast<std::int16_t>(s.groupQuantifierItem + 2)
                         : s.groupStartItem;
    for (int guard = 0; i >= 1 && i < head && guard < 2 * kNounGroupStackSize; ++guard) {
        const auto next = static_cast<std::int16_t>(i + 1);
        // An adjective at 3 with a possessive at 4 becomes possessive 3, adjective 4. Stepping to
        // 4 then looks at the same adjective again, so it can still pass another possessive or
        // merge as a '9' adjective.
        if (HasReadingA(context, i) != 0 && next < head && HasReadingS(context, next) != 0) {
            s.groupPossessiveItem = next;
            std::int16_t adjective = i;
            MoveItemBefore(context, s.groupPossessiveItem, adjective);
            ++i;
        } else if (A3(context, i) == '9' && PairFits(context, i, head)) {
            CombineTermVariants(context, i, head, head);
            CarryStar(context, i, head);
            // i is not advanced after the removal, because the following item has moved into this
            // position and still has to be looked at.
            RemoveWalkedItemAt(context, i, c);
        } else {
            ++i;
        }
    }
    SetCodeAt(context, head, 19, CodeAt(context, head, 2));
    // RenderQuantifierOf reads this 'h' again when it decides whether a comparative quantity needs
    // "than".
    if (s.groupNumeralItem > 0)
        SetCodeAt(context, head, 28, 'h');
    // Here an article other than 'a' gives 'e'. CloseNounGroup writes the same position again, but
    // just for 'a' and 'b', so for other articles the value set here stays.
    if (s.groupArticleItem > 0)
        SetCodeAt(context, head, 26, T1(context, s.groupArticleItem) == 'a' ? 't' : 'e');
    ++c;
}

void PushAdjective(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    if (A3(context, c) == 'i' && s.nounStackTop >= 0 &&
        N3(context, NounEntry(context, s.nounStackTop)) == '>')
        KeepMarked(context, NounEntry(context, s.nounStackTop), ">");
    // The result is not tested: an adjective that a full stack refuses remains in the sentence but
    // takes no part in the steps of CloseNounGroup.
    PushAdjectiveStack(context, c);
    ++c;
}

// Takes the top adjective out of reach of CloseNounGroup, whose loops stop at an entry that does
// not lie behind the head, as a zeroed one does not. MergeDeChains may later place the saved
// adjective before a merged compound, and EndNounGroup cuts the walk back to it otherwise.
void SaveLastAdjective(TranslationContext &context) {
    NounGroupState &s = State(context);
    s.savedAdjectiveItem = AdjectiveEntry(context, s.adjectiveStackTop);
    s.adjectiveStack.fill(0);
}

// Finishes one noun with its adjectives, numeral, possessives and article. The order matters:
// adjectives that merge into the head go first, the rest are moved in front of it, and the steps
// that scan the items before the head follow. The noun stack survives for EndNounGroup; the
// group's other remembered items are cleared.
void CloseNounGroup(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    const int headIndex = HeadIndex(context);
    // A reference to the stack slot, so that it follows the head through the removals and moves
    // below. Without a head it is bound to the start item just to be valid, and the steps that use
    // it test hasHead.
    std::int16_t &head = headIndex >= 0 ? NounSlot(context, headIndex) : s.groupStartItem;
    const bool hasHead = headIndex >= 0;

    // 1. The possessive.
    if (s.groupPossessiveItem > 0 && hasHead) {
        if (S1(context, s.groupPossessiveItem) == 'e')
            RenderTout(context, s.nounStackTop, c);
        else
            SelectPossessiveVariants(context, s.groupPossessiveItem,
                                     NounEntry(context, s.nounStackTop));
    }
    s.groupPossessiveItem = 0;

    // 2. A link among the adjectives after the head.
    bool linked = false;
    for (int k = 0; hasHead && k <= s.adjectiveStackTop && AdjectiveEntry(context, k) > head; ++k) {
        const unsigned char first = CodeAt(context, AdjectiveEntry(context, k), 1);
        // A comma or conjunction among these adjectives marks a coordinated series. Such a series
        // is not merged into the head in quotes, and the ordinals of step 9 are left alone.
        linked = linked || first == ',' || first == 'c';
    }

    // 3. The adjectives after the head.
    for (int k = 0; hasHead && k <= s.adjectiveStackTop && AdjectiveEntry(context, k) > head; ++k) {
        const std::int16_t entry = AdjectiveEntry(context, k);
        const unsigned char a3 = A3(context, entry);
        // These adjectives become part of the head's English and their own Terms disappear. The
        // English and the star are copied first, since the entry's position is no longer valid
        // after the removal.
        if (!linked && (a3 == '9' || (a3 == 'j' && IntensifiedWithComplement(context, entry))) &&
            PairFits(context, head, entry)) {
            WrapVariantsInQuotes(context, entry);
            CombineTermVariants(context, head, entry, head);
            CarryStar(context, entry, head);
            RemoveWalkedItem(context, AdjectiveSlot(context, k), c);
            // The removal closes the gap in the adjective stack, so index k now holds the next
            // entry and must be visited again.
            --k;
            continue;
        }
        if (a3 == '4' && T1(context, s.groupArticleItem) == 'b')
            Render(context, entry, static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "single");
        // This merge happens in a coordinated series as well, unlike the one above. The entry's
        // article class is read while the entry still exists.
        if (a3 == 'x' && N5(context, head) == 'n' && PairFits(context, head, entry)) {
            if (ArticleClassOfItem(context, entry) == 3)
                AddLiteral(context, head, "the", 1, 1);
            CombineTermVariants(context, head, entry, head);
            CarryStar(context, entry, head);
            RemoveWalkedItem(context, AdjectiveSlot(context, k), c);
            --k;
        }
    }

    // 4. Post-posed adjectives in front of the head, in stack order.
    for (int k = s.adjectiveStackTop; hasHead && k >= 0; --k) {
        if (AdjectiveEntry(context, k) <= head)
            break;
        MoveItemBefore(context, AdjectiveSlot(context, k), head);
    }

    // 5. A numeral after the noun.
    const std::int16_t t = NounEntry(context, s.nounStackTop);
    // A noun that is itself a "de" complement does not take the numeral here;
    // AttachFollowingNumerals looks at such nouns later.
    if (s.groupNumeralItem > t && t > 0 &&
        (s.nounStackTop == 0 || !StackEntryIsPrepD(context, s.nounStackTop - 1)) &&
        PairFits(context, t, s.groupNumeralItem)) {
        // The numeral's English must exist before its first part is read as digits and appended to
        // the noun.
        RenderTermVariants(context, s.groupNumeralItem);
        const char *digits = presyntax::FirstPartText(context, s.groupNumeralItem);
        // The comparison is made on text, which for four-digit years follows their numeric order:
        // 1950 through 2010 pass, while 1949 and 2011 do not.
        if (N3(context, t) == 'E' && feframework::CompareStrings(digits, "1949") > 0 &&
            feframework::CompareStrings(digits, "2011") < 0) {
            Render(context, t, static_cast<std::int16_t>(NounBase() + 2), 1, "fiscal year");
        } else if (N2(context, t) == 'f') {
            SetCodeAt(context, t, 15, 'E');
            AddLiteral(context, t, "of", 1);
        }
        // Copies the number into the noun's English while its Term is still there; the removal
        // that follows would lose it.
        AppendFirstVariantParts(context, s.groupNumeralItem, t);
        RemoveWalkedItem(context, s.groupNumeralItem, c);
    }

    // 6. An ordinal between the numeral and the head goes before the numeral.
    const std::int16_t top = NounEntry(context, s.nounStackTop);
    if (s.groupNumeralItem > 0)
        MoveOrdinalBeforeNumeral(context, s.groupNumeralItem, top);

    // 7. Possessives before the head; 8. time nouns.
    const std::int16_t from = FirstBeforeHead(context);
    for (std::int16_t i = from; i >= 1 && i < top; ++i)
        if (HasReadingS(context, i) != 0)
            SelectPossessiveVariants(context, i, top);
    if (N3(context, top) == 'q')
        for (std::int16_t i = from; i >= 1 && i < top; ++i) {
            const Term *term = ItemAt(context, i);
            const char *text = term == nullptr ? "" : presyntax::SourceText(*term);
            // The scan covers just the items before the noun, so it depends on step 4 having moved
            // post-posed adjectives there. In "la semaine suivante" the adjective stands behind
            // the noun in French and is found here only after that move, giving "next week".
            if (A3(context, i) == '3') {
                Render(context, i, static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "last");
            } else if (std::strcmp(text, "suivant") == 0 || std::strcmp(text, "suivante") == 0 ||
                       std::strcmp(text, "suivants") == 0) {
                Render(context, i, static_cast<std::int16_t>(AdjectiveBase() + 1), 1, "next");
                SetCodeAt(context, i, 7, 'f');
            }
        }

    // 9. Ordinals with a built-in article.
    if (!linked)
        MoveOrdinalsWithArticle(context, c);

    // 10. The article keeps its literal renderings and marks the head.
    if (s.groupArticleItem > 0) {
        // A single variant stays whatever the selection finds.
        Term *article = ItemAt(context, s.groupArticleItem);
        if (article != nullptr && article->GetCount() > 1)
            article->SelectVariantsWithParadigm(feframework::kLiteralParadigm);
        const unsigned char t1 = T1(context, s.groupArticleItem);
        const std::int16_t h = hasHead ? NounSlot(context, HeadIndex(context)) : 0;
        if (t1 == 'a')
            SetCodeAt(context, h, 26, 't');
        else if (t1 == 'b')
            SetCodeAt(context, h, 26, 'e');
        // Cleared so that the next noun of the walk does not take this article as its own.
        s.groupArticleItem = 0;
    }

    // 11.
    s.groupPossessiveItem = 0;
    s.groupNumeralItem = 0;
    s.adjectiveStack.fill(0);
    s.adjectiveStackTop = -1;
}

// Turns a quantifier and its "de" into English according to the quantifier's reading: a determiner
// becomes "one of", a quantity word becomes a modifier, a comparative with "than" or a noun, and
// the third kind is chosen by its markers. It may remove or insert items and may clear
// groupQuantifierItem, so callers must read that field again afterwards.
void RenderQuantifierOf(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    const std::int16_t q = s.groupQuantifierItem;
    if (ItemAt(context, q) == nullptr)
        return;
    // The noun counted is the first stacked one if it lies behind the quantifier, otherwise the
    // current item if it can be a pronoun. With neither, the quantifier is left untouched.
    std::int16_t n = 0;
    if (s.nounStackTop >= 0 && NounEntry(context, 0) > q)
        n = NounEntry(context, 0);
    else if (HasReadingM(context, c) != 0)
        n = c;
    if (n == 0)
        return;
    const auto de = static_cast<std::int16_t>(q + 1);
    const auto after = static_cast<std::int16_t>(q + 2);
    const std::int16_t adjective = AdjectiveBase() + 1;
    GetGenderNumberBits(context, s.genderAccumulator, s.numberAccumulator, q);
    if (T1(context, after) == 'a' && CanBeFeminine(context, after, 't') != 0 &&
        HasReadingH(context, static_cast<std::int16_t>(q + 3)) != 0) {
        // The article between "de" and a numeral is dropped, so a counted noun further on stands
        // one position earlier and n has to follow.
        RemoveWalkedItemAt(context, after, c);
        if (n > after)
            --n;
    }
    Term *quantity = ItemAt(context, q);
    if (HasReadingT(context, q) != 0) {
        SelectVariantsByGenderNumber(context, n, s.genderAccumulator, 2);
        const bool singular = ReadingFeatureT(context, q, 0) == 'a';
        presyntax::WriteCodeTemplate(context, q, singular ? "m00c0j000" : "m00o0j000", 20);
        const unsigned char m5 = ReadingFeatureM5(context, n);
        if (InSet("pn", N5(context, n)))
            SetCodeAt(context, q, 9, 'a');
        else if (HasReadingN(context, n) != 0)
            SetCodeAt(context, q, 9, 'i');
        else if (m5 == 'a' || m5 == 'i')
            SetCodeAt(context, q, 9, m5);
        Render(context, q, adjective, 1, "one");
        const unsigned char p25 = CodeAt(context, q, 25);
        if (p25 == '-' || p25 == 'W') {
            AddLiteral(context, q, "any", 0);
            // The index is read once, before the first part is added, because both parts must go
            // into the same new variant. With one variant present it is 1, and variant 1 receives
            // "no" and then "one".
            const std::int16_t added = quantity->GetCount();
            quantity->AddPartAt(added, feframework::kLiteralParadigm, 0,
                                "\xAA"
                                "no",
                                1);
            quantity->AddPartAt(added, adjective, 1, "one", 1);
        }
    } else if (HasReadingD(context, q) != 0) {
        // Two pronoun cases end early. If the pronoun cannot be feminine, the quantity just loses
        // its marked variants and "de" is not touched; otherwise "de" becomes "of" behind a
        // quantity that stands on its own.
        if (HasReadingM(context, after) != 0 && CanBeFeminine(context, after, 'm') == 0) {
            quantity->DropVariantsWithMarker("{\xA2\xA3\xA4");
            return;
        }
        if (HasReadingM(context, after) != 0) {
            presyntax::WriteCodeTemplate(context, de, "p000d1]00", 20);
            RenderLiteral(context, de, "of");
            // Noun renderings are preferred; adjective renderings are tried when the first
            // selection reports none.
            if (quantity->SelectVariantsByParadigm(NounBase(), AdjectiveBase()) == 0)
                quantity->SelectVariantsByParadigm(AdjectiveBase(), VerbBase());
            presyntax::WriteCodeTemplate(context, q, "m00u00000", 24);
            return;
        }
        // Holds a copy of the marked variant while the others are being selected, so that the
        // selection cannot discard it. It is put back as the last variant afterwards.
        std::unique_ptr<TranslationVariant> aside;
        const unsigned char p25 = CodeAt(context, q, 25);
        if ((p25 == '-' || p25 == 'W') && quantity->FindVariantWithMarker("\xAA") != 0) {
            const TranslationVariant *v = quantity->Variant(
                static_cast<std::int16_t>(quantity->FindVariantWithMarker("\xAA") - 1));
            aside.reset(new (std::nothrow) TranslationVariant(*v));
            quantity->DropVariantsWithMarker("\xAA");
        }
        const unsigned char d1 = D1(context, q);
        const unsigned char n3 = N3(context, n);
        const unsigned char s1 = S1(context, after);
        // Tells whether what follows "de" is a definite amount or set, such as a numeral or
        // certain determiners and nouns. Together with a comparative quantity this calls for
        // "than", as in "plus de trois heures", "more than three hours".
        const bool listed =
            T1(context, after) == 'b' || HasReadingH(context, after) != 0 ||
            (ItemAt(context, after) != nullptr && ItemAt(context, after)->tokenKind == 'H') ||
            s1 == 'b' || s1 == 'a' || InSet("Q$\x94\x95q", n3) ||
            (n3 == 'y' && CodeAt(context, n, 28) == 'h');
        const bool comparative = d1 == 'd' || d1 == 'h';
        if (!comparative || N2(context, n) == 'K' || !listed)
            SelectPossessiveVariants(context, q, n);
        else
            quantity->DropVariantsWithMarker(feframework::kMarkerSet);
        // Once the Term has accepted the variant it owns it, so the pointer gives it up; if it is
        // refused, the pointer frees the copy.
        if (aside != nullptr && quantity->ReplaceVariant(quantity->GetCount(), aside.get()) != 0)
            aside.release();
        const auto before = static_cast<std::int16_t>(q - 1);
        const auto twoBefore = static_cast<std::int16_t>(q - 2);
        if (comparative && IsDe(context, before) &&
            (CodeAt(context, twoBefore, 1) == ',' || CodeAt(context, twoBefore, 1) == 'c')) {
            RenderLiteral(context, before, "@");
            presyntax::WriteCodeTemplate(context, before, "p00000000", 20);
        }
        bool than = false;
        if (comparative && N2(context, n) != 'K' && listed) {
            for (std::int16_t i = 0; i < quantity->GetCount(); ++i) {
                const char *last = LastWordOfVariant(context, q, i);
                // A variant that already ends in "than" is left as it is, so the word is not
                // doubled.
                if (last == nullptr || std::strcmp(last, "than") != 0)
                    quantity->AddPartAt(i, feframework::kLiteralParadigm, 0, "than", 1);
            }
            than = true;
            if (T1(context, after) == 'b' && CodeAt(context, n, 3) == '0')
                SetCodeAt(context, q, 3, 'e');
        }
        const VariantPart *noun = FindNounPart(context, q);
        // Without a noun in its English the quantity acts as a modifier of the counted noun, as in
        // "beaucoup de chats", "many cats". Its codes are rewritten and "de" is removed instead of
        // becoming "of".
        if (noun == nullptr || IsNounParadigm(noun->paradigm) == 0) {
            // Both values are saved first because positions 7 and 9 are overwritten below: the old
            // 9 goes to position 8 and the old 7 to position 9.
            const unsigned char old7 = CodeAt(context, q, 7);
            const unsigned char old9 = CodeAt(context, q, 9);
            SetCodeAt(context, q, 2, '0');
            SetCodeAt(context, q, 4, CodeAt(context, n, 4));
            SetCodeAt(context, q, 5, 'u');
            SetCodeAt(context, q, 6, 'd');
            SetCodeAt(context, q, 8, old9);
            SetCodeAt(context, q, 9, old7);
            SetCodeAt(context, q, 7, d1 == '6' ? 'q' : !than ? 'b' : '0');
            SetCodeAt(context, q, 1, 's');
            SetCodeAt(context, q, 20, 'd');
            const bool both = N5(context, n) == 'm' && CanBeFeminine(context, n, 'n') != 0 &&
                              CanBeMasculine(context, n, 'n') != 0;
            // The noun's variants are settled first, since the quantity is then selected to agree
            // with the noun.
            SelectVariantsByGenderNumber(context, n, 3, both ? 1 : 2);
            SelectVariantsByGenderNumber(context, q, n, 0);
            const bool articleToo = CodeAt(context, q, 3) == '0';
            // After this removal the article that stood behind "de" occupies the same position.
            // With "de" at 5 and the article at 6, both removals therefore name 5.
            RemoveWalkedItemAt(context, de, c);
            if (articleToo && HasReadingT(context, de) != 0)
                RemoveWalkedItemAt(context, de, c);
            // With "de" gone, the quantity and its noun form one group. Clearing the item keeps
            // CutIntoGroups from splitting them into three.
            s.groupQuantifierItem = 0;
            return;
        }
        // A quantity whose English is a noun stays a separate item, and "de" keeps the rendering
        // it has. groupQuantifierItem is kept too, so the cut still makes separate groups.
        presyntax::WriteCodeTemplate(context, q, "n00m0000l0", 10);
        return;
    } else if (HasReadingM(context, q) != 0) {
        SelectVariantsByGenderNumber(context, n, s.genderAccumulator, 2);
        quantity->KeepVariantsWithMarker("\xF1");
        if (quantity->FindVariantWithMarker("\xF0") != 0) {
            if (InSet("pn", N5(context, n)) || ReadingFeatureM5(context, n) == 'a') {
                quantity->DropVariantsWithMarker("\xF0");
                SetCodeAt(context, q, 9, 'a');
            } else {
                quantity->KeepVariantsWithMarker("\xF0");
                SetCodeAt(context, q, 9, 'i');
            }
        }
        // A contracted form such as "des" holds both "of" and "the". It is doubled: with the form
        // at 5, the copy at 5 becomes "of" and the original, now at 6, becomes "the".
        if (HasReadingT(context, de) != 0 && InsertCopyBefore(context, de, c)) {
            presyntax::WriteCodeTemplate(context, de, "p000d1]00", 20);
            RenderLiteral(context, de, "of");
            presyntax::WriteCodeTemplate(context, after, "t00na", 20);
            RenderLiteral(context, after, "the", 1);
        }
    } else {
        return;
    }
    // Reached by the determiner and the marker branches; the other paths have returned. Where the
    // item was split above, this writes the same "of" again.
    presyntax::WriteCodeTemplate(context, de, "p000d1]00", 20);
    RenderLiteral(context, de, "of");
}

namespace {

// Removes the Terms of stack entries from `high` down to `low`.
void RemoveEntries(TranslationContext &context, int high, int low, std::int16_t &c) {
    // Going downward means that a removal does not renumber the entries still to be removed. The
    // test against the top is needed because the stack itself shrinks along the way.
    for (int k = high; k >= low; --k)
        if (k <= State(context).nounStackTop)
            RemoveWalkedItem(context, NounSlot(context, k), c);
}

// The "de" chains: a head noun with its "de" complements merged into one English compound.
void MergeDeChains(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    for (int i = s.nounStackTop; i >= 1; --i) {
        // A merge in an earlier pass may have removed this many entries or more, so the index can
        // point above the shrunken stack.
        if (i > s.nounStackTop)
            continue;
        int start = -1;
        int v = i;
        // Follows the chain backward from noun v and records its head in start. Links are crossed
        // too: for noun, de, noun, link, de, noun at 0 to 5, v goes from 5 to 2, and entry 0 then
        // becomes the head. A "de" that does not stand directly before its noun ends the chain.
        for (int guard = 0; guard < kNounGroupStackSize && v > 1; ++guard) {
            if (!StackEntryIsNoun(context, v) || !StackEntryIsPrepD(context, v - 1) ||
                NounEntry(context, v - 1) + 1 != NounEntry(context, v))
                break;
            if (StackEntryIsNoun(context, v - 2)) {
                start = v - 2;
                const unsigned char n2 = N2(context, NounEntry(context, start));
                // For these N2 codes the noun found may itself be a complement, so the search
                // continues from it. If nothing more is found, this noun remains the head.
                if (n2 == 'b' || n2 == 'c' || n2 == 0x94) {
                    v = start;
                    continue;
                }
                break;
            }
            if (!StackEntryIsLink(context, v - 2))
                break;
            v -= 3;
            // The chain ran back over a link to the first entry with no "de" before it. That entry
            // is accepted as head just when no "de" precedes the group and an adjective stands
            // before it or its code 15 is 'K'.
            if (v == 0) {
                const std::int16_t first = NounEntry(context, 0);
                if (StackEntryIsNoun(context, 0) &&
                    !IsDe(context, static_cast<std::int16_t>(s.groupStartItem - 1)) &&
                    (HasReadingA(context, static_cast<std::int16_t>(first - 1)) != 0 ||
                     CodeAt(context, first, 15) == 'K'))
                    start = 0;
            }
        }
        if (start < 0)
            continue;
        const std::int16_t head = NounEntry(context, start);
        const std::int16_t last = NounEntry(context, i);
        const std::int16_t before = start > 0 ? NounEntry(context, start - 1)
                                              : static_cast<std::int16_t>(s.groupStartItem - 1);
        // Behind such a preposition the chain is merged without the check for a further
        // coordinated complement, and the saved adjective is left where it is.
        if (before > 0 && HasReadingP(context, before) != 0 &&
            (ReadingFeatureP(context, before, 1) == 'd' ||
             ReadingFeatureP(context, before, 4) == 'd')) {
            if (MergeDeComplement(context, head, last, c) != 0)
                RemoveEntries(context, i, start + 1, c);
            continue;
        }
        // Another "de" complement is coordinated behind this one. Merging just the first part
        // would tear the series apart, so the chain stays as it is.
        if (StackEntryIsLink(context, i + 1) && StackEntryIsPrepD(context, i + 2))
            continue;
        if (MergeDeComplement(context, head, last, c) == 0)
            continue;
        RemoveEntries(context, i, start + 1, c);
        const std::int16_t newHead = NounEntry(context, start);
        // The saved adjective followed the complements in French, and in English it belongs before
        // the whole compound. An 's' adjective also gives up its own "the".
        if (s.savedAdjectiveItem > newHead) {
            if (A3(context, s.savedAdjectiveItem) == 's') {
                SetCodeAt(context, s.savedAdjectiveItem, 3, 'z');
                DropLeadingThe(context, s.savedAdjectiveItem);
            }
            MoveItemBefore(context, s.savedAdjectiveItem, NounSlot(context, start));
        }
        // Cleared after a merge even if no move was needed; this also keeps EndNounGroup from
        // cutting the stack back to the adjective.
        s.savedAdjectiveItem = 0;
    }
}

// Numerals that follow a noun join its English ("page 3").
void AttachFollowingNumerals(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    for (int j = s.nounStackTop; j >= 0; --j) {
        const std::int16_t entry = NounEntry(context, j);
        const auto next = static_cast<std::int16_t>(entry + 1);
        // The numeral must stand directly behind the noun, lie within the items walked so far and
        // fail the '^' node test. Checking for the last item comes before the numeral's readings
        // are consulted.
        if (!StackEntryIsNoun(context, j) || entry >= Count(context) ||
            HasReadingH(context, next) == 0 || TestNounGroupNode(context, next, 1, '^') != 0 ||
            next > c || !PairFits(context, entry, next))
            continue;
        // The removal below takes the position by reference from the walk's state, so the numeral
        // is recorded there first.
        s.groupNumeralItem = next;
        RenderTermVariants(context, next);
        if (N2(context, entry) == 'f') {
            SetCodeAt(context, entry, 15, 'E');
            AddLiteral(context, entry, "of", 1);
        }
        AppendFirstVariantParts(context, next, entry);
        RemoveWalkedItem(context, s.groupNumeralItem, c);
    }
}

// Heads whose N2 code is listed here, or whose N3 code is in the next set, do not take a name
// complement as a genitive in MergeDeComplements.
constexpr char kNameHeadN2[] = "abcdegijhkmps*123\xEF\xEE\xA8\xA6\xED\xA3\xA4\x94\xAC\xAF";
constexpr char kNameHeadN3[] = "aemqyz[>%~X\xA1";

// "de" complements of one noun each: a name as a genitive, a compound, an hour compound.
void MergeDeComplements(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    for (int j = s.nounStackTop; j >= 2; --j) {
        if (j > s.nounStackTop)
            continue;
        const bool shape = StackEntryIsNoun(context, j - 2) && StackEntryIsPrepD(context, j - 1) &&
                           StackEntryIsNoun(context, j);
        const std::int16_t head = NounEntry(context, j - 2);
        const std::int16_t complement = NounEntry(context, j);
        // A second "de" complement is coordinated with this one, and a genitive built from the
        // first name alone would leave the second without its head.
        const bool continued = StackEntryIsLink(context, j + 1) &&
                               StackEntryIsPrepD(context, j + 2) &&
                               StackEntryIsNoun(context, j + 3);
        if (shape && InSet("pn", N5(context, complement)) && !continued &&
            N5(context, head) != 'r' && !InSet(kNameHeadN2, N2(context, head)) &&
            !InSet(kNameHeadN3, N3(context, head)) && MergeNameComplement(context, j) != 0) {
            RemoveEntries(context, j, j - 1, c);
            // Together with the loop's own step this goes to the head just used, which may be the
            // complement of an earlier noun. With nouns at 0, 2 and 4, merging 4 into 2 is
            // followed by a look at 2 as a complement of 0.
            --j;
            continue;
        }
        const std::int16_t de = NounEntry(context, j - 1);
        const auto between = static_cast<std::int16_t>(de + 1);
        const unsigned char c2 = N2(context, complement);
        if (StackEntryIsPrepD(context, j - 1) && StackEntryIsNoun(context, j) &&
            complement == de + 2 && HasReadingT(context, between) != 0 &&
            CanBeFeminine(context, complement, 'n') == 0 && N3(context, head) != 'q' &&
            (c2 == 'a' || c2 == 'j')) {
            RemoveWalkedItemAt(context, between, c);
            // The noun's position is read from the stack again, because removing the determiner
            // moved it from de + 2 to de + 1.
            if (MergeDeComplement(context, head, NounEntry(context, j), c) != 0) {
                RemoveEntries(context, j, j - 1, c);
                --j;
            }
            continue;
        }
        if (shape)
            MergeHourComplement(context, j, c);
    }
}

// The end item's position 27 tells what stands before it: 's' an s or a item, else 'h' a
// numeral, else 't' a determiner.
void MarkGroupEnd(TranslationContext &context, std::int16_t g) {
    const std::int16_t start = GroupStart(context, g);
    const std::int16_t end = GroupEnd(context, g);
    unsigned char mark = 0;
    for (std::int16_t i = start; i >= 1 && i < end; ++i) {
        if (HasReadingS(context, i) != 0 || HasReadingA(context, i) != 0)
            mark = 's';
        else if (HasReadingH(context, i) != 0 && mark != 's')
            mark = 'h';
        else if (HasReadingT(context, i) != 0 && mark != 's' && mark != 'h')
            mark = 't';
    }
    // When nothing before the end item sets a mark, position 27 keeps its earlier value.
    if (mark != 0)
        SetCodeAt(context, end, 27, mark);
}

// Cuts the walked items into groups, each finished noun group with its determiner.
void CutIntoGroups(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    const std::int16_t q = s.groupQuantifierItem;
    std::int16_t from = s.groupStartItem;
    int k = 0;
    // v runs over sentence positions and k over the noun stack, while from marks where the next
    // noun group begins. Items between entries just advance v, so they fall into the group of the
    // noun that follows them.
    for (std::int16_t v = s.groupStartItem; v >= 1 && v <= c && v <= Count(context);) {
        const std::int16_t entry = NounEntry(context, k);
        bool finished = false;
        std::int16_t groupEnd = entry;
        // A quantifier before the first noun gives three groups. With the start and quantifier at
        // 3 and the noun at 6, these are 3 to 3, 4 to 4 for "de", and 5 to 6.
        if (q > 0 && v == q && q < NounEntry(context, 0) && k <= s.nounStackTop) {
            AddGroup(context, from, q);
            AddGroup(context, static_cast<std::int16_t>(q + 1), static_cast<std::int16_t>(q + 1));
            AddGroup(context, static_cast<std::int16_t>(q + 2), entry);
            ++k;
            finished = true;
        } else if (k <= s.nounStackTop && v == entry) {
            if (k < s.nounStackTop && HasReadingT(context, entry) != 0 &&
                StackEntryIsNoun(context, k + 1)) {
                // A stacked determiner and the noun entry behind it share one group, so two
                // entries are consumed.
                groupEnd = NounEntry(context, k + 1);
                AddGroup(context, entry, groupEnd);
                k += 2;
                finished = true;
            } else if (StackEntryIsPrepD(context, k) || StackEntryIsLink(context, k) ||
                       StackEntryIsPrepC(context, k)) {
                // Prepositions and links form groups of one item. They are not marked as finished,
                // so the rendering below is skipped for them.
                AddGroup(context, entry, entry);
                from = static_cast<std::int16_t>(entry + 1);
                ++k;
            } else if (StackEntryIsNoun(context, k)) {
                AddGroup(context, from, entry);
                ++k;
                finished = true;
            } else {
                // An entry of no kind the cut knows stays out of the groups.
                ++k;
            }
        }
        if (!finished) {
            ++v;
            continue;
        }
        // A full table refuses the group: the walk goes on without rendering another one.
        const std::int16_t g = context.groups.count;
        if (g < 1 || GroupEnd(context, g) != groupEnd) {
            v = static_cast<std::int16_t>(groupEnd + 1);
            continue;
        }
        RenderSuchOther(context, g, c);
        MarkGroupEnd(context, g);
        // The end is read from the table again after RenderSuchOther, so a bound that changed
        // during that call is respected.
        from = static_cast<std::int16_t>(GroupEnd(context, g) + 1);
        v = from;
    }
}

} // namespace

// Ends the walk of a noun group: renders a quantifier, merges complements and numerals into their
// nouns, and cuts the result into groups. On the usual way out, c stands one past the last group
// so that the walk can go on from there.
void EndNounGroup(TranslationContext &context, std::int16_t &c) {
    NounGroupState &s = State(context);
    const std::int16_t start = s.groupStartItem;
    // Done before the merges because it can remove "de" and shift the nouns, and because it
    // decides whether the cut will still see a quantifier.
    if (s.groupQuantifierItem > 0 && s.nounStackTop >= 0 &&
        s.groupQuantifierItem < NounEntry(context, 0))
        RenderQuantifierOf(context, c);
    if (s.nounStackTop < 0) {
        // Without a stacked noun, just a pronoun at the current item can form a group. Otherwise
        // nothing is added and c keeps its value.
        if (HasReadingM(context, c) == 0)
            return;
        // Remembered before the rendering, which may clear groupQuantifierItem. The field is read
        // again afterwards to choose between three groups and one.
        const bool quantified = s.groupQuantifierItem > 0;
        if (quantified)
            RenderQuantifierOf(context, c);
        const std::int16_t q = s.groupQuantifierItem;
        if (quantified && q > 0) {
            AddGroup(context, start, q);
            AddGroup(context, static_cast<std::int16_t>(q + 1), static_cast<std::int16_t>(q + 1));
            AddGroup(context, static_cast<std::int16_t>(q + 2), c);
        } else {
            AddGroup(context, start, c);
        }
        if (context.groups.count > 0)
            RenderSuchOther(context, context.groups.count, c);
        if (!quantified && context.groups.count > 0)
            c = static_cast<std::int16_t>(GroupEnd(context, context.groups.count) + 1);
        return;
    }
    // Chains come first because they take several complements at once. Each of the three steps
    // works on the stack the previous one has left, so none of them may keep entry indexes across
    // the calls.
    MergeDeChains(context, c);
    AttachFollowingNumerals(context, c);
    MergeDeComplements(context, c);
    // The saved adjective was not used up by a chain merge, so the group ends before it. Entries
    // behind it leave the stack while their Terms stay in the sentence, and c returns to the last
    // remaining noun, which also bounds the cut below.
    if (s.savedAdjectiveItem > 0) {
        while (s.nounStackTop >= 0 && NounEntry(context, s.nounStackTop) > s.savedAdjectiveItem) {
            NounSlot(context, s.nounStackTop) = 0;
            --s.nounStackTop;
        }
        s.savedAdjectiveItem = 0;
        if (s.nounStackTop >= 0)
            c = NounEntry(context, s.nounStackTop);
    }
    CutIntoGroups(context, c);
    if (context.groups.count > 0)
        c = static_cast<std::int16_t>(GroupEnd(context, context.groups.count) + 1);
}

} // namespace fexlat
