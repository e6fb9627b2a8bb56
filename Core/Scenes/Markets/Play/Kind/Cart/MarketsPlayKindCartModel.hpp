#pragma once
// What every cart's model publishes (the quotation and standard purchase
// carts, the standard release cart), each replaying its latest value: the
// rows, the empty state, the confirm button, the overlay (from the first tap
// on: its hide answers a show), the summary (nothing until the kind writes
// one) and the toasts. The kind's model derives from it and writes the
// outputs; a change runs one request at a time (`isSending`).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

// A cart's toast: a success, or the markets error of a failed change.
struct MarketsPlayQuotationCartToast {
    ToastView::ToastType type = ToastView::ToastType::marketsSuccess;
    std::string text;
};

template <class Row>
class MarketsPlayKindCartModel {
public:
    using Rows = std::vector<Row>;

    struct Outputs {
        explicit Outputs(bool enabledAtStart) : enabled(enabledAtStart) {}
        rx::BehaviorRelay<Rows> rows{Rows{}};
        rx::BehaviorRelay<MarketsPlayEmptyViewModel> empty{MarketsPlayEmptyViewModel{}};
        rx::BehaviorRelay<bool> enabled;
        rx::BehaviorRelay<bool> overlay{false};
        rx::BehaviorRelay<std::optional<MarketsPlaySummaryViewModel>> summary{std::nullopt};
        rx::PublishRelay<MarketsPlayQuotationCartToast> toasts;
        bool isSending = false;
        // The teams' refreshes after a change, whose outcome nobody reads.
        rx::DisposeBag refreshes;
        // The roster carts' timing: the overlay says it is hidden as soon as
        // it is watched, and the overlay and the toasts reach the main thread
        // through its queue.
        bool overlayFromStart = false;
        bool feedbackOnMain = false;
    };

    explicit MarketsPlayKindCartModel(bool enabledAtStart) : outputs_(std::make_shared<Outputs>(enabledAtStart)) {}

    rx::Observable<Rows> dataSource() const { return outputs_->rows.asObservable().observeOn(rx::MainScheduler::instance()); }
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const {
        return outputs_->empty.asObservable().observeOn(rx::MainScheduler::instance());
    }
    rx::Observable<bool> isButtonEnabled() const {
        return outputs_->enabled.asObservable().observeOn(rx::MainScheduler::instance());
    }
    rx::Observable<bool> showActivityIndicator() const {
        return onMainIfAsked(outputs_->overlay.asObservable().skip(outputs_->overlayFromStart ? 0 : 1));
    }
    rx::Observable<MarketsPlaySummaryViewModel> summaryViewModel() const {
        return outputs_->summary.asObservable().unwrap().observeOn(rx::MainScheduler::instance());
    }
    rx::Observable<MarketsPlayQuotationCartToast> toastMessage() const { return onMainIfAsked(outputs_->toasts.asObservable()); }

protected:
    const std::shared_ptr<Outputs> outputs_;

private:
    template <class T>
    rx::Observable<T> onMainIfAsked(const rx::Observable<T>& source) const {
        return outputs_->feedbackOnMain ? source.observeOn(rx::MainScheduler::instance()) : source;
    }
};

class MarketsPlayRefreshFantaTeamsUseCase;

// A purchase cart's model over the purchase tab's very selection (the
// quotation and standard carts): the item, the selection and the cart's
// repository it was made with, its confirming taps, and the league's teams
// refreshed after a purchase. The button starts enabled.
template <class Row, class Item, class Selection, class Repository>
class MarketsPlayKindPurchaseCartModel : public MarketsPlayKindCartModel<Row> {
public:
    MarketsPlayKindPurchaseCartModel(rx::BehaviorRelay<Item> relay, bool velandra, rx::BehaviorRelay<Selection> selection,
                                     std::shared_ptr<Repository> cartRepository,
                                     std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase)
        : MarketsPlayKindCartModel<Row>(true),
          isVelandra(velandra),
          itemRelay(std::move(relay)),
          repository(std::move(cartRepository)),
          selectedPlayers(std::move(selection)),
          refreshTeams_(std::move(refreshTeamsUseCase)) {}

    // Input.
    const rx::PublishRelay<rx::Void> purchaseButtonTapped;

    const bool isVelandra;
    const rx::BehaviorRelay<Item> itemRelay;
    const std::shared_ptr<Repository> repository;
    const rx::BehaviorRelay<Selection> selectedPlayers;

protected:
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeams_;
    rx::DisposeBag disposeBag_;
};

// Per role, the players of a cart, `roles(player, isVelandra)` giving a
// player's: the four classic roles, or goalkeepers (a Velandra "Por") and
// movement players (everyone else).
template <class Players, class Roles>
std::vector<std::int64_t> marketsPlayCartPerRole(const Players& players, bool isVelandra, Roles roles) {
    using R = MarketsPlayerRole;
    auto holds = [](const std::vector<R>& own, R role) { return std::find(own.begin(), own.end(), role) != own.end(); };
    if (isVelandra) {
        std::int64_t keepers = 0;
        for (const auto& player : players) keepers += holds(roles(player, true), R::Por) ? 1 : 0;
        return {keepers, static_cast<std::int64_t>(players.size()) - keepers};
    }
    std::vector<std::int64_t> counts(4, 0);
    const R order[] = {R::Portiere, R::Difensore, R::Centrocampista, R::Attaccante};
    for (const auto& player : players) {
        const auto own = roles(player, false);
        for (std::size_t i = 0; i < 4; ++i) counts[i] += holds(own, order[i]) ? 1 : 0;
    }
    return counts;
}

inline std::vector<MarketsPlayerRole> marketsPlayFreeAgentRoles(const MarketsPlayGenericFreeAgent& player, bool isVelandra) {
    return isVelandra ? player.velandraRoles : player.classicRoles;
}

} // namespace drovo
