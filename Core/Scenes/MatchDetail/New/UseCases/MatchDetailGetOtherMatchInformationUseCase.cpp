#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetOtherMatchInformationUseCase.hpp"

#include "Core/Manager/Timer/TimerRepository.hpp"
#include "Core/Persistence/Repositories/LeagueRepository.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

MatchDetailGetOtherMatchInformationUseCase::MatchDetailGetOtherMatchInformationUseCase(
    std::shared_ptr<const LeagueRepository> leagueRepository, std::shared_ptr<const TimerRepository> timerRepository)
    : leagueRepository_(std::move(leagueRepository)), timerRepository_(std::move(timerRepository)) {}

MatchDetailOtherMatchesFloatingViewModel MatchDetailGetOtherMatchInformationUseCase::model(
    const MatchDetailStaticModel& staticModel, const rx::BehaviorRelay<bool>& isScrolling) const {
    MatchDetailOtherMatchesFloatingViewModel model{"", true, isScrolling};
    if (auto league = leagueRepository_ ? leagueRepository_->storedLeague(staticModel.leagueId) : std::nullopt)
        model.leagueLogoURL = league->logoURL;
    if (staticModel.isLive && timerRepository_) {
        const auto phase = timerRepository_->matchdayPhase();
        model.isHidden = !(phase.deployEnded && !phase.liveEnded);
    }
    return model;
}

rx::Observable<MatchDetailOtherMatchesFloatingViewModel> MatchDetailGetOtherMatchInformationUseCase::execute(
    const MatchDetailStaticModel& staticModel, const rx::BehaviorRelay<bool>& isScrolling) const {
    return rx::Observable<MatchDetailOtherMatchesFloatingViewModel>::just(model(staticModel, isScrolling));
}

} // namespace drovo
