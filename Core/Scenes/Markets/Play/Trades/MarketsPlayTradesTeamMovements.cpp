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
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCardsSource.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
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

MarketsPlayTradesTeamMovementsViewModel::MarketsPlayTradesTeamMovementsViewModel(
    const std::optional<std::vector<MarketsPlayTradesProposalDTO>>& proposals, const std::optional<std::string>&,
    const MarketsTeam& team, std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> cases, Router strong)
    : MarketsPlayKindTeamPageViewModel(
          {[repository] { return repository && repository->hasNextPage(); }, [repository] { return repository->isLoading(); },
           [repository, cases] {
               return repository->loadNextPage().map(
                   [cases](const TeamRecords& all) -> MarketsPlayKindSearchPolicy::BuildRows {
                       return [cases, all] { return marketsPlayTradesCardRows(cases.get(), all); };
                   });
           },
           localizedString("markets_play.no_movements_available")},
          marketsPlayTradesCardRows(cases.get(), proposals.value_or(TeamRecords{}))),
      tableHeaderViewModel{team.logoURL, team.name, team.managerName, std::nullopt}, title(team.name),
      networkRepository(std::move(repository)), useCases(std::move(cases)), router(std::move(strong)) {
    auto open = router;
    selectedProposal.asObservable()
        .subscribe([open](const MarketsPlayTradesProposal& proposal) mutable {
            open.trigger(MarketsPlayTradesRoute::proposalDetail(proposal));
        })
        .disposed(disposeBag_);
}

MarketsPlayTradesTeamMovementsViewModel::~MarketsPlayTradesTeamMovementsViewModel() = default;

rx::Observable<TeamCards> MarketsPlayTradesTeamMovementsViewModel::dataSource() const {
    return rows().map([](const Rows& rows) {
        TeamCards cards;
        for (const auto& row : rows) cards.push_back(*static_cast<const MarketsPlayTradesProposalTableCellViewModel*>(row.get()));
        return cards;
    });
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
