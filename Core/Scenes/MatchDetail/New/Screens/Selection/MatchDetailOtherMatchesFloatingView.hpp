#pragma once
// The floating other-matches button of the live tabs: a blue capsule with the
// league logo in a white square and the "otherMatchs" text. While the tab's
// list scrolls the text goes at once and the capsule shrinks to the logo
// (50 points) in 0.2 seconds; it grows back when the scrolling stops. The tab
// attaches the tap. Each binding keeps its subscription for the view's life.
#include <memory>
#include <string>

#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailOtherMatchesFloatingViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/UI/View.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace rx {
class DisposeBag;
}
namespace ui {
class LayoutConstraint;
class StackView;
} // namespace ui

namespace drovo {

class LabelLarge;

class CORE_EXPORT MatchDetailOtherMatchesFloatingView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailOtherMatchesFloatingView";
    static constexpr double collapsedWidth = 50;
    static constexpr double animationDuration = 0.2;

    explicit MatchDetailOtherMatchesFloatingView(ui::Rect frame = {});
    explicit MatchDetailOtherMatchesFloatingView(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailOtherMatchesFloatingView() override;
    std::string className() const override { return typeName; }

    void configure(const MatchDetailOtherMatchesFloatingViewModel& model);

    const std::shared_ptr<ui::View> squaredBackgroundView;
    const std::shared_ptr<pictoran::DownloadableImageView> leagueLogoImageView;
    const std::shared_ptr<LabelLarge> leagueNameLabel;
    const std::shared_ptr<ui::StackView> horizontalStackView;
    const std::shared_ptr<ui::View> containerView;
    std::shared_ptr<ui::LayoutConstraint> widthConstraint;
    std::shared_ptr<ui::LayoutConstraint> horizontalStackViewTrailing;

private:
    void build();
    void follow(bool scrolling);
    // The capsule's width with the text shown.
    double expandedWidth() const;
    std::unique_ptr<rx::DisposeBag> disposeBag_;
};

} // namespace drovo
