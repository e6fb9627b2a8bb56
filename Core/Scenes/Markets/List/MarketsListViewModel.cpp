/*
 * Turns the repository's items, loading flag and error into table sections, and taps into server
 * requests or routes. Input arrives through relays; the constructor wires them into streams whose
 * results feed the sections, the busy overlay and the toasts. Cell actions enter at
 * cellActionRelay and split into modify, which fetches a market and opens the wizard, and the
 * rest, which go through sendAction to the action use case and reload the list on success. The use
 * case, its confirmation popup and the repositories that send the requests follow after the view
 * model.
 */
#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"

#include <algorithm>
#include <functional>
#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Network/UnsettledWrite.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItemType.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Core/Scenes/Markets/MarketsKinds.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/View/Components/Popups/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"

namespace drovo {

namespace {

MarketsListToast marketsListFailureToast(const fnd::Error& error) {
    return std::make_pair(error.localizedDescription(), ToastView::ToastType::marketsError);
}

// The latest event's request on the use case while it lives (none after), shared by its subscribers.
template <class Result, class UseCase, class Event, class Request>
rx::Observable<Result> marketsListLatest(const rx::Observable<Event>& events, std::weak_ptr<UseCase> useCase, Request request) {
    // A new event drops the answer still awaited for the one before. Without share, each
    // subscriber would send its own request: modifyResults alone has three, the subscription that
    // opens the wizard, the overlay and the toast.
    return events
        .flatMapLatest([useCase, request](const Event& event) {
            auto held = useCase.lock();
            if (!held) return rx::Observable<Result>::empty();
            return request(*held, event);
        })
        .share();
}

} // namespace

// Owned by the view model; the streams refer to it through weak pointers, since its own disposeBag
// holds their subscriptions and a strong reference from them would keep it alive for ever.
struct MarketsListViewModel::Impl {
    std::shared_ptr<MarketsListRepository> repository;
    std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<MarketsListCellActionUseCase> cellActionUseCase;
    std::shared_ptr<MarketsListPlayUseCase> playUseCase;
    bool isShowingDivisionSelector = false;

    rx::PublishRelay<MarketsListCellActionEvent> cellActionRelay;
    // The actions that go to the server, after any settle they wait for.
    rx::PublishRelay<MarketsListCellActionEvent> sendAction;
    // An action whose reply never came, until the server's list says whether it was done.
    UnsettledWrite actionWrite;
    // Means something only while actionWrite is unsettled, so it is compared after isUnsettled has
    // been asked.
    MarketsListCellActionEvent unsettledAction;
    // Set by the first repeated tap and cleared when the read settles, so the overlay is asked for
    // once per wait however often the user taps.
    bool actionTapWaiting = false;
    rx::Disposable settleRead;
    // Outcomes found by the read; merged with the direct replies, so reload, overlay and toast
    // treat both alike.
    rx::PublishRelay<fnd::VoidResult> settledActions;
    std::weak_ptr<Impl> self;

