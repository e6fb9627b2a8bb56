/*
 * Gives the shared tick-list screen its class name and analytics name for the release tab, and
 * keeps the view model under its concrete type.
 */
#pragma once
// The roster operations' "Svincola" tab: the team's players to release.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterReleasablePlayersController : public MarketsPlayKindTickListController {
public:
    static constexpr const char* typeName = "MarketsPlayRosterReleasablePlayersController";
    explicit MarketsPlayRosterReleasablePlayersController(std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> viewModel);
    std::optional<std::string> screenName() const override { return analyticsName<MarketsType::admin, MarketsScreen::release>(); }

    // Set after the base has been built from the same object, and constant from then on, so screen
    // and outputs stay on one view model.
    const std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> viewModel;
};

} // namespace drovo
