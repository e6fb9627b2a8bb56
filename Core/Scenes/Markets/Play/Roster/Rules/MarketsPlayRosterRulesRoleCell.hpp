/*
 * Declares the table cell for a role row. configure takes a view model whose texts, colours and
 * hidden flags are already decided, so no roster rule is worked out here. The auction container,
 * the rules container and the separator each have a flag in that model, and all three default to
 * hidden.
 */
#pragma once
// The roster rules overlay's row for a role's count of players against its rule.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/Rules/MarketsPlayRosterRules.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterRulesRoleCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayRosterRulesRoleCell";
    MarketsPlayRosterRulesRoleCell();
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayRosterRulesRoleCellViewModel& model);
    std::shared_ptr<ui::View> currentPlayersContainer;
    std::shared_ptr<ui::Label> currentPlayersLabel;
    std::shared_ptr<ui::Label> roleLabel;
    std::shared_ptr<ui::View> playersInAuctionContainer;
    std::shared_ptr<ui::Label> playersInAuctionLabel;
    std::shared_ptr<ui::View> rulesContainer;
    std::shared_ptr<ui::Label> rulesLabel;
    std::shared_ptr<ui::View> separator;
};

} // namespace drovo
