#pragma once
// A team's row in the rosters' list.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCells.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsList.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The movements' team row with the roster's state after the texts.
class CORE_EXPORT MarketsPlayRosterTeamsListCell : public MarketsPlayTeamsSearchCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterTeamsListCell";
    MarketsPlayRosterTeamsListCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterTeamsListCellViewModel& model);

    std::shared_ptr<ui::View> rosterStateContainer;
    std::shared_ptr<ui::Label> rosterStateLabel;
};

} // namespace drovo
