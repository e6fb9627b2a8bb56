#pragma once
// The two listings of the line-up switch engine the switch editor asks, as a
// seam: `tresk()` makes a new engine object for every call and keeps nothing;
// tests put their own in its place to see what is asked.
#include <cstdint>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Tresk/SoccerPlayerTresk.hpp"
#include "Tresk/SwitchBenchwarmersOutput.hpp"

namespace drovo {

class CORE_EXPORT SetLineupSwitchEngine {
public:
    virtual ~SetLineupSwitchEngine() = default;

    virtual tresk::SwitchBenchwarmersOutput classicBenchwarmers(std::int32_t selectedRoleId,
                                                                const std::string& selectedTacticCode,
                                                                const std::vector<std::string>& availableTactics,
                                                                const std::vector<tresk::SoccerPlayerTresk>& bench,
                                                                bool isChangeTacticEnabled) const = 0;
    virtual tresk::SwitchBenchwarmersOutput velandraBenchwarmers(std::int32_t switchFromId, const std::string& selectedTacticCode,
                                                                 const std::vector<tresk::SoccerPlayerTresk>& starters,
                                                                 const std::vector<tresk::SoccerPlayerTresk>& bench,
                                                                 bool isChangeTacticEnabled) const = 0;

    // The library itself, without trace lines.
    static const SetLineupSwitchEngine& tresk();
};

} // namespace drovo
