#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayCreateBidViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlaySmartAuctionRaiseHeaderViewModel {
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
    // The best-offer box: "D" on "onPrimary" when the user's, else
    // "primaryContainer" with "onPrimaryContainer".
    ui::Color containerColor;
    ui::Color contentColor;
    bool isWinningTeamNameHidden = true;
    std::optional<std::string> winningTeamName;
    std::string winningBid;

    MarketsPlaySmartAuctionRaiseHeaderViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                                std::optional<std::string> winningTeamName, bool isMine,
                                                std::int64_t winningBid);
    bool operator==(const MarketsPlaySmartAuctionRaiseHeaderViewModel&) const = default;
};

} // namespace drovo
