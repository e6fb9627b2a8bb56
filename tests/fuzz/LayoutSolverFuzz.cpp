/*
 * Turns each libFuzzer input into one run of solver changes.
 */
#include "fuzz/LayoutSolverFuzz.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    drovo::fuzz::fuzzLayoutSolver(data, size);
    return 0;
}
