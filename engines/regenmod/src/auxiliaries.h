// The auxiliaries of an English verb group ("will", "would", do-support,
// "ha", the forms of "be", "am") and the agreement of the verb with its
// subject. V1 is the order entry of the group's first verb, V2 of its last.
#pragma once

#include "synthesis_context.h"
#include "verb_group_state.h"

#include <cstdint>

namespace regenmod {

// The tense auxiliary and form codes of the group. word (may be null or
// empty) replaces the first item's text after the auxiliary, with
// wordParadigm; subjectCode is a 31-byte code (null reads as blanks).
void ApplyAuxiliaryTense(SynthesisContext &context, int v1, char subjectNumber, const char *word,
                         std::int16_t wordParadigm, const char *subjectCode,
                         const VerbGroupState &group, int v2);
// The group becomes a form of "be"; a non-empty negation word puts "no"
// before the entry after V2.
void MakeBeGroup(SynthesisContext &context, const char *negationWord, int v1, int numberFlag,
                 char subjectNumber, const VerbGroupState &group, int v2);
void AgreeVerbWithSubject(SynthesisContext &context, int subjectEntry, const VerbGroupState &group,
                          int v1, char subjectNumber);
// "ha&" in front of the entry's first item with the have paradigm.
void PrefixHaveToItem(SynthesisContext &context, int entry, char subjectNumber,
                      const char *groupCode);

} // namespace regenmod
