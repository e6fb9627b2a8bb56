#pragma once
// The routes of the tracking-authorisation flow: the prompt (with who
// started it), the reminder, and the end of the prompt.
#include <optional>

namespace drovo {

// Who started the prompt (`TrackingCoordinator::Origin`).
enum class TrackingOrigin { login, register_, loading };

struct TrackingRoute {
    enum class Kind { main, settings, dismiss };
    Kind kind = Kind::dismiss;
    std::optional<TrackingOrigin> origin; // main

    static TrackingRoute main(TrackingOrigin origin) { return {Kind::main, origin}; }
    static TrackingRoute settings() { return {Kind::settings, std::nullopt}; }
    static TrackingRoute dismiss() { return {Kind::dismiss, std::nullopt}; }
    bool operator==(const TrackingRoute&) const = default;
};

} // namespace drovo
