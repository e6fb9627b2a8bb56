#pragma once
// The winner card of a competition that names its winner: competition, team,
// managers (joined with " & "), logo and shirt with an animation, and a share
// button whose tap renders a clean copy of the card (no share button, the
// application's logo shown) for the dashboard's share flow. A competition
// name too wide for the card reads "CAMPIONE".
#include <memory>
#include <string>

#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "Core/Scenes/Dashboard/Cards/Season/DashboardCompetitionWinCellViewModel.hpp"
#include "Core/Scenes/Dashboard/MatchWin/DashboardMatchWinViewModel.hpp"

namespace ui {
class Button;
class ImageView;
class Label;
} // namespace ui

namespace drovo {

class ShirtLogoView;

class CORE_EXPORT DashboardCompetitionWinCell : public AnimatableDashboardCell {
public:
    static constexpr const char* typeName = "DashboardCompetitionWinCell";
    using AnimatableDashboardCell::AnimatableDashboardCell;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> competitionNameLabel;
    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Label> managerNameLabel;
    std::weak_ptr<ui::Button> shareButton;
    std::weak_ptr<ShirtLogoView> shirtLogoView;
    std::weak_ptr<ui::View> competitionLabelContainer;
    std::weak_ptr<ui::ImageView> logoImage;

    virtual void configure(const DashboardCompetitionWinCellViewModel& viewModel);
    virtual DashboardShareImage shareImage(const DashboardCompetitionWinCellViewModel& viewModel);
    void layoutSubviews() override;

    static void registerLayout();
};

} // namespace drovo
