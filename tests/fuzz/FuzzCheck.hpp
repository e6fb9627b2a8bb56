#pragma once
// What a fuzz target does when a property of its decoder does not hold: in a
// libFuzzer program it reports and aborts, which makes the input a finding;
// the normal suite's regression tests replay past findings through the same
// target with a handler that fails the test instead.
#include <cstdio>
#include <cstdlib>

namespace drovo::fuzz {

using FailureHandler = void (*)(const char* property);

inline FailureHandler& failureHandler() {
    static FailureHandler handler = nullptr;
    return handler;
}

inline void check(bool holds, const char* property) {
    if (holds) return;
    if (auto handler = failureHandler()) {
        handler(property);
        return;
    }
    std::fprintf(stderr, "fuzz property does not hold: %s\n", property);
    std::abort();
}

} // namespace drovo::fuzz
