// The French surface pass: the contractions and elisions of the chunk, then the forms of the
// adjectives that differ before a vowel or h ("beau", "bel").
#include "clause/surface/french_surface.h"

#include "clause/surface/contraction.h"
#include "frame/construction_groups.h"
#include "frame/data_files.h"
#include "frame/item_groups.h"
#include "frame/item_operations.h"
#include "frame/reading_selection.h"
#include "frame/variant_table.h"
#include "lexical/dictionary_access.h"
#include "lexical/lexical_services.h"
#include "wordclass/rule_helpers.h"
#include "wordclass/verb_group_items.h"

#include <algorithm>
#include <cstring>

namespace efxlat {
namespace {

// Paradigm value of a part whose text is fixed; such a part takes no ending from the inflection
// table.
constexpr std::int16_t kLiteral = 32000;
// Added to a slot as a flag, so 1003 is slot 3 with the flag set; it has to come off before the
// slot is compared with a range.
constexpr std::int16_t kSlotFlag = 1000;
constexpr std::int16_t kHighestMarkSlot = 41;
// The marks of alternatives that only the clause passes read, dropped before the surface text.
constexpr char kLeftoverMarks[] = {'_', '>', '\\', '}', '\xF8'};
// The construction type, and its mark, of a word's rendering in a construction of its own.
constexpr int kOwnConstruction = 5;
constexpr char kOwnConstructionMark = '\x11';

// Code page 850: é â à ê è ï î É ô û ù Â À Ê È Ï Î Ô Û Ù.
constexpr char kVowelsAndH[] = "aouiyheAOUIHEY"
                               "\x82\x83\x85\x88\x8A\x8B\x8C\x90\x93\x96\x97\xB6\xB7\xD2\xD4"
                               "\xD8\xD7\xE2\xEA\xEB";

} // namespace

// The inflection table is asked only when the part has no letter of its own. A flagged slot is
// reduced first, and a slot above 41 is read as slot 1: 1003 looks up slot 3, while 1042 gives 42
// and so looks up slot 1.
int BeginsWithConsonant(TranslationContext &context, char first, std::int16_t paradigm,
                        std::int16_t slot) {
    char c = first;
    // A mark in place of a letter means that the part's stem is empty, so its first letter can
    // only come from the inflected form.
    if (c == '#' || c == '&' || c == '@' || c == '\0') {
        if (paradigm == kLiteral || paradigm == 0)
            return 1;
        std::int16_t s = slot > kSlotFlag ? static_cast<std::int16_t>(slot - kSlotFlag) : slot;
        if (s > kHighestMarkSlot)
            s = 1;
        char form[feframework::kText86 + 1] = {};
        GetFlexText(context, form, sizeof form, paradigm, s);
        c = form[0];
    }
    // This test has to stand before strchr, which also finds the terminating zero of the list and
    // would count an empty form as a vowel.
    if (c == '\0')
        return 1;
    return std::strchr(kVowelsAndH, c) == nullptr ? 1 : 0;
}

// Slots 1 and 2 form one pair and 3 and 4 the other, so a change stays inside its pair. The texts
// compared must already be contracted, since a carried or elided word changes what follows the
// adjective.
void ChooseAdjectiveSlots(TranslationContext &context) {
    if (context.sentenceItems == nullptr)
        return;
    const FlexBounds &bounds = Tables().bounds;
    const int count = std::min<int>(context.itemCount, kSentenceItemSlots - 1);
    for (int i = 1; i <= count; ++i) {
        SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(i)];
        for (int j = 0; j < feframework::kRecordPairs && item.paradigms[j] != 0; ++j) {
            const std::int16_t d = item.paradigms[j];
            const std::int16_t f = item.formCodes[j];
            // Adjective paradigms lie above adjectiveBase and up to verbBase. The limit of 4 also
            // leaves out flagged slots such as 1001.
            if (d == kLiteral || d <= bounds.adjectiveBase || d > bounds.verbBase || f < 1 || f > 4)
                continue;
            // The following word: the next part of the item, else the first of the next item;
            // after the last item an empty text, which counts as a consonant.
            int consonant = 1;
            feframework::VariantTable table = NewVariantTable();
            // A following part of the same item wins over the next item, because it is what stands
            // directly after the adjective.
            if (j + 1 < feframework::kRecordPairs && item.paradigms[j + 1] != 0) {
                LoadItemVariantTable(context, table, i);
                const feframework::VariantTablePart &next = table.parts[j + 1];
                consonant =
                    BeginsWithConsonant(context, next.text[0], next.paradigm, next.formCode);
            } else if (i < count) {
                LoadItemVariantTable(context, table, i + 1);
                const feframework::VariantTablePart &next = table.parts[0];
                consonant =
                    BeginsWithConsonant(context, next.text[0], next.paradigm, next.formCode);
            }
            // The low bit of the slot is 1 for the consonant form, the same value as the test's
            // result. Slot 1 before a vowel becomes 2, slot 4 before a consonant becomes 3, and
            // slot 2 before a vowel stays.
            if ((f & 1) != consonant)
                item.formCodes[j] = static_cast<std::int16_t>((f & 1) != 0 ? f + 1 : f - 1);
        }
    }
}

