#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsList.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovementsListViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsSearch.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRequests.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlaySearchCells.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDTO.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlaySearchListLayout.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

using TokenMovementsSections = MarketsPlayTokenMovementsListViewModel::Sections;
using TokenMovementsSectionType = MarketsPlayTokenMovementsListSectionType;
using TokenMovementsCell = MarketsPlayTokenMovementsListCellType;

const char* const tokenNoMovementsText = "Nessun movimento disponibile";
const char* const tokenTeamSearchHint = "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti";

std::string marketsTokenErrorCode(const fnd::Error& error) { return NetworkError::serverCode(error).value_or("-"); }

} // namespace

struct MarketsPlayTokenMovementsListViewModel::State : MarketsPlayKindListChannels, MarketsPlayRequests<State> {
    rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay{MarketsPlayTokenItem()};
    std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository;
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;
    ui::StrongRouter<MarketsPlayTokenRoute> router;
    bool isVelandra = false;
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteMovementRelay;
    rx::BehaviorRelay<bool> isSearchBarActive{false};
    rx::PublishRelay<rx::Void> refreshData;

    rx::ReplaySubject<TokenMovementsSections> dataSource = rx::ReplaySubject<TokenMovementsSections>::create(1);

    // The purchases' section once a page arrived; the found teams' section while a search finds some.
    std::optional<TokenMovementsSections> purchaseSections;
    TokenMovementsSections searchSections;
    std::optional<std::string> text;
    // What the empty view says of the purchases (their absence or the reload's failure).
    std::optional<MarketsPlayEmptyViewModel> listEmptyModel;
    std::optional<MarketsPlayTokenMovementsPurchaser> lastPurchaser;
    bool isDeleting = false;

    rx::SerialDisposable firstPage, nextPage, deletion, teamRequest;
    rx::DisposeBag disposeBag;

    ~State() {
        for (auto* d : {&firstPage, &nextPage, &deletion, &teamRequest}) d->dispose();
    }

    void toast(ToastView::ToastType type, std::string message) {
        toastMessage.onNext(std::pair{type, std::move(message)});
    }

    void showPurchases(const std::vector<MarketsPlayTokenPurchaseItemDTO>& records) {
        const auto item = itemRelay.value();
        MarketsPlayTokenMovementsListSection section;
        for (const auto& row : marketsPlayTokenPurchaseRows(records, *useCases)) {
            TokenMovementsCell cell;
            cell.movement = std::make_shared<const MarketsPlayTokenMovementCellViewModel>(
                row.player, isVelandra, row.purchaser, item, deleteMovementRelay);
            section.items.push_back(std::move(cell));
        }
        listEmptyModel = section.items.empty() ? MarketsPlayEmptyViewModel{tokenNoMovementsText, "markets_placeholder_cart", false}
                                               : MarketsPlayEmptyViewModel{"", "", true};
        purchaseSections = TokenMovementsSections{std::move(section)};
        publishData();
        publishEmptyState();
    }

    void publishData() {
        if (!searchSections.empty()) dataSource.onNext(searchSections);
        else dataSource.onNext(purchaseSections.value_or(TokenMovementsSections{}));
    }

    void search() {
        searchSections.clear();
        const auto query = marketsPlayMovementsQuery(text);
        if (isSearchBarActive.value() && query) {
            MarketsPlayTokenMovementsListSection teams{TokenMovementsSectionType::teams, {}};
            for (auto& team : marketsPlayFoundTeams(useCases->leagueRepository->teams(itemRelay.value().division), *query)) {
                TokenMovementsCell cell;
                cell.kind = TokenMovementsCell::Kind::team;
                cell.team = std::move(team);
                teams.items.push_back(std::move(cell));
            }
            if (!teams.items.empty()) searchSections.push_back(std::move(teams));
        }
        publishData();
        publishEmptyState();
    }

    // While the search bar is active the search's state, else what the purchases say.
    void publishEmptyState() {
        if (!isSearchBarActive.value())
            emptyViewModel.onNext(listEmptyModel.value_or(MarketsPlayEmptyViewModel{"", "", true}));
        else
            emptyViewModel.onNext(marketsPlayMovementsSearchEmpty(marketsPlayMovementsQuery(text).has_value(),
                                                                  !searchSections.empty(), tokenTeamSearchHint,
                                                                  tokenNoMovementsText, "markets_placeholder_cart"));
    }

