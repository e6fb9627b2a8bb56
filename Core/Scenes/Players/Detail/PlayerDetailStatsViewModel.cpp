/*
 * Builds the display texts of the player card's season figures in two steps. The one-argument make
 * looks up the stored statistics record and passes it on, null when there is none, to the
 * two-argument make, which does all the formatting. The averages come from the player itself, the
 * counts from the record's value lists, and the goalkeeper test picks which lists and captions are
 * used.
 */
#include "Core/Scenes/Players/Detail/PlayerDetailStatsViewModel.hpp"

#include <algorithm>
#include <numeric>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Scenes/Players/PlayerNumberText.hpp"

namespace drovo {

namespace {

// The int64_t start value makes the sum run in 64 bits; an empty list gives 0.
std::int64_t playerStatsSum(const std::vector<std::int64_t>& values) {
    return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

} // namespace

PlayerDetailStatsViewModel PlayerDetailStatsViewModel::make(const RLM_Calciatori& player) {
    std::shared_ptr<const RLM_CalciatoriStatisticheClassic> record;
    // Without a realm or a stored object the record stays null, and the overload below shows its
    // placeholders.
    if (auto realm = RealmManager::shared().realm())
        if (auto stored = realm->object<RLM_CalciatoriStatisticheClassic>(player.id())) record = stored->frozenCopy();
    return make(player, record);
}

PlayerDetailStatsViewModel PlayerDetailStatsViewModel::make(
    const RLM_Calciatori& player, const std::shared_ptr<const RLM_CalciatoriStatisticheClassic>& statistics) {
    PlayerDetailStatsViewModel model;
    // Set before the record is checked, so the averages and the season appear even for a player
    // without statistics.
    model.averageFantavote = gNumberText(player.mfv());
    model.averageVote = gNumberText(player.mv());
    const auto season = ConfigurationValues::shared().value(ConfigurationKey::statisticsSeason);
    model.statisticsSeason = localizedString("statistics_season", {season.value_or("-")});
    if (!statistics) {
        // penaltyDescription is left empty on this path.
        model.assist = model.goals = model.yellows = model.reds = model.penaltyKicks = model.playedGames = "-";
        model.goalsDescription = "Gol";
        return model;
    }
    const bool goalkeeper = sharesRole(player.roles(false), {PlayerRole::P});
    model.assist = std::to_string(playerStatsSum(statistics->ass()));
    const auto attendance = statistics->p();
    // Codes below 2 count as played: the codes 0, 1, 2, 1 give "3".
    model.playedGames = std::to_string(std::count_if(attendance.begin(), attendance.end(), [](auto code) { return code < 2; }));
    model.goals = std::to_string(playerStatsSum(goalkeeper ? statistics->gols() : statistics->golf()));
    model.goalsDescription = localizedString(goalkeeper ? "received_goals" : "scored_goals");
    const auto yellows = statistics->amm();
    const auto reds = statistics->esp();
    // Counts the entries equal to 1 instead of adding them up, so other values add nothing.
    model.yellows = std::to_string(std::count(yellows.begin(), yellows.end(), 1));
    model.reds = std::to_string(std::count(reds.begin(), reds.end(), 1));
    if (goalkeeper) {
        model.penaltyKicks = std::to_string(playerStatsSum(statistics->rigp()));
        model.penaltyDescription = localizedString("penalties_saved");
    } else {
        const auto scored = playerStatsSum(statistics->rigf());
        // Scored over the total of both lists: sums of 3 and 2 give "3/5", and two empty lists
        // give "0/0".
        model.penaltyKicks = std::to_string(scored) + "/" + std::to_string(scored + playerStatsSum(statistics->rigs()));
        model.penaltyDescription = localizedString("penalties_scored");
    }
    return model;
}

} // namespace drovo
