#pragma once
// A hot stream that replays up to bufferSize of its latest values to every new
// observer, then its terminal event if it has ended. Copies share one subject.
#include <limits>

#include "Platform/Rx/detail/SubjectHandle.hpp"

namespace rx {

template <class T>
class ReplaySubject : public detail::SubjectHandle<T, true> {
public:
    static ReplaySubject create(std::size_t bufferSize) { return ReplaySubject(bufferSize); }
    static ReplaySubject createUnbounded() { return ReplaySubject(std::numeric_limits<std::size_t>::max()); }

private:
    explicit ReplaySubject(std::size_t bufferSize) : detail::SubjectHandle<T, true>(bufferSize, true) {}
};

} // namespace rx
