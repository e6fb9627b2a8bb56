/*
 * Loads the source lists in the constructor, pairs them with the filter model and turns each pair
 * into one PlayersListShown, from which the drivers for rows, empty state and filter visibility
 * are all derived. Streams, relays and the last delivered list live in one shared State, which the
 * tap and delivery callbacks hold weakly. A row tap becomes a route trigger; an export tap hands
 * the last delivered players to the share use case and publishes the resulting URL.
 */
#include "Core/Scenes/Players/List/PlayersListViewModel.hpp"

#include <algorithm>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/CheckUpdater.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/Export/RalvedoListModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterPlayersUseCase.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/ObjectStore/RxChanges.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// One filtering's result: the players as shown and their rows.
struct PlayersListShown {
    // Both vectors come from the same filtering, so the players exported are the ones whose rows
    // were delivered.
    std::vector<PlayersListPlayer> players;
    std::vector<PlayersListCellViewModel> rows;
    // No player stored at all (the source, not the filter, is empty).
    bool sourceEmpty = true;
};

// For released players a map without divisions counts as empty too, since all_of is true on an
// empty range. With A empty and B holding one player the answer is false. It is also true when
// every stored player is owned, so this answer alone doesn't prove that players are still to be
// downloaded.
bool playersListSourceEmpty(PlayersListType type, const PlayersListData& data) {
    if (type == PlayersListType::all) return data.allPlayers.empty();
    // Every division has its list, empty too while no player is stored.
    return std::all_of(data.releasedPlayers.begin(), data.releasedPlayers.end(),
                       [](const auto& division) { return division.second.empty(); });
}

} // namespace

struct PlayersListViewModel::State {
    PlayersListType type = PlayersListType::all;
    std::shared_ptr<PlayersListUseCases> useCases;
    std::shared_ptr<PlayersListFilterViewModel> filterViewModel;
    ui::StrongRouter<PlayersListRoute> router;
    std::string title;
    // Set from the first load, then by each delivery; the drivers take it as their starting value
    // when they are created.
    bool isSourceEmpty = true;

    rx::PublishRelay<rx::Void> ralvedoButtonTapped;
    rx::PublishRelay<PlayersListCellViewModel> selectedCell;
    rx::PublishRelay<fnd::URL> ralvedoFileCreated;
    rx::Observable<PlayersListShown> shown = rx::Observable<PlayersListShown>::empty();
    // The list on screen, as the last delivery on the main thread left it.
    std::vector<PlayersListPlayer> shownPlayers;
    // Declared last, so it is destroyed first: the subscriptions end before the relays and the
    // list they use go away.
    rx::DisposeBag disposeBag;
};

PlayersListViewModel::PlayersListViewModel(PlayersListType type, std::shared_ptr<PlayersListUseCases> useCases,
                                           std::shared_ptr<PlayersListFilterViewModel> filterViewModel,
                                           ui::StrongRouter<PlayersListRoute> router)
    : state_(std::make_shared<State>()) {
    auto& s = *state_;
    s.type = type;
    s.useCases = std::move(useCases);
    s.filterViewModel = std::move(filterViewModel);
    s.router = std::move(router);
    s.title =
        localizedString(type == PlayersListType::all ? "players_list.all_players.title" : "players_list.released_players.title");

    // Loaded once; the lists stay the same for the life of the screen, but
    // for an empty source (the players not downloaded yet, as after a failed
    // start-up check), which is loaded again once players are stored.
    auto first = std::make_shared<const PlayersListData>(s.useCases->getPlayers->execute(type));
    s.isSourceEmpty = playersListSourceEmpty(type, *first);
    // The relay holds a pointer to const data, so a reload swaps in a new object and never changes
    // the one the filter queue may be reading.
    rx::BehaviorRelay<std::shared_ptr<const PlayersListData>> data(first);
    // The released players come from the same download: with no player stored
    // at all, both lists wait for it.
    auto storedPlayers = [] {
        // A database that can't be opened counts as zero stored players.
        auto realm = RealmManager::shared().realm();
        return realm ? realm->objects(RLM_Calciatori::className).size() : std::size_t{0};
    };
    // An empty released list may just mean that every player is owned. With 500 players stored and
    // none free, the second test is false and nothing waits; with none stored, both list types
    // wait.
    if (s.isSourceEmpty && (type == PlayersListType::all || storedPlayers() == 0)) {
        // Opening the list asks again for the check that brings the players.
        CheckUpdater::shared().retryIfFailed();
        if (auto realm = RealmManager::shared().realm()) {
            auto getPlayers = s.useCases->getPlayers;
            // Empty results are skipped and the first non-empty one triggers a single reload;
            // after take(1), later changes to the stored players no longer reload the lists.
            odb::RxChanges::objects(*realm, RLM_Calciatori::className)
                .filter([](const odb::Results& stored) { return stored.size() > 0; })
                .take(1)
                .subscribe([data, getPlayers, type](const odb::Results&) mutable {
                    data.accept(std::make_shared<const PlayersListData>(getPlayers->execute(type)));
                })
                .disposed(s.disposeBag);
        }
    }

    auto useCases_ = s.useCases;
    // A serial queue runs the filterings one at a time in order, so an older, slower one can't
    // deliver after a newer one.
    auto scheduler = rx::SerialDispatchQueueScheduler::make(dispatch::QoS::userInteractive, "players.list.filter");
    // Runs again when either side changes: a new filter reuses the loaded lists, and a reload is
    // filtered with the current model. Results move to the main thread before being shared, so one
    // filtering serves all the drivers and a late subscriber gets the last result.
    s.shown = rx::combineLatest(s.filterViewModel->filterModel(), data.asObservable())
                  .observeOn(scheduler)
                  .map([useCases_, type](const auto& input) {
                      const auto& [filter, list] = input;
                      PlayersListShown out;
                      out.players = useCases_->filterPlayers->execute(list->allPlayers, list->releasedPlayers, filter, type);
                      out.rows = useCases_->getCellViewModels->execute(out.players, filter, type);
                      out.sourceEmpty = playersListSourceEmpty(type, *list);
                      return out;
                  })
                  .observeOn(rx::MainScheduler::instance())
                  .share(1);

    // State owns the dispose bag and so these subscriptions; capturing it strongly would form a
    // cycle that is never freed.
    std::weak_ptr<State> weak = state_;
    s.shown
        .subscribe([weak](const PlayersListShown& shown) {
            if (auto st = weak.lock()) {
                st->shownPlayers = shown.players;
                st->isSourceEmpty = shown.sourceEmpty;
            }
        })
        .disposed(s.disposeBag);

    s.selectedCell.asObservable()
        .subscribe([weak](const PlayersListCellViewModel& row) {
            if (auto st = weak.lock()) st->router.trigger(PlayersListRoute::playerDetail(row.playerViewModel.id));
        })
        .disposed(s.disposeBag);

    s.ralvedoButtonTapped.asObservable()
        .subscribe([weak](rx::Void) {
            auto st = weak.lock();
            if (!st) return;
            Logger::logEvent("event_share_ralvedo_list");
            // Exports the filtered list as shown, not all released players; before the first
            // delivery that list is empty. Without a URL nothing is published.
            auto url = st->useCases->shareReleasedPlayers->execute(st->shownPlayers);
            if (url) st->ralvedoFileCreated.accept(*url);
        })
        .disposed(s.disposeBag);
}

