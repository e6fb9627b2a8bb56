/*
 * Sends the wizard's create, modify and overlap calls and turns their answers into results. Two
 * further reads look for a market after the fact: one walks the division's lists page by page, the
 * other fetches a single record and compares versions. The overlap check goes through a shared,
 * mutable service object that is updated first and sent on subscription. The file also holds a
 * mock with fixed answers and the roster's variant of the overlap check.
 */
#include "Core/Scenes/Markets/Create/Services/MarketsCreateWizardNetworkRepository.hpp"

#include <functional>
#include <optional>
#include <utility>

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
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsListMarketEndpoint.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

namespace {

using MarketsCreateHeld = rx::Observable<fnd::Result<bool>>;
using MarketsCreateMatch = std::function<bool(const MarketsListItem&)>;

// Wraps a known answer in a stream, so that every branch of a flatMap lambda returns the same
// type. An error converts to the parameter just as a bool does.
MarketsCreateHeld marketsCreateHeld(fnd::Result<bool> held) { return MarketsCreateHeld::just(std::move(held)); }

// The list's pages from `cursor` on, until one holds a match or none follows.
MarketsCreateHeld marketsCreateListHolds(MarketsListType type, const std::string& division,
                                         const std::optional<std::string>& cursor, MarketsCreateMatch match) {
    // Asks for one page; the lambda then either answers or starts the same function for the
    // following page. Its captures are copies because it runs after this call has returned.
    return marketsPlayRequest(MarketsListService(type, division, cursor))
        .take(1)
        .flatMap([type, division, cursor, match](const fnd::Result<MarketsListResponse>& page) {
            // A failed page ends the walk with its error and not with false, since a match could
            // still sit on the unread pages.
            if (page.isFailure()) return marketsCreateHeld(page.error());
            for (const auto& record : page.value().markets)
                if (match(MarketsListItem(record))) return marketsCreateHeld(true);
            // Read only after the page's records were tested, so a match on the last page still
            // counts. For example, cursors none, "a", "b" read three pages; if page "b" names "b"
            // again, the walk stops there with false.
            const auto& next = page.value().lastMarketId;
            // The last page, or a cursor that would read this page again.
            if (!next || next->empty() || next == cursor || page.value().markets.empty()) return marketsCreateHeld(false);
            return marketsCreateListHolds(type, division, next, match);
        });
}

} // namespace

// The service is shared with whoever passed it in: an update made through either pointer changes
// what the next check sends.
template <class Item>
DefaultMarketsCreateWizardNetworkRepository<Item>::DefaultMarketsCreateWizardNetworkRepository(
    std::shared_ptr<MarketsCreateStartDateValidationService> service)
    : dateValidationService(std::move(service)) {}

// The service object takes the request by value, so the stream does not depend on the caller's
// body staying alive.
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
    // Capturing this copy instead of `this` keeps the service alive even if the repository is
    // destroyed before the stream is subscribed.
    auto service = dateValidationService;
    // The shared object itself runs, so a later update reaches a check not yet subscribed.
    auto checks = rx::Observable<fnd::Result<bool>>::create([service](const rx::Observer<fnd::Result<bool>>& observer) {
        // The first queue is for the work, the second for the callback. Only onNext is sent, so a
        // subscriber must act on the value and not wait for completion.
        service->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                         [observer](fnd::Result<bool> result) { observer.onNext(result); });
        return rx::Disposable::empty();
    });
    // Three outcomes become two: a failed call keeps its own error, an answer of false becomes
    // error 1001, and true becomes plain success.
    return checks.map([](const fnd::Result<bool>& result) -> fnd::VoidResult {
        if (result.isFailure()) return result.error();
        if (!result.value()) return fnd::Error("Errore Generico", 1001);
        return fnd::Unit{};
    });
}

