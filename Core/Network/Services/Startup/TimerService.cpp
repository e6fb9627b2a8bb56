/*
 * Hands a new timer to the installed receiver, then stores it; a reply without one does neither.
 */
#include "Core/Network/Services/Startup/TimerService.hpp"

#include <utility>

namespace drovo {

namespace timer_service_detail {

// Built on first use, so a receiver installed while the library loads never meets an unconstructed
// static.
std::function<void(const RLM_Timer&)>& timerReceiver() {
    static std::function<void(const RLM_Timer&)> receiver;
    return receiver;
}

} // namespace timer_service_detail

void TimerService::setTimerReceiver(std::function<void(const RLM_Timer&)> receiver) {
    timer_service_detail::timerReceiver() = std::move(receiver);
}

void TimerService::storeResponse(const ResponseModel& response) const {
    if (!response.data || !*response.data) return;
    if (const auto& receiver = timer_service_detail::timerReceiver()) receiver(**response.data);
    NetworkPipeline::saveStoredObject(*response.data);
}

} // namespace drovo
