// The word "that" (class 0xAF): a demonstrative pronoun, a determiner, a
// conjunction, a relative pronoun, the adverb "so" or the clause opener "то,
// что", chosen from its neighbours.
#include "wordclass/class_j.h"
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

// Stems without endings are passed to SetItemTranslation with a paradigm and a form, which
// determine the ending. "так" and "то, что#" are set as text without either.
constexpr auto kThis = platform::oem866("эт");
constexpr auto kThat = platform::oem866("т");
constexpr auto kWhich = platform::oem866("котор");
constexpr auto kWho = platform::oem866("к");
constexpr std::int16_t kWhoParadigm = 180;
constexpr auto kSo = platform::oem866("так");
constexpr auto kWhatThat = platform::oem866("то, что#");

constexpr auto kAF = platform::oem866("п");

// What a row does: the reading committed the word (Return), or the common
// end opens a clause and commits it.
enum class End { Return, Common };

// The item view extended by what this word needs from its caller. A v0 below 1 means there is no
// verb item to test. end starts as Common, so a rule that leaves it alone gets its clause opened.
struct AfView : ItemView {
    int v0 = 0; // the last verb item
    char *resolvedClass = nullptr;
    std::int16_t *coordinatedWordItem = nullptr;
    End end = End::Common;
};
// An unchecked cast: the rules take a plain ItemView, so a view passed through these tables must
// be the AfView that HandleClassAF builds.
AfView &Af(ItemView &v) {
    return static_cast<AfView &>(v);
}
const AfView &Af(const ItemView &v) {
    return static_cast<const AfView &>(v);
}

int B(const ItemView &v) {
    return v.context.clause.endBoundary;
}
int N(const ItemView &v) {
    return ChunkItemCount(v.context);
}

void TakeDemonstrativePronounReading(ItemView &v, std::int16_t paradigm, std::int16_t form,
                                     const char *text) {
    v.Template(v.i, "m00e3mps000");
    SetItemTranslation(v.context, v.i, paradigm, form, text);
    // Has to follow the template, which writes the codes of the same item.
    if (v.i > 1 && v.Prev(kCodeClass) == 'p')
        v.Set(v.i, 5, '0');
    v.CommitX();
    // Tells HandleClassAF that the word is committed and that no clause is to be opened.
    Af(v).end = End::Return;
}

void TakeDeterminerReading(ItemView &v) {
    v.Template(v.i, "s00e00000");
    SetItemTranslation(v.context, v.i, 355, 1, kThat.data());
    v.CommitX();
    Af(v).end = End::Return;
}

// Looks for a noun-like item after the word, directly or behind one modifying item: an 'a'
// followed by an 'n' with number 'e' makes it the determiner, stem "т" in paradigm 355. At the
// clause end, or when no pattern fits, it becomes the pronoun, stem "эт" in paradigm 356. Both
// outcomes commit the word.
void TakeDeterminerOrPronounReading(ItemView &v) {
    const bool determiner =
        v.i < B(v) && (((In(v.Next(kCodeClass), "aze") || v.Next(kCodeFeature) == '9') &&
                        ((v.At(2, kCodeClass) == 'n' && v.At(2, en::noun::kNumber) == 'e') ||
                         (v.At(2, kCodeClass) == 'y' && v.At(2, kCodeFeature) != 'v') ||
                         v.At(2, kCodeFeature) == '8')) ||
                       (v.Next(kCodeClass) == 'n' && In(v.Next(3), "es")) ||
                       (v.Next(kCodeClass) == 'y' && v.Next(kCodeFeature) != 'v') ||
                       v.Next(kCodeFeature) == '8' ||
                       (v.At(2, kCodeClass) == 'g' && In(v.At(3, kCodeClass), ".!;?")));
    if (determiner) {
        v.Template(v.i, "s00e00");
        SetItemTranslation(v.context, v.i, 355, 1, kThat.data());
        v.CommitX();
        Af(v).end = End::Return;
        return;
    }
    TakeDemonstrativePronounReading(v, 356, 14, kThis.data());
}

