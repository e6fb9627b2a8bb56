#pragma once
// The carts whose rows take a typed amount per player (the roster market's
// purchase and release carts, the standard market's release cart): the
// roster info they keep, what a kind says of its players, and the rules
// binding rows, summary, button and confirm over the market cart's outputs.
// Included by .cpp files only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartConfirm.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketInfo.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// What the carts keep besides the market cart's outputs: the latest roster
// info and whether a request runs (the button's rule reads it).
struct MarketsRosterCartRoster {
    rx::BehaviorRelay<std::optional<MarketsPlayRosterMarketInfo>> info{std::nullopt};
    rx::BehaviorRelay<bool> inFlight{false};
};

inline std::optional<std::int64_t> marketsRosterValue(const MarketsPlayRosterCartValues& values, std::int64_t id) {
    auto found = values.find(id);
    return found == values.end() ? std::nullopt : found->second;
}

inline bool marketsRosterIsComplete(const std::vector<std::int64_t>& ids, const MarketsPlayRosterCartValues& values) {
    return std::all_of(ids.begin(), ids.end(), [&](std::int64_t id) { return marketsRosterValue(values, id).has_value(); });
}

inline std::int64_t marketsRosterSpent(const std::vector<std::int64_t>& ids, const MarketsPlayRosterCartValues& values) {
    std::int64_t sum = 0;
    for (auto id : ids) sum += marketsRosterValue(values, id).value_or(0);
    return sum;
}

// a[i] + sign * b[i], as long as the shorter list: a cart's players per role added to or taken from a roster's.
inline std::vector<std::int64_t> marketsRosterElementwise(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b,
                                                          int sign) {
    std::vector<std::int64_t> out;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) out.push_back(a[i] + sign * b[i]);
    return out;
}

// A row's actions on a cart of typed amounts: take the player (`id(player)`
// is his) out of the selection, or change his amount.
template <class Player, class Id>
void marketsPlayKindBindAmountActions(const MarketsPlayRosterPurchaseCartActionRelay& actions,
                                      rx::BehaviorRelay<std::unordered_set<Player>> selected,
                                      rx::BehaviorRelay<MarketsPlayRosterCartValues> values, Id id, rx::DisposeBag& bag) {
    using A = MarketsPlayRosterPurchaseCartActions;
    actions->asObservable()
        .subscribe([selected, values, id](const A& action) {
            if (action.kind == A::Kind::removePlayer) {
                auto chosen = selected.value();
                std::erase_if(chosen, [&](const Player& p) { return id(p) == action.playerId; });
                selected.accept(std::move(chosen));
                return;
            }
            auto current = values.value();
            current[action.playerId] = action.value;
            values.accept(std::move(current));
        })
        .disposed(bag);
}

// What one cart says of its players; the rest of a cart is the same for all.
template <class Player>
struct MarketsRosterCartKind {
    using Selection = std::unordered_set<Player>;
    std::function<std::int64_t(const Player&)> id;
    // The rows' order, and the row of a player with the amount typed for him.
    std::function<std::string(const Player&)> name;
    std::function<MarketsPlayRosterPurchaseCartCellViewModel(const Player&, std::optional<std::int64_t>)> row;
    std::function<std::vector<MarketsPlayerRole>(const Player&)> roles;
    // The strip with the cart in it: the cart's players per role, and the amounts typed.
    std::function<MarketsPlaySummaryViewModel(const MarketsPlayRosterMarketInfo&, const Selection&,
                                              const std::vector<std::vector<MarketsPlayerRole>>& roles, std::int64_t spent)>
        summary;
    std::string emptyText;
    std::function<rx::Observable<fnd::VoidResult>(const Selection&, const MarketsPlayRosterCartValues&)> send;
};

// A cart's rules over its selection and amounts: a row's actions (take the
// player out, or change his amount), the rows by name and the empty state,
// the summary and the enabled flag once the roster info is known, and the
// confirming taps: one request at a time (a tap while one runs, or with an
// empty cart, is ignored); a failure keeps cart and values, a success reloads
// the roster info (through `refreshInfo`) and empties the cart. `canSend` may turn
// a tap down first. The roster info is the kind's to load into `roster`.
template <class Player, class Outputs>
void marketsRosterBindCart(const MarketsRosterCartKind<Player>& kind, std::shared_ptr<Outputs> outputs,
                           std::shared_ptr<MarketsRosterCartRoster> roster,
                           rx::BehaviorRelay<std::unordered_set<Player>> selected,
                           rx::BehaviorRelay<MarketsPlayRosterCartValues> values,
                           const MarketsPlayRosterPurchaseCartActionRelay& actions, const rx::PublishRelay<rx::Void>& taps,
                           const rx::PublishRelay<rx::Void>& refreshInfo,
                           std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> teams, rx::DisposeBag& bag,
                           std::function<bool()> canSend) {
    using Selection = std::unordered_set<Player>;
    marketsPlayKindBindAmountActions<Player>(actions, selected, values, kind.id, bag);

    rx::combineLatest(selected.asObservable(), values.asObservable())
        .subscribe([kind, outputs](const std::tuple<Selection, MarketsPlayRosterCartValues>& input) {
            const auto& [selection, amounts] = input;
            std::vector<Player> players(selection.begin(), selection.end());
            std::stable_sort(players.begin(), players.end(),
                             [&](const Player& a, const Player& b) { return kind.name(a) < kind.name(b); });
            std::vector<MarketsPlayRosterPurchaseCartCellViewModel> rows;
            for (const auto& player : players) rows.push_back(kind.row(player, marketsRosterValue(amounts, kind.id(player))));
            outputs->rows.accept(rows);
            outputs->empty.accept(selection.empty() ? MarketsPlayEmptyViewModel{kind.emptyText, "markets_placeholder_cart", false}
                                                    : MarketsPlayEmptyViewModel{"", "", true});
        })
        .disposed(bag);

    rx::combineLatest(selected.asObservable(), values.asObservable(), roster->info.asObservable(),
                      roster->inFlight.asObservable())
        .subscribe([kind, outputs](const std::tuple<Selection, MarketsPlayRosterCartValues,
                                                    std::optional<MarketsPlayRosterMarketInfo>, bool>& input) {
            const auto& [selection, amounts, info, inFlight] = input;
            if (!info) return;
            std::vector<std::int64_t> ids;
            std::vector<std::vector<MarketsPlayerRole>> roles;
            for (const auto& player : selection) {
                ids.push_back(kind.id(player));
                roles.push_back(kind.roles(player));
            }
            const auto summary = kind.summary(*info, selection, roles, marketsRosterSpent(ids, amounts));
            outputs->summary.accept(summary);
            outputs->enabled.accept(!inFlight && !selection.empty() && marketsRosterIsComplete(ids, amounts) &&
                                    !summary.rosterSummaryViewModel.hasPlayersError);
        })
        .disposed(bag);

    auto send = kind.send;
    marketsPlayBindCartConfirm<fnd::VoidResult>(
        taps, outputs,
        [roster, selected, values, send] {
            roster->inFlight.accept(true);
            return send(selected.value(), values.value());
        },
        [roster] { roster->inFlight.accept(false); },
        [roster, selected, refreshInfo](const fnd::VoidResult&) {
            roster->inFlight.accept(false);
            refreshInfo.accept(rx::Void{});
            selected.accept(std::unordered_set<Player>{});
        },
        teams, bag, std::move(canSend));
}

} // namespace drovo
