#include "Core/Scenes/Markets/MarketsKinds.hpp"

#include <iterator>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

namespace {

using Opening = rx::Observable<fnd::Result<MarketsPlayRoute>>;

// Runs the kind's item request and wraps its item, read from the whole record (every kind's module reads
// it), in the route case.
template <class Service, class Item, MarketsPlayRoute::Kind kind>
Opening openPlayed(const std::string& id, const std::string& division) {
    return marketsPlayRequestAs<MarketsPlayRoute>(Service(division, id), [](const typename Service::ResponseModel& record) {
        return MarketsPlayRoute::make(kind, Item(record));
    });
}

// A kind the list does not open: its failure at once, with the words its toast shows.
Opening notPlayedHere(const char* domain, const char* text) {
    return Opening::just(fnd::Error(domain, 0, {{fnd::Error::localizedDescriptionKey, fnd::Value(std::string(text))}}));
}

// The domain as it has always read, misspelling included; the toast says what a person can do.
Opening openLiveAuction(const std::string&, const std::string&) {
    return notPlayedHere("Non ancora implememntato", "L'asta live si svolge dal vivo, non nell'app");
}
Opening openDraft(const std::string&, const std::string&) {
    return notPlayedHere("Non ancora implementato", "Questo mercato non si gioca nell'app");
}
Opening openAdmin(const std::string&, const std::string&) {
    return notPlayedHere("Non ancora implementato", "La Gestione rose si apre dal menu laterale");
}

using K = MarketsPlayRoute::Kind;
using C = MarketsCreateItemType;
using R = MarketsCreateRecoveries;

// Every kind has its row, in the order of their numbers.
constexpr MarketsKindRow marketsKindRows[] = {
    {MarketsType::standard, C::standard, R::standard, ConfigurationKey::marketsStandardGuide,
     openPlayed<MarketsPlayStandardItemService, MarketsPlayStandardItem, K::standard>},
    {MarketsType::playerQuotation, C::quotation, R::quotation, ConfigurationKey::marketsQuotationGuide,
     openPlayed<MarketsPlayQuotationItemService, MarketsPlayQuotationItem, K::quotation>},
    {MarketsType::trades, C::trades, R::trades, ConfigurationKey::marketsTradesGuide,
     openPlayed<MarketsPlayTradesItemService, MarketsPlayTradesItem, K::trades>},
    {MarketsType::smartAuction, C::smartAuction, R::auction, ConfigurationKey::marketsSmartAuctionGuide,
     openPlayed<MarketsPlaySmartAuctionItemService, MarketsPlaySmartAuctionItem, K::smartAuction>},
    {MarketsType::liveAuction, C::liveAuction, R::none, std::nullopt, openLiveAuction},
    {MarketsType::sealedBid, C::sealedBid, R::auction, ConfigurationKey::marketsSealedBidGuide,
     openPlayed<MarketsPlaySealedBidItemService, MarketsPlaySealedBidItem, K::sealedBid>},
    {MarketsType::token, C::token, R::none, std::nullopt,
     openPlayed<MarketsPlayTokenItemService, MarketsPlayTokenItem, K::token>},
    {MarketsType::draft, C::quotation, R::none, std::nullopt, openDraft},
    {MarketsType::admin, C::quotation, R::none, std::nullopt, openAdmin},
    {MarketsType::hiddenReleases, C::hiddenReleases, R::hiddenReleases, ConfigurationKey::marketsHiddenReleasesGuide,
     openPlayed<MarketsPlayHiddenReleasesItemService, MarketsPlayHiddenReleasesItem, K::hiddenReleases>},
};
constexpr bool marketsKindRowsInOrder() {
    for (std::size_t i = 0; i < std::size(marketsKindRows); ++i)
        if (toRaw(marketsKindRows[i].type) != static_cast<std::int64_t>(i) + 1) return false;
    return true;
}
static_assert(std::size(marketsKindRows) == 10 && marketsKindRowsInOrder(), "one row per kind, in the kinds' order");

} // namespace

const MarketsKindRow& marketsKind(MarketsType type) {
    // A value outside the kinds (only a cast makes one) is treated as the draft: created as a quotation
    // market, not opened.
    const auto raw = toRaw(type);
    return marketsKindRows[raw >= 1 && raw <= 10 ? raw - 1 : toRaw(MarketsType::draft) - 1];
}

} // namespace drovo
