#include "Core/Network/Services/CompetitionBattleRoyaleService.hpp"

#include "Core/Persistence/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/RealmManager.hpp"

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

} // namespace drovo
