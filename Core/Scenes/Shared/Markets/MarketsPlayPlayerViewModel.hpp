#pragma once
// The player badge of the market screens: the photo on a tinted disc with up
// to three role badges (Velandra leagues; one in classic leagues), and the
// under badge of a young player ("U" and the market's age limit).
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"

#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayer;
struct MarketsPlayGenericFreeAgent;

struct CORE_EXPORT MarketsPlayPlayerViewModel {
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

    MarketsPlayPlayerViewModel(const MarketsPlayer& player, bool isVelandra, ui::Color imageContainerColor);
    MarketsPlayPlayerViewModel(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra, ui::Color imageContainerColor);
    // Any player by his identifier, photo and the roles of both systems.
    MarketsPlayPlayerViewModel(std::int64_t id, std::string imageURL, const std::vector<PlayerRole>& classicRoles,
                               const std::vector<PlayerRole>& velandraRoles, bool isVelandra, ui::Color imageContainerColor);
    bool operator==(const MarketsPlayPlayerViewModel&) const = default;

    // "onSurface" resolved for light at alpha 0.05, the disc most screens use.
    static ui::Color defaultImageContainerColor();
};

} // namespace drovo
