#include "wordclass/comparison_words.h"

#include "clause/clause_access.h"
#include "frame/clause_state.h"
#include "frame/data_files.h"
#include "frame/grammar_codes.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "platform/oem_literal.h"
#include "wordclass/function_word_families.h"
#include "wordclass/function_words.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <cstring>

namespace efxlat {

using namespace clause_access;

namespace {

constexpr char kThat = '\xAF';
constexpr char kComparison = '\xA8';
// Code position 196 links the two members of a pair.
constexpr int kPairLink = 196;
constexpr auto kQuantA = platform::oem850("quant à");
constexpr auto kComme = platform::oem850("comme ça");
// The marker sets the pronoun and determiner readings keep.
constexpr char kPronounMarkers[] = "}_\xF8\\";
constexpr char kDeterminerMarkers[] = "}_";

std::int16_t Index(int i) {
    return static_cast<std::int16_t>(i);
}

void Literal(TranslationContext &context, int k, const char *text) {
    SetItemTranslation(context, k, kLiteral, 0, text);
}

void KeepLiteralGroups(TranslationContext &context, int i) {
    verbgroup::SelectVariantsByParadigm(context, i, 31999, 32001, '1');
}

void Link(TranslationContext &context, int first, int second, char firstMark, char secondMark) {
    Put(context, first, kPairLink, firstMark);
    Put(context, second, kPairLink, secondMark);
}

bool IsFunctionWord(const TranslationContext &context, int k, char sub) {
    return Cls(context, k) == '0' && Sub(context, k) == sub;
}

// ---------------------------------------------------------------------------------------
// The adjective or adverb word.

enum class Reading { Adjective, VerbalAdjective, Adverb, Done, Next };

void Finish(TranslationContext &context, int i, Reading reading) {
    if (reading == Reading::Adjective)
        RecodeAsAdjective(context, i, ' ');
    else if (reading == Reading::VerbalAdjective)
        RecodeAsAdjective(context, i, 'v');
    else if (reading == Reading::Adverb) {
        ResolveAsAdverb(context, i);
        KeepLiteralGroups(context, i);
    }
    CommitFunctionWord(context, i);
}

// A noun of code position 5 'a', 0xA1, 'b' or 'y' at item k.
bool IsNounOfKind(const TranslationContext &context, int k) {
    return Cls(context, k) == 'n' && In(At(context, k, 5), "a\xA1"
                                                           "by");
}

// The fixed stem of a word of kind 'd' after a word of kind 'u': the word's own first French
// part, with the noun paradigm base + 5 in form 5, when the inflection table has that form.
bool FixedStemAfterU(TranslationContext &context, int i) {
    if (At(context, i, 2) != 'd' || At(context, i - 1, 6) != 'u')
        return false;
    const FlexBounds &bounds = Tables().bounds;
    const int paradigm = bounds.nounBase + 5;
    if (5 > bounds.nounParadigmCount || 5 > bounds.nounFormCount)
        return false;
    char stem[feframework::kTranslationLength + 1] = {};
    const char *text = TextOf(context, i);
    const std::size_t n = std::strcspn(text, "#&");
    std::memcpy(stem, text, std::min(n, sizeof stem - 1));
    SetItemTranslation(context, i, static_cast<std::int16_t>(paradigm), 5, stem);
    return true;
}

// The word in «en ...» (code position 10 'h'): «de retour» after "be"; a noun after a
// determiner or at a clause start before a group's end; else without its noun renderings.
Reading EnWord(TranslationContext &context, int i, int clauseStart) {
    const int k = PreviousItemSkippingFD(context, i);
    if (std::strncmp(TextOf(context, i), "en ", 3) == 0 && In(Cls(context, k), "iv") &&
        At(context, k, 13) == 'r' && IsGroupEndOrArticleAfter(context, i) != 0) {
        SetCodePrefix(context, i, "d0");
        Literal(context, i, "de retour");
        return Reading::Done;
    }
    if ((In(Cls(context, i - 1), "jstap") ||
         (Cls(context, i - 1) == 'n' && At(context, i - 1, 4) == 's') || i == clauseStart + 1) &&
        IsGroupEndOrArticleAfter(context, i) != 0) {
        SetCodePrefix(context, i, "n00ec000o");
        Put(context, i, 6, '\xE9');
        KeepNounVariants(context, Index(i));
        return Reading::Done;
    }
    DropNounVariants(context, Index(i));
    return Reading::Next;
}

// Steps on a word whose code position 8 is 'c' (a word of comparison).
Reading ComparativeKind(TranslationContext &context, int i) {
    if (In(Cls(context, i + 1), "nx") || Sub(context, i + 1) == '8')
        return Reading::Adjective;
    const bool groupFollows = In(Cls(context, i + 1), "gnaxy") || Sub(context, i + 1) == '9' ||
                              (Cls(context, i + 1) == 's' && Sub(context, i + 1) == '3');
    const bool determinedBefore = In(Cls(context, i - 1), "ctsphdv") ||
                                  (Cls(context, i - 1) == 'n' &&
                                   (Sub(context, i - 1) == 'g' || At(context, i - 1, 4) == 's'));
    if (groupFollows && determinedBefore)
        return Reading::Adjective;
    // "no more": the negative determiner before it is the adverb «pas».
    if (Cls(context, i - 1) == 's' && At(context, i - 1, 2) == 'f') {
        Put(context, i - 1, 0, 'd');
        Put(context, i - 1, 2, '0');
        Literal(context, i - 1, "pas");
    }
    return Reading::Adverb;
}

// A word of kind 'b' or '8' before a noun group: a noun of time after a determiner or a
// preposition, else a preposition.
Reading BeforeNounGroup(TranslationContext &context, int i) {
    if (In(Cls(context, i - 1), "tp")) {
        SetCodePrefix(context, i, "ng0ec,t&g0");
        KeepNounVariants(context, Index(i));
        Put(context, i + 1, 5, '0');
        if (Cls(context, i + 2) == 'n')
            Put(context, i + 2, 5, '0');
        return Reading::Done;
    }
    KeepMarkedGroupsB0FE(context, i);
    SetCodePrefix(context, i, "p000000000");
    return Reading::Done;
}

bool HasTIn1618(const TranslationContext &context, int k) {
    return Sub(context, k) == 't' || At(context, k, 6) == 't' || At(context, k, 18) == 't';
}

// After "be" (or "be" and "not") the word is an adjective that agrees with the subject, unless
// its code position 5 marks an adverb ('a') or a word of degree (0xA3, "far": «La gare est
// loin.»).
Reading ReadingAfterBe(const TranslationContext &context, int i) {
    return In(At(context, i, 5), "a\xA3") ? Reading::Adverb : Reading::VerbalAdjective;
}

// The closing list: the word's neighbours decide.
Reading ClosingList(TranslationContext &context, int i, int clauseStart) {
    const int count = context.itemCount;
    const int S = clauseStart;
    if (i + 2 <= count && (Cls(context, i + 1) == 'n' ||
                           (Cls(context, i + 1) == 'x' && IsItemClassTas(context, i + 2) != 0)))
        return Reading::Adjective;
    if (Sub(context, i + 1) == '8')
        return Reading::Adjective;
    if (In(Cls(context, i + 1), ",c") && Cls(context, i + 2) == 'a') {
        RecodeAsAdjective(context, i, ' ');
        Put(context, i + 1, 0, 'c');
        return Reading::Done;
    }
    if (i >= 3 && Cls(context, i - 1) == 'c' && Cls(context, i - 2) == 'a')
        return Reading::Adjective;
    if (FixedStemAfterU(context, i))
        return Reading::Done;
    if (i > S + 1 && Cls(context, i - 1) == 'd' && In(Cls(context, i + 1), "anyx"))
        return Reading::Adjective;
    if (i > S + 1 && IsVerbMarkedRB(context, i - 1))
        return ReadingAfterBe(context, i);
    if (i > S + 2 &&
        ((Cls(context, i - 1) == 'd' && At(context, i - 1, 3) == 'd') ||
         Cls(context, i - 1) == 'f') &&
        (IsVerbMarkedRB(context, i - 2) || IsItemClassTs(context, i - 2) != 0))
        return IsVerbMarkedRB(context, i - 2) ? ReadingAfterBe(context, i)
                                              : Reading::VerbalAdjective;
    if (At(context, i, 7) == '0' || NextItemGovernsCode(context, i) == 0)
        return Reading::Adverb;
    return Reading::Adjective;
}

// The steps after the word's own kinds: after a determiner, «beaucoup» before a comparative,
// after a pronoun or a relative word, then the closing list.
Reading AfterTheKinds(TranslationContext &context, int i, int clauseStart) {
    const int S = clauseStart;
    if (i > S + 1 && IsItemClassTasp(context, i - 1) != 0) {
        const bool openNext = !In(Cls(context, i + 1), "p=tsl\xA8.") &&
                              !(Cls(context, i + 1) == '0' && In(Sub(context, i + 1), "qr"));
        if (IsItemClassTs(context, i - 1) != 0 || openNext) {
            RecodeAsAdjective(context, i, ' ');
            Put(context, i, 9, 't');
            return Reading::Done;
        }
        return Reading::Adverb;
    }
    // "much" before a comparative: «beaucoup» goes in front of the comparative.
    if (At(context, i, 5) == '\xA3' &&
        ((IsItemAdjectiveLike(context, i + 1) != 0 && At(context, i + 1, 8) == 'c') ||
         (Cls(context, i + 1) == 'd' && At(context, i + 1, 6) == 'c') ||
         Sub(context, i + 1) == 'r')) {
        SetCodePrefix(context, i, "d0");
        Put(context, i, 4, '0');
        Put(context, i, 3, 'd');
        Literal(context, i, "");
        PrependWordToGroups(context, i + 1, "beaucoup", kLiteral, 0);
        return Reading::Done;
    }
    if (At(context, i, 6) == 't' && At(context, i + 1, 6) == 't')
        return Reading::Adjective;
    if (i > S + 1 && Cls(context, i - 1) == 'm') {
        const char number = At(context, i - 1, 3);
        const bool adjective =
            At(context, i - 1, 4) != '1' && ((number == 'e' && Cls(context, i + 1) == 'y') ||
                                             (number == 'm' && Cls(context, i + 1) == 'x'));
        return adjective ? Reading::Adjective : Reading::Adverb;
    }
    if (i > S + 1 && Cls(context, i - 1) == 'j' && At(context, i - 1, 4) == 'h' &&
        !In(Cls(context, i + 1), "an"))
        return Reading::Adverb;
    return ClosingList(context, i, clauseStart);
}

Reading ChooseAdjectiveOrAdverb(TranslationContext &context, int i, int clauseStart) {
    const int S = clauseStart;
    if (At(context, i, 10) == 'h') {
        const Reading r = EnWord(context, i, clauseStart);
        if (r != Reading::Next)
            return r;
    }
    if (i > S + 1 && Cls(context, i - 1) == 'p' && At(context, i - 1, 4) == '8' &&
        IsItemClassTas(context, i + 1) != 0)
        return Reading::Adverb;
    if (Cls(context, i + 1) == 'g' && In(Sub(context, i + 1), "16"))
        return Reading::Adverb;
    if (At(context, i, 8) == 'c')
        return ComparativeKind(context, i);
    const char kind = At(context, i, 10);
    if (kind == '\xA4' && (Cls(context, i + 1) == 'a' || Sub(context, i + 1) == '9'))
        return Reading::Adverb;
    if (kind == 'o') {
        const bool determined = IsItemClassTs(context, i - 1) != 0 ||
                                (Cls(context, i - 1) == 'n' && At(context, i - 1, 4) == 's');
        return determined ? Reading::Adjective : Reading::Adverb;
    }
    if (In(kind, "b8")) {
        if (Cls(context, i + 1) == 'h' || IsNounOfKind(context, i + 1) ||
            (HasTIn1618(context, i + 1) && IsNounOfKind(context, i + 2)))
            return BeforeNounGroup(context, i);
        verbgroup::ResolveGroupMarkers(context, i, ' ', true);
    }
    return AfterTheKinds(context, i, clauseStart);
}

// ---------------------------------------------------------------------------------------
// The comparison word.

// The first item from k + 2 to k + 10, before a sentence mark, whose code position p holds
// a character of the set; 0 when none.
int PartnerSearch(TranslationContext &context, int k, int p, const char *set) {
    return FindNeighbourByFeature(context, k, 2, 10, 0, p + 1, set);
}

// "as to" and "as for": «quant à» on the preposition, or an empty word before a verb.
void AsFor(TranslationContext &context, int i, int y) {
    SetCodePrefix(context, i, "d0");
    if (In(Cls(context, y + 1), "vyi")) {
        Put(context, i + 1, 178, 'i');
        Literal(context, i, " ");
        return;
    }
    Put(context, i, 171, 'd');
    Literal(context, i, " ");
    SetCodePrefix(context, y, "p000000");
    Put(context, y, 3, '0');
    Literal(context, y, kQuantA.data());
}

// The comparison before an adjective or adverb at a group's end: «si» or «ainsi» for "so",
// «aussi» for "as" when the second member follows, which takes «que». True when item i was
// committed.
bool ComparisonWithPartner(TranslationContext &context, int i, int j) {
    if (At(context, i, 4) == 's') {
        if (Cls(context, i + 1) == 'd' && At(context, i + 1, 4) == 't') {
            Literal(context, i, "ainsi");
            SetCodePrefix(context, i, "j0");
        } else {
            Literal(context, i, "si");
            SetCodePrefix(context, i, "d0");
        }
    }
    if (IsItemClassTE(context, j + 1) != 0) {
        Put(context, j + 1, 0, 'a');
        Put(context, j + 1, 9, 'i');
    }
    const int p = PartnerSearch(context, i, 1, "\xA8");
    if (p == 0 || At(context, p, 4) != 'a')
        return false;
    if (At(context, i, 4) == 'a')
        Literal(context, i, "aussi");
    SetCodePrefix(context, i, "d00d00000");
    Put(context, i, 8, kComparison);
    if (PartnerSearch(context, p, 1, "\xA8") == 0) {
        Link(context, i, p, 'f', 'l');
        Literal(context, p, "que");
        Put(context, p, 9, 'p');
    }
    if (Cls(context, i + 1) == 'y' && Sub(context, i + 1) == 'v')
        DropReadingV(context, Index(i + 1));
    CommitFunctionWord(context, i);
    return true;
}

// "as much ... as": the quantity word becomes «tant», or «autant» when the second member
// follows within five items, which takes «que».
void AsMuchAs(TranslationContext &context, int i) {
    SetCodePrefix(context, i, "d00ds00000");
    Literal(context, i, "");
    Literal(context, i + 1, "tant");
    SetCodePrefix(context, i + 1, IsGroupEndAfter(context, i + 1) != 0 ? "d0" : "hq0mc0&goX");
    for (int k = i + 3; k <= i + 7 && k <= context.itemCount; ++k) {
        if (IsFunctionWord(context, k, kComparison) && At(context, k, 4) == 'a' &&
            Cls(context, k + 1) != '=') {
            Link(context, i, k, 'f', 'l');
            Literal(context, k, "que");
            Literal(context, i + 1, "autant");
            if (std::strcmp(TextOf(context, k + 1), "possible#") == 0)
                Literal(context, k + 1, "possible");
            return;
        }
    }
}

void OpenNewClause(TranslationContext &context, char *openerClass, std::int16_t *openerValue) {
    if (openerClass != nullptr && openerValue != nullptr)
        OpenClause(context, context.clause.clauseCount, *openerClass, *openerValue);
}

// "..., and so do I": both words say nothing, a clause opens and «aussi» goes before the
// item at the sentence's end; the pronoun takes its stressed form («moi aussi»).
bool SoDoI(TranslationContext &context, int i, char *openerClass, std::int16_t *openerValue) {
    if (At(context, i, 4) != 's' || !In(Cls(context, i - 1), ",c") || Cls(context, i + 1) != 'v' ||
        Sub(context, i + 1) == '0' || (Cls(context, i + 3) != '.' && Cls(context, i + 4) != '.'))
        return false;
    Put(context, i, 0, 'd');
    Put(context, i + 1, 1, '0');
    Literal(context, i, "@");
    Literal(context, i + 1, "@");
    OpenNewClause(context, openerClass, openerValue);
    const int k = Cls(context, i + 3) == '.' ? i + 3 : i + 4;
    PrependWordToGroups(context, k, "aussi", kLiteral, 0);
    if (Cls(context, i + 2) == 'm')
        if (SentenceItem *pronoun = Item(context, i + 2))
            pronoun->formCodes[0] = 4;
    return true;
}

// The steps that choose the word's use; false when the closing steps follow, true when
// item i was committed.
bool ComparisonUse(TranslationContext &context, int i, int clauseStart, char *openerClass,
                   std::int16_t *openerValue) {
    const int j = Cls(context, i + 1) == 'd' ? i + 2 : i + 1;
    if (At(context, i, 3) == 'z' &&
        (Cls(context, i + 1) == 'h' || In(At(context, i + 1, 19), "u\xED") ||
         (Cls(context, i + 1) == 't' && Cls(context, i + 2) == 'n' &&
          At(context, i + 2, 6) == '&'))) {
        SetCodePrefix(context, i, "d00k00000");
        Literal(context, i, "bien");
    }
    if (At(context, i, 4) == 'a' && Cls(context, i + 1) == '=')
        AsFor(context, i, i + 1);
    else if (Cls(context, i + 1) == 'f' && Cls(context, i + 2) == '=')
        AsFor(context, i, i + 2);
    if ((In(Cls(context, i + 1), "ad") || In(Sub(context, i + 1), "9\xA1")) &&
        (Cls(context, i + 2) == kThat ||
         (Cls(context, i + 2) == 'd' && Sub(context, i + 2) == kComparison))) {
        SetCodePrefix(context, i, "d0");
        Literal(context, i, "si");
        Put(context, i + 2, 0, 'j');
        Put(context, i + 2, 1, 'j');
        return false;
    }
    const bool compared = (In(Cls(context, j), "az") || In(Sub(context, j), "89v")) &&
                          At(context, j, 11) != 'a' &&
                          (IsGroupEndAfter(context, j) != 0 || IsItemClassTE(context, j + 1) != 0);
    if (compared || (Cls(context, i + 1) == 'd' && IsGroupEndAfter(context, i + 1) != 0))
        return ComparisonWithPartner(context, i, j);
    if (IsFunctionWord(context, i + 1, 'q') && In(At(context, i + 1, 4), "q\xA8") &&
        At(context, i, 9) != 'p') {
        AsMuchAs(context, i);
        return false;
    }
    if (((In(Cls(context, i - 1), "vi") && At(context, i - 1, 16) == '0') ||
         Cls(context, i - 1) == 'm') &&
        At(context, i, 4) == 's') {
        SetCodePrefix(context, i, "d0");
        Literal(context, i, "ainsi");
        return false;
    }
    if (IsPronounRm(context, i + 1) != 0 &&
        (Cls(context, i + 2) == 'v' ||
         (Cls(context, i + 2) == 'y' && At(context, i + 1, 3) == 'm'))) {
        Put(context, i, 0, 'j');
        verbgroup::ResolveGroupMarkers(context, i, ' ', true);
        if (At(context, i, 4) == 'a' && In(At(context, i + 1, 3), "me") &&
            In(At(context, i + 1, 4), "23") && In(Cls(context, i + 3), ".,c") &&
            At(context, i, 9) != 'p')
            Literal(context, i, "comme");
        OpenNewClause(context, openerClass, openerValue);
        return false;
    }
    if (i >= 3 && Cls(context, i - 2) == 's' && At(context, i - 2, 4) == 's') {
        Put(context, i, 0, 'p');
        Put(context, i, 4, '0');
        Literal(context, i, "que");
        return false;
    }
    if (Cls(context, i - 1) == 'p' && At(context, i, 4) == 's') {
        SetCodePrefix(context, i, "d0");
        KeepMarkedGroupsB0FE(context, i);
        return false;
    }
    if (SoDoI(context, i, openerClass, openerValue))
        return false;
    if (Cls(context, i + 1) == 'v' &&
        (Sub(context, i + 1) == '5' || In(At(context, i + 1, 2), "es")) &&
        (i == clauseStart + 1 || Cls(context, i - 1) == ',')) {
        verbgroup::ResolveGroupMarkers(context, i, ' ', true);
        SetCodePrefix(context, i, "d0");
        Put(context, i, 4, 'p');
    }
    return false;
}

// The closing steps: "as" before a verb of speech and "itself" («s'exprimer»), then for
// "so" the next "that" word becomes «que».
void ComparisonClosing(TranslationContext &context, int i) {
    if (At(context, i, 4) == 'a') {
        for (int k = i + 2; k <= i + 8 && k <= context.itemCount; ++k) {
            if (In(Cls(context, k), "vz") && At(context, k, 12) == 'u' &&
                Cls(context, k + 1) == 'm' && Sub(context, k + 1) == '3') {
                SetCodePrefix(context, k, "v0090000000i000");
                SetItemTranslation(context, k, 141, 1036, "exprim");
                KeepMarkedGroupsB0FE(context, i);
                SetCodePrefix(context, k + 1, "d0000000");
                Literal(context, k + 1, "");
                break;
            }
        }
    }
    if (At(context, i, 4) == 's') {
        const char that[] = {kThat, '\0'};
        const int q = PartnerSearch(context, i, 0, that);
        if (q > 0 && Cls(context, q - 1) != 'p' &&
            !(Cls(context, q - 1) == 'm' && In(At(context, q - 1, 6), "bn")) &&
            CodeHasReadingV(CodeStringAt(context, Index(q + 1))) == 0) {
            SetCodePrefix(context, q, "jj");
            Literal(context, q, "que");
        }
    }
    CommitFunctionWord(context, i);
}

// ---------------------------------------------------------------------------------------
// The correlative word.

// The partner: the first conjunction after item i, before a clause mark, whose code position
// 4 is item i's position 8; a second correlative of the same kind ends the search.
int CorrelativePartner(TranslationContext &context, int i) {
    const char kind = At(context, i, 8);
    for (int k = i + 1; k <= context.itemCount; ++k) {
        const char c = Cls(context, k);
        if (In(c, ".:;?!)"))
            return 0;
        if (c == 'c' && At(context, k, 4) == kind)
            return k;
        if (IsFunctionWord(context, k, 'c') && At(context, k, 8) == kind)
            return 0;
    }
    return 0;
}

// A partner of kind 'd' is linked only within fifteen items and away from the words that
// begin a pair of their own.
bool LinksPartnerD(TranslationContext &context, int i, int k) {
    const auto nounOrPreposition = [&](int n) {
        return (Cls(context, n) == 'n' && At(context, n, 3) == 'm') || Cls(context, n) == 'x';
    };
    return k <= i + 15 && !In(Cls(context, i + 1), ",c") &&
           !(In(Cls(context, i + 1), "ts") && In(Cls(context, k + 1), "vzy")) &&
           (!nounOrPreposition(i + 1) || nounOrPreposition(k + 1)) &&
           IsPrepositionCodeH(Code(context, i + 1)) == 0 &&
           !(Cls(context, i - 1) == 'm' && At(context, i - 1, 3) == 'm');
}

bool CorrelativeWithPartner(TranslationContext &context, int i, int k) {
    char *code = CodeStringAt(context, Index(i));
    if (At(context, i, 8) != 'd') {
        if (At(context, i, 8) == 'e')
            Literal(context, i, "");
        else
            KeepLiteralGroups(context, i);
        CodeKeepReading(code, 'c');
        Put(context, i, 1, 'c');
        Link(context, i, k, 'c', 'e');
        return true;
    }
    if (!LinksPartnerD(context, i, k))
        return false;
    CodeKeepReading(code, 'c');
    Put(context, i, 1, 'c');
    KeepLiteralGroups(context, i);
    Link(context, i, k, 'c', 'e');
    Literal(context, k, "que");
    return true;
}

void CorrelativeAlone(TranslationContext &context, int i) {
    char *code = CodeStringAt(context, Index(i));
    if (At(context, i, 8) == 'e' && In(Cls(context, i + 1), ".:;?!j,")) {
        SetCodePrefix(context, i, "d0");
        Literal(context, i, "non plus");
        return;
    }
    if (IsGroupEndOrArticleAfter(context, i) != 0) {
        if (Cls(context, i + 1) == 'p' && At(context, i + 1, 4) == 'h') {
            CodeKeepReadingO(code);
            KeepGroupsWithAnyMarker(context, i, kDeterminerMarkers, 0);
        } else if (At(context, i, 2) == 'f' && Cls(context, i + 1) == 'v' &&
                   Sub(context, i + 1) != '0' && Cls(context, i + 2) == 'm' &&
                   In(At(context, i + 2, 5), "mr")) {
            CodeKeepReading(code, 'c');
            Put(context, i, 2, '0');
            KeepLiteralGroups(context, i);
        } else {
            CodeKeepReadingM(code);
            KeepGroupsWithAnyMarker(context, i, kPronounMarkers, 0);
        }
        return;
    }
    if (KeepGroupsWithAnyMarker(context, i, ">", 1) == 0)
        verbgroup::ResolveGroupMarkers(context, i, ' ', true);
    KeepAdjectiveVariants(context, Index(i));
    if (At(context, i, 8) == 'd')
        SetCodePrefix(context, i, "h00m2         ");
    else
        CodeKeepReadingO(code);
}

} // namespace

void AdjectiveOrAdverb(TranslationContext &context, int i, int clauseStart) {
    if (!Valid(context, i))
        return;
    Finish(context, i, ChooseAdjectiveOrAdverb(context, i, clauseStart));
}

void ComparisonWord(TranslationContext &context, int i, int clauseStart, char *openerClass,
                    std::int16_t *openerValue) {
    if (!Valid(context, i))
        return;
    const int j = Cls(context, i + 1) == 'd' ? i + 2 : i + 1;
    if (At(context, i, 4) == 'M') {
        if (In(Cls(context, j), "ze")) {
            SetCodePrefix(context, i, "d0");
            SelectMarkedGroup(context, i, '\xFE', 1, nullptr);
            CommitFunctionWord(context, i);
            return;
        }
        if (In(Cls(context, j), "ta") && Cls(context, i - 1) == ',' && Cls(context, i - 2) == 'n') {
            SelectMarkedGroup(context, i - 1, '\xB0', 1, nullptr);
            SelectMarkedGroup(context, i, '\xFE', 1, nullptr);
            SetCodePrefix(context, i, "d0");
            CommitFunctionWord(context, i);
            return;
        }
    }
    if (ComparisonUse(context, i, clauseStart, openerClass, openerValue))
        return;
    ComparisonClosing(context, i);
}

void CorrelativeWord(TranslationContext &context, int i) {
    if (!Valid(context, i))
        return;
    const int k = CorrelativePartner(context, i);
    if (k == 0 || !CorrelativeWithPartner(context, i, k))
        CorrelativeAlone(context, i);
    CommitFunctionWord(context, i);
}

void MannerWord(TranslationContext &context, int *position, char quote, char casing) {
    if (position == nullptr || !Valid(context, *position))
        return;
    const int i = *position;
    // After its subject pronoun "like" is the verb before a "that" word too ("I like that."),
    // not «comme ça».
    if (Cls(context, i + 1) == kThat && IsPronounRm(context, i - 1) == 0) {
        if (IsGroupEndAfter(context, i + 1) != 0) {
            // "like that": «comme ça», the "that" word says nothing.
            SetCodePrefix(context, i, "d0");
            SetCodePrefix(context, i + 1, "d0");
            Literal(context, i, kComme.data());
            Literal(context, i + 1, "");
        } else {
            // "like that man": the "that" word is the determiner «ce».
            Put(context, i + 1, 0, 's');
            Put(context, i + 1, 1, '0');
            Put(context, i + 1, 3, 'e');
            SetItemTranslation(context, i + 1, 82, 1, "ce");
        }
        return;
    }
    if (IsPronounRm(context, i - 1) == 0 && Cls(context, i + 1) != '=' &&
        !(Cls(context, i - 1) == 'j' && Sub(context, i - 1) == 'r')) {
        if (In(Cls(context, i - 1), "pt")) {
            SetItemTranslation(context, i, 97, 1, "pareil");
            SetCodePrefix(context, i, "a0000a00a0");
        } else {
            SetCodePrefix(context, i, "p000000000");
            Literal(context, i, "comme");
        }
        CommitFunctionWord(context, i);
        return;
    }
    if (Cls(context, i - 1) == 'm' && In(At(context, i - 1, 6), "bn")) {
        SetCodePrefix(context, i, "p00000000");
        Literal(context, i, "dans le genre de");
        CommitFunctionWord(context, i);
        return;
    }
    KeepReadingV(context, Index(i));
    SetCodeMarks(context, i, quote, casing);
    --*position;
}

} // namespace efxlat
