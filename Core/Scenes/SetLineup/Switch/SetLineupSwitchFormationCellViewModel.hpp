#pragma once
// One formation of the switch strip: the chosen one filled ("primary", text
// "onPrimary", check shown), the others outlined ("outline"); the text dashed.
#include <string>

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT SetLineupSwitchFormationCellViewModel {
    SetLineupSwitchFormationCellViewModel(std::string formation, bool isSelected);
    ui::Color containerColor;
    ui::Color borderColor;
    bool isCheckHidden = true;
    ui::Color textColor;
    std::string text;
    std::string formation;
    bool isSelected = false;
    bool operator==(const SetLineupSwitchFormationCellViewModel&) const = default;
};

} // namespace drovo
