#pragma once
// A copy of a stream value behind a common base, so the library's queues and
// buffers (subjects, observeOn) are compiled once, not once per element type.
#include "RxExport.hpp"

namespace rx::detail {

class RX_EXPORT AnyValue {
public:
    virtual ~AnyValue();
    virtual const void* get() const = 0;
};

template <class T>
struct Boxed final : AnyValue {
    explicit Boxed(const T& v) : value(v) {}
    const void* get() const override { return &value; }
    T value;
};

} // namespace rx::detail
