// The adjective network's actions and the transfer of a recognised adjective
// group: degree words ("more", "most") and adverbial modifiers joined into
// the head word, whose English variants become a comparative or superlative
// form or get the modifier's translation in front.
//
// Slots are word indexes that deletions do not adjust, so a slot is read
// through Valid(): an index outside the word list reads as empty. A step that
// needs a head word, or a word before the head, that is not there is skipped.
#include "re_networks.h"

#include "english_output.h"
#include "re_features.h"
#include "re_recognizers.h"
#include "re_role_slots.h"
#include "re_word_access.h"
#include "reading_filters.h"

#include "platform/oem_literal.h"
#include "rupair/code_positions.h"
#include "rupair/strings.h"
#include "rupair/word_list.h"
#include "rupair/word_records.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace rexlat {

namespace {

using rupair::ReadingVariant;
using rupair::WordNode;
using rupair::WordReading;

using wordaccess::Count;
using wordaccess::In;
using wordaccess::kClassPos;
using wordaccess::Letter;
using wordaccess::Put;
using wordaccess::Word;
// Variants with this paradigm hold finished text. PrefixWordTexts skips them when it inflects a
// modifier and gives this paradigm to each variant whose form it has generated, so no text is
// inflected twice.
constexpr std::int16_t kFixed = rupair::kFixedTextParadigm;
// The Russian superlative degree word ("most").
constexpr auto kSuperlativeWord = platform::oem866("наиболее");

// The slots ClearAdjectiveSlots empties, in their order; the renumbering also
// takes the group head.
constexpr std::int16_t RoleSlots::*kAdjectiveSlots[] = {
    &RoleSlots::sharedHead,           &RoleSlots::modifierA0,       &RoleSlots::modifierA1,
    &RoleSlots::modifierB0,           &RoleSlots::modifierB1,       &RoleSlots::modifierC0,
    &RoleSlots::modifierC1,           &RoleSlots::superlativeWord1, &RoleSlots::superlativeWord2,
    &RoleSlots::superlativeWord3,     &RoleSlots::comparativeWord1, &RoleSlots::comparativeWord2,
    &RoleSlots::comparisonComplement, &RoleSlots::adjectiveHead,    &RoleSlots::adjectiveHead2,
    &RoleSlots::defaultHead,          &RoleSlots::modifiedWord,     &RoleSlots::convertedHead,
};

// The slot's word index, 0 when it names no word of the list.
std::int16_t Valid(const TranslationContext &context, std::int16_t value) {
    // Word indexes start at 1, which leaves 0 free to mean "no word" in the slots. In a list of 5
    // words the value 5 is kept, while 6 and -1 both become 0.
    return value >= 1 && value <= Count(context) ? value : 0;
}

// Reads one of the paradigm numbers that separate the ranges of the loaded tables. The index must
// lie inside the header, as it is not checked here.
std::int16_t Bound(int k) {
    return Tables().flex.header[static_cast<std::size_t>(k)];
}
// Both ends are excluded: if the bounds were 200 and 250, the paradigms 201 to 249 would pass.
bool InAdjectiveRange(std::int16_t paradigm) {
    return paradigm > Bound(16) && paradigm < Bound(17);
}

// Narrows the word to its adjective readings. Like the two helpers below, it does nothing when the
// index names no word, so callers need no test of their own.
void LimitToAdjectiveRange(TranslationContext &context, std::int16_t word) {
    if (WordNode *node = Word(context, word))
        KeepReadingsByParadigm(*node, Bound(16), Bound(17));
}

void DeleteMarked(TranslationContext &context, std::int16_t word, const char *set) {
    if (WordNode *node = Word(context, word))
        DeleteReadingsOfClass(*node, set);
}

void KeepMarked(TranslationContext &context, std::int16_t word, const char *set) {
    if (WordNode *node = Word(context, word))
        KeepReadingsOfClass(*node, set);
}

// A missing word counts as unmarked, so a caller that branches on the answer takes the same path
// for "no word" as for "no such reading".
bool HasMarked(TranslationContext &context, std::int16_t word, const char *set) {
    const WordNode *node = Word(context, word);
    return node != nullptr && rupair::HasReadingOfClass(*node, set) != 0;
}

// Deletes the word; 1 when it was there.
int DeleteWord(TranslationContext &context, std::int16_t word) {
    // The result doubles as a count of removed words, which callers subtract from the walk
    // position to stay level with the shortened list.
    return Valid(context, word) != 0 ? context.words->DeleteItem(word) : 0;
}

// Records the word index *i in the slot and moves on one word.
void Record(std::int16_t &slot, std::int16_t *i) {
    // The slot takes the position before the step: with the walk at word 3 the slot becomes 3 and
    // the walk goes on at 4.
    slot = *i;
    ++*i;
}

// The first slot that names a word of the list, 0 when none.
template <typename... Values>
std::int16_t FirstSet(const TranslationContext &context, Values... values) {
    // The fold runs from left to right, so the order of the arguments is their priority. With the
    // values 0, 7 and 3 in a list of 5 words, 0 and 7 read as empty and the result is 3.
    std::int16_t found = 0;
    ((found = found != 0 ? found : Valid(context, values)), ...);
    return found;
}

// The degree step of a kind: 1 when the word before the head was joined.
std::int16_t DegreeStep(TranslationContext &context, std::int16_t kind) {
    // Taken by reference because both calls below get the address of the slot and may change it.
    // Callers therefore read groupHead again after this step instead of relying on an earlier
    // copy.
    std::int16_t &head = context.syntax.slots.groupHead;
    if (Letter(context, head, kClassPos) == 'a')
        return MergeDegreeWord(context, &head, kind);
    return ApplyDegree(context, &head, 1, kind);
}

// The degree word's translation in front of the head, and the degree word
// deleted; 1 when there was a word before the head to join.
int AnalyticJoin(TranslationContext &context, std::int16_t head) {
    // A head at word 1 has nothing before it to join, and a head outside the list cannot take
    // text; both report 0 and leave the list alone.
    if (Valid(context, head) == 0 || head < 2)
        return 0;
    DeleteMarked(context, head, "*");
    // The text must be copied before the deletion, since it is read from the word that goes.
    // Afterwards the head stands one place lower, but its slot still has the old number, so a
    // caller that goes on using the slot has to lower it.
    PrefixWordTexts(context, static_cast<std::int16_t>(head - 1), head);
    return DeleteWord(context, static_cast<std::int16_t>(head - 1));
}

void SuperlativeCase(TranslationContext &context, std::int16_t *i) {
    RoleSlots &s = context.syntax.slots;
    // The second adjective slot is narrowed by paradigm here because ConvertGroupHead has no
    // branch for it.
    if (Valid(context, s.adjectiveHead2) != 0)
        LimitToAdjectiveRange(context, s.adjectiveHead2);
    // The conversion comes before the degree step because it may change the class letter by which
    // DegreeStep picks its method.
    ConvertGroupHead(context, s.groupHead);
    DeleteMarked(context, s.groupHead, "?");
    // Either way the degree word before the walk position is gone, so the
    // walk moves back with it and goes on at the word after the group.
    if (DegreeStep(context, 2) != 0) {
        // Example: with the degree word at 3, the head at 4 and the walk at 5, the removal puts
        // the head at 3, and the walk has to continue at 4.
        --*i;
        return;
    }
    *i = static_cast<std::int16_t>(*i - AnalyticJoin(context, s.groupHead));
}

void ComparativeCase(TranslationContext &context, std::int16_t *i) {
    RoleSlots &s = context.syntax.slots;
    // A copy from before the degree step. It serves for the preparation and for the analytic join,
    // which runs only when the degree step has reported 0.
    const std::int16_t head = s.groupHead;
    if (Valid(context, s.adjectiveHead2) != 0)
        LimitToAdjectiveRange(context, s.adjectiveHead2);
    ConvertGroupHead(context, head);
    DeleteMarked(context, head, "?");
    // A letter of the degree word decides a letter in the head's code, so it has to be carried
    // over now, while both words are still in the list.
    if (static_cast<unsigned char>(Letter(context, static_cast<std::int16_t>(head - 1), 5)) ==
        platform::oem866("ю")[0])
        Put(context, head, 13, static_cast<char>(platform::oem866("я")[0]));
    if (static_cast<unsigned char>(Letter(context, head, 4)) == platform::oem866("ф")[0])
        Put(context, head, 4, 'y');
    // After a successful step the walk resumes at the head itself, read from the slot because the
    // step received its address. In the analytic branch the walk only moves back by the number of
    // deleted words.
    if (DegreeStep(context, 1) != 0) {
        *i = s.groupHead;
        return;
    }
    *i = static_cast<std::int16_t>(*i - AnalyticJoin(context, head));
}

void FirstKindModifierCase(TranslationContext &context, std::int16_t *i,
                           std::int16_t takesModifier) {
    // Four slots can supply the modifier. A0 and C0 count on their own, A1 and C1 only when the
    // head takes a modifier; the C slots also need a head to be present.
    RoleSlots &s = context.syntax.slots;
    const std::int16_t head = s.groupHead;
    const bool first = Valid(context, s.modifierA0) != 0 ||
                       (Valid(context, s.modifierA1) != 0 && takesModifier != 0);
    const bool either = head != 0 && (Valid(context, s.modifierC0) != 0 ||
                                      (Valid(context, s.modifierC1) != 0 && takesModifier != 0));
    if (!first && !either) {
        // A comparative followed by its complement turns superlative; it
        // needs the comparative as the modified word.
        if (Valid(context, s.comparisonComplement) != 0 && Valid(context, s.modifiedWord) != 0) {
            ConvertGroupWord(context, s.modifiedWord);
            AddSuperlativeWord(context, &s.comparisonComplement);
            ++*i;
        }
        return;
    }
    // From here on A0 stands for whichever slot supplied the modifier. A1 and C1 keep their
    // values, so the tests on them further down still tell where the modifier came from.
    s.modifierA0 = FirstSet(context, s.modifierA0, s.modifierA1, s.modifierC0, s.modifierC1);
    std::int16_t &m = s.modifierA0;
    if (head == 0 || m == 0)
        return;
    ConvertGroupHead(context, head);
    DeleteMarked(context, head, "?*");
    const bool headed = Valid(context, s.defaultHead) != 0 || Valid(context, s.adjectiveHead2) != 0;
    // With neither a default head nor a second adjective, the modifier's own readings decide: if
    // it has '?' readings only those stay, otherwise it is converted to an adverb and its marked
    // readings are dropped.
    if (!headed) {
        if (!HasMarked(context, m, "?")) {
            ConvertToAdverb(context, &m);
            DeleteMarked(context, m, Markers().markers);
        } else {
            KeepMarked(context, m, "?");
        }
    } else {
        // With A1 and C1 both empty the '?' readings are removed before the conversion. If either
        // is set, the '?' readings are preferred and nothing else is touched when there are none.
        if (Valid(context, s.modifierA1) == 0 && Valid(context, s.modifierC1) == 0) {
            DeleteMarked(context, m, "?");
            ConvertToAdverb(context, &m);
            DeleteMarked(context, m, Markers().markers);
        } else if (HasMarked(context, m, "?")) {
            KeepMarked(context, m, "?");
        }
        // Such a modifier remains a word of its own: no degree is applied, no text is joined and
        // the walk position stays as it is.
        if (static_cast<unsigned char>(Letter(context, m, 5)) == platform::oem866("ю")[0])
            return;
    }
    // This call also covers the paths above that only filtered '?' readings and did not convert
    // the modifier.
    ConvertToAdverb(context, &m);
    // For a head with this letter the texts are not joined. If the degree step reports 0, the word
    // before the head is deleted without its translation being carried over.
    if (Letter(context, head, 2) == 'f') {
        if (ApplyDegree(context, &s.groupHead, 1, 4) == 0 && head >= 2)
            *i = static_cast<std::int16_t>(
                *i - DeleteWord(context, static_cast<std::int16_t>(head - 1)));
        return;
    }
    if (ApplyDegree(context, &s.groupHead, 1, 4) != 0) {
        --*i;
        return;
    }
    if (static_cast<unsigned char>(Letter(context, m, 5)) == platform::oem866("ю")[0])
        Put(context, head, 13, static_cast<char>(platform::oem866("я")[0]));
    // Text first, deletion second: once the modifier is gone, its index names the word that
    // followed it.
    PrefixWordTexts(context, m, head);
    *i = static_cast<std::int16_t>(*i - DeleteWord(context, m));
}

void SecondKindModifierCase(TranslationContext &context, std::int16_t *i) {
    RoleSlots &s = context.syntax.slots;
    // The B slots come before the C slots, and the chosen index is stored in B0. The reference
    // below lets ConvertToAdverb and the renumbering change that slot directly.
    s.modifierB0 = FirstSet(context, s.modifierB0, s.modifierB1, s.modifierC0, s.modifierC1);
    std::int16_t &m = s.modifierB0;
    if (m == 0)
        return;
    // Two layouts are handled. Without a modified word both the degree and the modifier go to the
    // group head; with one, the modifier goes to that word and no degree step is run.
    if (Valid(context, s.modifiedWord) == 0) {
        const std::int16_t head = s.groupHead;
        if (head == 0)
            return;
        if (Valid(context, s.adjectiveHead2) != 0)
            LimitToAdjectiveRange(context, s.adjectiveHead2);
        ConvertGroupHead(context, head);
        ConvertToAdverb(context, &m);
        // The '?' readings are deleted first for these heads, so the test that follows can only
        // find them for a modifier of another kind of head.
        if (Valid(context, s.defaultHead) != 0 || Valid(context, s.adjectiveHead2) != 0)
            DeleteMarked(context, m, "?");
        if (HasMarked(context, m, "?"))
            KeepMarked(context, m, "?");
        if (static_cast<unsigned char>(Letter(context, head, 4)) == platform::oem866("ф")[0])
            Put(context, head, 4, 'y');
        // Counts the words removed so far, the degree word and then the modifier, so that the walk
        // is moved back once by the total.
        int deleted = 0;
        if (DegreeStep(context, 1) != 0) {
            deleted = 1;
        } else if (AnalyticJoin(context, s.groupHead) != 0) {
            deleted = 1;
            // AnalyticJoin gets the head by value and cannot correct the slot, so it is lowered
            // here. DegreeStep works on the slot itself and needs no such correction.
            --s.groupHead;
        }
        // The degree word before the head is gone; a modifier after it moved.
        if (deleted != 0 && m > s.groupHead)
            --m;
        // The two are equal when the modifier was itself the word just joined: with modifier 3 and
        // head 4 the head drops to 3. Going on would delete the head.
        if (Valid(context, m) == 0 || m == s.groupHead) {
            *i = static_cast<std::int16_t>(*i - deleted);
            return;
        }
        PrefixWordTexts(context, m, s.groupHead);
        deleted += DeleteWord(context, m);
        *i = static_cast<std::int16_t>(*i - deleted);
        return;
    }
    std::int16_t &modified = s.modifiedWord;
    ConvertGroupWord(context, modified);
    // A modifier with '?' readings keeps only those; one without them loses its '$' readings
    // instead.
    if (HasMarked(context, m, "?"))
        KeepMarked(context, m, "?");
    else
        DeleteMarked(context, m, "$");
    ConvertToAdverb(context, &m);
    StripDegreeReadings(context, &modified);
    // Both slots can name the same word, and the deletion below would then remove the word that is
    // meant to stay.
    if (m == modified)
        return;
    PrefixWordTexts(context, m, modified);
    *i = static_cast<std::int16_t>(*i - DeleteWord(context, m));
}

} // namespace

