// The container's wizards: per kind and mode, a fresh graph of start-date
// check, network repository, store, data source, view model and screen.
#include "Core/Scenes/Markets/Create/DataStore/MarketsCreateKindDataStores.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateCoordinator.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateServices.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardController.hpp"
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardViewModel.hpp"

namespace drovo {

namespace {

// Shared last step of both the new and the modify path. The store type alone fixes the item, the
// data source and the repository types, so a caller passes just the source and the router.
template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateWizard(
    std::shared_ptr<MarketsCreateWizardGenericDataSource<Store>> source, MarketsCreateRouter router) {
    using Item = typename Store::Item;
    using Source = MarketsCreateWizardGenericDataSource<Store>;
    using Repository = DefaultMarketsCreateWizardNetworkRepository<Item>;
    // Checked before the source is moved into the model below. A missing source ends in a null
    // wizard, which callers have to expect.
    if (!source) return nullptr;
    // The type is read from the item class, not from the market that was asked for: a draft, built
    // as a quotation item, is checked with the quotation item's type.
    auto service = std::make_shared<MarketsCreateStartDateValidationService>(Item::marketType);
    auto repository = std::make_shared<Repository>(std::move(service));
    // The source, the repository and the router are moved on here, so these locals must not be
    // used after this line.
    auto model = std::make_shared<MarketsCreateWizardViewModel<Source, Repository>>(std::move(source), std::move(repository),
                                                                                    std::move(router));
    return std::make_shared<MarketsCreateWizardController>(std::move(model));
}

// The store of each kind's item (declarations only: read by type).
struct MarketsCreateStores {
    // Overload resolution on the item class picks the store. The functions are named inside
    // decltype alone and so need no body; a new item kind needs its own overload here before a
    // wizard can be built for it.
    static MarketsCreateStandardDataStore of(const MarketsCreateStandardItem&);
    static MarketsCreateQuotationDataStore of(const MarketsCreateQuotationItem&);
    static MarketsCreateTradesDataStore of(const MarketsCreateTradesItem&);
    static MarketsCreateSmartAuctionDataStore of(const MarketsCreateSmartAuctionItem&);
    static MarketsCreateLiveAuctionDataStore of(const MarketsCreateLiveAuctionItem&);
    static MarketsCreateSealedBidDataStore of(const MarketsCreateSealedBidItem&);
    static MarketsCreateTokenDataStore of(const MarketsCreateTokenItem&);
    static MarketsCreateHiddenReleasesDataStore of(const MarketsCreateHiddenReleasesItem&);
};
// declval supplies an item reference without constructing one, and decltype takes the return type:
// MarketsCreateTokenItem gives MarketsCreateTokenDataStore.
template <class Item>
using MarketsCreateStoreOf = decltype(MarketsCreateStores::of(std::declval<const Item&>()));

// None for an item of another kind than the store's.
template <class Store>
std::shared_ptr<MarketsCreateWizardController> marketsCreateModifyWizard(const MarketsCreateDIContainer& container,
                                                                         const MarketsCreateItem& item,
                                                                         MarketsCreateWizardState state,
                                                                         MarketsCreateRouter router) {
    // The kind was chosen from what the item reports, while the cast looks at the object's real
    // class. On pointers a mismatch gives null instead of throwing, and the result is then no
    // wizard.
    const auto* own = dynamic_cast<const typename Store::Item*>(&item);
    if (!own) return nullptr;
    // The state is passed through as given; this function doesn't check that it is one of the two
    // modify states.
    return marketsCreateWizard(container.makeModifyDataSource<Store>(*own, state), std::move(router));
}

} // namespace

// Turns a market type known at run time into a wizard whose types are fixed at compile time. The
// result can be null when no data source could be made.
std::shared_ptr<MarketsCreateWizardController> MarketsCreateDIContainer::makeNewMarketWizard(MarketsType type,
                                                                                             const std::string& division,
                                                                                             MarketsCreateRouter router) {
    // Quotation, draft and the administrator's market: the quotation wizard, always in division "A".
    const auto kind = createItemType(type);
    // A draft asked for in division "B" is built in "A", while a trades market asked for in "B"
    // stays in "B".
    const std::string wizardDivision = kind == MarketsCreateItemType::quotation ? "A" : division;
    // The visitor calls the lambda with a type tag for the kind, so the body is compiled once per
    // item class. The branches must share one return type, which is why they return the common
    // controller pointer.
    return visitCreateItemType(kind, [&]<class Item>(std::type_identity<Item>) {
        return marketsCreateWizard(makeNewDataSource<MarketsCreateStoreOf<Item>>(wizardDivision), router);
    });
}

// Works like makeNewMarketWizard, but takes the kind from the item and brings no division, as the
// item itself is the starting point.
std::shared_ptr<MarketsCreateWizardController> MarketsCreateDIContainer::makeModifyMarketWizard(const MarketsCreateItem& item,
                                                                                                MarketsCreateWizardState state,
                                                                                                MarketsCreateRouter router) {
    // The wizard of the item's own kind: the draft and the administrator's market, read as
    // quotation items, are modified in the quotation wizard as they are made in it.
    return visitCreateItemType(createItemType(item.marketsType()), [&]<class Item>(std::type_identity<Item>) {
        return marketsCreateModifyWizard<MarketsCreateStoreOf<Item>>(*this, item, state, router);
    });
}

} // namespace drovo
