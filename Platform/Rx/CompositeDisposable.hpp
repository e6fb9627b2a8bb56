#pragma once
// A group of disposables disposed of together. A disposable added after the
// group was disposed of is disposed of at once.
#include <memory>

#include "Platform/Rx/Disposable.hpp"

namespace rx {

class RX_EXPORT CompositeDisposable {
public:
    CompositeDisposable();

    void add(const Disposable& disposable) const;
    void dispose() const;
    bool isDisposed() const;
    // Number of disposables held (zero once disposed of).
    std::size_t count() const;

    Disposable asDisposable() const;
    operator Disposable() const { return asDisposable(); }

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace rx
