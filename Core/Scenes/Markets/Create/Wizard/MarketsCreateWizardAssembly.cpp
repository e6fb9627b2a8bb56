// The container's wizards: per kind and mode, a fresh graph of start-date
// check, network repository, store, data source, view model and screen.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateHiddenReleasesDataStore.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateLiveAuctionDataStore.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateQuotationDataStore.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateSealedBidDataStore.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateSmartAuctionDataStore.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateStandardDataStore.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateTokenDataStore.hpp"
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateTradesDataStore.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRequests.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateServices.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModel.hpp"

namespace drovo {

namespace {

template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateWizard(std::shared_ptr<Store> store, MarketsCreateRouter router) {
    using Item = typename Store::Item;
    using Source = MarketsCreateWizardGenericDataSource<Store>;
    using Repository = DefaultMarketsCreateWizardNetworkRepository<Item>;
    auto service = std::make_shared<MarketsCreateStartDateValidationService>("", Item::marketType);
    auto repository = std::make_shared<Repository>(std::move(service));
    auto source = std::make_shared<Source>(std::move(store), Store::Page::allCases());
    auto model = std::make_shared<MarketsCreateWizardViewModel<Source, Repository>>(std::move(source), std::move(repository),
                                                                                   std::move(router));
    return std::make_shared<MarketsCreateWizardController>(std::move(model));
}

template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateNewWizard(const std::string& division,
                                                                       const std::shared_ptr<MarketsLeagueRepository>& league,
                                                                       MarketsCreateRouter router) {
    return marketsCreateWizard(std::make_shared<Store>(division, league), std::move(router));
}

template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateModifyWizard(const MarketsCreateItem& item,
                                                                          const std::shared_ptr<MarketsLeagueRepository>& league,
                                                                          MarketsCreateWizardState state,
                                                                          MarketsCreateRouter router) {
    const auto* own = dynamic_cast<const typename Store::Item*>(&item);
    if (!own) return nullptr;
    return marketsCreateWizard(std::make_shared<Store>(*own, league, state), std::move(router));
}

} // namespace

std::shared_ptr<MarketsCreateWizardController> MarketsCreateDIContainer::makeNewMarketWizard(MarketsType type,
                                                                                            const std::string& division,
                                                                                            MarketsCreateRouter router) {
    const auto& league = leagueRepository;
    switch (type) {
    case MarketsType::standard: return marketsCreateNewWizard<MarketsCreateStandardDataStore>(division, league, router);
    case MarketsType::trades: return marketsCreateNewWizard<MarketsCreateTradesDataStore>(division, league, router);
    case MarketsType::smartAuction: return marketsCreateNewWizard<MarketsCreateSmartAuctionDataStore>(division, league, router);
    case MarketsType::liveAuction: return marketsCreateNewWizard<MarketsCreateLiveAuctionDataStore>(division, league, router);
    case MarketsType::sealedBid: return marketsCreateNewWizard<MarketsCreateSealedBidDataStore>(division, league, router);
    case MarketsType::token: return marketsCreateNewWizard<MarketsCreateTokenDataStore>(division, league, router);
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
        return marketsCreateModifyWizard<MarketsCreateQuotationDataStore>(item, league, state, router);
    case MarketsType::trades: return marketsCreateModifyWizard<MarketsCreateTradesDataStore>(item, league, state, router);
    case MarketsType::smartAuction:
        return marketsCreateModifyWizard<MarketsCreateSmartAuctionDataStore>(item, league, state, router);
    case MarketsType::liveAuction:
        return marketsCreateModifyWizard<MarketsCreateLiveAuctionDataStore>(item, league, state, router);
    case MarketsType::sealedBid: return marketsCreateModifyWizard<MarketsCreateSealedBidDataStore>(item, league, state, router);
    case MarketsType::token: return marketsCreateModifyWizard<MarketsCreateTokenDataStore>(item, league, state, router);
    case MarketsType::hiddenReleases:
        return marketsCreateModifyWizard<MarketsCreateHiddenReleasesDataStore>(item, league, state, router);
    default: return nullptr;
    }
}

} // namespace drovo
