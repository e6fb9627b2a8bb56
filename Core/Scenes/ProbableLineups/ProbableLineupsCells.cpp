/*
 * Builds the cells, headers and footers of the probable line-ups, the small table of candidates
 * inside a doubt, and the search result row. Constructors create the views once, with starting
 * frames and accessibility identifiers, and the configure methods then fill them from a view
 * model. Taps leave through relays copied from the view model, so the views know nothing of who
 * listens. Subscriptions live in a dispose bag that prepareForReuse replaces, so a view that
 * subscribes expects prepareForReuse between two calls of configure; otherwise the older
 * subscriptions would still be running beside the new ones.
 */
#include "Core/Scenes/ProbableLineups/ProbableLineupsCells.hpp"

#include <algorithm>
#include <cmath>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsModels.hpp"
#include "Core/View/Components/Game/SingleRoleView.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Shapes/RoundedView.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ChartView.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Layer.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/ProgressView.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

namespace {

// Creates a view of type V, tags it, adds it to the parent and hands it back for the caller to
// keep. V must be constructible from a frame alone, which is why the chart and the table, whose
// constructors take more, are built by hand. Views added later lie above earlier ones where they
// overlap.
template <class V>
std::shared_ptr<V> named(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame) {
    auto view = std::make_shared<V>(frame);
    view->accessibilityIdentifier = std::move(identifier);
    parent.addSubview(view);
    return view;
}

// Shorthand for named with a ui::Label. A class with a member called label has to write
// drovo::label, because inside that class the member's name hides this function.
std::shared_ptr<ui::Label> label(ui::View& parent, ui::Identifier::Set identifier, ui::Rect frame) {
    return named<ui::Label>(parent, std::move(identifier), frame);
}

// Its role and dark variants are the ones of the interface style.
std::shared_ptr<pictoran::ImageDownloader> downloader() { return pictoran::ImageDownloader::shared(); }

} // namespace

// ---- match of the strip

ProbableLineupsMatchCell::ProbableLineupsMatchCell() : ui::CollectionViewCell(ui::Rect{0, 0, 80, 40}) {
    // The content view takes the cell's bounds before anything is placed in it, since the frames
    // below are measured in its coordinates. The two logos sit 8 points from the left and right
    // edges of the 80-point cell: 8 + 28 = 36, then 44 + 28 = 72.
    auto& content = *contentView();
    content.setFrame(bounds());
    containerView = named<ui::View>(content, "ProbableLineupsMatchCell.containerView", bounds());
    homeTeamLogo =
        named<pictoran::DownloadableImageView>(*containerView, "ProbableLineupsMatchCell.homeTeamLogo", {8, 6, 28, 28});
    awayTeamLogo =
        named<pictoran::DownloadableImageView>(*containerView, "ProbableLineupsMatchCell.awayTeamLogo", {44, 6, 28, 28});
}

ProbableLineupsMatchCell::~ProbableLineupsMatchCell() = default;

// A logo without a view model starts no fetch, so the image view then shows whatever
// prepareForReuse left in it. Selection is both handed to the base class and drawn as a border.
void ProbableLineupsMatchCell::configure(const ProbableLineupsMatchCellViewModel& viewModel) {
    if (viewModel.homeTeamLogoViewModel) homeTeamLogo->fetch(*viewModel.homeTeamLogoViewModel, downloader());
    if (viewModel.awayTeamLogoViewModel) awayTeamLogo->fetch(*viewModel.awayTeamLogoViewModel, downloader());
    setSelected(viewModel.isSelected);
    // The width is 1 whether or not the match is selected; the colour alone makes the border
    // appear or vanish, so it is written on both paths and a reused cell can't keep an old
    // highlight.
    containerView->layer().borderWidth = 1;
    containerView->layer().borderColor =
        viewModel.isSelected ? ui::Color(207 / 255.0, 216 / 255.0, 230 / 255.0, 1) : ui::Color::clear();
}

// Resets both logo views along with the cell, because configure may skip either fetch and would
// then leave the previous match's logo to this method.
void ProbableLineupsMatchCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    homeTeamLogo->prepareForReuse();
    awayTeamLogo->prepareForReuse();
}

// ---- a row of the two line-ups

