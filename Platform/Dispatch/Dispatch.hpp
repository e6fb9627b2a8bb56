#pragma once
// Work queues, timers and the one clock of the system.
//
// Public interface of the Dispatch stand-in. Implementation lives in the .cpp
// files of this folder. Names here are used by every other layer: extend, do
// not rename.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "DispatchExport.hpp"

namespace dispatch {

using Work = std::function<void()>;

// Quality of service of the global queues, lowest first.
enum class QoS { background, utility, defaultQoS, userInitiated, userInteractive };

// The one clock the system reads. In test mode both readings are virtual and
// move only when the test advances time.
class DISPATCH_EXPORT Clock {
public:
    // Wall time, seconds since 1970-01-01 UTC.
    static double now();
    // Monotonic seconds since an arbitrary start (the device uptime).
    static double uptime();
};

class DISPATCH_EXPORT Queue : public std::enable_shared_from_this<Queue> {
public:
    enum class Kind { main, serial, concurrent };

    // The main queue: the program's run loop (see RunLoop).
    static std::shared_ptr<Queue> main();
    // Process-wide concurrent queues over one thread pool.
    static std::shared_ptr<Queue> global(QoS qos = QoS::defaultQoS);
    static std::shared_ptr<Queue> makeSerial(std::string label, QoS qos = QoS::defaultQoS);
    static std::shared_ptr<Queue> makeConcurrent(std::string label, QoS qos = QoS::defaultQoS);

    virtual ~Queue();

    // Never runs inline, not even when called from this queue.
    void async(Work work);
    // Runs at uptime() + delay; items with equal deadlines run in submission order.
    void asyncAfter(double delaySeconds, Work work);
    // Runs the work on this queue and waits for it (not from this serial queue).
    void sync(Work work);

    // True when the calling code is running on this queue.
    bool isCurrent() const;
    // The queue whose work is running on the calling thread, or nullptr.
    static std::shared_ptr<Queue> current();
    static bool isMainThread();

    const std::string& label() const;
    Kind kind() const;
    QoS qos() const;

    struct Impl;
    explicit Queue(std::unique_ptr<Impl> impl);
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

using QueuePtr = std::shared_ptr<Queue>;

// Counts outstanding work; notifies once when the count returns to zero.
class DISPATCH_EXPORT Group {
public:
    Group();
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    void enter();
    void leave();
    // Runs the work on the given queue when nothing is outstanding (at once,
    // asynchronously, when nothing is outstanding now).
    void notify(const QueuePtr& queue, Work work);
    // Submits the work to the queue inside the group.
    void async(const QueuePtr& queue, Work work);
    // Blocks until nothing is outstanding or the time-out passes; true when done.
    // In test mode the test thread drains the queues while it waits.
    bool wait(double timeoutSeconds);

private:
    struct State;
    std::shared_ptr<State> state_;
};

// Repeating or one-shot timer firing on a queue; invalidation stops it at once.
class DISPATCH_EXPORT Timer : public std::enable_shared_from_this<Timer> {
public:
    using Handler = std::function<void(Timer&)>;
    static std::shared_ptr<Timer> scheduled(const QueuePtr& queue, double intervalSeconds, bool repeats,
                                            Handler handler);
    ~Timer();
    void invalidate();
    bool isValid() const;
    // Runs the handler now, on the calling thread (a repeating timer keeps its schedule).
    void fire();
    double interval() const;

    struct State;
    explicit Timer(std::shared_ptr<State> state);

private:
    std::shared_ptr<State> state_;
};

// The main run loop of the program.
class DISPATCH_EXPORT RunLoop {
public:
    // Runs the main queue on the calling thread (which becomes the main thread)
    // until stop() is called.
    static void runMain();
    // Asks runMain to return; safe from any thread and from signal-safe contexts
    // through requestStopFromSignal.
    static void stop();
    static void requestStopFromSignal();
};

// Deterministic mode for unit tests: every queue is a lane drained by the test
// thread and one virtual clock drives delays and timers.
class DISPATCH_EXPORT TestMode {
public:
    // Switches the process into test mode (virtual clock at a fixed start).
    static void enable();
    static void disable();
    static bool isEnabled();
    // Runs every ready work item of every lane, in submission order, until none is left.
    static void runUntilIdle();
    // Moves virtual time forward, running due items in deadline order as it goes.
    static void advance(double seconds);
    // Sets the virtual wall clock (seconds since 1970).
    static void setWallClock(double secondsSince1970);
};

} // namespace dispatch
