#pragma once
// The server's timer ("v1_lega/timer"). A new timer sets the server clock
// (through the receiver the clock installs) and is stored, before the reply
// is delivered.
#include <functional>
#include <memory>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT TimerService : public DrovoService<TimerService, ResponseWrapper<std::shared_ptr<RLM_Timer>>> {
public:
    std::string path() const { return "v1_lega/timer"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    // With a timer in the reply: the clock takes it as fresh, then a detached
    // copy is stored (insert or overwrite by season).
    void storeResponse(const ResponseModel& response) const;

    // Who takes a fresh timer: the server clock installs itself when the
    // library loads, so that this layer does not reach up to it.
    static void setTimerReceiver(std::function<void(const RLM_Timer&)> receiver);
};

} // namespace drovo
