#pragma once
// The rows of the movements lists and of their searches, and the search
// list's layout.
//
// One row of a market's movements list, built in code (identifiers
// "MarketsPlayMovementCell.<outlet>") and dequeued under its class name: it
// shows a MarketsPlayMovementCellViewModel and sends the row's operation into
// the list's delete relay when its delete button is tapped. Reuse drops the
// photo and the previous row's delete subscription.
#include <memory>
#include <string>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Utils/MarketsPlayLayout.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayBadgeViews.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

class MarketsPlayMovementCellViewModel;

class CORE_EXPORT MarketsPlayMovementCell : public MarketsPlayKindBidPlayerCell<TitleMedium, LabelMedium> {
public:
    static constexpr const char* typeName = "MarketsPlayMovementCell";
    MarketsPlayMovementCell();
    ~MarketsPlayMovementCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlayMovementCellViewModel& model);

    std::shared_ptr<ui::StackView> endingTimeStackView;
    std::shared_ptr<LabelMedium> endingTimeLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<LabelSmall> winningTeamNameLabel;
    std::shared_ptr<LabelLarge> winningBidLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<ui::Button> deleteButton;

private:
    rx::DisposeBag disposeBag_;
    // The bid under the winning team, or in the box's middle when no team shows.
    std::shared_ptr<ui::LayoutConstraint> bidAtBottom_, bidCentred_;
};

// The rows search results show (a matching player, a matching fantasy team),
// built in code (identifiers "<Class>.<outlet>") and dequeued under their
// class names, and the look every market search bar gets.
struct MarketsPlayPlayersSearchCellViewModel;
struct MarketsPlayTeamsSearchCellViewModel;

class CORE_EXPORT MarketsPlayPlayersSearchCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayPlayersSearchCell";
    MarketsPlayPlayersSearchCell();
    std::string className() const override { return typeName; }
    // Drops the previous player's photo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayPlayersSearchCellViewModel& model);

    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> nameLabel;
    std::shared_ptr<ui::Label> teamAbbreviationLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlayTeamsSearchCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlayTeamsSearchCell";
    MarketsPlayTeamsSearchCell();
    std::string className() const override { return typeName; }
    // Drops the previous team's logo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayTeamsSearchCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> logoImageView;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> managerNameLabel;

protected:
    // Another list's team row: its outlets named "<owner>.<outlet>", the two
    // texts in the labels given, laid out by that row.
    MarketsPlayTeamsSearchCell(const std::string& owner, std::shared_ptr<ui::Label> teamName,
                               std::shared_ptr<ui::Label> managerName);
};

struct CORE_EXPORT MarketsPlaySearchBarCustomizer {
    MarketsPlaySearchBarCustomizer() = delete;
    // Tint "onSurface", the placeholder, "surface2" without a bar background,
    // rounded 22 and clipped; the field "surface2", system 17, "onSurface",
    // rounded 22 and clipped. Colours resolved for light.
    static void customize(ui::SearchBar& searchBar, const std::string& placeholder);
};

// The movement detail's views, built in code (identifiers "<Class>.<outlet>"):
// the header presenting the subject (logo or photo, name, second line, the
// under-age badge) and the two rows, a movement naming its player (a team's
// detail) or its fantasy team (a player's detail), dequeued under their class
// names. The trades kind's team movements reuse the header.
struct MarketsPlayMovementDetailHeaderViewModel;
struct MarketsPlayMovementDetailPlayerCellViewModel;
struct MarketsPlayMovementDetailRowBadge;
struct MarketsPlayMovementDetailTeamCellViewModel;

class CORE_EXPORT MarketsPlayMovementDetailHeader : public ui::View {
public:
    explicit MarketsPlayMovementDetailHeader(ui::Rect frame = {0, 0, 390, 96});
    ~MarketsPlayMovementDetailHeader() override;
    void configure(const MarketsPlayMovementDetailHeaderViewModel& model);
    // The smallest height its content allows: the second line wraps at the label's width.
    double fittingHeight() const;

