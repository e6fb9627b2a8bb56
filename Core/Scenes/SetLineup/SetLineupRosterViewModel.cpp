/*
 * Turns a team's players into sorted roster rows and opens a player's detail when his identifier
 * arrives on the tap relay. The players, the relay and its subscription sit in a shared `Impl`,
 * together with a weak link to the screen that `SetLineupRosterController::make` sets. A tap that
 * comes before that link exists, or after the screen is gone, does nothing.
 */
#include "Core/Scenes/SetLineup/SetLineupRosterViewModel.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/SetLineup/SetLineupChoosePlayerViewModel.hpp"
#include "Core/View/Components/NavigationBarHelpers.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

struct SetLineupRosterViewModel::Impl {
    std::vector<FormationPlayer> players;
    rx::PublishRelay<std::int64_t> playerTapped;
    std::weak_ptr<ui::ViewController> referenceController;
    rx::DisposeBag disposeBag;
};

SetLineupRosterViewModel::SetLineupRosterViewModel(std::vector<FormationPlayer> players)
    : impl_(std::make_shared<Impl>()) {
    impl_->players = std::move(players);
    // `Impl` owns the bag that holds this subscription, so a strong capture would make it keep
    // itself alive.
    std::weak_ptr<Impl> weak = impl_;
    impl_->playerTapped.asObservable()
        .subscribe([weak](std::int64_t playerId) {
            auto self = weak.lock();
            if (auto screen = self ? self->referenceController.lock() : nullptr) showPlayerDetail(*screen, playerId);
        })
        .disposed(impl_->disposeBag);
}

SetLineupRosterViewModel::~SetLineupRosterViewModel() = default;

rx::PublishRelay<std::int64_t> SetLineupRosterViewModel::playerTapped() const { return impl_->playerTapped; }

std::vector<SetLineupRosterCellViewModel> SetLineupRosterViewModel::rows() const {
    std::vector<SetLineupRosterCellViewModel> rows;
    for (const auto& player : impl_->players)
        rows.push_back({player.id, player.roles, player.name, player.teamA + " - " + player.teamB, player});
    // Read once per call, so a single sort uses one rule for all its comparisons.
    const bool velandra = LeagueInfo::shared().leagueType() == LeagueType::velandra;
    // Stable insertion: undecided pairs keep their order.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        auto row = rows[i];
        std::size_t j = i;
        // A row moves left only while it strictly comes first, so ties stay put. From a, c, b: b
        // passes c, which shifts right, then stops at a, giving a, b, c. The test of `j` has to
        // precede the access to `j - 1`.
        while (j > 0 && setLineupPlayerComesFirst(row.player, false, rows[j - 1].player, false, velandra)) {
            rows[j] = rows[j - 1];
            --j;
        }
        rows[j] = row;
    }
    return rows;
}

rx::Observable<std::vector<SetLineupRosterCellViewModel>> SetLineupRosterViewModel::players() const {
    // The stream captures its own copy of the players, so it can still be subscribed to after this
    // model is destroyed. Rows are built at subscription and follow the league type of that
    // moment.
    auto players = impl_->players;
    return rx::Observable<std::vector<SetLineupRosterCellViewModel>>::deferred([players] {
        return rx::Observable<std::vector<SetLineupRosterCellViewModel>>::just(SetLineupRosterViewModel(players).rows());
    });
}

std::shared_ptr<ui::ViewController> SetLineupRosterViewModel::referenceController() const {
    return impl_->referenceController.lock();
}
void SetLineupRosterViewModel::setReferenceController(const std::shared_ptr<ui::ViewController>& controller) {
    // Stored weakly because the controller already owns this model.
    impl_->referenceController = controller;
}

SetLineupRosterController::SetLineupRosterController(std::shared_ptr<SetLineupRosterViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupRosterController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<SetLineupRosterController> SetLineupRosterController::make(
    std::shared_ptr<SetLineupRosterViewModel> viewModel) {
    std::shared_ptr<SetLineupRosterController> screen(new SetLineupRosterController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupRosterController::~SetLineupRosterController() = default;

} // namespace drovo
