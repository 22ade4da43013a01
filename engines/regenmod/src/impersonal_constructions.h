// English subjects and verbs for Russian impersonal groups: an experiencer
// with a modal infinitive ("can", "should", "need", "would like", "manag"),
// a dative experiencer without one, possession ("ha" with a quantity word),
// an instrumental agent, "there" with a form of be, "suffice", and the
// impersonal "it".
#pragma once

#include "modal_tense.h"
#include "synthesis_context.h"
#include "verb_group_state.h"

#include <cstdint>

namespace regenmod {

// What the modal and tense choice does after an impersonal construction.
enum class ImpersonalNext {
    LateSubject, // go on with the late subject (nothing built, or a construction that wants it)
    Complements, // go on with the complements: the subject is settled
};

// Builds one construction for a group of class 0xED, modal letter 0xEF or
// mood 0xEF that has no subject yet; any other group is left alone.
ImpersonalNext BuildImpersonalConstruction(SynthesisContext &context, ModalTenseWork &work,
                                           VerbGroupState &group);

// "it" in front of the first verb entry; the group has no subject.
void MakeImpersonalIt(SynthesisContext &context, int firstVerbEntry, char &mode,
                      std::int16_t &subjectEntry, char &mark1, char &mark2);
// The quantity word of the modal letter after every alternative of the last
// verb entry's last item; a noun after the entry loses its article.
void AppendQuantityWord(SynthesisContext &context, const VerbGroupState &group, int lastVerbEntry);

// An item text "to&rest" becomes prefix + rest; a result over 86 characters
// is cut there, its last character the closing '#'. 1 when the item began
// with "to&".
int ReplaceToPrefix(SynthesisContext &context, int item, const char *prefix);

} // namespace regenmod
