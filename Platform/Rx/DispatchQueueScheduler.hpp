#pragma once
// Schedulers over Dispatch queues: a serial one (work runs one at a time, in
// order) and a concurrent one over a global queue of a quality of service.
#include <memory>
#include <string>

#include "Platform/Rx/Scheduler.hpp"

namespace dispatch {
class Queue;
enum class QoS;
} // namespace dispatch

namespace rx {

class RX_EXPORT DispatchQueueScheduler : public Scheduler {
public:
    explicit DispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue);
    Disposable schedule(Action action) override;
    Disposable scheduleAfter(Duration delay, Action action) override;
    const std::shared_ptr<dispatch::Queue>& queue() const { return queue_; }

private:
    std::shared_ptr<dispatch::Queue> queue_;
};

class RX_EXPORT SerialDispatchQueueScheduler final : public DispatchQueueScheduler {
public:
    // A new serial queue with the label and quality of service.
    SerialDispatchQueueScheduler(std::string label, dispatch::QoS qos);
    // Runs on an existing serial queue.
    explicit SerialDispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue);
    static SchedulerPtr make(dispatch::QoS qos, std::string label = "rx.serial");
};

class RX_EXPORT ConcurrentDispatchQueueScheduler final : public DispatchQueueScheduler {
public:
    explicit ConcurrentDispatchQueueScheduler(dispatch::QoS qos);
    explicit ConcurrentDispatchQueueScheduler(std::shared_ptr<dispatch::Queue> queue);
    static SchedulerPtr make(dispatch::QoS qos);
};

} // namespace rx
