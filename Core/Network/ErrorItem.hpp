#pragma once
// The error body of the markets back-end.
#include <optional>
#include <string>
#include <tuple>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct CORE_EXPORT ErrorItem {
    static constexpr const char* errorDomain = "Server error";

    std::optional<std::string> code;
    std::optional<std::string> message;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("code", &ErrorItem::code), optional("message", &ErrorItem::message)};
    }

    // Domain "Server error", the given code, and user information "code"
    // ("0" when absent) and "message" ("No message" when absent).
    fnd::Error error(long statusCode) const;

    bool operator==(const ErrorItem&) const = default;
};

} // namespace drovo
