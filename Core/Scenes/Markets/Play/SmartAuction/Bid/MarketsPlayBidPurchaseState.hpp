#pragma once
// The state behind a bid market's free agents tab (the smart auction's
// "Apri", the sealed bid's "Crea"), written once for both kinds. Included by
// their view models' .cpp files only.
//
// `Kind` derives from it and brings what differs:
//   - `static KindState stateOf(const Item&)`, the tab's state for an item;
//   - `static MarketsPlayEmptyViewModel emptyViewModelOf(KindState, bool isOtherDivision, bool isListEmpty)`;
//   - `loadList(const Item&)`, which hands the rows' players to `listLoaded`;
//   - `open(row)`, the road from a tapped row, and `created(result)`, the outcome of that road;
//   - optionally `decorate(row)`, which marks a row the kind's own way;
//   - `waitsForScreen`: before the tab has said whether it is on screen a
//     refresh stops before the loading overlay (true), or hides it (false);
//   - `reloadsOnNewItem`: a new item in the relay (the hub's reload) reloads
//     the tab once it has been shown.
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseController.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

template <class Kind, class Owner, class Item, class KindState, class Router, class ResultRelay>
struct MarketsPlayBidPurchaseState : MarketsPlayBidPurchaseKindChannels<KindState, ResultRelay>, MarketsPlayRequests<Kind> {
    using Toast = MarketsPlayBidPurchaseViewModel::Toast;
    using Channels = MarketsPlayBidPurchaseKindChannels<KindState, ResultRelay>;
    using Channels::areFiltersHidden, Channels::createResultRelay, Channels::dataSource, Channels::emptyViewModel,
        Channels::isOnScreen, Channels::refreshData, Channels::selectedCell, Channels::showActivityIndicator, Channels::state;

    Owner* owner = nullptr;
    Router router;

    std::optional<bool> onScreen;
    bool started = false;
    std::optional<KindState> lastState;
    bool hasList = false, hasActions = false, isListEmpty = false;
    std::int64_t credits = 0;
    rx::SerialDisposable rosterRequest, listRequest, openRequest;
    rx::DisposeBag disposeBag;

    ~MarketsPlayBidPurchaseState() {
        for (auto* d : {&rosterRequest, &listRequest, &openRequest}) d->dispose();
    }

    Kind& kind() { return static_cast<Kind&>(*this); }
    bool isVelandra() const { return owner->leagueRepository->leagueType() == LeagueType::velandra; }

    // Once, from the owner's constructor, with the state held by the owner.
    void bind(Owner* model, Router strong) {
        owner = model;
        router = std::move(strong);
        const bool velandra = isVelandra();
        owner->itemRelay.asObservable()
            .subscribe(kind().whileAlive([velandra](Kind& self, const Item& item) {
                self.credits = item.remainingCredits;
                self.summary.onNext(MarketsPlaySummaryViewModel(item.remainingCredits, item.rosterOptions, velandra, {}));
                if (Kind::reloadsOnNewItem && self.started) self.refresh();
            }))
            .disposed(disposeBag);
        isOnScreen.subscribe(kind().whileAlive([](Kind& self, bool shown) { self.onScreen = shown; })).disposed(disposeBag);
        refreshData.subscribe(kind().whileAlive([](Kind& self, rx::Void) { self.refresh(); })).disposed(disposeBag);
        selectedCell
            .subscribe(kind().whileAlive([](Kind& self, const MarketsPlayGenericPurchaseCellViewModel& row) { self.open(row); }))
            .disposed(disposeBag);
        createResultRelay.subscribe(kind().whileAlive([](Kind& self, const auto& result) { self.created(result); }))
            .disposed(disposeBag);
        owner->filterViewModel->actionsRelay()
            .subscribe(kind().whileAlive([](Kind& self, const MarketsPlayFreeAgentsFilterViewModel::Batch& batch) {
                self.owner->filter->apply(batch);
                self.hasActions = true;
                self.rebuild();
            }))
            .disposed(disposeBag);
    }

    void publishEmpty() {
        if (!lastState) return;
        const auto item = owner->itemRelay.value();
        emptyViewModel.onNext(
            Kind::emptyViewModelOf(*lastState, owner->userRepository->isOtherDivision(item), hasList && isListEmpty));
    }

    void refresh() {
        started = true;
        const auto item = owner->itemRelay.value();
        const KindState current = Kind::stateOf(item);
        lastState = current;
        state.onNext(current);
        areFiltersHidden.onNext(current != KindState::running);
        publishEmpty();
        if (Kind::waitsForScreen && !onScreen) return;
        if (current != KindState::running || !onScreen.value_or(false)) {
            showActivityIndicator.onNext(false);
            return;
        }
        showActivityIndicator.onNext(true);
        this->request(
            rosterRequest, marketsPlayKindBidRosterInfo(*owner->useCase->rosterRepository),
            [](Kind& self, const std::optional<MarketsPlayRosterInfo>& info) {
                self.rosterInfo.onNext(info);
                if (!info) return;
                self.credits = info->availableCredits;
                auto options = self.owner->itemRelay.value().rosterOptions;
                options.playersPerRole = info->playersInRole;
                self.summary.onNext(MarketsPlaySummaryViewModel(info->availableCredits, options, self.isVelandra(), {}));
            });
        kind().loadList(item);
    }

    // The kind's list answer: the players of the rows, or none after a failure (the rows shown stay).
    void listLoaded(std::optional<std::vector<MarketsPlayGenericFreeAgent>> players) {
        if (!players) return showActivityIndicator.onNext(false);
        owner->filter->update(std::move(*players));
        hasList = true;
        rebuild();
    }

    void decorate(MarketsPlayGenericPurchaseCellViewModel&) const {}

    void rebuild() {
        if (!hasList || !hasActions) return;
        const auto& filter = *owner->filter;
        const bool velandra = isVelandra();
        const auto limit = owner->leagueRepository->underLimit();
        std::vector<MarketsPlayGenericPurchaseCellViewModel> rows;
        for (const auto& player : filter.searchedPlayers())
            kind().decorate(rows.emplace_back(player, velandra, filter.currentSorting(), filter.defaultSorting(), limit));
        isListEmpty = rows.empty();
        dataSource.onNext(std::move(rows));
        showActivityIndicator.onNext(false);
        publishEmpty();
    }
};

// A bid kind's free agents tab over its container's item and repositories:
// the filter sorted by XEVp and the bid markets' bar.
template <class Controller, class Container, class UseCase, class Router>
std::shared_ptr<Controller> marketsPlayBidPurchaseTab(const Container& c, std::shared_ptr<UseCase> useCase, Router router) {
    using ViewModel = typename std::remove_cvref_t<decltype(Controller::viewModel)>::element_type;
    return std::make_shared<Controller>(
        std::make_shared<ViewModel>(c.relay, c.leagueRepository, c.userRepository, std::move(useCase),
                                    std::make_shared<MarketsPlayFreeAgentsFilter>(c.leagueRepository->leagueType(),
                                                                                  MarketsPlayFreeAgentsSortingCriteria::xevp),
                                    makeMarketsPlayBidFreeAgentsFilterViewModel(*c.leagueRepository), std::move(router)));
}

} // namespace drovo
