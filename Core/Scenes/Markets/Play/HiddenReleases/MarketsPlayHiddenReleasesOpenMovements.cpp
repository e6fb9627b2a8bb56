/*
 * Loads a market's pending releases page by page, turns them into table rows and lets the user
 * withdraw one. The view model hands the shared list a policy of closures; these and the
 * constructor's subscriptions work on one State, which holds the latest market, the release chosen
 * for deletion and the relay the rows report to. Pages come back as closures that build rows, so
 * players are looked up when the list runs them. The controller signals a refresh on appearance
 * and a next page at the table's bottom, and draws the resulting drivers.
 */
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovements.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovementsController.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindOutlet.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "Core/View/Components/Labels/LabelLarge.hpp"
#include "Core/View/Components/Labels/LabelMedium.hpp"
#include "Core/View/Components/Lists/RowsDataSource.hpp"
#include "Core/View/Components/Popups/PopupViewModel.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ReachedBottom.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

// Shared by the policy's closures, which hold it strongly, and the constructor's subscriptions,
// which hold it weakly because their disposeBag lives in here: a strong capture would make the
// state keep itself alive.
struct MarketsPlayHiddenReleasesOpenMovementsViewModel::State {
    State(std::shared_ptr<MarketsPlayMovementsListNetworkRepository> source, MarketsPlayHiddenReleasesOpenMovementsUseCases cases,
          bool velandra)
        : repository(std::move(source)), useCases(std::move(cases)), isVelandra(velandra) {}

    std::shared_ptr<MarketsPlayMovementsListNetworkRepository> repository;
    MarketsPlayHiddenReleasesOpenMovementsUseCases useCases;
    bool isVelandra = false;

    // One relay for all rows: each cell view model gets this same pointer, so a single
    // subscription hears every delete request and the id sent tells the releases apart.
    MarketsPlayMovementCellViewModel::DeleteRelay deleteMovementRelay = std::make_shared<rx::PublishRelay<std::string>>();
    // Filled in the constructor's body, since it needs the base class's channels_, which do not
    // exist yet when the state is made.
    std::optional<MarketsPlayKindDeletion> deletion;

    // Empty until the item stream first emits; until then rows are built as for a running market
    // and a deletion sends no request.
    std::optional<MarketsPlayHiddenReleasesItem> latestItem;
    std::optional<std::string> latestMovementId;
    rx::BehaviorRelay<std::string> endDate{std::string("-")};
    rx::DisposeBag disposeBag;

    rx::Driver<Rows> dataSource;

    // The records in order as rows, with the market's state as it stands when they are shown (the list's
    // policy holds this state, so it outlives every step it hands the list); those without a player or
    // whose player is not stored are left out.
    MarketsPlayKindSearchPolicy::BuildRows rowsOf(std::vector<MarketsPlayMovementDTO> records) const {
        // Captures the records by value, so the builder can run after the page's answer is gone,
        // and reads latestItem afresh on each run.
        return [this, records] {
            const auto state = latestItem ? latestItem->state() : MarketsPlayGenericState::running;
            const auto underAge = useCases.leagueRepository ? useCases.leagueRepository->underLimit() : std::nullopt;
            MarketsPlayKindSearchPolicy::Rows out;
            for (const auto& record : records) {
                const auto* pid = record.json.isObject() ? record.json.find("pid") : nullptr;
                if (!pid || pid->isNull() || !useCases.playRepository) continue;
                const auto movement = toMovement(record.json, "eDate");
                // Of three records, one without pid and one with a pid the repository does not
                // know, a single row comes out; a page can thus show fewer rows than it has
                // records, even none.
                if (auto player = useCases.playRepository->player(movement.playerId))
                    out.push_back(std::make_shared<const MarketsPlayMovementCellViewModel>(movement, *player, isVelandra,
                                                                                           deleteMovementRelay, state, underAge));
            }
            return out;
        };
    }
};

// The pending releases on the kinds' list: a failed first page keeps the rows shown and says why.
MarketsPlayKindSearchPolicy MarketsPlayHiddenReleasesOpenMovementsViewModel::policy(const std::shared_ptr<const State>& state) {
    using Movements = std::vector<MarketsPlayMovementDTO>;
    using BuildRows = MarketsPlayKindSearchPolicy::BuildRows;
    MarketsPlayKindSearchPolicy kind;
    auto repository = state->repository;
    kind.loadFirstPage = [state, repository] {
        // Without a repository the first page is a success with no rows, not a failure, so there
        // is no error to word.
        if (!repository) return rx::Observable<fnd::Result<BuildRows>>::just(state->rowsOf({}));
        return marketsPlayAnswerAs<BuildRows>(repository->loadFirstPage(),
                                              [state](const Movements& records) { return state->rowsOf(records); });
    };
    kind.loadNextPage = [state, repository] {
        return repository->loadNextPage().map([state](const Movements& records) { return state->rowsOf(records); });
    };
    kind.hasNextPage = [repository] { return repository && repository->hasMore(); };
    kind.isLoading = [repository] { return repository->isLoading(); };
    kind.errorText = marketsPlayMovementsFailureText;
    kind.noMovementsText = "Nessuno svincolo da visualizzare";
    return kind;
}