// Searches the current list first and the scheduled list only if the first holds no match, using
// one predicate for both.
template <class Item>
rx::Observable<fnd::Result<bool>> DefaultMarketsCreateWizardNetworkRepository<Item>::holdsCreated(
    const typename Item::NewRequest& request) {
    // A start in the past makes a current market, a later one a scheduled one.
    const auto kind = createItemType(Item::marketType);
    // Copied out of the request because the predicate runs when pages arrive, by which time the
    // caller's reference may be gone.
    const auto start = request.msDat;
    const auto title = request.mLabl.title;
    // The stored date is put through the same formatter as the dates sent for checking, so the two
    // compare as text. Without a title in the body, kind and start alone decide.
    MarketsCreateMatch match = [kind, start, title](const MarketsListItem& market) {
        return createItemType(market.marketsType) == kind && marketsCreateDateText(market.startingDate) == start &&
               (!title || market.label.title == *title);
    };
    const auto division = request.divis;
    return marketsCreateListHolds(MarketsListType::current, division, std::nullopt, match)
        .flatMap([division, match](const fnd::Result<bool>& current) {
            // The failure test must come first, as a failed result has no value to read. A failure
            // or a match is passed on without asking for the scheduled list.
            if (current.isFailure() || current.value()) return marketsCreateHeld(current);
            return marketsCreateListHolds(MarketsListType::scheduled, division, std::nullopt, match);
        });
}

// Needs no list walk, since the body carries the market's id: one record is fetched and compared
// with what was sent.
template <class Item>
rx::Observable<fnd::Result<bool>> DefaultMarketsCreateWizardNetworkRepository<Item>::holdsModified(
    const typename Item::ModifyRequest& request) {
    // The market's own kind: a draft is modified in the quotation wizard.
    const auto type = marketsTypeFromRaw(request.mType).value_or(Item::marketType);
    const auto sentVersion = request.vers;
    const auto title = request.mLabl.title;
    return marketsPlayRequest(MarketsListGetMarketService<Item>(type, request.divis, request.id))
        .take(1)
        .map([sentVersion, title](const fnd::Result<typename Item::DTO>& record) -> fnd::Result<bool> {
            if (record.isFailure()) return record.error();
            const Item stored(record.value());
            // With version 3 sent, a stored version 4 under the same name gives true; a stored 3
            // gives false whatever the name. If the body has no title, the version alone decides.
            return stored.version != sentVersion && (!title || stored.name == *title);
        });
}

// The member templates are defined in this .cpp, so other files can link only against the kinds
// instantiated here. A new kind needs a line here and its `extern template` counterpart in the
// header.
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

rx::Observable<fnd::Result<bool>> MockMarketsCreateWizardNetworkRepository::holdsCreated(const MockNewRequest&) {
    return rx::Observable<fnd::Result<bool>>::just(false);
}

rx::Observable<fnd::Result<bool>> MockMarketsCreateWizardNetworkRepository::holdsModified(const MockModifyRequest&) {
    return rx::Observable<fnd::Result<bool>>::just(false);
}

// ---- the roster market's open state

MarketsPlayRosterOpenStateNetworkRepository::MarketsPlayRosterOpenStateNetworkRepository()
    : service(std::make_shared<MarketsCreateStartDateValidationService>(MarketsType::admin)) {}

// Differs from validateStartDate in its answer: false arrives as an ordinary value, and a failed
// call goes through onError.
rx::Observable<bool> MarketsPlayRosterOpenStateNetworkRepository::checkOpenState(const std::string& division) {
    // The minute counts from this call, not from the subscription: subscribed 40 seconds later,
    // the check sends a start only 20 seconds ahead.
    service->update(marketsCreateDateText(fnd::Date::now() + 60), division);
    auto check = service;
    return rx::Observable<bool>::create([check](const rx::Observer<bool>& observer) {
        check->request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                       [observer](fnd::Result<bool> result) {
                           // A failure is no answer about overlaps: the caller says it could not check.
                           if (result.isFailure()) return observer.onError(result.error());
                           // The value must go out before completion, because a completed stream
                           // delivers nothing more.
                           observer.onNext(result.value());
                           observer.onCompleted();
                       });
        return rx::Disposable::empty();
    });
}

} // namespace drovo
