// The variant table as this engine reads it: the French pair's table with this engine's
// marker characters (29, 0xFE twice) and quote characters (no '+'), the backslash rule of
// code position 27, and the moves between a table and an item or a Term.
#pragma once

#include "feframework/variant_table.h"
#include "frame/sentence_item.h"

#include <cstdint>

namespace feframework {
class LexColl;
}

namespace efxlat {

class Term;

extern const feframework::VariantCharSets kEnglishFrenchCharSets;

// An empty table that reads this engine's marker and quote characters.
feframework::VariantTable NewVariantTable();

// Fills the table from a CodeString, translation text and pairs: the quote character is code
// position 28; the text is literal (no markers split off) when position 27 is 'N' or '0', the
// class pair is "00", position 27 is 0xE9 with class '.' or 0xE9, or the text begins with '$';
// position 27 '\' lets only one '0' lead a group. The result of Parse.
int LoadVariantTable(feframework::VariantTable &table, const char *codeString, const char *text,
                     const std::int16_t *paradigms, const std::int16_t *formCodes);
int LoadVariantTable(feframework::VariantTable &table, const SentenceItem &item);

// The table of Term i (1-based) of the list, through its lookup record; 0 when there is no
// such Term.
int LoadFromTerm(feframework::VariantTable &table, const feframework::LexColl &list,
                 std::int16_t i);
// Rebuilds the renderings of Term i from the table: one per group, the group's markers in
// front of its first part; an empty table gives one literal part "@" (placeholder) or "".
// The Term's word tag becomes -3. 0 when there is no such Term or memory ran out.
int ToTermVariants(const feframework::VariantTable &table, feframework::LexColl &list,
                   std::int16_t i);

} // namespace efxlat
