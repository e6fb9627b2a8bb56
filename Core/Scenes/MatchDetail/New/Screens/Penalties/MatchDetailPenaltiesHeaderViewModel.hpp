/*
 * Plain header content filled by the sections use case; a logo without a usable URL is an empty
 * optional.
 */
#pragma once
#include <optional>
#include <string>

#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct MatchDetailPenaltiesHeaderViewModel {
    std::optional<fnd::URL> homeTeamLogoURL;
    std::string homeTeamName;
    std::optional<fnd::URL> awayTeamLogoURL;
    std::string awayTeamName;
    std::string resultText;
    std::string postResultText;
};

} // namespace drovo
