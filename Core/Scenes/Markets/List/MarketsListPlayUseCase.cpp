/*
 * Finds the play screen's route for a market by requesting the item of its kind from the back-end.
 * The use case passes the call to its repository, whose network version picks a service and an
 * item type by the market's kind. The response is converted to that item and wrapped in the
 * matching route case. Failures, including kinds that are not opened from the list, arrive as
 * ordinary values of the stream, so a subscriber has to inspect each result.
 */
#include "Core/Scenes/Markets/List/MarketsListPlayUseCase.hpp"

#include <type_traits>

#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItemService.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItemService.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItemService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// The kind's item from its record: the shared fields and the credits.
template <class Item, class Record>
Item marketsListPlayItem(const Record& record, MarketsType kind) {
    // Chosen at compile time for each item type. The branch not taken is never instantiated, so a
    // record read whole by its item's constructor need not have the mkt and budg members used
    // below.
    if constexpr (std::is_constructible_v<Item, const Record&>) {
        // A kind whose module reads its whole record.
        (void)kind;
        return Item(record);
    } else {
        // This path needs an item that can be default-constructed and then filled in place.
        Item item;
        readMarketsPlayItem(item, record.mkt, kind);
        // The credits sit beside mkt in the record, not inside it, so they are copied separately;
        // a missing budg counts as 0. Setting them last means nothing read from mkt can replace
        // them.
        item.remainingCredits = record.budg.value_or(0);
        return item;
    }
}

// A kind the list does not open: the words its toast shows.
fnd::Error::UserInfo notPlayedHere(const char* text) {
    // The text goes under the localized-description key, apart from the error's domain, so the
    // domain can stay a technical string while the toast shows this one.
    return {{fnd::Error::localizedDescriptionKey, fnd::Value(std::string(text))}};
}

// Runs the kind's item request and wraps its item in the route case.
template <class Service, class Item>
rx::Observable<MarketsPlayRouteResult> marketsListPlayRequest(MarketsPlayRoute::Kind kind, MarketsType type,
                                                              const std::string& id, const std::string& division) {
    // The service takes the division first, whereas this function and playRoute take the id first.
    // Both are strings, so the compiler would not notice a swap.
    Service service(division, id);
    // The lambda runs after this function has returned, hence kind and type are captured by value.
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([kind, type](const fnd::Result<typename Service::ResponseModel>& result) -> MarketsPlayRouteResult {
            // The error is returned as the mapped value instead of being raised on the stream, so
            // a failed request reaches the same handler as a route.
            if (result.isFailure()) return result.error();
            return MarketsPlayRoute::make(kind, marketsListPlayItem<Item>(result.value(), type));
        });
}

} // namespace

// Each playable kind fixes three things together: the service, the item type and the route case.
// For sealedBid, MarketsPlaySealedBidItemService makes the request, its response becomes a
// MarketsPlaySealedBidItem, and the route is K::sealedBid. A new kind needs all three to match.
rx::Observable<MarketsPlayRouteResult> NetworkMarketsListPlayRepository::playRoute(MarketsType type,
                                                                                   const std::string& id,
                                                                                   const std::string& division) {
    using K = MarketsPlayRoute::Kind;
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // out a kind added later.
    switch (type) {
    case MarketsType::standard:
        return marketsListPlayRequest<MarketsPlayStandardItemService, MarketsPlayStandardItem>(K::standard, type, id,
                                                                                               division);
    // The route case is called quotation although the market's kind is playerQuotation; type still
    // travels along for the item's conversion.
    case MarketsType::playerQuotation:
        return marketsListPlayRequest<MarketsPlayQuotationItemService, MarketsPlayQuotationItem>(K::quotation, type, id,
                                                                                                 division);
    case MarketsType::trades:
        return marketsListPlayRequest<MarketsPlayTradesItemService, MarketsPlayTradesItem>(K::trades, type, id, division);
    case MarketsType::smartAuction:
        return marketsListPlayRequest<MarketsPlaySmartAuctionItemService, MarketsPlaySmartAuctionItem>(
            K::smartAuction, type, id, division);
    case MarketsType::sealedBid:
        return marketsListPlayRequest<MarketsPlaySealedBidItemService, MarketsPlaySealedBidItem>(K::sealedBid, type, id,
                                                                                                 division);
    case MarketsType::token:
        return marketsListPlayRequest<MarketsPlayTokenItemService, MarketsPlayTokenItem>(K::token, type, id, division);
    case MarketsType::hiddenReleases:
        return marketsListPlayRequest<MarketsPlayHiddenReleasesItemService, MarketsPlayHiddenReleasesItem>(
            K::hiddenReleases, type, id, division);
    // No request is made for this kind: the stream delivers one failed result and completes.
    case MarketsType::liveAuction:
        // The domain as it has always read, misspelling included; the toast says what a person can do.
        return rx::Observable<MarketsPlayRouteResult>::just(
            fnd::Error("Non ancora implememntato", 0, notPlayedHere("L'asta live si svolge dal vivo, non nell'app")));
    // This error has the same domain and code 0 as the one after the switch, so the toast text is
    // what tells them apart.
    case MarketsType::admin:
        return rx::Observable<MarketsPlayRouteResult>::just(
            fnd::Error("Non ancora implementato", 0, notPlayedHere("La Gestione rose si apre dal menu laterale")));
    case MarketsType::draft: break;
    }
    // Reached by draft, and by a value that matches no enumerator.
    return rx::Observable<MarketsPlayRouteResult>::just(
        fnd::Error("Non ancora implementato", 0, notPlayedHere("Questo mercato non si gioca nell'app")));
}

// The repository is shared and must not be null, since playRoute dereferences it without a check.
MarketsListPlayUseCase::MarketsListPlayUseCase(std::shared_ptr<MarketsListPlayRepository> repo,
                                               ui::StrongRouter<MarketsRoute> strongRouter)
    : repository(std::move(repo)), router(std::move(strongRouter)) {}

rx::Observable<MarketsPlayRouteResult> MarketsListPlayUseCase::playRoute(MarketsType type, const std::string& id,
                                                                         const std::string& division) const {
    // Nothing is cached or altered here: each call asks the repository again, and the returned
    // stream is passed on as it is.
    return repository->playRoute(type, id, division);
}

} // namespace drovo
