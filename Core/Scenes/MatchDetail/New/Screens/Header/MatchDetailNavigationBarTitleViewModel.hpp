/*
 * Plain data for the title: league logo, league name and competition name, all empty by default.
 */
#pragma once
#include <optional>
#include <string>

#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace drovo {

struct MatchDetailNavigationBarTitleViewModel {
    std::optional<fnd::URL> leagueLogoURL{};
    std::string leagueName{};
    std::string competitionName{};
};

} // namespace drovo
