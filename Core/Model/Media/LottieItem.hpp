#pragma once
// A vector animation that server-described content names for the light and
// the dark appearance: "light" required, "dark" optional (written only when set).
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct LottieItem {
    std::string light;
    std::optional<std::string> dark;
    bool operator==(const LottieItem&) const = default;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("light", &LottieItem::light), optional("dark", &LottieItem::dark)};
    }
};

} // namespace drovo
