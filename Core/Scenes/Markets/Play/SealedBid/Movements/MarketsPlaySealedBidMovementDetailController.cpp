/*
 * Turns a closed envelope's detail into the values its screen shows, lays that screen out, and
 * supplies the handler that fetches such a detail when a list row is tapped. The view model's
 * constructor does the computing: it looks up the promised release, sorts the offers and builds
 * the sections and the header. loadView later reads those finished values and places views at
 * computed frames. The handler stands before both: a row becomes a request, the reply becomes a
 * step, and running the step triggers the route that carries the detail.
 */
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetailController.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/DateFormat.hpp"
#include "Core/Helper/Text/Formatting.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUnderBadge.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRequests.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidRepositories.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Movements/MarketsPlaySealedBidMovementDetail.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Network/MarketsPlaySealedBidServices.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

std::optional<MarketsPlaySealedBidMovement::Status> marketsPlaySealedBidMovementStatus(std::int64_t raw) {
    using Status = MarketsPlaySealedBidMovement::Status;
    // Matched value by value because a cast would accept any number: 9 gives deleted, while 4
    // gives nullopt instead of a status without a name. A new enumerator needs its own case here.
    switch (raw) {
    case 1: return Status::assigned;
    case 2: return Status::unassaigned;
    case 3: return Status::error;
    case 9: return Status::deleted;
    default: return std::nullopt;
    }
}

std::optional<std::pair<MarketsPlayReleasablePlayer, LeagueType>> MarketsPlaySealedBidMovementDetailUseCases::releasedPlayer(
    const MarketsPlaySealedBidMovementDetail& detail) const {
    // Deletion can be told by the status or by the flag alone, so an envelope that still reads
    // assigned is turned away when isDeleted is set.
    if (detail.bid.status != MarketsPlaySealedBidMovement::Status::assigned || detail.bid.isDeleted) return std::nullopt;
    auto winning = std::find_if(detail.bids.begin(), detail.bids.end(), [](const auto& bid) { return bid.isWinningBid; });
    // The order of the tests matters: the iterator may be read only after the comparison with
    // end(). A winner that promised nobody, or a missing repository, also gives none.
    if (winning == detail.bids.end() || !winning->releasedPlayerId || !playerRepository) return std::nullopt;
    auto player = playerRepository->player(*winning->releasedPlayerId);
    if (!player) return std::nullopt;
    MarketsPlayReleasablePlayer release;
    release.playerModel = *player;
    // A promise received without a value counts as 0, so the player is still shown.
    release.releaseValue = winning->releasedPlayerValue.value_or(0);
    return std::pair{release, leagueRepository ? leagueRepository->leagueType() : LeagueType::classic};
}

MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel::MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel(
    const MarketsPlaySealedBidMovementDetail& detail, LeagueType leagueType, std::optional<std::int64_t> underAgeLimit) {
    const auto& bid = detail.bid;
    // The flag is true only for a velandra league; the caller passes classic when it has no league
    // repository.
    showPlayer(bid.player, leagueType == LeagueType::velandra);
    using Status = MarketsPlaySealedBidMovement::Status;
    // Either sign of deletion is enough, and it outranks the outcome: an envelope with status
    // assigned and isDeleted set shows the deleted text, not a winner.
    const bool deleted = bid.isDeleted || bid.status == Status::deleted;
    if (!deleted && bid.status == Status::assigned) {
        winningTeamName = bid.teamName;
        winningBid = std::to_string(bid.winningBid);
        // The three flags change together, against their defaults in the struct: the team and
        // credits lines appear and the info line goes. The other branch leaves the defaults, so
        // only the info line shows there.
        isWinningTeamContainerHidden = false;
        isCreditsContainerHidden = false;
        isInfoLabelHidden = true;
        containerColor = assetColor(bid.isUserTeam ? "D" : "primaryContainer");
        contentColor = assetColor(bid.isUserTeam ? "onPrimary" : "onPrimaryContainer");
    } else {
        // Only deletion has a text of its own; the statuses unassaigned and error both read as
        // unassigned.
        infoText = localizedString(deleted ? "markets.sealedBid.bid_detail.deleted" : "markets.sealedBid.bid_detail.unassigned");
        containerColor = assetColor("surface2");
        contentColor = assetColor("onSurface");
    }
    underViewModel = marketsPlayKindBidUnderBadge(underAgeLimit, bid.player.age);
}

