/*
 * Declares the screen that lists the players a team can release in a standard market. The shared
 * tick-list controller does the list work, while this class adds a type name, the release screen's
 * analytics name and the view model it was built with.
 */
#pragma once
// The standard market's list of the players the team can release.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTickListController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRelease.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayStandardReleasablePlayersController : public MarketsPlayKindTickListController {
public:
    static constexpr const char* typeName = "MarketsPlayStandardReleasablePlayersController";
    explicit MarketsPlayStandardReleasablePlayersController(
        std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> viewModel);
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::standard, MarketsScreen::release>();
    }

    // Shared ownership keeps the view model alive at least as long as the screen that shows its
    // rows.
    const std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> viewModel;
};

} // namespace drovo
