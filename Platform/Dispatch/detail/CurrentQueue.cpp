#include "Platform/Dispatch/detail/CurrentQueue.hpp"

namespace dispatch::detail {

namespace {
thread_local Queue* tlsCurrent = nullptr;
}

CurrentQueue::CurrentQueue(Queue* queue) : previous_(tlsCurrent) { tlsCurrent = queue; }

CurrentQueue::~CurrentQueue() { tlsCurrent = previous_; }

Queue* CurrentQueue::get() { return tlsCurrent; }

} // namespace dispatch::detail
