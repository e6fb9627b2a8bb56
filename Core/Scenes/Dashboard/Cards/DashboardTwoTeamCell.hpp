#pragma once
// The team card with both teams: the opponent's badge and name, the versus
// mark, the text under the result and, on a victory card, the winning look
// with its share button (which opens the match-win screen).
#include <memory>
#include <string>

#include "Core/Scenes/Dashboard/Cards/DashboardTeamCell.hpp"
#include "CoreExport.hpp"

namespace ui {
class AnimatedImageView;
class LayoutConstraint;
class TapGestureRecognizer;
} // namespace ui

namespace drovo {

class DashboardDoubleTeamCellViewModel;

class CORE_EXPORT DashboardTwoTeamCell : public DashboardTeamCell {
public:
    static constexpr const char* typeName = "DashboardTwoTeamCell";
    explicit DashboardTwoTeamCell(ui::FromNib nib, ui::Rect frame = {});
    ~DashboardTwoTeamCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> centralPointView;
    std::weak_ptr<ui::View> winningContainer;
    std::weak_ptr<ui::AnimatedImageView> winnerAnimationView;
    std::weak_ptr<ui::ImageView> winnerBackground;
    std::weak_ptr<ui::View> shareButtonView;
    std::weak_ptr<ui::Label> postResultLabel;
    std::weak_ptr<ShirtLogoView> rightShirtLogoView;
    std::weak_ptr<ui::Label> rightTeamNameLabel;
    std::weak_ptr<ui::Label> vsLabel;
    std::weak_ptr<ui::View> dividerView;
    std::shared_ptr<ui::LayoutConstraint> footerViewHeight;
    std::weak_ptr<ui::Label> leftTeamLabel;
    std::weak_ptr<ui::Label> rightTeamLabel;
    std::shared_ptr<ui::TapGestureRecognizer> tapRecognizer;

    using DashboardTeamCell::configure;
    virtual void configure(const DashboardDoubleTeamCellViewModel& viewModel);
    void prepareForReuse() override;

    static void registerLayout();
};

} // namespace drovo
