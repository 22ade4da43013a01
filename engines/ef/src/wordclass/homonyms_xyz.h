// The homonym classes 'x', 'y' and 'z': English words that can be a finite verb, a
// participle, a noun or an adjective. The handler finds the word that governs the homonym
// (the word before it, past adverbs, quotes and inserted commas), walks the decision
// procedure of its class over the neighbours, the governor's code and the clause's verb
// groups, and ends in one reading action, which reduces the item to the chosen reading, sets
// its French form codes and auxiliary and commits it to the clause sequence.
#pragma once

#include "frame/ef_context.h"

#include <array>
#include <cstdint>

namespace efxlat {

void HandleClassXYZ(TranslationContext &context, std::int16_t *clauseVerbItem, int i,
                    int clauseStart);

// The verb-or-adjective homonym (class 'y') whose verb reading is a plain form (0xE9 at position 3)
// behind the auxiliary item that takes the plain verb ("can", "must", "will", "would", "do": class
// 'v', sub-classes '2' to '5'), right after it or after at most two of a subject pronoun and "not"
// ("Can you open", "Do not open"), keeps its verb readings and becomes a plain verb (class 'i'),
// which the verb rules give its infinitive. The item recoded, 0 when none is.
int ReadPlainVerbAfterAuxiliary(TranslationContext &context, int auxiliary);

// The adjective ('a') or participle ('e') reading of a homonym, without a verb group.
void ResolveXYZReading(TranslationContext &context, int i, char letter);

// "given" and its like: before a noun group the literal «étant donné» as a preposition
// (before "that" a conjunction), otherwise the participle without its adjective reading.
void ConvertGivenToParticiple(TranslationContext &context, int i);
// The participle *i and the word j that governs it are committed as one adverbial unit;
// a participle coordinated after it is taken along (*i then moves to it).
void CommitParticipleClause(TranslationContext &context, int *i, int j);
// A participle that opens a clause of its own as the adverbial participle: class 'e' while
// its readings are chosen (the adjective ones for 'x' at 15, else the verb ones), groups
// resolved for mode ' ', the adjective readings dropped for sub-class 'e', then the class
// pair "dj" with positions 2, 3, 5 and 8 '0'. Nothing for an item outside the chunk.
void ConvertParticipleToDj(TranslationContext &context, int k);

namespace homonyms {

// The working values of one call: the homonym, the clause start, the clause verb item, the
// governor and the copy of its code (blank until the governor is fixed), the code template.
struct Homonym {
    TranslationContext &context;
    std::int16_t *cv;
    int i;
    int cs;
    int G = 0;
    std::array<char, feframework::kCodeAreaSize> GC{};
    std::array<char, feframework::kCodeAreaSize> T{};

    Homonym(TranslationContext &c, std::int16_t *clauseVerbItem, int item, int clauseStart);

    char C(int k, int p) const;
    char Cls(int k) const { return C(k, 0); }
    char Sub(int k) const { return C(k, 1); }
    bool In(int k, int p, const char *set) const;
    bool Ok(int k) const;
    int Count() const { return context.itemCount; }
    int CE() const;
    int VerbGroups() const { return context.clause.boundaryCount; }
    // The sequence position of verb group n (1..30); 0 outside.
    int GroupEntry(int n) const;
    int SeqItem(int e) const;
    int MarkCount() const { return context.clause.clauseCount; }
    int MarkEntry(int n) const;
    // The item of the clause's current sub-clause mark.
    int MarkItem() const { return SeqItem(MarkEntry(MarkCount())); }
    bool CvIsEr() const { return C(*cv, 2) == 'e' && C(*cv, 3) == 'r'; }

    void CommitOwn();
    void CommitT();
    void CountGroup();
    void Auxiliary(int x, std::int16_t form);

    void ReadAsNonVerb();
    void ReadAsFiniteVerb();
    void ReadAsParticipleGroup();
    void ResolveReading(char letter);
    void AttachParticipleToVerb();
    void MakeParticipleVerbGroup();
    void ReadAsPresentVerb();
    void RecordVerbCandidate();

    // The decision procedures of the classes 'x'/'y' and 'z'.
    void DecideXY();
    void DecideZ();
};

} // namespace homonyms

} // namespace efxlat
