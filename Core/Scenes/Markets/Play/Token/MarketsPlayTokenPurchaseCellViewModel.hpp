#pragma once
// One row of the purchase list.
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenFreeAgentStateViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTokenPurchaseCellViewModel {
    MarketsPlayTokenFreeAgent player;
    // 1 when he may be bought, else 0.5.
    double alpha = 1;
    MarketsPlayTokenPlayerViewModel playerViewModel;
    std::string name;
    MarketsPlayTokenFreeAgentStateViewModel stateViewModel;
    // Games played, average fantasy grade ("6", "6.5"), and the XEV value or
    // the quotation by the sorting.
    std::string firstStatisticsText;
    std::string secondStatisticsText;
    std::string thirdStatisticsText;

    MarketsPlayTokenPurchaseCellViewModel(const MarketsPlayTokenFreeAgent& player, bool isVelandra,
                                          MarketsPlayFreeAgentsSortingCriteria currentSorting,
                                          MarketsPlayFreeAgentsSortingCriteria defaultSorting);
    bool operator==(const MarketsPlayTokenPurchaseCellViewModel&) const = default;
};

} // namespace drovo
