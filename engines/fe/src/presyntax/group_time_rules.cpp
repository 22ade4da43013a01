// Time nouns without a preposition: "la nuit" at night, "une fois" once, "il y a deux jours"
// two days ago, "le matin" in the morning.
#include "group_preposition_rules.h"

#include "agreement.h"
#include "group_table.h"
#include "keep_readings.h"
#include "noun_rule_support.h"
#include "parallel_groups.h"

#include <cstring>

namespace fexlat {

using namespace nounrules;
using P = std::int16_t;

namespace {

constexpr char kSentenceEnds[] = ".?!";

bool IsSentenceEnd(TranslationContext &context, P p) {
    return InSet(kSentenceEnds, CodeAt(context, p, 1));
}

// A noun's n feature 5: a place name («paris», «lyon»).
constexpr unsigned char kPlaceName = 'g';

bool IsPeriodNoun(TranslationContext &context, P p) {
    const unsigned char n3 = N3(context, p);
    return n3 == 'e' || n3 == 0xAF;
}

// The group stands as a sentence of its own: a sentence mark after it, and before it the
// sentence start, a sentence mark or a period noun (with its comma).
bool StandsAlone(TranslationContext &context, P g) {
    if (!GroupExists(context, static_cast<P>(g + 1)) ||
        !IsSentenceEnd(context, GroupEnd(context, static_cast<P>(g + 1))))
        return false;
    if (g == 1)
        return true;
    const P before = GroupEnd(context, static_cast<P>(g - 1));
    if (IsSentenceEnd(context, before) || IsPeriodNoun(context, before))
        return true;
    if (g <= 2 || CodeAt(context, before, 1) != ',')
        return false;
    const P twoBack = GroupEnd(context, static_cast<P>(g - 2));
    // A dateline: the place name that opens the sentence, a comma and the date («Paris, 3 mai
    // 1998.»).
    const bool dateline =
        N5(context, twoBack) == kPlaceName &&
        (g == 3 || IsSentenceEnd(context, GroupEnd(context, static_cast<P>(g - 3))));
    return IsPeriodNoun(context, twoBack) || dateline;
}

// The neighbours of g let its time noun stand as an adverb (step 7 of the rules).
bool FreeOfNeighbours(TranslationContext &context, P g) {
    const P e = GroupEnd(context, g);
    const P s = GroupStart(context, g);
    if (HasReadingS(context, s) != 0 || CodeAt(context, e, 20) == 'p' ||
        CodeAt(context, e, 25) == 'p')
        return false;
    if (g >= 2) {
        const P before = GroupEnd(context, static_cast<P>(g - 1));
        const unsigned char mark = CodeAt(context, before, 1);
        if (mark == '-' || mark == '/' || (mark == ',' && N2(context, e) == 'j') ||
            N2(context, before) == 'q' || IsClassPairDN(context, before) != 0)
            return false;
    }
    if (g >= 3 && HasReadingC(context, GroupEnd(context, static_cast<P>(g - 1))) != 0) {
        const P twoBack = GroupEnd(context, static_cast<P>(g - 2));
        if (N2(context, twoBack) == 'q' || IsClassPairDN(context, twoBack) != 0)
            return false;
    }
    // "la nuit de Noël": a "de" complement follows.
    if (g <= 247 && GroupExists(context, static_cast<P>(g + 2)) &&
        P1(context, GroupEnd(context, static_cast<P>(g + 1))) == 'd' &&
        HasReadingN(context, GroupEnd(context, static_cast<P>(g + 2))) != 0)
        return false;
    return InSet("bajfc", N2(context, e));
}

void PutInFront(TranslationContext &context, P p, const char *text) {
    AddLiteral(context, p, text, 0);
}

// The article of a date behind a verb already reads "on" («Il vient le 3 mai» "He comes on May
// 3"): the date has its preposition and takes no second one.
bool HasDatePreposition(TranslationContext &context, P s) {
    const char *text =
        HasReadingT(context, s) != 0 ? presyntax::FirstPartText(context, s) : nullptr;
    return text != nullptr && std::strcmp(text, "on") == 0;
}

} // namespace

void ApplyNounGroupTimeRules(TranslationContext &context, P &g) {
    if (!GroupExists(context, g))
        return;
    bool mark = false;
    auto i = static_cast<P>(g - 1);
    while (i > 0 && HasReadingD(context, GroupEnd(context, i)) != 0 &&
           D1(context, GroupEnd(context, i)) != 'y')
        --i;
    if (ExtendTimeGroup(context, i, g) != 0) {
        AddLiteral(context, GroupEnd(context, g), "ago", 1);
        for (int k = 0; k < 3; ++k)
            DeleteGroupAndTerms(context, static_cast<P>(i - k));
        g = static_cast<P>(g - 3);
        if (GroupSize(context, g) == 2 && T1(context, GroupStart(context, g)) == 'b')
            RenderAsOne(context, GroupStart(context, g));
        mark = true;
    }
    P s = GroupStart(context, g);
    P e = GroupEnd(context, g);
    const int size = GroupSize(context, g);
    if (N2(context, e) == 'm' && T1(context, s) == 'b' && size == 2) {
        // "une fois": once.
        RemoveItemFromGroups(context, s);
        e = GroupEnd(context, g);
        RenderLiteral(context, e, "once");
        presyntax::WriteCodeTemplate(context, e, "d00c000000", 20);
        return;
    }
    if (HasReadingS(context, s) != 0 && N2(context, e) == 'h')
        if (Term *term = ItemAt(context, e))
            term->DropVariantsWithMarker("\x9F");
    const unsigned char n2 = N2(context, e);
    if (HasReadingT(context, s) == 0 && HasReadingS(context, s) == 0 &&
        HasReadingA(context, s) == 0 && N3(context, e) == 'q' &&
        (!InSet("ih\xEE", n2) ||
         (g > 1 && HasReadingP(context, GroupEnd(context, static_cast<P>(g - 1))) != 0)) &&
        (size <= 2 || (HasReadingN(context, s) != 0 &&
                       InSet("/-,c|", CodeAt(context, static_cast<P>(s + 1), 1)))))
        mark = true;
    const bool alone = StandsAlone(context, g);
    const unsigned char p26 = CodeAt(context, e, 26);
    if (p26 != 't' && p26 != 'e' && A3(context, s) != '3' && size <= 2 &&
        !(e == 1 && Count(context) == 2) && !alone && FreeOfNeighbours(context, g)) {
        mark = true;
        if (size == 1 && n2 == 'b')
            PutInFront(context, s, "on");
        else if (n2 == 'f')
            PutInFront(context, s, CodeAt(context, e, 28) == 'h' ? "in" : "at");
        else if (n2 == 'c')
            PutInFront(context, s, "in");
        else if (n2 == 'a') {
            KeepReadingN(context, e);
            PutInFront(context, s, IsSurfaceWord(context, e, "nuit") ? "at" : "in the");
        } else if (n2 == 'j' && size == 1 && CanBeSingular(context, e, 'n') != 0) {
            RenderLiteral(context, e, "daytime");
            PutInFront(context, s, "in the");
        }
    }
    if (!alone && p26 == 't' && CodeAt(context, e, 28) == 'h' && n2 == 'c' && size == 2 &&
        !HasDatePreposition(context, s)) {
        PutInFront(context, s, "on");
        mark = true;
    }
    if (size == 2) {
        if (S1(context, s) == 'z' && InSet("ja\xEF"
                                           "bgm",
                                           n2))
            mark = true;
        if (n2 == 'b' && InSet("f3", A3(context, s)))
            mark = true;
        if (ReadingFeatureS3(context, s) == 'c' && (n2 == 'b' || n2 == 0xEF)) {
            RenderLiteral(context, s, n2 == 'b' ? "on" : "in the");
            mark = true;
        }
    }
    if (mark) {
        KeepReadingN(context, e);
        MakeAdverbial(context, e);
    }
}

} // namespace fexlat
