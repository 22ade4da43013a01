/*
 * Rewrites a relative and the noun phrase it belongs to as "among which" or "among who", as a
 * possessive "who" in front of the phrase, or as the phrase followed by "of which".
 * RenderWhoseOrOfWhich measures the phrase, passes subject heads that form a set to RenderAmong,
 * and otherwise blanks the relative to "@" and rebuilds the text. When the phrase does not
 * directly follow the relative, its items are emptied one by one into a fresh variant, which the
 * relative's term then takes over. Texts have to be read before the step that blanks them, since
 * the terms are changed in place.
 */
#include "synthesis/possessive_relatives.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "clauses/variant_access.h"
#include "clauses/word_order_moves.h"
#include "readings.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/rule_helpers.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/articles.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/predicates.h"
#include "synthesis/prepositions.h"
#include "synthesis/synthesis_helpers.h"
#include "synthesis/verb_links.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace fexlat {

using clauses::Code;
using clauses::EndOfGroup;
using clauses::StartOfGroup;
using feframework::TranslationVariant;
using feframework::VariantPart;
using syntax::Has;

namespace {

// A relative's new rendering holds at most this many parts.
constexpr std::int16_t kMaxRelativeParts = 9;

// The offset is taken from AdjBase() at each call. RenderWhoseOrOfWhich compares against this
// value to recognise a possessive "who", so the value written and the value tested must stay the
// same.
std::int16_t PossessiveParadigm() {
    return static_cast<std::int16_t>(synthesis::AdjBase() + 21);
}

std::int16_t WhichParadigm() {
    return static_cast<std::int16_t>(synthesis::AdjBase() + 1);
}

// Accepts a null variant because the caller allocates without throwing. Past nine parts the text
// is dropped silently, so a caller that must know whether it went in has to check the count
// itself.
void AppendIfRoom(TranslationVariant *variant, const char *text, std::int16_t paradigm,
                  std::int16_t formCode) {
    if (variant != nullptr && variant->Count() < kMaxRelativeParts)
        variant->AppendPart(text, paradigm, formCode);
}

// A head that stands for a part of a set: "one", a plural or partitive pronoun, a quantity.
bool IsPartitiveHead(TranslationContext &context, std::int16_t head) {
    const bool m = Has(context, head, Reading::M);
    // The word "one" is not enough by itself; the item must also have one of these three readings.
    if (synthesis::TextIs(context, clauses::GetPreferredPart(context, head), "one") &&
        (m || Has(context, head, Reading::H) || Has(context, head, Reading::T)))
        return true;
    if (m && ((synthesis::NumberOf(context, head) == 2 && Code(context, head, 6) == 'e') ||
              Code(context, head, 6) == 'P'))
        return true;
    return Has(context, head, Reading::N) &&
           (Code(context, head, 2) == 'S' || Code(context, head, 5) == 0xAF);
}

// The last item of the noun phrase that starts at the group: its conjuncts and the
// de-complements after them, not past the limit group.
std::int16_t PhraseEndOf(TranslationContext &context, std::int16_t group, std::int16_t limitGroup) {
    const std::int16_t limit = EndOfGroup(context, limitGroup);
    // The search starts from an item but yields a group number, so it can be compared with the
    // group and raised to it if it came out lower.
    std::int16_t reached = FindFirstConjunct(context, EndOfGroup(context, group), limit, 1);
    if (reached < group)
        reached = group;
    bool extended = false;
    // Each complement is tested against the phrase's first item, not against the complement before
    // it. With group 3, limit 6 and complements in 4 and 5 only, reached stops at 5.
    while (reached < limitGroup && reached + 1 <= context.groups.count &&
           IsNounComplementGroup(context, static_cast<std::int16_t>(reached + 1),
                                 StartOfGroup(context, group)) != 0) {
        ++reached;
        extended = true;
    }
    // The last complement can have conjuncts of its own, so the search is repeated from there; a
    // result that is not further on is ignored.
    if (extended) {
        const std::int16_t last =
            FindFirstConjunct(context, EndOfGroup(context, reached), limit, 1);
        if (last > reached)
            reached = last;
    }
    return EndOfGroup(context, reached);
}

bool IsArticle(const char *text) {
    return text != nullptr && (std::strcmp(text, "the") == 0 || std::strcmp(text, "a") == 0 ||
                               std::strcmp(text, "an") == 0);
}

// The possessive "who" (with its preposition) placed on an item of the phrase; false when the
// item takes no possessive.
bool PlacePossessive(TranslationContext &context, std::int16_t v, std::int16_t rel,
                     const std::string &word, bool adjacent, TranslationVariant *fresh) {
    feframework::Term *term = clauses::ItemAt(context, v);
    if (term == nullptr)
        return false;
    const bool t = Has(context, v, Reading::T);
    if (!t && Has(context, v, Reading::P))
        return false;
    if (t && !synthesis::TextIs(context, clauses::GetPreferredPart(context, v), "@")) {
        TranslationVariant *first = term->Variant(0);
        // Only variant 0 is looked at and changed here. The loop runs from the back, so with the
        // literals "of" and "the" it is "the" that gives way to the possessive.
        if (IsArticle(SkipLeadingPreposition(context, v, first))) {
            for (std::int16_t k = first->Count() - 1; k >= 0; --k) {
                VariantPart *part = first->Part(k);
                if (part != nullptr && part->paradigm == synthesis::kLiteral) {
                    term->SetVariantPart(0, k, PossessiveParadigm(), 3, word.c_str());
                    return true;
                }
            }
        }
        // Also reached when the text is an article but none of the parts is literal.
        term->AddPartToAllVariants(PossessiveParadigm(), 3, word.c_str(), 0);
    } else if (t) {
        synthesis::Single(context, v, word.c_str(), PossessiveParadigm(), 3);
    } else if (!adjacent) {
        // The word enters the fresh variant before the caller moves this item's own text there,
        // which puts "who" ahead of the noun.
        AppendIfRoom(fresh, word.c_str(), PossessiveParadigm(), 3);
    } else {
        // The relative stands directly before the phrase, so it can carry the possessive itself
        // and nothing has to move.
        synthesis::Single(context, rel, word.c_str(), PossessiveParadigm(), 3);
    }
    return true;
}

// The item's preferred rendering moved into the relative's new variant; false when the join
// limits refuse it.
bool MoveIntoVariant(TranslationContext &context, std::int16_t v, TranslationVariant *fresh) {
    TranslationVariant *preferred = clauses::GetPreferredVariant(context, v);
    if (preferred == nullptr || clauses::CanJoinTranslation(context, v, preferred) == 0)
        return false;
    clauses::FreezeVariantForms(context, preferred);
    MergeLiteralParts(context, preferred);
    if (fresh != nullptr) {
        // The "@" placeholder of a blanked item is skipped so that it does not end up inside the
        // joined text.
        for (std::int16_t k = 0; k < preferred->Count(); ++k) {
            const VariantPart *part = preferred->Part(k);
            if (part != nullptr && std::strcmp(part->text, "@") != 0)
                AppendIfRoom(fresh, part->text, part->paradigm, part->formCode);
        }
    }
    // Blanked only after the parts are copied; left as it was, the item's text would appear both
    // here and in the relative.
    synthesis::Single(context, v, "@");
    if (fresh != nullptr)
        MergeLiteralParts(context, fresh);
    return true;
}

} // namespace

