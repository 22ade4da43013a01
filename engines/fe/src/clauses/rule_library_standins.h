// Operations of the syntax rule library and the English synthesis rules that the clause stage
// calls before they are built. Each answers "no" (0, or -1 and null where none is -1 or null)
// and changes nothing, unless a test has scripted its answer; the text reader (GetLeadingTags)
// behaves as its real form will.
// Each goes when its real operation lands. The rule library's built operations are included
// here, so that the clause stage reaches both through one header.
#pragma once

#include "clauses/possessives.h"
#include "clauses/preposition_choice.h"
#include "clauses/pronoun_adverb_rules.h"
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
#include <initializer_list>
#include <string>
#include <vector>

namespace fexlat {

struct TranslationContext;

namespace clauses {

enum class RuleStandin {
    RenderSahedGroup,
    AdjustLastVisibleItem,
};

// One call of a stand-in: which, and its integer arguments in order (items, groups, code
// characters).
struct StandinCall {
    RuleStandin which;
    std::vector<std::int32_t> arguments;
};

// From now on the stand-in answers `answer` when its first arguments equal `arguments` (an
// empty list matches every call); a later script of the same call wins.
void ScriptStandin(RuleStandin which, std::int16_t answer,
                   std::initializer_list<std::int32_t> arguments = {});
// Every script and the call record go; recording stops.
void ClearStandinScripts();
// Records every stand-in call from now on (at most kMaxRecordedCalls are kept).
void RecordStandinCalls();
inline constexpr std::size_t kMaxRecordedCalls = 4096;
const std::vector<StandinCall> &RecordedStandinCalls();
// The recorded calls of one stand-in, each as "a,b,c".
std::vector<std::string> RecordedCallsOf(RuleStandin which);

// Renders a noun group from its first item of class s, a, h, e or d: form codes and English
// texts.
void RenderSahedGroup(TranslationContext &context, std::int16_t group);
// Settles the comma after the last visible item at or before the item.
void AdjustLastVisibleItem(TranslationContext &context, std::int16_t item);

// The run of tag characters and blanks that SkipTagChars skips.
std::string GetLeadingTags(TranslationContext &context, const char *text);

} // namespace clauses
} // namespace fexlat
