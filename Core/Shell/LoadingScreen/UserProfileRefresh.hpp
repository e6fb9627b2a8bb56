#pragma once
// The logged-in user's profile asked again ("v1_utente/profilo"): the
// service stores the reply's user with the league list. The completion runs once on the completion queue, with the error
// when the request failed.
#include <functional>
#include <memory>
#include <optional>

#include "CoreExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace dispatch {
class Queue;
}

namespace drovo {

CORE_EXPORT void refreshUserProfile(const std::shared_ptr<dispatch::Queue>& workQueue,
                                    const std::shared_ptr<dispatch::Queue>& completionQueue,
                                    std::function<void(std::optional<fnd::Error>)> completion);

} // namespace drovo
