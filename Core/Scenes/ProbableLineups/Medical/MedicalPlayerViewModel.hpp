#pragma once
// The picture's disc and up to three role badges (the second and third only in Velandra leagues).
#include <cstdint>
#include <string>

#include "Core/Scenes/Shared/Players/Player.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MedicalPlayerViewModel {
    std::int64_t id = 0;
    std::string imageURL;
    ui::Color playerImageContainerColor;
    ui::Color firstRoleContainerColor;
    bool isFirstRoleContainerHidden = false;
    std::string firstRoleText;
    bool isSecondRoleContainerHidden = true;
    ui::Color secondRoleContainerColor;
    std::string secondRoleText;
    bool isThirdRoleContainerHidden = true;
    ui::Color thirdRoleContainerColor;
    std::string thirdRoleText;

    MedicalPlayerViewModel(const Player& player, bool isVelandra);
    bool operator==(const MedicalPlayerViewModel&) const = default;
};

} // namespace drovo
