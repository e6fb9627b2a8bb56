#pragma once
// A place of the place searches: its address parts as the server names them
// and its position. The wire form lives with `PlacesService`.
#include <optional>
#include <string>

#include "Platform/UI/MapView.hpp"

namespace drovo {

struct Place {
    std::optional<std::string> completeAddress;
    std::optional<std::string> city;
    std::optional<std::string> province;
    std::optional<std::string> region;
    std::optional<std::string> nation;
    ui::LocationCoordinate2D coordinates;
    bool operator==(const Place&) const = default;
};

} // namespace drovo
