/*
 * Declares a table cell that pairs a player count, in a container of its own, with a description.
 * The count arrives as text with its colour already chosen, so the rule itself is not evaluated
 * here.
 */
#pragma once
// The roster rules overlay's row for the under-age rule's count.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterRulesUnderCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesUnderCell";
    MarketsPlayRosterRulesUnderCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterRulesUnderCellViewModel& model);
    std::shared_ptr<ui::Label> numberOfPlayersLabel;
    std::shared_ptr<ui::View> numberOfPlayersContainer;
    std::shared_ptr<ui::Label> descriptionLabel;
};

} // namespace drovo
