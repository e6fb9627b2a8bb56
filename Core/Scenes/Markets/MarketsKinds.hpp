#pragma once
// What the markets feature does with each kind, one row a kind (MarketsKinds.cpp): the wizard's item
// it edits, the release recoveries and the guide its wizard offers, and how the list opens and plays one of
// its markets. The
// data other features read too (icon, names, path word, analytics codes) stand in MarketsType's table.
#include <memory>
#include <optional>
#include <string>

#include "Core/Helper/RequiredField.hpp"
#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace fnd {
template <typename T>
class Result;
}
namespace ui {
class Transition;
class ViewController;
} // namespace ui

namespace drovo {

class MarketsPlayDIContainer;
struct MarketsPlayItem;
struct MarketsPlayRoute;
enum class MarketsCreateItemType;

// Which recovery rules a kind's wizard offers for released players.
enum class MarketsCreateRecoveries {
    standard,       // the standard market's own codes
    quotation,      // the quotation market's own codes
    trades,         // the trades' own codes
    auction,        // the generic percentages, of the purchase or the XEV (auctions and sealed bids)
    hiddenReleases, // the generic percentages, of the purchase by default
    none,           // the generic ones, at nothing by default (kinds the wizard does not create)
};

// How the markets list plays one of the kind's markets.
struct MarketsKindPlay {
    // Asks for the market's item and answers it as the kind's play item, or the failure the list toasts
    // (the kinds not played in the app).
    rx::Observable<fnd::Result<std::shared_ptr<const MarketsPlayItem>>> (*open)(const std::string& id,
                                                                                const std::string& division) = nullptr;
    // Opens the kind's screens on its item: the kind's coordinator on the root's stack over the container made
    // for the item. None for the kinds not played in the app.
    ui::Transition (*handOver)(const MarketsPlayItem& item, const std::shared_ptr<ui::ViewController>& root,
                               const MarketsPlayDIContainer& container) = nullptr;
};

// How the markets list offers a running market's actions: closed only, unless a row says otherwise.
struct MarketsKindListActions {
    bool pausable = false;    // paused and restarted by the administrator
    bool cancellable = false; // cancelled as well as closed
    const char* closeTitleKey = "markets.cell_close_action.title";
    const char* closeIcon = "power";
    const char* closeMessageKey = "popup.message_close";
    const char* cancelMessageKey = ""; // "" for none
};

// What the wizard does with a kind.
struct MarketsKindWizard {
    // It has a kind of its own for it (not the draft and the administrator's market, made and modified
    // as quotation items, whose item still tells its own kind).
    bool edits = false;
    // Its amounts are picked on sliders.
    bool sliders = false;
    // It asks for an ending date.
    bool endingDate = false;
};

// What a kind's movements lists do.
struct MarketsKindMovements {
    bool log = false;          // a log: never cancelled, always timed, with its own empty texts
    bool details = false;      // a closed movement opens its detail
    bool adminCancels = false; // the administrator cancels a movement of a running market
};

// Every row names its kind, its wizard's item and its recoveries: a row that leaves one out does not compile.
struct MarketsKindRow {
    RequiredField<MarketsType> type;
    // The wizard's item: the quotation item for the kinds the wizard does not create.
    RequiredField<MarketsCreateItemType> createType;
    RequiredField<MarketsCreateRecoveries> recoveries;
    // The configuration's key of the wizard's guide page; none for the kinds without a guide.
    std::optional<ConfigurationKey> guideKey;
    MarketsKindPlay play;
    MarketsKindListActions listActions;
    MarketsKindWizard wizard;
    MarketsKindMovements movements;
    // The key of the roster rules' note of a role's winning bids; "" where the kind has none.
    const char* winningRosterRuleKey = "";
};

CORE_EXPORT const MarketsKindRow& marketsKind(MarketsType type);

// Asks for the market's item and answers the route to its kind's screens, the route's kind the row's; or
// the failure the list toasts.
CORE_EXPORT rx::Observable<fnd::Result<MarketsPlayRoute>> openMarket(MarketsType type, const std::string& id,
                                                                     const std::string& division);

} // namespace drovo