// Works from left to right, and item i is cleaned up only after its own insertions. A rule that
// writes into the next item is therefore still followed by that item's clean-up, while "une fois"
// replaces the text of an item already cleaned up. The superlative's article is left out when the
// text already begins with 'l' or when an item of class 'a', 's' or 'h' stands before it.
void AddImplicitWords(TranslationContext &context) {
    if (context.sentenceItems == nullptr)
        return;
    SentenceItems &items = *context.sentenceItems;
    for (int i = 1; i <= context.itemCount && i < kSentenceItemSlots; ++i) {
        SentenceItem &item = items[static_cast<std::size_t>(i)];
        const char cls = item.code[0];
        SentenceItem *previous = i > 1 ? &items[static_cast<std::size_t>(i - 1)] : nullptr;
        // Null for the last item and at the end of the array, so the rules that look ahead must
        // test it first.
        SentenceItem *next = i < context.itemCount && i + 1 < kSentenceItemSlots
                                 ? &items[static_cast<std::size_t>(i + 1)]
                                 : nullptr;
        if (cls == 'g' && item.code[1] == 'g') {
            if (item.code[21] == '?' && previous != nullptr && previous->code[0] == 'j' &&
                previous->code[4] == 't')
                SetItemTranslation(context, i - 1, kLiteral, 0, "une fois");
            KeepVerbVariants(context, static_cast<std::int16_t>(i));
        }
        if (cls == 'j' && (item.code[1] == 'h' || item.code[1] == '\xA1'))
            DropAdjectiveVariants(context, static_cast<std::int16_t>(i));
        if (cls == 'm' && item.code[11] == '\xEF')
            item.code[29] = ' ';
        // The text must be exactly one group "pas". The class is tested for zero because strchr
        // would otherwise match the end of "dae".
        if (cls == 'f' && std::strcmp(item.text, "pas#") == 0 && next != nullptr &&
            next->code[0] != '\0' && std::strchr("dae", next->code[0]) != nullptr)
            SetItemTranslation(context, i, kLiteral, 0, "non");
        // A comma before a literal "et" is dropped.
        if (next != nullptr && std::strcmp(item.text, ",#") == 0 &&
            std::strcmp(next->text, "et#") == 0 && next->paradigms[0] == kLiteral)
            std::strcpy(item.text, "@#");
        // A symbol goes behind the first part of the noun after it.
        if (next != nullptr && (item.text[0] == '$' || item.text[0] == '\xDA') &&
            item.text[1] == '#' && item.text[2] == '\0' && item.paradigms[0] == kLiteral &&
            next->code[0] == 'n' && next->code[5] == '&') {
            feframework::VariantTable table = NewVariantTable();
            const char symbol[2] = {item.text[0], '\0'};
            // The symbol's own item is emptied only when loading, inserting and storing have all
            // succeeded; otherwise the symbol stays where it was and is not lost.
            if (LoadItemVariantTable(context, table, i + 1) != 0 &&
                table.InsertPart(0, symbol, kLiteral, 0, true) != 0 &&
                table.Store(next->text, next->paradigms, next->formCodes) != 0)
                SetItemTranslation(context, i, kLiteral, 0, "");
        }
        // The article of a superlative.
        if (((cls == 'a' && (item.code[8] == 's' || item.code[4] == 'p')) ||
             (cls == 'd' && item.code[7] == 's')) &&
            item.text[0] != 'l' &&
            !(previous != nullptr && previous->code[0] != '\0' &&
              std::strchr("ash", previous->code[0]) != nullptr))
            PrefixItemText(context, i, "le ");
        CleanUpItemGroups(context, i);
    }
}