    void refresh() {
        showActivityIndicator.onNext(true);
        // A page of the list being replaced must not land on the new one.
        nextPage.set(rx::Disposable::empty());
        using Answer = fnd::Result<std::vector<MarketsPlayTokenPurchaseItemDTO>>;
        request(firstPage, repository->loadFirstPage(), [](State& self, const Answer& result) {
            self.showActivityIndicator.onNext(false);
            if (result.isFailure()) {
                self.listEmptyModel = MarketsPlayEmptyViewModel{"Errore generico " + marketsTokenErrorCode(result.error()),
                                                                "markets_placeholder_error", false};
                self.publishEmptyState();
                return;
            }
            self.showPurchases(result.value());
        });
    }

    void next() {
        if (!repository->hasMore()) return;
        showActivityIndicator.onNext(true);
        if (repository->isLoading()) return;
        request(nextPage, repository->loadNextPage(),
                [](State& self, const std::vector<MarketsPlayTokenPurchaseItemDTO>& all) {
                    self.showActivityIndicator.onNext(false);
                    self.showPurchases(all);
                });
    }

    void askDeletion(const MarketsPlayTokenMovementsPurchaser& purchaser) {
        lastPurchaser = purchaser;
        std::weak_ptr<State> weak = weak_from_this();
        PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                     ui::AttributedString(localizedString("popup.title")),
                                                     ui::AttributedString(localizedString("popup.message_delete")),
                                                     localizedString("popup.button_confirm"),
                                                     localizedString("popup.button_cancel"),
                                                     [weak] {
                                                         if (auto self = weak.lock()) self->deleteConfirmed();
                                                     },
                                                     nullptr};
        router.trigger(MarketsPlayTokenRoute::popupWith(std::make_shared<PopupViewModel>(configuration)));
    }

    void deleteConfirmed() {
        if (!lastPurchaser || isDeleting) return;
        isDeleting = true;
        showFullScreenActivityIndicator.onNext(true);
        const auto purchaser = *lastPurchaser;
        request(deletion, repository->deletePurchase(purchaser.playerId, purchaser.teamId, purchaser.matchDay),
                [](State& self, const fnd::Result<MarketsPlayTokenItem>& result) {
                    self.isDeleting = false;
                    self.showFullScreenActivityIndicator.onNext(false);
                    if (result.isFailure())
                        self.toast(ToastView::ToastType::marketsError, marketsErrorMessage(result.error()));
                    else
                        self.toast(ToastView::ToastType::marketsSuccess,
                                   localizedString("markets.toast_success_message"));
                    self.refreshData.accept(rx::Void{});
                });
    }

    void openTeam(std::int64_t teamId) {
        showFullScreenActivityIndicator.onNext(true);
        request(teamRequest, repository->loadTeamMovements(teamId),
                [teamId](State& self, const fnd::Result<MarketsPlayTokenMovementsResponse>& result) {
                    self.showFullScreenActivityIndicator.onNext(false);
                    if (result.isFailure())
                        return self.toast(ToastView::ToastType::marketsError,
                                          "Errore generico " + marketsTokenErrorCode(result.error()));
                    auto team = self.useCases->leagueRepository->team(teamId);
                    if (!team) return;
                    self.router.trigger(MarketsPlayTokenRoute::teamMovements(
                        std::make_shared<const MarketsPlayTokenMovementsResponse>(result.value()),
                        std::make_shared<const MarketsTeam>(*team)));
                });
    }
};

