/*
 * Formats a single team's points and returns header copies carrying them.
 */
#include "Core/Scenes/MatchDetail/MatchDetailSingleTeamHeaderViewModel.hpp"

#include "Core/Helper/Text/PointsText.hpp"

namespace drovo {

// The namespace qualifier is needed: unqualified, the name would find this method and call itself
// endlessly.
std::string MatchDetailSingleTeamHeaderViewModel::pointsText(double value) { return drovo::pointsText(value); }

// The original header stays unchanged; callers must use the returned copy.
MatchDetailSingleTeamHeaderViewModel MatchDetailSingleTeamHeaderViewModel::withPoints(double value) const {
    auto copy = *this;
    copy.points = pointsText(value);
    return copy;
}

} // namespace drovo