MarketsPlaySealedBidMovementDetailViewModel::MarketsPlaySealedBidMovementDetailViewModel(
    const MarketsPlaySealedBidMovementDetail& detail, MarketsPlaySealedBidMovementDetailUseCases useCases) {
    // May be null, in which case there is no age limit, the league type is classic and no user
    // team is known. The raw pointer stays valid through the constructor because useCases, taken
    // by value, holds the owner.
    const auto* league = useCases.leagueRepository.get();
    const auto limit = league ? league->underLimit() : std::nullopt;
    const auto leagueType = league ? league->leagueType() : LeagueType::classic;
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailReleasedPlayerCellViewModel> released;
    // Read from the detail itself, since the copies in offers below keep only the base part of
    // each bid and lose the promised release.
    if (auto promised = useCases.releasedPlayer(detail))
        released.emplace(promised->first, limit, promised->second == LeagueType::velandra);
    // Highest first.
    std::vector<MarketsPlaySmartAuctionClosedDetailBid> offers(detail.bids.begin(), detail.bids.end());
    // Sorting the copy leaves the detail's own order alone, and a stable sort keeps equal offers
    // as received: 10, 25, 10 becomes 25, 10, 10 with the earlier 10 still ahead.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
    const auto userTeam = league ? league->userTeam() : std::nullopt;
    sections_ =
        marketsPlayBidDetailSections(std::move(released), offers, league, userTeam ? std::optional(userTeam->id) : std::nullopt);
    header_ = std::make_unique<MarketsPlaySealedBidMovementDetailTableViewHeaderViewModel>(detail, leagueType, limit);
}

MarketsPlaySealedBidMovementDetailViewModel::~MarketsPlaySealedBidMovementDetailViewModel() = default;

MarketsPlaySealedBidMovementDetailController::MarketsPlaySealedBidMovementDetailController(
    std::shared_ptr<MarketsPlaySealedBidMovementDetailViewModel> viewModel)
    : BaseViewController(ClassName(typeName)), viewModel_(std::move(viewModel)) {}

MarketsPlaySealedBidMovementDetailController::~MarketsPlaySealedBidMovementDetailController() = default;