MarketsPlayTokenMovementsListViewModel::MarketsPlayTokenMovementsListViewModel(
    rx::BehaviorRelay<MarketsPlayTokenItem> relay,
    std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository,
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> cases, bool isVelandra,
    ui::StrongRouter<MarketsPlayTokenRoute> router)
    : MarketsPlayKindMovementsListViewModel(std::make_shared<State>()), itemRelay(std::move(relay)),
      networkRepository(std::move(repository)), useCases(std::move(cases)), state_(std::static_pointer_cast<State>(channels_)) {
    auto& s = *state_;
    s.itemRelay = itemRelay;
    s.repository = networkRepository;
    s.useCases = useCases;
    s.router = std::move(router);
    s.isVelandra = isVelandra;
    s.deleteMovementRelay = deleteMovementRelay;
    s.isSearchBarActive = isSearchBarActive;
    s.refreshData = refreshData;

    std::weak_ptr<State> weak = state_;
    auto on = [weak](auto method) {
        return [weak, method](const auto& value) {
            if (auto self = weak.lock()) method(*self, value);
        };
    };
    refreshData.asObservable().subscribe(on([](State& self, const rx::Void&) { self.refresh(); })).disposed(s.disposeBag);
    loadNext.asObservable().subscribe(on([](State& self, const rx::Void&) { self.next(); })).disposed(s.disposeBag);
    searchText.asObservable()
        .subscribe(on([](State& self, const std::optional<std::string>& text) {
            self.text = text;
            self.search();
        }))
        .disposed(s.disposeBag);
    isSearchBarActive.asObservable()
        .skip(1)
        .subscribe(on([](State& self, const bool&) { self.search(); }))
        .disposed(s.disposeBag);
    deleteMovementRelay.asObservable()
        .subscribe(on([](State& self, const MarketsPlayTokenMovementsPurchaser& purchaser) { self.askDeletion(purchaser); }))
        .disposed(s.disposeBag);
    selectedTeamId.asObservable()
        .subscribe(on([](State& self, const std::int64_t& teamId) { self.openTeam(teamId); }))
        .disposed(s.disposeBag);
}

MarketsPlayTokenMovementsListViewModel::~MarketsPlayTokenMovementsListViewModel() = default;

rx::Observable<TokenMovementsSections> MarketsPlayTokenMovementsListViewModel::dataSource() const {
    return state_->dataSource.asObservable();
}

namespace markets_play_token_movements_list {

using Source = ui::TableViewSectionedReloadDataSource<MarketsPlayTokenMovementsListSection>;

// A team found by the search in its search cell, else a movement in its cell.
std::shared_ptr<ui::TableViewCell> tokenMovementsCell(ui::TableView& table, ui::IndexPath path, const TokenMovementsCell& cell) {
    if (cell.kind == TokenMovementsCell::Kind::team && cell.team) {
        auto row = table.dequeueReusableCell(MarketsPlayTeamsSearchCell::typeName, path);
        if (auto typed = std::dynamic_pointer_cast<MarketsPlayTeamsSearchCell>(row)) typed->configure(*cell.team);
        return row;
    }
    auto row = table.dequeueReusableCell(MarketsPlayTokenMovementCell::typeName, path);
    if (auto typed = std::dynamic_pointer_cast<MarketsPlayTokenMovementCell>(row); typed && cell.movement)
        typed->configure(*cell.movement);
    return row;
}

} // namespace markets_play_token_movements_list

// The table's rows and the search bar's events.
struct MarketsPlayTokenMovementsListController::State : markets_play_token_movements_list::Source,
                                                        ui::TableViewDelegate,
                                                        ui::SearchBarDelegate {
    using Source = markets_play_token_movements_list::Source;
    rx::PublishRelay<std::int64_t> selectedTeam;
    rx::BehaviorRelay<bool> isSearchBarActive{false};
    rx::PublishRelay<std::optional<std::string>> clearedText;

    State()
        : Source([](Source&, ui::TableView& table, ui::IndexPath path, const TokenMovementsCell& cell) {
              return markets_play_token_movements_list::tokenMovementsCell(table, path, cell);
          }) {}
    const TokenMovementsCell* cellAt(ui::IndexPath path) const { return contains(path) ? &(*this)[path] : nullptr; }
    std::optional<double> heightForRow(ui::TableView&, ui::IndexPath path) override {
        const TokenMovementsCell* cell = cellAt(path);
        return cell && cell->kind == TokenMovementsCell::Kind::team ? 72.0 : 96.0;
    }
    void didSelectRow(ui::TableView& table, ui::IndexPath path) override {
        table.deselectRow(path, true);
        const TokenMovementsCell* cell = cellAt(path);
        if (cell && cell->kind == TokenMovementsCell::Kind::team && cell->team) selectedTeam.accept(cell->team->teamId);
    }
    void searchBarTextDidBeginEditing(ui::SearchBar& bar) override { marketsPlaySearchBegan(bar, isSearchBarActive); }
    void searchBarCancelButtonClicked(ui::SearchBar& bar) override { marketsPlaySearchCancelled(bar, isSearchBarActive, clearedText); }
    void searchBarSearchButtonClicked(ui::SearchBar& bar) override { bar.resignFirstResponder(); }
};

