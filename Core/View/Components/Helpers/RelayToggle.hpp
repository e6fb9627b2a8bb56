#pragma once
// Switches one member of a set held by a relay: removed when present,
// inserted otherwise; the new set is published either way.
#include <set>

#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

template <class T>
void toggle(const rx::BehaviorRelay<std::set<T>>& relay, const T& element) {
    auto values = relay.value();
    if (!values.erase(element)) values.insert(element);
    relay.accept(values);
}

} // namespace drovo