ProbableLineupsPlayersCell::ProbableLineupsPlayersCell() : ui::CollectionViewCell(ui::Rect{0, 0, 375, 48}) {
    auto& content = *contentView();
    content.setFrame(bounds());
    // Each side is one button holding what it shows of its player: a tap
    // anywhere on the player reports him. Each keeps half of the row.
    const double half = bounds().width() / 2;
    // Builds one side inside its own button, so the x of each part counts from that button and the
    // same numbers serve both sides. With half = 187.5 the name runs from 30 to 135.5 and the
    // percentage from 139.5 to 179.5, leaving 4 points between them and 8 at the end.
    auto build = [&](Side& side, const std::string& prefix, double x) {
        const std::string id = std::string("ProbableLineupsPlayersCell.") + prefix;
        side.button = named<ui::Button>(content, id + "PlayerButton", {x, 0, half, 48});
        auto& box = *side.button;
        side.roleView = named<SingleRoleView>(box, id + "PlayerRoleView", {8, 6, 18, 18});
        side.nameLabel = label(box, id + "PlayerNameLabel", {30, 4, half - 82, 20});
        side.nameLabel->autoresizingMask = ui::flexibleWidth;
        side.percentageLabel = label(box, id + "PlayerPercentageLabel", {half - 48, 4, 40, 20});
        side.percentageLabel->textAlignment = ui::TextAlignment::right;
        side.percentageLabel->autoresizingMask = ui::flexibleLeftMargin;
        // Half a phone's row holds a name and its percentage at this size; a
        // longer name shrinks a little rather than lose its end.
        side.nameLabel->font = side.percentageLabel->font = ui::Font::system(14, ui::FontWeight::medium);
        // Shrinking stops at 0.7 of the font size, so a 14-point name goes no smaller than 9.8
        // points.
        side.nameLabel->adjustsFontSizeToFitWidth = true;
        side.nameLabel->minimumScaleFactor = 0.7;
        side.progressBar = named<ui::ProgressView>(box, id + "PlayerPercentageProgressBar", {8, 32, half - 16, 4});
        side.progressBar->autoresizingMask = ui::flexibleWidth;
        side.benchIndicator = named<ui::ImageView>(box, id + "PlayerBenchIndicator", {half - 28, 26, 14, 14});
        side.benchIndicator->image = ui::Image::named("probable_lineups_bench_icon");
        side.benchIndicator->autoresizingMask = ui::flexibleLeftMargin;
        // With interaction off, a touch on the role, a label, the bar or the bench mark goes to
        // the button that holds them instead of stopping at the part.
        for (const ui::ViewPtr& part :
             std::vector<ui::ViewPtr>{side.roleView, side.nameLabel, side.percentageLabel, side.progressBar, side.benchIndicator})
            part->setUserInteractionEnabled(false);
    };
    build(home, "home", 0);
    build(away, "away", half);
    // The starting frames assume a row 375 wide. Each button stretches together with the margin on
    // its far side, so extra width is shared: at 415 points each side has 207.5 and the two still
    // meet in the middle.
    home.button->autoresizingMask = ui::flexibleWidth | ui::flexibleRightMargin;
    away.button->autoresizingMask = ui::flexibleWidth | ui::flexibleLeftMargin;
}

ProbableLineupsPlayersCell::~ProbableLineupsPlayersCell() = default;

// Fills both sides with the same steps. A side whose player is hidden still gets its texts and its
// subscription, but its button is hidden, so it shows nothing and takes no tap.
void ProbableLineupsPlayersCell::configure(const ProbableLineupsPlayersCellViewModel& viewModel) {
    auto show = [&](Side& side, const ProbableLineupsPlayerViewModel& player) {
        side.nameLabel->setText(player.name);
        side.percentageLabel->setText(player.percentage);
        side.percentageLabel->textColor = player.percentageColor;
        side.progressBar->progressTintColor = player.percentageColor;
        side.progressBar->setProgress(player.percentageValue);
        side.roleView->configure(player.role, false);
        side.progressBar->setHidden(player.isHidden);
        side.roleView->setHidden(player.isHidden);
        // The mark needs both a bench section and a player on this side. This must run before the
        // bar is sized, because the width below is worked out from the mark's hidden state.
        side.benchIndicator->setHidden(!(viewModel.isBenchSection && !player.isHidden));
        // On the bench the mark ends the row beside the bar, never over its end.
        const double width = side.button->bounds().width(), mark = side.benchIndicator->isHidden() ? 0 : 20;
        // On a side 187.5 wide the mark starts at 165.5. The bar is then 187.5 - 16 - 20 = 151.5
        // wide and ends at 159.5, 6 points before it; without the mark it is 171.5 wide. The lower
        // limit of 0 keeps a very narrow side from giving the bar a negative width. Later changes
        // of width are left to the autoresizing masks set in the constructor.
        side.benchIndicator->setFrame({width - 22, 27, 14, 14});
        side.progressBar->setFrame({8, 32, std::max(0.0, width - 16 - mark), 4});
        // No player on this side: nothing to show or to tap.
        side.button->setHidden(player.isHidden);
        // The relay and the id are copied into the closure, so a tap doesn't depend on the view
        // model still existing. Both sides report through the same relay and differ only in the id
        // they send.
        auto relay = viewModel.selectedPlayerId;
        const auto id = player.playerId;
        disposeBag.insert(ui::reactive::tap(side.button).subscribe([relay, id](const rx::Void&) { relay.accept(id); }));
    };
    show(home, viewModel.homePlayerViewModel);
    show(away, viewModel.awayPlayerViewModel);
}

// Replacing the bag ends the tap subscriptions of the previous row. Without this, a reused cell
// would report its former players as well as the new ones.
void ProbableLineupsPlayersCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// ---- a team's comment

