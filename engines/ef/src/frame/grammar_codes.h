// The grammar codes of English words: a CodeString's class pair (positions 0 and 1) names a
// word class, or a homonymy class that stands for several readings whose feature blocks lie
// side by side (first blocks from position 3, second blocks from position 30). The reading
// operations test a code for a reading, reduce it to one reading or take one away, in place.
// Beside them the small code and paradigm operations of the later stages: CodeStringAt in
// both phases of a chunk, the paradigm ranges of the "FLEX." header, MapFormCode, the gender
// of a French noun paradigm and the auxiliary-verb records.
#pragma once

#include "ef_context.h"

#include <cstdint>
#include <initializer_list>

namespace efxlat {

// Code positions the reading operations and their callers name.
inline constexpr int kCodeClass = 0;
inline constexpr int kCodeSubClass = 1;
inline constexpr int kFirstBlocks = 3;
// The last position of the first-block area, also a word mark.
inline constexpr int kFirstBlocksEnd = 26;
inline constexpr int kFirstBlocksWidth = 24;
inline constexpr int kSecondBlocks = 30;
// Set by the adjective keep: position 10 of a class "09" code, else a blank.
inline constexpr int kCodeAdjectiveMark = 189;
// The longest reading list and its terminator.
inline constexpr int kReadingListSize = 5;

// The reading letters of the code's class pair (normalised: classes 'v' and 'a' with any
// sub-class, 'n' unless its sub-class is '7' or 'g'); 0 and an empty list without an entry.
int LookupHomonymyClass(const char *code, char (&letters)[kReadingListSize]);
int CodeHasReading(const char *code, char letter);
inline int CodeHasReadingN(const char *code) {
    return code[0] == 'n' || CodeHasReading(code, 'n') ? 1 : 0;
}
inline int CodeHasReadingV(const char *code) {
    return code[0] == 'g' || code[0] == 'i' || code[0] == 'v' || CodeHasReading(code, 'v') ? 1 : 0;
}
inline int CodeHasReadingA(const char *code) {
    return CodeHasReading(code, 'a');
}
inline int CodeHasReadingP(const char *code) {
    return CodeHasReading(code, 'p');
}
inline int CodeHasReadingD(const char *code) {
    return CodeHasReading(code, 'd');
}
inline int CodeHasReadingM(const char *code) {
    return CodeHasReading(code, 'm');
}
inline int CodeHasReadingT(const char *code) {
    return CodeHasReading(code, 't');
}
inline int CodeHasReadingH(const char *code) {
    return CodeHasReading(code, 'h');
}
inline int CodeHasReadingO(const char *code) {
    return CodeHasReading(code, 'o');
}
inline int CodeHasReadingQ(const char *code) {
    return CodeHasReading(code, 'q');
}
inline int CodeHasReadingX(const char *code) {
    return CodeHasReading(code, 'x');
}
inline int CodeHasReading3(const char *code) {
    return CodeHasReading(code, '3');
}
inline int CodeHasReadingR(const char *code) {
    return CodeHasReading(code, 'r');
}

// Rewrites the class pair to the one left without the letter and copies the former reading
// list out; 0 and no change when there is none.
int ClassWithoutReading(char *code, char (&former)[kReadingListSize], char letter);
// Reduces the code to the reading (its blocks moved to the front, the others filled with
// '0'), or takes the reading away (the blocks behind it close up); 1 on success.
int CodeKeepReading(char *code, char letter);
int CodeDropReading(char *code, char letter);

int CodeKeepReadingV(char *code);
int CodeKeepReadingN(char *code);
int CodeKeepReadingM(char *code);
int CodeKeepReadingA(char *code);
int CodeKeepReadingX(char *code);
int CodeKeepReadingO(char *code);
int CodeKeepReadingC(char *code);
int CodeKeepReadingJ(char *code);
int CodeKeepReadingD(char *code);
int CodeKeepReadingP(char *code);
int CodeDropReadingV(char *code);
int CodeDropReadingN(char *code);
int CodeDropReadingA(char *code);
int CodeDropReadingD(char *code);
int CodeDropReadingX(char *code);
int CodeDropReadingP(char *code);
// A "n7" code (noun and verb) as a verb code.
int RecodeN7AsVerb(char *code);

// The first feature block of the reading inside the code; the context's scratch code, all
// NUL bytes, when the code has no such reading.
char *FeatureBlockOf(TranslationContext &context, char *code, char letter);
// The CodeString of word i: of the Term at i while the chunk's word list exists, else of
// sentence item i; for i outside 1..count the scratch code, 256 '0' characters.
char *CodeStringAt(TranslationContext &context, std::int16_t i);
char *FeatureBlockAt(TranslationContext &context, std::int16_t i, char letter);
// Word i's code begins "m00e1op" (for an item, only when its French text is "#").
int IsPronounCodeM00e1op(TranslationContext &context, std::int16_t i);

// The ranges of the French inflection table's header.
int IsNounParadigm(std::int16_t paradigm);
int IsAdjectiveParadigm(std::int16_t paradigm);
int IsVerbParadigm(std::int16_t paradigm);
int IsVerbParadigmForm36(std::int16_t paradigm, std::int16_t formCode);
// The default form code of a form kind (0/2 nouns and adjectives, 3 a verb's third person,
// 6 a noun's singular, 8, 9 and 10 verb forms); other kinds keep the form code.
std::int16_t MapFormCode(std::int16_t paradigm, std::int16_t formCode, int kind);
void SetLiteralCodes(std::int16_t &paradigm, std::int16_t &formCode);

// An auxiliary verb's form: an empty text, its paradigm and form code.
struct AuxiliaryRecord {
    char text[1];
    std::int16_t paradigm;
    std::int16_t formCode;
};
// Paradigm 240 for a verb of paradigm verb base + 150 to + 159, else 241; form code 6.
void ChooseAuxiliaryRecord(AuxiliaryRecord &out, std::int16_t paradigm);
// 'f' for the feminine French noun paradigms 2, 4, 7, 12, 21, 28 and 33, else 'm'.
char GenderOfType(std::int16_t paradigm);
// 1 when the value is one of the listed values before the first 0 (at most twelve).
int IsOneOfValues(std::int16_t value, std::initializer_list<std::int16_t> values);
// The hook of the prefix handling that always accepts.
inline int ReturnOne() {
    return 1;
}

} // namespace efxlat
