#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Hub/MarketsPlayHubCells.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRepository.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"

namespace drovo {

namespace {

// The roster repository of this market: its division and identifier, not the league's current division.
template <class Service>
std::shared_ptr<MarketsPlayRosterRepository> marketsPlayRosterRepository(const MarketsPlayItem& item) {
    return std::make_shared<MarketsPlayRosterRepository>(std::make_shared<const Service>(item.division, item.id));
}

// The kind's coordinator on the same stack, its `main` triggered; it lives
// through its screens' strong routers only.
template <class Coordinator, class Container, class Route>
ui::Transition marketsPlayHandOver(const std::shared_ptr<ui::ViewController>& root, std::shared_ptr<Container> container,
                                   Route main) {
    auto coordinator = std::make_shared<Coordinator>(root, std::move(container));
    coordinator->trigger(main);
    return ui::Transition::none();
}

} // namespace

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

std::shared_ptr<MarketsPlaySmartAuctionDIContainer>
MarketsPlayDIContainer::makeSmartAuctionDIContainer(const MarketsPlaySmartAuctionItem& item) const {
    // The container makes its own market and roster repositories for this market.
    return std::make_shared<MarketsPlaySmartAuctionDIContainer>(leagueRepository, userRepository,
                                                                std::make_shared<RealmMarketsPlayRepository>(),
                                                                sponsorUseCase, item);
}

std::shared_ptr<MarketsPlayTokenDIContainer>
MarketsPlayDIContainer::makeTokenDIContainer(const MarketsPlayTokenItem& item) const {
    return std::make_shared<MarketsPlayTokenDIContainer>(leagueRepository, userRepository,
                                                         std::make_shared<NetworkMarketsPlayTokenRepository>(), item);
}

std::shared_ptr<MarketsPlayQuotationDIContainer>
MarketsPlayDIContainer::makeQuotationDIContainer(const MarketsPlayQuotationItem& item) const {
    auto repository = std::make_shared<DefaultMarketsPlayQuotationRepository>();
    return std::make_shared<MarketsPlayQuotationDIContainer>(
        leagueRepository, userRepository, repository, repository,
        marketsPlayRosterRepository<MarketsPlayQuotationRosterService>(item), sponsorUseCase, item);
}

std::shared_ptr<MarketsPlayStandardDIContainer>
MarketsPlayDIContainer::makeStandardDIContainer(const MarketsPlayStandardItem& item) const {
    auto repository = std::make_shared<DefaultMarketsPlayStandardRepository>();
    return std::make_shared<MarketsPlayStandardDIContainer>(
        leagueRepository, userRepository, repository, repository,
        marketsPlayRosterRepository<MarketsPlayStandardRosterInfoService>(item), sponsorUseCase, item);
}

std::shared_ptr<MarketsPlaySealedBidDIContainer>
MarketsPlayDIContainer::makeSealedBidDIContainer(const MarketsPlaySealedBidItem& item) const {
    return std::make_shared<MarketsPlaySealedBidDIContainer>(
        leagueRepository, userRepository, std::make_shared<NetworkMarketsPlaySealedBidRepository>(),
        std::make_shared<RealmMarketsPlayRepository>(), marketsPlayRosterRepository<MarketsPlaySealedBidRosterService>(item),
        sponsorUseCase, item);
}

std::shared_ptr<MarketsPlayTradesDIContainer>
MarketsPlayDIContainer::makeTradesDIContainer(const MarketsPlayTradesItem& item) const {
    return std::make_shared<MarketsPlayTradesDIContainer>(
        leagueRepository, userRepository, std::make_shared<DefaultMarketsPlayTradesRepository>(),
        std::make_shared<RealmMarketsPlayRepository>(), marketsPlayRosterRepository<MarketsPlayTradesRosterService>(item),
        sponsorUseCase, item);
}

std::shared_ptr<MarketsPlayHiddenReleasesDIContainer>
MarketsPlayDIContainer::makeHiddenReleasesDIContainer(const MarketsPlayHiddenReleasesItem& item) const {
    return std::make_shared<MarketsPlayHiddenReleasesDIContainer>(
        leagueRepository, userRepository, std::make_shared<DefaultMarketsPlayHiddenReleasesRepository>(),
        std::make_shared<RealmMarketsPlayRepository>(),
        marketsPlayRosterRepository<MarketsPlayHiddenReleasesRosterService>(item), sponsorUseCase, item);
}

MarketsPlayCoordinator::MarketsPlayCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                               std::shared_ptr<MarketsPlayDIContainer> container)
    : ui::Coordinator<MarketsPlayRoute>(std::move(rootViewController)), diContainer(std::move(container)) {}

ui::Transition MarketsPlayCoordinator::prepareTransition(MarketsPlayRoute route) {
    using K = MarketsPlayRoute::Kind;
    const auto& root = rootViewController();
    const auto main = MarketsPlayHubRoute::main();
    switch (route.kind) {
    case K::smartAuction:
        if (auto* item = route.itemAs<MarketsPlaySmartAuctionItem>())
            return marketsPlayHandOver<MarketsPlaySmartAuctionCoordinator>(root, diContainer->makeSmartAuctionDIContainer(*item),
                                                                           MarketsPlaySmartAuctionRoute::main());
        break;
    case K::token:
        if (auto* item = route.itemAs<MarketsPlayTokenItem>())
            return marketsPlayHandOver<MarketsPlayTokenCoordinator>(root, diContainer->makeTokenDIContainer(*item),
                                                                    MarketsPlayTokenRoute{});
        break;
    case K::quotation:
        if (auto* item = route.itemAs<MarketsPlayQuotationItem>())
            return marketsPlayHandOver<MarketsPlayQuotationCoordinator>(root, diContainer->makeQuotationDIContainer(*item),
                                                                        MarketsPlayQuotationRoute::main());
        break;
    case K::standard:
        if (auto* item = route.itemAs<MarketsPlayStandardItem>())
            return marketsPlayHandOver<MarketsPlayStandardCoordinator>(root, diContainer->makeStandardDIContainer(*item),
                                                                       MarketsPlayStandardRoute::main());
        break;
    case K::sealedBid:
        if (auto* item = route.itemAs<MarketsPlaySealedBidItem>())
            return marketsPlayHandOver<MarketsPlaySealedBidCoordinator>(root, diContainer->makeSealedBidDIContainer(*item),
                                                                        MarketsPlaySealedBidRoute::main());
        break;
    case K::trades:
        if (auto* item = route.itemAs<MarketsPlayTradesItem>())
            return marketsPlayHandOver<MarketsPlayTradesCoordinator>(root, diContainer->makeTradesDIContainer(*item),
                                                                     MarketsPlayTradesRoute::main());
        break;
    case K::hiddenReleases:
        if (auto* item = route.itemAs<MarketsPlayHiddenReleasesItem>())
            return marketsPlayHandOver<MarketsPlayHiddenReleasesCoordinator>(
                root, diContainer->makeHiddenReleasesDIContainer(*item), MarketsPlayHiddenReleasesRoute::main());
        break;
    }
    return ui::Transition::none();
}

} // namespace drovo
