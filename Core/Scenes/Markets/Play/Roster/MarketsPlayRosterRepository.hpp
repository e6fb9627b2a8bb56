#pragma once
// The playing team's roster in one market, loaded through the market kind's
// roster endpoint. Keeps nothing between calls.
#include <memory>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterService.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterRepository {
public:
    explicit MarketsPlayRosterRepository(std::shared_ptr<const MarketsPlayRosterService> service);

    const std::shared_ptr<const MarketsPlayRosterService>& service() const { return service_; }

    // Every subscription sends one request (utility queue) and receives one
    // element on the main queue: the roster, or the request's failure
    // unchanged. No error event and no completion follow; disposing of the
    // subscription does not stop the request.
    rx::Observable<fnd::Result<MarketsPlayRosterInfo>> getRosterInfo() const;

private:
    std::shared_ptr<const MarketsPlayRosterService> service_;
};

} // namespace drovo