    // After a failed action: true when the server may hold it and the read can tell.
    bool settleAction(const MarketsListCellActionEvent& event, const fnd::Error& error) {
        // False lets the failure go on to the user at once, as the read cannot tell the outcome of
        // a cancel or a delete.
        if (!MarketsListCellActionUseCase::canTellHeld(event.first)) return false;
        std::weak_ptr<Impl> weak = self;
        UnsettledWrite::Read read = [weak, event](std::function<void(UnsettledWrite::Found)> found) {
            auto impl = weak.lock();
            if (!impl) return;
            // At most one read runs; a newer one takes the place of the older, whose answer is
            // then ignored.
            impl->settleRead.dispose();
            impl->settleRead = MarketsListCellActionUseCase::isHeld(event.first, event.second)
                                   .take(1)
                                   .subscribe([found](const fnd::Result<bool>& held) {
                                       // A failed read proves nothing about the action, so it is
                                       // kept apart from notDone: only notDone lets a waiting tap
                                       // go.
                                       if (held.isFailure()) return found(UnsettledWrite::Found::noAnswer);
                                       found(held.value() ? UnsettledWrite::Found::done : UnsettledWrite::Found::notDone);
                                   });
        };
        // Publishes the outcome, except when tapGoes is set and a tap waited: that tap sends the
        // action again and brings its own result. The flag is cleared in every case, so the next
        // wait starts afresh.
        const auto settled = [weak](fnd::VoidResult result, bool tapGoes) {
            auto impl = weak.lock();
            if (!impl) return;
            // Not done with a tap waiting: the tap goes, in place of the failure.
            if (std::exchange(impl->actionTapWaiting, false) && tapGoes) return;
            impl->settledActions.accept(std::move(result));
        };
        // Three endings in turn: done counts as success although the reply was an error; the
        // second reports the error unless a waiting tap goes instead; the last reports it even
        // then.
        const bool unsettled =
            actionWrite.failed(error, std::move(read),
                               {[settled] { settled(fnd::Unit{}, false); }, [settled, error] { settled(error, true); },
                                [settled, error] { settled(error, false); }});
        if (unsettled) unsettledAction = event;
        return unsettled;
    }
    rx::PublishRelay<MarketsListCellViewModel> cellSelected;
    rx::BehaviorRelay<MarketsListDivisionSelectorItem> selectedDivision{MarketsListDivisionSelectorItem{}};
    rx::PublishRelay<rx::Void> refreshData;
    rx::PublishRelay<rx::Void> showActivityIndicator;
    // A market's opening has started (before its result, even one given at once).
    rx::PublishRelay<rx::Void> playStarted;

    rx::Driver<std::vector<MarketsListSection>> data;
    rx::Driver<bool> isShowingActivityIndicator;
    rx::Driver<MarketsListToast> toastMessage;
    rx::DisposeBag disposeBag;

