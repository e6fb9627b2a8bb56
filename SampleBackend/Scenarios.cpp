/*
 * Builds the sample data that a named scenario needs and derives some JSON answers from it. A
 * season is made from a seed and an anchor time, changed in memory by seasonFor, and then read by
 * the functions that work out shoot-outs, postponed matches and battle royale tables. Two further
 * functions write into state the caller owns: changeMarkets edits a market book, and changeLineups
 * adds line-ups to a JSON document; both leave alone what an earlier run put there. Another group
 * answers configuration requests and draws the new-feature animation as Lottie JSON. An
 * unrecognised scenario name leaves the data as it was, or gives an empty array.
 */
#include "SampleBackend/Scenarios.hpp"

#include <algorithm>
#include <optional>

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
    // The position in "ACDP" is the rank: A is 0 and P is 3. A role not found there gives npos and
    // so sorts after the goalkeepers. The sort must be stable so that, within a role, starters
    // stay ahead of the bench.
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

// Invents a shoot-out that agrees with a result already decided. It answers only for a played
// match of a type 2 competition that ended level on goals. The home line-up has to be that of side
// A, because pointsA decides whether home wins. The outcome depends on nothing random, so the same
// match gives the same kicks on every call.
std::optional<ShootOut> shootOutOf(const Season& season, const Competition& competition, const FantasyMatch& match,
                                   const Lineup& home, const Lineup& away) {
    if (competition.type != 2 || !match.played || match.goalsA != match.goalsB) return std::nullopt;
    const auto homeTakers = takersOf(season, home), awayTakers = takersOf(season, away);
    // Six different takers are needed on both sides, as kicks are handed out by index without
    // wrapping round. A side with five players who took part gives no shoot-out at all.
    constexpr std::size_t kicks = 6;
    if (homeTakers.size() < kicks || awayTakers.size() < kicks) return std::nullopt;
    // The cup sends the side with more points through, the home side on a tie of points.
    const bool homeWins = match.pointsA >= match.pointsB;
    // Each side misses one of its first four kicks, so both have four after
    // five; the sixth pair settles it.
    const std::size_t homeMiss = static_cast<std::size_t>(match.id) % 4, awayMiss = static_cast<std::size_t>(match.id / 4) % 4;
    // Match id 6 gives homeMiss 2 and awayMiss 1, so both sides stand at 4 after five kicks. If
    // home has the points, only its sixth taker scores and the shoot-out ends 5-4.
    ShootOut out;
    for (std::size_t k = 0; k < kicks; ++k) {
        // The winner has to come from the sixth pair alone: exactly one of the two scores there,
        // so the totals can't end level.
        const bool homeScores = k < 5 ? k != homeMiss : homeWins;
        const bool awayScores = k < 5 ? k != awayMiss : !homeWins;
        out.home.emplace_back(homeTakers[k], homeScores);
        out.away.emplace_back(awayTakers[k], awayScores);
        out.homeScore += homeScores;
        out.awayScore += awayScores;
    }
    return out;
}

// A shoot-out of 5 to 4 gives "5-4|R".
std::string postResult(const ShootOut& shootOut) {
    return std::to_string(shootOut.homeScore) + "-" + std::to_string(shootOut.awayScore) + "|R";
}

// Keeps the order of the list, which is the order of the kicks.
json takersJson(const std::vector<std::pair<int, bool>>& takers) {
    json out = json::array();
    for (const auto& [id, scored] : takers) out.push_back({{"id", id}, {"seg", scored}});
    return out;
}

// Picks the current day's match with the latest kick-off; on equal times the last one listed wins.
// seasonFor, postponedMatchesJson and markPostponed all rely on it naming the same match. That
// holds after Season::postpone too, since that removes grades and leaves the matches alone. Gives
// null when the day has no matches.
const Match* postponed(const Season& season) {
    const Match* latest = nullptr;
    for (const Match* m : season.matchesOf(Season::currentDay))
        if (!latest || m->kickOff >= latest->kickOff) latest = m;
    return latest;
}

// Holds at most one match, and is empty for a day other than that of the postponed one. A club the
// season doesn't know gets an empty name, but its logo path is still built from the id.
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

