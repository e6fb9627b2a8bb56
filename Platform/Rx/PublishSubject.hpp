#pragma once
// A hot stream that sends what it receives to the observers subscribed at the
// time. Copies share one subject. Safe to feed from any thread.
#include "Platform/Rx/detail/SubjectHandle.hpp"

namespace rx {

template <class T>
class PublishSubject : public detail::SubjectHandle<T, true> {
public:
    PublishSubject() : detail::SubjectHandle<T, true>(0, false) {}
};

} // namespace rx
