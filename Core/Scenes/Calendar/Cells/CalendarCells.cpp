/*
 * Builds the calendar table's rows and its pinned day header in code, and fills them from view
 * models. Registration stores one builder per type name; a builder makes the views, ties them with
 * constraints and leaves weak handles in the cell, which awakeFromNib, layoutSubviews and
 * configure then lock before use. One-team and two-team rows share a builder and most of their
 * configure, the second kind adding its right side on top. Header strip, team rows and footer
 * strip have the same side insets and together look like one white card with rounded ends.
 */
#include "Core/Scenes/Calendar/Cells/CalendarCells.hpp"

#include "Core/Helper/AssetColor.hpp"
#include "Core/Manager/ConfigurationValues.hpp"
#include "Core/Scenes/Calendar/Cells/CalendarHeaderView.hpp"
#include "Core/Scenes/Calendar/Model/CalendarSectionViewModel.hpp"
#include "Core/Scenes/Calendar/Model/CalendarTeamHeaderCellViewModel.hpp"
#include "Core/View/Components/Helpers/ViewHelpers.hpp"
#include "Core/View/Components/Style/LatoFont.hpp"
#include "Core/View/Components/Style/ReadableInk.hpp"
#include "Core/View/Layout.hpp"
#include "Pictoran/DownloadableImageView.hpp"
#include "Pictoran/ImageDownloader.hpp"
#include "Platform/UI/Identifier.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/LayoutBuilderRegistry.hpp"
#include "Platform/UI/LayoutConstraint.hpp"
#include "Platform/UI/Reactive.hpp"
#include "Platform/UI/StackView.hpp"