    std::vector<MarketsListSection> makeSections(const std::vector<MarketsListItem>& items, bool loading,
                                                 const std::optional<fnd::Error>& error) const;
};

// The tab decides first: expired markets have no menu, and scheduled ones ignore kind and status.
// For current markets the status and the kind's listActions decide. A running market of a kind
// both pausable and cancellable gets modify, pause, close: pausable is tested first, so cancel is
// not offered.
std::vector<MarketsListCellAction> MarketsListViewModel::actions(MarketsListType listType, const MarketsListItem& item) {
    using A = MarketsListCellAction;
    switch (listType) {
    case MarketsListType::expired: return {};
    case MarketsListType::scheduled: return {A::modifyMarket, A::deleteMarket};
    case MarketsListType::current: break;
    }
    const auto& kind = marketsKind(item.marketsType).listActions;
    const bool pausable = kind.pausable;
    switch (item.status) {
    case MarketsListItemStatus::running:
        if (pausable) return {A::modifyMarket, A::pauseMarket, A::closeMarket};
        if (kind.cancellable) return {A::modifyMarket, A::cancelMarket, A::closeMarket};
        return {A::modifyMarket, A::closeMarket};
    case MarketsListItemStatus::pausedByAdmin:
        if (pausable) return {A::modifyMarket, A::restartMarket, A::closeMarket};
        return {A::modifyMarket, A::closeMarket};
    case MarketsListItemStatus::pausedByMatchDay:
    case MarketsListItemStatus::pausedByAstaLive: break;
    }
    return {A::modifyMarket, A::closeMarket};
}

// Gives one section: the items in order, then at most one more row. With two markets that is three
// rows while loading or after an error and two otherwise; with none it is a blank list while
// loading, else one row with the error's message or the placeholder of the list type.
std::vector<MarketsListSection> MarketsListViewModel::Impl::makeSections(const std::vector<MarketsListItem>& items, bool loading,
                                                                         const std::optional<fnd::Error>& error) const {
    using Cell = MarketsListCellType;
    const MarketsListType listType = repository->listType();
    std::vector<MarketsListCellType> cells;
    // The menu handlers take a copy of the relay and not this object, so a menu still open on
    // screen does not keep the view model's state alive.
    const auto relay = cellActionRelay;
    for (const auto& item : items) {
        std::vector<ui::MenuAction> menu;
        // Copied into each handler: the action goes to the market the menu was built for, even if
        // the list has changed since.
        const MarketsListCellActionData target{item.division, item.id, item.marketsType, listType};
        for (auto action : MarketsListViewModel::actions(listType, item)) {
            menu.push_back({.title = title(action, item.marketsType),
                            .systemImageName = systemImageName(action, item.marketsType),
                            .isDestructive = isDestructive(action),
                            .handler = [relay, action, target] {
                                relay.accept({action, target});
                            }});
        }
        cells.push_back(Cell::with<Cell::Kind::item, &Cell::item>(
            MarketsListCellViewModel(item, listType == MarketsListType::current, std::move(menu))));
    }
    // Tested before the error, so a retry hides the error of the load before; the repository
    // clears that error only when a load succeeds.
    if (loading) {
        // A first page loading leaves the list blank.
        if (!items.empty()) cells.push_back(MarketsListCellType{});
    } else if (error) {
        cells.push_back(items.empty() ? Cell::with<Cell::Kind::empty, &Cell::empty>(MarketsCollectionEmptyCellViewModel{
                                            marketsErrorMessage(*error), "markets_placeholder_error"})
                                      : Cell::with<Cell::Kind::error, &Cell::error>(*error));
    } else if (items.empty()) {
        cells.push_back(Cell::with<Cell::Kind::empty, &Cell::empty>(MarketsCollectionEmptyCellViewModel::placeholder(listType)));
    }
    return {MarketsListSection{"", std::move(cells)}};
}

// The order matters at the end: the subscriptions to refreshData and then selectedDivision come
// last, because the latter starts the first load at once and the rest must be listening by then.
// The repositories and cellActionUseCase must not be null, as they are called here without a
// check.
MarketsListViewModel::MarketsListViewModel(std::shared_ptr<MarketsListRepository> repository,
                                           std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                           std::shared_ptr<MarketsUserRepository> userRepository,
                                           std::shared_ptr<MarketsListCellActionUseCase> cellActionUseCase,
                                           std::shared_ptr<MarketsListPlayUseCase> playUseCase)
    : impl_(std::make_shared<Impl>()) {
    auto& s = *impl_;
    s.self = impl_;
    s.repository = std::move(repository);
    s.leagueRepository = std::move(leagueRepository);
    s.cellActionUseCase = std::move(cellActionUseCase);
    s.playUseCase = std::move(playUseCase);

    // 1. The user's division first; the selector only for administrators of several divisions.
    s.selectedDivision.accept(MarketsListDivisionSelectorItem::of(s.leagueRepository->userDivision()));
    s.isShowingDivisionSelector = s.leagueRepository->hasMultipleDivisions() && userRepository->isAdmin();

    // 2. Content, rebuilt from the latest items, loading flag and error.
    std::weak_ptr<Impl> weak = impl_;
    // Nothing comes out before each of the three has given a value. Items and error replay their
    // latest but the loading flag does not, so the first sections follow the first start or end of
    // a load after the subscription.
    auto sections =
        rx::combineLatest(s.repository->itemsObservable(), s.repository->loadingObservable(), s.repository->errorObservable())
            .map([weak](const std::tuple<std::vector<MarketsListItem>, bool, std::optional<fnd::Error>>& t) {
                auto self = weak.lock();
                if (!self) return std::vector<MarketsListSection>{};
                return self->makeSections(std::get<0>(t), std::get<1>(t), std::get<2>(t));
            });
    s.data = sections.asDriver(std::vector<MarketsListSection>{});

    // 4. Modify: the latest action's record opens the wizard.
    auto useCase = s.cellActionUseCase;
    std::weak_ptr<MarketsListCellActionUseCase> weakUseCase = useCase;
    const auto isModify = [](const MarketsListCellActionEvent& e) { return e.first == MarketsListCellAction::modifyMarket; };
    auto modifyResults = marketsListLatest<MarketsCreateItemResult>(
        s.cellActionRelay.asObservable().filter(isModify), weakUseCase,
        [](MarketsListCellActionUseCase& u, const MarketsListCellActionEvent& e) { return u.getMarket(e.second); });
    s.disposeBag.insert(modifyResults.subscribe([weakUseCase, weak](const MarketsCreateItemResult& result) {
        auto u = weakUseCase.lock();
        auto self = weak.lock();
        if (!u || !self || result.isFailure()) return;
        u->openModify(result.value(), self->repository->listType());
    }));

    // 5. Other actions: the latest counts; a success reloads. A pause, restart or
    // close whose reply never came is settled by the division's current markets
    // read again (its outcome joins the results, a success reloading the list);
    // until then a new tap of the same action on the same market waits.
    auto sending = s.sendAction;
    s.disposeBag.insert(s.cellActionRelay.asObservable()
                            .filter([isModify](const MarketsListCellActionEvent& e) { return !isModify(e); })
                            .subscribe([weak, sending](const MarketsListCellActionEvent& e) {
                                auto self = weak.lock();
                                if (!self) return;
                                // With a pause of market "7" unsettled, a second pause of "7"
                                // waits, while a close of "7" or a pause of "8" goes out at once,
                                // since action and data must both match.
                                if (!self->actionWrite.isUnsettled() || self->unsettledAction != e) return sending.accept(e);
                                if (!self->actionTapWaiting) {
                                    self->actionTapWaiting = true;
                                    self->showActivityIndicator.accept(rx::Void{});
                                }
                                // Holds the relay and the event but not the state, which owns
                                // actionWrite; a strong reference would make a cycle.
                                self->actionWrite.send([sending, e] { sending.accept(e); });
                            }));
    auto rawResults = marketsListLatest<fnd::VoidResult>(
        s.sendAction.asObservable(), weakUseCase, [weak](MarketsListCellActionUseCase& u, const MarketsListCellActionEvent& e) {
            // The filter also acts: settleAction may start the read, and then the failure is held
            // back until settledActions brings the outcome. The share in marketsListLatest makes
            // this run once per result, not once per subscriber.
            return u.execute(e.first, e.second).filter([weak, e](const fnd::VoidResult& result) {
                auto self = weak.lock();
                return result.isSuccess() || !self || !self->settleAction(e, result.error());
            });
        });
    auto actionResults = rx::merge(rawResults, s.settledActions.asObservable()).share();
    auto refresh = s.refreshData;
    s.disposeBag.insert(actionResults.subscribe([refresh](const fnd::VoidResult& result) {
        if (result.isSuccess()) refresh.accept(rx::Void{});
    }));

    // 6. Opening a market: the latest tap's route opens the hub.
    auto play = s.playUseCase;
    std::weak_ptr<MarketsListPlayUseCase> weakPlay = play;
    auto playStarted = s.playStarted;
    auto playResults = marketsListLatest<MarketsPlayRouteResult>(
        s.cellSelected.asObservable(), weakPlay, [playStarted](MarketsListPlayUseCase& p, const MarketsListCellViewModel& cell) {
            playStarted.accept(rx::Void{});
            return p.repository->playRoute(cell.marketType, cell.id, cell.division);
        });
    s.disposeBag.insert(playResults.subscribe([weakPlay](const MarketsPlayRouteResult& result) {
        auto p = weakPlay.lock();
        if (!p || result.isFailure()) return;
        p->router.trigger(MarketsRoute::play(result.value()));
    }));

    // 7. The overlay. An opening shows it when it starts, so a result given
    // at once (a kind without a play module) still hides it after.
    auto toTrue = [](const auto&) { return true; };
    auto toFalse = [](const auto&) { return false; };
    // Only the end of a load is taken from the repository: the start of one, such as a next page,
    // does not raise the overlay. Callers that want it over a load ask for it themselves, as
    // selectList does. Each source that raises it needs a result stream here to lower it again.
    s.isShowingActivityIndicator =
        rx::merge(s.showActivityIndicator.asObservable().map(toTrue), useCase->showActivityIndicator().asObservable().map(toTrue),
                  s.playStarted.asObservable().map(toTrue),
                  s.repository->loadingObservable().filter([](bool loading) { return !loading; }).map(toFalse),
                  modifyResults.map(toFalse), actionResults.map(toFalse), playResults.map(toFalse))
            .asDriver(false);

    // 8. Toasts: action results, failed fetches and plays.
    s.toastMessage =
        rx::merge(actionResults.map([](const fnd::VoidResult& result) -> MarketsListToast {
            if (result.isFailure()) return marketsListFailureToast(result.error());
            return std::make_pair(localizedString("markets.toast_success_message"), ToastView::ToastType::marketsSuccess);
        }),
                  modifyResults.filter([](const MarketsCreateItemResult& r) { return r.isFailure(); })
                      .map([](const MarketsCreateItemResult& r) { return marketsListFailureToast(r.error()); }),
                  playResults.filter([](const MarketsPlayRouteResult& r) { return r.isFailure(); })
                      .map([](const MarketsPlayRouteResult& r) { return marketsListFailureToast(r.error()); }))
            .asDriver(MarketsListToast{});

    // 1.3 A reload asks the first page of the kind shown again.
    auto repositoryForRefresh = s.repository;
    // Subscribed before the division below: refreshData does not replay, so the first reload sent
    // from there would otherwise be lost.
    s.disposeBag.insert(s.refreshData.asObservable().subscribe(
        [repositoryForRefresh](const rx::Void&) { repositoryForRefresh->changeListType(repositoryForRefresh->listType()); }));
    // 1.4 Last: every division (the current one at once) sets the division, then reloads.
    s.disposeBag.insert(
        s.selectedDivision.asObservable().subscribe([repositoryForRefresh, refresh](const MarketsListDivisionSelectorItem& item) {
            // Set before the reload, whose request reads the division; the other way round the old
            // division's page would be asked.
            repositoryForRefresh->setCurrentDivision(item.value);
            refresh.accept(rx::Void{});
        }));
}

std::shared_ptr<MarketsListCellActionUseCase> MarketsListViewModel::cellActionUseCase() const { return impl_->cellActionUseCase; }
std::shared_ptr<MarketsLeagueRepository> MarketsListViewModel::leagueRepository() const { return impl_->leagueRepository; }
std::shared_ptr<MarketsListPlayUseCase> MarketsListViewModel::playUseCase() const { return impl_->playUseCase; }
std::shared_ptr<MarketsListRepository> MarketsListViewModel::repository() const { return impl_->repository; }

// Returned by value here and below; accepting an event on the copy reaches the subscriptions made
// in the constructor.
rx::PublishRelay<MarketsListCellActionEvent> MarketsListViewModel::cellActionRelay() const { return impl_->cellActionRelay; }
rx::PublishRelay<MarketsListCellViewModel> MarketsListViewModel::cellSelected() const { return impl_->cellSelected; }
rx::BehaviorRelay<MarketsListDivisionSelectorItem> MarketsListViewModel::selectedDivision() const {
    return impl_->selectedDivision;
}
rx::PublishRelay<rx::Void> MarketsListViewModel::refreshData() const { return impl_->refreshData; }
rx::PublishRelay<rx::Void> MarketsListViewModel::showActivityIndicator() const { return impl_->showActivityIndicator; }

// The overlay goes down when the repository reports the end of a load. If another type was still
// loading, its outdated answer reports none, so the overlay stays until the new type's page has
// come or failed.
void MarketsListViewModel::selectList(MarketsListType type) {
    impl_->showActivityIndicator.accept(rx::Void{});
    impl_->repository->changeListType(type);
}

void MarketsListViewModel::loadNextPage() { impl_->repository->loadNextPage(); }

rx::Driver<std::vector<MarketsListSection>> MarketsListViewModel::data() const { return impl_->data; }
rx::Observable<bool> MarketsListViewModel::isLoading() const { return impl_->repository->loadingObservable(); }
bool MarketsListViewModel::isShowingDivisionSelector() const { return impl_->isShowingDivisionSelector; }
rx::Driver<bool> MarketsListViewModel::isShowingActivityIndicator() const { return impl_->isShowingActivityIndicator; }
// Looks at the last row, where makeSections puts the loading one. Rows item, item, loading give
// true and item, item give false; a list without rows gives no value, so an observer keeps the one
// before.
rx::Observable<bool> MarketsListViewModel::isShowingLoader() const {
    return impl_->data.asObservable().compactMap([](const std::vector<MarketsListSection>& sections) -> std::optional<bool> {
        if (sections.empty() || sections.front().items.empty()) return std::nullopt;
        return sections.front().items.back().kind == MarketsListCellType::Kind::loading;
    });
}
rx::Driver<MarketsListToast> MarketsListViewModel::toastMessage() const { return impl_->toastMessage; }

MarketsListDivisionSelectorViewModel MarketsListViewModel::divisionSelectorViewModel() const {
    // Shares the relay, so a choice made in the selector runs the division subscription of the
    // constructor and reloads.
    MarketsListDivisionSelectorViewModel model{{}, impl_->selectedDivision};
    for (const auto& division : impl_->leagueRepository->divisions())
        model.items.push_back(MarketsListDivisionSelectorItem::of(division));
    return model;
}

// Only closing is worded by the market's kind; the same goes for its icon in systemImageName. The
// final return serves a value outside the enum.
std::string title(MarketsListCellAction action, MarketsType marketType) {
    switch (action) {
    case MarketsListCellAction::modifyMarket: return localizedString("markets.cell_modify_action.title");
    case MarketsListCellAction::restartMarket: return localizedString("markets.cell_restart_action.title");
    case MarketsListCellAction::pauseMarket: return localizedString("markets.cell_pause_action.title");
    case MarketsListCellAction::closeMarket: return localizedString(marketsKind(marketType).listActions.closeTitleKey);
    case MarketsListCellAction::cancelMarket: return localizedString("markets.cell_cancel_action.title");
    case MarketsListCellAction::deleteMarket: return localizedString("markets.cell_delete_action.title");
    }
    return {};
}

std::string systemImageName(MarketsListCellAction action, MarketsType marketType) {
    switch (action) {
    case MarketsListCellAction::modifyMarket: return "pencil";
    case MarketsListCellAction::restartMarket: return "play.circle";
    case MarketsListCellAction::pauseMarket: return "pause.circle";
    case MarketsListCellAction::closeMarket: return marketsKind(marketType).listActions.closeIcon;
    case MarketsListCellAction::cancelMarket: return "checkmark.circle";
    case MarketsListCellAction::deleteMarket: return "trash";
    }
    return {};
}

// Sets only the menu entry's isDestructive flag. Whether an action asks first is decided in
// execute, where cancelMarket needs a confirmation too.
bool isDestructive(MarketsListCellAction action) {
    return action == MarketsListCellAction::closeMarket || action == MarketsListCellAction::deleteMarket;
}

MarketsListCellActionUseCase::MarketsListCellActionUseCase(std::shared_ptr<MarketsListCellActionRepository> repo,
                                                           ui::StrongRouter<MarketsRoute> strongRouter)
    : repository(std::move(repo)), router(std::move(strongRouter)) {}

rx::Observable<MarketsCreateItemResult> MarketsListCellActionUseCase::getMarket(const MarketsListCellActionData& data) {
    showActivityIndicator_.accept(rx::Void{});
    return repository->getMarket(createItemType(data.type), data.type, data.marketId, data.division);
}

// Any type but current counts as not started. That includes expired, for which actions offers no
// modify.
void MarketsListCellActionUseCase::openModify(std::shared_ptr<MarketsCreateItem> item, MarketsListType listType) {
    const auto state = listType == MarketsListType::current ? MarketsCreateWizardState::modifyAfterStart
                                                            : MarketsCreateWizardState::modifyBeforeStart;
    router.trigger(MarketsRoute::modifyMarket(std::move(item), state));
}

// Pause and restart are sent at once; cancel, close and delete first show the popup and are sent
// on its confirmation. Modify is no single request, so it answers with a failure; the view model
// filters it out before sendAction and takes it through getMarket and openModify.
rx::Observable<fnd::VoidResult> MarketsListCellActionUseCase::execute(MarketsListCellAction action,
                                                                      const MarketsListCellActionData& data) {
    using R = MarketsListCellItemRequest;
    const auto itemType = createItemType(data.type);
    switch (action) {
    case MarketsListCellAction::modifyMarket:
        return rx::Observable<fnd::VoidResult>::just(fnd::Error(localizedString("failure.markets_description"), 0));
    case MarketsListCellAction::restartMarket:
    case MarketsListCellAction::pauseMarket:
        showActivityIndicator_.accept(rx::Void{});
        return marketsPlayDone(repository->itemRequest(action == MarketsListCellAction::pauseMarket ? R::pause : R::restart,
                                                       itemType, data.type, data.marketId, data.division));
    case MarketsListCellAction::cancelMarket:
    case MarketsListCellAction::closeMarket:
    case MarketsListCellAction::deleteMarket: break;
    }
    showConfirmation(action, data.type);
    // Needs an object held by a shared_ptr: without one the weak pointer is empty, and a
    // confirmation would answer with the generic error.
    std::weak_ptr<MarketsListCellActionUseCase> weak = weak_from_this();
    // The confirmation relay is shared by all popups and does not say which action it means. The
    // caller's flatMapLatest keeps them apart: after a close that was not confirmed, a delete
    // drops the waiting close, so its confirmation sends the delete alone.
    return confirmActionRelay_.asObservable().flatMapLatest(
        [weak, action, itemType, data](const rx::Void&) -> rx::Observable<fnd::VoidResult> {
            auto self = weak.lock();
            if (!self) return rx::Observable<fnd::VoidResult>::just(fnd::Error("Errore Generico", 1001));
            auto& repository = *self->repository;
            if (action == MarketsListCellAction::deleteMarket)
                return repository.deleteMarket(data.type, data.marketId, data.division);
            return marketsPlayDone(repository.itemRequest(action == MarketsListCellAction::closeMarket ? R::close : R::cancel,
                                                          itemType, data.type, data.marketId, data.division));
        });
}

// Those whose effect shows in the current list, by status or by absence. A delete is offered for
// scheduled markets, which isHeld does not read.
bool MarketsListCellActionUseCase::canTellHeld(MarketsListCellAction action) {
    using A = MarketsListCellAction;
    return action == A::pauseMarket || action == A::restartMarket || action == A::closeMarket;
}

// True when the list shows the action's effect. A market "7" with pausedByMatchDay gives false for
// pause and true for restart, as only pausedByAdmin counts as paused. Missing from the list, it
// gives true for close and false for the other two.
std::optional<bool> MarketsListCellActionUseCase::held(MarketsListCellAction action, const std::string& marketId,
                                                       const std::vector<MarketsListItem>& current) {
    if (!canTellHeld(action)) return std::nullopt;
    const auto found = std::find_if(current.begin(), current.end(), [&](const MarketsListItem& m) { return m.id == marketId; });
    // Closed, a market leaves the current list.
    if (action == MarketsListCellAction::closeMarket) return found == current.end();
    if (found == current.end()) return false;
    const bool paused = found->status == MarketsListItemStatus::pausedByAdmin;
    return action == MarketsListCellAction::pauseMarket ? paused : !paused;
}

// Reads the division's current markets through a service of its own, so the type and cursor of the
// list on screen stay as they are. The path for current takes no cursor, so one answer is judged
// as the whole list.
rx::Observable<fnd::Result<bool>> MarketsListCellActionUseCase::isHeld(MarketsListCellAction action,
                                                                       const MarketsListCellActionData& data) {
    const auto marketId = data.marketId;
    return MarketsListService(MarketsListType::current, data.division)
        .requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
        .map([action, marketId](const fnd::Result<MarketsListResponse>& page) -> fnd::Result<bool> {
            if (page.isFailure()) return page.error();
            std::vector<MarketsListItem> current;
            for (const auto& record : page.value().markets) current.emplace_back(record);
            // Reached only with an action that canTellHeld accepts, which settleAction checks
            // first: for others held gives nullopt, which must not be dereferenced.
            return *held(action, marketId, current);
        });
}

std::shared_ptr<PopupViewModel> MarketsListCellActionUseCase::confirmationPopup(MarketsListCellAction action, MarketsType type) {
    std::string message;
    const auto& kind = marketsKind(type).listActions;
    // A kind with an empty cancelMessageKey gets a popup without a message: the star reads the
    // key's first character, which is zero for an empty string.
    if (action == MarketsListCellAction::deleteMarket) message = localizedString("popup.message_delete");
    else if (action == MarketsListCellAction::closeMarket) message = localizedString(kind.closeMessageKey);
    else if (action == MarketsListCellAction::cancelMarket && *kind.cancelMessageKey)
        message = localizedString(kind.cancelMessageKey);
    std::weak_ptr<MarketsListCellActionUseCase> weak = weak_from_this();
    PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                 ui::AttributedString(localizedString("popup.title")),
                                                 ui::AttributedString(message),
                                                 localizedString("popup.button_confirm"),
                                                 localizedString("popup.button_cancel"),
                                                 [weak] {
                                                     auto self = weak.lock();
                                                     if (!self) return;
                                                     // Raised on confirmation and not when the popup
                                                     // opens, so the other button, which has no handler,
                                                     // leaves nothing to lower. It comes before the
                                                     // relay, which sets off the request whose result
                                                     // must lower the overlay afterwards.
                                                     self->showActivityIndicator_.accept(rx::Void{});
                                                     self->confirmActionRelay_.accept(rx::Void{});
                                                 },
                                                 nullptr};
    return std::make_shared<PopupViewModel>(configuration);
}