// Wraps the arguments in a State first and delegates, because the base class needs a policy built
// on that state before any member of this class exists.
MarketsPlayHiddenReleasesOpenMovementsViewModel::MarketsPlayHiddenReleasesOpenMovementsViewModel(
    rx::Observable<MarketsPlayHiddenReleasesItem> item, std::shared_ptr<MarketsPlayMovementsListNetworkRepository> repository,
    MarketsPlayHiddenReleasesOpenMovementsUseCases useCases, bool isVelandra)
    : MarketsPlayHiddenReleasesOpenMovementsViewModel(
          std::make_shared<State>(std::move(repository), std::move(useCases), isVelandra), std::move(item)) {}

// Bases are initialised before members, so policy(state) reads the parameter before it is moved
// into state_; the body then uses state_, as the parameter is empty by that point.
MarketsPlayHiddenReleasesOpenMovementsViewModel::MarketsPlayHiddenReleasesOpenMovementsViewModel(
    std::shared_ptr<State> state, rx::Observable<MarketsPlayHiddenReleasesItem> item)
    : MarketsPlayKindTeamSearchListViewModel(policy(state)), state_(std::move(state)) {
    auto& s = *state_;
    std::weak_ptr<State> weak = state_;

    // Keeps the whole item for the rows' state and the deletion's ids, and publishes its end as
    // text: an end on 5 March at 18:30 device time reads 05/03 - 18:30.
    item.subscribe([weak](const MarketsPlayHiddenReleasesItem& current) {
            auto self = weak.lock();
            if (!self) return;
            self->latestItem = current;
            self->endDate.accept(dateString(current.endDate, "dd/MM - HH:mm", fnd::TimeZone::current()));
        })
        .disposed(s.disposeBag);

    auto reload = refreshData;
    // Hands the shared deletion its texts and four steps: showing the popup, making the request,
    // wording an error and reloading the list. The request is a closure so that the market and
    // release ids are read when it runs, not now, when no release has been chosen.
    s.deletion.emplace(channels_, MarketsPlayKindDeletionPolicy{
                                      true, "Attenzione", "Sei sicuro di voler eliminare questo svincolo?",
                                      [weak](const std::shared_ptr<PopupViewModel>& popup) {
                                          if (auto self = weak.lock())
                                              self->useCases.router.trigger(MarketsPlayHiddenReleasesRoute::popup(popup));
                                      },
                                      [weak]() -> std::optional<rx::Observable<std::optional<fnd::Error>>> {
                                          auto self = weak.lock();
                                          // Nullopt means there is nothing to send: the state is
                                          // gone, no market has arrived, no release was chosen or
                                          // there is no repository.
                                          if (!self || !self->latestItem || !self->latestMovementId || !self->repository)
                                              return std::nullopt;
                                          return marketsPlayFailureOf(self->repository->deleteMovement(
                                              self->latestItem->division, self->latestItem->id, *self->latestMovementId));
                                      },
                                      marketsPlayDeletionErrorText, [reload] { reload.accept(rx::Void{}); }});
    s.deleteMovementRelay->asObservable()
        .subscribe([weak](const std::string& movementId) {
            if (auto self = weak.lock()) {
                // The id is stored before asking, because the request closure takes it from the
                // state; a later delete request replaces it.
                self->latestMovementId = movementId;
                self->deletion->ask();
            }
        })
        .disposed(s.disposeBag);

    // Flattens the sections into one list in order and drops rows of other types: sections of two
    // and three movements give five rows. Rows are copied by value, and a stream error becomes an
    // empty list.
    s.dataSource = MarketsPlayKindTeamSearchListViewModel::dataSource()
                       .map([](const Sections& sections) {
                           Rows rows;
                           for (const auto& section : sections)
                               for (const auto& row : section.items)
                                   if (const auto* movement = row.as<MarketsPlayMovementCellViewModel>())
                                       rows.push_back(*movement);
                           return rows;
                       })
                       .asDriver(Rows{});
    endDate = s.endDate.asObservable().asDriver(std::string("-"));
}

MarketsPlayHiddenReleasesOpenMovementsViewModel::~MarketsPlayHiddenReleasesOpenMovementsViewModel() = default;