// Changes the codes but neither translates nor commits; the common end does the commit. The search
// then gives a matching item to the right the same reading, if a comma or a 'c' item stands before
// it and no 'v' item after it. With that item at 8, item 7 is tested for the comma and item 9 for
// 'v'; having no item 9 also passes.
void TakeConjunctionReading(ItemView &v) {
    v.Set(v.i, kCodeFeature, 'j');
    v.Set(v.i, kCodeClass, 'j');
    const int c = FindNeighbourByFeature(v.context, v.i, 3, 20, kSearchRightwards, 1, kAF.data());
    if (c != 0 && c >= 2 && c - 1 <= N(v) && In(v.C(c - 1, kCodeClass), "c,") &&
        !(c + 1 <= N(v) && v.C(c + 1, kCodeClass) == 'v')) {
        v.Set(c, kCodeClass, 'j');
        v.Set(c, kCodeFeature, 'j');
    }
}

// Nonzero when the items after the word can open a clause; at the clause end it is 0. If the
// two-item test behind 'a', 'd' or '9' fails, the next item is still judged by itself below.
int StartsDependentClause(const ItemView &v) {
    if (v.i >= B(v))
        return 0;
    if ((v.Next(kCodeClass) == 'a' || v.Next(kCodeClass) == 'd' || v.Next(kCodeFeature) == '9') &&
        ((v.At(2, kCodeClass) == 'n' && v.At(2, en::noun::kNumber) == 'm') ||
         In(v.At(2, kCodeClass), "p=")))
        return 1;
    return (v.Next(kCodeClass) == 'n' && (v.Next(3) == 'm' || In(v.Next(kCodeCaseMark), "LC"))) ||
                   v.Next(kCodeSecondClass) == 'N' || IsNounModifier(v.context, v.i + 1) != 0 ||
                   In(v.Next(kCodeClass), "xtsmjpv.,:;c=")
               ? 1
               : 0;
}

// Returns 1 when the scan stops within four items, at a closing mark, the clause end or a comma
// before a 'g' or 'z' feature, without meeting a verb. For w = 3, items 4 to 7 are examined;
// reaching 8 gives 0, so a longer stretch does not count as lacking a verb.
int NoVerbFollows(const ItemView &v) {
    const int w = v.i;
    if (In(v.Next(kCodeClass), ":x") ||
        (v.Next(kCodeClass) == 'z' &&
         (v.Prev(kCodeClass) == 'n' ||
          (In(v.Next(11), "tr") &&
           (In(v.At(2, kCodeClass), "nx") || v.At(2, kCodeFeature) == '8') &&
           v.At(2, 3) == 'm'))) ||
        IsNounModifier(v.context, w + 1) != 0)
        return 0;
    int i = w + 1;
    for (; i <= B(v) && !In(v.C(i, kCodeClass), ".!;?"); ++i) {
        const unsigned char c0 = v.C(i, kCodeClass);
        if ((c0 == ',' && In(v.C(i + 1, kCodeFeature), "gz")) || i > w + 4)
            break;
        if (c0 == 'v') {
            // A 'v' item straight after '=' does not count as the verb, and the scan goes on.
            if (v.C(i - 1, kCodeClass) == '=')
                continue;
            return 0;
        }
        if ((c0 == 'z' && v.C(i, 3) == 'r') || c0 == 'm')
            return 0;
        if (c0 == 'y' && v.C(i - 1, kCodeClass) == '=')
            continue;
        if (In(c0, "xyz") && In(v.C(i, 11), "tr") && IsNounModifier(v.context, i + 1) != 0)
            return 0;
    }
    return i <= w + 4 ? 1 : 0;
}

// Sets the translation and the codes but does not commit, so the common end still opens the
// clause.
void Relative(ItemView &v, std::int16_t paradigm, const char *text, unsigned char kind) {
    SetItemTranslation(v.context, v.i, paradigm, 1, text);
    v.Set(v.i, kCodeClass, 'j');
    v.Set(v.i, kCodeFeature, kind);
}
void Which(ItemView &v) {
    Relative(v, 369, kWhich.data(), platform::oem866("б")[0]);
}
void T(ItemView &v) {
    TakeConjunctionReading(v);
}
void This(ItemView &v) {
    TakeDemonstrativePronounReading(v, 356, 14, kThis.data());
}
// For rows that must end the search without a change; the common end still opens the clause and
// commits the word.
void Unchanged(ItemView &) {}

bool VerbLike(const ItemView &v, int offset) {
    return In(v.At(offset, kCodeClass), "vzx");
}

