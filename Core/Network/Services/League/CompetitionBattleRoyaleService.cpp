#include "Core/Network/Services/League/CompetitionBattleRoyaleService.hpp"

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"

namespace drovo {

double CompetitionBattleRoyaleService::state() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return 0;
    auto stored = realm->object<RLM_Competizioni_BattleRoyale>(odb::PropertyValue(competitionId));
    if (!stored) return 0;
    auto frozen = stored->frozenCopy();
    if (!frozen) return 0;
    return NetworkPipeline::sendableState(frozen->state());
}

std::shared_ptr<odb::Object> CompetitionBattleRoyaleService::realmObject(const ResponseModel& response) const {
    if (!response.data) return nullptr;
    auto record = std::make_shared<RLM_Competizioni_BattleRoyale>();
    record->competitionId = competitionId;
    record->state = response.state;
    std::vector<std::shared_ptr<RLM_Competizioni_BattleRoyale_Giornata>> days;
    days.reserve(response.data->size());
    for (const auto& day : *response.data)
        if (day) days.push_back(day->detachedCopy());
    record->days.set(days);
    return record;
}

} // namespace drovo
