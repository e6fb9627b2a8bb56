#include "Core/Manager/LeagueInfo/DispatchGroupWait.hpp"

namespace drovo {

void waitThenNotify(const std::shared_ptr<dispatch::Group>& group, const dispatch::QueuePtr& queue,
                    std::function<void()> completion) {
    // The group stays alive until its notification has run.
    group->notify(dispatch::Queue::global(dispatch::QoS::defaultQoS),
                  [group, queue, completion = std::move(completion)]() mutable { queue->async(std::move(completion)); });
}

} // namespace drovo
