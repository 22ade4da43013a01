// Operations on the readings of a word node: keep, delete and merge readings
// by class letter, paradigm range and form code, and edit their variants.
//
// Paradigm and form ranges are open: (low, high) holds low < value < high.
// A keep operation keeps qualifying readings whole and leaves the node as it
// was when none qualifies; a delete operation never leaves a node without
// readings. After an operation that changed the node, readings and variants
// obtained from it before the call must not be used.
#pragma once

#include "rupair/word_list.h"

#include "platform/oem_literal.h"

#include <cstdint>

namespace rupair {

// The marker letters that may open the first variant of a reading and tag it
// for the rules. Each engine has its own set.
struct MarkerSet {
    // Letters removed by StripMarkerLetters and carried along by the editing
    // operations.
    const char *markers;
    // Letters the lone-reading rule removes: when a node has exactly one
    // reading whose first variant's text differs from the English form and
    // begins with one of them, that letter is removed.
    const char *loneReadingMarkers;
    // Whether the lone-reading rule, and a class filter on a node of one
    // reading, spare a reading whose text is the node's English form.
    bool spareEnglishForm = true;
};

// The English-Russian engine's markers.
inline constexpr MarkerSet kErMarkerSet{"xmhdiwzvrps", "mhdiwzvrps", true};
// The Russian-English engine's markers; a lone marker goes whatever the reading's text.
inline constexpr auto kReMarkers = platform::oem866("$?*!ч~%твпгим=<");
inline constexpr MarkerSet kReMarkerSet{kReMarkers.data(), kReMarkers.data(), false};

// The lone-reading rule on its own.
void ApplyLoneReadingRule(WordNodeBase &node, const MarkerSet &markers);

// Keep operations: 1 when some reading qualified, else 0.
std::int16_t KeepReadingsByParadigm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                    const MarkerSet &markers);
std::int16_t KeepReadingsByParadigmAround(WordNodeBase &node, std::int16_t paradigm,
                                          const MarkerSet &markers);
std::int16_t KeepReadingsByForm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                const MarkerSet &markers);
// Form code f exactly; the flagged code f + 1000 does not count.
std::int16_t KeepReadingsByFormAround(WordNodeBase &node, std::int16_t form,
                                      const MarkerSet &markers);
std::int16_t KeepReadingsWithForm36(WordNodeBase &node, const MarkerSet &markers);
// Form code f or f + 1000.
std::int16_t KeepReadingsWithForm(WordNodeBase &node, std::int16_t form, const MarkerSet &markers);
// Readings with a variant whose class letter (first character) is in the set.
// A lone reading equal to the English form is left alone (0). When readings
// qualify, each kept reading loses the first character of its first variant
// if exactly one reading was kept or the set has one letter.
std::int16_t KeepReadingsOfClass(WordNodeBase &node, const char *set, const MarkerSet &markers);
// Readings with a non-empty variant whose class letter is in the set and whose
// paradigm is in (low, high), or whose paradigm lies below low or above high.
std::int16_t KeepReadingsOfClassInRange(WordNodeBase &node, const char *set, std::int16_t low,
                                        std::int16_t high, const MarkerSet &markers);

// Delete operations: 0 when every reading would go (the node is left as it
// was), else 1, also when nothing matched.
std::int16_t DeleteReadingsByForm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                  const MarkerSet &markers);
std::int16_t DeleteReadingsByParadigm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                      const MarkerSet &markers);
std::int16_t DeleteReadingsByParadigmAndForm(WordNodeBase &node, std::int16_t low,
                                             std::int16_t high, std::int16_t form,
                                             const MarkerSet &markers);
// Readings whose last variant has its paradigm in (low, high).
std::int16_t DeleteReadingsByLastParadigm(WordNodeBase &node, std::int16_t low, std::int16_t high,
                                          const MarkerSet &markers);
