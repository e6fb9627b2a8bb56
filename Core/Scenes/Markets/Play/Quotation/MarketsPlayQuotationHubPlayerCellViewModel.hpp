#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;

using MarketsPlayQuotationHubCellType = MarketsPlayHubCellType;
using MarketsPlayQuotationHubSectionType = MarketsPlayHubSectionKind;

// A top player with his quotation.
struct CORE_EXPORT MarketsPlayQuotationHubPlayerCellViewModel : MarketsPlayHubPlayerRow {
    MarketsPlayQuotationHubPlayerCellViewModel(const MarketsPlayer& player, std::int64_t quotation, bool isVelandra,
                                               std::optional<std::int64_t> underAgeLimit);

    // The row of one top player, reading the league's role system and limit now.
    static MarketsPlayQuotationHubCellType player(const std::pair<MarketsPlayer, std::int64_t>& top,
                                                  const MarketsLeagueRepository& leagueRepository);
    // The top players' section, in order; empty without a league.
    static MarketsPlayHubSection section(const std::vector<std::pair<MarketsPlayer, std::int64_t>>& tops,
                                         const MarketsLeagueRepository* leagueRepository);
};

} // namespace drovo
