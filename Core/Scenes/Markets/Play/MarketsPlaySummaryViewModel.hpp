#pragma once
// The strip of credits and roster counts inside a running market: the
// credits box, the players box and the per-role strip, with the relay its two
// taps go to. Five forms: empty ("-" twice), the hub's (the item's credits and
// roster), live on the item's roster rules (a cart's credits spent and
// projected roster), the release cart's (the roster market record's credits,
// never an error) and live on the roster market record. Colours are named
// colours resolved for light.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlayHubAction.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterSummaryView.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayRosterOptions;
struct MarketsPlayRosterMarketInfo;

struct CORE_EXPORT MarketsPlaySummaryViewModel {
    ui::Color creditsContainerColor;
    ui::Color creditsIconColor;
    ui::Color creditsTextColor;
    std::string creditsText;
    ui::Color playersCountContainerColor;
    ui::Color playersCountTextColor;
    ui::Color playersCountIconColor;
    std::string playersCountText;
    MarketsPlayRosterSummaryViewModel rosterSummaryViewModel;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;

    // Empty: "-" in both boxes, no role boxes.
    MarketsPlaySummaryViewModel();
    // The hub's: the remaining credits, the options' roster.
    MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& rosterInfo, bool isVelandra,
                                rx::PublishRelay<MarketsPlayHubAction> actionRelay);
    // Live on the item's roster rules.
    MarketsPlaySummaryViewModel(std::int64_t credits, const MarketsPlayRosterOptions& rosterInfo, bool isVelandra,
                                std::int64_t creditsSpent, std::int64_t playersInRoster,
                                const std::vector<std::int64_t>& playersPerRole);
    // The release cart's.
    MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& rosterMarketInfo, bool isVelandra,
                                std::int64_t playersInRoster, const std::vector<std::int64_t>& playersPerRole);
    // Live on the roster market record.
    MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo& rosterMarketInfo, bool isVelandra,
                                std::int64_t creditsSpent, std::int64_t playersInRoster,
                                const std::vector<std::int64_t>& playersPerRole);
};

} // namespace drovo
