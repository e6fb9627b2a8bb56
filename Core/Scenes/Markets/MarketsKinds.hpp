#pragma once
// What the markets feature does with each kind, one row a kind (MarketsKinds.cpp): the wizard's item
// it edits, the release recoveries and the guide its wizard offers, and how the list opens one of its markets. The
// data other features read too (icon, names, path word, analytics codes) stand in MarketsType's table.
#include <optional>
#include <string>

#include "Core/Manager/ConfigurationKey.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace fnd {
template <typename T>
class Result;
}

namespace drovo {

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

// How the markets list offers a running market's actions.
struct MarketsKindListActions {
    bool pausable;    // paused and restarted by the administrator
    bool cancellable; // cancelled as well as closed
    const char* closeTitleKey;
    const char* closeIcon;
    const char* closeMessageKey;
    const char* cancelMessageKey; // "" for none
};

// What a kind's movements lists do.
struct MarketsKindMovements {
    bool log;          // a log: never cancelled, always timed, with its own empty texts
    bool details;      // a closed movement opens its detail
    bool adminCancels; // the administrator cancels a movement of a running market
};

struct MarketsKindRow {
    MarketsType type;
    // The wizard's item: the quotation item for the kinds the wizard does not create.
    MarketsCreateItemType createType;
    MarketsCreateRecoveries recoveries;
    // The configuration's key of the wizard's guide page; none for the kinds without a guide.
    std::optional<ConfigurationKey> guideKey;
    // Asks for the market's item and answers the route to its screens, or the failure the list toasts
    // (the kinds not played in the app).
    rx::Observable<fnd::Result<MarketsPlayRoute>> (*open)(const std::string& id, const std::string& division);
    MarketsKindListActions listActions;
    // The wizard has a kind of its own for it (not the draft and the administrator's market, made and
    // modified as quotation items, whose item still tells its own kind).
    bool wizardEdits;
    // Its wizard's amounts are picked on a slider.
    bool wizardSliders;
    // Its wizard asks for an ending date.
    bool wizardEndingDate;
    MarketsKindMovements movements;
    // The key of the roster rules' note of a role's winning bids; "" where the kind has none.
    const char* winningRosterRuleKey;
};

CORE_EXPORT const MarketsKindRow& marketsKind(MarketsType type);

} // namespace drovo
