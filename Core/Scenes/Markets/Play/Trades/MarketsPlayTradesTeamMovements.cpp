#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamMovementsController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamMovementsViewModel.hpp"

#include <algorithm>

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailCells.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCardsSource.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/ReplaySubject.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

using TeamCards = MarketsPlayTradesTeamMovementsViewModel::Cards;
using TeamRecords = MarketsPlayTradesProposalsListRepository::Records;

constexpr double teamMovementsEmptyTop = 116;

bool teamMovementsOnPhone() { return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone; }

} // namespace

struct MarketsPlayTradesTeamMovementsViewModel::State : std::enable_shared_from_this<State> {
    std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository;
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases;
    Router router;
    rx::ReplaySubject<TeamCards> dataSource = rx::ReplaySubject<TeamCards>::create(1);
    rx::ReplaySubject<MarketsPlayEmptyViewModel> emptyViewModel = rx::ReplaySubject<MarketsPlayEmptyViewModel>::create(1);
    rx::ReplaySubject<bool> showActivityIndicator = rx::ReplaySubject<bool>::create(1);
    rx::SerialDisposable nextPage;
    rx::DisposeBag disposeBag;

    explicit State(Router strong) : router(std::move(strong)) {}
    ~State() { nextPage.dispose(); }

    void show(const TeamRecords& records) {
        TeamCards cards;
        if (useCases)
            for (auto& proposal : useCases->proposals(records)) {
                MarketsPlayTradesProposalViewModel card(proposal, useCases->isSentByUser(proposal));
                cards.push_back({std::move(proposal), std::move(card)});
            }
        showActivityIndicator.onNext(false);
        emptyViewModel.onNext(cards.empty() ? MarketsPlayEmptyViewModel{localizedString("markets_play.no_movements_available"),
                                                                        "markets_placeholder_cart", false}
                                            : MarketsPlayEmptyViewModel{"", "", true});
        dataSource.onNext(std::move(cards));
    }

    void next() {
        if (!repository || !repository->hasNextPage()) return;
        showActivityIndicator.onNext(true);
        if (repository->isLoading()) return;
        std::weak_ptr<State> weak = weak_from_this();
        nextPage.set(repository->loadNextPage()
                         .observeOn(rx::MainScheduler::instance())
                         .take(1)
                         .subscribe([weak](const TeamRecords& all) {
                             if (auto self = weak.lock()) self->show(all);
                         }));
    }
};

MarketsPlayTradesTeamMovementsViewModel::MarketsPlayTradesTeamMovementsViewModel(
    const std::optional<std::vector<MarketsPlayTradesProposalDTO>>& proposals, const std::optional<std::string>&,
    const MarketsTeam& team, std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> cases, Router strong)
    : tableHeaderViewModel{team.logoURL, team.name, team.managerName, std::nullopt}, title(team.name),
      networkRepository(std::move(repository)), useCases(std::move(cases)), router(strong),
      state_(std::make_shared<State>(std::move(strong))) {
    state_->repository = networkRepository;
    state_->useCases = useCases;
    std::weak_ptr<State> weak = state_;
    loadNext.asObservable()
        .subscribe([weak](const rx::Void&) {
            if (auto self = weak.lock()) self->next();
        })
        .disposed(state_->disposeBag);
    selectedProposal.asObservable()
        .subscribe([weak](const MarketsPlayTradesProposal& proposal) {
            if (auto self = weak.lock()) self->router.trigger(MarketsPlayTradesRoute::proposalDetail(proposal));
        })
        .disposed(state_->disposeBag);
    state_->show(proposals.value_or(TeamRecords{}));
}

MarketsPlayTradesTeamMovementsViewModel::~MarketsPlayTradesTeamMovementsViewModel() = default;

rx::Observable<TeamCards> MarketsPlayTradesTeamMovementsViewModel::dataSource() const {
    return state_->dataSource.asObservable();
}
rx::Observable<MarketsPlayEmptyViewModel> MarketsPlayTradesTeamMovementsViewModel::emptyViewModel() const {
    return state_->emptyViewModel.asObservable();
}
rx::Observable<bool> MarketsPlayTradesTeamMovementsViewModel::showActivityIndicator() const {
    return state_->showActivityIndicator.asObservable();
}

