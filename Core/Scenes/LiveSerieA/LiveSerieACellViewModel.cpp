/*
 * Gathers what a live row shows into plain values: club names and logos from the local database,
 * score, minute and status from the match, and counts from comparing player ids. The constructor
 * does all the reading, so the cell needs no database access.
 */
#include "Core/Scenes/LiveSerieA/LiveSerieACellViewModel.hpp"

#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailRecords.hpp"

namespace drovo {

namespace {

// Counts the distinct ids found in both the club and the fantasy team; no team gives 0. Players 5,
// 7, 7, 9 against club ids 7, 9, 11 reduce to 5, 7, 9 and give 2.
std::int64_t liveSerieACellCommon(const std::set<std::int64_t>& club, const MatchDetailTeam* team) {
    if (!team) return 0;
    std::set<std::int64_t> fielded;
    for (const auto& player : team->players) fielded.insert(player.id);
    std::int64_t count = 0;
    for (auto id : fielded) count += club.count(id) ? 1 : 0;
    return count;
}

// Without a team, a database, a stored record or a logo text there is no URL.
std::optional<fnd::URL> liveSerieACellLogo(const MatchDetailTeam* team, const std::optional<odb::Database>& realm) {
    if (!team || !realm) return std::nullopt;
    auto stored = RLM_Fantasquadre::find(team->id, realm);
    if (!stored) return std::nullopt;
    const auto text = stored->logoURL();
    if (text.empty()) return std::nullopt;
    return fnd::URL::fromString(text);
}

} // namespace

LiveSerieACellViewModel::LiveSerieACellViewModel(const LiveSerieAModel& match, const std::set<std::int64_t>& homeTeamPlayerIds,
                                                 const std::set<std::int64_t>& awayTeamPlayerIds,
                                                 const MatchDetailTeam* firstTeam, const MatchDetailTeam* secondTeam)
    : match(match) {
    // Opened once for clubs and fantasy logos. If that fails, names and logos stay empty while
    // score, counts and status are still filled.
    auto realm = RealmManager::shared().realm();
    if (realm) {
        if (auto home = realm->object<RLM_Squadre>(match.homeTeamId)) {
            homeTeamName = home->s();
            homeTeamLogo = home->img();
            stadiumName = home->st();
        }
        if (auto away = realm->object<RLM_Squadre>(match.awayTeamId)) {
            awayTeamName = away->s();
            awayTeamLogo = away->img();
        }
    }
    score = match.scoreText();
    homeTeamHomePlayers = liveSerieACellCommon(homeTeamPlayerIds, firstTeam);
    awayTeamHomePlayers = liveSerieACellCommon(awayTeamPlayerIds, firstTeam);
    homeTeamAwayPlayers = liveSerieACellCommon(homeTeamPlayerIds, secondTeam);
    awayTeamAwayPlayers = liveSerieACellCommon(awayTeamPlayerIds, secondTeam);
    minute = match.currentMinute();
    // A kick-off that can't be converted becomes an empty text.
    startingDate = convertDate(match.formalStartingDate, "yyyy-MM-dd'T'HH:mm:ss", "dd/MM/yy - HH:mm", fnd::TimeZone::current(),
                               fnd::TimeZone::utc())
                       .value_or("");
    status = match.status;
    isStartingDateHidden = !(status == LiveSerieAStatus::notStarted || status == LiveSerieAStatus::endedGame);
    fantaHomeTeamLogoURL = liveSerieACellLogo(firstTeam, realm);
    fantaAwayTeamLogoURL = liveSerieACellLogo(secondTeam, realm);
}

} // namespace drovo
