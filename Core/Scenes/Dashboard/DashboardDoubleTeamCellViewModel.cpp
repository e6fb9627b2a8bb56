#include "Core/Scenes/Dashboard/DashboardDoubleTeamCellViewModel.hpp"

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Persistence/RLM_Calendario.hpp"
#include "Core/Persistence/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/RLM_Fantasquadre.hpp"

namespace drovo {

DashboardDoubleTeamCellViewModel::DashboardDoubleTeamCellViewModel(const DashboardDoubleTeamCellInput& input) {
    if (input.kind == DashboardDoubleTeamCellInput::liveKind) {
        vsHidden = input.liveInfo.map([](const LiveInfo& live) { return !live.isWaitingForLive; });
    } else {
        vsHidden = rx::Observable<bool>::just(input.currentSerieADay >= input.serieADay);
    }

    if (input.opponent) {
        secondTeamName = input.opponent->nome();
        secondTeamShirtLogoViewModel = {fnd::URL::fromString(input.opponent->shirtURL()),
                                        fnd::URL::fromString(input.opponent->logoURL()), false};
    } else if (input.match && input.match->placeholderSides().second == MatchTeamState::ghost) {
        secondTeamName = "Ghost";
        secondTeamShirtLogoViewModel = ShirtLogoViewModel::ghost();
    }

    isVictoryCard = input.isVictory;
    if (isVictoryCard) {
        disposeBag.insert(shareButtonTapped.asObservable().subscribe(
            [footer = input.footerActions, match = input.match](const rx::Void&) {
                FirebaseAnalyticsManager::shared().logEvent(analyticsEventLoggedName(AnalyticsEvent::cardWinShareTap));
                footer.accept(DashboardFooterAction{DashboardFooterAction::Kind::shareWinCard, match});
            }));
    }
}

} // namespace drovo
