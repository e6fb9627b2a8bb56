#pragma once
// An ordinary failure as it travels inside the library: a kind name and an
// optional message. Its text form is the kind, then ": " and the message.
#include <optional>
#include <string>

#include "TreskExport.hpp"

namespace tresk {

struct TRESK_EXPORT Failure {
    std::string kind;
    std::optional<std::string> message;

    std::string toString() const { return message ? kind + ": " + *message : kind; }
    bool operator==(const Failure& other) const = default;
};

} // namespace tresk
