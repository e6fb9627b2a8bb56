#pragma once
// Runs work once a dispatch group is empty: the wait is a notification on a
// global queue of default priority (no thread blocks), the work then goes
// asynchronously to the given queue.
#include <functional>
#include <memory>

#include "CoreExport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo {

CORE_EXPORT void waitThenNotify(const std::shared_ptr<dispatch::Group>& group, const dispatch::QueuePtr& queue,
                                std::function<void()> completion);

} // namespace drovo
