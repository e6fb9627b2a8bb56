#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Platform/Foundation/DateFormatter.hpp"

namespace drovo {

namespace {

std::optional<std::int64_t> marketsMovementInteger(const fnd::Value& record, const char* key) {
    const auto* found = record.find(key);
    return found ? found->asInteger() : std::nullopt;
}

} // namespace

std::string marketsMovementsListWord(MarketsPlayMovementsListType type, bool hiddenReleases) {
    if (type == MarketsPlayMovementsListType::movements) return "closed";
    return hiddenReleases ? "open" : "freeagency";
}

MarketsPlayMovement toMovement(const fnd::Value& record, const std::string& dateKey) {
    MarketsPlayMovement movement;
    if (const auto* id = record.find("id"); id && id->asString()) movement.id = *id->asString();
    movement.playerId = marketsMovementInteger(record, "pid").value_or(0);
    movement.teamId = marketsMovementInteger(record, "tid").value_or(0);
    movement.winningBid = marketsMovementInteger(record, "cost").value_or(0);
    movement.endingDate = fnd::Date::now();
    if (const auto* date = record.find(dateKey); date && date->asString()) {
        fnd::DateFormatter formatter("yyyyMMddHHmmss", fnd::TimeZone::utc(), fnd::Locale("en_US_POSIX"));
        if (auto read = formatter.date(*date->asString())) movement.endingDate = *read;
    }
    if (const auto* deleted = record.find("del")) movement.isDeleted = deleted->asBool().value_or(false);
    return movement;
}

std::vector<MarketsPlayMovementWithWinner> marketsMovementsWithWinners(const std::vector<fnd::Value>& records,
                                                                       const std::string& dateKey,
                                                                       const MarketsPlayRepository& players,
                                                                       const MarketsLeagueRepository& league,
                                                                       const MarketsUserRepository& user) {
    std::vector<MarketsPlayMovementWithWinner> out;
    for (const auto& record : records) {
        auto playerId = marketsMovementInteger(record, "pid");
        auto teamId = marketsMovementInteger(record, "tid");
        if (!playerId || !teamId) continue;
        auto player = players.player(*playerId);
        if (!player) continue;
        auto team = league.team(*teamId);
        if (!team) continue;
        MarketsPlayMovementWinner winner{team->name, *player, league.leagueType(), user.isAdmin(),
                                         user.teamId() == team->id};
        out.emplace_back(toMovement(record, dateKey), std::move(winner));
    }
    return out;
}

} // namespace drovo
