#pragma once
// A two-way property of a control: read as a stream (the value at
// subscription, then the value after each of the given control events) and
// written through a binder (on the main queue). The control is held weakly
// both ways: the stream ends when it is gone, writes are dropped.
#include <functional>
#include <memory>

#include "Platform/Rx/Binder.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Reactive.hpp"

namespace ui::reactive {

template <class T>
class ControlProperty {
public:
    using Element = T;
    ControlProperty(rx::Observable<T> values, rx::Binder<T> writer) : values_(std::move(values)), writer_(std::move(writer)) {}

    rx::Observable<T> asObservable() const { return values_; }
    rx::Disposable subscribe(std::function<void(const T&)> onNext) const { return values_.subscribe(std::move(onNext)); }
    template <class Target>
    rx::Disposable bind(const Target& target) const {
        return values_.bind(target);
    }

    // Writing: a stream bound to the property sets the control's value.
    void onNext(const T& value) const { writer_.onNext(value); }
    rx::Observer<T> asObserver() const { return writer_.asObserver(); }

private:
    rx::Observable<T> values_;
    rx::Binder<T> writer_;
};

template <class T, class C>
ControlProperty<T> controlProperty(const std::shared_ptr<C>& control, unsigned events, std::function<T(C&)> read,
                                   std::function<void(C&, const T&)> write) {
    std::weak_ptr<C> weak = control;
    auto values = rx::Observable<T>::deferred([weak, events, read]() {
        auto c = weak.lock();
        if (!c) return rx::Observable<T>::empty();
        return controlEvent(c, events)
            .compactMap([weak, read](const rx::Void&) -> std::optional<T> {
                if (auto current = weak.lock()) return read(*current);
                return std::nullopt;
            })
            .startWith(read(*c));
    });
    return {values, rx::Binder<T>(control, std::move(write))};
}

} // namespace ui::reactive
