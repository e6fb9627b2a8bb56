#pragma once
// The roster-info endpoints of the market kinds, behind one interface so a
// repository can hold any of them. A kind's endpoint derives from
// MarketsPlayRosterEndpoint<Itself>: a markets service whose reply is
// MarketsPlayRosterInfoDTO, run by the ordinary request entry.
//
//     struct SealedBidRosterService : MarketsPlayRosterEndpoint<SealedBidRosterService> {
//         std::string path() const { return "v1/sealedbid/action/roster/" + division + "/" + marketId; }
//         http::HTTPMethod method() const { return http::HTTPMethod::get; }
//         std::string division, marketId;
//     };
#include <functional>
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
    using ResponseModel = MarketsPlayRosterInfoDTO;
    using Completion = std::function<void(fnd::Result<MarketsPlayRosterInfoDTO>)>;

    virtual ~MarketsPlayRosterService() = default;

    // The request entry of the endpoint: built on the calling thread, handled
    // on `queue`, the completion once, asynchronously, on `completionQueue`.
    virtual void requestRosterInfo(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                                   Completion completion) const = 0;
};

template <class Derived>
class MarketsPlayRosterEndpoint : public MarketsService<Derived, MarketsPlayRosterInfoDTO>,
                                  public MarketsPlayRosterService {
public:
    using ResponseModel = MarketsPlayRosterInfoDTO;
    using Completion = MarketsPlayRosterService::Completion;
    using MarketsService<Derived, MarketsPlayRosterInfoDTO>::request;

    void requestRosterInfo(const dispatch::QueuePtr& queue, const dispatch::QueuePtr& completionQueue,
                           Completion completion) const override {
        this->request(queue, completionQueue, std::move(completion));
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