constexpr auto kQuoteMarks = platform::oem866("dщ\"'");

// "who" (the word of paradigm 180, "кто") opening the sentence asks a
// question: it stays the pronoun "кто" ("Кто живёт здесь?"); after a noun
// the rules below make it "который".
bool AsksWho(const ItemView &v) {
    return ReadItem(v.context, v.i).paradigms[0] == kWhoParadigm;
}
// Sets no translation, so the item keeps the one it came with.
void KeepWho(ItemView &v) {
    v.Template(v.i, "m0000");
    v.CommitX();
    Af(v).end = End::Return;
}

// The first row that holds is used, so the catch-all must stay last. AsksWho has to lead, because
// the later rows would give "кто" another translation.
constexpr ItemRule kAtStart[] = {
    {RULE_IF(AsksWho(v)), &KeepWho},
    {RULE_IF(In(v.Next(kCodeClass), "mt") || (v.Next(kCodeClass) == 'd' && v.Next(3) == 'l')),
     RULE_DO(v.Text(v.i, kWhatThat.data()); v.Set(v.i, kCodeClass, 'j'))},
    {RULE_IF(In(v.Next(kCodeClass), "na") || v.Next(kCodeFeature) == '8'), &TakeDeterminerReading},
    {RULE_IF(true), &TakeDeterminerOrPronounReading},
};

// The choice hangs on the codes of the item before the word. The first and third rows can match
// and then do nothing; the word keeps its codes, goes to the common end, and later rows are not
// tried. In the last two rows the word becomes the conjunction when StartsDependentClause is
// nonzero and the determiner otherwise.
constexpr ItemRule kAfterVerb[] = {
    {RULE_IF(v.Prev(16) == '0' && In(v.Prev(18), "tr") && v.Prev(13) != 'r'),
     RULE_DO(if (!VerbLike(v, 1)) TakeDeterminerOrPronounReading(v);)},
    {RULE_IF(v.Prev(13) == 'r' && v.At(-2, kCodeClass) == 'j' && v.Next(kCodeClass) == 'n' &&
             StartsDependentClause(v) == 0),
     &TakeDeterminerOrPronounReading},
    {RULE_IF(v.Prev(18) == 'i'), RULE_DO(if (v.Prev(5) != '0') T(v);)},
    {RULE_IF(v.Next(kCodeClass) == 'v' ||
             (v.Next(kCodeClass) == 'z' && In(v.At(2, kCodeClass), "sta0"))),
     RULE_DO(TakeDemonstrativePronounReading(v, 355, 14, kThis.data()))},
    {RULE_IF(v.i == v.s + 2 || (v.i == v.s + 3 && (v.C(v.s + 1, kCodeClass) == '"' ||
                                                   v.C(v.s + 1, kCodeClass) == 'm'))),
     &TakeDeterminerOrPronounReading},
    {RULE_IF(StartsDependentClause(v) == 0), &TakeDeterminerReading},
    {RULE_IF(true), &T},
};

constexpr auto kAdjectiveNumbers = platform::oem866("aбг");
constexpr auto kCountedNoun = platform::oem866("бгbayшяф");