namespace drovo {

namespace {

// Sets the ring only. The radius has to wait for calendarCellsRoundLogo, since a logo is created
// with an empty frame and has no height yet.
void calendarCellsBorderLogo(pictoran::DownloadableImageView& logo) {
    logo.layer().borderWidth = 1;
    logo.layer().borderColor = assetColor("iceBlueTwo");
}

// Half the height makes a circle of the square logo: a side of 32 gives a radius of 16. Call it
// after layout, because before that the height is still 0 and the corners would stay square.
void calendarCellsRoundLogo(const std::weak_ptr<pictoran::DownloadableImageView>& weak) {
    if (auto logo = weak.lock()) logo->layer().cornerRadius = logo->bounds().size.height / 2;
}

// Without an address no request is made and the logo is left as it is, so a recycled row depends
// on its prepareForReuse having run before this.
void calendarCellsFetch(const std::weak_ptr<pictoran::DownloadableImageView>& weak,
                        const CalendarTeamCellViewModel::TeamImage& image) {
    auto logo = weak.lock();
    if (!logo) return;
    if (auto address = calendarTeamImageAddress(image)) logo->fetchImage(*address, pictoran::ImageDownloader::shared());
}

// The corners of a strip follow its bounds, from the current ones on.
void calendarCellsRoundStrip(rx::DisposeBag& bag, const std::weak_ptr<ui::View>& weak, unsigned corners) {
    auto view = weak.lock();
    if (!view) return;
    // The bag belongs to the cell and the cell's view tree owns the strip, so the subscription
    // captures the weak pointer and not the locked one; it must not be what keeps the strip alive.
    // The radius of 10 is the one a rounded team row uses, so the shapes match.
    bag.insert(ui::reactive::bounds(view).subscribe([weak, corners](const ui::Rect&) {
        if (auto strip = weak.lock()) roundCorners(*strip, corners, 10);
    }));
}

// Callers pass an empty frame, since constraints give the label its place and size. The identifier
// is built from the cell's type name, so both kinds of team row can use the same suffixes without
// a clash.
std::shared_ptr<ui::Label> calendarCellsLabel(ui::Rect frame, ui::Identifier::Set identifier, double size,
                                              LatoFace face = LatoFace::medium) {
    auto label = std::make_shared<ui::Label>(ui::fromNib, frame);
    label->accessibilityIdentifier = std::move(identifier);
    label->font = latoFont(face, size);
    return label;
}

// A team's name on two lines at most, shrinking a little only when a word
// does not fit its line.
void calendarCellsWrapTeamName(ui::Label& name) {
    // The scale factor limits the shrinking: a name set in 14 points goes down to 10.5 at the
    // smallest, and is cut beyond that.
    name.numberOfLines = 2;
    name.adjustsFontSizeToFitWidth = true;
    name.minimumScaleFactor = 0.75;
}

// A team row's card: the white container inset from the row's sides, as tall
// as the row, with the left team's logo, name and coach. The row is 72 high at
// any width: the table sizes it from these constraints.
constexpr double calendarLogoSide = 32;
// The middle column of a two-team row: the result (or "VS", or the
// calculator) with both sides' points under it; only as wide as those need,
// so that the names on the phone keep room for a name of two words on a line.
constexpr double calendarMiddleWidth = 68;
// Smaller than the middle column by 8, so the centred result box keeps 4 free on each side of it.
constexpr double calendarResultWidth = 60;
// From the card's edge to the logo, and from the logo to its name.
constexpr double calendarLogoInset = 8;
// Inset, logo and gap together place the names: 8 + 32 + 6 = 46 from the card's edge, on the left
// and, mirrored, on the right of a two-team row.
constexpr double calendarLogoGap = 6;

// Gives back the two-team row's strip of the sides' points (none for one team).
template <class Cell>
std::shared_ptr<ui::View> calendarCellsBuildSingle(Cell& cell, const std::string& prefix, bool twoTeams) {
    // A template because it writes the handles straight into the cell it is given; the two-team
    // cell has the same ones from its base. The flag changes only the middle: where the points
    // column stands, what lies under the result, and where the names end.
    auto& content = *cell.contentView();
    content.setFrame(cell.bounds());
    auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    container->accessibilityIdentifier = prefix + ".container";
    container->setBackgroundColor(ui::Color::white());
    auto logo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{});
    logo->accessibilityIdentifier = prefix + ".logo";
    auto team = calendarCellsLabel({}, prefix + ".team", 14, LatoFace::bold);
    // Both sides' names follow one rule: a long one takes a second line (a
    // single long word shrinks a little) rather than being cut.
    calendarCellsWrapTeamName(*team);
    auto player = calendarCellsLabel({}, prefix + ".player", 12);
    // The name over the coach, the pair centred on the row.
    auto names = layout::column(2, {team, player});
    names->accessibilityIdentifier = prefix + ".names";
    // Starts empty and is filled from top to bottom: the result box first, then either the strip
    // with both sides' points or the single team's record. The order of the addArrangedSubview
    // calls is therefore the order on screen.
    auto points = layout::column(2, {}, layout::Align::center);
    points->accessibilityIdentifier = prefix + ".points";
    auto resultBox = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    resultBox->accessibilityIdentifier = prefix + ".resultBox";
    resultBox->layer().cornerRadius = 4;
    auto result = calendarCellsLabel({}, prefix + ".result", 14, LatoFace::bold);
    result->textAlignment = ui::TextAlignment::center;
    resultBox->addSubview(result);
    auto bottomResult = calendarCellsLabel({}, prefix + ".bottomResult", 12);
    std::shared_ptr<ui::View> sides;
    // With two teams this label holds the left side's points and ends just before the middle, so
    // its text leans right towards it. With one team it is the record, centred under the result
    // box.
    bottomResult->textAlignment = twoTeams ? ui::TextAlignment::right : ui::TextAlignment::center;
    points->addArrangedSubview(resultBox);
    // Put beside the points column and not into it: configure hides the two separately, so the
    // calculator can stand on the same vertical axis while the column is hidden.
    auto calculator = std::make_shared<ui::ImageView>(ui::fromNib, ui::Rect{});
    calculator->accessibilityIdentifier = prefix + ".calculator";
    calculator->image = ui::Image::named("calendar_calculator_icon");
    auto border = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
    border->accessibilityIdentifier = prefix + ".bottomBorder";
    border->setBackgroundColor(assetColor("iceBlueTwo"));
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The views must be in the container before the constraints between them are
    // activated.
    for (ui::ViewPtr v :
         {ui::ViewPtr(logo), ui::ViewPtr(names), ui::ViewPtr(points), ui::ViewPtr(calculator), ui::ViewPtr(border)})
        container->addSubview(v);
    content.addSubview(container);
    // Holds only what both kinds of row need. The points column's place and the end of the names
    // are still open here; the branch below adds them, and everything is activated in one go after
    // it.
    auto constraints = layout::join({
        layout::edgesTo(*container, content, {0, 8, 0, 8}),
        layout::heightOf(*container, calendarTeamRowHeight),
        layout::edgesTo(*logo, *container, {0, calendarLogoInset, 0, 0}, layout::edges::leading | layout::edges::centerY),
        layout::sizeOf(*logo, calendarLogoSide, calendarLogoSide),
        layout::after(*names, *logo, calendarLogoGap),
        layout::edgesTo(*names, *container, {}, layout::edges::centerY),
        layout::heightOf(*player, 16),
        layout::sizeOf(*resultBox, calendarResultWidth, 26),
        layout::edgesTo(*result, *resultBox),
        layout::sizeOf(*calculator, 24, 24),
        layout::edgesTo(*calculator, *container, {}, layout::edges::centerY),
        layout::edgesTo(*border, *container, {0, 12, 0, 12}, layout::edges::sides | layout::edges::bottom),
        layout::heightOf(*border, 1),
    });
    if (twoTeams) {
        // The points of both sides under the result, each on its side of the middle.
        sides = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        sides->accessibilityIdentifier = prefix + ".sidesPoints";
        sides->addSubview(bottomResult);
        points->addArrangedSubview(sides);
        // In a row 375 wide the card is 359 wide and its middle lies at 179.5. The names start at
        // 46 and end 38 before the middle, at 141.5, which leaves them 95.5. The left points end 4
        // before the middle, and the right ones, added by the two-team builder, start 4 after it.
        constraints = layout::join({
            constraints,
            layout::edgesTo(*points, *container, {}, layout::edges::centerX),
            layout::edgesTo(*points, *container, {8, 0, 0, 0}, layout::edges::top),
            layout::widthOf(*sides, calendarMiddleWidth),
            layout::heightOf(*sides, 18),
            layout::edgesTo(*bottomResult, *sides, {}, layout::edges::leading),
            layout::equal(bottomResult->trailingAnchor(), sides->centerXAnchor(), -4),
            layout::edgesTo(*bottomResult, *sides, {}, layout::edges::top | layout::edges::bottom),
            layout::edgesTo(*calculator, *container, {}, layout::edges::centerX),
            layout::equal(names->trailingAnchor(), container->centerXAnchor(), -(calendarMiddleWidth / 2 + 4)),
        });
    } else {
        points->addArrangedSubview(bottomResult);
        // The record's column is only as wide as its text (or the result box):
        // the rest of the row goes to the names, at any width.
        bottomResult->setContentHuggingPriority(ui::LayoutPriority::required - 1, ui::LayoutConstraintAxis::horizontal);
        // The column copies the record's width, and the record is at least as wide as the result
        // box. A record 100 wide gives a column of 100, while one of 40 is held at 60; the names
        // end 8 before the column in both cases.
        constraints = layout::join({
            constraints,
            layout::edgesTo(*points, *container, {0, 0, 0, 12}, layout::edges::trailing | layout::edges::centerY),
            // A battle royale's record ("5 V - 2 N - 0 P") is wider than the
            // result box: the column takes the wider of the two, the names
            // keep clear of it.
            layout::atLeast(bottomResult->widthAnchor(), resultBox->widthAnchor()),
            layout::widthAs(*points, *bottomResult),
            layout::heightOf(*bottomResult, 18),
            layout::edgesTo(*calculator, *points, {}, layout::edges::centerX),
            layout::after(*points, *names, 8),
        });
    }
    layout::activate({constraints});
    // The cell's handles are weak, so the view tree owns the views: each has to be in the tree
    // before the local pointers go, or its handle would be empty at once.
    cell.containerView = container;
    cell.logoImageView = logo;
    cell.teamLabel = team;
    cell.playerLabel = player;
    cell.pointsView = points;
    cell.topResultsContainer = resultBox;
    cell.topResultLabel = result;
    cell.bottomResultLabel = bottomResult;
    cell.calculatorImageView = calculator;
    cell.bottomBorder = border;
    // Null for one team. The two-team builder needs the strip to add the right side's points, as
    // the cell keeps no handle to it.
    return sides;
}

// A one-line message across its row.
void calendarCellsCentreText(ui::View& content, const std::shared_ptr<ui::Label>& text,
                             std::source_location where = std::source_location::current()) {
    content.addSubview(text);
    // The same inset above and below centres a text 20 high: a row of 56 gives 18 on each side.
    // Insets and text height add up to the row height, so the table can size the row from them.
    constexpr double inset = (calendarMessageRowHeight - 20) / 2;
    // The caller's source location goes along with each constraint, so that it names the builder
    // concerned and not this shared helper.
    layout::activate({
        layout::edgesTo(*text, content, {inset, 0, 0, 0}, layout::edges::top, where),
        layout::edgesTo(*text, content, {0, 0, inset, 0}, layout::edges::bottom, where),
        layout::edgesTo(*text, content, {0, 16, 0, 16}, layout::edges::sides, where),
        layout::heightOf(*text, 20, layout::required, where),
    });
}

} // namespace

