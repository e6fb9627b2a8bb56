#include "Core/Scenes/Markets/Create/Services/MarketsCreateWizardNetworkRepository.hpp"

#include "Core/Scenes/Markets/Create/MarketsCreateHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateLiveAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateQuotationItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSealedBidItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateSmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateStandardItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTokenItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateTradesItem.hpp"
#include "Core/Scenes/Markets/Create/Services/MarketsCreateServices.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

template <class Item>
DefaultMarketsCreateWizardNetworkRepository<Item>::DefaultMarketsCreateWizardNetworkRepository(
    std::shared_ptr<MarketsCreateStartDateValidationService> service)
    : dateValidationService(std::move(service)) {}

template <class Item>
rx::Observable<fnd::VoidResult> DefaultMarketsCreateWizardNetworkRepository<Item>::createMarket(
    const typename Item::NewRequest& request) {
    // The body sent once per subscription; the answer's record only tells success.
    return marketsPlayDone(marketsPlayRequest(MarketsCreateGenericNewService<Item>(request)));
}

template <class Item>
rx::Observable<fnd::VoidResult> DefaultMarketsCreateWizardNetworkRepository<Item>::modifyMarket(
    const typename Item::ModifyRequest& request) {
    return marketsPlayDone(marketsPlayRequest(MarketsCreateGenericModifyService<Item>(request)));
}

template <class Item>
rx::Observable<fnd::VoidResult> DefaultMarketsCreateWizardNetworkRepository<Item>::validateStartDate(
    const fnd::Date& startDate, const std::string& division) {
    dateValidationService->update(marketsCreateDateText(startDate), division);
    auto service = dateValidationService;
    // The shared object itself runs, so a later update reaches a check not yet subscribed.
    auto checks = rx::Observable<fnd::Result<bool>>::create([service](const rx::Observer<fnd::Result<bool>>& observer) {
        service->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                         [observer](fnd::Result<bool> result) { observer.onNext(result); });
        return rx::Disposable::empty();
    });
    return checks.map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
        if (result.isFailure()) return result.error();
        if (!result.value()) return fnd::Error("Errore Generico", 1001);
        return fnd::Unit{};
    });
}

template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateStandardItem>;
template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateQuotationItem>;
template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateTradesItem>;
template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateSmartAuctionItem>;
template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateLiveAuctionItem>;
template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateSealedBidItem>;
template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateTokenItem>;
template class DefaultMarketsCreateWizardNetworkRepository<MarketsCreateHiddenReleasesItem>;

rx::Observable<fnd::VoidResult> MockMarketsCreateWizardNetworkRepository::createMarket(const MockNewRequest&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::Unit{});
}

rx::Observable<fnd::VoidResult> MockMarketsCreateWizardNetworkRepository::modifyMarket(const MockModifyRequest&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::Unit{});
}

rx::Observable<fnd::VoidResult> MockMarketsCreateWizardNetworkRepository::validateStartDate(const fnd::Date&,
                                                                                            const std::string&) {
    return rx::Observable<fnd::VoidResult>::just(fnd::Unit{});
}

// ---- the roster market's open state

MarketsPlayRosterOpenStateNetworkRepository::MarketsPlayRosterOpenStateNetworkRepository()
    : service(std::make_shared<MarketsCreateStartDateValidationService>(MarketsType::admin)) {}

rx::Observable<bool> MarketsPlayRosterOpenStateNetworkRepository::checkOpenState(const std::string& division) {
    service->update(marketsCreateDateText(fnd::Date::now() + 60), division);
    auto check = service;
    return rx::Observable<bool>::create([check](const rx::Observer<bool>& observer) {
        check->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                       [observer](fnd::Result<bool> result) {
                           // A failure is no answer about overlaps: the caller says it could not check.
                           if (result.isFailure()) return observer.onError(result.error());
                           observer.onNext(result.value());
                           observer.onCompleted();
                       });
        return rx::Disposable::empty();
    });
}

} // namespace drovo
