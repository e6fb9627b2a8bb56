#pragma once
// What the scenarios of the season add to the default season's replies, each
// one thing the demo season never gets to: a cup tie settled on penalties, a
// postponed match on the current matchday, a battle royale, a new feature's
// pages on the home, markets with a closed auction or with release promises,
// the demo team's win on the last matchday, the shirt shop or the probable
// line-ups' promotion switched on, a match of the current matchday whose two
// teams set no line-up. The routes ask for them only when their scenario is on.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/Markets.hpp"
#include "SampleBackend/Season.hpp"

namespace drovo::sample::scenarios {

inline constexpr const char* shootOut = "shoot-out";
inline constexpr const char* postponedMatch = "postponed-match";
inline constexpr const char* battleRoyale = "battle-royale";
inline constexpr const char* newFeature = "new-feature";
inline constexpr const char* closedAuction = "closed-auction";
inline constexpr const char* promises = "promises";
inline constexpr const char* wonMatch = "won-match";
inline constexpr const char* shirtShop = "shirt-shop";
inline constexpr const char* probablePromo = "probable-promo";
inline constexpr const char* noLineups = "no-lineups";

// A knock-out tie level on goals after the match, settled on penalties.
struct ShootOut {
    // The takers in kicking order: the player and whether he scored.
    std::vector<std::pair<int, bool>> home, away;
    int homeScore = 0, awayScore = 0;
};

// The shoot-out of a played cup match level on goals (none for any other
// match), taken by the players of each line-up who were on the pitch, the
// forwards first. The team that went through (the home team on equal points)
// wins it 5-4, after a miss each in the first four kicks and a sixth pair.
std::optional<ShootOut> shootOutOf(const Season& season, const Competition& competition, const FantasyMatch& match,
                                   const Lineup& home, const Lineup& away);
// The tie's extra score as the replies write it: "5-4|R".
std::string postResult(const ShootOut& shootOut);
// One side's takers as the match detail reads them ("id", "seg").
nlohmann::json takersJson(const std::vector<std::pair<int, bool>>& takers);

// The Serie A match of the current matchday put off: its latest kick-off.
const Match* postponed(const Season& season);
// The postponed Serie A matches of a matchday as the calculation's days list
// them ("id_a", "squadra_a", "logo_a", ...).
nlohmann::json postponedMatchesJson(const Season& season, const std::string& base, int day);
// The live file of the matchday with the postponed match marked so (status
// 6, no goals) and none of its clubs' players in it.
void markPostponed(const Season& season, int day, nlohmann::json& live);

// The season the scenario plays: the default one, with a battle royale in
// each league for "battle-royale".
Season seasonFor(const std::string& scenario, std::uint32_t seed, std::int64_t anchor);
// A battle royale's days as its results request gives them: for each played
// matchday, each team's wins, draws and losses of the day and their points.
nlohmann::json battleRoyaleDays(const Competition& competition);

// What "closed-auction" and "promises" change in the demo league's markets,
// once (a state kept from an earlier run keeps them): two auctions of the
// smart auction that ended a day ago, one won by the user and one by the
// other side, which the market assigns at its next request; release promises
// on the smart auction and the sealed bids.
void changeMarkets(const std::string& scenario, MarketBook& book, std::int64_t anchor);

// What "won-match" and "no-lineups" change in the line-ups the state keeps
// (`doc`, the state's document), once (a state kept from an earlier run keeps
// them): in each league the demo user plays, the user's team fields its best
// players on the last played matchday and each of its opponents that day
// that would still draw or win its weakest ones, so the user's team wins
// every match of that day; or the two teams of the current matchday's first
// championship match that neither the demo user nor the plain member
// coaches keep a line-up with no player (none set).
void changeLineups(const std::string& scenario, const Season& season, nlohmann::json& doc);
// The teams that set no line-up for the current matchday in "no-lineups":
// the two of that match, in its order (none in another league).
std::vector<int> teamsWithoutLineup(const Season& season, const League& league);
// The start-up check's entries a scenario adds: the shirt shop's switch for
// "shirt-shop", the promotion's picture for "probable-promo", the new
// feature's for "new-feature" (none for another scenario).
nlohmann::json checkConfiguration(const std::string& scenario, const std::string& base);
// The promotion's picture, under the back-end's address.
inline constexpr const char* probablePromoPicture = "img/sponsor/probabili-320x480.png";

// The start-up check's entries of the new feature's pages, and the pages.
nlohmann::json newFeatureConfiguration(const std::string& base);
inline constexpr const char* newFeaturePath = "data/novita.json";
nlohmann::json newFeaturePages(const std::string& base);
// The pages' vector animations (Lottie JSON), one for each appearance:
// "anim/NAME-light.json" and "anim/NAME-dark.json"; none for another path.
std::optional<std::string> newFeatureAnimation(const std::string& path);

} // namespace drovo::sample::scenarios
