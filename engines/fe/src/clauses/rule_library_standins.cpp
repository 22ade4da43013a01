#include "clauses/rule_library_standins.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "fe_context.h"
#include "token_case.h"

#include "feframework/strings.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace fexlat::clauses {

namespace {

struct Script {
    RuleStandin which;
    std::int16_t answer;
    std::vector<std::int32_t> arguments;
};

struct StandinState {
    std::vector<Script> scripts;
    std::vector<StandinCall> calls;
    bool recording = false;
};

StandinState &State() {
    static StandinState state;
    return state;
}

// Records the call and gives the scripted answer, if any.
std::optional<std::int16_t> Ask(RuleStandin which, std::initializer_list<std::int32_t> args) {
    StandinState &state = State();
    if (state.recording && state.calls.size() < kMaxRecordedCalls)
        state.calls.push_back({which, std::vector<std::int32_t>(args)});
    for (auto s = state.scripts.rbegin(); s != state.scripts.rend(); ++s) {
        if (s->which != which || s->arguments.size() > args.size())
            continue;
        if (std::equal(s->arguments.begin(), s->arguments.end(), args.begin()))
            return s->answer;
    }
    return std::nullopt;
}

std::int16_t Answer(RuleStandin which, std::int16_t fallback,
                    std::initializer_list<std::int32_t> args) {
    return Ask(which, args).value_or(fallback);
}

} // namespace

void ScriptStandin(RuleStandin which, std::int16_t answer,
                   std::initializer_list<std::int32_t> arguments) {
    State().scripts.push_back({which, answer, std::vector<std::int32_t>(arguments)});
}

void ClearStandinScripts() {
    StandinState &state = State();
    state.scripts.clear();
    state.calls.clear();
    state.recording = false;
}

void RecordStandinCalls() {
    State().recording = true;
}

const std::vector<StandinCall> &RecordedStandinCalls() {
    return State().calls;
}

std::vector<std::string> RecordedCallsOf(RuleStandin which) {
    std::vector<std::string> out;
    for (const StandinCall &call : State().calls) {
        if (call.which != which)
            continue;
        std::string text;
        for (std::size_t i = 0; i < call.arguments.size(); ++i)
            text += (i == 0 ? "" : ",") + std::to_string(call.arguments[i]);
        out.push_back(text);
    }
    return out;
}

std::int16_t FindGroupPhraseEnd(TranslationContext &context, std::int16_t group,
                                std::int16_t limit) {
    std::int16_t end = limit;
    if (group >= 1 && group < context.groups.count) {
        const std::int16_t head = EndOfGroup(context, group);
        end = head;
        if (head >= 1 && head <= kMaxItemPosition)
            end = std::max(head, context.clauses.phraseEnd[static_cast<std::size_t>(head)]);
        if (limit >= head && end > limit)
            end = limit;
    }
    return Answer(RuleStandin::FindGroupPhraseEnd, end, {group, limit});
}

std::int16_t ResolveNounsInRange(TranslationContext &, std::int16_t first, std::int16_t last) {
    return Answer(RuleStandin::ResolveNounsInRange, 0, {first, last});
}
void TransferNeitherEither(TranslationContext &, std::int16_t item, std::int16_t limit) {
    Ask(RuleStandin::TransferNeitherEither, {item, limit});
}
void RenderImpersonalIt(TranslationContext &, std::int16_t subject, std::int16_t predicate) {
    Ask(RuleStandin::RenderImpersonalIt, {subject, predicate});
}
void RenderWhen(TranslationContext &, std::int16_t item, std::int16_t antecedent) {
    Ask(RuleStandin::RenderWhen, {item, antecedent});
}
void RenderWhere(TranslationContext &, std::int16_t item, std::int16_t antecedent) {
    Ask(RuleStandin::RenderWhere, {item, antecedent});
}
void RenderEither(TranslationContext &, std::int16_t item) {
    Ask(RuleStandin::RenderEither, {item});
}
void RenderOrWhether(TranslationContext &, std::int16_t item) {
    Ask(RuleStandin::RenderOrWhether, {item});
}

