/*
 * Answers the markets screens' questions about the current league and user by reading stored
 * records and turning them into plain MarketsTeam and MarketsPlayer values. Two sources name the
 * league: LeagueInfo for the team lists, the team count and the league type, and the stored
 * login's id_lega() for the roster options, the free players and the alias. The helpers of the
 * anonymous namespace convert the records and skip null ones, and they turn a missing store, login
 * or option record into null for the caller to map to its own empty value.
 */
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"

#include <algorithm>
#include <set>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni_OpzioniRose.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"

namespace drovo {

namespace {

// Coaches in stored order, joined with " & ".
MarketsTeam marketsLeagueTeam(const RLM_Fantasquadre& team) {
    MarketsTeam out;
    out.id = team.id();
    out.name = team.nome();
    for (const auto& coach : team.all()) {
        if (!coach) continue;
        const std::string name = coach->nome();
        // Tests the text built so far, not the position, so a null first coach leaves no leading
        // separator: null, "X", "Y" gives "X & Y".
        if (out.managerName.empty()) out.managerName = name;
        else out.managerName += " & " + name;
    }
    out.logoURL = team.logoURL();
    out.isRosterComplete = team.rosa_completa();
    return out;
}

// Maps a finder's null result to nullopt, for team(id) and userTeam().
std::optional<MarketsTeam> marketsLeagueStoredTeam(const std::shared_ptr<RLM_Fantasquadre>& stored) {
    if (!stored) return std::nullopt;
    return marketsLeagueTeam(*stored);
}

std::vector<MarketsTeam> marketsLeagueTeams(const std::vector<std::shared_ptr<RLM_Fantasquadre>>& stored) {
    std::vector<MarketsTeam> out;
    out.reserve(stored.size());
    for (const auto& team : stored)
        if (team) out.push_back(marketsLeagueTeam(*team));
    return out;
}

// Follows store, login, the options of the login's league and their roster part, and stops with
// null at the first one missing. Callers therefore need a single null test.
std::shared_ptr<RLM_DrovoOpzioni_OpzioniRose> marketsLeagueRosterOptions(const std::optional<odb::Database>& realm) {
    if (!realm) return nullptr;
    auto login = RLM_Login::current(realm);
    if (!login) return nullptr;
    auto options = RLM_DrovoOpzioni::find(login->id_lega(), realm);
    return options ? options->opzioni_rose() : nullptr;
}

// Keeps the stored order. With the default empty `taken` only null entries are dropped;
// freePlayers() passes the identifiers already owned.
std::vector<MarketsPlayer> marketsLeaguePlayers(const std::vector<std::shared_ptr<RLM_Calciatori>>& stored,
                                                const std::set<std::int64_t>& taken = {}) {
    std::vector<MarketsPlayer> out;
    out.reserve(stored.size());
    for (const auto& player : stored)
        if (player && !taken.count(player->id())) out.push_back(MarketsPlayer::fromRealmPlayer(*player));
    return out;
}

// Shared by both repositories, so the league's and the user's answer cannot differ. A missing team
// and a team with an empty division both read as "A".
std::string marketsUserDivision() {
    auto team = RLM_Fantasquadre::current();
    if (!team) return "A";
    const std::string division = team->divisione();
    return division.empty() ? "A" : division;
}

} // namespace

std::string DefaultMarketsLeagueRepository::userDivision() const { return marketsUserDivision(); }

std::vector<std::string> DefaultMarketsLeagueRepository::divisions() const {
    // The set removes duplicates and sorts: teams in "B", "A", "B" give {"A", "B"}.
    std::set<std::string> found;
    for (const auto& team : RLM_Fantasquadre::allInLeague(LeagueInfo::shared().leagueIdentifier()))
        if (team) found.insert(team->divisione());
    return {found.begin(), found.end()};
}

LeagueType DefaultMarketsLeagueRepository::leagueType() const { return LeagueInfo::shared().leagueType(); }

// False for one division and also for none, as in a league without stored teams.
bool DefaultMarketsLeagueRepository::hasMultipleDivisions() const { return divisions().size() > 1; }

bool DefaultMarketsLeagueRepository::allowsSamePlayers() const {
    auto rosters = marketsLeagueRosterOptions(RealmManager::shared().realm());
    return rosters && rosters->calciatori_uguali();
}

std::vector<MarketsTeam> DefaultMarketsLeagueRepository::teams() const {
    return marketsLeagueTeams(RLM_Fantasquadre::allInLeague(LeagueInfo::shared().leagueIdentifier()));
}

std::vector<MarketsTeam> DefaultMarketsLeagueRepository::teams(const std::string& division) const {
    return marketsLeagueTeams(RLM_Fantasquadre::allInLeague(LeagueInfo::shared().leagueIdentifier(), division));
}

// Compares identifiers, not names, so a team with the same name stays. The list comes back whole
// when the user has no team or when that team plays in another division.
std::vector<MarketsTeam> DefaultMarketsLeagueRepository::otherTeams(const std::string& division) const {
    auto all = teams(division);
    auto own = userTeam();
    if (!own) return all;
    std::erase_if(all, [&](const MarketsTeam& team) { return team.id == own->id; });
    return all;
}

// The finders read the store themselves: none without it.
std::optional<MarketsTeam> DefaultMarketsLeagueRepository::team(std::int64_t id) const {
    return marketsLeagueStoredTeam(RLM_Fantasquadre::find(id));
}

std::optional<MarketsTeam> DefaultMarketsLeagueRepository::userTeam() const {
    return marketsLeagueStoredTeam(RLM_Fantasquadre::current());
}

std::int64_t DefaultMarketsLeagueRepository::teamsCount() const {
    return static_cast<std::int64_t>(RLM_Fantasquadre::allInLeague(LeagueInfo::shared().leagueIdentifier()).size());
}

std::vector<MarketsPlayer> DefaultMarketsLeagueRepository::players() const {
    // The flag picks the quotation that orders the players, so the order depends on the league
    // type here.
    return marketsLeaguePlayers(RLM_Calciatori::activePlayers(leagueType() == LeagueType::velandra));
}

std::vector<MarketsPlayer> DefaultMarketsLeagueRepository::players(const std::vector<std::int64_t>& ids) const {
    // As a set, a repeated identifier still gives its player once, and an identifier that matches
    // no active player is simply ignored.
    const std::set<std::int64_t> wanted(ids.begin(), ids.end());
    auto all = players();
    std::erase_if(all, [&](const MarketsPlayer& player) { return !wanted.count(player.id); });
    return all;
}

// Collects the owned identifiers first, then filters the active players by them. The same store
// handle goes to each finder. Without a login, options or a team of the user `taken` stays empty,
// and every active player counts as free.
std::vector<MarketsPlayer> DefaultMarketsLeagueRepository::freePlayers() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return {};
    std::set<std::int64_t> taken;
    if (auto login = RLM_Login::current(realm)) {
        if (auto options = RLM_DrovoOpzioni::find(login->id_lega(), realm)) {
            auto rosters = options->opzioni_rose();
            auto own = RLM_Fantasquadre::current(realm);
            // If the league allows shared players, only the user's own roster blocks a player: one
            // owned by a rival is still free. Otherwise, and also when the roster options are
            // missing, the rosters of the user's whole division block.
            if (rosters && rosters->calciatori_uguali()) {
                if (own) taken = own->playerIds();
            } else if (own) {
                for (const auto& team : RLM_Fantasquadre::allInLeague(login->id_lega(), own->divisione(), realm))
                    if (team) taken.merge(team->playerIds());
            }
        }
    }
    // Passes false whatever the league type, unlike players(), so the two lists can be ordered
    // differently.
    return marketsLeaguePlayers(RLM_Calciatori::activePlayers(false, realm), taken);
}