// Changes the live document in place so that it agrees with the grades Season::postpone took away.
// It doesn't look at the scenario, so the caller must call it only when the match is to be shown
// as postponed.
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
    // Players of both clubs are removed, not just zeroed, so no live score is left for a match
    // that isn't played. remove_if only moves the kept entries forward; the erase cuts off the
    // rest.
    auto& players = data["pl"];
    players.erase(std::remove_if(players.begin(), players.end(),
                                 [&](const json& p) {
                                     const int club = p.value("id_s", 0);
                                     return club == m->home || club == m->away;
                                 }),
                  players.end());
}

// The season is built in full first, because both changes start from its existing leagues, matches
// and grades. Without a match on the current day the postponed scenario leaves the season
// unchanged.
Season seasonFor(const std::string& scenario, std::uint32_t seed, std::int64_t anchor) {
    Season season(seed, anchor);
    if (scenario == battleRoyale) season.addBattleRoyale();
    if (scenario == postponedMatch)
        if (const Match* match = postponed(season)) season.postpone(*match);
    return season;
}

// Builds a table per round from the matches in the competition, with no running total across
// rounds. A win is worth 3 and a draw 1, so two wins, a draw and a loss give a "pc" of 7.
json battleRoyaleDays(const Competition& competition) {
    json days = json::array();
    for (std::size_t round = 0; round < competition.roundDays.size(); ++round) {
        const int day = competition.roundDays[round];
        json teams = json::array();
        for (int team : competition.teams) {
            int wins = 0, draws = 0, losses = 0, matches = 0;
            for (const auto& m : competition.matches) {
                // Only played matches count, so a team without one that day is left out instead of
                // being listed with zeros.
                if (m.day != day || !m.played || (m.teamA != team && m.teamB != team)) continue;
                ++matches;
                const int own = m.teamA == team ? m.goalsA : m.goalsB, other = m.teamA == team ? m.goalsB : m.goalsA;
                own > other ? ++wins : own == other ? ++draws : ++losses;
            }
            if (matches > 0) teams.push_back({{"id", team}, {"v", wins}, {"n", draws}, {"p", losses}, {"pc", 3 * wins + draws}});
        }
        // Rounds without a played match are skipped, yet the number still comes from the position
        // in roundDays. If only the third round had results, it would be listed as 3, not 1.
        if (!teams.empty()) days.push_back({{"g", static_cast<int>(round + 1)}, {"ga", day}, {"t", teams}});
    }
    return days;
}