// Empties the slots of the table but not groupHead, which RecordGroupHead and
// TransferAdjectiveGroup each compute afresh.
void ClearAdjectiveSlots(TranslationContext &context) {
    // Written out: the end of every walk clears them, so each slot is a store at a fixed place
    // instead of a walk over the table of members.
#pragma GCC unroll 32
    for (auto slot : kAdjectiveSlots)
        context.syntax.slots.*slot = 0;
}

// Unlike the choice in TransferAdjectiveGroup, this one ignores the default head and falls back on
// the modifiers, so a group made up of modifiers alone still gets a head.
void RecordGroupHead(TranslationContext &context) {
    const RoleSlots &s = context.syntax.slots;
    context.syntax.slots.groupHead = FirstSet(
        context, s.sharedHead, s.adjectiveHead, s.adjectiveHead2, s.convertedHead, s.modifierA0,
        s.modifierA1, s.modifierB0, s.modifierB1, s.modifierC0, s.modifierC1);
}

// Carries out one numbered action at walk position *i. The recording actions store the word and
// step past it, so an action number has to match the slot its network transition means. Unknown
// numbers change nothing, and the result is 0 in every case.
std::int16_t RunAdjectiveAction(TranslationContext &context, std::int16_t action, std::int16_t *i) {
    if (i == nullptr)
        return 0;
    RoleSlots &s = context.syntax.slots;
    // Whether the modifier is a plain one: asked only by the actions that record a modifier.
    const auto plain = [&context, i] { return GetAdverbFeature(context, *i, 3) == '0'; };
    switch (action) {
    case 2:
        ++*i;
        break;
    case 3:
        Record(s.superlativeWord2, i);
        break;
    case 4:
        Record(s.superlativeWord1, i);
        break;
    case 5:
        Record(s.superlativeWord3, i);
        break;
    case 6:
        Record(s.comparativeWord2, i);
        break;
    case 8:
        Record(s.comparativeWord1, i);
        break;
    case 7:
        // Only raises the flag; the walk position and the slots keep their values.
        context.syntax.networkFailed = 1;
        break;
    case 9:
        ClearAdjectiveSlots(context);
        break;
    case 10:
        // The feature is read at *i before Record moves on, since the argument is evaluated ahead
        // of the call. A feature of '0' selects the first slot of the pair, any other value the
        // second.
        Record(plain() ? s.modifierB0 : s.modifierB1, i);
        break;
    case 11:
        Record(plain() ? s.modifierA0 : s.modifierA1, i);
        break;
    case 12:
        Record(plain() ? s.modifierC0 : s.modifierC1, i);
        break;
    case 13:
        Record(s.adjectiveHead, i);
        break;
    case 14:
        Record(s.adjectiveHead2, i);
        break;
    case 15:
        Record(s.modifiedWord, i);
        break;
    case 16:
        Record(s.sharedHead, i);
        break;
    case 17:
        Record(s.convertedHead, i);
        break;
    case 19:
        Record(s.defaultHead, i);
        break;
    case 18:
        Record(s.comparisonComplement, i);
        // The complement is recorded first because the transfer looks for it in its slot. The walk
        // already stands behind it when the transfer starts.
        TransferAdjectiveGroup(context, i);
        break;
    case 20:
        RecordGroupHead(context);
        break;
    case 21:
        TransferAdjectiveGroup(context, i);
        break;
    default:
        break;
    }
    return 0;
}