// A ghost team takes the common picture even if it has an address of its own. The file name is
// appended as it is, so the configured base has to end with its own separator. An empty address
// counts as none.
std::optional<std::string> calendarTeamImageAddress(const CalendarTeamCellViewModel::TeamImage& image) {
    if (image.kind == CalendarTeamCellViewModel::TeamImage::Kind::ghost)
        return ConfigurationValues::shared().string(ConfigurationKey::teamLogoBaseUrl) + "ghost-img.png";
    if (image.address && !image.address->empty()) return image.address;
    return std::nullopt;
}

// ---- header strip

void CalendarHeaderCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    // Only the upper corners: the header is the top of the card, the team rows below it may stay
    // square, and the footer rounds the lower corners.
    calendarCellsRoundStrip(disposeBag, innerView, ui::minXMinYCorner | ui::maxXMinYCorner);
}

void CalendarHeaderCell::configure(const CalendarTeamHeaderCellViewModel& viewModel) {
    if (auto inner = innerView.lock()) inner->setBackgroundColor(viewModel.titleBackgroundColor);
    if (auto title = headerTitle.lock()) title->setText(viewModel.title);
    // Laying out now settles the strip's bounds, which the rounding set up in awakeFromNib
    // follows.
    layoutIfNeeded();
}

// ---- one team

void CalendarSingleTeamCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    // The builder must have stored the logo's handle before this runs; with an empty handle the
    // ring is simply left out.
    if (auto logo = logoImageView.lock()) calendarCellsBorderLogo(*logo);
}

void CalendarSingleTeamCell::layoutSubviews() {
    BaseXIBTableCell::layoutSubviews();
    // The logos take their size from the card's layout: lay it out to round them.
    if (auto container = containerView.lock()) container->layoutIfNeeded();
    calendarCellsRoundLogo(logoImageView);
}

void CalendarSingleTeamCell::prepareForReuse() {
    BaseXIBTableCell::prepareForReuse();
    // The row hands the reuse on to its logo, before configure asks for another team's picture.
    if (auto logo = logoImageView.lock()) logo->prepareForReuse();
}

// A recycled cell still shows its former row, so hidden flags and texts are written on each call,
// in both directions, and not only when they differ from the default.
void CalendarSingleTeamCell::configure(const CalendarTeamCellViewModel& viewModel, bool rounded) {
    if (auto border = bottomBorder.lock()) border->setHidden(viewModel.bottomBorderHidden);
    if (auto label = bottomResultLabel.lock()) {
        label->setHidden(viewModel.bottomResultHidden);
        label->setText(viewModel.bottomResultText);
        // The points' grey and the highlander greens are too pale on the white card.
        label->textColor = readableShade(viewModel.bottomResultColor);
    }
    if (auto calculator = calculatorImageView.lock()) calculator->setHidden(viewModel.calculatorHidden);
    calendarCellsFetch(logoImageView, viewModel.leftTeamLogoURL);
    if (auto label = playerLabel.lock()) label->setText(viewModel.leftPlayerName);
    if (auto points = pointsView.lock()) points->setHidden(viewModel.resultHidden);
    if (auto label = teamLabel.lock()) label->setText(viewModel.leftTeamName);
    if (auto label = topResultLabel.lock()) {
        label->setText(viewModel.resultText);
        // The result is adjusted against the colour of its own box, while the record below it
        // stands on the white card. A new box colour therefore needs this text colour worked out
        // again, which is why both are set in the same call.
        label->textColor = readableShade(viewModel.resultTextColor, viewModel.resultContainerColor);
    }
    if (auto box = topResultsContainer.lock()) box->setBackgroundColor(viewModel.resultContainerColor);
    // The 0 matters as much as the 10: without it a recycled cell would keep the round corners of
    // the row it showed before.
    if (auto container = containerView.lock()) container->layer().cornerRadius = rounded ? 10 : 0;
}

