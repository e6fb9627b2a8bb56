/*
 * Tests the full value first, since fmod would make it 0; 90 degrees give 25, then 0.25.
 */
#include "Core/Scenes/Bet/BetTimerRing.hpp"

#include <cmath>

namespace drovo {

double betRingPercentage(double angle) { return angle == 360 ? 100 : std::fmod(angle, 360) / 360 * 100; }

double betRingStrokeEnd(double percentage) { return percentage == 100 ? 1 : std::fmod(percentage, 100) / 100; }

} // namespace drovo
