#pragma once
// The dashboard card of the user's match with both teams: the opponent, the
// versus mark and, on a victory card, the share button.
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Model/ShirtLogoViewModel.hpp"
#include "Core/Scenes/Dashboard/DashboardFooterAction.hpp"
#include "Core/Scenes/Dashboard/LiveInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"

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

class CORE_EXPORT DashboardDoubleTeamCellViewModel {
public:
    explicit DashboardDoubleTeamCellViewModel(const DashboardDoubleTeamCellInput& input);

    // Live card: hidden unless waiting for the live phase; otherwise hidden
    // once the match's matchday has come.
    rx::Observable<bool> vsHidden;
    std::string secondTeamName;
    ShirtLogoViewModel secondTeamShirtLogoViewModel;
    bool isVictoryCard = false;
    rx::PublishRelay<rx::Void> shareButtonTapped;
    rx::DisposeBag disposeBag;
};

} // namespace drovo
