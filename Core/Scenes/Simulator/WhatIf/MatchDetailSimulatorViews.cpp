/*
 * Builds and fills the simulator's views: the header, the bench title and the two kinds of player
 * row. Constructors create the subviews for a width of 390; other widths are handled by
 * autoresizing masks in the rows and the bench title, and by layoutSubviews in the header.
 * Configuring copies a view model into those subviews and, in the header and the edit rows, turns
 * taps into actions on the model's relay. Because views are reused, configuring has to undo what
 * an earlier model hid or dimmed, and tap subscriptions live in a bag that is replaced on reuse.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorViews.hpp"

#include <algorithm>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFieldPlayerCell.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerCells.hpp"
#include "Core/Scenes/Simulator/Velandra/VelandraSimRolesView.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorBenchHeaderViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditPlayerViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditPlayersCellViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorHeaderViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorPlayerCellViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorPlayersCellViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSections.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Reactive.hpp"

namespace drovo {

namespace {

// Creates a view from its frame and any extra constructor arguments, names it and adds it to
// `parent`. Subviews added later lie on top, so the order of calls is the stacking order.
template <class V, class... A>
std::shared_ptr<V> simulatorViewsMake(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame, A&&... args) {
    auto view = std::make_shared<V>(frame, std::forward<A>(args)...);
    view->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(view);
    return view;
}

// A half of a row, drawn at the phone's half width: the name and the roles
// under it from the leading margin, the captain's mark and the vote box at the
// trailing margin.
constexpr double halfWidth = 195, rowMargin = 12;

// Builds the parts that result and edit rows share; the callers add their own role views. `x` is 0
// for the left half and halfWidth for the right, and it also decides which side margin flexes.
void simulatorViewsHalf(MatchDetailSimulatorRowHalf& half, ui::View& parent, const std::string& prefix, double x) {
    half.playerView = simulatorViewsMake<ui::View>(parent, prefix + "PlayerView", {x, 0, halfWidth, 40});
    auto& view = *half.playerView;
    // Worked out from the trailing side: the vote box starts at 195 - 12 - 30 = 153, the captain's
    // mark at 153 - 4 - 16 = 133, and the name gets 133 - 4 - 12 = 117 points.
    constexpr double vote = halfWidth - rowMargin - 30, captain = vote - 4 - 16;
    half.playerLabel = simulatorViewsMake<ui::Label>(view, prefix + "PlayerLabel", {rowMargin, 1, captain - 4 - rowMargin, 20});
    half.playerLabel->font = ui::Font::system(14);
    // A long name shrinks to fit its room before it is cut.
    half.playerLabel->adjustsFontSizeToFitWidth = true;
    half.playerLabel->minimumScaleFactor = 0.7;
    half.captainImageView = simulatorViewsMake<ui::ImageView>(view, prefix + "CaptainImageView", {captain, 12, 16, 16});
    half.voteView = simulatorViewsMake<ui::View>(view, prefix + "VoteView", {vote, 5, 30, 30});
    half.voteView->layer().cornerRadius = 6;
    half.voteLabel = simulatorViewsMake<ui::Label>(*half.voteView, prefix + "VoteLabel", {0, 0, 30, 30});
    half.voteLabel->textAlignment = ui::TextAlignment::center;
    half.voteLabel->font = ui::Font::boldSystem(14);
    half.voteLabel->adjustsFontSizeToFitWidth = true;
    half.voteLabel->minimumScaleFactor = 0.6;
    // Each half takes half of the row's width, centred in the row's height:
    // the name grows, the captain and the vote keep to the half's trailing side.
    view.autoresizingMask = ui::flexibleWidth | (x > 0 ? ui::flexibleLeftMargin : ui::flexibleRightMargin) |
                            ui::flexibleTopMargin | ui::flexibleBottomMargin;
    half.playerLabel->autoresizingMask = ui::flexibleWidth;
    half.captainImageView->autoresizingMask = ui::flexibleLeftMargin;
    half.voteView->autoresizingMask = ui::flexibleLeftMargin;
}

// Adds the role views and the malus dot to the shared parts. They go into playerView, so hiding or
// dimming the half takes them along.
MatchDetailSimulatorResultRowHalf simulatorViewsResultHalf(ui::View& parent, const std::string& prefix, double x) {
    MatchDetailSimulatorResultRowHalf half;
    simulatorViewsHalf(half, parent, prefix, x);
    auto& view = *half.playerView;
    half.role = simulatorViewsMake<MatchDetailRolesView>(view, prefix + "Role", {rowMargin, 23, 54, 14});
    half.compactRole = simulatorViewsMake<MatchDetailRolesCompactView>(view, prefix + "CompactRole", {0, 12, 16, 16});
    // The 6-point dot is centred on the top trailing corner of the vote box: it spans 180 to 186
    // across and 2 to 8 down, around the corner at 183, 5.
    half.malus = simulatorViewsMake<ui::View>(view, prefix + "Malus", {halfWidth - rowMargin - 3, 2, 6, 6});
    half.malus->autoresizingMask = ui::flexibleLeftMargin;
    return half;
}

// The edit half uses VelandraSimRolesView in every league; the roles it is given decide what
// appears. It is created by hand because its identifier goes through setIdentifier, not through
// the field that simulatorViewsMake fills.
MatchDetailSimulatorEditRowHalf simulatorViewsEditHalf(ui::View& parent, const std::string& prefix, double x) {
    MatchDetailSimulatorEditRowHalf half;
    simulatorViewsHalf(half, parent, prefix, x);
    half.roles = std::make_shared<VelandraSimRolesView>(ui::Rect{rowMargin, 23, 90, 14});
    half.roles->setIdentifier(prefix + "PlayerRoles");
    half.playerView->addSubview(half.roles);
    return half;
}

// With both flags set the captain's icon wins. With neither, the image is cleared as well as
// hidden, so a reused cell keeps no old mark.
void simulatorViewsCaptain(ui::ImageView& image, bool captain, bool vice) {
    image.setHidden(!captain && !vice);
    image.image = captain ? ui::Image::named("match_detail_captain_icon")
                  : vice  ? ui::Image::named("match_detail_vice_captain_icon")
                          : nullptr;
}

// Fills one half of a result row. A player, when present, decides the look and the state is not
// read; the state matters just for a side without a player.
void simulatorViewsShowResultHalf(MatchDetailSimulatorResultRowHalf& half,
                                  const std::optional<MatchDetailSimulatorPlayerCellViewModel>& player,
                                  MatchDetailSimulatorPlayersCellViewModel::PlayerState state) {
    using State = MatchDetailSimulatorPlayersCellViewModel::PlayerState;
    if (player) {
        // Everything the unavailable branch changes is set again here, from alpha and colours to
        // the role view, because the same cell may have shown an empty side before.
        half.playerView->setHidden(false);
        half.playerView->setAlpha(player->alpha);
        half.voteView->layer().cornerRadius = 6;
        half.voteView->setBackgroundColor(assetColor("primaryContainer"));
        half.voteLabel->setText(player->vote);
        half.voteLabel->textColor = player->voteColor;
        half.playerLabel->setText(player->name);
        half.role->showFirstRole(player->playerRolesViewModel.availability, player->playerRolesViewModel.colors);
        half.malus->setAlpha(player->isMalusHidden ? 0 : 1);
        simulatorViewsCaptain(*half.captainImageView, player->isCaptain, player->isViceCaptain);
        half.role->setHidden(false);
        half.compactRole->setHidden(true);
        return;
    }
    switch (state) {
    case State::notRequired: half.playerView->setHidden(true); return;
    case State::available: half.playerView->setHidden(false); return;
    case State::unavailable:
        half.playerView->setHidden(false);
        half.playerView->setAlpha(0.5);
        half.captainImageView->setHidden(true);
        half.role->setHidden(true);
        half.compactRole->setHidden(true);
        half.malus->setAlpha(0);
        half.voteView->layer().cornerRadius = 6;
        half.voteView->setBackgroundColor(assetColor("primaryContainer"));
        half.voteLabel->setText("-");
        half.voteLabel->textColor = assetColor("primary");
        half.playerLabel->setText("-");
        return;
    }
}

// Fills one half of an edit row. The alpha and both vote colours are taken from the model on each
// call, so nothing of an earlier edit state remains. The empty model of a missing player passes
// through here too.
void simulatorViewsShowEditHalf(MatchDetailSimulatorEditRowHalf& half, const MatchDetailSimulatorEditPlayerViewModel& player) {
    half.playerView->setHidden(false);
    half.playerView->setAlpha(player.alpha);
    half.roles->configure(player.playerRolesViewModel);
    half.playerLabel->setText(player.name);
    half.voteLabel->setText(player.vote);
    half.voteLabel->textColor = player.voteColor;
    half.voteView->setBackgroundColor(player.voteContainerColor);
    simulatorViewsCaptain(*half.captainImageView, player.isCapitan, player.isViceCapitan);
}

bool simulatorViewsIsVelandra() { return LeagueInfo::shared().leagueType() == LeagueType::velandra; }

} // namespace

// The frames here fit a width of 390 with the strip shown, and layoutSubviews replaces those that
// depend on the width. The views inside middleContainer get their frames here alone, since that
// column stays 130 wide and is just moved.
MatchDetailSimulatorHeaderView::MatchDetailSimulatorHeaderView() : ui::CollectionReusableView(ui::Rect{0, 0, 390, height(true)}) {
    const std::string p = typeName;
    setBackgroundColor(assetColor("surface"));
    sponsorContainer = simulatorViewsMake<ui::View>(*this, p + ".sponsorContainer", {0, 0, 390, stripHeight});
    sponsorBackButton = simulatorViewsMake<ui::Button>(*sponsorContainer, p + ".sponsorBackButton", {4, 3, 44, 44});
    sponsorBackButton->setImage(ui::Image::systemNamed("chevron.left"), ui::controlStateNormal);
    sponsorBackButton->setTintColor(assetColor("onSurface"));
    sponsorBackButton->accessibilityLabel = std::string("Indietro");
    sponsorImageView = simulatorViewsMake<pictoran::DownloadableImageView>(*sponsorContainer, p + ".sponsorImageView",
                                                                           {60, 0, 270, stripHeight});
    infoContainer = simulatorViewsMake<ui::View>(*this, p + ".infoContainer", {0, stripHeight, 390, infoHeight});
    auto& info = *infoContainer;
    homeModuleLabel = simulatorViewsMake<ui::Label>(info, p + ".homeModuleLabel", {5, 10, 120, 20});
    homeLogoImageView = simulatorViewsMake<pictoran::DownloadableImageView>(info, p + ".homeLogoImageView", {35, 36, 60, 60});
    homeTeamNameLabel = simulatorViewsMake<ui::Label>(info, p + ".homeTeamNameLabel", {5, 102, 120, 40});
    awayTeamContainer = simulatorViewsMake<ui::View>(info, p + ".awayTeamContainer", {260, 0, 130, infoHeight});
    awayModuleLabel = simulatorViewsMake<ui::Label>(*awayTeamContainer, p + ".awayModuleLabel", {5, 10, 120, 20});
    awayLogoImageView =
        simulatorViewsMake<pictoran::DownloadableImageView>(*awayTeamContainer, p + ".awayLogoImageView", {35, 36, 60, 60});
    awayTeamNameLabel = simulatorViewsMake<ui::Label>(*awayTeamContainer, p + ".awayTeamNameLabel", {5, 102, 120, 40});
    middleContainer = simulatorViewsMake<ui::View>(info, p + ".middleContainer", {130, 0, 130, infoHeight});
    resultLabelsContainer = simulatorViewsMake<ui::View>(*middleContainer, p + ".resultLabelsContainer", {0, 30, 130, 60});
    goalsLabel = simulatorViewsMake<ui::Label>(*resultLabelsContainer, p + ".goalsLabel", {0, 0, 130, 30});
    pointsLabel = simulatorViewsMake<ui::Label>(*resultLabelsContainer, p + ".pointsLabel", {0, 30, 130, 30});
    versusView = simulatorViewsMake<ui::View>(*middleContainer, p + ".versusView", {45, 40, 40, 40});
    checkContainer = simulatorViewsMake<ui::View>(*middleContainer, p + ".checkContainer", {0, 95, 130, 20});
    editButtonContainer = simulatorViewsMake<ui::View>(*middleContainer, p + ".editButtonContainer", {15, 120, 100, 40});
    editButton = simulatorViewsMake<ui::Button>(*editButtonContainer, p + ".editButton", {0, 0, 100, 40});
    editButton->setTitle("Modifica");
    // A filled azure button: its white title read on the header's white.
    editButton->setBackgroundColor(assetColor("azul"));
    editButton->setTitleColor(ui::Color::white());
    editButton->layer().cornerRadius = 20;
    // The texts centred under the logos and in the middle column.
    for (const auto& label : {homeModuleLabel, homeTeamNameLabel, awayModuleLabel, awayTeamNameLabel, goalsLabel, pointsLabel})
        label->textAlignment = ui::TextAlignment::center;
    goalsLabel->font = ui::Font::boldSystem(22);
    // A long team name takes a second line, and shrinks a little past it.
    for (const auto& label : {homeTeamNameLabel, awayTeamNameLabel}) {
        label->font = ui::Font::boldSystem(15);
        label->numberOfLines = 2;
        label->lineBreakMode = ui::LineBreakMode::byWordWrapping;
        label->adjustsFontSizeToFitWidth = true;
        label->minimumScaleFactor = 0.7;
    }
    // One recogniser for the view's life; each configuration listens to its taps in its own bag.
    auto taps = sponsorTaps_;
    // The handler captures a copy of the relay, not the view, so it does not depend on the view's
    // lifetime. Both copies feed the same subscribers, which is how configure can listen through
    // `sponsorTaps_`.
    sponsorTapRecognizer = std::make_shared<ui::TapGestureRecognizer>([taps](ui::GestureRecognizer&) { taps.accept({}); });
    sponsorImageView->setUserInteractionEnabled(true);
    sponsorImageView->addGestureRecognizer(sponsorTapRecognizer);
    infoContainer->layer().cornerRadius = 30;
}

// The height must agree with layoutSubviews: without the strip the info block starts
// formationRowHeight above the top, so infoHeight less that row is what remains in view.
double MatchDetailSimulatorHeaderView::height(bool strip) {
    return strip ? stripHeight + infoHeight : infoHeight - formationRowHeight;
}

// The teams share the width in thirds (the home team, the result, the away
// team), each column centred in its third; the info starts under the strip
// when the strip is shown.
void MatchDetailSimulatorHeaderView::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    const double width = bounds().width();
    const double third = width / 3;
    // A column fills its third up to maxColumnWidth. At width 390 a third is 130, and the column
    // is 130 too if the cap allows it.
    const double column = std::min(third, maxColumnWidth);
    sponsorContainer->setFrame({0, 0, width, stripHeight});
    // 60 points stay free on both sides, the left one holding the back button, which leaves 270 at
    // width 390. The floor of 0 keeps a view narrower than 120 from giving its image a negative
    // width.
    sponsorImageView->setFrame({60, 0, std::max(0.0, width - 120), stripHeight});
    // Without the strip (the editor's header) there is no result either, nor
    // formations: the info's empty first row goes above the top.
    infoContainer->setFrame({0, sponsorContainer->isHidden() ? -formationRowHeight : stripHeight, width, infoHeight});
    // The offset that centres a column in its third, 0 when the column fills it. The away column
    // reuses it after two thirds, so at width 390 with full columns it starts at 260.
    const double home = (third - column) / 2;
    homeModuleLabel->setFrame({home + 5, 10, column - 10, 20});
    homeLogoImageView->setFrame({home + column / 2 - 30, 36, 60, 60});
    homeTeamNameLabel->setFrame({home + 5, 102, column - 10, 40});
    middleContainer->setFrame({width / 2 - 65, 0, 130, infoHeight});
    // The away views are children of awayTeamContainer, so their frames are relative to it and
    // leave out the offset `home` that the home views need.
    awayTeamContainer->setFrame({2 * third + home, 0, column, infoHeight});
    awayModuleLabel->setFrame({5, 10, column - 10, 20});
    awayLogoImageView->setFrame({column / 2 - 30, 36, 60, 60});
    awayTeamNameLabel->setFrame({5, 102, column - 10, 40});
}

void MatchDetailSimulatorHeaderView::configure(const MatchDetailSimulatorHeaderViewModel& model) {
    // Replacing the bag ends the subscriptions of the previous configuration; without it, one tap
    // would also send the actions of earlier calls.
    disposeBag = rx::DisposeBag();
    sponsorContainer->setHidden(model.isSponsorContainerHidden);
    // Without a sponsor the strip keeps its back button only: no inert image.
    sponsorImageView->setHidden(!model.sponsorItem);
    // layoutSubviews reads the hidden flag of sponsorContainer to place the info block, so a
    // change of that flag needs a new layout pass.
    setNeedsLayout();
    homeModuleLabel->setText(model.homeFormation);
    homeTeamNameLabel->setText(model.homeTeamName);
    awayModuleLabel->setText(model.awayFormation);
    awayTeamNameLabel->setText(model.awayTeamName);
    goalsLabel->setText(model.goals);
    pointsLabel->setText(model.points);
    awayTeamContainer->setHidden(model.isAwayTeamContainerHidden);
    middleContainer->setHidden(model.isMiddleContainerHidden);
    resultLabelsContainer->setHidden(model.isResultLabelsContainerHidden);
    pointsLabel->setHidden(model.isPointsLabelHidden);
    versusView->setHidden(model.isVsViewHidden);
    checkContainer->setHidden(model.isCheckContainerHidden);
    editButtonContainer->setHidden(model.isEditButtonContainerHidden);
    const auto& downloader = pictoran::ImageDownloader::shared();
    homeLogoImageView->fetchImage(model.homeShirtLogoViewModel.logoURL, downloader);
    awayLogoImageView->fetchImage(model.awayShirtLogoViewModel.logoURL, downloader);
    if (model.sponsorItem) {
        sponsorImageView->fetchImage(model.sponsorItem->imageURL(), downloader);
        // The tag is logged on each configure with a sponsor that has one, so extra calls add
        // extra events.
        if (model.sponsorItem->analyticsTag) FirebaseAnalyticsManager::shared().logEvent(*model.sponsorItem->analyticsTag);
    }
    // Without a relay the header is display only: the bag was renewed above, so neither the
    // buttons nor the sponsor image send an action.
    if (!model.actionsRelay) return;
    auto relay = *model.actionsRelay;
    // The subscription captures copies of the relay and the tap, since `model` is just a reference
    // for this call. A sponsor without `tap` shows its image but sends nothing.
    if (model.sponsorItem && model.sponsorItem->tap) {
        auto tap = *model.sponsorItem->tap;
        sponsorTaps_.asObservable()
            .subscribe([relay, tap](const rx::Void&) { relay.accept(MatchDetailSimulatorActions::tapOnSponsor(tap)); })
            .disposed(disposeBag);
    }
    ui::reactive::tap(sponsorBackButton)
        .subscribe([relay](const rx::Void&) { relay.accept(MatchDetailSimulatorActions::goBack()); })
        .disposed(disposeBag);
    ui::reactive::tap(editButton)
        .subscribe([relay](const rx::Void&) { relay.accept(MatchDetailSimulatorActions::editPlayers()); })
        .disposed(disposeBag);
}

// Drops the tap subscriptions, so a header waiting for reuse cannot act for its old screen. The
// sponsor recogniser stays attached but has no listener until the next configure with a tappable
// sponsor.
void MatchDetailSimulatorHeaderView::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    disposeBag = rx::DisposeBag();
    homeLogoImageView->prepareForReuse();
    awayLogoImageView->prepareForReuse();
}

// The title is fixed, so configure has just the two colours to set. Container and label follow the
// width through their masks.
MatchDetailSimulatorBenchHeader::MatchDetailSimulatorBenchHeader() : ui::CollectionReusableView(ui::Rect{0, 0, 390, 42}) {
    container = simulatorViewsMake<ui::View>(*this, std::string(typeName) + ".container", {0, 0, 390, 42});
    label = simulatorViewsMake<ui::Label>(*container, std::string(typeName) + ".label", {16, 0, 358, 42});
    label->setText("Panchina");
    container->autoresizingMask = ui::flexibleWidth;
    label->autoresizingMask = ui::flexibleWidth;
}

void MatchDetailSimulatorBenchHeader::configure(const MatchDetailSimulatorBenchHeaderViewModel& model) {
    container->setBackgroundColor(model.containerColor);
    label->textColor = model.textColor;
}

MatchDetailSimulatorPlayerCell::MatchDetailSimulatorPlayerCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 390, 40}) {
    auto& content = *contentView();
    left = simulatorViewsResultHalf(content, "left", 0);
    right = simulatorViewsResultHalf(content, "right", halfWidth);
    content.autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    // Worked out at construction, whereas the edit cell computes its own on each configure; a
    // league type that changes later is not picked up here.
    height = simulatorViewsIsVelandra() ? 54 : 40;
}

void MatchDetailSimulatorPlayerCell::configure(const MatchDetailSimulatorPlayersCellViewModel& model) {
    simulatorViewsShowResultHalf(left, model.homePlayer, model.homePlayerState);
    simulatorViewsShowResultHalf(right, model.awayPlayer, model.awayPlayerState);
}

// Each half gets a button over its full area, added after the labels so that it lies on top and
// takes the tap wherever the half is touched. As a child of playerView it disappears with a hidden
// half.
MatchDetailSimulatorEditPlayersCell::MatchDetailSimulatorEditPlayersCell() : BaseXIBCollectionCell(ui::Rect{0, 0, 390, 40}) {
    auto& content = *contentView();
    left = simulatorViewsEditHalf(content, "left", 0);
    right = simulatorViewsEditHalf(content, "right", halfWidth);
    content.autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    homePlayerButton = simulatorViewsMake<ui::Button>(*left.playerView, "homePlayerButton", {0, 0, halfWidth, 40});
    awayPlayerButton = simulatorViewsMake<ui::Button>(*right.playerView, "awayPlayerButton", {0, 0, halfWidth, 40});
    homePlayerButton->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
    awayPlayerButton->autoresizingMask = ui::flexibleWidth | ui::flexibleHeight;
}

// Fills the halves and connects each button to an editPlayer action with the player's id. The bag
// is renewed in prepareForReuse and not here, so a cell has to go through reuse between two calls,
// or one tap would send two actions.
void MatchDetailSimulatorEditPlayersCell::configure(const MatchDetailSimulatorEditPlayersCellViewModel& model) {
    leftHeight = simulatorViewsIsVelandra() ? 46 : 32;
    simulatorViewsShowEditHalf(left, model.homePlayer);
    if (model.awayPlayer) simulatorViewsShowEditHalf(right, *model.awayPlayer);
    else right.playerView->setHidden(true);
    auto relay = model.actionsRelay;
    const auto homeId = model.homePlayer.id;
    const auto awayId = model.awayPlayer ? model.awayPlayer->id : 0;
    // Named after the player, so a row can be found by whom it shows.
    homePlayerButton->accessibilityIdentifier = std::string(typeName) + ".homePlayer." + std::to_string(homeId);
    awayPlayerButton->accessibilityIdentifier = std::string(typeName) + ".awayPlayer." + std::to_string(awayId);
    ui::reactive::tap(homePlayerButton)
        .subscribe([relay, homeId](const rx::Void&) { relay.accept(MatchDetailSimulatorEditActions::editPlayer(homeId)); })
        .disposed(disposeBag);
    ui::reactive::tap(awayPlayerButton)
        .subscribe([relay, awayId](const rx::Void&) { relay.accept(MatchDetailSimulatorEditActions::editPlayer(awayId)); })
        .disposed(disposeBag);
}

// Has to run before the cell is configured for another row, because the old subscriptions would
// still send the earlier player's id.
void MatchDetailSimulatorEditPlayersCell::prepareForReuse() {
    BaseXIBCollectionCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

} // namespace drovo
