#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"

#include "Core/Scenes/Markets/MarketsPlaceholderController.hpp"

namespace drovo {

const char* marketsPlayRouteName(MarketsPlayRoute::Kind kind) {
    switch (kind) {
    case MarketsPlayRoute::Kind::smartAuction: return "smartAuction";
    case MarketsPlayRoute::Kind::token: return "token";
    case MarketsPlayRoute::Kind::quotation: return "quotation";
    case MarketsPlayRoute::Kind::standard: return "standard";
    case MarketsPlayRoute::Kind::sealedBid: return "sealedBid";
    case MarketsPlayRoute::Kind::trades: return "trades";
    case MarketsPlayRoute::Kind::hiddenReleases: return "hiddenReleases";
    }
    return "";
}

MarketsPlayDIContainer::MarketsPlayDIContainer(std::shared_ptr<MarketsLeagueRepository> league,
                                               std::shared_ptr<MarketsUserRepository> user,
                                               std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsor)
    : leagueRepository(std::move(league)), userRepository(std::move(user)), sponsorUseCase(std::move(sponsor)) {}

MarketsPlayCoordinator::MarketsPlayCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                               std::shared_ptr<MarketsPlayDIContainer> container)
    : ui::Coordinator<MarketsPlayRoute>(std::move(rootViewController)), diContainer(std::move(container)) {}

ui::Transition MarketsPlayCoordinator::prepareTransition(MarketsPlayRoute route) {
    std::vector<std::string> lines{marketsPlayRouteName(route.kind)};
    if (route.item) {
        lines.push_back(route.item->name);
        lines.push_back(route.item->division + "/" + route.item->id);
    }
    auto hub = std::make_shared<MarketsPlaceholderController>("MarketsPlayHub", route.item ? route.item->name : "",
                                                              std::move(lines));
    hub->holds = diContainer;
    return ui::Transition::push(hub);
}

} // namespace drovo