void MarketsListCellActionUseCase::showConfirmation(MarketsListCellAction action, MarketsType type) {
    router.trigger(MarketsRoute::showPopup(confirmationPopup(action, type)));
}

namespace {

// Runs the item service `Service<Item>` of the item type and answers the item.
template <template <class> class Service>
rx::Observable<MarketsCreateItemResult> marketsCellItemRequest(MarketsCreateItemType itemType, MarketsType type,
                                                               const std::string& id, const std::string& division) {
    // Turns the item type known at run time into a C++ type, so one template serves all pairs of
    // service and item. An Item has to offer a DTO type and a constructor from it.
    return visitCreateItemType(itemType, [&](auto identity) {
        using Item = typename decltype(identity)::type;
        return marketsPlayRequestAs<std::shared_ptr<MarketsCreateItem>>(
            Service<Item>(type, division, id),
            [](const typename Item::DTO& record) { return std::shared_ptr<MarketsCreateItem>(std::make_shared<Item>(record)); });
    });
}

template <class T>
rx::Observable<T> marketsCellMockAnswer(T value) {
    // Delayed on the main scheduler, so the answer comes after the subscribing call has returned,
    // as a network answer would.
    return rx::Observable<T>::just(std::move(value)).delay(rx::Duration(1.0), rx::MainScheduler::asyncInstance());
}

} // namespace

