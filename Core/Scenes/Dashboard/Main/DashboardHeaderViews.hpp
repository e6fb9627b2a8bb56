/*
 * Declares the header views as thin shells around subviews that are built once and refilled for
 * each model. The two team headers derive from one base, which offers them a protected step to
 * build the shared views and another to fill them from a view model, and each adds its own public
 * configure. The news and empty headers derive directly from the reusable view. Subviews are
 * referenced weakly, while constraints and the tap recognizer are held strongly. Subscriptions
 * collect in a dispose bag, so configuring and preparing for reuse have to be understood together.
 */
#pragma once
// The dashboard's section headers: the user's team header in its phone
// layout (flags in the shirt's colours, a looping animation) and its tablet
// layout (manager name, cart icon, margins that follow the orientation), the
// news header with its show-all button, and the empty header of the other
// sections. Headers only forward taps into their model's relays.
#include <memory>
#include <string>

#include "Core/Scenes/Dashboard/Cards/DashboardCell.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace ui {
class AnimationView;
class Button;
class ImageView;
class Label;
class LayoutConstraint;
class TapGestureRecognizer;
} // namespace ui

namespace pictoran {
class DownloadableImageView;
}

namespace drovo {

class GradientView;
struct DashboardHeaderViewModel;
struct DashboardNewsHeaderViewModel;

// The parts both team headers share.
class CORE_EXPORT DashboardTeamHeaderBase : public ui::CollectionReusableView {
public:
    DashboardTeamHeaderBase();
    ~DashboardTeamHeaderBase() override;

    // Weak pointers do not keep these views alive, so each use has to lock the pointer and cope
    // with an empty result.
    std::weak_ptr<pictoran::DownloadableImageView> shirtImageView;
    std::weak_ptr<ui::Label> standingsLabel;
    std::weak_ptr<ui::Label> gamesLabel;
    std::weak_ptr<ui::Label> standingsPointsLabel;
    std::weak_ptr<ui::Label> totalPointsLabel;
    std::weak_ptr<ui::Label> teamNameLabel;
    std::weak_ptr<ui::Button> settingsButton;
    std::weak_ptr<ui::Button> shareButton;
    std::weak_ptr<ui::Button> buyShirtButton;
    std::weak_ptr<ui::View> statsContainer;
    std::weak_ptr<GradientView> gradientView;
    std::weak_ptr<ui::Label> competitionLabel;
    std::weak_ptr<ui::ImageView> competitionsArrowView;
    std::weak_ptr<ui::View> competitionView;
    // Held strongly, so the recognizer lives at least as long as the header.
    std::shared_ptr<ui::TapGestureRecognizer> tapGestureRecognizer;
    // Hands out the bag itself, not a copy, so a subscription added by a caller shares its
    // lifetime with the others in it.
    rx::DisposeBag& disposeBag() { return disposeBag_; }

    void prepareForReuse() override;

protected:
    // Builds the shared views; `name` prefixes their identifiers.
    void build(const std::string& name, double width, double height);
    // Texts, shirt, stats labels and the four bindings.
    void fill(const DashboardHeaderViewModel& viewModel);

private:
    rx::DisposeBag disposeBag_;
};

// The second base lets code that knows just the animatable interface start the animation. Because
// prepareForReuse is overridden again here, the base version runs only if the override calls it.
class CORE_EXPORT DashboardLegaHeaderView : public DashboardTeamHeaderBase, public DashboardAnimatableCell {
public:
    // Static, so the name is available without an instance; className returns the same constant
    // for a view held through its base.
    static constexpr const char* typeName = "DashboardLegaHeaderView";
    DashboardLegaHeaderView();
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::LayoutConstraint> bottomSpacerHeightConstraint;
    std::shared_ptr<ui::LayoutConstraint> competitionViewHeightConstraint;
    std::shared_ptr<ui::LayoutConstraint> logosBottomConstraint;
    std::shared_ptr<ui::LayoutConstraint> shirtCenterYConstraintNoCompetition;
    std::shared_ptr<ui::LayoutConstraint> shirtCenterYConstraintWithCompetition;
    std::weak_ptr<ui::View> topSpacerView;
    std::weak_ptr<ui::ImageView> flagsImageView;
    std::weak_ptr<ui::AnimationView> animationView;

    void configure(const DashboardHeaderViewModel& viewModel);
    void playAnimation() override;
    void prepareForReuse() override;
};

// Does not override prepareForReuse, so the shared version is what runs on reuse, and content
// added here, such as the manager name, has to be set again by configure.
class CORE_EXPORT DashboardHeaderView : public DashboardTeamHeaderBase {
public:
    static constexpr const char* typeName = "DashboardHeaderView";
    DashboardHeaderView();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> managerNameLabel;
    std::weak_ptr<ui::View> roundedSeparator;
    std::weak_ptr<ui::ImageView> cartImage;
    std::shared_ptr<ui::LayoutConstraint> bottomShirtConstraint;
    std::shared_ptr<ui::LayoutConstraint> shirtLeadingConstraint;
    std::shared_ptr<ui::LayoutConstraint> statsTrailingContainer;
    std::shared_ptr<ui::LayoutConstraint> buttonsBottomConstraint;
    double bottomShirtConstraintValue = 40;

    void configure(const DashboardHeaderViewModel& viewModel);
    void layoutSubviews() override;
};

class CORE_EXPORT DashboardNewsHeaderView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "DashboardNewsHeaderView";
    DashboardNewsHeaderView();
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::Label> titleLabel;
    std::weak_ptr<ui::Button> showAllButton;

    void configure(const DashboardNewsHeaderViewModel& viewModel);
    void prepareForReuse() override;

private:
    // A bag of its own, since this header does not inherit the one in the team header base.
    rx::DisposeBag disposeBag_;
};

// Adds nothing to its base but a distinct class name.
class CORE_EXPORT DashboardEmptyHeaderView : public ui::CollectionReusableView {
public:
    static constexpr const char* typeName = "DashboardEmptyHeaderView";
    std::string className() const override { return typeName; }
};

} // namespace drovo