// Edits the book's markets in place. The promises scenario touches smart auctions and sealed bids,
// the closed auction one smart auctions only. The anchor is in milliseconds, like the day
// constant.
void changeMarkets(const std::string& scenario, MarketBook& book, std::int64_t anchor) {
    constexpr std::int64_t day = 24 * 3600 * 1000;
    for (const auto& market : book.markets()) {
        const auto id = market.value("id", std::string());
        const auto kind = market.value("mType", 0);
        if (scenario == promises &&
            (kind == static_cast<int>(MarketKind::smartAuction) || kind == static_cast<int>(MarketKind::sealedBids)))
            book.market(id)["pfree"] = 2;
        if (scenario != closedAuction || kind != static_cast<int>(MarketKind::smartAuction)) continue;
        auto& data = book.data(id);
        if (!data.contains("auctions")) data["auctions"] = json::array();
        bool added = false;
        // The id prefix marks what an earlier run added. Without this check, running again on the
        // same book would add the two auctions a second time.
        for (const auto& a : data["auctions"]) added = added || a.value("id", std::string()).rfind("a-ended-", 0) == 0;
        if (added) continue;
        // Two of the most valued free agents who may be bought here; the very
        // first stays for the other side's running auction.
        std::vector<int> offered;
        for (int player : book.freeAgents())
            if (!marketRoles(book, player).empty()) offered.push_back(player);
        std::stable_sort(offered.begin(), offered.end(), [&](int a, int b) { return book.quotationOf(a) > book.quotationOf(b); });
        const int user = book.league().userTeamId, rival = rivalTeam(book);
        // Starts at 1 to pass over the most valued player. With two players on offer one auction
        // is added, and with fewer than two none.
        for (std::size_t k = 1; k < 3 && k < offered.size(); ++k) {
            // The first auction is dated 25 hours before the anchor and the second 26 hours, both
            // more than a day back. The opening and its single bid share that time.
            const std::int64_t at = anchor - day - static_cast<std::int64_t>(k) * 3600 * 1000;
            // The user's team holds the bid on the first auction and the rival on the second. The
            // cost is half the quotation rounded down, but at least 1: 25 gives 12, and 1 gives 1
            // rather than 0.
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

namespace {

// The leagues the demo user plays from the start (not the open one, joined later).
std::vector<const League*> demoLeagues(const Season& season) {
    // The result points at leagues of the season, which has to outlive it.
    std::vector<const League*> out;
    for (const auto& league : season.leagues())
        if (!league.open && league.team(league.userTeamId)) out.push_back(&league);
    return out;
}

// Player ids are written as strings here, unlike the numeric ids in takersJson.
json savedLineup(const Lineup& lineup) {
    json starters = json::array(), bench = json::array();
    for (int id : lineup.starters) starters.push_back(std::to_string(id));
    for (int id : lineup.bench) bench.push_back(std::to_string(id));
    return {
        {"modulo", lineup.module}, {"titolari", starters}, {"panchinari", bench}, {"capitani", json::array()}, {"modifica", ""}};
}

// The team's line-up of the day with the same shape (module, how many of each
// role start, how long the bench is), its players of each role ranked by
// their fantasy vote that day: the best first, or the weakest. One who did
// not play ranks last either way, so the bench never gives a weak side a
// better one.
Lineup rankedLineup(const Season& season, const League& league, int teamId, int day, bool best) {
    // Candidates come from the whole roster, not just from the players in the day's line-up; that
    // line-up supplies only the shape. A team the league doesn't have gets it back unchanged.
    const Lineup shape = season.lineupOf(league, teamId, day);
    const FantasyTeam* team = league.team(teamId);
    if (!team) return shape;
    Lineup out = shape;
    out.starters.clear();
    out.bench.clear();
    // The order of the roles is also the order of the starters and of the bench, and it decides
    // who is dropped when the bench is cut.
    for (const char* role : {"P", "D", "C", "A"}) {
        std::size_t starting = 0;
        for (int id : shape.starters)
            if (const Player* p = season.player(id); p && p->classicRole == role) ++starting;
        std::vector<const Player*> ofRole;
        for (int id : team->roster)
            if (const Player* p = season.player(id); p && p->classicRole == role) ofRole.push_back(p);
        const auto vote = [&](const Player* p) {
            const Grade* g = p->gradeOf(day);
            return g && g->minutes > 0 ? std::optional<double>(g->fantasyVote()) : std::nullopt;
        };
        // For votes of 7.5, 6 and none, the best order is 7.5, 6, none and the weakest is 6, 7.5,
        // none. Two players without a vote compare as equal, which the sort needs for a consistent
        // order and which keeps them in roster order.
        std::stable_sort(ofRole.begin(), ofRole.end(), [&](const Player* a, const Player* b) {
            const auto va = vote(a), vb = vote(b);
            if (va.has_value() != vb.has_value()) return va.has_value();
            return va && (best ? *va > *vb : *va < *vb);
        });
        for (std::size_t i = 0; i < ofRole.size(); ++i) (i < starting ? out.starters : out.bench).push_back(ofRole[i]->id);
    }
    // Cuts from the end, so forwards go first. With 2 P, 4 D, 4 C and 3 A left over and a bench of
    // 7, the bench keeps both P, all four D and one C.
    if (out.bench.size() > shape.bench.size()) out.bench.resize(shape.bench.size());
    return out;
}

// The championship's first match of the current matchday that neither the
// demo user's team nor the plain member's plays.
const FantasyMatch* unwatchedMatch(const League& league) {
    for (const auto& competition : league.competitions) {
        if (competition.type != 1) continue;
        for (const auto& m : competition.matches)
            if (m.day == Season::currentDay && m.teamA != league.userTeamId && m.teamB != league.userTeamId &&
                m.teamA != Season::memberTeamId && m.teamB != Season::memberTeamId)
                return &m;
    }
    return nullptr;
}

} // namespace

// Gives both teams of one match, so neither side has a line-up, or nothing if the league isn't
// among the demo ones or has no such match. changeLineups uses it to choose whom to save an empty
// line-up for.
std::vector<int> teamsWithoutLineup(const Season& season, const League& league) {
    for (const League* demo : demoLeagues(season))
        if (demo->id == league.id)
            if (const FantasyMatch* m = unwatchedMatch(*demo)) return {m->teamA, m->teamB};
    return {};
}

// Saves line-ups under "lineups", then league id, team id and day, all as string keys. The season
// itself isn't changed.
void changeLineups(const std::string& scenario, const Season& season, json& doc) {
    if (scenario != wonMatch && scenario != noLineups) return;
    for (const League* league : demoLeagues(season)) {
        // Indexing creates the missing levels, so a document without "lineups" works as well.
        auto& kept = doc["lineups"][std::to_string(league->id)];
        const auto keep = [&](const Lineup& lineup) {
            auto& teamLineups = kept[std::to_string(lineup.teamId)];
            // A line-up saved already (an earlier run's, or the person's own) stays.
            if (!teamLineups.contains(std::to_string(lineup.day))) teamLineups[std::to_string(lineup.day)] = savedLineup(lineup);
        };
        if (scenario == noLineups) {
            for (int team : teamsWithoutLineup(season, *league)) {
                // An empty line-up is saved on purpose: the entry exists for the current day but
                // names no starters and no bench.
                Lineup none;
                none.teamId = team;
                none.day = Season::currentDay;
                keep(none);
            }
            continue;
        }
        // The match to win lies on the day before the current one, as the ranking needs votes
        // already given.
        const int day = Season::currentDay - 1;
        const auto own = rankedLineup(season, *league, league->userTeamId, day, true);
        keep(own);
        // Goals are compared rather than points, because different points can still give the same
        // number of goals.
        const int ownGoals = Season::goalsOf(season.pointsOf(own));
        for (const auto& competition : league->competitions)
            for (const auto& m : competition.matches) {
                if (m.day != day || (m.teamA != league->userTeamId && m.teamB != league->userTeamId)) continue;
                const int rival = m.teamA == league->userTeamId ? m.teamB : m.teamA;
                if (rival == league->userTeamId || !league->team(rival)) continue;
                // A rival is weakened only when it would draw or win. With 3 goals for the user's
                // team, a rival on 3 gets its weakest line-up and one on 2 keeps its own.
                if (Season::goalsOf(season.pointsOf(season.lineupOf(*league, rival, day))) >= ownGoals)
                    keep(rankedLineup(season, *league, rival, day, false));
            }
    }
}

// Gives the configuration entries a scenario switches on, in one common shape. The values are
// strings even for flags, so true is sent as "true".
json checkConfiguration(const std::string& scenario, const std::string& base) {
    const auto entry = [](const char* code, const std::string& value) {
        return json{{"cod", code}, {"value", value}, {"version", 0}, {"platform", "ALL"}};
    };
    if (scenario == shirtShop) return json::array({entry("abilita_carrello", "true")});
    if (scenario == probablePromo) return json::array({entry("promo_probable_live", base + "/" + probablePromoPicture)});
    if (scenario == newFeature) return newFeatureConfiguration(base);
    return json::array();
}

// Separate from checkConfiguration so that these entries can be had without naming a scenario. The
// URL entry joins base and newFeaturePath with a slash, so base must not end in one.
json newFeatureConfiguration(const std::string& base) {
    const auto entry = [](const char* code, const std::string& value) {
        return json{{"cod", code}, {"value", value}, {"version", 0}, {"platform", "ALL"}};
    };
    return json::array({entry("featureIntroductionActive", "true"), entry("featureIntroductionVersion", "1"),
                        entry("featureIntroductionMinAppVersionIos", "1.0.0"),
                        entry("featureIntroductionUrl", base + "/" + newFeaturePath)});
}

json newFeaturePages(const std::string& base) {
    const auto page = [&](const char* title, const char* text) { return json{{"title", title}, {"text", text}}; };
    // The first page plays its animation (the one of the appearance shown), the second shows a picture.
    auto auctions = page("Le aste a tempo", "Rilancia sui calciatori che vuoi: chi offre di più allo scadere se li aggiudica.");
    // After the base and the slash, these paths must match the ones newFeatureAnimation compares
    // against, or the page would point to an animation that isn't found.
    auctions["animation"] = {{"light", base + "/anim/novita-aste-light.json"}, {"dark", base + "/anim/novita-aste-dark.json"}};
    auto chat = page("La chat della lega", "Scrivi agli altri allenatori e condividi le formazioni senza uscire dall'app.");
    chat["image"] = {{"light", base + "/img/res/novita-chat.png"}};
    return {{"pages", json::array({auctions, chat})}};
}

namespace {

// Lottie's pieces: a still value, key frames eased in and out, a shape group.
// In the order the format writes its keys ("ty" first): players read them so.
using ojson = nlohmann::ordered_json;
// In Lottie "a" tells whether a property is animated: 0 means "k" is the value itself, and 1, as
// in keyed, means "k" is a list of key frames.
ojson still(ojson value) { return {{"a", 0}, {"k", std::move(value)}}; }
// Takes pairs of frame number and value, which must be in rising frame order, as they are written
// out just as given.
ojson keyed(const std::vector<std::pair<int, ojson>>& keys) {
    ojson out = ojson::array();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        ojson key = {{"t", keys[i].first}, {"s", keys[i].second}};
        // The easing handles describe the way to the next key frame, so the last one has none.
        if (i + 1 < keys.size()) {
            // Both handles need one entry per component of the value: three for a position, one
            // for a rotation.
            const std::size_t n = keys[i].second.size();
            key["i"] = {{"x", std::vector<double>(n, 0.5)}, {"y", std::vector<double>(n, 1)}};
            key["o"] = {{"x", std::vector<double>(n, 0.5)}, {"y", std::vector<double>(n, 0)}};
        }
        out.push_back(std::move(key));
    }
    return {{"a", 1}, {"k", std::move(out)}};
}
// Lottie wants channels from 0 to 1, not 0 to 255: 0xF5B71F becomes about 0.961, 0.718 and 0.122.
// The fourth value is alpha, kept at 1 because fillOf and strokeOf set the opacity on their own.
ojson colour(unsigned rgb) { return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, 1}; }
ojson fillOf(unsigned rgb) { return {{"ty", "fl"}, {"c", still(colour(rgb))}, {"o", still(100)}, {"r", 1}}; }
ojson strokeOf(unsigned rgb, double width) {
    return {{"ty", "st"}, {"c", still(colour(rgb))}, {"o", still(100)}, {"w", still(width)}, {"lc", 2}, {"lj", 2}};
}
// Adds a transform that changes nothing, as a Lottie group carries its own as the last item.
// Callers pass outlines before the fill or stroke, because a paint applies to the outlines listed
// ahead of it.
ojson groupOf(ojson shapes) {
    shapes.push_back(
        {{"ty", "tr"}, {"p", still({0, 0})}, {"a", still({0, 0})}, {"s", still({100, 100})}, {"r", still(0)}, {"o", still(100)}});
    return {{"ty", "gr"}, {"it", std::move(shapes)}};
}
// Makes a shape layer visible from frame 0 to 60, the same span as the whole animation. The anchor
// point is the layer's own origin, so position places that origin and both rotation and scale work
// around it.
ojson layerOf(const char* name, ojson shapes, ojson position, ojson rotation = still(0), ojson scale = still({100, 100, 100})) {
    return {{"ddd", 0},
            {"ty", 4},
            {"nm", name},
            {"sr", 1},
            {"ao", 0},
            {"ip", 0},
            {"op", 60},
            {"st", 0},
            {"bm", 0},
            {"ks",
             {{"p", std::move(position)},
              {"a", still({0, 0, 0})},
              {"s", std::move(scale)},
              {"r", std::move(rotation)},
              {"o", still(100)}}},
            {"shapes", std::move(shapes)}};
}

// The timed auctions: a clock whose hand runs round over a card, a coin that
// bounces beside it, in the page's colours for the appearance.
std::string auctionsAnimation(bool dark) {
    const unsigned card = dark ? 0x16233F : 0xEEF4FB, ring = dark ? 0x8CC8F5 : 0x1C5BD8, hand = dark ? 0xFFFFFF : 0x0B1F4B;
    const ojson face = groupOf({{{"ty", "el"}, {"p", still({0, 0})}, {"s", still({150, 150})}}, strokeOf(ring, 12)});
    // The bar is 64 high and centred 32 above the origin, so its lower end lies on the origin.
    // That makes the hand turn around its end, at the centre of the clock, and not around its
    // middle.
    const ojson pointer =
        groupOf({{{"ty", "rc"}, {"p", still({0, -32})}, {"s", still({10, 64})}, {"r", still(5)}}, fillOf(hand)});
    const ojson hub = groupOf({{{"ty", "el"}, {"p", still({0, 0})}, {"s", still({18, 18})}}, fillOf(hand)});
    const ojson coin =
        groupOf({{{"ty", "el"}, {"p", still({0, 0})}, {"s", still({54, 54})}}, fillOf(0xF5B71F), strokeOf(0xC98A00, 5)});
    const ojson back = groupOf({{{"ty", "rc"}, {"p", still({0, 0})}, {"s", still({270, 270})}, {"r", still(36)}}, fillOf(card)});
    // Lottie draws the first layer on top, so the coin comes first and the card last. Every moving
    // property has the same look at frame 60 as at frame 0, with 360 degrees equal to 0, so the
    // animation can loop without a jump.
    ojson layers = ojson::array({
        layerOf("coin", ojson::array({coin}),
                keyed({{0, {236, 236, 0}}, {15, {236, 196, 0}}, {30, {236, 236, 0}}, {45, {236, 206, 0}}, {60, {236, 236, 0}}})),
        layerOf("hub", ojson::array({hub}), still({145, 145, 0})),
        layerOf("hand", ojson::array({pointer}), still({145, 145, 0}), keyed({{0, {0}}, {60, {360}}})),
        layerOf("face", ojson::array({face}), still({145, 145, 0}), still(0),
                keyed({{0, {100, 100, 100}}, {30, {106, 106, 100}}, {60, {100, 100, 100}}})),
        layerOf("card", ojson::array({back}), still({155, 155, 0})),
    });
    // Layer numbers start at 1. A new object is built because an ordered object keeps the order of
    // insertion: adding "ind" to the existing layer would put it last instead of first.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        ojson numbered = {{"ind", i + 1}};
        numbered.update(layers[i]);
        layers[i] = std::move(numbered);
    }
    // At 30 frames a second, 60 frames last two seconds. The canvas is 310 square, so the card of
    // 270 centred at 155 leaves a margin of 20 all round.
    return ojson{{"v", "5.7.4"},
                 {"fr", 30},
                 {"ip", 0},
                 {"op", 60},
                 {"w", 310},
                 {"h", 310},
                 {"nm", "novita-aste"},
                 {"ddd", 0},
                 {"assets", ojson::array()},
                 {"layers", std::move(layers)}}
        .dump();
}

} // namespace

