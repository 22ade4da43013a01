// Prepositions (class 'p'), by their kind at position 4: "above"-like words
// that are adjectives or "more than", "about" before numbers, stranded
// prepositions, "since" as a conjunction.
#include "wordclass/handlers.h"
#include "wordclass/item_rules.h"
#include "wordclass/item_tests.h"

#include "code_positions.h"
#include "platform/oem_literal.h"

namespace erxlat {

namespace {

constexpr auto kAboveMentioned = platform::oem866("вышеупомянут");
constexpr auto kMoreThan = platform::oem866("более чем#");
constexpr auto kApproximately = platform::oem866("приблизительно#");
constexpr auto kFor = platform::oem866("за#");
constexpr auto kFinished = platform::oem866("закончен");
constexpr auto kOutside = platform::oem866("вне");
constexpr auto kSince = platform::oem866("поскольку");
constexpr auto kFrom = platform::oem866("от");

// Quantity features of a noun: a number, a measure.
constexpr auto kQuantity = platform::oem866("&tэ");
// Adds one letter to kQuantity. The rows for kind 'o' test this wider set, while the rows for 'v'
// and '9' go through NumberFollows and so accept only the narrower one.
constexpr auto kQuantityOrTime = platform::oem866("&tэу");
constexpr auto kIntroducers = platform::oem866("иl");

// Class 'h' is enough by itself, but class 'n' also needs a quantity letter at position 6, so a
// plain noun after the preposition does not trigger the "more than" and "approximately" rows.
bool NumberFollows(const ItemView &v) {
    return v.Next(kCodeClass) == 'h' ||
           (v.Next(kCodeClass) == 'n' && In(v.Next(6), kQuantity.data()));
}

bool NounLike(const ItemView &v, int offset) {
    return v.At(offset, kCodeClass) == 'n' || v.At(offset, kCodeFeature) == '8';
}

bool VerbOfKindR(const ItemView &v) {
    return v.V() >= 1 && v.Vc(13) == 'r';
}

// Order matters, because one kind has several rows and the specific ones must come first. The
// opening row does nothing on purpose: it holds back the later 'v' rows when a 't' or 's' item
// follows. Kind 'o' before class 'h' becomes an 's' item with "более чем#"; an 'o' that fails all
// the narrower tests ends in the stranded row, which asks for nothing but the kind.
constexpr ItemRule kRules[] = {
    {RULE_IF(v.X(4) == 'v' && In(v.Next(kCodeClass), "ts")), RULE_DO()},
    {RULE_IF(v.X(4) == 'v' &&
             (In(v.Prev(kCodeClass), "tp") ||
              (v.Prev(kCodeClass) == 'v' && v.Next(kCodeClass) != 'h' && v.Prev(23) != 's'))),
     RULE_DO(v.Set(v.i, kCodeClass, 'a');
             SetItemTranslation(v.context, v.i, 309, 1, kAboveMentioned.data());
             if (In(v.Next(kCodeClass), "pv0") && v.Next(kCodeFeature) != '8') {
                 // A following 'p', 'v' or '0' item without feature '8' leaves the adjective
                 // nothing to modify, so the class 'a' set just above is replaced by a noun code
                 // and the first form is set to 14.
                 v.Set(v.i, kCodeClass, 'n');
                 v.Set(v.i, 3, 'e');
                 v.Set(v.i, 4, 'c');
                 if (SentenceItem *item = WritableItem(v.context, v.i))
                     item->forms[0] = 14;
             })},
    {RULE_IF(v.X(4) == 'v' && NumberFollows(v)),
     RULE_DO(v.Set(v.i, kCodeClass, 'd'); v.Set(v.i, 3, '0'); v.Text(v.i, kMoreThan.data()))},
    {RULE_IF(v.X(4) == '9' && NumberFollows(v)),
     RULE_DO(v.Set(v.i, kCodeClass, 'd'); v.Set(v.i, 3, '0'); v.Text(v.i, kApproximately.data()))},
    {RULE_IF(v.X(4) == 'o' && (In(v.Next(kCodeClass), "h$") ||
                               (NounLike(v, 1) && In(v.Next(6), kQuantityOrTime.data())) ||
                               (v.Next(kCodeClass) == 't' && NounLike(v, 2) &&
                                In(v.At(2, 6), kQuantityOrTime.data())))),
     RULE_DO(v.Set(v.i, kCodeClass, 's'); v.Set(v.i, 3, '0'); v.Text(v.i, kMoreThan.data()))},
    {RULE_IF(v.X(4) == 'o' && v.Next(kCodeClass) == 't' &&
             (v.At(2, 6) == 't' || v.At(2, 18) == 't') &&
             (v.At(3, kCodeClass) == 'h' || v.At(3, kCodeFeature) == 'q')),
     RULE_DO(v.Set(v.i, 3, '3'); v.Set(v.i, 4, '0'); v.Text(v.i, kFor.data()))},
    {RULE_IF(v.X(4) == 'o' && NextBreaksPrepGroup(v.context, v.i) == 0), RULE_DO()},
    // A stranded preposition.
    {RULE_IF(v.X(4) == 'o'), RULE_DO(
                                 if (VerbOfKindR(v)) {
                                     // The template starts with 'a', so beside a verb of kind 'r'
                                     // the word becomes an adjective-like item with its own
                                     // translation. Without such a verb it turns into a 'd' item
                                     // with fixed text.
                                     v.Template(v.i, "a00000v00a");
                                     SetItemTranslation(v.context, v.i, 397, 1, kFinished.data());
                                 } else {
                                     v.Set(v.i, kCodeClass, 'd');
                                     v.Set(v.i, 3, '0');
                                     v.Fixed(v.i, "@");
                                 })},
    {RULE_IF(v.X(4) == platform::oem866("ю")[0] && VerbOfKindR(v)),
     RULE_DO(v.Fixed(v.i, kOutside.data()))},
    {RULE_IF(v.X(4) == 't' && ((v.Next(kCodeClass) == 'm' && v.Next(5) == 'r') ||
                               ((v.Prev(kCodeClass) == ',' || v.i == v.s + 1) &&
                                ((v.Next(kCodeClass) == 'p' && v.Next(4) != '9') ||
                                 In(v.Next(kCodeFeature), kIntroducers.data()))))),
     RULE_DO(v.Template(v.i, "j0000"); v.Fixed(v.i, kSince.data()))},
};

// The row after which the item is committed at once.
constexpr int kPrepositionInGroupRow = 7;

} // namespace

// Runs the rules, then commits the item once on either way out. The variant "от" goes to item i -
// 1, and for i = 1 that would be the sentinel 0, which InChunk rejects.
void HandleClassP(TranslationContext &context, int i, std::int16_t &lastVerbItem) {
    ItemView v{context, i, context.clause.clauseStart, &lastVerbItem};
    // The number is a position in kRules, so adding, removing or moving rows above that one means
    // changing kPrepositionInGroupRow too.
    if (ApplyFirstRule(v, kRules) == kPrepositionInGroupRow) {
        v.CommitX();
        return;
    }
    // "from" before the preposition of a "from ... to" pair; only an item
    // of the chunk before it can take the word.
    if (v.X(4) == '=' &&
        static_cast<unsigned char>(TextOf(context, i)[0]) == platform::oem866("д")[0] &&
        v.At(-2, 4) != 'm' && InChunk(context, i - 1))
        PrependItemVariant(context, i - 1, kFrom.data(), kFixedTextParadigm, 0);
    v.CommitX();
}

} // namespace erxlat
