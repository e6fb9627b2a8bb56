#pragma once
// The calls a stand-in answers only when the test says so. Each held call
// keeps its answer function until the test releases it, in any order, with
// the answer it chooses; the answer function posts it on the service's queue,
// so nothing is answered inline and each call is answered exactly once.
// Safe from any thread; answer functions run outside the lock.
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace services {

template <class Call, class Answer>
class HeldCalls {
public:
    using Deliver = std::function<void(Answer)>;

    void hold(Call call, Deliver deliver) {
        std::lock_guard lock(mutex_);
        entries_.push_back(Entry{std::move(call), std::move(deliver), false});
    }

    // Every call held so far, in call order (released ones included).
    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        std::vector<Call> out;
        out.reserve(entries_.size());
        for (const auto& e : entries_) out.push_back(e.call);
        return out;
    }

    std::size_t pendingCount() const {
        std::lock_guard lock(mutex_);
        std::size_t n = 0;
        for (const auto& e : entries_) n += e.released ? 0 : 1;
        return n;
    }

    bool isPending(std::size_t index) const {
        std::lock_guard lock(mutex_);
        return index < entries_.size() && !entries_[index].released;
    }

    // Answers held call `index` (call order); false when there is no such
    // call or it was answered already.
    bool release(std::size_t index, Answer answer) {
        Deliver deliver;
        {
            std::lock_guard lock(mutex_);
            if (index >= entries_.size() || entries_[index].released) return false;
            entries_[index].released = true;
            deliver = std::move(entries_[index].deliver);
            entries_[index].deliver = nullptr;
        }
        if (deliver) deliver(std::move(answer));
        return true;
    }

    // Answers the oldest pending call; false when none is pending.
    bool releaseNext(Answer answer) {
        std::size_t index = 0;
        {
            std::lock_guard lock(mutex_);
            while (index < entries_.size() && entries_[index].released) ++index;
            if (index == entries_.size()) return false;
        }
        return release(index, std::move(answer));
    }

    // Answers every pending call, oldest first; answers how many.
    std::size_t releaseAll(const Answer& answer) {
        std::size_t released = 0;
        while (releaseNext(answer)) ++released;
        return released;
    }

private:
    struct Entry {
        Call call;
        Deliver deliver;
        bool released;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

} // namespace services
