/*
 * Starts one profile request on the work queue and reduces its typed result to an optional error
 * for the caller. The response model itself is not passed on.
 */
#include "Core/Shell/LoadingScreen/UserProfileRefresh.hpp"

#include "Core/Network/Services/Account/UserProfileService.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo {

void refreshUserProfile(const std::shared_ptr<dispatch::Queue>& workQueue,
                        const std::shared_ptr<dispatch::Queue>& completionQueue,
                        std::function<void(std::optional<fnd::Error>)> completion) {
    UserProfileService().request(workQueue, completionQueue,
                                 [completion = std::move(completion)](fnd::Result<UserProfileService::ResponseModel> result) {
                                     // Success is reported as an empty optional, failure as the
                                     // request's error. The completion is tested on both paths, so
                                     // a caller with no interest in the outcome may pass an empty
                                     // function.
                                     if (result.isFailure()) {
                                         if (completion) completion(result.error());
                                         return;
                                     }
                                     if (completion) completion(std::nullopt);
                                 });
}

} // namespace drovo
