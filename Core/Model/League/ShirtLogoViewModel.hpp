#pragma once
// A team's identity next to its name: shirt and logo pictures, or the ghost
// team's own look.
#include <optional>

#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct ShirtLogoViewModel {
    std::optional<fnd::URL> shirtURL;
    std::optional<fnd::URL> logoURL;
    bool isGhost = false;

    static ShirtLogoViewModel ghost() { return {std::nullopt, std::nullopt, true}; }
};

} // namespace drovo
