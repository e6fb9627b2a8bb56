#pragma once
// Work wrapped so that disposing of its handle stops it from running.
#include <utility>

#include "Platform/Rx/Scheduler.hpp"

namespace rx::detail {

inline std::pair<Disposable, Scheduler::Action> cancellable(Scheduler::Action action) {
    auto flag = Disposable::boolean();
    auto run = [flag, action = std::move(action)] {
        if (!flag.isDisposed()) action();
    };
    return {flag, std::move(run)};
}

} // namespace rx::detail
