// The last homonym decisions of a chunk, taken on the group level: a one-item group whose
// word is still ambiguous is decided by the groups before it.
#pragma once

namespace fexlat {

struct TranslationContext;

// A conjunction-or-preposition becomes the preposition that a noun or verb before it
// governs; a verb-or-noun after a determiner-or-pronoun that follows a verb becomes a noun
// and joins that group; a verb-or-noun after a comma or a conjunction that does not go with
// the noun before it becomes a verb of the same tense as the verb before that noun.
void ResolveSingleItemGroups(TranslationContext &context);

} // namespace fexlat
