#include "Core/Scenes/Markets/MarketsKinds.hpp"

#include <cassert>
#include <iterator>

#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesItem.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationItem.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationServices.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidDIContainer.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidItem.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionModule.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionItem.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionServices.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Transition.hpp"

namespace drovo {

namespace {

using Opening = rx::Observable<fnd::Result<std::shared_ptr<const MarketsPlayItem>>>;
using D = MarketsPlayDIContainer;

// Runs the kind's item request and answers its item, read from the whole record (every kind's module reads it).
template <class Service, class Item>
Opening openPlayed(const std::string& id, const std::string& division) {
    return marketsPlayRequestAs<std::shared_ptr<const MarketsPlayItem>>(
        Service(division, id), [](const typename Service::ResponseModel& record) -> std::shared_ptr<const MarketsPlayItem> {
            return std::make_shared<const Item>(Item(record));
        });
}

// The kind's coordinator on the root's stack over the container `make` builds for the item, its `main`
// triggered; it lives through its screens' strong routers only. Nothing for an item of another type.
template <class Coordinator, class Route, class Item, auto make>
ui::Transition handOver(const MarketsPlayItem& item, const std::shared_ptr<ui::ViewController>& root, const D& container) {
    if (const auto* own = dynamic_cast<const Item*>(&item))
        std::make_shared<Coordinator>(root, (container.*make)(*own))->trigger(Route::main());
    return ui::Transition::none();
}

// A kind played in the app: its item request, its item and its coordinator, route and container maker.
template <class Service, class Item, class Coordinator, class Route, auto make>
constexpr MarketsKindPlay played{.open = openPlayed<Service, Item>, .handOver = handOver<Coordinator, Route, Item, make>};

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
    return notPlayedHere("Non ancora implementato",
                         "Le rose le gestiscono gli amministratori della lega, dalla voce Rose del menu laterale");
}

using C = MarketsCreateItemType;
using R = MarketsCreateRecoveries;

// The list's actions: most kinds are closed only; the standard and quotation markets pause too, the hidden
// releases are cancelled too and name their closing in their own words.
constexpr MarketsKindListActions closed{};
constexpr MarketsKindListActions paused{.pausable = true};
constexpr MarketsKindListActions hiddenReleasesActions{.cancellable = true,
                                                       .closeTitleKey = "markets.cell_close_action.hidden_releases.title",
                                                       .closeIcon = "xmark.circle",
                                                       .closeMessageKey = "popup.message_close_hidden_releases",
                                                       .cancelMessageKey = "popup.message_cancel_hidden_releases"};

// The movements: the roster market's is a log; the auctions open their closed movements; the administrator
// cancels movements except in the standard and quotation markets and the log.
constexpr MarketsKindMovements cancelled{.adminCancels = true};
constexpr MarketsKindMovements kept{};
constexpr MarketsKindMovements detailed{.details = true, .adminCancels = true};
constexpr MarketsKindMovements log{.log = true};

// Every kind has its row, in the order of their numbers.
constexpr MarketsKindRow marketsKindRows[] = {
    {.type = MarketsType::standard,
     .createType = C::standard,
     .recoveries = R::standard,
     .guideKey = ConfigurationKey::marketsStandardGuide,
     .play = played<MarketsPlayStandardItemService, MarketsPlayStandardItem, MarketsPlayStandardCoordinator,
                    MarketsPlayStandardRoute, &D::makeStandardDIContainer>,
     .listActions = paused,
     .wizard = {.edits = true, .endingDate = true},
     .movements = kept},
    {.type = MarketsType::playerQuotation,
     .createType = C::quotation,
     .recoveries = R::quotation,
     .guideKey = ConfigurationKey::marketsQuotationGuide,
     .play = played<MarketsPlayQuotationItemService, MarketsPlayQuotationItem, MarketsPlayQuotationCoordinator,
                    MarketsPlayQuotationRoute, &D::makeQuotationDIContainer>,
     .listActions = paused,
     .wizard = {.edits = true, .endingDate = true},
     .movements = kept},
    {.type = MarketsType::trades,
     .createType = C::trades,
     .recoveries = R::trades,
     .guideKey = ConfigurationKey::marketsTradesGuide,
     .play = played<MarketsPlayTradesItemService, MarketsPlayTradesItem, MarketsPlayTradesCoordinator, MarketsPlayTradesRoute,
                    &D::makeTradesDIContainer>,
     .listActions = closed,
     .wizard = {.edits = true, .endingDate = true},
     .movements = cancelled},
    {.type = MarketsType::smartAuction,
     .createType = C::smartAuction,
     .recoveries = R::auction,
     .guideKey = ConfigurationKey::marketsSmartAuctionGuide,
     .play = played<MarketsPlaySmartAuctionItemService, MarketsPlaySmartAuctionItem, MarketsPlaySmartAuctionCoordinator,
                    MarketsPlaySmartAuctionRoute, &D::makeSmartAuctionDIContainer>,
     .listActions = closed,
     .wizard = {.edits = true, .sliders = true},
     .movements = detailed,
     .winningRosterRuleKey = "markets_play.roster_rules.winning_auctions"},
    {.type = MarketsType::liveAuction,
     .createType = C::liveAuction,
     .recoveries = R::none,
     .play = {.open = openLiveAuction},
     .listActions = closed,
     .wizard = {.edits = true},
     .movements = cancelled},
    {.type = MarketsType::sealedBid,
     .createType = C::sealedBid,
     .recoveries = R::auction,
     .guideKey = ConfigurationKey::marketsSealedBidGuide,
     .play = played<MarketsPlaySealedBidItemService, MarketsPlaySealedBidItem, MarketsPlaySealedBidCoordinator,
                    MarketsPlaySealedBidRoute, &D::makeSealedBidDIContainer>,
     .listActions = closed,
     .wizard = {.edits = true},
     .movements = detailed,
     .winningRosterRuleKey = "markets_play.roster_rules.winning_bids"},
    {.type = MarketsType::token,
     .createType = C::token,
     .recoveries = R::none,
     .play = played<MarketsPlayTokenItemService, MarketsPlayTokenItem, MarketsPlayTokenCoordinator, MarketsPlayTokenRoute,
                    &D::makeTokenDIContainer>,
     .listActions = closed,
     .wizard = {.edits = true, .endingDate = true},
     .movements = cancelled},
    {.type = MarketsType::draft,
     .createType = C::quotation,
     .recoveries = R::none,
     .play = {.open = openDraft},
     .listActions = closed,
     .wizard = {},
     .movements = cancelled},
    {.type = MarketsType::admin,
     .createType = C::quotation,
     .recoveries = R::none,
     .play = {.open = openAdmin},
     .listActions = closed,
     .wizard = {},
     .movements = log},
    {.type = MarketsType::hiddenReleases,
     .createType = C::hiddenReleases,
     .recoveries = R::hiddenReleases,
     .guideKey = ConfigurationKey::marketsHiddenReleasesGuide,
     .play = played<MarketsPlayHiddenReleasesItemService, MarketsPlayHiddenReleasesItem, MarketsPlayHiddenReleasesCoordinator,
                    MarketsPlayHiddenReleasesRoute, &D::makeHiddenReleasesDIContainer>,
     .listActions = hiddenReleasesActions,
     .wizard = {.edits = true},
     .movements = cancelled},
};
// In the kinds' order, and each row says how the list opens its markets.
constexpr bool marketsKindRowsComplete() {
    for (std::size_t i = 0; i < std::size(marketsKindRows); ++i) {
        if (toRaw(marketsKindRows[i].type) != static_cast<std::int64_t>(i) + 1) return false;
        if (!marketsKindRows[i].play.open) return false;
    }
    return true;
}
static_assert(std::size(marketsKindRows) == marketsTypeCount && marketsKindRowsComplete(),
              "one row per kind, in the kinds' order, each with its opening");

// What a value outside the kinds reads as: no guide, no wizard, closed only, and an opening that fails.
constexpr MarketsKindRow noKindRow{.type = markets_type_rows::noKind.type,
                                   .createType = C::quotation,
                                   .recoveries = R::none,
                                   .play = {.open = openDraft},
                                   .listActions = closed,
                                   .wizard = {},
                                   .movements = kept};

} // namespace

const MarketsKindRow& marketsKind(MarketsType type) {
    // A value outside the kinds is made only by a cast: a fault of the caller's. It reads as a kind with no
    // data, never opened nor offered, not as another kind's row.
    const auto raw = toRaw(type);
    const bool known = raw >= 1 && raw <= static_cast<std::int64_t>(marketsTypeCount);
    assert(known && "a markets kind outside the kinds");
    return known ? marketsKindRows[raw - 1] : noKindRow;
}

rx::Observable<fnd::Result<MarketsPlayRoute>> openMarket(MarketsType type, const std::string& id, const std::string& division) {
    const auto& row = marketsKind(type);
    const auto kind = row.type;
    return row.play.open(id, division).map([kind](const fnd::Result<std::shared_ptr<const MarketsPlayItem>>& answer) {
        return answer.map([kind](const std::shared_ptr<const MarketsPlayItem>& item) { return MarketsPlayRoute{kind, item}; });
    });
}

} // namespace drovo
