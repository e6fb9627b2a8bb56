#pragma once
// The detail of an ended auction: a header with the auctioned player and the
// best offer, the player the winner promised to release (when stored here),
// and "Riepilogo offerte" with every offer in the server's order (offers of
// teams no longer in the league left out; every winning offer highlighted).
// Computed once from the detail; nothing is requested. The announcements
// inbox opens it through `makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRoleBadges.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/ViewControllers/Base/BaseViewController.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

enum class MarketsPlaySmartAuctionMovementsAuctionDetailSectionType { releasedPlayer, bids };

struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel {
    std::string teamName;
    // "dd/MM/yyyy - HH:mm:ss" in the device's zone.
    std::string date;
    std::string bidValue;
    ui::Color bidContainerColor;
    ui::Color bidContentColor;
    bool isUserTeamIconHidden = true;
    bool isTeamIndicatorHidden = false;

    // One offer of the summary: a winning one on the user's "D" or the
    // others' "primaryContainer", the rest on "surface2".
    static MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel offer(std::string teamName, fnd::Date date,
                                                                               std::int64_t value, bool isWinning, bool isUser);
};

// The player promised for release with a winning bid.
struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel {
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    // "+ " and the value.
    std::string releaseValue;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel(const MarketsPlayReleasablePlayer& player,
                                                                             std::optional<std::int64_t> underAgeLimit,
                                                                             bool isVelandra);
    bool operator==(const MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel&) const = default;
};

struct MarketsPlaySmartAuctionMovementsAuctionDetailCellType {
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel> releasedPlayer;
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel> bid;
};

struct MarketsPlaySmartAuctionMovementsAuctionDetailSection {
    using ItemType = MarketsPlaySmartAuctionMovementsAuctionDetailCellType;
    MarketsPlaySmartAuctionMovementsAuctionDetailSectionType type =
        MarketsPlaySmartAuctionMovementsAuctionDetailSectionType::bids;
    std::vector<ItemType> items;
};

// A detail's sections, the ended auction's and the closed envelope's: the
// promised player's when there is one, then the offers' (always), a row for
// each offer of a team still in the league in the order given, the user's
// team's (`userTeamId`) marked.
CORE_EXPORT std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection> marketsPlayBidDetailSections(
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel> released,
    const std::vector<MarketsPlaySmartAuctionClosedDetailBid>& offers, const MarketsLeagueRepository* league,
    std::optional<std::int64_t> userTeamId);

struct MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData {
    MarketsPlaySmartAuctionDetail auction;
    std::optional<MarketsTeam> team;
    bool isUserTeam = false;
    MarketsPlayer player;
};

struct CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel {
    std::string playerName;
    std::string teamName;
    std::string playerImageURL;
    using Role = MarketsPlayRoleBadge;
    Role firstRole, secondRole, thirdRole;
    ui::Color containerColor;
    ui::Color contentColor;
    std::optional<std::string> winningTeamName;
    std::string winningBid;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The player's name, club, photo and first three roles of the league's
    // system (a missing first badge stays visible, empty; the others hide).
    void showPlayer(const MarketsPlayer& player, bool isVelandra);
};

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader : public ui::View,
                                                                                 public MarketsPlayRoleBadgeOutlets {
public:
    explicit MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader(ui::Rect frame = {0, 0, 390, 260});
    ~MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader() override;
    void configure(const MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel& model);

    std::shared_ptr<pictoran::DownloadableImageView> playerImageView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::View> winningBidContainer;
    std::shared_ptr<ui::Label> winningBidTitleLabel;
    std::shared_ptr<ui::ImageView> winningBidTeamIcon;
    std::shared_ptr<ui::Label> winningBidTeamNameLabel;
    std::shared_ptr<ui::Label> winningBidCreditsLabel;
    std::shared_ptr<ui::ImageView> winningBidCreditsIcon;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailUseCases {
public:
    // None when the auctioned player is not stored here.
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData> headerData(
        const MarketsPlaySmartAuctionClosedDetail& detail) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
};

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailViewModel {
public:
    using Sections = std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection>;
    MarketsPlaySmartAuctionMovementsAuctionDetailViewModel(
        const MarketsPlaySmartAuctionClosedDetail& closedDetail,
        std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailUseCases> useCases);
    const Sections& dataSource() const { return dataSource_; }
    const std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel>& headerViewModel() const {
        return headerViewModel_;
    }

private:
    Sections dataSource_;
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel> headerViewModel_;
};

// The view model over the three repositories, in the league's role mode.
CORE_EXPORT std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel>
makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(const MarketsPlaySmartAuctionClosedDetail& closedDetail,
                                                           std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                           std::shared_ptr<MarketsUserRepository> userRepository,
                                                           std::shared_ptr<MarketsPlayRepository> playersRepository);

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailBidCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailBidCell";
    static constexpr double height = 64;
    MarketsPlaySmartAuctionMovementsAuctionDetailBidCell();
    ~MarketsPlaySmartAuctionMovementsAuctionDetailBidCell() override;
    std::string className() const override { return typeName; }
    void configure(const MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel& model);

    std::shared_ptr<ui::ImageView> userTeamIcon;
    std::shared_ptr<ui::View> teamIndicator;
    std::shared_ptr<ui::Label> teamNameLabel;
    std::shared_ptr<ui::Label> dateLabel;
    std::shared_ptr<ui::View> bidContainer;
    std::shared_ptr<ui::Label> bidLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
};

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell : public ui::TableViewCell {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell";
    static constexpr double height = 120;
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell();
    ~MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell() override;
    std::string className() const override { return typeName; }
    void prepareForReuse() override;
    void configure(const MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel& model);

    std::shared_ptr<ui::Label> titleLabel;
    std::shared_ptr<MarketsPlayPlayerView> playerView;
    std::shared_ptr<ui::Label> playerNameLabel;
    std::shared_ptr<ui::View> playerContainer;
    std::shared_ptr<ui::Label> teamAbbreviationLabel;
    std::shared_ptr<ui::Label> releaseValueLabel;
    std::shared_ptr<ui::ImageView> creditsIcon;
    std::shared_ptr<MarketsPlayUnderView> underView;
};

// "Riepilogo offerte" over the offers (the sealed-bid detail shows it too).
class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader
    : public ui::TableViewHeaderFooterView {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader";
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader();
    std::string className() const override { return typeName; }
    std::shared_ptr<ui::Label> label;
};

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailController : public BaseViewController,
                                                                            public ui::TableViewDelegate {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsAuctionDetailController";
    // Over the full screen, sliding up from the bottom.
    explicit MarketsPlaySmartAuctionMovementsAuctionDetailController(
        std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel> viewModel);
    ~MarketsPlaySmartAuctionMovementsAuctionDetailController() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillLayoutSubviews() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override {
        return analyticsName(MarketsType::smartAuction, MarketsScreen::movementClosedDetail);
    }
    virtual void setupTableView();

    std::shared_ptr<ui::View> viewForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForHeader(ui::TableView& table, int section) override;
    std::optional<double> heightForRow(ui::TableView& table, ui::IndexPath path) override;

    std::shared_ptr<ui::TableView> tableView;
    std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader> tableHeaderView;
    // Closes the detail (the screen's own control).
    std::shared_ptr<ui::Button> closeButton;
    const std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel> viewModel;

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace drovo
