/*
 * Adds the opponent's side to a team card. The full constructor lets the base class fill the
 * user's side first, then packs the rest into a DashboardDoubleTeamCellInput for fillSecondTeam,
 * which both constructors use. That step sets the versus mark, the opponent's name and shirt, and
 * the share handling of a victory card.
 */
#include "Core/Scenes/Dashboard/DashboardDoubleTeamCellViewModel.hpp"

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"

namespace drovo {

DashboardDoubleTeamCellViewModel::DashboardDoubleTeamCellViewModel(const DashboardDoubleTeamCellInput& input) {
    fillSecondTeam(input);
}

DashboardDoubleTeamCellViewModel::DashboardDoubleTeamCellViewModel(const CalendarMatchData& data,
                                                                   std::shared_ptr<const RLM_Fantasquadre> secondTeam,
                                                                   bool isVictory, const rx::Observable<LiveInfo>& liveInfo,
                                                                   rx::PublishRelay<DashboardPrimaryAction> actionRelay,
                                                                   rx::PublishRelay<std::shared_ptr<const ui::Image>> shareRelay,
                                                                   rx::PublishRelay<DashboardFooterAction> footerRelay)
    : DashboardTeamCellViewModel(data, liveInfo, actionRelay, footerRelay) {
    // Images of the match-win screen reach the dashboard through the footer's share.
    (void)shareRelay;
    DashboardDoubleTeamCellInput input;
    input.serieADay = data.calendar ? data.calendar->giornata_serie_a() : 0;
    input.currentSerieADay = data.currentDay;
    // fillSecondTeam compares this number with liveKind, so renumbering MatchDayStatus would
    // change which cards follow the live stream.
    input.kind = static_cast<int>(data.dayStatus);
    input.match = data.match;
    input.opponent = std::move(secondTeam);
    input.isVictory = isVictory;
    input.liveInfo = liveInfo;
    input.footerActions = footerRelay;
    fillSecondTeam(input);
}

void DashboardDoubleTeamCellViewModel::fillSecondTeam(const DashboardDoubleTeamCellInput& input) {
    if (input.kind == DashboardDoubleTeamCellInput::liveKind) {
        vsHidden = input.liveInfo.map([](const LiveInfo& live) { return !live.isWaitingForLive; });
    } else {
        // Decided once, not followed: for a match on day 12 the mark shows while the current day
        // is 11 and is hidden from day 12 on.
        vsHidden = rx::Observable<bool>::just(input.currentSerieADay >= input.serieADay);
    }

    // A stored opponent takes precedence over the placeholder; with neither, the name stays empty
    // and the shirt keeps its default.
    if (input.opponent) {
        secondTeamName = input.opponent->nome();
        secondTeamShirtLogoViewModel = {fnd::URL::fromString(input.opponent->shirtURL()),
                                        fnd::URL::fromString(input.opponent->logoURL()), false};
    } else if (input.match && input.match->placeholderSides().second == MatchTeamState::ghost) {
        // The second placeholder is the away side; the base class tests the first for the home
        // side.
        secondTeamName = "Ghost";
        secondTeamShirtLogoViewModel = ShirtLogoViewModel::ghost();
    }

    isVictoryCard = input.isVictory;
    if (isVictoryCard) {
        // Only a victory card listens for share taps. The closure copies the relay and the match
        // pointer instead of capturing this, so the bag holds no reference back to the view model.
        disposeBag->insert(
            shareButtonTapped.asObservable().subscribe([footer = input.footerActions, match = input.match](const rx::Void&) {
                FirebaseAnalyticsManager::shared().logEvent(analyticsEventLoggedName(AnalyticsEvent::cardWinShareTap));
                footer.accept(DashboardFooterAction{DashboardFooterAction::Kind::shareWinCard, match});
            }));
    }
}

} // namespace drovo
