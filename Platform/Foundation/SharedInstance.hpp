#pragma once
// The process-wide, replaceable instance of a service, manager or stand-in:
// `shared()` answers it, `setShared()` installs another one, and null puts a
// fresh default back. The default is made on first use.
//
// Each type keeps its one slot as a function-local static in its own .cpp
// (never in a header), so the slot exists once in the process even though
// the libraries are shared objects with hidden symbols:
//
//     fnd::SharedInstance<Analytics>& analyticsInstance() {
//         static fnd::SharedInstance<Analytics> slot([] { return makeDefault(); });
//         return slot;
//     }
//     std::shared_ptr<Analytics> Analytics::shared() { return analyticsInstance().get(); }
//     void Analytics::setShared(std::shared_ptr<Analytics> i) { analyticsInstance().set(std::move(i)); }
//
// Safe from any thread.
#include <memory>
#include <mutex>
#include <utility>

namespace fnd {

template <class T>
class SharedInstance {
public:
    using Factory = std::shared_ptr<T> (*)();

    explicit SharedInstance(Factory makeDefault) : makeDefault_(makeDefault) {}
    SharedInstance(const SharedInstance&) = delete;
    SharedInstance& operator=(const SharedInstance&) = delete;

    std::shared_ptr<T> get() {
        std::lock_guard lock(mutex_);
        if (!instance_) instance_ = makeDefault_();
        return instance_;
    }

    // The previous instance is released outside the lock, so its destructor
    // may use the slot again.
    void set(std::shared_ptr<T> instance) {
        if (!instance) instance = makeDefault_();
        std::lock_guard lock(mutex_);
        std::swap(instance_, instance);
    }

private:
    std::mutex mutex_;
    Factory makeDefault_;
    std::shared_ptr<T> instance_;
};

} // namespace fnd
