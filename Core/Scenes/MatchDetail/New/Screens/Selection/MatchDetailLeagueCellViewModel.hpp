/*
 * Carries what one league row shows; the logo address may be absent, and the loading state
 * defaults to a constant false.
 */
#pragma once
#include <optional>
#include <string>

#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Driver.hpp"

namespace drovo {

struct MatchDetailLeagueCellViewModel {
    double containerLeadingConstraintConstant = 0;
    bool isleagueLogoHidden = false;
    std::optional<fnd::URL> leagueLogoURL{};
    std::string itemLabel{};
    rx::Driver<bool> isLoading = rx::Driver<bool>::just(false);
};

} // namespace drovo
