#pragma once
// One starter on the pitch: picture, name, the horizontal pill or (on a
// compressed pitch) the compact one, the captain and switch badges, up to
// three event icons with a "+N" badge, and the grid of all his events that a
// long press opens in place (rows of four, a shorter row centred). The "+N"
// badge and the compact role badge are views of their own. Identifiers
// "<class>.<outlet>".
#include <cstdint>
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
class CollectionViewCompositionalLayout;
class ImageView;
class Label;
class LayoutConstraint;
} // namespace ui

namespace drovo {

class LabelLarge;
class RoundedView;
class MatchDetailHorizontalPillView;
class MatchDetailFieldCompactPillView;
struct MatchDetailFieldPlayerCellViewModel;
struct MatchDetailFieldPlayerEventsSection;

// The "+N" badge: a half-transparent circle of 16 points with the count on it.
class CORE_EXPORT MatchDetailFieldExtraEventsView : public ui::View {
public:
    static constexpr double CIRCLE_WIDTH = 16;
    explicit MatchDetailFieldExtraEventsView(ui::Rect frame = {});
    std::string className() const override { return "MatchDetailFieldExtraEventsView"; }
    const std::shared_ptr<ui::Label>& numberOfEventsLabel();
    const std::shared_ptr<ui::View>& circleView();

private:
    std::shared_ptr<ui::Label> label_;
    std::shared_ptr<ui::View> circle_;
};

// A role letter on a rounded badge; the cells holding one only show or hide it.
class CORE_EXPORT MatchDetailRolesCompactView : public ui::View {
public:
    static constexpr const char* typeName = "MatchDetailRolesCompactView";
    explicit MatchDetailRolesCompactView(ui::Rect frame = {});
    std::string className() const override { return typeName; }
    std::weak_ptr<ui::Label> label;
    std::weak_ptr<RoundedView> labelContainer;
};

class CORE_EXPORT MatchDetailFieldPlayerCellEventsLayoutProviderDelegate {
public:
    virtual ~MatchDetailFieldPlayerCellEventsLayoutProviderDelegate() = default;
    virtual int numberOfItems(int section) const = 0;
};

// Rows of up to four 16-point icons, 2 points apart; a row of n icons is
// inset (4 - n) × 8 points on both sides.
class CORE_EXPORT MatchDetailFieldPlayerCellEventsLayoutProvider {
public:
    std::weak_ptr<const MatchDetailFieldPlayerCellEventsLayoutProviderDelegate> delegate;
    std::shared_ptr<ui::CollectionViewCompositionalLayout> layout(
        const std::shared_ptr<MatchDetailFieldPlayerCellEventsLayoutProvider>& self) const;
};

class CORE_EXPORT MatchDetailFieldPlayerCell : public ui::CollectionViewCell,
                                               public MatchDetailFieldPlayerCellEventsLayoutProviderDelegate {
public:
    static constexpr const char* typeName = "MatchDetailFieldPlayerCell";
    explicit MatchDetailFieldPlayerCell(ui::FromNib nib, ui::Rect frame = {});
    ~MatchDetailFieldPlayerCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::CollectionView> eventCollectionView;
    std::weak_ptr<ui::View> eventCollectionViewContainer;
    std::weak_ptr<ui::LayoutConstraint> eventCollectionViewHeightConstraint;
    std::weak_ptr<MatchDetailHorizontalPillView> capsuleView;
    std::weak_ptr<pictoran::DownloadableImageView> playerImageView;
    std::weak_ptr<ui::ImageView> firstEventImageView, secondEventImageView, thirdEventImageView;
    std::weak_ptr<MatchDetailFieldExtraEventsView> extraEventsView;
    std::weak_ptr<LabelLarge> playerNameLabel;
    std::weak_ptr<ui::ImageView> captainImageView, switchImageView;
    std::weak_ptr<ui::LayoutConstraint> playerImageHeightConstraint;
    std::weak_ptr<MatchDetailFieldCompactPillView> compactPillView;

    virtual void configure(const MatchDetailFieldPlayerCellViewModel& model);
    // Opens the grid of all the player's events in place of the figure.
    void showEventsCollection();
    int numberOfItems(int section) const override;
    const std::vector<MatchDetailFieldPlayerEventsSection>& gridSections() const;

    void awakeFromNib() override;
    void prepareForReuse() override;
    // The names of one line of the pitch shrink alike: all to the size the
    // one needing the most shrinking takes, rather than each to its own.
    void layoutSubviews() override;

    static void registerLayout();

private:
    double nameSize_ = 0; // the name's own size, before any shrinking
    struct Grid;
    std::shared_ptr<Grid> grid_;
    std::shared_ptr<MatchDetailFieldPlayerCellEventsLayoutProvider> layoutProvider_;
};

} // namespace drovo
