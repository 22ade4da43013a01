// The clitic pronoun and the negation particles of a verb group, which pass A records: the
// verb is marked pronominal (place 26, with the clitic's person at place 21) or negated (place
// 28), keeps its verb reading, and the particles and the clitic that English does not render
// as words are removed. A negative word that English renders stays with its reading fixed.
#include "verb_group_rules.h"

#include "fe_context.h"
#include "items.h"
#include "keep_readings.h"
#include "readings.h"
#include "verb_groups.h"
#include "verb_tense_rules.h"

namespace fexlat {
namespace {

using P = std::int16_t;
using presyntax::CodeAt;
using presyntax::Count;
using presyntax::InSet;
using presyntax::ItemAt;
using presyntax::SetCodeAt;

constexpr char kSentenceMarks[] = ".:;?!\xE9";

// The clitic's person letter by its place 5.
unsigned char PersonLetter(TranslationContext &context, P clitic) {
    switch (CodeAt(context, clitic, 5)) {
    case 'x':
        return 's';
    case 'y':
        return 'n';
    case 'z':
        return 'v';
    case 0xA6:
        return 'm';
    case 0xEB:
        return 't';
    default:
        return ' ';
    }
}

void MarkPronominal(TranslationContext &context, P v, unsigned char person) {
    SetCodeAt(context, v, 26, 's');
    SetCodeAt(context, v, 21, person);
}

// A negated imperative at the start of a sentence: the verb has no subject before it.
void MarkSentenceInitialImperative(TranslationContext &context, P v) {
    const P first = context.presyntax.verbGroup.negationFirst;
    const bool start = first == 1 || InSet(kSentenceMarks, CodeAt(context, first - 1, 1));
    const unsigned char f = ReadingFeature(context, v, Reading::V, 0);
    const bool imperative =
        InSet("sq\xAD\xED\xA2\xEA\xE2", f) ||
        ((HasClassEEOrEF(context, v) != 0 || CodeAt(context, v, 3) == '<') && InSet("ir\xE4", f));
    if (start && imperative) {
        SetCodeAt(context, static_cast<P>(first + 1), 26, 'x');
        SetCodeAt(context, v, 3, 'i');
    }
}

// The negative word after the verb stays, with its reading fixed.
void FixNegativeWord(TranslationContext &context, P w) {
    presyntax::Term *term = ItemAt(context, w);
    if (term == nullptr)
        return;
    if (HasReading(context, w, Reading::K) != 0) {
        KeepReadingK(context, w);
    } else if (HasReading(context, w, Reading::D) != 0) {
        KeepReadingD(context, w);
        SetCodeAt(context, w, 15, '-');
        if (ReadingFeature(context, w, Reading::D, 0) == 'e') {
            SetCodeAt(context, w, 4, '0');
            term->SelectVariantsWithParadigm(feframework::kLiteralParadigm);
            for (const char *marker : {"{", "\xA2", "\xA3", "\xA4"})
                term->DropVariantsWithMarker(marker);
        }
    } else if (HasReading(context, w, Reading::M) == 0) {
        term->SelectVariantsWithParadigm(feframework::kLiteralParadigm);
        presyntax::WriteCodeTemplate(context, w, "k00e0b0", 20);
    } else if (HasReading(context, w, Reading::S) == 0 && HasReading(context, w, Reading::A) == 0) {
        KeepReadingM(context, w);
    }
}

} // namespace

void ApplyCliticPronoun(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    const P v = s.verbItem != 0 ? s.verbItem : cursor;
    if (v < 1 || v > Count(context))
        return;
    if (s.cliticItem != 0) {
        KeepReadingV(context, v);
        const unsigned char person = PersonLetter(context, s.cliticItem);
        if (HasClassEFOrPV(context, v) != 0)
            return;
        if (HasClassEE(context, v) != 0 || ReadingFeature(context, v, Reading::V, 9) != '0' ||
            ReadingFeature(context, v, Reading::V, 7) != '0') {
            MarkPronominal(context, v, person);
            if (HasClassEEOrEF(context, v) == 0 && ReadingFeature(context, v, Reading::V, 0) == '1')
                SelectPronominalVariants(context, v);
        } else if (ReadingFeature(context, s.cliticItem, Reading::M, 1) == 'x' ||
                   CodeAt(context, s.cliticItem, 26) == 'x') {
            MarkPronominal(context, v, person);
        } else {
            return; // an object pronoun: it stays
        }
        RemoveVerbGroupItem(context, s.cliticItem, cursor);
    } else if (s.cliticCandidate != 0) {
        KeepReadingV(context, v);
        const auto first = CodeAt(context, v, 1);
        if (first == 0xEF || first == 0xEE || CodeAt(context, v, 12) != '0' ||
            CodeAt(context, v, 13) != '0' || CodeAt(context, v, 8) != '0')
            SetCodeAt(context, v, 26, '?');
    }
}

void ApplyNegationParticles(TranslationContext &context, P &cursor) {
    VerbGroupState &s = context.presyntax.verbGroup;
    P v = s.verbItem;
    if (v == 0 && HasReading(context, cursor, Reading::V) != 0)
        v = cursor;
    if (v < 1 || v > Count(context))
        return;
    if (s.negationSecond != 0 && s.negationFirst != 0) {
        KeepReadingV(context, v);
        SetCodeAt(context, v, 28, 'n');
        for (P i = static_cast<P>(v + 1); i < s.negationSecond; ++i)
            if (ReadingFeature(context, i, Reading::M, 6) != '-') {
                KeepReadingD(context, i);
                SetCodeAt(context, i, 24, '+');
            }
        MarkSentenceInitialImperative(context, v);
        const P second = s.negationSecond;
        const unsigned char kind = ReadingFeature(context, second, Reading::K, 1);
        if (kind != 'i') {
            // "ne ... plus que" and the like: a negation that a clause after it completes.
            const P after = static_cast<P>(second + 1);
            const bool completed =
                second < Count(context) &&
                (ReadingFeature(context, after, Reading::J, 1) == 'e' ||
                 (HasReading(context, after, Reading::E) != 0 &&
                  ReadingFeature(context, static_cast<P>(after + 1), Reading::J, 1) == 'e'));
            RemoveVerbGroupItem(context, s.negationSecond, cursor);
            if (kind == 'f' && completed)
                SetCodeAt(context, v, 28, 'N');
        }
    } else if (s.negationWord != 0 && s.negationFirst != 0) {
        KeepReadingV(context, v);
        SetCodeAt(context, v, 28, 'N');
        FixNegativeWord(context, s.negationWord);
        MarkSentenceInitialImperative(context, v);
    } else if (s.negationFirst != 0) {
        KeepReadingV(context, v);
        SetCodeAt(context, v, 28, CodeAt(context, s.negationFirst, 16) == 'n' ? 'n' : 'N');
    } else {
        return;
    }
    RemoveVerbGroupItem(context, s.negationFirst, cursor);
}

} // namespace fexlat
