#include "Platform/Dispatch/detail/MainLoop.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Platform/Dispatch/detail/CurrentQueue.hpp"
#include "Platform/Dispatch/detail/Lanes.hpp"

namespace dispatch::detail {

namespace {
// Built while the library loads, so the first requestStop from a signal
// handler never has to construct anything.
MainLoop* const loadTimeInstance = &MainLoop::shared();
} // namespace

MainLoop& MainLoop::shared() {
    // Never destroyed: a signal or a late thread may still reach it at exit.
    static MainLoop* loop = new MainLoop();
    return *loop;
}

MainLoop::MainLoop() {
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) std::fprintf(stderr, "dispatch: eventfd failed: %s\n", std::strerror(errno));
}

void MainLoop::enqueue(Work work) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(work));
    }
    wake();
}

void MainLoop::wake() noexcept {
    if (wakeFd_ < 0) return;
    std::uint64_t one = 1;
    ssize_t written;
    do {
        written = ::write(wakeFd_, &one, sizeof one);
    } while (written < 0 && errno == EINTR);
    // EAGAIN means the counter is saturated: the loop is woken anyway.
}

void MainLoop::requestStop() noexcept {
    stopRequested_.store(true);
    wake();
}

void MainLoop::requestStopFromSignal() noexcept {
    // Only the load-time pointer: no guard variable, no allocation.
    if (loadTimeInstance != nullptr) loadTimeInstance->requestStop();
}

void MainLoop::waitForWake(int timeoutMs) {
    if (wakeFd_ < 0) {
        // No descriptor: poll the flags at a modest pace.
        ::usleep(static_cast<useconds_t>(timeoutMs < 0 || timeoutMs > 10 ? 10000 : timeoutMs * 1000));
        return;
    }
    pollfd fd{wakeFd_, POLLIN, 0};
    int ready = ::poll(&fd, 1, timeoutMs);
    if (ready > 0) {
        std::uint64_t count;
        (void)!::read(wakeFd_, &count, sizeof count);
    }
}

bool MainLoop::isMainThread() const {
    if (hasRunner_.load()) return runner_.load() == std::this_thread::get_id();
    return ::syscall(SYS_gettid) == ::getpid();
}

void MainLoop::run() {
    if (depth_.load() > 0 && runner_.load() != std::this_thread::get_id()) {
        std::fprintf(stderr, "dispatch: RunLoop::runMain called on a second thread while the loop runs\n");
        return;
    }
    runner_.store(std::this_thread::get_id());
    hasRunner_.store(true);
    ++depth_;
    if (TestMode::isEnabled()) {
        runTestMode();
    } else {
        runReal();
    }
    --depth_;
}

void MainLoop::runReal() {
    Queue* mainQueue = Queue::main().get();
    for (;;) {
        if (takeStop()) return;
        Work work;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!pending_.empty()) {
                work = std::move(pending_.front());
                pending_.pop_front();
            }
        }
        if (work) {
            CurrentQueue::run(mainQueue, work);
            continue;
        }
        waitForWake(-1);
    }
}

void MainLoop::runTestMode() {
    Lanes& lanes = Lanes::shared();
    for (;;) {
        if (takeStop()) return;
        if (lanes.runOne()) continue;
        if (lanes.advanceToNextDeadline(INFINITY)) continue;
        // Nothing left: only another thread can submit work or stop the loop.
        waitForWake(-1);
    }
}

} // namespace dispatch::detail
