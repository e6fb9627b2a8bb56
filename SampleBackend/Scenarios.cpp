#include "SampleBackend/Scenarios.hpp"

#include <algorithm>

#include "SampleBackend/TimedMarkets.hpp"

namespace drovo::sample::scenarios {

using nlohmann::json;

namespace {

// Who takes the kicks: the players of the line-up who were on the pitch that
// day, forwards first, the goalkeeper last.
std::vector<int> takersOf(const Season& season, const Lineup& lineup) {
    std::vector<const Player*> played;
    for (const auto* ids : {&lineup.starters, &lineup.bench})
        for (int id : *ids)
            if (const Player* p = season.player(id); p && p->gradeOf(lineup.day) && p->gradeOf(lineup.day)->minutes > 0)
                played.push_back(p);
    const auto rank = [](const Player* p) {
        const std::string order = "ACDP";
        return order.find(p->classicRole);
    };
    std::stable_sort(played.begin(), played.end(), [&](const Player* a, const Player* b) { return rank(a) < rank(b); });
    std::vector<int> out;
    for (const Player* p : played) out.push_back(p->id);
    return out;
}

} // namespace

std::optional<ShootOut> shootOutOf(const Season& season, const Competition& competition, const FantasyMatch& match,
                                   const Lineup& home, const Lineup& away) {
    if (competition.type != 2 || !match.played || match.goalsA != match.goalsB) return std::nullopt;
    const auto homeTakers = takersOf(season, home), awayTakers = takersOf(season, away);
    constexpr std::size_t kicks = 6;
    if (homeTakers.size() < kicks || awayTakers.size() < kicks) return std::nullopt;
    // The cup sends the side with more points through, the home side on a tie of points.
    const bool homeWins = match.pointsA >= match.pointsB;
    // Each side misses one of its first four kicks, so both have four after
    // five; the sixth pair settles it.
    const std::size_t homeMiss = static_cast<std::size_t>(match.id) % 4, awayMiss = static_cast<std::size_t>(match.id / 4) % 4;
    ShootOut out;
    for (std::size_t k = 0; k < kicks; ++k) {
        const bool homeScores = k < 5 ? k != homeMiss : homeWins;
        const bool awayScores = k < 5 ? k != awayMiss : !homeWins;
        out.home.emplace_back(homeTakers[k], homeScores);
        out.away.emplace_back(awayTakers[k], awayScores);
        out.homeScore += homeScores;
        out.awayScore += awayScores;
    }
    return out;
}

std::string postResult(const ShootOut& shootOut) {
    return std::to_string(shootOut.homeScore) + "-" + std::to_string(shootOut.awayScore) + "|R";
}

json takersJson(const std::vector<std::pair<int, bool>>& takers) {
    json out = json::array();
    for (const auto& [id, scored] : takers) out.push_back({{"id", id}, {"seg", scored}});
    return out;
}

const Match* postponed(const Season& season) {
    const Match* latest = nullptr;
    for (const Match* m : season.matchesOf(Season::currentDay))
        if (!latest || m->kickOff >= latest->kickOff) latest = m;
    return latest;
}

json postponedMatchesJson(const Season& season, const std::string& base, int day) {
    json out = json::array();
    const Match* m = postponed(season);
    if (!m || m->day != day) return out;
    const Club* home = season.club(m->home);
    const Club* away = season.club(m->away);
    out.push_back({{"id_a", m->home},
                   {"id_b", m->away},
                   {"squadra_a", home ? home->name : ""},
                   {"squadra_b", away ? away->name : ""},
                   {"logo_a", base + "/img/club/" + std::to_string(m->home) + ".png"},
                   {"logo_b", base + "/img/club/" + std::to_string(m->away) + ".png"}});
    return out;
}

void markPostponed(const Season& season, int day, json& live) {
    const Match* m = postponed(season);
    if (!m || m->day != day || !live.contains("data")) return;
    auto& data = live["data"];
    constexpr int postponedStatus = 6;
    for (auto& match : data["inc"])
        if (match.value("id_a", 0) == m->home && match.value("id_b", 0) == m->away) {
            match["sto"] = postponedStatus;
            match["g_a"] = 0;
            match["g_b"] = 0;
        }
    auto& players = data["pl"];
    players.erase(std::remove_if(players.begin(), players.end(),
                                 [&](const json& p) {
                                     const int club = p.value("id_s", 0);
                                     return club == m->home || club == m->away;
                                 }),
                  players.end());
}

Season seasonFor(const std::string& scenario, std::uint32_t seed, std::int64_t anchor) {
    Season season(seed, anchor);
    if (scenario == battleRoyale) season.addBattleRoyale();
    return season;
}

json battleRoyaleDays(const Competition& competition) {
    json days = json::array();
    for (std::size_t round = 0; round < competition.roundDays.size(); ++round) {
        const int day = competition.roundDays[round];
        json teams = json::array();
        for (int team : competition.teams) {
            int wins = 0, draws = 0, losses = 0, matches = 0;
            for (const auto& m : competition.matches) {
                if (m.day != day || !m.played || (m.teamA != team && m.teamB != team)) continue;
                ++matches;
                const int own = m.teamA == team ? m.goalsA : m.goalsB, other = m.teamA == team ? m.goalsB : m.goalsA;
                own > other ? ++wins : own == other ? ++draws : ++losses;
            }
            if (matches > 0) teams.push_back({{"id", team}, {"v", wins}, {"n", draws}, {"p", losses}, {"pc", 3 * wins + draws}});
        }
        if (!teams.empty())
            days.push_back({{"g", static_cast<int>(round + 1)}, {"ga", day}, {"t", teams}});
    }
    return days;
}

void changeMarkets(const std::string& scenario, MarketBook& book, std::int64_t anchor) {
    constexpr std::int64_t day = 24 * 3600 * 1000;
    for (const auto& market : book.markets()) {
        const auto id = market.value("id", std::string());
        const auto kind = market.value("mType", 0);
        if (scenario == promises && (kind == static_cast<int>(MarketKind::smartAuction) || kind == static_cast<int>(MarketKind::sealedBids)))
            book.market(id)["pfree"] = 2;
        if (scenario != closedAuction || kind != static_cast<int>(MarketKind::smartAuction)) continue;
        auto& data = book.data(id);
        if (!data.contains("auctions")) data["auctions"] = json::array();
        bool added = false;
        for (const auto& a : data["auctions"]) added = added || a.value("id", std::string()).rfind("a-ended-", 0) == 0;
        if (added) continue;
        // Two of the most valued free agents who may be bought here; the very
        // first stays for the other side's running auction.
        std::vector<int> offered;
        for (int player : book.freeAgents())
            if (!marketRoles(book, player).empty()) offered.push_back(player);
        std::stable_sort(offered.begin(), offered.end(), [&](int a, int b) { return book.quotationOf(a) > book.quotationOf(b); });
        const int user = book.league().userTeamId, rival = rivalTeam(book.league(), user);
        for (std::size_t k = 1; k < 3 && k < offered.size(); ++k) {
            const std::int64_t at = anchor - day - static_cast<std::int64_t>(k) * 3600 * 1000;
            const int winner = k == 1 ? user : rival, cost = std::max(1, book.quotationOf(offered[k]) / 2);
            data["auctions"].push_back({{"id", "a-ended-" + std::to_string(k)},
                                        {"pid", offered[k]},
                                        {"rndid", ""},
                                        {"opened", at},
                                        {"bids", json::array({{{"tid", winner}, {"cost", cost}, {"at", at}}})},
                                        {"closed", false}});
        }
    }
}

json newFeatureConfiguration(const std::string& base) {
    const auto entry = [](const char* code, const std::string& value) {
        return json{{"cod", code}, {"value", value}, {"version", 0}, {"platform", "ALL"}};
    };
    return json::array({entry("featureIntroductionActive", "true"), entry("featureIntroductionVersion", "1"),
                        entry("featureIntroductionMinAppVersionIos", "1.0.0"),
                        entry("featureIntroductionUrl", base + "/" + newFeaturePath)});
}

json newFeaturePages(const std::string& base) {
    const auto page = [&](const char* title, const char* text, const char* picture) {
        return json{{"title", title}, {"text", text}, {"image", {{"light", base + "/img/res/" + picture}}}};
    };
    return {{"pages", json::array({page("Le aste a tempo", "Rilancia sui calciatori che vuoi: chi offre di più allo scadere se li aggiudica.",
                                        "novita-aste.png"),
                                   page("La chat della lega", "Scrivi agli altri allenatori e condividi le formazioni senza uscire dall'app.",
                                        "novita-chat.png")})}};
}

} // namespace drovo::sample::scenarios