void TransferAdjectiveGroup(TranslationContext &context, std::int16_t *i) {
    if (i == nullptr)
        return;
    // Turns the filled slots into changes of the word list. The cases are tried in a fixed order:
    // superlative, second-kind modifier, plain comparative, first-kind modifier. The first that
    // fits does the work and corrects *i for the words it removes.
    RoleSlots &s = context.syntax.slots;
    s.groupHead = FirstSet(context, s.sharedHead, s.adjectiveHead, s.adjectiveHead2, s.defaultHead,
                           s.convertedHead);
    // Done after the head is chosen, so that a default head does not outrank an adjective: with
    // adjectiveHead 4 and defaultHead 5 the head is 4 and sharedHead becomes 5. From here on a
    // default head gets the treatment of a shared one.
    if (Valid(context, s.sharedHead) == 0)
        s.sharedHead = Valid(context, s.defaultHead);
    const std::int16_t head = s.groupHead;

    if (FirstSet(context, s.superlativeWord1, s.superlativeWord2, s.superlativeWord3) != 0 &&
        head != 0) {
        SuperlativeCase(context, i);
        return;
    }
    const bool comparative = FirstSet(context, s.comparativeWord1, s.comparativeWord2) != 0;
    const bool modified = Valid(context, s.modifiedWord) != 0;
    // Whether the head takes a modifier, asked only where a rule needs it.
    std::int16_t takes = -1;
    // The answer is worked out at the first request and kept; -1 means not yet asked.
    auto takesModifier = [&] {
        if (takes < 0)
            takes = HeadTakesModifier(context, head);
        return takes != 0;
    };
    // B0 is enough alone, and B1 needs a modified word or a willing head. The C slots count only
    // together with a comparative or a modified word; otherwise they are left for the first-kind
    // case.
    const bool secondKind =
        Valid(context, s.modifierB0) != 0 ||
        (Valid(context, s.modifierB1) != 0 && (modified || takesModifier())) ||
        ((comparative || modified) &&
         (Valid(context, s.modifierC0) != 0 ||
          (Valid(context, s.modifierC1) != 0 && (modified || takesModifier()))));
    // Tested ahead of the plain comparative because this case also applies the degree when there
    // is no modified word; the other order would leave the modifier unused.
    if (secondKind) {
        SecondKindModifierCase(context, i);
        return;
    }
    if (comparative) {
        if (head != 0)
            ComparativeCase(context, i);
        return;
    }
    // The first-kind case asks whether the head takes a modifier only for a
    // modifier of the second split (A1, C1).
    FirstKindModifierCase(context, i, [&] {
        const bool a1 = Valid(context, s.modifierA1) != 0;
        const bool c1 = Valid(context, s.modifierC1) != 0;
        return static_cast<std::int16_t>((a1 || c1) && takesModifier() ? 1 : 0);
    }());
}

