#pragma once
// One server error of the main back-end's envelope: its identifier and the
// message for the user (key "descrizione").
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct ErrorMessage {
    std::string id;
    std::string description;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &ErrorMessage::id), required("descrizione", &ErrorMessage::description)};
    }
    bool operator==(const ErrorMessage&) const = default;
};

} // namespace drovo