rx::Driver<MarketsPlayHiddenReleasesOpenMovementsViewModel::Rows> MarketsPlayHiddenReleasesOpenMovementsViewModel::dataSource()
    const {
    return state_->dataSource;
}

// ---- screen

struct MarketsPlayHiddenReleasesOpenMovementsController::State
    : RowsDataSource<MarketsPlayMovementCell, MarketsPlayHiddenReleasesOpenMovementsViewModel::Rows::value_type>,
      ui::TableViewDelegate {};

MarketsPlayHiddenReleasesOpenMovementsController::MarketsPlayHiddenReleasesOpenMovementsController(
    std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel> model)
    : BaseXIBController(ClassName(typeName)),
      activityIndicator(std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorView::Style::medium)),
      viewModel(std::move(model)),
      state_(std::make_shared<State>()) {}

MarketsPlayHiddenReleasesOpenMovementsController::~MarketsPlayHiddenReleasesOpenMovementsController() = default;

void MarketsPlayHiddenReleasesOpenMovementsController::loadView() {
    auto root = markets_layout::screenRoot();
    // The date under its caption, as the hub shows it: a date alone says nothing.
    auto endCaption = marketsPlayOutlet<LabelMedium>(*root, typeName, "endDateCaption");
    endCaption->setText("Chiusura");
    endDateLabel = marketsPlayOutlet<LabelLarge>(*root, typeName, "endDateLabel");
    endDateLabel->numberOfLines = 0;
    tableView = marketsPlayRowsTable(*root, typeName);
    emptyView = marketsPlayOutlet<MarketsPlayEmptyView>(*root, typeName, "emptyView");
    // The closing date under the bars, the movements below it down to the tab bar.
    namespace e = layout::edges;
    // Only the edges named are pinned, so the zero bottom inset does not count here; the date
    // label is pinned at its sides alone and gets its top from the constraints further down.
    layout::pinToSafeArea(endCaption, *root, {8, 16, 0, 16}, e::top | e::sides);
    layout::pinToSafeArea(endDateLabel, *root, {0, 16, 0, 16}, e::sides);
    layout::pinToSafeArea(tableView, *root, {}, e::sides | e::bottom);
    layout::pinToSafeArea(emptyView, *root, {}, e::sides | e::bottom);
    // A vertical chain: caption, a gap of 2, date, a gap of 8, table. The empty view shares the
    // table's top as well as its sides and bottom, so it covers the same area whatever height the
    // date takes.
    layout::activate({
        layout::below(*endDateLabel, *endCaption, 2),
        layout::below(*tableView, *endDateLabel, 8),
        layout::edgesTo(*emptyView, *tableView, {}, layout::edges::top),
    });
    setView(root);
}

void MarketsPlayHiddenReleasesOpenMovementsController::viewDidLoad() {
    BaseXIBController::viewDidLoad();
    tableView->registerClass<MarketsPlayMovementCell>(MarketsPlayMovementCell::typeName);
    tableView->contentInset = {16, 0, 40, 0};
    tableView->setDataSource(state_);
    tableView->setDelegate(state_);
    activityIndicator->hidesWhenStopped = true;
    tableView->setTableFooterView(markets_layout::loadingFooter(activityIndicator));
}

void MarketsPlayHiddenReleasesOpenMovementsController::viewDidAppear(bool animated) {
    BaseXIBController::viewDidAppear(animated);
    // Sent on appearance rather than on load, so that returning to the screen fetches the list
    // anew.
    viewModel->refreshData.accept(rx::Void{});
}

void MarketsPlayHiddenReleasesOpenMovementsController::bindOutputs() {
    disposeBag.insert(viewModel->dataSource().drive(marketsPlayLaidOutRows(state_, tableView)));
    std::weak_ptr<LabelLarge> weakEnd = endDateLabel;
    disposeBag.insert(viewModel->endDate.drive([weakEnd](const std::string& text) {
        if (auto label = weakEnd.lock()) label->setText(text);
    }));
    marketsPlayBindEmptyView(viewModel->emptyViewModel(), emptyView, disposeBag);
    marketsPlayBindSpinner(viewModel->showActivityIndicator(), activityIndicator, disposeBag);
    marketsPlayShowMovementFeedback(viewModel->showFullScreenActivityIndicator(), viewModel->toastMessage(), disposeBag);
}

void MarketsPlayHiddenReleasesOpenMovementsController::bindInputs() {
    // Reaching the bottom only signals; whether there is another page is for the policy's
    // hasNextPage to tell, which asks the repository.
    disposeBag.insert(ui::reachedBottom(tableView).bind(viewModel->loadNext));
}

} // namespace drovo
