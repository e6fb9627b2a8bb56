/*
 * Carries the rules header's image name, two texts and colour as one plain value that is compared
 * member by member.
 */
#pragma once
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayRulesHeaderViewModel {
    std::string imageName;
    std::string header;
    std::string subHeader;
    ui::Color color;
    bool operator==(const MarketsPlayRulesHeaderViewModel&) const = default;
};

} // namespace drovo
