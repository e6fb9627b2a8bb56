/*
 * Runs the three hall of fame loads through one helper, which starts a service and turns its
 * envelope into a plain payload or a failure. Each public function chooses the service and sets
 * its query or cache policy where it needs one.
 */
#include "Core/Scenes/Ranking/HonoursList/HonoursListRequests.hpp"

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Scenes/Ranking/HonoursList/HonoursListServices.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo {

namespace {

// T must be the type of the payload inside the service's response envelope. It is named explicitly
// by the callers below.
template <class Service, class T>
void honoursListRun(const Service& service, std::function<void(HonoursListResult<T>)> completion) {
    service.request(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main(),
                    [completion = std::move(completion)](fnd::Result<typename Service::ResponseModel> result) {
                        // Calling an empty std::function throws, so a load without a completion
                        // ends here.
                        if (!completion) return;
                        if (result.isFailure()) completion(HonoursListResult<T>(result.error()));
                        else completion(HonoursListResult<T>(std::move(result).value().data));
                    });
}

} // namespace

void requestHonoursListSeasons(std::function<void(HonoursListResult<std::vector<HonoursListSeason>>)> completion) {
    honoursListRun<HonoursListSeasonsService, std::vector<HonoursListSeason>>(HonoursListSeasonsService(), std::move(completion));
}

void requestHonoursListCompetition(HonoursListCompetitionRequest request,
                                   std::function<void(HonoursListResult<HonoursListCompetition>)> completion) {
    HonoursListCompetitionService service;
    // The season and competition ids travel as the service's query.
    service.query = request;
    honoursListRun<HonoursListCompetitionService, HonoursListCompetition>(service, std::move(completion));
}

void requestHonoursListPalmares(std::function<void(HonoursListResult<std::vector<HonoursListPalmares>>)> completion) {
    HonoursListPalmaresService service;
    // A reload after the editor closes therefore asks the server again instead of being answered
    // from a cache.
    service.policy = http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData;
    service.caches = false;
    honoursListRun<HonoursListPalmaresService, std::vector<HonoursListPalmares>>(service, std::move(completion));
}

std::string honoursListErrorText(const fnd::Error& error) { return errorToastText(error); }

} // namespace drovo
