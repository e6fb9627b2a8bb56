/*
 * Applies a new timer to the shared clock, then stores it; a reply without one touches neither.
 */
#include "Core/Network/Services/TimerService.hpp"

#include "Core/Manager/TimerManager.hpp"

namespace drovo {

void TimerService::storeResponse(const ResponseModel& response) const {
    if (!response.data || !*response.data) return;
    const auto& timer = **response.data;
    auto& clock = TimerManager::shared();
    clock.setRetrievedFreshDate(true);
    clock.apply(timer);
    NetworkPipeline::saveStoredObject(*response.data);
}

} // namespace drovo
