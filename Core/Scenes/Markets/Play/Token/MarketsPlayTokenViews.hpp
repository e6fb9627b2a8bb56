#pragma once
// The token market's views, built in code (accessibility identifiers
// "<Class>.<outlet>"): the line-up row, the avatar with its ring, the
// purchase list's row, a purchase of the movements lists and one team's
// header there. Cells are registered and dequeued under their class names.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class CircleRingView;
struct MarketsPlayTokenFreeAgentStateViewModel;
struct MarketsPlayTokenMovementCellViewModel;
struct MarketsPlayTokenPlayerViewModel;
struct MarketsPlayTokenPurchaseCellViewModel;
struct MarketsPlayTokenTeamMovementsListHeaderViewModel;

class CORE_EXPORT MarketsPlayTokenFreeAgentStateView : public ui::View {
public:
    // The width its two rows are laid out in (the two clubs side by side, or the reason).
    static constexpr double width = 130;
    explicit MarketsPlayTokenFreeAgentStateView(ui::Rect frame = {});
    ~MarketsPlayTokenFreeAgentStateView() override;
    void configure(const MarketsPlayTokenFreeAgentStateViewModel& model);

    std::shared_ptr<ui::View> matchContainer;
    std::shared_ptr<LabelMedium> homeTeamLabel;
    std::shared_ptr<LabelMedium> awayTeamLabel;
    std::shared_ptr<ui::View> stateContainer;
    std::shared_ptr<ui::View> stateIconContainer;
    std::shared_ptr<ui::ImageView> stateIcon;
    std::shared_ptr<LabelMedium> stateDescriptionLabel;
};

// The avatar's outlets: the photo, the role badges (up to three), the
// playing percentage in its pill with the bench mark, and the ring round
// them. The list's avatar is a view of its own; the popup lays them out in a
// box of its own.
struct CORE_EXPORT MarketsPlayTokenAvatar : MarketsPlayRoleBadgeOutlets {
    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::View> playerImageContainer;
    std::shared_ptr<CircleRingView> ringView;
    std::shared_ptr<ui::View> percentageContainer;
    std::shared_ptr<ui::ImageView> fromBenchIcon;
    std::shared_ptr<LabelSmall> percentageLabel;

    // Makes the parts in `box`, named "<owner>.<outlet>", the role letters in
    // that font; the ring runs from -3π/2 to π/2.
    void makeAvatar(ui::View& box, const std::string& owner, const ui::Font& roleFont);
    // Photo through the shared downloader, badges, percentage, ring, bench mark.
    void configureAvatar(const MarketsPlayTokenPlayerViewModel& model);
    // Places the parts in a box of that size (the photo's disc in its
    // container), the badges and the percentage as wide as their texts.
    void layOutAvatar(ui::Size box);
};

class CORE_EXPORT MarketsPlayTokenPlayerView : public ui::View, public MarketsPlayTokenAvatar {
public:
    explicit MarketsPlayTokenPlayerView(ui::Rect frame = {});
    // Its parts named after another owner, the role letters in that font.
    MarketsPlayTokenPlayerView(const std::string& owner, const ui::Font& roleFont);
    ~MarketsPlayTokenPlayerView() override;
    void configure(const MarketsPlayTokenPlayerViewModel& model) { configureAvatar(model); }
    void layoutSubviews() override;
};

class CORE_EXPORT MarketsPlayTokenPurchaseCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTokenPurchaseCell";
    MarketsPlayTokenPurchaseCell();
    ~MarketsPlayTokenPurchaseCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayTokenPurchaseCellViewModel& model);

    std::shared_ptr<MarketsPlayTokenPlayerView> playerView;
    std::shared_ptr<TitleMedium> nameLabel;
    std::shared_ptr<MarketsPlayTokenFreeAgentStateView> stateView;
    std::shared_ptr<LabelLarge> firstStatisticsLabel;
    std::shared_ptr<LabelLarge> secondStatisticsLabel;
    std::shared_ptr<LabelLarge> thirdStatisticsLabel;
};

// A purchase of the movements lists: its delete button sends the row's
// purchaser into the row's relay, and a reused cell never sends for the row it showed before.
class CORE_EXPORT MarketsPlayTokenMovementCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTokenMovementCell";
    MarketsPlayTokenMovementCell();
    ~MarketsPlayTokenMovementCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayTokenMovementCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> playerTeamLabel;
    std::shared_ptr<ui::View> purchaserContainer;
    std::shared_ptr<ui::Label> purchaserLabel;
    std::shared_ptr<ui::Label> matchDayLabel;
    std::shared_ptr<ui::Button> deleteButton;

private:
    rx::DisposeBag disposeBag_;
};

// One fantasy team's logo, name and manager above its purchases.
class CORE_EXPORT MarketsPlayTokenTeamMovementsListHeader : public ui::View {
public:
    explicit MarketsPlayTokenTeamMovementsListHeader(ui::Rect frame = {0, 0, 390, 96});
    ~MarketsPlayTokenTeamMovementsListHeader() override;
    void configure(const MarketsPlayTokenTeamMovementsListHeaderViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> managerNameLabel;
};

// The token market's colours (the line-up ring's, the matchday's
// information) and images (the line-up reasons, the bench mark, the tab
// icons). Called by the play hub's resources; calling it again changes nothing.
CORE_EXPORT void registerMarketsPlayTokenResources();

} // namespace drovo
