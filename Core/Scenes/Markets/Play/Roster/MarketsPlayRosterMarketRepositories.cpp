#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterServices.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"

namespace drovo {

rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>>
MarketsPlayRosterPurchaseNetworkRepository::getFreeAgents(const std::string& division, bool isVelandra) const {
    MarketsPlayRosterFreeAgentsService service(division);
    using Ids = std::vector<MarketsPlayerIdentifier>;
    // The look-ups run where the result is delivered: the main queue.
    return marketsPlayRequest(service)
        .map([isVelandra](const fnd::Result<Ids>& result) -> fnd::Result<std::vector<MarketsPlayGenericFreeAgent>> {
            if (result.isFailure()) return result.error();
            RealmMarketsPlayRepository players;
            std::vector<MarketsPlayGenericFreeAgent> out;
            for (const auto& id : result.value())
                if (auto agent = players.freeAgent(id.value, isVelandra)) out.push_back(*agent);
            return out;
        });
}

std::vector<MarketsPlayRosterPurchasePlayerRequest> MarketsPlayRosterCartNetworkRepository::body(
    const std::vector<std::int64_t>& playerIds, const Values& values) {
    std::vector<MarketsPlayRosterPurchasePlayerRequest> out;
    for (auto id : playerIds) {
        auto found = values.find(id);
        if (found != values.end() && found->second) out.push_back({id, *found->second});
    }
    return out;
}

rx::Observable<fnd::VoidResult> MarketsPlayRosterCartNetworkRepository::purchase(
    const std::unordered_set<MarketsPlayGenericFreeAgent>& players, const Values& values, const std::string& division,
    std::int64_t teamId) const {
    std::vector<std::int64_t> ids;
    for (const auto& player : players) ids.push_back(player.id);
    return marketsPlayDone(marketsPlayRequest(
        MarketsPlayRosterPurchaseService(division, teamId, body(ids, values), http::HTTPMethod::post)));
}

rx::Observable<fnd::VoidResult> MarketsPlayRosterCartNetworkRepository::release(
    const std::unordered_set<MarketsPlayReleasablePlayer>& players, const Values& values, const std::string& division,
    std::int64_t teamId) const {
    std::vector<std::int64_t> ids;
    for (const auto& player : players) ids.push_back(player.playerModel.id);
    return marketsPlayDone(marketsPlayRequest(
        MarketsPlayRosterReleaseService(division, teamId, body(ids, values), http::HTTPMethod::put)));
}

rx::Observable<std::optional<MarketsPlayRosterMarketInfo>> MarketsPlayRosterCartNetworkRepository::getRosterInfo(
    const std::string& division, std::int64_t teamId) const {
    MarketsPlayRosterInfoService service(division, teamId);
    return marketsPlayRequest(service)
        .map([](const fnd::Result<MarketsPlayRosterMarketInfoDTO>& result) -> std::optional<MarketsPlayRosterMarketInfo> {
            if (result.isFailure()) return std::nullopt;
            return MarketsPlayRosterMarketInfo(result.value());
        });
}

} // namespace drovo
