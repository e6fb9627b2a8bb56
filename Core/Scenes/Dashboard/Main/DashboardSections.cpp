/*
 * Assembles the dashboard as an ordered list of sections, each with its ordered cards; the order
 * of insertion is the order of the result. The user section is built in steps, from sponsor cards
 * through checks on the team and its coach to the competition's cards and finally the calendar's,
 * and a failed check ends that chain early. Database records, server dates and configuration are
 * read from shared managers while building, so the list reflects that moment. Later changes reach
 * the cards through the live stream, and taps leave through the relays, both of which are passed
 * down to the card models.
 */
#include "Core/Scenes/Dashboard/Main/DashboardSections.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/LeagueInfo/LeagueSessionInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Manager/Timer/TimerManager.hpp"
#include "Core/Model/Competition/CompetitionType.hpp"
#include "Core/Model/Lineup/MatchTeamState.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario_Incontri_Incontri.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre_All.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardAnimatedInfoCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/DashboardFormCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardLiveSerieACellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardSponsorCardCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardTvShowCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Media/DashboardTwitchCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCell.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardEndGameCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardSeasonEndCells.hpp"
#include "Core/Scenes/Dashboard/DashboardDoubleTeamCellViewModel.hpp"
#include "Core/Scenes/Dashboard/DashboardTeamCellViewModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardHeaderViewModel.hpp"
#include "Core/Scenes/Dashboard/Main/DashboardNewsHeaderViewModel.hpp"
#include "Core/Scenes/Shared/Live/Match.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorItem.hpp"
#include "Core/Scenes/Shared/Views/DashboardNewsCellViewModel.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

