#pragma once
// A light and dark pair of image addresses whose members may both be missing
// (the sponsor items' small and large images); only present members are written.
#include <optional>
#include <string>
#include <tuple>

#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct ImageDTO {
    std::optional<std::string> light;
    std::optional<std::string> dark;
    bool operator==(const ImageDTO&) const = default;

    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("light", &ImageDTO::light), optional("dark", &ImageDTO::dark)};
    }
};

} // namespace drovo
