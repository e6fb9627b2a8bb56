/*
 * Keeps a failure count and the time of the last failure for each key in one map under one mutex,
 * and works out the wait from them when asked. Nothing sleeps here and no clock is read: the
 * caller passes `now` in and acts on the wait it gets back.
 */
#include "SampleBackend/Throttle.hpp"

#include <algorithm>

namespace drovo::sample {

std::int64_t Throttle::waitOf(const Entry& entry, std::int64_t now) const {
    if (now - entry.last >= policy_.forgetAfterMs) return 0;
    const int over = entry.failures - policy_.freeTries;
    if (over < 0) return 0;
    std::int64_t wait = policy_.firstWaitMs;
    // With the default policy the fifth failure gives over = 0 and a wait of 1000 ms, the sixth
    // 2000, the seventh 4000. Stopping at the cap keeps a long run of failures from overflowing
    // the doubling.
    for (int i = 0; i < over && wait < policy_.longestWaitMs; ++i) wait *= 2;
    wait = std::min(wait, policy_.longestWaitMs);
    return std::max<std::int64_t>(0, entry.last + wait - now);
}

std::int64_t Throttle::waitFor(const std::string& key, std::int64_t now) const {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(key);
    return it == entries_.end() ? 0 : waitOf(it->second, now);
}

void Throttle::failed(const std::string& key, std::int64_t now) {
    std::lock_guard lock(mutex_);
    auto& entry = entries_[key];
    if (now - entry.last >= policy_.forgetAfterMs) entry.failures = 0;
    ++entry.failures;
    entry.last = now;
    if (entries_.size() <= policy_.keys) return;
    // Full: the quiet keys go first, then the longest quiet one.
    for (auto it = entries_.begin(); it != entries_.end();)
        it = now - it->second.last >= policy_.forgetAfterMs ? entries_.erase(it) : std::next(it);
    while (entries_.size() > policy_.keys)
        entries_.erase(std::min_element(entries_.begin(), entries_.end(),
                                        [](const auto& a, const auto& b) { return a.second.last < b.second.last; }));
}

void Throttle::succeeded(const std::string& key) {
    std::lock_guard lock(mutex_);
    entries_.erase(key);
}

} // namespace drovo::sample
