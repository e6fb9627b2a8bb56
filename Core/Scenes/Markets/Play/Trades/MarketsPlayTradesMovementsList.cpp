/*
 * Supplies the trades side of the shared team search list. A policy says how pages, teams and a
 * team's movements are loaded, a screen description says how rows are drawn, and the shared base
 * classes receive both. Records become proposal cards through the use cases, and a selected card
 * travels through selectedMovement and selectedProposal to the detail route. The market's division
 * and identifier sit in a pair shared by the policy and the item subscription.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsList.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalCard.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRecords.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

using TradesMovementRow = MarketsPlayTradesProposalTableCellViewModel;
using TradesRecords = MarketsPlayTradesProposalsListRepository::Records;
using BuildRows = MarketsPlayKindSearchPolicy::BuildRows;

// Returns a builder instead of rows, so the cards are made when the builder is run. It captures
// the records and the use cases by value and stays valid after the load that produced it has
// ended.
BuildRows tradesCards(std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases, TradesRecords records) {
    return [useCases, records] { return marketsPlayTradesCardRows(useCases.get(), records); };
}

// The closures capture shared pointers and a router copy, never the view model: the policy is an
// argument of the base constructor, when the view model's own members do not exist yet.
MarketsPlayKindSearchPolicy tradesMovementsPolicy(std::shared_ptr<std::pair<std::string, std::string>> marketKey,
                                                  std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
                                                  std::shared_ptr<MarketsPlayTradesMovementsListUseCases> useCases,
                                                  MarketsPlayTradesMovementsListViewModel::Router router) {
    MarketsPlayKindSearchPolicy policy;
    policy.loadFirstPage = [repository, useCases] {
        // A failure passes through with its error and a success becomes a row builder. The next
        // page below arrives as bare records, so it has no failure to pass on.
        return repository->loadFirstPage().map([useCases](const fnd::Result<TradesRecords>& result) -> fnd::Result<BuildRows> {
            if (result.isFailure()) return result.error();
            return tradesCards(useCases, result.value());
        });
    };
    policy.loadNextPage = [repository, useCases] {
        return repository->loadNextPage().map([useCases](const TradesRecords& all) { return tradesCards(useCases, all); });
    };
    policy.hasNextPage = [repository] { return repository->hasNextPage(); };
    policy.isLoading = [repository] { return repository->isLoading(); };
    policy.loadTeam = [marketKey, repository, useCases, router](std::int64_t teamId) {
        using Answer = fnd::Result<std::function<void()>>;
        // The pair is read at the moment of the search, so the request addresses the latest market
        // received. First is the division and second the identifier; swapping them would still
        // compile, as both are strings.
        return repository->teamMovements(marketKey->first, marketKey->second, teamId)
            .map([useCases, router, teamId](const fnd::Result<MarketsPlayTradesProposalsListResponseDTO>& result) -> Answer {
                if (result.isFailure()) return result.error();
                // The answer is held by shared pointer, so copying the action does not copy the
                // page, and the route receives the same page to seed the team's screen.
                auto page = std::make_shared<const MarketsPlayTradesProposalsListResponseDTO>(result.value());
                return std::function<void()>([useCases, router, teamId, page]() mutable {
                    // The answer is an action to run later, not an immediate navigation. The team
                    // is looked up when it runs, and an identifier without a stored team opens
                    // nothing.
                    if (auto team = useCases->leagueRepository->team(teamId))
                        router.trigger(MarketsPlayTradesRoute::teamDetail(page, *team));
                });
            });
    };
    policy.teams = [marketKey, useCases] { return useCases->leagueRepository->teams(marketKey->first); };
    policy.errorText = [](const fnd::Error& error) { return marketsErrorMessage(error); };
    policy.noMovementsText = localizedString("markets_play.empty.movements");
    policy.searchHint = "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti";
    return policy;
}

MarketsPlayKindTeamSearchScreen tradesMovementsScreen() {
    MarketsPlayKindTeamSearchScreen screen;
    screen.typeName = MarketsPlayTradesMovementsListController::typeName;
    screen.outletPrefix = "MarketsPlayTradesMovementsList";
    screen.screenName = "mkt_tra_mov_closed";
    screen.background = "surface";
    screen.movementHeight = 216;
    screen.debounce = std::chrono::milliseconds(200);
    screen.clearsTabBar = true;
    screen.registerMovementCell = [](ui::TableView& table) {
        table.registerClass<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName);
    };
    screen.movementCell = [](ui::TableView& table, ui::IndexPath path,
                             const MarketsPlayKindSearchRow& row) -> std::shared_ptr<ui::TableViewCell> {
        auto cell = table.dequeue<MarketsPlayTradesProposalTableCell>(MarketsPlayTradesProposalTableCell::typeName, path);
        // Configures the cell only when dequeuing gave one and the row really is a proposal card;
        // otherwise the cell is returned as it is.
        if (const auto* card = row.as<TradesMovementRow>(); cell && card) cell->proposalView->configure(card->proposalViewModel);
        return cell;
    };
    return screen;
}

} // namespace

MarketsPlayKindSearchPolicy::Rows marketsPlayTradesCardRows(const MarketsPlayTradesProposalsListUseCases* useCases,
                                                            const std::vector<MarketsPlayTradesProposalDTO>& records) {
    MarketsPlayKindSearchPolicy::Rows rows;
    // Without use cases there is nothing to build cards with, so the result is empty. Otherwise
    // there is one row per card, in the order cards() gives.
    if (!useCases) return rows;
    for (auto& card : useCases->cards(records)) rows.push_back(std::make_shared<const TradesMovementRow>(std::move(card)));
    return rows;
}

// Creates the shared pair and delegates, because the policy and the subscription must hold the
// same one and the policy is built before the constructor body runs.
MarketsPlayTradesMovementsListViewModel::MarketsPlayTradesMovementsListViewModel(
    rx::Observable<MarketsPlayTradesItem> marketItem, std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> cases, Router strong)
    : MarketsPlayTradesMovementsListViewModel(std::make_shared<std::pair<std::string, std::string>>(), std::move(marketItem),
                                              std::move(repository), std::move(cases), std::move(strong)) {}

MarketsPlayTradesMovementsListViewModel::MarketsPlayTradesMovementsListViewModel(
    std::shared_ptr<std::pair<std::string, std::string>> marketKey, rx::Observable<MarketsPlayTradesItem> marketItem,
    std::shared_ptr<MarketsPlayTradesMovementsListRepository> repository,
    std::shared_ptr<MarketsPlayTradesMovementsListUseCases> cases, Router strong)
    : MarketsPlayKindTeamSearchListViewModel(tradesMovementsPolicy(marketKey, repository, cases, strong)),
      item(std::move(marketItem)), networkRepository(std::move(repository)), useCases(std::move(cases)),
      router(std::move(strong)) {
    // Overwrites the contents of the pair, not the pointer, so the policy's closures see each new
    // market without being rebuilt.
    item.subscribe([marketKey](const MarketsPlayTradesItem& value) { *marketKey = {value.division, value.id}; })
        .disposed(disposeBag_);
    // This copy must feed the same stream as the member, since the route subscription further down
    // listens to selectedProposal.
    auto proposals = selectedProposal;
    selectedMovement.asObservable()
        .subscribe([proposals](const std::shared_ptr<const void>& row) {
            // The row arrives as an untyped pointer, so the cast is right only for non-null rows
            // made by marketsPlayTradesCardRows. A new kind of selectable row would need its own
            // check here.
            proposals.accept(static_cast<const TradesMovementRow*>(row.get())->proposal);
        })
        .disposed(disposeBag_);
    auto open = router;
    selectedProposal.asObservable()
        .subscribe([open](const MarketsPlayTradesProposal& proposal) mutable { open.trigger(MarketsPlayTradesRoute::proposalDetail(proposal)); })
        .disposed(disposeBag_);
}

MarketsPlayTradesMovementsListViewModel::~MarketsPlayTradesMovementsListViewModel() = default;

// The base gets a copy of the pointer and viewModel takes the original by move; the base comes
// first in initialisation, so both refer to the same model.
MarketsPlayTradesMovementsListController::MarketsPlayTradesMovementsListController(
    std::shared_ptr<MarketsPlayTradesMovementsListViewModel> model)
    : MarketsPlayKindTeamSearchListController(tradesMovementsScreen(), model), viewModel(std::move(model)) {}

} // namespace drovo