void RenderAmong(TranslationContext &context, std::int16_t relativeGroup,
                 std::int16_t phraseGroup) {
    if (!synthesis::GroupExists(context, relativeGroup))
        return;
    const std::int16_t rel = EndOfGroup(context, relativeGroup);
    const bool hasPhrase = synthesis::GroupExists(context, phraseGroup);
    const std::int16_t head = hasPhrase ? EndOfGroup(context, phraseGroup) : std::int16_t{0};
    // With no phrase the first test decides, so the head value 0 is never looked up. Otherwise a
    // single failed test, such as number 2 or a conjunct, makes the phrase count as more than a
    // single thing.
    const bool singleThing =
        !hasPhrase ||
        (!syntax::Has(context, head, Reading::H) && Code(context, head, 27) != 'h' &&
         GetItemNumber(context, head, Code(context, head, 3)) != 2 &&
         FindFirstConjunct(context, head,
                           clauses::BoundaryAt(context, context.clauses.currentClause),
                           1) == phraseGroup);
    if (singleThing) {
        const char *text =
            SkipLeadingPreposition(context, rel, clauses::GetPreferredVariant(context, rel));
        // "that" cannot follow "among", so it becomes "which" first. Single sets the whole
        // rendering, so it has to run before "among" is added.
        if (text != nullptr && std::strcmp(text, "that") == 0)
            synthesis::Single(context, rel, "which",
                              static_cast<std::int16_t>(synthesis::AdjBase() + 1), 1);
        synthesis::AddLiteral(context, rel, "among", false);
    } else if (IsPersonItem(context, rel) != 0) {
        synthesis::Single(context, rel, "among who",
                          static_cast<std::int16_t>(synthesis::AdjBase() + 21), 1);
    } else {
        synthesis::Single(context, rel, "among which",
                          static_cast<std::int16_t>(synthesis::AdjBase() + 1), 1);
    }
    SetPluralSubcodeOfM(context, rel);
}

