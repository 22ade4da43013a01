// The syntax rule library and the English synthesis rules as the clause stage reaches them:
// their built operations are included here, so that the clause stage reaches all of them
// through one header, with the text reader GetLeadingTags.
#pragma once

#include "clauses/possessives.h"
#include "clauses/preposition_choice.h"
#include "clauses/pronoun_adverb_rules.h"
#include "clauses/time_groups.h"
#include "syntax/clause_spans.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_agreement.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/postponed_subject.h"
#include "syntax/range_decisions.h"
#include "syntax/subject_finders.h"
#include "syntax/subject_roles.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/adverb_placement.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/impersonal_constructions.h"
#include "synthesis/impersonal_subject.h"
#include "synthesis/negated_determiners.h"
#include "synthesis/negation.h"
#include "synthesis/tag_chars.h"
#include "synthesis/verb_complements.h"
#include "synthesis/verb_group.h"
#include "synthesis/verb_group_negation.h"

#include "feframework/word_items.h"

#include <cstdint>
#include <string>

namespace fexlat {

struct TranslationContext;

namespace clauses {

// The run of tag characters and blanks that SkipTagChars skips.
std::string GetLeadingTags(TranslationContext &context, const char *text);

} // namespace clauses
} // namespace fexlat
