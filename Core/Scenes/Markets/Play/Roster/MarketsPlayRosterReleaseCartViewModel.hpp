/*
 * Declares the state of the release cart, built on the common roster cart view model. It takes the
 * selection relay from the list, keeps the values entered for the players in a second relay, and
 * receives preset taps, player actions, refreshes and the confirm tap through further relays. The
 * preset chips are a plain list rather than a stream, and whether they are shown follows from that
 * list.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterReleaseCartSetValueCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRefreshFantaTeamsUseCase;
class MarketsPlayRosterCartRepository;

class CORE_EXPORT MarketsPlayRosterReleaseCartViewModel : public MarketsPlayRosterCartViewModel {
public:
    using Presets = std::vector<MarketsPlayRosterReleaseCartSetValueCellViewModel>;
    // With presets the values start empty; when the league lets teams share
    // players there are none and values start at the current quotation.
    MarketsPlayRosterReleaseCartViewModel(std::shared_ptr<const MarketsPlayRosterCartRepository> repository,
                                          std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                          rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selectedPlayers,
                                          std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase,
                                          std::string division, std::int64_t teamId);
    ~MarketsPlayRosterReleaseCartViewModel() override;

    // The presets' chips, none where values start at the quotation.
    const Presets& presetsDatasource() const { return presets_; }
    // Derived from the list instead of being stored, so the flag cannot disagree with
    // presetsDatasource().
    bool showPresets() const { return !presets_.empty(); }

    const LeagueType leagueType;
    // Inputs.
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    // Keeps the latest values and replays them to a late subscriber, unlike the publish relays
    // below, which lose what arrives while nobody listens.
    const rx::BehaviorRelay<MarketsPlayRosterCartValues> playersValue;
    const rx::PublishRelay<std::int64_t> presetTapped;
    const rx::PublishRelay<rx::Void> releaseButtonTapped;
    const rx::PublishRelay<rx::Void> refreshRosterInfo;

    const std::string division;
    const std::shared_ptr<const MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<const MarketsPlayRosterCartRepository> repository;
    // The relay itself rather than a snapshot of its players, so the cart sees later changes to
    // the selection.
    const rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selectedPlayers;
    const std::int64_t teamId;

private:
    // presetsDatasource() returns a reference to this member, so a caller must not keep it beyond
    // the view model's life.
    Presets presets_;
    // Last member, so it is destroyed first and its subscriptions end while the relays above still
    // exist.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
