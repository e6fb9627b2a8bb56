#pragma once
// The join-league flow on the navigation stack of whoever starts it. It keeps
// no state; each route is one transition, and the features it hands over to
// (league creation, the public leagues, the enter-league flow, the logout
// confirmation) get a coordinator of their own on the same stack.
#include <memory>
#include <optional>

#include "Core/Scenes/League/Join/JoinLeagueRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace drovo {

class CORE_EXPORT JoinLeagueCoordinator : public ui::OpenersStackCoordinator<JoinLeagueRoute> {
public:
    explicit JoinLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                   std::optional<JoinLeagueRoute> initialRoute = std::nullopt);
    ui::Transition prepareTransition(JoinLeagueRoute route) override;
};

} // namespace drovo