void MarketsPlaySealedBidMovementDetailController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    const std::string prefix = "MarketsPlaySealedBidMovementDetail.";
    // Creates a label, names it under the screen's prefix and adds it to the parent. Without a
    // colour the label keeps its default; it is returned so the caller can set font, alignment or
    // visibility.
    auto addLabel = [&](ui::View& parent, const std::string& name, ui::Rect frame, const std::string& text,
                        std::optional<ui::Color> color = {}) {
        auto label = std::make_shared<ui::Label>(frame);
        label->accessibilityIdentifier = prefix + name;
        label->setText(text);
        if (color) label->textColor = *color;
        parent.addSubview(label);
        return label;
    };
    const auto& header = viewModel_->headerViewModel();
    // The player: his photo, his roles' badges (the under-age badge after them), his name and club.
    auto photo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{155, 16, 80, 80});
    photo->accessibilityIdentifier = prefix + "playerImageView";
    photo->setBackgroundColor(assetColor("onSurface").withAlpha(0.05));
    photo->fetchImage(header.playerImageURL, pictoran::ImageDownloader::shared());
    root->addSubview(photo);
    // The shown badges (and the under-age one after them) centred under the photo.
    int badges = 0;
    // The visible badges are counted before any is placed, because the left edge of the row
    // depends on its full width.
    for (const auto* role : {&header.firstRole, &header.secondRole, &header.thirdRole}) badges += role->isHidden ? 0 : 1;
    // A badge takes 36 points and a gap of 4, with no gap after the last; the under-age badge adds
    // a gap and its own 40. Two roles with it give 80 - 4 + 44 = 120, so x starts at 195 - 60 =
    // 135 and the row ends at 255.
    const double rowWidth = badges * 40 - (badges > 0 ? 4 : 0) + (header.underViewModel ? 44 : 0);
    double x = 195 - rowWidth / 2;
    int shown = 0;
    for (const auto* role : {&header.firstRole, &header.secondRole, &header.thirdRole}) {
        // Numbered by badges shown, not by position: when the first role is hidden, the second
        // becomes role.0.
        const std::string name = std::string("role.") + std::to_string(shown);
        if (role->isHidden) continue;
        auto badge = std::make_shared<ui::View>(ui::Rect{x, 104, 36, 20});
        badge->accessibilityIdentifier = prefix + name + "Container";
        badge->setBackgroundColor(role->color);
        badge->layer().cornerRadius = 4;
        root->addSubview(badge);
        auto text = addLabel(*badge, name, {0, 0, 36, 20}, role->text, readableInk(role->color));
        text->textAlignment = ui::TextAlignment::center;
        text->font = ui::Font::system(12, ui::FontWeight::bold);
        x += 40;
        ++shown;
    }
    if (header.underViewModel) {
        // After the loop x already includes the gap behind the last role badge, so this one needs
        // no offset of its own.
        auto under = std::make_shared<MarketsPlayUnderView>(ui::Rect{x, 106, 40, 16});
        under->accessibilityIdentifier = prefix + "underView";
        under->configure(*header.underViewModel);
        root->addSubview(under);
    }
    auto player = addLabel(*root, "player", {16, 132, 358, 24}, header.playerName);
    auto team = addLabel(*root, "team", {16, 158, 358, 20}, header.teamName);
    for (const auto& label : {player, team}) label->textAlignment = ui::TextAlignment::center;
    auto box = std::make_shared<ui::View>(ui::Rect{16, 190, 358, 84});
    box->accessibilityIdentifier = prefix + "winningBidContainer";
    box->setBackgroundColor(header.containerColor);
    box->layer().cornerRadius = 12;
    root->addSubview(box);
    // The box's own colour (a team's green, say) can be too light for white letters: they darken to read.
    const ui::Color ink = readableInk(header.containerColor, header.contentColor);
    addLabel(*box, "winningBidTitle", {12, 6, 334, 22}, "Miglior offerta", ink);
    // This line and the info text both start at y 30 in the box. They never show together, because
    // the header hides one whenever it shows the other.
    auto winner = addLabel(*box, "winningTeam", {12, 30, 334, 22}, header.winningTeamName.value_or(""), ink);
    winner->setHidden(header.isWinningTeamContainerHidden);
    auto credits = addLabel(*box, "winningBid", {12, 54, 334, 24}, header.winningBid, ink);
    credits->setHidden(header.isCreditsContainerHidden);
    auto info = addLabel(*box, "info", {12, 30, 334, 44}, header.infoText, ink);
    info->numberOfLines = 0;
    info->setHidden(header.isInfoLabelHidden);
    // The promised release, then every offer with the moment it was made.
    double y = 290;
    // Counts offers across all sections, and a released player does not advance it, so the
    // identifiers start at bid.0 with or without a promise.
    int index = 0;
    // Rows stack by advancing y. With a promised release at 290, the summary title falls at 322,
    // the first offer at 354 with its date at 378, and the second offer at 402. Without the
    // release, the title is at 290 and the first offer at 322.
    for (const auto& section : viewModel_->dataSource()) {
        if (section.type == MarketsPlaySmartAuctionMovementsAuctionDetailSectionType::bids)
            addLabel(*root, "summary", {16, y, 358, 24}, "Riepilogo offerte"), y += 32;
        for (const auto& cell : section.items) {
            if (cell.releasedPlayer) {
                addLabel(*root, "releasedPlayer", {16, y, 358, 24},
                         cell.releasedPlayer->playerName + " " + cell.releasedPlayer->releaseValue);
                y += 32;
            } else if (cell.bid) {
                const std::string name = "bid." + std::to_string(index);
                // On the white screen the offer reads in its text colour; the winning one in bold.
                auto offer = addLabel(*root, name, {16, y, 358, 24}, cell.bid->teamName + " " + cell.bid->bidValue,
                                      assetColor("onSurface"));
                // The winning offer is recognised here by its container colour, anything other
                // than surface2, so the bold depends on the colours chosen when the cells were
                // built.
                if (cell.bid->bidContainerColor != assetColor("surface2"))
                    offer->font = ui::Font::system(17, ui::FontWeight::bold);
                addLabel(*root, "bidDate." + std::to_string(index), {16, y + 24, 358, 18}, cell.bid->date,
                         assetColor("onSurface").withAlpha(0.7))
                    ->font = ui::Font::system(13);
                ++index;
                y += 48;
            }
        }
    }
    // Laid out in a 390-point column: it keeps to the screen's middle at any width.
    for (const auto& child : root->subviews()) child->autoresizingMask = ui::flexibleLeftMargin | ui::flexibleRightMargin;
    // Handed over once complete: the loop above sets margins only on children root already has, so
    // a view added after it would not stay centred.
    setView(std::move(root));
    auto& item = navigationItem();
    item.title = localizedString("markets.sealedBid.bid_detail.title");
    marketsPlayApplyStandardAppearance(item);
}

