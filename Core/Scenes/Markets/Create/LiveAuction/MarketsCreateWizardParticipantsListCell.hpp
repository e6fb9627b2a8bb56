/*
 * Gives the participants list a row type of its own: layout and `configure` come from the teams'
 * row, and this adds only a name.
 */
#pragma once
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardTeamsListCell.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardParticipantsListCell : public MarketsCreateWizardTeamsListCell {
public:
    // Static, so it can be handed to the base constructor before this object's own members exist.
    static constexpr const char* typeName = "MarketsCreateWizardParticipantsListCell";
    MarketsCreateWizardParticipantsListCell() : MarketsCreateWizardTeamsListCell(typeName) {}
};

} // namespace drovo
