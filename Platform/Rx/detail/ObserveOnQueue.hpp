#pragma once
// Events queued for delivery on a scheduler, drained in order by one task at a
// time (observeOn). The queue is compiled once in the library; ObserveOnState<T>
// in TimeOperators.hpp only hands the events to its observer.
#include <deque>
#include <memory>
#include <mutex>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Rx/Scheduler.hpp"
#include "Platform/Rx/detail/AnyValue.hpp"
#include "RxExport.hpp"

namespace rx::detail {

class RX_EXPORT ObserveOnQueue : public std::enable_shared_from_this<ObserveOnQueue> {
public:
    explicit ObserveOnQueue(SchedulerPtr scheduler);
    ObserveOnQueue(const ObserveOnQueue&) = delete;
    ObserveOnQueue& operator=(const ObserveOnQueue&) = delete;
    virtual ~ObserveOnQueue();

    void pushNext(std::unique_ptr<AnyValue> value);
    void pushError(const fnd::Error& error);
    void pushCompleted();

protected:
    virtual void deliverNext(const AnyValue& value) = 0;
    virtual void deliverError(const fnd::Error& error) = 0;
    virtual void deliverCompleted() = 0;

private:
    enum class Kind { next, error, completed };
    struct Event {
        Kind kind;
        std::unique_ptr<AnyValue> value;
        fnd::Error error;
    };

    void push(Event event);
    void drain();

    std::mutex mutex_;
    std::deque<Event> queue_;
    bool scheduled_ = false;
    SchedulerPtr scheduler_;
};

} // namespace rx::detail
