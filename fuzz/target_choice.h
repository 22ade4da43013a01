// What a fuzz target picks in a harness it shares with other targets. The harness is
// compiled once; target_choice.cpp is compiled into each target with the target's own
// definitions and answers for it.
#pragma once

namespace fuzzsupport {

// The stem of the fuzzed data file (FUZZED_STEM: "PREFIX.", "TREE.", ...).
const char *FuzzedStem();

// The kind of tvdata file (TVDATA_KIND).
int TvdataKind();

// REXLAT32's decoder (FUZZED_TABLE).
int FuzzedTable();

} // namespace fuzzsupport