// ---- two teams

void CalendarDoubleTeamCell::awakeFromNib() {
    CalendarSingleTeamCell::awakeFromNib();
    if (auto logo = rightTeamLogoImageView.lock()) calendarCellsBorderLogo(*logo);
}

// The base call has to come first: it lays out the whole card, and only then does the right logo
// have the height its radius is taken from.
void CalendarDoubleTeamCell::layoutSubviews() {
    CalendarSingleTeamCell::layoutSubviews();
    calendarCellsRoundLogo(rightTeamLogoImageView);
}

void CalendarDoubleTeamCell::prepareForReuse() {
    CalendarSingleTeamCell::prepareForReuse();
    if (auto logo = rightTeamLogoImageView.lock()) logo->prepareForReuse();
}

// The base fills the left team, the result and the record; only the right side and the middle's
// extra labels are left. The rest notice covers the same area as the right team, and "VS" the same
// middle as the result, so the view model's flags alone decide which of them is seen.
void CalendarDoubleTeamCell::configure(const CalendarTeamCellViewModel& viewModel, bool rounded) {
    CalendarSingleTeamCell::configure(viewModel, rounded);
    if (auto label = bottomRightPointsLabel.lock()) label->setText(viewModel.bottomRightResultText);
    if (auto label = postResultLabel.lock()) label->setText(viewModel.postResultText);
    if (auto rest = restView.lock()) rest->setHidden(viewModel.restHidden);
    calendarCellsFetch(rightTeamLogoImageView, viewModel.rightTeamLogoURL);
    if (auto label = rightTeamName.lock()) label->setText(viewModel.rightTeamName);
    if (auto right = rightTeamView.lock()) right->setHidden(viewModel.rightTeamHidden);
    if (auto vs = vsLabel.lock()) vs->setHidden(viewModel.vsHidden);
}

// ---- footer

void CalendarFooterCell::awakeFromNib() {
    BaseXIBTableCell::awakeFromNib();
    // The counterpart of the header strip, with the two lower corners and the same radius.
    calendarCellsRoundStrip(disposeBag, innerView, ui::minXMaxYCorner | ui::maxXMaxYCorner);
}