void ConvertGroupHead(TranslationContext &context, std::int16_t head) {
    const RoleSlots &s = context.syntax.slots;
    if (Valid(context, head) == 0)
        return;
    // The head is converted according to the slot that names it. A head known only from
    // adjectiveHead2 matches none of the tests and passes unchanged.
    if (head == s.adjectiveHead)
        ConvertToAdjective(context, head);
    if (head == s.convertedHead)
        ConvertGroupWord(context, head);
    if (head == s.sharedHead)
        ConvertGroupWord(context, head);
}

void ConvertGroupWord(TranslationContext &context, std::int16_t word) {
    WordNode *node = Word(context, word);
    if (node == nullptr)
        return;
    // The code string is rewritten in place, and the reading filters run alongside it so that the
    // readings left agree with the new class letter.
    auto &code = node->codeString;
    // Fills both ends inclusively: from 15 to 27 sets thirteen positions.
    auto blank = [&](int from, int last, char c) {
        for (int p = from; p <= last; ++p)
            code[static_cast<std::size_t>(p)] = c;
    };
    switch (static_cast<unsigned char>(code[kClassPos])) {
    case '[':
    case 'k':
    case 'x':
    case 'y':
        ConvertToAdjective(context, word);
        break;
    case 'l':
        DeleteReadingsOfClass(*node, "!");
        code[rupair::kCodeClass] = 'd';
        code[kClassPos] = 'd';
        break;
    case 'q':
        if (code[15] != 'v') {
            ConvertToVerb(context, word);
            break;
        }
        // When the first filter reports 0, the word is narrowed to its adjective readings instead.
        if (DeleteReadingsByParadigm(*node, Bound(17), kFixed - 1) == 0)
            KeepReadingsByParadigm(*node, Bound(16), Bound(17));
        // Positions 16 to 26 move to 1 to 11 and position 0 stays. The source block is blanked
        // only after the move.
        std::memmove(code.data() + 1, code.data() + 16, 11);
        blank(15, 27, ' ');
        code[kClassPos] = 'v';
        break;
    case platform::oem866("щ")[0]:
        DeleteReadingsByParadigm(*node, Bound(15), Bound(16));
        // Positions 11 to 26 move to 0 to 15. The two areas overlap, which memmove allows and
        // memcpy does not.
        std::memmove(code.data(), code.data() + 11, 16);
        blank(15, 22, '0');
        code[15] = 'd';
        // Position 11 now holds what stood at 22 before the move, so the letter returns to its old
        // place after the zero fill.
        code[22] = code[11];
        if (code[22] == 'c')
            code[17] = 'q';
        // Comes after the test for 'c' on purpose of order: a 'c' written here no longer sets
        // position 17 to 'q'.
        if (code[4] == 'y')
            code[22] = 'c';
        blank(23, 27, ' ');
        code[kClassPos] = static_cast<char>(platform::oem866("г")[0]);
        break;
    default:
        break;
    }
}

