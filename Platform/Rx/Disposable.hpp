#pragma once
// A handle that ends a subscription or cancels scheduled work. Copies share
// one state: disposing any copy disposes them all. Disposing twice is harmless.
#include <functional>
#include <memory>

#include "RxExport.hpp"

namespace rx {

class DisposeBag;

class RX_EXPORT Disposable {
public:
    // What a disposable does when disposed of; implemented by sinks and helpers.
    class Impl {
    public:
        virtual ~Impl();
        virtual void dispose() = 0;
        virtual bool isDisposed() const = 0;
    };

    // The inert disposable: holds nothing, does nothing.
    Disposable() = default;
    explicit Disposable(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

    // Runs the action once, on the first dispose.
    static Disposable create(std::function<void()> action);
    // A disposable that only records that it was disposed of.
    static Disposable boolean();
    static Disposable empty() { return Disposable(); }

    void dispose() const {
        if (impl_) impl_->dispose();
    }
    // Always false for the inert disposable.
    bool isDisposed() const { return impl_ && impl_->isDisposed(); }
    // Hands the disposable to the bag, which disposes of it when the bag goes.
    void disposed(DisposeBag& bag) const;

    const std::shared_ptr<Impl>& impl() const { return impl_; }

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace rx
