/*
 * Implements the two kinds of state behind a Disposable handle: one that runs an action on the
 * first dispose, and one that is only a flag.
 */
#include "Platform/Rx/Disposable.hpp"

#include <atomic>
#include <mutex>

#include "Platform/Rx/DisposeBag.hpp"

namespace rx {

Disposable::Impl::~Impl() = default;

namespace {

class ActionDisposable final : public Disposable::Impl {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void dispose() override {
        std::function<void()> action;
        {
            std::lock_guard lock(mutex_);
            // The exchange lets a single caller through, even when several threads dispose at
            // once. The winner swaps the action out, so whatever it captured is released when this
            // call returns, not when the last handle goes.
            if (disposed_.exchange(true)) return;
            action.swap(action_);
        }
        // Run outside the lock so the action may touch this disposable again.
        if (action) action();
    }
    // Reads the flag without the lock. It turns true before the action runs, so true does not mean
    // the action has finished.
    bool isDisposed() const override { return disposed_.load(std::memory_order_acquire); }

private:
    std::mutex mutex_;
    std::atomic<bool> disposed_{false};
    std::function<void()> action_;
};

class BooleanDisposable final : public Disposable::Impl {
public:
    void dispose() override { disposed_.store(true, std::memory_order_release); }
    bool isDisposed() const override { return disposed_.load(std::memory_order_acquire); }

private:
    std::atomic<bool> disposed_{false};
};

} // namespace

Disposable Disposable::create(std::function<void()> action) {
    return Disposable(std::make_shared<ActionDisposable>(std::move(action)));
}

Disposable Disposable::boolean() { return Disposable(std::make_shared<BooleanDisposable>()); }

void Disposable::disposed(DisposeBag& bag) const { bag.insert(*this); }

} // namespace rx
