#pragma once
// A publish subject that never ends: it only accepts values. Copies share one
// relay. accept is safe from any thread; a value accepted from inside an
// observer is delivered after the current one, in order.
#include "Platform/Rx/detail/SubjectHandle.hpp"

namespace rx {

template <class T>
class PublishRelay : public detail::SubjectHandle<T, false> {
public:
    PublishRelay() : detail::SubjectHandle<T, false>(0, false) {}
};

} // namespace rx
