#pragma once
// The base of every dashboard card: a collection cell loaded from the layout
// file named after its class, whose bindings live in a bag that reuse
// replaces. A card whose content changes height asks the dashboard's layout
// for a new pass; animatable cards load and play a vector animation, never
// on the sample cards kept only for measuring.
#include <memory>
#include <string>

#include "Core/ViewControllers/Base/BaseXIBCollectionCell.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"

namespace ui {
class AnimationView;
enum class AnimationLoopMode;
} // namespace ui

namespace drovo {

class DashboardFlowLayout;

// The width the cards' layout files are drawn at; a card given another
// column width follows it through its parts' autoresizing masks.
inline constexpr double dashboardCardLayoutWidth = 358;

// Gives every frame-placed part under `holder` (that has no mask yet) the
// mask that keeps its place when the holder's width changes: parts spanning
// their holder or half of it stretch (and grow with its height when they fill
// it), centred ones stay centred, parts at the trailing side keep their
// trailing margin, the others keep their leading margin; parts nearer the
// bottom keep their bottom margin.
CORE_EXPORT void dashboardPartsFollowWidth(ui::View& holder);

// Cells and headers that run an animation when the dashboard comes on screen.
class CORE_EXPORT DashboardAnimatableCell {
public:
    virtual ~DashboardAnimatableCell() = default;
    virtual void playAnimation() = 0;
};

class CORE_EXPORT DashboardCell : public BaseXIBCollectionCell {
public:
    explicit DashboardCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBCollectionCell(nib, frame) {}

    // The card's visible body, whose height is watched.
    std::weak_ptr<ui::View> containerView;
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    rx::DisposeBag& disposeBag() { return disposeBag_; }
    bool isSizeSampleCell = false;

    // From now until the next reuse, a container height other than the
    // card's own (read now) asks the layout for a new pass.
    virtual void bindLayoutInvalidation(DashboardFlowLayout& layout);
    void prepareForReuse() override;
    // The parts learn to follow the card's width at the width the layout file drew them.
    void awakeFromNib() override;
    // The content view takes the card's whole bounds, so its parts can be touched.
    void layoutSubviews() override;

private:
    double cornerRadius_ = 0;
    bool followsWidth_ = false;
    rx::DisposeBag disposeBag_;
};

class CORE_EXPORT AnimatableDashboardCell : public DashboardCell, public DashboardAnimatableCell {
public:
    using DashboardCell::DashboardCell;

    std::weak_ptr<ui::AnimationView> animationView;
    const std::string& currentName() const { return currentName_; }

    // Starts the animation unless a sample card or already playing.
    void playAnimation() override;
    // Loads the named animation unless a sample card or it is the one set.
    virtual void setAnimation(const std::string& name, ui::ContentMode contentMode, ui::AnimationLoopMode loopMode);
    void prepareForReuse() override;

private:
    std::string currentName_;
};

} // namespace drovo
