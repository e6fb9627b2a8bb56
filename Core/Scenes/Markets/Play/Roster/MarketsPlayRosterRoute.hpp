/*
 * Describes a navigation target as a single value: a kind plus the payload that kind needs. Static
 * factories build the routes, each filling only its own payload and leaving the other fields at
 * their defaults. Whoever handles a route should therefore look at the kind first and read only
 * the fields that belong to it.
 */
#pragma once
// The destinations of the roster market's screens: a team's operations, the
// purchase and release carts over the lists' very selections, a team's or
// player's movements, the roster-import page, a popup and the home (main).
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>

#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

class PopupViewModel;

using MarketsPlayRosterPurchaseSelection = std::unordered_set<MarketsPlayGenericFreeAgent>;
using MarketsPlayRosterReleaseSelection = std::unordered_set<MarketsPlayReleasablePlayer>;

// The base receives this struct as its own template argument, so it can work with the concrete
// route type without virtual calls.
struct MarketsPlayRosterRoute
    : MarketsPlayMovementRouteCases<MarketsPlayRosterRoute, std::optional<MarketsPlayMovementsResponse>,
                                    MarketsPlayMovementsListType> {
    enum class Kind { operations, cart, release, teamDetail, playerDetail, importWebView, popup, main };
    // The default makes a value-initialised route the home, which main() relies on when it returns
    // {}.
    Kind kind = Kind::main;
    // Stays 0 on routes whose factory takes no team, so 0 alone does not identify a team.
    std::int64_t teamId = 0;
    // Optional because only cart() below fills it; check it before dereferencing on a route of
    // another kind.
    std::optional<rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection>> purchaseSelection;
    std::optional<rx::BehaviorRelay<MarketsPlayRosterReleaseSelection>> releaseSelection;
    std::optional<fnd::URL> url;
    std::shared_ptr<PopupViewModel> popupModel;

    static MarketsPlayRosterRoute main() { return {}; }
    static MarketsPlayRosterRoute operations(std::int64_t teamId) {
        auto r = make(Kind::operations);
        r.teamId = teamId;
        return r;
    }
    // Takes the relay and not the set inside it, so the cart edits the selection the list is
    // showing.
    static MarketsPlayRosterRoute cart(rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selection, std::int64_t teamId) {
        auto r = make(Kind::cart);
        r.purchaseSelection = std::move(selection);
        r.teamId = teamId;
        return r;
    }
    static MarketsPlayRosterRoute release(rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selection,
                                          std::int64_t teamId) {
        auto r = make(Kind::release);
        r.releaseSelection = std::move(selection);
        r.teamId = teamId;
        return r;
    }
    static MarketsPlayRosterRoute importWebView(fnd::URL url) {
        auto r = make(Kind::importWebView);
        r.url = std::move(url);
        return r;
    }
    // The model is shared, so it lives at least as long as a route that refers to it.
    static MarketsPlayRosterRoute popup(std::shared_ptr<PopupViewModel> model) {
        auto r = make(Kind::popup);
        r.popupModel = std::move(model);
        return r;
    }

private:
    // Common start of the factories that carry a payload. For example, operations(7) ends with
    // kind operations and teamId 7, while both selections and the url are empty and popupModel is
    // null.
    static MarketsPlayRosterRoute make(Kind kind) {
        MarketsPlayRosterRoute r;
        r.kind = kind;
        return r;
    }
};

} // namespace drovo
