/*
 * Declares a table cell with one label, filled through configure from a model that holds one
 * finished string, so the cap's wording and figures are settled before they reach the row.
 */
#pragma once
// The roster rules overlay's row for the team cap.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterRulesTeamCapCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesTeamCapCell";
    MarketsPlayRosterRulesTeamCapCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterRulesTeamCapCellViewModel& model);
    std::shared_ptr<ui::Label> descriptionLabel;
};

} // namespace drovo
