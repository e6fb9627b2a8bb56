#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsList.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindMovementsSearch.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRequests.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlaySearchCells.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlaySearchListLayout.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/View/Components/ActivityIndicatorView.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"
#include "Platform/UI/TextField.hpp"

namespace drovo {

namespace {

using TradesMovementsSections = MarketsPlayTradesMovementsListViewModel::Sections;
using TradesMovementsCell = MarketsPlayTradesMovementsListCellType;
using TradesMovementsDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlayTradesMovementsListSection>;
using Records = MarketsPlayTradesProposalsListRepository::Records;

const char* const tradesTeamSearchHint = "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti";

std::shared_ptr<ui::TableViewCell> tradesMovementsCell(ui::TableView& table, ui::IndexPath path,
                                                       const TradesMovementsCell& row) {
    if (row.kind == TradesMovementsCell::Kind::team) {
        auto cell = table.dequeue<MarketsPlayTeamsSearchCell>(MarketsPlayTeamsSearchCell::typeName, path);
        if (cell && row.team) cell->configure(*row.team);
        return cell;
    }
    auto cell = table.dequeue<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName, path);
    if (cell && row.movement) cell->proposalView->configure(row.movement->proposalViewModel);
    return cell;
}

} // namespace

struct MarketsPlayTradesMovementsListViewModel::State : MarketsPlayKindListChannels, MarketsPlayRequests<State> {
    std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository;
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases;
    Router router;
    rx::BehaviorRelay<bool> isSearchBarActive{false};

    rx::ReplaySubject<TradesMovementsSections> dataSource = rx::ReplaySubject<TradesMovementsSections>::create(1);

    // The market's division and identifier, from the latest item.
    std::optional<std::pair<std::string, std::string>> marketKey;
    // The trades' sections once a first page arrived; the found teams' while a search finds some.
    std::optional<TradesMovementsSections> movementSections;
    TradesMovementsSections searchSections;
    bool hasText = false;
    std::optional<std::string> text;
    std::optional<bool> listIsEmpty;
    std::optional<std::int64_t> selectedTeam;

    rx::SerialDisposable firstPage, nextPage, teamRequest;
    rx::DisposeBag disposeBag;

    explicit State(Router strong) : router(std::move(strong)) {}
    ~State() {
        for (auto* d : {&firstPage, &nextPage, &teamRequest}) d->dispose();
    }

    void showTrades(const Records& records) {
        TradesMovementsSections sections;
        MarketsPlayTradesMovementsListSection section;
        for (auto& proposal : useCases->proposals(records)) {
            MarketsPlayTradesProposalViewModel card(proposal, useCases->isSentByUser(proposal));
            TradesMovementsCell cell;
            cell.movement = MarketsPlayTradesProposalTableCellViewModel{std::move(proposal), std::move(card)};
            section.items.push_back(std::move(cell));
        }
        if (!section.items.empty()) sections.push_back(std::move(section));
        listIsEmpty = sections.empty();
        movementSections = std::move(sections);
        publishData();
        publishEmptyState();
    }

    void publishData() {
        if (!movementSections) return;
        dataSource.onNext(searchSections.empty() ? *movementSections : searchSections);
    }

    void search() {
        searchSections.clear();
        const auto query = marketsPlayMovementsQuery(text);
        if (isSearchBarActive.value() && query && marketKey) {
            MarketsPlayTradesMovementsListSection teams{MarketsPlayTradesMovementsListSectionType::teams, {}};
            for (auto& team : marketsPlayFoundTeams(useCases->leagueRepository->teams(marketKey->first), *query)) {
                TradesMovementsCell cell;
                cell.kind = TradesMovementsCell::Kind::team;
                cell.team = std::move(team);
                teams.items.push_back(std::move(cell));
            }
            if (!teams.items.empty()) searchSections.push_back(std::move(teams));
        }
        publishData();
        publishEmptyState();
    }

    // While the search bar is active the search's state, else what the trades say (nothing before a first page).
    void publishEmptyState() {
        if (isSearchBarActive.value())
            return emptyViewModel.onNext(marketsPlayMovementsSearchEmpty(marketsPlayMovementsQuery(text).has_value(),
                                                                         !searchSections.empty(), tradesTeamSearchHint,
                                                                         localizedString("markets_play.empty.movements")));
        if (!listIsEmpty) return;
        emptyViewModel.onNext(*listIsEmpty ? MarketsPlayEmptyViewModel{localizedString("markets_play.empty.movements"),
                                                                       "markets_placeholder_cart", false}
                                           : MarketsPlayEmptyViewModel{"", "", true});
    }

    void refresh() {
        showActivityIndicator.onNext(true);
        // A page of the list being restarted must not land on the new one.
        nextPage.set(rx::Disposable::empty());
        request(firstPage, repository->loadFirstPage(), [](State& self, const fnd::Result<Records>& result) {
            self.showActivityIndicator.onNext(false);
            if (result.isFailure()) {
                self.emptyViewModel.onNext({marketsErrorMessage(result.error()), "markets_placeholder_error", false});
                return;
            }
            self.showTrades(result.value());
        });
    }