ProbableLineupsTeamDescriptionCell::ProbableLineupsTeamDescriptionCell() : ui::CollectionViewCell(ui::Rect{0, 0, 375, 150}) {
    auto& content = *contentView();
    content.setFrame(bounds());
    nameLabel = label(content, "ProbableLineupsTeamDescriptionCell.nameLabel", {16, 8, 343, 22});
    descriptionLabel = label(content, "ProbableLineupsTeamDescriptionCell.descriptionLabel", {16, 34, 343, 110});
    // Zero means no limit on lines. Together with the constraints below it lets the text set the
    // cell's height: with a name 22 high and a comment 60 high, 8 + 22 + 4 + 60 + 8 = 102 points.
    descriptionLabel->numberOfLines = 0;
    // As tall as the comment: an empty one takes no room under the name.
    layout::activate({
        layout::edgesTo(*nameLabel, content, {8, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::below(*descriptionLabel, *nameLabel, 4),
        layout::edgesTo(*descriptionLabel, content, {0, 16, 8, 16}, layout::edges::bottom | layout::edges::sides),
    });
}

ProbableLineupsTeamDescriptionCell::~ProbableLineupsTeamDescriptionCell() = default;

// ---- doubts

ProbableLineupsDoubtsPlayerCell::ProbableLineupsDoubtsPlayerCell() {
    // The frame has to be set first, because the content view copies its size from bounds() two
    // lines below.
    setFrame({0, 0, 200, 34});
    auto& content = *contentView();
    content.setFrame(bounds());
    // The dot and both labels share one centre line in the 34-point row: 12 + 5 = 17 for the dot,
    // 7 + 10 = 17 for the texts.
    indicator = named<ui::View>(content, "ProbableLineupsDoubtsPlayerCell.indicator", {0, 12, 10, 10});
    playerNameLabel = label(content, "ProbableLineupsDoubtsPlayerCell.playerNameLabel", {16, 7, 130, 20});
    percentageLabel = label(content, "ProbableLineupsDoubtsPlayerCell.percentageLabel", {150, 7, 50, 20});
}

ProbableLineupsDoubtsPlayerCell::~ProbableLineupsDoubtsPlayerCell() = default;

void ProbableLineupsDoubtsPlayerCell::configure(const ProbableLineupsDoubtsPlayerCellViewModel& viewModel) {
    indicator->setBackgroundColor(viewModel.indicatorColor);
    playerNameLabel->setText(viewModel.playerName);
    percentageLabel->setText(viewModel.percentage);
}

// Creates the views for both states of a doubt, with data and without, in the same cell; configure
// later chooses which are visible. The chart and the candidates sit in dataContainer, so hiding
// that one view hides them together, while the comment is a separate view under it.
ProbableLineupsDoubtsCell::ProbableLineupsDoubtsCell() : ui::CollectionViewCell(ui::Rect{0, 0, 375, 200}) {
    auto& content = *contentView();
    content.setFrame(bounds());
    dataContainer = named<ui::View>(content, "ProbableLineupsDoubtsCell.dataContainer", {16, 8, 343, 120});
    dataContainer->autoresizingMask = ui::flexibleWidth;
    chartView = std::make_shared<ui::ChartView>(ui::ChartKind::pie, ui::Rect{0, 0, 120, 120});
    chartView->accessibilityIdentifier = "ProbableLineupsDoubtsCell.chartView";
    dataContainer->addSubview(chartView);
    doubtContainer = named<ui::View>(*dataContainer, "ProbableLineupsDoubtsCell.doubtContainer", {130, 0, 213, 120});
    doubtContainer->autoresizingMask = ui::flexibleWidth;
    tableView = std::make_shared<ui::TableView>(ui::Rect{0, 0, 228, 120}, ui::TableViewStyle::plain);
    tableView->accessibilityIdentifier = "ProbableLineupsDoubtsCell.tableView";
    doubtContainer->addSubview(tableView);
    descriptionLabel = label(content, "ProbableLineupsDoubtsCell.descriptionLabel", {16, 136, 343, 52});
    descriptionLabel->autoresizingMask = ui::flexibleWidth;
    descriptionLabel->numberOfLines = 0;
    // Starts at the same 8 points from the top as dataContainer. The two overlap, so only one of
    // them may be visible at a time.
    noDataLabel = label(content, "ProbableLineupsDoubtsCell.noDataLabel", {16, 8, 343, 40});
    noDataLabel->autoresizingMask = ui::flexibleWidth;
    noDataLabel->setText(localizedString("probable_lineups.doubts.no_data"));
    separator = named<ui::View>(content, "ProbableLineupsDoubtsCell.separator", {16, 199, 343, 1});
    // As tall as what it shows: the chart, the candidates and the comment, or
    // only the no-duel text.
    layout::activate({
        layout::edgesTo(*dataContainer, content, {8, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::heightOf(*dataContainer, 120),
        layout::below(*descriptionLabel, *dataContainer, 8),
        layout::edgesTo(*descriptionLabel, content, {0, 16, 0, 16}, layout::edges::sides),
        layout::edgesTo(*noDataLabel, content, {8, 16, 0, 16}, layout::edges::top | layout::edges::sides),
        layout::edgesTo(*separator, content, {0, 16, 0, 16}, layout::edges::bottom | layout::edges::sides),
        layout::heightOf(*separator, 1),
    });
    // Two rival rules for the cell's bottom edge, kept as members so that configure can switch
    // between them. With data, a comment 40 high gives 8 + 120 + 8 + 40 + 12 = 188 points;
    // without, a text 20 high gives 8 + 20 + 8 = 36. Leaving both active would tie one edge to two
    // different places, so the cell starts with just the first.
    endsUnderComment = layout::equal(content.bottomAnchor(), descriptionLabel->bottomAnchor(), 12);
    endsUnderNoData = layout::equal(content.bottomAnchor(), noDataLabel->bottomAnchor(), 8);
    layout::activate({endsUnderComment});
    setupChart();
    // The items binding in configure asks for cells by this same type name, so the registration
    // has to be in place before the first configure.
    tableView->registerClass<ProbableLineupsDoubtsPlayerCell>(ProbableLineupsDoubtsPlayerCell::typeName);
}

ProbableLineupsDoubtsCell::~ProbableLineupsDoubtsCell() = default;

// Sets what doesn't depend on the doubt, once, from the constructor; the slices come with each
// configure. The hole takes three quarters of the radius, so a pie with a radius of 60 becomes a
// ring 15 thick around a hole of 45.
void ProbableLineupsDoubtsCell::setupChart() {
    chartView->drawEntryLabelsEnabled = false;
    chartView->drawHoleEnabled = true;
    chartView->rotationEnabled = false;
    chartView->legendEnabled = false;
    chartView->chartDescription.clear();
    chartView->holeRadiusPercent = 0.75;
    chartView->holeColor = ui::Color::white();
    chartView->setUserInteractionEnabled(false);
}

// Sets the separator, the table height and the bottom edge for both states, then either hides the
// data views and stops or fills them and shows them again. Showing them explicitly matters,
// because a reused cell may last have displayed an empty doubt.
void ProbableLineupsDoubtsCell::configure(const ProbableLineupsDoubtsCellViewModel& viewModel) {
    separator->setHidden(viewModel.isSeparatorHidden);
    noDataLabel->setHidden(!viewModel.isEmpty);
    tableHeightConstraint = viewModel.tableHeight;
    // Only the height changes; the table keeps the origin and width it was built with. It is set
    // from the view model because the table isn't part of the constraints above.
    auto frame = tableView->frame();
    frame.size.height = viewModel.tableHeight;
    tableView->setFrame(frame);
    // After these two lines exactly one of the bottom rules is active, the one that matches the
    // views shown, so the hidden state adds nothing to the cell's height.
    endsUnderComment->setActive(!viewModel.isEmpty);
    endsUnderNoData->setActive(viewModel.isEmpty);
    // An empty doubt binds no rows and leaves the old chart data and comment in place, which is
    // harmless to the display since the views holding them are hidden.
    if (viewModel.isEmpty) {
        dataContainer->setHidden(true);
        descriptionLabel->setHidden(true);
        doubtContainer->setHidden(true);
        return;
    }
    chartView->setData(viewModel.chartData);
    std::function<void(int, const ProbableLineupsDoubtsPlayerCellViewModel&, ProbableLineupsDoubtsPlayerCell&)> row =
        [](int, const ProbableLineupsDoubtsPlayerCellViewModel& model, ProbableLineupsDoubtsPlayerCell& cell) {
            cell.configure(model);
        };
    // Feeds the table from the view model's players, one cell per element, with the closure above
    // filling each cell. The binding lasts until the bag is replaced.
    ui::reactive::items<ProbableLineupsDoubtsPlayerCell, ProbableLineupsDoubtsPlayerCellViewModel>(
        viewModel.players(), tableView, ProbableLineupsDoubtsPlayerCell::typeName, row)
        .disposed(disposeBag);
    descriptionLabel->setText(viewModel.comment);
    dataContainer->setHidden(false);
    descriptionLabel->setHidden(false);
    doubtContainer->setHidden(false);
}

// Ends the table's binding to the previous doubt. If it stayed, the next configure would leave two
// sources feeding one table.
void ProbableLineupsDoubtsCell::prepareForReuse() {
    ui::CollectionViewCell::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

// ---- a row of a status list

ProbableDoubtsPlayersDetailsCell::ProbableDoubtsPlayersDetailsCell() : ui::CollectionViewCell(ui::Rect{0, 0, 375, 60}) {
    auto& content = *contentView();
    content.setFrame(bounds());
    // Two columns of 170 points: home from 16 to 186, away from 189 to 359, which leaves 16 at the
    // right of a 375-point row. On a wider row the flexible left margin moves the away column with
    // the right edge, while the home column stays where it is.
    homePlayerNameLabel = label(content, "ProbableDoubtsPlayersDetailsCell.homePlayerNameLabel", {16, 6, 170, 20});
    homePlayerDescriptionLabel = label(content, "ProbableDoubtsPlayersDetailsCell.homePlayerDescriptionLabel", {16, 28, 170, 26});
    awayPlayerNameLabel = label(content, "ProbableDoubtsPlayersDetailsCell.awayPlayerNameLabel", {189, 6, 170, 20});
    awayPlayerNameLabel->autoresizingMask = ui::flexibleLeftMargin;
    awayPlayerDescriptionLabel =
        label(content, "ProbableDoubtsPlayersDetailsCell.awayPlayerDescriptionLabel", {189, 28, 170, 26});
    awayPlayerDescriptionLabel->autoresizingMask = ui::flexibleLeftMargin;
    homePlayerDescriptionLabel->numberOfLines = 0;
    awayPlayerDescriptionLabel->numberOfLines = 0;
}

ProbableDoubtsPlayersDetailsCell::~ProbableDoubtsPlayersDetailsCell() = default;

// The names follow the presence of each player, one by one. The descriptions follow a single flag
// for the whole row, so for an absent player the description label is governed by that flag and by
// the text the view model supplies.
void ProbableDoubtsPlayersDetailsCell::configure(const ProbableDoubtsPlayersDetailsCellViewModel& viewModel) {
    homePlayerNameLabel->setText(viewModel.homePlayerName);
    homePlayerNameLabel->setHidden(!viewModel.hasHomePlayer);
    homePlayerDescriptionLabel->setText(viewModel.homePlayerDescription);
    awayPlayerNameLabel->setText(viewModel.awayPlayerName);
    awayPlayerNameLabel->setHidden(!viewModel.hasAwayPlayer);
    awayPlayerDescriptionLabel->setText(viewModel.awayPlayerDescription);
    homePlayerDescriptionLabel->setHidden(viewModel.isDescriptionHidden);
    awayPlayerDescriptionLabel->setHidden(viewModel.isDescriptionHidden);
}

// ---- headers and footers

ProbableLineupsPlayersHeader::ProbableLineupsPlayersHeader() : ui::CollectionReusableView(ui::Rect{0, 0, 375, 60}) {
    // Each team's button holds its name and formation: a tap on either opens the team.
    homeTeamButton = named<ui::Button>(*this, "ProbableLineupsPlayersHeader.homeTeamButton", {16, 0, 140, 60});
    awayTeamButton = named<ui::Button>(*this, "ProbableLineupsPlayersHeader.awayTeamButton", {219, 0, 140, 60});
    awayTeamButton->autoresizingMask = ui::flexibleLeftMargin;
    homeTeamLabel = label(*homeTeamButton, "ProbableLineupsPlayersHeader.homeTeamLabel", {0, 6, 140, 22});
    awayTeamLabel = label(*awayTeamButton, "ProbableLineupsPlayersHeader.awayTeamLabel", {0, 6, 140, 22});
    homeFormationLabel = label(*homeTeamButton, "ProbableLineupsPlayersHeader.homeFormationLabel", {0, 32, 140, 20});
    awayFormationLabel = label(*awayTeamButton, "ProbableLineupsPlayersHeader.awayFormationLabel", {0, 32, 140, 20});
    // The away side mirrors the home side: its name and formation end at the right edge of their
    // button.
    for (const auto& text : {awayTeamLabel, awayFormationLabel}) text->textAlignment = ui::TextAlignment::right;
    // The labels lie inside the buttons, so they give up their touches for the whole area to act
    // as one button.
    for (const auto& text : {homeTeamLabel, awayTeamLabel, homeFormationLabel, awayFormationLabel})
        text->setUserInteractionEnabled(false);
    // The kick-off ("dd/MM - HH:mm") on one line between the two teams.
    dateLabel = label(*this, "ProbableLineupsPlayersHeader.dateLabel", {156, 10, 63, 40});
    dateLabel->textAlignment = ui::TextAlignment::center;
    dateLabel->numberOfLines = 1;
    dateLabel->font = ui::Font::system(13, ui::FontWeight::semibold);
}

// Replaces the constructor's frames on each layout pass, working outwards from the date. With a
// header 375 wide and a date text 80.3 wide, date is 81 + 4 = 85 and x is 145; each team gets 145
// - 22 = 123 points, home from 16 to 139 and away from 236 to 359. When the date leaves no room,
// the team width stops at 0 instead of going negative.
void ProbableLineupsPlayersHeader::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    const double width = bounds().width(), height = bounds().height();
    // The kick-off's own width in the middle, 6 points clear of each team.
    const double date = std::ceil(dateLabel->intrinsicContentSize().width) + 4;
    const double x = std::round((width - date) / 2);
    dateLabel->setFrame({x, 10, date, height - 20});
    const double team = std::max(0.0, x - 6 - 16);
    homeTeamButton->setFrame({16, 0, team, height});
    awayTeamButton->setFrame({width - 16 - team, 0, team, height});
    for (const auto& text : {homeTeamLabel, awayTeamLabel}) text->setFrame({0, 6, team, 22});
    for (const auto& text : {homeFormationLabel, awayFormationLabel}) text->setFrame({0, 32, team, 20});
}

ProbableLineupsPlayersHeader::~ProbableLineupsPlayersHeader() = default;

// Both buttons report through the same relay, each with its own team's id. Relay and ids are
// copied into the closures, so they outlive the view model passed in.
void ProbableLineupsPlayersHeader::configure(const ProbableLineupsPlayersHeaderViewModel& viewModel) {
    homeFormationLabel->setText(viewModel.homeFormation);
    awayFormationLabel->setText(viewModel.awayFormation);
    homeTeamLabel->setText(viewModel.homeTeamName);
    awayTeamLabel->setText(viewModel.awayTeamName);
    dateLabel->setText(viewModel.date);
    auto relay = viewModel.teamRelay;
    const auto homeId = viewModel.homeTeamId, awayId = viewModel.awayTeamId;
    disposeBag.insert(ui::reactive::tap(homeTeamButton).subscribe([relay, homeId](const rx::Void&) { relay.accept(homeId); }));
    disposeBag.insert(ui::reactive::tap(awayTeamButton).subscribe([relay, awayId](const rx::Void&) { relay.accept(awayId); }));
}

// Drops the two tap subscriptions, so a reused header doesn't also open the teams of the match it
// showed before.
void ProbableLineupsPlayersHeader::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    disposeBag = rx::DisposeBag();
}

ProbableLineupsPlayersFooter::ProbableLineupsPlayersFooter() : ui::CollectionReusableView(ui::Rect{0, 0, 375, 108}) {
    // The last update's line may wrap on a narrow screen; the news button is
    // drawn whether it can be tapped or not (dimmed without news).
    label = drovo::label(*this, "ProbableLineupsPlayersFooter.label", {16, 4, 343, 34});
    label->autoresizingMask = ui::flexibleWidth;
    label->font = ui::Font::system(13);
    label->textColor = ui::Color(85 / 255.0, 85 / 255.0, 85 / 255.0);
    label->textAlignment = ui::TextAlignment::center;
    label->numberOfLines = 2;
    button = named<ui::Button>(*this, "ProbableLineupsPlayersFooter.button", {16, 44, 343, 48});
    button->autoresizingMask = ui::flexibleWidth;
    button->setTitle(localizedString("probable_lineups.last_news"), ui::controlStateNormal);
    const ui::Color azul = assetColor("azul");
    button->setBackgroundColor(ui::Color::white());
    // Half of the button's 48-point height, which makes its ends fully round; a change of height
    // has to change this too.
    button->layer().cornerRadius = 24;
    button->layer().borderWidth = 1;
    button->layer().borderColor = azul;
    button->setTitleColor(azul, ui::controlStateNormal);
    // The button picks its title colour by state on its own. The layer's border has no such
    // states, which is why configure sets the border colour again whenever it sets the enabled
    // flag.
    button->setTitleColor(ui::Color(117 / 255.0, 117 / 255.0, 117 / 255.0), ui::controlStateDisabled);
    button->titleLabel()->font = ui::Font::system(15, ui::FontWeight::semibold);
}

ProbableLineupsPlayersFooter::~ProbableLineupsPlayersFooter() = default;

// The enabled look and the tap are independent: without a relay the method returns before
// subscribing, and the button still shows the state it was given but a tap reports nothing.
void ProbableLineupsPlayersFooter::configure(const ProbableLineupsPlayersFooterViewModel& viewModel) {
    label->setText(viewModel.dateDescription);
    button->setEnabled(viewModel.isButtonEnabled);
    const ui::Color frame = viewModel.isButtonEnabled ? assetColor("azul") : ui::Color(189 / 255.0, 189 / 255.0, 189 / 255.0);
    button->layer().borderColor = frame;
    if (!viewModel.buttonRelay) return;
    auto relay = *viewModel.buttonRelay;
    disposebag.insert(ui::reactive::tap(button).subscribe([relay](const rx::Void&) { relay.accept(rx::Void{}); }));
}

// Ends the previous tap subscription, so one tap on a reused footer sends one event.
void ProbableLineupsPlayersFooter::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    disposebag = rx::DisposeBag();
}

ProbableLineupsPlayersBenchView::ProbableLineupsPlayersBenchView() : ui::CollectionReusableView(ui::Rect{0, 0, 375, 32}) {
    label = drovo::label(*this, "ProbableLineupsPlayersBenchView.label", {16, 6, 343, 20});
    label->autoresizingMask = ui::flexibleWidth;
    // The text is the same for every bench, so it is set once here and reuse has nothing to
    // refresh.
    label->setText(localizedString("probable_lineups.bench"));
}

ProbableLineupsPlayersBenchView::~ProbableLineupsPlayersBenchView() = default;

ProbableLineupsHeader::ProbableLineupsHeader() : ui::CollectionReusableView(ui::Rect{0, 0, 375, 48}) {
    label = drovo::label(*this, "ProbableLineupsHeader.label", {16, 12, 343, 24});
    label->autoresizingMask = ui::flexibleWidth;
    label->setText(localizedString("probable_lineups.comments"));
}

ProbableLineupsHeader::~ProbableLineupsHeader() = default;

// Stacks the title band from 0 to 40 and the subtitle band from 40 to 76, with the logo below
// them. The logo's frame here is provisional, since layoutSubviews places it again.
ProbableLineupsDoubtsTeamHeader::ProbableLineupsDoubtsTeamHeader() : ui::CollectionReusableView(ui::Rect{0, 0, 375, 140}) {
    headerView = named<ui::View>(*this, "ProbableLineupsDoubtsTeamHeader.headerView", {0, 0, 375, 40});
    headerView->autoresizingMask = ui::flexibleWidth;
    auto title = drovo::label(*headerView, "ProbableLineupsDoubtsTeamHeader.title", {16, 8, 343, 24});
    title->autoresizingMask = ui::flexibleWidth;
    title->setText(localizedString("probable_lineups.doubts.title"));
    subHeaderView = named<ui::View>(*this, "ProbableLineupsDoubtsTeamHeader.subHeaderView", {0, 40, 375, 36});
    subHeaderView->autoresizingMask = ui::flexibleWidth;
    subHeaderLabelContainer =
        named<ui::View>(*subHeaderView, "ProbableLineupsDoubtsTeamHeader.subHeaderLabelContainer", {16, 4, 343, 28});
    subHeaderLabelContainer->autoresizingMask = ui::flexibleWidth;
    subHeaderLabel = drovo::label(*subHeaderLabelContainer, "ProbableLineupsDoubtsTeamHeader.subHeaderLabel", {8, 4, 327, 20});
    subHeaderLabel->autoresizingMask = ui::flexibleWidth;
    subHeaderLabel->setText(localizedString("probable_lineups.doubts.subtitle"));
    teamLogoImageview =
        named<pictoran::DownloadableImageView>(*this, "ProbableLineupsDoubtsTeamHeader.teamLogoImageview", {179, 88, 32, 32});
}

ProbableLineupsDoubtsTeamHeader::~ProbableLineupsDoubtsTeamHeader() = default;

// Hiding the two bands doesn't shorten the header: its height is given from outside, and the logo
// follows the bottom edge whatever that height is.
void ProbableLineupsDoubtsTeamHeader::configure(const ProbableLineupsDoubtsTeamHeaderViewModel& viewModel) {
    if (viewModel.teamLogoViewModel) teamLogoImageview->fetch(*viewModel.teamLogoViewModel, downloader());
    headerView->setHidden(viewModel.isHeaderHidden);
    subHeaderView->setHidden(viewModel.isHeaderHidden);
}

void ProbableLineupsDoubtsTeamHeader::prepareForReuse() {
    ui::CollectionReusableView::prepareForReuse();
    teamLogoImageview->prepareForReuse();
}

// At 140 points high the logo starts at 88, which is 12 below the subtitle band, and ends 20 above
// the bottom. At 64 points, with the bands hidden, it starts at 12. Below 52 points it stays at
// the top edge.
void ProbableLineupsDoubtsTeamHeader::layoutSubviews() {
    ui::CollectionReusableView::layoutSubviews();
    // The club's logo keeps to the header's bottom, centred: the away club's
    // header has no titles above it and is shorter.
    teamLogoImageview->setFrame({bounds().midX() - 16, std::max(0.0, bounds().height() - 52), 32, 32});
    // Both appearances, taken in their light variants.
    subHeaderLabelContainer->setBackgroundColor(ui::Color(assetColor("paleLavender").light(), assetColor("iceBlueTwo").light()));
    // This colour may be missing from the catalogue; the second appearance then uses the same
    // purple as the first, so the subtitle always has a colour.
    auto urple = ui::Color::lookup("lightUrple");
    subHeaderLabel->textColor = ui::Color(assetColor("purple").light(), urple ? urple->light() : assetColor("purple").light());
}

ProbableLineupsPlayersDetailsSubHeader::ProbableLineupsPlayersDetailsSubHeader()
    : ui::CollectionReusableView(ui::Rect{0, 0, 375, 38}) {
    containerView = named<ui::View>(*this, "ProbableLineupsPlayersDetailsSubHeader.containerView", bounds());
    label = drovo::label(*containerView, "ProbableLineupsPlayersDetailsSubHeader.label", {16, 8, 343, 22});
    label->autoresizingMask = ui::flexibleWidth;
    // Added after the container, so the line is drawn over the top of the coloured band and not
    // under it.
    topSeparator = named<ui::View>(*this, "ProbableLineupsPlayersDetailsSubHeader.topSeparator", {0, 0, 375, 1});
    topSeparator->autoresizingMask = ui::flexibleWidth;
}

ProbableLineupsPlayersDetailsSubHeader::~ProbableLineupsPlayersDetailsSubHeader() = default;

// The title's shade depends on the band behind it, so both colours are taken from the same view
// model. With no background given, the shade is worked out against white.
void ProbableLineupsPlayersDetailsSubHeader::configure(const ProbableLineupsPlayersDetailsSubHeaderViewModel& viewModel) {
    label->setText(viewModel.title);
    // The section's colour, darkened just enough to read on its pale band.
    if (viewModel.titleColor)
        label->textColor = readableShade(*viewModel.titleColor, viewModel.backgroundColor.value_or(ui::Color::white()));
    containerView->setBackgroundColor(viewModel.backgroundColor);
    topSeparator->setHidden(viewModel.isTopSeparatorHidden);
}

ProbableLineupsPlayerDetailsFooter::ProbableLineupsPlayerDetailsFooter() : ui::CollectionReusableView(ui::Rect{0, 0, 5, 5}) {
    // The view itself stays transparent, so only the rounded view inside it is painted and its
    // corners show what lies behind.
    setBackgroundColor(ui::Color::clear());
    roundView = std::make_shared<RoundedView>(bounds());
    roundView->setBackgroundColor(assetColor("iceBlueTwo"));
    layout::fill(roundView, *this);
}

ProbableLineupsPlayerDetailsFooter::~ProbableLineupsPlayerDetailsFooter() = default;

// ---- a search result

ProbableLineupsSearchCell::ProbableLineupsSearchCell() {
    // The size comes first, because the content view copies bounds() below. The parts are centred
    // on y = 28 of the 56 points: the role at 19 + 9, the name at 16 + 12, and both right-hand
    // containers at 8 + 20 and 14 + 14.
    setFrame({0, 0, 375, 56});
    auto& content = *contentView();
    content.setFrame(bounds());
    roleView = named<SingleRoleView>(content, "ProbableLineupsSearchCell.roleView", {16, 19, 18, 18});
    playerNameLabel = label(content, "ProbableLineupsSearchCell.playerNameLabel", {42, 16, 200, 24});
    percentageContainer = named<ui::View>(content, "ProbableLineupsSearchCell.percentageContainer", {235, 8, 124, 40});
    percentageContainer->autoresizingMask = ui::flexibleLeftMargin;
    percentageBar = named<ui::ProgressView>(*percentageContainer, "ProbableLineupsSearchCell.percentageBar", {0, 18, 60, 4});
    percentageLabel = label(*percentageContainer, "ProbableLineupsSearchCell.percentageLabel", {64, 10, 40, 20});
    benchIndicator = named<ui::ImageView>(*percentageContainer, "ProbableLineupsSearchCell.benchIndicator", {108, 13, 14, 14});
    benchIndicator->image = ui::Image::named("probable_lineups_bench_icon");
    // Takes the same 124 points at the right as percentageContainer, so the two are alternatives
    // and configure shows one of them.
    stateContainer = named<ui::View>(content, "ProbableLineupsSearchCell.stateContainer", {235, 14, 124, 28});
    stateContainer->autoresizingMask = ui::flexibleLeftMargin;
    stateLabel = label(*stateContainer, "ProbableLineupsSearchCell.stateLabel", {6, 4, 112, 20});
}

ProbableLineupsSearchCell::~ProbableLineupsSearchCell() = default;

// Shows either the state of an unavailable player or the share of one who may play. Each branch
// sets the visibility of both containers, so a reused cell can't keep the one from its previous
// player.
void ProbableLineupsSearchCell::configure(const ProbableLineupsSearchCellViewModel& viewModel) {
    playerNameLabel->setText(viewModel.playerName);
    roleView->configure(viewModel.playerRole, false);
    if (viewModel.state.isUnavailable()) {
        const auto section = viewModel.state.state;
        percentageContainer->setHidden(true);
        stateContainer->setHidden(false);
        stateContainer->setBackgroundColor(drovo::backgroundColor(section));
        stateLabel->setText(playerStateText(section));
        stateLabel->textColor = drovo::foregroundColor(section);
        return;
    }
    // The share is a fraction of 1: the bar takes it as it is and the label shows it as a rounded
    // percentage. A share of 0.125 gives 12.5, which lround takes away from zero to 13, so the
    // label reads 13% while the bar stays at 0.125.
    const float share = viewModel.state.percentage;
    percentageContainer->setHidden(false);
    stateContainer->setHidden(true);
    benchIndicator->setHidden(viewModel.benchIndicatorHidden);
    percentageLabel->setText(std::to_string(std::lround(share * 100.0f)) + "%");
    percentageLabel->textColor = viewModel.percentageColor;
    percentageBar->setProgress(share);
    percentageBar->progressTintColor = viewModel.percentageColor;
}

} // namespace drovo
