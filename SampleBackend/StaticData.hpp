#pragma once
// The replies outside the main API: the start-up check and its stamps, the
// reference lists the check names, the season's clubs and the live files of
// the current matchday.
#include <optional>
#include <string>

#include <cstdint>
#include "SampleBackend/Season.hpp"

namespace drovo::sample {

// The demo's league sponsor, the one record of "data/sponsor.json": its
// number and the resource a shirt wears it by (the shirt editor's "4_acme").
inline constexpr int demoSponsorId = 4;
inline constexpr const char* demoSponsorResource = "acme";

// The body for a path (without its leading "/") that depends on the season
// and the server's address alone, so one answer serves every request; none
// when it is not one of these.
std::optional<std::string> fixedStaticReply(const Season& season, const std::string& base, const std::string& path);
// The body for a path whose reply moves with the asking program's clock (the
// live files and the probable line-ups); `now` is epoch milliseconds.
std::optional<std::string> clockedStaticReply(const Season& season, const std::string& path, std::int64_t now);

} // namespace drovo::sample