    void next() {
        if (!repository->hasNextPage()) return;
        showActivityIndicator.onNext(true);
        if (repository->isLoading()) return;
        request(nextPage, repository->loadNextPage(), [](State& self, const Records& all) {
            self.showActivityIndicator.onNext(false);
            self.showTrades(all);
        });
    }

    void openTeam(std::int64_t teamId) {
        if (!marketKey) return;
        selectedTeam = teamId;
        showFullScreenActivityIndicator.onNext(true);
        using Answer = fnd::Result<MarketsPlayTradesProposalsListResponseDTO>;
        request(teamRequest, repository->teamMovements(marketKey->first, marketKey->second, teamId),
                [](State& self, const Answer& result) {
                    self.showFullScreenActivityIndicator.onNext(false);
                    if (result.isFailure()) {
                        self.toastMessage.onNext(std::pair{ToastView::ToastType::marketsError,
                                                           marketsErrorMessage(result.error())});
                        return;
                    }
                    if (!self.selectedTeam) return;
                    auto team = self.useCases->leagueRepository->team(*self.selectedTeam);
                    if (!team) return;
                    self.router.trigger(MarketsPlayTradesRoute::teamDetail(
                        std::make_shared<const MarketsPlayTradesProposalsListResponseDTO>(result.value()), *team));
                });
    }
};

MarketsPlayTradesMovementsListViewModel::MarketsPlayTradesMovementsListViewModel(
    rx::Observable<MarketsPlayTradesItem> marketItem,
    std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> cases, Router strong)
    : MarketsPlayKindMovementsListViewModel(std::make_shared<State>(strong)), item(std::move(marketItem)),
      networkRepository(std::move(repository)), useCases(std::move(cases)), router(std::move(strong)),
      state_(std::static_pointer_cast<State>(channels_)) {
    auto& s = *state_;
    s.repository = networkRepository;
    s.useCases = useCases;
    s.isSearchBarActive = isSearchBarActive;
    s.emptyViewModel.onNext({"", "", true});
    s.toastMessage.onNext(std::nullopt);

    std::weak_ptr<State> weak = state_;
    auto on = [weak](auto method) {
        return [weak, method](const auto& value) {
            if (auto self = weak.lock()) method(*self, value);
        };
    };
    item.subscribe(on([](State& self, const MarketsPlayTradesItem& value) {
            self.marketKey = std::pair{value.division, value.id};
        }))
        .disposed(s.disposeBag);
    refreshData.asObservable().subscribe(on([](State& self, const rx::Void&) { self.refresh(); })).disposed(s.disposeBag);
    loadNext.asObservable().subscribe(on([](State& self, const rx::Void&) { self.next(); })).disposed(s.disposeBag);
    searchText.asObservable()
        .subscribe(on([](State& self, const std::optional<std::string>& text) {
            self.hasText = true;
            self.text = text;
            self.search();
        }))
        .disposed(s.disposeBag);
    // The search waits for a first text; the relay's current value is not a change.
    isSearchBarActive.asObservable()
        .skip(1)
        .subscribe(on([](State& self, const bool&) {
            if (self.hasText) self.search();
            else self.publishEmptyState();
        }))
        .disposed(s.disposeBag);
    selectedTeamId.asObservable()
        .subscribe(on([](State& self, const std::int64_t& teamId) { self.openTeam(teamId); }))
        .disposed(s.disposeBag);
    selectedProposal.asObservable()
        .subscribe(on([](State& self, const MarketsPlayTradesProposal& proposal) {
            self.router.trigger(MarketsPlayTradesRoute::proposalDetail(proposal));
        }))
        .disposed(s.disposeBag);
}

MarketsPlayTradesMovementsListViewModel::~MarketsPlayTradesMovementsListViewModel() = default;

rx::Observable<TradesMovementsSections> MarketsPlayTradesMovementsListViewModel::dataSource() const {
    return state_->dataSource.asObservable();
}

struct MarketsPlayTradesMovementsListController::State {
    std::shared_ptr<TradesMovementsDataSource> dataSource;
};

MarketsPlayTradesMovementsListController::MarketsPlayTradesMovementsListController(
    std::shared_ptr<MarketsPlayTradesMovementsListViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      viewModel(std::move(model)), state_(std::make_unique<State>()) {
    activityIndicator->accessibilityIdentifier = "MarketsPlayTradesMovementsList.activityIndicator";
}

MarketsPlayTradesMovementsListController::~MarketsPlayTradesMovementsListController() = default;

void MarketsPlayTradesMovementsListController::viewDidLoad() {
    // The rows' kinds are registered before the bindings can deliver a first content.
    setupTableView();
    BaseXIBController::viewDidLoad();
    setupSearchBar();
}

void MarketsPlayTradesMovementsListController::setupTableView() {
    auto table = tableView.lock();
    if (!table) return;
    table->registerClass<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName);
    table->registerClass<MarketsPlayTeamsSearchCell>(MarketsPlayTeamsSearchCell::typeName);
    table->setDelegate(std::static_pointer_cast<MarketsPlayTradesMovementsListController>(shared_from_this()));
    table->contentInset = {16, 0, 40, 0};
    table->sectionHeaderTopPadding = 0;
    activityIndicator->hidesWhenStopped = true;
    activityIndicator->stopAnimating();
    table->setTableFooterView(markets_layout::loadingFooter(activityIndicator));
}

