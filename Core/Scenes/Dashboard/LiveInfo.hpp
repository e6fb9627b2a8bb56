#pragma once
// The live phase of a matchday as the dashboard's team cards follow it.
namespace drovo {

struct LiveInfo {
    bool isLive = false;
    bool isWaitingForLive = false;
    bool liveEnded = false;
    bool operator==(const LiveInfo&) const = default;
};

} // namespace drovo