void CopyVariants(TranslationContext &context, std::int16_t target, std::int16_t source) {
    Ask(RuleStandin::CopyVariants, {target, source});
    feframework::Term *to = ItemAt(context, target);
    const feframework::Term *from = ItemAt(context, source);
    if (to == nullptr || from == nullptr || to == from)
        return;
    // Copies first, so that a failed copy leaves the target as it was.
    feframework::WordForm copies;
    copies.AppendCopiesOf(*from);
    if (copies.GetCount() != from->GetCount())
        return;
    to->DeleteAll();
    while (copies.GetCount() > 0) {
        void *variant = copies.GetAt(0);
        if (to->Add(variant) < 0)
            return;
        copies.DetachAt(0);
    }
}

std::string GetLeadingTags(TranslationContext &context, const char *text) {
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(SkipTagChars(context, text) - text));
}

} // namespace fexlat::clauses

namespace fexlat {

using clauses::RuleStandin;

void BuildEnglishVerbGroup(TranslationContext &, std::int16_t group, std::int16_t number,
                           std::int16_t gender, VerbFeatures f) {
    clauses::Ask(RuleStandin::BuildEnglishVerbGroup,
                 {group, number, gender, f.person, f.tenseClass, f.formKind, f.auxiliaryClass});
}
std::int16_t ChooseFormCode(TranslationContext &, std::int16_t item, std::int16_t number,
                            std::int16_t gender, VerbFeatures f) {
    return clauses::Answer(RuleStandin::ChooseFormCode, 0, {item, number, gender, f.person});
}
void ChooseAuxiliaryForm(TranslationContext &, feframework::VariantPart *, std::int16_t number,
                         std::int16_t gender, VerbFeatures f) {
    clauses::Ask(RuleStandin::ChooseAuxiliaryForm, {number, gender, f.person, f.tenseClass});
}
void SetGroupAgreement(TranslationContext &, std::int16_t group, std::int16_t number,
                       std::int16_t gender, std::int16_t person, std::int16_t tenseClass,
                       std::int16_t formKind, std::int16_t auxiliaryClass) {
    clauses::Ask(RuleStandin::SetGroupAgreement,
                 {group, number, gender, person, tenseClass, formKind, auxiliaryClass});
}
void ApplySubjectAgreement(TranslationContext &, std::int16_t firstGroup,
                           std::int16_t secondGroup) {
    clauses::Ask(RuleStandin::ApplySubjectAgreement, {firstGroup, secondGroup});
}
std::int16_t FindPostponedSubjectGroup(TranslationContext &, std::int16_t verb) {
    return clauses::Answer(RuleStandin::FindPostponedSubjectGroup, 0, {verb});
}
std::int16_t RenderQuestionVerbGroup(TranslationContext &, std::int16_t verbGroup,
                                     std::int16_t subjectGroup) {
    return clauses::Answer(RuleStandin::RenderQuestionVerbGroup, 0, {verbGroup, subjectGroup});
}
std::int16_t RenderImpersonal(TranslationContext &context, std::int16_t subjectGroup,
                              std::int16_t verbGroup, std::int16_t logicalSubjectGroup) {
    return clauses::Answer(RuleStandin::RenderImpersonal,
                           clauses::EndOfGroup(context, subjectGroup),
                           {subjectGroup, verbGroup, logicalSubjectGroup});
}
std::int16_t IsSayVerb(TranslationContext &, std::int16_t item) {
    return clauses::Answer(RuleStandin::IsSayVerb, 0, {item});
}
void RenderSayVerb(TranslationContext &, std::int16_t item) {
    clauses::Ask(RuleStandin::RenderSayVerb, {item});
}
void RenderVerbComplements(TranslationContext &, std::int16_t governingGroup,
                           std::int16_t verbGroup, std::int16_t limit) {
    clauses::Ask(RuleStandin::RenderVerbComplements, {governingGroup, verbGroup, limit});
}
void RenderGroupWithVariant(TranslationContext &, std::int16_t subjectGroup, std::int16_t verbGroup,
                            std::int16_t complementGroup, feframework::VariantPart *) {
    clauses::Ask(RuleStandin::RenderGroupWithVariant, {subjectGroup, verbGroup, complementGroup});
}

} // namespace fexlat