struct MarketsPlayTradesTeamMovementsController::State : MarketsPlayTradesProposalCardsSource {};

MarketsPlayTradesTeamMovementsController::MarketsPlayTradesTeamMovementsController(
    std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      tableView(std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain)),
      emptyView(std::make_shared<MarketsPlayEmptyView>(ui::Rect{})),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      tableViewHeader(std::make_shared<MarketsPlayMovementDetailHeader>(ui::Rect{})), viewModel(std::move(model)),
      state_(std::make_shared<State>()) {
    const std::string p = "MarketsPlayTradesTeamMovements.";
    tableView->accessibilityIdentifier = p + "tableView";
    emptyView->accessibilityIdentifier = p + "emptyView";
    activityIndicator->accessibilityIdentifier = p + "activityIndicator";
}

MarketsPlayTradesTeamMovementsController::~MarketsPlayTradesTeamMovementsController() = default;

void MarketsPlayTradesTeamMovementsController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 760});
    root->setBackgroundColor(assetColor("surface2"));
    tableView->setFrame(root->bounds());
    root->addSubview(tableView);
    root->addSubview(emptyView);
    setView(root);
}

void MarketsPlayTradesTeamMovementsController::viewDidLoad() {
    // The first page is there from the start: its cells are registered before the bindings deliver it.
    tableView->registerClass<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName);
    tableView->setBackgroundColor(ui::Color::clear());
    tableView->separatorStyle = ui::TableView::SeparatorStyle::none;
    tableView->contentInset.bottom = 40;
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    auto footer = std::make_shared<ui::View>(ui::Rect{0, 0, tableView->bounds().width(), 80});
    footer->setBackgroundColor(ui::Color::clear());
    activityIndicator->hidesWhenStopped = true;
    activityIndicator->stopAnimating();
    footer->addSubview(activityIndicator);
    activityIndicator->setFrame({footer->bounds().width() / 2 - 10, 40 + 16 - 10, 20, 20});
    tableView->setTableFooterView(footer);
    tableView->setTableHeaderView(tableViewHeader);
    BaseXIBController::viewDidLoad();
    setTitle(viewModel->title);
    marketsPlayApplyStandardAppearance(navigationItem());
}

void MarketsPlayTradesTeamMovementsController::viewWillLayoutSubviews() {
    BaseXIBController::viewWillLayoutSubviews();
    // The table fills the root; the empty view sits 116 below its top.
    const ui::Rect bounds = view()->bounds();
    tableView->setFrame(bounds);
    emptyView->setFrame({bounds.minX(), bounds.minY() + teamMovementsEmptyTop, bounds.width(),
                         std::max(0.0, bounds.height() - teamMovementsEmptyTop)});
    if (auto header = tableView->tableHeaderView()) {
        ui::Rect frame = header->frame();
        frame.size.width = bounds.width();
        frame.size.height = tableViewHeader->fittingHeight();
        if (frame != header->frame()) {
            header->setFrame(frame);
            tableView->setTableHeaderView(header);
        }
    }
}

void MarketsPlayTradesTeamMovementsController::viewWillAppear(bool animated) {
    BaseXIBController::viewWillAppear(animated);
    if (!teamMovementsOnPhone()) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

void MarketsPlayTradesTeamMovementsController::viewWillDisappear(bool animated) {
    BaseXIBController::viewWillDisappear(animated);
    if (!teamMovementsOnPhone()) return;
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(true, animated);
}

void MarketsPlayTradesTeamMovementsController::bindOutputs() {
    tableViewHeader->configure(viewModel->tableHeaderViewModel);
    marketsPlayBindCartRows(viewModel->dataSource(), disposeBag, state_, tableView);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
}

void MarketsPlayTradesTeamMovementsController::bindInputs() {
    std::weak_ptr<MarketsPlayTradesTeamMovementsViewModel> weakModel = viewModel;
    marketsReachedBottom(tableView)
        .subscribe([weakModel](const rx::Void&) {
            if (auto m = weakModel.lock()) m->loadNext.accept(rx::Void{});
        })
        .disposed(disposeBag);
    state_->selected.asObservable()
        .subscribe([weakModel](const MarketsPlayTradesProposal& proposal) {
            if (auto m = weakModel.lock()) m->selectedProposal.accept(proposal);
        })
        .disposed(disposeBag);
}

} // namespace drovo
