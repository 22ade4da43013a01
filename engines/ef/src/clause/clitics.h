// The French unstressed object pronouns (clitics) of a verb group. The clause rule sets leave
// the object groups of a verb and their case letter in the transfer state; when the verb
// group is closed they are recorded on its head item, and when the level is finished they
// are placed: the pronouns' own items go silent and their French forms are written into the
// verb's text before the verb (after it, joined by hyphens, in an affirmative imperative), a
// reflexive verb takes the pronoun of its subject and the auxiliary «être», and a compound
// participle agrees with a direct object that now stands before it.
#pragma once

#include "frame/ef_context.h"

#include <cstdint>
#include <string>

namespace efxlat {

// The positions of the verb head's code that carry the recorded clitics.
inline constexpr int kCliticPendingPosition = 179;
inline constexpr int kCliticCasePosition = 180;
inline constexpr int kSecondObjectLinkPosition = 181;
inline constexpr int kObjectLinkPosition = 182;
// The highest link character: an object further from its verb is not recorded.
inline constexpr int kHighestLinkCharacter = 254;

// Object pronoun slots of the inflection table.
inline constexpr std::int16_t kDirectObjectSlot = 2;
inline constexpr std::int16_t kIndirectObjectSlot = 3;
inline constexpr std::int16_t kStressedSlot = 4;

// Mode 0 records the pending objects on verb group g's head and clears them; mode 1 places
// what was recorded there.
void PlaceClitics(TranslationContext &context, int g, int mode);

// Reads (write 0) or writes (write 1) the link to *group at the given position of verb group
// g's head. A link is written only for a group after g whose link character stays at or below
// 254; otherwise the position says "none". A link read back that leads outside the clause's
// groups reads as 0.
void GroupLinkAt(TranslationContext &context, int g, std::int16_t *group, int position, int write);

// "me", "te", "se", "nous" or "vous" for the reflexive pronoun of the item whose code is
// given (a reflexive pronoun itself, else the subject of verb group g); position 6 of that
// item's code becomes 'p'.
std::string ReflexivePronounText(TranslationContext &context, int item, int g);

// Moves the French form of pronoun item i (slot -1: its own slot) out of its translation; the
// item is left without a word. "" when the item's translation is not a single pronoun part.
std::string TakeObjectPronounText(TranslationContext &context, int i, int slot);

// The clitic of object group o of verb group g in mode '2' (mode ' ' only gives the pronoun
// its stressed slot). The result's bit 1 puts this clitic second, bit 2 stops the participle
// agreement.
int ObjectCliticText(TranslationContext &context, int g, char mode, int o, std::string &out);

// A reflexive object's pronoun through ReflexivePronounText, any other through
// ObjectCliticText; verbCode is the code of the verb's head.
int ObjectOrReflexiveClitic(TranslationContext &context, const char *verbCode, int o,
                            std::string &out, int g);

} // namespace efxlat
