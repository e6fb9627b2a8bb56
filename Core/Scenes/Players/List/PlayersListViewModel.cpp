#include "Core/Scenes/Players/List/PlayersListViewModel.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/Scenes/Players/Export/RalvedoListModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterPlayersUseCase.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterViewModel.hpp"
#include "Core/Scenes/Players/List/PlayersListUseCases.hpp"
#include "Core/Scenes/Players/Rows/PlayersListCellViewModel.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Combine.hpp"
#include "Platform/Rx/DispatchQueueScheduler.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/MainScheduler.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

// One filtering's result: the players as shown and their rows.
struct PlayersListShown {
    std::vector<PlayersListPlayer> players;
    std::vector<PlayersListCellViewModel> rows;
};

} // namespace

struct PlayersListViewModel::State {
    PlayersListType type = PlayersListType::all;
    std::shared_ptr<PlayersListUseCases> useCases;
    std::shared_ptr<PlayersListFilterViewModel> filterViewModel;
    ui::StrongRouter<PlayersListRoute> router;
    std::string title;
    bool isSourceEmpty = true;

    rx::PublishRelay<rx::Void> ralvedoButtonTapped;
    rx::PublishRelay<PlayersListCellViewModel> selectedCell;
    rx::PublishRelay<fnd::URL> ralvedoFileCreated;
    rx::Observable<PlayersListShown> shown = rx::Observable<PlayersListShown>::empty();
    // The list on screen, as the last delivery on the main thread left it.
    std::vector<PlayersListPlayer> shownPlayers;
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
    s.title = localizedString(type == PlayersListType::all ? "players_list.all_players.title"
                                                           : "players_list.released_players.title");

    // Loaded once; the lists stay the same for the life of the screen.
    auto data = std::make_shared<const PlayersListData>(s.useCases->getPlayers->execute(type));
    s.isSourceEmpty = type == PlayersListType::all ? data->allPlayers.empty() : data->releasedPlayers.empty();

    auto useCases_ = s.useCases;
    auto scheduler = rx::SerialDispatchQueueScheduler::make(dispatch::QoS::userInteractive, "players.list.filter");
    s.shown = s.filterViewModel->filterModel()
                  .observeOn(scheduler)
                  .map([data, useCases_, type](const PlayersListFilterModel& filter) {
                      PlayersListShown out;
                      out.players =
                          useCases_->filterPlayers->execute(data->allPlayers, data->releasedPlayers, filter, type);
                      out.rows = useCases_->getCellViewModels->execute(out.players, filter, type);
                      return out;
                  })
                  .observeOn(rx::MainScheduler::instance())
                  .share(1);

    std::weak_ptr<State> weak = state_;
    s.shown
        .subscribe([weak](const PlayersListShown& shown) {
            if (auto st = weak.lock()) st->shownPlayers = shown.players;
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
            auto url = st->useCases->shareReleasedPlayers->execute(st->shownPlayers);
            if (url) st->ralvedoFileCreated.accept(*url);
        })
        .disposed(s.disposeBag);
}

PlayersListViewModel::~PlayersListViewModel() = default;

rx::PublishRelay<rx::Void>& PlayersListViewModel::ralvedoButtonTapped() const { return state_->ralvedoButtonTapped; }
rx::PublishRelay<PlayersListCellViewModel>& PlayersListViewModel::selectedCell() const { return state_->selectedCell; }
rx::PublishRelay<fnd::URL>& PlayersListViewModel::ralvedoFileCreated() const { return state_->ralvedoFileCreated; }

rx::Driver<bool> PlayersListViewModel::areFiltersHidden() const { return rx::Driver<bool>::just(state_->isSourceEmpty); }

rx::Driver<std::vector<PlayersListCellViewModel>> PlayersListViewModel::dataSource() const {
    return state_->shown.map([](const PlayersListShown& shown) { return shown.rows; })
        .asDriver(std::vector<PlayersListCellViewModel>{});
}

rx::Driver<MarketsPlayEmptyViewModel> PlayersListViewModel::emptyViewModel() const {
    auto useCase = state_->useCases->getEmptyViewModel;
    const bool sourceEmpty = state_->isSourceEmpty;
    return state_->shown.map([](const PlayersListShown& shown) { return shown.rows.empty(); })
        .startWith(false)
        .map([useCase, sourceEmpty](bool rowsEmpty) { return useCase->execute(sourceEmpty, rowsEmpty); })
        .asDriver(MarketsPlayEmptyViewModel{});
}

bool PlayersListViewModel::isRalvedoButtonHidden() const { return state_->type == PlayersListType::all; }
const std::string& PlayersListViewModel::title() const { return state_->title; }
const std::shared_ptr<PlayersListFilterViewModel>& PlayersListViewModel::filterViewModel() const {
    return state_->filterViewModel;
}
PlayersListType PlayersListViewModel::type() const { return state_->type; }

} // namespace drovo
