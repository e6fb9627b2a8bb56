#pragma once
// The team card's view: header, team, main button, countdown, result and
// footer, bound to a DashboardTeamCellViewModel until the card is reused.
#include <memory>

#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

struct DashboardTeamCellViewModel;
class LiveIndicatorView;
class ShirtLogoView;

class CORE_EXPORT DashboardTeamCell : public DashboardCell {
public:
    static constexpr const char* typeName = "DashboardTeamCell";
    using DashboardCell::DashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Button> actionButton;
    std::weak_ptr<ui::View> actionContainer;
    std::weak_ptr<ui::ImageView> calculatorIcon;
    std::weak_ptr<ui::View> footerView;
    std::weak_ptr<ui::Button> footerButton;
    std::weak_ptr<ui::Label> headerLeftLabel;
    std::weak_ptr<ui::Label> headerRightLabel;
    std::weak_ptr<ui::View> headerView;
    std::weak_ptr<ShirtLogoView> leftShirtLogoView;
    std::weak_ptr<ui::Label> leftTeamNameLabel;
    std::weak_ptr<LiveIndicatorView> liveIndicatorView;
    std::weak_ptr<ui::Label> pointsLabel;
    std::weak_ptr<ui::View> resultContainer;
    std::weak_ptr<ui::Label> resultLabel;
    std::weak_ptr<ui::View> taskContainer;
    std::weak_ptr<ui::ImageView> taskImageView;
    std::weak_ptr<ui::Label> taskLabel;
    std::weak_ptr<ui::View> timerContainer;
    std::weak_ptr<ui::Label> timerLabel;

    virtual void configure(const DashboardTeamCellViewModel& viewModel);
    void prepareForReuse() override;

    static void registerLayout();

protected:
    // The rows' distance to the card's bottom (8 points under the last row).
    std::shared_ptr<ui::LayoutConstraint> rowsBottomConstraint;
    // Builds the shared views of a team card into `cell` (the two-team card
    // adds its own); answers the footer's height constraint.
    static std::shared_ptr<ui::LayoutConstraint> buildTeamCard(DashboardTeamCell& cell, const std::string& name);
};

} // namespace drovo