void MarketsPlaySealedBidMovementDetailController::viewWillAppear(bool animated) {
    BaseViewController::viewWillAppear(animated);
    // Done at every appearance and not once in loadView, as another screen of the same stack may
    // have hidden the bar in between.
    if (auto navigation = navigationController()) navigation->setNavigationBarHidden(false, animated);
}

// ---- one team's or one player's envelopes

MarketsPlayKindOpeningDetailViewModel::Open marketsPlaySealedBidEnvelopeOpener(const MarketsPlayMovementDetailType& subject,
                                                                               MarketsPlayMovementDetailUseCases useCases,
                                                                               const MarketsPlaySealedBidItem& item,
                                                                               ui::WeakRouter<MarketsPlaySealedBidRoute> router) {
    using Row = MarketsPlayKindOpeningDetailViewModel::Row;
    using Step = MarketsPlayKindOpeningDetailViewModel::Step;
    // Taken out now so that the returned handler keeps a plain id and no reference to subject. It
    // stays empty when the page is a team's.
    std::optional<std::int64_t> subjectPlayerId;
    if (const auto* player = std::get_if<MarketsPlayer>(&subject)) subjectPlayerId = player->id;
    // A row opens the envelope of its player (a team's page) or of the page's player, at the row's end.
    return [item, useCases, subjectPlayerId, router](const Row& row) -> std::optional<rx::Observable<fnd::Result<Step>>> {
        std::optional<std::int64_t> playerId;
        fnd::Date endDate;
        // A row with a player model names its own player; a team row relies on the page's player,
        // and the end date comes from the row in both cases.
        if (row.playerModel) {
            playerId = row.playerModel->playerViewModel.id;
            endDate = row.playerModel->endDate;
        } else if (row.teamModel) {
            playerId = subjectPlayerId;
            endDate = row.teamModel->endDate;
        }
        // Reached without an id by a row with neither model, or by a team row on a team's page;
        // then no request is made.
        if (!playerId) return std::nullopt;
        // The envelope is addressed by market, division, player and round end together, so the
        // row's end date decides which round's envelope comes back.
        MarketsPlaySealedBidMovementDetailService service(item.id, item.division, *playerId,
                                                          toUTCString(endDate, DateFormat::compactSeconds));
        return marketsPlayRequestAs<Step>(
            service, [item, useCases, router](const MarketsPlaySealedBidMovementDetailDTO& dto) -> Step {
                // The reply only produces a step, and navigation waits until the caller runs it.
                // The step owns copies of the item, the use cases, the router and the record, so
                // it can run after this handler has returned.
                return [item, useCases, router = router, dto]() mutable {
                    // The play repository is dereferenced below and so must exist, while the
                    // league and user repositories are handed on as pointers that may be null.
                    if (!useCases.playRepository) return;
                    auto detail = makeMovementDetail(dto, item.rounds, useCases.leagueRepository.get(),
                                                     useCases.userRepository.get(), *useCases.playRepository);
                    if (detail) router.trigger(MarketsPlaySealedBidRoute::movementDetailOf(*detail));
                };
            });
    };
}

} // namespace drovo
