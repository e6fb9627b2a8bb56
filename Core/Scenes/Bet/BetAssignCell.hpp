#pragma once
// One match of the coupon: the two teams with their badges and the three
// sign buttons ("1" the left team wins, "X", "2" the right team wins). A tap
// selects that sign and unselects the others; a tap on the selected sign
// clears it, so the buttons always show the row's sign. Its layout is the
// file "BetAssignCell".
#include <functional>
#include <memory>
#include <string>

#include "Core/Scenes/Bet/BetCase.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace ui {
class Label;
}

namespace drovo {

class BetAssignCell;
class BetRoundedRadiusButton;
class RLM_Calendario_Incontri_Incontri;
class ShirtLogoImageView;

class BetAssignCellDelegate {
public:
    virtual ~BetAssignCellDelegate() = default;
    virtual void betAssignCell(BetAssignCell& cell, BetCase sign) = 0;
};

class CORE_EXPORT BetAssignCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "BetAssignCell";
    explicit BetAssignCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> containerView;
    std::weak_ptr<ui::Label> leftTeamLabel;
    std::weak_ptr<ui::Label> rightTeamLabel;
    std::weak_ptr<ShirtLogoImageView> leftTeamShirtView;
    std::weak_ptr<ShirtLogoImageView> rightTeamShirtView;
    std::weak_ptr<BetRoundedRadiusButton> firstTeamAssignButton;
    std::weak_ptr<BetRoundedRadiusButton> secondTeamAssignButton;
    std::weak_ptr<BetRoundedRadiusButton> xAssignButton;
    std::weak_ptr<BetAssignCellDelegate> delegate;

    // The one action of the three buttons, made on first use.
    const std::function<void(BetRoundedRadiusButton&)>& buttonsAction();

    // The stored teams of the match (a team not stored leaves its side as it
    // is), then the sign's button selected and the others not.
    void configure(const RLM_Calendario_Incontri_Incontri& match, BetCase sign);
    void awakeFromNib() override;
    void prepareForReuse() override;

    static void registerLayout();

private:
    std::function<void(BetRoundedRadiusButton&)> buttonsAction_;
};

} // namespace drovo