std::int64_t DefaultMarketsLeagueRepository::leagueId() const { return LeagueInfo::shared().leagueIdentifier(); }

std::optional<std::int64_t> DefaultMarketsLeagueRepository::underLimit() const {
    auto rosters = marketsLeagueRosterOptions(RealmManager::shared().realm());
    // A stored 0 means no limit and gives nullopt, while 23 is returned as 23.
    if (!rosters || rosters->under_a() < 1) return std::nullopt;
    return rosters->under_a();
}

bool DefaultMarketsLeagueRepository::hasHiddenRosters() const {
    auto rosters = marketsLeagueRosterOptions(RealmManager::shared().realm());
    return rosters && rosters->rose_invisibili();
}

std::string DefaultMarketsLeagueRepository::leagueAlias() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return "";
    auto login = RLM_Login::current(realm);
    if (!login) return "";
    // Looks the league up by primary key, the login's league identifier.
    auto league = realm->object<RLM_Lega>(odb::PropertyValue(login->id_lega()));
    return league ? league->alias() : "";
}

bool DefaultMarketsUserRepository::isAdmin() const {
    return LeagueInfo::shared().isCurrentUserAdmin() || LeagueInfo::shared().isCurrentUserSuperAdmin();
}

std::int64_t DefaultMarketsUserRepository::teamId() const { return LeagueInfo::shared().teamIdentifier(); }

std::string DefaultMarketsUserRepository::userDivision() const { return marketsUserDivision(); }

std::int64_t DefaultMarketsUserRepository::userId() const { return UserSessionManager::shared().identifier(); }

// Members get false before any division is compared. Since userDivision() falls back to "A", an
// administrator without a team gets true for a market of "B" and false for one of "A".
bool DefaultMarketsUserRepository::isOtherDivision(const MarketsPlayItem& item) const {
    if (!isAdmin()) return false;
    return userDivision() != item.division;
}

} // namespace drovo
