#include "Core/Scenes/Markets/MarketsKinds.hpp"

#include <iterator>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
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

// The list's actions: most kinds are closed only; the standard and quotation markets pause too, the hidden
// releases are cancelled too and name their closing in their own words.
constexpr MarketsKindListActions closed{false, false, "markets.cell_close_action.title", "power", "popup.message_close", ""};
constexpr MarketsKindListActions paused{true, false, "markets.cell_close_action.title", "power", "popup.message_close", ""};
constexpr MarketsKindListActions hiddenReleasesActions{false,
                                                       true,
                                                       "markets.cell_close_action.hidden_releases.title",
                                                       "xmark.circle",
                                                       "popup.message_close_hidden_releases",
                                                       "popup.message_cancel_hidden_releases"};

// The movements: the roster market's is a log; the auctions open their closed movements; the administrator
// cancels movements except in the standard and quotation markets and the log.
constexpr MarketsKindMovements cancelled{false, false, true};
constexpr MarketsKindMovements kept{false, false, false};
constexpr MarketsKindMovements detailed{false, true, true};
constexpr MarketsKindMovements log{true, false, false};

// Every kind has its row, in the order of their numbers.
constexpr MarketsKindRow marketsKindRows[] = {
    {MarketsType::standard, C::standard, R::standard, ConfigurationKey::marketsStandardGuide,
     openPlayed<MarketsPlayStandardItemService, MarketsPlayStandardItem, K::standard>, paused, true, false, true, kept, ""},
    {MarketsType::playerQuotation, C::quotation, R::quotation, ConfigurationKey::marketsQuotationGuide,
     openPlayed<MarketsPlayQuotationItemService, MarketsPlayQuotationItem, K::quotation>, paused, true, false, true, kept, ""},
    {MarketsType::trades, C::trades, R::trades, ConfigurationKey::marketsTradesGuide,
     openPlayed<MarketsPlayTradesItemService, MarketsPlayTradesItem, K::trades>, closed, true, false, true, cancelled, ""},
    {MarketsType::smartAuction, C::smartAuction, R::auction, ConfigurationKey::marketsSmartAuctionGuide,
     openPlayed<MarketsPlaySmartAuctionItemService, MarketsPlaySmartAuctionItem, K::smartAuction>, closed, true, true, false,
     detailed, "markets_play.roster_rules.winning_auctions"},
    {MarketsType::liveAuction, C::liveAuction, R::none, std::nullopt, openLiveAuction, closed, true, false, false, cancelled, ""},
    {MarketsType::sealedBid, C::sealedBid, R::auction, ConfigurationKey::marketsSealedBidGuide,
     openPlayed<MarketsPlaySealedBidItemService, MarketsPlaySealedBidItem, K::sealedBid>, closed, true, false, false, detailed,
     "markets_play.roster_rules.winning_bids"},
    {MarketsType::token, C::token, R::none, std::nullopt, openPlayed<MarketsPlayTokenItemService, MarketsPlayTokenItem, K::token>,
     closed, true, false, true, cancelled, ""},
    {MarketsType::draft, C::quotation, R::none, std::nullopt, openDraft, closed, false, false, false, cancelled, ""},
    {MarketsType::admin, C::quotation, R::none, std::nullopt, openAdmin, closed, false, false, false, log, ""},
    {MarketsType::hiddenReleases, C::hiddenReleases, R::hiddenReleases, ConfigurationKey::marketsHiddenReleasesGuide,
     openPlayed<MarketsPlayHiddenReleasesItemService, MarketsPlayHiddenReleasesItem, K::hiddenReleases>, hiddenReleasesActions,
     true, false, false, cancelled, ""},
};
constexpr bool marketsKindRowsInOrder() {
    for (std::size_t i = 0; i < std::size(marketsKindRows); ++i)
        if (toRaw(marketsKindRows[i].type) != static_cast<std::int64_t>(i) + 1) return false;
    return true;
}
static_assert(std::size(marketsKindRows) == marketsTypeCount && marketsKindRowsInOrder(),
              "one row per kind, in the kinds' order");

} // namespace

const MarketsKindRow& marketsKind(MarketsType type) {
    // A value outside the kinds (only a cast makes one) is treated as the draft: created as a quotation
    // market, not opened.
    const auto raw = toRaw(type);
    const bool known = raw >= 1 && raw <= static_cast<std::int64_t>(marketsTypeCount);
    return marketsKindRows[known ? raw - 1 : toRaw(MarketsType::draft) - 1];
}

} // namespace drovo
