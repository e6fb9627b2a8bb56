/*
 * Answers the switch editor's two bench queries by forwarding them to the Tresk library. One
 * adapter without state serves every caller of tresk(), while each query builds its own library
 * object.
 */
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchEngine.hpp"

#include "Tresk/TreskSwitch.hpp"

namespace drovo {

namespace {

class TreskLineupSwitchEngine final : public SetLineupSwitchEngine {
public:
    tresk::SwitchBenchwarmersOutput classicBenchwarmers(std::int32_t selectedRoleId, const std::string& selectedTacticCode,
                                                        const std::vector<std::string>& availableTactics,
                                                        const std::vector<tresk::SoccerPlayerTresk>& bench,
                                                        bool isChangeTacticEnabled) const override {
        // The final false is fixed here and in the other query; the interface gives callers no way
        // to change it.
        return tresk::TreskSwitch().getAvailableSoccerPlayersInClassicMode(selectedRoleId, selectedTacticCode, availableTactics,
                                                                           bench, isChangeTacticEnabled, false);
    }
    tresk::SwitchBenchwarmersOutput velandraBenchwarmers(std::int32_t switchFromId, const std::string& selectedTacticCode,
                                                         const std::vector<tresk::SoccerPlayerTresk>& starters,
                                                         const std::vector<tresk::SoccerPlayerTresk>& bench,
                                                         bool isChangeTacticEnabled) const override {
        return tresk::TreskSwitch().getAvailableSoccerPlayersInVelandraMode(switchFromId, selectedTacticCode, starters, bench,
                                                                            isChangeTacticEnabled, false);
    }
};

} // namespace

const SetLineupSwitchEngine& SetLineupSwitchEngine::tresk() {
    // Built on the first call, with initialization that is safe across threads, and kept until the
    // program ends, so callers may hold on to the reference.
    static const TreskLineupSwitchEngine engine;
    return engine;
}

} // namespace drovo
