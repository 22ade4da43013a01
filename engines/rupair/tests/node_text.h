// A compact text form of word nodes for the tests: parts "text:paradigm/form"
// joined by '&' within a reading, each reading ended by '#'. A part without
// ":paradigm/form" has paradigm 0 and form 0.
#pragma once

#include "rupair/word_list.h"

#include <memory>
#include <string>

namespace rupair::testing {

// Replaces the node's readings by those of the text form.
void SetReadings(WordNodeBase &node, const std::string &form);
// A new node with the English form, the code (blank-padded to 30) and the readings.
std::unique_ptr<WordNode> MakeNode(const std::string &english, const std::string &readings,
                                   const std::string &code = "");
// The node's readings in the text form.
std::string Describe(const WordNodeBase &node);

} // namespace rupair::testing
