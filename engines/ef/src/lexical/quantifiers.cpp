/*
 * Joins a degree, comparative or approximating word to the word after it, so that the pair ends as
 * one item with one set of French renderings. QuantifierRule looks at the items at position - 1
 * and position, tries its rules in a fixed order and edits codes, readings and renderings in
 * place. On a merge the text is composed first; MergeInto then hands over the span and removes the
 * degree item, which moves the later items down by one. A caller must go on from the position it
 * gets back, because the old index no longer names the same word.
 */
#include "lexical/quantifiers.h"

#include "frame/grammar_codes.h"
#include "frame/reading_selection.h"
#include "frame/terms.h"
#include "frame/variant_table.h"
#include "lexical/compound_parts.h"
#include "lexical/derivation_rules.h"
#include "lexical/item_access.h"
#include "lexical/lexical_services.h"
#include "wordclass/noun_group.h"

#include "feframework/position_map.h"
#include "vocab32/text_routines.h"

#include <string_view>

namespace efxlat {

namespace {

constexpr std::int16_t kLiteral = feframework::kLiteralParadigm;

using item_access::At;
using item_access::CodeAt;
using item_access::Count;

bool InSet(unsigned char c, std::string_view set) {
    return c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}

// The degree word h is merged into f: f keeps its own renderings and takes h's span.
void MergeInto(TranslationContext &context, int h, int f) {
    // The removal must come last: it takes away the degree item and moves the word from f to h, so
    // pointers and indexes held by the caller are stale afterwards. A negative spanId means there
    // is no span to join.
    Term *degree = At(context, h);
    Term *word = At(context, f);
    if (context.positionMap != nullptr && degree->spanId >= 0 && word->spanId >= 0)
        context.positionMap->AbsorbSpanAfter(degree->spanId, word->spanId);
    word->spanId = degree->spanId;
    context.lexColl->RemoveTerm(static_cast<std::int16_t>(h));
}

// The word's French takes its own capitals before the word takes the degree word's case
// mark ("very BIG": «très GRAND»).
Term *CasedAsWritten(TranslationContext &context, int f) {
    // Call this before anything is put in front of the renderings and before the capital mark is
    // overwritten; otherwise the word's own capitals would be applied to the added word or be
    // lost. The item is fetched again for the caller.
    ApplyCasingToTranslation(context, f, 0);
    return At(context, f);
}

void DropMarked(Term &term) {
    term.DropVariantsWithMarker("=");
    term.DropVariantsWithMarker("!");
    term.DropVariantsWithMarker("%");
}

std::int16_t Pos(int i) {
    return static_cast<std::int16_t>(i);
}

} // namespace

void SetMostDeterminer(TranslationContext &context, int position) {
    Term *term = At(context, position);
    if (term == nullptr)
        return;
    // The ten characters of kCode overwrite positions 0 to 9; the code positions after them keep
    // their old values.
    term->SetSingleVariant(kLiteral, 0, "la plupart des");
    constexpr std::string_view kCode = "h00m5     ";
    for (std::size_t k = 0; k < kCode.size(); ++k)
        term->codes[k] = kCode[k];
}

void PrependMoins(TranslationContext &context, int position) {
    if (Term *term = At(context, position); term != nullptr)
        term->PrependToAllVariants("moins ");
}

void PrependMoinsToSuperlative(TranslationContext &context, int position) {
    // The text is the same as for the comparative; the caller tells the two apart by writing 's'
    // instead of 'c' at code position 8.
    PrependMoins(context, position);
}

// The rules run in this order: «la plupart des», comparative and superlative words, «environ»,
// degree words. A result of 0 means that nothing was merged, not that nothing changed: readings
// may have been dropped and renderings filtered on the way. The position is written just before a
// return of 1.
int QuantifierRule(TranslationContext &context, int &position) {
    const int f = position;
    const int h = f - 1;
    Term *degree = At(context, h);
    Term *word = At(context, f);
    if (f <= 1 || degree == nullptr || word == nullptr)
        return 0;
    const bool comparativeWord = CodeAt(degree, 0) == '0' && CodeAt(degree, 1) == 'r';
    // "most" before an adjective and a plural noun that no group before it takes in:
    // «la plupart des».
    bool most = false;
    // The group test at f - 2 looks at what stands before the degree word; with f == 2 there is
    // nothing there to test. The flag most then shuts off the next two rules, so that the new
    // determiner is not merged into the adjective.
    if (comparativeWord && CodeAt(degree, 3) == 's' && HasReadingA(context, Pos(f)) != 0 &&
        (f == 2 || MatchNounGroup(context, kGroupHeadNoun, 0, f - 2) == 0)) {
        const std::int16_t g = MatchNounGroup(context, kGroupHeadNoun, 0, f);
        if (g != 0 && FeatureBlockAt(context, g, 'n')[0] == 'm') {
            KeepReadingA(context, Pos(f));
            SetMostDeterminer(context, h);
            most = true;
        }
    }
    // Comparative and superlative words before an adjective.
    if (!most && comparativeWord && HasReadingA(context, Pos(f)) != 0) {
        const char shape = FeatureBlockOf(context, word->codes.data(), 'a')[5];
        // An adjective whose shape is already 'c' or 's' is not compared a second time; it goes on
        // to the degree word rules, where these shapes choose the marker.
        if (shape != 'c' && shape != 's' && shape != 'a') {
            KeepReadingA(context, Pos(f));
            // The letter at code position 3 picks the form: 'm' and 's' build it through
            // derivation rules 3 and 4, 'l' and 't' put «moins » in front. Another letter changes
            // no rendering, yet the pair is still merged.
            switch (CodeAt(degree, 3)) {
            case 'm':
                ApplyDerivationRule(context, f, 3);
                break;
            case 's':
                ApplyDerivationRule(context, f, 4);
                break;
            case 'l':
                // A negative item two places back becomes «pas» and stays an item of its own, so
                // the three items end as two: «pas» and «moins grand».
                if (Term *before = At(context, f - 2); f > 2 && CodeAt(before, 0) == '0' &&
                                                       CodeAt(before, 1) == 's' &&
                                                       CodeAt(before, 4) == 'n') {
                    before->SetSingleVariant(kLiteral, 0, "pas");
                    constexpr std::string_view kCode = "f00       ";
                    for (std::size_t k = 0; k < kCode.size(); ++k)
                        before->codes[k] = kCode[k];
                }
                PrependMoins(context, f);
                At(context, f)->codes[8] = 'c';
                break;
            case 't':
                PrependMoinsToSuperlative(context, f);
                At(context, f)->codes[8] = 's';
                break;
            default:
                break;
            }
            MergeInto(context, h, f);
            // With the degree word at 3 and the adjective at 4, the removal leaves the merged item
            // at 3, which is f - 1.
            position = f - 1;
            return 1;
        }
    }
    // «environ» before a number.
    if (!most && CodeAt(degree, 0) == 'p' && CodeAt(degree, 4) == '9' && CodeAt(word, 0) == 'h') {
        // Casing comes first, so the number's own mark does not reach «environ »; the merged item
        // then carries the mark of the word that stood in front.
        word = CasedAsWritten(context, f);
        word->codes[kCodeCapitalMark] = degree->codes[kCodeCapitalMark];
        word->PrependToAllVariants("environ ");
        MergeInto(context, h, f);
        position = f - 1;
        return 1;
    }
    // Degree words.
    char *degreeCode = degree->codes.data();
    if (CodeHasReadingD(degreeCode) == 0)
        return 0;
    // This feature letter says which kinds of word the degree word can modify; it is matched below
    // against the kind of the following word. A letter outside the set ends the rule with nothing
    // changed.
    const unsigned char k = static_cast<unsigned char>(FeatureBlockOf(context, degreeCode, 'd')[2]);
    if (!InSet(k, "gcbdmwk"))
        return 0;
    char *x = word->codes.data();
    const bool verb = CodeHasReadingV(x) != 0;
    const bool adjective = CodeHasReadingA(x) != 0;
    const bool numeral = CodeHasReadingH(x) != 0 || x[0] == 'h';
    // An adjective group (position 2 'b'): its renderings are read part by part, and every
    // one must hold an adjective.
    const bool tableMode = CodeAt(word, 2) == 'b';
    // The group's parts are walked up to each groupEnd, and the flag restarts there, so one
    // rendering without an adjective stops the merge. The letter 'k' is turned away because its
    // derivation step further down is not run for groups.
    if (tableMode) {
        if (k == 'k')
            return 0;
        feframework::VariantTable table = NewVariantTable();
        if (LoadFromTerm(table, *context.lexColl, Pos(f)) == 0)
            return 0;
        bool adjectivePart = false;
        for (int j = 0; j < table.PartCount(); ++j) {
            adjectivePart = adjectivePart || IsAdjectiveParadigm(table.parts[j].paradigm) != 0;
            if (table.parts[j].groupEnd != 0) {
                if (!adjectivePart)
                    return 0;
                adjectivePart = false;
            }
        }
    }
    // The following word is refused when it has no verb, adjective or numeral reading and is not a
    // usable adverb, when its code carries one of the excluded marks, or when it is both noun and
    // adjective, not a verb, and its adjective block lacks 'a' at index 1.
    const bool rejected =
        !tableMode &&
        ((!verb && !adjective && !numeral &&
          (CodeHasReadingD(x) == 0 || CodeAt(word, 1) == 0xA8 || x[0] == '.' || x[0] == ',')) ||
         CodeAt(word, 19) == 'u' || CodeAt(word, 19) == 0xED ||
         (x[0] == '0' && (x[1] == 'p' || x[1] == 'q')) ||
         (CodeHasReadingN(x) != 0 && adjective && !verb &&
          FeatureBlockOf(context, x, 'a')[1] != 'a'));
    if (rejected) {
        // Without a partner the special renderings do not fit, so the unmarked ones are left.
        // Before a comparative word ('0', 'r') they are kept, which leaves the choice open.
        if (!(x[0] == '0' && x[1] == 'r'))
            DropMarked(*degree);
        return 0;
    }
    char c = tableMode ? 'a' : 'd';
    // A word that can be a preposition is never merged here. The "=" renderings survive for the
    // letters 'd' and 'm'; those marked "!" and "%" go in either case.
    if (!tableMode && CodeHasReadingP(x) != 0) {
        if (k != 'd' && k != 'm')
            degree->DropVariantsWithMarker("=");
        degree->DropVariantsWithMarker("!");
        degree->DropVariantsWithMarker("%");
        return 0;
    }
    // From here c is the kind of the modified word. The adjective reading is tested before the
    // verb reading, so a word that has both is treated as an adjective, with its shape deciding
    // between 'a', 'c' and 's'.
    if (tableMode) {
    } else if (adjective) {
        const char shape = FeatureBlockOf(context, x, 'a')[5];
        c = shape == 'c' ? 'c' : shape == 's' ? 's' : 'a';
    } else if (verb) {
        c = 'v';
    } else if (numeral) {
        c = 'h';
    }
    // Kind and feature letter together give the marker family m: 'a' keeps "=", 'c' keeps "!", 'h'
    // keeps "%", and 'd' filters nothing. A superlative adjective (c == 's') matches no line, so m
    // stays 0, the marked renderings are dropped and the pair is left apart.
    char m = 0;
    if (c == 'a' && InSet(k, "gbdmk"))
        m = 'a';
    else if (c == 'c' && InSet(k, "cb"))
        m = 'c';
    else if (c == 'd' && CodeAt(degree, 4) == 'c')
        m = 'd';
    else if (c == 'h' && k == 'w')
        m = 'h';
    else if (c == 'v' && k == 'm')
        m = 'a';
    switch (m) {
    case 'a':
        if (c == 'v') {
            // When there is no "=" rendering to keep, the other two marked kinds are removed
            // instead, which leaves the plain renderings for the verb.
            if (degree->KeepVariantsWithMarker("=") == 0) {
                degree->DropVariantsWithMarker("!");
                degree->DropVariantsWithMarker("%");
            }
        } else {
            KeepReadingD(context, Pos(h));
            degree->KeepVariantsWithMarker("=");
        }
        break;
    case 'c':
        KeepReadingD(context, Pos(h));
        degree->KeepVariantsWithMarker("!");
        break;
    case 'h':
        KeepReadingD(context, Pos(h));
        degree->KeepVariantsWithMarker("%");
        break;
    case 'd':
        break;
    default:
        DropMarked(*degree);
        return 0;
    }
    if (tableMode) {
    } else if (c == 'a' || c == 'c' || c == 's') {
        // With 'm' before a word that is both adjective and verb, just the noun reading goes, so
        // that choice stays open. A word that is also an adverb loses its noun and verb readings
        // and gets the code "09"; otherwise the adjective reading alone is kept.
        if (k == 'm' && verb) {
            DropReadingN(context, Pos(f));
        } else if (CodeHasReadingD(x) != 0) {
            DropReadingN(context, Pos(f));
            DropReadingV(context, Pos(f));
            word->codes[0] = '0';
            word->codes[1] = '9';
        } else {
            KeepReadingA(context, Pos(f));
        }
        if (k == 'k')
            ApplyDerivationRule(context, f, 3);
    } else if (c == 'v') {
        // Before a verb the work ends with the choice of rendering: the two words remain separate
        // items.
        return 0;
    }
    degree = At(context, h);
    word = At(context, f);
    int merged = f;
    if (CodeAt(degree, 4) == 'c') {
        if (!tableMode && (m == 'a' || m == 'c'))
            word->codes[5] = 'p';
        if (feframework::VariantPart *part = degree->GetVariantPart(0, 0); part != nullptr)
            vocab32::CopyStringMax("trop", part->text, feframework::kText86);
        // An article after the word goes in front of the degree word: "too big a house"
        // reads «une trop grande maison».
        const Term *after = At(context, f + 1);
        // For "too big a house" at 1 to 4, h is 1 and f is 2. Moving the article from 3 to 1 puts
        // "too" at 2 and "big" at 3, hence merged = 3 and hAt = 2. After the merge the article is
        // at 1, the merged item at 2, and the position returned is 1.
        if (f < Count(context) - 1 && CodeAt(after, 0) == 't' && CodeAt(after, 3) == 'e' &&
            context.lexColl->MoveTerm(Pos(f + 1), Pos(h)) != 0)
            merged = f + 1;
    }
    const int hAt = merged == f ? h : h + 1;
    degree = At(context, hAt);
    word = CasedAsWritten(context, merged);
    word->codes[kCodeCapitalMark] = degree->codes[kCodeCapitalMark];
    const feframework::TranslationVariant *variant = degree->Variant(0);
    // The parts go in front of the word one by one, so they are taken from last to first to end up
    // in their own order. Without a variant r starts at -1 and nothing is added.
    for (std::int16_t r = variant == nullptr ? -1
                                             : static_cast<std::int16_t>(variant->GetCount() - 1);
         r >= 0; --r) {
        const feframework::VariantPart *part = variant->Part(r);
        // A literal part without a form code can be joined as plain text; any other part must stay
        // a separate part so that its paradigm and form code are kept.
        const bool fixed = part->paradigm == kLiteral && part->formCode == 0;
        if (tableMode) {
            // Each adjective part of the group takes the degree word's part in front.
            feframework::VariantTable table = NewVariantTable();
            if (LoadFromTerm(table, *context.lexColl, Pos(merged)) == 0)
                continue;
            for (int j = 0; j < table.PartCount() && j < feframework::kVariantTableParts; ++j) {
                feframework::VariantTablePart &slot = table.parts[j];
                if (IsAdjectiveParadigm(slot.paradigm) == 0)
                    continue;
                if (fixed) {
                    const std::string joined = std::string(part->text) + " " + slot.text;
                    vocab32::CopyStringMax(joined.c_str(), slot.text,
                                           static_cast<int>(sizeof slot.text - 1));
                } else if (table.InsertPart(j, part->text, part->paradigm, part->formCode, false) !=
                           0) {
                    // The inserted part pushes the adjective to j + 1. Stepping over it keeps the
                    // loop from meeting the same adjective again and inserting in front of it once
                    // more.
                    ++j;
                }
            }
            ToTermVariants(table, *context.lexColl, Pos(merged));
            word = At(context, merged);
        } else if (fixed) {
            // The space goes in first and the text second: «grand» becomes « grand», then «très
            // grand».
            word->PrependToAllVariants(" ");
            word->PrependToAllVariants(part->text);
        } else {
            word->AddPartToAllVariants(part->paradigm, part->formCode, part->text, 0);
        }
    }
    // This has to wait until the loop is done, because variant and part point into the degree item
    // that is removed here.
    MergeInto(context, hAt, merged);
    // The position names the merged item, or the article moved in front of it.
    position = f - 1;
    return 1;
}

} // namespace efxlat