namespace {

using Round = std::shared_ptr<RLM_Calendario_Incontri>;
// Position of the current day relative to the competition's first and last day; it selects the
// calendar's leading card.
enum class DashboardCompetitionStatus { notStarted, running, ended };

// Compared for equality with the current day, so a day of 101 would not add the season card.
constexpr std::int64_t dashboardSeasonEndedDay = 100;

// Without server dates the deadline counts as not passed, which suppresses live states and the
// Serie A card. The exact deadline instant already counts as passed.
bool dashboardDeadlinePassed() {
    auto dates = TimerManager::shared().serverDates();
    return dates && dates->deployEndDate <= dates->deviceDate;
}

// A round is live only between the deadline and the end of live play, and only with status
// current. Rounds shown as previous, next or last therefore never get the live variants.
bool dashboardIsLiveRound(MatchDayStatus status) {
    const auto& clock = TimerManager::shared();
    return status == MatchDayStatus::current && dashboardDeadlinePassed() && !clock.isLiveEnded();
}

// The round goes to the model as a raw pointer, so this call hands over no ownership. With the
// defaults the card has no round, status, relay or live stream.
DashboardCollectionCellType dashboardInfo(DashboardAnimatedInfo info, const Round& round = nullptr,
                                          std::optional<MatchDayStatus> status = std::nullopt,
                                          std::optional<rx::PublishRelay<DashboardAnimatedAction>> relay = std::nullopt,
                                          std::optional<rx::Observable<LiveInfo>> live = std::nullopt) {
    return DashboardCollectionCellType::animatedInfo(
        std::make_shared<DashboardAnimatedInfoCellViewModel>(info, round.get(), status, std::move(relay), std::move(live)));
}

DashboardCollectionCellType dashboardSerieA(std::int64_t serieADay) {
    return DashboardCollectionCellType::serieA(std::make_shared<DashboardLiveSerieACellViewModel>(serieADay));
}

// Returns null only when no team has this id; if freezing yields nothing, the unfrozen record is
// used instead. Callers must handle null.
std::shared_ptr<const RLM_Fantasquadre> dashboardFrozenTeam(std::int64_t id) {
    auto team = RLM_Fantasquadre::find(id);
    if (!team) return nullptr;
    auto frozen = team->frozenCopy();
    return frozen ? std::shared_ptr<const RLM_Fantasquadre>(frozen) : std::shared_ptr<const RLM_Fantasquadre>(team);
}

// A decimal integer with an optional sign, nothing else.
std::optional<std::int64_t> dashboardWinnerIdentifier(const std::string& text) {
    if (text.empty()) return std::nullopt;
    // Skipping the sign lets the next check reject a lone "+" or "-", where start and size are
    // both 1.
    std::size_t start = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    // The conversion below would accept "12abc" as 12 and skip leading spaces, so every character
    // is checked first.
    for (std::size_t i = start; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
    // Digits alone can still exceed 64 bits, and the conversion then throws; such text counts as
    // no winner.
    try {
        return std::stoll(text);
    } catch (...) {
        return std::nullopt;
    }
}

// Works by exclusion, so a newly added competition type gets a form card unless it is listed here.
bool dashboardHasFormCard(CompetitionType type) {
    return type != CompetitionType::oneVersusAll && type != CompetitionType::formulaOne &&
           type != CompetitionType::battleRoyale && type != CompetitionType::highlander;
}

// Holds references, so it must not outlive the arguments it was built from; it is meant for one
// pass over the calendar. The team must not be null, because the round code dereferences it.
struct DashboardRoundContext {
    const RLM_CompetizioniDettaglio& competition;
    CompetitionType type;
    std::int64_t serieADay;
    const rx::Observable<LiveInfo>& liveInfo;
    const std::shared_ptr<const RLM_Fantasquadre>& team;
    const DashboardRelays& relays;
};

// Appends the round's card for the user's team; true when the team plays in it.
bool dashboardRoundCard(const DashboardRoundContext& c, const Round& round, DashboardCards& cards, MatchDayStatus status) {
    const bool live = dashboardIsLiveRound(status);
    const auto& team = *c.team;
    auto match = round->match(team.id());
    if (match) {
        const auto [home, away] = match->placeholderSides();
        // Tested before the absent case, so a resting side takes precedence. The team still counts
        // as playing the round, which lets the caller go on to the form card.
        if (home == MatchTeamState::resting || away == MatchTeamState::resting) {
            cards.push_back(dashboardInfo(live ? DashboardAnimatedInfo::restingTeamLive : DashboardAnimatedInfo::restingTeam,
                                          round, status, c.relays.animatedRelay,
                                          live ? std::optional(c.liveInfo) : std::nullopt));
            return true;
        }
        DashboardTeamCellViewModel::CalendarMatchData data{round, c.serieADay, status, match, nullptr};
        // Battle royale takes the single-team card even when both sides are present. A ghost home
        // side leaves the card's team null; otherwise it is the user's own team.
        if (home == MatchTeamState::absent || away == MatchTeamState::absent || c.type == CompetitionType::battleRoyale) {
            data.team = home == MatchTeamState::ghost ? nullptr : c.team;
            cards.push_back(DashboardCollectionCellType::singleTeam(
                std::make_shared<DashboardTeamCellViewModel>(data, c.liveInfo, c.relays.actionRelay, c.relays.footerRelay),
                match->pk()));
            return true;
        }
        // Reuses the loaded team for the user's side and looks up only the opponent, which may
        // come back null.
        auto side = [&](std::int64_t id) { return id == team.id() ? c.team : dashboardFrozenTeam(id); };
        auto homeTeam = side(match->id_squadra_a());
        auto awayTeam = side(match->id_squadra_b());
        // Only the previous round can count as a victory, and the sign must favour the user's
        // side: "2" with the user's team as side b is a win, "2" with it as side a is not.
        const bool victory =
            status == MatchDayStatus::precedent && ((match->segno() == "1" && match->id_squadra_a() == team.id()) ||
                                                    (match->segno() == "2" && match->id_squadra_b() == team.id()));
        data.team = homeTeam ? homeTeam : (home == MatchTeamState::ghost ? nullptr : c.team);
        cards.push_back(DashboardCollectionCellType::doubleTeam(
            std::make_shared<DashboardDoubleTeamCellViewModel>(data, awayTeam, victory, c.liveInfo, c.relays.actionRelay,
                                                               c.relays.shareImageRelay, c.relays.footerRelay),
            match->pk()));
        return true;
    }

    // Reached when the team has no match in this round. Being listed in the competition's summary
    // separates an eliminated team from one that never took part; a missing summary counts as not
    // listed.
    auto summary = RLM_Competizioni::find(c.competition.id_lega(), c.competition.id());
    bool listed = false;
    if (summary)
        for (const auto& entry : summary->squadre())
            if (entry && entry->id() == team.id()) listed = true;
    if (listed) {
        if (live)
            cards.push_back(
                dashboardInfo(DashboardAnimatedInfo::eliminatedLive, round, status, c.relays.animatedRelay, c.liveInfo));
        else cards.push_back(dashboardInfo(DashboardAnimatedInfo::eliminated));
        // False tells the caller that the team does not play, so it can leave out cards that
        // depend on a match.
        return false;
    }
    // Serves as a search key, so the lookup relies on two separately built cards comparing equal.
    // A hit means the calendar already announced a competition that has not started; that card is
    // replaced so the user does not see both messages. The replacement goes to the end, behind a
    // Serie A card if there is one.
    const auto notStarted = dashboardInfo(DashboardAnimatedInfo::competitionNotStarted);
    auto found = std::find(cards.begin(), cards.end(), notStarted);
    if (found != cards.end()) {
        cards.erase(found);
        cards.push_back(dashboardInfo(DashboardAnimatedInfo::notParticipantNotStarted));
    } else if (live) {
        cards.push_back(dashboardInfo(DashboardAnimatedInfo::notParticipant, round, status, c.relays.animatedRelay, c.liveInfo));
    } else {
        cards.push_back(dashboardInfo(DashboardAnimatedInfo::notParticipant, nullptr, std::nullopt, c.relays.animatedRelay));
    }
    return false;
}

// Works in stages: the card for the competition's status, the Serie A card, the previous or next
// round, then the form card. Without a calendar the result is empty.
DashboardCards dashboardCalendarCards(const DashboardRoundContext& c, DashboardCompetitionStatus status) {
    DashboardCards cards;
    auto calendar = RLM_Calendario::forCompetition(c.competition.id());
    if (!calendar) return cards;
    const DashboardRounds rounds = calendar->calendario_incontri();
    const auto day = c.serieADay;
    // Requests raised by the status switch and settled further down, where the outcome of the
    // previous round can still change the other two.
    bool previous = false, next = false, form = false;

    switch (status) {
    case DashboardCompetitionStatus::running: {
        auto current =
            std::find_if(rounds.begin(), rounds.end(), [day](const Round& r) { return r && r->giornata_serie_a() == day; });
        // A running competition may have no round on this day. With rounds on days 3 and 5 and day
        // 4 current, both neighbours are requested.
        if (current == rounds.end()) {
            previous = next = form = true;
            break;
        }
        const bool plays = dashboardRoundCard(c, *current, cards, MatchDayStatus::current);
        auto dates = TimerManager::shared().serverDates();
        // Without dates the closing margin cannot be judged, so a playing team gets its previous
        // round and no next one. With dates, a team that does not play raises no request and keeps
        // just the card added above.
        if (!dates) {
            previous = form = plays;
        } else if (plays) {
            form = true;
            // Until the closing margin the last result comes first.
            previous = dates->deployEndDateWithClosing > dates->deviceDate;
            next = !previous;
        }
        break;
    }
    case DashboardCompetitionStatus::notStarted:
        cards.push_back(dashboardInfo(DashboardAnimatedInfo::competitionNotStarted));
        next = form = true;
        break;
    case DashboardCompetitionStatus::ended: {
        Round last;
        // With no winner recorded the calendar's final entry is used; otherwise the search runs
        // backwards for the last round in which the user's team had a match. Both rely on the
        // calendar being in day order.
        if (c.competition.vincitore().empty()) {
            if (!rounds.empty()) last = rounds.back();
        } else {
            auto found = std::find_if(rounds.rbegin(), rounds.rend(),
                                      [&](const Round& r) { return r && r->match(c.team->id()) != nullptr; });
            if (found != rounds.rend()) last = *found;
        }
        // If no round was found there is no card to judge by, and the form card stays allowed.
        form = last ? dashboardRoundCard(c, last, cards, MatchDayStatus::last) : true;
        break;
    }
    }

    // Added before the neighbouring rounds, so its place in the list matters to the rotation
    // below.
    if (dashboardDeadlinePassed()) cards.push_back(dashboardSerieA(day));

    // When a previous round is also wanted, the next one waits until that round has been examined.
    bool showNext = !previous && next;
    if (previous) {
        auto found =
            std::find_if(rounds.rbegin(), rounds.rend(), [day](const Round& r) { return r && r->giornata_serie_a() < day; });
        if (found == rounds.rend()) {
            showNext = next;
        } else {
            const bool played = dashboardRoundCard(c, *found, cards, MatchDayStatus::precedent);
            // Here the first card is the current round's. Moving it to the end turns current,
            // Serie A, previous into Serie A, previous, current.
            if (!next) {
                form = played;
                // The current round's card goes behind the previous one's.
                if (!cards.empty()) std::rotate(cards.begin(), cards.begin() + 1, cards.end());
            } else {
                form = played;
                // A team without a match in the previous round has just received an eliminated or
                // non-participant card; going on to the next round could add a second one.
                showNext = played;
            }
        }
    }
    if (showNext) {
        auto found =
            std::find_if(rounds.begin(), rounds.end(), [day](const Round& r) { return r && r->giornata_serie_a() > day; });
        // The result is ignored, so the next round never affects the form card. Without
        // head-to-head matches this call is skipped, and the not-started card then stays even for
        // a team that does not take part.
        if (found != rounds.end() && c.competition.hasHeadToHeadMatches())
            dashboardRoundCard(c, *found, cards,
                               c.competition.giornata_fine() == day ? MatchDayStatus::last : MatchDayStatus::next);
    }

    // The not-started case requests a form card but is ruled out here. The calendar also needs two
    // rounds or more, at least one of them calculated.
    if (status != DashboardCompetitionStatus::notStarted && dashboardHasFormCard(c.type) && form && rounds.size() >= 2 &&
        std::any_of(rounds.begin(), rounds.end(), [](const Round& r) { return r && r->calcolata(); })) {
        auto past = dashboardPastRoundsWithTeam(rounds, day, *c.team);
        // Drops the oldest rounds and keeps the latest ones: with 8 past rounds and a limit of 5,
        // the first 3 go. The size check keeps the subtraction from reaching before the beginning.
        if (past.size() > DashboardFormCellViewModel::minimumItems)
            past.erase(past.begin(), past.end() - static_cast<std::ptrdiff_t>(DashboardFormCellViewModel::minimumItems));
        // Empty when the team has no match before the current day, for example in its first round.
        if (!past.empty()) {
            std::vector<std::shared_ptr<const RLM_Calendario_Incontri>> days(past.begin(), past.end());
            cards.push_back(DashboardCollectionCellType::form(
                std::make_shared<DashboardFormCellViewModel>(days, c.team->id(), c.relays.actionRelay)));
        }
    }
    return cards;
}

} // namespace

// Keeps the calendar's order, which the form card needs when it trims from the front. The
// comparison is strict, so the current day's round is not past; null rounds and matches are
// skipped.
DashboardRounds dashboardPastRoundsWithTeam(const DashboardRounds& rounds, std::int64_t serieADay, const RLM_Fantasquadre& team) {
    DashboardRounds past;
    for (const auto& round : rounds) {
        if (!round || round->giornata_serie_a() >= serieADay) continue;
        for (const auto& match : round->incontri())
            if (match && (match->id_squadra_a() == team.id() || match->id_squadra_b() == team.id())) {
                past.push_back(round);
                // Stops at the first match found, so a round enters the list once even if the team
                // appears in it twice.
                break;
            }
    }
    return past;
}

// The main slot comes before the secondary one, and an empty slot is skipped without affecting the
// other.
DashboardCards makeDashboardSponsorCards(SectionSponsorGetSponsorItemUseCase& sponsors) {
    DashboardCards cards;
    for (auto slot : {SectionSponsor::SubSection::main, SectionSponsor::SubSection::secondary}) {
        auto item = sponsors.execute(SectionSponsor::Section::dashboardCard, slot);
        if (!item) continue;
        // An item that hides on click is left out once its flag is stored as true under its
        // identifier. A missing flag means it is still shown. The flag is only read here.
        if (item->tap && item->tap->hideOnClick &&
            fnd::UserDefaults::standard().boolValue("sponsor_card_" + item->identifier()).value_or(false))
            continue;
        cards.push_back(DashboardCollectionCellType::sponsor(std::make_shared<DashboardSponsorCardCellViewModel>(*item)));
    }
    return cards;
}

// The team must not be null. An ended competition starts with the shop card, followed by the
// winner or the waiting card, then the calendar's cards.
DashboardCards makeDashboardCompetitionCards(CompetitionType type, const rx::Observable<LiveInfo>& liveInfo,
                                             const DashboardRelays& relays, const std::shared_ptr<const RLM_Fantasquadre>& team,
                                             const RLM_CompetizioniDettaglio& competition) {
    DashboardCards cards;
    const auto day = TimerManager::shared().currentDay();
    // Strict, so the competition's last day still counts as running.
    const bool ended = competition.giornata_fine() < day;
    if (ended) {
        auto shop = std::make_shared<DashboardEndGameCellViewModel>();
        shop->buttonTapped = relays.buyShirtRelay;
        cards.push_back(DashboardCollectionCellType::endingCompetitionShop(shop));
    }
    std::shared_ptr<const RLM_Fantasquadre> winner;
    // Text that is not a number and an id without a stored team both leave the winner null. A
    // winner found is shown even before the competition has ended, while the waiting card needs
    // the end.
    if (auto identifier = dashboardWinnerIdentifier(competition.vincitore())) winner = dashboardFrozenTeam(*identifier);
    if (winner)
        cards.push_back(DashboardCollectionCellType::winner(
            std::make_shared<DashboardCompetitionWinCellViewModel>(*winner, competition, relays.shareImageRelay)));
    else if (ended) cards.push_back(dashboardInfo(DashboardAnimatedInfo::waitingForWinner));

    // For a competition from day 5 to day 20, day 4 is not started, days 5 to 20 are running and
    // day 21 is ended.
    const auto status = day < competition.giornata_inizio() ? DashboardCompetitionStatus::notStarted
                        : ended                             ? DashboardCompetitionStatus::ended
                                                            : DashboardCompetitionStatus::running;
    DashboardRoundContext context{competition, type, day, liveInfo, team, relays};
    auto calendar = dashboardCalendarCards(context, status);
    cards.insert(cards.end(), calendar.begin(), calendar.end());
    return cards;
}

// Sponsor and season cards come first and survive the early returns below. A missing team or an
// incomplete coach entry ends the list with one explaining card, so competition and TV cards are
// left out.
DashboardCards makeDashboardUserInfoCards(std::int64_t competitionId, CompetitionType type, std::int64_t teamId,
                                          const rx::Observable<LiveInfo>& liveInfo, const DashboardRelays& relays,
                                          SectionSponsorGetSponsorItemUseCase& sponsors) {
    auto cards = makeDashboardSponsorCards(sponsors);
    const auto day = TimerManager::shared().currentDay();
    if (day == dashboardSeasonEndedDay) cards.push_back(DashboardCollectionCellType::endingSeason());

    auto team = dashboardFrozenTeam(teamId);
    if (!team) {
        // A team list that failed to load is no proof that the user has no team.
        const bool notLoaded = LeagueInfo::shared().teamsLoadFailed();
        cards.push_back(dashboardInfo(notLoaded ? DashboardAnimatedInfo::genericError : DashboardAnimatedInfo::teamNotFounded));
        return cards;
    }
    const auto user = UserSessionManager::shared().identifier();
    const auto coaches = team->all();
    auto entry = std::find_if(coaches.begin(), coaches.end(), [user](const auto& e) { return e && e->id() == user; });
    // The user must be among the team's coaches and have the legal note set; failing either gives
    // the same card, whose relay carries the user's response.
    if (entry == coaches.end() || !(*entry)->nota_legale()) {
        cards.push_back(dashboardInfo(DashboardAnimatedInfo::teamNotCompleted, nullptr, std::nullopt, relays.animatedRelay));
        return cards;
    }

    if (auto competition = RLM_CompetizioniDettaglio::find(competitionId)) {
        auto more = makeDashboardCompetitionCards(type, liveInfo, relays, team, *competition);
        cards.insert(cards.end(), more.begin(), more.end());
    } else {
        // The calendar step normally adds the Serie A card; it does not run without a competition,
        // so the card is added here.
        cards.push_back(dashboardInfo(DashboardAnimatedInfo::noCompetitionsAvailable));
        if (dashboardDeadlinePassed()) cards.push_back(dashboardSerieA(day));
    }

    if (auto tv = ConfigurationValues::shared().tvShowCardModel(); tv && tv->enabled)
        cards.push_back(DashboardCollectionCellType::tvShow(std::make_shared<DashboardTvShowCellViewModel>(*tv)));
    return cards;
}

// The user section comes first and the apps section last, both unconditionally, so the result has
// at least two entries. News and Twitch appear between them only when available.
std::vector<DashboardSection> makeDashboardSections(const LeagueSessionInfo& context,
                                                    const std::vector<DashboardNewsCellViewModel>& news,
                                                    const DashboardRelays& relays, const rx::Observable<LiveInfo>& liveInfo,
                                                    SectionSponsorGetSponsorItemUseCase& sponsors, ui::UserInterfaceIdiom idiom) {
    std::vector<DashboardSection> sections;
    std::shared_ptr<RLM_Fantasquadre> headerTeam;
    std::shared_ptr<RLM_Competizioni> headerCompetition;
    // The header takes its team and competition from the stored login, while the cards use the ids
    // in the session context. Without a database or login both stay null, and an eliminated
    // competition is treated as none.
    if (auto realm = RealmManager::shared().realm()) {
        if (auto login = RLM_Login::current(realm)) {
            headerTeam = RLM_Fantasquadre::find(login->id_squadra(), realm);
            headerCompetition = RLM_Competizioni::find(login->id_lega(), login->id_competizione(), realm);
            if (headerCompetition && headerCompetition->eliminata()) headerCompetition = nullptr;
        }
    }
    // Passes raw pointers, either of which may be null. The local shared pointers keep the records
    // alive during construction, but not beyond this function.
    auto header = std::make_shared<DashboardHeaderViewModel>(relays.headerRelay, headerTeam.get(), headerCompetition.get());
    sections.emplace_back(
        DashboardSectionModel::userInfo(header),
        makeDashboardUserInfoCards(context.competitionId, context.competitionType, context.teamId, liveInfo, relays, sponsors));

    if (!news.empty()) {
        // Caps the news at 6 on a tablet and 3 elsewhere: 4 items give 3 on a phone, 2 items give
        // 2.
        const std::size_t count = std::min<std::size_t>(news.size(), idiom == ui::UserInterfaceIdiom::pad ? 6 : 3);
        DashboardCards items;
        for (std::size_t i = 0; i < count; ++i)
            items.push_back(DashboardCollectionCellType::news(std::make_shared<DashboardNewsCellViewModel>(news[i])));
        sections.emplace_back(DashboardSectionModel::news(std::make_shared<DashboardNewsHeaderViewModel>(relays.headerRelay)),
                              std::move(items));
    }

    if (auto twitch = ConfigurationValues::shared().twitchCardModel(); twitch && twitch->visible)
        sections.emplace_back(
            DashboardSectionModel::generic(),
            DashboardCards{DashboardCollectionCellType::twitch(std::make_shared<DashboardTwitchCellViewModel>(*twitch))});

    sections.emplace_back(DashboardSectionModel::apps(), DashboardCards{DashboardCollectionCellType::apps()});
    return sections;
}

} // namespace drovo
