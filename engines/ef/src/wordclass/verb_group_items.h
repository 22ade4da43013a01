// The item edits of the verb-group walk and the verb handler: code characters read as 0 and
// never written outside 1..itemCount, a translation set or cleared, the verb form codes set,
// the groups kept by paradigm range or by their construction markers.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat::verbgroup {

inline constexpr std::int16_t kLiteral = 32000;
inline constexpr int kSlotFlag = 1000;
// Code letters of the verb rules.
inline constexpr char kE9 = '\xE9'; // the infinitive mark at position 3, the tense mark at 10
inline constexpr char kA8 = '\xA8';
inline constexpr char kAF = '\xAF';
inline constexpr char kED = '\xED';
inline constexpr char kF9 = '\xF9';
inline constexpr char kE6 = '\xE6';
inline constexpr char kE8 = '\xE8';
inline constexpr char kFE = '\xFE';

bool Valid(const TranslationContext &context, int i);
// Code position k of item i; 0 for an item outside 1..count + 1 (item count + 1 holds the
// class byte 0) or a position outside the code.
char CodeAt(const TranslationContext &context, int i, int k);
bool CodeIn(const TranslationContext &context, int i, int k, const char *set);
char *CodeOf(TranslationContext &context, int i);
void PutCode(TranslationContext &context, int i, int k, char c);
// The first n characters of item i's code become the text's.
void PutCodeText(TranslationContext &context, int i, const char *text, int n);
const char *TextOf(const TranslationContext &context, int i);
std::int16_t FirstParadigm(const TranslationContext &context, int i);
std::int16_t FirstFormCode(const TranslationContext &context, int i);
void SetFirstFormCode(TranslationContext &context, int i, std::int16_t formCode);

void SetText(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
             std::int16_t formCode);
// The item keeps no French word.
void Clear(TranslationContext &context, int i);
void Prepend(TranslationContext &context, int i, const char *text, std::int16_t paradigm,
             std::int16_t formCode);
// Every verb-paradigm part of item i takes the form code, keeping an offset of 1000 or 2000.
void SetVerbSlots(TranslationContext &context, int i, int formCode);
// Mode '1' keeps the groups with a part whose paradigm lies strictly between low and high,
// mode ' ' deletes them.
void SelectVariantsByParadigm(TranslationContext &context, int i, int low, int high, char mode);
// Without the flag position 198 records the mode; with it only the groups of the
// construction the mode names stay ('%' intransitive '1', '~' transitive '2' and '3', the
// unmarked groups otherwise), position 197 says which, and mode '1' flags the verb slots
// with the pronominal reading when a group marked '%' was chosen.
void ResolveGroupMarkers(TranslationContext &context, int i, char mode, bool flag);
// The part goes after the last part of every group (filter 0 all, 1 only groups with a slot
// above 1000, 2 only the others); an empty text does nothing.
void AppendPartToGroupsIf(TranslationContext &context, int i, const char *text,
                          std::int16_t paradigm, std::int16_t formCode, int filter);

int VerbBase();

} // namespace efxlat::verbgroup

namespace efxlat::verbgroup {

// The text goes in front of the first part of every group of item i (filter 0 all groups, 1
// only groups with a slot above 1000, 2 only the others); an empty item gets it as a literal
// part without its trailing blank.
void PrefixGroupTexts(TranslationContext &context, int i, const char *text, int filter);

} // namespace efxlat::verbgroup