void PrefixWordTexts(TranslationContext &context, std::int16_t modifier, std::int16_t word) {
    WordNode *m = Word(context, modifier);
    WordNode *w = Word(context, word);
    if (m == nullptr || w == nullptr || m == w)
        return;
    // Every variant of the modifier is replaced by its inflected text and marked fixed, so the
    // modifier itself changes, not just the word that receives the prefix.
    for (int r = 0; r < m->GetCount(); ++r) {
        WordReading *reading = m->Reading(r);
        for (int v = 0; reading != nullptr && v < reading->GetCount(); ++v) {
            ReadingVariant *variant = reading->Variant(v);
            if (variant->paradigm == kFixed)
                continue;
            char form[rupair::kVariantTextLength + 1] = {};
            GenerateWordForm(context, variant->text.data(), variant->paradigm, variant->form, form);
            rupair::CopyString(form, variant->text.data(), rupair::kVariantTextLength);
            variant->paradigm = kFixed;
            variant->form = 0;
        }
    }
    // Only the first reading supplies the prefix, its variants joined with a blank after each:
    // "very" and "much" give "very much ". The last blank separates the prefix from the head's
    // text.
    std::string prefix;
    if (const WordReading *reading = m->Reading(0))
        for (int v = 0; v < reading->GetCount(); ++v)
            prefix += std::string(reading->Variant(v)->text.data()) + " ";
    prefix.resize(std::min<std::size_t>(prefix.size(), rupair::kVariantTextLength));

    const bool firstOnly = In(w->codeString[kClassPos], "es");
    bool adjectivePrefixed = false;
    for (int r = 0; r < w->GetCount(); ++r) {
        WordReading *reading = w->Reading(r);
        if (reading == nullptr || reading->GetCount() == 0)
            continue;
        ReadingVariant *chosen = nullptr;
        // For these two classes the first variant takes the prefix. For others it is the first
        // adjective or fixed text, and failing that the last variant.
        if (firstOnly) {
            chosen = reading->Variant(0);
        } else {
            for (int v = 0; v < reading->GetCount() && chosen == nullptr; ++v) {
                ReadingVariant *variant = reading->Variant(v);
                if (InAdjectiveRange(variant->paradigm) || variant->paradigm == kFixed)
                    chosen = variant;
            }
            if (chosen == nullptr)
                chosen = reading->Variant(reading->GetCount() - 1);
        }
        const bool adjective = InAdjectiveRange(chosen->paradigm);
        // Among readings whose chosen variant is an adjective, just the first gets the prefix;
        // readings with another kind of variant still get theirs.
        if (adjective && adjectivePrefixed)
            continue;
        std::string text = chosen->text.data();
        // A leading marker has to remain the first character, so it is lifted off and put back in
        // front of the prefix.
        std::string marker;
        if (!text.empty() && In(text[0], Markers().markers)) {
            marker = text.substr(0, 1);
            text.erase(0, 1);
        }
        // The limit applies to the joined text, so a long prefix costs characters at the end of
        // the head's own text.
        text = (marker + prefix + text).substr(0, rupair::kVariantTextLength);
        std::memcpy(chosen->text.data(), text.c_str(), text.size() + 1);
        adjectivePrefixed = adjectivePrefixed || adjective;
    }
}

