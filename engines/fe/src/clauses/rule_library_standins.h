// Operations of the syntax rule library and the English synthesis rules that the clause stage
// calls before they are built. Each answers "no" (0, or -1 and null where none is -1 or null)
// and changes nothing, unless a test has scripted its answer; the few that are plain text or
// table readers (GetLeadingTags, CopyVariants) behave as their real forms will.
// Each goes when its real operation lands. The rule library's built operations are included
// here, so that the clause stage reaches both through one header.
#pragma once

#include "syntax/clause_spans.h"
#include "syntax/clitic_objects.h"
#include "syntax/complement_searches.h"
#include "syntax/coordination.h"
#include "syntax/governing_groups.h"
#include "syntax/group_scans.h"
#include "syntax/insertions.h"
#include "syntax/item_features.h"
#include "syntax/object_roles.h"
#include "syntax/phrase_extents.h"
#include "syntax/subject_finders.h"
#include "syntax/subject_roles.h"
#include "syntax/time_negation.h"
#include "syntax/verb_government.h"
#include "syntax/word_class_predicates.h"
#include "synthesis/auxiliary_words.h"
#include "synthesis/negated_determiners.h"
#include "synthesis/tag_chars.h"

#include "feframework/word_items.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fexlat {

struct TranslationContext;

namespace clauses {

enum class RuleStandin {
    RenderImpersonalIt,
    RenderWhen,
    RenderWhere,
    RenderEither,
    RenderOrWhether,
    CopyVariants,
    TransferNeitherEither,
    ResolveNounsInRange,
    FindGroupPhraseEnd,
    BuildEnglishVerbGroup,
    ChooseFormCode,
    ChooseAuxiliaryForm,
    SetGroupAgreement,
    ApplySubjectAgreement,
    FindPostponedSubjectGroup,
    RenderQuestionVerbGroup,
    RenderImpersonal,
    IsSayVerb,
    RenderSayVerb,
    RenderVerbComplements,
    RenderGroupWithVariant,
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

// Clauses, spans and roles.
// The last item of the group's phrase within the limit: the phrase end of its end item, the
// limit item for the last group.
std::int16_t FindGroupPhraseEnd(TranslationContext &context, std::int16_t group,
                                std::int16_t limit);

// Renderings: recorded, nothing changes.
// "neither" or "either" for an item of kind i before coordinating conjunctions, up to the
// limit: recorded, nothing changes.
void TransferNeitherEither(TranslationContext &context, std::int16_t item, std::int16_t limit);
// The noun of the range whose homonyms the range decides: 0.
std::int16_t ResolveNounsInRange(TranslationContext &context, std::int16_t first,
                                 std::int16_t last);
void RenderImpersonalIt(TranslationContext &context, std::int16_t subject, std::int16_t predicate);
void RenderWhen(TranslationContext &context, std::int16_t item, std::int16_t antecedent);
void RenderWhere(TranslationContext &context, std::int16_t item, std::int16_t antecedent);
void RenderEither(TranslationContext &context, std::int16_t item);
void RenderOrWhether(TranslationContext &context, std::int16_t item);
// The target's variants become copies of the source's.
void CopyVariants(TranslationContext &context, std::int16_t target, std::int16_t source);

// The run of tag characters and blanks that SkipTagChars skips.
std::string GetLeadingTags(TranslationContext &context, const char *text);

} // namespace clauses

// The English verb group, group agreement, postponed subjects, question do-support, verb
// complements and impersonal subjects, under the names and signatures of their real forms:
// recorded, and answering "none" (0, nothing changes) unless scripted. RenderImpersonal
// answers the subject group's end item (the subject stays as it is).

// The verb features that travel together; a callee may change its own copy.
struct VerbFeatures {
    std::int32_t person = 0;
    std::int32_t tenseClass = 0;
    std::int32_t formKind = 0;
    std::int32_t auxiliaryClass = 0;
};

void BuildEnglishVerbGroup(TranslationContext &context, std::int16_t group, std::int16_t number,
                           std::int16_t gender, VerbFeatures features);
std::int16_t ChooseFormCode(TranslationContext &context, std::int16_t item, std::int16_t number,
                            std::int16_t gender, VerbFeatures features);
void ChooseAuxiliaryForm(TranslationContext &context, feframework::VariantPart *part,
                         std::int16_t number, std::int16_t gender, VerbFeatures features);
void SetGroupAgreement(TranslationContext &context, std::int16_t group, std::int16_t number,
                       std::int16_t gender, std::int16_t person, std::int16_t tenseClass,
                       std::int16_t formKind, std::int16_t auxiliaryClass);
void ApplySubjectAgreement(TranslationContext &context, std::int16_t firstGroup,
                           std::int16_t secondGroup);
std::int16_t FindPostponedSubjectGroup(TranslationContext &context, std::int16_t verb);
std::int16_t RenderQuestionVerbGroup(TranslationContext &context, std::int16_t verbGroup,
                                     std::int16_t subjectGroup);
std::int16_t RenderImpersonal(TranslationContext &context, std::int16_t subjectGroup,
                              std::int16_t verbGroup, std::int16_t logicalSubjectGroup);
std::int16_t IsSayVerb(TranslationContext &context, std::int16_t item);
void RenderSayVerb(TranslationContext &context, std::int16_t item);
void RenderVerbComplements(TranslationContext &context, std::int16_t governingGroup,
                           std::int16_t verbGroup, std::int16_t limit);
void RenderGroupWithVariant(TranslationContext &context, std::int16_t subjectGroup,
                            std::int16_t verbGroup, std::int16_t complementGroup,
                            feframework::VariantPart *part);

} // namespace fexlat
