#pragma once
// Where the Foundation layer writes its own diagnostic lines (a user-defaults
// file that could not be read, a failed save). Standard error by default; the
// application's logging facade installs itself here at start-up.
#include <functional>
#include <string>

#include "FoundationExport.hpp"

namespace fnd {

class FOUNDATION_EXPORT LogSink {
public:
    // Receives the tag (the component that logs, e.g. "UserDefaults") and the line.
    using Function = std::function<void(const std::string& tag, const std::string& message)>;

    // Replaces the sink; an empty function restores the standard-error sink.
    static void set(Function sink);
    static void write(const std::string& tag, const std::string& message);
};

} // namespace fnd
