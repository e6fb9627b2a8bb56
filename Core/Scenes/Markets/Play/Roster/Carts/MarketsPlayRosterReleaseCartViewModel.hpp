/*
 * Adds presets, the release button and the selection of players to the shared roster cart model,
 * which brings the values, the row actions and the roster refresh. The list of chips decides
 * whether presets are offered at all: showPresets() is derived from it and there is no separate
 * flag. Taps come in through relays, a preset's as a number and the release button's without a
 * payload.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterReleaseCartSetValueCell.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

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
    bool showPresets() const { return !presets_.empty(); }

    // Inputs.
    const rx::PublishRelay<std::int64_t> presetTapped;
    const rx::PublishRelay<rx::Void> releaseButtonTapped;

    // The const fixes which relay this is, not what it holds: new selections can still be accepted
    // through it.
    const rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selectedPlayers;

private:
    // Handed out by reference through presetsDatasource(), so changing it later would alter the
    // list under a caller that kept the reference.
    Presets presets_;
};

} // namespace drovo
