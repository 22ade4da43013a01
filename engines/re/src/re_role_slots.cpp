// The verb-group role slots and the word operations the verb-group steps
// share.
#include "re_role_slots.h"

#include "re_context.h"
#include "re_features.h"
#include "re_form_transfer.h"
#include "re_tables.h"
#include "re_word_access.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/word_list.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <string>

namespace rexlat {

namespace {

using rupair::ReadingVariant;
using rupair::WordNode;
using rupair::WordReading;

using wordaccess::Count;
using wordaccess::kClassPos;
using wordaccess::Word;
// Paradigm value of a variant that carries fixed text. MakeVerbItem checks such variants word by
// word against its list of kept texts.
constexpr std::int16_t kFixed = rupair::kFixedTextParadigm;
// Offsets from VerbLow(). SetBeginStem gives the first to the stem "beg"; JoinAdverbToVerb treats
// a verb with the second like an auxiliary, so that the adverb goes after it.
constexpr std::int16_t kBeginOffset = 12;
constexpr std::int16_t kModalOffset = 17;

// The slots a deletion or insertion renumbers: all but the group start, the
// clause start and the word count.
constexpr std::int16_t RoleSlots::*kRenumbered[] = {
    &RoleSlots::auxiliaryWord1,   &RoleSlots::auxiliaryWord2,      &RoleSlots::auxiliaryWord3,
    &RoleSlots::linkedAuxiliary1, &RoleSlots::linkedAuxiliary2,    &RoleSlots::linkedAuxiliary3,
    &RoleSlots::governingVerb1,   &RoleSlots::governingVerb2,      &RoleSlots::governingVerb3,
    &RoleSlots::governingVerb4,   &RoleSlots::conditionalParticle, &RoleSlots::questionParticle,
    &RoleSlots::auxiliaryWord4,   &RoleSlots::infinitiveWord,      &RoleSlots::sharedHead,
    &RoleSlots::negationParticle, &RoleSlots::negatedWord,         &RoleSlots::negativeAdverb,
    &RoleSlots::adverbWord2,      &RoleSlots::adverbWord,          &RoleSlots::lexicalVerb,
    &RoleSlots::lastRoleWord,     &RoleSlots::verbGroupHead,
};

// The group slots a reset empties; the governing verbs are apart.
constexpr std::int16_t RoleSlots::*kGroupSlots[] = {
    &RoleSlots::verbGroupHead,    &RoleSlots::lastRoleWord,        &RoleSlots::verbGroupWordCount,
    &RoleSlots::verbGroupStart,   &RoleSlots::lexicalVerb,         &RoleSlots::negationParticle,
    &RoleSlots::negatedWord,      &RoleSlots::negativeAdverb,      &RoleSlots::adverbWord2,
    &RoleSlots::adverbWord,       &RoleSlots::conditionalParticle, &RoleSlots::questionParticle,
    &RoleSlots::auxiliaryWord4,   &RoleSlots::infinitiveWord,      &RoleSlots::sharedHead,
    &RoleSlots::auxiliaryWord1,   &RoleSlots::auxiliaryWord2,      &RoleSlots::auxiliaryWord3,
    &RoleSlots::linkedAuxiliary1, &RoleSlots::linkedAuxiliary2,    &RoleSlots::linkedAuxiliary3,
};
// Kept apart from kGroupSlots because a governing verb outlives its group: ResetVerbGroup empties
// these slots only at a clause boundary, so that a later group in the same clause can still refer
// to it.
constexpr std::int16_t RoleSlots::*kGoverningSlots[] = {
    &RoleSlots::governingVerb1, &RoleSlots::governingVerb2, &RoleSlots::governingVerb3,
    &RoleSlots::governingVerb4};

// A zero letter belongs to no set. The explicit test keeps that rule in view, since strchr would
// find a zero at the set's terminator.
bool In(char c, const char *set) {
    // A loop over the few letters of the set, inlined where the set is a literal, costs less
    // than a call of strchr.
    if (c == 0)
        return false;
    for (; *set != 0; ++set)
        if (*set == static_cast<char>(c))
            return true;
    return false;
}

char ClassOf(const WordNode &node) {
    return node.codeString[kClassPos];
}

std::int16_t VerbLow() {
    return Tables().flex.header[17];
}
// Upper bound of the verb paradigms: the start of the block plus header[5] plus one. With
// header[17] = 300 and header[5] = 40 it is 341.
std::int16_t VerbHigh() {
    return static_cast<std::int16_t>(Tables().flex.header[17] + Tables().flex.header[5] + 1);
}
std::int16_t AdjectiveLow() {
    return Tables().flex.header[16];
}

// A "be" variant is known by its paradigm together with an empty text. A marker letter in front of
// the text hides it, so a caller must strip the marker before asking.
bool IsBeVariant(const ReadingVariant &variant) {
    return variant.text[0] == 0 && variant.paradigm == BeParadigm();
}

bool IsMarker(char c) {
    return In(c, Markers().markers);
}

// The order is a priority, not the slot numbering: slot 3 wins over 1, 2 and 4. With
// governingVerb1 = 2 and governingVerb3 = 7 the result is 7; 0 means that no governing verb is
// known.
std::int16_t FirstGoverningVerb(const RoleSlots &s) {
    for (const std::int16_t value :
         {s.governingVerb3, s.governingVerb1, s.governingVerb2, s.governingVerb4})
        if (value != 0)
            return value;
    return 0;
}

// A copy of word source inserted at index target; 1 when it was placed.
bool InsertCopy(TranslationContext &context, std::int16_t source, std::int16_t target) {
    WordNode *node = Word(context, source);
    // A target of Count + 1 appends, so a list of five words accepts targets 1 to 6. Anything else
    // is refused before memory is taken.
    if (node == nullptr || target < 1 || target > Count(context) + 1)
        return false;
    // The pointer owns the copy until the list has accepted it. release() may run only after
    // InsertItem succeeds: earlier, a refused copy would leak; left out, the list would hold a
    // deleted node.
    std::unique_ptr<WordNode> copy(new (std::nothrow) WordNode);
    if (!copy)
        return false;
    copy->CopyFrom(*node);
    copy->tokenText = node->tokenText;
    if (context.words->InsertItem(target, copy.get()) == 0)
        return false;
    copy.release();
    return true;
}

} // namespace

void ResetVerbGroup(TranslationContext &context, std::int16_t i) {
    RoleSlots &slots = context.syntax.slots;
    // Written out, as in ForgetStaleSlots: a store at a fixed place per slot.
#pragma GCC unroll 32
    for (auto slot : kGroupSlots)
        slots.*slot = 0;
    // Word 1 opens a clause whatever its class. If word i does not exist and i is not 1, the
    // governing verbs stay.
    bool clauseEnds = i == 1;
    if (const WordNode *node = Word(context, i)) {
        if (In(ClassOf(*node), ".?!;:mn"))
            clauseEnds = true;
        // A comma alone does not end the clause. It does so only when the next word has class 'j'
        // with the letter й at position 7.
        const WordNode *next = Word(context, static_cast<std::int16_t>(i + 1));
        if (i < Count(context) && ClassOf(*node) == ',' && next != nullptr &&
            ClassOf(*next) == 'j' &&
            next->codeString[7] == static_cast<char>(platform::oem866("й")[0]))
            clauseEnds = true;
    }
    if (clauseEnds)
        for (auto slot : kGoverningSlots)
            slots.*slot = 0;
}

std::int16_t StandsBeforeVerb(TranslationContext &context, std::int16_t a, std::int16_t b) {
    // An adverb with x, y or z at position 4 is turned down early when word b also has an
    // adjective or noun reading whose letter is in kNoModifierLetters. This comes before the
    // distance tests, so even an adverb directly in front of b gives 0.
    if (const WordNode *adverb = Word(context, a);
        adverb != nullptr && ClassOf(*adverb) == 'd' && In(adverb->codeString[4], "xyz") &&
        adverb->codeString[rupair::ru::adverb::kPredicate] != '0') {
        const bool degreeAdjective =
            CanBeAdjective(context, b) != 0 &&
            In(GetAdjectiveFeature(context, b, 1), kNoModifierLetters.data());
        const bool degreeNoun = HasNounReading(context, b) != 0 &&
                                In(GetNounFeature(context, b, 1), kNoModifierLetters.data());
        if (degreeAdjective || degreeNoun)
            return 0;
    }
    if (a == 0)
        return 0;
    // From here only distance counts. Words between a and b are tolerated if they are known
    // auxiliaries or the governing verb; with a = 3 and b = 5, word 4 must stand in one of those
    // slots. An empty slot cannot match, because a is not 0 and the word after it has an index
    // above 0.
    const RoleSlots &s = context.syntax.slots;
    const std::int16_t between = static_cast<std::int16_t>(a + 1);
    const std::int16_t governing = FirstGoverningVerb(s);
    if (b == a + 1)
        return 1;
    if (b == a + 2 &&
        (between == s.auxiliaryWord4 || between == s.auxiliaryWord1 ||
         between == s.auxiliaryWord2 || between == s.auxiliaryWord3 || between == governing))
        return 1;
    // Two words may stand between, in one order only: the governing verb, then auxiliaryWord4. For
    // a = 3 and b = 6 that means governing verb 4 and auxiliary 5.
    if (b == a + 3 && governing == between && s.auxiliaryWord4 == a + 2)
        return 1;
    return 0;
}

std::int16_t ImmediatelyPrecedes(TranslationContext &, std::int16_t a, std::int16_t b) {
    // The order of the arguments matters: b is the earlier word and a the later one, so a = 5, b =
    // 4 gives 1. Without the test for 0, an empty b would seem to precede word 1.
    return b != 0 && b + 1 == a ? 1 : 0;
}

std::int16_t NegationReaches(TranslationContext &context, std::int16_t a, std::int16_t b,
                             std::int16_t c) {
    if (c == 0)
        return 0;
    // The negation at c reaches a or b when one of them is the next word, or when only the adverb
    // in adverbWord stands between. With c = 4 and adverbWord = 5, a = 6 gives 1 and a = 7 gives
    // 0.
    const std::int16_t after = static_cast<std::int16_t>(c + 1);
    if (after == a || after == b)
        return 1;
    const std::int16_t adverb = context.syntax.slots.adverbWord;
    return adverb != 0 && after == adverb && (adverb + 1 == a || adverb + 1 == b) ? 1 : 0;
}

void RenumberRoleSlots(TranslationContext &context, std::int16_t *slot, char sign) {
    if (slot == nullptr)
        return;
    RoleSlots &slots = context.syntax.slots;
    // The index is copied first because slot often points into the same RoleSlots that the loop
    // changes. Only values above it move: with 4 deleted, a slot holding 6 becomes 5 and one
    // holding 3 stays.
    const std::int16_t at = *slot;
    const int step = sign == '-' ? -1 : 1;
    for (auto member : kRenumbered) {
        std::int16_t &value = slots.*member;
        if (value != 0 && value > at)
            value = static_cast<std::int16_t>(value + step);
    }
    // Emptied after the loop, since the deleted word no longer has an index. Callers that still
    // need the old index must save it before the call.
    if (sign == '-')
        *slot = 0;
    slots.verbGroupWordCount = static_cast<std::int16_t>(slots.verbGroupWordCount + step);
}

// A slot equal to x survives. With x = 5 a slot holding 5 stays and one holding 6 is emptied. The
// group start and the clause start are not in kRenumbered and keep their values.
void ForgetSlotsAfter(TranslationContext &context, std::int16_t x) {
    RoleSlots &slots = context.syntax.slots;
    for (auto member : kRenumbered)
        if (slots.*member > x)
            slots.*member = 0;
    slots.verbGroupWordCount = x;
}

void ForgetStaleSlots(TranslationContext &context) {
    RoleSlots &slots = context.syntax.slots;
    // A slot outside 0..count is stale; as unsigned numbers that is one
    // compare (a negative count leaves only 0, as the signed test does).
    const std::int16_t count = Count(context);
    // A negative slot turns into a large unsigned number, -1 into 65535, and so fails the same
    // compare as an index past the end.
    const auto limit = static_cast<std::uint16_t>(std::max<std::int16_t>(count, 0));
    // Run after every verb action: written out, each slot is one test at a
    // fixed place instead of a walk over the table of members.
#pragma GCC unroll 32
    for (auto member : kRenumbered)
        if (static_cast<std::uint16_t>(slots.*member) > limit)
            slots.*member = 0;
    // The group start is tested apart because kRenumbered leaves it out.
    if (static_cast<std::uint16_t>(slots.verbGroupStart) > limit)
        slots.verbGroupStart = 0;
}

void PrependWordVariants(TranslationContext &context, std::int16_t *from, std::int16_t *to) {
    if (from == nullptr || to == nullptr || *from == *to)
        return;
    WordNode *source = Word(context, *from);
    WordNode *target = Word(context, *to);
    if (source == nullptr || target == nullptr)
        return;
    // The variants are taken from last to first, so that putting each one in front leaves them in
    // their original order: for "a b" first b goes in front, then a.
    if (WordReading *reading = source->Reading(0))
        for (int v = reading->GetCount() - 1; v >= 0; --v) {
            const ReadingVariant *variant = reading->Variant(v);
            rupair::AddVariantToFirstReading(*target, variant->paradigm, variant->form,
                                             variant->text.data(), 0, Markers());
        }
    // The source node must live until its variants have been copied. The renumbering then empties
    // *from, and it moves *to down only if *to is itself one of the renumbered slots.
    context.words->DeleteItem(*from);
    RenumberRoleSlots(context, from, '-');
}

void JoinAdverbToVerb(TranslationContext &context, std::int16_t *adverb, std::int16_t *verb) {
    if (adverb == nullptr || verb == nullptr || *adverb == *verb)
        return;
    WordNode *adverbNode = Word(context, *adverb);
    WordNode *verbNode = Word(context, *verb);
    if (adverbNode == nullptr || verbNode == nullptr)
        return;
    // Position 4 decides which adverb readings are used: with 'y' those of class "?" are dropped,
    // otherwise only those are kept. The filters must run before Reading(0) is taken below,
    // because they decide which reading comes first.
    if (adverbNode->codeString[4] == 'y')
        DeleteReadingsOfClass(*adverbNode, "?");
    else
        KeepReadingsOfClass(*adverbNode, "?");
    KeepReadingsOfClass(*adverbNode, "$");
    DeleteReadingsOfClass(*adverbNode, Markers().markers);

    const WordReading *words = adverbNode->Reading(0);
    const auto modal = static_cast<std::int16_t>(VerbLow() + kModalOffset);
    // Each reading of the verb gets the whole adverb. If no adverb reading is left, the verb stays
    // as it is, but the adverb is still deleted and its slot emptied.
    for (int r = 0; words != nullptr && r < verbNode->GetCount(); ++r) {
        WordReading *reading = verbNode->Reading(r);
        ReadingVariant *first = reading != nullptr ? reading->Variant(0) : nullptr;
        if (first == nullptr)
            continue;
        char marker = 0;
        // A leading marker letter is taken off so that the tests below see the bare text. For a
        // text of length L the move covers L bytes, which are the L - 1 remaining letters and the
        // closing zero.
        if (IsMarker(first->text[0])) {
            marker = first->text[0];
            std::memmove(first->text.data(), first->text.data() + 1,
                         std::strlen(first->text.data()));
        }
        const char *text = first->text.data();
        // After "be", a modal or one of these four auxiliaries the adverb goes second, otherwise
        // first: "often" joined to "will go" gives "will often go", and joined to "go" it gives
        // "often go".
        const bool afterFirst = IsBeVariant(*first) || first->paradigm == modal ||
                                std::strcmp(text, "would") == 0 ||
                                std::strcmp(text, "should") == 0 ||
                                std::strcmp(text, "will") == 0 || std::strcmp(text, "shall") == 0;
        // Inserting from the last part to the first at one fixed index keeps the parts in order.
        for (int v = words->GetCount() - 1; v >= 0; --v) {
            const ReadingVariant *part = words->Variant(v);
            reading->InsertVariant(
                afterFirst ? 1 : 0,
                rupair::MakeReadingVariant(part->text.data(), part->paradigm, part->form));
        }
        // The marker belongs at the very front of the reading, so it goes onto whatever variant is
        // first now, which may be the adverb's. The text is cut to kVariantTextLength so that the
        // marker cannot push it past the limit.
        if (marker != 0) {
            ReadingVariant *front = reading->Variant(0);
            std::string marked = std::string(1, marker) + front->text.data();
            marked.resize(std::min<std::size_t>(marked.size(), rupair::kVariantTextLength));
            std::memcpy(front->text.data(), marked.c_str(), marked.size() + 1);
        }
    }
    context.words->DeleteItem(*adverb);
    RenumberRoleSlots(context, adverb, '-');
}

void MoveWordBack(TranslationContext &context, std::int16_t target, std::int16_t *slot) {
    if (slot == nullptr || target < 1 || *slot <= target || *slot > Count(context))
        return;
    const std::int16_t from = *slot;
    // The copy goes in before the original is deleted, so a failed insertion leaves the list and
    // the slots unchanged.
    if (!InsertCopy(context, from, target))
        return;
    // The copy in front pushed the original up by one: moving word 5 to index 2 leaves the
    // original at 6.
    context.words->DeleteItem(static_cast<std::int16_t>(from + 1));
    RenumberRoleSlots(context, slot, '-');
    RenumberRoleSlots(context, slot, '+');
    *slot = target;
}

void MoveWordForward(TranslationContext &context, std::int16_t target, std::int16_t *slot) {
    if (slot == nullptr || *slot < 1 || *slot >= target)
        return;
    const std::int16_t from = *slot;
    if (!InsertCopy(context, from, target))
        return;
    // The copy went in behind the original, so the original still has its old index.
    context.words->DeleteItem(from);
    RenumberRoleSlots(context, slot, '-');
    *slot = target;
}

// The feature block that holds the verb letters slides to the front, the positions behind it are
// blanked, and then the readings are cut down to those a verb can have. The class letter is read
// first because it tells where the verb block starts.
void MakeVerbItem(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    auto &code = node->codeString;
    const char c = ClassOf(*node);
    if (In(c, platform::oem866("zyюш459368жл").data()))
        std::memmove(code.data(), code.data() + rupair::kFeatureBlock11, 16);
    else if (c == 'x' || c == static_cast<char>(platform::oem866("ц")[0]))
        std::memmove(code.data(), code.data() + rupair::kFeatureBlock8, 16);
    // Blanks the leftover positions but spares a '*' at kKeepStem, which SetBeginStem still has to
    // see.
    for (int p = 16; p <= 27; ++p)
        if (p != rupair::ru::verb::kKeepStem || code[rupair::ru::verb::kKeepStem] != '*')
            code[static_cast<std::size_t>(p)] = ' ';
    if (code[15] != 'p')
        code[15] = ' ';
    // A word whose block already says i, v or g keeps that class; any other becomes a plain 'v'.
    // Both class positions must agree afterwards, since some rules read one and some the other.
    if (In(code[rupair::kCodeClass], "ivg")) {
        code[kClassPos] = code[rupair::kCodeClass];
    } else {
        code[rupair::kCodeClass] = 'v';
        code[kClassPos] = 'v';
    }
    KeepReadingsByParadigm(*node, VerbLow(), VerbHigh());

    constexpr const char *kKeptTexts[] = {"will", "shall", "being", "would", "having", "am", "by"};
    // Drops a reading with a fixed text outside the list, but never the last one left: of three
    // unwanted readings two go and the third stays. After a deletion r stands still, because the
    // next reading has moved into its place. DeleteItem counts from 1, hence r + 1.
    for (int r = 0; r < node->GetCount() && node->GetCount() > 1;) {
        const WordReading *reading = node->Reading(r);
        bool drop = false;
        for (int v = 0; reading != nullptr && v < reading->GetCount() && !drop; ++v) {
            const ReadingVariant *variant = reading->Variant(v);
            if (variant->paradigm != kFixed)
                continue;
            drop = std::none_of(std::begin(kKeptTexts), std::end(kKeptTexts), [&](const char *t) {
                return std::strcmp(variant->text.data(), t) == 0;
            });
        }
        if (drop)
            node->DeleteItem(static_cast<std::int16_t>(r + 1));
        else
            ++r;
    }
    DeleteReadingsByParadigm(*node, AdjectiveLow(), VerbLow());
    DeleteReadingsByForm(*node, 3, 5);
}

void SetBeginStem(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr || node->codeString[rupair::ru::verb::kKeepStem] == '*')
        return;
    WordReading *reading = node->Reading(0);
    if (reading == nullptr || reading->GetCount() == 0)
        return;
    // Only the last variant of the first reading changes, so auxiliaries in front of it stay. Its
    // form is not touched; the new paradigm supplies the endings for the stem "beg".
    ReadingVariant *last = reading->Variant(reading->GetCount() - 1);
    last->paradigm = static_cast<std::int16_t>(VerbLow() + kBeginOffset);
    std::memcpy(last->text.data(), "beg", 4);
}

void StripBeVariants(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    for (int r = 0; r < node->GetCount(); ++r) {
        WordReading *reading = node->Reading(r);
        // Walked backwards so that a deletion does not shift the variants still to be tested. A
        // reading made only of "be" variants ends up with none.
        for (int v = reading->GetCount() - 1; v >= 0; --v)
            if (IsBeVariant(*reading->Variant(v)))
                reading->DeleteItem(static_cast<std::int16_t>(v + 1));
    }
}

} // namespace rexlat