namespace drovo::sample {

void Season::addBattleRoyale() {
    constexpr int before = 3, after = 3;
    int matchId = 0;
    for (const auto& league : leagues_)
        for (const auto& c : league.competitions)
            for (const auto& m : c.matches) matchId = std::max(matchId, m.id);
    for (auto& league : leagues_) {
        if (league.competitions.empty()) continue;
        // Named after the league's cup: "Coppa Demo" gives "Battle Royale Demo".
        std::string word = league.competitions.back().name;
        word = word.substr(word.find(' ') == std::string::npos ? 0 : word.find(' ') + 1);
        Competition royale;
        royale.id = 110 + league.id;
        royale.name = "Battle Royale " + word;
        royale.type = 3;
        royale.firstDay = currentDay - before;
        royale.lastDay = currentDay + after;
        for (const auto& team : league.teams) royale.teams.push_back(team.id);
        for (int day = royale.firstDay; day <= royale.lastDay; ++day) {
            royale.roundDays.push_back(day);
            for (std::size_t a = 0; a < royale.teams.size(); ++a)
                for (std::size_t b = a + 1; b < royale.teams.size(); ++b) {
                    FantasyMatch m;
                    m.id = ++matchId;
                    m.competitionId = royale.id;
                    m.round = day - royale.firstDay + 1;
                    m.day = day;
                    m.teamA = royale.teams[a];
                    m.teamB = royale.teams[b];
                    if (stateOf(day) == DayState::played) {
                        m.played = true;
                        m.pointsA = pointsOf(lineupOf(league, m.teamA, day));
                        m.pointsB = pointsOf(lineupOf(league, m.teamB, day));
                        m.goalsA = goalsOf(m.pointsA);
                        m.goalsB = goalsOf(m.pointsB);
                    }
                    royale.matches.push_back(m);
                }
        }
        league.competitions.push_back(std::move(royale));
    }
}

} // namespace drovo::sample
