#pragma once
// The roster-info endpoints of the market kinds, behind one interface so a
// repository can hold any of them. A kind's endpoint derives from
// MarketsPlayRosterEndpoint<Itself>, a markets service whose reply is
// MarketsPlayRosterInfoDTO; the kinds name theirs as MarketsPlayKindRosterService<Kind>.
#include <memory>

#include "Core/Network/MarketsService.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "CoreExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

class MarketsPlayRosterService {
public:
    virtual ~MarketsPlayRosterService() = default;
    // One request per subscription, handled on a utility queue, its one answer on main.
    virtual rx::Observable<fnd::Result<MarketsPlayRosterInfoDTO>> rosterInfo() const = 0;
};

template <class Derived>
class MarketsPlayRosterEndpoint : public MarketsService<Derived, MarketsPlayRosterInfoDTO>, public MarketsPlayRosterService {
public:
    rx::Observable<fnd::Result<MarketsPlayRosterInfoDTO>> rosterInfo() const override {
        return this->requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main());
    }
};

// The playing team's roster in one market, loaded through the market kind's
// roster endpoint. Keeps nothing between calls.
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
