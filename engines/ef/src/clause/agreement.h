// Agreement of French adjectives, participles and verbs with the word they agree with: the
// number ('e' singular, 'm' plural), gender ('m', 'f') and person ('1' to '3') of a noun or
// pronoun, realised as the form code (slot) of each translation part, and the agreement of a
// verb group with its subject. A slot above 1000 carries the flag 1000, which every operation
// here keeps.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>

namespace efxlat {

// The letters of item i (a noun, counted adverb, pronoun or relative word; defaults 'e', 'm',
// '3'); the result, also given in *consonant, is 1 when its French text begins with a
// consonant. With pronounGender a pronoun's own gender letter counts. Null outputs are skipped.
int GetAgreementFeatures(TranslationContext &context, int i, char *number, char *gender,
                         char *person, int *consonant, const void *unused, int pronounGender);
// The adjective or participle slot for the letters: a participle slot 36 takes 36 to 39, any
// other slot is an adjective's 1 to 6 (1 and 3 before a consonant, 2 and 4 before a vowel).
std::int16_t AgreeFormSlot(int unused, std::int16_t slot, char number, char gender, int consonant);
// Every part of item i up to the first unused one takes the slot of the letters, as before
// a consonant.
void AgreeAllParts(TranslationContext &context, int i, char number, char gender);
// The slots of the item's parts for the letters; a translation group that holds a noun
// agrees with that noun instead.
void ApplyAgreementToItem(TranslationContext &context, int i, char number, char gender,
                          int consonant, int unused1, int unused2);
// Writes the letters on the verb head V (unless it is agreed already) and gives every
// adjective and verb part of the items first..V its slot; V is then marked agreed.
void AgreeVerbGroup(TranslationContext &context, int first, int unused, char gender, char person,
                    char number, int V);
// AgreeVerbGroup over group g; after a que-link the verb parts first take the form 34.
void AgreeVerbGroupAt(TranslationContext &context, int g, int unused, char person, char number,
                      char gender);
// The verb group v agrees again, with the head of group o.
void AgreeVerbGroupWithGroup(TranslationContext &context, int v, int o);
// The subject group of the verb head V of group g and its letters (the fallback group's when
// the verb carries features already).
void GetSubjectAgreement(TranslationContext &context, int g, int V, int fallback,
                         std::int16_t *subject, char *number, char *person, char *gender);
void ReadGroupAgreement(TranslationContext &context, int g, char *number, char *gender,
                        char *person);
// Of nouns joined by prepositions the one whose English number is the clause verb's; g when
// none matches (*found then 0).
int FindAgreeingNounGroup(TranslationContext &context, int g, int *found);
void ResetAgreementDefaults(TranslationContext &context);
// Marks and prepares verb group g of the clause that ends at group last, then places its
// clitics. a and b (-1 none) narrow the groups tested for a complement mark. The head item
// when the group was processed already, else 0.
int ProcessClauseVerb(TranslationContext &context, int g, int last, int a, int b);
// The first group of from..to whose head is not an adverb 'd' or 'f'; 0 when none.
int FindNonAdverbGroup(TranslationContext &context, int from, int to);
// "because of" and "thanks to": the preposition after group g becomes "en raison de", or,
// behind an adverb, "grâce à"; the word before goes silent.
void TranslateCausalPreposition(TranslationContext &context, int g);
// The item's complement alternatives chosen by the next item.
void SelectGroupsByFollower(TranslationContext &context, int i);
// Verb group v and the group n after it: "de" before an infinitive that the subject's verb
// governs, else the verb recoded as a "d"-form.
void LinkFollowingInfinitive(TranslationContext &context, const void *unused, int v, int n);

} // namespace efxlat
