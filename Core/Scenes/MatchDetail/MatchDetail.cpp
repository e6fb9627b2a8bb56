/*
 * Assembles the match detail scene for callers that present it themselves, and recognises such a
 * screen later. Nothing is pushed here: the navigation is only handed to the coordinator, whose
 * strong router goes to the tab bar controller.
 */
#include "Core/Scenes/MatchDetail/MatchDetail.hpp"

#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailCoordinator.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailDIContainer.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeMatchDetailScreen(const std::shared_ptr<ui::NavigationController>& navigation,
                                                          const std::string& matchKey,
                                                          std::optional<std::int64_t> battleRoyaleTeamId, bool isLive) {
    auto container = std::make_shared<MatchDetailDIContainer>();
    auto coordinator = std::make_shared<MatchDetailCoordinator>(navigation, container);
    return container->makeMatchDetailTabBarController(matchKey, battleRoyaleTeamId, isLive, coordinator->strongRouter());
}

// Tests the object's actual type, so a null screen or any other controller gives false.
bool isMatchDetailScreen(const std::shared_ptr<ui::ViewController>& screen) {
    return std::dynamic_pointer_cast<MatchDetailTabBarController>(screen) != nullptr;
}

} // namespace drovo
