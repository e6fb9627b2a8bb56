/*
 * Tracks per thread which queue's work is running, and counts main-queue items across threads.
 * Each scope saves the previous pointer and restores it when destroyed, so nested runs must end in
 * reverse order on the thread that began them.
 */
#include "Platform/Dispatch/detail/CurrentQueue.hpp"

#include <atomic>

#include "Platform/Dispatch/MainWork.hpp"

namespace dispatch::detail {

namespace {
thread_local Queue* tlsCurrent = nullptr;
std::atomic<std::uint64_t> mainWorkCount{0};
} // namespace

CurrentQueue::CurrentQueue(Queue* queue) : previous_(tlsCurrent) { tlsCurrent = queue; }

CurrentQueue::~CurrentQueue() { tlsCurrent = previous_; }

Queue* CurrentQueue::get() { return tlsCurrent; }

Queue* CurrentQueue::mainQueue() {
    static Queue* const queue = Queue::main().get();
    return queue;
}

void CurrentQueue::countMainWork() { mainWorkCount.fetch_add(1, std::memory_order_relaxed); }

} // namespace dispatch::detail

namespace dispatch {

std::uint64_t mainWorkBegun() { return detail::mainWorkCount.load(std::memory_order_relaxed); }

// False on a thread running no queue's work, where the current queue is null.
bool insideMainWork() { return detail::CurrentQueue::get() == detail::CurrentQueue::mainQueue(); }

} // namespace dispatch
