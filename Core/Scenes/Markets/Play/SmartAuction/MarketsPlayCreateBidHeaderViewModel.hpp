#pragma once
// The player on top of the create-bid screen and the sealed-bid offer.
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayCreateBidHeaderViewModel {
    std::string playerName;
    std::string teamName;
    std::string playerImageURL;
    ui::Color firstRoleContainerColor = ui::Color::clear();
    std::string firstRoleText;
    bool isSecondRoleContainerHidden = true;
    ui::Color secondRoleContainerColor = ui::Color::clear();
    std::string secondRoleText;
    bool isThirdRoleContainerHidden = true;
    ui::Color thirdRoleContainerColor = ui::Color::clear();
    std::string thirdRoleText;
    std::string gamesPlayed;
    std::string averageFantasyMark;
    std::string xevp;

    // The first three roles of the league's system; a role missing is clear and empty.
    MarketsPlayCreateBidHeaderViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra);
    bool operator==(const MarketsPlayCreateBidHeaderViewModel&) const = default;
};

} // namespace drovo
