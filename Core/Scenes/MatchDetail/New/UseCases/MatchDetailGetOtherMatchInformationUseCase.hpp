#pragma once
// The floating other-matches button of the tabs: the stored league's logo
// and whether the button is offered (only on a live scene between the line-up
// deadline and the end of the matchday, read once when the model is made).
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class LeagueRepository;
class TimerRepository;
struct MatchDetailStaticModel;
struct MatchDetailOtherMatchesFloatingViewModel;

class CORE_EXPORT MatchDetailGetOtherMatchInformationUseCase {
public:
    MatchDetailGetOtherMatchInformationUseCase(std::shared_ptr<const LeagueRepository> leagueRepository,
                                               std::shared_ptr<const TimerRepository> timerRepository);
    virtual ~MatchDetailGetOtherMatchInformationUseCase() = default;

    // One model, then the end; the button follows `isScrolling`.
    virtual rx::Observable<MatchDetailOtherMatchesFloatingViewModel> execute(const MatchDetailStaticModel& staticModel,
                                                                             const rx::BehaviorRelay<bool>& isScrolling) const;
    MatchDetailOtherMatchesFloatingViewModel model(const MatchDetailStaticModel& staticModel,
                                                   const rx::BehaviorRelay<bool>& isScrolling) const;

private:
    std::shared_ptr<const LeagueRepository> leagueRepository_;
    std::shared_ptr<const TimerRepository> timerRepository_;
};

} // namespace drovo
