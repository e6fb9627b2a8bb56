#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"

#include "Core/Persistence/RLM_Calciatori.hpp"
#include "Core/Persistence/RLM_CalciatoriPrice.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerStored.hpp"

#include <unordered_map>

namespace drovo {

namespace {

std::shared_ptr<RLM_Calciatori> marketsPlayStoredPlayer(std::int64_t id) {
    auto realm = RealmManager::shared().realm();
    if (!realm) return nullptr;
    return realm->object<RLM_Calciatori>(odb::PropertyValue(id));
}

} // namespace

std::optional<MarketsPlayer> RealmMarketsPlayRepository::player(std::int64_t id) const {
    auto stored = marketsPlayStoredPlayer(id);
    if (!stored) return std::nullopt;
    return MarketsPlayer::fromRealmPlayer(*stored);
}

std::vector<std::optional<MarketsPlayer>> RealmMarketsPlayRepository::players(const std::vector<std::int64_t>& ids) const {
    std::vector<std::optional<MarketsPlayer>> out(ids.size());
    auto realm = RealmManager::shared().realm();
    if (!realm) return out;
    // One query for all of them (its rows are read together) and the league's credits once for every price.
    const double budget = storedPlayerPriceBudget();
    std::unordered_map<std::int64_t, MarketsPlayer> found;
    for (const auto& stored : RLM_Calciatori::players(ids, realm))
        if (stored) found.emplace(stored->id(), marketsPlayerFromStored(*stored, budget));
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (auto player = found.find(ids[i]); player != found.end()) out[i] = player->second;
    return out;
}

std::optional<MarketsPlayGenericFreeAgent> RealmMarketsPlayRepository::freeAgent(std::int64_t id,
                                                                                bool isVelandra) const {
    auto stored = marketsPlayStoredPlayer(id);
    if (!stored) return std::nullopt;
    return MarketsPlayGenericFreeAgent(*stored, isVelandra);
}

} // namespace drovo