void MarketsPlayTradesMovementsListController::setupSearchBar() {
    auto bar = searchBar.lock();
    if (!bar) return;
    bar->delegate = std::static_pointer_cast<MarketsPlayTradesMovementsListController>(shared_from_this());
    MarketsPlaySearchBarCustomizer::customize(*bar, "Cerca per squadra");
    const auto& field = bar->searchTextField();
    field->autocorrection = false;
    field->autocapitalizationType = ui::TextAutocapitalization::none;
    field->returnKeyType = ui::ReturnKeyType::done;
}

void MarketsPlayTradesMovementsListController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    viewModel->refreshData.accept(rx::Void{});
    if (MarketsListCellViewModel::currentIdiom() != ui::UserInterfaceIdiom::phone) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayTradesMovementsListController::viewDidLayoutSubviews() {
    BaseXIBController::viewDidLayoutSubviews();
    marketsPlayFitSearchBar(searchBar, searchBarContainer);
    if (auto table = tableView.lock()) table->contentInset.bottom = table->safeAreaInsets().bottom + 90;
}

void MarketsPlayTradesMovementsListController::bindOutputs() {
    auto model = viewModel;
    if (!state_->dataSource)
        state_->dataSource = std::make_shared<TradesMovementsDataSource>(
            [](TradesMovementsDataSource&, ui::TableView& table, ui::IndexPath path, const TradesMovementsCell& row) {
                return tradesMovementsCell(table, path, row);
            });
    if (auto table = tableView.lock()) disposeBag.insert(ui::bindSections(model->dataSource(), table, state_->dataSource));
    marketsPlayBindEmptyView(model->emptyViewModel(), emptyView.lock(), disposeBag);
    marketsPlayBindSpinner(model->showActivityIndicator(), activityIndicator, disposeBag);
    marketsPlayShowMovementFeedback(model->showFullScreenActivityIndicator(), model->toastMessage(), disposeBag);
}

void MarketsPlayTradesMovementsListController::bindInputs() {
    std::weak_ptr<MarketsPlayTradesMovementsListViewModel> weakModel = viewModel;
    if (auto table = tableView.lock())
        marketsReachedBottom(table)
            .subscribe([weakModel](const rx::Void&) {
                if (auto m = weakModel.lock()) m->loadNext.accept(rx::Void{});
            })
            .disposed(disposeBag);
    if (auto bar = searchBar.lock())
        ui::reactive::text(bar)
            .debounce(std::chrono::milliseconds(200), rx::MainScheduler::asyncInstance())
            .subscribe([weakModel](const std::optional<std::string>& text) {
                if (auto m = weakModel.lock()) m->searchText.accept(text);
            })
            .disposed(disposeBag);
}

void MarketsPlayTradesMovementsListController::searchBarTextDidBeginEditing(ui::SearchBar& bar) {
    marketsPlaySearchBegan(bar, viewModel->isSearchBarActive);
}

void MarketsPlayTradesMovementsListController::searchBarCancelButtonClicked(ui::SearchBar& bar) {
    // The old text must not come back with the next search.
    marketsPlaySearchCancelled(bar, viewModel->isSearchBarActive, viewModel->searchText);
}

void MarketsPlayTradesMovementsListController::searchBarSearchButtonClicked(ui::SearchBar& bar) {
    bar.resignFirstResponder();
}

std::optional<double> MarketsPlayTradesMovementsListController::heightForRow(ui::TableView&, ui::IndexPath path) {
    const auto& source = *state_->dataSource;
    if (source.contains(path) && source[path].kind == TradesMovementsCell::Kind::team) return 72.0;
    return 216.0;
}

void MarketsPlayTradesMovementsListController::didSelectRow(ui::TableView& table, ui::IndexPath path) {
    table.deselectRow(path, true);
    const auto& source = *state_->dataSource;
    if (!source.contains(path)) return;
    const TradesMovementsCell& row = source[path];
    if (row.kind == TradesMovementsCell::Kind::team && row.team) viewModel->selectedTeamId.accept(row.team->teamId);
    else if (row.kind == TradesMovementsCell::Kind::movement && row.movement)
        viewModel->selectedProposal.accept(row.movement->proposal);
}

void MarketsPlayTradesMovementsListController::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNibFor<MarketsPlayTradesMovementsListController>(
        typeName, [](MarketsPlayTradesMovementsListController& owner) {
            // Below the search bar, over the table: the list stays visible under the hint.
            auto root = marketsPlaySearchListRoot(owner, "MarketsPlayTradesMovementsList");
            root->setBackgroundColor(assetColor("surface"));
            owner.tableView.lock()->setBackgroundColor(assetColor("surface"));
            return root;
        });
}

} // namespace drovo
