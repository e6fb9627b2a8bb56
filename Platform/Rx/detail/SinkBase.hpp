#pragma once
// What a subscription's guard (Sink<T>, in Observable.hpp) does whatever its
// element type: the stopped flag and the upstream subscription it releases
// once, compiled once in the library.
#include <atomic>
#include <memory>
#include <mutex>

#include "Platform/Rx/Disposable.hpp"
#include "RxExport.hpp"

namespace rx::detail {

class RX_EXPORT SinkBase : public Disposable::Impl {
public:
    // Takes ownership of a new sink.
    static std::shared_ptr<SinkBase> own(SinkBase* sink);

    void dispose() override;
    bool isDisposed() const override;

    void setUpstream(Disposable upstream);

protected:
    bool stopped() const { return stopped_.load(std::memory_order_acquire); }
    // Stops the sink; true only for the call that stopped it.
    bool stop() { return !stopped_.exchange(true, std::memory_order_acq_rel); }
    void releaseUpstream();

private:
    std::atomic<bool> stopped_{false};
    std::mutex mutex_;
    bool released_ = false;
    Disposable upstream_;
};

} // namespace rx::detail
