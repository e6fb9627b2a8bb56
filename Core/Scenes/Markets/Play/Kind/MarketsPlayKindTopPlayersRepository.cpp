/*
 * Joins what the server names by identifier with the players stored in Realm, for free agents and
 * for top players. In both, the given order is kept and a player that is not stored is left out,
 * so a result can be shorter than its input.
 */
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTopPlayersRepository.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayStoredFreeAgentReader.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"

namespace drovo {

std::vector<MarketsPlayGenericFreeAgent> marketsPlayKindJoinFreeAgents(const std::vector<MarketsPlayerIdentifier>& ids,
                                                                       bool isVelandra) {
    std::vector<MarketsPlayGenericFreeAgent> agents;
    if (ids.empty()) return agents;
    auto realm = RealmManager::shared().realm();
    if (!realm) return agents;
    const MarketsPlayStoredFreeAgentReader reader(*realm);
    agents.reserve(ids.size());
    for (const auto& id : ids) {
        auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(static_cast<long long>(id.value)));
        // Skipped before an entry is appended, so no blank agent is left: identifiers 5, 9, 12
        // with 9 not stored give 5, 12.
        if (!stored) continue;
        reader.fill(agents.emplace_back(), *stored, isVelandra);
    }
    return agents;
}

rx::Observable<fnd::Result<std::vector<MarketsPlayGenericFreeAgent>>> marketsPlayJoinedFreeAgents(
    const rx::Observable<fnd::Result<std::vector<MarketsPlayerIdentifier>>>& identifiers, std::weak_ptr<const void> owner,
    bool isVelandra) {
    return marketsPlayAnswerAs<std::vector<MarketsPlayGenericFreeAgent>>(
        identifiers, [owner, isVelandra](const std::vector<MarketsPlayerIdentifier>& ids) {
            // The owner is held weakly, so a pending request does not keep it alive; once it is
            // gone, Realm is not read.
            if (owner.expired()) return std::vector<MarketsPlayGenericFreeAgent>{};
            return marketsPlayKindJoinFreeAgents(ids, isVelandra);
        });
}

std::vector<std::pair<MarketsPlayer, std::int64_t>> marketsPlayStoredTopPlayers(
    const RealmMarketsPlayRepository& stored, const std::vector<MarketsPlayQuotationItemPlayer>& tops) {
    std::vector<std::int64_t> ids;
    ids.reserve(tops.size());
    for (const auto& top : tops) ids.push_back(top.id);
    const auto players = stored.players(ids);
    std::vector<std::pair<MarketsPlayer, std::int64_t>> out;
    // Players and quotations are paired by position, so an absent player must keep its slot: tops
    // 7 and 8 quoted 30 and 12, with 7 not stored, give only 8 with 12.
    for (std::size_t i = 0; i < players.size() && i < tops.size(); ++i)
        if (players[i]) out.emplace_back(*players[i], tops[i].quotation);
    return out;
}

} // namespace drovo
