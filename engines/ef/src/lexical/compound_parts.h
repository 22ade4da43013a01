// The records of the words of a compound: a word of a hyphenated or slashed token looked up on
// its own (other letter cases, a final full stop, a plural or possessive noun ending, the
// English endings, ordinals and numbers, a phrase from the following text), records cut down
// to one reading or merged from two, and the translation of the compound as the cross product
// of its words' translations. All work on LookupRecords, not on the word list's Terms.
#pragma once

#include "frame/ef_context.h"

#include "feframework/lookup_records.h"

#include <cstdint>

namespace efxlat {

using CompoundRecord = feframework::LookupRecord;

// The dictionary index of a record that the compound analyses built themselves.
inline constexpr std::int16_t kBuiltRecordIndex = -3;

// Joins of CombinePartRecords (the low two bits of its mode) and the base bit: with it the
// first record is the base of the result, without it the second.
inline constexpr int kJoinSeparate = 0;
inline constexpr int kJoinHyphen = 1;
inline constexpr int kJoinSlash = 2;
inline constexpr int kJoinFused = 3;
inline constexpr int kFirstIsBase = 16;

// Word-part lookup. LookupIntoRecord cuts trailing blanks off the word in place: 0 not found,
// 1 found with the word's length, 2 found with another length (a phrase found with it
// counts in). AnalyzeWordPart: 0 nothing, 1 found (as typed, another case, without its
// full stop, an ordinal, a number), 5 through an English ending, 6 a plural or possessive
// noun of a shorter headword; it leaves a Term of the word at ItemCount.
int LookupIntoRecord(TranslationContext &context, char *word, CompoundRecord &record);
int AnalyzeWordPart(TranslationContext &context, const char *word, CompoundRecord &record,
                    int flag);
// AnalyzeWordPart, then a table prefix before a known word (not built yet: declines).
int AnalyzeWordPartOrDerived(TranslationContext &context, const char *word, CompoundRecord &record,
                             int flag);
// 1 when the word with the sentence text after it is an entry ending at a blank or the end
// of the chunk (ScanPos then moves past it), else AnalyzeWordPart.
int LookupPartWithLookAhead(TranslationContext &context, const char *word, CompoundRecord &record,
                            int flag);

// Two records of the words of a compound combined reading by reading: the readings both
// class pairs have, each combined on its own, merged into one record.
void CombineSharedReadings(TranslationContext &context, const CompoundRecord &first,
                           const CompoundRecord &second, const char *word, CompoundRecord &out,
                           int mode);

// Record building.
void MakeLiteralRecord(TranslationContext &context, const char *word, CompoundRecord &record);
void RestrictRecordToReading(TranslationContext &context, CompoundRecord &record, char letter);
void RestrictRecordToAdjective(TranslationContext &context, CompoundRecord &record);
void RestrictRecordToNoun(TranslationContext &context, CompoundRecord &record);
void RestrictRecordToVerb(TranslationContext &context, CompoundRecord &record);
void RestrictRecordToAdverb(TranslationContext &context, CompoundRecord &record);
void RestrictRecordToPreposition(TranslationContext &context, CompoundRecord &record);
void RestrictRecordToParticiple(TranslationContext &context, CompoundRecord &record);
// Two one-reading records of one headword as one record of both readings under the class
// pair: 1, or 0 (out unchanged) for other headwords or readings the merge does not join.
int MergeRecords(TranslationContext &context, const CompoundRecord &first,
                 const CompoundRecord &second, CompoundRecord &out, const char *classPair);
int MergeAdjectiveNounHomonym(TranslationContext &context, const CompoundRecord &first,
                              const CompoundRecord &second, CompoundRecord &out);
// A homonym cut down to its main readings (participle or verb, noun, adjective, adverb), the
// first rendering of each.
void SplitRecordReadings(TranslationContext &context, CompoundRecord &record);

// The record of a two-word compound: one alternative per pair of alternatives of the two
// words, joined as the mode says; at most ten pairs and 86 characters.
void CombinePartRecords(TranslationContext &context, CompoundRecord first, CompoundRecord second,
                        const char *word, CompoundRecord &out, int mode);
// The translation as fixed French text in which the adjective parts of each alternative
// agree with its last noun part; the number of alternatives.
int AgreeCompoundTranslation(TranslationContext &context, CompoundRecord &record);
// The gender ('m', 'f') and number ('e' singular, 'm' plural) of a noun part.
void NounGenderNumber(std::int16_t paradigm, std::int16_t formCode, const char *code, char *gender,
                      char *number);
// The pairs of inflecting paradigms take the value (a noun's form code value - 1 further,
// an adjective's the value, any other the value in its thousands), and every part is made
// fixed text.
void SetFormCodes(TranslationContext &context, CompoundRecord &record, int value);
// For a record with a noun reading: «le», «la» or «les» before each noun part (by its
// paradigm's gender and its form code); the parts past the pairs are dropped.
void AddDefiniteArticles(TranslationContext &context, CompoundRecord &record);
// The record becomes the Term at ItemCount, the prefix rules run with the prefix word on it
// (sub, un, self), and the Term is written back into the record (it stays in the list); the
// rules' answer.
int ApplyPrefixRulesToRecord(TranslationContext &context, const char *prefixWord,
                             CompoundRecord &record);
// Fixed-text parts that end a word are joined to the next part (with a blank, or directly
// after a hyphen) and lose their pairs.
void DropEmptyLinkParts(TranslationContext &context, CompoundRecord &record);

// Small operations on records and texts.
// The first part of the text with its separator ('&' or '#') into out (87 bytes), cut off
// the text.
void PopFirstPart(char *text, char *out);
// The prefix in front of every alternative; whole alternatives only, 86 characters at most.
void PrefixAlternatives(const char *prefix, CompoundRecord &record);
void KeepFirstGroup(CompoundRecord &record);
void KeepGroupAt(CompoundRecord &record, int part);
// "de" before a vowel elided, a blank before a hyphen dropped (unless one follows it).
void TidyCompoundFrench(CompoundRecord &record);
void VerbToParticipleClass(CompoundRecord &record);
int EqualIgnoreCase(const char *a, const char *b);
int IsInflectingParadigm(std::int16_t paradigm);
int MakeEmptyRendering(CompoundRecord &record, char *buffer);
// The character at a code position of the record's adjective (noun) reading; 0 without it.
// The groups whose markers hold the marker, the marker taken off (1); the record unchanged
// when none has it (0). Never the last group is deleted.
int KeepGroupsWithMarker(CompoundRecord &record, char marker);
// The groups without a marker of the marker set (1); the record unchanged when every group
// has one (0).
int DropMarkedRecordGroups(CompoundRecord &record);
// 1 for a record with a reading outside n, a, d, p and v (a verb of a sub-class other than
// '0' counts as one); HasMainReading 1 for one with such a reading, or a class pair outside
// the homonymy classes.
int HasOtherReading(const CompoundRecord &record);
int HasMainReading(const CompoundRecord &record);
// The record as a Term offered to the host as an unknown word, and the host's entry taken.
void QueryHostForRecord(TranslationContext &context, CompoundRecord &record);
char RecordFeatureA(TranslationContext &context, const CompoundRecord &record, int position);
char RecordFeatureN(TranslationContext &context, const CompoundRecord &record, int position);

// The French of item i written with the casing (0: the item's own mark): 'L' a capital at the
// start of each alternative, 'C' capitals throughout; the item is made again and its case mark
// cleared. 1 when done; 0 and nothing changed for any other casing or no item.
int ApplyCasingToTranslation(TranslationContext &context, int i, char casing);

} // namespace efxlat
