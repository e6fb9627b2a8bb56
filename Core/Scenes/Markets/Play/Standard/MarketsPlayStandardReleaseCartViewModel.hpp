#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationCartToast.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayStandardReleaseRepository;

class CORE_EXPORT MarketsPlayStandardReleaseCartViewModel {
public:
    using Rows = std::vector<MarketsPlayRosterPurchaseCartCellViewModel>;
    MarketsPlayStandardReleaseCartViewModel(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                            rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers,
                                            std::shared_ptr<MarketsPlayStandardReleaseRepository> repository,
                                            std::string division, std::string marketId);
    ~MarketsPlayStandardReleaseCartViewModel();

    // Inputs.
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayStandardValues> playersValue;
    const rx::PublishRelay<rx::Void> releaseButtonTapped;
    const rx::PublishRelay<rx::Void> refreshRosterInfo;

    // Outputs (replaying their latest value).
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // False until the first roster arrives.
    rx::Observable<bool> isButtonEnabled() const;
    // The first request goes at the first subscription.
    rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> rosterInfo() const;
    rx::Observable<bool> showActivityIndicator() const;
    // Nothing until the first roster arrives.
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const;
    rx::Observable<MarketsPlayQuotationCartToast> toastMessage() const;

    const LeagueType leagueType;
    const std::string division;
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsPlayStandardReleaseRepository> repository;
    const rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers;
    const std::string marketId;

private:
    struct Outputs;
    std::shared_ptr<Outputs> outputs_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