// The order matters: the '-' marks and the leftover marks go first, so that the choice by
// construction is made among the alternatives that remain. The marks are then resolved once more
// for what that choice left.
void CleanUpItemGroups(TranslationContext &context, int i) {
    if (context.sentenceItems == nullptr || IsValidItemIndex(context, i) == 0)
        return;
    verbgroup::ResolveGroupMarkers(context, i, '-', true);
    for (const char mark : kLeftoverMarks)
        FilterGroupsByMarker(context, 0, mark, i);
    const char *code = (*context.sentenceItems)[static_cast<std::size_t>(i)].code;
    const char cls = code[0];
    // Verbs return early, so the ' ' mark is resolved here only for the other classes.
    if (cls == 'v') {
        // A verb with a construction of its own (position 5) or a passive keeps that
        // construction's rendering; any other verb loses it.
        if ((code[5] != '0' && code[5] != ' ') || code[22] == 'p')
            SelectGroupForType(context, i, kOwnConstruction);
        else
            DropGroupsForType(context, i, kOwnConstruction);
        verbgroup::ResolveGroupMarkers(context, i, '-', true);
        return;
    }
    // Classes 'a' and 'e' choose by the mark 0x11 itself; the remaining classes lose the rendering
    // of construction type 5 outright.
    if (cls == 'a' || cls == 'e') {
        SelectMarkedGroup(context, i, kOwnConstructionMark, 1, nullptr);
    } else {
        DropGroupsForType(context, i, kOwnConstruction);
        if (cls == 'd')
            FilterGroupsByMarker(context, 0, '!', i);
    }
    verbgroup::ResolveGroupMarkers(context, i, ' ', true);
    verbgroup::ResolveGroupMarkers(context, i, '-', true);
}

// Each part is tried in its present slot, then in the fallback slot, and at last becomes literal.
// A built form that begins with '&' is the sign that the table has none.
void SettleFormSlots(TranslationContext &context) {
    if (context.sentenceItems == nullptr)
        return;
    const FlexBounds &b = Tables().bounds;
    const int count = std::min<int>(context.itemCount, kSentenceItemSlots - 1);
    for (int i = 1; i <= count; ++i) {
        SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(i)];
        for (int j = 0; j < feframework::kRecordPairs && item.paradigms[j] != 0; ++j) {
            const std::int16_t d = item.paradigms[j];
            if (d == kLiteral)
                continue;
            const std::int16_t f = item.formCodes[j];
            // The range check needs the slot without its flag, while the first build below still
            // gets the flagged value. A fallback is stored without the flag.
            std::int16_t h = f > kSlotFlag ? static_cast<std::int16_t>(f - kSlotFlag) : f;
            // Stays 0 for a paradigm above verbEnd, which sends the part past the first build and
            // on to the retry with its slot unchanged.
            int highest = 0;
            if (d <= b.adjectiveBase)
                highest = b.nounFormCount;
            else if (d <= b.verbBase)
                highest = b.adjectiveFormCount;
            else if (d <= b.verbEnd)
                highest = b.verbFormCount;
            char form[feframework::kText86 + 1] = {};
            if (h > 0 && highest > 0 && h <= highest) {
                BuildEnglishWordForm(context, "", d, f, form, 0);
                if (form[0] != '&')
                    continue;
            }
            // The fallback slot of the paradigm's class.
            if (d < b.verbBase) {
                h = 1;
            } else if (d < b.verbEnd) {
                // The verb fallback follows the item's class: a finite verb gets 8 when code
                // position 3 is 'p' and 3 otherwise, an infinitive gets 41. Any other class keeps
                // the slot it had, less the flag.
                switch (item.code[0]) {
                case 'e':
                    h = 36;
                    break;
                case 'g':
                    h = 40;
                    break;
                case 'i':
                    h = 41;
                    break;
                case 'v':
                    h = item.code[3] == 'p' ? 8 : 3;
                    break;
                default:
                    break;
                }
            }
            // The slot is stored before it is tried; if this form is lacking too, the lines below
            // replace both slot and paradigm, and the stem is written as it stands.
            item.formCodes[j] = h;
            BuildEnglishWordForm(context, "", d, h, form, 0);
            if (form[0] == '&') {
                item.formCodes[j] = 0;
                item.paradigms[j] = kLiteral;
            }
        }
    }
}

void RestoreSymbolPlaceholders(TranslationContext &context) {
    if (context.sentenceItems == nullptr)
        return;
    const int count = std::min<int>(context.itemCount, kSentenceItemSlots - 1);
    for (int i = 1; i <= count; ++i) {
        SentenceItem &item = (*context.sentenceItems)[static_cast<std::size_t>(i)];
        const char symbol = item.code[177];
        if (symbol != '\xDA' && symbol != '\xC8')
            continue;
        // One byte replaces one byte, so the '#' and '&' marks keep their places and the parts
        // still match their paradigms.
        for (std::size_t k = 0; k < sizeof item.text && item.text[k] != '\0'; ++k)
            if (item.text[k] == '$')
                item.text[k] = symbol;
    }
}

// The order is needed. Implicit words such as "le " must be present before the contractions, which
// can join them to a "de" in front; the adjective slots depend on the contracted neighbours; and
// the slots are settled afterwards because the adjective step may pick a form that the table
// lacks.
void SynthesizeFrench(TranslationContext &context) {
    AddImplicitWords(context);
    ContractAndElide(context);
    ChooseAdjectiveSlots(context);
    SettleFormSlots(context);
    RestoreSymbolPlaceholders(context);
}

} // namespace efxlat
