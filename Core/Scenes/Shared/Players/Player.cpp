/*
 * Turns stored player records into plain values and builds the players list's rows from them. The
 * Player constructors delegate in a chain, the first adding the league type, the second the stored
 * options, and the last doing the copying. PlayersListPlayer takes over most of those fields and
 * adds the owners by division. Its hash covers the same fields that its equality compares, so a
 * field added to the struct belongs in both.
 */
#include "Core/Scenes/Shared/Players/Player.hpp"

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Model/League/Team.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriPrice.hpp"

namespace drovo {

Player::Player(const RLM_Calciatori& realmPlayer) : Player(realmPlayer, LeagueInfo::shared().leagueType()) {}

// Reads the options anew for each player; a loop over many records reads them once and calls the
// three-argument form, as playerRepositoryValues does.
Player::Player(const RLM_Calciatori& realmPlayer, LeagueType leagueType)
    : Player(realmPlayer, leagueType, StoredPlayerOptions::current()) {}

// Both role lists are copied whatever the league type. The type only selects the quotation, ca_ma
// for velandra and ca_f for any other, and the matching stored price.
Player::Player(const RLM_Calciatori& realmPlayer, LeagueType leagueType, const StoredPlayerOptions& options)
    : id(realmPlayer.id()),
      name(realmPlayer.n()),
      fullName(realmPlayer.n_c()),
      imageURL(realmPlayer.imageURL()),
      teamId(realmPlayer.id_s()),
      teamName(realmPlayer.s()),
      championshipId(realmPlayer.id_camp()),
      classicRoles(realmPlayer.roles(false)),
      velandraRoles(realmPlayer.roles(true)),
      averageMark(storedPlayerAverageVote(realmPlayer, options)),
      averageFantasyMark(storedPlayerAverageFantasyVote(realmPlayer, options)),
      currentQuotation(leagueType == LeagueType::velandra ? realmPlayer.ca_ma() : realmPlayer.ca_f()),
      xevQuotation(storedPlayerPrice(realmPlayer, leagueType == LeagueType::velandra, options.priceBudget)),
      age(realmPlayer.e()) {}

PlayersListPlayer::PlayersListPlayer(const Player& player, const std::vector<Team>& teams)
    : id(player.id),
      name(player.name),
      imageURL(player.imageURL),
      age(player.age),
      teamId(player.teamId),
      championshipId(player.championshipId),
      teamName(player.teamName),
      classicRoles(player.classicRoles),
      velandraRoles(player.velandraRoles),
      currentQuotation(player.currentQuotation),
      xevQuotation(player.xevQuotation),
      averageFantasyMark(player.averageFantasyMark) {
    // Both maps are written under the same key, so they hold the same divisions. If teams 5 and 9
    // both belong to division "A", only 9 and its name remain.
    for (const auto& team : teams) {
        fantaTeamId[team.division] = team.id;
        fantaTeamName[team.division] = team.name;
    }
}

} // namespace drovo

std::size_t std::hash<drovo::PlayersListPlayer>::operator()(const drovo::PlayersListPlayer& p) const noexcept {
    std::size_t seed = 0;
    // Each step folds the shifted seed back in, so the order of the calls counts: the same values
    // mixed in another order generally give another hash.
    auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(std::hash<std::int64_t>{}(p.id));
    mix(std::hash<std::string>{}(p.name));
    mix(std::hash<std::string>{}(p.imageURL));
    mix(std::hash<std::int64_t>{}(p.age));
    mix(std::hash<std::int64_t>{}(p.teamId));
    mix(std::hash<std::int64_t>{}(p.championshipId));
    mix(std::hash<std::string>{}(p.teamName));
    for (auto role : p.classicRoles) mix(std::hash<int>{}(static_cast<int>(role)));
    // The factor sets these roles apart from classic ones of the same number: where std::hash<int>
    // returns its argument, role value 2 is mixed as 62 here and as 2 above.
    for (auto role : p.velandraRoles) mix(std::hash<int>{}(static_cast<int>(role)) * 31);
    mix(std::hash<std::int64_t>{}(p.currentQuotation));
    mix(std::hash<std::int64_t>{}(p.xevQuotation));
    mix(std::hash<double>{}(p.averageFantasyMark));
    // A std::map iterates in key order, so equal maps give equal hashes however they were filled.
    for (const auto& [division, team] : p.fantaTeamId) {
        mix(std::hash<std::string>{}(division));
        // A missing id is mixed as -1 and so hashes like a stored -1; equality still tells the two
        // apart.
        mix(std::hash<std::int64_t>{}(team.value_or(-1)));
    }
    // The line break keeps the two parts distinct: "A" with "BC" and "AB" with "C" would otherwise
    // join into the same text.
    for (const auto& [division, name] : p.fantaTeamName) mix(std::hash<std::string>{}(division + "\n" + name));
    return seed;
}