// The path is compared whole and has no leading slash. The JSON is built anew on each call, and
// other paths give no value, so the caller can tell that there is no such animation.
std::optional<std::string> newFeatureAnimation(const std::string& path) {
    if (path == "anim/novita-aste-light.json") return auctionsAnimation(false);
    if (path == "anim/novita-aste-dark.json") return auctionsAnimation(true);
    return std::nullopt;
}

} // namespace drovo::sample::scenarios

namespace drovo::sample {

// Removes that day's grades from the players of both clubs, so they count as not having played:
// takersOf leaves them out and rankedLineup ranks them last. Grades of other days stay.
void Season::postpone(const Match& match) {
    for (auto& player : players_) {
        if (player.clubId != match.home && player.clubId != match.away) continue;
        std::erase_if(player.grades, [&](const Grade& grade) { return grade.day == match.day; });
    }
}

// Gives every league that has a competition a new one in which all its teams meet each other on
// each of seven days. It should run once per season, as in seasonFor: a second call would add
// another competition with the same id.
void Season::addBattleRoyale() {
    constexpr int before = 3, after = 3;
    // New ids go on from the highest one in any league, and the counter isn't reset between
    // leagues, so match ids stay unique across the season.
    int matchId = 0;
    for (const auto& league : leagues_)
        for (const auto& c : league.competitions)
            for (const auto& m : c.matches) matchId = std::max(matchId, m.id);
    for (auto& league : leagues_) {
        if (league.competitions.empty()) continue;
        // Named after the league's cup: "Coppa Demo" gives "Battle Royale Demo".
        std::string word = league.competitions.back().name;
        // Drops the first word; a name without a space is kept whole, so "Coppa" would give
        // "Battle Royale Coppa".
        word = word.substr(word.find(' ') == std::string::npos ? 0 : word.find(' ') + 1);
        Competition royale;
        royale.id = 110 + league.id;
        royale.name = "Battle Royale " + word;
        royale.type = 3;
        royale.firstDay = currentDay - before;
        royale.lastDay = currentDay + after;
        for (const auto& team : league.teams) royale.teams.push_back(team.id);
        // Three days either side of the current one: for day 20, rounds 1 to 7 fall on days 17 to
        // 23. Starting b at a + 1 makes each pair meet once a day, so 8 teams play 28 matches.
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
                    // Later days keep the match unplayed, and battleRoyaleDays then passes over
                    // them. Goals are derived from the points, so the two always agree.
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
        // Added only after its matches are worked out, so lineupOf sees the league as it was
        // before.
        league.competitions.push_back(std::move(royale));
    }
}

} // namespace drovo::sample
