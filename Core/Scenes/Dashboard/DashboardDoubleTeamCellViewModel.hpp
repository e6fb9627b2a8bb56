#pragma once
// The dashboard card of the user's match with both teams: the opponent, the
// versus mark and, on a victory card, the share button.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Model/League/ShirtLogoViewModel.hpp"
#include "Core/Scenes/Dashboard/DashboardFooterAction.hpp"
#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/LiveInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace ui {
class Image;
}

namespace drovo {

class RLM_Fantasquadre;

struct DashboardDoubleTeamCellInput {
    // The card's kind that follows the live phase.
    static constexpr int liveKind = 2;

    std::int64_t serieADay = 0;
    std::int64_t currentSerieADay = 0;
    int kind = 0;
    std::shared_ptr<const RLM_Calendario_Incontri_Incontri> match;
    std::shared_ptr<const RLM_Fantasquadre> opponent;
    bool isVictory = false;
    rx::Observable<LiveInfo> liveInfo;
    rx::PublishRelay<DashboardFooterAction> footerActions;
};

// The two-team card is a team card (the user's side, the result, the
// buttons) with the opponent's fields added.
class CORE_EXPORT DashboardDoubleTeamCellViewModel : public DashboardTeamCellViewModel {
public:
    // The opponent's fields only.
    explicit DashboardDoubleTeamCellViewModel(const DashboardDoubleTeamCellInput& input);
    // The whole card: `data.team` is the home side, `secondTeam` the away side;
    // `shareRelay` is where the match-win screen's images go.
    DashboardDoubleTeamCellViewModel(const CalendarMatchData& data, std::shared_ptr<const RLM_Fantasquadre> secondTeam,
                                     bool isVictoryCard, const rx::Observable<LiveInfo>& liveInfo,
                                     rx::PublishRelay<DashboardPrimaryAction> actionRelay,
                                     rx::PublishRelay<std::shared_ptr<const ui::Image>> shareRelay,
                                     rx::PublishRelay<DashboardFooterAction> footerRelay);

    // Live card: hidden unless waiting for the live phase; otherwise hidden
    // once the match's matchday has come.
    rx::Observable<bool> vsHidden;
    std::string secondTeamName;
    ShirtLogoViewModel secondTeamShirtLogoViewModel;
    bool isVictoryCard = false;
    rx::PublishRelay<rx::Void> shareButtonTapped;

private:
    void fillSecondTeam(const DashboardDoubleTeamCellInput& input);
};

} // namespace drovo