// ---- layouts

void CalendarHeaderView::configure(const CalendarSectionViewModel& section) {
    if (auto title = titleLabel.lock()) title->setText(section.leftTitle);
    if (auto phase = phaseLabel.lock()) phase->setText(section.rightTitle);
}

void CalendarHeaderView::registerLayout() {
    ui::LayoutBuilderRegistry::shared().registerNib(typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        // This frame is only a starting size. The container is pinned to all the content's edges,
        // so the header follows the table's real width.
        auto view = std::make_shared<CalendarHeaderView>(ui::fromNib, ui::Rect{0, 0, 375, 44});
        auto container = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        container->accessibilityIdentifier = "CalendarHeaderView.container";
        // Pinned over the rows while they scroll: the list's own ground hides them.
        container->setBackgroundColor(assetColor("iceBlueTwo"));
        auto title = calendarCellsLabel({}, "CalendarHeaderView.title", 15, LatoFace::bold);
        auto phase = calendarCellsLabel({}, "CalendarHeaderView.phase", 13);
        phase->textAlignment = ui::TextAlignment::right;
        // The two halves share the width evenly only as far as the day's title
        // stays whole: a day without a phase gives its title the whole row.
        auto halves = layout::widthAs(*phase, *title);
        // The equal widths are a wish weaker than the two rules set next, so they give way first.
        // In a header 375 wide the labels share 335, which is what the side insets of 16 and the
        // gap of 8 leave. The priority is set before the constraint is activated.
        halves->priority = ui::LayoutPriority::defaultLow;
        phase->setContentHuggingPriority(ui::LayoutPriority::defaultHigh, ui::LayoutConstraintAxis::horizontal);
        // One step below required: in a narrow header the phase gives way before the title, yet a
        // title longer than the whole row is cut instead of contradicting the pinned edges.
        title->setContentCompressionResistancePriority(ui::LayoutPriority::required - 1, ui::LayoutConstraintAxis::horizontal);
        container->addSubview(title);
        container->addSubview(phase);
        auto& content = *view->contentView();
        content.setFrame(view->bounds());
        content.addSubview(container);
        layout::activate({
            layout::edgesTo(*container, content),
            layout::edgesTo(*title, *container, {0, 16, 0, 0}, layout::edges::leading | layout::edges::centerY),
            layout::heightOf(*title, 20),
            layout::after(*phase, *title, 8),
            layout::edgesTo(*phase, *container, {0, 0, 0, 16}, layout::edges::trailing | layout::edges::centerY),
            layout::heightOf(*phase, 20),
            halves,
        });
        view->containerView = container;
        view->titleLabel = title;
        view->phaseLabel = phase;
        return view;
    });
}

