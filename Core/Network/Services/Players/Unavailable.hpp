#pragma once
// One player of the unavailable-players file: identifier, name, a short and
// a full text. Every key required.
#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct Unavailable {
    std::int64_t id = 0;
    std::string name;
    std::string shortText;
    std::string text;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("id", &Unavailable::id), required("name", &Unavailable::name),
                          required("shortText", &Unavailable::shortText), required("text", &Unavailable::text)};
    }
    bool operator==(const Unavailable&) const = default;
};

} // namespace drovo
