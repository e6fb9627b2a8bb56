#pragma once
// Work queues, timers and the one clock of the system.
//
// Public interface of the Dispatch stand-in. Implementation lives in the .cpp
// files of this folder. Names here are used by every other layer: extend, do
// not rename.
#include <cstddef>
#include <functional>
#include <limits>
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

    // Never runs inline, not even when called from this queue. Pending work
    // keeps the queue alive. An empty work item is ignored.
    void async(Work work);
    // Runs at uptime() + delay (a delay of zero or less means "as soon as
    // possible", still never inline); items run in deadline order, equal
    // deadlines in submission order.
    void asyncAfter(double delaySeconds, Work work);
    // Runs the work on this queue and waits for it. Called from code already
    // running on this queue the work runs inline at once (where waiting could
    // only deadlock). In test mode the work always runs inline on the calling
    // thread, with this queue as the current queue while it runs.
    void sync(Work work);

    // True when the calling code is running on this queue. The main thread
    // outside any other queue's work counts as running on the main queue.
    bool isCurrent() const;
    // The queue whose work is running on the calling thread; the main queue on
    // the main thread outside other work; nullptr elsewhere.
    static std::shared_ptr<Queue> current();
    // The thread running RunLoop::runMain (before it first runs: the process's
    // initial thread); in test mode the test thread.
    static bool isMainThread();

    const std::string& label() const;
    Kind kind() const;
    QoS qos() const;

    // Internal: queues are made only by the factories above (always owned by
    // a shared_ptr, which async relies on).
    struct Impl;
    explicit Queue(std::unique_ptr<Impl> impl);
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

using QueuePtr = std::shared_ptr<Queue>;

// Counts outstanding work; notifies once when the count returns to zero.
// A notify registered while work is outstanding runs once, after the leave that
// brings the count to zero; later enter/leave rounds do not run it again.
class DISPATCH_EXPORT Group {
public:
    static constexpr double forever = std::numeric_limits<double>::infinity();

    Group();
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    void enter();
    // A leave without a matching enter is reported on stderr and ignored.
    void leave();
    // Runs the work on the given queue when nothing is outstanding (at once,
    // asynchronously, when nothing is outstanding now).
    void notify(const QueuePtr& queue, Work work);
    // Submits the work to the queue inside the group.
    void async(const QueuePtr& queue, Work work);
    // Blocks until nothing is outstanding or the time-out passes; true when done.
    // In test mode, on the test thread, the waiter drains the lanes instead of
    // blocking and moves the virtual clock to the next pending deadline that
    // falls within the time-out; when nothing more can run it moves the clock
    // to the end of the time-out (not for `forever`) and answers false at once.
    // Work of a serial lane already running on the stack is not drained again.
    bool wait(double timeoutSeconds = forever);

private:
    struct State;
    static void leaveState(State& state);
    std::shared_ptr<State> state_;
};

// Repeating or one-shot timer firing on a queue; invalidation stops it at once,
// also when a firing is already queued. Like a run-loop timer, a scheduled
// timer keeps itself alive until it is invalidated (a one-shot timer
// invalidates itself after firing), so it may be scheduled and forgotten.
// Firings follow the schedule start + n * interval; firings missed while the
// queue was busy are skipped, not run in a burst. A repeating interval below
// 0.1 ms is raised to 0.1 ms.
class DISPATCH_EXPORT Timer : public std::enable_shared_from_this<Timer> {
public:
    using Handler = std::function<void(Timer&)>;
    static std::shared_ptr<Timer> scheduled(const QueuePtr& queue, double intervalSeconds, bool repeats, Handler handler);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    // Stops the timer and releases its handler; safe from the handler itself
    // and from any thread.
    void invalidate();
    bool isValid() const;
    // Runs the handler now, on the calling thread (a repeating timer keeps its
    // schedule; a one-shot timer is invalidated). Does nothing once invalid.
    void fire();
    double interval() const;

    struct State;
    explicit Timer(std::shared_ptr<State> state);

private:
    void scheduleFiring(double deadline);
    void fireScheduled(double deadline);
    std::shared_ptr<State> state_;
};

// The main run loop of the program.
class DISPATCH_EXPORT RunLoop {
public:
    // Runs the main queue on the calling thread (which becomes the main thread)
    // until stop() is called. It returns after the work item running when the
    // stop arrives; work still pending stays queued for the next run. A stop
    // requested while the loop is not running makes the next runMain return at
    // once (so a signal arriving during start-up is not lost). Nested calls from
    // main-queue work are allowed; a call from another thread while the loop
    // runs returns at once. In test mode it drains the lanes on the test
    // thread, moving the virtual clock to the next deadline when idle.
    static void runMain();
    // Asks runMain to return; safe from any thread.
    static void stop();
    // The same, async-signal-safe: only sets an atomic flag and writes to an eventfd.
    static void requestStopFromSignal();
    static bool isRunning();
};

// Deterministic mode for unit tests: every queue is a lane drained by the test
// thread and one virtual clock drives delays and timers.
//
// enable() and disable() both discard all pending lane work and reset the
// virtual clock (uptime startUptime, wall time startWallClock); call them with
// no real-thread work in flight. The thread calling enable() is the test thread
// and counts as the main thread. Other threads may still submit to lanes; the
// work waits for the test thread to drain it.
class DISPATCH_EXPORT TestMode {
public:
    static constexpr double startUptime = 1000.0;
    static constexpr double startWallClock = 1704067200.0; // 2024-01-01T00:00:00Z

    static void enable();
    static void disable();
    static bool isEnabled();
    // Runs every ready work item of every lane in submission order, including
    // the work those items submit, until none is left. Time does not move.
    static void runUntilIdle();
    // Moves virtual time forward by `seconds`: first runs what is ready, then
    // every item falling due up to the new time in deadline order (ties in
    // submission order), each with the clock set to its own deadline, followed
    // by whatever it makes ready. The clock ends at the new time.
    static void advance(double seconds);
    // Sets the virtual wall clock (seconds since 1970); uptime is unaffected
    // and the wall clock keeps moving with it.
    static void setWallClock(double secondsSince1970);
    // Work items waiting in the lanes (ready or delayed).
    static std::size_t pendingCount();
};

} // namespace dispatch