MarketsPlayTokenMovementsListController::MarketsPlayTokenMovementsListController(
    std::shared_ptr<MarketsPlayTokenMovementsListViewModel> model)
    : BaseViewController(ClassName(typeName)),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayTokenMovementsListController::~MarketsPlayTokenMovementsListController() = default;

void MarketsPlayTokenMovementsListController::loadView() {
    auto root = marketsPlaySearchListRoot(*this, typeName);
    root->setBackgroundColor(assetColor("surface2"));
    tableView->setBackgroundColor(assetColor("surface2"));
    setView(root);
}

void MarketsPlayTokenMovementsListController::viewDidLoad() {
    tableView->registerClass<MarketsPlayTokenMovementCell>(MarketsPlayTokenMovementCell::typeName);
    tableView->registerClass<MarketsPlayTeamsSearchCell>(MarketsPlayTeamsSearchCell::typeName);
    tableView->rowHeight = 96;
    tableView->contentInset.top = 16;
    tableView->contentInset.bottom = 40;
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    activityIndicator->hidesWhenStopped = true;
    tableView->setTableFooterView(markets_layout::loadingFooter(activityIndicator));
    activityIndicator->accessibilityIdentifier = std::string(typeName) + ".activityIndicator";
    activityIndicator->stopAnimating();
    searchBar->delegate = state_;
    MarketsPlaySearchBarCustomizer::customize(*searchBar, "Cerca per squadra");
    auto& field = *searchBar->searchTextField();
    // The list lies on "surface2", the bar's own fill: the box takes the white of the rows to show.
    searchBar->setBackgroundColor(assetColor("background"));
    field.setBackgroundColor(assetColor("background"));
    field.autocorrection = false;
    field.autocapitalizationType = ui::TextAutocapitalization::none;
    field.returnKeyType = ui::ReturnKeyType::done;
    BaseViewController::viewDidLoad();
}

void MarketsPlayTokenMovementsListController::bindOutputs() {
    ui::bindSections(viewModel->dataSource(), tableView, state_).disposed(disposeBag);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
    marketsPlayBindOverlay(viewModel->showFullScreenActivityIndicator(), disposeBag);
    viewModel->toastMessage()
        .subscribe([](const MarketsPlayTokenMovementsToast& toast) {
            if (toast) ToastPresenter::shared()->show(toast->second, ToastView::styleOf(toast->first));
        })
        .disposed(disposeBag);
}

void MarketsPlayTokenMovementsListController::bindInputs() {
    auto next = viewModel->loadNext;
    ui::reachedBottom(tableView).subscribe([next](const rx::Void&) mutable { next.accept(rx::Void{}); }).disposed(disposeBag);
    auto search = viewModel->searchText;
    ui::reactive::text(searchBar)
        .subscribe([search](const std::optional<std::string>& text) mutable { search.accept(text); })
        .disposed(disposeBag);
    state_->clearedText.asObservable().bind(viewModel->searchText).disposed(disposeBag);
    auto active = viewModel->isSearchBarActive;
    state_->isSearchBarActive.asObservable().skip(1).subscribe([active](const bool& value) mutable {
        active.accept(value);
    }).disposed(disposeBag);
    state_->selectedTeam.asObservable().bind(viewModel->selectedTeamId).disposed(disposeBag);
}

void MarketsPlayTokenMovementsListController::viewWillAppear(bool animated) {
    viewModel->refreshData.accept(rx::Void{});
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone)
        if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
    BaseViewController::viewWillAppear(animated);
}

void MarketsPlayTokenMovementsListController::viewDidLayoutSubviews() {
    BaseViewController::viewDidLayoutSubviews();
    searchBar->setFrame({0, 0, searchBarContainer->bounds().width(), 44});
}

} // namespace drovo
