#pragma once
// Work running on a real thread whose result comes back through a queue (a
// network transfer, say). With the virtual clock, runUntilQuiet waits while
// any is held, instead of guessing from how long nothing arrived.
#include <atomic>
#include <cstddef>

#include "DispatchExport.hpp"

namespace dispatch {

class DISPATCH_EXPORT OutsideWork {
public:
    OutsideWork();
    ~OutsideWork();
    OutsideWork(const OutsideWork&) = delete;
    OutsideWork& operator=(const OutsideWork&) = delete;

    // Call once the result has been handed to its queue; later calls and the
    // destructor do nothing more.
    void end();

    // Work begun and not yet ended, in the whole process.
    static std::size_t count();

private:
    std::atomic<bool> ended_{false};
};

} // namespace dispatch
