#pragma once
// The player card's collapsible header (photo, name, club, age, foot,
// height, quotation, role badges) and its role badges view. Built in code;
// identifiers "PlayerDetail.<outlet>" ("PlayerDetail.name" is the name).
#include <memory>
#include <optional>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/View/Components/Shapes/GradientView.hpp"

namespace ui {
class Label;
class LayoutConstraint;
class StackView;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class RoundedLabel;
struct PlayerDetailHeaderViewModel;

// One classic badge, or up to three finer-role badges in a stack that
// overlap by a tenth of the view's width.
class CORE_EXPORT PlayerDetailRolesView : public ui::View {
public:
    explicit PlayerDetailRolesView(ui::Rect frame = {});
    ~PlayerDetailRolesView() override;
    std::string className() const override { return "PlayerDetailRolesView"; }

    std::shared_ptr<ui::LayoutConstraint> stackViewTopConstraint;
    std::shared_ptr<ui::LayoutConstraint> stackViewBottomConstraint;
    std::shared_ptr<RoundedLabel> classicRoleLabel;
    std::shared_ptr<ui::StackView> stackView;
    std::vector<std::shared_ptr<RoundedLabel>> velandraRoleLabels;

    // A classic role hides the finer badges; no role at all changes nothing.
    void configure(std::optional<PlayerRole> classicRole, const std::vector<PlayerRole>& velandraRoles);
    // Badge fonts Lato-Black min(width / 2, 15), stack spacing -width / 10.
    void layoutSubviews() override;
};

class CORE_EXPORT PlayerDetailHeaderView : public GradientView {
public:
    explicit PlayerDetailHeaderView(ui::Rect frame = {});
    ~PlayerDetailHeaderView() override;
    std::string className() const override { return "PlayerDetailHeaderView"; }

    std::shared_ptr<ui::Label> ageLabel, footLabel, heightLabel, quotationLabel, nameLabel, teamLabel;
    std::shared_ptr<pictoran::DownloadableImageView> playerImage;
    std::shared_ptr<PlayerDetailRolesView> rolesView;
    // Fade out while the header collapses; those tagged 1 fade twice as early.
    std::vector<std::shared_ptr<ui::View>> hidingAnimationViews;

    void bind(const PlayerDetailHeaderViewModel& model);
    // p from 0 (open) to 1 (collapsed): name font 30 → 18, gradient stops [0, 1 + 1.8p], fading views.
    void applyCollapseProgress(double progress);
};

} // namespace drovo
