/*
 * Stops a subscription and releases its upstream at most once, whichever comes first, the upstream
 * handle or the stop.
 */
#include "Platform/Rx/detail/SinkBase.hpp"

namespace rx::detail {

std::shared_ptr<SinkBase> SinkBase::own(SinkBase* sink) { return std::shared_ptr<SinkBase>(sink); }

void SinkBase::dispose() {
    stopped_.store(true, std::memory_order_release);
    releaseUpstream();
}

bool SinkBase::isDisposed() const { return stopped(); }

void SinkBase::setUpstream(Disposable upstream) {
    {
        std::lock_guard lock(mutex_);
        if (!released_) {
            upstream_ = std::move(upstream);
            return;
        }
    }
    // The sink was released before its upstream arrived, as when a source finishes inside
    // subscribe, so the late handle is disposed of here, outside the lock.
    upstream.dispose();
}

void SinkBase::releaseUpstream() {
    Disposable upstream;
    {
        std::lock_guard lock(mutex_);
        if (released_) return;
        released_ = true;
        upstream = std::move(upstream_);
        upstream_ = Disposable();
    }
    upstream.dispose();
}

} // namespace rx::detail
