#pragma once
// The queue whose work runs on this thread, set for the duration of a work item.
#include "Platform/Dispatch/Dispatch.hpp"

namespace dispatch::detail {

class CurrentQueue {
public:
    explicit CurrentQueue(Queue* queue);
    ~CurrentQueue();
    CurrentQueue(const CurrentQueue&) = delete;
    CurrentQueue& operator=(const CurrentQueue&) = delete;

    static Queue* get();

    // Runs `work` with `queue` as the current queue.
    static void run(Queue* queue, Work& work) {
        if (queue == mainQueue()) countMainWork();
        CurrentQueue scope(queue);
        work();
    }

    // The main queue, looked up once.
    static Queue* mainQueue();

private:
    static void countMainWork();
    Queue* previous_;
};

} // namespace dispatch::detail
