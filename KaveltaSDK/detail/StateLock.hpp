#pragma once
// The one lock of the fields that the facade, the script bridge and the
// schedule poller share between the main thread and the network session's
// callback thread. It may be taken again by the thread holding it, so an
// operation can read the other objects' fields inside its own critical
// section. Host callbacks, listeners and the floating button's callback are
// never called while it is held (checked in debug builds).
namespace kavelta::detail {

class StateLock {
public:
    StateLock();
    ~StateLock();
    StateLock(const StateLock&) = delete;
    StateLock& operator=(const StateLock&) = delete;

    // True while the calling thread holds the lock.
    static bool isHeld();
    // Before calling out of the library: aborts in debug builds when the lock is held.
    static void assertNotHeld();
};

} // namespace kavelta::detail
