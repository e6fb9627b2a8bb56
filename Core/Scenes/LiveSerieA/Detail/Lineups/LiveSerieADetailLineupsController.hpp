#pragma once
// The line-ups tab (layout "LiveSerieADetailLineupsController"): a table of
// player rows, the home club's player on the left and the away club's on the
// right, and substitution rows with the minute of each change. A tap on a
// half opens that player's detail when he is stored.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/BaseXIBController.hpp"
#include "Core/ViewControllers/Base/BaseXIBTableCell.hpp"

namespace pictoran {
class DownloadableImageView;
}
namespace ui {
class CollectionView;
class Label;
class LayoutConstraint;
class TableView;
} // namespace ui

namespace drovo {

enum class LiveSerieAPlayerEventType;
class LiveSerieAEventsFlowLayout;
class LiveSerieADetailLineupsViewModel;
struct LiveSerieADetailLineupsCellViewModel;
class RolesStackView;
class LiveSerieADetailLineupsCell;

class CORE_EXPORT LiveSerieADetailLineupsCellDelegate {
public:
    virtual ~LiveSerieADetailLineupsCellDelegate() = default;
    // `isHome`: the tap was on the home half.
    virtual void didTapPlayer(LiveSerieADetailLineupsCell& cell, bool isHome) = 0;
};

// A player row. "homeTeam"/"awayTeam" in an image's name is the row's side,
// "HomePlayer"/"AwayPlayer" the fantasy team whose logo it shows.
class CORE_EXPORT LiveSerieADetailLineupsCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "LiveSerieADetailLineupsCell";
    static constexpr double minimumCollectionHeight = 16;
    explicit LiveSerieADetailLineupsCell(ui::FromNib nib, ui::Rect frame = {});
    ~LiveSerieADetailLineupsCell() override;
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> homeBackgroundView;
    std::weak_ptr<ui::View> awayBackgroundView;
    std::weak_ptr<ui::Label> homePlayerNameLabel;
    std::weak_ptr<ui::Label> homePlayerVoteLabel;
    std::weak_ptr<ui::View> homePlayerBackgroudVoteView;
    std::weak_ptr<ui::CollectionView> homePlayerEventsCollectionView;
    std::weak_ptr<ui::Label> awayPlayerNameLabel;
    std::weak_ptr<ui::Label> awayPlayerVoteLabel;
    std::weak_ptr<ui::View> awayPlayerBackgroudVoteView;
    std::weak_ptr<ui::CollectionView> awayPlayerEventsCollectionView;
    std::weak_ptr<ui::View> homeBottomBorder;
    std::weak_ptr<ui::View> awayBottomBorder;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamHomePlayerImage;
    std::weak_ptr<pictoran::DownloadableImageView> homeTeamAwayPlayerImage;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamHomePlayerImage;
    std::weak_ptr<pictoran::DownloadableImageView> awayTeamAwayPlayerImage;
    std::weak_ptr<ui::LayoutConstraint> homeCollectionHeightConstraint;
    std::weak_ptr<ui::LayoutConstraint> awayCollectionHeightConstraint;
    std::weak_ptr<RolesStackView> homeRolesStackView;
    std::weak_ptr<RolesStackView> awayRolesStackView;

    const std::vector<LiveSerieAPlayerEventType>& homePlayerEvents() const { return homePlayerEvents_; }
    const std::vector<LiveSerieAPlayerEventType>& awayPlayerEvents() const { return awayPlayerEvents_; }
    // Setting a side's events grows both strips to what it needs (never shrinks).
    void setHomePlayerEvents(std::vector<LiveSerieAPlayerEventType> events);
    void setAwayPlayerEvents(std::vector<LiveSerieAPlayerEventType> events);
    double maxCollectionHeight() const { return maxCollectionHeight_; }

    std::weak_ptr<LiveSerieADetailLineupsCellDelegate> delegate;
    const std::shared_ptr<LiveSerieAEventsFlowLayout> homeLayout;
    const std::shared_ptr<LiveSerieAEventsFlowLayout> awayLayout;

    void awakeFromNib() override;
    void prepareForReuse() override;
    void configure(const LiveSerieADetailLineupsCellViewModel& model,
                   const std::weak_ptr<LiveSerieADetailLineupsCellDelegate>& delegate);
    void homePlayerTapped();
    void awayPlayerTapped();

private:
    struct Strips;
    void setMaxCollectionHeight(double height);
    std::vector<LiveSerieAPlayerEventType> homePlayerEvents_;
    std::vector<LiveSerieAPlayerEventType> awayPlayerEvents_;
    double maxCollectionHeight_ = minimumCollectionHeight;
    std::shared_ptr<Strips> strips_;
};

// A substitution row: each half's upper band continues the player row above,
// its lower band the row below.
class CORE_EXPORT LiveSerieALineupsSubstitutionCell : public BaseXIBTableCell {
public:
    static constexpr const char* typeName = "LiveSerieALineupsSubstitutionCell";
    explicit LiveSerieALineupsSubstitutionCell(ui::FromNib nib, ui::Rect frame = {}) : BaseXIBTableCell(nib, frame) {}
    std::string className() const override { return typeName; }

    std::weak_ptr<ui::View> homeSubstitutionBackgroundView;
    std::weak_ptr<ui::View> awaySubstitutionBackgroundView;
    std::weak_ptr<ui::View> homeSubstituteBackgroundView;
    std::weak_ptr<ui::View> awaySubstituteBackgroundView;
    std::weak_ptr<ui::View> homeSubstitutionView;
    std::weak_ptr<ui::Label> homeTimeLabel;
    std::weak_ptr<ui::View> awaySubstitutionView;
    std::weak_ptr<ui::Label> awayTimeLabel;
    std::weak_ptr<ui::View> homeSeparator;
    std::weak_ptr<ui::View> awaySeparator;

    void awakeFromNib() override;
    void configure(const LiveSerieADetailLineupsCellViewModel& model);
};

class CORE_EXPORT LiveSerieADetailLineupsController : public BaseXIBController, public LiveSerieADetailLineupsCellDelegate {
public:
    static constexpr const char* typeName = "LiveSerieADetailLineupsController";
    explicit LiveSerieADetailLineupsController(std::shared_ptr<LiveSerieADetailLineupsViewModel> viewModel);
    ~LiveSerieADetailLineupsController() override;

    std::weak_ptr<ui::TableView> tableView;
    const std::shared_ptr<LiveSerieADetailLineupsViewModel> viewModel;

    std::optional<std::string> screenName() const override { return "live_championship_lineup"; }
    void viewDidLoad() override;
    void bindOutputs() override;
    void bindInputs() override;
    // Puts the tapped half of the cell's row into the selection; nothing when
    // the table no longer knows the cell.
    void didTapPlayer(LiveSerieADetailLineupsCell& cell, bool isHome) override;

    static void registerLayout();

private:
    struct DataSource;
    std::shared_ptr<DataSource> dataSource_;
};

} // namespace drovo