rx::Observable<MarketsCreateItemResult> NetworkMarketsListCellActionRepository::itemRequest(MarketsListCellItemRequest request,
                                                                                            MarketsCreateItemType itemType,
                                                                                            MarketsType type,
                                                                                            const std::string& id,
                                                                                            const std::string& division) {
    using R = MarketsListCellItemRequest;
    switch (request) {
    case R::close: return marketsCellItemRequest<MarketsListCloseMarketService>(itemType, type, id, division);
    case R::get: return marketsCellItemRequest<MarketsListGetMarketService>(itemType, type, id, division);
    case R::pause: return marketsCellItemRequest<MarketsListPauseMarketService>(itemType, type, id, division);
    case R::restart: return marketsCellItemRequest<MarketsListRestartMarketService>(itemType, type, id, division);
    // Cancel is served by the return after the switch, so a request added to the enum needs a case
    // of its own or it would be sent as a cancel.
    case R::cancel: break;
    }
    return marketsCellItemRequest<MarketsListCancelMarketService>(itemType, type, id, division);
}

rx::Observable<fnd::VoidResult> NetworkMarketsListCellActionRepository::deleteMarket(MarketsType type, const std::string& id,
                                                                                     const std::string& division) {
    return marketsPlayRequestAs<fnd::Unit>(MarketsListDeleteMarketService(type, division, id),
                                           [](bool deleted) -> fnd::VoidResult {
                                               // false: the server kept the market; never shown as done.
                                               if (!deleted) return fnd::Error(localizedString("general.error"), 0);
                                               return fnd::Unit{};
                                           });
}

// Fails whatever is asked, while deleteMarket below succeeds, so the screens get one failing and
// one succeeding kind of action.
rx::Observable<MarketsCreateItemResult> MockMarketsListCellActionRepository::itemRequest(MarketsListCellItemRequest,
                                                                                         MarketsCreateItemType, MarketsType,
                                                                                         const std::string&, const std::string&) {
    return marketsCellMockAnswer<MarketsCreateItemResult>(fnd::Error("Errore Generico", 1001));
}

rx::Observable<fnd::VoidResult> MockMarketsListCellActionRepository::deleteMarket(MarketsType, const std::string&,
                                                                                  const std::string&) {
    return marketsCellMockAnswer<fnd::VoidResult>(fnd::Unit{});
}

rx::Observable<MarketsPlayRouteResult> NetworkMarketsListPlayRepository::playRoute(MarketsType type, const std::string& id,
                                                                                   const std::string& division) {
    return openMarket(type, id, division);
}

} // namespace drovo