// Readings with a variant text holding a character of the set; no
// lone-reading rule afterwards.
std::int16_t DeleteReadingsWithChars(WordNodeBase &node, const char *set);
// Deletes readings whose first variant's class letter is in the set while
// more than one remains. 1 when a reading was deleted.
std::int16_t DeleteReadingsOfClass(WordNodeBase &node, const char *set, const MarkerSet &markers);

// Tests; nothing is changed.
std::int16_t HasParadigmInRange(const WordNodeBase &node, std::int16_t low, std::int16_t high);
std::int16_t HasVariantWithForm(const WordNodeBase &node, std::int16_t form);
std::int16_t HasVariantWithParadigmAndForm(const WordNodeBase &node, std::int16_t low,
                                           std::int16_t high, std::int16_t form);
std::int16_t HasReadingOfClass(const WordNodeBase &node, const char *set);

// Editing operations. Variant v and reading r are 0-based; operations on a
// variant that does not exist change nothing.
void StripMarkerLetters(WordNodeBase &node, const MarkerSet &markers);
void SetSingleVariant(WordNodeBase &node, std::int16_t paradigm, std::int16_t form,
                      const char *text);
// With atEnd 0 the new variant becomes variant 0 and takes over the marker
// letter of the old first variant.
void AddVariantToFirstReading(WordNodeBase &node, std::int16_t paradigm, std::int16_t form,
                              const char *text, std::int16_t atEnd, const MarkerSet &markers);
// The same on reading r; r equal to the reading count first appends an empty reading.
void AddVariantToReading(WordNodeBase &node, std::int16_t r, std::int16_t paradigm,
                         std::int16_t form, const char *text, std::int16_t atEnd,
                         const MarkerSet &markers);
// Puts text in front of reading r's first variant, behind its marker letter.
void PrependTextToReading(WordNodeBase &node, std::int16_t r, const char *text,
                          const MarkerSet &markers);
void AddReadingWithVariant(WordNodeBase &node, std::int16_t paradigm, std::int16_t form,
                           const char *text, std::int16_t atEnd);
void AddToVariantForm(WordNodeBase &node, std::int16_t v, std::int16_t delta);
void SetVariantForm(WordNodeBase &node, std::int16_t v, std::int16_t form);
void SetVariantPair(WordNodeBase &node, std::int16_t v, std::int16_t paradigm, std::int16_t form);
// Every reading's first variant gets form (form + 1000 when its code was
// flagged); a non-zero insertForm then puts a form-only variant in front of
// each reading.
void SetFirstVariantForms(WordNodeBase &node, std::int16_t form, std::int16_t insertForm);

// Operations on words of the chunk's list (the engine passes its context's list).
// Deletes every reading of word number's node but the first; the variant count
// of the remaining reading is stored through count (when given) and returned.
std::int16_t KeepFirstReading(WordList &list, std::int16_t number, std::int16_t *count);
// Joins word b's translation onto word a; b stays in the list.
void MergeNextNodeReadings(WordList &list, std::int16_t a, std::int16_t b);

// Accessors (inline: the rules ask them for every word they test).
inline ReadingVariant *GetReadingVariant(const WordNodeBase &node, std::int16_t r, std::int16_t v) {
    const WordReading *reading = node.Reading(r);
    return reading != nullptr ? reading->Variant(v) : nullptr;
}
inline std::int16_t GetVariantParadigm(const WordReading &reading, std::int16_t v) {
    const ReadingVariant *variant = reading.Variant(v);
    return variant != nullptr ? variant->paradigm : static_cast<std::int16_t>(0);
}
inline std::int16_t GetVariantForm(const WordReading &reading, std::int16_t v) {
    const ReadingVariant *variant = reading.Variant(v);
    return variant != nullptr ? variant->form : static_cast<std::int16_t>(0);
}
// Highest position from 29 down to 1 whose code character is not a blank; 0 when none.
std::int16_t GetLastCodeCharIndex(const WordNodeBase &node);

} // namespace rupair
