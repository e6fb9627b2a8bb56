/*
 * Connects a failed save, the read that asks whether the server holds it, and a tap made in
 * between. The callbacks given to the unsettled write keep weak references to the shared state, so
 * they do not prolong its life; the outcome can still be told after the state is gone.
 */
#include "Core/Scenes/Markets/Create/Wizard/MarketsCreateWizardSaveSettle.hpp"

#include <utility>

#include "Core/Network/UnsettledWrite.hpp"
#include "Platform/Rx/Disposable.hpp"
#include "Platform/Rx/Rx.hpp"

namespace drovo {

struct MarketsCreateWizardSaveSettle::State {
    explicit State(Waiting waiting) : waiting(std::move(waiting)) {}
    // Ends a read still running, so its answer does not arrive after the state is gone.
    ~State() { read.dispose(); }

    const Waiting waiting;
    UnsettledWrite write;
    rx::Disposable read;
    bool tapWaiting = false;

    // Reports the wait on its first call only; further taps before the end leave the flag and the
    // overlay as they are.
    void startWait() {
        if (std::exchange(tapWaiting, true)) return;
        if (waiting) waiting(true);
    }
    // True when a tap was waiting.
    bool endWait() {
        if (!std::exchange(tapWaiting, false)) return false;
        if (waiting) waiting(false);
        return true;
    }
};

MarketsCreateWizardSaveSettle::MarketsCreateWizardSaveSettle(Waiting waiting)
    : state_(std::make_shared<State>(std::move(waiting))) {}

MarketsCreateWizardSaveSettle::~MarketsCreateWizardSaveSettle() = default;

bool MarketsCreateWizardSaveSettle::failed(const fnd::Error& error, Held held, Told told) {
    std::weak_ptr<State> weak = state_;
    UnsettledWrite::Read read = [weak, held](std::function<void(UnsettledWrite::Found)> found) {
        auto self = weak.lock();
        if (!self) return;
        // One read at a time: a repeated read drops the previous subscription before it asks
        // again.
        self->read.dispose();
        self->read = held().take(1).subscribe([found](const fnd::Result<bool>& holds) {
            if (holds.isFailure()) return found(UnsettledWrite::Found::noAnswer);
            found(holds.value() ? UnsettledWrite::Found::done : UnsettledWrite::Found::notDone);
        });
    };
    UnsettledWrite::Outcome outcome{[weak, told] {
                                        if (auto self = weak.lock()) self->endWait();
                                        told(fnd::Unit{});
                                    },
                                    [weak, told, error] {
                                        // A tap that waited goes now, in place of the failure.
                                        auto self = weak.lock();
                                        if (self && self->endWait()) return;
                                        told(error);
                                    },
                                    [weak, told, error] {
                                        if (auto self = weak.lock()) self->endWait();
                                        told(error);
                                    }};
    return state_->write.failed(error, std::move(read), std::move(outcome));
}

void MarketsCreateWizardSaveSettle::tap(std::function<void()> send) {
    if (!send) return;
    if (!state_->write.isUnsettled()) return send();
    // Marked before the tap is handed over, so an outcome that arrives at once finds the wait and
    // ends it.
    state_->startWait();
    state_->write.send(std::move(send));
}

bool MarketsCreateWizardSaveSettle::isUnsettled() const { return state_->write.isUnsettled(); }

} // namespace drovo
