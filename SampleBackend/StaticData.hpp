#pragma once
// The replies outside the main API: the start-up check and its stamps, the
// reference lists the check names, the season's clubs and the live files of
// the current matchday.
#include <optional>
#include <string>

#include "SampleBackend/Season.hpp"
#include <cstdint>

namespace drovo::sample {

// The body for a path (without its leading "/"), none when it is not one of
// these; `now` (epoch milliseconds) is how far the live matches have gone.
std::optional<std::string> staticReply(const Season& season, const std::string& base, const std::string& path,
                                       std::int64_t now);

} // namespace drovo::sample
