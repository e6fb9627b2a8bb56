/*
 * Declares the release picker's screen as a thin layer over the shared tick-list controller, tied
 * to one view model that also supplies its analytics name.
 */
#pragma once
// The release-players picker every kind with a "Svincola" tab shows.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickListController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayReleasePlayersController : public MarketsPlayKindTickListController {
public:
    static constexpr const char* typeName = "MarketsPlayReleasePlayersController";
    explicit MarketsPlayReleasePlayersController(std::shared_ptr<MarketsPlayReleasePlayersViewModel> viewModel);
    std::optional<std::string> screenName() const override;

    // Const, so the model given at construction stays the same one for the screen's whole life.
    const std::shared_ptr<MarketsPlayReleasePlayersViewModel> viewModel;
};

} // namespace drovo