// Used when the item before is neither 'v' nor 'i'. Row order decides between overlapping
// patterns: 'n' before and 'z' after gives the stem "котор" in the first row, whatever later rows
// would say. The last row makes the word a conjunction when '=' follows, directly or behind a 'd'
// item, or when the item before is outside its list and lacks feature '8'; otherwise the word
// keeps its reading.
constexpr ItemRule kOtherwise[] = {
    {RULE_IF(v.Prev(kCodeClass) == 'n' && v.Next(kCodeClass) == 'z'), &Which},
    {RULE_IF(((In(v.Prev(kCodeClass), "an") || v.Prev(kCodeFeature) == '8') &&
              In(v.Prev(5), kAdjectiveNumbers.data())) ||
             (v.Prev(kCodeClass) == 'e' && v.Prev(18) == 't')),
     &T},
    {RULE_IF(((v.Next(kCodeClass) == 'n' && v.Next(3) == 'e') || v.Next(kCodeFeature) == '8') &&
             In(v.Next(5), kCountedNoun.data())),
     &TakeDeterminerReading},
    {RULE_IF(v.Next(kCodeClass) == 'j' && v.Prev(kCodeClass) != 'v'),
     RULE_DO(if (v.Next(kCodeFeature) == platform::oem866("б")[0])
                 TakeDemonstrativePronounReading(v, 355, 1, kThat.data());
             else T(v);)},
    {RULE_IF(v.Next(kCodeClass) == 'm' && In(v.Next(4), "mr") && v.Prev(kCodeClass) != 'p'), &T},
    {RULE_IF(v.Next(kCodeClass) == 'c'), &This},
    {RULE_IF(v.Prev(kCodeClass) == 'p' || v.Prev(kCodeFeature) == 'l' ||
             v.Prev(kCodeFeature) == platform::oem866("и")[0]),
     RULE_DO(if (VerbLike(v, 1) || v.i < v.s + 4) TakeDeterminerOrPronounReading(v);
             else if (StartsDependentClause(v) == 0) TakeDeterminerReading(v);
             else if (VerbLike(v, 2) || (VerbLike(v, 3) && v.At(2, kCodeClass) != 'c')) Which(v);
             else TakeDeterminerOrPronounReading(v);)},
    {RULE_IF(v.Prev(kCodeClass) == 'j'), &TakeDeterminerOrPronounReading},
    {RULE_IF(v.Prev(kCodeClass) == 'm' && v.Prev(6) == 'f'),
     RULE_DO(Relative(v, 178, kWho.data(), 'r'))},
    {RULE_IF(v.Prev(kCodeClass) == 'm' && In(v.Prev(6), "mb")),
     RULE_DO(v.Set(v.i, kCodeClass, 'j'); v.Set(v.i, kCodeFeature, 'j'))},
    {RULE_IF(IsNounModifier(v.context, v.i + 1) != 0),
     RULE_DO(if (v.Prev(kCodeClass) == 'c') T(v);)},
    {RULE_IF(In(v.Prev(kCodeClass), "cj") && (v.i == v.s + 2 || In(v.Next(kCodeClass), "ny"))),
     &TakeDeterminerOrPronounReading},
    {RULE_IF(v.i < N(v) &&
             (VerbLike(v, 1) || (v.Next(kCodeClass) == 'y' && v.At(2, kCodeClass) != 'p' &&
                                 IsModifierOrPreposition(v.context, v.i + 2) != 0))),
     RULE_DO(if ((v.Prev(kCodeClass) == 'c' && v.Next(3) != 'm') ||
                 (v.Next(kCodeClass) == 'z' && v.Next(kCodeFeature) != 'i' &&
                  v.At(2, kCodeClass) == 'p') ||
                 (v.i >= 2 && v.Prev(kCodeClass) == ',' && v.At(-2, kCodeClass) == 'v' &&
                  In(v.At(-2, 16), "tbgc")) ||
                 (v.Next(kCodeFeature) == '1' && v.At(2, kCodeClass) == 'j')) This(v);
             else Which(v);)},
    {RULE_IF(v.Prev(kCodeClass) == 'g' || v.Prev(kCodeFeature) == 'g'),
     &TakeDeterminerOrPronounReading},
    {RULE_IF(v.i >= 5 && v.Prev(kCodeClass) == ',' && v.At(-2, kCodeClass) == 'd' &&
             v.At(-3, kCodeClass) == ',' && In(v.At(-4, kCodeClass), "an") &&
             (v.At(-4, 5) == 'g' || v.At(-4, 5) == platform::oem866("п")[0])),
     &Unchanged},
    {RULE_IF((v.Prev(kCodeClass) == ',' ||
              (v.i >= 2 && v.At(-2, kCodeClass) == ',' && v.Prev(kCodeClass) == 'd')) &&
             StartsDependentClause(v) == 0),
     &TakeDeterminerOrPronounReading},
    {RULE_IF(true),
     RULE_DO(if (v.Next(kCodeClass) == '=' ||
                 (v.Next(kCodeClass) == 'd' && v.At(2, kCodeClass) == '=') ||
                 (!In(v.Prev(kCodeClass), "nxyea\",") && v.Prev(kCodeFeature) != '8')) T(v);)},
};

bool VerbBefore(const ItemView &v, int offset, const char *set) {
    return In(v.At(offset, kCodeClass), "vi") && In(v.At(offset, 16), set);
}

