// The CodeString positions that the rules of the Russian pair read and write, by what they
// hold. A CodeString is kCodeLength characters: the word-class letter first, then feature
// characters at fixed positions whose meaning depends on the class. Positions that a class
// uses for its own features are named after the feature the engine reads there. ERXLAT32,
// REXLAT32 and REGENMOD read the same record, so the positions they share have one name.
#pragma once

#include "rupair/sentence_item.h"

#include "platform/oem_literal.h"

namespace rupair {

// The word-class letter ('n' noun, 'v' verb, 'a' adjective, 't' particle "to", '0' fixed
// text, punctuation as itself, kOutsideMark for control characters). In the
// Russian-English engine it is the class letter of the first reading.
inline constexpr int kCodeClass = 0;
// The first feature of the class (the sub-letter); '0' after the class letter '0' marks a
// plain fixed text, which the output writes without a case mark.
inline constexpr int kCodeFeature = 1;
// The second class letter: '-' or '/' in compounds, 'N' for a word no stage resolved, the
// class letter again for punctuation. In the Russian-English engine and the synthesis
// module the same position is the class character of the word by its Russian form, which
// fixes where the feature block of each of its readings starts.
inline constexpr int kCodeSecondClass = 27;
inline constexpr int kCodeClassCharacter = kCodeSecondClass;
// The quote or bracket the output puts around the word.
inline constexpr int kCodeQuote = 28;
// The case mark: ' ' none, 'L' initial capital, 'C' capitals (and the output's other marks,
// kNoCapitalMark among them). It belongs to no feature block.
inline constexpr int kCodeCaseMark = 29;
static_assert(kCodeCaseMark < kCodeLength);

// English-Russian reading layout.
//
// Of a phrase: how it competes with a longer phrase ('r': a longer phrase beginning at a
// later word wins; ';': only after a comma).
inline constexpr int kCodePhraseRule = 2;
// Of a verb in the dictionary: '9' for a past form, '8' when it took the English -s; the
// verb rules write 'p' here for a past group, which makes the default form of its verb the
// past. Of a noun: 'm' plural (the suffix analysis gives a plural noun 'm'), 's' a noun
// without a plural ending, 'e' a noun or amount whose number agrees with a numeral.
inline constexpr int kCodeNumber = 3;
// Of a noun: 's' for the possessive; of a phrase of class 'p': kRefusedPhraseMark when the
// phrase gives way to an overlapping one. Of a numeral ('h'): its agreement character, the
// last character of its integer part ('5' for endings 11 to 14, '%' for a percentage).
inline constexpr int kCodePossessive = 4;
// Of a noun: 'v' when a following A, I or i belongs to it (a name such as "vitamin A"); 'm'
// with class 'n' marks an abbreviation whose period may end a sentence. Read through
// GetNounCode5.
inline constexpr int kCodeNounFeature5 = 5;
// Of an adjective: the degree, 'a' positive, 'c' comparative, 's' superlative.
inline constexpr int kCodeDegree = 8;
// Combined homograph codes ('y', 'x', 'z', 'g'; '0' with a sub-letter) hold a second
// reading's features this many positions further on; position 15 is that reading's number
// ('m' plural).
inline constexpr int kCodeSecondReading = 12;
inline constexpr int kCodeSecondNumber = kCodeNumber + kCodeSecondReading;

// Russian-English feature blocks: a word whose class character stands for several readings
// holds the features of each reading side by side; the block of a reading starts at one of
// these positions, fixed by the class character, and its first byte is that reading's own
// class letter.
inline constexpr int kFeatureBlock7 = 7;
inline constexpr int kFeatureBlock8 = 8;
inline constexpr int kFeatureBlock11 = 11;
inline constexpr int kFeatureBlock15 = 15;

// Positions by word class. Past position 1 the meaning of a position depends on the word
// class, and the codes of English words (en: the English-Russian engine's dictionary and
// rules) and of Russian words (ru: the Russian-English engine and the synthesis module) lay
// their features out differently, so each class has names of its own: en::noun and
// ru::noun name different positions of different codes. A name stands where the rule
// knows the class of the word it reads; a position whose meaning the rules do not fix,
// and a code read across classes (copies, loops over a range), keep their numbers.
namespace en {

// Nouns ('n').
namespace noun {
inline constexpr int kNumber = kCodeNumber;         // 'm' plural (see kCodeNumber)
inline constexpr int kPossessive = kCodePossessive; // 's' the possessive
// The lexical class codes (time words, measures, names and the like): two side by side, and
// a second code that some rules test together with the first.
inline constexpr int kLexicalClass = kCodeNounFeature5;
inline constexpr int kLexicalSubclass = 6;
inline constexpr int kGovernment = 7; // the preposition rendering the noun asks for
inline constexpr int kSecondLexicalClass = 12;
} // namespace noun

// Nouns and pronouns, and the codes of their groups: the agreement letter ('0' plural) and
// the agreement digit that the clause stage gives them.
inline constexpr int kAgreementLetter = 9;
inline constexpr int kAgreementDigit = 10;

// Pronouns ('m').
namespace pronoun {
inline constexpr int kNumber = kCodeNumber; // 'm' plural
inline constexpr int kPerson = 4;           // of a plural pronoun
} // namespace pronoun

// Adjectives ('a'), participles ('e'), gerunds ('g') and adverbs ('d') share the position
// of the government code: the code by which the word asks for a particular rendering of
// the preposition after it ('0' none).
inline constexpr int kGovernment = 7;

// Adjectives ('a').
namespace adjective {
// The government of a noun after the adjective: the Russian preposition and case it takes.
inline constexpr int kNounGovernment = 3;
inline constexpr int kGovernment = en::kGovernment;
inline constexpr int kDegree = kCodeDegree; // 'a' positive, 'c' comparative, 's' superlative
} // namespace adjective

// Prepositions ('p').
namespace preposition {
// The Russian case the preposition governs: '1' genitive, '2' dative, '3' accusative, '4'
// instrumental, '5' prepositional, '0' none.
inline constexpr int kCase = 3;
// The English preposition it is ('0' once a rendering has been set).
inline constexpr int kIdentity = 4;
inline constexpr int kFeature5 = 5;
inline constexpr int kFeature6 = 6; // 'b' a preposition that can also be an adverb
} // namespace preposition

// Verbs ('v') and the clause's verb code.
namespace verb {
inline constexpr int kTense = kCodeNumber; // 'p' past, '9' past form, '8' took -s
// The case in which a subject is rendered as an oblique object ('0', 'a', 'x', 'r': none).
inline constexpr int kSubjectCase = 5;
inline constexpr int kKind = 13;       // 'r' the copula, 'f' a future, ...
inline constexpr int kGovernment = 14; // as en::kGovernment, for the preposition after it
} // namespace verb

// Numerals ('h').
namespace numeral {
inline constexpr int kRange = 2;                   // '-' a range
inline constexpr int kAgreement = kCodePossessive; // last digit, '5' for 11 to 14, '%'
} // namespace numeral

// Phrases.
namespace phrase {
inline constexpr int kRule = kCodePhraseRule;
inline constexpr int kRefused = kCodePossessive; // kRefusedPhraseMark
} // namespace phrase

// The code of a clause group, written into the group's last item, and the marks the
// clause transfer leaves in a group's head item.
namespace group {
inline constexpr int kSubjectRecorded = 2; // 'ц' a subject group already recorded
inline constexpr int kAgreementLetter = en::kAgreementLetter;
inline constexpr int kAgreementDigit = en::kAgreementDigit;
inline constexpr int kTransferred = 25; // 'L' a transfer pass has done the group
// The positions a noun group takes from its head noun.
inline constexpr int kHeadFirst = 2;
inline constexpr int kHeadLast = 14;
} // namespace group

} // namespace en

namespace ru {

// The nominal agreement letters that nouns, pronouns and adjectives share: the case letter
// and the gender or number letter ('p' plural).
inline constexpr int kCase = 1;
inline constexpr int kGender = 3;

// The lexical kind of a noun, pronoun or adjective ('h' a cardinal numeral, 'q' an adjective
// that counts as a noun, and others).
inline constexpr int kKind = 5;
// The government code letter: the case a word governs ('2' the genitive, '4' the
// accusative, and letters the rules read).
inline constexpr int kGovernment = 6;
// 'б' a word that stands before its noun and belongs to the noun's group.
inline constexpr int kAttributive = 7;
// The Russian preposition (with its case) that a word governs; the preposition's own
// identifier letter stands at preposition::kIdentity.
inline constexpr int kPreposition = 8;

// The words of a verb group mark their part in it: adverbs and verbs at kVerbGroupKind
// ('n' the negation «не», 'd' an adverb of the group, 'b' a future auxiliary, 'm' a
// governing verb), adverbs and particles at kGroupParticle ('u' «бы», 'q' «ли», 'o' a
// negative word before «не»).
inline constexpr int kVerbGroupKind = 5;
inline constexpr int kGroupParticle = 6;

// Nouns ('n') and pronouns ('m').
namespace noun {
inline constexpr int kCase = ru::kCase;
inline constexpr int kPerson = 2; // of a pronoun
inline constexpr int kGender = ru::kGender;
inline constexpr int kKind = ru::kKind;
inline constexpr int kGovernment = ru::kGovernment;
inline constexpr int kMass = 7;     // 'q' a mass noun: no indefinite article
inline constexpr int kArticle = 10; // 't' no article, 'z' definite, 'a' indefinite
// The English word for the preposition at ru::kPreposition.
inline constexpr int kPrepositionEnglish = 9;
inline constexpr int kEnglishNumber = 11;
inline constexpr int kEnglishGender = 12;
} // namespace noun

// Adjectives ('a'); an adjective with kKind 'q' counts as a noun, one with 'h' is a
// cardinal numeral.
namespace adjective {
inline constexpr int kCase = ru::kCase;
inline constexpr int kGender = ru::kGender;
inline constexpr int kKind = ru::kKind;
inline constexpr int kGovernment = ru::kGovernment; // of a numeral: '2' the genitive
inline constexpr int kAttributive = ru::kAttributive;
// The English word for the preposition at ru::kPreposition (a verb has it at
// verb::kPrepositionEnglish).
inline constexpr int kPrepositionEnglish = 9;
} // namespace adjective

// Numbers ('h'; the same positions stay when a fraction becomes a noun).
namespace numeral {
// '-' a range, '/' a fraction, 'ц' a compound numeral already merged.
inline constexpr int kCompoundMark = 2;
// Of a dollar item: 'm', or 'e' when the amount agrees with one.
inline constexpr int kNumber = 3;
// The digit that governs the agreement: the last digit of the integer part, '5' for 11-14.
inline constexpr int kAgreement = 4;
} // namespace numeral

// Adverbs ('d').
namespace adverb {
// The degree word kind: 'c' comparative, 's' superlative, 'm' modifier of a comparative,
// 'k' comparative form, 'a' comparison complement.
inline constexpr int kDegreeKind = 2;
inline constexpr int kPredicate = 3; // '0' an ordinary adverb, else a predicate
inline constexpr int kVerbGroupKind = ru::kVerbGroupKind;
inline constexpr int kGroupParticle = ru::kGroupParticle;
} // namespace adverb

// Particles ('j').
namespace particle {
inline constexpr int kGroupParticle = ru::kGroupParticle;
} // namespace particle

// Conjunctions ('c').
namespace conjunction {
inline constexpr int kPairing = 3; // 'g' pairs with a second one ("both ... and")
} // namespace conjunction

// Prepositions ('p').
namespace preposition {
inline constexpr int kIdentity = 3; // the identifier letter of the preposition
inline constexpr int kCase = 6;     // the case digit it governs
} // namespace preposition

// Verbs, counted from the start of the verb's feature block (position 0 for the classes
// the transfer produces).
namespace verb {
inline constexpr int kPerson = 1; // '1', '2', '3'
// 'r' present, 'p' past, 'f' future, 'b' conditional.
inline constexpr int kTense = 2;
// 'e' singular, 'p' plural, 'm', 'f', 'n'.
inline constexpr int kNumberGender = 3;
inline constexpr int kVerbGroupKind = ru::kVerbGroupKind;
// The case the verb governs, a digit ('4' the accusative).
inline constexpr int kGovernedCase = ru::kGovernment;
// The Russian preposition (with its case) the verb governs, and the English word for it.
inline constexpr int kPreposition = ru::kPreposition;
inline constexpr int kPrepositionEnglish = 14;
// The English preposition the direct object takes.
inline constexpr int kObjectPreposition = 9;
// The negation mark: «я» negated, '0' not; of a 'y' or '[' head, kHeadNegation.
inline constexpr int kNegation = 13;
inline constexpr int kHeadNegation = 24;
inline constexpr int kKeepStem = 19; // '*' keeps the word from its stem
} // namespace verb

} // namespace ru

// The synthesis module keeps codes of 31 bytes: byte 0 holds the length 30, and position p
// of the CodeString is byte p + 1.
constexpr int SlotByte(int position) {
    return position + 1;
}

// Code characters with a fixed meaning.
inline constexpr unsigned char kOutsideMark =
    platform::oem866("щ")[0]; // control and pseudo-graphic characters
inline constexpr unsigned char kNoCapitalMark =
    platform::oem866("ы")[0]; // the word never starts with a capital
inline constexpr unsigned char kRefusedPhraseMark = platform::oem866("д")[0]; // see kCodePossessive

} // namespace rupair
