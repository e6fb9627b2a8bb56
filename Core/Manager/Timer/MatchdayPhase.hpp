#pragma once
// The three phase flags of the current matchday, from the server clock.
namespace drovo {

struct MatchdayPhase {
    // The line-up insertion deadline has passed.
    bool deployEnded = false;
    // The deadline less the league's closing margin has passed.
    bool deployClosed = false;
    // The matchday's live phase has ended.
    bool liveEnded = false;
    bool operator==(const MatchdayPhase&) const = default;
};

} // namespace drovo
