// The tests the verb-group driver puts a subject candidate to: a case letter
// that can stand for a subject, an entry's agreement with a verb group (which
// may make the entry plural), and the search for a subject after the verb
// together with the end of that subject's group. Group codes are 31-byte
// codes (byte n + 1 is position n); entries are order-list entries.
#pragma once

#include "platform/oem_literal.h"
#include "synthesis_context.h"

#include <algorithm>
#include <cstddef>

namespace regenmod {

// Marks of a subject candidate: blank none, kSubjectMark a subject that
// agrees, 'o' a candidate.
inline constexpr char kSubjectMark = static_cast<char>(platform::oem866("п")[0]);

// Position pos of entry k as the sentence's verb groups see it: an entry
// past the sentence reads as its end entry (thirty '0'), one below 0 as
// blanks.
// Inline: the verb-group tests read entries through it millions of times a text.
inline char SentencePos(const SynthesisContext &context, int k, int pos) {
    if (pos < 0 || pos >= kOrderCodeSize - 1 || k < 0)
        return ' ';
    if (k > std::clamp<int>(context.orderLength, 0, kOrderCapacity))
        return '0';
    return k < kOrderEntries ? context.orderCodes[static_cast<std::size_t>(k)][pos + 1] : ' ';
}

int IsSubjectCaseLetter(const SynthesisContext &context, char letter);
// 1 when entry k can be the subject of the group; may make entry k plural.
int AgreesWithVerbGroup(SynthesisContext &context, const char *groupCode, int k);
// Searches entries lastVerbEntry + 1 .. clauseLast for the subject after the
// verb; when one is found, candidate2 and mark2 are set and placeAfter ends
// its group (when it was still 0).
void FindSubjectAfterVerb(SynthesisContext &context, const char *groupCode, int lastVerbEntry,
                          int clauseLast, char mode, int &placeAfter, int &candidate2, char &mark2);

} // namespace regenmod
