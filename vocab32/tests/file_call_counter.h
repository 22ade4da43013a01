// Counts the calls of the stdio functions through which the data file class
// reads and positions (fread and fseek) in the whole process. A program that
// compiles file_call_counter.cpp and exports its symbols (CMake
// ENABLE_EXPORTS) sees every such call that the libraries it loads make.
#pragma once

namespace vocab32::testing {

// fread and fseek calls of the process so far.
long FileCalls();

} // namespace vocab32::testing
