#pragma once
// One roster row: the player, his averages, and either why he is out or his
// chance of playing on a 96-point bar (`percentage` is the bar's unfilled
// part, not clamped).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class Image;
} // namespace ui

namespace drovo {

struct CORE_EXPORT SetLineupRosterCellViewModel {
    explicit SetLineupRosterCellViewModel(const FormationPlayer& player);
    std::vector<PlayerRole> roles;
    std::int64_t playerId = 0;
    std::string playerImage;
    std::string playerName;
    ui::AttributedString match;
    std::string averageGrade;
    std::string averageFantaGrade;
    bool availabilityContainerisHidden = true;
    bool percentageContainerIsHidden = true;
    std::string playingPercentual;
    ui::Color percentageColor;
    bool benchIconIsHidden = true;
    ui::Color percentageBarColor;
    double percentage = 0;
    std::shared_ptr<ui::Image> availabilityicon;
    std::string unavailableReason;
    ui::Color unavailableLabelColor;
    FormationPlayer player;
};

} // namespace drovo
