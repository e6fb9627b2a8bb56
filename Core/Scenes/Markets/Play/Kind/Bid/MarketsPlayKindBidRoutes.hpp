#pragma once
// How the bid kinds' models open their next screen (the opening, the raise,
// the offer, the popup after a new one, the flow's end): on the next
// main-queue turn, once the answer that leads there is handled, and only
// while the model lives. Included by .cpp files only.
#include <memory>
#include <utility>

#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo {

// `make(owner)` on the owner's `router` on the next main-queue turn; nothing once the owner is gone.
template <class Owner, class MakeRoute>
void marketsPlayRouteOnMain(std::weak_ptr<Owner> owner, MakeRoute make) {
    dispatch::Queue::main()->async([owner = std::move(owner), make = std::move(make)] {
        if (auto alive = owner.lock()) alive->router.trigger(make(*alive));
    });
}

} // namespace drovo
