#pragma once
// The order every hub (standard, quotation, trades, sealed bid, smart
// auction, hidden releases) builds its sections in, from each new item: the
// sponsor header on a phone (section `smartAuctionMarket` for every kind),
// the state cell, an information cell when the market cannot be played
// (another division, paused, closed; another division ends the list), then
// the kind's own sections while it runs.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayGenericHubStateCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayInfoHubCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlaySponsorTopCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;

enum class MarketsPlayHubSectionKind { header, hubState, info, kind };

struct MarketsPlayHubCellType {
    // `kindState`: a kind's own state card in place of the shared one.
    enum class Kind { sponsorTop, hubState, info, kind, kindState };
    Kind kind = Kind::info;
    std::shared_ptr<const MarketsPlaySponsorTopCellViewModel> sponsorTop;
    std::shared_ptr<const MarketsPlayGenericHubStateCellViewModel> hubState;
    std::shared_ptr<const MarketsPlayInfoHubCellViewModel> info;
    // A kind's own row, which that kind's hub draws.
    std::shared_ptr<const void> kindRow;
};

using MarketsPlayHubSection = ui::SectionModel<MarketsPlayHubSectionKind, MarketsPlayHubCellType>;

struct CORE_EXPORT MarketsPlayHubSectionsContext {
    std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<MarketsUserRepository> userRepository;
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
    rx::PublishRelay<MarketsPlayHubAction> actionRelay;
};

// The state row is the item's generic card unless `stateRow` gives the kind's
// own (from the state and whether the market is another division's);
// `kindSections` is asked only for a running market of the user's division.
CORE_EXPORT std::vector<MarketsPlayHubSection> marketsPlayHubSections(
    const MarketsPlayItem& item, const MarketsPlayHubSectionsContext& context, bool isPhone,
    const std::function<std::vector<MarketsPlayHubSection>()>& kindSections = {},
    const std::function<MarketsPlayHubCellType(MarketsPlayGenericState, bool)>& stateRow = {});

} // namespace drovo
