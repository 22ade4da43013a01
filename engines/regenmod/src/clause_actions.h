// The actions that the clause network's nodes name, and the article marks
// the walk takes from a group's first item.
#pragma once

#include "synthesis_context.h"

#include <cstdint>

namespace regenmod {

// What the walk does after an action.
enum class ClauseActionResult {
    kContinue, // on to the node's next node or its return
    kEndWalk,  // the walk ends at once
    kRunNode39 // the walk goes on with node 39's action, without its test
};

// Runs action number action on the item at item (which the action may move).
// No action is linked in yet: every number answers as an empty action does.
ClauseActionResult RunClauseAction(SynthesisContext &context, std::int16_t &item, int action);

// The function the walk runs for each action (RunClauseAction in the module).
using ClauseActionRunner = ClauseActionResult (*)(SynthesisContext &, std::int16_t &, int);

// The article mark of an item: its own mark from "tzabq" on an adjective-like
// item, 't' for a definite one, '*' when none is decided.
char TakeArticleMark(const SynthesisContext &context, int item);
// 'u' for an 'a' item with 'u' at position 5, else ' '.
char TakeFirstItemMark(const SynthesisContext &context, int item);

} // namespace regenmod
