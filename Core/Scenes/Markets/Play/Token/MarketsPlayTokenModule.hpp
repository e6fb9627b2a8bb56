#pragma once
// The token market's module until the kind lands: its repository, its four-
// field container and its coordinator, whose `main` pushes the tab bar (its
// own new sponsor use case, section `tokenMarket`) on every device, over a
// page standing for the token hub. The token hub sends no hub actions.
// Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlayTokenDIContainer {
public:
    MarketsPlayTokenDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                std::shared_ptr<MarketsUserRepository> userRepository,
                                std::shared_ptr<MarketsPlayTokenRepository> repository, const MarketsPlayTokenItem& item)
        : leagueRepository(std::move(leagueRepository)), userRepository(std::move(userRepository)),
          repository(std::move(repository)), relay(item) {}
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayTokenRepository> repository;
    const rx::BehaviorRelay<MarketsPlayTokenItem> relay;
};

struct MarketsPlayTokenRoute {
    enum class Kind { purchasePopup, teamMovements, popup, main };
    Kind kind = Kind::main;
};

class CORE_EXPORT MarketsPlayTokenCoordinator : public ui::Coordinator<MarketsPlayTokenRoute> {
public:
    MarketsPlayTokenCoordinator(std::shared_ptr<ui::ViewController> root,
                                std::shared_ptr<MarketsPlayTokenDIContainer> container);
    ui::Transition prepareTransition(MarketsPlayTokenRoute route) override;
    const std::shared_ptr<MarketsPlayTokenDIContainer> diContainer;
};

} // namespace drovo
