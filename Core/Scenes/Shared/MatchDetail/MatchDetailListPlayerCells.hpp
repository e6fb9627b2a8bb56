#pragma once
// The player rows of the list tab and of both tabs' bench: the double row
// (home on the leading half, away on the trailing one, a placeholder for an
// empty side) and the single row of a one-team match, with the role badges
// view and the empty-side placeholder they embed. Rows round their corners
// through a mask stored with the cell and re-applied at every layout pass;
// the blink steps are what the list tab runs on a player's blink view.
// Identifiers "<class>.<outlet>".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreExport.hpp"
#include "Platform/UI/CollectionReusableView.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class CollectionView;
class Color;
class ImageView;
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

enum class LiveSerieAPlayerEventType;
class LabelLarge;
class LabelMedium;
class RolesStackView;
class MatchDetailVerticalPillView;
class MatchDetailImagesCollectionFlowLayout;
class MatchDetailFlippedImagesCollectionFlowLayout;
struct MatchDetailListPlayerViewModel;
struct MatchDetailListDoublePlayerCellViewModel;
struct MatchDetailListSinglePlayerCellViewModel;
struct MatchDetailListEventsSource;

// Role badges of the older rows: every label in Lato Black 11 (the system's
// black weight where that face is missing).
class CORE_EXPORT MatchDetailRolesView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailRolesView";
    explicit MatchDetailRolesView(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::vector<std::weak_ptr<ui::Label>> labels;
    void awakeFromNib() override;
    // One coloured mark for the first role, no letters: the first label shows
    // when the first role is available, on its colour; the others are hidden
    // and clear.
    void showFirstRole(const std::vector<bool>& availability, const std::vector<ui::Color>& colors);
};

// The bar that stands in for a missing player; its length is drawn again at
// each configuration, from 20 to 59 points.
class CORE_EXPORT MatchDetailListEmptyPlayerView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailListEmptyPlayerView";
    // A uniform draw below the bound; tests put a seeded one in place.
    using RandomSource = std::function<std::uint32_t(std::uint32_t bound)>;
    static void setRandomSource(RandomSource source);

    explicit MatchDetailListEmptyPlayerView(ui::Rect frame = {});
    std::string className() const override { return typeName; }

    std::shared_ptr<ui::LayoutConstraint> boxTrailing;
    std::shared_ptr<ui::LayoutConstraint> placeholderCenterAnchor;
    std::shared_ptr<ui::LayoutConstraint> placeholderHeightConstraint;
    std::weak_ptr<ui::View> playerImageContainer;
    std::weak_ptr<ui::View> spacer;

    void configure(bool isCompact, bool isAway, bool arePicturesHidden);
};

// A row's corner mask: the rounded rectangle 2 points wider than the cell.
struct MatchDetailListCornerMask {
    ui::Rect rect{};
    unsigned corners = 0;
    double radius = 0;
};

class CORE_EXPORT MatchDetailListDoublePlayerCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailListDoublePlayerCell";
    enum class LastPlayerTapped { home, away, none };

    explicit MatchDetailListDoublePlayerCell(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailListDoublePlayerCell() override;
    std::string className() const override { return typeName; }

    struct Side {
        std::weak_ptr<ui::View> containerView, imageContainer, bottomSpacerView, blinkView;
        std::weak_ptr<MatchDetailListEmptyPlayerView> emptyView;
        std::weak_ptr<LabelLarge> nameLabel;
        std::weak_ptr<RolesStackView> rolesView;
        std::weak_ptr<pictoran::DownloadableImageView> imageView;
        std::weak_ptr<ui::CollectionView> eventsCollectionView;
        std::weak_ptr<ui::LayoutConstraint> eventsCollectionHeight;
        std::weak_ptr<MatchDetailVerticalPillView> pillView;
        std::weak_ptr<ui::ImageView> captainImageView;
        std::weak_ptr<ui::View> notPlayedLabelContainer;
    };
    Side homePlayer, awayPlayer;
    std::weak_ptr<ui::View> centralSpacerView;
    std::weak_ptr<ui::LayoutConstraint> pillHeightConstraint;

    LastPlayerTapped lastPlayerTapped = LastPlayerTapped::none;
    const std::shared_ptr<MatchDetailImagesCollectionFlowLayout> flowLayout;
    const std::shared_ptr<MatchDetailFlippedImagesCollectionFlowLayout> awayFlowLayout;

    virtual void configure(const MatchDetailListDoublePlayerCellViewModel& model);
    virtual void bindEvents(const MatchDetailListPlayerViewModel& model, bool isAway, bool isCompact);
    virtual void roundCorners(unsigned corners, double radius);
    const MatchDetailListCornerMask& cornerMask() const { return cornerMask_; }
    // The events a side's grid shows.
    const std::vector<LiveSerieAPlayerEventType>& shownEvents(bool isAway) const;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

    static void registerLayout();

private:
    unsigned currentRoundedCorners_;
    double currentCornerRadius_ = 0;
    MatchDetailListCornerMask cornerMask_{};
    std::shared_ptr<MatchDetailListEventsSource> homeEvents_, awayEvents_;
    // The heights the outlets name, never activated: kept by the row.
    std::vector<std::shared_ptr<ui::LayoutConstraint>> measures_;
};

class CORE_EXPORT MatchDetailListSinglePlayerCell : public ui::CollectionViewCell {
public:
    static constexpr const char* typeName = "MatchDetailListSinglePlayerCell";

    explicit MatchDetailListSinglePlayerCell(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailListSinglePlayerCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> containerView, playerImageContainer, bottomSpacerView, blinkView;
    std::weak_ptr<LabelLarge> nameLabel;
    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<RolesStackView> rolesView;
    std::weak_ptr<ui::CollectionView> eventsCollectionView;
    std::weak_ptr<ui::LayoutConstraint> eventsCollectionHeight;
    std::weak_ptr<ui::LayoutConstraint> pillHeightConstraint;
    std::weak_ptr<MatchDetailVerticalPillView> pillView;
    std::weak_ptr<ui::ImageView> captainImageView;
    std::weak_ptr<LabelMedium> notPlayedLabel;

    const std::shared_ptr<MatchDetailImagesCollectionFlowLayout> flowLayout;

    virtual void configure(const MatchDetailListSinglePlayerCellViewModel& model);
    virtual void bindEvents(const MatchDetailListPlayerViewModel& model, bool isCompact);
    virtual void roundCorners(unsigned corners, double radius);
    const MatchDetailListCornerMask& cornerMask() const { return cornerMask_; }
    const std::vector<LiveSerieAPlayerEventType>& shownEvents() const;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void layoutSubviews() override;

    static void registerLayout();

private:
    unsigned currentRoundedCorners_;
    double currentCornerRadius_ = 0;
    MatchDetailListCornerMask cornerMask_{};
    std::shared_ptr<MatchDetailListEventsSource> events_;
    // The heights the outlets name, never activated: kept by the row.
    std::vector<std::shared_ptr<ui::LayoutConstraint>> measures_;
};

// The blink of a player whose live data changed: alpha 0, then 0.4 s
// cycles (the first step: twice, without reversing, to 0.6), then the
// second step back to 0 in 0.2 s.
CORE_EXPORT void matchDetailListBlinkFirstStep(ui::View& blinkView);
CORE_EXPORT void matchDetailListBlinkSecondStep(const std::shared_ptr<ui::View>& blinkView);
CORE_EXPORT void matchDetailListBlink(const std::shared_ptr<ui::View>& blinkView);

CORE_EXPORT void registerMatchDetailListPlayerCells();

} // namespace drovo
