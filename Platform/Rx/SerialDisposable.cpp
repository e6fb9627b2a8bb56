/*
 * Keeps the current disposable and a disposed flag in one mutex-guarded state, which copies and
 * asDisposable share, so disposing of any of them ends them all.
 */
#include "Platform/Rx/SerialDisposable.hpp"

#include <mutex>

namespace rx {

struct SerialDisposable::State final : Disposable::Impl {
    mutable std::mutex mutex;
    bool disposed = false;
    Disposable current;

    void dispose() override {
        Disposable taken;
        {
            std::lock_guard lock(mutex);
            if (disposed) return;
            disposed = true;
            taken = std::move(current);
            current = Disposable();
        }
        // Called after the lock is released, because disposing may call back into this object and
        // the mutex is not recursive.
        taken.dispose();
    }
    bool isDisposed() const override {
        std::lock_guard lock(mutex);
        return disposed;
    }
};

SerialDisposable::SerialDisposable() : state_(std::make_shared<State>()) {}

void SerialDisposable::set(const Disposable& disposable) const {
    Disposable old;
    {
        std::lock_guard lock(state_->mutex);
        if (state_->disposed) {
            // A late arrival is not stored: it takes the place of the old one and is disposed of
            // below.
            old = disposable;
        } else {
            old = std::move(state_->current);
            state_->current = disposable;
        }
    }
    old.dispose();
}

Disposable SerialDisposable::get() const {
    std::lock_guard lock(state_->mutex);
    return state_->current;
}

void SerialDisposable::dispose() const { state_->dispose(); }
bool SerialDisposable::isDisposed() const { return state_->isDisposed(); }
Disposable SerialDisposable::asDisposable() const { return Disposable(state_); }

} // namespace rx