std::int16_t RenderWhoseOrOfWhich(TranslationContext &context, std::int16_t relativeGroup,
                                  std::int16_t phraseGroup) {
    if (!synthesis::GroupExists(context, relativeGroup) ||
        !synthesis::GroupExists(context, phraseGroup))
        return 0;
    const std::int16_t rel = EndOfGroup(context, relativeGroup);
    const std::int16_t head = EndOfGroup(context, phraseGroup);
    std::int16_t closingGroup =
        clauses::GroupOfItem(context, clauses::BoundaryAt(context, context.clauses.currentClause));
    if (!synthesis::GroupExists(context, closingGroup))
        closingGroup = context.groups.count;
    const std::int16_t closingLast = EndOfGroup(context, closingGroup);
    std::int16_t phraseEnd = PhraseEndOf(context, phraseGroup, closingGroup);
    const bool isSubject = head == context.clauses.currentSubject;

    if (isSubject && Has(context, head, Reading::M))
        MarkGroupPairHeads(context, relativeGroup, phraseGroup);

    const bool partitive = IsPartitiveHead(context, head);
    // Three things must hold for a subject: the relative's number is not 1, the head counts as
    // several, and it is of a suitable kind. A partitive "one" of number 1 meets the last two
    // through partitive alone.
    if (isSubject && synthesis::NumberOf(context, rel) != 1 &&
        (partitive || synthesis::NumberOf(context, head) != 1 ||
         FindNextConjunct(context, phraseGroup, closingLast) != phraseGroup) &&
        (Has(context, head, Reading::H) || Code(context, head, 27) == 'h' || partitive)) {
        RenderAmong(context, relativeGroup, phraseGroup);
        SetPluralSubcodeOfM(context, rel);
        return 1;
    }

    if (!Has(context, head, Reading::N))
        return 0;
    // The phrase is left alone if this closing group follows it directly, or if the group
    // governing the closing item lies within the phrase and the relative cannot coordinate with
    // that item.
    if (Code(context, closingLast, 0) == 'o') {
        if (StartOfGroup(context, closingGroup) == phraseEnd + 1)
            return 0;
        const std::int16_t governing = FindGoverningGroup(context, closingLast);
        if (governing >= phraseGroup && CanCoordinate(context, rel, closingLast) == 0 &&
            !(phraseEnd < EndOfGroup(context, governing)))
            return 0;
    }

    const VariantPart *relPart = clauses::GetPreferredPart(context, rel);
    bool possessive = relPart != nullptr && relPart->paradigm == PossessiveParadigm() &&
                      synthesis::TextIs(context, relPart, "who");
    std::string preposition;
    if (possessive) {
        // If the verb link lands on the relative, the possessive is given up for "which". The
        // preposition is read after the link is rendered and before the relative is blanked below.
        const std::int16_t verb = FindVerbGoverningComplement(context, head, rel);
        if (verb >= head && RenderVerbClauseLink(context, phraseGroup, relativeGroup) == rel) {
            possessive = false;
            preposition = GetPrepositionWord(context, rel);
        }
    }

    synthesis::Single(context, rel, "@");
    std::unique_ptr<TranslationVariant> fresh(new (std::nothrow) TranslationVariant());
    const std::int16_t first = StartOfGroup(context, phraseGroup);
    // Read before the loop strips it from the phrase. "in" gives "in who"; without a preposition
    // the word is plain "who".
    std::string word = GetPrepositionWord(context, first);
    if (possessive)
        word += word.empty() ? "who" : " who";
    const bool adjacent = phraseGroup == relativeGroup + 1;

    bool placed = false;
    for (std::int16_t v = first; v <= phraseEnd; ++v) {
        if (possessive && !placed) {
            const bool t = Has(context, v, Reading::T);
            if (t || !Has(context, v, Reading::P)) {
                // The phrase's own preposition now leads the possessive.
                StripLeadingPrepositions(context, first);
                placed = PlacePossessive(context, v, rel, word, adjacent, fresh.get());
            }
        }
        // A refused item ends the move; the items before it stay in the fresh variant.
        if (!adjacent && !MoveIntoVariant(context, v, fresh.get())) {
            phraseEnd = static_cast<std::int16_t>(v - 1);
            break;
        }
    }

    if (!possessive) {
        // A preposition "with" gives "with which"; without one the text is "of which".
        const std::string text = (preposition.empty() ? std::string("of") : preposition) + " which";
        if (adjacent) {
            if (feframework::Term *term = clauses::ItemAt(context, phraseEnd)) {
                term->AddPartToAllVariants(WhichParadigm(), 1, text.c_str(), 1);
                placed = true;
            }
        } else if (fresh != nullptr && fresh->Count() < kMaxRelativeParts) {
            // The room is checked here rather than through AppendIfRoom, so that placed is set
            // only when the text really went in.
            fresh->AppendPart(text.c_str(), WhichParadigm(), 1);
            placed = true;
        }
    }

    if (!adjacent && fresh != nullptr) {
        if (feframework::Term *term = clauses::ItemAt(context, rel)) {
            // A relative that holds only the blank loses its variants first, leaving the fresh one
            // alone; otherwise the fresh one goes in behind those present.
            if (clauses::HasEmptyTranslation(context, rel) != 0)
                while (term->GetCount() > 0)
                    term->RemoveVariant(term->Variant(0));
            // A nonzero result means the term now owns the variant, so the pointer is released; on
            // zero it is still freed here.
            if (term->ReplaceVariant(term->GetCount(), fresh.get()) != 0)
                fresh.release();
        }
    }
    // By this point the relative has been blanked, so 0 does not mean that the terms are
    // unchanged.
    return placed ? 1 : 0;
}

} // namespace fexlat
