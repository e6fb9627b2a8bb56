/*
 * Carries out the list's market operations, either against the back-end or with fixed answers. The
 * base class funnels its five record operations into itemRequest, which picks a service template
 * for the operation and then a record class for the item type. Delete stands apart because its
 * answer is a flag and not a record. Both implementations report failures as result values, so
 * subscribers handle one result type.
 */
#include "Core/Scenes/Markets/List/MarketsListCellActionRepository.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsListMarketServices.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

// Runs the item service `Service<Item>` of the item type and answers the item.
template <template <class> class Service>
rx::Observable<MarketsCreateItemResult> marketsCellItemRequest(MarketsCreateItemType itemType, MarketsType type,
                                                               const std::string& id, const std::string& division) {
    // The visitor passes a tag whose nested type is the record class, turning the runtime item
    // type into a compile-time one. The lambda is instantiated for each record class, so its
    // return type must be the same for all of them.
    return visitCreateItemType(itemType, [&](auto identity) {
        using Item = typename decltype(identity)::type;
        // The service takes division before id, whereas this function takes id before division.
        // Both are strings, so the compiler would not notice a swap.
        Service<Item> service(type, division, id);
        return service
            .requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
            .map([](const fnd::Result<typename Item::DTO>& result) -> MarketsCreateItemResult {
                // Errors are passed on before value() is read, since a failed result holds no
                // record.
                if (result.isFailure()) return result.error();
                // Converted to the base pointer here so that every record class yields the same
                // result type, as the visitor requires.
                return std::shared_ptr<MarketsCreateItem>(std::make_shared<Item>(result.value()));
            });
    });
}

// The answer is fixed when the observable is built, but the one-second wait starts with each
// subscription.
template <class T>
rx::Observable<T> marketsCellMockAnswer(T value) {
    return rx::Observable<T>::just(std::move(value)).delay(rx::Duration(1.0), rx::MainScheduler::asyncInstance());
}

} // namespace

// Each operation names a service template, not a finished service; the helper fills in the record
// class. An operation added to the enumeration needs its own case, or it would run the cancel
// request after the switch.
rx::Observable<MarketsCreateItemResult> NetworkMarketsListCellActionRepository::itemRequest(
    MarketsListCellItemRequest request, MarketsCreateItemType itemType, MarketsType type, const std::string& id,
    const std::string& division) {
    using R = MarketsListCellItemRequest;
    switch (request) {
    case R::close: return marketsCellItemRequest<MarketsListCloseMarketService>(itemType, type, id, division);
    case R::get: return marketsCellItemRequest<MarketsListGetMarketService>(itemType, type, id, division);
    case R::pause: return marketsCellItemRequest<MarketsListPauseMarketService>(itemType, type, id, division);
    case R::restart: return marketsCellItemRequest<MarketsListRestartMarketService>(itemType, type, id, division);
    // Cancel leaves the switch for the final return, which also gives the function a return on
    // every path.
    case R::cancel: break;
    }
    return marketsCellItemRequest<MarketsListCancelMarketService>(itemType, type, id, division);
}

rx::Observable<fnd::VoidResult> NetworkMarketsListCellActionRepository::deleteMarket(MarketsType type,
                                                                                    const std::string& id,
                                                                                    const std::string& division) {
    // Division comes before id here too, the reverse of this method's own parameters.
    MarketsListDeleteMarketService service(type, division, id);
    return service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
            // There are three outcomes: a failed request keeps its own error, an answer of false
            // becomes a general error with code 0, and only true counts as success.
            if (result.isFailure()) return result.error();
            // false: the server kept the market; never shown as done.
            if (!result.value()) return fnd::Error(localizedString("general.error"), 0);
            return fnd::Unit{};
        });
}

// The parameters are unnamed because the answer ignores them: close, get, pause, restart and
// cancel all come through here and fail alike.
rx::Observable<MarketsCreateItemResult> MockMarketsListCellActionRepository::itemRequest(MarketsListCellItemRequest,
                                                                                         MarketsCreateItemType, MarketsType,
                                                                                         const std::string&,
                                                                                         const std::string&) {
    return marketsCellMockAnswer<MarketsCreateItemResult>(fnd::Error("Errore Generico", 1001));
}

// Succeeds for any market and keeps no record of it, so repeated deletes of the same id succeed
// too.
rx::Observable<fnd::VoidResult> MockMarketsListCellActionRepository::deleteMarket(MarketsType, const std::string&,
                                                                                 const std::string&) {
    return marketsCellMockAnswer<fnd::VoidResult>(fnd::Unit{});
}

} // namespace drovo
