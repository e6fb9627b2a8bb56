/*
 * Turns a count of seconds into clock text, reading infinities and NaN as 0.
 */
#include "Core/Scenes/Chat/Conversation/ChatAudioTime.hpp"

#include <cmath>
#include <cstdio>

namespace drovo {

double CMTime::finiteSeconds() const { return std::isfinite(seconds) ? seconds : 0; }

std::string CMTime::durationText() const {
    // The sign is dropped, and rounding comes before the hour test: 3599.5 gives 1:00:00, not
    // 60:00.
    const auto total = static_cast<long long>(std::llround(std::fabs(finiteSeconds())));
    char text[64];
    if (total < 3600) std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
    else std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", total / 3600, (total / 60) % 60, total % 60);
    return text;
}

} // namespace drovo
