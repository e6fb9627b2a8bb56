// The container's wizards: per kind and mode, a fresh graph of start-date
// check, network repository, store, data source, view model and screen.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateServices.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModel.hpp"

namespace drovo {

namespace {

// Store is deduced from the data source, and it fixes the item, source and repository types
// together, so they can't be mixed between kinds. Ownership then runs in a chain: the service
// moves into the repository, source and repository into the view model, and the view model into
// the controller.
template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateWizard(std::shared_ptr<MarketsCreateWizardGenericDataSource<Store>> source,
                                                                   MarketsCreateRouter router) {
    using Item = typename Store::Item;
    using Source = MarketsCreateWizardGenericDataSource<Store>;
    using Repository = DefaultMarketsCreateWizardNetworkRepository<Item>;
    // Checked before anything else is built, so a null source yields a null wizard instead of a
    // view model without data.
    if (!source) return nullptr;
    // The market type comes from the store's item class, not from a parameter, so date validation
    // follows the same kind as the data source.
    auto service = std::make_shared<MarketsCreateStartDateValidationService>("", Item::marketType);
    auto repository = std::make_shared<Repository>(std::move(service));
    // The view model is typed on both source and repository, while the controller is one class for
    // all kinds.
    auto model = std::make_shared<MarketsCreateWizardViewModel<Source, Repository>>(std::move(source), std::move(repository),
                                                                                   std::move(router));
    return std::make_shared<MarketsCreateWizardController>(std::move(model));
}

// None for an item of another kind than the store's.
template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateModifyWizard(const MarketsCreateDIContainer& container,
                                                                          const MarketsCreateItem& item,
                                                                          MarketsCreateWizardState state,
                                                                          MarketsCreateRouter router) {
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing. An item that
    // reports the token type but isn't the token store's Item therefore ends in nullptr, even
    // though the switch below chose that store.
    const auto* own = dynamic_cast<const typename Store::Item*>(&item);
    if (!own) return nullptr;
    // The state goes into the data source alone; from there on a modify wizard is assembled
    // exactly like a new one.
    return marketsCreateWizard(container.makeModifyDataSource<Store>(*own, state), std::move(router));
}

} // namespace

// Each listed type names its store, and the rest of the graph follows from the source it returns.
// The router is copied into the call.
std::shared_ptr<MarketsCreateWizardController> MarketsCreateDIContainer::makeNewMarketWizard(MarketsType type,
                                                                                            const std::string& division,
                                                                                            MarketsCreateRouter router) {
    switch (type) {
    case MarketsType::standard: return marketsCreateWizard(makeNewDataSource<MarketsCreateStandardDataStore>(division), router);
    case MarketsType::trades: return marketsCreateWizard(makeNewDataSource<MarketsCreateTradesDataStore>(division), router);
    case MarketsType::smartAuction:
        return marketsCreateWizard(makeNewDataSource<MarketsCreateSmartAuctionDataStore>(division), router);
    case MarketsType::liveAuction:
        return marketsCreateWizard(makeNewDataSource<MarketsCreateLiveAuctionDataStore>(division), router);
    case MarketsType::sealedBid: return marketsCreateWizard(makeNewDataSource<MarketsCreateSealedBidDataStore>(division), router);
    case MarketsType::token: return marketsCreateWizard(makeNewDataSource<MarketsCreateTokenDataStore>(division), router);
    case MarketsType::hiddenReleases:
        return marketsCreateWizard(makeNewDataSource<MarketsCreateHiddenReleasesDataStore>(division), router);
    // Types without a case leave the switch for the quotation wizard instead of failing. For
    // example, playerQuotation with division "B" ends here and gets a quotation source for "A". A
    // newly added type does the same until it has its own case.
    default: break;
    }
    // Quotation, draft and the administrator's market: the quotation wizard, always in division "A".
    return marketsCreateWizard(makeNewDataSource<MarketsCreateQuotationDataStore>("A"), router);
}

// The switch picks the store by the item's reported type, and marketsCreateModifyWizard then
// confirms it against the item's real class. Callers must handle null, which can come from a type
// without a case, a class mismatch or a null data source.
std::shared_ptr<MarketsCreateWizardController> MarketsCreateDIContainer::makeModifyMarketWizard(const MarketsCreateItem& item,
                                                                                               MarketsCreateWizardState state,
                                                                                               MarketsCreateRouter router) {
    switch (item.marketsType()) {
    case MarketsType::standard: return marketsCreateModifyWizard<MarketsCreateStandardDataStore>(*this, item, state, router);
    // Quotation needs its own case here, whereas makeNewMarketWizard reaches it by falling through
    // its default.
    case MarketsType::playerQuotation:
        return marketsCreateModifyWizard<MarketsCreateQuotationDataStore>(*this, item, state, router);
    case MarketsType::trades: return marketsCreateModifyWizard<MarketsCreateTradesDataStore>(*this, item, state, router);
    case MarketsType::smartAuction:
        return marketsCreateModifyWizard<MarketsCreateSmartAuctionDataStore>(*this, item, state, router);
    case MarketsType::liveAuction:
        return marketsCreateModifyWizard<MarketsCreateLiveAuctionDataStore>(*this, item, state, router);
    case MarketsType::sealedBid:
        return marketsCreateModifyWizard<MarketsCreateSealedBidDataStore>(*this, item, state, router);
    case MarketsType::token: return marketsCreateModifyWizard<MarketsCreateTokenDataStore>(*this, item, state, router);
    case MarketsType::hiddenReleases:
        return marketsCreateModifyWizard<MarketsCreateHiddenReleasesDataStore>(*this, item, state, router);
    // No fallback to quotation when modifying: an existing item of another type can't be read as a
    // quotation item.
    default: return nullptr;
    }
}

} // namespace drovo