    std::shared_ptr<pictoran::DownloadableImageView> imageView;
    std::shared_ptr<TitleMedium> headerLabel;
    std::shared_ptr<LabelMedium> subHeaderLabel;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

// What both rows show of their movement: when it closed, and the price badge.
struct CORE_EXPORT MarketsPlayMovementDetailBidOutlets {
    std::shared_ptr<LabelMedium> endingTimeLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<LabelLarge> winningBidLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;

    // Makes them in `content`, named "<owner>.<outlet>".
    void makeBid(ui::View& content, const std::string& owner);
    void showBid(const MarketsPlayMovementDetailRowBadge& row);
};

class CORE_EXPORT MarketsPlayMovementDetailPlayerCell : public MarketsPlayKindBidPlayerCell<TitleMedium, LabelMedium>,
                                                        public MarketsPlayMovementDetailBidOutlets {
public:
    static constexpr const char* typeName = "MarketsPlayMovementDetailPlayerCell";
    MarketsPlayMovementDetailPlayerCell();
    ~MarketsPlayMovementDetailPlayerCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketsPlayMovementDetailPlayerCellViewModel& model);
};

class CORE_EXPORT MarketsPlayMovementDetailTeamCell : public ui::TableViewCell, public MarketsPlayMovementDetailBidOutlets {
public:
    static constexpr const char* typeName = "MarketsPlayMovementDetailTeamCell";
    MarketsPlayMovementDetailTeamCell();
    ~MarketsPlayMovementDetailTeamCell() override;
    std::string className() const override { return typeName; }
    // Drops the previous team's logo and its pending download.
    void prepareForReuse() override;
    void configure(const MarketsPlayMovementDetailTeamCellViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> teamLogo;
    std::shared_ptr<TitleMedium> teamNameLabel;
};

// The movements lists' layout (the search bar in its container on top under
// the bars, the list below down to the tab bar, the empty state over the
// list; each view named
// "<name>.<outlet>") and the search bar's sizing to its container; for the
// lists' .cpp files only. The owner keeps the views weakly.
template <class Owner>
std::shared_ptr<ui::View> marketsPlaySearchListRoot(Owner& owner, const std::string& name) {
    auto root = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    root->setBackgroundColor(assetColor("background"));
    auto container = std::make_shared<ui::View>();
    container->accessibilityIdentifier = name + ".searchBarContainer";
    auto bar = std::make_shared<ui::SearchBar>(ui::Rect{});
    bar->accessibilityIdentifier = name + ".searchBar";
    // Named of its own, so the console can type a search into it.
    bar->searchTextField()->accessibilityIdentifier = name + ".searchTextField";
    container->addSubview(bar);
    auto table = std::make_shared<ui::TableView>(ui::Rect{}, ui::TableViewStyle::plain);
    table->accessibilityIdentifier = name + ".tableView";
    table->setBackgroundColor(ui::Color::clear());
    auto empty = std::make_shared<MarketsPlayEmptyView>();
    empty->accessibilityIdentifier = name + ".emptyView";
    root->addSubview(container);
    root->addSubview(table);
    root->addSubview(empty);
    markets_layout::picker(*root, {container, bar, table, empty, nullptr, nullptr});
    owner.searchBarContainer = container;
    owner.searchBar = bar;
    owner.tableView = table;
    owner.emptyView = empty;
    return root;
}

// The bar as wide as it wants within its container (the container's width
// when it has no say); a bar its container's constraints place is left to them.
inline void marketsPlayFitSearchBar(const std::weak_ptr<ui::SearchBar>& searchBar,
                                    const std::weak_ptr<ui::View>& searchBarContainer) {
    auto container = searchBarContainer.lock();
    if (auto bar = searchBar.lock(); bar && container && bar->translatesAutoresizingMaskIntoConstraints) {
        const double width = bar->sizeThatFits(container->bounds().size).width;
        bar->setFrame({0, 0, width > 0 ? width : container->bounds().width(), 44});
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
    }
}

} // namespace drovo
