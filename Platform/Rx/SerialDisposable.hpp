#pragma once
// Holds one replaceable disposable: setting a new one disposes of the old one;
// once the serial disposable is disposed of, whatever is set is disposed of at once.
#include <memory>

#include "Platform/Rx/Disposable.hpp"

namespace rx {

class RX_EXPORT SerialDisposable {
public:
    SerialDisposable();

    void set(const Disposable& disposable) const;
    Disposable get() const;
    void dispose() const;
    bool isDisposed() const;

    Disposable asDisposable() const;
    operator Disposable() const { return asDisposable(); }

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace rx
