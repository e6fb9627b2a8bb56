/*
 * Shows one team's accepted trades as cards and asks for more at the end of the table. The view
 * model turns records into rows, which its base class holds, and gives them back as cards that the
 * controller binds to the table. Taps go the other way: from the table's state to the view model's
 * selectedProposal, and from there to the router.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamMovementsController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamMovementsViewModel.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCardsSource.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/Helper/AssetColor.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

using TeamCards = MarketsPlayTradesTeamMovementsViewModel::Cards;
using TeamRecords = MarketsPlayTradesProposalsListRepository::Records;

} // namespace

// The base class is built before the members, so its closures must copy `repository` and `cases`;
// the parameters are moved into the members only afterwards. The first page is turned into rows at
// once, with an absent page counting as an empty one. The cursor parameter is left unnamed because
// it is not used here.
MarketsPlayTradesTeamMovementsViewModel::MarketsPlayTradesTeamMovementsViewModel(
    const std::optional<std::vector<MarketsPlayTradesProposalDTO>>& proposals, const std::optional<std::string>&,
    const MarketsTeam& team, std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> cases, Router strong)
    : MarketsPlayKindTeamPageViewModel(
          {[repository] { return repository && repository->hasNextPage(); }, [repository] { return repository->isLoading(); },
           [repository, cases] {
               return repository->loadNextPage().map(
                   [cases](const TeamRecords& all) -> MarketsPlayKindSearchPolicy::BuildRows {
                       // Hands back a function that builds the rows instead of the rows
                       // themselves. It holds its own copy of the records and a share of the use
                       // cases, so it can run after this callback has returned.
                       return [cases, all] { return marketsPlayTradesCardRows(cases.get(), all); };
                   });
           },
           localizedString("markets_play.no_movements_available")},
          marketsPlayTradesCardRows(cases.get(), proposals.value_or(TeamRecords{}))),
      tableHeaderViewModel{team.logoURL, team.name, team.managerName, std::nullopt}, title(team.name),
      networkRepository(std::move(repository)), useCases(std::move(cases)), router(std::move(strong)) {
    // The callback uses its own copy of the router, so it does not capture `this`. The copy also
    // drops the member's const, and the lambda is mutable so that the route can be triggered on
    // it.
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
        // The cast is unchecked: it relies on every row being a non-null
        // MarketsPlayTradesProposalTableCellViewModel, as the first page and the later ones both
        // come from marketsPlayTradesCardRows. A row of another type would be undefined behaviour
        // here.
        for (const auto& row : rows) cards.push_back(*static_cast<const MarketsPlayTradesProposalTableCellViewModel*>(row.get()));
        return cards;
    });
}

struct MarketsPlayTradesTeamMovementsController::State : MarketsPlayTradesProposalCardsSource {};

// The model must not be null, since the page title and both bind methods read through it without a
// check.
MarketsPlayTradesTeamMovementsController::MarketsPlayTradesTeamMovementsController(
    std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> model)
    : MarketsPlayKindMovementPageController({.typeName = typeName,
                                             .outletPrefix = "MarketsPlayTradesTeamMovements",
                                             .headerTakesWidth = true,
                                             .barFollowsPage = true}),
      viewModel(std::move(model)), state_(std::make_shared<State>()) {}

MarketsPlayTradesTeamMovementsController::~MarketsPlayTradesTeamMovementsController() = default;

void MarketsPlayTradesTeamMovementsController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 760});
    root->setBackgroundColor(assetColor("surface2"));
    tableView->setFrame(root->bounds());
    root->addSubview(tableView);
    root->addSubview(emptyView);
    setView(root);
}

// One state object serves as data source and delegate, so the cards shown and the taps on them
// meet in one place. The spinner starts at rest and is later driven by the view model's stream.
void MarketsPlayTradesTeamMovementsController::setupRows() {
    tableView->registerClass<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName);
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    activityIndicator->stopAnimating();
}

// The header is set once because the team's details are constant for this page. The rows, the
// empty view and the spinner follow streams tied to the dispose bag.
void MarketsPlayTradesTeamMovementsController::bindOutputs() {
    tableViewHeader->configure(viewModel->tableHeaderViewModel);
    marketsPlayBindCartRows(viewModel->dataSource(), disposeBag, state_, tableView);
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
}

void MarketsPlayTradesTeamMovementsController::bindInputs() {
    // The callbacks hold the model weakly, so they do not prolong its life; an event that arrives
    // after it is gone does nothing.
    std::weak_ptr<MarketsPlayTradesTeamMovementsViewModel> weakModel = viewModel;
    bindNextPage([weakModel] {
        if (auto m = weakModel.lock()) m->loadNext.accept(rx::Void{});
    });
    state_->selected.asObservable()
        .subscribe([weakModel](const MarketsPlayTradesProposal& proposal) {
            if (auto m = weakModel.lock()) m->selectedProposal.accept(proposal);
        })
        .disposed(disposeBag);
}

} // namespace drovo
