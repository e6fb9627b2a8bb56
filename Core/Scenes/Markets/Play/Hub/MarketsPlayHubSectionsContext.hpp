#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCellType.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubSection.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayPurchaseCells.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionReusableView.hpp"
#include "Platform/UI/CollectionViewCompositionalLayout.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/SectionModel.hpp"

namespace drovo {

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
