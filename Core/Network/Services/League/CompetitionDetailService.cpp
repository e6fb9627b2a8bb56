#include "Core/Network/Services/League/CompetitionDetailService.hpp"

#include "Core/Persistence/RealmManager.hpp"

namespace drovo {

double CompetitionDetailService::state() const {
    auto realm = RealmManager::shared().realm();
    if (!realm) return 0;
    // By key, not through find(): an id of 0 is a competition, not "the current one".
    auto stored = realm->object<RLM_CompetizioniDettaglio>(odb::PropertyValue(id));
    if (!stored) return 0;
    auto frozen = stored->frozenCopy();
    if (!frozen) return 0;
    return NetworkPipeline::sendableState(frozen->state());
}

std::shared_ptr<odb::Object> CompetitionDetailService::realmObject(const ResponseModel& response) const {
    if (!response.data || !*response.data) return nullptr;
    auto detail = (*response.data)->detachedCopy();
    detail->state = response.state;
    return detail;
}

} // namespace drovo
