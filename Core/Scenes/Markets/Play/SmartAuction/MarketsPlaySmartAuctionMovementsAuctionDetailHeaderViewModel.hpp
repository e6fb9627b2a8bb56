#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel {
    std::string playerName;
    std::string teamName;
    std::string playerImageURL;
    struct Role {
        ui::Color color;
        std::string text;
        bool isHidden = false;
    };
    Role firstRole, secondRole, thirdRole;
    ui::Color containerColor;
    ui::Color contentColor;
    std::optional<std::string> winningTeamName;
    std::string winningBid;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The player's name, club, photo and first three roles of the league's
    // system (a missing first badge stays visible, empty; the others hide).
    void showPlayer(const MarketsPlayer& player, bool isVelandra);
};

} // namespace drovo
