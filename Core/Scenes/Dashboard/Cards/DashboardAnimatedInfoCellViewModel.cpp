/*
 * Builds what the information card binds to from one situation, an optional calendar day and
 * status, and an optional live stream. Animation name and title key both grow from the case name.
 * The constructor then fills the header and button streams, live ones when live info is given and
 * constant ones otherwise, so the card binds the same way in both cases. Taps on the model's own
 * relays are passed on to the dashboard's relay, and those subscriptions are kept in the bag that
 * copies share.
 */
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCellViewModel.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorView.hpp"
#include "Core/Scenes/Shared/Live/LiveIndicatorViewModel.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Platform/UI/AnimationView.hpp"

namespace drovo {

namespace {

// Channels come in as 0 to 255; the double divisor avoids integer division, so 76 becomes about
// 0.298 and not 0.
ui::Color animatedInfoRGB(int r, int g, int b) { return ui::Color(r / 255.0, g / 255.0, b / 255.0); }

// A live that has ended does not count, even while isLive is still set. Header text and button
// both use this test, so they switch together.
bool animatedInfoLiveNow(const LiveInfo& live) { return live.isLive && !live.liveEnded; }

} // namespace

// These names are keys: the title and most animation names are put together from them, so a
// changed spelling changes which text and animation are looked up.
std::string dashboardAnimatedInfoCaseName(DashboardAnimatedInfo info) {
    using I = DashboardAnimatedInfo;
    switch (info) {
    case I::competitionIsPaused: return "competitionIsPaused";
    case I::competitionIsPausedNextTurn: return "competitionIsPausedNextTurn";
    case I::noCompetitionsAvailable: return "noCompetitionsAvailable";
    case I::competitionNotStarted: return "competitionNotStarted";
    case I::genericError: return "genericError";
    case I::notParticipant: return "notParticipant";
    case I::notParticipantNotStarted: return "notParticipantNotStarted";
    case I::eliminated: return "eliminated";
    case I::eliminatedLive: return "eliminatedLive";
    case I::restingTeam: return "restingTeam";
    case I::restingTeamLive: return "restingTeamLive";
    case I::teamNotCompleted: return "teamNotCompleted";
    case I::teamNotFounded: return "teamNotFounded";
    case I::waitingForWinner: return "waitingForWinner";
    }
    return "";
}

// Several situations share one animation. The recursive cases borrow another situation's name:
// eliminatedLive asks for eliminated, which reaches the default and gives "eliminated_animation".
std::string dashboardAnimatedInfoAnimationName(DashboardAnimatedInfo info) {
    using I = DashboardAnimatedInfo;
    switch (info) {
    case I::competitionIsPaused:
    case I::competitionIsPausedNextTurn:
    case I::restingTeam:
    case I::restingTeamLive: return "restingTeam_animation";
    case I::genericError:
    case I::notParticipant:
    case I::teamNotFounded: return "genericError_animation";
    case I::notParticipantNotStarted: return dashboardAnimatedInfoAnimationName(I::competitionNotStarted);
    case I::eliminatedLive: return dashboardAnimatedInfoAnimationName(I::eliminated);
    default: return dashboardAnimatedInfoCaseName(info) + "_animation";
    }
}

// Unlike the animations, titles are not shared: restingTeamLive looks up
// "dashboard.info_restingTeamLive".
std::string dashboardAnimatedInfoTitle(DashboardAnimatedInfo info) {
    return localizedString("dashboard.info_" + dashboardAnimatedInfoCaseName(info));
}

// League day 3 on Serie A day 5 gives "3ª di Lega - 5ª di Serie A".
std::string dashboardDayNumbersText(const RLM_Calendario_Incontri& day) {
    return std::to_string(day.giornata_lega()) + "ª di Lega - " + std::to_string(day.giornata_serie_a()) + "ª di Serie A";
}

// The calendar day may be null and is read only during construction; the pointer is not kept.
DashboardAnimatedInfoCellViewModel::DashboardAnimatedInfoCellViewModel(
    DashboardAnimatedInfo info, const RLM_Calendario_Incontri* calendarDay, std::optional<MatchDayStatus> dayStatus,
    std::optional<rx::PublishRelay<DashboardAnimatedAction>> actionRelay, std::optional<rx::Observable<LiveInfo>> liveInfo)
    : info(info),
      animationName(dashboardAnimatedInfoAnimationName(info)),
      title(dashboardAnimatedInfoTitle(info)),
      loopMode(ui::AnimationLoopMode::loop) {
    using I = DashboardAnimatedInfo;
    if (info == I::competitionNotStarted || info == I::genericError || info == I::notParticipant || info == I::teamNotFounded)
        loopMode = ui::AnimationLoopMode::playOnce;

    if (!dayStatus) {
        headerLeftText = rx::Observable<std::string>::just("");
    } else if (*dayStatus == MatchDayStatus::current && liveInfo) {
        // The status text is worked out once and captured by value, so the mapping refers to
        // neither the model nor the argument.
        const auto status = drovo::title(*dayStatus);
        headerLeftText = liveInfo->map(
            [status](const LiveInfo& live) { return animatedInfoLiveNow(live) ? localizedString("dashboard.isLive") : status; });
    } else {
        headerLeftText = rx::Observable<std::string>::just(drovo::title(*dayStatus));
    }
    if (calendarDay) headerRightTitle = dashboardDayNumbersText(*calendarDay);
    // Only the calendar day decides whether the header shows; a status without a day still sets
    // the left text under a hidden header.
    headerHidden = calendarDay == nullptr;

    if (liveInfo) {
        // The three flags form the comparison key, so other changes in the live info do not touch
        // the button. Sharing with a replay of one lets hidden state, text and colour run off a
        // single upstream subscription, a later subscriber still getting the latest value.
        auto liveNow = liveInfo
                           ->distinctUntilChanged([](const LiveInfo& live) {
                               return std::tuple{live.isLive, live.isWaitingForLive, live.liveEnded};
                           })
                           .map([](const LiveInfo& live) { return animatedInfoLiveNow(live); })
                           .share(1);
        actionHidden = liveNow.map([](bool live) { return !live; });
        actionText = liveNow.map([](bool live) { return live ? localizedString("dashboard.go_live") : std::string(); });
        actionColor = liveNow.map([](bool live) { return live ? animatedInfoRGB(76, 229, 131) : ui::Color::clear(); });
        // Comparing the optional directly makes a missing status count as not current.
        const bool isCurrent = dayStatus == MatchDayStatus::current;
        liveIndicatorViewModel =
            liveInfo->map([isCurrent](const LiveInfo& live) { return LiveIndicatorViewModel(live, isCurrent, true); });
    } else {
        // Without live info the button never changes: only an incomplete team shows it.
        const bool incomplete = info == I::teamNotCompleted;
        actionHidden = rx::Observable<bool>::just(!incomplete);
        actionText = rx::Observable<std::string>::just(incomplete ? "Completa la tua squadra" : "");
        actionColor = rx::Observable<ui::Color>::just(incomplete ? animatedInfoRGB(0, 170, 229) : ui::Color::clear());
    }

    if (actionRelay) {
        auto relay = *actionRelay;
        // Both handlers capture a copy of the dashboard's relay and not the model, so the model
        // can be copied or moved while they are subscribed.
        disposeBag->insert(showCalendarTapped.asObservable().subscribe(
            [relay](const rx::Void&) mutable { relay.accept(DashboardAnimatedAction::goToCalendar); }));
        // The destination is fixed here, not at tap time: every situation except teamNotCompleted
        // leads to the live.
        const auto action =
            info == I::teamNotCompleted ? DashboardAnimatedAction::goToCompleteTeam : DashboardAnimatedAction::goToLive;
        disposeBag->insert(
            actionButtonTapped.asObservable().subscribe([relay, action](const rx::Void&) mutable { relay.accept(action); }));
    }
    showsCalendar = info == I::restingTeam;
    // DashboardCollectionCellType::cellIdentifier reads this flag to choose the live variant of
    // the card.
    isInfoLive = info == I::eliminatedLive || info == I::restingTeamLive;
}

} // namespace drovo