// Order matters. NoVerbFollows comes before the rows on the preceding verb, so a word with no verb
// after it becomes determiner or pronoun even behind a verb that could take a clause. The row for
// code 'p' at 16 also changes that code to 't' in the item before. ApplyCleftRule is called inside
// its condition, so it runs once the earlier rows have failed, and a nonzero answer ends the
// search.
constexpr ItemRule kRules[] = {
    {RULE_IF(v.i == v.s + 1 || (v.i == v.s + 2 && In(v.Prev(kCodeClass), kQuoteMarks.data()))),
     RULE_DO(ApplyFirstRule(v, kAtStart))},
    {RULE_IF(v.i >= 2 && v.Prev(kCodeClass) == 'n' && v.Prev(5) == platform::oem866("ф")[0]),
     &Which},
    {RULE_IF(v.i + 1 <= N(v) && v.Next(kCodeFeature) == 'q' &&
             v.Next(4) == platform::oem866("и")[0]),
     RULE_DO(v.Template(v.i, "d0000000"); v.Fixed(v.i, kSo.data()))},
    {RULE_IF(NoVerbFollows(v) != 0), &TakeDeterminerOrPronounReading},
    {RULE_IF(VerbBefore(v, -1, "b") || VerbBefore(v, -2, "b") ||
             (VerbBefore(v, -2, "c") && v.Prev(kCodeClass) == 'm') ||
             (v.Prev(kCodeClass) == 'g' && v.Prev(9) == 'b')),
     RULE_DO(if (v.i + 1 <= N(v) && v.Next(kCodeClass) == 'v') This(v); else T(v);)},
    {RULE_IF(v.i >= 3 && v.Prev(kCodeClass) == 'p' && v.At(-2, kCodeClass) == 'a'),
     &TakeDeterminerOrPronounReading},
    {RULE_IF(VerbBefore(v, -1, "vtg") || (Af(v).v0 >= 1 && In(v.C(Af(v).v0, 16), "cb")) ||
             (In(v.Prev(kCodeClass), "an") &&
              (v.Prev(5) == 'h' || v.Prev(5) == 'g' || v.Prev(5) == platform::oem866("п")[0])) ||
             (v.i >= 2 && v.i - 1 <= N(v) && v.Prev(kCodeClass) == 'a' && v.Prev(5) == 'n') ||
             (v.Prev(kCodeClass) == 'g' && In(v.Prev(9), "vtg")) ||
             (v.Prev(kCodeClass) == 's' && v.Prev(4) == 's')),
     RULE_DO(if (!(In(v.Next(kCodeClass), "vz") ||
                   (v.Next(kCodeClass) == 'd' && In(v.At(2, kCodeClass), "vz")))) T(v);)},
    {RULE_IF(In(v.Prev(kCodeClass), "vi") && v.Prev(16) == 'p' &&
             ((!In(v.Next(kCodeClass), "nay") && v.Next(kCodeFeature) != '8') ||
              v.Next(kCodeFeature) == 'g')),
     RULE_DO(T(v); v.Set(v.i - 1, 16, 't'))},
    {RULE_IF(In(v.Prev(kCodeClass), "vi")), RULE_DO(ApplyFirstRule(v, kAfterVerb))},
    {RULE_IF(ApplyCleftRule(v.context, v.i, v.s) != 0), &Unchanged},
    {RULE_IF(true), RULE_DO(ApplyFirstRule(v, kOtherwise))},
};

} // namespace

// Builds the view, lets the rules choose a reading from the neighbours, and finishes the word by
// one of two ways recorded in end. resolvedClass and coordinatedWordItem belong to the caller and
// are handed on to OpenClause when a clause is opened.
void HandleClassAF(TranslationContext &context, int i, int clauseStart, int lastVerbItem,
                   char &resolvedClass, std::int16_t &coordinatedWordItem) {
    AfView v{{context, i, clauseStart}, lastVerbItem, &resolvedClass, &coordinatedWordItem};
    ApplyFirstRule(v, kRules);
    // These readings have already committed the word as a pronoun or determiner; going on would
    // open a clause at it and commit it twice.
    if (v.end == End::Return)
        return;
    OpenClause(context, context.clause.clauseCount, resolvedClass, coordinatedWordItem);
    v.CommitX();
}

} // namespace erxlat
