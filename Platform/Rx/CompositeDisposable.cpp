/*
 * Keeps the group's members in a State shared by copies of the group and by the handles
 * asDisposable returns, so disposing through one of them ends the group for all. The disposed flag
 * is set once and never cleared, and it decides whether add stores a member or disposes of it.
 */
#include "Platform/Rx/CompositeDisposable.hpp"

#include <mutex>
#include <vector>

namespace rx {

struct CompositeDisposable::State final : Disposable::Impl {
    mutable std::mutex mutex;
    bool disposed = false;
    std::vector<Disposable> items;

    void dispose() override {
        std::vector<Disposable> taken;
        {
            std::lock_guard lock(mutex);
            if (disposed) return;
            disposed = true;
            taken.swap(items);
        }
        // Members are disposed of after the lock is released, because one may call back into this
        // group and the mutex is not recursive.
        for (auto& d : taken) d.dispose();
    }
    bool isDisposed() const override {
        std::lock_guard lock(mutex);
        return disposed;
    }
};

CompositeDisposable::CompositeDisposable() : state_(std::make_shared<State>()) {}

void CompositeDisposable::add(const Disposable& disposable) const {
    {
        std::lock_guard lock(state_->mutex);
        if (!state_->disposed) {
            // Drop members that are already gone so long-lived groups do not grow.
            std::erase_if(state_->items, [](const Disposable& d) { return d.isDisposed(); });
            state_->items.push_back(disposable);
            return;
        }
    }
    disposable.dispose();
}

void CompositeDisposable::dispose() const { state_->dispose(); }
bool CompositeDisposable::isDisposed() const { return state_->isDisposed(); }

// May include members already disposed of on their own, since only add sweeps them out.
std::size_t CompositeDisposable::count() const {
    std::lock_guard lock(state_->mutex);
    return state_->items.size();
}

Disposable CompositeDisposable::asDisposable() const { return Disposable(state_); }

} // namespace rx