void AddSuperlativeWord(TranslationContext &context, std::int16_t *slot) {
    // The new word goes in after the word at *slot - 1, so a slot at word 1 is left alone.
    if (slot == nullptr || Valid(context, *slot) == 0 || *slot < 2)
        return;
    // Without a dictionary entry the group stays as it was.
    std::unique_ptr<WordNode> most = NodeOfDictionaryWord(context, kSuperlativeWord.data(), 0);
    if (!most)
        return;
    const std::int16_t c = *slot;
    // The complement is removed and the dictionary's superlative word takes its place, so the
    // index c names the new word in the calls below.
    context.words->DeleteItem(c);
    if (context.words->InsertItem(static_cast<std::int16_t>(c - 1), most.get()) == 0)
        return;
    // The pointer gives up the node only after a successful insertion; on failure it still owns
    // the node and frees it on return.
    most.release();
    StripMoreOrMuch(context, c, 1);
    ApplyDegree(context, slot, 1, 2);
}

std::int16_t HeadTakesModifier(TranslationContext &context, std::int16_t head) {
    const RoleSlots &s = context.syntax.slots;
    // The tests run from the most specific slot to the shared head, and the first that decides
    // ends the search. A converted head accepts a modifier without a look at its features.
    if (Valid(context, head) == 0)
        return 0;
    if (head == s.convertedHead)
        return 1;
    if ((head == s.adjectiveHead || head == s.adjectiveHead2) &&
        !In(GetAdjectiveFeature(context, head, 1), kNoModifierLetters.data()) &&
        !In(GetNounFeature(context, head, 1), kNoModifierLetters.data()))
        return 1;
    if (head == s.sharedHead && HasClassA3Reading(context, head) != 0) {
        // For a shared head with this kind of reading, a modifier carrying one of the two letters
        // rules the combination out. An empty slot is passed as 0, and the validity test below
        // then discards its letter.
        for (const std::int16_t modifier : {s.modifierA0, s.modifierB0, s.modifierC0}) {
            const auto letter =
                static_cast<unsigned char>(Letter(context, Valid(context, modifier), 3));
            if (Valid(context, modifier) != 0 &&
                (letter == platform::oem866("д")[0] || letter == platform::oem866("ч")[0]))
                return 0;
        }
    }
    if (head == s.sharedHead && !In(GetNounFeature(context, head, 1), kNoModifierLetters.data()))
        return 1;
    return 0;
}

void RenumberAdjectiveSlots(TranslationContext &context, std::int16_t *slot, char sign) {
    if (slot == nullptr)
        return;
    // Copied first because slot may point at one of the members moved below.
    const std::int16_t at = *slot;
    const int step = sign == '-' ? -1 : 1;
    auto move = [&](std::int16_t &value) {
        // Only indexes beyond the changed place move. With at = 3 and '-', a slot of 5 becomes 4,
        // while 2 and 3 stay; with another sign 5 becomes 6.
        if (value != 0 && value > at)
            value = static_cast<std::int16_t>(value + step);
    };
    for (auto member : kAdjectiveSlots)
        move(context.syntax.slots.*member);
    move(context.syntax.slots.groupHead);
    // The removed word's own slot is emptied last, since the comparison above does not touch a
    // value equal to at.
    if (sign == '-')
        *slot = 0;
}

} // namespace rexlat
