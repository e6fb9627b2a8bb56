/*
 * Pairs one process-wide recursive mutex with a per-thread depth count, which answers whether the
 * calling thread holds it.
 */
#include "KaveltaSDK/detail/StateLock.hpp"

#include <cassert>
#include <mutex>

namespace kavelta::detail {

namespace {
std::recursive_mutex& kaveltaStateMutex() {
    // Never deleted, so locks taken during static destruction still find a live mutex.
    static auto* mutex = new std::recursive_mutex;
    return *mutex;
}
thread_local int kaveltaStateDepth = 0;
} // namespace

StateLock::StateLock() {
    kaveltaStateMutex().lock();
    // Nested locks count up: two give 2, and `isHeld` stays true until both end.
    ++kaveltaStateDepth;
}

StateLock::~StateLock() {
    --kaveltaStateDepth;
    kaveltaStateMutex().unlock();
}

bool StateLock::isHeld() { return kaveltaStateDepth > 0; }

void StateLock::assertNotHeld() { assert(kaveltaStateDepth == 0 && "a callback is called under the state lock"); }

} // namespace kavelta::detail
