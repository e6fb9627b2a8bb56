#pragma once
// The avatar: photo, role badges (up to three in Velandra leagues, one in
// classic ones) and the ring with the playing percentage, coloured by the
// line-up state.
#include <string>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTokenPlayerViewModel {
    std::string imageURL;
    ui::Color firstRoleContainerColor = ui::Color::clear();
    std::string firstRoleText;
    bool isSecondRoleContainerHidden = true;
    ui::Color secondRoleContainerColor = ui::Color::clear();
    std::string secondRoleText;
    bool isThirdRoleContainerHidden = true;
    ui::Color thirdRoleContainerColor = ui::Color::clear();
    std::string thirdRoleText;
    ui::Color stateColor = ui::Color::clear();
    // Percent, 0 to 100.
    double ringPercentage = 0;
    std::string percentageText;
    bool isBenchIconHidden = true;

    MarketsPlayTokenPlayerViewModel(const MarketsPlayTokenFreeAgent& player, bool isVelandra);
    bool operator==(const MarketsPlayTokenPlayerViewModel&) const = default;
};

} // namespace drovo
