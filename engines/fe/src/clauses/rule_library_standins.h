// Operations of the syntax rule library and the English synthesis rules that the clause stage
// calls before they are built. Each answers "no" (0, or -1 and null where none is -1 or null)
// and changes nothing, unless a test has scripted its answer; the few that are plain text or
// table readers (ClauseOfItem, SkipTagChars, GetLeadingTags, CopyVariants, WordStartsWith,
// MatchesWordWithPlural) behave as their real forms will. Each goes when its real operation
// lands.
#pragma once

#include "feframework/word_items.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace fexlat {

struct TranslationContext;

namespace clauses {

enum class RuleStandin {
    ClauseOfItem,
    SpanFormsClause,
    IsTimeExpression,
    IsAdverbKind9,
    IsConnectorKindC,
    GetItemPerson,
    GetItemNumber,
    GetItemGender,
    IsKindEOr1Item,
    FindGroupVerb,
    IsPersonItem,
    IsThingItem,
    IsPronounAfterPreposition,
    IsContractedArticle,
    CanBeSubject,
    CanBeDirectObject,
    CanBeIndirectObject,
    MergeLiteralParts,
    IsInversionAdverb,
    IsQueItem,
    GetGroupMarkKind,
    IsInParenthetical,
    IsRelativeGroup,
    CanCoordinate,
    FindSubjectGroupBeforeVerb,
    IsPronounKindJOrE,
    GetVerbTense,
    FindEnclosingPhraseGroup,
    FindRightComma,
    AreInSameParenthetical,
    IsBetweenCommas,
    FindVerbOfPronoun,
    IsReflexivePronounForVerb,
    RenderImpersonalIt,
    RenderPredicate,
    RenderWhen,
    RenderWhere,
    IsPlaceNoun,
    IsCoordinatingConjunction,
    RenderEither,
    RenderOrWhether,
    CopyVariants,
    WordStartsWith,
    MatchesWordWithPlural,
    FindInfinitiveComplement,
    FindIndirectObjectGroup,
    FindDirectObjectGroup,
    CollectConjuncts,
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
std::int16_t ClauseOfItem(TranslationContext &context, std::int16_t item);
std::int16_t SpanFormsClause(TranslationContext &context, std::int16_t first, std::int16_t last);
std::int16_t IsTimeExpression(TranslationContext &context, std::int16_t item);
std::int16_t IsAdverbKind9(TranslationContext &context, std::int16_t item);
std::int16_t IsConnectorKindC(TranslationContext &context, std::int16_t item);
std::int16_t GetItemPerson(TranslationContext &context, std::int16_t item,
                           unsigned char inflection);
std::int16_t GetItemNumber(TranslationContext &context, std::int16_t item,
                           unsigned char inflection);
std::int16_t GetItemGender(TranslationContext &context, std::int16_t item,
                           unsigned char inflection);
std::int16_t IsKindEOr1Item(TranslationContext &context, std::int16_t item);
std::int16_t FindGroupVerb(TranslationContext &context, std::int16_t group);
std::int16_t IsPersonItem(TranslationContext &context, std::int16_t item);
std::int16_t IsThingItem(TranslationContext &context, std::int16_t item);
std::int16_t IsPronounAfterPreposition(TranslationContext &context, std::int16_t item);
std::int16_t IsContractedArticle(TranslationContext &context, std::int16_t item);
std::int16_t CanBeSubject(TranslationContext &context, std::int16_t item, std::int16_t verb);
std::int16_t CanBeDirectObject(TranslationContext &context, std::int16_t item, std::int16_t verb);
std::int16_t CanBeIndirectObject(TranslationContext &context, std::int16_t item, std::int16_t verb);
std::int16_t IsInversionAdverb(TranslationContext &context, std::int16_t item);
std::int16_t IsQueItem(TranslationContext &context, std::int16_t item);
std::int16_t GetGroupMarkKind(TranslationContext &context, std::int16_t group);
std::int16_t IsInParenthetical(TranslationContext &context, std::int16_t item, std::int16_t first,
                               std::int16_t last);
std::int16_t IsRelativeGroup(TranslationContext &context, std::int16_t group);
std::int16_t CanCoordinate(TranslationContext &context, std::int16_t a, std::int16_t b);
std::int16_t FindSubjectGroupBeforeVerb(TranslationContext &context, std::int16_t verb);
std::int16_t IsPronounKindJOrE(TranslationContext &context, std::int16_t item);
std::int16_t GetVerbTense(TranslationContext &context, std::int16_t verb, unsigned char inflection);
std::int16_t FindEnclosingPhraseGroup(TranslationContext &context, std::int16_t item);
std::int16_t FindRightComma(TranslationContext &context, std::int16_t item, std::int16_t mode,
                            std::int16_t first, std::int16_t last);
std::int16_t AreInSameParenthetical(TranslationContext &context, std::int16_t a, std::int16_t b,
                                    std::int16_t first, std::int16_t last, std::int16_t mode);
std::int16_t IsBetweenCommas(TranslationContext &context, std::int16_t item, std::int16_t mode,
                             std::int16_t first, std::int16_t last);
std::int16_t FindVerbOfPronoun(TranslationContext &context, std::int16_t limit, std::int16_t first,
                               std::int16_t item);
std::int16_t IsReflexivePronounForVerb(TranslationContext &context, std::int16_t pronoun,
                                       std::int16_t verb);
std::int16_t IsPlaceNoun(TranslationContext &context, std::int16_t item);
std::int16_t IsCoordinatingConjunction(TranslationContext &context, std::int16_t item);
std::int16_t FindInfinitiveComplement(TranslationContext &context, std::int16_t verb,
                                      std::int16_t limit);
std::int16_t FindIndirectObjectGroup(TranslationContext &context, std::int16_t verb,
                                     std::int16_t flag);
std::int16_t FindDirectObjectGroup(TranslationContext &context, std::int16_t verb);

// Renderings: recorded, nothing changes.
void RenderImpersonalIt(TranslationContext &context, std::int16_t subject, std::int16_t predicate);
void RenderPredicate(TranslationContext &context, std::int16_t verbGroup,
                     std::int16_t subjectGroup);
void RenderWhen(TranslationContext &context, std::int16_t item, std::int16_t antecedent);
void RenderWhere(TranslationContext &context, std::int16_t item, std::int16_t antecedent);
void RenderEither(TranslationContext &context, std::int16_t item);
void RenderOrWhether(TranslationContext &context, std::int16_t item);
// The target's variants become copies of the source's.
void CopyVariants(TranslationContext &context, std::int16_t target, std::int16_t source);

// Word tests on the item's French text.
std::int16_t WordStartsWith(TranslationContext &context, std::int16_t item, const char16_t *text);
std::int16_t MatchesWordWithPlural(TranslationContext &context, std::int16_t item,
                                   const char16_t *word);

// Conjunct lists: a new list of the Terms of the item and of the heads of the groups
// coordinated with it (the stand-in knows no coordination: the item's own Term alone).
feframework::CPointerArray *CollectConjuncts(TranslationContext &context, std::int16_t item,
                                             std::int16_t first, std::int16_t last,
                                             std::int16_t flag);
void DeleteConjunctList(TranslationContext &context, feframework::CPointerArray *list);

// Text helpers. The tag characters are the 40 bytes that may lead a variant's text.
inline constexpr char kTagChars[] = "\x25\xF8\x3A\x2A\x5E\x5D\x7E\x5B\x60\x28\x7D\x3D\x2B\x24\x2D"
                                    "\x7B\x7F\x3C\x7C\x5F\xA2\xA3\xA4\x3F\xA9\xAC\xAB\xAA\x3E\xAD"
                                    "\xAE\xA6\xE7\xC8\xF0\xA7\xEC\xB9\xBF\x17";
static_assert(sizeof(kTagChars) - 1 == 40);
// The first character of the text that is neither a tag character nor a blank.
const char *SkipTagChars(TranslationContext &context, const char *text);
// The run of tag characters and blanks that SkipTagChars skips.
std::string GetLeadingTags(TranslationContext &context, const char *text);
// Joins literal parts with the parts after them; the part count of the variant (the
// stand-in joins nothing).
std::int16_t MergeLiteralParts(TranslationContext &context,
                               feframework::TranslationVariant *variant);

} // namespace clauses
} // namespace fexlat
