#pragma once
// One thread that holds delayed work (real threads) and hands each item to its
// queue when its deadline (an uptime reading) arrives: deadline order, equal
// deadlines in submission order.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "Platform/Dispatch/Dispatch.hpp"

namespace dispatch::detail {

class DeadlineScheduler {
public:
    static DeadlineScheduler& shared();
    void schedule(double deadline, QueuePtr queue, Work work);

private:
    DeadlineScheduler() = default;
    void run();

    struct Entry {
        QueuePtr queue;
        Work work;
    };
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::pair<double, std::uint64_t>, Entry> entries_;
    std::uint64_t nextSequence_ = 0;
    bool started_ = false;
};

} // namespace dispatch::detail