PlayersListViewModel::~PlayersListViewModel() = default;

rx::PublishRelay<rx::Void>& PlayersListViewModel::ralvedoButtonTapped() const { return state_->ralvedoButtonTapped; }
rx::PublishRelay<PlayersListCellViewModel>& PlayersListViewModel::selectedCell() const { return state_->selectedCell; }
rx::PublishRelay<fnd::URL>& PlayersListViewModel::ralvedoFileCreated() const { return state_->ralvedoFileCreated; }

// Follows the source, not the filter: a filter that matches nobody leaves the bar visible. Repeats
// are dropped, so true, true, false arrives as true, false.
rx::Driver<bool> PlayersListViewModel::areFiltersHidden() const {
    return state_->shown.map([](const PlayersListShown& shown) { return shown.sourceEmpty; })
        .startWith(state_->isSourceEmpty)
        .distinctUntilChanged()
        .asDriver(state_->isSourceEmpty);
}

// Has no starting value, so nothing arrives until the first filtering is delivered.
rx::Driver<std::vector<PlayersListCellViewModel>> PlayersListViewModel::dataSource() const {
    return state_->shown.map([](const PlayersListShown& shown) { return shown.rows; })
        .asDriver(std::vector<PlayersListCellViewModel>{});
}

// Each pair is (source empty, rows empty). The starting pair has false for the rows, so an empty
// result isn't reported before a filtering has run. Whether the check failed is asked as each pair
// passes, so a later failure shows only with the next delivery.
rx::Driver<MarketsPlayEmptyViewModel> PlayersListViewModel::emptyViewModel() const {
    auto useCase = state_->useCases->getEmptyViewModel;
    const bool sourceEmpty = state_->isSourceEmpty;
    return state_->shown.map([](const PlayersListShown& shown) { return std::pair(shown.sourceEmpty, shown.rows.empty()); })
        .startWith(std::pair(sourceEmpty, false))
        .map([useCase](const std::pair<bool, bool>& empty) {
            // No players because the start-up check failed: not "none available".
            if (empty.first && CheckUpdater::shared().lastCheckFailed())
                return MarketsPlayEmptyViewModel{localizedString("players_list.load_failed"), "markets_placeholder_rows", false};
            return useCase->execute(empty.first, empty.second);
        })
        .asDriver(MarketsPlayEmptyViewModel{});
}

bool PlayersListViewModel::isRalvedoButtonHidden() const { return state_->type == PlayersListType::all; }
const std::string& PlayersListViewModel::title() const { return state_->title; }
const std::shared_ptr<PlayersListFilterViewModel>& PlayersListViewModel::filterViewModel() const {
    return state_->filterViewModel;
}
PlayersListType PlayersListViewModel::type() const { return state_->type; }

} // namespace drovo
