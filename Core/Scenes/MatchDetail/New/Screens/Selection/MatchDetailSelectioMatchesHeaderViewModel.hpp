/*
 * Carries a section header's title and the leading space of its label.
 */
#pragma once
#include <string>

#include "Core/Scenes/Shared/Live/MatchDetailSelectionMatchModel.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct MatchDetailSelectioMatchesHeaderViewModel {
    std::string title{};
    double leadingSpace = 0;
};

} // namespace drovo
