/*
 * Puts a screen's taps and callbacks in front of an `UnsettledWrite`. `tap` sends at once while
 * nothing is unsettled, else it turns the busy look on and leaves the send with the write.
 * `failed` starts the settling and wraps the screen's callbacks so that the wait ends before they
 * run. The wrappers hold the shared state weakly, so they do nothing once this object is gone.
 */
#include "Core/Scenes/Shared/Markets/MarketsPlayUnsettledTap.hpp"

#include <utility>

#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

struct MarketsPlayUnsettledTap::State {
    std::function<void(bool)> busy;
    UnsettledWrite write;
    bool tapWaiting = false;
    rx::Disposable heldRead;

    ~State() { heldRead.dispose(); }

    // True when a tap waited (its busy look then ends).
    bool endWait() {
        // The flag is cleared before `busy` runs, so a call that comes back in from there can't
        // end the same wait twice.
        if (!std::exchange(tapWaiting, false)) return false;
        if (busy) busy(false);
        return true;
    }
};

MarketsPlayUnsettledTap::MarketsPlayUnsettledTap(std::function<void(bool)> busy) : state_(std::make_shared<State>()) {
    state_->busy = std::move(busy);
}

MarketsPlayUnsettledTap::~MarketsPlayUnsettledTap() = default;

void MarketsPlayUnsettledTap::tap(std::function<void()> send) {
    auto& s = *state_;
    if (!s.write.isUnsettled()) return send();
    // A further tap during the wait doesn't raise the busy look again, but its send is still
    // passed on to the write.
    if (!s.tapWaiting) {
        s.tapWaiting = true;
        if (s.busy) s.busy(true);
    }
    s.write.send(std::move(send));
}

bool MarketsPlayUnsettledTap::failed(const fnd::Error& error, UnsettledWrite::Read read, std::function<void()> succeeded,
                                     std::function<void()> failed) {
    std::weak_ptr<State> weak = state_;
    UnsettledWrite::Outcome outcome{[weak, succeeded] {
                                        auto self = weak.lock();
                                        // The locked pointer keeps the state alive to the end of
                                        // the callback, even if `succeeded` lets go of this
                                        // object.
                                        if (!self) return;
                                        self->endWait();
                                        if (succeeded) succeeded();
                                    },
                                    [weak, failed] {
                                        // A tap that waited goes now, in place of the failure.
                                        auto self = weak.lock();
                                        // The order of the tests matters: `endWait` must run
                                        // whether or not there is a `failed` to call. With a tap
                                        // waiting it returns true and the failure stays untold;
                                        // with none it returns false and `failed` runs.
                                        if (self && !self->endWait() && failed) failed();
                                    },
                                    [weak, failed] {
                                        auto self = weak.lock();
                                        if (!self) return;
                                        // The result is dropped on purpose: here the failure is
                                        // told even when a tap waited.
                                        self->endWait();
                                        if (failed) failed();
                                    }};
    return state_->write.failed(error, std::move(read), std::move(outcome));
}

bool MarketsPlayUnsettledTap::failed(const fnd::Error& error, std::function<rx::Observable<fnd::Result<bool>>()> holds,
                                     std::function<void()> succeeded, std::function<void()> failed) {
    std::weak_ptr<State> weak = state_;
    UnsettledWrite::Read read = [weak, holds](std::function<void(UnsettledWrite::Found)> found) {
        auto self = weak.lock();
        if (!self) return;
        // Ends the previous read first, so an older answer can't arrive after a newer read has
        // begun.
        self->heldRead.dispose();
        self->heldRead = holds().take(1).subscribe([found](const fnd::Result<bool>& held) {
            // A failed read is kept apart from `notDone`: it says nothing about whether the server
            // holds the write.
            if (held.isFailure()) return found(UnsettledWrite::Found::noAnswer);
            found(held.value() ? UnsettledWrite::Found::done : UnsettledWrite::Found::notDone);
        });
    };
    return this->failed(error, std::move(read), std::move(succeeded), std::move(failed));
}

bool MarketsPlayUnsettledTap::isUnsettled() const { return state_->write.isUnsettled(); }

} // namespace drovo
