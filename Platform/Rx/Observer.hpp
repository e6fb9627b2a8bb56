#pragma once
// The receiving end of a stream: next values, then at most one error or
// completed event. Copies share one receiver.
#include <memory>
#include <utility>

#include "Platform/Foundation/Error.hpp"

namespace rx {

// Element of streams that carry no value (taps, triggers).
struct Void {
    bool operator==(const Void&) const = default;
};

template <class T>
class ObserverBase {
public:
    virtual ~ObserverBase() = default;
    virtual void onNext(const T& value) = 0;
    virtual void onError(const fnd::Error& error) = 0;
    virtual void onCompleted() = 0;
    // True once nothing more will be delivered; lets synchronous sources stop early.
    virtual bool isStopped() const { return false; }
};

namespace detail {
template <class T, class N, class E, class C>
class LambdaObserver final : public ObserverBase<T> {
public:
    LambdaObserver(N n, E e, C c) : next_(std::move(n)), error_(std::move(e)), completed_(std::move(c)) {}
    void onNext(const T& value) override { next_(value); }
    void onError(const fnd::Error& error) override { error_(error); }
    void onCompleted() override { completed_(); }

private:
    N next_;
    E error_;
    C completed_;
};
} // namespace detail

template <class T>
class Observer {
public:
    using Element = T;

    Observer() = default;
    explicit Observer(std::shared_ptr<ObserverBase<T>> impl) : impl_(std::move(impl)) {}

    // An observer from three callables (next, error, completed).
    template <class N, class E, class C>
    static Observer make(N next, E error, C completed) {
        // Owned through the base pointer: one control-block type per element type, not one per lambda.
        ObserverBase<T>* impl = new detail::LambdaObserver<T, N, E, C>(std::move(next), std::move(error), std::move(completed));
        return Observer(std::shared_ptr<ObserverBase<T>>(impl));
    }

    void onNext(const T& value) const { impl_->onNext(value); }
    void onError(const fnd::Error& error) const { impl_->onError(error); }
    void onCompleted() const { impl_->onCompleted(); }
    bool isStopped() const { return impl_->isStopped(); }
    explicit operator bool() const { return impl_ != nullptr; }

    const std::shared_ptr<ObserverBase<T>>& impl() const { return impl_; }

private:
    std::shared_ptr<ObserverBase<T>> impl_;
};

} // namespace rx
