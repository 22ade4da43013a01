// The single-item name rules beyond the name runs: rights notices ("COPYRIGHT (C) 1999 Acme
// Soft"), titles and nouns of address before a name ("Mr Smith", "President Smith"), names
// met before in the chunk, a capitalised name candidate before another name word, the words
// around a name that tell it is one; and the joins they use.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The first item gets its base form as its single literal part unless a join is under way
// or it is not in the dictionary; n > 1 adds the base forms of the next n - 1 items as
// literal parts and merges them in (a name and its Roman numeral or quoted part).
void JoinNameRun(TranslationContext &context, std::int16_t first, std::int16_t n);
// Appends to the current item the literal part that carries its case mark to the words
// after it (three joining blanks and the mark), and gives it the next item's case mark.
void AddCaseMarkPart(TranslationContext &context);
// As MergeNameWordsIfNames, but a capitalised noun of at least 2 characters that does not
// follow an adjective counts as a name word too; 1 when merged.
int MergeNameWordsIfNouns(TranslationContext &context, std::int16_t first, std::int16_t n);
// The rights word or sign at i with the years and capitalised words after it becomes one
// item («©» for the sign); 1 when joined.
int RecognizeRightsNotice(TranslationContext &context, std::int16_t i);
// The words at r that the name rules render before a listed name or a title: "Lord" before a
// listed name is written as it stands (with merged, r is a name run just joined and only its
// first word's part is rewritten); a noun of address before a title takes «le» and the title
// in ("Mr President"), which claims r. 1 when the title was taken in.
int RecognizeLordAndAddress(TranslationContext &context, std::int16_t r, bool merged);
// The rules on the current item r when no name run took it: "Lord" before a listed name, a
// noun of address before a title, a remembered name, a name candidate before another name
// word, a title before a name or before a comma and a name in apposition, a place noun after
// a name, a first name with a preposition before it or an initial after it, a name after a
// conjunction and its verb, a noun of address before a name, a possessive name left
// untranslated, "Jr", a name after a verb of naming, before a job title or before listed
// names, a nickname in quotes, a listed name and its Roman numeral. 1 when the rule ends the
// item's rules with 1, 0 when it ends with 0; *claimed tells whether r was taken.
int RecognizeNamedItem(TranslationContext &context, bool *claimed);

} // namespace efxlat
