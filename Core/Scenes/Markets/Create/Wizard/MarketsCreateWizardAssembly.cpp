// The container's wizards: per kind and mode, a fresh graph of start-date
// check, network repository, store, data source, view model and screen.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateServices.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModel.hpp"

namespace drovo {

namespace {

template <class Store>
std::shared_ptr<MarketsCreateWizardGenericDataSource<Store>> marketsCreateDataSource(std::shared_ptr<Store> store) {
    return std::make_shared<MarketsCreateWizardGenericDataSource<Store>>(std::move(store), Store::Page::allCases());
}

template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateWizard(std::shared_ptr<MarketsCreateWizardGenericDataSource<Store>> source,
                                                                   MarketsCreateRouter router) {
    using Item = typename Store::Item;
    using Source = MarketsCreateWizardGenericDataSource<Store>;
    using Repository = DefaultMarketsCreateWizardNetworkRepository<Item>;
    if (!source) return nullptr;
    auto service = std::make_shared<MarketsCreateStartDateValidationService>("", Item::marketType);
    auto repository = std::make_shared<Repository>(std::move(service));
    auto model = std::make_shared<MarketsCreateWizardViewModel<Source, Repository>>(std::move(source), std::move(repository),
                                                                                   std::move(router));
    return std::make_shared<MarketsCreateWizardController>(std::move(model));
}

template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateNewWizard(const std::string& division,
                                                                       const std::shared_ptr<MarketsLeagueRepository>& league,
                                                                       MarketsCreateRouter router) {
    return marketsCreateWizard(marketsCreateDataSource(std::make_shared<Store>(division, league)), std::move(router));
}

template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateModifyWizard(const MarketsCreateItem& item,
                                                                          const std::shared_ptr<MarketsLeagueRepository>& league,
                                                                          MarketsCreateWizardState state,
                                                                          MarketsCreateRouter router) {
    const auto* own = dynamic_cast<const typename Store::Item*>(&item);
    if (!own) return nullptr;
    return marketsCreateWizard(marketsCreateDataSource(std::make_shared<Store>(*own, league, state)), std::move(router));
}

// A modify through one of the container's data-source operations.
template <class Store, class Make>
std::shared_ptr<MarketsCreateWizardController> marketsCreateModifyWizard(const MarketsCreateItem& item, Make make,
                                                                          MarketsCreateRouter router) {
    const auto* own = dynamic_cast<const typename Store::Item*>(&item);
    if (!own) return nullptr;
    return marketsCreateWizard<Store>(make(*own), std::move(router));
}

} // namespace

std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateSmartAuctionDataStore>>
MarketsCreateDIContainer::makeNewSmartAuctionDataSource(const std::string& division) {
    return marketsCreateDataSource(std::make_shared<MarketsCreateSmartAuctionDataStore>(division, leagueRepository));
}

std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateSmartAuctionDataStore>>
MarketsCreateDIContainer::makeModifySmartAuctionDataSource(const MarketsCreateSmartAuctionItem& item,
                                                           MarketsCreateWizardState state) {
    return marketsCreateDataSource(std::make_shared<MarketsCreateSmartAuctionDataStore>(item, leagueRepository, state));
}

std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateQuotationDataStore>>
MarketsCreateDIContainer::makeModifyQuotationDataSource(const MarketsCreateQuotationItem& item, MarketsCreateWizardState state) {
    return marketsCreateDataSource(std::make_shared<MarketsCreateQuotationDataStore>(item, leagueRepository, state));
}

// The token, trades and live-auction stores start with the container's kind
// options: purchases none of 0 to 999, no repeats, one credit of 0 to 100, no
// exclusions, purchase type 1; trades free of 1 to 999, no promise, no pause;
// no participants, no manager, random calls.
std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateTokenDataStore>>
MarketsCreateDIContainer::makeNewTokenDataSource(const std::string& division) {
    auto store = std::make_shared<MarketsCreateTokenDataStore>(division, leagueRepository);
    store->purchasesNumber = std::nullopt;
    store->purchasesNumberRange = {0, 999};
    store->repeatablePurchasesEnabled = MarketsCreateWizardBoolSelectionItem::off();
    store->tokenPrice = 1;
    store->tokenPriceRange = {0, 100};
    store->excludedPlayers = MarketsCreateTokenExcludedType::noPlayersExcluded();
    store->marketsPurchaseType = 1;
    return marketsCreateDataSource(std::move(store));
}

std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateSealedBidDataStore>>
MarketsCreateDIContainer::makeModifySealedBidDataSource(const MarketsCreateSealedBidItem& item, MarketsCreateWizardState state) {
    return marketsCreateDataSource(std::make_shared<MarketsCreateSealedBidDataStore>(item, leagueRepository, state));
}

std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateTradesDataStore>>
MarketsCreateDIContainer::makeNewTradesDataSource(const std::string& division) {
    auto store = std::make_shared<MarketsCreateTradesDataStore>(division, leagueRepository);
    store->maxTradesRange = {1, 999};
    store->maxTradesNumber = MarketsCreateMaxTradesNumberType::free();
    store->promiseOfReleaseBasic = MarketsCreateWizardBoolSelectionItem::off();
    store->pauseDuringGameTurn = MarketsCreateWizardBoolSelectionItem::off();
    return marketsCreateDataSource(std::move(store));
}

std::shared_ptr<MarketsCreateWizardGenericDataSource<MarketsCreateLiveAuctionDataStore>>
MarketsCreateDIContainer::makeNewLiveAuctionDataSource(const std::string& division) {
    auto store = std::make_shared<MarketsCreateLiveAuctionDataStore>(division, leagueRepository);
    store->participants = MarketsCreateParticipantsType::noParticipants();
    store->auctionManager = MarketsCreateAuctionManagerType::noManager();
    store->auctionMode = MarketsCreateAuctionModeType::random;
    return marketsCreateDataSource(std::move(store));
}

std::shared_ptr<MarketsCreateWizardController> MarketsCreateDIContainer::makeNewMarketWizard(MarketsType type,
                                                                                            const std::string& division,
                                                                                            MarketsCreateRouter router) {
    const auto& league = leagueRepository;
    switch (type) {
    case MarketsType::standard: return marketsCreateNewWizard<MarketsCreateStandardDataStore>(division, league, router);
    case MarketsType::trades: return marketsCreateWizard(makeNewTradesDataSource(division), router);
    case MarketsType::smartAuction: return marketsCreateWizard(makeNewSmartAuctionDataSource(division), router);
    case MarketsType::liveAuction: return marketsCreateWizard(makeNewLiveAuctionDataSource(division), router);
    case MarketsType::sealedBid: return marketsCreateNewWizard<MarketsCreateSealedBidDataStore>(division, league, router);
    case MarketsType::token: return marketsCreateWizard(makeNewTokenDataSource(division), router);
    case MarketsType::hiddenReleases:
        return marketsCreateNewWizard<MarketsCreateHiddenReleasesDataStore>(division, league, router);
    default: break;
    }
    // Quotation, draft and the administrator's market: the quotation wizard, always in division "A".
    return marketsCreateNewWizard<MarketsCreateQuotationDataStore>("A", league, router);
}

std::shared_ptr<MarketsCreateWizardController> MarketsCreateDIContainer::makeModifyMarketWizard(const MarketsCreateItem& item,
                                                                                               MarketsCreateWizardState state,
                                                                                               MarketsCreateRouter router) {
    const auto& league = leagueRepository;
    switch (item.marketsType()) {
    case MarketsType::standard: return marketsCreateModifyWizard<MarketsCreateStandardDataStore>(item, league, state, router);
    case MarketsType::playerQuotation:
        return marketsCreateModifyWizard<MarketsCreateQuotationDataStore>(
            item, [&](const MarketsCreateQuotationItem& own) { return makeModifyQuotationDataSource(own, state); }, router);
    case MarketsType::trades: return marketsCreateModifyWizard<MarketsCreateTradesDataStore>(item, league, state, router);
    case MarketsType::smartAuction:
        return marketsCreateModifyWizard<MarketsCreateSmartAuctionDataStore>(
            item, [&](const MarketsCreateSmartAuctionItem& own) { return makeModifySmartAuctionDataSource(own, state); }, router);
    case MarketsType::liveAuction:
        return marketsCreateModifyWizard<MarketsCreateLiveAuctionDataStore>(item, league, state, router);
    case MarketsType::sealedBid:
        return marketsCreateModifyWizard<MarketsCreateSealedBidDataStore>(
            item, [&](const MarketsCreateSealedBidItem& own) { return makeModifySealedBidDataSource(own, state); }, router);
    case MarketsType::token: return marketsCreateModifyWizard<MarketsCreateTokenDataStore>(item, league, state, router);
    case MarketsType::hiddenReleases:
        return marketsCreateModifyWizard<MarketsCreateHiddenReleasesDataStore>(item, league, state, router);
    default: return nullptr;
    }
}

} // namespace drovo
