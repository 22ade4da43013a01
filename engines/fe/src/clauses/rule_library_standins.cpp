#include "clauses/rule_library_standins.h"

#include "clauses/clause_items.h"
#include "clauses/clause_workspace.h"
#include "fe_context.h"
#include "token_case.h"

#include "feframework/strings.h"

#include <algorithm>
#include <cstring>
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

void RenderSahedGroup(TranslationContext &, std::int16_t group) {
    Ask(RuleStandin::RenderSahedGroup, {group});
}
void AdjustLastVisibleItem(TranslationContext &, std::int16_t item) {
    Ask(RuleStandin::AdjustLastVisibleItem, {item});
}
std::string GetLeadingTags(TranslationContext &context, const char *text) {
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(SkipTagChars(context, text) - text));
}

} // namespace fexlat::clauses
