#pragma once
// Errors the stream library itself produces.
#include "Platform/Foundation/Error.hpp"

namespace rx {

struct RxError {
    static constexpr const char* domain = "Rx";
    enum Code : long { timeout = 1 };
    static fnd::Error timedOut() {
        return fnd::Error(domain, timeout, {{fnd::Error::localizedDescriptionKey, "Sequence timeout."}});
    }
};

} // namespace rx