// Has to run before the first row of these types is built, as the builders are found by type name.
// Each of them sizes its row through constraints from top to bottom of the content view; the
// frames given at creation are only starting sizes.
void registerCalendarCellLayouts() {
    auto& registry = ui::LayoutBuilderRegistry::shared();
    CalendarHeaderView::registerLayout();
    registry.registerNib(CalendarHeaderCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarHeaderCell>(ui::fromNib, ui::Rect{0, 0, 375, 36});
        cell->contentView()->setFrame(cell->bounds());
        auto inner = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        inner->accessibilityIdentifier = "CalendarHeaderCell.inner";
        auto title = calendarCellsLabel({}, "CalendarHeaderCell.title", 13, LatoFace::bold);
        inner->addSubview(title);
        auto& content = *cell->contentView();
        content.addSubview(inner);
        // Named instead of written inline because the cell keeps a handle to it. The strip is
        // pinned to the top and bottom of the content, so this one value is also the height of the
        // row.
        auto height = layout::heightOf(*inner, calendarHeaderRowHeight);
        layout::activate({
            height,
            layout::edgesTo(*inner, content, {0, 8, 0, 8}),
            layout::edgesTo(*title, *inner, {0, 12, 0, 12}, layout::edges::sides | layout::edges::centerY),
            layout::heightOf(*title, 20),
        });
        cell->innerView = inner;
        cell->headerTitle = title;
        cell->headerHeight = height;
        return cell;
    });
    registry.registerNib(CalendarSingleTeamCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarSingleTeamCell>(ui::fromNib, ui::Rect{0, 0, 375, 72});
        calendarCellsBuildSingle(*cell, CalendarSingleTeamCell::typeName, false);
        return cell;
    });
    registry.registerNib(CalendarDoubleTeamCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        const std::string prefix = CalendarDoubleTeamCell::typeName;
        auto cell = std::make_shared<CalendarDoubleTeamCell>(ui::fromNib, ui::Rect{0, 0, 375, 72});
        // Makes the left team and the middle, and returns the strip for the points, which is not
        // null because two teams were asked for. What follows adds only the right side.
        auto sides = calendarCellsBuildSingle(*cell, prefix, true);
        // The handle is weak, but the content view already owns the container, so the lock
        // succeeds here.
        auto container = cell->containerView.lock();
        auto vs = calendarCellsLabel({}, prefix + ".vs", 13, LatoFace::bold);
        // Written once, since configure only shows or hides this label.
        vs->setText("VS");
        vs->textAlignment = ui::TextAlignment::center;
        // Lies right under the points column, whose parts end at 8 + 26 + 2 + 18 = 54 from the
        // top. With its height of 14 it ends at 68, inside the row of 72; a taller result box or
        // strip would run into it unless the 54 moves too.
        auto post = calendarCellsLabel({}, prefix + ".postResult", 10);
        post->textAlignment = ui::TextAlignment::center;
        auto rightPoints = calendarCellsLabel({}, prefix + ".bottomRightPoints", 12);
        // The points' grey, as deep as it must be to read on the white card.
        rightPoints->textColor = readableShade(ui::Color(163 / 255.0, 172 / 255.0, 195 / 255.0));
        // Goes into the strip and not into the container, so hiding the points column hides the
        // points of both sides together.
        sides->addSubview(rightPoints);
        // The right side mirrors the left: its name, then its logo at the card's edge.
        auto rest = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        rest->accessibilityIdentifier = prefix + ".rest";
        auto restLabel = calendarCellsLabel({}, prefix + ".restText", 12);
        restLabel->setText("Riposo");
        restLabel->textAlignment = ui::TextAlignment::right;
        rest->addSubview(restLabel);
        auto right = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        right->accessibilityIdentifier = prefix + ".rightTeam";
        auto rightLogo = std::make_shared<pictoran::DownloadableImageView>(ui::Rect{});
        rightLogo->accessibilityIdentifier = prefix + ".rightLogo";
        auto rightName = calendarCellsLabel({}, prefix + ".rightTeamName", 14, LatoFace::bold);
        rightName->textAlignment = ui::TextAlignment::right;
        calendarCellsWrapTeamName(*rightName);
        right->addSubview(rightLogo);
        right->addSubview(rightName);
        // The rest notice is a sibling of the right team although it takes its edges from it: as a
        // child it would vanish whenever the right team is hidden.
        for (ui::ViewPtr v : {ui::ViewPtr(vs), ui::ViewPtr(post), ui::ViewPtr(rest), ui::ViewPtr(right)})
            container->addSubview(v);
        // 68 / 2 + 4 = 38, the distance the left names keep from the middle, so both sides leave
        // the same room for the middle column.
        const double sideGap = calendarMiddleWidth / 2 + 4;
        // The right name has no coach under it, so it is centred on the row by itself, with 40 in
        // height for its two lines. It fills the space between the middle column and the logo,
        // which is what makes it wrap.
        layout::activate({
            layout::centersOn(*vs, *container),
            layout::sizeOf(*vs, calendarResultWidth, 20),
            layout::edgesTo(*post, *container, {54, 0, 0, 0}, layout::edges::top | layout::edges::centerX),
            layout::sizeOf(*post, calendarMiddleWidth, 14),
            layout::equal(rightPoints->leadingAnchor(), sides->centerXAnchor(), 4),
            layout::edgesTo(*rightPoints, *sides, {}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
            layout::equal(right->leadingAnchor(), container->centerXAnchor(), sideGap),
            layout::edgesTo(*right, *container, {}, layout::edges::top | layout::edges::trailing | layout::edges::bottom),
            layout::edgesTo(*rightLogo, *right, {0, 0, 0, calendarLogoInset}, layout::edges::trailing | layout::edges::centerY),
            layout::sizeOf(*rightLogo, calendarLogoSide, calendarLogoSide),
            layout::edgesTo(*rightName, *right, {}, layout::edges::leading | layout::edges::centerY),
            layout::after(*rightLogo, *rightName, calendarLogoGap),
            layout::heightOf(*rightName, 40),
            layout::edgesTo(*rest, *right),
            layout::edgesTo(*restLabel, *rest, {0, 0, 0, 12}, layout::edges::sides | layout::edges::centerY),
            layout::heightOf(*restLabel, 20),
        });
        cell->vsLabel = vs;
        cell->postResultLabel = post;
        cell->bottomRightPointsLabel = rightPoints;
        cell->restView = rest;
        cell->rightTeamView = right;
        cell->rightTeamLogoImageView = rightLogo;
        cell->rightTeamName = rightName;
        return cell;
    });
    registry.registerNib(CalendarFooterCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarFooterCell>(ui::fromNib, ui::Rect{0, 0, 375, 16});
        cell->contentView()->setFrame(cell->bounds());
        auto inner = std::make_shared<ui::View>(ui::fromNib, ui::Rect{});
        inner->accessibilityIdentifier = "CalendarFooterCell.inner";
        // White and inset by 8 like the team rows, so the strip continues their card. In a row of
        // 16 the strip takes 12 and the bottom inset 4; the two have to add up to the row's height
        // constant.
        inner->setBackgroundColor(ui::Color::white());
        auto& content = *cell->contentView();
        content.addSubview(inner);
        // The card's rounded foot, then a gap before the next day's card.
        layout::activate({
            layout::edgesTo(*inner, content, {0, 8, 4, 8}),
            layout::heightOf(*inner, calendarFooterRowHeight - 4),
        });
        cell->innerView = inner;
        return cell;
    });
    registry.registerNib(CalendarNotAvailableCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarNotAvailableCell>(ui::fromNib, ui::Rect{0, 0, 375, 56});
        cell->contentView()->setFrame(cell->bounds());
        auto text = calendarCellsLabel({}, "CalendarNotAvailableCell.text", 13);
        // The text is set once and the cell keeps no handle to the label; the content view owns
        // it.
        text->setText("Calendario non ancora disponibile");
        text->textAlignment = ui::TextAlignment::center;
        calendarCellsCentreText(*cell->contentView(), text);
        return cell;
    });
    registry.registerNib(CalendarEliminatedCell::typeName, [](ui::NibOwner) -> std::shared_ptr<ui::View> {
        auto cell = std::make_shared<CalendarEliminatedCell>(ui::fromNib, ui::Rect{0, 0, 375, 56});
        cell->contentView()->setFrame(cell->bounds());
        auto text = calendarCellsLabel({}, "CalendarEliminatedCell.text", 13);
        text->setText("Eliminata");
        text->textAlignment = ui::TextAlignment::center;
        // The same helper as for the row above, so both message rows have the same height and
        // margins.
        calendarCellsCentreText(*cell->contentView(), text);
        return cell;
    });
    // The name the calculator's image view asks for when a team row is built; the size of 24 by 24
    // matches that view's constraints, so the picture is not stretched.
    ui::Image::registerNamed("calendar_calculator_icon", {24, 24}, 3);
}

} // namespace drovo
