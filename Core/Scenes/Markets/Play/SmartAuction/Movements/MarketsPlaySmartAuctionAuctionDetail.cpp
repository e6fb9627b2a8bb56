/*
 * Looks up the players and teams of a closed auction, turns them into ready-to-show texts and
 * colours, and displays them in a table under a player header. The view model does this once, in
 * its constructor: the use cases supply the header's data, and marketsPlayBidDetailSections builds
 * the rows. The controller then hands the finished header model to the header view and the
 * finished sections to the table's data source. The released player's section may be absent, so
 * the delegate methods choose headers and heights by a section's type, never by a fixed index.
 * Views are laid out for a width of 390 and adapt through their autoresizing masks.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionAuctionDetail.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailBidCell.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Movements/MarketsPlaySmartAuctionMovementsAuctionDetailViewModel.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindMixedRows.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Foundation/TimeZone.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableViewSectionedReloadDataSource.hpp"

namespace drovo {

namespace {

// Template rendering drops the picture's own colours, so the tint set on the image view decides
// how it looks. Gives null when no image has that name.
ui::ImagePtr templateImage(const std::string& name) {
    auto image = ui::Image::named(name);
    return image ? image->withRenderingMode(ui::ImageRenderingMode::alwaysTemplate) : nullptr;
}

} // namespace

std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData>
MarketsPlaySmartAuctionMovementsAuctionDetailUseCases::headerData(const MarketsPlaySmartAuctionClosedDetail& detail) const {
    // The player is the one thing the header cannot do without, so a failed lookup ends here. A
    // missing team is tolerated further down.
    auto player = playersRepository->player(detail.auction.playerId);
    if (!player) return std::nullopt;
    MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData data;
    data.auction = detail.auction;
    data.team = leagueRepository->team(detail.auction.teamId);
    // A winner no longer found in the league counts as not the user's, so the header then takes
    // the colours used for other teams.
    data.isUserTeam = data.team && data.team->id == userRepository->teamId();
    data.player = *player;
    return data;
}

// Fills only what depends on the player; the colours, the bid and the winner are set by the
// caller. The teamName written here is the player's own club, while the league team that won goes
// into winningTeamName.
void MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel::showPlayer(const MarketsPlayer& player, bool isVelandra) {
    playerName = player.name;
    teamName = player.teamName;
    playerImageURL = player.imageURL;
    // A player carries roles for both systems, and the league's type picks which set becomes
    // badges. The three slots are filled in order from the front of that set.
    const auto roles = isVelandra ? player.velandraRolesAsMarketsRoles() : player.classicRolesAsMarketsRoles();
    const auto badges = MarketsPlayRoleBadge::firstThree(roles);
    firstRole = badges[0];
    secondRole = badges[1];
    thirdRole = badges[2];
}

// Builds a whole row from plain values, so that the cell has no decisions left to make.
MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel
MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel::offer(std::string teamName, fnd::Date date, std::int64_t value,
                                                                     bool isWinning, bool isUser) {
    MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel row;
    row.teamName = std::move(teamName);
    row.date = dateString(date, "dd/MM/yyyy - HH:mm:ss", fnd::TimeZone::current());
    row.bidValue = std::to_string(value);
    // Winning is tested first, so the user's colours appear only on a winning offer. A losing
    // offer of the user gets "surface2" like everyone else's, a winning one "D", and another
    // team's winning offer "primaryContainer". The content colour below follows the same order of
    // tests and has to be changed together with this one.
    row.bidContainerColor = assetColor(!isWinning ? "surface2" : isUser ? "D" : "primaryContainer");
    row.bidContentColor = assetColor(!isWinning ? "onSurface" : isUser ? "onPrimary" : "primary");
    // The two flags are opposites, so each row shows exactly one marker: the icon for the user's
    // team or the dot for the others.
    row.isUserTeamIconHidden = !isUser;
    row.isTeamIndicatorHidden = isUser;
    return row;
}

// Reads the repositories once and keeps the results, so later changes in them do not reach an open
// screen. The header and the sections are built independently: if the auctioned player is unknown,
// headerViewModel_ stays empty and the offers are still listed.
MarketsPlaySmartAuctionMovementsAuctionDetailViewModel::MarketsPlaySmartAuctionMovementsAuctionDetailViewModel(
    const MarketsPlaySmartAuctionClosedDetail& detail,
    std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailUseCases> useCases) {
    const auto& league = *useCases->leagueRepository;
    const auto limit = league.underLimit();
    const bool isVelandra = league.leagueType() == LeagueType::velandra;
    if (auto data = useCases->headerData(detail)) {
        MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel header;
        header.showPlayer(data->player, isVelandra);
        header.containerColor = assetColor(data->isUserTeam ? "D" : "primaryContainer");
        header.contentColor = assetColor(data->isUserTeam ? "onPrimary" : "onPrimaryContainer");
        // Without a team in the league the name stays unset, and the header view writes an empty
        // text in its place.
        if (data->team) header.winningTeamName = data->team->name;
        // The figure comes from the auction record and not from the offers, so it is shown even
        // when the winner's own row is left out because its team is gone.
        header.winningBid = std::to_string(data->auction.winningBid);
        header.underViewModel = marketsPlayKindBidUnderBadge(limit, data->player.age);
        headerViewModel_ = std::move(header);
    }

    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel> released;
    // The promised player gets a model only if the repository finds one under that identifier;
    // otherwise the optional stays empty and the section is not created.
    if (auto player = useCases->playersRepository->player(detail.auction.promiseReleasePlayerId))
        released.emplace(MarketsPlayReleasablePlayer{*player, detail.auction.promiseReleaseValue, 0}, limit, isVelandra);
    // The league is passed as a pointer because the function also accepts none. The released model
    // is moved, so it must not be read after this call.
    dataSource_ = marketsPlayBidDetailSections(std::move(released), detail.bids, &league, useCases->userRepository->teamId());
}

// Takes plain arguments instead of the view model, so another kind of detail can share it. Each
// item fills one of its two optionals, and the table's cell factory relies on that to choose the
// cell.
std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection> marketsPlayBidDetailSections(
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel> released,
    const std::vector<MarketsPlaySmartAuctionClosedDetailBid>& offers, const MarketsLeagueRepository* league,
    std::optional<std::int64_t> userTeamId) {
    using Type = MarketsPlaySmartAuctionMovementsAuctionDetailSectionType;
    std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection> sections;
    // One section holding one item, with the player filled in and the bid left empty.
    if (released) sections.push_back({Type::releasedPlayer, {{std::move(released), std::nullopt}}});
    MarketsPlaySmartAuctionMovementsAuctionDetailSection bids{Type::bids, {}};
    for (const auto& offer : offers) {
        // With a null league no team can be found, so every offer is skipped and the bids section
        // ends up with no rows.
        const auto team = league ? league->team(offer.teamId) : std::nullopt;
        if (!team) continue;
        // The user's team may be unknown: an empty userTeamId equals no team's id, so no row is
        // marked as the user's.
        bids.items.push_back(
            {std::nullopt, MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel::offer(
                               team->name, offer.endDate, offer.value, offer.isWinningBid, team->id == userTeamId)});
    }
    // Added even when it has no rows, so the summary's title still appears. It comes after the
    // released player, which puts it at index 1 with that section and at index 0 without it.
    sections.push_back(std::move(bids));
    return sections;
}

// Lets a caller that has only the detail and the repositories open the screen without knowing
// about the use cases.
std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel>
makeMarketsPlaySmartAuctionMovementsAuctionDetailViewModel(const MarketsPlaySmartAuctionClosedDetail& closedDetail,
                                                           std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                           std::shared_ptr<MarketsUserRepository> userRepository,
                                                           std::shared_ptr<MarketsPlayRepository> playersRepository) {
    auto useCases = std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailUseCases>(
        std::move(leagueRepository), std::move(userRepository), std::move(playersRepository));
    return std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel>(closedDetail, std::move(useCases));
}

// ---- views

namespace {
constexpr const char* headerName = "MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader";
}

// Places everything at fixed frames for a width of 390. The full-width rows start at 16 and are
// 358 wide, which leaves 16 on the right as well. Only the badges are moved again later, by
// configure.
MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader::MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader(
    ui::Rect frame)
    : ui::View(frame) {
    playerImageView = marketsPlayOutlet<pictoran::DownloadableImageView>(*this, headerName, "playerImageView", {155, 16, 80, 80});
    // The role letters centred in their badges, side by side under the photo:
    // rounded, as the role badges of the other screens.
    buildRoleBadges(headerName, [this](const std::shared_ptr<ui::Label>& text, int k) {
        auto box = std::make_shared<ui::View>();
        // Three badges of 36 with gaps of 6 start at 135, 177 and 219 and end at 255, so the group
        // is centred on 195, half of 390. The step of 42 is the badge width plus the gap, and
        // configure repeats both numbers in its constants.
        box->setFrame({135.0 + 42 * k, 100, 36, 20});
        box->layer().cornerRadius = 10;
        box->setClipsToBounds(true);
        box->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
        addSubview(box);
        text->setFrame({0, 0, 36, 20});
        text->textAlignment = ui::TextAlignment::center;
        text->font = ui::Font::system(12, ui::FontWeight::semibold);
        box->addSubview(text);
        return box;
    });
    playerNameLabel = marketsPlayOutlet<ui::Label>(*this, headerName, "playerNameLabel", {16, 128, 358, 28});
    teamNameLabel = marketsPlayOutlet<ui::Label>(*this, headerName, "teamNameLabel", {16, 158, 358, 20});
    underView = marketsPlayOutlet<MarketsPlayUnderView>(*this, headerName, "underView", {175, 180, 40, 16});
    // The player's name and club centred under the photo.
    for (const auto& label : {playerNameLabel, teamNameLabel}) label->textAlignment = ui::TextAlignment::center;
    winningBidContainer = marketsPlayOutlet<ui::View>(*this, headerName, "winningBidContainer", {16, 200, 358, 52});
    // Laid out at a phone's width: at any other the photo, its badges and
    // texts stay centred, the rows span the width, the figures keep the end.
    for (const auto& centred : std::initializer_list<ui::ViewPtr>{playerImageView, underView})
        centred->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
    for (const auto& wide : std::initializer_list<ui::ViewPtr>{playerNameLabel, teamNameLabel, winningBidContainer})
        wide->autoresizingMask = ui::flexibleWidth;
    winningBidTitleLabel =
        marketsPlayOutlet<ui::Label>(*winningBidContainer, headerName, "winningBidTitleLabel", {12, 4, 200, 20});
    winningBidTeamIcon =
        marketsPlayOutlet<ui::ImageView>(*winningBidContainer, headerName, "winningBidTeamIcon", {12, 28, 16, 16});
    winningBidTeamNameLabel =
        marketsPlayOutlet<ui::Label>(*winningBidContainer, headerName, "winningBidTeamNameLabel", {32, 26, 200, 20});
    winningBidCreditsLabel =
        marketsPlayOutlet<ui::Label>(*winningBidContainer, headerName, "winningBidCreditsLabel", {260, 14, 60, 24});
    winningBidCreditsIcon =
        marketsPlayOutlet<ui::ImageView>(*winningBidContainer, headerName, "winningBidCreditsIcon", {324, 16, 20, 20});
    // The figure and its icon sit inside the container, so they follow its right edge as it
    // widens; the icon ends at 344 of 358 and keeps those 14 points.
    winningBidCreditsLabel->autoresizingMask = winningBidCreditsIcon->autoresizingMask = ui::flexibleLeftMargin;
}

MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader::~MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader() =
    default;

// Can be called again with another model: the texts, colours and badge positions are all written
// anew.
void MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader::configure(
    const MarketsPlaySmartAuctionMovementsAuctionDetailHeaderViewModel& model) {
    playerNameLabel->setText(model.playerName);
    teamNameLabel->setText(model.teamName);
    playerImageView->fetchImage(model.playerImageURL, pictoran::ImageDownloader::shared());
    // Their letters in the ink that reads on each role's colour (white on the dark ones).
    showRoleBadges({model.firstRole, model.secondRole, model.thirdRole});
    // The badges shown side by side, centred under the photo.
    std::vector<std::shared_ptr<ui::View>> badges;
    // This has to follow showRoleBadges, which settles which badges are hidden. The containers are
    // weak references, kept alive because the constructor added each box as a subview.
    for (const auto& badge : {firstRoleContainer.lock(), secondRoleContainer.lock(), thirdRoleContainer.lock()})
        if (!badge->isHidden()) badges.push_back(badge);
    constexpr double badgeWidth = 36, badgeGap = 6;
    // Each badge counts for 42 and the last gap is taken off. With the photo centred on 195, one
    // badge gives 195 - 36 / 2 = 177, two give 195 - 78 / 2 = 156, and three give 195 - 120 / 2 =
    // 135, the constructor's own start. Using the photo's current midX keeps the group under it at
    // other widths too.
    double x = playerImageView->frame().midX() - (static_cast<double>(badges.size()) * (badgeWidth + badgeGap) - badgeGap) / 2;
    for (const auto& badge : badges) {
        // Only x and the width are recomputed; the vertical place and the height stay as the
        // constructor set them.
        badge->setFrame({x, badge->frame().origin.y, badgeWidth, badge->frame().height()});
        x += badgeWidth + badgeGap;
    }
    winningBidContainer->setBackgroundColor(model.containerColor);
    // The user's green box cannot carry white letters: the ink that reads on it, as on the raise screen.
    const auto content = readableInk(model.containerColor, model.contentColor);
    winningBidTitleLabel->setText("Miglior offerta");
    winningBidTitleLabel->textColor = content;
    // The team in the same ink: faded, it no longer reads on the green.
    winningBidTeamNameLabel->setText(model.winningTeamName.value_or(""));
    winningBidTeamNameLabel->textColor = content;
    winningBidTeamIcon->image = templateImage("markets_play_team_icon");
    winningBidTeamIcon->setTintColor(content);
    winningBidCreditsLabel->setText(model.winningBid);
    winningBidCreditsLabel->textColor = content;
    winningBidCreditsIcon->image = templateImage("markets_play_credits_icon");
    winningBidCreditsIcon->setTintColor(content);
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

// Builds the subviews once per cell; configure then only changes their contents as the cell is
// reused for other offers.
MarketsPlaySmartAuctionMovementsAuctionDetailBidCell::MarketsPlaySmartAuctionMovementsAuctionDetailBidCell() {
    setFrame({0, 0, 390, height});
    auto& content = *contentView();
    // The content view gets the full design size before the subviews are placed, so that the masks
    // below stretch them from the right starting width.
    content.setFrame(bounds());
    userTeamIcon = marketsPlayOutlet<ui::ImageView>(content, typeName, "userTeamIcon", {16, 22, 20, 20});
    userTeamIcon->image = ui::Image::named("markets_play_user_team_icon");
    // The dot and the user's icon share the centre (26, 32), so switching between them does not
    // shift the marker.
    teamIndicator = marketsPlayOutlet<ui::View>(content, typeName, "teamIndicator", {22, 28, 8, 8});
    teamNameLabel = marketsPlayOutlet<ui::Label>(content, typeName, "teamNameLabel", {48, 10, 220, 22});
    dateLabel = marketsPlayOutlet<ui::Label>(content, typeName, "dateLabel", {48, 34, 220, 18});
    bidContainer = marketsPlayOutlet<ui::View>(content, typeName, "bidContainer", {290, 16, 84, 32});
    bidLabel = marketsPlayOutlet<ui::Label>(*bidContainer, typeName, "bidLabel", {8, 4, 48, 24});
    creditsIcon = marketsPlayOutlet<ui::ImageView>(*bidContainer, typeName, "creditsIcon", {58, 6, 20, 20});
    // The texts take up extra width while the bid box keeps its size and its distance from the
    // right edge.
    teamNameLabel->autoresizingMask = dateLabel->autoresizingMask = ui::flexibleWidth;
    bidContainer->autoresizingMask = ui::flexibleLeftMargin;
}

MarketsPlaySmartAuctionMovementsAuctionDetailBidCell::~MarketsPlaySmartAuctionMovementsAuctionDetailBidCell() = default;

// Sets every value that varies between offers, including both hidden flags, because a reused cell
// still holds the previous row's state.
void MarketsPlaySmartAuctionMovementsAuctionDetailBidCell::configure(
    const MarketsPlaySmartAuctionMovementsAuctionDetailBidCellViewModel& model) {
    teamNameLabel->setText(model.teamName);
    dateLabel->setText(model.date);
    bidLabel->setText(model.bidValue);
    // The ink is worked out from the box colour, with the model's content colour as the wanted
    // one, and is shared by the figure and its icon.
    const auto ink = readableInk(model.bidContainerColor, model.bidContentColor);
    bidLabel->textColor = ink;
    bidContainer->setBackgroundColor(model.bidContainerColor);
    creditsIcon->image = templateImage("markets_play_credits_icon");
    creditsIcon->setTintColor(ink);
    userTeamIcon->setHidden(model.isUserTeamIconHidden);
    teamIndicator->setHidden(model.isTeamIndicatorHidden);
}

// A titled card: the title is a fixed text inside the cell itself, which is why this section needs
// no header view of its own.
MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell::
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell() {
    setFrame({0, 0, 390, height});
    auto& content = *contentView();
    content.setFrame(bounds());
    titleLabel = marketsPlayOutlet<ui::Label>(content, typeName, "titleLabel", {16, 8, 358, 20});
    titleLabel->setText("Calciatore svincolato");
    playerContainer = marketsPlayOutlet<ui::View>(content, typeName, "playerContainer", {16, 32, 358, 80});
    // The card has an outline and no fill set here, so the surface behind it shows through.
    playerContainer->layer().borderWidth = 1;
    playerContainer->layer().borderColor = assetColor("surface2");
    playerView = marketsPlayOutlet<MarketsPlayPlayerView>(*playerContainer, typeName, "playerView", {8, 8, 64, 64});
    playerNameLabel = marketsPlayOutlet<ui::Label>(*playerContainer, typeName, "playerNameLabel", {80, 12, 180, 22});
    teamAbbreviationLabel = marketsPlayOutlet<ui::Label>(*playerContainer, typeName, "teamAbbreviationLabel", {80, 36, 180, 18});
    underView = marketsPlayOutlet<MarketsPlayUnderView>(*playerContainer, typeName, "underView", {80, 56, 40, 16});
    releaseValueLabel = marketsPlayOutlet<ui::Label>(*playerContainer, typeName, "releaseValueLabel", {270, 28, 56, 24});
    creditsIcon = marketsPlayOutlet<ui::ImageView>(*playerContainer, typeName, "creditsIcon", {328, 30, 20, 20});
    creditsIcon->image = ui::Image::named("markets_play_credits_icon");
    titleLabel->autoresizingMask = playerContainer->autoresizingMask = ui::flexibleWidth;
    playerNameLabel->autoresizingMask = teamAbbreviationLabel->autoresizingMask = ui::flexibleWidth;
    releaseValueLabel->autoresizingMask = creditsIcon->autoresizingMask = ui::flexibleLeftMargin;
}

MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell::
    ~MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell() = default;

// The table announces reuse to the cell alone, so the cell has to pass it on to the photo view
// nested in the player view.
void MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell::prepareForReuse() {
    ui::TableViewCell::prepareForReuse();
    playerView->playerImageView->prepareForReuse();
}

void MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell::configure(
    const MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel& model) {
    playerView->configure(model.playerViewModel);
    playerNameLabel->setText(model.playerName);
    teamAbbreviationLabel->setText(model.teamAbbreviation);
    releaseValueLabel->setText(model.releaseValue);
    marketsPlayKindBidShowUnder(*underView, model.underViewModel);
}

// Despite its name, this header stands above the offers: its text is their title, and
// viewForHeader returns it for the bids section only. Its height of 36 matches the one
// heightForHeader gives.
MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader::
    MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader() {
    setFrame({0, 0, 390, 36});
    label = marketsPlayOutlet<ui::Label>(*contentView(), typeName, "label", {16, 8, 358, 20});
    label->autoresizingMask = ui::flexibleWidth;
    label->setText("Riepilogo offerte");
}

// ---- screen

namespace {

using AuctionDetailDataSource = ui::TableViewSectionedReloadDataSource<MarketsPlaySmartAuctionMovementsAuctionDetailSection>;

using AuctionDetailSectionType = MarketsPlaySmartAuctionMovementsAuctionDetailSectionType;

// The section's type; none past the sections.
std::optional<AuctionDetailSectionType> auctionDetailSectionType(
    const std::vector<MarketsPlaySmartAuctionMovementsAuctionDetailSection>& sections, int section) {
    // Both ends are checked before indexing; a negative number cast to size_t would otherwise
    // become a huge index. With two sections, 0 and 1 give a type, while -1 and 2 give none.
    if (section < 0 || section >= static_cast<int>(sections.size())) return std::nullopt;
    return sections[static_cast<std::size_t>(section)].type;
}

} // namespace

// Keeps the data source's type inside the implementation, and keeps the object itself alive as
// long as the controller.
struct MarketsPlaySmartAuctionMovementsAuctionDetailController::State {
    std::shared_ptr<AuctionDetailDataSource> dataSource;
};

MarketsPlaySmartAuctionMovementsAuctionDetailController::MarketsPlaySmartAuctionMovementsAuctionDetailController(
    std::shared_ptr<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel> model)
    : BaseViewController(ClassName(typeName)), viewModel(std::move(model)), state_(std::make_unique<State>()) {
    state_->dataSource = std::make_shared<AuctionDetailDataSource>(
        [](AuctionDetailDataSource&, ui::TableView& table, ui::IndexPath path,
           const MarketsPlaySmartAuctionMovementsAuctionDetailCellType& row) -> std::shared_ptr<ui::TableViewCell> {
            // A filled bid selects the offer cell; anything else is taken to be the released
            // player. This holds because marketsPlayBidDetailSections fills exactly one of the
            // two.
            if (row.bid) {
                return marketsPlayConfiguredRow<MarketsPlaySmartAuctionMovementsAuctionDetailBidCell>(table, path, *row.bid);
            }
            return marketsPlayConfiguredRow<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell>(table, path,
                                                                                                             row.releasedPlayer);
        });
    // The screen slides up over the current one, whose view stays in place underneath.
    modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    modalTransitionStyle = ui::ModalTransitionStyle::coverVertical;
}

MarketsPlaySmartAuctionMovementsAuctionDetailController::~MarketsPlaySmartAuctionMovementsAuctionDetailController() = default;

void MarketsPlaySmartAuctionMovementsAuctionDetailController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(assetColor("surface"));
    // The top 56 points are kept free for the close button, which ends at 48, so the table gets
    // 844 - 56 = 788.
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 56, 390, 788}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = std::string(typeName) + ".tableView";
    tableHeaderView = std::make_shared<MarketsPlaySmartAuctionMovementsAuctionDetailTableViewHeader>();
    closeButton = marketsPlayOutlet<ui::Button>(*root, typeName, "closeButton", {334, 8, 40, 40});
    closeButton->setImage(ui::Image::named("markets_close_icon"));
    root->addSubview(tableView);
    setView(root);
}

void MarketsPlaySmartAuctionMovementsAuctionDetailController::viewDidLoad() {
    // Comes before the base class's step so that the cell classes are registered and the delegate
    // is set before any rows can be bound.
    setupTableView();
    BaseViewController::viewDidLoad();
    // The controller owns the button and the button owns this action, so a strong capture would
    // form a cycle and the controller would never be freed.
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    closeButton->addAction(ui::ControlEvent::touchUpInside, [weak](ui::Control&) {
        if (auto self = weak.lock()) self->dismiss(true);
    });
}

void MarketsPlaySmartAuctionMovementsAuctionDetailController::viewWillLayoutSubviews() {
    BaseViewController::viewWillLayoutSubviews();
    const auto bounds = view()->bounds();
    // The table takes what is left under the strip of 56, and the limit stops a very low view from
    // producing a negative height: 844 gives 788, 40 gives 0.
    tableView->setFrame({0, 56, bounds.width(), std::max(0.0, bounds.height() - 56)});
    // The button keeps 16 points from the right edge: at a width of 390 it starts at 334 and ends
    // at 374.
    closeButton->setFrame({bounds.width() - 56, 8, 40, 40});
}

void MarketsPlaySmartAuctionMovementsAuctionDetailController::setupTableView() {
    // The controller already places the table by hand, so the table must not add safe-area insets
    // of its own.
    tableView->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    // The names registered here are the reuse identifiers, so they must be the same typeName
    // constants that are used when a cell or header is dequeued.
    tableView->registerClass<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell>(
        MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell::typeName);
    tableView->registerClass<MarketsPlaySmartAuctionMovementsAuctionDetailBidCell>(
        MarketsPlaySmartAuctionMovementsAuctionDetailBidCell::typeName);
    tableView->registerHeaderFooterClass<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader>(
        MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader::typeName);
    tableView->setTableHeaderView(tableHeaderView);
    // shared_from_this needs the controller to be held by a shared_ptr already, so this cannot
    // move into the constructor.
    tableView->setDelegate(std::dynamic_pointer_cast<ui::TableViewDelegate>(shared_from_this()));
}

void MarketsPlaySmartAuctionMovementsAuctionDetailController::bindOutputs() {
    if (const auto& header = viewModel->headerViewModel()) tableHeaderView->configure(*header);
    // The sections are final, so the observable emits them once and completes. The header is
    // configured just before, from the same finished model.
    disposeBag.insert(ui::bindSections(
        rx::Observable<MarketsPlaySmartAuctionMovementsAuctionDetailViewModel::Sections>::just(viewModel->dataSource()),
        tableView, state_->dataSource));
}

std::shared_ptr<ui::View> MarketsPlaySmartAuctionMovementsAuctionDetailController::viewForHeader(ui::TableView& table,
                                                                                                 int section) {
    // An index past the sections yields an empty optional, which differs from bids, so it gets no
    // header view either.
    if (auctionDetailSectionType(viewModel->dataSource(), section) != AuctionDetailSectionType::bids) return nullptr;
    return table.dequeueReusableHeaderFooterView(
        MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerSectionHeader::typeName);
}

std::optional<double> MarketsPlaySmartAuctionMovementsAuctionDetailController::heightForHeader(ui::TableView&, int section) {
    // The bids header gets its full 36 points; other sections, which have no header view, get a
    // single point.
    return auctionDetailSectionType(viewModel->dataSource(), section) == AuctionDetailSectionType::bids ? 36.0 : 1.0;
}

// Each row as tall as its cell's layout: the released player's card, a bid's two lines.
std::optional<double> MarketsPlaySmartAuctionMovementsAuctionDetailController::heightForRow(ui::TableView&, ui::IndexPath path) {
    const auto type = auctionDetailSectionType(viewModel->dataSource(), path.section);
    // An unknown section gets no height from here instead of a guess between the two cells.
    if (!type) return std::nullopt;
    // The heights are the same constants the cells use for their own frames, so the rows and their
    // layouts change together.
    return *type == AuctionDetailSectionType::releasedPlayer
               ? MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCell::height
               : MarketsPlaySmartAuctionMovementsAuctionDetailBidCell::height;
}

} // namespace drovo
