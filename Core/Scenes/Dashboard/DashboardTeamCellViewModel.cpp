/*
 * Turns one calendar match into the values a team card shows. The constructor does all the work:
 * stored data gives fixed values, and the live-info stream gives observables that keep changing
 * while the card is shown. Two facts steer most choices: past, meaning the match's Serie A day
 * lies before the current one, and currentStatus, taken from the day status. Taps enter through
 * the card's own relays and leave as actions on the relays passed in. The calendar and the match
 * must be present, since both are dereferenced at once; the team may be null.
 */
#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"

#include <tuple>

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale_Giornata_Squadra.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCellViewModel.hpp"
#include "Core/Scenes/Shared/Competitions/MatchResultTexts.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Platform/Foundation/StringFormat.hpp"

namespace drovo {

namespace {

ui::Color teamCardRGB(int r, int g, int b, double a = 1) { return ui::Color(r / 255.0, g / 255.0, b / 255.0, a); }
const ui::Color teamCardBlue = teamCardRGB(0, 170, 229);

// Ended is tested before live, so a value with both flags set takes the ended colour.
ui::Color teamCardFlagsColor(const LiveInfo& live) {
    if (live.liveEnded) return teamCardRGB(82, 178, 119);
    if (live.isLive) return teamCardRGB(76, 229, 131);
    if (live.isWaitingForLive) return teamCardRGB(82, 178, 119);
    return teamCardBlue;
}

} // namespace

DashboardTeamCellViewModel::~DashboardTeamCellViewModel() = default;

DashboardTeamCellViewModel::DashboardTeamCellViewModel(const CalendarMatchData& data, const rx::Observable<LiveInfo>& liveInfo,
                                                       rx::PublishRelay<DashboardPrimaryAction> actionRelay,
                                                       rx::PublishRelay<DashboardFooterAction> footerRelay) {
    const auto& calendar = *data.calendar;
    const auto& match = *data.match;
    const auto& league = LeagueInfo::shared();
    const auto type = league.competitionType();
    const bool isAdmin = league.isCurrentUserAdmin();
    const std::int64_t serieADay = calendar.giornata_serie_a();
    const bool past = serieADay < data.currentDay;
    const bool currentStatus = data.dayStatus == MatchDayStatus::current;
    const bool calculated = calendar.calcolata();
    const auto statusText = title(data.dayStatus);

    // Countdown updates that leave the three flags unchanged are dropped here, so the button's
    // text and colour are not sent again at every tick. share(1) replays the latest value to
    // fields bound later. A past card gets a stream that emits nothing.
    auto flags = past ? rx::Observable<LiveInfo>::empty()
                      : liveInfo
                            .distinctUntilChanged([](const LiveInfo& live) {
                                return std::tuple{live.isLive, live.isWaitingForLive, live.liveEnded};
                            })
                            .share(1);

    // The main button.
    actionHidden = currentStatus ? false : (past && isAdmin ? calculated : true);
    // With the current status the wording follows the live phase, ended first. Any other status
    // offers only the calculation, and that button is visible just to an admin on a past day not
    // yet calculated.
    if (currentStatus)
        actionText = flags.map([](const LiveInfo& live) {
            if (live.liveEnded) return localizedString("dashboard.final_live");
            if (live.isLive) return localizedString("dashboard.go_live");
            if (live.isWaitingForLive) return localizedString("dashboard.waiting_for_live");
            return localizedString("dashboard.set_lineup");
        });
    else actionText = rx::Observable<std::string>::just(localizedString("dashboard.calculate_day"));
    actionColor = past ? rx::Observable<ui::Color>::just(teamCardBlue) : flags.map(teamCardFlagsColor);

    // A tap carries no live state, so this subscription keeps the newest value for it. The
    // optional is empty until the stream first emits and has to be tested before it is read. Both
    // closures share ownership of it, and neither captures this.
    auto latest = std::make_shared<std::optional<LiveInfo>>();
    disposeBag->insert(liveInfo.subscribe([latest](const LiveInfo& live) { *latest = live; }));
    disposeBag->insert(actionButtonTapped.asObservable().subscribe(
        [latest, currentStatus, pk = match.pk(), relay = actionRelay](const rx::Void&) mutable {
            if (!currentStatus) return relay.accept(DashboardPrimaryAction::calculateDay());
            if (*latest && (*latest)->isWaitingForLive) return relay.accept(DashboardPrimaryAction::goToLive(pk));
            relay.accept(DashboardPrimaryAction::setLineup());
        }));

    // The footer.
    footerActionText = localizedString(std::string("dashboard.team_footer_description_") + (past ? "precedent_day" : "next_day"));
    // With the current status the footer button goes away while waiting for the live phase;
    // otherwise only the preceding day's card has it.
    if (currentStatus) footerActionHidden = flags.map([](const LiveInfo& live) { return live.isWaitingForLive; });
    else footerActionHidden = rx::Observable<bool>::just(data.dayStatus != MatchDayStatus::precedent);
    // A past card opens the votes, any other the probables. The match stays null because only a
    // share uses it.
    disposeBag->insert(footerButtonTapped.asObservable().subscribe([past, relay = footerRelay](const rx::Void&) mutable {
        FirebaseAnalyticsManager::shared().logEvent("event_card_win_details_tap");
        relay.accept(
            DashboardFooterAction{past ? DashboardFooterAction::Kind::votes : DashboardFooterAction::Kind::probables, nullptr});
    }));

    // The header.
    if (currentStatus)
        headerLeftText = liveInfo.map([statusText](const LiveInfo& live) {
            // Both flags are checked, so a value with isLive and liveEnded set shows the plain
            // status title.
            return live.isLive && !live.liveEnded ? localizedString("dashboard.isLive") : statusText;
        });
    else headerLeftText = rx::Observable<std::string>::just(statusText);
    headerRightText = dashboardDayNumbersText(calendar);
    id = match.pk();
    // Visible only on the preceding day's card, and only until that day is calculated.
    isCalculatorHidden = data.dayStatus == MatchDayStatus::precedent ? calculated : true;
    liveIndicatorViewModel =
        liveInfo.map([currentStatus](const LiveInfo& live) { return LiveIndicatorViewModel(live, currentStatus, false); });

    // Points and result.
    if (past && calculated) {
        // Each competition type words the outcome differently; before the calculation the points
        // text is left unset.
        switch (type) {
        case CompetitionType::highlander:
            points = localizedString(match.isWithinHighlanderCut() ? "calendar.highlander.advancing"
                                                                   : "calendar.highlander.eliminated");
            break;
        case CompetitionType::battleRoyale: {
            // Looked up by the league's own day number, not by the Serie A day that decides past.
            // A team without a row reads as 0 wins, 0 draws and 0 losses.
            auto row = battleRoyaleTeamRow(calendar.giornata_lega(), league.teamIdentifier());
            points = localizedString("competition.battle_royale.record",
                                     {fnd::StringFormat::Argument(row ? row->wins() : std::int64_t{0}),
                                      fnd::StringFormat::Argument(row ? row->draws() : std::int64_t{0}),
                                      fnd::StringFormat::Argument(row ? row->losses() : std::int64_t{0})});
            break;
        }
        // %g drops trailing zeros: 25.0 reads "25" and 18.5 reads "18.5".
        case CompetitionType::formulaOne: points = fnd::StringFormat::format("%g", {match.punti_a()}); break;
        default: points = doubleText(match.punti_a()) + " - " + doubleText(match.punti_b()); break;
        }
    }
    pointsHidden = type == CompetitionType::oneVersusAll;
    pointsColor = ui::Color(136 / 255.0, 136 / 255.0, 136 / 255.0);
    resultContainerColor = teamCardRGB(198, 239, 255);
    resultTextColor = teamCardRGB(28, 171, 227);
    // Overrides the default colours set just above, so it has to stay after them. Inside the cut
    // only the points change, to green; outside it the points, the result text and its container
    // turn red, the container at 0.2 opacity.
    if (type == CompetitionType::highlander) {
        if (match.isWithinHighlanderCut()) {
            pointsColor = teamCardRGB(64, 208, 109);
        } else {
            resultTextColor = teamCardRGB(255, 107, 101);
            resultContainerColor = teamCardRGB(255, 107, 101, 0.2);
            pointsColor = teamCardRGB(255, 107, 101);
        }
    }
    // For day 10 with current day 12 the result appears once day 10 is calculated; a card of day
    // 12 or later keeps it hidden.
    resultContainerHidden = past ? !calculated : true;
    auto result = matchResultTexts(match, false, std::nullopt, true);
    resultText = result.first;
    postResultText = result.second.value_or("");

    // The team and the task.
    if (data.team) {
        // A stored team takes precedence over the ghost placeholder; with neither, name and shirt
        // keep their defaults.
        teamName = data.team->nome();
        shirtLogoViewModel = {fnd::URL::fromString(data.team->shirtURL()), fnd::URL::fromString(data.team->logoURL()), false};
    } else if (match.placeholderSides().first == MatchTeamState::ghost) {
        teamName = "Ghost";
        shirtLogoViewModel = ShirtLogoViewModel::ghost();
    }
    taskDescription = localizedString("dashboard.match_needs_to_be_calculated");
    // The counterpart of the calculate button: on a past day still to be calculated, other users
    // see this message and an admin does not. Once the day is calculated it is hidden for both.
    taskHidden = past && !calculated ? isAdmin : true;

    // The countdown.
    if (past) {
        timerColor = rx::Observable<ui::Color>::empty();
        timerText = rx::Observable<std::string>::empty();
    } else {
        // Mapped from liveInfo and not from flags, which would drop the updates where only the
        // countdown has moved.
        timerColor = liveInfo.map([](const LiveInfo& live) { return live.timerInfo.color; });
        timerText = liveInfo.map([](const LiveInfo& live) { return live.timerInfo.description; });
    }
    // Only the current matchday's card can show the timer; a later day's card has a countdown text
    // but keeps it hidden.
    if (serieADay == data.currentDay) timerHidden = flags.map([](const LiveInfo& live) { return live.isWaitingForLive; });
    else timerHidden = rx::Observable<bool>::just(true);
}

} // namespace drovo
