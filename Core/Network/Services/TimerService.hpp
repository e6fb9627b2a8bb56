#pragma once
// The server's timer ("v1_lega/timer"). A new timer sets the server clock
// (TimerManager) and is stored, before the reply is delivered.
#include <memory>
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "Core/Persistence/JsonRecordReader.hpp" // stored classes as payloads
#include "Core/Persistence/RLM_Timer.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT TimerService : public DrovoService<TimerService, ResponseWrapper<std::shared_ptr<RLM_Timer>>> {
public:
    std::string path() const { return "v1_lega/timer"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    // With a timer in the reply: the clock takes it as fresh, then a detached
    // copy is stored (insert or overwrite by season).
    void storeResponse(const ResponseModel& response) const;
};

} // namespace drovo
