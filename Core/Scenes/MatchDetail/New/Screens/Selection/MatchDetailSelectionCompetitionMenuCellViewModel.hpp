/*
 * Holds the plain values of one menu row; by default the check is hidden, the logo is visible at
 * width 20 and the competition type is none.
 */
#pragma once
#include <cstdint>
#include <string>

#include "Core/Model/Competition/Competition.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MatchDetailSelectionCompetitionMenuCellViewModel {
    std::string itemName{};
    bool isCheckHidden = true;
    ui::Color backgroundColor = ui::Color::clear();
    CompetitionType competitionType = CompetitionType::none;
    bool isLogoHidden = false;
    bool isLeague = false;
    std::int64_t id = 0;
    double logoWidth = 20;
};

} // namespace drovo
