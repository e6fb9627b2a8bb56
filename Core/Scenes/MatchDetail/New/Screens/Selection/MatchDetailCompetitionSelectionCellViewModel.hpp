/*
 * Carries what one competition row shows: its indent, its icon by competition type, its text, and
 * a loading state that defaults to a constant false.
 */
#pragma once
#include <string>

#include "Core/Model/Competition/Competition.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Rx/Driver.hpp"

namespace drovo {

struct MatchDetailCompetitionSelectionCellViewModel {
    double containerLeadingConstraintConstant = 0;
    bool isleagueLogoHidden = false;
    CompetitionType competitionType = CompetitionType::none;
    std::string itemLabel{};
    rx::Driver<bool> isLoading = rx::Driver<bool>::just(false);
};

} // namespace drovo
