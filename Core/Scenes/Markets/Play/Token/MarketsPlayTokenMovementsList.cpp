/*
 * Supplies the shared team-search list with token purchases: callbacks fetch pages, turn records
 * into row view models and open a found team's purchases through the router. The public
 * constructor makes the delete relay first and delegates, so that the rows and the deletion object
 * work on one relay. A purchaser sent through it makes Deletion ask for confirmation, send the
 * cancellation and then signal refreshData, whatever the outcome. Callbacks and Deletion share one
 * repository, and relays are passed by copy, so the code relies on copies of a relay staying
 * connected.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenMovements.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRequests.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDTO.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenRoute.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenViews.hpp"
#include "Core/View/Components/PopupDoubleActionConfiguration.hpp"
#include "Core/View/Components/PopupViewModel.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/SerialDisposable.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

using TokenPurchases = MarketsPlayTokenMovementsListNetworkRepository::Purchases;
using BuildRows = MarketsPlayKindSearchPolicy::BuildRows;

// Falls back to a dash when the error has no server code, giving "Errore generico -".
std::string marketsTokenErrorText(const fnd::Error& error) {
    return "Errore generico " + NetworkError::serverCode(error).value_or("-");
}

// Holds what a record needs to become a row. The callbacks capture it by value, because they are
// built before the view model's own members exist and so cannot refer to those.
struct TokenRows {
    rx::BehaviorRelay<MarketsPlayTokenItem> itemRelay;
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> useCases;
    bool isVelandra = false;
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteButtons;

    // The purchases' rows, deletable by the item current when they are built.
    BuildRows of(TokenPurchases records) const {
        // Copies both the TokenRows and the records, since the builder runs after this call has
        // returned. The item is read once before the loop, so all rows of one build get the same
        // item even if the relay moves on.
        return [rows = *this, records] {
            const auto item = rows.itemRelay.value();
            MarketsPlayKindSearchPolicy::Rows out;
            for (const auto& row : marketsPlayTokenPurchaseRows(records, *rows.useCases))
                out.push_back(std::make_shared<const MarketsPlayTokenMovementCellViewModel>(row.player, rows.isVelandra,
                                                                                             row.purchaser, item,
                                                                                             rows.deleteButtons));
            return out;
        };
    }
};

// Runs inside the base class's initializer, so the lambdas capture shared handles and copies,
// never the view model.
MarketsPlayKindSearchPolicy tokenMovementsPolicy(TokenRows rows,
                                                 std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository,
                                                 ui::StrongRouter<MarketsPlayTokenRoute> router) {
    MarketsPlayKindSearchPolicy policy;
    policy.loadFirstPage = [rows, repository] {
        // An error passes through unchanged, while a success becomes a row builder instead of
        // finished rows, which leaves the moment of building to the list.
        return repository->loadFirstPage().map([rows](const fnd::Result<TokenPurchases>& result) -> fnd::Result<BuildRows> {
            if (result.isFailure()) return result.error();
            return rows.of(result.value());
        });
    };
    // Further pages arrive as plain records without a Result, so there is no failure branch here.
    // The builder covers everything the repository hands over in that answer.
    policy.loadNextPage = [rows, repository] {
        return repository->loadNextPage().map([rows](const TokenPurchases& all) { return rows.of(all); });
    };
    policy.hasNextPage = [repository] { return repository->hasMore(); };
    policy.isLoading = [repository] { return repository->isLoading(); };
    auto useCases = rows.useCases;
    // Answers with an action instead of navigating itself: the router is triggered only when the
    // list runs the returned function. A failed load returns the error and no action.
    policy.loadTeam = [repository, useCases, router](std::int64_t teamId) {
        using Answer = fnd::Result<std::function<void()>>;
        return repository->loadTeamMovements(teamId).map(
            [useCases, router, teamId](const fnd::Result<MarketsPlayTokenMovementsResponse>& result) -> Answer {
                if (result.isFailure()) return result.error();
                // Shared, so that copies of the std::function below point at one response instead
                // of duplicating its purchases.
                auto page = std::make_shared<const MarketsPlayTokenMovementsResponse>(result.value());
                // `mutable` because by-value captures are otherwise const inside the lambda, and
                // the router is triggered through its captured copy.
                return std::function<void()>([useCases, router, teamId, page]() mutable {
                    // The team is looked up when the action runs, not when the page arrives. If
                    // the league repository has no team for this id, nothing opens.
                    if (auto team = useCases->leagueRepository->team(teamId))
                        router.trigger(MarketsPlayTokenRoute::teamMovements(page, std::make_shared<const MarketsTeam>(*team)));
                });
            });
    };
    // A copy of the relay, not of its value: `teams` reads the division anew at each call, so a
    // changed item affects the next search.
    auto items = rows.itemRelay;
    policy.teams = [items, useCases] { return useCases->leagueRepository->teams(items.value().division); };
    policy.errorText = marketsTokenErrorText;
    policy.noMovementsText = "Nessun movimento disponibile";
    policy.searchHint = "Cerca una squadra digitando almeno 3 caratteri per visualizzare i movimenti";
    policy.noResultsImage = "markets_placeholder_cart";
    policy.keepsEmptySection = true;
    return policy;
}

MarketsPlayKindTeamSearchScreen tokenMovementsScreen() {
    MarketsPlayKindTeamSearchScreen screen;
    screen.typeName = MarketsPlayTokenMovementsListController::typeName;
    screen.outletPrefix = MarketsPlayTokenMovementsListController::typeName;
    screen.background = "surface2";
    screen.movementHeight = 96;
    // The list lies on "surface2", the bar's own fill: the box takes the white of the rows to show.
    screen.barOnRows = true;
    screen.barSpansContainer = true;
    // The name registered here is the one movementCell dequeues with, so the two must change
    // together.
    screen.registerMovementCell = [](ui::TableView& table) {
        table.registerClass<MarketsPlayTokenMovementCell>(MarketsPlayTokenMovementCell::typeName);
    };
    screen.movementCell = [](ui::TableView& table, ui::IndexPath path,
                             const MarketsPlayKindSearchRow& row) -> std::shared_ptr<ui::TableViewCell> {
        auto cell = table.dequeue<MarketsPlayTokenMovementCell>(MarketsPlayTokenMovementCell::typeName, path);
        // Configures only if a cell was dequeued and the row holds a purchase view model.
        // Otherwise the cell is returned as it came, possibly null.
        if (const auto* purchase = row.as<MarketsPlayTokenMovementCellViewModel>(); cell && purchase) cell->configure(*purchase);
        return cell;
    };
    return screen;
}

} // namespace

// An administrator's cancellation: confirmed in a popup, one at a time, then the list reloads.
struct MarketsPlayTokenMovementsListViewModel::Deletion : MarketsPlayRequests<Deletion> {
    std::shared_ptr<MarketsPlayKindListChannels> channels;
    std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository;
    ui::StrongRouter<MarketsPlayTokenRoute> router;
    rx::PublishRelay<rx::Void> refreshData;
    // Set by `ask` and read by `confirmed`, because the popup's confirm callback carries no
    // purchaser. It keeps its value after the outcome.
    std::optional<MarketsPlayTokenMovementsPurchaser> lastPurchaser;
    // True from a confirmation until its answer, which is what limits cancellations to one at a
    // time.
    bool isDeleting = false;
    rx::SerialDisposable deletion;
    rx::DisposeBag disposeBag;

    // Drops the subscription of a cancellation that is still waiting for its answer.
    ~Deletion() { deletion.dispose(); }

    // Sends nothing to the server: it remembers the purchase and shows the popup, and the request
    // starts in `confirmed`.
    void ask(const MarketsPlayTokenMovementsPurchaser& purchaser) {
        lastPurchaser = purchaser;
        // The popup may outlive the list. With a weak pointer it does not keep this object alive,
        // and a late confirmation does nothing.
        std::weak_ptr<Deletion> weak = weak_from_this();
        PopupDoubleActionConfiguration configuration{PopupStyle::standard(),
                                                     ui::AttributedString(localizedString("popup.title")),
                                                     ui::AttributedString(localizedString("popup.message_delete")),
                                                     localizedString("popup.button_confirm"),
                                                     localizedString("popup.button_cancel"),
                                                     [weak] {
                                                         if (auto self = weak.lock()) self->confirmed();
                                                     },
                                                     nullptr};
        router.trigger(MarketsPlayTokenRoute::popup(std::make_shared<PopupViewModel>(configuration)));
    }

    // Returns without effect if no purchase was asked about or a cancellation is still running.
    void confirmed() {
        if (!lastPurchaser || isDeleting) return;
        // Raised before the request starts. If an answer came synchronously and the flag were set
        // afterwards, it would stay true and block every later cancellation.
        isDeleting = true;
        channels->showFullScreenActivityIndicator.onNext(true);
        const auto purchaser = *lastPurchaser;
        request(deletion, repository->deletePurchase(purchaser.playerId, purchaser.teamId, purchaser.matchDay),
                [](Deletion& self, const fnd::Result<MarketsPlayTokenItem>& result) {
                    // Flag and indicator are reset before the outcome is examined, so a failure
                    // also leaves the list usable and a new attempt possible.
                    self.isDeleting = false;
                    self.channels->showFullScreenActivityIndicator.onNext(false);
                    if (result.isFailure())
                        self.channels->toastMessage.onNext(
                            std::pair{ToastView::ToastType::marketsError, marketsErrorMessage(result.error())});
                    else
                        self.channels->toastMessage.onNext(std::pair{ToastView::ToastType::marketsSuccess,
                                                                     localizedString("markets.toast_success_message")});
                    // Sent after a failure as well as a success: rows are not edited locally but
                    // loaded again.
                    self.refreshData.accept(rx::Void{});
                });
    }
};

// Creates the relay as an argument of the delegated constructor. The base needs it for the rows'
// policy, and the member deleteMovementRelay is not yet constructed at that point.
MarketsPlayTokenMovementsListViewModel::MarketsPlayTokenMovementsListViewModel(
    rx::BehaviorRelay<MarketsPlayTokenItem> relay, std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository,
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> cases, bool isVelandra, ui::StrongRouter<MarketsPlayTokenRoute> router)
    : MarketsPlayTokenMovementsListViewModel(rx::PublishRelay<MarketsPlayTokenMovementsPurchaser>(), std::move(relay),
                                             std::move(repository), std::move(cases), isVelandra, std::move(router)) {}

// The base is initialized before the members, so the policy must take copies of relay, repository
// and cases; only the member initializers after it may move them.
MarketsPlayTokenMovementsListViewModel::MarketsPlayTokenMovementsListViewModel(
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deletes, rx::BehaviorRelay<MarketsPlayTokenItem> relay,
    std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> repository,
    std::shared_ptr<MarketsPlayTokenMovementsListUseCases> cases, bool isVelandra, ui::StrongRouter<MarketsPlayTokenRoute> router)
    : MarketsPlayKindTeamSearchListViewModel(
          tokenMovementsPolicy(TokenRows{relay, cases, isVelandra, deletes}, repository, router)),
      deleteMovementRelay(deletes), itemRelay(std::move(relay)), networkRepository(std::move(repository)), useCases(std::move(cases)),
      deletion_(std::make_shared<Deletion>()) {
    // Filled in the body, when the base's channels_ and refreshData exist, and before the
    // subscription below, so that the first delete tap finds every field set.
    auto& d = *deletion_;
    d.channels = channels_;
    d.repository = networkRepository;
    d.router = std::move(router);
    d.refreshData = refreshData;
    // The subscription is stored in Deletion's own bag. A strong capture would form a cycle,
    // Deletion to bag to subscription and back, and it would never be freed.
    std::weak_ptr<Deletion> weak = deletion_;
    deleteMovementRelay.asObservable()
        .subscribe([weak](const MarketsPlayTokenMovementsPurchaser& purchaser) {
            if (auto self = weak.lock()) self->ask(purchaser);
        })
        .disposed(d.disposeBag);
}

// Releases deletion_. The relay and popup callbacks hold it weakly, so they do not prolong its
// life.
MarketsPlayTokenMovementsListViewModel::~MarketsPlayTokenMovementsListViewModel() = default;

// The base receives a copy of the pointer first; the move into `viewModel` comes after it.
MarketsPlayTokenMovementsListController::MarketsPlayTokenMovementsListController(
    std::shared_ptr<MarketsPlayTokenMovementsListViewModel> model)
    : MarketsPlayKindTeamSearchListController(tokenMovementsScreen(), model), viewModel(std::move(model)) {}

} // namespace drovo
