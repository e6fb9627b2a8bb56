#include "Core/Scenes/Markets/List/MarketsListViewModel.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListDivisionSelectorItem.hpp"
#include "Core/Scenes/Markets/List/MarketsListItem.hpp"
#include "Core/Scenes/Markets/List/MarketsListPlayUseCase.hpp"
#include "Core/Scenes/Markets/List/MarketsListRepository.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

MarketsListViewModelDependencies::~MarketsListViewModelDependencies() = default;
MarketsListViewModelInput::~MarketsListViewModelInput() = default;
MarketsListViewModelOutput::~MarketsListViewModelOutput() = default;

namespace {

using MarketsListItemResult = fnd::Result<std::shared_ptr<MarketsCreateItem>>;

MarketsListToast marketsListFailureToast(const fnd::Error& error) {
    return std::make_pair(error.localizedDescription(), ToastView::ToastType::marketsError);
}

} // namespace

struct MarketsListViewModel::Impl {
    std::shared_ptr<MarketsListRepository> repository;
    std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    std::shared_ptr<MarketsListCellActionUseCase> cellActionUseCase;
    std::shared_ptr<MarketsListPlayUseCase> playUseCase;
    bool isShowingDivisionSelector = false;

    rx::PublishRelay<MarketsListCellActionEvent> cellActionRelay;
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

std::vector<MarketsListCellAction> MarketsListViewModel::actions(MarketsListType listType, const MarketsListItem& item) {
    using A = MarketsListCellAction;
    switch (listType) {
    case MarketsListType::expired: return {};
    case MarketsListType::scheduled: return {A::modifyMarket, A::deleteMarket};
    case MarketsListType::current: break;
    }
    const bool pausable = item.marketsType == MarketsType::standard || item.marketsType == MarketsType::playerQuotation;
    switch (item.status) {
    case MarketsListItemStatus::running:
        if (pausable) return {A::modifyMarket, A::pauseMarket, A::closeMarket};
        if (item.marketsType == MarketsType::hiddenReleases) return {A::modifyMarket, A::cancelMarket, A::closeMarket};
        return {A::modifyMarket, A::closeMarket};
    case MarketsListItemStatus::pausedByAdmin:
        if (pausable) return {A::modifyMarket, A::restartMarket, A::closeMarket};
        return {A::modifyMarket, A::closeMarket};
    case MarketsListItemStatus::pausedByMatchDay:
    case MarketsListItemStatus::pausedByAstaLive: break;
    }
    return {A::modifyMarket, A::closeMarket};
}

std::vector<MarketsListSection> MarketsListViewModel::Impl::makeSections(const std::vector<MarketsListItem>& items,
                                                                         bool loading,
                                                                         const std::optional<fnd::Error>& error) const {
    const MarketsListType listType = repository->listType();
    std::vector<MarketsListCellType> cells;
    const auto relay = cellActionRelay;
    for (const auto& item : items) {
        std::vector<ui::MenuAction> menu;
        const MarketsListCellActionData target{item.division, item.id, item.marketsType, listType};
        for (auto action : MarketsListViewModel::actions(listType, item)) {
            ui::MenuAction entry;
            entry.title = title(action, item.marketsType);
            entry.systemImageName = systemImageName(action, item.marketsType);
            entry.isDestructive = isDestructive(action);
            entry.handler = [relay, action, target] { relay.accept({action, target}); };
            menu.push_back(std::move(entry));
        }
        MarketsListCellType cell;
        cell.kind = MarketsListCellType::Kind::item;
        cell.item.emplace(item, listType == MarketsListType::current, std::move(menu));
        cells.push_back(std::move(cell));
    }
    if (loading) {
        // A first page loading leaves the list blank.
        if (!items.empty()) cells.push_back(MarketsListCellType{});
    } else if (error) {
        MarketsListCellType cell;
        if (items.empty()) {
            cell.kind = MarketsListCellType::Kind::empty;
            cell.empty = MarketsCollectionEmptyCellViewModel{marketsErrorMessage(*error), "markets_placeholder_error"};
        } else {
            cell.kind = MarketsListCellType::Kind::error;
            cell.error = *error;
        }
        cells.push_back(std::move(cell));
    } else if (items.empty()) {
        MarketsListCellType cell;
        cell.kind = MarketsListCellType::Kind::empty;
        cell.empty = MarketsCollectionEmptyCellViewModel::placeholder(listType);
        cells.push_back(std::move(cell));
    }
    return {MarketsListSection{"", std::move(cells)}};
}

MarketsListViewModel::MarketsListViewModel(std::shared_ptr<MarketsListRepository> repository,
                                           std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                           std::shared_ptr<MarketsUserRepository> userRepository,
                                           std::shared_ptr<MarketsListCellActionUseCase> cellActionUseCase,
                                           std::shared_ptr<MarketsListPlayUseCase> playUseCase)
    : impl_(std::make_shared<Impl>()) {
    auto& s = *impl_;
    s.repository = std::move(repository);
    s.leagueRepository = std::move(leagueRepository);
    s.cellActionUseCase = std::move(cellActionUseCase);
    s.playUseCase = std::move(playUseCase);

    // 1. The user's division first; the selector only for administrators of several divisions.
    s.selectedDivision.accept(MarketsListDivisionSelectorItem::of(s.leagueRepository->userDivision()));
    s.isShowingDivisionSelector = s.leagueRepository->hasMultipleDivisions() && userRepository->isAdmin();

    // 2. Content, rebuilt from the latest items, loading flag and error.
    std::weak_ptr<Impl> weak = impl_;
    auto sections = rx::combineLatest(s.repository->itemsObservable(), s.repository->loadingObservable(),
                                      s.repository->errorObservable())
                        .map([weak](const std::tuple<std::vector<MarketsListItem>, bool, std::optional<fnd::Error>>& t) {
                            auto self = weak.lock();
                            if (!self) return std::vector<MarketsListSection>{};
                            return self->makeSections(std::get<0>(t), std::get<1>(t), std::get<2>(t));
                        });
    s.data = sections.asDriver(std::vector<MarketsListSection>{});

    // 4. Modify: the latest action's record opens the wizard.
    auto useCase = s.cellActionUseCase;
    std::weak_ptr<MarketsListCellActionUseCase> weakUseCase = useCase;
    auto modifyResults = s.cellActionRelay.asObservable()
                             .filter([](const MarketsListCellActionEvent& e) {
                                 return e.first == MarketsListCellAction::modifyMarket;
                             })
                             .flatMapLatest([weakUseCase](const MarketsListCellActionEvent& e) {
                                 auto u = weakUseCase.lock();
                                 if (!u) return rx::Observable<MarketsListItemResult>::empty();
                                 return u->getMarket(e.second);
                             })
                             .share();
    auto repositoryForModify = s.repository;
    s.disposeBag.insert(modifyResults.subscribe([weakUseCase, weak](const MarketsListItemResult& result) {
        auto u = weakUseCase.lock();
        auto self = weak.lock();
        if (!u || !self || result.isFailure()) return;
        u->openModify(result.value(), self->repository->listType());
    }));

    // 5. Other actions: the latest counts; a success reloads.
    auto actionResults = s.cellActionRelay.asObservable()
                             .filter([](const MarketsListCellActionEvent& e) {
                                 return e.first != MarketsListCellAction::modifyMarket;
                             })
                             .flatMapLatest([weakUseCase](const MarketsListCellActionEvent& e) {
                                 auto u = weakUseCase.lock();
                                 if (!u) return rx::Observable<fnd::VoidResult>::empty();
                                 return u->execute(e.first, e.second);
                             })
                             .share();
    auto refresh = s.refreshData;
    s.disposeBag.insert(actionResults.subscribe([refresh](const fnd::VoidResult& result) {
        if (result.isSuccess()) refresh.accept(rx::Void{});
    }));

    // 6. Opening a market: the latest tap's route opens the hub.
    auto play = s.playUseCase;
    std::weak_ptr<MarketsListPlayUseCase> weakPlay = play;
    auto playStarted = s.playStarted;
    auto playResults = s.cellSelected.asObservable()
                           .flatMapLatest([weakPlay, playStarted](const MarketsListCellViewModel& cell) {
                               auto p = weakPlay.lock();
                               if (!p) return rx::Observable<MarketsPlayRouteResult>::empty();
                               playStarted.accept(rx::Void{});
                               return p->playRoute(cell.marketType, cell.id, cell.division);
                           })
                           .share();
    s.disposeBag.insert(playResults.subscribe([weakPlay](const MarketsPlayRouteResult& result) {
        auto p = weakPlay.lock();
        if (!p || result.isFailure()) return;
        p->router.trigger(MarketsRoute::play(result.value()));
    }));

    // 7. The overlay. An opening shows it when it starts, so a result given
    // at once (a kind without a play module) still hides it after.
    auto toTrue = [](const auto&) { return true; };
    auto toFalse = [](const auto&) { return false; };
    s.isShowingActivityIndicator =
        rx::merge(s.showActivityIndicator.asObservable().map(toTrue),
                  useCase->showActivityIndicator().asObservable().map(toTrue), s.playStarted.asObservable().map(toTrue),
                  s.repository->loadingObservable().filter([](bool loading) { return !loading; }).map(toFalse),
                  modifyResults.map(toFalse), actionResults.map(toFalse), playResults.map(toFalse))
            .asDriver(false);

    // 8. Toasts: action results, failed fetches and plays.
    s.toastMessage =
        rx::merge(actionResults.map([](const fnd::VoidResult& result) -> MarketsListToast {
                      if (result.isFailure()) return marketsListFailureToast(result.error());
                      return std::make_pair(localizedString("markets.toast_success_message"),
                                            ToastView::ToastType::marketsSuccess);
                  }),
                  modifyResults.filter([](const MarketsListItemResult& r) { return r.isFailure(); })
                      .map([](const MarketsListItemResult& r) { return marketsListFailureToast(r.error()); }),
                  playResults.filter([](const MarketsPlayRouteResult& r) { return r.isFailure(); })
                      .map([](const MarketsPlayRouteResult& r) { return marketsListFailureToast(r.error()); }))
            .asDriver(MarketsListToast{});

    // 1.3 A reload asks the first page of the kind shown again.
    auto repositoryForRefresh = s.repository;
    s.disposeBag.insert(s.refreshData.asObservable().subscribe(
        [repositoryForRefresh](const rx::Void&) { repositoryForRefresh->changeListType(repositoryForRefresh->listType()); }));
    // 1.4 Last: every division (the current one at once) sets the division, then reloads.
    s.disposeBag.insert(s.selectedDivision.asObservable().subscribe(
        [repositoryForRefresh, refresh](const MarketsListDivisionSelectorItem& item) {
            repositoryForRefresh->setCurrentDivision(item.value);
            refresh.accept(rx::Void{});
        }));
}

MarketsListViewModel::~MarketsListViewModel() = default;

std::shared_ptr<MarketsListCellActionUseCase> MarketsListViewModel::cellActionUseCase() const {
    return impl_->cellActionUseCase;
}
std::shared_ptr<MarketsLeagueRepository> MarketsListViewModel::leagueRepository() const {
    return impl_->leagueRepository;
}
std::shared_ptr<MarketsListPlayUseCase> MarketsListViewModel::playUseCase() const { return impl_->playUseCase; }
std::shared_ptr<MarketsListRepository> MarketsListViewModel::repository() const { return impl_->repository; }

rx::PublishRelay<MarketsListCellActionEvent> MarketsListViewModel::cellActionRelay() const {
    return impl_->cellActionRelay;
}
rx::PublishRelay<MarketsListCellViewModel> MarketsListViewModel::cellSelected() const { return impl_->cellSelected; }
rx::BehaviorRelay<MarketsListDivisionSelectorItem> MarketsListViewModel::selectedDivision() const {
    return impl_->selectedDivision;
}
rx::PublishRelay<rx::Void> MarketsListViewModel::refreshData() const { return impl_->refreshData; }
rx::PublishRelay<rx::Void> MarketsListViewModel::showActivityIndicator() const { return impl_->showActivityIndicator; }

void MarketsListViewModel::selectList(MarketsListType type) {
    impl_->showActivityIndicator.accept(rx::Void{});
    impl_->repository->changeListType(type);
}

void MarketsListViewModel::loadNextPage() { impl_->repository->loadNextPage(); }

rx::Driver<std::vector<MarketsListSection>> MarketsListViewModel::data() const { return impl_->data; }
rx::Observable<bool> MarketsListViewModel::isLoading() const { return impl_->repository->loadingObservable(); }
bool MarketsListViewModel::isShowingDivisionSelector() const { return impl_->isShowingDivisionSelector; }
rx::Driver<bool> MarketsListViewModel::isShowingActivityIndicator() const { return impl_->isShowingActivityIndicator; }
rx::Observable<bool> MarketsListViewModel::isShowingLoader() const {
    return impl_->data.asObservable().compactMap([](const std::vector<MarketsListSection>& sections) -> std::optional<bool> {
        if (sections.empty() || sections.front().items.empty()) return std::nullopt;
        return sections.front().items.back().kind == MarketsListCellType::Kind::loading;
    });
}
rx::Driver<MarketsListToast> MarketsListViewModel::toastMessage() const { return impl_->toastMessage; }

MarketsListDivisionSelectorViewModel MarketsListViewModel::divisionSelectorViewModel() const {
    MarketsListDivisionSelectorViewModel model{{}, impl_->selectedDivision};
    for (const auto& division : impl_->leagueRepository->divisions())
        model.items.push_back(MarketsListDivisionSelectorItem::of(division));
    return model;
}

} // namespace drovo
